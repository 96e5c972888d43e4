// What a signed-in user can do with their own account: read, rename, change password, delete.
#pragma once

#include <string>

#include "domain/PasswordWork.h"
#include "domain/Session.h"
#include "store/AccountStore.h"

namespace qc::domain {

class AccountService {
  public:
    AccountService(store::AccountStore& store, PasswordWork& passwords);

    store::UserRecord updateName(const Session& session, const std::string& name);
    // Keeps the caller's own session and ends every other one.
    void changePassword(const Session& session, const std::string& currentPassword,
                        const std::string& newPassword);
    void deleteAccount(const Session& session);

  private:
    store::AccountStore& store_;
    PasswordWork& passwords_;
};

}  // namespace qc::domain

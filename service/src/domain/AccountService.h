// What a signed-in user can do with their own account: read, rename, change password, delete.
#pragma once

#include <string>

#include "domain/Clock.h"
#include "domain/Outbox.h"
#include "domain/PasswordWork.h"
#include "domain/Session.h"
#include "domain/SignInThrottle.h"
#include "store/AccountStore.h"

namespace qc::domain {

class AccountService {
  public:
    AccountService(store::AccountStore& store, PasswordWork& passwords, SignInThrottle& throttle,
                   const Clock& clock, Outbox& outbox);

    store::UserRecord updateName(const Session& session, const std::string& name);
    // Keeps the caller's own session and ends every other one. A wrong current password counts
    // as a failed sign-in of client, so a stolen session cannot guess it without limit.
    void changePassword(const Session& session, const std::string& currentPassword,
                        const std::string& newPassword, const std::string& client);
    void deleteAccount(const Session& session, const std::string& client);

  private:
    store::AccountStore& store_;
    PasswordWork& passwords_;
    SignInThrottle& throttle_;
    const Clock& clock_;
    Outbox& outbox_;
};

}  // namespace qc::domain

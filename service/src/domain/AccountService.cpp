// Account changes; each acts only on the user of the session that asked.
#include "domain/AccountService.h"

#include "domain/AccountRules.h"
#include "domain/ApiError.h"

namespace qc::domain {

AccountService::AccountService(store::AccountStore& store, PasswordWork& passwords)
    : store_(store), passwords_(passwords) {}

store::UserRecord AccountService::updateName(const Session& session, const std::string& name) {
    std::string clean = AccountRules::normaliseName(name);
    store_.setName(session.user.id, clean);
    auto user = session.user;
    user.name = clean;
    return user;
}

void AccountService::changePassword(const Session& session, const std::string& currentPassword,
                                    const std::string& newPassword) {
    if (!passwords_.verify(session.user.passwordHash, currentPassword)) {
        throw ApiError::badRequest("Current password is incorrect.");
    }
    AccountRules::checkPassword(newPassword);
    store_.setPasswordHash(session.user.id, passwords_.hash(newPassword));
    store_.deleteSessionsOf(session.user.id, session.tokenDigest);
}

void AccountService::deleteAccount(const Session& session) {
    store_.deleteUser(session.user.id);
}

}  // namespace qc::domain

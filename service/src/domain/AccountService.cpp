// Account changes; each acts only on the user of the session that asked.
#include "domain/AccountService.h"

#include "domain/AccountRules.h"
#include "domain/ApiError.h"
#include "domain/AuthLog.h"
#include "domain/PasswordMail.h"

namespace qc::domain {

// Holds references only, so every object passed in must outlive the service.
AccountService::AccountService(store::AccountStore& store, PasswordWork& passwords,
                               SignInThrottle& throttle, const Clock& clock, Outbox& outbox)
    : store_(store), passwords_(passwords), throttle_(throttle), clock_(clock), outbox_(outbox) {}

// Returns the session's user copied with the stored name, without reading the record back.
store::UserRecord AccountService::updateName(const Session& session, const std::string& name) {
    std::string clean = AccountRules::normaliseName(name);
    store_.setName(session.user.id, clean);
    auto user = session.user;
    user.name = clean;
    return user;
}

void AccountService::changePassword(const Session& session, const std::string& currentPassword,
                                    const std::string& newPassword, const std::string& client) {
    // One timestamp serves both the throttle check and any failure recorded. The wait is shown in
    // whole minutes rounded up, so 61 seconds reads "2 minutes".
    auto now = clock_.now();
    if (auto wait = throttle_.retryAfter(session.user.email, client, now)) {
        throw ApiError(429,
                       "Too many attempts. Please wait " + std::to_string((*wait + 59) / 60) +
                           " minutes and try again.",
                       "RATE_LIMITED", *wait);
    }
    // The current password is verified before the new one's rules are checked, so a wrong guess is
    // counted even when the new password would be refused.
    if (!passwords_.verify(session.user.passwordHash, currentPassword)) {
        throttle_.recordFailure(session.user.email, client, now);
        AuthLog::event("current password wrong", session.user.id, client);
        throw ApiError::badRequest("Current password is incorrect.");
    }
    AccountRules::checkPassword(newPassword);
    // Passing the caller's token digest is what keeps the caller's own session; the mail and log
    // line follow only once the new hash is stored.
    store_.replacePassword(session.user.id, passwords_.hash(newPassword), session.tokenDigest);
    PasswordMail::sendChanged(outbox_, session.user.email);
    AuthLog::event("password changed", session.user.id, client);
}

void AccountService::deleteAccount(const Session& session, const std::string& client) {
    // The id comes from the session's copy of the user, so it can still be logged after the record
    // is gone.
    store_.deleteUser(session.user.id);
    AuthLog::event("account deleted", session.user.id, client);
}

}  // namespace qc::domain

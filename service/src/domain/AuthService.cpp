// Tokens leave the service only in answers and mail; the store sees their digests alone.
#include "domain/AuthService.h"

#include <iostream>

#include "domain/AccountRules.h"
#include "domain/ApiError.h"
#include "domain/AuthLog.h"
#include "domain/PasswordMail.h"
#include "domain/Secrets.h"
#include "domain/Text.h"

namespace qc::domain {

namespace {
// The kinds keep verification and reset tokens apart in the store, so a digest is only looked up
// and consumed under the kind it was issued for.
const char* const kVerifyKind = "verify-email";
const char* const kResetKind = "reset-password";

// Rounds up to whole minutes: 0 to 60 seconds read "a minute", 61 reads "2 minutes".
std::string minutesText(std::int64_t seconds) {
    std::int64_t minutes = (seconds + 59) / 60;
    if (minutes <= 1) return "a minute";
    return std::to_string(minutes) + " minutes";
}
}  // namespace

// The decoy is the hash of a fresh random token, made once per service, so no password is expected
// to match it.
AuthService::AuthService(store::AccountStore& store, Outbox& outbox, const Clock& clock,
                         SignInThrottle& throttle, PasswordWork& passwords)
    : store_(store),
      outbox_(outbox),
      clock_(clock),
      throttle_(throttle),
      passwords_(passwords),
      decoyHash_(Secrets::hashPassword(Secrets::newToken())) {}

// The fields are checked before the throttle, so a malformed request throws without being counted.
void AuthService::registerUser(const std::string& name, const std::string& email,
                               const std::string& password, const std::string& client) {
    std::string address = AccountRules::normaliseEmail(email);
    std::string cleanName = AccountRules::normaliseName(name);
    AccountRules::checkPassword(password);
    auto now = clock_.now();
    if (auto wait = registrations_.retryAfter(address, client, now)) {
        throw ApiError(
            429,
            "Too many registration attempts. Please wait " + minutesText(*wait) + " and try again.",
            "RATE_LIMITED", *wait);
    }
    // Every accepted attempt is recorded as a failure, so registrations_ counts attempts rather
    // than mistakes, whether or not an account gets created.
    registrations_.recordFailure(address, client, now);
    // The hash is computed for a taken address too, so the time taken does not tell them apart.
    std::string token = Secrets::newToken();
    // The verification token goes in with the new user. An empty id means no account was made: the
    // caller gets the same silent return a new address would, and the owner is mailed only as
    // often as mayMail allows.
    auto id = store_.createUser(address, cleanName, passwords_.hash(password), now,
                                {kVerifyKind, Secrets::tokenDigest(token), now + kVerifySeconds});
    if (!id) {
        if (mayMail(address, client)) mailRegistrationAttempt(address);
        return;
    }
    // Only a failure to send the mail leads to deletion. The registration attempt has already been
    // counted against the limit by then.
    try {
        mailVerification(address, token);
    } catch (const std::exception&) {
        // Without the mail the account could never be verified; let the writer try again cleanly.
        store_.deleteUser(*id);
        throw ApiError(503, "We could not send the verification email. Please try again later.");
    }
}

void AuthService::mailRegistrationAttempt(const std::string& email) {
    try {
        outbox_.send(email, "Someone tried to create a Quillory account with your address",
                     "Someone just tried to create a Quillory account with this email address, "
                     "which already has one.\r\n\r\nIf it was you, sign in as usual; if you have "
                     "forgotten your password, choose \"Forgot password?\" on the sign-in page."
                     "\r\n\r\nIf it was not you, you can ignore this message. Nothing about "
                     "your account has changed.\r\n");
    } catch (const std::exception& e) {
        // The caller's answer must not differ from a new address's, so this failure is only logged.
        std::cerr << "quillory-content: account mail failed: " << e.what() << std::endl;
    }
}

// Each call issues a new token with a fresh 24-hour expiry; a failure to send propagates to the
// caller.
void AuthService::sendVerification(const store::UserRecord& user) {
    std::string token = Secrets::newToken();
    auto now = clock_.now();
    store_.issueToken(kVerifyKind, Secrets::tokenDigest(token), user.id, now, now + kVerifySeconds);
    mailVerification(user.email, token);
}

// The 24 hours promised in the text match kVerifySeconds.
void AuthService::mailVerification(const std::string& email, const std::string& token) {
    outbox_.send(email, "Verify your Quillory email address",
                 "Welcome to Quillory.\r\n\r\nOpen this link to verify your email address:\r\n" +
                     outbox_.verificationLink(token) +
                     "\r\n\r\nThe link expires in 24 hours. If you did not create an account, "
                     "you can ignore this message.\r\n");
}

// The address is only trimmed and lower-cased, not validated, so even a malformed one is throttled
// and answered like an unknown address.
SignIn AuthService::signIn(const std::string& email, const std::string& password, bool rememberMe,
                           const std::string& client) {
    auto now = clock_.now();
    std::string address = Text::lowerAscii(Text::trim(email));
    if (auto wait = throttle_.retryAfter(address, client, now)) {
        AuthLog::event("sign-in refused while locked", std::nullopt, client);
        throw ApiError(
            429, "Too many sign-in attempts. Please wait " + minutesText(*wait) + " and try again.",
            "RATE_LIMITED", *wait);
    }
    auto user = store_.userByEmail(address);
    // For an unknown address the decoy hash is verified and the result is discarded through the
    // comma operator, so ok is false after about the same work as a real check.
    bool ok = user ? passwords_.verify(user->passwordHash, password)
                   : (passwords_.verify(decoyHash_, password), false);
    if (!ok) {
        throttle_.recordFailure(address, client, now);
        AuthLog::event("sign-in failed", user ? std::optional(user->id) : std::nullopt, client);
        // Checked again after recording, so the log marks the failure that started a lock.
        if (throttle_.retryAfter(address, client, now)) {
            AuthLog::event("sign-in locked", user ? std::optional(user->id) : std::nullopt, client);
        }
        throw ApiError::unauthorized("Invalid email or password.");
    }
    // The throttle is cleared as soon as the password is right, before the verified check, so an
    // unverified user who gets the 403 stops accumulating failures.
    throttle_.recordSuccess(address, client);
    if (!user->emailVerified) {
        throw ApiError(403, "Please verify your email address before signing in.",
                       "EMAIL_NOT_VERIFIED");
    }
    SignIn result;
    result.token = Secrets::newToken();
    // With rememberMe the lifetime is 30 days, 2592000 seconds; otherwise it is 12 hours, 43200
    // seconds.
    result.lifetimeSeconds = rememberMe ? kRememberSeconds : kShortSessionSeconds;
    result.expiresAt = now + result.lifetimeSeconds;
    result.user = *user;
    // Only the digest is stored; the plain token reaches the caller through result.
    store_.createSession(Secrets::tokenDigest(result.token), user->id, now, result.expiresAt);
    AuthLog::event("sign-in", user->id, client);
    return result;
}

// Each non-empty candidate is hashed and looked up in order. A token whose session is live but
// whose user is gone is passed over for the next candidate.
std::optional<Session> AuthService::session(const std::vector<std::string>& candidateTokens) {
    auto now = clock_.now();
    for (const auto& token : candidateTokens) {
        if (token.empty()) continue;
        std::string digest = Secrets::tokenDigest(token);
        if (auto userId = store_.sessionUser(digest, now)) {
            if (auto user = store_.userById(*userId)) return Session{*user, digest};
        }
    }
    return std::nullopt;
}

// Every non-empty candidate is deleted, not only the first that matches.
void AuthService::signOut(const std::vector<std::string>& candidateTokens) {
    for (const auto& token : candidateTokens) {
        if (!token.empty()) store_.deleteSession(Secrets::tokenDigest(token));
    }
}

void AuthService::verifyEmail(const std::string& token) {
    std::string digest = Secrets::tokenDigest(token);
    auto found = store_.findToken(kVerifyKind, digest);
    // Use is checked before expiry, so a used link reads as invalid even when it has also expired.
    // A link whose expiry equals now counts as expired.
    if (!found || found->used) {
        throw ApiError(400, "This verification link is invalid or has already been used.",
                       "TOKEN_INVALID");
    }
    if (found->expiresAt <= clock_.now()) {
        throw ApiError(400, "This verification link has expired.", "TOKEN_EXPIRED");
    }
    // The lookup above does not claim the token. False here means another request used it first,
    // and that request gets the same refusal.
    if (!store_.consumeToken(kVerifyKind, digest, clock_.now())) {
        throw ApiError(400, "This verification link is invalid or has already been used.",
                       "TOKEN_INVALID");
    }
    store_.markEmailVerified(found->userId);
}

// Only permitted mails are recorded, as failures, so the limit counts messages actually allowed.
bool AuthService::mayMail(const std::string& address, const std::string& client) {
    auto now = clock_.now();
    if (mailLimit_.retryAfter(address, client, now)) return false;
    mailLimit_.recordFailure(address, client, now);
    return true;
}

// Unknown, already verified and rate-limited addresses all return silently.
void AuthService::resendVerification(const std::string& email, const std::string& client) {
    // The answer never says whether the address has an account.
    std::string address = Text::lowerAscii(Text::trim(email));
    auto user = store_.userByEmail(address);
    if (user && !user->emailVerified && mayMail(address, client)) sendVerification(*user);
}

// An unknown address returns before mayMail, so only addresses with an account count against the
// mail limit.
void AuthService::forgotPassword(const std::string& email, const std::string& client) {
    std::string address = Text::lowerAscii(Text::trim(email));
    auto user = store_.userByEmail(address);
    if (!user || !mayMail(address, client)) return;
    std::string token = Secrets::newToken();
    auto now = clock_.now();
    store_.issueToken(kResetKind, Secrets::tokenDigest(token), user->id, now, now + kResetSeconds);
    outbox_.send(user->email, "Reset your Quillory password",
                 "Someone asked to reset the password of your Quillory account.\r\n\r\n"
                 "Open this link to choose a new password:\r\n" +
                     outbox_.resetLink(token) +
                     "\r\n\r\nThe link expires in 1 hour and works once. If you did not ask for "
                     "it, you can ignore this message; your password stays as it is.\r\n");
}

// The token found is discarded; only the exceptions matter here.
void AuthService::checkResetToken(const std::string& token) {
    liveResetToken(token);
}

// Refuses in the same order as verifyEmail: invalid or used first, then expired at or after the
// expiry time.
store::OneTimeToken AuthService::liveResetToken(const std::string& token) {
    auto found = store_.findToken(kResetKind, Secrets::tokenDigest(token));
    if (!found || found->used) {
        throw ApiError(400, "This reset link is invalid or has already been used.",
                       "TOKEN_INVALID");
    }
    if (found->expiresAt <= clock_.now()) {
        throw ApiError(400, "This reset link has expired. Please request a new one.",
                       "TOKEN_EXPIRED");
    }
    return *found;
}

void AuthService::resetPassword(const std::string& token, const std::string& password,
                                const std::string& client) {
    // The password rules are checked before the token, so a refused password leaves the link
    // usable.
    AccountRules::checkPassword(password);
    auto found = liveResetToken(token);
    // The lookup in liveResetToken does not claim the token; false here means it was used in
    // between.
    if (!store_.consumeToken(kResetKind, Secrets::tokenDigest(token), clock_.now())) {
        throw ApiError(400, "This reset link is invalid or has already been used.",
                       "TOKEN_INVALID");
    }
    // Whoever knew the old password is signed out everywhere, and every other link mailed before
    // stops working; the mail proved the address too.
    store_.replacePassword(found.userId, passwords_.hash(password), std::string());
    store_.markEmailVerified(found.userId);
    // The user is read again for the mail. If the record is gone no mail is sent, but the reset is
    // still logged.
    if (auto user = store_.userById(found.userId)) PasswordMail::sendChanged(outbox_, user->email);
    AuthLog::event("password reset", found.userId, client);
}

}  // namespace qc::domain

// Registration, sign-in and sign-out, sessions, e-mail verification and password reset.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/Clock.h"
#include "domain/Outbox.h"
#include "domain/PasswordWork.h"
#include "domain/Session.h"
#include "domain/SignInThrottle.h"
#include "store/AccountStore.h"

namespace qc::domain {

class AuthService {
  public:
    static constexpr std::int64_t kRememberSeconds = 30LL * 24 * 3600;
    static constexpr std::int64_t kShortSessionSeconds = 12LL * 3600;
    static constexpr std::int64_t kVerifySeconds = 24LL * 3600;
    static constexpr std::int64_t kResetSeconds = 3600;

    AuthService(store::AccountStore& store, Outbox& outbox, const Clock& clock,
                SignInThrottle& throttle, PasswordWork& passwords);

    // client identifies the caller for throttling (its address). Nothing tells the caller whether
    // the address already had an account: its owner is mailed about the attempt instead.
    void registerUser(const std::string& name, const std::string& email,
                      const std::string& password, const std::string& client);
    // client identifies the caller for throttling (its address).
    SignIn signIn(const std::string& email, const std::string& password, bool rememberMe,
                  const std::string& client);
    // The first candidate token that names a live session wins.
    std::optional<Session> session(const std::vector<std::string>& candidateTokens);
    void signOut(const std::vector<std::string>& candidateTokens);

    void verifyEmail(const std::string& token);
    // Both answer the same whatever happens; client identifies the caller for the mail limit.
    void resendVerification(const std::string& email, const std::string& client);
    void forgotPassword(const std::string& email, const std::string& client);
    void resetPassword(const std::string& token, const std::string& password,
                       const std::string& client);
    // Throws the same refusal resetPassword would give the token, without using it up, so a reset
    // form can say a link is dead before anyone types a password into it.
    void checkResetToken(const std::string& token);

  private:
    store::OneTimeToken liveResetToken(const std::string& token);
    void sendVerification(const store::UserRecord& user);
    void mailVerification(const std::string& email, const std::string& token);
    void mailRegistrationAttempt(const std::string& email);
    // True when another message to this address (or from this client) is allowed now.
    bool mayMail(const std::string& address, const std::string& client);

    store::AccountStore& store_;
    Outbox& outbox_;
    const Clock& clock_;
    SignInThrottle& throttle_;
    PasswordWork& passwords_;
    // Every registration costs a hash and a mail, so one client may only try so many.
    SignInThrottle registrations_{SignInThrottle::Limits{SignInThrottle::kNoLimit, 5, 10, 15 * 60}};
    // Caps account mail so the service cannot be used to flood someone's inbox.
    SignInThrottle mailLimit_{SignInThrottle::Limits{SignInThrottle::kNoLimit, 3, 20, 15 * 60}};
    // Checked against when the address is unknown, so timing does not reveal which addresses exist.
    std::string decoyHash_;
};

}  // namespace qc::domain

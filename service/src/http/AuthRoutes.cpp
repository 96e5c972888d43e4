// Answers that must not reveal whether an address has an account say the same thing either way.
#include "http/AuthRoutes.h"

#include "domain/ApiError.h"
#include "domain/Text.h"
#include "domain/UserView.h"

namespace qc::http {

using domain::ApiError;
using nlohmann::json;

void AuthRoutes::install(Router& router, domain::AuthService& auth) {
    // name may be absent, and is then passed as an empty string.
    router.add("POST", "/api/auth/register", [&auth](Call& call) {
        auto body = call.body();
        auth.registerUser(body.optionalText("name").value_or(""), body.text("email"),
                          body.text("password"), call.clientAddress());
        // The same answer whether or not the address already had an account.
        call.send(json{{"success", true},
                       {"message",
                        "Check your email: we have sent you a link to finish setting up your "
                        "account."}},
                  202);
    });

    // rememberMe defaults to false. The cookie's lifetime comes from what signIn returns, so that
    // is how the remember choice reaches the cookie.
    router.add("POST", "/api/auth/login", [&auth](Call& call) {
        auto body = call.body();
        auto email = body.text("email");
        auto password = body.text("password");
        bool remember = body.flag("rememberMe", false);
        auto signIn = auth.signIn(email, password, remember, call.clientAddress());
        // The token goes out both as the cookie and in the body, and Call::credentials accepts it
        // back either from the cookie or as a Bearer header.
        call.setSessionCookie(signIn.token, signIn.lifetimeSeconds);
        // The answer carries the session token: no cache, shared or private, may keep it.
        call.setHeader("Cache-Control", "no-store");
        call.send(json{{"success", true},
                       {"token", signIn.token},
                       {"expiresAt", domain::Text::isoTime(signIn.expiresAt)},
                       {"user", domain::UserView::of(signIn.user)}});
    });

    // Answers 200 with user null when there is no session, rather than 401, so a client can ask
    // who is signed in without getting an error.
    router.add("GET", "/api/auth/me", [&auth](Call& call) {
        auto session = auth.session(call.credentials());
        call.send(json{{"user", session ? domain::UserView::of(session->user) : json(nullptr)}});
    });

    router.add("POST", "/api/auth/logout", [&auth](Call& call) {
        // The cookie is cleared after signOut returns.
        auth.signOut(call.credentials());
        call.clearSessionCookie();
        call.send(json{{"success", true}});
    });

    router.add("GET", "/api/auth/verify-email", [&auth](Call& call) {
        auto token = call.query("token");
        // A missing or empty token is refused here with 400 TOKEN_INVALID, without calling
        // verifyEmail.
        if (!token || token->empty()) {
            throw ApiError(400, "This verification link is invalid or has already been used.",
                           "TOKEN_INVALID");
        }
        auth.verifyEmail(*token);
        call.send(json{{"success", true}, {"message", "Your email address is verified."}});
    });

    // The message is worded so that it holds whether or not the address has an account waiting for
    // verification.
    router.add("POST", "/api/auth/resend-verification", [&auth](Call& call) {
        auth.resendVerification(call.body().text("email"), call.clientAddress());
        call.send(json{{"success", true},
                       {"message",
                        "If that address has an account waiting for verification, a new link is on "
                        "its way."}});
    });

    router.add("POST", "/api/auth/forgot-password", [&auth](Call& call) {
        auth.forgotPassword(call.body().text("email"), call.clientAddress());
        call.send(json{
            {"success", true},
            {"message", "If an account exists for that address, a reset link is on its way."}});
    });

    // The token comes from the body here, not from the query as it does for email verification.
    router.add("POST", "/api/auth/reset-password", [&auth](Call& call) {
        auto body = call.body();
        auth.resetPassword(body.text("token"), body.text("password"), call.clientAddress());
        call.send(json{{"success", true}, {"message", "Your password has been updated."}});
    });
}

}  // namespace qc::http

// Every account route needs a live session; without one the answer is 401.
#include "http/AccountRoutes.h"

#include "domain/ApiError.h"
#include "domain/UserView.h"

namespace qc::http {

using nlohmann::json;

namespace {
// Returns the session by value for the handler. When auth.session finds none for the request's
// credentials, it throws the 401 ApiError, so no handler below runs its body without a user.
domain::Session requireSession(domain::AuthService& auth, const Call& call) {
    auto session = auth.session(call.credentials());
    if (!session) throw domain::ApiError::unauthorized("Please sign in to continue.");
    return *session;
}
}  // namespace

void AccountRoutes::install(Router& router, domain::AuthService& auth,
                            domain::AccountService& accounts) {
    // The lambdas capture auth and accounts by reference, so both must outlive the router.
    router.add("GET", "/api/account/details", [&auth](Call& call) {
        auto session = requireSession(auth, call);
        call.send(json{{"user", domain::UserView::of(session.user)}});
    });

    router.add("POST", "/api/account/update-profile", [&auth, &accounts](Call& call) {
        auto session = requireSession(auth, call);
        auto user = accounts.updateName(session, call.body().text("name"));
        // The answer carries the user returned by updateName rather than the session's copy, so
        // the new name is what the client sees.
        call.send(json{{"success", true}, {"user", domain::UserView::of(user)}});
    });

    router.add("POST", "/api/account/change-password", [&auth, &accounts](Call& call) {
        auto session = requireSession(auth, call);
        auto body = call.body();
        accounts.changePassword(session, body.text("currentPassword"), body.text("newPassword"),
                                call.clientAddress());
        call.send(json{{"success", true}, {"message", "Password updated."}});
    });

    router.add("DELETE", "/api/account/delete", [&auth, &accounts](Call& call) {
        auto session = requireSession(auth, call);
        accounts.deleteAccount(session, call.clientAddress());
        // The cookie is cleared only after deleteAccount returns. If that call throws, this line
        // is skipped and the cookie stays as it was.
        call.clearSessionCookie();
        call.send(json{{"success", true}});
    });
}

}  // namespace qc::http

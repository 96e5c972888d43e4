// A reset form needs no separate anti-forgery token: the mailed token in it is already a secret
// only the page holds, and the form posts no cookie or session. Refusing posts a browser reports
// as cross-site is a second line, for a token that leaked anyway.
#include "http/MailLinkPages.h"

#include <functional>
#include <iostream>

#include "domain/AccountRules.h"
#include "domain/ApiError.h"
#include "http/HtmlPage.h"

namespace qc::http {

using domain::ApiError;

namespace {

const char* const kNewLinkHint =
    "Open Quillory and choose <strong>Forgot password?</strong> on the sign-in page to be sent "
    "a new link.";

std::string card(const std::string& tone, const std::string& heading, const std::string& body) {
    std::string open = tone.empty() ? "<main>" : "<main class=\"" + tone + "\">";
    return open + "\n<p class=\"brand\">Quillory</p>\n<h1>" + HtmlPage::escape(heading) +
           "</h1>\n" + body + "\n</main>";
}

std::string paragraph(const std::string& text) {
    return "<p>" + HtmlPage::escape(text) + "</p>";
}

bool tokenRefusal(const ApiError& e) {
    return e.code() == "TOKEN_INVALID" || e.code() == "TOKEN_EXPIRED";
}

// "scheme://host[:port]" of a URL, the form an Origin header takes.
std::string originOf(const std::string& url) {
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    auto end = url.find('/', scheme + 3);
    return end == std::string::npos ? url : url.substr(0, end);
}

// Browsers say where a form post came from. "null" is what a page with no-referrer sends for its
// own posts, so only a named foreign origin, or a fetch-metadata verdict, counts against it.
bool postedFromElsewhere(const Call& call, const domain::Outbox& outbox) {
    auto site = call.header("Sec-Fetch-Site");
    if (site == "cross-site" || site == "same-site") return true;
    auto origin = call.header("Origin");
    if (origin.empty() || origin == "null") return false;
    return origin != originOf(outbox.linkBase()) && origin != "http://" + call.header("Host");
}

void sendVerifyOutcome(Call& call, domain::AuthService& auth) {
    auto token = call.query("token").value_or("");
    // A link checker's HEAD must not use up the one click the writer has.
    if (call.isHead()) {
        HtmlPage::send(call, 200, "Verify your email", card("", "Verify your email", ""));
        return;
    }
    try {
        if (token.empty()) {
            throw ApiError(400, "This verification link is invalid or has already been used.",
                           "TOKEN_INVALID");
        }
        auth.verifyEmail(token);
    } catch (const ApiError& e) {
        if (!tokenRefusal(e)) throw;
        HtmlPage::send(call, e.status(), "Link not valid",
                       card("bad", "This link cannot be used",
                            paragraph(e.what()) + "\n<p>Sign in to Quillory to be "
                                                  "sent a new verification "
                                                  "link.</p>"));
        return;
    }
    HtmlPage::send(call, 200, "Email verified",
                   card("good", "Email verified",
                        paragraph("Your email address is verified. You can now sign in to "
                                  "Quillory.")));
}

void sendResetForm(Call& call, int status, const std::string& token, const std::string& error) {
    std::string body =
        paragraph("Choose a new password for your Quillory account.") + "\n" +
        (error.empty()
             ? ""
             : "<p class=\"alert\" role=\"alert\">" + HtmlPage::escape(error) + "</p>\n") +
        "<form method=\"post\" action=\"reset\">\n"
        "<input type=\"hidden\" name=\"token\" value=\"" +
        HtmlPage::escape(token) +
        "\">\n"
        "<label>New password <span class=\"hint\">Minimum " +
        std::to_string(domain::AccountRules::kMinPasswordLength) +
        " characters</span>\n"
        "<input type=\"password\" name=\"password\" autocomplete=\"new-password\" required "
        "minlength=\"" +
        std::to_string(domain::AccountRules::kMinPasswordLength) +
        "\" autofocus></label>\n"
        "<label>Confirm new password\n"
        "<input type=\"password\" name=\"confirm\" autocomplete=\"new-password\" required>"
        "</label>\n"
        "<button type=\"submit\">Update password</button>\n</form>";
    HtmlPage::send(call, status, "Set a new password", card("", "Set a new password", body));
}

void sendDeadResetLink(Call& call, const ApiError& e) {
    HtmlPage::send(call, e.status(), "Link not valid",
                   card("bad", "This reset link cannot be used",
                        paragraph(e.what()) + "\n<p>" + kNewLinkHint + "</p>"));
}

ApiError deadResetLink() {
    return ApiError(400, "This reset link is invalid or has already been used.", "TOKEN_INVALID");
}

void showResetForm(Call& call, domain::AuthService& auth) {
    auto token = call.query("token").value_or("");
    try {
        if (token.empty()) throw deadResetLink();
        auth.checkResetToken(token);
    } catch (const ApiError& e) {
        if (!tokenRefusal(e)) throw;
        sendDeadResetLink(call, e);
        return;
    }
    sendResetForm(call, 200, token, "");
}

void acceptResetForm(Call& call, domain::AuthService& auth, const domain::Outbox& outbox) {
    if (postedFromElsewhere(call, outbox)) {
        HtmlPage::send(call, 403, "Not allowed",
                       card("bad", "This form was sent from another site",
                            paragraph("For your safety the password was not changed. Open the "
                                      "link from your email again and use the form there.")));
        return;
    }
    auto fields = call.form();
    const std::string& token = fields["token"];
    const std::string& password = fields["password"];
    try {
        if (token.empty()) throw deadResetLink();
        auth.checkResetToken(token);
        if (password != fields["confirm"]) {
            sendResetForm(call, 400, token, "Passwords do not match.");
            return;
        }
        auth.resetPassword(token, password, call.clientAddress());
    } catch (const ApiError& e) {
        if (tokenRefusal(e)) {
            sendDeadResetLink(call, e);
        } else if (e.status() == 400) {
            // The password rules' own words, with the form again for another try.
            sendResetForm(call, 400, token, e.what());
        } else {
            throw;
        }
        return;
    }
    HtmlPage::send(call, 200, "Password updated",
                   card("good", "Password updated",
                        paragraph("Your password has been changed and every other session has "
                                  "been signed out. Sign in to Quillory with your new "
                                  "password.")));
}

// A failure nobody expected still answers with a page, not the API's JSON; the log names the
// path only, never the query that carries the token.
void asPage(Call& call, const std::string& path, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        std::cerr << "quillory-content: " << path << " failed: " << e.what() << std::endl;
        HtmlPage::send(call, 500, "Something went wrong",
                       card("bad", "Something went wrong",
                            paragraph("Something went wrong on our side. Please try the link "
                                      "again in a few minutes.")));
    }
}

}  // namespace

void MailLinkPages::install(Router& router, domain::AuthService& auth,
                            const domain::Outbox& outbox) {
    router.addPage("GET", "/verify", [&auth](Call& call) {
        asPage(call, "/verify", [&] { sendVerifyOutcome(call, auth); });
    });
    router.addPage("GET", "/reset", [&auth](Call& call) {
        asPage(call, "/reset", [&] { showResetForm(call, auth); });
    });
    router.addPage("POST", "/reset", [&auth, &outbox](Call& call) {
        asPage(call, "/reset", [&] { acceptResetForm(call, auth, outbox); });
    });
}

}  // namespace qc::http

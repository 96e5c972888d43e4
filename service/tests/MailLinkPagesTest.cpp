// The mailed verification and reset links, opened over plain HTTP the way a browser opens them.
#include <cctype>

#include "TestService.h"
#include "http/HtmlPage.h"

namespace qc::test {
namespace {

// Every byte but the unreserved ones as %XX, as a browser sends form fields and query values.
std::string percentEncoded(const std::string& text) {
    static const char* const digits = "0123456789ABCDEF";
    std::string out;
    // Iterating as unsigned char keeps bytes above 0x7F non-negative. That makes them valid for
    // isalnum and makes the shifts below yield nibbles from 0 to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // Example: a space (0x20) gives a high nibble of 2 and a low nibble of 0, so it
            // becomes %20. The character é is two UTF-8 bytes and so becomes two %XX triples.
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// Unlike the fixture's replies, this keeps the body as raw text, because the mailed-link pages are
// HTML.
struct Page {
    int status = 0;
    std::string body;
    httplib::Headers headers;
    // Returns the first value stored under the name, or an empty string when the header is absent,
    // so a missing header never equals an expected value.
    std::string header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

class MailLinkPagesTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        start();
    }

    // A GET of a whole mailed link through its own scheme, host and port.
    Page open(const std::string& link, const std::string& method = "GET") {
        auto slash = link.find('/', link.find("://") + 3);
        httplib::Client browser(link.substr(0, slash));
        // Only HEAD is singled out; any other method string is sent as GET.
        auto result = method == "HEAD" ? browser.Head(link.substr(slash).c_str())
                                       : browser.Get(link.substr(slash).c_str());
        return page(result);
    }

    // Posts a urlencoded form to /reset on the fixture's client, optionally with extra headers
    // such as Origin or Sec-Fetch-Site.
    Page submit(const std::string& fields, const httplib::Headers& headers = {}) {
        return page(client->Post("/reset", headers, fields, "application/x-www-form-urlencoded"));
    }

    // Each value is percent-encoded, so an '&', '=' or space inside a password cannot split or
    // rename the fields.
    static std::string form(const std::string& token, const std::string& password,
                            const std::string& confirm) {
        return "token=" + percentEncoded(token) + "&password=" + percentEncoded(password) +
               "&confirm=" + percentEncoded(confirm);
    }

    int signIn(const std::string& email, const std::string& password) {
        return post("/api/auth/login", {{"email", email}, {"password", password}}).status;
    }

    // Registers and returns the mailed verification link.
    std::string registered(const std::string& email, const std::string& password) {
        // Registration must answer 202 and mail a verification link. If none was mailed, the empty
        // result makes the caller's link checks fail.
        EXPECT_EQ(post("/api/auth/register", {{"email", email}, {"password", password}}).status,
                  202);
        return mailedLink("/verify").value_or("");
    }

    std::string resetLinkFor(const std::string& email) {
        EXPECT_EQ(post("/api/auth/forgot-password", {{"email", email}}).status, 200);
        return mailedLink("/reset").value_or("");
    }

  private:
    // On a transport failure this records a test failure and returns status 0 with empty fields.
    // The caller's own checks then fail instead of reading a missing response.
    static Page page(const httplib::Result& result) {
        Page p;
        if (!result) {
            ADD_FAILURE() << "request failed: " << httplib::to_string(result.error());
            return p;
        }
        p.status = result->status;
        p.body = result->body;
        p.headers = result->headers;
        return p;
    }
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every page keeps the token in its address to itself and runs nothing it did not ship.
void expectGuardedPage(const Page& page) {
    // The policy is matched by substrings, so it may contain other directives. Only the three
    // named ones and the absence of unsafe-inline are required. No Access-Control-Allow-Origin
    // header means the page is not shared with other origins.
    EXPECT_EQ(page.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(page.header("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(page.header("Cache-Control"), "no-store");
    auto policy = page.header("Content-Security-Policy");
    EXPECT_TRUE(contains(policy, "default-src 'none'")) << policy;
    EXPECT_TRUE(contains(policy, "form-action 'self'")) << policy;
    EXPECT_TRUE(contains(policy, "frame-ancestors 'none'")) << policy;
    EXPECT_FALSE(contains(policy, "unsafe-inline")) << policy;
    EXPECT_TRUE(page.header("Access-Control-Allow-Origin").empty());
}

TEST_F(MailLinkPagesTest, MailedVerificationLinkVerifiesOnceOverPlainHttp) {
    auto link = registered("wren@example.com", "a quiet harbour");
    // rfind(prefix, 0) == 0 checks that the link starts with the local server's verify address,
    // with only the token after it.
    EXPECT_EQ(link.rfind("http://127.0.0.1:" + std::to_string(port) + "/verify?token=", 0), 0u)
        << link;
    // Before verification the right password gets 403, not 200.
    EXPECT_EQ(signIn("wren@example.com", "a quiet harbour"), 403);

    // A link checker's HEAD leaves the token for the writer's click.
    EXPECT_EQ(open(link, "HEAD").status, 200);
    // It is this GET, after the HEAD, that verifies, which shows the HEAD spent nothing.
    auto verified = open(link);
    EXPECT_EQ(verified.status, 200) << verified.body;
    EXPECT_TRUE(contains(verified.body, "Email verified"));
    expectGuardedPage(verified);

    ASSERT_EQ(signIn("wren@example.com", "a quiet harbour"), 200);
    auto login =
        post("/api/auth/login", {{"email", "wren@example.com"}, {"password", "a quiet harbour"}});
    // A fresh login's token is used for /me, which must now report the address as verified.
    auto me = get("/api/auth/me", bearer(login.body.value("token", "")));
    EXPECT_EQ(me.body["user"]["emailVerified"], true);

    // Opening the same link again gets 400 with the used-link wording, and the success text must
    // not appear.
    auto again = open(link);
    EXPECT_EQ(again.status, 400);
    EXPECT_TRUE(contains(again.body, "invalid or has already been used"));
    EXPECT_FALSE(contains(again.body, "Email verified"));
    expectGuardedPage(again);
}

TEST_F(MailLinkPagesTest, DeadVerificationLinksSayWhy) {
    auto link = registered("late@example.com", "0123456789");
    // This is one second past a day, so the mailed token has expired, while the other cases are
    // dead for other reasons.
    clock.advance(24 * 3600 + 1);
    struct Case {
        std::string link;
        const char* says;
    };
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    // An expired link says so. A made-up 64-character token, a missing token parameter and an
    // empty token all get the same generic message.
    const Case cases[] = {
        {link, "has expired"},
        {base + "/verify?token=" + std::string(64, 'a'), "invalid or has already been used"},
        {base + "/verify", "invalid or has already been used"},
        {base + "/verify?token=", "invalid or has already been used"},
    };
    for (const auto& c : cases) {
        auto page = open(c.link);
        EXPECT_EQ(page.status, 400) << c.link;
        EXPECT_TRUE(contains(page.body, c.says)) << c.link << "\n" << page.body;
        expectGuardedPage(page);
    }
    // None of the dead links verified the account, so sign-in still gets 403.
    EXPECT_EQ(signIn("late@example.com", "0123456789"), 403);
}

TEST_F(MailLinkPagesTest, ResetFormChangesThePasswordOnce) {
    auto session = signedInUser("reset@example.com", "original password");
    auto link = resetLinkFor("reset@example.com");
    EXPECT_EQ(link.rfind("http://127.0.0.1:" + std::to_string(port) + "/reset?token=", 0), 0u)
        << link;
    // The token is everything after "?token=" (7 characters), so the link must carry no further
    // parameters.
    auto token = link.substr(link.find("?token=") + 7);

    auto formPage = open(link);
    EXPECT_EQ(formPage.status, 200) << formPage.body;
    expectGuardedPage(formPage);
    EXPECT_TRUE(contains(formPage.body, "<form method=\"post\""));
    // The form page writes the token into a field named token, which the post then sends back.
    EXPECT_TRUE(contains(formPage.body, "name=\"token\" value=\"" + token + "\""));
    // The form states the 10-character minimum that the server also enforces below.
    EXPECT_TRUE(contains(formPage.body, "minlength=\"10\""));

    // Refusals that leave the link usable show the form again with the reason.
    struct Retry {
        std::string password, confirm;
        const char* says;
    };
    // "ééééééééé" is nine characters but 18 UTF-8 bytes, and it is refused as short, so length
    // counts characters, not bytes. 1025 x's is over the upper limit.
    const Retry retries[] = {
        {"brand new password", "brand new passwort", "Passwords do not match."},
        {"short", "short", "Password must be at least 10 characters."},
        {"ééééééééé", "ééééééééé", "Password must be at least 10 characters."},
        {std::string(1025, 'x'), std::string(1025, 'x'), "Password is too long."},
    };
    for (const auto& r : retries) {
        auto page = submit(form(token, r.password, r.confirm));
        EXPECT_EQ(page.status, 400) << r.says;
        EXPECT_TRUE(contains(page.body, r.says)) << page.body;
        EXPECT_TRUE(contains(page.body, "name=\"token\" value=\"" + token + "\"")) << r.says;
        // Each refusal keeps the token in the reshown form, so the same link can be retried.
        EXPECT_FALSE(contains(page.body, r.password)) << "a typed password is never echoed";
    }
    // After all four refusals the old password still works, so none of them changed anything.
    EXPECT_EQ(signIn("reset@example.com", "original password"), 200);

    auto done = submit(form(token, "brand new password", "brand new password"));
    EXPECT_EQ(done.status, 200) << done.body;
    EXPECT_TRUE(contains(done.body, "Password updated"));
    expectGuardedPage(done);
    EXPECT_EQ(signIn("reset@example.com", "brand new password"), 200);
    EXPECT_EQ(signIn("reset@example.com", "original password"), 401);
    // The successful reset also ends the session opened before it, so /me reports a null user.
    EXPECT_TRUE(get("/api/auth/me", bearer(session)).body["user"].is_null());

    // A second post with the spent token gets the generic message and no form. Opening the link
    // again is refused too.
    auto reused = submit(form(token, "another new password", "another new password"));
    EXPECT_EQ(reused.status, 400);
    EXPECT_TRUE(contains(reused.body, "invalid or has already been used"));
    EXPECT_FALSE(contains(reused.body, "<form"));
    EXPECT_EQ(open(link).status, 400);
    EXPECT_EQ(signIn("reset@example.com", "another new password"), 401);
}

TEST_F(MailLinkPagesTest, DeadResetLinksAreRefusedWithAPage) {
    signedInUser("gone@example.com", "original password");
    auto expiredLink = resetLinkFor("gone@example.com");
    auto expired = expiredLink.substr(expiredLink.find("?token=") + 7);
    // This is one second past an hour, enough for the reset token to have expired.
    clock.advance(3601);
    struct Case {
        std::string token;
        const char* says;
    };
    const Case cases[] = {
        {expired, "has expired"},
        {std::string(64, 'b'), "invalid or has already been used"},
        {"", "invalid or has already been used"},
    };
    for (const auto& c : cases) {
        // Each dead token is tried twice. Opening it with GET must show no form, and posting it
        // must point to "Forgot password?" instead.
        auto shown = client->Get(("/reset?token=" + c.token).c_str());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->status, 400) << c.token;
        EXPECT_TRUE(contains(shown->body, c.says)) << shown->body;
        EXPECT_FALSE(contains(shown->body, "<form")) << c.token;

        auto sent = submit(form(c.token, "brand new password", "brand new password"));
        EXPECT_EQ(sent.status, 400) << c.token;
        EXPECT_TRUE(contains(sent.body, c.says)) << sent.body;
        EXPECT_TRUE(contains(sent.body, "Forgot password?")) << sent.body;
        expectGuardedPage(sent);
    }
    // No body at all, and a JSON body the form endpoint does not read, are dead links too.
    EXPECT_EQ(submit("").status, 400);
    // This body carries the expired token, but the form endpoint does not read JSON, so it is
    // refused like a missing token.
    auto json = client->Post("/reset", R"({"token":")" + expired + R"("})", "application/json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 400);
    // Nothing in the loop changed the password.
    EXPECT_EQ(signIn("gone@example.com", "original password"), 200);
}

TEST_F(MailLinkPagesTest, FormPostsFromOtherSitesAreRefused) {
    signedInUser("guarded@example.com", "original password");
    auto link = resetLinkFor("guarded@example.com");
    auto token = link.substr(link.find("?token=") + 7);
    const std::string self = "http://127.0.0.1:" + std::to_string(port);
    struct Case {
        httplib::Headers headers;
        int status;
    };
    // The refused ones come first: a refusal must leave the token usable.
    const Case cases[] = {
        {{{"Origin", "https://evil.example"}}, 403},
        {{{"Origin", "app://quillory"}}, 403},
        {{{"Origin", "null"}, {"Sec-Fetch-Site", "cross-site"}}, 403},
        {{{"Sec-Fetch-Site", "same-site"}}, 403},
        // A no-referrer page's own post says "null"; fetch metadata says it is the same origin.
        {{{"Origin", "null"}, {"Sec-Fetch-Site", "same-origin"}}, 200},
    };
    for (const auto& c : cases) {
        auto page = submit(form(token, "brand new password", "brand new password"), c.headers);
        // The case is labelled in failure output by its first header's value.
        EXPECT_EQ(page.status, c.status) << c.headers.begin()->second;
        expectGuardedPage(page);
    }
    // The accepted last case used the same token as the four refusals, and its new password now
    // works, so the refusals did not spend the token.
    EXPECT_EQ(signIn("guarded@example.com", "brand new password"), 200);

    // The page's own origin, named as such, is accepted too.
    auto second = resetLinkFor("guarded@example.com");
    auto sent = submit(form(second.substr(second.find("?token=") + 7), "third good password",
                            "third good password"),
                       {{"Origin", self}});
    EXPECT_EQ(sent.status, 200) << sent.body;
}

TEST_F(MailLinkPagesTest, ReflectedTextIsEscaped) {
    struct Case {
        std::string text, escaped;
    };
    const Case cases[] = {
        {"plain words", "plain words"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"\" onfocus=\"x", "&quot; onfocus=&quot;x"},
        {"it's & that's", "it&#39;s &amp; that&#39;s"},
        {"&amp;", "&amp;amp;"},
        {"é ✓", "é ✓"},
    };
    // Text that is already escaped is escaped again ("&amp;" becomes "&amp;amp;"), and non-ASCII
    // characters pass through unchanged.
    for (const auto& c : cases) EXPECT_EQ(http::HtmlPage::escape(c.text), c.escaped);

    // Hostile tokens and fields come back only as text, never as markup.
    const std::string hostile = "\"><script>alert(1)</script><x y='";
    auto shown = client->Get(("/reset?token=" + percentEncoded(hostile)).c_str());
    ASSERT_TRUE(shown);
    auto verify = client->Get(("/verify?token=" + percentEncoded(hostile)).c_str());
    ASSERT_TRUE(verify);
    // The confirmation differs by a trailing "!", but whatever reason the post is refused for, any
    // reflected text must stay escaped.
    auto sent = submit(form(hostile, hostile, hostile + "!"));
    for (const std::string& body : {shown->body, verify->body, sent.body}) {
        EXPECT_FALSE(contains(body, "<script>")) << body;
        EXPECT_FALSE(contains(body, "<x ")) << body;
    }
    auto title = http::HtmlPage::document("A <b> title", "");
    // document escapes its title and adds a fixed suffix after a middle dot.
    EXPECT_TRUE(contains(title, "<title>A &lt;b&gt; title · Quillory</title>"));
}

TEST_F(MailLinkPagesTest, ApiAndCorsStayAsTheyWere) {
    registered("api@example.com", "0123456789");
    auto token = mailedToken("/verify").value_or("");
    // The JSON API still verifies by token and echoes the app's origin in
    // Access-Control-Allow-Origin, unlike the HTML pages.
    auto verified = get("/api/auth/verify-email?token=" + token, {{"Origin", "app://quillory"}});
    EXPECT_EQ(verified.status, 200);
    EXPECT_EQ(verified.header("Access-Control-Allow-Origin"), "app://quillory");
    // With a foreign Origin the JSON reset endpoint answers 403 even though the token "x" is
    // bogus, so the origin is judged first.
    EXPECT_EQ(postRaw("/api/auth/reset-password", R"({"token":"x","password":"0123456789"})",
                      {{"Origin", "https://evil.example"}})
                  .status,
              403);
}

// There is no SetUp override: each round sets its own settings and then calls start() itself.
class MailLinkBaseTest : public TestService {};

TEST_F(MailLinkBaseTest, ConfiguredBaseNamesThePages) {
    struct Case {
        std::string base, verifyPath, resetPath, verify, reset;
    };
    // A trailing slash on the base does not double the slash ("account/verify"). A non-default
    // port is kept. The app scheme is given its own page paths.
    const Case cases[] = {
        {"https://quillory.example/account/", "/verify", "/reset",
         "https://quillory.example/account/verify?token=",
         "https://quillory.example/account/reset?token="},
        {"http://mail.test:8080", "/verify", "/reset",
         "http://mail.test:8080/verify?token=", "http://mail.test:8080/reset?token="},
        // The app's own scheme keeps naming the app's own pages.
        {"app://quillory", "/verify-email", "/reset-password",
         "app://quillory/verify-email?token=", "app://quillory/reset-password?token="},
    };
    int round = 0;
    for (const auto& c : cases) {
        settings.mailLinkBase = c.base;
        // Each round gets a new database file, so the same address can register again.
        settings.db = (dir / ("content-" + std::to_string(++round) + ".db")).string();
        start();
        ASSERT_EQ(
            post("/api/auth/register", {{"email", "base@example.com"}, {"password", "0123456789"}})
                .status,
            202);
        post("/api/auth/forgot-password", {{"email", "base@example.com"}});
        auto verify = mailedLink(c.verifyPath);
        auto reset = mailedLink(c.resetPath);
        // The server is stopped and the outbox emptied before any assertion can leave the loop, so
        // the next round finds only its own mails.
        stop();
        std::filesystem::remove_all(settings.outbox);
        ASSERT_TRUE(verify && reset) << c.base;
        EXPECT_EQ(verify->rfind(c.verify, 0), 0u) << *verify;
        // Each link is exactly its prefix followed by a 64-character token.
        EXPECT_EQ(verify->size(), c.verify.size() + 64) << *verify;
        EXPECT_EQ(reset->rfind(c.reset, 0), 0u) << *reset;
        EXPECT_EQ(reset->size(), c.reset.size() + 64) << *reset;
    }
}

}  // namespace
}  // namespace qc::test

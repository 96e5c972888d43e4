// Accounts end to end: registration, verification by mail, sessions, reset, throttling.
#include "TestService.h"

namespace qc::test {
namespace {

// No user is signed in by this fixture; each test creates the accounts it needs.
class AuthTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        start();
    }
};

TEST_F(AuthTest, AccountLifeCycleFromRegistrationToDeletion) {
    const std::string password = "correct horse battery";
    // Name and address are padded and mixed-case. Later steps show the address stored trimmed and
    // lowercased and the name trimmed, so any casing of the address signs in.
    auto reg = post(
        "/api/auth/register",
        {{"name", "  Mary Ann  "}, {"email", "  Mary.Ann@Example.COM "}, {"password", password}});
    ASSERT_EQ(reg.status, 202) << reg.body.dump();
    // The answer says nothing about the account: it is the same for a taken address.
    EXPECT_FALSE(reg.body.contains("user"));
    EXPECT_FALSE(reg.body.contains("token"));

    // Not verified yet: the right password is still refused.
    auto early =
        post("/api/auth/login", {{"email", "mary.ann@example.com"}, {"password", password}});
    // The machine-readable code lets a client tell an unverified account apart from a wrong
    // password, which gets 401.
    EXPECT_EQ(early.status, 403);
    EXPECT_EQ(early.body["code"], "EMAIL_NOT_VERIFIED");

    // The token is taken from the mail sent with the link. It is optional and checked before use.
    auto verifyToken = mailedToken("/verify");
    ASSERT_TRUE(verifyToken);
    auto verified = get("/api/auth/verify-email?token=" + *verifyToken);
    EXPECT_EQ(verified.status, 200);
    EXPECT_EQ(verified.body["success"], true);

    auto login =
        post("/api/auth/login",
             {{"email", "MARY.ANN@example.com"}, {"password", password}, {"rememberMe", true}});
    ASSERT_EQ(login.status, 200) << login.body.dump();
    std::string token = login.body["token"];
    EXPECT_EQ(token.size(), 64u);
    auto cookie = login.header("Set-Cookie");
    EXPECT_NE(cookie.find("quillory_session=" + token), std::string::npos);
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
    // 2592000 seconds is 30 days, the cookie lifetime when rememberMe is true. The session test
    // below shows twelve hours without it.
    EXPECT_NE(cookie.find("Max-Age=2592000"), std::string::npos);

    auto me = get("/api/auth/me", bearer(token));
    EXPECT_EQ(me.body["user"]["email"], "mary.ann@example.com");
    EXPECT_EQ(me.body["user"]["name"], "Mary Ann");
    EXPECT_FALSE(me.body["user"].contains("passwordHash"));
    // The session cookie is found among other cookies in the header, so the token need not be sent
    // as a bearer.
    auto byCookie = get("/api/auth/me", {{"Cookie", "theme=dark; quillory_session=" + token}});
    EXPECT_EQ(byCookie.body["user"]["email"], "mary.ann@example.com");

    // A second session, then a password change from the first: the second one ends.
    auto other =
        post("/api/auth/login", {{"email", "mary.ann@example.com"}, {"password", password}});
    std::string otherToken = other.body["token"];
    auto changed =
        post("/api/account/change-password",
             {{"currentPassword", password}, {"newPassword", "a much longer passphrase"}},
             bearer(token));
    EXPECT_EQ(changed.status, 200) << changed.body.dump();
    // Changing the password ends the other session but keeps the one that made the change.
    EXPECT_TRUE(get("/api/auth/me", bearer(otherToken)).body["user"].is_null());
    EXPECT_FALSE(get("/api/auth/me", bearer(token)).body["user"].is_null());
    // The old password no longer signs in and gets 401.
    EXPECT_EQ(
        post("/api/auth/login", {{"email", "mary.ann@example.com"}, {"password", password}}).status,
        401);

    auto out = post("/api/auth/logout", nlohmann::json::object(), bearer(token));
    EXPECT_EQ(out.status, 200);
    // Logout expires the cookie with Max-Age=0 and also ends the session on the server.
    EXPECT_NE(out.header("Set-Cookie").find("Max-Age=0"), std::string::npos);
    EXPECT_TRUE(get("/api/auth/me", bearer(token)).body["user"].is_null());

    auto again = post("/api/auth/login", {{"email", "mary.ann@example.com"},
                                          {"password", "a much longer passphrase"}});
    std::string last = again.body["token"];
    // Deleting needs a live session. Afterwards that session, the password and the account are all
    // gone.
    EXPECT_EQ(del("/api/account/delete", bearer(last)).status, 200);
    EXPECT_TRUE(get("/api/auth/me", bearer(last)).body["user"].is_null());
    EXPECT_EQ(post("/api/auth/login",
                   {{"email", "mary.ann@example.com"}, {"password", "a much longer passphrase"}})
                  .status,
              401);
    // The address is free again: registering it mails a new verification link.
    EXPECT_EQ(
        post("/api/auth/register", {{"email", "mary.ann@example.com"}, {"password", password}})
            .status,
        202);
    // Registering again mails a different verification token, not the earlier one.
    EXPECT_NE(mailedToken("/verify"), verifyToken);
}

TEST_F(AuthTest, ShortSessionWithoutRememberMeExpires) {
    auto token = signedInUser("short@example.com", "0123456789");
    EXPECT_FALSE(get("/api/auth/me", bearer(token)).body["user"].is_null());
    // 12 * 3600 + 1 = 43201 seconds, one second past twelve hours, is enough to end a session made
    // without rememberMe.
    clock.advance(12 * 3600 + 1);
    EXPECT_TRUE(get("/api/auth/me", bearer(token)).body["user"].is_null());
    // An unknown token and no token at all both give a null user rather than a failure status.
    EXPECT_TRUE(get("/api/auth/me", bearer("not-a-token")).body["user"].is_null());
    EXPECT_TRUE(get("/api/auth/me").body["user"].is_null());
}

TEST_F(AuthTest, VerificationLinksExpireAndWorkOnce) {
    ASSERT_EQ(
        post("/api/auth/register", {{"email", "late@example.com"}, {"password", "0123456789"}})
            .status,
        202);
    auto first = mailedToken("/verify");
    // One second past 24 hours the link is refused with TOKEN_EXPIRED, a code distinct from the
    // TOKEN_INVALID given to used or missing tokens.
    clock.advance(24 * 3600 + 1);
    auto expired = get("/api/auth/verify-email?token=" + *first);
    EXPECT_EQ(expired.status, 400);
    EXPECT_EQ(expired.body["code"], "TOKEN_EXPIRED");
    EXPECT_EQ(expired.body["success"], false);

    // Resending answers 200 and mails a fresh token that differs from the expired one.
    EXPECT_EQ(post("/api/auth/resend-verification", {{"email", "late@example.com"}}).status, 200);
    auto second = mailedToken("/verify");
    ASSERT_NE(*second, *first);
    EXPECT_EQ(get("/api/auth/verify-email?token=" + *second).status, 200);
    // A token works once; its second use gets TOKEN_INVALID.
    auto reused = get("/api/auth/verify-email?token=" + *second);
    EXPECT_EQ(reused.status, 400);
    EXPECT_EQ(reused.body["code"], "TOKEN_INVALID");
    EXPECT_EQ(get("/api/auth/verify-email").body["code"], "TOKEN_INVALID");
}

TEST_F(AuthTest, PasswordResetIsSingleUseAndEndsSessions) {
    auto session = signedInUser("reset@example.com", "original password");
    auto mailsBefore = mailCount();
    auto unknown = post("/api/auth/forgot-password", {{"email", "nobody@example.com"}});
    auto known = post("/api/auth/forgot-password", {{"email", "Reset@Example.com"}});
    // Status and body are identical for an unknown and a known address, yet only the known one
    // gets mail, so the reply cannot show which addresses have accounts.
    EXPECT_EQ(unknown.status, known.status);
    EXPECT_EQ(unknown.body, known.body);
    EXPECT_EQ(mailCount(), mailsBefore + 1);

    auto token = mailedToken("/reset");
    ASSERT_TRUE(token);
    // The too-short password is refused without using up the token, since the same token succeeds
    // on the next call.
    EXPECT_EQ(post("/api/auth/reset-password", {{"token", *token}, {"password", "short"}}).status,
              400);
    EXPECT_EQ(
        post("/api/auth/reset-password", {{"token", *token}, {"password", "brand new password"}})
            .status,
        200);
    // A successful reset ends the session opened before it.
    EXPECT_TRUE(get("/api/auth/me", bearer(session)).body["user"].is_null());
    auto reused =
        post("/api/auth/reset-password", {{"token", *token}, {"password", "another new password"}});
    EXPECT_EQ(reused.status, 400);
    EXPECT_EQ(reused.body["code"], "TOKEN_INVALID");
    EXPECT_EQ(post("/api/auth/login",
                   {{"email", "reset@example.com"}, {"password", "brand new password"}})
                  .status,
              200);

    post("/api/auth/forgot-password", {{"email", "reset@example.com"}});
    auto late = mailedToken("/reset");
    // 3601 seconds is one second past an hour, and that is enough for this reset link to expire.
    clock.advance(3601);
    auto expired =
        post("/api/auth/reset-password", {{"token", *late}, {"password", "too late password"}});
    EXPECT_EQ(expired.status, 400);
    EXPECT_EQ(expired.body["code"], "TOKEN_EXPIRED");
    EXPECT_NE(expired.body["error"].get<std::string>().find("expired"), std::string::npos);
}

// Reset mail for one address is capped within a time window, while the replies stay the same.
TEST_F(AuthTest, AccountMailIsCappedPerAddress) {
    signedInUser("inbox@example.com", "0123456789");
    auto before = mailCount();
    for (int i = 0; i < 5; ++i) {
        // Every request answers 200 whether or not mail is sent, so the cap is not visible to the
        // caller.
        EXPECT_EQ(post("/api/auth/forgot-password", {{"email", "inbox@example.com"}}).status, 200);
    }
    // Only three of the five requests within the window send mail.
    EXPECT_EQ(mailCount(), before + 3);
    // 15 * 60 + 1 = 901 seconds, one second past fifteen minutes, lets one more mail go out.
    clock.advance(15 * 60 + 1);
    post("/api/auth/forgot-password", {{"email", "inbox@example.com"}});
    EXPECT_EQ(mailCount(), before + 4);
}

TEST_F(AuthTest, RegistrationRules) {
    struct Case {
        nlohmann::json body;
        int status;
    };
    // Each row pairs a body with its expected status. A nine-character password, malformed
    // addresses, a 101-character name, a numeric password and a missing address all fail, and the
    // last two rows register one address twice with different spacing and case.
    const Case cases[] = {
        {{{"email", "nine@example.com"}, {"password", "123456789"}}, 400},
        {{{"email", "not-an-address"}, {"password", "0123456789"}}, 400},
        {{{"email", "a@b"}, {"password", "0123456789"}}, 400},
        {{{"email", "x@example.com"}, {"password", "0123456789"}, {"name", std::string(101, 'n')}},
         400},
        {{{"email", "x@example.com"}, {"password", 1234567890}}, 400},
        {{{"password", "0123456789"}}, 400},
        // Ten characters counted as characters, not bytes.
        {{{"email", "accent@example.com"}, {"password", "ééééééééé"}}, 400},
        {{{"email", "taken@example.com"}, {"password", "0123456789"}}, 202},
        // A taken address is not revealed; its owner is mailed instead.
        {{{"email", " TAKEN@example.com"}, {"password", "0123456789"}}, 202},
    };
    for (const auto& c : cases) {
        auto reply = post("/api/auth/register", c.body);
        EXPECT_EQ(reply.status, c.status) << c.body.dump();
        // Every refusal carries a readable error string.
        if (c.status >= 400) {
            EXPECT_TRUE(reply.body["error"].is_string()) << c.body.dump();
        }
    }
}

TEST_F(AuthTest, RepeatedFailedSignInsAreThrottled) {
    signedInUser("target@example.com", "the real password");
    // Five wrong guesses on one address each get 401.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(post("/api/auth/login", {{"email", "target@example.com"},
                                           {"password", "guess " + std::to_string(i)}})
                      .status,
                  401);
    }
    auto blocked = post("/api/auth/login",
                        {{"email", "target@example.com"}, {"password", "the real password"}});
    // After those guesses even the right password is refused with 429 until the window passes.
    EXPECT_EQ(blocked.status, 429);
    EXPECT_NE(blocked.body["error"].get<std::string>().find("Too many"), std::string::npos);
    // 901 seconds, one past fifteen minutes, lifts the block.
    clock.advance(15 * 60 + 1);
    EXPECT_EQ(post("/api/auth/login",
                   {{"email", "target@example.com"}, {"password", "the real password"}})
                  .status,
              200);

    // One client trying many addresses is slowed down as well.
    int throttled = 0;
    // Each of the 25 addresses is tried only once, so no per-address limit is reached and any 429
    // comes from limiting by client. Only that some are throttled is checked, not how many.
    for (int i = 0; i < 25; ++i) {
        auto r = post("/api/auth/login", {{"email", "who" + std::to_string(i) + "@example.com"},
                                          {"password", "0123456789"}});
        if (r.status == 429) ++throttled;
    }
    EXPECT_GT(throttled, 0);
}

}  // namespace
}  // namespace qc::test

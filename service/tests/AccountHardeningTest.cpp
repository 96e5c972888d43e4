// Accounts under abuse: registration floods, password guessing, enumeration, stale tokens, and
// what the service leaves on disk and in its log.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestService.h"

namespace qc::test {
namespace {

// Each test in this fixture gets the service already started by SetUp.
class AccountHardeningTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        start();
    }

    Reply registerAddress(const std::string& email) {
        return post("/api/auth/register", {{"email", email}, {"password", "a fine long password"}});
    }

    // Takes the .eml file whose name sorts last, which relies on outbox file names sorting in the
    // order they were written; if there is none, the empty path fails to open and an empty string
    // is returned.
    std::string newestMail() const {
        std::filesystem::path newest;
        for (const auto& entry : std::filesystem::directory_iterator(settings.outbox)) {
            if (entry.path().extension() == ".eml" && entry.path().filename() > newest.filename()) {
                newest = entry.path();
            }
        }
        std::ifstream in(newest);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Uses its own read-only connection; -1 means the open, prepare or step failed, so an expected
    // count also catches a broken query.
    std::int64_t countRows(const char* sql) const {
        sqlite3* db = nullptr;
        std::int64_t count = -1;
        if (sqlite3_open_v2(settings.db.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* q = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK &&
                sqlite3_step(q) == SQLITE_ROW) {
                count = sqlite3_column_int64(q, 0);
            }
            sqlite3_finalize(q);
        }
        sqlite3_close(db);
        return count;
    }
};

// Ten registrations pass and the eleventh is refused with a positive Retry-After; moving the test
// clock past fifteen minutes lets it through.
TEST_F(AccountHardeningTest, OneClientCanRegisterOnlySoManyAccountsAtATime) {
    for (int i = 0; i < 10; ++i) {
        auto reply = registerAddress("writer" + std::to_string(i) + "@example.com");
        EXPECT_LT(reply.status, 300) << i << " " << reply.body.dump();
    }
    auto refused = registerAddress("one.more@example.com");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body["code"], "RATE_LIMITED");
    EXPECT_GT(std::stoi(refused.header("Retry-After")), 0);

    clock.advance(15 * 60 + 1);
    EXPECT_LT(registerAddress("one.more@example.com").status, 300);
}

TEST_F(AccountHardeningTest, RegisteringATakenAddressAnswersAlikeAndMailsItsOwner) {
    auto first = registerAddress("owner@example.com");
    auto mailsAfterFirst = mailCount();
    // Leading space and capitals must still hit the taken address, and status and body must match
    // the first reply so the answer cannot tell whether an address is registered.
    auto second = registerAddress(" OWNER@example.com");
    EXPECT_EQ(first.status, 202);
    EXPECT_EQ(second.status, first.status);
    EXPECT_EQ(second.body, first.body);
    EXPECT_FALSE(first.body.contains("user"));
    ASSERT_EQ(mailCount(), mailsAfterFirst + 1);
    EXPECT_NE(newestMail().find("already has one"), std::string::npos);
    // The one extra mail goes to the existing owner and carries no token link.
    EXPECT_EQ(newestMail().find("?token="), std::string::npos);
}

TEST_F(AccountHardeningTest, AChangedPasswordVoidsEveryLinkMailedBefore) {
    auto token = signedInUser("owner@example.com", "the first password");
    ASSERT_EQ(post("/api/auth/forgot-password", {{"email", "owner@example.com"}}).status, 200);
    auto resetToken = mailedToken("/reset");
    ASSERT_TRUE(resetToken);
    auto changed =
        post("/api/account/change-password",
             {{"currentPassword", "the first password"}, {"newPassword", "the second password"}},
             bearer(token));
    ASSERT_EQ(changed.status, 200) << changed.body.dump();
    EXPECT_NE(newestMail().find("password of your Quillory account was changed"),
              std::string::npos);
    auto reset = post("/api/auth/reset-password",
                      {{"token", *resetToken}, {"password", "the attacker's password"}});
    // A reset link mailed before the change is refused after it, and the second password still
    // signs in afterwards, so the reset did not apply.
    EXPECT_EQ(reset.status, 400);
    EXPECT_EQ(reset.body["code"], "TOKEN_INVALID");
    EXPECT_EQ(post("/api/auth/login",
                   {{"email", "owner@example.com"}, {"password", "the second password"}})
                  .status,
              200);
}

TEST_F(AccountHardeningTest, GuessingTheCurrentPasswordWithASessionIsThrottled) {
    auto token = signedInUser("owner@example.com", "the real password");
    for (int i = 0; i < 5; ++i) {
        auto guess = post("/api/account/change-password",
                          {{"currentPassword", "guess " + std::to_string(i)},
                           {"newPassword", "a new long password"}},
                          bearer(token));
        EXPECT_EQ(guess.status, 400) << i;
    }
    // After five wrong guesses even the correct current password is refused with 429.
    auto locked =
        post("/api/account/change-password",
             {{"currentPassword", "the real password"}, {"newPassword", "a new long password"}},
             bearer(token));
    EXPECT_EQ(locked.status, 429);
    EXPECT_GT(std::stoi(locked.header("Retry-After")), 0);
    // The guesses count against signing in from that client as well.
    EXPECT_EQ(
        post("/api/auth/login", {{"email", "owner@example.com"}, {"password", "the real password"}})
            .status,
        429);
}

TEST_F(AccountHardeningTest, WithoutATrustedProxyForwardedForIsIgnored) {
    signedInUser("owner@example.com", "the real password");
    for (int i = 0; i < 5; ++i) {
        post("/api/auth/login", {{"email", "owner@example.com"}, {"password", "wrong guess"}},
             {{"X-Forwarded-For", "203.0.113.9"}});
    }
    // No trusted proxy is configured, so every request counts against the direct client, and a
    // different forwarded value does not escape its lockout.
    EXPECT_EQ(
        post("/api/auth/login", {{"email", "owner@example.com"}, {"password", "the real password"}},
             {{"X-Forwarded-For", "198.51.100.7"}})
            .status,
        429);
}

TEST_F(AccountHardeningTest, ARegistrationIsNeverLeftWithoutItsVerifyToken) {
    // A failure between the user and its token, as a crash there would leave it.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(settings.db.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER no_tokens BEFORE INSERT ON account_tokens "
                               "BEGIN SELECT RAISE(ABORT, 'interrupted'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    EXPECT_GE(registerAddress("halfway@example.com").status, 500);
    // The failed registration must leave no user row, so the user is not kept without its token.
    EXPECT_EQ(countRows("SELECT COUNT(*) FROM users WHERE email = 'halfway@example.com'"), 0);
}

TEST_F(AccountHardeningTest, VisitReportsAreRateLimitedAndPruned) {
    for (std::size_t i = 0; i < 60; ++i) {
        ASSERT_EQ(post("/api/track-visit", {{"page", "/atlas"}}).status, 200) << i;
    }
    auto refused = post("/api/track-visit", {{"page", "/atlas"}});
    EXPECT_EQ(refused.status, 429);
    EXPECT_GT(std::stoi(refused.header("Retry-After")), 0);
    // The refused 61st report must not be stored.
    EXPECT_EQ(countRows("SELECT COUNT(*) FROM visits"), 60);

    clock.advance(91LL * 24 * 3600);
    // Ninety-one days later the rate window is long past, and recording this visit prunes the old
    // ones, leaving only itself.
    EXPECT_EQ(post("/api/track-visit", {{"page", "/planner"}}).status, 200);
    EXPECT_EQ(countRows("SELECT COUNT(*) FROM visits"), 1);
}

TEST_F(AccountHardeningTest, DatabaseAndOutboxAreTheServiceUsersAlone) {
    namespace fs = std::filesystem;
    registerAddress("owner@example.com");
    // Masking with perms::all drops the set-id and sticky bits so only the nine permission bits
    // are compared.
    auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(settings.db), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(settings.outbox), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(settings.outbox)) {
        EXPECT_EQ(mode(entry.path()), fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
    }
}

TEST_F(AccountHardeningTest, SignInAnswersAreNotCachedAndAuthEventsAreLoggedWithoutSecrets) {
    signedInUser("owner@example.com", "the real password");
    testing::internal::CaptureStderr();
    post("/api/auth/login", {{"email", "owner@example.com"}, {"password", "a wrong password"}});
    auto login = post("/api/auth/login",
                      {{"email", "owner@example.com"}, {"password", "the real password"}});
    auto log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(login.header("Cache-Control"), "no-store");
    EXPECT_NE(log.find("auth sign-in failed user="), std::string::npos) << log;
    EXPECT_NE(log.find("auth sign-in user="), std::string::npos) << log;
    // The client address in the log is masked in its last part, and neither the email, either
    // password nor the full address may appear.
    EXPECT_NE(log.find("client=127.0.0.x"), std::string::npos) << log;
    for (const char* secret :
         {"owner@example.com", "the real password", "a wrong password", "127.0.0.1"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
}

// Behind a reverse proxy on loopback, each writer's own address arrives in X-Forwarded-For.
class ProxiedAccountsTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        // Set before start() so the service it starts trusts the loopback proxy.
        settings.trustedProxies = {"127.0.0.1"};
        start();
        signedInUser("owner@example.com", "the real password");
    }
    int signInFrom(const std::string& forwardedFor, const std::string& password) {
        return post("/api/auth/login", {{"email", "owner@example.com"}, {"password", password}},
                    {{"X-Forwarded-For", forwardedFor}})
            .status;
    }
};

TEST_F(ProxiedAccountsTest, AGuessingClientIsLockedOutButNotTheOwner) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(signInFrom("203.0.113.9", "guess"), 401);
    auto locked =
        post("/api/auth/login", {{"email", "owner@example.com"}, {"password", "the real password"}},
             {{"X-Forwarded-For", "203.0.113.9"}});
    EXPECT_EQ(locked.status, 429);
    EXPECT_GT(std::stoi(locked.header("Retry-After")), 0);
    // What the guesser writes itself stands left of what the proxy appends, and is not believed.
    EXPECT_EQ(signInFrom("198.51.100.7, 203.0.113.9", "the real password"), 429);
    EXPECT_EQ(signInFrom("198.51.100.7", "the real password"), 200);
}

TEST_F(ProxiedAccountsTest, GuessesSpreadOverManyClientsReachTheAddressCap) {
    // Fifty clients each guess once; none is locked on its own, yet together they reach a cap per
    // account that refuses even a fresh client until the window passes.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(signInFrom("203.0.113." + std::to_string(i), "guess"), 401) << i;
    }
    EXPECT_EQ(signInFrom("198.51.100.7", "the real password"), 429);
    clock.advance(15 * 60 + 1);
    EXPECT_EQ(signInFrom("198.51.100.7", "the real password"), 200);
}

}  // namespace
}  // namespace qc::test

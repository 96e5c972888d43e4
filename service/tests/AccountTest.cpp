// The signed-in user's account: details, profile name, password change and deletion rules.
#include "TestService.h"

namespace qc::test {
namespace {

class AccountTest : public TestService {
  protected:
    // Order matters: the base setup runs first, then the service is started, and only then can a
    // user be registered and signed in against it.
    void SetUp() override {
        TestService::SetUp();
        start();
        token = signedInUser("writer@example.com", "ten letters");
    }
    // Session token of the user signed in by SetUp. It is new for each test and sent as a bearer
    // header.
    std::string token;
};

TEST_F(AccountTest, EveryAccountRouteNeedsASession) {
    EXPECT_EQ(get("/api/account/details").status, 401);
    EXPECT_EQ(post("/api/account/update-profile", {{"name", "X"}}).status, 401);
    EXPECT_EQ(post("/api/account/change-password",
                   {{"currentPassword", "ten letters"}, {"newPassword", "0123456789"}})
                  .status,
              401);
    // A made-up bearer token is refused the same way as no credentials at all.
    EXPECT_EQ(del("/api/account/delete", bearer("0000")).status, 401);
    EXPECT_TRUE(get("/api/account/details").body["error"].is_string());
}

TEST_F(AccountTest, DetailsAndProfileName) {
    auto details = get("/api/account/details", bearer(token));
    ASSERT_EQ(details.status, 200);
    EXPECT_EQ(details.body["user"]["email"], "writer@example.com");
    EXPECT_EQ(details.body["user"]["name"], "Test Writer");
    // Only the length is pinned, so the check holds for any timestamp written in that form.
    EXPECT_EQ(details.body["user"]["createdAt"].get<std::string>().size(),
              20u);  // 2026-01-01T00:00:00Z

    // The padded name comes back with its surrounding spaces trimmed, and auth/me shows the same
    // stored value.
    auto renamed = post("/api/account/update-profile", {{"name", " Zora Neale "}}, bearer(token));
    EXPECT_EQ(renamed.status, 200);
    EXPECT_EQ(renamed.body["user"]["name"], "Zora Neale");
    EXPECT_EQ(get("/api/auth/me", bearer(token)).body["user"]["name"], "Zora Neale");

    // 100 characters pass and 101 fail, so the limit sits exactly at 100.
    EXPECT_EQ(post("/api/account/update-profile", {{"name", std::string(100, 'a')}}, bearer(token))
                  .status,
              200);
    EXPECT_EQ(post("/api/account/update-profile", {{"name", std::string(101, 'a')}}, bearer(token))
                  .status,
              400);
    // A number where text is expected is refused rather than converted.
    EXPECT_EQ(post("/api/account/update-profile", {{"name", 42}}, bearer(token)).status, 400);
}

TEST_F(AccountTest, ChangePasswordChecksTheCurrentOne) {
    auto wrong = post("/api/account/change-password",
                      {{"currentPassword", "not my password"}, {"newPassword", "0123456789"}},
                      bearer(token));
    // A wrong current password gives 400, not 401, because the session itself is still valid.
    EXPECT_EQ(wrong.status, 400);
    EXPECT_NE(wrong.body["error"].get<std::string>().find("Current password"), std::string::npos);
    // A five-character new password is refused even with the right current one.
    EXPECT_EQ(post("/api/account/change-password",
                   {{"currentPassword", "ten letters"}, {"newPassword", "short"}}, bearer(token))
                  .status,
              400);
    // Neither refused change took effect, since the original password still signs in.
    EXPECT_EQ(
        post("/api/auth/login", {{"email", "writer@example.com"}, {"password", "ten letters"}})
            .status,
        200);
}

}  // namespace
}  // namespace qc::test

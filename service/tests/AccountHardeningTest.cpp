// Accounts under abuse: registration floods, password guessing, enumeration, stale tokens.
#include "TestService.h"

namespace qc::test {
namespace {

class AccountHardeningTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        start();
    }

    Reply registerAddress(const std::string& email) {
        return post("/api/auth/register", {{"email", email}, {"password", "a fine long password"}});
    }
};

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

}  // namespace
}  // namespace qc::test

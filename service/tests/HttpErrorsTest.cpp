// Bad requests of every kind get a 4xx with a JSON error, never a crash or a 500.
#include "TestService.h"

namespace qc::test {
namespace {

class HttpErrorsTest : public TestService {
  protected:
    // The base SetUp runs before start(), so whatever it prepares is in place when the service
    // comes up. Every test here then talks to a running server.
    void SetUp() override {
        TestService::SetUp();
        start();
    }
};

TEST_F(HttpErrorsTest, MalformedBodiesAndWrongTypes) {
    struct Case {
        const char* path;
        std::string body;
        int status;
    };
    // Each case is one way a body can fail: cut-off JSON, an empty body, a top-level array or
    // string instead of an object, a field of the wrong type or null, an id list holding text or a
    // fraction, and a page path without its leading slash.
    const Case cases[] = {
        {"/api/auth/login", "{\"email\": \"a@b.c\", \"password\": ", 400},
        {"/api/auth/login", "", 400},
        {"/api/auth/login", "[1, 2]", 400},
        {"/api/auth/login", "\"text\"", 400},
        {"/api/auth/login", R"({"email": ["a@b.c"], "password": "0123456789"})", 400},
        {"/api/auth/login", R"({"email": "a@b.c", "password": "0123456789", "rememberMe": "yes"})",
         400},
        {"/api/auth/register", R"({"email": null, "password": "0123456789"})", 400},
        {"/api/psych-cards/by-ids", R"({"ids": "1,2"})", 400},
        {"/api/psych-cards/by-ids", R"({"ids": [1, "2"]})", 400},
        {"/api/psych-cards/by-ids", R"({"ids": [1.5]})", 400},
        {"/api/track-visit", R"({"page": 7})", 400},
        {"/api/track-visit", R"({"page": "no-slash"})", 400},
        {"/api/auth/reset-password", R"({"token": {}, "password": "0123456789"})", 400},
    };
    for (const auto& c : cases) {
        auto reply = postRaw(c.path, c.body);
        EXPECT_EQ(reply.status, c.status) << c.path << " " << c.body;
        // A right status is not enough: the reply must also be a JSON object whose error field is
        // text.
        EXPECT_TRUE(reply.body.is_object() && reply.body["error"].is_string())
            << c.path << " " << c.body;
    }
}

TEST_F(HttpErrorsTest, BadQueries) {
    // Out-of-range numbers (page 0, limit 1000, minSuspense 9), unknown enum words, a non-numeric
    // id in a list, and a missing required parameter such as ids or letter must all get 400.
    const char* paths[] = {
        "/api/techniques?page=0",
        "/api/techniques?page=x",
        "/api/techniques?limit=1000",
        "/api/techniques?minSuspense=9",
        "/api/techniques?pacingDelta=Fast",
        "/api/techniques/batch?ids=1,two",
        "/api/techniques/batch",
        "/api/psych-cards/search?level=Deep",
        "/api/psych-cards/search?area=sky",
        "/api/names/letters?gender=other",
        "/api/names/az?gender=male&letter=AB",
        "/api/names/az?gender=male",
    };
    for (const auto* path : paths) {
        auto reply = get(path);
        EXPECT_EQ(reply.status, 400) << path;
        EXPECT_TRUE(reply.body["error"].is_string()) << path;
    }
}

TEST_F(HttpErrorsTest, UnknownRoutesWrongMethodsAndOversizedBodies) {
    auto unknown = get("/api/nothing-here");
    EXPECT_EQ(unknown.status, 404);
    EXPECT_TRUE(unknown.body["error"].is_string());
    EXPECT_EQ(get("/api/techniques/9999").status, 404);
    // A non-numeric id is treated as an unknown route (404), not as a bad parameter (400).
    EXPECT_EQ(get("/api/techniques/abc").status, 404);

    auto wrongMethod = get("/api/auth/login");
    EXPECT_EQ(wrongMethod.status, 405);
    // The 405 reply names the single allowed method in its Allow header.
    EXPECT_EQ(wrongMethod.header("Allow"), "POST");
    EXPECT_EQ(del("/api/techniques/1").status, 405);
    EXPECT_EQ(post("/api/account/delete", nlohmann::json::object()).status, 405);

    // The body is valid JSON of about 200 KiB, so only its size can cause the 413.
    std::string huge = R"({"page": "/)" + std::string(200 * 1024, 'a') + R"("})";
    auto tooBig = postRaw("/api/track-visit", huge);
    EXPECT_EQ(tooBig.status, 413);
    EXPECT_TRUE(tooBig.body["error"].is_string());
    // The server is still answering afterwards.
    EXPECT_EQ(get("/api/version").status, 200);
}

}  // namespace
}  // namespace qc::test

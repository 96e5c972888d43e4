// Cross-origin access: the configured origins only, with credentials and never a wildcard.
#include "TestService.h"

namespace qc::test {
namespace {

class CorsTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        // The origins are set before start(), which runs the service with these settings.
        settings.origins = {"app://quillory", "http://localhost:5173"};
        start();
    }

    // Builds an OPTIONS request like a browser preflight for a credentialed POST to login, using a
    // lambda called at once. The result is empty if the connection fails, hence the checks on it.
    httplib::Result preflight(const std::string& origin) {
        return client->send([&] {
            httplib::Request req;
            req.method = "OPTIONS";
            req.path = "/api/auth/login";
            req.headers = {{"Origin", origin},
                           {"Access-Control-Request-Method", "POST"},
                           {"Access-Control-Request-Headers", "authorization, content-type"}};
            return req;
        }());
    }
};

TEST_F(CorsTest, PreflightFromAnAllowedOrigin) {
    for (const std::string origin : {"app://quillory", "http://localhost:5173"}) {
        auto res = preflight(origin);
        ASSERT_TRUE(res);
        // An allowed preflight gets 204 and its exact origin echoed back rather than a wildcard.
        // Credentials are allowed, and the Authorization header and DELETE method are listed.
        EXPECT_EQ(res->status, 204) << origin;
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), origin);
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Credentials"), "true");
        EXPECT_NE(res->get_header_value("Access-Control-Allow-Headers").find("Authorization"),
                  std::string::npos);
        EXPECT_NE(res->get_header_value("Access-Control-Allow-Methods").find("DELETE"),
                  std::string::npos);
    }
}

TEST_F(CorsTest, RefusedOriginsGetNoCorsHeaders) {
    // Exact string match: look-alikes of the app's custom-scheme origin are strangers.
    for (const std::string origin : {"https://evil.example", "app://quillory.evil",
                                     "APP://QUILLORY", "app://quillory/", "null"}) {
        auto res = preflight(origin);
        ASSERT_TRUE(res);
        // A refused origin gets 403 and no allow-origin header.
        EXPECT_EQ(res->status, 403) << origin;
        EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin")) << origin;

        // A state-changing POST from a stranger origin is refused outright. A plain GET is still
        // answered, only without CORS headers, so a browser keeps the answer from the page.
        auto post = postRaw("/api/track-visit", R"({"page": "/"})", {{"Origin", origin}});
        EXPECT_EQ(post.status, 403) << origin;
        auto read = get("/api/version", {{"Origin", origin}});
        EXPECT_EQ(read.status, 200);
        EXPECT_TRUE(read.header("Access-Control-Allow-Origin").empty());
    }
}

TEST_F(CorsTest, AllowedOriginOnOrdinaryAndErrorAnswers) {
    auto ok = get("/api/version", {{"Origin", "app://quillory"}});
    EXPECT_EQ(ok.header("Access-Control-Allow-Origin"), "app://quillory");
    EXPECT_EQ(ok.header("Access-Control-Allow-Credentials"), "true");
    // Vary: Origin is needed because the allow-origin header differs by origin, so a shared cache
    // must not hand one origin's answer to another.
    EXPECT_EQ(ok.header("Vary"), "Origin");
    // The interface must be able to read the error message too.
    auto failed = post("/api/auth/login", {{"email", "x@example.com"}, {"password", "0123456789"}},
                       {{"Origin", "app://quillory"}});
    // A failed sign-in still carries the allow-origin header.
    EXPECT_EQ(failed.status, 401);
    EXPECT_EQ(failed.header("Access-Control-Allow-Origin"), "app://quillory");
}

}  // namespace
}  // namespace qc::test

// Starts the service in-process and talks to it over real HTTP, as the application does.
#include "TestService.h"

#include <fstream>
#include <random>
#include <sstream>

namespace qc::test {

// Joins "seed" onto the fixture directory fixed at build time; SetUp hands this path to the
// service as settings.seed.
std::filesystem::path fixtureSeed() {
    return std::filesystem::path(QUILLORY_TEST_FIXTURE_DIR) / "seed";
}

// Returns the value that headers.find locates, or an empty string, so a test cannot tell a missing
// header from an empty one.
std::string Reply::header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

void TestService::SetUp() {
    std::random_device rd;
    // Two random_device draws go into the name, so separate test runs are unlikely to share a
    // directory.
    dir = std::filesystem::temp_directory_path() /
          ("quillory-content-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    settings.host = "127.0.0.1";
    // Port 0 lets bind() pick a free port, and start() stores the port it returns.
    settings.port = 0;
    settings.db = (dir / "content.db").string();
    settings.outbox = (dir / "outbox").string();
    settings.seed = fixtureSeed().string();
    settings.origins = {"app://quillory"};
    settings.threads = 4;
}

void TestService::start() {
    // The App gets the fixture's ManualClock, so calls to clock.advance() change the time the
    // running service sees.
    app = std::make_unique<app::App>(settings, clock);
    // bind() runs before the serve thread starts, so the port is known before the client is built.
    port = app->bind();
    serving_ = std::thread([this] { app->serve(); });
    // stop() before the loop has started would be lost, so wait until it runs.
    for (int i = 0; i < 500 && !app->running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(app->running());
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
    // Sets a ten-second read timeout, so a handler that hangs makes the request fail and the test
    // goes on.
    client->set_read_timeout(10, 0);
}

void TestService::stop() {
    // The client goes first, then stop() ends the loop and join() waits for serve() to return.
    // Only after that is app destroyed, because the serving thread still uses it until then.
    client.reset();
    if (app) app->stop();
    if (serving_.joinable()) serving_.join();
    app.reset();
}

void TestService::TearDown() {
    stop();
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::filesystem::remove_all(dir, ec);
}

Reply TestService::wrap(const httplib::Result& result) {
    Reply reply;
    // A transport failure is recorded as a non-fatal failure, and the test gets status 0 with a
    // null body.
    if (!result) {
        ADD_FAILURE() << "request failed: " << httplib::to_string(result.error());
        return reply;
    }
    reply.status = result->status;
    reply.headers = result->headers;
    // Parsing without exceptions yields a discarded value on bad input. An empty body is not
    // reported, but body is still left discarded.
    reply.body = nlohmann::json::parse(result->body, nullptr, false);
    if (!result->body.empty() && reply.body.is_discarded()) {
        ADD_FAILURE() << "answer is not JSON: " << result->body;
    }
    return reply;
}

Reply TestService::get(const std::string& path, const httplib::Headers& headers) {
    return wrap(client->Get(path, headers));
}

Reply TestService::post(const std::string& path, const nlohmann::json& body,
                        const httplib::Headers& headers) {
    return postRaw(path, body.dump(), headers);
}

Reply TestService::postRaw(const std::string& path, const std::string& body,
                           const httplib::Headers& headers) {
    return wrap(client->Post(path, headers, body, "application/json"));
}

Reply TestService::del(const std::string& path, const httplib::Headers& headers) {
    return wrap(client->Delete(path, headers));
}

httplib::Headers TestService::bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

std::optional<std::string> TestService::mailedLink(const std::string& linkPath) const {
    std::optional<std::string> link;
    std::filesystem::path newest;
    if (!std::filesystem::exists(settings.outbox)) return link;
    for (const auto& entry : std::filesystem::directory_iterator(settings.outbox)) {
        if (entry.path().extension() != ".eml") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        auto pos = body.find(linkPath + "?token=");
        if (pos == std::string::npos) continue;
        // "Newest" means the greatest filename. If both 0001.eml and 0002.eml hold the link, the
        // result comes from 0002.eml whatever order the directory is read in.
        if (!newest.empty() && entry.path().filename() < newest.filename()) continue;
        newest = entry.path();
        auto start = body.rfind("\n", pos);
        start = start == std::string::npos ? 0 : start + 1;
        auto end = body.find_first_of("\r\n", pos);
        link = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return link;
}

std::optional<std::string> TestService::mailedToken(const std::string& linkPath) const {
    auto link = mailedLink(linkPath);
    if (!link) return std::nullopt;
    // Seven is the length of "?token=", and the token runs to the end of the line. mailedLink only
    // returns lines that contain it, so find always succeeds here.
    return link->substr(link->find("?token=") + 7);
}

std::size_t TestService::mailCount() const {
    if (!std::filesystem::exists(settings.outbox)) return 0;
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(settings.outbox)) {
        if (entry.path().extension() == ".eml") ++n;
    }
    return n;
}

// Each step uses EXPECT, so failures are recorded and the steps still run. A missing token is sent
// as an empty one, and a login reply without a token returns "".
std::string TestService::signedInUser(const std::string& email, const std::string& password,
                                      bool rememberMe) {
    auto reg = post("/api/auth/register",
                    {{"name", "Test Writer"}, {"email", email}, {"password", password}});
    EXPECT_EQ(reg.status, 202) << reg.body.dump();
    auto token = mailedToken("/verify");
    EXPECT_TRUE(token.has_value());
    auto verified = get("/api/auth/verify-email?token=" + token.value_or(""));
    EXPECT_EQ(verified.status, 200) << verified.body.dump();
    auto login = post("/api/auth/login",
                      {{"email", email}, {"password", password}, {"rememberMe", rememberMe}});
    EXPECT_EQ(login.status, 200) << login.body.dump();
    return login.body.value("token", "");
}

}  // namespace qc::test

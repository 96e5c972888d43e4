// Requests meant to exhaust or confuse the service get a JSON refusal with the right status, and
// the service keeps answering everyone else.
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "RawHttp.h"
#include "TestService.h"

namespace qc::test {
namespace {

using namespace std::chrono_literals;

class HostileTrafficTest : public TestService {
  protected:
    // Each exchange uses a new raw connection and waits up to ten seconds for the reply.
    RawReply exchange(const std::string& request) {
        RawConnection connection(port);
        EXPECT_TRUE(connection.connected());
        // The server may stop reading before a flood ends; the answer is what matters.
        connection.send(request);
        return connection.read(10s);
    }
};

// In chunked encoding the size line is hex, so each chunk is 0x2000 = 8192 bytes. Forty chunks
// send 327,680 bytes before the closing zero-size chunk.
std::string chunkedPost(std::size_t chunks) {
    std::string request =
        "POST /api/track-visit HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n"
        "Transfer-Encoding: chunked\r\n\r\n";
    for (std::size_t i = 0; i < chunks; ++i)
        request += "2000\r\n" + std::string(0x2000, ' ') + "\r\n";
    return request + "0\r\n\r\n";
}

// Extra headers must each end in CRLF, and the empty line after them ends the request head.
std::string rawGet(const std::string& path, const std::string& extraHeaders = {}) {
    return "GET " + path + " HTTP/1.1\r\nHost: test\r\n" + extraHeaders + "\r\n";
}

// Content-Length is taken from the body's byte count, so the body is framed exactly.
std::string rawPost(const std::string& path, const std::string& body,
                    const std::string& extraHeaders = {}) {
    return "POST " + path + " HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(HostileTrafficTest, EachHostileRequestGetsItsStatusAndTheServiceGoesOn) {
    start();
    // This builds 2,001 ranges in one header. The API is expected to ignore Range and send the
    // full body with no Content-Range.
    std::string manyRanges = "Range: bytes=";
    for (int i = 0; i < 2000; ++i) manyRanges += "0-,";
    manyRanges += "0-\r\n";
    // The plain answer is recorded first so the range cases can be compared with it byte for byte.
    const std::string helpBody = exchange(rawGet("/api/help")).body;
    ASSERT_FALSE(helpBody.empty());

    struct Case {
        const char* name;
        std::string request;
        int status;
        std::string body;  // when set, the answer must be exactly this
    };
    // Each row is a raw request with the status it must get, and rows with a body also need that
    // exact reply.
    const Case cases[] = {
        {"chunked body past the cap", chunkedPost(40), 413, {}},
        {"declared body past the cap",
         "POST /api/track-visit HTTP/1.1\r\nHost: test\r\nContent-Length: 200000000\r\n\r\n",
         413,
         {}},
        {"gzip body",
         rawPost("/api/track-visit", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10),
                 "Content-Encoding: gzip\r\n"),
         415,
         {}},
        {"request line without an end", "GET /" + std::string(100000, 'a'), 414, {}},
        {"header past the cap",
         rawGet("/api/version", "X-Padding: " + std::string(10000, 'p') + "\r\n"),
         431,
         {}},
        {"not HTTP at all", "HELLO THERE\r\n\r\n", 400, {}},
        {"chunk size that is not a number",
         "POST /api/track-visit HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n"
         "zz\r\n{}\r\n0\r\n\r\n",
         400,
         {}},
        {"many ranges on an API answer", rawGet("/api/help", manyRanges), 200, helpBody},
        {"unsatisfiable range", rawGet("/api/help", "Range: bytes=99999999-\r\n"), 200, helpBody},
        {"most negative card id",
         rawPost("/api/psych-cards/by-ids", R"({"ids": [-9223372036854775808]})"), 200,
         R"({"data":[]})"},
        {"POST without an Origin", rawPost("/api/track-visit", R"({"page": "/"})"), 200, {}},
    };
    for (const auto& c : cases) {
        // Besides the status, every reply, refusal or not, must be JSON with the charset and
        // nosniff headers and no Content-Range.
        auto reply = exchange(c.request);
        EXPECT_EQ(reply.status, c.status) << c.name << "\n" << reply.head;
        EXPECT_EQ(reply.header("Content-Type"), "application/json; charset=utf-8") << c.name;
        EXPECT_EQ(reply.header("X-Content-Type-Options"), "nosniff") << c.name;
        EXPECT_TRUE(reply.header("Content-Range").empty()) << c.name;
        auto json = nlohmann::json::parse(reply.body, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << c.name << ": " << reply.body.substr(0, 200);
        if (c.status >= 400) {
            EXPECT_TRUE(json["error"].is_string()) << c.name;
        }
        if (!c.body.empty()) {
            EXPECT_EQ(reply.body, c.body) << c.name;
        }
        // After each case an ordinary request still succeeds, so no hostile request leaves the
        // service stuck.
        EXPECT_EQ(TestService::get("/api/version").status, 200) << "after " << c.name;
    }
}

TEST_F(HostileTrafficTest, PastTheConnectionCapANewConnectionIsRefusedCleanly) {
    // Set before start(); the eight held connections below fill the cap.
    settings.maxConnections = 8;
    start();
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 8; ++i) held.push_back(std::make_unique<RawConnection>(port));
    // The pause gives the server time to accept all eight before the ninth arrives.
    std::this_thread::sleep_for(200ms);

    RawConnection extra(port);
    extra.send(rawGet("/api/version"));
    auto refused = extra.read(5s);
    // The ninth connection is answered with 503, a Retry-After header and a JSON error, rather
    // than dropped.
    EXPECT_EQ(refused.status, 503);
    EXPECT_FALSE(refused.header("Retry-After").empty());
    EXPECT_TRUE(nlohmann::json::parse(refused.body, nullptr, false)["error"].is_string());

    held.clear();
    int status = 0;
    // Freed slots may take a moment to show, so the test retries every 50 ms, up to 50 times (2.5
    // seconds), until a request succeeds.
    for (int i = 0; i < 50 && status != 200; ++i) {
        std::this_thread::sleep_for(50ms);
        status = exchange(rawGet("/api/version")).status;
    }
    EXPECT_EQ(status, 200);
}

// Slow clients: each of 200 connections trickles its header a byte a second. None of them holds
// a thread, so ordinary requests are answered at once meanwhile, and the header deadline ends
// them with 408.
TEST_F(HostileTrafficTest, SlowClientsNeitherBlockOthersNorStayForever) {
    // Only four worker threads face 200 slow connections, so ordinary requests would wait if each
    // slow client held a thread.
    settings.threads = 4;
    start();
    const std::string header = rawGet("/api/version");
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 200; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(slow.back()->connected());
    }
    for (std::size_t second = 0; second < 4; ++second) {
        // Each pass sends the next single byte of the request head. After four passes only four
        // bytes have arrived, so the head is never complete.
        for (auto& connection : slow) connection->send(header.substr(second, 1));
        auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(TestService::get("/api/techniques/1").status, 200);
        EXPECT_EQ(exchange(rawGet("/api/version")).status, 200);
        // Both ordinary requests together must finish within a second while the slow connections
        // stay open.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << "second " << second;
        std::this_thread::sleep_for(1s);
    }
    for (auto& connection : slow) {
        // Up to 15 seconds is allowed for the header deadline to end each slow connection with
        // 408.
        auto reply = connection->read(15s);
        EXPECT_EQ(reply.status, 408);
        EXPECT_TRUE(nlohmann::json::parse(reply.body, nullptr, false)["error"].is_string());
    }
}

// Stopping lets requests already read finish: registrations queued behind the bounded password
// hashing are still answered, each on its own connection, before the service goes away.
TEST_F(HostileTrafficTest, StoppingAnswersTheRequestsAlreadyRead) {
    start();
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int i = 0; i < 6; ++i) {
        clients.push_back(std::make_unique<RawConnection>(port));
        // Six registrations, each on its own connection, are all sent before stopping begins.
        clients.back()->send(rawPost("/api/auth/register",
                                     R"({"email": "stopping)" + std::to_string(i) +
                                         R"(@example.com", "password": "a fine long password"})"));
    }
    // Two hashes at a time, each tens of milliseconds: most of the six are still waiting.
    std::this_thread::sleep_for(30ms);
    // stop() runs on its own thread so this thread can read the replies while stopping waits on
    // them.
    std::thread stopping([this] { stop(); });
    int closedAfterStop = 0;
    for (auto& client : clients) {
        auto reply = client->read(10s);
        // A request either finished registering (202) or was refused by the stopping service
        // (503). A missing answer would fail here.
        EXPECT_TRUE(reply.status == 202 || reply.status == 503) << reply.head;
        // Replies marked Connection: close show the server ending connections as it stops, and at
        // least one must be.
        if (reply.header("Connection") == "close") ++closedAfterStop;
    }
    // The thread is joined before the final check, so stop() has returned before the test ends.
    stopping.join();
    EXPECT_GT(closedAfterStop, 0);
}

}  // namespace
}  // namespace qc::test

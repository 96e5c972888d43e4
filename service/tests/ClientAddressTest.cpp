// Which address a request is counted against, with and without a trusted reverse proxy.
#include <gtest/gtest.h>

#include "http/ClientAddress.h"

namespace qc::test {
namespace {

using http::ClientAddress;

// resolve takes the connected peer and the forwarded-for value. The header counts only when the
// peer is a trusted proxy, and entries are read from the right past trusted hops, so
// client-written entries to the left are ignored. An unparsable last hop falls back to the peer,
// and whitespace and IPv4-mapped IPv6 are normalized.
TEST(ClientAddressTest, ForwardedForIsBelievedOnlyFromTrustedProxies) {
    struct Case {
        const char* name;
        std::vector<std::string> trusted;
        std::string peer;
        std::string forwardedFor;
        std::string client;
    };
    const Case cases[] = {
        {"no proxy configured", {}, "203.0.113.5", "198.51.100.1", "203.0.113.5"},
        {"peer is not the proxy", {"10.0.0.2"}, "203.0.113.5", "198.51.100.1", "203.0.113.5"},
        {"proxy without the header", {"10.0.0.2"}, "10.0.0.2", "", "10.0.0.2"},
        {"one hop", {"10.0.0.2"}, "10.0.0.2", "198.51.100.1", "198.51.100.1"},
        {"client-written entries left of the real one",
         {"10.0.0.2"},
         "10.0.0.2",
         "1.1.1.1, 198.51.100.1",
         "198.51.100.1"},
        {"two trusted hops",
         {"10.0.0.2", "10.0.0.3"},
         "10.0.0.2",
         "198.51.100.1, 10.0.0.3",
         "198.51.100.1"},
        {"garbage as the last hop",
         {"10.0.0.2"},
         "10.0.0.2",
         "198.51.100.1, not-an-ip",
         "10.0.0.2"},
        {"IPv4 written as mapped IPv6",
         {"::ffff:10.0.0.2"},
         "10.0.0.2",
         " ::ffff:198.51.100.1 ",
         "198.51.100.1"},
        {"IPv6 client", {"10.0.0.2"}, "10.0.0.2", "2001:db8::1", "2001:db8::1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClientAddress(c.trusted).resolve(c.peer, c.forwardedFor), c.client) << c.name;
    }
    // Trusted proxies must be IP addresses, so a host name makes the constructor throw.
    EXPECT_THROW(ClientAddress({"proxy.example"}), std::invalid_argument);
}

}  // namespace
}  // namespace qc::test

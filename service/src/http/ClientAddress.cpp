// Parsing goes through Asio's address type so that equal addresses written differently compare
// equal and a malformed entry is never taken for a client.
#include "http/ClientAddress.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <stdexcept>

namespace qc::http {

namespace {
std::string trim(const std::string& text) {
    auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    auto end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}
}  // namespace

ClientAddress::ClientAddress(const std::vector<std::string>& trustedProxies) {
    for (const auto& proxy : trustedProxies) {
        auto address = canonical(trim(proxy));
        if (address.empty()) throw std::invalid_argument("not an IP address: " + proxy);
        trusted_.push_back(address);
    }
}

std::string ClientAddress::canonical(const std::string& text) {
    boost::system::error_code ec;
    auto address = boost::asio::ip::make_address(text, ec);
    if (ec) return {};
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6())
            .to_string();
    }
    return address.to_string();
}

bool ClientAddress::trusted(const std::string& canonicalAddress) const {
    return std::find(trusted_.begin(), trusted_.end(), canonicalAddress) != trusted_.end();
}

std::string ClientAddress::resolve(const std::string& peer, const std::string& forwardedFor) const {
    auto peerAddress = canonical(peer);
    if (peerAddress.empty()) peerAddress = peer;
    if (trusted_.empty() || forwardedFor.empty() || !trusted(peerAddress)) return peerAddress;
    std::size_t end = forwardedFor.size();
    while (true) {
        auto comma = end == 0 ? std::string::npos : forwardedFor.rfind(',', end - 1);
        auto start = comma == std::string::npos ? 0 : comma + 1;
        auto hop = canonical(trim(forwardedFor.substr(start, end - start)));
        // A hop that is not an address at all means the chain cannot be read further.
        if (hop.empty()) return peerAddress;
        if (!trusted(hop)) return hop;
        if (comma == std::string::npos) return hop;
        end = comma;
    }
}

}  // namespace qc::http

// Written whole with one call so lines from concurrent requests do not interleave.
#include "domain/AuthLog.h"

#include <iostream>
#include <sstream>

namespace qc::domain {

std::string AuthLog::network(const std::string& client) {
    if (client.find(':') != std::string::npos) {
        std::size_t pos = 0;
        for (int groups = 0; groups < 3 && pos != std::string::npos; ++groups) {
            pos = client.find(':', pos == 0 ? 0 : pos + 1);
        }
        return (pos == std::string::npos ? client : client.substr(0, pos)) + "::/48";
    }
    auto dot = client.rfind('.');
    if (dot == std::string::npos) return "unknown";
    return client.substr(0, dot) + ".x";
}

void AuthLog::event(const std::string& what, std::optional<std::int64_t> userId,
                    const std::string& client) {
    std::ostringstream line;
    // A missing user id prints as user=unknown.
    line << "quillory-content: auth " << what
         << " user=" << (userId ? std::to_string(*userId) : std::string("unknown"))
         << " client=" << network(client) << '\n';
    std::cerr << line.str() << std::flush;
}

}  // namespace qc::domain

// The service's settings, from command-line flags or QUILLORY_CONTENT_* environment variables.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qc::app {

struct Settings {
    std::string host = "127.0.0.1";
    int port = 8787;
    std::string db = "quillory-content.db";
    std::vector<std::string> origins = {"app://quillory"};
    std::string announceVersion = "1.5.19";
    std::string downloadUrl;
    std::string outbox;  // empty: "outbox" beside the database file
    std::string seed = defaultSeedDirectory();
    std::string mailLinkBase;  // empty: the service's own http://host:port
    int threads = 16;
    int ioThreads = defaultIoThreads();
    int maxConnections = 1024;
    std::vector<std::string> trustedProxies;
    int visitRetentionDays = 90;

    // Flags win over the environment; throws std::invalid_argument with a message for the user.
    // Returns nullopt when --help was asked for.
    static std::optional<Settings> parse(const std::vector<std::string>& args,
                                         const std::map<std::string, std::string>& environment);
    static std::string usage();
    std::string outboxDirectory() const;
    // The source tree's seed when it is there (a development build), else the installed copy.
    static std::string defaultSeedDirectory();
    // One per core: the I/O threads only move bytes, so more would only take turns.
    static int defaultIoThreads();
};

}  // namespace qc::app

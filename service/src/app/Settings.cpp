// One table drives flags, environment names and the --help text, so they cannot drift apart.
#include "app/Settings.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace qc::app {

namespace {

// One row per setting: its flag, its environment name, its help text, and a setter that parses the
// value and throws std::invalid_argument when it is bad.
struct Option {
    const char* flag;
    const char* env;
    const char* help;
    std::function<void(Settings&, const std::string&)> set;
};

// A range-checked integer parser, used for counts as well as ports. std::stoi throws on text that
// is not a number or is out of int range; used is then 0 and the value is rejected. Requiring that
// every character was used rejects "80x" (used is 2 of 3). An empty string would pass that test (0
// equals 0), so it is rejected separately.
int toPort(const std::string& v, const char* what, int min, int max) {
    std::size_t used = 0;
    int n = 0;
    try {
        n = std::stoi(v, &used);
    } catch (...) {
        used = 0;
    }
    if (used != v.size() || v.empty() || n < min || n > max) {
        throw std::invalid_argument(std::string(what) + " must be a number from " +
                                    std::to_string(min) + " to " + std::to_string(max));
    }
    return n;
}

// Splits on commas, trims spaces and tabs, and drops blank items: "a, ,b" gives {"a", "b"}. A
// trailing comma yields no empty last item.
std::vector<std::string> splitList(const std::string& v) {
    std::vector<std::string> out;
    std::stringstream in(v);
    std::string item;
    while (std::getline(in, item, ',')) {
        auto b = item.find_first_not_of(" \t");
        auto e = item.find_last_not_of(" \t");
        if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
    }
    return out;
}

// The check comes after trimming, so " * " in the list is refused as well.
std::vector<std::string> splitOrigins(const std::string& v) {
    auto out = splitList(v);
    if (std::find(out.begin(), out.end(), "*") != out.end()) {
        throw std::invalid_argument(
            "--origins must list origins; \"*\" cannot be used with cookies");
    }
    return out;
}

// A function-local static, built once on first use. Its order is the order of the help text and
// the order in which environment values are applied.
const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--host", "QUILLORY_CONTENT_HOST", "address to listen on (default 127.0.0.1)",
         [](Settings& s, const std::string& v) { s.host = v; }},
        {"--port", "QUILLORY_CONTENT_PORT", "port to listen on; 0 picks a free one (default 8787)",
         [](Settings& s, const std::string& v) { s.port = toPort(v, "--port", 0, 65535); }},
        {"--db", "QUILLORY_CONTENT_DB", "SQLite database file (default quillory-content.db)",
         [](Settings& s, const std::string& v) { s.db = v; }},
        {"--origins", "QUILLORY_CONTENT_ORIGINS",
         "allowed browser origins, comma-separated (default app://quillory)",
         [](Settings& s, const std::string& v) { s.origins = splitOrigins(v); }},
        {"--announce-version", "QUILLORY_CONTENT_ANNOUNCE_VERSION",
         "latest application version announced by /api/version (default 1.5.19)",
         [](Settings& s, const std::string& v) { s.announceVersion = v; }},
        {"--download-url", "QUILLORY_CONTENT_DOWNLOAD_URL",
         "download address announced by /api/version (default empty)",
         [](Settings& s, const std::string& v) { s.downloadUrl = v; }},
        {"--outbox", "QUILLORY_CONTENT_OUTBOX",
         "directory that receives account mail, one file per message (default: outbox/ beside "
         "the database)",
         [](Settings& s, const std::string& v) { s.outbox = v; }},
        {"--seed", "QUILLORY_CONTENT_SEED",
         "seed directory of the catalogue (default: the source tree's service/seed)",
         [](Settings& s, const std::string& v) { s.seed = v; }},
        {"--mail-link-base", "QUILLORY_CONTENT_MAIL_LINK_BASE",
         "base URL of the verification and reset links in account mail, where the service's "
         "/verify and /reset pages are reached (default: the service's own http://host:port)",
         [](Settings& s, const std::string& v) { s.mailLinkBase = v; }},
        {"--threads", "QUILLORY_CONTENT_THREADS", "request worker threads (default 16)",
         [](Settings& s, const std::string& v) { s.threads = toPort(v, "--threads", 1, 256); }},
        {"--io-threads", "QUILLORY_CONTENT_IO_THREADS",
         "threads that read and write connections (default: one per core)",
         [](Settings& s, const std::string& v) { s.ioThreads = toPort(v, "--io-threads", 1, 64); }},
        {"--trusted-proxies", "QUILLORY_CONTENT_TRUSTED_PROXIES",
         "addresses of reverse proxies in front of the service, comma-separated; only their "
         "X-Forwarded-For is believed (default: none)",
         [](Settings& s, const std::string& v) { s.trustedProxies = splitList(v); }},
        {"--visit-retention-days", "QUILLORY_CONTENT_VISIT_RETENTION_DAYS",
         "days page-visit reports are kept (default 90)",
         [](Settings& s, const std::string& v) {
             s.visitRetentionDays = toPort(v, "--visit-retention-days", 1, 36500);
         }},
        {"--max-connections", "QUILLORY_CONTENT_MAX_CONNECTIONS",
         "open connections served at once; more are answered 503 (default 1024)",
         [](Settings& s, const std::string& v) {
             s.maxConnections = toPort(v, "--max-connections", 1, 100000);
         }},
    };
    return table;
}

}  // namespace

// The environment is applied first and the arguments second, so a flag overrides its variable. An
// empty variable counts as unset. A repeated flag keeps its last value.
std::optional<Settings> Settings::parse(const std::vector<std::string>& args,
                                        const std::map<std::string, std::string>& environment) {
    Settings s;
    for (const auto& o : options()) {
        auto it = environment.find(o.env);
        if (it != environment.end() && !it->second.empty()) o.set(s, it->second);
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& arg = args[i];
        // "--help" returns at once, but arguments before it have already been applied and can
        // throw first.
        if (arg == "--help" || arg == "-h") return std::nullopt;
        std::string name = arg;
        std::optional<std::string> value;
        // Only the first '=' splits, so "--db=a=b" sets "a=b"; "--port=" passes an empty value,
        // which toPort rejects.
        if (auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const Option* match = nullptr;
        for (const auto& o : options()) {
            if (name == o.flag) match = &o;
        }
        if (match == nullptr) throw std::invalid_argument("unknown option " + name);
        // The next argument is taken verbatim as the value, even if it starts with "--".
        if (!value) {
            if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
            value = args[++i];
        }
        match->set(s, *value);
    }
    // Checked after both sources have been applied, so "--origins=," (no items) fails here rather
    // than in splitOrigins.
    if (s.origins.empty()) throw std::invalid_argument("--origins must name at least one origin");
    return s;
}

std::string Settings::usage() {
    std::ostringstream out;
    out << "Usage: quillory-content [options]\n\n"
           "Serves Quillory's accounts and reference catalogue over HTTP with JSON.\n\n"
           "Options (each may also be set through the environment variable shown):\n";
    for (const auto& o : options()) {
        out << "  " << o.flag << " VALUE\n      " << o.help << "\n      [" << o.env << "]\n";
    }
    out << "  --help\n      show this text\n";
    return out.str();
}

std::string Settings::defaultSeedDirectory() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A compiled-in seed directory that exists wins. Otherwise it looks for the installed layout,
    // two levels above the executable: an executable at <prefix>/bin gives
    // <prefix>/share/quillory-content/seed.
    if (fs::is_directory(QUILLORY_DEFAULT_SEED_DIR, ec)) return QUILLORY_DEFAULT_SEED_DIR;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto installed = exe.parent_path().parent_path() / "share" / "quillory-content" / "seed";
        if (fs::is_directory(installed, ec)) return installed.string();
    }
    // If neither directory exists, the compiled-in path is still returned, so later errors name
    // it.
    return QUILLORY_DEFAULT_SEED_DIR;
}

int Settings::defaultIoThreads() {
    // hardware_concurrency may report 0 when the count is unknown; max keeps the result at least
    // 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// An explicit outbox wins. Otherwise it sits beside the database: "data/x.db" gives "data/outbox",
// and a bare "x.db" has an empty parent, which gives plain "outbox".
std::string Settings::outboxDirectory() const {
    if (!outbox.empty()) return outbox;
    auto parent = std::filesystem::path(db).parent_path();
    return (parent / "outbox").string();
}

}  // namespace qc::app

// The hash covers names and contents plus the loader's format version, so a loader change reloads
// too.
#include "domain/SeedFolder.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "domain/SeedError.h"

namespace qc::domain {

namespace {
// Bump when the loader derives different columns from the same files.
const char* const kLoaderVersion = "quillory-seed-loader/1";

// Gives nullopt when the path is not a regular file, covering missing files, directories and
// status errors, which ec absorbs. It throws only when a regular file cannot be opened. Binary
// mode keeps the bytes unchanged, so the hash sees the exact content.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SeedError(path.string() + " cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
}  // namespace

SeedFolder::SeedFolder(std::filesystem::path directory) : directory_(std::move(directory)) {}

// Filesystem errors count as "not a directory" and are never thrown.
bool SeedFolder::exists() const {
    std::error_code ec;
    return std::filesystem::is_directory(directory_, ec);
}

SeedFiles SeedFolder::read() const {
    SeedFiles files;
    auto techniqueDir = directory_ / "techniques";
    std::error_code ec;
    // Without a techniques directory the list stays empty, and that empty list still feeds into
    // the hash.
    if (std::filesystem::is_directory(techniqueDir, ec)) {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(techniqueDir)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                paths.push_back(entry.path());
            }
        }
        // Sorting makes the file order, and so the hash, independent of the order in which the
        // directory happens to be listed.
        std::sort(paths.begin(), paths.end());
        for (const auto& p : paths) {
            files.techniques.emplace_back("techniques/" + p.filename().string(), *readFile(p));
        }
    }
    files.psychCards = readFile(directory_ / "psych-cards.json");
    files.names = readFile(directory_ / "names.json");
    files.clinic = readFile(directory_ / "clinic.json");
    files.help = readFile(directory_ / "help.json");

    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    // Each piece is followed by a line break, its length and another line break, which fixes where
    // one piece ends. "ab" then "c" feeds "ab\n2\nc\n1\n", while "a" then "bc" feeds
    // "a\n1\nbc\n2\n", so the two hash differently.
    auto feed = [&state](const std::string& s) {
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(s.data()),
                                  s.size());
        std::string size(1, '\n');
        size.append(std::to_string(s.size()));
        size.push_back('\n');
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(size.data()),
                                  size.size());
    };
    // The loader version goes in first, so changing kLoaderVersion changes every hash and forces a
    // reload.
    feed(kLoaderVersion);
    for (const auto& [name, content] : files.techniques) {
        feed(name);
        feed(content);
    }
    // The four single files are fed in this fixed order, each preceded by its name.
    const std::pair<const char*, const std::optional<std::string>*> singles[] = {
        {"psych-cards.json", &files.psychCards},
        {"names.json", &files.names},
        {"clinic.json", &files.clinic},
        {"help.json", &files.help}};
    for (const auto& [name, content] : singles) {
        feed(name);
        // An empty file feeds "" with length 0, while an absent one feeds "<absent>", so creating
        // an empty file changes the hash.
        feed(content->has_value() ? **content : std::string("<absent>"));
    }
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256_final(&state, digest.data());
    // The same hex conversion as in Secrets: one extra byte for the NUL, then pop_back removes it.
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    files.hash = hex;
    return files;
}

}  // namespace qc::domain

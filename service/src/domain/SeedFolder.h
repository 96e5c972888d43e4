// Reads the seed folder's files and hashes them, without interpreting their content.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qc::domain {

struct SeedFiles {
    // (file name relative to the folder, content), technique files in name order.
    std::vector<std::pair<std::string, std::string>> techniques;
    std::optional<std::string> psychCards;
    std::optional<std::string> names;
    std::optional<std::string> clinic;
    std::optional<std::string> help;
    std::string hash;
};

class SeedFolder {
  public:
    explicit SeedFolder(std::filesystem::path directory);
    bool exists() const;
    SeedFiles read() const;

  private:
    std::filesystem::path directory_;
};

}  // namespace qc::domain

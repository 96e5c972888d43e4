// Parses one seed file as JSON, reporting syntax errors with the file's name.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace qc::domain {

class SeedJson {
  public:
    static nlohmann::json parse(const std::string& fileName, const std::string& content);
    static nlohmann::json parseArray(const std::string& fileName, const std::string& content);
};

}  // namespace qc::domain

// Syntax errors carry nlohmann's byte position, which is enough to find the fault.
#include "domain/SeedJson.h"

#include "domain/SeedError.h"

namespace qc::domain {

nlohmann::json SeedJson::parse(const std::string& fileName, const std::string& content) {
    try {
        return nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& e) {
        throw SeedError(fileName + " is not valid JSON: " + e.what());
    }
}

nlohmann::json SeedJson::parseArray(const std::string& fileName, const std::string& content) {
    auto doc = parse(fileName, content);
    if (!doc.is_array()) throw SeedError(fileName + " must hold a JSON array");
    return doc;
}

}  // namespace qc::domain

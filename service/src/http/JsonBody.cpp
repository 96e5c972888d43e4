// Messages name the field so the interface can show them as they are.
#include "http/JsonBody.h"

#include "domain/ApiError.h"

namespace qc::http {

using domain::ApiError;

JsonBody::JsonBody(nlohmann::json value) : value_(std::move(value)) {}

// Empty input is refused before parsing so it gets its own message. Parsing with exceptions off
// yields a discarded value instead of throwing, so malformed text and a valid non-object such as
// "[1]" end in two different 400s.
JsonBody JsonBody::parse(const std::string& body) {
    if (body.empty()) throw ApiError::badRequest("The request needs a JSON body.");
    nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
    if (value.is_discarded()) throw ApiError::badRequest("The request body is not valid JSON.");
    if (!value.is_object()) throw ApiError::badRequest("The request body must be a JSON object.");
    return JsonBody(std::move(value));
}

// Missing and null both count as absent here, so {"name": null} gets "name is required."; a number
// or other non-text value is refused inside optionalText.
std::string JsonBody::text(const char* key) const {
    auto v = optionalText(key);
    if (!v) throw ApiError::badRequest(std::string(key) + " is required.");
    return *v;
}

// Null is treated the same as a missing key, so the caller cannot tell an explicit null from an
// omitted field.
std::optional<std::string> JsonBody::optionalText(const char* key) const {
    auto it = value_.find(key);
    if (it == value_.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw ApiError::badRequest(std::string(key) + " must be text.");
    return it->get<std::string>();
}

// Only JSON booleans pass: the string "true" or the number 1 is refused rather than converted.
bool JsonBody::flag(const char* key, bool fallback) const {
    auto it = value_.find(key);
    if (it == value_.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) throw ApiError::badRequest(std::string(key) + " must be true or false.");
    return it->get<bool>();
}

std::vector<std::int64_t> JsonBody::integers(const char* key, std::size_t maxCount) const {
    auto it = value_.find(key);
    if (it == value_.end() || it->is_null()) {
        throw ApiError::badRequest(std::string(key) + " is required.");
    }
    if (!it->is_array()) throw ApiError::badRequest(std::string(key) + " must be an array of ids.");
    // The count is checked before any element is read, so an oversized array is refused without
    // scanning it.
    if (it->size() > maxCount) {
        throw ApiError::badRequest(std::string(key) + " may hold at most " +
                                   std::to_string(maxCount) + " ids.");
    }
    std::vector<std::int64_t> out;
    for (const auto& v : *it) {
        // Fractions such as 1.5 fail the integer test. A value like 9223372036854775808 is stored
        // as unsigned and cannot be read back as a signed id, so it is refused too.
        if (!v.is_number_integer() ||
            (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX)) {
            throw ApiError::badRequest(std::string(key) + " must be an array of ids.");
        }
        out.push_back(v.get<std::int64_t>());
    }
    return out;
}

}  // namespace qc::http

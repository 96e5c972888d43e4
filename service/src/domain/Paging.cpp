// Records are spliced in as stored text rather than parsed and dumped again.
#include "domain/Paging.h"

#include "domain/ApiError.h"

namespace qc::domain {

Paging::Paging(std::int64_t page, std::int64_t limit) : page_(page), limit_(limit) {
    // Page must be between 1 and 1,000,000, which keeps the offset (page − 1) × limit far inside
    // the range of int64.
    if (page_ < 1 || page_ > 1'000'000) throw ApiError::badRequest("page must be 1 or more.");
    if (limit_ < 1 || limit_ > kMaxLimit) {
        throw ApiError::badRequest("limit must be between 1 and " + std::to_string(kMaxLimit) +
                                   ".");
    }
}

std::string Paging::body(std::int64_t total, const std::vector<const std::string*>& records) const {
    // Records are joined with commas between them, and a null pointer is skipped without leaving
    // an empty slot.
    std::string out = "{\"data\":[";
    bool first = true;
    for (const auto* record : records) {
        if (record == nullptr) continue;
        if (!first) out += ',';
        out += *record;
        first = false;
    }
    nlohmann::json meta = {{"total", total},
                           {"page", page_},
                           {"limit", limit_},
                           {"totalPages", (total + limit_ - 1) / limit_}};
    out += "],\"meta\":" + meta.dump() + "}";
    return out;
}

}  // namespace qc::domain

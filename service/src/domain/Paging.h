// Page and limit of a list request, checked, with the offset they imply.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace qc::domain {

class Paging {
  public:
    static constexpr std::int64_t kDefaultLimit = 20;
    static constexpr std::int64_t kMaxLimit = 100;

    Paging(std::int64_t page, std::int64_t limit);
    std::int64_t page() const { return page_; }
    std::int64_t limit() const { return limit_; }
    std::int64_t offset() const { return (page_ - 1) * limit_; }
    // {"data":[records…],"meta":{total,page,limit,totalPages}} from already-serialised records.
    std::string body(std::int64_t total, const std::vector<const std::string*>& records) const;

  private:
    std::int64_t page_;
    std::int64_t limit_;
};

}  // namespace qc::domain

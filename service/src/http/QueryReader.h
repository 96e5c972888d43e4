// Reads and checks the filter keys of list requests (search text, enumerations, paging).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/Paging.h"
#include "http/Call.h"
#include "store/CatalogueStore.h"

namespace qc::http {

class QueryReader {
  public:
    explicit QueryReader(const Call& call);

    // Trimmed and lower-cased; nullopt when absent or blank.
    std::optional<std::string> search(const std::string& key) const;
    // nullopt when absent, blank or equal to allValue; 400 when not one of allowed.
    std::optional<std::string> oneOf(const std::string& key,
                                     const std::vector<std::string>& allowed,
                                     const std::string& allValue = "All") const;
    std::optional<std::string> text(const std::string& key) const;
    domain::Paging paging() const;

    store::TechniqueQuery techniqueQuery() const;
    store::PsychQuery psychQuery() const;

  private:
    const Call& call_;
};

}  // namespace qc::http

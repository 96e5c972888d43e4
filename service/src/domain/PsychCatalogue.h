// Psych card records, the Sea's area pages and the per-area lens summaries.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/Paging.h"
#include "store/CatalogueStore.h"

namespace qc::domain {

class PsychCatalogue {
  public:
    explicit PsychCatalogue(store::CatalogueStore& store);

    void reload();
    const std::string* recordBody(std::int64_t id) const;
    // Accepts record ids and the planner's board ids (below -100000) alike.
    std::string byIdsBody(const std::vector<std::int64_t>& ids) const;
    const std::string* areaBody(const std::string& slug) const;
    std::string searchBody(const store::PsychQuery& query, const Paging& paging) const;
    // [{slug,label,color,totalCount,lenses:[{lensName,count,color}]}] for the index.
    nlohmann::json areaSummaries() const;
    std::size_t size() const { return rows_.size(); }

  private:
    store::CatalogueStore& store_;
    std::vector<store::PsychRow> rows_;
    std::unordered_map<std::int64_t, std::size_t> index_;
    std::vector<std::string> bodies_;
    std::unordered_map<std::string, std::string> areaBodies_;
};

}  // namespace qc::domain

// Technique records and everything derived from them, kept ready to send as JSON text.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/Paging.h"
#include "store/CatalogueStore.h"

namespace qc::domain {

class TechniqueCatalogue {
  public:
    explicit TechniqueCatalogue(store::CatalogueStore& store);

    // Rebuilds every cached answer from the store; call before serving.
    void reload();

    // {"data": record}, or null when there is no such technique.
    const std::string* recordBody(std::int64_t id) const;
    const std::string* record(std::int64_t id) const;
    std::string batchBody(const std::vector<std::int64_t>& ids) const;
    std::string listBody(const store::TechniqueQuery& query, const Paging& paging) const;
    const std::string& idsBody() const { return idsBody_; }
    const std::string& graphBody() const { return graphBody_; }
    const std::string& atlasBody() const { return atlasBody_; }
    const std::string* stageBody(const std::string& slug) const;

    // For the index's sidebar: categories with their technique counts, grouped by family.
    nlohmann::json lensGroupsWithCounts() const;
    std::size_t size() const { return records_.size(); }

  private:
    void buildGraph(const std::vector<nlohmann::json>& parsed);
    void buildStages(const std::vector<nlohmann::json>& parsed);
    nlohmann::json lensGroups(const std::vector<const nlohmann::json*>& members,
                              bool withCounts) const;

    store::CatalogueStore& store_;
    std::vector<store::StoredRecord> records_;
    std::unordered_map<std::int64_t, std::size_t> index_;
    std::vector<std::string> bodies_;
    std::unordered_map<std::string, std::int64_t> categoryIds_;
    std::unordered_map<std::string, std::string> stageBodies_;
    std::vector<nlohmann::json> parsed_;
    std::string idsBody_;
    std::string graphBody_;
    std::string atlasBody_;
};

}  // namespace qc::domain

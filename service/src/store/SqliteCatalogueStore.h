// CatalogueStore on SQLite: filtered, paged queries with fixed SQL and bound parameters.
#pragma once

#include "store/CatalogueStore.h"
#include "store/ConnectionPool.h"

namespace qc::store {

// Reads the catalogue and replaces it wholesale; every method takes its own pooled connection for
// the length of the call.
class SqliteCatalogueStore : public CatalogueStore {
  public:
    explicit SqliteCatalogueStore(ConnectionPool& pool);

    // Paired with replaceCatalogue, which hands the seed and its hash to the writer together.
    std::optional<std::string> seedHash() override;
    void replaceCatalogue(const domain::SeedData& seed, const std::string& hash) override;

    std::vector<domain::CategorySeed> categories() override;
    std::vector<StoredRecord> techniques() override;
    // Returns one page of ids plus the count of every match, with name matches ahead of text-only
    // ones.
    IdPage searchTechniques(const TechniqueQuery& query) override;

    std::vector<PsychRow> psychCards() override;
    IdPage searchPsychCards(const PsychQuery& query) override;

    std::vector<domain::ClinicSeed> clinicProblems() override;
    std::vector<domain::HelpSectionSeed> helpSections() override;

    // A missing gender means no gender filter here and in the other name queries.
    std::vector<ThemeRow> nameThemes(const std::optional<std::string>& gender) override;
    std::optional<ThemeRow> nameTheme(const std::string& slug) override;
    std::map<std::string, std::int64_t> nameInitialCounts(
        const std::optional<std::string>& gender) override;
    std::vector<NameRow> namesByInitial(const std::optional<std::string>& gender,
                                        const std::string& initial) override;
    std::vector<NameRow> namesInTheme(const std::string& slug) override;
    // lowerText is compared against lowercased names, so callers pass it already lowercased.
    std::vector<NameRow> searchNames(const std::string& lowerText,
                                     const std::optional<std::string>& gender,
                                     std::int64_t limit) override;

  private:
    ConnectionPool& pool_;
};

}  // namespace qc::store

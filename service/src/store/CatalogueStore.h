// What the catalogue side of the service needs from storage: bulk replacement and queries.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/SeedData.h"

namespace qc::store {

// A row id with its full record JSON, as the writer stores it in the *_records tables.
struct StoredRecord {
    std::int64_t id = 0;
    std::string record;  // compact JSON
};

// One page of a filtered list: the ids in order, and how many match in all.
struct IdPage {
    // Counts every match regardless of limit and offset, so ids holds at most limit entries while
    // total can be larger.
    std::int64_t total = 0;
    std::vector<std::int64_t> ids;
};

// Every filter is optional; absent means "any".
struct TechniqueQuery {
    // Callers lower-case this themselves; the store does not.
    std::optional<std::string> search;  // lower-cased
    std::optional<std::int64_t> categoryId;
    std::optional<std::string> lensName;
    std::optional<std::string> storyStage;
    std::optional<std::string> difficultyTier;
    std::optional<std::string> pacingDelta;
    std::optional<std::string> cognitiveLoad;
    std::optional<std::int64_t> minSuspense;
    std::optional<std::int64_t> minEmpathy;
    std::optional<std::int64_t> minLogic;
    // Page size and start for the ids in IdPage; total ignores both.
    std::int64_t limit = 20;
    std::int64_t offset = 0;
};

struct PsychQuery {
    std::optional<std::string> search;  // lower-cased
    std::optional<std::string> area;
    std::optional<std::string> lensName;
    std::optional<std::string> level;
    std::int64_t limit = 20;
    std::int64_t offset = 0;
};

// Carries the filter columns beside the record JSON that the writer stores separately in
// psych_records.
struct PsychRow {
    std::int64_t id = 0;
    std::string area;
    std::string lensName;
    std::string lensColor;
    std::string level;
    std::string record;
};

struct NameRow {
    std::int64_t id = 0;
    std::string name;
    std::string origin;
    std::string meaning;
    std::string gender;
};

// count belongs to the theme; the gender field is copied from the seed theme.
struct ThemeRow {
    std::string slug;
    std::string displayName;
    std::string gender;
    std::int64_t count = 0;
};

// Abstract, so the service depends on this interface and not on SQLite. Every query method reads
// the catalogue that the last replaceCatalogue left.
class CatalogueStore {
  public:
    virtual ~CatalogueStore() = default;

    // Gives the hash written by the last replaceCatalogue; a caller compares it with the hash of a
    // new seed.
    virtual std::optional<std::string> seedHash() = 0;
    // Replaces the whole catalogue and records the hash, atomically.
    virtual void replaceCatalogue(const domain::SeedData& seed, const std::string& hash) = 0;

    virtual std::vector<domain::CategorySeed> categories() = 0;
    virtual std::vector<StoredRecord> techniques() = 0;
    virtual IdPage searchTechniques(const TechniqueQuery& query) = 0;

    virtual std::vector<PsychRow> psychCards() = 0;
    virtual IdPage searchPsychCards(const PsychQuery& query) = 0;

    virtual std::vector<domain::ClinicSeed> clinicProblems() = 0;
    virtual std::vector<domain::HelpSectionSeed> helpSections() = 0;

    virtual std::vector<ThemeRow> nameThemes(const std::optional<std::string>& gender) = 0;
    virtual std::optional<ThemeRow> nameTheme(const std::string& slug) = 0;
    // Maps each initial to the number of names that have it.
    virtual std::map<std::string, std::int64_t> nameInitialCounts(
        const std::optional<std::string>& gender) = 0;
    virtual std::vector<NameRow> namesByInitial(const std::optional<std::string>& gender,
                                                const std::string& initial) = 0;
    virtual std::vector<NameRow> namesInTheme(const std::string& slug) = 0;
    // lowerText is compared with lower-cased names, so the caller lower-cases it first. limit caps
    // the rows returned.
    virtual std::vector<NameRow> searchNames(const std::string& lowerText,
                                             const std::optional<std::string>& gender,
                                             std::int64_t limit) = 0;
};

}  // namespace qc::store

// Catalogue tables in SQLite; the seed loader fills them, request handlers only read.
#include "store/SqliteCatalogueStore.h"

#include "store/CatalogueWriter.h"
#include "store/LikePattern.h"

namespace qc::store {

namespace {

// A missing or empty search yields no pattern, which binds NULL and switches the ?1 condition off:
// an empty box matches every row instead of building a pattern from an empty string.
std::optional<std::string> likeOf(const std::optional<std::string>& search) {
    if (!search || search->empty()) return std::nullopt;
    return LikePattern::contains(*search);
}

// One WHERE clause serves every combination of filters: an unbound (NULL) parameter
// switches its condition off, so the statement is prepared once and reused.
const char* const kTechniqueWhere =
    " FROM techniques WHERE (?1 IS NULL OR search_text LIKE ?1 ESCAPE '\\')"
    " AND (?2 IS NULL OR category_id = ?2) AND (?3 IS NULL OR lens_name = ?3)"
    " AND (?4 IS NULL OR story_stage = ?4) AND (?5 IS NULL OR difficulty_tier = ?5)"
    " AND (?6 IS NULL OR pacing_delta = ?6) AND (?7 IS NULL OR cognitive_load = ?7)"
    " AND (?8 IS NULL OR power_suspense >= ?8) AND (?9 IS NULL OR power_empathy >= ?9)"
    " AND (?10 IS NULL OR power_logic >= ?10)";

// Binds all ten parameters on every call, in the order of ?1 to ?10 in kTechniqueWhere; an empty
// optional binds NULL, which disables that filter.
void bindTechniqueFilters(Statement& q, const TechniqueQuery& f) {
    q.bind(1, likeOf(f.search))
        .bind(2, f.categoryId)
        .bind(3, f.lensName)
        .bind(4, f.storyStage)
        .bind(5, f.difficultyTier)
        .bind(6, f.pacingDelta)
        .bind(7, f.cognitiveLoad)
        .bind(8, f.minSuspense)
        .bind(9, f.minEmpathy)
        .bind(10, f.minLogic);
}

// Same scheme as kTechniqueWhere with four parameters; searchPsychCards puts limit and offset at
// ?5 and ?6, so a new filter here means renumbering those.
const char* const kPsychWhere =
    " FROM psych_cards WHERE (?1 IS NULL OR search_text LIKE ?1 ESCAPE '\\')"
    " AND (?2 IS NULL OR area = ?2) AND (?3 IS NULL OR lens_name = ?3)"
    " AND (?4 IS NULL OR level = ?4)";

void bindPsychFilters(Statement& q, const PsychQuery& f) {
    q.bind(1, likeOf(f.search)).bind(2, f.area).bind(3, f.lensName).bind(4, f.level);
}

// Column order must match kNameColumns: id, name, origin, meaning, gender.
std::vector<NameRow> readNames(Statement& q) {
    std::vector<NameRow> rows;
    while (q.step()) {
        rows.push_back({q.integer(0), q.text(1), q.text(2), q.text(3), q.text(4)});
    }
    return rows;
}

// Ends with a space so callers can append a WHERE or JOIN clause directly.
const char* const kNameColumns = "SELECT n.id, n.name, n.origin, n.meaning, n.gender FROM names n ";

}  // namespace

SqliteCatalogueStore::SqliteCatalogueStore(ConnectionPool& pool) : pool_(pool) {}

// Empty when no 'hash' row has been stored.
std::optional<std::string> SqliteCatalogueStore::seedHash() {
    auto db = pool_.acquire();
    auto q = db->prepare("SELECT value FROM seed_state WHERE key = 'hash'");
    if (!q.step()) return std::nullopt;
    return q.text(0);
}

// The whole replacement runs on the one pooled connection taken here.
void SqliteCatalogueStore::replaceCatalogue(const domain::SeedData& seed, const std::string& hash) {
    auto db = pool_.acquire();
    CatalogueWriter(*db).replace(seed, hash);
}

std::vector<domain::CategorySeed> SqliteCatalogueStore::categories() {
    auto db = pool_.acquire();
    auto q = db->prepare("SELECT id, name, lens_name FROM categories ORDER BY id");
    std::vector<domain::CategorySeed> rows;
    while (q.step()) rows.push_back({q.integer(0), q.text(1), q.text(2)});
    return rows;
}

std::vector<StoredRecord> SqliteCatalogueStore::techniques() {
    auto db = pool_.acquire();
    auto q = db->prepare("SELECT id, record FROM technique_records ORDER BY id");
    std::vector<StoredRecord> rows;
    while (q.step()) rows.push_back({q.integer(0), q.text(1)});
    return rows;
}

// With no search, ?1 is NULL, the ranking expression is false for every row and the order falls
// back to id alone.
IdPage SqliteCatalogueStore::searchTechniques(const TechniqueQuery& query) {
    auto db = pool_.acquire();
    IdPage page;
    {
        // The window count gives the total in the same scan as the page itself.
        // Techniques whose name matches come before those matching only in their text.
        auto q =
            db->prepare(std::string("SELECT id, COUNT(*) OVER ()") + kTechniqueWhere +
                        " ORDER BY (?1 IS NOT NULL AND name_lower LIKE ?1 ESCAPE '\\') DESC, id"
                        " LIMIT ?11 OFFSET ?12");
        bindTechniqueFilters(q, query);
        // Paging parameters follow the ten filters, at ?11 and ?12.
        q.bind(11, query.limit).bind(12, query.offset);
        // Every row carries the same window count, so whichever row is read last sets the total.
        while (q.step()) {
            page.ids.push_back(q.integer(0));
            page.total = q.integer(1);
        }
    }
    // An empty page past the start has no row to carry the window count, so a separate count gets
    // the total. Example: 25 matches, limit 10, offset 30 gives no rows, and the count query
    // returns 25. At offset 0 an empty page already means nothing matched.
    if (page.ids.empty() && query.offset > 0) {
        auto q = db->prepare(std::string("SELECT COUNT(*)") + kTechniqueWhere);
        bindTechniqueFilters(q, query);
        if (q.step()) page.total = q.integer(0);
    }
    return page;
}

std::vector<PsychRow> SqliteCatalogueStore::psychCards() {
    auto db = pool_.acquire();
    // The inner join leaves out any card without a row in psych_records.
    auto q = db->prepare(
        "SELECT p.id, p.area, p.lens_name, p.lens_color, p.level, r.record FROM psych_cards p "
        "JOIN psych_records r ON r.id = p.id ORDER BY p.id");
    std::vector<PsychRow> rows;
    while (q.step()) {
        rows.push_back({q.integer(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5)});
    }
    return rows;
}

IdPage SqliteCatalogueStore::searchPsychCards(const PsychQuery& query) {
    auto db = pool_.acquire();
    IdPage page;
    {
        // Same shape as searchTechniques, ranking by title_lower instead of name_lower.
        auto q =
            db->prepare(std::string("SELECT id, COUNT(*) OVER ()") + kPsychWhere +
                        " ORDER BY (?1 IS NOT NULL AND title_lower LIKE ?1 ESCAPE '\\') DESC, id"
                        " LIMIT ?5 OFFSET ?6");
        bindPsychFilters(q, query);
        q.bind(5, query.limit).bind(6, query.offset);
        while (q.step()) {
            page.ids.push_back(q.integer(0));
            page.total = q.integer(1);
        }
    }
    // Same fallback count as in searchTechniques for a page past the last match.
    if (page.ids.empty() && query.offset > 0) {
        auto q = db->prepare(std::string("SELECT COUNT(*)") + kPsychWhere);
        bindPsychFilters(q, query);
        if (q.step()) page.total = q.integer(0);
    }
    return page;
}

// Reads the problems first, then one prescription query per problem, so a problem with no
// prescriptions keeps an empty technique list.
std::vector<domain::ClinicSeed> SqliteCatalogueStore::clinicProblems() {
    auto db = pool_.acquire();
    std::vector<domain::ClinicSeed> rows;
    {
        auto q = db->prepare(
            "SELECT id, slug, title, description, group_name, group_order FROM clinic_problems "
            "ORDER BY group_order, id");
        while (q.step()) {
            domain::ClinicSeed c;
            c.id = q.integer(0);
            c.slug = q.text(1);
            c.title = q.text(2);
            c.description = q.text(3);
            c.groupName = q.text(4);
            c.groupOrder = q.integer(5);
            rows.push_back(std::move(c));
        }
    }
    for (auto& c : rows) {
        // Each iteration prepares the same SQL and so gets the same cached statement back; the
        // Statement going out of scope at the end of the loop body resets it and clears its
        // binding before the next problem rebinds it.
        auto q = db->prepare(
            "SELECT technique_id FROM clinic_prescriptions WHERE problem_id = ?1 ORDER BY "
            "position");
        q.bind(1, c.id);
        while (q.step()) c.techniqueIds.push_back(q.integer(0));
    }
    return rows;
}

// Same two-phase read as clinicProblems: sections in position order, then each section's articles.
std::vector<domain::HelpSectionSeed> SqliteCatalogueStore::helpSections() {
    auto db = pool_.acquire();
    std::vector<domain::HelpSectionSeed> sections;
    {
        auto q = db->prepare("SELECT id, label FROM help_sections ORDER BY position");
        while (q.step()) sections.push_back({q.text(0), q.text(1), {}});
    }
    for (auto& s : sections) {
        auto q = db->prepare(
            "SELECT id, label, html, inline FROM help_articles WHERE section_id = ?1 ORDER BY "
            "position");
        q.bind(1, std::string_view(s.id));
        while (q.step()) s.articles.push_back({q.text(0), q.text(1), q.text(2), q.integer(3) != 0});
    }
    return sections;
}

// A missing gender lists every theme; the subquery counts members per theme, so a theme without
// members reports 0.
std::vector<ThemeRow> SqliteCatalogueStore::nameThemes(const std::optional<std::string>& gender) {
    auto db = pool_.acquire();
    auto q = db->prepare(
        "SELECT t.slug, t.display_name, t.gender, (SELECT COUNT(*) FROM name_theme_members m WHERE "
        "m.theme_slug = t.slug) FROM name_themes t WHERE (?1 IS NULL OR t.gender = ?1) ORDER BY "
        "t.position");
    q.bind(1, gender);
    std::vector<ThemeRow> rows;
    while (q.step()) rows.push_back({q.text(0), q.text(1), q.text(2), q.integer(3)});
    return rows;
}

std::optional<ThemeRow> SqliteCatalogueStore::nameTheme(const std::string& slug) {
    auto db = pool_.acquire();
    auto q = db->prepare(
        "SELECT t.slug, t.display_name, t.gender, (SELECT COUNT(*) FROM name_theme_members m WHERE "
        "m.theme_slug = t.slug) FROM name_themes t WHERE t.slug = ?1");
    q.bind(1, std::string_view(slug));
    if (!q.step()) return std::nullopt;
    return ThemeRow{q.text(0), q.text(1), q.text(2), q.integer(3)};
}

// Initials with no names for the gender do not appear in the map at all.
std::map<std::string, std::int64_t> SqliteCatalogueStore::nameInitialCounts(
    const std::optional<std::string>& gender) {
    auto db = pool_.acquire();
    auto q = db->prepare(
        "SELECT initial, COUNT(*) FROM names WHERE (?1 IS NULL OR gender = ?1) GROUP BY initial");
    q.bind(1, gender);
    std::map<std::string, std::int64_t> counts;
    while (q.step()) counts[q.text(0)] = q.integer(1);
    return counts;
}

std::vector<NameRow> SqliteCatalogueStore::namesByInitial(const std::optional<std::string>& gender,
                                                          const std::string& initial) {
    auto db = pool_.acquire();
    // Ties on the lowercased name are broken by id so the order stays stable.
    auto q = db->prepare(std::string(kNameColumns) +
                         "WHERE (?1 IS NULL OR n.gender = ?1) AND n.initial = ?2 ORDER BY "
                         "n.name_lower, n.id");
    q.bind(1, gender).bind(2, std::string_view(initial));
    return readNames(q);
}

std::vector<NameRow> SqliteCatalogueStore::namesInTheme(const std::string& slug) {
    auto db = pool_.acquire();
    auto q = db->prepare(std::string(kNameColumns) +
                         "JOIN name_theme_members m ON m.name_id = n.id WHERE m.theme_slug = ?1 "
                         "ORDER BY n.name_lower, n.id");
    q.bind(1, std::string_view(slug));
    return readNames(q);
}

// ?1 (contains) decides which names match and ?3 (prefix) only ranks them. Example: for "ann",
// "anna" matches both patterns and sorts ahead of "joann", which matches only ?1.
std::vector<NameRow> SqliteCatalogueStore::searchNames(const std::string& lowerText,
                                                       const std::optional<std::string>& gender,
                                                       std::int64_t limit) {
    auto db = pool_.acquire();
    // Names that start with the text rank first: that is usually what the writer is typing.
    auto q = db->prepare(std::string(kNameColumns) +
                         "WHERE n.name_lower LIKE ?1 ESCAPE '\\' AND (?2 IS NULL OR n.gender = ?2) "
                         "ORDER BY (n.name_lower LIKE ?3 ESCAPE '\\') DESC, n.name_lower, n.id "
                         "LIMIT ?4");
    // Both patterns come from the same text; it is compared against name_lower, so it is expected
    // to be lowercase already.
    const std::string contains = LikePattern::contains(lowerText);
    const std::string prefix = LikePattern::startsWith(lowerText);
    q.bind(1, std::string_view(contains))
        .bind(2, gender)
        .bind(3, std::string_view(prefix))
        .bind(4, limit);
    return readNames(q);
}

}  // namespace qc::store

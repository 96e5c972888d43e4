// Writes a whole checked seed into the catalogue tables inside one transaction.
#include "store/CatalogueWriter.h"

#include "store/Transaction.h"

namespace qc::store {

// Only a reference is held, so the connection must outlive the writer.
CatalogueWriter::CatalogueWriter(SqliteConnection& connection) : connection_(connection) {}

// Every statement below runs inside tx. Nothing is committed until the final commit, so an
// exception from any insert leaves the old catalogue in the tables.
void CatalogueWriter::replace(const domain::SeedData& seed, const std::string& hash) {
    auto* db = &connection_;
    Transaction tx(*db);
    // Each linking or child table is cleared before the tables its rows refer to. Examples are
    // name_theme_members before names and name_themes, clinic_prescriptions before
    // clinic_problems, and help_articles before help_sections.
    db->exec(
        "DELETE FROM categories; DELETE FROM techniques; DELETE FROM technique_records;"
        "DELETE FROM psych_cards; DELETE FROM psych_records;"
        "DELETE FROM name_theme_members; DELETE FROM names; DELETE FROM name_themes;"
        "DELETE FROM clinic_prescriptions; DELETE FROM clinic_problems;"
        "DELETE FROM help_articles; DELETE FROM help_sections;");
    // Categories go in first because techniques carry a category_id.
    for (const auto& c : seed.categories) {
        db->prepare("INSERT INTO categories (id, name, lens_name) VALUES (?1, ?2, ?3)")
            .bind(1, c.id)
            .bind(2, std::string_view(c.name))
            .bind(3, std::string_view(c.lensName))
            .run();
    }
    // Each technique becomes two rows with the same id. The filter and search columns go to
    // techniques, and the full JSON goes to technique_records.
    for (const auto& t : seed.techniques) {
        db->prepare(
              "INSERT INTO techniques (id, name_lower, category_id, lens_name, story_stage, "
              "difficulty_tier, pacing_delta, cognitive_load, power_suspense, power_empathy, "
              "power_logic, search_text) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
              "?12)")
            .bind(1, t.id)
            .bind(2, std::string_view(t.nameLower))
            .bind(3, t.categoryId)
            .bind(4, std::string_view(t.lensName))
            .bind(5, std::string_view(t.storyStage))
            .bind(6, std::string_view(t.difficultyTier))
            .bind(7, t.pacingDelta)
            .bind(8, t.cognitiveLoad)
            .bind(9, t.powerSuspense)
            .bind(10, t.powerEmpathy)
            .bind(11, t.powerLogic)
            .bind(12, std::string_view(t.searchText))
            .run();
        db->prepare("INSERT INTO technique_records (id, record) VALUES (?1, ?2)")
            .bind(1, t.id)
            .bind(2, std::string_view(t.record))
            .run();
    }
    // Psych cards are split the same way: filter columns in psych_cards and JSON in psych_records
    // under one id.
    for (const auto& p : seed.psychCards) {
        db->prepare(
              "INSERT INTO psych_cards (id, title_lower, area, lens_name, lens_color, level, "
              "search_text) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .bind(1, p.id)
            .bind(2, std::string_view(p.titleLower))
            .bind(3, std::string_view(p.area))
            .bind(4, std::string_view(p.lensName))
            .bind(5, std::string_view(p.lensColor))
            .bind(6, std::string_view(p.level))
            .bind(7, std::string_view(p.searchText))
            .run();
        db->prepare("INSERT INTO psych_records (id, record) VALUES (?1, ?2)")
            .bind(1, p.id)
            .bind(2, std::string_view(p.record))
            .run();
    }
    // position keeps the seed's theme order, starting at 0: the third theme gets 2.
    std::int64_t position = 0;
    for (const auto& theme : seed.themes) {
        db->prepare(
              "INSERT INTO name_themes (slug, display_name, gender, position) VALUES (?1, ?2, ?3, "
              "?4)")
            .bind(1, std::string_view(theme.slug))
            .bind(2, std::string_view(theme.displayName))
            .bind(3, std::string_view(theme.gender))
            .bind(4, position++)
            .run();
    }
    for (const auto& n : seed.names) {
        std::string lower;
        // Lower-cases ASCII only, so 'B' (66) becomes 98, 'b'. Any byte outside A–Z, including
        // every byte of a multi-byte UTF-8 letter, is copied unchanged.
        for (char c : n.name) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
        db->prepare(
              "INSERT INTO names (id, name, name_lower, origin, meaning, gender, initial) VALUES "
              "(?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .bind(1, n.id)
            .bind(2, std::string_view(n.name))
            .bind(3, std::string_view(lower))
            .bind(4, std::string_view(n.origin))
            .bind(5, std::string_view(n.meaning))
            .bind(6, std::string_view(n.gender))
            .bind(7, std::string_view(n.initial))
            .run();
        // OR IGNORE makes a slug listed twice for one name add a single membership instead of
        // failing the whole load.
        for (const auto& slug : n.themes) {
            db->prepare(
                  "INSERT OR IGNORE INTO name_theme_members (theme_slug, name_id) VALUES (?1, ?2)")
                .bind(1, std::string_view(slug))
                .bind(2, n.id)
                .run();
        }
    }
    for (const auto& c : seed.clinic) {
        db->prepare(
              "INSERT INTO clinic_problems (id, slug, title, description, group_name, group_order) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .bind(1, c.id)
            .bind(2, std::string_view(c.slug))
            .bind(3, std::string_view(c.title))
            .bind(4, std::string_view(c.description))
            .bind(5, std::string_view(c.groupName))
            .bind(6, c.groupOrder)
            .run();
        // Prescription positions restart at 0 for each problem and keep the order of techniqueIds.
        std::int64_t i = 0;
        for (auto techniqueId : c.techniqueIds) {
            db->prepare(
                  "INSERT INTO clinic_prescriptions (problem_id, position, technique_id) VALUES "
                  "(?1, "
                  "?2, ?3)")
                .bind(1, c.id)
                .bind(2, i++)
                .bind(3, techniqueId)
                .run();
        }
    }
    // Section positions run across the whole help list; article positions restart at 0 within each
    // section.
    std::int64_t sectionPos = 0;
    for (const auto& s : seed.help) {
        db->prepare("INSERT INTO help_sections (id, label, position) VALUES (?1, ?2, ?3)")
            .bind(1, std::string_view(s.id))
            .bind(2, std::string_view(s.label))
            .bind(3, sectionPos++)
            .run();
        std::int64_t articlePos = 0;
        for (const auto& a : s.articles) {
            // Article ids and labels come from the seed; section_id ties each article to the
            // section being written.
            db->prepare(
                  "INSERT INTO help_articles (id, section_id, label, html, inline, position) "
                  "VALUES "
                  "(?1, ?2, ?3, ?4, ?5, ?6)")
                .bind(1, std::string_view(a.id))
                .bind(2, std::string_view(s.id))
                .bind(3, std::string_view(a.label))
                .bind(4, std::string_view(a.html))
                .bind(5, std::int64_t{a.isInline ? 1 : 0})
                .bind(6, articlePos++)
                .run();
        }
    }
    // The hash is written in the same transaction as the tables, so a stored hash always describes
    // the rows beside it. OR REPLACE keeps a single row under the key 'hash'.
    db->prepare("INSERT OR REPLACE INTO seed_state (key, value) VALUES ('hash', ?1)")
        .bind(1, std::string_view(hash))
        .run();
    tx.commit();
}

}  // namespace qc::store

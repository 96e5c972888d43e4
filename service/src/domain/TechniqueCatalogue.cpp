// Single records, the atlas, stage pages and the graph are computed once per seed load.
#include "domain/TechniqueCatalogue.h"

#include <algorithm>
#include <map>
#include <set>

#include "domain/Text.h"
#include "domain/Vocabulary.h"

namespace qc::domain {

namespace {
// A missing key or a non-string value reads as an empty string, so later grouping and matching
// treat it as "".
std::string text(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

// store_ is a reference, so the store must outlive the catalogue.
TechniqueCatalogue::TechniqueCatalogue(store::CatalogueStore& store) : store_(store) {}

// Rebuilds every cache from the store. records_, bodies_ and parsed_ share one position per
// technique, and index_ maps an id to that position. The parse throws if a stored record is not
// valid JSON, leaving the caches half rebuilt.
void TechniqueCatalogue::reload() {
    records_ = store_.techniques();
    index_.clear();
    bodies_.clear();
    parsed_.clear();
    categoryIds_.clear();
    for (const auto& c : store_.categories()) categoryIds_[c.name] = c.id;
    nlohmann::json ids = nlohmann::json::array();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        index_[records_[i].id] = i;
        // Wraps the stored text without parsing it again: a record {"id":3} becomes
        // {"data":{"id":3}}.
        bodies_.push_back("{\"data\":" + records_[i].record + "}");
        parsed_.push_back(nlohmann::json::parse(records_[i].record));
        ids.push_back({{"id", records_[i].id}, {"storyStage", text(parsed_.back(), "storyStage")}});
    }
    idsBody_ = nlohmann::json{{"techniques", ids}}.dump();
    // buildGraph and buildStages read records_, index_ and categoryIds_, so they must run after
    // the loop has filled them.
    buildGraph(parsed_);
    buildStages(parsed_);
}

// The returned pointer points into bodies_ and stays valid only until the next reload.
const std::string* TechniqueCatalogue::recordBody(std::int64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &bodies_[it->second];
}

const std::string* TechniqueCatalogue::record(std::int64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &records_[it->second].record;
}

// Unknown ids and repeated ids are skipped, and the order of first appearance is kept. For ids 4,
// 9, 4 with 9 unknown, the result is {"data":[<record 4>]}.
std::string TechniqueCatalogue::batchBody(const std::vector<std::int64_t>& ids) const {
    std::string out = "{\"data\":[";
    bool first = true;
    std::set<std::int64_t> sent;
    for (auto id : ids) {
        const auto* r = record(id);
        if (r == nullptr || !sent.insert(id).second) continue;
        if (!first) out += ',';
        out += *r;
        first = false;
    }
    return out + "]}";
}

// The store does the matching, counting and paging; the text of each returned id comes from the
// in-memory cache.
std::string TechniqueCatalogue::listBody(const store::TechniqueQuery& query,
                                         const Paging& paging) const {
    auto q = query;
    q.limit = paging.limit();
    q.offset = paging.offset();
    auto page = store_.searchTechniques(q);
    std::vector<const std::string*> records;
    for (auto id : page.ids) records.push_back(record(id));
    return paging.body(page.total, records);
}

// Links to ids outside the catalogue and links to itself are dropped. If 3 lists 7 and 7 also
// lists 3, the pair (3,7) is drawn once and each end's degree rises by one. An entry without "id"
// reads as 0.
void TechniqueCatalogue::buildGraph(const std::vector<nlohmann::json>& parsed) {
    // A link is undirected: listed by one side or both, it is drawn once.
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    std::map<std::int64_t, std::size_t> degree;
    nlohmann::json links = nlohmann::json::array();
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        auto id = records_[i].id;
        auto related = parsed[i].find("relatedTechniques");
        if (related == parsed[i].end() || !related->is_array()) continue;
        for (const auto& link : *related) {
            auto target = link.value("id", std::int64_t{0});
            if (index_.count(target) == 0 || target == id) continue;
            if (!seen.insert({std::min(id, target), std::max(id, target)}).second) continue;
            ++degree[id];
            ++degree[target];
            links.push_back({{"source", id}, {"target", target}});
        }
    }
    nlohmann::json nodes = nlohmann::json::array();
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const auto& r = parsed[i];
        // A lensColor in the record wins; otherwise the colour comes from the category name
        // through Vocabulary.
        auto colour = r.find("lensColor");
        std::string lensColour = colour != r.end() && colour->is_string()
                                     ? colour->get<std::string>()
                                     : Vocabulary::categoryColour(text(r, "categoryName"));
        // Weight grows with connections; an isolated technique still has weight 1.
        auto links = degree.count(records_[i].id) != 0 ? degree[records_[i].id] : 0;
        // val is the node's degree, raised to at least 1.
        nodes.push_back({{"id", records_[i].id},
                         {"name", text(r, "name")},
                         {"techniqueNumber", text(r, "techniqueNumber")},
                         {"categoryName", text(r, "categoryName")},
                         {"storyStage", text(r, "storyStage")},
                         {"lensColor", lensColour},
                         {"val", std::max<std::size_t>(1, links)}});
    }
    graphBody_ = nlohmann::json{{"nodes", nodes}, {"links", links}}.dump();
}

// Members are grouped by lensName, then by category id. A category name missing from categoryIds_
// leaves that technique out. Families follow Vocabulary::lensFamilies order, then families unknown
// to Vocabulary follow alphabetically. Within a family, categories are ordered by id.
nlohmann::json TechniqueCatalogue::lensGroups(const std::vector<const nlohmann::json*>& members,
                                              bool withCounts) const {
    // family → category id → (name, count)
    std::map<std::string, std::map<std::int64_t, std::pair<std::string, std::int64_t>>> groups;
    for (const auto* r : members) {
        auto category = text(*r, "categoryName");
        auto it = categoryIds_.find(category);
        if (it == categoryIds_.end()) continue;
        auto& entry = groups[text(*r, "lensName")][it->second];
        entry.first = category;
        ++entry.second;
    }
    std::vector<std::string> order;
    for (const auto& f : Vocabulary::lensFamilies()) {
        if (groups.count(f.name) != 0) order.push_back(f.name);
    }
    for (const auto& [family, categories] : groups) {
        // Families for which familyIndex gives nothing are appended after the known ones, in the
        // std::map's alphabetical order.
        if (!Vocabulary::familyIndex(family)) order.push_back(family);
    }
    nlohmann::json out = nlohmann::json::array();
    for (const auto& family : order) {
        nlohmann::json categories = nlohmann::json::array();
        for (const auto& [id, entry] : groups[family]) {
            nlohmann::json c = {{"id", id}, {"name", entry.first}};
            if (withCounts) c["count"] = entry.second;
            categories.push_back(c);
        }
        out.push_back({{"lensName", family},
                       {"color", Vocabulary::familyColour(family)},
                       {"categories", categories}});
    }
    return out;
}

// Groups every technique in the catalogue and includes the per-category counts.
nlohmann::json TechniqueCatalogue::lensGroupsWithCounts() const {
    std::vector<const nlohmann::json*> all;
    for (const auto& r : parsed_) all.push_back(&r);
    return lensGroups(all, true);
}

// Makes one pass over all techniques per Vocabulary stage, so a stage with no members still gets a
// body with count 0. A technique whose storyStage is not among those stages appears on no stage
// page.
void TechniqueCatalogue::buildStages(const std::vector<nlohmann::json>& parsed) {
    stageBodies_.clear();
    nlohmann::json atlas = nlohmann::json::array();
    for (const auto& stage : Vocabulary::stages()) {
        std::vector<const nlohmann::json*> members;
        std::string recordsText;
        // "All" and every known tier start at zero, so they appear even when empty. An unknown or
        // missing difficultyTier adds its own key through operator[].
        std::map<std::string, std::int64_t> tiers = {{"All", 0}};
        for (const auto& tier : Vocabulary::tiers()) tiers[tier] = 0;
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            if (text(parsed[i], "storyStage") != stage) continue;
            members.push_back(&parsed[i]);
            // A comma goes before every record except the first, so recordsText stays a valid JSON
            // list body.
            if (!recordsText.empty()) recordsText += ',';
            recordsText += records_[i].record;
            ++tiers["All"];
            ++tiers[text(parsed[i], "difficultyTier")];
        }
        auto count = static_cast<std::int64_t>(members.size());
        atlas.push_back({{"stage", stage}, {"count", count}});
        // Keys are lower-cased stage names, which is the form stageBody expects.
        stageBodies_[Text::lowerAscii(stage)] =
            "{\"data\":{\"techniques\":[" + recordsText +
            "],\"lensGroups\":" + lensGroups(members, false).dump() +
            ",\"stageTechniquesTotal\":" + std::to_string(count) +
            ",\"tierTotals\":" + nlohmann::json(tiers).dump() + "}}";
    }
    atlasBody_ = nlohmann::json{{"data", atlas}}.dump();
}

// The lookup is an exact match against lower-cased keys, so a slug with upper-case letters finds
// nothing and gives nullptr.
const std::string* TechniqueCatalogue::stageBody(const std::string& slug) const {
    auto it = stageBodies_.find(slug);
    return it == stageBodies_.end() ? nullptr : &it->second;
}

}  // namespace qc::domain

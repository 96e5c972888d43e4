// Lenses are listed in the order their first card appears, which is the order the seed intends.
#include "domain/PsychCatalogue.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "domain/Vocabulary.h"

namespace qc::domain {

namespace {
// Board ids below −100000 map back to record ids: −100042 stands for record 42.
constexpr std::int64_t kBoardIdOffset = 100000;

struct LensTally {
    std::string name;
    std::string colour;
    std::map<std::string, std::int64_t> levels;
    std::int64_t count = 0;
};

// Lenses are found by a linear scan, so the result keeps the order in which each lens first
// appears in rows, limited to the given area.
std::vector<LensTally> lensesOf(const std::vector<store::PsychRow>& rows, const std::string& area) {
    std::vector<LensTally> lenses;
    for (const auto& row : rows) {
        if (row.area != area) continue;
        auto it = std::find_if(lenses.begin(), lenses.end(),
                               [&](const LensTally& l) { return l.name == row.lensName; });
        if (it == lenses.end()) {
            LensTally fresh{row.lensName, row.lensColor, {}, 0};
            // Every vocabulary level starts at 0, so each lens reports all levels, even ones it
            // has no cards for.
            for (const auto& level : Vocabulary::psychLevels()) fresh.levels[level] = 0;
            lenses.push_back(fresh);
            it = lenses.end() - 1;
        }
        ++it->levels[row.level];
        ++it->count;
    }
    return lenses;
}
}  // namespace

PsychCatalogue::PsychCatalogue(store::CatalogueStore& store) : store_(store) {}

void PsychCatalogue::reload() {
    // rows_, index_ and bodies_ are rebuilt together: index_ maps a record id to its position in
    // rows_, and bodies_ holds the response text at the same position.
    rows_ = store_.psychCards();
    index_.clear();
    bodies_.clear();
    areaBodies_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        index_[rows_[i].id] = i;
        bodies_.push_back("{\"data\":" + rows_[i].record + "}");
    }
    // One prebuilt page per vocabulary area; an area with no cards still gets a page with empty
    // cards and zero totals.
    for (const auto& area : Vocabulary::seaAreas()) {
        std::string cards;
        std::map<std::string, std::int64_t> totals;
        // All levels start at zero so levelTotals lists every level, not only the levels that have
        // cards.
        for (const auto& level : Vocabulary::psychLevels()) totals[level] = 0;
        for (const auto& row : rows_) {
            if (row.area != area.slug) continue;
            if (!cards.empty()) cards += ',';
            cards += row.record;
            ++totals[row.level];
        }
        nlohmann::json groups = nlohmann::json::array();
        for (const auto& lens : lensesOf(rows_, area.slug)) {
            groups.push_back(
                {{"lensName", lens.name}, {"color", lens.colour}, {"levels", lens.levels}});
        }
        // The stored record text is spliced in unparsed, while the lens groups and totals are
        // serialised here.
        areaBodies_[area.slug] = "{\"data\":{\"cards\":[" + cards +
                                 "],\"lensGroups\":" + groups.dump() +
                                 ",\"levelTotals\":" + nlohmann::json(totals).dump() + "}}";
    }
}

const std::string* PsychCatalogue::recordBody(std::int64_t id) const {
    auto it = index_.find(id);
    // The pointer refers into bodies_ and stays valid only until the next reload.
    return it == index_.end() ? nullptr : &bodies_[it->second];
}

std::string PsychCatalogue::byIdsBody(const std::vector<std::int64_t>& ids) const {
    std::string out = "{\"data\":[";
    bool first = true;
    std::set<std::int64_t> sent;
    for (auto id : ids) {
        // The most negative id has no positive counterpart; it names no card.
        if (id == std::numeric_limits<std::int64_t>::min()) continue;
        // Ids at −100000 and above, including other negatives, are looked up unchanged.
        auto recordId = id < -kBoardIdOffset ? -id - kBoardIdOffset : id;
        auto it = index_.find(recordId);
        // Unknown ids are skipped, and so is a card already sent, so 42 and −100042 in one request
        // give that card once, in the order of its first mention.
        if (it == index_.end() || !sent.insert(recordId).second) continue;
        if (!first) out += ',';
        out += rows_[it->second].record;
        first = false;
    }
    return out + "]}";
}

const std::string* PsychCatalogue::areaBody(const std::string& slug) const {
    auto it = areaBodies_.find(slug);
    return it == areaBodies_.end() ? nullptr : &it->second;
}

std::string PsychCatalogue::searchBody(const store::PsychQuery& query, const Paging& paging) const {
    auto q = query;
    // The caller's own limit and offset are replaced by the paging values.
    q.limit = paging.limit();
    q.offset = paging.offset();
    auto page = store_.searchPsychCards(q);
    std::vector<const std::string*> records;
    for (auto id : page.ids) {
        auto it = index_.find(id);
        // An id the store returns but the cache lacks becomes a null pointer, which Paging::body
        // leaves out; total still counts it.
        records.push_back(it == index_.end() ? nullptr : &rows_[it->second].record);
    }
    return paging.body(page.total, records);
}

// Rebuilt from rows_ on each call; totalCount is the sum of the counts of that area's lenses.
nlohmann::json PsychCatalogue::areaSummaries() const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& area : Vocabulary::seaAreas()) {
        nlohmann::json lenses = nlohmann::json::array();
        std::int64_t total = 0;
        for (const auto& lens : lensesOf(rows_, area.slug)) {
            lenses.push_back(
                {{"lensName", lens.name}, {"count", lens.count}, {"color", lens.colour}});
            total += lens.count;
        }
        out.push_back({{"slug", area.slug},
                       {"label", area.label},
                       {"color", area.colour},
                       {"totalCount", total},
                       {"lenses", lenses}});
    }
    return out;
}

}  // namespace qc::domain

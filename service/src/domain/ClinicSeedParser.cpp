// Clinic rules: unique ids and non-numeric slugs, one order per group, prescriptions that resolve.
#include "domain/ClinicSeedParser.h"

#include <map>
#include <set>

#include "domain/SeedFields.h"
#include "domain/SeedJson.h"

namespace qc::domain {

namespace {
// Accepts only a-z, 0-9 and hyphens, and needs at least one letter, so an empty string fails too:
// "a-1" passes, "42" and "-" fail, and so does any upper-case letter.
bool isSlug(const std::string& s) {
    bool letter = false;
    for (char c : s) {
        if (c >= 'a' && c <= 'z')
            letter = true;
        else if (!((c >= '0' && c <= '9') || c == '-'))
            return false;
    }
    // An all-digit slug would be read as an id in the problem's address.
    return letter;
}
}  // namespace

// seed.techniques must already be filled, because each prescribed technique id is looked up in the
// set built from it.
void ClinicSeedParser::parse(const std::string& content, SeedData& seed) {
    const std::string file = "clinic.json";
    auto doc = SeedJson::parseArray(file, content);
    std::set<std::int64_t> techniqueIds;
    for (const auto& t : seed.techniques) techniqueIds.insert(t.id);

    std::set<std::int64_t> ids;
    std::set<std::string> slugs;
    std::map<std::string, std::int64_t> groupOrders;
    // Records are kept in file order, and each accepted record becomes one row in seed.clinic.
    for (std::size_t i = 0; i < doc.size(); ++i) {
        // Until the id has been read, errors name the record by its 1-based position, such as
        // "clinic.json record 3".
        SeedFields r(doc[i], file + " record " + std::to_string(i + 1));
        auto id = r.integer("id", 1, 1'000'000'000);
        // Once the id is known, every later error names the problem by its id instead, such as
        // "clinic.json problem 17".
        SeedFields f(doc[i], file + " problem " + std::to_string(id));
        if (!ids.insert(id).second) f.fail("repeats an id used before");
        ClinicSeed row;
        row.id = id;
        row.slug = f.text("slug");
        if (!isSlug(row.slug)) f.fail("\"slug\" must use a-z, 0-9 and hyphens, with a letter");
        if (!slugs.insert(row.slug).second) f.fail("repeats the slug \"" + row.slug + "\"");
        row.title = f.text("title");
        row.description = f.text("description");
        row.groupName = f.text("groupName");
        row.groupOrder = f.integer("groupOrder", -1'000'000, 1'000'000);
        // The first record of a group fixes that group's order, and later records of the same
        // group must repeat it: a second record giving "Basics" order 2 after an earlier 1 is
        // refused.
        auto [it, fresh] = groupOrders.emplace(row.groupName, row.groupOrder);
        if (!fresh && it->second != row.groupOrder) {
            f.fail("gives group \"" + row.groupName + "\" the order " +
                   std::to_string(row.groupOrder) + ", elsewhere " + std::to_string(it->second));
        }
        // Repeats are checked only within this one problem; different problems may prescribe the
        // same technique.
        std::set<std::int64_t> seen;
        for (const auto& t : f.array("techniqueIds")) {
            if (!t.is_number_integer()) f.fail("\"techniqueIds\" must hold only integers");
            auto tid = t.get<std::int64_t>();
            if (techniqueIds.count(tid) == 0) {
                f.fail("prescribes technique " + std::to_string(tid) + ", which does not exist");
            }
            if (!seen.insert(tid).second)
                f.fail("prescribes technique " + std::to_string(tid) + " twice");
            // The ids stay in the order the file lists them.
            row.techniqueIds.push_back(tid);
        }
        seed.clinic.push_back(std::move(row));
    }
}

}  // namespace qc::domain

// Help rules: unique section ids, article ids unique across all sections (they are addresses).
#include "domain/HelpSeedParser.h"

#include <set>

#include "domain/SeedFields.h"
#include "domain/SeedJson.h"

namespace qc::domain {

void HelpSeedParser::parse(const std::string& content, SeedData& seed) {
    const std::string file = "help.json";
    auto doc = SeedJson::parseArray(file, content);
    std::set<std::string> sectionIds;
    std::set<std::string> articleIds;
    // Sections and their articles keep file order, and errors name them by 1-based position.
    for (std::size_t i = 0; i < doc.size(); ++i) {
        SeedFields s(doc[i], file + " section " + std::to_string(i + 1));
        HelpSectionSeed section{s.text("id"), s.text("label"), {}};
        // Section ids only need to be unique among sections.
        if (!sectionIds.insert(section.id).second) s.fail("repeats the id \"" + section.id + "\"");
        const auto& articles = s.array("articles");
        for (std::size_t k = 0; k < articles.size(); ++k) {
            // The article's label builds on the section's, giving for example "help.json section 2
            // article 3".
            SeedFields a(articles[k], s.where() + " article " + std::to_string(k + 1));
            HelpArticleSeed article{a.text("id"), a.text("label"), a.text("html"),
                                    a.boolean("inline")};
            if (article.id.find('/') != std::string::npos) a.fail("\"id\" must not contain \"/\"");
            // articleIds spans the whole file, so two sections cannot both hold an article with
            // the same id.
            if (!articleIds.insert(article.id).second)
                a.fail("repeats the id \"" + article.id + "\"");
            section.articles.push_back(std::move(article));
        }
        seed.help.push_back(std::move(section));
    }
}

}  // namespace qc::domain

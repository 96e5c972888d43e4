// Long articles stay out of the section list so the help page opens quickly.
#include "domain/HelpCatalogue.h"

#include <nlohmann/json.hpp>

namespace qc::domain {

HelpCatalogue::HelpCatalogue(store::CatalogueStore& store) : store_(store) {}

void HelpCatalogue::reload() {
    // Every article body is rebuilt from the store, so an article dropped from the store stops
    // resolving after a reload.
    articleBodies_.clear();
    nlohmann::json sections = nlohmann::json::array();
    for (const auto& s : store_.helpSections()) {
        nlohmann::json articles = nlohmann::json::array();
        // Each article gets a full body of id, label and html in articleBodies_, whether it is
        // inline or not.
        for (const auto& a : s.articles) {
            nlohmann::json entry = {{"id", a.id}, {"label", a.label}};
            // Only inline articles carry their HTML in the section list; the others are fetched
            // one by one through articleBody.
            if (a.isInline) entry["html"] = a.html;
            articles.push_back(entry);
            articleBodies_[a.id] =
                nlohmann::json{{"id", a.id}, {"label", a.label}, {"html", a.html}}.dump();
        }
        sections.push_back({{"id", s.id}, {"label", s.label}, {"articles", articles}});
    }
    sectionsBody_ = sections.dump();
}

std::optional<std::string> HelpCatalogue::articleBody(const std::string& id) const {
    auto it = articleBodies_.find(id);
    // An unknown id gives nullopt rather than an empty body.
    if (it == articleBodies_.end()) return std::nullopt;
    return it->second;
}

}  // namespace qc::domain

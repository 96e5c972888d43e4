// Help sections and articles: the section list carries inline articles' HTML, the rest by id.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "store/CatalogueStore.h"

namespace qc::domain {

class HelpCatalogue {
  public:
    explicit HelpCatalogue(store::CatalogueStore& store);

    void reload();
    const std::string& sectionsBody() const { return sectionsBody_; }
    std::optional<std::string> articleBody(const std::string& id) const;

  private:
    store::CatalogueStore& store_;
    std::string sectionsBody_;
    std::map<std::string, std::string> articleBodies_;
};

}  // namespace qc::domain

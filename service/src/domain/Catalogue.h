// Everything the library serves, loaded from the store once the seed is in place.
#pragma once

#include <string>

#include "domain/ClinicCatalogue.h"
#include "domain/HelpCatalogue.h"
#include "domain/NamesDirectory.h"
#include "domain/PsychCatalogue.h"
#include "domain/TechniqueCatalogue.h"
#include "store/CatalogueStore.h"

namespace qc::domain {

class Catalogue {
  public:
    explicit Catalogue(store::CatalogueStore& store);

    void reload();
    const std::string& archiveMetaBody() const { return archiveMetaBody_; }

    TechniqueCatalogue techniques;
    PsychCatalogue psych;
    ClinicCatalogue clinic;
    HelpCatalogue help;
    NamesDirectory names;

  private:
    std::string archiveMetaBody_;
};

}  // namespace qc::domain

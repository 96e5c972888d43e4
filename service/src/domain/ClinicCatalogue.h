// Clinic problems and their prescriptions of techniques.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/SeedData.h"
#include "domain/TechniqueCatalogue.h"
#include "store/CatalogueStore.h"

namespace qc::domain {

class ClinicCatalogue {
  public:
    ClinicCatalogue(store::CatalogueStore& store, const TechniqueCatalogue& techniques);

    void reload();
    const std::string& listBody() const { return listBody_; }
    // key is a problem id (all digits) or its slug; nullopt when no problem matches.
    std::optional<std::string> prescriptionBody(const std::string& key) const;

  private:
    store::CatalogueStore& store_;
    const TechniqueCatalogue& techniques_;
    std::vector<ClinicSeed> problems_;
    std::string listBody_;
};

}  // namespace qc::domain

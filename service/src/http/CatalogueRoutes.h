// Routes of the technique and psych card catalogues, the atlas, index, clinic and help.
#pragma once

#include "domain/Catalogue.h"
#include "http/Router.h"

namespace qc::http {

class CatalogueRoutes {
  public:
    static void install(Router& router, domain::Catalogue& catalogue);

  private:
    static void installTechniques(Router& router, domain::Catalogue& catalogue);
    static void installPsych(Router& router, domain::Catalogue& catalogue);
    static void installLibrary(Router& router, domain::Catalogue& catalogue);
};

}  // namespace qc::http

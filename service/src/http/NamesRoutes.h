// Routes of /api/names/: counts by initial, names by initial or theme, themes, search.
#pragma once

#include "domain/NamesDirectory.h"
#include "http/Router.h"

namespace qc::http {

class NamesRoutes {
  public:
    static void install(Router& router, domain::NamesDirectory& names);
};

}  // namespace qc::http

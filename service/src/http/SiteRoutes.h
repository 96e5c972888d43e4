// Routes about the application itself: the announced version and page-visit reports.
#pragma once

#include <string>

#include "domain/AuthService.h"
#include "domain/VisitLog.h"
#include "http/Router.h"

namespace qc::http {

class SiteRoutes {
  public:
    static void install(Router& router, const std::string& version, const std::string& downloadUrl,
                        domain::AuthService& auth, domain::VisitLog& visits);
};

}  // namespace qc::http

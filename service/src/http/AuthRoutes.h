// Routes of /api/auth/: registration, sign-in and out, the current user, verification and reset.
#pragma once

#include "domain/AuthService.h"
#include "http/Router.h"

namespace qc::http {

class AuthRoutes {
  public:
    static void install(Router& router, domain::AuthService& auth);
};

}  // namespace qc::http

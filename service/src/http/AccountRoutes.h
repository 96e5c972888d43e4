// Routes of /api/account/: details, profile, password and deletion for the signed-in user.
#pragma once

#include "domain/AccountService.h"
#include "domain/AuthService.h"
#include "http/Router.h"

namespace qc::http {

class AccountRoutes {
  public:
    static void install(Router& router, domain::AuthService& auth,
                        domain::AccountService& accounts);
};

}  // namespace qc::http

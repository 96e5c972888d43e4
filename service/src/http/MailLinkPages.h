// The pages the links in account mail open in any browser: address verification and password
// reset, served by the service itself so no mail client has to know the app's own scheme.
#pragma once

#include "domain/AuthService.h"
#include "domain/Outbox.h"
#include "http/Router.h"

namespace qc::http {

class MailLinkPages {
  public:
    // GET /verify?token=…, GET /reset?token=… and the reset form's POST /reset. The outbox's
    // link base tells which origin the form is posted from when the service sits behind a proxy.
    static void install(Router& router, domain::AuthService& auth, const domain::Outbox& outbox);
};

}  // namespace qc::http

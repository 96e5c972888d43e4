// The notice mailed to an account's owner whenever its password changes, by change or by reset.
#pragma once

#include <string>

#include "domain/Outbox.h"

namespace qc::domain {

class PasswordMail {
  public:
    // A failure to mail is logged, not thrown: the password has changed either way.
    static void sendChanged(Outbox& outbox, const std::string& email);
};

}  // namespace qc::domain

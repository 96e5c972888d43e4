// The notice names what stopped working, so an owner who did not make the change knows what to do.
#include "domain/PasswordMail.h"

#include <iostream>

namespace qc::domain {

void PasswordMail::sendChanged(Outbox& outbox, const std::string& email) {
    try {
        outbox.send(email, "Your Quillory password was changed",
                    "The password of your Quillory account was changed just now. Every other "
                    "session has been signed out, and any reset or verification link sent before "
                    "the change no longer works.\r\n\r\nIf you did not change it, choose "
                    "\"Forgot password?\" on the Quillory sign-in page at once to set a new "
                    "one.\r\n");
    } catch (const std::exception& e) {
        std::cerr << "quillory-content: account mail failed: " << e.what() << std::endl;
    }
}

}  // namespace qc::domain

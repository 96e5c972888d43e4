// A request's signed-in user together with the session it came through.
#pragma once

#include <string>

#include "store/AccountStore.h"

namespace qc::domain {

struct Session {
    store::UserRecord user;
    std::string tokenDigest;
};

struct SignIn {
    std::string token;
    std::int64_t expiresAt = 0;
    std::int64_t lifetimeSeconds = 0;
    store::UserRecord user;
};

}  // namespace qc::domain

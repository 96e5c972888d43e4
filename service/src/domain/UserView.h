// The user record as the interface reads it; never carries the password hash.
#pragma once

#include <nlohmann/json.hpp>

#include "store/AccountStore.h"

namespace qc::domain {

class UserView {
  public:
    static nlohmann::json of(const store::UserRecord& user);
};

}  // namespace qc::domain

// The SQL migrations compiled into the binary, in the order of their numbered file names.
#pragma once

#include <string>
#include <vector>

namespace qc::store {

struct Migration {
    std::string name;
    std::string sql;
};

const std::vector<Migration>& embeddedMigrations();

}  // namespace qc::store

// Checks the names file and turns it into theme and name rows.
#pragma once

#include <string>

#include "domain/SeedData.h"

namespace qc::domain {

class NamesSeedParser {
  public:
    static void parse(const std::string& content, SeedData& seed);
};

}  // namespace qc::domain

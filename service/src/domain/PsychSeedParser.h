// Checks the psych card file and turns it into psych card rows.
#pragma once

#include <string>

#include "domain/SeedData.h"

namespace qc::domain {

class PsychSeedParser {
  public:
    static void parse(const std::string& content, SeedData& seed);
};

}  // namespace qc::domain

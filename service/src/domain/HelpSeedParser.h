// Checks the help file and turns it into sections of articles.
#pragma once

#include <string>

#include "domain/SeedData.h"

namespace qc::domain {

class HelpSeedParser {
  public:
    static void parse(const std::string& content, SeedData& seed);
};

}  // namespace qc::domain

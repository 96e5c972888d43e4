// Checks technique files and turns them into technique and category rows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "domain/SeedData.h"

namespace qc::domain {

class TechniqueSeedParser {
  public:
    // files: (name, content) pairs; fills seed.techniques and seed.categories.
    static void parse(const std::vector<std::pair<std::string, std::string>>& files,
                      SeedData& seed);
};

}  // namespace qc::domain

// Checks the clinic file against the techniques already parsed and turns it into problem rows.
#pragma once

#include <string>

#include "domain/SeedData.h"

namespace qc::domain {

class ClinicSeedParser {
  public:
    // seed.techniques must already be filled: prescriptions are checked against it.
    static void parse(const std::string& content, SeedData& seed);
};

}  // namespace qc::domain

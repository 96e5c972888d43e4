// Replaces the catalogue tables with a new seed; readers never see a half-loaded catalogue.
#pragma once

#include <string>

#include "domain/SeedData.h"
#include "store/SqliteConnection.h"

namespace qc::store {

class CatalogueWriter {
  public:
    explicit CatalogueWriter(SqliteConnection& connection);
    void replace(const domain::SeedData& seed, const std::string& hash);

  private:
    SqliteConnection& connection_;
};

}  // namespace qc::store

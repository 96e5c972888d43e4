// Keeps the database's catalogue in step with the seed folder: loads it when its hash changed.
#pragma once

#include <filesystem>
#include <string>

#include "domain/SeedData.h"
#include "domain/SeedFolder.h"
#include "store/CatalogueStore.h"

namespace qc::domain {

class SeedLoader {
  public:
    SeedLoader(store::CatalogueStore& store, std::filesystem::path directory);

    // Returns a one-line account of what happened; throws SeedError for a broken seed.
    std::string sync();
    // Checks and converts without touching the store.
    static SeedData parse(const SeedFiles& files);

  private:
    store::CatalogueStore& store_;
    std::filesystem::path directory_;
};

}  // namespace qc::domain

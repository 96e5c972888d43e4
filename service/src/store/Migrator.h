// Brings a database schema up to date by applying the migrations it has not seen yet.
#pragma once

#include <vector>

#include "store/EmbeddedMigrations.h"
#include "store/SqliteConnection.h"

namespace qc::store {

class Migrator {
  public:
    explicit Migrator(SqliteConnection& connection);
    // Applies every migration not yet recorded, all in one transaction.
    void apply(const std::vector<Migration>& migrations);

  private:
    SqliteConnection& connection_;
};

}  // namespace qc::store

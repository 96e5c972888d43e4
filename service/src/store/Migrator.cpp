// A failed migration rolls back entirely, so a database is never left between two versions.
#include "store/Migrator.h"

#include <set>

#include "store/StoreError.h"
#include "store/Transaction.h"

namespace qc::store {

Migrator::Migrator(SqliteConnection& connection) : connection_(connection) {}

// The bookkeeping table is created in the same transaction as the migrations, so its rows and the
// schema change together.
void Migrator::apply(const std::vector<Migration>& migrations) {
    Transaction tx(connection_);
    connection_.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations (name TEXT PRIMARY KEY, applied_at INTEGER "
        "NOT NULL DEFAULT (strftime('%s','now')))");
    // Migrations are matched by name alone; a renamed migration would run again.
    std::set<std::string> applied;
    {
        auto q = connection_.prepare("SELECT name FROM schema_migrations");
        while (q.step()) applied.insert(q.text(0));
    }
    // Runs in the vector's order, skipping names already recorded.
    for (const auto& migration : migrations) {
        if (applied.count(migration.name) != 0) continue;
        try {
            connection_.exec(migration.sql);
        } catch (const StoreError& e) {
            // The new error names the failing migration. Earlier migrations from this call are not
            // committed either.
            throw StoreError("migration " + migration.name + " failed: " + e.what());
        }
        // Recording the name inside the transaction ties the record to the schema change.
        connection_.prepare("INSERT INTO schema_migrations (name) VALUES (?1)")
            .bind(1, std::string_view(migration.name))
            .run();
    }
    tx.commit();
}

}  // namespace qc::store

// BEGIN IMMEDIATE takes the write lock up front so two writers never deadlock on upgrade.
#include "store/Transaction.h"

namespace qc::store {

Transaction::Transaction(SqliteConnection& connection) : connection_(connection) {
    connection_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            connection_.exec("ROLLBACK");
        } catch (...) {
            // Nothing sensible to do while unwinding; the connection stays usable.
        }
    }
}

void Transaction::commit() {
    connection_.exec("COMMIT");
    done_ = true;
}

}  // namespace qc::store

// Scoped write transaction: rolled back unless committed, so an exception leaves no half-write.
#pragma once

#include "store/SqliteConnection.h"

namespace qc::store {

class Transaction {
  public:
    explicit Transaction(SqliteConnection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

  private:
    SqliteConnection& connection_;
    bool done_ = false;
};

}  // namespace qc::store

#pragma once
// All-or-nothing guard for a batch of writes: begins a transaction on
// construction and rolls it back on destruction unless commit() was called,
// so a failure anywhere in the batch (an exception) leaves the file as it
// was. The database must outlive the guard and must not be moved meanwhile.
//
//     Transaction tx(db);
//     for (const auto& row : rows) write(row);   // may throw
//     tx.commit();

#include "platform/catalogdb/CatalogDatabase.h"

namespace tarvek::catalogdb {

class Transaction {
public:
    explicit Transaction(CatalogDatabase& database) : database_(&database)
    {
        database.beginTransaction();
        active_ = true;
    }

    ~Transaction()
    {
        if (!active_)
            return;
        try {
            database_->rollback();
        } catch (...) {
            // The database was closed (which rolled back) or the engine had
            // rolled back already; either way the writes are undone.
        }
    }

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes the writes permanent. Should the commit fail, the guard stays
    // active and its destruction rolls back.
    void commit()
    {
        database_->commit();
        active_ = false;
    }

    void rollback()
    {
        if (!active_)
            return;
        active_ = false;
        database_->rollback();
    }

    bool active() const noexcept { return active_; }

private:
    CatalogDatabase* database_;
    bool active_ = false;
};

} // namespace tarvek::catalogdb

#pragma once
// A catalogue database file: the SQLite file that holds one catalogue
// (anchor methods, tendons, plate names, search conditions, ...).
//
// Callers open a file just before use and close it before they return; while
// it is open it is theirs alone: open takes an exclusive lock on the file,
// so a second opener (this program or another) fails with DbError
// kFileInUse instead of reading a half-written catalogue.
//
// Every failure throws DbError (number and description, see DbError.h) and
// is also kept as the last error. Values never enter SQL text: they are
// bound as parameters. Table and column names are checked as identifiers
// (Identifier.h) and quoted; a name that does not pass is DbError
// kInvalidName. A table of another file attached to the same connection
// (CatalogTransaction) is named "schema.TABLE" wherever a table is named.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalogdb/DbError.h"
#include "platform/catalogdb/Recordset.h"
#include "platform/catalogdb/TableSchema.h"
#include "platform/catalogdb/Value.h"

namespace tarvek::catalogdb {

namespace detail {
class Connection;
}

class CatalogDatabase {
public:
    struct OpenOptions {
        bool create = false;   // create the file when it does not exist
        bool exclusive = true; // lock the file against every other opener
        bool readOnly = false; // open for reading only (a shared read lock when exclusive)
    };

    CatalogDatabase(); // closed
    // Opens at once; throws DbError like open().
    explicit CatalogDatabase(const std::filesystem::path& path);
    CatalogDatabase(const std::filesystem::path& path, OpenOptions options);
    ~CatalogDatabase(); // closes, never throws
    CatalogDatabase(CatalogDatabase&&) noexcept;
    CatalogDatabase& operator=(CatalogDatabase&&) noexcept;
    CatalogDatabase(const CatalogDatabase&) = delete;
    CatalogDatabase& operator=(const CatalogDatabase&) = delete;

    // Opens the file, closing the one open before. Failures: kFileNotFound
    // (missing and not to be created), kInvalidPath (its folder is missing),
    // kCannotOpen (no permission; a write-protected file opened read-write),
    // kFileInUse (locked by another connection), kUnrecognizedFormat (not a
    // database), kDamaged (a damaged database).
    void open(const std::filesystem::path& path);
    void open(const std::filesystem::path& path, OpenOptions options);
    // Closes the file and releases its lock. Recordsets opened on it are
    // closed with it; an open transaction is rolled back. Harmless when closed.
    void close() noexcept;
    bool isOpen() const noexcept;
    const std::filesystem::path& path() const noexcept { return path_; }

    // Tables (not views) of the file. tableExists compares the name exactly,
    // case-sensitively, and answers false for a name that is not an identifier.
    bool tableExists(std::string_view name);
    std::vector<std::string> tableNames(); // in name order, without the engine's own tables

    std::vector<ColumnInfo> columns(std::string_view table);
    std::vector<std::string> primaryKeyColumns(std::string_view table); // in key order

    // Creates a table from its description (no table of that name may exist).
    void createTable(const TableSchema& schema);

    // Runs one statement with bound parameters (one "?" per value); returns
    // the number of rows it inserted, changed or deleted.
    std::int64_t execute(std::string_view sql, const std::vector<Value>& params = {});

    // Transactions: every write between begin and commit becomes visible
    // together, or (rollback) not at all. Prefer the Transaction guard. Do
    // not run BEGIN/COMMIT/ROLLBACK through execute(). commit() and
    // rollback() without a transaction: DbError kNoTransaction.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const noexcept { return transactionOpen_; }

    // A table recordset (all rows in primary-key order, seek, editing).
    Recordset openTable(std::string_view table);
    // A read-only recordset of one SELECT with bound parameters.
    Recordset openQuery(std::string_view sql, const std::vector<Value>& params = {});
    // The rows whose every key column lies between its own bounds:
    // SELECT * FROM table WHERE k1 BETWEEN ? AND ? AND k2 BETWEEN ? AND ? ...
    // ORDER BY k1, k2, ... — a box of keys, not the run of rows between two
    // keys: (1,5,2,3)..(1,5,9999,9999) leaves out numbers 0-2 of every type.
    Recordset selectKeyBox(std::string_view table, const std::vector<std::string>& keyColumns,
                           const std::vector<Value>& low, const std::vector<Value>& high);

    // The last failure on this database (0 and empty before any).
    int lastErrorNumber() const noexcept;
    std::string lastErrorDescription() const;

private:
    friend class CatalogTransaction; // attaches further files to the connection

    detail::Connection& connection(); // the open connection, or kObjectClosed

    std::shared_ptr<detail::Connection> connection_;
    std::filesystem::path path_;
    bool transactionOpen_ = false;
};

} // namespace tarvek::catalogdb

#pragma once
// The open SQLite handle shared by a CatalogDatabase and the recordsets it
// opened. Recordsets keep the connection object alive, not the file: once
// the database is closed, every further use of one of its recordsets fails
// with DbError kObjectClosed, as recordsets closed with their database.
//
// Internal to the catalogue database library.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/catalogdb/DbError.h"
#include "platform/catalogdb/Statement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarvek::catalogdb::detail {

class Connection final : public StatementErrors {
public:
    Connection(sqlite3* db, std::string path); // takes ownership of db
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const noexcept { return db_ != nullptr; }
    sqlite3* handle(); // throws kObjectClosed once closed
    const std::string& path() const noexcept { return path_; }

    // Finalizes the prepared statements and closes the file (releasing the
    // exclusive lock). Closing twice is harmless.
    void close() noexcept;

    // A prepared statement, reused from the cache when the same text was
    // prepared before. `subject` names the table (or file) for messages.
    Statement prepare(std::string_view sql, std::string_view subject = {});

    // Throws the DbError for a failed SQLite call, taking the engine's
    // message from the handle; records it as the last error.
    [[noreturn]] void fail(int resultCode, std::string_view subject) override;
    // Records and throws an error found by this library.
    [[noreturn]] void raise(const DbError& error) override;
    void record(const VbError& error);

    int lastErrorNumber() const noexcept { return lastErrorNumber_; }
    const std::string& lastErrorDescription() const noexcept { return lastErrorDescription_; }

    // Counts changes to the data that a recordset may not have seen: every
    // write through execute(), every rollback, every write of another
    // recordset. A table recordset re-reads itself when it finds the count
    // moved since it last looked.
    std::uint64_t dataEpoch() const noexcept { return dataEpoch_; }
    std::uint64_t touch() noexcept { return ++dataEpoch_; }

private:
    struct CachedStatement {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };
    static constexpr std::size_t kMaxCached = 64;

    sqlite3* db_;
    std::string path_;
    std::unordered_map<std::string, CachedStatement> cache_;
    std::uint64_t dataEpoch_ = 0;
    int lastErrorNumber_ = 0;
    std::string lastErrorDescription_;
};

} // namespace tarvek::catalogdb::detail

#pragma once
// One use of a prepared statement: bind, step, read columns. On destruction
// a cached statement is reset for its next use, an uncached one finalized.
//
// Internal to the catalogue database library.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalogdb/DbError.h"
#include "platform/catalogdb/Value.h"

struct sqlite3_stmt;

namespace tarvek::catalogdb::detail {

// Where a statement sends its failures: the connection that prepared it,
// which keeps the error as the file's last error and throws it.
class StatementErrors {
public:
    // A failed SQLite call on this file, with the engine's own message.
    [[noreturn]] virtual void fail(int resultCode, std::string_view subject) = 0;
    // An error found by this library.
    [[noreturn]] virtual void raise(const DbError& error) = 0;

protected:
    ~StatementErrors() = default;
};

class Statement {
public:
    Statement(StatementErrors& errors, sqlite3_stmt* stmt, bool* inUse, std::string_view subject);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Binds `values` to the parameters 1..n; their number must match.
    void bindAll(std::span<const Value> values);
    void bind(int index, const Value& value); // 1-based

    // Steps once: true when a row is available, false when done.
    bool step();
    // Steps to the end (for statements that return no rows).
    void run();

    bool isReadOnly() const;
    int columnCount() const;
    std::string columnName(int index) const;
    Value column(int index) const;
    std::vector<Value> row() const;

private:
    StatementErrors* errors_;
    sqlite3_stmt* stmt_;
    bool* inUse_; // nullptr: the statement is ours to finalize
    std::string subject_;
};

} // namespace tarvek::catalogdb::detail

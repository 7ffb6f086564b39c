/*
 * Wraps one use of an SQLite statement, from binding to cleanup. Values go in through bindAll() or
 * bind(), step() or run() drives execution, and column() or row() copies the current row out.
 * Binding must come before the first step, since the engine rejects a bind on a statement that is
 * under way. Engine errors and a wrong value count leave through errors_, whose functions do not
 * return.
 */
#include "platform/catalogdb/Statement.h"

#include <sqlite3.h>

namespace tarvek::catalogdb::detail {

Statement::Statement(StatementErrors& errors, sqlite3_stmt* stmt, bool* inUse, std::string_view subject)
    : errors_(&errors), stmt_(stmt), inUse_(inUse), subject_(subject)
{
}

Statement::Statement(Statement&& other) noexcept
    : errors_(other.errors_), stmt_(other.stmt_), inUse_(other.inUse_), subject_(std::move(other.subject_))
{
    // Without this, both destructors would reset or finalize the same handle; a null stmt_ makes
    // the source's destructor return early.
    other.stmt_ = nullptr;
    other.inUse_ = nullptr;
}

Statement::~Statement()
{
    if (!stmt_)
        return;
    if (inUse_) {
        // A reset keeps the bound values, so they are cleared separately. Its result is ignored
        // because it only repeats a failure step() already raised. The flag drops last, once the
        // handle is ready for reuse.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        *inUse_ = false;
    } else {
        sqlite3_finalize(stmt_);
    }
}

void Statement::bindAll(std::span<const Value> values)
{
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (static_cast<std::size_t>(expected) != values.size())
        errors_->raise(DbError::invalidArgument("the statement has " + std::to_string(expected) + " parameters, " +
                                                std::to_string(values.size()) + " values were given"));
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(static_cast<int>(i + 1), values[i]);
}

void Statement::bind(int index, const Value& value)
{
    int rc = SQLITE_OK;
    switch (value.kind()) {
    case Value::Kind::Null:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case Value::Kind::Integer:
        rc = sqlite3_bind_int64(stmt_, index, value.integer());
        break;
    case Value::Kind::Real:
        rc = sqlite3_bind_double(stmt_, index, value.real());
        break;
    case Value::Kind::Text:
        // SQLITE_TRANSIENT makes the engine copy the text, so a caller may pass a temporary Value
        // that is gone before step().
        rc = sqlite3_bind_text64(stmt_, index, value.text().data(), value.text().size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    if (rc != SQLITE_OK)
        errors_->fail(rc, subject_);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        errors_->fail(rc, subject_);
    return rc == SQLITE_ROW;
}

void Statement::run()
{
    while (step()) {
    }
}

bool Statement::isReadOnly() const
{
    return sqlite3_stmt_readonly(stmt_) != 0;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

std::string Statement::columnName(int index) const
{
    const char* name = sqlite3_column_name(stmt_, index);
    return name ? name : "";
}

Value Statement::column(int index) const
{
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt_, index));
    case SQLITE_NULL:
        return Value();
    case SQLITE_TEXT: {
        // Fetch the text before its length: the fetch may convert the encoding, and the byte count
        // must describe the converted form.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        const int n = sqlite3_column_bytes(stmt_, index);
        return Value(std::string(p ? p : "", static_cast<std::size_t>(n)));
    }
    default: { // a blob is taken as its bytes
        // A zero-length blob comes back as a null pointer, hence the fallback to "".
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
        const int n = sqlite3_column_bytes(stmt_, index);
        return Value(std::string(p ? p : "", static_cast<std::size_t>(n)));
    }
    }
}

std::vector<Value> Statement::row() const
{
    const int n = columnCount();
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        values.push_back(column(i));
    return values;
}

} // namespace tarvek::catalogdb::detail

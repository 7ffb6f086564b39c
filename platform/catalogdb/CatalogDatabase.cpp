/*
 * Implements the catalogue database handle on top of SQLite: opening and locking the file, listing
 * and creating tables, running statements and transactions, and handing out recordsets. Database
 * work goes through one shared connection object, which connection() returns after checking that
 * it is still open, and errors raised on it can be read back afterwards through the last-error
 * methods. A transaction is tracked twice, by transactionOpen_ here and by SQLite's own autocommit
 * state, and commit() and rollback() compare the two. SQL text is assembled only from checked and
 * quoted names, fixed type names and default literals, while other values travel as bound
 * parameters.
 */
#include "platform/catalogdb/CatalogDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/catalogdb/Connection.h"
#include "platform/catalogdb/Identifier.h"
#include "platform/catalogdb/Statement.h"
#include "platform/catalogdb/TableInfo.h"

namespace tarvek::catalogdb {

namespace {

void run(detail::Connection& connection, std::string_view sql, std::string_view subject = {})
{
    detail::Statement st = connection.prepare(sql, subject);
    st.run();
}

const char* typeName(ColumnType type)
{
    switch (type) {
    // The exact spelling INTEGER matters: SQLite makes a single-column primary key of this type an
    // alias of the rowid, which it does not do for a type such as INT.
    case ColumnType::Integer:
        return "INTEGER";
    case ColumnType::Real:
        return "REAL";
    case ColumnType::Text:
        return "TEXT";
    }
    return "";
}

} // namespace

CatalogDatabase::CatalogDatabase() = default;

CatalogDatabase::CatalogDatabase(const std::filesystem::path& path)
{
    open(path);
}

CatalogDatabase::CatalogDatabase(const std::filesystem::path& path, OpenOptions options)
{
    open(path, options);
}

CatalogDatabase::~CatalogDatabase()
{
    close();
}

CatalogDatabase::CatalogDatabase(CatalogDatabase&&) noexcept = default;

CatalogDatabase& CatalogDatabase::operator=(CatalogDatabase&& other) noexcept
{
    if (this != &other) {
        // The file held so far is closed before its connection pointer is replaced, so its lock
        // does not outlive the assignment.
        close();
        connection_ = std::move(other.connection_);
        path_ = std::move(other.path_);
        transactionOpen_ = std::exchange(other.transactionOpen_, false);
    }
    return *this;
}

void CatalogDatabase::open(const std::filesystem::path& path)
{
    open(path, OpenOptions{});
}

void CatalogDatabase::open(const std::filesystem::path& path, OpenOptions options)
{
    close();
    path_ = path;
    const std::string file = path.string();
    // A closed connection carries the error of a failed open.
    connection_ = std::make_shared<detail::Connection>(nullptr, file);

    // With an error code these checks do not throw; a path that cannot be examined counts as not
    // existing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // readOnly wins over create: a missing file opened with both set is reported as not found,
        // since a read-only open cannot create it.
        if (!options.create || options.readOnly)
            connection_->raise(DbError::fileNotFound(file));
        const std::filesystem::path folder = path.parent_path();
        // A bare file name such as "a.db" has an empty parent path and lies in the current
        // directory, so there is no folder to check.
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
            connection_->raise(DbError::invalidPath(file));
    }

    int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (options.create && !options.readOnly)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // Message and code are copied before sqlite3_close, because they belong to the handle.
        // SQLite normally returns a handle even when opening fails, and that handle must be
        // closed; it is null only when no memory was available for it, and then rc is the sole
        // source.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        connection_->raise(DbError::fromSqlite(code, message, file));
    }
    sqlite3_extended_result_codes(db, 1);
    auto opened = std::make_shared<detail::Connection>(db, file);
    // From here on errors are recorded on the real connection, which replaces the closed
    // placeholder.
    connection_ = opened;
    try {
        // The engine quietly falls back to reading when the file is
        // write-protected; a caller that asked to write must hear of it now,
        // not at its first save.
        if (!options.readOnly && sqlite3_db_readonly(db, "main") == 1)
            opened->raise(DbError::cannotOpen(file));
        if (options.exclusive) {
            // In exclusive locking mode a lock once taken is kept until close:
            // an empty write transaction takes the exclusive lock, a read the
            // shared one.
            run(*opened, "PRAGMA locking_mode = EXCLUSIVE", file);
            if (!options.readOnly) {
                run(*opened, "BEGIN EXCLUSIVE", file);
                run(*opened, "COMMIT", file);
            }
        }
        // Reading the schema checks that the file is a database at all.
        run(*opened, "SELECT count(*) FROM sqlite_schema", file);
    } catch (const DbError&) {
        // Closing releases the file and any lock already taken, while connection_ keeps pointing
        // to this object, so isOpen() is false but the last error stays readable.
        opened->close();
        throw;
    }
}

// The connection object is closed but not dropped, which keeps the last error available after
// closing. Calling this again, or before any open, does no harm.
void CatalogDatabase::close() noexcept
{
    if (connection_)
        connection_->close();
    transactionOpen_ = false;
}

bool CatalogDatabase::isOpen() const noexcept
{
    return connection_ && connection_->isOpen();
}

// Covers both closed states: never opened (null pointer) and opened but closed since (handle()
// raises). Methods that need the database start here.
detail::Connection& CatalogDatabase::connection()
{
    if (!connection_)
        throw DbError::objectClosed();
    connection_->handle(); // raises kObjectClosed once closed
    return *connection_;
}

bool CatalogDatabase::tableExists(std::string_view name)
{
    return detail::tableExistsExact(connection(), name);
}

std::vector<std::string> CatalogDatabase::tableNames()
{
    // The underscore is escaped because LIKE treats it as a wildcard for one character; unescaped,
    // the pattern would also hide a user table named "sqlitex1".
    detail::Statement st = connection().prepare(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name");
    std::vector<std::string> names;
    while (st.step())
        names.push_back(st.column(0).asText(""));
    return names;
}

std::vector<ColumnInfo> CatalogDatabase::columns(std::string_view table)
{
    return detail::readColumns(connection(), table);
}

std::vector<std::string> CatalogDatabase::primaryKeyColumns(std::string_view table)
{
    std::vector<ColumnInfo> all = columns(table);
    // Position 0 marks a column outside the key. With A at 2, B at 0 and C at 1, B is dropped and
    // the result is C, A; a table without a primary key gives an empty list.
    std::erase_if(all, [](const ColumnInfo& c) { return c.primaryKeyPosition == 0; });
    std::sort(all.begin(), all.end(),
              [](const ColumnInfo& a, const ColumnInfo& b) { return a.primaryKeyPosition < b.primaryKeyPosition; });
    std::vector<std::string> names;
    for (ColumnInfo& c : all)
        names.push_back(std::move(c.name));
    return names;
}

// Builds the whole statement first, so a bad name, default or key column raises before anything
// reaches the database. A column A (integer, key) and B (text, default x) give, apart from name
// quoting: (A INTEGER NOT NULL, B TEXT DEFAULT 'x', PRIMARY KEY (A)).
void CatalogDatabase::createTable(const TableSchema& schema)
{
    detail::Connection& c = connection();
    auto quoted = [&](std::string_view name) {
        if (!isValidIdentifier(name))
            c.raise(DbError::invalidName(name));
        return quoteIdentifier(name);
    };
    // Defaults are the one place where a value is written into SQL text: a
    // table definition cannot take parameters. Only literals are written,
    // numbers in full precision and texts with their quotes doubled.
    auto literal = [&](const Value& v) -> std::string {
        switch (v.kind()) {
        case Value::Kind::Null:
            return "NULL";
        case Value::Kind::Integer:
            return std::to_string(v.integer());
        case Value::Kind::Real: {
            // Infinity and NaN have no form as a numeric literal in SQL.
            if (!std::isfinite(v.real()))
                c.raise(DbError::invalidArgument("default value is not a finite number"));
            char buf[40];
            // to_chars writes the shortest digits that read back as the same double, regardless of
            // locale, and adds no terminator, hence the string built up to r.ptr. The longest such
            // text is well below 40 characters.
            auto r = std::to_chars(buf, buf + sizeof buf, v.real());
            return std::string(buf, r.ptr);
        }
        case Value::Kind::Text:
            break;
        }
        if (v.text().find('\0') != std::string::npos)
            c.raise(DbError::invalidArgument("default text holds a NUL character"));
        // Doubling keeps a quote from ending the literal early: 5' bar becomes '5'' bar'.
        std::string out = "'";
        for (char ch : v.text()) {
            out += ch;
            if (ch == '\'')
                out += '\'';
        }
        return out + "'";
    };

    if (!parseTableName(schema.name))
        c.raise(DbError::invalidName(schema.name));
    const std::string table = quoteTableName(schema.name);
    if (schema.columns.empty())
        c.raise(DbError::invalidArgument("a table needs at least one column"));
    std::string sql = "CREATE TABLE " + table + " (";
    for (std::size_t i = 0; i < schema.columns.size(); ++i) {
        const ColumnSchema& col = schema.columns[i];
        const bool isKey =
            std::find(schema.primaryKey.begin(), schema.primaryKey.end(), col.name) != schema.primaryKey.end();
        sql += (i ? ", " : "") + quoted(col.name) + " " + typeName(col.type);
        // SQLite otherwise accepts NULL in the primary key columns of an ordinary table, so key
        // columns are made NOT NULL even when the schema does not ask for it.
        if (col.notNull || isKey)
            sql += " NOT NULL";
        if (col.defaultValue)
            sql += " DEFAULT " + literal(*col.defaultValue);
    }
    if (!schema.primaryKey.empty()) {
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < schema.primaryKey.size(); ++i) {
            const std::string& key = schema.primaryKey[i];
            // Key names are compared exactly, including case, with the column names of the schema.
            const bool known = std::any_of(schema.columns.begin(), schema.columns.end(),
                                           [&](const ColumnSchema& col) { return col.name == key; });
            if (!known)
                c.raise(DbError::itemNotFound(key));
            sql += (i ? ", " : "") + quoted(key);
        }
        sql += ")";
    }
    sql += ")";
    run(c, sql, schema.name);
    c.touch();
}

std::int64_t CatalogDatabase::execute(std::string_view sql, const std::vector<Value>& params)
{
    detail::Connection& c = connection();
    detail::Statement st = c.prepare(sql);
    st.bindAll(params);
    // The difference of the running total is used because sqlite3_changes would still report the
    // previous write after a statement that changes no rows, such as CREATE TABLE. The total also
    // includes rows changed by triggers and foreign key actions.
    const sqlite3_int64 before = sqlite3_total_changes64(c.handle());
    try {
        st.run();
    } catch (const DbError&) {
        if (!st.isReadOnly())
            c.touch(); // a failed statement may have been part of a larger change
        throw;
    }
    if (!st.isReadOnly())
        c.touch();
    return sqlite3_total_changes64(c.handle()) - before;
}

void CatalogDatabase::beginTransaction()
{
    detail::Connection& c = connection();
    run(c, "BEGIN");
    // Set only once BEGIN has succeeded. A second BEGIN inside a transaction fails in SQLite and
    // leaves the flag of the first one standing.
    transactionOpen_ = true;
}

void CatalogDatabase::commit()
{
    detail::Connection& c = connection();
    if (!transactionOpen_)
        c.raise(DbError::noTransaction());
    // Non-zero autocommit means that SQLite has no transaction open, although the flag says one
    // was begun.
    if (sqlite3_get_autocommit(c.handle())) {
        // The engine has already rolled the transaction back (disk full, I/O
        // error): the writes are gone, which must not pass for a commit.
        transactionOpen_ = false;
        c.touch();
        c.raise(DbError(DbError::kEngineBase + SQLITE_ABORT,
                        "トランザクションはデータベースエンジンによって取り消されました。", SQLITE_ABORT));
    }
    // If COMMIT throws, the flag stays set, so the caller can still try again or call rollback().
    run(c, "COMMIT");
    transactionOpen_ = false;
}

void CatalogDatabase::rollback()
{
    detail::Connection& c = connection();
    if (!transactionOpen_)
        c.raise(DbError::noTransaction());
    transactionOpen_ = false;
    c.touch();
    // When the engine has already rolled back, ROLLBACK would itself fail for want of a
    // transaction; it is skipped and the call succeeds, as the writes are gone either way.
    if (!sqlite3_get_autocommit(c.handle()))
        run(c, "ROLLBACK");
}

Recordset CatalogDatabase::openTable(std::string_view table)
{
    // Called only for its check, so that a null or closed connection raises here before
    // connection_ is passed on.
    connection();
    return Recordset::openTable(connection_, table);
}

Recordset CatalogDatabase::openQuery(std::string_view sql, const std::vector<Value>& params)
{
    connection();
    return Recordset::openQuery(connection_, sql, params);
}

Recordset CatalogDatabase::selectKeyBox(std::string_view table, const std::vector<std::string>& keyColumns,
                                        const std::vector<Value>& low, const std::vector<Value>& high)
{
    detail::Connection& c = connection();
    // An empty key list would leave nothing between WHERE and ORDER BY.
    if (keyColumns.empty() || low.size() != keyColumns.size() || high.size() != keyColumns.size())
        c.raise(DbError::invalidArgument("a key box needs one low and one high value per key column"));
    auto quoted = [&](std::string_view name) {
        if (!isValidIdentifier(name))
            c.raise(DbError::invalidName(name));
        return quoteIdentifier(name);
    };
    std::string where;
    std::string order;
    std::vector<Value> params;
    for (std::size_t i = 0; i < keyColumns.size(); ++i) {
        const std::string column = quoted(keyColumns[i]);
        where += (i ? " AND " : "") + column + " BETWEEN ? AND ?";
        order += (i ? ", " : "") + column;
        // Low and high are pushed in pairs to match the order of the placeholders: low (1, 5) and
        // high (1, 9) bind as 1, 1, 5, 9. BETWEEN includes both ends; a low bound above its high
        // bound, or a NULL bound, matches no rows.
        params.push_back(low[i]);
        params.push_back(high[i]);
    }
    if (!parseTableName(table))
        c.raise(DbError::invalidName(table));
    return openQuery("SELECT * FROM " + quoteTableName(table) + " WHERE " + where + " ORDER BY " + order, params);
}

int CatalogDatabase::lastErrorNumber() const noexcept
{
    // Each open() installs a new connection object, so an error from before it is no longer
    // reported.
    return connection_ ? connection_->lastErrorNumber() : 0;
}

std::string CatalogDatabase::lastErrorDescription() const
{
    return connection_ ? connection_->lastErrorDescription() : std::string();
}

} // namespace tarvek::catalogdb

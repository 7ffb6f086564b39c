#include "platform/catalogdb/Connection.h"

#include <sqlite3.h>

#include <cctype>

namespace tarvek::catalogdb::detail {

Connection::Connection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

Connection::~Connection()
{
    close();
}

sqlite3* Connection::handle()
{
    if (!db_)
        raise(DbError::objectClosed());
    return db_;
}

void Connection::close() noexcept
{
    if (!db_)
        return;
    for (auto& [sql, cached] : cache_)
        sqlite3_finalize(cached.stmt);
    cache_.clear();
    // With every statement finalized the close cannot be refused; an open
    // transaction is rolled back by it.
    sqlite3_close(db_);
    db_ = nullptr;
    ++dataEpoch_;
}

Statement Connection::prepare(std::string_view sql, std::string_view subject)
{
    sqlite3* db = handle();
    const std::string key(sql);
    auto it = cache_.find(key);
    if (it != cache_.end() && !it->second.inUse) {
        it->second.inUse = true;
        return Statement(*this, it->second.stmt, &it->second.inUse, subject);
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, key.c_str(), static_cast<int>(key.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(rc, subject);
    }
    if (!stmt) // only blanks or comments
        raise(DbError::invalidArgument("empty SQL statement"));
    // The engine compiles the first statement only; whatever followed it
    // would be silently dropped, so a second statement is refused.
    for (const char* p = tail; p && *p; ++p) {
        if (*p != ';' && !std::isspace(static_cast<unsigned char>(*p))) {
            sqlite3_finalize(stmt);
            raise(DbError::invalidArgument("one SQL statement at a time"));
        }
    }
    if (it == cache_.end() && cache_.size() < kMaxCached) {
        auto [pos, inserted] = cache_.emplace(key, CachedStatement{stmt, true});
        (void)inserted;
        return Statement(*this, stmt, &pos->second.inUse, subject);
    }
    return Statement(*this, stmt, nullptr, subject);
}

void Connection::fail(int resultCode, std::string_view subject)
{
    const char* message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(resultCode);
    const int code = (db_ && sqlite3_extended_errcode(db_) != SQLITE_OK) ? sqlite3_extended_errcode(db_) : resultCode;
    raise(DbError::fromSqlite(code, message ? message : "", subject));
}

void Connection::raise(const DbError& error)
{
    record(error);
    throw error;
}

void Connection::record(const VbError& error)
{
    lastErrorNumber_ = error.number();
    lastErrorDescription_ = error.what();
}

} // namespace tarvek::catalogdb::detail

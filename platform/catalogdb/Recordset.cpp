#include "platform/catalogdb/Recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/catalogdb/Connection.h"
#include "platform/catalogdb/DbError.h"
#include "platform/catalogdb/Identifier.h"
#include "platform/catalogdb/Statement.h"
#include "platform/catalogdb/TableInfo.h"

namespace tarvek::catalogdb {

namespace {

using Row = std::vector<Value>;

std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return out;
}

// Compares the first parts.size() parts of `key` with `parts`.
int comparePrefix(const Row& key, std::span<const Value> parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (const int c = Value::compare(key[i], parts[i]); c != 0)
            return c;
    }
    return 0;
}

struct KeyLess {
    bool operator()(const Row& a, const Row& b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](const Value& x, const Value& y) { return Value::compare(x, y) < 0; });
    }
};

// A row of a table recordset is known by its key; its values are read when
// first needed. A query recordset has every row and no keys.
struct Entry {
    std::uint64_t id;
    Row key;
    std::optional<Row> row;
};

} // namespace

struct Recordset::State {
    std::shared_ptr<detail::Connection> conn;
    Type type = Type::Query;
    std::string table;
    std::vector<std::string> names;
    std::unordered_map<std::string, std::size_t> byName; // lower-case ASCII name -> field

    // Table recordsets.
    std::vector<std::string> keyNames;
    std::vector<std::size_t> keyFields; // field index of each key column
    bool rowidKey = false;              // no primary key: rows are known by rowid
    std::vector<detail::Affinity> affinity;
    std::vector<std::optional<Value>> defaults;
    std::vector<std::string> quotedNames;
    std::string quotedTable;
    std::string keyWhere;      // "k1 IS ? AND k2 IS ?"
    std::string fetchByKeySql; // SELECT * ... WHERE keyWhere
    bool keysSorted = true;
    std::uint64_t seenEpoch = 0;

    std::vector<Entry> entries;
    std::ptrdiff_t pos = 0; // -1: BOF; entries.size(): EOF
    bool noMatch = false;
    std::uint64_t nextId = 1;

    EditMode mode = EditMode::None;
    Row buffer;
    std::vector<bool> dirty;
    std::uint64_t editId = 0;
    Row editKey;

    std::ptrdiff_t size() const { return static_cast<std::ptrdiff_t>(entries.size()); }
    bool onRow() const { return pos >= 0 && pos < size(); }

    [[noreturn]] void raise(const DbError& e) const { conn->raise(e); }

    void requireTable(std::string_view what) const
    {
        if (type != Type::Table)
            raise(DbError::notSupported(what));
    }

    void abandonEdit()
    {
        mode = EditMode::None;
        buffer.clear();
        dirty.clear();
    }

    std::size_t fieldIndex(std::string_view name) const
    {
        auto it = byName.find(lowerAscii(name));
        if (it == byName.end())
            raise(DbError::itemNotFound(name));
        return it->second;
    }

    void setNames(std::vector<std::string> columnNames)
    {
        names = std::move(columnNames);
        for (std::size_t i = 0; i < names.size(); ++i)
            byName.emplace(lowerAscii(names[i]), i);
    }

    Row keyOfRow(const Row& row) const
    {
        Row key;
        for (std::size_t f : keyFields)
            key.push_back(row[f]);
        return key;
    }

    std::optional<Row> fetch(std::string_view where, std::span<const Value> params)
    {
        return fetchSql("SELECT * FROM " + quotedTable + " WHERE " + std::string(where), params);
    }

    std::optional<Row> fetchSql(const std::string& sql, std::span<const Value> params)
    {
        detail::Statement st = conn->prepare(sql, table);
        st.bindAll(params);
        if (!st.step())
            return std::nullopt;
        return st.row();
    }

    const Row& rowAt(std::ptrdiff_t i)
    {
        Entry& e = entries[static_cast<std::size_t>(i)];
        if (!e.row) {
            e.row = fetchSql(fetchByKeySql, e.key);
            if (!e.row)
                raise(DbError::recordDeleted());
        }
        return *e.row;
    }

    std::ptrdiff_t insertPosition(const Row& key) const
    {
        if (!keysSorted)
            return size();
        auto it = std::lower_bound(entries.begin(), entries.end(), key,
                                   [](const Entry& e, const Row& k) { return KeyLess{}(e.key, k); });
        return it - entries.begin();
    }

    std::ptrdiff_t indexOfId(std::uint64_t id) const
    {
        for (std::ptrdiff_t i = 0; i < size(); ++i)
            if (entries[static_cast<std::size_t>(i)].id == id)
                return i;
        return -1;
    }

    // Reads the keys of the whole table in key order. Rows that were known
    // before keep their bookmarks; the cursor stays on the same key, or
    // moves to the row that now follows it when that row is gone.
    void reloadKeys()
    {
        std::map<Row, std::uint64_t, KeyLess> known;
        for (const Entry& e : entries)
            known.emplace(e.key, e.id);
        std::optional<Row> currentKey;
        if (onRow())
            currentKey = entries[static_cast<std::size_t>(pos)].key;
        const bool wasBof = pos < 0;

        std::string keyList;
        if (rowidKey) {
            keyList = "_rowid_";
        } else {
            for (std::size_t i = 0; i < keyFields.size(); ++i)
                keyList += (i ? ", " : "") + quotedNames[keyFields[i]];
        }
        detail::Statement st =
            conn->prepare("SELECT " + keyList + " FROM " + quotedTable + " ORDER BY " + keyList, table);
        std::vector<Entry> fresh;
        while (st.step()) {
            Row key = st.row();
            auto it = known.find(key);
            const std::uint64_t id = it != known.end() ? it->second : nextId++;
            fresh.push_back(Entry{id, std::move(key), std::nullopt});
        }
        entries = std::move(fresh);
        keysSorted = std::is_sorted(entries.begin(), entries.end(),
                                    [](const Entry& a, const Entry& b) { return KeyLess{}(a.key, b.key); });
        if (wasBof && !entries.empty()) {
            pos = -1;
        } else if (currentKey && keysSorted) {
            pos = insertPosition(*currentKey); // the same key, or the row now after it
        } else if (currentKey) {
            auto same = std::find_if(entries.begin(), entries.end(),
                                     [&](const Entry& e) { return comparePrefix(e.key, *currentKey) == 0; });
            pos = same - entries.begin();
        } else {
            pos = size();
        }
        if (entries.empty())
            pos = 0;
        seenEpoch = conn->dataEpoch();
    }

    // A value on its way into a column, made to fit the column's kind as the
    // old engine's typed fields did.
    Value coerce(Value value, std::size_t field) const
    {
        const detail::Affinity a = affinity[field];
        if (value.isNull() || a == detail::Affinity::Text || a == detail::Affinity::Blob)
            return value;
        try {
            if (value.kind() == Value::Kind::Text) {
                const double d = value.asDouble(); // a text that is no number fails here
                if (a == detail::Affinity::Real)
                    return Value(d);
                if (a == detail::Affinity::Numeric && d != std::nearbyint(d))
                    return Value(d);
                return Value(value.asInt64());
            }
            if (value.kind() == Value::Kind::Real && a == detail::Affinity::Integer)
                return Value(value.asInt64());
        } catch (const VbError& e) {
            raise(DbError::conversion(names[field] + ": " + e.what()));
        }
        return value;
    }
};

Recordset::Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;
Recordset::Recordset(std::unique_ptr<State> state) : state_(std::move(state)) {}

Recordset::State& Recordset::live() const
{
    if (!state_)
        throw DbError::objectClosed();
    State& s = *state_;
    if (!s.conn->isOpen())
        s.raise(DbError::objectClosed());
    if (s.type == Type::Table && s.seenEpoch != s.conn->dataEpoch())
        s.reloadKeys();
    return s;
}

Recordset Recordset::openTable(std::shared_ptr<detail::Connection> connection, std::string_view table)
{
    auto s = std::make_unique<State>();
    s->conn = std::move(connection);
    s->type = Type::Table;
    s->table = std::string(table);
    const std::vector<ColumnInfo> columns = detail::readColumns(*s->conn, table);
    s->quotedTable = quoteTableName(table);

    std::vector<std::pair<int, std::string>> keyParts;
    for (const ColumnInfo& c : columns)
        if (c.primaryKeyPosition > 0)
            keyParts.emplace_back(c.primaryKeyPosition, c.name);
    std::sort(keyParts.begin(), keyParts.end());
    for (auto& [position, name] : keyParts)
        s->keyNames.push_back(name);
    s->rowidKey = s->keyNames.empty();

    // The field list is the one "SELECT *" gives, which is what every fetch returns.
    {
        detail::Statement st = s->conn->prepare("SELECT * FROM " + s->quotedTable + " LIMIT 0", table);
        std::vector<std::string> names;
        for (int i = 0; i < st.columnCount(); ++i)
            names.push_back(st.columnName(i));
        s->setNames(std::move(names));
    }
    for (const std::string& name : s->names) {
        s->quotedNames.push_back(isValidIdentifier(name) ? quoteIdentifier(name) : std::string());
        auto info = std::find_if(columns.begin(), columns.end(),
                                 [&](const ColumnInfo& c) { return lowerAscii(c.name) == lowerAscii(name); });
        s->affinity.push_back(info != columns.end() ? detail::affinityOf(info->declaredType) : detail::Affinity::Blob);
        s->defaults.push_back(info != columns.end() ? info->defaultValue : std::nullopt);
    }
    if (s->rowidKey) {
        s->keyWhere = "_rowid_ = ?";
    } else {
        for (const std::string& k : s->keyNames) {
            const std::size_t f = s->fieldIndex(k);
            if (s->quotedNames[f].empty())
                s->raise(DbError::invalidName(k));
            s->keyFields.push_back(f);
            // IS rather than = so that a Null in a key column (which the
            // engine tolerates outside integer keys) still finds its row.
            s->keyWhere += (s->keyWhere.empty() ? "" : " AND ") + s->quotedNames[f] + " IS ?";
        }
    }
    s->fetchByKeySql = "SELECT * FROM " + s->quotedTable + " WHERE " + s->keyWhere;
    s->reloadKeys();
    s->pos = 0;
    return Recordset(std::move(s));
}

Recordset Recordset::openQuery(std::shared_ptr<detail::Connection> connection, std::string_view sql,
                               std::span<const Value> params)
{
    auto s = std::make_unique<State>();
    s->conn = std::move(connection);
    s->type = Type::Query;
    detail::Statement st = s->conn->prepare(sql);
    st.bindAll(params);
    std::vector<std::string> names;
    for (int i = 0; i < st.columnCount(); ++i)
        names.push_back(st.columnName(i));
    s->setNames(std::move(names));
    while (st.step())
        s->entries.push_back(Entry{s->nextId++, {}, st.row()});
    if (!st.isReadOnly())
        s->conn->touch();
    s->pos = 0;
    return Recordset(std::move(s));
}

bool Recordset::isOpen() const noexcept
{
    return state_ && state_->conn->isOpen();
}

void Recordset::close() noexcept
{
    state_.reset();
}

Recordset::Type Recordset::type() const
{
    return live().type;
}

const std::vector<std::string>& Recordset::fieldNames() const
{
    return live().names;
}

bool Recordset::hasField(std::string_view name) const
{
    const State& s = live();
    return s.byName.count(lowerAscii(name)) != 0;
}

std::size_t Recordset::recordCount() const
{
    return live().entries.size();
}

bool Recordset::bof() const
{
    const State& s = live();
    return s.entries.empty() || s.pos < 0;
}

bool Recordset::eof() const
{
    const State& s = live();
    return s.entries.empty() || s.pos >= s.size();
}

void Recordset::moveFirst()
{
    State& s = live();
    s.abandonEdit();
    if (!s.entries.empty())
        s.pos = 0;
}

void Recordset::moveLast()
{
    State& s = live();
    s.abandonEdit();
    if (!s.entries.empty())
        s.pos = s.size() - 1;
}

void Recordset::moveNext()
{
    State& s = live();
    s.abandonEdit();
    if (s.pos < s.size())
        ++s.pos;
}

void Recordset::movePrevious()
{
    State& s = live();
    s.abandonEdit();
    if (s.entries.empty())
        return;
    if (s.pos >= 0)
        --s.pos;
}

Bookmark Recordset::bookmark() const
{
    const State& s = live();
    if (!s.onRow())
        s.raise(DbError::noCurrentRecord());
    return Bookmark{s.entries[static_cast<std::size_t>(s.pos)].id};
}

void Recordset::gotoBookmark(Bookmark bookmark)
{
    State& s = live();
    const std::ptrdiff_t i = s.indexOfId(bookmark.id);
    if (i < 0)
        s.raise(DbError::recordDeleted());
    s.abandonEdit();
    s.pos = i;
}

const Value& Recordset::field(std::string_view name) const
{
    State& s = live();
    return field(s.fieldIndex(name));
}

const Value& Recordset::field(std::size_t index) const
{
    State& s = live();
    if (index >= s.names.size())
        s.raise(DbError::itemNotFound(std::to_string(index)));
    if (s.mode != EditMode::None)
        return s.buffer[index];
    if (!s.onRow())
        s.raise(DbError::noCurrentRecord());
    return s.rowAt(s.pos)[index];
}

const std::vector<std::string>& Recordset::keyFieldNames() const
{
    const State& s = live();
    s.requireTable("keyFieldNames");
    return s.keyNames;
}

bool Recordset::seek(std::initializer_list<Value> keyParts)
{
    return seek(std::span<const Value>(keyParts.begin(), keyParts.size()));
}

bool Recordset::seek(std::span<const Value> keyParts)
{
    State& s = live();
    s.requireTable("seek");
    if (s.rowidKey)
        s.raise(DbError::noCurrentIndex());
    if (keyParts.empty() || keyParts.size() > s.keyFields.size())
        s.raise(DbError::invalidArgument("seek takes 1 to " + std::to_string(s.keyFields.size()) + " key values, " +
                                         std::to_string(keyParts.size()) + " given"));
    Row parts;
    for (std::size_t i = 0; i < keyParts.size(); ++i)
        parts.push_back(s.coerce(keyParts[i], s.keyFields[i]));
    s.abandonEdit();

    std::ptrdiff_t found = -1;
    if (s.keysSorted) {
        auto it = std::lower_bound(s.entries.begin(), s.entries.end(), parts,
                                   [](const Entry& e, const Row& p) { return comparePrefix(e.key, p) < 0; });
        if (it != s.entries.end() && comparePrefix(it->key, parts) == 0)
            found = it - s.entries.begin();
    } else {
        for (std::ptrdiff_t i = 0; i < s.size() && found < 0; ++i)
            if (comparePrefix(s.entries[static_cast<std::size_t>(i)].key, parts) == 0)
                found = i;
    }
    s.noMatch = found < 0;
    s.pos = s.noMatch ? (s.entries.empty() ? 0 : s.size()) : found;
    return !s.noMatch;
}

bool Recordset::noMatch() const
{
    const State& s = live();
    s.requireTable("noMatch");
    return s.noMatch;
}

void Recordset::addNew()
{
    State& s = live();
    s.requireTable("addNew");
    s.abandonEdit();
    for (const auto& d : s.defaults)
        s.buffer.push_back(d.value_or(Value()));
    s.dirty.assign(s.names.size(), false);
    s.mode = EditMode::AddNew;
}

void Recordset::edit()
{
    State& s = live();
    s.requireTable("edit");
    if (!s.onRow())
        s.raise(DbError::noCurrentRecord());
    s.abandonEdit();
    s.buffer = s.rowAt(s.pos);
    s.dirty.assign(s.names.size(), false);
    const Entry& e = s.entries[static_cast<std::size_t>(s.pos)];
    s.editId = e.id;
    s.editKey = e.key;
    s.mode = EditMode::Edit;
}

void Recordset::setField(std::string_view name, Value value)
{
    State& s = live();
    if (s.mode == EditMode::None)
        s.raise(DbError::updateWithoutEdit());
    const std::size_t f = s.fieldIndex(name);
    if (s.quotedNames[f].empty())
        s.raise(DbError::invalidName(s.names[f]));
    s.buffer[f] = s.coerce(std::move(value), f);
    s.dirty[f] = true;
}

void Recordset::update()
{
    State& s = live();
    if (s.mode == EditMode::None)
        s.raise(DbError::updateWithoutEdit());

    std::vector<std::size_t> changed;
    for (std::size_t f = 0; f < s.dirty.size(); ++f)
        if (s.dirty[f])
            changed.push_back(f);
    Row params;
    for (std::size_t f : changed)
        params.push_back(s.buffer[f]);

    std::optional<Row> row;
    Row newKey;
    std::uint64_t id = 0;
    if (s.mode == EditMode::AddNew) {
        std::string sql = "INSERT INTO " + s.quotedTable;
        if (changed.empty()) {
            sql += " DEFAULT VALUES";
        } else {
            std::string columns, marks;
            for (std::size_t i = 0; i < changed.size(); ++i) {
                columns += (i ? ", " : "") + s.quotedNames[changed[i]];
                marks += i ? ", ?" : "?";
            }
            sql += " (" + columns + ") VALUES (" + marks + ")";
        }
        detail::Statement st = s.conn->prepare(sql, s.table);
        st.bindAll(params);
        st.run();
        s.conn->touch(); // should anything below fail, the next use re-reads
        const Value rowid(static_cast<std::int64_t>(sqlite3_last_insert_rowid(s.conn->handle())));
        // Read the row back by its key; a key left Null was filled by the
        // engine (an integer key), so that row is found by its rowid.
        Row bufferKey = s.rowidKey ? Row{rowid} : s.keyOfRow(s.buffer);
        const bool keyComplete =
            std::none_of(bufferKey.begin(), bufferKey.end(), [](const Value& v) { return v.isNull(); });
        row = keyComplete ? s.fetch(s.keyWhere, bufferKey) : s.fetch("_rowid_ = ?", Row{rowid});
        if (!row)
            s.raise(DbError::recordDeleted());
        newKey = s.rowidKey ? bufferKey : s.keyOfRow(*row);
        id = s.nextId++;
    } else {
        if (changed.empty()) {
            s.abandonEdit();
            return;
        }
        std::string sql = "UPDATE " + s.quotedTable + " SET ";
        for (std::size_t i = 0; i < changed.size(); ++i)
            sql += (i ? ", " : "") + s.quotedNames[changed[i]] + " = ?";
        sql += " WHERE " + s.keyWhere;
        for (const Value& k : s.editKey)
            params.push_back(k);
        detail::Statement st = s.conn->prepare(sql, s.table);
        st.bindAll(params);
        st.run();
        s.conn->touch();
        if (sqlite3_changes(s.conn->handle()) == 0)
            s.raise(DbError::recordDeleted());
        const Row lookup = s.rowidKey ? s.editKey : s.keyOfRow(s.buffer);
        row = s.fetch(s.keyWhere, lookup);
        if (!row)
            s.raise(DbError::recordDeleted());
        newKey = s.rowidKey ? s.editKey : s.keyOfRow(*row);
        id = s.editId;
        if (const std::ptrdiff_t old = s.indexOfId(id); old >= 0)
            s.entries.erase(s.entries.begin() + old);
    }
    // Other recordsets on this database see the change through the epoch
    // touched above; this one patches itself instead of re-reading.
    const std::ptrdiff_t at = s.insertPosition(newKey);
    s.entries.insert(s.entries.begin() + at, Entry{id, std::move(newKey), std::move(row)});
    s.pos = at;
    s.abandonEdit();
    s.seenEpoch = s.conn->dataEpoch();
}

void Recordset::cancelUpdate()
{
    State& s = live();
    if (s.mode == EditMode::None)
        s.raise(DbError::updateWithoutEdit());
    s.abandonEdit();
}

Recordset::EditMode Recordset::editMode() const
{
    return live().mode;
}

void Recordset::deleteCurrent()
{
    State& s = live();
    s.requireTable("deleteCurrent");
    if (!s.onRow())
        s.raise(DbError::noCurrentRecord());
    s.abandonEdit();
    {
        detail::Statement st = s.conn->prepare("DELETE FROM " + s.quotedTable + " WHERE " + s.keyWhere, s.table);
        st.bindAll(s.entries[static_cast<std::size_t>(s.pos)].key);
        st.run();
    }
    s.seenEpoch = s.conn->touch();
    s.entries.erase(s.entries.begin() + s.pos);
    if (s.entries.empty())
        s.pos = 0;
}

} // namespace tarvek::catalogdb

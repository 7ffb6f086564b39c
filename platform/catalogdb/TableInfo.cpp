/*
 * Reads table layouts from the SQLite schema and interprets the column text found there. Both
 * table lookups split the name with parseTableName() and confirm its schema through schemaKnown()
 * before that schema appears in SQL. readColumns() hands each default expression to
 * parseDefaultLiteral(), which turns a single literal into a Value and gives nullopt for other
 * expressions. affinityOf() needs only the declared type text, no connection.
 */
#include "platform/catalogdb/TableInfo.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "common/TextTrim.h"
#include "platform/catalogdb/Connection.h"
#include "platform/catalogdb/Identifier.h"
#include "platform/catalogdb/Statement.h"

namespace tarvek::catalogdb::detail {

namespace {

// Changes only a to z, whatever the locale; bytes above 127, such as UTF-8 sequences, pass through
// unchanged.
std::string upperAscii(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : char(c); });
    return out;
}

// The blanks of the C locale's isspace.
constexpr std::string_view kSqlBlanks = " \t\r\n\f\v";

} // namespace

namespace {

// The schema table of the file that holds `name`, ready for SQL text.
std::string schemaTableOf(const TableName& name)
{
    // A schema name cannot be a bound parameter, so it is quoted into the text, while table names
    // are bound.
    return name.schema.empty() ? std::string("sqlite_schema") : quoteIdentifier(name.schema) + ".sqlite_schema";
}

// False for the schema of no file attached to the connection (the engine
// would fail the whole statement on it).
bool schemaKnown(Connection& connection, const TableName& name)
{
    if (name.schema.empty())
        return true;
    Statement st = connection.prepare("SELECT 1 FROM pragma_database_list WHERE name = ? COLLATE NOCASE");
    st.bind(1, Value(name.schema));
    return st.step();
}

} // namespace

// The comparison here is case-sensitive, unlike the one in readColumns(): with a table Items,
// "items" yields false here but is found there. An unparsable name or unknown schema is false, not
// an error.
bool tableExistsExact(Connection& connection, std::string_view name)
{
    const std::optional<TableName> parsed = parseTableName(name);
    if (!parsed || !schemaKnown(connection, *parsed))
        return false;
    Statement st = connection.prepare("SELECT 1 FROM " + schemaTableOf(*parsed) + " WHERE type = 'table' AND name = ?");
    st.bind(1, Value(parsed->table));
    return st.step();
}

std::vector<ColumnInfo> readColumns(Connection& connection, std::string_view table)
{
    const std::optional<TableName> parsed = parseTableName(table);
    if (!parsed)
        connection.raise(DbError::invalidName(table));
    if (!schemaKnown(connection, *parsed))
        connection.raise(DbError::tableNotFound(table));
    {
        Statement kind = connection.prepare("SELECT 1 FROM " + schemaTableOf(*parsed) +
                                            " WHERE type = 'table' AND name = ? COLLATE NOCASE");
        kind.bind(1, Value(parsed->table));
        if (!kind.step())
            connection.raise(DbError::tableNotFound(table));
    }
    Statement st = connection.prepare("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?, ?) "
                                      "ORDER BY cid",
                                      table);
    st.bind(1, Value(parsed->table));
    st.bind(2, Value(parsed->schema.empty() ? std::string("main") : parsed->schema));
    std::vector<ColumnInfo> columns;
    while (st.step()) {
        ColumnInfo c;
        c.name = st.column(0).asText("");
        c.declaredType = st.column(1).asText("");
        c.notNull = st.column(2).asInt64(0) != 0;
        const Value dflt = st.column(3);
        if (!dflt.isNull())
            c.defaultValue = parseDefaultLiteral(dflt.asText());
        // 0 means the column is outside the primary key; key columns count from 1 in key order.
        c.primaryKeyPosition = static_cast<int>(st.column(4).asInt64(0));
        columns.push_back(std::move(c));
    }
    return columns;
}

std::optional<Value> parseDefaultLiteral(std::string_view text)
{
    std::string_view s = text::TrimAny(text, kSqlBlanks);
    // Peels nested parentheses and blanks: "( (5) )" becomes "(5)", then "5".
    while (s.size() >= 2 && s.front() == '(' && s.back() == ')')
        s = text::TrimAny(s.substr(1, s.size() - 2), kSqlBlanks);
    if (s.empty())
        return std::nullopt;
    if (s.front() == '\'') {
        if (s.size() < 2 || s.back() != '\'')
            return std::nullopt;
        std::string out;
        const std::string_view body = s.substr(1, s.size() - 2);
        for (std::size_t i = 0; i < body.size(); ++i) {
            if (body[i] == '\'') {
                // A quote inside the body must be doubled, and the pair yields one: 'it''s' gives
                // it's. A lone quote, as in 'a' || 'b', means an expression.
                if (i + 1 >= body.size() || body[i + 1] != '\'')
                    return std::nullopt; // not one literal
                ++i;
            }
            out += body[i];
        }
        return Value(std::move(out));
    }
    const std::string upper = upperAscii(s);
    // An explicit NULL gives a null Value, which differs from nullopt, the result for text that is
    // not understood.
    if (upper == "NULL")
        return Value();
    if (upper == "TRUE")
        return Value(1);
    if (upper == "FALSE")
        return Value(0);
    std::string_view num = s;
    if (num.front() == '+')
        num.remove_prefix(1);
    const char* end = num.data() + num.size();
    std::int64_t i = 0;
    // The whole text must be consumed, so "1+2" is refused. An integer beyond 64 bits, such as
    // 9223372036854775808, fails here and is read as a real below.
    if (auto r = std::from_chars(num.data(), end, i); r.ec == std::errc() && r.ptr == end)
        return Value(i);
    double d = 0.0;
    if (auto r = std::from_chars(num.data(), end, d); r.ec == std::errc() && r.ptr == end)
        return Value(d);
    return std::nullopt;
}

Affinity affinityOf(std::string_view declaredType)
{
    const std::string t = upperAscii(declaredType);
    // The order of these tests matters, as the first match wins: "POINT" contains INT and is
    // Integer, and "CHARINT" is Integer rather than Text.
    if (t.find("INT") != std::string::npos)
        return Affinity::Integer;
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return Affinity::Text;
    if (t.empty() || t.find("BLOB") != std::string::npos)
        return Affinity::Blob;
    if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
        t.find("DOUB") != std::string::npos)
        return Affinity::Real;
    return Affinity::Numeric;
}

} // namespace tarvek::catalogdb::detail

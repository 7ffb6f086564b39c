#pragma once
// What the engine knows about a table: its columns, their declared types,
// literal defaults and key positions.
//
// Internal to the catalogue database library.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalogdb/TableSchema.h"

namespace tarvek::catalogdb::detail {

class Connection;

// Table names may be qualified with the schema of an attached file
// ("schema.TABLE", see parseTableName); a plain name is in the opened file.

// True when `name` is a table (not a view); exact, case-sensitive comparison.
bool tableExistsExact(Connection& connection, std::string_view name);

// The columns of a table, in table order. Names are compared as the engine
// does (ASCII case ignored). Throws DbError kTableNotFound when there is no
// such table (a view is not a table).
std::vector<ColumnInfo> readColumns(Connection& connection, std::string_view table);

// The value of a column default as the engine keeps its text ("0", "-1",
// "'abc'", "NULL", "(5)"); nullopt for an expression that is not a literal.
std::optional<Value> parseDefaultLiteral(std::string_view text);

// The engine's type affinity of a declared column type.
enum class Affinity { Integer, Real, Numeric, Text, Blob };
Affinity affinityOf(std::string_view declaredType);

} // namespace tarvek::catalogdb::detail

#pragma once
// Description of a catalogue table: what createTable() builds and what
// CatalogDatabase::columns() reports about an existing table.

#include <optional>
#include <string>
#include <vector>

#include "platform/catalogdb/Value.h"

namespace tarvek::catalogdb {

// Storage class of a column. The old catalogues' 16- and 32-bit integers
// are Integer, single and double reals are Real.
enum class ColumnType { Integer, Real, Text };

struct ColumnSchema {
    std::string name;
    ColumnType type = ColumnType::Integer;
    // The value an added row gets when the column is not set. A Null here
    // writes an explicit DEFAULT NULL; no value writes no default at all.
    std::optional<Value> defaultValue;
    bool notNull = false;
};

struct TableSchema {
    std::string name;
    std::vector<ColumnSchema> columns;
    // Key columns in key order; they are made NOT NULL. Empty: no key.
    std::vector<std::string> primaryKey;
};

// A column of an existing table.
struct ColumnInfo {
    std::string name;
    std::string declaredType; // as written in the table's definition, e.g. "INTEGER"
    bool notNull = false;
    // The column's default when it is a plain literal (number, text,
    // NULL); nullopt when the column has no default or an expression one.
    std::optional<Value> defaultValue;
    int primaryKeyPosition = 0; // 1-based place in the primary key, 0 if not a key column
};

} // namespace tarvek::catalogdb

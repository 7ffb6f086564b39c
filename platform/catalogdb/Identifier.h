#pragma once
// Names of tables and columns that go into SQL text. Values never do (they
// are bound); names cannot be bound, so every name is checked and quoted
// before it is written into a statement.
//
// A valid name is 1 to 64 characters of ASCII letters, digits, underscore
// and non-ASCII characters (the catalogues have Japanese column names such
// as 辺長呼び名), in well-formed UTF-8. Blanks, quotes, brackets,
// punctuation and control characters are refused.

#include <optional>
#include <string>
#include <string_view>

namespace tarvek::catalogdb {

bool isValidIdentifier(std::string_view name);

// The name in double quotes, ready for SQL text. Throws DbError
// kInvalidName when the name is not valid.
std::string quoteIdentifier(std::string_view name);

// A table name as the table operations take it: "TABLE" in the file the
// database was opened on, or "schema.TABLE" in a file attached to the same
// connection (CatalogTransaction). Both parts must be valid names.
struct TableName {
    std::string schema; // empty: the opened file itself
    std::string table;
};
// nullopt when the text is not one valid name or two joined by one ".".
std::optional<TableName> parseTableName(std::string_view name);
// "TABLE" or "schema"."TABLE", ready for SQL text; DbError kInvalidName
// when the name does not parse.
std::string quoteTableName(std::string_view name);

} // namespace tarvek::catalogdb

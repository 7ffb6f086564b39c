#pragma once
// Turns the text sources of a factory catalogue database (one folder of
// table files) into the database file the program ships. The anchor
// catalogues and the reaction-body database are built this way; each
// library only names its tables (and views).
//
// Source layout: one folder per database file, holding one file per table
// named after the table with the extension ".tsv". A table file is UTF-8
// text, lines ending in LF (a CR before it is ignored), cells separated by
// one TAB:
//   - the first line names the columns; every name must be a column of the
//     table's layout, none may repeat, and every key column must be named;
//     columns left out take the layout's default in every row;
//   - every further line is one row with exactly one cell per named column;
//     an empty line is skipped;
//   - an empty text cell stores the empty text, an empty number cell Null;
//     a cell of a whole-number column must be a
//     plain decimal integer that fits 32 bits, a cell of a real column a
//     finite decimal number, a text cell any well-formed UTF-8.
// Cells cannot hold a TAB or a line break; there is no quoting.
//
// Anything else is refused with a LoadError that names the file and line,
// so a typing slip in a catalogue stops the build instead of shipping a
// catalogue the program misreads.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/TableSchema.h"
#include "platform/catalogdb/Value.h"

namespace tarvek::catalogdb::TsvLoader {

// A catalogue source that cannot be turned into a database. what() reads
// "file:line: reason" (just "file: reason" when no single line is at fault),
// the form editors and build logs link to the place.
class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, int line, const std::string& reason);

    const std::string& file() const noexcept { return file_; }
    int line() const noexcept { return line_; } // 1-based; 0 when not tied to a line
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string file_;
    int line_;
    std::string reason_;
};

// One table file, checked and converted to the column types.
struct TableData {
    std::string table;                    // the layout's table name
    std::vector<std::string> columns;     // as named by the header, in file order
    std::vector<std::vector<Value>> rows; // one value per named column
    std::vector<int> lines;               // source line of each row
};

// A stored query of the database: a view over its tables, kept in the
// database so that every reader sees the same rows in the same order. The
// text is the library's own fixed SELECT, never built from values.
struct ViewSchema {
    std::string name;
    std::string select;
};

// Everything one database file holds: the tables (each with its .tsv file)
// and the views made over them after the rows are in.
struct DatabaseLayout {
    std::vector<TableSchema> tables;
    std::vector<ViewSchema> views;
};

// The extension of a table file.
inline constexpr std::string_view kTableFileExtension = ".tsv";

// Reads one table file's text against the table's layout. fileLabel names
// the file in errors. Throws LoadError.
TableData ParseTable(std::string_view text, const TableSchema& schema, std::string_view fileLabel);

// Creates the table on the open database and inserts the parsed rows with
// bound values, in the caller's transaction. A row the database refuses (a
// duplicate key, a Null in a column that needs a value) throws LoadError
// with its line.
void LoadTable(CatalogDatabase& db, const TableSchema& schema, const TableData& data, std::string_view fileLabel);

// Builds the database `output` from the source folder `folder` by `layout`.
// Every table of the layout must have its file and no other table file may
// lie there; `label` names the database in those errors. The database is
// written under a temporary name beside `output`, all rows and views in one
// transaction, and takes the name `output` only when complete, so a failed
// build leaves an existing output as it was. Throws LoadError (sources) or
// DbError (the database file itself).
void BuildDatabase(const std::filesystem::path& output, const std::filesystem::path& folder,
                   const DatabaseLayout& layout, std::string_view label);

} // namespace tarvek::catalogdb::TsvLoader

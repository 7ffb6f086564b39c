#pragma once
// Connection and recordset routines for the databases that a window keeps
// open while it works (the search-condition database of the anchor library;
// the cost-estimate library has the same routines for its own files).
// Nothing here knows a table: the routines take a database and a statement.
//
// A "connection" is a catalogdb::CatalogDatabase, a "recordset" a
// catalogdb::Recordset; a closed (default) recordset stands for "no
// recordset". Statements take their values as bound parameters ("?"), so no
// value ever becomes part of the SQL text.
//
// Connections are shared, not exclusive: the holder (a form) keeps one open
// for as long as it is shown, and a version query may open a second one on
// the same file meanwhile.
//
// Failures come back as catalogdb::DbError; only CloseRecordset absorbs
// them, and TableExists answers false for a closed connection.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Recordset.h"
#include "platform/catalogdb/Value.h"

namespace tarvek::anchor::ADOFunction {

// Opens the database file at `path` into `connection` (closing whatever it
// held). A missing or unreadable file throws DbError and leaves the
// connection closed. `exclusive` locks the file against every other opener
// for as long as the connection stays open.
void OpenConnection(catalogdb::CatalogDatabase& connection, const std::filesystem::path& path, bool exclusive = false);

// Closes the connection. Closing one that is not open is an error
// (DbError kObjectClosed), as it is for the callers' own bookkeeping a sign
// of a connection closed twice.
void CloseConnection(catalogdb::CatalogDatabase& connection);

// Runs `sql` on the connection and puts the result into `recordset`,
// replacing what it held. A SELECT gives an open recordset standing on its
// first row; a statement that returns no rows (INSERT, UPDATE, DELETE)
// leaves the recordset closed. A failing statement throws DbError and also
// leaves the recordset closed.
void OpenRecordset(catalogdb::CatalogDatabase& connection, catalogdb::Recordset& recordset, std::string_view sql,
                   const std::vector<catalogdb::Value>& params = {});

// Closes the recordset when it is open; never fails.
void CloseRecordset(catalogdb::Recordset& recordset) noexcept;

// Moves to the next row unless the recordset is at its end; true when a
// current row exists afterwards. DbError kObjectClosed on a closed recordset.
bool MoveNextRecord(catalogdb::Recordset& recordset);

// Counts the rows by walking from the first to the end; the cursor is left
// at the end (EOF). DbError kObjectClosed on a closed recordset.
std::int32_t CountRecords(catalogdb::Recordset& recordset);

// True when the database holds a table (not a view) whose name equals
// `name` exactly, case-sensitively; false otherwise and on a closed
// connection. A database that cannot be read (damaged, locked) throws
// DbError: it is not a database without the table.
bool TableExists(catalogdb::CatalogDatabase& connection, std::string_view name);

} // namespace tarvek::anchor::ADOFunction

#pragma once
// The anchor catalogues of an older installation (Version 11.00 / 11.01)
// are Jet databases: dbTMST.mdb, dbTENDON.mdb, dbNAME.mdb and
// dbAncKensaku.mdb. The import turns each into a catalogue of ours, table by
// table, before the upgrade statements run on it as on any catalogue.
//
// Only the catalogue's own tables and columns are taken: a table or column
// the catalogue does not have, a table or column it needs that is missing,
// or a value of the wrong kind refuses the file with an error naming file,
// table and column. FileVersionTBL is optional (11.01 and older lack it), as
// are the display-order columns the upgrade adds (MT_MEDISPNO, DispNo).

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::quantity {

// "dbTMST.sqlite" -> "dbTMST.mdb": the older installation's name of a catalogue.
std::string JetFileName(std::string_view catalogue);

// Builds the new catalogue `target` (which must not exist yet) from the Jet
// database `source` of `catalogue` (a name of AnchorDatabaseFiles()). Throws
// VbError; `target` may be left half written and is the caller's to remove.
void ImportJetCatalogue(const std::filesystem::path& source, std::string_view catalogue,
                        const std::filesystem::path& target);

} // namespace tarvek::quantity

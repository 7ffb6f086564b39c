#pragma once
// Turns the text sources of the factory anchor catalogues into the catalogue
// database files the program ships.
//
// Source layout: one folder per database file, named after it without the
// extension (dbTMST, dbTENDON, dbNAME, dbAncKensaku), holding one file per
// table named after the table with the extension ".tsv" (TMST.tsv,
// FileVersionTBL.tsv, ...). The file format and its checks are those of
// every factory database (platform/catalogdb/TsvLoader.h); this unit names
// the anchor catalogues' tables.

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/catalogdb/TableSchema.h"
#include "platform/catalogdb/TsvLoader.h"

namespace tarvek::anchor::CatalogLoader {

using catalogdb::TsvLoader::kTableFileExtension;
using catalogdb::TsvLoader::LoadError;
using catalogdb::TsvLoader::LoadTable;
using catalogdb::TsvLoader::ParseTable;
using catalogdb::TsvLoader::TableData;

// The table layouts of a catalogue database, by the file's name without its
// extension: "dbTMST", "dbTENDON", "dbNAME", "dbAncKensaku". Each holds its
// FileVersionTBL. An unknown name gives an empty list.
std::vector<catalogdb::TableSchema> SchemasForCatalog(std::string_view stem);

// Builds the database `output` from the source folder `folder`, whose name
// selects the layouts (SchemasForCatalog). Every table of the layouts must
// have its file and no other table file may lie there. The database is
// written under a temporary name beside `output`, all rows in one
// transaction, and takes the name `output` only when complete, so a failed
// build leaves an existing output as it was. Throws LoadError (sources) or
// catalogdb::DbError (the database file itself).
void BuildCatalog(const std::filesystem::path& output, const std::filesystem::path& folder);

} // namespace tarvek::anchor::CatalogLoader

#pragma once
// Layout of the search-condition database: which anchor methods the method
// search knows, the tendon types each offers, the search marks each
// carries, the factory copies of those three tables and the file version.
//
// The file lies in the anchor database folder beside the method master.
// The library reads only the columns below; the factory copies have exactly
// the columns of their working tables in the same order, because the
// factory restore copies whole rows ("INSERT INTO t SELECT * FROM Backupt").
//
// Keys: a method appears once in KouhouListTBL, a tendon type once per
// method, a mark once per method. The keys make a duplicate a DbError
// kDuplicateKey instead of a method listed twice in the search windows.

#include <string_view>
#include <vector>

#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/TableSchema.h"

namespace tarvek::anchor {

// Name of the database file inside the anchor database folder.
inline constexpr std::string_view kSearchConditionFileName = "dbAncKensaku.sqlite";

inline constexpr std::string_view kKouhouListTBL = "KouhouListTBL";
inline constexpr std::string_view kKikakuTypeTBL = "KikakuTypeTBL";
inline constexpr std::string_view kCheckMarkTBL = "CheckMarkTBL";
inline constexpr std::string_view kBackupKouhouListTBL = "BackupKouhouListTBL";
inline constexpr std::string_view kBackupKikakuTypeTBL = "BackupKikakuTypeTBL";
inline constexpr std::string_view kBackupCheckMarkTBL = "BackupCheckMarkTBL";
inline constexpr std::string_view kFileVersionTBL = "FileVersionTBL";

// KouhouListTBL, one row per anchor method, key KouhouID:
//   KouhouID   Integer  method number
//   KouhouName Text     method name
//   JyoukenID  Integer  1: permanent anchor method (default 0)
//   DelFlag    Integer  0: in use; else hidden from the method queries (default 0)
//   DispNo     Integer  display position, ascending
catalogdb::TableSchema KouhouListTBLSchema();

// KikakuTypeTBL, one row per tendon type of a method, key (KouhouID, KikakuID):
//   KouhouID     Integer  method number
//   KikakuID     Integer  number of the type within its method, from 0
//   KikakuName   Text     name of the type
//   KouhouTypeID Integer  tendon kind 1 to 9 (9: user-registered methods)
catalogdb::TableSchema KikakuTypeTBLSchema();

// CheckMarkTBL, one row per search mark of a method, key (KouhouID, TypeItemID):
//   KouhouID   Integer  method number
//   TypeItemID Integer  mark number 1 to 14
catalogdb::TableSchema CheckMarkTBLSchema();

// The factory copies: same columns, same order, same keys.
catalogdb::TableSchema BackupKouhouListTBLSchema();
catalogdb::TableSchema BackupKikakuTypeTBLSchema();
catalogdb::TableSchema BackupCheckMarkTBLSchema();

// FileVersionTBL: the version text of the file in FileVersion of its first
// (only) row, e.g. "14.02". Files made before the table existed lack it.
catalogdb::TableSchema FileVersionTBLSchema();

// Every table of a current file, working tables first, FileVersionTBL last.
std::vector<catalogdb::TableSchema> SearchConditionSchemas();

// Creates the tables of SearchConditionSchemas() on an open, empty
// database; without FileVersionTBL when withFileVersionTable is false (the
// layout of the oldest files). Throws DbError.
void CreateSearchConditionTables(catalogdb::CatalogDatabase& db, bool withFileVersionTable = true);

} // namespace tarvek::anchor

#pragma once
// Table layouts and file names of the three anchor catalogues:
//   dbTMST.sqlite   table TMST    the anchor-method master
//   dbTENDON.sqlite table TENDON  the tendon specifications (+ FileVersionTBL)
//   dbNAME.sqlite   table NAME    the plate and nut names of each method
//
// The schemas are what a new catalogue is created from (the factory
// catalogues, the test fixtures). Each column's default is the value the
// readers give a Null in that column, so an added row that leaves a column
// unset reads the same whether the engine stored the default or a Null; the
// readers still map Null to those values, because catalogues converted from
// older files carry Nulls.
//
// Numbered columns are the base name followed by the number in plain
// decimal (MT_STANAME1, TD_PLTLEG10); load columns have an SI twin with
// "SI" appended (MT_TENLD1SI, TD_TENLDSI); the drilling-kind texts append
// the kind and then the text column (MT_TYPNAME23 = kind 2, column 3).

#include "platform/catalogdb/TableSchema.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

// File names inside the catalogue folder (also the names in the error box).
inline constexpr std::string_view kTmstFileName = "dbTMST.sqlite";
inline constexpr std::string_view kTendonFileName = "dbTENDON.sqlite";
inline constexpr std::string_view kNameFileName = "dbNAME.sqlite";

// Table names.
inline constexpr std::string_view kTmstTable = "TMST";
inline constexpr std::string_view kTendonTable = "TENDON";
inline constexpr std::string_view kNameTable = "NAME";
inline constexpr std::string_view kFileVersionTable = "FileVersionTBL";
inline constexpr std::string_view kFileVersionColumn = "FileVersion";

// Series sizes of the numbered columns.
inline constexpr int kTmstTypeCount = 7;        // MT_...1 .. MT_...7 (tendon types)
inline constexpr int kTmstDrillKindCount = 5;   // MT_TYPNAME1j .. MT_TYPNAME5j
inline constexpr int kTmstDrillTextCount = 4;   // MT_TYPNAMEi1 .. MT_TYPNAMEi4
inline constexpr int kTendonPlateCount = 10;    // TD_PLTLEG1 .. TD_PLTLEG10 and friends
inline constexpr int kTendonMinLenCount = 2;    // TD_MAN1, TD_MAN2 ...
inline constexpr int kTendonDrillKindCount = 5; // TD_SAKU1 .. TD_SAKU5
inline constexpr int kNameVariantCount = 10;    // NM_PLATE1 .. NM_PLATE10, NM_NAT1 ..

// "MT_STANAME" + 1 -> "MT_STANAME1".
std::string NumberedColumn(std::string_view base, int number);

// Key columns in key order (the primary key of each table).
const std::vector<std::string>& TmstKeyColumns();   // MT_CODE, MT_MECODE
const std::vector<std::string>& TendonKeyColumns(); // TD_CODE, TD_MECODE, TD_STCODE, TD_NUM
const std::vector<std::string>& NameKeyColumns();   // NM_CODE, NM_MECODE

// TMST. withMeDispNo false gives the layout of the older catalogues, which
// lack the display-order column MT_MEDISPNO (the reader then uses
// MT_MECODE). MT_TEITYAKUGUn and MT_KAKOUKOU default to -1 (no
// anchorage-device / processing kind): they are never written by the
// editors, so an added row keeps these defaults.
catalogdb::TableSchema TmstSchema(bool withMeDispNo = true);

// TENDON: every column of the tendon-specification record.
catalogdb::TableSchema TendonSchema();

// NAME: key and the ten plate and ten nut names.
catalogdb::TableSchema NameSchema();

// FileVersionTBL: one text column FileVersion (e.g. "14.02"), no key.
catalogdb::TableSchema FileVersionSchema();

} // namespace tarvek::anchor

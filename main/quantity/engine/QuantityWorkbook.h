#pragma once
// The quantity list workbooks, laid out as printable pages: the calculation
// workbook (sheets "総括表", "計算書", "集計表(参考)": five columns, pages
// of a title row, a heading row and 29 item rows) and the overview workbook
// (sheet "一覧表": 18 columns, A3 landscape, pages of 30 item rows, the
// anchor types in blocks of 14 across). Every page has its frame of borders
// and a page break before it (but the first of a sheet); a quantity becomes
// a number cell that keeps the decimals of its text.
//
// Both are models (xlsx::Workbook); SaveQuantityWorkbook writes one
// atomically.

#include "main/quantity/engine/QuantityListRules.h"
#include "platform/xlsx/Workbook.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace tarvek::quantity {

inline constexpr int kKeisanPageRows = 31; // title, heading, 29 items
inline constexpr int kKeisanPageItems = 29;
inline constexpr int kIchiranPageRows = 32; // title, heading, 30 items
inline constexpr int kIchiranPageItems = 30;
inline constexpr int kIchiranTypesPerBlock = 14;
inline constexpr char kIchiranSheetName[] = "一覧表";

// The calculation workbook. Each sheet is hidden when its list's print
// flag is off (the calculation sheet by its first group's flag).
xlsx::Workbook MakeKeisanBook(const QuantityLists& lists);

// The overview workbook, headed by anchor length (header kind 0) or total
// length (any other kind).
xlsx::Workbook MakeIchiranSheet(const QuantityLists& lists, std::int16_t headerKind);

// Writes `book` to `target` through the private temporary folder; the
// target is replaced in one step or left as it was. Throws VbError naming
// the file and the reason.
void SaveQuantityWorkbook(const xlsx::Workbook& book, const std::filesystem::path& target,
                          const std::filesystem::path& scratchFolder);

} // namespace tarvek::quantity

#pragma once
// The cost list per anchor layout ("アンカー配置別概算工事費一覧表") as a
// workbook: every row of the pattern list with its lengths, amounts and
// construction days, taken from the list's display texts in the current
// order, so the sheet shows exactly what the window shows. Plain C++ on the
// workbook model; the window only asks for the file name and opens the
// written file.

#include <string>
#include <vector>

namespace tarvek::xlsx {
class Workbook;
struct ExcelOutputState;
} // namespace tarvek::xlsx

namespace tarvek::results {

inline constexpr const char* kCostListTitle = "アンカー配置別概算工事費一覧表";

// A list text through a numeric picture: a text that reads as a number is
// written again with the picture, any other text ("", "-", an error text)
// stays as it is.
std::string FormatListText(const std::string& text, const char* picture);

// Fills the first sheet of `workbook` (one is added when it has none).
// `texts` is the list snapshot (ResultList::CollectListTexts), `checkedRow`
// the row marked "☆" (0 none), `days` and `maintenance` the estimate
// options that decide which columns stay. False when `state` was cancelled
// between two rows or after the borders.
bool ExcelCostList(xlsx::Workbook& workbook, const std::vector<std::vector<std::string>>& texts, int checkedRow,
                   bool days, bool maintenance, const xlsx::ExcelOutputState& state);

} // namespace tarvek::results

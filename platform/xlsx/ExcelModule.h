#pragma once
// The small operations the results and comparison windows fill their
// workbooks with, on the workbook model instead of a live spreadsheet
// program. The program's version check, its standard-font juggling and
// showing its window have no counterpart: the model is written once
// (SaveWorkbook) and the finished file is opened with the desktop's program.
//
// A mark is a cell whose whole text is "#" + name + "#".

#include <atomic>
#include <filesystem>
#include <string_view>

namespace tarvek::xlsx {

class Sheet;
class Workbook;

// The cancel state of one output: 0 while it may go on; a wait window's
// cancel sets 2 (from another thread, hence atomic); the fill tests it
// between two steps.
struct ExcelOutputState {
    std::atomic<int> ExcelCancelState{0};
    bool cancelled() const { return ExcelCancelState.load() != 0; }
};

namespace ExcelModule {

void ResetExcelState(ExcelOutputState& state);

// With an empty name a new workbook of one sheet ("Sheet1"); otherwise the
// workbook a layout file describes (ReadLayout: a damaged file is VbError
// naming file and place).
void OpenWorkbook(Workbook& workbook, const std::filesystem::path& layoutFile);

// Puts the picture file (PNG or JPEG) with its top-left corner at the mark,
// scaled to `scalePercent` of its own size, then empties the mark's cell. A
// picture file that does not exist only empties the cell. A mark that is not
// on the sheet is VbError 91 naming mark and sheet; a file that is no PNG or
// JPEG is VbError 321 naming it.
void PutPictureAtMark(Sheet& sheet, std::string_view mark, const std::filesystem::path& pictureFile, long scalePercent);

// The mark's cell takes `text` (as text). A missing mark is VbError 91.
void PutTextAtMark(Sheet& sheet, std::string_view mark, std::string_view text);

// Always text, also when it reads as a number (the spreadsheet program
// turned such a text into a number unless the cell was formatted "@"): a
// caller that means a number writes it with Sheet::setNumber and a format.
void PutCellText(Sheet& sheet, long row, long column, std::string_view text);

// `count` copies of row `row` directly below it; 0 inserts nothing.
void RepeatRow(Sheet& sheet, long row, long count);

} // namespace ExcelModule

} // namespace tarvek::xlsx

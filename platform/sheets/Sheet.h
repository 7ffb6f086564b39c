#pragma once
// One grid sheet as the table files keep it: numbered data rows and columns
// (both from 1), each cell a text, with the column-header rows above the data
// and a type per column that tells an editor how to show and enter a cell.
//
// The file format (UTF-8, one line per row, cells separated by one TAB,
// lines ended by LF; a CR before the LF is dropped):
//
//   TARVEK-SHEET<TAB>1                          first line, always
//   columns<TAB><n>                             column count, 1 to 256
//   types<TAB><t1>...<TAB><tn>                  T text, N number, F flag (check box)
//   header<TAB><c1>...<TAB><cn>                 a column-header row; none or more, top first
//   visible<TAB><k>                             optional: rows an editor shows at once
//   data                                        the data rows follow, row 1 first
//   <c1><TAB>...<TAB><cn>                       exactly n cells a line
//
// In text, flag and header cells a backslash escapes: "\t" TAB, "\n" line
// break (two-line headers), "\\" backslash; any other escape is an error.
// A number cell is empty or a plain decimal ("-12", "0.7133", "1.5e3"), with
// nothing around it: a cell of blanks is not a number. A flag cell holds any
// text; readers take "" and "0" as false. Every fault names the file, the
// line of the file and, for a cell, its data row and column.

#include "common/VbError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::sheets {

enum class CellType { Text, Number, Flag };

class Sheet {
public:
    Sheet() = default;
    explicit Sheet(int columns, int rows = 0);

    int columnCount() const { return static_cast<int>(types_.size()); }
    int rowCount() const { return static_cast<int>(rows_.size()); }

    // Growing adds empty cells (text columns); shrinking drops the rows or
    // columns beyond the new count.
    void setColumnCount(int columns);
    void setRowCount(int rows);

    CellType columnType(int column) const;
    void setColumnType(int column, CellType type);

    // A cell beyond the row count reads as empty, as an unused grid row does;
    // a row or column below 1, or a column beyond the count, is an error.
    const std::string& cell(int row, int column) const;
    void setCell(int row, int column, std::string text);

    // Header rows, top first; each holds columnCount() texts.
    const std::vector<std::vector<std::string>>& headerRows() const { return headers_; }
    void addHeaderRow(std::vector<std::string> texts);
    void setHeader(int headerRow, int column, std::string text);

    int visibleRows() const { return visibleRows_; }
    void setVisibleRows(int rows) { visibleRows_ = rows; }

    bool operator==(const Sheet&) const = default;

private:
    void checkColumn(int column) const;

    std::vector<CellType> types_;
    std::vector<std::vector<std::string>> headers_;
    std::vector<std::vector<std::string>> rows_;
    int visibleRows_ = 0;
};

// A file that breaks the format; number() is 321 (invalid file format).
// line is the 1-based line of the file; row and column are the data row and
// column of the cell at fault, 0 when the fault is not in a data cell.
class SheetFormatError : public VbError {
public:
    SheetFormatError(std::string file, int line, int row, int column, const std::string& reason);

    const std::string& file() const noexcept { return file_; }
    int line() const noexcept { return line_; }
    int row() const noexcept { return row_; }
    int column() const noexcept { return column_; }

private:
    std::string file_;
    int line_;
    int row_;
    int column_;
};

// The bytes of a file named `fileName` (for messages only) as a sheet.
Sheet parseSheet(std::string_view bytes, std::string_view fileName);

// The file's bytes for a sheet. Throws VbError 5 when a number cell holds
// something that is not a number, or a header row has the wrong width.
std::string formatSheet(const Sheet& sheet);

// Reads a sheet file. A missing file is VbError 53, an unreadable one 75
// (see readFileBytes), a malformed one SheetFormatError.
Sheet loadSheet(const std::filesystem::path& file);

// Saves through AtomicFile (a failed save leaves the old file) and then
// bumps the save generation.
void saveSheet(const std::filesystem::path& file, const Sheet& sheet);

// Grows by one with every successful saveSheet in this process, so that
// whoever holds tables read from sheet files can tell that one was saved.
std::uint64_t saveGeneration() noexcept;

// True when `text` is a number cell's valid content (empty included).
bool isNumberCell(std::string_view text) noexcept;

} // namespace tarvek::sheets

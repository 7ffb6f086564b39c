#pragma once
// A workbook held in memory: the sheets the results and comparison windows
// fill before the whole workbook is written once (XlsxWriter.h). The original
// drove a live spreadsheet program cell by cell; here every operation it used
// (values, styles on ranges, row copies, sheet copies, marks, pictures) works
// on plain data, so a fill is tested without any outside program.
//
// Rows and columns are 1-based, as the original addressed them. A cell holds
// text, a number or a formula (or nothing but its style). Styles live on the cells; an
// operation on a range creates the empty cells it styles, so a border or a
// centred-across heading reaches cells that hold no value.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::xlsx {

// Excel's limits; a model larger than this could not be written.
inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;
// The error number the spreadsheet program gave for an operation it refused
// (a bad sheet name, an overlapping merge, a file it could not write).
inline constexpr int kRefused = 1004;

enum class HAlign : std::uint8_t { General, Left, Centre, Right, CentreAcross };
enum class VAlign : std::uint8_t { Bottom, Centre, Top };
enum class Edge : std::uint8_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
// "Hair" is the hairline (weight 1) the original's lists use.
enum class Line : std::uint8_t { None, Hair, Thin, Medium, Thick, Double, Dotted, Dashed };

struct Font {
    std::string name; // empty: the workbook's font
    double size = 0;  // points; 0: the workbook's size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::uint32_t colour = 0; // 0xRRGGBB
    bool operator==(const Font&) const = default;
};

struct Style {
    std::string numberFormat; // "" general, "@" text, "0.0", "#,##0" ...
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;
    // The text kept this many steps (about a character each) from the cell's
    // aligned edge, so that the texts of two cells never touch.
    std::uint8_t indent = 0;
    Font font;
    std::array<Line, 4> borders{};     // indexed by Edge
    std::optional<std::uint32_t> fill; // background 0xRRGGBB
    Line border(Edge e) const { return borders[static_cast<std::size_t>(e)]; }
    bool operator==(const Style&) const = default;
};

// A formula cell keeps its formula without the leading "=" in `text` and
// the result last known in `number`: the spreadsheet program computes it
// again on opening, and a viewer that does not shows that result.
struct Cell {
    enum class Kind : std::uint8_t { Empty, Text, Number, Formula };
    Kind kind = Kind::Empty;
    std::string text;
    double number = 0;
    Style style;
    bool operator==(const Cell&) const = default;
};

struct CellRef {
    int row = 1;
    int column = 1;
    bool operator==(const CellRef&) const = default;
    auto operator<=>(const CellRef&) const = default;
};

// An inclusive block of cells.
struct Range {
    int firstRow = 1, firstColumn = 1, lastRow = 1, lastColumn = 1;
    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool operator==(const Range&) const = default;
};

// "A1", "AB12" and "A1:C3" (a single cell is a one-cell range). Throws
// VbError(5) on anything else, so a layout file's bad reference is caught.
CellRef ParseCellRef(std::string_view text);
Range ParseRange(std::string_view text);
std::string ColumnName(int column);
std::string CellName(int row, int column);
std::string RangeName(const Range& range);

enum class Orientation : std::uint8_t { Portrait, Landscape };

struct PageSetup {
    Orientation orientation = Orientation::Portrait;
    int paper = 0; // Excel's paper code: 0 printer default, 8 A3, 9 A4
    // Margins in inches, Excel's own unit; negative: Excel's default.
    double marginLeft = -1, marginRight = -1, marginTop = -1, marginBottom = -1;
    // Fit to so many pages across and down (0 = as many as needed);
    // both 0 prints at 100 %.
    int fitWidth = 0, fitHeight = 0;
    std::optional<Range> printArea;
    // Rows printed at the top of every page (first, last).
    std::optional<std::pair<int, int>> repeatRows;
    bool operator==(const PageSetup&) const = default;
};

// A picture (PNG or JPEG bytes) with its top-left corner at a cell, scaled
// evenly by `scale` (1 = the size the picture file gives).
struct Picture {
    CellRef at;
    double scale = 1;
    std::shared_ptr<const std::string> bytes; // shared by sheet copies
    std::string name;                         // where it came from, for messages
    bool operator==(const Picture& o) const
    {
        return at == o.at && scale == o.scale && name == o.name &&
               (bytes == o.bytes || (bytes && o.bytes && *bytes == *o.bytes));
    }
};

// A chart of ranges of cells, its top-left corner at a cell. Each series
// shows `values` against `categories` (optional); a series names the sheet
// of its cells, empty for the chart's own sheet. `name` is the chart's
// alternative text, by which the user tells the charts of a sheet apart.
enum class ChartKind : std::uint8_t { Column, Bar, Line };

struct ChartSeries {
    std::string name;
    std::string sheet;
    std::optional<Range> categories;
    Range values;
    bool operator==(const ChartSeries&) const = default;
};

struct Chart {
    std::string name;
    std::string title;
    ChartKind kind = ChartKind::Column;
    CellRef at;
    double width = 480, height = 288; // pixels
    std::vector<ChartSeries> series;
    bool operator==(const Chart&) const = default;
};

// The formula with the row of each of its cell references replaced by what
// `shift` answers for it (row, the row is absolute ("$"), the reference
// names a sheet). Texts in quotes, sheet names and function names are left
// as they are. A row that ends outside a sheet is VbError 1004.
std::string ShiftFormulaRows(std::string_view formula,
                             const std::function<int(int row, bool absolute, bool qualified)>& shift);

class Sheet {
public:
    explicit Sheet(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The cell, made empty with the sheet's default style when it is new.
    Cell& cell(int row, int column);
    const Cell* find(int row, int column) const;
    const std::map<CellRef, Cell>& cells() const { return cells_; }

    void setText(int row, int column, std::string_view text);
    void setNumber(int row, int column, double value);
    // A leading "=" is dropped; `result` is the value known before the
    // spreadsheet program computes it (an empty formula is VbError 5).
    void setFormula(int row, int column, std::string_view formula, double result = 0);
    void clearValue(int row, int column); // the style stays

    // Style operations on a block; every cell of it is made.
    void setBorder(const Range& range, Edge edge, Line line);
    void borderAround(const Range& range, Line line);
    void setHAlign(const Range& range, HAlign align);
    void setVAlign(const Range& range, VAlign align);
    void setWrap(const Range& range, bool wrap);
    void setIndent(const Range& range, std::uint8_t indent);
    void setNumberFormat(const Range& range, std::string_view format);
    void setFont(const Range& range, const Font& font);
    void setFill(const Range& range, std::optional<std::uint32_t> rgb);
    void setStyle(const Range& range, const Style& style);

    // What the original set on "all cells": the existing cells change, and
    // every cell made later starts from it.
    Style& defaultStyle() { return defaultStyle_; }
    const Style& defaultStyle() const { return defaultStyle_; }
    void setDefaultHAlign(HAlign align);
    void setDefaultNumberFormat(std::string_view format);

    void setColumnWidth(int column, double characters);
    void setColumnWidth(int first, int last, double characters);
    void setRowHeight(int row, double points);
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }

    // A merge may not overlap another (VbError 1004, as Excel refused it).
    void merge(const Range& range);
    const std::vector<Range>& merges() const { return merges_; }

    PageSetup& page() { return page_; }
    const PageSetup& page() const { return page_; }

    // A page break before row `row` (2 or later; a break before row 1 is
    // meaningless and refused, VbError 1004). Kept in row order, each once.
    // Breaks stay at their rows when rows are inserted above them.
    void addRowBreak(int row);
    const std::vector<int>& rowBreaks() const { return rowBreaks_; }

    // A hidden sheet is in the workbook but not shown; the writer shows the
    // first visible sheet instead of a hidden active one.
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool hidden() const { return hidden_; }

    void addPicture(Picture picture);
    const std::vector<Picture>& pictures() const { return pictures_; }

    // A chart needs a series; its ranges are checked as cells of a sheet.
    void addChart(Chart chart);
    const std::vector<Chart>& charts() const { return charts_; }
    std::vector<Chart>& charts() { return charts_; }
    // The chart of that name, or nullptr.
    Chart* findChart(std::string_view name);

    // Inserts `count` empty rows before `row`: everything at or below moves
    // down (cells, heights, merges, pictures, charts, print area, repeated
    // rows), and so do the references of this sheet's formulas and chart
    // series to those rows.
    void insertRows(int row, int count);
    // `count` copies of row `row` (values, styles, height, merges within
    // the row) directly below it; count 0 changes nothing.
    void repeatRow(int row, int count);
    // `count` copies of rows first..last directly below them, one block
    // after the other: values, styles, heights, merges within the block,
    // pictures and charts whose corner lies in it, formulas with their
    // relative rows moved as a paste moves them (a chart's series on this
    // sheet move as well); everything below moves down. Count 0 changes
    // nothing. Page breaks are not copied.
    void repeatRows(int first, int last, int count);
    // Removes `count` rows from `row` on: their cells, heights, merges,
    // pictures and charts go; everything below moves up (formulas keep
    // their references: what is removed is a finished part of the sheet).
    void deleteRows(int row, int count);
    // Removes column `column`; everything right of it moves one left. A
    // merge losing its last column goes; one spanning it shrinks.
    void deleteColumn(int column);

    // The first cell (by rows, then columns) whose whole text is `text`.
    std::optional<CellRef> findText(std::string_view text) const;
    // The cell holding "#" + name + "#".
    std::optional<CellRef> findMark(std::string_view name) const;
    // Removes every "#...#" from the texts: from the first "#" to the last
    // one of a text, as a wildcard replace of "#*#" by nothing does. A text
    // left empty makes the cell empty. Returns the cells changed.
    int clearMarks();

    bool operator==(const Sheet&) const = default;

private:
    friend class Workbook;
    template <class F> void forRange(const Range& range, F&& f);

    std::string name_;
    std::map<CellRef, Cell> cells_;
    Style defaultStyle_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    std::vector<Range> merges_;
    PageSetup page_;
    std::vector<int> rowBreaks_;
    bool hidden_ = false;
    std::vector<Picture> pictures_;
    std::vector<Chart> charts_;
};

class Workbook {
public:
    Workbook() = default;

    // The font of every cell whose style names none.
    Font& defaultFont() { return defaultFont_; }
    const Font& defaultFont() const { return defaultFont_; }

    // A new sheet at the end. Names follow Excel's rules: 1 to 31
    // characters, none of []:*?/\, unique ignoring ASCII case (VbError 1004).
    Sheet& addSheet(std::string_view name);
    // A copy of sheet `index` (0-based) under `name`, inserted at `position`
    // (default: directly after the original).
    Sheet& copySheet(std::size_t index, std::string_view name, std::optional<std::size_t> position = {});
    void renameSheet(std::size_t index, std::string_view name);
    void removeSheet(std::size_t index);

    std::size_t sheetCount() const { return sheets_.size(); }
    Sheet& sheet(std::size_t index);
    const Sheet& sheet(std::size_t index) const;
    Sheet* findSheet(std::string_view name);

    // The sheet shown when the file is opened (0-based).
    std::size_t activeSheet() const { return active_; }
    void setActiveSheet(std::size_t index);

    bool operator==(const Workbook&) const = default;

private:
    void checkName(std::string_view name, const Sheet* except) const;

    Font defaultFont_{"ＭＳ 明朝", 10};
    std::vector<Sheet> sheets_;
    std::size_t active_ = 0;
};

} // namespace tarvek::xlsx

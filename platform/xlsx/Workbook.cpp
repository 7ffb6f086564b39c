/*
 * Keeps a workbook as an in-memory model and edits it through 1-based rows and columns. Each sheet
 * stores its cells sparsely in a map ordered by row, then column; a cell appears when it is first
 * written or formatted and starts from the sheet's default style. Row and column edits rebuild
 * that map, because its keys hold the positions, and carry merges and pictures along. The repeat
 * methods first copy the source rows, then open a gap with insertRows and fill it, passing
 * formulas through ShiftFormulaRows where their rows must change. Bad input ends in a VbError.
 */
#include "platform/xlsx/Workbook.h"

#include <algorithm>
#include <cctype>

#include "common/VbError.h"

namespace tarvek::xlsx {

namespace {

// Ends each failed parse with one message that quotes the text; being noreturn, it lets the
// parsers go on without an else branch.
[[noreturn]] void badRef(std::string_view text)
{
    throw VbError(VbError::kInvalidArgument, "not a cell reference: \"" + std::string(text) + "\"");
}

void checkCell(int row, int column)
{
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn) {
        throw VbError(VbError::kSubscriptOutOfRange,
                      "cell (" + std::to_string(row) + ", " + std::to_string(column) + ") is outside a sheet");
    }
}

// Both corners are checked before the order, so a corner off the sheet reports a subscript error
// and a reversed pair an invalid argument. A single cell passes.
void checkRange(const Range& r)
{
    checkCell(r.firstRow, r.firstColumn);
    checkCell(r.lastRow, r.lastColumn);
    if (r.lastRow < r.firstRow || r.lastColumn < r.firstColumn) {
        throw VbError(VbError::kInvalidArgument, "range " + RangeName(r) + " is reversed");
    }
}

// Both ends are inclusive, so A1:B2 and B2:C3 overlap in B2, while A1:B2 and C1:D2 do not, since
// column 3 is not <= column 2.
bool overlaps(const Range& a, const Range& b)
{
    return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstColumn <= b.lastColumn &&
           b.firstColumn <= a.lastColumn;
}

// Counts the UTF-8 bytes that are not continuation bytes (10xxxxxx), so three kana stored in nine
// bytes count as 3. checkName needs this for its length limit.
std::size_t codePoints(std::string_view s)
{
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The casts to unsigned char are needed: std::tolower is undefined for the negative values a plain
// char can take in UTF-8 text.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Characters that may form one token of a formula. '$' and '.' belong to it, so "$A$1" and a
// dotted function name are each taken whole.
bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$';
}

// "A1", "$A$1", "XFD1048576": the column's letters and the row, or nothing.
std::optional<std::pair<std::size_t, bool>> rowOfReference(std::string_view word)
{
    // On success the pair holds the offset of the first row digit and whether a '$' stands before
    // it: "$A$19" gives (3, true), "A19" gives (1, false). The '$' before the column is skipped
    // and not reported.
    std::size_t i = 0;
    if (i < word.size() && word[i] == '$')
        ++i;
    const std::size_t letters = i;
    while (i < word.size() && std::isalpha(static_cast<unsigned char>(word[i])))
        ++i;
    // One to three letters make a column; a longer run such as "TOTAL1" is a name and must stay
    // untouched.
    if (i == letters || i - letters > 3)
        return std::nullopt;
    bool absolute = false;
    if (i < word.size() && word[i] == '$') {
        absolute = true;
        ++i;
    }
    const std::size_t digits = i;
    if (digits == word.size() || word[digits] == '0')
        return std::nullopt;
    for (; i < word.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(word[i])))
            return std::nullopt;
    }
    // At most seven digits pass, which also keeps the std::stoi in ShiftFormulaRows from
    // overflowing.
    if (word.size() - digits > 7)
        return std::nullopt;
    return std::pair(digits, absolute);
}

// Moves both row ends by the same rule and checks the result, so a chart range pushed off the
// sheet throws instead of being stored.
Range shiftedRange(Range r, const std::function<int(int)>& shift)
{
    r.firstRow = shift(r.firstRow);
    r.lastRow = shift(r.lastRow);
    checkRange(r);
    return r;
}

} // namespace

// Copies the formula token by token and replaces only the row digits of cell references. The
// callback receives the row, whether it is absolute, and whether a sheet name precedes it, and
// returns the new row; each caller sets its own policy there. With a shift of 2, D12+$F$3 becomes
// D14+$F$5 unless the callback spares absolute rows.
std::string ShiftFormulaRows(std::string_view formula,
                             const std::function<int(int row, bool absolute, bool qualified)>& shift)
{
    std::string out;
    // A little spare room, as rows may gain digits: 9 moved by one becomes 10.
    out.reserve(formula.size() + 8);
    bool qualified = false; // the reference follows "Sheet!"
    std::size_t i = 0;
    while (i < formula.size()) {
        const char c = formula[i];
        if (c == '"' || c == '\'') {
            // A text or a quoted sheet name, a doubled quote inside it.
            std::size_t j = i + 1;
            while (j < formula.size()) {
                if (formula[j] == c) {
                    // A doubled quote is part of the content, so the scan steps over both and goes
                    // on; stopping here would treat the rest of the text as formula code.
                    if (j + 1 < formula.size() && formula[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Takes in the closing quote; the bound matters when the quote is never closed and j
            // already stands at the end.
            j = std::min(j + 1, formula.size());
            out.append(formula.substr(i, j - i));
            // Only an apostrophe-quoted name followed by '!' qualifies the next reference. A text
            // in double quotes never does.
            qualified = c == '\'' && j < formula.size() && formula[j] == '!';
            if (qualified) {
                out += '!';
                ++j;
            }
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // A number, with its exponent: "1E5" names no cell E5.
            std::size_t j = i;
            while (j < formula.size() && (std::isdigit(static_cast<unsigned char>(formula[j])) || formula[j] == '.'))
                ++j;
            if (j < formula.size() && (formula[j] == 'E' || formula[j] == 'e')) {
                std::size_t k = j + 1;
                if (k < formula.size() && (formula[k] == '+' || formula[k] == '-'))
                    ++k;
                // The exponent is taken only if a digit follows it; otherwise j stays at the
                // letter, which the next round reads as a new token.
                if (k < formula.size() && std::isdigit(static_cast<unsigned char>(formula[k]))) {
                    j = k;
                    while (j < formula.size() && std::isdigit(static_cast<unsigned char>(formula[j])))
                        ++j;
                }
            }
            out.append(formula.substr(i, j - i));
            i = j;
            qualified = false;
            continue;
        }
        if (isWordChar(c)) {
            std::size_t j = i;
            while (j < formula.size() && isWordChar(formula[j]))
                ++j;
            const std::string_view word = formula.substr(i, j - i);
            const char next = j < formula.size() ? formula[j] : '\0';
            // An unquoted sheet name: it is copied even if it looks like a reference, so in
            // "AB12!C3" only C3 is offered to the callback.
            if (next == '!') {
                out.append(word);
                out += '!';
                i = j + 1;
                qualified = true;
                continue;
            }
            // A word right before '(' is a function, so LOG10( is not taken for column LOG, row
            // 10.
            const auto reference = next == '(' ? std::nullopt : rowOfReference(word);
            if (reference) {
                const int row = std::stoi(std::string(word.substr(reference->first)));
                const int moved = shift(row, reference->second, qualified);
                // A row moved off the sheet refuses the whole formula, as no valid reference could
                // be written for it.
                if (moved < 1 || moved > kMaxRow) {
                    throw VbError(kRefused, "the formula \"" + std::string(formula) + "\" would refer outside a sheet");
                }
                out.append(word.substr(0, reference->first));
                out += std::to_string(moved);
            } else {
                out.append(word);
            }
            // "A1:B2" keeps the sheet for its second corner.
            qualified = qualified && next == ':';
            i = j;
            continue;
        }
        // Operators, commas, blanks and brackets end the reach of a sheet name; ':' does not, so
        // in "Data!A1:B2" B2 still counts as qualified.
        out += c;
        if (c != ':')
            qualified = false;
        ++i;
    }
    return out;
}

// Reads letters as a base-26 number with digits 1 to 26, in either case: "AB12" gives column 1 *
// 26 + 2 = 28 and row 12. Unlike the formula scanner it accepts no '$'. Both limits are tested
// inside the loops, so a long input is refused before the sums can overflow.
CellRef ParseCellRef(std::string_view text)
{
    std::size_t i = 0;
    long column = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
        column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
        if (column > kMaxColumn)
            badRef(text);
        ++i;
    }
    // Refuses input with no letters, with no digits, or with a row that starts with 0, which also
    // rules out row 0.
    if (i == 0 || i == text.size() || text[i] == '0')
        badRef(text);
    long row = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            badRef(text);
        row = row * 10 + (text[i] - '0');
        if (row > kMaxRow)
            badRef(text);
    }
    return {static_cast<int>(row), static_cast<int>(column)};
}

// A text without a colon gives a range of one cell. The second corner may not lie above or left of
// the first, so "B2:A1" is refused, not swapped.
Range ParseRange(std::string_view text)
{
    const auto colon = text.find(':');
    const CellRef a = ParseCellRef(text.substr(0, colon));
    const CellRef b = colon == std::string_view::npos ? a : ParseCellRef(text.substr(colon + 1));
    if (b.row < a.row || b.column < a.column)
        badRef(text);
    return {a.row, a.column, b.row, b.column};
}

// Inverse of the letter loop in ParseCellRef. There is no zero digit, hence the column - 1: 28
// gives 27 % 26 = 1, 'B', then 27 / 26 = 1, 'A', so "AB"; 26 gives "Z" and stops.
std::string ColumnName(int column)
{
    std::string name;
    for (; column > 0; column = (column - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    }
    return name;
}

std::string CellName(int row, int column)
{
    return ColumnName(column) + std::to_string(row);
}

std::string RangeName(const Range& r)
{
    std::string name = CellName(r.firstRow, r.firstColumn);
    if (r.lastRow != r.firstRow || r.lastColumn != r.firstColumn)
        name += ":" + CellName(r.lastRow, r.lastColumn);
    return name;
}

// ---- Sheet -----------------------------------------------------------------

Cell& Sheet::cell(int row, int column)
{
    checkCell(row, column);
    auto [it, made] = cells_.try_emplace(CellRef{row, column});
    if (made)
        it->second.style = defaultStyle_;
    return it->second;
}

const Cell* Sheet::find(int row, int column) const
{
    const auto it = cells_.find(CellRef{row, column});
    return it == cells_.end() ? nullptr : &it->second;
}

// Changes the value and leaves the style alone. The number is reset as well, so nothing remains of
// an earlier number or formula result.
void Sheet::setText(int row, int column, std::string_view text)
{
    Cell& c = cell(row, column);
    if (text.empty()) {
        // Writing "" empties a cell; it never holds an empty text.
        c.kind = Cell::Kind::Empty;
        c.text.clear();
    } else {
        c.kind = Cell::Kind::Text;
        c.text = text;
    }
    c.number = 0;
}

void Sheet::setNumber(int row, int column, double value)
{
    Cell& c = cell(row, column);
    c.kind = Cell::Kind::Number;
    c.text.clear();
    c.number = value;
}

// Stores the formula without its '=' in the text field and the shown result in the number field.
// The empty check, which also catches a lone "=", comes before cell() so that a refused call
// creates no cell.
void Sheet::setFormula(int row, int column, std::string_view formula, double result)
{
    if (!formula.empty() && formula.front() == '=')
        formula.remove_prefix(1);
    if (formula.empty())
        throw VbError(VbError::kInvalidArgument, "an empty formula for " + CellName(row, column));
    Cell& c = cell(row, column);
    c.kind = Cell::Kind::Formula;
    c.text = formula;
    c.number = result;
}

// Looks first, so that clearing a position without a cell does not create one. The style of an
// existing cell stays.
void Sheet::clearValue(int row, int column)
{
    if (find(row, column) != nullptr)
        setText(row, column, {});
}

// Hands the style of each cell in the block to f together with its position. It goes through
// cell(), so missing cells are created: formatting an untouched block of 100 rows by 10 columns
// adds 1000 cells.
template <class F> void Sheet::forRange(const Range& range, F&& f)
{
    checkRange(range);
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstColumn; c <= range.lastColumn; ++c)
            f(cell(r, c).style, r, c);
    }
}

void Sheet::setBorder(const Range& range, Edge edge, Line line)
{
    // An edge of a block is the outer edge only, as Excel's Borders(edge) of
    // a range: the top edge is the top of the first row, and so on.
    forRange(range, [&](Style& s, int r, int c) {
        const bool on = (edge == Edge::Top && r == range.firstRow) || (edge == Edge::Bottom && r == range.lastRow) ||
                        (edge == Edge::Left && c == range.firstColumn) ||
                        (edge == Edge::Right && c == range.lastColumn);
        // The enumerator's value is the index into borders, so the order of Edge must match that
        // array. Other edges keep their lines.
        if (on)
            s.borders[static_cast<std::size_t>(edge)] = line;
    });
}

void Sheet::borderAround(const Range& range, Line line)
{
    // Four passes, so a corner cell gets two lines and a one-cell range gets all four.
    for (Edge e : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
        setBorder(range, e, line);
}

void Sheet::setHAlign(const Range& range, HAlign align)
{
    forRange(range, [&](Style& s, int, int) { s.hAlign = align; });
}

void Sheet::setIndent(const Range& range, std::uint8_t indent)
{
    forRange(range, [&](Style& s, int, int) { s.indent = indent; });
}

void Sheet::setVAlign(const Range& range, VAlign align)
{
    forRange(range, [&](Style& s, int, int) { s.vAlign = align; });
}

void Sheet::setWrap(const Range& range, bool wrap)
{
    forRange(range, [&](Style& s, int, int) { s.wrap = wrap; });
}

void Sheet::setNumberFormat(const Range& range, std::string_view format)
{
    forRange(range, [&](Style& s, int, int) { s.numberFormat = format; });
}

void Sheet::setFont(const Range& range, const Font& font)
{
    forRange(range, [&](Style& s, int, int) { s.font = font; });
}

void Sheet::setFill(const Range& range, std::optional<std::uint32_t> rgb)
{
    forRange(range, [&](Style& s, int, int) { s.fill = rgb; });
}

void Sheet::setStyle(const Range& range, const Style& style)
{
    forRange(range, [&](Style& s, int, int) { s = style; });
}

// Sets the default for cells created later and also overwrites the alignment of existing ones,
// including any set on purpose. Call it before formatting single blocks.
void Sheet::setDefaultHAlign(HAlign align)
{
    defaultStyle_.hAlign = align;
    for (auto& [ref, c] : cells_)
        c.style.hAlign = align;
}

// Works like setDefaultHAlign: existing cells lose their own number format, so call it before
// setNumberFormat.
void Sheet::setDefaultNumberFormat(std::string_view format)
{
    defaultStyle_.numberFormat = format;
    for (auto& [ref, c] : cells_)
        c.style.numberFormat = format;
}

void Sheet::setColumnWidth(int column, double characters)
{
    setColumnWidth(column, column, characters);
}

void Sheet::setColumnWidth(int first, int last, double characters)
{
    checkCell(1, first);
    checkCell(1, last);
    if (characters < 0 || characters > 255) {
        throw VbError(VbError::kInvalidArgument, "column width " + std::to_string(characters) + " is out of range");
    }
    // Later widths replace earlier ones column by column. If first is greater than last, the loop
    // does not run and nothing is set.
    for (int c = first; c <= last; ++c)
        columnWidths_[c] = characters;
}

void Sheet::setRowHeight(int row, double points)
{
    checkCell(row, 1);
    if (points < 0 || points > 409) {
        throw VbError(VbError::kInvalidArgument, "row height " + std::to_string(points) + " is out of range");
    }
    rowHeights_[row] = points;
}

// Keeps the merges of a sheet free of overlaps. Merging the same range twice is refused too, as it
// overlaps itself.
void Sheet::merge(const Range& range)
{
    checkRange(range);
    for (const Range& m : merges_) {
        if (overlaps(m, range)) {
            throw VbError(kRefused, "merge " + RangeName(range) + " overlaps " + RangeName(m) + " on sheet " + name_);
        }
    }
    merges_.push_back(range);
}

void Sheet::addPicture(Picture picture)
{
    checkCell(picture.at.row, picture.at.column);
    if (!(picture.scale > 0) || !picture.bytes) {
        throw VbError(VbError::kInvalidArgument, "picture " + picture.name + " has no size or no content");
    }
    pictures_.push_back(std::move(picture));
}

// Checks the anchor and each series range up front, so later row shifts start from valid ranges.
void Sheet::addChart(Chart chart)
{
    checkCell(chart.at.row, chart.at.column);
    if (chart.series.empty() || !(chart.width > 0) || !(chart.height > 0)) {
        throw VbError(VbError::kInvalidArgument, "chart \"" + chart.name + "\" has no series or no size");
    }
    for (const ChartSeries& series : chart.series) {
        checkRange(series.values);
        if (series.categories)
            checkRange(*series.categories);
    }
    charts_.push_back(std::move(chart));
}

// Compares the name exactly, case included, and returns null if there is no match. Do not hold the
// pointer while charts are added or removed.
Chart* Sheet::findChart(std::string_view name)
{
    for (Chart& c : charts_) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

// Opens count rows before the given row: insertRows(5, 2) moves row 5 to 7 and leaves row 4. A
// merge over rows 4 to 6 becomes 4 to 8, one over rows 5 to 6 becomes 7 to 8.
void Sheet::insertRows(int row, int count)
{
    checkCell(row, 1);
    if (count < 0)
        throw VbError(VbError::kInvalidArgument, "negative row count");
    if (count == 0)
        return;
    // Finds the bottom-most row in use, formatted empty cells included. The test runs before any
    // change, so a refusal here leaves the sheet as it was.
    int lowest = 0;
    for (const auto& [ref, c] : cells_)
        lowest = std::max(lowest, ref.row);
    if (lowest >= row && lowest + count > kMaxRow) {
        throw VbError(kRefused, "inserting rows would push cells off sheet " + name_);
    }

    std::map<CellRef, Cell> moved;
    for (auto& [ref, c] : cells_) {
        moved.emplace(CellRef{ref.row >= row ? ref.row + count : ref.row, ref.column}, std::move(c));
    }
    cells_ = std::move(moved);
    std::map<int, double> heights;
    for (auto [r, h] : rowHeights_)
        heights[r >= row ? r + count : r] = h;
    rowHeights_ = std::move(heights);
    const auto shift = [&](int& r) {
        if (r >= row)
            r += count;
    };
    for (Range& m : merges_) {
        // A merge that spans the insertion point grows, as Excel's does.
        shift(m.lastRow);
        if (m.firstRow >= row)
            m.firstRow += count;
    }
    for (Picture& p : pictures_)
        shift(p.at.row);
    const auto movedRow = [&](int r) { return r >= row ? r + count : r; };
    // The absolute flag is ignored: an inserted row displaces the cell itself, so $A$5 must follow
    // it just as A5 does. repeatRows treats absolute rows differently.
    for (auto& [ref, c] : cells_) {
        if (c.kind == Cell::Kind::Formula) {
            // A reference to another sheet keeps its row.
            c.text = ShiftFormulaRows(c.text, [&](int r, bool, bool qualified) { return qualified ? r : movedRow(r); });
        }
    }
    for (Chart& chart : charts_) {
        shift(chart.at.row);
        for (ChartSeries& series : chart.series) {
            // An empty name means the chart's own sheet. A series that reads from another sheet
            // keeps its ranges, since no rows moved there.
            if (!series.sheet.empty() && series.sheet != name_)
                continue;
            series.values = shiftedRange(series.values, movedRow);
            if (series.categories)
                series.categories = shiftedRange(*series.categories, movedRow);
        }
    }
    // The print area and the repeated title rows grow or move by the same rule as merges.
    if (page_.printArea) {
        shift(page_.printArea->lastRow);
        if (page_.printArea->firstRow >= row)
            page_.printArea->firstRow += count;
    }
    if (page_.repeatRows) {
        shift(page_.repeatRows->second);
        if (page_.repeatRows->first >= row)
            page_.repeatRows->first += count;
    }
}

// Puts count copies of one row directly below it, with cells, height and the merges that lie
// within that single row. Formula text is copied unchanged, whereas repeatRows adapts it.
void Sheet::repeatRow(int row, int count)
{
    checkCell(row, 1);
    if (count < 0)
        throw VbError(VbError::kInvalidArgument, "negative row count");
    if (count == 0)
        return;
    std::vector<std::pair<int, Cell>> source;
    for (const auto& [ref, c] : cells_) {
        if (ref.row == row)
            source.emplace_back(ref.column, c);
    }
    std::vector<Range> rowMerges;
    for (const Range& m : merges_) {
        if (m.firstRow == row && m.lastRow == row)
            rowMerges.push_back(m);
    }
    const auto height = rowHeights_.find(row);
    // The height is copied out because insertRows replaces rowHeights_, which would leave the
    // iterator dangling.
    const std::optional<double> h = height == rowHeights_.end() ? std::nullopt : std::optional(height->second);

    insertRows(row + 1, count);
    for (int k = 1; k <= count; ++k) {
        for (const auto& [column, c] : source)
            cells_[CellRef{row + k, column}] = c;
        for (Range m : rowMerges) {
            m.firstRow = m.lastRow = row + k;
            // Goes past the check in merge() because the copies cannot collide: a merge covering
            // the same columns in the new rows would already have overlapped the source.
            merges_.push_back(m);
        }
        if (h)
            rowHeights_[row + k] = *h;
    }
}

// Repeats a block of rows below itself. For rows 10 to 12 and count 2 the height is 3:
// insertRows(13, 6) opens the gap, and the copies fill rows 13 to 15 and 16 to 18.
void Sheet::repeatRows(int first, int last, int count)
{
    checkCell(first, 1);
    checkCell(last, 1);
    if (last < first || count < 0)
        throw VbError(VbError::kInvalidArgument, "no block of rows to repeat");
    if (count == 0)
        return;
    const int height = last - first + 1;
    const auto inBlock = [&](int r) { return r >= first && r <= last; };
    std::vector<std::pair<CellRef, Cell>> source;
    for (const auto& [ref, c] : cells_) {
        if (inBlock(ref.row))
            source.emplace_back(ref, c);
    }
    std::vector<Range> blockMerges;
    for (const Range& m : merges_) {
        // Only merges that lie wholly in the block are repeated; one that reaches out of it has no
        // complete counterpart in a copy.
        if (inBlock(m.firstRow) && inBlock(m.lastRow))
            blockMerges.push_back(m);
    }
    std::vector<std::pair<int, double>> heights;
    for (const auto& [r, h] : rowHeights_) {
        if (inBlock(r))
            heights.emplace_back(r, h);
    }
    std::vector<Picture> blockPictures;
    for (const Picture& p : pictures_) {
        if (inBlock(p.at.row))
            blockPictures.push_back(p);
    }
    std::vector<Chart> blockCharts;
    for (const Chart& c : charts_) {
        if (inBlock(c.at.row))
            blockCharts.push_back(c);
    }

    insertRows(last + 1, height * count);
    for (int k = 1; k <= count; ++k) {
        const int offset = height * k;
        const auto moved = [&](int r) { return r + offset; };
        for (const auto& [ref, c] : source) {
            Cell copy = c;
            if (copy.kind == Cell::Kind::Formula) {
                // Follows the rule of copy and paste in Excel: relative rows move with the copy
                // and absolute ones stay. In the first copy of a block three rows high, D12*$F$3
                // becomes D15*$F$3, in the second D18*$F$3.
                copy.text =
                    ShiftFormulaRows(c.text, [&](int r, bool absolute, bool) { return absolute ? r : r + offset; });
            }
            cells_[CellRef{ref.row + offset, ref.column}] = std::move(copy);
        }
        for (Range m : blockMerges) {
            m.firstRow += offset;
            m.lastRow += offset;
            merges_.push_back(m);
        }
        for (const auto& [r, h] : heights)
            rowHeights_[r + offset] = h;
        for (Picture p : blockPictures) {
            p.at.row += offset;
            pictures_.push_back(std::move(p));
        }
        for (Chart c : blockCharts) {
            c.at.row += offset;
            for (ChartSeries& series : c.series) {
                if (!series.sheet.empty() && series.sheet != name_)
                    continue;
                // Moves the plotted range by the copy's offset, so that each repeated chart shows
                // the data of its own copy.
                series.values = shiftedRange(series.values, moved);
                if (series.categories)
                    series.categories = shiftedRange(*series.categories, moved);
            }
            charts_.push_back(std::move(c));
        }
    }
}

void Sheet::deleteRows(int row, int count)
{
    checkCell(row, 1);
    if (count < 0)
        throw VbError(VbError::kInvalidArgument, "negative row count");
    if (count == 0)
        return;
    const int end = row + count; // the first row that stays below
    // For deleteRows(5, 3) end is 8: rows 5 to 7 are gone, row 8 becomes 5 and row 4 stays. Test
    // gone() first, since up() returns a removed row unchanged.
    const auto gone = [&](int r) { return r >= row && r < end; };
    const auto up = [&](int r) { return r >= end ? r - count : r; };
    std::map<CellRef, Cell> kept;
    for (auto& [ref, c] : cells_) {
        if (!gone(ref.row))
            kept.emplace(CellRef{up(ref.row), ref.column}, std::move(c));
    }
    cells_ = std::move(kept);
    std::map<int, double> heights;
    for (auto [r, h] : rowHeights_) {
        if (!gone(r))
            heights[up(r)] = h;
    }
    rowHeights_ = std::move(heights);
    std::vector<Range> merges;
    for (Range m : merges_) {
        // A merge partly in the removed rows goes with them.
        if (m.lastRow < row || m.firstRow >= end) {
            m.firstRow = up(m.firstRow);
            m.lastRow = up(m.lastRow);
            merges.push_back(m);
        }
    }
    merges_ = std::move(merges);
    std::erase_if(pictures_, [&](const Picture& p) { return gone(p.at.row); });
    for (Picture& p : pictures_)
        p.at.row = up(p.at.row);
    std::erase_if(charts_, [&](const Chart& c) { return gone(c.at.row); });
    for (Chart& c : charts_)
        c.at.row = up(c.at.row);
    std::vector<int> breaks;
    for (int b : rowBreaks_) {
        // A break that would land on row 1 is dropped, as nothing precedes it. up() keeps the
        // order, so the list stays sorted for the search in addRowBreak.
        if (!gone(b) && up(b) >= 2 && (breaks.empty() || breaks.back() != up(b)))
            breaks.push_back(up(b));
    }
    rowBreaks_ = std::move(breaks);
}

void Sheet::deleteColumn(int column)
{
    checkCell(1, column);
    std::map<CellRef, Cell> moved;
    for (auto& [ref, c] : cells_) {
        if (ref.column == column)
            continue;
        moved.emplace(CellRef{ref.row, ref.column > column ? ref.column - 1 : ref.column}, std::move(c));
    }
    cells_ = std::move(moved);
    std::map<int, double> widths;
    for (auto [c, w] : columnWidths_) {
        if (c != column)
            widths[c > column ? c - 1 : c] = w;
    }
    columnWidths_ = std::move(widths);
    std::vector<Range> merges;
    for (Range m : merges_) {
        if (m.firstColumn == column && m.lastColumn == column)
            continue;
        // The two tests differ on purpose. Deleting column C turns B:D into B:C and C:D into C:C:
        // the first column moves only if it lies right of C, the last also if it is C.
        if (m.firstColumn > column)
            --m.firstColumn;
        if (m.lastColumn >= column)
            --m.lastColumn;
        // A merge down to one cell is no merge.
        if (m.firstColumn != m.lastColumn || m.firstRow != m.lastRow)
            merges.push_back(m);
    }
    merges_ = std::move(merges);
    std::vector<Picture> pictures;
    for (Picture& p : pictures_) {
        // A picture keeps its place at the left edge of the next cell.
        if (p.at.column > column)
            --p.at.column;
        pictures.push_back(std::move(p));
    }
    pictures_ = std::move(pictures);
    if (page_.printArea) {
        Range& a = *page_.printArea;
        // An area made up of just this column has nothing left, so the setting is removed
        // altogether.
        if (a.firstColumn == column && a.lastColumn == column) {
            page_.printArea.reset();
        } else {
            if (a.firstColumn > column)
                --a.firstColumn;
            if (a.lastColumn >= column)
                --a.lastColumn;
        }
    }
}

std::optional<CellRef> Sheet::findText(std::string_view text) const
{
    // The map is ordered by row, then column: the search order of Find.
    for (const auto& [ref, c] : cells_) {
        // The whole text must match exactly; numbers, formulas and parts of a text are not found.
        if (c.kind == Cell::Kind::Text && c.text == text)
            return ref;
    }
    return std::nullopt;
}

std::optional<CellRef> Sheet::findMark(std::string_view name) const
{
    return findText("#" + std::string(name) + "#");
}

int Sheet::clearMarks()
{
    int changed = 0;
    for (auto& [ref, c] : cells_) {
        if (c.kind != Cell::Kind::Text)
            continue;
        // Removes everything from the first '#' to the last, including any text between two marks:
        // "a#x#b#y#c" becomes "ac". A text with a single '#' is left alone, and a cell emptied
        // this way keeps its style.
        const auto first = c.text.find('#');
        const auto last = c.text.rfind('#');
        if (first == std::string::npos || last == first)
            continue;
        c.text.erase(first, last - first + 1);
        if (c.text.empty())
            c.kind = Cell::Kind::Empty;
        ++changed;
    }
    return changed;
}

// ---- Workbook --------------------------------------------------------------

void Workbook::checkName(std::string_view name, const Sheet* except) const
{
    // The length is counted in code points, not bytes. Testing for 0 first also keeps front() and
    // back() from being called on an empty name.
    const std::size_t n = codePoints(name);
    if (n == 0 || n > 31 || name.find_first_of("[]:*?/\\") != std::string_view::npos || name.front() == '\'' ||
        name.back() == '\'') {
        throw VbError(kRefused, "\"" + std::string(name) + "\" cannot name a sheet");
    }
    for (const Sheet& s : sheets_) {
        // The exception lets a sheet be renamed to its own name in other letter case. Otherwise
        // names must differ by more than ASCII case, so findSheet has at most one match.
        if (&s != except && sameIgnoringAsciiCase(s.name_, name)) {
            throw VbError(kRefused, "a sheet named \"" + std::string(name) + "\" already exists");
        }
    }
}

Sheet& Workbook::addSheet(std::string_view name)
{
    checkName(name, nullptr);
    return sheets_.emplace_back(std::string(name));
}

Sheet& Workbook::copySheet(std::size_t index, std::string_view name, std::optional<std::size_t> position)
{
    checkName(name, nullptr);
    // A full copy is made before the insertion, which can move the sheets in memory. For the same
    // reason, references to sheets taken earlier should not be used afterwards.
    Sheet copy = sheet(index);
    copy.name_ = name;
    const std::size_t at = position.value_or(index + 1);
    // A position equal to the number of sheets is allowed and appends the copy. The throw comes
    // before active_ is touched.
    if (at > sheets_.size())
        throw VbError(VbError::kSubscriptOutOfRange, "no sheet position " + std::to_string(at));
    // Keeps the same sheet active: with sheet 1 active, a copy inserted at 1 pushes it to 2.
    if (at <= active_)
        ++active_;
    return *sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
}

void Workbook::renameSheet(std::size_t index, std::string_view name)
{
    Sheet& s = sheet(index);
    checkName(name, &s);
    s.name_ = name;
}

void Workbook::removeSheet(std::size_t index)
{
    // Called only for its range check, which throws on a bad index.
    sheet(index);
    if (sheets_.size() == 1)
        throw VbError(kRefused, "a workbook keeps at least one sheet");
    sheets_.erase(sheets_.begin() + static_cast<std::ptrdiff_t>(index));
    // With three sheets and index 2 active, removing 0 or 2 makes 1 active. If the active sheet is
    // removed and another follows, that one takes over its index. At least one sheet remains, so
    // active_ cannot drop below 0.
    if (active_ > index || active_ >= sheets_.size())
        --active_;
}

// The index counts from 0, while the message counts from 1 as users do.
Sheet& Workbook::sheet(std::size_t index)
{
    if (index >= sheets_.size()) {
        throw VbError(VbError::kSubscriptOutOfRange, "no sheet " + std::to_string(index + 1) + " in the workbook");
    }
    return sheets_[index];
}

const Sheet& Workbook::sheet(std::size_t index) const
{
    if (index >= sheets_.size()) {
        throw VbError(VbError::kSubscriptOutOfRange, "no sheet " + std::to_string(index + 1) + " in the workbook");
    }
    return sheets_[index];
}
Sheet* Workbook::findSheet(std::string_view name)
{
    for (Sheet& s : sheets_) {
        if (sameIgnoringAsciiCase(s.name_, name))
            return &s;
    }
    return nullptr;
}

void Workbook::setActiveSheet(std::size_t index)
{
    sheet(index);
    active_ = index;
}

// The break stands before the given row, so row 1 is refused. The list is kept sorted and without
// duplicates; adding the same break again changes nothing.
void Sheet::addRowBreak(int row)
{
    if (row < 2 || row > kMaxRow)
        throw VbError(kRefused, name_ + ": no page break can stand before row " + std::to_string(row));
    const auto at = std::lower_bound(rowBreaks_.begin(), rowBreaks_.end(), row);
    if (at == rowBreaks_.end() || *at != row)
        rowBreaks_.insert(at, row);
}

} // namespace tarvek::xlsx

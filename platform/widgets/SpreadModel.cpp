/*
 * Stores a sheet of cells with their formats and headers and offers it to Qt views as a table
 * model. Cell contents pass through assignCellText, which keeps text, number and list index in
 * step with the cell's format; the entry points for users check first and then join the code-level
 * setters. Cells lie row by row in one vector, which is rebuilt or shifted together with the
 * header lists when rows or columns come and go. Whether the grid takes entries is worked out on
 * demand and forgotten when formats, size or style change.
 */
#include "platform/widgets/SpreadModel.h"

#include "platform/widgets/ByteLengthValidator.h"
#include "platform/widgets/NumberText.h"

#include <QFont>

#include <algorithm>

namespace tarvek::widgets {
namespace {

// The text is made from the rounded number, not from the value passed in, so both carry the same
// decimals: 2.346 with two decimals is held as 2.35 and written "2.35".
void setNumber(SpreadCell& cell, std::optional<double> value)
{
    const int decimals = cell.format.type == CellType::Integer ? 0 : cell.format.decimals;
    if (value) {
        cell.number = NumberText::rounded(*value, decimals);
        cell.text = NumberText::fixed(*cell.number, decimals);
    } else {
        cell.number.reset();
        cell.text.clear();
    }
}

// Formats are left out on purpose of the comparison: only content counts. The list index is
// compared besides the text because an entry can keep its text and still move to another place in
// a changed list.
bool sameContent(const SpreadCell& a, const SpreadCell& b)
{
    return a.text == b.text && a.number == b.number && a.listIndex == b.listIndex;
}

} // namespace

// "1234567.50" as "1,234,567.50": the painted text of a number cell that
// shows its thousands; what the cell holds keeps no separators.
static QString withThousands(const QString& text)
{
    // A comma goes in only where a digit stays in front of it. "-123" has start 1 and end 4, so
    // the first place tried is 1 and nothing is added, while "-1234" becomes "-1,234". Going from
    // right to left keeps the places still to come valid after each insertion.
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype end = text.indexOf(QLatin1Char('.'));
    if (end < 0)
        end = text.size();
    QString out = text;
    for (qsizetype at = end - 3; at > start; at -= 3)
        out.insert(at, QLatin1Char(','));
    return out;
}

QString shownCellText(const SpreadCell& cell)
{
    if (cell.format.thousands && cell.number)
        return withThousands(cell.text);
    return cell.text;
}

// Reads the text by the format the cell has at this moment, so a new format must be in place
// before the call. Text that does not fit is no error: an unreadable number empties the cell, an
// unknown list entry leaves index -1 and no text, and an unreadable check box value counts as "0".
bool assignCellText(SpreadCell& cell, const QString& text)
{
    const SpreadCell before = cell;
    switch (cell.format.type) {
    case CellType::Edit:
        cell.text = cutToBytes(text, cell.format.maxBytes);
        break;
    case CellType::StaticText:
    case CellType::Button:
        cell.text = text;
        break;
    case CellType::Float:
    case CellType::Integer:
        setNumber(cell, NumberText::parse(text));
        break;
    case CellType::ComboBox:
        cell.listIndex = static_cast<int>(cell.format.items.indexOf(text));
        cell.text = cell.listIndex >= 0 ? cell.format.items[cell.listIndex] : QString();
        break;
    case CellType::CheckBox: {
        const auto v = NumberText::parse(text);
        cell.text = (v && *v != 0.0) ? QStringLiteral("1") : QStringLiteral("0");
        break;
    }
    }
    // A cell may have been of another kind before. Its old number must go, or shownCellText could
    // still put separators into what is now plain text; the list index below is dropped for the
    // same reason, to leave nothing of the old kind.
    if (cell.format.type != CellType::Float && cell.format.type != CellType::Integer) {
        cell.number.reset();
    }
    if (cell.format.type != CellType::ComboBox) {
        cell.listIndex = -1;
    }
    return !sameContent(before, cell);
}

SpreadModel::SpreadModel(QObject* parent) : QAbstractTableModel(parent)
{
    // One header row holding just the corner text. From here on there is at least one header row,
    // and each has cols_ + 1 texts.
    headerTexts_.assign(1, std::vector<QString>(1));
}

int SpreadModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int SpreadModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

const SpreadCell* SpreadModel::cell(int col, int row) const
{
    // The pointer leads into cells_, so it must not be kept across calls that add or remove rows
    // or columns.
    return contains(col, row) ? &at(col, row) : nullptr;
}

const SpreadCell& SpreadModel::cellAt(const QModelIndex& index) const
{
    return at(index.column() + 1, index.row() + 1);
}

QVariant SpreadModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const SpreadCell& c = cellAt(index);
    switch (role) {
    case Qt::DisplayRole:
        if (c.format.type == CellType::Button)
            return c.format.caption;
        return shownCellText(c);
    case Qt::EditRole:
        return c.text;
    case Qt::BackgroundRole:
        return backOf(c);
    case Qt::ForegroundRole:
        return foreOf(c);
    case Qt::FontRole:
        if (c.format.bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant SpreadModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return rowHeaderText(section + 1);
    }
    // Of several header rows, a plain Qt reader gets the lowest one, next to the data.
    return headerText(headerRows() - 1, section + 1);
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const SpreadCell& c = cellAt(index);
    // Buttons and check boxes may count as editable for userCanEdit, yet they take no typed text,
    // so views must not open an editor on them.
    if (userCanEdit(c) && c.format.type != CellType::Button && c.format.type != CellType::CheckBox) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

bool SpreadModel::userCanEdit(const SpreadCell& cell) const
{
    return cell.format.type != CellType::StaticText && !isEffectivelyLocked(cell);
}

// The first colour that applies wins: the cell's own, then the sheet's lock colour, then the grey
// for locked cells if the grid takes entries, and last the sheet's background.
QColor SpreadModel::backOf(const SpreadCell& cell) const
{
    if (cell.format.back) {
        return *cell.format.back;
    }
    if (isEffectivelyLocked(cell)) {
        if (style_.lockBack) {
            return *style_.lockBack;
        }
        if (takesEntries()) {
            return kLockedBack;
        }
    }
    return style_.back;
}

bool SpreadModel::takesEntries() const
{
    // The scan may run over the whole sheet and backOf can ask for each painted cell, so the
    // answer is kept. Code that changes formats, protection or the set of cells must reset it.
    if (!takesEntries_) {
        // Check boxes and buttons beside locked cells make a list to pick
        // from, not a form to type into.
        takesEntries_ = std::any_of(cells_.begin(), cells_.end(), [this](const SpreadCell& c) {
            return userCanEdit(c) && c.format.type != CellType::CheckBox && c.format.type != CellType::Button;
        });
    }
    return *takesEntries_;
}

QColor SpreadModel::foreOf(const SpreadCell& cell) const
{
    return cell.format.fore.value_or(style_.fore);
}

void SpreadModel::setMaxCols(int cols)
{
    cols = std::max(0, cols);
    if (cols == cols_) {
        return;
    }
    if (cols > cols_) {
        // Qt needs the announcement before the data changes, with a range from 0 that includes its
        // end: growing from 3 to 5 columns announces 3 to 4.
        beginInsertColumns({}, cols_, cols - 1);
        resize(cols, rows_);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, cols, cols_ - 1);
        resize(cols, rows_);
        endRemoveColumns();
    }
    emit headerLayoutChanged();
}

void SpreadModel::setMaxRows(int rows)
{
    rows = std::max(0, rows);
    if (rows == rows_) {
        return;
    }
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        resize(cols_, rows);
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, rows_ - 1);
        resize(cols_, rows);
        endRemoveRows();
    }
}

void SpreadModel::insertRowsAt(int row, int count)
{
    if (row < 1 || row > rows_ + 1 || count < 1) {
        return;
    }
    // Two rows inserted before row 3 are announced as model rows 2 to 3.
    beginInsertRows({}, row - 1, row + count - 2);
    std::vector<SpreadCell> blank(static_cast<std::size_t>(count * cols_));
    for (int r = 0; r < count; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            SpreadCell& cell = blank[static_cast<std::size_t>(r * cols_ + (c - 1))];
            // The format comes from the column, not from a neighbouring row, and must be set
            // before the empty text is assigned, since the kind decides what empty looks like: a
            // check box gets "0".
            cell.format = columnFormats_[static_cast<std::size_t>(c - 1)];
            assignCellText(cell, QString());
        }
    }
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>((row - 1) * cols_), blank.begin(), blank.end());
    // Captions move down with their rows. Rows without one are numbered by position, so their
    // numbers adjust by themselves.
    rowHeaders_.insert(rowHeaders_.begin() + (row - 1), static_cast<std::size_t>(count), std::nullopt);
    rowHeaderSpans_.clear();
    rows_ += count;
    takesEntries_.reset();
    endInsertRows();
}

void SpreadModel::removeRowsAt(int row, int count)
{
    if (row < 1 || row > rows_ || count < 1) {
        return;
    }
    // Asking for 10 rows from row 4 of 5 removes 2.
    count = std::min(count, rows_ - row + 1);
    beginRemoveRows({}, row - 1, row + count - 2);
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>((row - 1) * cols_);
    cells_.erase(first, first + static_cast<std::ptrdiff_t>(count * cols_));
    rowHeaders_.erase(rowHeaders_.begin() + (row - 1), rowHeaders_.begin() + (row - 1 + count));
    rowHeaderSpans_.clear();
    rows_ -= count;
    takesEntries_.reset();
    endRemoveRows();
}

// Builds a new vector because a cell's place depends on the column count: the first cell of row 2
// lies at 3 with three columns and at 4 with four. Callers wrap this in the matching begin and end
// calls.
void SpreadModel::resize(int cols, int rows)
{
    takesEntries_.reset();
    columnFormats_.resize(static_cast<std::size_t>(cols), sheetFormat_);
    std::vector<SpreadCell> cells(static_cast<std::size_t>(cols * rows));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            SpreadCell& dst = cells[static_cast<std::size_t>((r - 1) * cols + (c - 1))];
            if (c <= cols_ && r <= rows_) {
                // at() still counts with the old cols_, so cols_ and rows_ may be changed only
                // after this loop.
                dst = std::move(at(c, r));
            } else {
                dst.format = columnFormats_[static_cast<std::size_t>(c - 1)];
                assignCellText(dst, QString());
            }
        }
    }
    cells_ = std::move(cells);
    cols_ = cols;
    rows_ = rows;
    rowHeaders_.resize(static_cast<std::size_t>(rows));
    // A row header span that would reach past the last row is dropped whole, not shortened.
    std::erase_if(rowHeaderSpans_, [rows](const auto& span) { return span.first + span.second - 1 > rows; });
    for (auto& texts : headerTexts_) {
        texts.resize(static_cast<std::size_t>(cols + 1));
    }
}

void SpreadModel::emitChanged(int col1, int row1, int col2, int row2)
{
    // An empty range, as on a sheet without rows or columns, sends no signal.
    if (col1 <= col2 && row1 <= row2) {
        emit dataChanged(index(row1 - 1, col1 - 1), index(row2 - 1, col2 - 1));
    }
}

bool SpreadModel::setText(int col, int row, const QString& text)
{
    if (!contains(col, row)) {
        return false;
    }
    if (!assignCellText(at(col, row), text)) {
        return false;
    }
    emitChanged(col, row, col, row);
    return true;
}

// The checks come before anything is stored, so a rejected entry leaves the cell as it was. Text
// too long for the cell is refused here, whereas setText cuts it.
SpreadModel::EditResult SpreadModel::userText(int col, int row, const QString& text)
{
    if (!contains(col, row)) {
        return EditResult::Rejected;
    }
    const SpreadCell& c = at(col, row);
    if (!userCanEdit(c)) {
        return EditResult::Rejected;
    }
    if (c.format.type == CellType::Float || c.format.type == CellType::Integer) {
        // A blank entry skips the range check, so a user can empty a number cell even if its range
        // leaves out zero.
        if (!text.trimmed().isEmpty()) {
            const auto v = NumberText::parse(text);
            if (!v) {
                return EditResult::Rejected;
            }
            const int decimals = c.format.type == CellType::Integer ? 0 : c.format.decimals;
            // The range is checked against the value that would be stored: with no decimals and a
            // maximum of 10, an entry of 10.4 rounds to 10 and passes.
            const double r = NumberText::rounded(*v, decimals);
            if (r < c.format.minimum || r > c.format.maximum) {
                return EditResult::Rejected;
            }
        }
    } else if (c.format.type == CellType::Edit && c.format.maxBytes >= 0 && byteLength(text) > c.format.maxBytes) {
        return EditResult::Rejected;
    } else if (c.format.type == CellType::ComboBox && !text.isEmpty() && !c.format.items.contains(text)) {
        return EditResult::Rejected;
    }
    return setText(col, row, text) ? EditResult::Changed : EditResult::Unchanged;
}

bool SpreadModel::setListIndex(int col, int row, int index)
{
    if (!contains(col, row) || at(col, row).format.type != CellType::ComboBox) {
        return false;
    }
    const QStringList& items = at(col, row).format.items;
    // An index outside the list clears the choice instead of failing.
    return setText(col, row, index >= 0 && index < items.size() ? items[index] : QString());
}

SpreadModel::EditResult SpreadModel::userListIndex(int col, int row, int index)
{
    if (!contains(col, row) || !userCanEdit(at(col, row)) || at(col, row).format.type != CellType::ComboBox) {
        return EditResult::Rejected;
    }
    // An index outside the list is not rejected either; it empties the cell, and the result says
    // Changed if there was a choice before.
    return setListIndex(col, row, index) ? EditResult::Changed : EditResult::Unchanged;
}

// Runs the change on each format separately, so it must give the right result when called many
// times. If either number is out of range, nothing is changed.
void SpreadModel::changeFormat(int col, int row, const std::function<void(CellFormat&)>& change)
{
    if ((col != -1 && (col < 1 || col > cols_)) || (row != -1 && (row < 1 || row > rows_))) {
        return;
    }
    const int c1 = col == -1 ? 1 : col;
    const int c2 = col == -1 ? cols_ : col;
    const int r1 = row == -1 ? 1 : row;
    const int r2 = row == -1 ? rows_ : row;
    takesEntries_.reset();
    // Column formats are updated even when there are no rows yet, so a grid can be set up before
    // it is filled. A change to a single row stays with its cells and does not reach rows added
    // later.
    if (row == -1) {
        for (int c = c1; c <= c2; ++c) {
            change(columnFormats_[static_cast<std::size_t>(c - 1)]);
        }
        // The sheet's format is what columns added later start from.
        if (col == -1) {
            change(sheetFormat_);
        }
    }
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            SpreadCell& cell = at(c, r);
            change(cell.format);
            // A new kind, decimals or list re-reads what the cell shows.
            const QString shown = cell.text;
            // Reads back the text, not the value first entered, so digits once rounded away do not
            // return: 1.26 shown with one decimal is 1.3, and a later change to two decimals gives
            // 1.30.
            assignCellText(cell, shown);
        }
    }
    emitChanged(c1, r1, c2, r2);
}

const CellFormat& SpreadModel::columnFormat(int col) const
{
    // A column outside the sheet gets the format a new column would start with.
    return (col >= 1 && col <= cols_) ? columnFormats_[static_cast<std::size_t>(col - 1)] : sheetFormat_;
}

void SpreadModel::clearBlock(const CellBlock& block)
{
    // The block is cut to the sheet, so it may reach past the edges; if nothing is left, the loops
    // do not run.
    const int c1 = std::max(1, block.col1);
    const int c2 = std::min(cols_, block.col2);
    const int r1 = std::max(1, block.row1);
    const int r2 = std::min(rows_, block.row2);
    bool any = false;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            // The call has to stand before the "||": the other way round, the first changed cell
            // would stop the rest from being cleared.
            any = assignCellText(at(c, r), QString()) || any;
        }
    }
    if (any) {
        emitChanged(c1, r1, c2, r2);
    }
}

void SpreadModel::changeStyle(const std::function<void(SheetStyle&)>& change)
{
    takesEntries_.reset();
    change(style_);
    // Colours and protection can alter the look of any cell, so the whole sheet is reported, and
    // the header too because its colours live in the same style.
    emitChanged(1, 1, cols_, rows_);
    emit headerLayoutChanged();
}

void SpreadModel::setAllBack(const QColor& color)
{
    // Set before changeFormat, whose dataChanged signal then finds the new colour in place. The
    // cells' own colours are reset because they would win over the sheet's; column formats lose
    // theirs too, so new rows follow the sheet.
    style_.back = color;
    changeFormat(-1, -1, [](CellFormat& f) { f.back.reset(); });
}

void SpreadModel::setAllFore(const QColor& color)
{
    style_.fore = color;
    changeFormat(-1, -1, [](CellFormat& f) { f.fore.reset(); });
}

void SpreadModel::setHeaderRows(int rows)
{
    // At least one header row stays, which headerData relies on when it asks for the last.
    rows = std::max(1, rows);
    if (rows == headerRows()) {
        return;
    }
    headerTexts_.resize(static_cast<std::size_t>(rows), std::vector<QString>(static_cast<std::size_t>(cols_ + 1)));
    std::erase_if(headerSpans_, [rows](const auto& entry) { return entry.first.first >= rows; });
    emit headerLayoutChanged();
}

QString SpreadModel::headerText(int headerRow, int col) const
{
    if (headerRow < 0 || headerRow >= headerRows() || col < 0 || col > cols_) {
        return {};
    }
    return headerTexts_[static_cast<std::size_t>(headerRow)][static_cast<std::size_t>(col)];
}

void SpreadModel::setHeaderText(int headerRow, int col, const QString& text)
{
    if (headerRow < 0 || headerRow >= headerRows() || col < 0 || col > cols_) {
        return;
    }
    QString& slot = headerTexts_[static_cast<std::size_t>(headerRow)][static_cast<std::size_t>(col)];
    if (slot == text) {
        return;
    }
    slot = text;
    // The corner is no section of the Qt model, so it has no index to report. The layout signal
    // below goes out for it as well, since a text with more lines can make its header row taller.
    if (col >= 1) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    }
    emit headerLayoutChanged();
}

HeaderSpan SpreadModel::headerSpan(int headerRow, int col) const
{
    const auto it = headerSpans_.find({headerRow, col});
    return it == headerSpans_.end() ? HeaderSpan{} : it->second;
}

void SpreadModel::setHeaderSpan(int headerRow, int col, int rowSpan, int colSpan)
{
    if (headerRow < 0 || headerRow >= headerRows() || col < 0 || col > cols_) {
        return;
    }
    // Spans are cut at the edges of the header: with 5 columns, a span of 3 from column 4 becomes
    // 2. The check above keeps the upper limit at 1 or more, as std::clamp needs.
    rowSpan = std::clamp(rowSpan, 1, headerRows() - headerRow);
    // The corner spans header rows only; it has no data column to reach into.
    colSpan = col == 0 ? 1 : std::clamp(colSpan, 1, cols_ - col + 1);
    // A span of one cell is stored as no entry, which headerSpan answers with the same 1 by 1.
    if (rowSpan == 1 && colSpan == 1) {
        headerSpans_.erase({headerRow, col});
    } else {
        headerSpans_[{headerRow, col}] = HeaderSpan{rowSpan, colSpan};
    }
    emit headerLayoutChanged();
}

// A cell outside any span is its own anchor, so callers find the cells to draw by comparing the
// result with the position they asked for. With a span of 2 by 2 at (0, 1), asking for (1, 2)
// gives (0, 1). Where spans overlap, the one that starts in the higher row wins, then the one
// further left.
std::pair<int, int> SpreadModel::headerAnchor(int headerRow, int col) const
{
    for (const auto& [key, span] : headerSpans_) {
        if (headerRow >= key.first && headerRow < key.first + span.rowSpan && col >= key.second &&
            col < key.second + span.colSpan) {
            return key;
        }
    }
    return {headerRow, col};
}

QString SpreadModel::rowHeaderText(int row) const
{
    if (row < 1 || row > rows_) {
        return {};
    }
    const auto& text = rowHeaders_[static_cast<std::size_t>(row - 1)];
    // An empty caption that was set counts as a caption and shows blank; only a row without one
    // shows its number.
    return text ? *text : QString::number(row);
}

void SpreadModel::setRowHeaderText(int row, const QString& text)
{
    if (row < 1 || row > rows_) {
        return;
    }
    rowHeaders_[static_cast<std::size_t>(row - 1)] = text;
    emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
}

void SpreadModel::setRowHeaderSpan(int row, int rowSpan)
{
    if (row < 1 || row > rows_) {
        return;
    }
    // The old span goes first, so a rowSpan of 1 or less simply ends it.
    std::erase_if(rowHeaderSpans_, [row](const auto& span) { return span.first == row; });
    if (rowSpan > 1) {
        // Cut at the last row, since the header looks up the section of the last row covered: 5
        // rows from row 8 of 10 become 3.
        rowHeaderSpans_[row] = std::min(rowSpan, rows_ - row + 1);
    }
    // Reported down to the last row because the span just replaced may have covered more rows than
    // the new one.
    emit headerDataChanged(Qt::Vertical, row - 1, rows_ - 1);
}

} // namespace tarvek::widgets

#pragma once
// Everything a SpreadGrid holds: its cells, column headers (several rows,
// with spans), row headers and the sheet-wide look. The view, the painter
// and the header read from here; SpreadGrid is the public face.
//
// Columns and rows are numbered as the forms number them: data cells from
// 1, model index (row - 1, col - 1).

#include "platform/widgets/SpreadCell.h"

#include <QAbstractTableModel>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tarvek::widgets {

struct SheetStyle {
    QColor back{255, 255, 255};
    QColor fore{0, 0, 0};
    QColor headerBack{240, 240, 240};
    QColor headerShadow{160, 160, 160};
    QColor headerText{0, 0, 0};
    QColor selectionBack{0, 120, 215};
    QColor selectionText{255, 255, 255};
    // Locked cells of a protected grid, unless the cell has its own colour;
    // empty: kLockedBack in a grid the user can type into, the sheet's
    // colour in a list to read.
    std::optional<QColor> lockBack;
    QColor gridLine{192, 192, 192};
    bool protect = true;
};

// What a locked cell among entries looks like: greyed, so that nobody types
// into a cell the program fills itself.
inline const QColor kLockedBack{224, 224, 224};

struct HeaderSpan {
    int rowSpan = 1;
    int colSpan = 1;
};

class SpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class EditResult { Rejected, Unchanged, Changed };

    explicit SpreadModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int maxCols() const { return cols_; }
    int maxRows() const { return rows_; }
    void setMaxCols(int cols);
    void setMaxRows(int rows);
    // Blank rows (formats of their columns) before `row`; rows after move
    // down with their row captions. `row` may be maxRows() + 1 (append).
    void insertRowsAt(int row, int count);
    // Rows from `row` on; the rows after move up.
    void removeRowsAt(int row, int count);

    bool contains(int col, int row) const { return col >= 1 && col <= cols_ && row >= 1 && row <= rows_; }
    const SpreadCell* cell(int col, int row) const;
    const SpreadCell& cellAt(const QModelIndex& index) const;

    // A code-level write: no check against the cell's range; the text is
    // brought to the cell's canonical form. True when the content changed.
    bool setText(int col, int row, const QString& text);
    // A user's entry: numbers outside the cell's range and unreadable
    // numbers are refused.
    EditResult userText(int col, int row, const QString& text);
    EditResult userListIndex(int col, int row, int index);
    bool setListIndex(int col, int row, int index);

    // Applies `change` to the format of cell (col, row); -1 for col or row
    // means every column or row. A change over whole columns (row -1) also
    // becomes the format of rows added later.
    void changeFormat(int col, int row, const std::function<void(CellFormat&)>& change);
    const CellFormat& columnFormat(int col) const;

    // Clears what the cells hold, whatever their lock; formats stay.
    void clearBlock(const CellBlock& block);

    bool isEffectivelyLocked(const SpreadCell& cell) const { return cell.format.locked && style_.protect; }
    bool userCanEdit(const SpreadCell& cell) const;
    // True when some cell takes the user's typing or choice (not a check
    // box or button): the grid is a form to fill, not a list to read or
    // pick from. Worked out again after a change of formats.
    bool takesEntries() const;
    QColor backOf(const SpreadCell& cell) const;
    QColor foreOf(const SpreadCell& cell) const;

    const SheetStyle& style() const { return style_; }
    void changeStyle(const std::function<void(SheetStyle&)>& change);
    // Sets one colour on every cell: the sheet's colour, and no cell keeps
    // its own.
    void setAllBack(const QColor& color);
    void setAllFore(const QColor& color);

    // Column headers: headerRows() rows above the data; column 0 is the
    // corner above the row headers.
    int headerRows() const { return static_cast<int>(headerTexts_.size()); }
    void setHeaderRows(int rows);
    QString headerText(int headerRow, int col) const;
    void setHeaderText(int headerRow, int col, const QString& text);
    HeaderSpan headerSpan(int headerRow, int col) const;
    void setHeaderSpan(int headerRow, int col, int rowSpan, int colSpan);
    // The header cell whose span covers (headerRow, col): its top-left
    // corner.
    std::pair<int, int> headerAnchor(int headerRow, int col) const;

    // Row headers show the row number until a text is set.
    QString rowHeaderText(int row) const;
    void setRowHeaderText(int row, const QString& text);
    // One row header over `rowSpan` rows from `row` (its text is row's); the
    // rows it covers show no number of their own. Rows inserted or removed
    // end every span: they no longer cover what they were set for.
    void setRowHeaderSpan(int row, int rowSpan);
    const std::map<int, int>& rowHeaderSpans() const { return rowHeaderSpans_; }

signals:
    void headerLayoutChanged();

private:
    SpreadCell& at(int col, int row) { return cells_[static_cast<std::size_t>((row - 1) * cols_ + (col - 1))]; }
    const SpreadCell& at(int col, int row) const
    {
        return cells_[static_cast<std::size_t>((row - 1) * cols_ + (col - 1))];
    }
    void resize(int cols, int rows);
    void emitChanged(int col1, int row1, int col2, int row2);

    int cols_ = 0;
    int rows_ = 0;
    std::vector<SpreadCell> cells_;
    std::vector<CellFormat> columnFormats_;
    CellFormat sheetFormat_;
    std::vector<std::vector<QString>> headerTexts_; // [header row][col 0..cols]
    std::map<std::pair<int, int>, HeaderSpan> headerSpans_;
    std::vector<std::optional<QString>> rowHeaders_; // [row - 1]
    std::map<int, int> rowHeaderSpans_;              // first row -> rows covered
    SheetStyle style_;
    mutable std::optional<bool> takesEntries_;
};

// Brings `text` into the canonical form of the cell's kind and stores it.
// True when what the cell holds changed.
bool assignCellText(SpreadCell& cell, const QString& text);
// What a cell paints: its text, a number cell that shows its thousands with
// "," between them.
QString shownCellText(const SpreadCell& cell);

} // namespace tarvek::widgets

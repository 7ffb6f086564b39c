#pragma once
// The placement page's rules: the grid of anchor positions as the page shows
// it, what a click or a delete command does to it, how it is stored into the
// anchor set (kinds, size, the table-complete flag), and the survey-line
// strip above it. The page's window paints this model and forwards the
// user's actions here; nothing is ever read back from a cell's colour.
//
// Grid row g (from the top, 1 on) shows anchor row Rows() - g + 1, so the
// highest row is on top; grid column c shows anchor column c. Row 0 is the
// column-header row and column 0 the row-header column.

#include <string>
#include <vector>

namespace tarvek::cad::slope {

class CAncArray;

// The radios of "指定方法".
enum PlacementMode : int {
    kPlaceSettei = 0,   // 設置: set or remove anchors
    kPlaceNyuryoku = 1, // 入力: mark entered anchors
    kPlaceHensyu = 2,   // 編集: mark edited anchors
};

// The largest grid the page takes.
inline constexpr int kPlacementMaxDan = 20;
inline constexpr int kPlacementMaxRetu = 50;

inline constexpr bool PlacementSizeInRange(int dan, int retu) noexcept
{
    return dan >= 1 && dan <= kPlacementMaxDan && retu >= 1 && retu <= kPlacementMaxRetu;
}

// What a position looks like: its check box and its background.
enum class PlacementBack { White, Orange, LightCyan };
struct PlacementLook {
    bool ticked = false;
    PlacementBack back = PlacementBack::White;
    friend bool operator==(const PlacementLook&, const PlacementLook&) = default;
};
// no anchor: off, white; 入力: orange; 編集: light cyan; 補間: white.
PlacementLook PlacementLookOfKind(int kind);

// What storing the page did to the anchor set.
enum class PlacementRead {
    KindsStored, // the kinds went in; the size was already the fields' one
    SizeRefused, // the kinds went in; a size outside 1-20 x 1-50 was left alone
    ShrinkWaits, // the kinds went in; a smaller size waits for the finished entry
    Resized,     // the kinds went in and the set took the new size
};

class PlacementMatrix {
public:
    // The anchor set in row order, its size and its kinds. A position
    // without an anchor shows no anchor.
    void Show(CAncArray& anchors);

    int Rows() const noexcept { return rows_; }
    int Cols() const noexcept { return cols_; }
    int DanOfGridRow(int gridRow) const noexcept { return rows_ - gridRow + 1; }
    // The kind at a grid cell; no anchor outside the grid.
    int Kind(int col, int gridRow) const;
    PlacementLook Look(int col, int gridRow) const { return PlacementLookOfKind(Kind(col, gridRow)); }

    // A left click at grid column `col`, row `row` in `mode`: a cell, a
    // column header (row 0), a row header (column 0) or the corner (both
    // 0). True when some position changed.
    bool Click(int col, int row, int mode);

    // A right click (click type 0 is a single one) on a cell is remembered
    // for the delete commands: true when the popup is to open.
    bool RightClick(int col, int row, int clickType = 0);
    int RightCol() const noexcept { return rightCol_; }
    int RightRow() const noexcept { return rightRow_; }
    // Remove the anchors of the remembered row from the remembered column to
    // column 1 (left) or to the last column (right), both ends included, and
    // forget the cell. False, nothing changed, while no cell is remembered.
    bool DeleteLeft();
    bool DeleteRight();

    // Stores the page into the anchor set: every position's kind (the
    // table-complete flag is cleared by an entered anchor that is removed or
    // edited, and by any anchor that becomes entered or interpolated), then
    // the size typed in the fields. The kinds go in whatever the fields hold,
    // so that clicks are never lost behind a size that cannot be taken.
    // While the user is still typing (`entryFinished` false) a size that
    // would drop rows or columns waits: typing "15" over "12" passes "1" on
    // the way. After a resize the matrix shows the set's new grid.
    PlacementRead ReadPage(CAncArray& anchors, int dan, int retu, bool entryFinished = true);

private:
    int index(int col, int gridRow) const;
    bool applySet(const std::vector<int>& cells, int mode);
    bool deleteRun(int from, int to);

    int rows_ = 0;
    int cols_ = 0;
    std::vector<int> kinds_; // grid row major: (gridRow - 1) * cols_ + col - 1
    int rightCol_ = -1;
    int rightRow_ = -1;
};

// "アンカー設置本数： %d (本)" with the anchors that are output (neither
// removed nor edited without lengths).
std::string PlacementCountText(const CAncArray& anchors);

// Columns of the survey-line strip that an action stores; empty when
// last < first.
struct PlacementColumns {
    int first = 1;
    int last = 0;
    bool empty() const noexcept { return last < first; }
    friend bool operator==(const PlacementColumns&, const PlacementColumns&) = default;
};
// The Delete key over the strip's selected columns col1..col2: those
// columns, or none when the selection reaches beyond the matrix.
PlacementColumns StripDeleteColumns(int col1, int col2, int matrixCols);
// Cut stores from the strip's current column to its block's last column.
PlacementColumns StripCutColumns(int activeCol, int blockLastCol, int matrixCols);
// Paste stores the columns of the selected block.
PlacementColumns StripPasteColumns(int col1, int col2, int matrixCols);
// A strip cell's text as the survey-line number of every anchor of its
// column; columns outside the matrix store nothing (false).
bool StoreStripText(CAncArray& anchors, int col, const std::string& text, int matrixCols);

} // namespace tarvek::cad::slope

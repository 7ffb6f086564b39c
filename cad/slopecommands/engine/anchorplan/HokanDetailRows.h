#pragma once
// The rows of "補間詳細情報": for every anchor, in the present order of the
// plan, the values the interpolation run left in it (thickness, free length
// before and after rounding, drilling length, soil proportions with their
// total, soil lengths) as the 20 read-only cells show them, with the row's
// colours and the lines that close each block of the list page's order.
// The window only paints what this gives.

#include <array>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

class CAncArray;

inline constexpr int kHokanDetailColumnCount = 20;

struct HokanDetailRgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const HokanDetailRgb&, const HokanDetailRgb&) = default;
};

enum class HokanDetailAlign { Left, Right, Center };

// One column: its two heading rows ("\n" breaks a line; an empty second
// row means the first spans both) and the decimals of its numbers (-1: a
// text column).
struct HokanDetailColumn {
    const char* heading;
    const char* subHeading;
    int decimals;
};

// Columns 1 to 20 at [0] to [19].
const std::array<HokanDetailColumn, kHokanDetailColumnCount>& HokanDetailColumns();

// The spanned first-row headings over the two soil blocks.
struct HokanDetailSpan {
    int firstColumn;
    int columnCount;
    const char* heading;
};
const std::array<HokanDetailSpan, 2>& HokanDetailSpans();

struct HokanDetailCell {
    std::string text; // empty: an unset value or a field not shown
    HokanDetailAlign align = HokanDetailAlign::Left;
};

struct HokanDetailRow {
    std::array<HokanDetailCell, kHokanDetailColumnCount> cells; // column c at [c - 1]
    // False for a kind the plan does not know: the grid's own colours.
    bool colored = false;
    HokanDetailRgb fore;
    HokanDetailRgb back;
};

// The texts of the kinds 0 to 3 as the list page's kind list shows them.
const std::array<const char*, 4>& HokanDetailKindTexts();

// One row per anchor, anchor i in grid row i + 1.
std::vector<HokanDetailRow> MakeHokanDetailRows(const CAncArray& anchors);

// The grid rows (from 1) under which a line closes a block: the key of an
// anchor is its row number in row order (narabi 0) and its column number in
// column order (narabi 1); counting from key 1, wherever the key of the next
// anchor differs from the key before it, a line goes under the row before.
std::vector<int> HokanDetailLineRows(const CAncArray& anchors, int narabi);

} // namespace tarvek::cad::slope

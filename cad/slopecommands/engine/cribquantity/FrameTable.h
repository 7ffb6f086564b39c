#pragma once
// The frame-length table: the counted frames of the current frame-length
// table drawn as a ruled table of numbers and lengths with a total row, in
// blocks of at most 20 rows side by side, or as one block of two column
// pairs. The builders read a typed record of what the quantity setting
// dialog holds, so they run (and are tested) without it.
//
// Drawing units with the table's upper left corner at (0, 0); the table
// grows towards negative y. Texts are 3.5 wide and high, spacing 0,
// angle 0, centred (14) or ending at their point (10).

#include "platform/cadcore/Com105Table.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>

namespace tarvek::cad {
class CText;
}

namespace tarvek::cad::slope {

// What the builders read.
struct FrameTableSource {
    // The current frame-length table; null builds nothing.
    const CCom105data* table = nullptr;
    // "(長さ) あり": the bracketed column, its header and its total.
    int bracket = 0;
    // 0: no table is added (MakingFrameTable answers null).
    int addTable = 1;
    // The dialog's two sums.
    double totalLength = 0.0;
    double totalKakko = 0.0;
    // Decimals of the lengths and of the bracketed lengths (clamped to 0..15).
    int digits1 = 2;
    int digits2 = 2;
};

// Which header texts the kind gives: three cases (kind 0 horizontal,
// 1 vertical, any other neutral) or two (0 horizontal, any other vertical).
enum class FrameTableHeader { ThreeKinds, TwoKinds };

// Rows per block of MakingFrameTable.
inline constexpr int kFrameTableRowsPerBlock = 20;

// Number of frames with bUse != 0.
int GetCountedFrames(const CCom105data& table) noexcept;
// Frame index's length text, followed by "\r\n" and its bracketed length
// when that is not empty. An index outside the frames is std::out_of_range.
std::string GetFrameLength(const CCom105data& table, std::size_t index);

// Null when the add-table flag is 0 (or there is no table); otherwise every
// block of MakingFrameTable_One (20 rows) in turn, with its extents set.
// Empty when no frame is counted. The list and its entities are the
// caller's.
std::unique_ptr<CMyObList> MakingFrameTable(const FrameTableSource& source,
                                            FrameTableHeader header = FrameTableHeader::ThreeKinds);

// Block `block` of `rowsPerBlock` counted frames, moved right by
// block x (table width + 5); the last block carries the total row. Null when
// the counted frames end before the block (or rowsPerBlock < 1).
std::unique_ptr<CMyObList> MakingFrameTable_One(const FrameTableSource& source, int rowsPerBlock, int block,
                                                FrameTableHeader header = FrameTableHeader::ThreeKinds);

// One block with two column pairs ("よこ枠一覧" / "たて枠一覧"): the first
// half of the counted frames on the left, the rest on the right, the total
// under the right pair. Null when no frame is counted.
std::unique_ptr<CMyObList> MakingFrameTable_MultiCols(const FrameTableSource& source);

// Spreads or squeezes a text so that its bytes (CP932) span exactly
// `width`: the text takes the height `height`; a text whose row at its own
// width fits (TextRowLength, no spacing) keeps that width and shares the rest
// out as spacing between its bytes, a longer one gets the width that makes
// its row `width` long (2 x width / bytes) and no spacing. A single byte only
// narrows to the width; an empty text, or a width not above 0, leaves the
// text as it is.
void SetSpaceWidthAuto(CText& text, double height, double width);

// A value written with `digits` decimals (clamped to 0..15) right-aligned
// in 7 places, as the table's length columns write it ("   3.50").
std::string FormatFrameLength(double value, int digits);

} // namespace tarvek::cad::slope

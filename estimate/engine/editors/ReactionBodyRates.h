#pragma once
// The reaction-body rate editor ("歩掛設定―反力体工") without its window: the
// product list with its pages, and the back-fill grid (sprZabuton), which
// does not fit the plain grid families: its three row blocks (one per plate
// type) share one thickness column and show one type's size limits at a
// time.
//
// The back-fill grid is laid out from the section's counts: a block has room
// for at least 8 thicknesses and 5 sizes (the layout of the form design:
// type t from row 8t + 4), more when the file holds more. Cells beyond the
// counts are empty and locked. The thickness list is one list of the
// section: every block shows it in its column 1 and an edit in any block
// goes to that one list, so the block stored last can no longer undo an
// edit made in another. Edits go into the working copy as they are made;
// switching the shown type only changes what the grid shows.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/editors/RateEditorDescription.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

// ---- products ----------------------------------------------------------------

struct ReactionBodyProduct {
    int Number;
    std::string_view ListText; // the entry of cboKouhou
    int Page;                  // the page of picBuga (0 to 22)
};

inline constexpr int kReactionBodyPageCount = 23;
inline constexpr int kBackFillProduct = 19;
inline constexpr int kBackFillPage = 19;

// The 20 products by number.
const std::array<ReactionBodyProduct, 20>& ReactionBodyProducts();

// The list text of a product number; empty for a number no product has.
std::string_view GetProductName(int number);

// List position to product number: full editing (backFillOnly false) lists
// the 20 products with the two GRASP pages after ESCON and the back-fill
// last; the back-fill view lists the back-fill alone.
std::vector<int> BuildProductMap(bool backFillOnly);

// ---- the descriptions ----------------------------------------------------------

// Full editing is FrameRateEditor() (RateEditorDescription.h): the pages in
// the order of the product list.
// The back-fill view: the back-fill page alone, under its own caption.
const RateEditorDescription& ReactionBodyBackFillView();

// The back-fill page's own controls (hooks of the frame).
inline constexpr std::string_view kBackFillOptionsName = "OptZabuton";
inline constexpr std::string_view kBackFillGridName = "sprZabuton";

// ---- back-fill grid ----------------------------------------------------------

inline constexpr int kBackFillTypes = 3;
inline constexpr std::array<std::string_view, kBackFillTypes> kBackFillTypeNames = {
    "クロスタイプ", "セミスクエアタイプ", "スクエアタイプ"};

// Value ranges of the grid's cells.
inline constexpr float kBackFillSizeMin = 0.0f, kBackFillSizeMax = 999.0f;
inline constexpr int kBackFillSizeDecimals = 0;
inline constexpr float kBackFillThickMin = 0.1f, kBackFillThickMax = 99.9f;
inline constexpr int kBackFillThickDecimals = 1;
inline constexpr float kBackFillOutputMin = 0.1f, kBackFillOutputMax = 999.9f;
inline constexpr int kBackFillOutputDecimals = 1;

struct BackFillLayout {
    int BlockRows = 8; // rows of one type's block: at least 8, or the thicknesses the file holds
    int SizeCols = 5;  // value columns: at least 5, or the sizes the file holds

    int Rows() const { return 3 + kBackFillTypes * BlockRows; }
    int Cols() const { return 1 + SizeCols; }
    int FirstRow(int type) const { return 4 + type * BlockRows; }
};

BackFillLayout BackFillLayoutOf(const typBUGA_ZABUTON& z);

enum class BackFillCellKind {
    Heading,   // rows 1 to 3 but the size limits
    Size,      // row 2: a size limit of the shown type
    Thickness, // column 1 of a block
    Output,    // a daily output of a block
    Unused,    // beyond the section's counts: empty and locked
};

struct BackFillCell {
    BackFillCellKind Kind = BackFillCellKind::Unused;
    int Type = 0;      // Size: the shown type; Output: the block's type
    int Thickness = 0; // Thickness, Output
    int Size = 0;      // Size, Output
};

// What (col, row) of the grid holds, columns and rows from 1.
BackFillCell BackFillCellAt(const typBUGA_ZABUTON& z, int shownType, int col, int row);

// The heading texts of rows 1 to 3 (empty where a row has none).
std::string BackFillHeading(int col, int row);

// The text a cell shows: the heading, a value as basMath.SglToStr writes it
// (empty for the not-entered marker), empty for an unused cell.
std::string BackFillText(const typBUGA_ZABUTON& z, int shownType, int col, int row);

// Whether the row belongs to rows 1 to 3 or to the shown type's block.
bool BackFillRowShown(const typBUGA_ZABUTON& z, int shownType, int row);

// The place in the record (RateEditorDescription.h) of a value cell:
// "Zabuton.sglThick[i]", "Zabuton.Kind[t].sglSize[j]",
// "Zabuton.Kind[t].sglDayQty[j][i]"; empty for a heading or unused cell.
std::string BackFillPlace(const typBUGA_ZABUTON& z, int shownType, int col, int row);

// Stores an edited value cell into the section (empty text: the not-entered
// marker). False, and nothing changed, for a heading or unused cell.
bool SetBackFillText(typBUGA_ZABUTON& z, int shownType, int col, int row, std::string_view text);

// A cell's range and decimals; false for a cell that takes no entry.
struct BackFillLimits {
    float Min;
    float Max;
    int Decimals;
};
bool BackFillCellLimits(const typBUGA_ZABUTON& z, int shownType, int col, int row, BackFillLimits& limits);

} // namespace tarvek::estimate

#pragma once
// The fills the tendon-master dialogs share: the steel list, the tendon grid
// of the specification editor (mode 1) and of the drilling-diameter master
// (mode 2), the plate and nut lists and the drilling-type headings. Each one
// reads the method table, the catalogue and the editor state, writes what the
// dialogs share into AnchorState (TendonEditor, the row maps) and hands back
// the finished content as a value model; the dialog only paints it.

#include "anchorcalc/engine/TendonEditorState.h"
#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::anchor {

struct AnchorState;
namespace basDB_TENDON {
class TendonDb;
}

// The entry a list shows when it has nothing to offer.
inline constexpr std::string_view kUnregisteredEntry = "(未登録)";

// The tendon kind whose steels the user registers (and may add to the grid).
inline constexpr std::int16_t kUserKindCode = 9;

// The steel list "鋼材名" (cboTendon).
struct TendonComboModel {
    std::vector<std::string> Items; // the steel names, or only "(未登録)"
    bool HasSteels = false;         // false: the type frame, options, grid, OK (and plate/nut controls) disabled
    std::int16_t SelectedIndex = 0; // the entry to select (its selection runs the dialog's handler)
    std::int16_t DropRows = 0;      // entries the drop-down shows at once (the kind's method count)

    bool operator==(const TendonComboModel&) const = default;
};

// How a fill leaves a grid row's lock.
enum class TendonRowLock { AsDesigned, Locked, Unlocked };

struct TendonSpreadCell {
    std::string Text;
    bool IsCheckBox = false;    // a check box (centred, on white in the editor); Text "1" ticked, "0" not
    bool HeadingColour = false; // the grid's heading colour as background

    bool operator==(const TendonSpreadCell&) const = default;
};

struct TendonSpreadRow {
    std::optional<std::string> Heading; // a new row heading; none: as it was
    TendonRowLock Lock = TendonRowLock::AsDesigned;
    std::vector<TendonSpreadCell> Cells; // column c at index c - 1

    bool operator==(const TendonSpreadRow&) const = default;
};

// Columns of the two grids.
inline constexpr int kEditorSpreadColumns = 11;
inline constexpr int kDrillingSpreadColumns = 8;

// The tendon grid after a fill. Every cell text the fill does not set is
// empty (the fill clears the grid); the dialog then fills its own columns.
struct TendonSpreadModel {
    // The tendon rows read, or -1 when the catalogue failed (its box has been
    // shown) or the type was refused (Refusal).
    std::int16_t Result = 0;
    std::optional<Message> Refusal;    // why a type was refused, for the dialog to show
    std::int16_t RowCount = 0;         // the grid's row count after the fill
    std::int16_t ColumnCount = 0;      // kEditorSpreadColumns or kDrillingSpreadColumns
    std::vector<TendonSpreadRow> Rows; // grid row r at index r - 1

    bool operator==(const TendonSpreadModel&) const = default;
};

// One name list (cboPlate or cboNut).
struct NameListModel {
    std::vector<std::string> Items; // right-trimmed names, or only "(未登録)"
    std::int16_t SelectedIndex = 0; // the entry to select

    bool operator==(const NameListModel&) const = default;
};

struct PlateNutListsModel {
    std::optional<NameListModel> Plate; // set when the plate list was filled
    std::optional<NameListModel> Nut;   // set when the nut list was filled

    bool operator==(const PlateNutListsModel&) const = default;
};

// Headings of columns 4 to 8 of the drilling-diameter grid (index d = type
// d + 1); the dialog also locks column 1 in every row.
struct SakuHeadersModel {
    std::array<std::string, 5> Headings;

    bool operator==(const SakuHeadersModel&) const = default;
};

namespace basS1 {

// Lists the live steels of the kind state.EditorIndex in display order (by
// method number for the user kind; in CAD-link mode without the deleted ones
// and without the strand methods 7, 15, 16, 17 and 19) and records each
// entry's method-table row in TendonEditor.SteelRowMap. index (in and out)
// is the entry to select: below 0 it becomes 0, past the last entry the last
// one; with no steel it becomes 0 and the tendon rows are emptied.
TendonComboModel FillTendonCombo(AnchorState& state, std::int16_t& index);

// Reads the tendons of the steel TendonEditor.CurSteelRow, type
// state.SelectedTendonType into TendonEditor.TendonRows and builds the grid:
// mode 1 the specification editor (columns 1, 2, 3 and 6), mode 2 the
// drilling-diameter master (row 1 the drilling-type choice, tendons from row
// 2 with their drilling diameters). currentRowCount is the grid's row count
// before the fill; a built-in kind's grid is sized to its tendons, the user
// kind's keeps its rows free for new tendons, and a type without tendons
// keeps the grid's count. A type with more tendons than the grid holds is
// refused by name, never cut.
TendonSpreadModel FillTendonSpread(AnchorState& state, std::int16_t mode, std::int16_t currentRowCount,
                                   basDB_TENDON::TendonDb& db);

// Fills the plate list (which 0), the nut list (1) or both (2) from
// TendonEditor.CurNameRow and selects CurPlateNo / CurNutNo; records the name
// index of every entry in PlateNoList / NutNoList.
PlateNutListsModel FillPlateNutCombos(AnchorState& state, std::int16_t which);

// The five drilling-type headings of the steel on display: the non-empty
// lines of its drilling-type names joined by line feeds, "(未登録)" for none.
SakuHeadersModel SetSakuHeaders(const AnchorState& state);

} // namespace basS1
} // namespace tarvek::anchor

#pragma once
// What the buttons and cells of the result dialog do to the library state,
// without the window: which table row the user checked and whether a button
// may work on it, the check marks stored into the result rows, the free
// length typed into the table, the quantity conditions of the chosen row,
// the bearing-plate group of a hand-over and the call-backs when the dialog
// closes.
//
// Table rows are display rows (1-based, in the order of ResultSortMode);
// every mapping to a result row goes through basCal::GetResultIndex. The
// check marks come from the table as one flag per display row, row 1 first.

#include "anchorcalc/engine/AncResultRecords.h"
#include "common/MessageSink.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

struct AnchorState;

namespace ResultSelection {

// GetCheckedRow's answers besides a row number.
inline constexpr std::int16_t kNoRowChecked = -1;
inline constexpr std::int16_t kSeveralRowsChecked = -2;
inline constexpr std::int16_t kOutRowChecked = -3; // the one checked row has no usable specification

// The one checked display row, or one of the codes above.
std::int16_t GetCheckedRow(const AnchorState& state, const std::vector<bool>& checks);

// The first checked display row, 0 when none.
std::int16_t FindCheckedRow(const std::vector<bool>& checks);

// The selection check a button runs before it works. The chosen display
// row (stored as PosCheckNo), or 0 when the button must do nothing; the
// refusals and the question about a row without specification are shown
// through the sink. allowOut: a row without specification may be used after
// the user said Yes.
std::int16_t CheckSelection(AnchorState& state, const std::vector<bool>& checks, bool allowOut, MessageSink& sink);

// The result row shown in a display row. Raises VbError::kSubscriptOutOfRange
// for a row the last calculation does not have.
typCALRES& ResultRowOf(AnchorState& state, std::int16_t displayRow);
const typCALRES& ResultRowOf(const AnchorState& state, std::int16_t displayRow);

// The result row of the checked row number PosCheckNo.
const typCALRES& ChosenRow(const AnchorState& state);

// Stores each display row's check mark into intCheck of its result row, so
// that the marks travel with their rows through a re-sort or a step.
void StoreChecks(AnchorState& state, const std::vector<bool>& checks);

// Bearing-plate group of the reaction body that takes a method kind's
// anchor: 1 for kinds 1, 2, 21; 2 for 3, 7; 3 for 4, 17, 18, 23; else 0.
std::int16_t GetPlateGroup(std::int16_t methodKind);

// Fills the quantity conditions CurSuuryouJyouken from the chosen row
// (PosCheckNo): specification codes and number, body length La, Td, drilling
// diameter, restraint type, extra length, the plate of the tendon type last
// chosen in the specification editors, the SSL-CE additions and the
// expansion length. Every other field keeps its value.
void FillQuantityConditions(AnchorState& state);

// What a typed free length leaves in the table.
struct FreeLengthEntry {
    bool accepted = false; // false: the stored value was put back
    std::string freeText;  // column 9
    std::string totalText; // column 10
};

// The user typed `text` into the free-length cell of a display row. Blank or
// 0 clears the row's free length; any other value must be a number within
// the free length limits of the criteria (M_3.ini), else the input check's
// message is shown and the stored value comes back. An accepted value is
// stored in the result row's sngFreeLen and the anchor length L = La + Lf
// is written beside it. The result table model is updated to match. A row
// without specification (its cell is locked) takes nothing.
FreeLengthEntry EnterFreeLength(AnchorState& state, std::int16_t displayRow, std::string_view text, MessageSink& sink);

// The result dialog closes. When it ends without a choice of another way
// (Closed1 2) and the main program gave its call-back object, the main
// program's drilling lengths and kept free lengths are cleared through it
// and the object is let go.
void ResultDialogClosing(AnchorState& state);

} // namespace ResultSelection
} // namespace tarvek::anchor

#pragma once
// The rules of the design-criteria dialogs that are not about widgets: which
// bond-stress sheet a picker opens on, where a picked bond stress goes in
// the method table and the case, how a picked stress is rounded and checked
// in each unit system, and the lower/upper checks of the criteria tables
// made before a save.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/engine/MethodTable.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarvek::anchor::CriteriaPicks {

// Sheets of the bond-stress dialog, in the order of its chooser.
inline constexpr int kBondSheetCount = 8;

// The chooser index the bond-stress picker opens on for the sheet code its
// opener chose: 0 -> 0 (geotechnical standard), 1 -> 1 (SEEE), 2 -> 2
// (building standard), 3 -> 3 (QSA), 4 -> 4 (SSL), 6 -> 5 (SHS), 9 -> 6
// (RSI), 10 -> 7 (KP); every other code (none chosen, 5, 7, 8, 11 ...) -> 0.
std::int16_t BondSheetIndex(std::int16_t sheetCode) noexcept;

// A picked allowable bond stress for the method grid's row `gridRow` (from
// 1): entry gridRow - 1 of the selected-type list names the method-table row
// and tendon type whose SelStrsAdh[unit] receives the value, and the case's
// entry usrTENDON[gridRow - 1].sngStrsAdh[unit] receives it too. False, and
// nothing changed, when the row, its list entry, the method row, the type
// or the unit does not exist (a stale row must not write elsewhere).
bool AssignBondStress(MethodTableState& methods, typANCINF& rec, std::int16_t gridRow, std::int16_t unit, float value);

// How a stress (tau, tau_a) is entered in a unit system: gravitational
// 0.1 .. 99.9 with "0.0", SI 0.01 .. 9.99 with "0.00". Any unit other than 0
// counts as SI.
struct StressEntryRule {
    const char* format;
    float minimum;
    float maximum;
};
StressEntryRule StressRule(std::int16_t unit) noexcept;

// A value rounded through a number format and read back as a Single.
float RoundThrough(float value, const char* format);

// The skin-friction table's lower <= upper check of the set `unit`, group
// by group (rock kinds, gravel N1..N5, sand N1..N5): the message of the
// first group holding a pair whose lower value exceeds its upper value, or
// nothing. Equal values pass.
std::optional<std::string> FrictionRangeError(const typIniSK1& table, std::int16_t unit);

// The message for a required value left blank: the item name, then
// "が入力されていません。" and, on a second line, "数値を入力してください。".
std::string MissingValueMessage(const std::string& itemName);

// The second line of every lower/upper message of the criteria dialogs.
inline constexpr const char* kLowerUpperHint = "下限値≦上限値の値を指定してください。";

} // namespace tarvek::anchor::CriteriaPicks

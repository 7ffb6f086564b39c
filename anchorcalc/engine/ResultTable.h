#pragma once
// The fill of the result table of the anchor calculation (the model itself,
// without any widget, is in ResultTableModel.h; the result dialog only shows
// it). Every fill also rebuilds the two arrays through which the
// main program reads the results (KekkaRows for MVkekka, AncDataRows for
// Joy), in the same display order, so row d of the table, KekkaRows[d - 1]
// and AncDataRows[d] always describe the same result.
//
// The fill reads the rows of the last calculation (CalcRows, CalcRowCount)
// and the caches they point into (TmstCache, TendonCache, IncAngles), the
// current case, the unit flag, the body-length upper limit of the criteria,
// SelectedTendonType and FixedFreeLength, all from AnchorState.
//
// Display order: ResultSortMode 1 follows the sorted sort keys (see
// ResultSortKeys.h), every other mode the calculation order.

#include "anchorcalc/engine/ResultTableModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::anchor {

struct AnchorState;

// The captions of header row 0 for a unit flag (0 "tf", 1 "kN"; any other
// flag leaves the unit out of the Td caption).
std::array<std::string, kResultColumnCount> ResultTableCaptions(std::int16_t unitFlag);

// A free length that applies to every row of one report job of the 3D
// slope-stability program. The fill writes it into the free length of every
// row with a specification only while it is set (above 0). The job sets it
// on entry and clears it when it ends, so an ordinary calculation after the
// job shows the user's own free lengths again.
void SetFixedFreeLength(AnchorState& state, float freeLength);
void ClearFixedFreeLength(AnchorState& state);

// Sets the fixed free length for the lifetime of the object and clears it
// again at the end, also when the job fails with an exception.
class FixedFreeLengthJob {
public:
    FixedFreeLengthJob(AnchorState& state, float freeLength);
    ~FixedFreeLengthJob();
    FixedFreeLengthJob(const FixedFreeLengthJob&) = delete;
    FixedFreeLengthJob& operator=(const FixedFreeLengthJob&) = delete;

private:
    AnchorState& state_;
};

namespace basCal {

// The lengths a method kind (intMethodKind, MethodKinds.h) carries, for the
// table and the reports:
//   HasLsa      a tendon bond length lsa (not SSL-M, SSL-P, wedge)
//   HasLsaCheck the reports print the lsa check (not KTB, SuperMC, SSL-M,
//               SSL-P, wedge)
//   HasLa       a ground bond length la (not SSL-M, SSL-P)
//   HasTaub     the reports print the tendon bond stress (not KTB, SuperMC,
//               wedge)
//   HasDs       the reports print ds and dA (not KTB, SSL-CE, SuperMC, SSL-M,
//               SSL-P, wedge, QSA)
bool HasLsa(std::int16_t methodKind);
bool HasLsaCheck(std::int16_t methodKind);
bool HasLa(std::int16_t methodKind);
bool HasTaub(std::int16_t methodKind);
bool HasDs(std::int16_t methodKind);

// The CalcRows index of the result shown in the 1-based display row under a
// sort mode. Mode 1 reads the row index from the last four bytes of sorted
// key displayRow - 1; a key list that does not name every row once (a run
// that built no keys, a damaged key) shows the named rows first and the rest
// in calculation order. Every other mode is the calculation order
// (displayRow - 1). A display row outside 1..rowCount gives displayRow - 1.
std::int16_t GetResultIndex(std::int16_t mode, std::int16_t displayRow, const std::vector<std::string>& sortedKeys,
                            std::int16_t rowCount);
// The same with state.SortedKeys and state.CalcRowCount.
std::int16_t GetResultIndex(const AnchorState& state, std::int16_t mode, std::int16_t displayRow);

// Rebuilds state.ResultTable, state.KekkaRows (0-based) and
// state.AncDataRows (1-based, element 0 blank) from the rows of the last
// calculation in the display order of state.ResultSortMode; first brings
// state.SortedKeys up to date with state.SortKeys. With no rows the table
// is emptied and both arrays keep their previous contents. Writes
// FixedFreeLength into the free length of each row with a specification
// while it is set.
//
// Raises VbError::kSubscriptOutOfRange, leaving the table, the arrays and
// the rows as they were, when the unit flag is not 0 or 1, CalcRows holds
// fewer rows than CalcRowCount, a row points outside TmstCache or
// IncAngles, or a tendon type, drilling kind, plate or nut variant or
// restraint type lies outside its record. A tendon index outside
// TendonCache (a row for which no specification was ever read) reads as a
// blank specification.
void FillResultTable(AnchorState& state);

} // namespace basCal

// The anchor rank and the restraining effects of the case as the lists and
// reports print them.
std::string AnchorRankText(std::uint8_t rank);
std::string EffectText(std::uint8_t clamp, std::uint8_t pull);

} // namespace tarvek::anchor

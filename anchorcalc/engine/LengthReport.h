#pragma once
// The rules of the free-length and report dialog, the last step before the
// design report of one result row is output: which row it shows, how many
// free-length rows it offers, the check of a specified body length La, the
// load-bearing length per body of the unit-type methods, and what its
// output button checks and hands to the report code (the report settings of
// AnchorState).
//
// The dialog only reads the result rows: the chosen row is
// ResultSelection::ChosenRow (PosCheckNo under ResultSortMode).

#include "common/MessageSink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

struct AnchorState;

namespace LengthReport {

// Rows of the free-length table: the case's anchor rows when FreeLengthCount
// equals them (a calculation sets it so), else FreeLengthCount (a report of
// the automatic design hands over its own list of free lengths).
std::int16_t GridRowCount(const AnchorState& state);

// The report boxes by the selection type of the last calculation: shown for
// 0 and 2; 0 pre-checks the calculation report, 2 both reports. Any other
// type hides them and outputs the calculation report only.
struct ReportChoice {
    bool shown = false;
    bool tendonSheet = false;
    bool calcReport = false;
};
ReportChoice InitialReportChoice(std::int16_t selectType);

// A value rounded to two decimals as the reports take it.
float Round2(double value);

// Length of the anchor body one load-bearing body carries (KTB and SuperMC):
// La rounded to two decimals, divided by the number of bodies, rounded to
// two decimals. None for a tendon without bodies.
std::optional<float> LengthPerBody(double la, std::int16_t bodies);

// The body length typed into the La field, checked when the user leaves it.
// Refused (the input check's message shown): the field shows the calculated
// La again. Accepted: blank becomes "0.0"; a value below the calculated La
// or outside the body-length limits (M_2.ini) is kept after an information
// box; the field is written again aligned.
struct BodyLengthEntry {
    bool accepted = false;
    std::string fieldText;
};
BodyLengthEntry CheckBodyLength(AnchorState& state, std::string_view text, float calculatedLa, MessageSink& sink);

// Whether a free length lies outside the free length limits (M_3.ini).
bool IsOutsideFreeLimits(const AnchorState& state, double freeLength);

// What the dialog holds when the user asks for the output.
struct OutputRequest {
    bool tendonSheet = false;     // "テンドン選定書"
    bool calcReport = false;      // "アンカーの設計計算報告書"
    bool laSpecified = false;     // "アンカー体長を指定する"
    std::string laText;           // the La field
    bool freeLengthInput = false; // "アンカー自由長を入力する"
    // Per table row: the free length (none when blank) and whether the
    // anchor length beside it is filled.
    std::vector<std::optional<double>> freeLengths;
    std::vector<bool> totalFilled;
};

// The La the lengths are built on: the specified one rounded to two
// decimals, else the calculated La of the chosen row.
float LaInUse(const AnchorState& state, bool laSpecified, std::string_view laText);

// The checks of the output button, then the hand-over to the report code:
// no report chosen, a free-length row left empty (information boxes; false),
// then one Yes/No question per free length outside the limits (No: false).
// On true the report settings of the state are written: which reports, the
// specified La, and one free-length row per table row (Lf, and L = La + Lf).
bool PrepareOutput(AnchorState& state, const OutputRequest& request, MessageSink& sink);

} // namespace LengthReport
} // namespace tarvek::anchor

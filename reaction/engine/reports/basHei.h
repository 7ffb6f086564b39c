#pragma once
// The flat plate block's design report and list (body type 2) in both
// targets: page forms through PrnRtn and Word templates through PrnRtnDoc.
// Both read the report data block LoadReportData filled and borrow the
// crib-frame chapters the bodies share (design conditions of the elastic
// floor, section check, anchor plate, plate bending). The cross block and
// the continuous plate reports call some of the pages below.
//
// Errors throw: a load page without a form for the case, a virtual-beam
// formula without its page, and whatever the chapters throw. The drivers
// show the text and deliver nothing.

#include "common/MessageSink.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/ResultReportData.h"
#include "reaction/engine/reports/CribFigures.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"
#include "reaction/engine/reports/WordUnits.h"

#include <initializer_list>
#include <string>

namespace tarvek::reaction::bodyreports {

namespace basHei {

// The summary's sketch of the block: its sides from the anchor and its
// section with the bars the summary's rows name (one section for both
// directions, else that of direction 1, so named).
BlockSizesFigureValues SummaryFigureOf(const ResultReportData& rd);
// Its sizes on the sheet beside the values and in Word under them (mm).
inline constexpr double kSummaryFigureWidth = 68.6, kSummaryFigureHeight = 35.3;
inline constexpr double kSummaryWordFigureWidth = 90.0, kSummaryWordFigureHeight = 46.3;

// The page-form entry for Type_Han 2.
void PrintFlatPlateBlockReport(PrnRtn& out, HanryokuState& lib);

// The body's summary form stacked at `top` ("HH100_1T_1" single, "_2"
// double reinforcement); returns the offset below it.
long WriteSummaryForm(PrnRtn& out, const ReportState& state, const ResultReportData& rd, long top);
// "H111": the way the load is shared, for the beam model.
void WriteLoadSharingPage(PrnRtn& out, const ReportState& state, const ResultReportData& rd);
// "H121_2/4/6/8".
void WriteDesignLoads(PrnRtn& out, const ReportState& state, const ResultReportData& rd);
// "H124" under the heading `prefix` & "　許容応力度".
void WriteAllowableStresses(PrnRtn& out, const ReportState& state, const ResultReportData& rd,
                            const std::string& prefix);
// "H131_2".
void WriteBearingCheck(PrnRtn& out, const ReportState& state, const ResultReportData& rd);
// "H141_<code>": the page of the virtual-beam-width formula whose code
// (`Type_Harihaba` + 1, 1-9) the block holds.
void WriteVirtualBeamWidth(PrnRtn& out, const ReportState& state, const ResultReportData& rd);
// The load page ("Header2" first for the cross block); bodyCode 3 flat
// plate block, 4 cross block, 5 continuous plate.
void WriteLoads(PrnRtn& out, const ReportState& state, const ResultReportData& rd, int bodyCode);
// "H1431_1" .. "_8" and, for a load on both directions, "H1432_1" .. "_4".
void WriteMaxForces1(PrnRtn& out, const ReportState& state, const ResultReportData& rd);
void WriteMaxForces2(PrnRtn& out, const ReportState& state, const ResultReportData& rd);
// "H181" with the figure of the plate's shape.
void WritePunchingShear(PrnRtn& out, const ReportState& state, const ResultReportData& rd, bool squarePlate,
                        const std::string& dataFolder);

} // namespace basHei

namespace basHeiDoc {

// The Word entry for Type_Han 2.
void PrintFlatPlateBlockReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink& sink);

// The body's summary; for the elastic floor a new section with the ground
// constants after it.
void WriteSummaryForm(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd);
void WriteLoadSharingPage(PrnRtnDoc& out, const ResultReportData& rd);
void WriteDesignLoads(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd);
void WriteAllowableStresses(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd,
                            const std::string& prefix);
void WriteBearingCheck(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd);
void WriteVirtualBeamWidth(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd);
void WriteLoads(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd, int bodyCode);
void WriteMaxForces1(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd);
void WriteMaxForces2(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd);
void WritePunchingShear(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd, bool squarePlate,
                        const std::string& dataFolder);

} // namespace basHeiDoc

// Shared by both targets: the page names by the block's codes. Empty where
// the case has no page; LoadPage throws for a load on one direction whose
// sharing has no load form, naming the case.
namespace basHeiPages {
std::string SummaryForm(const ResultReportData& rd);
std::string DesignLoadsPage(const ResultReportData& rd);
std::string LoadPage(const ResultReportData& rd);
std::string MaxForces1Page(const ResultReportData& rd);
std::string MaxForces2Page(const ResultReportData& rd);
std::string VirtualBeamWidthPage(const ResultReportData& rd);
// A formula code outside 1-9 (formulas 0-8) has no page: error 1040 naming the
// page (`file`: the page with its extension as the target names it).
void CheckVirtualBeamWidthPage(const ResultReportData& rd, const std::string& file);
// The figure of "H111": the crossing virtual beams and their cantilevers.
inline constexpr const char* kLoadSharingFigure = "HeiKajuu.png";
// The sentence on "H111" ("負担1"); ascii: the Word spelling with ASCII digits.
std::string LoadSharingText(const ResultReportData& rd, bool ascii);
// The larger overhang of a direction (1 or 2) and its label ("1ａ"/"1ｂ";
// ascii "1a"/"1b"): the a-side when both are equal.
struct Overhang {
    double Length = 0;
    std::string Label;
};
Overhang LongerOverhang(const ResultReportData& rd, int direction, bool ascii);
// The punching perimeter's formula and its worked text.
std::string PerimeterFormula(bool squarePlate);
// The rule the moment's check position xm follows, before its value
// ("b／2 ＝"); empty for a position the case gives.
std::string MomentPositionRule(const ResultReportData& rd);
// In mm, or in cm (`inCm`) where the stress is worked in kgf/cm2.
std::string PerimeterWorked(const ResultReportData& rd, bool squarePlate, bool inCm = false);
// τp within τpa.
bool PunchingShearHolds(const ResultReportData& rd);
} // namespace basHeiPages

} // namespace tarvek::reaction::bodyreports

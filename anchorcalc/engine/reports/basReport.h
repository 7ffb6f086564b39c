#pragma once
// The anchor-works printed report: the design calculation report of one
// result row and the calculation list of all rows, composed on a report
// control page by page.
//
// One run writes in one of three modes (AnchorState::DialogMode while it
// runs): preview (draw exactly one page), print (draw the page range of the
// print job) and count (draw nothing, only count). Every page writer keeps
// the same page protocol (ReportPages below), so page and chapter numbers
// come out the same in every mode.
//
// Errors: every error of the report control, and every index of a result
// row that points outside its list, ends the run in ShowPrintError: the
// message once, the job aborted, the library and its windows left as they
// were. A cancelled print job (1120) ends the run silently.

#include "anchorcalc/engine/AnchorState.h"
#include "common/MessageSink.h"
#include "platform/reports/engine/ReportControl.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace tarvek::anchor::basReport {

// Output modes of a run (AnchorState::DialogMode).
inline constexpr std::int16_t kModePreview = 0;
inline constexpr std::int16_t kModePrint = 1;
inline constexpr std::int16_t kModeCount = 2;

// Kinds of GetPageCount.
inline constexpr std::int16_t kKindList = 0;
inline constexpr std::int16_t kKindReport = 1;

// Rows of the calculation list: the first page under the design conditions,
// then every further page.
inline constexpr int kListFirstPageRows = 22;
inline constexpr int kListPageRows = 45;

// Height of the page header at 100 % (hundredths of a millimetre).
inline constexpr int kHeaderHeight = 1000;

// The pages of a list of `rowCount` rows: 1 up to 22 rows, then one more
// page per 45 rows begun. The Word report numbers its pages on from this.
std::int16_t ListPageCount(int rowCount);

// The whole design report of the selected row (AnchorState::PosCheckNo in the
// result list's sort order). startPage: the page to show in preview, 0 in
// print; a count run returns the number of pages in it. Returns 0.
std::int16_t PrintReport(AnchorState& state, reports::ReportControl& rpt, MessageSink& sink, std::int16_t& startPage);

// Kind 1: the pages of the report (a count run, the mode restored). Kind 0:
// ListPageCount of the result rows. Any other kind: 0.
std::int16_t GetPageCount(AnchorState& state, reports::ReportControl& rpt, MessageSink& sink, std::int16_t kind);

// The calculation list of all result rows. startPage as PrintReport's.
// Returns 0.
std::int16_t PrintList(AnchorState& state, reports::ReportControl& rpt, MessageSink& sink, std::int16_t& startPage);

// Ends the page being composed. drawn 1: NewPage and, in print mode while
// pages of the range follow, the header of the next page; returns 1.
// Otherwise nothing is called and it returns 0. The page number grows by 1
// either way.
std::int16_t BreakPage(AnchorState& state, reports::ReportControl& rpt, std::int16_t drawn);

// Advances the chapter numbers at `level` (0 chapter, 1 section, 2
// subsection) and, when write is 1, writes the number text ("2", "2．1",
// "2．1．3") into `field`.
void SetSectionNumber(AnchorState& state, reports::ReportControl& rpt, std::int16_t write, std::int16_t level,
                      std::string_view field);

// The texts that every chapter prints, for result row `row` (calculation
// order, 0-based). A row or a method, tendon-type or sub-type index outside
// its list is a ReportError naming it.
void PrepareReportTexts(AnchorState& state, std::int16_t row);

// The folder of the page forms for the run's unit system: "Form/" in
// gravitational units, "Form/SI/" in SI. The forms of both folders carry the
// same names and fields; their captions state the units of their system.
std::string FormFolder(const AnchorState& state);

// The base name with "_SI" when unitSystem is 1.
std::string SiFormName(std::string_view baseName, std::int16_t unitSystem);

// The print error: "環境エラー" with the error's number and text, then
// AbortDoc (its own error ignored). Ends the run: nothing more is drawn.
void ShowPrintError(const std::exception& error, reports::ReportControl& rpt, MessageSink& sink);

// "ランクB" (0), "ランクA(常時)" (1), "ランクA(地震時)" (2), else "".
std::string GetAnchorRankText(std::uint8_t code);
// "締め付け", "引き止め" or "締め付け＋引き止め", then "効果"; "" when
// neither flag is 1.
std::string GetEffectText(std::uint8_t clamp, std::uint8_t pull);

// The page protocol every page writer keeps.
namespace ReportPages {
// Whether the page being composed is drawn: not counting and at or past
// the start page. Pages that are not drawn are still numbered and broken.
bool Drawing(const AnchorState& state);
// The header form "PG.jfm" numbered `pageNo`, then the top margin where the
// page body begins. Remembers the page it heads (intHeaderPage), so that a
// writer that heads its own sheet does not head it twice.
void DrawHeader(AnchorState& state, reports::ReportControl& rpt, std::int16_t pageNo);
// A length at 100 % in the run's zoom.
int Scaled(const AnchorState& state, int length100);
// Moves the place where the next form is drawn down by a length at 100 %
// (negative: up), in the run's zoom. The sum is taken in double precision
// and rounded as the control's margin takes it.
void Advance(const AnchorState& state, reports::ReportControl& rpt, double length100);
// Sets the place where the next form is drawn to a length at 100 % from the
// top of the sheet, in the run's zoom.
void SetTop(const AnchorState& state, reports::ReportControl& rpt, double length100);
// Whether the run ends after a page break that gave `breakResult`: in
// preview when the page shown was drawn, in print past ToPage; never in
// count.
bool Stop(const AnchorState& state, const reports::ReportControl& rpt, std::int16_t breakResult);
} // namespace ReportPages

// The chapters of the design report, in report order. Each takes the
// result row (calculation order) and returns the result of its last
// BreakPage, 0 when its last page goes on into the next chapter.
std::int16_t WriteMethodSheet(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteDesignConditions(AnchorState& state, reports::ReportControl& rpt, std::int16_t kind,
                                   std::int16_t& row);
std::int16_t WriteResultTables(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteRequiredForce(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteSkinFriction(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteDesignAnchorForce(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteSslFractureLoad(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteTendonCheck(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
// The lines of the tendon chapter under its heading: the check against the
// tensile and the yield load, or (materials 4 and 5 with method 1) against
// the tensile load alone.
void WriteTendonTension(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
void WriteTendonTensionTus(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteSslRestraintLength1(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteSslRestraintLength2(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteSslRestraintLength3(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteSslClosureLengthM(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteSslClosureLengthP(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteRsiBodyLength(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteWedgeBodyLength(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteTendonBond(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
std::int16_t WriteBodyLength(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);
// The ground-bond formula of one result record and the sentence that decides
// its anchor body length as decidedLa, at the current top margin. The record
// is a row or a copy of it: intMethodKind -1 marks the continuation of a
// KTB or SuperMC row after a change of tendon.
void WriteBodyLengthDecision(AnchorState& state, reports::ReportControl& rpt, const typCALRES& record, float decidedLa);
// The load-bearing body check of a KTB (3) or SuperMC (8) row. Returns 1
// when its last part was drawn, 0 when nothing was drawn or a print run has
// passed its last page, 2 when a preview run completed the page shown.
std::int16_t WriteBearingBodyCheck(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row,
                                   std::int16_t method);
std::int16_t WriteRowFreeLengths(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row);

} // namespace tarvek::anchor::basReport

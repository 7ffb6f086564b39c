#pragma once
// The cross block's report and list on page forms (bodies of Type_Han 3).
// The cross block's own pages (summary form, load sharing, design loads,
// bearing check) are written here; the load and maximum-force pages of its
// beam model are the flat plate block's, and the rest are the crib frame's
// chapters on the same run. Errors throw and reach the driver.

#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/reports/CribFigures.h"
#include "reaction/engine/reports/PrnNori.h"

#include <memory>

namespace tarvek::reaction::bodyreports::basCross {

// The figure of the cross block's load sharing: its own two beams.
inline constexpr const char* kLoadSharingFigure = "JujiKajuu.png";

// The summary's sketch of the block: its two beams crossing at the anchor to
// their sides' lengths and widths, and the section with the bars the
// summary's rows name (one section for both beams, else the 縦梁's, so named).
BlockSizesFigureValues SummaryFigureOf(const ResultReportData& rd);
// Its sizes on the sheet beside the values and in Word under them (mm).
inline constexpr double kSummaryFigureWidth = 62.0, kSummaryFigureHeight = 33.0;
inline constexpr double kSummaryWordFigureWidth = 90.0, kSummaryWordFigureHeight = 47.9;

// The flat plate block's pages the beam model (rdStructCode 1) borrows: the
// acting loads (with their heading form), the maximum moment and shear, and
// the forces of both directions.
class CrossFlatPlatePages {
public:
    virtual ~CrossFlatPlatePages() = default;
    virtual void WriteLoads(CribRun& run) = 0;
    virtual void WriteMaxForces1(CribRun& run) = 0;
    virtual void WriteMaxForces2(CribRun& run) = 0;
};

// The page-form dispatch's entry: the run from the library's state, then
// the report.
void PrintCrossBlockReport(PrnRtn& out, HanryokuState& lib);

// The flat plate block's pages on the library's state.
std::unique_ptr<CrossFlatPlatePages> FlatPlatePagesOf(HanryokuState& lib);

// The whole report or list on a run.
void PrintCrossBlockReport(CribRun& run, CrossFlatPlatePages& flatPlate);

// Title page, summary form and the common summary rows, then a new sheet.
void WriteTitlePages(CribRun& run);
// "JJ100_1T_1" .. "JJ100_1T_4" stacked at `top`; returns the offset below it.
long WriteSummaryForm(CribRun& run, long top);
// "JJ100_1S" stacked at top + height; returns the height grown by its own.
// The caller's next EndPage draws it.
long WriteElasticSummary(CribRun& run, long top, long height);
// "H111" with the cross block's load-sharing sentence and the check items.
void WriteLoadSharing(CribRun& run);
// "J121_1" .. "J121_4" or, for a corrected anchor force, "J121e_1" .. "_4".
void WriteDesignLoads(CribRun& run);
// "J131_3" (one section) or "J131_4" (a section per direction).
void WriteBearingCheck(CribRun& run);

} // namespace tarvek::reaction::bodyreports::basCross

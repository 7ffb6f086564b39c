#pragma once
// The cross block's Word report (bodies of Type_Han 3): its own pages
// (dimensions, load sharing, shape and loads, bearing pressure) and the
// crib-frame and flat-plate chapters in between. WriteJJ100_1S, the page of
// the elastic-foundation constants, is shared with the flat-plate and
// continuous-plate Word reports. Every failure throws tarvek::VbError naming
// the page and the reason, so the driver saves nothing.

#include "common/MessageSink.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/ResultReportData.h"
#include "reaction/engine/reports/PrnNoriDoc.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"

#include <memory>

namespace tarvek::reaction::bodyreports::basCrossDoc {

// The whole report or list; called by the Word driver after the report data
// block is loaded.
void PrintCrossBlockReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink& sink);

// The flat plate block's Word pages the beam model (structure model 1)
// borrows: acting loads, maximum moment and shear, forces of both
// directions.
class CrossFlatPlateDocPages {
public:
    virtual ~CrossFlatPlateDocPages() = default;
    virtual void WriteH142() = 0;
    virtual void WriteH1431() = 0;
    virtual void WriteH1432() = 0;
};

// The flat plate block's Word pages on the library's state.
std::unique_ptr<CrossFlatPlateDocPages> FlatPlateDocPagesOf(PrnRtnDoc& out, ReportState& state,
                                                            const HanryokuState& lib);

// What the report reads beside the report data block.
struct CrossDocRun {
    CommonPagesValues Common;
    CribDocSettings Settings;
    // The rebar text of a report from the automatic calculation (empty from
    // the detailed one).
    std::string AutoRebarText;
    bool PrintPageNumbers = false;
};

// The whole report or list on given values; a failing page throws
// tarvek::VbError naming the page and the reason.
void PrintCrossBlockReport(PrnRtnDoc& out, ReportState& state, const ResultReportData& rd, const CrossDocRun& run,
                           CrossFlatPlateDocPages& flatPlate);

// "JJ100_1S": the ground reaction coefficient K and the beam modulus E with
// the SI exponent texts. Appends the template; the caller closes the block
// before it (CloseBlock(1)) so it follows the dimension page.
void WriteJJ100_1S(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd);

} // namespace tarvek::reaction::bodyreports::basCrossDoc

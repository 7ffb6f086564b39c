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
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"

namespace tarvek::reaction::bodyreports::basCrossDoc {

// The whole report or list; called by the Word driver after the report data
// block is loaded.
void PrintCrossBlockReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink& sink);

// "JJ100_1S": the ground reaction coefficient K and the beam modulus E with
// the SI exponent texts. Appends the template; the caller closes the block
// before it (CloseBlock(1)) so it follows the dimension page.
void WriteJJ100_1S(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd);

} // namespace tarvek::reaction::bodyreports::basCrossDoc

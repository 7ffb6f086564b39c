#pragma once
// The entry of the crib-frame Word report (bodies of Type_Han 0 and 1),
// which the Word driver calls after the report data block is loaded. It
// writes every chapter through `out`, numbers them through state.ChapterNo
// and asks for page numbers itself when state.PrintPageNo is -1. Errors
// throw (tarvek::VbError); the driver then delivers nothing.

#include "common/MessageSink.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/reports/PrnNoriDoc.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"

namespace tarvek::reaction::bodyreports::PrnNoriDocReport {

void PrintCribFrameReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink& sink);

// What the chapters read beside the report data block, from the state: the
// design method, plate shape and data folder, the elastic length, the
// ticked rebar arrangement of each direction, and the limit-state values.
CribDocSettings CribDocSettingsOf(const HanryokuState& lib, const ReportState& state);

} // namespace tarvek::reaction::bodyreports::PrnNoriDocReport

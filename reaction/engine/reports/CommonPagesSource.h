#pragma once
// The common pages' values of a reaction body, read from the report data
// block: the body's texts, allowables, selectors and forces from the rd
// fields, the stresses, rebar and stirrups of each beam direction from the
// chosen-row records the result window left. Both targets fill their common
// pages from this one record.

#include "reaction/engine/ResultReportData.h"
#include "reaction/engine/reports/PrnCommon.h"

namespace tarvek::reaction {
struct HanryokuState;
}

namespace tarvek::reaction::bodyreports {

// LoadReportData must have run on `data` (the rd fields are read as they are).
CommonPagesValues CommonPagesValuesOf(const ResultReportData& data);
// The same from the state's report data block.
CommonPagesValues CommonPagesValuesOf(const HanryokuState& lib);

} // namespace tarvek::reaction::bodyreports

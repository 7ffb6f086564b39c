// The summary after the steps: one line per general item over all steps, or,
// for the bodies that carry backfill in their own row, every item step by step.

#include "estimate/engine/reactionbody/clsRodoFrame.h"

namespace tarvek::estimate {

void clsRodoFrame::AddGeneSummary() {}

void clsRodoFrame::AddGeneSummaryUragome() {}

} // namespace tarvek::estimate

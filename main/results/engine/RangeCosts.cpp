/*
 * Spreads a pattern's estimate over its placement ranges and passes its anchor texts to the
 * drawing object. FillRangeCosts writes amounts into the caller's range records, while
 * SetNelvoPattern only reads the search tables.
 */
#include "main/results/engine/RangeCosts.h"

#include "anchorcalc/engine/AncRecords.h"
#include "common/NelvoData.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/RodoResult.h"

#include <algorithm>

namespace tarvek::results {

std::int32_t FillRangeCosts(layout::RangeBodyTable& bodies, layout::LayoutSearchTables& tables, int patternIndex,
                            const estimate::typRODO_RESULT& anchor, const estimate::typRODO_RESULT& frame,
                            const estimate::typRODO_RESULT& maintenance, bool maintenanceOn)
{
    const int ranges = std::clamp(static_cast<int>(bodies[0].RangeCount), 0, layout::kPlacementRangeCount);
    // The old running position was a Byte: more than 254 anchor rows ran
    // past it. An int numbers any count.
    int position = 1;
    // Estimate steps count from 1 while the records and row counts are indexed from 0, hence r
    // beside r - 1.
    for (int r = 1; r <= ranges; ++r) {
        layout::typRangeBody& body = bodies[static_cast<std::size_t>(r - 1)];
        const int rows = tables.RangeRowCount(patternIndex, r - 1);
        // Without a positive total the range keeps the BodyCost it came with, so a missing
        // estimate does not turn into zero yen.
        if (frame.lngSumFrame > 0) {
            body.BodyCost = estimate::StoredLong(frame.lngSumFrameStep(r));
        }
        if (maintenance.lngSumIjikanri > 0) {
            body.MaintCost = estimate::StoredLong(static_cast<estimate::Yen>(rows) * maintenance.lngSumIjikanriStep(r));
        }
        // A range without rows still gets one entry, of 0 yen.
        body.RowCosts.assign(static_cast<std::size_t>(std::max(rows, 1)), 0);
        for (int j = 0; j < rows; ++j) {
            // The position is not reset per range: with 3 rows in range 1 and 2 in range 2, they
            // take steps 1 to 3 and 4 to 5.
            body.RowCosts[static_cast<std::size_t>(j)] = estimate::StoredLong(anchor.lngSumAncStep(position));
            ++position;
        }
    }
    // The flag steers this return value only; MaintCost above depends on the estimated amount
    // alone.
    return maintenanceOn ? estimate::StoredLong(maintenance.lngSumIjikanri) : 0;
}

void SetNelvoPattern(NelvoData& nelvo, const layout::LayoutSearchTables& tables, int patternIndex,
                     const anchor::typANCINF& anchorDesign)
{
    if (patternIndex < 0 || static_cast<std::size_t>(patternIndex) >= tables.PatternResults.size()) {
        throw VbError(VbError::kSubscriptOutOfRange, "pattern " + std::to_string(patternIndex));
    }
    const anchor::TypKekka& r = tables.PatternResults[static_cast<std::size_t>(patternIndex)];
    const std::string diameter = anchorDesign.intASakukouType != 0
                                     ? vb::CStr(static_cast<int>(anchorDesign.intASakukou))
                                     : vb::CStr(r.sakukoukei);
    nelvo.SetAnchorTexts({r.strKouzaiSyubetu, r.Tendon, vb::CStr(r.Anckeikaku), diameter, vb::CStr(r.sngTd), ""});
}

} // namespace tarvek::results

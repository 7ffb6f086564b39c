/*
 * Asks a cost source for the totals of each stored pattern and turns them into the amounts,
 * quantities and days of its detail record. A pattern without an estimate takes the same path with
 * marker totals. The search's error code can withhold an amount or duration that the source did
 * give. The source is opened before the first estimate and closed on leaving, even by an
 * exception.
 */
#include "main/results/engine/PatternCosts.h"

#include "common/notentered.h"
#include "main/data/SearchTables.h"
#include "main/results/engine/ResultList.h"

#include <algorithm>

namespace tarvek::results {

PatternCostTotals NoCostTotals()
{
    PatternCostTotals t;
    t.lngSumAnc = kNotEnteredCostLong;
    t.sglSumAncDay = kNotEnteredCostSingle;
    t.lngSumFrame = kNotEnteredCostLong;
    t.sglSuryoFrame = kNotEnteredCostSingle;
    t.sglSumFrameDay = kNotEnteredCostSingle;
    t.lngSumIjikanri = kNotEnteredCostLong;
    return t;
}

void ComputePatternCosts(layout::LayoutSearchTables& tables, PatternCostSource& source, bool maintenance)
{
    const int count =
        std::clamp(static_cast<int>(tables.StoredResultCount), 0, static_cast<int>(tables.PatternResults.size()));
    // Ended on a failed estimate too: nothing of this opening outlives it.
    struct Opening {
        PatternCostSource& source;
        explicit Opening(PatternCostSource& s) : source(s) { source.BeginPatternEstimates(); }
        ~Opening() { source.EndPatternEstimates(); }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
    } opening(source);
    for (int j = 0; j < count; ++j) {
        // The source counts patterns from 1 and the tables from 0: j = 0 asks for pattern 1.
        const PatternCostTotals t = source.EstimatePattern(j + 1).value_or(NoCostTotals());
        const std::int16_t code = tables.Result(j).ErrNo;
        const bool anchorError = IsAnchorError(code);
        layout::typPatternDetail& d = tables.Detail(j);

        // An anchor error drops the anchor amount, while the reaction body's amount needs a code
        // of exactly 0.
        d.AncCost = (t.lngSumAnc < 0 || anchorError) ? -1 : t.lngSumAnc;
        d.FrameCost = (t.lngSumFrame < 0 || code != 0) ? -1 : t.lngSumFrame;
        d.FrameQty = t.sglSuryoFrame;
        d.IjiCost = (!maintenance || t.lngSumIjikanri < 0) ? -1 : t.lngSumIjikanri;
        if (t.sglSumAncDay >= 0.0f && !anchorError) {
            d.AncDays = t.sglSumAncDay;
        } else {
            // The not-computed marker is kept apart from -1, the mark for other values without a
            // usable duration.
            d.AncDays = t.sglSumAncDay == kNotComputed ? kNotComputed : -1.0f;
        }
        d.FrameDays = (t.sglSumFrameDay >= 0.0f && code == 0) ? t.sglSumFrameDay : -1.0f;
        if (d.AncDays == kNotComputed || d.AncDays == -1.0f || t.sglSumFrameDay == -1.0f) {
            d.TotalDays = kNotComputed;
        } else {
            d.TotalDays = t.sglSumAncDay + t.sglSumFrameDay;
        }
        if (j < static_cast<int>(tables.PatternDetailsSaved.size())) {
            tables.PatternDetailsSaved[static_cast<std::size_t>(j)] = d;
        }
    }
}

} // namespace tarvek::results

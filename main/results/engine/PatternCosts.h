#pragma once
// The approximate costs of every pattern of a search, estimated once after
// the search when the results window first opens. The estimate itself is the
// quantity calculation's cost bridge; this side only asks it for the totals
// of one pattern and stores them, as the list shows them, in the pattern's
// detail record (working and saved copy).

#include "estimate/engine/clsAmountCol.h"

#include <cstdint>
#include <optional>

namespace tarvek::layout {
class LayoutSearchTables;
}

namespace tarvek::results {

// The totals of one pattern's anchor-works, reaction-body and maintenance
// estimates (the estimate's own markers for values it could not form).
struct PatternCostTotals {
    std::int32_t lngSumAnc = 0;
    float sglSumAncDay = 0.0f;
    std::int32_t lngSumFrame = 0;
    float sglSuryoFrame = 0.0f;
    float sglSumFrameDay = 0.0f;
    std::int32_t lngSumIjikanri = 0;
};

// Estimates one pattern (1-based number). Nothing when no estimate can be
// made: amounts, quantities and days then stay empty in the list.
class PatternCostSource {
public:
    virtual ~PatternCostSource() = default;
    virtual std::optional<PatternCostTotals> EstimatePattern(int patternNumber) = 0;
    // Around the estimates of one opening of the results window: between
    // them the source may keep what every pattern's estimate shares (the
    // estimate driver, whose making reads changed cost files anew), and
    // after the end it keeps nothing, so the next opening prices afresh.
    virtual void BeginPatternEstimates() {}
    virtual void EndPatternEstimates() {}
    // True when what the last opening's costs were priced with (the cost
    // files and the estimate conditions) has changed since: the costs shown
    // are out of date and the next opening estimates them again.
    virtual bool EstimatesOutdated() const { return false; }
    // The cost lines of the pattern's anchor-works estimate (what the
    // summary table lists), for the comparison workbook. Nothing when no
    // estimate can be made: the workbook's cost lines then stay empty.
    virtual std::optional<estimate::clsAmountCol> CostLines(int patternNumber)
    {
        (void)patternNumber;
        return std::nullopt;
    }
};

// Until the cost bridge exists: no pattern has a cost or a cost line.
class NoPatternCosts final : public PatternCostSource {
public:
    std::optional<PatternCostTotals> EstimatePattern(int) override { return std::nullopt; }
    std::optional<estimate::clsAmountCol> CostLines(int) override { return std::nullopt; }
};

// The totals a pattern gets when the source has none: every value marked as
// not formed by the estimate.
PatternCostTotals NoCostTotals();

// The costs of every stored pattern into its detail record and the saved
// copy. `maintenance` is the estimate conditions' IsIjikanri.
void ComputePatternCosts(layout::LayoutSearchTables& tables, PatternCostSource& source, bool maintenance);

} // namespace tarvek::results

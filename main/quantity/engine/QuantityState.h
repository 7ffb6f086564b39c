#pragma once
// What the quantity calculation keeps between its commands: the cost
// bridge's records and results and the four quantity lists. The program
// holds one for its case (beside the case's own CostCondRecords and
// estimate conditions, which the project file needs); the list window and
// the quantity report read the lists from here. A test makes a fresh one.

#include "common/VbArray.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/RodoResult.h"
#include "estimate/engine/SuuryouList.h"

#include <memory>

namespace tarvek::estimate {
class clsAmountCol;
}

namespace tarvek::quantity {

// Reaction-body rows of the estimate, rows 1 to 500 (row i = body step i).
inline constexpr int kCostFrameRecordCount = 500;
using CostFrameTable = VbArray<estimate::typCOND_FRAME, 1, kCostFrameRecordCount>;

struct QuantityState {
    // ---- the cost bridge --------------------------------------------------------
    // The common record of the next estimate run.
    estimate::typCOND_COMM CostCondComm{};
    // The reaction-body rows of a search result's estimate.
    CostFrameTable CostFrameRecords{};
    // Totals of the last silent run of anchor works, reaction-body works and
    // maintenance works; each keeps its value until a run of its kind.
    estimate::typRODO_RESULT DirOrovResult{};
    estimate::typRODO_RESULT FrameRodoResult{};
    estimate::typRODO_RESULT IjikanriRodoResult{};
    // Cost lines of the last run that asked for them (null: none).
    std::shared_ptr<estimate::clsAmountCol> RodoAmtCol;

    // ---- the four quantity lists ---------------------------------------------------
    // Made new by each build. The summary, sheets and tally live until the
    // list window has closed (ReleaseWindowLists); the overview stays until
    // the next build replaces it.
    std::shared_ptr<estimate::clsSuuryouCollect> QuantitySummaryGroup; // 総括表
    std::shared_ptr<estimate::clsSuuryouList> QuantityCalcSheets;      // 計算書, group k = anchor type k
    std::shared_ptr<estimate::clsSuuryouCollect> QuantityTallyGroup;   // 集計表
    std::shared_ptr<estimate::clsSuuryouList> QuantityOverviewList;    // 数量計算一覧表
    // The material rows of one anchor per type, as the estimate returned
    // them to the build in progress; null outside a build.
    std::shared_ptr<estimate::clsSuuryouList> MaterialList;

    // The lists a build makes for the list window dropped once it closed;
    // the overview stays.
    void ReleaseWindowLists()
    {
        MaterialList.reset();
        QuantitySummaryGroup.reset();
        QuantityCalcSheets.reset();
        QuantityTallyGroup.reset();
    }
};

} // namespace tarvek::quantity

#pragma once
// The library's entry to the cost estimate. Given the conditions, the common
// data of the run and one row per step, the driver makes a new estimator of
// the works the common data asks for, runs it and returns its totals; the
// cost lines of the last run of each kind of works stay with the driver.
//
// Making a driver marks the unit-price and labour-rate data in the state as
// not loaded, so its first run loads the files named in its conditions (from
// the parsed snapshot while the files are unchanged, see CostDataSnapshot.h).

#include "estimate/engine/CondRecords.h"
#include "estimate/engine/Estimator.h"
#include "estimate/engine/RodoResult.h"

#include <cstdint>
#include <memory>

namespace tarvek::estimate {

class clsAmountCol;
class clsSuuryouList;
struct RodoState;

class clsRodoCalc {
public:
    explicit clsRodoCalc(RodoState& state);

    // Anchor works (comm.bytBroadKind 0) or reaction-body works (1). anc holds
    // steps 1..comm.intStepNumAnc, frame steps 1..comm.intStepNumFrame;
    // withItem 0 forms the totals only, other values the cost lines too.
    // A step count outside 0..kMaxStepRows is error 6, raised before any
    // estimator runs. Maintenance works are estimated by Keisan3; here they, like any
    // other kind and a kind without a registered estimator, give the
    // no-value markers.
    typRODO_RESULT Keisan(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, FrameRows frame,
                          std::uint8_t withItem = 0);
    // The anchor material quantity list of the rows, priced with the given
    // RSI injection type (not the kept one). An empty list when no
    // anchor-works estimator is registered.
    std::shared_ptr<clsSuuryouList> Keisan2(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc,
                                            std::int16_t rsiInjectionType, std::uint8_t withItem = 0);
    // Maintenance works (comm.bytBroadKind 2); any other kind gives the markers.
    typRODO_RESULT Keisan3(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, std::uint8_t withItem = 0);

    static void InitRodoResult(typRODO_RESULT& res) noexcept { estimate::InitRodoResult(res); }

    // The cost lines of the last run of each kind of works; none before the
    // first run of that kind, and none after a run whose estimator is not
    // registered.
    std::shared_ptr<clsAmountCol> GetDirOrovAmtCol() const { return anchorLines_; }
    std::shared_ptr<clsAmountCol> GetFrameRodoAmtCol() const { return frameLines_; }
    std::shared_ptr<clsAmountCol> GetIjikanriRodoAmtCol() const { return maintenanceLines_; }

private:
    void FillAnchorWorks(AnchorWorksEstimator* estimator);
    void FillFrameWorks(FrameWorksEstimator* estimator);
    void FillMaintenance(MaintenanceEstimator* estimator);

    RodoState* state_;
    // The result of the last run. A step list keeps its values until a run
    // with steps of its kind sizes it again.
    typRODO_RESULT result_;
    std::shared_ptr<clsAmountCol> anchorLines_;
    std::shared_ptr<clsAmountCol> frameLines_;
    std::shared_ptr<clsAmountCol> maintenanceLines_;
    int stepNumAnc_ = 0;
    int stepNumFrame_ = 0;
};

} // namespace tarvek::estimate

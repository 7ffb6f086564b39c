#include "estimate/engine/clsRodoCalc.h"

#include "common/VbError.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/SuuryouList.h"
#include "estimate/engine/clsRodoBase.h"

#include <string>

namespace tarvek::estimate {

namespace {

// The callers hold at most 500 rows of each kind; a count outside 0..500
// stops the run before any estimator runs.
int StepCount(std::int16_t count, const char* what)
{
    if (count < 0 || count > kMaxStepRows)
        throw VbError(VbError::kOverflow, std::string("Overflow: ") + what + " " + std::to_string(count));
    return count;
}

} // namespace

clsRodoCalc::clsRodoCalc(RodoState& state) : state_(&state)
{
    state.MarkCostDataNotLoaded();
}

typRODO_RESULT clsRodoCalc::Keisan(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, FrameRows frame,
                                   std::uint8_t withItem)
{
    NormaliseCondComm(comm);
    stepNumAnc_ = StepCount(comm.intStepNumAnc, "intStepNumAnc");
    stepNumFrame_ = StepCount(comm.intStepNumFrame, "intStepNumFrame");

    const EstimatorRegistry& registry = state_->Estimators;
    std::unique_ptr<AnchorWorksEstimator> anchor = registry.MakeAnchorWorks(*state_);
    std::unique_ptr<FrameWorksEstimator> body = registry.MakeFrameWorks(*state_);
    if (anchor)
        anchor->SetCond(choice, comm, anc, withItem);
    if (body)
        body->SetCond(choice, comm, frame, withItem);

    if (stepNumAnc_ > 0) {
        result_.lngSumAncStep.Resize(stepNumAnc_);
        result_.sglSumAncStepDay.Resize(stepNumAnc_);
    }
    if (stepNumFrame_ > 0) {
        result_.lngSumFrameStep.Resize(stepNumFrame_);
        result_.sglSumFrameStepDay.Resize(stepNumFrame_);
    }

    if (anchor) {
        anchor->InjectionType(state_->DataKeeper.RSIInjectionType);
        anchor->RepeatPourNum(state_->DataKeeper.RSIRepeatPourNum);
        anchor->IsIsetu(choice.IsIsetu != 0);
        anchor->IsetuEntyou(choice.IsetuEntyou);
        anchor->IsAshiba(choice.IsAshiba != 0);
        anchor->AshibaHaba(choice.AshibaHaba);
    }

    InitRodoResult(result_);
    switch (comm.bytBroadKind) {
    case broad_kind::kAnchor:
        FillAnchorWorks(anchor.get());
        break;
    case broad_kind::kFrame:
        FillFrameWorks(body.get());
        break;
    default:
        // Maintenance works have no conditions in this run (Keisan3 is
        // theirs); every other kind is not estimated.
        break;
    }
    return result_;
}

std::shared_ptr<clsSuuryouList> clsRodoCalc::Keisan2(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc,
                                                     std::int16_t rsiInjectionType, std::uint8_t withItem)
{
    auto list = std::make_shared<clsSuuryouList>();
    std::unique_ptr<AnchorWorksEstimator> anchor = state_->Estimators.MakeAnchorWorks(*state_);
    if (!anchor) {
        NormaliseCondComm(comm);
        return list;
    }
    anchor->SetCond(choice, comm, anc, withItem);
    anchor->InjectionType(rsiInjectionType);
    anchor->MakeListAncSuuryou(anc, *list);
    return list;
}

typRODO_RESULT clsRodoCalc::Keisan3(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc,
                                    std::uint8_t withItem)
{
    NormaliseCondComm(comm);
    stepNumAnc_ = StepCount(comm.intStepNumAnc, "intStepNumAnc");

    std::unique_ptr<MaintenanceEstimator> maintenance = state_->Estimators.MakeMaintenance(*state_);
    if (maintenance)
        maintenance->SetCond(choice, comm, anc, withItem);

    if (stepNumAnc_ > 0)
        result_.lngSumIjikanriStep.Resize(stepNumAnc_);

    InitRodoResult(result_);
    if (comm.bytBroadKind == broad_kind::kMaintenance)
        FillMaintenance(maintenance.get());
    return result_;
}

void clsRodoCalc::FillAnchorWorks(AnchorWorksEstimator* estimator)
{
    if (!estimator) {
        anchorLines_.reset();
        return;
    }
    estimator->Rodo();
    anchorLines_ = estimator->Base().GetAmtCol();
    result_.bytRodoKind = estimator->Base().RodoKind;
    result_.lngSumAnc = estimator->TotalKingaku();
    result_.sglSumAncDay = estimator->TotalDay();
    if (stepNumAnc_ > 0) {
        for (int step = 1; step <= result_.lngSumAncStep.Size(); ++step) {
            result_.lngSumAncStep(step) = estimator->StepKingaku(step);
            result_.sglSumAncStepDay(step) = estimator->StepDay(step);
        }
    }
    result_.sglFreeL = estimator->sglFreeTyo();
}

void clsRodoCalc::FillFrameWorks(FrameWorksEstimator* estimator)
{
    if (!estimator) {
        frameLines_.reset();
        return;
    }
    estimator->Rodo();
    frameLines_ = estimator->Base().GetAmtCol();
    result_.bytRodoKind = estimator->Base().RodoKind;
    result_.lngSumFrame = estimator->TotalKingaku();
    result_.sglSumFrameDay = estimator->TotalDay();
    if (stepNumFrame_ > 0) {
        for (int step = 1; step <= result_.lngSumFrameStep.Size(); ++step) {
            result_.lngSumFrameStep(step) = estimator->StepKingaku(step);
            result_.sglSumFrameStepDay(step) = estimator->StepDay(step);
        }
    }
    result_.lngSumFHari = estimator->lngKingakuKobari();
    result_.lngSumFIn = estimator->lngKingakuIn();
    result_.sglSuryoFrame = estimator->sglFrameSuryo();
}

void clsRodoCalc::FillMaintenance(MaintenanceEstimator* estimator)
{
    if (!estimator) {
        maintenanceLines_.reset();
        return;
    }
    estimator->Rodo();
    maintenanceLines_ = estimator->Base().GetAmtCol();
    result_.bytRodoKind = estimator->Base().RodoKind;
    result_.lngSumIjikanri = estimator->TotalKingaku();
    if (stepNumAnc_ > 0) {
        for (int step = 1; step <= result_.lngSumIjikanriStep.Size(); ++step)
            result_.lngSumIjikanriStep(step) = estimator->StepKingaku(step);
    }
}

} // namespace tarvek::estimate

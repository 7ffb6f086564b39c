#include "estimate/engine/clsRodoCalc.h"

#include "common/VbError.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/SuuryouList.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvek::estimate {
namespace {

// What the fake estimators were told and did; the driver releases them at the
// end of each run, so they report here.
struct EstimatorLog {
    int made = 0;
    int runs = 0;
    std::vector<std::string> calls;
    std::int16_t stepCount = 0;
    std::int16_t injectionType = -100;
    std::int16_t repeatPourNum = -100;
    bool isIsetu = false;
    double isetuEntyou = 0;
    bool isAshiba = false;
    double ashibaHaba = 0;
};

// A step of the fakes costs 1000 yen per step number and takes half a day per
// step number: steps 1..3 give 1000 + 2000 + 3000 yen and 0.5 + 1 + 1.5 days.
Yen FakeStepAmount(int step)
{
    return 1000 * static_cast<Yen>(step);
}
float FakeStepDays(int step)
{
    return 0.5f * static_cast<float>(step);
}

// The common behaviour of the fakes: Rodo forms one general line per step
// through the base (so WithItem decides whether lines are recorded).
template <class Interface> class FakeEstimator : public Interface {
public:
    FakeEstimator(RodoState& state, EstimatorLog& log, std::uint8_t kind, std::uint8_t ancOrFrame)
        : base_(state), log_(&log), kind_(kind), ancOrFrame_(ancOrFrame)
    {
        ++log_->made;
    }

    clsRodoBase& Base() override { return base_; }
    std::uint8_t Rodo() override
    {
        ++log_->runs;
        log_->calls.push_back("Rodo");
        base_.RodoKind = kind_;
        base_.SetAmountColStep(ancOrFrame_);
        for (std::int16_t step = 1; step <= steps_; ++step) {
            base_.curstep(static_cast<std::uint8_t>(step));
            base_.AddAmt(1, 0, "step", "", "式", 1.0f, FakeStepAmount(static_cast<std::uint8_t>(step)), kNoYen, "",
                         -1.0f, 0);
        }
        return 0;
    }
    Yen TotalKingaku() const override
    {
        Yen total = 0;
        for (std::int16_t step = 1; step <= steps_; ++step)
            total += FakeStepAmount(static_cast<std::uint8_t>(step));
        return total;
    }
    Yen StepKingaku(int step) const override { return FakeStepAmount(step); }

protected:
    void KeepConditions(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::int16_t steps, std::uint8_t withItem)
    {
        log_->calls.push_back("SetCond");
        base_.SetCondChoice(choice);
        base_.SetCondComm(comm);
        base_.WithItem(withItem);
        steps_ = steps;
        log_->stepCount = steps;
    }

    clsRodoBase base_;
    EstimatorLog* log_;
    std::uint8_t kind_;
    std::uint8_t ancOrFrame_;
    std::int16_t steps_ = 0;
};

class FakeAnchorWorks : public FakeEstimator<AnchorWorksEstimator> {
public:
    FakeAnchorWorks(RodoState& state, EstimatorLog& log) : FakeEstimator(state, log, 6, 0), state_(&state) {}

    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, std::uint8_t withItem) override
    {
        KeepConditions(choice, comm, comm.intStepNumAnc, withItem);
        rows_ = anc.size();
    }
    // As the real estimator, the RSI values are the library's kept ones.
    void InjectionType(std::int16_t value) override
    {
        log_->calls.push_back("InjectionType");
        log_->injectionType = value;
        state_->DataKeeper.RSIInjectionType = value;
    }
    void RepeatPourNum(std::int16_t value) override
    {
        log_->calls.push_back("RepeatPourNum");
        log_->repeatPourNum = value;
        state_->DataKeeper.RSIRepeatPourNum = value;
    }
    void IsIsetu(bool value) override { log_->isIsetu = value; }
    void IsetuEntyou(double value) override { log_->isetuEntyou = value; }
    void IsAshiba(bool value) override { log_->isAshiba = value; }
    void AshibaHaba(double value) override { log_->ashibaHaba = value; }
    float TotalDay() const override { return 3.0f; }
    float StepDay(int step) const override { return FakeStepDays(step); }
    float sglFreeTyo() const override { return 7.5f; }
    void MakeListAncSuuryou(AncRows anc, clsSuuryouList& list) override
    {
        log_->calls.push_back("MakeListAncSuuryou");
        list.Fai = static_cast<std::int16_t>(anc.size());
        list.SakukouType = state_->DataKeeper.RSIInjectionType;
        list.AddNew();
    }

private:
    RodoState* state_;
    std::size_t rows_ = 0;
};

class FakeFrameWorks : public FakeEstimator<FrameWorksEstimator> {
public:
    FakeFrameWorks(RodoState& state, EstimatorLog& log) : FakeEstimator(state, log, 7, 1) {}

    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows, std::uint8_t withItem) override
    {
        KeepConditions(choice, comm, comm.intStepNumFrame, withItem);
    }
    float TotalDay() const override { return 4.5f; }
    float StepDay(int step) const override { return FakeStepDays(step); }
    Yen lngKingakuIn() const override { return 111; }
    Yen lngKingakuKobari() const override { return 0; }
    float sglFrameSuryo() const override { return 12.0f; }
};

class FakeMaintenance : public FakeEstimator<MaintenanceEstimator> {
public:
    FakeMaintenance(RodoState& state, EstimatorLog& log) : FakeEstimator(state, log, 28, 0) {}

    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows, std::uint8_t withItem) override
    {
        KeepConditions(choice, comm, comm.intStepNumAnc, withItem);
    }
};

class RodoCalcTest : public ::testing::Test {
protected:
    RodoCalcTest()
    {
        state.Estimators.RegisterAnchorWorks(
            [this](RodoState& s) { return std::make_unique<FakeAnchorWorks>(s, anchorLog); });
        state.Estimators.RegisterFrameWorks(
            [this](RodoState& s) { return std::make_unique<FakeFrameWorks>(s, frameLog); });
        state.Estimators.RegisterMaintenance(
            [this](RodoState& s) { return std::make_unique<FakeMaintenance>(s, maintenanceLog); });
        choice.WorkDay = 20;
        choice.CalendarDay = 30;
        anc.resize(10);
        frame.resize(10);
    }

    typCOND_COMM Comm(std::uint8_t kind, std::int16_t ancSteps, std::int16_t frameSteps)
    {
        typCOND_COMM comm;
        comm.bytBroadKind = kind;
        comm.intStepNumAnc = ancSteps;
        comm.intStepNumFrame = frameSteps;
        return comm;
    }

    RodoState state;
    EstimatorLog anchorLog;
    EstimatorLog frameLog;
    EstimatorLog maintenanceLog;
    typCOND_CHOICE choice;
    std::vector<typCOND_ANC> anc;
    std::vector<typCOND_FRAME> frame;
};

TEST_F(RodoCalcTest, AnchorWorksFillTheAnchorTotalsAndSteps)
{
    clsRodoCalc calc(state);
    typCOND_COMM comm = Comm(broad_kind::kAnchor, 3, 0);

    const typRODO_RESULT res = calc.Keisan(choice, comm, anc, frame, 1);

    EXPECT_EQ(res.bytRodoKind, 6);
    EXPECT_EQ(res.lngSumAnc, 6000);
    EXPECT_EQ(res.sglSumAncDay, 3.0f);
    ASSERT_EQ(res.lngSumAncStep.Size(), 3);
    ASSERT_EQ(res.sglSumAncStepDay.Size(), 3);
    EXPECT_EQ(res.lngSumAncStep(1), 1000);
    EXPECT_EQ(res.lngSumAncStep(3), 3000);
    EXPECT_EQ(res.sglSumAncStepDay(2), 1.0f);
    EXPECT_EQ(res.sglFreeL, 7.5f);
    EXPECT_EQ(res.lngSumFrame, -9999999);
    EXPECT_EQ(res.lngSumFIn, -9999999);
    EXPECT_EQ(res.sglSuryoFrame, -9.0e10f);
    EXPECT_EQ(res.lngSumIjikanri, -9999999);
    EXPECT_FALSE(res.lngSumFrameStep.IsSized());

    // Both estimators of the run had their conditions; only the anchor works ran.
    EXPECT_EQ(anchorLog.runs, 1);
    EXPECT_EQ(frameLog.made, 1);
    EXPECT_EQ(frameLog.runs, 0);
    EXPECT_EQ(maintenanceLog.made, 0);
    ASSERT_TRUE(calc.GetDirOrovAmtCol());
    EXPECT_EQ(calc.GetDirOrovAmtCol()->Count(), 3);
    EXPECT_FALSE(calc.GetFrameRodoAmtCol());
}

TEST_F(RodoCalcTest, FrameWorksFillTheFrameTotalsAndKeepTheAnchorStepsOfAnEarlierRun)
{
    clsRodoCalc calc(state);
    typCOND_COMM anchorComm = Comm(broad_kind::kAnchor, 3, 0);
    calc.Keisan(choice, anchorComm, anc, frame, 1);
    const auto anchorLines = calc.GetDirOrovAmtCol();

    typCOND_COMM frameComm = Comm(broad_kind::kFrame, 0, 2);
    const typRODO_RESULT res = calc.Keisan(choice, frameComm, anc, frame, 1);

    EXPECT_EQ(res.bytRodoKind, 7);
    EXPECT_EQ(res.lngSumFrame, 3000);
    EXPECT_EQ(res.sglSumFrameDay, 4.5f);
    ASSERT_EQ(res.lngSumFrameStep.Size(), 2);
    EXPECT_EQ(res.lngSumFrameStep(2), 2000);
    EXPECT_EQ(res.sglSumFrameStepDay(1), 0.5f);
    EXPECT_EQ(res.lngSumFIn, 111);
    EXPECT_EQ(res.lngSumFHari, 0);
    EXPECT_EQ(res.sglSuryoFrame, 12.0f);
    // The scalar anchor fields are reset, the anchor step lists are not.
    EXPECT_EQ(res.lngSumAnc, -9999999);
    EXPECT_EQ(res.sglFreeL, -9.0e10f);
    ASSERT_EQ(res.lngSumAncStep.Size(), 3);
    EXPECT_EQ(res.lngSumAncStep(3), 3000);
    EXPECT_EQ(res.sglSumAncStepDay(3), 1.5f);
    // The lines of each kind stay until a run of that kind.
    EXPECT_EQ(calc.GetDirOrovAmtCol(), anchorLines);
    ASSERT_TRUE(calc.GetFrameRodoAmtCol());
    EXPECT_EQ(calc.GetFrameRodoAmtCol()->Count(), 2);
}

TEST_F(RodoCalcTest, ARunWithStepsOfAKindClearsItsStepLists)
{
    clsRodoCalc calc(state);
    typCOND_COMM anchorComm = Comm(broad_kind::kAnchor, 3, 0);
    calc.Keisan(choice, anchorComm, anc, frame, 1);
    // A reaction-body run that names two anchor steps sizes the anchor lists
    // anew (all 0) though it does not fill them.
    typCOND_COMM frameComm = Comm(broad_kind::kFrame, 2, 1);
    const typRODO_RESULT res = calc.Keisan(choice, frameComm, anc, frame, 1);
    ASSERT_EQ(res.lngSumAncStep.Size(), 2);
    EXPECT_EQ(res.lngSumAncStep(1), 0);
    EXPECT_EQ(res.sglSumAncStepDay(2), 0.0f);
}

TEST_F(RodoCalcTest, WithoutItemsTheTotalsComeBackAndNoLineIsKept)
{
    clsRodoCalc calc(state);
    typCOND_COMM comm = Comm(broad_kind::kAnchor, 2, 0);
    const typRODO_RESULT res = calc.Keisan(choice, comm, anc, frame);
    EXPECT_EQ(res.lngSumAnc, 3000);
    ASSERT_TRUE(calc.GetDirOrovAmtCol());
    EXPECT_EQ(calc.GetDirOrovAmtCol()->Count(), 0);
}

TEST_F(RodoCalcTest, TheAnchorWorksGetTheKeptRsiValuesAndTheOptionsOfTheConditions)
{
    state.DataKeeper.RSIInjectionType = 2;
    state.DataKeeper.RSIRepeatPourNum = 3;
    choice.IsIsetu = -1;
    choice.IsetuEntyou = 25.0;
    choice.IsAshiba = 0;
    choice.AshibaHaba = 1.2;
    clsRodoCalc calc(state);
    typCOND_COMM comm = Comm(broad_kind::kAnchor, 1, 0);
    calc.Keisan(choice, comm, anc, frame);

    EXPECT_EQ(anchorLog.injectionType, 2);
    EXPECT_EQ(anchorLog.repeatPourNum, 3);
    EXPECT_TRUE(anchorLog.isIsetu);
    EXPECT_EQ(anchorLog.isetuEntyou, 25.0);
    EXPECT_FALSE(anchorLog.isAshiba);
    EXPECT_EQ(anchorLog.ashibaHaba, 1.2);
    EXPECT_EQ(anchorLog.calls, (std::vector<std::string>{"SetCond", "InjectionType", "RepeatPourNum", "Rodo"}));
}

TEST_F(RodoCalcTest, TheQuantityListTakesTheInjectionTypeGiven)
{
    state.DataKeeper.RSIInjectionType = 1;
    clsRodoCalc calc(state);
    typCOND_COMM comm = Comm(broad_kind::kAnchor, 4, 0);
    const std::shared_ptr<clsSuuryouList> list = calc.Keisan2(choice, comm, anc, 3);

    ASSERT_TRUE(list);
    EXPECT_EQ(list->SakukouType, 3);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Fai, 10) << "the rows as the caller handed them";
    EXPECT_EQ(anchorLog.runs, 0);
    EXPECT_EQ(anchorLog.calls, (std::vector<std::string>{"SetCond", "InjectionType", "MakeListAncSuuryou"}));
}

TEST_F(RodoCalcTest, MaintenanceWorksAreEstimatedByKeisan3)
{
    clsRodoCalc calc(state);
    typCOND_COMM comm = Comm(broad_kind::kMaintenance, 2, 0);
    const typRODO_RESULT res = calc.Keisan3(choice, comm, anc, 1);

    EXPECT_EQ(res.bytRodoKind, 28);
    EXPECT_EQ(res.lngSumIjikanri, 3000);
    ASSERT_EQ(res.lngSumIjikanriStep.Size(), 2);
    EXPECT_EQ(res.lngSumIjikanriStep(2), 2000);
    EXPECT_EQ(res.lngSumAnc, -9999999);
    EXPECT_FALSE(res.lngSumAncStep.IsSized());
    ASSERT_TRUE(calc.GetIjikanriRodoAmtCol());
    EXPECT_EQ(calc.GetIjikanriRodoAmtCol()->Count(), 2);
    EXPECT_EQ(anchorLog.made, 0);
}

// Keisan is for anchor and reaction-body works, Keisan3 for maintenance works;
// a kind the call is not for comes back with the markers and runs nothing.
TEST_F(RodoCalcTest, AKindTheCallIsNotForGivesTheMarkers)
{
    clsRodoCalc calc(state);
    typCOND_COMM maintenance = Comm(broad_kind::kMaintenance, 2, 0);
    typRODO_RESULT res = calc.Keisan(choice, maintenance, anc, frame, 1);
    EXPECT_EQ(res.bytRodoKind, 0);
    EXPECT_EQ(res.lngSumIjikanri, -9999999);
    EXPECT_FALSE(calc.GetIjikanriRodoAmtCol());

    typCOND_COMM anchor = Comm(broad_kind::kAnchor, 2, 0);
    res = calc.Keisan3(choice, anchor, anc, 1);
    EXPECT_EQ(res.bytRodoKind, 0);
    EXPECT_EQ(res.lngSumAnc, -9999999);
    EXPECT_EQ(res.lngSumIjikanri, -9999999);

    typCOND_COMM other = Comm(9, 2, 2);
    res = calc.Keisan(choice, other, anc, frame, 1);
    EXPECT_EQ(res.lngSumAnc, -9999999);
    EXPECT_EQ(res.lngSumFrame, -9999999);
    EXPECT_EQ(anchorLog.runs + frameLog.runs + maintenanceLog.runs, 0);
}

TEST_F(RodoCalcTest, AKindWithoutARegisteredEstimatorGivesTheMarkers)
{
    RodoState bare;
    bare.Estimators = EstimatorRegistry{};
    clsRodoCalc calc(bare);
    typCOND_COMM anchor = Comm(broad_kind::kAnchor, 2, 0);
    typRODO_RESULT res = calc.Keisan(choice, anchor, anc, frame, 1);
    EXPECT_EQ(res.bytRodoKind, 0);
    EXPECT_EQ(res.lngSumAnc, -9999999);
    EXPECT_EQ(res.sglSumAncDay, -9.0e10f);
    EXPECT_EQ(res.sglFreeL, -9.0e10f);
    ASSERT_EQ(res.lngSumAncStep.Size(), 2);
    EXPECT_EQ(res.lngSumAncStep(1), 0);
    EXPECT_FALSE(calc.GetDirOrovAmtCol());

    typCOND_COMM body = Comm(broad_kind::kFrame, 0, 1);
    res = calc.Keisan(choice, body, anc, frame, 1);
    EXPECT_EQ(res.lngSumFrame, -9999999);
    EXPECT_EQ(res.lngSumFIn, -9999999);
    EXPECT_FALSE(calc.GetFrameRodoAmtCol());

    typCOND_COMM maintenance = Comm(broad_kind::kMaintenance, 1, 0);
    res = calc.Keisan3(choice, maintenance, anc, 1);
    EXPECT_EQ(res.lngSumIjikanri, -9999999);
    EXPECT_FALSE(calc.GetIjikanriRodoAmtCol());

    const std::shared_ptr<clsSuuryouList> list = calc.Keisan2(choice, anchor, anc, 1);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(RodoCalcTest, ARunOfAnUnregisteredKindDropsTheLinesOfTheEarlierRun)
{
    clsRodoCalc calc(state);
    typCOND_COMM comm = Comm(broad_kind::kAnchor, 1, 0);
    calc.Keisan(choice, comm, anc, frame, 1);
    ASSERT_TRUE(calc.GetDirOrovAmtCol());
    state.Estimators = EstimatorRegistry{};
    calc.Keisan(choice, comm, anc, frame, 1);
    EXPECT_FALSE(calc.GetDirOrovAmtCol()) << "lines of another run must not pass for this one's";
}

TEST_F(RodoCalcTest, AStepCountAboveTheCallersRowsStopsTheRunBeforeAnyEstimatorRuns)
{
    struct Case {
        std::int16_t anchorSteps;
        std::int16_t frameSteps;
    };
    for (const Case c : {Case{501, 0}, Case{0, 600}, Case{-5, 0}, Case{0, -1}}) {
        clsRodoCalc calc(state);
        typCOND_COMM comm = Comm(broad_kind::kAnchor, c.anchorSteps, c.frameSteps);
        try {
            calc.Keisan(choice, comm, anc, frame, 1);
            ADD_FAILURE() << c.anchorSteps << "/" << c.frameSteps << " ran";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kOverflow);
        }
    }
    typCOND_COMM comm = Comm(broad_kind::kMaintenance, 501, 0);
    EXPECT_THROW(clsRodoCalc(state).Keisan3(choice, comm, anc, 1), VbError);
    EXPECT_EQ(anchorLog.runs + frameLog.runs + maintenanceLog.runs, 0);
}

TEST_F(RodoCalcTest, NegativeStepCountsBecomeMinusOneInTheCallersRecord)
{
    typCOND_COMM comm = Comm(broad_kind::kAnchor, 0, -5);
    comm.intStepNo = -3;
    EXPECT_THROW(clsRodoCalc(state).Keisan(choice, comm, anc, frame), VbError);
    EXPECT_EQ(comm.intStepNumFrame, -1);
    EXPECT_EQ(comm.intStepNo, -1);
    EXPECT_EQ(comm.intStepNumAnc, 0);
}

TEST_F(RodoCalcTest, TheResultIsACopy)
{
    clsRodoCalc calc(state);
    typCOND_COMM comm = Comm(broad_kind::kAnchor, 2, 0);
    typRODO_RESULT first = calc.Keisan(choice, comm, anc, frame);
    first.lngSumAncStep(1) = -1;
    typCOND_COMM frameComm = Comm(broad_kind::kFrame, 0, 1);
    const typRODO_RESULT second = calc.Keisan(choice, frameComm, anc, frame);
    EXPECT_EQ(second.lngSumAncStep(1), 1000);
}

TEST_F(RodoCalcTest, ANewDriverMarksTheCostDataNotLoaded)
{
    state.PriceInfo.usrAnc.assign({typPRICE_ANC{1, "a", "a"}});
    state.BugaData.AncA1.Sakukou.intMax = 1;
    ASSERT_TRUE(state.PriceInfoLoaded());
    ASSERT_TRUE(state.BugaDataLoaded());
    clsRodoCalc calc(state);
    EXPECT_FALSE(state.PriceInfoLoaded());
    EXPECT_FALSE(state.BugaDataLoaded());
}

TEST(RodoCalcInitRodoResult, IsTheResultsInit)
{
    typRODO_RESULT res;
    clsRodoCalc::InitRodoResult(res);
    EXPECT_EQ(res.lngSumFHari, -9999999);
    EXPECT_EQ(res.sglSumFrameDay, -9.0e10f);
}

} // namespace
} // namespace tarvek::estimate

namespace tarvek::estimate {
namespace {

TEST(EstimatorRegistryTest, MakesOnlyTheKindsRegistered)
{
    RodoState state;
    EstimatorLog log;
    EstimatorRegistry registry;
    for (const EstimatorKind kind : {EstimatorKind::AnchorWorks, EstimatorKind::FrameWorks, EstimatorKind::Maintenance})
        EXPECT_FALSE(registry.IsRegistered(kind));
    EXPECT_EQ(registry.MakeAnchorWorks(state), nullptr);

    registry.RegisterFrameWorks([&](RodoState& s) { return std::make_unique<FakeFrameWorks>(s, log); });
    EXPECT_TRUE(registry.IsRegistered(EstimatorKind::FrameWorks));
    EXPECT_FALSE(registry.IsRegistered(EstimatorKind::AnchorWorks));
    EXPECT_EQ(registry.MakeMaintenance(state), nullptr);
    const auto first = registry.MakeFrameWorks(state);
    const auto second = registry.MakeFrameWorks(state);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "a new estimator for every run";
    EXPECT_EQ(log.made, 2);
    EXPECT_EQ(static_cast<std::uint8_t>(EstimatorKind::FrameWorks), broad_kind::kFrame);
}

} // namespace
} // namespace tarvek::estimate

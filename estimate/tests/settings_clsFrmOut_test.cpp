// An estimate with its windows: the step check, the drilling-length dialog
// (asked, cancelled, cut to one step over the CAD link), what the summary
// table is handed, and a kind of works the library does not know, on a
// scratch data folder holding the factory rate and price files.

#include "estimate/engine/settings/clsFrmOut.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "estimate/engine/EstimateWindows.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmountCol.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace tarvek::estimate {
namespace {

namespace fs = std::filesystem;

class SummaryWindows : public EstimateWindows {
public:
    void ShowConvertFileDialog(RodoState&) override {}
    std::optional<std::string> ShowFileNameDialog(const RodoState&, CostFileKind) override { return std::nullopt; }
    bool ShowRateEditor(RodoState&, std::int16_t, const std::string&) override { return false; }
    bool ShowUnitPriceEditor(RodoState&, const std::string&, std::int16_t) override { return false; }
    bool ShowMaterialInfoEditor(RodoState&, const std::string&) override { return false; }
    std::int16_t ShowConditionsForm(RodoState&, typCOND_CHOICE&, std::vector<typCOND_ANCLIST>&,
                                    std::vector<typCOND_ANCLIST>&) override
    {
        return 0;
    }
    void ShowRSIRepeatPourDialog(RodoState&) override {}
    std::optional<DrillLengthAnswer> ShowDrillLengths(RodoState&, const DrillLengthRequest& request) override
    {
        asked.push_back(request);
        return answer;
    }
    void ShowSummary(RodoState&, const SummaryView& view) override { summaries.push_back(view); }
    std::int16_t ShowUnitPriceEditorUragomeOnly(RodoState&, const std::string&, std::int16_t) override { return 0; }
    std::int16_t ShowRateEditorUragomeOnly(RodoState&, const std::string&, std::int16_t) override { return 0; }
    void ShowRegisteredBackFillPrices(const RodoState&) override {}

    std::optional<DrillLengthAnswer> answer;
    std::vector<DrillLengthRequest> asked;
    std::vector<SummaryView> summaries;
};

class FrmOutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov";
        for (const char* name : {"Bugakari.b140", "Tanka.t140"})
            dir.put(fs::path("DirOrov") / name, test_support::ScratchDir::read(factory / name));
        out.MainEXEPath(dir.path());
        out.AncDBDataPath("DividoDova\\AncDB00\\");
        state.FactoryDirOrov = factory;
        rows.resize(5);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].usrDigL.sglLength[0] = 99.0f;
            rows[i].usrDigL.sglLength[3] = 5.0f + static_cast<float>(i);
            rows[i].sglFrameThick = 0.3f;
            rows[i].intAncTaiGeo = 3;
        }
        rows[0].intNo = 4;
        rows[0].sglFreeL = 6.0f;
        rows[0].AshibaArea = 1.5;
    }

    AncRows anc() { return AncRows(rows); }

    test_support::ScratchDir dir;
    RodoState state;
    SummaryWindows windows;
    RecordingMessageSink sink;
    clsFrmOut out{state, windows, sink};
    typCOND_CHOICE choice = MakeDefaultCondChoice();
    typCOND_COMM comm;
    std::vector<typCOND_ANC> rows;
    std::vector<typCOND_FRAME> frames;
};

TEST_F(FrmOutTest, TheFoldersAreTheLibrarysForEveryObject)
{
    clsFrmOut other(state, windows, sink);
    EXPECT_EQ(other.MainEXEPath(), dir.path());
    EXPECT_EQ(other.AncDBDataPath(), "DividoDova\\AncDB00\\");
}

TEST_F(FrmOutTest, ZeroStepsOfAnchorOrFrameWorksAreRefusedWithoutAnEstimate)
{
    for (std::uint8_t kind : {broad_kind::kAnchor, broad_kind::kFrame}) {
        sink.messages.clear();
        comm.bytBroadKind = kind;
        const typRODO_RESULT r = out.Soukatsu_Show(choice, comm, anc(), frames);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "施工段数が0になっています。1以上の値を入れてください。");
        EXPECT_EQ(sink.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(r, typRODO_RESULT{});
    }
    EXPECT_TRUE(windows.asked.empty());
    EXPECT_TRUE(windows.summaries.empty());
}

// Maintenance asks no lengths and runs with no steps at all; the summary
// gets the calendar-day rate of the defaults, 30 / 20 days.
TEST_F(FrmOutTest, MaintenanceRunsWithoutStepsAndTheSummaryGetsTheDayRate)
{
    comm.bytBroadKind = broad_kind::kMaintenance;
    comm.bytUnit = estimate_unit::kOneSection;
    out.Soukatsu_Show(choice, comm, anc(), frames);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(windows.asked.empty());
    ASSERT_EQ(windows.summaries.size(), 1u);
    const SummaryView& view = windows.summaries[0];
    EXPECT_FLOAT_EQ(view.ExchangeRate, 1.5f);
    EXPECT_EQ(view.IsDayConstruct, -1);
    EXPECT_EQ(view.IsIsetu, -1);
    EXPECT_EQ(view.bytUnit, estimate_unit::kOneSection);
    EXPECT_EQ(view.SoukatuAmountCol, out.AmountCol());
}

TEST_F(FrmOutTest, ACancelledLengthDialogLeavesTheRecordsAndRunsNothing)
{
    comm.intStepNumAnc = 3;
    const typCOND_COMM commBefore = comm;
    const std::vector<typCOND_ANC> rowsBefore = rows;
    out.SetChoice(choice);
    EXPECT_EQ(out.Soukatsu_Show(choice, comm, anc(), frames), typRODO_RESULT{});
    ASSERT_EQ(windows.asked.size(), 1u);
    const DrillLengthRequest& asked = windows.asked[0];
    EXPECT_EQ(asked.Steps.size(), 3u);
    EXPECT_EQ(asked.Steps[2].DigL.sglLength[3], 7.0f);
    EXPECT_TRUE(asked.ExistFreeL);
    EXPECT_EQ(asked.AncNo, 4);
    EXPECT_EQ(asked.IsAshiba, -1);
    EXPECT_EQ(asked.AshibaOneArea, 1.5);
    EXPECT_EQ(asked.SSLDoshitu, 3); // row 1's restraint-zone soil
    EXPECT_EQ(comm, commBefore);
    EXPECT_EQ(rows, rowsBefore);
    EXPECT_TRUE(windows.summaries.empty());
}

TEST_F(FrmOutTest, TheConfirmedLengthsGoIntoTheRowsAndOneAnchorCutsTheSteps)
{
    comm.intStepNumAnc = 2;
    DrillLengthAnswer answer;
    answer.Unit = kDrillUnitAllSteps;
    answer.Steps.resize(2);
    answer.Steps[0].DigL.sglLength[0] = 1.0f;
    answer.Steps[0].DigL.sglLength[2] = 8.5f;
    answer.Steps[1].DigL.sglLength[12] = 2.0f;
    answer.Steps[1].FrameThick = 0.5f;
    answer.AshibaOneArea = 3.0;
    answer.SSLDoshitu = 8;
    windows.answer = answer;
    EXPECT_TRUE(out.AskDrillLengths(comm, anc()));
    EXPECT_EQ(comm.bytUnit, estimate_unit::kOneSection); // all steps: per section
    EXPECT_EQ(rows[0].usrDigL.sglLength[0], 99.0f);      // element 0 stays
    EXPECT_EQ(rows[0].usrDigL.sglLength[2], 8.5f);
    EXPECT_EQ(rows[0].usrDigL.sglLength[3], 0.0f);
    EXPECT_EQ(rows[1].usrDigL.sglLength[12], 2.0f);
    EXPECT_EQ(rows[1].sglFrameThick, 0.5f);
    EXPECT_EQ(rows[1].AshibaArea, 3.0);
    EXPECT_EQ(rows[1].intAncTaiGeo, 8);
    EXPECT_EQ(rows[2].intAncTaiGeo, 3);

    windows.answer->Unit = kDrillUnitOneAnchor;
    comm.intStepNumAnc = 2;
    EXPECT_TRUE(out.AskDrillLengths(comm, anc()));
    EXPECT_EQ(comm.intStepNumAnc, 1);
}

TEST_F(FrmOutTest, OverTheLinkFiveStepsBecomeOneWithoutADialog)
{
    state.DDEesty = -1;
    comm.intStepNumAnc = 5;
    EXPECT_TRUE(out.AskDrillLengths(comm, anc()));
    EXPECT_TRUE(windows.asked.empty());
    EXPECT_EQ(comm.intStepNumAnc, 1);
    EXPECT_EQ(rows[0].usrDigL.sglLength[3], 5.0f);
}

// A kind of works the library does not know leaves no cost lines of the
// previous run behind and is an error of its own.
TEST_F(FrmOutTest, AnUnknownKindClearsTheLinesAndIsError5)
{
    comm.bytBroadKind = broad_kind::kMaintenance;
    out.RunEstimate(choice, comm, anc(), frames);
    ASSERT_NE(out.AmountCol(), nullptr);
    comm.bytBroadKind = 3;
    try {
        out.Soukatsu_lstAmCol(choice, comm, anc(), frames);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_EQ(out.AmountCol(), nullptr);
}

TEST_F(FrmOutTest, TheSilentRunAsksNothingEvenWithoutSteps)
{
    comm.bytBroadKind = broad_kind::kAnchor;
    out.Soukatsu_lstAmCol(choice, comm, anc(), frames);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(windows.asked.empty());
    EXPECT_TRUE(windows.summaries.empty());
}

} // namespace
} // namespace tarvek::estimate

// The reaction-body hand-off: the file the reaction-body library writes read
// back into the frame row, the plate size class of kind 2, a file that is
// missing, short or damaged, and the back-fill editor entries, through
// clsFrmOut as the reaction-body library reaches it.

#include "estimate/engine/settings/HanResFile.h"

#include "common/MessageSink.h"
#include "estimate/engine/EstimateWindows.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsRodoBase.h"
#include "estimate/engine/settings/FrmOutGaisanLink.h"
#include "estimate/engine/settings/clsFrmOut.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/CostHandOff.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

reaction::HanGaisanValues Values(std::uint8_t si, std::int16_t kind)
{
    reaction::HanGaisanValues v;
    reaction::GaisanBodyValues& b = v.Body;
    b.bytSI = si;
    b.intNo = kind;
    b.intStdd1 = 4;
    b.intStdd2 = 5;
    b.sglColNum = 2.0f;
    b.intSpanNum = 3;
    b.sglSpanL1 = 2.5f;
    b.sglSpanL2 = 2.0f;
    b.sglTopHari1 = 0.5f;
    b.sglTopHari2 = 0.25f;
    b.sglBtmHari1 = 0.75f;
    b.sglBtmHari2 = 0.125f;
    b.sglWidth = 0.3f;
    b.sglHeight = 0.3f;
    b.sglVert = 3.0f;
    b.sglHorz = 2.5f;
    b.sglAncNum = 4.0f;
    b.sglTd = 312.5f;
    v.Grasp = {7, 0.022f};
    v.Product = {3, 1.5f, 0.75f, 12.5f, 0.45f, 2, 8.25f, -1};
    return v;
}

class HandOff : public ::testing::Test {
protected:
    HandOff()
    {
        for (int k = 1; k <= 5; ++k) {
            uragome.SetSizeList()->setItem(k, 100 * k);
            uragome.SetPriceList()->setItem(k, 1000 * k);
            uragome.SetDayList()->setItem(k, 0.5f * static_cast<float>(k));
        }
        uragome.IsUragome = -1;
        uragome.Ritu = 80;
        uragome.SetMortarH = 15;
        uragome.TankaType = 2;
        uragome.RegMortarHIndex = -1;
    }
    fs::path write(const reaction::HanGaisanValues& values, std::size_t cutAt = std::string::npos)
    {
        std::string bytes = reaction::HandOffFileBytes(values, uragome, 1.25);
        dir.put("tmp/~HanRes.tmp", bytes.substr(0, cutAt));
        return dir.path() / "tmp" / "~HanRes.tmp";
    }
    bool read(const fs::path& file)
    {
        PresetHanResRecords(comm, frame);
        return ReadHanResFile(file, comm, frame);
    }
    ScratchDir dir;
    reaction::CDataUragome uragome;
    typCOND_COMM comm;
    typCOND_FRAME frame;
};

TEST_F(HandOff, TheWritersFileGivesTheFrameRowItemByItem)
{
    ASSERT_TRUE(read(write(Values(1, 12))));
    EXPECT_EQ(comm.bytBroadKind, broad_kind::kFrame);
    EXPECT_EQ(comm.bytSI, 1);
    EXPECT_EQ(comm.intStepNumFrame, 1);
    EXPECT_EQ(comm.intStepNo, 1);
    EXPECT_EQ(comm.intStepNumAnc, 0);
    EXPECT_EQ(frame.intNo, 12);
    EXPECT_EQ(frame.intStdd1, 4);
    EXPECT_EQ(frame.intStdd2, 5);
    EXPECT_EQ(frame.sglColNum, 2.0f);
    EXPECT_EQ(frame.usrMainSize.intSpanNum, 3);
    EXPECT_EQ(frame.usrMainSize.sglSpanL1, 2.5f);
    EXPECT_EQ(frame.usrMainSize.sglBtmHari2, 0.125f);
    EXPECT_EQ(frame.usrMainSize.sglHorz, 2.5f);
    EXPECT_EQ(frame.usrComm.sglAncNum, 4.0f);
    EXPECT_EQ(frame.usrComm.sglTd[1], 312.5f);
    EXPECT_EQ(frame.usrComm.sglTd[0], 0.0f);
    EXPECT_EQ(frame.usrComm.bytIsWork, 1);
    EXPECT_EQ(frame.usrMainSize.intGRASPTekkin, 7);
    EXPECT_EQ(frame.usrMainSize.sglBP_t, 0.022f);
    EXPECT_EQ(frame.intKoalaDoshitu, 3);
    EXPECT_EQ(frame.sngKoalaKimenMenseki, 12.5f);
    EXPECT_EQ(frame.intJointRodo, 2);
    EXPECT_EQ(frame.sngSheetMenseki, 8.25f);
    EXPECT_EQ(frame.IsAPLSheetRodo, -1);
    EXPECT_EQ(frame.IsUragome, -1);
    EXPECT_EQ(frame.UragomeRitu, 80);
    EXPECT_EQ(frame.MortarH, 15);
    EXPECT_EQ(frame.UragomeSize[5], 500);
    EXPECT_EQ(frame.UragomeTanka[3], 3000);
    EXPECT_EQ(frame.UragomeDayConstruct[2], 1.0f);
    EXPECT_EQ(frame.UragomeTankaType, 2);
    EXPECT_EQ(frame.MortarHIndex, -1);
    EXPECT_EQ(frame.GRASP_c, 1.25);
    // Never from the file.
    EXPECT_EQ(frame.sglRowNum, 0.0f);
    EXPECT_EQ(frame.usrMainSize.sglTanbuAtu, 0.0f);
    EXPECT_EQ(frame.usrChildSize, typFRAME_SIZE{});
}

TEST_F(HandOff, GravitationalUnitsPutTheLoadAtIndexZero)
{
    ASSERT_TRUE(read(write(Values(0, 12))));
    EXPECT_EQ(frame.usrComm.sglTd[0], 312.5f);
    EXPECT_EQ(frame.usrComm.sglTd[1], 0.0f);
}

TEST_F(HandOff, AMissingShortOrDamagedFileIsNotRead)
{
    EXPECT_FALSE(read(dir.path() / "none" / "~HanRes.tmp"));
    const std::string whole = reaction::HandOffFileBytes(Values(1, 12), uragome, 1.25);
    // Cut after the 20th line: the KOALA, sheet and back-fill values are missing.
    std::size_t at = 0;
    for (int line = 0; line < 20; ++line)
        at = whole.find("\r\n", at) + 2;
    EXPECT_FALSE(read(write(Values(1, 12), at)));
    std::string damaged = whole;
    damaged.replace(0, 1, "X");
    dir.put("tmp/bad.tmp", damaged);
    EXPECT_FALSE(read(dir.path() / "tmp" / "bad.tmp"));
    dir.put("tmp/units.tmp", "2\r\n" + whole.substr(3));
    EXPECT_FALSE(read(dir.path() / "tmp" / "units.tmp")) << "a unit system beyond the two load fields";
}

// The reaction-body estimator as the driver runs it: it keeps the row it is given.
class RecordingFrames : public FrameWorksEstimator {
public:
    RecordingFrames(RodoState& state, std::vector<typCOND_FRAME>& seen) : base_(state), seen_(seen) {}
    clsRodoBase& Base() override { return base_; }
    std::uint8_t Rodo() override { return 0; }
    std::int64_t TotalKingaku() const override { return 1000; }
    std::int64_t StepKingaku(int) const override { return 1000; }
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows frame, std::uint8_t withItem) override
    {
        const auto rows = CopyStepRows(frame, comm.intStepNumFrame);
        seen_.insert(seen_.end(), rows.begin(), rows.end());
        base_.SetCondChoice(choice);
        base_.SetCondComm(comm);
        base_.WithItem(withItem);
    }
    float TotalDay() const override { return -1.0f; }
    float StepDay(int) const override { return -1.0f; }
    std::int64_t lngKingakuIn() const override { return 0; }
    std::int64_t lngKingakuKobari() const override { return 0; }
    float sglFrameSuryo() const override { return 1.0f; }

private:
    clsRodoBase base_;
    std::vector<typCOND_FRAME>& seen_;
};

class Windows : public EstimateWindows {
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
    std::optional<DrillLengthAnswer> ShowDrillLengths(RodoState&, const DrillLengthRequest&) override
    {
        ++lengthDialogs;
        return std::nullopt;
    }
    void ShowSummary(RodoState&, const SummaryView& view) override { summaries.push_back(view); }
    std::int16_t ShowUnitPriceEditorUragomeOnly(RodoState&, const std::string& file, std::int16_t index) override
    {
        editors.push_back("frmTanka " + file + " " + std::to_string(index));
        return answer;
    }
    std::int16_t ShowRateEditorUragomeOnly(RodoState&, const std::string& file, std::int16_t index) override
    {
        editors.push_back("frmBugaH " + file + " " + std::to_string(index));
        return answer;
    }
    void ShowRegisteredBackFillPrices(const RodoState&) override { editors.push_back("DlgUragomeTanka"); }
    int lengthDialogs = 0;
    std::vector<SummaryView> summaries;
    std::vector<std::string> editors;
    std::int16_t answer = 0;
};

class HandOffEstimate : public HandOff {
protected:
    HandOffEstimate()
    {
        state.Estimators.RegisterFrameWorks(
            [this](RodoState& s) { return std::make_unique<RecordingFrames>(s, seen); });
        // The files the estimate reads are named by the kept conditions.
        typCOND_CHOICE choice = MakeDefaultCondChoice();
        out.SetChoice(choice);
    }
    RodoState state;
    Windows windows;
    RecordingMessageSink sink;
    clsFrmOut out{state, windows, sink};
    FrmOutGaisanLink link{out};
    std::vector<typCOND_FRAME> seen;
};

TEST_F(HandOffEstimate, ABearingPlateIsPricedByItsSizeClassAndTheSummaryOpens)
{
    link.Soukatsu_Show_fromHan(write(Values(1, 2)));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].intStdd1, 3) << "0.3 m x 0.3 m is class 3";
    EXPECT_EQ(seen[0].intStdd2, 0);
    EXPECT_EQ(windows.lengthDialogs, 0);
    EXPECT_EQ(windows.summaries.size(), 1u);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(HandOffEstimate, AShortFileSaysSoAndEstimatesNothing)
{
    const typRODO_RESULT result = out.Soukatsu_Show_fromHan(write(Values(1, 12), 40));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(windows.summaries.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "概算工事費の受け渡しデータを読めません。");
    EXPECT_EQ(result.bytRodoKind, 0);
    EXPECT_EQ(result.lngSumFrame, -9999999);
}

TEST_F(HandOffEstimate, TheBackFillViewsOpenOnTheKeptFilesOrSayThereIsNone)
{
    link.TankaUragome_Show_fromHan(2);
    link.SekouryouUragome_Show_fromHan(3);
    link.UragomeTanka_Show_fromHan();
    EXPECT_EQ(windows.editors,
              (std::vector<std::string>{"frmTanka Tanka.t140 2", "frmBugaH Bugakari.b140 3", "DlgUragomeTanka"}));
    EXPECT_TRUE(sink.messages.empty());
    windows.answer = -1;
    link.TankaUragome_Show_fromHan(2);
    link.SekouryouUragome_Show_fromHan(3);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "単価ファイルが選択されていないため、表示できません。");
    EXPECT_EQ(sink.messages[1].text, "歩掛ファイルが選択されていないため、表示できません。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
}

} // namespace
} // namespace tarvek::estimate

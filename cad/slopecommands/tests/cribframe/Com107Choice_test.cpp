// Choosing the plate: the part dialog and the plate dialog on the headless
// host, what is kept for the next run, and the refused pitches.

#include "cad/slopecommands/engine/cribframe/Com107.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcmd/LoadPart.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarvek::cad::slope {
namespace {

// Answers the plate dialog from a script of pitches (or a cancel) and keeps
// the paths it was shown.
class PlateChoiceTestWindows : public PlateWindows {
public:
    // With ok false the answer is a cancel and the pitches are not read.
    struct Answer {
        bool ok;
        double pitchH;
        double pitchV;
    };
    // The path is noted before the answer is looked up, so the list also counts the dialogs that
    // were cancelled. A script that has run out cancels, which ends a caller that keeps asking
    // again.
    bool RunPlateDialog(PlateLayoutSettings& settings, const std::string& partPath) override
    {
        shownPaths.push_back(partPath);
        if (next >= answers.size())
            return false;
        const Answer a = answers[next++];
        if (!a.ok)
            return false;
        settings.fPitchH = a.pitchH;
        settings.fPitchV = a.pitchV;
        return true;
    }
    std::vector<Answer> answers;
    std::size_t next = 0;
    std::vector<std::string> shownPaths;
};

class PlateChoiceTest : public ::testing::Test {
protected:
    PlateChoiceTest()
    {
        std::filesystem::create_directories(kke);
        // These files only have to exist to be listed. What the host can read as a part is set
        // separately below, and only for the first of them.
        for (const char* name : {"独立板#1000.dcp", "独立板#1500.dcp"})
            std::ofstream(kke / name) << "x";
        CMyObList plate;
        auto square = std::make_unique<CLine>();
        // A square of side 10 about the base point, so a magnification shows directly in its
        // bounds.
        for (const CDPoint p : {CDPoint(-5, -5), CDPoint(5, -5), CDPoint(5, 5), CDPoint(-5, 5)})
            square->AddPt(p);
        square->SetClosed(true);
        plate.AddTail(std::move(square));
        host.AddPartsFile((kke / "独立板#1000.dcp").string(), plate, CDPoint(0, 0));
        // With this value a pitch of 3000 becomes a spacing of 3000 / 100 = 30 drawing units.
        host.SetProperty(2, 100);
        for (const CDPoint p : {CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, 100), CDPoint(0, 100)})
            outline.AddPt(p);
        outline.SetClosed(true);
    }

    std::optional<PlateChoice> Choose()
    {
        return ChoosePlate(host, windows, settings, scratch.path(), {&outline, {50, 50}, 0.0},
                           [this](const std::string& text) { said.push_back(text); });
    }

    // The user picks file `index` at magnification `magnification`.
    void AnswerPart(int index, double magnification)
    {
        // Runs later, inside Choose. It reads the chooser before changing it, so the fixture keeps
        // what the dialog opened with and not what the user then picked. The index and
        // magnification are captured by value because the call that set them has returned by then.
        host.SetLoadPartAnswer([this, index, magnification](CLoadPart& chooser) {
            listed = chooser.GetFolder();
            preselected = chooser.GetSelectionText();
            shownScale = chooser.GetScale();
            chooser.SetCurSel(index);
            chooser.SetScale(magnification);
            return CLoadPart::kOk;
        });
    }

    ::tarvek::test_support::ScratchDir scratch;
    // Built from the scratch folder, so it has to be declared after it.
    std::filesystem::path kke = scratch.path() / "独立板" / "Kke";
    CommandRegistry registry;
    HeadlessHost host{registry};
    PlateChoiceTestWindows windows;
    PlateLayoutSettings settings;
    CLine outline;
    std::vector<std::string> said;
    std::string listed;
    std::string preselected;
    double shownScale = 0.0;
};

TEST_F(PlateChoiceTest, BothDialogsGiveThePlateTheSpacingsAndWhatIsKept)
{
    AnswerPart(0, 2.0);
    windows.answers = {{true, 3000.0, 1500.0}};
    const auto choice = Choose();
    ASSERT_TRUE(choice);
    EXPECT_EQ(std::filesystem::path(listed).lexically_normal(), kke.lexically_normal() / "")
        << "the kept folder in the parts folder";
    EXPECT_EQ(shownScale, 1.0);
    EXPECT_EQ(choice->partName, "独立板#1000.dcp");
    EXPECT_DOUBLE_EQ(choice->spacing.x, 30.0);
    EXPECT_DOUBLE_EQ(choice->spacing.y, 15.0);
    EXPECT_EQ(settings.cPathName, "独立板/Kke/独立板#1000.dcp");
    EXPECT_DOUBLE_EQ(settings.fMagnification, 2.0);
    ASSERT_TRUE(choice->parts && choice->partsEdge);
    const auto box = choice->partsEdge->GetMinMax();
    // The corner at -5 times the magnification 2 gives -10; the pitches are not magnified and stay
    // at 30 and 15.
    EXPECT_DOUBLE_EQ(box->start.x, -10.0) << "magnified about the base point";
    EXPECT_DOUBLE_EQ(box->end.y, 10.0);

    // The next run opens on the plate chosen, at its magnification.
    AnswerPart(1, 1.0);
    windows.answers = {{false, 0, 0}};
    // The first run used up one answer. Without the reset the new script would count as already
    // spent.
    windows.next = 0;
    EXPECT_FALSE(Choose());
    EXPECT_EQ(preselected, "独立板#1000.dcp");
    EXPECT_EQ(shownScale, 2.0);
}

TEST_F(PlateChoiceTest, ACancelChoosesNothingAndKeepsTheSettings)
{
    host.SetLoadPartAnswer([](CLoadPart&) { return CLoadPart::kCancel; });
    EXPECT_FALSE(Choose());
    EXPECT_TRUE(windows.shownPaths.empty()) << "the plate dialog never opens";

    // The part dialog is confirmed this time and only the plate dialog cancelled. The path and
    // magnification are still the old ones afterwards, so they are kept only once both dialogs are
    // confirmed.
    AnswerPart(0, 3.0);
    windows.answers = {{false, 0, 0}};
    EXPECT_FALSE(Choose());
    EXPECT_EQ(settings.cPathName, "独立板/Kke/");
    EXPECT_DOUBLE_EQ(settings.fMagnification, 1.0);
}

TEST_F(PlateChoiceTest, PitchesThatWouldLayTooManyPlatesAskAgain)
{
    // 1 mm at 1:100 over a range 100 units square: 10,000 by 10,000 plates.
    AnswerPart(0, 1.0);
    // The first answer gives a spacing of 1 / 100 = 0.01, far beyond the limit of 100,000 plates;
    // the second gives 30 and passes. Only the plate dialog opens again, not the part dialog.
    windows.answers = {{true, 1.0, 1.0}, {true, 3000.0, 3000.0}};
    const auto choice = Choose();
    ASSERT_TRUE(choice);
    EXPECT_EQ(said, std::vector<std::string>{"ピッチが小さすぎます。"});
    EXPECT_EQ(windows.shownPaths.size(), 2u);
    EXPECT_DOUBLE_EQ(choice->spacing.x, 30.0);

    // Refused, then cancelled: the pitches as they were.
    said.clear();
    // Values unlike both the defaults and the script, so a restore can be told from a reset.
    settings.fPitchH = 2000.0;
    settings.fPitchV = 2500.0;
    windows.answers = {{true, 1.0, 1.0}, {false, 0, 0}};
    windows.next = 0;
    EXPECT_FALSE(Choose());
    EXPECT_EQ(said.size(), 1u);
    // The dialog had already written the refused 1.0 into the settings, so the cancel that follows
    // has to put back the pitches from before the first showing.
    EXPECT_DOUBLE_EQ(settings.fPitchH, 2000.0);
    EXPECT_DOUBLE_EQ(settings.fPitchV, 2500.0);
}

TEST_F(PlateChoiceTest, APartThatCannotBeReadIsSaid)
{
    AnswerPart(1, 1.0); // 独立板#1500.dcp: listed, but the host cannot read it
    // Confirmed with valid pitches, so that only the unreadable part can stop the choice.
    windows.answers = {{true, 3000.0, 3000.0}};
    EXPECT_FALSE(Choose());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("部品ファイルを開けません"), std::string::npos);
}

TEST(PlatePathTest, KeptPathsAreRelativeToThePartsFolderWithSlashes)
{
    // Nothing is read from disk: the folder need not exist. A path inside it is kept relative, and
    // one outside it passes through unchanged in both directions.
    const std::filesystem::path folder("/data/DROVA5");
    EXPECT_EQ(PlatePartDialogPath(folder, "独立板/Kke/"), "/data/DROVA5/独立板/Kke/");
    EXPECT_EQ(PlatePartDialogPath(folder, "独立板\\Kke\\板.dcp"), "/data/DROVA5/独立板/Kke/板.dcp");
    EXPECT_EQ(PlatePartDialogPath(folder, "/elsewhere/板.dcp"), "/elsewhere/板.dcp");
    EXPECT_EQ(PlateKeptPath(folder, "/data/DROVA5/独立板/Kke/板.dcp"), "独立板/Kke/板.dcp");
    EXPECT_EQ(PlateKeptPath(folder, "/elsewhere/板.dcp"), "/elsewhere/板.dcp");
}

} // namespace
} // namespace tarvek::cad::slope

// The plate placement command on the headless host: range, base point,
// reference edge, the dialogs, drags, the plate turn and the placement.

#include "cad/slopecommands/engine/cribframe/Com107.h"

#include "cad/slopecommands/engine/SlopeCommands.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcmd/LoadPart.h"
#include "platform/cadcore/tests/RecordingCanvas.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <set>

namespace tarvek::cad::slope {
namespace {

// Gives the same answer at every showing, with one pitch for both directions. Tests change the
// fields before the dialog opens.
class PlateCommandTestWindows : public PlateWindows {
public:
    bool RunPlateDialog(PlateLayoutSettings& settings, const std::string&) override
    {
        // Counted before the cancel is looked at, so a cancelled showing counts too.
        ++runs;
        if (!confirm)
            return false;
        settings.fPitchH = pitch;
        settings.fPitchV = pitch;
        return true;
    }
    bool confirm = true;
    double pitch = 3000.0;
    int runs = 0;
};

class PlateCommandTest : public ::testing::Test {
protected:
    // Registers only this command, with libraries the fixture shares, so a test can look at the
    // settings after the command has ended. The parts folder and the factory are callbacks that
    // use the fixture and are called later.
    PlateCommandTest()
    {
        SetCom107GuideTexts(strings);
        plates->windows = windows;
        plates->partsFolder = [this] { return scratch.path(); };
        registry.Register({"CCom107", "独立板の配置", "のり面・のり枠",
                           [this] { return std::make_unique<CCom107>(crib, plates, strings); }});
        std::filesystem::create_directories(scratch.path() / "独立板" / "Kke");
        const auto file = scratch.path() / "独立板" / "Kke" / "独立板#1000.dcp";
        std::ofstream(file) << "x";
        // A bar from the base point 4 units along +x: its turn shows.
        CMyObList bar;
        // The length 4 is also how Placed tells a plate from the range, so no side of a range may
        // be 4 long.
        bar.AddTail(CComBase::CreateOneLine(0, 0, 4, 0));
        host.AddPartsFile(file.string(), bar, CDPoint(0, 0));
        host.SetLoadPartAnswer([](CLoadPart& chooser) {
            chooser.SetCurSel(0);
            return CLoadPart::kOk;
        });
        host.SetProperty(2, 100);
    }

    // The four sides of the range, picked.
    void Range(double w, double h, int group = 0)
    {
        // Four separate lines, not one closed outline: each runs to the next corner, and the index
        // modulo 4 takes the last one back to (0, 0).
        const CDPoint c[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        for (int i = 0; i < 4; ++i) {
            CStroke& s =
                host.Manage().AddTail(CComBase::CreateOneLine(c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y));
            s.SetGroupID(group);
            // The addresses stay good because the drawing owns the strokes. They serve for
            // selecting the sides and for leaving them out when the placed bars are checked.
            rangeLines.insert(&s);
        }
    }

    // Through the dialogs with the base point and a click near the bottom edge.
    void StartAt(const CDPoint& base)
    {
        // A failed assertion here leaves only this helper, not the test that called it. Range has
        // to be called first, as the sides it noted are selected below.
        ASSERT_TRUE(host.Driver().Start("CCom107"));
        // Picked after the start, which clears every earlier selection.
        for (const CStroke* s : rangeLines)
            const_cast<CStroke*>(s)->SetSnap(1);
        ASSERT_TRUE(host.Driver().SelectEnter());
        ASSERT_EQ(Command().GetCT(), 1);
        host.Driver().PressAt(dc, base);
        // At y = 0.2 the click is next to the bottom side, which becomes the reference edge and
        // gives a level grid. The dialogs open within this press, so their answers must be set
        // before StartAt.
        host.Driver().PressAt(dc, CDPoint(base.x, 0.2));
    }

    CCom107& Command() { return dynamic_cast<CCom107&>(*host.Driver().Running()); }

    // The bars the command placed (the lines 4 long, not taken back by an
    // undo): their start points and groups.
    std::vector<std::pair<CDPoint, int>> Placed()
    {
        // Expects a drawing made of lines only; the reference cast throws on anything else.
        std::vector<std::pair<CDPoint, int>> out;
        for (const CStroke& s : host.Manage().GetStrokeList()) {
            const auto& line = dynamic_cast<const CLine&>(s);
            if (!CObjManage::IsErased(s) && std::abs(line.GetLength() - 4.0) < 1e-9)
                out.emplace_back(line.GetPt(0), s.GetGroupID());
        }
        return out;
    }

    ::tarvek::test_support::ScratchDir scratch;
    std::shared_ptr<CribFrameLibrary> crib = std::make_shared<CribFrameLibrary>();
    std::shared_ptr<PlateLibrary> plates = std::make_shared<PlateLibrary>();
    std::shared_ptr<PlateCommandTestWindows> windows = std::make_shared<PlateCommandTestWindows>();
    CommandRegistry registry;
    HostStrings strings;
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
    std::set<const CStroke*> rangeLines;
};

TEST_F(PlateCommandTest, PlacesAPlateAtEveryGridPointEachItsOwnGroup)
{
    // 120 x 90 from (15, 15) at 30: 4 columns by 3 rows, above group 7.
    Range(120, 90, 7);
    StartAt({15, 15});
    ASSERT_EQ(Command().GetCT(), 4) << "the layout shown, the move window open";
    EXPECT_TRUE(Command().MoveWindowOpen());
    EXPECT_DOUBLE_EQ(Command().Spacing().x, 30.0);
    ASSERT_NE(Command().TempList(), nullptr);
    EXPECT_EQ(Command().TempList()->GetCount(), 13) << "a rectangle at each of the 12 points and the plate itself";
    // The first entry accepts the layout and closes the move window; the second, below, accepts
    // the plate turn and places the plates.
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_EQ(Command().GetCT(), 5);
    EXPECT_FALSE(Command().MoveWindowOpen());
    ASSERT_TRUE(host.Driver().Entry()) << "the entry key: no turn";

    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 12u);
    const double xs[] = {15, 45, 75, 105};
    // Plates come row by row from the bottom: k % 4 is the column and k / 4 the row. For k = 6
    // that is x = 75, y = 45 and group 14. Numbering starts at 8, one above the highest group in
    // the drawing.
    for (int k = 0; k < 12; ++k) {
        EXPECT_NEAR(placed[k].first.x, xs[k % 4], 1e-9) << k;
        EXPECT_NEAR(placed[k].first.y, 15.0 + 30.0 * (k / 4), 1e-9) << k;
        EXPECT_EQ(placed[k].second, 8 + k) << k;
    }
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_EQ(plates->settings.cPathName, "独立板/Kke/独立板#1000.dcp");
    const auto& guides = host.GuideTexts();
    EXPECT_NE(std::find(guides.begin(), guides.end(), strings.Get(33142)), guides.end())
        << "the pitch guide as the plate dialog opens";

    EXPECT_EQ(host.Driver().Steps().StepCount(), 1) << "one undo step";
    // One undo step takes every plate away.
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_TRUE(Placed().empty());
}

TEST_F(PlateCommandTest, ColumnsAtMinusThirtyZeroAndPlusThirtyAfterAMoveDrag)
{
    // Pressed at (60, 60) and released at (50, 50): the base point moves
    // from (60, 60) to (50, 50) in the middle of the range 100 wide.
    Range(100, 100);
    StartAt({60, 60});
    host.Driver().PressAt(dc, {60, 60});
    host.Driver().MoveAt(dc, {50, 50});
    // The release goes straight to the command, while the press and the move go through the
    // driver.
    Command().OnLButtonUp(dc, CDPoint{50, 50});
    EXPECT_EQ(Command().Origin(), CDPoint(50, 50));
    ASSERT_TRUE(host.Driver().Entry());
    ASSERT_TRUE(host.Driver().Entry());
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 9u);
    // Columns at 20, 50 and 80. A grid left at 60 would also give nine plates, at 30, 60 and 90,
    // so the count alone would not show the move.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(placed[k].first.x, 20.0 + 30.0 * k, 1e-9);
}

TEST_F(PlateCommandTest, TheClickedTurnTurnsEveryPlate)
{
    Range(100, 100);
    StartAt({50, 50});
    ASSERT_TRUE(host.Driver().Entry());
    // Two moves before the click: the turn comes from where the click lands, not from the way the
    // cursor took there.
    host.Driver().MoveAt(dc, {50, 90});
    host.Driver().MoveAt(dc, {50, 80});
    // A click straight up from the base point: a quarter turn; the click
    // places at once.
    host.Driver().PressAt(dc, {50, 80});
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 9u);
    EXPECT_EQ(host.Commands(), std::vector<int>{32853});
    for (const CStroke& s : host.Manage().GetStrokeList()) {
        // Whatever is not a side of the range must be a placed bar.
        if (rangeLines.count(&s))
            continue;
        const auto& bar = dynamic_cast<const CLine&>(s);
        EXPECT_NEAR(bar.GetPt(1).x - bar.GetPt(0).x, 0.0, 1e-9);
        EXPECT_NEAR(bar.GetPt(1).y - bar.GetPt(0).y, 4.0, 1e-9) << "turned to point up";
    }
}

TEST_F(PlateCommandTest, ACancelledDialogAddsNothingAndEnds)
{
    Range(100, 100);
    // Has to come before StartAt, whose last click opens the dialog.
    windows->confirm = false;
    StartAt({50, 50});
    EXPECT_EQ(windows->runs, 1);
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(host.EndRequests(), 1);
}

TEST_F(PlateCommandTest, ARotateDragTurnsTheGridAndShiftDoesNothingSpecial)
{
    Range(100, 100);
    StartAt({50, 50});
    auto* standIn = dynamic_cast<StandInCribFrameWindows*>(crib->windows.get());
    ASSERT_NE(standIn, nullptr);
    ASSERT_NE(standIn->lastWindow, nullptr);
    standIn->lastWindow->mode = 0; // rotate
    host.SetShiftDown(true);
    // From +x to +y about the base point: a quarter turn.
    host.Driver().PressAt(dc, {80, 50});
    host.Driver().MoveAt(dc, {50, 80});
    Command().OnLButtonUp(dc, CDPoint{50, 80});
    // From (80, 50) to (50, 80) about the origin (50, 50) the direction goes from 0 to 90 degrees,
    // which is pi / 2.
    EXPECT_NEAR(Command().Angle(), std::numbers::pi / 2.0, 1e-9) << "not levelled by Shift";
    ASSERT_TRUE(host.Driver().Entry());
    ASSERT_TRUE(host.Driver().Entry());
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 9u);
    // The plates run with the rows: up.
    for (const CStroke& s : host.Manage().GetStrokeList()) {
        if (rangeLines.count(&s))
            continue;
        // No plate turn was given, yet the bars point up: the angle of the rows is passed on to
        // each plate.
        const auto& bar = dynamic_cast<const CLine&>(s);
        EXPECT_NEAR(bar.GetPt(1).y - bar.GetPt(0).y, 4.0, 1e-9);
    }
}

TEST(PlateCommandRegistrationTest, UnderTheLibrarysMenuWithItsGuideTexts)
{
    CommandRegistry registry;
    HostStrings strings;
    auto plates = std::make_shared<PlateLibrary>();
    RegisterCom107(registry, strings, "のり面・のり枠", std::make_shared<CribFrameLibrary>(), plates);
    const CommandEntry* entry = registry.Find("CCom107");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->caption, "独立板の配置");
    EXPECT_EQ(entry->menuPath, "のり面・のり枠");
    for (int id = 33136; id <= 33142; ++id)
        EXPECT_FALSE(strings.Get(id).empty()) << id;

    // The factory is called without a host or a start, so the caption and the first guide text
    // must be ready as soon as the command is built.
    const auto command = entry->factory();
    std::string guide;
    command->GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(33136));
    EXPECT_EQ(command->GetComCaption(), "独立板の配置");
    EXPECT_EQ(command->IsEntryQuiq(), 0);
    // The settings as a fresh library keeps them.
    EXPECT_EQ(plates->settings.cPathName, "独立板/Kke/");
    EXPECT_DOUBLE_EQ(plates->settings.fMagnification, 1.0);
    EXPECT_DOUBLE_EQ(plates->settings.fPitchH, 3000.0);
    EXPECT_DOUBLE_EQ(plates->settings.fPitchV, 3000.0);
}

TEST(PlateCommandRegistrationTest, TheLibraryRegistersItOnItsState)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    const CommandEntry* entry = registry.Find("CCom107");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->menuPath, kSlopeMenu);
    EXPECT_EQ(strings.Get(33136), "独立板を配置する範囲の線を選択して確定してください");

    // A dialog the forms put there is the one a run opens; null puts the
    // stand-in back.
    auto windows = std::make_shared<PlateCommandTestWindows>();
    // Set after registration, so the command must share the library's state and not hold a dialog
    // taken at registration.
    state->SetPlateWindows(windows);
    EXPECT_EQ(state->Plates().windows, windows);
    state->SetPlateWindows(nullptr);
    EXPECT_NE(dynamic_cast<StandInPlateWindows*>(state->Plates().windows.get()), nullptr);
}

} // namespace
} // namespace tarvek::cad::slope

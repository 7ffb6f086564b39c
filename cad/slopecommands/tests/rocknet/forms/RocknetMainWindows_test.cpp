// The drawing command's windows as the program opens them: the main dialog
// answers its boxes on "図面に追加" and nothing on "閉じる"; "付属品の設定"
// opens the accessory settings over it on the pattern shown, and their OK
// reaches the tables; "数量設定" stores the quantity settings.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/rocknet/CCom130DefSuuDlg.h"
#include "cad/slopecommands/forms/rocknet/CCom130Dlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom130PageDlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom130_MainDlg.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"
#include "cad/slopecommands/forms/rocknet/NetQuantitySettingsPanel.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"
#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Stroke.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tarvek::cad::slope {
namespace {

// Answers the next modal dialog of type D once it is up.
template <class D> void mainWindowsTestAnswer(const std::function<void(D&)>& answer)
{
    // Has to be called before the dialog is opened: opening blocks, and the zero timer fires from
    // the dialog's event loop. The answer is captured by value because this function has returned
    // by then.
    QTimer::singleShot(0, [answer] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "no such dialog";
            // Another dialog in the way is closed, otherwise its event loop would go on waiting
            // and the test would hang instead of failing.
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        answer(*dlg);
    });
}

// Plain struct that a test creates itself. The order of its members matters: the host takes the
// registry and the setting refers into the library, so both must come after what they use.
struct MainWindowsTestFixture {
    CommandRegistry registry;
    HeadlessHost host{registry};
    RocknetLibrary library;
    NetQuantityLibrary quantities;
    RocknetDialogWindows windows;
    CCom130Setting& setting = library.Setting();

    // Gives the host its default line types, which the line type boxes of the accessory settings
    // list.
    MainWindowsTestFixture() { host.GetLineTypes()->SetDefaultLType(); }
};

TEST(RocknetMainWindowsTest, AddToDrawingAnswersTheBoxesCloseNothing)
{
    MainWindowsTestFixture f;
    mainWindowsTestAnswer<CCom130_MainDlg>([](CCom130_MainDlg& dlg) {
        // Changes one number and unticks one box; the table box is left alone, and its answer of 1
        // below shows that it starts ticked.
        dlg.Field(RocknetMainField::CountH)->SetIntValue(5);
        dlg.AddDrawingBox()->setChecked(false);
        dlg.OkButton()->click();
    });
    RocknetMainDialogChoice choice;
    EXPECT_TRUE(f.windows.RunMainDialog(f.setting, f.quantities, choice, f.host));
    EXPECT_EQ(choice.addDrawing, 0);
    EXPECT_EQ(choice.addTable, 1);
    EXPECT_EQ(f.setting.m_countH, 5);

    mainWindowsTestAnswer<CCom130_MainDlg>([](CCom130_MainDlg& dlg) {
        dlg.NetTypeButton(1)->click(); // applied at the click
        dlg.CloseButton()->click();
    });
    // The two sevens are not values a check box would give, so finding one unchanged shows that a
    // closed dialog does not write its answer.
    RocknetMainDialogChoice untouched{7, 7};
    EXPECT_FALSE(f.windows.RunMainDialog(f.setting, f.quantities, untouched, f.host));
    EXPECT_EQ(untouched.addDrawing, 7);
    // The net type took effect when it was clicked, and closing does not take it back; only the
    // answer of the boxes is withheld.
    EXPECT_EQ(f.setting.GetPatternID(), 3);
}

TEST(RocknetMainWindowsTest, AccessorySettingsOpenOverTheMainDialogOnThePatternShown)
{
    MainWindowsTestFixture f;
    int rows = 0;
    mainWindowsTestAnswer<CCom130_MainDlg>([&rows](CCom130_MainDlg& main) {
        main.NetTypeButton(1)->setChecked(true);
        main.SizeButton(2)->setChecked(true);
        // The inner answer is set up before the accessory button is clicked, because that click
        // does not return until the inner dialog has closed. Only then does the main dialog's
        // answer go on to its close button.
        mainWindowsTestAnswer<CCom130Dlg1>([&rows](CCom130Dlg1& dlg) {
            rows = dlg.RopePage()->LineTypeBox(0)->count();
            // Row 0 of the box stands before the line types and is stored as -1, as the table
            // check at the end shows.
            dlg.RopePage()->LineTypeBox(0)->setCurrentIndex(0);
            dlg.OkButton()->click();
        });
        main.AccessoryButton()->click();
        main.CloseButton()->click();
    });
    RocknetMainDialogChoice choice;
    EXPECT_FALSE(f.windows.RunMainDialog(f.setting, f.quantities, choice, f.host));
    EXPECT_EQ(rows, 10) << "the host's nine line types after row 0";
    // Net type 1 alone gives pattern 3 in the test above, and size button 2 moves on by two, to 5.
    // Pattern 0 on the next line keeps its 2: only the pattern shown is changed.
    EXPECT_EQ(f.library.tables.ltype[5][0], -1) << "pattern 5, ポケット式 1500型";
    EXPECT_EQ(f.library.tables.ltype[0][0], 2);
    // A pattern takes six numbers. With one digit each they fill 11 characters, 12 with the
    // separator, so five patterns take 5 x 12 = 60 and pattern 5 starts there. Without a length
    // substr runs to the end, so this also shows that no pattern follows.
    EXPECT_EQ(f.library.profileStrings[kRocknetTableLinetype].substr(60), "-1,0,0,1,1,3");
}

TEST(RocknetMainWindowsTest, QuantitySettingsStoreOnOk)
{
    MainWindowsTestFixture f;
    mainWindowsTestAnswer<CCom130DefSuuDlg>([](CCom130DefSuuDlg& dlg) {
        dlg.Panel()->gripsSubEdit()->SetIntValue(3);
        dlg.OkButton()->click();
    });
    EXPECT_TRUE(f.windows.RunQuantitySettingsDialog(f.quantities, f.host));
    EXPECT_EQ(f.quantities.table.m_settings.gripsSub, 3);

    mainWindowsTestAnswer<CCom130DefSuuDlg>([](CCom130DefSuuDlg& dlg) {
        // 9 lies within the allowed 1 to 99, so it is the cancel button, not a refused entry, that
        // keeps the stored 3.
        dlg.Panel()->gripsSubEdit()->SetIntValue(9);
        dlg.CancelButton()->click();
    });
    EXPECT_FALSE(f.windows.RunQuantitySettingsDialog(f.quantities, f.host));
    EXPECT_EQ(f.quantities.table.m_settings.gripsSub, 3);
}

// The development drawing command with these windows on a headless host
// that reads the factory parts.
class RocknetMainWindowsCommandTest : public ::testing::Test {
protected:
    // Prepares everything the command reads before a test starts it: the registered commands, the
    // real dialog windows, a recorder for messages, the factory parts under a scratch directory
    // and the line types.
    RocknetMainWindowsCommandTest()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetRocknetWindows(std::make_shared<RocknetDialogWindows>());
        state->Rocknet().messages = std::make_shared<RecordingMessageSink>();
        rocknet_test::InstallFactoryRocknetParts(scratch.path() / "data", state->Rocknet());
        host.GetLineTypes()->SetDefaultLType();
    }

    // Entities of the drawing by name, and the groups.
    std::map<std::string, int> Named()
    {
        std::map<std::string, int> out;
        // Entities without a name are left out, so the map holds only parts that can be told apart
        // by name.
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s) && !s.GetEntName().empty())
                ++out[s.GetEntName()];
        return out;
    }
    // Counts the different group numbers among live strokes, named or not. Strokes outside the
    // expected groups would bring a number of their own, so a result of 2 also says that nothing
    // stands apart.
    int Groups()
    {
        std::map<int, int> groups;
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                ++groups[s.GetGroupID()];
        return static_cast<int>(groups.size());
    }
    // Two presses, for the drawing and for the table; it fits only runs with both boxes ticked.
    // The command must be waiting before the first and finished after the second.
    void Place()
    {
        ASSERT_TRUE(host.Driver().IsRunning());
        host.Driver().PressAt(canvas, CDPoint(100, 50));
        host.Driver().PressAt(canvas, CDPoint(-20, 30));
        EXPECT_FALSE(host.Driver().IsRunning());
    }

    ::tarvek::test_support::ScratchDir scratch;
    // Shared with the registered commands, so the tests can set up the library through it and read
    // the tables after a run.
    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    rocknet_test::RocknetFileHost host{registry};
    rocknet_test::RocknetNullCanvas canvas;
};

TEST_F(RocknetMainWindowsCommandTest, PocketTypeWithBothBoxesPlacesTheDrawingAndTheTable)
{
    mainWindowsTestAnswer<CCom130_MainDlg>([](CCom130_MainDlg& dlg) {
        dlg.NetTypeButton(1)->click();
        dlg.OkButton()->click();
    });
    ASSERT_TRUE(host.Driver().Start("CCom130"));
    Place();
    const std::map<std::string, int> named = Named();
    EXPECT_EQ(Groups(), 2) << "the drawing and the table";
    // A missing name counts as 0, so the expectation fails with a number; at() on its own would
    // throw.
    EXPECT_EQ(named.count("ROPE#φ14#HUNG") ? named.at("ROPE#φ14#HUNG") : 0, 6);
    EXPECT_EQ(named.count("ターンバックル") ? named.at("ターンバックル") : 0, 8);
}

TEST_F(RocknetMainWindowsCommandTest, TheAccessorySettingsConfirmedReachTheDrawing)
{
    mainWindowsTestAnswer<CCom130_MainDlg>([](CCom130_MainDlg& main) {
        main.NetTypeButton(1)->click();
        mainWindowsTestAnswer<CCom130Dlg1>([](CCom130Dlg1& dlg) {
            dlg.Tabs()->setCurrentIndex(1);
            dlg.AccessoryPage()->KindCheck(kRocknetPartTurnbuckle)->setChecked(false);
            dlg.OkButton()->click();
        });
        main.AccessoryButton()->click();
        // Without the table there is one thing to place, so a single press below ends the command.
        main.AddTableBox()->setChecked(false);
        main.OkButton()->click();
    });
    ASSERT_TRUE(host.Driver().Start("CCom130"));
    ASSERT_TRUE(host.Driver().IsRunning());
    host.Driver().PressAt(canvas, CDPoint(0, 0));
    EXPECT_FALSE(host.Driver().IsRunning());
    const std::map<std::string, int> named = Named();
    EXPECT_EQ(named.count("ターンバックル"), 0u);
    // Guards against the opposite error: switching off one kind must not remove the others.
    EXPECT_EQ(named.count("支柱") ? named.at("支柱") : 0, 6) << "the other parts stay";
    // The net type was clicked before the accessory settings were opened, so the change lands in
    // pattern 3.
    EXPECT_EQ(state->Rocknet().tables.buhinOn[3][kRocknetPartTurnbuckle], 0);
    // Nine flags with eight commas are 17 characters, 18 with the separator, so three earlier
    // patterns take 3 x 18 = 54. The 0 at the end is the flag switched off in the dialog.
    EXPECT_EQ(state->Rocknet().profileStrings[kRocknetTablePartOn].substr(54, 17), "1,1,1,1,1,1,1,1,0")
        << "pattern 3's row of the strings";
}

} // namespace
} // namespace tarvek::cad::slope

// The drawing command's windows as the program opens them: the main dialog
// answers its boxes on "図面に追加" and nothing on "閉じる"; "付属品の設定"
// opens the accessory settings over it on the pattern shown, and their OK
// reaches the tables; "数量設定" stores the quantity settings.

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/rocknet/CCom130DefSuuDlg.h"
#include "cad/slopecommands/forms/rocknet/CCom130Dlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom130PageDlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom130_MainDlg.h"
#include "cad/slopecommands/forms/rocknet/NetQuantitySettingsPanel.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::cad::slope {
namespace {

// Answers the next modal dialog of type D once it is up.
template <class D> void mainWindowsTestAnswer(const std::function<void(D&)>& answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "no such dialog";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        answer(*dlg);
    });
}

struct MainWindowsTestFixture {
    CommandRegistry registry;
    HeadlessHost host{registry};
    RocknetLibrary library;
    NetQuantityLibrary quantities;
    RocknetDialogWindows windows;
    CCom130Setting& setting = library.Setting();

    MainWindowsTestFixture() { host.GetLineTypes()->SetDefaultLType(); }
};

TEST(RocknetMainWindowsTest, AddToDrawingAnswersTheBoxesCloseNothing)
{
    MainWindowsTestFixture f;
    mainWindowsTestAnswer<CCom130_MainDlg>([](CCom130_MainDlg& dlg) {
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
    RocknetMainDialogChoice untouched{7, 7};
    EXPECT_FALSE(f.windows.RunMainDialog(f.setting, f.quantities, untouched, f.host));
    EXPECT_EQ(untouched.addDrawing, 7);
    EXPECT_EQ(f.setting.GetPatternID(), 3);
}

TEST(RocknetMainWindowsTest, AccessorySettingsOpenOverTheMainDialogOnThePatternShown)
{
    MainWindowsTestFixture f;
    int rows = 0;
    mainWindowsTestAnswer<CCom130_MainDlg>([&rows](CCom130_MainDlg& main) {
        main.NetTypeButton(1)->setChecked(true);
        main.SizeButton(2)->setChecked(true);
        mainWindowsTestAnswer<CCom130Dlg1>([&rows](CCom130Dlg1& dlg) {
            rows = dlg.RopePage()->LineTypeBox(0)->count();
            dlg.RopePage()->LineTypeBox(0)->setCurrentIndex(0);
            dlg.OkButton()->click();
        });
        main.AccessoryButton()->click();
        main.CloseButton()->click();
    });
    RocknetMainDialogChoice choice;
    EXPECT_FALSE(f.windows.RunMainDialog(f.setting, f.quantities, choice, f.host));
    EXPECT_EQ(rows, 10) << "the host's nine line types after row 0";
    EXPECT_EQ(f.library.tables.ltype[5][0], -1) << "pattern 5, ポケット式 1500型";
    EXPECT_EQ(f.library.tables.ltype[0][0], 2);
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
        dlg.Panel()->gripsSubEdit()->SetIntValue(9);
        dlg.CancelButton()->click();
    });
    EXPECT_FALSE(f.windows.RunQuantitySettingsDialog(f.quantities, f.host));
    EXPECT_EQ(f.quantities.table.m_settings.gripsSub, 3);
}

} // namespace
} // namespace tarvek::cad::slope

// The slope-area command's windows as the program shows them: the dialog
// over the library and the windows it opens, answered through the modal
// dialogs themselves.

#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"

#include "cad/slopecommands/forms/slopearea/CCom100_Dlg4.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Runs `act` on the modal dialog of type D once it is up.
template <class D> void slopeWindowsWhenOpen(std::function<void(D&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

class SlopeWindowsTest : public ::testing::Test {
protected:
    CommandRegistry registry;
    HeadlessHost host{registry};
    SlopeAreaLibrary library;
    SlopeAreaDialogWindows windows;
};

TEST_F(SlopeWindowsTest, ClosingTheDialogKeepsItsBoxesForTheNextRun)
{
    library.s_bAddDevelopment = 1;
    library.s_bAddTable = 0;
    bool startedAsLeft = false;
    slopeWindowsWhenOpen<CCom100_Dlg>([&](CCom100_Dlg& dlg) {
        startedAsLeft = dlg.DevelopmentBox()->isChecked() && !dlg.TableBox()->isChecked();
        dlg.DevelopmentBox()->click();
        dlg.TableBox()->click();
        dlg.reject();
    });
    EXPECT_EQ(windows.RunSlopeAreaDialog(library, host), SlopeAreaDialogClose::Closed);
    EXPECT_TRUE(startedAsLeft);
    EXPECT_EQ(library.s_bAddDevelopment, 0);
    EXPECT_EQ(library.s_bAddTable, 1);
}

TEST_F(SlopeWindowsTest, TakingTheSidesFromTheDrawingIsItsOwnClose)
{
    slopeWindowsWhenOpen<CCom100_Dlg>([](CCom100_Dlg& dlg) { dlg.OnBnClickedSub5btnTriangleGet(); });
    EXPECT_EQ(windows.RunSlopeAreaDialog(library, host), SlopeAreaDialogClose::TakeFromDrawing);
}

TEST_F(SlopeWindowsTest, TheBlockNameWindowGivesTheTrimmedNameOrNothing)
{
    SlopeAreaPartnerWindows partners(host);
    slopeWindowsWhenOpen<CCom100_Dlg4>([](CCom100_Dlg4& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ﾌﾞﾛｯｸ追加"));
        dlg.NameField()->setText(QStringLiteral(" 西面 "));
        dlg.OkButton()->click();
    });
    EXPECT_EQ(partners.RunBlockName(nullptr, QStringLiteral("ﾌﾞﾛｯｸ追加")), std::optional<std::string>("西面"));
    slopeWindowsWhenOpen<CCom100_Dlg4>([](CCom100_Dlg4& dlg) { dlg.CancelButton()->click(); });
    EXPECT_EQ(partners.RunBlockName(nullptr, QString()), std::nullopt);
}

TEST_F(SlopeWindowsTest, TheLineTypeCountIsTheDrawingsAndTheNoticeReachesTheHost)
{
    host.GetLineTypes()->SetDefaultLType();
    SlopeAreaPartnerWindows partners(host);
    EXPECT_EQ(partners.LineTypeCount(library.trBlockArray), 9);
    partners.TableModified(1);
    EXPECT_EQ(host.TableModifiedFlags(), (std::vector<int>{1}));
}

} // namespace
} // namespace tarvek::cad::slope

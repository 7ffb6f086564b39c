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

class SlopeAreaWindowsTest : public ::testing::Test {
protected:
    CommandRegistry registry;
    HeadlessHost host{registry};
    SlopeAreaLibrary library;
    SlopeAreaDialogWindows windows;
};

TEST_F(SlopeAreaWindowsTest, ClosingTheDialogKeepsItsBoxesForTheNextRun)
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

TEST_F(SlopeAreaWindowsTest, TakingTheSidesFromTheDrawingIsItsOwnClose)
{
    slopeWindowsWhenOpen<CCom100_Dlg>([](CCom100_Dlg& dlg) { dlg.OnBnClickedSub5btnTriangleGet(); });
    EXPECT_EQ(windows.RunSlopeAreaDialog(library, host), SlopeAreaDialogClose::TakeFromDrawing);
}

TEST_F(SlopeAreaWindowsTest, TheBlockNameWindowGivesTheTrimmedNameOrNothing)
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

TEST_F(SlopeAreaWindowsTest, TheLineTypeCountIsTheDrawingsAndTheNoticeReachesTheHost)
{
    host.GetLineTypes()->SetDefaultLType();
    SlopeAreaPartnerWindows partners(host);
    EXPECT_EQ(partners.LineTypeCount(library.trBlockArray), 9);
    partners.TableModified(1);
    EXPECT_EQ(host.TableModifiedFlags(), (std::vector<int>{1}));
}

} // namespace
} // namespace tarvek::cad::slope

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/slopearea/SlopeAreaTable.h"

#include "common/TextTrim.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <set>

namespace tarvek::cad::slope {
namespace {

TEST(SlopeAreaWindowsEndToEnd, TwoTypedRowsArePlacedAsTheDrawingAndTheTable)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    state->SetSlopeAreaWindows(std::make_shared<SlopeAreaDialogWindows>());
    HeadlessHost host(registry);
    // A new drawing's nine line types: the factory 11 must not stop OK.
    host.GetLineTypes()->SetDefaultLType();

    std::string refused;
    slopeWindowsWhenOpen<CCom100_Dlg>([&](CCom100_Dlg& dlg) {
        SlopeAreaTable& table = dlg.Table();
        const char* rows[2][3] = {{"3", "4", "5"}, {"5", "6", "7"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                table.Abc().SetText(c + 1, r + 1, rows[r][c]);
                table.AbcChange(c + 1, r + 1);
            }
        dlg.OnAddStroke();
        if (dlg.isVisible()) {
            refused = "the dialog stayed open";
            dlg.reject();
        }
    });
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    ASSERT_TRUE(refused.empty()) << refused;
    ASSERT_TRUE(host.Driver().IsRunning()) << "two lists to place";
    test_support::RecordingCanvas dc;
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().PressAt(dc, CDPoint(300, 0));
    EXPECT_FALSE(host.Driver().IsRunning());

    std::set<int> groups;
    std::vector<std::string> texts;
    for (const CStroke& s : host.Manage().GetStrokeList()) {
        groups.insert(s.GetGroupID());
        if (const auto* t = dynamic_cast<const CText*>(&s))
            texts.emplace_back(tarvek::text::TrimAny(t->GetString(), " "));
    }
    EXPECT_EQ(groups, (std::set<int>{1, 2}));
    for (const char* text : {"3.000", "7.000", "6.00", "14.70", "20.70"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

} // namespace
} // namespace tarvek::cad::slope

// The maintenance settings dialog offscreen: what it shows, the cells its
// methods lock, the checks of OK, and that only OK hands the settings back.

#include "estimate/forms/DlgIjikanri.h"

#include "common/MessageSink.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/maintenance/IjikanriSettings.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::estimate::forms {
namespace {

using widgets::SpreadGrid;

template <class W> W* child(QWidget& parent, const char* name)
{
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

class MaintenanceDialog : public ::testing::Test {
protected:
    // A user's choice in a list cell: the cell changes, then the grid says so.
    static void choose(SpreadGrid& grid, int col, int row, int index)
    {
        grid.setListIndex(col, row, index);
        emit grid.comboSelChanged(col, row);
    }

    RecordingMessageSink sink;
    typCOND_CHOICE choice = MakeDefaultCondChoice();
};

TEST_F(MaintenanceDialog, ShowsTheDefaultsAndLocksTheCellsTheMethodsDoNotUse)
{
    DlgIjikanri dlg(nullptr, choice, sink);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("維持管理コストの設定"));
    auto& grid = *child<SpreadGrid>(dlg, "SprdIjikanri");
    EXPECT_EQ(grid.maxCols(), 2);
    EXPECT_EQ(grid.maxRows(), 6);
    EXPECT_EQ(grid.headerText(0, 1), QStringLiteral("リフトオフ試験工"));
    EXPECT_EQ(grid.headerText(0, 2), QStringLiteral("再緊張定着工"));
    EXPECT_EQ(grid.text(0, 6), QStringLiteral("くさびナットの歩掛"));
    // Lift-off by count, its count empty; re-tensioning by rate 100 %.
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("本数"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("割合"));
    EXPECT_FALSE(grid.number(1, 2).has_value());
    EXPECT_EQ(grid.number(2, 2), 100.0);
    EXPECT_FALSE(grid.number(1, 3).has_value());
    EXPECT_EQ(grid.number(1, 4), 10.0);
    EXPECT_EQ(grid.number(1, 5), 1.0);
    EXPECT_EQ(grid.text(1, 6), QStringLiteral("ナット"));
    EXPECT_TRUE(grid.isLocked(1, 2));
    EXPECT_FALSE(grid.isLocked(1, 3));
    EXPECT_FALSE(grid.isLocked(2, 2));
    EXPECT_TRUE(grid.isLocked(2, 3));
    EXPECT_FALSE(grid.isLocked(1, 4));
    EXPECT_TRUE(grid.isLocked(2, 4));
    EXPECT_EQ(grid.backColor(1, 2), QColor(224, 224, 224));
    // The jig is off: its inputs are disabled, the name stands ready.
    EXPECT_FALSE(child<QCheckBox>(dlg, "ChkLiftoffZairyou")->isChecked());
    EXPECT_FALSE(child<widgets::TextBox>(dlg, "imTZairyouName")->isEnabled());
    EXPECT_EQ(child<widgets::TextBox>(dlg, "imTZairyouName")->text(), QStringLiteral("緊張用治具"));
    EXPECT_FALSE(child<QCheckBox>(dlg, "ChkHeadType_0")->isEnabled());
}

TEST_F(MaintenanceDialog, OkOnTheDefaultsAsksForTheLiftoffCount)
{
    DlgIjikanri dlg(nullptr, choice, sink);
    dlg.show();
    child<QPushButton>(dlg, "OKButton")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "リフトオフ試験工の実施本数が未入力です。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Result(), 0);
}

TEST_F(MaintenanceDialog, ChoosingTheRateMethodLocksTheCountAndBothRatesLockTheExtent)
{
    DlgIjikanri dlg(nullptr, choice, sink);
    auto& grid = *child<SpreadGrid>(dlg, "SprdIjikanri");
    choose(grid, 1, 1, 0);
    EXPECT_EQ(dlg.Working().LiftoffCalcType, 0);
    EXPECT_TRUE(grid.isLocked(1, 3));
    EXPECT_FALSE(grid.isLocked(1, 2));
    EXPECT_TRUE(grid.isLocked(1, 4)); // column 2 is by rate too
    choose(grid, 2, 1, 1);
    EXPECT_FALSE(grid.isLocked(1, 4));
    choose(grid, 2, 6, 0);
    EXPECT_EQ(dlg.Working().FixHead, 0);
}

TEST_F(MaintenanceDialog, AValueTypedIntoACellCountsWhenOkIsPressedFromIt)
{
    DlgIjikanri dlg(nullptr, choice, sink);
    dlg.show();
    auto& grid = *child<SpreadGrid>(dlg, "SprdIjikanri");
    grid.setActiveCell(1, 3);
    QTest::keyClick(grid.view(), '5');
    auto* editor = grid.view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Still editing; the user clicks OK with the mouse.
    QTest::mouseClick(child<QPushButton>(dlg, "OKButton"), Qt::LeftButton);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dlg.Result(), -1);
    EXPECT_EQ(dlg.Working().LiftoffHonsu, 5);
}

TEST_F(MaintenanceDialog, TheNumberOfExecutionsIsRequired)
{
    choice.LiftoffHonsu = 5;
    DlgIjikanri dlg(nullptr, choice, sink);
    auto& grid = *child<SpreadGrid>(dlg, "SprdIjikanri");
    grid.setNumber(1, 5, std::nullopt);
    child<QPushButton>(dlg, "OKButton")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "リフトオフ試験工の実施回数が未入力です。");
    EXPECT_EQ(dlg.Working().LiftoffCount, kNoInteger); // read before the check
    grid.setNumber(1, 5, 2.0);
    grid.setNumber(2, 5, std::nullopt);
    child<QPushButton>(dlg, "OKButton")->click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "再緊張定着工の実施回数が未入力です。");
    EXPECT_EQ(dlg.Result(), 0);
}

TEST_F(MaintenanceDialog, AnExtentOf0IsEmptiedAndRequiredByTheCountMethod)
{
    choice.LiftoffHonsu = 5;
    DlgIjikanri dlg(nullptr, choice, sink);
    auto& grid = *child<SpreadGrid>(dlg, "SprdIjikanri");
    grid.setNumber(1, 4, 0.0);
    emit grid.changed(1, 4);
    EXPECT_FALSE(grid.number(1, 4).has_value());
    child<QPushButton>(dlg, "OKButton")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "施工延長が未入力です。");
    EXPECT_EQ(dlg.Working().SekouEntyou, kNoSekouEntyou);
}

TEST_F(MaintenanceDialog, TheJigNeedsAHeadTypeAndItsInputsFollowItsBox)
{
    choice.LiftoffHonsu = 5;
    choice.Liftoffkusabi = 0;
    DlgIjikanri dlg(nullptr, choice, sink);
    dlg.show();
    auto* jig = child<QCheckBox>(dlg, "ChkLiftoffZairyou");
    jig->click();
    EXPECT_EQ(dlg.Working().IsLiftoffZairyou, -1);
    EXPECT_TRUE(child<widgets::NumberBox>(dlg, "imNZairyouTanka")->isEnabled());
    child<widgets::NumberBox>(dlg, "imNZairyouTanka")->setValue(3000.0);
    child<QPushButton>(dlg, "OKButton")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。");
    child<QCheckBox>(dlg, "ChkHeadType_2")->click();
    EXPECT_EQ(dlg.Working().Liftoffkusabinut, -1);
    jig->click();
    EXPECT_FALSE(child<widgets::TextBox>(dlg, "imTZairyouName")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(dlg, "ChkHeadType_2")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(dlg, "ChkHeadType_2")->isChecked()); // kept, shown again when ticked
    child<QPushButton>(dlg, "OKButton")->click();
    EXPECT_EQ(dlg.Result(), -1);
    EXPECT_EQ(dlg.Working().LiftoffZairyouTanka, 3000);
    EXPECT_EQ(dlg.Working().IsLiftoffZairyou, 0);
}

TEST_F(MaintenanceDialog, TheDefaultButtonAsksAndNoChangesNothing)
{
    choice.LiftoffCalcType = 0;
    choice.LiftoffRitu = 30.0;
    DlgIjikanri dlg(nullptr, choice, sink);
    sink.answerWith = MessageAnswer::No;
    child<QPushButton>(dlg, "cmdDefault")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "維持管理工の入力値を規定値に戻します。よろしいですか？");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dlg.Working().LiftoffRitu, 30.0);
    sink.answerWith = MessageAnswer::Yes;
    child<QPushButton>(dlg, "cmdDefault")->click();
    EXPECT_EQ(dlg.Working().LiftoffCalcType, 1);
    EXPECT_EQ(dlg.Working().LiftoffRitu, kNoDouble);
    EXPECT_EQ(child<SpreadGrid>(dlg, "SprdIjikanri")->text(1, 1), QStringLiteral("本数"));
}

TEST_F(MaintenanceDialog, TheDeleteKeyLeavesTheListRows)
{
    DlgIjikanri dlg(nullptr, choice, sink);
    auto& grid = *child<SpreadGrid>(dlg, "SprdIjikanri");
    grid.setActiveCell(1, 1);
    emit grid.keyPressed(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("本数"));
    grid.setActiveCell(1, 5);
    emit grid.keyPressed(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_FALSE(grid.number(1, 5).has_value());
}

// Runs `act` on the dialog once its modal loop runs.
void OnModal(const std::function<void(DlgIjikanri&)>& act)
{
    QTimer::singleShot(0, [act] {
        auto* dlg = qobject_cast<DlgIjikanri*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        act(*dlg);
    });
}

TEST_F(MaintenanceDialog, CancelKeepsTheCallersRecordAndOkHandsTheEditsBack)
{
    const typCOND_CHOICE before = choice;
    OnModal([](DlgIjikanri& dlg) {
        auto& grid = *child<SpreadGrid>(dlg, "SprdIjikanri");
        grid.setNumber(1, 3, 7.0);
        child<QPushButton>(dlg, "OKButton")->click(); // read, then accepted
        EXPECT_EQ(dlg.Working().LiftoffHonsu, 7);
    });
    // OK above closed it; open again and cancel after an edit.
    EXPECT_EQ(DlgIjikanri::ShowForm(choice, nullptr, sink), -1);
    EXPECT_EQ(choice.LiftoffHonsu, 7);

    const typCOND_CHOICE accepted = choice;
    OnModal([](DlgIjikanri& dlg) {
        auto& grid = *child<SpreadGrid>(dlg, "SprdIjikanri");
        choose(grid, 1, 1, 0);
        grid.setNumber(1, 5, std::nullopt);
        child<QPushButton>(dlg, "OKButton")->click(); // refused: stays open with the read values
        child<QPushButton>(dlg, "CancelButton")->click();
    });
    EXPECT_EQ(DlgIjikanri::ShowForm(choice, nullptr, sink), 0);
    EXPECT_EQ(choice, accepted);
    EXPECT_NE(choice, before);
}

TEST(MaintenanceHelp, EachHelpShowsItsLinesAboveItsCloseButton)
{
    DlgIjikanriHelp suuryo(nullptr, IjikanriHelp::Suuryo);
    EXPECT_EQ(suuryo.objectName(), QStringLiteral("DlgIjikanriSuuryo"));
    EXPECT_EQ(suuryo.windowTitle(), QStringLiteral("維持管理工の数量計算について"));
    const QList<QLabel*> lines = suuryo.findChildren<QLabel*>();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[3]->text(), QStringLiteral("設定方法を\"本数\"にした場合、実施率(%)は以下のように算出します。"));
    DlgIjikanriHelp bugakari(nullptr, IjikanriHelp::Bugakari);
    EXPECT_EQ(bugakari.windowTitle(), QStringLiteral("維持管理工の歩掛について"));
    DlgIjikanriHelp jig(nullptr, IjikanriHelp::Kintyoujigu);
    EXPECT_EQ(jig.windowTitle(), QStringLiteral("緊張治具の計上について"));
    jig.show();
    auto* close = jig.findChild<QPushButton*>(QStringLiteral("cmdClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
    close->click();
    EXPECT_FALSE(jig.isVisible());
}

} // namespace
} // namespace tarvek::estimate::forms

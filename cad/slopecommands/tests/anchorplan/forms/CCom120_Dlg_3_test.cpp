// The type table page as a window: what its grids show, the names typed,
// left and deleted in column 1, its buttons, the clipboard menu, and the
// merge dialog it opens.

#include "cad/slopecommands/forms/anchorplan/CCom120_AncDockDlg.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg_3.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanPartners.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/widgets/SpreadGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::cad::slope {
namespace {

class TypePageFormHost : public AnchorPlanPageHost {
public:
    void ShowPageMessage(const std::string& text, const std::string&, PageMessageIcon) override
    {
        messages.push_back(text);
    }
    bool AskPageOkCancel(const std::string& text, const std::string&) override
    {
        questions.push_back(text);
        return answer;
    }
    bool AskPageYesNo(const std::string& text, const std::string& title) override
    {
        questions.push_back(text);
        titles.push_back(title);
        return answer;
    }
    void ChangePlanTab(int) override {}
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> titles;
    bool answer = true;
};

// The page with its option dialogs answered by the test.
class TypePageFormPage : public CCom120_Dlg_3 {
public:
    using CCom120_Dlg_3::CCom120_Dlg_3;
    std::function<bool(CAncSettei&)> nameDialog = [](CAncSettei&) { return true; };
    std::function<bool(CAncSettei&)> mergeAllDialog = [](CAncSettei&) { return true; };
    std::vector<std::pair<int, int>> mergeRuns;
    bool realMergeDialog = false;

protected:
    bool RunNameDialog(CAncSettei& s) override { return nameDialog(s); }
    bool RunMergeAllDialog(CAncSettei& s) override { return mergeAllDialog(s); }
    void RunMergeDialog(int first, int last) override
    {
        mergeRuns.emplace_back(first, last);
        if (realMergeDialog)
            CCom120_Dlg_3::RunMergeDialog(first, last);
    }
};

std::unique_ptr<CAncType> typePageFormType(const std::string& name, int count, double ancLen, double thickness)
{
    return plan_fixtures::EqualAnchorsType(name, count, ancLen, thickness);
}

// Acts on the next modal window once it is open.
void typePageFormWhenModal(std::function<void(QWidget*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else if (attempts > 0)
            typePageFormWhenModal(std::move(act), attempts - 1);
    });
}

class TypePageFormTest : public ::testing::Test {
protected:
    TypePageFormTest()
    {
        anchors.m_dYotyou = 1.5;
        plan_fixtures::PlainTypeNaming(settings);
    }

    // Types of 10.0 (one anchor), 12.5 (two) and 12.5 (one), in that order.
    void ThreeTypes()
    {
        types.Add(typePageFormType("a", 1, 10.0, 0.5));
        types.Add(typePageFormType("b", 2, 12.5, 0.5));
        types.Add(typePageFormType("c", 1, 12.5, 0.5));
        types.m_total.m_nHonsu = 4;
        types.m_total.m_dZentyouSum = 55.0;
        types.m_total.m_dAncLenSum = 47.5;
        types.m_total.m_dHanAtusaSum = 2.0;
        types.m_total.m_dSakukoutyouSum = 45.5;
        types.m_total.m_dSoilSum = {45.5, 0.0, 0.0, 0.0, 0.0};
    }
    void Open()
    {
        page.SetAncData(anchors, types, settings);
        page.ExchangeAncData(0);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < types.GetSize(); ++i)
            names.push_back(types.GetType(i).m_strTypeName);
        return names;
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (int row = 1; row <= grid().maxRows(); ++row)
            names.push_back(grid().text(1, row).toStdString());
        return names;
    }
    widgets::SpreadGrid& grid() const { return *page.TypeGrid(); }

    CAncArray anchors;
    CAncTypeArray types;
    CAncSettei settings;
    TypePageFormHost host;
    TypePageFormPage page{host, nullptr};
};

TEST_F(TypePageFormTest, ShowsTheTypesDescendingWithLockedTintedValuesAndTheTotalRow)
{
    ThreeTypes();
    Open();
    ASSERT_EQ(grid().maxRows(), 3);
    EXPECT_EQ(grid().maxCols(), 11);
    // Descending on opening: 12.5 (one anchor) before 12.5 (two), then 10.0.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(grid().text(2, 2).toStdString(), "2");
    EXPECT_EQ(grid().text(3, 2).toStdString(), "28.0 (14.0)");
    EXPECT_EQ(grid().text(4, 2).toStdString(), "25.0 (12.5)");
    EXPECT_EQ(grid().text(7, 2).toStdString(), "24.0 (12.0)");
    EXPECT_EQ(grid().text(8, 2).toStdString(), "");
    EXPECT_EQ(grid().headerText(0, 1).toStdString(), "アンカータイプ\n(呼び名)");
    EXPECT_EQ(grid().headerText(0, 7).toStdString(), "削孔土質 (m)");
    EXPECT_EQ(grid().headerText(1, 7).toStdString(), "砂質土・\n粘性土");
    EXPECT_FALSE(grid().isLocked(1, 1));
    for (int col = 2; col <= 11; ++col) {
        EXPECT_TRUE(grid().isLocked(col, 3)) << col;
        EXPECT_EQ(grid().backColor(col, 3), QColor(255, 255, 210)) << col;
    }
    EXPECT_NE(grid().backColor(1, 1), QColor(255, 255, 210));

    widgets::SpreadGrid& total = *page.TotalGrid();
    EXPECT_EQ(total.maxRows(), 1);
    EXPECT_EQ(total.text(1, 1).toStdString(), "合　計");
    EXPECT_EQ(total.text(2, 1).toStdString(), "4 ");
    EXPECT_EQ(total.text(3, 1).toStdString(), "55.0 ");
    EXPECT_EQ(total.text(8, 1).toStdString(), "0.0 ");
    EXPECT_EQ(total.backColor(1, 1), QColor(255, 255, 210));
}

TEST_F(TypePageFormTest, OneTypeLeavesItsValuesUntinted)
{
    types.Add(typePageFormType("a", 1, 10.0, 0.5));
    Open();
    EXPECT_TRUE(grid().isLocked(2, 1));
    EXPECT_NE(grid().backColor(2, 1), QColor(255, 255, 210));
    EXPECT_EQ(page.TotalGrid()->backColor(2, 1), QColor(255, 255, 210));
}

TEST_F(TypePageFormTest, NamesAreStoredOnLeavingEveryRowAndOnCollecting)
{
    ThreeTypes();
    Open();
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        grid().setText(1, row, QString::fromStdString("N" + std::to_string(row)));
        bool cancel = false;
        emit grid().leaveCell(1, row, 2, row, &cancel);
        EXPECT_FALSE(cancel);
        EXPECT_EQ(types.GetType(row - 1).m_strTypeName, "N" + std::to_string(row));
    }
    // Leaving another column stores nothing; collecting stores every row.
    grid().setText(1, 2, QStringLiteral("later"));
    bool cancel = false;
    emit grid().leaveCell(2, 2, 3, 2, &cancel);
    EXPECT_EQ(types.GetType(1).m_strTypeName, "N2");
    page.ExchangeAncData(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"N1", "later", "N3"}));
}

TEST_F(TypePageFormTest, DeleteEmptiesTheNamesOfTheBlockButNotOfAHeadingSelection)
{
    ThreeTypes();
    Open();
    grid().setSelection(1, 1, 4, 2);
    page.KeyDownSpread(Qt::Key_Delete);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", "a"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "", "a"}));
    EXPECT_EQ(grid().text(2, 1).toStdString(), "1"); // locked cells keep their values

    // A name just typed into one cell.
    grid().setText(1, 3, QStringLiteral("typed"));
    grid().clearSelection();
    grid().setActiveCell(1, 3);
    page.KeyDownSpread(Qt::Key_Delete);
    EXPECT_EQ(Shown()[2], "");
    EXPECT_EQ(Names()[2], "");
    grid().setText(1, 3, QStringLiteral("a"));
    page.ExchangeAncData(1);

    // Whole rows chosen on their heading.
    emit grid().clicked(0, 3);
    grid().setSelection(1, 3, 11, 3);
    page.KeyDownSpread(Qt::Key_Delete);
    EXPECT_EQ(Names()[2], "a");
    // Another key does nothing.
    emit grid().clicked(1, 3);
    page.KeyDownSpread(Qt::Key_A);
    EXPECT_EQ(Names()[2], "a");
}

TEST_F(TypePageFormTest, SortAndMoveButtonsKeepTypedNamesAndTheActiveCell)
{
    ThreeTypes();
    Open();
    grid().setText(1, 1, QStringLiteral("typed"));
    page.AscendingButton()->click();
    EXPECT_EQ(page.Rules().m_nSortJun, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "typed"}));

    grid().setActiveCell(1, 1);
    page.UpButton()->click(); // the first row: nothing
    EXPECT_EQ(page.Rules().m_nSortJun, 0);
    grid().setActiveCell(3, 3);
    page.DownButton()->click(); // the last row: nothing
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "typed"}));

    grid().setActiveCell(3, 1);
    page.DownButton()->click();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "a", "typed"}));
    EXPECT_EQ(grid().activeRow(), 2);
    EXPECT_EQ(grid().activeCol(), 3);
    EXPECT_EQ(page.Rules().m_nSortJun, -1);
    page.UpButton()->click();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "typed"}));
    EXPECT_EQ(grid().activeRow(), 1);

    page.DescendingButton()->click();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"typed", "b", "a"}));
}

TEST_F(TypePageFormTest, MergeRefusesOneRowAndDifferentLengthsAndOpensOnEqualLengths)
{
    ThreeTypes();
    Open(); // c 12.5, b 12.5, a 10.0
    struct Case {
        int row1, row2;
        std::vector<std::string> messages;
        std::vector<std::pair<int, int>> runs;
    };
    const std::vector<Case> cases = {
        {2, 2, {"複数のアンカータイプを選択してください。"}, {}},
        {2,
         3,
         {"選択している範囲に、異なった長さのアンカー長(1本当たり)が含まれています。\nもう一度確認してください。"},
         {}},
        {1, 2, {}, {{1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row1);
        host.messages.clear();
        page.mergeRuns.clear();
        grid().setActiveCell(1, c.row1);
        grid().setSelection(1, c.row1, 3, c.row2);
        page.MergeButton()->click();
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_EQ(page.mergeRuns, c.runs);
        EXPECT_EQ(types.GetSize(), 3);
    }
}

TEST_F(TypePageFormTest, TheMergeDialogReplacesTheRunAndThePageShowsIt)
{
    ThreeTypes();
    Open();
    page.realMergeDialog = true;
    grid().setSelection(1, 1, 1, 2);
    bool opened = false;
    typePageFormWhenModal([&opened](QWidget* modal) {
        auto* dialog = qobject_cast<CCom120_AncDockDlg*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        opened = true;
        dialog->OkButton()->click();
    });
    page.MergeButton()->click();
    EXPECT_TRUE(opened);
    ASSERT_EQ(types.GetSize(), 2);
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(grid().text(2, 1).toStdString(), "3");
    EXPECT_EQ(grid().text(1, 1).toStdString(), "c");
}

TEST_F(TypePageFormTest, NamingAllUsesTheDialogsSettingsAndThePagesOrder)
{
    ThreeTypes();
    Open();
    page.nameDialog = [](CAncSettei& s) {
        s.m_bYobinaEda = 1;
        s.m_strYobinaSuffix = "A";
        return true;
    };
    page.NameButton()->click();
    // Branch numbers count ascending (12.5 of two anchors first), the page
    // shows descending.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"12.5mA－2", "12.5mA－1", "10.0mA"}));
    EXPECT_EQ(settings.m_strYobinaSuffix, "A");

    // Cancelled: the typed names are still read back and shown.
    grid().setText(1, 3, QStringLiteral("kept"));
    page.nameDialog = [](CAncSettei&) { return false; };
    page.NameButton()->click();
    EXPECT_EQ(Names()[2], "kept");
    EXPECT_EQ(Shown()[2], "kept");
}

TEST_F(TypePageFormTest, MergeAllFollowsItsDialogAndUndoAsksFirst)
{
    plan_fixtures::FillTwoColumnPlan(anchors, 2);
    types.MakeType(anchors);
    Open();
    ASSERT_EQ(grid().maxRows(), 4);

    page.mergeAllDialog = [](CAncSettei&) { return false; };
    page.MergeAllButton()->click();
    EXPECT_EQ(grid().maxRows(), 4);
    page.mergeAllDialog = [](CAncSettei&) { return true; };
    page.MergeAllButton()->click();
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().text(2, 1).toStdString(), "4");

    host.answer = false;
    page.UndoMergeButton()->click();
    EXPECT_EQ(host.questions, std::vector<std::string>{"アンカータイプの統合を解除しますか？"});
    EXPECT_EQ(host.titles, std::vector<std::string>{"統合解除"});
    EXPECT_EQ(grid().maxRows(), 1);
    host.answer = true;
    grid().setText(1, 1, QStringLiteral("named"));
    page.UndoMergeButton()->click();
    EXPECT_EQ(grid().maxRows(), 4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(TypePageFormTest, TheRightClickMenuCutsCopiesAndPastesNames)
{
    ThreeTypes();
    Open(); // c, b, a
    QMenu* menu = page.ClipboardMenu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text().toStdString(), "切り取り(&T)");
    EXPECT_EQ(actions[1]->text().toStdString(), "コピー(&C)");
    EXPECT_EQ(actions[2]->text().toStdString(), "貼り付け(&P)");
    page.RightClickSpread(QPoint(10, 10));
    EXPECT_TRUE(menu->isVisible());
    menu->hide();

    grid().setSelection(1, 1, 1, 2);
    actions[1]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "c\nb\n");
    actions[0]->trigger();
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "", "a"}));
    grid().setActiveCell(1, 2);
    grid().setSelection(1, 2, 1, 2);
    actions[2]->trigger();
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "c", "b"}));
}

class TypePageFormPartners : public AnchorPlanPartners {
public:
    void SendToTarvek(CAncArray&, CAncTypeArray&, CAncSettei&) override {}
    void OpenCheckSheet(CAncArray&, CAncSettei&) override {}
    void OpenOutputSettings(int, CAncSettei&) override {}
};

class TypePageFormPlanDialog : public CCom120_Dlg {
public:
    TypePageFormPlanDialog(AnchorPlanLibrary& library, HostView& host, AnchorPlanPartners& partners)
        : CCom120_Dlg(library, host, partners, nullptr, [this] { return ++seconds; })
    {
    }
    std::int64_t seconds = 0;

protected:
    void ShowMessage(const QString&, const QString&) override {}
    int Ask(const QString&, const QString&, int) override { return 1; }
};

TEST(TypePageFormInPlan, ThePlanDialogsTypeTabShowsAndKeepsTheNamesTyped)
{
    CommandRegistry registry;
    HeadlessHost host{registry};
    TypePageFormPartners partners;
    AnchorPlanLibrary library;
    plan_fixtures::FillTwoColumnPlan(library.m_anchor, 2);
    plan_fixtures::PlainTypeNaming(library.m_ancSettei);
    library.dlgNo = 1;
    TypePageFormPlanDialog dialog(library, host, partners);
    dialog.Tabs()->setCurrentIndex(3);
    auto* page = dynamic_cast<CCom120_Dlg_3*>(dialog.Page(3));
    ASSERT_NE(page, nullptr);
    // Four anchors of one kind: one type, named on entering the tab.
    ASSERT_EQ(page->TypeGrid()->maxRows(), 1);
    EXPECT_EQ(page->TypeGrid()->text(1, 1).toStdString(), "12.0m");
    EXPECT_EQ(page->TypeGrid()->text(2, 1).toStdString(), "4");
    EXPECT_EQ(page->TotalGrid()->text(2, 1).toStdString(), "4 ");

    page->TypeGrid()->setText(1, 1, QStringLiteral("X"));
    dialog.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(dialog.Session().Types().GetType(0).m_strTypeName, "X");
    dialog.Tabs()->setCurrentIndex(3);
    EXPECT_EQ(page->TypeGrid()->text(1, 1).toStdString(), "X");
}

TEST(TypePageFormMake, MakeTypePageGivesThePage)
{
    TypePageFormHost host;
    std::unique_ptr<AnchorPlanPage> page(MakeTypePage(host, nullptr));
    EXPECT_NE(dynamic_cast<CCom120_Dlg_3*>(page.get()), nullptr);
}

} // namespace
} // namespace tarvek::cad::slope

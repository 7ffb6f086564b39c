// The page "配置設定" as a window: a 3 x 4 grid typed from nothing, clicks in
// each mode on cells, headers and the corner, the delete popup, sizes out of
// range and a smaller size once the entry is finished, the survey-line strip
// (typing, Delete, cut and paste), the strip following the matrix sideways,
// a new plan shown without its fill storing the old one, the help, and in
// the plan dialog the type tab refused once an entered column is made
// interpolated.

#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg_4.h"

#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanPartners.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/forms/common/CColorTextButton.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/tests/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

using widgets::SpreadGrid;

class PlacementPageTestHost : public AnchorPlanPageHost {
public:
    void ShowPageMessage(const std::string& text, const std::string&, PageMessageIcon) override
    {
        messages.push_back(text);
    }
    bool AskPageOkCancel(const std::string& text, const std::string&) override
    {
        messages.push_back(text);
        return true;
    }
    bool AskPageYesNo(const std::string& text, const std::string&) override
    {
        messages.push_back(text);
        return true;
    }
    void ChangePlanTab(int tab) override { tabs.push_back(tab); }
    std::vector<std::string> messages;
    std::vector<int> tabs;
};

// The page with its popups answered by the test.
class PlacementPageTestPage : public CCom120_Dlg_4 {
public:
    using CCom120_Dlg_4::CCom120_Dlg_4;
    QString choose; // the entry to take from the next popup
    QString popupName;
    QStringList popupEntries;
    QPoint popupAt;
    int helps = 0;

protected:
    QAction* RunPopup(QMenu& menu, const QPoint& at) override
    {
        popupName = menu.objectName();
        popupEntries.clear();
        popupAt = at;
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            popupEntries << action->text();
            if (action->text() == choose)
                chosen = action;
        }
        return chosen;
    }
    void ShowHelp() override { ++helps; }
};

class PlacementPageTest : public ::testing::Test {
protected:
    PlacementPageTest()
    {
        window.resize(900, 500);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(page);
        anchors.m_dYotyou = 1.5;
        anchors.m_dAncTaityou = 4.5;
        page->SetAncData(anchors, types, settings);
        page->ExchangeAncData(0);
        QCoreApplication::processEvents();
    }

    // The field after the caption, as a user finds it.
    QLineEdit* field(const QString& caption) const
    {
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text() == caption)
                return qobject_cast<QLineEdit*>(label->buddy());
        }
        return nullptr;
    }
    // Replaces the field's text key by key, as a user types it.
    void typeSize(const QString& caption, const QString& text)
    {
        QLineEdit* edit = field(caption);
        ASSERT_NE(edit, nullptr) << caption.toStdString();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Puts the whole text in at once (a paste), so that no shorter number
    // passes on the way.
    void pasteSize(const QString& caption, const QString& text)
    {
        QLineEdit* edit = field(caption);
        ASSERT_NE(edit, nullptr) << caption.toStdString();
        QGuiApplication::clipboard()->setText(text);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    void typeThreeByFour()
    {
        typeSize(QStringLiteral("段数："), QStringLiteral("3"));
        typeSize(QStringLiteral("列数："), QStringLiteral("4"));
    }
    QString countText() const { return page->CountLabel()->text(); }
    int kindAt(int dan, int retu) const
    {
        const CAnchor* a = anchors.FindAnc(dan, retu);
        return a ? a->m_nKind : -1;
    }

    void clickCell(SpreadGrid* grid, int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableView* view = grid->view();
        const QRect rect = view->visualRect(view->model()->index(row - 1, col - 1));
        QTest::mouseClick(view->viewport(), button, {}, rect.center());
    }
    void clickColumnHeader(int col)
    {
        QHeaderView* header = page->Matrix()->view()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(col - 1) + 5, header->height() / 2));
    }
    void clickRowHeader(int row)
    {
        QHeaderView* header = page->Matrix()->view()->verticalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->width() / 2, header->sectionViewportPosition(row - 1) + 5));
    }
    void clickCorner()
    {
        auto* corner = page->Matrix()->view()->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(corner, nullptr);
        corner->click();
    }
    // The matrix by grid row from the top: "o" orange, "c" light cyan,
    // "w" ticked white, "-" off (white).
    std::vector<std::string> shown() const
    {
        std::vector<std::string> rows;
        const SpreadGrid* m = page->Matrix();
        for (int g = 1; g <= m->maxRows(); ++g) {
            std::string line;
            for (int c = 1; c <= m->maxCols(); ++c) {
                const QColor back = m->backColor(c, g);
                if (!m->isChecked(c, g))
                    line += back == CCom120_Dlg_4::kWhite ? '-' : '?';
                else if (back == CCom120_Dlg_4::kOrange)
                    line += 'o';
                else if (back == CCom120_Dlg_4::kLightCyan)
                    line += 'c';
                else
                    line += back == CCom120_Dlg_4::kWhite ? 'w' : '?';
            }
            rows.push_back(line);
        }
        return rows;
    }

    // The plan outlives the window, as the session outlives its dialog's
    // pages.
    CAncArray anchors;
    CAncTypeArray types;
    CAncSettei settings;
    PlacementPageTestHost host;
    widgets::testing::ActiveWindow window;
    PlacementPageTestPage* page = new PlacementPageTestPage(host, &window);
};

TEST_F(PlacementPageTest, ThreeByFourTypedFromNothing)
{
    EXPECT_EQ(countText(), QStringLiteral("アンカー設置本数： 0 (本)"));
    typeThreeByFour();
    EXPECT_EQ(anchors.GetSize(), 12);
    EXPECT_EQ(countText(), QStringLiteral("アンカー設置本数： 12 (本)"));
    SpreadGrid* m = page->Matrix();
    EXPECT_EQ(m->maxRows(), 3);
    EXPECT_EQ(m->maxCols(), 4);
    EXPECT_EQ(page->Strip()->maxCols(), 4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"wwww", "wwww", "wwww"}));
    EXPECT_EQ(m->headerText(0, 0), QStringLiteral("段＼列"));
    EXPECT_EQ(m->text(0, 1), QStringLiteral("3"));
    EXPECT_EQ(m->text(0, 3), QStringLiteral("1"));
    EXPECT_EQ(m->text(4, 0), QStringLiteral("4"));
    EXPECT_TRUE(page->ModeRadio(kPlaceSettei)->isChecked());
    const std::unique_ptr<AnchorPlanPage> made(MakePlacementPage(host, nullptr));
    EXPECT_NE(dynamic_cast<CCom120_Dlg_4*>(made.get()), nullptr);
}

TEST_F(PlacementPageTest, ClicksByMode)
{
    typeThreeByFour();
    // 設置: a cell off and on again.
    clickCell(page->Matrix(), 2, 1);
    EXPECT_EQ(shown()[0], "w-ww");
    EXPECT_EQ(kindAt(3, 2), kAncNone);
    EXPECT_EQ(countText(), QStringLiteral("アンカー設置本数： 11 (本)"));
    // 入力: column 1 orange, then cell (1, 3) back to white.
    page->ModeRadio(kPlaceNyuryoku)->click();
    EXPECT_EQ(page->HaitiMode(), kPlaceNyuryoku);
    clickColumnHeader(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"o-ww", "owww", "owww"}));
    EXPECT_EQ(kindAt(1, 1), kAncInput);
    // The header's selection of its column is dropped: its colour would
    // cover the orange just set.
    EXPECT_FALSE(page->Matrix()->view()->selectionModel()->hasSelection());
    clickCell(page->Matrix(), 1, 3);
    EXPECT_EQ(kindAt(1, 1), kAncHokan);
    // 編集: grid row 2 light cyan; the unticked cell of row 1 stays off.
    page->ModeRadio(kPlaceHensyu)->click();
    clickRowHeader(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"o-ww", "cccc", "wwww"}));
    EXPECT_EQ(kindAt(2, 4), kAncHensyu);
    clickCell(page->Matrix(), 2, 1); // unticked: stays off
    EXPECT_EQ(shown()[0], "o-ww");
    // 設置 on the corner: one cell is off, so all are ticked.
    page->ModeRadio(kPlaceSettei)->click();
    clickCorner();
    EXPECT_EQ(shown(), (std::vector<std::string>{"owww", "cccc", "wwww"}));
    clickCorner();
    EXPECT_EQ(shown(), (std::vector<std::string>{"----", "----", "----"}));
    EXPECT_EQ(countText(), QStringLiteral("アンカー設置本数： 0 (本)"));
    clickCorner();
    EXPECT_EQ(shown(), (std::vector<std::string>{"wwww", "wwww", "wwww"}));
    EXPECT_EQ(kindAt(3, 1), kAncHokan);
    // Space on the active cell clicks it.
    page->Matrix()->setActiveCell(4, 3);
    QTest::keyClick(page->Matrix()->view(), Qt::Key_Space);
    EXPECT_EQ(shown()[2], "www-");
    EXPECT_EQ(kindAt(1, 4), kAncNone);
}

TEST_F(PlacementPageTest, RightClickDeletesToTheLeftOfTheCell)
{
    typeThreeByFour();
    page->choose = QStringLiteral("ここから左側のアンカーを削除");
    clickCell(page->Matrix(), 3, 2, Qt::RightButton);
    EXPECT_EQ(page->popupName, QStringLiteral("Popup_Menu"));
    EXPECT_EQ(page->popupEntries, (QStringList{QStringLiteral("ここから左側のアンカーを削除"),
                                               QStringLiteral("ここから右側のアンカーを削除")}));
    QTableView* view = page->Matrix()->view();
    const QPoint cellCentre = view->viewport()->mapToGlobal(view->visualRect(view->model()->index(1, 2)).center());
    EXPECT_EQ(page->popupAt, cellCentre + QPoint(5, 5));
    EXPECT_EQ(shown(), (std::vector<std::string>{"wwww", "---w", "wwww"}));
    EXPECT_EQ(kindAt(2, 3), kAncNone);
    EXPECT_EQ(kindAt(2, 4), kAncHokan);
    EXPECT_EQ(countText(), QStringLiteral("アンカー設置本数： 9 (本)"));

    page->choose = QStringLiteral("ここから右側のアンカーを削除");
    clickCell(page->Matrix(), 2, 3, Qt::RightButton);
    EXPECT_EQ(shown()[2], "w---");
    // A right click on a header opens nothing.
    page->popupName.clear();
    QHeaderView* header = view->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_TRUE(page->popupName.isEmpty());
}

TEST_F(PlacementPageTest, SizesOutOfRangeLeaveTheMatrixAndTheAnchors)
{
    typeThreeByFour();
    clickCell(page->Matrix(), 1, 1);
    const CAncArray before(anchors);
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {{"段数：", "21"}, {"段数：", "0"}, {"列数：", "51"}};
    for (const auto& c : cases) {
        pasteSize(QString::fromUtf8(c.caption), QString::fromUtf8(c.text));
        EXPECT_TRUE(anchors.IsSame(before)) << c.caption << c.text;
        EXPECT_EQ(page->Matrix()->maxRows(), 3);
        EXPECT_EQ(page->Matrix()->maxCols(), 4);
        EXPECT_EQ(field(QString::fromUtf8(c.caption))->text(), QString::fromUtf8(c.text));
        // Put the field back for the next case.
        pasteSize(QString::fromUtf8(c.caption),
                  QString::fromUtf8(c.caption) == QStringLiteral("段数：") ? QStringLiteral("3") : QStringLiteral("4"));
    }
    EXPECT_TRUE(anchors.IsSame(before));
}

TEST_F(PlacementPageTest, ASmallerSizeIsTakenWhenTheEntryIsFinished)
{
    typeSize(QStringLiteral("段数："), QStringLiteral("12"));
    typeSize(QStringLiteral("列数："), QStringLiteral("4"));
    ASSERT_EQ(anchors.GetSize(), 48);
    anchors.FindAnc(12, 1)->m_dSoil[0] = 2.5;
    // "15" over "12": the "1" on the way drops nothing.
    typeSize(QStringLiteral("段数："), QStringLiteral("15"));
    EXPECT_EQ(anchors.m_nDanNum, 15);
    EXPECT_EQ(anchors.FindAnc(12, 1)->m_dSoil[0], 2.5);
    // "2" and Enter: the entry is finished and the grid shrinks.
    typeSize(QStringLiteral("段数："), QStringLiteral("2"));
    EXPECT_EQ(anchors.m_nDanNum, 15);
    ASSERT_TRUE(window.isReallyActive());
    QTest::keyClick(field(QStringLiteral("段数：")), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(anchors.m_nDanNum, 2);
    EXPECT_EQ(page->Matrix()->maxRows(), 2);
    EXPECT_EQ(countText(), QStringLiteral("アンカー設置本数： 8 (本)"));
}

TEST_F(PlacementPageTest, EnterInASizeFieldMovesToTheNextControl)
{
    ASSERT_TRUE(window.isReallyActive());
    QLineEdit* dan = field(QStringLiteral("段数："));
    dan->setFocus();
    QTest::keyClick(dan, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("列数：")));
}

TEST_F(PlacementPageTest, StripTypingStoresTheColumnsSurveyLine)
{
    typeThreeByFour();
    SpreadGrid* strip = page->Strip();
    strip->setActiveCell(2, 1);
    strip->view()->setFocus();
    QTest::keyClick(strip->view(), Qt::Key_F2);
    auto* entry = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(entry, nullptr);
    widgets::testing::typeText(entry, QStringLiteral("No.7"));
    QTest::keyClick(entry, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(strip->text(2, 1), QStringLiteral("No.7"));
    for (int dan = 1; dan <= 3; ++dan) {
        EXPECT_EQ(anchors.FindAnc(dan, 2)->m_strSokusen, "No.7");
        EXPECT_EQ(anchors.FindAnc(dan, 1)->m_strSokusen, "");
    }
    // A later resize gives the column's new anchors the same survey line.
    typeSize(QStringLiteral("段数："), QStringLiteral("4"));
    EXPECT_EQ(anchors.FindAnc(4, 2)->m_strSokusen, "No.7");
    EXPECT_EQ(strip->text(2, 1), QStringLiteral("No.7"));
}

TEST_F(PlacementPageTest, DeleteCutAndPasteOnTheStrip)
{
    anchors.SetDanRetu(2, 4);
    for (int c = 1; c <= 4; ++c)
        anchors.SetSokusen(c, "No." + std::to_string(c));
    page->ExchangeAncData(0);
    SpreadGrid* strip = page->Strip();
    EXPECT_EQ(strip->text(3, 1), QStringLiteral("No.3"));

    // Delete over columns 1-2.
    strip->setSelection(1, 1, 2, 1);
    QTest::keyClick(strip->view(), Qt::Key_Delete);
    EXPECT_EQ(strip->text(1, 1), QString());
    EXPECT_EQ(anchors.GetSokusen(1), "");
    EXPECT_EQ(anchors.GetSokusen(2), "");
    EXPECT_EQ(anchors.GetSokusen(3), "No.3");

    // Cut columns 3-4 through the strip's popup.
    strip->setActiveCell(3, 1);
    strip->setSelection(3, 1, 4, 1);
    page->choose = QStringLiteral("切り取り(&T)");
    clickCell(strip, 3, 1, Qt::RightButton);
    EXPECT_EQ(page->popupName, QStringLiteral("OnSpreadAnc"));
    EXPECT_EQ(page->popupEntries, (QStringList{QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                                               QStringLiteral("貼り付け(&P)")}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("No.3\tNo.4\n"));
    EXPECT_EQ(strip->text(4, 1), QString());
    EXPECT_EQ(anchors.FindAnc(2, 3)->m_strSokusen, "");
    EXPECT_EQ(anchors.FindAnc(1, 4)->m_strSokusen, "");

    // Paste them into columns 1-2.
    strip->setActiveCell(1, 1);
    strip->setSelection(1, 1, 1, 1);
    page->choose = QStringLiteral("貼り付け(&P)");
    page->RightClickStrip(QPoint(0, 0));
    EXPECT_EQ(strip->text(1, 1), QStringLiteral("No.3"));
    EXPECT_EQ(strip->text(2, 1), QStringLiteral("No.4"));
    EXPECT_EQ(anchors.FindAnc(2, 1)->m_strSokusen, "No.3");
    EXPECT_EQ(anchors.FindAnc(1, 2)->m_strSokusen, "No.4");

    // Copy changes nothing but the clipboard.
    strip->setSelection(1, 1, 1, 1);
    page->choose = QStringLiteral("コピー(&C)");
    page->RightClickStrip(QPoint(0, 0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("No.3\n"));
    EXPECT_EQ(anchors.GetSokusen(1), "No.3");
}

TEST_F(PlacementPageTest, TheStripFollowsTheMatrixSideways)
{
    typeSize(QStringLiteral("段数："), QStringLiteral("3"));
    typeSize(QStringLiteral("列数："), QStringLiteral("50"));
    QCoreApplication::processEvents();
    QScrollBar* matrixBar = page->Matrix()->view()->horizontalScrollBar();
    QScrollBar* stripBar = page->Strip()->view()->horizontalScrollBar();
    ASSERT_GT(matrixBar->maximum(), 10);
    ASSERT_GT(stripBar->maximum(), 10);
    matrixBar->setValue(10);
    EXPECT_EQ(stripBar->value(), 10);
    EXPECT_EQ(page->Strip()->view()->columnAt(0), page->Matrix()->view()->columnAt(0));
    stripBar->setValue(4);
    EXPECT_EQ(matrixBar->value(), 4);
    // The far right too: both show the last column.
    matrixBar->setValue(matrixBar->maximum());
    EXPECT_EQ(stripBar->value(), matrixBar->value());
}

TEST_F(PlacementPageTest, ShowingAnotherPlanStoresNothingOfTheOldOne)
{
    typeThreeByFour();
    page->ModeRadio(kPlaceNyuryoku)->click();
    clickColumnHeader(1);
    ASSERT_EQ(kindAt(1, 1), kAncInput);
    // A plan of 2 x 3 interpolated anchors, table complete, replaces it:
    // the rows field shows 2 while the columns field still says 4.
    CAncArray other;
    other.SetDanRetu(2, 3);
    other.m_bHokanOK = 1;
    anchors.Copy(other);
    page->ExchangeAncData(0);
    EXPECT_TRUE(anchors.IsSame(other));
    EXPECT_EQ(field(QStringLiteral("段数："))->text(), QStringLiteral("2"));
    EXPECT_EQ(field(QStringLiteral("列数："))->text(), QStringLiteral("3"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"www", "www"}));
    EXPECT_EQ(countText(), QStringLiteral("アンカー設置本数： 6 (本)"));
    // The mode stays what the user chose.
    EXPECT_TRUE(page->ModeRadio(kPlaceNyuryoku)->isChecked());
    // Collecting the unchanged page changes nothing either.
    page->ExchangeAncData(1);
    EXPECT_TRUE(anchors.IsSame(other));
}

TEST_F(PlacementPageTest, TheHelpButton)
{
    CColorTextButton* help = page->HelpButton();
    EXPECT_EQ(help->text(), QStringLiteral("操作方法"));
    EXPECT_EQ(help->backColor(), QColor(200, 255, 255));
    EXPECT_EQ(help->textColor(), QColor(0, 64, 255));
    EXPECT_EQ(help->disabledTextColor(), QColor(128, 128, 128));
    EXPECT_EQ(help->frameWidth(), 2);
    help->click();
    EXPECT_EQ(page->helps, 1);
}

class PlacementDlgTestPartners : public AnchorPlanPartners {
public:
    void SendToTarvek(CAncArray&, CAncTypeArray&, CAncSettei&) override {}
    void OpenCheckSheet(CAncArray&, CAncSettei&) override {}
    void OpenOutputSettings(int, CAncSettei&) override {}
};

class PlacementDlgTestDialog : public CCom120_Dlg {
public:
    PlacementDlgTestDialog(AnchorPlanLibrary& library, HostView& host, AnchorPlanPartners& partners)
        : CCom120_Dlg(library, host, partners, nullptr, [this] { return ++seconds; })
    {
    }
    std::int64_t seconds = 0;
    std::vector<std::string> messages;

protected:
    void ShowMessage(const QString& text, const QString&) override { messages.push_back(text.toStdString()); }
    int Ask(const QString&, const QString&, int) override { return 1; }
};

TEST(PlacementDialogTest, AnEnteredColumnMadeInterpolatedSendsTheTypeTabBackToTheList)
{
    CommandRegistry registry;
    HeadlessHost host{registry};
    PlacementDlgTestPartners partners;
    AnchorPlanLibrary library;
    plan_fixtures::FillTwoColumnPlan(library.m_anchor, 3);
    plan_fixtures::PlainTypeNaming(library.m_ancSettei);
    library.dlgNo = kPlanTabHaichi;
    PlacementDlgTestDialog dialog(library, host, partners);
    auto* page = dynamic_cast<CCom120_Dlg_4*>(dialog.Page(kPlanTabHaichi));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Matrix()->maxRows(), 3);
    EXPECT_EQ(page->CountLabel()->text(), QStringLiteral("アンカー設置本数： 6 (本)"));

    page->ModeRadio(kPlaceNyuryoku)->click();
    page->ClickMatrix(1, 0);
    EXPECT_EQ(dialog.Session().Anchors().m_bHokanOK, 0);
    dialog.Tabs()->setCurrentIndex(kPlanTabType);
    ASSERT_EQ(dialog.messages.size(), 1u);
    EXPECT_EQ(dialog.messages[0], kPlanIncompleteText);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), kPlanTabKikaku);
}

} // namespace
} // namespace tarvek::cad::slope

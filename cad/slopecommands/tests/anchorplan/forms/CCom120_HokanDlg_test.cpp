// The interpolation detail window: the plan's anchors in read-only rows with
// their colours and block lines, opened at the list page's top row, and its
// help button.

#include "cad/slopecommands/forms/anchorplan/CCom120_HokanDlg.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/common/Unset.h"
#include "cad/slopecommands/forms/common/CColorTextButton.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::cad::slope {
namespace {

// `rows` rows of two anchors: column 1 entered, column 2 interpolated; the
// last anchor is absent.
void hokanDlgPlan(CAncArray& a, int rows)
{
    for (int dan = 1; dan <= rows; ++dan) {
        for (int retu = 1; retu <= 2; ++retu) {
            auto anchor = std::make_unique<CAnchor>(dan, retu);
            anchor->m_nKind = retu == 1 ? kAncInput : kAncHokan;
            anchor->m_dHanAtusa = 0.5;
            anchor->m_dJiyuutyou = 7.5;
            anchor->m_dSoil = {11.5, kUnsetDouble, kUnsetDouble, kUnsetDouble, kUnsetDouble};
            a.Add(std::move(anchor));
        }
    }
    a.GetAnc(a.GetSize() - 1).m_nKind = kAncNone;
}

TEST(HokanDlgTest, ShowsThePlanReadOnlyInItsColoursAndBlocks)
{
    CAncArray anchors;
    hokanDlgPlan(anchors, 3);
    CCom120_HokanDlg dialog;
    dialog.SetAncData(&anchors, 0, 0);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("補間詳細情報"));
    EXPECT_EQ(dialog.CloseButton()->text(), QStringLiteral("閉じる"));
    EXPECT_EQ(dialog.KaisetuButton()->text(), QStringLiteral("補間方法について"));
    const auto* help = qobject_cast<CColorTextButton*>(dialog.KaisetuButton());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->backColor(), QColor(200, 255, 255));
    EXPECT_EQ(help->textColor(), QColor(0, 64, 255));
    EXPECT_EQ(help->disabledTextColor(), QColor(128, 128, 128));
    EXPECT_EQ(help->frameWidth(), 2);

    const widgets::SpreadGrid& grid = *dialog.Grid();
    ASSERT_EQ(grid.maxRows(), 6);
    ASSERT_EQ(grid.maxCols(), 20);
    EXPECT_EQ(grid.headerText(0, 1), QStringLiteral("段"));
    EXPECT_EQ(grid.headerText(0, 10), QStringLiteral("削孔土質(割合) (m)"));
    EXPECT_EQ(grid.headerText(1, 15), QStringLiteral("合　計"));
    EXPECT_EQ(grid.headerText(0, 16), QStringLiteral("削孔土質(補間) (m)"));

    EXPECT_EQ(grid.text(1, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.text(2, 2), QStringLiteral("2"));
    EXPECT_EQ(grid.text(4, 2), QStringLiteral("補間"));
    EXPECT_EQ(grid.text(6, 2), QStringLiteral("0.5000"));
    EXPECT_EQ(grid.text(8, 2), QStringLiteral("7.5"));
    EXPECT_EQ(grid.text(16, 2), QStringLiteral("11.5"));
    EXPECT_EQ(grid.text(4, 6), QStringLiteral("－"));
    EXPECT_EQ(grid.text(6, 6), QString()) << "an absent anchor shows columns 1 to 4 only";

    EXPECT_EQ(grid.foreColor(5, 1), QColor(255, 0, 0));
    EXPECT_EQ(grid.backColor(20, 1), QColor(255, 255, 210));
    EXPECT_EQ(grid.backColor(1, 2), QColor(180, 255, 255));
    EXPECT_EQ(grid.backColor(12, 6), QColor(192, 192, 192));

    for (int col = 1; col <= 20; ++col) {
        EXPECT_TRUE(grid.isLocked(col, 3)) << "column " << col;
    }
    EXPECT_TRUE(grid.protect());
    EXPECT_TRUE(grid.bottomLine(1, 2).has_value()) << "the first row's block ends";
    EXPECT_TRUE(grid.bottomLine(20, 4).has_value());
    EXPECT_FALSE(grid.bottomLine(1, 1).has_value());
    EXPECT_FALSE(grid.bottomLine(1, 6).has_value()) << "the last block is closed by the grid's end";

    dialog.CloseButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(anchors.GetAnc(0).m_nKind, kAncInput) << "nothing is written back";
}

TEST(HokanDlgTest, ColumnOrderDrawsABlockPerColumn)
{
    CAncArray anchors;
    hokanDlgPlan(anchors, 2);
    anchors.SortAnc(0); // column, then descending row
    CCom120_HokanDlg dialog;
    dialog.SetAncData(&anchors, 1, 0);
    dialog.show();
    const widgets::SpreadGrid& grid = *dialog.Grid();
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("2"));
    EXPECT_TRUE(grid.bottomLine(1, 2).has_value());
    EXPECT_FALSE(grid.bottomLine(1, 1).has_value());
    EXPECT_FALSE(grid.bottomLine(1, 3).has_value());
}

TEST(HokanDlgTest, OpensAtTheListPagesTopRow)
{
    CAncArray anchors;
    hokanDlgPlan(anchors, 40);
    CCom120_HokanDlg dialog;
    dialog.SetAncData(&anchors, 0, 23);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.Grid()->view()->rowAt(0), 23);
}

TEST(HokanDlgTest, AnEmptyPlanShowsAnEmptyGrid)
{
    CAncArray anchors;
    CCom120_HokanDlg dialog;
    dialog.SetAncData(&anchors, 0, 5);
    dialog.show();
    EXPECT_EQ(dialog.Grid()->maxRows(), 0);
}

} // namespace
} // namespace tarvek::cad::slope

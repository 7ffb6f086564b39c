#include "platform/sectionlist/forms/UCtrlDanmenList.h"

#include "platform/widgets/SpreadGrid.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::sectionlist::uctrl_danmen_list_test {
namespace {

using Ctl = UCtrlDanmenList;

std::shared_ptr<CDanmenFrameData> makeFrame()
{
    auto frame = std::make_shared<CDanmenFrameData>();
    auto row = std::make_shared<CDanmenRowData>();
    row->IsSelect = -1;
    row->b = 300;
    row->h = 500;
    row->d = 440;
    row->HaitiLen = 180.5f;
    row->TekkinIndexMin = 3;
    row->TekkinIndexMax = 9; // beyond the four names below
    row->StirrupIsSelect = 0;
    frame->Rows().Add(row);
    frame->Rows().Add(std::make_shared<CDanmenRowData>());
    frame->MinKaburi = 40.0f;
    return frame;
}

void enter(widgets::SpreadGrid& grid, int col, int row, const QString& text)
{
    grid.setActiveCell(col, row);
    grid.setSelection(col, row, col, row);
    grid.pasteText(text);
}

void pressDelete(widgets::SpreadGrid& grid, int col1, int row1, int col2, int row2)
{
    grid.setActiveCell(col1, row1);
    grid.setSelection(col1, row1, col2, row2);
    QTest::keyClick(grid.view(), Qt::Key_Delete);
}

class UCtrlDanmenListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control.SetTekkinNameList("D10\tD13\tD16\tD19");
        control.ShowFrame(frame);
    }

    std::shared_ptr<CDanmenFrameData> frame = makeFrame();
    UCtrlDanmenList control;
};

TEST_F(UCtrlDanmenListTest, ShowsTheRowsWithEmptyCellsForValuesNotEntered)
{
    widgets::SpreadGrid& grid = control.sectionGrid();
    ASSERT_EQ(grid.maxRows(), 2);
    EXPECT_TRUE(grid.isChecked(Ctl::kColSelect, 1));
    EXPECT_EQ(grid.text(Ctl::kColB, 1), QStringLiteral("300"));
    EXPECT_EQ(grid.text(Ctl::kColHaitiLen, 1), QStringLiteral("180.5"));
    EXPECT_EQ(grid.text(Ctl::kColShinKaburi, 1), QString());
    EXPECT_EQ(grid.text(Ctl::kColTekkinMin, 1), QStringLiteral("D16"));
    EXPECT_EQ(grid.text(Ctl::kColTekkinMax, 1), QString()); // no such rebar name
    EXPECT_FALSE(grid.isChecked(Ctl::kColStirrup, 1));
    EXPECT_TRUE(grid.isChecked(Ctl::kColStirrup, 2));
    EXPECT_EQ(grid.text(Ctl::kColH, 2), QString());
    EXPECT_EQ(control.commonGrid().text(Ctl::kColMinKaburi, 1), QStringLiteral("40.0"));
    EXPECT_EQ(control.commonGrid().text(Ctl::kColSuiheiAki, 1), QString());
}

TEST_F(UCtrlDanmenListTest, EntriesGoIntoTheShownRowsAndDeleteLeavesMarkers)
{
    widgets::SpreadGrid& grid = control.sectionGrid();
    enter(grid, Ctl::kColH, 2, QStringLiteral("350"));
    enter(grid, Ctl::kColStirrupIndex, 2, QStringLiteral("D13"));
    enter(grid, Ctl::kColStirrupMaxLen, 2, QStringLiteral("250"));
    enter(control.commonGrid(), Ctl::kColSuiheiAki, 1, QStringLiteral("25"));
    const CDanmenRowData& second = *frame->Rows().Item(2);
    EXPECT_EQ(second.h, 350);
    EXPECT_EQ(second.StirrupIndex, 2);
    EXPECT_EQ(second.StirrupMaxLen, 250);
    EXPECT_EQ(frame->SuiheiAki, 25.0f);

    // The block covers b .. d of row 1; the untouched rebar size beyond the
    // names stays as it was.
    pressDelete(grid, Ctl::kColB, 1, Ctl::kColD, 1);
    const CDanmenRowData& first = *frame->Rows().Item(1);
    EXPECT_EQ(first.b, -2147483647 - 1);
    EXPECT_EQ(first.h, -2147483647 - 1);
    EXPECT_EQ(first.d, -2147483647 - 1);
    EXPECT_EQ(first.HaitiLen, 180.5f);
    EXPECT_EQ(first.TekkinIndexMax, 9);
}

TEST_F(UCtrlDanmenListTest, CheckBoxesToggledByTheUserSwitchTheFlags)
{
    widgets::SpreadGrid& grid = control.sectionGrid();
    grid.setActiveCell(Ctl::kColSelect, 1);
    QTest::keyClick(grid.view(), Qt::Key_Space);
    grid.setActiveCell(Ctl::kColStirrup, 1);
    QTest::keyClick(grid.view(), Qt::Key_Space);
    EXPECT_EQ(frame->Rows().Item(1)->IsSelect, 0);
    EXPECT_EQ(frame->Rows().Item(1)->StirrupIsSelect, -1);
    EXPECT_EQ(frame->Rows().Item(2)->IsSelect, 0);
}

TEST_F(UCtrlDanmenListTest, RangeEntriesStayWithin16Bits)
{
    enter(control.sectionGrid(), Ctl::kColStirrupMinLen, 1, QStringLiteral("40000"));
    EXPECT_EQ(frame->Rows().Item(1)->StirrupMinLen, -32768);
}

TEST_F(UCtrlDanmenListTest, WithoutEditNothingChanges)
{
    control.SetIsEdit(false);
    enter(control.sectionGrid(), Ctl::kColH, 1, QStringLiteral("999"));
    pressDelete(control.sectionGrid(), Ctl::kColB, 1, Ctl::kColD, 1);
    control.sectionGrid().setActiveCell(Ctl::kColSelect, 1);
    QTest::keyClick(control.sectionGrid().view(), Qt::Key_Space);
    EXPECT_EQ(frame->Rows().Item(1)->IsSelect, -1);
    EXPECT_EQ(frame->Rows().Item(1)->h, 500);
    EXPECT_EQ(frame->Rows().Item(1)->b, 300);
}

TEST_F(UCtrlDanmenListTest, PlacementLengthTypeLocksTheOtherColumn)
{
    widgets::SpreadGrid& grid = control.sectionGrid();
    EXPECT_FALSE(grid.isLocked(Ctl::kColHaitiLen, 1));
    EXPECT_FALSE(grid.isLocked(Ctl::kColShinKaburi, 1));
    control.SetHaitiLenType(0);
    EXPECT_FALSE(grid.isLocked(Ctl::kColHaitiLen, 1));
    EXPECT_TRUE(grid.isLocked(Ctl::kColShinKaburi, 1));
    control.SetHaitiLenType(1);
    EXPECT_TRUE(grid.isLocked(Ctl::kColHaitiLen, 1));
    EXPECT_FALSE(grid.isLocked(Ctl::kColShinKaburi, 1));
}

TEST_F(UCtrlDanmenListTest, SelectedRowIsTheActiveRow)
{
    control.SetSelectedRow(2);
    EXPECT_EQ(control.SelectedRow(), 2);
}

} // namespace
} // namespace tarvek::sectionlist::uctrl_danmen_list_test

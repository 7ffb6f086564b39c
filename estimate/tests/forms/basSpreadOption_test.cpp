// The estimate's grid helpers: how typing edits a cell by its kind and
// value, reading a cell without moving the current cell, and a refresh that
// changes nothing.

#include "estimate/forms/basSpreadOption.h"

#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/forms/frmDigL.h"
#include "platform/widgets/SpreadGrid.h"

#include <gtest/gtest.h>

namespace tarvek::estimate::forms {
namespace {

using widgets::SpreadGrid;

class SpreadOption : public testing::Test {
protected:
    SpreadOption()
    {
        grid.setMaxCols(3);
        grid.setMaxRows(4);
        for (int row = 1; row <= 3; ++row) {
            grid.setCellType(1, row, widgets::CellType::Float);
            grid.setNumberFormat(1, row, 3, 0.0, 999.999);
        }
        grid.setNumber(1, 1, 0.0);
        grid.setNumber(1, 3, 1.5);
        grid.setText(2, 1, QStringLiteral("粘性土"));
    }
    SpreadGrid grid;
};

TEST_F(SpreadOption, ANumberCellOfZeroOrNoneIsTypedIntoOthersAreReplaced)
{
    struct Case {
        int col, row;
        bool replace;
    };
    for (const Case& c : {Case{1, 1, false}, Case{1, 2, false}, Case{1, 3, true}, Case{2, 1, true}}) {
        grid.setEditModeReplace(!c.replace);
        basSpreadOption::SetEditModeReplace(grid, c.col, c.row);
        EXPECT_EQ(grid.editModeReplace(), c.replace) << c.col << "," << c.row;
        EXPECT_EQ(grid.activeCol(), c.col);
        EXPECT_EQ(grid.activeRow(), c.row);
    }
}

TEST_F(SpreadOption, ReadingACellLeavesTheCurrentCell)
{
    grid.setActiveCell(2, 1);
    EXPECT_EQ(basSpreadOption::GetCellText(3, 4, grid), QString());
    EXPECT_EQ(basSpreadOption::GetCellText(2, 1, grid), QStringLiteral("粘性土"));
    EXPECT_EQ(grid.activeCol(), 2);
    EXPECT_EQ(grid.activeRow(), 1);
    basSpreadOption::RefreshSpread(grid);
    EXPECT_EQ(grid.activeCol(), 2);
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("粘性土"));
    EXPECT_EQ(grid.maxRows(), 4);
}

TEST(DrillingGridEditMode, FollowsTheCellEntered)
{
    RodoState state;
    RecordingMessageSink sink;
    DrillLengthRequest request;
    request.Steps.resize(1);
    request.Steps[0].FrameThick = 0.5f;
    request.Steps[0].DigL.sglLength[2] = 0.0f; // 粘性土: 0 (column 4)
    request.Steps[0].DigL.sglLength[3] = 6.0f; // 砂質土 (column 5)
    request.Comm.intStepNumAnc = 1;
    frmDigL form(nullptr, state, request, sink);
    auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("sprDigDepth"));
    ASSERT_NE(grid, nullptr);
    bool cancel = false;
    emit grid->leaveCell(1, 1, 5, 1, &cancel);
    EXPECT_TRUE(grid->editModeReplace());
    emit grid->leaveCell(5, 1, 4, 1, &cancel);
    EXPECT_FALSE(grid->editModeReplace());
}

} // namespace
} // namespace tarvek::estimate::forms

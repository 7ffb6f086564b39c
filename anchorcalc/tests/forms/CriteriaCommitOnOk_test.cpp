// A value typed into a criteria editor counts when OK is pressed straight
// from its box or cell, without leaving it first.

#include "anchorcalc/forms/cdlgM3.h"
#include "anchorcalc/forms/cdlgS33.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "CriteriaDialogFixture.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace tarvek::anchor::forms {
namespace {

using testing::CriteriaDialogTest;
using widgets::SpreadGrid;
using widgets::TextBox;

class CommitOnOkTest : public CriteriaDialogTest {};

TEST_F(CommitOnOkTest, LimitTypedIntoABoxCountsWhenOkIsPressedFromIt)
{
    cdlgM3 dlg(nullptr, lib);
    dlg.show();
    auto* box = child<TextBox>(dlg, "imTxtMax");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12.5"));
    clickOk(dlg);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dlg.okFlag(), -1);
    EXPECT_FLOAT_EQ(lib.AncLimitGet().pusrM2.sngUpp, 12.5f);
    EXPECT_FLOAT_EQ(reload().pusrIniM2.sngUpp, 12.5f);
}

TEST_F(CommitOnOkTest, FactorTypedIntoACellCountsWhenOkIsPressedFromIt)
{
    cdlgS33 dlg(nullptr, lib);
    dlg.show();
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    grid->setActiveCell(4, 2);
    QTest::keyClick(grid->view(), '3');
    auto* editor = grid->view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral(".2"));
    // The cell is still being edited; the user clicks OK with the mouse.
    QTest::mouseClick(child<QPushButton>(dlg, "OKButton"), Qt::LeftButton);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dlg.okFlag(), -1);
    EXPECT_FLOAT_EQ(MutableState(lib).Criteria.pusrIniSK3.sngFs[1], 3.2f);
    EXPECT_FLOAT_EQ(reload().pusrIniSK3.sngFs[1], 3.2f);
}

} // namespace
} // namespace tarvek::anchor::forms

#include "platform/widgets/CommonControl.h"

#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tarvek::widgets {
namespace {

using namespace CommonControl;

// Rows 1..3 x columns 1..3 holding "x"; (1, 1) locked, (2, 2) static, (3, 3)
// with a tag.
class ClearingSheet : public ::testing::Test {
protected:
    ClearingSheet()
    {
        grid.setMaxCols(3);
        grid.setMaxRows(3);
        for (int row = 1; row <= 3; ++row) {
            for (int col = 1; col <= 3; ++col) {
                grid.setText(col, row, QStringLiteral("x"));
            }
        }
        grid.setLocked(1, 1, true);
        grid.setCellType(2, 2, CellType::StaticText);
        grid.setText(2, 2, QStringLiteral("x"));
        grid.setCellTag(3, 3, QStringLiteral("note"));
    }

    QString contents() const
    {
        QString s;
        for (int row = 1; row <= 3; ++row) {
            for (int col = 1; col <= 3; ++col) {
                s += grid.text(col, row).isEmpty() ? QLatin1Char('.') : QLatin1Char('x');
            }
            s += QLatin1Char('/');
        }
        return s;
    }

    SpreadGrid grid;
};

TEST_F(ClearingSheet, DeleteClearsWhatTheUserMayChange)
{
    struct Case {
        const char* what;
        CellBlock selection;
        int key;
        bool result;
        const char* after;
    };
    const Case cases[] = {
        {"another key changes nothing", {1, 2, 3, 3}, Qt::Key_Backspace, false, "xxx/xxx/xxx/"},
        {"one locked cell", {1, 1, 1, 1}, Qt::Key_Delete, true, "xxx/xxx/xxx/"},
        {"one static cell", {2, 2, 2, 2}, Qt::Key_Delete, true, "xxx/xxx/xxx/"},
        {"one cell with a tag", {3, 3, 3, 3}, Qt::Key_Delete, true, "xxx/xxx/xxx/"},
        {"one free cell", {2, 1, 2, 1}, Qt::Key_Delete, true, "x.x/xxx/xxx/"},
        {"a block skips locked and static cells, not tags", {1, 1, 3, 3}, Qt::Key_Delete, true, "x../.x./.../"},
        {"a period is not Delete", {2, 1, 2, 1}, Qt::Key_Period, false, "xxx/xxx/xxx/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int row = 1; row <= 3; ++row) {
            for (int col = 1; col <= 3; ++col) {
                grid.setText(col, row, QStringLiteral("x"));
            }
        }
        grid.setActiveCell(c.selection.col1, c.selection.row1);
        grid.setSelection(c.selection.col1, c.selection.row1, c.selection.col2, c.selection.row2);
        QSignalSpy changed(&grid, &SpreadGrid::changed);
        EXPECT_EQ(ClearSpreadSelection(grid, c.key), c.result);
        EXPECT_EQ(contents(), QString::fromUtf8(c.after));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_TRUE(grid.redraw());
    }
}

TEST_F(ClearingSheet, ClearingHelpersOfTheEventModule)
{
    CommonEvent::ClearSpreadBlock(grid, 2, -1);
    EXPECT_EQ(contents(), QStringLiteral("x.x/x.x/x.x/"));
    CommonEvent::ClearSpreadBlock(grid, 1, 1, 3, 1);
    EXPECT_EQ(contents(), QStringLiteral(".../x.x/x.x/"));

    grid.setText(1, 1, QStringLiteral("x"));
    CommonEvent::SetSpreadActiveCell(grid, 1, 1);
    CommonEvent::ClearActiveCell(grid); // locked
    CommonEvent::SetSpreadActiveCell(grid, 1, 3);
    CommonEvent::ClearActiveCell(grid);
    EXPECT_EQ(contents(), QStringLiteral("x../x.x/..x/"));
}

TEST_F(ClearingSheet, SpreadTextHelpersReadAndWriteCells)
{
    SetSpreadText(grid, QStringLiteral("1：縦梁"), 1, 0);
    SetSpreadText(grid, 0.1f + 0.2, 3, 2);
    EXPECT_EQ(GetSpreadText(grid, 1, 0), QStringLiteral("1：縦梁"));
    EXPECT_EQ(GetSpreadText(grid, 3, 2), QStringLiteral("0.300000001490116"));
    EXPECT_EQ(GetSpreadText(grid, 9, 9), QString());
}

TEST(GridLook, GivesEveryGridTheSameColoursAndFont)
{
    QWidget form;
    auto* first = new SpreadGrid(&form);
    auto* second = new SpreadGrid(&form);
    SetFormSpreadStyle(form);
    for (SpreadGrid* grid : {first, second}) {
        EXPECT_EQ(grid->style().headerBack, QColor(224, 254, 247));
        EXPECT_EQ(grid->style().headerShadow, QColor(128, 128, 128));
        EXPECT_EQ(grid->style().headerText, QColor(0, 0, 0));
        EXPECT_EQ(grid->style().selectionBack, QColor(49, 106, 197));
        EXPECT_EQ(grid->style().selectionText, QColor(255, 255, 255));
        EXPECT_EQ(grid->font().family(), QStringLiteral("ＭＳ ゴシック"));
    }
}

TEST(GridLook, InputGridEnabledOrNotWithItsColours)
{
    SpreadGrid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(2);
    grid.setBackColor(1, 1, QColor(255, 210, 210));
    grid.setLocked(2, 2, true);
    struct Case {
        bool enabled;
        QColor back;
        QColor fore;
        QColor header;
        QColor locked;
    };
    const QColor face = fromVbColor(VbSystemColor::kButtonFace);
    const Case cases[] = {
        {false, face, fromVbColor(VbSystemColor::kButtonShadow), face, face},
        {true, QColor(255, 255, 255), QColor(0, 0, 0), QColor(224, 254, 247), QColor(255, 255, 221)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        SetInputEnabled(c.enabled, grid);
        EXPECT_EQ(grid.isEnabled(), c.enabled);
        EXPECT_EQ(grid.backColor(1, 1), c.back);
        EXPECT_EQ(grid.foreColor(1, 2), c.fore);
        EXPECT_EQ(grid.style().headerBack, c.header);
        EXPECT_EQ(grid.style().headerText, c.fore);
        EXPECT_EQ(grid.backColor(2, 2), c.locked);
    }
}

TEST(GridLook, InputGridsSelectOneCellAtATime)
{
    SpreadGrid grid;
    SetSpreadStyle(grid);
    ResetSpreadProperty(grid);
    EXPECT_FALSE(grid.blockSelection());
}

TEST(FieldLook, EnabledWhiteDisabledButtonFace)
{
    QWidget form;
    auto* number = new NumberBox(&form);
    auto* text = new TextBox(&form);
    auto* label = new QLabel(QStringLiteral("(kN/本)"), &form);
    const QColor face = fromVbColor(VbSystemColor::kButtonFace);
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        for (QWidget* field :
             {static_cast<QWidget*>(number), static_cast<QWidget*>(text), static_cast<QWidget*>(label)}) {
            SetControlEnabled(enabled, *field);
            EXPECT_EQ(field->isEnabled(), enabled);
            EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Base),
                      enabled ? QColor(255, 255, 255) : face);
        }
        EXPECT_FALSE(label->autoFillBackground());
    }

    SetDisplayFieldEnabled(true, *number);
    EXPECT_TRUE(number->isReadOnly());
    EXPECT_EQ(number->palette().color(QPalette::Base), QColor(255, 255, 192));
}

TEST(FieldLook, DropDownShowsTheAskedNumberOfItems)
{
    struct Case {
        int items;
        int asked;
        int shown;
    };
    const Case cases[] = {{7, -1, 7}, {0, -1, 0}, {7, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        QComboBox combo;
        for (int i = 0; i < c.items; ++i) {
            combo.addItem(QString::number(i));
        }
        int n = c.asked;
        SetComboDropHeight(combo, n);
        EXPECT_EQ(n, c.shown);
        EXPECT_EQ(combo.maxVisibleItems(), c.shown);
    }
}

} // namespace
} // namespace tarvek::widgets

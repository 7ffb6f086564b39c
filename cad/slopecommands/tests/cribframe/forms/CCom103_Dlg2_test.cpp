// "丸めの設定": each tab keeps its own decimals, rounding and colour.

#include "cad/slopecommands/forms/cribframe/CCom103_Dlg2.h"

#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Checks that the rounding dialog holds two sets of label styles behind one set of fields.
// Switching tabs puts the visible values away for the tab being left and loads those of the other,
// and after accept both sets are read back together. Line types are shown one row higher than they
// are stored, since box row 0 stands for -1.
QWidget* com103Dlg2TestBuddy(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

TEST(Com103RoundingDialog, EachTabKeepsItsOwnValuesAcrossSwitches)
{
    CLTypeArray table;
    table.SetDefaultLType();
    // The test later picks box row 5, so the table has to be long enough for it.
    ASSERT_GE(table.GetSize(), 6);
    CCom103_Dlg2 dialog;
    dialog.SetLineTypeTable(&table);
    // The arguments come in pairs, tab 0 before tab 1: decimals 2 and 1, rounding 1 and 0, line
    // types 3 and 4.
    dialog.SetLabelStyles(2, 1, 1, 0, 3, 4);
    EXPECT_EQ(dialog.Tabs()->tabText(0), QStringLiteral(" 枠長 "));
    EXPECT_EQ(dialog.Tabs()->tabText(1), QStringLiteral("（ 枠長 ）"));
    EXPECT_EQ(com103Dlg2TestBuddy(dialog, QStringLiteral("表示ケタ数")), dialog.DecimalsField());
    EXPECT_EQ(com103Dlg2TestBuddy(dialog, QStringLiteral("文字線種（色）")), dialog.LineTypeBox());

    // Tab 0 shows the first row: line type 3 is box row 4.
    EXPECT_EQ(dialog.DecimalsField()->value(), 2);
    EXPECT_TRUE(dialog.RoundingButton(1)->isChecked());
    EXPECT_EQ(dialog.LineTypeBox()->currentIndex(), 4);

    dialog.DecimalsField()->setValue(3);
    dialog.RoundingButton(2)->setChecked(true);
    dialog.LineTypeBox()->setCurrentIndex(5);
    dialog.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(dialog.DecimalsField()->value(), 1);
    EXPECT_TRUE(dialog.RoundingButton(0)->isChecked());
    EXPECT_EQ(dialog.LineTypeBox()->currentIndex(), 5) << "line type 4";

    dialog.DecimalsField()->setValue(0);
    dialog.LineTypeBox()->setCurrentIndex(0);
    dialog.Tabs()->setCurrentIndex(0);
    EXPECT_EQ(dialog.DecimalsField()->value(), 3);
    EXPECT_TRUE(dialog.RoundingButton(2)->isChecked());
    EXPECT_EQ(dialog.LineTypeBox()->currentIndex(), 5);

    // Accept is called with the second tab showing, so the first tab's values have to come from
    // what was kept.
    dialog.Tabs()->setCurrentIndex(1);
    dialog.accept();
    // -9 is no expected result, so an output left unwritten would show.
    int d1 = -9, d2 = -9, r1 = -9, r2 = -9, l1 = -9, l2 = -9;
    dialog.GetLabelStyles(&d1, &d2, &r1, &r2, &l1, &l2);
    EXPECT_EQ((std::vector<int>{d1, d2, r1, r2, l1, l2}), (std::vector<int>{3, 0, 2, 0, 4, -1}))
        << "box row 0 stores -1";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(Com103RoundingDialog, WithoutATableTheLineTypesStay)
{
    CCom103_Dlg2 dialog;
    // With no table there are no rows to read a choice from, so accept has to leave line types 0
    // and 1 as they were given.
    dialog.SetLineTypeTable(nullptr);
    dialog.SetLabelStyles(2, 2, 1, 1, 0, 1);
    dialog.accept();
    int d1, d2, r1, r2, l1, l2;
    dialog.GetLabelStyles(&d1, &d2, &r1, &r2, &l1, &l2);
    EXPECT_EQ((std::vector<int>{d1, d2, r1, r2, l1, l2}), (std::vector<int>{2, 2, 1, 1, 0, 1}));
}

} // namespace
} // namespace tarvek::cad::slope

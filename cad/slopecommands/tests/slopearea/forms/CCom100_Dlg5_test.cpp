// The figure-details dialog: loading, storing, the bracket switches, the
// range checks, layer and line-type lists.

#include "cad/slopecommands/forms/slopearea/CCom100_Dlg5.h"

#include "cad/slopecommands/engine/slopearea/Com100Settings.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "platform/cadcore/Layer.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Supplies what the figure dialog needs: a line-type table, settings loaded against that table,
// and three named layers. Tests change single settings before LoadSettings, work the widgets,
// click OK and read the result back through StoreSettings.
class Com100Dlg5Test : public ::testing::Test {
protected:
    Com100Dlg5Test()
    {
        // The table gets its default line types before the settings are loaded with it.
        table.SetDefaultLType();
        LoadCom100Settings(blocks, CCom100Settings(), &table);
        layers.SetLayerName(0, "A", "A");
        layers.SetLayerName(1, "B", "B");
        layers.SetLayerName(2, "C", "C");
    }

    CLTypeArray table;
    CBlockArray blocks;
    CLayerActivation layers;
    QString shown;
    // Keeps only the last message. It writes to the fixture's member, so a test with several cases
    // has to clear that text itself.
    SlopeAreaMessage record = [this](QWidget*, const QString& text) { shown = text; };
};

TEST_F(Com100Dlg5Test, TheFigureDialogLoadsAndStoresItsFields)
{
    blocks.kakkoPos = 2;
    // Layers are stored from zero but listed from one: number 2 appears as "[3] C".
    blocks.layerNum[1] = 2;
    CCom100_Dlg5 dlg(&layers);
    dlg.LoadSettings(blocks);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("求積図の詳細"));
    EXPECT_EQ(dlg.NumberSizeField()->GetValueDouble(), 3.5);
    EXPECT_TRUE(dlg.PositionButton(2)->isChecked());
    EXPECT_EQ(dlg.LayerList(0)->itemText(0), QStringLiteral("[1] A"));
    EXPECT_EQ(dlg.LayerList(0)->itemText(2), QStringLiteral("[3] C"));
    EXPECT_EQ(dlg.LayerList(1)->currentText(), QStringLiteral("[3] C")) << "layer number 2";
    EXPECT_EQ(dlg.InnerLineType()->GetCurSel(), 3) << "line type 2 is item 3";

    // The list items are one ahead of the stored line type. Item 1 stores 0, and item 0 stores -1.
    // The inner line is kept in lType[1] and the outline in lType[0].
    dlg.InnerLineType()->SetCurSel(1);
    dlg.OutlineLineType()->SetCurSel(0);
    dlg.TextHeightField()->SetValueDouble(4);
    dlg.PositionButton(1)->setChecked(true);
    dlg.LayerList(2)->setCurrentIndex(0);
    dlg.OkButton()->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    dlg.StoreSettings(blocks);
    EXPECT_EQ(blocks.lType[1], 0);
    EXPECT_EQ(blocks.lType[0], -1);
    EXPECT_EQ(blocks.zuTextH, 4.0);
    EXPECT_EQ(blocks.kakkoPos, 1);
    EXPECT_EQ(blocks.layerNum[2], 0);
    // This list was not touched, so storing must write back the layer it was loaded with.
    EXPECT_EQ(blocks.layerNum[1], 2);
}

TEST_F(Com100Dlg5Test, UncheckingTheBracketsGreysTheirOptionsAndKeepsThem)
{
    CCom100_Dlg5 dlg(&layers);
    dlg.LoadSettings(blocks);
    EXPECT_TRUE(dlg.ParenthesesBox()->isEnabled());
    // Switching the brackets off only disables their options. The check marks stay, so switching
    // them on again brings back the earlier choice.
    dlg.BracketsShownBox()->click();
    EXPECT_FALSE(dlg.ParenthesesBox()->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dlg.PositionButton(i)->isEnabled());
    EXPECT_TRUE(dlg.ParenthesesBox()->isChecked());
    dlg.BracketsShownBox()->click();
    EXPECT_TRUE(dlg.PositionButton(1)->isEnabled());
}

TEST_F(Com100Dlg5Test, TheFigureDialogRefusesSizesOutOfRange)
{
    struct Case {
        const char* what;
        double number, height, width;
        bool accepted;
    };
    // The first row sits on the limits themselves, 2 for the number size, 1 for the height and 100
    // for the width, which are all accepted. Each of the other rows puts one field out of range
    // and leaves the rest valid.
    const Case cases[] = {
        {"all in range", 2, 1, 100, true},
        {"number size 1.5", 1.5, 2.5, 2.5, false},
        {"text height 0.5", 3.5, 0.5, 2.5, false},
        {"text width 101", 3.5, 2.5, 101, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCom100_Dlg5 dlg(&layers);
        dlg.SetMessage(record);
        dlg.LoadSettings(blocks);
        // The cases share this text, so a refusal in one would otherwise show up in the next.
        shown.clear();
        dlg.NumberSizeField()->SetValueDouble(c.number);
        dlg.TextHeightField()->SetValueDouble(c.height);
        dlg.TextWidthField()->SetValueDouble(c.width);
        dlg.OkButton()->click();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(shown.isEmpty(), c.accepted) << shown.toStdString();
    }
}

TEST_F(Com100Dlg5Test, TheFigureDialogChecksNumberSizeThenWidthThenHeight)
{
    CCom100_Dlg5 dlg(&layers);
    dlg.SetMessage(record);
    dlg.LoadSettings(blocks);
    // All three sizes are out of range at once.
    dlg.TextWidthField()->SetValueDouble(0);
    dlg.TextHeightField()->SetValueDouble(0);
    dlg.NumberSizeField()->SetValueDouble(1);
    dlg.OkButton()->click();
    // Since only the last message is kept, this text also shows that no further refusal followed
    // the first one.
    EXPECT_EQ(shown, SlopeAreaRangeText(2, 100)) << "the number size first";
}

} // namespace
} // namespace tarvek::cad::slope

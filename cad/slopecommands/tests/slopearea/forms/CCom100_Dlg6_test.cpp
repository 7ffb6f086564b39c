// The table-details dialog: loading, storing, the bracket switches, the
// range checks, layer and line-type lists, the font list.

#include "cad/slopecommands/forms/slopearea/CCom100_Dlg6.h"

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

// Same setup as for the figure dialog, with a fixed font list added. Passing that list to the
// dialog keeps the font tests independent of the fonts installed on the machine.
class Com100Dlg6Test : public ::testing::Test {
protected:
    Com100Dlg6Test()
    {
        table.SetDefaultLType();
        LoadCom100Settings(blocks, CCom100Settings(), &table);
        layers.SetLayerName(0, "A", "A");
        layers.SetLayerName(1, "B", "B");
        layers.SetLayerName(2, "C", "C");
    }

    // The order matters to the font test: entry 0 is the factory face with set -1, entry 1 has set
    // 128, and entries 2 and 3 begin with the same word, so a search by beginning has two
    // candidates.
    static std::vector<CadFontEntry> Fonts()
    {
        return {{QStringLiteral("ＭＳ ゴシック"), -1},
                {QStringLiteral("IPAexGothic"), 128},
                {QStringLiteral("DejaVu Sans"), 0},
                {QStringLiteral("DejaVu Serif"), 0}};
    }

    CLTypeArray table;
    CBlockArray blocks;
    CLayerActivation layers;
    QString shown;
    SlopeAreaMessage record = [this](QWidget*, const QString& text) { shown = text; };
};

TEST_F(Com100Dlg6Test, UncheckingTheBracketsGreysTheirOptions)
{
    CCom100_Dlg6 dlg(&layers, nullptr, Fonts);
    dlg.LoadSettings(blocks);
    EXPECT_TRUE(dlg.ParenthesesBox()->isEnabled());
    // Only the enabled state of the options follows this box; their values do not.
    dlg.BracketsShownBox()->click();
    EXPECT_FALSE(dlg.ParenthesesBox()->isEnabled());
    EXPECT_FALSE(dlg.BracketsBelowBox()->isEnabled());
    EXPECT_TRUE(dlg.ParenthesesBox()->isChecked()) << "the value stays";
}

TEST_F(Com100Dlg6Test, TheTableDialogRefusesRowsAndCellsOutOfRangeButNotTextSizes)
{
    struct Case {
        const char* what;
        int rows;
        double cellH, textH;
        bool accepted;
    };
    // 500 rows is the largest count taken, while 501 and 0 are refused. The last row differs from
    // the figure dialog: a text height of 0.5 is accepted here and stored as it is.
    const Case cases[] = {
        {"500 rows", 500, 6, 2.5, true},
        {"501 rows", 501, 6, 2.5, false},
        {"0 rows", 0, 6, 2.5, false},
        {"cell height 0.5", 20, 0.5, 2.5, false},
        {"text height 0.5 is taken", 20, 6, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCom100_Dlg6 dlg(&layers, nullptr, Fonts);
        dlg.SetMessage(record);
        dlg.LoadSettings(blocks);
        shown.clear();
        dlg.MaxRowField()->SetIntValue(c.rows);
        dlg.CellHeightField()->SetValueDouble(c.cellH);
        dlg.TextHeightField()->SetValueDouble(c.textH);
        dlg.OkButton()->click();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(shown.isEmpty(), c.accepted);
        // An accepted case changes the shared settings, so the next dialog loads 500 rows, for
        // instance. This does no harm because every case sets all three fields itself.
        if (c.accepted) {
            dlg.StoreSettings(blocks);
            EXPECT_EQ(blocks.maxRow, c.rows);
            EXPECT_EQ(blocks.strH, c.textH);
        }
    }
}

TEST_F(Com100Dlg6Test, TheTableDialogStoresItsLineTypesLayersAndTitle)
{
    CCom100_Dlg6 dlg(&layers, nullptr, Fonts);
    dlg.LoadSettings(blocks);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("求積表の詳細"));
    // Factory line types 11, 2, 11, 2, 4, 2: the lists show lType 2, 3, 5, 4.
    EXPECT_EQ(dlg.LineType(1)->GetCurSel(), 3);
    // List 3 shows lType[4], which is 4, and the item is one higher because item 0 stands for -1.
    EXPECT_EQ(dlg.LineType(3)->GetCurSel(), 5);
    EXPECT_EQ(dlg.LayerList(0)->currentIndex(), 5);
    // The last two lists are crossed against the array: list 2 belongs to lType[5] and list 3 to
    // lType[4]. Items 3 and 1 are stored as 2 and 0.
    dlg.LineType(2)->SetCurSel(3); // the bracketed texts' list: lType[5]
    dlg.LineType(3)->SetCurSel(1); // the measured texts' list: lType[4]
    // Stored in layerNum[6]; the list's position is not its index in the array, unlike in the
    // figure dialog.
    dlg.LayerList(3)->setCurrentIndex(1);
    dlg.HalfPerimeterTitle()->setCurrentIndex(5);
    dlg.TitleBox()->setChecked(false);
    dlg.OkButton()->click();
    dlg.StoreSettings(blocks);
    EXPECT_EQ(blocks.lType[5], 2);
    EXPECT_EQ(blocks.lType[4], 0);
    EXPECT_EQ(blocks.layerNum[6], 1);
    EXPECT_EQ(blocks.cellTytle, 5);
    EXPECT_EQ(blocks.hyouTytleOn, 0);
}

TEST_F(Com100Dlg6Test, TheFontListFindsTheCurrentFontAndStoresTheChosenEntry)
{
    struct Case {
        const char* what;
        std::string font;
        int selected;
        int choose; // -1 leaves the selection
        std::string storedFont;
        int storedSet;
    };
    // For "dejavu" both DejaVu entries match and the first, entry 2, is selected. Storing then
    // writes the entry's full name and its set 0, even though the user chose nothing.
    const Case cases[] = {
        {"the factory face is entry 0", "ＭＳ ゴシック", 0, -1, "ＭＳ ゴシック", -1},
        {"a beginning finds the first entry after 0, case aside", "dejavu", 2, -1, "DejaVu Sans", 0},
        {"a Japanese family stores set 128", "ＭＳ ゴシック", 0, 1, "IPAexGothic", 128},
        {"no entry begins with it: nothing selected, face and set kept", "Arial", -1, -1, "Arial", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blocks.font = c.font;
        // No entry in the list has set 7, so finding it after the store means that the old value
        // was kept.
        blocks.charSet = 7;
        CCom100_Dlg6 dlg(&layers, nullptr, Fonts);
        dlg.LoadSettings(blocks);
        EXPECT_EQ(dlg.FontList()->count(), 4);
        EXPECT_EQ(dlg.FontList()->currentIndex(), c.selected);
        if (c.choose >= 0)
            dlg.FontList()->setCurrentIndex(c.choose);
        // Stored without a click on OK: the font and its set come from the list's current entry,
        // or stay as they were when nothing is selected.
        dlg.StoreSettings(blocks);
        EXPECT_EQ(blocks.font, c.storedFont);
        EXPECT_EQ(blocks.charSet, c.selected < 0 && c.choose < 0 ? 7 : c.storedSet);
    }
}

TEST_F(Com100Dlg6Test, OpeningTheTableDialogTwiceGivesTheSameFontList)
{
    CCom100_Dlg6 dlg(&layers, nullptr, Fonts);
    dlg.LoadSettings(blocks);
    // The second load must replace the entries, not add to them, which would give eight.
    dlg.LoadSettings(blocks);
    EXPECT_EQ(dlg.FontList()->count(), 4);
    EXPECT_EQ(dlg.Fonts(), Fonts());
}

TEST_F(Com100Dlg6Test, EveryFieldIsItsLabelsBuddy)
{
    CCom100_Dlg6 dlg(&layers, nullptr, Fonts);
    int withBuddy = 0;
    // findChildren also descends into nested widgets, so labels inside group boxes are counted.
    // Labels without a buddy are passed over.
    for (QLabel* label : dlg.findChildren<QLabel*>())
        if (label->buddy())
            ++withBuddy;
    // 行数, two cell sizes, the column title, two text sizes, four layers,
    // four line types and the font.
    EXPECT_EQ(withBuddy, 15);
}

} // namespace
} // namespace tarvek::cad::slope

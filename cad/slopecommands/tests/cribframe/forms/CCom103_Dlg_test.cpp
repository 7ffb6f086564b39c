// "枠長の表示": the settings round trip, the label grid, the checks on OK,
// "丸め・色" and the font list.

#include "cad/slopecommands/forms/cribframe/CCom103_Dlg.h"
#include "cad/slopecommands/forms/cribframe/CCom103_Dlg2.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QTimer>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Tests the frame length dialog: its settings, the grid that chooses the label order, the checks
// on OK, the rounding dialog behind it and the list of fonts. Fixture tests use a fixed font list
// and record messages, put values in through the setters or grid clicks, and read them back
// through the getters. The grid and the label sequence have to agree, so clicks and pasted texts
// are checked in the sequence and a reset in the grid. The last test runs the dialog modally
// through its window class, where the caller's copies change just on OK.
std::vector<CadFontEntry> com103DlgTestFonts()
{
    // The order matters, because tests select by row: row 1 is IPAGothic and row 2 is DejaVu Sans
    // with character set 0.
    return {{QStringLiteral("ＭＳ ゴシック"), -1},
            {QStringLiteral("IPAGothic"), kCadJapaneseCharSet},
            {QStringLiteral("DejaVu Sans"), 0}};
}

QWidget* com103DlgTestBuddy(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

class Com103DlgTest : public ::testing::Test {
protected:
    Com103DlgTest()
    {
        dialog.SetMessage([this](QWidget*, const QString& text) { messages.push_back(text); });
    }

    // A given font list keeps the rows independent of the fonts installed on the machine.
    CCom103_Dlg dialog{nullptr, com103DlgTestFonts()};
    std::vector<QString> messages;
};

TEST_F(Com103DlgTest, TheSettingsComeBackAsTheyWentIn)
{
    // The paired values differ, such as 3 and 1 decimals or line types 3 and 5, so a mix-up of
    // first and second would break the final comparison.
    CCom103Settings in;
    in.bONEPOINT = 1;
    in.bKAKKO = 1;
    in.nKETA1 = 3;
    in.nKETA2 = 1;
    in.nMARUME1 = 0;
    in.nMARUME2 = 2;
    in.dHANARE = 7.5;
    in.dHEIGHT = 2.5;
    in.dWIDTH = 2.0;
    in.cFONT = "IPAGothic";
    in.nFONTSET = kCadJapaneseCharSet;
    in.nBALLOONTYPE = 2;
    in.txtLT1 = 3;
    in.txtLT2 = 5;
    in.bREVERSE = 1;
    dialog.SetSettings(in);
    EXPECT_EQ(dialog.FontBox()->currentIndex(), 1);
    EXPECT_EQ(com103DlgTestBuddy(dialog, QStringLiteral("端点からの離れ")), dialog.DistanceField());
    EXPECT_EQ(com103DlgTestBuddy(dialog, QStringLiteral("文字高さ")), dialog.HeightField());
    EXPECT_EQ(com103DlgTestBuddy(dialog, QStringLiteral("文字 幅")), dialog.WidthField());
    EXPECT_EQ(com103DlgTestBuddy(dialog, QStringLiteral("文字ﾌｫﾝﾄ")), dialog.FontBox());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CCom103Settings out;
    dialog.GetSettings(out);
    EXPECT_EQ(out, in);
}

TEST_F(Com103DlgTest, AnUnknownFontLeavesTheBoxEmptyAndTheCallersFont)
{
    CCom103Settings in;
    in.cFONT = "Nowhere Sans";
    in.nFONTSET = 77;
    dialog.SetSettings(in);
    EXPECT_EQ(dialog.FontBox()->currentIndex(), -1);
    CCom103Settings out;
    // The output is filled beforehand because, with no font selected, GetSettings leaves these two
    // members as the caller had them.
    out.cFONT = "Nowhere Sans";
    out.nFONTSET = 77;
    dialog.GetSettings(out);
    EXPECT_EQ(out.cFONT, "Nowhere Sans");
    EXPECT_EQ(out.nFONTSET, 77);
    // Once a row is chosen, name and character set are replaced together, so 77 becomes 0.
    dialog.FontBox()->setCurrentIndex(2);
    dialog.GetSettings(out);
    EXPECT_EQ(out.cFONT, "DejaVu Sans");
    EXPECT_EQ(out.nFONTSET, 0);
}

TEST_F(Com103DlgTest, OkRefusesADistanceOutOfRangeAndATextWithoutSize)
{
    struct Case {
        double distance, height, width;
        const char* message;
    };
    // One value is wrong per case, so the expected message names the check that failed. Distances
    // of -1 and 10.5 are out of range, and a height of 0 or a negative width counts as a text
    // without size.
    const std::vector<Case> cases = {
        {10.5, 3.5, 3.5, kCom103DistanceRange},
        {-1.0, 3.5, 3.5, kCom103DistanceRange},
        {5.0, 0.0, 3.5, kFrameLengthTextSizeRefused},
        {5.0, 3.5, -2.0, kFrameLengthTextSizeRefused},
    };
    for (const Case& c : cases) {
        messages.clear();
        // One dialog serves the whole loop, so its result is put back before the next accept.
        dialog.setResult(QDialog::Rejected);
        dialog.DistanceField()->SetValueDouble(c.distance);
        dialog.HeightField()->SetValueDouble(c.height);
        dialog.WidthField()->SetValueDouble(c.width);
        dialog.accept();
        ASSERT_EQ(messages.size(), 1u) << c.distance << " " << c.height << " " << c.width;
        EXPECT_EQ(messages[0], QString::fromUtf8(c.message));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    // 10 is the largest distance allowed, and small positive sizes such as 0.5 pass.
    dialog.DistanceField()->SetValueDouble(10.0);
    dialog.HeightField()->SetValueDouble(0.5);
    dialog.WidthField()->SetValueDouble(0.5);
    messages.clear();
    dialog.accept();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Com103DlgTest, TheGridShowsTheOrdersAndAClickChoosesOne)
{
    // Cells are addressed by column, then row. Column 1 holds the mark, 2 the start and 3 the
    // note; row 0 is the header, followed by numbers, letters and iroha.
    SpreadGrid& grid = *dialog.Grid();
    EXPECT_EQ(grid.headerText(0, 0), QStringLiteral("項目名"));
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("選択"));
    EXPECT_EQ(grid.text(2, 0), QStringLiteral("開始文字"));
    EXPECT_EQ(grid.text(3, 0), QStringLiteral("備考"));
    EXPECT_EQ(grid.text(0, 3), QStringLiteral("いろは順"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("●"));

    // Choosing an order moves the mark: the old row has to lose it, as one order applies at a
    // time.
    dialog.OnClickSequenceGrid(1, 3);
    EXPECT_EQ(grid.text(1, 1), QString());
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("●"));
    EXPECT_EQ(dialog.Labels().nMode, CLabelSequence::kIroha);
    dialog.OnClickSequenceGrid(1, 0);
    EXPECT_EQ(dialog.Labels().nMode, CLabelSequence::kIroha) << "the header row chooses nothing";
}

TEST_F(Com103DlgTest, TwoClicksOnTheLetterOptionSwitchItAndBack)
{
    SpreadGrid& grid = *dialog.Grid();
    EXPECT_EQ(grid.text(3, 2), QStringLiteral("大文字"));
    EXPECT_EQ(grid.foreColor(3, 2), kCom103OptionOff);
    // A click on a note cell flips that order's flag, and text and colour follow it. Row 2
    // switches between capitals and small letters, row 3 between hiragana and katakana.
    dialog.OnClickSequenceGrid(3, 2);
    EXPECT_EQ(grid.text(3, 2), QStringLiteral("小文字"));
    EXPECT_EQ(grid.foreColor(3, 2), kCom103OptionOn);
    EXPECT_EQ(dialog.Labels().bLowerCase, 1);
    dialog.OnClickSequenceGrid(3, 2);
    EXPECT_EQ(grid.text(3, 2), QStringLiteral("大文字"));
    EXPECT_EQ(grid.foreColor(3, 2), kCom103OptionOff);
    dialog.OnClickSequenceGrid(3, 3);
    EXPECT_EQ(grid.text(3, 3), QStringLiteral("カタカナ"));
    EXPECT_EQ(grid.foreColor(3, 3), kCom103OptionOn);
}

TEST_F(Com103DlgTest, TypedStartsBecomeTheOrdersStarts)
{
    SpreadGrid& grid = *dialog.Grid();
    // Pasting goes to the active cell, so the cell is set before each paste.
    grid.setActiveCell(2, 1);
    grid.pasteText(QStringLiteral("0"));
    EXPECT_EQ(dialog.Labels().nStartNumber, 0);
    EXPECT_EQ(dialog.Labels().GetLabel(0, 1), "0") << "the labels then start at 0";
    grid.setActiveCell(2, 2);
    // The blanks are removed but the small letter stays, so the sequence holds "y" and not "Y".
    grid.pasteText(QStringLiteral(" y "));
    EXPECT_EQ(dialog.Labels().strStartLetter, "y") << "trimmed; the command normalises";
    grid.setActiveCell(2, 3);
    grid.pasteText(QStringLiteral("ほ"));
    EXPECT_EQ(dialog.Labels().strStartIroha, "ほ");
}

TEST_F(Com103DlgTest, ResetReturnsTheGridToItsDefaults)
{
    // The order, the starts and both flags are moved off their defaults, so a reset that missed
    // one of them would show in the grid.
    CLabelSequence labels;
    labels.nMode = CLabelSequence::kLetters;
    labels.nStartNumber = 12;
    labels.strStartLetter = "Q";
    labels.strStartIroha = "ほ";
    labels.bLowerCase = 1;
    labels.bKatakana = 1;
    dialog.SetLabels(labels);
    SpreadGrid& grid = *dialog.Grid();
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("●"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("12"));

    dialog.OnReset();
    // The cells are listed as the mark, the three starts and the three notes. The numbers have no
    // option, so their note is "-".
    const std::vector<QString> shown = {grid.text(1, 1), grid.text(2, 1), grid.text(2, 2), grid.text(2, 3),
                                        grid.text(3, 1), grid.text(3, 2), grid.text(3, 3)};
    EXPECT_EQ(shown,
              (std::vector<QString>{QStringLiteral("●"), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("い"),
                                    QStringLiteral("-"), QStringLiteral("大文字"), QStringLiteral("ひらがな")}));
    EXPECT_EQ(grid.text(1, 2), QString());
}

TEST_F(Com103DlgTest, RoundingAndColourAreKeptOnlyOnOk)
{
    CCom103Settings in;
    dialog.SetSettings(in);
    // The refused run has to come first, since both runs share the dialog: the decimals must still
    // be 2 before the second run sets them to 4.
    for (bool ok : {false, true}) {
        dialog.SetRoundingRunner([ok](CCom103_Dlg2& rounding) {
            rounding.DecimalsField()->setValue(4);
            rounding.accept();
            // The rounding dialog accepts itself both times, so the runner's return value alone
            // decides whether its values are kept.
            return ok;
        });
        dialog.OnRoundingColor();
        CCom103Settings out;
        dialog.GetSettings(out);
        EXPECT_EQ(out.nKETA1, ok ? 4 : 2) << ok;
        // The rounding dialog opens on its first tab, so the 4 goes to the first label and the
        // second keeps 2.
        EXPECT_EQ(out.nKETA2, 2) << ok;
    }
}

TEST(Com103DlgFonts, TheBoxListsAtMostThreeHundredFonts)
{
    std::vector<CadFontFamily> families;
    // 310 families exceed the limit of 300. The list begins with ＭＳ ゴシック, which leaves 299 places:
    // Face 0 is in row 1 and Face 298 in row 299.
    for (int i = 0; i < 310; ++i)
        families.push_back({QStringLiteral("Face %1").arg(i), true, false});
    CCom103_Dlg dialog(nullptr, CadFontListOf(families));
    ASSERT_EQ(dialog.FontBox()->count(), 300);
    EXPECT_EQ(dialog.FontBox()->itemText(0), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(dialog.FontBox()->itemText(299), QStringLiteral("Face 298"));
}

// The program's windows open the dialog on the command's copies and hand
// them back only on OK.
TEST(Com103DialogWindows, OkHandsTheCopiesBackAndCancelKeepsThem)
{
    CommandRegistry registry;
    HeadlessHost host(registry);
    FrameLengthDialogWindows windows;
    for (bool ok : {false, true}) {
        CCom103Settings settings;
        CLabelSequence labels;
        // The call below blocks in a modal loop, so the clicks are queued beforehand and run once
        // that loop handles events.
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<CCom103_Dlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->OnePointBox()->setChecked(true);
            // Row 2 is the letters order. The change is made before cancelling too, so the
            // cancelled run has something to discard.
            dialog->OnClickSequenceGrid(1, 2);
            if (ok)
                dialog->accept();
            else
                dialog->reject();
        });
        EXPECT_EQ(windows.RunFrameLengthDialog(settings, labels, host), ok);
        EXPECT_EQ(settings.bONEPOINT, ok ? 1 : 0) << ok;
        EXPECT_EQ(labels.nMode, ok ? CLabelSequence::kLetters : CLabelSequence::kNumbers) << ok;
    }
}

} // namespace
} // namespace tarvek::cad::slope

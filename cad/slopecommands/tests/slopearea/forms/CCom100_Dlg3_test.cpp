// The slope-area settings dialog: the block list and its commands, the
// numbering fields, the rounding tabs, the range checks, OK and Cancel.

#include "cad/slopecommands/forms/slopearea/CCom100_Dlg3.h"

#include "cad/slopecommands/engine/slopearea/Com100Settings.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Runs the dialog on an array built in memory. MakeBlocks fills the array, Open hands it to the
// dialog, and the tests then read the edits from WorkingCopy(); they look at the array again only
// after StoreBlockArray. A test that changes single blocks has to do so between MakeBlocks and
// Open, because Open loads them.
class Com100Dlg3Test : public ::testing::Test {
protected:
    // Blocks named N0 .. N<count-1>, each with one row; the site "現場", 1:200.
    void MakeBlocks(int count)
    {
        // No line-type table is passed, as none of these tests looks at line types.
        LoadCom100Settings(blocks, CCom100Settings(), nullptr);
        blocks.gbName = "現場";
        blocks.gbScale = 200;
        for (int i = 0; i < count; ++i) {
            auto b = std::make_unique<CTriangleBlock>("N" + std::to_string(i));
            // One row per block makes each block advance the running number by one, which the
            // renumbering test relies on.
            b->AddTriangle(CTriangle(3, 4, 5));
            blocks.AddBlock(std::move(b));
        }
    }

    void Open(int current = 0)
    {
        // Set before the load, which selects the block with this index.
        blocks.curBlock = current;
        dlg.SetMessage([this](QWidget*, const QString& text) { shown = text; });
        // The hook reads confirmAnswer when it is called, so a test can change the answer between
        // two clicks on OK.
        dlg.SetConfirmHook([this](QWidget*, const QString& text) {
            confirmText = text;
            return confirmAnswer;
        });
        dlg.LoadBlockArray(blocks);
    }

    // Replaces the selection with the given rows. It leaves the current row, the caret, where it
    // was, so a test that needs the caret on a line sets it separately. Each row must exist, the
    // end line included, since item() returns null beyond the list.
    void Select(const std::vector<int>& rows)
    {
        dlg.BlockList()->clearSelection();
        for (int r : rows)
            dlg.BlockList()->item(r)->setSelected(true);
    }

    // The list as shown, with the empty end line: three blocks give four texts.
    QStringList Lines() const
    {
        QStringList out;
        for (int i = 0; i < dlg.BlockList()->count(); ++i)
            out << dlg.BlockList()->item(i)->text();
        return out;
    }

    // The names held by the working copy, which has no entry for the end line.
    std::vector<std::string> WorkingNames() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < dlg.WorkingCopy().GetSize(); ++i)
            out.push_back(dlg.WorkingCopy().GetBlock(i)->blockName);
        return out;
    }

    // Reads the property by name, so it needs no knowledge of the entry's widget class. A widget
    // without such a property would give false here, the same as a writable one.
    bool StartReadOnly() const { return dlg.StartNumberField()->entry()->property("readOnly").toBool(); }

    CBlockArray blocks;
    CCom100_Dlg3 dlg;
    QString shown;
    QString confirmText;
    bool confirmAnswer = true;
};

TEST_F(Com100Dlg3Test, OpeningSelectsTheCurrentBlockOnTheSideLengthTab)
{
    MakeBlocks(3);
    Open(1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("のり面 求積図・求積表 の設定"));
    EXPECT_EQ(Lines(), (QStringList{"N0", "N1", "N2", ""})) << "an end line after the blocks";
    ASSERT_EQ(dlg.BlockList()->selectedItems().size(), 1);
    EXPECT_EQ(dlg.BlockList()->selectedItems().front()->text(), QStringLiteral("N1"));
    EXPECT_EQ(dlg.KindTabs()->currentIndex(), 0);
    EXPECT_EQ(dlg.KindTabs()->tabText(0), QStringLiteral("辺長"));
    EXPECT_EQ(dlg.DisplayDecimalsField()->GetIntValue(), 3);
    EXPECT_EQ(dlg.SiteField()->text(), QStringLiteral("現場"));
    EXPECT_EQ(dlg.ScaleField()->GetValueDouble(), 200.0);
}

TEST_F(Com100Dlg3Test, ASelectionShowsWhatItsBlocksShare)
{
    MakeBlocks(3);
    // Only the symbol code of N1 differs from the others, so selecting N0 and N1 leaves the symbol
    // list without a current entry, while the character list still shows their common one.
    blocks.GetBlock(1)->numSymbolCode = 2;
    Open();
    Select({0, 1});
    EXPECT_EQ(dlg.SymbolList()->currentIndex(), -1) << "the symbols differ";
    EXPECT_EQ(dlg.CharacterList()->currentIndex(), 0);

    // The second block's flag differs: mixed, and the third block's
    // character code is not compared.
    blocks.RemoveAllBlocks();
    // Built again from new blocks, so the symbol code set above is gone.
    MakeBlocks(3);
    blocks.GetBlock(1)->headFlag = 0;
    blocks.GetBlock(2)->numMojiCode = 2;
    CCom100_Dlg3 other;
    other.LoadBlockArray(blocks);
    other.BlockList()->clearSelection();
    // The head flags are 1, 0, 1. The character list shows entry 0 although N2 has code 2.
    for (int r : {0, 1, 2})
        other.BlockList()->item(r)->setSelected(true);
    EXPECT_EQ(other.ContinueBox()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(other.CharacterList()->currentIndex(), 0);
}

TEST_F(Com100Dlg3Test, TheStartNumberIsReadOnlyWhileTheCheckIsSetOrMixed)
{
    MakeBlocks(3);
    // New blocks have headFlag 1, meaning they continue the numbering. Clearing it on N0 alone
    // gives one block of each kind.
    blocks.GetBlock(0)->headFlag = 0;
    Open();
    EXPECT_FALSE(StartReadOnly()) << "block 0 numbers on its own";
    Select({0, 1});
    EXPECT_EQ(dlg.ContinueBox()->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(StartReadOnly());
    // Qt's own three-state cycle goes from partial to checked, so the dialog has to steer this
    // click to get to unchecked. The click writes 0 to both selected blocks, and the next one
    // writes 1.
    dlg.ContinueBox()->click();
    EXPECT_EQ(dlg.ContinueBox()->checkState(), Qt::Unchecked) << "a mixed check goes off";
    EXPECT_EQ(dlg.WorkingCopy().GetBlock(0)->headFlag, 0);
    EXPECT_EQ(dlg.WorkingCopy().GetBlock(1)->headFlag, 0);
    EXPECT_FALSE(StartReadOnly());
    dlg.ContinueBox()->click();
    EXPECT_EQ(dlg.ContinueBox()->checkState(), Qt::Checked);
    EXPECT_EQ(dlg.WorkingCopy().GetBlock(1)->headFlag, 1);
    EXPECT_TRUE(StartReadOnly());
}

TEST_F(Com100Dlg3Test, LeavingTheStartNumberRenumbersTheBlocksThatStartTheirOwn)
{
    MakeBlocks(2);
    blocks.GetBlock(0)->headFlag = 0;
    Open();
    dlg.StartNumberField()->SetIntValue(10);
    // Setting the value alone does not renumber; this call does what leaving the field does. N0
    // takes 10, and N1, which continues, gets 10 plus the one row of N0.
    dlg.StartNumberLeft();
    EXPECT_EQ(dlg.WorkingCopy().GetBlock(0)->blockHead, 10);
    EXPECT_EQ(dlg.WorkingCopy().GetBlock(1)->blockHead, 11) << "one row later";
}

TEST_F(Com100Dlg3Test, CuttingDissolvesEveryTableGroup)
{
    MakeBlocks(3);
    // blockGroup holds the index of the group's head block, or -1 for none. N0 and N1 form a group
    // headed by N0.
    blocks.GetBlock(0)->blockGroup = 0;
    blocks.GetBlock(1)->blockGroup = 0;
    Open();
    // N2 belongs to no group, yet cutting it also dissolves the group of the two others. Groups
    // are stored as indexes, and a cut can shift those.
    Select({2});
    ASSERT_TRUE(dlg.MenuEnabled(CCom100_Dlg3::kCut));
    dlg.Cut();
    EXPECT_EQ(WorkingNames(), (std::vector<std::string>{"N0", "N1"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dlg.WorkingCopy().GetBlock(i)->blockGroup, -1);
    EXPECT_TRUE(dlg.MenuEnabled(CCom100_Dlg3::kInsert));
}

TEST_F(Com100Dlg3Test, CutBlocksGoBackAtTheCaretLine)
{
    MakeBlocks(4);
    Open();
    Select({1, 3});
    dlg.Cut();
    EXPECT_EQ(Lines(), (QStringList{"N0", "N2", ""}));
    // Insert works from the caret, not from the selection. With the caret on the end line the
    // blocks go behind N2, in the order they had before the cut.
    dlg.BlockList()->setCurrentRow(2); // the end line
    dlg.Insert();
    EXPECT_EQ(WorkingNames(), (std::vector<std::string>{"N0", "N2", "N1", "N3"}));
    // Inserting uses the cut blocks up, so the command is disabled again.
    EXPECT_EQ(dlg.CutCount(), 0);
    EXPECT_FALSE(dlg.MenuEnabled(CCom100_Dlg3::kInsert));
}

TEST_F(Com100Dlg3Test, JoiningShowsTheHeadAfterItsMembersAndJoiningTheHeadAloneReleases)
{
    MakeBlocks(5);
    blocks.GetBlock(2)->blockName = "北面";
    Open();
    // The first selected block becomes the head: rows 3 and 4 get group 2, the index of 北面.
    Select({2, 3, 4});
    dlg.JoinTables();
    // The member's name padded to 20 bytes: "N3" and 18 blanks.
    const QString arrow = QStringLiteral("N3") + QString(18, u' ') + QStringLiteral("→ 北面");
    EXPECT_EQ(Lines()[2], QStringLiteral("北面"));
    EXPECT_EQ(Lines()[3], arrow);
    EXPECT_EQ(dlg.WorkingCopy().GetBlock(4)->blockGroup, 2);
    // With only the head selected, the same command releases the whole group, the head's own entry
    // included.
    Select({2});
    dlg.JoinTables();
    for (int i : {2, 3, 4})
        EXPECT_EQ(dlg.WorkingCopy().GetBlock(i)->blockGroup, -1) << i;
    EXPECT_EQ(Lines()[3], QStringLiteral("N3"));
}

TEST_F(Com100Dlg3Test, AFullWidthNameCountsTwoBytesInThePadding)
{
    MakeBlocks(2);
    blocks.GetBlock(1)->blockName = "南面";
    blocks.GetBlock(1)->blockGroup = 0;
    Open();
    // Each full-width character takes two bytes, so the name fills 4 of the 20 and 16 blanks
    // follow, against 18 after the two-byte N3.
    EXPECT_EQ(Lines()[1], QStringLiteral("南面") + QString(16, u' ') + QStringLiteral("→ N0"));
    Select({1});
    dlg.ReleaseTables();
    EXPECT_EQ(Lines()[1], QStringLiteral("南面"));
}

TEST_F(Com100Dlg3Test, OkAfterACutConfirmsTheLossAndCancelThereKeepsTheEdits)
{
    MakeBlocks(3);
    Open();
    Select({0, 2});
    dlg.Cut();
    // Refusing the confirmation must leave the dialog open with the cut blocks still held, so that
    // they can be inserted again.
    confirmAnswer = false;
    dlg.OkButton()->click();
    EXPECT_EQ(confirmText, QStringLiteral("この操作を行うと下記のブロックは\n完全に消去されます。\n    N0\n    N2\n"));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.CutCount(), 2) << "every edit stays in the dialog";
    confirmAnswer = true;
    dlg.OkButton()->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // The array had three blocks; storing leaves the one that was not cut.
    dlg.StoreBlockArray(blocks);
    ASSERT_EQ(blocks.GetSize(), 1);
    EXPECT_EQ(blocks.GetBlock(0)->blockName, "N1");
}

TEST_F(Com100Dlg3Test, AScaleOutOfRangeIsRefusedOnOkAndOnTheHandlersThatReadTheFields)
{
    // One value below and one above the accepted range of 1 to 10000.
    for (double scale : {0.0, 20000.0}) {
        SCOPED_TRACE(scale);
        // The array is emptied first because MakeBlocks adds its blocks to those already there.
        blocks.RemoveAllBlocks();
        MakeBlocks(2);
        CCom100_Dlg3 d;
        QString message;
        d.SetMessage([&](QWidget*, const QString& text) { message = text; });
        d.LoadBlockArray(blocks);
        d.ScaleField()->SetValueDouble(scale);
        d.OkButton()->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(message, SlopeAreaRangeText(1, 10000));
        // Cleared before each action, since the text of the previous refusal would otherwise
        // satisfy the next check.
        message.clear();
        d.ContinueBox()->click();
        EXPECT_FALSE(message.isEmpty()) << "the check box's click";
        EXPECT_EQ(d.WorkingCopy().GetBlock(0)->headFlag, 1) << "nothing changed";
        message.clear();
        // The tab change is refused as well, so the tab bar has to go back to the first tab.
        d.KindTabs()->setCurrentIndex(1);
        EXPECT_FALSE(message.isEmpty()) << "the tab change";
        EXPECT_EQ(d.KindTabs()->currentIndex(), 0);
    }
}

TEST_F(Com100Dlg3Test, EachTabEditsItsKindAndOkWritesEverythingBack)
{
    MakeBlocks(2);
    Open();
    // Entered on the side-length tab and never confirmed there. It must survive the tab change and
    // end up in keta1[0].
    dlg.DisplayDecimalsField()->SetIntValue(1);
    dlg.KindTabs()->setCurrentIndex(1);
    EXPECT_EQ(dlg.DisplayDecimalsField()->GetIntValue(), 2) << "the area's own";
    dlg.RoundingButton(2)->setChecked(true);
    dlg.FiveUnitBox()->setChecked(true);
    // The accepted range is 0 to 3, so the first OK is refused and the dialog stays open for the
    // corrected value.
    dlg.EffectiveDecimalsField()->SetIntValue(4);
    dlg.OkButton()->click();
    EXPECT_EQ(shown, SlopeAreaRangeText(0, 3)) << "4 effective decimals";
    dlg.EffectiveDecimalsField()->SetIntValue(0);
    dlg.SiteField()->setText(QStringLiteral(" 国道 1 号 "));
    dlg.ScaleField()->SetValueDouble(500);
    dlg.CopyCtoABox()->setChecked(false);
    dlg.OkButton()->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // Changed after the dialog was loaded, to show that storing leaves the current block as the
    // array has it.
    blocks.curBlock = 1;
    dlg.StoreBlockArray(blocks);
    // The index in these arrays is the tab. Tab 0 changed only keta1, from 3 to 1; the other edits
    // were made on tab 1 and land in element 1 of each array.
    EXPECT_EQ(blocks.keta1, (std::array<int, 4>{1, 2, 2, 2}));
    EXPECT_EQ(blocks.keta2, (std::array<int, 4>{2, 0, 2, 2}));
    EXPECT_EQ(blocks.marume, (std::array<int, 4>{0, 2, 0, 0}));
    EXPECT_EQ(blocks.tan5, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(blocks.gbName, "国道 1 号");
    EXPECT_EQ(blocks.gbScale, 500.0);
    EXPECT_EQ(blocks.copyCtoA, 0);
    EXPECT_EQ(blocks.maxRow, 20);
    EXPECT_EQ(blocks.curBlock, 1) << "the opener finds its block by its mark";
    EXPECT_EQ(blocks.GetSize(), 2);
}

TEST_F(Com100Dlg3Test, ABlockWithAnEmptyNameCanBeSelectedRenamedAndCut)
{
    MakeBlocks(2);
    blocks.GetBlock(1)->blockName.clear();
    Open();
    // The unnamed block and the end line look the same, so only the position tells them apart, not
    // the text.
    EXPECT_EQ(Lines(), (QStringList{"N0", "", ""}));
    Select({1});
    // NoUpdate moves the caret to the block without touching the selection made above.
    dlg.BlockList()->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(dlg.MenuEnabled(CCom100_Dlg3::kRename));
    // A value that no block has, so an empty string afterwards proves that the hook ran and was
    // given the empty name.
    QString offered = QStringLiteral("unset");
    dlg.SetRenameHook([&](QWidget*, const QString& name) -> std::optional<QString> {
        offered = name;
        return QStringLiteral("東面");
    });
    dlg.Rename();
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(Lines()[1], QStringLiteral("東面"));
    Select({1});
    dlg.Cut();
    EXPECT_EQ(WorkingNames(), (std::vector<std::string>{"N0"}));
}

TEST_F(Com100Dlg3Test, TheMenuOffersWhatTheSelectionAllows)
{
    MakeBlocks(2);
    Open();
    // The end line stands for no block, so there is nothing to rename or cut. Insert is off
    // because nothing has been cut yet.
    Select({2}); // the end line alone
    EXPECT_FALSE(dlg.MenuEnabled(CCom100_Dlg3::kRename));
    EXPECT_FALSE(dlg.MenuEnabled(CCom100_Dlg3::kCut));
    EXPECT_FALSE(dlg.MenuEnabled(CCom100_Dlg3::kInsert));
    EXPECT_TRUE(dlg.MenuEnabled(CCom100_Dlg3::kJoinTables));
    Select({0, 1});
    EXPECT_FALSE(dlg.MenuEnabled(CCom100_Dlg3::kRename)) << "two lines";
    EXPECT_TRUE(dlg.MenuEnabled(CCom100_Dlg3::kCut));
}

} // namespace
} // namespace tarvek::cad::slope

// The slope-area dialog's rules without a window: typing rows into the
// side-length table (steps, directions, the layout stop, Enter with C-to-A
// copying, bracketed cells), the point table, turning the preview, every
// command of the buttons and the popup, and the rows that must be put right
// before the table is switched, saved or drawn.

#include "cad/slopecommands/engine/slopearea/SlopeAreaTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// Types `text` into (col, row) as the user would: the cell changes and the
// change event runs.
void slopeTableType(SlopeAreaTable& t, int col, int row, const std::string& text)
{
    t.SetActiveCell(col, row);
    t.Abc().SetText(col, row, text);
    t.AbcChange(col, row);
}

void slopeTableTypeRow(SlopeAreaTable& t, int row, const std::string& a, const std::string& b, const std::string& c)
{
    slopeTableType(t, 1, row, a);
    slopeTableType(t, 2, row, b);
    slopeTableType(t, 3, row, c);
}

std::unique_ptr<CTriangleBlock> slopeTableBlock(const std::string& name, int head, int rows)
{
    auto b = std::make_unique<CTriangleBlock>(name);
    b->blockHead = head;
    for (int i = 0; i < rows; ++i) {
        b->AddTriangle(CTriangle(3, 4, 5));
    }
    return b;
}

class SlopeAreaTableTest : public ::testing::Test {
protected:
    CBlockArray array;
    std::unique_ptr<SlopeAreaTable> table;
    std::vector<int> notices;

    void open()
    {
        table = std::make_unique<SlopeAreaTable>(array);
        table->tableModified = [this](int w) { notices.push_back(w); };
        table->Open();
    }
    const CTriangle* row(int i) { return table->GetCurTrBlock()->GetTriangle(i); }
};

TEST(SlopeAreaCellText, NumbersAndFlagsReadAsTheCLibraryDoesInEveryLocale)
{
    struct Case {
        const char* text;
        double number;
    };
    const Case cases[] = {{"", kSlopeEmpty}, {"   ", kSlopeEmpty}, {"   3.000", 3.0}, {"-1.5", -1.5}, {"+2", 2.0},
                          {"1,5", 1.0},      {"abc", 0.0},         {".5x", 0.5},      {"1e2", 100.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SlopeCellNumber(c.text), c.number) << c.text;
    }
    EXPECT_EQ(SlopeCellFlag(" 1"), 1);
    EXPECT_EQ(SlopeCellFlag("2x"), 2);
    EXPECT_EQ(SlopeCellFlag(""), 0);
    EXPECT_EQ(SlopeSideText(3.0), "   3.000");
    EXPECT_EQ(SlopeSideText(1234.5678), "1234.568");
    EXPECT_EQ(SlopePointText(-0.5), "-0.500");
}

TEST_F(SlopeAreaTableTest, AnArrayWithoutBlocksGetsBlockOneAndTheGridsAreSetUp)
{
    open();
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array.GetBlock(0)->blockName, "1");
    EXPECT_EQ(table->Abc().Rows(), 200);
    EXPECT_EQ(table->Abc().Text(4, 0), "( A )");
    EXPECT_EQ(table->Abc().Text(0, 200), "200");
    EXPECT_EQ(table->Abc().Text(7, 5), "0");
    EXPECT_EQ(table->Abc().Text(8, 5), "2");
    EXPECT_EQ(table->Abc().Text(9, 5), "0");
    EXPECT_EQ(table->Xyz().Text(4, 0), "No.");
    EXPECT_EQ(table->Xyz().Text(8, 2), "");
    EXPECT_EQ(table->Xyz().Text(8, 3), "0");
    EXPECT_FALSE(table->AddEnabled(true, true));
}

TEST_F(SlopeAreaTableTest, TypingThreeFourFiveGivesOneRowLaidOutWithItsOrientation)
{
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    ASSERT_EQ(table->GetTriangleCount(), 1);
    EXPECT_EQ(row(0)->sideA, 3.0);
    EXPECT_EQ(row(0)->sideC, 5.0);
    EXPECT_EQ(row(0)->kakkoA, kSlopeEmpty); // an empty bracketed cell
    EXPECT_EQ(table->StopIndex(), -1);
    EXPECT_EQ(table->Abc().Text(7, 1), row(0)->GetOrientation() != 0 ? "1" : "0");
    EXPECT_EQ(table->Abc().Text(7, 1), "0");
    EXPECT_TRUE(table->AddEnabled(true, false));
    EXPECT_FALSE(table->AddEnabled(false, false));
    EXPECT_EQ(notices, (std::vector<int>{1, 1, 1}));
}

TEST_F(SlopeAreaTableTest, StepFollowsTheSharedSide)
{
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    slopeTableTypeRow(*table, 2, "5", "6", "7");
    EXPECT_EQ(table->Abc().Text(8, 2), "2"); // A equal to C before: N
    EXPECT_EQ(row(1)->stepFlag, 2);
    slopeTableType(*table, 1, 2, "4");
    EXPECT_EQ(table->Abc().Text(8, 2), "0"); // another length: U
    EXPECT_EQ(row(1)->stepFlag, 0);
}

TEST_F(SlopeAreaTableTest, ABracketedChangeIsTakenButDoesNotRedraw)
{
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    int drawn = table->PreviewGeneration();
    slopeTableType(*table, 5, 1, "4.1");
    EXPECT_EQ(row(0)->kakkoB, 4.1);
    EXPECT_EQ(table->PreviewGeneration(), drawn);
    slopeTableType(*table, 2, 1, "4");
    EXPECT_GT(table->PreviewGeneration(), drawn);
}

TEST_F(SlopeAreaTableTest, ARowThatCannotCloseStopsTheLayoutWithItsNumber)
{
    array.AddBlock(slopeTableBlock("1", 5, 0));
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    slopeTableTypeRow(*table, 2, "1", "1", "5");
    EXPECT_EQ(table->StopIndex(), 1);
    EXPECT_EQ(table->StopText(), "描画を中断 No.6");
    slopeTableType(*table, 3, 2, "1.5");
    EXPECT_EQ(table->StopIndex(), -1);
    EXPECT_EQ(table->StopText(), "");
}

TEST_F(SlopeAreaTableTest, EnterInCGoesOnInTheNextRow)
{
    struct Case {
        int copyCtoA;
        int col;
        const char* nextA;
        int endCol;
    };
    // With copying, C goes to A of the next row and the entry goes on in B;
    // without, in A. The same for the bracketed (C).
    const Case cases[] = {{1, 3, "   5.000", 2}, {0, 3, "", 1}, {1, 6, "   5.000", 5}, {0, 6, "", 4}};
    for (const Case& c : cases) {
        CBlockArray a;
        a.copyCtoA = c.copyCtoA;
        SlopeAreaTable t(a);
        t.Open();
        t.Abc().SetText(c.col, 1, "   5.000");
        t.SetActiveCell(c.col, 1);
        t.AbcEnter();
        EXPECT_EQ(t.Abc().Text(c.col - 2, 2), c.nextA) << c.copyCtoA << " " << c.col;
        EXPECT_EQ(t.ActiveRow(), 2);
        EXPECT_EQ(t.ActiveCol(), c.endCol);
    }
}

TEST_F(SlopeAreaTableTest, LeavingARowWithoutBAndCDownwardsIsRefused)
{
    open();
    slopeTableType(*table, 1, 1, "3");
    EXPECT_TRUE(table->AbcLeaveCell(1, 1, 2));
    EXPECT_FALSE(table->AbcLeaveCell(1, 2, 1)); // sideways is fine
    slopeTableType(*table, 2, 1, "4");
    EXPECT_FALSE(table->AbcLeaveCell(1, 1, 2));
    EXPECT_EQ(table->GetCurTrBlock()->curTriangle, 1);
}

TEST_F(SlopeAreaTableTest, ButtonCellsToggleAndTheStepButtonCyclesEveryStep)
{
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    slopeTableTypeRow(*table, 2, "4", "6", "7");
    ASSERT_EQ(table->Abc().Text(8, 2), "0");
    table->AbcButtonClicked(8, 2);
    EXPECT_EQ(table->Abc().Text(8, 2), "1");
    EXPECT_EQ(row(1)->stepFlag, 1);
    table->AbcButtonClicked(8, 2);
    EXPECT_EQ(table->Abc().Text(8, 2), "0"); // D back to U
    table->AbcButtonClicked(8, 1);
    EXPECT_EQ(table->Abc().Text(8, 1), "2");
    table->AbcButtonClicked(9, 2);
    EXPECT_EQ(row(1)->shapeFlag, 1);
}

TEST_F(SlopeAreaTableTest, DeleteOverBracketedCellsAsksAndClearsThem)
{
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    slopeTableType(*table, 4, 1, "3");
    table->SetSelection({4, 1, 6, 200});
    EXPECT_EQ(table->AbcDeleteQuestion(true), "");
    EXPECT_EQ(table->AbcDeleteQuestion(false), "選択した数値をクリアします");
    table->AbcDeleteBracketed();
    EXPECT_EQ(table->Abc().Text(4, 1), "");
    EXPECT_EQ(row(0)->kakkoA, kSlopeEmpty);
    table->SetSelection({3, 1, 4, 1});
    EXPECT_EQ(table->AbcDeleteQuestion(false), "");
}

TEST_F(SlopeAreaTableTest, AQuarterTurnCounterClockwiseAddsHalfPi)
{
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    table->GetCurTrBlock()->blockAngle = 0.25;
    table->BeginTurn(SlopePreviewAngle(200, 50, 200, 100)); // right of the centre
    EXPECT_TRUE(table->Rotating());
    table->MoveTurn(SlopePreviewAngle(100, 0, 200, 100)); // above it
    EXPECT_DOUBLE_EQ(table->GetCurTrBlock()->blockAngle, 0.25 + std::numbers::pi / 2);
    table->EndTurn();
    table->MoveTurn(0.0);
    EXPECT_DOUBLE_EQ(table->GetCurTrBlock()->blockAngle, 0.25 + std::numbers::pi / 2);
}

TEST_F(SlopeAreaTableTest, LeavingAPointCellTakesThePoints)
{
    open();
    ASSERT_EQ(table->SetInputMode(1), "");
    const char* pts[3][3] = {{"0", "0", "0"}, {"3", "0", "0"}, {"0", "4", "0.5"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            table->Xyz().SetText(c + 1, r + 1, pts[r][c]);
        }
    }
    EXPECT_TRUE(table->XyzLeaveCell(4)); // the computed columns refuse the cursor
    EXPECT_EQ(table->GetCurTrBlock()->points[2].x, kSlopeEmpty);
    EXPECT_FALSE(table->XyzLeaveCell(1));
    EXPECT_EQ(table->GetCurTrBlock()->points[2], (SurveyPoint{0, 4, 0.5}));
    EXPECT_EQ(table->GetCurTrBlock()->GetPointCount(), 3);
    EXPECT_EQ(table->Xyz().Text(3, 3), "0.500");
    EXPECT_EQ(table->GetCurTrBlock()->inputMode, 1);
}

TEST_F(SlopeAreaTableTest, ThreePointsShowOneComputedRowInGridRowThree)
{
    open();
    ASSERT_EQ(table->SetInputMode(1), "");
    const char* pts[3][3] = {{"0", "0", "0"}, {"3", "0", "0"}, {"0", "4", "0"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            table->Xyz().SetText(c + 1, r + 1, pts[r][c]);
        }
    }
    EXPECT_FALSE(table->XyzLeaveCell(2));
    ASSERT_EQ(table->GetTriangleCount(), 1);
    EXPECT_EQ(table->Xyz().Text(4, 3), "1");
    EXPECT_EQ(table->Xyz().Text(5, 3), "3.000");
    EXPECT_EQ(table->Xyz().Text(6, 3), "5.000");
    EXPECT_EQ(table->Xyz().Text(7, 3), "4.000");
    EXPECT_EQ(table->Xyz().Text(4, 4), "");
}

TEST_F(SlopeAreaTableTest, TheComputedColumnsShowEachRowBesideThePointThatCompletesIt)
{
    auto b = std::make_unique<CTriangleBlock>("P");
    b->inputMode = 1;
    b->points[0] = {1, 2, 3};
    CTriangle t(3, 5, 4);
    t.dirFlag = 1;
    b->AddTriangle(t);
    array.AddBlock(std::move(b));
    open();
    EXPECT_EQ(table->InputMode(), 1);
    EXPECT_EQ(table->Xyz().Text(1, 1), "1.000");
    EXPECT_EQ(table->Xyz().Text(1, 2), "");
    EXPECT_EQ(table->Xyz().Text(4, 3), "1");
    EXPECT_EQ(table->Xyz().Text(5, 3), "3.000");
    EXPECT_EQ(table->Xyz().Text(6, 3), "5.000");
    EXPECT_EQ(table->Xyz().Text(7, 3), "4.000");
    EXPECT_EQ(table->Xyz().Text(8, 3), "1");
    EXPECT_EQ(table->Xyz().Text(4, 2), "");
    EXPECT_EQ(table->Xyz().Text(8, 4), "0");
}

TEST_F(SlopeAreaTableTest, SwitchingToPointsAsksOnlyForABlockWithRows)
{
    open();
    EXPECT_EQ(table->ModeQuestion(1), "");
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    EXPECT_EQ(table->ModeQuestion(1),
              "このブロックのＡＢＣ辺長データが再計算され、\n編集した内容は書き換わります。\n\nよろしいですか？");
    EXPECT_EQ(table->ModeQuestion(0), "");
    // Cancel: nothing is switched and the rows stay.
    EXPECT_EQ(table->InputMode(), 0);
    EXPECT_EQ(table->GetTriangleCount(), 1);
}

// --- the commands --------------------------------------------------------------------

TEST_F(SlopeAreaTableTest, LrAlternatesTheRowsBelowTheActiveOne)
{
    open();
    table->Abc().SetText(7, 3, "1");
    table->SetActiveCell(7, 3);
    table->AlternateDirections();
    EXPECT_EQ(table->Abc().Text(7, 2), "0");
    EXPECT_EQ(table->Abc().Text(7, 3), "1");
    EXPECT_EQ(table->Abc().Text(7, 4), "0");
    EXPECT_EQ(table->Abc().Text(7, 5), "1");
    EXPECT_EQ(table->Abc().Text(7, 6), "0");
    EXPECT_EQ(table->Abc().Text(7, 199), "1");
    EXPECT_EQ(table->Abc().Text(7, 200), "0");
}

TEST_F(SlopeAreaTableTest, LrInPointModeDoesNothing)
{
    open();
    table->SetInputMode(1);
    table->SetActiveCell(1, 3);
    table->AlternateDirections();
    EXPECT_EQ(table->Abc().Text(7, 4), "0");
    EXPECT_EQ(table->Abc().Text(7, 5), "0");
}

TEST_F(SlopeAreaTableTest, TrapezoidsFromTheActiveRowDown)
{
    open();
    table->SetActiveCell(9, 5);
    table->MarkTrapezoids();
    EXPECT_EQ(table->Abc().Text(9, 4), "0");
    EXPECT_EQ(table->Abc().Text(9, 5), "1");
    EXPECT_EQ(table->Abc().Text(9, 200), "1");
}

TEST_F(SlopeAreaTableTest, LevelTurnsSideBToPointRight)
{
    open();
    // Base (0, 0)-(0, -1); B of 2 at 30 degrees ends at (sqrt 3, 0), 1.7320508 from P0.
    slopeTableTypeRow(*table, 1, "1", "2", "1.7320508");
    ASSERT_EQ(table->StopIndex(), -1);
    table->SetActiveCell(1, 1);
    table->TurnLevel();
    EXPECT_NEAR(table->GetCurTrBlock()->blockAngle, -std::numbers::pi / 6, 1e-6);
}

TEST_F(SlopeAreaTableTest, ReverseTwiceGivesTheChainBack)
{
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    slopeTableTypeRow(*table, 2, "4", "6", "7");
    table->Reverse();
    EXPECT_EQ(table->Abc().Text(1, 1), "   7.000");
    EXPECT_EQ(table->Abc().Text(3, 2), "   3.000");
    table->Reverse();
    EXPECT_EQ(table->Abc().Text(1, 1), "   3.000");
    EXPECT_EQ(table->Abc().Text(1, 2), "   4.000");
}

TEST_F(SlopeAreaTableTest, DeleteAsksWithTheShownNumbersAndLeavesTheRest)
{
    array.AddBlock(slopeTableBlock("1", 1, 3));
    open();
    table->SetSelection({1, 2, 9, 4});
    EXPECT_EQ(table->DeleteRowsQuestion(), "No.2～3 を削除してもよろしいですか？");
    table->DeleteRows();
    EXPECT_EQ(table->GetTriangleCount(), 1);
    EXPECT_EQ(table->Abc().Text(1, 2), "");
    table->SetSelection({1, 1, 1, 1});
    EXPECT_EQ(table->DeleteRowsQuestion(), "No.1 を削除してもよろしいですか？");
    table->SetSelection({1, 5, 1, 6});
    EXPECT_EQ(table->DeleteRowsQuestion(), "");
}

TEST_F(SlopeAreaTableTest, DeletePointsAsksWithThePointNumbers)
{
    open();
    table->SetInputMode(1);
    table->SetSelection({1, 2, 3, 2});
    EXPECT_EQ(table->DeleteRowsQuestion(), "点 2 を削除してもよろしいですか？");
    table->SetSelection({1, 2, 3, 5});
    EXPECT_EQ(table->DeleteRowsQuestion(), "点 2～5 を削除してもよろしいですか？");
}

TEST_F(SlopeAreaTableTest, InsertAddsAnEmptyRowThatMustBeFilled)
{
    array.AddBlock(slopeTableBlock("1", 1, 2));
    open();
    table->SetActiveCell(1, 2);
    table->InsertRow();
    EXPECT_EQ(table->GetTriangleCount(), 3);
    EXPECT_EQ(table->Abc().Text(1, 2), "");
    EXPECT_EQ(table->Abc().Text(4, 2), "  -1.000");
    EXPECT_EQ(table->Abc().Text(1, 3), "   3.000");
    EXPECT_EQ(table->CheckRowsMessage(), "No.2 の辺長を確認してください。");
}

TEST_F(SlopeAreaTableTest, ANewBlockIsNumberedOnFromTheLastOne)
{
    array.AddBlock(slopeTableBlock("A", 1, 3));
    array.AddBlock(slopeTableBlock("B", 4, 4));
    open();
    EXPECT_EQ(table->AddBlockRefusal(), "");
    table->AddBlock("C 1");
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetBlock(2)->blockHead, 8);
    EXPECT_EQ(array.GetBlock(2)->blockName, "C 1");
    EXPECT_EQ(table->CurBlock(), 2);
    EXPECT_EQ(array.curBlock, 2);
    EXPECT_EQ(table->Abc().Text(0, 1), "8");
    EXPECT_EQ(table->Abc().Text(1, 1), "");
    EXPECT_EQ(table->BlockNames(), (std::vector<std::string>{"A", "B", "C 1"}));
}

TEST_F(SlopeAreaTableTest, TheBlockLimitIsTwoHundred)
{
    for (int i = 0; i < 199; ++i) {
        array.AddBlock(slopeTableBlock(std::to_string(i + 1), 1, 0));
    }
    open();
    EXPECT_EQ(table->AddBlockRefusal(), "");
    table->AddBlock("200");
    EXPECT_EQ(table->AddBlockRefusal(), "200 個以上のブロックを作成することはできません。");
}

TEST_F(SlopeAreaTableTest, SettingsMarkTheCurrentBlockAndFollowTheMarkBack)
{
    array.AddBlock(slopeTableBlock("A", 1, 1));
    array.AddBlock(slopeTableBlock("B", 2, 2));
    array.curBlock = 1;
    open();
    EXPECT_EQ(table->BeforeSettings(), "");
    EXPECT_EQ(array.GetBlock(0)->selectMark, 0);
    EXPECT_EQ(array.GetBlock(1)->selectMark, 1);
    // The settings dialog cut block A: B is first and still marked.
    array.RemoveBlock(0);
    table->AfterSettings();
    EXPECT_EQ(table->CurBlock(), 0);
    EXPECT_EQ(table->GetTriangleCount(), 2);
    // Every block cut: one "新規ブロック".
    table->BeforeSettings();
    array.RemoveBlock(0);
    table->AfterSettings();
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array.GetBlock(0)->blockName, "新規ブロック");
}

TEST_F(SlopeAreaTableTest, PastedRowsAreTakenAndLaidOutAtOnce)
{
    open();
    const char* rows[2][3] = {{"3", "4", "5"}, {"5", "6", "7"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            table->Abc().SetText(c + 1, r + 1, rows[r][c]);
        }
    }
    table->AfterPaste();
    ASSERT_EQ(table->GetTriangleCount(), 2);
    EXPECT_EQ(row(1)->sideB, 6.0);
    EXPECT_EQ(table->StopIndex(), -1);
    EXPECT_NE(row(1)->pt[2], CDPoint());
}

TEST_F(SlopeAreaTableTest, AddToTheDrawingChecksTheLineTypes)
{
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    array.lType = {0, 1, 2, 3, 4, 5};
    EXPECT_EQ(table->AddStrokeRefusal(6), "");
    array.lType = {-1, 1, 2, 3, 4, 6};
    EXPECT_EQ(table->AddStrokeRefusal(6), "線種の設定を確認してください。\n線種を設定するには・・・\n[設定]"
                                          "ボタンをクリックして[図の詳細]と[表の詳細]で行えます。");
    array.lType = {-2, 1, 2, 3, 4, 5};
    EXPECT_NE(table->AddStrokeRefusal(6), "");
}

TEST_F(SlopeAreaTableTest, CopyIntoBracketsRoundsWithTheBracketedSettings)
{
    open();
    array.keta1[2] = 1;
    array.keta2[2] = 1;
    array.marume[2] = 1;
    slopeTableTypeRow(*table, 1, "3.04", "4.06", "5");
    table->CopyKakko();
    EXPECT_EQ(row(0)->kakkoA, 3.0);
    EXPECT_EQ(row(0)->kakkoB, 4.1);
    EXPECT_EQ(table->Abc().Text(5, 1), "   4.100");
}

TEST_F(SlopeAreaTableTest, ANewTableHasOneEmptyBlockAndTellsTheHost)
{
    array.AddBlock(slopeTableBlock("A", 1, 3));
    array.AddBlock(slopeTableBlock("B", 4, 2));
    array.curBlock = 1;
    open();
    notices.clear();
    table->InitData();
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array.GetBlock(0)->blockName, "1");
    EXPECT_EQ(table->CurBlock(), 0);
    EXPECT_EQ(table->Abc().Text(1, 1), "");
    EXPECT_EQ(table->Abc().Text(0, 1), "1");
    EXPECT_EQ(notices, (std::vector<int>{0}));
}

// --- the mends ---------------------------------------------------------------------------

TEST_F(SlopeAreaTableTest, AClearedCellKeepsTheRowsAfterItAndRefusesTheSwitches)
{
    array.AddBlock(slopeTableBlock("A", 1, 0));
    array.AddBlock(slopeTableBlock("B", 1, 0));
    open();
    slopeTableTypeRow(*table, 1, "3", "4", "5");
    slopeTableTypeRow(*table, 2, "5", "6", "7");
    slopeTableTypeRow(*table, 3, "7", "6", "5");
    slopeTableType(*table, 2, 2, "");
    // Row 2 stays a row (its B not set) and row 3 stays behind it.
    ASSERT_EQ(table->GetTriangleCount(), 3);
    EXPECT_EQ(row(1)->sideB, -1.0);
    EXPECT_EQ(row(2)->sideA, 7.0);
    EXPECT_TRUE(table->GridRowBad(2));
    EXPECT_FALSE(table->GridRowBad(1));
    EXPECT_FALSE(table->GridRowBad(3));
    const std::string refusal = "No.2 の辺長を確認してください。";
    EXPECT_EQ(table->ChangeBlock(1), refusal);
    EXPECT_EQ(table->CurBlock(), 0);
    EXPECT_EQ(table->SetInputMode(1), refusal);
    EXPECT_EQ(table->InputMode(), 0);
    EXPECT_EQ(table->BeforeSave(), refusal);
    EXPECT_EQ(table->BeforeSettings(), refusal);
    EXPECT_EQ(table->AddStrokeRefusal(10), refusal);
    EXPECT_EQ(table->AddBlockRefusal(), refusal);
    slopeTableType(*table, 2, 2, "6");
    EXPECT_EQ(table->ChangeBlock(1), "");
    EXPECT_EQ(table->CurBlock(), 1);
    EXPECT_EQ(array.GetBlock(0)->GetSize(), 3);
}

TEST_F(SlopeAreaTableTest, AnEmptiedRowBetweenRowsIsKeptAndNamed)
{
    array.AddBlock(slopeTableBlock("A", 10, 3));
    open();
    table->Abc().SetText(1, 2, "");
    table->Abc().SetText(2, 2, "");
    slopeTableType(*table, 3, 2, "");
    EXPECT_EQ(table->GetTriangleCount(), 3);
    EXPECT_EQ(table->CheckRowsMessage(), "No.11 の辺長を確認してください。");
    // Emptying the last row instead ends the table there.
    table->Abc().SetText(1, 2, "3");
    table->Abc().SetText(2, 2, "4");
    slopeTableType(*table, 3, 2, "5");
    table->Abc().SetText(1, 3, "");
    table->Abc().SetText(2, 3, "");
    slopeTableType(*table, 3, 3, "");
    EXPECT_EQ(table->GetTriangleCount(), 2);
    EXPECT_EQ(table->CheckRowsMessage(), "");
}

TEST_F(SlopeAreaTableTest, ALongBlockShowsEveryRow)
{
    array.AddBlock(slopeTableBlock("A", 1, 250));
    open();
    EXPECT_EQ(table->Abc().Rows(), 251);
    EXPECT_EQ(table->Abc().Text(1, 250), "   3.000");
    EXPECT_EQ(table->Abc().Text(0, 250), "250");
    table->UpdateSpreadAndPreview();
    EXPECT_EQ(table->GetTriangleCount(), 250);
}

TEST_F(SlopeAreaTableTest, ASideNotSetShowsEmptyNotTheTextOfAnotherBlock)
{
    array.AddBlock(slopeTableBlock("A", 1, 1));
    auto b = std::make_unique<CTriangleBlock>("B");
    b->AddTriangle(CTriangle(-1, 4, 5));
    b->AddTriangle(CTriangle(5, 6, 7));
    array.AddBlock(std::move(b));
    open();
    ASSERT_EQ(table->ChangeBlock(1), "");
    EXPECT_EQ(table->Abc().Text(1, 1), "");
    EXPECT_EQ(table->Abc().Text(2, 1), "   4.000");
    EXPECT_EQ(table->GetTriangleCount(), 2);
    EXPECT_EQ(table->CheckRowsMessage(), "No.1 の辺長を確認してください。");
}

TEST_F(SlopeAreaTableTest, AddToTheDrawingLaysOutTheWholeTableAndNamesAStop)
{
    array.AddBlock(slopeTableBlock("A", 1, 1));
    auto b = std::make_unique<CTriangleBlock>("B");
    b->blockHead = 2;
    b->blockGroup = 0;
    b->AddTriangle(CTriangle(3, 4, 5));
    b->AddTriangle(CTriangle(1, 1, 5));
    array.AddBlock(std::move(b));
    auto other = std::make_unique<CTriangleBlock>("C");
    other->AddTriangle(CTriangle(1, 1, 5));
    array.AddBlock(std::move(other));
    open();
    EXPECT_EQ(table->AddStrokeRefusal(10), "No.3 の辺長を確認してください。");
    ASSERT_EQ(table->ChangeBlock(2), "");
    array.GetBlock(1)->RemoveTriangle(1);
    // Block C has a table of its own; the group of A is fine now.
    ASSERT_EQ(table->ChangeBlock(0), "");
    EXPECT_EQ(table->AddStrokeRefusal(10), "");
}

TEST_F(SlopeAreaTableTest, ANewTableInPointModeDropsTheOldPoints)
{
    open();
    table->SetInputMode(1);
    table->Xyz().SetText(1, 1, "5");
    table->InitData();
    EXPECT_EQ(table->Xyz().Text(1, 1), "");
    EXPECT_EQ(array.GetBlock(0)->inputMode, 1);
}

} // namespace
} // namespace tarvek::cad::slope

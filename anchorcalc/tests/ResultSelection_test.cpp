// The result dialog's rules on the library state: the check of the chosen
// row, the marks that travel with their rows, the quantity conditions, the
// free length typed into the table and the call-backs on closing.

#include "anchorcalc/engine/ResultSelection.h"

#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/ResultSort.h"
#include "anchorcalc/tests/ResultStateFixture.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::anchor {
namespace {

using testing::OutRow;
using testing::ResultRow;
using testing::SetResultCaches;
using testing::SetResultRows;

// Holds two result rows with a specification and one without, the OUT row. Row 1 gets its own
// lengths and sngTd, so a value taken from the wrong row is noticed. Result rows count from 0 and
// display rows from 1, and the two orders agree until a sort is applied.
class ResultSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetResultCaches(s);
        // Display order in mode 1: rows 1 (spec 3), 0 (spec 5), 2 (no spec).
        typCALRES r0 = ResultRow(1, 0, 2);
        typCALRES r1 = ResultRow(3, 1, 0);
        r1.sngLaDes = 6.0f;
        r1.sngTd = 200.5f;
        r1.bytAddStep = 2;
        r1.sngExpLen = 0.75f;
        SetResultRows(s, {r0, r1, OutRow(1)});
    }

    AnchorState s;
    RecordingMessageSink sink;
};

TEST_F(ResultSelectionTest, CheckedRowIsOneRowOrACode)
{
    // The row returned counts from 1 in display order. Marks on rows 1 and 3 give the code for
    // several rows although row 3 alone would be reported as out, so the number of marks takes
    // precedence over the kind of row.
    const struct {
        std::vector<bool> checks;
        std::int16_t expected;
    } cases[] = {
        {{false, false, false}, ResultSelection::kNoRowChecked},
        {{true, false, true}, ResultSelection::kSeveralRowsChecked},
        {{false, true, false}, 2},
        {{false, false, true}, ResultSelection::kOutRowChecked},
        {{true}, 1},                                                   // fewer marks than rows
        {{false, false, false, true}, ResultSelection::kNoRowChecked}, // a mark past the last row
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultSelection::GetCheckedRow(s, c.checks), c.expected);
}

TEST_F(ResultSelectionTest, SelectionCheckRefusesWithItsMessages)
{
    // The lines of a message are separated by a lone carriage return, and the texts are compared
    // exactly.
    const std::string cr = "\r";
    const struct {
        std::vector<bool> checks;
        bool allowOut;
        std::string text;
        std::string caption;
    } cases[] = {
        {{false, false, false},
         true,
         "処理対象が選択されていません。" + cr + "処理対象をひとつ選択してください。",
         "選択エラー"},
        {{true, true, false},
         true,
         "処理対象が複数選択されています。" + cr + "処理対象はひとつだけ選択してください。",
         "選択エラー"},
        {{false, false, true},
         false,
         "選択した規格は処理対象外です。" + cr + "有効な規格を選択してください。",
         "選択エラー"},
    };
    for (const auto& c : cases) {
        sink.messages.clear();
        // The table has no row 7, so finding 7 afterwards proves that a refusal leaves the earlier
        // choice alone.
        s.PosCheckNo = 7;
        EXPECT_EQ(ResultSelection::CheckSelection(s, c.checks, c.allowOut, sink), 0);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, c.text);
        EXPECT_EQ(sink.messages[0].caption, c.caption);
        EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(s.PosCheckNo, 7);
    }
}

TEST_F(ResultSelectionTest, OutRowIsUsedForReportsOnlyAfterYes)
{
    const std::vector<bool> checks{false, false, true};
    // The question is put when allowOut is true; with false the same row is refused outright, as
    // in the test above. No returns 0 and keeps the earlier PosCheckNo, while Yes returns and
    // stores 3.
    sink.answerWith = MessageAnswer::No;
    s.PosCheckNo = 1;
    EXPECT_EQ(ResultSelection::CheckSelection(s, checks, true, sink), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "選択した規格はＯＵＴです。\r出力しますか？");
    EXPECT_EQ(sink.messages[0].caption, "報告書出力");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(s.PosCheckNo, 1);

    sink.answerWith = MessageAnswer::Yes;
    EXPECT_EQ(ResultSelection::CheckSelection(s, checks, true, sink), 3);
    EXPECT_EQ(s.PosCheckNo, 3);

    EXPECT_EQ(ResultSelection::CheckSelection(s, {true, false, false}, false, sink), 1);
    EXPECT_EQ(s.PosCheckNo, 1);
}

TEST_F(ResultSelectionTest, RowsAreFoundThroughTheDisplayOrder)
{
    // Comparing addresses shows that the result row itself is returned and not a copy with equal
    // content.
    EXPECT_EQ(&ResultSelection::ResultRowOf(s, 1), &s.CalcRows[0]);
    s.ResultSortMode = 1;
    // The table is filled again after the mode changes so that the display order follows it.
    // Display rows 1 and 2 then lead to result rows 1 and 0.
    basCal::FillResultTable(s);
    EXPECT_EQ(&ResultSelection::ResultRowOf(s, 1), &s.CalcRows[1]);
    EXPECT_EQ(&ResultSelection::ResultRowOf(s, 2), &s.CalcRows[0]);
    s.PosCheckNo = 2;
    EXPECT_EQ(&ResultSelection::ChosenRow(s), &s.CalcRows[0]);
    // With three rows, 0 and 4 lie just outside on either side. Row numbers start at 1, so 0 is an
    // error and not the first row.
    for (std::int16_t bad : {0, 4, -1}) {
        try {
            ResultSelection::ResultRowOf(s, bad);
            ADD_FAILURE() << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
        }
    }
}

TEST_F(ResultSelectionTest, StoredMarksTravelWithTheirRowsThroughASort)
{
    // Marks arrive in display order but are stored in intCheck of the result rows, so a new order
    // cannot separate them. Display row 2 is CalcRows[1] here; the sort moves it to row 1, where
    // column 1 then shows "1".
    ResultSelection::StoreChecks(s, {false, true, false}); // the row at 30 degrees, spec F70TA
    EXPECT_EQ(s.CalcRows[1].intCheck, 1);
    EXPECT_TRUE(ResultSort::ApplyOption(s, ResultSort::kOptionByMethod));
    EXPECT_EQ(s.ResultTable.cell(1, 1).text, "1");
    EXPECT_EQ(s.ResultTable.cell(2, 1).text, "0");
    // FindCheckedRow looks at the marks alone, without the state, and answers 0 when there is
    // none.
    EXPECT_EQ(ResultSelection::FindCheckedRow({false, false, true}), 3);
    EXPECT_EQ(ResultSelection::FindCheckedRow({}), 0);
}

TEST(ResultSelectionPlate, GroupOfEveryKind)
{
    // The range starts below and ends above the kinds that have a group, 1 to 23, so unknown
    // numbers are shown to give 0 and not a neighbour's group.
    for (std::int16_t kind = -1; kind <= 24; ++kind) {
        std::int16_t expected = 0;
        if (kind == 1 || kind == 2 || kind == 21)
            expected = 1;
        else if (kind == 3 || kind == 7)
            expected = 2;
        else if (kind == 4 || kind == 17 || kind == 18 || kind == 23)
            expected = 3;
        EXPECT_EQ(ResultSelection::GetPlateGroup(kind), expected) << kind;
    }
}

TEST_F(ResultSelectionTest, QuantityConditionsOfTheChosenRowOnly)
{
    s.ResultSortMode = 1;
    basCal::FillResultTable(s);
    // PosCheckNo is a display row, so the sort has to be in place before the fill. Without it row
    // 1 would be CalcRows[0], with a length of 4.5 where 6.0 is expected below.
    s.PosCheckNo = 1;         // result row 1 under the sort
    s.SelectedTendonType = 1; // plate variant 3
    // Marker values the fill must not touch. Sgl_Td shows it best: element 1 receives the row's
    // 200.5 while element 0 keeps 1.25.
    s.CurSuuryouJyouken.Int_Stdd1 = 77;
    s.CurSuuryouJyouken.Sgl_HorzSpace = 9.5f;
    s.CurSuuryouJyouken.Sgl_Td[0] = 1.25f;

    ResultSelection::FillQuantityConditions(s);
    const typ_Anc& q = s.CurSuuryouJyouken;
    EXPECT_EQ(q.Int_Stdd2, 4); // TD_NUM 3 + 1
    EXPECT_EQ(q.Int_StepNumAnc, 1);
    EXPECT_EQ(q.TDCODENUM, 1);
    EXPECT_EQ(q.TDMECODENUM, 1);
    EXPECT_EQ(q.TDSTCODE, 0);
    EXPECT_FLOAT_EQ(q.Sgl_FixL, 6.0f);
    EXPECT_FLOAT_EQ(q.Sgl_Td[1], 200.5f);
    EXPECT_EQ(q.Int_DigFAI, 115); // drilling kind 1 of tendon type 0
    EXPECT_EQ(q.byt_BindType, 1);
    EXPECT_FLOAT_EQ(q.Sgl_RestL, 1200.0f);
    EXPECT_EQ(q.intTdPltLeg, 103);
    EXPECT_FLOAT_EQ(q.Sgl_PlateThick, 23.0f);
    EXPECT_EQ(q.byt_Extention, 2);
    EXPECT_FLOAT_EQ(q.sngHeisoku, 0.75f);
    // The fields the dialog does not name keep what the library held.
    EXPECT_EQ(q.Int_Stdd1, 77);
    EXPECT_FLOAT_EQ(q.Sgl_HorzSpace, 9.5f);
    EXPECT_FLOAT_EQ(q.Sgl_Td[0], 1.25f);

    // An entered drilling diameter replaces the specification's.
    s.CurrentAncData.intGSakukouType = 1;
    s.CurrentAncData.intGSakukou = 146;
    // Filling again on the same state replaces the 115 of the first run, so the call can be
    // repeated after an input has changed.
    ResultSelection::FillQuantityConditions(s);
    EXPECT_EQ(s.CurSuuryouJyouken.Int_DigFAI, 146);
}

TEST_F(ResultSelectionTest, TypedFreeLengthIsStoredWithinTheLimits)
{
    // Display row 1 is result row 0 (La 4.5).
    auto e = ResultSelection::EnterFreeLength(s, 1, "5", sink);
    // The length is shown with two decimals and the total adds the row's La: 4.5 + 5.0 = 9.50. The
    // value goes into the result row and both texts into the table cells as well as the answer,
    // and these must stay in step.
    EXPECT_TRUE(e.accepted);
    EXPECT_EQ(e.freeText, "5.00");
    EXPECT_EQ(e.totalText, "9.50");
    EXPECT_FLOAT_EQ(s.CalcRows[0].sngFreeLen, 5.0f);
    EXPECT_EQ(s.ResultTable.cell(1, 9).text, "5.00");
    EXPECT_EQ(s.ResultTable.cell(1, 10).text, "9.50");
    EXPECT_TRUE(sink.messages.empty());

    // Outside 4.0 .. 40.0: the input check's message, the stored value back.
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"3.9", "アンカー自由長に範囲外の数値が入力されました。\r入力範囲：4.0 ～ 40.0"},
        {"40.5", "アンカー自由長に範囲外の数値が入力されました。\r入力範囲：4.0 ～ 40.0"},
        {"-5", "アンカー自由長に範囲外の数値が入力されました。\r入力範囲：4.0 ～ 40.0"},
        {"abc", "アンカー自由長に数値以外の文字が入力されました。\r数値を入力してください。"},
    };
    for (const auto& c : refused) {
        // Cleared in each pass because exactly one message per refused text is asserted.
        sink.messages.clear();
        e = ResultSelection::EnterFreeLength(s, 1, c.text, sink);
        EXPECT_FALSE(e.accepted) << c.text;
        // A refusal hands back the stored 5.00 and its total, which lets the caller put the last
        // good value back into the cell. "-5" is reported as out of range and not as text, so the
        // sign is read as part of a number.
        EXPECT_EQ(e.freeText, "5.00") << c.text;
        EXPECT_EQ(e.totalText, "9.50") << c.text;
        EXPECT_FLOAT_EQ(s.CalcRows[0].sngFreeLen, 5.0f);
        ASSERT_EQ(sink.messages.size(), 1u) << c.text;
        EXPECT_EQ(sink.messages[0].text, c.message);
        EXPECT_EQ(sink.messages[0].caption, "入力エラー");
    }

    // The limits themselves are inside.
    EXPECT_TRUE(ResultSelection::EnterFreeLength(s, 1, "40", sink).accepted);
    EXPECT_TRUE(ResultSelection::EnterFreeLength(s, 1, "4.0", sink).accepted);

    // Blank or 0 clears the free length and both cells.
    for (const char* text : {"", "0", "  "}) {
        // Entering 12 first gives each text something to clear; otherwise the second and third
        // would find the row already empty.
        ResultSelection::EnterFreeLength(s, 1, "12", sink);
        // 0 lies below the limit of 4.0 and is still accepted, because it stands for no free
        // length, so it must not fall under the range check. The total goes blank as well and does
        // not show La alone.
        e = ResultSelection::EnterFreeLength(s, 1, text, sink);
        EXPECT_TRUE(e.accepted);
        EXPECT_EQ(e.freeText, "");
        EXPECT_EQ(e.totalText, "");
        EXPECT_FLOAT_EQ(s.CalcRows[0].sngFreeLen, 0.0f);
        EXPECT_EQ(s.ResultTable.cell(1, 10).text, "");
    }
}

TEST_F(ResultSelectionTest, FreeLengthGoesToTheRowShownUnderTheSort)
{
    s.ResultSortMode = 1;
    basCal::FillResultTable(s);
    const auto e = ResultSelection::EnterFreeLength(s, 1, "10.25", sink);
    EXPECT_EQ(e.totalText, "16.25"); // La 6.0 of result row 1
    EXPECT_FLOAT_EQ(s.CalcRows[1].sngFreeLen, 10.25f);
    EXPECT_FLOAT_EQ(s.CalcRows[0].sngFreeLen, 0.0f);
    // Kept and restored by a new run of the same rows.
    DataKeeperForAncDll(s).KeepFreeLength();
    s.CalcRows[1].sngFreeLen = 0.0f;
    // Keeping and restoring use two separate temporary keepers, so the saved lengths outlast the
    // object that saved them. The 0 set in between plays the part of the new run.
    DataKeeperForAncDll(s).RestoreFreeLength();
    // Restoring changes the result row; the table is filled again so that its cell shows the
    // length.
    basCal::FillResultTable(s);
    EXPECT_EQ(s.ResultTable.cell(1, 9).text, "10.25");
}

TEST_F(ResultSelectionTest, RowWithoutSpecificationTakesNoFreeLength)
{
    // The number itself is valid, but display row 3 is the OUT row. The refusal is silent, so a
    // caller has to look at accepted and cannot wait for a message.
    const auto e = ResultSelection::EnterFreeLength(s, 3, "5", sink);
    EXPECT_FALSE(e.accepted);
    EXPECT_FLOAT_EQ(s.CalcRows[2].sngFreeLen, 0.0f);
    EXPECT_TRUE(sink.messages.empty());
}

// Keeps the calls in order. Comparing the whole vector therefore also checks that ClearSakkouTyo
// comes before ClearFreeLength and that neither runs twice.
struct RecordingAccessor : DataAccessorForDLL {
    void ClearSakkouTyo() override { calls.push_back("ClearSakkouTyo"); }
    void ClearFreeLength() override { calls.push_back("ClearFreeLength"); }
    std::vector<std::string> calls;
};

TEST_F(ResultSelectionTest, ClosingWithoutAnotherWayClearsTheMainProgramsLengths)
{
    const struct {
        // Of the values tried, 2 triggers the calls; with 0, 3 and 4 the accessor is neither
        // called nor released.
        std::uint8_t closed1;
        bool called;
    } cases[] = {{2, true}, {0, false}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        // The test holds its own shared pointer so that calls can be read after the state has
        // dropped its one. Each pass needs a new accessor because the pass with Closed1 2 clears
        // MainAccessor.
        auto accessor = std::make_shared<RecordingAccessor>();
        s.MainAccessor = accessor;
        s.Closed1 = c.closed1;
        ResultSelection::ResultDialogClosing(s);
        if (c.called) {
            EXPECT_EQ(accessor->calls, (std::vector<std::string>{"ClearSakkouTyo", "ClearFreeLength"}));
            EXPECT_EQ(s.MainAccessor, nullptr);
        } else {
            EXPECT_TRUE(accessor->calls.empty()) << int(c.closed1);
            EXPECT_EQ(s.MainAccessor, accessor);
        }
    }
    // With no accessor set, a Closed1 of 2 has to return quietly and not call through a null
    // pointer.
    s.MainAccessor.reset();
    s.Closed1 = 2;
    ResultSelection::ResultDialogClosing(s); // nothing to call
}

} // namespace
} // namespace tarvek::anchor

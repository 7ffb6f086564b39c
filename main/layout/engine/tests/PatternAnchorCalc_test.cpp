/*
 * Runs the anchor calculation of search patterns against a fake library and checks where its rows
 * end up. The fake stamps its rows with the call number, so a value read back tells which call
 * wrote it. SearchRun keeps one record, one set of search tables and one library over several
 * pattern() calls, so a later pattern continues from the slots the earlier ones used up. The last
 * two tests need no library and check the table's limit and the free length unit directly.
 */
#include "main/layout/engine/PatternAnchorCalc.h"

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/AncResultRecords.h"
#include "common/VbError.h"
#include "main/data/SearchTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::layout {
namespace {

// A library whose every calculation gives `rows` result rows, numbered by
// the call so each pattern's rows can be told apart.
class FakeLibrary : public PatternAnchorLibrary {
public:
    int rows = 2;
    bool refuse = false;
    int calls = 0;
    // Comes back as the outcome's Code when the record was accepted; a refused record gives 2
    // while this is still 0.
    std::int16_t status = 0;

    bool CheckInput(const anchor::typANCINF&, RecordingMessageSink& messages) override
    {
        if (refuse)
            messages.show({"ｱﾝｶｰ傾角が範囲外です。", "入力エラー", MessageIcon::Exclamation});
        return !refuse;
    }
    void ExecCalcA(const anchor::typANCINF&, std::int16_t, std::int16_t, std::shared_ptr<anchor::CDataCheck>) override
    {
        ++calls;
    }
    std::int16_t ResultCount() const override { return static_cast<std::int16_t>(rows); }
    std::int16_t ResErrorNumber() const override { return status; }
    void MVkekka(std::vector<anchor::TypKekka>& out) const override
    {
        // Results are written from index 0 without resizing, so the caller must hand over at least
        // `rows` entries.
        for (int i = 0; i < rows; ++i)
            out[static_cast<std::size_t>(i)].Tendon = "T" + std::to_string(calls) + "-" + std::to_string(i);
    }
    void Joy(std::vector<anchor::typ_Anc>& out) const override
    {
        // Anchor rows start at index 1, unlike the results, so `out` needs rows + 1 entries. Row 1
        // of the second call gets 2 x 10 + 1 = 21.
        for (int i = 1; i <= rows; ++i)
            out[static_cast<std::size_t>(i)].Int_Stdd1 = static_cast<std::int16_t>(calls * 10 + i);
    }
};

struct SearchRun {
    anchor::typANCINF record;
    LayoutSearchTables tables;
    FakeLibrary library;

    SearchRun()
    {
        record.intTendonNum = 2;
        tables.StartSearch(10);
    }
    PatternCalcOutcome pattern(bool store = true)
    {
        PatternCalcInput in;
        in.Record = &record;
        in.StoreAnchorRows = store;
        return RunPatternAnchorCalc(library, in, tables);
    }
};

TEST(PatternAnchorCalc, RowsOfEachPatternLandParallelToTheResults)
{
    SearchRun r;
    for (int p = 0; p < 3; ++p)
        r.pattern();
    EXPECT_EQ(r.tables.PatternAnchorRowsStored, 6);
    EXPECT_EQ(r.tables.PatternAnchorRowsCalls, 3);
    EXPECT_EQ(r.tables.PatternAnchorRows[0].Int_Stdd1, 11);
    // Slot 3 is the second row of the second pattern: slots 0 and 1 belong to the first call, and
    // 2 x 10 + 2 = 22.
    EXPECT_EQ(r.tables.PatternAnchorRows[3].Int_Stdd1, 22);
    EXPECT_EQ(r.tables.PatternAnchorRows[5].Int_Stdd1, 32);
    EXPECT_EQ(r.tables.PatternAnchorRows[6], anchor::typ_Anc{});
}

TEST(PatternAnchorCalc, ResultRowsWithAnEmptyEntryAfterThem)
{
    SearchRun r;
    r.library.status = 1;
    const PatternCalcOutcome out = r.pattern();
    ASSERT_EQ(out.Results.size(), 3u);
    EXPECT_EQ(out.Results[1].Tendon, "T1-1");
    EXPECT_EQ(out.Results[2], anchor::TypKekka{});
    EXPECT_EQ(out.Code, 1);

    r.library.rows = 0;
    const PatternCalcOutcome none = r.pattern();
    EXPECT_EQ(none.ResultCount, 0);
    ASSERT_EQ(none.Results.size(), 1u);
    EXPECT_EQ(none.Results[0], anchor::TypKekka{});
}

TEST(PatternAnchorCalc, ARedrawLeavesTheAnchorRowsOfTheSearchAlone)
{
    SearchRun r;
    r.pattern();
    // A copy by value, so the redraw below cannot change what it is compared with.
    const LayoutSearchTables before = r.tables;
    const PatternCalcOutcome out = r.pattern(false);
    // T2 shows that the library did calculate again; just the storing was left out.
    EXPECT_EQ(out.Results[0].Tendon, "T2-0");
    EXPECT_EQ(r.tables.PatternAnchorRows, before.PatternAnchorRows);
    EXPECT_EQ(r.tables.PatternAnchorRowsStored, 2);
    EXPECT_EQ(r.tables.PatternAnchorRowsCalls, 1);
}

TEST(PatternAnchorCalc, ARefusedRecordGetsNoRowsNotThePreviousPatterns)
{
    SearchRun r;
    r.pattern();
    r.library.refuse = true;
    const PatternCalcOutcome out = r.pattern();
    EXPECT_EQ(r.library.calls, 1); // not calculated
    EXPECT_EQ(out.ResultCount, 0);
    ASSERT_EQ(out.Results.size(), 1u);
    EXPECT_EQ(out.Code, 2);
    ASSERT_TRUE(out.Refusal.has_value());
    EXPECT_EQ(out.Refusal->text, "ｱﾝｶｰ傾角が範囲外です。");
    // its slots stay empty and the next pattern still lands on its own
    EXPECT_EQ(r.tables.PatternAnchorRows[2], anchor::typ_Anc{});
    EXPECT_EQ(r.tables.PatternAnchorRows[3], anchor::typ_Anc{});
    EXPECT_EQ(r.tables.PatternAnchorRowsStored, 4);
    r.library.refuse = false;
    r.pattern();
    // The third pattern is the library's second calculation, hence 21, and it lands on slot 4
    // because the refused pattern used up slots 2 and 3.
    EXPECT_EQ(r.tables.PatternAnchorRows[4].Int_Stdd1, 21);
}

TEST(PatternAnchorCalc, NoRowPastTheFiveHundredEntries)
{
    LayoutSearchTables t;
    t.StartSearch(0);
    // Two rows from here would need slots 499 and 500, one past the last; entry 0 of `joy` holds
    // no row.
    t.PatternAnchorRowsStored = 499;
    std::vector<anchor::typ_Anc> joy(3);
    EXPECT_THROW(StoreJoyRows(t, joy, 2), VbError);
}

TEST(PatternAnchorCalc, FreeLengthUnit)
{
    EXPECT_EQ(FreeLengthUnit(0, 0.25), 0.5);
    EXPECT_EQ(FreeLengthUnit(1, 0.25), 1.0);
    EXPECT_EQ(FreeLengthUnit(2, 0.25), 0.25);
    // The value passes through single precision, so 0.3 comes back as 0.3f; 0.25 is exact in both
    // and would not show it.
    EXPECT_EQ(FreeLengthUnit(2, 0.3), static_cast<double>(0.3f));
}

} // namespace
} // namespace tarvek::layout

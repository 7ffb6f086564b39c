// The quantity reports over the lists the quantity engine builds for a small
// case: two anchor types, the load 450 kN, the loss rate 2.2.

#include "main/reports/engine/QuantitySheets.h"

#include "main/reports/engine/tests/QuantityListsFixture.h"
#include "platform/reports/engine/ReportImageStore.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace tarvek::mainreports::quantity_sheets_from_lists_test {

namespace fs = std::filesystem;
using estimate::clsSuuryouList;
using reports::TextItem;

using quantity_fixture::EngineLists;

// Collects the non-empty texts of a page in the order of the page's items. The strings are copied,
// so the result doesn't depend on the sheet afterwards.
std::vector<std::string> TextsOf(const reports::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item))
            if (!t->text.empty())
                texts.push_back(t->text);
    return texts;
}

// Compares whole texts: "A" isn't found inside "アンカー設置 (A) 計算書", and an expected text must match
// down to its spaces.
bool Shows(const reports::Sheet& sheet, const std::string& text)
{
    const auto texts = TextsOf(sheet);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

PreviewSettings Shipped()
{
    return PreviewSettings{fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form", true, {}};
}

TEST(QuantitySheetsFromLists, TheSheetPrintsTheSummaryBothTypesAndTheTally)
{
    // Default lists, with the relocations entered; the wide variant would bring in a number wider
    // than the quantity field and so spoil the check for no messages below.
    EngineLists lists;
    reports::ReportImageStore store;
    reports::ReportControl rpt(store);
    RecordingMessageSink sink;
    // as the list window's "print together" leaves them: every part flagged
    lists.state.QuantitySummaryGroup->IsPrintOut = true;
    for (std::int16_t g = 1; g <= lists.state.QuantityCalcSheets->Count(); ++g)
        lists.state.QuantityCalcSheets->Item(g)->IsPrintOut = true;
    lists.state.QuantityTallyGroup->IsPrintOut = true;
    // One page for the summary, one for each of the two types and one for the tally: 1 + 2 + 1 =
    // 4.
    EXPECT_EQ(MakeQuantitySheetReport(rpt, Shipped(), lists.Lists(), sink), 4);
    const auto& doc = rpt.Document();
    ASSERT_EQ(doc.PageCount(), 4);
    EXPECT_TRUE(Shows(doc.Page(1), "アンカー工 総括表"));
    EXPECT_TRUE(Shows(doc.Page(2), "アンカー設置 (A) 計算書"));
    EXPECT_TRUE(Shows(doc.Page(3), "アンカー設置 (L=12.500m) 計算書")); // unnamed: its anchor length
    EXPECT_TRUE(Shows(doc.Page(4), "アンカー設置 集計表(参考)"));
    // The two pages in the middle are the ones for a single anchor; the summary and the tally
    // don't belong in this loop.
    for (int p : {2, 3}) {
        EXPECT_TRUE(Shows(doc.Page(p), "(アンカー1本当たり)")) << p;
        EXPECT_TRUE(Shows(doc.Page(p), "ロス率    K=2.2")) << p;
        // The remark with a single space must be gone: the sheets print it with the widened gap of
        // the line above, and both forms on one page would mean the remark was printed twice.
        EXPECT_FALSE(Shows(doc.Page(p), "ロス率 K=2.2")) << p;
        EXPECT_TRUE(Shows(doc.Page(p), "f=450.0kN")) << p;
    }
    EXPECT_TRUE(Shows(doc.Page(4), "ロス率    K=2.2"));
    EXPECT_TRUE(Shows(doc.Page(4), "ΣL=76.0m")); // 5 × 8 m + 3 × (10 + 2) m
    EXPECT_EQ(sink.messages.size(), 0u);
    EXPECT_EQ(doc.problems.size(), 0u);
}

TEST(QuantitySheetsFromLists, TheListPutsBothTypesAndTheTotalOnOnePage)
{
    EngineLists lists;
    reports::ReportImageStore store;
    reports::ReportControl rpt(store);
    RecordingMessageSink sink;
    // Header type 1 heads the columns with the tendon lengths. Two types and the total fit the 14
    // columns of one block, hence one page. No part is flagged here, since the list doesn't wait
    // for the print flags.
    EXPECT_EQ(MakeQuantityListReport(rpt, Shipped(), 1, lists.Lists(), sink), 1);
    const auto& page = rpt.Document().Page(1);
    EXPECT_TRUE(Shows(page, "No.1"));
    EXPECT_TRUE(Shows(page, "No.2"));
    // A column without a type stays without a number.
    EXPECT_FALSE(Shows(page, "No.3"));
    EXPECT_TRUE(Shows(page, "合計"));
    EXPECT_TRUE(Shows(page, "5本"));
    EXPECT_TRUE(Shows(page, "3本"));
    EXPECT_TRUE(Shows(page, "ロス率    K=2.2"));
    EXPECT_EQ(sink.messages.size(), 0u);
    EXPECT_EQ(rpt.Document().problems.size(), 0u);
}

} // namespace tarvek::mainreports::quantity_sheets_from_lists_test

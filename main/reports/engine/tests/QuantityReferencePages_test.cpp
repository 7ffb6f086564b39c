// The quantity reports of the reference case (QuantityReferenceCase.h) as
// the list window's print buttons make them after 計算書作成: every number a
// page prints can be worked out from the others and from the conditions.
//
// The case by hand: three types of 6, 6 and 5 anchors (17 in all) behind a
// 0.5 m frame, drilled 6.0 + 4.5, 4.0 + 4.5 and 8.5 + 2.0 + 4.5 m (ΣL 10.5,
// 8.5 and 15.0 m, anchor lengths 11.0, 9.0 and 15.5 m), φ115 mm, K 2.2:
//   grout of one anchor 0.115² × π / 4 × ΣL × 3.2 = 0.349, 0.283, 0.499 m3,
//   printed 0.35, 0.28, 0.50; of the types 6 × 0.35 = 2.10, 6 × 0.28 = 1.68,
//   5 × 0.50 = 2.50; in all 6.28;
//   relocations 3 over 17 anchors: 0.176 per anchor, printed 0.18; the
//   types' shares 3 × 6 / 17 = 1.06 (twice) and 3 × 5 / 17 = 0.88;
//   the SSL bearing plate 250 × 250 × 19 mm of steel (7.85): 9.322 kg,
//   6 × 9.322 = 55.932, 5 × 9.322 = 46.610, 17 × 9.322 = 158.474.

#include "main/reports/engine/QuantitySheets.h"
#include "main/reports/engine/tests/QuantityReferenceCase.h"

#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportFonts.h"
#include "platform/reports/engine/ReportImageStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarvek::mainreports {
namespace {

namespace fs = std::filesystem;
using reports::TextItem;

// The texts of one printed row, left to right.
using Row = std::vector<std::string>;

// The rows of a page of 31 rows below its title block (1000, 1400 high),
// each 800 high; the title block's texts are row 0.
std::map<int, Row> RowsOf(const reports::Sheet& sheet)
{
    std::map<int, std::vector<const TextItem*>> byRow;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item); t != nullptr && !t->text.empty()) {
            const int r = t->box.top < 2400 ? 0 : (t->box.top - 2400) / 800 + 1;
            byRow[r].push_back(t);
        }
    std::map<int, Row> rows;
    for (auto& [r, texts] : byRow) {
        std::stable_sort(texts.begin(), texts.end(),
                         [](const TextItem* a, const TextItem* b) { return a->box.left < b->box.left; });
        for (const TextItem* t : texts)
            rows[r].push_back(t->text);
    }
    return rows;
}

// The row that begins with `first`.
Row RowOf(const reports::Sheet& sheet, const std::string& first)
{
    for (const auto& [r, row] : RowsOf(sheet))
        if (r > 0 && row.front() == first)
            return row;
    return {};
}

bool Holds(const Row& row, const std::string& text)
{
    return std::find(row.begin(), row.end(), text) != row.end();
}

struct Printed {
    std::unique_ptr<reports::ReportImageStore> store = std::make_unique<reports::ReportImageStore>();
    std::unique_ptr<reports::ReportControl> rpt = std::make_unique<reports::ReportControl>(*store);
    const reports::ReportDocument& Doc() const { return rpt->Document(); }
};

class QuantityReferencePages : public ::testing::Test {
protected:
    QuantityReferencePages()
    {
        q.window.whileShown = [this](quantity::QuantityListSession& session) {
            session.SetBulk(true); // "総括/計算/集計を一括で出力する"
            session.SetPrintFlags();
            const PreviewSettings settings{fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form", true, {}};
            EXPECT_EQ(MakeQuantitySheetReport(*sheets.rpt, settings, session.Lists(), sink), 5);
            EXPECT_EQ(MakeQuantityListReport(*list.rpt, settings, 0, session.Lists(), sink), 1);
        };
        built = q.Build();
    }

    quantity_reference::ReferenceCase q;
    quantity::BuildOutcome built{};
    Printed sheets, list;
    RecordingMessageSink sink;
};

TEST_F(QuantityReferencePages, EveryPageIsPrintedWithoutAMessageOrACondensedText)
{
    ASSERT_EQ(built, quantity::BuildOutcome::Shown);
    EXPECT_TRUE(q.sink.messages.empty()) << q.sink.messages.front().text;
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_TRUE(sheets.Doc().problems.empty()) << sheets.Doc().problems.front().text;
    EXPECT_TRUE(list.Doc().problems.empty()) << list.Doc().problems.front().text;
}

// The summary, the sheet titles and the list's column heads name the types
// alike: by their anchor lengths, as the batch naming gave them.
TEST_F(QuantityReferencePages, TheTypesAreNamedAlikeOnEveryPage)
{
    ASSERT_EQ(built, quantity::BuildOutcome::Shown);
    const char* names[] = {"11.0m", "9.0m", "15.5m"};
    const char* counts[] = {"6.0", "6.0", "5.0"};
    const auto summary = RowsOf(sheets.Doc().Page(1));
    const auto head = RowsOf(list.Doc().Page(1)).at(0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Holds(summary.at(k + 1), names[k])) << names[k];
        EXPECT_TRUE(Holds(summary.at(k + 1), counts[k])) << names[k];
        EXPECT_TRUE(
            Holds(RowsOf(sheets.Doc().Page(k + 2)).at(0), std::string("アンカー設置 (") + names[k] + ") 計算書"))
            << names[k];
        EXPECT_TRUE(Holds(head, "No." + std::to_string(k + 1)));
        EXPECT_TRUE(Holds(head, names[k]));
    }
    EXPECT_TRUE(Holds(head, "6本"));
    EXPECT_TRUE(Holds(head, "5本"));
}

TEST_F(QuantityReferencePages, TheGroutOfTheTypesIsTheRoundedGroutOfOneAnchorTimesTheirCount)
{
    ASSERT_EQ(built, quantity::BuildOutcome::Shown);
    const char* perAnchor[] = {"0.35", "0.28", "0.50"};
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Holds(RowOf(sheets.Doc().Page(k + 2), "グラウト注入打設"), perAnchor[k])) << k;
    EXPECT_EQ(RowOf(list.Doc().Page(1), "グラウト注入打設"),
              (Row{"グラウト注入打設", "m3", "2.10", "1.68", "2.50", "6.28", "ロス率    K=2.2"}));
}

// One anchor's share of the relocations prints rounded, with the division
// it comes from; the tally says the shares go by the counts.
TEST_F(QuantityReferencePages, TheRelocationsPerAnchorSayWhatTheyWereDividedFrom)
{
    ASSERT_EQ(built, quantity::BuildOutcome::Shown);
    for (int page = 2; page <= 4; ++page)
        EXPECT_EQ(RowOf(sheets.Doc().Page(page), "ボーリングマシン移設"),
                  (Row{"ボーリングマシン移設", "回", "0.18", "3回÷17本"}))
            << page;
    EXPECT_EQ(RowOf(sheets.Doc().Page(5), "ボーリングマシン移設"),
              (Row{"ボーリングマシン移設", "回", "3.00", "本数比で按分"}));
    EXPECT_EQ(RowOf(list.Doc().Page(1), "ボーリングマシン移設"),
              (Row{"ボーリングマシン移設", "回", "1.06", "1.06", "0.88", "3.00", "本数比で按分"}));
}

// The totals of a material are the quantity of one anchor as printed times
// the count, also for the bearing plate the SSL anchor's rule weighs.
TEST_F(QuantityReferencePages, AMaterialsTotalsAreItsPrintedQuantityTimesTheCounts)
{
    ASSERT_EQ(built, quantity::BuildOutcome::Shown);
    for (int page = 2; page <= 4; ++page)
        EXPECT_EQ(RowOf(sheets.Doc().Page(page), "アンカープレート"),
                  (Row{"アンカープレート", "□250×t19", "kg", "9.322", "比重=7.85"}))
            << page;
    EXPECT_EQ(RowOf(sheets.Doc().Page(5), "アンカープレート"),
              (Row{"アンカープレート", "□250×t19", "kg", "158.474", "比重=7.85"}));
    EXPECT_EQ(RowOf(list.Doc().Page(1), "アンカープレート"),
              (Row{"アンカープレート", "□250×t19", "kg", "55.932", "55.932", "46.610", "158.474", "比重=7.85"}));
}

// The longest item of the lists stays clear of the rules of its cell (3 mm
// to spare), on the sheets and on the list.
TEST_F(QuantityReferencePages, TheSteelItemStaysClearOfItsCellsRules)
{
    ASSERT_EQ(built, quantity::BuildOutcome::Shown);
    const std::string item = "アンカー鋼材加工・組立、挿入";
    for (const reports::ReportDocument* doc : {&sheets.Doc(), &list.Doc()}) {
        int seen = 0;
        for (const auto& entry : doc->Page(doc == &list.Doc() ? 1 : 2).items)
            if (const auto* t = std::get_if<TextItem>(&entry); t != nullptr && t->text == item) {
                ++seen;
                EXPECT_EQ(t->condense, 1.0);
                EXPECT_LE(reports::ReportFonts::TextWidth(t->text, t->sizeTenthPt) + 300, t->box.width());
            }
        EXPECT_EQ(seen, 1);
    }
}

} // namespace
} // namespace tarvek::mainreports

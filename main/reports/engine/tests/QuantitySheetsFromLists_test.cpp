// The quantity reports over the lists the quantity engine builds for a small
// case: two anchor types, the load 450 kN, the loss rate 2.2.

#include "main/reports/engine/QuantitySheets.h"

#include "common/notentered.h"
#include "main/data/CDataSuuryouJyouken.h"
#include "main/quantity/engine/QuantityListBuilder.h"
#include "main/quantity/engine/QuantityOverview.h"
#include "main/quantity/engine/QuantityState.h"
#include "platform/reports/engine/ReportImageStore.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace tarvek::mainreports::quantity_sheets_from_lists_test {

namespace fs = std::filesystem;
using casedata::CDataSuuryouJyouken;
using estimate::clsSuuryouList;
using reports::TextItem;

constexpr double X = kNotEnteredDouble;

void AddType(CDataSuuryouJyouken& q, const std::string& name, std::int16_t count, std::array<double, 5> lengths,
             double grout)
{
    auto row = q.AnctyouList->AddNew();
    row->AncName = name;
    row->AncHonsuu = count;
    row->HanPlateAtusa = 0.5;
    row->SakukouList(std::make_shared<casedata::SakukouLengths>(lengths.begin(), lengths.end()));
    row->Grout = grout;
}

struct EngineLists {
    quantity::QuantityState state;
    clsSuuryouList overview;

    EngineLists()
    {
        quantity::ListTexts texts;
        texts.SakukouType = "単管";
        texts.Kumitate = "現場組立加工";
        texts.Kouzai = "SSL";
        texts.Yobina = "CE6-5";
        texts.Bousyoku = "二重防食";
        texts.FieldTd = 450.0f;
        texts.PrintTogether = -1;
        CDataSuuryouJyouken q;
        q.Td = 450.0f;
        q.fai = 135.0;
        q.yotyou = 1.5;
        q.LossRitu = 2.2f;
        q.IsIsetu = -1;
        q.Isetu = 3.0f;
        q.IsAshiba = -1;
        q.Ashiba = 12.0f;
        q.IsBousyoku = -1;
        AddType(q, "A", 5, {8.0, X, X, X, X}, 0.37);
        AddType(q, "", 3, {10.0, X, X, 2.0, X}, 0.55);
        clsSuuryouList material;
        for (int type = 1; type <= 2; ++type) {
            auto g = material.AddNew();
            auto r = g->AddNew();
            r->Koumoku = "PC鋼より線";
            r->Kikaku = "SWPR7BL 12.7mm";
            r->Tani = "m";
            r->Suryou = 10.0f * static_cast<float>(type);
            r->SuryouString = "元";
        }
        quantity::BuildSummaryLists(texts, q, material, state);
        quantity::BuildOverviewList(texts, q, material, overview);
    }

    quantity::QuantityLists Lists()
    {
        return {state.QuantitySummaryGroup.get(), state.QuantityCalcSheets.get(), state.QuantityTallyGroup.get(),
                &overview};
    }
};

std::vector<std::string> TextsOf(const reports::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item))
            if (!t->text.empty())
                texts.push_back(t->text);
    return texts;
}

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
    EngineLists lists;
    reports::ReportImageStore store;
    reports::ReportControl rpt(store);
    RecordingMessageSink sink;
    // as the list window's "print together" leaves them: every part flagged
    lists.state.QuantitySummaryGroup->IsPrintOut = true;
    for (std::int16_t g = 1; g <= lists.state.QuantityCalcSheets->Count(); ++g)
        lists.state.QuantityCalcSheets->Item(g)->IsPrintOut = true;
    lists.state.QuantityTallyGroup->IsPrintOut = true;
    EXPECT_EQ(MakeQuantitySheetReport(rpt, Shipped(), lists.Lists(), sink), 4);
    const auto& doc = rpt.Document();
    ASSERT_EQ(doc.PageCount(), 4);
    EXPECT_TRUE(Shows(doc.Page(1), "アンカー工 総括表"));
    EXPECT_TRUE(Shows(doc.Page(2), "アンカー設置 (A) 計算書"));
    EXPECT_TRUE(Shows(doc.Page(3), "アンカー設置 (L=12.500m) 計算書")); // unnamed: its anchor length
    EXPECT_TRUE(Shows(doc.Page(4), "アンカー設置 集計表(参考)"));
    for (int p : {2, 3}) {
        EXPECT_TRUE(Shows(doc.Page(p), "(アンカー1本当たり)")) << p;
        EXPECT_TRUE(Shows(doc.Page(p), "ロス率    K=2.2")) << p;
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
    EXPECT_EQ(MakeQuantityListReport(rpt, Shipped(), 1, lists.Lists(), sink), 1);
    const auto& page = rpt.Document().Page(1);
    EXPECT_TRUE(Shows(page, "No.1"));
    EXPECT_TRUE(Shows(page, "No.2"));
    EXPECT_FALSE(Shows(page, "No.3"));
    EXPECT_TRUE(Shows(page, "合計"));
    EXPECT_TRUE(Shows(page, "5本"));
    EXPECT_TRUE(Shows(page, "3本"));
    EXPECT_TRUE(Shows(page, "ロス率    K=2.2"));
    EXPECT_EQ(sink.messages.size(), 0u);
    EXPECT_EQ(rpt.Document().problems.size(), 0u);
}

} // namespace tarvek::mainreports::quantity_sheets_from_lists_test

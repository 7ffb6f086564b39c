// The reference tables of the crib-frame quantity dialog: their rows as the
// handbooks list them and the values a chosen row hands back.

#include "cad/slopecommands/engine/cribquantity/ReferenceTables.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// Rows are counted from 1. The last two cases step outside the six rows: 0 hands back row 1 and 7
// hands back row 6, so a row out of range is pulled to the nearest end. Diameters come back as
// list indexes, not as text: 2 is D16 and 3 is D19.
TEST(CribReferenceTables, AnchorRowsHandBackDiametersAndLengths)
{
    // frame type, main diameter index, main length, auxiliary index, length
    const std::vector<std::tuple<int, const char*, int, int, int, int>> cases{
        {1, "F150", 2, 500, 0, 300}, {2, "F200", 2, 700, 0, 400},  {3, "F300", 3, 800, 1, 500},
        {4, "F400", 3, 800, 1, 700}, {5, "F500", 3, 1000, 2, 800}, {6, "F600", 3, 1000, 2, 800},
        {0, "F150", 2, 500, 0, 300}, {7, "F600", 3, 1000, 2, 800},
    };
    for (const auto& [row, type, mainDia, mainLen, auxDia, auxLen] : cases) {
        const AnchorReference got = AnchorReferenceAt(row);
        EXPECT_EQ(got.frameType, type) << "row " << row;
        EXPECT_EQ(got.mainDiameter, mainDia) << "row " << row;
        EXPECT_EQ(got.mainLength, mainLen) << "row " << row;
        EXPECT_EQ(got.auxDiameter, auxDia) << "row " << row;
        EXPECT_EQ(got.auxLength, auxLen) << "row " << row;
    }
}

TEST(CribReferenceTables, AnchorGridShowsTheSameRows)
{
    const ReferenceTable& table = AnchorReferenceTable();
    EXPECT_EQ(table.caption, "主・補助アンカーの参考値");
    EXPECT_EQ(table.okText, "決定");
    // ASSERT, since pages[0] is read next and would be out of bounds on an empty list.
    ASSERT_EQ(table.pages.size(), 1u);
    const ReferencePage& page = table.pages[0];
    EXPECT_EQ(page.citation, "新版フリーフレーム工法 2008年4月 P14");
    EXPECT_EQ(page.corner, "規格");
    ASSERT_EQ(page.headings.size(), 2u);
    EXPECT_EQ(page.headings[0][0].text, "主アンカー");
    EXPECT_EQ(page.headings[0][0].colSpan, 2);
    EXPECT_EQ(page.headings[0][1].text, "補助アンカー");
    ASSERT_EQ(page.headings[1].size(), 4u);
    EXPECT_EQ(page.headings[1][0].text, "径");
    EXPECT_EQ(page.headings[1][2].text, "経");
    EXPECT_EQ(page.headings[1][3].text, "長さ(mm)");
    ASSERT_EQ(page.cells.size(), 6u);
    EXPECT_EQ(page.rowHeadings[4], "F500");
    // cells counts from 0, so cells[2] is row 3 of AnchorReferenceAt: index 3 appears as D19 and
    // index 1 as D13. The grid text and the handed-back numbers have to be changed together.
    EXPECT_EQ(page.cells[2], (std::vector<std::string>{"D19", "800", "D13", "500"}));
    EXPECT_EQ(page.cells[5], (std::vector<std::string>{"D19", "1000", "D16", "800"}));
}

TEST(CribReferenceTables, SpecNamesByModeAndRow)
{
    // Mode 0 picks the f'ck and σck names and mode 1 the names like 18-8-25, with four rows each,
    // counted from 1. Row 9 gives the last name and row 0 the first, the same pull to the ends as
    // for the anchors.
    const std::vector<std::tuple<int, int, const char*>> cases{
        {0, 1, "f'ck＝18N/mm2"}, {0, 2, "f'ck＝21N/mm2"}, {0, 3, "σck＝18N/mm2"}, {0, 4, "σck＝21N/mm2"},
        {1, 1, "18-8-25"},       {1, 2, "18-8-40"},       {1, 3, "21-8-25"},      {1, 4, "21-8-40"},
        {0, 9, "σck＝21N/mm2"},  {1, 0, "18-8-25"},
    };
    for (const auto& [mode, row, name] : cases)
        EXPECT_EQ(SpecNameAt(mode, row), name) << "mode " << mode << " row " << row;
    const ReferenceTable& table = SpecNameReferenceTable();
    ASSERT_EQ(table.pages.size(), 2u);
    for (const ReferencePage& page : table.pages) {
        EXPECT_EQ(page.headings[0][0].text, "規格名");
        EXPECT_EQ(page.rowHeadings, (std::vector<std::string>{"F150", "F200", "F300", "F400"}));
    }
    // Page 1 matches mode 1: its fourth cell row is what SpecNameAt(1, 4) returns.
    EXPECT_EQ(table.pages[1].cells[3][0], "21-8-40");
}

TEST(CribReferenceTables, CorrectionFactorsFollowTheSource)
{
    // An unknown source falls back to source 0, not to the nearest one: 2 gives K 0.35, although
    // source 1 is closer. The citation falls back in the same way, so factors and citation stay a
    // pair.
    const std::vector<std::tuple<int, double, double, double, const char*>> cases{
        {0, 0.35, 0.195, 0.25, "見積参考資料 平成10年度 P6"},
        {1, 0.33, 0.18, 0.21, "吹付枠工 標準積算資料 平成9年5月 P10"},
        {2, 0.35, 0.195, 0.25, "見積参考資料 平成10年度 P6"},
        {-1, 0.35, 0.195, 0.25, "見積参考資料 平成10年度 P6"},
    };
    for (const auto& [source, k, kt, km, citation] : cases) {
        const CorrectionFactors got = CorrectionFactorsOf(source);
        EXPECT_EQ(got.K, k) << source;
        EXPECT_EQ(got.Kt, kt) << source;
        EXPECT_EQ(got.Km, km) << source;
        EXPECT_EQ(CorrectionFactorCitation(source), citation) << source;
    }
    const ReferenceTable& table = CorrectionFactorReferenceTable();
    EXPECT_EQ(table.sourceLabel, "出典");
    ASSERT_EQ(table.pages.size(), 2u);
    EXPECT_EQ(table.pages[0].source, "フリーフレーム協会");
    EXPECT_EQ(table.pages[1].source, "(社) 全国特定法面保護協会");
    EXPECT_EQ(table.pages[0].corner, "材料名");
    // The cells follow the order K, Kt, Km, so cells[1] shows Kt, 0.18 for source 1, and cells[2]
    // shows Km, 0.25 for source 0, each as text with its plus sign.
    EXPECT_EQ(table.pages[1].cells[1], (std::vector<std::string>{" ＋ 0.18", "凹凸部、変形部、端部等を含む。"}));
    EXPECT_EQ(table.pages[0].cells[2], (std::vector<std::string>{" ＋ 0.25", "重ね継手、凹凸部、端部切損等を含む。"}));
    EXPECT_EQ(table.pages[0].rowHeadings, (std::vector<std::string>{"吹付モルタル", "型枠", "主鉄筋"}));
}

} // namespace
} // namespace tarvek::cad::slope

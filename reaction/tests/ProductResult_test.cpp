#include "reaction/engine/ProductResult.h"

#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The precast result window's rules on catalogues built in memory: every
// row is named after its own catalogue row ("R19"), so that a grid cell
// shows at once which row it was filled from.

namespace tarvek::reaction::productresult {
namespace {

// rows 1..count; row i: name "R<i>", column 2 = 100 + i, column 3 = 200 + i,
// column 5 = 10, area and Ta as given for all rows
std::vector<CatalogueRow> catalogue(int count, double area = 0.5, double ta = 300, int aCol = 6, int taCol = 7)
{
    std::vector<CatalogueRow> rows(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        CatalogueRow& r = rows[static_cast<std::size_t>(i - 1)];
        r.Name = "R" + std::to_string(i);
        r.Col[2] = 100 + i;
        r.Col[3] = 200 + i;
        r.Col[5] = 10;
        r.Col[static_cast<std::size_t>(aCol)] = area;
        r.Col[static_cast<std::size_t>(taCol)] = ta;
        r.Col[8] += 0.25;
        r.Col[9] += 0.75;
    }
    return rows;
}

const ProductFamilyLayout& family(std::int16_t typeHan)
{
    const ProductFamilyLayout* f = FindFamilyLayout(typeHan);
    EXPECT_NE(f, nullptr);
    return *f;
}

const Verdicts kPassAll{100.0f, false, 0.0f};

TEST(ProductFamilies, EveryBodyTypeOfTheWindowHasOneFamily)
{
    for (std::int16_t t = 6; t <= 23; ++t)
        EXPECT_NE(FindFamilyLayout(t), nullptr) << t;
    EXPECT_EQ(FindFamilyLayout(5), nullptr);
    EXPECT_EQ(FindFamilyLayout(24), nullptr);
}

struct RowCountCase {
    std::int16_t typeHan;
    std::int16_t subType;
    int rowCount;
    int gridRows;
};

class ProductRowCounts : public testing::TestWithParam<RowCountCase> {};

TEST_P(ProductRowCounts, FollowTheFamilyTable)
{
    const RowCountCase& c = GetParam();
    const ProductFamilyLayout& f = family(c.typeHan);
    const ProductGrid grid = FillProductGrid(f, c.subType, catalogue(80), kPassAll, "");
    EXPECT_EQ(ProductRowCount(f, c.subType), c.rowCount);
    EXPECT_EQ(grid.ProductRowCount, c.rowCount);
    EXPECT_EQ(grid.GridRows, c.gridRows);
}

INSTANTIATE_TEST_SUITE_P(
    Families, ProductRowCounts,
    testing::Values(RowCountCase{6, 1, 6, 25}, RowCountCase{7, 0, 8, 25}, RowCountCase{7, 2, 5, 25},
                    RowCountCase{8, 0, 4, 25}, RowCountCase{8, 1, 5, 25}, RowCountCase{9, 0, 19, 25},
                    RowCountCase{10, 0, 5, 25}, RowCountCase{11, 1, 40, 40}, RowCountCase{11, 3, 3, 25},
                    RowCountCase{12, 2, 32, 32}, RowCountCase{13, 2, 1, 25}, RowCountCase{14, 0, 13, 25},
                    RowCountCase{14, 2, 0, 25}, RowCountCase{15, 1, 0, 25}, RowCountCase{17, 1, 12, 25},
                    RowCountCase{18, 1, 36, 36}, RowCountCase{19, 1, 11, 25}, RowCountCase{20, 0, 27, 27},
                    RowCountCase{21, 0, 13, 25}, RowCountCase{22, 1, 6, 25}, RowCountCase{23, 1, 9, 25}),
    [](const testing::TestParamInfo<RowCountCase>& info) {
        return "Type" + std::to_string(info.param.typeHan) + "Sub" + std::to_string(info.param.subType);
    });

TEST(SizeMatrixGrid, PcSemiSquareShowsRows19To36InThreeGroupsOfSix)
{
    const ProductGrid grid = FillProductGrid(family(6), 1, catalogue(54, 0.36), kPassAll, "");
    ASSERT_EQ(grid.GridColumns, 7);
    EXPECT_EQ(grid.CheckColumns, (std::vector<int>{2, 4, 6}));
    for (int g = 1; g <= 3; ++g) {
        for (int r = 1; r <= 6; ++r) {
            const GridCell* name = grid.Cell(2 * g + 1, r);
            ASSERT_NE(name, nullptr) << g << "," << r;
            EXPECT_EQ(name->Text, "R" + std::to_string(18 + (g - 1) * 6 + r));
        }
    }
    // Ta of the group-1 product, one decimal and three spaces
    EXPECT_EQ(grid.Cell(1, 1)->Text, "300.0   ");
    EXPECT_EQ(grid.HeaderRow2[2], "0.360");
    EXPECT_EQ(grid.HeaderRow1[1], "許容ｱﾝｶｰ力\nTa(kN/本)");
}

TEST(SizeMatrixGrid, HeaderAreasComeFromTheFirstRowOfEachBlock)
{
    std::vector<CatalogueRow> rows = catalogue(54);
    rows[18].Col[6] = 0.111; // row 19
    rows[24].Col[6] = 0.222; // row 25
    rows[30].Col[6] = 0.333; // row 31
    const ProductGrid grid = FillProductGrid(family(6), 1, rows, kPassAll, "");
    EXPECT_EQ(grid.HeaderRow2[2], "0.111");
    EXPECT_EQ(grid.HeaderRow2[4], "0.222");
    EXPECT_EQ(grid.HeaderRow2[6], "0.333");
}

struct MatrixCase {
    const char* description;
    std::int16_t typeHan;
    std::int16_t subType;
    std::vector<int> firstRowOfGroup;
    int classes;
};

class SizeMatrixBlocks : public testing::TestWithParam<MatrixCase> {};

TEST_P(SizeMatrixBlocks, GroupsAreConsecutiveBlocks)
{
    const MatrixCase& c = GetParam();
    const ProductGrid grid = FillProductGrid(family(c.typeHan), c.subType, catalogue(60), kPassAll, "");
    for (std::size_t g = 0; g < c.firstRowOfGroup.size(); ++g) {
        const int col = 2 * static_cast<int>(g + 1) + 1;
        EXPECT_EQ(grid.Cell(col, 1)->Text, "R" + std::to_string(c.firstRowOfGroup[g]));
        EXPECT_EQ(grid.Cell(col, c.classes)->Text, "R" + std::to_string(c.firstRowOfGroup[g] + c.classes - 1));
        EXPECT_EQ(grid.Cell(col, c.classes + 1), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, SizeMatrixBlocks,
                         testing::Values(MatrixCase{"PUC cross groups of eight", 7, 0, {1, 9, 17}, 8},
                                         MatrixCase{"PUC square groups of five", 7, 2, {40, 45, 50}, 5},
                                         MatrixCase{"fit frame N", 8, 0, {1, 5}, 4},
                                         MatrixCase{"fit frame WEB", 8, 1, {9, 14}, 5}),
                         [](const testing::TestParamInfo<MatrixCase>& info) {
                             return test_support::CaseName(info.param.description);
                         });

TEST(Verdicts, TaEqualToTdDashPassesAndTheBearingCheckFollowsIsSiji)
{
    const Verdicts checked{100.0f, true, 250.0f};
    EXPECT_TRUE(AnchorForcePasses(100.0, checked));
    EXPECT_FALSE(AnchorForcePasses(99.9, checked));
    EXPECT_EQ(BearingCheckColor(0.0, checked), CellColour::Red);
    EXPECT_EQ(BearingCheckColor(0.4, checked), CellColour::Blue); // 250 = 250
    EXPECT_EQ(BearingCheckColor(0.39, checked), CellColour::Red); // 256.4 > 250
    const Verdicts unchecked{100.0f, false, 250.0f};
    EXPECT_EQ(BearingCheckColor(0.0, unchecked), CellColour::Blue);
    EXPECT_EQ(BearingCheckColor(0.01, unchecked), CellColour::Blue);
}

TEST(ListGrid, ShowsTrimmedNamesAndColoursTheTwoVerdicts)
{
    std::vector<CatalogueRow> rows = catalogue(13, 0.5, 100);
    rows[0].Name = "  KTB-1 ";
    rows[1].Col[7] = 99.9; // row 2 fails the anchor force
    rows[2].Col[6] = 0;    // row 3 fails the bearing check
    const ProductGrid grid = FillProductGrid(family(12), 0, rows, Verdicts{100.0f, true, 250.0f}, "");
    EXPECT_EQ(*grid.Cell(2, 1), (GridCell{2, 1, "KTB-1", CellColour::Black}));
    EXPECT_EQ(*grid.Cell(3, 1), (GridCell{3, 1, "100.0", CellColour::Blue}));
    EXPECT_EQ(*grid.Cell(4, 1), (GridCell{4, 1, "0.500", CellColour::Blue}));
    EXPECT_EQ(grid.Cell(3, 2)->Colour, CellColour::Red);
    EXPECT_EQ(grid.Cell(4, 3)->Colour, CellColour::Red);
    EXPECT_EQ(grid.HeaderRow1[1], "対\n象");
}

TEST(ListGrid, ATaOfZeroEndsTheList)
{
    std::vector<CatalogueRow> rows = catalogue(30);
    rows[4].Col[7] = 0; // row 5
    const ProductGrid grid = FillProductGrid(family(17), 0, rows, kPassAll, "");
    EXPECT_NE(grid.Cell(2, 4), nullptr);
    EXPECT_EQ(grid.Cell(2, 5), nullptr);
    EXPECT_EQ(grid.Cell(2, 6), nullptr);
    EXPECT_EQ(grid.ProductRowCount, 18);
}

TEST(ListGrid, SubTypesWithoutRowsLeaveTheGridEmpty)
{
    EXPECT_TRUE(FillProductGrid(family(15), 1, catalogue(4), kPassAll, "").Cells.empty());
    EXPECT_TRUE(FillProductGrid(family(14), 2, catalogue(26), kPassAll, "").Cells.empty());
}

// The ACR catalogue has the eight columns of every catalogue (the selection
// reads A, Ta and W from columns 6 to 8): its list and its cost hand-off
// read them there, not from columns 7 to 9, which would show W as Ta and
// hand over no mass.
TEST(ListGrid, AcrReadsAreaForceAndMassLikeEveryCatalogue)
{
    std::vector<CatalogueRow> rows = catalogue(26, 0.0, 0.0);
    rows[13].Col[5] = 25;   // row 14: thickness, cm
    rows[13].Col[6] = 0.42; // A
    rows[13].Col[7] = 250;  // Ta
    rows[13].Col[8] = 0.18; // W
    const ProductGrid grid = FillProductGrid(family(14), 1, rows, kPassAll, "");
    EXPECT_EQ(grid.Cell(3, 1)->Text, "250.0");
    EXPECT_EQ(grid.Cell(4, 1)->Text, "0.420");
    HanGaisanValues block;
    ASSERT_EQ(FillProductCostBlock(family(14), 1, 1, 1, rows, typHanInf{}, 1, block), ProductOutputStatus::Filled);
    EXPECT_FLOAT_EQ(block.Body.sglHeight, 0.25f);
    EXPECT_FLOAT_EQ(block.Product.sngPlateW, 0.18f);
    EXPECT_EQ(block.Body.intStdd1, 2);
    EXPECT_EQ(block.Body.intStdd2, 1);
}

TEST(Preselection, TrimmedFamiliesMatchWithoutTheSpacesStoredFamiliesDoNot)
{
    std::vector<CatalogueRow> rows = catalogue(80);
    rows[2].Name = "R3  ";
    const ProductGrid ktb = FillProductGrid(family(12), 0, rows, kPassAll, "R3");
    ASSERT_TRUE(ktb.Preselected.has_value());
    EXPECT_EQ(*ktb.Preselected, std::make_pair(1, 3));
    const ProductGrid ffu = FillProductGrid(family(11), 0, rows, kPassAll, "R3");
    EXPECT_FALSE(ffu.Preselected.has_value());
    const ProductGrid ffuStored = FillProductGrid(family(11), 0, rows, kPassAll, "R3  ");
    EXPECT_EQ(*ffuStored.Preselected, std::make_pair(1, 3));
    // a size-matrix product ticks its own check column
    const ProductGrid pc = FillProductGrid(family(6), 0, catalogue(54), kPassAll, "R9");
    EXPECT_EQ(*pc.Preselected, std::make_pair(4, 3));
    EXPECT_FALSE(FillProductGrid(family(6), 0, catalogue(54), kPassAll, "").Preselected.has_value());
}

TEST(ProductTick, KeepsAtMostOneTickAndUndoesTicksBelowTheProducts)
{
    ProductTick tick;
    ProductTick::Outcome out = tick.Select(1, 2, true, 6);
    EXPECT_FALSE(out.Untick.has_value());
    EXPECT_TRUE(out.OutputsEnabled);
    out = tick.Select(1, 4, true, 6);
    EXPECT_EQ(out.Untick, std::make_pair(1, 2));
    EXPECT_TRUE(out.OutputsEnabled);
    EXPECT_EQ(tick.CheckedRow(), 4);
    out = tick.Select(1, 7, true, 6); // below the products
    EXPECT_EQ(out.Untick, std::make_pair(1, 7));
    EXPECT_TRUE(out.OutputsEnabled);
    EXPECT_EQ(tick.CheckedRow(), 4);
    out = tick.Select(1, 4, false, 6);
    EXPECT_FALSE(out.OutputsEnabled);
    EXPECT_FALSE(tick.IsProductChecked());
}

TEST(Captions, SuffixFollowsTheSubTypeListAndDoublesTheAmpersand)
{
    EXPECT_EQ(FrameCaption(family(6), 1, "PCフレーム"), "PCフレーム (セミスクエア タイプ)");
    EXPECT_EQ(FrameCaption(family(19), 1, "A&B"), "A&&B (DSタイプ)");
    EXPECT_EQ(FrameCaption(family(20), 0, "パネル"), "パネル");
    EXPECT_EQ(FrameCaption(family(21), 0, "AS"), "AS");
}

struct ChosenRowCase {
    const char* description;
    std::int16_t typeHan;
    std::int16_t subType;
    int col;
    int row;
    int catalogueRow;
    std::int16_t stdd1;
};

class ChosenProduct : public testing::TestWithParam<ChosenRowCase> {};

TEST_P(ChosenProduct, GivesTheCatalogueRowAndTheProductKind)
{
    const ChosenRowCase& c = GetParam();
    const ProductFamilyLayout& f = family(c.typeHan);
    EXPECT_EQ(ChosenCatalogueRow(f, c.subType, c.col, c.row), c.catalogueRow);
    typHanInf rec;
    rec.Type_PC[0] = c.typeHan == 6 ? c.subType : 0;
    rec.Type_PUC[0] = c.typeHan == 7 ? c.subType : 0;
    rec.Type_PUC[1] = 1; // concrete setting 1
    rec.Type_FIT = c.typeHan == 8 ? c.subType : 0;
    rec.Type_FFU = c.typeHan == 11 ? c.subType : 0;
    HanGaisanValues block;
    ASSERT_EQ(FillProductCostBlock(f, c.subType, c.col, c.row, catalogue(80), rec, 1, block),
              ProductOutputStatus::Filled);
    EXPECT_EQ(block.Body.intStdd1, c.stdd1);
    EXPECT_EQ(block.Body.intStdd2, c.row);
}

INSTANTIATE_TEST_SUITE_P(Families, ChosenProduct,
                         testing::Values(ChosenRowCase{"PC cross column 4 row 3", 6, 0, 4, 3, 9, 2},
                                         ChosenRowCase{"PUC semi square column 6 row 2", 7, 1, 6, 2, 36, 15},
                                         ChosenRowCase{"fit frame WEB column 4 row 1", 8, 1, 4, 1, 14, 4},
                                         ChosenRowCase{"FFU square row 2", 11, 1, 1, 2, 8, 2},
                                         ChosenRowCase{"anchor panel row 5", 20, 0, 1, 5, 5, 1}),
                         [](const testing::TestParamInfo<ChosenRowCase>& info) {
                             return test_support::CaseName(info.param.description);
                         });

TEST(ProductCostBlock, BodyCodesAndCommonValues)
{
    typHanInf rec;
    rec.SekkeiAnchor = 120.0f;
    rec.HoseiAnchor = 100.0f;
    HanGaisanValues block;
    ASSERT_EQ(FillProductCostBlock(family(12), 0, 1, 1, catalogue(80), rec, 1, block), ProductOutputStatus::Filled);
    EXPECT_EQ(block.Body.intNo, 13);
    EXPECT_EQ(block.Body.sglTd, 120.0f); // Td, not Td'
    EXPECT_EQ(block.Body.sglColNum, 1.0f);
    EXPECT_EQ(block.Body.sglAncNum, 1.0f);
    EXPECT_EQ(block.Body.bytSI, 1);
    EXPECT_FLOAT_EQ(block.Body.sglVert, 1.01f);  // 101 / 100
    EXPECT_FLOAT_EQ(block.Body.sglHorz, 2.01f);  // 201 / 100
    EXPECT_FLOAT_EQ(block.Body.sglHeight, 0.1f); // 10 / 100
    ASSERT_EQ(FillProductCostBlock(family(23), 1, 1, 1, catalogue(80), rec, 0, block), ProductOutputStatus::Filled);
    EXPECT_EQ(block.Body.intNo, 24);
    EXPECT_EQ(block.Body.intStdd1, 2);
    ASSERT_EQ(FillProductCostBlock(family(7), 0, 2, 1, catalogue(80), rec, 0, block), ProductOutputStatus::Filled);
    EXPECT_EQ(block.Body.intNo, 7);
}

TEST(ProductCostBlock, StartsFromAnEmptyBlockEveryTime)
{
    HanGaisanValues block;
    block.Grasp.intGRASPTekkin = 4;
    block.Grasp.sglBP_t = 22;
    block.Product.sngKoalaUnpan = 1.2f;
    block.Product.sngSheetMenseki = 3.5f;
    block.Product.intJointRodo = 1;
    block.Body.sglSpanL1 = 2.0f;
    typHanInf rec;
    ASSERT_EQ(FillProductCostBlock(family(17), 0, 1, 1, catalogue(80), rec, 1, block), ProductOutputStatus::Filled);
    EXPECT_EQ(block.Grasp, GaisanGraspValues{});
    EXPECT_EQ(block.Product.sngKoalaUnpan, 0.0f);
    EXPECT_EQ(block.Product.sngSheetMenseki, 0.0f);
    EXPECT_EQ(block.Product.intJointRodo, 0);
    EXPECT_EQ(block.Body.sglSpanL1, 0.0f);
}

TEST(ProductCostBlock, KoalaCarriesTheChosenOptionsAndTheFaceArea)
{
    typHanInf rec;
    rec.Type_KAL[0] = 2;
    rec.intKoalaUnpanCheck = 2;
    rec.sngKoalaUnpan[1] = 1.0f;
    rec.sngKoalaUnpan[2] = 1.1f;
    rec.sngKoalaUnpan[3] = 1.2f;
    rec.intKoalaKoubaiCheck = 3;
    rec.sngKoalaKoubai[3] = 1.5f;
    rec.intKoalaDoshitu = 1;
    HanGaisanValues block;
    ASSERT_EQ(FillProductCostBlock(family(16), 2, 1, 1, catalogue(80), rec, 1, block), ProductOutputStatus::Filled);
    EXPECT_EQ(block.Body.intNo, 17);
    EXPECT_EQ(block.Body.intStdd1, 3);
    EXPECT_FLOAT_EQ(block.Product.sngKoalaUnpan, 1.1f);
    EXPECT_FLOAT_EQ(block.Product.sngKoalaKoubai, 1.5f);
    EXPECT_EQ(block.Product.intKoalaDoshitu, 1);
    // row 13: 213 · 113 / 10000
    EXPECT_FLOAT_EQ(block.Product.sngKoalaKimenMenseki, 2.4069f);
}

TEST(WithdrawnFamilies, AreRefusedForReportsAndTheEstimate)
{
    for (std::int16_t t : {9, 10, 13}) {
        HanGaisanValues block;
        SelectedProductBlock product;
        EXPECT_EQ(FillProductCostBlock(family(t), 0, 1, 1, catalogue(80), typHanInf{}, 1, block),
                  ProductOutputStatus::Withdrawn);
        EXPECT_EQ(FillSelectedProduct(family(t), 0, 1, 1, catalogue(80), false, product),
                  ProductOutputStatus::Withdrawn);
        EXPECT_EQ(product, SelectedProductBlock{});
    }
}

TEST(SelectedProduct, TakesTheChosenRowAndTheSubTypeText)
{
    SelectedProductBlock block;
    ASSERT_EQ(FillSelectedProduct(family(6), 1, 4, 2, catalogue(54, 0.36, 300), true, block),
              ProductOutputStatus::Filled);
    EXPECT_EQ(block.SubTypeText, "セミスクエア");
    EXPECT_EQ(block.ProductName, "R26"); // 18 + 6 + 2
    EXPECT_EQ(block.Col2, 126);
    EXPECT_EQ(block.Col3, 226);
    EXPECT_EQ(block.Col5, 10);
    EXPECT_EQ(block.A, 0.36);
    EXPECT_EQ(block.Ta, 300);
    EXPECT_EQ(block.W, 0.25);
    EXPECT_TRUE(block.SelectionSheet);
    ASSERT_EQ(FillSelectedProduct(family(20), 0, 1, 2, catalogue(27), false, block), ProductOutputStatus::Filled);
    EXPECT_EQ(block.SubTypeText, "");
    EXPECT_EQ(FillSelectedProduct(family(21), 0, 1, 14, catalogue(13), false, block), ProductOutputStatus::NoSuchRow);
}

// A missing catalogue row is not a withdrawn product: each refusal says its own reason.
TEST(SelectedProduct, ARefusalNamesItsOwnReason)
{
    EXPECT_EQ(ProductOutputMessage(ProductOutputStatus::Withdrawn),
              "この製品は販売を終了しているため、報告書・概算工事費は出力できません。");
    EXPECT_EQ(ProductOutputMessage(ProductOutputStatus::NoSuchRow),
              "選択した製品が規格表にないため、報告書・概算工事費は出力できません。");
    EXPECT_TRUE(ProductOutputMessage(ProductOutputStatus::Filled).empty());
}

TEST(BearingPressure, RoundsUpToWholeUnitsInSiAndTenthsOtherwise)
{
    EXPECT_EQ(BearingPressure(100.0f, 0.36, 1), 278.0f);
    EXPECT_FLOAT_EQ(BearingPressure(100.0f, 0.36, 0), 277.8f);
    EXPECT_EQ(BearingPressure(100.0f, 0.0, 1), 0.0f);
}

} // namespace
} // namespace tarvek::reaction::productresult

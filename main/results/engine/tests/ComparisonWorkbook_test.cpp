#include "main/results/engine/ComparisonWorkbook.h"

#include "common/VbError.h"
#include "estimate/engine/clsAmountCol.h"
#include "main/results/engine/PatternCosts.h"
#include "platform/xlsx/ExcelModule.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/tests/XlsxTestKit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

namespace tarvek::results {
namespace {

using test_support::ScratchDir;

std::filesystem::path ShippedLayout()
{
    return std::filesystem::path(TARVEK_SOURCE_DIR) / "data/DedezoVovi/Default" / kComparisonLayoutFile;
}

std::string TextAt(const xlsx::Sheet& sheet, int row, int column)
{
    const xlsx::Cell* cell = sheet.find(row, column);
    return cell == nullptr ? std::string() : cell->text;
}

double NumberAt(const xlsx::Sheet& sheet, int row, int column)
{
    const xlsx::Cell* cell = sheet.find(row, column);
    return cell == nullptr || cell->kind != xlsx::Cell::Kind::Number ? -1.0 : cell->number;
}

// The row of the cell holding `text` in column `column`, 0 when none.
int RowOf(const xlsx::Sheet& sheet, int column, const std::string& text)
{
    for (const auto& [ref, cell] : sheet.cells()) {
        if (ref.column == column && cell.text == text) {
            return ref.row;
        }
    }
    return 0;
}

bool AnyMarkLeft(const xlsx::Sheet& sheet)
{
    for (const auto& [ref, cell] : sheet.cells()) {
        const std::size_t first = cell.text.find('#');
        if (first != std::string::npos && cell.text.find('#', first + 1) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<estimate::clsAmount> Line(std::int16_t g, const std::string& name, estimate::Yen yen, float construct,
                                          float calendar)
{
    auto line = std::make_shared<estimate::clsAmount>();
    line->intStepCode = 0;
    line->intGeneralCode = g;
    line->intItemCode = 0;
    line->intClassCode = 0;
    line->strName = name;
    line->strKikaku = "規格" + std::to_string(g);
    line->lngKingaku = yen;
    line->sglConstruct = construct;
    line->sglCalendar = calendar;
    return line;
}

// The summary lines of an estimate outside the steps: general codes 1 to
// `last` - 1 with their names, then the closing line with general code
// `last`, as the summary table lists them.
estimate::clsAmountCol SummaryLines(int last, int missing = 0)
{
    estimate::clsAmountCol col;
    for (int g = 1; g < last; ++g) {
        if (g == missing) {
            continue;
        }
        col.Add(Line(static_cast<std::int16_t>(g), "工種" + std::to_string(g), 100000 * g, 2.0f, 3.0f));
    }
    col.Add(Line(static_cast<std::int16_t>(last), "合計", 999, 0.0f, 0.0f));
    return col;
}

class FakeCosts : public PatternCostSource {
public:
    std::optional<PatternCostTotals> EstimatePattern(int) override { return std::nullopt; }
    std::optional<estimate::clsAmountCol> CostLines(int n) override
    {
        asked.push_back(n);
        const auto it = lines.find(n);
        if (it == lines.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    std::map<int, estimate::clsAmountCol> lines;
    std::vector<int> asked;
};

class FakePictures : public ComparisonPictures {
public:
    explicit FakePictures(const ScratchDir& dir)
    {
        png = dir.put("layout.png", xlsx::test_kit::PngPicture());
        product = dir.put("product.png", xlsx::test_kit::PngPicture());
    }
    std::optional<ProposalDrawing> DrawProposal(int patternIndex) override
    {
        drawn.push_back(patternIndex);
        if (!drawings) {
            return std::nullopt;
        }
        return ProposalDrawing{png, 8.3, patternIndex == 5 ? 8.3 : 12.6};
    }
    std::optional<std::filesystem::path> ProductPicture(const std::string& name) override
    {
        asked = name;
        if (!products) {
            return std::nullopt;
        }
        return product;
    }
    std::filesystem::path png;
    std::filesystem::path product;
    bool drawings = true;
    bool products = true;
    std::vector<int> drawn;
    std::string asked;
};

ProposalSet Proposals(int count)
{
    ProposalSet set;
    set.title = "アンカー工法による比較表";
    for (int k = 0; k < count; ++k) {
        typProposal p;
        p.Used = -1;
        p.PatternIndex = static_cast<std::int16_t>(k * 2);
        p.AncMethod = "工法" + std::to_string(k + 1);
        p.HanryokuName = "現場吹付法枠";
        p.HanryokuYobina = "300×300";
        p.Dan = 3;
        p.Kakudo = 20.0;
        p.TateKankaku = 3.0;
        p.SuiheiKankaku = 2.5;
        p.Sakukoukei = 135.0;
        p.La = 4.5;
        p.Td = 412.34;
        p.HanMoney = 500000.0;
        p.HanDay = 7.5;
        p.Iji = 81500.0;
        set.proposals.push_back(p);
    }
    return set;
}

ComparisonCase Case(bool days = true, bool maintenance = true)
{
    ComparisonCase c;
    c.requiredForce = 250.04;
    c.days = days;
    c.maintenance = maintenance;
    c.bodyBitmapName = "GRASP.bmp";
    return c;
}

struct CountCase {
    int proposals;
    int sheets;
    const char* name;
};
class ComparisonSheets : public ::testing::TestWithParam<CountCase> {};

TEST_P(ComparisonSheets, ThreeProposalsASheetEachWithTheTitle)
{
    ScratchDir dir;
    FakeCosts costs;
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    const int n = GetParam().proposals;
    ASSERT_TRUE(FillComparisonSheet(book, Proposals(n), Case(), costs, pictures, state));
    ASSERT_EQ(static_cast<int>(book.sheetCount()), GetParam().sheets);
    EXPECT_EQ(book.activeSheet(), 0u);
    for (int s = 0; s < GetParam().sheets; ++s) {
        const xlsx::Sheet& sheet = book.sheet(static_cast<std::size_t>(s));
        EXPECT_EQ(sheet.name(), std::to_string(s + 1));
        EXPECT_EQ(TextAt(sheet, 1, 1), "アンカー工法による比較表");
        EXPECT_FALSE(AnyMarkLeft(sheet)) << "sheet " << s + 1;
        for (int slot = 1; slot <= 3; ++slot) {
            const int k = s * 3 + slot;
            const std::string heading = k <= n ? "第" + std::to_string(k) + "案" : "";
            EXPECT_EQ(TextAt(sheet, 3, CostNameColumn(slot)), heading) << "sheet " << s + 1 << " slot " << slot;
        }
    }
    EXPECT_EQ(static_cast<int>(costs.asked.size()), n) << "each estimate once";
}

INSTANTIATE_TEST_SUITE_P(Counts, ComparisonSheets,
                         ::testing::Values(CountCase{1, 1, "one"}, CountCase{4, 2, "four"}, CountCase{12, 4, "twelve"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComparisonSheet, TheMarksOfOneProposal)
{
    ScratchDir dir;
    FakeCosts costs;
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    ProposalSet set = Proposals(2);
    set.proposals[1].PatternIndex = 5; // drawn with equal shortest and longest anchors
    ASSERT_TRUE(FillComparisonSheet(book, set, Case(), costs, pictures, state));
    const xlsx::Sheet& sheet = book.sheet(0);
    EXPECT_EQ(TextAt(sheet, 4, 4), "必要抑止力 : 250.0 (kN/m)");
    EXPECT_EQ(TextAt(sheet, 5, 6), "工法1");
    EXPECT_EQ(TextAt(sheet, 6, 6), "現場吹付法枠(300×300)");
    EXPECT_EQ(TextAt(sheet, 7, 6), "8.3～12.6");
    EXPECT_EQ(TextAt(sheet, 7, 14), "8.3") << "equal lengths show one value";
    EXPECT_EQ(TextAt(sheet, 8, 6), "135.00");
    EXPECT_EQ(TextAt(sheet, 9, 6), "3");
    EXPECT_EQ(TextAt(sheet, 10, 6), "412.3");
    EXPECT_EQ(TextAt(sheet, 11, 6), "3.00");
    EXPECT_EQ(TextAt(sheet, 12, 6), "2.50");
    EXPECT_EQ(TextAt(sheet, 13, 6), "20.00");
    EXPECT_EQ(TextAt(sheet, 14, 6), "4.50");
    EXPECT_EQ(pictures.drawn, (std::vector<int>{0, 5}));
    EXPECT_EQ(pictures.asked, "GRASP.bmp");
    // two layout drawings at 50 %, two product pictures at 100 %
    ASSERT_EQ(sheet.pictures().size(), 4u);
    int half = 0;
    for (const xlsx::Picture& p : sheet.pictures()) {
        half += p.scale == 0.5 ? 1 : 0;
    }
    EXPECT_EQ(half, 2);
    // slot 3 is cleared
    EXPECT_EQ(TextAt(sheet, 3, CostNameColumn(3)), "");
    EXPECT_EQ(TextAt(sheet, 5, 22), "");
}

TEST(ComparisonSheet, WithoutProductPictureTheDrawingStillGoesIn)
{
    ScratchDir dir;
    FakeCosts costs;
    FakePictures pictures(dir);
    pictures.products = false;
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    ComparisonCase c = Case();
    ASSERT_TRUE(FillComparisonSheet(book, Proposals(1), c, costs, pictures, state));
    ASSERT_EQ(book.sheet(0).pictures().size(), 1u);
    EXPECT_EQ(book.sheet(0).pictures()[0].scale, 0.5);
    EXPECT_EQ(book.sheet(0).pictures()[0].at, (xlsx::CellRef{46, 4}));
}

TEST(ComparisonSheet, CostLinesThenTheBodyAndMaintenanceLines)
{
    ScratchDir dir;
    FakeCosts costs;
    costs.lines[1] = SummaryLines(4); // three lines and the closing one
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    ASSERT_TRUE(FillComparisonSheet(book, Proposals(1), Case(), costs, pictures, state));
    const xlsx::Sheet& sheet = book.sheet(0);
    EXPECT_EQ(TextAt(sheet, 19, 4), "工種1");
    EXPECT_EQ(TextAt(sheet, 19, 6), "規格1");
    EXPECT_EQ(NumberAt(sheet, 19, 8), 100000.0);
    EXPECT_EQ(NumberAt(sheet, 19, 9), 3.0) << "calendar days";
    EXPECT_EQ(TextAt(sheet, 21, 4), "工種3");
    EXPECT_EQ(TextAt(sheet, 22, 4), "") << "the closing line is not listed";
    EXPECT_EQ(TextAt(sheet, 23, 4), "現場吹付法枠");
    EXPECT_EQ(TextAt(sheet, 23, 6), "300×300");
    EXPECT_EQ(NumberAt(sheet, 23, 8), 500000.0);
    EXPECT_EQ(NumberAt(sheet, 23, 9), 7.5);
    EXPECT_EQ(TextAt(sheet, 24, 4), "維持管理工");
    EXPECT_EQ(TextAt(sheet, 24, 6), "一式");
    EXPECT_EQ(NumberAt(sheet, 24, 8), 81500.0);
    EXPECT_EQ(TextAt(sheet, 24, 9), "-  ");
}

TEST(ComparisonSheet, DaysOffAndMaintenanceOffWriteNeither)
{
    ScratchDir dir;
    FakeCosts costs;
    costs.lines[1] = SummaryLines(3);
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    ASSERT_TRUE(FillComparisonSheet(book, Proposals(1), Case(false, false), costs, pictures, state));
    const xlsx::Sheet& sheet = book.sheet(0);
    for (int row = 19; row <= 43; ++row) {
        const xlsx::Cell* days = sheet.find(row, 9);
        EXPECT_TRUE(days == nullptr || days->kind == xlsx::Cell::Kind::Empty) << "row " << row;
    }
    EXPECT_EQ(TextAt(sheet, 22, 4), "現場吹付法枠");
    EXPECT_EQ(TextAt(sheet, 23, 4), "");
}

TEST(ComparisonSheet, DaysNotApplicableAndNotComputed)
{
    ScratchDir dir;
    FakeCosts costs;
    estimate::clsAmountCol col;
    col.Add(Line(1, "足場工", 1000, -1.0f, 5.0f));
    col.Add(Line(2, "運搬", 2000, estimate::kNoSingle, 5.0f));
    col.Add(Line(3, "合計", estimate::kNoYen, 0.0f, 0.0f));
    costs.lines[1] = col;
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    ASSERT_TRUE(FillComparisonSheet(book, Proposals(1), Case(), costs, pictures, state));
    EXPECT_EQ(TextAt(book.sheet(0), 19, 9), "-  ");
    EXPECT_EQ(NumberAt(book.sheet(0), 20, 9), -1.0) << "no number for days not computed";
}

TEST(ComparisonSheet, WithoutAGeneralCodeOneLineTheBodyLineGoesToRow20)
{
    ScratchDir dir;
    FakeCosts costs;
    costs.lines[1] = SummaryLines(5, 1);
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    ASSERT_TRUE(FillComparisonSheet(book, Proposals(1), Case(), costs, pictures, state));
    EXPECT_EQ(TextAt(book.sheet(0), 19, 4), "");
    EXPECT_EQ(TextAt(book.sheet(0), 20, 4), "現場吹付法枠");
}

TEST(ComparisonSheet, TwentySevenRowsAddTwoCopiesOfRow19OnEverySheet)
{
    ScratchDir dir;
    FakeCosts costs;
    costs.lines[7] = SummaryLines(25); // pattern index 6 = the fourth proposal
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    const int drawingLabel = RowOf(book.sheet(0), 4, "配置図");
    xlsx::ExcelOutputState state;
    EXPECT_EQ(CostRowsNeeded(25, true), 27);
    ASSERT_TRUE(FillComparisonSheet(book, Proposals(4), Case(), costs, pictures, state));
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(RowOf(book.sheet(s), 4, "配置図"), drawingLabel + 2) << "sheet " << s + 1;
    }
    const xlsx::Sheet& second = book.sheet(1);
    EXPECT_EQ(TextAt(second, 19 + 23, 4), "工種24");
    EXPECT_EQ(TextAt(second, 19 + 25, 4), "現場吹付法枠");
    EXPECT_EQ(TextAt(second, 19 + 26, 4), "維持管理工");
    EXPECT_EQ(NumberAt(second, 19 + 26, 8), 81500.0);
}

TEST(ComparisonSheet, ACancelStopsAfterTheProposalBeingWritten)
{
    ScratchDir dir;
    FakeCosts costs;
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    state.ExcelCancelState = 2;
    EXPECT_FALSE(FillComparisonSheet(book, Proposals(4), Case(), costs, pictures, state));
    EXPECT_EQ(TextAt(book.sheet(0), 3, 4), "第1案");
    EXPECT_EQ(TextAt(book.sheet(0), 3, 12), "#ItemNo2#");
}

TEST(ComparisonSheet, AnEstimateWithoutLinesIsSaidByPattern)
{
    ScratchDir dir;
    FakeCosts costs;
    costs.lines[3] = estimate::clsAmountCol{};
    FakePictures pictures(dir);
    xlsx::Workbook book = xlsx::ReadLayout(ShippedLayout());
    xlsx::ExcelOutputState state;
    try {
        FillComparisonSheet(book, Proposals(2), Case(), costs, pictures, state);
        FAIL() << "an estimate without lines was written";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("パターン 3"), std::string::npos) << e.what();
    }
}

TEST(WriteComparisonWorkbook, FailuresNameTheirCauseAndLeaveAnExistingFile)
{
    ScratchDir dir;
    FakeCosts costs;
    FakePictures pictures(dir);
    xlsx::ExcelOutputState state;
    const std::filesystem::path target = dir.put("比較表.xlsx", "old book");
    const auto unchanged = [&] {
        std::ifstream in(target, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {}) == "old book";
    };

    // no layout
    try {
        WriteComparisonWorkbook(dir / "missing.xml", target, dir.path(), Proposals(1), Case(), costs, pictures, state);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kFileNotFound);
        EXPECT_NE(std::string(e.what()).find("missing.xml"), std::string::npos);
    }
    EXPECT_TRUE(unchanged());

    // a layout without the mark "AncName2"
    std::ifstream in(ShippedLayout(), std::ios::binary);
    std::string xml(std::istreambuf_iterator<char>(in), {});
    const std::string mark = "#AncName2#";
    xml.replace(xml.find(mark), mark.size(), "アンカー");
    const std::filesystem::path broken = dir.put("broken.xml", xml);
    try {
        WriteComparisonWorkbook(broken, target, dir.path(), Proposals(2), Case(), costs, pictures, state);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("AncName2"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(unchanged());

    // a complete workbook replaces it
    EXPECT_TRUE(
        WriteComparisonWorkbook(ShippedLayout(), target, dir.path(), Proposals(2), Case(), costs, pictures, state));
    EXPECT_FALSE(unchanged());
}

} // namespace
} // namespace tarvek::results

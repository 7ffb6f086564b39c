// The rebar and stirrup range page's rules: sizes between list and table,
// the number rule of the cells, the count rule (0 and 1 empty the cell),
// Delete on a size cell storing "not entered", the caption and the figure.

#include "reaction/engine/RebarPageRules.h"

#include "common/notentered.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

namespace tarvek::reaction::rebarpage {
namespace {

// No returned text means the cell keeps what was typed, while an engaged empty string means the
// cell is to be blanked. The two compare unequal, so a case can tell leaving the cell alone from
// clearing it.
const std::optional<std::string> kKept = std::nullopt;
const std::optional<std::string> kEmptied = std::string();

// List positions count from 0 and stored sizes from 1, so a list of 12 names has positions 0 to 11
// and sizes 1 to 12. Size 13 gives -1, the same as no selection, instead of a position past the
// end.
TEST(RebarPageSizes, TheFirstNameIsRowOneAndNoNameIsNotEntered)
{
    EXPECT_EQ(SizeOfListPosition(0), 1);
    EXPECT_EQ(SizeOfListPosition(11), 12);
    EXPECT_EQ(SizeOfListPosition(-1), kNotEnteredInteger);
    EXPECT_EQ(ListPositionOfSize(1, 12), 0);
    EXPECT_EQ(ListPositionOfSize(kNotEnteredInteger, 12), -1);
    EXPECT_EQ(ListPositionOfSize(13, 12), -1);
}

// One row serves either cell suite: `stored` is what the record must hold after the call and
// `shown` is what the call must return. The main bar test passes kMaxNum itself and does not read
// `col`.
struct CellCase {
    const char* name;
    int col;
    const char* text;
    std::int16_t stored;
    std::optional<std::string> shown;
};

class MainBarCountTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(MainBarCountTest, StoresTheCountOrEmptiesTheCell)
{
    const CellCase& c = GetParam();
    CDataTekkinRange range;
    // The seed 7 is none of the counts the cases type, so a call that left the record untouched
    // would be noticed.
    range.MaxNum = 7;
    EXPECT_EQ(StoreMainBarCell(range, kMaxNum, -1, c.text), c.shown);
    EXPECT_EQ(range.MaxNum, c.stored);
}

// Two is the smallest count stored here. The text "1" is a number above zero, yet it ends like "0"
// and the empty text: MaxNum becomes kNotEnteredInteger and the cell is blanked.
INSTANTIATE_TEST_SUITE_P(Counts, MainBarCountTest,
                         ::testing::Values(CellCase{"two bars", kMaxNum, "2", 2, kKept},
                                           CellCase{"twenty bars", kMaxNum, "20", 20, kKept},
                                           CellCase{"one bar", kMaxNum, "1", kNotEnteredInteger, kEmptied},
                                           CellCase{"zero", kMaxNum, "0", kNotEnteredInteger, kEmptied},
                                           CellCase{"emptied", kMaxNum, "", kNotEnteredInteger, kEmptied}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

class StirrupCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(StirrupCellTest, StoresTheNumberOrNotEntered)
{
    const CellCase& c = GetParam();
    CDataStirrupRange stirrup;
    CDataDanmenCommon common;
    stirrup.num = stirrup.MinLen = stirrup.MaxLen = 5;
    EXPECT_EQ(StoreStirrupCell(stirrup, common, c.col, -1, c.text), c.shown);
    // A column other than kStirrupNum and kMinLen is read from MaxLen, so a case for a further
    // column needs its own branch here, or it would check the wrong field.
    const std::int16_t stored = c.col == kStirrupNum ? stirrup.num : c.col == kMinLen ? stirrup.MinLen : stirrup.MaxLen;
    EXPECT_EQ(stored, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, StirrupCellTest,
    ::testing::Values(CellCase{"number of bars", kStirrupNum, "2", 2, kKept},
                      CellCase{"smallest spacing", kMinLen, "150", 150, kKept},
                      CellCase{"largest spacing emptied", kMaxLen, "", kNotEnteredInteger, kEmptied},
                      CellCase{"smallest spacing zero", kMinLen, "0", kNotEnteredInteger, kEmptied}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

// The value of the rounding column lands in the common section record, not in the stirrup record,
// so the call needs both. The second call works on the record that already holds 50, which shows
// that emptied text replaces an earlier value.
TEST(RebarPageCells, TheRoundingBelongsToTheSectionRules)
{
    CDataStirrupRange stirrup;
    CDataDanmenCommon common;
    EXPECT_EQ(StoreStirrupCell(stirrup, common, kRounding, -1, "50"), kKept);
    EXPECT_EQ(common.StirrupMarume, 50.0f);
    EXPECT_EQ(StoreStirrupCell(stirrup, common, kRounding, -1, ""), kEmptied);
    EXPECT_TRUE(isNotEntered(common.StirrupMarume));
}

TEST(RebarPageCells, SizeListsStoreTheirRowOrNotEntered)
{
    CDataTekkinRange range;
    CDataStirrupRange stirrup;
    CDataDanmenCommon common;
    StoreMainBarCell(range, kMinSize, 0, "D10");
    StoreMainBarCell(range, kMaxSize, 4, "D22");
    StoreStirrupCell(stirrup, common, kStirrupSize, 1, "D13");
    // What is stored is the list position plus one: positions 0, 4 and 1 become sizes 1, 5 and 2.
    EXPECT_EQ(range.IndexMin, 1);
    EXPECT_EQ(range.IndexMax, 5);
    EXPECT_EQ(stirrup.IndexTekkin, 2);
    // Position -1 stands for no name picked and must overwrite the 5 stored above.
    StoreMainBarCell(range, kMaxSize, -1, "");
    EXPECT_EQ(range.IndexMax, kNotEnteredInteger);
}

TEST(RebarPageCells, DeleteOnASizeCellStoresNotEntered)
{
    CDataTekkinRange range;
    // The three seeds differ, so clearing the smallest size can be seen to leave 6 in IndexMax
    // until that cell is cleared in its turn.
    range.IndexMin = 2;
    range.IndexMax = 6;
    range.MaxNum = 8;
    ClearMainBarCell(range, kMinSize);
    EXPECT_EQ(range.IndexMin, kNotEnteredInteger);
    EXPECT_EQ(range.IndexMax, 6);
    ClearMainBarCell(range, kMaxSize);
    EXPECT_EQ(range.IndexMax, kNotEnteredInteger);
    ClearMainBarCell(range, kMaxNum);
    EXPECT_EQ(range.MaxNum, kNotEnteredInteger);
}

// Empty, zero and unreadable text give the same absent result, so a caller cannot tell from it
// which of them was typed.
TEST(RebarPageCells, NumberRuleRefusesEmptyTextAndZero)
{
    EXPECT_EQ(NumberRule("35"), 35.0);
    EXPECT_EQ(NumberRule(""), std::nullopt);
    EXPECT_EQ(NumberRule("0"), std::nullopt);
    EXPECT_EQ(NumberRule("abc"), std::nullopt);
}

TEST(RebarPageBoxes, EmptyOrZeroIsNotEntered)
{
    // BoxValue returns a plain float, so a missing number travels as the not-entered value, where
    // NumberRule returns an empty optional.
    EXPECT_EQ(BoxValue("35"), 35.0f);
    EXPECT_TRUE(isNotEntered(BoxValue("")));
    EXPECT_TRUE(isNotEntered(BoxValue("0")));
}

TEST(RebarPageValues, NothingEnteredShowsNothing)
{
    CDataDanmenCommon common;
    CDataTekkinRange range;
    CDataStirrupRange stirrup;
    stirrup.IsSelect = 0;
    const PageValues v = ValuesOf(common, range, stirrup, 12);
    EXPECT_EQ(v, PageValues{});
}

// Sizes come back as list positions, one less than stored: 2, 5 and 2 show as 1, 4 and 1. Counts
// and spacings pass through unchanged, and an IsSelect of -1 reads as true.
TEST(RebarPageValues, EnteredValuesShowAsListPositionsAndNumbers)
{
    CDataDanmenCommon common;
    common.MinKaburi = 40;
    common.SuiheiAki = 25;
    common.StirrupMarume = 50;
    CDataTekkinRange range;
    range.IndexMin = 2;
    range.IndexMax = 5;
    range.MaxNum = 6;
    CDataStirrupRange stirrup;
    stirrup.IsSelect = -1;
    stirrup.IndexTekkin = 2;
    stirrup.num = 2;
    stirrup.MinLen = 150;
    stirrup.MaxLen = 300;
    const PageValues v = ValuesOf(common, range, stirrup, 12);
    EXPECT_EQ(v.MinSize, 1);
    EXPECT_EQ(v.MaxSize, 4);
    EXPECT_EQ(v.MaxNum, 6);
    EXPECT_EQ(v.Kaburi, 40.0);
    EXPECT_EQ(v.Aki, 25.0);
    EXPECT_TRUE(v.Stirrups);
    EXPECT_EQ(v.StirrupSize, 1);
    EXPECT_EQ(v.Num, 2);
    EXPECT_EQ(v.MinLen, 150);
    EXPECT_EQ(v.MaxLen, 300);
    EXPECT_EQ(v.Rounding, 50.0);
}

struct CaptionCase {
    const char* name;
    std::int16_t typeHan;
    std::int16_t wakuCalcType;
    const char* caption;
};

class StirrupCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(StirrupCaptionTest, FollowsBodyTypeAndDesignMethod)
{
    typHanInf rec;
    rec.Type_Han = GetParam().typeHan;
    rec.WakuCalcType = GetParam().wakuCalcType;
    EXPECT_EQ(StirrupCaption(rec), GetParam().caption);
}

constexpr const char* kPlace = "スターラップを配置する";
constexpr const char* kConsider = "スターラップを検討する(τc＞τcaとなる時に配置)";

// Body types 0 and 1 with method 0 get the plain caption. Method 1 turns type 0 to the conditional
// one, and type 3 has the conditional caption even with method 0, so both codes must be looked at.
INSTANTIATE_TEST_SUITE_P(Bodies, StirrupCaptionTest,
                         ::testing::Values(CaptionCase{"site cast frame limit state", 0, 0, kPlace},
                                           CaptionCase{"sprayed frame limit state", 1, 0, kPlace},
                                           CaptionCase{"site cast frame allowable stress", 0, 1, kConsider},
                                           CaptionCase{"cross block", 3, 0, kConsider},
                                           CaptionCase{"continuous plate", 4, 1, kConsider}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

// The number is 1, plus 2 with stirrups, plus the reinforcement code: with stirrups and code 1 it
// is 1 + 2 + 1 = 4.
TEST(RebarPageFigure, ByStirrupsAndReinforcement)
{
    EXPECT_EQ(SectionFigure(false, 0), 1);
    EXPECT_EQ(SectionFigure(false, 1), 2);
    EXPECT_EQ(SectionFigure(true, 0), 3);
    EXPECT_EQ(SectionFigure(true, 1), 4);
}

} // namespace
} // namespace tarvek::reaction::rebarpage

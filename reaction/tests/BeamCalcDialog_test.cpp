// The rules of the beam bodies' calculation dialog without a window: frame
// length after an edit, the section grid's mapping, bearing widths, the
// section choices a body allows, the standard section, the ground-bearing
// line, and the families' load orders, edit steps and cursor rules.

#include "reaction/engine/BeamCalcDialog.h"

#include "common/notentered.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarvek::reaction::beamdialog {
namespace {

using enum BeamFamily;

// One edited column: ln, l, la and lb go to rows 1 to 4, and expected is what row 5 must hold
// afterwards. The name becomes part of the GoogleTest name, so it must be unique in its suite and
// use only letters, digits and underscores.
struct LengthCase {
    const char* name;
    BeamFamily family;
    std::int16_t kouzou;
    float ln, l, la, lb;
    float expected;
};

class FrameLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(FrameLength, OfTheEditedColumnOnly)
{
    const LengthCase& c = GetParam();
    typHanInf rec{};
    rec.Kouzou = c.kouzou;
    rec.WakuKeijou(1, 1) = c.ln;
    rec.WakuKeijou(1, 2) = c.l;
    rec.WakuKeijou(1, 3) = c.la;
    rec.WakuKeijou(1, 4) = c.lb;
    // A value that none of the cases computes, put in column 2 so that a write to the wrong column
    // shows.
    rec.WakuKeijou(2, 5) = 9.0f;
    UpdateFrameLength(rec, c.family, 1);
    EXPECT_FLOAT_EQ(rec.WakuKeijou(1, 5), c.expected);
    EXPECT_EQ(rec.WakuKeijou(2, 5), 9.0f); // the other column keeps its own
}

// Over supports the length is ln * l + la + lb: 3 * 2.00 + 0.50 + 0.75 = 7.25. On an elastic
// foundation the spans drop out and 0.50 + 0.75 = 1.25 remains. The cross block uses la + lb even
// with model 0, and a crib frame with model 2 leaves row 5 untouched, here at the 0 the record
// starts with.
INSTANTIATE_TEST_SUITE_P(
    BeamDialog, FrameLength,
    ::testing::Values(LengthCase{"CribSupports", CribFrame, 0, 3, 2.00f, 0.50f, 0.75f, 7.25f},
                      LengthCase{"CribElastic", CribFrame, 1, 3, 2.00f, 0.50f, 0.75f, 1.25f},
                      LengthCase{"CribOtherModelKeeps", CribFrame, 2, 3, 2.00f, 0.50f, 0.75f, 0.0f},
                      LengthCase{"CrossSpansIgnored", CrossBlock, 0, 3, 2.00f, 0.60f, 0.90f, 1.50f},
                      LengthCase{"FlatPlate", FlatPlateBlock, 0, 0, 0, 1.20f, 0.80f, 2.00f},
                      LengthCase{"ContinuousSupports", ContinuousPlate, 0, 2, 3.00f, 0.50f, 0.50f, 7.00f},
                      LengthCase{"ContinuousElastic", ContinuousPlate, 1, 2, 3.00f, 1.20f, 1.30f, 2.50f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeGridRows, HeadersAndHiddenRowsFollowTheFamilyAndModel)
{
    // The returned rows count from 0 while the rows of WakuKeijou count from 1, so index 4 is the
    // length kept in row 5.
    const auto supports = ShapeGridRows(CribFrame, 0);
    EXPECT_TRUE(supports[0].visible);
    EXPECT_EQ(supports[4].header, (RowHeader{"枠長", "L  (m)"}));
    const auto elastic = ShapeGridRows(ContinuousPlate, 1);
    // The two span rows disappear in step with the length rule, which leaves ln and l out for this
    // model.
    EXPECT_FALSE(elastic[0].visible);
    EXPECT_FALSE(elastic[1].visible);
    EXPECT_EQ(elastic[2].header, (RowHeader{"スパン長(片側)", "la (m)"}));
    EXPECT_EQ(elastic[4].header, (RowHeader{"スパン長", "l  (m)"}));
    // The cross block's rows do not change with the model.
    for (std::int16_t kouzou : {0, 1}) {
        const auto cross = ShapeGridRows(CrossBlock, kouzou);
        EXPECT_FALSE(cross[0].visible);
        EXPECT_EQ(cross[2].header, (RowHeader{"アーム長（片側）", "la (m)"}));
        EXPECT_EQ(cross[4].header, (RowHeader{"辺長", "L (m)"}));
    }
    EXPECT_EQ(ShapeGridRows(FlatPlateBlock, 0)[2].header, (RowHeader{"辺長（片側）", "la (m)"}));
    EXPECT_EQ(ShapeLengthMaximum(CribFrame), 9.99);
    EXPECT_EQ(ShapeLengthMaximum(CrossBlock), 99.99);
}

TEST(SectionGrid, RowFourFollowsThePlacementKindAndBothValuesSurvive)
{
    typHanInf rec{};
    rec.HaitiLenKeijyou(1, 1) = 250.0f;
    rec.HaitiLenKeijyou(1, 2) = 60.0f;
    rec.DanmenKeijou(1, 5) = 0.0f;
    rec.Type_CalcHaitiLen = 0;
    // The grid is indexed [row][column] from 0 and the record (column, row) from 1, so [3][0] is
    // row 4 of column 1. Type_CalcHaitiLen picks which of the two stored lengths appears there:
    // 250 for 0, 60 for 1.
    EXPECT_EQ(WriteSectionGrid(rec)[3][0], 250.0);
    rec.Type_CalcHaitiLen = 1;
    EXPECT_EQ(WriteSectionGrid(rec)[3][0], 60.0);
    // Rows 1 to 5 show 0 as empty; the constants always show.
    const SectionCells cells = WriteSectionGrid(rec);
    EXPECT_FALSE(cells[0][0].has_value());
    // Comparing an empty optional with 0.0 fails, so this checks both that the cell has a value
    // and that the value is 0.
    EXPECT_EQ(cells[5][0], 0.0);
    EXPECT_EQ(cells[6][1], 0.0);

    SectionCells typed{};
    typed[0] = {300.0, 400.0};
    typed[1] = {500.0, std::nullopt};
    typed[3] = {80.0, 70.0};
    typed[4] = {50.0, 55.0};
    // Type_CalcHaitiLen is still 1, so row 4 goes to the second length and the 250 in the first
    // survives. Row 4 has no place in DanmenKeijou, which is why grid row 5 lands at its index 4:
    // the 55 typed in column 2 becomes DanmenKeijou(2, 4).
    ReadSectionGrid(rec, typed);
    EXPECT_EQ(rec.DanmenKeijou(1, 1), 300.0f);
    EXPECT_EQ(rec.DanmenKeijou(2, 1), 400.0f);
    EXPECT_EQ(rec.DanmenKeijou(2, 2), 0.0f); // empty cell
    EXPECT_EQ(rec.HaitiLenKeijyou(1, 2), 80.0f);
    EXPECT_EQ(rec.HaitiLenKeijyou(1, 1), 250.0f); // the other kind stays
    EXPECT_EQ(rec.DanmenKeijou(2, 4), 55.0f);
}

TEST(SectionGrid, HeadersByFamilyAndKind)
{
    EXPECT_EQ(SectionRowHeaders(CribFrame, 0)[3], (RowHeader{"鉄筋の配置長", "l (mm)"}));
    EXPECT_EQ(SectionRowHeaders(CribFrame, 1)[3], (RowHeader{"芯かぶり", "- (mm)"}));
    EXPECT_EQ(SectionRowHeaders(CrossBlock, 0)[3], (RowHeader{"鉄筋の配置長", "l1 (mm)"}));
    // The blanks are part of the compared text: the cross block's header has two before the unit
    // here, the crib frame's has one.
    EXPECT_EQ(SectionRowHeaders(CrossBlock, 1)[3], (RowHeader{"芯かぶり", "-  (mm)"}));
    EXPECT_EQ(SectionRowHeaders(FlatPlateBlock, 0)[0], (RowHeader{"梁幅(仮想梁幅)", "b (mm)"}));
}

TEST(SectionGrid, TheHiddenColumnAndTheBearingWidths)
{
    typHanInf rec{};
    rec.DanmenKeijou(1, 1) = 300.0f;
    rec.DanmenKeijou(2, 1) = 400.0f;
    rec.Buntan = 2;
    // Buntan 2 keeps column 2, so column 1 is hidden and both bearing widths come from column 2's
    // width of 400.
    EXPECT_EQ(HiddenSectionColumn(rec, CribFrame), 1);
    SetBearingWidths(rec, CribFrame);
    EXPECT_EQ(rec.Shiatsu[4], 400.0f);
    EXPECT_EQ(rec.Shiatsu[5], 400.0f);
    // On an elastic foundation the load rule keeps column 1, the kind change does not.
    rec.Kouzou = 1;
    // Buntan is still 2 here. The plain call puts the model first and hides column 2; passing true
    // lets Buntan decide again and hides column 1. SetBearingWidths agrees with the plain call, so
    // the width becomes the 300 of column 1.
    EXPECT_EQ(HiddenSectionColumn(rec, CribFrame), 2);
    EXPECT_EQ(HiddenSectionColumn(rec, CribFrame, true), 1);
    SetBearingWidths(rec, CribFrame);
    EXPECT_EQ(rec.Shiatsu[4], 300.0f);
    // Plates: column 2 always, b1 and b2 as they are.
    rec.Kouzou = 0;
    EXPECT_EQ(HiddenSectionColumn(rec, FlatPlateBlock), 2);
    SetBearingWidths(rec, FlatPlateBlock);
    EXPECT_EQ(rec.Shiatsu[4], 300.0f);
    rec.Type_Danmen = 1;
    // With section kind 1 both columns are in use, so the result is empty and a caller has to
    // check it before taking a column number.
    EXPECT_FALSE(HiddenSectionColumn(rec, CribFrame).has_value());
}

struct ChoiceCase {
    const char* name;
    BeamFamily family;
    std::int16_t wakuCalcType, kouzou;
    bool kindEnabled, haikinEnabled;
    std::int16_t danmen, haikin; // after the restriction, from 1 and 1
};

class SectionChoicesTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SectionChoicesTest, ForceTheRecordAndLockTheLists)
{
    const ChoiceCase& c = GetParam();
    typHanInf rec{};
    rec.WakuCalcType = c.wakuCalcType;
    rec.Kouzou = c.kouzou;
    // Both start at 1 so that a forced 0 can be told from a value left alone.
    rec.Type_Danmen = 1;
    rec.Type_Haikin = 1;
    // The call does two jobs: it corrects the record in place and returns which lists stay
    // enabled. The record therefore has to be read after it.
    const SectionChoices got = RestrictSectionChoices(rec, c.family);
    EXPECT_EQ(got.sectionKindEnabled, c.kindEnabled);
    EXPECT_EQ(got.reinforcementEnabled, c.haikinEnabled);
    EXPECT_EQ(rec.Type_Danmen, c.danmen);
    EXPECT_EQ(rec.Type_Haikin, c.haikin);
}

// For the crib frame, method 0 locks both lists at 0, while method 1 frees them unless model 1
// forces the section kind to 0. The cross block ignores the method but not the model, and the flat
// plate block has its section kind locked at 0 even with model 0.
INSTANTIATE_TEST_SUITE_P(BeamDialog, SectionChoicesTest,
                         ::testing::Values(ChoiceCase{"CribLimitState", CribFrame, 0, 0, false, false, 0, 0},
                                           ChoiceCase{"CribAllowable", CribFrame, 1, 0, true, true, 1, 1},
                                           ChoiceCase{"CribElastic", CribFrame, 1, 1, false, true, 0, 1},
                                           ChoiceCase{"CrossIgnoresTheMethod", CrossBlock, 0, 0, true, true, 1, 1},
                                           ChoiceCase{"CrossElastic", CrossBlock, 0, 1, false, true, 0, 1},
                                           ChoiceCase{"PlateOneSection", FlatPlateBlock, 0, 0, false, true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StandardSection, BothDirectionsForBeamsDirectionOneWithoutBForPlates)
{
    // The five values go to DanmenKeijou 1 to 3 and then HaitiLenKeijyou 1 and 2. A not-entered
    // marker has to arrive as 0, since the record would otherwise hold the marker as if it were a
    // dimension.
    const StandardSection s{600, 500, kNotEnteredLong, 450.0f, kNotEnteredSingle};
    typHanInf crib{};
    crib.DanmenKeijou(2, 4) = 60.0f;
    // Starts at 420 so that the check for 0 below proves a not-entered value overwrites the old
    // one instead of leaving it.
    crib.DanmenKeijou(1, 3) = 420.0f;
    TakeStandardSection(crib, CribFrame, s);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(crib.DanmenKeijou(k, 1), 600.0f);
        EXPECT_EQ(crib.DanmenKeijou(k, 2), 500.0f);
        EXPECT_EQ(crib.DanmenKeijou(k, 3), 0.0f);
        EXPECT_EQ(crib.HaitiLenKeijyou(k, 1), 450.0f);
        EXPECT_EQ(crib.HaitiLenKeijyou(k, 2), 0.0f);
    }
    EXPECT_EQ(crib.DanmenKeijou(2, 4), 60.0f); // d' stays

    typHanInf plate{};
    plate.DanmenKeijou(1, 1) = 700.0f;
    TakeStandardSection(plate, FlatPlateBlock, s);
    EXPECT_EQ(plate.DanmenKeijou(1, 1), 700.0f); // the virtual beam width is not taken
    EXPECT_EQ(plate.DanmenKeijou(1, 2), 500.0f);
    EXPECT_EQ(plate.DanmenKeijou(2, 2), 0.0f);
}

struct GroundCase {
    const char* name;
    bool isSiji;
    float q, qa;
    const char* text;
    checkpages::Verdict verdict;
};

class GroundBearing : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundBearing, LineAndVerdict)
{
    const GroundCase& c = GetParam();
    typHanInf rec{};
    rec.IsSiji = c.isSiji;
    rec.q = c.q;
    rec.Siji = c.qa;
    const GroundBearingLine line = ShowGroundBearing(rec);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.verdict, c.verdict);
}

// The limit itself passes: 150 against 150 is Ok, 151 is Out. The text prints the same ≦ sign in
// both, so only the verdict tells them apart. With IsSiji false the verdict stays Empty although
// 120 exceeds 100, and a pressure of 0 counts as no result: it is printed as asterisks and is
// Empty too.
INSTANTIATE_TEST_SUITE_P(
    BeamDialog, GroundBearing,
    ::testing::Values(
        GroundCase{"NotExamined", false, 120, 100, "※ 地盤の許容支持力の検討をしない", checkpages::Verdict::Empty},
        GroundCase{"AtTheLimit", true, 150, 150, "地盤支持力 q = 150(kN/m2) ≦ qa = 150(kN/m2)→",
                   checkpages::Verdict::Ok},
        GroundCase{"Above", true, 151, 150, "地盤支持力 q = 151(kN/m2) ≦ qa = 150(kN/m2)→", checkpages::Verdict::Out},
        GroundCase{"Decimals", true, 12.5f, 100, "地盤支持力 q = 12.5(kN/m2) ≦ qa = 100(kN/m2)→",
                   checkpages::Verdict::Ok},
        GroundCase{"NoPressure", true, 0, 150, "地盤支持力 q =  **** (kN/m2) ≦ qa = 150(kN/m2)→",
                   checkpages::Verdict::Empty}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the families' descriptions

std::ptrdiff_t at(const std::vector<LoadStep>& steps, LoadStep step)
{
    // Gives the position of the first match. Absence is -1 because 0 is the valid position of a
    // first step, so the result must not be tested for truth.
    const auto it = std::find(steps.begin(), steps.end(), step);
    return it == steps.end() ? -1 : it - steps.begin();
}

struct OrderCase {
    const char* name;
    BeamFamily family;
    LoadStep before, after; // `after` must come later; a missing `before` is a fault
};

class LoadOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(LoadOrder, StepComesBefore)
{
    const OrderCase& c = GetParam();
    const auto& steps = Describe(c.family).loadSteps;
    const auto a = at(steps, c.before);
    const auto b = at(steps, c.after);
    // This has to stop the test: a missing first step gives -1, which is smaller than any real
    // position and would let the order check pass.
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // Only the relative order counts; other steps may stand between the two.
    EXPECT_LT(a, b);
}

using enum LoadStep;
// After the using enum above, WriteSectionGrid means the LoadStep value here and hides the
// function of the same name, so tests that call the function have to stand earlier. The pairs are
// kept per family because the orders conflict: the flat plate block sets the bearing widths before
// the formula text, the continuous plate after it.
INSTANTIATE_TEST_SUITE_P(
    BeamDialog, LoadOrder,
    ::testing::Values(
        // crib frame: the kind is restricted before it is selected, the
        // placement option's handler writes the grid before the record's
        // block arrives, the reinforcement's handler reloads the rebar page
        // last
        OrderCase{"CribRestrictThenKind", CribFrame, RestrictChoices, SelectSectionKind},
        OrderCase{"CribKindBeforeShapeRows", CribFrame, SelectSectionKind, ShapeRowsByKouzou},
        OrderCase{"CribPlacementBeforeColumns", CribFrame, SelectPlacementOption, ShowSectionColumns},
        OrderCase{"CribColumnHeadersBeforeFill", CribFrame, BeamColumnHeaders, ShapeGridFill},
        OrderCase{"CribPagesBeforeReinforcement", CribFrame, LoadPages, SelectReinforcement},
        OrderCase{"CribTabBeforeForce", CribFrame, SelectFirstTab, ForceBox},
        // cross block: constants whatever the model, tab late
        OrderCase{"CrossConstantsThenGrid", CrossBlock, BeamConstants, WriteSectionGrid},
        OrderCase{"CrossGridThenPlacement", CrossBlock, WriteSectionGrid, SelectPlacementOption},
        OrderCase{"CrossRestrictThenKind", CrossBlock, RestrictChoices, SelectSectionKind},
        OrderCase{"CrossWidthsThenTab", CrossBlock, BearingWidths, SelectFirstTab},
        OrderCase{"CrossPagesBeforeReinforcement", CrossBlock, LoadPages, SelectReinforcement},
        // flat plate block
        OrderCase{"FlatSameSectionFirst", FlatPlateBlock, SameSectionForPlates, GroundPressure},
        OrderCase{"FlatWidthBeforeForce", FlatPlateBlock, VirtualBeamWidth, ForceBox},
        OrderCase{"FlatFillBeforeConstants", FlatPlateBlock, ShapeGridFill, BeamConstants},
        OrderCase{"FlatWidthsBeforeFormula", FlatPlateBlock, BearingWidths, FormulaText},
        OrderCase{"FlatReinforcementThenCursor", FlatPlateBlock, SelectReinforcement, CursorOnHeight},
        // continuous plate: constants with the width, rows hidden before the fill
        OrderCase{"ContConstantsBeforeForce", ContinuousPlate, BeamConstants, ForceBox},
        OrderCase{"ContForceThenFigure", ContinuousPlate, ForceBox, Figure},
        OrderCase{"ContRowsHiddenBeforeFill", ContinuousPlate, HidePlacementRow, ShapeGridFill},
        OrderCase{"ContFormulaBeforeWidths", ContinuousPlate, FormulaText, BearingWidths},
        OrderCase{"ContReinforcementThenCursor", ContinuousPlate, SelectReinforcement, CursorOnHeight}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FamilyDescription, WhatEachFamilyHas)
{
    EXPECT_TRUE(Describe(CribFrame).sectionKindList);
    EXPECT_TRUE(Describe(CribFrame).placementOption);
    EXPECT_TRUE(Describe(CribFrame).figureByKouzou);
    EXPECT_FALSE(Describe(CrossBlock).figureByKouzou);
    EXPECT_EQ(Describe(CrossBlock).shapeFrameCaption, "板の形状");
    EXPECT_TRUE(Describe(FlatPlateBlock).punchingPage);
    EXPECT_FALSE(Describe(FlatPlateBlock).sectionKindList);
    EXPECT_TRUE(Describe(ContinuousPlate).figureByKouzou);
    // Steps a family does not have.
    EXPECT_EQ(at(Describe(CrossBlock).loadSteps, Figure), -1);
    EXPECT_EQ(at(Describe(FlatPlateBlock).loadSteps, SelectSectionKind), -1);
    EXPECT_EQ(at(Describe(CribFrame).loadSteps, CursorOnHeight), -1);
    EXPECT_EQ(at(Describe(FlatPlateBlock).loadSteps, BeamConstantsIfElastic), -1);

    typHanInf rec{};
    rec.WakuCalcType = 0;
    // The limit-state result needs both the crib frame and method 0; the cross block answers false
    // for the very same record.
    EXPECT_TRUE(OpensLimitStateResult(rec, CribFrame));
    EXPECT_FALSE(OpensLimitStateResult(rec, CrossBlock));
    rec.WakuCalcType = 1;
    EXPECT_FALSE(OpensLimitStateResult(rec, CribFrame));
    // Caption takes a body number, not a BeamFamily: 3 gives the cross block's title and 2 the
    // flat plate block's.
    EXPECT_EQ(Caption(3), "反力体計算 - 十字ブロック");
    EXPECT_EQ(Caption(2), "反力体計算 - 平板ブロック");
}

TEST(EditSteps, SectionChangeByFamilyAndModel)
{
    using enum EditStep;
    // Inside this test the EditStep names hide the LoadStep names of the same spelling, such as
    // BeamConstants, because the using enum above belongs to the inner scope.
    const auto has = [](const std::vector<EditStep>& s, EditStep e) {
        return std::find(s.begin(), s.end(), e) != s.end();
    };
    // For the crib frame and the continuous plate the constants step depends on the model: absent
    // with 0, present with 1. The cross block and the flat plate block have it even with model 0.
    EXPECT_FALSE(has(SectionEditSteps(CribFrame, 0), BeamConstants));
    EXPECT_TRUE(has(SectionEditSteps(CribFrame, 1), BeamConstants));
    EXPECT_TRUE(has(SectionEditSteps(CrossBlock, 0), BeamConstants));
    EXPECT_TRUE(has(SectionEditSteps(FlatPlateBlock, 0), BeamConstants));
    EXPECT_FALSE(has(SectionEditSteps(ContinuousPlate, 0), BeamConstants));
    EXPECT_TRUE(has(SectionEditSteps(ContinuousPlate, 1), BeamConstants));
    // The plates show the engine's b after every edit of either grid.
    for (BeamFamily f : {FlatPlateBlock, ContinuousPlate}) {
        const auto shape = ShapeEditSteps(f);
        // The width has to be worked out before the section grid is written, or the grid would
        // show b from before the edit.
        EXPECT_LT(std::find(shape.begin(), shape.end(), VirtualBeamWidth),
                  std::find(shape.begin(), shape.end(), WriteSection));
        EXPECT_EQ(SectionEditSteps(f, 0).back(), GroundPressure);
    }
    EXPECT_FALSE(has(ShapeEditSteps(CribFrame), VirtualBeamWidth));
}

// Rows count from 1 here, unlike the cell indexes of the section grid: row 1 is the width and row
// 2 the height. The cases named Single use lastRow 4, those named Double use 5.
struct MoveCase {
    const char* name;
    BeamFamily family;
    int lastRow, newRow;
    SectionMove expected;
};

class CursorRules : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CursorRules, SectionGrid)
{
    const MoveCase& c = GetParam();
    EXPECT_EQ(SectionCursorMove(c.family, c.lastRow, c.newRow), c.expected);
}

// lastRow is not a plain upper limit. With 5, row 6 is refused for the crib frame but allowed for
// the cross block. With 4, row 5 is refused in all three families tested, but the crib frame
// answers RefuseToLastRow and the other two a plain Refuse. On the plates the width row redirects
// to the height, whichever lastRow is given.
INSTANTIATE_TEST_SUITE_P(
    BeamDialog, CursorRules,
    ::testing::Values(MoveCase{"CribSingleRowFive", CribFrame, 4, 5, SectionMove::RefuseToLastRow},
                      MoveCase{"CribDoubleRowFive", CribFrame, 5, 5, SectionMove::Allow},
                      MoveCase{"CribRowSix", CribFrame, 5, 6, SectionMove::Refuse},
                      MoveCase{"CrossSingleRowFiveStays", CrossBlock, 4, 5, SectionMove::Refuse},
                      MoveCase{"CrossDoubleRowSix", CrossBlock, 5, 6, SectionMove::Allow},
                      MoveCase{"FlatWidthRow", FlatPlateBlock, 4, 1, SectionMove::RedirectToHeight},
                      MoveCase{"ContinuousWidthRow", ContinuousPlate, 5, 1, SectionMove::RedirectToHeight},
                      MoveCase{"FlatSingleRowFive", FlatPlateBlock, 4, 5, SectionMove::Refuse},
                      MoveCase{"FlatHeight", FlatPlateBlock, 4, 2, SectionMove::Allow}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::reaction::beamdialog

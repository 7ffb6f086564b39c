// The merge of a run of anchor types: the merged type worked out by hand,
// the balance against the anchor length, the two questions and the run
// replaced in the list.

#include "cad/slopecommands/engine/anchorplan/TypeMerge.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "platform/cadcore/CadError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

constexpr double kTypeMergeUnset = kUnsetDouble;

// A type of `count` equal anchors: per-anchor values as given, sums the
// count times them.
std::unique_ptr<CAncType> typeMergeType(const std::string& name, int count, double ancLen, double thickness,
                                        const SoilLengths& soil)
{
    return plan_fixtures::EqualAnchorsType(name, count, ancLen, thickness, soil);
}

// The example of the merge dialog: one anchor 0.3 / 4.5 / 5.2 and two of
// 0.4 / 4.6 / 5.0, all 10.0 long.
CAncTypeArray typeMergeExample()
{
    CAncTypeArray types;
    types.Add(typeMergeType("A", 1, 10.0, 0.3, {4.5, 5.2, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
    types.Add(typeMergeType("B", 2, 10.0, 0.4, {4.6, 5.0, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
    return types;
}

struct TypeMergeAsker {
    std::vector<std::string> asked;
    std::vector<bool> answers; // taken in order; true when they run out
    bool operator()(const std::string& text)
    {
        asked.push_back(text);
        if (asked.size() <= answers.size()) {
            return answers[asked.size() - 1];
        }
        return true;
    }
};

TEST(TypeMerge, WeighsByTheCountsAndLowersTheLargestSoilToTheAnchorLength)
{
    CAncTypeArray types = typeMergeExample();
    CAncArray anchors;
    anchors.m_dYotyou = 1.5;
    TypeMerge merge;
    merge.SetSelect(1, 2);
    merge.SetAncData(anchors, types);
    const CAncType& m = merge.CalcTogo();

    EXPECT_EQ(m.m_strTypeName, "A");
    EXPECT_EQ(m.m_nHonsu, 3);
    EXPECT_NEAR(m.m_dHanAtusaSum, 1.1, 1e-9);
    EXPECT_NEAR(m.m_dSoilSum[0], 13.7, 1e-9);
    EXPECT_NEAR(m.m_dSoilSum[1], 15.2, 1e-9);
    EXPECT_NEAR(m.m_dAncLenSum, 30.0, 1e-9);
    EXPECT_NEAR(m.m_dZentyouSum, 34.5, 1e-9);
    EXPECT_NEAR(m.m_dSakukoutyouSum, 28.9, 1e-9);
    EXPECT_EQ(m.m_dAncLen, 10.0);
    EXPECT_EQ(m.m_dZentyou, 11.5);
    // 1.1 / 3 = 0.37 -> 0.4; 13.7 / 3 = 4.57 -> 4.6; 15.2 / 3 = 5.07 -> 5.1,
    // lowered by 0.1 so that 0.4 + 4.6 + 5.0 = 10.0.
    EXPECT_NEAR(m.m_dHanAtusa, 0.4, 1e-9);
    EXPECT_NEAR(m.m_dSoil[0], 4.6, 1e-9);
    EXPECT_NEAR(m.m_dSoil[1], 5.0, 1e-9);
    EXPECT_TRUE(IsUnset(m.m_dSoil[2]));
    EXPECT_NEAR(m.m_dSakukoutyou, 9.6, 1e-9); // 28.9 / 3 = 9.63

    const TypePageRow row = merge.MergedRow();
    EXPECT_EQ(row[0], "A");
    EXPECT_EQ(row[1], "3");
    EXPECT_EQ(row[2], "34.5 (11.5)");
    EXPECT_EQ(row[3], "30.0 (10.0)");
    EXPECT_EQ(row[4], "1.1 (0.4)");
    EXPECT_EQ(row[6], "13.7 (4.6)");
    EXPECT_EQ(row[7], "15.2 (5.0)");
    EXPECT_EQ(row[8], "");
    ASSERT_EQ(merge.SelectedRows().size(), 2u);
    EXPECT_EQ(merge.SelectedRows()[1][4], "0.8 (0.4)");

    // Only the thicknesses differ: that one question, then the run is one type.
    TypeMergeAsker ask;
    EXPECT_TRUE(merge.Integrate(std::ref(ask)));
    EXPECT_EQ(ask.asked, std::vector<std::string>{TypeMerge::kAskThickness});
    ASSERT_EQ(types.GetSize(), 1);
    EXPECT_EQ(types.GetType(0).m_nHonsu, 3);
    EXPECT_NEAR(types.GetType(0).m_dSoil[1], 5.0, 1e-9);
}

TEST(TypeMerge, ASoilOfOneTypeOnlyAsksAndIsAveragedOverTheWholeCount)
{
    CAncTypeArray types;
    types.Add(
        typeMergeType("A", 1, 10.0, 0.5, {9.5, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
    types.Add(typeMergeType("B", 1, 10.0, 0.5, {5.5, 4.0, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
    CAncArray anchors;
    TypeMerge merge;
    merge.SetSelect(1, 2);
    merge.SetAncData(anchors, types);
    const CAncType& m = merge.CalcTogo();
    EXPECT_NEAR(m.m_dSoilSum[1], 4.0, 1e-9);
    EXPECT_NEAR(m.m_dSoil[1], 2.0, 1e-9);  // 4.0 / 2
    EXPECT_NEAR(m.m_dSoil[0], 7.5, 1e-9);  // 15.0 / 2
    EXPECT_NEAR(m.m_dHanAtusa, 0.5, 1e-9); // 0.5 + 7.5 + 2.0 = 10.0: nothing to balance
    const TypeMerge::Mismatch mm = merge.FindMismatch();
    EXPECT_TRUE(mm.soil);
    EXPECT_FALSE(mm.thickness);

    TypeMergeAsker ask;
    EXPECT_TRUE(merge.Integrate(std::ref(ask)));
    EXPECT_EQ(ask.asked, std::vector<std::string>{TypeMerge::kAskSoil});
}

TEST(TypeMerge, ATieBetweenThicknessAndSoilGoesToTheThickness)
{
    // Sums 11.9, 11.9 and 6.2 over three anchors round to 4.0, 4.0 and 2.1:
    // 10.1, so the thickness (tied with the first soil at 4.0) loses 0.1.
    CAncTypeArray types;
    types.Add(typeMergeType("A", 1, 10.0, 3.9, {3.9, 2.2, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
    types.Add(typeMergeType("B", 2, 10.0, 4.0, {4.0, 2.0, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
    const auto m = CalcTogo(types, 1, 2);
    EXPECT_NEAR(m->m_dHanAtusa, 3.9, 1e-9);
    EXPECT_NEAR(m->m_dSoil[0], 4.0, 1e-9);
    EXPECT_NEAR(m->m_dSoil[1], 2.1, 1e-9);
}

TEST(TypeMerge, ACancelLeavesTheListAndAllowsAnotherTry)
{
    struct Case {
        std::vector<bool> answers;
        std::size_t asked;
    };
    // Soil and thickness both differ: soil is asked first.
    const std::vector<Case> cases = {{{false}, 1}, {{true, false}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        CAncTypeArray types;
        types.Add(typeMergeType("A", 1, 10.0, 0.5,
                                {9.5, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
        types.Add(typeMergeType("B", 1, 10.0, 0.6, {5.4, 4.0, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
        const CAncTypeArray before = types;
        CAncArray anchors;
        TypeMerge merge;
        merge.SetSelect(1, 2);
        merge.SetAncData(anchors, types);
        merge.CalcTogo();
        TypeMergeAsker ask{{}, c.answers};
        EXPECT_FALSE(merge.Integrate(std::ref(ask)));
        EXPECT_EQ(ask.asked.size(), c.asked);
        EXPECT_EQ(ask.asked[0], TypeMerge::kAskSoil);
        EXPECT_TRUE(types.IsSame(before));
        ASSERT_NE(merge.Merged(), nullptr);

        TypeMergeAsker yes;
        EXPECT_TRUE(merge.Integrate(std::ref(yes)));
        EXPECT_EQ(yes.asked, (std::vector<std::string>{TypeMerge::kAskSoil, TypeMerge::kAskThickness}));
        EXPECT_EQ(types.GetSize(), 1);
        // The merged type is handed over once.
        EXPECT_EQ(merge.Merged(), nullptr);
        EXPECT_FALSE(merge.Integrate(std::ref(yes)));
    }
}

TEST(TypeMerge, ARunInsideTheListIsReplacedInPlace)
{
    CAncTypeArray types;
    const SoilLengths soil{9.5, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset};
    types.Add(
        typeMergeType("one", 1, 12.0, 0.5, {11.5, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
    types.Add(typeMergeType("two", 1, 10.0, 0.5, soil));
    types.Add(typeMergeType("three", 2, 10.0, 0.5, soil));
    types.Add(typeMergeType("four", 3, 10.0, 0.5, soil));
    types.Add(
        typeMergeType("five", 1, 8.0, 0.5, {7.5, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset, kTypeMergeUnset}));
    CAncArray anchors;
    TypeMerge merge;
    merge.SetSelect(2, 4);
    merge.SetAncData(anchors, types);
    merge.CalcTogo();
    EXPECT_EQ(merge.SelectedRows().size(), 3u);
    TypeMergeAsker ask;
    EXPECT_TRUE(merge.Integrate(std::ref(ask)));
    EXPECT_TRUE(ask.asked.empty());
    ASSERT_EQ(types.GetSize(), 3);
    EXPECT_EQ(types.GetType(0).m_strTypeName, "one");
    EXPECT_EQ(types.GetType(1).m_strTypeName, "two");
    EXPECT_EQ(types.GetType(1).m_nHonsu, 6);
    EXPECT_EQ(types.GetType(2).m_strTypeName, "five");
}

TEST(TypeMerge, ARunOutsideTheListIsRefused)
{
    const CAncTypeArray types = typeMergeExample();
    for (const auto& [first, last] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {2, 1}, {1, 3}}) {
        SCOPED_TRACE(std::to_string(first) + ".." + std::to_string(last));
        EXPECT_THROW(CalcTogo(types, first, last), CadError);
    }
}

} // namespace
} // namespace tarvek::cad::slope

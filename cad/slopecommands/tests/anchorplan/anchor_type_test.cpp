// The anchor types: building from the grid, merging, naming, sorting, the
// total row and its freshness test against the anchors.

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"
#include "platform/cadcore/CadError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

constexpr double UT = kUnsetDouble;

struct AncTypeTestAnchor {
    double thickness;
    SoilLengths soil;
    int kind = kAncInput;
};

// One row of complete anchors (extra length given, body length 4.5 m).
CAncArray ancTypeTestRow(const std::vector<AncTypeTestAnchor>& anchors, double yotyou = 1.5)
{
    CAncArray a;
    a.m_dYotyou = yotyou;
    a.m_dAncTaityou = 4.5;
    a.SetDanRetu(1, static_cast<int>(anchors.size()));
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        anc.m_nKind = anchors[static_cast<std::size_t>(i)].kind;
        anc.m_dHanAtusa = anchors[static_cast<std::size_t>(i)].thickness;
        anc.m_dSoil = anchors[static_cast<std::size_t>(i)].soil;
        a.CalcAnchor(i);
    }
    return a;
}

std::unique_ptr<CAncType> ancTypeTestType(int count, double ancLen, double thickness, const SoilLengths& soil)
{
    return plan_fixtures::EqualAnchorsType("", count, ancLen, thickness, soil);
}

TEST(AnchorType, BuildsOneTypePerCompletePlacedAnchor)
{
    CAncArray a = ancTypeTestRow({
        {0.5, {11.5, UT, UT, UT, UT}},            // 12.0
        {0.5, {15.0, UT, UT, UT, UT}},            // 15.5
        {0.5, {9.0, UT, UT, UT, UT}, kAncNone},   // no anchor here
        {0.5, {UT, UT, UT, UT, UT}},              // incomplete
        {1.0, {5.0, UT, UT, 6.0, UT}, kAncHokan}, // 12.0, thickness 1.0
    });
    CAncTypeArray types;
    types.MakeType(a);
    ASSERT_EQ(types.GetSize(), 3);
    // descending anchor length
    EXPECT_DOUBLE_EQ(types.GetType(0).m_dAncLen, 15.5);
    EXPECT_DOUBLE_EQ(types.GetType(1).m_dAncLen, 12.0);
    EXPECT_DOUBLE_EQ(types.GetType(2).m_dAncLen, 12.0);
    const CAncType& t = types.GetType(0);
    EXPECT_EQ(t.m_nHonsu, 1);
    EXPECT_EQ(t.m_strTypeName, "");
    EXPECT_DOUBLE_EQ(t.m_dZentyou, 17.0);
    EXPECT_DOUBLE_EQ(t.m_dZentyouSum, 17.0);
    EXPECT_EQ(t.m_dSoilSum[0], 15.0);
    EXPECT_EQ(t.m_dSoilSum[3], UT);

    EXPECT_EQ(types.m_total.m_strTypeName, "合計");
    EXPECT_EQ(types.m_total.m_nHonsu, 3);
    EXPECT_DOUBLE_EQ(types.m_total.m_dAncLenSum, 39.5);
    EXPECT_DOUBLE_EQ(types.m_total.m_dHanAtusaSum, 2.0);
    EXPECT_DOUBLE_EQ(types.m_total.m_dSoilSum[0], 31.5);
    EXPECT_DOUBLE_EQ(types.m_total.m_dSoilSum[3], 6.0);
    EXPECT_EQ(types.m_total.m_dSoilSum[1], 0.0);
    EXPECT_EQ(types.m_total.m_dAncLen, UT);

    std::array<int, kSoilCount> exist{};
    EXPECT_EQ(types.GetSoilExist(exist), 3);
    EXPECT_EQ(exist, (std::array<int, kSoilCount>{1, 0, 0, 1, 0}));
}

TEST(AnchorType, EmptyAnchorsGiveNoTypesAndAZeroTotal)
{
    CAncArray none;
    CAncTypeArray types;
    types.Add(ancTypeTestType(1, 10.0, 0.5, {9.5, UT, UT, UT, UT}));
    types.MakeType(none);
    EXPECT_EQ(types.GetSize(), 0);
    EXPECT_EQ(types.m_total.m_strTypeName, "合計");
    EXPECT_EQ(types.m_total.m_nHonsu, 0);
    EXPECT_EQ(types.m_total.m_dAncLenSum, 0.0);
    EXPECT_EQ(types.m_total.m_dZentyouSum, 0.0);
    EXPECT_EQ(types.m_total.m_dSoilSum[4], 0.0);
    EXPECT_TRUE(types.IsSameAnc(none));
}

// 12.0 (thickness 0.5), 12.0 (thickness 1.0) and 15.5: merged and named by
// anchor length with branch numbers.
TEST(AnchorType, MergesAndNamesByAnchorLength)
{
    const std::vector<AncTypeTestAnchor> plan = {
        {0.5, {11.5, UT, UT, UT, UT}},
        {1.0, {11.0, UT, UT, UT, UT}},
        {0.5, {15.0, UT, UT, UT, UT}},
    };
    {
        CAncArray a = ancTypeTestRow(plan);
        CAncTypeArray types;
        types.MakeType(a);
        EXPECT_EQ(types.TogoAll(false, false), 1);
        types.SetYobina(1, " A", 1);
        ASSERT_EQ(types.GetSize(), 2);
        // ascending after naming; the lone 12.0 type has no branch number
        EXPECT_EQ(types.GetType(0).m_strTypeName, "12.0m A");
        EXPECT_EQ(types.GetType(0).m_nHonsu, 2);
        EXPECT_EQ(types.GetType(1).m_strTypeName, "15.5m A");
        // thickness (0.5 + 1.0) / 2 = 0.75 -> 0.8; soil 22.5 / 2 = 11.25 -> 11.3;
        // 0.8 + 11.3 = 12.1, so the soil, the larger, gives back 0.1
        EXPECT_DOUBLE_EQ(types.GetType(0).m_dHanAtusa, 0.8);
        EXPECT_DOUBLE_EQ(types.GetType(0).m_dSoil[0], 11.2);
        EXPECT_DOUBLE_EQ(types.GetType(0).m_dHanAtusaSum, 1.5);
        types.SetYobina(1, " A", 0);
        EXPECT_EQ(types.GetType(0).m_strTypeName, "12.0m A");
    }
    {
        CAncArray a = ancTypeTestRow(plan);
        CAncTypeArray types;
        types.MakeType(a);
        EXPECT_EQ(types.TogoAll(true, false), 2);
        types.SetYobina(1, " A", 1);
        ASSERT_EQ(types.GetSize(), 3);
        std::vector<std::string> names{types.GetType(0).m_strTypeName, types.GetType(1).m_strTypeName};
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"12.0m A－1", "12.0m A－2"}));
        EXPECT_EQ(types.GetType(2).m_strTypeName, "15.5m A");
        // without branch numbers the two share a name
        types.SetYobina(1, " A", 0);
        EXPECT_EQ(types.GetType(0).m_strTypeName, "12.0m A");
        EXPECT_EQ(types.GetType(1).m_strTypeName, "12.0m A");
    }
}

// A type of 1 anchor (thickness 0.2, soils 4.9 + 4.9) and one of 3 (thickness
// 0.6, soils 4.7 + 4.7): thickness 2.0 / 4 = 0.5, soils 19.0 / 4 = 4.75 -> 4.8
// each; 0.5 + 4.8 + 4.8 = 10.1, so the first soil gives back 0.1.
TEST(AnchorType, MergingWeighsByTheCounts)
{
    CAncTypeArray types;
    types.Add(ancTypeTestType(1, 10.0, 0.2, {4.9, 4.9, UT, UT, UT}));
    types.Add(ancTypeTestType(3, 10.0, 0.6, {4.7, 4.7, UT, UT, UT}));
    types.GetType(0).m_strTypeName = "first";
    const auto merged = types.TogoType(0, 1);
    EXPECT_EQ(types.GetSize(), 2);
    EXPECT_EQ(types.GetType(0).m_nHonsu, 1);

    EXPECT_EQ(merged->m_strTypeName, "first");
    EXPECT_EQ(merged->m_nHonsu, 4);
    EXPECT_DOUBLE_EQ(merged->m_dHanAtusaSum, 2.0);
    EXPECT_DOUBLE_EQ(merged->m_dHanAtusa, 0.5);
    EXPECT_DOUBLE_EQ(merged->m_dSakukoutyou, 9.5);
    EXPECT_DOUBLE_EQ(merged->m_dAncLen, 10.0);
    EXPECT_DOUBLE_EQ(merged->m_dAncLenSum, 40.0);
    EXPECT_DOUBLE_EQ(merged->m_dSoilSum[0], 19.0);
    EXPECT_DOUBLE_EQ(merged->m_dSoil[0], 4.7);
    EXPECT_DOUBLE_EQ(merged->m_dSoil[1], 4.8);
    EXPECT_EQ(merged->m_dSoil[2], UT);
}

TEST(AnchorType, AdjustingSoilsFavoursTheThicknessOnATie)
{
    CAncType t;
    t.m_nHonsu = 1;
    t.m_dAncLen = 3.1;
    t.m_dHanAtusa = 1.5;
    t.m_dSoilSum = {1.5, UT, 0.0, UT, UT};
    t.AdjustSoil();
    EXPECT_DOUBLE_EQ(t.m_dHanAtusa, 1.6);
    EXPECT_EQ(t.m_dSoil[0], 1.5);
    EXPECT_EQ(t.m_dSoil[2], UT); // a zero sum is no soil
}

TEST(AnchorType, KeepingSoilsApartComparesOnlyWhichClassesArePresent)
{
    const std::vector<AncTypeTestAnchor> plan = {
        {0.5, {6.0, 5.5, UT, UT, UT}},
        {0.5, {7.0, 4.5, UT, UT, UT}},
        {0.5, {6.0, UT, UT, 5.5, UT}}, // 軟岩 instead of gravel
    };
    CAncArray a = ancTypeTestRow(plan);
    CAncTypeArray types;
    types.MakeType(a);
    EXPECT_EQ(types.TogoAll(false, true), 1);
    ASSERT_EQ(types.GetSize(), 2);
    EXPECT_EQ(types.GetType(0).m_nHonsu, 2);
    EXPECT_EQ(types.GetType(0).m_dSoil[3], UT);
    EXPECT_EQ(types.GetType(1).m_nHonsu, 1);

    CAncTypeArray all;
    all.MakeType(a);
    EXPECT_EQ(all.TogoAll(false, false), 0);
    EXPECT_EQ(all.GetType(0).m_nHonsu, 3);
}

TEST(AnchorType, SortsByLengthThenCount)
{
    CAncTypeArray types;
    types.Add(ancTypeTestType(2, 10.0, 0.5, {9.5, UT, UT, UT, UT}));
    types.Add(ancTypeTestType(1, 12.0, 0.5, {11.5, UT, UT, UT, UT}));
    types.Add(ancTypeTestType(1, 10.0, 0.5, {9.5, UT, UT, UT, UT}));
    const struct {
        int flag;
        double len[3];
        int count[3];
    } table[] = {{0, {12.0, 10.0, 10.0}, {1, 1, 2}}, {1, {10.0, 10.0, 12.0}, {2, 1, 1}}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(types.SortType(c.flag), 2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(types.GetType(i).m_dAncLen, c.len[i]);
            EXPECT_EQ(types.GetType(i).m_nHonsu, c.count[i]);
        }
    }
}

// Named by total length: the decimals come from the type's sum of total
// lengths. Four anchors of 13.25 m sum to 53.0 (one decimal, and "%.1f" of
// the exact binary 13.25 rounds to the even 13.2); one alone needs two.
TEST(AnchorType, NamingByTotalLengthTakesDecimalsFromTheSum)
{
    const AncTypeTestAnchor anchor{0.5, {11.5, UT, UT, UT, UT}}; // 12.0 + 1.25
    {
        CAncArray a = ancTypeTestRow({anchor, anchor, anchor, anchor}, 1.25);
        CAncTypeArray types;
        types.MakeType(a);
        types.TogoAll(false, false);
        types.SetYobina(0, "", 0);
        ASSERT_EQ(types.GetSize(), 1);
        EXPECT_DOUBLE_EQ(types.GetType(0).m_dZentyouSum, 53.0);
        EXPECT_EQ(types.GetType(0).m_strTypeName, "13.2m");
    }
    {
        CAncArray a = ancTypeTestRow({anchor}, 1.25);
        CAncTypeArray types;
        types.MakeType(a);
        types.SetYobina(0, "", 0);
        EXPECT_EQ(types.GetType(0).m_strTypeName, "13.25m");
    }
    const struct {
        double value;
        int keta;
    } table[] = {{53.0, 1}, {13.25, 2}, {1.125, 3}, {0.1, 1}, {kUnsetDouble, 1}};
    for (const auto& c : table) {
        EXPECT_EQ(CAncTypeArray::GetKeta(c.value), c.keta) << c.value;
    }
}

TEST(AnchorType, ValuesAndSumsByItemNumber)
{
    const auto t = ancTypeTestType(2, 10.0, 0.5, {9.0, UT, 0.5, UT, UT});
    const struct {
        int item;
        double value, sum;
    } table[] = {
        {0, 11.5, 23.0}, {1, 10.0, 20.0}, {2, 0.5, 1.0}, {3, 9.5, 19.0}, {4, 9.0, 18.0},
        {5, UT, UT},     {6, 0.5, 1.0},   {8, UT, UT},   {9, UT, UT},    {-1, UT, UT},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(t->GetValue(c.item), c.value);
        EXPECT_EQ(t->GetSum(c.item), c.sum);
    }
}

TEST(AnchorType, ComparisonCopyTotalsAndIndexErrors)
{
    CAncTypeArray one;
    one.Add(ancTypeTestType(2, 10.0, 0.5, {9.5, UT, UT, UT, UT}));
    EXPECT_EQ(one.CalcTotal(), 1);
    EXPECT_EQ(one.m_total.m_nHonsu, 2);
    EXPECT_DOUBLE_EQ(one.m_total.m_dAncLenSum, 20.0);
    EXPECT_EQ(one.m_total.m_dSoilSum[1], 0.0);

    CAncTypeArray two;
    two.Add(ancTypeTestType(1, 10.0, 0.5, {9.5, UT, UT, UT, UT}));
    two.Add(ancTypeTestType(1, 10.0, 0.5, {9.5, UT, UT, UT, UT}));
    two.CalcTotal();
    EXPECT_TRUE(two.m_total.IsSame(one.m_total));
    EXPECT_FALSE(two.IsSame(one)); // equal totals, different number of types

    CAncTypeArray copy;
    EXPECT_EQ(copy.Copy(two), 2);
    EXPECT_TRUE(copy.IsSame(two));
    EXPECT_NE(&copy.GetType(0), &two.GetType(0));
    copy.GetType(1).m_strTypeName = "x";
    EXPECT_FALSE(copy.IsSame(two));

    EXPECT_THROW(two.GetType(2), CadError);
    EXPECT_THROW(two.TogoType(0, 5), CadError);
    two.DeleteAll();
    EXPECT_EQ(two.GetSize(), 0);
    EXPECT_EQ(two.m_total.m_nHonsu, 2); // the total row stays
}

// The user merges and names types; visiting the type table again tests the
// total row against the unchanged anchors. The anchor lengths 13.7, 9.7, 12.1,
// 9.7 summed in row order give 45.2, but the merged types re-added
// (13.7 + 12.1 + 19.4) give 45.199999999999996: a total re-summed from the
// types would call the table stale and rebuild it.
TEST(AnchorType, UnchangedAnchorsKeepTheUsersMergesAndNames)
{
    const std::vector<AncTypeTestAnchor> plan = {
        {0.5, {13.2, UT, UT, UT, UT}},
        {0.5, {9.2, UT, UT, UT, UT}},
        {0.5, {11.6, UT, UT, UT, UT}},
        {0.5, {9.2, UT, UT, UT, UT}},
    };
    ASSERT_NE(13.7 + 12.1 + (9.7 + 9.7), 13.7 + 9.7 + 12.1 + 9.7); // the fixture shows the fault

    CAncArray a = ancTypeTestRow(plan);
    CAncTypeArray types;
    types.MakeType(a);
    types.TogoAll(false, false);
    types.SetYobina(1, "", 1);
    types.SortType(0);
    ASSERT_EQ(types.GetSize(), 3);
    types.GetType(2).m_strTypeName = "短いアンカー";
    EXPECT_EQ(types.m_total.m_nHonsu, 4);
    EXPECT_EQ(types.m_total.m_dAncLenSum, 13.7 + 9.7 + 12.1 + 9.7);

    // the visit: the types are fresh, so nothing is rebuilt
    EXPECT_TRUE(types.IsSameAnc(a));
    EXPECT_EQ(types.GetType(2).m_strTypeName, "短いアンカー");
    EXPECT_EQ(types.GetType(2).m_nHonsu, 2);

    // the same after a copy (the dialog's working copy)
    CAncTypeArray working(types);
    EXPECT_TRUE(working.IsSameAnc(a));

    // a changed anchor makes them stale
    a.GetAnc(1).m_dSoil[0] = 9.7;
    a.CalcAnchor(1);
    EXPECT_FALSE(types.IsSameAnc(a));
}

TEST(AnchorType, FreshnessSortsTheAnchorsRowThenColumn)
{
    CAncArray a = ancTypeTestRow({{0.5, {13.2, UT, UT, UT, UT}}, {0.5, {9.2, UT, UT, UT, UT}}});
    CAncTypeArray types;
    types.MakeType(a);
    a.SortAnc(0);
    EXPECT_EQ(a.GetAnc(0).m_nRetu, 1); // one row: column order is the same here
    a.SetDanRetu(2, 2);                // two rows now, with incomplete anchors
    a.SortAnc(0);
    EXPECT_EQ(a.GetAnc(0).m_nDan, 2);
    EXPECT_TRUE(types.IsSameAnc(a));
    EXPECT_EQ(a.GetAnc(0).m_nDan, 1);
    EXPECT_EQ(a.GetAnc(1).m_nRetu, 2);
}

} // namespace
} // namespace tarvek::cad::slope

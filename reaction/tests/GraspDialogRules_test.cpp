// The GRASP dialog's member lists, choosing again, labels, the check before
// calculating and Tt, with the examples of the dialog's design.

#include "reaction/engine/DesignForceEntry.h"
#include "reaction/engine/GraspDialogRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvek::reaction::graspdialog {
namespace {

using Items = std::vector<std::string>;

// Only the length and both ends of the RC side list are pinned: 21 entries from 1000 to 3000 fit
// steps of 100, but a wrong entry in between would pass. The two thickness lists are compared
// whole, order included.
TEST(GraspLists, FixedLists)
{
    const Items rc = RcSideItems();
    ASSERT_EQ(rc.size(), 21u);
    EXPECT_EQ(rc.front(), "1000");
    EXPECT_EQ(rc.back(), "3000");
    EXPECT_EQ(RcThicknessItems(), (Items{"300", "400", "500", "600"}));
    EXPECT_EQ(BasePlateThicknessItems(), (Items{"16", "19", "22"}));
}

struct SideCase {
    float rc;
    Items sides;
};

class BasePlateSides : public ::testing::TestWithParam<SideCase> {};

// In these cases the largest plate side is the RC side less 600, capped at 800: 1100 gives up to
// 500, 1400 up to 800, and 3000 still stops at 800.
TEST_P(BasePlateSides, FollowTheRcSide)
{
    EXPECT_EQ(BasePlateSideItems(GetParam().rc), GetParam().sides);
}

// GoogleTest accepts only letters, digits and underscores in a case name and needs each name to be
// unique. The cast to int keeps the decimal point of std::to_string(float) out, and two cases with
// the same rc would clash.
INSTANTIATE_TEST_SUITE_P(GraspLists, BasePlateSides,
                         ::testing::Values(SideCase{1000, {"400"}}, SideCase{1100, {"400", "500"}},
                                           SideCase{1200, {"400", "500", "600"}},
                                           SideCase{1300, {"400", "500", "600", "700"}},
                                           SideCase{1400, {"400", "500", "600", "700", "800"}},
                                           SideCase{3000, {"400", "500", "600", "700", "800"}}),
                         [](const auto& info) { return "Rc" + std::to_string(static_cast<int>(info.param.rc)); });

// The x noted beside the cases follows (rc - bp) / 2 - 200: for 2000 and 600 that is 700 - 200 =
// 500.
struct BarCase {
    float rc, bp;
    Items counts;
};

class BarCounts : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarCounts, EvenCountsOfTheOverhang)
{
    const auto got = BarCountItems(GetParam().rc, GetParam().bp);
    // ASSERT ends the test here, because the next line dereferences the optional and that is
    // undefined when it is empty.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(GraspLists, BarCounts,
                         ::testing::Values(BarCase{1000, 400, {"4"}},        // x = 100
                                           BarCase{1500, 400, {"8"}},        // x = 350
                                           BarCase{2000, 600, {"8", "10"}},  // x = 500
                                           BarCase{2500, 600, {"10", "12"}}, // x = 750
                                           BarCase{3000, 400, {"12", "14", "16"}}),
                         [](const auto& info) {
                             // Both sides go into the name, so cases may share an RC side as long
                             // as their plates differ.
                             return "Rc" + std::to_string(static_cast<int>(info.param.rc)) + "Bp" +
                                    std::to_string(static_cast<int>(info.param.bp));
                         });

TEST(GraspLists, NoRoomForBarsKeepsTheList)
{
    // The answer is no value rather than an empty list, which lets a caller tell "leave the list
    // alone" from "show nothing". The smallest x with a list among the cases above is 100.
    EXPECT_FALSE(BarCountItems(1000, 500).has_value()); // x = 50
}

TEST(GraspLists, KeepChoiceFindsTheFirstEqualItemOnly)
{
    // The result is a zero-based index, so "600" as third item gives 2. A choice that has left the
    // list gives no value, which can't be confused with index 0.
    EXPECT_EQ(KeepChoice({"400", "500", "600"}, "600"), 2);
    EXPECT_FALSE(KeepChoice({"400", "500"}, "700").has_value());
    EXPECT_FALSE(KeepChoice({"", "400"}, "").has_value());
}

TEST(GraspLists, DimensionLabel)
{
    // The RC side appears twice because the plate is square, and the thickness comes last. The
    // comparison is exact, down to the full-width signs and the double space before (mm).
    EXPECT_EQ(DimensionLabel("1000", "300"), "《 寸法 ： 1000 × 1000 × 300  (mm) 》");
    EXPECT_EQ(DimensionLabel("", "16"), "");
}

TEST(GraspDialogCheck, FirstFailureOnly)
{
    // Each call supplies one more input than the last, so the message moves from bar stress to
    // plate side to bar count. Changing the order of the checks changes which message comes back.
    EXPECT_EQ(CheckBeforeCalc(0, "", ""), "鉄筋の許容応力度が入力されていません。入力し直してください。");
    EXPECT_EQ(CheckBeforeCalc(180, "", ""), "鋼製支圧板の辺長が選択されていません。");
    EXPECT_EQ(CheckBeforeCalc(180, "400", ""), "主鉄筋本数が選択されていません。");
    EXPECT_FALSE(CheckBeforeCalc(180, "400", "4").has_value());
}

// With the angle correction on, a new Td gives the share of Td' and a new
// percentage the share of Td as entered.
TEST(GraspDialogTensionLoad, EachBoxTakesItsOwnBase)
{
    typHanInf rec{};
    rec.Hosei = 1;
    rec.Hosei_H = 18.2f; // 100 x cos 18.2° = 94.997 -> Td' 95.0
    TakeDesignForce(rec, 100.0f, 1);
    // The shares below rest on this base, so a wrong Td' stops the test here.
    ASSERT_FLOAT_EQ(rec.HoseiAnchor, 95.0f);
    rec.G_TL_X = 30;
    // 30 % of Td' 95.0 is 28.5; taken from Td as entered it would be 30.
    EXPECT_FLOAT_EQ(*TensionLoadAfterForce(rec, 1), 28.5f);
    rec.G_TL_X = 40;
    EXPECT_FLOAT_EQ(*TensionLoadAfterPercentage(rec, 1), 40.0f); // not 38.0
    // Same record and percentage as the line above, but from Td': 0.40 x 95.0. Asking for the
    // percentage's share has not changed the base used here.
    EXPECT_FLOAT_EQ(*TensionLoadAfterForce(rec, 1), 38.0f);
}

TEST(GraspDialogTensionLoad, RoundedByTheUnitAndNoneWithoutABase)
{
    typHanInf rec{};
    rec.G_TL_X = 33;
    // Hosei is still 0 from the value initialization, so no angle correction applies and both
    // functions start from 10.01.
    TakeDesignForce(rec, 10.01f, 0);
    EXPECT_FLOAT_EQ(*TensionLoadAfterForce(rec, 0), 3.30f); // 3.3033 to 2 decimals
    EXPECT_FLOAT_EQ(*TensionLoadAfterPercentage(rec, 1), 3.3f);
    // A percentage of zero gives no value, not a load of 0, although a force is still held.
    rec.G_TL_X = 0;
    EXPECT_FALSE(TensionLoadAfterForce(rec, 1).has_value());
    EXPECT_FALSE(TensionLoadAfterPercentage(rec, 1).has_value());
    rec.G_TL_X = 30;
    // The percentage is back at 30, so the missing force alone accounts for the empty results.
    // Taking no force must also clear the earlier 10.01, or a share of the old value would come
    // back.
    TakeDesignForce(rec, std::nullopt, 1);
    EXPECT_FALSE(TensionLoadAfterForce(rec, 1).has_value());
    EXPECT_FALSE(TensionLoadAfterPercentage(rec, 1).has_value());
}

} // namespace
} // namespace tarvek::reaction::graspdialog

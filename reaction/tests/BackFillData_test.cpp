/*
 * Checks the back-fill pricing record CDataUragome: its defaults, who owns its lists after Copy,
 * InitData or a list setter, and how CheckModify finds differences. fillPrices builds the priced
 * record that the copy and comparison tests start from. The lists are shared objects, so the tests
 * compare pointers as well as entries: Copy fills the lists the target already has, a setter
 * stores the caller's list, and InitData puts a new one in place. List positions count from 1.
 */
#include "reaction/engine/CDataUragome.h"

#include "common/VbError.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tarvek::reaction::back_fill_data_test {
namespace {

constexpr std::int32_t kLongMarker = -2147483647 - 1;
constexpr std::int16_t kIntMarker = -32768;
constexpr float kSingleMarker = -1.0E+38f;

// A back-fill priced by size class: up to 150, 200, 250, 300, 350 cm.
void fillPrices(CDataUragome& u)
{
    u.IsUragome = -1;
    u.TankaType = 1;
    u.SetMortarH = 5;
    // Entry 2, for example, is 200 cm at 4000 with 15 days, and entry 5 is 350 cm at 5500 with
    // 7.5. The day values are multiples of 2.5 that float holds exactly, so the tests can compare
    // them with EXPECT_EQ.
    for (int i = 1; i <= 5; ++i) {
        u.SetSizeList()->setItem(i, 100 + 50 * i);
        u.SetPriceList()->setItem(i, 3000 + 500 * i);
        u.SetDayList()->setItem(i, 20.0f - 2.5f * static_cast<float>(i));
    }
    u.Ritu = 80;
    u.IsAddPlate = -1;
    u.MortarHType = 1;
    u.MortarH = 50;
}

TEST(BackFillDefaults, NewDataHasFiveOpenEntriesPerListAndTheFixedDefaults)
{
    const CDataUragome u;
    ASSERT_EQ(u.SetSizeList()->Count(), 5);
    ASSERT_EQ(u.SetPriceList()->Count(), 5);
    ASSERT_EQ(u.SetDayList()->Count(), 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(u.SetSizeList()->item(i), kLongMarker);
        EXPECT_EQ(u.SetPriceList()->item(i), kLongMarker);
        EXPECT_EQ(u.SetDayList()->item(i), kSingleMarker);
    }
    EXPECT_EQ(u.IsUragome, 0);
    EXPECT_EQ(u.TankaType, 0);
    EXPECT_EQ(u.RegMortarHIndex, -1);
    EXPECT_EQ(u.SetMortarH, kIntMarker);
    EXPECT_EQ(u.Ritu, 100);
    EXPECT_EQ(u.IsAddPlate, 0);
    EXPECT_EQ(u.MortarHType, 0);
    EXPECT_EQ(u.MortarH, kIntMarker);
    EXPECT_NE(u.SetSizeList(), u.SetPriceList());
}

TEST(BackFillCopy, CopyGivesTheTargetItsOwnEntriesSoLaterChangesOfTheSourceStayOut)
{
    CDataUragome a;
    fillPrices(a);
    CDataUragome b;
    // Taken before Copy, this pointer shows that Copy writes into the list b already has, so a
    // holder of that list sees the new entries.
    const auto bPrices = b.SetPriceList();
    b.Copy(a);
    EXPECT_FALSE(b.CheckModify(a));
    EXPECT_EQ(b.SetPriceList(), bPrices);
    EXPECT_EQ(bPrices->item(2), 4000);
    EXPECT_EQ(b.SetDayList()->item(4), 10.0f);

    a.SetPriceList()->setItem(2, 9999);
    a.Ritu = 50;
    EXPECT_EQ(b.SetPriceList()->item(2), 4000);
    EXPECT_EQ(b.Ritu, 80);
    EXPECT_TRUE(b.CheckModify(a));
}

TEST(BackFillCopy, CancelledEditOfAWorkingCopyLeavesTheCaseUnchanged)
{
    CDataUragome caseData;
    fillPrices(caseData);
    CDataUragome working;
    working.Copy(caseData);
    working.SetSizeList()->setItem(1, 120);
    working.SetDayList()->setItem(5, 3.0f);
    working.SetMortarH = 8;

    EXPECT_EQ(caseData.SetSizeList()->item(1), 150);
    EXPECT_EQ(caseData.SetDayList()->item(5), 7.5f);
    EXPECT_EQ(caseData.SetMortarH, 5);
}

TEST(BackFillCopy, AcceptedEditReachesTheCasesOwnLists)
{
    CDataUragome caseData;
    fillPrices(caseData);
    const auto caseSizes = caseData.SetSizeList();
    CDataUragome working;
    working.Copy(caseData);
    working.SetSizeList()->setItem(1, 120);
    // The sixth entry makes the lengths differ before copying back, so Copy has to carry over the
    // count and not just overwrite five entries.
    working.SetSizeList()->Add(400);

    caseData.Copy(working);
    EXPECT_EQ(caseData.SetSizeList(), caseSizes);
    EXPECT_EQ(caseSizes->Count(), 6);
    EXPECT_EQ(caseSizes->item(1), 120);
    EXPECT_EQ(caseSizes->item(6), 400);
    EXPECT_FALSE(caseData.CheckModify(working));
}

TEST(BackFillLists, ASetListIsTheCallersObjectUntilInitData)
{
    CDataUragome u;
    auto prices = std::make_shared<CDataUragome::LongList>(5, 0);
    u.setSetPriceList(prices);
    prices->setItem(3, 4500);
    EXPECT_EQ(u.SetPriceList()->item(3), 4500);

    // prices still holds the old list here, so its address cannot be reused and the pointer
    // comparison below really shows a new list.
    u.InitData();
    EXPECT_NE(u.SetPriceList(), prices);
    EXPECT_EQ(u.SetPriceList()->item(3), kLongMarker);
    EXPECT_THROW(u.setSetDayList(nullptr), VbError);
}

TEST(BackFillLists, EntryOutsideTheListIsSubscriptError)
{
    CDataUragome u;
    // Positions 0 and 6 lie directly outside the range 1 to 5 of a new list.
    for (int index : {0, 6}) {
        try {
            (void)u.SetDayList()->item(index);
            ADD_FAILURE() << index;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
        }
    }
}

struct BackFillChange {
    std::string name;
    std::function<void(CDataUragome&)> change;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BackFillChange; without it a failing case would be printed as raw bytes.
void PrintTo(const BackFillChange& c, std::ostream* os)
{
    *os << c.name;
}

class BackFillCheckModify : public testing::TestWithParam<BackFillChange> {};

TEST_P(BackFillCheckModify, OneChangeMakesTheObjectsDiffer)
{
    CDataUragome a;
    fillPrices(a);
    CDataUragome b;
    fillPrices(b);
    EXPECT_FALSE(a.CheckModify(b));
    GetParam().change(b);
    EXPECT_TRUE(a.CheckModify(b));
    EXPECT_TRUE(b.CheckModify(a));
}

// Each change must leave a value other than the one in the filled record, or its case tests
// nothing: Ritu goes from 80 to 100, size entry 5 from 350 to 360. Day entry 1 moves from 17.5 to
// the next smaller float, so CheckModify has to compare without a tolerance.
const BackFillChange kBackFillChanges[] = {
    {"IsUragome", [](CDataUragome& u) { u.IsUragome = 0; }},
    {"TankaType", [](CDataUragome& u) { u.TankaType = 0; }},
    {"RegMortarHIndex", [](CDataUragome& u) { u.RegMortarHIndex = 2; }},
    {"SetMortarH", [](CDataUragome& u) { u.SetMortarH = 10; }},
    {"size entry 5", [](CDataUragome& u) { u.SetSizeList()->setItem(5, 360); }},
    {"price list six entries", [](CDataUragome& u) { u.SetPriceList()->Add(6500); }},
    {"price list four entries", [](CDataUragome& u) { u.SetPriceList()->Remove(5); }},
    {"day entry in the last bit", [](CDataUragome& u) { u.SetDayList()->setItem(1, std::nextafter(17.5f, 0.0f)); }},
    {"Ritu", [](CDataUragome& u) { u.Ritu = 100; }},
    {"IsAddPlate", [](CDataUragome& u) { u.IsAddPlate = 0; }},
    {"MortarHType", [](CDataUragome& u) { u.MortarHType = 0; }},
    {"MortarH", [](CDataUragome& u) { u.MortarH = 30; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, BackFillCheckModify, testing::ValuesIn(kBackFillChanges),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(BackFillCheckModifyNew, TwoNewObjectsAreEqualUntilMortarHChanges)
{
    CDataUragome a;
    CDataUragome b;
    EXPECT_FALSE(a.CheckModify(b));
    b.MortarH = 40;
    EXPECT_TRUE(a.CheckModify(b));
}

} // namespace
} // namespace tarvek::reaction::back_fill_data_test

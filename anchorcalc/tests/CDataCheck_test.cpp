#include "anchorcalc/engine/CDataCheck.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tarvek::anchor {
namespace {

using Group = CDataCheck::Group;

TEST(CDataCheckInit, NewObjectHasAllGroupsOnAndNoMarks)
{
    const CDataCheck c;
    const std::vector<std::size_t> counts{3, 4, 3, 2, 2};
    for (std::size_t i = 0; i < CDataCheck::kGroups.size(); ++i) {
        const Group g = CDataCheck::kGroups[i];
        EXPECT_EQ(c.Flag(g), -1);
        EXPECT_EQ(c.Marks(g), std::vector<bool>(counts[i], false));
        EXPECT_FALSE(c.IsGroupActive(g));
    }
    EXPECT_EQ(c.Zairyou(), -1);
    EXPECT_EQ(c.SyoumeisyoType().size(), 2u);

    CDataCheck changed;
    changed.setKata(0);
    changed.setKakouType({true, true});
    changed.InitData();
    EXPECT_FALSE(changed.CheckModify(c));
}

TEST(CDataCheckMarks, SetterStoresTheGivenItemsAndKeepsTheRest)
{
    CDataCheck c;
    c.setKataType({true, true, true, true});
    c.setKataType({false, true});
    EXPECT_EQ(c.KataType(), (std::vector<bool>{false, true, true, true}));

    // The collection handed out is a copy.
    std::vector<bool> copy = c.KataType();
    copy[0] = true;
    EXPECT_FALSE(c.KataType()[0]);
}

TEST(CDataCheckMarks, TooManyItemsFailAfterStoringTheFirstMarks)
{
    CDataCheck c;
    try {
        c.setKakouType({true, true, true});
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
    }
    EXPECT_EQ(c.KakouType(), (std::vector<bool>{true, true}));
}

TEST(CDataCheckMarks, MarkNumbersFollowTheGroupOffsets)
{
    CDataCheck c;
    c.setZairyouType({false, false, true});     // 3
    c.setKataType({true, false, false, false}); // 4
    c.setTeityakuguType({false, false, true});  // 10
    c.setSyoumeisyoType({false, true});         // 14
    std::vector<int> on;
    for (int n = 1; n <= CDataCheck::kMarkCount; ++n)
        if (c.Mark(n))
            on.push_back(n);
    EXPECT_EQ(on, (std::vector<int>{3, 4, 10, 14}));
    EXPECT_THROW(c.Mark(0), VbError);
    EXPECT_THROW(c.Mark(15), VbError);
}

TEST(CDataCheckSearch, OnlyMinusOneWithAMarkRestrictsTheSearch)
{
    CDataCheck c;
    c.setTeityakuguType({false, true, false});
    EXPECT_TRUE(c.IsGroupActive(Group::Teityakugu));
    c.setTeityakugu(1); // stored, but not True
    EXPECT_EQ(c.Teityakugu(), 1);
    EXPECT_FALSE(c.IsGroupActive(Group::Teityakugu));
    c.setTeityakugu(0);
    EXPECT_FALSE(c.IsGroupActive(Group::Teityakugu));
}

TEST(CDataCheckCompare, CopyAndCheckModify)
{
    CDataCheck a;
    a.setKata(0);
    a.setZairyouType({true, false, true});

    CDataCheck b;
    b.Copy(a);
    EXPECT_FALSE(b.CheckModify(a));
    EXPECT_EQ(b.Kata(), 0);
    EXPECT_EQ(b.ZairyouType(), a.ZairyouType());

    b.setSyoumeisyoType({false, true});
    EXPECT_TRUE(b.CheckModify(a));
    b.Copy(a);
    b.setKakou(5);
    EXPECT_TRUE(b.CheckModify(a));
}

// The main program's writer and reader of the project file go through the
// public accessors only: flag (16-bit), count (32-bit), each mark (16-bit).
std::vector<std::uint8_t> store(const CDataCheck& c)
{
    std::vector<std::uint8_t> bytes;
    auto put = [&](auto v) {
        std::uint8_t b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        bytes.insert(bytes.end(), b, b + sizeof v);
    };
    for (Group g : CDataCheck::kGroups) {
        put(c.Flag(g));
        const std::vector<bool> marks = c.Marks(g);
        put(static_cast<std::int32_t>(marks.size()));
        for (bool m : marks)
            put(static_cast<std::int16_t>(m ? -1 : 0));
    }
    return bytes;
}

CDataCheck load(const std::vector<std::uint8_t>& bytes)
{
    std::size_t at = 0;
    auto get = [&](auto v) {
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return v;
    };
    CDataCheck c;
    for (Group g : CDataCheck::kGroups) {
        c.SetFlag(g, get(std::int16_t{}));
        const std::int32_t n = get(std::int32_t{});
        std::vector<bool> marks;
        for (std::int32_t i = 0; i < n; ++i)
            marks.push_back(get(std::int16_t{}) != 0);
        c.SetMarks(g, marks);
    }
    return c;
}

TEST(CDataCheckStore, ProjectFileRoundTripIsExact)
{
    EXPECT_EQ(store(CDataCheck{}).size(), 58u);

    CDataCheck c;
    c.setZairyou(0);
    c.setKata(7);
    c.setKataType({true, false, true, false});
    c.setSyoumeisyoType({false, true});
    const CDataCheck back = load(store(c));
    EXPECT_FALSE(back.CheckModify(c));
    EXPECT_EQ(back.Kata(), 7);
}

} // namespace
} // namespace tarvek::anchor

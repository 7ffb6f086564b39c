/*
 * Checks how balloons are tied to the frames of a quantity table by entity name. Naming gives
 * selected balloons without a name one that nothing else in the drawing uses, and renewal later
 * looks the table's frame names up among the live balloons. Renewal hands back changed copies
 * beside the originals they stand for and leaves the drawing as it was, so the swap is left to the
 * caller.
 */
#include "cad/slopecommands/engine/cribquantity/Com105.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// The leader is upright at `x`, from y 0 to -5. Tests with several balloons give each its own `x`
// and recognise a copy by the first leader point.
std::unique_ptr<CPulloutBalloon> com105BalloonsMake(const std::string& lineText, const std::string& label,
                                                    const std::string& name, double x = 0.0)
{
    auto balloon = std::make_unique<CPulloutBalloon>(nullptr, 1, "", "", "");
    balloon->AddPt(CDPoint(x, 0));
    balloon->AddPt(CDPoint(x, -5));
    balloon->SetPulloutStr(lineText, label, 1);
    balloon->SetEntName(name);
    return balloon;
}

// The frame counts in the table (bUse 1); `name` is the link to its balloon, and an empty one
// links to nothing.
Com105length com105BalloonsFrame(const std::string& no, const std::string& length, const std::string& kakko,
                                 const std::string& name)
{
    Com105length f;
    f.strNo = no;
    f.strLength = length;
    f.strKakkoLength = kakko;
    f.bUse = 1;
    f.strEntName = name;
    return f;
}

TEST(Com105BalloonsTest, FrameLineTextTakesTheBracketedLengthOnASecondLine)
{
    EXPECT_EQ(Com105FrameLineText(com105BalloonsFrame("1", "12.35", "", "")), "12.35");
    EXPECT_EQ(Com105FrameLineText(com105BalloonsFrame("1", "12.35", "(12.00)", "")), "12.35\r\n(12.00)");
    EXPECT_EQ(Com105FrameLineText(com105BalloonsFrame("1", "", "", "")), "");
}

TEST(Com105BalloonsTest, OnlySelectedUnnamedBalloonsAreNamedAndNoNameIsUsedTwice)
{
    CObjManage manage;
    CStroke& a = manage.AddTail(com105BalloonsMake("1.00", "1", ""));
    CStroke& b = manage.AddTail(com105BalloonsMake("2.00", "2", "BALLOON-1"));
    CStroke& c = manage.AddTail(com105BalloonsMake("3.00", "3", ""));
    auto plain = std::make_unique<CPulloutLine>(nullptr, "4.00");
    plain->AddPt(CDPoint(0, 0));
    plain->AddPt(CDPoint(5, 0));
    CStroke& line = manage.AddTail(std::move(plain));
    CStroke& erased = manage.AddTail(com105BalloonsMake("5.00", "5", "N1"));
    CStroke& d = manage.AddTail(com105BalloonsMake("6.00", "6", ""));
    manage.EraseStroke(erased);
    for (CStroke* s : {&a, &b, &line, &d})
        s->SetSnap(1);

    // Used names (also an erased entity's, which an undo brings back), an
    // empty one and one given a moment ago are all refused.
    const std::vector<std::string> candidates{"BALLOON-1", "N1", "", "N2", "N2", "N3"};
    // The first balloon is offered BALLOON-1, N1 and the empty name before it takes N2; the last
    // one is refused N2 and takes N3. That uses up the six candidates, and at() would throw if a
    // seventh were asked for.
    std::size_t next = 0;
    const int named = Com105NameUnnamedBalloons(manage, [&] { return candidates.at(next++); });

    EXPECT_EQ(named, 2);
    EXPECT_EQ(a.GetEntName(), "N2");
    EXPECT_EQ(d.GetEntName(), "N3");
    EXPECT_EQ(b.GetEntName(), "BALLOON-1") << "a named balloon keeps its name";
    EXPECT_EQ(c.GetEntName(), "") << "not selected";
    EXPECT_EQ(line.GetEntName(), "") << "a pull-out of another kind";
    EXPECT_EQ(next, candidates.size());
}

TEST(Com105BalloonsTest, TheBalloonsOwnNamesDifferFromEachOther)
{
    CObjManage manage;
    CStroke& a = manage.AddTail(com105BalloonsMake("1.00", "1", ""));
    CStroke& b = manage.AddTail(com105BalloonsMake("2.00", "2", ""));
    a.SetSnap(1);
    b.SetSnap(1);
    // Without a name source passed in, the function makes its own names, which start with
    // BALLOON-.
    EXPECT_EQ(Com105NameUnnamedBalloons(manage), 2);
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(a.GetEntName().rfind("BALLOON-", 0), 0u);
    EXPECT_EQ(b.GetEntName().rfind("BALLOON-", 0), 0u);
    EXPECT_NE(a.GetEntName(), b.GetEntName());
    EXPECT_EQ(Com105NameUnnamedBalloons(manage), 0) << "named ones are left alone";
}

TEST(Com105BalloonsTest, RenewalCopiesEachNamedBalloonOnceWithItsFramesTextsAndChangesNothing)
{
    CObjManage manage;
    CStroke& one = manage.AddTail(com105BalloonsMake("11.00", "9", "b1", 0));
    auto plain = std::make_unique<CPulloutLine>(nullptr, "4.00");
    plain->AddPt(CDPoint(0, 0));
    plain->AddPt(CDPoint(5, 0));
    plain->SetEntName("line1");
    manage.AddTail(std::move(plain));
    CStroke& two = manage.AddTail(com105BalloonsMake("7.00", "8", "b2", 20));
    CStroke& gone = manage.AddTail(com105BalloonsMake("3.00", "7", "b3", 40));
    manage.EraseStroke(gone);
    // A second stroke of the first name after it: only the first counts.
    CStroke& later = manage.AddTail(com105BalloonsMake("1.00", "6", "b1", 60));
    // The original is selected so that the copy's cleared mark can be checked below.
    one.SetSnap(1);

    CCom105data table;
    // Of seven frames two renew something: frame 1 finds the first b1 and frame 5 finds b2. The
    // rest drop out: 2 names no entity, 3 repeats b1, 4 names a line, 6 names an erased balloon
    // and 7 has no name.
    table.lengths = {com105BalloonsFrame("1", "12.35", "", "b1"),      com105BalloonsFrame("2", "9.99", "", "missing"),
                     com105BalloonsFrame("3", "5.00", "", "b1"),       com105BalloonsFrame("4", "4.50", "", "line1"),
                     com105BalloonsFrame("5", "8.00", "(8.00)", "b2"), com105BalloonsFrame("6", "2.00", "", "b3"),
                     com105BalloonsFrame("7", "2.00", "", "")};
    const Com105RenewedBalloons renewed = Com105RenewBalloons(manage, table);

    ASSERT_EQ(renewed.copies->GetCount(), 2);
    // The two lists run in parallel: the copy at an index replaces the original at the same index,
    // in the order of the frames.
    EXPECT_EQ(renewed.originals, (std::vector<CStroke*>{&one, &two}));
    const auto& first = dynamic_cast<const CPulloutBalloon&>(renewed.copies->GetAt(0));
    EXPECT_EQ(first.GetLineText().GetString(), "12.35");
    EXPECT_EQ(first.GetBalloonText().GetString(), "1");
    EXPECT_EQ(first.GetEntName(), "b1") << "the copy is found again by the same name";
    EXPECT_EQ(first.GetSnap(), 0);
    EXPECT_DOUBLE_EQ(first.GetLeader().GetPt(0).x, 0.0) << "in the original's place";
    const auto& second = dynamic_cast<const CPulloutBalloon&>(renewed.copies->GetAt(1));
    EXPECT_EQ(second.GetLineText().GetString(), "8.00\r\n(8.00)");
    EXPECT_EQ(second.GetBalloonText().GetString(), "5");
    EXPECT_DOUBLE_EQ(second.GetLeader().GetPt(0).x, 20.0);

    // The drawing itself is untouched.
    EXPECT_EQ(dynamic_cast<const CPulloutBalloon&>(one).GetLineText().GetString(), "11.00");
    EXPECT_EQ(dynamic_cast<const CPulloutBalloon&>(later).GetBalloonText().GetString(), "6");
    // Five strokes were added and one erased; the copies are in their own list and do not count.
    EXPECT_EQ(manage.GetLiveCount(), 4);
}

TEST(Com105BalloonsTest, ATableWithoutFramesRenewsNothing)
{
    CObjManage manage;
    manage.AddTail(com105BalloonsMake("11.00", "9", "b1"));
    const Com105RenewedBalloons renewed = Com105RenewBalloons(manage, CCom105data{});
    // The list of copies exists even when there is nothing to renew, so it can be used without a
    // null check.
    EXPECT_TRUE(renewed.copies->IsEmpty());
    EXPECT_TRUE(renewed.originals.empty());
}

} // namespace
} // namespace tarvek::cad::slope

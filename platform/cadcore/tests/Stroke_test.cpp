/*
 * Checks what an entity does through its common base alone: two ids packed in one word, a scale
 * held at 1 or more, attributes read by kind, and names kept apart between entities. The tests
 * build their entities from a subclass whose geometry overrides do nothing, so the attributes read
 * back come from CStroke itself. Two ways of copying are set against each other: CopyData carries
 * over appearance and leaves identity alone, while Clone takes both. No entity passes from one
 * test to another.
 */
#include "platform/cadcore/Stroke.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

// The smallest entity there is: the base's own members under test.
class BareStroke final : public CStroke {
public:
    using CStroke::CStroke;
    // Goes through the copy constructor, so a clone takes over whatever CStroke's own copy takes,
    // ids and index included.
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<BareStroke>(*this); }
    std::optional<CVect> GetBox() const override { return std::nullopt; }
    void Move(const CDPoint&) override {}
    void Rotate(const CDPoint&, double) override {}
    void Mirror(const CDPoint&, const CDPoint&) override {}
    void Draw(Canvas&, DrawMode, const CDPoint&, const CanvasPen&) const override {}
};

TEST(CStroke, AddAndDeleteIdsAreTheTwoHalvesOfOneWord)
{
    BareStroke s;
    s.SetDelID(7);
    s.SetAddID(65535);
    EXPECT_EQ(s.GetAddID(), 65535);
    EXPECT_EQ(s.GetDelID(), 7);
    s.SetDelID(0x1FFFF); // only the low 16 bits are kept
    EXPECT_EQ(s.GetDelID(), 0xFFFF);
    EXPECT_EQ(s.GetAddID(), 65535);
    // The old half has to be cleared before the new value goes in: 3 merged into 65535 by OR alone
    // would still read 65535.
    s.SetAddID(3);
    EXPECT_EQ(s.GetAddID(), 3);
    EXPECT_EQ(s.GetDelID(), 0xFFFF);
}

TEST(CStroke, ScaleBelowOneIsStoredAsOne)
{
    struct Case {
        int given;
        int stored;
    };
    // The setter, the constructor's third argument and the property kind have to agree on the
    // lower bound. 0 and -4 rise to 1, 1 is the bound itself, and 250 passes unchanged.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{250, 250}}) {
        BareStroke s;
        s.SetScale(c.given);
        EXPECT_EQ(s.GetScale(), c.stored) << c.given;
        BareStroke t(0, 0, c.given);
        EXPECT_EQ(t.GetScale(), c.stored) << c.given;
        s.SetProperty(stroke_property::kScale, c.given);
        EXPECT_EQ(s.GetProperty(stroke_property::kScale), c.stored) << c.given;
    }
}

TEST(CStroke, PropertiesAndDefaults)
{
    // Line type, layer, scale and group id, in that order; four different numbers, so two swapped
    // arguments would show.
    BareStroke s(4, 12, 2, 9);
    EXPECT_EQ(s.GetStrokeType(), stroke_type::kStroke);
    EXPECT_EQ(s.GetProperty(stroke_property::kLineType), 4);
    EXPECT_EQ(s.GetProperty(stroke_property::kLayer), 12);
    EXPECT_EQ(s.GetProperty(stroke_property::kScale), 2);
    EXPECT_EQ(s.GetProperty(3), -1);
    s.SetProperty(3, 99); // an unknown kind sets nothing
    EXPECT_EQ(s.GetLineType(), 4);
    EXPECT_EQ(s.GetGroupID(), 9);
    EXPECT_EQ(s.GetFillColor(), -1);
    EXPECT_EQ(s.Get2ndProperty(0), -1);
    EXPECT_EQ(s.IsPolygon(), 0);
    EXPECT_EQ(s.GetFontName(), "");
    EXPECT_EQ(s.GetMidPoint(), CDPoint());
    // Starts away from the default point so that a write to the output argument would show: the
    // base answers -1 and leaves p as it was.
    CDPoint p(5, 5);
    EXPECT_EQ(s.GetOnlineAtDistance(1.0, p), -1);
    EXPECT_EQ(p, CDPoint(5, 5));
    EXPECT_EQ(s.CreateHari(1.0), nullptr);
    EXPECT_EQ(s.GetEdgeLine(), nullptr);
    EXPECT_TRUE(s.MakeCrossPointArray(s).empty());
}

TEST(CStroke, CopyDataTakesTheCommonAttributesButNotSnapIndexOrIds)
{
    BareStroke from(3, 7, 5, 11);
    from.SetAttribute(0xABCDu);
    from.SetFillColor(0x00FF00);
    from.SetEntName("梁1");
    from.SetSnap(1);
    from.SetIndex(42);
    from.SetAddID(8);
    from.SetDelID(9);
    BareStroke to;
    // Each value here differs from its counterpart in from, so a snap, index or id copied by
    // mistake cannot pass for one left alone.
    to.SetSnap(2);
    to.SetIndex(5);
    to.SetAddID(1);
    to.SetDelID(2);
    to.CopyData(from);
    EXPECT_EQ(to.GetAttribute(), 0xABCDu);
    EXPECT_EQ(to.GetLineType(), 3);
    EXPECT_EQ(to.GetLayer(), 7);
    EXPECT_EQ(to.GetScale(), 5);
    EXPECT_EQ(to.GetGroupID(), 11);
    EXPECT_EQ(to.GetFillColor(), 0x00FF00);
    EXPECT_EQ(to.GetEntName(), "梁1");
    EXPECT_EQ(to.GetSnap(), 2);
    EXPECT_EQ(to.GetIndex(), 5);
    EXPECT_EQ(to.GetAddID(), 1);
    EXPECT_EQ(to.GetDelID(), 2);
    // a clone keeps everything, ids included
    const auto clone = from.Clone();
    EXPECT_EQ(clone->GetAddID(), 8);
    EXPECT_EQ(clone->GetIndex(), 42);
}

// Entities holding one name alike each keep it as their own: renaming one
// leaves the others as they were, and a name given up by every entity
// comes back whole when it is given again.
TEST(CStroke, ANameSharedByEntitiesStaysEachOnesOwn)
{
    BareStroke a;
    BareStroke b;
    EXPECT_EQ(a.GetEntName(), "");
    a.SetEntName("杭1");
    // Joined at run time, so the same text arrives from another buffer than a's: names have to be
    // alike by content, not by address.
    b.SetEntName(std::string("杭") + "1");
    const auto copy = a.Clone();
    EXPECT_EQ(copy->GetEntName(), "杭1");
    b.SetEntName("杭2");
    EXPECT_EQ(a.GetEntName(), "杭1");
    EXPECT_EQ(copy->GetEntName(), "杭1");
    EXPECT_EQ(b.GetEntName(), "杭2");
    // b has already gone over to another name, so once a and copy are emptied no entity of this
    // test holds "杭1" until b is given it again.
    a.SetEntName("");
    copy->SetEntName("");
    EXPECT_EQ(a.GetEntName(), "");
    b.SetEntName("杭1");
    EXPECT_EQ(b.GetEntName(), "杭1");
    // Names come and go: many that no entity keeps leave the others whole.
    for (int i = 0; i < 1000; ++i) {
        // Destroyed at the end of each turn, which takes away the name's holder while b, still
        // alive, has to keep its own.
        BareStroke passing;
        passing.SetEntName("BALLOON-" + std::to_string(i));
        EXPECT_EQ(passing.GetEntName(), "BALLOON-" + std::to_string(i));
    }
    EXPECT_EQ(b.GetEntName(), "杭1");
}

} // namespace
} // namespace tarvek::cad

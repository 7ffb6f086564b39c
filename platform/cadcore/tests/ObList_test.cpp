/*
 * Checks CMyObList as the owner of its entities: adding, handing over, removing, iterating, and
 * freeing on destruction. Strokes that raise a counter when destroyed show when something is
 * freed, and comparing addresses shows that a hand-over moves the very same objects. Other tests
 * cover the box of the list against its stored extents, the two modes of Offset, the layer and
 * font summaries, and drawing onto a recording canvas.
 */
#include "platform/cadcore/ObList.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/ManageTestStrokes.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvek::cad {
namespace {

using test_support::BoxStroke;
using test_support::MakeCounted;
using test_support::MakeLine;
using test_support::RecordingCanvas;

TEST(CMyObList, ADestroyedListFreesWhatItHolds)
{
    // The counter is declared outside the inner scope because the strokes write to it while the
    // list is being destroyed.
    int destroyed = 0;
    {
        CMyObList list;
        list.AddTail(MakeCounted(&destroyed, {{0, 0}, {1, 0}}));
        list.AddTail(MakeCounted(&destroyed, {{0, 1}, {1, 1}}));
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);

    CMyObList list;
    list.AddTail(MakeCounted(&destroyed, {{0, 0}}));
    list.DeleteAll();
    // The counter runs on from the 2 above, so 3 means that one more stroke was freed.
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(MakeCounted(&destroyed, {{0, 0}}));
    EXPECT_EQ(list.GetCount(), 1) << "a list stays usable after DeleteAll";

    EXPECT_THROW(list.AddTail(nullptr), CadError);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(CMyObList, AHandOverMovesTheEntitiesThemselvesInTheirOrder)
{
    int destroyed = 0;
    CMyObList to;
    CStroke& first = to.AddTail(MakeCounted(&destroyed, {{0, 0}}));
    CMyObList from;
    CStroke& second = from.AddTail(MakeCounted(&destroyed, {{1, 0}}));
    CStroke& third = from.AddTail(MakeCounted(&destroyed, {{2, 0}}));
    from.SetMinMax();

    // The entities change owner and go behind those already there. References taken before the
    // hand-over stay valid, which the address checks below rely on.
    to.AddTailList(from);
    EXPECT_EQ(destroyed, 0) << "nothing is copied and freed on the way";
    EXPECT_TRUE(from.IsEmpty());
    EXPECT_FALSE(from.GetExtents().has_value()) << "the emptied list has no extents left";
    ASSERT_EQ(to.GetCount(), 3);
    EXPECT_EQ(&to.GetAt(0), &first);
    EXPECT_EQ(&to.GetAt(1), &second);
    EXPECT_EQ(&to.GetAt(2), &third);

    // Giving a list to itself needs its own treatment: appending and then emptying the source
    // would otherwise lose or double the entities.
    to.AddTailList(to);
    EXPECT_EQ(to.GetCount(), 3) << "a list handed to itself keeps its entities once";

    // RemoveAt passes the ownership to the caller. The counter therefore stays at 0 until taken is
    // reset, and the entities behind the gap move up, which leaves index 2 out of range.
    std::unique_ptr<CStroke> taken = to.RemoveAt(1);
    EXPECT_EQ(taken.get(), &second);
    EXPECT_EQ(to.GetCount(), 2);
    EXPECT_THROW(to.RemoveAt(2), CadError);
    EXPECT_THROW(to.GetAt(-1), CadError);
    taken.reset();
    EXPECT_EQ(destroyed, 1);

    // The predicate picks the entity by address, not by content. DeleteIf frees what matches, so
    // the reference third must not be used after this call.
    const int dropped = to.DeleteIf([&third](const CStroke& s) { return &s == &third; });
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(destroyed, 2);
    ASSERT_EQ(to.GetCount(), 1);
    EXPECT_EQ(&to.GetAt(0), &first);
}

TEST(CMyObList, IterationHandsOutTheEntitiesByReference)
{
    CMyObList list;
    list.AddTail(MakeLine({{0, 0}, {1, 0}}));
    list.AddTail(MakeLine({{0, 1}, {1, 1}}));
    int n = 0;
    // The loop variable is the entity itself and not a copy, so the layers set here are still
    // there in the second loop, which goes through the const iterators.
    for (CStroke& s : list)
        s.SetLayer(10 + n++);
    EXPECT_EQ(n, 2);
    const CMyObList& view = list;
    std::vector<int> layers;
    for (const CStroke& s : view)
        layers.push_back(s.GetLayer());
    EXPECT_EQ(layers, (std::vector<int>{10, 11}));
}

TEST(CMyObList, BoxOfAllAndOffsetBothWays)
{
    CMyObList list;
    EXPECT_FALSE(list.GetMinMax().has_value());
    list.AddTail(std::make_unique<CLine>());
    EXPECT_FALSE(list.GetMinMax().has_value()) << "an empty line adds no extent";

    list.AddTail(MakeLine({{1, 2}, {4, -3}}));
    list.AddTail(std::make_unique<BoxStroke>(5, CVect(-2, 0, 0, 6)));
    ASSERT_TRUE(list.GetMinMax().has_value());
    // The union takes x from -2 (box) to 4 (line) and y from -3 (line) to 6 (box). The empty line
    // must not pull the origin in.
    EXPECT_EQ(*list.GetMinMax(), CVect(-2, -3, 4, 6));
    EXPECT_FALSE(list.GetExtents().has_value()) << "only SetMinMax stores the extents";
    EXPECT_EQ(*list.SetMinMax(), CVect(-2, -3, 4, 6));

    // flag 1: the point (4, 6) of the list lands on the origin
    list.Offset({4, 6}, 1);
    EXPECT_EQ(*list.GetMinMax(), CVect(-6, -9, 0, 0));
    EXPECT_EQ(*list.GetExtents(), CVect(-6, -9, 0, 0)) << "the stored extents move with the entities";
    const auto& moved = static_cast<const CLine&>(list.GetAt(1));
    EXPECT_EQ(moved.GetPt(0), CDPoint(-3, -4));

    // flag 0: only captured vertices move, by -p; the extents follow.
    auto& dragged = static_cast<CLine&>(list.GetAt(1));
    // GetPt gives a copy here, so the flagged point has to be written back with SetPt before the
    // line counts it as captured.
    CDPoint end = dragged.GetPt(1);
    end.SetFlag(1);
    dragged.SetPt(1, end);
    list.Offset({-1, -0.5}, 0);
    EXPECT_EQ(dragged.GetPt(0), CDPoint(-3, -4)) << "not captured: stays";
    EXPECT_EQ(dragged.GetPt(1).x, end.x + 1);
    EXPECT_EQ(dragged.GetPt(1).y, end.y + 0.5);
    // The dragged end goes from (0, -9) to (1, -8.5), so the box becomes (-6, -8.5, 1, 0). The
    // shape of the box changes, so shifting the stored extents would not do: they must be taken
    // again.
    EXPECT_EQ(*list.GetExtents(), *list.GetMinMax());
    const CVect before = *list.GetMinMax();

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(list.Offset({nan, 0}, 1), CadError);
    EXPECT_EQ(*list.GetMinMax(), before) << "a refused offset moves nothing";
}

TEST(CMyObList, GroupsLayersFontsAndFlags)
{
    CMyObList list;
    auto onLayer = [](int layer, std::string font) {
        auto s = std::make_unique<BoxStroke>(5, CVect(0, 0, 1, 1), std::move(font));
        s->SetLayer(layer);
        return s;
    };
    list.AddTail(onLayer(5, "ＭＳ ゴシック"));
    list.AddTail(onLayer(0, ""));
    list.AddTail(onLayer(5, "ＭＳ 明朝"));
    list.AddTail(onLayer(255, "ＭＳ ゴシック"));

    // Layers without entities do not appear in the map, and 5 is counted twice. In the font list
    // below, a repeated name is given once and an empty one is left out.
    EXPECT_EQ(list.CountStrokeEachLayer(), (std::map<int, int>{{0, 1}, {5, 2}, {255, 1}}));
    EXPECT_EQ(list.ListupUsedFontName(), (std::vector<std::string>{"ＭＳ ゴシック", "ＭＳ 明朝"}));

    list.SetGroupID(7);
    for (const CStroke& s : list)
        EXPECT_EQ(s.GetGroupID(), 7);

    EXPECT_EQ(list.CanClose(), 0);
    EXPECT_EQ(list.CanStop(), 0);
    list.SetCanClose(1);
    list.SetStop(1);
    EXPECT_EQ(list.CanClose(), 1);
    EXPECT_EQ(list.CanStop(), 1);
}

TEST(CMyObList, DrawsEveryEntityInOrderAtTheOffset)
{
    CMyObList list;
    list.AddTail(MakeLine({{0, 0}, {1, 0}}));
    list.AddTail(std::make_unique<CLine>());
    list.AddTail(MakeLine({{0, 1}, {2, 1}}));
    RecordingCanvas canvas;
    // Draw adds the offset, whereas Offset and Copy subtract theirs. The empty line in the middle
    // leaves no trace on the canvas, not even a mode or pen call.
    list.Draw(canvas, DrawMode::Xor, {10, 20}, CanvasPen{});
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"mode xor", "pen 0 0.000", "polyline (10.000,20.000) (11.000,20.000)",
                                        "mode xor", "pen 0 0.000", "polyline (10.000,21.000) (12.000,21.000)"}));
}

} // namespace
} // namespace tarvek::cad

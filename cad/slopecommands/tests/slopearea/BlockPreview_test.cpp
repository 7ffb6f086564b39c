#include "cad/slopecommands/engine/slopearea/BlockPreview.h"

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

using Kind = PreviewPrimitive::Kind;

CTriangle previewRow(CDPoint p0, CDPoint p1, CDPoint p2)
{
    CTriangle t(1, 1, 1);
    t.pt = {p0, p1, p2, p0};
    return t;
}

// A client area of 102 x 102 pixels: 100 x 100 inside the one-pixel margin.
constexpr int kPreviewClient = 102;

PreviewPrimitive previewExpectLine(PreviewPixel a, PreviewPixel b, bool dotted)
{
    PreviewPrimitive p;
    p.kind = Kind::Line;
    p.pts[0] = a;
    p.pts[1] = b;
    p.dotted = dotted;
    return p;
}

void previewExpectSame(const PreviewPrimitive& got, const PreviewPrimitive& want, const std::string& what)
{
    EXPECT_EQ(got.kind, want.kind) << what;
    const int n = want.kind == Kind::Fill ? 4 : want.kind == Kind::Line ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(got.pts[static_cast<std::size_t>(i)].x, want.pts[static_cast<std::size_t>(i)].x) << what << " " << i;
        EXPECT_EQ(got.pts[static_cast<std::size_t>(i)].y, want.pts[static_cast<std::size_t>(i)].y) << what << " " << i;
    }
    EXPECT_EQ(got.dotted, want.dotted) << what;
    EXPECT_EQ(got.text, want.text) << what;
}

TEST(BlockPreview, ABlockTurnedAQuarterIsFittedAndTheSelectedRowLettered)
{
    CTriangleBlock block("A");
    // Extents 4 x 2 about (2, 1); a quarter turn makes them 2 x 4, so the
    // height fits: k = 0.95 x 100 / 4 = 23.75.
    block.AddTriangle(previewRow(CDPoint(0, 0), CDPoint(4, 0), CDPoint(0, 2)));
    block.blockAngle = std::numbers::pi / 2;
    const PreviewPicture pic = MakeBlockPreview(block, kPreviewClient, kPreviewClient);
    EXPECT_EQ(pic.left, 1);
    EXPECT_EQ(pic.top, 1);
    EXPECT_EQ(pic.width, 100);
    EXPECT_EQ(pic.height, 100);

    // Turned: (0, 0) -> (3, -1), (4, 0) -> (3, 3), (0, 2) -> (1, -1).
    const PreviewPixel p0{73, 97};
    const PreviewPixel p1{73, 3};
    const PreviewPixel p2{27, 97};
    PreviewPrimitive fill;
    fill.kind = Kind::Fill;
    fill.pts = {p0, p1, p2, p0};
    PreviewPrimitive a;
    a.kind = Kind::Text;
    a.pts[0] = {69, 42};
    a.text = "A";
    PreviewPrimitive b = a;
    b.pts[0] = {46, 42};
    b.text = "B";
    PreviewPrimitive c = a;
    c.pts[0] = {46, 89};
    c.text = "C";
    const std::vector<PreviewPrimitive> want{
        fill,
        previewExpectLine(p0, p1, false), // the first row's base, the block's edge
        previewExpectLine(p1, p2, false), // side B
        previewExpectLine(p2, p0, false), // side C solid ...
        previewExpectLine(p2, p0, true),  // ... then dotted over it
        a,
        b,
        c,
    };
    ASSERT_EQ(pic.items.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        previewExpectSame(pic.items[i], want[i], "item " + std::to_string(i));
}

TEST(BlockPreview, LaterRowsDrawTheirBaseDottedAndATrapezoidItsClosingSideSolid)
{
    CTriangleBlock block("A");
    block.AddTriangle(previewRow(CDPoint(0, 0), CDPoint(4, 0), CDPoint(4, 4)));
    CTriangle trap(1, 1, 1);
    trap.shapeFlag = 1;
    trap.pt = {CDPoint(4, 4), CDPoint(0, 0), CDPoint(0, 2), CDPoint(2, 4)};
    block.AddTriangle(trap);
    block.curTriangle = 5; // beyond the last row: nothing filled or lettered
    const PreviewPicture pic = MakeBlockPreview(block, kPreviewClient, kPreviewClient);
    // k = 0.95 x 100 / 4 = 23.75 about (2, 2): 0 -> 50 - 47, 2 -> 50, 4 -> 50 + 47.
    const PreviewPixel a{3, 97}, b{97, 97}, c{97, 3}, d{3, 3}, e{3, 50}, f{50, 3};
    const std::vector<PreviewPrimitive> want{
        previewExpectLine(a, b, false), // the first row's base
        previewExpectLine(b, c, false), previewExpectLine(c, a, false), previewExpectLine(c, a, true),
        previewExpectLine(a, e, false), previewExpectLine(f, c, false), // side B, closing side P3 -> P0
        previewExpectLine(c, a, true),                                  // the base, the first row's top
        previewExpectLine(e, f, true),                                  // the top side
    };
    (void)d;
    ASSERT_EQ(pic.items.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        previewExpectSame(pic.items[i], want[i], "item " + std::to_string(i));

    // Stopping at the second row draws the first alone.
    EXPECT_EQ(MakeBlockPreview(block, kPreviewClient, kPreviewClient, 1).items.size(), 4u);
}

TEST(BlockPreview, AFlatBlockIsFittedByItsOtherExtent)
{
    CTriangleBlock block("A");
    // No width: k = 0.95 x 100 / 4 by the height alone.
    block.AddTriangle(previewRow(CDPoint(0, 0), CDPoint(0, 2), CDPoint(0, 4)));
    const auto copy = block.MakeRotatedCopy(CDPoint(0, 2), 0.0);
    const auto map = MakePreviewMapping(*copy, kPreviewClient, kPreviewClient);
    ASSERT_TRUE(map.has_value());
    EXPECT_DOUBLE_EQ(map->k, 23.75);
    const PreviewPicture pic = MakeBlockPreview(block, kPreviewClient, kPreviewClient);
    ASSERT_FALSE(pic.items.empty());
    EXPECT_EQ(pic.items[0].pts[0], (PreviewPixel{50, 97})); // P0 at the bottom
    EXPECT_EQ(pic.items[2].pts[0], (PreviewPixel{50, 50})); // P1 on the centre
    EXPECT_EQ(pic.items[2].pts[1], (PreviewPixel{50, 3}));  // P2 at the top
}

TEST(BlockPreview, NoExtentEitherWayDrawsNothingAndPicksNothing)
{
    CTriangleBlock point("A");
    point.AddTriangle(previewRow(CDPoint(1, 1), CDPoint(1, 1), CDPoint(1, 1)));
    const PreviewPicture pic = MakeBlockPreview(point, kPreviewClient, kPreviewClient);
    EXPECT_TRUE(pic.items.empty());
    EXPECT_EQ(pic.width, 100);
    EXPECT_EQ(PickTriangle(point, 50, 50, kPreviewClient, kPreviewClient), -1);

    CTriangleBlock empty("B");
    EXPECT_TRUE(MakeBlockPreview(empty, kPreviewClient, kPreviewClient).items.empty());
    EXPECT_EQ(PickTriangle(empty, 50, 50, kPreviewClient, kPreviewClient), -1);

    // A control too small for the margin has no room to draw in.
    CTriangleBlock block("C");
    block.AddTriangle(previewRow(CDPoint(0, 0), CDPoint(4, 0), CDPoint(0, 4)));
    EXPECT_TRUE(MakeBlockPreview(block, 2, 2).items.empty());
    EXPECT_EQ(PickTriangle(block, 0, 0, 2, 2), -1);
}

TEST(BlockPreview, PickingFindsTheRowUnderThePixel)
{
    CTriangleBlock block("A");
    block.AddTriangle(previewRow(CDPoint(0, 0), CDPoint(4, 0), CDPoint(0, 4)));
    block.AddTriangle(previewRow(CDPoint(4, 0), CDPoint(4, 4), CDPoint(0, 4)));
    // k = 23.75 about (2, 2): pixel (x, y) is ((x - 50) / k + 2, (50 - y) / k + 2).
    const struct {
        int x, y, row;
    } cases[] = {
        {30, 70, 0},   // (1.16, 1.16)
        {80, 40, 1},   // (3.26, 2.42)
        {120, 50, -1}, // (5.0, 2.0): beside the block
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickTriangle(block, c.x, c.y, kPreviewClient, kPreviewClient), c.row) << c.x << "," << c.y;

    // Turned a quarter, the lower-left row stands at the lower right.
    block.blockAngle = std::numbers::pi / 2;
    EXPECT_EQ(PickTriangle(block, 70, 70, kPreviewClient, kPreviewClient), 0);
    EXPECT_EQ(PickTriangle(block, 30, 30, kPreviewClient, kPreviewClient), 1);
}

TEST(BlockPreview, MappingGoesBothWays)
{
    PreviewMapping map;
    map.width = 100;
    map.height = 80;
    map.centre = CDPoint(10, 20);
    map.k = 4.0;
    EXPECT_EQ(map.ToPixel(CDPoint(12.6, 18.9)), (PreviewPixel{60, 44})); // cut towards zero: 10.4, -4.4
    EXPECT_EQ(map.ToPixel(CDPoint(9.2, 21.1)), (PreviewPixel{47, 36}));  // -3.2, 4.4
    const CDPoint back = map.ToModel(60, 44);
    EXPECT_DOUBLE_EQ(back.x, 12.5);
    EXPECT_DOUBLE_EQ(back.y, 19.0);
}

} // namespace
} // namespace tarvek::cad::slope

// The main dialog's preview of the net: the fit into the client area, the
// device points of the ropes, the turnbuckle bars, and no picture for
// settings that have none.
//
// The default net (6 x 4 main ropes at 4 m and 10 m, extensions 10, 5, 5 m)
// in a 200 x 100 client area: W 20, H 30, k = min(200 / 30, 100 / 40) x 0.9 =
// 2.25, centre (100, 50); px = trunc(100 + (x - 10) 2.25 + 0.5), py =
// trunc(50 - (y - 20) 2.25 + 0.5).

#include "cad/slopecommands/engine/rocknet/NetPreview.h"

#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// What the preview asks of its canvas, one text a call, in whole pixels
// (the preview's coordinates are device pixels).
class NetPreviewRecordingCanvas : public Canvas {
public:
    std::vector<std::string> calls;

    static std::string P(const CDPoint& p)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "(%.3f,%.3f)", p.x, p.y);
        return buf;
    }
    void SetMode(DrawMode) override { calls.push_back("mode"); }
    void SetPen(const CanvasPen& pen) override
    {
        calls.push_back("pen " + std::to_string(pen.colour) + " " + std::to_string(static_cast<int>(pen.width)));
    }
    void Polyline(std::span<const CDPoint> points) override
    {
        std::string line = "polyline";
        for (const CDPoint& p : points)
            line += " " + P(p);
        calls.push_back(line);
    }
    void Arc(const CDPoint&, double, double, double) override { calls.push_back("arc"); }
    void FillPolygon(std::span<const CDPoint> points, std::uint32_t colour) override
    {
        std::string line = "fill " + std::to_string(colour);
        for (const CDPoint& p : points)
            line += " " + P(p);
        calls.push_back(line);
    }
    void Text(const CDPoint&, std::string_view, std::string_view, double, double, double) override
    {
        calls.push_back("text");
    }
    void Image(std::span<const std::uint8_t>, const CDPoint&, const CDPoint&) override { calls.push_back("image"); }
};

constexpr RocknetPreviewRect kNetPreviewTestClient{0, 0, 200, 100};

int netPreviewCount(const NetPreviewRecordingCanvas& canvas, const std::string& prefix)
{
    return static_cast<int>(std::count_if(canvas.calls.begin(), canvas.calls.end(),
                                          [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
}

bool netPreviewHas(const NetPreviewRecordingCanvas& canvas, const std::string& call)
{
    return std::find(canvas.calls.begin(), canvas.calls.end(), call) != canvas.calls.end();
}

std::string netPreviewLine(int x1, int y1, int x2, int y2)
{
    return "polyline " + NetPreviewRecordingCanvas::P(CDPoint(x1, y1)) + " " +
           NetPreviewRecordingCanvas::P(CDPoint(x2, y2));
}

TEST(NetPreviewTest, FactorAndDevicePointsOfTheDefaultNet)
{
    RocknetLibrary library;
    CCom130Setting setting(library);
    setting.m_previewRect = kNetPreviewTestClient;
    EXPECT_DOUBLE_EQ(RocknetPreviewFactor(setting), 2.25);

    struct Case {
        double x, y;
        RocknetDevicePoint expected;
    };
    const Case cases[] = {
        {0.0, 40.0, {78, 5}},    // 100 - 22.5 + 0.5; 50 - 45 + 0.5
        {0.0, 0.0, {78, 95}},    // 50 + 45 + 0.5 = 95.5
        {20.0, 30.0, {123, 28}}, // 100 + 22.5 + 0.5; 50 - 22.5 + 0.5
        {-5.0, 10.0, {66, 73}},  // 100 - 33.75 + 0.5 = 66.75; 50 + 22.5 + 0.5
        {25.0, 20.0, {134, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealToDevice(setting, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(setting.m_previewFactor, 2.25) << "stored";
}

TEST(NetPreviewTest, CoverNetDrawsRopesExtensionsAndMarks)
{
    RocknetLibrary library;
    CCom130Setting setting(library);
    NetPreviewRecordingCanvas canvas;
    ASSERT_TRUE(ShowPreview(setting, canvas, kNetPreviewTestClient));
    EXPECT_DOUBLE_EQ(setting.m_width, 20.0);
    EXPECT_DOUBLE_EQ(setting.m_height, 30.0);
    ASSERT_GE(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0], "pen 0 0");
    EXPECT_EQ(canvas.calls[1], "fill 16777215 (0.000,0.000) (200.000,0.000) (200.000,100.000) (0.000,100.000)");
    // The first vertical main rope from the top of its extension down, and
    // its mark: the 3 x 3 pixels around (78, 5).
    EXPECT_EQ(canvas.calls[2], netPreviewLine(78, 5, 78, 95));
    EXPECT_EQ(canvas.calls[3], "fill 16777215 (77.000,4.000) (79.000,4.000) (79.000,6.000) (77.000,6.000)");
    EXPECT_EQ(canvas.calls[4], "polyline (77.000,4.000) (79.000,4.000) (79.000,6.000) (77.000,6.000) (77.000,4.000)");

    // 6 vertical ropes with marks, 5 vertical auxiliary ones, 4 horizontal
    // ropes with two marks each, 3 horizontal auxiliary ones.
    EXPECT_EQ(netPreviewCount(canvas, "polyline"), 6 + 6 + 5 + 4 + 8 + 3);
    EXPECT_TRUE(netPreviewHas(canvas, netPreviewLine(123, 5, 123, 95))) << "the last vertical rope at x 20";
    EXPECT_TRUE(netPreviewHas(canvas, netPreviewLine(82, 28, 82, 95))) << "vertical auxiliary at x 2, net top down";
    EXPECT_TRUE(netPreviewHas(canvas, netPreviewLine(66, 95, 134, 95))) << "bottom rope, 5 m beyond each side";
    EXPECT_TRUE(netPreviewHas(canvas, netPreviewLine(66, 28, 134, 28))) << "top rope";
    EXPECT_TRUE(netPreviewHas(canvas, netPreviewLine(78, 84, 123, 84))) << "horizontal auxiliary at y 5";
    EXPECT_EQ(netPreviewCount(canvas, "fill"), 1 + 6 + 8) << "ground and marks; no turnbuckle on a cover net";
}

TEST(NetPreviewTest, PocketNetHasNoHorizontalAuxiliaryRopesAndShowsTurnbuckles)
{
    RocknetLibrary library;
    CCom130Setting setting(library);
    setting.SetPatternID(1, 0); // pocket type: every part on, the turnbuckle too
    NetPreviewRecordingCanvas canvas;
    ASSERT_TRUE(ShowPreview(setting, canvas, kNetPreviewTestClient));
    EXPECT_FALSE(netPreviewHas(canvas, netPreviewLine(78, 84, 123, 84)));
    // 6 vertical bars and 2 on the top rope, each filled and outlined.
    EXPECT_EQ(netPreviewCount(canvas, "polyline"), 6 + 6 + 5 + 4 + 8 + 6 + 2);
    // The bar of the first vertical rope: x 78 +- 2 from the net top (y 28)
    // up 1 m (py 25.75 -> 25).
    EXPECT_TRUE(netPreviewHas(canvas, "polyline (76.000,25.000) (80.000,25.000) (80.000,28.000) (76.000,28.000) "
                                      "(76.000,25.000)"));
    // The left bar of the top rope: from -5 m to -4 m (px 66 and 69.0 -> 69),
    // y 28 +- 2.
    EXPECT_TRUE(netPreviewHas(canvas, "polyline (66.000,26.000) (69.000,26.000) (69.000,30.000) (66.000,30.000) "
                                      "(66.000,26.000)"));
}

TEST(NetPreviewTest, WithoutVerticalExtensionTheRopesEndAtTheTopRope)
{
    RocknetLibrary library;
    CCom130Setting setting(library);
    setting.m_extVOn = 0;
    NetPreviewRecordingCanvas canvas;
    ASSERT_TRUE(ShowPreview(setting, canvas, kNetPreviewTestClient));
    // k = min(200 / 30, 100 / 30) x 0.9 = 3; py = trunc(50 - (y - 15) 3 + 0.5).
    EXPECT_DOUBLE_EQ(setting.m_previewFactor, 3.0);
    EXPECT_EQ(canvas.calls[2], netPreviewLine(70, 5, 70, 95));
    EXPECT_TRUE(netPreviewHas(canvas, netPreviewLine(55, 5, 145, 5))) << "the top rope at the same y";
}

TEST(NetPreviewTest, SettingsWithoutAPictureLeaveTheWhiteGround)
{
    struct Case {
        const char* what;
        double spanV, spanH;
        int countV, countH;
        int extensions; // 0: all off
    };
    const Case cases[] = {
        {"vertical spacing 0", 0.0, 10.0, 6, 4, 1},
        {"horizontal spacing negative", 4.0, -10.0, 6, 4, 1},
        {"no extent either way", 4.0, 10.0, 1, 1, 0},
        {"more ropes than the dialog allows", 4.0, 10.0, 5000, 4, 1},
    };
    for (const Case& c : cases) {
        RocknetLibrary library;
        CCom130Setting setting(library);
        setting.m_spanV = c.spanV;
        setting.m_spanH = c.spanH;
        setting.m_countV = c.countV;
        setting.m_countH = c.countH;
        setting.m_extVOn = setting.m_extHOn = setting.m_extTopOn = c.extensions;
        NetPreviewRecordingCanvas canvas;
        EXPECT_FALSE(ShowPreview(setting, canvas, kNetPreviewTestClient)) << c.what;
        EXPECT_EQ(canvas.calls.size(), 2u) << c.what << ": the pen and the ground only";
    }
}

TEST(NetPreviewTest, CountZeroGivesOneRopeNotANegativeWidth)
{
    RocknetLibrary library;
    CCom130Setting setting(library);
    setting.m_countV = 0;
    NetPreviewRecordingCanvas canvas;
    ASSERT_TRUE(ShowPreview(setting, canvas, kNetPreviewTestClient));
    EXPECT_DOUBLE_EQ(setting.m_width, 0.0);
    // One vertical rope with its mark, no vertical auxiliary rope, 4
    // horizontal ropes with two marks, 3 horizontal auxiliary ones.
    EXPECT_EQ(netPreviewCount(canvas, "polyline"), 1 + 1 + 0 + 4 + 8 + 3);
}

TEST(NetPreviewTest, WithoutACanvasALineJoinsTheBuiltList)
{
    RocknetLibrary library;
    CCom130Setting setting(library);
    DrawLine(setting, nullptr, 1.0, 2.0, 3.0, 4.0); // no list: nothing
    setting.m_pBlockList = std::make_unique<CMyObList>();
    DrawLine(setting, nullptr, 1.0, 2.0, 3.0, 4.0);
    DrawPoint(setting, nullptr, 1.0, 2.0);
    DrawFillRect(setting, nullptr, 1.0, 2.0, 3.0, 4.0, 2);
    ASSERT_EQ(setting.m_pBlockList->GetCount(), 1);
    const auto* line = dynamic_cast<const CLine*>(&setting.m_pBlockList->GetAt(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetPointArray(), (std::vector<CDPoint>{CDPoint(1.0, 2.0), CDPoint(3.0, 4.0)}));
    EXPECT_TRUE(line->GetEntName().empty());
}

} // namespace
} // namespace tarvek::cad::slope

#include "main/section/engine/StrataRecognition.h"

#include "main/data/SectionData.h"
#include "main/section/engine/StrataPolygons.h"
#include "main/section/engine/tests/SectionLineSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <variant>

namespace tarvek::section {
namespace {

using testlines::SetSectionLine;

// Level ground at 10 m over x 0..20; strata lines 2 and 5 at 7 and 3 m.
SlopeSection layered()
{
    SlopeSection s;
    SetSectionLine(s, kGroundSurfaceLine, {{0, 10}, {20, 10}});
    SetSectionLine(s, kFirstStrataLine + 1, {{-5, 7}, {25, 7}});
    SetSectionLine(s, kFirstStrataLine + 4, {{-5, 3}, {25, 3}});
    SetSectionLine(s, kFirstStrataLine + 6, {{3, 3}}); // one point: not handed over
    return s;
}

TEST(StrataPolygons, EnteredLinesCloseUpInLineOrder)
{
    const auto lines = StrataBoundaryLines(layered());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::vector<typPoint2D>{{-5, 7}, {25, 7}}));
    EXPECT_EQ(lines[1], (std::vector<typPoint2D>{{-5, 3}, {25, 3}}));
}

TEST(StrataPolygons, BuildGivesOutlinesAndInnerPointsFromTheSurfaceDown)
{
    StrataPolygonSet set;
    ASSERT_EQ(BuildStrataPolygons(layered(), 0.0, set), 3);
    ASSERT_EQ(set.PolygonCount(), 3);
    EXPECT_EQ(set.Vertices[0], (std::vector<typPoint2D>{{0, 10}, {0, 7}, {20, 7}, {20, 10}}));
    EXPECT_EQ(set.Vertices[2], (std::vector<typPoint2D>{{0, 3}, {0, 0}, {20, 0}, {20, 3}}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(set.Inner[static_cast<std::size_t>(i)].X, 0);
        EXPECT_LT(set.Inner[static_cast<std::size_t>(i)].X, 20);
    }
    EXPECT_GT(set.Inner[0].Y, 7);
    EXPECT_LT(set.Inner[2].Y, 3);
}

TEST(StrataPolygons, AGroundOfOnePointGivesNothing)
{
    SlopeSection s = layered();
    s.SectionLineCounts[kGroundSurfaceLine] = 1;
    StrataPolygonSet set;
    set.Vertices.push_back({{1, 1}});
    EXPECT_EQ(BuildStrataPolygons(s, 0.0, set), 0);
    EXPECT_EQ(set.PolygonCount(), 0);
}

TEST(StrataPolygons, TheBottomIsTheLowerBoundOfTheRangeWhicheverWayItIsStored)
{
    typDrawRange r;
    r.YBoundA = 50;
    r.YBoundB = -20;
    EXPECT_EQ(StrataBottom(r), -20);
}

TEST(StrataPolygons, MovingTheLowerLineKeepsTheNumbering)
{
    // the settings are kept by index: the top stratum stays polygon 0 even
    // when the stratum below it grows larger than it
    SlopeSection s = layered();
    s.SectionLines(0, kFirstStrataLine + 1) = {-5, 9.5};
    s.SectionLines(1, kFirstStrataLine + 1) = {25, 9.5};
    StrataPolygonSet set;
    ASSERT_EQ(BuildStrataPolygons(s, 0.0, set), 3);
    EXPECT_EQ(set.Vertices[0].front(), (typPoint2D{0, 10}));
    EXPECT_EQ(set.Vertices[1].front(), (typPoint2D{0, 9.5}));
    EXPECT_EQ(set.Vertices[2].front(), (typPoint2D{0, 3}));
}

TEST(StrataRecognition, WithoutGroundTheMessageAndTheGroundTab)
{
    SlopeSection s;
    SetSectionLine(s, kGroundSurfaceLine, {{0, 10}});
    const StrataRecognition r = RecogniseStrata(s, 0.0);
    EXPECT_EQ(r.BuiltCount, 0);
    ASSERT_TRUE(r.Notice);
    EXPECT_EQ(r.Notice->text, "地表線が入力されていません。");
    EXPECT_EQ(r.Notice->icon, tarvek::MessageIcon::Information);
    EXPECT_EQ(r.SwitchToTab, kGroundTableTab);
    EXPECT_FALSE(r.MouseInputOff);
    const StrataCheck c = CheckStrata(s, 0.0, true);
    EXPECT_FALSE(c.Usable);
    ASSERT_TRUE(c.Notice);
    EXPECT_EQ(c.Notice->text, "地表線が入力されていません。");
    EXPECT_EQ(c.StrataRowCount, 0);
}

TEST(StrataRecognition, SoilClassesAreCheckedOnlyWhenAsked)
{
    SlopeSection s = layered();
    s.StrataSettings.SoilClass[0] = 2;
    s.StrataSettings.SoilClass[1] = 3;
    const StrataCheck tabChange = CheckStrata(s, 0.0, false);
    EXPECT_TRUE(tabChange.Usable);
    EXPECT_FALSE(tabChange.Notice);
    EXPECT_EQ(tabChange.StrataRowCount, 3);
    EXPECT_TRUE(tabChange.Recognition.MouseInputOff);

    const StrataCheck button = CheckStrata(s, 0.0, true);
    EXPECT_FALSE(button.Usable);
    ASSERT_TRUE(button.Notice);
    EXPECT_EQ(button.Notice->text, "未設定の地質があります。地質の設定を行ってください。");
    EXPECT_EQ(button.SwitchToTab, kGeologyTableTab);

    s.StrataSettings.SoilClass[2] = 8;
    EXPECT_TRUE(CheckStrata(s, 0.0, true).Usable);
}

TEST(StrataRecognition, TwentyOneStrataAreRefusedAndListedAsTwenty)
{
    SlopeSection s;
    SetSectionLine(s, kGroundSurfaceLine, {{0, 30}, {20, 30}});
    for (int k = 0; k < 20; ++k) {
        const double y = 29.0 - k;
        SetSectionLine(s, kFirstStrataLine + k, {{0, y}, {20, y}});
    }
    const StrataCheck c = CheckStrata(s, 0.0, true);
    EXPECT_EQ(c.Recognition.BuiltCount, 21);
    EXPECT_EQ(c.Recognition.DrawnPolygonCount, 20);
    EXPECT_FALSE(c.Usable);
    EXPECT_EQ(c.StrataRowCount, 20);
    ASSERT_TRUE(c.Notice);
    EXPECT_EQ(c.Notice->text, "21 層の地層が作成されました。20層以下になるよう地層線を変更してください。");
    EXPECT_EQ(c.Notice->icon, tarvek::MessageIcon::Information);
    EXPECT_EQ(c.SwitchToTab, kStrataLinesTableTab);
}

TEST(StrataRecognition, DrawingFillsFirstThenNamesAndSkipsNegativeClasses)
{
    StrataPolygonSet set;
    set.Vertices = {{{0, 0}, {1, 0}, {1, 1}}, {{2, 0}, {3, 0}, {3, 1}}, {{4, 0}, {5, 0}, {5, 1}}};
    set.Inner = {{0.7, 0.3}, {2.7, 0.3}, {4.7, 0.3}};
    StrataSettingsTable settings;
    settings.Colour[0] = 0x96FAFA;
    settings.Name[0] = "粘性土層";
    settings.SoilClass[1] = -1;
    settings.Name[1] = "隠れる";
    settings.Colour[2] = 0xA0F0DC; // no name: filled without text
    const DisplayList list = DrawStrataPolygons(set, 3, settings);
    ASSERT_EQ(list.size(), 3u);
    const auto& first = std::get<DrawPolygon>(list.items()[0]);
    EXPECT_EQ(first.vertices, set.Vertices[0]);
    EXPECT_EQ(first.brush, (DrawBrush{0x96FAFA, 0}));
    EXPECT_EQ(first.pen, (DrawPen{0, 0.0, PenStyle::Solid}));
    EXPECT_EQ(std::get<DrawPolygon>(list.items()[1]).brush.colour, 0xA0F0DCu);
    const auto& name = std::get<DrawText>(list.items()[2]);
    EXPECT_EQ(name.text, "粘性土層");
    EXPECT_EQ(name.at, set.Inner[0]);
    EXPECT_EQ(name.alignment, 1);
    EXPECT_EQ(DrawStrataPolygons(set, 1, settings).size(), 2u);
}

} // namespace
} // namespace tarvek::section

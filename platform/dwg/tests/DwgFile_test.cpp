// The real release-2000 samples (data/, MIT-licensed, LICENSE beside them)
// read through GDAL: counts and kinds as the driver reads them with
// ogrinfo, the circles' centres and radii and the arc as read by hand from
// the points the driver gives.

#include "platform/dwg/DwgFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>

namespace tarvek::dwg {
namespace {

std::string dwgSample(const std::string& name)
{
    return (std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/dwg/tests/data" / name).string();
}

struct DwgSampleCase {
    const char* file;
    std::size_t entities;
    int skipped;
    std::map<DwgKind, std::size_t> kinds;
};

class DwgSampleTest : public ::testing::TestWithParam<DwgSampleCase> {};

TEST_P(DwgSampleTest, ReadsEveryEntityOfTheKindsTheDriverGives)
{
    const DwgSampleCase& c = GetParam();
    const DwgDrawing d = ReadDwgFile(dwgSample(c.file));
    EXPECT_EQ(d.release, "AC1015");
    EXPECT_EQ(d.entities.size(), c.entities);
    EXPECT_EQ(d.skipped, c.skipped);
    std::map<DwgKind, std::size_t> kinds;
    for (const DwgEntity& e : d.entities) {
        ++kinds[e.kind];
        EXPECT_EQ(e.layer, "0");
    }
    EXPECT_EQ(kinds, c.kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, DwgSampleTest,
    ::testing::Values(DwgSampleCase{"1arc.dwg", 1, 0, {{DwgKind::Arc, 1}}},
                      DwgSampleCase{"triple_circles.dwg", 3, 0, {{DwgKind::Circle, 3}}},
                      DwgSampleCase{"4solids.dwg", 4, 0, {{DwgKind::Solid, 4}}},
                      DwgSampleCase{"six_3dpolylines.dwg", 6, 0, {{DwgKind::Polyline, 6}}},
                      // rays and xlines come as unknown features: skipped, counted
                      DwgSampleCase{"5rays_3xlines.dwg", 0, 8, {}},
                      DwgSampleCase{"256_lwpolylines_7vertexes.dwg", 256, 0, {{DwgKind::Polyline, 256}}},
                      DwgSampleCase{
                          "24127_circles_128_lines.dwg", 24255, 0, {{DwgKind::Circle, 24127}, {DwgKind::Line, 128}}}));

TEST(DwgFile, CirclesHaveTheCentresRadiiAndThicknessOfTheFile)
{
    const DwgDrawing d = ReadDwgFile(dwgSample("triple_circles.dwg"));
    ASSERT_EQ(d.entities.size(), 3u);
    struct Want {
        double x, y, z, r, thickness;
    };
    const Want want[] = {{0, 0, 0, 16.6, 1.2}, {10, 10, 10, 10, 1.8}, {-15, 0, 0, 9.5, 0.8}};
    for (std::size_t i = 0; i < 3; ++i) {
        const DwgEntity& e = d.entities[i];
        EXPECT_NEAR(e.centre.x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(e.centre.y, want[i].y, 1e-9) << i;
        EXPECT_NEAR(e.centre.z, want[i].z, 1e-9) << i;
        EXPECT_NEAR(e.radius, want[i].r, 1e-9) << i;
        EXPECT_DOUBLE_EQ(e.thickness, want[i].thickness) << i;
        EXPECT_EQ(e.rgb, 0xFFFFFFu) << i;
    }
    EXPECT_EQ(d.layers, std::vector<std::string>{"0"});
}

TEST(DwgFile, ArcRunsAnticlockwiseFromItsStartToItsEnd)
{
    // Through (100, 50), (63.798, 72.350) and (60.038, 29.971): each 25 from
    // (75, 50); from angle 0 anticlockwise past 116.6 degrees to the end at
    // atan2(-20.029, -14.962) = 233.240 degrees.
    const DwgDrawing d = ReadDwgFile(dwgSample("1arc.dwg"));
    ASSERT_EQ(d.entities.size(), 1u);
    const DwgEntity& arc = d.entities[0];
    EXPECT_NEAR(arc.centre.x, 75.0, 1e-9);
    EXPECT_NEAR(arc.centre.y, 50.0, 1e-9);
    EXPECT_NEAR(arc.radius, 25.0, 1e-9);
    EXPECT_NEAR(arc.startAngle, 0.0, 1e-9);
    EXPECT_NEAR(arc.endAngle * 180.0 / std::numbers::pi, 233.2403, 1e-4);
}

TEST(DwgFile, SolidsKeepTheirCornersAndColours)
{
    // The first solid's corners and the four colours as ogrinfo shows them:
    // magenta, red, cyan, yellow.
    const DwgDrawing d = ReadDwgFile(dwgSample("4solids.dwg"));
    ASSERT_EQ(d.entities.size(), 4u);
    ASSERT_EQ(d.entities[0].points.size(), 4u);
    EXPECT_NEAR(d.entities[0].points[0].x, 11.1159254330097, 1e-9);
    EXPECT_NEAR(d.entities[0].points[3].y, 0.805840485222845, 1e-9);
    const std::uint32_t colours[] = {0xFF00FF, 0xFF0000, 0x00FFFF, 0xFFFF00};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d.entities[i].rgb, colours[i]) << i;
    }
}

TEST(DwgFile, LightweightPolylinesKeepTheirSevenVertices)
{
    // Seven vertices, the seventh back on the first (as ogrinfo shows them).
    const DwgDrawing d = ReadDwgFile(dwgSample("256_lwpolylines_7vertexes.dwg"));
    ASSERT_EQ(d.entities.size(), 256u);
    for (const DwgEntity& e : d.entities) {
        ASSERT_EQ(e.points.size(), 7u);
        EXPECT_EQ(e.points[6].x, e.points[0].x);
        EXPECT_EQ(e.points[6].y, e.points[0].y);
    }
}

TEST(DwgFile, RefusesFilesItCannotReadNamingThem)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("dwgfile_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    struct Bad {
        const char* name;
        std::string bytes;
        const char* says;
    };
    const Bad bad[] = {
        {"text.dwg", "0\nSECTION\n", "DWG形式のファイルではありません"},
        {"short.dwg", "AC1", "DWG形式のファイルではありません"},
        {"r2007.dwg", std::string("AC1021") + std::string(200, '\0'), "AC1021"},
        // the right release code, nothing behind it: GDAL refuses it
        {"cut.dwg", std::string("AC1015") + std::string(20, '\0'), "cut.dwg"},
    };
    for (const Bad& b : bad) {
        const std::filesystem::path p = dir / b.name;
        std::ofstream(p, std::ios::binary) << b.bytes;
        try {
            (void)ReadDwgFile(p.string());
            ADD_FAILURE() << b.name;
        } catch (const DwgFileError& e) {
            EXPECT_NE(std::string(e.what()).find(b.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW((void)ReadDwgFile((dir / "missing.dwg").string()), DwgFileError);
    std::filesystem::remove_all(dir);
}

TEST(DwgFile, CircleThroughThreePoints)
{
    DwgPoint c;
    double r = 0;
    ASSERT_TRUE(DwgCircleThrough({5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, c, r));
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    EXPECT_NEAR(r, 5, 1e-12);
    EXPECT_FALSE(DwgCircleThrough({0, 0, 0}, {1, 1, 0}, {2, 2, 0}, c, r));
    EXPECT_FALSE(DwgCircleThrough({1, 1, 0}, {1, 1, 0}, {2, 2, 0}, c, r));
}

} // namespace
} // namespace tarvek::dwg

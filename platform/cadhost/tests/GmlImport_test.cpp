/*
 * Checks the way from latitude and longitude in GML to strokes on a drawing, at three levels: the
 * conversion to a zone's plane, ReadGmlBytes on text in memory, and LoadGML_Multi on files. Zones
 * are passed as indexes from 0, so IX is 8 and 18 is the last. The plane has x to the north and y
 * to the east, while the drawing has x to the east, so the two swap on the way. Faults throw from
 * the first two levels; LoadGML_Multi reports them and returns 0 if nothing was read.
 */
#include "platform/cadhost/engine/GmlImport.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tarvek::cad {
namespace {

// Expected plane coordinates (x north, y east, metres), none of them from the
// code under test:
// - A zone's origin is (0, 0) by definition.
// - On the zone's meridian the easting is 0 and the northing is m0 times the
//   meridian arc from the origin's latitude: m0 * integral of
//   a (1 - e^2) / (1 - e^2 sin^2 phi)^(3/2) dphi (GRS80 a = 6378137,
//   1/f = 298.257222101, e^2 = f (2 - f), m0 = 0.9999), integrated by
//   Simpson's rule over 200000 steps: 36 to 37 degrees 110957.2076 m, 36 to
//   36.5 degrees 55476.2738 m.
// - GSI's own calculator (surveycalc bl2xy, zone IX) answers for latitude
//   35.699202942274219, longitude 139.75777911599519:
//   X = -33369.3352 m, Y = -6837.3391 m.
constexpr double kGmlTestLon9 = 139.0 + 50.0 / 60.0;

// Angles are in degrees and results in metres; north is compared with the point's x and east with
// its y.
struct GmlTestConversionCase {
    const char* what;
    int zone;
    double latitude, longitude;
    double north, east, tolerance;
};

TEST(GmlImport, LatitudeAndLongitudeGoToThePlaneOfTheZone)
{
    // Origins hold by definition, so 1e-6 leaves room for rounding alone. The other figures are
    // known to four decimals and get 1e-3.
    const GmlTestConversionCase cases[] = {
        {"origin of IX", 8, 36.0, kGmlTestLon9, 0.0, 0.0, 1e-6},
        {"origin of I", 0, 33.0, 129.5, 0.0, 0.0, 1e-6},
        {"origin of XIX", 18, 26.0, 154.0, 0.0, 0.0, 1e-6},
        {"IX meridian 37", 8, 37.0, kGmlTestLon9, 110957.2076, 0.0, 1e-3},
        {"IX meridian 36.5", 8, 36.5, kGmlTestLon9, 55476.2738, 0.0, 1e-3},
        {"GSI check point", 8, 35.699202942274219, 139.75777911599519, -33369.3352, -6837.3391, 1e-3},
    };
    for (const auto& c : cases) {
        const PlaneRectangularPoint p = LatLonToPlaneRectangular(c.zone, c.latitude, c.longitude);
        EXPECT_NEAR(p.x, c.north, c.tolerance) << c.what;
        EXPECT_NEAR(p.y, c.east, c.tolerance) << c.what;
    }
    // West and east of the meridian by the same angle mirror each other.
    const PlaneRectangularPoint west = LatLonToPlaneRectangular(8, 36.2, kGmlTestLon9 - 0.4);
    const PlaneRectangularPoint east = LatLonToPlaneRectangular(8, 36.2, kGmlTestLon9 + 0.4);
    // Northing must not depend on the side of the meridian, while easting changes its sign with
    // it. This tests points off the meridian without needing outside figures.
    EXPECT_NEAR(west.x, east.x, 1e-6);
    EXPECT_NEAR(west.y, -east.y, 1e-6);
}

TEST(GmlImport, ZonesAndPointsOutsideTheSeriesAreRefused)
{
    // -1 and 19 are the first indexes outside 0 to 18 on either side.
    EXPECT_THROW(LatLonToPlaneRectangular(-1, 36, 139), CadError);
    EXPECT_THROW(LatLonToPlaneRectangular(19, 36, 139), CadError);
    EXPECT_THROW(LatLonToPlaneRectangular(8, 36, kGmlTestLon9 + 30.5), CadError);
    EXPECT_THROW(LatLonToPlaneRectangular(8, 89.5, kGmlTestLon9), CadError);
    // NaN compares false with any bound, so a range check that only asks for too small or too
    // large would let it through.
    EXPECT_THROW(LatLonToPlaneRectangular(8, std::nan(""), kGmlTestLon9), CadError);
    EXPECT_EQ(GetPlaneRectangularOrigin(9).latitude, 40.0); // X
    // Compared without tolerance, so the origin must hold the very double that 140.0 + 50.0 / 60.0
    // gives.
    EXPECT_EQ(GetPlaneRectangularOrigin(9).longitude, 140.0 + 50.0 / 60.0);
}

// Gives each test a scratch folder of its own for files it writes, plus the path of the shared
// zone IX fixture.
class GmlTestFolder : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) { return scratch_.put(name, bytes).string(); }
    static std::string Fixture()
    {
        // Built from the source directory, so the test finds it whatever the working directory is.
        return (std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/cadhost/tests/data/gml/FG-GML-zone9-test.xml")
            .string();
    }
    ::tarvek::test_support::ScratchDir scratch_;
    // Initialised from scratch_, so it has to be declared after it: members are initialised in the
    // order of declaration.
    const std::filesystem::path& folder_ = scratch_.path();
};

std::string GmlTestFile(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Dataset xmlns:gml=\"http://www.opengis.net/gml/3.2\" "
           "xmlns=\"http://fgd.gsi.go.jp/spec/2008/FGD_GMLSchema\">\n" +
           body + "</Dataset>\n";
}

TEST_F(GmlTestFolder, TheFixtureOfZoneNineLandsAtItsLowerLeftCorner)
{
    CMyObList list;
    CDPoint corner;
    GmlReadReport report;
    // Asserted, like the count below, because the casts that follow need the strokes to be there.
    ASSERT_EQ(LoadGML_Multi(list, {Fixture()}, 8, corner, 500.0, &report), 1);
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(report.curves, 2);
    EXPECT_EQ(report.points, 1);
    ASSERT_EQ(list.GetCount(), 3);

    // The lower-left corner is the GSI point's easting and northing.
    EXPECT_NEAR(corner.x, -6837.3391, 1e-3);
    // The corner is a drawing point: y takes the northing and x the easting, the reverse of the
    // plane's x and y.
    EXPECT_NEAR(corner.y, -33369.3352, 1e-3);

    // 1 : 500: one metre is 2 mm; the origin of IX lies 6837.3391 m east and
    // 33369.3352 m north of the corner.
    const auto& first = dynamic_cast<const CLine&>(list.GetAt(0));
    ASSERT_EQ(first.GetSize(), 2);
    // 6837.3391 m x 2 = 13674.6782 mm. The tolerance doubles with the scale, from 1e-3 m to 2e-3
    // mm.
    EXPECT_NEAR(first.GetPt(0).x, 13674.6782, 2e-3);
    EXPECT_NEAR(first.GetPt(0).y, 66738.6704, 2e-3);
    EXPECT_NEAR(first.GetPt(1).x, 13674.6782, 2e-3);
    // The line ends at 37 degrees on the meridian: (110957.2076 + 33369.3352) x 2 = 288653.0856
    // mm.
    EXPECT_NEAR(first.GetPt(1).y, 288653.0856, 2e-3);

    // Two segments make one line; their shared point is kept once.
    const auto& joined = dynamic_cast<const CLine&>(list.GetAt(1));
    ASSERT_EQ(joined.GetSize(), 3);
    // The joint lies at 36.5 degrees, 88845.609 m above the corner, which makes 177691.218 mm.
    EXPECT_NEAR(joined.GetPt(1).y, (55476.2738 + 33369.3352) * 2.0, 2e-3);

    const auto& mark = dynamic_cast<const CPointMark&>(list.GetAt(2));
    // This point is itself the corner, a value less itself, so exactly 0 is expected.
    EXPECT_EQ(mark.GetPoint().x, 0.0);
    EXPECT_EQ(mark.GetPoint().y, 0.0);
}

TEST(GmlImport, FilesBefore2014InShiftJisAndJgd2000AreRead)
{
    // Until 2014 the files were Shift_JIS (here "建物" in CP932) and in JGD2000,
    // whose latitudes and longitudes sit on the same GRS80 ellipsoid.
    const std::string old =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
        "<Dataset xmlns:gml=\"http://www.opengis.net/gml/3.2\" "
        "xmlns=\"http://fgd.gsi.go.jp/spec/2008/FGD_GMLSchema\">\n"
        "<type>\x8c\x9a\x95\xa8</type>\n"
        "<gml:Point srsName=\"JGD2000 / (B, L)\"><gml:pos>36 139.833333333333333</gml:pos></gml:Point>\n"
        "</Dataset>\n";
    // 36 degrees and 139 degrees 50 minutes are the origin of IX, so both coordinates come out as
    // 0. The name is passed for the messages; the bytes come from memory.
    const GmlGeometry g = ReadGmlBytes(old, "old.xml", 8);
    ASSERT_EQ(g.points.size(), 1u);
    EXPECT_NEAR(g.points[0].x, 0.0, 1e-6);
    EXPECT_NEAR(g.points[0].y, 0.0, 1e-6);
}

TEST_F(GmlTestFolder, ABadFileIsNamedAndSkippedAndTheRestIsRead)
{
    const std::string bad = Write("bad.xml", GmlTestFile("<gml:Point srsName=\"fguuid:jgd2011.bl\">\n"
                                                         "<gml:pos>35.0 abc</gml:pos>\n"
                                                         "</gml:Point>\n"));
    const std::string missing = (folder_ / "missing.xml").string();
    CMyObList list;
    CDPoint corner;
    GmlReadReport report;
    // The bad file comes first and the missing one last, so reading has to go on past a failure.
    // One good file is enough for a result of 1.
    ASSERT_EQ(LoadGML_Multi(list, {bad, Fixture(), missing}, 8, corner, 1000.0, &report), 1);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(report.curves, 2);
    // Skipped files are listed in the order they were given, with the path as passed in.
    ASSERT_EQ(report.skipped.size(), 2u);
    EXPECT_EQ(report.skipped[0].path(), bad);
    EXPECT_NE(std::string(report.skipped[0].what()).find(bad + " の 4 行目"), std::string::npos)
        << report.skipped[0].what();
    EXPECT_EQ(report.skipped[1].path(), missing);
    // 1 : 1000: millimetres equal metres.
    EXPECT_NEAR(dynamic_cast<const CLine&>(list.GetAt(0)).GetPt(0).x, 6837.3391, 1e-3);
}

TEST_F(GmlTestFolder, NothingReadLeavesTheListAndThePointAlone)
{
    const std::string empty = Write("empty.xml", GmlTestFile("<gml:description>x</gml:description>\n"));
    CMyObList list;
    // One stroke in the list and a corner of (5, 6) make any change by a failed load visible.
    list.AddTail(std::make_unique<CPointMark>());
    CDPoint corner(5, 6);
    EXPECT_EQ(LoadGML_Multi(list, {empty}, 8, corner, 500.0), 0);
    EXPECT_EQ(LoadGML_Multi(list, {}, 8, corner, 500.0), 0);
    EXPECT_EQ(LoadGML_Multi(list, {Fixture()}, 19, corner, 500.0), 0) << "zone index 19";
    EXPECT_EQ(LoadGML_Multi(list, {Fixture()}, 8, corner, 0.0), 0) << "no scale";
    // 1000 / 1e-305 is 1e308 mm for a metre, still finite, but multiplied by coordinates of
    // thousands of metres it exceeds the largest double, about 1.8e308.
    EXPECT_EQ(LoadGML_Multi(list, {Fixture()}, 8, corner, 1e-305), 0) << "millimetres beyond a double";
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(corner, CDPoint(5, 6));
}

// Stands in for the progress window: it records the range and position and shows nothing.
class GmlTestProgress : public CProgressDlg {
public:
    int Create() override { return 1; }
    void SetRange(int, int upper) override { upper_ = upper; }
    void SetStep(int) override {}
    void SetPos(int pos) override { pos_ = pos; }
    void SetStatus(const std::string&) override {}
    // Answers yes once the position reaches cancelAt_. With 1 against a starting position of 0,
    // the load gets under way before it is cancelled.
    int CheckCancelButton() override { return pos_ >= cancelAt_ ? 1 : 0; }
    int cancelAt_ = 1;
    int pos_ = 0;
    int upper_ = 0;
};

TEST_F(GmlTestFolder, CancelAddsNothing)
{
    CMyObList list;
    CDPoint corner(5, 6);
    GmlTestProgress progress;
    GmlReadReport report;
    // The range is the number of files, 2. Whatever was read before the cancel must be dropped, so
    // the list stays empty and the corner unchanged.
    EXPECT_EQ(LoadGML_Multi(list, {Fixture(), Fixture()}, 8, corner, 500.0, &report, &progress), 0);
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(progress.upper_, 2);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(corner, CDPoint(5, 6));
}

// The line counts from 1 over the whole file, header included.
struct GmlTestDamage {
    const char* what;
    std::string body; // after the two header lines, so it starts on line 3
    int line;
};

TEST(GmlImport, ADamagedFileNamesItsLine)
{
    const std::string point = "<gml:Point srsName=\"fguuid:jgd2011.bl\">\n";
    const std::string curve = "<gml:Curve srsName=\"fguuid:jgd2011.bl\"><gml:segments><gml:LineStringSegment>\n";
    const std::string curveEnd = "</gml:LineStringSegment></gml:segments></gml:Curve>\n";
    // A fault in a value names the line of its pos or posList; a fault of the element, such as a
    // missing reference system or too few points, names the line where the element opens.
    // Longitude 175 is about 35.2 degrees from the meridian of IX, beyond what the conversion
    // accepts.
    const GmlTestDamage cases[] = {
        {"not a number", point + "<gml:pos>35.0 abc</gml:pos>\n</gml:Point>\n", 4},
        {"odd count", curve + "<gml:posList>36 139.8 36.1</gml:posList>\n" + curveEnd, 4},
        {"one point", curve + "<gml:posList>36 139.8</gml:posList>\n" + curveEnd, 3},
        {"no reference system", "<gml:Point>\n<gml:pos>35 139</gml:pos></gml:Point>\n", 3},
        {"plane coordinates", "<gml:Point srsName=\"fguuid:jgd2011.19.9\">\n<gml:pos>1 2</gml:pos></gml:Point>\n", 3},
        {"three dimensions",
         curve + "<gml:posList srsDimension=\"3\">36 139.8 0 36.1 139.8 0</gml:posList>\n" + curveEnd, 4},
        {"latitude 95", point + "<gml:pos>95 139.8</gml:pos>\n</gml:Point>\n", 4},
        {"far from IX", point + "<gml:pos>36 175</gml:pos>\n</gml:Point>\n", 4},
        {"arc segment",
         "<gml:Curve srsName=\"fguuid:jgd2011.bl\"><gml:segments>\n<gml:Arc/>\n</gml:segments></gml:Curve>\n", 4},
        {"point without pos", point + "</gml:Point>\n", 3},
        {"broken XML", "<gml:Point srsName=\"x\">\n</gml:Curve>\n", 4},
    };
    for (const auto& c : cases) {
        // Only CadFileError is caught, so a latitude refused by the conversion must also arrive as
        // that type, with path and line; any other exception fails the test.
        try {
            ReadGmlBytes(GmlTestFile(c.body), "d.xml", 8);
            ADD_FAILURE() << c.what << ": read";
        } catch (const CadFileError& e) {
            EXPECT_EQ(e.path(), "d.xml") << c.what;
            EXPECT_NE(std::string(e.what()).find("d.xml の " + std::to_string(c.line) + " 行目"), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    // Bytes without any GML element are an error of the file, not an empty result, even where the
    // XML itself is well formed.
    EXPECT_THROW(ReadGmlBytes("", "e.xml", 8), CadFileError);
    EXPECT_THROW(ReadGmlBytes("<?xml version=\"1.0\"?>\n<root><pos>35 139</pos></root>", "f.xml", 8), CadFileError)
        << "no GML element at all";
}

} // namespace
} // namespace tarvek::cad

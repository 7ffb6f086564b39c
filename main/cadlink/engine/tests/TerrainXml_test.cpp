// The common terrain file: what the writer puts down (Shift-JIS bytes, the
// number forms, shared vertices, the feature list), that a written section
// reads back, and that every damaged file fails with one message and leaves
// the caller's data exactly as it was.

#include "main/cadlink/engine/TerrainXml.h"

#include "common/cp932.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::cadlink {
namespace {

using section::SlopeSection;
using section::typPoint2D;
using test_support::ScratchDir;

void setLine(SlopeSection& s, int line, std::initializer_list<typPoint2D> points)
{
    int i = 0;
    for (const auto& p : points)
        s.SectionLines(i++, line) = p;
    s.SectionLineCounts[line] = static_cast<std::int16_t>(points.size());
}

// The XML text (UTF-8) of a written section, for looking into.
std::string utf8Of(const SlopeSection& s, const TerrainXmlExtras& extras)
{
    return cp932::toUtf8(TerrainXmlBytes(s, extras));
}

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

TerrainXmlExtras extrasWithColours()
{
    TerrainXmlExtras e;
    e.Site = {"地区", "測線", "備考"};
    for (std::uint32_t i = 0; i < 11; ++i)
        e.SoilClassColours[i] = 0x010203u * (i + 1);
    e.SoilClassColours[8] = 0xD2C8FAu;
    e.VersionMajor = 14;
    e.VersionMinor = 2;
    return e;
}

TEST(TerrainXmlWriter, WritesShiftJisWithTheOldNumberForms)
{
    SlopeSection s;
    s.SectionDrawRange.XBoundA = 100.0; // stored unordered: written as min, max
    s.SectionDrawRange.XBoundB = 0.0;
    s.SectionDrawRange.YBoundA = -20.0;
    s.SectionDrawRange.YBoundB = 40.0;
    s.SectionDrawRange.GridX = 10.0;
    s.SectionDrawRange.GridY = 5.0;
    setLine(s, section::kGroundSurfaceLine, {{0.0, 10.0}, {-1.23456, 2.5}});

    const std::string bytes = TerrainXmlBytes(s, extrasWithColours());
    EXPECT_TRUE(bytes.starts_with(R"(<?xml version="1.0" encoding="shift_jis"?>)"));
    EXPECT_NE(bytes.find(cp932::fromUtf8("<NAME>地表面</NAME>")), std::string::npos);
    EXPECT_EQ(bytes.find("地表面"), std::string::npos); // not UTF-8

    const std::string text = cp932::toUtf8(bytes);
    EXPECT_NE(text.find("<APP_VER>14.02</APP_VER>"), std::string::npos);
    EXPECT_NE(text.find("<AREA>0,100,-20,40</AREA>"), std::string::npos);
    EXPECT_NE(text.find("<GRID>10,5,10,5</GRID>"), std::string::npos);
    EXPECT_NE(text.find("<VERTEX>0,0.000,10.000</VERTEX>"), std::string::npos);
    EXPECT_NE(text.find("<VERTEX>1,-1.235,2.500</VERTEX>"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos); // no white space between elements
}

TEST(TerrainXmlWriter, AnEmptySectionWritesTheThreeMainFeaturesWithoutShapes)
{
    const std::string text = utf8Of(SlopeSection{}, {});
    EXPECT_NE(text.find("<VERTEX_LIST/>"), std::string::npos);
    EXPECT_EQ(count(text, "<FEATURE>"), 3u);
    EXPECT_EQ(count(text, "<SHAPE>"), 0u);
    const auto ground = text.find("FT_GROUND");
    const auto slide = text.find("FT_SLIDE");
    const auto teityaku = text.find("FT_TEITYAKU");
    EXPECT_LT(ground, slide);
    EXPECT_LT(slide, teityaku);
}

TEST(TerrainXmlWriter, SharedPointsAreOneVertex)
{
    SlopeSection s;
    setLine(s, section::kGroundSurfaceLine, {{0.0, 0.0}, {10.0, 5.0}});
    // 1e-7 away counts as the same point; 1e-5 does not.
    setLine(s, section::kSlipSurfaceLine, {{10.0000001, 5.0}, {20.0, 5.00001}});
    s.SlipPointKinds[1] = 3;
    const std::string text = utf8Of(s, {});
    EXPECT_EQ(count(text, "<VERTEX>"), 3u);
    EXPECT_NE(text.find("<SHAPE><VERTEX_NUM>1</VERTEX_NUM><ARC_TYPE>0</ARC_TYPE><VERTEX_NUM>2</VERTEX_NUM>"
                        "<ARC_TYPE>3</ARC_TYPE></SHAPE>"),
              std::string::npos);
}

TEST(TerrainXmlWriter, APointNearTwoVerticesTakesTheFirst)
{
    SlopeSection s;
    // 1.5e-6 apart: two vertices. The slip point lies within 1e-6 of both.
    setLine(s, section::kGroundSurfaceLine, {{1.5e-6, 0.0}, {0.0, 0.0}});
    setLine(s, section::kSlipSurfaceLine, {{0.8e-6, 0.0}});
    const std::string text = utf8Of(s, {});
    EXPECT_EQ(count(text, "<VERTEX>"), 2u);
    EXPECT_NE(text.find("FT_SLIDE</FEATURE_TYPE><NAME>すべり面</NAME><PROPERTY><LINE_COLOR>0000FF</LINE_COLOR>"
                        "</PROPERTY><SHAPE><VERTEX_NUM>0</VERTEX_NUM>"),
              std::string::npos);
}

TEST(TerrainXmlWriter, NamesStratumLinesByNumberAndPolygonsBySoilClass)
{
    SlopeSection s;
    setLine(s, section::kFirstStrataLine + 1, {{0.0, 1.0}, {5.0, 1.0}}); // stratum line 2
    setLine(s, section::kFirstStrataLine + 4, {{0.0, 2.0}, {5.0, 2.0}}); // stratum line 5
    s.StrataSettings.SoilClass[0] = 8;
    TerrainXmlExtras e = extrasWithColours();
    e.StrataPolygons = {{{0.0, 0.0}, {5.0, 0.0}, {5.0, 1.0}}};
    const std::string text = utf8Of(s, e);
    EXPECT_NE(text.find("<NAME>2地層線</NAME>"), std::string::npos);
    EXPECT_NE(text.find("<NAME>5地層線</NAME>"), std::string::npos);
    EXPECT_EQ(text.find("<NAME>1地層線</NAME>"), std::string::npos);
    EXPECT_NE(text.find("<NAME>軟岩</NAME><PROPERTY><PAINT_COLOR>D2C8FA</PAINT_COLOR></PROPERTY>"), std::string::npos);
}

TEST(TerrainXml, ASectionReadsBackAsWritten)
{
    SlopeSection s;
    s.SectionDrawRange.XBoundA = -10.0;
    s.SectionDrawRange.XBoundB = 90.0;
    s.SectionDrawRange.YBoundA = 0.0;
    s.SectionDrawRange.YBoundB = 60.0;
    s.SectionDrawRange.GridX = 2.5;
    s.SectionDrawRange.GridY = 5.0;
    setLine(s, section::kGroundSurfaceLine, {{0.0, 10.0}, {20.0, 30.0}, {40.0, 50.0}});
    setLine(s, section::kSlipSurfaceLine, {{5.0, 14.0}, {-1.23456, 20.0}});
    s.SlipPointKinds = {};
    s.SlipPointKinds[0] = 1;
    s.SlipPointKinds[1] = 5;
    setLine(s, section::kAnchorageGroundLine, {{5.0, 12.0}});
    s.AnchorageLinePointKinds[0] = 2;
    setLine(s, section::kFirstStrataLine + 1, {{0.0, 8.0}, {40.0, 30.0}});
    s.StrataSettings.SoilClass[0] = 8;
    s.StrataSettings.SoilClass[1] = 2;
    TerrainXmlExtras e = extrasWithColours();
    e.Site.DistrictName = "A,B";
    e.StrataPolygons = {{{0.0, 8.0}, {40.0, 30.0}, {40.0, 50.0}}, {{0.0, 0.0}, {40.0, 0.0}, {40.0, 30.0}}};

    ScratchDir dir;
    WriteTerrainXml(dir / "section.xml", s, e);

    TerrainXmlData read;
    const TerrainReadResult result = ReadTerrainXml(dir / "section.xml", read);
    ASSERT_TRUE(result.Ok) << result.Failure.text;
    EXPECT_EQ(read.Site, (TerrainSiteTexts{"A", "測線", "備考"})); // the name up to its comma

    SlopeSection expected = s;
    expected.SectionLines(1, section::kSlipSurfaceLine).X = -1.235; // three decimals in the file
    expected.StrataSettings.SoilClass[0] = 8;
    expected.StrataSettings.SoilClass[1] = 2;
    // Stratum line 2 comes back as the first stratum line.
    setLine(expected, section::kFirstStrataLine, {{0.0, 8.0}, {40.0, 30.0}});
    expected.SectionLines(0, section::kFirstStrataLine + 1) = {};
    expected.SectionLines(1, section::kFirstStrataLine + 1) = {};
    expected.SectionLineCounts[section::kFirstStrataLine + 1] = 0;
    EXPECT_TRUE(read.Section == expected);
    EXPECT_EQ(read.Section.SectionDrawRange, expected.SectionDrawRange);
    EXPECT_EQ(read.Section.SectionLineCounts, expected.SectionLineCounts);
    EXPECT_EQ(read.Section.SlipPointKinds, expected.SlipPointKinds);
}

TEST(TerrainXml, APolygonNameThatIsNoSoilClassGivesCode0)
{
    TerrainXmlData data;
    data.Section.StrataSettings.SoilClass[0] = 5;
    const std::string doc = R"(<?xml version="1.0" encoding="shift_jis"?><R><SITE><SITE_NAME/><LINE_NAME/><NOTE/>)"
                            R"(<AREA>0,1,0,1</AREA><GRID>1,1</GRID></SITE><VERTEX_LIST/>)"
                            R"(<FEATURE><FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE><NAME>岩</NAME></FEATURE>)"
                            R"(<FEATURE><FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE><NAME> 硬岩 </NAME></FEATURE>)"
                            R"(</R>)";
    ASSERT_TRUE(ReadTerrainXmlBytes(cp932::fromUtf8(doc), data).Ok);
    EXPECT_EQ(data.Section.StrataSettings.SoilClass[0], 0);
    EXPECT_EQ(data.Section.StrataSettings.SoilClass[1], 10);
}

// A document around `body` (vertices and features) with a valid SITE.
std::string documentWith(const std::string& body)
{
    return cp932::fromUtf8(R"(<?xml version="1.0" encoding="shift_jis"?><TAVIK_APP_COMMON_DATASTRUCTURE><SITE>)"
                           R"(<SITE_NAME>a</SITE_NAME><LINE_NAME>b</LINE_NAME><NOTE>c</NOTE>)"
                           R"(<AREA>0,100,0,100</AREA><GRID>10,10,10,10</GRID></SITE>)" +
                           body + "</TAVIK_APP_COMMON_DATASTRUCTURE>");
}

std::string groundOf(int points, int vertexNumber = 0)
{
    std::string shape;
    for (int i = 0; i < points; ++i)
        shape += "<VERTEX_NUM>" + std::to_string(vertexNumber) + "</VERTEX_NUM>";
    return "<FEATURE><FEATURE_TYPE>FT_GROUND</FEATURE_TYPE><SHAPE>" + shape + "</SHAPE></FEATURE>";
}

std::string stratumLines(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "<FEATURE><FEATURE_TYPE>FT_STRATUM_LINE</FEATURE_TYPE><SHAPE><VERTEX_NUM>0</VERTEX_NUM></SHAPE></FEATURE>";
    return s;
}

struct DamagedCase {
    std::string name;
    std::string bytes;
    bool plainMessage; // the exchange's own message (else the parser's reason)
};

class TerrainXmlDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(TerrainXmlDamaged, FailsWithOneMessageAndKeepsTheData)
{
    TerrainXmlData data;
    data.Site.DistrictName = "before";
    data.Section.SectionLineCounts[0] = 2;
    data.Section.SectionLines(1, 0) = {7.0, 8.0};
    data.Section.SectionDrawRange.GridX = 3.0;
    const TerrainXmlData before = data;

    const TerrainReadResult result = ReadTerrainXmlBytes(GetParam().bytes, data);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Failure.text.empty());
    EXPECT_EQ(result.Failure.text.starts_with(kTerrainReadFailed), GetParam().plainMessage) << result.Failure.text;
    EXPECT_TRUE(data.Section == before.Section);
    EXPECT_EQ(data.Site, before.Site);
}

const std::string kVertex = "<VERTEX_LIST><VERTEX>0,1,2</VERTEX></VERTEX_LIST>";

INSTANTIATE_TEST_SUITE_P(
    Files, TerrainXmlDamaged,
    ::testing::Values(
        DamagedCase{"CutShort", documentWith(kVertex + groundOf(2)).substr(0, 200), false},
        DamagedCase{"NotXml", "not xml at all <", false},
        DamagedCase{"VertexNotANumber", documentWith("<VERTEX_LIST><VERTEX>3,12.5,abc</VERTEX></VERTEX_LIST>"), true},
        DamagedCase{"VertexNumberOutsideTheList", documentWith(kVertex + groundOf(1, 1)), true},
        DamagedCase{"NegativeVertexNumber", documentWith(kVertex + groundOf(1, -1)), true},
        DamagedCase{"MoreThan501Points", documentWith(kVertex + groundOf(502)), true},
        DamagedCase{"MoreThan20StratumLines", documentWith(kVertex + stratumLines(21)), true},
        DamagedCase{"ArcTypesShort",
                    documentWith(kVertex + "<FEATURE><FEATURE_TYPE>FT_SLIDE</FEATURE_TYPE><SHAPE><VERTEX_NUM>0"
                                           "</VERTEX_NUM><VERTEX_NUM>0</VERTEX_NUM><ARC_TYPE>1</ARC_TYPE></SHAPE>"
                                           "</FEATURE>"),
                    true},
        DamagedCase{"NoVertexList", documentWith(groundOf(0)), true},
        DamagedCase{"AreaNotANumber",
                    cp932::fromUtf8("<R><SITE><SITE_NAME/><LINE_NAME/><NOTE/><AREA>0,x,0,1</AREA><GRID>1,1</GRID>"
                                    "</SITE><VERTEX_LIST/></R>"),
                    true},
        DamagedCase{"NoSite", cp932::fromUtf8("<R><VERTEX_LIST/></R>"), true},
        DamagedCase{"NotShiftJis", std::string("<R>\x81</R>"), true}),
    [](const auto& info) { return info.param.name; });

TEST(TerrainXml, AMissingFileFailsWithTheSystemsReason)
{
    ScratchDir dir;
    TerrainXmlData data;
    const TerrainReadResult result = ReadTerrainXml(dir / "none.xml", data);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Failure.text.find("none.xml"), std::string::npos);
}

TEST(TerrainXml, ASaveMakesAMissingFolderOneLevelDeep)
{
    ScratchDir dir;
    WriteTerrainXml(dir / "new" / "section.xml", SlopeSection{}, {});
    EXPECT_TRUE(std::filesystem::exists(dir / "new" / "section.xml"));
    EXPECT_THROW(WriteTerrainXml(dir / "a" / "b" / "section.xml", SlopeSection{}, {}), VbError);
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
}

TEST(TerrainXml, AFailedSaveLeavesTheOldFile)
{
    ScratchDir dir;
    const auto path = dir.put("section.xml", "old");
    SlopeSection s;
    TerrainXmlExtras e;
    e.Site.DistrictName = "\xF0\x9F\x98\x80"; // no Shift-JIS form
    EXPECT_THROW(WriteTerrainXml(path, s, e), VbError);
    EXPECT_EQ(ScratchDir::read(path), "old");
}

TEST(TerrainXmlFields, GetFieldCutsAtTheSeparator)
{
    EXPECT_EQ(GetField("3,12.5,7", ',', 1), "3");
    EXPECT_EQ(GetField("3,12.5,7", ',', 2), "12.5");
    EXPECT_EQ(GetField("3,12.5,7", ',', 3), "7");
    EXPECT_EQ(GetField("3,12.5", ',', 3), "12.5"); // the last field answers
    EXPECT_EQ(GetField("", ',', 2), "");
}

} // namespace
} // namespace tarvek::cadlink

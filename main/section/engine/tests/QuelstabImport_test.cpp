// The slope-stability import on a fixture reader: the lines it copies (and
// the points it drops, saying so), the display range snapped outward to
// 10 m, the geology rows, the inner-point matching of the strata settings
// and the command's ways out (cancel, the shipped reader, the geology
// dialog cancelled).

#include "main/section/engine/QuelstabImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::section {
namespace {

QuelstabLine lineOf(std::vector<typPoint2D> points, std::vector<std::int32_t> kinds = {})
{
    QuelstabLine l;
    l.Count = static_cast<int>(points.size());
    l.Points = std::move(points);
    l.Kinds = std::move(kinds);
    return l;
}

QuelstabStratum stratum(std::string name, std::string soil, std::uint32_t colour, typPoint2D inner)
{
    return {std::move(name), std::move(soil), colour, true, inner};
}

// A small file: ground 0..115 m, a slip surface, two boundary lines, two strata.
QuelstabFile smallFile()
{
    QuelstabFile f;
    f.Ground = lineOf({{0.0, 10.0}, {60.0, 40.0}, {115.0, 45.0}});
    f.Slip = lineOf({{10.0, 14.0}, {60.0, 30.0}}, {0, 2});
    f.Boundaries = {lineOf({{0.0, 5.0}, {115.0, 30.0}}), lineOf({{0.0, 2.0}, {115.0, 20.0}})};
    f.Strata = {stratum("表土", "砂質土", 0x00FF00u, {50.0, 35.0}), stratum("岩盤", "軟岩", 0x0000FFu, {50.0, 10.0})};
    f.Range = {0.0, 100.0, 50.0, 0.0};
    return f;
}

TEST(QuelstabBounds, SnapOutwardTo10Metres)
{
    struct Case {
        double value;
        bool upper;
        double bound;
    };
    const Case cases[] = {{115.0, true, 120.0}, {120.0, true, 120.0},  {120.06, true, 130.0}, {-5.0, false, -10.0},
                          {3.0, false, 0.0},    {-50.0, false, -50.0}, {0.0, false, 0.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.upper ? QuelstabUpperBound(c.value) : QuelstabLowerBound(c.value), c.bound) << c.value;
}

TEST(QuelstabSection, CopiesTheLinesAndSetsTheRange)
{
    SlopeSection cleared;
    const QuelstabImported out = BuildImportedSection(smallFile(), cleared);
    const SlopeSection& s = out.Section;
    EXPECT_EQ(s.SectionLineCounts[kGroundSurfaceLine], 3);
    EXPECT_EQ(s.SectionLines(2, kGroundSurfaceLine), (typPoint2D{115.0, 45.0}));
    EXPECT_EQ(s.SectionLineCounts[kSlipSurfaceLine], 2);
    EXPECT_EQ(s.SlipPointKinds[1], 2);
    EXPECT_EQ(s.SectionLineCounts[kAnchorageGroundLine], 0); // not imported
    EXPECT_EQ(s.SectionLineCounts[kFirstStrataLine], 2);
    EXPECT_EQ(s.SectionLineCounts[kFirstStrataLine + 1], 2);
    EXPECT_EQ(s.SectionLineCounts[kFirstStrataLine + 2], 0);
    // x 0..115 gives 0..120; y 2..45 gives 0..50; the file's range is inside.
    const typDrawRange& r = s.SectionDrawRange;
    EXPECT_EQ((std::vector<double>{r.XBoundA, r.XBoundB, r.YBoundA, r.YBoundB}),
              (std::vector<double>{0.0, 120.0, 0.0, 50.0}));
    EXPECT_EQ((std::vector<double>{r.GridX, r.GridY, r.LabelX, r.LabelY}), (std::vector<double>{10, 10, 20, 20}));
    EXPECT_EQ(r.ShowAxes, 1);
    EXPECT_EQ(r.ShowGrid, 1);
    EXPECT_EQ(out.DroppedPoints, 0);
    EXPECT_FALSE(out.StrataCut);
    ASSERT_EQ(out.GeologyRows.size(), 2u);
    EXPECT_EQ(out.GeologyRows[1].StratumName, "岩盤");
    EXPECT_EQ(out.GeologyRows[1].SoilName, "軟岩");
}

TEST(QuelstabSection, AWiderFileRangeWidensTheDisplayRange)
{
    QuelstabFile f = smallFile();
    f.Range = {-50.0, 100.0, 50.0, -5.0};
    const typDrawRange r = BuildImportedSection(f, SlopeSection{}).Section.SectionDrawRange;
    EXPECT_EQ(r.XBoundA, -50.0);
    EXPECT_EQ(r.XBoundB, 120.0);
    EXPECT_EQ(r.YBoundA, -10.0);
}

TEST(QuelstabSection, RoundsToThreeDecimalsAndDropsPointsOutsideTheLimits)
{
    QuelstabFile f;
    f.Ground = lineOf({{1.23456, 2.0}, {10000.0, 3.0}, {5.0, -9999.999}, {6.0, 9999.9991}});
    f.Slip = lineOf({{0.0, 0.0}, {-10000.0, 1.0}, {4.0, 4.0}}, {1, 2, 3});
    const QuelstabImported out = BuildImportedSection(f, SlopeSection{});
    const SlopeSection& s = out.Section;
    EXPECT_EQ(s.SectionLineCounts[kGroundSurfaceLine], 2);
    EXPECT_EQ(s.SectionLines(0, kGroundSurfaceLine), (typPoint2D{1.235, 2.0}));
    EXPECT_EQ(s.SectionLines(1, kGroundSurfaceLine), (typPoint2D{5.0, -9999.999})); // the limit is inside
    EXPECT_EQ(s.SectionLines(2, kGroundSurfaceLine), (typPoint2D{}));
    // The kind goes with its point.
    EXPECT_EQ(s.SectionLineCounts[kSlipSurfaceLine], 2);
    EXPECT_EQ(s.SectionLines(1, kSlipSurfaceLine), (typPoint2D{4.0, 4.0}));
    EXPECT_EQ(s.SlipPointKinds[0], 1);
    EXPECT_EQ(s.SlipPointKinds[1], 3);
    EXPECT_EQ(out.DroppedPoints, 3);
}

TEST(QuelstabSection, ALibraryFailureGivesAnEmptyLine)
{
    QuelstabFile f = smallFile();
    f.Slip.Count = -1;
    EXPECT_EQ(BuildImportedSection(f, SlopeSection{}).Section.SectionLineCounts[kSlipSurfaceLine], 0);
}

TEST(QuelstabSection, FourHundredAndOneGroundPointsAreAllTaken)
{
    QuelstabFile f;
    std::vector<typPoint2D> points;
    for (int i = 0; i < 401; ++i)
        points.push_back({static_cast<double>(i), 1.0});
    f.Ground = lineOf(points);
    const SlopeSection s = BuildImportedSection(f, SlopeSection{}).Section;
    EXPECT_EQ(s.SectionLineCounts[kGroundSurfaceLine], 401);
    EXPECT_EQ(s.SectionLines(400, kGroundSurfaceLine), (typPoint2D{400.0, 1.0}));
    EXPECT_EQ(s.SectionLines(401, kGroundSurfaceLine), (typPoint2D{}));
}

TEST(QuelstabSection, OfMoreThanTwentyStrataTheFirstTwentyAreTaken)
{
    QuelstabFile f = smallFile();
    f.Boundaries.assign(25, lineOf({{0.0, 1.0}, {2.0, 1.0}}));
    f.Strata.assign(22, stratum("層", "", 0, {}));
    const QuelstabImported out = BuildImportedSection(f, SlopeSection{});
    EXPECT_TRUE(out.StrataCut);
    EXPECT_EQ(out.Section.SectionLineCounts[kLastStrataLine], 2);
    EXPECT_EQ(out.Section.SectionLineCounts[kReservedLine], 0);
    EXPECT_EQ(out.GeologyRows.size(), 20u);
}

TEST(QuelstabStrata, MatchByInnerPointWithinATenthOfAMetre)
{
    const QuelstabFile f = smallFile();
    const StrataSettingsTable cleared;
    // Recognised polygon 0 lies 0.09 from file stratum 1, polygon 1 exactly
    // 0.1 from file stratum 0 (no match).
    const std::vector<typPoint2D> recognised = {{50.09, 10.09}, {50.1, 35.0}};
    const StrataSettingsTable s = MatchStrataSettings(f, recognised, {3, 8}, cleared);
    EXPECT_EQ(s.SoilClass[0], 8);
    EXPECT_EQ(s.Colour[0], 0x0000FF);
    EXPECT_EQ(s.Name[0], "岩盤");
    EXPECT_EQ(s.SoilClass[1], 0);
    EXPECT_EQ(s.Colour[1], kStrataColourWhite);
    EXPECT_EQ(s.Name[1], "");
}

TEST(QuelstabStrata, UnsetGeologyStillTakesTheName)
{
    const StrataSettingsTable s =
        MatchStrataSettings(smallFile(), {{50.0, 35.0}, {50.0, 10.0}}, {0, 9}, StrataSettingsTable{});
    EXPECT_EQ(s.SoilClass[0], 0);
    EXPECT_EQ(s.Colour[0], kStrataColourWhite);
    EXPECT_EQ(s.Name[0], "表土");
    EXPECT_EQ(s.SoilClass[1], 9);
}

TEST(QuelstabStrata, WithoutRecognisedPolygonsEachStratumMatchesItself)
{
    const StrataSettingsTable s = MatchStrataSettings(smallFile(), {}, {2, 10}, StrataSettingsTable{});
    EXPECT_EQ(s.SoilClass[0], 2);
    EXPECT_EQ(s.Name[0], "表土");
    EXPECT_EQ(s.SoilClass[1], 10);
    EXPECT_EQ(s.Name[1], "岩盤");
}

class FixtureReader : public QuelstabReader {
public:
    QuelstabReadOutcome ReadSlopeStabilityFile(QuelstabFile& file) override
    {
        if (status == QuelstabReadStatus::Read)
            file = smallFile();
        return {status, {}};
    }
    QuelstabReadStatus status = QuelstabReadStatus::Read;
};

class FakeImportHost : public QuelstabImportHost {
public:
    QuelstabReader& Reader() override { return reader ? *reader : fixture; }
    SlopeSection ClearedSection() const override { return SlopeSection{}; }
    std::vector<typPoint2D> TakeImportedSection(SlopeSection section) override
    {
        calls.push_back("section");
        taken = std::move(section);
        return {{50.0, 10.0}, {50.0, 35.0}}; // recognised bottom first
    }
    std::optional<std::vector<std::int16_t>> AskGeology(const std::vector<QuelstabGeologyRow>& rows) override
    {
        calls.push_back("geology " + std::to_string(rows.size()));
        return geology;
    }
    void TakeStrataSettings(const StrataSettingsTable& s) override
    {
        calls.push_back("settings");
        settings = s;
    }
    MessageSink& Messages() override { return messages; }

    FixtureReader fixture;
    QuelstabReader* reader = nullptr;
    std::optional<std::vector<std::int16_t>> geology = std::vector<std::int16_t>{3, 8};
    std::optional<SlopeSection> taken;
    StrataSettingsTable settings;
    RecordingMessageSink messages;
    std::vector<std::string> calls;
};

TEST(QuelstabCommand, ImportsTheSectionThenTheGeology)
{
    FakeImportHost host;
    ImportStabilitySection(host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"section", "geology 2", "settings"}));
    EXPECT_TRUE(host.messages.messages.empty());
    EXPECT_EQ(host.settings.SoilClass[0], 8); // recognised polygon 0 is file stratum 1
    EXPECT_EQ(host.settings.Name[1], "表土");
}

TEST(QuelstabCommand, ACancelledGeologyKeepsTheLinesButNoSettings)
{
    FakeImportHost host;
    host.geology.reset();
    ImportStabilitySection(host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"section", "geology 2"}));
    ASSERT_TRUE(host.taken.has_value());
    EXPECT_EQ(host.taken->SectionLineCounts[kGroundSurfaceLine], 3);
}

TEST(QuelstabCommand, ACancelledChooserChangesNothingSilently)
{
    FakeImportHost host;
    host.fixture.status = QuelstabReadStatus::Cancelled;
    ImportStabilitySection(host);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(host.messages.messages.empty());
}

TEST(QuelstabCommand, TheShippedReaderSaysTheFormatCannotBeRead)
{
    FakeImportHost host;
    UnavailableQuelstabReader shipped;
    host.reader = &shipped;
    ImportStabilitySection(host);
    EXPECT_TRUE(host.calls.empty());
    ASSERT_EQ(host.messages.messages.size(), 1u);
    EXPECT_EQ(host.messages.messages[0].text, kQuelstabUnreadable);
}

TEST(QuelstabCommand, AShapeCodeBeyondAnIntegerRefusesTheFile)
{
    class BadKindReader : public QuelstabReader {
        QuelstabReadOutcome ReadSlopeStabilityFile(QuelstabFile& file) override
        {
            file = smallFile();
            file.Slip.Kinds[1] = 70000;
            return {QuelstabReadStatus::Read, {}};
        }
    } reader;
    FakeImportHost host;
    host.reader = &reader;
    ImportStabilitySection(host);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(host.taken.has_value());
    EXPECT_EQ(host.messages.messages.size(), 1u);
}

TEST(QuelstabCommand, DroppedPointsAreReportedOnce)
{
    class OutOfRangeReader : public QuelstabReader {
        QuelstabReadOutcome ReadSlopeStabilityFile(QuelstabFile& file) override
        {
            file = smallFile();
            file.Ground.Points[1] = {60.0, 12000.0};
            return {QuelstabReadStatus::Read, {}};
        }
    } reader;
    FakeImportHost host;
    host.reader = &reader;
    ImportStabilitySection(host);
    ASSERT_EQ(host.messages.messages.size(), 1u);
    EXPECT_NE(host.messages.messages[0].text.find("1 点"), std::string::npos);
    EXPECT_EQ(host.taken->SectionLineCounts[kGroundSurfaceLine], 2);
}

} // namespace
} // namespace tarvek::section

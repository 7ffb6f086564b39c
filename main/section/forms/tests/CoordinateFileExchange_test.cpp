// The file exchange of the automatic-calculation window on the window's real
// parts: a terrain file read in whole replaces the section, clears the
// results and the layout conditions, hands the site texts on and fills the
// tables; an imported stability section lands on the ground table with the
// cursor below its last point. The simple report gets the row list and
// totals grid the window shows, and nothing after they were cleared.

#include "main/section/forms/CoordinateFileExchange.h"

#include "common/MessageSink.h"
#include "main/data/DesignCase.h"
#include "main/section/forms/CoordinateResultPanel.h"
#include "main/section/forms/CoordinateTablePanel.h"
#include "main/section/forms/SectionViewPane.h"
#include "platform/widgets/SpreadGrid.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::section {
namespace {

using widgets::SpreadGrid;

// The window's steps as the exchange asks for them; the recognition finds
// two strata and one polygon.
class RecordingSteps : public CoordinateWindowSteps {
public:
    void ClearResults() override { calls.push_back("clear"); }
    StrataCheck RecogniseStrata(bool) override
    {
        calls.push_back("recognise");
        tables->SetStrataCount(2);
        StrataCheck check;
        check.StrataRowCount = 2;
        check.Recognition.Polygons.Inner = {{5.0, 6.0}};
        return check;
    }
    void RedrawAll() override { calls.push_back("redraw"); }
    void SetBusy(bool) override {}
    SoilClassColours ColourScheme() const override { return {}; }

    CoordinateTablePanel* tables = nullptr;
    std::vector<std::string> calls;
};

SlopeSection GroundOf(const std::vector<typPoint2D>& points)
{
    SlopeSection s;
    for (std::size_t i = 0; i < points.size(); ++i)
        s.SectionLines(static_cast<int>(i), kGroundSurfaceLine) = points[i];
    s.SectionLineCounts[kGroundSurfaceLine] = static_cast<std::int16_t>(points.size());
    return s;
}

class CoordinateFileExchangeTest : public ::testing::Test {
protected:
    CoordinateFileExchangeTest()
    {
        designCase.Section = GroundOf({{0.0, 0.0}, {10.0, 5.0}});
        designCase.Layout.LayoutRanges.SpacingRange = {2.0, 3.0, 1.0};
        links.Case = &designCase;
        links.Run.AnchorDesignSnapshot = &snapshot;
        steps.tables = &tables;
        tables.Load();
    }

    SpreadGrid* grid(const char* name) { return window.findChild<SpreadGrid*>(QString::fromLatin1(name)); }

    casedata::DesignCase designCase;
    anchor::typANCINF snapshot;
    RecordingMessageSink sink;
    QWidget window;
    CoordinateTablePanel tables{designCase.Section, sink, [] { return SoilClassColours{}; }, &window};
    SectionViewPane view{designCase.Section, StandardDrawingParts(), &window};
    CoordinateResultPanel results{&window};
    RecordingSteps steps;
    AutoCalcWindowLinks links;
    CoordinateFileExchange files{links, sink, {&window, &tables, &view, &results, &steps}};
};

TEST_F(CoordinateFileExchangeTest, AWholeTerrainFileReplacesTheSectionAndFillsTheTables)
{
    cadlink::TerrainXmlData data;
    data.Section = GroundOf({{-20.0, 1.0}, {30.0, 12.5}, {80.0, 40.0}});
    data.Section.SectionDrawRange.XBoundA = -50.0;
    data.Section.SectionDrawRange.XBoundB = 150.0;
    data.Site = {"北地区", "測線A", "備考"};
    files.TakeReadSection(data);

    EXPECT_EQ(steps.calls, (std::vector<std::string>{"clear", "recognise", "redraw"}));
    EXPECT_EQ(designCase.Section.SectionLineCounts[kGroundSurfaceLine], 3);
    layout::LayoutConditionSet reset = designCase.Layout;
    layout::ResetAutoConditions(reset);
    EXPECT_EQ(designCase.Layout.LayoutRanges.SpacingRange, reset.LayoutRanges.SpacingRange)
        << "the layout conditions start again";
    EXPECT_NE(designCase.Layout.LayoutRanges.SpacingRange, (std::array<double, 3>{2.0, 3.0, 1.0}));
    // Without the main window's fields the site texts go to the anchor design
    // and its snapshot.
    EXPECT_EQ(designCase.AnchorDesign.strDistName, "北地区");
    EXPECT_EQ(designCase.AnchorDesign.strLineName, "測線A");
    EXPECT_EQ(designCase.AnchorDesign.strNote, "備考");
    EXPECT_EQ(snapshot.strDistName, "北地区");
    SpreadGrid* ground = grid("vaSpread3_0");
    EXPECT_EQ(ground->text(1, 3).toDouble(), 80.0);
    EXPECT_TRUE(ground->text(1, 4).isEmpty());
    EXPECT_EQ(grid("SpdTisou")->maxRows(), 2) << "the strata rows of the recognition";
    EXPECT_EQ(view.View().transform().XMin, -50.0);
    EXPECT_EQ(view.View().transform().XMax, 150.0);
}

TEST_F(CoordinateFileExchangeTest, AnImportedSectionLandsOnTheGroundTable)
{
    tables.SelectTab(static_cast<int>(SectionTab::Slip));
    const std::vector<typPoint2D> inner = files.TakeImportedSection(GroundOf({{0.0, 0.0}, {4.0, 2.0}, {9.0, 7.0}}));
    EXPECT_EQ(inner.size(), 1u);
    EXPECT_EQ(window.findChild<QTabWidget*>("SSTab1")->currentIndex(), static_cast<int>(SectionTab::Ground));
    EXPECT_EQ(tables.CurrentLine(), kGroundSurfaceLine);
    EXPECT_EQ(grid("vaSpread3_0")->activeRow(), 4) << "below the last point";
    EXPECT_EQ(grid("SpdTisou")->maxRows(), 2);
    EXPECT_EQ(steps.calls.back(), "recognise");
}

TEST_F(CoordinateFileExchangeTest, TheReportGetsTheRowsAndTotalsShownAndNoneAfterAClear)
{
    EXPECT_TRUE(files.ShownRows().empty());
    const std::vector<PatternRow> rows{{8.5, 14.5, 28.25, 0}, {9.25, 15.25, 27.5, 255}};
    const PatternTotals totals{17.75, 29.75, "71.00", "119.00", 27.88, "単純平均"};
    results.ShowRowGrids(rows, totals);
    EXPECT_EQ(files.ShownRows(), rows);
    EXPECT_EQ(files.ShownTotals(), totals);
    results.Clear();
    EXPECT_TRUE(files.ShownRows().empty());
    EXPECT_EQ(files.ShownTotals(), PatternTotals{});
}

} // namespace
} // namespace tarvek::section

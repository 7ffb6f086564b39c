/*
 * Pins the fixed tables of the CAD export and the small functions around them. A position in a
 * table is also the number that the dialog and the session pass on, so order is checked as well as
 * content. The remaining tests cover the rounding of the automatic DL and the extension given to a
 * save name, including values outside the tables, which fall back to a default.
 */
#include "main/cadlink/export/CadExportSettings.h"

#include "main/data/SectionData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <string>

namespace tarvek::cadlink {
namespace {

TEST(CadExportSettings, OpeningDefaults)
{
    // The zeros at 4, 5 and 8 are Norimen, Grid and TisouTable in the layer table's order.
    const std::array<std::int16_t, kCadLayerCount> expected = {1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1};
    EXPECT_EQ(DefaultCadLayerOutput(), expected);
    EXPECT_EQ(CadPaperEntries()[kCadDefaultPaperIndex], "A1 841 × 594");
    EXPECT_EQ(CadScaleEntries()[kCadDefaultScaleIndex].Entry, "1:100");
    EXPECT_EQ(CadPaperEntries()[12], "ISO B4 353 × 250");
}

TEST(CadExportSettings, ScaleDenominatorsAndAStrayIndex)
{
    // Indexes 7 and -1 lie outside the list and get 100, the same as the default entry, so a combo
    // box without a selection (-1) still yields a usable scale.
    const std::pair<int, int> cases[] = {{0, 1000}, {1, 500}, {2, 200}, {3, 100}, {4, 50},
                                         {5, 20},   {6, 10},  {7, 100}, {-1, 100}};
    for (const auto& [index, d] : cases)
        EXPECT_EQ(CadScaleDenominator(index), d) << index;
}

TEST(CadExportSettings, LayerTableInItsListOrder)
{
    const char* exportNames[] = {"Tikeisen", "Tisoumei", "Kouzoubutsu", "Kouzoubutsu-Text", "Norimen", "Grid",
                                 "Title",    "Pr",       "TisouTable",  "DL-Line",          "Paper"};
    for (int n = 0; n < kCadLayerCount; ++n) {
        // Number has to equal the position: the dialog derives the grid row from it but reads the
        // checks by position.
        EXPECT_EQ(CadExportLayers()[static_cast<std::size_t>(n)].Number, n);
        EXPECT_EQ(CadExportLayers()[static_cast<std::size_t>(n)].ExportName, exportNames[n]);
    }
    EXPECT_EQ(CadExportLayers()[8].Name, "土質表");
}

section::SlopeSection cadSettingsSectionWithLowest(double y)
{
    section::SlopeSection s;
    s.SectionLines(0, 0) = {0, 200};
    s.SectionLines(1, 0) = {10, y};
    s.SectionLineCounts[0] = 2;
    // a point past the count does not count
    s.SectionLines(2, 0) = {20, -1000};
    return s;
}

TEST(CadExportSettings, AutomaticDatumLevel)
{
    struct Case {
        double lowest;
        double dl;
    };
    // Rounds down to a multiple of 10, also below zero: -5 gives -10 where cutting off would give
    // 0, and 120 stays 120 rather than dropping to 110.
    const Case cases[] = {{123.4, 120}, {-5, -10}, {120, 120}, {0.5, 0}, {-0.5, -10}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetLowestElevation(cadSettingsSectionWithLowest(c.lowest)), c.dl) << c.lowest;

    EXPECT_DOUBLE_EQ(GetLowestElevation(section::SlopeSection{}), 0.0);
    // any line counts, the strata lines too
    section::SlopeSection s = cadSettingsSectionWithLowest(50);
    s.SectionLines(0, 22) = {0, 33};
    s.SectionLineCounts[22] = 1;
    EXPECT_DOUBLE_EQ(GetLowestElevation(s), 30.0);
}

TEST(CadExportSettings, TheSaveDialogOffersTheControlsKindsInItsOrder)
{
    std::vector<std::pair<std::string, std::string>> offered;
    // The dialog passes a filter's position as the kind, so another order here would save in
    // another format.
    for (const CadSaveKind& kind : CadSaveKinds())
        offered.emplace_back(kind.Filter, kind.Extension);
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, std::string>>{{"DROVA5ファイル (*.dvx)", "dvx"},
                                                                         {"DWGファイル (*.dwg)", "dwg"},
                                                                         {"DXFファイル (*.dxf)", "dxf"},
                                                                         {"SXFファイル (*.sfc)", "sfc"},
                                                                         {"STEP AP202ファイル (*.p21)", "p21"}}));
}

TEST(CadExportSettings, SaveNamesGetTheChosenKindsExtension)
{
    struct Case {
        std::string chosen;
        int kind;
        std::string written;
    };
    // A known extension is kept, letter case included, whatever the kind; .txt is not known, so
    // .dxf goes after it. The dot in u.v2 belongs to the folder and does not count. Kind 9 is out
    // of range and gets the first kind, dvx.
    const Case cases[] = {
        {"/home/u/plan", 2, "/home/u/plan.dxf"},       {"/home/u/plan", 0, "/home/u/plan.dvx"},
        {"/home/u/plan", 3, "/home/u/plan.sfc"},       {"/home/u/plan.DXF", 0, "/home/u/plan.DXF"},
        {"/home/u/plan.dvx", 2, "/home/u/plan.dvx"},   {"/home/u/plan.txt", 2, "/home/u/plan.txt.dxf"},
        {"/home/u.v2/plan", 0, "/home/u.v2/plan.dvx"}, {"/home/u/plan", 9, "/home/u/plan.dvx"},
        {"/home/u/plan", 4, "/home/u/plan.p21"},       {"/home/u/plan.P21", 2, "/home/u/plan.P21"},
        {"/home/u/plan", 1, "/home/u/plan.dwg"},       {"/home/u/plan.DWG", 0, "/home/u/plan.DWG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CadSaveFileName(c.chosen, c.kind), c.written) << c.chosen << " " << c.kind;
}

} // namespace
} // namespace tarvek::cadlink

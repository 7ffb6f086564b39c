#pragma once
// The realistic case of the layout search benchmarks: a ground line of 20
// points with two berms, a single-circle slip surface, an anchorage line,
// five strata, two slope ranges, a site-cast crib frame and two tendons
// (Pr 30 kN/m), with both libraries on the factory catalogues. The ranges
// give 5 spacings x 5 row counts x 10 inclinations = 250 patterns, 500
// results.

#include "main/data/SectionData.h"
#include "main/layout/engine/tests/FactoryLayoutSearch.h"
#include "main/section/engine/tests/SectionLineSupport.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tarvek::bench {

namespace fs = std::filesystem;
using section::SlopeSection;
using section::typPoint2D;
using section::testlines::SetSectionLine;

inline SlopeSection realisticSection()
{
    SlopeSection s;
    SetSectionLine(s, section::kGroundSurfaceLine,
                   {{-40, 30}, {-30, 30}, {-20, 30}, {-10, 30}, {-5, 25}, {0, 20}, {2, 20},
                    {7, 15},   {12, 10},  {14, 10},  {19, 5},   {24, 0},  {30, 0}, {35, 0},
                    {40, 0},   {45, 0},   {50, 0},   {55, 0},   {60, 0},  {70, 0}});
    // one circle through the crest, the deepest point and beyond the toe
    SetSectionLine(s, section::kSlipSurfaceLine, {{-25, 30}, {2, 4}, {28, 0}});
    s.SlipPointKinds[0] = 1;
    SetSectionLine(s, section::kAnchorageGroundLine, {{-60, 12}, {60, -18}});
    // four boundary lines, five strata
    SetSectionLine(s, section::kFirstStrataLine, {{-40, 26}, {-6, 26}});
    SetSectionLine(s, section::kFirstStrataLine + 1, {{-40, 18}, {4, 18}});
    SetSectionLine(s, section::kFirstStrataLine + 2, {{-40, 8}, {16, 8}});
    SetSectionLine(s, section::kFirstStrataLine + 3, {{-40, -2}, {70, -2}});
    for (int i = 0; i < 5; ++i)
        s.StrataSettings.SoilClass[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    // the two upper faces, 1 m free at the top and the foot of each
    const std::pair<std::int16_t, std::int16_t> faces[] = {{4, 6}, {7, 9}};
    for (std::size_t r = 0; r < 2; ++r) {
        section::SlopeRange& range = s.SlopeRanges[r];
        range.PointNo = {faces[r].first, faces[r].second};
        range.HaitiType = 1;
        range.Pich[1] = 1.0;
        range.AncEndType = 2;
        range.AncEndLen = 1.0;
    }
    s.SectionDrawRange = {-40, 70, -30, 40};
    return s;
}

struct Search : layout::testcase::FactoryLayoutSearch {
    fs::path root = fs::temp_directory_path() / ("tarvek-layout-bench-" + std::to_string(::getpid()));
    bool ready = false;

    Search()
    {
        fs::remove_all(root);
        fs::create_directories(root);
        if (!OpenFactoryCatalogues(root, {3.0f, 30.0f})) // Pr 30 kN/m
            return;
        layout::LayoutConditionSet& set = dc.Layout;
        set.LayoutRanges.SpacingRange = {1.5, 3.5, 0.5};
        set.LayoutRanges.RowRange = {2, 6, 1};
        set.LayoutRanges.InclinationRange = {20, 38, 2};
        set.LayoutConditions.VerticalSpacingMode = 0;
        set.LayoutConditions.VerticalSpacingRatio = 1.0;
        set.LayoutConditions.InsertionMargin = 1.0;
        set.LayoutConditions.SlipAngleMode = 1;
        set.AutoCondAN.TopOverhangMode = 0;
        set.AutoCondAN.BottomOverhangMode = 0;
        dc.Section = realisticSection();
        ready = true;
    }
    ~Search() { fs::remove_all(root); }

    layout::LayoutSearchOutcome run(layout::LayoutSearchObserver& observer) { return RunSearch(dc.Section, observer); }
};

} // namespace tarvek::bench

#pragma once
// The realistic case of the layout search benchmarks: a ground line of 20
// points with two berms, a single-circle slip surface, an anchorage line,
// five strata, two slope ranges, a site-cast crib frame and two tendons
// (Pr 30 kN/m), with both libraries on the factory catalogues. The ranges
// give 5 spacings x 5 row counts x 10 inclinations = 250 patterns, 500
// results.

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/DesignCase.h"
#include "main/layout/engine/LayoutSearchDriver.h"
#include "main/section/SectionData.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace tarvek::bench {

namespace fs = std::filesystem;
using section::SlopeSection;
using section::typPoint2D;

inline void setLine(SlopeSection& s, int line, std::initializer_list<typPoint2D> points)
{
    int i = 0;
    for (const typPoint2D& p : points)
        s.SectionLines(i++, line) = p;
    s.SectionLineCounts[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(i);
}

inline SlopeSection realisticSection()
{
    SlopeSection s;
    setLine(s, section::kGroundSurfaceLine,
            {{-40, 30}, {-30, 30}, {-20, 30}, {-10, 30}, {-5, 25}, {0, 20}, {2, 20}, {7, 15}, {12, 10}, {14, 10},
             {19, 5},   {24, 0},   {30, 0},   {35, 0},   {40, 0},  {45, 0}, {50, 0}, {55, 0}, {60, 0},  {70, 0}});
    // one circle through the crest, the deepest point and beyond the toe
    setLine(s, section::kSlipSurfaceLine, {{-25, 30}, {2, 4}, {28, 0}});
    s.SlipPointKinds[0] = 1;
    setLine(s, section::kAnchorageGroundLine, {{-60, 12}, {60, -18}});
    // four boundary lines, five strata
    setLine(s, section::kFirstStrataLine, {{-40, 26}, {-6, 26}});
    setLine(s, section::kFirstStrataLine + 1, {{-40, 18}, {4, 18}});
    setLine(s, section::kFirstStrataLine + 2, {{-40, 8}, {16, 8}});
    setLine(s, section::kFirstStrataLine + 3, {{-40, -2}, {70, -2}});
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

struct Search {
    fs::path root = fs::temp_directory_path() / ("tarvek-layout-bench-" + std::to_string(::getpid()));
    RecordingMessageSink sink;
    anchor::clsAnchor anchors{sink};
    reaction::clsHanryoku hanryoku{sink};
    casedata::DesignCase dc;
    std::shared_ptr<reaction::CDataGenbaFrameList> frames;
    anchor::AncLimit limits{};
    reaction::CDataUragome uragome;
    estimate::typCOND_CHOICE cost = estimate::MakeDefaultCondChoice();
    layout::LayoutSearchTables tables;
    section::SearchProgress progress;
    bool ready = false;

    Search()
    {
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", root / "DividoDova", fs::copy_options::recursive);
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", root / "HanData", fs::copy_options::recursive);
        anchors.MainEXEPath(root);
        anchors.DataPath(root / "DividoDova");
        anchors.DatabaseFolder("AncDB00\\");
        if (!anchors.DataInit_LoadAnchorMDB())
            return;
        anchors.Set_pintUnit(1);
        hanryoku.DataPath(root / "HanData");
        hanryoku.DataInit(dc.HanDesign, dc.HanDesign2);
        hanryoku.SIunit(true);
        dc.HanDesign = reaction::testbodies::crossBlock(true);
        dc.HanDesign.Type_Han = 0;
        dc.HanDesign.IsSiji = 0;
        dc.HanDesign.WakuCalcType = 1;
        hanryoku.HanData(dc.HanDesign);
        frames = hanryoku.GetGenbaFrameListClone();
        limits = anchors.AncLimitGet();

        anchor::typANCINF& a = dc.AnchorDesign;
        a = anchor::basAnchor::MakeDefaultAncData();
        a.sngGRest = {3.0f, 30.0f}; // Pr 30 kN/m
        a.sngAngFri = 0.0f;
        a.usrCond[1].sngResFri = 0.8f;
        a.usrCond[0].sngDSafetyFac = 2.5f;
        for (const auto& [code, meCode] : {std::pair<std::int16_t, std::int16_t>{1, 1}, {1, 6}}) {
            anchor::typTENINF& t = a.usrTENDON[static_cast<std::size_t>(a.intTendonNum++)];
            t.intCode = code;
            t.intMeCode = meCode;
            t.sngStrsAdh = {10.0f, 1.0f};
            t.TeityakuType = 1;
        }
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

    layout::LayoutSearchOutcome run(layout::LayoutSearchObserver& observer)
    {
        layout::SizingCase sizing{dc.HanDesign, dc.HanDesign2, *frames, *dc.DesignSeinouKeisuu, dc.Layout};
        const layout::LayoutSearchCase c{dc.Section,
                                         dc.Layout,
                                         dc.AnchorDesign,
                                         sizing,
                                         0,
                                         0,
                                         std::make_shared<anchor::CDataCheck>(),
                                         limits,
                                         nullptr,
                                         uragome,
                                         cost,
                                         dc.HanDesign.Han_Title};
        layout::ClsAnchorPatternLibrary anchorLib(anchors);
        layout::ClsHanryokuSizingLibrary reactionLib(hanryoku);
        return layout::RunLayoutSearch(c, layout::LayoutSearchLibraries{anchorLib, reactionLib}, tables, progress,
                                       observer);
    }
};

} // namespace tarvek::bench

#pragma once
// A small case whose layout search finds patterns quickly on the factory
// catalogues: a slope of one range, a cross block, two tendons, one spacing,
// three rows and three inclinations. The shell's tests search it, export it
// and show its results.

#include "anchorcalc/engine/AncRecords.h"
#include "main/data/DesignCase.h"
#include "main/data/SectionData.h"
#include "main/section/engine/tests/SectionLineSupport.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"

#include <cstdint>
#include <utility>

namespace tarvek::shell::test_cases {

// `hanryoku` is the reaction-body library the case's bodies come from.
inline void ConfigureSearchableCase(casedata::DesignCase& c, reaction::clsHanryoku& hanryoku)
{
    using section::testlines::SetSectionLine;

    hanryoku.DataInit(c.HanDesign, c.HanDesign2);
    hanryoku.SIunit(true);
    c.HanDesign = reaction::testbodies::crossBlock(true);
    c.HanDesign.Type_Han = 0;
    c.HanDesign.IsSiji = 0;
    c.HanDesign.WakuCalcType = 1;
    hanryoku.HanData(c.HanDesign);
    c.DesignGenbaFrameList = hanryoku.GetGenbaFrameListClone();

    anchor::typANCINF& a = c.AnchorDesign;
    a.sngGRest = {10.0f, 100.0f};
    a.sngAngFri = 0.0f;
    a.usrCond[1].sngResFri = 0.8f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.intTendonNum = 0;
    for (const auto& [code, meCode] : {std::pair<std::int16_t, std::int16_t>{1, 1}, {1, 6}}) {
        anchor::typTENINF& t = a.usrTENDON[static_cast<std::size_t>(a.intTendonNum++)];
        t.intCode = code;
        t.intMeCode = meCode;
        t.sngStrsAdh = {10.0f, 1.0f};
        t.TeityakuType = 1;
    }
    c.AncSelectNumType = 0;
    c.AncSelectType = 0;

    section::SlopeSection& s = c.Section;
    SetSectionLine(s, section::kGroundSurfaceLine, {{-30, 20}, {0, 20}, {20, 0}, {50, 0}});
    SetSectionLine(s, section::kSlipSurfaceLine, {{-50, 17}, {50, 7}});
    SetSectionLine(s, section::kAnchorageGroundLine, {{-50, 13}, {50, 3}});
    section::SlopeRange& r = s.SlopeRanges[0];
    r.PointNo = {2, 3};
    r.HaitiType = 1;
    r.Pich[1] = 1.0;
    r.AncEndType = 2;
    r.AncEndLen = 2.0;
    s.SectionDrawRange = {-30, 50, -30, 30};

    layout::LayoutConditionSet& set = c.Layout;
    set.LayoutRanges.SpacingRange = {2.0, 2.0, 1.0};
    set.LayoutRanges.RowRange = {3, 3, 1};
    set.LayoutRanges.InclinationRange = {20, 40, 10};
    set.LayoutConditions.VerticalSpacingMode = 1;
    set.LayoutConditions.VerticalSpacingFixed = 2.0;
    set.LayoutConditions.InsertionMargin = 0.0;
    set.LayoutConditions.InsertionMarginDirection = 1;
    set.AutoCondAN.TopOverhangMode = 0;
    set.AutoCondAN.BottomOverhangMode = 0;
}

} // namespace tarvek::shell::test_cases

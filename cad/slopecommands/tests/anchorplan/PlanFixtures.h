#pragma once
// A small anchor plan and anchor types the session, type and dialog tests
// share.

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/engine/common/Unset.h"

#include <memory>
#include <string>

namespace tarvek::cad::slope::plan_fixtures {

// `rows` rows of two entered anchors: extra length 1.5, body length 4.5,
// thickness 0.5 and one soil of 11.5, so anchor length 12.0 and free length
// 12.0 - 4.5 = 7.5, on the 0.5 step and within 4 .. 30.
inline void FillTwoColumnPlan(CAncArray& a, int rows)
{
    a.m_dYotyou = 1.5;
    a.m_dAncTaityou = 4.5;
    a.SetDanRetu(rows, 2);
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        anc.m_nKind = kAncInput;
        anc.m_dHanAtusa = 0.5;
        anc.m_dSoil = {11.5, kUnsetDouble, kUnsetDouble, kUnsetDouble, kUnsetDouble};
        a.CalcAnchor(i);
    }
    a.m_bHokanOK = 1;
}

// Types kept apart by thickness and soil, named from 1 without a suffix or
// branch numbers.
inline void PlainTypeNaming(CAncSettei& s)
{
    s.m_bTogoHanAtusa = 0;
    s.m_bTogoSoil = 0;
    s.m_nYobinaBase = 1;
    s.m_strYobinaSuffix = "";
    s.m_bYobinaEda = 0;
}

// A type of `count` equal anchors of `ancLen` m with the tendon 1.5 m
// longer: per-anchor values as given, sums `count` times them; the drilling
// length is the anchor length less the thickness, in the soils given.
inline std::unique_ptr<CAncType> EqualAnchorsType(const std::string& name, int count, double ancLen, double thickness,
                                                  const SoilLengths& soil)
{
    auto t = std::make_unique<CAncType>();
    t->m_strTypeName = name;
    t->m_nHonsu = count;
    t->m_dAncLen = ancLen;
    t->m_dAncLenSum = ancLen * count;
    t->m_dZentyou = ancLen + 1.5;
    t->m_dZentyouSum = (ancLen + 1.5) * count;
    t->m_dHanAtusa = thickness;
    t->m_dHanAtusaSum = thickness * count;
    t->m_dSakukoutyou = ancLen - thickness;
    t->m_dSakukoutyouSum = (ancLen - thickness) * count;
    for (int k = 0; k < kSoilCount; ++k) {
        t->m_dSoil[k] = soil[k];
        t->m_dSoilSum[k] = IsUnset(soil[k]) ? kUnsetDouble : soil[k] * count;
    }
    return t;
}

// The same with the whole drilling length in the first soil.
inline std::unique_ptr<CAncType> EqualAnchorsType(const std::string& name, int count, double ancLen, double thickness)
{
    SoilLengths soil = kUnsetSoil;
    soil[0] = ancLen - thickness;
    return EqualAnchorsType(name, count, ancLen, thickness, soil);
}

} // namespace tarvek::cad::slope::plan_fixtures

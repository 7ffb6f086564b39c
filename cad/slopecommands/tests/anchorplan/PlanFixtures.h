#pragma once
// A small anchor plan the session and dialog tests share.

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/engine/common/Unset.h"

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

} // namespace tarvek::cad::slope::plan_fixtures

#pragma once
// The anchor plan the plan benchmarks run on: 20 rows and 50 columns (1000
// anchors, three soil classes, every fifth column entered).
#include "cad/slopecommands/engine/anchorplan/Anchor.h"

namespace tarvek::cad::slope::bench {

inline constexpr int kPlanBenchRows = 20;
inline constexpr int kPlanBenchColumns = 50;

// Input anchors in columns 1, 6, 11, ... 46 and the last; their thickness and
// soil lengths vary with row and column so that the interpolated anchors and
// the types differ. Not interpolated yet.
inline CAncArray PlanBenchGrid()
{
    CAncArray a;
    a.m_dYotyou = 1.5;
    a.m_dAncTaityou = 4.5;
    a.SetDanRetu(kPlanBenchRows, kPlanBenchColumns);
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        const int c = anc.m_nRetu;
        if ((c - 1) % 5 != 0 && c != kPlanBenchColumns) {
            continue;
        }
        const int r = anc.m_nDan;
        anc.m_nKind = kAncInput;
        anc.m_dHanAtusa = 0.3 + 0.1 * (c % 4);
        anc.m_dSoil = {4.0 + 0.5 * (r % 7), kUnsetDouble, 2.0 + 0.1 * (c % 9), 1.0 + 0.2 * ((r + c) % 5), kUnsetDouble};
        a.CalcAnchor(i);
    }
    return a;
}

} // namespace tarvek::cad::slope::bench

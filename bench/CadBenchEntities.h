#pragma once
// The mixed drawing the CAD benches measure: a fixed lattice walk rather than
// random numbers, so every run measures the same drawing. `kinds` 3 gives
// polylines, arcs and texts in turn; 4 adds linear dimensions.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"

#include <cmath>
#include <memory>
#include <string>

namespace tarvek::cad::bench_support {

inline CMyObList CadBenchMixedEntities(int count, double width, double height, int kinds)
{
    CMyObList list;
    for (int i = 0; i < count; ++i) {
        const double x = std::fmod(i * 7.919, width) - width / 2;
        const double y = std::fmod(i * 3.571, height) - height / 2;
        switch (i % kinds) {
        case 0: {
            auto line = std::make_unique<CLine>();
            line->AddPt(CDPoint(x, y));
            line->AddPt(CDPoint(x + 4.0, y + 1.5));
            line->AddPt(CDPoint(x + 6.0, y - 2.0));
            list.AddTail(std::move(line));
            break;
        }
        case 1:
            list.AddTail(std::make_unique<CArc>(CDPoint(x, y), 2.5, 1, 0.0, 3.0));
            break;
        case 2:
            list.AddTail(std::make_unique<CText>("No." + std::to_string(i), CDPoint(x, y), 2.0, 3.0, 0.5, 0.0, 0u));
            break;
        default: {
            auto size = std::make_unique<CSizeLine>(CDPoint(x, y + 3), CDPoint(x + 10, y + 3), CDPoint(x, y),
                                                    CDPoint(x + 10, y));
            size->SetTextAuto();
            list.AddTail(std::move(size));
            break;
        }
        }
    }
    return list;
}

} // namespace tarvek::cad::bench_support

#include "main/layout/engine/LayoutPatterns.h"

#include "common/CommonEvent.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "main/data/LayoutConditions.h"

#include <cstddef>

namespace tarvek::layout {

namespace {

// More values or patterns than any accepted condition set asks for; a range
// beyond it is cut there instead of filling memory.
constexpr std::size_t kMaxLoopValues = 32767;

} // namespace

std::vector<double> RangeLoopValues(double start, double end, double step, RangeEndTest test)
{
    std::vector<double> values;
    if (isNotEntered(start) || isNotEntered(end) || isNotEntered(step))
        return values;
    const vb::Currency stepC(step);
    if (!(stepC > vb::Currency()))
        return values;
    const vb::Currency endC(end);
    const vb::Currency mark(9999.0);
    vb::Currency v(start);
    while (v <= endC && v < mark && values.size() < kMaxLoopValues) {
        values.push_back(v.toDouble());
        const vb::Currency next = v + stepC;
        if (next > endC) {
            const double endPlusStep = (endC + stepC).toDouble();
            const bool meets = test == RangeEndTest::Tolerant
                                   ? CommonEvent::CompareWithOperator(next.toDouble(), "=", endPlusStep)
                                   : next.toDouble() == endPlusStep;
            v = meets ? mark : endC - stepC;
        }
        v = v + stepC;
    }
    return values;
}

std::vector<LayoutPattern> EnumeratePatterns(const typLayoutRanges& ranges)
{
    const auto& sp = ranges.SpacingRange;
    const auto& rw = ranges.RowRange;
    const auto& in = ranges.InclinationRange;
    const std::vector<double> spacings = RangeLoopValues(sp[0], sp[1], sp[2], RangeEndTest::Tolerant);
    const std::vector<double> rows = RangeLoopValues(rw[0], rw[1], rw[2], RangeEndTest::Exact);
    const std::vector<double> inclinations = RangeLoopValues(in[0], in[1], in[2], RangeEndTest::Tolerant);
    std::vector<LayoutPattern> patterns;
    for (double s : spacings)
        for (double r : rows)
            for (double a : inclinations) {
                if (patterns.size() >= kMaxLoopValues)
                    return patterns;
                patterns.push_back({s, vb::CInt(r), a});
            }
    return patterns;
}

} // namespace tarvek::layout

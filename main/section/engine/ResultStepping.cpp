#include "main/section/engine/ResultStepping.h"

namespace tarvek::section {

std::optional<int> StepTarget(ResultStep step, int current, int patternCount)
{
    if (patternCount <= 0)
        return std::nullopt;
    int target = current;
    switch (step) {
    case ResultStep::First:
        target = 0;
        break;
    case ResultStep::Previous:
        if (current > 0)
            target = current - 1;
        break;
    case ResultStep::Next:
        if (current < patternCount - 1)
            target = current + 1;
        break;
    case ResultStep::Last:
        target = patternCount - 1;
        break;
    }
    // A current index left from a larger table (a clear in between) must not
    // lead outside the one there is now.
    if (target < 0 || target > patternCount - 1)
        return std::nullopt;
    return target;
}

ConditionRanges ConditionRangesOf(const layout::typLayoutRanges& ranges, const layout::typLayoutConditions& conditions)
{
    ConditionRanges r;
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.Spacing[k] = ranges.SpacingRange[k];
        r.VerticalSpacing[k] = conditions.VerticalSpacingMode != 0
                                   ? conditions.VerticalSpacingFixed
                                   : conditions.VerticalSpacingRatio * ranges.SpacingRange[k];
        r.Rows[k] = ranges.RowRange[k];
        r.Inclination[k] = ranges.InclinationRange[k];
    }
    return r;
}

std::optional<PatternView> PatternViewOf(const PatternTables& tables, int index)
{
    if (index < 0 || index >= tables.PatternCount())
        return std::nullopt;
    const anchor::TypKekka* p = tables.Saved(index);
    if (p == nullptr)
        return std::nullopt;
    PatternView v;
    v.AnchorType = p->Syubetu;
    v.Tendon = p->Tendon;
    v.Faulty = p->ErrNo != 0;
    v.DesignForce = p->AncRyoku;
    v.Current = index + 1;
    v.Total = tables.PatternCount();
    v.Spacing = p->Kankaku;
    v.Rows = p->Dansuu;
    v.Inclination = p->Anckeikaku;
    return v;
}

int FindShownResult(const PatternTables& tables, const ShownPatternKey& shown, const std::function<void()>& pump)
{
    if (tables.ResultRowCounter() <= 0)
        return 0;
    int i = 0;
    for (;; ++i) {
        const anchor::TypKekka* p = tables.Saved(i);
        if (p == nullptr) {
            i = i > 0 ? i - 1 : 0;
            break;
        }
        if (static_cast<double>(p->Kankaku) == shown.Spacing && static_cast<double>(p->Dansuu) == shown.Rows &&
            static_cast<double>(p->Anckeikaku) == shown.Inclination && p->Syubetu == shown.AnchorType)
            break;
        if (tables.Saved(i + 1) == nullptr)
            break;
        if (pump)
            pump();
    }
    const int count = tables.PatternCount();
    if (i == count)
        return count - 1;
    return i;
}

} // namespace tarvek::section

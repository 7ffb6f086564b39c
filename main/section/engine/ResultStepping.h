#pragma once
// The result view of the automatic-calculation window: the search's
// condition ranges, one pattern at a time, the four step buttons and the
// search for the pattern the view names. Every read of the result tables
// goes through PatternTables, so with no patterns nothing is shown and no
// entry outside the tables is read.

#include "anchorcalc/engine/AncResultRecords.h"
#include "main/data/LayoutConditions.h"
#include "main/section/engine/SectionPartners.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarvek::section {

enum class ResultStep { First, Previous, Next, Last }; // 《 < > 》

// The index a step button leads to from `current`; nullopt when there is no
// pattern to show.
std::optional<int> StepTarget(ResultStep step, int current, int patternCount);

// The four condition ranges of the result view, each from (0) and to (1).
struct ConditionRanges {
    std::array<double, 2> Spacing{};
    std::array<double, 2> VerticalSpacing{};
    std::array<double, 2> Rows{};
    std::array<double, 2> Inclination{};
    bool operator==(const ConditionRanges&) const = default;
};

ConditionRanges ConditionRangesOf(const layout::typLayoutRanges& ranges, const layout::typLayoutConditions& conditions);

// What the result view shows of one pattern.
struct PatternView {
    std::string AnchorType; // ｱﾝｶｰ種別
    std::string Tendon;     // ﾃﾝﾄﾞﾝ規格
    bool Faulty = false;    // the two labels red
    double DesignForce = 0.0;
    int Current = 0; // counter: index + 1 "/" total
    int Total = 0;
    double Spacing = 0.0;
    double Rows = 0.0;
    double Inclination = 0.0;
};

// Pattern `index` of the saved table as the view shows it; nullopt when the
// index is outside the table or beyond the pattern count.
std::optional<PatternView> PatternViewOf(const PatternTables& tables, int index);

// The values of the view that name the pattern shown.
struct ShownPatternKey {
    double Spacing = 0.0;
    double Rows = 0.0;
    double Inclination = 0.0;
    std::string AnchorType;
};

// The index of the saved entry that the view names: the first whose
// spacing, rows, inclination and anchor type match, else the last entry
// read; 0 when there are no result rows. `pump` runs between two entries.
int FindShownResult(const PatternTables& tables, const ShownPatternKey& shown, const std::function<void()>& pump = {});

} // namespace tarvek::section

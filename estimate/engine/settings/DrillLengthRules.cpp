#include "estimate/engine/settings/DrillLengthRules.h"

#include "common/notentered.h"
#include "common/vbformat.h"

#include <algorithm>

namespace tarvek::estimate {

namespace {

constexpr std::int16_t kProductSSL = 70;
constexpr std::int16_t kProductSSLP = 71;
constexpr std::int16_t kProductRSI1 = 77;
constexpr std::int16_t kProductRSI2 = 78;

std::optional<double> Cell(float value)
{
    if (isNotEnteredCostSingle(value))
        return std::nullopt;
    return static_cast<double>(value);
}

std::string Three(double value)
{
    return vb::Format(value, "0.000");
}

} // namespace

DrillGridRow ShownRow(const DrillLengthStep& step)
{
    DrillGridRow row;
    row.Thickness = Cell(step.FrameThick);
    for (int code = 1; code <= 10; ++code)
        row.Lengths[code - 1] = Cell(step.DigL.sglLength[code]);
    return row;
}

double AnchorLength(const DrillGridRow& row)
{
    double sum = row.Thickness.value_or(0.0);
    for (const std::optional<double>& length : row.Lengths)
        sum += length.value_or(0.0);
    return sum;
}

DrillLengthStep StoredStep(const DrillGridRow& row, const DrillLengthStep& kept)
{
    DrillLengthStep step = kept;
    step.FrameThick = row.Thickness ? static_cast<float>(*row.Thickness) : kNotEnteredCostSingle;
    for (int code = 1; code <= 10; ++code) {
        const std::optional<double>& length = row.Lengths[code - 1];
        step.DigL.sglLength[code] = length && *length >= 0.0 ? static_cast<float>(*length) : kNotEnteredCostSingle;
    }
    return step;
}

std::optional<std::string> CheckDrillLengths(const std::vector<DrillGridRow>& rows, int editableRows, float fixL,
                                             bool existFreeL)
{
    const int n = std::min(editableRows, static_cast<int>(rows.size()));
    for (int i = 0; i < n; ++i) {
        const double length = AnchorLength(rows[static_cast<std::size_t>(i)]);
        if (!(length > 0.0))
            return "削孔長を入力してください。";
        if (!existFreeL && length < static_cast<double>(fixL))
            return "削孔長≧アンカー体長となるように、入力してください。";
    }
    return std::nullopt;
}

ScaffoldTexts RecalculateScaffold(int entered, std::optional<double> perStep, std::optional<double> allSteps, int n,
                                  double quantityFactor, const ScaffoldTexts& shown)
{
    ScaffoldTexts texts = shown;
    const std::optional<double>& field = entered == 0 ? perStep : allSteps;
    if (!field) {
        texts.Quantity.clear();
        return texts;
    }
    double area = 0.0;
    if (entered == 0) {
        area = *perStep;
        texts.PerStep = Three(area);
        texts.AllSteps = Three(area * n);
    } else {
        area = n != 0 ? *allSteps / n : 0.0;
        texts.AllSteps = Three(*allSteps);
        texts.PerStep = Three(area);
    }
    texts.Quantity = Three(area * quantityFactor);
    return texts;
}

std::int16_t SSLSoilCode(std::int16_t ancNo, std::int16_t stdd1, int comboIndex, std::int16_t current, bool existFreeL)
{
    if (existFreeL)
        return current;
    if (ancNo == kProductSSLP && stdd1 == 1) {
        static constexpr std::int16_t kCodes[3] = {2, 3, 8};
        return comboIndex >= 0 && comboIndex < 3 ? kCodes[comboIndex] : current;
    }
    if (ancNo == kProductSSLP)
        return 2;
    if (ancNo == kProductSSL)
        return 8;
    return current;
}

bool ShowsSSLP300(std::int16_t ancNo, std::int16_t stdd1)
{
    return ancNo == kProductSSLP && stdd1 == 1;
}

bool ShowsRSI(std::int16_t ancNo)
{
    return ancNo == kProductRSI1 || ancNo == kProductRSI2;
}

} // namespace tarvek::estimate

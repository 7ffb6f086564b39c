#include "cad/drawcommands/engine/transforms/Com51Ratios.h"

#include "cad/drawcommands/engine/common/FieldNumbers.h"

#include <cmath>

namespace tarvek::cad::draw {

namespace {

bool com51InRange(double ratio)
{
    return std::isfinite(ratio) && ratio >= kCom51RatioMin && ratio <= kCom51RatioMax;
}

std::string com51RangeMessage(std::string_view label)
{
    return std::string(label) + " には 0.01 から 100 までの数値を入力してください。";
}

} // namespace

std::string Com51ReadRatio(std::string_view label, std::string_view text, double& ratio)
{
    if (!ReadFieldNumber(text, kCom51RatioMin, kCom51RatioMax, ratio))
        return com51RangeMessage(label);
    return {};
}

std::string Com51CheckRatios(const Com51Ratios& ratios)
{
    if (!com51InRange(ratios.xRatio))
        return com51RangeMessage(kCom51XLabel);
    if (ratios.sameRatio == 0 && !com51InRange(ratios.yRatio))
        return com51RangeMessage(kCom51YLabel);
    return {};
}

std::string Com51RatioText(double ratio)
{
    return FieldNumberText(ratio);
}

} // namespace tarvek::cad::draw

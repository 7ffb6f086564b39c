#include "estimate/engine/RateInput.h"

#include "common/vb.h"
#include "common/vbformat.h"

#include <cmath>
#include <limits>
#include <string>

namespace tarvek::estimate {

namespace rate_input_detail {

std::string_view trimTrailingBlanks(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string align(std::string formatted, int integerWidth, int decimalWidth)
{
    const std::size_t point = formatted.find('.');
    const auto pad = [](std::size_t length, int width) {
        return width > 0 && length < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - length : 0;
    };
    if (point == std::string::npos)
        return std::string(pad(formatted.size(), integerWidth), ' ') + formatted +
               std::string(static_cast<std::size_t>(decimalWidth < 0 ? 0 : decimalWidth + 1), ' ');
    std::string integerPart = formatted.substr(0, point);
    std::string decimals = formatted.substr(point + 1);
    if (integerPart.size() > static_cast<std::size_t>(integerWidth < 0 ? 0 : integerWidth))
        return {};
    return std::string(pad(integerPart.size(), integerWidth), ' ') + integerPart + "." + decimals +
           std::string(pad(decimals.size(), decimalWidth), ' ');
}

} // namespace rate_input_detail

RateInputCheck CheckInputRange(std::string_view caption, std::string_view text, float minimum, float maximum,
                               std::string_view format)
{
    RateInputCheck check;
    if (rate_input_detail::trimTrailingBlanks(text).empty() || !vb::IsNumeric(text)) {
        check.result = rate_input_detail::trimTrailingBlanks(text).empty() ? 2 : 1;
    } else if (std::fabs(vb::CDbl(text)) > static_cast<double>(std::numeric_limits<float>::max())) {
        check.result = 2; // no Single holds it, so no range does
    } else {
        const float value = TextToSingle(text);
        if (minimum <= value && value <= maximum)
            return check;
        check.result = 2;
    }
    if (check.result == 1)
        check.message = std::string(caption) + "に数値以外の文字が入力されました。\r数値を入力してください。";
    else
        check.message = std::string(caption) + "に範囲外の数値が入力されました。\r入力範囲：" +
                        vb::Format(minimum, format) + " ～ " + vb::Format(maximum, format);
    return check;
}

float TextToSingle(std::string_view text)
{
    if (rate_input_detail::trimTrailingBlanks(text).empty())
        return 0.0f;
    return vb::CSng(vb::CDbl(text));
}

std::string FormatAlignedNumber(std::string_view value, std::string_view format, int integerWidth, int decimalWidth)
{
    if (!vb::IsNumeric(value))
        return {};
    return rate_input_detail::align(vb::Format(vb::CDbl(value), format), integerWidth, decimalWidth);
}

std::string FormatAlignedNumber(float value, std::string_view format, int integerWidth, int decimalWidth)
{
    return rate_input_detail::align(vb::Format(value, format), integerWidth, decimalWidth);
}

} // namespace tarvek::estimate

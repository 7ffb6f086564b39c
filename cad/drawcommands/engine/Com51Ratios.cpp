/*
 * Reads, checks and prints the two ratios of the command. Typed text and stored ratios pass the
 * same range test, and an empty result string means accepted. No state is kept between calls.
 */
#include "cad/drawcommands/engine/Com51Ratios.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tarvek::cad::draw {

namespace {

std::string_view com51Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool com51InRange(double ratio)
{
    // Both limits themselves are accepted.
    return std::isfinite(ratio) && ratio >= kCom51RatioMin && ratio <= kCom51RatioMax;
}

std::string com51RangeMessage(std::string_view label)
{
    // The limits stand here as text, so they must follow the kCom51Ratio constants.
    return std::string(label) + " には 0.01 から 100 までの数値を入力してください。";
}

} // namespace

std::string Com51ReadRatio(std::string_view label, std::string_view text, double& ratio)
{
    text = com51Trim(text);
    // A leading plus is no number to from_chars; the user may type one.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double read = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, read);
    // Left-over characters, as in "1.5x", refuse the whole text, and ratio stays as it was.
    if (text.empty() || ec != std::errc() || ptr != end || !com51InRange(read))
        return com51RangeMessage(label);
    ratio = read;
    return {};
}

std::string Com51CheckRatios(const Com51Ratios& ratios)
{
    if (!com51InRange(ratios.xRatio))
        return com51RangeMessage(kCom51XLabel);
    // The Y ratio counts only when sameRatio is 0; otherwise an out-of-range Y does not matter.
    if (ratios.sameRatio == 0 && !com51InRange(ratios.yRatio))
        return com51RangeMessage(kCom51YLabel);
    return {};
}

std::string Com51RatioText(double ratio)
{
    std::array<char, 64> buffer{};
    // Gives the shortest text that Com51ReadRatio turns back into the same double.
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), ratio);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string();
}

} // namespace tarvek::cad::draw

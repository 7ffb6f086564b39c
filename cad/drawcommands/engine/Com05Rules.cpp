/*
 * Turns the command's typed text into a checked interval and count, and turns stored values back
 * into text. The readers and Com05CheckSettings share one convention: an empty string means
 * accepted, otherwise the string is the message for the user. They also share the same limits and
 * messages, so a value refused when typed is refused in the settings as well. Nothing here keeps
 * state between calls.
 */
#include "cad/drawcommands/engine/Com05Rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tarvek::cad::draw {

namespace {

// Only ASCII blanks go; a full-width space stays and makes the number reader refuse the text. The
// result is a view into the caller's text.
std::string_view com05Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The limits are spelled out in these texts but tested through the kCom05 constants, so both must
// change together.
constexpr const char* kCom05ValueRange = "間隔には 0 から 9999999 までの数値を入力してください。";
constexpr const char* kCom05CountRange = "本数には 1 から 10000 までの整数を入力してください。";

} // namespace

// Any placement other than 1 or 2 enables everything.
CCom05Enabling Com05EnablingFor(int placement)
{
    switch (placement) {
    case 1:
        return {true, true, false};
    case 2:
        return {false, false, true};
    default:
        return {true, true, true};
    }
}

const std::array<const char*, 4>& Com05UnitNames()
{
    // m_tanni indexes this list, and Com05CheckSettings takes its upper bound from the list's
    // size.
    static const std::array<const char*, 4> names = {"原寸 mm", "原寸 M", "図上 mm", "図上 M"};
    return names;
}

std::string Com05ReadValue(std::string_view text, double& value)
{
    text = com05Trim(text);
    // A leading plus is no number to from_chars; the user may type one.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double read = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, read);
    // The whole text must be used up, so "12mm" fails at ptr != end. from_chars also reads "nan"
    // and "inf"; a NaN would pass both range comparisons, hence the isfinite test. On failure
    // value keeps its old content.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(read) || read < kCom05ValueMin ||
        read > kCom05ValueMax)
        return kCom05ValueRange;
    value = read;
    return {};
}

std::string Com05ReadCount(std::string_view text, int& count)
{
    text = com05Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long read = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, read);
    // "2.5" is refused because an integer read stops at the point.
    if (text.empty() || ec != std::errc() || ptr != end || read < kCom05CountMin || read > kCom05CountMax)
        return kCom05CountRange;
    count = static_cast<int>(read);
    return {};
}

int Com05StepCount(int count, int steps)
{
    // Added in 64 bits, so a large step cannot overflow before the clamp.
    const long long next = static_cast<long long>(count) + steps;
    return static_cast<int>(std::clamp<long long>(next, kCom05CountMin, kCom05CountMax));
}

std::string Com05CheckSettings(const CCom05Settings& settings)
{
    if (!std::isfinite(settings.m_value) || settings.m_value < kCom05ValueMin || settings.m_value > kCom05ValueMax)
        return kCom05ValueRange;
    if (settings.m_hon < kCom05CountMin || settings.m_hon > kCom05CountMax)
        return kCom05CountRange;
    if (settings.m_tanni < 0 || settings.m_tanni >= static_cast<int>(Com05UnitNames().size()))
        return "単位を選択してください。";
    if (settings.m_haichi < 0 || settings.m_haichi > 2)
        return "配置を選択してください。";
    return {};
}

std::string Com05ValueText(double value)
{
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // such as "0.1".
    std::array<char, 64> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string();
}

std::string Com05CountText(int count)
{
    return std::to_string(count);
}

} // namespace tarvek::cad::draw

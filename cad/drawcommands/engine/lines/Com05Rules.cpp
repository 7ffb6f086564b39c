/*
 * Judges what is typed or chosen for the one-side parallels: each reader takes one text, the
 * checker goes through a whole settings object. They report by message, an empty string meaning
 * accepted, and share the same limits and message texts.
 */
#include "cad/drawcommands/engine/lines/Com05Rules.h"

#include "cad/drawcommands/engine/common/FieldNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvek::cad::draw {

namespace {

constexpr const char* kCom05ValueRange = "間隔には 0 から 9999999 までの数値を入力してください。";
constexpr const char* kCom05CountRange = "本数には 1 から 10000 までの整数を入力してください。";

} // namespace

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
    static const std::array<const char*, 4> names = {"原寸 mm", "原寸 M", "図上 mm", "図上 M"};
    return names;
}

std::string Com05ReadValue(std::string_view text, double& value)
{
    if (!ReadFieldNumber(text, kCom05ValueMin, kCom05ValueMax, value))
        return kCom05ValueRange;
    return {};
}

std::string Com05ReadCount(std::string_view text, int& count)
{
    long long read = 0;
    if (!ReadFieldWhole(text, kCom05CountMin, kCom05CountMax, read))
        return kCom05CountRange;
    // The reader has held the number to 1..10000, so the narrowing loses nothing.
    count = static_cast<int>(read);
    return {};
}

int Com05StepCount(int count, int steps)
{
    // Added in 64 bits so that a large step cannot overflow before the clamp: 9998 plus 5 gives
    // 10003, held at 10000.
    const long long next = static_cast<long long>(count) + steps;
    return static_cast<int>(std::clamp<long long>(next, kCom05CountMin, kCom05CountMax));
}

std::string Com05CheckSettings(const CCom05Settings& settings)
{
    // NaN compares false against both limits, so only the finiteness test turns it away.
    if (!std::isfinite(settings.m_value) || settings.m_value < kCom05ValueMin || settings.m_value > kCom05ValueMax)
        return kCom05ValueRange;
    if (settings.m_hon < kCom05CountMin || settings.m_hon > kCom05CountMax)
        return kCom05CountRange;
    // The list's size is the bound: a unit added there is accepted here too.
    if (settings.m_tanni < 0 || settings.m_tanni >= static_cast<int>(Com05UnitNames().size()))
        return "単位を選択してください。";
    if (settings.m_haichi < 0 || settings.m_haichi > 2)
        return "配置を選択してください。";
    return {};
}

std::string Com05ValueText(double value)
{
    return FieldNumberText(value);
}

std::string Com05CountText(int count)
{
    return std::to_string(count);
}

} // namespace tarvek::cad::draw

#include "cad/drawcommands/engine/Com54Rules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tarvek::cad::draw {

namespace {

std::string_view com54Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

const char* com54RangeMessage(Com54Field field)
{
    switch (field) {
    case Com54Field::kPitch:
        return "ピッチには 0 から 999999 までの数値を入力してください。";
    case Com54Field::kLength1:
        return "1つ目の長さには 0 から 999999 までの数値を入力してください。";
    default:
        return "2つ目の長さには 0 から 999999 までの数値を入力してください。";
    }
}

bool com54InRange(double v)
{
    return std::isfinite(v) && v >= kCom54ValueMin && v <= kCom54ValueMax;
}

} // namespace

CCom54Locks Com54LocksFor(int extend)
{
    const bool open = extend == 0;
    return {open, open};
}

CCom54Labels Com54LabelsFor(bool baseIsLine, const CVect& segment)
{
    if (!baseIsLine)
        return {"一方の長さ", "他方の長さ", 0};
    const double dx = segment.end.x - segment.start.x;
    const double dy = segment.end.y - segment.start.y;
    if (std::fabs(dx) > std::fabs(dy))
        return {"上の長さ", "下の長さ", dx > 0.0 ? 1 : 0};
    return {"左の長さ", "右の長さ", dy > 0.0 ? 1 : 0};
}

std::string Com54ReadValue(Com54Field field, std::string_view text, double& value)
{
    text = com54Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double read = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, read);
    if (text.empty() || ec != std::errc() || ptr != end || !com54InRange(read))
        return com54RangeMessage(field);
    value = read;
    return {};
}

std::string Com54CheckData(const CCom54DialogData& data)
{
    if (!com54InRange(data.pitch))
        return com54RangeMessage(Com54Field::kPitch);
    if (!com54InRange(data.length1))
        return com54RangeMessage(Com54Field::kLength1);
    if (!com54InRange(data.length2))
        return com54RangeMessage(Com54Field::kLength2);
    if (data.unit < 0 || data.unit > 3)
        return "数値の単位を選択してください。";
    return {};
}

CCom54DialogData Com54DialogFrom(const CCom54Settings& settings, const CCom54Labels& labels)
{
    CCom54DialogData data;
    data.extend = settings.m_bKotei != 0 ? 1 : 0;
    data.pitch = settings.m_pitch;
    data.length1 = settings.m_length1;
    data.length2 = settings.m_length2;
    data.unit = settings.m_tanni;
    data.label1 = labels.label1;
    data.label2 = labels.label2;
    return data;
}

CCom54Settings Com54SettingsFrom(const CCom54DialogData& data)
{
    return {data.extend != 0 ? 1 : 0, data.pitch, data.length1, data.length2, data.unit};
}

std::string Com54ValueText(double value)
{
    std::array<char, 64> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string();
}

} // namespace tarvek::cad::draw

/*
 * Checks and converts the values that pass between the row dialog and the stored settings, and
 * words its captions and refusals. Typed text and a finished data set are held to the same limits
 * and refused with the same messages; an empty string means accepted. The functions keep no state,
 * so they may be called in any order.
 */
#include "cad/drawcommands/engine/lines/Com54Rules.h"

#include "cad/drawcommands/engine/common/FieldNumbers.h"

#include <cmath>

namespace tarvek::cad::draw {

namespace {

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
    // The comparison is strict, so a segment at exactly 45 degrees takes the left/right captions.
    // From (0,0) to (10,3), dx = 10 beats 3 and is positive: upper/lower with reverse 1. Run
    // backwards, dx = -10 gives reverse 0.
    if (std::fabs(dx) > std::fabs(dy))
        return {"上の長さ", "下の長さ", dx > 0.0 ? 1 : 0};
    return {"左の長さ", "右の長さ", dy > 0.0 ? 1 : 0};
}

std::string Com54ReadValue(Com54Field field, std::string_view text, double& value)
{
    if (!ReadFieldNumber(text, kCom54ValueMin, kCom54ValueMax, value))
        return com54RangeMessage(field);
    return {};
}

// Both lengths are checked even when extend locks their inputs, so a bad value there still refuses
// the data.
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
    // Filled by position, so the order must match the members of CCom54Settings.
    return {data.extend != 0 ? 1 : 0, data.pitch, data.length1, data.length2, data.unit};
}

std::string Com54ValueText(double value)
{
    return FieldNumberText(value);
}

} // namespace tarvek::cad::draw

/*
 * Converts between the texts of input cells and stored numbers, with a marker value standing for a
 * blank. The TextTo functions turn a blank into the marker of their type, and FormatOrBlank turns
 * it back when given that same marker.
 */
#include "main/quantity/engine/CheckControl.h"

#include "common/TextTrim.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <cmath>

namespace tarvek::quantity::CheckControl {

std::string FormatOrBlank(double value, double marker, std::string_view format)
{
    if (value == marker)
        return {};
    return vb::Format(value, format);
}

namespace {

bool blankEntry(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

float TextToSingle(std::string_view text)
{
    if (blankEntry(text))
        return kNotEnteredSingle;
    return static_cast<float>(vb::Val(text));
}

double TextToDouble(std::string_view text)
{
    if (blankEntry(text))
        return kNotEnteredDouble;
    return vb::Val(text);
}

std::int16_t TextToInteger(std::string_view text)
{
    if (blankEntry(text))
        return kNotEnteredInteger;
    const double v = vb::Val(text);
    // The limits follow CInt's rounding of halves to even: -32768.5 becomes -32768 and still fits,
    // while 32767.5 would become 32768. Testing first keeps CInt from overflowing.
    if (!std::isfinite(v) || v < -32768.5 || v >= 32767.5)
        return kNotEnteredInteger;
    return vb::CInt(v);
}

Message Information(std::string text)
{
    Message m;
    m.text = std::move(text);
    m.icon = MessageIcon::Information;
    return m;
}

void RequireEntry(std::int16_t flag, std::string_view name, MessageSink& sink)
{
    if (flag != 0)
        return;
    sink.show(Information(std::string(name) + "が入力されていません。入力して下さい。"));
}

} // namespace tarvek::quantity::CheckControl

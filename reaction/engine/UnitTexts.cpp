#include "reaction/engine/UnitTexts.h"

#include "common/VbError.h"
#include "common/vb.h"

#include <cmath>

namespace tarvek::reaction {

std::string ReplaceFirst(std::string_view text, std::string_view find, std::string_view replacement)
{
    const auto at = find.empty() ? std::string_view::npos : text.find(find);
    if (at == std::string_view::npos)
        return std::string(text);
    std::string result(text.substr(0, at));
    result += replacement;
    result += text.substr(at + find.size());
    return result;
}

std::string SiUnitCaption(std::string_view caption)
{
    std::string text = ReplaceFirst(caption, "(kgf/cm", " ( N/mm");
    text = ReplaceFirst(text, "(kgf)", "(N)");
    text = ReplaceFirst(text, "(tf", "(kN");
    return ReplaceFirst(text, "(kgf・cm)", "(N・mm)");
}

NumberBoxFormat NumberBoxFormatFromTag(std::string_view tag)
{
    if (tag.empty())
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
    const int n = static_cast<int>(vb::Val(tag.substr(0, 1)));
    const int d = tag.size() > 1 ? static_cast<int>(vb::Val(tag.substr(1, 1))) : 0;
    if (n < 1)
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
    NumberBoxFormat f;
    f.format = std::string(static_cast<std::size_t>(n - 1), '#') + "0";
    if (d != 0)
        f.format += "." + std::string(static_cast<std::size_t>(d), '0');
    f.displayFormat = f.format + ";;";
    f.minimum = 0;
    f.maximum = static_cast<float>(std::pow(10.0, n) - std::pow(10.0, -d));
    return f;
}

bool CheckUnitSystem(std::int16_t unitFlag, std::int16_t unitType, MessageSink& messages)
{
    if (unitFlag == unitType)
        return true;
    Message box;
    box.text = "代入する数値の単位系が違います。";
    box.caption = "TARVEKwin";
    box.icon = MessageIcon::None;
    messages.show(box);
    return false;
}

} // namespace tarvek::reaction

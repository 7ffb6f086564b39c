#include "reaction/engine/mSubHanryoku.h"

#include <array>

namespace tarvek::reaction::mSubHanryoku {

namespace {

// The first n characters of a UTF-8 text (a character is its lead byte with
// the continuation bytes that follow), as the old runtime's Left counted
// characters, not bytes.
std::string_view LeftChars(std::string_view text, std::size_t n)
{
    std::size_t pos = 0;
    for (std::size_t count = 0; pos < text.size() && count < n; ++count) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return text.substr(0, pos);
}

} // namespace

std::string MakeRCPlateName(std::string_view side, std::string_view thickness)
{
    std::string name = "RC-";
    name += LeftChars(side, 2);
    name += LeftChars(thickness, 2);
    return name;
}

std::string MakeBasePlateName(std::string_view side, std::string_view thickness)
{
    std::string name = "BP";
    name += LeftChars(side, 2);
    name += thickness;
    return name;
}

std::string VirtualBeamFormulaText(std::int16_t index)
{
    static constexpr std::array<std::string_view, 8> kFormulas = {
        "b = u + d", "b = u + 2･d", "b = u + h", "b = u + 2･h", "b = d", "b = 2･d", "b = h", "b = 2･h",
    };
    if (index < 0 || static_cast<std::size_t>(index) >= kFormulas.size())
        return {};
    return std::string(kFormulas[static_cast<std::size_t>(index)]);
}

std::string GetWakuzaiName(std::int16_t hanType, std::string_view name)
{
    constexpr std::int16_t kShotcreteFrame = 1;
    if (hanType == kShotcreteFrame)
        return std::string(name);
    return "コンクリート";
}

std::string EscapeAmpersand(std::string_view text)
{
    const auto amp = text.find('&');
    if (amp == std::string_view::npos)
        return std::string(text);
    std::string escaped(text.substr(0, amp + 1));
    escaped += '&';
    escaped += text.substr(amp + 1);
    return escaped;
}

std::optional<NijiEditor> FindNijiEditor(std::int16_t hanType, const typHanInf& h, const typHan2Inf& h2)
{
    switch (hanType) {
    case 5:
        return NijiEditor{"frmNijiGRASP2", std::nullopt};
    case 6:
        return NijiEditor{"frmNijiPC", h.Type_PC[0]};
    case 7:
        return NijiEditor{"frmNijiPUC", h.Type_PUC[0]};
    case 8:
        return NijiEditor{"frmNijiFIT", h.Type_FIT};
    case 11:
        return NijiEditor{"frmNijiFFU", h.Type_FFU};
    case 12:
        return NijiEditor{"frmNijiKTB", h.Type_KTB};
    case 14:
        return NijiEditor{"frmNijiACR", h.Type_ACR};
    case 15:
        return NijiEditor{"frmNijiGET", std::nullopt};
    case 16:
        return NijiEditor{"frmNijiKoala", h.Type_KAL[0]};
    case 17:
        return NijiEditor{"frmNijiRCC", h.Type_RCC};
    case 18:
        return NijiEditor{"frmNijiKIT", h.Type_KIT};
    case 19:
        return NijiEditor{"frmNijiDSC", h.Type_DSC};
    case 20:
        return NijiEditor{"frmNijiAPL", std::nullopt};
    case 21:
        return NijiEditor{"frmNijiAS", std::nullopt};
    case 22:
        return NijiEditor{"frmNijiASRC", h2.Type_ASRC};
    case 23:
        return NijiEditor{"frmNijiESCON", h2.Type_ESCON};
    default:
        return std::nullopt;
    }
}

} // namespace tarvek::reaction::mSubHanryoku

/*
 * Resolves the font names of the forms against one fixed table and measures text by its byte
 * count. Drawing builds on Find and follows an alias to the entry whose faces draw it. TextWidth
 * and Fits both start from Bytes, so no installed face is consulted for a width.
 */
#include "platform/reports/engine/ReportFonts.h"

#include "common/basUnicode.h"
#include "platform/reports/engine/ReportError.h"

namespace tarvek::reports {

const std::vector<ReportFont>& ReportFonts::Table()
{
    static const std::vector<ReportFont> table{
        {"ＭＳ 明朝",
         {"IPAMincho", "IPAexMincho", "Noto Serif CJK JP"},
         "fonts-ipafont-mincho, fonts-ipaexfont, fonts-noto-cjk",
         ""},
        {"ＭＳ ゴシック",
         {"IPAGothic", "IPAexGothic", "Noto Sans Mono CJK JP"},
         "fonts-ipafont-gothic, fonts-ipaexfont, fonts-noto-cjk",
         ""},
        {"MT Extra", {}, "", "ＭＳ 明朝"},
    };
    return table;
}

const ReportFont* ReportFonts::Find(std::string_view name)
{
    for (const ReportFont& font : Table()) {
        if (font.name == name) {
            return &font;
        }
    }
    return nullptr;
}

const ReportFont& ReportFonts::Drawing(std::string_view name)
{
    const ReportFont* font = Find(name);
    if (font == nullptr) {
        throw ReportError(ReportError::kFormError, "フォント \"" + std::string(name) + "\" は使用できません。");
    }
    if (!font->drawsAs.empty()) {
        // "MT Extra" has no faces of its own and ends at "ＭＳ 明朝". Aliases in the table must not
        // form a circle, or this call never returns.
        return Drawing(font->drawsAs);
    }
    return *font;
}

std::string ReportFonts::DrawnText(std::string_view name, std::string_view text)
{
    if (name != "MT Extra") {
        return std::string(text);
    }
    std::string drawn;
    // Going byte by byte works in UTF-8, where the byte of "l" never occurs inside a longer
    // character.
    for (char c : text) {
        if (c == 'l') {
            drawn += "ℓ";
        } else {
            drawn.push_back(c);
        }
    }
    return drawn;
}

std::size_t ReportFonts::Bytes(std::string_view utf8)
{
    return static_cast<std::size_t>(basUnicode::AnsiLen(utf8));
}

double ReportFonts::TextWidth(std::string_view utf8, int sizeTenthPt)
{
    // Half an em per byte: size / 10 pt x 25.4 / 72 mm x 100 / 2.
    return static_cast<double>(Bytes(utf8)) * sizeTenthPt * 2540.0 / 1440.0;
}

bool ReportFonts::Fits(std::string_view utf8, int sizeTenthPt, int widthHundredthMm)
{
    // Integers, so that 20 bytes at 10 pt fit 35.28 mm exactly as counted.
    const long long need = static_cast<long long>(Bytes(utf8)) * sizeTenthPt * 2540LL;
    // 20 bytes at size 100 need 5,080,000: a field of 3528 offers 5,080,320 and fits, one of 3527
    // offers 5,078,880 and does not.
    return need <= static_cast<long long>(widthHundredthMm) * 1440LL;
}

} // namespace tarvek::reports

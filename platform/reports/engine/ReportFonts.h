#pragma once
// The fonts of the page forms, one table: the names the forms and the
// builders use, the installed faces that draw them, and the Debian packages
// that bring those faces. "MT Extra" is ours: its "l" draws the script
// length sign ℓ, so the builders' script-l fields always take that path.
//
// Widths follow the fixed-pitch rule of the faces: a text is as wide as its
// CP932 bytes times half the font size (a full-width character one em, a
// half-width one half), so columns padded in bytes line up.

#include <string>
#include <string_view>
#include <vector>

namespace tarvek::reports {

struct ReportFont {
    std::string_view name;               // as the forms spell it
    std::vector<std::string_view> faces; // installed families, preferred first
    std::string_view packages;           // where the faces come from
    std::string_view drawsAs;            // the table name whose faces draw it ("" itself)
};

class ReportFonts {
public:
    static const std::vector<ReportFont>& Table();
    // Nullptr for a name outside the table.
    static const ReportFont* Find(std::string_view name);
    // What the old printer font checks asked: a font of that name can be used.
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    // The table entry whose faces draw `name` (MT Extra -> ＭＳ 明朝).
    static const ReportFont& Drawing(std::string_view name);
    // The text as drawn in `name`: MT Extra's "l" becomes "ℓ".
    static std::string DrawnText(std::string_view name, std::string_view text);

    // CP932 byte count of a UTF-8 text; a character CP932 lacks counts 2.
    static std::size_t Bytes(std::string_view utf8);
    // Width of a text in hundredths of a millimetre at `sizeTenthPt`.
    static double TextWidth(std::string_view utf8, int sizeTenthPt);
    // Whether the text fits `widthHundredthMm` (exact, no rounding).
    static bool Fits(std::string_view utf8, int sizeTenthPt, int widthHundredthMm);
};

} // namespace tarvek::reports

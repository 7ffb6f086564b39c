#pragma once
// The font list of every CAD command dialog that chooses a face for the
// texts it draws (tables, labels): entry 0 is always "ＭＳ ゴシック" with
// character set -1 (the drawing's default face, drawn through fontconfig's
// substitute where it is not installed), then the installed scalable
// families in the font database's order. A family that writes Japanese is
// character set 128 (SHIFTJIS_CHARSET), any other 0 (ANSI_CHARSET): the
// drawing files keep the set with the face. Faces are stored as written.

#include <QString>

#include <cstddef>
#include <vector>

namespace tarvek::cad {

struct CadFontEntry {
    QString face;
    int charSet = 0;
    bool operator==(const CadFontEntry&) const = default;
};

// One family as the font database describes it.
struct CadFontFamily {
    QString name;
    bool scalable = false;
    bool japanese = false;
};

inline constexpr const char* kCadDefaultFontFace = "ＭＳ ゴシック";
inline constexpr int kCadJapaneseCharSet = 128;
// The dialogs offered 300 entries, entry 0 included.
inline constexpr std::size_t kCadFontListLimit = 300;

// The list from the given families: entry 0, then each scalable one (a
// family named like entry 0 is not offered twice), at most `limit` entries.
std::vector<CadFontEntry> CadFontListOf(const std::vector<CadFontFamily>& families,
                                        std::size_t limit = kCadFontListLimit);
// The list of the fonts installed now (QFontDatabase); needs the
// application object.
std::vector<CadFontEntry> CadFontList(std::size_t limit = kCadFontListLimit);

// The entry whose face begins with `font`, letter case aside, searched from
// entry 1 to the end and then entry 0; -1 when none.
int FindCadFont(const std::vector<CadFontEntry>& list, const QString& font);

} // namespace tarvek::cad

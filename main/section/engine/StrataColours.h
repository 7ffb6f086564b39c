#pragma once
// The strata colour scheme: one fill colour per soil class (0 not set, 1 to
// 10 the drilling soil classes), kept as AnchorColors and in AnchorColor.ini
// by the shell. Colours are RGB Longs (red + 256 x green + 65536 x blue).
//
// The rules that tie a stratum's colour to the scheme, and the edited copy
// of the scheme that the colour-scheme dialog works on, live here; the
// dialog and the colour chooser only show them.

#include "main/data/SectionData.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvek::section {

inline constexpr int kSoilClassColourCount = 11;
using SoilClassColours = std::array<std::int32_t, kSoilClassColourCount>;

// The captions beside the swatches of the colour-scheme dialog, soil class 0
// to 10 (the left column shows 0 to 4, the right 5 to 10).
inline constexpr std::array<std::string_view, kSoilClassColourCount> kSoilClassColourCaptions = {
    "：未設定", "：削孔なし", "：粘性土", "：砂質土", "：崩積土", "：礫質土",
    "：砂礫",   "：玉石",     "：軟岩",   "：中硬岩", "：硬岩"};

// The colour a strata-table row shows for entry `entry`: the stratum's own
// colour once it has a soil class, else colour 0 of the scheme.
std::int32_t StrataRowColour(const StrataSettingsTable& settings, int entry, const SoilClassColours& scheme);

// A soil class chosen for entry `entry` (0..10): the entry takes the class
// and the scheme's colour of that class.
void ChooseSoilClass(StrataSettingsTable& settings, int entry, std::int16_t soilClass, const SoilClassColours& scheme);

// The dialog's copy of the scheme: loaded from AnchorColors, changed swatch
// by swatch or back to the factory colours, and handed back only on OK.
class SoilClassColourEdit {
public:
    explicit SoilClassColourEdit(const SoilClassColours& scheme) : swatches_(scheme) {}

    std::int32_t Swatch(int index) const;
    void SetSwatch(int index, std::int32_t colour);
    // "初期値に戻す": the factory colours go into the swatches; nothing is stored.
    void SetDefaultColors(const SoilClassColours& factory) { swatches_ = factory; }
    const SoilClassColours& Colours() const { return swatches_; }

private:
    SoilClassColours swatches_;
};

// The chooser's 16 custom colours, all white at first. Indexes outside 0..15
// read 0 and are not written.
class CustomColourTable {
public:
    static constexpr int kCount = 16;
    CustomColourTable() { colours_.fill(kStrataColourWhite); }

    std::int32_t Get(int index) const;
    void Set(int index, std::int32_t colour);
    const std::array<std::int32_t, kCount>& All() const { return colours_; }

private:
    std::array<std::int32_t, kCount> colours_{};
};

} // namespace tarvek::section

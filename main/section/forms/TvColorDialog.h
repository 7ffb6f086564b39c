#pragma once
// The colour chooser the strata dialogs use: Qt's colour dialog with the
// current colour and the 16 custom colours kept by this object between
// showings (Qt keeps one custom-colour table for the whole program, so each
// showing puts ours in and takes the chooser's back only on OK).
// Colours are RGB Longs (red + 256 x green + 65536 x blue); a system colour
// (&H800000nn&) stands for its plain colour.

#include "main/section/engine/StrataColours.h"

#include <cstdint>

class QWidget;

namespace tarvek::section {

class TvColorDialog {
public:
    // Show flags of the old chooser: start from Color, open the full chooser.
    static constexpr std::int32_t kRgbInit = 1;
    static constexpr std::int32_t kFullOpen = 2;

    std::int32_t Color() const { return color_; }
    void setColor(std::int32_t color) { color_ = color; }

    // Custom colour 0..15, translated; 0 for any other index.
    std::int32_t CustomColor(int index) const;
    // Other indexes are ignored.
    void setCustomColor(int index, std::int32_t color) { custom_.Set(index, color); }

    // Shows the chooser modally over `owner`; true when a colour was chosen
    // (Color and the custom colours then hold what the chooser left).
    bool Show(QWidget* owner, std::int32_t flags);

    // The plain RGB value of a colour that may be a system colour; -1 when
    // it names no colour.
    static std::int32_t TranslateColor(std::int32_t color);

private:
    std::int32_t color_ = 0;
    CustomColourTable custom_;
};

} // namespace tarvek::section

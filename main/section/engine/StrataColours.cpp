#include "main/section/engine/StrataColours.h"

#include "common/VbError.h"

namespace tarvek::section {

std::int32_t StrataRowColour(const StrataSettingsTable& settings, int entry, const SoilClassColours& scheme)
{
    const auto i = static_cast<std::size_t>(entry);
    if (entry < 0 || entry >= kStrataEntryCount)
        throw VbError(VbError::kSubscriptOutOfRange, "strata entry");
    return settings.SoilClass[i] >= 1 ? settings.Colour[i] : scheme[0];
}

void ChooseSoilClass(StrataSettingsTable& settings, int entry, std::int16_t soilClass, const SoilClassColours& scheme)
{
    if (entry < 0 || entry >= kStrataEntryCount || soilClass < 0 || soilClass >= kSoilClassColourCount)
        throw VbError(VbError::kSubscriptOutOfRange, "strata entry or soil class");
    const auto i = static_cast<std::size_t>(entry);
    settings.SoilClass[i] = soilClass;
    settings.Colour[i] = scheme[static_cast<std::size_t>(soilClass)];
}

std::int32_t SoilClassColourEdit::Swatch(int index) const
{
    if (index < 0 || index >= kSoilClassColourCount)
        throw VbError(VbError::kSubscriptOutOfRange, "colour swatch");
    return swatches_[static_cast<std::size_t>(index)];
}

void SoilClassColourEdit::SetSwatch(int index, std::int32_t colour)
{
    if (index < 0 || index >= kSoilClassColourCount)
        throw VbError(VbError::kSubscriptOutOfRange, "colour swatch");
    swatches_[static_cast<std::size_t>(index)] = colour;
}

std::int32_t CustomColourTable::Get(int index) const
{
    return index >= 0 && index < kCount ? colours_[static_cast<std::size_t>(index)] : 0;
}

void CustomColourTable::Set(int index, std::int32_t colour)
{
    if (index >= 0 && index < kCount)
        colours_[static_cast<std::size_t>(index)] = colour;
}

} // namespace tarvek::section

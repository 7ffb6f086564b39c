#include "main/data/LayoutConditions.h"

#include "common/VbError.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace tarvek::layout {

namespace {

// Every field of `old` goes into the field of the same name of `current`; the
// older layouts are the current ones without some fields, so every name is
// there, with the same type.
template <class Old, class Current> void TakeFieldsByName(const Old& old, Current& current)
{
    forEachField(old, [&](const char* name, const auto& value) {
        bool taken = false;
        forEachField(current, [&](const char* currentName, auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::remove_cvref_t<decltype(value)>>) {
                if (!taken && std::strcmp(name, currentName) == 0) {
                    field = value;
                    taken = true;
                }
            }
        });
        if (!taken)
            throw VbError(VbError::kTypeMismatch, std::string("no field for ") + name);
    });
}

} // namespace

void ResetAutoConditions(LayoutConditionSet& set)
{
    // The start values of the records are their member initialisers; the
    // reset writes them, apart from the values it has always left alone.
    set.LayoutRanges = typLayoutRanges{};

    const typLayoutConditions start;
    typLayoutConditions& c = set.LayoutConditions;
    c.VerticalSpacingMode = start.VerticalSpacingMode;
    c.VerticalSpacingRatio = start.VerticalSpacingRatio;
    c.VerticalSpacingFixed = start.VerticalSpacingFixed;
    c.FreeLengthRoundMode = start.FreeLengthRoundMode;
    c.FreeLengthRoundUnit = start.FreeLengthRoundUnit;
    c.InsertionMarginMode = start.InsertionMarginMode;
    c.InsertionMargin = start.InsertionMargin;
    c.SlipAngleMode = start.SlipAngleMode;
    c.SlipAngleFixed = start.SlipAngleFixed;
    c.DrillDiameterMode = start.DrillDiameterMode;
    c.DrillDiameter = start.DrillDiameter;
    c.RebarLengthMode = start.RebarLengthMode;
    c.BearingCalcFlag = start.BearingCalcFlag;

    set.SlopeProtectionCost = typSlopeProtectionCost{};

    set.AutoCondAN = typAutoCondAN{};

    const std::int16_t ahLimit = set.AutoCondAH.VirtualBeamWidthLimit;
    set.AutoCondAH = typAutoCondAH{};
    set.AutoCondAH.VirtualBeamWidthLimit = ahLimit;

    const typAutoCondAJ ajBefore = set.AutoCondAJ;
    set.AutoCondAJ = typAutoCondAJ{};
    set.AutoCondAJ.HeightFixed = ajBefore.HeightFixed;
    set.AutoCondAJ.WidthFixed = ajBefore.WidthFixed;
    set.AutoCondAJ.VerticalGapFixed = ajBefore.VerticalGapFixed;
    set.AutoCondAJ.HorizontalGapFixed = ajBefore.HorizontalGapFixed;

    const std::int16_t arLimit = set.AutoCondAR.VirtualBeamWidthLimit;
    set.AutoCondAR = typAutoCondAR{};
    set.AutoCondAR.VirtualBeamWidthLimit = arLimit;

    set.AutoCondAG = typAutoCondAG{};
}

void ResetRsiSettings(typLayoutConditions& conditions)
{
    conditions.RsiInjectionType = 1;
    conditions.RsiRepeatPourNum = 1;
}

void ConvertOldLayoutConditions1(const typAutoCondAHOld& old, typAutoCondAH& current)
{
    TakeFieldsByName(old, current);
    current.Spare1 = 0;
}

void ConvertOldLayoutConditions2(const typAutoCondANOld& oldAN, const typAutoCondAROld& oldAR, typAutoCondAN& currentAN,
                                 typAutoCondAR& currentAR)
{
    TakeFieldsByName(oldAN, currentAN);
    if (currentAN.CutOverhang == 1)
        currentAN.Spare3 = 0;
    TakeFieldsByName(oldAR, currentAR);
    if (currentAR.CutOverhang == 1)
        currentAR.Spare1 = 0;
}

} // namespace tarvek::layout

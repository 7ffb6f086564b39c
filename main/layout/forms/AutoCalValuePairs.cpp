#include "main/layout/forms/AutoCalValuePairs.h"

namespace tarvek::layout {

#define AC_PAIR(field, options, page, caption, unit, max, rule, rec, name)                                             \
    ValuePair                                                                                                          \
    {                                                                                                                  \
        field, options, page, caption, unit, max, PairEmptyRule::rule,                                                 \
            [](LayoutConditionSet& s) -> std::int16_t& { return s.rec.name##Mode; },                                   \
            [](LayoutConditionSet& s) -> double& { return s.rec.name##Fixed; },                                        \
            [](LayoutConditionSet& s) -> double& { return s.rec.name##Ratio; }                                         \
    }

const std::array<ValuePair, 18> kValuePairs{
    AC_PAIR("imNum1", "OptionKon1", 2, "上側", "×縦間隔", 9.99, Kept, AutoCondAN, TopOverhang),
    AC_PAIR("imNum2", "OptionKon2", 2, "下側", "×縦間隔", 9.99, Kept, AutoCondAN, BottomOverhang),
    AC_PAIR("imNum3", "OptionKon3", 2, "左側", "×水平間隔", 9.99, Kept, AutoCondAN, LeftOverhang),
    AC_PAIR("imNum4", "OptionKon4", 2, "右側", "×水平間隔", 9.99, Kept, AutoCondAN, RightOverhang),
    AC_PAIR("imNumhei1", "Optionhei1", 3, "縦長", "×スパン長", 1.0, Zero, AutoCondAH, Height),
    AC_PAIR("imNumhei2", "Optionhei2", 3, "横長", "×スパン長", 1.0, Zero, AutoCondAH, Width),
    AC_PAIR("imNumhei3", "Optionhei3", 3, "縦方向", "×スパン長", 0.99, ZeroAndClear, AutoCondAH, VerticalGap),
    AC_PAIR("imNumhei4", "Optionhei4", 3, "横方向", "×スパン長", 0.99, ZeroAndClear, AutoCondAH, HorizontalGap),
    AC_PAIR("imNumJyu1", "OptionJyu1", 4, "縦長", "×スパン長", 1.0, Zero, AutoCondAJ, Height),
    AC_PAIR("imNumJyu2", "OptionJyu2", 4, "横長", "×スパン長", 1.0, Zero, AutoCondAJ, Width),
    AC_PAIR("imNumJyu3", "OptionJyu3", 4, "縦方向", "×スパン長", 0.99, ZeroAndClear, AutoCondAJ, VerticalGap),
    AC_PAIR("imNumJyu4", "OptionJyu4", 4, "横方向", "×スパン長", 0.99, ZeroAndClear, AutoCondAJ, HorizontalGap),
    AC_PAIR("imNumRen1", "OptionRen1", 5, "上側", "×スパン長", 9.99, Zero, AutoCondAR, TopOverhang),
    AC_PAIR("imNumRen2", "OptionRen2", 5, "下側", "×スパン長", 9.99, Zero, AutoCondAR, BottomOverhang),
    AC_PAIR("imNumRen3", "OptionRen3", 5, "左側", "×スパン長", 9.99, Zero, AutoCondAR, LeftOverhang),
    AC_PAIR("imNumRen4", "OptionRen4", 5, "右側", "×スパン長", 9.99, Zero, AutoCondAR, RightOverhang),
    AC_PAIR("imNumNiji1", "OptionNiji1", 6, "縦方向", "×スパン長", 9.99, Zero, AutoCondAG, VerticalGap),
    AC_PAIR("imNumNiji2", "OptionNiji2", 6, "横方向", "×スパン長", 9.99, Zero, AutoCondAG, HorizontalGap),
};

#undef AC_PAIR

// The box-out diameter of pages 2 to 5.
float& acBoxOut(LayoutConditionSet& s, int i)
{
    switch (i) {
    case 0:
        return s.AutoCondAN.BoxOutDiameter;
    case 1:
        return s.AutoCondAH.BoxOutDiameter;
    case 2:
        return s.AutoCondAJ.BoxOutDiameter;
    default:
        return s.AutoCondAR.BoxOutDiameter;
    }
}

} // namespace tarvek::layout

#pragma once
// The conditions of the automatic layout search: the three search ranges,
// the general placement rules, the rough cost of slope-protection works and
// one shape record per reaction-body family.
//
// There is one set per design case (LayoutConditionSet). A default-constructed
// set holds the start values of a new case: the values ResetAutoConditions
// and ResetRsiSettings write, the attachment-angle limit not entered, and 0
// in every value no reset writes. A value that no reset writes keeps, in a
// running program, whatever the previous case left until a project file
// supplies one.
//
// Types: 16-bit integers are int16_t; a Boolean is an int16_t holding -1 or
// 0; a "check value" an int16_t holding the check box's 1 or 0; a "mode" 0
// uses the fixed value (固定値) and 1 the ratio times the span or spacing
// named by the field (スパン長に連動).
//
// The five family records and SlopeProtectionCost reach the project file
// field by field in the order of forEachField; the ranges and general
// conditions as the lists at the end of this file say.

#include "common/notentered.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace tarvek::layout {
// The row tables of a pattern hold rows 0..100.
inline constexpr int kLayoutRowCount = 101;
using RowLengths = std::array<double, kLayoutRowCount>;

// Start, end and step of the three search ranges.
struct typLayoutRanges {
    // horizontal spacing a of the anchors (m); the step is headed "ピッチ"
    std::array<double, 3> SpacingRange{};
    // number of construction rows m, held as a Double
    std::array<double, 3> RowRange{};
    // anchor inclination α (degrees); kNotEnteredDouble = not entered
    std::array<double, 3> InclinationRange{kNotEnteredDouble, kNotEnteredDouble, kNotEnteredDouble};

    bool operator==(const typLayoutRanges&) const = default;
};

// Stored range by range element: start of all three, then end, then step.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typLayoutRanges>
void forEachField(R& r, V&& visit)
{
    for (int i = 0; i < 3; ++i) {
        visit("SpacingRange", r.SpacingRange[i]);
        visit("RowRange", r.RowRange[i]);
        visit("InclinationRange", r.InclinationRange[i]);
    }
}

// The general conditions, one value each.
struct typLayoutConditions {
    // 0 vertical spacing = VerticalSpacingRatio × horizontal spacing ("水平間隔に連動"),
    // 1 vertical spacing = VerticalSpacingFixed ("縦間隔固定")
    std::int16_t VerticalSpacingMode = 0;
    double VerticalSpacingRatio = 1.0;
    double VerticalSpacingFixed = 0.0; // m
    // rounding of the free length: 0 "0.5(m)", 1 "1.0(m)", 2 "任意"
    double FreeLengthRoundMode = 0.0;
    // the length typed for "任意" (m); the search puts the unit in force here
    double FreeLengthRoundUnit = 0.5;
    // insertion margin into the anchorage ground: 0 "0.5(m)", 1 "1.0(m)", 2 "任意"
    double InsertionMarginMode = 1.0;
    // the margin in force (m), set from the mode when the dialog is accepted
    double InsertionMargin = 0.5;
    // 0 perpendicular to the anchorage-ground line, 1 along the anchor
    std::int16_t InsertionMarginDirection = 0;
    // slip-surface angle θ: 0 "角度指定", 1 "作図平均", 2 "単純平均"
    std::int16_t SlipAngleMode = 1;
    // θ of mode 0 (degrees); kNotEnteredDouble = not entered
    double SlipAngleFixed = kNotEnteredDouble;
    // drilling diameter: 0 the value registered for each tendon, 1 DrillDiameter
    std::int16_t DrillDiameterMode = 0;
    std::int16_t DrillDiameter = 0; // mm; 0 = not entered
    // rebar placement length of the site-frame sections: 0 "直接入力", 1 "芯かぶりから計算"
    std::int16_t RebarLengthMode = 0;
    // Boolean: the attachment angle between anchor and reaction body is limited
    std::int16_t LimitAttachAngle = 0;
    // δ = ± this angle (degrees); kNotEnteredDouble = not entered
    double AttachAngleLimit = kNotEnteredDouble;
    // Boolean: the thicknesses of the case's thickness list are added to the anchor length
    std::int16_t OtherThicknessOn = 0;
    // Boolean: the search records its placement images as a film; not stored
    std::int16_t FilmEnabled = 0;
    std::string FilmPath; // file of the film; not stored
    // Boolean, always 0: copied into bolShiatuCalcONOFF of the reaction-body record
    std::int16_t BearingCalcFlag = 0;
    // injection-hole type of RSI ground anchors: 0 "Ａタイプ（100cm)", 1 "Ｂタイプ（50cm）"
    std::int16_t RsiInjectionType = 1;
    std::int16_t RsiRepeatPourNum = 1; // repeated-injection count of RSI anchors
    // soil around the bond zone of SSL-P300 anchors: 0 "粘性土", 1 "砂質土", 2 "軟岩"
    std::int16_t SslRestraintSoil = 0;
    // ground code handed to the cost estimate for anchors of method code 15,
    // of method 16 with specification number 0, and of method 16 with another
    std::array<std::int16_t, 3> SpecialAnchorSoilCodes{};
    // Boolean: the dialog has been accepted in this case; not stored
    std::int16_t LayoutConditionsSet = 0;
    // copies of DrillDiameterMode and DrillDiameter taken when the dialog is accepted; not stored
    std::int16_t SearchDrillDiameterMode = 0;
    std::int16_t SearchDrillDiameter = 0;
    // stored and read back, otherwise unused (the oldest files keep their
    // slip-surface angle in the second)
    std::int16_t LayoutStoredInt1 = 0;
    std::int16_t LayoutStoredInt2 = 0;

    bool operator==(const typLayoutConditions&) const = default;
};

// The rough-cost conditions of slope-protection works. Holds a String, so it
// is copied field by field.
struct typSlopeProtectionCost {
    std::int16_t Considered = 0;                   // check value: "のり面保護工考慮"
    std::string Name = "のり枠";                   // name of the work ("名称")
    std::int16_t UnitPrice = 0;                    // thousand yen per m2
    float DailyOutput = tarvek::kNotEnteredSingle; // m2 per day; kNotEnteredSingle = not entered

    bool operator==(const typSlopeProtectionCost&) const = default;
};

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typSlopeProtectionCost>
void forEachField(R& r, V&& visit)
{
    visit("Considered", r.Considered);
    visit("Name", r.Name);
    visit("UnitPrice", r.UnitPrice);
    visit("DailyOutput", r.DailyOutput);
}

// ---- The five family records -------------------------------------------------
// Plain records without strings. Fields marked spare are carried, stored
// and reset but read by nobody. Each record and each older layout is its
// list of fields, X(type, name, start value) in stored order, which declares the members
// with their start values and lists them for forEachField.

// Runs of fields that several layouts share in the same place and with the same
// start values: each is written once here.
#define LAYOUT_OVERHANG_FIELDS(X)                                                                                      \
    X(std::int16_t, TopOverhangMode, 1)                                                                                \
    X(double, TopOverhangFixed, 0.0)                                                                                   \
    X(double, TopOverhangRatio, 0.5)                                                                                   \
    X(std::int16_t, BottomOverhangMode, 1)                                                                             \
    X(double, BottomOverhangFixed, 0.0)                                                                                \
    X(double, BottomOverhangRatio, 0.5)                                                                                \
    X(std::int16_t, LeftOverhangMode, 1)                                                                               \
    X(double, LeftOverhangFixed, 0.0)                                                                                  \
    X(double, LeftOverhangRatio, 0.5)                                                                                  \
    X(std::int16_t, RightOverhangMode, 1)                                                                              \
    X(double, RightOverhangFixed, 0.0)                                                                                 \
    X(double, RightOverhangRatio, 0.5)
#define LAYOUT_BODY_SIZE_FIELDS(X)                                                                                     \
    X(std::int16_t, HeightMode, 1)                                                                                     \
    X(double, HeightFixed, 0.0)                                                                                        \
    X(double, HeightRatio, 1.0)                                                                                        \
    X(std::int16_t, WidthMode, 1)                                                                                      \
    X(double, WidthFixed, 0.0)                                                                                         \
    X(double, WidthRatio, 1.0)
#define LAYOUT_GAP_FIELDS(X)                                                                                           \
    X(std::int16_t, VerticalGapMode, 1)                                                                                \
    X(double, VerticalGapFixed, 0.0)                                                                                   \
    X(double, VerticalGapRatio, 0.5)                                                                                   \
    X(std::int16_t, HorizontalGapMode, 1)                                                                              \
    X(double, HorizontalGapFixed, 0.0)                                                                                 \
    X(double, HorizontalGapRatio, 0.5)

// Crib frames: the vertical beam runs down the slope, the horizontal beam
// across it. Ratios of the top and bottom overhang multiply the vertical
// spacing, of the left and right overhang the horizontal spacing.
#define LAYOUT_AUTOCONDAN_FIELDS_1_5(X)                                                                                \
    X(std::int16_t, Spare1, 0)                                                                                         \
    X(double, Spare2, 0.0)                                                                                             \
    X(double, HorizontalSpanCount, 4.0) /* anchor spans along one horizontal beam */                                   \
    X(std::int16_t, CutOverhang, 0)     /* check value: an overhang leaving the range is cut back */                   \
    X(double, MinCutOverhang, 0.0)      /* m: a shorter cut overhang makes the overhang impossible */
#define LAYOUT_AUTOCONDAN_FIELDS_6_7(X)                                                                                \
    X(std::int16_t, Spare3, 1)                                                                                         \
    X(double, Spare4, 0.5)
#define LAYOUT_AUTOCONDAN_FIELDS_8_24(X)                                                                               \
    LAYOUT_OVERHANG_FIELDS(X)                                                                                          \
    X(std::int16_t, SmallBeams, 0)           /* check value: small beams, rough cost only */                           \
    X(double, SmallBeamSpacing, 0.0)         /* m: small beams where the beam spacing is at least this */              \
    X(std::int16_t, SmallBeamSectionMode, 0) /* 0 as the main beam, 1 width = height = SmallBeamSize */                \
    X(double, SmallBeamSize, 0.0)            /* mm */                                                                  \
    X(float, BoxOutDiameter, 0.0f)           /* mm: D1 of the anchor box-out; 0 = not entered */

// Flat-plate blocks. Lengths are the body's size down the slope (縦長) and
// across (横長), gaps the clear spacing between neighbouring bodies; ratios
// multiply the span in that direction.
#define LAYOUT_AUTOCONDAH_FIELDS_1_16(X)                                                                               \
    X(std::int16_t, VirtualBeamWidthType, 2)  /* formula 0 "b = u + d" ... 7 "b = 2・h" */                            \
    X(std::int16_t, VirtualBeamWidthLimit, 0) /* 0 limited by the member section, 1 not; no reset */                   \
    X(std::int16_t, PlacementMethod, 1)       /* 0 lengths, 1 clear spacing, 2 smallest shape by qa */                 \
    LAYOUT_BODY_SIZE_FIELDS(X)                                                                                         \
    LAYOUT_GAP_FIELDS(X)                                                                                               \
    X(float, BoxOutDiameter, 0.0f)
#define LAYOUT_AUTOCONDAH_FIELDS_17(X) X(std::int16_t, Spare1, 0)

// Cross blocks; the meanings of the flat-plate blocks where the names agree.
// The fixed beam (fields 14 to 16) is never offered by the dialog.
#define LAYOUT_AUTOCONDAJ_FIELDS(X)                                                                                    \
    X(std::int16_t, PlacementMethod, 1) /* 0 lengths, 1 clear spacing, 2 fixed beam length */                          \
    LAYOUT_BODY_SIZE_FIELDS(X)                                                                                         \
    LAYOUT_GAP_FIELDS(X)                                                                                               \
    X(std::int16_t, BeamFixMode, 0) /* 0 "梁幅固定", 1 "梁長固定" */                                           \
    X(double, BeamWidthFixed, 0.0)  /* mm */                                                                           \
    X(double, BeamLengthFixed, 0.0) /* m */                                                                            \
    X(float, BoxOutDiameter, 0.0f)

// Continuous plates; overhangs as for crib frames, every ratio multiplying
// the span.
#define LAYOUT_AUTOCONDAR_FIELDS_1_5(X)                                                                                \
    X(std::int16_t, VirtualBeamWidthType, 2)                                                                           \
    X(std::int16_t, VirtualBeamWidthLimit, 0) /* no reset */                                                           \
    X(std::int16_t, HorizontalSpanCount, 4)                                                                            \
    X(std::int16_t, CutOverhang, 0)                                                                                    \
    X(double, MinCutOverhang, 0.0)
#define LAYOUT_AUTOCONDAR_FIELDS_6_7(X)                                                                                \
    X(std::int16_t, Spare1, 1)                                                                                         \
    X(double, Spare2, 0.5)
#define LAYOUT_AUTOCONDAR_FIELDS_8_20(X)                                                                               \
    LAYOUT_OVERHANG_FIELDS(X)                                                                                          \
    X(float, BoxOutDiameter, 0.0f)

// GRASP, precast products and other product families.
#define LAYOUT_AUTOCONDAG_FIELDS(X)                                                                                    \
    X(std::int16_t, PlacementMode, 1) /* 0 largest size, 1 smallest size, 2 largest with a given gap */                \
    LAYOUT_GAP_FIELDS(X)                                                                                               \
    X(std::int16_t, ExcludeSmall, 0)                       /* Boolean */                                               \
    X(double, ExcludeSizeLimit, tarvek::kNotEnteredDouble) /* cm */                                                    \
    X(std::int16_t, IgnorePlacementCheck, 0)               /* Boolean */                                               \
    X(std::int16_t, Tilt45, 0)                             /* Boolean: semi-square products only */                    \
    X(std::int16_t, MinSizeByAnchorForce, 0)               /* Boolean: else by the bearing capacity */

#define LAYOUT_AUTOCONDAN_FIELDS(X)                                                                                    \
    LAYOUT_AUTOCONDAN_FIELDS_1_5(X) LAYOUT_AUTOCONDAN_FIELDS_6_7(X) LAYOUT_AUTOCONDAN_FIELDS_8_24(X)
#define LAYOUT_AUTOCONDAH_FIELDS(X) LAYOUT_AUTOCONDAH_FIELDS_1_16(X) LAYOUT_AUTOCONDAH_FIELDS_17(X)
#define LAYOUT_AUTOCONDAR_FIELDS(X)                                                                                    \
    LAYOUT_AUTOCONDAR_FIELDS_1_5(X) LAYOUT_AUTOCONDAR_FIELDS_6_7(X) LAYOUT_AUTOCONDAR_FIELDS_8_20(X)
#define LAYOUT_AUTOCONDANOLD_FIELDS(X) LAYOUT_AUTOCONDAN_FIELDS_1_5(X) LAYOUT_AUTOCONDAN_FIELDS_8_24(X)
#define LAYOUT_AUTOCONDAROLD_FIELDS(X) LAYOUT_AUTOCONDAR_FIELDS_1_5(X) LAYOUT_AUTOCONDAR_FIELDS_8_20(X)
#define LAYOUT_AUTOCONDAHOLD_FIELDS(X) LAYOUT_AUTOCONDAH_FIELDS_1_16(X)

#define LAYOUT_DECLARE_FIELD(type, name, start) type name = start;

struct typAutoCondAN {
    LAYOUT_AUTOCONDAN_FIELDS(LAYOUT_DECLARE_FIELD)

    bool operator==(const typAutoCondAN&) const = default;
};

struct typAutoCondAH {
    LAYOUT_AUTOCONDAH_FIELDS(LAYOUT_DECLARE_FIELD)

    bool operator==(const typAutoCondAH&) const = default;
};

struct typAutoCondAJ {
    LAYOUT_AUTOCONDAJ_FIELDS(LAYOUT_DECLARE_FIELD)

    bool operator==(const typAutoCondAJ&) const = default;
};

struct typAutoCondAR {
    LAYOUT_AUTOCONDAR_FIELDS(LAYOUT_DECLARE_FIELD)

    bool operator==(const typAutoCondAR&) const = default;
};

struct typAutoCondAG {
    LAYOUT_AUTOCONDAG_FIELDS(LAYOUT_DECLARE_FIELD)

    bool operator==(const typAutoCondAG&) const = default;
};

// Older layouts, only for reading project files of older versions: the
// crib-frame and continuous-plate records without their fields 6 and 7,
// the flat-plate-block record without its last field. They start blank.
#define LAYOUT_DECLARE_BLANK_FIELD(type, name, start) type name{};

struct typAutoCondANOld {
    LAYOUT_AUTOCONDANOLD_FIELDS(LAYOUT_DECLARE_BLANK_FIELD)

    bool operator==(const typAutoCondANOld&) const = default;
};

struct typAutoCondAROld {
    LAYOUT_AUTOCONDAROLD_FIELDS(LAYOUT_DECLARE_BLANK_FIELD)

    bool operator==(const typAutoCondAROld&) const = default;
};

struct typAutoCondAHOld {
    LAYOUT_AUTOCONDAHOLD_FIELDS(LAYOUT_DECLARE_BLANK_FIELD)

    bool operator==(const typAutoCondAHOld&) const = default;
};

#define LAYOUT_VISIT_FIELD(type, name, start) visit(#name, r.name);

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typAutoCondAN>
void forEachField(R& r, V&& visit)
{
    LAYOUT_AUTOCONDAN_FIELDS(LAYOUT_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typAutoCondAH>
void forEachField(R& r, V&& visit)
{
    LAYOUT_AUTOCONDAH_FIELDS(LAYOUT_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typAutoCondAJ>
void forEachField(R& r, V&& visit)
{
    LAYOUT_AUTOCONDAJ_FIELDS(LAYOUT_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typAutoCondAR>
void forEachField(R& r, V&& visit)
{
    LAYOUT_AUTOCONDAR_FIELDS(LAYOUT_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typAutoCondAG>
void forEachField(R& r, V&& visit)
{
    LAYOUT_AUTOCONDAG_FIELDS(LAYOUT_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typAutoCondANOld>
void forEachField(R& r, V&& visit)
{
    LAYOUT_AUTOCONDANOLD_FIELDS(LAYOUT_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typAutoCondAROld>
void forEachField(R& r, V&& visit)
{
    LAYOUT_AUTOCONDAROLD_FIELDS(LAYOUT_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typAutoCondAHOld>
void forEachField(R& r, V&& visit)
{
    LAYOUT_AUTOCONDAHOLD_FIELDS(LAYOUT_VISIT_FIELD)
}

// ---- The set of one case -------------------------------------------------------

struct LayoutConditionSet {
    typLayoutRanges LayoutRanges;
    typLayoutConditions LayoutConditions;
    typSlopeProtectionCost SlopeProtectionCost;
    typAutoCondAN AutoCondAN;
    typAutoCondAH AutoCondAH;
    typAutoCondAJ AutoCondAJ;
    typAutoCondAR AutoCondAR;
    typAutoCondAG AutoCondAG;

    bool operator==(const LayoutConditionSet&) const = default;
};

// Puts the start values into the ranges, the general conditions it covers
// (vertical spacing, free-length rounding, insertion margin and its mode,
// slip-surface angle, drilling diameter, rebar length mode,
// BearingCalcFlag), SlopeProtectionCost and the five family records. It
// leaves InsertionMarginDirection, VirtualBeamWidthLimit of AutoCondAH and
// AutoCondAR, the four fixed lengths of AutoCondAJ (fields 3, 6, 9, 12) and
// every other general condition as they are.
void ResetAutoConditions(LayoutConditionSet& set);

// RsiInjectionType and RsiRepeatPourNum 1.
void ResetRsiSettings(typLayoutConditions& conditions);

// The lift of an older layout as a file of its version left it. AutoCondAH
// takes fields 1 to 16 of the old record and field 17 becomes 0. AutoCondAN
// and AutoCondAR take every old field into the field of the same name; their
// fields 6 and 7, which the old layout lacks, keep their values (the reset
// the reader runs first gives 1 and 0.5), except that field 6 becomes 0 when
// the taken CutOverhang is 1.
void ConvertOldLayoutConditions1(const typAutoCondAHOld& old, typAutoCondAH& current);
void ConvertOldLayoutConditions2(const typAutoCondANOld& oldAN, const typAutoCondAROld& oldAR, typAutoCondAN& currentAN,
                                 typAutoCondAR& currentAR);

// ---- Field lists of the project data file ------------------------------------------
// The general conditions reach the file in several places among the other
// values of the case. These lists give the ones that are conditions of the
// layout search, each in its stored order; visit(name, field) as for
// forEachField.

// The placement rules written together: vertical spacing, slip-surface
// angle mode, free-length rounding and insertion margin.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typLayoutConditions>
void forEachPlacementRuleField(R& r, V&& visit)
{
    visit("VerticalSpacingFixed", r.VerticalSpacingFixed);
    visit("VerticalSpacingRatio", r.VerticalSpacingRatio);
    visit("VerticalSpacingMode", r.VerticalSpacingMode);
    visit("LayoutStoredInt1", r.LayoutStoredInt1);
    visit("SlipAngleMode", r.SlipAngleMode);
    visit("LayoutStoredInt2", r.LayoutStoredInt2);
    visit("FreeLengthRoundUnit", r.FreeLengthRoundUnit);
    visit("InsertionMargin", r.InsertionMargin);
    visit("InsertionMarginMode", r.InsertionMarginMode);
    visit("FreeLengthRoundMode", r.FreeLengthRoundMode);
}

// The drilling diameter and the rebar length mode, written together.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typLayoutConditions>
void forEachDrillingField(R& r, V&& visit)
{
    visit("DrillDiameterMode", r.DrillDiameterMode);
    visit("DrillDiameter", r.DrillDiameter);
    visit("RebarLengthMode", r.RebarLengthMode);
}

// The attachment-angle limit, written together.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typLayoutConditions>
void forEachAttachAngleField(R& r, V&& visit)
{
    visit("LimitAttachAngle", r.LimitAttachAngle);
    visit("AttachAngleLimit", r.AttachAngleLimit);
}

} // namespace tarvek::layout

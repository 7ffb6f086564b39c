#pragma once
// The arithmetic of the crib-frame quantity table: the check that every
// value a wanted row needs is entered, and the building of the item rows,
// their formulas and the notes from the quantity conditions.

#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"

#include <string>

namespace tarvek::cad::slope {

// The quantity conditions a check can find missing, as the dialog's fields.
enum class WakuField {
    None,
    VerticalLength,    // La
    HorizontalLength,  // Lb
    TotalLength,       // Lo
    GridPoints,        // N
    FrameWidth,        // b
    FrameHeight,       // h
    MortarFactor,      // K
    FormworkFactor,    // Kt
    RebarUnitMass,     // Wm
    RebarsPerSide,     // Nm
    RebarFactor,       // Km
    MainAnchorLength,  //
    MainAnchors,       // Na
    SubAnchorLength,   //
    SubAnchors,        // Nb
    SlopeArea,         // Ao
    Gradient,          // n
    DeductedLength,    // Lf
    MainRebarDiameter, //
    MainAnchorDiameter,
    SubAnchorDiameter,
};

// The largest magnitude a double of the conditions may have to count as
// entered. The dialog's fields stay far below it; a frame total taken from
// a drawing could not, and would then overflow the formulas or fill a cell
// with dozens of digits.
inline constexpr double kWakuLargestValue = 1e15;

// True when a double holds an entered value: not the marker, finite and
// within kWakuLargestValue. An int is entered when it is not the marker.
bool IsWakuEntered(double value) noexcept;
bool IsWakuEntered(int value) noexcept;

// The first value missing for the wanted rows, None when every one is
// entered. In order: La and Lb with separate lengths (else Lo); N, b, h;
// with the shotcrete rows the main rebar diameter, Wm, Nm and, when the
// correction is on, K, Kt, Km; with the anchor rows the main anchor
// diameter, its length, Na, the auxiliary diameter, its length, Nb; with the
// inner area Ao; with the drain-cut concrete La (also when the lengths are
// not separate: its length is taken from La), n, Lf. A diameter is missing
// when it has no name (-1 or any other index outside the list).
WakuField FirstMissingWakuField(const WAKU_INPUTDATA& input);

// The check on OK: true when nothing is missing; then, with separate
// lengths, Lo := La + Lb. A failed check leaves `input` unchanged.
bool CheckInputData(WAKU_INPUTDATA& input);

// The dialog's message when the check fails.
inline constexpr const char* kWakuCheckFailedText = "値が正しくないか、入力されていません。";

// Rounding of the formulas: half up at 3 and at 2 decimals by the core's
// decimal-safe Marume45.
double WakuR3(double value);
double WakuR2(double value);

// Builds the item rows and notes from checked conditions: the 規格, 計算式
// and 数量 cells of the rows, their use flags, and the notes; sets Lo :=
// La + Lb with separate lengths. The 種別 and 単位 cells are the dialog's
// (WriteWakuRowCatalogue). Runs the check first: when it fails, false and
// both records unchanged.
bool MakeSuuryouHyouData(WAKU_INPUTDATA& input, CWakuSuuryouHyouData& table);

} // namespace tarvek::cad::slope

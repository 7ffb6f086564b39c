/*
 * Turns the quantity conditions into the rows, formula texts and notes of the quantity table.
 * MakeSuuryouHyouData runs CheckInputData, which relies on FirstMissingWakuField, then computes
 * top to bottom: frame length first, then shotcrete, anchors, drain-cut concrete and inner area.
 * Rounded results of earlier steps feed the later ones, and the formula texts print those same
 * values, so the order of the blocks matters. Work is done on copies of both records, which are
 * written back together at the end.
 */
#include "cad/slopecommands/engine/cribquantity/QuantityRows.h"

#include "platform/cadcore/Rounding.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace tarvek::cad::slope {

namespace {

using WakuArg = std::variant<double, int>;

// Fills the placeholders of one of the table's fixed patterns: "%.Nlf" (N
// one digit) takes the next double, "%d" the next int. The patterns are the
// literals below, never a text from data; a placeholder without its value,
// or a value of the other kind, is a fault of this file.
std::string wakuFill(std::string_view pattern, std::initializer_list<WakuArg> args)
{
    // Scans once, left to right, so the arguments must stand in the order of their placeholders.
    // With {La, Lb}, "%.2lf+%.2lf" prints La first.
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        // A '%' wants a value whatever follows it, so a literal percent sign can't be written in a
        // pattern, not even as "%%".
        if (next == args.end())
            throw std::logic_error("quantity pattern without its value");
        if (pattern.compare(i, 2, "%d") == 0) {
            // std::get throws std::bad_variant_access when the value is of the other kind, so pass
            // a double for "%.Nlf" and an int for "%d"; no conversion takes place.
            out += std::to_string(std::get<int>(*next++));
            i += 1;
        } else if (pattern.size() >= i + 5 && pattern.compare(i, 2, "%.") == 0 &&
                   pattern.compare(i + 3, 2, "lf") == 0) {
            // The decimals are the character after the dot: in "%.3lf", '3' - '0' gives 3. The
            // placeholder is five characters long, so i moves on by 4 here and by 1 in the loop
            // head.
            out += WakuFixed(std::get<double>(*next++), pattern[i + 2] - '0');
            i += 4;
        } else {
            throw std::logic_error("quantity pattern with an unknown placeholder");
        }
    }
    if (next != args.end())
        throw std::logic_error("quantity pattern with a value left over");
    return out;
}

void wakuValue(CWakuSuuryouHyouData& t, int row, double value, int decimals)
{
    t.SetItemValue(kWakuColValue, row, value, decimals);
}

// Whole counts go in through SetItemInt, so the caller has no decimals to choose, unlike with
// wakuValue.
void wakuCount(CWakuSuuryouHyouData& t, int row, int value)
{
    t.SetItemInt(kWakuColValue, row, value);
}

void wakuFormula(CWakuSuuryouHyouData& t, int row, const std::string& text)
{
    t.SetItemText(kWakuColFormula, row, text);
}

void wakuSpec(CWakuSuuryouHyouData& t, int row, const std::string& text)
{
    t.SetItemText(kWakuColSpec, row, text);
}

} // namespace

// The limit is on the magnitude, so a negative value such as a deducted length of -4.00 counts as
// entered. Exactly 1e15 still passes.
bool IsWakuEntered(double value) noexcept
{
    return !IsUnset(value) && std::isfinite(value) && std::fabs(value) <= kWakuLargestValue;
}

bool IsWakuEntered(int value) noexcept
{
    return !IsUnset(value);
}

WakuField FirstMissingWakuField(const WAKU_INPUTDATA& d)
{
    // Only the value 1 means separate lengths; any other number falls to the total. CheckInputData
    // and MakeSuuryouHyouData test the same way, and the three must stay in step or a length would
    // be used that was not checked.
    if (d.separateLengths == 1) {
        if (!IsWakuEntered(d.verticalLength))
            return WakuField::VerticalLength;
        if (!IsWakuEntered(d.horizontalLength))
            return WakuField::HorizontalLength;
    } else if (!IsWakuEntered(d.totalLength)) {
        return WakuField::TotalLength;
    }
    if (!IsWakuEntered(d.gridPoints))
        return WakuField::GridPoints;
    if (!IsWakuEntered(d.frameWidth))
        return WakuField::FrameWidth;
    if (!IsWakuEntered(d.frameHeight))
        return WakuField::FrameHeight;
    if (d.showShotcrete) {
        if (!IsWakuDiameter(d.mainRebarDiameter))
            return WakuField::MainRebarDiameter;
        if (!IsWakuEntered(d.rebarUnitMass))
            return WakuField::RebarUnitMass;
        if (!IsWakuEntered(d.rebarsPerSide))
            return WakuField::RebarsPerSide;
        // The correction factors are looked at only inside the shotcrete case, so a ticked
        // correction without shotcrete rows never makes the check fail.
        if (d.correctionOn) {
            if (!IsWakuEntered(d.mortarFactor))
                return WakuField::MortarFactor;
            if (!IsWakuEntered(d.formworkFactor))
                return WakuField::FormworkFactor;
            if (!IsWakuEntered(d.rebarFactor))
                return WakuField::RebarFactor;
        }
    }
    if (d.showAnchors) {
        if (!IsWakuDiameter(d.mainAnchorDiameter))
            return WakuField::MainAnchorDiameter;
        if (!IsWakuEntered(d.mainAnchorLength))
            return WakuField::MainAnchorLength;
        if (!IsWakuEntered(d.mainAnchors))
            return WakuField::MainAnchors;
        if (!IsWakuDiameter(d.subAnchorDiameter))
            return WakuField::SubAnchorDiameter;
        if (!IsWakuEntered(d.subAnchorLength))
            return WakuField::SubAnchorLength;
        if (!IsWakuEntered(d.subAnchors))
            return WakuField::SubAnchors;
    }
    if (d.showInnerArea && !IsWakuEntered(d.slopeArea))
        return WakuField::SlopeArea;
    if (d.showDrainCut) {
        // The drain-cut length is taken from La, so La is wanted here also
        // when only the total is entered (the dialog then enables La).
        if (!IsWakuEntered(d.verticalLength))
            return WakuField::VerticalLength;
        if (!IsWakuEntered(d.gradient))
            return WakuField::Gradient;
        if (!IsWakuEntered(d.deductedLength))
            return WakuField::DeductedLength;
    }
    return WakuField::None;
}

bool CheckInputData(WAKU_INPUTDATA& input)
{
    if (FirstMissingWakuField(input) != WakuField::None)
        return false;
    // The sum waits until the check has passed, so an unset marker in La or Lb never gets into the
    // total, and a failed check has changed nothing.
    if (input.separateLengths == 1)
        input.totalLength = input.verticalLength + input.horizontalLength;
    return true;
}

double WakuR3(double value)
{
    return tarvek::cad::Marume45(value, -3, 1, 0);
}

double WakuR2(double value)
{
    return tarvek::cad::Marume45(value, -2, 1, 0);
}

bool MakeSuuryouHyouData(WAKU_INPUTDATA& input, CWakuSuuryouHyouData& table)
{
    // CheckInputData may write the total, so it works on this copy; on failure the caller's input
    // is still as it was.
    WAKU_INPUTDATA d = input;
    if (!CheckInputData(d))
        return false;
    // Built on a copy so that nothing is half written should a rounding
    // ever refuse a value.
    CWakuSuuryouHyouData t = table;
    int noteCount = 0;
    // Notes are numbered from 0 in the order of the calls, so moving an addNote call moves its
    // line in the table. A note that is not wanted leaves no gap.
    auto addNote = [&](const std::string& text) { t.SetNote(noteCount++, text); };

    t.ClearNotes();
    // The row flags are set to 0 or 1 on every build, because t starts as the caller's table and
    // would otherwise keep the flags of an earlier build. A row that is switched off keeps its old
    // cells; only its flag changes here.
    const int separate = d.separateLengths == 1 ? 1 : 0;
    t.SetRowUse(kWakuRowVertical, separate);
    t.SetRowUse(kWakuRowHorizontal, separate);
    t.SetRowUse(kWakuRowTotal, 1);
    t.SetRowUse(kWakuRowGridPoints, 1);
    t.SetRowUse(kWakuRowFrame, 1);

    // Without separate lengths these two may be unset. Lb is then not used, and La is used only by
    // the drain-cut rows, for which the check has asked for it.
    const double La = d.verticalLength;
    const double Lb = d.horizontalLength;
    if (separate) {
        wakuFormula(t, kWakuRowVertical, wakuFill("La ＝ %.2lf m", {La}));
        wakuValue(t, kWakuRowVertical, La, 2);
        wakuFormula(t, kWakuRowHorizontal, wakuFill("Lb ＝ %.2lf m", {Lb}));
        wakuValue(t, kWakuRowHorizontal, Lb, 2);
        d.totalLength = La + Lb;
        wakuFormula(t, kWakuRowTotal, wakuFill("Lo ＝ La+Lb                 ＝ %.2lf+%.2lf", {La, Lb}));
    } else {
        wakuFormula(t, kWakuRowTotal, wakuFill("Lo ＝ %.2lf m", {d.totalLength}));
    }
    const double Lo = d.totalLength;
    wakuValue(t, kWakuRowTotal, Lo, 2);

    const int N = d.gridPoints;
    // Millimetres become metres. The divisor is a double because the width is an int: 300 / 1000.0
    // gives 0.3, where 300 / 1000 would give 0.
    const double b = WakuR3(d.frameWidth / 1000.0);
    const double h = WakuR3(d.frameHeight / 1000.0);
    // The grid points are taken out of the total once each. Lo = 100.00, N = 20 and b = 0.3 give L
    // = 100 - 6 = 94.00. L is rounded here, and the mortar, formwork, drain-cut and inner area
    // rows all go on from the rounded value.
    const double L = WakuR2(Lo - N * b);
    addNote(wakuFill("枠幅 b＝%.3lfm、 枠高 h＝%.3lfm", {b, h}));

    wakuFormula(t, kWakuRowGridPoints, wakuFill("N  ＝ %d ヶ所", {N}));
    wakuCount(t, kWakuRowGridPoints, N);
    wakuFormula(t, kWakuRowFrame, wakuFill("L  ＝ Lo-b×N               ＝ %.2lf-%.3lf×%d", {Lo, b, N}));
    wakuValue(t, kWakuRowFrame, L, 2);

    // With shotcrete on, the check has already ensured the three factors; without it they may be
    // unset, and these tests keep such a value out of k, kt and km. A factor of 0 makes (1 + k)
    // equal 1, so one calculation serves both cases and only the formula text differs.
    const bool corrected = d.correctionOn && IsWakuEntered(d.mortarFactor) && IsWakuEntered(d.formworkFactor) &&
                           IsWakuEntered(d.rebarFactor);
    const double k = corrected ? d.mortarFactor : 0.0;
    const double kt = corrected ? d.formworkFactor : 0.0;
    const double km = corrected ? d.rebarFactor : 0.0;

    if (d.showShotcrete) {
        // With b = h = 0.3, L = 94 and k = 0.35: 0.09 × 94 × 1.35 = 11.421.
        const double V = WakuR3(b * h * L * (1 + k));
        wakuFormula(t, kWakuRowMortar,
                    corrected ? wakuFill("V  ＝ b×h×L×(1+K)        ＝ %.3lf×%.3lf×%.2lf×(1+%.3lf)", {b, h, L, k})
                              : wakuFill("V  ＝ b×h×L               ＝ %.3lf×%.3lf×%.2lf", {b, h, L}));
        wakuValue(t, kWakuRowMortar, V, 3);
        // The mortar specification is not among the checked fields, so it goes into the cell as it
        // stands, even when empty.
        wakuSpec(t, kWakuRowMortar, d.mortarSpec);
        t.SetRowUse(kWakuRowMortar, 1);

        const double Lt = WakuR2((1 + kt) * L);
        wakuFormula(t, kWakuRowFormwork,
                    corrected ? wakuFill("Lt ＝ L×(1+Kt)             ＝ %.2lf×(1+%.3lf)", {L, kt})
                              : wakuFill("Lt ＝ L                     ＝ %.2lf", {L}));
        wakuValue(t, kWakuRowFormwork, Lt, 2);
        // The size is printed from the millimetre values as entered, such as "300×300用", not from
        // the rounded metres b and h.
        wakuSpec(t, kWakuRowFormwork, wakuFill("%d×%d用", {d.frameWidth, d.frameHeight}));
        t.SetRowUse(kWakuRowFormwork, 1);

        const int Nm = d.rebarsPerSide;
        const double Wm = d.rebarUnitMass;
        // The rebar runs along the whole frame: the total Lo, not L.
        const double W = WakuR2(Nm * Lo * 2 * Wm * (1 + km));
        // The factor 2 is the same as the "2段" in the specification cell below. With Nm = 2, Lo =
        // 100, Wm = 1.56 and km = 0.25, W is 2 × 100 × 2 × 1.56 × 1.25 = 780.00.
        wakuFormula(t, kWakuRowRebar,
                    corrected ? wakuFill("W  ＝ Lo×Nm×2×Wm×(1+Km) ＝ %.2lf×%d×2×%.3lf×(1+%.3lf)", {Lo, Nm, Wm, km})
                              : wakuFill("W  ＝ Lo×Nm×2×Wm         ＝ %.2lf×%d×2×%.3lf", {Lo, Nm, Wm}));
        wakuValue(t, kWakuRowRebar, W, 2);
        const std::string rebar = WakuDiameterName(d.mainRebarDiameter);
        wakuSpec(t, kWakuRowRebar, rebar + wakuFill("-%d×2段", {Nm}));
        t.SetRowUse(kWakuRowRebar, 1);

        // The diameter name is joined on outside wakuFill, so that only literal text is ever read
        // as a pattern.
        addNote("主鉄筋(" + rebar + wakuFill(") 単位質量 Wm＝%.3lfkg/m、 片側本数 Nm＝%d本", {Wm, Nm}));
        if (corrected) {
            addNote(wakuFill("吹付モルタルのはね返り、凹凸部、混合損失等の補正係数 K＝%.3lf", {k}));
            addNote(wakuFill("型枠の凹凸部、変形部、端部等の補正係数 Kt＝%.3lf", {kt}));
            addNote(wakuFill("主鉄筋の重ね継ぎ手、凹凸部、端部切損等の補正係数 Km＝%.3lf", {km}));
        }
    } else {
        t.SetRowUse(kWakuRowMortar, 0);
        t.SetRowUse(kWakuRowFormwork, 0);
        t.SetRowUse(kWakuRowRebar, 0);
    }

    if (d.showAnchors) {
        wakuFormula(t, kWakuRowMainAnchor, wakuFill("Na ＝ %d 本", {d.mainAnchors}));
        wakuCount(t, kWakuRowMainAnchor, d.mainAnchors);
        wakuSpec(t, kWakuRowMainAnchor, WakuDiameterName(d.mainAnchorDiameter) + wakuFill("-%d", {d.mainAnchorLength}));
        t.SetRowUse(kWakuRowMainAnchor, 1);
        wakuFormula(t, kWakuRowSubAnchor, wakuFill("Nb ＝ %d 本", {d.subAnchors}));
        wakuCount(t, kWakuRowSubAnchor, d.subAnchors);
        wakuSpec(t, kWakuRowSubAnchor, WakuDiameterName(d.subAnchorDiameter) + wakuFill("-%d", {d.subAnchorLength}));
        t.SetRowUse(kWakuRowSubAnchor, 1);
    } else {
        t.SetRowUse(kWakuRowMainAnchor, 0);
        t.SetRowUse(kWakuRowSubAnchor, 0);
    }

    // Declared ahead of the drain-cut block because the inner area below subtracts Lw × hw. They
    // stay 0 when no drain-cut concrete is wanted, and the subtraction then takes nothing off.
    double Lw = 0.0;
    double hw = 0.0;
    if (d.showDrainCut) {
        const double n = d.gradient;
        const double Lf = d.deductedLength;
        // L = 94, La = 40 and Lf = 4 give Lw = 50.00; a negative Lf lengthens it instead. With n =
        // 0.5 and h = 0.3, hw is 0.15 and Vw is 0.15 × 0.3 / 2 × 50 = 1.125.
        Lw = WakuR2(L - La - Lf);
        hw = WakuR3(n * h);
        // Vw is written with two decimals as it comes, not rounded first.
        const double Vw = hw * h / 2 * Lw;
        wakuFormula(t, kWakuRowDrainLength, wakuFill("Lw ＝ L-La-Lf               ＝ %.2lf-%.2lf-%.2lf ", {L, La, Lf}));
        wakuValue(t, kWakuRowDrainLength, Lw, 2);
        t.SetRowUse(kWakuRowDrainLength, 1);
        wakuFormula(t, kWakuRowDrainHeight, wakuFill("hw ＝ n×h                  ＝ %.2lf×%.3lf", {n, h}));
        wakuValue(t, kWakuRowDrainHeight, hw, 3);
        t.SetRowUse(kWakuRowDrainHeight, 1);
        wakuFormula(t, kWakuRowDrainVolume, wakuFill("Vw ＝ hw×h/2×Lw           ＝ %.3lf×%.3lf/2×%.2lf", {hw, h, Lw}));
        wakuValue(t, kWakuRowDrainVolume, Vw, 2);
        wakuSpec(t, kWakuRowDrainVolume, d.concreteSpec);
        t.SetRowUse(kWakuRowDrainVolume, 1);
        addNote(wakuFill("のり面勾配 1:n＝1:%.2lf", {n}));
        addNote(wakuFill("水切りコンクリートを計上しない横枠延長 (控除延長) Lf＝%.2lfm", {Lf}));
    } else {
        t.SetRowUse(kWakuRowDrainLength, 0);
        t.SetRowUse(kWakuRowDrainHeight, 0);
        t.SetRowUse(kWakuRowDrainVolume, 0);
    }

    if (d.showInnerArea) {
        const double Ao = d.slopeArea;
        // Continuing those numbers with Ao = 200 and b = 0.3: 200 - 94 × 0.3 - 50 × 0.15 = 164.30.
        const double A = WakuR2(Ao - L * b - Lw * hw);
        wakuFormula(t, kWakuRowSlopeArea, wakuFill("Ao ＝ %.2lf m2", {Ao}));
        wakuValue(t, kWakuRowSlopeArea, Ao, 2);
        t.SetRowUse(kWakuRowSlopeArea, 1);
        wakuFormula(t, kWakuRowInnerArea,
                    d.showDrainCut
                        ? wakuFill("A  ＝ Ao-L×b-Lw×hw        ＝ %.2lf-%.2lf×%.3lf-%.2lf×%.3lf", {Ao, L, b, Lw, hw})
                        : wakuFill("A  ＝ Ao-L×b               ＝ %.2lf-%.2lf×%.3lf", {Ao, L, b}));
        wakuValue(t, kWakuRowInnerArea, A, 2);
        t.SetRowUse(kWakuRowInnerArea, 1);
    } else {
        t.SetRowUse(kWakuRowSlopeArea, 0);
        t.SetRowUse(kWakuRowInnerArea, 0);
    }

    // Both records are replaced only here, after every row is built. The caller's input thereby
    // also receives the total summed from La and Lb.
    input = d;
    table = t;
    return true;
}

} // namespace tarvek::cad::slope

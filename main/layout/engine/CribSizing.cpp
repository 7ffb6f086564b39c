// Crib frames (site-cast and shotcrete) and the continuous plate: a vertical
// beam down each placement range through its anchor heads and horizontal
// beams across. The four overhangs come from the conditions; the upper and
// lower one must fit into the room the rows left at the ends of the range
// (or are cut back to it when cutting is allowed), and the library picks the
// first admissible standard section for each range.
//
// The crib-frame record is a fresh one per call. The old search kept it from
// one result to the next, so values the library did not write (the section
// size when no section was selected) leaked from the previous result.

#include "common/VbSubscript.h"
#include "common/vbformat.h"
#include "main/layout/engine/PatternSizing.h"
#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanRecords.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace tarvek::layout {

using namespace sizing_detail;

namespace crib_detail {

struct Overhangs {
    std::int16_t TopMode, BottomMode, LeftMode, RightMode;
    double TopFixed, BottomFixed, LeftFixed, RightFixed;
    double TopRatio, BottomRatio, LeftRatio, RightRatio;
    std::int16_t CutOverhang;
    double MinCutOverhang;
    float BoxOutDiameter;
};

template <class Cond> Overhangs OverhangsOf(const Cond& c)
{
    return {c.TopOverhangMode,  c.BottomOverhangMode,  c.LeftOverhangMode,  c.RightOverhangMode,
            c.TopOverhangFixed, c.BottomOverhangFixed, c.LeftOverhangFixed, c.RightOverhangFixed,
            c.TopOverhangRatio, c.BottomOverhangRatio, c.LeftOverhangRatio, c.RightOverhangRatio,
            c.CutOverhang,      c.MinCutOverhang,      c.BoxOutDiameter};
}

double Hundredths(double x)
{
    return x != 0.0 ? Nearest(x * 100.0) / 100.0 : x;
}

double Thousandths(double x)
{
    return x != 0.0 ? Nearest(x * 1000.0) / 1000.0 : x;
}

// Both procedures: crib frames on typHanAutoN, the plate on typHanAutoR.
template <class Record> bool SizeFrames(SizingContext& cx, double force, std::int16_t& code, bool crib)
{
    const PatternSizingInput& p = cx.Pattern;
    SizingCase& sc = cx.Case;
    const LayoutConditionSet& cond = sc.Conditions;
    const Overhangs o = crib ? OverhangsOf(cond.AutoCondAN) : OverhangsOf(cond.AutoCondAR);

    bool ok = true;
    const double vs = p.VerticalSpacing;
    const double hs = p.CurrentSpacing;
    const double upper = ModeValue(o.TopMode, o.TopFixed, o.TopRatio, vs);
    const double lower = ModeValue(o.BottomMode, o.BottomFixed, o.BottomRatio, vs);
    const double left = ModeValue(o.LeftMode, o.LeftFixed, o.LeftRatio, hs);
    const double right = ModeValue(o.RightMode, o.RightFixed, o.RightRatio, hs);

    const std::int16_t n = CountUsedRanges(p.Rows.RangeRowCounts);
    Body(cx.State, 0).RangeCount = n;
    Record rec{};
    if constexpr (std::is_same_v<Record, reaction::typHanAutoR>) {
        rec.KasouHari = cond.AutoCondAR.VirtualBeamWidthType;
        rec.intKasouHariType = cond.AutoCondAR.VirtualBeamWidthLimit;
        rec.sngAncNukikei = cond.AutoCondAR.BoxOutDiameter;
    }
    std::unique_ptr<reaction::DataContener> contener;
    int k = 0;
    double lowerUsed = 0.0;
    double upperUsed = 0.0;

    for (int i = 0; i < n; ++i) {
        const typRangeRowOffsets& room = Offsets(p, i);
        const auto fitOrCut = [&](double want, double space, double minCut, double& used) {
            if (want <= space) {
                used = want;
            } else if (o.CutOverhang != 0 && static_cast<double>(static_cast<float>(space)) >= minCut) {
                used = space;
            } else {
                ok = false;
                code = sizing_outcome::NotLaidOut;
            }
        };
        fitOrCut(lower, room.LowerOffset, std::min(lower, o.MinCutOverhang), lowerUsed);
        fitOrCut(upper, room.UpperOffset, o.MinCutOverhang, upperUsed);

        typRangeBody& body = Body(cx.State, i);
        const auto shown = [crib](double x) { return crib ? vb::FormatValue(x, "0.00") : x; };
        body.Length2 = shown(lowerUsed);
        body.Length1 = shown(upperUsed);
        body.LeftOverhang = shown(left);
        body.RightOverhang = shown(right);

        if (sc.HanDesign.Kouzou != 0) {
            // a beam on an elastic bed: half the spacings on either side
            upperUsed = vs / 2.0;
            lowerUsed = hs / 2.0;
            body.RightOverhang = vs / 2.0;
            body.LeftOverhang = hs / 2.0;
        }
        if (!ok)
            continue;

        const std::int16_t rows = RowCount(p, i);
        body.VertSpanCount = static_cast<std::int16_t>(rows - 1);
        rec.l[1] = static_cast<float>(vs);
        rec.l[2] = static_cast<float>(hs);
        rec.ln[1] = static_cast<std::int16_t>(rows - 1);
        rec.ln[2] = crib ? Nearest(cond.AutoCondAN.HorizontalSpanCount) : cond.AutoCondAR.HorizontalSpanCount;
        rec.la[1] = static_cast<float>(upperUsed);
        rec.lb[1] = static_cast<float>(lowerUsed);
        rec.la[2] = static_cast<float>(left);
        rec.lb[2] = static_cast<float>(right);
        body.Length2 = Hundredths(body.Length2);
        body.Length1 = crib ? Thousandths(body.Length1) : Hundredths(body.Length1);
        if constexpr (std::is_same_v<Record, reaction::typHanAutoR>) {
            rec.h = 0;
            rec.u = Nearest(body.PlateLeg);
            body.AnchorForce = static_cast<float>(force);
        }
        rec.AnchorPow = static_cast<float>(force);

        if (rows == 0) {
            rec.HanOK = 0;
            if (crib)
                code = sizing_outcome::NoAllowable;
        } else {
            if (crib)
                rec.sngAncNukikei = cond.AutoCondAN.BoxOutDiameter;
            rec.bolShiatuONOFF = sc.HanDesign.bolShiatuCalcONOFF;
            sc.HanDesign.Type_Menseki = 0;
            sc.HanDesign.Shiatsu[2] = static_cast<float>(body.PlateLeg);
            sc.HanDesign.Shiatsu[3] = o.BoxOutDiameter;
            sc.HanDesign.Type_CalcHaitiLen = cond.LayoutConditions.RebarLengthMode;
            PrepareContener(contener, sc, crib);
            if constexpr (std::is_same_v<Record, reaction::typHanAutoN>)
                cx.Library.ExecCalcAN(sc.HanDesign, sc.HanDesign2, rec, *contener);
            else
                cx.Library.ExecCalcAR(sc.HanDesign, sc.HanDesign2, rec, *contener);
        }
        cx.Library.HanData(sc.HanDesign);

        body.DanmenCommon = rec.DanmenCommon;
        body.TekkinRange = rec.TekkinRange;
        body.StirrupRange = rec.StirrupRange;
        if (rec.HanOK == -1) {
            body.BodyWidth = static_cast<float>(rec.b);
            body.BodyHeight = static_cast<float>(rec.h);
            body.EffectiveDepth = EffectiveDepth(sc.HanDesign);
            body.Type_CalcHaitiLen = rec.Type_CalcHaitiLen;
            body.HaitiLenKeijyou = {rec.HaitiLenKeijyou[1], rec.HaitiLenKeijyou[2]};
            body.Bars = rec.Bars;
            body.BarCnt = rec.BarCnt;
            body.Stirrup = rec.Stirrup;
            body.StirrupSpc = rec.StirrupSpc;
            const std::int16_t width = crib ? static_cast<std::int16_t>(rec.b) : Nearest(rec.b);
            for (int r = 0; r < rows; ++r) {
                ++k;
                At(cx.State.FrameRowSizes, k, "FrameRowSizes") = {rec.h, width};
            }
            body.RemainderX10 = NoriWakuModule::NodeOffset(rec.la[1], rec.lb[1], rec.l[1],
                                                           static_cast<std::int16_t>(rows - 1), room.UsableLength);
        } else {
            ok = false;
            code = sizing_outcome::NoAllowable;
        }
    }
    return ok;
}

} // namespace crib_detail

bool SizeCribFrames(SizingContext& cx, double anchorForce, std::int16_t& code)
{
    code = 0;
    return crib_detail::SizeFrames<reaction::typHanAutoN>(cx, anchorForce, code, true);
}

bool SizeContinuousPlates(SizingContext& cx, double anchorForce, std::int16_t& code)
{
    return crib_detail::SizeFrames<reaction::typHanAutoR>(cx, anchorForce, code, false);
}

} // namespace tarvek::layout

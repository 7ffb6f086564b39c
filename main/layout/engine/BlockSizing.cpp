// Flat-plate and cross blocks: one concrete body under each anchor head,
// V long down the slope and H across. V and H come from the placement
// method: the lengths given, or the spacings less a clear gap; the flat plate
// block may instead grow a square from 0.5 m in 0.1 m steps until the library
// accepts it, each side stopping where the spacing or the room of range 0
// limits it.

#include "common/CommonEvent.h"
#include "common/VbSubscript.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/layout/engine/PatternSizing.h"
#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanRecords.h"

#include <algorithm>
#include <memory>

namespace tarvek::layout {

using namespace sizing_detail;

namespace block_detail {

double RoundedSide(double x)
{
    return x != 0.0 ? Nearest(x * 100.0) / 100.0 : x;
}

// The side as an even number of centimetres.
double Even(double x)
{
    return (vb::CLng(x * 100.0) % 2 != 0) ? x - 0.01 : x;
}

template <class Cond> void LengthsOf(const Cond& c, double vs, double hs, double& v, double& h)
{
    if (c.PlacementMethod == 0) {
        v = ModeValue(c.HeightMode, c.HeightFixed, c.HeightRatio, vs);
        h = ModeValue(c.WidthMode, c.WidthFixed, c.WidthRatio, hs);
    } else {
        v = vs - ModeValue(c.VerticalGapMode, c.VerticalGapFixed, c.VerticalGapRatio, vs);
        h = hs - ModeValue(c.HorizontalGapMode, c.HorizontalGapFixed, c.HorizontalGapRatio, hs);
    }
}

// The case's body record as a block is sized with the bearing plate of range `plateRange`.
void SetBlockFields(SizingCase& sc, const typRangeBody& plateRange, float boxOut)
{
    sc.HanDesign.Type_Menseki = 0;
    sc.HanDesign.Shiatsu[1] = sc.HanDesign.Kyoyou[1];
    sc.HanDesign.Shiatsu[2] = static_cast<float>(plateRange.PlateLeg);
    sc.HanDesign.Shiatsu[3] = boxOut;
    sc.HanDesign.Type_CalcHaitiLen = sc.Conditions.LayoutConditions.RebarLengthMode;
}

template <class Record> void SetHalves(Record& rec, double v, double h)
{
    rec.la[1] = static_cast<float>(v / 2.0);
    rec.lb[1] = static_cast<float>(v / 2.0);
    rec.la[2] = static_cast<float>(h / 2.0);
    rec.lb[2] = static_cast<float>(h / 2.0);
}

template <class Record> void TakeSection(SizingCase& sc, const Record& rec, typRangeBody& body)
{
    body.BodyWidth = static_cast<float>(rec.b);
    body.BodyHeight = static_cast<float>(rec.h);
    body.EffectiveDepth = EffectiveDepth(sc.HanDesign);
    body.Type_CalcHaitiLen = rec.Type_CalcHaitiLen;
    body.HaitiLenKeijyou = {rec.HaitiLenKeijyou[1], rec.HaitiLenKeijyou[2]};
    body.Bars = rec.Bars;
    body.BarCnt = rec.BarCnt;
    body.Stirrup = rec.Stirrup;
    body.StirrupSpc = rec.StirrupSpc;
}

template <class Record> void TakeObjects(const Record& rec, typRangeBody& body)
{
    body.DanmenCommon = rec.DanmenCommon;
    body.TekkinRange = rec.TekkinRange;
    body.StirrupRange = rec.StirrupRange;
}

void FlatRecordInputs(SizingCase& sc, reaction::typHanAutoH& rec, double v, double h, double plateLeg, double force)
{
    const typAutoCondAH& c = sc.Conditions.AutoCondAH;
    SetHalves(rec, v, h);
    rec.h = 0;
    rec.u = Nearest(plateLeg);
    rec.AnchorPow = static_cast<float>(force);
    rec.bolShiatuONOFF = sc.HanDesign.bolShiatuCalcONOFF;
    rec.KasouHari = c.VirtualBeamWidthType;
    rec.intKasouHariType = c.VirtualBeamWidthLimit;
    rec.sngAncNukikei = c.BoxOutDiameter;
}

// Methods 0 and 1: one block for every range.
bool FlatByLengths(SizingContext& cx, double force, std::int16_t& code, std::int16_t n)
{
    const PatternSizingInput& p = cx.Pattern;
    SizingCase& sc = cx.Case;
    const typAutoCondAH& c = sc.Conditions.AutoCondAH;
    const double vs = p.VerticalSpacing;
    const double hs = p.CurrentSpacing;
    double v = 0.0;
    double h = 0.0;
    LengthsOf(c, vs, hs, v, h);

    bool ok = true;
    const auto fail = [&](std::int16_t why) {
        ok = false;
        code = why;
    };
    if (c.PlacementMethod == 1 && !(v > 0.0 && h > 0.0))
        fail(sizing_outcome::NoAllowable);
    if (v / 2.0 > Offsets(p, 0).LowerOffset)
        fail(sizing_outcome::NotLaidOut);
    if (v / 2.0 > Offsets(p, 0).UpperOffset)
        fail(sizing_outcome::NotLaidOut);
    if (h > hs)
        fail(sizing_outcome::NoPlaceable);
    if (v > vs)
        fail(sizing_outcome::NoPlaceable);

    // the library is asked even when a check failed, as the old search did
    reaction::typHanAutoH rec{};
    FlatRecordInputs(sc, rec, v, h, Body(cx.State, 0).PlateLeg, force);
    SetBlockFields(sc, Body(cx.State, 0), c.BoxOutDiameter);
    std::unique_ptr<reaction::DataContener> contener;
    PrepareContener(contener, sc, false);
    cx.Library.ExecCalcAH(sc.HanDesign, sc.HanDesign2, rec, *contener);

    if (!ok)
        return ok;
    for (int i = 0; i < n; ++i) {
        typRangeBody& body = Body(cx.State, i);
        const std::int16_t rows = RowCount(p, i);
        body.VertSpanCount = static_cast<std::int16_t>(rows - 1);
        body.Length1 = v;
        body.Length2 = h;
        body.Length2 = RoundedSide(body.Length2);
        body.Length1 = RoundedSide(body.Length1);
        body.AnchorForce = static_cast<float>(force);
        TakeObjects(rec, body);
        if (rec.HanOK == -1) {
            TakeSection(sc, rec, body);
            body.RemainderX10 =
                NoriWakuModule::NodeOffsetDbl(Offsets(p, i).UsableLength, vs, static_cast<std::int16_t>(rows - 1), v);
        } else {
            ok = false;
            code = sizing_outcome::NoAllowable;
        }
    }
    return ok;
}

// Method 2: the smallest square the ground carries, range by range.
bool FlatBySmallestSquare(SizingContext& cx, double force, std::int16_t& code, std::int16_t n)
{
    using CommonEvent::CompareWithOperator;
    const PatternSizingInput& p = cx.Pattern;
    SizingCase& sc = cx.Case;
    const typAutoCondAH& c = sc.Conditions.AutoCondAH;
    const double vs = p.VerticalSpacing;
    const double hs = p.CurrentSpacing;
    bool ok = true;
    // one record for the whole call: HanOK entering a range is the last range's
    reaction::typHanAutoH rec{};
    std::unique_ptr<reaction::DataContener> contener;

    for (int i = 0; i < n; ++i) {
        double v = 0.5;
        double h = 0.5;
        bool vFixed = false;
        bool hFixed = false;
        bool done = false;
        // the room of range 0, whichever range is sized
        const double room = std::min(Offsets(p, 0).UpperOffset, Offsets(p, 0).LowerOffset);
        if (v / 2.0 > room) {
            code = sizing_outcome::NotLaidOut;
            return false;
        }
        const std::int16_t rows = RowCount(p, i);
        typRangeBody& body = Body(cx.State, i);
        while (!done) {
            if (v / 2.0 >= room && !vFixed) {
                const float t = CommonEvent::RoundDownDigits(static_cast<float>(room), 2);
                v = vb::FormatValue(static_cast<float>(2.0f * t), "0.00");
                vFixed = true;
            }
            if (hs <= h && !hFixed) {
                h = Even(hs);
                hFixed = true;
            }
            if (CompareWithOperator(vs, "<=", v)) {
                vFixed = true;
                v = Even(vs);
            }
            if (CompareWithOperator(hs, "<=", h)) {
                hFixed = true;
                h = Even(hs);
            }
            if (vFixed && hFixed) {
                done = true;
                code = sizing_outcome::NoPlaceable;
            }
            body.VertSpanCount = static_cast<std::int16_t>(rows - 1);
            if (CompareWithOperator(room, "<", v / 2.0) && CompareWithOperator(hs, "<", h)) {
                done = true;
                code = sizing_outcome::NoPlaceable;
            } else {
                SetHalves(rec, v, h);
                body.Length1 = RoundedSide(v);
                body.Length2 = RoundedSide(h);
                rec.h = 0;
                rec.u = Nearest(body.PlateLeg);
                rec.AnchorPow = static_cast<float>(force);
                body.AnchorForce = static_cast<float>(force);
                rec.bolShiatuONOFF = sc.HanDesign.bolShiatuCalcONOFF;
                rec.KasouHari = c.VirtualBeamWidthType;
                rec.intKasouHariType = c.VirtualBeamWidthLimit;
                rec.sngAncNukikei = c.BoxOutDiameter;
                SetBlockFields(sc, body, c.BoxOutDiameter);
                PrepareContener(contener, sc, false);
                cx.Library.ExecCalcAH(sc.HanDesign, sc.HanDesign2, rec, *contener);
                if (rec.HanOK == -1)
                    done = true;
            }
            if (!vFixed)
                v += 0.1;
            if (!hFixed)
                h += 0.1;
        }
        TakeObjects(rec, body);
        if (rec.HanOK == -1) {
            TakeSection(sc, rec, body);
            body.RemainderX10 =
                NoriWakuModule::NodeOffsetDbl(Offsets(p, i).UsableLength, vs, static_cast<std::int16_t>(rows - 1), v);
        } else {
            ok = false;
            code = sizing_outcome::NoAllowable;
        }
    }
    return ok;
}

} // namespace block_detail

bool SizeFlatPlateBlocks(SizingContext& cx, double anchorForce, std::int16_t& code)
{
    const std::int16_t n = CountUsedRanges(cx.Pattern.Rows.RangeRowCounts);
    Body(cx.State, 0).RangeCount = n;
    switch (cx.Case.Conditions.AutoCondAH.PlacementMethod) {
    case 0:
    case 1:
        return block_detail::FlatByLengths(cx, anchorForce, code, n);
    case 2:
        return block_detail::FlatBySmallestSquare(cx, anchorForce, code, n);
    default:
        return true;
    }
}

bool SizeCrossBlocks(SizingContext& cx, double anchorForce, std::int16_t& code)
{
    const PatternSizingInput& p = cx.Pattern;
    SizingCase& sc = cx.Case;
    const typAutoCondAJ& c = sc.Conditions.AutoCondAJ;
    const std::int16_t n = CountUsedRanges(p.Rows.RangeRowCounts);
    Body(cx.State, 0).RangeCount = n;
    const double vs = p.VerticalSpacing;
    const double hs = p.CurrentSpacing;
    double v = 0.0;
    double h = 0.0;
    if (c.PlacementMethod == 0 || c.PlacementMethod == 1)
        block_detail::LengthsOf(c, vs, hs, v, h);

    bool ok = true;
    const auto fail = [&](std::int16_t why) {
        ok = false;
        code = why;
    };
    if (!(v > 0.0 && h > 0.0))
        fail(sizing_outcome::NoAllowable);
    if (vs < v)
        fail(sizing_outcome::NoPlaceable);
    if (hs < h)
        fail(sizing_outcome::NoPlaceable);
    if (v / 2.0 > Offsets(p, 0).LowerOffset)
        fail(sizing_outcome::NotLaidOut);
    if (v / 2.0 > Offsets(p, 0).UpperOffset)
        fail(sizing_outcome::NotLaidOut);

    reaction::typHanAutoJ rec{};
    block_detail::SetHalves(rec, v, h);
    rec.b = 0;
    rec.AnchorPow = static_cast<float>(anchorForce);
    rec.bolShiatuONOFF = sc.HanDesign.bolShiatuCalcONOFF;
    rec.sngAncNukikei = c.BoxOutDiameter;
    if (!ok)
        return ok;

    block_detail::SetBlockFields(sc, Body(cx.State, 0), c.BoxOutDiameter);
    std::unique_ptr<reaction::DataContener> contener;
    PrepareContener(contener, sc, false);
    cx.Library.ExecCalcAJ(sc.HanDesign, sc.HanDesign2, rec, *contener);
    for (int i = 0; i < n; ++i) {
        typRangeBody& body = Body(cx.State, i);
        const std::int16_t rows = RowCount(p, i);
        body.VertSpanCount = static_cast<std::int16_t>(rows - 1);
        body.Length1 = v;
        body.Length2 = h;
        body.Length2 = block_detail::RoundedSide(body.Length2);
        body.Length1 = block_detail::RoundedSide(body.Length1);
        if (rec.HanOK == -1) {
            block_detail::TakeObjects(rec, body);
            block_detail::TakeSection(sc, rec, body);
            body.RemainderX10 = NoriWakuModule::NodeOffset2(Offsets(p, i).UsableLength, vs,
                                                            static_cast<std::int16_t>(rows - 1), rec.la[1], rec.lb[1]);
        } else {
            ok = false;
            code = sizing_outcome::NoAllowable;
        }
    }
    return ok;
}

} // namespace tarvek::layout

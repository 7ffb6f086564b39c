#include "main/layout/engine/PatternSizing.h"

#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/vb.h"
#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/ProductSelection.h"
#include "reaction/engine/basCalcGRASP.h"
#include "reaction/engine/clsHanryoku.h"

namespace tarvek::layout {

std::int16_t ClsHanryokuSizingLibrary::HanType() const
{
    return hanryoku_.HanType();
}

void ClsHanryokuSizingLibrary::HanData(const reaction::typHanInf& rec)
{
    hanryoku_.HanData(rec);
}

void ClsHanryokuSizingLibrary::ExecCalcAN(reaction::typHanInf& han, reaction::typHan2Inf& han2,
                                          reaction::typHanAutoN& rec, const reaction::DataContener& contener)
{
    rec = hanryoku_.ExecCalcAN(han, han2, rec, contener);
}

void ClsHanryokuSizingLibrary::ExecCalcAH(reaction::typHanInf& han, reaction::typHan2Inf& han2,
                                          reaction::typHanAutoH& rec, const reaction::DataContener& contener)
{
    rec = hanryoku_.ExecCalcAH(han, han2, rec, contener);
}

void ClsHanryokuSizingLibrary::ExecCalcAJ(reaction::typHanInf& han, reaction::typHan2Inf& han2,
                                          reaction::typHanAutoJ& rec, const reaction::DataContener& contener)
{
    rec = hanryoku_.ExecCalcAJ(han, han2, rec, contener);
}

void ClsHanryokuSizingLibrary::ExecCalcAR(reaction::typHanInf& han, reaction::typHan2Inf& han2,
                                          reaction::typHanAutoR& rec, const reaction::DataContener& contener)
{
    rec = hanryoku_.ExecCalcAR(han, han2, rec, contener);
}

void ClsHanryokuSizingLibrary::ExecCalcAG(reaction::typHanInf& han, reaction::typHan2Inf& han2,
                                          reaction::typHanAutoG& rec)
{
    rec = hanryoku_.ExecCalcAG(han, han2, rec);
}

void ClsHanryokuSizingLibrary::ExecCalcA2(reaction::typHanInf& han, reaction::typHan2Inf& han2,
                                          reaction::typHanAuto2& rec)
{
    rec = hanryoku_.ExecCalcA2(han, han2, rec);
}

void ClsHanryokuSizingLibrary::ExecCalcAEnd(std::int16_t typeHan)
{
    hanryoku_.ExecCalcAEnd(typeHan);
}

namespace sizing_detail {

std::int16_t Nearest(double x)
{
    return vb::CInt(x);
}

void PrepareContener(std::unique_ptr<reaction::DataContener>& contener, const SizingCase& sc, bool withSeinouKeisuu)
{
    if (!contener)
        contener = std::make_unique<reaction::DataContener>();
    const auto frame = sc.SiteFrameList.item(sc.HanDesign.Type_Han + 1);
    contener->GenbaFrameTBL()->Copy(*frame);
    if (withSeinouKeisuu)
        contener->SeinouKeisuu()->Copy(sc.SeinouKeisuu);
}

const typRangeRowOffsets& Offsets(const PatternSizingInput& p, int range)
{
    return At(p.Rows.RangeRowOffsets, range, "RangeRowOffsets");
}

std::int16_t RowCount(const PatternSizingInput& p, int range)
{
    return At(p.Rows.RangeRowCounts, range, "RangeRowCounts");
}

typRangeBody& Body(PatternSizingState& s, int range)
{
    return At(s.RangeBodies, range, "RangeBodies");
}

std::array<std::int16_t, 2> EffectiveDepth(const reaction::typHanInf& han)
{
    return {Nearest(han.DanmenKeijou(1, 3)), Nearest(han.DanmenKeijou(2, 3))};
}

double ModeValue(std::int16_t mode, double fixed, double ratio, double span)
{
    return mode != 0 ? ratio * span : fixed;
}

} // namespace sizing_detail

using namespace sizing_detail;

namespace NoriWakuModule {

float NodeOffset(float a, float b, float pitch, std::int16_t n, double total)
{
    const float covered = a + b + static_cast<float>(n) * pitch;
    return static_cast<float>((total - static_cast<double>(covered)) * 10.0);
}

float NodeOffsetDbl(double total, double pitch, std::int16_t n, double a)
{
    return static_cast<float>((total - (n * pitch + a)) * 10.0);
}

float NodeOffset2(double total, double pitch, std::int16_t n, float a, float b)
{
    return static_cast<float>((total - (n * pitch + a + b)) * 10.0);
}

float NodeOffset1(double total, double pitch, std::int16_t n, float a)
{
    return static_cast<float>((total - (n * pitch + a)) * 10.0);
}

} // namespace NoriWakuModule

std::int16_t CountUsedRanges(const std::array<std::int16_t, kRangeTableCount>& rangeRowCounts)
{
    std::int16_t n = 0;
    for (const std::int16_t c : rangeRowCounts)
        if (c >= 0)
            ++n;
    return n;
}

void PrepareRangeBodies(SizingContext& cx)
{
    const PatternSizingInput& p = cx.Pattern;
    const std::int16_t count = CountUsedRanges(p.Rows.RangeRowCounts);
    Body(cx.State, 0).RangeCount = count;
    const std::int16_t h = cx.Library.HanType();
    const LayoutConditionSet& cond = cx.Case.Conditions;
    const double plateLeg = At(p.JoyRows, cx.Pattern.CurrentMethodRow + 1, "JoyRowsBuffer").intTdPltLeg;
    for (int i = 0; i <= count; ++i) {
        typRangeBody& body = Body(cx.State, i);
        body.RangeCount = count;
        body.Spacings = {p.VerticalSpacing, p.CurrentSpacing};
        if (h == 1 || h == 2)
            body.HorzSpanCount = Nearest(cond.AutoCondAN.HorizontalSpanCount);
        else if (h == 5)
            body.HorzSpanCount = cond.AutoCondAR.HorizontalSpanCount;
        else
            body.HorzSpanCount = Nearest(10.0 / p.CurrentSpacing);
        body.PlateLeg = plateLeg;
        if (i < count)
            body.SlopeArea = Offsets(p, i).UsableLength * 10.0;
    }
}

std::int16_t CalcReactionBodyByType(SizingContext& cx, const anchor::TypKekka& result)
{
    const double force = static_cast<double>(result.AncRyoku);
    double drill = result.sakukoukei;
    cx.State.RangeBodies.fill({});
    PrepareRangeBodies(cx);

    const auto& counts = cx.Pattern.Rows.RangeRowCounts;
    const std::int16_t used = CountUsedRanges(counts);
    for (int i = 0; i < used; ++i)
        if (RowCount(cx.Pattern, i) < 0)
            return sizing_outcome::NoAllowable;

    std::int16_t code = 0;
    bool ok = false;
    switch (cx.Library.HanType()) {
    case 1:
    case 2:
        ok = SizeCribFrames(cx, force, code);
        break;
    case 3:
        ok = SizeFlatPlateBlocks(cx, force, code);
        break;
    case 4:
        ok = SizeCrossBlocks(cx, force, code);
        break;
    case 5:
        ok = SizeContinuousPlates(cx, force, code);
        break;
    default:
        ok = SizePrecastBodies(cx, force, drill, code);
        break;
    }
    return ok ? sizing_outcome::Sized : code;
}

} // namespace tarvek::layout

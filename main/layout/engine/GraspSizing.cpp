// GRASP units and precast products: one size serves every placement range,
// limited by the smallest room any used range leaves beyond its end rows and
// by the anchor spacings (less a clear gap when the conditions give one).
// GRASP steps a square size through the library's check; a product family
// lets the library pick from its catalogue. Both records are fresh per call.

#include "common/CommonEvent.h"
#include "common/VbSubscript.h"
#include "common/vbformat.h"
#include "main/layout/engine/PatternSizing.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/ProductSelection.h"
#include "reaction/engine/basCalcGRASP.h"

#include <algorithm>
#include <vector>

namespace tarvek::layout {

using namespace sizing_detail;

namespace grasp_detail {

constexpr float kGraspLargestSide = 3.0f;

// The sizes the GRASP check tries: from the largest down, from 1 m up, or the
// one size given; the running size and its 0.1 step are Singles, so the end
// is reached only while the accumulated value has not passed it.
std::vector<float> GraspTrySizes(std::int16_t mode, float largest, float given)
{
    std::vector<float> sizes;
    const float step = 0.1f;
    if (mode == 0) {
        for (float x = largest; x >= 1.0f; x -= step)
            sizes.push_back(x);
    } else if (mode == 1) {
        for (float x = 1.0f; x <= largest; x += step)
            sizes.push_back(x);
    } else {
        sizes.push_back(given);
    }
    return sizes;
}

bool SizeGrasp(SizingContext& cx, double force, double drill, std::int16_t& code, bool ok, float v, float ah,
               float minRoom, float vs, std::int16_t n)
{
    const PatternSizingInput& p = cx.Pattern;
    SizingCase& sc = cx.Case;
    const typAutoCondAG& c = sc.Conditions.AutoCondAG;

    v = std::min(CommonEvent::RoundDownDigits(v, 1), kGraspLargestSide);
    float h = std::min(CommonEvent::RoundDownDigits(ah, 1), kGraspLargestSide);
    float s = v < h ? v : h;
    s = std::min(CommonEvent::RoundDownDigits(s, 1), kGraspLargestSide);
    if (v < 1.0f || h < 1.0f)
        ok = false;

    reaction::typHanAutoG rec{};
    rec.Haridashi = 2.0f * minRoom;
    rec.l[1] = std::min(v, h);
    rec.l[2] = std::min(v, h);
    rec.Condition = c.PlacementMode;
    rec.Koteichi[1] = -1;
    rec.Koteichi[2] = -1;
    rec.AnchorPow = static_cast<float>(force);
    sc.HanDesign.G_Type_Saku = drill < 100.0 ? 0 : 1;
    for (const float x : GraspTrySizes(c.PlacementMode, s, rec.l[1])) {
        rec.value[1] = x;
        rec.value[2] = x;
        cx.Library.ExecCalcAG(sc.HanDesign, sc.HanDesign2, rec);
        if (rec.HanOK != 0)
            break;
    }

    if (!ok) {
        code = sizing_outcome::NotLaidOut;
        return false;
    }
    if (rec.HanOK != -1) {
        code = sizing_outcome::NoAllowable;
        return false;
    }
    const std::int16_t hanType = cx.Library.HanType();
    for (int i = 0; i < n; ++i) {
        typRangeBody& body = Body(cx.State, i);
        const std::int16_t rows = RowCount(p, i);
        body.VertSpanCount = static_cast<std::int16_t>(rows - 1);
        body.Length1 = vb::FormatValue(rec.BasePlateHaba, "#0.000");
        body.Length2 = vb::FormatValue(rec.BasePlateAtusa, "#0.000");
        body.BodyWidth = rec.HanHaba;
        body.BodyHeight = rec.HanTakasa * 1000.0f;
        body.Bars = rec.Bars;
        body.BarCnt = rec.BarCnt;
        body.Stirrup = rec.Stirrup;
        body.StirrupSpc = rec.StirrupSpc;
        body.EffectiveDepth = EffectiveDepth(sc.HanDesign);
        body.Product.HanType = hanType;
        body.Product.HanIndex = rec.HanIndex;
        body.Product.HanYobina = rec.HanYobina;
        body.RemainderX10 = NoriWakuModule::NodeOffset1(Offsets(p, i).UsableLength, vs,
                                                        static_cast<std::int16_t>(rows - 1), rec.HanHaba);
    }
    return true;
}

bool SizeProducts(SizingContext& cx, double force, std::int16_t& code, float v, float av, float ah, float minRoom,
                  float vs, std::int16_t n)
{
    const PatternSizingInput& p = cx.Pattern;
    SizingCase& sc = cx.Case;
    const typAutoCondAG& c = sc.Conditions.AutoCondAG;

    reaction::typHanAuto2 rec{};
    rec.Haridashi = 2.0f * minRoom;
    rec.ancSpan[1] = av;
    rec.ancSpan[2] = ah;
    rec.l[1] = v;
    rec.l[2] = ah;
    rec.Condition = c.PlacementMode;
    rec.Koteichi[1] = -1;
    rec.Koteichi[2] = -1;
    rec.value[1] = 0.0f;
    rec.value[2] = 0.0f;
    rec.AnchorPow = static_cast<float>(force);
    rec.IsMinSize = c.ExcludeSmall;
    rec.minSize = c.ExcludeSizeLimit;
    rec.IsNoneHaichi = c.IgnorePlacementCheck;
    rec.IsSemiSquare45do = c.Tilt45;
    rec.IsSortPriorityTa = c.MinSizeByAnchorForce;
    cx.Library.ExecCalcA2(sc.HanDesign, sc.HanDesign2, rec);

    if (rec.HanOK != -1) {
        code = rec.ErrIndex;
        return false;
    }
    const std::int16_t hanType = cx.Library.HanType();
    const reaction::typHanInf& han = sc.HanDesign;
    for (int i = 0; i < n; ++i) {
        typRangeBody& body = Body(cx.State, i);
        const std::int16_t rows = RowCount(p, i);
        body.VertSpanCount = static_cast<std::int16_t>(rows - 1);
        body.Length1 = rec.HanSize[1];
        body.Length2 = rec.HanSize[2];
        body.ProductName = rec.HanYobina;
        body.EffectiveDepth = EffectiveDepth(han);
        body.Product.HanType = hanType;
        body.Product.HanIndex = rec.HanIndex;
        body.Product.HanYobina = rec.HanYobina;
        body.Product.HanTate = rec.HanTate;
        body.Product.HanYoko = rec.HanYoko;
        body.BodyHeight = rec.HanHeight * 1000.0f;
        body.Product.HanArea = rec.HanArea;
        body.Product.HanCon = rec.HanCon;
        body.Product.ConType = rec.ConType;
        body.Product.HanTan = rec.HanTan;
        body.Product.FrameW = rec.FrameW;
        if (hanType == 7) {
            body.Product.SubType = han.Type_PC[1];
        } else if (hanType == 8) {
            body.Product.SubType = han.Type_PUC[2];
            body.PucExcluded = han.Type_PUC[1] != 0 ? 1 : 0;
        } else if (hanType == 17) {
            body.KoalaUnpan = han.sngKoalaUnpan[han.intKoalaUnpanCheck];
            body.KoalaKoubai = han.sngKoalaKoubai[han.intKoalaKoubaiCheck];
            body.KoalaDoshitu = han.intKoalaDoshitu;
            const double rowLength = static_cast<double>(vs) * (rows - 1) + rec.HanSize[1];
            body.RowLengthX10 = static_cast<float>(10.0 * vb::FormatValue(rowLength, "0.000"));
        }
        body.RemainderX10 = NoriWakuModule::NodeOffset1(Offsets(p, i).UsableLength, vs,
                                                        static_cast<std::int16_t>(rows - 1), rec.HanSize[1]);
    }
    return true;
}

} // namespace grasp_detail

bool SizePrecastBodies(SizingContext& cx, double anchorForce, double drillDiameter, std::int16_t& code)
{
    const PatternSizingInput& p = cx.Pattern;
    const typAutoCondAG& c = cx.Case.Conditions.AutoCondAG;
    const float vs = static_cast<float>(p.VerticalSpacing);
    const double hs = p.CurrentSpacing;
    const std::int16_t n = CountUsedRanges(p.Rows.RangeRowCounts);
    Body(cx.State, 0).RangeCount = n;

    double minRoom = 999999.0;
    for (int i = 0; i < n; ++i)
        minRoom = std::min({minRoom, Offsets(p, i).UpperOffset, Offsets(p, i).LowerOffset});
    const float room = static_cast<float>(minRoom);

    float av = vs;
    float ah = static_cast<float>(hs);
    if (c.PlacementMode == 2) {
        const float gv = static_cast<float>(ModeValue(c.VerticalGapMode, c.VerticalGapFixed, c.VerticalGapRatio, vs));
        const float gh =
            static_cast<float>(ModeValue(c.HorizontalGapMode, c.HorizontalGapFixed, c.HorizontalGapRatio, hs));
        av = vs - gv;
        ah = static_cast<float>(hs - gh);
    }
    const float v = av / 2.0f > room ? 2.0f * room : av;

    if (cx.Library.HanType() == 6)
        return grasp_detail::SizeGrasp(cx, anchorForce, drillDiameter, code, true, v, ah, room, vs, n);
    return grasp_detail::SizeProducts(cx, anchorForce, code, v, av, ah, room, vs, n);
}

} // namespace tarvek::layout

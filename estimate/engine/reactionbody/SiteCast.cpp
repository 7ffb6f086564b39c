#include "estimate/engine/reactionbody/SiteCast.h"

#include "common/vb.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <cmath>

namespace tarvek::estimate::bodies {

using anc_items::RateAt;

FrameShape FrameShapeOfRow(const typCOND_FRAME& row)
{
    FrameShape s;
    s.n = static_cast<float>(row.usrMainSize.intSpanNum);
    s.l1 = row.usrMainSize.sglSpanL1;
    s.l2 = row.usrMainSize.sglSpanL2;
    s.t1 = row.usrMainSize.sglTopHari1;
    s.b1 = row.usrMainSize.sglBtmHari1;
    s.w = row.usrMainSize.sglWidth;
    s.h = row.usrMainSize.sglHeight;
    s.cw = row.usrChildSize.sglWidth;
    s.ch = row.usrChildSize.sglHeight;
    s.cs = row.sglChildSetWidth;
    return s;
}

float BeamLength10m(const FrameShape& s, BeamGeometry& g)
{
    if (isNoSingle(s.t1) || isNoSingle(s.b1) || isNoSingle(s.l1) || !(s.l2 > 0.0f) || s.n == -1.0f || isNoSingle(s.w))
        return kNoSingle;
    g[0] = s.n * s.l1 + (s.b1 + s.t1);
    g[1] = 10.0f / s.l2;
    g[2] = 10.0f - s.w * g[1];
    g[3] = s.n + 1.0f;
    return g[1] * g[0] + g[2] * g[3];
}

float BeamLengthCell(const FrameShape& s, BeamGeometry& g)
{
    if (!(s.l1 > 0.0f) || !(s.l2 > 0.0f) || !(s.w > 0.0f))
        return kNoSingle;
    g[0] = s.l1;
    g[1] = 1.0f;
    g[2] = s.l2 - s.w;
    g[3] = 1.0f;
    return g[0] + g[2];
}

float BeamLength(std::uint8_t unitBasis, const FrameShape& s, BeamGeometry& g)
{
    return unitBasis == 1 ? BeamLength10m(s, g) : BeamLengthCell(s, g);
}

float BeamFormArea(float L, float a, float b, float w, float h, float A)
{
    if (isNoSingle(L) || isNoSingle(a) || isNoSingle(b) || isNoSingle(w) || isNoSingle(h) || isNoSingle(A))
        return kNoSingle;
    const float F = (L - a * b * w) * 2.0f * h + A;
    return F < 0.0f ? kNoSingle : F;
}

float KobariLength(const BeamGeometry& g, const FrameShape& s, BeamGeometry& S)
{
    for (const float v : g) {
        if (isNoSingle(v))
            return kNoSingle;
    }
    if (isNoSingle(s.w) || isNoSingle(s.l1) || isNoSingle(s.l2) || isNoSingle(s.cw) || isNoSingle(s.t1) ||
        isNoSingle(s.b1) || !(s.cs > 0.0f))
        return kNoSingle;
    // Int: the largest whole number not above the quotient, of the Single quotient.
    const auto whole = [](float x) { return std::floor(x); };
    BeamGeometry t;
    t[0] = g[0] - s.w * g[3];
    t[1] = whole(s.l2 / s.cs) * g[1];
    t[2] = g[2] - s.cw * t[1];
    t[3] = whole(s.b1 / s.cs) + whole(s.t1 / s.cs) + whole(s.l1 / s.cs) * s.n;
    S = t;
    if (t[2] < 0.0f) {
        S[2] = kNoSingle;
        return kNoSingle;
    }
    return t[1] * t[0] + t[2] * t[3];
}

bool WithoutKobari(const FrameShape& s)
{
    return s.cs == 0.0f && s.cw == 0.0f && s.ch == 0.0f;
}

std::string SectionSpec(float h, float w, bool smallBeam)
{
    const auto missing = [smallBeam](float v) { return isNoSingle(v) || (smallBeam && v == 0.0f); };
    if (missing(h) || missing(w))
        return {};
    const auto mm = [](float v) { return vb::CStr(static_cast<long>(vb::CLng(static_cast<double>(v * 1000.0f)))); };
    return mm(h) + "×" + mm(w);
}

float FormPerLength(float F, float L)
{
    if (isNoSingle(F) || L < 0.0f)
        return kNoSingle;
    if (L == 0.0f)
        return 0.0f;
    return F / L;
}

GenbaQuantities GenbaClassQuantities(float V, float R, const typBUGA_GENBA& group)
{
    GenbaQuantities q;
    q.concrete = MulSgl(V, RateAt(group.Hosei, 0));
    q.formwork = MulSgl(R, RateAt(group.Hosei, 2));
    q.rebar = MulSgl3(V, RateAt(group.TekkinRitu, 0), RateAt(group.Hosei, 1));
    return q;
}

// ---- the site-cast unit price and the frame handler ---------------------------------------

namespace {

// The price-file code of the site-cast bodies' class items and prices.
constexpr std::int16_t kMtCodeSiteCast = 19;

} // namespace

void AddGenbaClassAmt(clsRodoFrame& frame, std::uint8_t costClass, float& quantity, float dailyOutput)
{
    const typPRICEINFO& info = frame.Prices();
    std::string name;
    std::string unit;
    if (const typPRICE_ITEM* item = anc_items::ItemAt(info, FindItemIndex(info, kMtCodeSiteCast, costClass))) {
        name = item->strName;
        unit = item->strTani;
    }
    const PricePosition row = frame.Base().AncPriceIndex;
    const Yen price = row != 0 ? frame.PriceColumn(row, costClass - 1) : kNoYen;
    quantity = RoundOff(quantity, 0.001f);
    const float days = Reciprocal3(dailyOutput);
    frame.Base().AddAmt(2, 1, name, "", unit, quantity, price, kNoYen, "", days, kNoSingle, -1, 0);
    frame.ClassKingaku[costClass] = CalcKingaku(quantity, price);
    frame.ClassDay[costClass] = clsRodoFrame::MulRound3(quantity, days);
}

Yen GenbaTanka(clsRodoFrame& frame, float V, float R, const typBUGA_GENBA& group, std::string_view unitText)
{
    GenbaQuantities q = GenbaClassQuantities(V, R, group);
    AddGenbaClassAmt(frame, 1, q.concrete, group.Sekouryou[0]);
    AddGenbaClassAmt(frame, 2, q.formwork, group.Sekouryou[1]);
    AddGenbaClassAmt(frame, 3, q.rebar, group.Sekouryou[2]);
    frame.AddTotalAmtIf(2, unitText, 1.0f, "");
    const float perQty = static_cast<float>(frame.Items.TaniSuryo[frame.CurItemNo]);
    return DivRound(Divisor(perQty), YenAmount(frame.SumClassKingaku()));
}

float SumClassDay(const clsRodoFrame& frame)
{
    float sum = 0.0f;
    for (std::size_t c = 1; c < frame.ClassDay.size(); ++c) {
        if (isNoSingle(frame.ClassDay[c]))
            return kNoSingle;
        sum += frame.ClassDay[c];
    }
    return sum;
}

namespace {

// Main beams (item 1); leaves the geometry for the small beams.
void AddWakuItemGenba(clsRodoFrame& frame, const FrameShape& s, BeamGeometry& g)
{
    frame.CurItemNo = 1;
    frame.ClearClassKingaku();
    const float L = BeamLength(frame.Base().unit(), s, g);
    const float F = BeamFormArea(L, g[3], g[1], s.w, s.h, MulSglVar(L, s.w));
    const std::string spec = SectionSpec(s.h, s.w);
    const float Q = RoundOff(L, 0.01f);
    const Yen T = GenbaTanka(frame, MulSgl3(1.0f, s.w, s.h), FormPerLength(F, L), frame.Rates().Genba, "m");
    frame.StepSuryo = Q;
    const float D = SumClassDay(frame);
    frame.AddItemAmt(spec, Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[1] = CalcKingaku(Q, T);
    frame.ItemDay[1] = frame.CalcItemDay(Q, D);
}

// Small beams (item 2) inside the cells of the main beams' geometry.
void AddKobariItemGenba(clsRodoFrame& frame, const FrameShape& s, const BeamGeometry& g)
{
    frame.CurItemNo = 2;
    BeamGeometry S{};
    const float Ls = KobariLength(g, s, S);
    const float Fs = BeamFormArea(Ls, S[3], S[1], s.cw, s.ch, MulSglVar(Ls, s.cw));
    frame.ClearClassKingaku();
    const std::string spec = SectionSpec(s.ch, s.cw, true);
    float Q = 0.0f;
    Yen T = 0;
    if (!WithoutKobari(s)) {
        Q = RoundOff(Ls, 0.01f);
        T = GenbaTanka(frame, MulSgl3(1.0f, s.cw, s.ch), FormPerLength(Fs, Ls), frame.Rates().Genba, "m");
    }
    const float D = SumClassDay(frame);
    frame.AddItemAmt(spec, Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[2] = CalcKingaku(Q, T);
    frame.ItemDay[2] = frame.CalcItemDay(Q, D);
}

} // namespace

void RodoGenba(clsRodoFrame& frame)
{
    const FrameShape s = FrameShapeOfRow(frame.CurFrame);
    BeamGeometry g{};
    AddWakuItemGenba(frame, s, g);
    AddKobariItemGenba(frame, s, g);
    frame.AddInputItemAmt(3);
    const typBUGA_ZAPPI& misc = frame.Rates().Genba.ZappiItem;
    frame.CurItemNo = 4;
    frame.ItemKingaku[4] = frame.ItemZappiKingaku(misc);
    frame.AddUragomeAmt(misc, 4, 5, 6, 7);
}

void RegisterSiteCast(FrameWorksHooks& hooks)
{
    hooks.Set(7, RodoGenba);
}

} // namespace tarvek::estimate::bodies

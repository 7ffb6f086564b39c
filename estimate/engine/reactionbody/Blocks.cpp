#include "estimate/engine/reactionbody/Blocks.h"

#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/SiteCast.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <string>

namespace tarvek::estimate::bodies {

float GetJujiWakuArea(float tate, float yoko, float takasa)
{
    if (isNoSingle(tate) || isNoSingle(yoko) || isNoSingle(takasa))
        return kNoSingle;
    return (tate - yoko) * 2.0f * takasa + tate * yoko;
}

BodyUnit JujiUnit(float t1, float t2, float b1, float b2, float w, float h)
{
    if (isNoSingle(t1) || isNoSingle(t2) || isNoSingle(b1) || isNoSingle(b2) || isNoSingle(w))
        return {};
    const float X = t1 + t2 + b1 + b2 - w;
    if (!(X > 0.0f))
        return {};
    return {MulSgl3(X, w, h), GetJujiWakuArea(X, w, h)};
}

BodyUnit HeibanUnit(float a, float c, float h)
{
    return {MulSgl3(a, c, h), FormArea(a, c, h)};
}

PlateSizes RenzokuSizes(std::uint8_t unitBasis, float n, float l1, float l2, float t1, float b1, float m, float t2,
                        float b2)
{
    PlateSizes p;
    if (!isNoSingle(t1) && !isNoSingle(b1) && !isNoSingle(l1) && n != -1.0f)
        p.VL = n * l1 + (b1 + t1);
    if (!isNoSingle(t2) && !isNoSingle(b2) && !isNoSingle(l2) && m != -1.0f && !isNoSingle(m))
        p.HL = (m - 1.0f) * l2 + (b2 + t2);
    p.area = unitBasis == 1 ? MulSglVar(p.VL, 10.0f) : MulSglVar(l1, l2);
    return p;
}

BodyUnit RenzokuUnit(float VL, float HL, float h)
{
    BodyUnit u;
    u.volume = MulSgl3(1.0f, 1.0f, h);
    const float F = FormArea(VL, HL, h);
    if (isNoSingle(VL) || isNoSingle(HL) || isNoSingle(F))
        u.form = kNoSingle;
    else if (VL * HL == 0.0f)
        u.form = 0.0f;
    else
        u.form = F / (VL * HL);
    return u;
}

namespace {

// One block per anchor (item 1).
void AddBlockItem(clsRodoFrame& frame, const BodyUnit& unit, const typBUGA_GENBA& group)
{
    frame.CurItemNo = 1;
    frame.ClearClassKingaku();
    const float Q = frame.StepAncNum;
    frame.StepSuryo = Q;
    const Yen T = GenbaTanka(frame, unit.volume, unit.form, group, "基");
    const float D = SumClassDay(frame);
    frame.AddItemAmt("", Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[1] = CalcKingaku(Q, T);
    frame.ItemDay[1] = frame.CalcItemDay(Q, D);
}

void AddPlateItemRenzoku(clsRodoFrame& frame)
{
    frame.CurItemNo = 1;
    frame.ClearClassKingaku();
    const PlateSizes p = RenzokuSizes(frame.Base().unit(), frame.GetMainSpanNum(), frame.GetMainSpanL1(),
                                      frame.GetMainSpanL2(), frame.GetMainTopHari1(), frame.GetMainBtmHari1(),
                                      frame.GetColNum(), frame.GetMainTopHari2(), frame.GetMainBtmHari2());
    frame.ClearClassKingaku();
    const std::string spec = SectionSpec(frame.GetMainHeight(), frame.GetMainWidth());
    const float Q = RoundOff(p.area, 0.01f);
    const BodyUnit unit = RenzokuUnit(p.VL, p.HL, frame.GetMainHeight());
    const Yen T = GenbaTanka(frame, unit.volume, unit.form, frame.Rates().Renzoku, "m^2");
    frame.StepSuryo = Q;
    const float D = SumClassDay(frame);
    frame.AddItemAmt(spec, Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[1] = CalcKingaku(Q, T);
    frame.ItemDay[1] = frame.CalcItemDay(Q, D);
}

// The user item, the misc item over the items and the closing items.
void CloseBlockStep(clsRodoFrame& frame, const typBUGA_GENBA& group)
{
    frame.AddInputItemAmt(2);
    frame.CurItemNo = 3;
    frame.ItemKingaku[3] = frame.ItemZappiKingaku(group.ZappiItem);
    frame.AddUragomeAmt(group.ZappiItem, 3, 4, 5, 6);
}

} // namespace

void RodoJuji(clsRodoFrame& frame)
{
    const typBUGA_GENBA& group = frame.Rates().Juji;
    AddBlockItem(frame,
                 JujiUnit(frame.GetMainTopHari1(), frame.GetMainTopHari2(), frame.GetMainBtmHari1(),
                          frame.GetMainBtmHari2(), frame.GetMainWidth(), frame.GetMainHeight()),
                 group);
    CloseBlockStep(frame, group);
}

void RodoHeiban(clsRodoFrame& frame)
{
    const typBUGA_GENBA& group = frame.Rates().Heiban;
    AddBlockItem(frame, HeibanUnit(frame.GetMainVert(), frame.GetMainHorz(), frame.GetMainHeight()), group);
    CloseBlockStep(frame, group);
}

void RodoRenzoku(clsRodoFrame& frame)
{
    AddPlateItemRenzoku(frame);
    CloseBlockStep(frame, frame.Rates().Renzoku);
}

void RegisterBlocks(FrameWorksHooks& hooks)
{
    hooks.Set(9, RodoJuji);
    hooks.Set(10, RodoHeiban);
    hooks.Set(11, RodoRenzoku);
}

} // namespace tarvek::estimate::bodies

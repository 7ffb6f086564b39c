#include "estimate/engine/reactionbody/Shotcrete.h"

#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/SiteCast.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <array>

namespace tarvek::estimate::bodies {

int FukitsukeSizeClass(float heightMm)
{
    static constexpr std::array<float, 6> kHeights{150.0f, 200.0f, 300.0f, 400.0f, 500.0f, 600.0f};
    for (std::size_t c = 0; c < kHeights.size(); ++c) {
        if (heightMm == kHeights[c])
            return static_cast<int>(c);
    }
    return -1;
}

float FukitsukeDayPer(float height, const typBUGA_FUKI& rate)
{
    if (isNoSingle(height))
        return 0.0f;
    const float mm = height * 1000.0f;
    const int c = FukitsukeSizeClass(mm);
    if (c < 0)
        return 0.0f;
    return Reciprocal3(rate.Sekouryou[static_cast<std::size_t>(c)]);
}

std::int16_t KobariSizeClass(float cw, float ch)
{
    if (isNoSingle(cw) || isNoSingle(ch))
        return 0;
    return PlateSizeClass(cw, ch);
}

namespace {

// The price-file code of the shotcrete beams: (20, size class, 0) prices the
// small beams by their section.
constexpr std::int16_t kMtCodeShotcrete = 20;

void AddWakuItemFukitsuke(clsRodoFrame& frame, const FrameShape& s, BeamGeometry& g)
{
    frame.CurItemNo = 1;
    const float L = BeamLength(frame.Base().unit(), s, g);
    frame.ClearClassKingaku();
    const std::string spec = SectionSpec(s.h, s.w);
    const float Q = RoundOff(L, 0.01f);
    frame.StepSuryo = Q;
    const PricePosition row = frame.Base().AncPriceIndex;
    const Yen T = row != 0 ? frame.PriceColumn(row, 0) : kNoYen;
    const float D = FukitsukeDayPer(s.h, frame.Rates().Fuki);
    frame.AddItemAmt(spec, Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[1] = CalcKingaku(Q, T);
    frame.ItemDay[1] = frame.CalcItemDay(Q, D);
}

void AddKobariItemFukitsuke(clsRodoFrame& frame, const FrameShape& s, const BeamGeometry& g)
{
    frame.CurItemNo = 2;
    BeamGeometry S{};
    const float Ls = KobariLength(g, s, S);
    frame.ClearClassKingaku();
    const std::string spec = SectionSpec(s.ch, s.cw, true);
    float Q = 0.0f;
    Yen T = 0;
    if (!WithoutKobari(s)) {
        Q = RoundOff(Ls, 0.01f);
        const PricePosition row = FindPriceIndex(frame.Prices(), kMtCodeShotcrete, KobariSizeClass(s.cw, s.ch), 0);
        T = row != 0 ? frame.PriceColumn(row, 0) : kNoYen;
    }
    const float D = FukitsukeDayPer(s.ch, frame.Rates().Fuki);
    frame.AddItemAmt(spec, Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[2] = CalcKingaku(Q, T);
    frame.ItemDay[2] = frame.CalcItemDay(Q, D);
}

} // namespace

void RodoFukitsuke(clsRodoFrame& frame)
{
    const FrameShape s = FrameShapeOfRow(frame.CurFrame);
    BeamGeometry g{};
    AddWakuItemFukitsuke(frame, s, g);
    AddKobariItemFukitsuke(frame, s, g);
    frame.AddInputItemAmt(3);
    const typBUGA_ZAPPI& misc = frame.Rates().Fuki.ZappiItem;
    frame.CurItemNo = 4;
    frame.ItemKingaku[4] = frame.ItemZappiKingaku(misc);
    frame.AddUragomeAmt(misc, 4, 5, 6, 7);
}

void RegisterShotcrete(FrameWorksHooks& hooks)
{
    hooks.Set(8, RodoFukitsuke);
}

} // namespace tarvek::estimate::bodies

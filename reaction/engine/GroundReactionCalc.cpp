#include "reaction/engine/GroundReactionCalc.h"

#include "common/VbError.h"
#include "common/basKikaku.h"
#include "common/vb.h"

#include <cmath>

namespace tarvek::reaction::groundreaction {

namespace {

// A value beyond what the rounding can hold (only from a damaged record)
// counts as not computed: K is then 0 and "代入" refuses it.
double roundHalfUp(double v, int decimals)
{
    try {
        return static_cast<double>(basKikaku::RoundHalfUp(vb::CSng(v), decimals));
    } catch (const VbError&) {
        return 0.0;
    }
}

} // namespace

void Recompute(GroundReactionWork& work)
{
    work.Bv = work.Av != 0.0 ? roundHalfUp(std::sqrt(work.Av), 4) : 0.0;
    work.Kvo = (work.Alfa != 0.0 && work.Eo != 0.0) ? roundHalfUp(work.Alfa * work.Eo / 0.3 / 10000.0, 2) : 0.0;
    work.K = (work.Bv != 0.0 && work.Kvo != 0.0) ? roundHalfUp(work.Kvo * std::pow(work.Bv / 0.3, -0.75), 1) : 0.0;
}

void TakeArea(GroundReactionWork& work, std::optional<double> box)
{
    const double v = box.value_or(0.0);
    if (v >= 0.0)
        work.Av = v;
}

void TakeModulus(GroundReactionWork& work, std::optional<double> box)
{
    work.Eo = box.value_or(0.0);
}

void TakeAlfa(GroundReactionWork& work, std::optional<double> box)
{
    work.Alfa = box.value_or(0.0);
}

bool Acceptable(double k)
{
    if (!(k > 0.0) || k > 1.0e6)
        return false;
    const float v = static_cast<float>(k);
    return v >= 0.1f && v <= 9999.9f;
}

} // namespace tarvek::reaction::groundreaction

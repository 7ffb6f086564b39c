#include "reaction/engine/CalcPrep.h"

#include "common/LibraryPi.h"
#include "common/basKikaku.h"
#include "common/vb.h"

#include <cmath>

namespace tarvek::reaction::calcprep {

namespace {

// The library converts angles with this value of π everywhere, so that its
// results agree with those printed in earlier reports.
constexpr double kPi = kLibraryPi;

} // namespace

RebarWork PrepareCalcValues(const typHanInf& rec, std::int16_t unitType)
{
    RebarWork work;
    const float f = unitType == 1 ? 10.0f : 1.0f;
    work.Td = rec.Hosei == 0 ? rec.SekkeiAnchor : rec.HoseiAnchor;
    for (int dir = 1; dir <= 2; ++dir) {
        work.Mmax[dir] = rec.Mmax[dir];
        work.Smax[dir] = rec.Smax[dir];
        work.As1[dir] = rec.As1[dir];
        work.As2[dir] = rec.As2[dir];
    }
    work.MmaxMax = work.Mmax[1] > work.Mmax[2] ? work.Mmax[1] : work.Mmax[2];
    work.SmaxMax = work.Smax[1] > work.Smax[2] ? work.Smax[1] : work.Smax[2];

    // Sections are entered in mm; a not-entered marker is negative.
    const auto size = [&](int dir, int item) {
        const float v = rec.DanmenKeijou(dir, item);
        return v >= 0.0f ? v / 10.0f * f : 0.0f;
    };
    for (int dir = 1; dir <= 2; ++dir) {
        work.b[dir] = size(dir, 1);
        work.h[dir] = size(dir, 2);
        work.d[dir] = size(dir, 3);
        work.dc[dir] = size(dir, 4);
    }
    if (rec.Type_Danmen == 0) {
        const int from = rec.Buntan == 2 ? 2 : 1;
        const int to = 3 - from;
        work.b[to] = work.b[from];
        work.h[to] = work.h[from];
        work.d[to] = work.d[from];
        work.dc[to] = work.dc[from];
    }
    work.SigmaCa = rec.Kyoyou[2];
    work.TauCa = rec.Kyoyou[3];
    work.TauOa = rec.Kyoyou[5];
    work.SigmaSa = rec.Kyoyou[6];
    return work;
}

float CorrectAnchorForce(float td, float psi, float zeta, std::int16_t unitType)
{
    const double toRadians = kPi / 180.0;
    const double force = static_cast<double>(td) * std::cos(psi * toRadians) * std::cos(zeta * toRadians);
    return basKikaku::RoundHalfUp(vb::CSng(force), 2 - unitType);
}

} // namespace tarvek::reaction::calcprep

#include "estimate/engine/anchorworks/GroutSSL.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/basMath.h"

#include <initializer_list>

namespace tarvek::estimate::ssl {

// Helpers of this file, named apart so that a unity build never meets another
// file's helper of the same name.
namespace grout_ssl_impl {

constexpr double kPi = 3.1415927;

// The cross-section (m^2) of a hole of the diameter in mm.
double area(double diameterMm)
{
    const double r = diameterMm / 1000.0 / 2.0;
    return kPi * r * r;
}

bool anyMissing(std::initializer_list<float> values)
{
    for (float v : values) {
        if (isNoSingle(v))
            return true;
    }
    return false;
}

} // namespace grout_ssl_impl

float GetKakukouDiameter(std::int16_t product, std::int16_t stdd1)
{
    if (product == kProductSSLM)
        return stdd1 == 1 ? 146.0f : 170.0f;
    if (product == kProductSSLP)
        return stdd1 == 1 ? 300.0f : 400.0f;
    return 0.0f;
}

float GetKakukouLength(std::int16_t product, std::int16_t stdd1)
{
    if (product == kProductSSLM)
        return stdd1 == 1 ? 1.2f : 1.3f;
    if (product == kProductSSLP)
        return 1.0f;
    return 0.0f;
}

float GroutVolumeSSL(const GroutHoleSSL& hole)
{
    using grout_ssl_impl::anyMissing;
    const bool packer = hole.packer != 1.0f;
    const bool hose = hole.hose != 1.0f;
    const bool family = hole.product == kProductSSL || hole.product == kProductQSA || hole.product == kProductSSLM ||
                        hole.product == kProductSSLP;
    if (!family)
        return 0.0f;
    if (hole.digFaiSize <= 0)
        return kNoSingle;

    const double a = grout_ssl_impl::area(hole.digFaiSize);
    const double lh = hole.holeLength;
    const double la = hole.anchorLength;
    const double lf = hole.freeLength;
    const double h = hole.closureLength;
    const double k0 = hole.k0;
    const double k1 = hole.k1;
    const double enlarged = grout_ssl_impl::area(GetKakukouDiameter(hole.product, hole.stdd1)) *
                            static_cast<double>(GetKakukouLength(hole.product, hole.stdd1));

    double v = 0.0;
    switch (hole.product) {
    case kProductSSL:
    case kProductQSA:
        // The QSA anchor has no secondary-injection hose: its packer alone
        // decides, as the SSL anchor's packer without hose.
        if (!packer) {
            if (anyMissing({hole.holeLength, hole.k0}))
                return kNoSingle;
            v = a * lh * k0;
        } else if (hole.product == kProductSSL && hose) {
            if (anyMissing({hole.holeLength, hole.k0, hole.k1}))
                return kNoSingle;
            v = a * k1 + a * (lh - 1.0) * k0;
        } else {
            if (anyMissing({hole.anchorLength, hole.freeLength, hole.k0, hole.k1}))
                return kNoSingle;
            v = a * k1 + a * (la - lf) * k0;
        }
        break;
    case kProductSSLM:
        if (anyMissing({hole.closureLength, hole.k0, hole.k1}))
            return kNoSingle;
        if (!hose) {
            v = enlarged * k0 + a * k0 + a * h * k1;
        } else {
            if (anyMissing({hole.holeLength, hole.anchorLength, hole.freeLength}))
                return kNoSingle;
            v = enlarged * k0 + a * (lh - (la - lf)) * k0 + a * h * k1;
        }
        break;
    default: // SSL-P: the enlarged hole and the closure at the packer surcharge
        if (anyMissing({hole.closureLength, hole.k1}))
            return kNoSingle;
        if (!hose) {
            v = enlarged * k1 + a * h * k1;
        } else {
            if (anyMissing({hole.holeLength, hole.anchorLength, hole.freeLength, hole.k0}))
                return kNoSingle;
            v = enlarged * k1 + a * (lh - (la - lf) - 1.0) * k0 + a * h * k1;
        }
        break;
    }
    return RoundOff(vb::CSng(v), 0.001f);
}

float GetTyuunyuuBugaSSL(float output)
{
    if (!(output > 0.0f))
        return kNoSingle;
    return vb::CSng(1.0 / static_cast<double>(output));
}

float GetResultCementNeriageRyo(float KonwaHijyuu, std::int16_t WPerC)
{
    if (!(KonwaHijyuu > 0.0f))
        return kNoSingle;
    // Litres of admixture per bag (1 % of 25 kg at its gravity), of water per
    // bag (an Integer product, as the ratio is kept), and 7.9 litres of
    // cement per bag of 25 kg at gravity 3.15.
    const float admixture = RoundOff(vb::CSng(0.25 / static_cast<double>(KonwaHijyuu)), 0.01f);
    const int water = static_cast<int>(WPerC) * 25;
    if (water < -32768 || water > 32767)
        throw VbError(VbError::kOverflow, "Overflow");
    const double litresPerBag = static_cast<double>(water) / 100.0 + static_cast<double>(admixture) + 7.9;
    if (litresPerBag == 0.0)
        return kNoSingle;
    return RoundOff(vb::CSng(1000.0 / litresPerBag), 0.01f);
}

float GetResultKonwaRyo(float Neriage)
{
    if (isNoSingle(Neriage))
        return kNoSingle;
    return RoundOff(vb::CSng(static_cast<double>(Neriage) * 25.0 * 0.01), 0.01f);
}

} // namespace tarvek::estimate::ssl

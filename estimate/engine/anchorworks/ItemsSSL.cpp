#include "estimate/engine/anchorworks/ItemsSSL.h"

#include "common/vb.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/anchorworks/GroutSSL.h"
#include "estimate/engine/basMath.h"

#include <cmath>

namespace tarvek::estimate::ssl {

std::uint8_t GetKakukouKind(std::int16_t product, std::int16_t stdd1)
{
    if (product == kProductSSLM)
        return stdd1 == 1 ? 2 : 3;
    if (product == kProductSSLP) {
        if (stdd1 == 1)
            return 4;
        if (stdd1 == 2)
            return 5;
    }
    return 0;
}

std::uint8_t KakukouTypeIndex(std::int16_t product)
{
    return product == kProductSSLP ? 1 : 0;
}

std::uint8_t GetBugaClassSSL(float)
{
    return 0;
}

float GetBitKoukanBuga(float drilledLength)
{
    if (!(drilledLength > 0.0f))
        return kNoSingle;
    double n = std::floor(static_cast<double>(drilledLength) / 1.5);
    if (vb::CSng(static_cast<double>(drilledLength) - n * 1.5) != 0.0f)
        n += 1.0;
    const double changes = 3.0 * n + 20.0;
    return RoundOff(vb::CSng(changes / 372.0), 0.01f);
}

std::uint8_t GetLoadClass(float td)
{
    if (td <= 0.0f)
        return 0;
    if (td < 400.0f)
        return 1;
    if (td < 1300.0f)
        return 2;
    if (td < 2000.0f)
        return 3;
    return 4;
}

std::string LoadClassName(std::uint8_t loadClass)
{
    switch (loadClass) {
    case 0:
        return {};
    case 1:
        return "400kN未満";
    case 2:
        return "1300kN未満";
    case 3:
        return "2000kN未満";
    default:
        return "2000kN以上";
    }
}

namespace items_ssl_impl {

// The construction length a relocation or scaffold quantity refers to.
float referenceLength(std::uint8_t estimateUnit, float horzSpace)
{
    return estimateUnit == estimate_unit::kPer10m ? 10.0f : horzSpace;
}

} // namespace items_ssl_impl

float RelocationQuantitySSL(std::int16_t tiers, std::uint8_t estimateUnit, float horzSpace, double interval)
{
    const float x = items_ssl_impl::referenceLength(estimateUnit, horzSpace);
    if (tiers <= 0 || !(interval > 0.0) || isNoSingle(x))
        return kNoSingle;
    const double ratio = (static_cast<double>(tiers) + 1.0) / static_cast<double>(tiers);
    return RoundOff(vb::CSng(ratio * (static_cast<double>(x) / interval)), 0.001f);
}

float ScaffoldQuantitySSL(double area, std::uint8_t estimateUnit, float horzSpace)
{
    const float x = items_ssl_impl::referenceLength(estimateUnit, horzSpace);
    if (isNoDouble(area) || isNoSingle(x))
        return kNoSingle;
    return RoundOff(vb::CSng(area * static_cast<double>(x)), 0.001f);
}

float DaysPerOutput(float outputPerDay)
{
    if (!(outputPerDay > 0.0f))
        return kNoSingle;
    return RoundOff(vb::CSng(1.0 / static_cast<double>(outputPerDay)), 0.001f);
}

} // namespace tarvek::estimate::ssl

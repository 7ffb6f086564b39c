#include "estimate/engine/anchorworks/ItemsNM.h"

#include "common/vb.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/basMath.h"

#include <cmath>
#include <vector>

namespace tarvek::estimate::nm {

// Helpers of this file, named apart so that a unity build never meets another
// file's helper of the same name.
namespace items_nm_impl {

// The bound factor of the unit system: 1 for tf, 10 for kN.
double unitFactor(std::uint8_t si)
{
    return std::pow(10.0, static_cast<double>(si));
}

// Element i of a stored list; no value outside it.
float at(const std::vector<float>& list, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= list.size())
        return kNoSingle;
    return list[static_cast<std::size_t>(i)];
}

float at(const typBUGA_VAL& list, int i)
{
    return at(list.sglVal, i);
}

// The product of factors, no value as soon as one has none.
float productOf(std::initializer_list<float> factors)
{
    double product = 1.0;
    for (float f : factors) {
        if (isNoSingle(f))
            return kNoSingle;
        product *= static_cast<double>(f);
    }
    return vb::CSng(product);
}

} // namespace items_nm_impl

using items_nm_impl::at;

std::uint8_t GetLoadClassNM(float td, std::uint8_t si)
{
    const double f = items_nm_impl::unitFactor(si);
    if (td <= 0.0f)
        return 0;
    if (td <= 40.0 * f)
        return 1;
    if (td <= 70.0 * f)
        return 2;
    return 3;
}

std::string LoadClassTextNM(std::uint8_t loadClass, std::uint8_t si)
{
    const bool tf = si == 0;
    switch (loadClass) {
    case 1:
        return tf ? "40tf以下" : "400kN以下";
    case 2:
        return tf ? "70tf以下" : "700kN以下";
    case 3:
        return tf ? "70tf超え" : "700kN超え";
    default:
        return {};
    }
}

std::uint8_t GetToubuLoadClassNM(float td, std::uint8_t si)
{
    const double f = items_nm_impl::unitFactor(si);
    if (td <= 0.0f)
        return 0;
    if (td <= 70.0 * f)
        return 1;
    return 2;
}

std::string ToubuLoadClassTextNM(std::uint8_t loadClass, std::uint8_t si)
{
    const bool tf = si == 0;
    switch (loadClass) {
    case 1:
        return tf ? "70tf以下" : "700kN以下";
    case 2:
        return tf ? "70tf超え" : "700kN超え";
    default:
        return {};
    }
}

std::uint8_t GetJackClass(float td, std::uint8_t si)
{
    const double f = items_nm_impl::unitFactor(si);
    if (td <= 0.0f)
        return 0;
    if (td <= 40.0 * f)
        return 1;
    if (td <= 70.0 * f)
        return 2;
    if (td <= 150.0 * f)
        return 3;
    if (td <= 250.0 * f)
        return 4;
    return 5;
}

std::uint8_t GetTendonLengthClass(float tendonLength)
{
    if (tendonLength <= 0.0f)
        return 0;
    return tendonLength < 30.0f ? 1 : 2;
}

std::string TendonLengthText(std::uint8_t lengthClass)
{
    switch (lengthClass) {
    case 1:
        return "テンドン長＜30m";
    case 2:
        return "テンドン長≧30m";
    default:
        return {};
    }
}

std::uint8_t GetSonmoLengthClass(float drilledLength)
{
    if (drilledLength <= 0.0f)
        return 0;
    if (drilledLength <= 20.0f)
        return 1;
    if (drilledLength <= 30.0f)
        return 2;
    if (drilledLength <= 40.0f)
        return 3;
    return 4;
}

float DrillLengthFactorNM(float drilledLength)
{
    if (isNoSingle(drilledLength))
        return kNoSingle;
    if (drilledLength < 10.0f)
        return 1.0f;
    return vb::CSng(0.013 * static_cast<double>(drilledLength) + 0.87);
}

float GetSakukouBugaNM(const typBUGA_SAKUKOU2& drilling, std::uint8_t soil, std::uint8_t digFaiKind,
                       std::uint8_t digType, float drilledLength)
{
    const float diameter = digFaiKind < drilling.KeiKeisu.size() ? at(drilling.KeiKeisu[digFaiKind], soil) : kNoSingle;
    // Coefficients 0 and 1 are the single- and double-tube methods, 2 the
    // machine, 3 the working condition.
    const float method = digType <= 1 ? drilling.sglKeisu[digType] : kNoSingle;
    return items_nm_impl::productOf({at(drilling.ChishitsuKeisu, soil), diameter, DrillLengthFactorNM(drilledLength),
                                     method, drilling.sglKeisu[2], drilling.sglKeisu[3]});
}

float GetSonmoKeisuuNM(const typBUGA_SAKUKOU2& drilling, std::uint8_t soil, std::uint8_t digType, float drilledLength)
{
    // Wear coefficient lists 0 and 1 are the geology of the single and the
    // double tube, 2 the length.
    const float geology = digType <= 1 ? at(drilling.SonmouKeisu[digType], soil) : kNoSingle;
    const float length = at(drilling.SonmouKeisu[2], GetSonmoLengthClass(drilledLength));
    return items_nm_impl::productOf({geology, length});
}

float GetGenbaKumitateBugaNM(const typBUGA_TABLE& assembly, std::uint8_t loadClass, std::uint8_t productClass,
                             float tendonLength)
{
    const float v = loadClass < assembly.Buga.size() ? at(assembly.Buga[loadClass], productClass) : kNoSingle;
    if (isNoSingle(v) || isNoSingle(tendonLength))
        return kNoSingle;
    const float base = vb::CSng(static_cast<double>(v) * static_cast<double>(tendonLength) / 10.0);
    if (tendonLength <= 30.0f)
        return RoundOff(base, 0.001f);
    const float beyond = vb::CSng(static_cast<double>(v) * 0.8 * (static_cast<double>(tendonLength) - 30.0) / 10.0);
    return RoundOff(vb::CSng(static_cast<double>(beyond) + static_cast<double>(base)), 0.001f);
}

float GetSounyuuBugaNM(const typBUGA_TABLE3& insertion, std::uint8_t loadClass, float tendonLength)
{
    if (isNoSingle(tendonLength))
        return kNoSingle;
    const std::uint8_t lengthClass = GetTendonLengthClass(tendonLength);
    float v = kNoSingle;
    if (lengthClass < insertion.Buga.size() && loadClass < insertion.Buga[lengthClass].size())
        v = at(insertion.Buga[lengthClass][loadClass], 0);
    if (isNoSingle(v))
        return kNoSingle;
    return RoundOff(vb::CSng(static_cast<double>(v) * static_cast<double>(tendonLength) / 10.0), 0.001f);
}

float ClassRateNM(const typBUGA_RATE& rate, std::uint8_t rateClass)
{
    return RoundOff(at(rate.Nouritsu, rateClass), 0.001f);
}

float GroutVolumeNM(std::int16_t digFaiSize, float drilledLength, float ancCount, float factor)
{
    if (digFaiSize <= 0)
        return kNoSingle;
    float diameter = MmToM(static_cast<float>(digFaiSize), 1);
    const float length = MulNonNeg(drilledLength, ancCount);
    return RoundOff(CylinderVolume(diameter, length, factor), 0.001f);
}

PartGroupNM PartGroupOfNM(std::uint8_t group, bool withPedestal)
{
    switch (group) {
    case 1:
        return {1, 8};
    case 2:
        return {9, 15};
    case 3:
        return {16, static_cast<std::uint8_t>(withPedestal ? 20 : 18)};
    case 4:
        return {21, 21};
    default:
        return {1, 0};
    }
}

} // namespace tarvek::estimate::nm

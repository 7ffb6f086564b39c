#include "estimate/engine/reactionbody/Grasp.h"

#include "common/vb.h"
#include "estimate/engine/basMath.h"

namespace tarvek::estimate::bodies {

std::string BasePlateSpec(float p, float pt)
{
    if (isNoSingle(p) || isNoSingle(pt))
        return {};
    return "BP" + vb::CStr(p * 100.0f) + vb::CStr(pt * 1000.0f);
}

std::string RcPlateSpec(float a, float t)
{
    if (isNoSingle(a) || isNoSingle(t))
        return {};
    return "RC-" + vb::CStr(a * 10.0f) + vb::CStr(t * 100.0f);
}

float RcVolumePerBody(float a, float t, float factor)
{
    return RoundOff(MulSgl(MulSgl3(a, a, t), factor), 0.001f);
}

float MeshFormPerBody(float a, float t, float factor)
{
    return RoundOff(MulSgl(MulByFour(a, t), factor), 0.001f);
}

float ForAllBodies(float perBody, float bodies)
{
    if (isNoSingle(perBody) || isNoSingle(bodies))
        return kNoSingle;
    return RoundOff(perBody * bodies, 0.001f);
}

float BasketDays(float weightKg, float outputT)
{
    if (isNoSingle(weightKg) || isNoSingle(outputT) || !(outputT > 0.0f) || weightKg < 0.0f)
        return kNoSingle;
    return RoundOff(weightKg / (outputT * 1000.0f), 0.001f);
}

float TaniQuantity(std::int16_t taniSuryo)
{
    if (taniSuryo <= 0)
        return kNoSingle;
    return RoundOff(static_cast<float>(taniSuryo), 0.001f);
}

} // namespace tarvek::estimate::bodies

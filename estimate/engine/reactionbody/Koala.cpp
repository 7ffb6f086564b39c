#include "estimate/engine/reactionbody/Koala.h"

#include "common/vbformat.h"
#include "estimate/engine/EstimateMarkers.h"

namespace tarvek::estimate::bodies {

bool KoalaTypeKnown(std::int16_t stdd1)
{
    return stdd1 >= 1 && stdd1 <= 3;
}

bool KoalaSoilKnown(std::int16_t soil)
{
    return soil == 0 || soil == 1;
}

int KoalaOutputClass(std::int16_t stdd1)
{
    switch (stdd1) {
    case 1:
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

float KoalaDays(std::int16_t stdd1, float tableDays, float haul, float slope)
{
    if (isNoSingle(tableDays))
        return kNoSingle;
    if (stdd1 != 2)
        return tableDays;
    if (isNoSingle(haul) || isNoSingle(slope))
        return kNoSingle;
    const float f = slope * haul;
    return f * tableDays;
}

std::string KoalaRemark(std::int16_t stdd1, float haul, float slope)
{
    if (stdd1 != 2)
        return {};
    return "横持補正:" + vb::Format(haul, "0.0") + "　　勾配補正:" + vb::Format(slope, "0.0");
}

std::string KoalaKimenSpec(float plates, float vert, float horz, float area)
{
    if (plates == 1.0f)
        return vb::Format(vert, "0.0") + "×" + vb::Format(horz, "0.0");
    return vb::Format(area / 10.0f, "0.000") + "×10";
}

std::string KoalaSoilText(std::int16_t soil)
{
    return soil == 0 ? "礫質土、砂及び砂質土、粘性土" : "軟岩Ⅰ・Ⅱ";
}

} // namespace tarvek::estimate::bodies

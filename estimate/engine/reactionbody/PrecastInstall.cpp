#include "estimate/engine/reactionbody/PrecastInstall.h"

#include "common/vb.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basDirOrov.h"
#include "estimate/engine/basMath.h"

namespace tarvek::estimate::bodies {

float NouritsuAt(const typBUGA_RATE& work, int k)
{
    return anc_items::RateAt(work.Nouritsu, k);
}

float InstallDays(float out, float corr)
{
    if (isNoSingle(out) || isNoSingle(corr))
        return kNoSingle;
    const float x = (corr + 1.0f) * out;
    if (!(x > 0.0f))
        return kNoSingle;
    return RoundOff(1.0f / x, 0.001f);
}

int OutputClassPC(std::int16_t frameNo, std::int16_t stdd1)
{
    return FrameShapeGroup(frameNo, stdd1);
}

int OutputClassPUC(std::int16_t stdd1)
{
    return stdd1 == -1 ? 0 : stdd1;
}

int OutputClassFFU(std::int16_t stdd1, float vert)
{
    const bool sized = !isNoSingle(vert);
    switch (stdd1) {
    case 1:
        return 1;
    case 2:
        if (sized && vert <= 1.6f)
            return 2;
        if (sized && vert <= 1.9f)
            return 3;
        if (sized && vert <= 2.4f)
            return 4;
        return 0;
    case 3:
        return 5;
    case 4:
        if (sized && vert <= 1.8f)
            return 6;
        if (sized && vert <= 1.9f)
            return 7;
        if (sized && vert <= 2.0f)
            return 8;
        return 0;
    default:
        return 0;
    }
}

int OutputClassACR(std::int16_t stdd1, std::int16_t stdd2)
{
    if (stdd1 == 1)
        return stdd2;
    if (stdd1 == 2)
        return stdd2 + 13;
    return 0;
}

KtbClass OutputClassKTB(std::int16_t stdd1, std::int16_t stdd2)
{
    switch (stdd1) {
    case 1:
        return {false, 0, true};
    case 2:
        return {false, 1, true};
    case 3:
        return {false, stdd2 <= 14 ? 2 : 3, true};
    case 4:
        return {true, 0, true};
    default:
        return {false, 0, false};
    }
}

int OutputClassRCC(std::int16_t stdd1)
{
    return stdd1 == 2 ? 1 : 0;
}

float NouritsuKIT(const typBUGA_RATE& work, float plateWidth)
{
    if (plateWidth == 0.0f)
        return kNoSingle;
    if (plateWidth < 0.3f)
        return NouritsuAt(work, 2);
    if (plateWidth < 0.5f)
        return NouritsuAt(work, 1);
    return NouritsuAt(work, 0);
}

float NouritsuDSC(const typBUGA_RATE& work, float horz)
{
    if (horz == 1.35f)
        return NouritsuAt(work, 0);
    if (horz == 1.75f)
        return NouritsuAt(work, 1);
    if (horz == 2.25f)
        return NouritsuAt(work, 2);
    return 0.0f;
}

float NouritsuESCON(const typBUGA_RATE& work, float plateWidth)
{
    if (plateWidth == 0.0f)
        return kNoSingle;
    if (plateWidth < 1.0f)
        return NouritsuAt(work, 0);
    if (plateWidth < 1.5f)
        return NouritsuAt(work, 1);
    return NouritsuAt(work, 2);
}

Yen PucRoyalty(float plates, Yen platePrice, float ratePercent, bool priced)
{
    if (!priced)
        return 0;
    if (isNoSingle(plates) || isNoYen(platePrice) || isNoSingle(ratePercent))
        return kNoYen;
    return HalfEvenYen(static_cast<double>(plates) * static_cast<double>(platePrice) *
                       static_cast<double>(ratePercent) / 100.0);
}

std::string PucRoyaltyRemark(float ratePercent)
{
    if (isNoSingle(ratePercent))
        return {};
    return "受圧板価格の" + vb::CStr(ratePercent) + "%";
}

} // namespace tarvek::estimate::bodies

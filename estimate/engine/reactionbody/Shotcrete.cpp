#include "estimate/engine/reactionbody/Shotcrete.h"

#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/SiteCast.h"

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

} // namespace tarvek::estimate::bodies

#pragma once
// The bracket and pedestal calculations keep their intermediates in double
// and round them as the case's single-precision values are rounded: half
// up, up or down, to n digits.

#include "common/CommonEvent.h"
#include "common/basKikaku.h"

namespace tarvek::reaction::steelrounding {

inline float RHU(double v, int n)
{
    return basKikaku::RoundHalfUp(static_cast<float>(v), n);
}

inline float UP(double v, int n)
{
    return CommonEvent::RoundUpDigits(static_cast<float>(v), n);
}

inline float DOWN(double v, int n)
{
    return CommonEvent::RoundDownDigits(static_cast<float>(v), n);
}

} // namespace tarvek::reaction::steelrounding

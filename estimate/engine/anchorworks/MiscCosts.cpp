#include "estimate/engine/anchorworks/clsRodoAnc.h"

namespace tarvek::estimate {

std::uint8_t IsInZappiBase(const typBUGA_ZAPPI& zappi, std::uint8_t costClass) noexcept
{
    switch (zappi.bytBase) {
    case 7:
        return 1;
    case 4:
        return costClass == kClassLabour || costClass == kClassMachine ? 1 : 0;
    case 5:
        return costClass == kClassLabour || costClass == kClassMaterial ? 1 : 0;
    case 6:
        return costClass == kClassMachine || costClass == kClassMaterial ? 1 : 0;
    default:
        return zappi.bytBase == costClass ? 1 : 0;
    }
}

} // namespace tarvek::estimate

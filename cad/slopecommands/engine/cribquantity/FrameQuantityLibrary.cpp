#include "cad/slopecommands/engine/cribquantity/FrameQuantityLibrary.h"

namespace tarvek::cad::slope {

FrameQuantityLibrary::FrameQuantityLibrary() : windows(std::make_shared<StandInCribQuantityWindows>()) {}

} // namespace tarvek::cad::slope

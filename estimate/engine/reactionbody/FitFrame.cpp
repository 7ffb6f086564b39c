#include "estimate/engine/reactionbody/FitFrame.h"

#include "estimate/engine/reactionbody/Grasp.h"

namespace tarvek::estimate::bodies {

float FitConcreteVolume(float perFrame, float frames)
{
    return ForAllBodies(perFrame, frames);
}

} // namespace tarvek::estimate::bodies

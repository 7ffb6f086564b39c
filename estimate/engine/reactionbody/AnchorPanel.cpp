#include "estimate/engine/reactionbody/AnchorPanel.h"

#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/basMath.h"

namespace tarvek::estimate::bodies {

float SheetArea(float perPanel, float panels)
{
    if (isNoSingle(perPanel) || isNoSingle(panels))
        return kNoSingle;
    return perPanel * panels;
}

float PanelMachineDays(float perPanel)
{
    return RoundOff(perPanel, 0.001f);
}

} // namespace tarvek::estimate::bodies

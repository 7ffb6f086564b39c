// Where the reaction-body estimator meets its body families: the library's
// hook table, filled by the registration function of each family's file, and
// the estimator's entry in the driver's registry.

#include "estimate/engine/Estimator.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/reactionbody/AnchorPanel.h"
#include "estimate/engine/reactionbody/Blocks.h"
#include "estimate/engine/reactionbody/FitFrame.h"
#include "estimate/engine/reactionbody/Grasp.h"
#include "estimate/engine/reactionbody/Koala.h"
#include "estimate/engine/reactionbody/PrecastInstall.h"
#include "estimate/engine/reactionbody/Shotcrete.h"
#include "estimate/engine/reactionbody/SiteCast.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <memory>

namespace tarvek::estimate {

const FrameWorksHooks& DefaultFrameWorksHooks()
{
    static const FrameWorksHooks hooks = [] {
        FrameWorksHooks h;
        bodies::RegisterSiteCast(h);
        bodies::RegisterShotcrete(h);
        bodies::RegisterBlocks(h);
        bodies::RegisterGrasp(h);
        bodies::RegisterPrecastInstall(h);
        bodies::RegisterFitFrame(h);
        bodies::RegisterKoala(h);
        bodies::RegisterAnchorPanel(h);
        return h;
    }();
    return hooks;
}

void RegisterFrameWorksEstimator(EstimatorRegistry& registry)
{
    registry.RegisterFrameWorks([](RodoState& state) { return std::make_unique<clsRodoFrame>(state); });
}

} // namespace tarvek::estimate

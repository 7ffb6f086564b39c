// Where the anchor-works estimator meets the work items of its rate kinds:
// the library's hook table, filled by the registration function of each
// branch of work items, and the estimator's entry in the driver's registry.

#include "estimate/engine/Estimator.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsMLIT.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/anchorworks/ItemsRSI.h"
#include "estimate/engine/anchorworks/ItemsSSL.h"
#include "estimate/engine/anchorworks/MaterialCosts.h"
#include "estimate/engine/anchorworks/PartRules.h"
#include "estimate/engine/anchorworks/QuantityList.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/maintenance/clsRodoIjikanri.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <memory>

namespace tarvek::estimate {

const AnchorWorksHooks& DefaultAnchorWorksHooks()
{
    static const AnchorWorksHooks hooks = [] {
        AnchorWorksHooks h;
        RegisterItemsMLIT(h);
        nm::RegisterItemsNM(h);
        ssl::RegisterItemsSSL(h);
        RegisterRSIItems(h);
        // The material of kind 1 takes its part quantities from the tables
        // of the product classes.
        RegisterMaterialCosts(h, &RodoZairyouWith<&PartRuleOfClass>);
        RegisterQuantityList(h);
        return h;
    }();
    return hooks;
}

void RegisterAnchorWorksEstimator(EstimatorRegistry& registry)
{
    registry.RegisterAnchorWorks([](RodoState& state) { return std::make_unique<clsRodoAnc>(state); });
}

EstimatorRegistry LibraryEstimators()
{
    EstimatorRegistry registry;
    RegisterAnchorWorksEstimator(registry);
    RegisterFrameWorksEstimator(registry);
    RegisterMaintenanceEstimator(registry);
    return registry;
}

} // namespace tarvek::estimate

#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::slope {

AnchorPlanLibrary::AnchorPlanLibrary() : windows(std::make_shared<StandInAnchorPlanWindows>()) {}

AnchorPlanLibrary::~AnchorPlanLibrary() = default;

AnchorPlanDialogResult StandInAnchorPlanWindows::RunPlanDialog(AnchorPlanLibrary&, HostView& host)
{
    host.ShowGuideText(std::string(kWindowNotAvailableText));
    return {};
}

} // namespace tarvek::cad::slope

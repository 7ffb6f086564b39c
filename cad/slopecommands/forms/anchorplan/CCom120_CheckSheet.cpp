#include "cad/slopecommands/forms/anchorplan/AnchorPlanPartnerWindows.h"

namespace tarvek::cad::slope::forms {

void AnchorPlanPartnerWindows::OpenCheckSheet(CAncArray&, CAncSettei&)
{
    SayPlanWindowNotAvailable(Parent(), Title());
}

} // namespace tarvek::cad::slope::forms

#include "cad/slopecommands/forms/anchorplan/AnchorPlanPartnerWindows.h"

namespace tarvek::cad::slope::forms {

void AnchorPlanPartnerWindows::SendToTarvek(CAncArray&, CAncTypeArray&, CAncSettei&)
{
    SayPlanWindowNotAvailable(Parent(), Title());
}

} // namespace tarvek::cad::slope::forms

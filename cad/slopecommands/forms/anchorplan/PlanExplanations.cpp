#include "cad/slopecommands/forms/anchorplan/PlanExplanations.h"

#include "cad/slopecommands/forms/anchorplan/AnchorPlanPartnerWindows.h"

#include <QString>

namespace tarvek::cad::slope {

void ShowPlanExplanation(PlanExplanation, QWidget* parent)
{
    forms::SayPlanWindowNotAvailable(parent, QString());
}

} // namespace tarvek::cad::slope

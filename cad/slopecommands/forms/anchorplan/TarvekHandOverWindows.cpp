#include "cad/slopecommands/forms/anchorplan/AnchorPlanPartnerWindows.h"

#include "cad/slopecommands/engine/anchorplan/TarvekLink.h"

#include "common/forms/QtMessageSink.h"

#include <QMessageBox>

namespace tarvek::cad::slope::forms {

void AnchorPlanPartnerWindows::SendToTarvek(CAncArray& anchors, CAncTypeArray& types, CAncSettei&)
{
    // The dialog stays open whatever the hand-over says.
    const TarvekHandOver result = OnBnClickedButtonTarvek(anchors, types);
    if (!::tarvek::forms::ScreenCanShowBoxes())
        return;
    for (const std::string& message : result.messages)
        QMessageBox::information(Parent(), Title(), QString::fromStdString(message));
}

} // namespace tarvek::cad::slope::forms

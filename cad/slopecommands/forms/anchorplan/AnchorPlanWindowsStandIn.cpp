/*
 * Answers a request for the plan dialog with a notice, left out on Qt's offscreen and minimal
 * platforms where the modal box would block for good, and returns a result that reports no
 * acceptance.
 */
#include "cad/slopecommands/forms/anchorplan/AnchorPlanWindowsStandIn.h"

#include "common/NotAvailable.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tarvek::cad::slope::forms {

AnchorPlanDialogResult AnchorPlanWindowsStandIn::RunPlanDialog(AnchorPlanLibrary&, HostView&)
{
    const QString text =
        QString::fromUtf8(kWindowNotAvailableText.data(), static_cast<qsizetype>(kWindowNotAvailableText.size()));
    // Without a screen nobody could close the box.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::information(parent_, title_, text);
    return AnchorPlanDialogResult{false, 0};
}

} // namespace tarvek::cad::slope::forms

#include "cad/slopecommands/forms/anchorplan/AnchorPlanDialogWindows.h"

#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg.h"

#include "common/NotAvailable.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tarvek::cad::slope::forms {

void AnchorPlanPartnersStandIn::say()
{
    ++shown_;
    const QString text =
        QString::fromUtf8(kWindowNotAvailableText.data(), static_cast<qsizetype>(kWindowNotAvailableText.size()));
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::information(parent_, title_, text);
}

void AnchorPlanPartnersStandIn::SendToTarvek(CAncArray&, CAncTypeArray&, CAncSettei&)
{
    say();
}

void AnchorPlanPartnersStandIn::OpenCheckSheet(CAncArray&, CAncSettei&)
{
    say();
}

void AnchorPlanPartnersStandIn::OpenOutputSettings(int, CAncSettei&)
{
    say();
}

AnchorPlanDialogWindows::AnchorPlanDialogWindows(QWidget* parent, QString title,
                                                 std::shared_ptr<AnchorPlanPartners> partners)
    : parent_(parent), title_(std::move(title)), partners_(std::move(partners))
{
    if (!partners_)
        partners_ = std::make_shared<AnchorPlanPartnersStandIn>(parent, title_);
}

AnchorPlanDialogResult AnchorPlanDialogWindows::RunPlanDialog(AnchorPlanLibrary& library, HostView& host)
{
    CCom120_Dlg dialog(library, host, *partners_, parent_);
    if (!geometry_.isEmpty())
        dialog.restoreGeometry(geometry_);
    dialog.exec();
    geometry_ = dialog.saveGeometry();
    return dialog.Result();
}

} // namespace tarvek::cad::slope::forms

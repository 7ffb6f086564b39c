#pragma once
// The anchor plan's windows as the program shows them: the plan dialog run
// modally over a session of the library's plan, and the partner windows it
// opens beside its pages (AnchorPlanPartnerWindows). The dialog's size and place are
// kept in the program's profile (section "Anc_Dialog"), so the next run and
// the next start of the program open it where the user left it.

#include "cad/slopecommands/engine/anchorplan/AnchorPlanPartners.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanWindows.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace tarvek::cad {
class AppProfile;
}

namespace tarvek::cad::slope::forms {

// The plan dialog's place in the profile: restored only when its size is
// sound and it still overlaps a screen (a screen unplugged since would
// leave it out of reach).
void PlacePlanDialog(QWidget& dialog, const AppProfile& profile);
void KeepPlanDialogPlace(const QWidget& dialog, AppProfile& profile);

class AnchorPlanDialogWindows final : public AnchorPlanWindows {
public:
    // `partners` null: AnchorPlanPartnerWindows. `profile` (which must outlive this)
    // null: the place is kept only while the program runs.
    AnchorPlanDialogWindows(QWidget* parent, QString title, AppProfile* profile = nullptr,
                            std::shared_ptr<AnchorPlanPartners> partners = nullptr);
    AnchorPlanDialogResult RunPlanDialog(AnchorPlanLibrary& library, HostView& host) override;

private:
    QPointer<QWidget> parent_;
    QString title_;
    AppProfile* profile_;
    std::shared_ptr<AnchorPlanPartners> partners_;
    QByteArray geometry_;
};

} // namespace tarvek::cad::slope::forms

#pragma once
// The anchor plan's windows as the program shows them: the plan dialog run
// modally over a session of the library's plan, and the partner windows it
// opens (a stand-in box until they exist). The dialog's size and place are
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

// Says kWindowNotAvailableText in a box (not without a screen, where nobody
// could close it) and does nothing else.
class AnchorPlanPartnersStandIn final : public AnchorPlanPartners {
public:
    AnchorPlanPartnersStandIn(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}
    void SendToTarvek(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings) override;
    void OpenCheckSheet(CAncArray& anchors, CAncSettei& settings) override;
    void OpenOutputSettings(int tab, CAncSettei& settings) override;
    int shown() const noexcept { return shown_; }

private:
    void say();
    QPointer<QWidget> parent_;
    QString title_;
    int shown_ = 0;
};

class AnchorPlanDialogWindows final : public AnchorPlanWindows {
public:
    // `partners` null: the stand-in. `profile` (which must outlive this)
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

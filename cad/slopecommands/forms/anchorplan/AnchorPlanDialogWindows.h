#pragma once
// The anchor plan's windows as the program shows them: the plan dialog run
// modally over a session of the library's plan, and the partner windows it
// opens (a stand-in box until they exist). The dialog's size and place are
// kept here between runs while the program runs.

#include "cad/slopecommands/engine/anchorplan/AnchorPlanPartners.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanWindows.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace tarvek::cad::slope::forms {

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
    // `partners` null: the stand-in.
    AnchorPlanDialogWindows(QWidget* parent, QString title, std::shared_ptr<AnchorPlanPartners> partners = nullptr);
    AnchorPlanDialogResult RunPlanDialog(AnchorPlanLibrary& library, HostView& host) override;

private:
    QPointer<QWidget> parent_;
    QString title_;
    std::shared_ptr<AnchorPlanPartners> partners_;
    QByteArray geometry_;
};

} // namespace tarvek::cad::slope::forms

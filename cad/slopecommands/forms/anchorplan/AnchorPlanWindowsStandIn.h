#pragma once
// The anchor plan's windows as the program offers them until the plan
// dialog's forms exist: a box that says the window is not there yet, then
// the command ends as if the dialog were cancelled.

#include "cad/slopecommands/engine/anchorplan/AnchorPlanWindows.h"

#include <QString>

class QWidget;

namespace tarvek::cad::slope::forms {

class AnchorPlanWindowsStandIn final : public AnchorPlanWindows {
public:
    AnchorPlanWindowsStandIn(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}
    AnchorPlanDialogResult RunPlanDialog(AnchorPlanLibrary& library, HostView& host) override;

private:
    QWidget* parent_;
    QString title_;
};

} // namespace tarvek::cad::slope::forms

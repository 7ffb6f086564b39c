#pragma once
// The windows the plan dialog opens beside its pages, as the program shows
// them: the hand-over of the types to TARVEK14, the anchor check sheet and
// the output item settings. Each member lives in the file of its window.

#include "cad/slopecommands/engine/anchorplan/AnchorPlanPartners.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace tarvek::cad::slope::forms {

class AnchorPlanPartnerWindows final : public AnchorPlanPartners {
public:
    // `parent` owns the message boxes; `title` is the CAD program's name.
    AnchorPlanPartnerWindows(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}
    void SendToTarvek(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings) override;
    void OpenCheckSheet(CAncArray& anchors, CAncSettei& settings) override;
    void OpenOutputSettings(int tab, CAncSettei& settings) override;

    QWidget* Parent() const { return parent_; }
    const QString& Title() const noexcept { return title_; }

private:
    QPointer<QWidget> parent_;
    QString title_;
};

} // namespace tarvek::cad::slope::forms

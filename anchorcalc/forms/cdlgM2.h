#pragma once
// "必要アンカー力の計算上の制限": whether a required anchor force Po below the
// required restraining force Pr is raised to Pr (M_1.ini "置換"). OK saves
// the choice and makes it the library's current option.

#include "anchorcalc/engine/clsAnchor.h"

#include <QDialog>

#include <cstdint>

class QRadioButton;

namespace tarvek::anchor::forms {

class cdlgM2 : public QDialog {
    Q_OBJECT
public:
    cdlgM2(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally; -1 after a saved OK, else 0.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

    std::int16_t okFlag() const { return okFlag_; }

private:
    void onOk();

    clsAnchor& lib_;
    std::int16_t intRe_;
    QRadioButton* optReplace_[2];
    std::int16_t okFlag_ = 0;
};

} // namespace tarvek::anchor::forms

#pragma once
// "スターラップについて": the stirrup rule of two literature sources, chosen in
// a list, under a picture of a crib-frame beam with its stirrups. Opened by
// the "解説" button of the rebar page; it changes nothing.

#include "platform/widgets/ExplanationWindow.h"

#include <array>

class QComboBox;
class QLabel;

namespace tarvek::reaction::forms {

class frmStirrup : public widgets::ExplanationWindow {
    Q_OBJECT
public:
    explicit frmStirrup(QWidget* parent = nullptr);
    static void ShowForm(QWidget* parent);

private:
    void CmbBunken_Click(int position);

    QComboBox* cmbBunken_ = nullptr;
    QLabel* picArea_ = nullptr;
    std::array<QLabel*, 2> lblBunken_{};
};

// "鉄筋の配置長": how the rebar placement length is measured across a beam
// and how it follows from the cover to the bar centre. Opened by the "解説"
// button of a calculation dialog's placement-length choice.
class DlgHaitiLen : public widgets::ExplanationWindow {
    Q_OBJECT
public:
    explicit DlgHaitiLen(QWidget* parent = nullptr);
    static void ShowForm(QWidget* parent);
};

} // namespace tarvek::reaction::forms

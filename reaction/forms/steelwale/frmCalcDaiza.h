#pragma once
// The automatic dimensions of the steel pedestal ("台座寸法　自動算出"):
// h1, h2, h3 and a from the pedestal's outline G1, G2, E1, E2 and D.

#include "reaction/engine/PedestalCalc.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QButtonGroup;
class QPushButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction::forms {

class frmCalcDaiza : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally; writes back G1 … D, a, h1, h2, h3 and the
    // rounding option as the dialog holds them and returns -1 after "代入",
    // 0 otherwise.
    static std::int16_t ShowForm(QWidget* parent, MessageSink& sink, std::int16_t kouzai, float& g1, float& g2,
                                 float& e1, float& e2, float& d, float n, float m, float alpha, float& a, float& h1,
                                 float& h2, float& h3, std::int16_t& rounding);

    frmCalcDaiza(MessageSink& sink, std::int16_t kouzai, const pedestal::DaizaInputs& in, QWidget* parent = nullptr);

    const pedestal::DaizaInputs& inputs() const { return in_; }
    const std::optional<pedestal::DaizaDimensions>& results() const { return out_; }
    std::int16_t okFlag() const { return ok_; }
    void OKButton_Click();

private:
    void calcDimensions();

    MessageSink& sink_;
    pedestal::DaizaInputs in_;
    std::optional<pedestal::DaizaDimensions> out_;
    std::array<widgets::NumberBox*, 5> inputs_{};
    std::array<widgets::NumberBox*, 4> results_{}; // h1, h2, h3, a
    QButtonGroup* rounding_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::reaction::forms

#pragma once
// The ground reaction coefficient K from the loading area, the ground's
// deformation modulus and α, recomputed whenever an input box is left; "代入"
// hands back the inputs, Bv, Kvo and K when K is within 0.1 to 9999.9.

#include "reaction/engine/GroundReactionCalc.h"

#include <QDialog>

#include <array>
#include <cstdint>

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction::forms {

class frmN6 : public QDialog {
    Q_OBJECT
public:
    // work: Av, Bv, Eo, α, Kvo in, all five out; k out (it is not taken in).
    // -1 after "代入", 0 after キャンセル; the values are written back either
    // way, as the caller reads them only on -1.
    static std::int16_t ShowForm(QWidget* parent, MessageSink& sink, std::array<double, 5>& work, double& k);

    frmN6(MessageSink& sink, const groundreaction::GroundReactionWork& start, QWidget* parent = nullptr);

    std::int16_t Result() const noexcept { return result_; }
    const groundreaction::GroundReactionWork& Work() const noexcept { return work_; }

private:
    void recompute();
    void cmdOK_Click();

    MessageSink& sink_;
    groundreaction::GroundReactionWork work_;
    std::int16_t result_ = 0;

    widgets::NumberBox* av_ = nullptr;
    widgets::NumberBox* eo_ = nullptr;
    widgets::NumberBox* alfa_ = nullptr;
    widgets::NumberBox* bv_ = nullptr;
    widgets::NumberBox* kvo_ = nullptr;
    widgets::NumberBox* k_ = nullptr;
};

} // namespace tarvek::reaction::forms

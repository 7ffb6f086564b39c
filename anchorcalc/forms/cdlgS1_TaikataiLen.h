#pragma once
// The minimum and maximum spacing of the bearing bodies (m) of the KTB
// permanent anchor (KTB.ini) or the SuperMC anchor (SUPERMC.ini). Each box
// is checked against its own range when it is left; a blank box counts as
// 0. OK refuses a minimum above the maximum and otherwise saves the pair
// through the library, which writes the file and takes the pair in one step.

#include "anchorcalc/engine/clsAnchor.h"
#include "common/forms/LimitPairForm.h"

#include <array>

namespace tarvek::anchor::forms {

class cdlgS1_TaikataiLen : public tarvek::forms::LimitPairForm {
    Q_OBJECT
public:
    // superMc: the SuperMC anchor (method 1-9), else the KTB anchor (1-6).
    cdlgS1_TaikataiLen(QWidget* parent, clsAnchor& lib, bool superMc);

    // Shows the dialog modally; -1 after a saved OK, else 0.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, bool superMc);

private:
    QLineEdit* makeBox() override;
    bool checkBox(int pair, int side) override;
    float value(int pair, int side) const override;
    void showMessage(const QString& text) override;
    bool saveWorking() override;

    clsAnchor& lib_;
    bool superMc_;
    std::array<float, 2> values_{};
};

} // namespace tarvek::anchor::forms

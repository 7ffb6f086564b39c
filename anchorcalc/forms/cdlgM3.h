#pragma once
// "アンカー体長の制限": lower and upper anchor body length La (m) and whether
// the tendon specification is raised while lsa >= la (M_2.ini). OK saves
// them and makes them the library's current limits.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/forms/LimitPairDialog.h"

class QRadioButton;

namespace tarvek::anchor::forms {

class cdlgM3 : public LimitPairDialog {
    Q_OBJECT
public:
    cdlgM3(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally; -1 after a saved OK, else 0.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

private:
    bool saveWorking() override;
    typM2l working() const;

    QRadioButton* optReCal_[2];
};

} // namespace tarvek::anchor::forms

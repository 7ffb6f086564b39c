#pragma once
// "アンカー自由長の制限": lower and upper anchor free length (m) (M_3.ini).
// OK saves them and makes them the library's current limits.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/forms/LimitPairDialog.h"

namespace tarvek::anchor::forms {

class cdlgM4 : public LimitPairDialog {
    Q_OBJECT
public:
    cdlgM4(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally; -1 after a saved OK, else 0.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

private:
    bool saveWorking() override;
    typM2l working() const;
};

} // namespace tarvek::anchor::forms

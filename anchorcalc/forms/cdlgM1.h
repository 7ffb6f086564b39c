#pragma once
// "アンカー傾角の制限": lower and upper anchor inclination (degrees) for slope
// anchors (M_0.ini "地すべり力") and retaining-wall anchors ("不足水平力").
// OK saves them and makes them the library's current limits.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/forms/LimitPairDialog.h"

namespace tarvek::anchor::forms {

class cdlgM1 : public LimitPairDialog {
    Q_OBJECT
public:
    cdlgM1(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally; -1 after a saved OK, else 0.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

private:
    bool saveWorking() override;
    typM0l working() const;
};

} // namespace tarvek::anchor::forms

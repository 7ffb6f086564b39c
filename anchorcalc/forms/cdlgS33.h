#pragma once
// "設計安全率": the design safety factors Fs of the anchor against pull-out
// (SK_3.ini). As an editor (dialog mode 0) the four factors are edited and
// OK saves them; as a picker (dialog mode 1) the table is read-only and
// "代入" puts the chosen factor into the case's usrCond(0).sngDSafetyFac.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/forms/CriteriaTableDialog.h"

namespace tarvek::anchor::forms {

class cdlgS33 : public CriteriaTableDialog {
    Q_OBJECT
public:
    // mode: 0 editor, 1 picker, -1 the library's dialog mode.
    cdlgS33(QWidget* parent, clsAnchor& lib, std::int16_t mode = -1);

    // Shows the dialog modally in the library's dialog mode. -1 after OK /
    // "代入", else 0. A picker hands back in imTxt053 the text for the
    // conditions form's design-safety-factor box (empty for 0); an editor
    // leaves it alone.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt053);
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

    const typIniSK3& workingCopy() const { return work_; }

private:
    float& place(int col, int row) override;
    std::optional<std::string> rangeError() const override;
    bool save() override;
    CriteriaDialogKit::EntryRule boxRule() const override;
    float caseValue() const override;
    void pick(float value) override;
    QString pickedTextFor(float value) const override;

    typIniSK3 work_;
};

} // namespace tarvek::anchor::forms

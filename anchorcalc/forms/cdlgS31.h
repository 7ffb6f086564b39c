#pragma once
// "アンカー体の周面摩擦抵抗": the skin friction resistance of the anchor body
// by ground kind (SK_1.ini). The table always shows and edits the SI set.
// As an editor (dialog mode 0) OK checks lower <= upper and saves; as a
// picker (dialog mode 1) the table is read-only and "代入" puts the chosen
// value into the case's usrCond(unit).sngResFri.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/forms/CriteriaTableDialog.h"

namespace tarvek::anchor::forms {

class cdlgS31 : public CriteriaTableDialog {
    Q_OBJECT
public:
    // mode: 0 editor, 1 picker, -1 the library's dialog mode.
    cdlgS31(QWidget* parent, clsAnchor& lib, std::int16_t mode = -1);

    // Shows the dialog modally in the library's dialog mode. -1 after OK /
    // "代入", else 0. A picker hands back in imTxt051 the entry box's text as
    // it stands, for the conditions form's skin-friction box.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt051);
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

    const typIniSK1& workingCopy() const { return work_; }

private:
    float& place(int col, int row) override;
    std::optional<std::string> rangeError() const override;
    bool save() override;
    CriteriaDialogKit::EntryRule boxRule() const override;
    float caseValue() const override;
    void pick(float value) override;

    typIniSK1 work_;
};

} // namespace tarvek::anchor::forms

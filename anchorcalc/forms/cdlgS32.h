#pragma once
// "定着地盤の許容摩擦応力度": the rules for the allowable friction stress τa
// of the anchorage ground as a fixed drawing, with an entry box whose value
// "代入" puts into the case's usrCond(unit).sngStrsFri. Opened only as a
// picker from the conditions form; nothing is read from or written to a
// file.

#include "anchorcalc/engine/basDrawTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/forms/EntryChecks.h"

#include <QDialog>

#include <cstdint>

namespace tarvek::widgets {
class PictureBox;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;

class cdlgS32 : public QDialog {
    Q_OBJECT
public:
    cdlgS32(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally. -1 after "代入", else 0; on -1 imTxt052
    // receives the entry box's text as it stands, for the conditions form's
    // τa box.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt052);

    std::int16_t okFlag() const { return okFlag_; }
    const QString& pickedText() const { return pickedText_; }

private:
    void drawTable(const basDraw::CharCell& cell);
    bool checkValueBox();
    void onOk();

    clsAnchor& lib_;
    std::int16_t unit_;
    float picked_ = 0.0f;
    std::int16_t okFlag_ = 0;
    QString pickedText_;
    PictureBox* picArea_;
    widgets::TextBox* imTxtValue_;
    tarvek::forms::EntryChecks* checks_;
};

} // namespace tarvek::anchor::forms

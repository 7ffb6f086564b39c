/*
 * Offers the two orders of the result table as radio buttons and passes the chosen one to the
 * result session. The constructor reads the session's current order to preselect a button; OK
 * reads the buttons back and calls ApplySort on that same session. The dialog holds the session by
 * reference, so the session has to outlive it.
 */
#include "anchorcalc/forms/cdlgSort.h"

#include "common/forms/DialogButtons.h"

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/ResultSort.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/ResultFormSupport.h"
#include "common/forms/AppFonts.h"
#include "common/forms/WindowGeometry.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

using ::tarvek::forms::MakeOkCancelRow;
using ::tarvek::forms::OkCancelRow;

cdlgSort::cdlgSort(QWidget* parent, ResultSession& session) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("cdlgSort"));
    setWindowTitle(QStringLiteral("計算結果の並べ替え"));
    setFont(QFont(tarvek::forms::defaultFormFontFamily(), 9));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    const char* captions[2] = {"アンカー傾角優先", "アンカー種別優先"};
    for (int i = 0; i < 2; ++i) {
        optType_[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        optType_[i]->setObjectName(QStringLiteral("optType_%1").arg(i));
        group->addButton(optType_[i], i);
        frameLayout->addWidget(optType_[i]);
    }

    const OkCancelRow buttons = MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, &cdlgSort::OKButton_Click);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons.row);

    // A mode that is neither order leaves both options open.
    const std::int16_t option = session_.SortOption();
    // The option value serves as the array index, so kOptionByAngle has to be 0 and
    // kOptionByMethod 1, the positions of their captions. OKButton_Click relies on the same
    // pairing.
    if (option == ResultSort::kOptionByAngle || option == ResultSort::kOptionByMethod)
        optType_[option]->setChecked(true);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgSort"));
}

std::int16_t cdlgSort::ShowForm(QWidget* parent, ResultSession& session)
{
    cdlgSort dialog(parent, session);
    return dialog.exec() == QDialog::Accepted ? -1 : 0;
}

void cdlgSort::OKButton_Click()
{
    // With neither button checked the option stays kOptionNone, and that is what ApplySort
    // receives.
    std::int16_t option = ResultSort::kOptionNone;
    if (optType_[0]->isChecked())
        option = ResultSort::kOptionByAngle;
    else if (optType_[1]->isChecked())
        option = ResultSort::kOptionByMethod;
    // An error is reported here so that no std::exception leaves the slot into Qt's event loop.
    // The dialog closes afterwards in either case, so -1 from ShowForm says that OK was pressed.
    try {
        session_.ApplySort(option);
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "計算結果を並べ替えられませんでした。", e);
    }
    accept();
}

} // namespace tarvek::anchor::forms

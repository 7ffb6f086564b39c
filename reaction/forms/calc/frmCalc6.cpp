/*
 * Runs the dialog that asks for one design anchor force and opens the product result list. Each
 * change of the Td box goes through tdChanged into rec_, and the corrected force comes back from
 * there into the second box. The base class holds the record, and stores it around the result
 * window and on leaving.
 */
#include "reaction/forms/calc/frmCalc6.h"

#include "common/MessageSink.h"
#include "common/forms/QtText.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/DesignForceEntry.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/controls/PageKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>
#include <string>

namespace tarvek::reaction::forms {

void frmCalc6::ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows)
{
    frmCalc6 dialog(lib, windows, parent);
    dialog.exec();
}

frmCalc6::frmCalc6(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent)
    : CalcDialogBase(lib, windows, QStringLiteral("frmCalc6"), parent)
{
    lib_.BeginCalcDialog();
    const auto& names = BodyTypeNames();
    // A type outside the name table keeps the title already in the record.
    if (rec_.Type_Han >= 0 && rec_.Type_Han < static_cast<int>(names.size()))
        rec_.Han_Title = names[static_cast<std::size_t>(rec_.Type_Han)];
    setWindowTitle(QStringLiteral("反力体計算 - ") + tarvek::forms::qs(rec_.Han_Title));

    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("設計アンカー力"), this);
    auto* rows = new QVBoxLayout(frame);
    const TdRows tdRows = AddTdRows(frame, *rows, QStringLiteral("設計アンカー力 Td ＝"),
                                    QStringLiteral("補正アンカー力 Td'＝"), [](QWidget* parent, bool dash) {
                                        return dash ? MakeNumberBox(parent, QStringLiteral("ImnHoseiAnchor"), -1,
                                                                    QStringLiteral("###0.00"), 0.0, 9999.99, false)
                                                    : MakeNumberBox(parent, QStringLiteral("imnSekkeiAnchor"), -1,
                                                                    QStringLiteral("###0.0"), 0.1, 9999.9, true);
                                    });
    td_ = tdRows.td;
    tdDash_ = tdRows.tdDash;
    fraHosei_ = tdRows.fraHosei;
    top->addWidget(frame);

    addButtons(*top, QStringLiteral("反力体設定へ"));

    // A stored Td of 0 was never entered: the box stays empty rather than
    // showing (and storing) its minimum as if the user had typed it.
    if (rec_.SekkeiAnchor != 0.0f)
        SetNumberBoxValue(*td_, rec_.SekkeiAnchor);
    // Called by hand because the signal is connected only below; it brings the record and the Td'
    // box in line with the Td box just filled.
    tdChanged();
    fraHosei_->setVisible(rec_.Hosei == 1);

    connect(td_, &widgets::NumberBox::changed, this, &frmCalc6::tdChanged);
}

void frmCalc6::tdChanged()
{
    // An empty box is passed on as no value, not as 0, so that TakeDesignForce can tell the two
    // apart.
    const std::optional<double> v = td_->value();
    TakeDesignForce(rec_, v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt, lib_.State().UnitType);
    // Without a force to show the box is cleared, otherwise the Td' of an earlier input would stay
    // visible.
    const std::optional<float> shown = ShownCorrectedForce(rec_);
    if (shown)
        SetNumberBoxValue(*tdDash_, *shown);
    else
        tdDash_->clear();
}

void frmCalc6::cmdCalc_Click()
{
    // Tested on the record, which tdChanged keeps up to date. Nothing has been stored yet at this
    // point, so the library's record stays as it was.
    if (rec_.SekkeiAnchor == 0.0f) {
        Message m;
        m.text = "設計アンカー力を入力してください";
        m.caption = "入力条件エラー";
        m.icon = MessageIcon::Exclamation;
        lib_.Sink().show(m);
        td_->setFocus();
        return;
    }
    // The exception is caught inside the callback so that storeAroundResult still reaches its
    // second store after a failed list.
    storeAroundResult([this] {
        // A product table the result list cannot read is told here; the
        // dialog stays open with what was entered.
        try {
            windows_.ShowProductResult(lib_);
        } catch (const std::exception& e) {
            Message m;
            m.text = std::string("計算できませんでした。\n") + e.what();
            m.icon = MessageIcon::Critical;
            lib_.Sink().show(m);
        }
    });
}

} // namespace tarvek::reaction::forms

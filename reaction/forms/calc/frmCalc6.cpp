#include "reaction/forms/calc/frmCalc6.h"

#include "common/MessageSink.h"
#include "common/forms/QtText.h"
#include "platform/widgets/CommitOnAccept.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/DesignForceEntry.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/UnitCaptions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

widgets::NumberBox* forceBox(QWidget* parent, const char* name, int decimals, double minimum, double maximum)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setMinimumWidth(90);
    return box;
}

} // namespace

void frmCalc6::ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows)
{
    frmCalc6 dialog(lib, windows, parent);
    dialog.exec();
}

frmCalc6::frmCalc6(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent)
    : QDialog(parent), lib_(lib), windows_(windows), rec_(lib.State().HanInf)
{
    setObjectName(QStringLiteral("frmCalc6"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lib_.BeginCalcDialog();
    const auto& names = BodyTypeNames();
    if (rec_.Type_Han >= 0 && rec_.Type_Han < static_cast<int>(names.size()))
        rec_.Han_Title = names[static_cast<std::size_t>(rec_.Type_Han)];
    setWindowTitle(QStringLiteral("反力体計算 - ") + tarvek::forms::qs(rec_.Han_Title));

    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("設計アンカー力"), this);
    auto* rows = new QVBoxLayout(frame);
    auto* tdRow = new QHBoxLayout;
    tdRow->addWidget(new QLabel(QStringLiteral("設計アンカー力 Td ＝"), frame));
    td_ = forceBox(frame, "imnSekkeiAnchor", 1, 0.1, 9999.9);
    tdRow->addWidget(td_);
    tdRow->addWidget(new QLabel(QStringLiteral("(kN/本)"), frame));
    tdRow->addStretch();
    rows->addLayout(tdRow);
    fraHosei_ = new QWidget(frame);
    fraHosei_->setObjectName(QStringLiteral("fraHosei"));
    auto* dashRow = new QHBoxLayout(fraHosei_);
    dashRow->setContentsMargins(0, 0, 0, 0);
    dashRow->addWidget(new QLabel(QStringLiteral("補正アンカー力 Td'＝"), fraHosei_));
    tdDash_ = forceBox(fraHosei_, "ImnHoseiAnchor", 2, 0.0, 9999.99);
    tdDash_->setReadOnly(true);
    dashRow->addWidget(tdDash_);
    dashRow->addWidget(new QLabel(QStringLiteral("(kN/本)"), fraHosei_));
    dashRow->addStretch();
    rows->addWidget(fraHosei_);
    top->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& caption, int index) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("cmdButton_%1").arg(index));
        if (index != 2)
            widgets::MarkCommitsEdits(b);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* toSettings = button(QStringLiteral("反力体設定へ"), 3);
    buttons->addStretch();
    QPushButton* calc = button(QStringLiteral("計算"), 0);
    QPushButton* ok = button(QStringLiteral("OK"), 1);
    QPushButton* cancel = button(QStringLiteral("キャンセル"), 2);
    top->addLayout(buttons);

    // A stored Td of 0 was never entered: the box stays empty rather than
    // showing (and storing) its minimum as if the user had typed it.
    if (rec_.SekkeiAnchor != 0.0f)
        SetNumberBoxValue(*td_, rec_.SekkeiAnchor);
    tdChanged();
    fraHosei_->setVisible(rec_.Hosei == 1);

    connect(td_, &widgets::NumberBox::changed, this, &frmCalc6::tdChanged);
    connect(calc, &QPushButton::clicked, this, &frmCalc6::cmdCalc_Click);
    connect(ok, &QPushButton::clicked, this, [this] { leave(false); });
    connect(toSettings, &QPushButton::clicked, this, [this] { leave(true); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCalc6::tdChanged()
{
    const std::optional<double> v = td_->value();
    TakeDesignForce(rec_, v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt, lib_.State().UnitType);
    const std::optional<float> shown = ShownCorrectedForce(rec_);
    if (shown)
        SetNumberBoxValue(*tdDash_, *shown);
    else
        tdDash_->clear();
}

void frmCalc6::cmdCalc_Click()
{
    if (rec_.SekkeiAnchor == 0.0f) {
        Message m;
        m.text = "設計アンカー力を入力してください";
        m.caption = "入力条件エラー";
        m.icon = MessageIcon::Exclamation;
        lib_.Sink().show(m);
        td_->setFocus();
        return;
    }
    lib_.StoreFromDialog(rec_, lib_.State().Han2Inf, DialogExit::Ok);
    windows_.ShowProductResult(lib_);
    // What the result list wrote into the current record is replaced by the
    // dialog's copy once more.
    lib_.StoreFromDialog(rec_, lib_.State().Han2Inf, DialogExit::Ok);
}

void frmCalc6::leave(bool toSettings)
{
    lib_.StoreFromDialog(rec_, lib_.State().Han2Inf, toSettings ? DialogExit::ToOther : DialogExit::Ok);
    accept();
}

} // namespace tarvek::reaction::forms

#include "anchorcalc/forms/cdlgOppCal.h"

#include "common/forms/DialogButtons.h"

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/ResultFormSupport.h"
#include "common/forms/AppFonts.h"
#include "common/forms/WindowGeometry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

using ::tarvek::forms::MakeOkCancelRow;
using ::tarvek::forms::OkCancelRow;

using ResultFormSupport::q;

namespace {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

cdlgOppCal::cdlgOppCal(QWidget* parent, ResultSession& session) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("cdlgOppCal"));
    setFont(QFont(tarvek::forms::defaultFormFontFamily(), 9));

    lblSetumei_ = makeLabel(this, QStringLiteral("LblSetumei"));
    const char* names[4] = {"設計アンカー力", "アンカー施工段数", "アンカー水平間隔", "アンカー傾角"};
    const char* units[4] = {"(tf/本)", "(段)", "(m)", "(°)"};
    for (int i = 0; i < 4; ++i) {
        label2_[i] = makeLabel(this, QStringLiteral("Label2_%1").arg(i), QString::fromUtf8(names[i]));
        lblUnit_[i] = makeLabel(this, QStringLiteral("lblUnit_%1").arg(i), QString::fromUtf8(units[i]));
    }
    for (int i = 0; i < 5; ++i) {
        lblData_[i] = makeLabel(this, QStringLiteral("lblData_%1").arg(i));
        lblData_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblData_[4]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label3_ = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("m  ＝"));
    label4_ = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("a  ＝"));
    auto* label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("α ＝"));
    auto* label6 = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Td ＝"));
    auto* label7 = makeLabel(this, QStringLiteral("Label7"), QStringLiteral("テンドン規格"));

    // Rows from top to bottom: anchor rows, spacing, inclination, Td, specification.
    auto* grid = new QGridLayout;
    const int order[4] = {1, 2, 3, 0};
    QLabel* signs[4] = {label3_, label4_, label5, label6};
    for (int line = 0; line < 4; ++line) {
        const int i = order[line];
        grid->addWidget(label2_[i], line, 0);
        grid->addWidget(signs[line], line, 1);
        grid->addWidget(lblData_[i], line, 2);
        grid->addWidget(lblUnit_[i], line, 3);
    }
    grid->addWidget(label7, 4, 0);
    grid->addWidget(lblData_[4], 4, 1, 1, 3);

    const OkCancelRow buttons = MakeOkCancelRow(this, QStringLiteral("代入"));
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, &cdlgOppCal::OKButton_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSetumei_);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);
}

std::int16_t cdlgOppCal::ShowForm(QWidget* parent, ResultSession& session)
{
    cdlgOppCal dialog(parent, session);
    if (!dialog.ShowConditions())
        return 0;
    dialog.exec();
    return dialog.result();
}

bool cdlgOppCal::ShowConditions()
{
    HandOverView v;
    try {
        v = session_.HandOverShown();
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "引き渡す計算結果を読めませんでした。", e);
        return false;
    }
    setWindowTitle(q(v.title));
    lblSetumei_->setText(q(v.explanation));
    if (!v.td.empty()) {
        lblData_[0]->setText(q(v.td));
        lblUnit_[0]->setText(q(v.tdUnit));
    }
    lblData_[1]->setText(q(v.rows));
    for (QLabel* label : {label2_[1], lblUnit_[1], lblData_[1], label3_})
        label->setVisible(v.rowsShown);
    lblData_[2]->setText(q(v.spacing));
    for (QLabel* label : {label2_[2], lblData_[2], lblUnit_[2], label4_})
        label->setVisible(v.spacingShown);
    lblData_[3]->setText(q(v.inclination));
    lblData_[4]->setText(q(v.specification));
    // The smallest size follows the texts just set.
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgOppCal"));
    return true;
}

void cdlgOppCal::OKButton_Click()
{
    if (session_.ConfirmHandOver()) {
        result_ = -1;
        accept();
    } else {
        result_ = 0;
        reject();
    }
}

} // namespace tarvek::anchor::forms

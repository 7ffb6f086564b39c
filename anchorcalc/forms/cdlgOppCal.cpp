#include "anchorcalc/forms/cdlgOppCal.h"

#include "common/forms/DialogButtons.h"

#include "anchorcalc/engine/AnchorHandOver.h"
#include "anchorcalc/engine/ResultSelection.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/ResultFormSupport.h"
#include "common/forms/AppFonts.h"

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

cdlgOppCal::cdlgOppCal(QWidget* parent, clsAnchor& lib) : QDialog(parent), lib_(lib)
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

std::int16_t cdlgOppCal::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgOppCal dialog(parent, lib);
    if (!dialog.ShowConditions())
        return 0;
    dialog.exec();
    return dialog.result();
}

bool cdlgOppCal::ShowConditions()
{
    const AnchorState& s = lib_.State();
    const typANCINF& c = s.CurrentAncData;
    std::string td;
    std::string angle;
    std::string spec;
    try {
        const typCALRES& r = ResultSelection::ChosenRow(s);
        spec = s.TendonCache.at(static_cast<std::size_t>(r.intTendonNo)).strName;
        angle = basAnchor::FormatAligned(s.IncAngles.at(static_cast<std::size_t>(r.intIncNo)), "0.0", 4, 2);
        if (s.UnitFlag == 1) {
            lblData_[0]->setText(q(basAnchor::FormatAligned(r.sngTd, "0.0", 4, 1)));
            lblUnit_[0]->setText(QStringLiteral("(kN/本)"));
        } else if (s.UnitFlag == 0) {
            lblData_[0]->setText(q(basAnchor::FormatAligned(r.sngTd, "0.00", 4, 2)));
            lblUnit_[0]->setText(QStringLiteral("(tf/本)"));
        }
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(lib_.Sink(), "引き渡す計算結果を読めませんでした。", e);
        return false;
    }

    if (c.bytExtType == 0) {
        setWindowTitle(QStringLiteral("反力体計算(詳細計算)へ代入"));
        lblSetumei_->setText(QStringLiteral("以下の条件で、反力体計算(詳細計算)を行います。"));
        lblData_[1]->setText(q(basAnchor::FormatAligned(static_cast<int>(c.intGPlateNum), "0", 4, 2)));
        lblData_[2]->setText(q(basAnchor::FormatAligned(c.sngGHInterval, "0.00", 4, 2)));
    } else {
        setWindowTitle(QStringLiteral("腹起こし工計算へ代入"));
        lblSetumei_->setText(QStringLiteral("以下の条件で、腹起こし工計算を行います。"));
        for (QLabel* label : {label2_[1], lblUnit_[1], lblData_[1], label3_})
            label->hide();
        if (c.usrHor[0].bytHorUnit != 0) {
            for (QLabel* label : {label2_[2], lblData_[2], lblUnit_[2], label4_})
                label->hide();
        } else {
            lblData_[2]->setText(q(basAnchor::FormatAligned(c.sngHInterval, "0.00", 4, 2)));
        }
    }
    lblData_[3]->setText(q(angle));
    lblData_[4]->setText(q(spec));
    return true;
}

void cdlgOppCal::OKButton_Click()
{
    if (AnchorHandOver::Confirm(lib_.State(), lib_.Sink())) {
        result_ = -1;
        accept();
    } else {
        result_ = 0;
        reject();
    }
}

} // namespace tarvek::anchor::forms

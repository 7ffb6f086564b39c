#include "reaction/forms/designtables/frmN6.h"

#include "common/MessageSink.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

struct BoxSpec {
    const char* name;
    const char* picture;
    int decimals;
    double minimum;
    double maximum;
};

widgets::NumberBox* numberBox(QWidget* parent, MessageSink& sink, const BoxSpec& spec)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(QString::fromLatin1(spec.name));
    box->setFormat(QString::fromLatin1(spec.picture));
    box->setDisplayFormat(QString::fromLatin1(spec.picture));
    box->setDecimals(spec.decimals);
    box->setRange(spec.minimum, spec.maximum);
    box->setClearOnDelete(true);
    box->setMessageSink(&sink);
    Message refused;
    refused.text = "入力範囲は " + QString::number(spec.minimum, 'f', spec.decimals).toStdString() + "～" +
                   QString::number(spec.maximum, 'f', spec.decimals).toStdString() + " です。";
    refused.icon = MessageIcon::Information;
    box->setRefusalMessage(refused);
    return box;
}

widgets::NumberBox* resultBox(QWidget* parent, const char* name, const char* picture, int decimals)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDisplayFormat(QString::fromLatin1(picture));
    box->setDecimals(decimals);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The reference table beside the boxes: how Eo was estimated and the α
// that goes with it. Reading matter only.
widgets::SpreadGrid* alfaTable(QWidget* parent)
{
    auto* grid = new widgets::SpreadGrid(parent);
    grid->setObjectName(QStringLiteral("SprdKeisuu"));
    grid->setMaxCols(3);
    grid->setMaxRows(4);
    grid->setColumnHeaderRows(2);
    widgets::CommonControl::SetSpreadStyle(*grid);
    grid->setHeaderText(0, 1, QStringLiteral("変形係数 Eo の推定方法"));
    grid->setHeaderSpan(0, 1, 2, 1);
    grid->setHeaderText(0, 2, QStringLiteral("地盤反力係数の推定に用いる係数α"));
    grid->setHeaderSpan(0, 2, 1, 2);
    grid->setHeaderText(1, 2, QStringLiteral("常時"));
    grid->setHeaderText(1, 3, QStringLiteral("地震時"));
    const std::array<std::array<QString, 3>, 4> rows{{
        {QStringLiteral("直径0.3mの剛体円板による平板載荷試験の繰返し曲線から求めた変形係数の1/2"), QStringLiteral("1"),
         QStringLiteral("2")},
        {QStringLiteral("孔内水平載荷試験で測定した変形係数"), QStringLiteral("4"), QStringLiteral("8")},
        {QStringLiteral("供試体の一軸圧縮試験又は三軸圧縮試験から求めた変形係数"), QStringLiteral("4"),
         QStringLiteral("8")},
        {QStringLiteral("標準貫入試験のN値によりEo=2800Nで推定した変形係数"), QStringLiteral("1"), QStringLiteral("2")},
    }};
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 3; ++c) {
            grid->setText(c, r, rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
            if (c > 1)
                grid->setAlignment(c, r, Qt::AlignCenter);
        }
    }
    grid->setLocked(-1, -1, true);
    grid->setProtect(true);
    grid->fitColumnsToTexts();
    grid->setMinimumWidth(std::min(grid->fullWidth(), 900));
    grid->setMinimumHeight(grid->fullHeight());
    return grid;
}

} // namespace

std::int16_t frmN6::ShowForm(QWidget* parent, MessageSink& sink, std::array<double, 5>& work, double& k)
{
    const groundreaction::GroundReactionWork start{work[0], work[1], work[2], work[3], work[4], 0.0};
    frmN6 dialog(sink, start, parent);
    dialog.exec();
    const groundreaction::GroundReactionWork& w = dialog.Work();
    work = {w.Av, w.Bv, w.Eo, w.Alfa, w.Kvo};
    k = w.K;
    return dialog.Result();
}

frmN6::frmN6(MessageSink& sink, const groundreaction::GroundReactionWork& start, QWidget* parent)
    : QDialog(parent), sink_(sink), work_(start)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("frmN6"), QStringLiteral("地盤反力係数の算出"));
    auto* top = new QVBoxLayout(this);

    auto* inputs = new QGridLayout;
    av_ = numberBox(this, sink_, {"imnAv", "####0.00", 2, 0.0, 99999.99});
    eo_ = numberBox(this, sink_, {"imnEo", "#######0", 0, 0.0, 99999999.0});
    alfa_ = numberBox(this, sink_, {"imnAlfa", "#0.0", 1, 0.0, 99.9});
    inputs->addWidget(new QLabel(QStringLiteral("鉛直方面の載荷面積   Av ＝"), this), 0, 0);
    inputs->addWidget(av_, 0, 1);
    inputs->addWidget(new QLabel(QStringLiteral("m²"), this), 0, 2);
    inputs->addWidget(new QLabel(QStringLiteral("地盤の変形係数       Eo ＝"), this), 1, 0);
    inputs->addWidget(eo_, 1, 1);
    inputs->addWidget(new QLabel(QStringLiteral("kN/m²"), this), 1, 2);
    inputs->addWidget(new QLabel(QStringLiteral("係数                 α ＝"), this), 2, 0);
    inputs->addWidget(alfa_, 2, 1);
    top->addLayout(inputs);
    top->addWidget(alfaTable(this));

    auto* results = new QGroupBox(QStringLiteral("地盤反力係数"), this);
    auto* resultGrid = new QGridLayout(results);
    bv_ = resultBox(results, "imnBv", "0.0000", 4);
    kvo_ = resultBox(results, "imnKvo", "0.00", 2);
    k_ = resultBox(results, "imnK", "0.0", 1);
    resultGrid->addWidget(new QLabel(QStringLiteral("Bv  ＝　√(Av) ＝"), results), 0, 1);
    resultGrid->addWidget(bv_, 0, 2);
    resultGrid->addWidget(new QLabel(QStringLiteral("m"), results), 0, 3);
    resultGrid->addWidget(new QLabel(QStringLiteral("Kvo = 1/0.3･α･Eo ="), results), 1, 1);
    resultGrid->addWidget(kvo_, 1, 2);
    resultGrid->addWidget(new QLabel(QStringLiteral("x 10⁴ kN/m³"), results), 1, 3);
    resultGrid->addWidget(new QLabel(QStringLiteral("地盤反力係数"), results), 2, 0);
    resultGrid->addWidget(new QLabel(QStringLiteral("K   = Kvo･(Bv/0.3)⁻³ᐟ⁴ = "), results), 2, 1);
    resultGrid->addWidget(k_, 2, 2);
    resultGrid->addWidget(new QLabel(QStringLiteral("x 10⁴ kN/m³"), results), 2, 3);
    top->addWidget(results);
    top->addWidget(new QLabel(
        QStringLiteral("参考文献：道路橋示方書・同解説 Ⅳ下部構造編 P285 平成24年3月（日本道路協会）"), this));

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, QStringLiteral("代入"));
    buttons.ok->setObjectName(QStringLiteral("cmdOK"));
    buttons.cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons.ok, &QPushButton::clicked, this, &frmN6::cmdOK_Click);
    top->addLayout(buttons.row);

    // Values passed in as 0 leave their boxes empty.
    if (work_.Av != 0.0)
        av_->setValue(work_.Av);
    if (work_.Eo != 0.0)
        eo_->setValue(work_.Eo);
    if (work_.Alfa != 0.0)
        alfa_->setValue(work_.Alfa);
    av_->setLeaveCheck([this](widgets::NumberBox& box) {
        groundreaction::TakeArea(work_, box.value());
        recompute();
        return true;
    });
    eo_->setLeaveCheck([this](widgets::NumberBox& box) {
        groundreaction::TakeModulus(work_, box.value());
        recompute();
        return true;
    });
    alfa_->setLeaveCheck([this](widgets::NumberBox& box) {
        groundreaction::TakeAlfa(work_, box.value());
        recompute();
        return true;
    });
    recompute();
}

void frmN6::recompute()
{
    groundreaction::Recompute(work_);
    bv_->setValue(work_.Bv);
    kvo_->setValue(work_.Kvo);
    k_->setValue(work_.K);
}

void frmN6::cmdOK_Click()
{
    for (widgets::NumberBox* box : {av_, eo_, alfa_}) {
        if (!box->commitEntry())
            return;
    }
    if (!groundreaction::Acceptable(work_.K)) {
        Message m;
        m.text = std::string(groundreaction::kOutOfRangeMessage);
        m.icon = MessageIcon::Information;
        sink_.show(m);
        return;
    }
    result_ = -1;
    accept();
}

} // namespace tarvek::reaction::forms

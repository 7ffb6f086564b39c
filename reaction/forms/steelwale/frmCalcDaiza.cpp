/*
 * Runs a modal dialog that recalculates h1, h2, h3 and a while the user edits the pedestal's
 * outline. The constructor copies the inputs into in_; an edit or a rounding click writes to in_
 * and calls calcDimensions, which renews out_, the result boxes and the state of "代入" together.
 * OKButton_Click accepts the dialog only with acceptable dimensions. ShowForm then copies in_ and
 * out_ to the caller's variables and returns ok_.
 */
#include "reaction/forms/steelwale/frmCalcDaiza.h"

#include "common/MessageSink.h"
#include "common/vbformat.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/forms/controls/PageKit.h"
#include "reaction/forms/steelwale/SteelWaleFigures.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

// The outline and the rounding go back after a cancel too, so a caller that wants them dropped
// must test the return value and keep its own copies. n, m and alpha come in by value and stay
// unchanged.
std::int16_t frmCalcDaiza::ShowForm(QWidget* parent, MessageSink& sink, std::int16_t kouzai, float& g1, float& g2,
                                    float& e1, float& e2, float& d, float n, float m, float alpha, float& a, float& h1,
                                    float& h2, float& h3, std::int16_t& rounding)
{
    // The braces fill DaizaInputs by position, so this order has to follow the struct's field
    // order.
    pedestal::DaizaInputs in{g1, g2, e1, e2, d, n, m, alpha, rounding};
    frmCalcDaiza dialog(sink, kouzai, in, parent);
    dialog.exec();
    const pedestal::DaizaInputs& held = dialog.inputs();
    g1 = held.G1;
    g2 = held.G2;
    e1 = held.E1;
    e2 = held.E2;
    d = held.D;
    rounding = held.rounding;
    // Without a result, a, h1, h2 and h3 keep the values the caller passed in.
    if (const auto& r = dialog.results()) {
        a = r->a;
        h1 = r->h1;
        h2 = r->h2;
        h3 = r->h3;
    }
    return dialog.okFlag();
}

frmCalcDaiza::frmCalcDaiza(MessageSink& sink, std::int16_t kouzai, const pedestal::DaizaInputs& in, QWidget* parent)
    : QDialog(parent), sink_(sink), in_(in)
{
    setObjectName(QStringLiteral("frmCalcDaiza"));
    setWindowTitle(QStringLiteral("台座寸法　自動算出"));
    auto* outer = new QVBoxLayout(this);
    auto* wale = new QGroupBox(QStringLiteral("腹起こし条件"), this);
    auto* w = new QGridLayout(wale);
    const auto plain = [](float v) { return QString::fromStdString(vb::Format(v)); };
    const std::pair<const char*, QString> shown[4] = {
        {"Lbln", plain(in.n)},
        {"Lblm", plain(in.m)},
        {"LblL", plain(in.n + in.m)},
        {"LblAlpha", QString::fromStdString(vb::Format(in.alpha, "0.0"))}};
    const char* const captions[4] = {"ｎ  ＝", "m  ＝", "L  ＝", "α  ＝"};
    for (int i = 0; i < 4; ++i) {
        w->addWidget(new QLabel(QString::fromUtf8(captions[i]), wale), i, 0);
        auto* l = new QLabel(shown[i].second, wale);
        l->setObjectName(QString::fromLatin1(shown[i].first));
        w->addWidget(l, i, 1);
        w->addWidget(new QLabel(i == 3 ? QStringLiteral("(°)") : QStringLiteral("(mm)"), wale), i, 2);
    }
    outer->addWidget(wale);

    auto* cond = new QGroupBox(QStringLiteral("算出条件"), this);
    auto* c = new QGridLayout(cond);
    auto* picture = new QLabel(cond);
    picture->setObjectName(QStringLiteral("PicModel"));
    steelwale::ShowFigure(*picture, steelwale::DaizaFigure(kouzai + 1));
    c->addWidget(picture, 0, 0, 1, 3);
    const char* const names[5] = {"imN_G1", "imN_G2", "imN_E1", "imN_E2", "imN_D"};
    const char* const labels[5] = {"G1 ＝", "G2 ＝", "E1 ＝", "E2 ＝", "D  ＝"};
    const float values[5] = {in.G1, in.G2, in.E1, in.E2, in.D};
    for (int i = 0; i < 5; ++i) {
        c->addWidget(new QLabel(QString::fromUtf8(labels[i]), cond), i + 1, 0);
        auto* box = MakeNumberBox(cond, QString::fromLatin1(names[i]), -1, QStringLiteral("##0"), 0, 999, true);
        // A value not yet entered leaves its box blank, while in_ keeps the marker for the
        // calculation until that box is edited.
        if (values[i] != pedestal::kNotEnteredSingle)
            box->setValue(values[i]);
        inputs_[static_cast<std::size_t>(i)] = box;
        c->addWidget(box, i + 1, 1);
        c->addWidget(new QLabel(QStringLiteral("(mm)"), cond), i + 1, 2);
    }
    outer->addWidget(cond);

    auto* res = new QGroupBox(QStringLiteral("計算結果"), this);
    auto* r = new QGridLayout(res);
    const char* const resultNames[4] = {"imN_h1", "imN_h2", "imN_h3", "imN_a"};
    const char* const resultLabels[4] = {"h1 ＝", "h2 ＝", "h3 ＝", "a  ＝"};
    for (int i = 0; i < 4; ++i) {
        r->addWidget(new QLabel(QString::fromUtf8(resultLabels[i]), res), i, 0);
        auto* box = i == 3 ? MakeNumberBox(res, QString::fromLatin1(resultNames[i]), -1, QStringLiteral("####0"),
                                           -99999, 99999, false)
                           : MakeNumberBox(res, QString::fromLatin1(resultNames[i]), -1, QStringLiteral("####0.0"),
                                           -99999.9, 99999.9, false);
        results_[static_cast<std::size_t>(i)] = box;
        r->addWidget(box, i, 1);
        r->addWidget(new QLabel(QStringLiteral("(mm)"), res), i, 2);
    }
    outer->addWidget(res);

    auto* round = new QGroupBox(QStringLiteral("丸め処理"), this);
    auto* rl = new QHBoxLayout(round);
    rounding_ = new QButtonGroup(this);
    const QString roundCaptions[2] = {QStringLiteral("小数第1位四捨五入"), QStringLiteral("小数第2位四捨五入")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(roundCaptions[i], round);
        b->setObjectName(QStringLiteral("OptMarume") + QString::number(i));
        rounding_->addButton(b, i);
        rl->addWidget(b);
    }
    // Anything but 1 falls back to option 0, in the button and in in_ alike: a rounding of 2
    // checks the first button and comes back to the caller as 0. Button ids equal the stored
    // values, so the click handler below can store the id as it is.
    rounding_->button(in.rounding == 1 ? 1 : 0)->setChecked(true);
    in_.rounding = in.rounding == 1 ? 1 : 0;
    outer->addWidget(round);

    auto* buttons = new QHBoxLayout;
    ok_button_ = new QPushButton(QStringLiteral("代入"), this);
    ok_button_->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(ok_button_);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    // Needs results_, ok_button_ and the normalised rounding, so it runs after they are set.
    // Filling the boxes above started no recalculation, because the handlers are connected only
    // below.
    calcDimensions();
    // The handlers keep these pointers into in_ for the dialog's lifetime. Their order must match
    // inputs_, or an edit of G1 would land in another field.
    float* fields[5] = {&in_.G1, &in_.G2, &in_.E1, &in_.E2, &in_.D};
    for (int i = 0; i < 5; ++i) {
        widgets::NumberBox* box = inputs_[static_cast<std::size_t>(i)];
        float* field = fields[i];
        // An emptied box counts as 0 from then on, not as a value that was not entered.
        connect(box, &widgets::NumberBox::changed, this, [this, box, field] {
            *field = static_cast<float>(box->value().value_or(0.0));
            calcDimensions();
        });
    }
    connect(rounding_, &QButtonGroup::idClicked, this, [this](int id) {
        in_.rounding = static_cast<std::int16_t>(id);
        calcDimensions();
    });
    connect(ok_button_, &QPushButton::clicked, this, &frmCalcDaiza::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCalcDaiza::calcDimensions()
{
    // out_ is replaced as a whole, so the boxes, the button and what ShowForm hands back stem from
    // the same inputs. An empty result blanks all four boxes, so that no old figure stands beside
    // new inputs.
    out_ = pedestal::CalcDimensions(in_);
    if (!out_) {
        for (widgets::NumberBox* b : results_)
            b->clear();
        ok_button_->setEnabled(false);
        return;
    }
    results_[0]->setValue(out_->h1);
    results_[1]->setValue(out_->h2);
    results_[2]->setValue(out_->h3);
    results_[3]->setValue(std::optional<double>(out_->a));
    ok_button_->setEnabled(true);
}

void frmCalcDaiza::OKButton_Click()
{
    // The button is disabled while out_ is empty, but this method is public and can be called
    // directly, hence the test before the dereference. After a refusal the dialog stays open for
    // other inputs.
    if (!out_ || !pedestal::DimensionsAcceptable(*out_)) {
        Message m;
        m.text = pedestal::kNegativeDimensionMessage;
        m.icon = MessageIcon::Information;
        sink_.show(m);
        return;
    }
    // ShowForm returns this flag and ignores the result of exec; a cancel leaves it 0.
    ok_ = -1;
    accept();
}

} // namespace tarvek::reaction::forms

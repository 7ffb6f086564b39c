#include "anchorcalc/forms/DlgSetSSLPM.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"

#include "anchorcalc/engine/DetailSettings.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/DetailEntryField.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/TextBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

using ::tarvek::forms::MakeOkCancelRow;
using ::tarvek::forms::OkCancelRow;
namespace {

constexpr const char* kTtName = "最大試験荷重";
constexpr const char* kQuName = "定着地盤の一軸圧縮強度";
constexpr const char* kPoasonName = "定着地盤のポアソン比";
constexpr const char* kFaiName = "内部摩擦角";
constexpr const char* kCName = "定着地盤の粘着力";

widgets::TextBox* numberText(QWidget* parent, const char* name)
{
    auto* box = new widgets::TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    box->setMaxBytes(8);
    box->setFixedWidth(80);
    return box;
}

// On a value: the working value; a blank field keeps the previous one.
void keepOnBlank(DetailEntryField* field, float& target)
{
    field->onChecked = [&target](EntryOutcome outcome, float value) {
        if (outcome == EntryOutcome::Value) {
            target = value;
        }
    };
}

} // namespace

DlgSetSSLPM::DlgSetSSLPM(QWidget* parent, clsAnchor& lib, std::int16_t AncType)
    : QDialog(parent), sink_(lib.Sink()), ancType_(AncType)
{
    setWindowTitle(QStringLiteral("詳細設定"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* frame2 = new QGroupBox(QStringLiteral("破壊荷重の検討"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(frame2);
    ChkGenba_ = new QCheckBox(QStringLiteral("現場引抜き試験を実施している"), frame2);
    ChkGenba_->setObjectName(QStringLiteral("ChkGenba"));
    f2->addWidget(ChkGenba_);
    Framef_ = new QGroupBox(QStringLiteral("アンカー極限引抜き力"), frame2);
    Framef_->setObjectName(QStringLiteral("Framef"));
    auto* ff = new QVBoxLayout(Framef_);
    Optf_ = new QButtonGroup(this);
    const QString fOptions[] = {QStringLiteral("得ている  (安全率 = 2.5）"),
                                QStringLiteral("得ていない (安全率 = 1.5）")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(fOptions[i], Framef_);
        option->setObjectName(QStringLiteral("Optf_%1").arg(i));
        Optf_->addButton(option, i);
        ff->addWidget(option);
    }
    f2->addWidget(Framef_);
    auto* ttLine = new QHBoxLayout;
    LblTt_[0] = new QLabel(QStringLiteral("最大試験荷重　Tt　="), frame2);
    LblTt_[0]->setObjectName(QStringLiteral("LblTt_0"));
    auto* ttBox = numberText(frame2, "imTTt");
    LblTt_[1] = new QLabel(QStringLiteral("(kN)"), frame2);
    LblTt_[1]->setObjectName(QStringLiteral("LblTt_1"));
    ttLine->addWidget(LblTt_[0]);
    ttLine->addWidget(ttBox);
    ttLine->addWidget(LblTt_[1]);
    ttLine->addStretch();
    f2->addLayout(ttLine);
    layout->addWidget(frame2);

    auto* frame3 = new QGroupBox(QStringLiteral("芯抜き閉塞長の検討"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(frame3);
    auto* frame16 = new QGroupBox(QStringLiteral("設計条件"), frame3);
    frame16->setObjectName(QStringLiteral("Frame16"));
    auto* g = new QGridLayout(frame16);
    auto* quBox = numberText(frame16, "imTqu");
    g->addWidget(new QLabel(QStringLiteral("qu   ="), frame16), 0, 0);
    g->addWidget(quBox, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("(MPa)  定着地盤の一軸圧縮強度"), frame16), 0, 2);
    auto* poasonBox = numberText(frame16, "imTPoason");
    g->addWidget(new QLabel(QStringLiteral("ν ="), frame16), 1, 0);
    g->addWidget(poasonBox, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("定着地盤のポアソン比"), frame16), 1, 2);
    auto* faiBox = numberText(frame16, "imTFai");
    g->addWidget(new QLabel(QStringLiteral("φ ="), frame16), 2, 0);
    g->addWidget(faiBox, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("(°)  内部摩擦角"), frame16), 2, 2);
    LblPNentyaku_[0] = new QLabel(QStringLiteral("c  =　 　　　　　　 （kPa）"), frame16);
    LblPNentyaku_[0]->setObjectName(QStringLiteral("LblPNentyaku_0"));
    auto* cBox = numberText(frame16, "imTC");
    LblPNentyaku_[1] = new QLabel(QStringLiteral("定着地盤の粘着力"), frame16);
    LblPNentyaku_[1]->setObjectName(QStringLiteral("LblPNentyaku_1"));
    g->addWidget(LblPNentyaku_[0], 3, 0);
    g->addWidget(cBox, 3, 1);
    g->addWidget(LblPNentyaku_[1], 3, 2);
    f3->addWidget(frame16);
    FrameDoshituType_ = new QGroupBox(QStringLiteral("定着地盤の土質"), frame3);
    FrameDoshituType_->setObjectName(QStringLiteral("FrameDoshituType"));
    FrameDoshituType_->setToolTip(QStringLiteral("定着地盤の土質の選択を行って下さい"));
    auto* fd = new QVBoxLayout(FrameDoshituType_);
    OpDoshitu_ = new QButtonGroup(this);
    const QString soils[] = {QStringLiteral("完全に粘土状"), QStringLiteral("風化岩で岩芯が残っている")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(soils[i], FrameDoshituType_);
        option->setObjectName(QStringLiteral("OpDoshitu_%1").arg(i));
        OpDoshitu_->addButton(option, i);
        fd->addWidget(option);
    }
    f3->addWidget(FrameDoshituType_);
    layout->addWidget(frame3);

    const OkCancelRow buttons = MakeOkCancelRow(this);
    auto* ok = buttons.ok;
    layout->addLayout(buttons.row);
    imTTt_ = new DetailEntryField(ttBox, {kTtName, 0.01f, 999.99f, "0.00"}, lib);
    imTqu_ = new DetailEntryField(quBox, {kQuName, 0.125f, 999.999f, "0.000"}, lib);
    imTPoason_ = new DetailEntryField(poasonBox, {kPoasonName, 0.01f, 0.99f, "0.00"}, lib);
    imTFai_ = new DetailEntryField(faiBox, {kFaiName, 0.01f, 99.99f, "0.00"}, lib);
    imTC_ = new DetailEntryField(cBox, {kCName, 0.0f, 99.9f, "0.0"}, lib);
    keepOnBlank(imTTt_, values_.sngTt);
    keepOnBlank(imTqu_, values_.sngqu);
    keepOnBlank(imTPoason_, values_.sngPoason);
    keepOnBlank(imTFai_, values_.sngFai);
    keepOnBlank(imTC_, values_.sngC);

    connect(ChkGenba_, &QCheckBox::clicked, this, &DlgSetSSLPM::ChkGenba_Click);
    connect(Optf_, &QButtonGroup::idClicked, this, &DlgSetSSLPM::Optf_Click);
    connect(OpDoshitu_, &QButtonGroup::idClicked, this, &DlgSetSSLPM::OpDoshitu_Click);
    connect(ok, &QPushButton::clicked, this, &DlgSetSSLPM::OKButton_Click);

    // Layout by type: soil and cohesion exist for SSL-P only.
    const bool sslP = ancType_ != 0;
    FrameDoshituType_->setVisible(sslP);
    for (QAbstractButton* option : OpDoshitu_->buttons()) {
        option->setEnabled(sslP);
    }
    cBox->setVisible(sslP);
    LblPNentyaku_[0]->setVisible(sslP);
    LblPNentyaku_[1]->setVisible(sslP);
    setValues(SslpmValues{});
    // The two types differ in content, so each keeps its own size.
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("DlgSetSSLPM_%1").arg(sslP ? 1 : 0));
}

std::int16_t DlgSetSSLPM::ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t AncType,
                                   std::int16_t& IntGenbaHikinuki, std::int16_t& IntKyokugen,
                                   std::int16_t& IntDoshituType, float& sngTt, float& sngfs, float& sngmk, float& sngqu,
                                   float& sngPoason, float& sngFai, float& sngC)
{
    DlgSetSSLPM dialog(parent, lib, AncType);
    dialog.setValues(SslpmValues{IntGenbaHikinuki, IntKyokugen, IntDoshituType, sngTt, sngfs, sngmk, sngqu, sngPoason,
                                 sngFai, sngC});
    dialog.exec();
    if (dialog.okFlag() == -1) {
        const SslpmValues& v = dialog.values();
        IntGenbaHikinuki = v.IntGenbaHikinuki;
        IntKyokugen = v.IntKyokugen;
        IntDoshituType = v.IntDoshituType;
        sngTt = v.sngTt;
        sngfs = v.sngfs;
        sngmk = v.sngmk;
        sngqu = v.sngqu;
        sngPoason = v.sngPoason;
        sngFai = v.sngFai;
        sngC = v.sngC;
    }
    return dialog.okFlag();
}

void DlgSetSSLPM::setValues(const SslpmValues& values)
{
    ok_ = 0;
    values_ = values;
    ChkGenba_->setChecked(false);
    setPullOutEnabled(false);
    imTTt_->box()->setText(QString());

    ChkGenba_->setChecked(values.IntGenbaHikinuki == 1);
    ChkGenba_Click();
    if (values_.IntGenbaHikinuki == 1) {
        const int index = values.IntKyokugen == 1 ? 1 : 0;
        Optf_->button(index)->setChecked(true);
        Optf_Click(index);
        imTTt_->show(values.sngTt);
    } else {
        Optf_->button(0)->setChecked(true);
        Optf_Click(0);
    }
    if (values.IntDoshituType == 0 || values.IntDoshituType == 1) {
        OpDoshitu_->button(values.IntDoshituType)->setChecked(true);
        OpDoshitu_Click(values.IntDoshituType);
    }
    imTqu_->show(values.sngqu);
    imTPoason_->show(values.sngPoason);
    imTFai_->show(values.sngFai);
    imTC_->show(values.sngC, true);
}

void DlgSetSSLPM::setPullOutEnabled(bool enabled)
{
    Framef_->setEnabled(enabled);
    for (QAbstractButton* option : Optf_->buttons()) {
        option->setEnabled(enabled);
    }
    LblTt_[0]->setEnabled(enabled);
    LblTt_[1]->setEnabled(enabled);
    widgets::CommonControl::SetControlEnabled(enabled, *imTTt_->box());
}

void DlgSetSSLPM::ChkGenba_Click()
{
    values_.IntGenbaHikinuki = ChkGenba_->isChecked() ? 1 : 0;
    setPullOutEnabled(ChkGenba_->isChecked());
}

void DlgSetSSLPM::Optf_Click(int index)
{
    values_.IntKyokugen = static_cast<std::int16_t>(index);
}

void DlgSetSSLPM::OpDoshitu_Click(int index)
{
    values_.IntDoshituType = static_cast<std::int16_t>(index);
    if (ancType_ == 1) {
        const bool clay = index == 0;
        widgets::CommonControl::SetControlEnabled(clay, *imTC_->box());
        LblPNentyaku_[0]->setEnabled(clay);
        LblPNentyaku_[1]->setEnabled(clay);
    }
}

void DlgSetSSLPM::OKButton_Click()
{
    for (DetailEntryField* field : {imTTt_, imTqu_, imTPoason_, imTFai_, imTC_}) {
        if (!field->checkIfEdited()) {
            return;
        }
    }
    const std::pair<DetailEntryField*, const char*> required[] = {
        {imTqu_, kQuName}, {imTPoason_, kPoasonName}, {imTFai_, kFaiName}, {imTC_, kCName}};
    const char* missing = nullptr;
    if (ChkGenba_->isChecked() && imTTt_->isBlank()) {
        missing = kTtName;
    }
    for (const auto& [field, name] : required) {
        if (missing == nullptr && field->isBlank()) {
            missing = name;
        }
    }
    if (missing != nullptr) {
        sink_.show(Message{std::string(missing) + "が入力されていません。", "", MessageIcon::Information});
        return;
    }
    const DetailSettings::ExpansionSafetyFactors factors = DetailSettings::ExpansionSafetyFactorsOf(
        ancType_, values_.IntGenbaHikinuki, values_.IntKyokugen, values_.IntDoshituType, values_.sngmk);
    values_.sngfs = factors.fs;
    values_.sngmk = factors.mk;
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms

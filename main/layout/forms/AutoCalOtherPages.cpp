#include "main/layout/forms/Auto_Cal.h"

// The pages of the anchor-length adjustment and the other settings.

#include "main/layout/forms/AutoCalControls.h"
#include "main/layout/forms/AutoCalWindows.h"

#include "main/data/DesignCase.h"
#include "main/geometry/LayoutGeometry.h"

#include "common/forms/FileDialogs.h"
#include "common/forms/QtText.h"
#include "common/vb.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvek::layout {

using forms::qs;
using forms::u8;
using widgets::NumberBox;

namespace {

const QColor kLightGrid(224, 254, 247); // 16252640

} // namespace

void Auto_Cal::buildPage7(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    QCheckBox* other =
        acCheck(page, QStringLiteral("ChkOtherThickness"), QStringLiteral("プレート・台座厚さ等を考慮する"));
    v->addWidget(other);
    thickness_ = new widgets::SpreadGrid(page);
    thickness_->setObjectName(QStringLiteral("SprdOtherThickness"));
    thickness_->setMaxCols(3);
    thickness_->setMaxRows(0);
    thickness_->setHeaderText(0, 1, QStringLiteral("アンカー工法"));
    thickness_->setHeaderText(0, 2, QStringLiteral("鋼材規格"));
    thickness_->setHeaderText(0, 3, QStringLiteral("加算厚さ(mm)"));
    v->addWidget(thickness_, 1);
    v->addWidget(
        acLabel(page, QStringLiteral("※アンカープレートや角度調整台座等の部材厚さを入力し、アンカー長（反力体厚さ等）"
                                     "に加算します。")));
    connect(other, &QCheckBox::toggled, this, [this](bool on) { enableThicknessGrid(on); });
}

void Auto_Cal::enableThicknessGrid(bool on)
{
    widgets::SpreadGrid& g = *thickness_;
    const QPalette pal = palette();
    if (!on) {
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= 3; ++c) {
                g.setBackColor(c, r, pal.color(QPalette::Button));
                g.setForeColor(c, r, pal.color(QPalette::Disabled, QPalette::Text));
            }
        g.setEnabled(false);
        return;
    }
    widgets::CommonControl::SetSpreadStyle(g);
    g.setEnabled(true);
    for (int r = 1; r <= g.maxRows(); ++r)
        for (int c = 1; c <= 3; ++c) {
            g.setForeColor(c, r, pal.color(QPalette::WindowText));
            g.setBackColor(c, r, c < 3 ? kLightGrid : QColor(Qt::white));
        }
}

// ---- Page 8: other settings --------------------------------------------------------------

void Auto_Cal::buildPage8(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* angle = acFrame(page, QStringLiteral("取付角の制限"));
    auto* ag = new QGridLayout(angle);
    QCheckBox* limit =
        acCheck(angle, QStringLiteral("ChkToritukekaku"), QStringLiteral("反力体とのアンカー取付角を制限する"));
    QLabel* l0 = acLabel(angle, QStringLiteral("δ＝±"), QStringLiteral("LblTorituke_0"));
    NumberBox* value = number(angle, QStringLiteral("imNToritukekaku"), QStringLiteral("#0.0"), 0.0, 90.0);
    value->setClearOnDelete(true);
    QLabel* l1 = acLabel(angle, QStringLiteral("(°) より大きい場合は配置不可とする"), QStringLiteral("LblTorituke_1"));
    auto* angleHelp = acFlat(angle, QStringLiteral("TvFlatBtnToritukekaku"));
    ag->addWidget(limit, 0, 0, 1, 3);
    ag->addWidget(angleHelp, 0, 3);
    ag->addWidget(l0, 1, 0);
    ag->addWidget(value, 1, 1);
    ag->addWidget(l1, 1, 2);
    v->addWidget(angle);
    connect(limit, &QCheckBox::toggled, this, [this, value, l0, l1](bool on) {
        enable(value, on);
        l0->setEnabled(on);
        l1->setEnabled(on);
    });
    connect(angleHelp, &QAbstractButton::clicked, this,
            [this] { context_.Windows->ShowExplanation(this, "DlgAncToritukekaku"); });

    auto* film = new QGridLayout;
    QCheckBox* image =
        acCheck(page, QStringLiteral("ChkAutoImage"), QStringLiteral("自動計算時のアンカー配置画像を保存する"));
    QLabel* filmLabel = acLabel(page, QStringLiteral("保存先："), QStringLiteral("LblAutoImage"));
    auto* path = new widgets::TextBox(page);
    path->setObjectName(QStringLiteral("imText2"));
    QPushButton* browse = acButton(page, QStringLiteral("Command5"), QStringLiteral("参照"));
    film->addWidget(image, 0, 0, 1, 3);
    film->addWidget(filmLabel, 1, 0);
    film->addWidget(path, 1, 1);
    film->addWidget(browse, 1, 2);
    v->addLayout(film);
    connect(image, &QCheckBox::toggled, this, [this, filmLabel, path, browse](bool on) {
        filmLabel->setEnabled(on);
        browse->setEnabled(on);
        enable(path, on);
    });
    connect(browse, &QPushButton::clicked, this, [this, path] {
        const QString file = tarvek::forms::GetSaveFileName(this, QStringLiteral("地形動画ファイルの保存"),
                                                            path->text(), QStringLiteral("AVIファイル (*.avi)"));
        if (!file.isEmpty())
            path->setText(file);
    });

    auto* hogo = acFrame(page, QStringLiteral("のり面保護工 (概算工事費)"));
    auto* hg = new QGridLayout(hogo);
    QCheckBox* considered = acCheck(hogo, QStringLiteral("ChkNorimenHogo"), QStringLiteral("のり面保護工考慮"));
    auto* name = new widgets::TextBox(hogo);
    name->setObjectName(QStringLiteral("imTNorimenHogoName"));
    NumberBox* price = number(hogo, QStringLiteral("imNNorimenHogoTanka"), QStringLiteral("#,##0"), 0.0, 9999.0);
    NumberBox* daily = number(hogo, QStringLiteral("imTNorimenHogoDay"), QStringLiteral("##0.0"), 0.0, 999.9);
    hg->addWidget(considered, 0, 0, 1, 4);
    hg->addWidget(acLabel(hogo, QStringLiteral("名称"), QStringLiteral("LblHogo_0")), 1, 0);
    hg->addWidget(name, 1, 1, 1, 2);
    hg->addWidget(acLabel(hogo, QStringLiteral("単価"), QStringLiteral("LblHogo_1")), 2, 0);
    hg->addWidget(price, 2, 1);
    hg->addWidget(acLabel(hogo, QStringLiteral("（千円/m2）"), QStringLiteral("LblHogo_2")), 2, 2);
    hg->addWidget(acLabel(hogo, QStringLiteral("施工量"), QStringLiteral("LblHogo_3")), 3, 0);
    hg->addWidget(daily, 3, 1);
    hg->addWidget(acLabel(hogo, QStringLiteral("(m2/日)"), QStringLiteral("LblHogo_4")), 3, 2);
    v->addWidget(hogo);
    connect(considered, &QCheckBox::clicked, this, [this](bool on) {
        enableSlopeProtectionFields(on);
        copy_.Set.SlopeProtectionCost.Considered = on ? 1 : 0;
    });
    connect(name, &QLineEdit::textChanged, this,
            [this](const QString& text) { copy_.Set.SlopeProtectionCost.Name = u8(text); });
    connect(price, &NumberBox::changed, this, [this, price] {
        copy_.Set.SlopeProtectionCost.UnitPrice = vb::CInt(acTypedZeroText(*price, ZeroTextField::UnitPrice));
    });
    connect(daily, &NumberBox::changed, this, [this, daily] {
        copy_.Set.SlopeProtectionCost.DailyOutput =
            static_cast<float>(acTypedZeroText(*daily, ZeroTextField::DailyOutput));
    });

    auto* kobari = acFrame(page, QStringLiteral("小梁工 (概算工事費)"), QStringLiteral("FrameKobariCost"));
    auto* kg = new QGridLayout(kobari);
    QCheckBox* beams = acCheck(kobari, QStringLiteral("ChkKobari"), QStringLiteral("小梁を設ける"));
    NumberBox* spacing = number(kobari, QStringLiteral("imNumber21"), QStringLiteral("0.00"), 0.0, 9.99);
    NumberBox* size = number(kobari, QStringLiteral("imNumber22"), QStringLiteral("###0"), 0.0, 9999.0);
    auto* section = acFrame(kobari, QStringLiteral("小梁の断面形状"), QStringLiteral("FrameKobari"));
    auto* sg = new QHBoxLayout(section);
    QButtonGroup* sectionOpt = options(section, QStringLiteral("Option7"),
                                       {QStringLiteral("主梁と同断面"), QStringLiteral("梁幅 ＝ 梁高 ＝")});
    sg->addWidget(sectionOpt->button(0));
    sg->addWidget(sectionOpt->button(1));
    sg->addWidget(size);
    sg->addWidget(acLabel(section, QStringLiteral("(mm)"), QStringLiteral("LblKobari_2")));
    kg->addWidget(beams, 0, 0, 1, 3);
    kg->addWidget(acLabel(kobari, QStringLiteral("梁間隔"), QStringLiteral("LblKobari_0")), 1, 0);
    kg->addWidget(spacing, 1, 1);
    kg->addWidget(acLabel(kobari, QStringLiteral("(m) 以上に設置"), QStringLiteral("LblKobari_1")), 1, 2);
    kg->addWidget(section, 2, 0, 1, 3);
    v->addWidget(kobari);
    connect(beams, &QCheckBox::clicked, this, [this](bool on) {
        copy_.Set.AutoCondAN.SmallBeams = on ? 1 : 0;
        enableSmallBeamFields(on);
    });
    connect(sectionOpt, &QButtonGroup::idClicked, this, [this, size](int i) {
        copy_.Set.AutoCondAN.SmallBeamSectionMode = static_cast<std::int16_t>(i);
        const bool own = !groups_.at(QStringLiteral("Option7"))->button(0)->isChecked();
        enable(size, own);
        findChild<QLabel*>(QStringLiteral("LblKobari_2"))->setEnabled(own);
    });
    connect(spacing, &NumberBox::changed, this,
            [this, spacing] { copy_.Set.AutoCondAN.SmallBeamSpacing = spacing->value().value_or(0.0); });
    connect(size, &NumberBox::changed, this,
            [this, size] { copy_.Set.AutoCondAN.SmallBeamSize = size->value().value_or(0.0); });

    auto* rsi = acFrame(page, QStringLiteral("RSIグラウンドアンカー (概算工事費)"), QStringLiteral("FrameRSI"));
    auto* rg = new QGridLayout(rsi);
    auto* rsiType = new QComboBox(rsi);
    rsiType->setObjectName(QStringLiteral("CmbRSI"));
    rsiType->addItems({QStringLiteral("Ａタイプ（100cm)"), QStringLiteral("Ｂタイプ（50cm）")});
    NumberBox* pours = number(rsi, QStringLiteral("imNRSIRepeatPourNum"), QStringLiteral("#0"), 0.0, 99.0);
    auto* rsiHelp = acFlat(rsi, QStringLiteral("TvFlatBtnRSI"));
    rg->addWidget(rsiType, 0, 0, 1, 2);
    rg->addWidget(rsiHelp, 0, 2);
    rg->addWidget(acLabel(rsi, QStringLiteral("注入回数")), 1, 0);
    rg->addWidget(pours, 1, 1);
    rg->addWidget(acLabel(rsi, QStringLiteral("回")), 1, 2);
    v->addWidget(rsi);
    connect(rsiHelp, &QAbstractButton::clicked, this, [this] { notYet(); });

    auto* ssl = acFrame(page, QStringLiteral("SSL-P300型永久アンカー (概算工事費) "), QStringLiteral("FrameSSL"));
    auto* slg = new QHBoxLayout(ssl);
    auto* soil = new QComboBox(ssl);
    soil->setObjectName(QStringLiteral("CmbSSLDoshitu"));
    soil->addItems({QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("軟岩")});
    slg->addWidget(acLabel(ssl, QStringLiteral("拘束部土質")));
    slg->addWidget(soil);
    v->addWidget(ssl);
    // The soil goes into the case at once: it stays after キャンセル.
    connect(soil, &QComboBox::activated, this, [this](int index) {
        context_.Case->Layout.LayoutConditions.SslRestraintSoil = static_cast<std::int16_t>(index);
    });
    v->addStretch();
}

void Auto_Cal::enableSlopeProtectionFields(bool on)
{
    enable(findChild<NumberBox*>(QStringLiteral("imNNorimenHogoTanka")), on);
    enable(findChild<widgets::TextBox*>(QStringLiteral("imTNorimenHogoName")), on);
    const bool day = context_.Case->RodoChoice.IsDayConstruct == -1 && on;
    enable(findChild<NumberBox*>(QStringLiteral("imTNorimenHogoDay")), day);
    findChild<QLabel*>(QStringLiteral("LblHogo_3"))->setEnabled(day);
    findChild<QLabel*>(QStringLiteral("LblHogo_4"))->setEnabled(day);
    for (int i = 0; i < 3; ++i)
        findChild<QLabel*>(QStringLiteral("LblHogo_%1").arg(i))->setEnabled(on);
}

void Auto_Cal::enableSmallBeamFields(bool on)
{
    enable(findChild<NumberBox*>(QStringLiteral("imNumber21")), on);
    enable(findChild<NumberBox*>(QStringLiteral("imNumber22")), on);
    QButtonGroup* opt = groups_.at(QStringLiteral("Option7"));
    opt->button(0)->setEnabled(on);
    opt->button(1)->setEnabled(on);
    for (int i = 0; i < 3; ++i)
        findChild<QLabel*>(QStringLiteral("LblKobari_%1").arg(i))->setEnabled(on);
    findChild<QWidget*>(QStringLiteral("FrameKobari"))->setEnabled(on);
    if (on) {
        const bool own = !opt->button(0)->isChecked();
        enable(findChild<NumberBox*>(QStringLiteral("imNumber22")), own);
        findChild<QLabel*>(QStringLiteral("LblKobari_2"))->setEnabled(own);
    }
}

void Auto_Cal::activateTabFrame(int page)
{
    for (int i = 0; i < 9; ++i)
        frames_[static_cast<std::size_t>(i)]->setEnabled(i == page);
}

void Auto_Cal::showPatternCount()
{
    const int n = Anchor_DrawModule::CountPatterns(copy_.Set.LayoutRanges, context_.Case->AnchorDesign.intTendonNum);
    findChild<QLabel*>(QStringLiteral("LblPttern"))->setText(qs(PatternCountText(n)));
}

} // namespace tarvek::layout

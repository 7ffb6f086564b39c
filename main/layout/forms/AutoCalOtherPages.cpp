/*
 * Builds the added-thickness page and the other-settings page, fills them from the working copy
 * and the case, and reads them back as plain values. The build methods have to run first, since
 * loading and reading reach nearly all controls by object name. Slope protection and small beam
 * controls write the working copy from their handlers, and the SSL soil goes straight into the
 * case. The thickness cells, attachment angle, film and RSI inputs are not stored by handlers here
 * and leave the pages through ReadControls. Loading also refreshes kinds_, which decides whether
 * the RSI and SSL frames show.
 */
#include "main/layout/forms/AutoCalOtherPages.h"

#include "main/layout/forms/AutoCalControls.h"
#include "main/layout/forms/AutoCalWindows.h"

#include "main/data/DesignCase.h"
#include "main/geometry/LayoutGeometry.h"

#include "common/forms/FileDialogs.h"
#include "common/forms/QtText.h"
#include "common/notentered.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::layout {

using forms::qs;
using forms::u8;
using widgets::NumberBox;

namespace {

// The number at the end is the same colour packed with red in the lowest byte: 224 + 254 * 256 +
// 247 * 65536 = 16252640.
const QColor kLightGrid(224, 254, 247); // 16252640

} // namespace

// The grid starts without rows, because the row count depends on the case and is set by Load. The
// check box handler only switches the grid; the box's state is picked up later by ReadControls.
void AutoCalOtherPages::BuildThickness(QWidget* page)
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

// Colours are set cell by cell, so either state repaints the rows up to maxRows. Load therefore
// sets the row count before it calls this; with no rows only the grid itself is switched.
void AutoCalOtherPages::enableThicknessGrid(bool on)
{
    widgets::SpreadGrid& g = *thickness_;
    const QPalette pal = kit_.Dialog.palette();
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
            // Columns 1 and 2, which Load locks, get the tint, and column 3, where the thickness
            // is typed, stays white.
            g.setBackColor(c, r, c < 3 ? kLightGrid : QColor(Qt::white));
        }
}

// The object names given here are the keys by which Load, ReadControls and the enable helpers find
// the controls, so a renamed control has to be renamed there too.
void AutoCalOtherPages::BuildOther(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* angle = acFrame(page, QStringLiteral("取付角の制限"));
    auto* ag = new QGridLayout(angle);
    QCheckBox* limit =
        acCheck(angle, QStringLiteral("ChkToritukekaku"), QStringLiteral("反力体とのアンカー取付角を制限する"));
    QLabel* l0 = acLabel(angle, QStringLiteral("δ＝±"), QStringLiteral("LblTorituke_0"));
    NumberBox* value = kit_.Number(angle, QStringLiteral("imNToritukekaku"), QStringLiteral("#0.0"), 0.0, 90.0);
    value->setClearOnDelete(true);
    QLabel* l1 = acLabel(angle, QStringLiteral("(°) より大きい場合は配置不可とする"), QStringLiteral("LblTorituke_1"));
    auto* angleHelp = acFlat(angle, QStringLiteral("TvFlatBtnToritukekaku"));
    ag->addWidget(limit, 0, 0, 1, 3);
    ag->addWidget(angleHelp, 0, 3);
    ag->addWidget(l0, 1, 0);
    ag->addWidget(value, 1, 1);
    ag->addWidget(l1, 1, 2);
    v->addWidget(angle);
    // toggled also fires when code changes the state, and Load relies on that to switch the field
    // and its two labels. Nothing is stored here.
    connect(limit, &QCheckBox::toggled, this, [this, value, l0, l1](bool on) {
        AutoCalPageKit::Enable(value, on);
        l0->setEnabled(on);
        l1->setEnabled(on);
    });
    connect(angleHelp, &QAbstractButton::clicked, this,
            [this] { kit_.Context.Windows->ShowExplanation(&kit_.Dialog, "DlgAncToritukekaku"); });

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
        AutoCalPageKit::Enable(path, on);
    });
    connect(browse, &QPushButton::clicked, this, [this, path] {
        const QString file = tarvek::forms::GetSaveFileName(&kit_.Dialog, QStringLiteral("地形動画ファイルの保存"),
                                                            path->text(), QStringLiteral("AVIファイル (*.avi)"));
        // An empty file name means that nothing was chosen, and the path already in the field is
        // kept.
        if (!file.isEmpty())
            path->setText(file);
    });

    auto* hogo = acFrame(page, QStringLiteral("のり面保護工 (概算工事費)"));
    auto* hg = new QGridLayout(hogo);
    QCheckBox* considered = acCheck(hogo, QStringLiteral("ChkNorimenHogo"), QStringLiteral("のり面保護工考慮"));
    auto* name = new widgets::TextBox(hogo);
    name->setObjectName(QStringLiteral("imTNorimenHogoName"));
    NumberBox* price = kit_.Number(hogo, QStringLiteral("imNNorimenHogoTanka"), QStringLiteral("#,##0"), 0.0, 9999.0);
    NumberBox* daily = kit_.Number(hogo, QStringLiteral("imTNorimenHogoDay"), QStringLiteral("##0.0"), 0.0, 999.9);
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
    // clicked does not fire for setChecked, so Load neither writes Considered through this handler
    // nor switches the fields by it, and calls enableSlopeProtectionFields itself. This flag is
    // stored as 1 or 0, unlike the -1 that Load tests for the thickness and angle flags.
    connect(considered, &QCheckBox::clicked, this, [this](bool on) {
        enableSlopeProtectionFields(on);
        kit_.Copy.Set.SlopeProtectionCost.Considered = on ? 1 : 0;
    });
    // textChanged fires for setText as well, so filling the field in Load passes through here and
    // writes Name.
    connect(name, &QLineEdit::textChanged, this,
            [this](const QString& text) { kit_.Copy.Set.SlopeProtectionCost.Name = u8(text); });
    connect(price, &NumberBox::changed, this, [this, price] {
        kit_.Copy.Set.SlopeProtectionCost.UnitPrice = vb::CInt(acTypedZeroText(*price, ZeroTextField::UnitPrice));
    });
    connect(daily, &NumberBox::changed, this, [this, daily] {
        kit_.Copy.Set.SlopeProtectionCost.DailyOutput =
            static_cast<float>(acTypedZeroText(*daily, ZeroTextField::DailyOutput));
    });

    auto* kobari = acFrame(page, QStringLiteral("小梁工 (概算工事費)"), QStringLiteral("FrameKobariCost"));
    auto* kg = new QGridLayout(kobari);
    QCheckBox* beams = acCheck(kobari, QStringLiteral("ChkKobari"), QStringLiteral("小梁を設ける"));
    NumberBox* spacing = kit_.Number(kobari, QStringLiteral("imNumber21"), QStringLiteral("0.00"), 0.0, 9.99);
    NumberBox* size = kit_.Number(kobari, QStringLiteral("imNumber22"), QStringLiteral("###0"), 0.0, 9999.0);
    auto* section = acFrame(kobari, QStringLiteral("小梁の断面形状"), QStringLiteral("FrameKobari"));
    auto* sg = new QHBoxLayout(section);
    // No ids are passed, so the buttons get 0 and 1, and these same numbers are stored as
    // SmallBeamSectionMode.
    QButtonGroup* sectionOpt = kit_.Options(section, QStringLiteral("Option7"),
                                            {QStringLiteral("主梁と同断面"), QStringLiteral("梁幅 ＝ 梁高 ＝")});
    sg->addWidget(sectionOpt->button(0));
    sg->addWidget(sectionOpt->button(1));
    // The size field was created under the outer frame, but adding it to this layout makes it a
    // child of the section frame, so disabling FrameKobari disables it too.
    sg->addWidget(size);
    sg->addWidget(acLabel(section, QStringLiteral("(mm)"), QStringLiteral("LblKobari_2")));
    kg->addWidget(beams, 0, 0, 1, 3);
    kg->addWidget(acLabel(kobari, QStringLiteral("梁間隔"), QStringLiteral("LblKobari_0")), 1, 0);
    kg->addWidget(spacing, 1, 1);
    kg->addWidget(acLabel(kobari, QStringLiteral("(m) 以上に設置"), QStringLiteral("LblKobari_1")), 1, 2);
    kg->addWidget(section, 2, 0, 1, 3);
    v->addWidget(kobari);
    connect(beams, &QCheckBox::clicked, this, [this](bool on) {
        kit_.Copy.Set.AutoCondAN.SmallBeams = on ? 1 : 0;
        enableSmallBeamFields(on);
    });
    connect(sectionOpt, &QButtonGroup::idClicked, this, [this, size](int i) {
        kit_.Copy.Set.AutoCondAN.SmallBeamSectionMode = static_cast<std::int16_t>(i);
        // The clicked button is already checked when idClicked arrives, so own is true for option
        // 1 and false for option 0. Only option 1 needs a size of its own.
        const bool own = !kit_.Group(QStringLiteral("Option7"))->button(0)->isChecked();
        AutoCalPageKit::Enable(size, own);
        kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblKobari_2"))->setEnabled(own);
    });
    // A box without a value is stored as 0.0, here and for the size below.
    connect(spacing, &NumberBox::changed, this,
            [this, spacing] { kit_.Copy.Set.AutoCondAN.SmallBeamSpacing = spacing->value().value_or(0.0); });
    connect(size, &NumberBox::changed, this,
            [this, size] { kit_.Copy.Set.AutoCondAN.SmallBeamSize = size->value().value_or(0.0); });

    auto* rsi = acFrame(page, QStringLiteral("RSIグラウンドアンカー (概算工事費)"), QStringLiteral("FrameRSI"));
    auto* rg = new QGridLayout(rsi);
    auto* rsiType = new QComboBox(rsi);
    rsiType->setObjectName(QStringLiteral("CmbRSI"));
    // The item order matters: the index is what Load sets from RsiInjectionType and what
    // ReadControls returns.
    rsiType->addItems({QStringLiteral("Ａタイプ（100cm)"), QStringLiteral("Ｂタイプ（50cm）")});
    NumberBox* pours = kit_.Number(rsi, QStringLiteral("imNRSIRepeatPourNum"), QStringLiteral("#0"), 0.0, 99.0);
    auto* rsiHelp = acFlat(rsi, QStringLiteral("TvFlatBtnRSI"));
    rg->addWidget(rsiType, 0, 0, 1, 2);
    rg->addWidget(rsiHelp, 0, 2);
    rg->addWidget(acLabel(rsi, QStringLiteral("注入回数")), 1, 0);
    rg->addWidget(pours, 1, 1);
    rg->addWidget(acLabel(rsi, QStringLiteral("回")), 1, 2);
    v->addWidget(rsi);
    connect(rsiHelp, &QAbstractButton::clicked, this,
            [this] { kit_.Context.Windows->ShowRSIRepeatPour(&kit_.Dialog); });

    auto* ssl = acFrame(page, QStringLiteral("SSL-P300型永久アンカー (概算工事費) "), QStringLiteral("FrameSSL"));
    auto* slg = new QHBoxLayout(ssl);
    auto* soil = new QComboBox(ssl);
    soil->setObjectName(QStringLiteral("CmbSSLDoshitu"));
    // The index is stored in the case as it is, 0 to 2 in this order, so reordering the items
    // would change the meaning of saved cases.
    soil->addItems({QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("軟岩")});
    slg->addWidget(acLabel(ssl, QStringLiteral("拘束部土質")));
    slg->addWidget(soil);
    v->addWidget(ssl);
    // The soil goes into the case at once: it stays after キャンセル.
    connect(soil, &QComboBox::activated, this, [this](int index) {
        // activated fires only for a choice by the user, so setCurrentIndex in Load does not write
        // the case.
        kit_.Context.Case->Layout.LayoutConditions.SslRestraintSoil = static_cast<std::int16_t>(index);
    });
    v->addStretch();
}

// The name and price fields follow the check box alone, while the daily output also depends on a
// setting of the case.
void AutoCalOtherPages::enableSlopeProtectionFields(bool on)
{
    AutoCalPageKit::Enable(kit_.Dialog.findChild<NumberBox*>(QStringLiteral("imNNorimenHogoTanka")), on);
    AutoCalPageKit::Enable(kit_.Dialog.findChild<widgets::TextBox*>(QStringLiteral("imTNorimenHogoName")), on);
    // Both conditions have to hold. With the box checked but IsDayConstruct at 0, name and price
    // can be edited while the daily output and its labels 3 and 4 stay disabled.
    const bool day = kit_.Context.Case->RodoChoice.IsDayConstruct == -1 && on;
    AutoCalPageKit::Enable(kit_.Dialog.findChild<NumberBox*>(QStringLiteral("imTNorimenHogoDay")), day);
    kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblHogo_3"))->setEnabled(day);
    kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblHogo_4"))->setEnabled(day);
    for (int i = 0; i < 3; ++i)
        kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblHogo_%1").arg(i))->setEnabled(on);
}

// Works in two passes: first everything follows the check box, then, if it is on, the size field
// and its unit label are set again by the chosen section option.
void AutoCalOtherPages::enableSmallBeamFields(bool on)
{
    AutoCalPageKit::Enable(kit_.Dialog.findChild<NumberBox*>(QStringLiteral("imNumber21")), on);
    AutoCalPageKit::Enable(kit_.Dialog.findChild<NumberBox*>(QStringLiteral("imNumber22")), on);
    QButtonGroup* opt = kit_.Group(QStringLiteral("Option7"));
    opt->button(0)->setEnabled(on);
    opt->button(1)->setEnabled(on);
    for (int i = 0; i < 3; ++i)
        kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblKobari_%1").arg(i))->setEnabled(on);
    kit_.Dialog.findChild<QWidget*>(QStringLiteral("FrameKobari"))->setEnabled(on);
    if (on) {
        // With option 0 checked, the size field enabled a moment ago is disabled again here,
        // because the beam then takes the main beam's section.
        const bool own = !opt->button(0)->isChecked();
        AutoCalPageKit::Enable(kit_.Dialog.findChild<NumberBox*>(QStringLiteral("imNumber22")), own);
        kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblKobari_2"))->setEnabled(own);
    }
}

// Fills both pages and may be called only after both have been built. The handlers in this class
// do not test kit_.Loading, so setting a control can write the working copy; the order of the
// steps below and the local snapshots take account of that.
void AutoCalOtherPages::Load()
{
    const casedata::DesignCase& c = *kit_.Context.Case;
    const std::int16_t hanType = kit_.Context.HanType;
    typLayoutConditions& w = kit_.Copy.Set.LayoutConditions;
    auto* other = kit_.Check(QStringLiteral("ChkOtherThickness"));
    // The rows come from the case, not from the working copy. The same result supplies the anchor
    // kinds that decide the frames further down.
    const ThicknessGrid grid = LoadThicknessGrid(c, kit_.Context.TendonNames);
    kinds_ = grid.Kinds;
    thickness_->setMaxRows(grid.RowCount);
    for (int r = 1; r <= grid.RowCount; ++r) {
        thickness_->setLocked(1, r, true);
        thickness_->setLocked(2, r, true);
        thickness_->setCellType(3, r, widgets::CellType::Float);
        thickness_->setNumberFormat(3, r, 0, 0.0, 9999.0);
    }
    for (std::size_t i = 0; i < grid.Filled.size(); ++i) {
        // Filled counts from 0 and grid rows from 1, as row 0 is the header: Filled[0] goes to row
        // 1.
        const int r = static_cast<int>(i) + 1;
        thickness_->setText(1, r, qs(grid.Filled[i].MethodName));
        thickness_->setText(2, r, qs(grid.Filled[i].SpecName));
        thickness_->setText(3, r, qs(grid.Filled[i].ThicknessText));
    }
    other->setChecked(w.OtherThicknessOn == -1);
    // setChecked emits toggled only if the state changes, so the grid is switched explicitly as
    // well. This also colours the rows just created when the box keeps its state.
    enableThicknessGrid(w.OtherThicknessOn == -1);
    auto* angle = kit_.Check(QStringLiteral("ChkToritukekaku"));
    // Setting the opposite state first makes sure the second call is a real change, so toggled
    // fires and the angle field and labels end up matching the flag. For a flag of -1 the box goes
    // off, then on.
    angle->setChecked(w.LimitAttachAngle != -1);
    angle->setChecked(w.LimitAttachAngle == -1);
    kit_.Box(QStringLiteral("imNToritukekaku"))->setValue(acShown(w.AttachAngleLimit, kNotEnteredDouble));
    kit_.Dialog.findChild<widgets::TextBox*>(QStringLiteral("imText2"))->setText(QString());
    auto* image = kit_.Check(QStringLiteral("ChkAutoImage"));
    // The same device: going on and then off forces toggled(false), which disables the path, its
    // label and the browse button. The film setting is not taken from the copy; each load starts
    // with an empty path and the box off.
    image->setChecked(true);
    image->setChecked(false);

    // A snapshot, because filling the fields below runs handlers that write into the copy.
    const typSlopeProtectionCost hogo = kit_.Copy.Set.SlopeProtectionCost;
    kit_.Check(QStringLiteral("ChkNorimenHogo"))->setChecked(hogo.Considered == 1);
    enableSlopeProtectionFields(hogo.Considered == 1);
    kit_.Dialog.findChild<widgets::TextBox*>(QStringLiteral("imTNorimenHogoName"))->setText(qs(hogo.Name));
    kit_.Box(QStringLiteral("imNNorimenHogoTanka"))->setValue(hogo.UnitPrice);
    // DailyOutput is held as a float, so it goes with the single-precision marker for "not
    // entered", where the angle limit uses the double one.
    kit_.Box(QStringLiteral("imTNorimenHogoDay"))->setValue(acShown(hogo.DailyOutput, kNotEnteredSingle));
    // Puts back the values from before the fields were filled, so that loading alone leaves the
    // slope protection data unchanged.
    kit_.Copy.Set.SlopeProtectionCost = hogo;

    // Also a snapshot: the click below writes the section mode into the copy while the later lines
    // still need the values as loaded.
    const typAutoCondAN an = kit_.Copy.Set.AutoCondAN;
    kit_.Check(QStringLiteral("ChkKobari"))->setChecked(an.SmallBeams == 1);
    // Any stored mode other than 0 selects option 1, and the click's handler writes that 0 or 1 to
    // the copy. The click comes before enableSmallBeamFields because Qt ignores click() on a
    // disabled button, and because that method reads which option is checked.
    kit_.Pick(QStringLiteral("Option7"), an.SmallBeamSectionMode == 0 ? 0 : 1);
    enableSmallBeamFields(an.SmallBeams == 1);
    kit_.Box(QStringLiteral("imNumber21"))->setValue(an.SmallBeamSpacing);
    kit_.Box(QStringLiteral("imNumber22"))->setValue(an.SmallBeamSize);

    // Only the presence of each top is used here: a frame without one is hidden, and its controls
    // are not filled.
    const Page8Frames frames = Page8FrameTops(kinds_);
    kit_.Dialog.findChild<QWidget*>(QStringLiteral("FrameRSI"))->setVisible(frames.RsiTop.has_value());
    kit_.Dialog.findChild<QWidget*>(QStringLiteral("FrameSSL"))->setVisible(frames.SslTop.has_value());
    if (frames.RsiTop) {
        kit_.Dialog.findChild<QComboBox*>(QStringLiteral("CmbRSI"))->setCurrentIndex(w.RsiInjectionType);
        kit_.Box(QStringLiteral("imNRSIRepeatPourNum"))->setValue(w.RsiRepeatPourNum);
    }
    // Read from the case rather than from w, matching the handler that stores the soil there.
    if (frames.SslTop)
        kit_.Dialog.findChild<QComboBox*>(QStringLiteral("CmbSSLDoshitu"))
            ->setCurrentIndex(c.Layout.LayoutConditions.SslRestraintSoil);
    // The small beam frame is offered for HanType 1 and 2 only.
    kit_.Dialog.findChild<QWidget*>(QStringLiteral("FrameKobariCost"))->setVisible(hanType == 1 || hanType == 2);
}

// Copies the state of the controls without checking or converting it. Values are read even if
// their check box is off or their frame is hidden, so the caller has to look at the flags and
// kinds as well.
void AutoCalOtherPages::ReadControls(AutoCalControlValues& v) const
{
    v.FilmChecked = kit_.Check(QStringLiteral("ChkAutoImage"))->isChecked();
    v.FilmPath = u8(kit_.Dialog.findChild<widgets::TextBox*>(QStringLiteral("imText2"))->text());
    v.OtherThicknessChecked = kit_.Check(QStringLiteral("ChkOtherThickness"))->isChecked();
    v.AttachAngleChecked = kit_.Check(QStringLiteral("ChkToritukekaku"))->isChecked();
    v.AttachAngleText = u8(kit_.Box(QStringLiteral("imNToritukekaku"))->text().trimmed());
    const auto* soil = kit_.Dialog.findChild<QComboBox*>(QStringLiteral("CmbSSLDoshitu"));
    v.SslSoilIndex = soil->currentIndex();
    v.RsiTypeIndex = kit_.Dialog.findChild<QComboBox*>(QStringLiteral("CmbRSI"))->currentIndex();
    v.RsiRepeatPour = kit_.Box(QStringLiteral("imNRSIRepeatPourNum"))->value();
    // The cells are appended in row order, so v has to arrive with an empty ThicknessCells for row
    // 1 to land at index 0. Every grid row is taken, including those that Load left without text.
    for (int r = 1; r <= thickness_->maxRows(); ++r)
        v.ThicknessCells.push_back(u8(thickness_->text(3, r).trimmed()));
    // The pour count is handed over twice, as a value that may be absent and as text.
    v.RsiRepeatPourText = acShownText(*kit_.Box(QStringLiteral("imNRSIRepeatPourNum")));
    v.Kinds = kinds_;
}

// thickness_ is null until BuildThickness has run, so that has to come first.
void AutoCalOtherPages::PrepareGrid()
{
    widgets::CommonControl::SetSpreadStyle(*thickness_);
}

} // namespace tarvek::layout

#include "estimate/forms/frmDigL.h"

#include "common/MessageSink.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/QtText.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/settings/DrillLengthRules.h"
#include "estimate/forms/EstimateExplanations.h"
#include "estimate/forms/basSpreadOption.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadCell.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;

namespace {

constexpr std::uint32_t kLockedBack = 0x00D9FFFF;
constexpr int kColLength = 1;
constexpr int kColThick = 2;
constexpr int kColLast = 12;
constexpr std::int32_t kFromAutomaticDesign = 1;
constexpr std::int32_t kFromRetainingWall = 2;

const char* const kSoilNames[10] = {"削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                    "砂礫",     "玉石",   "軟岩",   "中硬岩", "硬岩"};

std::optional<double> Parsed(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return vb::Val(text);
}

widgets::NumberBox* AreaBox(QWidget* parent, int k)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(QStringLiteral("imNAshiba%1").arg(k));
    box->setDecimals(3);
    return box;
}

} // namespace

frmDigL::frmDigL(QWidget* parent, RodoState& state, const DrillLengthRequest& request, MessageSink& sink)
    : QDialog(parent), state_(state), request_(request), sink_(sink)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    answer_.AshibaOneArea = request_.AshibaOneArea;
    answer_.SSLDoshitu = request_.SSLDoshitu;
    buildControls();
    load();
}

bool frmDigL::automatic() const
{
    return state_.DataKeeper.OnerFormtype == kFromAutomaticDesign;
}

void frmDigL::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    sprShogen_ = new widgets::SpreadGrid(this);
    sprShogen_->setObjectName(QStringLiteral("sprShogen"));
    sprShogen_->setMaxCols(3);
    sprShogen_->setMaxRows(1);
    const char* shogenHeads[3] = {"施工段数", "水平間隔 (m)", "設計アンカー力 (kN/本)"};
    for (int c = 1; c <= 3; ++c) {
        sprShogen_->setHeaderText(0, c, qs(shogenHeads[c - 1]));
        sprShogen_->setLocked(c, 1, true);
        sprShogen_->setBackColor(c, 1, widgets::fromVbColor(kLockedBack));
    }
    sprShogen_->fitColumnsToTexts();
    layout->addWidget(sprShogen_);

    layout->addWidget(new QLabel(QStringLiteral("◆ 各層の削孔長 (m)"), this));
    sprDigDepth_ = new widgets::SpreadGrid(this);
    sprDigDepth_->setObjectName(QStringLiteral("sprDigDepth"));
    sprDigDepth_->setMaxCols(kColLast);
    sprDigDepth_->setMaxRows(stepCount());
    sprDigDepth_->setHeaderText(0, 0, QStringLiteral("段"));
    sprDigDepth_->setHeaderText(0, kColLength, QStringLiteral("アンカー長"));
    sprDigDepth_->setHeaderText(0, kColThick, QStringLiteral("反力体厚さ等"));
    for (int code = 1; code <= 10; ++code)
        sprDigDepth_->setHeaderText(0, kColThick + code, qs(kSoilNames[code - 1]));
    for (int row = 1; row <= stepCount(); ++row) {
        for (int col = kColLength; col <= kColLast; ++col) {
            sprDigDepth_->setCellType(col, row, widgets::CellType::Float);
            sprDigDepth_->setNumberFormat(col, row, 3, 0.0, 999.999);
        }
    }
    sprDigDepth_->fitColumnsToTexts();
    layout->addWidget(sprDigDepth_);

    auto* soilRow = new QHBoxLayout;
    auto* cmdDoshitu = new QPushButton(QStringLiteral("土質..."), this);
    cmdDoshitu->setObjectName(QStringLiteral("CmdDoshituSelect"));
    cmdDoshitu->setAutoDefault(false);
    auto* helpSakukou = new widgets::FlatButton(QStringLiteral("解説"), this);
    helpSakukou->setObjectName(QStringLiteral("TvFlatBtnSakukou"));
    soilRow->addWidget(cmdDoshitu);
    soilRow->addWidget(helpSakukou);
    soilRow->addStretch();
    layout->addLayout(soilRow);

    frameAncUnit_ = new QGroupBox(QStringLiteral("計算対象"), this);
    frameAncUnit_->setObjectName(QStringLiteral("FrameAncUnit"));
    auto* unitRow = new QHBoxLayout(frameAncUnit_);
    const char* unitCaptions[2] = {"アンカー1本当りを指定", "全段のアンカーを指定"};
    for (int i = 0; i < 2; ++i) {
        optStepObj_[i] = new QRadioButton(qs(unitCaptions[i]), frameAncUnit_);
        optStepObj_[i]->setObjectName(QStringLiteral("optStepObj%1").arg(i));
        unitRow->addWidget(optStepObj_[i]);
    }
    layout->addWidget(frameAncUnit_);

    lblAutoOwabi_ = new QLabel(QStringLiteral("※自動計算からの場合、値の編集はできません"), this);
    lblAutoOwabi_->setObjectName(QStringLiteral("lblAutoOwabi"));
    lblAutoOwabi_->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    layout->addWidget(lblAutoOwabi_);

    frameAshiba_ = new QGroupBox(QStringLiteral("足場工 (足場面積の設定)"), this);
    frameAshiba_->setObjectName(QStringLiteral("FrameAshiba"));
    auto* ashiba = new QGridLayout(frameAshiba_);
    lblAutoAshiba_ = new QLabel(frameAshiba_);
    lblAutoAshiba_->setObjectName(QStringLiteral("LblAutoAshiba"));
    ashiba->addWidget(lblAutoAshiba_, 0, 0, 1, 4);
    const char* areaCaptions[2] = {"１段（１本）当り", "全段（１断面）当り"};
    for (int k = 0; k < 2; ++k) {
        optAshibaUnit_[k] = new QRadioButton(qs(areaCaptions[k]), frameAshiba_);
        optAshibaUnit_[k]->setObjectName(QStringLiteral("OptAshibaUnit%1").arg(k));
        imNAshiba_[k] = AreaBox(frameAshiba_, k);
        imNAshiba_[k]->setMessageSink(&sink_);
        ashiba->addWidget(optAshibaUnit_[k], 1, k * 2);
        ashiba->addWidget(imNAshiba_[k], 1, k * 2 + 1);
    }
    lblAshibaSuryouTitle_ = new QLabel(frameAshiba_);
    lblAshibaSuryouTitle_->setObjectName(QStringLiteral("LblAshibaSuryouTitle"));
    lblAshibaSuryou_ = new QLabel(frameAshiba_);
    lblAshibaSuryou_->setObjectName(QStringLiteral("LblAshibaSuryou"));
    ashiba->addWidget(lblAshibaSuryouTitle_, 2, 0, 1, 2);
    ashiba->addWidget(lblAshibaSuryou_, 2, 2);
    ashiba->addWidget(new QLabel(QStringLiteral("(空m3)"), frameAshiba_), 2, 3);
    auto* helpAshiba = new widgets::FlatButton(QStringLiteral("解説"), frameAshiba_);
    helpAshiba->setObjectName(QStringLiteral("TvFlatBtnAshiba"));
    ashiba->addWidget(helpAshiba, 0, 4);
    layout->addWidget(frameAshiba_);

    auto* bottom = new QHBoxLayout;
    frameSSLP300_ = new QGroupBox(QStringLiteral("SSL-P300型永久アンカー"), this);
    frameSSLP300_->setObjectName(QStringLiteral("FrameSSLP300"));
    auto* ssl = new QHBoxLayout(frameSSLP300_);
    ssl->addWidget(new QLabel(QStringLiteral("拘束部土質"), frameSSLP300_));
    cmbSSLDoshitu_ = new QComboBox(frameSSLP300_);
    cmbSSLDoshitu_->setObjectName(QStringLiteral("CmbSSLDoshitu"));
    cmbSSLDoshitu_->addItems({QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("軟岩")});
    ssl->addWidget(cmbSSLDoshitu_);
    bottom->addWidget(frameSSLP300_);

    frameRSI_ = new QGroupBox(QStringLiteral("RSIグラウンドアンカー"), this);
    frameRSI_->setObjectName(QStringLiteral("FrameRSI"));
    auto* rsi = new QHBoxLayout(frameRSI_);
    rsi->addWidget(new QLabel(QStringLiteral("注入孔タイプ"), frameRSI_));
    cmbRSI_ = new QComboBox(frameRSI_);
    cmbRSI_->setObjectName(QStringLiteral("CmbRSI"));
    cmbRSI_->addItems({QStringLiteral("Ａタイプ（100cm)"), QStringLiteral("Ｂタイプ（50cm）")});
    rsi->addWidget(cmbRSI_);
    rsi->addWidget(new QLabel(QStringLiteral("注入回数"), frameRSI_));
    imNRSIRepeatPourNum_ = new widgets::NumberBox(frameRSI_);
    imNRSIRepeatPourNum_->setObjectName(QStringLiteral("imNRSIRepeatPourNum"));
    imNRSIRepeatPourNum_->setFormat(QStringLiteral("#0"));
    imNRSIRepeatPourNum_->setRange(0.0, 99.0);
    imNRSIRepeatPourNum_->setMessageSink(&sink_);
    rsi->addWidget(imNRSIRepeatPourNum_);
    rsi->addWidget(new QLabel(QStringLiteral("回"), frameRSI_));
    auto* helpRSI = new widgets::FlatButton(QStringLiteral("解説"), frameRSI_);
    helpRSI->setObjectName(QStringLiteral("TvFlatBtnComment"));
    rsi->addWidget(helpRSI);
    bottom->addWidget(frameRSI_);
    bottom->addStretch();
    layout->addLayout(bottom);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    cmdOK_ = buttons.ok;
    cmdCancel_ = buttons.cancel;
    layout->addLayout(buttons.row);

    connect(cmdDoshitu, &QPushButton::clicked, this, &frmDigL::CmdDoshituSelect_Click);
    connect(helpSakukou, &QAbstractButton::clicked, this,
            [this] { EstimateExplanations::Show(this, EstimateExplanations::FolderOf(state_), "DlgKaisestuSakukou"); });
    connect(helpAshiba, &QAbstractButton::clicked, this,
            [this] { EstimateExplanations::Show(this, EstimateExplanations::FolderOf(state_), "DlgAshibaArea"); });
    connect(helpRSI, &QAbstractButton::clicked, this, [this] { DlgRSIRepeatPour::ShowForm(this, state_); });
    connect(optStepObj_[0], &QRadioButton::toggled, this, [this] { lockOtherSteps(); });
    for (int k = 0; k < 2; ++k) {
        connect(optAshibaUnit_[k], &QRadioButton::clicked, this, [this, k] {
            if (!loading_)
                selectScaffoldUnit(k);
        });
        imNAshiba_[k]->setLeaveCheck([this, k](widgets::NumberBox&) {
            recalculateScaffold(k);
            return true;
        });
    }
    // A length of 0 or none is typed into at the caret, any other replaced.
    connect(sprDigDepth_, &widgets::SpreadGrid::leaveCell, this, [this](int, int, int newCol, int newRow, bool*) {
        if (newCol >= 1 && newRow >= 1)
            basSpreadOption::SetEditModeReplace(*sprDigDepth_, newCol, newRow);
    });
    connect(sprDigDepth_, &widgets::SpreadGrid::changed, this, [this](int, int row) { showAnchorLength(row); });
    connect(cmdOK_, &QPushButton::clicked, this, &frmDigL::CmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { result_ = 0; });
}

void frmDigL::load()
{
    loading_ = true;
    const int n = stepCount();
    const DataKeeperValues& kept = state_.DataKeeper;

    const float spacing = request_.CommStep.sglHorzSpace;
    sprShogen_->setText(1, 1, QString::number(request_.Comm.intStepNumAnc));
    sprShogen_->setText(2, 1, spacing == 0.0f ? QStringLiteral("-") : qs(vb::Format(spacing, "#.#0")));
    sprShogen_->setText(3, 1, qs(vb::Format(request_.CommStep.sglTd[request_.Comm.bytSI], "#.0")));

    for (int row = 1; row <= n; ++row) {
        const DrillGridRow shown = ShownRow(request_.Steps[static_cast<std::size_t>(row - 1)]);
        sprDigDepth_->setNumber(kColThick, row, shown.Thickness);
        for (int code = 1; code <= 10; ++code)
            sprDigDepth_->setNumber(kColThick + code, row, shown.Lengths[code - 1]);
        sprDigDepth_->setLocked(kColLength, row, true);
        sprDigDepth_->setBackColor(kColLength, row, widgets::fromVbColor(kLockedBack));
        showAnchorLength(row);
    }
    cmbRSI_->setCurrentIndex(request_.RSIInjectionType);
    imNRSIRepeatPourNum_->setValue(request_.RSIRepeatPourNum);
    lblAutoAshiba_->clear();

    const bool showAshiba = request_.IsAshiba == -1;
    if (automatic()) {
        setWindowTitle(QStringLiteral("アンカー長(削孔長)の一覧"));
        optStepObj_[1]->setChecked(true);
        for (QRadioButton* opt : optStepObj_)
            opt->setEnabled(false);
        frameAncUnit_->hide();
        findChild<QWidget*>(QStringLiteral("TvFlatBtnAshiba"))->hide();
        for (int row = 1; row <= n; ++row) {
            for (int col = kColThick; col <= kColLast; ++col) {
                sprDigDepth_->setLocked(col, row, true);
                sprDigDepth_->setBackColor(col, row, widgets::fromVbColor(kLockedBack));
                // A soil the design does not drill shows no 0.
                if (sprDigDepth_->number(col, row) == 0.0)
                    sprDigDepth_->setForeColor(col, row, widgets::fromVbColor(kLockedBack));
            }
        }
        lblAutoOwabi_->show();
        frameSSLP300_->hide();
        frameRSI_->hide();
        frameAshiba_->setVisible(showAshiba);
        if (showAshiba) {
            frameAshiba_->setTitle(QStringLiteral("足場工 (足場面積)"));
            lblAutoAshiba_->setText(QStringLiteral("１段（１本）当り       全段（１断面）当り"));
            for (QRadioButton* opt : optAshibaUnit_)
                opt->hide();
            lblAshibaSuryouTitle_->setText(QStringLiteral("１段（10m）当りの足場工数量 ： "));
            for (widgets::NumberBox* box : imNAshiba_)
                widgets::CommonControl::SetDisplayFieldEnabled(true, *box);
            imNAshiba_[0]->setValue(request_.AshibaOneArea);
            recalculateScaffold(0);
            recalculateScaffold(1);
        }
        cmdOK_->setText(QStringLiteral("積算表示"));
        cmdCancel_->setText(QStringLiteral("閉じる"));
    } else {
        setWindowTitle(QStringLiteral("アンカー長(削孔長)の設定"));
        if (kept.OnerFormtype == kFromRetainingWall) {
            optStepObj_[0]->setChecked(true);
            frameAncUnit_->hide();
            for (QRadioButton* opt : optStepObj_)
                opt->setEnabled(false);
        } else {
            optStepObj_[kept.TargetRangeOfAnchor == 0 ? 0 : 1]->setChecked(true);
        }
        lblAutoOwabi_->hide();
        frameAshiba_->setVisible(showAshiba);
        if (showAshiba) {
            const int k = kept.AshibaAreaType == 0 ? 0 : 1;
            if (kept.AshibaAreaValue == kNotEnteredDouble)
                imNAshiba_[k]->clear();
            else
                imNAshiba_[k]->setValue(kept.AshibaAreaValue);
            optAshibaUnit_[k]->setChecked(true);
            selectScaffoldUnit(k);
            lblAshibaSuryouTitle_->setText(QStringLiteral("１段（１本）当りの足場工数量 ： "));
        }
        frameSSLP300_->setVisible(ShowsSSLP300(request_.AncNo, request_.StrandType));
        cmbSSLDoshitu_->setCurrentIndex(0);
        frameRSI_->setVisible(ShowsRSI(request_.AncNo));
    }
    lockOtherSteps();
    soilShown_.fill(true);
    adjustSize();
    loading_ = false;
}

void frmDigL::showAnchorLength(int row)
{
    DrillGridRow shown;
    shown.Thickness = sprDigDepth_->number(kColThick, row);
    for (int code = 1; code <= 10; ++code)
        shown.Lengths[code - 1] = sprDigDepth_->number(kColThick + code, row);
    sprDigDepth_->setNumber(kColLength, row, AnchorLength(shown));
}

void frmDigL::lockOtherSteps()
{
    if (automatic())
        return;
    // For one anchor only the first step is edited.
    const bool oneAnchor = optStepObj_[0]->isChecked();
    for (int row = 2; row <= stepCount(); ++row) {
        for (int col = kColThick; col <= kColLast; ++col)
            sprDigDepth_->setLocked(col, row, oneAnchor);
    }
}

void frmDigL::selectScaffoldUnit(int k)
{
    // The chosen field is typed into; the other shows what follows from it.
    for (int i = 0; i < 2; ++i) {
        widgets::NumberBox& box = *imNAshiba_[i];
        const std::optional<double> kept = box.value();
        if (i == k) {
            box.setReadOnly(false);
            widgets::CommonControl::SetControlEnabled(true, box);
            box.setFormat(QStringLiteral("##0.000"));
            box.setRange(0.0, 999.999);
        } else {
            widgets::CommonControl::SetDisplayFieldEnabled(true, box);
            box.setFormat(QStringLiteral("####0.000"));
            box.setRange(0.0, 99999.999);
        }
        box.setDisplayFormat(QStringLiteral("0.000"));
        box.setValue(kept);
    }
    recalculateScaffold(k);
}

double frmDigL::quantityFactor() const
{
    return automatic() ? 10.0 : static_cast<double>(request_.CommStep.sglHorzSpace);
}

void frmDigL::recalculateScaffold(int k)
{
    ScaffoldTexts shown{imNAshiba_[0]->text().toStdString(), imNAshiba_[1]->text().toStdString(),
                        lblAshibaSuryou_->text().toStdString()};
    const ScaffoldTexts texts =
        RecalculateScaffold(k, imNAshiba_[0]->value(), imNAshiba_[1]->value(), stepCount(), quantityFactor(), shown);
    imNAshiba_[0]->setValue(Parsed(texts.PerStep));
    imNAshiba_[1]->setValue(Parsed(texts.AllSteps));
    lblAshibaSuryou_->setText(qs(texts.Quantity));
}

void frmDigL::CmdDoshituSelect_Click()
{
    frmGeoChoice::ShowForm(this, soilShown_);
    for (int code = 1; code <= 10; ++code)
        sprDigDepth_->setColumnHidden(kColThick + code, !soilShown_[static_cast<std::size_t>(code)]);
}

void frmDigL::tell(const char* text)
{
    Message message;
    message.text = text;
    message.icon = MessageIcon::Information;
    sink_.show(message);
}

void frmDigL::CmdOK_Click()
{
    sprDigDepth_->commitEntry();
    const int n = stepCount();
    std::vector<DrillGridRow> rows;
    for (int row = 1; row <= n; ++row) {
        DrillGridRow r;
        r.Thickness = sprDigDepth_->number(kColThick, row);
        for (int code = 1; code <= 10; ++code)
            r.Lengths[code - 1] = sprDigDepth_->number(kColThick + code, row);
        rows.push_back(r);
    }
    const int editable = automatic() ? 0 : (optStepObj_[0]->isChecked() ? 1 : n);
    if (const std::optional<std::string> refusal =
            CheckDrillLengths(rows, editable, request_.FixL, request_.ExistFreeL)) {
        tell(refusal->c_str());
        return;
    }
    const bool showAshiba = request_.IsAshiba == -1;
    const int areaType = optAshibaUnit_[1]->isChecked() ? 1 : 0;
    if (!automatic() && showAshiba) {
        if (!imNAshiba_[areaType]->commitEntry())
            return;
        if (imNAshiba_[areaType]->isEmpty()) {
            tell("足場面積の設定を入力してください。");
            return;
        }
        recalculateScaffold(areaType);
    }

    DataKeeperValues& kept = state_.DataKeeper;
    answer_.Steps.clear();
    for (int row = 1; row <= n; ++row)
        answer_.Steps.push_back(
            StoredStep(rows[static_cast<std::size_t>(row - 1)], request_.Steps[static_cast<std::size_t>(row - 1)]));
    std::int16_t rsiType = request_.RSIInjectionType;
    std::int16_t rsiCount = request_.RSIRepeatPourNum;
    if (!request_.ExistFreeL) {
        answer_.SSLDoshitu =
            SSLSoilCode(request_.AncNo, request_.StrandType, cmbSSLDoshitu_->currentIndex(), answer_.SSLDoshitu, false);
        rsiType = static_cast<std::int16_t>(cmbRSI_->currentIndex());
        rsiCount = imNRSIRepeatPourNum_->value() ? vb::CInt(*imNRSIRepeatPourNum_->value()) : 0;
    }
    const bool oneAnchor = optStepObj_[0]->isChecked();
    answer_.Unit = oneAnchor ? kDrillUnitOneAnchor : kDrillUnitAllSteps;
    kept.TargetRangeOfAnchor = oneAnchor ? 0 : 1;
    kept.RSIInjectionType = rsiType;
    kept.RSIRepeatPourNum = rsiCount;
    if (showAshiba) {
        const std::optional<double> quantity = Parsed(lblAshibaSuryou_->text().toStdString());
        answer_.AshibaSuryou = quantity.value_or(0.0);
    }
    if (showAshiba && !automatic()) {
        answer_.AshibaOneArea = imNAshiba_[0]->value().value_or(0.0);
        kept.AshibaAreaType = areaType;
        kept.AshibaAreaValue = imNAshiba_[areaType]->value().value_or(kNotEnteredDouble);
    }
    result_ = -1;
    accept();
}

std::optional<DrillLengthAnswer> frmDigL::ShowForm(QWidget* parent, RodoState& state, const DrillLengthRequest& request,
                                                   MessageSink& sink)
{
    frmDigL form(parent, state, request, sink);
    form.exec();
    if (form.Result() != -1)
        return std::nullopt;
    return form.Answer();
}

// ---- soil display --------------------------------------------------------------------

frmGeoChoice::frmGeoChoice(QWidget* parent, const std::array<bool, 13>& shown) : QDialog(parent), shown_(shown)
{
    setWindowTitle(QStringLiteral("土質表示選択"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    sprGeoDisp_ = new widgets::SpreadGrid(this);
    sprGeoDisp_->setObjectName(QStringLiteral("sprGeoDisp"));
    sprGeoDisp_->setMaxCols(1);
    sprGeoDisp_->setMaxRows(10);
    sprGeoDisp_->setHeaderText(0, 0, QStringLiteral("土質"));
    sprGeoDisp_->setHeaderText(0, 1, QStringLiteral("列表示"));
    for (int code = 1; code <= 10; ++code) {
        sprGeoDisp_->setText(0, code, qs(kSoilNames[code - 1]));
        sprGeoDisp_->setCellType(1, code, widgets::CellType::ComboBox);
        sprGeoDisp_->setListItems(1, code, {QStringLiteral("する"), QStringLiteral("しない")});
        sprGeoDisp_->setListIndex(1, code, shown_[static_cast<std::size_t>(code)] ? 0 : 1);
    }
    layout->addWidget(sprGeoDisp_);
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setObjectName(QStringLiteral("Command1"));
    buttons.cancel->setObjectName(QStringLiteral("Command2"));
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &frmGeoChoice::Command1_Click);
}

void frmGeoChoice::Command1_Click()
{
    sprGeoDisp_->commitEntry();
    for (int code = 1; code <= 10; ++code)
        shown_[static_cast<std::size_t>(code)] = sprGeoDisp_->text(1, code) == QStringLiteral("する");
    accepted_ = true;
    accept();
}

void frmGeoChoice::ShowForm(QWidget* parent, std::array<bool, 13>& shown)
{
    frmGeoChoice dialog(parent, shown);
    dialog.exec();
    if (dialog.Confirmed())
        shown = dialog.Shown();
}

} // namespace tarvek::estimate::forms

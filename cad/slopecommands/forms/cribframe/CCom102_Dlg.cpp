/*
 * Builds the two modal dialogs that edit one shared RangeFrameDialogSettings: the frame dialog and
 * the options dialog it opens. Each constructor creates the widgets and then copies the settings
 * into them; each accept() parses the fields into locals, stops at the first refused one with a
 * message and the focus on it, and assigns the settings only when nothing was refused. The two
 * dialogs write separate members of the settings, so the frame dialog's OK does not overwrite what
 * the options dialog stored while it was open. The helpers at the top lay out one caption, field
 * and unit row each.
 */
#include "cad/slopecommands/forms/cribframe/CCom102_Dlg.h"

#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"
#include "cad/slopecommands/forms/common/DialogRows.h"

#include "platform/cadcore/Layer.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::cad::slope {

namespace {

QString rangeDlgNumber(double v)
{
    return QString::number(v, 'g', 15);
}

// A number field: its caption (the field's buddy), the field, its unit.
QLineEdit* rangeDlgField(QGridLayout* grid, int row, const QString& caption, const QString& unit, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    auto* field = new QLineEdit(parent);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, parent), row, 2);
    return field;
}

// With a null table the combo gets no items from here, and the selection step runs only if it has
// rows anyway.
CLTypeComboBox* rangeDlgLType(QGridLayout* grid, int row, const QString& caption, const CLTypeArray* table, int index,
                              QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    auto* combo = new CLTypeComboBox(parent);
    label->setBuddy(combo);
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1, 1, 2);
    if (table)
        combo->SetComboItems(*table);
    // Row = line-type index + 1; an index of -1 selects the first row.
    const int rows = combo->count();
    // The clamp keeps a stored index usable when the table is now shorter: index 9 in a list of 5
    // rows asks for row 10 and gets row 4. OK in the options dialog then stores 4 - 1 = 3 in place
    // of the 9.
    if (rows > 0)
        combo->SetCurSel(std::clamp(index + 1, 0, rows - 1));
    return combo;
}

// Both buttons are connected through the QDialog slots; accept() is virtual, so a click on OK runs
// the checks in the derived dialog's override.
void rangeDlgButtons(QVBoxLayout* layout, QDialog* dlg)
{
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    layout->addLayout(MakeOkCancelRow(dlg, ok, cancel));
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dlg, &QDialog::reject);
}

} // namespace

RangeFrameMessage DefaultRangeFrameMessage()
{
    return [](QWidget* parent, const QString& text) { QMessageBox::warning(parent, QString(), text); };
}

QString RangeFrameRangeText(double lo, double hi)
{
    return QStringLiteral("%1 から %2 までの値を入力してください。").arg(rangeDlgNumber(lo), rangeDlgNumber(hi));
}

CCom102_Dlg1::CCom102_Dlg1(RangeFrameDialogSettings& settings, const CLTypeArray* lineTypes,
                           const CLayerActivation* layers, QWidget* parent)
    : QDialog(parent), settings_(settings), lineTypes_(lineTypes), layers_(layers)
{
    setObjectName(QStringLiteral("CCom102_Dlg1"));
    setWindowTitle(QString::fromUtf8(kCom102Dlg1Caption));
    auto* grid = new QGridLayout;
    auto* widthLabel = new QLabel(QStringLiteral("フレームの幅"), this);
    width_ = new QComboBox(this);
    width_->setEditable(true);
    // The list is only a set of suggestions: another width can be typed, and NoInsert keeps Enter
    // from adding it to the list.
    width_->setInsertPolicy(QComboBox::NoInsert);
    width_->addItems({QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400"),
                      QStringLiteral("500"), QStringLiteral("600")});
    widthLabel->setBuddy(width_);
    grid->addWidget(widthLabel, 0, 0);
    grid->addWidget(width_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), this), 0, 2);
    pitchV_ = rangeDlgField(grid, 1, QStringLiteral("縦フレームのピッチ"), QStringLiteral("mm"), this);
    pitchH_ = rangeDlgField(grid, 2, QStringLiteral("横フレームのピッチ"), QStringLiteral("mm"), this);

    auto* group = new QGroupBox(QStringLiteral("オプションの設定"), this);
    anc_ = new QCheckBox(QStringLiteral("アンカー点"), group);
    haunch_ = new QCheckBox(QStringLiteral("ハンチフレーム"), group);
    drain_ = new QCheckBox(QStringLiteral("水切りコンクリート線"), group);
    centre_ = new QCheckBox(QStringLiteral("フレームの中心線を作成"), group);
    auto* checks = new QVBoxLayout(group);
    checks->addWidget(anc_);
    checks->addWidget(haunch_);
    checks->addWidget(drain_);
    checks->addWidget(centre_);
    option_ = new QPushButton(QStringLiteral("ｵﾌﾟｼｮﾝの詳細"), this);
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could open the
    // options instead of pressing OK.
    option_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(group);
    layout->addWidget(option_);
    rangeDlgButtons(layout, this);
    connect(option_, &QPushButton::clicked, this, &CCom102_Dlg1::OnOption);

    // Set after the list is filled, because adding items to an empty combo box selects the first
    // one and would replace the stored text.
    width_->setEditText(QString::fromStdString(settings_.s_strWidth));
    pitchV_->setText(rangeDlgNumber(settings_.s_dPitchV));
    pitchH_->setText(rangeDlgNumber(settings_.s_dPitchH));
    anc_->setChecked(settings_.s_nAnc != 0);
    haunch_->setChecked(settings_.s_nHaunch != 0);
    drain_->setChecked(settings_.s_nDrain != 0);
    centre_->setChecked(settings_.s_nCenterLine != 0);
}

CCom102_Dlg1::~CCom102_Dlg1() = default;

// Hands the options dialog the same settings object, not a copy, so its OK writes straight into
// it. With a hook set, the hook gets the built dialog and exec() is not called. This dialog's
// message function is not passed on; the options dialog starts with its own default.
void CCom102_Dlg1::OnOption()
{
    CCom102_Dlg3 dlg(settings_, lineTypes_, layers_, this);
    if (optionHook_) {
        optionHook_(dlg);
        return;
    }
    dlg.exec();
}

void CCom102_Dlg1::accept()
{
    const auto pitch = [&](QLineEdit* field, double& out) {
        bool ok = false;
        const double v = field->text().trimmed().toDouble(&ok);
        if (!ok || !RangePitchInRange(v)) {
            message_(this, RangeFrameRangeText(kRangePitchMin, kRangePitchMax));
            field->setFocus();
            return false;
        }
        out = v;
        return true;
    };
    double pv = 0.0;
    double ph = 0.0;
    // The || stops at the first bad pitch, so one OK shows one message. The results wait in locals
    // because the width is still to be checked.
    if (!pitch(pitchV_, pv) || !pitch(pitchH_, ph))
        return;
    const std::string text = width_->currentText().toStdString();
    // Written as "not above 0" so that a NaN would be refused as well. The width is then stored as
    // the text in the box, not as the parsed number.
    if (!(FrameWidthOf(text) > 0.0)) {
        message_(this, QString::fromUtf8(kFrameWidthNotSet));
        width_->setFocus();
        return;
    }
    settings_.s_strWidth = text;
    settings_.s_dPitchV = pv;
    settings_.s_dPitchH = ph;
    settings_.s_nAnc = anc_->isChecked() ? 1 : 0;
    settings_.s_nHaunch = haunch_->isChecked() ? 1 : 0;
    settings_.s_nDrain = drain_->isChecked() ? 1 : 0;
    settings_.s_nCenterLine = centre_->isChecked() ? 1 : 0;
    QDialog::accept();
}

// Uses the tables only while filling the lists and keeps no pointer to them, unlike the settings,
// which accept() writes through the reference.
CCom102_Dlg3::CCom102_Dlg3(RangeFrameDialogSettings& settings, const CLTypeArray* lineTypes,
                           const CLayerActivation* layers, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("CCom102_Dlg3"));
    setWindowTitle(QString::fromUtf8(kCom102Dlg3Caption));
    auto* layout = new QVBoxLayout(this);

    auto* ancGroup = new QGroupBox(QStringLiteral("アンカー点"), this);
    auto* ancGrid = new QGridLayout(ancGroup);
    ancLType_ = rangeDlgLType(ancGrid, 0, QStringLiteral("アンカーの線種"), lineTypes, settings_.s_nAncLType, ancGroup);
    ancDia_ = rangeDlgField(ancGrid, 1, QStringLiteral("アンカー点の直径"), QStringLiteral("mm （原寸）"), ancGroup);
    allPoints_ = new QRadioButton(QStringLiteral("全格子点に配置"), ancGroup);
    staggered_ = new QRadioButton(QStringLiteral("チドリ配置"), ancGroup);
    // The ids 0 and 1 match the stored arrangement values, though accept() reads the radio button
    // itself. A stored value other than 1 shows as all grid points and becomes 0 on OK.
    auto* arrange = new QButtonGroup(this);
    arrange->addButton(allPoints_, 0);
    arrange->addButton(staggered_, 1);
    ancGrid->addWidget(allPoints_, 2, 0);
    ancGrid->addWidget(staggered_, 2, 1);
    subAnc_ = new QCheckBox(QStringLiteral("補助アンカーあり"), ancGroup);
    ancGrid->addWidget(subAnc_, 3, 0);
    subCount_ = rangeDlgField(ancGrid, 4, QStringLiteral("１スパン当たり"), QStringLiteral("本"), ancGroup);
    layout->addWidget(ancGroup);

    auto* haunchGroup = new QGroupBox(QStringLiteral("ハンチフレーム"), this);
    auto* haunchGrid = new QGridLayout(haunchGroup);
    haunch_ = rangeDlgField(haunchGrid, 0, QStringLiteral("ハンチの寸法"), QStringLiteral("mm（原寸）"), haunchGroup);
    layout->addWidget(haunchGroup);

    auto* drainGroup = new QGroupBox(QStringLiteral("水切りコンクリート"), this);
    auto* drainGrid = new QGridLayout(drainGroup);
    drainLType_ = rangeDlgLType(drainGrid, 0, QStringLiteral("線種"), lineTypes, settings_.s_nDrainLType, drainGroup);
    drainHeight_ = rangeDlgField(drainGrid, 1, QStringLiteral("高さ"), QStringLiteral("mm （原寸）"), drainGroup);
    layout->addWidget(drainGroup);

    auto* centreGroup = new QGroupBox(QStringLiteral("中心線"), this);
    auto* centreGrid = new QGridLayout(centreGroup);
    auto* layerLabel = new QLabel(QStringLiteral("中心線のレイヤ"), centreGroup);
    centreLayer_ = new QComboBox(centreGroup);
    layerLabel->setBuddy(centreLayer_);
    centreGrid->addWidget(layerLabel, 0, 0);
    centreGrid->addWidget(centreLayer_, 0, 1, 1, 2);
    FillLayerList(*centreLayer_, layers, LayerListStyle::AllLayerNumbers);
    // The row is the layer number itself, with no offset as in the line-type lists. The clamp
    // brings a stored number outside 0 to 255 to the nearest end, so 300 selects 255.
    centreLayer_->setCurrentIndex(std::clamp(settings_.s_nCenterLayer, 0, 255));
    centreLType_ =
        rangeDlgLType(centreGrid, 1, QStringLiteral("中心線の線種"), lineTypes, settings_.s_nCenterLType, centreGroup);
    layout->addWidget(centreGroup);
    rangeDlgButtons(layout, this);

    ancDia_->setText(rangeDlgNumber(settings_.s_dAncDia));
    haunch_->setText(rangeDlgNumber(settings_.s_dHaunch));
    drainHeight_->setText(rangeDlgNumber(settings_.s_dDrainHeight));
    subCount_->setText(QString::number(settings_.s_nSubAncCount));
    (settings_.s_nArrange == 1 ? staggered_ : allPoints_)->setChecked(true);
    subAnc_->setChecked(settings_.s_nSubAnc != 0);
}

CCom102_Dlg3::~CCom102_Dlg3() = default;

// Both limits are accepted: with lo = 0.1 an entry of 0.1 passes. `value` is left alone on a
// refusal, and the focus goes to the field so the user can correct it.
bool CCom102_Dlg3::CheckField(QLineEdit* field, double lo, double hi, double& value)
{
    bool ok = false;
    const double v = field->text().trimmed().toDouble(&ok);
    if (!ok || v < lo || v > hi) {
        message_(this, RangeFrameRangeText(lo, hi));
        field->setFocus();
        return false;
    }
    value = v;
    return true;
}

// The checks run from the top of the dialog down, and they do not depend on the switches: the
// count must be valid even with the extra anchors unticked, and the haunch and drain sizes even
// when the frame dialog has those parts off.
void CCom102_Dlg3::accept()
{
    double dia = 0.0;
    double count = 0.0;
    double drain = 0.0;
    if (!CheckField(ancDia_, kAncSizeMin, kAncSizeMax, dia))
        return;
    if (!CheckField(subCount_, kRangeSubAncCountMin, kRangeSubAncCountMax, count))
        return;
    // The haunch above 0 and at most 1000 mm: at 0 nothing is cut, below it
    // the corners would be cut outwards.
    bool ok = false;
    // Checked apart from the others because its lower limit is excluded, which CheckField with its
    // inclusive limits cannot express.
    const double haunch = haunch_->text().trimmed().toDouble(&ok);
    if (!ok || !HantiSizeInRange(haunch)) {
        message_(this,
                 QStringLiteral("0 より大きく %1 以下の値を入力してください。").arg(rangeDlgNumber(kHantiSizeMax)));
        haunch_->setFocus();
        return;
    }
    if (!CheckField(drainHeight_, kMizukiriHeightMin, kMizukiriHeightMax, drain))
        return;
    settings_.s_dAncDia = dia;
    // The count is checked as a double and the cast drops the fraction, so an entry of 2.7 that
    // the range admits is stored as 2.
    settings_.s_nSubAncCount = static_cast<int>(count);
    settings_.s_dHaunch = haunch;
    settings_.s_dDrainHeight = drain;
    settings_.s_nArrange = staggered_->isChecked() ? 1 : 0;
    settings_.s_nSubAnc = subAnc_->isChecked() ? 1 : 0;
    // Reverses the row = index + 1 rule of rangeDlgLType: the first row gives -1 and row 4 gives
    // line type 3.
    settings_.s_nAncLType = ancLType_->GetCurSel() - 1;
    settings_.s_nDrainLType = drainLType_->GetCurSel() - 1;
    settings_.s_nCenterLType = centreLType_->GetCurSel() - 1;
    settings_.s_nCenterLayer = centreLayer_->currentIndex();
    QDialog::accept();
}

} // namespace tarvek::cad::slope

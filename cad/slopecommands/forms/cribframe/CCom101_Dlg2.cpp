#include "cad/slopecommands/forms/cribframe/CCom101_Dlg2.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/common/DialogRows.h"

#include "platform/cadcore/Layer.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"
#include "platform/widgets/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

namespace {

CT_Edit* cribDlg2Number(QWidget* parent)
{
    auto* field = new CT_Edit(CT_Edit::Kind::Number, parent);
    field->numberBox()->setDecimals(1);
    return field;
}

// A caption with its input and, when given, the unit after it.
void cribDlg2Row(QGridLayout& grid, int row, const QString& caption, QWidget* input, const QString& unit = {})
{
    auto* label = new QLabel(caption, input->parentWidget());
    label->setBuddy(input);
    grid.addWidget(label, row, 0);
    grid.addWidget(input, row, 1);
    if (!unit.isEmpty())
        grid.addWidget(new QLabel(unit, input->parentWidget()), row, 2);
}

} // namespace

CribFrameMessage DefaultCribFrameMessage()
{
    return [](QWidget* parent, const QString& caption, const QString& text) {
        QMessageBox::warning(parent, caption, text);
    };
}

CCom101_Dlg2::CCom101_Dlg2(CribFrameSettings& stored, QWidget* parent) : QDialog(parent), stored_(stored)
{
    setObjectName(QStringLiteral("CCom101_Dlg2"));
    setWindowTitle(QString::fromUtf8(kCom101Dlg2Caption));
    const QString unit = QStringLiteral("mm （原寸）");

    auto* anchor = new QGroupBox(QStringLiteral("アンカー点"), this);
    auto* anchorGrid = new QGridLayout(anchor);
    ancLType_ = new CLTypeComboBox(anchor);
    ancSize_ = cribDlg2Number(anchor);
    subAnc_ = new QCheckBox(QStringLiteral("補助アンカーあり"), anchor);
    cribDlg2Row(*anchorGrid, 0, QStringLiteral("アンカーの線種"), ancLType_);
    cribDlg2Row(*anchorGrid, 1, QStringLiteral("アンカー点の直径"), ancSize_, unit);
    anchorGrid->addWidget(subAnc_, 2, 0, 1, 3);

    auto* haunch = new QGroupBox(QStringLiteral("ハンチフレーム"), this);
    auto* haunchGrid = new QGridLayout(haunch);
    hantiSize_ = cribDlg2Number(haunch);
    cribDlg2Row(*haunchGrid, 0, QStringLiteral("ハンチの寸法"), hantiSize_, QStringLiteral("mm（原寸）"));

    auto* drain = new QGroupBox(QStringLiteral("水切りコンクリート"), this);
    auto* drainGrid = new QGridLayout(drain);
    mizukiriLType_ = new CLTypeComboBox(drain);
    mizukiriHeight_ = cribDlg2Number(drain);
    cribDlg2Row(*drainGrid, 0, QStringLiteral("線種"), mizukiriLType_);
    cribDlg2Row(*drainGrid, 1, QStringLiteral("高さ"), mizukiriHeight_, unit);

    auto* grid = new QGroupBox(QStringLiteral("格子点ﾏｰｸ"), this);
    auto* gridGrid = new QGridLayout(grid);
    layer_ = new QComboBox(grid);
    skelLType_ = new CLTypeComboBox(grid);
    cribDlg2Row(*gridGrid, 0, QStringLiteral("格子点マークのレイヤ"), layer_);
    cribDlg2Row(*gridGrid, 1, QStringLiteral("格子点マークの線種"), skelLType_);

    auto* buttons = MakeOkCancelRow(this, ok_, cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(anchor);
    layout->addWidget(haunch);
    layout->addWidget(drain);
    layout->addWidget(grid);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &CCom101_Dlg2::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom101_Dlg2::reject);
    Load();
}

CCom101_Dlg2::~CCom101_Dlg2() = default;

void CCom101_Dlg2::Load()
{
    // Every opening starts from the stored numbers, so values of an earlier
    // opening the frame dialog did not store are gone.
    m_fAncSize = stored_.fAncSize;
    m_fHantiSize = stored_.fHantiSize;
    m_bSubAnc = stored_.bSubAnc;
    m_fMizukiriHeight = stored_.fMizukiriHeight;
    ancSize_->SetValueDouble(m_fAncSize);
    hantiSize_->SetValueDouble(m_fHantiSize);
    subAnc_->setChecked(m_bSubAnc == 1);
    mizukiriHeight_->SetValueDouble(m_fMizukiriHeight);

    // Row = line type + 1: the first row stands for -1.
    const std::pair<CLTypeComboBox*, int> lists[] = {
        {ancLType_, stored_.nAncLType}, {skelLType_, stored_.nSkelLType}, {mizukiriLType_, stored_.nMizukiriLType}};
    for (const auto& [list, value] : lists) {
        if (lineTypes_)
            list->SetComboItems(*lineTypes_);
        else
            list->clear();
        list->SetCurSel(value + 1 < list->count() ? value + 1 : -1);
    }

    FillLayerList(*layer_, layers_, LayerListStyle::AllLayerNumbers);
    layer_->setCurrentIndex(stored_.nSkelLayer >= 0 && stored_.nSkelLayer < 256 ? stored_.nSkelLayer : 0);
}

bool CCom101_Dlg2::CheckField(CT_Edit& field, bool inRange, const QString& text)
{
    if (inRange)
        return true;
    message_(this, windowTitle(), text);
    field.entry()->setFocus();
    return false;
}

void CCom101_Dlg2::accept()
{
    const double anc = ancSize_->GetValueDouble();
    const double hanti = hantiSize_->GetValueDouble();
    const double height = mizukiriHeight_->GetValueDouble();
    // One message for the first field out of range; nothing stored.
    if (!CheckField(*ancSize_, AncSizeInRange(anc), QStringLiteral("10 から 1000 までの値を入力してください。")) ||
        !CheckField(*hantiSize_, HantiSizeInRange(hanti),
                    QStringLiteral("0 より大きく 1000 以下の値を入力してください。")) ||
        !CheckField(*mizukiriHeight_, MizukiriHeightInRange(height),
                    QStringLiteral("0.1 から 9999 までの値を入力してください。")))
        return;
    m_fAncSize = anc;
    m_fHantiSize = hanti;
    m_bSubAnc = subAnc_->isChecked() ? 1 : 0;
    m_fMizukiriHeight = height;
    stored_.nAncLType = ancLType_->GetCurSel() - 1;
    stored_.nSkelLType = skelLType_->GetCurSel() - 1;
    stored_.nMizukiriLType = mizukiriLType_->GetCurSel() - 1;
    stored_.nSkelLayer = layer_->currentIndex();
    QDialog::accept();
}

} // namespace tarvek::cad::slope

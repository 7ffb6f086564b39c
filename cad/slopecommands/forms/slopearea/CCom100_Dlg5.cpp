/*
 * Shows a block array's drawing settings in widgets and writes them back, the widgets themselves
 * holding the values in between. The constructor builds the rows and fills the layer lists;
 * LoadSettings sets the line type items and all values, and StoreSettings reads them back by the
 * reverse mapping. A layer number beyond its list shows as nothing chosen, and storing then leaves
 * that number of the target alone. The size limits are applied in accept, so StoreSettings writes
 * the sizes unchecked.
 */
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg5.h"

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/common/DialogRows.h"

#include "platform/cadcore/LTypeCombo.h"
#include "platform/cadhost/forms/DrawingPanels.h"
#include "platform/widgets/NumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

namespace {

// Gives the three size fields the same two decimals. No limits are set here; accept applies them.
CT_Edit* com100Dlg5Size(QWidget* parent)
{
    auto* field = new CT_Edit(CT_Edit::Kind::Number, parent);
    field->numberBox()->setDecimals(2);
    return field;
}

} // namespace

CCom100_Dlg5::CCom100_Dlg5(const CLayerActivation* layers, QWidget* parent) : QDialog(parent), layers_(layers)
{
    setObjectName(QStringLiteral("CCom100_Dlg5"));
    setWindowTitle(QStringLiteral("求積図の詳細"));

    auto* form = new QFormLayout;
    // The buddy is passed apart from the field because for a CT_Edit the label points to its inner
    // entry(), not to the whole widget.
    const auto addRow = [&](const char* caption, QWidget* field, QWidget* buddy) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(buddy);
        form->addRow(label, field);
    };
    // The items follow in LoadSettings, since the line type table comes with the block array.
    for (std::size_t i = 0; i < lineTypes_.size(); ++i)
        lineTypes_[i] = new CLTypeComboBox(this);
    addRow("輪郭の線種", lineTypes_[0], lineTypes_[0]);
    addRow("内側の線種", lineTypes_[1], lineTypes_[1]);
    bangou_ = com100Dlg5Size(this);
    addRow("○番号の大きさ", bangou_, bangou_->entry());

    auto* textGroup = new QGroupBox(QStringLiteral("寸法文字の大きさ"), this);
    auto* textForm = new QFormLayout(textGroup);
    textH_ = com100Dlg5Size(textGroup);
    textW_ = com100Dlg5Size(textGroup);
    auto* hLabel = new QLabel(QStringLiteral("高さ"), textGroup);
    hLabel->setBuddy(textH_->entry());
    auto* wLabel = new QLabel(QStringLiteral("幅"), textGroup);
    wLabel->setBuddy(textW_->entry());
    textForm->addRow(hLabel, textH_);
    textForm->addRow(wLabel, textW_);

    auto* kakkoGroup = new QGroupBox(QStringLiteral("ｶｯｺ書き（設計値）の設定"), this);
    kakkoOn_ = new QCheckBox(QStringLiteral("ｶｯｺ書きを表示する"), kakkoGroup);
    kakkoDisp_ = new QCheckBox(QStringLiteral("( )を付ける"), kakkoGroup);
    auto* posLabel = new QLabel(QStringLiteral("表示位置"), kakkoGroup);
    auto* posGroup = new QButtonGroup(this);
    const char* positionTexts[] = {"実測値の上", "実測値の下", "線の下"};
    auto* posLine = new QHBoxLayout;
    posLine->addWidget(posLabel);
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        positions_[i] = new QRadioButton(QString::fromUtf8(positionTexts[i]), kakkoGroup);
        posGroup->addButton(positions_[i], static_cast<int>(i));
        posLine->addWidget(positions_[i]);
    }
    auto* kakkoLayout = new QVBoxLayout(kakkoGroup);
    kakkoLayout->addWidget(kakkoOn_);
    kakkoLayout->addWidget(kakkoDisp_);
    kakkoLayout->addLayout(posLine);

    auto* layerGroup = new QGroupBox(QStringLiteral("求積図のレイヤ"), this);
    auto* layerForm = new QFormLayout(layerGroup);
    const char* layerTexts[] = {"線のレイヤ", "実測値のレイヤ", "ｶｯｺ書きのレイヤ"};
    for (std::size_t i = 0; i < layerLists_.size(); ++i) {
        layerLists_[i] = new QComboBox(layerGroup);
        auto* label = new QLabel(QString::fromUtf8(layerTexts[i]), layerGroup);
        label->setBuddy(layerLists_[i]);
        layerForm->addRow(label, layerLists_[i]);
        // The list index is used directly as the layer number when loading and storing, so the
        // entries must stay in layer number order.
        FillLayerList(*layerLists_[i], layers_, LayerListStyle::DrawingLayers);
    }
    auto* note = new QLabel(QStringLiteral("※ 文字ﾌｫﾝﾄは 「表の詳細」 で設定してください。"), this);

    auto* buttons = MakeOkCancelRow(this, ok_, cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(textGroup);
    layout->addWidget(kakkoGroup);
    layout->addWidget(layerGroup);
    layout->addWidget(note);
    layout->addLayout(buttons);

    // clicked fires for the user's clicks but not for setChecked, which is why LoadSettings calls
    // ShowBracketState itself.
    connect(kakkoOn_, &QCheckBox::clicked, this, &CCom100_Dlg5::ShowBracketState);
    connect(ok_, &QPushButton::clicked, this, &CCom100_Dlg5::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom100_Dlg5::reject);
}

CCom100_Dlg5::~CCom100_Dlg5() = default;

void CCom100_Dlg5::LoadSettings(const CBlockArray& blocks)
{
    // Only the pointer is kept. StoreSettings later tests it to know whether the line type lists
    // were filled.
    lineTypeTable_ = blocks.lTypeTable;
    const std::array<int, 2> stored{blocks.lType[0], blocks.lType[1]};
    for (std::size_t i = 0; i < lineTypes_.size(); ++i) {
        if (lineTypeTable_) {
            lineTypes_[i]->SetComboItems(*lineTypeTable_);
            // The list is one ahead of the stored number: -1 selects item 0 and 0 selects item 1.
            // StoreSettings subtracts the 1 again, so both places must change together.
            lineTypes_[i]->SetCurSel(stored[i] + 1);
        }
    }
    bangou_->SetValueDouble(blocks.bangouSize);
    textH_->SetValueDouble(blocks.zuTextH);
    textW_->SetValueDouble(blocks.zuTextW);
    kakkoOn_->setChecked(blocks.kakkoOn1 != 0);
    kakkoDisp_->setChecked(blocks.kakkoDisp1 != 0);
    // A position outside 0 to 2 checks no button. In a newly built dialog none is checked then,
    // and StoreSettings leaves kakkoPos as it is unless the user picks one.
    if (blocks.kakkoPos >= 0 && blocks.kakkoPos < static_cast<int>(positions_.size()))
        positions_[static_cast<std::size_t>(blocks.kakkoPos)]->setChecked(true);
    const std::array<int, 3> layerNumbers{blocks.layerNum[0], blocks.layerNum[1], blocks.layerNum[2]};
    // With 5 entries, layer number 7 gives index -1, an empty selection, and StoreSettings skips
    // it, so the 7 survives an OK.
    for (std::size_t i = 0; i < layerLists_.size(); ++i)
        layerLists_[i]->setCurrentIndex(layerNumbers[i] < layerLists_[i]->count() ? layerNumbers[i] : -1);
    ShowBracketState();
}

void CCom100_Dlg5::StoreSettings(CBlockArray& blocks) const
{
    // Without a table the line type lists were never set from the block array, so its two line
    // types stay untouched.
    if (lineTypeTable_) {
        blocks.lType[0] = lineTypes_[0]->GetCurSel() - 1;
        blocks.lType[1] = lineTypes_[1]->GetCurSel() - 1;
    }
    blocks.bangouSize = bangou_->GetValueDouble();
    blocks.zuTextH = textH_->GetValueDouble();
    blocks.zuTextW = textW_->GetValueDouble();
    blocks.kakkoOn1 = kakkoOn_->isChecked() ? 1 : 0;
    blocks.kakkoDisp1 = kakkoDisp_->isChecked() ? 1 : 0;
    for (std::size_t i = 0; i < positions_.size(); ++i)
        if (positions_[i]->isChecked())
            blocks.kakkoPos = static_cast<int>(i);
    for (std::size_t i = 0; i < layerLists_.size(); ++i)
        if (layerLists_[i]->currentIndex() >= 0)
            blocks.layerNum[i] = layerLists_[i]->currentIndex();
}

// Switching the brackets off only disables the dependent buttons. Their checks remain and are
// still stored, so the choice is there again when the brackets are switched back on.
void CCom100_Dlg5::ShowBracketState()
{
    const bool on = kakkoOn_->isChecked();
    kakkoDisp_->setEnabled(on);
    for (QRadioButton* b : positions_)
        b->setEnabled(on);
}

void CCom100_Dlg5::accept()
{
    // The checks stop at the first failure, so one OK reports one field at most: with both width
    // and height at 0.5 the width is refused and the height is not looked at until the next OK.
    if (!SlopeAreaCheckRange(*bangou_, 2, 100, message_, this) ||
        !SlopeAreaCheckRange(*textW_, 1, 100, message_, this) || !SlopeAreaCheckRange(*textH_, 1, 100, message_, this))
        return;
    QDialog::accept();
}

} // namespace tarvek::cad::slope

/*
 * Builds the dialog's widgets by hand in the constructor and moves a block array's table settings
 * into them and back out. LoadSettings fills the widgets and also takes the line type table and a
 * fresh font list, which StoreSettings needs later, so loading comes first. In between, the
 * widgets themselves hold the edited state, and accept lets the dialog close as accepted only when
 * the checked numbers are in range. A list left without a selection means "not shown here", and
 * StoreSettings then leaves that setting of the array as it is.
 */
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg6.h"

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/common/DialogRows.h"

#include "platform/cadcore/LTypeCombo.h"
#include "platform/cadhost/forms/DrawingPanels.h"
#include "platform/widgets/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

namespace {

// The line types the four lists show, in their order.
constexpr std::array<std::size_t, 4> kCom100Dlg6LineTypeFields{2, 3, 5, 4};

// Makes a number field whose NumberBox shows `decimals` places: 0 for the row count, 2 for the
// sizes.
CT_Edit* com100Dlg6Number(QWidget* parent, int decimals)
{
    auto* field = new CT_Edit(CT_Edit::Kind::Number, parent);
    field->numberBox()->setDecimals(decimals);
    return field;
}

} // namespace

CCom100_Dlg6::CCom100_Dlg6(const CLayerActivation* layers, QWidget* parent, FontSource fonts)
    : QDialog(parent), layers_(layers), fontSource_(std::move(fonts))
{
    setObjectName(QStringLiteral("CCom100_Dlg6"));
    setWindowTitle(QStringLiteral("求積表の詳細"));

    // The buddy is passed apart from the field because a CT_Edit takes its input in the widget
    // entry() returns, while a combo box is its own buddy.
    const auto labelled = [](QFormLayout* form, QWidget* owner, const char* caption, QWidget* field, QWidget* buddy) {
        auto* label = new QLabel(QString::fromUtf8(caption), owner);
        label->setBuddy(buddy);
        form->addRow(label, field);
    };

    title_ = new QCheckBox(QStringLiteral("左上にﾀｲﾄﾙを表示する （ ﾀｲﾄﾙにﾌﾞﾛｯｸ名を使用 ）"), this);
    auto* topForm = new QFormLayout;
    maxRow_ = com100Dlg6Number(this, 0);
    labelled(topForm, this, "行数の最大", maxRow_, maxRow_->entry());

    auto* cellGroup = new QGroupBox(QStringLiteral("表内の文字"), this);
    auto* cellForm = new QFormLayout(cellGroup);
    cellH_ = com100Dlg6Number(cellGroup, 2);
    cellW_ = com100Dlg6Number(cellGroup, 2);
    labelled(cellForm, cellGroup, "項目の高さ", cellH_, cellH_->entry());
    labelled(cellForm, cellGroup, "項目の幅", cellW_, cellW_->entry());
    cellTitle_ = new QComboBox(cellGroup);
    // The position in this list is the number kept in cellTytle, 0 for the first entry and 5 for
    // the last, so a reordering would change the meaning of values already stored.
    for (const char* item : {"(A+B+C)/2", "d", "D", "q", "Q", "この項目を省く"})
        cellTitle_->addItem(QString::fromUtf8(item));
    labelled(cellForm, cellGroup, "(A+B+C)/2 の項目ﾀｲﾄﾙ", cellTitle_, cellTitle_);
    kakkoOn_ = new QCheckBox(QStringLiteral("ｶｯｺ書きを表示する"), cellGroup);
    kakkoDisp_ = new QCheckBox(QStringLiteral("( )を付ける"), cellGroup);
    kakkoBelow_ = new QCheckBox(QStringLiteral("ｶｯｺ書きを下段にする"), cellGroup);
    cellForm->addRow(kakkoOn_);
    cellForm->addRow(kakkoDisp_);
    cellForm->addRow(kakkoBelow_);
    strH_ = com100Dlg6Number(cellGroup, 2);
    strW_ = com100Dlg6Number(cellGroup, 2);
    labelled(cellForm, cellGroup, "高さ", strH_, strH_->entry());
    labelled(cellForm, cellGroup, "幅", strW_, strW_->entry());

    auto* layerGroup = new QGroupBox(QStringLiteral("表のレイヤ"), this);
    auto* layerForm = new QFormLayout(layerGroup);
    const char* layerTexts[] = {"タイトルのレイヤ", "線のレイヤ", "実測値のレイヤ", "ｶｯｺ書きのレイヤ"};
    // layerTexts runs parallel to layerLists_, so a fifth list would need a fifth caption or the
    // index runs past the array.
    for (std::size_t i = 0; i < layerLists_.size(); ++i) {
        layerLists_[i] = new QComboBox(layerGroup);
        labelled(layerForm, layerGroup, layerTexts[i], layerLists_[i], layerLists_[i]);
        FillLayerList(*layerLists_[i], layers_, LayerListStyle::DrawingLayers);
    }

    auto* lineForm = new QFormLayout;
    const char* lineTexts[] = {"表の周囲の線種", "表の内部の線種"};
    // The first two line type lists sit on the dialog itself, lists 2 and 3 in the font group
    // below. They get their items in LoadSettings, because the line type table comes with the
    // block array.
    for (std::size_t i = 0; i < 2; ++i) {
        lineTypes_[i] = new CLTypeComboBox(this);
        labelled(lineForm, this, lineTexts[i], lineTypes_[i], lineTypes_[i]);
    }
    auto* typeGroup = new QGroupBox(QStringLiteral("文字のﾀｲﾌﾟ（展開図と共通）"), this);
    auto* typeForm = new QFormLayout(typeGroup);
    fontList_ = new QComboBox(typeGroup);
    labelled(typeForm, typeGroup, "文字ﾌｫﾝﾄ", fontList_, fontList_);
    const char* textLineTexts[] = {"ｶｯｺ書きのﾗｲﾝﾀｲﾌﾟ", "実測値のﾗｲﾝﾀｲﾌﾟ"};
    for (std::size_t i = 2; i < 4; ++i) {
        lineTypes_[i] = new CLTypeComboBox(typeGroup);
        labelled(typeForm, typeGroup, textLineTexts[i - 2], lineTypes_[i], lineTypes_[i]);
    }

    // ok_ and cancel_ get their buttons here, so the row has to be made before the connects below
    // use them.
    auto* buttons = MakeOkCancelRow(this, ok_, cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addLayout(topForm);
    layout->addWidget(cellGroup);
    layout->addWidget(layerGroup);
    layout->addLayout(lineForm);
    layout->addWidget(typeGroup);
    layout->addLayout(buttons);

    // clicked comes from the user and not from setChecked, which is why LoadSettings calls
    // ShowBracketState itself.
    connect(kakkoOn_, &QCheckBox::clicked, this, &CCom100_Dlg6::ShowBracketState);
    connect(ok_, &QPushButton::clicked, this, &CCom100_Dlg6::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom100_Dlg6::reject);
}

CCom100_Dlg6::~CCom100_Dlg6() = default;

// Overwrites what the widgets show with the array's values. Numbers the lists cannot show become
// "no selection" instead of a wrong entry.
void CCom100_Dlg6::LoadSettings(const CBlockArray& blocks)
{
    title_->setChecked(blocks.hyouTytleOn != 0);
    maxRow_->SetIntValue(blocks.maxRow);
    cellH_->SetValueDouble(blocks.cellH);
    cellW_->SetValueDouble(blocks.cellW);
    // With six entries a stored 6 gives index -1, and StoreSettings then keeps the 6 in the array.
    cellTitle_->setCurrentIndex(blocks.cellTytle >= 0 && blocks.cellTytle < cellTitle_->count() ? blocks.cellTytle
                                                                                                : -1);
    kakkoOn_->setChecked(blocks.kakkoOn2 != 0);
    kakkoDisp_->setChecked(blocks.kakkoDisp2 != 0);
    kakkoBelow_->setChecked(blocks.kakkoDisp3 != 0);
    strH_->SetValueDouble(blocks.strH);
    strW_->SetValueDouble(blocks.strW);
    for (std::size_t i = 0; i < layerLists_.size(); ++i) {
        // Lists 0 to 3 stand for layerNum[3] to layerNum[6]. A number at or past the end of the
        // list selects nothing.
        const int layer = blocks.layerNum[3 + i];
        layerLists_[i]->setCurrentIndex(layer < layerLists_[i]->count() ? layer : -1);
    }
    // Kept as a plain pointer, not owned. StoreSettings tests it to know whether the line type
    // lists were filled.
    lineTypeTable_ = blocks.lTypeTable;
    for (std::size_t i = 0; i < lineTypes_.size(); ++i) {
        if (!lineTypeTable_)
            continue;
        lineTypes_[i]->SetComboItems(*lineTypeTable_);
        // The list position is one above the stored number, so a stored -1 is the first entry and
        // 0 the second. kCom100Dlg6LineTypeFields crosses the last two: list 2 shows lType[5] and
        // list 3 shows lType[4].
        lineTypes_[i]->SetCurSel(blocks.lType[kCom100Dlg6LineTypeFields[i]] + 1);
    }
    // Built afresh at every opening: no entry twice.
    fonts_ = fontSource_ ? fontSource_() : CadFontList();
    fontList_->clear();
    for (const CadFontEntry& entry : fonts_)
        fontList_->addItem(entry.face);
    // An index found in fonts_ is good for fontList_ too, because the loop above adds the entries
    // in the same order.
    fontList_->setCurrentIndex(FindCadFont(fonts_, QString::fromStdString(blocks.font)));
    ShowBracketState();
}

// Writes into the array what the widgets hold, without checking ranges itself; that has happened
// in accept.
void CCom100_Dlg6::StoreSettings(CBlockArray& blocks) const
{
    blocks.hyouTytleOn = title_->isChecked() ? 1 : 0;
    blocks.maxRow = maxRow_->GetIntValue();
    blocks.cellH = cellH_->GetValueDouble();
    blocks.cellW = cellW_->GetValueDouble();
    if (cellTitle_->currentIndex() >= 0)
        blocks.cellTytle = cellTitle_->currentIndex();
    blocks.kakkoOn2 = kakkoOn_->isChecked() ? 1 : 0;
    blocks.kakkoDisp2 = kakkoDisp_->isChecked() ? 1 : 0;
    blocks.kakkoDisp3 = kakkoBelow_->isChecked() ? 1 : 0;
    blocks.strH = strH_->GetValueDouble();
    blocks.strW = strW_->GetValueDouble();
    for (std::size_t i = 0; i < layerLists_.size(); ++i)
        if (layerLists_[i]->currentIndex() >= 0)
            blocks.layerNum[3 + i] = layerLists_[i]->currentIndex();
    // Without a table the lists have no meaningful selection, and storing would overwrite the
    // array's line types. The 1 added on loading comes off again: position 3 is stored as 2.
    if (lineTypeTable_)
        for (std::size_t i = 0; i < lineTypes_.size(); ++i)
            blocks.lType[kCom100Dlg6LineTypeFields[i]] = lineTypes_[i]->GetCurSel() - 1;
    const int font = fontList_->currentIndex();
    // The face and its character set are taken from the same entry, so the two change together or
    // not at all.
    if (font >= 0 && font < static_cast<int>(fonts_.size())) {
        blocks.font = fonts_[static_cast<std::size_t>(font)].face.toStdString();
        blocks.charSet = fonts_[static_cast<std::size_t>(font)].charSet;
    }
}

// The two detail boxes are greyed but keep their check marks, so StoreSettings writes them even
// while brackets are off.
void CCom100_Dlg6::ShowBracketState()
{
    const bool on = kakkoOn_->isChecked();
    kakkoDisp_->setEnabled(on);
    kakkoBelow_->setEnabled(on);
}

// Checks cell height, cell width and row count in that order and stops at the first one that
// fails, so the user gets one message at a time. Returning without the base call keeps the dialog
// open.
void CCom100_Dlg6::accept()
{
    if (!SlopeAreaCheckRange(*cellH_, 1, 100, message_, this) ||
        !SlopeAreaCheckRange(*cellW_, 1, 100, message_, this) || !SlopeAreaCheckRange(*maxRow_, 1, 500, message_, this))
        return;
    QDialog::accept();
}

} // namespace tarvek::cad::slope

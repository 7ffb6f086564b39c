#include "cad/slopecommands/forms/slopearea/CCom100_Dlg3.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg4.h"
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg5.h"
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg6.h"

#include "common/cp932.h"
#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::cad::slope {

namespace {

// A name padded on the right with blanks to `width` bytes of CP932 (a full
// width character counts two), as the list lines it up.
QString com100Dlg3Padded(const QString& name, std::size_t width)
{
    std::size_t bytes = 0;
    try {
        bytes = cp932::byteLength(name.toStdString());
    } catch (const cp932::ConversionError&) {
        bytes = static_cast<std::size_t>(name.size());
    }
    return bytes >= width ? name : name + QString(static_cast<qsizetype>(width - bytes), u' ');
}

CT_Edit* com100Dlg3Number(QWidget* parent, int decimals)
{
    auto* field = new CT_Edit(CT_Edit::Kind::Number, parent);
    field->numberBox()->setDecimals(decimals);
    return field;
}

std::optional<QString> com100Dlg3Rename(QWidget* parent, const QString& name)
{
    CCom100_Dlg4 dlg(parent);
    dlg.SetCaption(QString::fromUtf8(kCom100RenameCaption));
    dlg.SetBlockName(name);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.GetBlockName();
}

bool com100Dlg3Confirm(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

CCom100_Dlg3::CCom100_Dlg3(const CLayerActivation* layers, QWidget* parent)
    : QDialog(parent), layers_(layers), rename_(com100Dlg3Rename), confirm_(com100Dlg3Confirm)
{
    setObjectName(QStringLiteral("CCom100_Dlg3"));
    setWindowTitle(QStringLiteral("のり面 求積図・求積表 の設定"));

    const auto labelled = [](QFormLayout* form, QWidget* owner, const char* caption, QWidget* field, QWidget* buddy) {
        auto* label = new QLabel(QString::fromUtf8(caption), owner);
        label->setBuddy(buddy);
        form->addRow(label, field);
    };

    auto* top = new QFormLayout;
    site_ = new QLineEdit(this);
    labelled(top, this, "現場名", site_, site_);
    scale_ = com100Dlg3Number(this, 0);
    labelled(top, this, "ｽｹｰﾙ, １：", scale_, scale_->entry());
    copyCtoA_ = new QCheckBox(QStringLiteral("入力時、Ｃを次のＡにコピー"), this);

    auto* listLabel = new QLabel(QStringLiteral("ブロック名"), this);
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    listLabel->setBuddy(list_);

    auto* roundGroup = new QGroupBox(QStringLiteral("丸めの設定"), this);
    tabs_ = new QTabBar(roundGroup);
    for (const char* tab : {"辺長", "面積", "( )辺長", "( )面積"})
        tabs_->addTab(QString::fromUtf8(tab));
    auto* roundForm = new QFormLayout;
    keta1_ = com100Dlg3Number(roundGroup, 0);
    keta2_ = com100Dlg3Number(roundGroup, 0);
    labelled(roundForm, roundGroup, "表示ケタ数", keta1_, keta1_->entry());
    labelled(roundForm, roundGroup, "有効ケタ数", keta2_, keta2_->entry());
    auto* roundButtons = new QButtonGroup(this);
    auto* roundLine = new QHBoxLayout;
    const char* roundTexts[] = {"切り上げ", "四捨五入", "切り捨て"};
    for (std::size_t i = 0; i < rounding_.size(); ++i) {
        rounding_[i] = new QRadioButton(QString::fromUtf8(roundTexts[i]), roundGroup);
        roundButtons->addButton(rounding_[i], static_cast<int>(i));
        roundLine->addWidget(rounding_[i]);
    }
    tan5_ = new QCheckBox(QStringLiteral("５単位丸め"), roundGroup);
    auto* roundLayout = new QVBoxLayout(roundGroup);
    roundLayout->addWidget(tabs_);
    roundLayout->addLayout(roundForm);
    roundLayout->addLayout(roundLine);
    roundLayout->addWidget(tan5_);

    auto* numberGroup = new QGroupBox(QStringLiteral("三角形の番号"), this);
    auto* numberForm = new QFormLayout(numberGroup);
    symbol_ = new QComboBox(numberGroup);
    for (const char* item : {"なし", "○", "□", "△", ""})
        symbol_->addItem(QString::fromUtf8(item));
    moji_ = new QComboBox(numberGroup);
    for (const char* item : {"1,2,3・・・", "a,b,c・・・", "ｲ,ﾛ,ﾊ・・・"})
        moji_->addItem(QString::fromUtf8(item));
    labelled(numberForm, numberGroup, "記号", symbol_, symbol_);
    labelled(numberForm, numberGroup, "文字", moji_, moji_);
    headFlag_ = new QCheckBox(QStringLiteral("前のﾌﾞﾛｯｸからの連続番号"), numberGroup);
    headFlag_->setTristate(true);
    numberForm->addRow(headFlag_);
    start_ = com100Dlg3Number(numberGroup, 0);
    labelled(numberForm, numberGroup, "開始番号", start_, start_->entry());

    figureDetails_ = new QPushButton(QStringLiteral("図の詳細"), this);
    tableDetails_ = new QPushButton(QStringLiteral("表の詳細"), this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(list_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(roundGroup);
    right->addWidget(numberGroup);
    auto* details = new QHBoxLayout;
    details->addWidget(figureDetails_);
    details->addWidget(tableDetails_);
    right->addLayout(details);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(copyCtoA_);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_)
            SelectionChanged();
    });
    connect(list_, &QWidget::customContextMenuRequested, this, &CCom100_Dlg3::ShowMenu);
    connect(headFlag_, &QCheckBox::clicked, this, &CCom100_Dlg3::ContinueClicked);
    // Leaving the start number (the field's own focus-out).
    start_->entry()->installEventFilter(this);
    connect(symbol_, &QComboBox::activated, this, [this](int index) {
        for (int i : SelectedBlocks())
            working_.GetBlock(i)->numSymbolCode = index;
    });
    connect(moji_, &QComboBox::activated, this, [this](int index) {
        for (int i : SelectedBlocks())
            working_.GetBlock(i)->numMojiCode = index;
    });
    connect(tabs_, &QTabBar::currentChanged, this, &CCom100_Dlg3::TabChanged);
    connect(figureDetails_, &QPushButton::clicked, this, &CCom100_Dlg3::OpenFigureDetails);
    connect(tableDetails_, &QPushButton::clicked, this, &CCom100_Dlg3::OpenTableDetails);
    connect(ok_, &QPushButton::clicked, this, &CCom100_Dlg3::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom100_Dlg3::reject);
}

CCom100_Dlg3::~CCom100_Dlg3() = default;

void CCom100_Dlg3::LoadBlockArray(const CBlockArray& source)
{
    site_->setText(QString::fromStdString(source.gbName));
    scale_->SetValueDouble(source.gbScale);
    copyCtoA_->setChecked(source.copyCtoA != 0);
    // The settings block whole, the table the detail dialogs list.
    static_cast<SlopeAreaSettings&>(working_) = static_cast<const SlopeAreaSettings&>(source);
    working_.lTypeTable = source.lTypeTable;
    working_.gbName = source.gbName;
    working_.gbScale = source.gbScale;
    working_.curBlock = source.curBlock;
    keta1Values_ = source.keta1;
    keta2Values_ = source.keta2;
    marumeValues_ = source.marume;
    tan5Values_ = source.tan5;
    kind_ = 0;
    for (int i = 0; i < source.GetSize(); ++i)
        working_.AddBlock(source.GetBlock(i)->Clone());
    working_.RenumberBlocks();

    filling_ = true;
    tabs_->setCurrentIndex(0);
    filling_ = false;
    ShowKind();
    FillList();
    if (working_.GetCurBlock())
        SelectBlocks({working_.curBlock});
    if (const CTriangleBlock* b = working_.GetCurBlock()) {
        symbol_->setCurrentIndex(b->numSymbolCode);
        moji_->setCurrentIndex(b->numMojiCode);
        continueState_ = b->headFlag != 0 ? 1 : 0;
        headFlag_->setCheckState(continueState_ ? Qt::Checked : Qt::Unchecked);
        start_->SetIntValue(b->blockHead);
    }
    ShowStartState();
}

void CCom100_Dlg3::StoreBlockArray(CBlockArray& target)
{
    working_.RenumberBlocks();
    target.RemoveAllBlocks();
    target.gbName = siteName_.toStdString();
    target.gbScale = scaleValue_;
    const CLTypeArray* table = target.lTypeTable;
    static_cast<SlopeAreaSettings&>(target) = static_cast<const SlopeAreaSettings&>(working_);
    target.lTypeTable = table;
    target.copyCtoA = copyCtoA_->isChecked() ? 1 : 0;
    target.keta1 = keta1Values_;
    target.keta2 = keta2Values_;
    target.marume = marumeValues_;
    target.tan5 = tan5Values_;
    for (int i = 0; i < working_.GetSize(); ++i)
        target.AddBlock(working_.GetBlock(i)->Clone());
}

QString CCom100_Dlg3::LineText(int i) const
{
    const CTriangleBlock* b = working_.GetBlock(i);
    const QString name = QString::fromStdString(b->blockName);
    const int g = b->blockGroup;
    if (g < 0 || g == i || g >= working_.GetSize())
        return name;
    return com100Dlg3Padded(name, 20) + QStringLiteral("→ ") + QString::fromStdString(working_.GetBlock(g)->blockName);
}

void CCom100_Dlg3::FillList()
{
    filling_ = true;
    list_->clear();
    for (int i = 0; i < working_.GetSize(); ++i)
        list_->addItem(LineText(i));
    // The end line: the place after the last block, never a block.
    list_->addItem(QString());
    filling_ = false;
}

std::vector<int> CCom100_Dlg3::SelectedBlocks() const
{
    std::vector<int> out;
    for (int row = 0; row < working_.GetSize(); ++row)
        if (list_->item(row)->isSelected())
            out.push_back(row);
    return out;
}

void CCom100_Dlg3::SelectBlocks(const std::vector<int>& blocks)
{
    filling_ = true;
    list_->clearSelection();
    for (int i : blocks)
        if (QListWidgetItem* item = list_->item(i))
            item->setSelected(true);
    if (!blocks.empty())
        list_->setCurrentRow(blocks.front(), QItemSelectionModel::NoUpdate);
    filling_ = false;
    SelectionChanged();
}

bool CCom100_Dlg3::ReadFields()
{
    if (!SlopeAreaCheckRange(*scale_, 1, 10000, message_, this) ||
        !SlopeAreaCheckRange(*keta1_, 0, 3, message_, this) || !SlopeAreaCheckRange(*keta2_, 0, 3, message_, this))
        return false;
    const QString name = SlopeAreaTrimmedName(site_->text());
    if (!SlopeAreaNameKept(name)) {
        message_(this, QString::fromUtf8(kSlopeAreaNameNotKept));
        site_->setFocus();
        return false;
    }
    siteName_ = name;
    scaleValue_ = scale_->GetValueDouble();
    return true;
}

void CCom100_Dlg3::ShowKind()
{
    const auto k = static_cast<std::size_t>(kind_);
    keta1_->SetIntValue(keta1Values_[k]);
    keta2_->SetIntValue(keta2Values_[k]);
    if (marumeValues_[k] >= 0 && marumeValues_[k] < 3)
        rounding_[static_cast<std::size_t>(marumeValues_[k])]->setChecked(true);
    tan5_->setChecked(tan5Values_[k] != 0);
}

void CCom100_Dlg3::StoreKind()
{
    const auto k = static_cast<std::size_t>(kind_);
    keta1Values_[k] = keta1_->GetIntValue();
    keta2Values_[k] = keta2_->GetIntValue();
    for (std::size_t i = 0; i < rounding_.size(); ++i)
        if (rounding_[i]->isChecked())
            marumeValues_[k] = static_cast<int>(i);
    tan5Values_[k] = tan5_->isChecked() ? 1 : 0;
}

void CCom100_Dlg3::ShowStartState()
{
    start_->entry()->setProperty("readOnly", continueState_ != 0 || SelectedBlocks().empty());
}

void CCom100_Dlg3::SelectionChanged()
{
    const std::vector<int> selected = SelectedBlocks();
    if (selected.empty()) {
        ShowStartState();
        return;
    }
    const CTriangleBlock* first = working_.GetBlock(selected.front());
    const int flag = first->headFlag != 0 ? 1 : 0;
    int check = flag;
    int symbol = first->numSymbolCode;
    int moji = first->numMojiCode;
    for (int i : selected) {
        const CTriangleBlock* b = working_.GetBlock(i);
        if (b->numSymbolCode != symbol)
            symbol = -1;
        if (b->numMojiCode != moji)
            moji = -1;
        if ((b->headFlag != 0 ? 1 : 0) != flag) {
            // Mixed: the codes of later blocks are not compared.
            check = 2;
            break;
        }
    }
    continueState_ = check;
    headFlag_->setCheckState(check == 2 ? Qt::PartiallyChecked : check == 1 ? Qt::Checked : Qt::Unchecked);
    start_->SetIntValue(first->blockHead);
    symbol_->setCurrentIndex(symbol);
    moji_->setCurrentIndex(moji);
    ShowStartState();
}

void CCom100_Dlg3::ContinueClicked()
{
    if (!ReadFields()) {
        headFlag_->setCheckState(continueState_ == 2   ? Qt::PartiallyChecked
                                 : continueState_ == 1 ? Qt::Checked
                                                       : Qt::Unchecked);
        return;
    }
    // Clicks alternate between off and on; a mixed check goes off.
    continueState_ = continueState_ == 0 ? 1 : 0;
    headFlag_->setCheckState(continueState_ ? Qt::Checked : Qt::Unchecked);
    for (int i : SelectedBlocks())
        working_.GetBlock(i)->headFlag = continueState_;
    ShowStartState();
}

bool CCom100_Dlg3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == start_->entry() && event->type() == QEvent::FocusOut)
        StartNumberLeft();
    return QDialog::eventFilter(watched, event);
}

void CCom100_Dlg3::StartNumberLeft()
{
    if (!ReadFields())
        return;
    const int start = start_->GetIntValue();
    for (int i : SelectedBlocks()) {
        CTriangleBlock* b = working_.GetBlock(i);
        if (b->headFlag == 0)
            b->blockHead = start;
    }
    working_.RenumberBlocks();
}

void CCom100_Dlg3::TabChanged(int index)
{
    if (filling_ || index == kind_)
        return;
    if (!ReadFields()) {
        filling_ = true;
        tabs_->setCurrentIndex(kind_);
        filling_ = false;
        return;
    }
    StoreKind();
    kind_ = index;
    ShowKind();
}

bool CCom100_Dlg3::MenuEnabled(MenuCommand command) const
{
    const int selectedLines = static_cast<int>(list_->selectedItems().size());
    const std::vector<int> blocks = SelectedBlocks();
    switch (command) {
    case kRename:
        return selectedLines == 1 && blocks.size() == 1;
    case kCut:
        return !blocks.empty();
    case kInsert:
        return !cut_.empty();
    case kJoinTables:
    case kReleaseTables:
        return true;
    }
    return false;
}

void CCom100_Dlg3::ShowMenu(const QPoint& at)
{
    QMenu menu(this);
    const std::pair<MenuCommand, const char*> items[] = {{kRename, "ﾌﾞﾛｯｸ名変更"},
                                                         {kCut, "切り取り"},
                                                         {kInsert, "挿入"},
                                                         {kJoinTables, "求積表を一体化する"},
                                                         {kReleaseTables, "求積表の一体化解除"}};
    for (const auto& [command, text] : items) {
        QAction* action = menu.addAction(QString::fromUtf8(text));
        action->setEnabled(MenuEnabled(command));
        action->setData(static_cast<int>(command));
    }
    const QAction* chosen = menu.exec(list_->viewport()->mapToGlobal(at));
    if (!chosen)
        return;
    switch (static_cast<MenuCommand>(chosen->data().toInt())) {
    case kRename:
        Rename();
        break;
    case kCut:
        Cut();
        break;
    case kInsert:
        Insert();
        break;
    case kJoinTables:
        JoinTables();
        break;
    case kReleaseTables:
        ReleaseTables();
        break;
    }
}

void CCom100_Dlg3::Cut()
{
    const std::vector<int> selected = SelectedBlocks();
    if (selected.empty())
        return;
    // Every table group goes, also those of the blocks that stay: the
    // indexes they name move.
    for (int i = 0; i < working_.GetSize(); ++i)
        working_.GetBlock(i)->blockGroup = -1;
    for (int i : selected)
        cut_.push_back(working_.GetBlock(i)->Clone());
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        working_.RemoveBlock(*it);
    working_.curBlock = std::clamp(working_.curBlock, 0, std::max(working_.GetSize() - 1, 0));
    working_.RenumberBlocks();
    FillList();
    SelectionChanged();
}

void CCom100_Dlg3::Insert()
{
    if (cut_.empty())
        return;
    int at = list_->currentRow();
    if (at < 0 || at > working_.GetSize())
        at = working_.GetSize();
    for (auto& block : cut_)
        working_.InsertBlock(at++, std::move(block));
    cut_.clear();
    FillList();
    working_.RenumberBlocks();
    SelectionChanged();
}

void CCom100_Dlg3::Rename()
{
    const int row = list_->currentRow();
    CTriangleBlock* b = working_.GetBlock(row);
    if (!b || !rename_)
        return;
    const std::optional<QString> name = rename_(this, QString::fromStdString(b->blockName));
    if (!name)
        return;
    b->blockName = name->toStdString();
    list_->item(row)->setText(*name);
}

void CCom100_Dlg3::JoinTables()
{
    const QList<QListWidgetItem*> lines = list_->selectedItems();
    std::vector<int> selected = SelectedBlocks();
    if (lines.isEmpty())
        return;
    // The first selected line in list order.
    int firstLine = working_.GetSize();
    for (const QListWidgetItem* item : lines)
        firstLine = std::min(firstLine, list_->row(item));
    if (firstLine >= working_.GetSize())
        return;
    const int head = firstLine;
    if (selected.size() == 1) {
        for (int i = 0; i < working_.GetSize(); ++i)
            if (working_.GetBlock(i)->blockGroup == head)
                working_.GetBlock(i)->blockGroup = -1;
    } else {
        for (int i : selected)
            working_.GetBlock(i)->blockGroup = head;
    }
    FillList();
    SelectBlocks(selected);
}

void CCom100_Dlg3::ReleaseTables()
{
    const std::vector<int> selected = SelectedBlocks();
    for (int i : selected)
        working_.GetBlock(i)->blockGroup = -1;
    FillList();
    SelectBlocks(selected);
}

void CCom100_Dlg3::OpenFigureDetails()
{
    CCom100_Dlg5 dlg(layers_, this);
    dlg.LoadSettings(working_);
    if (dlg.exec() == QDialog::Accepted)
        dlg.StoreSettings(working_);
}

void CCom100_Dlg3::OpenTableDetails()
{
    CCom100_Dlg6 dlg(layers_, this);
    dlg.LoadSettings(working_);
    if (dlg.exec() == QDialog::Accepted)
        dlg.StoreSettings(working_);
}

void CCom100_Dlg3::accept()
{
    if (!cut_.empty()) {
        QString text = QStringLiteral("この操作を行うと下記のブロックは\n完全に消去されます。\n");
        for (const auto& block : cut_)
            text += QStringLiteral("    ") + QString::fromStdString(block->blockName) + u'\n';
        if (!confirm_ || !confirm_(this, text))
            return;
    }
    if (!ReadFields())
        return;
    StoreKind();
    QDialog::accept();
}

} // namespace tarvek::cad::slope

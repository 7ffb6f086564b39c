#include "reaction/forms/lookup/DlgDBPlateNut.h"

#include "common/MessageSink.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/QtText.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

const QColor kNameColumn(224, 254, 247);
const QColor kUnusedColumn(224, 224, 224);

QString cellText(const std::optional<double>& v)
{
    return v ? QString::number(*v, 'g', 10) : QString();
}

} // namespace

std::int16_t DlgDBPlateNut::ShowForm(QWidget* parent, PlateNutCatalogueSource* source, MessageSink& sink,
                                     std::int16_t openType, const typSelectAncIndex& autoIndex,
                                     typSelectAncIndex& selIndex, double& plateU, double& plateT, double& plateC,
                                     double& nutD2, std::int16_t& setType)
{
    DlgDBPlateNut dialog(source, sink, openType, autoIndex, selIndex, parent);
    dialog.exec();
    const auto& picked = dialog.Picked();
    if (!picked)
        return 0;
    selIndex = picked->Selection;
    plateU = picked->PlateU;
    plateT = picked->PlateT;
    plateC = picked->PlateC;
    nutD2 = picked->NutD2;
    setType = picked->SetType;
    return -1;
}

DlgDBPlateNut::DlgDBPlateNut(PlateNutCatalogueSource* source, MessageSink& sink, std::int16_t openType,
                             const typSelectAncIndex& autoIndex, const typSelectAncIndex& selIndex, QWidget* parent)
    : QDialog(parent), sink_(sink)
{
    setObjectName(QStringLiteral("DlgDBPlateNut"));
    setWindowTitle(QStringLiteral("プレートおよびナット規格参照"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* top = new QVBoxLayout(this);

    auto* lists = new QGridLayout;
    const auto addList = [&](int row, const QString& caption, const char* name, QLabel** label = nullptr) {
        auto* l = new QLabel(caption, this);
        lists->addWidget(l, row, 0);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromUtf8(name));
        combo->setMinimumWidth(260);
        lists->addWidget(combo, row, 1);
        if (label != nullptr)
            *label = l;
        return combo;
    };
    kinds_ = addList(0, QStringLiteral("鋼材種別"), "CmbKouzai");
    methods_ = addList(1, QStringLiteral("工法名"), "CmbKouhouName");
    standards_ = addList(2, QStringLiteral("規格名"), "CmbKikaku");
    plates_ = addList(3, QStringLiteral("プレート種別"), "CmbPlateType");
    nuts_ = addList(4, QStringLiteral("ナット種別"), "CmbNutType", &nutLabel_);
    nutLabel_->setObjectName(QStringLiteral("LblNut"));
    setTypeFrame_ = new QGroupBox(QStringLiteral("代入方法"), this);
    setTypeFrame_->setObjectName(QStringLiteral("frmSetType"));
    auto* options = new QVBoxLayout(setTypeFrame_);
    setType_[0] = new QRadioButton(QStringLiteral("全て代入"), setTypeFrame_);
    setType_[1] = new QRadioButton(QStringLiteral("プレートのみ代入"), setTypeFrame_);
    for (int i = 0; i < 2; ++i) {
        setType_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptSettype_%1").arg(i));
        options->addWidget(setType_[static_cast<std::size_t>(i)]);
    }
    lists->addWidget(setTypeFrame_, 1, 2, 3, 1);
    top->addLayout(lists);

    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("SprdKikaku"));
    grid_->setMaxCols(5);
    grid_->setMaxRows(0);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    const QString headers[5] = {QStringLiteral("呼び名"), QStringLiteral("ﾌﾟﾚｰﾄ幅\nu(mm)"),
                                QStringLiteral("ﾌﾟﾚｰﾄ厚さ\nt(mm)"), QStringLiteral("ﾌﾟﾚｰﾄ孔径\nc(mm)"),
                                QStringLiteral("ﾍｯﾄﾞﾅｯﾄ径\nD2(mm)")};
    for (int c = 0; c < 5; ++c)
        grid_->setHeaderText(0, c + 1, headers[c]);
    grid_->setCellType(-1, -1, widgets::CellType::StaticText);
    grid_->setLocked(-1, -1, true);
    grid_->setBlockSelection(false);
    grid_->setColumnWidthChars(1, 16);
    for (int c = 2; c <= 5; ++c)
        grid_->setColumnWidthChars(c, 10);
    grid_->setMinimumSize(grid_->fullWidth(), 220);
    top->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("結果代入値に戻す"), this);
    back->setObjectName(QStringLiteral("CmdBack"));
    buttons->addWidget(back);
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("代入"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);

    // The catalogues are read whole here and closed again; a catalogue that
    // cannot be read leaves every list empty, and "代入" then does nothing.
    std::string error;
    std::optional<PlateNutCatalogue> catalogue;
    if (source != nullptr)
        catalogue = source->Read(error);
    else
        error = "アンカーのデータベースがありません。";
    if (!catalogue) {
        Message m;
        m.text = error + "『データベースに接続できませんでした。』";
        m.icon = MessageIcon::Exclamation;
        sink_.show(m);
    }
    lookup_ = std::make_unique<PlateNutLookup>(catalogue.value_or(PlateNutCatalogue{}), openType, autoIndex, selIndex);

    if (openType == 1) {
        widgets::CommonControl::SetControlEnabled(false, *nuts_);
        nutLabel_->setEnabled(false);
        setTypeFrame_->hide();
    }
    render(true);

    const auto onChoice = [this](QComboBox* combo, void (PlateNutLookup::*choose)(int), bool refreshes) {
        connect(combo, &QComboBox::activated, this, [this, choose, refreshes](int index) {
            if (filling_)
                return;
            ((*lookup_).*choose)(index);
            render(refreshes);
        });
    };
    onChoice(kinds_, &PlateNutLookup::ChooseSteelKind, false);
    onChoice(methods_, &PlateNutLookup::ChooseMethod, true);
    onChoice(standards_, &PlateNutLookup::ChooseStandard, true);
    onChoice(plates_, &PlateNutLookup::ChoosePlateType, true);
    onChoice(nuts_, &PlateNutLookup::ChooseNutType, true);
    connect(setType_[0], &QRadioButton::toggled, this, [this](bool) { greyColumns(); });
    connect(grid_, &widgets::SpreadGrid::leaveCell, this,
            [this](int, int, int, int newRow, bool*) { lookup_->SetActiveRow(newRow); });
    connect(grid_, &widgets::SpreadGrid::clicked, this, [this](int, int row) {
        if (row > 0)
            lookup_->SetActiveRow(row);
    });
    connect(ok, &QPushButton::clicked, this, &DlgDBPlateNut::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(back, &QPushButton::clicked, this, &DlgDBPlateNut::CmdBack_Click);
}

DlgDBPlateNut::~DlgDBPlateNut() = default;

void DlgDBPlateNut::showList(QComboBox& combo, const PlateNutLookup::List& list)
{
    combo.clear();
    for (const PlateNutLookup::Item& item : list.Items)
        combo.addItem(tarvek::forms::qs(item.Text), item.Number);
    combo.setCurrentIndex(list.Selected);
    if (&combo != nuts_ || lookup_->OpenType() != 1)
        widgets::CommonControl::SetControlEnabled(list.Enabled, combo);
}

void DlgDBPlateNut::render(bool refreshed)
{
    filling_ = true;
    if (refreshed)
        setType_[0]->setChecked(true);
    showList(*kinds_, lookup_->SteelKinds());
    showList(*methods_, lookup_->Methods());
    showList(*standards_, lookup_->Standards());
    showList(*plates_, lookup_->PlateTypes());
    showList(*nuts_, lookup_->NutTypes());
    const auto& rows = lookup_->Grid();
    grid_->setRedraw(false);
    grid_->setMaxRows(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid_->setText(1, row, tarvek::forms::qs(rows[r].Name));
        for (int c = 0; c < 4; ++c)
            grid_->setText(c + 2, row, cellText(rows[r].Values[static_cast<std::size_t>(c)]));
    }
    greyColumns();
    grid_->setRedraw(true);
    if (lookup_->ActiveRow() > 0)
        grid_->setActiveCell(1, lookup_->ActiveRow());
    filling_ = false;
}

void DlgDBPlateNut::greyColumns()
{
    grid_->setBackColor(-1, -1, QColor());
    grid_->setBackColor(1, -1, kNameColumn);
    if (lookup_->OpenType() == 1) {
        for (int c = 3; c <= 5; ++c)
            grid_->setBackColor(c, -1, kUnusedColumn);
        return;
    }
    grid_->setBackColor(2, -1, kUnusedColumn);
    if (setType_[1]->isChecked())
        grid_->setBackColor(5, -1, kUnusedColumn);
}

void DlgDBPlateNut::OKButton_Click()
{
    const std::int16_t setType = setType_[0]->isChecked() ? 0 : 1;
    picked_ = lookup_->Assign(setType);
    if (picked_)
        accept();
}

void DlgDBPlateNut::CmdBack_Click()
{
    std::string message;
    if (!lookup_->BackToHandOver(message)) {
        Message m;
        m.text = message;
        m.icon = MessageIcon::Information;
        sink_.show(m);
        return;
    }
    render(true);
}

} // namespace tarvek::reaction::forms

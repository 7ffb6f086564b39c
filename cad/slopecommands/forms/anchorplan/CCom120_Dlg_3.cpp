#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg_3.h"

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_AncDockDlg.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_InputNameDlg.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_TogoDlg.h"
#include "cad/slopecommands/forms/common/GridCells.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::cad::slope {

namespace {

QString typePageText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// --- the grid of types -----------------------------------------------------------

namespace typegrid {

QColor Yellow()
{
    return QColor(kTypePageYellow.r, kTypePageYellow.g, kTypePageYellow.b);
}

void SetHeadings(widgets::SpreadGrid& grid)
{
    grid.setMaxCols(kTypePageColumns);
    grid.setColumnHeaderRows(2);
    const TypePageRow& first = TypeHeadingsFirst();
    const TypePageRow& second = TypeHeadingsSecond();
    for (int col = 1; col <= kTypePageColumns; ++col) {
        gridcells::SetText(grid, col, gridcells::kHeadingFirst, typePageText(first[static_cast<std::size_t>(col - 1)]));
        gridcells::SetText(grid, col, gridcells::kHeadingSecond,
                           typePageText(second[static_cast<std::size_t>(col - 1)]));
    }
    // Columns 1 to 6 stand over both heading rows; "削孔土質 (m)" spans the
    // five soils.
    for (int col = 1; col <= 6; ++col)
        grid.setHeaderSpan(0, col, 2, 1);
    grid.setHeaderSpan(0, 7, 1, 5);
    grid.setAlignment(1, -1, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setAlignment(2, -1, Qt::AlignRight | Qt::AlignVCenter);
    for (int col = 2; col <= kTypePageColumns; ++col)
        grid.setAlignment(col, -1, Qt::AlignRight | Qt::AlignVCenter);
}

void PutRow(widgets::SpreadGrid& grid, int row, const TypePageRow& texts)
{
    for (int col = 1; col <= kTypePageColumns; ++col)
        gridcells::SetText(grid, col, row, typePageText(texts[static_cast<std::size_t>(col - 1)]));
}

} // namespace typegrid

// --- the page --------------------------------------------------------------------

CCom120_Dlg_3::CCom120_Dlg_3(AnchorPlanPageHost& host, QWidget* parent) : AnchorPlanPage(host, parent)
{
    build();
}

CCom120_Dlg_3::~CCom120_Dlg_3() = default;

void CCom120_Dlg_3::build()
{
    setObjectName(QStringLiteral("CCom120_Dlg_3"));

    yobina_ = new QPushButton(QStringLiteral("呼び名一括入力"), this);
    auto* orderGroup = new QGroupBox(QStringLiteral("アンカー長の並び"), this);
    syoujun_ = new QPushButton(QStringLiteral("昇順"), orderGroup);
    koujun_ = new QPushButton(QStringLiteral("降順"), orderGroup);
    up_ = new QPushButton(QStringLiteral("↑"), orderGroup);
    down_ = new QPushButton(QStringLiteral("↓"), orderGroup);
    auto* orderLayout = new QHBoxLayout(orderGroup);
    for (QPushButton* b : {syoujun_, koujun_, up_, down_})
        orderLayout->addWidget(b);
    auto* editGroup = new QGroupBox(QStringLiteral("編集"), this);
    togo_ = new QPushButton(QStringLiteral("統合"), editGroup);
    togoAll_ = new QPushButton(QStringLiteral("一括統合"), editGroup);
    kaijo_ = new QPushButton(QStringLiteral("統合解除"), editGroup);
    auto* editLayout = new QHBoxLayout(editGroup);
    for (QPushButton* b : {togo_, togoAll_, kaijo_})
        editLayout->addWidget(b);
    // Enter and Escape on the page press none of its buttons.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("TypeGrid"));
    typegrid::SetHeadings(*grid_);
    grid_->setMaxRows(0);
    total_ = new widgets::SpreadGrid(this);
    total_->setObjectName(QStringLiteral("TotalGrid"));
    total_->setMaxCols(kTypePageColumns);
    total_->setMaxRows(1);
    total_->setRowHidden(0, true);
    total_->setAlignment(-1, -1, Qt::AlignRight | Qt::AlignVCenter);
    total_->setAlignment(1, -1, Qt::AlignCenter);
    gridcells::SetLock(*total_, 1, 1, kTypePageColumns, 1, 1);
    total_->setLockBackColor(typegrid::Yellow());
    total_->setBlockSelection(false);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    widgets::CommonControl::SetSpreadStyle(*total_);

    auto* note = new QLabel(QStringLiteral("（）内はアンカー1本当たりの数量"), this);
    auto* clipNote = new QLabel(QStringLiteral("※ 右クリックでコピー・貼り付け"), this);

    menu_ = new QMenu(QStringLiteral("OnSpreadAnc"), this);
    QAction* cut = menu_->addAction(QStringLiteral("切り取り(&T)"));
    QAction* copy = menu_->addAction(QStringLiteral("コピー(&C)"));
    QAction* paste = menu_->addAction(QStringLiteral("貼り付け(&P)"));
    connect(cut, &QAction::triggered, this, &CCom120_Dlg_3::OnEditCut);
    connect(copy, &QAction::triggered, this, &CCom120_Dlg_3::OnEditCopy);
    connect(paste, &QAction::triggered, this, &CCom120_Dlg_3::OnEditPaste);

    auto* top = new QHBoxLayout;
    top->addWidget(yobina_, 0, Qt::AlignBottom);
    top->addWidget(orderGroup);
    top->addWidget(editGroup);
    top->addStretch(1);
    auto* notes = new QHBoxLayout;
    notes->addWidget(note);
    notes->addStretch(1);
    notes->addWidget(clipNote);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addWidget(total_);
    layout->addLayout(notes);

    connect(yobina_, &QPushButton::clicked, this, &CCom120_Dlg_3::OnBnClickedButtonYobina);
    connect(syoujun_, &QPushButton::clicked, this, &CCom120_Dlg_3::OnBnClickedButtonSyoujun);
    connect(koujun_, &QPushButton::clicked, this, &CCom120_Dlg_3::OnBnClickedButtonKoujun);
    connect(up_, &QPushButton::clicked, this, &CCom120_Dlg_3::OnBnClickedButtonUp);
    connect(down_, &QPushButton::clicked, this, &CCom120_Dlg_3::OnBnClickedButtonDown);
    connect(togo_, &QPushButton::clicked, this, &CCom120_Dlg_3::OnBnClickedButtonTogo);
    connect(togoAll_, &QPushButton::clicked, this, &CCom120_Dlg_3::OnBnClickedButtonTogoAll);
    connect(kaijo_, &QPushButton::clicked, this, &CCom120_Dlg_3::OnBnClickedButtonTogoKaijo);
    connect(grid_, &widgets::SpreadGrid::keyPressed, this,
            [this](int key, Qt::KeyboardModifiers) { KeyDownSpread(key); });
    // A name is kept as soon as it lands in its cell, and again on leaving
    // the cell, in every row.
    connect(grid_, &widgets::SpreadGrid::changed, this, [this](int col, int row) { LeaveCellSpread(col, row); });
    connect(grid_, &widgets::SpreadGrid::leaveCell, this,
            [this](int col, int row, int, int, bool*) { LeaveCellSpread(col, row); });
    // A click on a heading selects whole rows or columns; the Delete key
    // leaves those alone.
    connect(grid_, &widgets::SpreadGrid::clicked, this,
            [this](int col, int row) { headerSelection_ = col == 0 || row == 0; });
    connect(grid_, &widgets::SpreadGrid::rightClicked, this,
            [this](int, int, const QPoint& pos) { RightClickSpread(pos); });
}

void CCom120_Dlg_3::SetAncData(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings)
{
    anchors_ = &anchors;
    types_ = &types;
    settings_ = &settings;
    rules_.SetAncData(anchors, types, settings);
    // The page puts the types in its order once, when it first has them;
    // later the plan dialog's rebuild and the page's own commands order them.
    if (!sortedOnOpen_) {
        sortedOnOpen_ = true;
        rules_.InitialSort();
    }
}

void CCom120_Dlg_3::ExchangeAncData(int collect)
{
    if (collect == 1)
        ReadNames();
    else
        ShowList();
}

std::vector<std::string> CCom120_Dlg_3::ShownNames() const
{
    // An entry still open in the grid counts as typed.
    grid_->commitEntry();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(grid_->maxRows()));
    for (int row = 1; row <= grid_->maxRows(); ++row)
        names.push_back(gridcells::GetTextStr(*grid_, 1, row).toStdString());
    return names;
}

void CCom120_Dlg_3::ReadNames()
{
    if (!rules_.HasData())
        return;
    rules_.ReadNames(ShownNames());
}

void CCom120_Dlg_3::ShowList()
{
    if (!rules_.HasData())
        return;
    const FillGuard guard(*this);
    const int rows = rules_.RowCount();
    grid_->setRedraw(false);
    grid_->setMaxRows(rows);
    for (int row = 1; row <= rows; ++row)
        typegrid::PutRow(*grid_, row, rules_.RowTexts(row));
    if (rows > 0) {
        gridcells::SetLock(*grid_, 1, 1, 1, rows, 0);
        gridcells::SetLock(*grid_, 2, 1, kTypePageColumns, rows, 1);
        gridcells::SetBackColorBlock(*grid_, 1, 1, kTypePageColumns, rows, QColor());
        if (rules_.IsTinted(2))
            gridcells::SetBackColorBlock(*grid_, 2, 1, kTypePageColumns, rows, typegrid::Yellow());
    }
    typegrid::PutRow(*total_, 1, rules_.TotalTexts());
    gridcells::SetBackColorBlock(*total_, 1, 1, kTypePageColumns, 1, typegrid::Yellow());
    grid_->setRedraw(true);
    grid_->fitColumnsToTexts();
    // The total row's columns stand under the types' columns.
    for (int col = 0; col <= kTypePageColumns; ++col)
        total_->setColumnWidth(col, grid_->columnWidth(col));
}

void CCom120_Dlg_3::OnBnClickedButtonYobina()
{
    if (!rules_.HasData())
        return;
    ReadNames();
    if (RunNameDialog(*settings_))
        rules_.NameAll();
    ShowList();
}

void CCom120_Dlg_3::OnBnClickedButtonSyoujun()
{
    if (rules_.HasData() && rules_.SortAscending(ShownNames()))
        ShowList();
}

void CCom120_Dlg_3::OnBnClickedButtonKoujun()
{
    if (rules_.HasData() && rules_.SortDescending(ShownNames()))
        ShowList();
}

void CCom120_Dlg_3::OnBnClickedButtonUp()
{
    if (!rules_.HasData())
        return;
    const int col = grid_->activeCol();
    const int row = rules_.MoveUp(ShownNames(), grid_->activeRow());
    if (row == 0)
        return;
    ShowList();
    grid_->setActiveCell(col, row);
}

void CCom120_Dlg_3::OnBnClickedButtonDown()
{
    if (!rules_.HasData())
        return;
    const int col = grid_->activeCol();
    const int row = rules_.MoveDown(ShownNames(), grid_->activeRow());
    if (row == 0)
        return;
    ShowList();
    grid_->setActiveCell(col, row);
}

void CCom120_Dlg_3::OnBnClickedButtonTogo()
{
    if (!rules_.HasData())
        return;
    const widgets::CellBlock block = grid_->selectionBlock();
    const int r1 = std::min(block.row1, block.row2);
    const int r2 = std::max(block.row1, block.row2);
    const TypePageRules::MergeCheck check = rules_.CheckMerge(ShownNames(), r1, r2);
    if (check != TypePageRules::MergeCheck::Open) {
        PageHost().ShowPageMessage(TypePageRules::MergeRefusal(check));
        return;
    }
    RunMergeDialog(std::max(r1, 1), std::min(r2, rules_.RowCount()));
    ShowList();
}

void CCom120_Dlg_3::OnBnClickedButtonTogoAll()
{
    if (!rules_.HasData())
        return;
    ReadNames();
    if (RunMergeAllDialog(*settings_))
        rules_.MergeAll();
    ShowList();
}

void CCom120_Dlg_3::OnBnClickedButtonTogoKaijo()
{
    if (!rules_.HasData())
        return;
    if (!PageHost().AskPageYesNo(TypePageRules::kUndoQuestion, TypePageRules::kUndoTitle))
        return;
    rules_.UndoMerges();
    ShowList();
}

void CCom120_Dlg_3::KeyDownSpread(int key)
{
    if (key != Qt::Key_Delete || !rules_.HasData() || Filling())
        return;
    const widgets::CellBlock block = grid_->selectionBlock();
    for (int row : rules_.DeleteNames(block.col1, block.row1, block.col2, block.row2, headerSelection_))
        gridcells::SetCellClear(*grid_, 1, row);
}

void CCom120_Dlg_3::LeaveCellSpread(int col, int row)
{
    if (Filling() || col != 1 || !rules_.HasData())
        return;
    rules_.StoreName(row, gridcells::GetTextStr(*grid_, 1, row).toStdString());
}

void CCom120_Dlg_3::RightClickSpread(const QPoint& globalPos)
{
    menu_->popup(globalPos);
}

void CCom120_Dlg_3::OnEditCut()
{
    grid_->copySelection();
    const widgets::CellBlock block = grid_->selectionBlock();
    for (int row = block.row1; row <= block.row2; ++row)
        for (int col = block.col1; col <= block.col2; ++col)
            gridcells::SetCellClear(*grid_, col, row);
    ReadNames();
}

void CCom120_Dlg_3::OnEditCopy()
{
    grid_->copySelection();
}

void CCom120_Dlg_3::OnEditPaste()
{
    grid_->paste();
    ReadNames();
}

bool CCom120_Dlg_3::RunNameDialog(CAncSettei& settings)
{
    CCom120_InputNameDlg dialog(settings, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CCom120_Dlg_3::RunMergeAllDialog(CAncSettei& settings)
{
    CCom120_TogoDlg dialog(settings, this);
    return dialog.exec() == QDialog::Accepted;
}

void CCom120_Dlg_3::RunMergeDialog(int first, int last)
{
    // Without a parent, as the page has always opened it.
    CCom120_AncDockDlg dialog;
    dialog.SetSelect(first, last);
    dialog.SetAncData(*anchors_, *types_);
    dialog.exec();
}

AnchorPlanPage* MakeTypePage(AnchorPlanPageHost& host, QWidget* parent)
{
    return new CCom120_Dlg_3(host, parent);
}

} // namespace tarvek::cad::slope

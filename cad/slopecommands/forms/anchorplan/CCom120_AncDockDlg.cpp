/*
 * Shows the selected anchor types above the single row they would merge into, and carries out the
 * merge once the user confirms. The calculation lives in merge_; the dialog passes it the
 * selection and the data, then displays its rows. SetSelect and SetAncData must be called before
 * the dialog is first shown, because the first show event calculates the merged row and fills the
 * grids.
 */
#include "cad/slopecommands/forms/anchorplan/CCom120_AncDockDlg.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg_3.h"
#include "cad/slopecommands/forms/common/GridCells.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom120_AncDockDlg::CCom120_AncDockDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CCom120_AncDockDlg"));
    setWindowTitle(QStringLiteral("アンカータイプの統合"));
    setSizeGripEnabled(true);

    auto* selectedLabel = new QLabel(QStringLiteral("【選択データ】"), this);
    selected_ = new widgets::SpreadGrid(this);
    selectedLabel->setBuddy(selected_);
    auto* arrow = new QLabel(QStringLiteral("↓"), this);
    arrow->setAlignment(Qt::AlignHCenter);
    auto* mergedLabel = new QLabel(QStringLiteral("【統合後】"), this);
    merged_ = new widgets::SpreadGrid(this);
    mergedLabel->setBuddy(merged_);
    auto* note =
        new QLabel(QStringLiteral("※反力体等厚さ(m)および各削孔土質(m)は、本数を重みとした加重平均となります"), this);
    ok_ = new QPushButton(QStringLiteral("統合"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);

    for (widgets::SpreadGrid* grid : {selected_, merged_}) {
        typegrid::SetHeadings(*grid);
        grid->setLockBackColor(typegrid::Yellow());
        widgets::CommonControl::SetSpreadStyle(*grid);
    }
    // The merge yields one row, so this count stays fixed, while ShowList sizes the upper grid to
    // the selection.
    merged_->setMaxRows(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectedLabel);
    layout->addWidget(selected_, 1);
    layout->addWidget(arrow);
    layout->addWidget(mergedLabel);
    layout->addWidget(merged_);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(900, 420);

    // Both buttons go through the virtual slots, so the OK button and the Enter key reach the
    // accept() below with its checks.
    connect(ok_, &QPushButton::clicked, this, &CCom120_AncDockDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom120_AncDockDlg::reject);
}

CCom120_AncDockDlg::~CCom120_AncDockDlg() = default;

void CCom120_AncDockDlg::SetSelect(int first, int last)
{
    merge_.SetSelect(first, last);
}

void CCom120_AncDockDlg::SetAncData(CAncArray& anchors, CAncTypeArray& types)
{
    merge_.SetAncData(anchors, types);
}

void CCom120_AncDockDlg::showEvent(QShowEvent* event)
{
    // A dialog can receive several show events; the flag keeps later ones from calculating and
    // filling again.
    if (!initialised_)
        OnInitDialog();
    QDialog::showEvent(event);
}

void CCom120_AncDockDlg::OnInitDialog()
{
    initialised_ = true;
    // Has to precede ShowList, which reads the merged row.
    CalcTogo();
    ShowList();
}

void CCom120_AncDockDlg::CalcTogo()
{
    merge_.CalcTogo();
}

void CCom120_AncDockDlg::ShowList()
{
    const std::vector<TypePageRow> rows = merge_.SelectedRows();
    // Redraw stays off while rows are filled, so the grid is not repainted for each one.
    selected_->setRedraw(false);
    selected_->setMaxRows(static_cast<int>(rows.size()));
    // Grid rows count from 1 and the vector from 0, so rows[0] goes to grid row 1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        typegrid::PutRow(*selected_, static_cast<int>(i) + 1, rows[i]);
    typegrid::PutRow(*merged_, 1, merge_.MergedRow());
    // Nothing here is typed into: every cell locked and pale yellow.
    for (widgets::SpreadGrid* grid : {selected_, merged_}) {
        gridcells::SetLock(*grid, 1, 1, kTypePageColumns, grid->maxRows(), 1);
        gridcells::SetBackColorBlock(*grid, 1, 1, kTypePageColumns, grid->maxRows(), typegrid::Yellow());
    }
    selected_->setRedraw(true);
    selected_->fitColumnsToTexts();
    // Copies the fitted widths, heading column 0 included, so that the columns of the two grids
    // line up. It must follow the fit, or the old widths would be copied.
    for (int col = 0; col <= kTypePageColumns; ++col)
        merged_->setColumnWidth(col, selected_->columnWidth(col));
}

void CCom120_AncDockDlg::accept()
{
    // With no merged row the button does nothing and the dialog stays open.
    if (!merge_.Merged())
        return;
    // Integrate puts its questions through the callback. The dialog closes as accepted only when
    // it reports success; otherwise it stays open with the selection still shown.
    if (merge_.Integrate([this](const std::string& text) { return AskOkCancel(QString::fromStdString(text)); }))
        QDialog::accept();
}

bool CCom120_AncDockDlg::AskOkCancel(const QString& text)
{
    // Closing the box by its frame or with Escape counts as Cancel.
    return QMessageBox::question(this, QString(), text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace tarvek::cad::slope

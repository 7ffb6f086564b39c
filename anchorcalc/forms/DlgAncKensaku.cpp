/*
 * Shows a table of anchor methods against their search conditions, one circle mark per condition
 * that applies, and lets the user change the marks and save them. FillRows() puts the loaded rows
 * in the grid and notes which method each grid row stands for. From then on the grid's own texts
 * are the only record of edits: clicks toggle them, and CmdOK_Click() reads them back through
 * RowsOfGrid() to save. Resetting to defaults only refills the grid, so nothing reaches the
 * database before OK.
 */
#include "anchorcalc/forms/DlgAncKensaku.h"

#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/frmAncKaisetuDlg.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include <cmath>

namespace tarvek::anchor::forms {
namespace {

constexpr int kNameCol = 1;
constexpr int kFirstMarkCol = 2; // mark n in column n + 1
// First and last mark columns are both included, hence the - 1. The explanation column has to stay
// to the right of this one.
constexpr int kLastMarkCol = kFirstMarkCol + CDataCheck::kMarkCount - 1;
// Also the grid's column count, so it must remain the last column.
constexpr int kExplainCol = 16;
constexpr double kRowHeight = 11.9;
constexpr const char* kCaption = "検索条件一覧表";

// A point is 1/72 inch and the pixels are taken at 96 per inch: 37.5 points give 37.5 * 96 / 72 =
// 50 pixels.
int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// Only for display: RowsOfGrid() and the click handler take any non-empty text as a mark.
const QString kMark = QStringLiteral("○");

} // namespace

// numbers_ and names_ start with one unused entry, so that a grid row number, counted from 1, can
// index them directly. The rows are loaded and filled in before the columns are fitted, because
// the method names take part in the widths.
DlgAncKensaku::DlgAncKensaku(QWidget* parent, clsAnchor& lib, catalogdb::CatalogDatabase& connection)
    : QDialog(parent), lib_(lib), connection_(connection), numbers_(1), names_(1)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    SprdList_ = new widgets::SpreadGrid(this);
    SprdList_->setObjectName(QStringLiteral("SprdList"));
    layout->addWidget(SprdList_, 1);
    auto* bottom = new QHBoxLayout;
    auto* reset = new QPushButton(QStringLiteral("初期設定に戻す"), this);
    reset->setObjectName(QStringLiteral("CmdDefault"));
    ChkInput_ = new QCheckBox(QStringLiteral("編集モード"), this);
    ChkInput_->setObjectName(QStringLiteral("ChkInput"));
    bottom->addWidget(reset);
    bottom->addSpacing(12);
    bottom->addWidget(ChkInput_);
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    QPushButton* ok = buttons.ok;
    ok->setObjectName(QStringLiteral("CmdOK"));
    buttons.cancel->setObjectName(QStringLiteral("CmdCancel"));
    bottom->addLayout(buttons.row, 1);
    layout->addLayout(bottom);

    widgets::SpreadGrid& grid = *SprdList_;
    widgets::CommonControl::SetSpreadStyle(grid);
    grid.setMaxCols(kExplainCol);
    grid.setMaxRows(0);
    grid.setBlockSelection(false);
    grid.setColumnHeaderRows(3);
    // One width per column starting with the row header column 0, so the list needs kExplainCol +
    // 1 = 17 entries; a new column needs a new width here.
    const double widths[] = {3, 25.37, 6.62, 6.62, 6, 6, 6, 6, 6, 5, 5, 5, 5.25, 5.25, 5.5, 5.5, 5.62};
    for (int col = 0; col <= kExplainCol; ++col) {
        grid.setColumnWidthChars(col, widths[col]);
    }
    // The design heights, or more where the program's font needs it.
    const int line = grid.fontMetrics().lineSpacing();
    grid.setHeaderRowHeight(0, std::max(pointsToPixels(11.59), line + 6));
    grid.setHeaderRowHeight(1, std::max(pointsToPixels(10.91), line + 6));
    grid.setHeaderRowHeight(2, std::max(pointsToPixels(37.5), 3 * line + 6));
    // The corner above the row headers becomes one cell over all three header rows.
    grid.setHeaderSpan(0, 0, 3, 1);
    struct Head {
        int headerRow, col, rowSpan, colSpan;
        const char* text;
    };
    // Spans must tile the three header rows without overlap. For example, the group at column 5
    // spans 4 columns (5 to 8); in the row below, one caption takes columns 5 to 7 and another
    // takes column 8 down through two rows.
    const Head heads[] = {
        {0, 1, 3, 1, "工法名"},
        {0, 2, 1, 3, "引張材の構成"},
        {0, 5, 1, 4, "応力の伝達方式"},
        {0, 9, 1, 3, "定着機構"},
        {0, 12, 1, 2, "加工条件"},
        {0, 14, 1, 2, "評定・審査機関"},
        {0, 16, 3, 1, "説明"},
        {1, 2, 1, 2, "PC鋼材"},
        {1, 4, 2, 1, "連続\n繊維\n補強材"},
        {1, 5, 1, 3, "摩擦型"},
        {1, 8, 2, 1, "拡孔\n支圧型"},
        {1, 9, 2, 1, "くさび"},
        {1, 10, 2, 1, "ナット"},
        {1, 11, 2, 1, "くさび\nナット"},
        {1, 12, 1, 2, "組立加工"},
        {1, 14, 2, 1, "砂防"},
        {1, 15, 2, 1, "土木"},
        {2, 2, 1, 1, "合成樹脂\n被覆"},
        {2, 3, 1, 1, "シース材\n主体"},
        {2, 5, 1, 1, "引張力"},
        {2, 6, 1, 1, "圧縮力"},
        {2, 7, 1, 1, "圧縮力\n(荷重\n分散型)"},
        {2, 12, 1, 1, "現場"},
        {2, 13, 1, 1, "工場"},
    };
    for (const Head& h : heads) {
        grid.setHeaderText(h.headerRow, h.col, QString::fromUtf8(h.text));
        if (h.rowSpan > 1 || h.colSpan > 1) {
            grid.setHeaderSpan(h.headerRow, h.col, h.rowSpan, h.colSpan);
        }
    }

    std::vector<basSelectAnc::SearchConditionRow> rows;
    basSelectAnc::LoadSearchConditionRows(connection_, false, rows, lib_.Sink());
    FillRows(rows);

    explain_ = [this](std::int16_t number, const std::string& name) {
        frmAncKaisetuDlg::ShowForm(this, lib_, number, name);
    };
    connect(SprdList_, &widgets::SpreadGrid::clicked, this, &DlgAncKensaku::SprdList_Click);
    // Rows below 1 are turned away because entry 0 of numbers_ is only a placeholder, and the
    // upper bound keeps the index inside the vector.
    connect(SprdList_, &widgets::SpreadGrid::buttonClicked, this, [this](int col, int row) {
        if (col == kExplainCol && row >= 1 && row < static_cast<int>(numbers_.size())) {
            explain_(numbers_[static_cast<std::size_t>(row)], names_[static_cast<std::size_t>(row)]);
        }
    });
    connect(reset, &QPushButton::clicked, this, &DlgAncKensaku::CmdDefault_Click);
    connect(ok, &QPushButton::clicked, this, &DlgAncKensaku::CmdOK_Click);

    // Every header and method name whole, at the program's font: the grid
    // is as wide as its columns, the window as its content; the user may
    // make it larger and it keeps the size.
    grid.fitColumnsToTexts();
    SprdList_->setMinimumWidth(grid.fullWidth());
    SprdList_->setMinimumHeight(widgets::twipsToPixels(3000));
    // The width follows the content, while the height is at least 7290 twips even when there are
    // few rows.
    resize(sizeHint().expandedTo(QSize(0, widgets::twipsToPixels(7290))));
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("DlgAncKensaku"));
}

// Blocks until the dialog closes, then reads the flag while the dialog object still exists.
std::int16_t DlgAncKensaku::ShowForm(QWidget* parent, clsAnchor& lib, catalogdb::CatalogDatabase& connection)
{
    DlgAncKensaku dialog(parent, lib, connection);
    dialog.exec();
    return dialog.savedFlag();
}

// Sets the grid's row count to `row`, so it has to be called with rows in ascending order; a
// smaller number would cut off the rows after it.
void DlgAncKensaku::AddGridRow(int row)
{
    widgets::SpreadGrid& grid = *SprdList_;
    grid.setMaxRows(row);
    grid.setRowHeightPoints(row, kRowHeight);
    grid.setCellType(kNameCol, row, widgets::CellType::StaticText);
    for (int col = kFirstMarkCol; col <= kLastMarkCol; ++col) {
        grid.setCellType(col, row, widgets::CellType::StaticText);
        grid.setAlignment(col, row, Qt::AlignCenter);
        grid.setText(col, row, QString());
    }
    grid.setCellType(kExplainCol, row, widgets::CellType::Button);
    grid.setCaption(kExplainCol, row, QStringLiteral("説明"));
}

// Replaces the whole table. The grid rows, rowMap_, numbers_ and names_ are reset and refilled
// together, because the row number is what links them; changing one alone would tie marks to the
// wrong method.
void DlgAncKensaku::FillRows(const std::vector<basSelectAnc::SearchConditionRow>& rows)
{
    widgets::SpreadGrid& grid = *SprdList_;
    grid.setRedraw(false);
    grid.setMaxRows(0);
    rowMap_ = IdConvertor();
    // Entry 0 is put back so that the first method lands at index 1, its grid row.
    numbers_.assign(1, 0);
    names_.assign(1, std::string());
    int row = 0;
    for (const basSelectAnc::SearchConditionRow& method : rows) {
        ++row;
        AddGridRow(row);
        grid.setText(kNameCol, row, QString::fromStdString(method.KouhouName));
        numbers_.push_back(method.KouhouID);
        names_.push_back(method.KouhouName);
        rowMap_.AddId(static_cast<std::int16_t>(row), method.KouhouID);
        for (int number = 1; number <= CDataCheck::kMarkCount; ++number) {
            if (method.HasMark(number)) {
                // Mark n sits in column n + 1, so mark 5 goes to column 6; RowsOfGrid() reverses
                // this with col - 1.
                grid.setText(number + 1, row, kMark);
            }
        }
    }
    grid.setRedraw(true);
}

// Rebuilds the rows from what the grid shows. The method's number comes from rowMap_ and its name
// from names_, not from the grid text, so only the marks are read from cells.
std::vector<basSelectAnc::SearchConditionRow> DlgAncKensaku::RowsOfGrid() const
{
    std::vector<basSelectAnc::SearchConditionRow> rows;
    for (int row = 1; row <= SprdList_->maxRows(); ++row) {
        basSelectAnc::SearchConditionRow method;
        method.KouhouID = rowMap_.ToOldId(row);
        method.KouhouName = names_[static_cast<std::size_t>(row)];
        for (int col = kFirstMarkCol; col <= kLastMarkCol; ++col) {
            method.SetMark(col - 1, !SprdList_->text(col, row).isEmpty());
        }
        rows.push_back(std::move(method));
    }
    return rows;
}

// Toggles one mark, but only in edit mode and only inside the mark columns of an existing row.
// Clicks on headers, names and the explanation column fall through here without effect.
void DlgAncKensaku::SprdList_Click(int col, int row)
{
    if (!ChkInput_->isChecked() || col < kFirstMarkCol || col > kLastMarkCol || row < 1 || row > SprdList_->maxRows()) {
        return;
    }
    SprdList_->setText(col, row, SprdList_->text(col, row).isEmpty() ? kMark : QString());
    // Never cleared again, so toggling a mark twice still makes OK ask about saving.
    changed_ = true;
}

// Without changes the dialog closes with no question and no write. Otherwise the user must
// confirm; answering no, or a failed save, leaves the window open with the edits still in the
// grid. saved_ is set only after a successful save.
void DlgAncKensaku::CmdOK_Click()
{
    if (!changed_) {
        accept();
        return;
    }
    const MessageAnswer answer = lib_.Sink().show(Message{"データを更新しますか？", kCaption, MessageIcon::Information,
                                                          MessageButtons::YesNo, MessageAnswer::Yes});
    if (answer != MessageAnswer::Yes) {
        return;
    }
    if (!basSelectAnc::SaveSearchConditionRows(connection_, RowsOfGrid(), lib_.Sink())) {
        return;
    }
    saved_ = true;
    accept();
}

// Asks first, because the refill discards any marks edited so far.
void DlgAncKensaku::CmdDefault_Click()
{
    const MessageAnswer answer =
        lib_.Sink().show(Message{"登録値を既定値に戻します。よろしいですか？", kCaption, MessageIcon::Information,
                                 MessageButtons::YesNo, MessageAnswer::Yes});
    if (answer != MessageAnswer::Yes) {
        return;
    }
    std::vector<basSelectAnc::SearchConditionRow> rows;
    // A failed read (shown by the store) keeps the table as it stands.
    if (!basSelectAnc::LoadSearchConditionRows(connection_, true, rows, lib_.Sink())) {
        return;
    }
    // The defaults count as an edit, so OK will ask and then save them; closing by Cancel leaves
    // the stored rows as they were.
    changed_ = true;
    FillRows(rows);
}

} // namespace tarvek::anchor::forms

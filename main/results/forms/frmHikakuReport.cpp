/*
 * Shows the proposals in a grid, lets the user tick those to compare and writes the ticked ones to
 * a workbook. The constructor sets up the grid with InitHeaders and Fill before it connects the
 * signals. After that checkClicked keeps three things in step: the box in the grid, the row's
 * entry in checks_ and the row's colour. The title and the web choice are written straight into
 * the caller's variables, so they change without a confirming button. CmdExcel_Click reads checks_
 * and the title, asks for a file name, and opens the book only if the writer reports it finished.
 */
#include "main/results/forms/frmHikakuReport.h"

#include "common/ErrorReport.h"
#include "common/forms/FileDialogs.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "main/data/CDataProposalList.h"
#include "main/results/forms/ListPainting.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/WaitWindow.h"
#include "platform/xlsx/ExcelModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <array>
#include <exception>

namespace tarvek::results {

using forms::qs;
using widgets::SpreadGrid;
using namespace painting;

// The proposals, the title, the web flag, the cost source, the pictures and the sink are kept as
// pointers, so the caller's objects must outlive the window. The output parts left empty are
// filled by WithDefaults, so chooseFile and openFile can be called later without a test.
frmHikakuReport::frmHikakuReport(const casedata::CDataProposalList& proposals, std::string& title,
                                 std::int16_t& webPageFlag, ComparisonWindowSetup setup, PatternCostSource& costs,
                                 ComparisonPictures& pictures, MessageSink& sink, QWidget* parent,
                                 WorkbookOutput output)
    : QDialog(parent), proposals_(&proposals), title_(&title), webPageFlag_(&webPageFlag), setup_(std::move(setup)),
      costs_(&costs), pictures_(&pictures), sink_(&sink), output_(WithDefaults(std::move(output), sink)),
      checks_(proposals.Count())
{
    setObjectName(QStringLiteral("frmHikakuReport"));
    setWindowTitle(QStringLiteral("比較表作成"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("タイトル")));
    titleField_ = new QLineEdit;
    titleField_->setObjectName(QStringLiteral("imTTitle"));
    titleRow->addWidget(titleField_, 1);

    auto* label = new QLabel(qs(ComparisonBodyLabel(setup_.bodyKindName)));
    label->setObjectName(QStringLiteral("LblHanryokutai"));
    grid_ = new SpreadGrid;
    grid_->setObjectName(QStringLiteral("SpreadBaseList"));

    auto* notes = new QVBoxLayout;
    for (const char* note : {"※ 選択は複数チェックできます。", "※ チェックの上から順に1案、2案　・・・　と出力します。",
                             "※ 選択状態は保存されません。"}) {
        auto* l = new QLabel(QString::fromUtf8(note));
        l->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
        notes->addWidget(l);
    }

    internet_ = new QCheckBox(QStringLiteral("Webページへの参照を有効にする"));
    internet_->setObjectName(QStringLiteral("ChkInternet"));
    page_ = new QTextBrowser;
    page_->setObjectName(QStringLiteral("WebBrowser1"));
    // A click on a link in the page does not navigate, so the browser keeps showing the local
    // page.
    page_->setOpenLinks(false);

    auto* excel = new QPushButton(QStringLiteral("Excel出力"));
    excel->setObjectName(QStringLiteral("CmdExcel"));
    excel->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("閉じる"));
    close->setObjectName(QStringLiteral("CmdClose"));
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(notes);
    buttons->addStretch(1);
    buttons->addWidget(excel);
    buttons->addWidget(close);

    auto* left = new QVBoxLayout;
    left->addLayout(titleRow);
    left->addWidget(label);
    left->addWidget(grid_, 1);
    left->addLayout(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(internet_);
    right->addWidget(page_, 1);
    auto* root = new QHBoxLayout(this);
    root->addLayout(left, 3);
    root->addLayout(right, 1);

    // Form_Load
    internet_->setChecked(*webPageFlag_ == 1);
    // This writes the state of the check box back into the caller's flag, so the box must already
    // carry the stored choice. Called earlier, it would overwrite a stored 1 with 0.
    ShowExplanationPage();
    widgets::CommonControl::SetSpreadStyle(*grid_);
    InitHeaders();
    Fill();
    // Set before textChanged is connected, so loading the title does not write it back to the
    // caller.
    titleField_->setText(qs(*title_));

    // Each edit reaches the caller's title at once; CmdExcel_Click relies on this when it reads
    // the title from there and not from the field.
    connect(titleField_, &QLineEdit::textChanged, this, [this](const QString& text) { *title_ = text.toStdString(); });
    connect(grid_, &SpreadGrid::buttonClicked, this, &frmHikakuReport::checkClicked);
    // clicked is emitted for the user's action and not for setChecked, so opening the window does
    // not open the web page. Turning the choice off only stores the flag and reloads the local
    // page.
    connect(internet_, &QCheckBox::clicked, this, [this](bool on) {
        ShowExplanationPage();
        if (on && setup_.openWebPage) {
            setup_.openWebPage(*sink_);
        }
    });
    connect(excel, &QPushButton::clicked, this, [this] {
        // The book's writer may throw; the exception is reported here and does not reach Qt's
        // event loop.
        try {
            CmdExcel_Click();
        } catch (const std::exception& error) {
            ShowRunError(*sink_, "比較表作成", error);
        }
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    grid_->setMinimumWidth(grid_->fullWidth());
    // Room for the header and at least twelve rows; with rows of 20 pixels that is the header's
    // height plus 240.
    grid_->setMinimumHeight(grid_->view()->horizontalHeader()->height() +
                            12 * grid_->view()->verticalHeader()->defaultSectionSize());
    page_->setMinimumWidth(260);
    adjustSize();
    forms::ResizableAndRemembered(*this, QStringLiteral("frmHikakuReport"));
}

void frmHikakuReport::InitHeaders()
{
    const std::vector<ComparisonColumn> cols = ComparisonColumns(setup_.options);
    grid_->setMaxCols(kComparisonColumns);
    grid_->setColumnHeaderRows(kComparisonHeaderRows);
    for (int c = 1; c <= kComparisonColumns; ++c) {
        // Grid columns count from 1 and the vector from 0, so column 10 is described by cols[9].
        const ComparisonColumn& col = cols[static_cast<std::size_t>(c - 1)];
        // Header rows count from 0: the first row holds the captions and group titles, the second the amounts.
        if (col.spansBothHeaderRows) {
            grid_->setHeaderText(0, c, qs(col.header1));
            grid_->setHeaderSpan(0, c, 2, 1);
        } else {
            grid_->setHeaderText(0, c, qs(col.header1));
            grid_->setHeaderText(1, c, qs(col.header2));
        }
        grid_->setColumnWidthChars(c, col.width);
        grid_->setColumnHidden(c, col.hidden);
    }
    // group titles over their columns
    grid_->setHeaderSpan(0, 10, 1, 2);
    // With the spans before and after this one, the titles cover columns 10 and 11, 12 and 13, and
    // 15 and 16. Column 14 keeps a heading of its own.
    grid_->setHeaderSpan(0, 12, 1, 2);
    grid_->setHeaderSpan(0, 15, 1, 2);
}

// Only texts, colours and locks are set here. No box is ticked, so the window opens without a
// selection.
void frmHikakuReport::Fill()
{
    const int rows = proposals_->Count();
    grid_->setRedraw(false);
    grid_->setMaxRows(rows);
    for (int r = 1; r <= rows; ++r) {
        // Proposals are numbered from 1 like the grid's rows, and Item takes that number as 16
        // bits.
        const std::array<ListCell, kComparisonColumns> cells =
            ComparisonRowCells(*proposals_->Item(static_cast<std::int16_t>(r)));
        grid_->setCellType(kProposalCheckColumn, r, widgets::CellType::CheckBox);
        grid_->setAlignment(kProposalCheckColumn, r, Qt::AlignCenter);
        for (int c = 1; c <= kComparisonColumns; ++c) {
            if (c == kProposalCheckColumn) {
                continue;
            }
            const ListCell& cell = cells[static_cast<std::size_t>(c - 1)];
            grid_->setText(c, r, qs(cell.text));
            grid_->setForeColor(c, r, cell.colour == CellColour::Red ? kRed : kBlack);
            grid_->setAlignment(c, r, AlignmentOf(cell.align));
            // The columns before the third stay unlocked, so the box can still be changed once
            // protection is on.
            if (c >= 3) {
                grid_->setLocked(c, r, true);
            }
        }
    }
    grid_->setProtect(true);
    // A list to pick from: its locked columns keep the sheet's colour.
    grid_->setLockBackColor(grid_->style().back);
    grid_->setRedraw(true);
}

// Columns 1 and 2 keep their colour. Only the paint changes here; the caller must have updated
// checks_ already.
void frmHikakuReport::MarkProposalRow(int row, bool on)
{
    for (int c = 3; c <= kComparisonColumns; ++c) {
        grid_->setBackColor(c, row, on ? kPicked : kWhite);
    }
}

// Stores the web choice, then tries the explanation page, the error page and finally a plain text
// with the path that was looked for.
void frmHikakuReport::ShowExplanationPage()
{
    *webPageFlag_ = internet_->isChecked() ? 1 : 0;
    // The window's own page is always the local one; the web page opens in
    // the browser, where a failed address is the browser's to say.
    const std::filesystem::path page = setup_.helpFolder / "indexOff.htm";
    // With an error code the file test answers false for a path that cannot be examined, where the
    // other overload would throw. The code itself is not read, so both tests can share it.
    std::error_code ec;
    if (std::filesystem::is_regular_file(page, ec)) {
        page_->setSource(QUrl::fromLocalFile(qs(page.string())));
        // A page that loads without any text counts as not shown, and the error page takes its
        // place.
        if (!page_->toPlainText().isEmpty()) {
            return;
        }
    }
    const std::filesystem::path error = setup_.helpFolder / "indexErr.htm";
    if (std::filesystem::is_regular_file(error, ec)) {
        page_->setSource(QUrl::fromLocalFile(qs(error.string())));
    } else {
        page_->setPlainText(QStringLiteral("解説ページが見つかりません。\n") + qs(page.string()));
    }
}

void frmHikakuReport::checkClicked(int col, int row)
{
    if (row < 1 || col != kProposalCheckColumn) {
        return;
    }
    // The grid has changed the box before it tells of the click, so this reads the new state.
    const bool on = grid_->isChecked(col, row);
    // A refused tick is taken out of the grid again. The return skips the colouring, so the row
    // does not look picked while checks_ does not hold it.
    if (!checks_.Toggle(row, on, *sink_)) {
        grid_->setChecked(col, row, false);
        return;
    }
    MarkProposalRow(row, on);
}

void frmHikakuReport::CmdExcel_Click()
{
    if (!checks_.HasCheckedProposal()) {
        sink_->show(NothingCheckedMessage());
        return;
    }
    const ProposalSet set = CollectCheckedProposals(*proposals_, checks_.CheckedRows(), *title_);
    QString file = output_.chooseFile(this, qs(std::string(kComparisonFileTitle)) + QStringLiteral(".xlsx"));
    // An empty name means the dialog was cancelled; nothing has been written so far.
    if (file.isEmpty()) {
        return;
    }
    // chooseFile may be the caller's own function, so the ending does not depend on the default
    // dialog having added it.
    file = tarvek::forms::WithWorkbookSuffix(file);
    // The wait cursor goes back also when the book cannot be written.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    xlsx::ExcelOutputState state;
    bool finished = false;
    try {
        finished = WriteComparisonWorkbook(setup_.layoutFile, std::filesystem::path(file.toStdString()),
                                           output_.scratchFolder, set, setup_.workbook, *costs_, *pictures_, state);
    } catch (...) {
        // Override cursors are stacked, so the one set above needs exactly one restore on either
        // way out. The exception goes on to the click handler, which reports it.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // A book that was not finished is not opened, and the window stays as it was.
    if (finished) {
        output_.openFile(file);
    }
}

} // namespace tarvek::results

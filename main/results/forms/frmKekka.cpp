/*
 * Shows the results of the automatic calculation as three grids side by side and sends the
 * buttons' commands to a ResultsSession. The session's ResultList is the one source of texts,
 * ticks and highlights; Refill and paintChecksAndHighlight copy it into the grids after a change.
 * ShowResults loads the session before it builds the window, because the constructor reads the row
 * count and options from it. Long outputs switch the commands off through SetOutputState and on
 * again afterwards. A hand-over to the detailed calculation is only noted while the window is open
 * and carried out by ShowResults after it has closed.
 */
#include "main/results/forms/frmKekka.h"

#include "common/ErrorReport.h"
#include "common/forms/ApplicationTitle.h"
#include "common/forms/FileDialogs.h"
#include "common/forms/QtMessageSink.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "common/vbformat.h"
#include "main/data/SearchTables.h"
#include "main/results/engine/CostListWorkbook.h"
#include "main/results/forms/ListPainting.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/WaitWindow.h"
#include "platform/xlsx/ExcelModule.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <exception>

namespace tarvek::results {

using forms::qs;
using widgets::SpreadGrid;
using namespace painting;

namespace {

// Sizes one of the three grids and writes its headings. The cell texts come later from Refill,
// which relies on the column and row counts set here.
void SetUpGrid(SpreadGrid& grid, ListKind kind, const ResultList& list)
{
    widgets::CommonControl::SetSpreadStyle(grid);
    const std::vector<ColumnSpec> columns = ListColumns(kind, list.options());
    grid.setMaxCols(static_cast<int>(columns.size()));
    grid.setMaxRows(list.RowCount());
    grid.setColumnHeaderRows(kHeaderRows);
    // Column 0 is the row-number column. Only the pattern list gets a heading for it, since the
    // other two lists hide their row numbers.
    if (kind == ListKind::Pattern) {
        grid.setHeaderText(0, 0, QStringLiteral("No."));
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // The column descriptions count from 0, the grid's columns from 1, because 0 is taken by
        // the row numbers.
        const int col = static_cast<int>(c) + 1;
        for (int h = 0; h < kHeaderRows; ++h) {
            grid.setHeaderText(h, col, qs(columns[c].header[static_cast<std::size_t>(h)]));
        }
        grid.setColumnWidthChars(col, columns[c].width);
        grid.setColumnHidden(col, columns[c].hidden);
    }
    // headings over several header rows or columns
    switch (kind) {
    case ListKind::Pattern:
        // The check column is one heading over the full header height. The columns listed below
        // join three header rows in the same way.
        grid.setHeaderSpan(0, kCheckColumn, kHeaderRows, 1);
        for (const int col : {2, 3, 4, 5, 6, 7, kBodySpecColumn}) {
            grid.setHeaderSpan(0, col, 3, 1);
        }
        break;
    case ListKind::Detail:
        // The top row has three group titles over columns 1 to 3, 4 to 6, and 7 to the last. The
        // third width is the number of columns left after the sixth; with 14 columns it would be
        // 8.
        grid.setHeaderSpan(0, 1, 1, 3);
        grid.setHeaderSpan(0, 4, 1, 3);
        grid.setHeaderSpan(0, 7, 1, kDetailColumns - 6);
        // Below the first title, columns 1 and 2 share one heading two rows high and column 3 has
        // its own of the same height.
        grid.setHeaderSpan(1, 1, 2, 2);
        grid.setHeaderSpan(1, 3, 2, 1);
        for (const int col : {4, 5, 6}) {
            grid.setHeaderSpan(1, col, 2, 1);
        }
        // Columns 7 to 9 and 10 to 12 get a subtitle one row high, so the header row beneath keeps
        // a separate heading for each column.
        grid.setHeaderSpan(1, 7, 1, 3);
        grid.setHeaderSpan(1, 10, 1, 3);
        break;
    case ListKind::Total:
        // One title runs over the whole list, and the first two columns have headings two rows
        // high beneath it.
        grid.setHeaderSpan(0, 1, 1, kTotalColumns);
        grid.setHeaderSpan(1, 1, 2, 1);
        grid.setHeaderSpan(1, 2, 2, 1);
        break;
    }
}

} // namespace

// The session and the sink are kept as pointers and must outlive the window. The session has to be
// loaded already, since its options and row count shape the widgets and grids built here.
frmKekka::frmKekka(ResultsSession& session, const ResultsWindowLabels& labels, MessageSink& sink, QWidget* parent,
                   WorkbookOutput workbook)
    : QDialog(parent), session_(&session), sink_(&sink), workbook_(std::move(workbook)), labels_(labels),
      reportsStandIn_(sink)
{
    // Fills the parts the caller left empty, so CmdExcelSelf_Click can call chooseFile and
    // openFile without testing them.
    workbook_ = WithDefaults(std::move(workbook_), *sink_);
    setObjectName(QStringLiteral("frmKekka"));
    setWindowTitle(QStringLiteral("自動計算結果"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    const ResultListOptions& options = session.List().options();

    auto* top = new QHBoxLayout;
    auto* lblPr = new QLabel(QStringLiteral("必要抑止力 = ") + qs(vb::Format(labels.requiredForce, "0.0")) +
                             QStringLiteral(" (kN/m)"));
    lblPr->setObjectName(QStringLiteral("LblPr"));
    top->addWidget(lblPr);
    auto* tdLimit =
        new QLabel(QStringLiteral("Td制限 ") + qs(vb::Format(labels.tdLimit, "0.0")) + QStringLiteral(" (kN/本)"));
    tdLimit->setObjectName(QStringLiteral("LblTdLimit"));
    tdLimit->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: rgb(215,235,255); "
                                          "border: 1px solid rgb(0,0,192); padding: 2px 8px;"));
    tdLimit->setVisible(labels.tdLimitOn);
    top->addWidget(tdLimit);
    QPushButton* explainAnchor = button("TvFlatBtn1", QStringLiteral("解説"));
    QPushButton* explainBody = button("TvFlatBtn2", QStringLiteral("解説"));
    for (QPushButton* b : {explainAnchor, explainBody}) {
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("color: blue;"));
    }
    top->addWidget(explainAnchor);
    top->addWidget(explainBody);
    auto* frameName = new QLabel(QStringLiteral("反力体種別 ( ") + qs(labels.bodyKindName) + QStringLiteral(" )"));
    frameName->setObjectName(QStringLiteral("LblFrameName"));
    top->addWidget(frameName, 1);
    QPushButton* catalogue = button("CmdNijiList", QStringLiteral("規格一覧"));
    catalogue->setStyleSheet(QStringLiteral("background: rgb(192,255,192);"));
    catalogue->setVisible(options.typeHan >= 6);
    top->addWidget(catalogue);
    QPushButton* excel = button("CmdExcelSelf", QStringLiteral("Excel"));
    excel->setToolTip(QStringLiteral("Excelに出力"));
    QPushButton* copy = button("CmdCopy", QStringLiteral("コピー"));
    copy->setToolTip(QStringLiteral("クリップボードにコピー"));
    QPushButton* sort = button("CmdSort", QStringLiteral("並べ替え"));
    top->addWidget(excel);
    top->addWidget(copy);
    top->addWidget(sort);

    base_ = new SpreadGrid;
    base_->setObjectName(QStringLiteral("SpreadBaseList"));
    detail_ = new SpreadGrid;
    detail_->setObjectName(QStringLiteral("SpreadKekka"));
    total_ = new SpreadGrid;
    total_->setObjectName(QStringLiteral("SpreadTotal"));
    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    lists->addWidget(base_, 7);
    lists->addWidget(detail_, 6);
    lists->addWidget(total_, 2);

    // the lower part: list outputs, anchor outputs, cost summaries
    auto* ichiran = new QGroupBox(QStringLiteral("一覧表"));
    ichiran->setObjectName(QStringLiteral("ShapeIchiran"));
    auto* ichiranLayout = new QVBoxLayout(ichiran);
    auto* optAmount = new QRadioButton(QStringLiteral("金額"));
    optAmount->setObjectName(QStringLiteral("OptIchiranType0"));
    // Amounts are the choice at the start, so CostListKind answers 0 until the user picks the
    // other button.
    optAmount->setChecked(true);
    auto* optDays = new QRadioButton(QStringLiteral("金額＋施工日数"));
    optDays->setObjectName(QStringLiteral("OptIchiranType1"));
    // Without days in the options the second kind cannot be picked, and the cost list stays one of
    // amounts only.
    optDays->setEnabled(options.days);
    auto* optRow = new QHBoxLayout;
    optRow->addWidget(optAmount);
    optRow->addWidget(optDays);
    ichiranLayout->addLayout(optRow);
    auto* ichiranButtons = new QHBoxLayout;
    QPushButton* listWord = button("CmdIchiranWord", QStringLiteral("Word"));
    QPushButton* listPreview = button("CmdIchiranPreview", QStringLiteral("プレビュー"));
    QPushButton* listPrint = button("CmdIchiranPrinter", QStringLiteral("工事費一覧表印刷"));
    ichiranButtons->addWidget(listWord);
    ichiranButtons->addWidget(listPreview);
    ichiranButtons->addWidget(listPrint);
    ichiranLayout->addLayout(ichiranButtons);

    auto* frameButtons = new QWidget;
    frameButtons->setObjectName(QStringLiteral("FrameButtons"));
    auto* fb = new QVBoxLayout(frameButtons);
    fb->setContentsMargins(0, 0, 0, 0);
    auto* condRow = new QHBoxLayout;
    QPushButton* condWord = button("CmdAncJyouken0", QStringLiteral("Word"));
    QPushButton* condPreview = button("CmdAncJyouken1", QStringLiteral("プレビュー"));
    QPushButton* condPrint = button("CmdAncJyouken2", QStringLiteral("アンカー選定条件印刷"));
    for (QPushButton* b : {condWord, condPreview, condPrint})
        condRow->addWidget(b);
    fb->addLayout(condRow);
    auto* reportRow = new QHBoxLayout;
    QPushButton* reportWord = button("CmdAnchorReport2", QStringLiteral("Word"));
    QPushButton* reportPreview = button("CmdAnchorReport1", QStringLiteral("プレビュー"));
    QPushButton* reportPrint = button("CmdAnchorReport0", QStringLiteral("アンカー報告書印刷"));
    reportRow->addWidget(reportWord);
    reportRow->addWidget(reportPreview);
    reportRow->addWidget(reportPrint);
    fb->addLayout(reportRow);
    QPushButton* ranges = button("CmdHanryokutai", QStringLiteral("反力体範囲別計算"));
    fb->addWidget(ranges);

    auto* rodo = new QGroupBox;
    rodo->setObjectName(QStringLiteral("FrameRodo"));
    auto* rodoLayout = new QVBoxLayout(rodo);
    auto* label5 = new QLabel(QStringLiteral("　概算工事費（延長１０．０m当り） 総括表"));
    label5->setObjectName(QStringLiteral("Label5"));
    rodoLayout->addWidget(label5);
    auto* gaisanRow = new QHBoxLayout;
    QPushButton* gaisanAnchor = button("CmdGaisan0", QStringLiteral("アンカー工"));
    QPushButton* gaisanBody = button("CmdGaisan1", QStringLiteral("反力体工"));
    QPushButton* gaisanMaint = button("CmdGaisan2", QStringLiteral("維持管理工"));
    gaisanMaint->setEnabled(options.maintenance);
    QPushButton* maintPage = button("TvFlatBtnIjikanri", QStringLiteral("維持管理について"));
    maintPage->setFlat(true);
    maintPage->setStyleSheet(QStringLiteral("color: blue;"));
    gaisanRow->addWidget(gaisanAnchor);
    gaisanRow->addWidget(gaisanBody);
    gaisanRow->addWidget(gaisanMaint);
    gaisanRow->addWidget(maintPage);
    rodoLayout->addLayout(gaisanRow);

    auto* lower = new QHBoxLayout;
    lower->addWidget(ichiran);
    lower->addWidget(frameButtons);
    lower->addWidget(rodo, 1);

    auto* comments = new QHBoxLayout;
    auto* genba = new QLabel(QStringLiteral("反力体規格の”－”となる場合は、設置範囲ごとに断面形状が異なるためです"));
    genba->setObjectName(QStringLiteral("LblGenbaComment"));
    genba->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    genba->setWordWrap(true);
    comments->addWidget(genba, 1);
    auto* bikou = new QLabel(QStringLiteral("※ここでの金額は、概算数量と参考価格による概算工事費です。\n"
                                            "必要な場合は、メーカー等に確認することをお勧めします。"));
    bikou->setObjectName(QStringLiteral("LblBikou"));
    bikou->setStyleSheet(QStringLiteral("color: red;"));
    comments->addWidget(bikou);

    auto* bottom = new QHBoxLayout;
    QPushButton* settingAnchor = button("CmdSettingAnchor", QStringLiteral("アンカー設定へ（詳細計算）"));
    QPushButton* quantity = button("CmdAncSuuryouList", QStringLiteral("数量計算（アンカー工）"));
    QPushButton* hikaku = button("CmdHikakuTable", QStringLiteral("比較表"));
    QPushButton* close = button("CmdClose", QStringLiteral("閉じる"));
    bottom->addWidget(settingAnchor);
    bottom->addWidget(quantity);
    bottom->addWidget(hikaku);
    bottom->addStretch(1);
    bottom->addWidget(close);

    auto* frame = new QWidget;
    // SetOutputState finds this widget by its name. The lists and the buttons placed inside it are
    // switched off together; the bottom row lies outside and is handled button by button.
    frame->setObjectName(QStringLiteral("Frame"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addLayout(top);
    frameLayout->addLayout(lists, 1);
    frameLayout->addLayout(lower);
    frameLayout->addLayout(comments);
    auto* root = new QVBoxLayout(this);
    root->addWidget(frame, 1);
    root->addLayout(bottom);
    // Shown or hidden only once they sit in the window: a widget without a
    // parent that is shown becomes a window of its own.
    for (QPushButton* b : {condWord, condPreview, condPrint})
        b->setVisible(labels.selectionConditions);
    genba->setVisible(options.typeHan == 0 || options.typeHan == 1 || options.typeHan == 4);

    // The grids need their columns and rows before their scroll bars are linked and their widths
    // measured below.
    buildLists();

    // the three lists keep their rows side by side
    const std::array<SpreadGrid*, 3> grids{base_, detail_, total_};
    for (SpreadGrid* g : grids) {
        // The array is captured by value because it is local to the constructor, while the
        // connection lives as long as the window.
        connect(g->view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, grids](int value) {
            // Setting the other scroll bars makes them emit valueChanged in turn. If the pattern
            // list is scrolled to row position 8, the other two are set to 8 and their own signals
            // return here at once; without the flag the handlers would call each other again.
            if (syncing_) {
                return;
            }
            syncing_ = true;
            for (SpreadGrid* other : grids) {
                other->view()->verticalScrollBar()->setValue(value);
            }
            syncing_ = false;
        });
    }
    // Connected after buildLists, so ticks set while the lists are built do not count as clicks.
    connect(base_, &SpreadGrid::buttonClicked, this, &frmKekka::checkClicked);

    // The commands go through run, so an exception in one of them becomes a message and the window
    // stays usable.
    connect(sort, &QPushButton::clicked, this, [this] { run([this] { CmdSort_Click(); }); });
    connect(copy, &QPushButton::clicked, this, [this] { run([this] { CmdCopy_Click(); }); });
    connect(close, &QPushButton::clicked, this, [this] { run([this] { CmdClose_Click(); }); });
    connect(settingAnchor, &QPushButton::clicked, this, [this] { run([this] { CmdSettingAnchor_Click(); }); });
    connect(quantity, &QPushButton::clicked, this, [this] { run([this] { session_->Quantity(); }); });
    connect(ranges, &QPushButton::clicked, this, [this] { run([this] { session_->RangeBodies(); }); });
    connect(catalogue, &QPushButton::clicked, this, [this] { run([this] { session_->ProductCatalogue(); }); });
    connect(explainAnchor, &QPushButton::clicked, this, [this] { run([this] { session_->Explanation(0); }); });
    connect(explainBody, &QPushButton::clicked, this, [this] { run([this] { session_->Explanation(1); }); });
    connect(maintPage, &QPushButton::clicked, this, [this] { run([this] { session_->Explanation(2); }); });
    // The position in the array is the number given to CostSummary: 0 anchor work, 1 reaction
    // bodies, 2 maintenance.
    const std::array<QPushButton*, 3> gaisan{gaisanAnchor, gaisanBody, gaisanMaint};
    for (int k = 0; k < 3; ++k) {
        // The number is captured by value; a reference to the loop variable would be dead when the
        // button is clicked.
        connect(gaisan[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { run([this, k] { session_->CostSummary(k); }); });
    }
    // Here 0 is print, 1 preview and 2 Word, matching the digits at the end of the object names.
    // The selection conditions below count the other way round, so the two arrays must not be
    // given the same order.
    const std::array<QPushButton*, 3> reports{reportPrint, reportPreview, reportWord};
    for (int k = 0; k < 3; ++k) {
        connect(reports[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { run([this, k] { session_->AnchorReport(k); }); });
    }
    connect(hikaku, &QPushButton::clicked, this, [this] { run([this] { session_->Comparison(); }); });
    connect(excel, &QPushButton::clicked, this, [this] { run([this] { CmdExcelSelf_Click(); }); });
    connect(listPrint, &QPushButton::clicked, this, [this] { run([this] { CmdIchiranPrinter_Click(); }); });
    connect(listPreview, &QPushButton::clicked, this, [this] { run([this] { CmdIchiranPreview_Click(); }); });
    connect(listWord, &QPushButton::clicked, this, [this] { run([this] { CmdIchiranWord_Click(); }); });
    // The order must match the switch in CmdAncJyouken_Click: 0 Word, 1 preview, and 2 print,
    // which is handled there as the default.
    const std::array<QPushButton*, 3> conditions{condWord, condPreview, condPrint};
    for (int k = 0; k < 3; ++k) {
        connect(conditions[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { run([this, k] { CmdAncJyouken_Click(k); }); });
    }

    // the row numbers stand once, beside the pattern list
    detail_->view()->verticalHeader()->setVisible(false);
    total_->view()->verticalHeader()->setVisible(false);
    // about fifteen rows of each list at the least
    for (SpreadGrid* g : grids) {
        g->setMinimumHeight(g->view()->horizontalHeader()->height() +
                            15 * g->view()->verticalHeader()->defaultSectionSize());
    }
    // Measured once the columns have their widths and the row numbers of two lists are hidden.
    // Each list is kept at least as wide as its columns.
    base_->setMinimumWidth(base_->fullWidth());
    detail_->setMinimumWidth(detail_->fullWidth());
    total_->setMinimumWidth(total_->fullWidth());
    adjustSize();
    forms::ResizableAndRemembered(*this, QStringLiteral("frmKekka"));
}

// The button has no parent until a layout takes it over. Auto-default is off so that Enter in the
// dialog does not press it. The object name matters beyond styling, since SetOutputState finds
// some of the buttons by it.
QPushButton* frmKekka::button(const char* name, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// The common frame of the button commands. An exception must not pass through Qt's event loop, so
// those derived from std::exception end here as a message under the window's title.
void frmKekka::run(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        ShowRunError(*sink_, "自動計算結果", error);
    }
}

// Runs once from the constructor: headings and sizes first, then the check cells, the contents,
// the locks and last the protection. Sorting later needs only Refill, because the number of rows
// and the cell types stay the same.
void frmKekka::buildLists()
{
    const ResultList& list = session_->List();
    SetUpGrid(*base_, ListKind::Pattern, list);
    SetUpGrid(*detail_, ListKind::Detail, list);
    SetUpGrid(*total_, ListKind::Total, list);
    for (int r = 1; r <= list.RowCount(); ++r) {
        base_->setCellType(kCheckColumn, r, widgets::CellType::CheckBox);
        base_->setAlignment(kCheckColumn, r, Qt::AlignCenter);
    }
    Refill();
    // only the check boxes can be changed
    for (int r = 1; r <= list.RowCount(); ++r) {
        // The pattern list is locked from column 2 on, which leaves the check boxes in column 1
        // open to the user. The other two lists are locked completely.
        for (int c = 2; c <= kPatternColumns; ++c) {
            base_->setLocked(c, r, true);
        }
        for (int c = 1; c <= kDetailColumns; ++c) {
            detail_->setLocked(c, r, true);
        }
        for (int c = 1; c <= kTotalColumns; ++c) {
            total_->setLocked(c, r, true);
        }
    }
    base_->setProtect(true);
    detail_->setProtect(true);
    total_->setProtect(true);
}

// Rewrites all three lists from the session's list. It serves the first filling and a new sort
// order alike, since after sorting any row may hold another result.
void frmKekka::Refill()
{
    const ResultList& list = session_->List();
    const std::array<std::pair<SpreadGrid*, ListKind>, 3> grids{
        {{base_, ListKind::Pattern}, {detail_, ListKind::Detail}, {total_, ListKind::Total}}};
    for (const auto& [grid, kind] : grids) {
        grid->setRedraw(false);
        for (int r = 1; r <= list.RowCount(); ++r) {
            for (int c = 1; c <= grid->maxCols(); ++c) {
                // The check cell holds a tick and not a text; paintChecksAndHighlight sets it.
                if (kind == ListKind::Pattern && c == kCheckColumn) {
                    continue;
                }
                const ListCell cell = list.CellOf(kind, c, r);
                grid->setText(c, r, qs(cell.text));
                grid->setForeColor(c, r, cell.colour == CellColour::Red ? kRed : kBlack);
                grid->setAlignment(c, r, AlignmentOf(cell.align));
            }
        }
        grid->setRedraw(true);
    }
    // Ticks and highlights belong to results and not to grid rows, so they have to be painted
    // again after the rows were rewritten.
    paintChecksAndHighlight();
}

// Brings ticks, background colours and active cells in line with the session's list. All rows are
// painted, so the row picked before loses its tick and colour without being remembered here.
void frmKekka::paintChecksAndHighlight()
{
    const ResultList& list = session_->List();
    const std::array<std::pair<SpreadGrid*, ListKind>, 3> grids{
        {{base_, ListKind::Pattern}, {detail_, ListKind::Detail}, {total_, ListKind::Total}}};
    for (int r = 1; r <= list.RowCount(); ++r) {
        base_->setChecked(kCheckColumn, r, list.IsChecked(r));
    }
    for (const auto& [grid, kind] : grids) {
        grid->setRedraw(false);
        for (int r = 1; r <= list.RowCount(); ++r) {
            // In the pattern list the painting starts at column 2, so the check column keeps its
            // own background.
            for (int c = kind == ListKind::Pattern ? 2 : 1; c <= grid->maxCols(); ++c) {
                grid->setBackColor(c, r, list.IsPainted(kind, c, r) ? kPicked : kWhite);
            }
        }
        grid->setRedraw(true);
    }
    // A checked row of 0 or one beyond the list leaves the active cells where they are. Otherwise
    // the three lists move to the same row; with row 3 checked, all of them have their active cell
    // in row 3.
    if (const int row = list.CheckedRow(); row > 0 && row <= list.RowCount()) {
        base_->setActiveCell(1, row);
        detail_->setActiveCell(LastDetailColumn(list.options()), row);
        total_->setActiveCell(1, row);
    }
}

void frmKekka::checkClicked(int col, int row)
{
    // A tick changed by the user makes its row the one picked row; no second
    // ticked row can arise from the keyboard.
    if (col != kCheckColumn) {
        return;
    }
    // The session changes the list first, and the grids are then painted from it. The box the user
    // clicked therefore ends up as the list has it, whatever the grid showed in between.
    session_->Click(col, row);
    paintChecksAndHighlight();
}

void frmKekka::CmdSort_Click()
{
    // When the session answers false the grids are left alone, so texts, ticks and scroll position
    // stay as they were.
    if (session_->Sort()) {
        Refill();
    }
}

void frmKekka::CmdCopy_Click()
{
    const std::optional<std::string> text = session_->CopyText();
    // Without a text the clipboard keeps its former content and no message appears.
    if (!text) {
        return;
    }
    QApplication::clipboard()->setText(qs(*text));
    sink_->show(session_->CopiedMessage());
}

void frmKekka::CmdClose_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool close = session_->Close();
    QApplication::restoreOverrideCursor();
    // The session can refuse the closing; the window then stays open with its normal cursor.
    if (close) {
        accept();
    }
}

void frmKekka::CmdSettingAnchor_Click()
{
    // Closing is all that happens here. ShowResults asks the session afterwards whether a
    // hand-over is pending and starts it then. A false answer keeps the window open.
    if (session_->DetailedCalculation()) {
        accept();
    }
}

void frmKekka::CmdExcelSelf_Click()
{
    const ResultList& list = session_->List();
    // An empty list ends the command before the user is asked for a file name.
    if (list.RowCount() == 0) {
        return;
    }
    QString file = workbook_.chooseFile(this, qs(kCostListTitle) + QStringLiteral(".xlsx"));
    // An empty name means the save dialog was cancelled. The window has not been made busy yet, so
    // there is nothing to undo.
    if (file.isEmpty()) {
        return;
    }
    // The ending is applied here as well, because chooseFile can be a function of the caller that
    // returns a name without it.
    file = tarvek::forms::WithWorkbookSuffix(file);
    // busy: closing is refused and the commands are off until the file is written
    struct Busy {
        frmKekka* window;
        explicit Busy(frmKekka* w) : window(w)
        {
            window->SetOutputState(false);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        // Runs on every way out of the command: after the file is opened, on the early return and
        // when an exception passes. Without it a failed output would leave the buttons off and the
        // wait cursor on.
        ~Busy()
        {
            QApplication::restoreOverrideCursor();
            window->SetOutputState(true);
        }
    } busy(this);
    // Declared after busy and therefore destroyed before it, so the window stays busy for as long
    // as the book exists.
    xlsx::Workbook book;
    xlsx::ExcelModule::OpenWorkbook(book, {});
    xlsx::ExcelOutputState state;
    const ResultListOptions& options = list.options();
    // A false answer means the list was not completed. The command then ends without saving, and
    // no file is written under the chosen name.
    if (!ExcelCostList(book, list.CollectListTexts(), list.CheckedRow(), options.days, options.maintenance, state)) {
        return;
    }
    // The file has to be saved before it is opened. If saving throws, openFile is skipped and run
    // reports the failure.
    xlsx::SaveWorkbook(book, std::filesystem::path(file.toStdString()), workbook_.scratchFolder);
    workbook_.openFile(file);
}

// Called with false before an output and with true after it, so calls must come in pairs. Busy and
// DocumentOutput both see to that.
void frmKekka::SetOutputState(bool idle)
{
    // the lists and most buttons, and the three buttons below them; the
    // comparison stays available
    for (const char* name : {"Frame", "CmdSettingAnchor", "CmdAncSuuryouList", "CmdClose"}) {
        // The result of findChild is used without a test, so these names must match the object
        // names given in the constructor. Renaming a widget there means changing the list here.
        findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(idle);
    }
    // The session counts in the opposite sense: idle false means an output is running. closeEvent
    // asks the session, so the window's frame button follows the same state as the commands.
    session_->SetOutputRunning(!idle);
}

void frmKekka::SetReports(MainReportBuilders* builders, frmPreview::Hooks hooks)
{
    reports_ = builders != nullptr ? builders : &reportsStandIn_;
    previewHooks_ = std::move(hooks);
}

// Gives the list kind the builders expect: 1 for amounts and days, 0 for amounts. The radio button
// is looked up by the name set in the constructor, and its state is read anew for each output.
int frmKekka::CostListKind() const
{
    return findChild<QRadioButton*>(QStringLiteral("OptIchiranType1"))->isChecked() ? 1 : 0;
}

void frmKekka::CmdIchiranPrinter_Click()
{
    if (session_->List().RowCount() == 0) {
        return;
    }
    // The request carries only a pointer to these texts, so they are kept in a local variable that
    // lives until the printing call returns.
    const std::vector<std::vector<std::string>> texts = session_->List().CollectListTexts();
    setEnabled(false);
    // Enables the window again when the function is left, also by an exception; otherwise a failed
    // print would leave it locked.
    struct Enable {
        frmKekka* window;
        ~Enable() { window->setEnabled(true); }
    } enable{this};
    // The braces fill kind, number, header type, scale in percent and the list texts in that
    // order. The range data is left out and stays null, as it belongs to another report kind.
    frmPreview::NotShowForm(this, *reports_, {MainReportKind::CostList, CostListKind(), 0, 100, &texts}, previewHooks_);
}

void frmKekka::CmdIchiranPreview_Click()
{
    if (session_->List().RowCount() == 0) {
        return;
    }
    // A snapshot of the list as it stands now, in its present sort order. The request points to it
    // and does not hold a copy.
    const std::vector<std::vector<std::string>> texts = session_->List().CollectListTexts();
    frmPreview::ShowForm(this, *reports_, false, {MainReportKind::CostList, CostListKind(), 0, 100, &texts},
                         previewHooks_);
}

void frmKekka::CmdIchiranWord_Click()
{
    if (session_->List().RowCount() == 0) {
        return;
    }
    const std::vector<std::vector<std::string>> texts = session_->List().CollectListTexts();
    // Read before the output starts, so the document keeps the kind chosen at the click.
    const int kind = CostListKind();
    // The texts can be captured by reference because DocumentOutput calls the function before it
    // returns. The body kind's name serves as the document's title.
    DocumentOutput([this, &texts, kind](DocumentStop& stop) {
        return reports_->DocumentCostList(labels_.bodyKindName, kind, texts, stop);
    });
}

void frmKekka::CmdAncJyouken_Click(int index)
{
    // The conditions are not taken from the list, yet an empty list stops all three outputs here.
    if (session_->List().RowCount() == 0) {
        return;
    }
    // The numbers come from the array of buttons in the constructor: 0 writes the Word document, 1
    // opens the preview and anything else prints.
    switch (index) {
    case 0:
        DocumentOutput([this](DocumentStop& stop) { return reports_->DocumentSelectionConditions(stop); });
        break;
    case 1:
        frmPreview::ShowForm(this, *reports_, true, {MainReportKind::SelectionConditions, 0, 0, 100, nullptr},
                             previewHooks_);
        break;
    default: {
        // The window is locked while printing, and the guard below unlocks it even if the builder
        // throws.
        setEnabled(false);
        struct Enable {
            frmKekka* window;
            ~Enable() { window->setEnabled(true); }
        } enable{this};
        frmPreview::NotShowForm(this, *reports_, {MainReportKind::SelectionConditions, 0, 0, 100, nullptr},
                                previewHooks_);
        break;
    }
    }
}

// Runs one document writer with the commands off and a wait window on top. The writer is called
// directly, so this returns only when the document is finished, stopped or failed. A writer
// answers false when it was stopped and throws when it failed; the two are kept apart because only
// a failure has a message to show.
void frmKekka::DocumentOutput(const std::function<bool(DocumentStop&)>& write)
{
    SetOutputState(false);
    DocumentStop stop;
    // declared after the stop request, which its cancel writes
    widgets::WaitWindow wait(this);
    wait.setObjectName(QStringLiteral("objWaitForm"));
    wait.setMessage(QStringLiteral("出力中です。しばらくお待ちください。"));
    // Cancelling only raises the flag. The output ends when the writer next reads it, so a step
    // already begun is still carried out.
    connect(&wait, &widgets::WaitWindow::cancelled, this, [&stop] { stop.requested = true; });
    wait.show();
    bool finished = true;
    std::optional<std::string> failure;
    try {
        finished = write(stop);
    } catch (const std::exception& error) {
        // The text is kept for later and not shown at once, so the wait window is gone and the
        // commands are back before the message appears.
        failure = error.what();
    }
    wait.finish();
    SetOutputState(true);
    // A failed document is said for both lists, not only for the cost list.
    if (failure) {
        sink_->show(Message{*failure, "", MessageIcon::Exclamation});
    }
    // finished is still true when the writer threw, so both have to be tested. After a stop or a
    // failure this window is brought to the front; after a success the order of the windows is
    // left alone.
    if (!finished || failure) {
        activateWindow();
        raise();
    }
}

// The session decides whether the window may close. Ignoring the event keeps the window open,
// which covers closing by the title bar while an output is running.
void frmKekka::closeEvent(QCloseEvent* event)
{
    if (!session_->MayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Runs the results window from loading to closing. It returns after the user has closed it and any
// hand-over to the detailed calculation has been started. The tables, costs, partners and later
// windows are used through references during the whole call, while comparison, reports and sink
// may be null.
void ShowResults(QWidget* parent, layout::LayoutSearchTables& tables, const ResultsSessionSetup& setup,
                 const ResultsWindowLabels& labels, PatternCostSource& costs, ResultsPartners& partners,
                 LaterWindows& later, MessageSink* sink, WorkbookOutput workbook, ComparisonWindow* comparison,
                 MainReportBuilders* reports)
{
    // These message boxes serve only when the caller gave no sink. The object is created in either
    // case, so the parent changes below need no test.
    forms::QtMessageSink boxes(parent, forms::ApplicationTitle());
    MessageSink& shown = sink != nullptr ? *sink : boxes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ResultsSession session(tables, setup, costs, partners, later, shown);
    session.SetComparisonWindow(comparison);
    // Load can throw, and the wait cursor has to go back then too. The exception itself goes on to
    // the caller, as there is no window yet to report it.
    try {
        session.Load();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // Built after loading, since the lists are created from the session's rows. Declared after the
    // session as well, so the window is destroyed first and its pointer to the session stays
    // valid.
    frmKekka window(session, labels, shown, parent, std::move(workbook));
    window.SetReports(reports);
    // While the window runs, messages belong to it and not to the parent behind it. The parent is
    // put back after exec, because boxes outlives the window and would otherwise keep a pointer to
    // a destroyed one.
    boxes.setParent(&window);
    window.exec();
    boxes.setParent(parent);
    // The hand-over waits until exec has returned, so the detailed calculation does not start
    // while this dialog is still running.
    if (session.HandOverPending()) {
        partners.HandOverToDetailedCalculation();
    }
}

} // namespace tarvek::results

#include "main/quantity/forms/frmSuuryouList.h"

#include "common/NotAvailable.h"
#include "common/VbError.h"
#include "common/forms/FileDialogs.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtMessageSink.h"
#include "common/forms/QtText.h"
#include "common/forms/SavedFileNotice.h"
#include "common/forms/WindowGeometry.h"
#include "main/quantity/engine/CheckControl.h"
#include "main/quantity/engine/QuantityState.h"
#include "main/quantity/engine/QuantityWorkbook.h"
#include "main/results/forms/WorkbookOutput.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvek::quantity::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

namespace {

Qt::Alignment AlignOf(CellAlign a)
{
    switch (a) {
    case CellAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QPushButton* ListButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

frmSuuryouList::frmSuuryouList(QuantityListSession& session, const QuantityFormContext& context, MessageSink& sink,
                               QWidget* parent)
    : QDialog(parent), session_(&session), context_(&context), sink_(&sink)
{
    setObjectName(QStringLiteral("frmSuuryouList"));
    setWindowTitle(QStringLiteral("数量計算結果"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    auto* copy = ListButton(this, QStringLiteral("CmdCopy"), QStringLiteral("コピー"));
    copy->setToolTip(QStringLiteral("クリップボードにコピー"));
    top->addWidget(copy);
    layout->addLayout(top);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    const QStringList pages{QStringLiteral("総括表"), QStringLiteral("計算書"), QStringLiteral("集計表（参考）"),
                            QStringLiteral("一覧表")};
    for (int p = 0; p < 4; ++p) {
        auto* page = new QWidget(tabs_);
        auto* pageLayout = new QVBoxLayout(page);
        auto* grid = new widgets::SpreadGrid(page);
        grid->setObjectName(QStringLiteral("SprdList%1").arg(p));
        widgets::CommonControl::SetSpreadStyle(*grid);
        grid->setMinimumSize(720, 420);
        grids_[static_cast<std::size_t>(p)] = grid;
        if (p == 0) {
            pageLayout->addWidget(new QLabel(QStringLiteral("アンカー工　総括表"), page));
        } else if (p == 1) {
            auto* head = new QHBoxLayout;
            head->addWidget(new QLabel(QStringLiteral("アンカー設置　計算書"), page));
            head->addWidget(new QLabel(QStringLiteral("（アンカー1本当たり）"), page));
            head->addStretch(1);
            prev_ = ListButton(page, QStringLiteral("CmdNext0"), QStringLiteral("<<"));
            next_ = ListButton(page, QStringLiteral("CmdNext1"), QStringLiteral(">>"));
            imTAncNo_ = new QLineEdit(page);
            imTAncNo_->setObjectName(QStringLiteral("imTAncNo"));
            imTAncNo_->setReadOnly(true);
            imTAncNo_->setAlignment(Qt::AlignCenter);
            imTAncNo_->setMaximumWidth(90);
            head->addWidget(prev_);
            head->addWidget(imTAncNo_);
            head->addWidget(next_);
            pageLayout->addLayout(head);
            LblAncName_ = new QLabel(page);
            LblAncName_->setObjectName(QStringLiteral("LblAncName"));
            LblAncName_->setAutoFillBackground(true);
            QPalette pal = LblAncName_->palette();
            pal.setColor(QPalette::Window, QColor(255, 255, 221));
            LblAncName_->setPalette(pal);
            pageLayout->addWidget(LblAncName_);
            connect(prev_, &QPushButton::clicked, this, [this] {
                session_->Next(0);
                showKeisan();
            });
            connect(next_, &QPushButton::clicked, this, [this] {
                session_->Next(1);
                showKeisan();
            });
        } else if (p == 2) {
            pageLayout->addWidget(new QLabel(QStringLiteral("アンカー設置　集計表（参考）"), page));
        } else {
            auto* head = new QHBoxLayout;
            head->addWidget(new QLabel(QStringLiteral("アンカー設置　数量計算一覧表"), page));
            head->addStretch(1);
            head->addWidget(new QLabel(QStringLiteral("タイトル表示  ："), page));
            auto* total = new QRadioButton(QStringLiteral("全長(テンドン長)"), page);
            total->setObjectName(QStringLiteral("OptHeaderType1"));
            auto* anchor = new QRadioButton(QStringLiteral("アンカー長"), page);
            anchor->setObjectName(QStringLiteral("OptHeaderType0"));
            (session_->HeaderKind() == 0 ? anchor : total)->setChecked(true);
            head->addWidget(total);
            head->addWidget(anchor);
            pageLayout->addLayout(head);
            connect(total, &QRadioButton::clicked, this, [this] {
                session_->SetHeaderKind(1);
                fillGrid(kPageIchiran);
            });
            connect(anchor, &QRadioButton::clicked, this, [this] {
                session_->SetHeaderKind(0);
                fillGrid(kPageIchiran);
            });
        }
        pageLayout->addWidget(grid, 1);
        tabs_->addTab(page, pages[p]);
    }
    layout->addWidget(tabs_, 1);

    ChkIkkatu_ = new QCheckBox(QStringLiteral("総括/計算/集計を一括で出力する"), this);
    ChkIkkatu_->setObjectName(QStringLiteral("ChkIkkatu"));
    ChkIkkatu_->setChecked(session_->Bulk());
    layout->addWidget(ChkIkkatu_);
    connect(ChkIkkatu_, &QCheckBox::toggled, this, [this](bool on) { session_->SetBulk(on); });

    auto* bottom = new QHBoxLayout;
    listButtons_ = {ListButton(this, QStringLiteral("CmdExcel"), QStringLiteral("Excel")),
                    ListButton(this, QStringLiteral("CmdPreview"), QStringLiteral("プレビュー")),
                    ListButton(this, QStringLiteral("CmdPrinter"), QStringLiteral("数量計算書印刷"))};
    ichiranButtons_ = {ListButton(this, QStringLiteral("CmdExcelIchiran"), QStringLiteral("Excel")),
                       ListButton(this, QStringLiteral("CmdPreviewIchiran"), QStringLiteral("プレビュー")),
                       ListButton(this, QStringLiteral("CmdPrinterIchiran"), QStringLiteral("一覧表印刷"))};
    for (QPushButton* b : listButtons_)
        bottom->addWidget(b);
    bottom->addSpacing(24);
    for (QPushButton* b : ichiranButtons_)
        bottom->addWidget(b);
    bottom->addStretch(1);
    auto* close = ListButton(this, QStringLiteral("CancelButton"), QStringLiteral("閉じる"));
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(copy, &QPushButton::clicked, this, &frmSuuryouList::CmdCopy_Click);
    connect(listButtons_[0], &QPushButton::clicked, this, &frmSuuryouList::CmdExcel_Click);
    connect(ichiranButtons_[0], &QPushButton::clicked, this, &frmSuuryouList::CmdExcelIchiran_Click);
    connect(listButtons_[1], &QPushButton::clicked, this, [this] { report(5, false); });
    connect(listButtons_[2], &QPushButton::clicked, this, [this] { report(5, true); });
    connect(ichiranButtons_[1], &QPushButton::clicked, this, [this] { report(6, false); });
    connect(ichiranButtons_[2], &QPushButton::clicked, this, [this] { report(6, true); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
        session_->SetPage(page);
        enableOutputs();
    });

    for (int p = 0; p < 4; ++p)
        fillGrid(p);
    showKeisan();
    tabs_->setCurrentIndex(0);
    enableOutputs();
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, objectName());
}

void frmSuuryouList::fillGrid(int page)
{
    widgets::SpreadGrid& g = *grids_[static_cast<std::size_t>(page)];
    const ListGrid list = session_->GridOfPage(page);
    g.setRedraw(false);
    g.setMaxCols(static_cast<int>(list.Headings.size()));
    g.setMaxRows(static_cast<int>(list.Rows.size()));
    g.setCellType(-1, -1, widgets::CellType::StaticText);
    g.setLocked(-1, -1, true);
    for (std::size_t c = 0; c < list.Headings.size(); ++c)
        g.setHeaderText(0, static_cast<int>(c) + 1, qs(list.Headings[c]));
    for (std::size_t r = 0; r < list.Rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        g.setRowHeightPoints(row, 18);
        for (std::size_t c = 0; c < list.Rows[r].size(); ++c) {
            g.setText(static_cast<int>(c) + 1, row, qs(list.Rows[r][c].Text));
            g.setAlignment(static_cast<int>(c) + 1, row, AlignOf(list.Rows[r][c].Align));
        }
    }
    if (page == kPageIchiran) {
        g.setColumnWidthChars(1, 17.5);
        g.setColumnWidthChars(2, 45);
        g.setColumnWidthChars(3, 5.12);
        g.setColumnWidthChars(static_cast<int>(list.Headings.size()), 10);
    } else {
        const double widths[] = {17.5, 45, 5.12, 6.75, 10.5};
        for (int c = 1; c <= 5; ++c)
            g.setColumnWidthChars(c, widths[c - 1]);
    }
    // The design widths, widened where a heading would be cut at the
    // program's font (long values scroll, as in the design).
    g.fitColumnsToHeaders();
    g.setRedraw(true);
}

void frmSuuryouList::showKeisan()
{
    LblAncName_->setText(qs(session_->AnchorNameLabel()));
    fillGrid(kPageKeisan);
    imTAncNo_->setText(qs(session_->PositionText()));
    prev_->setEnabled(session_->PreviousEnabled());
    next_->setEnabled(session_->NextEnabled());
}

void frmSuuryouList::enableOutputs()
{
    const auto b = session_->EnabledOutputs();
    ChkIkkatu_->setEnabled(b.Bulk);
    for (QPushButton* p : listButtons_)
        p->setEnabled(b.ListCommands);
    for (QPushButton* p : ichiranButtons_)
        p->setEnabled(b.IchiranCommands);
}

void frmSuuryouList::CmdCopy_Click()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(qs(session_->ClipboardText()));
    sink_->show(CheckControl::Information("クリップボードにコピーしました。"));
}

void frmSuuryouList::saveWorkbook(const xlsx::Workbook& book, const QString& proposed)
{
    // The results windows' workbook output: its save dialog, scratch folder,
    // ".xlsx" ending and desktop opening, the context's parts where given.
    results::WorkbookOutput output;
    output.chooseFile = context_->ChooseFile;
    output.scratchFolder = context_->TemporaryFolder;
    if (context_->OpenFile) {
        output.openFile = [this](const QString& file) {
            if (!context_->OpenFile(file.toStdString()))
                sink_->show(tarvek::forms::SavedButNotOpened(file));
        };
    }
    output = results::WithDefaults(std::move(output), *sink_);
    const QString chosen = output.chooseFile(this, proposed);
    if (chosen.isEmpty())
        return; // cancelled: nothing written, nothing said
    const QString file = tarvek::forms::WithWorkbookSuffix(chosen);
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SaveQuantityWorkbook(book, file.toStdString(), output.scratchFolder);
        QApplication::restoreOverrideCursor();
    } catch (const VbError& e) {
        QApplication::restoreOverrideCursor();
        Message m = CheckControl::Information("ブックを保存できませんでした。\r" + std::string(e.what()));
        m.icon = MessageIcon::Exclamation;
        sink_->show(m);
        return;
    }
    output.openFile(file);
}

void frmSuuryouList::CmdExcel_Click()
{
    session_->SetPrintFlags();
    saveWorkbook(MakeKeisanBook(session_->Lists()), QStringLiteral("数量計算書.xlsx"));
}

void frmSuuryouList::CmdExcelIchiran_Click()
{
    saveWorkbook(MakeIchiranSheet(session_->Lists(), session_->HeaderKind()), QStringLiteral("数量計算一覧表.xlsx"));
}

void frmSuuryouList::report(int kind, bool print)
{
    if (kind == 5)
        session_->SetPrintFlags();
    if (context_->Report) {
        if (print)
            setEnabled(false);
        context_->Report(this, kind, kind == 5 ? 0 : session_->HeaderKind(), print);
        setEnabled(true);
        return;
    }
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
}

void frmSuuryouList::ShowForm(QWidget* parent, const QuantityLists& lists, const QuantityFormContext& context,
                              std::int16_t& bulk, std::int16_t& headerKind)
{
    QuantityListSession session(lists, bulk != 0, headerKind);
    tarvek::forms::QtMessageSink boxes(nullptr, QStringLiteral("TARVEK"));
    MessageSink& sink = context.Sink ? *context.Sink : boxes;
    frmSuuryouList window(session, context, sink, parent);
    boxes.setParent(&window);
    window.exec();
    bulk = session.Bulk() ? -1 : 0;
    headerKind = session.HeaderKind();
}

void QuantityListWindowImpl::ShowForm(std::int16_t& printTogether, std::int16_t& headerType)
{
    QuantityState& s = *context_->State;
    const QuantityLists lists{s.QuantitySummaryGroup.get(), s.QuantityCalcSheets.get(), s.QuantityTallyGroup.get(),
                              s.QuantityOverviewList.get()};
    frmSuuryouList::ShowForm(parent_, lists, *context_, printTogether, headerType);
}

} // namespace tarvek::quantity::forms

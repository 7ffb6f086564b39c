#include "estimate/forms/frmSoukatu.h"

#include "common/MessageSink.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/forms/CenterForm.h"
#include "estimate/forms/DlgIjikanri.h"
#include "estimate/forms/TableOutput.h"
#include "estimate/forms/frmUtiwake.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;

namespace soukatu_detail {

constexpr int kWordButton = 0;
constexpr int kPreviewButton = 1;
constexpr int kPrintButton = 2;

QLabel* Label(QWidget* parent, const char* name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

void Colour(QLabel& label, const char* colour, bool bold = false)
{
    label.setStyleSheet(QStringLiteral("color: %1;%2")
                            .arg(QLatin1String(colour), bold ? QStringLiteral(" font-weight: bold;") : QString()));
}

} // namespace soukatu_detail

using namespace soukatu_detail;

frmSoukatu::frmSoukatu(QWidget* parent, RodoState& state, const SummaryView& view, MessageSink& sink,
                       TableOutput& output)
    : TableWindow(parent, QStringLiteral("frmSoukatu"), QStringLiteral("総括表")), state_(state), sink_(sink),
      output_(output), table_(view, state.CurAssembleType)
{
    buildControls();
    load();
}

void frmSoukatu::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frameButton_ = new QWidget(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    outer->addWidget(frameButton_);
    auto* layout = new QVBoxLayout(frameButton_);

    lbl_ = Label(frameButton_, "lbl");
    QFont titleFont = lbl_->font();
    titleFont.setPointSize(12);
    lbl_->setFont(titleFont);
    lblBugaRef_ = Label(frameButton_, "lblBugaRef");
    Colour(*lblBugaRef_, "#804000", true);
    auto* head = new QHBoxLayout;
    head->addWidget(lbl_);
    head->addSpacing(16);
    head->addWidget(lblBugaRef_);
    head->addStretch(1);
    layout->addLayout(head);
    const char* notes[2] = {"※ここでの金額は、概算数量と参考価格による概算工事費です。",
                            "必要な場合は、メーカー等に確認することをお勧めします。"};
    for (int i = 0; i < 2; ++i) {
        QLabel* note = Label(frameButton_, i == 0 ? "Label2_0" : "Label2_1", qs(notes[i]));
        Colour(*note, "#FF0000");
        layout->addWidget(note);
    }

    auto* nav = new QHBoxLayout;
    cmdDecri_ = TableButton(frameButton_, "cmdDecri", QStringLiteral("＜"));
    imtCurDan_ = new widgets::TextBox(frameButton_);
    imtCurDan_->setObjectName(QStringLiteral("imtCurDan"));
    imtCurDan_->setMaxLength(5);
    imtCurDan_->setAlignment(Qt::AlignRight);
    imtCurDan_->setFixedWidth(48);
    imtCurDan_->setAttribute(Qt::WA_InputMethodEnabled, false);
    cmdIncri_ = TableButton(frameButton_, "cmdIncri", QStringLiteral("＞"));
    lblTotalDan_ = Label(frameButton_, "lblTotalDan");
    chkZendan_ = new QCheckBox(QStringLiteral("全段表示"), frameButton_);
    chkZendan_->setObjectName(QStringLiteral("chkZendan"));
    tvFlatBtnIjikanri_ = new widgets::FlatButton(QStringLiteral("解説"), frameButton_);
    tvFlatBtnIjikanri_->setObjectName(QStringLiteral("TvFlatBtnIjikanri"));
    tvFlatBtnIjikanri_->setTextColor(Qt::blue);
    lblAtari1_ = Label(frameButton_, "lblAtari1");
    lblAtari1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nav->addWidget(cmdDecri_);
    nav->addWidget(imtCurDan_);
    nav->addWidget(cmdIncri_);
    nav->addWidget(Label(frameButton_, "Label4", QStringLiteral("段/")));
    nav->addWidget(lblTotalDan_);
    nav->addWidget(Label(frameButton_, "Label1", QStringLiteral("段")));
    nav->addSpacing(12);
    nav->addWidget(chkZendan_);
    nav->addWidget(tvFlatBtnIjikanri_);
    nav->addStretch(1);
    nav->addWidget(lblAtari1_);
    layout->addLayout(nav);

    sprSou1_ = new widgets::SpreadGrid(frameButton_);
    sprSou1_->setObjectName(QStringLiteral("sprSou1"));
    sprSou1_->setMaxCols(SummaryTable::kColumns);
    sprSou1_->setMaxRows(0);
    sprSou1_->setColumnHeaderRows(2);
    for (int c = 1; c <= SummaryTable::kColumns; ++c) {
        const auto i = static_cast<std::size_t>(c - 1);
        sprSou1_->setHeaderText(0, c, qs(SummaryTable::HeadingRow1()[i]));
        sprSou1_->setHeaderText(1, c, qs(SummaryTable::HeadingRow2()[i]));
        if (c < 9 || c > 10)
            sprSou1_->setHeaderSpan(0, c, 2, 1);
    }
    sprSou1_->setHeaderSpan(0, 9, 1, 2);
    sprSou1_->setColumnHidden(0, true);
    sprSou1_->setColumnHidden(1, true);
    sprSou1_->setProtect(true);
    widgets::CommonControl::SetSpreadStyle(*sprSou1_);
    const double designWidths[4] = {14.12, 10.75, 6.37, 8.5};
    for (int c = 2; c <= 5; ++c)
        sprSou1_->setColumnWidthChars(c, designWidths[c - 2]);
    sprSou1_->setMinimumSize(820, 360);
    layout->addWidget(sprSou1_, 1);

    auto* below = new QHBoxLayout;
    cmdCopy_ = TableButton(frameButton_, "CmdCopy", QStringLiteral("コピー"), QStringLiteral("クリップボードにコピー"));
    lblNMMessage_ = Label(frameButton_, "LblNMMessage");
    lblNMMessage_->setAlignment(Qt::AlignCenter);
    Colour(*lblNMMessage_, "#FF0000");
    lblExchangeRate_ = Label(frameButton_, "lblExchangeRate");
    cmdCopy_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    below->addWidget(cmdCopy_);
    below->addWidget(lblNMMessage_, 1);
    below->addWidget(lblExchangeRate_);
    layout->addLayout(below);

    chkPrintType_ = new QCheckBox(frameButton_);
    chkPrintType_->setObjectName(QStringLiteral("ChkPrintType"));
    layout->addWidget(chkPrintType_);

    auto* outputs = new QHBoxLayout;
    cmdCostWord_ =
        TableButton(frameButton_, "CmdCostWord", QStringLiteral("Word"), QStringLiteral("工事費をWordに出力"));
    cmdCostPreview_ = TableButton(frameButton_, "CmdCostPreview", QStringLiteral("プレビュー"),
                                  QStringLiteral("工事費の印刷プレビュー"));
    cmdCostDirectOut_ = TableButton(frameButton_, "CmdCostDirectOut", QStringLiteral("工事費印刷"));
    outputs->addWidget(cmdCostWord_);
    outputs->addWidget(cmdCostPreview_);
    outputs->addWidget(cmdCostDirectOut_);
    outputs->addSpacing(16);
    const char* dayNames[3] = {"cmdConstructDay_0", "cmdConstructDay_1", "cmdConstructDay_2"};
    const QString dayCaptions[3] = {QStringLiteral("Word"), QStringLiteral("プレビュー"),
                                    QStringLiteral("施工日数印刷")};
    const QString dayTips[3] = {QStringLiteral("施工日数をWordに出力"), QStringLiteral("施工日数の印刷プレビュー"), {}};
    for (int i = 0; i < 3; ++i) {
        cmdConstructDay_[i] = TableButton(frameButton_, dayNames[i], dayCaptions[i], dayTips[i]);
        outputs->addWidget(cmdConstructDay_[i]);
    }
    outputs->addStretch(1);
    cmdUtiwakeForm_ = TableButton(frameButton_, "cmdUtiwakeForm", QStringLiteral("内訳表"));
    cmdClose_ = TableButton(frameButton_, "CmdClose", QStringLiteral("閉じる"));
    outputs->addWidget(cmdUtiwakeForm_);
    outputs->addWidget(cmdClose_);
    layout->addLayout(outputs);

    connect(cmdDecri_, &QPushButton::clicked, this, [this] {
        table_.PreviousStep();
        fillTable();
        showNavigation();
    });
    connect(cmdIncri_, &QPushButton::clicked, this, [this] {
        table_.NextStep();
        fillTable();
        showNavigation();
    });
    imtCurDan_->setLeaveCheck([this](widgets::TextBox&) { return stepFieldLeft(); });
    connect(imtCurDan_, &widgets::TextBox::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            stepFieldLeft();
    });
    connect(chkZendan_, &QCheckBox::clicked, this, [this](bool on) {
        table_.SetAllSteps(on);
        fillTable();
        showNavigation();
    });
    connect(tvFlatBtnIjikanri_, &QAbstractButton::clicked, this,
            [this] { DlgIjikanriHelp::ShowForm(this, IjikanriHelp::Suuryo); });
    connect(sprSou1_, &widgets::SpreadGrid::clicked, this, [this](int, int row) { chooseRow(row); });
    connect(sprSou1_, &widgets::SpreadGrid::leaveCell, this,
            [this](int, int, int, int newRow, bool*) { chooseRow(newRow); });
    connect(sprSou1_, &widgets::SpreadGrid::doubleClicked, this, [this](int, int row) {
        chooseRow(row);
        ShowBreakdown();
    });
    connect(cmdCopy_, &QPushButton::clicked, this, &frmSoukatu::CopyToClipboard);
    connect(cmdCostWord_, &QPushButton::clicked, this, [this] { runOutput(false, kWordButton); });
    connect(cmdCostPreview_, &QPushButton::clicked, this, [this] { runOutput(false, kPreviewButton); });
    connect(cmdCostDirectOut_, &QPushButton::clicked, this, [this] { runOutput(false, kPrintButton); });
    for (int i = 0; i < 3; ++i)
        connect(cmdConstructDay_[i], &QPushButton::clicked, this, [this, i] { runOutput(true, i); });
    connect(cmdUtiwakeForm_, &QPushButton::clicked, this, &frmSoukatu::ShowBreakdown);
    connect(cmdClose_, &QPushButton::clicked, this, &frmSoukatu::reject);
}

void frmSoukatu::load()
{
    const SummaryTitles& titles = table_.Titles();
    lbl_->setText(qs(titles.Title));
    lblBugaRef_->setText(qs(titles.BugaRef));
    tvFlatBtnIjikanri_->setVisible(titles.ShowsIjikanriButton);
    lblNMMessage_->setText(qs(titles.Note));
    lblNMMessage_->setVisible(!titles.Note.empty());
    setDayColumns();
    lblTotalDan_->setText(qs(table_.StepCountText()));
    fillTable();
    showNavigation();
    if (table_.Empty()) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{chkZendan_, cmdDecri_, cmdIncri_, imtCurDan_, cmdUtiwakeForm_,
                                             cmdCostWord_, cmdCostPreview_, cmdCostDirectOut_, sprSou1_, cmdCopy_})
            w->setEnabled(false);
    }
    adjustSize();
    CenterForm(*this);
}

void frmSoukatu::setDayColumns()
{
    const bool shown = table_.DayColumns();
    lblExchangeRate_->setVisible(shown);
    if (shown) {
        lblExchangeRate_->setText(qs(table_.ExchangeRateText()));
        const std::pair<int, double> widths[] = {{6, 10}, {7, 10}, {8, 7}, {9, 7}, {10, 7}, {11, 17}};
        for (const auto& [col, chars] : widths)
            sprSou1_->setColumnWidthChars(col, chars);
    } else {
        const std::pair<int, double> widths[] = {{2, 20}, {3, 15}, {4, 8}, {5, 9}, {6, 12}, {7, 14}, {11, 20}};
        for (const auto& [col, chars] : widths)
            sprSou1_->setColumnWidthChars(col, chars);
    }
    for (int col = 8; col <= 10; ++col)
        sprSou1_->setColumnHidden(col, !shown);
    for (QPushButton* b : cmdConstructDay_)
        b->setVisible(shown);
    // The whole table shows without scrolling sideways.
    sprSou1_->setMinimumWidth(sprSou1_->fullWidth() + 24);
}

void frmSoukatu::fillTable()
{
    const std::vector<SummaryTable::Row>& rows = table_.Rows();
    sprSou1_->setRedraw(false);
    sprSou1_->setMaxRows(static_cast<int>(rows.size()));
    sprSou1_->clearBlock(1, 1, SummaryTable::kColumns, static_cast<int>(rows.size()));
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const SummaryTable::Row& row = rows[static_cast<std::size_t>(r - 1)];
        for (int c = 2; c <= SummaryTable::kColumns; ++c) {
            sprSou1_->setText(c, r, qs(row[static_cast<std::size_t>(c - 1)]));
            sprSou1_->setLocked(c, r, true);
            if (c >= 5 && c <= 10)
                sprSou1_->setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    sprSou1_->setRedraw(true);
    // The design widths, widened where an item name or remark would be cut.
    sprSou1_->fitColumnsToTexts();
    sprSou1_->setMinimumWidth(sprSou1_->fullWidth() + 24);
    lblAtari1_->setText(qs(table_.AtariCaption()));
}

void frmSoukatu::showNavigation()
{
    if (table_.Empty())
        return;
    chkZendan_->setEnabled(table_.AllStepsEnabled());
    chkZendan_->setChecked(table_.AllSteps());
    cmdDecri_->setEnabled(table_.PreviousEnabled());
    cmdIncri_->setEnabled(table_.NextEnabled());
    imtCurDan_->setEnabled(!table_.AllSteps());
    imtCurDan_->setText(QString::number(table_.StepField()));
    chkPrintType_->setText(qs(table_.PrintTypeCaption()));
    cmdUtiwakeForm_->setEnabled(table_.BreakdownEnabled());
}

void frmSoukatu::chooseRow(int row)
{
    if (!sprSou1_->isEnabled())
        return;
    table_.ChooseRow(row);
    cmdUtiwakeForm_->setEnabled(table_.BreakdownEnabled());
}

bool frmSoukatu::stepFieldLeft()
{
    const std::optional<std::string> refused = table_.EnterStep(imtCurDan_->text().toStdString());
    if (refused) {
        Message message;
        message.text = *refused;
        message.caption = "入力エラー";
        message.icon = MessageIcon::Exclamation;
        sink_.show(message);
        imtCurDan_->setText(QString::number(table_.StepField()));
        imtCurDan_->selectAll();
        return false;
    }
    fillTable();
    showNavigation();
    chooseRow(sprSou1_->activeRow());
    return true;
}

void frmSoukatu::ShowBreakdown()
{
    if (!cmdUtiwakeForm_->isEnabled())
        return;
    const std::optional<BreakdownTable> breakdown = table_.Breakdown();
    if (breakdown)
        frmUtiwake::ShowForm(this, state_, *breakdown, sink_, output_);
    chooseRow(sprSou1_->activeRow());
}

void frmSoukatu::CopyToClipboard()
{
    CopyTableToClipboard(table_.ClipboardText(), sink_);
}

void frmSoukatu::runOutput(bool dayTable, int button)
{
    const bool everyStep = chkPrintType_->isChecked();
    const TableReportRequest request = dayTable ? table_.DayReport(everyStep) : table_.CostReport(everyStep);
    const clsAmountCol empty;
    const clsAmountCol& lines = table_.View().SoukatuAmountCol ? *table_.View().SoukatuAmountCol : empty;
    RunTableOutput(*this, output_, state_, sink_, lines, request, OutputKindOfButton(button),
                   [this](bool busy) { setBusy(busy); });
}

void frmSoukatu::tell(const std::string& text, bool information)
{
    Message message;
    message.text = text;
    message.icon = information ? MessageIcon::Information : MessageIcon::None;
    sink_.show(message);
}

bool frmSoukatu::event(QEvent* e)
{
    // The breakdown button follows the active row, also after the breakdown closed.
    if (e->type() == QEvent::WindowActivate && sprSou1_ != nullptr)
        chooseRow(sprSou1_->activeRow());
    return TableWindow::event(e);
}

void frmSoukatu::ShowForm(QWidget* parent, RodoState& state, const SummaryView& view, MessageSink& sink,
                          TableOutput& output)
{
    frmSoukatu form(parent, state, view, sink, output);
    form.exec();
}

} // namespace tarvek::estimate::forms

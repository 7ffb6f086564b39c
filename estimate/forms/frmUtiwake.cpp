#include "estimate/forms/frmUtiwake.h"

#include "common/MessageSink.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/forms/TableOutput.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;

frmUtiwake::frmUtiwake(QWidget* parent, RodoState& state, const BreakdownTable& table, MessageSink& sink,
                       TableOutput& output)
    : TableWindow(parent, QStringLiteral("frmUtiwake"), QStringLiteral("内訳表")), state_(state), table_(table),
      sink_(sink), output_(output)
{
    buildControls();
    setDayColumns();
    // Every opening starts on the first tab.
    table_.SelectTab(1);
    fillTab();
    lblHyoudai_->setText(qs(table_.Title()));
    adjustSize();
}

void frmUtiwake::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    lblHyoudai_ = new QLabel(this);
    lblHyoudai_->setObjectName(QStringLiteral("lblHyoudai"));
    QFont bold = lblHyoudai_->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    lblHyoudai_->setFont(bold);
    lblKingaku_ = new QLabel(this);
    lblKingaku_->setObjectName(QStringLiteral("lblKingaku"));
    lblKingaku_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* head = new QHBoxLayout;
    head->addWidget(lblHyoudai_);
    head->addStretch(1);
    head->addWidget(lblKingaku_);
    outer->addLayout(head);

    frameButton_ = new QWidget(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    auto* layout = new QVBoxLayout(frameButton_);
    layout->setContentsMargins(0, 0, 0, 0);
    tabStrip1_ = new QTabBar(frameButton_);
    tabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
    for (std::string_view caption : kBreakdownTabCaptions)
        tabStrip1_->addTab(qs(std::string(caption)));
    lblAtari_ = new QLabel(frameButton_);
    lblAtari_->setObjectName(QStringLiteral("lblAtari"));
    lblAtari_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* tabs = new QHBoxLayout;
    tabs->addWidget(tabStrip1_);
    tabs->addStretch(1);
    tabs->addWidget(lblAtari_);
    layout->addLayout(tabs);

    sprUti1_ = new widgets::SpreadGrid(frameButton_);
    sprUti1_->setObjectName(QStringLiteral("sprUti1"));
    sprUti1_->setMaxCols(BreakdownTable::kColumns);
    sprUti1_->setMaxRows(BreakdownTable::kGridRows);
    for (int c = 1; c <= BreakdownTable::kColumns; ++c)
        sprUti1_->setHeaderText(0, c, qs(BreakdownTable::HeadingRow()[static_cast<std::size_t>(c - 1)]));
    sprUti1_->setColumnHidden(0, true);
    sprUti1_->setProtect(true);
    widgets::CommonControl::SetSpreadStyle(*sprUti1_);
    const double designWidths[3] = {18.37, 10.75, 6.37};
    for (int c = 1; c <= 3; ++c)
        sprUti1_->setColumnWidthChars(c, designWidths[c - 1]);
    sprUti1_->setMinimumSize(760, 420);
    layout->addWidget(sprUti1_, 1);

    auto* buttons = new QHBoxLayout;
    command5_ = TableButton(frameButton_, "Command5", QStringLiteral("Word"), QStringLiteral("工事費をWordに出力"));
    command11_ =
        TableButton(frameButton_, "Command11", QStringLiteral("プレビュー"), QStringLiteral("工事費の印刷プレビュー"));
    command1_ = TableButton(frameButton_, "Command1", QStringLiteral("工事費印刷"));
    buttons->addWidget(command5_);
    buttons->addWidget(command11_);
    buttons->addWidget(command1_);
    buttons->addSpacing(16);
    const char* dayNames[3] = {"cmdConstructDay_0", "cmdConstructDay_1", "cmdConstructDay_2"};
    const QString dayCaptions[3] = {QStringLiteral("Word"), QStringLiteral("プレビュー"),
                                    QStringLiteral("施工日数印刷")};
    for (int i = 0; i < 3; ++i) {
        cmdConstructDay_[i] = TableButton(frameButton_, dayNames[i], dayCaptions[i]);
        buttons->addWidget(cmdConstructDay_[i]);
    }
    buttons->addStretch(1);
    command2_ = TableButton(frameButton_, "Command2", QStringLiteral("閉じる"));
    buttons->addWidget(command2_);
    layout->addLayout(buttons);
    outer->addWidget(frameButton_, 1);

    // The copy stays usable while an output runs.
    cmdCopy_ = TableButton(this, "CmdCopy", QStringLiteral("コピー"), QStringLiteral("クリップボードにコピー"));
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(cmdCopy_);
    copyRow->addStretch(1);
    outer->addLayout(copyRow);

    connect(tabStrip1_, &QTabBar::currentChanged, this, [this](int index) { SelectTab(index + 1); });
    connect(cmdCopy_, &QPushButton::clicked, this, &frmUtiwake::CopyToClipboard);
    connect(command5_, &QPushButton::clicked, this, [this] { runOutput(false, 0); });
    connect(command11_, &QPushButton::clicked, this, [this] { runOutput(false, 1); });
    connect(command1_, &QPushButton::clicked, this, [this] { runOutput(false, 2); });
    for (int i = 0; i < 3; ++i)
        connect(cmdConstructDay_[i], &QPushButton::clicked, this, [this, i] { runOutput(true, i); });
    connect(command2_, &QPushButton::clicked, this, &frmUtiwake::reject);
}

void frmUtiwake::setDayColumns()
{
    const bool shown = table_.DayColumns();
    if (shown) {
        const std::pair<int, double> widths[] = {{5, 8}, {6, 8}, {7, 7.25}, {8, 7.25}, {9, 14.37}};
        for (const auto& [col, chars] : widths)
            sprUti1_->setColumnWidthChars(col, chars);
    } else {
        const std::pair<int, double> widths[] = {{4, 9}, {5, 10}, {6, 13}, {9, 20.87}};
        for (const auto& [col, chars] : widths)
            sprUti1_->setColumnWidthChars(col, chars);
    }
    sprUti1_->setColumnHidden(7, !shown);
    sprUti1_->setColumnHidden(8, !shown);
    for (QPushButton* b : cmdConstructDay_)
        b->setVisible(shown);
    sprUti1_->setMinimumWidth(sprUti1_->fullWidth() + 24);
}

void frmUtiwake::SelectTab(int tab)
{
    if (tabStrip1_->currentIndex() != tab - 1) {
        tabStrip1_->setCurrentIndex(tab - 1); // comes back here through currentChanged
        return;
    }
    table_.SelectTab(tab);
    fillTab();
}

void frmUtiwake::fillTab()
{
    const std::vector<BreakdownTable::Row>& rows = table_.Rows();
    const int n = static_cast<int>(rows.size());
    sprUti1_->setRedraw(false);
    // More lines than the grid's rows grow it; a shorter view has the grid's rows again.
    sprUti1_->setMaxRows(std::max(n, BreakdownTable::kGridRows));
    sprUti1_->clearBlock(1, 1, BreakdownTable::kColumns, sprUti1_->maxRows());
    for (int r = 1; r <= n; ++r) {
        const BreakdownTable::Row& row = rows[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= BreakdownTable::kColumns; ++c) {
            sprUti1_->setText(c, r, qs(row[static_cast<std::size_t>(c - 1)]));
            sprUti1_->setLocked(c, r, true);
            if (c >= 4 && c <= 8)
                sprUti1_->setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    sprUti1_->setRedraw(true);
    // The design widths, widened where an item name or remark would be cut.
    sprUti1_->fitColumnsToTexts();
    sprUti1_->setMinimumWidth(sprUti1_->fullWidth() + 24);
    lblKingaku_->setText(qs(table_.AmountCaption()));
    lblAtari_->setText(qs(table_.AtariCaption()));
}

void frmUtiwake::CopyToClipboard()
{
    CopyTableToClipboard(table_.ClipboardText(), sink_);
}

void frmUtiwake::runOutput(bool dayTable, int button)
{
    const TableReportRequest request = dayTable ? table_.DayReport() : table_.CostReport();
    const clsAmountCol empty;
    const clsAmountCol& lines = table_.Lines() ? *table_.Lines() : empty;
    RunTableOutput(*this, output_, state_, sink_, lines, request, OutputKindOfButton(button),
                   [this](bool busy) { setBusy(busy); });
}

void frmUtiwake::ShowForm(QWidget* parent, RodoState& state, const BreakdownTable& table, MessageSink& sink,
                          TableOutput& output)
{
    frmUtiwake form(parent, state, table, sink, output);
    form.exec();
}

} // namespace tarvek::estimate::forms

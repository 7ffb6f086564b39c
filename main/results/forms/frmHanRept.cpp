/*
 * Builds the dialog that lists the reaction bodies of one pattern range by range and passes its
 * commands to a RangeBodiesSession. The session owns the list and decides which range is ticked,
 * while the grid only shows a copy of that state. The constructor needs the session first, then
 * lays out the widgets, sizes the grid in InitColumns, copies the texts in Fill and connects the
 * signals last. A click on a tick goes to the session and comes back to the grid through
 * SyncTicks. The output and settings buttons run inside Run, which turns an exception into a
 * message.
 */
#include "main/results/forms/frmHanRept.h"

#include "common/ErrorReport.h"
#include "common/forms/QtText.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <utility>

namespace tarvek::results {

namespace {

using forms::qs;
using widgets::SpreadGrid;

// Header texts break their lines with a carriage return, which becomes a newline here, so "a\rb"
// shows as two lines. A "\r\n" pair would give an empty line in between.
QString Lines(const std::string& header)
{
    QString text = qs(header);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The field has no parent yet; the layout it is added to must take it over. It is disabled as well
// as read-only, so it cannot take the focus either.
QLineEdit* ReadOnlyField(const char* name, const std::string& text)
{
    auto* field = new QLineEdit(qs(text));
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setEnabled(false);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(90);
    return field;
}

// Auto-default is switched off because a push button in a dialog would otherwise react to the
// Enter key. The caption is read as UTF-8, the object name as Latin-1.
QPushButton* Button(const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmHanRept::frmHanRept(const RangeWindowSetup& setup, layout::RangeBodyTable& bodies, RangeBodyPartners& partners,
                       MessageSink& sink, QWidget* parent)
    : QDialog(parent), partners_(&partners), sink_(&sink)
{
    setObjectName(QStringLiteral("frmHanRept"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The session must exist before the tilt note, InitColumns and Fill, which all read its list.
    session_ = std::make_unique<RangeBodiesSession>(setup.source, bodies, setup.header, partners, sink);
    const RangeHeaderTexts& h = setup.header;
    setWindowTitle(QStringLiteral("反力体設置範囲別詳細　") + qs(h.title));

    // the top frame: read-only figures of the pattern
    auto* top = new QGroupBox;
    top->setObjectName(QStringLiteral("FrameTop"));
    auto* figures = new QGridLayout(top);
    // One figure takes three layout columns: label, field and unit. Figure 2, for example, stands
    // in columns 6, 7 and 8.
    const auto figure = [figures](int col, const char* label, QLineEdit* field, const char* unit) {
        figures->addWidget(new QLabel(QString::fromUtf8(label)), 0, col * 3);
        figures->addWidget(field, 0, col * 3 + 1);
        figures->addWidget(new QLabel(QString::fromUtf8(unit)), 0, col * 3 + 2);
    };
    figure(0, "アンカー水平間隔", ReadOnlyField("imNumber1", h.horzSpacing), "(m)");
    figure(1, "縦間隔", ReadOnlyField("imNumber2", h.vertSpacing), "(m)");
    figure(2, "設計アンカー力", ReadOnlyField("imNumber3", h.designForce), "（kN/本）");
    figure(3, "アンカー傾角", ReadOnlyField("imNumber4", h.inclination), "(°)");
    auto* limitLabel = new QLabel(QStringLiteral("取付角の制限値　： ±"));
    limitLabel->setObjectName(QStringLiteral("LblToritukekaku0"));
    auto* limitField = ReadOnlyField("imNToritukekaku", vb::Format(h.mountLimit, "0.0"));
    auto* limitUnit = new QLabel(QStringLiteral("(°)"));
    limitUnit->setObjectName(QStringLiteral("LblToritukekaku1"));
    // The label covers columns 0 and 1, so the limit's field and unit follow in 2 and 3. The three
    // widgets are shown or hidden together by mountLimitOn.
    figures->addWidget(limitLabel, 1, 0, 1, 2);
    figures->addWidget(limitField, 1, 2);
    figures->addWidget(limitUnit, 1, 3);
    limitLabel->setVisible(h.mountLimitOn);
    limitField->setVisible(h.mountLimitOn);
    limitUnit->setVisible(h.mountLimitOn);
    auto* tilt = new QLabel(QStringLiteral("※反力体は45°傾ける"));
    tilt->setObjectName(QStringLiteral("LblSemiSquer45do"));
    tilt->setVisible(session_->List().tiltNoteShown);
    // Columns 6 to 11 lie under the third and fourth figure, clear of the limit in columns 0 to 3.
    figures->addWidget(tilt, 1, 6, 1, 6);

    grid_ = new SpreadGrid;
    grid_->setObjectName(QStringLiteral("sprdList"));

    auto* settings = Button("Command4", "反力体設定へ（詳細計算)");
    auto* word = Button("CmdWordOut", "");
    word->setToolTip(QStringLiteral("Word"));
    word->setText(QStringLiteral("W"));
    auto* preview = Button("CmdPrint0", "");
    preview->setToolTip(QStringLiteral("印刷プレビュー"));
    preview->setText(QStringLiteral("P"));
    auto* print = Button("CmdPrint1", "範囲別一覧印刷");
    auto* report = Button("CmdHanReportOut", "反力体報告書出力");
    auto* close = Button("CmdClose", "閉じる");

    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("FrameButton"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(settings);
    buttons->addStretch(1);
    buttons->addWidget(word);
    buttons->addWidget(preview);
    buttons->addWidget(print);
    buttons->addWidget(report);
    buttons->addWidget(close);
    frameLayout->addLayout(buttons);

    auto* root = new QVBoxLayout(this);
    root->addWidget(top);
    root->addWidget(frame, 1);

    // Form_Load
    widgets::CommonControl::SetSpreadStyle(*grid_);
    // InitColumns gives the grid its rows, columns and cell types, so it has to run before Fill
    // writes into them.
    InitColumns();
    Fill();

    // Connected only after the first filling, so nothing the grid emits while it is being filled
    // reaches the session.
    connect(grid_, &SpreadGrid::buttonClicked, this, [this](int col, int row) {
        if (col != 1 || row < 1 || row > kRangeListRows)
            return;
        // The session decides what the click means for the whole list. SyncTicks then rewrites the
        // ticks of all range rows, which also puts back a box whose change the session did not
        // take over.
        session_->ClickCheck(row);
        SyncTicks();
    });
    connect(report, &QPushButton::clicked, this,
            [this] { Run("反力体報告書出力", [this] { session_->ReportCommand(); }); });
    connect(settings, &QPushButton::clicked, this, [this] {
        Run("反力体設定へ（詳細計算)", [this] {
            // The flag is set before accept(), so a caller reading HandedToSettings() after the
            // dialog has ended sees it. If the command returns false or throws, the window stays
            // open and the flag stays false.
            if (session_->SettingsCommand()) {
                handedToSettings_ = true;
                accept();
            }
        });
    });
    const std::pair<QPushButton*, RangeSheetOutput> outputs[] = {
        {preview, RangeSheetOutput::Preview}, {print, RangeSheetOutput::Print}, {word, RangeSheetOutput::Word}};
    for (const auto& entry : outputs) {
        // The value is copied for the lambda, because entry is gone by the time a button is
        // clicked.
        const RangeSheetOutput output = entry.second;
        connect(entry.first, &QPushButton::clicked, this,
                [this, output] { Run("範囲別一覧", [this, output] { session_->SheetOutput(output); }); });
    }
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The minimum size is the full size of the grid plus 4 pixels, so the window cannot be made
    // smaller than its list.
    grid_->setMinimumWidth(grid_->fullWidth() + 4);
    grid_->setMinimumHeight(grid_->fullHeight() + 4);
    adjustSize();
}

frmHanRept::~frmHanRept() = default;

// Exceptions must not travel from a slot into Qt's event loop, so they end here as a message that
// names the step. Only types derived from std::exception are caught.
void frmHanRept::Run(const char* step, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ShowRunError(*sink_, step, error);
    }
}

void frmHanRept::InitColumns()
{
    const RangeList& list = session_->List();
    const auto design = RangeDesignHeaders();
    const auto layout = RangeColumnLayout(list.sheetType, list.maintenance);
    grid_->setMaxCols(kRangeListColumns);
    grid_->setMaxRows(kRangeTotalsRow);
    grid_->setColumnHeaderRows(2);
    for (int c = 1; c <= kRangeListColumns; ++c) {
        // Both tables are indexed by the grid's column number, so their entry 0 is not used here.
        const RangeColumn& col = layout[static_cast<std::size_t>(c)];
        const RangeHeader& d = design[static_cast<std::size_t>(c)];
        // Equal upper and lower texts mean one heading over both header rows. Otherwise the upper
        // row keeps the design text, and a header given by the column layout replaces only the
        // lower one.
        const bool spans = d.upper == d.lower;
        if (spans) {
            grid_->setHeaderText(0, c, Lines(col.header.empty() ? d.upper : col.header));
            grid_->setHeaderSpan(0, c, 2, 1);
        } else {
            grid_->setHeaderText(0, c, qs(d.upper));
            grid_->setHeaderText(1, c, Lines(col.header.empty() ? d.lower : col.header));
        }
        // A column without a width of its own gets 5 characters.
        grid_->setColumnWidthChars(c, col.width > 0.0 ? col.width : 5.0);
        grid_->setColumnHidden(c, col.hidden);
        for (int r = 1; r <= kRangeTotalsRow; ++r) {
            // Only the range rows get a check box; the totals row below them is plain text even in
            // the check column.
            const bool check = col.kind == RangeCellKind::CheckBox && r <= kRangeListRows;
            grid_->setCellType(c, r, check ? widgets::CellType::CheckBox : widgets::CellType::StaticText);
            grid_->setAlignment(
                c, r, Qt::AlignVCenter | (col.align == RangeAlign::Right ? Qt::AlignRight : Qt::AlignHCenter));
        }
    }
    // The group titles cover columns 8 and 9, 10 and 11, and 14 to 17 of the upper header row.
    grid_->setHeaderSpan(0, 8, 1, 2);
    grid_->setHeaderSpan(0, 10, 1, 2);
    grid_->setHeaderSpan(0, 14, 1, 4);
    // The totals row joins its first two cells. This must follow the loop above, which has just
    // aligned the same cell by its column's rule.
    grid_->setAlignment(1, kRangeTotalsRow, Qt::AlignVCenter | Qt::AlignRight);
    grid_->setCellSpan(1, kRangeTotalsRow, 2, 1);
}

void frmHanRept::Fill()
{
    const RangeList& list = session_->List();
    grid_->setRedraw(false);
    for (int r = 1; r <= kRangeTotalsRow; ++r) {
        for (int c = 1; c <= kRangeListColumns; ++c) {
            // The check cells hold a tick instead of a text and are left to SyncTicks. The first
            // cell of the totals row does get its text.
            if (c == 1 && r <= kRangeListRows)
                continue;
            // ShownText takes the row first, the grid takes the column first.
            grid_->setText(c, r, qs(list.ShownText(r, c)));
        }
    }
    SyncTicks();
    grid_->setRedraw(true);
}

void frmHanRept::SyncTicks()
{
    // The ticks are indexed by row number from 1, like the grid's rows, and the totals row has
    // none.
    const RangeList& list = session_->List();
    for (int r = 1; r <= kRangeListRows; ++r)
        grid_->setChecked(1, r, list.ticked[static_cast<std::size_t>(r)]);
}

} // namespace tarvek::results

/*
 * Provides the common frame of the result windows: header spans, a small note dialog, named
 * widgets, and the button row with its report handling. A click on a report button runs report,
 * which may ask for confirmation first, then output, which fills the data block and either prints,
 * previews or starts the Word run. During a Word run SetBusy locks the window's frames, and the
 * close paths check busy_ so that the window outlives the run. addResultsFrame and addActionRow
 * must have been called before SetBusy, as it uses the frames they create.
 */
#include "reaction/forms/results/ResultWindowKit.h"

#include "platform/widgets/VbColor.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/lookup/DlgCautionAutoCalc.h"
#include "reaction/forms/results/ResultOutputs.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace tarvek::reaction::forms {

// Merges each header caption with the empty cells beside or below it. With row 0 holding "A", "B",
// "" and row 1 holding "", "x", "y", A spans two rows, B spans two columns, and x and y stay
// single.
void SpanHeaderCaptions(widgets::SpreadGrid& grid)
{
    const int rows = grid.columnHeaderRows();
    const int cols = grid.maxCols();
    // Header rows count from 0 but columns from 1, so each row gets one extra entry and index 0
    // stays unused.
    std::vector<std::vector<bool>> covered(static_cast<std::size_t>(rows),
                                           std::vector<bool>(static_cast<std::size_t>(cols + 1), false));
    const auto empty = [&](int r, int c) { return grid.headerText(r, c).isEmpty(); };
    const auto at = [&](int r, int c) { return covered[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (at(r, c) || empty(r, c))
                continue;
            int across = 1;
            // Spreading to the right comes first and stops at a cell already taken by a span from
            // a row above.
            while (c + across <= cols && empty(r, c + across) && !at(r, c + across))
                ++across;
            int down = 1;
            // A caption that has spread to the right does not also grow downwards, so a span is
            // either wide or tall.
            while (across == 1 && r + down < rows && empty(r + down, c))
                ++down;
            for (int i = 0; i < down; ++i)
                for (int j = 0; j < across; ++j)
                    covered[static_cast<std::size_t>(r + i)][static_cast<std::size_t>(c + j)] = true;
            if (down > 1 || across > 1)
                grid.setHeaderSpan(r, c, down, across);
        }
    }
    grid.fitColumnsToTexts();
}

namespace {

// Pale yellow with an orange line round it, no title bar, not in the taskbar.
class SelectionSheetNote : public QDialog {
public:
    explicit SelectionSheetNote(QWidget* owner)
        : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("frmHosokuDlg"));
        setModal(true);
        setFixedSize(widgets::twipsToPixels(2895), widgets::twipsToPixels(1605));
        auto* text = new QLabel(QString::fromUtf8(kSelectionSheetNoteText), this);
        text->setObjectName(QStringLiteral("Label1"));
        text->setWordWrap(true);
        text->setGeometry(widgets::twipsToPixels(180, 270, 2595, 795));
        auto* close = new QPushButton(QStringLiteral("閉じる"), this);
        close->setObjectName(QStringLiteral("OKButton"));
        close->setGeometry(widgets::twipsToPixels(1470, 1140, 1215, 345));
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 255, 232));
        p.setPen(QColor(255, 128, 0));
        // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; without
        // the shrink its right and bottom edges would fall outside the dialog.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// The offsets come as down, then across, while the point is built as across, then down. With the
// window frame at (100, 100) and the button at (20, 300) inside the window, the note starts from
// (120, 400) before the offsets are added.
void ShowSelectionSheetNote(QWidget& button, int downTwips, int acrossTwips)
{
    // Measured as the old windows did: the button's place in its window
    // plus the window's outer corner.
    QWidget* window = button.window();
    const QPoint corner = window->frameGeometry().topLeft() + button.mapTo(window, QPoint(0, 0)) +
                          QPoint(widgets::twipsToPixels(acrossTwips), widgets::twipsToPixels(downTwips));
    SelectionSheetNote note(window);
    note.move(corner);
    note.exec();
}

// A parent given here owns the label and deletes it; the same holds for NamedButton.
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

ResultWindow::ResultWindow(clsHanryoku& lib, std::int16_t sourceFlag, const QString& objectName, QWidget* parent)
    : QDialog(parent), lib_(lib), source_(sourceFlag)
{
    setObjectName(objectName);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QGroupBox* ResultWindow::addResultsFrame(QVBoxLayout* outer, const QString& name)
{
    results_ = new QGroupBox(QStringLiteral("計算結果"), this);
    results_->setObjectName(name);
    outer->addWidget(results_, 1);
    return results_;
}

void ResultWindow::addActionRow(QVBoxLayout* outer, const QString& changeName, const QString& closeName)
{
    frameButton_ = new QGroupBox(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    auto* buttons = new QHBoxLayout(frameButton_);
    change_ = NamedButton(frameButton_, changeName, QStringLiteral("鉄筋の変更"));
    buttons->addWidget(change_);
    const QString listCaptions[] = {QStringLiteral("一覧表印刷"), QStringLiteral("プレビュー"), QStringLiteral("Word")};
    const QString reportCaptions[] = {QStringLiteral("報告書印刷"), QStringLiteral("プレビュー"),
                                      QStringLiteral("Word")};
    // The loop index travels into the click handler and picks the output: 0 print, 1 preview, 2
    // Word. The captions must keep that order.
    for (int i = 0; i < 3; ++i) {
        auto* l = NamedButton(frameButton_, QStringLiteral("cmdReportList_%1").arg(i), listCaptions[i]);
        reportList_[static_cast<std::size_t>(i)] = l;
        buttons->addWidget(l);
        connect(l, &QPushButton::clicked, this, [this, i] { reportList(i); });
    }
    for (int i = 0; i < 3; ++i) {
        auto* r = NamedButton(frameButton_, QStringLiteral("cmdReport_%1").arg(i), reportCaptions[i]);
        report_[static_cast<std::size_t>(i)] = r;
        buttons->addWidget(r);
        connect(r, &QPushButton::clicked, this, [this, i] { report(i); });
    }
    gaisan_ = NamedButton(frameButton_, QStringLiteral("cmdGaisan"), QStringLiteral("概算工事費"));
    nelvo_ = NamedButton(frameButton_, QStringLiteral("CmdNELVO"), QStringLiteral("NELVOで作図"));
    buttons->addWidget(gaisan_);
    buttons->addWidget(nelvo_);
    outer->addWidget(frameButton_);
    // The close button belongs to the window and not to frameButton_, so SetBusy does not disable
    // it; its handler has to check busy_ itself.
    close_ = NamedButton(this, closeName, QStringLiteral("閉じる"));
    outer->addWidget(close_, 0, Qt::AlignRight);

    connect(change_, &QPushButton::clicked, this, [this] { changeRebar(); });
    connect(gaisan_, &QPushButton::clicked, this, [this] { cost(); });
    connect(nelvo_, &QPushButton::clicked, this, [this] { nelvo(); });
    connect(close_, &QPushButton::clicked, this, [this] {
        if (!busy_)
            done(0);
    });
}

// Acts on the three design report buttons and the drawing button; the list, cost and rebar buttons
// keep their state.
void ResultWindow::enableReportButtons(bool on)
{
    for (QPushButton* b : report_)
        b->setEnabled(on);
    nelvo_->setEnabled(on);
}

void ResultWindow::report(int index)
{
    ResultReportData& data = ReportDataOf(lib_);
    // Source 0 needs the user's consent first: any answer but -1 ends here, before the data block
    // is touched. After consent the block is marked as an automatic print for this one report.
    if (source_ == 0) {
        if (DlgCautionAutoCalc::ShowForm(this) != -1)
            return;
        data.AutomaticPrint = true;
    }
    beforeReport();
    output(index, 1);
    // output turns a report's std::exception into a message, so this reset is also reached after
    // such a failure and the mark does not carry over to the next report.
    data.AutomaticPrint = false;
}

void ResultWindow::output(int index, int kind)
{
    RunReportOutput(lib_, [&] {
        ResultReports& reports = CurrentResultReports(lib_);
        // The block is filled anew before each output, since it is kept with the library and may
        // still hold an earlier state.
        reports.LoadReportData(lib_, ReportDataOf(lib_));
        if (index < 2)
            reports.PrintReport(this, index, kind);
        else
            RunWordOutput(this, lib_, kind, [this](bool busy) { SetBusy(busy); });
    });
}

// Called with true and then false around a Word run. The frames are disabled as a whole, so
// buttons that were already disabled by enableReportButtons stay so afterwards.
void ResultWindow::SetBusy(bool on)
{
    busy_ = on;
    results_->setEnabled(!on);
    frameButton_->setEnabled(!on);
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void ResultWindow::closeEvent(QCloseEvent* event)
{
    // The Word run handles events between templates, so a close request can arrive while its code
    // is still using this window.
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape arrives here and not as a close event, so it needs its own check of busy_.
void ResultWindow::reject()
{
    if (!busy_)
        QDialog::reject();
}

} // namespace tarvek::reaction::forms

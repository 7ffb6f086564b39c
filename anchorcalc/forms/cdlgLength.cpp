/*
 * Builds a modal dialog, fills it from the session's view of one result row and turns the state of
 * its widgets into an output request. ShowForm runs the constructor, FormLoad and the event loop
 * in that order; the signals are connected in the constructor, so a box ticked while filling
 * already runs its slot. A typed body length travels through laLeft, imTxtLa_Validate and
 * recompute into the totals column, a typed free length through vaSpread1_Change. Both paths take
 * La from laInUse, which keeps the totals on one basis.
 */
#include "anchorcalc/forms/cdlgLength.h"

#include "anchorcalc/engine/LengthReport.h"
#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/AnchorReportOutput.h"
#include "anchorcalc/forms/ExplanationPopups.h"
#include "anchorcalc/forms/ResultFormSupport.h"
#include "common/forms/AppFonts.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/ExplanationContent.h"
#include "common/forms/WindowGeometry.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

using ::tarvek::forms::ExplanationContent;

using ResultFormSupport::q;
using ResultFormSupport::u8;

namespace {

// VB colours hold red in the low byte (0xBBGGRR), so 0x0000FF is red here, while Qt would read the
// same number as blue. They have to pass through fromVbColor before a widget gets them.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kLightGrey = 0xE0E0E0;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Selects the whole text whenever the field takes the focus, after the
// click that gave it the focus has placed the caret.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    // The cast is unchecked, so this filter may be installed on a TextBox only. Returning false
    // lets the field handle the focus event itself as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* field = static_cast<widgets::TextBox*>(watched);
            // A zero timer runs once the current event has been dealt with. The field is its
            // context object, so the call is dropped if the field is destroyed first.
            QTimer::singleShot(0, field, [field] {
                // Padding around the number is cut before selecting. setText does not emit
                // textEdited, so this does not count as an entry by the user.
                field->setText(field->text().trimmed());
                field->selectAll();
            });
        }
        return false;
    }
};

} // namespace

// Only builds and connects the widgets; nothing is read from the session yet. FormLoad must follow
// before the dialog is shown, and the two flags are kept for fill and the output.
cdlgLength::cdlgLength(QWidget* parent, ResultSession& session, std::int16_t printFlag, std::int16_t openFrmType)
    : QDialog(parent), session_(session), printFlag_(printFlag), openFrmType_(openFrmType)
{
    setObjectName(QStringLiteral("cdlgLength"));
    setWindowTitle(QStringLiteral("報告書出力"));
    setFont(QFont(tarvek::forms::defaultFormFontFamily(), 9));

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    const char* names[5] = {"施工段数　　  　　m  ＝", "水平間隔　  　　　a  ＝", "アンカー傾角　  　α ＝",
                            "設計アンカー力  　Td ＝", "アンカー体長    　La ＝"};
    const char* units[5] = {"(段)", "(m)", "(°)", "(tf/本)", "(m)"};
    auto* values = new QGridLayout;
    // The index fixes which line is which for fill(): 0 rows, 1 spacing, 2 inclination, 3 design
    // anchor force, 4 body length. Reordering the captions means reordering the assignments there
    // too.
    for (int i = 0; i < 5; ++i) {
        label1_[i] = makeLabel(frame1, QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(names[i]));
        lblValue_[i] = makeLabel(frame1, QStringLiteral("lblValue_%1").arg(i));
        lblValue_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblUnit_[i] = makeLabel(frame1, QStringLiteral("lblUnit_%1").arg(i), QString::fromUtf8(units[i]));
        values->addWidget(label1_[i], i, 0);
        values->addWidget(lblValue_[i], i, 1);
        values->addWidget(lblUnit_[i], i, 2);
    }
    values->setColumnStretch(3, 1);

    fraLa_ = new QGroupBox(frame1);
    fraLa_->setObjectName(QStringLiteral("fraLa"));
    chkOut_[0] = new QCheckBox(QStringLiteral("アンカー体長を指定する"), fraLa_);
    chkOut_[0]->setObjectName(QStringLiteral("chkOut_0"));
    lblLa_ = makeLabel(fraLa_, QStringLiteral("LblLa"), QStringLiteral("アンカー体長  　　La ＝"));
    imTxtLa_ = new widgets::TextBox(fraLa_);
    imTxtLa_->setObjectName(QStringLiteral("imTxtLa"));
    imTxtLa_->setMaxBytes(6);
    imTxtLa_->setAlignment(Qt::AlignRight);
    imTxtLa_->setMaximumWidth(widgets::twipsToPixels(900));
    // The filter is a child of the field it watches and is destroyed with it.
    imTxtLa_->installEventFilter(new SelectOnFocus(imTxtLa_));
    lblUnitLa_ = makeLabel(fraLa_, QStringLiteral("lblUnitLa"), QStringLiteral("(m)"));
    lblLab_ = makeLabel(fraLa_, QStringLiteral("lblLab"));
    auto* laLine = new QHBoxLayout;
    laLine->addWidget(lblLa_);
    laLine->addWidget(imTxtLa_);
    laLine->addWidget(lblUnitLa_);
    laLine->addStretch();
    auto* laLayout = new QVBoxLayout(fraLa_);
    laLayout->addWidget(chkOut_[0]);
    laLayout->addLayout(laLine);
    laLayout->addWidget(lblLab_);

    chkOut_[1] = new QCheckBox(QStringLiteral("アンカー自由長を入力する"), frame1);
    chkOut_[1]->setObjectName(QStringLiteral("chkOut_1"));
    fralf_ = new QGroupBox(frame1);
    fralf_->setObjectName(QStringLiteral("fralf"));
    vaSpread1_ = new widgets::SpreadGrid(fralf_);
    vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1_->setMaxCols(2);
    vaSpread1_->setMaxRows(0);
    vaSpread1_->setMinimumHeight(widgets::twipsToPixels(1800));
    auto* lfLayout = new QVBoxLayout(fralf_);
    lfLayout->addWidget(vaSpread1_);

    auto* frameLayout = new QVBoxLayout(frame1);
    frameLayout->addLayout(values);
    frameLayout->addWidget(fraLa_);
    frameLayout->addWidget(chkOut_[1]);
    frameLayout->addWidget(fralf_);

    checkAncReport_ = new QCheckBox(QStringLiteral("テンドン選定書"), this);
    checkAncReport_->setObjectName(QStringLiteral("CheckAncReport"));
    checkCalcReport_ = new QCheckBox(QStringLiteral("アンカーの設計計算報告書"), this);
    checkCalcReport_->setObjectName(QStringLiteral("CheckCalcReport"));
    tvFlatBtn_ = new widgets::FlatButton(QStringLiteral("解説"), this);
    tvFlatBtn_->setObjectName(QStringLiteral("TvFlatBtn"));
    auto* reports = new QGridLayout;
    reports->addWidget(checkAncReport_, 0, 0);
    reports->addWidget(checkCalcReport_, 1, 0);
    reports->addWidget(tvFlatBtn_, 0, 1, Qt::AlignLeft);
    reports->setColumnStretch(2, 1);

    frameButton_ = new QFrame(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    const ::tarvek::forms::OkCancelRow buttons = ::tarvek::forms::MakeOkCancelRow(this, QStringLiteral("出力"));
    okButton_ = buttons.ok;
    okButton_->setDefault(true);
    cancelButton_ = buttons.cancel;
    cancelButton_->setText(QStringLiteral("閉じる"));
    auto* buttonFrameLayout = new QVBoxLayout(frameButton_);
    buttonFrameLayout->setContentsMargins(0, 0, 0, 0);
    buttonFrameLayout->addLayout(buttons.row);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addLayout(reports);
    layout->addWidget(frameButton_);

    connect(okButton_, &QPushButton::clicked, this, &cdlgLength::OKButton_Click);
    // toggled fires for setChecked as well as for a click, which fill() relies on when it ticks
    // the free-length box itself.
    connect(chkOut_[0], &QCheckBox::toggled, this, &cdlgLength::specifyLa);
    connect(chkOut_[1], &QCheckBox::toggled, this, &cdlgLength::enterFreeLengths);
    connect(vaSpread1_, &widgets::SpreadGrid::changed, this, &cdlgLength::vaSpread1_Change);
    connect(tvFlatBtn_, &widgets::FlatButton::clicked, this, &cdlgLength::showComment);
    // textEdited reports typing but not setText, so values written by fill() or by the check
    // itself do not mark an entry as waiting to be checked.
    connect(imTxtLa_, &QLineEdit::textEdited, this, [this] { laEdited_ = true; });
    imTxtLa_->setLeaveCheck([this](widgets::TextBox&) { return laLeft(); });
    connect(imTxtLa_, &widgets::TextBox::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Up)
            focusPreviousChild();
        else if (key == Qt::Key_Down)
            focusNextChild();
    });
}

// A failed load returns 0 before the dialog is ever shown. Closing it without output also gives 0,
// because result_ starts at 0 and OKButton_Click alone changes it.
std::int16_t cdlgLength::ShowForm(QWidget* parent, ResultSession& session, std::int16_t printFlag,
                                  std::int16_t openFrmType)
{
    cdlgLength dialog(parent, session, printFlag, openFrmType);
    if (!dialog.FormLoad())
        return 0;
    dialog.exec();
    return dialog.result_;
}

bool cdlgLength::FormLoad()
{
    widgets::CommonControl::SetSpreadStyle(*vaSpread1_);
    // The body-length entry and the table start disabled.
    specifyLa(false);
    // Both boxes start unticked and toggled fires only on a change, so no signal would bring about
    // the disabled state; it has to be set directly.
    widgets::CommonControl::SetInputEnabled(false, *vaSpread1_);

    try {
        fill();
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "報告書を出力する計算結果を読めませんでした。", e);
        return false;
    }
    // Sizing waits until the row is loaded, because fill() hides lines, sets texts and widens the
    // table, all of which change the size the layout asks for.
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgLength"));
    return true;
}

void cdlgLength::fill()
{
    const LengthDialogView v = session_.OpenLength(printFlag_, openFrmType_);
    // These three outlive the view: calcLa_ goes to the check of a typed La, while unitType_ and
    // bodies_ decide and feed the length per body in recompute().
    calcLa_ = v.calculatedLa;
    unitType_ = v.unitType;
    bodies_ = v.bodies;

    // Selection types other than 0 and 2 output the calculation report only.
    checkCalcReport_->setChecked(v.reports.calcReport);
    checkAncReport_->setChecked(v.reports.tendonSheet);
    checkAncReport_->setVisible(v.reports.shown);
    checkCalcReport_->setVisible(v.reports.shown);
    tvFlatBtn_->setVisible(v.reports.shown);

    lblValue_[0]->setText(q(v.rows));
    lblValue_[1]->setText(q(v.spacing));
    // Caption, value and unit of a line appear or vanish together, so no stray unit is left beside
    // a hidden value.
    for (int line = 0; line < 2; ++line) {
        const bool shown = line == 0 ? v.rowsShown : v.spacingShown;
        for (QWidget* w : {static_cast<QWidget*>(label1_[static_cast<std::size_t>(line)]),
                           static_cast<QWidget*>(lblValue_[static_cast<std::size_t>(line)]),
                           static_cast<QWidget*>(lblUnit_[static_cast<std::size_t>(line)])})
            w->setVisible(shown);
    }
    lblValue_[2]->setText(q(v.inclination));
    lblValue_[3]->setText(q(v.td));
    lblUnit_[3]->setText(q(v.tdUnit));
    lblValue_[4]->setText(q(v.la));
    imTxtLa_->setText(q(v.laField));
    lblLab_->setText(q(v.lengthPerBody));
    lblLab_->setVisible(v.lengthPerBodyShown);
    // When La may not be specified the box stays unticked and disabled, so the entry field behind
    // it can't be enabled by the user.
    chkOut_[0]->setEnabled(v.laSpecifiable);

    vaSpread1_->setText(0, 0, QStringLiteral("段"));
    vaSpread1_->setText(1, 0, QStringLiteral("自由長(m)"));
    vaSpread1_->setText(2, 0, QStringLiteral("アンカー長(m)"));
    vaSpread1_->setMaxRows(v.gridRows);
    // Column 1 takes the free lengths from the user. Column 2 is locked because the code works it
    // out as free length plus La.
    vaSpread1_->setCellType(1, -1, widgets::CellType::Float);
    vaSpread1_->setNumberFormat(1, -1, 2, 0.1, 99.99);
    vaSpread1_->setLocked(1, -1, false);
    vaSpread1_->setCellType(2, -1, widgets::CellType::StaticText);
    vaSpread1_->setLocked(2, -1, true);
    vaSpread1_->setAlignment(2, -1, Qt::AlignRight | Qt::AlignVCenter);
    for (int row = 1; row <= v.gridRows; ++row)
        vaSpread1_->setText(0, row, QString::number(row));
    // Columns as wide as their captions, the table as wide as its columns.
    const QFontMetrics metrics(vaSpread1_->font());
    int tableWidth = 0;
    for (int col = 0; col <= 2; ++col) {
        // Each column gets its caption's width plus two digits as margin, and the sum of the three
        // becomes the basis of the table's minimum width.
        const int width =
            metrics.horizontalAdvance(vaSpread1_->text(col, 0)) + metrics.horizontalAdvance(QStringLiteral("00"));
        vaSpread1_->setColumnWidth(col, width);
        tableWidth += width;
    }
    vaSpread1_->setMinimumWidth(tableWidth + metrics.horizontalAdvance(QStringLiteral("0000")));
    chkOut_[1]->setVisible(v.freeLengthsShown);
    fralf_->setVisible(v.freeLengthsShown);

    // Row 0 holds the captions, so the counter is raised before each write and the first
    // handed-over pair lands in row 1.
    if (openFrmType_ == 1) {
        int row = 0;
        for (const auto& [lf, total] : v.handedOver) {
            ++row;
            vaSpread1_->setText(1, row, q(lf));
            vaSpread1_->setText(2, row, q(total));
        }
        // Ticked after the rows are written: the signal runs enterFreeLengths, which colours each
        // row by the length it finds there. Ticked earlier, it would judge empty cells.
        chkOut_[1]->setChecked(true);
    }

    setWindowTitle(q(v.title));
    okButton_->setText(q(v.okCaption));
}

// The choice of La belongs to the session; this passes it the state of the box and the text of the
// field, even when the field is disabled.
float cdlgLength::laInUse() const
{
    return session_.LaInUse(chkOut_[0]->isChecked(), u8(imTxtLa_->text()));
}

// Two independent updates: the length per body depends on unitType_, the totals on the free-length
// box being ticked. Called before fill(), it changes nothing, since both are still false.
void cdlgLength::recompute()
{
    if (unitType_) {
        // An empty result leaves the previous label text standing.
        if (const auto lab = LengthReport::LengthPerBody(vb::Val(u8(imTxtLa_->text())), bodies_)) {
            lblLab_->setText(QStringLiteral("耐荷体1個が負担するアンカー体長 lab ＝ ") + q(vb::Format(*lab, "0.00")) +
                             QStringLiteral(" (m)"));
        }
    }
    if (!chkOut_[1]->isChecked())
        return;
    const float la = laInUse();
    for (int row = 1; row <= vaSpread1_->maxRows(); ++row) {
        // An empty cell reads as 0, and such rows are passed over, so no total appears without a
        // free length. With La 3.5, a free length of 5 gives "8.50".
        const double lf = vaSpread1_->number(1, row).value_or(0.0);
        if (lf != 0.0)
            vaSpread1_->setText(2, row, q(vb::Format(lf + la, "0.00")));
    }
}

// The box already has its new state when its signal arrives here, so recompute() works with the La
// that applies from now on. The focus moves to the field only when it has just been enabled.
void cdlgLength::specifyLa(bool on)
{
    recompute();
    widgets::CommonControl::SetControlEnabled(on, *imTxtLa_);
    lblLa_->setEnabled(on);
    lblUnitLa_->setEnabled(on);
    lblLab_->setEnabled(on);
    if (on)
        imTxtLa_->setFocus();
}

// Switching off only disables the table. Switching on also colours every row afresh, so lengths
// already present show at once whether they are within the limits.
void cdlgLength::enterFreeLengths(bool on)
{
    widgets::CommonControl::SetInputEnabled(on, *vaSpread1_);
    if (!on)
        return;
    vaSpread1_->setBackColor(2, -1, widgets::fromVbColor(kLightGrey));
    for (int row = 1; row <= vaSpread1_->maxRows(); ++row)
        colourFreeLength(row);
}

// Red is a hint only: a length outside the limits stays in the table, and nothing is refused at
// this point. An empty cell is judged as 0.
void cdlgLength::colourFreeLength(int row)
{
    const double lf = vaSpread1_->number(1, row).value_or(0.0);
    vaSpread1_->setForeColor(1, row, widgets::fromVbColor(session_.IsOutsideFreeLimits(lf) ? kRed : kBlack));
}

void cdlgLength::vaSpread1_Change(int col, int row)
{
    // Column 2 is filled by the code, so a change there calls for no recalculation.
    if (col != 1)
        return;
    const double lf = vaSpread1_->number(1, row).value_or(0.0);
    colourFreeLength(row);
    // A row ends up with both numbers or neither: clearing the free length or typing 0 blanks both
    // cells, so no old total remains beside an empty entry.
    if (lf != 0.0) {
        vaSpread1_->setText(2, row, q(vb::Format(lf + laInUse(), "#0.00")));
    } else {
        vaSpread1_->setText(1, row, QString());
        vaSpread1_->setText(2, row, QString());
    }
}

// Serves as the leave check of the La field. Apart from the cases let through below, the answer is
// that of imTxtLa_Validate, so a refused entry gives false.
bool cdlgLength::laLeft()
{
    // Leaving for the Cancel button (or a window already closing) never
    // holds the user: the entry is dropped with the dialog. An entry not
    // cancelled after all stays unchecked and is checked on the next way
    // out of the field or by OK.
    if (cancelButton_->hasFocus() || cancelButton_->isDown() || !isVisible())
        return true;
    return imTxtLa_Validate();
}

bool cdlgLength::imTxtLa_Validate()
{
    // An entry is checked once: a second way out of the field (the OK
    // button both takes the focus and checks) finds it done. The flag is
    // cleared before the check shows its message, because the message's
    // own event loop lets the other way run meanwhile.
    if (!laEdited_)
        return true;
    laEdited_ = false;
    const auto entry = session_.CheckBodyLength(u8(imTxtLa_->text()), calcLa_);
    // The session's text replaces the entry whether it was accepted or refused. setText leaves
    // laEdited_ cleared, so this text is not checked again until the user types. Totals are
    // renewed for an accepted entry only.
    imTxtLa_->setText(q(entry.fieldText));
    if (entry.accepted)
        recompute();
    return entry.accepted;
}

// Checks a pending La, collects the request, lets the session decide on the kind of output and
// then starts it. A refused entry, a refused request or an exception returns early and leaves the
// dialog open for another try.
void cdlgLength::OKButton_Click()
{
    // An entry still being typed is checked as if the field were left.
    if (!imTxtLa_Validate()) {
        imTxtLa_->setFocus();
        return;
    }
    LengthReport::OutputRequest request;
    request.tendonSheet = checkAncReport_->isChecked();
    request.calcReport = checkCalcReport_->isChecked();
    request.laSpecified = chkOut_[0]->isChecked();
    request.laText = u8(imTxtLa_->text());
    request.freeLengthInput = chkOut_[1]->isChecked();
    if (request.freeLengthInput) {
        // Both lists get one entry per table row, blank rows included, so row n is at index n - 1
        // in each. Skipping blank rows would shift the later lengths to the wrong construction
        // row. The number is passed without a default, so a blank is not turned into 0 here.
        for (int row = 1; row <= vaSpread1_->maxRows(); ++row) {
            request.freeLengths.push_back(vaSpread1_->number(1, row));
            request.totalFilled.push_back(!vaSpread1_->text(2, row).isEmpty());
        }
    }
    LengthOutput output = LengthOutput::Refused;
    try {
        output = session_.StartReportOutput(request, printFlag_);
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "報告書の出力条件を設定できませんでした。", e);
        return;
    }
    switch (output) {
    case LengthOutput::Refused:
        return;
    case LengthOutput::Document:
        AnchorReportOutput::ReportToDocument(this, session_.Library());
        break;
    case LengthOutput::Preview:
        AnchorReportOutput::PreviewReport(this, session_.Library());
        break;
    case LengthOutput::Print:
        AnchorReportOutput::PrintReport(this, session_.Library());
        break;
    }
    // Must be set before accept() ends the event loop, since ShowForm returns it right after. The
    // output calls give back nothing that is tested, so -1 stands for started, not for completed.
    result_ = -1;
    accept();
}

void cdlgLength::showComment()
{
    // The note opens just below and right of the button.
    const QPoint corner = tvFlatBtn_->mapToGlobal(QPoint(tvFlatBtn_->width(), tvFlatBtn_->height()));
    // The note takes its position in twips, so the global pixel position is converted first. The
    // 100 is added after the conversion and is therefore twips too, about 7 pixels at 96 dpi.
    float top = static_cast<float>(widgets::pixelsToTwips(corner.y()));
    float left = static_cast<float>(widgets::pixelsToTwips(corner.x()) + 100);
    frmHosokuComment::ShowForm(this, ExplanationContent::FolderOf(session_.Library().MainEXEPath()), top, left);
}

} // namespace tarvek::anchor::forms

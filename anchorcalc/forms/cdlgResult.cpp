#include "anchorcalc/forms/cdlgResult.h"

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/AnchorReportOutput.h"
#include "anchorcalc/forms/ResultFormSupport.h"
#include "anchorcalc/forms/cdlgLength.h"
#include "anchorcalc/forms/cdlgOppCal.h"
#include "anchorcalc/forms/cdlgSort.h"
#include "common/forms/AppFonts.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::anchor::forms {

using ResultFormSupport::q;
using ResultFormSupport::u8;

namespace {

// Widths of the table's columns in character cells.
constexpr double kColumnWidths[kResultColumnCount] = {4, 8, 10, 12, 14, 10, 9, 9, 10, 9};

// A value stands in the blank part of its caption (the run of blanks after
// "＝"), measured in the caption's own font so that no font lets it cover
// the caption's words.
void placeValue(QLabel& caption, QLabel& value)
{
    const QString text = caption.text();
    const QFontMetrics metrics(caption.font());
    const int equals = text.indexOf(QStringLiteral("＝"));
    int start = equals < 0 ? text.size() : equals + 1;
    int end = start;
    while (end < text.size() && (text[end] == QLatin1Char(' ') || text[end] == QChar(0x3000)))
        ++end;
    const int left = metrics.horizontalAdvance(text.left(start)) + caption.indent() + caption.margin();
    const int blank = metrics.horizontalAdvance(text.mid(start, end - start));
    const int width = std::max(blank, QFontMetrics(value.font()).horizontalAdvance(value.text()));
    value.setGeometry(left, 0, width, metrics.height() + 2);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// A picture button: an icon and a tip instead of a caption.
QPushButton* makePictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture, const QString& tip)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(tip);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

cdlgResult::cdlgResult(QWidget* parent, ResultSession& session) : QDialog(parent), session_(session)
{
    buildWindow();
    formLoad();
}

void cdlgResult::ShowForm(QWidget* parent, ResultSession& session)
{
    cdlgResult dialog(parent, session);
    dialog.exec();
}

void cdlgResult::buildWindow()
{
    setObjectName(QStringLiteral("cdlgResult"));
    setFont(QFont(tarvek::forms::defaultFormFontFamily(), 9));
    setWindowTitle(QStringLiteral("アンカー工計算結果"));

    // Required force, anchor rows and spacing; each value sits inside the
    // blank part of its caption.
    const int cell = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
    auto* values = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        label3_[i] = makeLabel(this, QStringLiteral("Label3_%1").arg(i));
        label3_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblValue_[i] = makeLabel(label3_[i], QStringLiteral("lblValue_%1").arg(i));
        lblValue_[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        values->addWidget(label3_[i]);
    }
    label3_[1]->setText(QStringLiteral("施工段数　　 m ＝　　　　　（段)"));
    label3_[2]->setText(QStringLiteral("水平間隔　　 a ＝　　　　　（m)"));
    values->addStretch();

    auto* picNote = new QFrame(this);
    picNote->setObjectName(QStringLiteral("picNote"));
    picNote->setFrameShape(QFrame::Box);
    auto* noteLayout = new QVBoxLayout(picNote);
    const char* notes[6] = {"※1 黒文字：設計ｱﾝｶｰ力に満足する最小のﾃﾝﾄﾞﾝ規格",
                            "青文字：変更されたﾃﾝﾄﾞﾝ規格",
                            "太文字：最大のﾃﾝﾄﾞﾝ規格",
                            "※2 入力した自由長は保存されません",
                            "lsa：ｸﾞﾗｳﾄとﾃﾝﾄﾞﾝとの付着から求まるﾃﾝﾄﾞﾝ拘束長",
                            "la ：ｸﾞﾗｳﾄと地盤の摩擦から求まるｱﾝｶｰ体長"};
    for (int i = 0; i < 6; ++i) {
        QLabel* note = makeLabel(picNote, QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(notes[i]));
        if (i == 1 || i == 2)
            note->setIndent(4 * cell);
        noteLayout->addWidget(note);
    }
    // The legend's marks in the look they explain.
    QLabel* blue = picNote->findChild<QLabel*>(QStringLiteral("Label1_1"));
    blue->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    QLabel* bold = picNote->findChild<QLabel*>(QStringLiteral("Label1_2"));
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);

    sprRes_ = new widgets::SpreadGrid(this);
    sprRes_->setObjectName(QStringLiteral("sprRes"));
    sprRes_->setMaxCols(kResultColumnCount);
    sprRes_->setMaxRows(0);

    frameButton_ = new QGroupBox(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    cmdAncSuuryouList_ =
        makeButton(frameButton_, QStringLiteral("CmdAncSuuryouList"), QStringLiteral("数量計算（アンカー工）"));
    auto* frameGaisan = new QGroupBox(QStringLiteral("概算工事費 総括表"), frameButton_);
    frameGaisan->setObjectName(QStringLiteral("FrameGaisan"));
    cmdMoney_ = makeButton(frameGaisan, QStringLiteral("cmdMoney"), QStringLiteral("アンカー工"));
    cmdIjikanri_ = makeButton(frameGaisan, QStringLiteral("CmdIjikanri"), QStringLiteral("維持管理工"));
    auto* gaisanLayout = new QHBoxLayout(frameGaisan);
    gaisanLayout->addWidget(cmdMoney_);
    gaisanLayout->addWidget(cmdIjikanri_);
    cmdReport_ = makeButton(frameButton_, QStringLiteral("cmdReport"), QStringLiteral("報告書印刷"));
    cmdReportPre_ = makePictureButton(frameButton_, QStringLiteral("cmdReportPre"), QStyle::SP_FileDialogContentsView,
                                      QStringLiteral("プレビュー"));
    cmdHoukokuWD_ = makePictureButton(frameButton_, QStringLiteral("CmdHoukokuWD"), QStyle::SP_DialogSaveButton,
                                      QStringLiteral("Word出力"));
    cmdList_ = makeButton(frameButton_, QStringLiteral("cmdList"), QStringLiteral("一覧表印刷"));
    cmdListPre_ = makePictureButton(frameButton_, QStringLiteral("cmdListPre"), QStyle::SP_FileDialogContentsView,
                                    QStringLiteral("プレビュー"));
    cmdListOutWord_ = makePictureButton(frameButton_, QStringLiteral("cmdListOutWord"), QStyle::SP_DialogSaveButton,
                                        QStringLiteral("Word出力"));
    cmdCal_ = makeButton(frameButton_, QStringLiteral("cmdCal"), QStringLiteral("反力体計算へ"));
    auto* outputs = new QGridLayout;
    outputs->addWidget(cmdReport_, 0, 0);
    outputs->addWidget(cmdReportPre_, 0, 1);
    outputs->addWidget(cmdHoukokuWD_, 0, 2);
    outputs->addWidget(cmdList_, 1, 0);
    outputs->addWidget(cmdListPre_, 1, 1);
    outputs->addWidget(cmdListOutWord_, 1, 2);
    auto* frameLayout = new QHBoxLayout(frameButton_);
    frameLayout->addWidget(cmdAncSuuryouList_);
    frameLayout->addWidget(frameGaisan);
    frameLayout->addLayout(outputs);
    frameLayout->addStretch();
    frameLayout->addWidget(cmdCal_);

    // The step-down button's caption names no developer's state: it steps as
    // the other one does.
    const char* spinCaptions[3] = {"←", "→", "最適"};
    auto* tableButtons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmdSpin_[i] = makeButton(this, QStringLiteral("cmdSpin_%1").arg(i), QString::fromUtf8(spinCaptions[i]));
        connect(cmdSpin_[i], &QPushButton::clicked, this, [this, i] { cmdSpin_Click(i); });
    }
    cmdSort_ = makeButton(this, QStringLiteral("cmdSort"), QStringLiteral("並べ替え"));
    cmdEnd_ = makeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("閉じる"));
    tableButtons->addWidget(cmdSpin_[0]);
    tableButtons->addWidget(cmdSpin_[1]);
    tableButtons->addWidget(cmdSpin_[2]);
    tableButtons->addWidget(cmdSort_);
    tableButtons->addStretch();
    tableButtons->addWidget(cmdEnd_);

    auto* top = new QHBoxLayout;
    top->addLayout(values);
    top->addStretch();
    top->addWidget(picNote);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(sprRes_, 1);
    layout->addLayout(tableButtons);
    layout->addWidget(frameButton_);
    resize(widgets::twipsToPixels(0, 0, 13500, 7800).size());

    connect(cmdCal_, &QPushButton::clicked, this, &cdlgResult::cmdCal_Click);
    connect(cmdMoney_, &QPushButton::clicked, this, &cdlgResult::cmdMoney_Click);
    connect(cmdIjikanri_, &QPushButton::clicked, this, &cdlgResult::CmdIjikanri_Click);
    connect(cmdAncSuuryouList_, &QPushButton::clicked, this, &cdlgResult::CmdAncSuuryouList_Click);
    connect(cmdReport_, &QPushButton::clicked, this, &cdlgResult::cmdReport_Click);
    connect(cmdReportPre_, &QPushButton::clicked, this, &cdlgResult::cmdReportPre_Click);
    connect(cmdHoukokuWD_, &QPushButton::clicked, this, &cdlgResult::CmdHoukokuWD_Click);
    connect(cmdList_, &QPushButton::clicked, this, &cdlgResult::cmdList_Click);
    connect(cmdListPre_, &QPushButton::clicked, this, &cdlgResult::cmdListPre_Click);
    connect(cmdListOutWord_, &QPushButton::clicked, this, &cdlgResult::cmdListOutWord_Click);
    connect(cmdSort_, &QPushButton::clicked, this, &cdlgResult::cmdSort_Click);
    connect(cmdEnd_, &QPushButton::clicked, this, &QDialog::reject);
    connect(sprRes_, &widgets::SpreadGrid::buttonClicked, this, &cdlgResult::sprRes_ButtonClicked);
    connect(sprRes_, &widgets::SpreadGrid::changed, this, &cdlgResult::sprRes_Change);
}

void cdlgResult::formLoad()
{
    widgets::CommonControl::SetSpreadStyle(*sprRes_);
    showHeader();
    const ResultDialogView& view = session_.View();
    if (view.empty) {
        tag_ = QStringLiteral("END");
        sprRes_->setMaxRows(0);
        for (QPushButton* b : {cmdList_, cmdListPre_, cmdListOutWord_, cmdSort_, cmdSpin_[1], cmdSpin_[2]})
            b->setEnabled(false);
    } else {
        showTable();
    }
    setWindowTitle(q(view.title));
    cmdCal_->setText(q(view.handOverCaption));
    cmdCal_->setMinimumWidth(widgets::twipsToPixels(view.handOverWidthTwips));
    checkedRow_ = -1;
    // The row chosen last time is checked again; the buttons wait for a
    // click in the check column.
    if (view.checkedRow >= 1)
        checkRow(view.checkedRow);
    // The smallest size follows the texts just set.
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgResult"));
}

void cdlgResult::showHeader()
{
    const ResultDialogView& view = session_.View();
    for (int col = 1; col <= kResultColumnCount; ++col) {
        sprRes_->setText(col, 0, q(view.captions[static_cast<std::size_t>(col - 1)]));
        sprRes_->setColumnWidthChars(col, kColumnWidths[col - 1]);
    }
    // A header wider than its column's share (the half-width kana of
    // "ﾃﾝﾄﾞﾝ拘束長" in a wide face) widens the column instead of losing
    // characters at both edges.
    sprRes_->fitColumnsToHeaders();
    sprRes_->setHeaderRowHeight(0, -1);
    for (std::size_t i = 0; i < view.lines.size(); ++i) {
        label3_[i]->setText(q(view.lines[i].caption));
        lblValue_[i]->setText(q(view.lines[i].value));
        placeValue(*label3_[i], *lblValue_[i]);
        label3_[i]->setVisible(view.lines[i].shown);
    }
    setReportButtons(false);
    setHandOverButtons(false, false);
}

void cdlgResult::showTable()
{
    const ResultTableModel& model = session_.Table();
    const int n = static_cast<int>(model.rows.size());
    sprRes_->setRedraw(false);
    sprRes_->setMaxRows(n);
    sprRes_->setCellType(kColCheck, -1, widgets::CellType::CheckBox);
    sprRes_->setAlignment(kColCheck, -1, Qt::AlignCenter);
    for (int col = kColAngle; col <= kColTotalLen; ++col) {
        const bool text = col == kColType || col == kColSpec;
        sprRes_->setAlignment(col, -1, (text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    sprRes_->setMaxBytes(kColFreeLen, -1, 8);
    for (int d = 1; d <= n; ++d) {
        const ResultTableRow& row = model.rows[static_cast<std::size_t>(d - 1)];
        for (int col = 1; col <= kResultColumnCount; ++col) {
            const ResultCell& cell = row.cell(col);
            if (col == kColCheck) {
                sprRes_->setChecked(col, d, cell.text == "1");
            } else {
                sprRes_->setText(col, d, q(cell.text));
                sprRes_->setForeColor(col, d, widgets::fromVbColor(static_cast<std::uint32_t>(cell.colour)));
                sprRes_->setBold(col, d, cell.bold);
            }
            sprRes_->setLocked(col, d, cell.locked);
        }
    }
    sprRes_->setRedraw(true);
}

std::vector<bool> cdlgResult::checks() const
{
    std::vector<bool> marks(static_cast<std::size_t>(sprRes_->maxRows()));
    for (int row = 1; row <= sprRes_->maxRows(); ++row)
        marks[static_cast<std::size_t>(row - 1)] = sprRes_->isChecked(kColCheck, row);
    return marks;
}

void cdlgResult::checkRow(int row)
{
    if (row < 1 || row > sprRes_->maxRows())
        return;
    checkedRow_ = row;
    sprRes_->setChecked(kColCheck, row, true);
}

void cdlgResult::updateButtons()
{
    ResultButtonStates on;
    try {
        on = session_.ButtonsFor(checks());
    } catch (const std::exception&) {
        // A table the rows no longer match offers no hand-over.
    }
    setReportButtons(on.reports);
    setHandOverButtons(on.handOver, on.maintenance);
}

void cdlgResult::setReportButtons(bool on)
{
    for (QPushButton* b : {cmdReport_, cmdReportPre_, cmdHoukokuWD_})
        b->setEnabled(on);
}

void cdlgResult::setHandOverButtons(bool on, bool maintenance)
{
    for (QPushButton* b : {cmdMoney_, cmdAncSuuryouList_, cmdCal_})
        b->setEnabled(on);
    cmdIjikanri_->setEnabled(maintenance);
}

void cdlgResult::sprRes_ButtonClicked(int col, int row)
{
    if (col != kColCheck)
        return;
    if (sprRes_->isChecked(kColCheck, row)) {
        // One row at a time: the mark moves to the clicked row.
        for (int other = 1; other <= sprRes_->maxRows(); ++other) {
            if (other != row && sprRes_->isChecked(kColCheck, other)) {
                sprRes_->setChecked(kColCheck, other, false);
                break;
            }
        }
        checkedRow_ = row;
    }
    updateButtons();
}

void cdlgResult::sprRes_Change(int col, int row)
{
    if (col != kColFreeLen)
        return;
    // An entry ended by a press on "閉じる" (or by the window closing) is
    // dropped with the dialog: nothing checked, nothing stored.
    if (closing_ || cmdEnd_->hasFocus() || cmdEnd_->isDown()) {
        const ResultTableModel& model = session_.Table();
        if (row >= 1 && row <= static_cast<int>(model.rows.size())) {
            sprRes_->setText(kColFreeLen, row, q(model.cell(row, kColFreeLen).text));
            sprRes_->setText(kColTotalLen, row, q(model.cell(row, kColTotalLen).text));
        }
        return;
    }
    try {
        const auto entry =
            session_.EnterFreeLength(static_cast<std::int16_t>(row), u8(sprRes_->text(kColFreeLen, row)));
        sprRes_->setText(kColFreeLen, row, q(entry.freeText));
        sprRes_->setText(kColTotalLen, row, q(entry.totalText));
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "自由長を設定できませんでした。", e);
    }
}

void cdlgResult::cmdCal_Click()
{
    try {
        if (!session_.BeginHandOver(checks()))
            return;
        if (cdlgOppCal::ShowForm(this, session_) != -1)
            return;
        session_.FinishHandOver();
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "アンカー力を引き渡せませんでした。", e);
        return;
    }
    accept();
}

void cdlgResult::chooseNextStep(int step)
{
    bool closes = false;
    try {
        closes = session_.ChooseNextStep(static_cast<ResultNextStep>(step), checks());
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "選択した計算結果を読めませんでした。", e);
    }
    if (closes)
        accept();
}

void cdlgResult::cmdMoney_Click()
{
    chooseNextStep(static_cast<int>(ResultNextStep::CostEstimate));
}

void cdlgResult::CmdIjikanri_Click()
{
    chooseNextStep(static_cast<int>(ResultNextStep::Maintenance));
}

void cdlgResult::CmdAncSuuryouList_Click()
{
    chooseNextStep(static_cast<int>(ResultNextStep::QuantityList));
}

void cdlgResult::openLengthDialog(int output)
{
    std::optional<std::int16_t> printFlag;
    try {
        printFlag = session_.PrepareReport(static_cast<ReportOutput>(output), checks());
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "選択した計算結果を読めませんでした。", e);
    }
    if (printFlag)
        cdlgLength::ShowForm(this, session_, *printFlag, 0);
}

void cdlgResult::cmdReport_Click()
{
    openLengthDialog(static_cast<int>(ReportOutput::Print));
}

void cdlgResult::cmdReportPre_Click()
{
    openLengthDialog(static_cast<int>(ReportOutput::Preview));
}

void cdlgResult::CmdHoukokuWD_Click()
{
    openLengthDialog(static_cast<int>(ReportOutput::Document));
}

void cdlgResult::cmdList_Click()
{
    session_.PrepareList(ReportOutput::Print);
    AnchorReportOutput::PrintList(this, session_.Library());
}

void cdlgResult::cmdListPre_Click()
{
    session_.PrepareList(ReportOutput::Preview);
    AnchorReportOutput::PreviewList(this, session_.Library());
}

void cdlgResult::cmdListOutWord_Click()
{
    session_.PrepareList(ReportOutput::Document);
    AnchorReportOutput::ListToDocument(this, session_.Library());
}

void cdlgResult::cmdSort_Click()
{
    try {
        session_.StoreChecks(checks());
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "計算結果を並べ替えられませんでした。", e);
        return;
    }
    cdlgSort::ShowForm(this, session_);
    showTable();
}

void cdlgResult::stepSpecs(bool up)
{
    try {
        // A failed step has shown its database message and changed nothing.
        session_.StepSpecs(checks(), up);
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "テンドン規格を変更できませんでした。", e);
    }
    showTable();
}

void cdlgResult::cmdSpin_Click(int index)
{
    if (index == 1) {
        stepSpecs(true);
        return;
    }
    if (index == 0) {
        stepSpecs(false);
        return;
    }
    std::int16_t row = 0;
    try {
        row = session_.Recalculate(checks());
    } catch (const std::exception& e) {
        ResultFormSupport::ShowRunError(session_.Library().Sink(), "アンカー工の計算ができませんでした。", e);
    }
    if (session_.View().rows < 1) {
        tag_ = QStringLiteral("END");
        sprRes_->setMaxRows(0);
    } else {
        showTable();
    }
    checkRow(row);
}

void cdlgResult::done(int result)
{
    if (!closing_) {
        closing_ = true;
        try {
            session_.Closing();
        } catch (const std::exception& e) {
            ResultFormSupport::ShowRunError(session_.Library().Sink(), "計算結果の後片付けができませんでした。", e);
        }
    }
    QDialog::done(result);
}

} // namespace tarvek::anchor::forms

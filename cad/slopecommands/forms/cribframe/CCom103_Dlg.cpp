/*
 * Shows the frame-length settings and the label generator in one dialog and hands them back to the
 * caller. The dialog works on its own copies: SetSettings and SetLabels load them, grid clicks and
 * entries change the label copy at once, and the check boxes, number fields and lists are read
 * only when GetSettings is called. The rounding dialog writes into the settings copy, so its
 * result reaches the caller by the same path. RunFrameLengthDialog ties this together and copies
 * back only after OK, so Cancel drops everything, the rounding changes included.
 */
#include "cad/slopecommands/forms/cribframe/CCom103_Dlg.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/common/DialogRows.h"
#include "cad/slopecommands/forms/cribframe/CCom103_Dlg2.h"

#include "common/TextTrim.h"

#include "platform/cadcmd/HostView.h"
#include "platform/widgets/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace tarvek::cad::slope {

namespace {

// The grid's rows: one per label order, numbered as the orders are.
constexpr int kCom103GridRows = 3;
// Column 0 holds the row names and row 0 the headers, so the cells that answer the user start at
// column 1, row 1.
constexpr int kCom103ColumnChoice = 1;
constexpr int kCom103ColumnStart = 2;
constexpr int kCom103ColumnOption = 3;

void com103DefaultMessage(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QString(), text);
}

CT_Edit* com103NumberField(QWidget* parent, QGridLayout* grid, int row, const char* caption)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    auto* field = new CT_Edit(CT_Edit::Kind::Number, parent);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), parent), row, 2);
    return field;
}

// The returned std::string is built in the same expression as the temporary that TrimAny reads, so
// it owns its characters. Only ASCII blanks are removed; a full-width space stays.
std::string com103Trimmed(const QString& text)
{
    return std::string(tarvek::text::TrimAny(text.toStdString(), " \t\r\n"));
}

} // namespace

CCom103_Dlg::CCom103_Dlg(QWidget* parent, std::vector<CadFontEntry> fonts)
    : QDialog(parent), fonts_(fonts.empty() ? CadFontList() : std::move(fonts)), message_(com103DefaultMessage),
      runRounding_([](CCom103_Dlg2& dialog) { return dialog.exec() == QDialog::Accepted; })
{
    setObjectName(QStringLiteral("CCom103_Dlg"));
    setWindowTitle(QStringLiteral("枠長の表示"));
    QFont face(QStringLiteral("ＭＳ Ｐゴシック"));
    face.setPointSize(9);
    setFont(face);

    onePoint_ = new QCheckBox(QStringLiteral("複数指定の場合、合計して１ヶ所に表示する。"), this);
    roundingButton_ = new QPushButton(QStringLiteral("丸め・色"), this);
    twoRows_ = new QCheckBox(QStringLiteral("長さを２段で表示する"), this);

    auto* fields = new QGridLayout;
    distance_ = com103NumberField(this, fields, 0, "端点からの離れ");
    height_ = com103NumberField(this, fields, 1, "文字高さ");
    width_ = com103NumberField(this, fields, 2, "文字 幅");
    auto* fontLabel = new QLabel(QStringLiteral("文字ﾌｫﾝﾄ"), this);
    fontBox_ = new QComboBox(this);
    fontLabel->setBuddy(fontBox_);
    // One item per entry in the same order, so a row of the box is an index into fonts_;
    // GetSettings and FindCadFont's result both rely on that.
    for (const CadFontEntry& entry : fonts_)
        fontBox_->addItem(entry.face);
    fields->addWidget(fontLabel, 3, 0);
    fields->addWidget(fontBox_, 3, 1, 1, 2);

    auto* labelsBox = new QGroupBox(QStringLiteral("付け出し文字の表記方法"), this);
    grid_ = new SpreadGrid(labelsBox);
    grid_->setMaxCols(3);
    grid_->setMaxRows(kCom103GridRows);
    grid_->setHeaderText(0, 0, QStringLiteral("項目名"));
    grid_->setHeaderText(0, kCom103ColumnChoice, QStringLiteral("選択"));
    grid_->setHeaderText(0, kCom103ColumnStart, QStringLiteral("開始文字"));
    grid_->setHeaderText(0, kCom103ColumnOption, QStringLiteral("備考"));
    const char* orders[] = {"番号順", "ABC順", "いろは順"};
    // The rows count from 1 but the array from 0: row 2 takes orders[1], "ABC順".
    for (int r = 1; r <= kCom103GridRows; ++r)
        grid_->setText(0, r, QString::fromUtf8(orders[r - 1]));
    // Only the start is typed; the other columns answer clicks.
    grid_->setLocked(kCom103ColumnChoice, -1, true);
    grid_->setLocked(kCom103ColumnOption, -1, true);
    grid_->setBlockSelection(false);
    grid_->fitColumnsToHeaders();
    shape_ = new QComboBox(labelsBox);
    shape_->addItems({QStringLiteral("○"), QStringLiteral("□"), QStringLiteral("△")});
    resetButton_ = new QPushButton(QStringLiteral("リセット"), labelsBox);
    reverse_ = new QCheckBox(QStringLiteral("番号順序を反転 （↑ ←）"), labelsBox);
    auto* labelsLayout = new QVBoxLayout(labelsBox);
    labelsLayout->addWidget(grid_);
    auto* labelsRow = new QHBoxLayout;
    labelsRow->addWidget(shape_);
    labelsRow->addWidget(resetButton_);
    labelsRow->addWidget(reverse_);
    labelsLayout->addLayout(labelsRow);

    auto* buttons = MakeOkCancelRow(this, ok_, cancel_);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(onePoint_);
    top->addWidget(roundingButton_);
    layout->addLayout(top);
    layout->addWidget(twoRows_);
    layout->addLayout(fields);
    layout->addWidget(labelsBox);
    layout->addLayout(buttons);

    connect(grid_, &SpreadGrid::clicked, this, &CCom103_Dlg::OnClickSequenceGrid);
    connect(grid_, &SpreadGrid::changed, this, &CCom103_Dlg::OnChangeSequenceGrid);
    connect(resetButton_, &QPushButton::clicked, this, &CCom103_Dlg::OnReset);
    connect(roundingButton_, &QPushButton::clicked, this, &CCom103_Dlg::OnRoundingColor);
    connect(ok_, &QPushButton::clicked, this, &CCom103_Dlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom103_Dlg::reject);

    // Runs last because both calls write to widgets created above. It shows the default values,
    // which a caller replaces through the same two setters.
    SetSettings(settings_);
    SetLabels(labels_);
}

CCom103_Dlg::~CCom103_Dlg() = default;

// Keeps the whole structure, not just what has a widget here, because the rounding, digit and
// colour members are edited by another dialog and must come back from GetSettings.
void CCom103_Dlg::SetSettings(const CCom103Settings& settings)
{
    settings_ = settings;
    onePoint_->setChecked(settings.bONEPOINT != 0);
    twoRows_->setChecked(settings.bKAKKO != 0);
    reverse_->setChecked(settings.bREVERSE != 0);
    distance_->SetValueDouble(settings.dHANARE);
    height_->SetValueDouble(settings.dHEIGHT);
    width_->SetValueDouble(settings.dWIDTH);
    // A shape number outside the list selects nothing instead of a wrong shape; with 3 shapes, 0
    // to 2 are valid and 3 gives -1.
    shape_->setCurrentIndex(
        settings.nBALLOONTYPE >= 0 && settings.nBALLOONTYPE < shape_->count() ? settings.nBALLOONTYPE : -1);
    fontBox_->setCurrentIndex(FindCadFont(fonts_, QString::fromStdString(settings.cFONT)));
}

// Starts from the stored copy and lays the widget values over it, so members without a widget here
// keep what SetSettings or the rounding dialog gave them.
void CCom103_Dlg::GetSettings(CCom103Settings& settings) const
{
    // Saved before the assignment below overwrites the caller's structure; they are put back when
    // no font is selected. The name and character set are always taken from one source together.
    const std::string font = settings.cFONT;
    const int charSet = settings.nFONTSET;
    settings = settings_;
    settings.bONEPOINT = onePoint_->isChecked() ? 1 : 0;
    settings.bKAKKO = twoRows_->isChecked() ? 1 : 0;
    settings.bREVERSE = reverse_->isChecked() ? 1 : 0;
    settings.dHANARE = distance_->GetValueDouble();
    settings.dHEIGHT = height_->GetValueDouble();
    settings.dWIDTH = width_->GetValueDouble();
    settings.nBALLOONTYPE = shape_->currentIndex();
    const int chosen = fontBox_->currentIndex();
    if (chosen >= 0 && chosen < static_cast<int>(fonts_.size())) {
        settings.cFONT = fonts_[static_cast<std::size_t>(chosen)].face.toStdString();
        settings.nFONTSET = fonts_[static_cast<std::size_t>(chosen)].charSet;
    } else {
        settings.cFONT = font;
        settings.nFONTSET = charSet;
    }
}

void CCom103_Dlg::SetLabels(const CLabelSequence& labels)
{
    labels_ = labels;
    // Comes before the refresh, which remembers the active cell and restores it at its end; the
    // cursor so ends on the choice column of row 1.
    grid_->setActiveCell(kCom103ColumnChoice, 1);
    RefreshSequenceGrid(true);
}

// Redraws the grid from labels_, which is the master copy. With `normalise` the labels are first
// put through Normalize(), which changes this dialog's copy and not the caller's; clicks and the
// reset pass false.
void CCom103_Dlg::RefreshSequenceGrid(bool normalise)
{
    const int col = grid_->activeCol();
    const int row = grid_->activeRow();
    if (normalise)
        labels_.Normalize();
    // All three columns are cleared first, which removes the "●" of the order chosen before; only
    // one row gets it again, as nMode is the row number.
    grid_->clearBlock(1, 1, 3, kCom103GridRows);
    grid_->setText(kCom103ColumnChoice, labels_.nMode, QStringLiteral("●"));
    grid_->setText(kCom103ColumnStart, 1, QString::number(labels_.nStartNumber));
    grid_->setText(kCom103ColumnStart, 2, QString::fromStdString(labels_.strStartLetter));
    grid_->setText(kCom103ColumnStart, 3, QString::fromStdString(labels_.strStartIroha));
    grid_->setText(kCom103ColumnOption, 1, QStringLiteral("-"));
    grid_->setForeColor(kCom103ColumnOption, 2, labels_.bLowerCase ? kCom103OptionOn : kCom103OptionOff);
    grid_->setText(kCom103ColumnOption, 2, labels_.bLowerCase ? QStringLiteral("小文字") : QStringLiteral("大文字"));
    grid_->setForeColor(kCom103ColumnOption, 3, labels_.bKatakana ? kCom103OptionOn : kCom103OptionOff);
    grid_->setText(kCom103ColumnOption, 3, labels_.bKatakana ? QStringLiteral("カタカナ") : QStringLiteral("ひらがな"));
    // Puts the active cell back where it was, unless it was in a header.
    if (col >= 1 && row >= 1)
        grid_->setActiveCell(col, row);
}

// Clicks in the headers are ignored, and so are those in the start column, which is for typing. In
// the option column row 2 switches the letter case and row 3 the kana; row 1 has no option, so a
// click there just redraws.
void CCom103_Dlg::OnClickSequenceGrid(int col, int row)
{
    if (row < 1 || row > kCom103GridRows)
        return;
    if (col == kCom103ColumnChoice) {
        labels_.nMode = row;
        RefreshSequenceGrid(false);
    } else if (col == kCom103ColumnOption) {
        if (row == 2)
            labels_.bLowerCase = labels_.bLowerCase ? 0 : 1;
        else if (row == 3)
            labels_.bKatakana = labels_.bKatakana ? 0 : 1;
        RefreshSequenceGrid(false);
    }
}

// Copies a typed start into labels_ without redrawing or normalising. For row 1 strtol reads the
// leading digits: "12a" gives 12, and text without a number or an empty cell gives 0. The other
// rows keep the trimmed text as typed, empty included.
void CCom103_Dlg::OnChangeSequenceGrid(int col, int row)
{
    if (col != kCom103ColumnStart)
        return;
    const std::string text = com103Trimmed(grid_->text(col, row));
    if (row == 1)
        // Any value, 0 and negative included (the labels then start there).
        labels_.nStartNumber = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    else if (row == 2)
        labels_.strStartLetter = text;
    else if (row == 3)
        labels_.strStartIroha = text;
}

void CCom103_Dlg::OnReset()
{
    labels_.Reset(CLabelSequence::kResetAll);
    RefreshSequenceGrid(false);
}

// The runner is replaceable so the dialog can be answered without being shown; with an empty
// runner, or anything but OK, settings_ stays as it was. The styles must be set before the run and
// read after it, while the local dialog still exists.
void CCom103_Dlg::OnRoundingColor()
{
    CCom103_Dlg2 dialog(this);
    dialog.SetLineTypeTable(lineTypes_);
    dialog.SetLabelStyles(settings_.nKETA1, settings_.nKETA2, settings_.nMARUME1, settings_.nMARUME2, settings_.txtLT1,
                          settings_.txtLT2);
    if (!runRounding_ || !runRounding_(dialog))
        return;
    dialog.GetLabelStyles(&settings_.nKETA1, &settings_.nKETA2, &settings_.nMARUME1, &settings_.nMARUME2,
                          &settings_.txtLT1, &settings_.txtLT2);
}

void CCom103_Dlg::accept()
{
    // Returns one fault at a time, so a bad distance and a bad text size are reported by
    // successive presses of OK.
    const auto fault =
        CheckFrameLengthSettings(distance_->GetValueDouble(), height_->GetValueDouble(), width_->GetValueDouble());
    if (fault == FrameLengthSettingsFault::Distance) {
        message_(this, QString::fromUtf8(kCom103DistanceRange));
        distance_->setFocus();
        return;
    }
    // One fault covers both sizes, so the focus is worked out here: height 3 and width 0 goes to
    // the width, while height 0 goes to the height whatever the width is.
    if (fault == FrameLengthSettingsFault::TextSize) {
        message_(this, QString::fromUtf8(kFrameLengthTextSizeRefused));
        (height_->GetValueDouble() > 0.0 ? width_ : height_)->setFocus();
        return;
    }
    // An entry still open in the grid counts.
    grid_->commitEntry();
    QDialog::accept();
}

// Returns false on Cancel with both arguments untouched. The parent is held in a QPointer, so if
// that widget has been destroyed the dialog opens without a parent instead of using a dangling
// pointer.
bool FrameLengthDialogWindows::RunFrameLengthDialog(CCom103Settings& settings, CLabelSequence& labels, HostView& host)
{
    CCom103_Dlg dialog(parent_);
    dialog.SetSettings(settings);
    dialog.SetLabels(labels);
    dialog.SetLineTypeTable(host.GetLineTypes());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // `settings` still holds the caller's values here, which GetSettings needs for the font it
    // keeps when none is selected.
    dialog.GetSettings(settings);
    labels = dialog.Labels();
    return true;
}

} // namespace tarvek::cad::slope

/*
 * Builds three modal windows for editing the text that goes with leader lines, on one shared base.
 * The base supplies the number boxes with their checks and steppers, the font list, the message
 * box and the OK row; each window lays out its own fields and gathers them in OnOk. A number
 * exists twice, as the text in its box and as the last accepted value, and Measure returns the
 * latter. OnOk therefore asks ReadyForOk first, fills a copy of edit_, has PulloutCheck judge it,
 * and only then stores it and accepts. A caller reads the result through Edit() after Accepted.
 */
#include "cad/drawcommands/forms/leaders/SetPulloutDlgs.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/FormKit.h"
#include "platform/cadhost/forms/CadFontList.h"
#include "platform/widgets/TextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvek::cad::draw {

namespace {

QString pulloutDlgText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string pulloutDlgUtf8(const QString& text)
{
    return text.toStdString();
}

QToolButton* pulloutDlgArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // The box beside it keeps its entry.
    button->setFocusPolicy(Qt::NoFocus);
    // Holding the button down sends clicked repeatedly, so the value keeps stepping until release.
    button->setAutoRepeat(true);
    return button;
}

// The name becomes the box's object name and the stem of its arrows' names, such as "widthUp" and
// "widthDown". Separation leaves the switch by break and shares the final return, so a value
// outside the enum gets a name too.
const char* pulloutDlgFieldName(PulloutField field)
{
    switch (field) {
    case PulloutField::kWidth:
        return "width";
    case PulloutField::kHeight:
        return "height";
    case PulloutField::kSpacing:
        return "spacing";
    case PulloutField::kSeparation:
        break;
    }
    return "separation";
}

QPlainTextEdit* pulloutDlgTextBox(QWidget* parent, const std::string& text)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("text"));
    // Without this, Tab would insert a tab character into the text instead of moving to the next
    // field.
    box->setTabChangesFocus(true);
    box->setPlainText(pulloutDlgText(text));
    box->setFixedHeight(72);
    return box;
}

} // namespace

std::vector<PulloutFont> PulloutInstalledFonts()
{
    std::vector<PulloutFont> fonts;
    for (const CadFontEntry& entry : CadFontList())
        fonts.push_back({pulloutDlgUtf8(entry.face), entry.charSet});
    return fonts;
}

// An empty `fonts` means the installed ones, so a caller can pass its own list to fix what the
// window offers. The list is chosen once here; the rows made by MakeFontList and the lookup in
// ChosenFont both depend on its order staying the same.
PulloutDialogBase::PulloutDialogBase(QWidget* parent, MessageSink& messages, std::vector<PulloutFont> fonts,
                                     const QString& name, const QString& caption)
    : QDialog(parent), messages_(messages), fonts_(fonts.empty() ? PulloutInstalledFonts() : std::move(fonts))
{
    forms::SetUpModalDialog(*this, name, caption);
    checks_ = new forms::EntryChecks(this);
}

// Sets up one number row and the state behind it. The accepted value is stored before the box is
// wired, because Check and Step fall back on it when the text cannot be read. The handlers capture
// the field and not the reference `f`, and look the record up again on each call. `whole` affects
// stepping only.
void PulloutDialogBase::AddMeasure(QGridLayout& grid, int row, PulloutField field, const QString& caption, double value,
                                   bool whole)
{
    MeasureField& f = Field(field);
    f.accepted = value;
    f.whole = whole;
    auto* label = new QLabel(caption, this);
    f.box = new widgets::TextBox(this);
    f.box->setObjectName(QString::fromLatin1(pulloutDlgFieldName(field)));
    f.box->setAlignment(Qt::AlignRight);
    f.box->setText(pulloutDlgText(PulloutFieldText(value)));
    label->setBuddy(f.box);
    forms::SelectTextOnFocus(*f.box);
    // The same Check serves two moments: it is registered for the pass at OK, and the leave check
    // below reaches it through checks_ when the user moves off the box.
    checks_->add(*f.box, [this, field] { return Check(field); });
    f.box->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
    grid.addWidget(label, row, 0);
    grid.addWidget(f.box, row, 1);
    if (field == PulloutField::kSeparation) {
        grid.addWidget(new QLabel(QStringLiteral("mm"), this), row, 2);
        // Separation has a unit label in the column where the others have arrows, and it gets no
        // Up and Down keys either, so Step is never wired for it.
        return;
    }
    const QString name = QString::fromLatin1(pulloutDlgFieldName(field));
    QToolButton* up = pulloutDlgArrow(this, Qt::UpArrow, name + QStringLiteral("Up"));
    QToolButton* down = pulloutDlgArrow(this, Qt::DownArrow, name + QStringLiteral("Down"));
    connect(up, &QToolButton::clicked, this, [this, field] { Step(field, 1); });
    connect(down, &QToolButton::clicked, this, [this, field] { Step(field, -1); });
    connect(f.box, &widgets::TextBox::keyPressed, this, [this, field](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Up)
            Step(field, 1);
        else if (key == Qt::Key_Down)
            Step(field, -1);
    });
    auto* steps = new QVBoxLayout;
    steps->setSpacing(0);
    steps->addWidget(up);
    steps->addWidget(down);
    grid.addLayout(steps, row, 2);
}

// Reads the box into f.accepted and rewrites the box from it, whatever the outcome. Good text thus
// takes its standard form, and after a refusal the box shows the accepted value and not the
// rejected text. The rewrite comes before the message, so the box is already restored while the
// message is open.
bool PulloutDialogBase::Check(PulloutField field)
{
    MeasureField& f = Field(field);
    const std::string message = PulloutReadField(field, pulloutDlgUtf8(f.box->text()), f.accepted);
    f.box->setText(pulloutDlgText(PulloutFieldText(f.accepted)));
    if (!message.empty()) {
        messages_.show(Message{message, pulloutDlgUtf8(windowTitle()), MessageIcon::Exclamation});
        return false;
    }
    return true;
}

void PulloutDialogBase::Step(PulloutField field, int direction)
{
    MeasureField& f = Field(field);
    // A value being typed steps from what it reads; one that is no value
    // steps from the last accepted one.
    double from = f.accepted;
    // The text is read into a local, so a failed read cannot disturb f.accepted. The reset on the
    // next line is needed because the read may have changed `from` before it failed.
    if (!PulloutReadField(field, pulloutDlgUtf8(f.box->text()), from).empty())
        from = f.accepted;
    double next = from;
    // `whole` is tested first, so a spacing in a whole-number window moves by PulloutWholeStep and
    // never reaches PulloutSpacingStep.
    if (f.whole)
        next = PulloutWholeStep(from, direction, field);
    else if (field == PulloutField::kSpacing)
        next = PulloutSpacingStep(from, direction);
    else
        next = PulloutSizeStep(from, direction);
    f.box->setText(pulloutDlgText(PulloutFieldText(next)));
    // A step past the range is said at OK, as a typed value would be.
    double accepted = f.accepted;
    // The new text is read back instead of storing `next`, so the accepted value is the one the
    // box displays, after any rounding by PulloutFieldText. When the read is refused, the box
    // keeps the stepped text and f.accepted stays where it was.
    if (PulloutReadField(field, pulloutDlgUtf8(f.box->text()), accepted).empty())
        f.accepted = accepted;
}

// Fills the list in the order of fonts_, so a row number is also an index into fonts_; ChosenFont
// relies on that. Sorting the box would return the wrong font.
QComboBox* PulloutDialogBase::MakeFontList(const PulloutFont& current)
{
    font_ = new QComboBox(this);
    font_->setObjectName(QStringLiteral("font"));
    for (const PulloutFont& entry : fonts_)
        font_->addItem(pulloutDlgText(entry.face));
    font_->setCurrentIndex(PulloutFontChoice(fonts_, current.face));
    return font_;
}

// This is the last accepted value, not the text now in the box, so the two can differ until the
// box has been checked.
double PulloutDialogBase::Measure(PulloutField field) const
{
    return Field(field).accepted;
}

QWidget* PulloutDialogBase::MeasureBox(PulloutField field) const
{
    return Field(field).box;
}

PulloutFont PulloutDialogBase::ChosenFont() const
{
    const int i = font_ ? font_->currentIndex() : 0;
    // An empty list has the current index -1, which ends here with the default face. Without a
    // font list the index is taken as 0, the first font.
    if (i < 0 || i >= static_cast<int>(fonts_.size()))
        return {kPulloutDefaultFace, -1};
    return fonts_[static_cast<std::size_t>(i)];
}

bool PulloutDialogBase::ReadyForOk()
{
    return checks_->readyForOk();
}

// True means there was a problem and it has been shown, so the caller must stop; an empty text
// means nothing to refuse.
bool PulloutDialogBase::Refuse(const std::string& problem)
{
    if (problem.empty())
        return false;
    messages_.show(Message{problem, pulloutDlgUtf8(windowTitle()), MessageIcon::Exclamation});
    return true;
}

void PulloutDialogBase::AddButtons(QBoxLayout& layout)
{
    const forms::OkCancelRow buttons = forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    // OnOk is looked up at the click, when the derived window is fully built, so the base can
    // connect it from within a derived constructor.
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOk(); });
    layout.addLayout(buttons.row);
}

// --- 引出の文字 ----------------------------------------------------------------------

CSetPulloutTextDlg::CSetPulloutTextDlg(const PulloutTextEdit& edit, MessageSink& messages, QWidget* parent,
                                       std::vector<PulloutFont> fonts)
    : PulloutDialogBase(parent, messages, std::move(fonts), QStringLiteral("CSetPulloutTextDlg"),
                        QStringLiteral("引出の文字")),
      edit_(edit)
{
    // The caption given by the caller replaces the standard title, and the messages follow it
    // because they take their title from windowTitle().
    if (!edit.caption.empty())
        setWindowTitle(pulloutDlgText(edit.caption));
    auto* layout = new QVBoxLayout(this);
    auto* textLabel = new QLabel(QStringLiteral("追加する文字"), this);
    text_ = pulloutDlgTextBox(this, edit.text);
    textLabel->setBuddy(text_);
    layout->addWidget(textLabel);
    layout->addWidget(text_);
    auto* grid = new QGridLayout;
    AddMeasure(*grid, 0, PulloutField::kWidth, QStringLiteral("幅"), edit.width, false);
    AddMeasure(*grid, 1, PulloutField::kHeight, QStringLiteral("高さ"), edit.height, false);
    AddMeasure(*grid, 2, PulloutField::kSpacing, QStringLiteral("間隔"), edit.spacing, false);
    auto* fontLabel = new QLabel(QStringLiteral("フォント"), this);
    fontLabel->setBuddy(MakeFontList(edit.font));
    grid->addWidget(fontLabel, 3, 0);
    // MakeFontList returns the box and the label holds it as its buddy, so the buddy is what goes
    // into the grid.
    grid->addWidget(fontLabel->buddy(), 3, 1, 1, 2);
    // Without the flag this row does not exist and the field has no box. OnOk tests the same flag
    // before it reads the separation; the two conditions must stay alike.
    if (edit.showSeparation)
        AddMeasure(*grid, 4, PulloutField::kSeparation, QStringLiteral("はなれ"), edit.separation, false);
    layout->addLayout(grid);
    AddButtons(*layout);
}

void CSetPulloutTextDlg::OnOk()
{
    if (!ReadyForOk())
        return;
    // Starting from edit_ carries along the members this window does not show, such as the
    // caption. Working on a copy means a refusal by PulloutCheck leaves edit_ as it was, with the
    // window still open.
    PulloutTextEdit edit = edit_;
    edit.text = pulloutDlgUtf8(text_->toPlainText());
    edit.width = Measure(PulloutField::kWidth);
    edit.height = Measure(PulloutField::kHeight);
    edit.spacing = Measure(PulloutField::kSpacing);
    if (edit.showSeparation)
        edit.separation = Measure(PulloutField::kSeparation);
    edit.font = ChosenFont();
    if (Refuse(PulloutCheck(edit)))
        return;
    edit_ = edit;
    accept();
}

// --- 複数の矢印線の文字 -----------------------------------------------------------------

CSetPulloutIronText::CSetPulloutIronText(const PulloutIronEdit& edit, MessageSink& messages, QWidget* parent,
                                         std::vector<PulloutFont> fonts)
    : PulloutDialogBase(parent, messages, std::move(fonts), QStringLiteral("CSetPulloutIronText"),
                        QStringLiteral("複数の矢印線の文字")),
      edit_(edit)
{
    auto* layout = new QVBoxLayout(this);
    auto* marks = new QGroupBox(QStringLiteral("鉄筋記号"), this);
    auto* markRows = new QGridLayout(marks);
    // Makes one labelled mark row and returns its box for OnOk to read later. The lambda captures
    // the constructor's locals by reference, so it must not outlive the constructor.
    const auto markBox = [&](const QString& caption, const QString& name, const std::string& text, int row) {
        auto* label = new QLabel(caption, marks);
        auto* box = new QLineEdit(pulloutDlgText(text), marks);
        box->setObjectName(name);
        // The text is already in the box, so a longer mark is cut when the limit is set, and OK
        // would store the shortened one.
        box->setMaxLength(kPulloutMarkMaxChars);
        box->setAlignment(Qt::AlignCenter);
        label->setBuddy(box);
        markRows->addWidget(label, row, 0);
        markRows->addWidget(box, row, 1);
        return box;
    };
    large_ = markBox(QStringLiteral("上の記号"), QStringLiteral("largeMark"), edit.largeMark, 0);
    small_ = markBox(QStringLiteral("下の記号"), QStringLiteral("smallMark"), edit.smallMark, 1);
    layout->addWidget(marks);
    auto* textLabel = new QLabel(QStringLiteral("追加する文字"), this);
    text_ = pulloutDlgTextBox(this, edit.text);
    textLabel->setBuddy(text_);
    layout->addWidget(textLabel);
    layout->addWidget(text_);
    auto* grid = new QGridLayout;
    // The three sizes step by whole numbers in this window. Typed text still goes through the same
    // PulloutReadField as in the other windows, which is not told about `whole`.
    AddMeasure(*grid, 0, PulloutField::kWidth, QStringLiteral("幅"), edit.width, true);
    AddMeasure(*grid, 1, PulloutField::kHeight, QStringLiteral("高さ"), edit.height, true);
    AddMeasure(*grid, 2, PulloutField::kSpacing, QStringLiteral("間隔"), edit.spacing, true);
    auto* fontLabel = new QLabel(QStringLiteral("フォント"), this);
    fontLabel->setBuddy(MakeFontList(edit.font));
    grid->addWidget(fontLabel, 3, 0);
    grid->addWidget(fontLabel->buddy(), 3, 1, 1, 2);
    layout->addLayout(grid);
    AddButtons(*layout);
}

void CSetPulloutIronText::OnOk()
{
    if (!ReadyForOk())
        return;
    PulloutIronEdit edit = edit_;
    edit.text = pulloutDlgUtf8(text_->toPlainText());
    edit.largeMark = pulloutDlgUtf8(large_->text());
    edit.smallMark = pulloutDlgUtf8(small_->text());
    edit.width = Measure(PulloutField::kWidth);
    edit.height = Measure(PulloutField::kHeight);
    edit.spacing = Measure(PulloutField::kSpacing);
    edit.font = ChosenFont();
    // The marks, text, sizes and font are judged together, after each number has passed its own
    // check. A refusal shows one message and keeps the window open.
    if (Refuse(PulloutCheck(edit)))
        return;
    edit_ = edit;
    accept();
}

// --- 引出（バルーン線）の文字 --------------------------------------------------------------

CSetPulloutBalloonTextDlg::CSetPulloutBalloonTextDlg(const PulloutBalloonEdit& edit, MessageSink& messages,
                                                     QWidget* parent, std::vector<PulloutFont> fonts)
    : PulloutDialogBase(parent, messages, std::move(fonts), QStringLiteral("CSetPulloutBalloonTextDlg"),
                        QStringLiteral("引出（バルーン線）の文字")),
      edit_(edit)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* textLabel = new QLabel(QStringLiteral("ライン上の文字"), this);
    text_ = pulloutDlgTextBox(this, edit.lineText);
    textLabel->setBuddy(text_);
    grid->addWidget(textLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(text_, 0, 1, 1, 2);
    auto* balloonLabel = new QLabel(QStringLiteral("バルーン内文字"), this);
    balloon_ = new QLineEdit(pulloutDlgText(edit.balloonText), this);
    balloon_->setObjectName(QStringLiteral("balloonText"));
    balloonLabel->setBuddy(balloon_);
    grid->addWidget(balloonLabel, 1, 0);
    grid->addWidget(balloon_, 1, 1, 1, 2);
    // Height stands above width here, unlike in the other two windows. OnOk asks for values by
    // PulloutField and not by row, so the order on screen can change freely.
    AddMeasure(*grid, 2, PulloutField::kHeight, QStringLiteral("高さ"), edit.height, false);
    AddMeasure(*grid, 3, PulloutField::kWidth, QStringLiteral("幅"), edit.width, false);
    AddMeasure(*grid, 4, PulloutField::kSpacing, QStringLiteral("間隔"), edit.spacing, false);
    auto* fontLabel = new QLabel(QStringLiteral("文字フォント"), this);
    fontLabel->setBuddy(MakeFontList(edit.font));
    grid->addWidget(fontLabel, 5, 0);
    grid->addWidget(fontLabel->buddy(), 5, 1, 1, 2);
    auto* shapeLabel = new QLabel(QStringLiteral("バルーンの形状"), this);
    shape_ = new QComboBox(this);
    shape_->setObjectName(QStringLiteral("shape"));
    shape_->addItems({QStringLiteral("○"), QStringLiteral("□"), QStringLiteral("△")});
    // A shape outside 0 to 2 opens on the first entry: 2 selects the triangle, while 3 or -1
    // selects the circle. The position is also what OnOk stores as the shape, so the entries must
    // keep their order, and a new one needs the bound 3 raised.
    shape_->setCurrentIndex(edit.shape >= 0 && edit.shape < 3 ? edit.shape : 0);
    shapeLabel->setBuddy(shape_);
    grid->addWidget(shapeLabel, 6, 0);
    grid->addWidget(shape_, 6, 1, 1, 2);
    layout->addLayout(grid);
    AddButtons(*layout);
}

void CSetPulloutBalloonTextDlg::OnOk()
{
    if (!ReadyForOk())
        return;
    PulloutBalloonEdit edit = edit_;
    edit.lineText = pulloutDlgUtf8(text_->toPlainText());
    edit.balloonText = pulloutDlgUtf8(balloon_->text());
    edit.width = Measure(PulloutField::kWidth);
    edit.height = Measure(PulloutField::kHeight);
    edit.spacing = Measure(PulloutField::kSpacing);
    edit.font = ChosenFont();
    edit.shape = shape_->currentIndex();
    if (Refuse(PulloutCheck(edit)))
        return;
    // Stored before accept(), which ends exec() in the caller; the caller then fetches the result
    // from the window.
    edit_ = edit;
    accept();
}

} // namespace tarvek::cad::draw

/*
 * Runs the modal dialog for the X and Y ratios and their two check boxes. Typed ratios reach
 * acceptedX_ and acceptedY_ through checkRatio, and ReadBack builds its result from those fields
 * and the check boxes, never from the box texts. Ticking the same-ratio box closes the Y input and
 * takes it out of the checks. Callers run Initialise before showing the dialog and ReadBack after
 * OK.
 */
#include "cad/drawcommands/forms/transforms/Com51Dlg.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/FormKit.h"
#include "platform/widgets/TextBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::draw {

namespace {

QString com51Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CCom51Dlg::CCom51Dlg(QWidget* parent, MessageSink& messages) : QDialog(parent), messages_(messages)
{
    forms::SetUpModalDialog(*this, QStringLiteral("CCom51Dlg"), QString::fromUtf8(kCom51Caption));
    checks_ = new forms::EntryChecks(this);

    auto* xLabel = new QLabel(QString::fromUtf8(kCom51XLabel), this);
    x_ = new widgets::TextBox(this);
    x_->setObjectName(QStringLiteral("xRatio"));
    x_->setAlignment(Qt::AlignRight);
    xLabel->setBuddy(x_);
    textSize_ = new QCheckBox(QString::fromUtf8(kCom51TextSizeLabel), this);
    textSize_->setObjectName(QStringLiteral("textSize"));
    yLabel_ = new QLabel(QString::fromUtf8(kCom51YLabel), this);
    y_ = new widgets::TextBox(this);
    y_->setObjectName(QStringLiteral("yRatio"));
    y_->setAlignment(Qt::AlignRight);
    yLabel_->setBuddy(y_);
    sameRatio_ = new QCheckBox(QString::fromUtf8(kCom51SameRatioLabel), this);
    sameRatio_->setObjectName(QStringLiteral("sameRatio"));

    auto* grid = new QGridLayout;
    grid->addWidget(xLabel, 0, 0);
    grid->addWidget(x_, 0, 1);
    grid->addWidget(textSize_, 0, 2);
    grid->addWidget(yLabel_, 1, 0);
    grid->addWidget(y_, 1, 1);
    grid->addWidget(sameRatio_, 1, 2);

    for (widgets::TextBox* box : {x_, y_})
        forms::SelectTextOnFocus(*box);
    checks_->add(*x_, [this] { return checkRatio(*x_, kCom51XLabel, acceptedX_); });
    x_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
    // The test comes first because a text left in the closed Y box would otherwise stop OK with a
    // message about an input the user cannot reach.
    checks_->add(*y_, [this] {
        // A closed box is not used: whatever it holds goes back to its
        // last accepted value when it opens again.
        if (sameRatio_->isChecked())
            return true;
        return checkRatio(*y_, kCom51YLabel, acceptedY_);
    });
    y_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
    connect(sameRatio_, &QCheckBox::toggled, this, [this] { applySameRatio(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    const forms::OkCancelRow buttons = forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, &CCom51Dlg::onOk);
    layout->addLayout(buttons.row);

    Initialise(Com51Ratios{});
}

// The accepted values are set first, since setChecked can raise toggled and applySameRatio then
// writes acceptedY_ into the box. The call at the end is still needed: toggled stays silent when
// the check state does not change.
void CCom51Dlg::Initialise(const Com51Ratios& ratios)
{
    acceptedX_ = ratios.xRatio;
    acceptedY_ = ratios.yRatio;
    x_->setText(com51Text(Com51RatioText(acceptedX_)));
    y_->setText(com51Text(Com51RatioText(acceptedY_)));
    textSize_->setChecked(ratios.textSize != 0);
    sameRatio_->setChecked(ratios.sameRatio != 0);
    applySameRatio();
}

// yRatio carries the last accepted Y even while sameRatio is 1, so a reader has to look at the
// flag along with it.
Com51Ratios CCom51Dlg::ReadBack() const
{
    Com51Ratios ratios;
    ratios.xRatio = acceptedX_;
    ratios.textSize = textSize_->isChecked() ? 1 : 0;
    ratios.yRatio = acceptedY_;
    ratios.sameRatio = sameRatio_->isChecked() ? 1 : 0;
    return ratios;
}

// The engine's YEnabled decides, asked through a scratch value that holds just the flag. When Y
// opens again its text is renewed: with 2 accepted, whatever the closed box held gives way to the
// text for 2.
void CCom51Dlg::applySameRatio()
{
    Com51Ratios shown;
    shown.sameRatio = sameRatio_->isChecked() ? 1 : 0;
    const bool open = shown.YEnabled();
    if (open)
        y_->setText(com51Text(Com51RatioText(acceptedY_)));
    y_->setEnabled(open);
    yLabel_->setEnabled(open);
}

// Serves both boxes; the label goes to the reader along with the text, and accepted is the field
// belonging to that box. Rewriting the box in either case shows the new ratio in the engine's form
// or brings the previous one back.
bool CCom51Dlg::checkRatio(widgets::TextBox& box, const char* label, double& accepted)
{
    const std::string message = Com51ReadRatio(label, box.text().toStdString(), accepted);
    box.setText(com51Text(Com51RatioText(accepted)));
    if (!message.empty()) {
        messages_.show(Message{message, windowTitle().toStdString(), MessageIcon::Exclamation});
        return false;
    }
    return true;
}

// The single boxes are checked first, so Com51CheckRatios sees accepted ratios only. It judges the
// same values ReadBack will give the caller, and a problem keeps the dialog open.
void CCom51Dlg::onOk()
{
    if (!checks_->readyForOk())
        return;
    const std::string problem = Com51CheckRatios(ReadBack());
    if (!problem.empty()) {
        messages_.show(Message{problem, windowTitle().toStdString(), MessageIcon::Exclamation});
        return;
    }
    accept();
}

} // namespace tarvek::cad::draw

/*
 * Runs the modal dialog for a spacing, its unit, a count and one of three placements. Typed
 * numbers pass through checkValue or checkCount, and what the engine's readers accept goes into
 * acceptedValue_ and acceptedCount_. ReadBack returns those two fields, not the box texts, but
 * reads unit and placement straight from their controls. The accepted fields already change before
 * OK, so a caller runs Initialise, shows the dialog and uses ReadBack only once it was accepted.
 */
#include "cad/drawcommands/forms/lines/Com05Dlg.h"

#include "cad/drawcommands/engine/lines/Com05Rules.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/FormKit.h"
#include "platform/widgets/TextBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvek::cad::draw {

namespace {

// The engine's texts are UTF-8 in std::string, which is what fromStdString decodes.
QString com05Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CCom05_Dlg::CCom05_Dlg(QWidget* parent, MessageSink& messages) : QDialog(parent), messages_(messages)
{
    forms::SetUpModalDialog(*this, QStringLiteral("CCom05_Dlg"), com05Text(kCom05Caption));
    checks_ = new forms::EntryChecks(this);

    auto* placementBox = new QGroupBox(QStringLiteral("配置"), this);
    auto* placementRows = new QVBoxLayout(placementBox);
    placement_ = new QButtonGroup(this);
    // A text's position here becomes its button's id, and that id is the placement number given to
    // Com05EnablingFor, ReadBack and the check on OK, so the order must stay.
    const QString placementTexts[] = {QStringLiteral("指定した本数を指定した間隔で作成"),
                                      QStringLiteral("カーソルまで指定した間隔で作成"),
                                      QStringLiteral("カーソルまでを指定した本数で等分")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(placementTexts[i], placementBox);
        radio->setObjectName(QStringLiteral("placement%1").arg(i));
        placement_->addButton(radio, i);
        placementRows->addWidget(radio);
    }

    auto* grid = new QGridLayout;
    valueLabel_ = new QLabel(QStringLiteral("間隔"), this);
    value_ = new widgets::TextBox(this);
    value_->setObjectName(QStringLiteral("value"));
    value_->setAlignment(Qt::AlignRight);
    valueLabel_->setBuddy(value_);
    unitLabel_ = new QLabel(QStringLiteral("単位"), this);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("unit"));
    for (const char* name : Com05UnitNames())
        unit_->addItem(QString::fromUtf8(name));
    unitLabel_->setBuddy(unit_);
    countLabel_ = new QLabel(QStringLiteral("本数"), this);
    count_ = new widgets::TextBox(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setAlignment(Qt::AlignRight);
    countLabel_->setBuddy(count_);
    // The up-down buttons step the count by one; they take no focus, so
    // the count box keeps its entry.
    up_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("countUp"));
    up_->setArrowType(Qt::UpArrow);
    up_->setFocusPolicy(Qt::NoFocus);
    up_->setAutoRepeat(true);
    down_ = new QToolButton(this);
    down_->setObjectName(QStringLiteral("countDown"));
    down_->setArrowType(Qt::DownArrow);
    down_->setFocusPolicy(Qt::NoFocus);
    down_->setAutoRepeat(true);
    auto* steps = new QVBoxLayout;
    steps->setSpacing(0);
    steps->addWidget(up_);
    steps->addWidget(down_);
    grid->addWidget(valueLabel_, 0, 0);
    grid->addWidget(value_, 0, 1);
    grid->addWidget(unitLabel_, 0, 2);
    grid->addWidget(unit_, 0, 3);
    grid->addWidget(countLabel_, 1, 0);
    grid->addWidget(count_, 1, 1);
    grid->addLayout(steps, 1, 2);

    for (widgets::TextBox* box : {value_, count_})
        forms::SelectTextOnFocus(*box);
    checks_->add(*value_, [this] { return checkValue(); });
    value_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
    checks_->add(*count_, [this] { return checkCount(); });
    count_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
    connect(count_, &widgets::TextBox::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Up)
            stepCount(1);
        else if (key == Qt::Key_Down)
            stepCount(-1);
    });
    connect(up_, &QToolButton::clicked, this, [this] { stepCount(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepCount(-1); });
    // idClicked answers the user's clicks, not setChecked, which is why Initialise calls
    // applyEnabling itself.
    connect(placement_, &QButtonGroup::idClicked, this, [this](int id) { applyEnabling(id); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(placementBox);
    layout->addLayout(grid);
    const forms::OkCancelRow buttons = forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, &CCom05_Dlg::onOk);
    layout->addLayout(buttons.row);

    // The starting values take the same path as a caller's, so a placement is checked from the
    // beginning; with none checked, checkedId would give -1.
    Initialise(acceptedValue_, 0, acceptedCount_, 0);
}

void CCom05_Dlg::SetCaption(const QString& caption)
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
}

// The two numbers are shown as given, without the check typed ones get; only unit and placement
// are brought into range. A unit of -1 shows row 0, and a placement of 3 shows placement 0, so
// button(shown) finds a button.
void CCom05_Dlg::Initialise(double newValue, int unit, int newCount, int placement)
{
    acceptedValue_ = newValue;
    acceptedCount_ = newCount;
    value_->setText(com05Text(Com05ValueText(acceptedValue_)));
    count_->setText(com05Text(Com05CountText(acceptedCount_)));
    unit_->setCurrentIndex(unit >= 0 && unit < unit_->count() ? unit : 0);
    const int shown = placement >= 0 && placement <= 2 ? placement : 0;
    placement_->button(shown)->setChecked(true);
    applyEnabling(shown);
}

void CCom05_Dlg::ReadBack(double& outValue, int& unit, int& outCount, int& placement) const
{
    outValue = acceptedValue_;
    unit = unit_->currentIndex();
    outCount = acceptedCount_;
    placement = placement_->checkedId();
}

void CCom05_Dlg::applyEnabling(int placement)
{
    const CCom05Enabling on = Com05EnablingFor(placement);
    // The casts give the list a single element type, which TextBox and QLabel pointers would not
    // deduce by themselves.
    for (QWidget* w : {static_cast<QWidget*>(value_), static_cast<QWidget*>(valueLabel_)})
        w->setEnabled(on.value);
    for (QWidget* w : {static_cast<QWidget*>(unit_), static_cast<QWidget*>(unitLabel_)})
        w->setEnabled(on.unit);
    for (QWidget* w : {static_cast<QWidget*>(count_), static_cast<QWidget*>(countLabel_), static_cast<QWidget*>(up_),
                       static_cast<QWidget*>(down_)})
        w->setEnabled(on.count);
}

// The reader gets acceptedValue_ by reference and returns an empty text when it took the entry.
// Showing the previous value after a refusal relies on the reader leaving acceptedValue_ alone in
// that case.
bool CCom05_Dlg::checkValue()
{
    const std::string message = Com05ReadValue(value_->text().toStdString(), acceptedValue_);
    if (!message.empty()) {
        messages_.show(Message{message, windowTitle().toStdString(), MessageIcon::Exclamation});
        value_->setText(com05Text(Com05ValueText(acceptedValue_)));
        return false;
    }
    // An accepted entry is rewritten as well, so the box shows the engine's form of the number
    // rather than the typed one.
    value_->setText(com05Text(Com05ValueText(acceptedValue_)));
    return true;
}

bool CCom05_Dlg::checkCount()
{
    const std::string message = Com05ReadCount(count_->text().toStdString(), acceptedCount_);
    if (!message.empty()) {
        messages_.show(Message{message, windowTitle().toStdString(), MessageIcon::Exclamation});
        count_->setText(com05Text(Com05CountText(acceptedCount_)));
        return false;
    }
    count_->setText(com05Text(Com05CountText(acceptedCount_)));
    return true;
}

// The stepped count is accepted at once, with no message. With 5 accepted and a box reading 8, one
// step up starts from 8; with a box reading "x" it starts from 5.
void CCom05_Dlg::stepCount(int steps)
{
    // A count being typed steps from what it reads; a text that is no count
    // steps from the last accepted one.
    int typed = acceptedCount_;
    if (!Com05ReadCount(count_->text().toStdString(), typed).empty())
        typed = acceptedCount_;
    acceptedCount_ = Com05StepCount(typed, steps);
    count_->setText(com05Text(Com05CountText(acceptedCount_)));
}

// Enter can press the default button while a box still has the focus, so the boxes are checked
// here before their accepted values are used. Com05CheckSettings then judges the four values
// together, and a problem leaves the dialog open.
void CCom05_Dlg::onOk()
{
    if (!checks_->readyForOk())
        return;
    CCom05Settings settings{acceptedValue_, unit_->currentIndex(), acceptedCount_, placement_->checkedId()};
    const std::string problem = Com05CheckSettings(settings);
    if (!problem.empty()) {
        messages_.show(Message{problem, windowTitle().toStdString(), MessageIcon::Exclamation});
        return;
    }
    accept();
}

} // namespace tarvek::cad::draw

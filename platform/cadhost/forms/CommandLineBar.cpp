#include "platform/cadhost/forms/CommandLineBar.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSizePolicy>

#include <algorithm>
#include <cmath>

namespace tarvek::cad {

namespace {

// ConvertCoordinate's units, in its order.
const char* const kCommandLineUnits[] = {"原寸 mm", "原寸 M", "図上 mm", "図上 M"};

// Millimetres to the thousandth; metres (units 1 and 3) to the same
// thousandth of a millimetre.
QString CommandLineNumber(double value, int decimals = 3)
{
    QString text = QString::number(value, 'f', decimals);
    // "12.500" reads better as "12.5", "12.000" as "12".
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text;
}

} // namespace

class CommandLineSizeInput : public CSizeInput1 {
public:
    CommandLineSizeInput(CommandLineBar& bar, std::string caption) : bar_(&bar), caption_(std::move(caption)) {}
    ~CommandLineSizeInput() override { Close(); }

    void SetValCaption(const std::string& caption) override
    {
        caption_ = caption;
        Refresh();
    }
    void EnableCombo(int enable) override
    {
        comboEnabled_ = enable != 0;
        Refresh();
    }
    void ReaveClose(int close) override { hideOnConfirm_ = close != 0; }
    void SetFocusValue(double value) override
    {
        value_ = value;
        if (bar_ && shown_) {
            bar_->Edit()->setText(CommandLineNumber(value));
            bar_->Edit()->selectAll();
            bar_->Edit()->setFocus();
        }
    }
    void SetDefault(double value, double scale, int unit) override
    {
        value_ = value;
        scale_ = scale;
        if (unit >= 0 && unit <= 3)
            unit_ = unit;
        Refresh();
    }
    double GetValue() const override { return value_; }
    int GetTanni() const override { return unit_; }
    void ShowValue(double value, double scale) override
    {
        if (!bar_ || !shown_ || !std::isfinite(value))
            return;
        // A length comes in paper millimetres and is shown in the unit
        // chosen, at the drawing scale; scale 0 is an angle in degrees.
        double shown = value;
        if (scale > 0) {
            switch (unit_) {
            case 0:
                shown = value * scale;
                break;
            case 1:
                shown = value * scale / 1000.0;
                break;
            case 3:
                shown = value / 1000.0;
                break;
            default:
                break;
            }
        }
        bar_->Edit()->setText(CommandLineNumber(shown, scale > 0 && (unit_ == 1 || unit_ == 3) ? 6 : 3));
        bar_->Edit()->selectAll();
    }
    void Show() override
    {
        shown_ = true;
        if (bar_)
            bar_->Attach(this);
    }
    void Hide() override
    {
        shown_ = false;
        Refresh();
    }
    bool IsShown() const override { return shown_; }
    void Close() override
    {
        shown_ = false;
        if (bar_)
            bar_->Detach(this);
        bar_ = nullptr;
    }

    const std::string& Caption() const noexcept { return caption_; }
    bool ComboEnabled() const noexcept { return comboEnabled_; }
    void SetUnit(int unit) noexcept { unit_ = unit; }
    // The number typed and confirmed: kept, and the window hidden when the
    // command asked for that.
    void Confirmed(double value)
    {
        value_ = value;
        if (hideOnConfirm_)
            Hide();
    }

private:
    void Refresh()
    {
        if (bar_)
            bar_->ShowState();
    }

    CommandLineBar* bar_;
    std::string caption_;
    double value_ = 0.0;
    double scale_ = 1.0;
    int unit_ = 0;
    bool comboEnabled_ = true;
    bool hideOnConfirm_ = false;
    bool shown_ = false;
};

CommandLineBar::CommandLineBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    caption_ = new QLabel(QStringLiteral("コマンド"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("commandLine"));
    edit_->setPlaceholderText(QStringLiteral("コマンド名を入力してください"));
    units_ = new QComboBox(this);
    for (const char* unit : kCommandLineUnits)
        units_->addItem(QString::fromUtf8(unit));
    // The unit list comes and goes with a command's value input; its place
    // is kept so that the bar's height, and with it the drawing, never moves
    // under the cursor between a press and the next.
    QSizePolicy keepPlace = units_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    units_->setSizePolicy(keepPlace);
    layout->addWidget(caption_);
    layout->addWidget(edit_, 1);
    layout->addWidget(units_);
    connect(edit_, &QLineEdit::returnPressed, this, &CommandLineBar::Confirm);
    connect(units_, &QComboBox::currentIndexChanged, this, [this](int unit) {
        if (active_ && unit >= 0)
            active_->SetUnit(unit);
    });
    edit_->installEventFilter(this);
    ShowState();
}

CommandLineBar::~CommandLineBar()
{
    // A command that still holds its input must not reach this line.
    while (!inputs_.empty())
        inputs_.back()->Close();
}

std::unique_ptr<CSizeInput1> CommandLineBar::CreateSizeInput(const std::string& caption)
{
    auto input = std::make_unique<CommandLineSizeInput>(*this, caption);
    inputs_.push_back(input.get());
    return input;
}

CSizeInput1* CommandLineBar::ShownInput() const
{
    return active_ && active_->IsShown() ? active_ : nullptr;
}

void CommandLineBar::Attach(CommandLineSizeInput* input)
{
    active_ = input;
    ShowState();
    edit_->setFocus();
}

void CommandLineBar::Detach(CommandLineSizeInput* input)
{
    if (active_ == input)
        active_ = nullptr;
    std::erase(inputs_, input);
    ShowState();
}

void CommandLineBar::ShowState()
{
    const CommandLineSizeInput* shown = active_ && active_->IsShown() ? active_ : nullptr;
    if (!shown) {
        // The read-out of a value input that went away is no command name:
        // left in the line, it would be the start of the next thing typed.
        if (showingValue_)
            edit_->clear();
        showingValue_ = false;
        caption_->setText(QStringLiteral("コマンド"));
        units_->setVisible(false);
        return;
    }
    showingValue_ = true;
    caption_->setText(QString::fromStdString(shown->Caption()));
    const QSignalBlocker block(units_);
    units_->setCurrentIndex(shown->GetTanni());
    units_->setEnabled(shown->ComboEnabled());
    units_->setVisible(true);
}

bool CommandLineBar::AwaitsValue() const
{
    return active_ && active_->IsShown();
}

void CommandLineBar::Confirm()
{
    const QString text = edit_->text().trimmed();
    if (text.isEmpty())
        return;
    if (CommandLineSizeInput* input = active_ && active_->IsShown() ? active_ : nullptr) {
        bool ok = false;
        // Either decimal mark a Japanese keyboard gives; never the locale's
        // grouping, so "1,5" is not read as 15.
        QString normal = text;
        normal.replace(QChar(0xFF0E), '.').replace(QChar(0xFF0D), '-');
        for (QChar& c : normal)
            if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
                c = QChar('0' + (c.unicode() - 0xFF10));
        const double value = QLocale::c().toDouble(normal, &ok);
        if (ok && std::isfinite(value)) {
            edit_->clear();
            input->Confirmed(value);
            ShowState();
            emit valueEntered(value);
            return;
        }
    }
    edit_->clear();
    emit commandTyped(text);
}

bool CommandLineBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        edit_->clear();
        emit escapePressed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvek::cad

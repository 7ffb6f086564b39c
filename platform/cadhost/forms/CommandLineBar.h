#pragma once
// The command line under the drawing: one line edit that takes the numbers
// of the running command's value-input window (which lives here, not in a
// window of its own: the caption and the unit list show beside the line
// while the command shows it) and, when no value is awaited, the caption or
// class name of a command to start.

#include "platform/cadcmd/SizeInput.h"

#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvek::cad {

class CommandLineSizeInput;

class CommandLineBar : public QWidget {
    Q_OBJECT
public:
    explicit CommandLineBar(QWidget* parent = nullptr);
    ~CommandLineBar() override;

    QLineEdit* Edit() const noexcept { return edit_; }
    QComboBox* UnitList() const noexcept { return units_; }
    // A command's value input is shown: the line takes numbers.
    bool AwaitsValue() const;
    // A value-input window on this line; the command owns it. The line
    // must outlive it.
    std::unique_ptr<CSizeInput1> CreateSizeInput(const std::string& caption);
    // The value-input window shown now, or null.
    CSizeInput1* ShownInput() const;

signals:
    // A number confirmed while a value-input window is shown, in the unit
    // chosen.
    void valueEntered(double value);
    // Text that is not an awaited number: a command's caption or class name.
    void commandTyped(const QString& text);
    void escapePressed();

private:
    friend class CommandLineSizeInput;
    void Attach(CommandLineSizeInput* input);
    void Detach(CommandLineSizeInput* input);
    void ShowState();
    void Confirm();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* caption_;
    QLineEdit* edit_;
    QComboBox* units_;
    // The input that owns the caption and unit list now; the last one shown.
    CommandLineSizeInput* active_ = nullptr;
    // A value input was shown at the last look: its read-out may stand in
    // the line.
    bool showingValue_ = false;
    // Every input made here and not yet closed, cut loose when the line goes.
    std::vector<CommandLineSizeInput*> inputs_;
};

} // namespace tarvek::cad

#pragma once
// What the summary and breakdown tables share: the window's look, the
// output guard (controls resting and closing refused while an output runs)
// and the clipboard copy.

#include <QDialog>

#include <optional>
#include <string>

class QCloseEvent;

namespace tarvek {
class MessageSink;
}

namespace tarvek::estimate::forms {

class TableWindow : public QDialog {
    Q_OBJECT
public:
    bool Busy() const { return busy_; }

    // Closing is refused while an output runs.
    void reject() override;

protected:
    TableWindow(QWidget* parent, const QString& objectName, const QString& title);

    void closeEvent(QCloseEvent* e) override;
    // The output's busy state: frameButton_ (the controls an output must not
    // meet) rests while it runs.
    void setBusy(bool busy);

    QWidget* frameButton_ = nullptr;

private:
    bool busy_ = false;
};

// Puts the table's text on the clipboard (an empty table clears it) and
// says so.
void CopyTableToClipboard(const std::optional<std::string>& text, MessageSink& sink);

} // namespace tarvek::estimate::forms

#pragma once
// The wait window shown during a long output (a document or a workbook
// being written): a message, a moving bar and a cancel button. It is
// modeless, so the owner stays on screen, and does not pump events itself:
// the long output calls QCoreApplication::processEvents() between its
// steps and polls isCancelled() (or listens to cancelled()).
//
// Closing the window from its frame or with Esc counts as pressing the
// cancel button; the caller removes the window with finish().

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvek::widgets {

class WaitWindow : public QDialog {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* owner = nullptr);

    void setMessage(const QString& message);
    QString message() const;
    bool isCancelled() const { return cancelled_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Hides the window for good at the end of the output.
    void finish();

public slots:
    // As if the user pressed the cancel button; raises cancelled() once.
    void cancel();
    void reject() override;

signals:
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* message_;
    QPushButton* cancel_;
    bool cancelled_ = false;
};

} // namespace tarvek::widgets

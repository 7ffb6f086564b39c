#pragma once
// "数量設定": the six settings of the net quantity totals (fold-back lengths,
// grips per place, net overlap) for every later quantity table; the same
// settings piece the totals dialog shows. It opens on the shared list's
// settings; OK (the focus on it) stores them there, cancel stores nothing.
// Enter elsewhere moves the focus on.

#include "cad/slopecommands/engine/rocknet/SettingsDialogRules.h"

#include <QDialog>

class QPushButton;

namespace tarvek {
class MessageSink;
}

namespace tarvek::cad::slope {

class NetQuantitySettingsPanel;

class CCom130DefSuuDlg : public QDialog {
    Q_OBJECT
public:
    // `quantities` must outlive the dialog.
    explicit CCom130DefSuuDlg(NetQuantityLibrary& quantities, QWidget* parent = nullptr);
    ~CCom130DefSuuDlg() override;

    // Where the panel's refusals go; null: boxes over the panel.
    void SetMessageSink(MessageSink* sink);
    void accept() override;

    NetQuantitySettingsPanel* Panel() const { return panel_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NetQuantityLibrary& quantities_;
    NetQuantitySettingsPanel* panel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tarvek::cad::slope

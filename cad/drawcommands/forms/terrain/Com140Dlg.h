#pragma once
// 等高線の設定: the contour settings window, modeless beside the drawing
// while 等高線の標高を設定 runs. It paints the panel's values and forwards
// every action to the panel (ContourSettingsPanel), which stores what the
// action stores and ends the command on "閉じる" or cancel.

#include "cad/drawcommands/engine/terrain/Com140Panel.h"
#include "common/MessageSink.h"

#include <QDialog>
#include <QFrame>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvek::cad {
class CLTypeComboBox;
}

namespace tarvek::cad::draw {

// The direction sample: the arrow of the stored direction; a click turns
// it round.
class ContourArrowSample : public QFrame {
    Q_OBJECT
public:
    explicit ContourArrowSample(QWidget* parent = nullptr);
    int Direction() const noexcept { return direction_; }
    void SetDirection(int direction);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int direction_ = 0;
};

class CCom140Dlg : public QDialog {
    Q_OBJECT
public:
    // `panel` must stay until Detach; `messages` shows the close step's
    // message.
    CCom140Dlg(QWidget* parent, ContourSettingsPanel& panel, MessageSink& messages);

    // The command is ending: the window forgets the panel (and does
    // nothing more of its own).
    void Detach() noexcept { panel_ = nullptr; }

    // What the inputs hold now (a box that reads as no number: NaN).
    ContourPanelValues Values() const;

    // The window's cancel (Esc, the close box): ends the command, storing
    // nothing more.
    void reject() override;

private:
    void LoadValues();
    void ApplyLocks(const ContourPanelLocks& locks);
    void OnCloseClicked();

    ContourSettingsPanel* panel_;
    MessageSink& messages_;
    QCheckBox* firstLine_ = nullptr;
    QCheckBox* clear_ = nullptr;
    QLineEdit* high_ = nullptr;
    QLineEdit* low_ = nullptr;
    QLineEdit* pitch_ = nullptr;
    ContourArrowSample* sample_ = nullptr;
    CLTypeComboBox* mainType_ = nullptr;
    CLTypeComboBox* indexType_ = nullptr;
    QComboBox* numberSize_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace tarvek::cad::draw

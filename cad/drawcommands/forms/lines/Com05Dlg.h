#pragma once
// The one-side parallels' dialog: the spacing and its unit, the count with
// its up-down buttons, and the placement, whose choice enables the inputs
// it uses (the engine's rule). It edits the values it was given and hands
// them back after OK; a spacing or count out of range is refused with one
// message and the box's previous value back.

#include "common/MessageSink.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace tarvek::forms {
class EntryChecks;
}
namespace tarvek::widgets {
class TextBox;
}

namespace tarvek::cad::draw {

class CCom05_Dlg : public QDialog {
public:
    // `messages` shows the range messages (the windows' boxes).
    CCom05_Dlg(QWidget* parent, MessageSink& messages);

    // The window's caption (the parallels' own, or the two-side command's).
    void SetCaption(const QString& caption);
    // The values shown when the dialog opens.
    void Initialise(double value, int unit, int count, int placement);
    // The values after OK.
    void ReadBack(double& value, int& unit, int& count, int& placement) const;

private:
    void applyEnabling(int placement);
    bool checkValue();
    bool checkCount();
    void stepCount(int steps);
    void onOk();

    MessageSink& messages_;
    widgets::TextBox* value_ = nullptr;
    QComboBox* unit_ = nullptr;
    widgets::TextBox* count_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    QLabel* unitLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QButtonGroup* placement_ = nullptr;
    forms::EntryChecks* checks_ = nullptr;
    // The values the boxes last accepted.
    double acceptedValue_ = 1000.0;
    int acceptedCount_ = 1;
};

} // namespace tarvek::cad::draw

#pragma once
// The orthogonal rows' dialog (複数の直交線): whether the lines reach to
// selected lines, the pitch, the two lengths under the captions the base
// gives them, and the unit. The extend flag locks the lengths (the
// engine's rule). It edits a copy of the values it was given and hands
// them back after OK; a value out of range is refused with one message and
// the box's previous value back.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "common/MessageSink.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

namespace tarvek::forms {
class EntryChecks;
}
namespace tarvek::widgets {
class TextBox;
}

namespace tarvek::cad::draw {

class CCom54Dlg : public QDialog {
public:
    CCom54Dlg(QWidget* parent, MessageSink& messages, const CCom54DialogData& data);

    // The values after OK (the labels as given).
    const CCom54DialogData& Data() const noexcept { return data_; }

private:
    void applyLocks();
    bool checkBox(widgets::TextBox& box, int field, double& accepted);
    void onOk();

    MessageSink& messages_;
    CCom54DialogData data_;
    QCheckBox* extend_ = nullptr;
    widgets::TextBox* pitch_ = nullptr;
    widgets::TextBox* length1_ = nullptr;
    widgets::TextBox* length2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* unit_ = nullptr;
    forms::EntryChecks* checks_ = nullptr;
};

} // namespace tarvek::cad::draw

#pragma once
// What the section input's dialogs share: the message boxes captioned with
// the program's title, and number fields set up the one way these dialogs
// use them.

#include "common/forms/QtMessageSink.h"

#include <QString>

#include <functional>

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::section::forms {

// Message boxes owned by no window yet, captioned with the program's title.
tarvek::forms::QtMessageSink SectionMessageBoxes();

// Runs a command and shows the error it ends with, so that none reaches the
// event loop.
void RunShowingError(MessageSink& sink, const std::function<void()>& command);

// A right-aligned number field with its object name, entry picture and range.
widgets::NumberBox* MakeNumberField(QWidget* parent, const QString& objectName, const QString& picture, double minimum,
                                    double maximum);

} // namespace tarvek::section::forms

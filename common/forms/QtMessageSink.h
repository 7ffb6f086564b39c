#pragma once
// Shows the engines' messages in real message boxes.

#include "common/MessageSink.h"

#include <QString>

class QWidget;

namespace tarvek::forms {

// A sink whose messages are shown on the application's thread, whichever
// thread raises them. A box can only live on that thread, while the
// libraries may raise one from a worker (the layout search): such a call
// waits there until the message has been answered, so the library goes on
// with the answer exactly as it would on the application's thread.
class GuiThreadMessageSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) final;

protected:
    // Always called on the application's thread.
    virtual MessageAnswer showOnGuiThread(const Message& message) = 0;
};

// Whether a box could be answered: false on the offscreen and minimal
// platforms, where nobody sees it and a modal box would wait for ever.
bool ScreenCanShowBoxes();

class QtMessageSink : public GuiThreadMessageSink {
public:
    // `parent` owns the boxes; `applicationTitle` is the caption of boxes
    // that bring none of their own.
    QtMessageSink(QWidget* parent, QString applicationTitle)
        : parent_(parent), applicationTitle_(std::move(applicationTitle))
    {
    }

    void setParent(QWidget* parent) { parent_ = parent; }

protected:
    MessageAnswer showOnGuiThread(const Message& message) override;

private:
    QWidget* parent_;
    QString applicationTitle_;
};

} // namespace tarvek::forms

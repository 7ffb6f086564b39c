#pragma once
// Shows the engines' messages in real message boxes.

#include "common/MessageSink.h"

#include <QString>

class QWidget;

namespace tarvek::forms {

class QtMessageSink : public MessageSink {
public:
    // `parent` owns the boxes; `applicationTitle` is the caption of boxes
    // that bring none of their own.
    QtMessageSink(QWidget* parent, QString applicationTitle)
        : parent_(parent), applicationTitle_(std::move(applicationTitle))
    {
    }

    void setParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer show(const Message& message) override;

private:
    QWidget* parent_;
    QString applicationTitle_;
};

} // namespace tarvek::forms

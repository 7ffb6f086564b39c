#include "common/forms/ApplicationTitle.h"

#include <QCoreApplication>

namespace tarvek::forms {

namespace {

QString& title()
{
    static QString current;
    return current;
}

} // namespace

void SetApplicationTitle(const QString& text)
{
    title() = text;
}

QString ApplicationTitle()
{
    return title().isEmpty() ? QCoreApplication::applicationName() : title();
}

} // namespace tarvek::forms

#pragma once
// The title the program gives its message boxes when they bring no caption
// of their own, for the libraries' windows that do not know the program.
//
// Kept here rather than as Qt's application display name: the X11 window
// system integration appends the display name to every window caption, so
// the main window, whose caption already begins with the program's title,
// would name it twice.

#include <QString>

namespace tarvek::forms {

void SetApplicationTitle(const QString& title);
// The title set; the application's name until one is set.
QString ApplicationTitle();

} // namespace tarvek::forms

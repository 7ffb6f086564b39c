#pragma once
// Windows that can be resized remember their size between sessions: the
// sizes are kept in one INI file of the user data folder, one key per window.
// Until the program names that file nothing is remembered (tests, tools).

#include <QSize>
#include <QString>

#include <filesystem>

class QWidget;

namespace tarvek::forms {

// Names the file that keeps the window sizes; an empty path forgets it.
void SetWindowSizeFile(const std::filesystem::path& file);

// Lets the user resize `window` from `minimum` up (a window whose content is
// laid out needs no minimum: pass an empty size to take its layout's), gives
// it the size remembered under `key` if there is one, and remembers the size
// it has when it is hidden. Call once, after the window's content exists.
void ResizableAndRemembered(QWidget& window, const QString& key, QSize minimum = {});

} // namespace tarvek::forms

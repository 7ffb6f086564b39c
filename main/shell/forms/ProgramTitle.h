#pragma once
// The program's title: the main window's caption, the application's display
// name and the caption of every message box that brings none of its own.

#include <QString>

namespace tarvek::shell {

inline QString ProgramTitle()
{
    return QStringLiteral("TARVEK Version14");
}

} // namespace tarvek::shell

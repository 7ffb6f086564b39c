#include "main/shell/ProgramPresence.h"

#include "common/forms/WindowForeground.h"
#include "platform/locallink/LinkPresence.h"

#include <QApplication>

#include <unistd.h>

#include <iostream>

namespace tarvek::shell {

namespace {

std::vector<QWidget*> presenceShownTopLevels()
{
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->windowTitle().isEmpty())
            shown.push_back(widget);
    }
    return shown;
}

} // namespace

bool StartProgramPresence(locallink::PresenceListener& presence, PresenceWindows windows)
{
    if (!windows.Windows)
        windows.Windows = presenceShownTopLevels;
    auto shared = std::make_shared<PresenceWindows>(std::move(windows));
    std::string why;
    const bool listening = presence.Start(
        "TARVEK14", ::getpid(),
        [shared] {
            std::vector<std::string> titles = shared->ExtraTitles;
            for (QWidget* window : shared->Windows())
                titles.push_back(window->windowTitle().toStdString());
            return titles;
        },
        [shared](const std::string& fragment) {
            const QString wanted = QString::fromUtf8(fragment.data(), static_cast<qsizetype>(fragment.size()));
            const std::vector<QWidget*> candidates = shared->Windows();
            bool extraMatches = false;
            for (const std::string& title : shared->ExtraTitles)
                extraMatches = extraMatches || title.find(fragment) != std::string::npos;
            for (QWidget* window : candidates) {
                if (extraMatches || window->windowTitle().contains(wanted)) {
                    forms::ForceForeground(*window);
                    return true;
                }
            }
            return false;
        },
        &why);
    if (!listening)
        std::cerr << "TARVEK14: " << why << '\n';
    return listening;
}

} // namespace tarvek::shell

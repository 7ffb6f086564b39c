#pragma once
// The program as the CAD program finds it on the local link: the titles of
// its windows (the CAD side counts those containing "TARVEK" and, in the DDE
// mode, waits while one reads "TARVEK Version ...") and the raising of one
// of them. Without the link the program simply is not found.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace tarvek::locallink {
class PresenceListener;
}

namespace tarvek::shell {

struct PresenceWindows {
    // Titles that stand for no window of their own (the DDE mode's
    // application title), first.
    std::vector<std::string> ExtraTitles;
    // The windows to answer for; empty: every shown top-level window.
    std::function<std::vector<QWidget*>()> Windows;
};

// Starts `presence` as "TARVEK14" of this process; false when the link is
// off, the reason written to the standard error (an ordinary state).
bool StartProgramPresence(locallink::PresenceListener& presence, PresenceWindows windows = {});

} // namespace tarvek::shell

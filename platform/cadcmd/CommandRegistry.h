#pragma once
// The commands the CAD host knows: each command library registers its
// command classes (by the class name the host's menus name them by, their
// caption, how to make one, and where they stand in the menus) from one
// registration function the host calls when it starts. The host makes a
// command by its class name when the user picks it.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/Paper.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {

struct CommandEntry {
    std::string className; // "CCom120"
    std::string caption;   // as the menu shows it
    std::string menuPath;  // "作図/線" : the menu and submenus, "/" between
    std::function<std::unique_ptr<CComBase>()> factory;
    // Called once when the host has registered every library (settings to
    // read back); optional.
    std::function<void()> onLoaded;

    // The host's other hooks, optional. onClosing: once when the host ends
    // (settings to write back). beforeStart: each time before the host
    // starts the command, with the sheet the drawing shows, for commands
    // whose class-wide parameters the host sets (the paper-origin command's
    // SetParam); the sheet is the host's and outlives the command's run.
    // (Initialised, so that the brace-initialised entries that stop at
    // onLoaded stay complete.)
    std::function<void()> onClosing = {};
    std::function<void(CPaperSpec&)> beforeStart = {};
    // False for a command reached only by its class name on the command
    // line: the host gives it no menu item.
    bool inMenu = true;
};

class CommandRegistry {
public:
    // A class name registered twice, an empty name or a missing factory is
    // CadError (InvalidArgument) and registers nothing.
    void Register(CommandEntry entry);
    const CommandEntry* Find(const std::string& className) const;
    // A new command of the class; null for a name nobody registered.
    std::unique_ptr<CComBase> Create(const std::string& className) const;
    // In the order they were registered.
    const std::vector<CommandEntry>& Entries() const noexcept { return entries_; }
    // Calls every entry's onLoaded once, in order.
    void Loaded();
    // Calls every entry's onClosing once, in order, after Loaded.
    void Closing();

private:
    std::vector<CommandEntry> entries_;
    bool loaded_ = false;
    bool closed_ = false;
};

} // namespace tarvek::cad

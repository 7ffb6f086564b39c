#include "platform/cadcmd/CommandRegistry.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>

namespace tarvek::cad {

void CommandRegistry::Register(CommandEntry entry)
{
    if (entry.className.empty())
        throw CadError(CadError::Kind::InvalidArgument, "CommandRegistry: a command without a class name");
    if (!entry.factory)
        throw CadError(CadError::Kind::InvalidArgument, "CommandRegistry: " + entry.className + " has no factory");
    if (Find(entry.className) != nullptr)
        throw CadError(CadError::Kind::InvalidArgument,
                       "CommandRegistry: " + entry.className + " is registered already");
    entries_.push_back(std::move(entry));
}

const CommandEntry* CommandRegistry::Find(const std::string& className) const
{
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const CommandEntry& e) { return e.className == className; });
    return it == entries_.end() ? nullptr : &*it;
}

std::unique_ptr<CComBase> CommandRegistry::Create(const std::string& className) const
{
    const CommandEntry* entry = Find(className);
    return entry != nullptr ? entry->factory() : nullptr;
}

void CommandRegistry::Loaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    for (const CommandEntry& e : entries_)
        if (e.onLoaded)
            e.onLoaded();
}

void CommandRegistry::Closing()
{
    // Settings are written back only by libraries that read them first.
    if (!loaded_ || closed_)
        return;
    closed_ = true;
    for (const CommandEntry& e : entries_)
        if (e.onClosing)
            e.onClosing();
}

} // namespace tarvek::cad

#include "cad/zelwin/Registrations.h"

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "platform/cadcmd/Com04.h"

namespace tarvek::cad {

void RegisterBaseCommands(CommandRegistry& registry, HostStrings&, AppProfile&)
{
    CommandEntry polyline;
    polyline.className = "CCom04";
    polyline.menuPath = "作図";
    polyline.factory = [] { return std::make_unique<CCom04>(); };
    registry.Register(std::move(polyline));
}

const std::vector<CommandLibraryRegistration>& CommandLibraryRegistrations()
{
    // A command library adds its registration function here.
    static const std::vector<CommandLibraryRegistration> registrations = {
        &RegisterBaseCommands,
        &slope::RegisterSlopeCommands,
    };
    return registrations;
}

void RegisterCommandLibraries(CommandRegistry& registry, HostStrings& strings, AppProfile& profile)
{
    for (CommandLibraryRegistration registration : CommandLibraryRegistrations())
        registration(registry, strings, profile);
    registry.Loaded();
}

} // namespace tarvek::cad

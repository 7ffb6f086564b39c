#include "cad/zelwin/Registrations.h"

#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/slopecommands/engine/SlopeCommands.h"

namespace tarvek::cad {

const std::vector<CommandLibraryRegistration>& CommandLibraryRegistrations()
{
    // A command library adds its registration function here.
    static const std::vector<CommandLibraryRegistration> registrations = {
        // The drawing commands' menu "作図" also holds the command base's
        // closed polyline, in its place under "作図/線".
        static_cast<CommandLibraryRegistration>(&draw::RegisterDrawCommands),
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

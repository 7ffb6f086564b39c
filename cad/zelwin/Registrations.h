#pragma once
// The command libraries the CAD program knows: each one's registration
// function puts its commands into the registry and its guide texts into the
// host's table, and may read and keep settings of the profile.

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"

#include <vector>

namespace tarvek::cad {

using CommandLibraryRegistration = void (*)(CommandRegistry& registry, HostStrings& strings, AppProfile& profile);

// In menu order: a library's menus come after those of the ones before it.
const std::vector<CommandLibraryRegistration>& CommandLibraryRegistrations();

// Calls every registration in order, then the registry's loaded hooks.
void RegisterCommandLibraries(CommandRegistry& registry, HostStrings& strings, AppProfile& profile);

} // namespace tarvek::cad

#include "cad/zelwin/Registrations.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

TEST(ZelWinRegistrations, TheProgramHasTheClosedPolylineAndTheLoadedHooksRan)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterCommandLibraries(registry, strings, profile);
    const CommandEntry* polyline = registry.Find("CCom04");
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->menuPath, "作図");
    EXPECT_EQ(registry.Create("CCom04")->GetComCaption(), "閉じ連続線");
}

} // namespace
} // namespace tarvek::cad

#include "cad/zelwin/Registrations.h"
#include "cad/zelwin/ZelWinProfile.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

TEST(ZelWinProfile, ValuesLastBetweenSessionsAndTheFileKeepsWhatItHeld)
{
    test_support::ScratchDir dir;
    // A comment and an entry of another program's section, which the write
    // must leave alone.
    const auto file = dir.put("ZelWin.ini", "; kept\r\n[Other]\r\nA=1\r\n");
    AppProfile first;
    ReadZelWinProfile(file, first);
    EXPECT_EQ(first.GetProfileString("Other", "A", ""), "1");
    first.WriteProfileString("Link", "TarvekPath", "/opt/土木/TARVEK14");
    first.WriteProfileInt("Anc_Settei", "Count", 12);
    WriteZelWinProfile(file, first);

    AppProfile second;
    ReadZelWinProfile(file, second);
    EXPECT_EQ(second.GetProfileString("Link", "TarvekPath", ""), "/opt/土木/TARVEK14");
    EXPECT_EQ(second.GetProfileInt("Anc_Settei", "Count", 0), 12);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.rfind("; kept\r\n[Other]\r\nA=1\r\n", 0), 0u) << bytes;
}

TEST(ZelWinProfile, AMissingFileIsAnEmptyProfileAndTheFolderIsMade)
{
    test_support::ScratchDir dir;
    AppProfile profile;
    ReadZelWinProfile(dir / "none" / "ZelWin.ini", profile);
    EXPECT_TRUE(profile.Values().empty());
    profile.WriteProfileString("Link", "TarvekPath", "x");
    WriteZelWinProfile(dir / "none" / "ZelWin.ini", profile);
    EXPECT_TRUE(std::filesystem::exists(dir / "none" / "ZelWin.ini"));
}

} // namespace
} // namespace tarvek::cad

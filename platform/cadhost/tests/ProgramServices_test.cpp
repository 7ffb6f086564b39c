/*
 * Checks the settings and folder answers that one ProgramServices object gives, working on scratch
 * folders. Settings live in a profile read from the user data folder and go back to disk through
 * SaveProfile, so several tests end one object and build a second on the same folder to see what
 * was kept. The free functions tested near the end take no object: they answer from whichever
 * instance a Scope has installed, so their results depend on that shared state.
 */
#include "platform/cadhost/engine/ProgramServices.h"

#include "platform/cadcore/CadError.h"

#include "common/AppPaths.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvek::cad {
namespace {

using ::tarvek::test_support::ScratchDir;

TEST(ProgramServices, TheProfileIsZelWinIniInTheUserDataFolderInCp932)
{
    ScratchDir dir;
    {
        // The inner block ends this object before the second one is built, so the values read back
        // below can only come from the file. The test makes no data folder itself; the services
        // have to bring it into being for the save to succeed.
        ProgramServices services(dir / "bin", dir / "data");
        services.Profile().WriteProfileString("Anc_Settei", "Name", "アンカー");
        services.Profile().WriteProfileInt("Anc_Settei", "Mode", 3);
        // SaveProfile answers the entries it could not write, so an empty list means that
        // everything was saved.
        EXPECT_TRUE(services.SaveProfile().empty());
        EXPECT_EQ(services.ProfilePath(), dir / "data" / "ZelWin.ini");
    }
    // ア 83 41, ン 83 93, カ 83 4A, ー 81 5B in CP932.
    EXPECT_NE(ScratchDir::read(dir / "data" / "ZelWin.ini").find("Name=\x83\x41\x83\x93\x83\x4A\x81\x5B"),
              std::string::npos);
    const ProgramServices again(dir / "bin", dir / "data");
    EXPECT_EQ(again.Profile().GetProfileString("Anc_Settei", "Name", ""), "アンカー");
    EXPECT_EQ(again.Profile().GetProfileInt("Anc_Settei", "Mode", 0), 3);
}

TEST(ProgramServices, AValueTheFileCannotHoldIsNamedAndTheRestIsSaved)
{
    ScratchDir dir;
    dir.put("ZelWin.ini", "; kept\r\n[Old]\r\nA=1\r\n");
    ProgramServices services(dir.path(), dir.path());
    EXPECT_EQ(services.Profile().GetProfileString("Old", "A", ""), "1");
    // A line break cannot be part of a Name=value line; written as it is, "lines" would become a
    // line of its own. The entry is refused instead.
    services.Profile().WriteProfileString("S", "Broken", "two\nlines");
    services.Profile().WriteProfileString("S", "Good", "yes");
    const std::vector<std::string> refused = services.SaveProfile();
    // This must stop the test on failure, because the next line indexes the first element.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], "[S] Broken");
    // The comment, the old section and the CR LF line ends come through the save unchanged, and
    // the new section is appended after them. The refused key leaves no trace.
    EXPECT_EQ(ScratchDir::read(dir / "ZelWin.ini"), "; kept\r\n[Old]\r\nA=1\r\n[S]\r\nGood=yes\r\n");
}

TEST(ProgramServices, ADamagedProfileIsKeptAsideAndTheProgramStartsOnDefaults)
{
    ScratchDir dir;
    // 0x81 0x20 is no CP932 character: the section line cannot be read.
    const std::string damaged = "[Link]\r\nTarvekPath=/x\r\n[\x81\x20]\r\nA=1\r\n";
    dir.put("ZelWin.ini", damaged);
    ProgramServices services(dir / "bin", dir.path());
    EXPECT_NE(services.ProfileError().find("ZelWin.ini"), std::string::npos) << services.ProfileError();
    // The link path stands before the unreadable line, so a loader that kept what it had read so
    // far would answer /x. The default built from the program folder shows that a failed load
    // drops all of it.
    EXPECT_EQ(services.RegistratedTarvekPath(), (dir / "bin" / "TARVEK14").string()) << "nothing half read";
    services.Profile().WriteProfileString("S", "K", "v");
    // The first save after a failed load has two results: the damaged bytes survive under the
    // .damaged name, and the new file holds only what was set since, with nothing merged from the
    // old one.
    EXPECT_TRUE(services.SaveProfile().empty());
    EXPECT_EQ(ScratchDir::read(dir / "ZelWin.ini.damaged"), damaged);
    EXPECT_EQ(ScratchDir::read(dir / "ZelWin.ini"), "[S]\r\nK=v\r\n");
    EXPECT_TRUE(services.ProfileError().empty());
    // The error was cleared by the save before. If this save still treated the file as damaged, it
    // would put the good file over the .damaged copy, and the user's old settings would be lost.
    services.SaveProfile();
    EXPECT_EQ(ScratchDir::read(dir / "ZelWin.ini.damaged"), damaged) << "a second save keeps the new file";
}

TEST(ProgramServices, FromThePathsOfTheProgram)
{
    ScratchDir dir;
    const AppPaths paths(dir / "bin", dir / "factory", dir / "data", dir.path());
    const auto services = ProgramServices::FromPaths(paths);
    EXPECT_EQ(services->ProgramDir(), dir / "bin");
    EXPECT_EQ(services->UserDataDir(), dir / "data");
    EXPECT_EQ(services->TemporaryDir(), paths.temporaryDir()) << "rescue files go to the private folder";
    EXPECT_NE(services->TemporaryDir().parent_path(), dir / "bin");
}

TEST(ProgramServices, SystemFilesLiveInTheUserDataFolder)
{
    ScratchDir dir;
    const ProgramServices services(dir / "bin", dir / "data");
    const std::string folder = services.SystemFilePath();
    // The slash at the end is part of the answer, so a file name can be appended directly. Nothing
    // in the test creates the folder, yet it exists once the path has been asked for.
    EXPECT_EQ(folder, (dir / "data").string() + "/DROVA5/System/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(ProgramServices, TheLinkSettingStartsBesideTheProgramAndIsKept)
{
    ScratchDir dir;
    {
        ProgramServices services(dir / "bin", dir.path());
        EXPECT_EQ(services.RegistratedTarvekPath(), (dir / "bin" / "TARVEK14").string());
        services.SetRegistratedTarvekPath("/opt/tarvek/TARVEK14");
        EXPECT_EQ(services.RegistratedTarvekPath(), "/opt/tarvek/TARVEK14");
        services.SaveProfile();
    }
    ProgramServices services(dir / "bin", dir.path());
    EXPECT_EQ(services.RegistratedTarvekPath(), "/opt/tarvek/TARVEK14");
    // An empty path is a stored value, not the same as no entry. If setting it merely dropped the
    // entry, the getter would fall back to bin/TARVEK14 and the link would return.
    services.SetRegistratedTarvekPath("");
    EXPECT_EQ(services.RegistratedTarvekPath(), "") << "a removed link stays removed";
}

// The DWG converter: none named at first (the search path is looked at),
// kept in ZelWin.ini, and converting in the private temporary folder.
TEST(ProgramServices, TheDwgConverterSettingIsKeptAndConvertsInThePrivateTemporaryFolder)
{
    ScratchDir dir;
    {
        ProgramServices services(dir / "bin", dir.path(), dir / "tmp");
        EXPECT_EQ(services.DwgConverterPath(), "");
        EXPECT_EQ(services.DwgExchangeSetting().converterSetting, "");
        services.SetDwgConverterPath("/opt/libredwg/bin/dwg2dxf");
        services.SaveProfile();
    }
    EXPECT_NE(ScratchDir::read(dir / "ZelWin.ini").find("[Dwg]\r\nConverterPath=/opt/libredwg/bin/dwg2dxf\r\n"),
              std::string::npos);
    ProgramServices services(dir / "bin", dir.path(), dir / "tmp");
    // The exchange setting joins the stored converter path with the temporary folder given as the
    // third constructor argument.
    const DwgExchange exchange = services.DwgExchangeSetting();
    EXPECT_EQ(exchange.converterSetting, "/opt/libredwg/bin/dwg2dxf");
    EXPECT_EQ(exchange.temporaryFolder, dir / "tmp");
    EXPECT_FALSE(exchange.searchPath.has_value()) << "the process's PATH";
}

TEST(ProgramServices, TheCommandsNamesAskTheInstalledServices)
{
    ScratchDir dir;
    // An instance left installed by another test would falsify the answers below, so the test
    // stops here in that case.
    ASSERT_EQ(ProgramServices::Current(), nullptr);
    // With nothing installed the system folder throws, while the link path and the program folder
    // answer an empty string. Callers of those two have to expect an empty result.
    EXPECT_THROW(_GetSystemFilePath(), CadError);
    EXPECT_EQ(GetRegistratedTarvekPath(), "");
    EXPECT_EQ(_GetDirName(), "");
    DoEventsVC(); // nothing to do, nothing happens

    ProgramServices services(dir / "bin", dir.path());
    int events = 0;
    services.SetDoEventsHook([&] { ++events; });
    {
        // The scope installs the services for this block only, and its end puts back what was
        // installed before, here a null pointer.
        const ProgramServices::Scope scope(services);
        EXPECT_EQ(_GetSystemFilePath(), dir.path().string() + "/DROVA5/System/");
        EXPECT_EQ(GetRegistratedTarvekPath(), (dir / "bin" / "TARVEK14").string());
        EXPECT_EQ(_GetDirName(), (dir / "bin").string() + "/");
        DoEventsVC();
        DoEventsVC();
    }
    EXPECT_EQ(events, 2);
    EXPECT_EQ(ProgramServices::Current(), nullptr) << "the scope put the one before back";
}

TEST(ProgramServices, IsFileReadAnswersForReadableFilesOnly)
{
    ScratchDir dir;
    const std::string file = dir.put("a.txt", "x").string();
    EXPECT_EQ(IsFileRead(file), 1);
    EXPECT_EQ(IsFileRead((dir / "missing.txt").string()), 0);
    // On POSIX systems a folder can often be opened for reading, so a successful open alone would
    // not tell it from a file.
    EXPECT_EQ(IsFileRead(dir.path().string()), 0) << "a folder";
    EXPECT_EQ(IsFileRead(""), 0);
    if (::geteuid() != 0) { // root reads whatever the mode says
        ::chmod(file.c_str(), 0);
        // The file still exists with mode 0, so an answer based on existence alone would be wrong
        // here.
        EXPECT_EQ(IsFileRead(file), 0);
    }
}

TEST(ProgramServices, MessageBoxesAreCaptionedWithTheProgramsName)
{
    EXPECT_STREQ(kMessageBoxCaption, "DROVA5");
}

} // namespace
} // namespace tarvek::cad

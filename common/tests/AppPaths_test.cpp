#include "common/AppPaths.h"

#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tarvek {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

unsigned modeOf(const fs::path& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

bool equivalentIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int errorNumberOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const VbError& e) {
        return e.number();
    }
    return -1;
}

class AppPathsTest : public ::testing::Test {
protected:
    AppPathsTest() : paths(root / "bin", root / "share/tarvek14", root / "user", root.path()) {}

    fs::path user(const fs::path& relative = {}) const
    {
        return relative.empty() ? root / "user" : root / "user" / relative;
    }

    ScratchDir root;
    AppPaths paths;
};

TEST_F(AppPathsTest, ResolveFindsEachComponentIgnoringCase)
{
    root.put("user/DirOrov/Tanka.t140", "x");
    root.put("user/DividoDova/AncDB00/dbTMST.mdb", "x");
    fs::create_directories(user("Mixed"));
    fs::create_directories(user("mixed"));

    struct Case {
        const char* relative;
        const char* expected; // below the user data folder
    };
    const Case cases[] = {
        {R"(dirorov\tanka.T140)", "DirOrov/Tanka.t140"},
        {"Dirorov/Tanka.t140", "DirOrov/Tanka.t140"},
        {R"(DirOrov\)", "DirOrov"},
        {R"(DIVIDODOVA\ancdb00\DBTMST.MDB)", "DividoDova/AncDB00/dbTMST.mdb"},
        {R"(.\DividoDova\.\AncDB00)", "DividoDova/AncDB00"},
        {R"(dirorov\New.t140)", "DirOrov/New.t140"}, // still to be made: spelling kept
        {R"(HanData\Jiban.dat)", "HanData/Jiban.dat"},
        {"mixed", "mixed"}, // the exact spelling wins
        {"MIXED", "Mixed"}, // else the first by name
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(paths.resolve(c.relative), user(c.expected));
    }
}

TEST_F(AppPathsTest, ResolveRefusesPathsThatLeaveTheDataFolder)
{
    const char* cases[] = {"/etc/passwd", R"(\Windows\win.ini)", R"(C:\data\case1.tw14)",   "c:case1.tw14",
                           "..",          R"(..\secret)",        R"(DirOrov\..\..\secret)", "HanData/../../secret"};
    for (const char* relative : cases) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(errorNumberOf([&] { paths.resolve(relative); }), VbError::kBadFileNumber);
    }
}

TEST_F(AppPathsTest, ResolveInTakesOnlyABareName)
{
    const fs::path folder = root.put("user/DirOrov/Tanka.t140", "x").parent_path();
    EXPECT_EQ(AppPaths::resolveIn(folder, "tanka.T140"), folder / "Tanka.t140");
    EXPECT_EQ(AppPaths::resolveIn(folder, "新規.t140"), folder / "新規.t140");

    const char* refused[] = {"", ".", "..", "../Tanka.t140", R"(..\Tanka.t140)", "sub/x", "/etc/passwd"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorNumberOf([&] { AppPaths::resolveIn(folder, name); }), VbError::kBadFileNumber);
    }
}

// Links inside the data folder: followed to the real place while it stays
// inside, refused (52, naming the link) when it leads out.
TEST_F(AppPathsTest, ResolveFollowsLinksButNotOutOfTheDataFolder)
{
    root.put("user/DividoDova/SK_1.ini", "x");
    root.put("outside/secret.ini", "secret");
    fs::create_directories(user("HanData"));
    fs::create_symlink(user("DividoDova/SK_1.ini"), user("Linked.ini"));          // absolute, inside
    fs::create_symlink("../DividoDova/SK_1.ini", user("HanData/Relative.ini"));   // relative, inside
    fs::create_symlink(root / "outside/secret.ini", user("DividoDova/SK_3.ini")); // absolute, out
    fs::create_symlink("../../outside/secret.ini", user("DividoDova/SK_4.ini"));  // relative, out
    fs::create_symlink(root / "outside/none.ini", user("DividoDova/SK_5.ini"));   // dangling, out
    fs::create_symlink(root / "outside", user("DirOrov"));                        // folder, out
    fs::create_symlink(user("DividoDova/Loop.ini"), user("DividoDova/Loop.ini")); // a loop
    fs::create_symlink("SK_3.ini", user("DividoDova/Chain.ini"));                 // via another link

    EXPECT_EQ(paths.resolve("linked.ini"), user("DividoDova/SK_1.ini"));
    EXPECT_EQ(paths.resolve(R"(HanData\Relative.ini)"), user("DividoDova/SK_1.ini"));
    EXPECT_EQ(paths.resolve("DividoDova"), user("DividoDova"));

    for (const char* relative : {R"(DividoDova\SK_3.ini)", "DividoDova/SK_4.ini", "DividoDova/SK_5.ini",
                                 R"(DirOrov\Tanka.t140)", "dirorov", "DividoDova/Chain.ini"}) {
        SCOPED_TRACE(relative);
        try {
            paths.resolve(relative);
            ADD_FAILURE() << "a link out of the data folder was followed";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kBadFileNumber);
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("データフォルダの外を指すリンクは使えません: " + std::string(relative), 0), 0u)
                << text;
            EXPECT_NE(text.find((root / "outside").string()), std::string::npos) << text;
        }
    }
    EXPECT_NE(errorNumberOf([&] { paths.resolve("DividoDova/Loop.ini"); }), -1);
}

TEST_F(AppPathsTest, ALinkedDataFolderIsFineAndKeepsItsSpelling)
{
    root.put("disk2/tarvek14/DividoDova/SK_1.ini", "x");
    fs::create_symlink(root / "disk2/tarvek14", root / "linked-user");
    AppPaths linked(root / "bin", root / "share/tarvek14", root / "linked-user", root.path());
    EXPECT_EQ(linked.resolve(R"(dividodova\sk_1.INI)"), root / "linked-user/DividoDova/SK_1.ini");
}

TEST_F(AppPathsTest, ResolveInKeepsABareNameInsideItsFolder)
{
    const fs::path folder = root.put("user/DividoDova/SK_1.ini", "x").parent_path();
    root.put("user/Tarvekwin.ini", "x");
    fs::create_symlink("SK_1.ini", folder / "Same.ini");
    fs::create_symlink("../Tarvekwin.ini", folder / "Up.ini");
    EXPECT_EQ(AppPaths::resolveIn(folder, "same.ini"), folder / "SK_1.ini");
    EXPECT_EQ(errorNumberOf([&] { AppPaths::resolveIn(folder, "Up.ini"); }), VbError::kBadFileNumber);
}

TEST_F(AppPathsTest, MatchCaseSpellsAnAbsolutePathAsOnDisk)
{
    root.put("user/HanData/Jiban.dat", "x");
    EXPECT_EQ(AppPaths::matchCase(root / "USER/handata/JIBAN.DAT"), root / "user/HanData/Jiban.dat");
    EXPECT_EQ(AppPaths::matchCase(root / "USER/missing/JIBAN.DAT"), root / "user/missing/JIBAN.DAT");
}

// ------------------------------------------------------------- first start

class AppPathsFirstStart : public AppPathsTest {
protected:
    void SetUp() override
    {
        factory("DirOrov/Tanka.t140", "DirOrov PRICEINFOFILE H29_10\r\n");
        factory("DividoDova/SK_00.ini", "[factory]\r\n");
        factory("DividoDova/AncDB00/dbTMST.mdb", "catalogue");
        factory("HanData/Jiban.dat", "soil");
    }

    void factory(const char* relative, std::string_view bytes)
    {
        const fs::path file = root.put(fs::path("share/tarvek14") / relative, bytes);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
};

TEST_F(AppPathsFirstStart, CopiesWhatIsMissingAndNeverAUsersFile)
{
    // The user already edited the price file, in a folder spelled by hand.
    root.put("user/dirorov/Tanka.t140", "edited by the user");

    std::vector<fs::path> copied = paths.ensureUserData();
    std::sort(copied.begin(), copied.end());
    const std::vector<fs::path> expected = {user("DividoDova/AncDB00/dbTMST.mdb"), user("DividoDova/SK_00.ini"),
                                            user("HanData/Jiban.dat")};
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(ScratchDir::read(user("dirorov/Tanka.t140")), "edited by the user");
    EXPECT_FALSE(fs::exists(user("DirOrov"))) << "a second folder beside the user's";
    EXPECT_EQ(ScratchDir::read(user("DividoDova/AncDB00/dbTMST.mdb")), "catalogue");
    EXPECT_EQ(modeOf(user("DividoDova/SK_00.ini")), 0644u) << "the user's copy must be writable";

    // A later start copies nothing again, not even over an edited copy ...
    root.put("user/DividoDova/SK_00.ini", "[edited]\r\n");
    EXPECT_TRUE(paths.ensureUserData().empty());
    EXPECT_EQ(ScratchDir::read(user("DividoDova/SK_00.ini")), "[edited]\r\n");

    // ... but brings a file that a newer version added.
    factory("DividoDova/SK_09.ini", "[new]\r\n");
    EXPECT_EQ(paths.ensureUserData(), std::vector<fs::path>{user("DividoDova/SK_09.ini")});
}

TEST_F(AppPathsFirstStart, NamesEveryFileItCouldNotCopy)
{
    root.put("user/HanData", "a file where the folder belongs");
    try {
        paths.ensureUserData();
        FAIL() << "expected a VbError";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("HanData"), std::string::npos) << e.what();
    }
    // The others arrived all the same.
    EXPECT_TRUE(fs::exists(user("DividoDova/SK_00.ini")));
    EXPECT_TRUE(fs::exists(user("DirOrov/Tanka.t140")));
}

// The files below `folder` (links count as files and are not followed),
// hidden temporary files included.
std::set<std::string> firstStartFilesUnder(const fs::path& folder)
{
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory() || entry.is_symlink()) {
            out.insert(entry.path().lexically_relative(folder).string());
        }
    }
    return out;
}

// Whatever stands in a file's way, the others land, the failing ones are
// all named in the one error, and no temporary file is left anywhere.
TEST_F(AppPathsFirstStart, AFailedCopyNamesItsFilesAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int error;
        std::vector<const char*> named;  // in the error's text
        std::set<std::string> userFiles; // below the user folder afterwards
    };
    const Case cases[] = {
        {"a file where a folder belongs",
         [&] { root.put("user/HanData", "a file"); },
         VbError::kPathNotFound,
         {"HanData"},
         {"DirOrov/Tanka.t140", "DividoDova/SK_00.ini", "DividoDova/AncDB00/dbTMST.mdb", "HanData"}},
        {"a linked folder leading out of the data folder",
         [&] {
             fs::create_directories(root / "outside");
             fs::create_directories(user());
             fs::create_directory_symlink(root / "outside", user("DividoDova"));
         },
         VbError::kBadFileNumber,
         {"SK_00.ini", "dbTMST.mdb"},
         {"DirOrov/Tanka.t140", "DividoDova", "HanData/Jiban.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(user());
        fs::remove_all(root / "outside");
        c.arrange();
        int number = -1;
        std::string text;
        try {
            paths.ensureUserData();
        } catch (const VbError& e) {
            number = e.number();
            text = e.what();
        }
        EXPECT_EQ(number, c.error);
        for (const char* name : c.named) {
            EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
        }
        EXPECT_EQ(firstStartFilesUnder(user()), c.userFiles);
        EXPECT_EQ(ScratchDir::read(user("DirOrov/Tanka.t140")), "DirOrov PRICEINFOFILE H29_10\r\n");
        if (fs::exists(root / "outside")) {
            EXPECT_EQ(firstStartFilesUnder(root / "outside"), std::set<std::string>{});
        }
    }
}

// The Windows file system held one file for names differing in case: a
// user's file spelled otherwise is the user's copy, and two factory names
// differing in case give one copy.
TEST_F(AppPathsFirstStart, NamesDifferingOnlyInCaseMakeOneFile)
{
    root.put("user/handata/JIBAN.dat", "the user's soil");
    factory("DirOrov/tanka.T140", "the same price file");

    std::vector<fs::path> copied = paths.ensureUserData();
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied.size(), 3u);
    EXPECT_EQ(firstStartFilesUnder(user()),
              (std::set<std::string>{copied[0].lexically_relative(user()).string(), "DividoDova/AncDB00/dbTMST.mdb",
                                     "DividoDova/SK_00.ini", "handata/JIBAN.dat"}));
    EXPECT_TRUE(equivalentIgnoringCase(copied[0].lexically_relative(user()).string(), "DirOrov/Tanka.t140"));
    EXPECT_EQ(ScratchDir::read(user("handata/JIBAN.dat")), "the user's soil");
}

TEST_F(AppPathsFirstStart, MissingFactoryDataIsAnError)
{
    AppPaths broken(root / "bin", root / "nowhere", root / "user", root.path());
    EXPECT_EQ(errorNumberOf([&] { broken.ensureUserData(); }), VbError::kPathNotFound);
}

// ------------------------------------------------------ temporary folder

TEST_F(AppPathsTest, TemporaryFolderIsPrivateAndGoesWithItsOwner)
{
    fs::path temporary;
    {
        AppPaths own(root / "bin", root / "share", root / "user", root.path());
        temporary = own.temporaryDir();
        EXPECT_EQ(temporary.parent_path(), root.path());
        EXPECT_EQ(modeOf(temporary), 0700u);
        EXPECT_NE(temporary, paths.temporaryDir());
        root.put(temporary.lexically_relative(root.path()) / "sub" / "~HanRes.tmp", "x");

        AppPaths moved(std::move(own)); // the new owner removes it, once
        EXPECT_EQ(moved.temporaryDir(), temporary);
    }
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(fs::exists(paths.temporaryDir()));
}

// ------------------------------------------------------------ environment

class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppPathsEnvironment, FoldersFollowTheVariables)
{
    ScratchDir root;
    const std::string r = root.path().string();
    using Value = std::optional<std::string>;
    struct Case {
        const char* name;
        Value factory, dataHome, xdg, home;
        std::string expectedFactory, expectedUser;
    };
    const Case cases[] = {
        {"defaults", {}, {}, {}, r + "/home", "/opt/tarvek/share/tarvek14", r + "/home/.local/share/tarvek14"},
        {"XDG data home", {}, {}, r + "/xdg", r + "/home", "/opt/tarvek/share/tarvek14", r + "/xdg/tarvek14"},
        {"relative XDG ignored",
         {},
         {},
         "xdg",
         r + "/home",
         "/opt/tarvek/share/tarvek14",
         r + "/home/.local/share/tarvek14"},
        {"overrides", r + "/factory", r + "/portable", r + "/xdg", r + "/home", r + "/factory", r + "/portable"},
    };
    ScopedEnv tmpdir("TMPDIR", r);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv factory("TARVEK14_FACTORY_DATA", c.factory);
        ScopedEnv dataHome("TARVEK14_DATA_HOME", c.dataHome);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);

        AppPaths paths = AppPaths::fromEnvironment("/opt/tarvek/bin/tarvek14");
        EXPECT_EQ(paths.programDir(), "/opt/tarvek/bin");
        EXPECT_EQ(paths.factoryDataDir(), c.expectedFactory);
        EXPECT_EQ(paths.userDataDir(), c.expectedUser);
        EXPECT_EQ(paths.temporaryDir().parent_path(), root.path());
    }
}

TEST(AppPathsEnvironment, WithoutAPathTheRunningProgramIsAsked)
{
    AppPaths paths = AppPaths::fromEnvironment();
    EXPECT_TRUE(fs::exists(paths.programDir() / "common_tests"));
}

} // namespace
} // namespace tarvek

/*
 * Checks where the link folder lies, when it may be used, and which names may be placed in it. The
 * folder tests work on real directories inside a scratch folder, because modes, owners and
 * symbolic links are what decides there. The name and path tests touch no disk. A refusal is
 * expected to be an unusable LinkPlace with a message that names the cause, and to leave the disk
 * as it was found.
 */
#include "platform/locallink/LinkFolder.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tarvek::locallink {
namespace {

using ::tarvek::test_support::ScratchDir;

// lstat looks at the entry itself and does not follow a link. The mask 07777 keeps the sticky,
// setuid and setgid bits, so 01700 is not mistaken for 0700.
unsigned ModeOf(const std::filesystem::path& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
}

bool Mentions(const std::string& text, const std::string& fragment)
{
    return text.find(fragment) != std::string::npos;
}

TEST(LinkFolderPathTest, FollowsTheRuntimeFolderOnlyWhenItIsAbsolute)
{
    struct Row {
        const char* runtime; // nullptr: unset
        uid_t uid;
        const char* expected;
    };
    // A runtime folder that is unset, empty or relative falls back to /tmp. There the uid is part
    // of the name, since users share /tmp, while the runtime path needs no such suffix.
    const Row rows[] = {
        {"/run/user/1000", 1000, "/run/user/1000/tarvek14"},
        {"/run/user/1000/", 1000, "/run/user/1000/tarvek14"},
        {nullptr, 1000, "/tmp/tarvek14-1000"},
        {nullptr, 0, "/tmp/tarvek14-0"},
        {"", 501, "/tmp/tarvek14-501"},
        {"run/user/501", 501, "/tmp/tarvek14-501"},
    };
    for (const Row& row : rows) {
        // An unset variable is stored as a null pointer, so the lookup answers the same for it as
        // for a name that is not in the map. HOME is set but must not affect the result.
        const std::map<std::string, const char*> variables = {{"HOME", "/home/taro"}, {"XDG_RUNTIME_DIR", row.runtime}};
        const Environment environment = [&](const char* name) {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second;
        };
        // Normalised first, so a doubled slash from the row with the trailing "/" would not count
        // as a difference.
        EXPECT_EQ(LinkFolderPath(environment, row.uid).lexically_normal(), std::filesystem::path(row.expected))
            << (row.runtime ? row.runtime : "(unset)");
    }
    // An Environment with no function behind it must act like one without a runtime folder.
    EXPECT_EQ(LinkFolderPath(Environment{}, 77), std::filesystem::path("/tmp/tarvek14-77"));
}

TEST(PrepareLinkFolderTest, MakesAMissingFolderWithMode0700)
{
    const ScratchDir scratch;
    const std::filesystem::path folder = scratch / "tarvek14";
    // Even a umask that takes owner bits away must leave the folder usable.
    const mode_t old = ::umask(0277);
    // Under this umask a plain mkdir with 0700 yields 0700 & ~0277 = 0500, so the mode has to be
    // set again after creation. The umask belongs to the whole process and is put back directly
    // after the call.
    const LinkPlace place = PrepareLinkFolder(folder, ::getuid());
    ::umask(old);
    EXPECT_TRUE(place.IsUsable()) << place.message;
    EXPECT_EQ(place.path, folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST(PrepareLinkFolderTest, UsesAnExisting0700Folder)
{
    const ScratchDir scratch;
    const std::filesystem::path folder = scratch / "tarvek14";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // mkdir is subject to the umask of whoever runs the tests; chmod is not, so the mode is
    // exactly 0700.
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    scratch.put("tarvek14/tmpDR5.xml", "<x/>");
    const LinkPlace place = PrepareLinkFolder(folder, ::getuid());
    EXPECT_TRUE(place.IsUsable()) << place.message;
    EXPECT_EQ(place.path, folder);
    // The file put there beforehand must survive: preparing a folder must not empty or remake it.
    EXPECT_EQ(ScratchDir::read(folder / "tmpDR5.xml"), "<x/>");
}

TEST(PrepareLinkFolderTest, RefusesWhatIsNotPlainlyOurs)
{
    struct Row {
        const char* what;
        unsigned mode; // of the folder, when one is made
        const char* reason;
    };
    // Only exactly 0700 will do. The rows cover access for group and others, for the group alone,
    // a single bit for others, the sticky bit, and a missing owner write bit. The message must
    // show the mode in four octal digits.
    const Row rows[] = {
        {"0755", 0755, "0755"},  {"0750", 0750, "0750"}, {"0701", 0701, "0701"},
        {"1700", 01700, "1700"}, {"0500", 0500, "0500"},
    };
    for (const Row& row : rows) {
        const ScratchDir scratch;
        const std::filesystem::path folder = scratch / "tarvek14";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(folder.c_str(), row.mode), 0);
        const LinkPlace place = PrepareLinkFolder(folder, ::getuid());
        EXPECT_FALSE(place.IsUsable()) << row.what;
        // The path is empty as well, so a caller that forgets to ask IsUsable has no folder to
        // work in.
        EXPECT_TRUE(place.path.empty()) << row.what;
        EXPECT_TRUE(Mentions(place.message, folder.string())) << place.message;
        EXPECT_TRUE(Mentions(place.message, row.reason)) << place.message;
        // Refused, not repaired: someone else may rely on that mode.
        EXPECT_EQ(ModeOf(folder), row.mode) << row.what;
    }
}

TEST(PrepareLinkFolderTest, RefusesALinkToAGoodFolder)
{
    const ScratchDir scratch;
    // The target would pass every check by itself, so only the link can be the reason for the
    // refusal. A check made with stat would follow the link and accept it.
    const std::filesystem::path real = scratch / "real";
    ASSERT_EQ(::mkdir(real.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(real.c_str(), 0700), 0);
    const std::filesystem::path folder = scratch / "tarvek14";
    std::filesystem::create_directory_symlink(real, folder);
    const LinkPlace place = PrepareLinkFolder(folder, ::getuid());
    EXPECT_FALSE(place.IsUsable());
    EXPECT_TRUE(Mentions(place.message, folder.string())) << place.message;
    EXPECT_TRUE(Mentions(place.message, "シンボリックリンク")) << place.message;
}

TEST(PrepareLinkFolderTest, RefusesADanglingLinkWithoutMakingItsTarget)
{
    const ScratchDir scratch;
    const std::filesystem::path folder = scratch / "tarvek14";
    // A check that follows links would report this entry as missing, and the code might then try
    // to create the folder.
    std::filesystem::create_directory_symlink(scratch / "elsewhere", folder);
    const LinkPlace place = PrepareLinkFolder(folder, ::getuid());
    EXPECT_FALSE(place.IsUsable());
    EXPECT_TRUE(Mentions(place.message, "シンボリックリンク")) << place.message;
    EXPECT_FALSE(std::filesystem::exists(scratch / "elsewhere"));
}

TEST(PrepareLinkFolderTest, RefusesAFileInItsPlace)
{
    const ScratchDir scratch;
    // scratch.put makes a regular file where the folder should be; its text is read back at the
    // end to show that it was not replaced.
    const std::filesystem::path folder = scratch.put("tarvek14", "not a folder");
    const LinkPlace place = PrepareLinkFolder(folder, ::getuid());
    EXPECT_FALSE(place.IsUsable());
    EXPECT_TRUE(Mentions(place.message, folder.string())) << place.message;
    EXPECT_TRUE(Mentions(place.message, "フォルダではありません")) << place.message;
    EXPECT_EQ(ScratchDir::read(folder), "not a folder");
}

TEST(PrepareLinkFolderTest, RefusesAFolderOfAnotherUser)
{
    const ScratchDir scratch;
    const std::filesystem::path folder = scratch / "tarvek14";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    // Giving a folder to another user takes privileges, so the test turns the case round: the
    // folder stays ours and another uid is passed as the expected owner. The message must then
    // name the real owner, which is the uid running the test.
    const uid_t other = ::getuid() + 1;
    const LinkPlace place = PrepareLinkFolder(folder, other);
    EXPECT_FALSE(place.IsUsable());
    EXPECT_TRUE(Mentions(place.message, "uid " + std::to_string(::getuid()))) << place.message;
}

TEST(PrepareLinkFolderTest, RefusesAFolderWhoseParentIsMissing)
{
    const ScratchDir scratch;
    const std::filesystem::path folder = scratch / "gone" / "tarvek14";
    const LinkPlace place = PrepareLinkFolder(folder, ::getuid());
    EXPECT_FALSE(place.IsUsable());
    EXPECT_TRUE(Mentions(place.message, folder.string())) << place.message;
    // Only the last component may be created. A missing parent is an error and must not be made
    // along the way.
    EXPECT_FALSE(std::filesystem::exists(scratch / "gone"));
}

TEST(LinkNameTest, AcceptsPlainNamesOnly)
{
    struct Row {
        std::string name;
        bool accepted;
    };
    // Only the whole names "." and ".." are special, so "..a" and ".hidden" pass. A slash is
    // refused at the start, in the middle and at the end. The length limit is 107 bytes, because a
    // Linux socket address has 108 with the closing zero.
    const Row rows[] = {
        {"DROVA5_TO_TARVEK_DATA.slot", true},
        {"TARVEK14.4242.sock", true},
        {".hidden", true},
        {"..a", true},
        {std::string(107, 'n'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b.slot", false},
        {"/abs.sock", false},
        {"slot/", false},
        {std::string("a\0b", 3), false},
        {std::string(108, 'n'), false},
    };
    for (const Row& row : rows) {
        // An empty problem text means that the name is accepted.
        EXPECT_EQ(LinkNameProblem(row.name).empty(), row.accepted) << "[" << row.name << "]";
    }
}

TEST(LinkNameTest, PlacesANameInsideTheFolderWhenTheWholePathFitsASocketAddress)
{
    // "/r/" is three characters; a socket address holds 107 and a zero.
    const LinkPlace folder{"/r", {}};
    struct Row {
        std::string name;
        std::string expected; // empty: refused
    };
    // With the three characters of "/r/", a name of 104 makes 107 and fits, while 105 makes 108
    // and does not. That name would pass the check on names alone, so the whole path must be
    // measured.
    const Row rows[] = {
        {"TarvekServer.sock", "/r/TarvekServer.sock"},
        {std::string(104, 'x'), "/r/" + std::string(104, 'x')},
        {std::string(105, 'x'), ""},
        {"..", ""},
        {"a/../../etc", ""},
    };
    for (const Row& row : rows) {
        const LinkPlace place = PathInLinkFolder(folder, row.name);
        EXPECT_EQ(place.IsUsable(), !row.expected.empty()) << row.name << ": " << place.message;
        // A refused row expects an empty path, not merely an unusable place.
        EXPECT_EQ(place.path, std::filesystem::path(row.expected)) << row.name;
    }
}

TEST(LinkNameTest, AFolderThatIsOffKeepsItsMessage)
{
    // The name is a good one, so the refusal can come only from the folder. Its message must
    // arrive unchanged, since it holds the real cause.
    const LinkPlace off{{}, "ローカルリンクは使えません: /tmp/tarvek14-5 (シンボリックリンクです)"};
    const LinkPlace place = PathInLinkFolder(off, "x.slot");
    EXPECT_FALSE(place.IsUsable());
    EXPECT_EQ(place.message, off.message);
}

} // namespace
} // namespace tarvek::locallink

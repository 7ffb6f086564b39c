/*
 * Checks that CreateUniqueRescueFileName takes the lowest free number in the TEMP folder and
 * creates the file at once, which is what keeps a second caller off the same name. It makes the
 * folder if needed and throws RescueFileError when it cannot hand out a name.
 */
#include "cad/slopecommands/engine/common/RescueFile.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tarvek::cad::slope {
namespace {

namespace fs = std::filesystem;

TEST(RescueFile, TakesTheFirstFreeNameAndCreatesIt)
{
    ::tarvek::test_support::ScratchDir dir;
    dir.put("TEMP/~dro0000.tmp", "a");
    dir.put("TEMP/~dro0001.tmp", "b");
    const fs::path first = CreateUniqueRescueFileName(dir.path());
    EXPECT_EQ(first, dir.path() / "TEMP" / "~dro0002.tmp");
    ASSERT_TRUE(fs::is_regular_file(first));
    EXPECT_EQ(fs::file_size(first), 0u);
    // Only the owner may read and write the file.
    EXPECT_EQ(fs::status(first).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(::tarvek::test_support::ScratchDir::read(dir / "TEMP/~dro0001.tmp"), "b") << "a taken file is kept";
    // The name handed out is taken now: the next caller gets the one after.
    EXPECT_EQ(CreateUniqueRescueFileName(dir.path()), dir.path() / "TEMP" / "~dro0003.tmp");
}

TEST(RescueFile, MakesTheTempFolderWhenMissing)
{
    ::tarvek::test_support::ScratchDir dir;
    EXPECT_EQ(CreateUniqueRescueFileName(dir.path()), dir.path() / "TEMP" / "~dro0000.tmp");
}

TEST(RescueFile, ALinkLeftUnderAFreeNameIsNeverFollowed)
{
    ::tarvek::test_support::ScratchDir dir;
    const fs::path target = dir.put("elsewhere.txt", "keep");
    fs::create_directories(dir / "TEMP");
    fs::create_symlink(target, dir / "TEMP" / "~dro0000.tmp");
    // This link points at nothing, so a check that follows links would take the name for free, and
    // opening it would create missing.txt.
    fs::create_symlink(dir / "missing.txt", dir / "TEMP" / "~dro0001.tmp");
    EXPECT_EQ(CreateUniqueRescueFileName(dir.path()), dir.path() / "TEMP" / "~dro0002.tmp");
    EXPECT_EQ(::tarvek::test_support::ScratchDir::read(target), "keep");
    EXPECT_FALSE(fs::exists(dir / "missing.txt"));
}

TEST(RescueFile, RefusesWhenNoNameIsFreeOrThereIsNoFolder)
{
    ::tarvek::test_support::ScratchDir dir;
    fs::create_directories(dir / "TEMP");
    // Takes all the four-digit names, 0000 to 9999.
    for (int n = 0; n < 10000; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "~dro%04d.tmp", n);
        dir.put(fs::path("TEMP") / name, "");
    }
    EXPECT_THROW(CreateUniqueRescueFileName(dir.path()), RescueFileError);

    // An empty folder is refused and not read as the current directory.
    EXPECT_THROW(CreateUniqueRescueFileName(fs::path()), RescueFileError);

    ::tarvek::test_support::ScratchDir blocked;
    // A plain file named TEMP keeps the folder from being made.
    blocked.put("TEMP", "a file where the folder should be");
    EXPECT_THROW(CreateUniqueRescueFileName(blocked.path()), RescueFileError);
}

} // namespace
} // namespace tarvek::cad::slope

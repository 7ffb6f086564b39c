#include "common/AtomicFile.h"

#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <sys/stat.h>

namespace tarvek {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    // Every name in the scratch folder, hidden temporary files included.
    std::set<std::string> names() const
    {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            out.insert(entry.path().filename().string());
        }
        return out;
    }

    static unsigned modeOf(const fs::path& file)
    {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_mode & 07777;
    }

    test_support::ScratchDir dir;
};

TEST_F(AtomicFileTest, NewFileGetsTheBytesAndTheUsualMode)
{
    const fs::path target = dir / "AncSystem.ini";
    AtomicFile::write(target, "[FormSize]\r\nHeight=9000\r\n");
    EXPECT_EQ(test_support::ScratchDir::read(target), "[FormSize]\r\nHeight=9000\r\n");
    EXPECT_EQ(modeOf(target), 0644u);
    EXPECT_EQ(names(), std::set<std::string>{"AncSystem.ini"});
}

TEST_F(AtomicFileTest, ReplacedFileKeepsItsMode)
{
    const fs::path target = dir.put("case1.tw14", "old contents, longer than the new");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    AtomicFile::write(target, "new");
    EXPECT_EQ(test_support::ScratchDir::read(target), "new");
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_EQ(names(), std::set<std::string>{"case1.tw14"});
}

TEST_F(AtomicFileTest, SavingThroughALinkUpdatesTheLinkedFile)
{
    const fs::path real = dir.put("real.ini", "old");
    fs::create_symlink(real, dir / "link.ini");
    AtomicFile::write(dir / "link.ini", "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(test_support::ScratchDir::read(real), "new");
}

TEST_F(AtomicFileTest, StreamsLargeFilesInChunks)
{
    std::string expected;
    {
        AtomicFile file(dir / "big.tw14");
        for (int i = 0; i < 30000; ++i) {
            const std::string chunk = "chunk" + std::to_string(i % 10);
            file.append(chunk);
            expected += chunk;
        }
        const std::string large(200000, 'z');
        file.append(large);
        expected += large;
        file.commit();
    }
    EXPECT_EQ(test_support::ScratchDir::read(dir / "big.tw14"), expected);
    EXPECT_EQ(names(), std::set<std::string>{"big.tw14"});
}

// Every way a save can fail leaves the old file as it was and no
// temporary file behind.
TEST_F(AtomicFileTest, FailedSaveLeavesTheOldFileIntact)
{
    struct Case {
        const char* name;
        std::function<void()> save;
        int error; // 0: any failure, not a VbError
    };
    const fs::path target = dir / "case1.tw14";
    const Case cases[] = {
        {"folder is a file", [&] { AtomicFile::write(target / "inner.tw14", "new"); }, VbError::kPathNotFound},
        {"folder is missing", [&] { AtomicFile::write(dir / "missing" / "x.tw14", "new"); }, VbError::kPathNotFound},
        {"target is a folder", [&] { AtomicFile::write(dir / "folder", "new"); }, 75},
        {"target is read-only",
         [&] {
             fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
             AtomicFile::write(target, "new");
         },
         75},
        {"writer fails half way",
         [&] {
             AtomicFile file(target);
             file.append("new half");
             throw std::runtime_error("serializer failed");
         },
         0},
        {"writer stops without commit",
         [&] {
             AtomicFile file(target);
             file.append(std::string(100000, 'n'));
         },
         -1},
        {"target becomes a folder before the rename",
         [&] {
             AtomicFile file(dir / "late");
             file.append("new");
             fs::create_directories(dir / "late" / "child");
             file.commit();
         },
         75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "late");
        if (fs::exists(target)) {
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        }
        dir.put("case1.tw14", "old");
        fs::create_directories(dir / "folder");
        const std::set<std::string> before = names();

        int thrown = -1;
        try {
            c.save();
        } catch (const VbError& e) {
            thrown = e.number();
            EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos) << e.what();
        } catch (const std::runtime_error&) {
            thrown = 0;
        }
        EXPECT_EQ(thrown, c.error);
        EXPECT_EQ(test_support::ScratchDir::read(target), "old");
        std::set<std::string> after = names();
        after.erase("late");
        EXPECT_EQ(after, before);
    }
}

TEST_F(AtomicFileTest, ASaveCanBeCommittedOnlyOnce)
{
    AtomicFile file(dir / "once.ini");
    file.append("a");
    file.commit();
    EXPECT_THROW(file.commit(), VbError);
    EXPECT_THROW(file.append("b"), VbError);
    EXPECT_EQ(test_support::ScratchDir::read(dir / "once.ini"), "a");
}

TEST_F(AtomicFileTest, MovedSaveIsCommittedOnceByItsNewOwner)
{
    AtomicFile first(dir / "moved.ini");
    first.append("moved");
    AtomicFile second(std::move(first));
    second.commit();
    EXPECT_EQ(test_support::ScratchDir::read(dir / "moved.ini"), "moved");
    EXPECT_EQ(names(), std::set<std::string>{"moved.ini"});
}

} // namespace
} // namespace tarvek

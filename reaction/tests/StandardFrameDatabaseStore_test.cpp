// The standard-section dialog's store on the database: a save reaches the
// database and then the list; a refused save leaves both as they were.

#include "reaction/engine/StandardFrameDatabaseStore.h"

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/StandardFrameSession.h"
#include "reaction/engine/StandardFrames.h"
#include "reaction/engine/dbHanryoku.h"

#include "common/MessageSink.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tarvek::reaction::standard_frame_store_test {
namespace {

namespace fs = std::filesystem;

// Each test works on its own scratch copy of the factory database, with the library list already
// loaded from it. A failed assertion in SetUp keeps the test body from running on an empty list.
class StandardFrameDatabaseStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "dbHanryoku.sqlite";
        ASSERT_TRUE(fs::exists(factory)) << factory;
        fs::copy_file(factory, dbHanryoku::FilePath(scratch.path()));
        ASSERT_TRUE(LoadStandardFrameList(scratch.path(), *library, sink));
    }

    test_support::ScratchDir scratch;
    RecordingMessageSink sink;
    // Shared because the store takes the same list: after a save the tests look here to see
    // whether the store changed it.
    std::shared_ptr<CDataGenbaFrameList> library = std::make_shared<CDataGenbaFrameList>();
};

TEST_F(StandardFrameDatabaseStoreTest, SavedEditReachesTheDatabaseAndTheLibraryList)
{
    StandardFrameDatabaseStore store(library, scratch.path(), "D10", "RbCalc14", sink);
    StandardFrameSession session(store.StandardFrameList());
    // The session orders its frames differently from the list: index 2 here is item 4 there.
    session.FrameData(2)->Rows().Item(3)->h = 777; // cross block: list position 4
    // The edit is taken back and checked before Save; an empty result means the check found
    // nothing.
    ASSERT_FALSE(session.TakeBackAndCheck().has_value());
    ASSERT_TRUE(session.Save(store));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(library->item(4)->DanmenList()->item(3)->h, 777);

    // A second list read afresh from the file shows that the edit is in the database and not just
    // in memory. CheckModify then compares the two lists as a whole.
    CDataGenbaFrameList reread;
    ASSERT_TRUE(LoadStandardFrameList(scratch.path(), reread, sink));
    EXPECT_EQ(reread.item(4)->DanmenList()->item(3)->h, 777);
    EXPECT_FALSE(reread.CheckModify(*library));
}

TEST_F(StandardFrameDatabaseStoreTest, RefusedSaveLeavesTheListAsItWas)
{
    // The list was loaded from the good folder, but the store is pointed at one that does not
    // exist, so only the save can fail.
    const fs::path missing = scratch.path() / "nowhere";
    StandardFrameDatabaseStore store(library, missing, "D10", "RbCalc14", sink);
    // A separate copy is needed for the comparison, since the store holds the library list itself.
    const auto before = library->GetClone();
    StandardFrameSession session(store.StandardFrameList());
    session.FrameData(0)->Rows().Item(1)->h = 777;
    ASSERT_FALSE(session.TakeBackAndCheck().has_value());

    EXPECT_FALSE(session.Save(store));
    EXPECT_FALSE(sink.messages.empty());
    EXPECT_FALSE(library->CheckModify(*before));
}

} // namespace
} // namespace tarvek::reaction::standard_frame_store_test

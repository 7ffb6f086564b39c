// The standard frames as frame objects: five frames of ten sections loaded
// from the database, stored back whole, and a list of another shape refused
// before the database is touched.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"
#include "reaction/engine/StandardFrames.h"
#include "reaction/engine/dbHanryoku.h"
#include "testsupport/ScratchDir.h"

namespace tarvek::reaction {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch copy of the factory database, so saving or deleting the file in one
// test cannot reach the shipped data or another test.
class StandardFrameList : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "dbHanryoku.sqlite";
        ASSERT_TRUE(fs::exists(factory)) << factory;
        fs::copy_file(factory, dbHanryoku::FilePath(scratch_.path()));
    }

    fs::path folder() const { return scratch_.path(); }

    test_support::ScratchDir scratch_;
    RecordingMessageSink sink_;
};

TEST_F(StandardFrameList, HoldsFiveFramesOfTenSectionsFromTheDatabase)
{
    CDataGenbaFrameList list;
    ASSERT_TRUE(LoadStandardFrameList(folder(), list, sink_));
    EXPECT_TRUE(sink_.messages.empty());
    // Fatal on purpose: the loop and the lookups below index frames 1 to 5.
    ASSERT_EQ(list.Count(), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(list.item(i)->DanmenList()->Count(), 10) << "frame " << i;

    const CDataDanmen& first = *list.item(1)->DanmenList()->item(1);
    EXPECT_EQ(first.IsSelect, -1);
    EXPECT_EQ(first.b, 300);
    EXPECT_EQ(first.d, 230);
    EXPECT_EQ(first.TekkinRange()->IndexMin, 2);
    // The smallest 16-bit value; the database gives it here although the neighbouring IndexMin has
    // an ordinary 2.
    EXPECT_EQ(first.TekkinRange()->MaxNum, -32768);
    EXPECT_EQ(first.StirrupRange()->num, 2);
    EXPECT_EQ(first.StirrupRange()->MaxLen, 300);
    // The check type differs by frame, 1 for the first and 0 for the third, so one value for all
    // frames would fail here.
    EXPECT_EQ(list.item(1)->DanmenList()->CheckValueType, 1);
    EXPECT_EQ(list.item(3)->DanmenList()->CheckValueType, 0);
    EXPECT_EQ(list.item(1)->DanmenCommon()->MinKaburi, 40.0f);

    // An empty factory section is a new one: not selected, stirrups on.
    const CDataDanmen& empty = *list.item(5)->DanmenList()->item(10);
    EXPECT_EQ(empty.IsSelect, 0);
    // The smallest 32-bit int. It is written as a subtraction because 2147483648 does not fit an
    // int, so a plain -2147483648 would have a wider type.
    EXPECT_EQ(empty.h, -2147483647 - 1);
    EXPECT_EQ(empty.StirrupRange()->IsSelect, -1);

    // The factory frames pass the standard-section window's check.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(list.item(i)->CheckItemData(-1)) << "frame " << i;
}

TEST_F(StandardFrameList, EditsStoredAreReadBackUnchanged)
{
    CDataGenbaFrameList list;
    ASSERT_TRUE(LoadStandardFrameList(folder(), list, sink_));
    // A reference into the list, so the edits below change what is saved. They touch the section
    // itself, its bar range, its stirrup range and the frame's common data, which covers each of
    // these parts on the way to the database and back.
    CDataDanmen& section = *list.item(4)->DanmenList()->item(3);
    section.IsSelect = -1;
    section.h = 555;
    section.ShinKaburi = 47.5f;
    section.TekkinRange()->IndexMax = 4;
    section.StirrupRange()->IsSelect = 0;
    list.item(2)->DanmenCommon()->SuiheiAki = 30.0f;
    ASSERT_TRUE(SaveStandardFrameList(folder(), list, sink_));

    CDataGenbaFrameList back;
    ASSERT_TRUE(LoadStandardFrameList(folder(), back, sink_));
    // Compares everything, so a value that was not edited but got lost or shifted in the round
    // trip shows up too.
    EXPECT_FALSE(back.CheckModify(list));
    EXPECT_EQ(back.item(4)->DanmenList()->item(3)->h, 555);
    EXPECT_EQ(back.item(4)->DanmenList()->item(3)->StirrupRange()->IsSelect, 0);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(StandardFrameList, AFailedLoadKeepsTheFramesTheListHad)
{
    CDataGenbaFrameList list;
    // One frame with one section and a height of 123 is unlike anything the database holds, so it
    // is easy to tell whether the old contents survived.
    list.AddNew()->DanmenList()->AddNew()->h = 123;
    // SetUp has put the file in place; taking it away makes the load fail, which must give exactly
    // one message.
    fs::remove(dbHanryoku::FilePath(folder()));
    EXPECT_FALSE(LoadStandardFrameList(folder(), list, sink_));
    EXPECT_EQ(sink_.messages.size(), 1u);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(1)->DanmenList()->item(1)->h, 123);
}

// Five frames of ten sections is what the database keeps; a list of another
// shape used to be cut or to fail half-way through the writes.
TEST_F(StandardFrameList, AListOfAnotherShapeIsRefusedBeforeAnythingIsWritten)
{
    CDataGenbaFrameList list;
    ASSERT_TRUE(LoadStandardFrameList(folder(), list, sink_));
    // A marker in the very first section: had the save written anything before refusing, the
    // reread at the end would give 999 instead of the factory's 300.
    list.item(1)->DanmenList()->item(1)->h = 999;
    // The surplus section is in the last frame, so a save that checked the shape only as it wrote
    // would have stored the earlier frames by then.
    list.item(5)->DanmenList()->AddNew();
    try {
        SaveStandardFrameList(folder(), list, sink_);
        // FAIL returns from the test, so the steps below run only after the refusal was thrown.
        FAIL() << "an eleventh section was accepted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
    }

    CDataGenbaFrameList four;
    four.Copy(list);
    // Drops the copied frames so that the loop leaves four, one short of the five required.
    four.Clear();
    for (int i = 0; i < 4; ++i)
        four.AddNew();
    EXPECT_THROW(SaveStandardFrameList(folder(), four, sink_), VbError);

    CDataGenbaFrameList back;
    ASSERT_TRUE(LoadStandardFrameList(folder(), back, sink_));
    EXPECT_EQ(back.item(1)->DanmenList()->item(1)->h, 300);
    // A wrong shape is reported by the exception alone; nothing goes to the message sink.
    EXPECT_TRUE(sink_.messages.empty());
}

} // namespace
} // namespace tarvek::reaction

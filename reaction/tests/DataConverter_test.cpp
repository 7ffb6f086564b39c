#include "reaction/engine/DataConverter.h"

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/StandardFrameSession.h"
#include "reaction/tests/StandardFrameFixture.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvek::reaction::data_converter_test {
namespace {

using standard_frame_fixture::FakeStandardFrameStore;
using standard_frame_fixture::FillSection;
using standard_frame_fixture::MakeStandardFrames;

int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const VbError& error) {
        return error.number();
    }
    return 0;
}

// A frame whose sections hold distinct values and markers in every field.
std::shared_ptr<CDataGenbaFrame> makeFrame()
{
    auto frame = std::make_shared<CDataGenbaFrame>();
    FillSection(*frame->DanmenList()->AddNew(), 500);
    auto open = frame->DanmenList()->AddNew(); // all markers, stirrups on
    open->StirrupRange()->IsSelect = 0;
    auto third = frame->DanmenList()->AddNew();
    FillSection(*third, 650);
    third->HaitiLen = 0.1f + 0.2f; // a float no decimal text gives back exactly
    third->TekkinRange()->MaxNum = -32768;
    frame->DanmenCommon()->MinKaburi = 35.0f;
    frame->DanmenCommon()->SuiheiAki = 25.5f;
    frame->DanmenCommon()->StirrupMarume = -1.0E+38f;
    return frame;
}

TEST(DataConverterToList, RowsTakeTheSectionsFieldsInListOrder)
{
    const auto frame = makeFrame();
    const auto data = DataConverter::SectionsToListData(*frame);
    ASSERT_EQ(data->Rows().Count(), 3);

    const sectionlist::CDanmenRowData& first = *data->Rows().Item(1);
    EXPECT_EQ(first.IsSelect, -1);
    EXPECT_EQ(first.b, 300);
    EXPECT_EQ(first.h, 500);
    EXPECT_EQ(first.d, 440);
    EXPECT_EQ(first.HaitiLen, 180.5f);
    EXPECT_EQ(first.ShinKaburi, 60.0f);
    EXPECT_EQ(first.TekkinIndexMin, 3);
    EXPECT_EQ(first.TekkinIndexMax, 6);
    EXPECT_EQ(first.TekkinMaxNum, 4);
    EXPECT_EQ(first.StirrupIsSelect, -1);
    EXPECT_EQ(first.StirrupIndex, 2);
    EXPECT_EQ(first.StirrupNum, 2);
    EXPECT_EQ(first.StirrupMinLen, 100);
    EXPECT_EQ(first.StirrupMaxLen, 300);

    // Markers widen with their sign: -32768 stays -32768.
    const sectionlist::CDanmenRowData& open = *data->Rows().Item(2);
    EXPECT_EQ(open.IsSelect, 0);
    EXPECT_EQ(open.b, -2147483647 - 1);
    EXPECT_EQ(open.HaitiLen, -1.0E+38f);
    EXPECT_EQ(open.TekkinIndexMin, -32768);
    EXPECT_EQ(open.StirrupIsSelect, 0);
    EXPECT_EQ(open.StirrupMaxLen, -32768);
    EXPECT_EQ(data->Rows().Item(3)->h, 650);

    EXPECT_EQ(data->MinKaburi, 35.0f);
    EXPECT_EQ(data->SuiheiAki, 25.5f);
    EXPECT_EQ(data->StirrupMarume, -1.0E+38f);
}

TEST(DataConverterToList, FrameWithoutSectionsGivesOnlyTheCommonValues)
{
    CDataGenbaFrame frame;
    frame.DanmenCommon()->StirrupMarume = 10.0f;
    const auto data = DataConverter::SectionsToListData(frame);
    EXPECT_EQ(data->Rows().Count(), 0);
    EXPECT_EQ(data->StirrupMarume, 10.0f);
    EXPECT_EQ(data->MinKaburi, -1.0E+38f);
}

TEST(DataConverterRoundTrip, FrameConvertedAndBackIntoItselfEqualsItsEarlierCopy)
{
    const auto frame = makeFrame();
    CDataGenbaFrame before;
    before.Copy(*frame);

    const auto data = DataConverter::SectionsToListData(*frame);
    DataConverter::SectionsFromListData(*data, *frame);

    EXPECT_FALSE(frame->CheckModify(before));
}

TEST(DataConverterFromList, RowEditsReachTheSectionsAndNarrowTo16Bits)
{
    const auto frame = makeFrame();
    const auto data = DataConverter::SectionsToListData(*frame);
    data->Rows().Item(2)->IsSelect = -1;
    data->Rows().Item(2)->d = 390;
    data->Rows().Item(2)->TekkinIndexMax = 12;
    data->Rows().Item(2)->StirrupMaxLen = 32767;
    data->SuiheiAki = 30.0f;

    DataConverter::SectionsFromListData(*data, *frame);

    const CDataDanmen& second = *frame->DanmenList()->item(2);
    EXPECT_EQ(second.IsSelect, -1);
    EXPECT_EQ(second.d, 390);
    EXPECT_EQ(second.TekkinRange()->IndexMax, 12);
    EXPECT_EQ(second.StirrupRange()->MaxLen, 32767);
    EXPECT_EQ(frame->DanmenCommon()->SuiheiAki, 30.0f);
    EXPECT_EQ(frame->DanmenList()->item(1)->h, 500);
}

TEST(DataConverterFromList, ValueBeyond16BitsIsOverflowAndLeavesThatSectionAlone)
{
    const auto frame = makeFrame();
    const auto data = DataConverter::SectionsToListData(*frame);
    data->Rows().Item(1)->h = 999;
    data->Rows().Item(1)->StirrupMinLen = 40000;

    EXPECT_EQ(errorNumberOf([&] { DataConverter::SectionsFromListData(*data, *frame); }), VbError::kOverflow);
    EXPECT_EQ(frame->DanmenList()->item(1)->h, 500);
}

TEST(DataConverterFromList, MoreRowsThanSectionsIsSubscriptError)
{
    CDataGenbaFrame frame;
    frame.DanmenList()->AddNew();
    sectionlist::CDanmenFrameData data;
    data.Rows().Add(std::make_shared<sectionlist::CDanmenRowData>());
    data.Rows().Add(std::make_shared<sectionlist::CDanmenRowData>());
    EXPECT_EQ(errorNumberOf([&] { DataConverter::SectionsFromListData(data, frame); }), VbError::kSubscriptOutOfRange);
}

// The frame list shows the cross block before the flat plate block.
TEST(StandardFrameSessionOrder, ComboEntriesExchangeTheTwoBlocks)
{
    EXPECT_EQ(ToComboIndex(0), 0);
    EXPECT_EQ(ToComboIndex(1), 1);
    EXPECT_EQ(ToComboIndex(2), 3);
    EXPECT_EQ(ToComboIndex(3), 2);
    EXPECT_EQ(ToComboIndex(4), 4);
    EXPECT_STREQ(FrameComboText(2), "十字ブロック");
    EXPECT_STREQ(FrameComboText(3), "平板ブロック");

    const auto library = MakeStandardFrames();
    const StandardFrameSession session(*library);
    // Entry k shows list position 1, 2, 4, 3, 5: first-section heights 100 .. 500.
    const int heights[] = {100, 200, 400, 300, 500};
    for (int entry = 0; entry < 5; ++entry)
        EXPECT_EQ(session.FrameData(entry)->Rows().Item(1)->h, heights[entry]) << "entry " << entry;
}

TEST(StandardFrameSessionCheck, FirstIncompleteFrameIsNamedByItsEntryAndTheLibraryIsUntouched)
{
    const auto library = MakeStandardFrames();
    StandardFrameSession session(*library);
    // Flat plate block (list position 3, entry 3) and continuous plate (5, entry 4).
    session.FrameData(3)->Rows().Item(2)->d = -2147483647 - 1;
    session.FrameData(4)->Rows().Item(1)->h = -2147483647 - 1;

    const std::optional<int> incomplete = session.TakeBackAndCheck();
    ASSERT_TRUE(incomplete.has_value());
    EXPECT_EQ(*incomplete, 3);
    EXPECT_EQ(StandardFrameSession::IncompleteMessage(*incomplete),
              "平板ブロックに未入力の値もしくは、間違った値があります。確認してください。");
    EXPECT_EQ(library->item(3)->DanmenList()->item(2)->d, 250);
}

TEST(StandardFrameSessionCheck, PlacementLengthAndCentreCoverAreNotRequired)
{
    const auto library = MakeStandardFrames();
    StandardFrameSession session(*library);
    session.FrameData(0)->Rows().Item(1)->HaitiLen = -1.0E+38f;
    session.FrameData(1)->Rows().Item(1)->ShinKaburi = -1.0E+38f;
    EXPECT_FALSE(session.TakeBackAndCheck().has_value());
}

TEST(StandardFrameSessionSave, StoreGetsTheEditedCopyAndPicksComeFromIt)
{
    FakeStandardFrameStore store;
    StandardFrameSession session(*store.list);
    session.FrameData(2)->Rows().Item(2)->b = 333; // cross block, list position 4
    ASSERT_FALSE(session.TakeBackAndCheck().has_value());
    EXPECT_EQ(store.list->item(4)->DanmenList()->item(2)->b, 300);

    ASSERT_TRUE(session.Save(store));
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(store.list->item(4)->DanmenList()->item(2)->b, 333);

    const auto picked = session.PickedSection(2, 2);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->b, 333);
    EXPECT_NE(picked, store.list->item(4)->DanmenList()->item(2));
    EXPECT_EQ(session.PickedSection(2, 0), nullptr);
    EXPECT_EQ(session.PickedSection(2, 11), nullptr);
    EXPECT_EQ(session.PickedCommon(2), session.WorkingList().item(4)->DanmenCommon());
}

TEST(StandardFrameSessionOpen, ListWithFewerThanFiveFramesIsRefused)
{
    CDataGenbaFrameList shortList;
    shortList.AddNew();
    EXPECT_EQ(errorNumberOf([&] { StandardFrameSession session(shortList); }), VbError::kSubscriptOutOfRange);
}

} // namespace
} // namespace tarvek::reaction::data_converter_test

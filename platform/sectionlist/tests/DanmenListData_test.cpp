#include "platform/sectionlist/DanmenListData.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvek::sectionlist::danmen_list_data_test {
namespace {

int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const VbError& error) {
        return error.number();
    }
    return 0;
}

TEST(DanmenRowData, NewRowCarriesTheNotEnteredMarkersWithStirrupsOn)
{
    const CDanmenRowData row;
    EXPECT_EQ(row.IsSelect, 0);
    EXPECT_EQ(row.b, -2147483647 - 1);
    EXPECT_EQ(row.h, -2147483647 - 1);
    EXPECT_EQ(row.d, -2147483647 - 1);
    EXPECT_EQ(row.HaitiLen, -1.0E+38f);
    EXPECT_EQ(row.ShinKaburi, -1.0E+38f);
    EXPECT_EQ(row.TekkinIndexMin, -32768);
    EXPECT_EQ(row.TekkinMaxNum, -32768);
    EXPECT_EQ(row.StirrupIsSelect, -1);
    EXPECT_EQ(row.StirrupMaxLen, -32768);
}

TEST(DanmenRowCollection, RowsAreOneBasedAndHandedOutByReference)
{
    CDanmenRowCollection rows;
    auto first = std::make_shared<CDanmenRowData>();
    auto second = std::make_shared<CDanmenRowData>();
    rows.Add(first);
    rows.Add(second);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Item(1), first);
    EXPECT_EQ(rows.Item(2), second);

    // An edit through the handed-out row is an edit of the collection's row.
    rows.Item(2)->h = 450;
    EXPECT_EQ(second->h, 450);
}

TEST(DanmenRowCollection, OutsideOneToCountIsSubscriptErrorAndEmptyReferenceIsRefused)
{
    CDanmenRowCollection rows;
    rows.Add(std::make_shared<CDanmenRowData>());
    EXPECT_EQ(errorNumberOf([&] { rows.Item(0); }), VbError::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { rows.Item(2); }), VbError::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { rows.Add(nullptr); }), VbError::kInvalidArgument);
    EXPECT_EQ(rows.Count(), 1);
}

TEST(DanmenFrameCollection, FramesKeepTheirOrderAndTheirOwnRows)
{
    CDanmenFrameCollection frames;
    auto a = std::make_shared<CDanmenFrameData>();
    auto b = std::make_shared<CDanmenFrameData>();
    a->Rows().Add(std::make_shared<CDanmenRowData>());
    b->MinKaburi = 35.0f;
    frames.Add(a);
    frames.Add(b);
    ASSERT_EQ(frames.Count(), 2);
    EXPECT_EQ(frames.Item(1)->Rows().Count(), 1);
    EXPECT_EQ(frames.Item(2)->Rows().Count(), 0);
    EXPECT_EQ(frames.Item(2)->MinKaburi, 35.0f);
    EXPECT_EQ(frames.Item(1)->SuiheiAki, -1.0E+38f);
    EXPECT_EQ(errorNumberOf([&] { frames.Item(3); }), VbError::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { frames.Add(nullptr); }), VbError::kInvalidArgument);
}

} // namespace
} // namespace tarvek::sectionlist::danmen_list_data_test

#include "main/cadlink/engine/CadAnnotationLists.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cadlink {
namespace {

constexpr double kCadAnnotationListsUnset = -1E+308;

template <class List> int cadAnnotationListsItemError(const List& list, std::int16_t position)
{
    try {
        list.Item(position);
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(CadAnnotationLists, NewTextHoldsItsInitialValues)
{
    CCADFontList list;
    const CCADFontItem& t = *list.AddNew();
    EXPECT_EQ(t.x, kCadAnnotationListsUnset);
    EXPECT_EQ(t.Y, kCadAnnotationListsUnset);
    EXPECT_EQ(t.StringValue, "");
    EXPECT_EQ(t.TextAlign, 0);
    EXPECT_EQ(t.fontsize, 3.5);
    EXPECT_EQ(t.LayerNo, 0);
    EXPECT_EQ(t.LineType, 0);
}

TEST(CadAnnotationLists, NewLeaderHoldsItsInitialValues)
{
    CCADArrowList list;
    const CCADArrowItem& a = *list.AddNew();
    EXPECT_EQ(a.x, kCadAnnotationListsUnset);
    EXPECT_EQ(a.Y, kCadAnnotationListsUnset);
    EXPECT_EQ(a.offsetX, kCadAnnotationListsUnset);
    EXPECT_EQ(a.offsetY, kCadAnnotationListsUnset);
    EXPECT_EQ(a.StringValue1, "");
    EXPECT_EQ(a.StringValue2, "");
    EXPECT_EQ(a.TextAlignH, 0);
    EXPECT_EQ(a.TextAlignV, 0);
    EXPECT_EQ(a.fontsize, 3.5);
    EXPECT_EQ(a.LayerNo, 0);
    EXPECT_EQ(a.LineType, 0);
}

TEST(CadAnnotationLists, NewDimensionLineIsUnsetInDistanceAndAngleToo)
{
    CCADSizeLineList list;
    const CCADSizeLineItem& d = *list.AddNew();
    EXPECT_EQ(d.X1, kCadAnnotationListsUnset);
    EXPECT_EQ(d.Y1, kCadAnnotationListsUnset);
    EXPECT_EQ(d.X2, kCadAnnotationListsUnset);
    EXPECT_EQ(d.Y2, kCadAnnotationListsUnset);
    EXPECT_EQ(d.dist, kCadAnnotationListsUnset);
    EXPECT_EQ(d.Angle, kCadAnnotationListsUnset);
    EXPECT_EQ(d.fontsize, 3.5);
    EXPECT_EQ(d.LayerNo, 0);
    EXPECT_EQ(d.LineType, 0);
}

TEST(CadAnnotationLists, NewAngleMarkWritesOneFullWidthSpace)
{
    CCADAngleList list;
    const CCADAngleItem& m = *list.AddNew();
    for (double v : {m.x, m.Y, m.TopLeftX, m.TopLeftY, m.TopRightX, m.TopRightY, m.BottomLeftX, m.BottomLeftY,
                     m.BottomRightX, m.BottomRightY})
        EXPECT_EQ(v, kCadAnnotationListsUnset);
    EXPECT_EQ(m.fontsize, 3.5);
    EXPECT_EQ(m.LayerNo, 0);
    EXPECT_EQ(m.LineType, 0);
    EXPECT_EQ(m.AngleValue, "\xE3\x80\x80"); // U+3000 in UTF-8
    EXPECT_EQ(m.TextAlign, 0);
}

TEST(CadAnnotationLists, InitDataForgetsWhatWasSet)
{
    CCADAngleItem m;
    m.x = 2.0;
    m.fontsize = 5.0;
    m.AngleValue = "30.0°";
    m.TextAlign = 2;
    m.InitData();
    EXPECT_EQ(m.x, kCadAnnotationListsUnset);
    EXPECT_EQ(m.fontsize, 3.5);
    EXPECT_EQ(m.AngleValue, "\xE3\x80\x80");
    EXPECT_EQ(m.TextAlign, 0);
}

struct CadAnnotationListsCompareRow {
    const char* what;
    std::function<bool()> differs; // CheckModify of two items set up by the row
    bool expected;
};

template <class Item> bool cadAnnotationListsCheckModifyAfter(const std::function<void(Item&, Item&)>& setUp)
{
    Item a;
    Item b;
    setUp(a, b);
    return a.CheckModify(b);
}

TEST(CadAnnotationLists, ItemComparisonIsExact)
{
    const std::vector<CadAnnotationListsCompareRow> rows = {
        {"two new texts", [] { return cadAnnotationListsCheckModifyAfter<CCADFontItem>([](auto&, auto&) {}); }, false},
        {"x one unit in the last place apart",
         [] {
             return cadAnnotationListsCheckModifyAfter<CCADFontItem>([](auto& a, auto& b) {
                 a.x = 1.0;
                 b.x = 1.0000000000000002;
             });
         },
         true},
        {"texts apart only in a letter's case",
         [] {
             return cadAnnotationListsCheckModifyAfter<CCADFontItem>([](auto& a, auto& b) {
                 a.StringValue = "Td";
                 b.StringValue = "td";
             });
         },
         true},
        {"equal texts set on both",
         [] {
             return cadAnnotationListsCheckModifyAfter<CCADFontItem>([](auto& a, auto& b) {
                 a.StringValue = "1";
                 b.StringValue = "1";
             });
         },
         false},
        {"leaders apart in the second text only",
         [] {
             return cadAnnotationListsCheckModifyAfter<CCADArrowItem>([](auto& a, auto& b) {
                 a.StringValue2 = "ctc = 2.00 m";
                 b.StringValue2 = "ctc = 2.00 M";
             });
         },
         true},
        {"leaders apart in the line type only",
         [] { return cadAnnotationListsCheckModifyAfter<CCADArrowItem>([](auto&, auto& b) { b.LineType = 4; }); },
         true},
        {"dimension lines apart in the font size only",
         [] {
             return cadAnnotationListsCheckModifyAfter<CCADSizeLineItem>(
                 [](auto&, auto& b) { b.fontsize = 3.4999999999999996; });
         },
         true},
        {"dimension lines with 0 and -0 as distance",
         [] {
             return cadAnnotationListsCheckModifyAfter<CCADSizeLineItem>([](auto& a, auto& b) {
                 a.dist = 0.0;
                 b.dist = -0.0;
             });
         },
         false},
        {"angle marks apart in the last value only",
         [] { return cadAnnotationListsCheckModifyAfter<CCADAngleItem>([](auto&, auto& b) { b.TextAlign = 2; }); },
         true},
        {"angle mark with an empty text against a new one",
         [] { return cadAnnotationListsCheckModifyAfter<CCADAngleItem>([](auto& a, auto&) { a.AngleValue = ""; }); },
         true},
    };
    for (const CadAnnotationListsCompareRow& row : rows)
        EXPECT_EQ(row.differs(), row.expected) << row.what;
}

TEST(CadAnnotationLists, ItemsAreReachedFromOneOnward)
{
    CCADArrowList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(cadAnnotationListsItemError(list, 1), VbError::kSubscriptOutOfRange);

    list.AddNew()->StringValue1 = "first";
    const std::shared_ptr<CCADArrowItem> second = list.AddNew();
    second->StringValue1 = "second";
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1)->StringValue1, "first");
    EXPECT_EQ(list.Item(2)->StringValue1, "second");
    EXPECT_EQ(list.Item(2), second); // the item itself, as AddNew returned it

    EXPECT_EQ(cadAnnotationListsItemError(list, 0), VbError::kSubscriptOutOfRange);
    EXPECT_EQ(cadAnnotationListsItemError(list, 3), VbError::kSubscriptOutOfRange);
    EXPECT_EQ(cadAnnotationListsItemError(list, -1), VbError::kSubscriptOutOfRange);
}

TEST(CadAnnotationLists, MoreItemsThanASixteenBitCountOverflow)
{
    CCADFontList list;
    for (int i = 0; i < 32767; ++i)
        list.AddNew();
    EXPECT_EQ(list.Count(), 32767);
    list.AddNew();
    try {
        list.Count();
        ADD_FAILURE() << "no overflow at 32768 items";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kOverflow);
    }
}

TEST(CadAnnotationLists, ListComparison)
{
    CCADSizeLineList empty1;
    CCADSizeLineList empty2;
    EXPECT_FALSE(empty1.CheckModify(empty2));

    // Two equal items against the same two and a third: the count decides.
    CCADSizeLineList two;
    CCADSizeLineList three;
    for (CCADSizeLineList* list : {&two, &three})
        for (int i = 0; i < 2; ++i)
            list->AddNew()->dist = 0.8;
    three.AddNew();
    EXPECT_TRUE(two.CheckModify(three));
    EXPECT_TRUE(three.CheckModify(two));

    CCADSizeLineList twoMore;
    twoMore.AddNew()->dist = 0.8;
    const std::shared_ptr<CCADSizeLineItem> last = twoMore.AddNew();
    last->dist = 0.8;
    EXPECT_FALSE(two.CheckModify(twoMore));
    last->dist = 1.4;
    EXPECT_TRUE(two.CheckModify(twoMore));
}

TEST(CadAnnotationLists, CloneHoldsItsOwnItems)
{
    CCADFontList list;
    list.AddNew()->StringValue = "1";
    list.AddNew()->StringValue = "2";
    const std::shared_ptr<CCADFontList> clone = list.GetClone();
    ASSERT_EQ(clone->Count(), 2);
    EXPECT_EQ(clone->Item(2)->StringValue, "2");
    EXPECT_FALSE(clone->CheckModify(list));
    clone->Item(1)->StringValue = "9";
    EXPECT_EQ(list.Item(1)->StringValue, "1");
}

struct CadAnnotationListsFixture {
    CadExportState state;
    std::int16_t active = 0; // the case's flag
    CadAnnotationRecorder recorder{state, active};

    CadAnnotationListsFixture() { state.CadLayerOutput[3] = 1; }

    void recordOneOfEach()
    {
        layout::CadFontItem text;
        text.StringValue = "1";
        text.LayerNo = 3;
        recorder.AddFont(text);
        layout::CadArrowItem leader;
        leader.LayerNo = 3;
        recorder.AddArrow(leader);
        layout::CadSizeLineItem dimension;
        dimension.LayerNo = 3;
        recorder.AddSizeLine(dimension);
        layout::CadAngleItem mark;
        mark.LayerNo = 3;
        recorder.AddAngle(mark);
    }

    std::vector<int> counts() const
    {
        return {state.CadFontList->Count(), state.CadArrowList->Count(), state.CadSizeLineList->Count(),
                state.CadAngleList->Count()};
    }
};

TEST(CadExportState, ListsAreAbsentUntilTheFirstComposition)
{
    CadAnnotationListsFixture f;
    EXPECT_EQ(f.active, 0);
    EXPECT_EQ(f.state.CadFontList, nullptr);
    EXPECT_EQ(f.state.CadArrowList, nullptr);
    EXPECT_EQ(f.state.CadSizeLineList, nullptr);
    EXPECT_EQ(f.state.CadAngleList, nullptr);
    f.recordOneOfEach(); // outside a composition: nothing, and no absent list touched
    EXPECT_EQ(f.state.CadFontList, nullptr);
}

TEST(CadExportState, CompositionRecordsTheGivenValues)
{
    CadAnnotationListsFixture f;
    f.state.BeginComposition(f.active);
    EXPECT_EQ(f.active, -1);

    layout::CadArrowItem leader;
    leader.x = 12.5;
    leader.Y = -3.25;
    leader.offsetX = 3.0;
    leader.offsetY = 2.0;
    leader.StringValue1 = "足場";
    leader.StringValue2 = "A = 12.345 m2";
    leader.TextAlignH = 1;
    leader.TextAlignV = 1;
    leader.fontsize = 2.5;
    leader.LayerNo = 3;
    leader.LineType = 4;
    f.recorder.AddArrow(leader);

    ASSERT_EQ(f.state.CadArrowList->Count(), 1);
    const CCADArrowItem& got = *f.state.CadArrowList->Item(1);
    EXPECT_EQ(got.x, 12.5);
    EXPECT_EQ(got.Y, -3.25);
    EXPECT_EQ(got.offsetX, 3.0);
    EXPECT_EQ(got.offsetY, 2.0);
    EXPECT_EQ(got.StringValue1, "足場");
    EXPECT_EQ(got.StringValue2, "A = 12.345 m2");
    EXPECT_EQ(got.TextAlignH, 1);
    EXPECT_EQ(got.TextAlignV, 1);
    EXPECT_EQ(got.fontsize, 2.5);
    EXPECT_EQ(got.LayerNo, 3);
    EXPECT_EQ(got.LineType, 4);
    EXPECT_EQ(f.counts(), (std::vector<int>{0, 1, 0, 0}));

    f.recordOneOfEach();
    EXPECT_EQ(f.counts(), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(f.state.CadFontList->Item(1)->StringValue, "1");
}

TEST(CadExportState, EachCompositionRenewsTheLists)
{
    CadAnnotationListsFixture f;
    f.state.BeginComposition(f.active);
    f.recordOneOfEach();
    CadExportState::EndComposition(f.active);
    EXPECT_EQ(f.active, 0);
    EXPECT_EQ(f.counts(), (std::vector<int>{1, 1, 1, 1})); // kept after the run

    const std::weak_ptr<CCADFontList> previousTexts = f.state.CadFontList;
    const std::weak_ptr<CCADAngleList> previousMarks = f.state.CadAngleList;
    f.state.BeginComposition(f.active); // a result with nothing to annotate
    CadExportState::EndComposition(f.active);
    EXPECT_EQ(f.counts(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(previousTexts.expired());
    EXPECT_TRUE(previousMarks.expired());
}

TEST(CadExportState, NothingIsRecordedWhenTheAnnotationLayerIsNotChosen)
{
    CadAnnotationListsFixture f;
    f.state.CadLayerOutput[3] = 0;
    f.state.CadLayerOutput[2] = 1;
    f.state.BeginComposition(f.active);
    f.recordOneOfEach();
    EXPECT_EQ(f.counts(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(CadExportState, NothingIsRecordedAfterTheRun)
{
    CadAnnotationListsFixture f;
    f.state.BeginComposition(f.active);
    CadExportState::EndComposition(f.active);
    f.recordOneOfEach();
    EXPECT_EQ(f.counts(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(CadExportState, OnlyLayersZeroToTenCanBeChosen)
{
    CadExportState state;
    state.CadLayerOutput.fill(1);
    state.CadLayerOutput[5] = 2; // only 1 means chosen
    struct Row {
        int layer;
        bool chosen;
    };
    for (const Row& row : {Row{-1, false}, Row{0, true}, Row{5, false}, Row{10, true}, Row{11, false}})
        EXPECT_EQ(state.LayerChosen(row.layer), row.chosen) << row.layer;
}

TEST(CadExportState, TheProgramHasOneState)
{
    EXPECT_EQ(&TheCadExportState(), &TheCadExportState());
}

} // namespace
} // namespace tarvek::cadlink

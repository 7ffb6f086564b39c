#include "main/data/SectionData.h"

#include "common/VbError.h"
#include "common/notentered.h"
#include "main/data/PlaneRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tarvek::section {
namespace {

// The start and reset values of one range, as the shell gives them to a new
// case.
void ExpectNewRange(const SlopeRange& r)
{
    EXPECT_EQ(r.PointNo[0], 0);
    EXPECT_EQ(r.PointNo[1], 0);
    EXPECT_EQ(r.Pich[1], 0.0);
    EXPECT_EQ(r.Pich[2], 0.0);
    EXPECT_EQ(r.Pich[3], 0.5);
    EXPECT_EQ(r.Pich[4], 0.5);
    EXPECT_EQ(r.HaitiType, 4);
    EXPECT_EQ(r.IsJyogai, 0);
    EXPECT_EQ(r.Jyogai[0], 0.0);
    EXPECT_EQ(r.Jyogai[1], 0.0);
    EXPECT_EQ(r.NoriType, 0);
    EXPECT_EQ(r.Memo, "");
    EXPECT_EQ(r.AncEndType, 1);
    EXPECT_EQ(r.AncEndRatio, 0.5);
    EXPECT_EQ(r.AncEndLen, -32768.0);
}

TEST(SectionDataStart, NewCaseSectionHasTheResetValues)
{
    const SlopeSection s;

    for (int line = 0; line < 24; ++line) {
        EXPECT_EQ(s.SectionLineCounts[line], 0);
        EXPECT_EQ(s.SectionLines(0, line), (typPoint2D{0.0, 0.0}));
        EXPECT_EQ(s.SectionLines(500, line), (typPoint2D{0.0, 0.0}));
    }
    EXPECT_EQ(s.SlipPointKinds[500], 0);
    EXPECT_EQ(s.AnchorageLinePointKinds[0], 0);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(s.StrataSettings.SoilClass[i], 0);
        EXPECT_EQ(s.StrataSettings.Name[i], "");
        EXPECT_EQ(s.StrataSettings.Colour[i], 16777215);
    }
    EXPECT_EQ(s.SingleCircle.CentreX, -1E+308);
    EXPECT_EQ(s.SingleCircle.CentreY, -1E+308);
    EXPECT_EQ(s.SingleCircle.Radius, -1E+308);

    // The square 0..100 x 0..100, axes and grid shown, grid 10, labels every 20.
    const typDrawRange& d = s.SectionDrawRange;
    EXPECT_EQ(d.XBoundA, 0.0);
    EXPECT_EQ(d.XBoundB, 100.0);
    EXPECT_EQ(d.YBoundA, 0.0);
    EXPECT_EQ(d.YBoundB, 100.0);
    EXPECT_EQ(d.ShowAxes, 1);
    EXPECT_EQ(d.ShowGrid, 1);
    EXPECT_EQ(d.GridX, 10.0);
    EXPECT_EQ(d.GridY, 10.0);
    EXPECT_EQ(d.LabelX, 20.0);
    EXPECT_EQ(d.LabelY, 20.0);

    // Ranges 0 to 9 reset; every range, 10 included, without an anchor limit.
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        ExpectNewRange(s.SlopeRanges[k]);
    }
    SlopeRange blankWithoutLimit;
    blankWithoutLimit.MaxAnc = -32768;
    EXPECT_EQ(s.SlopeRanges[10], blankWithoutLimit);
    for (const SlopeRange& r : s.SlopeRanges)
        EXPECT_EQ(r.MaxAnc, -32768);
    for (const SlopeRangeWork& w : s.SlopeRangesWork)
        EXPECT_EQ(w, SlopeRangeWork{});
}

TEST(SectionDataResets, RangeResetKeepsEffectiveLengthPichZeroAndMaxAnc)
{
    SlopeSection s;
    for (SlopeRange& r : s.SlopeRanges)
        r = SlopeRange{{7, 9}, {1.5, 2.5, 3.5, 4.5, 5.5}, 2, 1, {6.5, 7.5, 8.5}, 1, "メモ", 12, 2, 9.5, 3.25};
    const SlopeSection before = s;

    ResetSlopeRange(s, 3);

    ExpectNewRange(s.SlopeRanges[3]);
    EXPECT_EQ(s.SlopeRanges[3].Jyogai[2], 8.5);
    EXPECT_EQ(s.SlopeRanges[3].Pich[0], 1.5);
    EXPECT_EQ(s.SlopeRanges[3].MaxAnc, 12);
    for (int k : {0, 2, 4, 10})
        EXPECT_EQ(s.SlopeRanges[k], before.SlopeRanges[k]) << k;
}

TEST(SectionDataResets, RangesResetLeavesRangeTenAndBadIndexFails)
{
    SlopeSection s;
    for (SlopeRange& r : s.SlopeRanges) {
        r.HaitiType = 2;
        r.Memo = "x";
    }
    ResetSlopeRanges(s);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(s.SlopeRanges[k].HaitiType, 4) << k;
    EXPECT_EQ(s.SlopeRanges[10].HaitiType, 2);
    EXPECT_EQ(s.SlopeRanges[10].Memo, "x");

    // Range 10 itself can be reset by its index; anything outside 0..10 cannot.
    ResetSlopeRange(s, 10);
    EXPECT_EQ(s.SlopeRanges[10].HaitiType, 4);
    const SlopeSection before = s;
    for (int bad : {-1, 11}) {
        try {
            ResetSlopeRange(s, bad);
            ADD_FAILURE() << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
        }
    }
    EXPECT_EQ(s, before);
}

TEST(SectionDataResets, StrataAndCircleClear)
{
    SlopeSection s;
    s.StrataSettings.SoilClass[20] = 9;
    s.StrataSettings.Name[0] = "砂質土層";
    s.StrataSettings.Colour[5] = 255;
    s.SingleCircle = {12.5, 40.0, 30.0};

    ClearStrataSettings(s);
    ClearSingleCircle(s);

    EXPECT_EQ(s, SlopeSection{});
}

TEST(SectionDataLines, IndexesOutsideTheTableAreErrorNine)
{
    SlopeSection s;
    s.SectionLines(500, 23) = {1.0, 2.0};
    EXPECT_EQ(s.SectionLines(500, 23), (typPoint2D{1.0, 2.0}));

    const std::pair<int, int> outside[] = {{-1, 0}, {501, 0}, {0, -1}, {0, 24}};
    for (const auto& [point, line] : outside) {
        try {
            s.SectionLines(point, line);
            ADD_FAILURE() << point << "," << line;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
        }
    }
}

TEST(SectionDataNames, PointKindsAndSoilClassesAsDisplayed)
{
    const char* kinds[] = {"直線", "円E", "円A", "円B", "円C", "円D"};
    for (std::int16_t k = 0; k < 6; ++k)
        EXPECT_EQ(PointKindName(k), kinds[k]);
    EXPECT_EQ(PointKindName(6), "");
    EXPECT_EQ(PointKindName(-1), "");

    const char* soils[] = {"削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                           "砂礫",     "玉石",   "軟岩",   "中硬岩", "硬岩"};
    for (std::int16_t c = 1; c <= 10; ++c)
        EXPECT_EQ(SoilClassName(c), soils[c - 1]);
    EXPECT_EQ(SoilClassName(0), "");
    EXPECT_EQ(SoilClassName(11), "");
}

// ---- Field lists of the file -------------------------------------------------

using StoredValue = std::variant<std::int16_t, std::int32_t, double, std::string>;

struct StoredItem {
    std::string name;
    StoredValue value;
};

struct TableRecorder {
    std::vector<StoredItem> items;
    std::size_t bytes = 0;

    template <class T> void operator()(const char* name, const T& v)
    {
        if constexpr (std::is_same_v<T, std::string>)
            bytes += 2; // count only; the tests keep their texts out of the sizes
        else
            bytes += sizeof(T);
        items.push_back({name, StoredValue(v)});
    }
};

TableRecorder RecordTable(SectionStore table, const SlopeSection& s)
{
    TableRecorder r;
    forEachStoredField(table, s, r);
    return r;
}

TEST(SectionDataStore, EachTableTakesItsBytesInTheFile)
{
    struct Case {
        SectionStore table;
        std::size_t bytes;
        std::size_t items;
    };
    const Case cases[] = {
        {SectionStore::DrawRange, 68, 10},
        {SectionStore::SectionLines, 192384, 501 * 24 * 2},
        {SectionStore::SectionLineCounts, 48, 24},
        {SectionStore::SlipPointKinds, 1002, 501},
        {SectionStore::AnchorageLinePointKinds, 1002, 501},
        {SectionStore::StrataNumbers, 42, 21},
        {SectionStore::SingleCircle, 24, 3},
        {SectionStore::SlopeRangeEnds, 44, 22},
        {SectionStore::SlopeRangeValues, 440, 55},
        {SectionStore::SlopeRangeModes, 88, 44},
        {SectionStore::SlopeRangeExcludeLengths, 264, 33},
        {SectionStore::SlopeRangeMemos, 22, 11}, // 11 texts
        {SectionStore::SlopeRangeLimits, 198, 33},
        {SectionStore::StrataNames, 42, 21}, // 21 texts
        {SectionStore::StrataColours, 84, 21},
    };
    const SlopeSection s;
    ASSERT_EQ(std::size(cases), std::size(kSectionStores));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].table, kSectionStores[i]);
        const TableRecorder r = RecordTable(cases[i].table, s);
        EXPECT_EQ(r.bytes, cases[i].bytes);
        EXPECT_EQ(r.items.size(), cases[i].items);
    }
}

TEST(SectionDataStore, AnUnknownTableIsRefused)
{
    const SlopeSection s;
    try {
        RecordTable(static_cast<SectionStore>(99), s);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kInvalidArgument);
    }
}

TEST(SectionDataStore, PointsGoLineByLineWithinEachPoint)
{
    SlopeSection s;
    for (int point = 0; point < 2; ++point)
        for (int line = 0; line < 24; ++line)
            s.SectionLines(point, line) = {100.0 * point + line, -1.0};

    const TableRecorder r = RecordTable(SectionStore::SectionLines, s);

    // Point 0 of line 0, point 0 of line 1, ..., point 0 of line 23, then point 1 of line 0.
    for (int i = 0; i < 25; ++i) {
        const double expectedX = i < 24 ? i : 100.0;
        EXPECT_EQ(r.items[2 * i].name, "X");
        EXPECT_EQ(std::get<double>(r.items[2 * i].value), expectedX) << i;
        EXPECT_EQ(r.items[2 * i + 1].name, "Y");
    }
}

TEST(SectionDataStore, RangeTablesFollowTheFileOrder)
{
    SlopeSection s;
    for (int k = 0; k <= 10; ++k) {
        SlopeRange& r = s.SlopeRanges[k];
        r.PointNo = {static_cast<std::int16_t>(k + 1), static_cast<std::int16_t>(k + 101)};
        for (int v = 0; v < 5; ++v)
            r.Pich[v] = 10.0 * k + v;
        r.HaitiType = static_cast<std::int16_t>(k);
        r.IsJyogai = 1;
        r.NoriType = 0;
        r.MaxAnc = static_cast<std::int16_t>(50 + k);
        for (int v = 0; v < 3; ++v)
            r.Jyogai[v] = 100.0 * v + k;
        r.AncEndType = 2;
        r.AncEndRatio = 0.25 * k;
        r.AncEndLen = 3.0 + k;
    }

    auto ints = [&](SectionStore table) {
        std::vector<int> out;
        for (const StoredItem& item : RecordTable(table, s).items)
            out.push_back(std::get<std::int16_t>(item.value));
        return out;
    };
    auto doubles = [&](SectionStore table) {
        std::vector<double> out;
        for (const StoredItem& item : RecordTable(table, s).items)
            out.push_back(std::get<double>(item.value));
        return out;
    };

    // The start points of ranges 0 to 10, then their end points.
    const std::vector<int> ends = ints(SectionStore::SlopeRangeEnds);
    EXPECT_EQ(std::vector<int>(ends.begin(), ends.begin() + 12),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 101}));
    // The five values of range 0, then those of range 1.
    const std::vector<double> values = doubles(SectionStore::SlopeRangeValues);
    EXPECT_EQ(std::vector<double>(values.begin(), values.begin() + 6), (std::vector<double>{0, 1, 2, 3, 4, 10}));
    // Per range: start mode, exclusion, line kind, largest count.
    const std::vector<int> modes = ints(SectionStore::SlopeRangeModes);
    EXPECT_EQ(std::vector<int>(modes.begin(), modes.begin() + 8), (std::vector<int>{0, 1, 0, 50, 1, 1, 0, 51}));
    // Element 0 of all ranges, then element 1.
    const std::vector<double> lengths = doubles(SectionStore::SlopeRangeExcludeLengths);
    EXPECT_EQ(lengths[10], 10.0);
    EXPECT_EQ(lengths[11], 100.0);
    EXPECT_EQ(lengths[32], 210.0);
    // Per range: end mode, factor, length.
    const TableRecorder limits = RecordTable(SectionStore::SlopeRangeLimits, s);
    EXPECT_EQ(limits.items[3].name, "AncEndType");
    EXPECT_EQ(std::get<double>(limits.items[4].value), 0.25);
    EXPECT_EQ(std::get<double>(limits.items[5].value), 4.0);
}

// Every stored value passes through the lists: a section written through
// them and read back into a new section is the same section.
TEST(SectionDataStore, WrittenAndReadBackThroughTheListsGivesTheSameSection)
{
    SlopeSection original;
    original.SectionDrawRange = {-5.0, 55.0, 2.0, 77.0, 0, 1, 5.0, 2.5, 10.0, 7.5};
    original.SectionLines(500, 23) = {1.125, -3.5};
    original.SectionLines(0, 0) = {4.0, 5.0};
    original.SectionLineCounts[23] = 501;
    original.SlipPointKinds[500] = 5;
    original.AnchorageLinePointKinds[7] = 3;
    original.StrataSettings.SoilClass[20] = 10;
    original.StrataSettings.Name[20] = "硬岩層";
    original.StrataSettings.Colour[0] = 0x00FF00;
    original.SingleCircle = {1.0, 2.0, 3.0};
    original.SlopeRanges[10] = {{3, 9}, {0.5, 1.0, 2.0, 3.0, 4.0}, 1, 1, {1.0, 2.0, 9.0}, 1, "範囲", 20, 2, 0.75, 1.25};
    original.SlopeRanges[0].Memo = "上段";

    std::vector<StoredValue> file;
    for (SectionStore table : kSectionStores)
        forEachStoredField(table, original, [&](const char*, const auto& v) { file.emplace_back(v); });

    SlopeSection read;
    std::size_t at = 0;
    for (SectionStore table : kSectionStores)
        forEachStoredField(table, read, [&](const char*, auto& v) {
            v = std::get<std::remove_reference_t<decltype(v)>>(file.at(at++));
        });

    EXPECT_EQ(at, file.size());
    EXPECT_EQ(read, original);
}

TEST(SlopeRangeWorkCopy, UserRangesOnlyWithTheirPlacementValues)
{
    SlopeSection s;
    for (std::size_t i = 0; i < s.SlopeRanges.size(); ++i) {
        SlopeRange& r = s.SlopeRanges[i];
        r.PointNo = {static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(i + 5)};
        r.Pich = {9.0, 1.0, 2.0, 0.5, 0.75};
        r.HaitiType = 3;
        r.IsJyogai = 1;
        r.Jyogai = {0.5, 0.25, 12.0};
        r.NoriType = 1;
        r.Memo = "上段";
    }
    CopySlopeRangesToWork(s);
    for (std::size_t i = 0; i < 10; ++i) {
        const SlopeRangeWork& w = s.SlopeRangesWork[i];
        EXPECT_EQ(w.PointNo[0], static_cast<std::int16_t>(i + 1));
        EXPECT_EQ(w.PointNo[1], static_cast<std::int16_t>(i + 5));
        EXPECT_EQ(w.Pich[0], 0.0); // element 0 carries nothing and is not copied
        EXPECT_EQ(w.Pich[4], 0.75);
        EXPECT_EQ(w.HaitiType, 3);
        EXPECT_EQ(w.IsJyogai, 1);
        EXPECT_EQ(w.Jyogai[2], 12.0);
        EXPECT_EQ(w.NoriType, 1);
        EXPECT_EQ(w.Memo, "上段");
    }
    EXPECT_EQ(s.SlopeRangesWork[10], SlopeRangeWork{});
}

} // namespace
} // namespace tarvek::section

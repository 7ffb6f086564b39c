#include "main/data/LayoutConditions.h"

#include "common/notentered.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::layout {
namespace {

// A record's fields as the tables of the shape conditions list them:
// "I 0, D 4.0, S 0, D keep": type letter (I 16-bit, D Double, S Single) and
// the value the reset writes, or "keep" for a field it leaves alone.
struct ExpectedField {
    char type;
    double value;
    bool kept;
};

std::vector<ExpectedField> ParseFields(const std::string& table)
{
    std::vector<ExpectedField> out;
    std::stringstream in(table);
    std::string item;
    while (std::getline(in, item, ',')) {
        std::stringstream one(item);
        char type = 0;
        std::string value;
        one >> type >> value;
        if (value == "keep")
            out.push_back({type, 0.0, true});
        else
            out.push_back({type, std::stod(value), false});
    }
    return out;
}

template <class T> char TypeLetter()
{
    if constexpr (std::is_same_v<T, std::int16_t>)
        return 'I';
    else if constexpr (std::is_same_v<T, double>)
        return 'D';
    else if constexpr (std::is_same_v<T, float>)
        return 'S';
    else
        return '?';
}

// Each field's type letter and value (as a Double).
struct ActualField {
    std::string name;
    char type;
    double value;
};

template <class R> std::vector<ActualField> FamilyFields(const R& rec)
{
    std::vector<ActualField> out;
    forEachField(rec, [&](const char* name, const auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        out.push_back({name, TypeLetter<T>(), static_cast<double>(v)});
    });
    return out;
}

// Every field set to 7, so that a reset shows what it writes and what it keeps.
template <class R> void ScrambleRecord(R& rec)
{
    forEachField(rec, [](const char*, auto& v) { v = 7; });
}

const std::string kAutoCondAN = "I 0, D 0, D 4.0, I 0, D 0, I 1, D 0.5, I 1, D 0, D 0.5, I 1, D 0, D 0.5, I 1, D 0, "
                                "D 0.5, I 1, D 0, D 0.5, I 0, D 0, I 0, D 0, S 0";
const std::string kAutoCondAH =
    "I 2, I keep, I 1, I 1, D 0, D 1.0, I 1, D 0, D 1.0, I 1, D 0, D 0.5, I 1, D 0, D 0.5, S 0, I 0";
const std::string kAutoCondAJ =
    "I 1, I 1, D keep, D 1.0, I 1, D keep, D 1.0, I 1, D keep, D 0.5, I 1, D keep, D 0.5, I 0, D 0, D 0, S 0";
const std::string kAutoCondAR = "I 2, I keep, I 4, I 0, D 0, I 1, D 0.5, I 1, D 0, D 0.5, I 1, D 0, D 0.5, I 1, D 0, "
                                "D 0.5, I 1, D 0, D 0.5, S 0";
const std::string kAutoCondAG = "I 1, I 1, D 0, D 0.5, I 1, D 0, D 0.5, I 0, D -1E+308, I 0, I 0, I 0";

// In a new case a field the reset keeps is 0; after a reset it keeps what it held.
void ExpectFields(const std::vector<ActualField>& actual, const std::string& table, double keptValue)
{
    const std::vector<ExpectedField> expected = ParseFields(table);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("field " + std::to_string(i + 1) + " " + actual[i].name);
        EXPECT_EQ(actual[i].type, expected[i].type);
        EXPECT_EQ(actual[i].value, expected[i].kept ? keptValue : expected[i].value);
    }
}

TEST(LayoutConditionsStart, FamilyRecordsOfANewCase)
{
    const LayoutConditionSet set;
    ExpectFields(FamilyFields(set.AutoCondAN), kAutoCondAN, 0.0);
    ExpectFields(FamilyFields(set.AutoCondAH), kAutoCondAH, 0.0);
    ExpectFields(FamilyFields(set.AutoCondAJ), kAutoCondAJ, 0.0);
    ExpectFields(FamilyFields(set.AutoCondAR), kAutoCondAR, 0.0);
    ExpectFields(FamilyFields(set.AutoCondAG), kAutoCondAG, 0.0);
}

TEST(LayoutConditionsReset, FamilyRecordsTakeTheResetValuesAndKeepTheRest)
{
    LayoutConditionSet set;
    ScrambleRecord(set.AutoCondAN);
    ScrambleRecord(set.AutoCondAH);
    ScrambleRecord(set.AutoCondAJ);
    ScrambleRecord(set.AutoCondAR);
    ScrambleRecord(set.AutoCondAG);

    ResetAutoConditions(set);

    ExpectFields(FamilyFields(set.AutoCondAN), kAutoCondAN, 7.0);
    ExpectFields(FamilyFields(set.AutoCondAH), kAutoCondAH, 7.0);
    ExpectFields(FamilyFields(set.AutoCondAJ), kAutoCondAJ, 7.0);
    ExpectFields(FamilyFields(set.AutoCondAR), kAutoCondAR, 7.0);
    ExpectFields(FamilyFields(set.AutoCondAG), kAutoCondAG, 7.0);
}

TEST(LayoutConditionsStart, RangesGeneralConditionsAndSlopeProtectionOfANewCase)
{
    const LayoutConditionSet set;
    // Empty spacing and row ranges, empty inclination fields.
    EXPECT_EQ(set.LayoutRanges.SpacingRange, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(set.LayoutRanges.RowRange, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(set.LayoutRanges.InclinationRange, (std::array<double, 3>{-1E+308, -1E+308, -1E+308}));

    const typLayoutConditions& c = set.LayoutConditions;
    // The vertical spacing linked to the horizontal spacing with factor 1.00,
    // slip-surface angle "作図平均", free-length rounding "0.5(m)", insertion
    // margin option "1.0(m)" with 0.5 in its free field.
    EXPECT_EQ(c.VerticalSpacingMode, 0);
    EXPECT_EQ(c.VerticalSpacingRatio, 1.0);
    EXPECT_EQ(c.VerticalSpacingFixed, 0.0);
    EXPECT_EQ(c.SlipAngleMode, 1);
    EXPECT_EQ(c.SlipAngleFixed, -1E+308);
    EXPECT_EQ(c.FreeLengthRoundMode, 0.0);
    EXPECT_EQ(c.FreeLengthRoundUnit, 0.5);
    EXPECT_EQ(c.InsertionMarginMode, 1.0);
    EXPECT_EQ(c.InsertionMargin, 0.5);
    EXPECT_EQ(c.DrillDiameterMode, 0);
    EXPECT_EQ(c.DrillDiameter, 0);
    EXPECT_EQ(c.RebarLengthMode, 0);
    EXPECT_EQ(c.BearingCalcFlag, 0);
    EXPECT_EQ(c.AttachAngleLimit, -1E+308);
    EXPECT_EQ(c.OtherThicknessOn, 0);
    EXPECT_EQ(c.RsiInjectionType, 1);
    EXPECT_EQ(c.RsiRepeatPourNum, 1);
    EXPECT_EQ(c.LayoutConditionsSet, 0);
    EXPECT_EQ(c.FilmEnabled, 0);
    EXPECT_EQ(c.FilmPath, "");

    EXPECT_EQ(set.SlopeProtectionCost.Considered, 0);
    EXPECT_EQ(set.SlopeProtectionCost.Name, "のり枠");
    EXPECT_EQ(set.SlopeProtectionCost.UnitPrice, 0);
    EXPECT_EQ(set.SlopeProtectionCost.DailyOutput, -1.0E+38f);
}

TEST(LayoutConditionsReset, GeneralConditionsItDoesNotCoverKeepTheirValues)
{
    LayoutConditionSet set;
    typLayoutConditions& c = set.LayoutConditions;
    set.LayoutRanges = {{2.0, 4.0, 0.5}, {3.0, 5.0, 1.0}, {20.0, 45.0, 5.0}};
    c.VerticalSpacingMode = 1;
    c.VerticalSpacingRatio = 1.5;
    c.VerticalSpacingFixed = 2.5;
    c.FreeLengthRoundMode = 2.0;
    c.FreeLengthRoundUnit = 0.25;
    c.InsertionMarginMode = 2.0;
    c.InsertionMargin = 0.75;
    c.SlipAngleMode = 0;
    c.SlipAngleFixed = 30.0;
    c.DrillDiameterMode = 1;
    c.DrillDiameter = 135;
    c.RebarLengthMode = 1;
    c.BearingCalcFlag = -1;
    set.SlopeProtectionCost = {1, "張芝", 12, 150.0f};
    // Not covered by the reset:
    c.InsertionMarginDirection = 1;
    c.LimitAttachAngle = -1;
    c.AttachAngleLimit = 15.0;
    c.OtherThicknessOn = -1;
    c.RsiInjectionType = 0;
    c.RsiRepeatPourNum = 3;
    c.SslRestraintSoil = 2;
    c.SpecialAnchorSoilCodes = {8, 2, 2};
    c.LayoutConditionsSet = -1;
    c.SearchDrillDiameterMode = 1;
    c.SearchDrillDiameter = 115;
    c.LayoutStoredInt1 = 4;
    c.LayoutStoredInt2 = 27;
    c.FilmEnabled = -1;
    c.FilmPath = "/tmp/search.avi";
    typLayoutConditions notCovered = c;

    ResetAutoConditions(set);

    EXPECT_EQ(set.LayoutRanges, typLayoutRanges{});
    EXPECT_EQ(set.SlopeProtectionCost, typSlopeProtectionCost{});
    // What the reset writes is the start value; everything else stays.
    const typLayoutConditions start;
    notCovered.VerticalSpacingMode = start.VerticalSpacingMode;
    notCovered.VerticalSpacingRatio = start.VerticalSpacingRatio;
    notCovered.VerticalSpacingFixed = start.VerticalSpacingFixed;
    notCovered.FreeLengthRoundMode = start.FreeLengthRoundMode;
    notCovered.FreeLengthRoundUnit = start.FreeLengthRoundUnit;
    notCovered.InsertionMarginMode = start.InsertionMarginMode;
    notCovered.InsertionMargin = start.InsertionMargin;
    notCovered.SlipAngleMode = start.SlipAngleMode;
    notCovered.SlipAngleFixed = start.SlipAngleFixed;
    notCovered.DrillDiameterMode = start.DrillDiameterMode;
    notCovered.DrillDiameter = start.DrillDiameter;
    notCovered.RebarLengthMode = start.RebarLengthMode;
    notCovered.BearingCalcFlag = start.BearingCalcFlag;
    EXPECT_EQ(c, notCovered);

    ResetRsiSettings(c);
    EXPECT_EQ(c.RsiInjectionType, 1);
    EXPECT_EQ(c.RsiRepeatPourNum, 1);
}

// ---- Sizes and field lists of the file --------------------------------------------

struct RecordSize {
    std::size_t stored = 0;
    std::size_t memory = 0; // the original's in-memory record: Double and Single on 4 bytes
    std::vector<std::string> names;

    template <class T> void operator()(const char* name, const T&)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            stored += 2;
            align(4);
            memory += 4;
        } else {
            stored += sizeof(T);
            align(sizeof(T) < 4 ? sizeof(T) : 4);
            memory += sizeof(T);
        }
        names.emplace_back(name);
    }
    void align(std::size_t a) { memory = (memory + a - 1) / a * a; }
    std::size_t paddedMemory() const { return (memory + 3) / 4 * 4; }
};

template <class R> RecordSize MeasureRecord(const R& rec = R{})
{
    RecordSize s;
    forEachField(rec, s);
    return s;
}

TEST(LayoutConditionsStore, RecordsTakeTheirBytesInTheFileAndInMemory)
{
    struct Case {
        const char* record;
        RecordSize size;
        std::size_t stored;
        std::size_t memory;
    };
    const Case cases[] = {
        {"AutoCondAN", MeasureRecord<typAutoCondAN>(), 134, 152},
        {"AutoCondAH", MeasureRecord<typAutoCondAH>(), 84, 92},
        {"AutoCondAJ", MeasureRecord<typAutoCondAJ>(), 96, 104},
        {"AutoCondAR", MeasureRecord<typAutoCondAR>(), 102, 112},
        {"AutoCondAG", MeasureRecord<typAutoCondAG>(), 54, 60},
        {"AutoCondANOld", MeasureRecord<typAutoCondANOld>(), 124, 0},
        {"AutoCondAROld", MeasureRecord<typAutoCondAROld>(), 92, 0},
        {"AutoCondAHOld", MeasureRecord<typAutoCondAHOld>(), 82, 0},
        {"SlopeProtectionCost", MeasureRecord<typSlopeProtectionCost>(), 8 + 2,
         16}, // Int, Str, Int, Sng; text left out
        {"LayoutRanges", MeasureRecord<typLayoutRanges>(), 72, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(c.size.stored, c.stored);
        if (c.memory != 0) {
            EXPECT_EQ(c.size.paddedMemory(), c.memory);
        }
    }
}

TEST(LayoutConditionsStore, OldLayoutsAreTheCurrentOnesWithoutTheirLaterFields)
{
    auto without = [](std::vector<std::string> names, std::initializer_list<std::size_t> fieldNumbers) {
        // field numbers count from 1; remove from the back so that numbers stay valid
        std::vector<std::size_t> numbers(fieldNumbers);
        for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(*it - 1));
        return names;
    };
    EXPECT_EQ(MeasureRecord<typAutoCondANOld>().names, without(MeasureRecord<typAutoCondAN>().names, {6, 7}));
    EXPECT_EQ(MeasureRecord<typAutoCondAROld>().names, without(MeasureRecord<typAutoCondAR>().names, {6, 7}));
    EXPECT_EQ(MeasureRecord<typAutoCondAHOld>().names, without(MeasureRecord<typAutoCondAH>().names, {17}));
    // And they start blank.
    for (const ActualField& f : FamilyFields(typAutoCondANOld{}))
        EXPECT_EQ(f.value, 0.0) << f.name;
}

TEST(LayoutConditionsStore, GeneralConditionsInTheirStoredGroups)
{
    typLayoutConditions c;
    RecordSize rules;
    forEachPlacementRuleField(c, rules);
    EXPECT_EQ(rules.stored, 56u);
    EXPECT_EQ(rules.names,
              (std::vector<std::string>{"VerticalSpacingFixed", "VerticalSpacingRatio", "VerticalSpacingMode",
                                        "LayoutStoredInt1", "SlipAngleMode", "LayoutStoredInt2", "FreeLengthRoundUnit",
                                        "InsertionMargin", "InsertionMarginMode", "FreeLengthRoundMode"}));
    RecordSize drilling;
    forEachDrillingField(c, drilling);
    EXPECT_EQ(drilling.stored, 6u);
    EXPECT_EQ(drilling.names, (std::vector<std::string>{"DrillDiameterMode", "DrillDiameter", "RebarLengthMode"}));
    RecordSize attach;
    forEachAttachAngleField(c, attach);
    EXPECT_EQ(attach.stored, 10u);
    EXPECT_EQ(attach.names, (std::vector<std::string>{"LimitAttachAngle", "AttachAngleLimit"}));

    // The ranges go start, end, step, each of spacing, rows and inclination.
    typLayoutRanges ranges{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    std::vector<double> order;
    forEachField(ranges, [&](const char*, double v) { order.push_back(v); });
    EXPECT_EQ(order, (std::vector<double>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
}

// ---- Lifting older layouts -----------------------------------------------------------

TEST(LayoutConditionsConvert, OldCribFrameAndPlateRecordsKeepTheResetSpares)
{
    // An 8.001 file: the old records lack fields 6 and 7; the reader has reset first.
    for (std::int16_t cut : {0, 1}) {
        SCOPED_TRACE(cut);
        LayoutConditionSet set;
        ResetAutoConditions(set);
        typAutoCondANOld oldAN;
        oldAN.HorizontalSpanCount = 3.0;
        oldAN.CutOverhang = cut;
        oldAN.MinCutOverhang = 0.4;
        oldAN.TopOverhangMode = 0; // old field 6, current field 8
        oldAN.TopOverhangFixed = 1.2;
        oldAN.BoxOutDiameter = 150.0f; // old field 22, current field 24
        typAutoCondAROld oldAR;
        oldAR.VirtualBeamWidthType = 5;
        oldAR.CutOverhang = cut;
        oldAR.RightOverhangRatio = 0.75;

        ConvertOldLayoutConditions2(oldAN, oldAR, set.AutoCondAN, set.AutoCondAR);

        const std::vector<ActualField> an = FamilyFields(set.AutoCondAN);
        EXPECT_EQ(an[2].value, 3.0);
        EXPECT_EQ(an[3].value, cut);
        EXPECT_EQ(an[4].value, 0.4);
        EXPECT_EQ(an[5].value, cut == 1 ? 0.0 : 1.0); // field 6
        EXPECT_EQ(an[6].value, 0.5);                  // field 7 keeps the reset value
        EXPECT_EQ(an[7].value, 0.0);
        EXPECT_EQ(an[8].value, 1.2);
        EXPECT_EQ(an[23].value, 150.0);
        const std::vector<ActualField> ar = FamilyFields(set.AutoCondAR);
        EXPECT_EQ(ar[0].value, 5.0);
        EXPECT_EQ(ar[5].value, cut == 1 ? 0.0 : 1.0);
        EXPECT_EQ(ar[6].value, 0.5);
        EXPECT_EQ(ar[18].value, 0.75);
        // The old records' other fields were blank, and are taken as such.
        EXPECT_EQ(ar[2].value, 0.0);
    }
}

TEST(LayoutConditionsConvert, OldFlatPlateRecordEndsWithItsSpareCleared)
{
    // A 14.001 file: field 17 is 0 after the step, whatever the reset had put there.
    typAutoCondAH current;
    current.Spare1 = 9;
    typAutoCondAHOld old;
    old.VirtualBeamWidthType = 7;
    old.VirtualBeamWidthLimit = 1;
    old.BoxOutDiameter = 120.0f;
    old.HeightRatio = 0.8;

    ConvertOldLayoutConditions1(old, current);

    EXPECT_EQ(current.Spare1, 0);
    EXPECT_EQ(current.VirtualBeamWidthType, 7);
    EXPECT_EQ(current.VirtualBeamWidthLimit, 1);
    EXPECT_EQ(current.BoxOutDiameter, 120.0f);
    EXPECT_EQ(current.HeightRatio, 0.8);
    EXPECT_EQ(current.PlacementMethod, 0); // blank in the old record, taken as it was
}

} // namespace
} // namespace tarvek::layout

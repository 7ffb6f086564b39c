#include "anchorcalc/engine/AncRecords.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::anchor {
namespace {

TEST(AncRecordsDefaults, NewCaseHasTheLibraryDefaults)
{
    const typANCINF rec = basAnchor::MakeDefaultAncData();

    EXPECT_EQ(rec.intTendonNum, 0);
    for (const typTENINF& t : rec.usrTENDON) {
        EXPECT_EQ(t.TeityakuType, -1);
        EXPECT_EQ(t.LiftoffIndex, -1);
        EXPECT_EQ(t.FixingIndex, -1);
        EXPECT_EQ(t.intCode, 0);
        EXPECT_TRUE(t.strAncName.empty());
    }
    EXPECT_EQ(rec.bytTensType, 1);
    EXPECT_EQ(rec.bytCalType, 1);
    EXPECT_EQ(rec.bytEffPul, 1);
    EXPECT_EQ(rec.bytEffClamp, 0);
    EXPECT_EQ(rec.usrCond[0].sngRndUnit, 0.5f);
    EXPECT_EQ(rec.usrCond[1].sngRndUnit, 0.5f);
    for (float v :
         {rec.sngGrade, rec.sngIncLow, rec.sngIncUpp, rec.sngIncInt, rec.sngGIncLow, rec.sngGIncUpp, rec.sngGIncInt})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(v), 0xFE967699u); // the stored marker, bit for bit
    // The detail records stay zero: KUSABI_k is 0 here, not "not entered".
    for (const TypDetailItemInf& d : rec.usrTENDONDetail)
        EXPECT_EQ(d, TypDetailItemInf{});
    // A default-constructed record is the same new case.
    EXPECT_EQ(rec, typANCINF{});
}

TEST(AncRecordsDefaults, ResetClearsEverythingOfTheOldCase)
{
    typANCINF rec;
    rec.strDistName = "地区";
    rec.strNote = "メモ";
    rec.bytExtType = 1;
    rec.bytTensType = 2;
    rec.sngGRest = {3.0f, 29.4f};
    rec.intTendonNum = 2;
    rec.usrTENDON[1].strStaName = "KP5";
    rec.usrTENDON[1].LiftoffIndex = 4;
    rec.usrTENDONDetail[0].KUSABI_k = kNotEnteredSingle;
    rec.usrCond[1].sngRndUnit = 1.0f;

    basAnchor::ResetToDefaults(rec);

    EXPECT_EQ(rec, basAnchor::MakeDefaultAncData());
    EXPECT_TRUE(rec.strDistName.empty());
    EXPECT_EQ(rec.usrTENDONDetail[0].KUSABI_k, 0.0f);
}

TEST(AncRecordsClearUnusedTendons, ResetsFromTheFirstUnusedEntryOn)
{
    std::array<typTENINF, kTendonEntryCount> entries{};
    for (auto& t : entries)
        t = typTENINF{1, 7, 2, {10.0f, 0.98f}, "SSL", "CE", 2, 3, 4};

    basAnchor::ClearUnusedTendons(entries, 2);

    EXPECT_EQ(entries[1], (typTENINF{1, 7, 2, {10.0f, 0.98f}, "SSL", "CE", 2, 3, 4}));
    for (std::size_t i = 2; i < entries.size(); ++i)
        EXPECT_EQ(entries[i], (typTENINF{0, 0, 0, {0.0f, 0.0f}, "", "", -1, -1, -1})) << i;
}

TEST(AncRecordsClearUnusedTendons, IndexPastTheEndChangesNothingNegativeIndexFails)
{
    std::array<typTENINF, kTendonEntryCount> entries{};
    entries[32].intCode = 5;
    basAnchor::ClearUnusedTendons(entries, 33);
    EXPECT_EQ(entries[32].intCode, 5);

    try {
        basAnchor::ClearUnusedTendons(entries, -1);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
    }
    EXPECT_EQ(entries[32].intCode, 5);
}

TEST(AncRecordsUsedTendons, CountIsBoundedByTheEntryArray)
{
    typANCINF rec;
    rec.intTendonNum = -3;
    EXPECT_EQ(UsedTendonCount(rec), 0);
    rec.intTendonNum = 33;
    EXPECT_EQ(UsedTendonCount(rec), 33);
    rec.intTendonNum = 34;
    EXPECT_THROW(UsedTendonCount(rec), VbError);
}

TEST(AncRecordsSakukou, DrillingFieldsFollowTheRunAndTheForceKind)
{
    typANCINF rec;
    rec.intGSakukouType = 1;
    rec.intGSakukou = 115;
    rec.intHSakukouType = 2;
    rec.intHSakukou = 135;
    rec.intASakukouType = 3;
    rec.intASakukou = 146;

    struct Case {
        std::uint8_t extType;
        bool autoRun;
        std::int16_t type;
        std::int16_t diameter;
    };
    for (const Case c : {Case{0, false, 1, 115}, Case{1, false, 2, 135}, Case{2, false, 2, 135}, Case{0, true, 3, 146},
                         Case{1, true, 3, 146}}) {
        rec.bytExtType = c.extType;
        EXPECT_EQ(SakukouTypeOf(rec, c.autoRun), c.type) << int(c.extType) << c.autoRun;
        EXPECT_EQ(SakukouOf(rec, c.autoRun), c.diameter) << int(c.extType) << c.autoRun;
    }
}

// The project file stores the record field by field without padding; its
// reader knows the record as 2616 bytes of numbers and 69 Strings.
struct StoredSize {
    std::size_t bytes = 0;
    std::size_t strings = 0;
    std::vector<std::string> names;

    template <class T> void operator()(const char* name, const T&)
    {
        if constexpr (std::is_same_v<T, std::string>)
            ++strings;
        else
            bytes += sizeof(T);
        if (names.empty() || names.back() != name)
            names.emplace_back(name);
    }
};

TEST(AncRecordsStoredLayout, FieldListMatchesTheStoredRecord)
{
    const typANCINF rec;
    StoredSize size;
    forEachField(rec, size);
    EXPECT_EQ(size.bytes, 2616u);
    EXPECT_EQ(size.strings, 69u);

    const TypDetailItemInf detail;
    StoredSize detailSize;
    forEachField(detail, detailSize);
    EXPECT_EQ(detailSize.bytes, 55u);

    // The record's own fields appear in their published order.
    const std::vector<std::string> order{
        "strDistName",     "strLineName",   "strNote",          "bytExtType",  "bytAssType",  "sngGRest",
        "sngGrade",        "sngGHInterval", "intGPlateNum",     "sngGIncLow",  "sngGIncUpp",  "sngGIncInt",
        "intGSakukouType", "intGSakukou",   "IsFixTd",          "sngFixTd",    "IsTdLimit",   "sngTdLimit",
        "bytHorUnit",      "sngHInterval",  "sngIncLow",        "sngIncUpp",   "sngIncInt",   "intHSakukouType",
        "intHSakukou",     "bytCalType",    "sngPSafetyFac",    "bytEffPul",   "bytEffClamp", "bytAngType",
        "sngAngFri",       "intCode",       "intTendonNum",     "bytTensType", "sngResFri",   "bytBindType",
        "bytNType",        "sngSigmaca",    "IntGenbaHikinuki", "intPrType",   "sngAncNum",   "intASakukouType",
        "intASakukou"};
    auto at = size.names.begin();
    for (const std::string& name : order) {
        at = std::find(at, size.names.end(), name);
        ASSERT_NE(at, size.names.end()) << name << " missing or out of order";
    }
    EXPECT_EQ(size.names.back(), "intASakukou");
}

TEST(AncRecordsStoredLayout, VisitorWritesThroughNonConstRecords)
{
    typANCINF rec;
    forEachField(rec, [](const char*, auto& field) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, std::string>)
            field = "x";
    });
    EXPECT_EQ(rec.strNote, "x");
    EXPECT_EQ(rec.usrTENDON[32].strStaName, "x");
}

} // namespace
} // namespace tarvek::anchor

/*
 * Tests the method catalogue, whose rows hold a method with its numbered types. Records go through
 * select, read and save, while the GetTmst lookups fetch single values by key and type index. The
 * two ways treat Null differently: a read fills in defaults, a lookup that needs the value fails
 * with a box and leaves its outputs alone. Both use the same current selection, so a lookup
 * between two reads changes what the next read returns. Some columns are read but not written by a
 * save, and an older table layout without the display order is accepted as well.
 */
#include "anchorcalc/engine/basDB_TMST.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchorcalc/tests/CatalogFixture.h"
#include "platform/catalogdb/DbError.h"
#include "platform/catalogdb/Value.h"

namespace tarvek::anchor {
namespace {

using basDB_TMST::TmstDb;
using catalogdb::DbError;
using catalogdb::Value;
using testing::Row;

// Class 1 with its head row and two methods; method (1, 2) has every
// column the lookups read, (1, 3) leaves the defaultable columns Null.
std::vector<Row> fixtureRows(bool withDispNo = true)
{
    // The head row of the class has method code 0, so it sorts before the methods, although it is
    // inserted last.
    Row head{{"MT_CODE", 1}, {"MT_MECODE", 0}, {"MT_MENAME", "PC鋼より線"}, {"MT_STANUM", 2}};
    Row method{{"MT_CODE", 1},           {"MT_MECODE", 2},      {"MT_DLTFLG", "0"},     {"MT_INTFLG", "1"},
               {"MT_MENAME", "SHS"},     {"MT_STANUM", 2},      {"MT_STANAME1", "F70"}, {"MT_STANAME2", "F100"},
               {"MT_PLATENO1", 3},       {"MT_PLATENO2", 4},    {"MT_NUTNO1", 5},       {"MT_NUTNO2", 6},
               {"MT_TEITYAKUGU1", 2},    {"MT_TEITYAKUGU2", 1}, {"MT_KAKOUKOU", 7},     {"MT_TENLD2SI", 261000},
               {"MT_TYPNAME23", "k2c3"}, {"MT_ASS", "出典"}};
    Row nulls{{"MT_CODE", 1},           {"MT_MECODE", 3},       {"MT_DLTFLG", Value()},      {"MT_INTFLG", Value()},
              {"MT_STANAME1", Value()}, {"MT_SAKUF1", Value()}, {"MT_TEITYAKUGU1", Value()}, {"MT_PLATENO1", Value()}};
    // The display order goes into the rows only when the schema has that column too; the flag has
    // to match the one given to TmstSchema.
    if (withDispNo) {
        method.emplace_back("MT_MEDISPNO", 9);
        nulls.emplace_back("MT_MEDISPNO", Value());
    }
    return {method, nulls, head};
}

class TmstCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(), fixtureRows());
        ASSERT_TRUE(db.OpenTmstDB());
    }

    typTMSTINF readOne(typTMSTKEY key)
    {
        typTMSTINF r;
        // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. Each
        // call also replaces the current selection of db.
        EXPECT_EQ(db.SelectTmst(key, key), 1);
        EXPECT_EQ(db.ReadNextTmst(r), kReadDone);
        return r;
    }

    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    TmstDb db{dir.path(), sink};
};

TEST_F(TmstCatalogue, RowsReadWithTheirNullDefaults)
{
    const typTMSTINF m = readOne({1, 2});
    EXPECT_EQ(m.strMeName, "SHS");
    EXPECT_EQ(m.strIntFlg, "1");
    EXPECT_EQ(m.intMeDispNo, 9);
    EXPECT_EQ(m.usrSta[1].strStaName, "F100");
    EXPECT_EQ(m.usrSta[1].intPlateNo, 4);
    EXPECT_EQ(m.usrSta[1].intNutNo, 6);
    // The first digit of the column is the type and the array index is one less, so MT_TENLD2SI
    // belongs to element 1. MT_TYPNAME23 below maps to [1][2] in the same way.
    EXPECT_EQ(m.usrSta[1].lngTenLd[1], 261000);
    EXPECT_EQ(m.usrSta[0].intTeityakugu, 2);
    EXPECT_EQ(m.strTypName[1][2], "k2c3");
    EXPECT_EQ(m.strAss, "出典");

    const typTMSTINF n = readOne({1, 3});
    EXPECT_EQ(n.strDltFlg, "0");
    EXPECT_EQ(n.strIntFlg, "0");
    EXPECT_EQ(n.usrSta[0].strSakuF, "0");
    EXPECT_EQ(n.usrSta[0].strStaName, "");
    // A Null device becomes -1 and not 0, because 0 is a value a record can hold, while a Null
    // plate number does become 0.
    EXPECT_EQ(n.usrSta[0].intTeityakugu, -1);
    EXPECT_EQ(n.usrSta[0].intPlateNo, 0);
    EXPECT_EQ(n.intMeDispNo, 0);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(TmstCatalogueOldLayout, MissingDisplayOrderColumnReadsAsMethodCode)
{
    testing::ScratchFolder dir;
    testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(false), fixtureRows(false));
    RecordingMessageSink sink;
    TmstDb db(dir.path(), sink);
    ASSERT_TRUE(db.OpenTmstDB());
    ASSERT_EQ(db.SelectTmst({0, 0}, {999, 999}), 3);
    typTMSTINF r;
    std::vector<std::int16_t> dispNos;
    while (db.ReadNextTmst(r) == kReadDone)
        dispNos.push_back(r.intMeDispNo);
    // Without the column each row reports its own method code. This differs from a column that
    // exists but is Null, which reads as 0 for method 3 in the test above.
    EXPECT_EQ(dispNos, (std::vector<std::int16_t>{0, 2, 3}));

    // Saving works without the column too.
    r.strMeName = "renamed";
    EXPECT_EQ(db.SaveTmst(r), kWriteDone);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TmstCatalogue, SaveNeverWritesDeviceDisplayOrderOrProcessKind)
{
    typTMSTINF r = readOne({1, 2});
    // Four fields are changed before the save. The name and the loads of the seventh type must
    // come back changed, the device and the display order must keep the stored 2 and 9.
    r.usrSta[0].intTeityakugu = 0;
    r.intMeDispNo = 1;
    r.strMeName = "SHS改";
    r.usrSta[6].lngSurLd = {1, 2};
    ASSERT_EQ(db.SaveTmst(r), kWriteDone);
    const typTMSTINF back = readOne({1, 2});
    EXPECT_EQ(back.strMeName, "SHS改");
    EXPECT_EQ(back.usrSta[6].lngSurLd, (std::array<std::int32_t, 2>{1, 2}));
    EXPECT_EQ(back.usrSta[0].intTeityakugu, 2);
    EXPECT_EQ(back.intMeDispNo, 9);

    // An added row takes the table's defaults for them.
    typTMSTINF added = r;
    added.intMeCode = 8;
    ASSERT_EQ(db.SelectTmst({1, 8}, {1, 8}), 0);
    ASSERT_EQ(db.SaveTmst(added), kWriteDone);
    const typTMSTINF fresh = readOne({1, 8});
    EXPECT_EQ(fresh.usrSta[0].intTeityakugu, -1);
    EXPECT_EQ(fresh.intMeDispNo, 0);
    // The start value 99 shows that the -1 below was really read from the new row.
    std::int16_t process = 99;
    EXPECT_TRUE(db.GetTmstKakoukou(1, 8, 0, process));
    EXPECT_EQ(process, -1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(TmstRecord, ClearKeepsDeviceAndDisplayOrder)
{
    typTMSTINF r;
    r.intCode = 3;
    r.intMeCode = 4;
    r.strDltFlg = "1";
    r.strMeName = "x";
    r.intStaNum = 5;
    // The last value, 7, is the device, the one member of this type that must survive the
    // clearing.
    r.usrSta[3] = {"a", "b", "4", 1, 2, {3, 4}, {5, 6}, 7};
    r.strTypName[4][3] = "t";
    r.strAss = "s";
    r.intMeDispNo = 12;
    basDB_TMST::ClearTmstRecord(r);

    // A cleared record is not simply a default one: the flags are set to "0", also for each type.
    // The key is reset along with the rest, so it has to be filled in again before a save.
    typTMSTINF expected;
    expected.strDltFlg = "0";
    expected.strIntFlg = "0";
    for (auto& s : expected.usrSta)
        s.strSakuF = "0";
    expected.usrSta[3].intTeityakugu = 7;
    expected.intMeDispNo = 12;
    EXPECT_EQ(r, expected);
}

TEST_F(TmstCatalogue, LookupsReadTheRowOfTheKey)
{
    std::int16_t number = -5;
    std::string method = "m";
    std::string type = "t";
    // The type index counts from 0, so 1 reads MT_PLATENO2 and MT_STANAME2, which gives 4 and
    // "F100".
    ASSERT_TRUE(db.GetTmstPlateNo(1, 2, 1, number, method, type));
    EXPECT_EQ(number, 4);
    EXPECT_EQ(method, "SHS");
    EXPECT_EQ(type, "F100");
    ASSERT_TRUE(db.GetTmstNutNo(1, 2, 0, number, method, type));
    EXPECT_EQ(number, 5);
    EXPECT_EQ(type, "F70");
    ASSERT_TRUE(db.GetTmstTeityakugu(1, 2, 1, number));
    EXPECT_EQ(number, 1);
    // The processing kind belongs to the method: the type index is ignored,
    // even one that names no type.
    for (std::int16_t typeIndex : {0, 3, 6, 9}) {
        // Reset on each pass, so that a 7 left over from the pass before cannot satisfy the check.
        number = 0;
        EXPECT_TRUE(db.GetTmstKakoukou(1, 2, typeIndex, number));
        EXPECT_EQ(number, 7);
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TmstCatalogue, LookupsThatFindNothingOrFailLeaveTheOutputs)
{
    struct Case {
        const char* name;
        std::int16_t meCode;
        std::int16_t typeIndex;
        int errorNumber; // 0: no row, no box
    };
    // Index 7 would need an eighth set of type columns, and the table has seven. In the second
    // case the row exists, but its first type name is Null.
    const Case cases[] = {
        {"no row", 7, 0, 0},
        {"Null type name", 3, 0, Value::kInvalidUseOfNull},
        {"type 8 does not exist", 2, 7, DbError::kItemNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.messages.clear();
        std::int16_t number = -5;
        std::string method = "m";
        std::string type = "t";
        EXPECT_FALSE(db.GetTmstPlateNo(1, c.meCode, c.typeIndex, number, method, type));
        EXPECT_FALSE(db.GetTmstNutNo(1, c.meCode, c.typeIndex, number, method, type));
        // All three outputs keep their start values, so a failure part of the way through does not
        // leave a mix of old and new results.
        EXPECT_EQ(number, -5);
        EXPECT_EQ(method, "m");
        EXPECT_EQ(type, "t");
        if (c.errorNumber == 0) {
            EXPECT_TRUE(sink.messages.empty());
        } else {
            ASSERT_EQ(sink.messages.size(), 2u);
            EXPECT_EQ(sink.messages[0].text.rfind(testing::dbErrorHead("dbTMST.sqlite", c.errorNumber), 0), 0u)
                << sink.messages[0].text;
        }
    }
    // A Null device index is a failure for the lookup, though a read gives -1.
    sink.messages.clear();
    std::int16_t device = 4;
    // Both rules apply to the same cell: reading the record (1, 3) gives -1, while this lookup
    // returns false and shows one box.
    EXPECT_FALSE(db.GetTmstTeityakugu(1, 3, 0, device));
    EXPECT_EQ(device, 4);
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(TmstCatalogue, LookupBetweenReadsReplacesTheSelection)
{
    ASSERT_EQ(db.SelectTmst({0, 0}, {999, 999}), 3);
    typTMSTINF r;
    ASSERT_EQ(db.ReadNextTmst(r), kReadDone);
    EXPECT_EQ(r.intMeCode, 0);
    std::int16_t device = 0;
    // A caller that needs a lookup in the middle of a range has to select the range again
    // afterwards; here the rows for methods 2 and 3 of the first selection are no longer pending.
    ASSERT_TRUE(db.GetTmstTeityakugu(1, 2, 0, device));
    // The next read walks the lookup's result: its one row, then the end.
    ASSERT_EQ(db.ReadNextTmst(r), kReadDone);
    EXPECT_EQ(r.intMeCode, 2);
    EXPECT_EQ(db.ReadNextTmst(r), kReadEnd);
}

TEST(TmstDbErrorBox, TextTitleAndIcon)
{
    RecordingMessageSink sink;
    // The parts of the text are separated by single carriage returns, with a doubled one after the
    // first sentence that leaves an empty line.
    basDB_TMST::ShowDbError(sink, "dbTMST.sqlite", 3045, "使用中です。");
    const Message& m = testing::onlyMessage(sink);
    EXPECT_EQ(m.text,
              "ＤＢに異常が発生しました。\r\rファイル名：dbTMST.sqlite\rエラー番号：3045\rエラー内容：使用中です。");
    EXPECT_EQ(m.caption, "ＤＢエラー");
    EXPECT_EQ(m.icon, MessageIcon::Critical);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

TEST(TmstCatalogueFailures, SaveWithoutAnOpenFileFailsWithBothBoxes)
{
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    TmstDb db(dir.path(), sink);
    typTMSTINF r;
    r.intCode = 1;
    // The save looks for the row first. When that selection fails it does not stop but goes on to
    // write, which fails in turn, so the user sees two boxes for one save.
    EXPECT_EQ(db.SaveTmst(r), kWriteFailed);
    // The key selection reports first, then the save itself.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text.rfind(testing::dbErrorHead("dbTMST.sqlite", DbError::kObjectClosed), 0), 0u);
    EXPECT_EQ(sink.messages[1].text.rfind(testing::dbErrorHead("dbTMST.sqlite", DbError::kUpdateWithoutEdit), 0), 0u);
}

} // namespace
} // namespace tarvek::anchor

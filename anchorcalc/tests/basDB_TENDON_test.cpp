/*
 * Checks how tendon rows with a four-part key are selected, read in both directions, saved and
 * deleted. SelectTendons sets the current selection and returns its row count; the reads then walk
 * it until kReadEnd, and a save or delete puts another selection in its place. Two different keys
 * select a range, two equal keys seek one row and let reading run on through the table. Failures
 * show a box in the recording sink, and completed changes raise the shared generation counter. The
 * later tests build their own files for Null columns, a missing column or table, unusable files
 * and the row limit.
 */
#include "anchorcalc/engine/basDB_TENDON.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "anchorcalc/tests/CatalogFixture.h"
#include "platform/catalogdb/DbError.h"

namespace tarvek::anchor {
namespace {

using basDB_TENDON::TendonDb;
using catalogdb::DbError;
using catalogdb::Value;
using testing::Row;

// Builds a row whose name repeats its key, so (1, 5, 3, 3) is named "1-5-3-3" and a test can tell
// from the name alone whether a row was overwritten.
Row tendonRow(int code, int me, int st, int num)
{
    return {{"TD_CODE", code},
            {"TD_MECODE", me},
            {"TD_STCODE", st},
            {"TD_NUM", num},
            {"TD_FLG", "1"},
            {"TD_NAME",
             std::to_string(code) + "-" + std::to_string(me) + "-" + std::to_string(st) + "-" + std::to_string(num)}};
}

// Method (1, 5) with types 0-3 of specifications 0-4, its neighbours (1, 4),
// (1, 6) and (2, 5), and one row of negative keys; inserted out of order.
std::vector<Row> fixtureRows()
{
    std::vector<Row> rows{tendonRow(2, 5, 0, 0), tendonRow(1, 6, 0, 0)};
    // Types go in from 3 down to 0, so a result in key order cannot simply be the order of
    // insertion. The loops add 20 rows, which makes 24 in the whole fixture.
    for (int st = 3; st >= 0; --st)
        for (int num = 0; num < 5; ++num)
            rows.push_back(tendonRow(1, 5, st, num));
    rows.push_back(tendonRow(1, 4, 0, 0));
    rows.push_back(tendonRow(-1, -2, -3, -4));
    return rows;
}

std::string keyText(const typTENDONKEY& k)
{
    return std::to_string(k.intCode) + "," + std::to_string(k.intMeCode) + "," + std::to_string(k.intStCode) + "," +
           std::to_string(k.intNum);
}

// Going through KeyOf lets a record that was read be compared as text with a key written in a
// test.
std::string keyText(const typTENDONINF& r)
{
    return keyText(KeyOf(r));
}

class TendonCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), fixtureRows());
        ASSERT_TRUE(db.OpenTendonDB());
    }

    // Reads until the end, in one direction.
    std::vector<std::string> readAll(bool forward)
    {
        std::vector<std::string> keys;
        typTENDONINF r;
        // Any result other than kReadDone ends the loop, so the list holds only rows that were
        // really delivered.
        while ((forward ? db.ReadNextTendon(r) : db.ReadPrevTendon(r)) == kReadDone)
            keys.push_back(keyText(r));
        return keys;
    }

    // db is declared last because it is built from the folder, the sink and the address of the
    // counter; it is also destroyed first, while all three still exist.
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    CatalogGeneration generation;
    TendonDb db{dir.path(), sink, &generation};
};

TEST_F(TendonCatalogue, KeyRangeSelectsTheBoxOfKeysInKeyOrder)
{
    struct Case {
        typTENDONKEY from, to;
        std::vector<std::string> keys;
    };
    // In the third case the number is held between 0 and 0, so method 5 gives one row for each of
    // its four types; with one row each from methods 4 and 6 that makes six. The row (2, 5, 0, 0)
    // stays out because the first key part is held to 1.
    const Case cases[] = {
        // Specification 0 of type 3 is inside: each key part is bounded on its own.
        {{1, 5, 2, 0},
         {1, 5, 9999, 9999},
         {"1,5,2,0", "1,5,2,1", "1,5,2,2", "1,5,2,3", "1,5,2,4", "1,5,3,0", "1,5,3,1", "1,5,3,2", "1,5,3,3",
          "1,5,3,4"}},
        // Numbers 0 to 2 drop out of every type, not only of type 2.
        {{1, 5, 2, 3}, {1, 5, 9999, 9999}, {"1,5,2,3", "1,5,2,4", "1,5,3,3", "1,5,3,4"}},
        {{1, 0, 0, 0}, {1, 999, 99, 0}, {"1,4,0,0", "1,5,0,0", "1,5,1,0", "1,5,2,0", "1,5,3,0", "1,6,0,0"}},
        // Negative bounds select by value.
        {{-9, -9, -9, -9}, {-1, -1, -1, -1}, {"-1,-2,-3,-4"}},
        {{7, 0, 0, 0}, {9, 99, 99, 99}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(keyText(c.from));
        // The returned count is checked apart from the rows read, since a selection could count
        // correctly and still deliver other rows or another order.
        EXPECT_EQ(db.SelectTendons(c.from, c.to), static_cast<std::int16_t>(c.keys.size()));
        EXPECT_EQ(readAll(true), c.keys);
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TendonCatalogue, ReadingStopsAtTheEndAndKeepsTheLastRow)
{
    ASSERT_EQ(db.SelectTendons({1, 5, 3, 3}, {1, 5, 3, 4}), 2);
    typTENDONINF r;
    ASSERT_EQ(db.ReadNextTendon(r), kReadDone); // the first row itself, not the second
    EXPECT_EQ(keyText(r), "1,5,3,3");
    ASSERT_EQ(db.ReadNextTendon(r), kReadDone);
    EXPECT_EQ(keyText(r), "1,5,3,4");
    // The copy differs from the table only in its name. If a read at the end filled the record
    // again from the last row, the name would go back to "1-5-3-4" and the comparison below would
    // show it.
    typTENDONINF untouched = r;
    untouched.strName = "kept";
    r = untouched;
    // Asked twice, because the end has to be a stable state: a second read must neither wrap round
    // to the first row nor move the position.
    EXPECT_EQ(db.ReadNextTendon(r), kReadEnd);
    EXPECT_EQ(db.ReadNextTendon(r), kReadEnd);
    EXPECT_EQ(r, untouched);
    // The last row stayed current: one step back is the row before it.
    ASSERT_EQ(db.ReadPrevTendon(r), kReadDone);
    EXPECT_EQ(keyText(r), "1,5,3,3");
}

TEST_F(TendonCatalogue, SingleKeyFindsTheRowAndReadsOnThroughTheTable)
{
    // Equal keys are a seek: reading on passes the sought key into the
    // following types and methods.
    ASSERT_EQ(db.SelectTendons({1, 5, 3, 3}, {1, 5, 3, 3}), 1);
    // The count is 1 although four rows can be read. A caller that wants just the one row must
    // stop after the first read and not loop until the end.
    EXPECT_EQ(readAll(true), (std::vector<std::string>{"1,5,3,3", "1,5,3,4", "1,6,0,0", "2,5,0,0"}));

    // Backwards: the row first, then the rows before it in key order, then 2.
    ASSERT_EQ(db.SelectTendons({1, 5, 1, 1}, {1, 5, 1, 1}), 1);
    // The first backward read returns the sought row itself, as the first forward read does. The
    // row of negative keys comes last because it sorts below all the others.
    EXPECT_EQ(readAll(false), (std::vector<std::string>{"1,5,1,1", "1,5,1,0", "1,5,0,4", "1,5,0,3", "1,5,0,2",
                                                        "1,5,0,1", "1,5,0,0", "1,4,0,0", "-1,-2,-3,-4"}));
    typTENDONINF r;
    EXPECT_EQ(db.ReadPrevTendon(r), kReadEnd);

    // A key that does not exist: 0, and nothing to read either way.
    ASSERT_EQ(db.SelectTendons({1, 5, 1, 7}, {1, 5, 1, 7}), 0);
    EXPECT_EQ(db.ReadNextTendon(r), kReadEnd);
    EXPECT_EQ(db.ReadPrevTendon(r), kReadEnd);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(TendonCatalogueNulls, NullColumnsReadAsTheirDefaults)
{
    testing::ScratchFolder dir;
    // Only the key gets real values here; the columns listed below are stored as explicit Nulls.
    Row nulls{{"TD_CODE", 1}, {"TD_MECODE", 2}, {"TD_STCODE", 0}, {"TD_NUM", 0}};
    for (const char* column :
         {"TD_FLG", "TD_NAME", "TD_MAN1", "TD_FIX2", "TD_RNG1", "TD_TENLDSI", "TD_SSL_F", "TD_SAKU5", "TD_PLTH10"})
        nulls.emplace_back(column, Value());
    testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), {nulls});

    RecordingMessageSink sink;
    // No counter is passed this time: the generation argument is optional.
    TendonDb db(dir.path(), sink);
    ASSERT_TRUE(db.OpenTendonDB());
    ASSERT_EQ(db.SelectTendons({1, 2, 0, 0}, {1, 2, 0, 0}), 1);
    typTENDONINF r;
    // Old values are put in first, so the checks below prove that a Null overwrites the field with
    // its default and does not merely skip it.
    r.strName = "old";
    r.usrMinLen[0].intMan = 5;
    ASSERT_EQ(db.ReadNextTendon(r), kReadDone);
    EXPECT_EQ(r.strFlg, "0"); // so the calculation passes it over
    EXPECT_EQ(r.strName, "");
    EXPECT_EQ(r.usrMinLen[0].intMan, 0);
    // Numbered columns count from 1 and array elements from 0: TD_FIX2 lands in element 1,
    // TD_SAKU5 in element 4 and TD_PLTH10 in element 9.
    EXPECT_EQ(r.usrMinLen[1].intFix, 0);
    EXPECT_EQ(r.usrMinLen[0].intRng, 0);
    EXPECT_EQ(r.lngTenLd[1], 0);
    EXPECT_EQ(r.sngSslF, 0.0f);
    EXPECT_EQ(r.intSaku[4], 0);
    EXPECT_EQ(r.usrPlate[9].sngPltH, 0.0f);
}

// Every field a different value, so that a column mapped to the wrong field shows.
typTENDONINF everyFieldSet(typTENDONKEY key)
{
    typTENDONINF r;
    r.intCode = key.intCode;
    r.intMeCode = key.intMeCode;
    r.intStCode = key.intStCode;
    r.intNum = key.intNum;
    r.strFlg = "1";
    r.strName = "φ12.7 ７本より";
    // Records are compared with ==, so a value such as 12.7f, which has no exact binary form, must
    // come back from the file as the very same float.
    r.sngDiameter = 12.7f;
    r.sngSyutyou = 79.8f;
    r.lngTenLd = {18700, 183000};
    r.lngSurLd = {15900, 156000};
    r.intRemain = 1500;
    // The four values move with the plate number, so plates stored in the wrong slot show up: slot
    // 0 holds 100, 20, 30.5 and 40.25, slot 9 holds 109, 29, 39.5 and 49.25.
    for (int p = 0; p < kTendonPlateCount; ++p)
        r.usrPlate[p] = {static_cast<std::int16_t>(100 + p), static_cast<std::int16_t>(20 + p), 30.5f + p, 40.25f + p};
    r.intN = 3;
    r.usrMinLen[0] = {11, 12, 13};
    r.usrMinLen[1] = {21, 22, 23};
    r.intSslLsa = 31;
    r.sngSslD2 = 32.5f;
    r.intSslL1 = 33;
    r.intSslL2 = 34;
    r.sngSslD3 = 35.5f;
    r.intSslL3 = 36;
    r.sngSslDs = 37.5f;
    r.sngSslF = 38.5f;
    r.sngSslShiatutai = 0.395f;
    r.intSaku = {115, 135, 0, 146, 165};
    r.intOpcL = 41;
    r.intOpcS = 42;
    r.sngRsiDt = 43.5f;
    r.sngRsiMansyon = 44.5f;
    r.sngKusabiSentanLen = 45.5f;
    return r;
}

TEST_F(TendonCatalogue, SaveAddsThenEditsAndDeleteRemoves)
{
    const typTENDONKEY key{3, 1, 2, 7};
    const auto before = static_cast<std::int64_t>(fixtureRows().size());
    // A count of 0 proves that the key is free, so the first save below must add a row and the
    // second must edit it.
    ASSERT_EQ(db.SelectTendons(key, key), 0);

    typTENDONINF rec = everyFieldSet(key);
    ASSERT_EQ(db.SaveTendon(rec), kWriteDone);
    ASSERT_EQ(db.SelectTendons(key, key), 1);
    typTENDONINF back;
    ASSERT_EQ(db.ReadNextTendon(back), kReadDone);
    EXPECT_EQ(back, rec);

    rec.strName = "changed";
    // The last plate slot is changed as well, so an edit that wrote only the leading columns would
    // fail the comparison.
    rec.usrPlate[9].sngNut = 99.5f;
    ASSERT_EQ(db.SaveTendon(rec), kWriteDone);
    ASSERT_EQ(db.SelectTendons(key, key), 1);
    ASSERT_EQ(db.ReadNextTendon(back), kReadDone);
    EXPECT_EQ(back, rec);

    // The catalogue holds its file while open, so it is closed before the row count is taken by
    // path and opened again for the delete.
    ASSERT_TRUE(db.CloseTendonDB());
    EXPECT_EQ(testing::rowCount(db.FilePath(), "TENDON"), before + 1); // edited in place, not added twice
    ASSERT_TRUE(db.OpenTendonDB());

    EXPECT_EQ(db.DeleteTendon(rec), kWriteDone);
    EXPECT_EQ(db.SelectTendons(key, key), 0);
    EXPECT_EQ(db.DeleteTendon(key), kWriteDone); // nothing left to delete
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_TRUE(db.CloseTendonDB());
    EXPECT_EQ(testing::rowCount(db.FilePath(), "TENDON"), before);
    // The second delete found no row and so does not count, although it also returned kWriteDone.
    EXPECT_EQ(generation.value(), 3u); // two saves and one delete changed the table
}

TEST_F(TendonCatalogue, SaveOrDeleteBetweenReadsReplacesTheSelection)
{
    ASSERT_EQ(db.SelectTendons({1, 5, 0, 0}, {1, 5, 0, 9999}), 5);
    typTENDONINF r;
    ASSERT_EQ(db.ReadNextTendon(r), kReadDone);
    ASSERT_EQ(db.ReadNextTendon(r), kReadDone);
    EXPECT_EQ(keyText(r), "1,5,0,1");

    // Saving an existing row: the next read starts at that row, not at 1,5,0,2.
    typTENDONINF saved = everyFieldSet({1, 5, 3, 3});
    // A loop that saves while reading a range has to select the range again afterwards; otherwise
    // it goes on from the saved row and never returns to the rest of its range.
    ASSERT_EQ(db.SaveTendon(saved), kWriteDone);
    ASSERT_EQ(db.ReadNextTendon(r), kReadDone);
    EXPECT_EQ(keyText(r), "1,5,3,3");
    ASSERT_EQ(db.ReadNextTendon(r), kReadDone);
    EXPECT_EQ(keyText(r), "1,5,3,4");

    // After a delete the first read gives the row that followed the deleted one.
    ASSERT_EQ(db.DeleteTendon(typTENDONKEY{1, 5, 2, 2}), kWriteDone);
    ASSERT_EQ(db.ReadNextTendon(r), kReadDone);
    EXPECT_EQ(keyText(r), "1,5,2,3");
}

TEST_F(TendonCatalogue, FailedSaveShowsTheBoxAndLeavesTheTableUnchanged)
{
    ASSERT_TRUE(db.CloseTendonDB());
    // A catalogue whose table lacks a column the record writes.
    testing::ScratchFolder other;
    std::vector<Row> rows{tendonRow(1, 1, 0, 0)};
    testing::createCatalogue(other.path(), kTendonFileName, testing::withoutColumn(TendonSchema(), "TD_OPCS"), rows);
    // This catalogue shares the fixture's sink and counter, so the two boxes and the unchanged
    // counter checked below are its own results.
    TendonDb broken(other.path(), sink, &generation);
    // Opening succeeds without the column; its absence only comes to light when a record is
    // written.
    ASSERT_TRUE(broken.OpenTendonDB());

    // The key (1, 1, 0, 0) exists, so this save takes the edit path; the one with number 1 below
    // takes the add path. Both must fail in the same way.
    typTENDONINF edit = everyFieldSet({1, 1, 0, 0});
    EXPECT_EQ(broken.SaveTendon(edit), kWriteFailed);
    typTENDONINF add = everyFieldSet({1, 1, 0, 1});
    EXPECT_EQ(broken.SaveTendon(add), kWriteFailed);
    ASSERT_EQ(sink.messages.size(), 2u);
    for (const Message& m : sink.messages) {
        EXPECT_EQ(m.caption, "ＤＢエラー");
        EXPECT_EQ(m.icon, MessageIcon::Critical);
        // Errors after a successful open name the file without its folder, whereas a failed open
        // shows the full path.
        EXPECT_EQ(m.text.rfind(testing::dbErrorHead("dbTENDON.sqlite", DbError::kItemNotFound), 0), 0u) << m.text;
    }
    EXPECT_EQ(generation.value(), 0u);
    ASSERT_TRUE(broken.CloseTendonDB());
    const auto path = other.file(kTendonFileName);
    EXPECT_EQ(testing::rowCount(path, "TENDON"), 1);
    // The edit carried a new name too. The old one is still there, so a failed save leaves none of
    // its columns behind.
    EXPECT_EQ(testing::cellOf(path, "TENDON", "TD_NAME", "TD_NUM = ?", {0}), Value("1-1-0-0"));
}

TEST(TendonCatalogueFailures, UnusableFilesShowTheBoxWithTheFullPath)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
        int number;
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}, DbError::kFileNotFound},
        {"not a database", [](const std::filesystem::path& p) { testing::writeGarbage(p); },
         DbError::kUnrecognizedFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScratchFolder dir;
        // The file is prepared before the catalogue is opened; for the missing file the callback
        // does nothing and the folder stays empty.
        c.prepare(dir.file(kTendonFileName));
        RecordingMessageSink sink;
        TendonDb db(dir.path(), sink);
        EXPECT_FALSE(db.OpenTendonDB());
        const Message& m = testing::onlyMessage(sink);
        const std::string full = dir.file(kTendonFileName).string();
        EXPECT_EQ(m.text.rfind(testing::dbErrorHead(full, c.number), 0), 0u) << m.text;
        EXPECT_EQ(m.caption, "ＤＢエラー");
        // Nothing is open: a selection fails with the box, a read raises.
        EXPECT_EQ(db.SelectTendons({1, 0, 0, 0}, {1, 9, 9, 9}), kDbFailed);
        EXPECT_EQ(sink.messages.size(), 2u);
        typTENDONINF r;
        // Selecting reports its failure by return value and box, but reading without an open table
        // throws, so a caller must check the open or the selection before it reads.
        EXPECT_THROW(db.ReadNextTendon(r), DbError);
        EXPECT_FALSE(db.CloseTendonDB());
    }
}

TEST_F(TendonCatalogue, FileInUseAndAMissingTableAreRefusedWithTheBox)
{
    // Our own open holds the file: a second opener is refused.
    RecordingMessageSink otherSink;
    TendonDb second(dir.path(), otherSink);
    EXPECT_FALSE(second.OpenTendonDB());
    EXPECT_EQ(testing::onlyMessage(otherSink).text.rfind(
                  testing::dbErrorHead(dir.file(kTendonFileName).string(), DbError::kFileInUse), 0),
              0u);
    ASSERT_TRUE(db.CloseTendonDB());
    otherSink.messages.clear();
    // The same object opens the file once the first holder has let go, so a refused open does not
    // spoil it for a later try.
    EXPECT_TRUE(second.OpenTendonDB());
    EXPECT_TRUE(second.CloseTendonDB());

    // A file without the table: false, the box naming the file, and the file
    // is not left locked.
    testing::ScratchFolder empty;
    {
        catalogdb::CatalogDatabase db2(empty.file(kTendonFileName), {.create = true});
        // The file becomes a valid database holding only another table. The block ends here so
        // that db2 is destroyed, and its file closed, before the next open.
        db2.createTable(FileVersionSchema());
    }
    TendonDb noTable(empty.path(), otherSink);
    EXPECT_FALSE(noTable.OpenTendonDB());
    ASSERT_EQ(otherSink.messages.size(), 1u);
    EXPECT_NE(otherSink.messages[0].text.find(empty.file(kTendonFileName).string()), std::string::npos);
    // noTable still exists at this point, so this open succeeds only if the failed one released
    // the file by itself.
    EXPECT_NO_THROW(catalogdb::CatalogDatabase(empty.file(kTendonFileName)));
}

TEST(TendonCatalogueLimits, RangeOfMoreThan32767RowsFails)
{
    testing::ScratchFolder dir;
    {
        catalogdb::CatalogDatabase db(dir.file(kTendonFileName), {.create = true});
        db.createTable(TendonSchema());
        // Specifications 0 .. 32766 of type 0, and one of type 1.
        db.execute("WITH RECURSIVE n(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM n WHERE v < 32766) "
                   "INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM) SELECT 1, 1, 0, v FROM n");
        // The statement above gives 32767 rows; this one more brings the table to 32768, one
        // beyond what a 16-bit signed count can hold.
        db.execute("INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM) VALUES (1, 1, 1, 0)");
    }
    RecordingMessageSink sink;
    TendonDb db(dir.path(), sink);
    ASSERT_TRUE(db.OpenTendonDB());
    EXPECT_EQ(db.SelectTendons({1, 1, 0, 0}, {1, 1, 0, 32767}), 32767); // just fits
    EXPECT_TRUE(sink.messages.empty());
    // Raising the upper type to 1 takes in the extra row. The selection then fails as a whole and
    // does not return a wrapped or shortened count.
    EXPECT_EQ(db.SelectTendons({1, 1, 0, 0}, {1, 1, 1, 32767}), kDbFailed);
    EXPECT_EQ(testing::onlyMessage(sink).text.rfind(testing::dbErrorHead("dbTENDON.sqlite", VbError::kOverflow), 0),
              0u);
}

} // namespace
} // namespace tarvek::anchor

/*
 * Runs the plate and nut name catalogue against a small database file. The fixture writes a fresh
 * file into a scratch folder before each test, opens it through NameDb and collects the error
 * boxes in a recording sink. The tests then go two ways: single names looked up by key and
 * variant, and whole records selected, read, saved and deleted. A lookup treats a Null name as an
 * error, while a record read turns it into an empty text. The file is inspected by path only while
 * the catalogue is closed.
 */
#include "anchorcalc/engine/basDB_NAME.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchorcalc/tests/CatalogFixture.h"
#include "platform/catalogdb/DbError.h"
#include "platform/catalogdb/Value.h"

namespace tarvek::anchor {
namespace {

using basDB_NAME::NameDb;
using catalogdb::DbError;
using catalogdb::Value;
using testing::Row;

// Method (1, 2) with every name set, (1, 4) with a Null plate name 1.
std::vector<Row> fixtureRows()
{
    Row full{{"NM_CODE", 1}, {"NM_MECODE", 2}};
    for (int p = 1; p <= 10; ++p) {
        // Columns count from 1 and lookup indexes from 0, so index 4 reads column 5 and finds
        // "P5".
        full.emplace_back(NumberedColumn("NM_PLATE", p), "P" + std::to_string(p));
        full.emplace_back(NumberedColumn("NM_NAT", p), "N" + std::to_string(p));
    }
    Row nulls{{"NM_CODE", 1}, {"NM_MECODE", 4}, {"NM_PLATE1", Value()}, {"NM_NAT1", Value()}};
    return {full, nulls};
}

class NameCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::createCatalogue(dir.path(), kNameFileName, NameSchema(), fixtureRows());
        ASSERT_TRUE(db.OpenNameDB());
    }

    // The folder and the sink stand before db, since members are built in order of declaration and
    // db takes both when it is built.
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    NameDb db{dir.path(), sink};
};

TEST_F(NameCatalogue, LookupsByZeroBasedVariant)
{
    struct Case {
        std::int16_t index;
        const char* plate;
        const char* nut;
    };
    for (const Case& c : {Case{0, "P1", "N1"}, Case{4, "P5", "N5"}, Case{9, "P10", "N10"}}) {
        std::string name;
        ASSERT_TRUE(db.GetPlateName(1, 2, c.index, name));
        EXPECT_EQ(name, c.plate);
        ASSERT_TRUE(db.GetNutName(1, 2, c.index, name));
        EXPECT_EQ(name, c.nut);
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(NameCatalogue, MissingRowNullNameAndBadIndexLeaveTheName)
{
    struct Case {
        const char* what;
        std::int16_t meCode;
        std::int16_t index;
        int errorNumber; // 0: no box
    };
    const Case cases[] = {
        {"method without a row", 3, 0, 0},
        {"Null name", 4, 0, Value::kInvalidUseOfNull},
        {"variant 11", 2, 10, DbError::kItemNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.messages.clear();
        std::string name = "unchanged";
        EXPECT_FALSE(db.GetPlateName(1, c.meCode, c.index, name));
        EXPECT_FALSE(db.GetNutName(1, c.meCode, c.index, name));
        EXPECT_EQ(name, "unchanged");
        if (c.errorNumber == 0) {
            EXPECT_TRUE(sink.messages.empty());
        } else {
            // Each failing lookup shows one box, the plate's first and the nut's second, so entry
            // 1 belongs to GetNutName.
            ASSERT_EQ(sink.messages.size(), 2u);
            // rfind with start 0 can match only at position 0, which makes it a starts-with test;
            // the text after the head stays unchecked.
            EXPECT_EQ(sink.messages[1].text.rfind(testing::dbErrorHead("dbNAME.sqlite", c.errorNumber), 0), 0u);
        }
    }
    // The Null names read as empty texts into a record.
    ASSERT_EQ(db.SelectNames({1, 4}, {1, 4}), 1);
    typNAMEINF r;
    r.strPlate[0] = "old";
    ASSERT_EQ(db.ReadNextName(r), kReadDone);
    EXPECT_EQ(r.strPlate[0], "");
    EXPECT_EQ(r.strNat[0], "");
    EXPECT_EQ(db.SelectNames({1, 3}, {1, 3}), 0);
}

TEST_F(NameCatalogue, ClearedRecordSavedUnderANewKeyAddsEmptyNames)
{
    typNAMEINF r;
    ASSERT_EQ(db.SelectNames({1, 2}, {1, 2}), 1);
    ASSERT_EQ(db.ReadNextName(r), kReadDone);
    basDB_NAME::ClearNameRecord(r);
    EXPECT_EQ(r, typNAMEINF{});
    r.intCode = 9;
    r.intMeCode = 1;
    // No row has the key (9, 1), so the save adds one: two fixture rows and this one give the
    // count of 3 below, and the row (1, 2) that was read stays.
    ASSERT_EQ(db.SaveName(r), kWriteDone);

    // Deleting a method that has no row changes nothing.
    EXPECT_EQ(db.DeleteName(typNAMEKEY{9, 2}), kWriteDone);
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_TRUE(db.CloseNameDB());

    const auto path = dir.file(kNameFileName);
    EXPECT_EQ(testing::rowCount(path, "NAME"), 3);
    // Empty texts, not Nulls, so the lookups succeed on them.
    for (const char* column : {"NM_PLATE1", "NM_NAT10"})
        EXPECT_EQ(testing::cellOf(path, "NAME", column, "NM_CODE = ? AND NM_MECODE = ?", {9, 1}), Value(""));

    ASSERT_TRUE(db.OpenNameDB());
    std::string name = "x";
    EXPECT_TRUE(db.GetNutName(9, 1, 9, name));
    EXPECT_EQ(name, "");
    EXPECT_EQ(db.DeleteName(r), kWriteDone);
    EXPECT_EQ(db.SelectNames({9, 1}, {9, 1}), 0);
}

TEST_F(NameCatalogue, RangeReadsEveryMethodOfTheClass)
{
    ASSERT_EQ(db.SelectNames({1, 0}, {1, 999}), 2);
    typNAMEINF r;
    ASSERT_EQ(db.ReadNextName(r), kReadDone);
    EXPECT_EQ(r.intMeCode, 2);
    EXPECT_EQ(r.strNat[9], "N10");
    ASSERT_EQ(db.ReadNextName(r), kReadDone);
    EXPECT_EQ(r.intMeCode, 4);
    EXPECT_EQ(db.ReadNextName(r), kReadEnd);
    // The read that reports the end leaves the record as the last row filled it.
    EXPECT_EQ(r.intMeCode, 4);
}

} // namespace
} // namespace tarvek::anchor

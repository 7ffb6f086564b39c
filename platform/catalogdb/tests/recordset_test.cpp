#include "platform/catalogdb/Recordset.h"

#include <gtest/gtest.h>

#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/tests/catalog_test_support.h"

namespace tarvek::catalogdb {
namespace {

using testing::fillTendons;
using testing::keyText;
using testing::ScratchDir;

int dbErrorOf(auto&& action)
{
    try {
        action();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

// All keys from the current row to EOF.
std::vector<std::string> walkForward(Recordset& rs)
{
    std::vector<std::string> keys;
    for (; !rs.eof(); rs.moveNext())
        keys.push_back(keyText(rs));
    return keys;
}

class CatalogRecordset : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.open(dir.file("dbTENDON.db"), {.create = true});
        fillTendons(db);
    }

    std::vector<std::string> box(std::vector<Value> low, std::vector<Value> high)
    {
        auto rs = db.selectKeyBox("TENDON", {"TD_CODE", "TD_MECODE", "TD_STCODE", "TD_NUM"}, low, high);
        const auto count = rs.recordCount();
        auto keys = walkForward(rs);
        EXPECT_EQ(keys.size(), count);
        return keys;
    }

    std::size_t countInFile()
    {
        return static_cast<std::size_t>(db.openQuery("SELECT count(*) AS n FROM TENDON").field("n").asInt32());
    }

    ScratchDir dir;
    CatalogDatabase db;
};

TEST_F(CatalogRecordset, KeyBoxBoundsEveryKeyPartOnItsOwn)
{
    struct Case {
        std::vector<Value> low, high;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        // From type 2 number 0: every number of types 2 and 3, number 0 of type 3 included.
        {{1, 5, 2, 0},
         {1, 5, 9999, 9999},
         {"1,5,2,0", "1,5,2,1", "1,5,2,2", "1,5,2,3", "1,5,2,4", "1,5,3,0", "1,5,3,1", "1,5,3,2", "1,5,3,3",
          "1,5,3,4"}},
        // From type 2 number 3: numbers 0-2 are left out of every type, not only of type 2.
        {{1, 5, 2, 3}, {1, 5, 9999, 9999}, {"1,5,2,3", "1,5,2,4", "1,5,3,3", "1,5,3,4"}},
        // Open ranges over methods; the rows come in key order whatever the insert order.
        {{1, 0, 0, 0}, {1, 999, 99, 0}, {"1,4,0,0", "1,5,0,0", "1,5,1,0", "1,5,2,0", "1,5,3,0", "1,6,0,0"}},
        {{-9, -9, -9, -9}, {-1, -1, -1, -1}, {"-1,-2,-3,-4"}},
        {{7, 0, 0, 0}, {9, 99, 99, 99}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low[0].asText() + "," + c.low[2].asText() + "," + c.low[3].asText());
        EXPECT_EQ(box(c.low, c.high), c.keys);
    }
}

TEST_F(CatalogRecordset, EmptySelectionStartsAtEndAndStaysThere)
{
    auto rs = db.selectKeyBox("TENDON", {"TD_CODE", "TD_MECODE"}, {7, 0}, {9, 99});
    EXPECT_EQ(rs.recordCount(), 0u);
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    rs.moveFirst();
    rs.moveNext();
    rs.movePrevious();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(dbErrorOf([&] { rs.field("TD_NAME"); }), DbError::kNoCurrentRecord);
    EXPECT_EQ(dbErrorOf([&] { rs.bookmark(); }), DbError::kNoCurrentRecord);
}

// The reading pattern of the catalogue modules: remember the row, move on,
// and go back to the remembered row when the move ran off the end.
TEST_F(CatalogRecordset, MovingPastTheLastRowStaysAtEnd)
{
    auto rs = db.selectKeyBox("TENDON", {"TD_CODE", "TD_MECODE", "TD_STCODE", "TD_NUM"}, {1, 5, 3, 3}, {1, 5, 3, 4});
    ASSERT_EQ(rs.recordCount(), 2u);
    EXPECT_EQ(keyText(rs), "1,5,3,3");
    rs.moveNext();
    const Bookmark last = rs.bookmark();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.bof());
    rs.moveNext();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.gotoBookmark(last);
    EXPECT_EQ(keyText(rs), "1,5,3,4");
    // Backwards the same way: before the first row is BOF, and stays there.
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    rs.moveNext();
    EXPECT_EQ(keyText(rs), "1,5,3,3");
    rs.moveLast();
    rs.moveNext();
    rs.movePrevious(); // from EOF back onto the last row
    EXPECT_EQ(keyText(rs), "1,5,3,4");
}

TEST_F(CatalogRecordset, SeekFindsTheKeyAndWalksOnPastIt)
{
    auto rs = db.openTable("TENDON");
    EXPECT_EQ(rs.recordCount(), 24u);
    EXPECT_EQ(keyText(rs), "-1,-2,-3,-4"); // key order, negative keys first

    ASSERT_TRUE(rs.seek({1, 5, 3, 3}));
    EXPECT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.field("TD_NAME").asText(), "1-5-3-3");
    // Reading on leaves the sought type and method behind.
    EXPECT_EQ(walkForward(rs), (std::vector<std::string>{"1,5,3,3", "1,5,3,4", "1,6,0,0", "2,5,0,0"}));

    // Backwards from a specification: the rows before it, in key order.
    ASSERT_TRUE(rs.seek({1, 5, 1, 1}));
    std::vector<std::string> back;
    for (; !rs.bof(); rs.movePrevious())
        back.push_back(keyText(rs));
    EXPECT_EQ(back, (std::vector<std::string>{"1,5,1,1", "1,5,1,0", "1,5,0,4", "1,5,0,3", "1,5,0,2", "1,5,0,1",
                                              "1,5,0,0", "1,4,0,0", "-1,-2,-3,-4"}));

    // Fewer parts than the key: the first row of that prefix.
    ASSERT_TRUE(rs.seek({1, 5}));
    EXPECT_EQ(keyText(rs), "1,5,0,0");
    ASSERT_TRUE(rs.seek({-1, -2, -3, -4}));
    EXPECT_EQ(rs.field("TD_TENLD").asInt32(), -3004);

    EXPECT_FALSE(rs.seek({1, 5, 4, 0}));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(dbErrorOf([&] { rs.seek({1, 5, 0, 0, 0}); }), VbError::kInvalidArgument);
}

TEST_F(CatalogRecordset, SeekMissThenAddNewAddsTheRow)
{
    auto rs = db.openTable("TENDON");
    ASSERT_FALSE(rs.seek({1, 5, 0, 9}));
    rs.addNew();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::AddNew);
    rs.setField("TD_CODE", 1);
    rs.setField("TD_MECODE", 5);
    rs.setField("TD_STCODE", 0);
    rs.setField("TD_NUM", 9);
    rs.setField("TD_NAME", "SEEE F70TA");
    rs.setField("TD_SYUTYOU", Value(79.8f));
    rs.update();

    EXPECT_EQ(rs.editMode(), Recordset::EditMode::None);
    EXPECT_EQ(rs.recordCount(), 25u);
    EXPECT_EQ(countInFile(), 25u);
    EXPECT_EQ(keyText(rs), "1,5,0,9"); // the new row is current, in its place
    rs.moveNext();
    EXPECT_EQ(keyText(rs), "1,5,1,0");
    ASSERT_TRUE(rs.seek({1, 5, 0, 9}));
    EXPECT_EQ(rs.field("TD_NAME").asText(), "SEEE F70TA");
    EXPECT_EQ(rs.field("TD_SYUTYOU").asSingle(0), 79.8f);
    EXPECT_EQ(db.openQuery("SELECT TD_SYUTYOU FROM TENDON WHERE TD_SYUTYOU = 79.8").recordCount(), 1u);
}

TEST_F(CatalogRecordset, NullReadsAsTheDefaultAndAddedRowsTakeColumnDefaults)
{
    auto rs = db.openTable("TENDON");
    rs.addNew();
    EXPECT_EQ(rs.field("TD_FLG"), Value("0")); // the column's default while building
    rs.setField("TD_CODE", 9);
    rs.update();

    ASSERT_TRUE(rs.seek({9, 0, 0, 0})); // unset key parts took their defaults
    EXPECT_EQ(rs.field("TD_FLG").asText("0"), "0");
    EXPECT_TRUE(rs.field("TD_NAME").isNull());
    EXPECT_EQ(rs.field("TD_NAME").asText(""), "");
    EXPECT_EQ(rs.field("TD_SYUTYOU").asSingle(0), 0.0f);
    EXPECT_EQ(rs.field("TD_TENLD").asInt32(0), 0);
    try {
        rs.field("TD_TENLD").asInt32(); // a field that must hold a value
        ADD_FAILURE() << "Null read without a default";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), Value::kInvalidUseOfNull);
    }
}

TEST_F(CatalogRecordset, SeekHitThenEditUpdatesInPlace)
{
    auto rs = db.openTable("TENDON");
    auto other = db.openTable("TENDON");
    ASSERT_TRUE(other.seek({1, 5, 2, 4}));

    ASSERT_TRUE(rs.seek({1, 5, 2, 2}));
    rs.edit();
    rs.setField("TD_NAME", "renamed");
    rs.setField("TD_TENLD", "2500"); // a numeric text goes in as a number
    rs.update();

    EXPECT_EQ(rs.recordCount(), 24u);
    EXPECT_EQ(keyText(rs), "1,5,2,2");
    auto check = db.openQuery("SELECT TD_NAME, TD_TENLD, typeof(TD_TENLD) AS t FROM TENDON WHERE TD_CODE = ? AND "
                              "TD_MECODE = ? AND TD_STCODE = ? AND TD_NUM = ?",
                              {1, 5, 2, 2});
    ASSERT_EQ(check.recordCount(), 1u);
    EXPECT_EQ(check.field("TD_NAME").asText(), "renamed");
    EXPECT_EQ(check.field("t").asText(), "integer");
    EXPECT_EQ(check.field("TD_TENLD").asInt32(), 2500);

    // Another recordset on the same file sees the change and keeps its place.
    EXPECT_EQ(keyText(other), "1,5,2,4");
    other.movePrevious();
    other.movePrevious();
    EXPECT_EQ(other.field("TD_NAME").asText(), "renamed");
}

TEST_F(CatalogRecordset, EditingTheKeyMovesTheRowToItsNewPlace)
{
    auto rs = db.openTable("TENDON");
    ASSERT_TRUE(rs.seek({1, 4, 0, 0}));
    const Bookmark mark = rs.bookmark();
    rs.edit();
    rs.setField("TD_MECODE", 7);
    rs.update();
    EXPECT_EQ(keyText(rs), "1,7,0,0");
    rs.moveNext();
    EXPECT_EQ(keyText(rs), "2,5,0,0");
    rs.gotoBookmark(mark); // the bookmark follows the row
    EXPECT_EQ(keyText(rs), "1,7,0,0");
    EXPECT_FALSE(rs.seek({1, 4, 0, 0}));
}

TEST_F(CatalogRecordset, DeleteRemovesTheRowAndStandsOnTheNextOne)
{
    auto rs = db.openTable("TENDON");
    ASSERT_TRUE(rs.seek({1, 5, 3, 4}));
    const Bookmark deleted = rs.bookmark();
    rs.deleteCurrent();
    EXPECT_EQ(keyText(rs), "1,6,0,0");
    EXPECT_EQ(rs.recordCount(), 23u);
    EXPECT_EQ(countInFile(), 23u);
    EXPECT_EQ(dbErrorOf([&] { rs.gotoBookmark(deleted); }), DbError::kRecordDeleted);

    rs.moveLast();
    rs.deleteCurrent();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(dbErrorOf([&] { rs.deleteCurrent(); }), DbError::kNoCurrentRecord);

    // Round trip: what was deleted can be added again.
    rs.addNew();
    for (const auto& [name, v] : {std::pair{"TD_CODE", 2}, {"TD_MECODE", 5}, {"TD_STCODE", 0}, {"TD_NUM", 0}})
        rs.setField(name, v);
    rs.update();
    EXPECT_EQ(countInFile(), 23u);
    EXPECT_TRUE(rs.seek({2, 5, 0, 0}));
}

TEST_F(CatalogRecordset, SeeingWritesMadeBehindItsBack)
{
    auto rs = db.openTable("TENDON");
    ASSERT_TRUE(rs.seek({1, 5, 1, 1}));
    db.execute("DELETE FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = 5 AND TD_STCODE = 1 AND TD_NUM = 1");
    // Its row is gone: the cursor is on the row that followed it.
    EXPECT_EQ(rs.recordCount(), 23u);
    EXPECT_EQ(keyText(rs), "1,5,1,2");
    db.execute("UPDATE TENDON SET TD_NAME = ? WHERE TD_CODE = 1 AND TD_MECODE = 5 AND TD_STCODE = 1 AND TD_NUM = 2",
               {"changed"});
    EXPECT_EQ(rs.field("TD_NAME").asText(), "changed");
}

TEST_F(CatalogRecordset, ValuesGoInVerbatimOrAreRefused)
{
    auto rs = db.openTable("TENDON");
    ASSERT_TRUE(rs.seek({1, 5, 0, 0}));
    rs.edit();
    const std::string evil = "x'); DROP TABLE TENDON; --";
    rs.setField("TD_NAME", evil);
    rs.setField("TD_TENLD", 2.5); // a real into a whole-number column rounds half to even
    EXPECT_EQ(dbErrorOf([&] { rs.setField("TD_TENLD", "abc"); }), DbError::kConversionError);
    EXPECT_EQ(dbErrorOf([&] { rs.setField("TD_SYUTYOU", "12,5"); }), DbError::kConversionError);
    EXPECT_EQ(dbErrorOf([&] { rs.setField("NO_SUCH", 1); }), DbError::kItemNotFound);
    rs.update();
    EXPECT_TRUE(db.tableExists("TENDON"));
    ASSERT_TRUE(rs.seek({1, 5, 0, 0}));
    EXPECT_EQ(rs.field("TD_NAME").asText(), evil);
    EXPECT_EQ(rs.field("td_tenld"), Value(2)); // field names ignore ASCII case
}

TEST_F(CatalogRecordset, MisuseIsReportedWithTheEnginesNumbers)
{
    auto rs = db.openTable("TENDON");
    EXPECT_EQ(dbErrorOf([&] { rs.update(); }), DbError::kUpdateWithoutEdit);
    EXPECT_EQ(dbErrorOf([&] { rs.cancelUpdate(); }), DbError::kUpdateWithoutEdit);
    EXPECT_EQ(dbErrorOf([&] { rs.setField("TD_NAME", "x"); }), DbError::kUpdateWithoutEdit);
    EXPECT_EQ(dbErrorOf([&] { rs.field("NO_SUCH"); }), DbError::kItemNotFound);
    EXPECT_TRUE(rs.hasField("TD_NAME"));
    EXPECT_FALSE(rs.hasField("MT_MEDISPNO"));

    // A pending edit is abandoned by a move and can be cancelled.
    rs.edit();
    rs.setField("TD_NAME", "never written");
    rs.moveNext();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::None);
    rs.edit();
    rs.cancelUpdate();
    EXPECT_EQ(db.openQuery("SELECT * FROM TENDON WHERE TD_NAME = ?", {"never written"}).recordCount(), 0u);

    auto query = db.openQuery("SELECT * FROM TENDON");
    EXPECT_EQ(query.type(), Recordset::Type::Query);
    EXPECT_EQ(dbErrorOf([&] { query.addNew(); }), DbError::kNotSupported);
    EXPECT_EQ(dbErrorOf([&] { query.seek({1}); }), DbError::kNotSupported);
    EXPECT_EQ(dbErrorOf([&] { query.deleteCurrent(); }), DbError::kNotSupported);
    EXPECT_EQ(dbErrorOf([&] { db.openTable("NoSuchTable"); }), DbError::kTableNotFound);
    EXPECT_EQ(db.lastErrorNumber(), DbError::kTableNotFound);
}

TEST_F(CatalogRecordset, TableWithoutKeyIsKeptInRowOrderAndCannotBeSought)
{
    db.createTable({"FileVersionTBL", {{"FileVersion", ColumnType::Text, std::nullopt}}, {}});
    auto rs = db.openTable("FileVersionTBL");
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.keyFieldNames().empty());
    rs.addNew();
    rs.setField("FileVersion", "14.00");
    rs.update();
    rs.edit();
    rs.setField("FileVersion", "14.02");
    rs.update();
    EXPECT_EQ(dbErrorOf([&] { rs.seek({1}); }), DbError::kNoCurrentIndex);
    auto version = db.openQuery("SELECT * FROM FileVersionTBL");
    ASSERT_EQ(version.recordCount(), 1u);
    EXPECT_EQ(version.field("FileVersion").asText(), "14.02");
}

} // namespace
} // namespace tarvek::catalogdb

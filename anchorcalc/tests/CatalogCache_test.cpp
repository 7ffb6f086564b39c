#include "anchorcalc/engine/CatalogCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "anchorcalc/tests/CatalogFixture.h"
#include "platform/catalogdb/DbError.h"

namespace tarvek::anchor {
namespace {

using basDB_TENDON::TendonDb;
using basDB_TMST::TmstDb;
using catalogdb::DbError;
using testing::Row;

Row tendonRow(int code, int me, int st, int num)
{
    return {{"TD_CODE", code},
            {"TD_MECODE", me},
            {"TD_STCODE", st},
            {"TD_NUM", num},
            {"TD_FLG", num % 2 == 0 ? "1" : "0"},
            {"TD_NAME", "spec" + std::to_string(num)},
            {"TD_TENLD", 1000 * st + num}};
}

std::vector<Row> tendonRows()
{
    std::vector<Row> rows{tendonRow(2, 5, 0, 0), tendonRow(1, 6, 0, 0), tendonRow(1, 4, 0, 0),
                          tendonRow(-1, -2, -3, -4)};
    for (int st = 3; st >= 0; --st)
        for (int num = 0; num < 4; ++num)
            rows.push_back(tendonRow(1, 5, st, num));
    return rows;
}

std::vector<Row> tmstRows()
{
    return {{{"MT_CODE", 1}, {"MT_MECODE", 5}, {"MT_MENAME", "five"}, {"MT_INTFLG", "1"}},
            {{"MT_CODE", 1}, {"MT_MECODE", 0}, {"MT_MENAME", "class"}},
            {{"MT_CODE", 1}, {"MT_MECODE", 6}, {"MT_MENAME", "six"}},
            {{"MT_CODE", 2}, {"MT_MECODE", 0}, {"MT_MENAME", "class 2"}}};
}

class CatalogCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), tendonRows());
        testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(), tmstRows());
    }

    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    CatalogGeneration generation;
    CatalogCache cache{dir.path(), sink, &generation};
};

// One step of a reading script: a selection (from, to) or a read.
struct Step {
    enum Kind { Select, Next, Prev } kind;
    typTENDONKEY from{}, to{};
};

std::vector<Step> readingScript()
{
    const auto sel = [](typTENDONKEY f, typTENDONKEY t) { return Step{Step::Select, f, t}; };
    const Step next{Step::Next};
    const Step prev{Step::Prev};
    return {
        // The calculation's forward search over a type and the types after it.
        sel({1, 5, 2, 0}, {1, 5, 9999, 9999}),
        next,
        next,
        next,
        next,
        next,
        next,
        next,
        next,
        next,
        next,
        prev,
        prev,
        // A box that leaves out low numbers of every type.
        sel({1, 5, 1, 2}, {1, 5, 9999, 9999}),
        next,
        next,
        next,
        next,
        next,
        next,
        next,
        next,
        // Stepping down from one specification: the row, then backwards through the table.
        sel({1, 5, 0, 2}, {1, 5, 0, 2}),
        prev,
        prev,
        prev,
        prev,
        prev,
        prev,
        prev,
        next,
        next,
        // Stepping up from one specification: forwards past the type and the method.
        sel({1, 5, 3, 2}, {1, 5, 3, 2}),
        next,
        next,
        next,
        next,
        next,
        next,
        next,
        // Keys that are not there, an empty box, negative keys.
        sel({1, 5, 9, 9}, {1, 5, 9, 9}),
        next,
        prev,
        sel({7, 0, 0, 0}, {9, 999, 99, 99}),
        next,
        prev,
        sel({-9, -9, -9, -9}, {0, 0, 0, 0}),
        next,
        next,
        prev,
    };
}

// The results of a script (return codes and keys read) on one reader.
template <class Reader> std::vector<std::string> runScript(Reader& select, const std::vector<Step>& script)
{
    std::vector<std::string> out;
    for (const Step& s : script) {
        typTENDONINF r;
        r.strName = "untouched";
        std::int16_t code = 0;
        switch (s.kind) {
        case Step::Select:
            code = select.select(s.from, s.to);
            break;
        case Step::Next:
            code = select.next(r);
            break;
        case Step::Prev:
            code = select.prev(r);
            break;
        }
        out.push_back(std::to_string(code) + ":" + std::to_string(r.intCode) + "," + std::to_string(r.intMeCode) + "," +
                      std::to_string(r.intStCode) + "," + std::to_string(r.intNum) + " " + r.strName + " " + r.strFlg +
                      " " + std::to_string(r.lngTenLd[0]));
    }
    return out;
}

struct FileReader {
    TendonDb& db;
    std::int16_t select(typTENDONKEY f, typTENDONKEY t) { return db.SelectTendons(f, t); }
    std::int16_t next(typTENDONINF& r) { return db.ReadNextTendon(r); }
    std::int16_t prev(typTENDONINF& r) { return db.ReadPrevTendon(r); }
};

struct CacheReader {
    CatalogCache& cache;
    std::int16_t select(typTENDONKEY f, typTENDONKEY t) { return cache.SelectTendons(f, t); }
    std::int16_t next(typTENDONINF& r) { return cache.ReadNextTendon(r); }
    std::int16_t prev(typTENDONINF& r) { return cache.ReadPrevTendon(r); }
};

TEST_F(CatalogCacheTest, AnswersLikeTheFile)
{
    const std::vector<Step> script = readingScript();
    TendonDb db(dir.path(), sink);
    ASSERT_TRUE(db.OpenTendonDB());
    FileReader file{db};
    const auto fromFile = runScript(file, script);
    ASSERT_TRUE(db.CloseTendonDB());

    CacheReader cached{cache};
    const auto fromCache = runScript(cached, script);
    ASSERT_EQ(fromCache.size(), fromFile.size());
    for (std::size_t i = 0; i < fromFile.size(); ++i)
        EXPECT_EQ(fromCache[i], fromFile[i]) << "step " << i;
    EXPECT_TRUE(sink.messages.empty());

    // The method master the same way: a single key, then on through the table.
    typTMSTINF m;
    ASSERT_EQ(cache.SelectTmst({1, 5}, {1, 5}), 1);
    ASSERT_EQ(cache.ReadNextTmst(m), kReadDone);
    EXPECT_EQ(m.strMeName, "five");
    EXPECT_EQ(m.strIntFlg, "1");
    ASSERT_EQ(cache.ReadNextTmst(m), kReadDone);
    EXPECT_EQ(m.strMeName, "six");
    EXPECT_EQ(cache.SelectTmst({1, 0}, {2, 0}), 2); // the head rows only
    EXPECT_EQ(cache.SelectTmst({1, 7}, {1, 7}), 0);
    EXPECT_EQ(cache.ReadNextTmst(m), kReadEnd);
    ASSERT_NE(cache.FindTmst(2, 0), nullptr);
    EXPECT_EQ(cache.FindTmst(2, 0)->strMeName, "class 2");
    EXPECT_EQ(cache.FindTendon({1, 5, 9, 9}), nullptr);
    EXPECT_EQ(cache.TendonRows().size(), tendonRows().size());
}

TEST_F(CatalogCacheTest, LoadsOnceAndNeverOpensTheFilesWhileCurrent)
{
    ASSERT_TRUE(cache.Refresh());
    EXPECT_EQ(cache.LoadCount(), 1u);
    // Someone else holds both files: the cache answers without them.
    catalogdb::CatalogDatabase lockTendon(dir.file(kTendonFileName));
    catalogdb::CatalogDatabase lockTmst(dir.file(kTmstFileName));
    for (int pattern = 0; pattern < 20; ++pattern) {
        typTENDONINF r;
        ASSERT_EQ(cache.SelectTendons({1, 5, 0, 0}, {1, 5, 9999, 9999}), 16);
        ASSERT_EQ(cache.ReadNextTendon(r), kReadDone);
        ASSERT_EQ(cache.SelectTmst({1, 5}, {1, 5}), 1);
    }
    EXPECT_TRUE(cache.Refresh()); // unchanged files: nothing to load
    EXPECT_EQ(cache.LoadCount(), 1u);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CatalogCacheTest, ReloadsAfterASaveOrDeleteThroughTheCatalogue)
{
    ASSERT_EQ(cache.SelectTendons({1, 5, 0, 0}, {1, 5, 0, 9999}), 4);
    typTENDONINF r;
    ASSERT_EQ(cache.ReadNextTendon(r), kReadDone);

    TendonDb db(dir.path(), sink, &generation);
    ASSERT_TRUE(db.OpenTendonDB());
    typTENDONINF added;
    added.intCode = 1;
    added.intMeCode = 5;
    added.intStCode = 0;
    added.intNum = 4;
    added.strName = "new";
    ASSERT_EQ(db.SaveTendon(added), kWriteDone);
    ASSERT_EQ(db.DeleteTendon(typTENDONKEY{1, 5, 0, 0}), kWriteDone);
    ASSERT_TRUE(db.CloseTendonDB());

    // The running selection still walks the rows it was made on.
    ASSERT_EQ(cache.ReadNextTendon(r), kReadDone);
    EXPECT_EQ(r.intNum, 1);
    EXPECT_EQ(cache.LoadCount(), 1u);

    // The next selection sees the new rows.
    ASSERT_EQ(cache.SelectTendons({1, 5, 0, 0}, {1, 5, 0, 9999}), 4);
    EXPECT_EQ(cache.LoadCount(), 2u);
    ASSERT_EQ(cache.ReadNextTendon(r), kReadDone);
    EXPECT_EQ(r.intNum, 1);
    ASSERT_NE(cache.FindTendon({1, 5, 0, 4}), nullptr);
    EXPECT_EQ(cache.FindTendon({1, 5, 0, 4})->strName, "new");

    // The method master too.
    TmstDb tmst(dir.path(), sink, &generation);
    ASSERT_TRUE(tmst.OpenTmstDB());
    typTMSTINF m = *cache.FindTmst(1, 6);
    m.strMeName = "renamed";
    ASSERT_EQ(tmst.SaveTmst(m), kWriteDone);
    ASSERT_TRUE(tmst.CloseTmstDB());
    EXPECT_EQ(cache.FindTmst(1, 6)->strMeName, "renamed");
    EXPECT_EQ(cache.LoadCount(), 3u);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CatalogCacheTest, RefreshNoticesAChangeFromOutside)
{
    ASSERT_TRUE(cache.Refresh());
    {
        catalogdb::CatalogDatabase db(dir.file(kTendonFileName));
        db.execute("UPDATE TENDON SET TD_NAME = 'outside' WHERE TD_CODE = 2");
    }
    // Another program's write: make sure its time differs from our load.
    const auto path = dir.file(kTendonFileName);
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));

    // Lookups alone do not look at the files...
    EXPECT_EQ(cache.FindTendon({2, 5, 0, 0})->strName, "spec0");
    // ...a refresh does.
    ASSERT_TRUE(cache.Refresh());
    EXPECT_EQ(cache.LoadCount(), 2u);
    EXPECT_EQ(cache.FindTendon({2, 5, 0, 0})->strName, "outside");
}

TEST(CatalogCacheFailures, MissingCatalogueShowsTheBoxAndTriesAgainLater)
{
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    CatalogCache cache(dir.path(), sink);
    testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(), tmstRows());

    EXPECT_FALSE(cache.Refresh());
    EXPECT_EQ(testing::onlyMessage(sink).text.rfind(
                  testing::dbErrorHead(dir.file(kTendonFileName).string(), DbError::kFileNotFound), 0),
              0u);
    EXPECT_FALSE(cache.IsLoaded());
    EXPECT_EQ(cache.SelectTendons({1, 0, 0, 0}, {1, 9, 9, 9}), kDbFailed);
    EXPECT_EQ(cache.FindTmst(1, 5), nullptr);
    EXPECT_TRUE(cache.TendonRows().empty());

    testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), tendonRows());
    EXPECT_TRUE(cache.Refresh());
    EXPECT_EQ(cache.SelectTendons({1, 5, 0, 0}, {1, 5, 0, 9999}), 4);
}

TEST(CatalogCacheLimits, RangeOfMoreThan32767RowsFailsLikeTheFile)
{
    testing::ScratchFolder dir;
    testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(), tmstRows());
    {
        catalogdb::CatalogDatabase db(dir.file(kTendonFileName), {.create = true});
        db.createTable(TendonSchema());
        db.execute("WITH RECURSIVE n(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM n WHERE v < 32767) "
                   "INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM) SELECT 1, 1, v / 20000, v FROM n");
    }
    RecordingMessageSink sink;
    CatalogCache cache(dir.path(), sink);
    EXPECT_EQ(cache.SelectTendons({1, 1, 0, 0}, {1, 1, 0, 32767}), 20000);
    EXPECT_EQ(cache.SelectTendons({1, 1, 0, 0}, {1, 1, 1, 32767}), kDbFailed);
    EXPECT_EQ(testing::onlyMessage(sink).text.rfind(testing::dbErrorHead("dbTENDON.sqlite", VbError::kOverflow), 0),
              0u);
    // The whole table is in memory even so.
    EXPECT_EQ(cache.TendonRows().size(), 32768u);
}

} // namespace
} // namespace tarvek::anchor

// A delete whose key selection fails has deleted nothing and must say so with
// 1: 0 tells the caller the row is gone (or never was there), and a caller
// that believed it would drop from its list a row the catalogue still holds.
// The selection has already shown its box; the delete adds none.

#include "anchorcalc/engine/basDB_NAME.h"
#include "anchorcalc/engine/basDB_TENDON.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "anchorcalc/tests/CatalogFixture.h"
#include "platform/catalogdb/DbError.h"

namespace tarvek::anchor {
namespace {

using catalogdb::DbError;
using testing::Row;

// One catalogue that can delete: how to build it with one row, and how to
// delete that row (opening and closing the file first when asked).
struct DeleteCase {
    const char* name;
    std::string_view file;
    std::string_view table;
    bool openedAndClosedFirst; // false: never opened
    std::function<void(const std::filesystem::path&)> create;
    std::function<std::int16_t(const std::filesystem::path&, MessageSink&, bool)> deleteTheRow;
};

void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

void createTendons(const std::filesystem::path& folder)
{
    const Row row{{"TD_CODE", 1}, {"TD_MECODE", 5}, {"TD_STCODE", 2}, {"TD_NUM", 3}, {"TD_FLG", "1"}};
    testing::createCatalogue(folder, kTendonFileName, TendonSchema(), {row});
}

std::int16_t deleteTendon(const std::filesystem::path& folder, MessageSink& sink, bool openFirst)
{
    basDB_TENDON::TendonDb db(folder, sink);
    if (openFirst) {
        EXPECT_TRUE(db.OpenTendonDB());
        EXPECT_TRUE(db.CloseTendonDB());
    }
    return db.DeleteTendon(typTENDONKEY{1, 5, 2, 3});
}

void createNames(const std::filesystem::path& folder)
{
    const Row row{{"NM_CODE", 1}, {"NM_MECODE", 2}, {"NM_PLATE1", "P1"}, {"NM_NAT1", "N1"}};
    testing::createCatalogue(folder, kNameFileName, NameSchema(), {row});
}

std::int16_t deleteName(const std::filesystem::path& folder, MessageSink& sink, bool openFirst)
{
    basDB_NAME::NameDb db(folder, sink);
    if (openFirst) {
        EXPECT_TRUE(db.OpenNameDB());
        EXPECT_TRUE(db.CloseNameDB());
    }
    return db.DeleteName(typNAMEKEY{1, 2});
}

const DeleteCase kCases[] = {
    {"TendonNeverOpened", kTendonFileName, "TENDON", false, createTendons, deleteTendon},
    {"TendonClosedBeforeTheDelete", kTendonFileName, "TENDON", true, createTendons, deleteTendon},
    {"NameNeverOpened", kNameFileName, "NAME", false, createNames, deleteName},
    {"NameClosedBeforeTheDelete", kNameFileName, "NAME", true, createNames, deleteName},
};

class CatalogueDeleteAfterAFailedSelection : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(CatalogueDeleteAfterAFailedSelection, ReturnsOneWithTheSelectionsBoxAndKeepsTheRow)
{
    const DeleteCase& c = GetParam();
    testing::ScratchFolder dir;
    c.create(dir.path());
    RecordingMessageSink sink;

    EXPECT_EQ(c.deleteTheRow(dir.path(), sink, c.openedAndClosedFirst), kWriteFailed);

    // The key selection found the file closed and said so, once.
    const Message& m = testing::onlyMessage(sink);
    EXPECT_EQ(m.text.rfind(testing::dbErrorHead(c.file, DbError::kObjectClosed), 0), 0u) << m.text;
    EXPECT_EQ(m.caption, "ＤＢエラー");
    EXPECT_EQ(testing::rowCount(dir.file(c.file), c.table), 1);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueDeleteAfterAFailedSelection, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::anchor

#include "platform/mdb/JetFile.h"
#include "platform/mdb/tests/JetWriter.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarvek::mdb {
namespace {

using test_support::JetColumnKind;
using test_support::JetTableDef;
using test_support::JetValue;

std::vector<JetCell> Row(std::initializer_list<const char*> cells)
{
    std::vector<JetCell> row;
    for (const char* c : cells)
        row.push_back(c ? JetCell(c) : std::nullopt);
    return row;
}

// One table of every column kind the catalogues use, with values worked by
// hand: a Single of 38.6 reads back as the 38.6 the old program showed.
TEST(JetFile, ReadsEveryKindOfColumnAsWritten)
{
    test_support::ScratchDir dir;
    JetTableDef t{
        "TENDON",
        {{"TD_CODE", JetColumnKind::Integer},
         {"TD_NAME", JetColumnKind::Text},
         {"TD_SYUTYOU", JetColumnKind::Single},
         {"TD_TENLDSI", JetColumnKind::Long},
         {"TD_DIAMETER", JetColumnKind::Double},
         {"TD_FLG", JetColumnKind::Boolean},
         {"TD_NUM", JetColumnKind::Byte}},
        {{std::int64_t{1}, std::string("KP5-1"), 38.6, std::int64_t{183000}, 12.7, std::int64_t{1}, std::int64_t{0}},
         {std::int64_t{-3}, std::string("ＳＥＥＥ　Ｆ２３０"), std::monostate{}, std::int64_t{-1}, 0.1, std::int64_t{0},
          std::int64_t{255}},
         {std::monostate{}, std::monostate{}, 0.0, std::monostate{}, std::monostate{}, std::int64_t{0},
          std::monostate{}}}};
    test_support::WriteJetFile(dir / "db.mdb", {t});
    const std::vector<JetTable> tables = ReadJetFile(dir / "db.mdb");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].name, "TENDON");
    ASSERT_EQ(tables[0].columns.size(), 7u);
    EXPECT_EQ(tables[0].columns[0].name, "TD_CODE");
    EXPECT_EQ(tables[0].columns[0].type, JetType::Integer);
    EXPECT_EQ(tables[0].columns[1].type, JetType::Text);
    EXPECT_EQ(tables[0].columns[2].type, JetType::Single);
    EXPECT_EQ(tables[0].columns[5].type, JetType::Boolean);
    ASSERT_EQ(tables[0].rows.size(), 3u);
    EXPECT_EQ(tables[0].rows[0], Row({"1", "KP5-1", "38.6", "183000", "12.7", "1", "0"}));
    EXPECT_EQ(tables[0].rows[1], Row({"-3", "ＳＥＥＥ　Ｆ２３０", nullptr, "-1", "0.1", "0", "255"}));
    EXPECT_EQ(tables[0].rows[2], Row({nullptr, nullptr, "0", nullptr, nullptr, "0", nullptr}));
}

// A method master has more columns than one definition page holds and more
// rows than one data page: both continue on further pages.
TEST(JetFile, ReadsDefinitionsAndRowsOverSeveralPages)
{
    test_support::ScratchDir dir;
    JetTableDef wide{"TMST", {}, {}};
    for (int c = 0; c < 150; ++c)
        wide.columns.push_back({"MT_COLUMN" + std::to_string(c), c % 2 ? JetColumnKind::Text : JetColumnKind::Long});
    for (int r = 0; r < 40; ++r) {
        std::vector<JetValue> row;
        for (int c = 0; c < 150; ++c)
            row.push_back(c % 2 ? JetValue(std::string("行") + std::to_string(r)) : JetValue(std::int64_t{r * c}));
        wide.rows.push_back(row);
    }
    JetTableDef small{"NAME", {{"NM_CODE", JetColumnKind::Integer}}, {{std::int64_t{7}}}};
    test_support::WriteJetFile(dir / "db.mdb", {wide, small});
    const std::vector<JetTable> tables = ReadJetFile(dir / "db.mdb");
    ASSERT_EQ(tables.size(), 2u);
    ASSERT_EQ(tables[0].columns.size(), 150u);
    EXPECT_EQ(tables[0].columns[149].name, "MT_COLUMN149");
    ASSERT_EQ(tables[0].rows.size(), 40u);
    EXPECT_EQ(tables[0].rows[39][148], JetCell("5772")); // 39 x 148
    EXPECT_EQ(tables[0].rows[39][149], JetCell("行39"));
    EXPECT_EQ(tables[1].rows, (std::vector<std::vector<JetCell>>{Row({"7"})}));
}

// What is not a readable Jet database is refused, naming the file.
TEST(JetFile, RefusesWhatIsNoJetDatabase)
{
    test_support::ScratchDir dir;
    const std::string good = test_support::MakeJetFile({{"NAME", {{"NM_CODE", JetColumnKind::Integer}}, {}}});
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string otherVersion = good;
    otherVersion[0x14] = 0x7F;
    const std::vector<Case> cases{{"empty", ""},
                                  {"text", std::string("SQLite format 3\0", 16) + std::string(5000, 'x')},
                                  {"unknown Jet version", otherVersion},
                                  {"cut after the database page", good.substr(0, 4096)}};
    for (const Case& c : cases) {
        {
            std::ofstream(dir / "bad.mdb", std::ios::binary) << c.bytes;
        }
        try {
            ReadJetFile(dir / "bad.mdb");
            ADD_FAILURE() << c.what << ": read";
        } catch (const JetError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("bad.mdb")) << c.what << ": " << e.what();
        }
    }
    EXPECT_THROW(ReadJetFile(dir / "missing.mdb"), JetError);
}

// A row the reader cannot take apart is not passed over in silence.
TEST(JetFile, RefusesATableThatLostRows)
{
    test_support::ScratchDir dir;
    std::string bytes =
        test_support::MakeJetFile({{"NAME",
                                    {{"NM_CODE", JetColumnKind::Integer}, {"NM_NAT1", JetColumnKind::Text}},
                                    {{std::int64_t{1}, std::string("a")}, {std::int64_t{2}, std::string("b")}}}});
    // Page 5 holds NAME's rows (0 the database page, 1 the maps, 2 and 3
    // the list of tables, 4 NAME's definition); its second row's place is
    // pointed beyond the page's end.
    const std::size_t page = 5 * 4096;
    ASSERT_EQ(bytes[page], 0x01);
    bytes[page + 14 + 2] = static_cast<char>(0xFF);
    bytes[page + 14 + 3] = static_cast<char>(0x1F);
    {
        std::ofstream(dir / "lost.mdb", std::ios::binary) << bytes;
    }
    try {
        ReadJetFile(dir / "lost.mdb");
        ADD_FAILURE() << "read";
    } catch (const JetError& e) {
        EXPECT_EQ(std::string(e.what()), "lost.mdb, table NAME: 2 rows stated, 1 readable");
    }
}

} // namespace
} // namespace tarvek::mdb

// The box-out pipe table: the factory rows as the dialog shows them, a file
// that cannot be read (told, and an empty table rather than another file's
// rows), the diameter a row offers and what the D1 box accepts.

#include "reaction/engine/BoxOutTable.h"

#include "common/MessageSink.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarvek::reaction::box_out_test {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

TEST(BoxOutTable, TheFactoryTableHasTheThreePipeTypesInTheirRows)
{
    RecordingMessageSink sink;
    const sheets::Sheet t = LoadBoxOutTable(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", sink);
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(t.rowCount(), kBoxOutRows);
    EXPECT_EQ(t.cell(1, 1), "VU40");
    EXPECT_EQ(t.cell(9, 1), "VP40");
    EXPECT_EQ(t.cell(17, 1), "ボイド管φ100");
    // JIS K 6741: VU 40 and VP 40 share the outer diameter 48 mm.
    EXPECT_EQ(BoxOutDiameter(t, 1), 48.0);
    EXPECT_EQ(BoxOutDiameter(t, 9), 48.0);
    EXPECT_EQ(BoxOutDiameter(t, 16), 216.0);
    // The dialog's captions replace the file's.
    ASSERT_EQ(t.headerRows().size(), 1u);
    EXPECT_EQ(t.headerRows()[0][1], "近似内径\n(mm)");
}

TEST(BoxOutTable, AFileThatCannotBeReadIsToldAndGivesAnEmptyTable)
{
    ScratchDir dir;
    struct Case {
        const char* name;
        const char* content; // nullptr: no file
    };
    const Case cases[] = {{"missing", nullptr}, {"not a sheet", "VU40,44,48\n"}};
    for (const Case& c : cases) {
        if (c.content != nullptr)
            std::ofstream(dir / std::string(kBoxOutFileName)) << c.content;
        RecordingMessageSink sink;
        const sheets::Sheet t = LoadBoxOutTable(dir.path(), sink);
        ASSERT_EQ(sink.messages.size(), 1u) << c.name;
        EXPECT_NE(sink.messages[0].text.find("Hakonuki.dat"), std::string::npos) << c.name;
        EXPECT_EQ(t.rowCount(), kBoxOutRows) << c.name;
        EXPECT_EQ(t.columnCount(), kBoxOutColumns) << c.name;
        for (int r = 1; r <= kBoxOutRows; ++r)
            EXPECT_EQ(t.cell(r, 1), "") << c.name;
    }
}

TEST(BoxOutTable, ARowOffersItsOuterDiameterOrZero)
{
    sheets::Sheet t(3, 3);
    t.setColumnType(3, sheets::CellType::Number);
    t.setCell(1, 3, "60");
    t.setCell(2, 3, "");
    t.setCell(3, 3, "114.3");
    EXPECT_EQ(BoxOutDiameter(t, 1), 60.0);
    EXPECT_EQ(BoxOutDiameter(t, 2), 0.0); // a void tube without its outer diameter
    EXPECT_EQ(BoxOutDiameter(t, 3), 114.3);
    EXPECT_EQ(BoxOutDiameter(t, 0), 0.0);
    EXPECT_EQ(BoxOutDiameter(t, 4), 0.0);
}

TEST(BoxOutTable, TheD1BoxTakesANumberAndRefusesEmptyOrOtherText)
{
    struct Case {
        const char* text;
        std::optional<float> diameter;
        const char* message;
    };
    const Case cases[] = {
        {"165", 165.0f, ""},
        {" 76.5 ", 76.5f, ""},
        {"", std::nullopt, "値が入力されていません。"},
        {"   ", std::nullopt, "値が入力されていません。"},
        {"VU65", std::nullopt, "アンカー箱抜径には 0 から 99999 までの数値を入力してください。"},
        {"-5", std::nullopt, "アンカー箱抜径には 0 から 99999 までの数値を入力してください。"},
        {"1e9", std::nullopt, "アンカー箱抜径には 0 から 99999 までの数値を入力してください。"},
    };
    for (const Case& c : cases) {
        const BoxOutEntry e = CheckBoxOutEntry(c.text);
        EXPECT_EQ(e.Diameter, c.diameter) << c.text;
        EXPECT_EQ(e.Message, c.message) << c.text;
    }
}

TEST(BoxOutTable, ASavedTableReadsBackTheSame)
{
    ScratchDir dir;
    RecordingMessageSink sink;
    sheets::Sheet t = LoadBoxOutTable(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", sink);
    t.setCell(17, 3, "105");
    SaveBoxOutTable(dir.path(), t);
    const sheets::Sheet back = LoadBoxOutTable(dir.path(), sink);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(back, t);
    EXPECT_EQ(BoxOutDiameter(back, 17), 105.0);
}

} // namespace
} // namespace tarvek::reaction::box_out_test

// Page breaks and hidden sheets as a spreadsheet program reads them back.
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxWriter.h"
#include "platform/xlsx/tests/XlsxTestKit.h"

#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace tarvek::xlsx {
namespace {

TEST(XlsxWriter, PageBreaksAndHiddenSheets)
{
    test_support::ScratchDir dir;
    Workbook book;
    Sheet& first = book.addSheet("総括表");
    first.setText(1, 1, "a");
    first.setHidden(true);
    Sheet& second = book.addSheet("計算書");
    second.setNumber(40, 1, 1.5);
    second.addRowBreak(63);
    second.addRowBreak(32);
    second.addRowBreak(32);
    EXPECT_EQ(second.rowBreaks(), (std::vector<int>{32, 63})) << "in row order, each once";
    EXPECT_THROW(second.addRowBreak(1), VbError);
    book.addSheet("集計表(参考)").setHidden(true);
    book.setActiveSheet(0);
    const auto file = dir / "book.xlsx";
    SaveWorkbook(book, file, dir.path());

    const auto parts = test_kit::Unzip(file);
    pugi::xml_document wb;
    ASSERT_TRUE(wb.load_string(parts.at("xl/workbook.xml").c_str()));
    std::vector<std::string> states;
    for (pugi::xml_node s : wb.child("workbook").child("sheets").children("sheet"))
        states.push_back(s.attribute("state").as_string());
    EXPECT_EQ(states, (std::vector<std::string>{"hidden", "", "hidden"}));
    pugi::xml_document ws;
    ASSERT_TRUE(ws.load_string(parts.at("xl/worksheets/sheet2.xml").c_str()));
    std::vector<int> ids;
    for (pugi::xml_node b : ws.child("worksheet").child("rowBreaks").children("brk"))
        ids.push_back(b.attribute("id").as_int());
    EXPECT_EQ(ids, (std::vector<int>{31, 62})) << "a break before row 32 ends row 31";
}

} // namespace
} // namespace tarvek::xlsx

// Written workbooks read back from the zip, failed saves, and layout files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "common/FileError.h"
#include "common/VbError.h"
#include "platform/xlsx/ExcelModule.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxWriter.h"
#include "platform/xlsx/tests/XlsxTestKit.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

namespace tarvek::xlsx {
namespace {

using test_kit::ReadSheetXml;
using test_kit::Unzip;

std::filesystem::path FixtureLayout()
{
    return std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/xlsx/tests/data/comparison-fixture.layout.xml";
}

// The cellXfs entry of a style index: its number format, alignment and two
// of its edges.
struct XfInfo {
    std::string numberFormat;
    std::string hAlign;
    std::string top, right;
};

XfInfo Xf(const std::map<std::string, std::string>& parts, int index)
{
    pugi::xml_document doc;
    doc.load_string(parts.at("xl/styles.xml").c_str());
    const pugi::xml_node ss = doc.child("styleSheet");
    std::vector<pugi::xml_node> xfs;
    for (pugi::xml_node xf : ss.child("cellXfs").children("xf"))
        xfs.push_back(xf);
    const pugi::xml_node xf = xfs.at(static_cast<std::size_t>(index));
    XfInfo info;
    const int numFmt = xf.attribute("numFmtId").as_int();
    for (pugi::xml_node f : ss.child("numFmts").children("numFmt")) {
        if (f.attribute("numFmtId").as_int() == numFmt)
            info.numberFormat = f.attribute("formatCode").value();
    }
    if (numFmt == 49)
        info.numberFormat = "@"; // Excel's built-in text format
    info.hAlign = xf.child("alignment").attribute("horizontal").value();
    std::vector<pugi::xml_node> borders;
    for (pugi::xml_node b : ss.child("borders").children("border"))
        borders.push_back(b);
    const pugi::xml_node border = borders.at(xf.attribute("borderId").as_uint());
    info.top = border.child("top").attribute("style").value();
    info.right = border.child("right").attribute("style").value();
    return info;
}

TEST(XlsxWriter, WritesCellsMergesFormatsPicturesAndTwoSheets)
{
    test_support::ScratchDir dir;
    Workbook book;
    Sheet& list = book.addSheet("アンカー配置別概算工事費一覧表");
    list.page().orientation = Orientation::Landscape;
    list.page().paper = 8;
    list.setText(1, 1, "アンカー配置別概算工事費一覧表");
    list.setHAlign({1, 1, 1, 24}, HAlign::CentreAcross);
    list.setText(3, 10, "1本当りアンカー体長");
    list.merge({3, 10, 3, 12});
    list.setNumber(7, 5, 12.345);
    list.setNumberFormat({7, 5, 7, 5}, "0.0");
    list.setText(7, 3, "3");
    list.setNumberFormat({7, 3, 7, 3}, "@");
    list.setBorder({7, 1, 7, 24}, Edge::Top, Line::Hair);
    list.setBorder({3, 1, 7, 1}, Edge::Right, Line::Hair);
    list.setColumnWidth(9, 15);
    Sheet& second = book.addSheet("2");
    second.setText(2, 2, "#Image1#");
    const auto png = dir.put("kentou.png", test_kit::PngPicture());
    ExcelModule::PutPictureAtMark(second, "Image1", png, 50);
    second.setText(3, 2, "改行\n二行目");
    second.setColumnWidth(3, 20);
    second.setDefaultHAlign(HAlign::Left); // "all cells"

    const auto target = dir / "一覧表.xlsx";
    SaveWorkbook(book, target, dir.path());
    const auto parts = Unzip(target);

    pugi::xml_document wb;
    wb.load_string(parts.at("xl/workbook.xml").c_str());
    std::vector<std::string> names;
    for (pugi::xml_node s : wb.child("workbook").child("sheets").children("sheet")) {
        names.push_back(s.attribute("name").value());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"アンカー配置別概算工事費一覧表", "2"}));

    const auto one = ReadSheetXml(parts, 1);
    EXPECT_EQ(one.values.at("A1"), "アンカー配置別概算工事費一覧表");
    EXPECT_EQ(one.values.at("J3"), "1本当りアンカー体長");
    EXPECT_EQ(one.values.at("E7"), "12.345"); // the number stays exact; the format shows 12.3
    EXPECT_EQ(one.values.at("C7"), "3");
    EXPECT_EQ(one.merges, (std::vector<std::string>{"J3:L3"}));
    EXPECT_EQ(Xf(parts, one.styles.at("E7")).numberFormat, "0.0");
    EXPECT_EQ(Xf(parts, one.styles.at("C7")).numberFormat, "@");
    EXPECT_EQ(Xf(parts, one.styles.at("X1")).hAlign, "centerContinuous"); // centred across, empty cell too
    EXPECT_EQ(Xf(parts, one.styles.at("X7")).top, "hair");
    EXPECT_EQ(Xf(parts, one.styles.at("A5")).right, "hair");
    EXPECT_EQ(Xf(parts, one.styles.at("A5")).top, "");
    const std::string& sheet1 = parts.at("xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet1.find("orientation=\"landscape\""), std::string::npos);
    EXPECT_NE(sheet1.find("paperSize=\"8\""), std::string::npos);
    EXPECT_NE(sheet1.find("<col min=\"9\" max=\"9\" width=\"15.7"), std::string::npos); // 15 characters + padding
    EXPECT_TRUE(one.drawingRel.empty());

    const auto two = ReadSheetXml(parts, 2);
    EXPECT_EQ(two.values.count("B2"), 0u); // the mark went with the picture
    EXPECT_EQ(two.values.at("B3"), "改行\n二行目");
    EXPECT_FALSE(two.drawingRel.empty());
    EXPECT_EQ(Xf(parts, two.styles.at("B3")).hAlign, "left");
    const std::string& sheet2 = parts.at("xl/worksheets/sheet2.xml");
    for (const char* columns : {"min=\"1\" max=\"2\"", "min=\"3\" max=\"3\" width=\"20.7", "min=\"4\" max=\"16384\""}) {
        const auto at = sheet2.find(columns);
        ASSERT_NE(at, std::string::npos) << columns << "\n" << sheet2;
        const auto end = sheet2.find("/>", at);
        EXPECT_NE(sheet2.substr(at, end - at).find("style=\"" + std::to_string(two.styles.at("B3")) + "\""),
                  std::string::npos)
            << columns;
    }
    EXPECT_EQ(parts.at("xl/media/image1.png"), test_kit::PngPicture());
    pugi::xml_document drawing;
    drawing.load_string(parts.at("xl/drawings/drawing1.xml").c_str());
    const pugi::xml_node anchor = drawing.first_child().first_child();
    EXPECT_EQ(std::string(anchor.child("xdr:from").child_value("xdr:col")), "1");
    EXPECT_EQ(std::string(anchor.child("xdr:from").child_value("xdr:row")), "1");
    // 40 x 20 pixels at 50 %: 20 x 10 pixels of 9525 EMU.
    const pugi::xml_node ext = anchor.child("xdr:pic").child("xdr:spPr").child("a:xfrm").child("a:ext");
    EXPECT_EQ(ext.attribute("cx").as_int(), 20 * 9525);
    EXPECT_EQ(ext.attribute("cy").as_int(), 10 * 9525);
    // Anchored by its corner and its own size, not by a far cell that a
    // program measuring the columns otherwise would stretch it to.
    EXPECT_STREQ(anchor.name(), "xdr:oneCellAnchor");
    EXPECT_FALSE(anchor.child("xdr:to"));
    EXPECT_EQ(anchor.child("xdr:ext").attribute("cx").as_int(), 20 * 9525);
    EXPECT_EQ(anchor.child("xdr:ext").attribute("cy").as_int(), 10 * 9525);

    // Nothing of the save stays behind.
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kentou.png", "一覧表.xlsx"}));
}

struct FailCase {
    const char* name;
    const char* target;  // under the scratch folder
    bool badModel;       // a text longer than a cell takes
    bool missingScratch; // the private temporary folder is gone
    int error;
};

class XlsxSaveFailure : public ::testing::TestWithParam<FailCase> {};

// Tests run as root, so a folder's permissions stop nothing: a path under a
// regular file is a folder that cannot exist.
TEST_P(XlsxSaveFailure, NamesTheFileAndLeavesTheOldOneUntouched)
{
    const FailCase& c = GetParam();
    test_support::ScratchDir dir;
    dir.put("plain", "not a folder");
    const auto target = dir / c.target;
    const bool canHoldOld = target.parent_path() == dir.path();
    if (canHoldOld)
        dir.put(c.target, "previous bytes");
    Workbook book;
    book.addSheet("1").setText(1, 1, c.badModel ? std::string(40000, 'x') : std::string("ok"));

    try {
        SaveWorkbook(book, target, c.missingScratch ? dir / "gone" : dir.path());
        FAIL() << "saved";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), c.error) << e.what();
        const std::string what = e.what();
        if (!c.missingScratch) {
            EXPECT_NE(what.find(target.string()), std::string::npos) << what;
        }
    }
    if (canHoldOld) {
        EXPECT_EQ(readFileBytes(target), "previous bytes");
    }
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, canHoldOld ? 2u : 1u); // no scratch or half-written file left
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XlsxSaveFailure,
    ::testing::Values(FailCase{"folder is a file", "plain/out.xlsx", false, false, VbError::kPathNotFound},
                      FailCase{"folder missing", "none/out.xlsx", false, false, VbError::kPathNotFound},
                      FailCase{"model refused", "out.xlsx", true, false, kRefused},
                      FailCase{"scratch folder gone", "out.xlsx", false, true, VbError::kDeviceIoError}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(LayoutFile, RoundTripGivesTheSameModel)
{
    Workbook book;
    book.defaultFont() = Font{"ＭＳ ゴシック", 9};
    Sheet& s = book.addSheet("1");
    s.defaultStyle().hAlign = HAlign::Left;
    s.setText(1, 1, "#Title#");
    s.setText(2, 1, "a \"quoted\" <text> & 改行\n二行目");
    s.setNumber(3, 2, 0.1);
    s.setNumber(3, 3, -1250);
    s.setNumberFormat({3, 2, 3, 3}, "#,##0.0");
    s.setFont({4, 1, 4, 2}, Font{"", 14, true, true, true, 0xFF0000});
    s.setFill({5, 1, 5, 1}, 0xE1FFE1);
    s.borderAround({6, 1, 8, 3}, Line::Double);
    s.setHAlign({9, 1, 9, 5}, HAlign::CentreAcross);
    s.setVAlign({9, 1, 9, 1}, VAlign::Centre);
    s.setWrap({9, 1, 9, 1}, true);
    s.setIndent({9, 2, 9, 2}, 1);
    s.merge({10, 1, 11, 4});
    s.setColumnWidth(1, 3, 2.5);
    s.setRowHeight(19, 15.75);
    s.page() = PageSetup{Orientation::Landscape, 9, 0.4, 0.4, 0.6, 0.6, 1, 0, Range{1, 1, 44, 25}, std::pair(1, 3)};
    book.copySheet(0, "2").setText(1, 1, "second");
    book.setActiveSheet(1);

    const std::string xml = WriteLayout(book);
    EXPECT_EQ(ParseLayout(xml, "round.xml"), book) << xml;
}

TEST(LayoutFile, TheFixtureHoldsTheMarksOfThreeSlotsAndTheCostArea)
{
    const Workbook book = ReadLayout(FixtureLayout());
    ASSERT_EQ(book.sheetCount(), 1u);
    const Sheet& s = book.sheet(0);
    EXPECT_TRUE(s.findMark("Title"));
    for (int n = 1; n <= 3; ++n) {
        for (const char* mark : {"ItemNo", "HanImg", "Image", "Pr", "AncName", "HanryokuName", "AncLen"}) {
            const auto at = s.findMark(mark + std::to_string(n));
            ASSERT_TRUE(at) << mark << n;
            EXPECT_EQ(at->column, 8 * n - 4) << mark << n;
        }
        EXPECT_EQ(s.find(43, 8 * n)->style.numberFormat, "#,##0");
        EXPECT_EQ(s.find(19, 8 * n + 1)->style.numberFormat, "0.0");
    }
}

// The comparison's road through the helpers: four proposals on two sheets,
// 27 cost rows, unfilled marks cleared, written and read back.
TEST(LayoutFile, FourProposalsFillTwoSheetsOfTheFixture)
{
    test_support::ScratchDir dir;
    Workbook book;
    ExcelModule::OpenWorkbook(book, FixtureLayout());
    book.copySheet(0, "2");
    for (std::size_t i = 0; i < 2; ++i) {
        ExcelModule::RepeatRow(book.sheet(i), 19, 27 - 25);
        ExcelModule::PutTextAtMark(book.sheet(i), "Title", "アンカー工法による比較表");
    }
    for (int k = 1; k <= 4; ++k) {
        Sheet& s = book.sheet(static_cast<std::size_t>((k - 1) / 3));
        const int n = (k - 1) % 3 + 1;
        ExcelModule::PutTextAtMark(s, "ItemNo" + std::to_string(n), "第" + std::to_string(k) + "案");
        ExcelModule::PutCellText(s, 18 + 1, 8 * n - 4, "アンカー工");
        s.setNumber(19, 8 * n, 1250000);
        ExcelModule::PutCellText(s, 18 + 27, 8 * n - 4, "維持管理工");
    }
    for (std::size_t i = 0; i < 2; ++i)
        book.sheet(i).clearMarks();
    const auto target = dir / "比較表.xlsx";
    SaveWorkbook(book, target, dir.path());

    const auto parts = Unzip(target);
    const auto one = ReadSheetXml(parts, 1);
    const auto two = ReadSheetXml(parts, 2);
    EXPECT_EQ(one.values.at("A1"), "アンカー工法による比較表");
    EXPECT_EQ(two.values.at("A1"), "アンカー工法による比較表");
    EXPECT_EQ(one.values.at("T3"), "第3案");
    EXPECT_EQ(two.values.at("D3"), "第4案");
    EXPECT_EQ(two.values.count("L3"), 0u); // slot 2 of the last sheet: cleared
    EXPECT_EQ(one.values.at("H19"), "1250000");
    EXPECT_EQ(Xf(parts, one.styles.at("H45")).numberFormat, "#,##0"); // a copied cost row
    EXPECT_EQ(one.values.at("D45"), "維持管理工");
    EXPECT_EQ(one.values.at("D46"), "以上"); // moved down two rows
    for (const auto& [ref, v] : one.values)
        EXPECT_EQ(v.find('#'), std::string::npos) << ref;
    for (const auto& [ref, v] : two.values)
        EXPECT_EQ(v.find('#'), std::string::npos) << ref;
}

struct DamageCase {
    const char* name;
    const char* xml;
    int line;
    const char* what;
};

class LayoutDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(LayoutDamage, IsNamedByFileAndLine)
{
    const DamageCase& c = GetParam();
    try {
        ParseLayout(c.xml, "template比較表.xml");
        FAIL() << "read";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kInvalidFileFormat);
        const std::string expected = "template比較表.xml: line " + std::to_string(c.line) + ": ";
        EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
}

#define LAYOUT_HEAD "<workbook-layout version=\"1\">\n"
#define LAYOUT_SHEET LAYOUT_HEAD "<sheet name=\"1\">\n"
#define LAYOUT_END "</sheet></workbook-layout>"
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutDamage,
    ::testing::Values(
        DamageCase{"cut short", LAYOUT_SHEET "<cell ref=\"A1\"", 3, "not well-formed"},
        DamageCase{"other root", "<workbook/>", 1, "root"},
        DamageCase{"wrong version", "<workbook-layout version=\"2\"><sheet name=\"1\"/></workbook-layout>", 1,
                   "version"},
        DamageCase{"no sheet", LAYOUT_HEAD "</workbook-layout>", 1, "no sheet"},
        DamageCase{"bad reference", LAYOUT_SHEET "\n<cell ref=\"A0\"/>" LAYOUT_END, 4, "\"A0\""},
        DamageCase{"unknown attribute", LAYOUT_SHEET "<cell ref=\"A1\" txt=\"x\"/>" LAYOUT_END, 3, "\"txt\""},
        DamageCase{"unknown element", LAYOUT_SHEET "<picture/>" LAYOUT_END, 3, "<picture>"},
        DamageCase{"undefined style", LAYOUT_SHEET "<format ref=\"A1:B2\" style=\"cost\"/>" LAYOUT_END, 3, "\"cost\""},
        DamageCase{"bad line", LAYOUT_HEAD "<style name=\"s\" top=\"bold\"/>\n<sheet name=\"1\"/></workbook-layout>", 2,
                   "\"top\""},
        DamageCase{"bad number", LAYOUT_SHEET "<cell ref=\"B2\" number=\"1,5\"/>" LAYOUT_END, 3, "not a number"},
        DamageCase{"overlapping merge", LAYOUT_SHEET "<merge ref=\"A1:B1\"/>\n<merge ref=\"B1:C2\"/>" LAYOUT_END, 4,
                   "overlaps"},
        DamageCase{"same sheet twice", LAYOUT_HEAD "<sheet name=\"1\"/>\n<sheet name=\"1\"/></workbook-layout>", 3,
                   "already exists"},
        DamageCase{"stray text", LAYOUT_SHEET "word" LAYOUT_END, 2, "holds text"},
        DamageCase{"not UTF-8", LAYOUT_HEAD "<sheet name=\"\x93\xfa\"/></workbook-layout>", 1, "UTF-8"}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(LayoutFile, AMissingFileIsAnErrorNamingIt)
{
    try {
        ReadLayout("/nonexistent/template比較表.xml");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("template比較表.xml"), std::string::npos);
    }
}

} // namespace
} // namespace tarvek::xlsx

namespace tarvek::xlsx {
namespace {

TEST(PictureAtMark, AFileThatIsNoPictureIsNamedAndTheMarkStays)
{
    test_support::ScratchDir dir;
    const auto emf = dir.put("kentou.emf", std::string("\x01\x00\x00\x00", 4));
    Sheet s("1");
    s.setText(12, 4, "#Image1#");
    try {
        ExcelModule::PutPictureAtMark(s, "Image1", emf, 50);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kInvalidFileFormat);
        EXPECT_NE(std::string(e.what()).find("kentou.emf"), std::string::npos);
    }
    EXPECT_TRUE(s.pictures().empty());
    EXPECT_TRUE(s.findMark("Image1"));
}

} // namespace
} // namespace tarvek::xlsx

/*
 * Checks how page form XML is read into a PageForm, how broken forms are refused, and how form
 * files and their pictures are found on disk. The parsing tests pass text straight to
 * ParsePageForm, with a file name that serves for messages. The refusal cases run from one table
 * through a single parameterized test. The remaining tests write small forms into a ScratchDir and
 * go through LoadPageForm or PageFormCache. Boxes are in hundredths of a millimetre, while paper
 * sizes are in tenths.
 */
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportError.h"

#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace tarvek::reports {
namespace {

using test_support::ScratchDir;

TEST(PageForm, ReadsPartsFieldsAndRepeats)
{
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<pageform version="1" paper="A3" orientation="landscape">
  <page number="1" name="ヘッダー">
    <text box="1000 0 20000 700" font="ＭＳ ゴシック" size="140" style="bold" align="center">総括表</text>
    <line from="1000 700" to="20000 700" width="20"/>
    <box box="1000 800 20000 1500" width="10"/>
    <field name="TITLE" box="1000 800 9000 1500" size="90" align="right" valign="bottom" format="#,##0"/>
    <imagefield name="IMAGE" box="0 2000 5000 6000"/>
  </page>
  <page number="2" name="一覧">
    <repeat count="14" dx="1200" dy="0">
      <field name="Suuryou{i}" box="1000 0 2100 600"/>
    </repeat>
  </page>
</pageform>
)";
    const PageForm form = ParsePageForm(text, "test.jfm");
    EXPECT_EQ(form.paper, kPaperA3);
    EXPECT_EQ(form.orientation, Orientation::Landscape);
    EXPECT_EQ(form.widthTenthMm(), 4200);
    ASSERT_EQ(form.pages.size(), 2u);
    const FormPage* header = form.PageByName("ヘッダー");
    ASSERT_NE(header, nullptr);
    // Text, line and box are items; the field and the image field are kept apart in the page's
    // fields and reached through Find.
    EXPECT_EQ(header->items.size(), 3u);
    const FormField* title = header->Find("TITLE");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->box, (Box{1000, 800, 9000, 1500}));
    // The element names no font, so this is the default. The text above it, with its own font, has
    // no influence.
    EXPECT_EQ(title->font, "ＭＳ 明朝");
    EXPECT_EQ(title->sizeTenthPt, 90);
    EXPECT_EQ(title->align, HAlign::Right);
    EXPECT_EQ(title->valign, VAlign::Bottom);
    EXPECT_EQ(title->format, "#,##0");
    EXPECT_EQ(title->line, 7);
    EXPECT_TRUE(header->Find("IMAGE")->picture);
    // Extent gives the lowest edge on the page, here the bottom of the IMAGE box, well below the
    // 1500 of TITLE.
    EXPECT_EQ(form.Extent(*header), 6000);

    const FormPage* list = form.PageByNumber(2);
    ASSERT_NE(list, nullptr);
    // One field element with count 14 becomes 14 fields. {i} counts from 1, so the first copy
    // keeps the written box and there is no Suuryou15.
    ASSERT_EQ(list->fields.size(), 14u);
    EXPECT_EQ(list->Find("Suuryou1")->box, (Box{1000, 0, 2100, 600}));
    // Copy 14 moved 13 steps of 12 mm.
    EXPECT_EQ(list->Find("Suuryou14")->box, (Box{1000 + 13 * 1200, 0, 2100 + 13 * 1200, 600}));
    EXPECT_EQ(list->Find("Suuryou15"), nullptr);
}

// A closing sentence printed for some cases only: left empty, its rows are
// no part of how far the form reaches; printed, they are. Other fields
// reach as far as their boxes whatever they hold.
TEST(PageForm, AnEmptyCollapsingFieldTakesNoRoomAtTheFoot)
{
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<pageform version="1">
  <page number="1">
    <text box="1800 0 9000 620">b ＝ u ＋ d</text>
    <field name="b" box="9000 0 11000 620"/>
    <field name="limited" box="1800 620 18000 1860" lines="2" collapse="1"/>
  </page>
  <page number="2">
    <field name="b" box="9000 0 11000 620"/>
    <field name="verdict" box="1800 620 18000 1240"/>
  </page>
</pageform>
)";
    const PageForm form = ParsePageForm(text, "test.jfm");
    const FormPage& sentence = *form.PageByNumber(1);
    EXPECT_TRUE(sentence.Find("limited")->collapse);
    EXPECT_FALSE(sentence.Find("b")->collapse);
    // These callbacks tell Extent whether a field holds anything. Without a callback the
    // collapsing field counts as filled, giving 1860; reported empty, it drops out and the text
    // and field "b" leave 620.
    const auto filled = [](const FormField&) { return true; };
    const auto empty = [](const FormField&) { return false; };
    EXPECT_EQ(form.Extent(sentence), 1860);
    EXPECT_EQ(form.Extent(sentence, filled), 1860);
    EXPECT_EQ(form.Extent(sentence, empty), 620);
    const FormPage& plain = *form.PageByNumber(2);
    // "verdict" does not set collapse, so its bottom edge of 1240 counts even though the callback
    // calls it empty.
    EXPECT_EQ(form.Extent(plain, empty), 1240);
}

// Width and height stand in for a paper name. The 10000 by 5000 box covers the 1000 by 500 paper
// exactly, so a box may touch the edge. The page gives no number and gets 1, and the XML
// declaration may be left out.
TEST(PageForm, PaperBySizeAndPlainDefaults)
{
    const PageForm form = ParsePageForm(
        R"(<pageform version="1" width="1000" height="500"><page><field name="a" box="0 0 10000 5000"/></page></pageform>)",
        "size.jfm");
    EXPECT_EQ(form.paper, (PaperSize{1000, 500}));
    EXPECT_EQ(form.pages.at(0).number, 1);
}

// One form that must be refused, with what its message has to contain.
struct BadForm {
    const char* name;
    const char* text;
    int line; // 0: no line is named
    // A part of the message that points at the cause, such as the offending name or attribute.
    const char* says;
};

class PageFormRefuses : public ::testing::TestWithParam<BadForm> {};

// A form that is accepted runs into FAIL. Another exception type is not caught here and fails the
// case too, so each refusal must arrive as a ReportError with the form error number.
TEST_P(PageFormRefuses, NamingFileAndLine)
{
    const BadForm& bad = GetParam();
    try {
        ParsePageForm(bad.text, "bad.jfm");
        FAIL() << "accepted";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kFormError);
        const std::string what = e.what();
        EXPECT_NE(what.find("\"bad.jfm\""), std::string::npos) << what;
        if (bad.line > 0) {
            EXPECT_NE(what.find(" " + std::to_string(bad.line) + " 行目"), std::string::npos) << what;
        }
        EXPECT_NE(what.find(bad.says), std::string::npos) << what;
    }
}

// Line numbers count the \n in each text. Some cases sit right at a limit: A4 is 21000 wide, so
// 21001 is one step too far, and copy 31 of the repeat is moved 30 * 1000 and ends at 30001, off
// the default paper. Without {i} both copies of a repeated field are called "a" and clash.
// Duplicates are reported at the second occurrence, and stray text at the line of its page
// element, which is why "text_in_page" expects 1 and not 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageFormRefuses,
    ::testing::Values(
        BadForm{"malformed", "<pageform version=\"1\">\n<page>\n<field name=\"a\" box=\"0 0 1 1\">\n</page>", 4, "XML"},
        BadForm{"wrong_root", "<form version=\"1\"/>", 1, "pageform"},
        BadForm{"no_version", "<pageform><page/></pageform>", 1, "version"},
        BadForm{"future_version", "<pageform version=\"2\"><page/></pageform>", 1, "version"},
        BadForm{"unknown_element", "<pageform version=\"1\">\n<page>\n<circle/>\n</page></pageform>", 3, "circle"},
        BadForm{
            "unknown_attribute",
            "<pageform version=\"1\">\n<page>\n<field name=\"a\" box=\"0 0 1 1\" colour=\"red\"/>\n</page></pageform>",
            3, "colour"},
        BadForm{
            "unknown_font",
            "<pageform version=\"1\"><page>\n\n<field name=\"a\" box=\"0 0 1 1\" font=\"Arial\"/></page></pageform>", 3,
            "Arial"},
        BadForm{"duplicate_field",
                "<pageform version=\"1\"><page>\n<field name=\"a\" box=\"0 0 1 1\"/>\n<field name=\"a\" box=\"0 0 1 "
                "1\"/></page></pageform>",
                3, "重複"},
        BadForm{"duplicate_by_repeat",
                "<pageform version=\"1\"><page>\n<repeat count=\"2\"><field name=\"a\" box=\"0 0 1 "
                "1\"/></repeat></page></pageform>",
                2, "重複"},
        BadForm{
            "box_off_paper",
            "<pageform version=\"1\" paper=\"A4\"><page>\n<field name=\"a\" box=\"0 0 21001 100\"/></page></pageform>",
            2, "用紙の外"},
        BadForm{"repeat_off_paper",
                "<pageform version=\"1\"><page>\n<repeat count=\"31\" dy=\"1000\"><field name=\"a{i}\" box=\"0 0 1 "
                "1\"/></repeat></page></pageform>",
                2, "用紙の外"},
        BadForm{"inverted_box", "<pageform version=\"1\"><page>\n<box box=\"100 100 50 200\"/></page></pageform>", 2,
                "box"},
        BadForm{"bad_number", "<pageform version=\"1\"><page>\n<box box=\"1 2 3 x\"/></page></pageform>", 2, "box"},
        BadForm{"three_numbers", "<pageform version=\"1\"><page>\n<box box=\"1 2 3\"/></page></pageform>", 2, "4"},
        BadForm{"field_without_name", "<pageform version=\"1\"><page>\n<field box=\"0 0 1 1\"/></page></pageform>", 2,
                "name"},
        BadForm{"zero_repeat", "<pageform version=\"1\"><page>\n<repeat count=\"0\"/></page></pageform>", 2, "count"},
        BadForm{"nested_repeat",
                "<pageform version=\"1\"><page><repeat count=\"2\">\n<repeat count=\"2\"/></repeat></page></pageform>",
                2, "repeat"},
        BadForm{"duplicate_page", "<pageform version=\"1\"><page number=\"1\"/>\n<page number=\"1\"/></pageform>", 2,
                "ページ番号"},
        BadForm{"duplicate_page_name", "<pageform version=\"1\"><page name=\"x\"/>\n<page name=\"x\"/></pageform>", 2,
                "ページ名"},
        BadForm{"no_page", "<pageform version=\"1\"/>", 1, "page"},
        BadForm{"unknown_paper", "<pageform version=\"1\" paper=\"Letter\"><page/></pageform>", 1, "Letter"},
        BadForm{"bad_style", "<pageform version=\"1\"><page>\n<text box=\"0 0 1 1\" style=\"wavy\"/></page></pageform>",
                2, "wavy"},
        BadForm{"image_outside_folder",
                "<pageform version=\"1\"><page>\n<image box=\"0 0 1 1\" file=\"../x.png\"/></page></pageform>", 2,
                "image"},
        BadForm{"text_in_page", "<pageform version=\"1\"><page>\nstray</page></pageform>", 1, "文字"},
        BadForm{
            "collapse_not_one",
            "<pageform version=\"1\"><page>\n<field name=\"a\" box=\"0 0 1 1\" collapse=\"yes\"/></page></pageform>", 2,
            "collapse"}),
    [](const ::testing::TestParamInfo<BadForm>& info) { return test_support::CaseName(info.param.name); });

// A file that does not exist is reported as a form error naming it, the same type a caller handles
// for a malformed form.
TEST(PageForm, MissingFileIsNamed)
{
    ScratchDir dir;
    try {
        LoadPageForm(dir / "Nothing.jfm");
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kFormError);
        EXPECT_NE(std::string(e.what()).find("Nothing.jfm"), std::string::npos);
    }
}

// A picture is looked up in the folder of its form without regard to letter case. The item then
// holds the full path as spelled on disk, Logo.PNG, not the logo.png written in the form.
TEST(PageForm, PicturesOfAFormAreItsNeighbours)
{
    ScratchDir dir;
    dir.put("Logo.PNG", "picture");
    dir.put("Logo.jfm", R"(<pageform version="1"><page><image box="0 0 100 100" file="logo.png"/></page></pageform>)");
    const PageForm form = LoadPageForm(dir / "Logo.jfm");
    EXPECT_EQ(std::get<PictureItem>(form.pages.at(0).items.at(0)).file, (dir / "Logo.PNG").string());
    // A missing picture already fails the load, not the later drawing. The message gives the form,
    // the line of the image element, here 2, and the picture's name.
    dir.put("Gone.jfm",
            "<pageform version=\"1\"><page>\n<image box=\"0 0 100 100\" file=\"gone.png\"/></page></pageform>");
    try {
        LoadPageForm(dir / "Gone.jfm");
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_NE(std::string(e.what()).find("Gone.jfm\" の 2 行目"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("gone.png"), std::string::npos);
    }
}

// Folder and file name may each differ in case from the disk, and a path may use backslashes.
TEST(PageForm, NamesIgnoreLetterCaseAndSeparators)
{
    ScratchDir dir;
    dir.put("Form/Title.jfm",
            R"(<pageform version="1"><page><field name="TITLE" box="0 0 100 100"/></page></pageform>)");
    PageFormCache cache;
    const std::string folder = (dir / "form").string(); // the folder spelled differently too
    const PageForm& upper = cache.Get(folder, "TITLE.JFM");
    const PageForm& lower = cache.Get((dir / "Form").string(), "title.jfm");
    // Equal addresses show that both spellings reach one cached form instead of loading it twice.
    EXPECT_EQ(&upper, &lower);
    // With an empty folder the name carries the whole path, here with a backslash before the file
    // name.
    EXPECT_NE(cache.Get("", ((dir / "Form").string() + "\\Title.jfm")).pages.at(0).Find("TITLE"), nullptr);
}

} // namespace
} // namespace tarvek::reports

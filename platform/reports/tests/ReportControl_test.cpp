#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportFonts.h"

#include "testsupport/RecordingReportDevices.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::reports {
namespace {

using test_support::RecordingCanvas;
using test_support::RecordingJobs;
using test_support::ScratchDir;

// Forms the cases below draw, in a scratch folder.
class ReportControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.put("Block.jfm", R"(<pageform version="1">
  <page><box box="1000 0 20000 3000" width="10"/><field name="タイトル" box="1000 0 20000 1000"/></page>
</pageform>)");
        dir.put("Copies.jfm", R"(<pageform version="1"><page>
  <field name="X" box="1000 0 5000 500"/>
  <field name="X_1" box="6000 0 9000 500"/>
  <field name="X_2" box="10000 0 14000 500"/>
  <field name="Y_1" box="1000 600 5000 1100"/>
  <field name="Num" box="1000 1200 5000 1700" format="#,##0"/>
  <field name="Narrow" box="1000 1800 4528 2300" size="100"/>
  <imagefield name="IMAGE" box="10000 1200 14000 2300"/>
</page></pageform>)");
        dir.put("選定条件.jfm", R"(<pageform version="1">
  <page number="1" name="ヘッダー"><text box="1000 0 20000 1000">アンカー選定条件</text></page>
  <page number="2" name="1"><field name="Check1" box="1000 0 2000 500"/><field name="Check2" box="2000 0 3000 500"/></page>
  <page number="3" name="1なし"><text box="1000 0 20000 500">指定なし</text></page>
</pageform>)");
        // "Lines" takes 20 bytes a line at 10 pt (35.28 mm), in two lines.
        dir.put("Lines.jfm", R"(<pageform version="1"><page>
  <field name="Lines" box="1000 0 4528 1000" size="100" lines="2"/>
</page></pageform>)");
        dir.put("Tall.jfm", R"(<pageform version="1"><page><box box="0 0 21000 5000"/></page></pageform>)");
        control.FormPath(dir.path().string());
        control.OutDevice(5);
        control.ImageFileName((dir / "WORK.RDF").string());
    }
    void TearDown() override { ReportImageStore::Process().Remove((dir / "WORK.RDF").string()); }

    std::vector<const TextItem*> Texts(const Sheet& sheet) const
    {
        std::vector<const TextItem*> texts;
        for (const SheetItem& item : sheet.items) {
            if (const auto* text = std::get_if<TextItem>(&item)) {
                texts.push_back(text);
            }
        }
        return texts;
    }
    const TextItem* TextOf(const Sheet& sheet, std::string_view value) const
    {
        for (const TextItem* text : Texts(sheet)) {
            if (text->text == value) {
                return text;
            }
        }
        return nullptr;
    }
    // Writes the value into the field and its numbered copies until the form
    // lacks one, as the report drivers do.
    int SetWithCopies(std::string_view name, std::string_view value)
    {
        int written = 0;
        try {
            control.SetFieldText(name, value);
            ++written;
        } catch (const ReportError& e) {
            if (e.number() != ReportError::kFieldMissing) {
                throw;
            }
        }
        for (int i = 1;; ++i) {
            try {
                control.SetFieldText(std::string(name) + "_" + std::to_string(i), value);
                ++written;
            } catch (const ReportError& e) {
                if (e.number() == ReportError::kFieldMissing) {
                    return written;
                }
                throw;
            }
        }
    }

    ScratchDir dir;
    ReportControl control;
};

TEST_F(ReportControlTest, FormsStackDownTheSheetByTheTopMarginReadBack)
{
    // A title at 800 that hands on 4800, then blocks of 3800 stacked below.
    control.FormName("Block.jfm");
    control.Start();
    control.TopMargin(800);
    control.SetFieldText("タイトル", "表題");
    control.DrawForm();
    control.TopMargin(4800);
    control.SetFieldText("タイトル", "材料");
    control.DrawForm();
    control.TopMargin(control.TopMargin() + 3800);
    EXPECT_EQ(control.TopMargin(), 8600);
    control.SetFieldText("タイトル", "断面力");
    control.DrawForm();
    control.NewPage();
    control.End();

    const ReportDocument& doc = control.Document();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(TextOf(doc.Page(1), "表題")->box.top, 800);
    EXPECT_EQ(TextOf(doc.Page(1), "材料")->box.top, 4800);
    EXPECT_EQ(TextOf(doc.Page(1), "断面力")->box.top, 8600);
    EXPECT_TRUE(doc.problems.empty());
}

TEST_F(ReportControlTest, StackedFormsKeepTheSheetAndItsNumber)
{
    // A sheet begun, two more forms stacked on it, the number drawn once in
    // the page-number box; the next sheet only after NewPage.
    control.FormName("Block.jfm");
    control.Start();
    int sheetNumber = 0;
    for (int form = 0; form < 3; ++form) {
        if (form == 0) {
            ++sheetNumber;
            control.FontSize(90);
            const Box box = control.PageNumberBox();
            control.DrawText(box.left, box.top, box.right, box.bottom, 0, 0, 2, 0, 0, 0, 0,
                             std::to_string(sheetNumber));
        }
        control.TopMargin(800 + form * 3000);
        control.DrawForm();
    }
    control.NewPage();
    control.NewPage(); // a second break without a form makes no blank sheet
    control.TopMargin(800);
    control.DrawForm();
    control.End();

    const ReportDocument& doc = control.Document();
    ASSERT_EQ(doc.PageCount(), 2);
    const TextItem* number = TextOf(doc.Page(1), "1");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->align, HAlign::Center);
    // Centred at the foot of the A4 sheet.
    EXPECT_EQ((number->box.left + number->box.right) / 2, 10500);
    EXPECT_GT(number->box.top, 27000);
    EXPECT_LE(number->box.bottom, 29700);
    EXPECT_EQ(Texts(doc.Page(1)).size(), 1u);
}

TEST_F(ReportControlTest, NumberedCopiesAreFilledUntilTheFirstMissingOne)
{
    control.FormName("Copies.jfm");
    control.Start();
    // "X", "X_1", "X_2" filled; "X_3" missing ends the run.
    EXPECT_EQ(SetWithCopies("X", "同じ値"), 3);
    // Only the copy "_1" exists: the value lands there.
    EXPECT_EQ(SetWithCopies("Y", "写し"), 1);
    control.DrawForm();
    control.End();

    const Sheet& sheet = control.Document().Page(1);
    int copies = 0;
    for (const TextItem* text : Texts(sheet)) {
        copies += text->text == "同じ値" ? 1 : 0;
    }
    EXPECT_EQ(copies, 3);
    ASSERT_NE(TextOf(sheet, "写し"), nullptr);
    EXPECT_EQ(TextOf(sheet, "写し")->box.left, 1000);
    // Every value reached a field of its name: no problem noted.
    EXPECT_TRUE(control.Document().problems.empty());
}

TEST_F(ReportControlTest, AFieldNamedWithACopyNumberIsReachedByItsCopies)
{
    // Chapter numbers stand as "節_1" and "節_2"; the writer names them so and
    // the drivers then look for "節_1_1", which is no missing value.
    dir.put("Chapters.jfm", R"(<pageform version="1"><page>
  <field name="節_1" box="1000 0 2000 500"/>
  <field name="節_2" box="3000 0 4000 500"/>
</page></pageform>)");
    control.FormName("Chapters.jfm");
    control.Start();
    EXPECT_EQ(SetWithCopies("節_1", "３"), 1);
    EXPECT_EQ(SetWithCopies("節_2", "４"), 1);
    EXPECT_EQ(SetWithCopies("節_3", "５"), 0);
    control.DrawForm();
    control.End();
    // Only the chapter the form lacks is told.
    ASSERT_EQ(control.Document().problems.size(), 1u);
    EXPECT_NE(control.Document().problems[0].text.find("節_3"), std::string::npos);
}

TEST_F(ReportControlTest, AMissingFieldIs1043NamingFormAndField)
{
    control.FormName("Copies.jfm");
    control.Start();
    try {
        control.SetFieldText("Nowhere", "値");
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kFieldMissing);
        EXPECT_NE(std::string(e.what()).find("Copies.jfm"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
    control.DrawForm();
    control.End();
    // Passed over by the caller, yet the reader of the report is told.
    ASSERT_EQ(control.Document().problems.size(), 1u);
    EXPECT_NE(control.Document().problems[0].text.find("Nowhere"), std::string::npos);
}

TEST_F(ReportControlTest, AFormNameLeavingTheFormsFolderIsRefused)
{
    // Block.jfm lies one folder up from the forms folder used here.
    dir.put("Form/Inner.jfm", R"(<pageform version="1"><page><box box="0 0 1000 1000"/></page></pageform>)");
    control.FormPath((dir / "Form").string());
    for (const std::string& name :
         {std::string("../Block.jfm"), std::string("..\\Block.jfm"), (dir / "Block.jfm").string()}) {
        SCOPED_TRACE(name);
        control.FormName(name);
        control.Start();
        try {
            control.DrawForm();
            FAIL() << "drawn from outside the forms folder";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.number(), ReportError::kFormError);
        }
        control.AbortDoc();
    }
    control.FormName("inner.JFM");
    control.Start();
    EXPECT_NO_THROW(control.DrawForm());
    control.End();
}

TEST_F(ReportControlTest, NamedPartsOfAFormAreDrawnOneBelowTheOther)
{
    control.FormName("選定条件.jfm");
    control.CharOverFlow(1);
    control.PrintMode(2);
    control.Start();
    control.TopMargin(0);
    control.LeftMargin(0);
    control.FormPageName("ヘッダー");
    control.DrawForm();
    // No material mark: the "1なし" part, no field.
    control.TopMargin(control.TopMargin() + 4000);
    control.FormPageNo(0);
    control.FormPageName("1なし");
    control.DrawForm();
    // A type mark: the part "1" with its check.
    control.TopMargin(control.TopMargin() + 3000);
    control.FormPageNo(0);
    control.FormPageName("1");
    control.SetFieldText("Check2", "○");
    control.DrawForm();
    control.NewPage();
    control.MaxPage(1);
    EXPECT_EQ(control.MaxPage(), 1);
    control.End();

    const Sheet& sheet = control.Document().Page(1);
    EXPECT_EQ(TextOf(sheet, "アンカー選定条件")->box.top, 0);
    EXPECT_EQ(TextOf(sheet, "指定なし")->box.top, 4000);
    EXPECT_EQ(TextOf(sheet, "○")->box, (Box{2000, 7000, 3000, 7500}));
    EXPECT_EQ(Texts(sheet).size(), 3u);

    // A part the form lacks is refused by name.
    control.Start();
    control.FormPageName("9");
    EXPECT_THROW(control.DrawForm(), ReportError);
    control.AbortDoc();
}

TEST_F(ReportControlTest, PrinterModeGivesLandscapeA4)
{
    control.SetPrinter(1);
    control.SetPrinter(3);
    control.PrinterDevMode("2,9,2970,2100,,,1,,1,,,1,");
    control.FormName("Block.jfm"); // a portrait form
    control.Start();
    EXPECT_EQ(control.SheetWidth(), 2970);
    EXPECT_EQ(control.SheetHeight(), 2100);
    control.DrawForm();
    control.NewPage();
    control.End();
    const Sheet& sheet = control.Document().Page(1);
    EXPECT_EQ(sheet.orientation, Orientation::Landscape);
    EXPECT_EQ(sheet.widthTenthMm(), 2970);
    EXPECT_EQ(sheet.heightTwips(), 11906);
    EXPECT_EQ(sheet.widthTwips(), 16838);

    EXPECT_THROW(control.PrinterDevMode("2,x"), ReportError);
    control.PrinterDevMode("");
    control.Start();
    EXPECT_EQ(control.SheetWidth(), 2100); // the form's paper again
    control.AbortDoc();
}

TEST(ReportSheet, A4InTwips)
{
    EXPECT_EQ(TenthMmToTwips(2100), 11906);
    EXPECT_EQ(TenthMmToTwips(2970), 16838);
    Sheet sheet;
    EXPECT_EQ(sheet.widthTwips(), 11906);
    EXPECT_EQ(sheet.heightTwips(), 16838);
}

TEST_F(ReportControlTest, ATooWideTextIs1042UnderCharOverFlowAndStillPrintedCondensed)
{
    // "Narrow" is 35.28 mm wide at 10 pt: 20 bytes fit, 21 do not.
    control.FormName("Copies.jfm");
    control.CharOverFlow(1);
    control.Start();
    EXPECT_EQ(control.SetFieldText("Narrow", std::string(20, 'A')), 0);
    control.DrawForm();
    try {
        control.SetFieldText("Narrow", std::string(21, 'A'));
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kTextTooWide);
        EXPECT_NE(std::string(e.what()).find("Narrow"), std::string::npos);
    }
    control.DrawForm();
    control.CharOverFlow(0);
    EXPECT_EQ(control.SetFieldText("Narrow", "全角は二バイトで十一文字になる"), 0); // 30 bytes: condensed, silently
    control.DrawForm();
    control.End();

    const Sheet& sheet = control.Document().Page(1);
    EXPECT_DOUBLE_EQ(TextOf(sheet, std::string(20, 'A'))->condense, 1.0);
    const TextItem* wide = TextOf(sheet, std::string(21, 'A'));
    ASSERT_NE(wide, nullptr);
    EXPECT_NEAR(wide->condense, 20.0 / 21.0, 1e-3);
    EXPECT_NEAR(TextOf(sheet, "全角は二バイトで十一文字になる")->condense, 20.0 / 30.0, 1e-3);
    EXPECT_EQ(control.Document().problems.size(), 2u);
}

// A field of two lines is two rows of its box filled from the top: a text
// too wide for one row breaks at the box's width, what the second row
// cannot take is printed condensed and noted, and a line never begins with
// a closing mark; a list of items set apart by blanks breaks after its last
// blank rather than inside the item after it, unless that leaves the line
// less than half full (a sentence breaks anywhere but inside a symbol or a
// number written in ASCII).
TEST_F(ReportControlTest, AFieldOfSeveralLinesBreaksATooWideText)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::size_t problems;
    };
    const std::vector<Case> cases = {
        {"一二三四五六七八九十", {"一二三四五六七八九十"}, 0},
        {"一二三四五六七八九十壱弐参", {"一二三四五六七八九十", "壱弐参"}, 0},
        {"一二三四五六七八九十。次", {"一二三四五六七八九十。", "次"}, 0},
        {std::string(45, 'A'), {std::string(20, 'A'), std::string(25, 'A')}, 1},
        {"一二三四五六 , 七八九十", {"一二三四五六 , ", "七八九十"}, 0},
        {"一 二三四五六七八九十壱", {"一 二三四五六七八九", "十壱"}, 0}, // a blank too early to break at
        {"一二三四五六 七八九十。", {"一二三四五六 七八九", "十。"}, 0}, // a sentence breaks anywhere
        {"ABCDEFGHIJKLMNOP QRSTUV", {"ABCDEFGHIJKLMNOP ", "QRSTUV"}, 0},
        // A symbol or a number goes on to the next line whole.
        {"一二三四五六七八九L23は。", {"一二三四五六七八九", "L23は。"}, 0},
        {"一二三四五六七八九2.50。", {"一二三四五六七八九", "2.50。"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        control.FormName("Lines.jfm");
        control.Start();
        control.SetFieldText("Lines", c.text);
        control.DrawForm();
        control.End();
        const std::vector<const TextItem*> texts = Texts(control.Document().Page(1));
        ASSERT_EQ(texts.size(), c.lines.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k]->text, c.lines[k]);
            EXPECT_EQ(texts[k]->box.top, static_cast<int>(k) * 500);
            EXPECT_EQ(texts[k]->box.bottom, static_cast<int>(k) * 500 + 500);
        }
        EXPECT_EQ(control.Document().problems.size(), c.problems);
    }
    dir.put("BadLines.jfm", R"(<pageform version="1"><page>
  <field name="X" box="1000 0 4528 1000" lines="0"/>
</page></pageform>)");
    control.FormName("BadLines.jfm");
    control.Start();
    EXPECT_THROW(control.DrawForm(), ReportError);
}

TEST(ReportFonts, WidthIsHalfTheSizePerByte)
{
    EXPECT_TRUE(ReportFonts::Fits(std::string(20, '0'), 100, 3528));
    EXPECT_FALSE(ReportFonts::Fits(std::string(21, '0'), 100, 3528));
    EXPECT_TRUE(ReportFonts::Fits("一二三四五六七八九十", 100, 3528)); // 20 bytes
    EXPECT_FALSE(ReportFonts::Fits("一二三四五六七八九十a", 100, 3528));
    EXPECT_EQ(ReportFonts::Bytes("ｱア"), 3u);
    EXPECT_NEAR(ReportFonts::TextWidth("ア", 100), 352.78, 0.01); // one em of 10 pt
}

TEST(ReportFonts, TheTableAndTheScriptL)
{
    EXPECT_TRUE(ReportFonts::Has("ＭＳ 明朝"));
    EXPECT_TRUE(ReportFonts::Has("ＭＳ ゴシック"));
    EXPECT_TRUE(ReportFonts::Has("MT Extra"));
    EXPECT_FALSE(ReportFonts::Has("Times New Roman"));
    EXPECT_EQ(ReportFonts::Find("ＭＳ 明朝")->faces.front(), "IPAMincho");
    EXPECT_EQ(ReportFonts::Find("ＭＳ ゴシック")->faces.front(), "IPAGothic");
    EXPECT_EQ(ReportFonts::Drawing("MT Extra").name, "ＭＳ 明朝");
    EXPECT_EQ(ReportFonts::DrawnText("MT Extra", "l"), "ℓ");
    EXPECT_EQ(ReportFonts::DrawnText("ＭＳ 明朝", "l"), "l");
}

TEST_F(ReportControlTest, ScriptLIsDrawnCentredInItsFieldBox)
{
    // The length-symbol routine: blank field, then "l" in MT Extra over it.
    control.FormName("Copies.jfm");
    control.Start();
    control.TopMargin(1000);
    ASSERT_TRUE(ReportFonts::Has("MT Extra"));
    control.FontItalic(0);
    control.FontName("MT Extra");
    EXPECT_EQ(control.SetFieldText("X", " "), 0);
    control.fieldname("X");
    control.FontSize(control.FieldEy() - control.FieldSy() > 300 ? 120 : 80);
    control.DrawText(control.FieldSx(), control.FieldSy(), control.FieldEx(), control.FieldEy(), 0, 0, 2, 0, 0, 0, 0,
                     "l");
    control.FontName("ＭＳ 明朝");
    control.DrawForm();
    control.End();

    const TextItem* ell = TextOf(control.Document().Page(1), "ℓ");
    ASSERT_NE(ell, nullptr);
    EXPECT_EQ(ell->box, (Box{1000, 1000, 5000, 1500}));
    EXPECT_EQ(ell->sizeTenthPt, 120);
    EXPECT_EQ(ell->font, "ＭＳ 明朝");
    EXPECT_EQ(ell->align, HAlign::Center);
    EXPECT_THROW(control.FontName("Times New Roman"), ReportError);
}

TEST_F(ReportControlTest, NumbersTakeTheFieldsFormatAndValuesDoNotOutliveTheirForm)
{
    control.FormName("Copies.jfm");
    control.Start();
    control.SetFieldText("Num", 1234567);
    control.SetFieldText("X", 2.5);
    control.DrawForm();
    control.TopMargin(3000);
    control.DrawForm(); // an empty row: nothing set since the last draw
    control.End();
    const Sheet& sheet = control.Document().Page(1);
    EXPECT_NE(TextOf(sheet, "1,234,567"), nullptr);
    EXPECT_NE(TextOf(sheet, "2.5"), nullptr);
    EXPECT_EQ(Texts(sheet).size(), 2u);
}

TEST_F(ReportControlTest, PicturesFillTheirFieldAndAMissingOneIsNoted)
{
    dir.put("Pictures/figure.PNG", "not looked at here");
    control.FormName("Copies.jfm");
    control.Start();
    // A metafile ships as the PNG of its stem; letter case is ignored.
    EXPECT_EQ(control.SetFieldImage("IMAGE", (dir / "pictures" / "Figure.emf").string()), 0);
    control.DrawForm();
    try {
        control.SetFieldImage("IMAGE", (dir / "none.bmp").string());
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kPictureError);
    }
    control.DrawForm();
    control.End();
    const Sheet& sheet = control.Document().Page(1);
    const auto picture = std::find_if(sheet.items.begin(), sheet.items.end(),
                                      [](const SheetItem& item) { return std::holds_alternative<PictureItem>(item); });
    ASSERT_NE(picture, sheet.items.end());
    EXPECT_EQ(std::get<PictureItem>(*picture).file, (dir / "Pictures" / "figure.PNG").string());
    EXPECT_EQ(std::get<PictureItem>(*picture).box, (Box{10000, 1200, 14000, 2300}));
    ASSERT_NE(std::get<PictureItem>(*picture).bytes, nullptr);
    EXPECT_EQ(*std::get<PictureItem>(*picture).bytes, "not looked at here");
    ASSERT_EQ(control.Document().problems.size(), 1u);
    EXPECT_NE(control.Document().problems[0].text.find("none.bmp"), std::string::npos);
}

TEST_F(ReportControlTest, AFormPastTheFootIsNoted)
{
    control.FormName("Tall.jfm");
    control.Start();
    control.TopMargin(25000);
    control.DrawForm();
    control.End();
    ASSERT_EQ(control.Document().problems.size(), 1u);
    EXPECT_EQ(control.Document().problems[0].sheet, 1);
    EXPECT_NE(control.Document().problems[0].text.find("Tall.jfm"), std::string::npos);
}

TEST_F(ReportControlTest, TheImageFileIsKeptInMemoryUnderItsNameUntilDeleted)
{
    ReportImageStore& store = ReportImageStore::Process();
    control.ImageFileName((dir / "WORK.RDF").string());
    control.FormName("Block.jfm");
    control.Start();
    control.DrawForm();
    control.NewPage();
    control.DrawForm();
    control.NewPage();
    control.End();
    // Names are the Windows file system's: case and separator do not matter.
    std::string other = (dir / "work.rdf").string();
    std::replace(other.begin(), other.end(), '/', '\\');
    const auto kept = store.Find(other);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->PageCount(), 2);
    EXPECT_TRUE(store.Remove(other));
    EXPECT_FALSE(store.Exists((dir / "WORK.RDF").string()));

    // A run without a page leaves an empty document, not none.
    control.Start();
    control.End();
    ASSERT_NE(store.Find((dir / "WORK.RDF").string()), nullptr);
    EXPECT_TRUE(store.Find((dir / "WORK.RDF").string())->Empty());
}

TEST_F(ReportControlTest, MembersOutsideARunAreRefused)
{
    control.FormName("Block.jfm");
    EXPECT_THROW(control.DrawForm(), ReportError);
    EXPECT_THROW(control.SetFieldText("タイトル", "x"), ReportError);
    control.ImageFileName("");
    try {
        control.Start();
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kOutOfOrder);
    }
    control.OutDevice(3);
    EXPECT_THROW(control.Start(), ReportError);
    control.AbortDoc(); // never fails
}

// Output device 1: one sheet to a canvas, the forms scaled by FormScale.
TEST_F(ReportControlTest, TheWindowGetsTheSheetAtTheZoom)
{
    RecordingCanvas canvas;
    control.OutDevice(1);
    control.WinHdc(&canvas);
    control.FormScale(50);
    control.FormName("Block.jfm");
    control.Start();
    control.TopMargin(1000 * 50 / 100); // the caller scales its own steps
    control.SetFieldText("タイトル", "半分");
    control.DrawForm();
    control.NewPage();
    control.End();
    ASSERT_EQ(canvas.sheets.size(), 1u);
    const TextItem* text = TextOf(canvas.sheets[0], "半分");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->box, (Box{500, 500, 10000, 1000}));
    EXPECT_EQ(text->sizeTenthPt, 53); // 10.5 pt at half size
}

// Output device 2: the print job asks the range.
TEST_F(ReportControlTest, PrintingAsksTheRangeAndACancelIs1120)
{
    RecordingJobs jobs;
    control.OutDevice(2);
    control.UsePrintJobs(&jobs);
    control.MinPage(1);
    control.MaxPage(5);
    control.FromPage(0);
    control.ToPage(0);
    control.FormName("Block.jfm");
    control.Start();
    EXPECT_EQ(jobs.asked.maxPage, 5);
    // The caller composes pages 1 and 2 without drawing and draws from 3.
    EXPECT_EQ(control.FromPage(), 3);
    EXPECT_EQ(control.ToPage(), 4);
    for (int page = control.FromPage(); page <= control.ToPage(); ++page) {
        control.DrawForm();
        control.NewPage();
    }
    control.End();
    EXPECT_EQ(jobs.printed, 2);
    EXPECT_TRUE(jobs.finished);

    RecordingJobs cancelling;
    cancelling.cancel = true;
    control.UsePrintJobs(&cancelling);
    try {
        control.Start();
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kCancelled);
    }
    EXPECT_FALSE(control.Running());
}

} // namespace
} // namespace tarvek::reports

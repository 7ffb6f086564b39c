// The page-form driver on the real report control (output device 5, the
// document read back from the image store).

#include "reaction/engine/reports/PageFormDriver.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "platform/reports/engine/ReportError.h"
#include "reaction/engine/HanryokuState.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports::report_driver_test {
namespace {

using test_support::ScratchDir;

// Fields are told apart by their left edge.
constexpr const char* kCopiesForm = R"(<pageform version="1" paper="A4" orientation="portrait"><page>
  <field name="X" box="1000 0 1900 400"/>
  <field name="X_1" box="2000 0 2900 400"/>
  <field name="X_2" box="3000 0 3900 400"/>
  <field name="X_4" box="4000 0 4900 400"/>
  <field name="Only_1" box="5000 0 5900 400"/>
  <field name="Ell" box="6000 0 6900 400"/>
  <field name="Ell_1" box="7000 0 7900 250"/>
  <field name="Lab" box="8000 0 8900 400"/>
  <field name="Lab_1" box="9000 0 9900 400"/>
  <imagefield name="Pic" box="1000 500 3000 2500"/>
</page></pageform>)";
// The field T starts at the form's own top edge, so the top of its text box on the sheet tells
// where the whole form was placed.
constexpr const char* kBlockForm = R"(<pageform version="1" paper="A4" orientation="portrait"><page>
  <box box="1000 0 20000 3000"/><field name="T" box="1000 0 5000 1000"/>
</page></pageform>)";

class ReportDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.put("Form/Copies.jfm", kCopiesForm);
        dir.put("Form/Block.jfm", kBlockForm);
        // The data path has to be set before SetReportSettings, which derives the form folder from
        // it. Form() in turn reads that folder and is of use only after both.
        lib.DataPath = dir.path();
        lib.HanInf.Type_Han = 0;
        driver.SetReportSettings(1);
    }

    std::string Form(const std::string& name) const { return lib.Report.FormPath + name + ".jfm"; }

    // Runs `write` as the crib-frame report.
    std::shared_ptr<const reports::ReportDocument> Run(const std::function<void(PrnRtn&)>& write)
    {
        // Only the crib frame writer is bound, so Type_Han must be one that leads to it; SetUp
        // chooses 0. The lambda refers to `write`, which is enough because RunReport calls it
        // before returning.
        PageFormWriters writers;
        writers.CribFrame = [&](PrnRtn& out, HanryokuState&) { write(out); };
        return driver.RunReport(writers);
    }

    // Empty texts are left out, so a missing key means that nothing is shown at that left edge.
    // Where several forms on a sheet have a field at the same left edge, the one drawn last stays
    // in the map.
    static std::map<int, reports::TextItem> TextsByLeft(const reports::Sheet& sheet)
    {
        std::map<int, reports::TextItem> texts;
        for (const reports::SheetItem& item : sheet.items)
            if (const auto* text = std::get_if<reports::TextItem>(&item))
                if (!text->text.empty())
                    texts[text->box.left] = *text;
        return texts;
    }

    // The order of the members matters: the control is built on the store, and the driver on the
    // control, the state, the sink and the store. Members are destroyed in reverse, so the driver
    // goes before what it refers to.
    ScratchDir dir;
    HanryokuState lib;
    RecordingMessageSink sink;
    reports::ReportImageStore store;
    reports::ReportControl control{store};
    PageFormDriver driver{control, lib, sink, store};
};

// A name is written to the plain field and then to _1, _2 and so on until a number is missing. X
// has no _3, so X_4 at 4000 stays empty. The lack of the plain field does not stop the search, and
// "Only" reaches Only_1.
TEST_F(ReportDriverTest, AValueGoesToItsFieldAndTheNumberedCopiesUpToTheFirstMissing)
{
    const auto doc = Run([&](PrnRtn& out) {
        out.StartPage(Form("Copies"), "", 0, 0);
        out.SetTextField("X", "v");    // X, X_1, X_2; not X_4 past the missing X_3
        out.SetTextField("Only", "w"); // a form with only the numbered copy
        out.SetNumField("Nope", 1, "0");
        out.EndPage(0);
    });
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->PageCount(), 1);
    const auto texts = TextsByLeft(doc->Page(1));
    const std::vector<std::pair<int, const char*>> cases = {
        {1000, "v"}, {2000, "v"}, {3000, "v"}, {4000, nullptr}, {5000, "w"}};
    // A null text in the table means that nothing may be drawn at that edge.
    for (const auto& [left, text] : cases) {
        SCOPED_TRACE(left);
        if (text == nullptr) {
            EXPECT_EQ(texts.count(left), 0u);
        } else {
            ASSERT_EQ(texts.count(left), 1u);
            EXPECT_EQ(texts.at(left).text, text);
        }
    }
    // The field the form lacks is named in the document's problems (with
    // the copy looked for after it), and only that one: the copies X_3 and
    // the plain Only are no faults.
    ASSERT_FALSE(doc->problems.empty());
    EXPECT_NE(doc->problems[0].text.find("\"Nope\""), std::string::npos);
    for (const reports::Problem& problem : doc->problems)
        EXPECT_NE(problem.text.find("Nope"), std::string::npos) << problem.text;
}

// Three forms are started but two pages counted: the form begun with -1 and the offset 4000
// belongs to the sheet already open. Each sheet carries one number when numbering is on and none
// when it is off.
TEST_F(ReportDriverTest, StackedFormsNeitherCountNorDrawThePageNumber)
{
    for (const bool numbers : {true, false}) {
        SCOPED_TRACE(numbers);
        // The driver must follow this flag for each run, since SetReportSettings is not called
        // again between the two passes.
        lib.IsPrintPageNo = numbers;
        const auto doc = Run([&](PrnRtn& out) {
            out.StartPage(Form("Block"), "", 0, 0);
            out.SetTextField("T", "first");
            out.EndPage(0);
            out.StartPage(Form("Block"), "", -1, 4000);
            out.SetTextField("T", "stacked");
            out.EndPage(-1);
            out.NewPage();
            out.StartPage(Form("Block"), "", 0, 0);
            out.SetTextField("T", "second");
            out.EndPage(0);
        });
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->PageCount(), 2);
        EXPECT_EQ(driver.PageCount(), 2);
        for (int page = 1; page <= 2; ++page) {
            // The forms' own texts are words, so an item reading exactly "1" or "2" can only be
            // the page number. The search takes either digit on both sheets, so a second or wrong
            // number is noticed as well.
            std::vector<reports::TextItem> numbersDrawn;
            for (const reports::SheetItem& item : doc->Page(page).items)
                if (const auto* text = std::get_if<reports::TextItem>(&item))
                    if (text->text == "1" || text->text == "2")
                        numbersDrawn.push_back(*text);
            if (!numbers) {
                EXPECT_TRUE(numbersDrawn.empty());
                continue;
            }
            ASSERT_EQ(numbersDrawn.size(), 1u);
            EXPECT_EQ(numbersDrawn[0].text, std::to_string(page));
            // Sizes are in tenths of a point, so 90 is 9 pt.
            EXPECT_EQ(numbersDrawn[0].sizeTenthPt, 90);
            EXPECT_EQ(numbersDrawn[0].align, reports::HAlign::Center);
            EXPECT_EQ((numbersDrawn[0].box.left + numbersDrawn[0].box.right) / 2, 10500); // A4 centre
        }
        // The stacked form lies where its offset put it; the sheet's first
        // form at the head of the sheet.
        const auto texts = TextsByLeft(doc->Page(1));
        // The T of both forms on this sheet has the left edge 1000, and the map keeps the later
        // one, which is the stacked form's.
        EXPECT_EQ(texts.at(1000).text, "stacked");
    }
    // The preview's fit zoom: A4 in twips.
    EXPECT_EQ(driver.FormWidthTwips(), 11906);
    // 210 mm / 25.4 × 1440 = 11905.5 and 297 mm gives 16837.8, so both sizes are rounded to whole
    // twips.
    EXPECT_EQ(driver.FormHeightTwips(), 16838);
}

// A page that goes on a chapter stays on the sheet below what is drawn
// there while the whole of it fits above the page number; the pages stacked
// under it by position move down with it; a page that begins a chapter
// takes a new sheet. The block form reaches 3000 down; 400 lie between
// pages; the sheet holds pages down to 29700 - 1500 - 300 = 27900.
TEST_F(ReportDriverTest, APageOfAChapterGoesOnTheSheetWhileItFits)
{
    const auto doc = Run([&](PrnRtn& out) {
        const auto page = [&](const std::string& text, bool sameChapter) {
            // The break comes first and ContinueWhenFits then makes it conditional for the next
            // StartPage. Without that call the break stands and the page opens a new sheet.
            out.PageBreak();
            if (sameChapter)
                out.ContinueWhenFits();
            out.StartPage(Form("Block"), "", 0, 0);
            out.SetTextField("T", text);
            out.EndPage(0);
        };
        out.StartPage(Form("Block"), "", 0, 0);
        out.SetTextField("T", "a1");
        out.EndPage(0);
        page("a2", true);
        // The offset is given as if the page above began at the head of the sheet. Since a2 was
        // moved from 800 to 4200, the driver adds the same 3400 and the form lands at 7400, which
        // ends at 10400 and puts a3 at 10800.
        out.StartPage(Form("Block"), "", -1, 4000);
        out.SetTextField("T", "a2 stacked");
        out.EndPage(-1);
        for (const char* text : {"a3", "a4", "a5", "a6", "a7", "a8"})
            page(text, true);
        // On the second sheet only a8 is drawn, from 800 to 3800, so this page would have room at
        // 4200. It still opens sheet 3 because it does not ask to continue.
        page("b", false);
    });
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->PageCount(), 3);
    EXPECT_EQ(driver.PageCount(), 3);
    // The texts are unique within the run, so each can be the key to where its form was placed.
    std::map<std::string, std::pair<int, int>> at; // text: sheet, top
    for (int sheet = 1; sheet <= doc->PageCount(); ++sheet)
        for (const reports::SheetItem& item : doc->Page(sheet).items)
            if (const auto* text = std::get_if<reports::TextItem>(&item))
                at[text->text] = {sheet, text->box.top};
    // a1 800 to 3800; a2 at 3800 + 400; its follower at 4000 + (4200 - 800);
    // then every 3400: a7 at 24400 reaches 27400, a8 would reach 30800.
    EXPECT_EQ(at["a1"], std::make_pair(1, 800));
    EXPECT_EQ(at["a2"], std::make_pair(1, 4200));
    EXPECT_EQ(at["a2 stacked"], std::make_pair(1, 7400));
    EXPECT_EQ(at["a3"], std::make_pair(1, 10800));
    EXPECT_EQ(at["a7"], std::make_pair(1, 24400));
    EXPECT_EQ(at["a8"], std::make_pair(2, 800));
    EXPECT_EQ(at["b"], std::make_pair(3, 800));
    EXPECT_TRUE(doc->problems.empty());
}

// A page with a form placed below it at 20000 goes on the sheet only when
// the form below fits there too: measured on a sheet of its own the group
// reaches 20000 + 3000 - 800 = 22200 below the page's top. After a1 (800 to
// 3800) the first group starts at 4200 and reaches 26400, within 27900; its
// form below moves down with it, to 20000 + 3400. The second would start at
// 26400 + 400 and reach 49000: it takes a new sheet, its form below at
// 20000 there.
TEST_F(ReportDriverTest, APageGoesOnTheSheetWithTheFormsBelowItWhenAllFit)
{
    const auto doc = Run([&](PrnRtn& out) {
        out.StartPage(Form("Block"), "", 0, 0);
        out.SetTextField("T", "a1");
        out.EndPage(0);
        // The loop variable is a std::string made from the literal, so that " below" can be joined
        // to it.
        for (const std::string text : {"a2", "a3"}) {
            out.PageBreak();
            // The group has to be announced before its first StartPage, because the decision about
            // the sheet is made for the page and the forms below it together. The form, page name
            // and offset given here must match the stacked StartPage that follows, or the measured
            // height would not be that of what is drawn.
            out.ContinueWhenGroupFits({{Form("Block"), "", 20000}});
            out.StartPage(Form("Block"), "", 0, 0);
            out.SetTextField("T", text);
            out.EndPage(0);
            out.StartPage(Form("Block"), "", -1, 20000);
            out.SetTextField("T", text + " below");
            out.EndPage(-1);
        }
    });
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->PageCount(), 2);
    std::map<std::string, std::pair<int, int>> at; // text: sheet, top
    for (int sheet = 1; sheet <= doc->PageCount(); ++sheet)
        for (const reports::SheetItem& item : doc->Page(sheet).items)
            if (const auto* text = std::get_if<reports::TextItem>(&item))
                at[text->text] = {sheet, text->box.top};
    EXPECT_EQ(at["a2"], std::make_pair(1, 4200));
    // The page moved from 800 to 4200, so the form below it goes from 20000 to 23400.
    EXPECT_EQ(at["a2 below"], std::make_pair(1, 23400));
    EXPECT_EQ(at["a3"], std::make_pair(2, 800));
    EXPECT_EQ(at["a3 below"], std::make_pair(2, 20000));
    EXPECT_TRUE(doc->problems.empty());
}

// The body type alone selects the writer: 0 and 1 the crib frame, 2 to 4 the blocks, 5 the grasp,
// 6 and 23 the selection. Types 24 and -1 run none of them, yet the run still yields a document,
// with no pages.
TEST_F(ReportDriverTest, DispatchByBodyType)
{
    struct Case {
        std::int16_t type;
        bool graspBound;
        const char* ran; // the writer that ran, "" none
        bool document;   // a document to show
        bool notAvailable;
    };
    const std::vector<Case> cases = {
        {0, false, "crib", true, false},      {1, false, "crib", true, false},       {5, true, "grasp", true, false},
        {2, false, "blocks", true, false},    {3, false, "blocks", true, false},     {4, false, "blocks", true, false},
        {6, false, "selection", true, false}, {23, false, "selection", true, false}, {24, false, "", true, false},
        {-1, false, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The sink belongs to the fixture and outlives a pass, so messages of the pass before
        // would be counted.
        sink.messages.clear();
        lib.HanInf.Type_Han = c.type;
        std::string ran;
        // New writers for each pass keep the grasp writer bound only where the case asks for it.
        PageFormWriters writers;
        writers.CribFrame = [&](PrnRtn&, HanryokuState&) { ran = "crib"; };
        if (c.graspBound)
            writers.Grasp = [&](PrnRtn&, HanryokuState&) { ran = "grasp"; };
        writers.Selection = [&](PrnRtn&, HanryokuState&) { ran = "selection"; };
        writers.Blocks = [&](PrnRtn&, HanryokuState&) { ran = "blocks"; };
        const auto doc = driver.RunReport(writers);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(doc != nullptr, c.document);
        // A document is returned and the work file is stored together, so the two are checked
        // against the same column.
        EXPECT_EQ(store.Exists(kReportWorkFile), c.document);
        if (doc != nullptr) {
            EXPECT_EQ(doc->PageCount(), 0); // the stand-in writers draw nothing
        }
        ASSERT_EQ(sink.messages.size(), c.notAvailable ? 1u : 0u);
        if (c.notAvailable) {
            EXPECT_EQ(sink.messages[0].text, "帳票出力はまだ使用できません。");
        }
    }
}

// The flag comes before the body type: Type_Han 0 would otherwise lead to the crib frame writer,
// which fails the test if it runs.
TEST_F(ReportDriverTest, TheSteelWaleRunsWhateverTheBodyAndLeavesTheDataBlock)
{
    lib.IsSteelWaleReport = true;
    lib.HanInf.Type_Han = 0;
    lib.HanInf.Chikumei = "新";
    // The record and the block hold different texts, so a load would show: LoadReportData copies
    // Chikumei and would replace this one. It must still be there after the steel wale run.
    lib.ReportData.rdChikumei = "前";
    bool ran = false;
    PageFormWriters writers;
    writers.CribFrame = [](PrnRtn&, HanryokuState&) { FAIL() << "the crib frame ran"; };
    writers.SteelWale = [&](PrnRtn& out, HanryokuState&, MessageSink&) {
        ran = true;
        out.StartPage(Form("Block"), "", 0, 0);
        out.EndPage(0);
        return true;
    };
    const auto doc = driver.RunReport(writers);
    EXPECT_TRUE(ran);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->PageCount(), 1);
    EXPECT_EQ(lib.ReportData.rdChikumei, "前");

    // Without the flag the block is loaded first.
    lib.IsSteelWaleReport = false;
    // The failing crib frame writer has to be replaced first, because without the flag body type 0
    // leads to it.
    writers.CribFrame = [](PrnRtn&, HanryokuState&) {};
    driver.RunReport(writers);
    EXPECT_EQ(lib.ReportData.rdChikumei, "新");
}

// An exception from the writer and a form that cannot be found both leave RunReport as an
// exception. In either case a finished page came first, and it must not survive as a document.
TEST_F(ReportDriverTest, AnErrorEndsTheRunWithItsTextAndKeepsNoDocument)
{
    struct Case {
        const char* what;
        std::function<void(PrnRtn&)> write;
    };
    const std::vector<Case> cases = {
        {"writer",
         [&](PrnRtn& out) {
             out.StartPage(Form("Block"), "", 0, 0);
             out.EndPage(0);
             throw std::runtime_error("途中で止まりました。");
         }},
        {"missing form",
         [&](PrnRtn& out) {
             out.StartPage(Form("Block"), "", 0, 0);
             out.EndPage(0);
             out.NewPage();
             // No file of this name is put into the scratch folder, so the failure comes on the
             // second page, after a good one.
             out.StartPage(Form("Missing"), "", 0, 0);
             out.SetTextField("T", "x");
             out.EndPage(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Run(c.write), std::exception);
        EXPECT_FALSE(store.Exists(kReportWorkFile));
        // The control must have left its running state although the run was cut short; the run
        // after the loop goes through the same control and driver.
        EXPECT_FALSE(control.Running());
    }
    // The next run starts clean.
    const auto doc = Run([&](PrnRtn& out) {
        out.StartPage(Form("Block"), "", 0, 0);
        out.EndPage(0);
    });
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->PageCount(), 1);
}

// The name is looked up as a whole, not converted piece by piece: "kgf／cm1" and "kgf／cm" differ by
// one digit, yet unit 2 gives kN/m for the first and N/mm for the second. A name outside the table
// gives an empty label. Half brackets in a name stay open in the label, as in "(kN/m".
TEST_F(ReportDriverTest, UnitLabels)
{
    struct Case {
        const char* name;
        int unit;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"（cm）", 2, "(mm)"},
        {"（cm）", 1, "(cm)"},
        {"kgf／cm1", 2, "kN/m"},
        {"kgf／cm", 2, "N/mm"},
        {"kgf／cm", 1, "kgf/cm"},
        {"（tf／m", 2, "(kN/m"},
        {"tf・m", 2, "kN･m"},
        {"cm／m", 2, "(m"},
        {"kg／m）", 2, "kg/m)"},
        {"（tf／ヶ所）", 1, "(tf/ヶ所)"},
        {"kN", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitLabel(c.name, c.unit), c.label) << c.name << " " << c.unit;
}

TEST_F(ReportDriverTest, UnitLabelAndNumbersFollowTheUnitSystem)
{
    for (const int unitType : {0, 1}) {
        SCOPED_TRACE(unitType);
        lib.UnitType = static_cast<std::int16_t>(unitType);
        // The unit system is copied into the report settings by this call, so a change of UnitType
        // alone would not reach the driver.
        driver.SetReportSettings(2);
        EXPECT_EQ(lib.Report.PrintUnit, unitType + 1);
        EXPECT_EQ(lib.Report.PrintKind, 2);
        // Set anew in each pass, because the rounding call writes its result back into it.
        double rounded = 12.36;
        const auto doc = Run([&](PrnRtn& out) {
            out.StartPage(Form("Copies"), "", 0, 0);
            out.SetUnitLabelField("Lab"); // not in the table: empty
            // Only the picture depends on the unit system; the number is not converted. 12.36 is
            // shown as 12.4 by the first picture and as 12.36 by the second.
            out.SetUnitNumField("X", 12.36, "0.0", "0.00");
            out.SetUnitNumFieldRound("Only", rounded, "0.0", "0");
            out.EndPage(0);
        });
        ASSERT_NE(doc, nullptr);
        const auto texts = TextsByLeft(doc->Page(1));
        EXPECT_EQ(texts.count(8000), 0u);
        EXPECT_EQ(texts.at(2000).text, unitType == 0 ? "12.4" : "12.36");
        EXPECT_EQ(texts.at(5000).text, unitType == 0 ? "12.4" : "12");
        // The caller gets back the number as printed, so sums made from it agree with the page:
        // 12.4 with "0.0" and 12 with "0".
        EXPECT_DOUBLE_EQ(rounded, unitType == 0 ? 12.4 : 12.0);
    }
}

// With the first face flag set the field gets the script letter, and the size follows the height
// of the field: 12 pt in the one 400 high and 8 pt in the copy 250 high. With neither flag a plain
// "l" is written.
TEST_F(ReportDriverTest, ScriptEllByTheFacesTheControlHas)
{
    struct Case {
        reports::EllFontFlags fonts;
        const char* text; // what the field and its copy show
        int tallSize;     // 0: nothing drawn
        int lowSize;
    };
    const std::vector<Case> cases = {
        {{false, false}, "l", 0, 0},
        {{true, false}, "ℓ", 120, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // EllFonts gives access to the driver's own flags, so the result does not depend on the
        // fonts of the machine running the test.
        driver.EllFonts() = c.fonts;
        const auto doc = Run([&](PrnRtn& out) {
            out.StartPage(Form("Copies"), "", 0, 0);
            out.SetEllField("Ell");
            out.EndPage(0);
        });
        ASSERT_NE(doc, nullptr);
        const auto texts = TextsByLeft(doc->Page(1));
        ASSERT_EQ(texts.count(6000), 1u);
        ASSERT_EQ(texts.count(7000), 1u);
        EXPECT_EQ(texts.at(6000).text, c.text);
        EXPECT_EQ(texts.at(7000).text, c.text);
        if (c.tallSize != 0) {
            EXPECT_EQ(texts.at(6000).sizeTenthPt, c.tallSize);
            EXPECT_EQ(texts.at(7000).sizeTenthPt, c.lowSize);
        }
    }
}

// True means that the field is there but its picture could not be set. A form without the field
// gives false. Neither throws, so the page is completed and the document kept, with the trouble
// listed in its problems.
TEST_F(ReportDriverTest, APictureThatCannotBeSetIsAFailureTheWritersGoOnFrom)
{
    // Both start at the opposite of what is expected, so a call that was not reached would fail
    // the test.
    bool missingPicture = false;
    bool missingField = true;
    const auto doc = Run([&](PrnRtn& out) {
        out.StartPage(Form("Copies"), "", 0, 0);
        missingPicture = out.SetImageField("Pic", (dir.path() / "Form" / "NoSuch.emf").string());
        missingField = out.SetImageField("NoPic", (dir.path() / "Form" / "NoSuch.emf").string());
        out.EndPage(0);
    });
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(missingPicture);
    EXPECT_FALSE(missingField);
    EXPECT_FALSE(doc->problems.empty());
}

TEST_F(ReportDriverTest, SettingsComeFromTheLibrary)
{
    lib.UnitType = 1;
    lib.IsPrintPageNo = true;
    driver.SetReportSettings(2);
    // The folder ends with a slash because form names are appended to it directly, as Form() does.
    EXPECT_EQ(lib.Report.FormPath, (dir.path() / "Form").string() + "/");
    EXPECT_EQ(lib.Report.PrintUnit, 2);
    EXPECT_EQ(lib.Report.PrintKind, 2);
    // A true flag is stored as -1, not 1, so a comparison with 1 would miss it.
    EXPECT_EQ(lib.Report.PrintPageNo, -1);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::report_driver_test

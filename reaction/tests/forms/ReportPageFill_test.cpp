// How full the pages of the reaction-body reports are, as the engineer gets
// them: the reference cases of the gallery (BodyReportRuns.h) written
// through their result windows' buttons, the .docx laid out by LibreOffice,
// the pages counted and read. Each chapter begins a sheet of its own; the
// pages that go on a chapter follow on its sheet while they fit there whole,
// so no sheet ends with a heading whose text stands on the next one.

#include "platform/docx/WordOutput.h"
#include "reaction/engine/ProductResult.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/designtables/frmGRRes3.h"
#include "reaction/forms/results/frmResSec.h"
#include "reaction/forms/results/frmResSeinou.h"
#include "reaction/tests/BlockReportCases.h"
#include "reaction/tests/forms/BodyReportRuns.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/OfficePdf.h"
#include "testsupport/ReportGallery.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvek::reaction::forms::report_page_fill_test {
namespace {

namespace fs = std::filesystem;
namespace gallery = test_support::gallery;
using namespace bodyreportruns;

#define SKIP_WITHOUT_OFFICE()                                                                                          \
    if (!test_support::HasOffice())                                                                                    \
    GTEST_SKIP() << "LibreOffice (soffice) is not installed: the .docx pages cannot be laid out"

std::vector<std::string> Lines(const std::string& page)
{
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t\f\r");
        if (first != std::string::npos)
            lines.push_back(line.substr(first));
    }
    return lines;
}

bool PageNumberLine(const std::string& line)
{
    return line.find_first_not_of("0123456789 ") == std::string::npos;
}

// The chapters (headings of one number) of `pdf` after its title sheet with
// the page each stands on, and every sheet but the last whose last line is a
// heading (its text on the next sheet).
struct SheetsRead {
    std::vector<std::string> chapterPages; // "4@5": chapter 4 on page 5
    std::vector<std::string> faults;
};

SheetsRead ReadSheets(const fs::path& pdf)
{
    SheetsRead read;
    const std::vector<std::string> pages = gallery::PageTexts(pdf);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> lines = Lines(pages[p]);
        const std::string where = "page " + std::to_string(p + 1) + ": ";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto h = gallery::ParseHeading(lines[i]);
            if (!h || h->number.size() != 1)
                continue;
            // The title sheet's summary numbers its own items.
            if (p > 0)
                read.chapterPages.push_back(std::to_string(h->number[0]) + "@" + std::to_string(p + 1));
        }
        std::size_t last = lines.size();
        while (last > 0 && PageNumberLine(lines[last - 1]))
            --last;
        if (p + 1 < pages.size() && last > 0 && gallery::ParseHeading(lines[last - 1]))
            read.faults.push_back(where + "ends with the heading \"" + lines[last - 1] + "\"");
    }
    return read;
}

// The crib frame by allowable stress (2 x 2 spans, double reinforcement,
// stirrups, square plate) in Word. Its chapters, each on a sheet of its own:
//   page 1 the title and the summary pages,
//   page 2 chapter 1 (1.1, 1.2),
//   page 3 chapter 2: 2.1, 2.2 and the allowables 2.3, which used to take a
//          page of their own,
//   page 4 chapter 3,
//   page 5 chapter 4: 4.1, (1) the 縦 beam, (2) the 横 beam and the governing
//          forces, four pages before,
//   page 6 chapter 5: 5.1 (1) section, (2) stresses, (3) shear, 5.2
//          stirrups, three pages before,
//   page 7 chapter 6, page 8 chapter 7:
// 8 pages (14 before: every template on a page of its own).
class CribFramePageFill : public CribFrameReportEndToEnd {};

TEST_F(CribFramePageFill, EachChapterOpensASheetAndItsPagesFillIt)
{
    SKIP_WITHOUT_OFFICE();
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    const fs::path folder = scratch.path();
    run.Folder(folder);
    run.Word(Button(window, "cmdReport_2"), "crib");
    ExpectNoMessages();
    const auto pdfs = test_support::ConvertToPdf({folder / "crib.docx"}, folder, scratch / "office");
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(test_support::PdfPages(pdfs[0]), 8);
    const SheetsRead read = ReadSheets(pdfs[0]);
    const std::vector<std::string> chapters = {"1@2", "2@3", "3@4", "4@5", "5@6", "6@7", "7@8"};
    EXPECT_EQ(read.chapterPages, chapters);
    EXPECT_TRUE(read.faults.empty()) << ::testing::PrintToString(read.faults);
}

// GRASP (RC-1530, BP4016 on 敷板A, the ground checked, no selection sheet).
// Printed: the summary; chapter 1 with its allowables 1.3 below 1.1 and
// 1.2, and the short chapters 2 (the ground) and 3 (the plate's forces)
// below them; chapter 4, the section check, with its stresses 4.1 and the
// shear 4.2 below its section, and chapter 5 (the plate's bearing) with its
// load 6.1 below them; 6.2 with the summary 7: 4 sheets (6 when each
// chapter opened a sheet, 9 before that). In Word chapters 1 to 3 share a
// page and 4 to 7 the next: 3 pages (6 and 9 before).
class GraspPageFill : public GraspReportEndToEnd {};

TEST_F(GraspPageFill, TheAllowablesAndThePlatesStressesFollowOnTheirChaptersSheet)
{
    frmGRRes3 window(lib);
    const fs::path folder = scratch.path();
    run.Folder(folder);
    run.Print(Button(window, "cmdGRRES1_14_0"), "grasp");
    ExpectNoMessages();
    EXPECT_EQ(test_support::PdfPages(folder / "grasp.pdf"), 4);
    SheetsRead read = ReadSheets(folder / "grasp.pdf");
    const std::vector<std::string> printed = {"1@2", "2@2", "3@2", "4@3", "5@3", "6@3", "7@4"};
    EXPECT_EQ(read.chapterPages, printed);
    EXPECT_TRUE(read.faults.empty()) << ::testing::PrintToString(read.faults);

    SKIP_WITHOUT_OFFICE();
    run.Word(Button(window, "cmdGRRES1_14_2"), "grasp-word");
    ExpectNoMessages();
    const auto pdfs = test_support::ConvertToPdf({folder / "grasp-word.docx"}, folder, scratch / "office");
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(test_support::PdfPages(pdfs[0]), 3);
    read = ReadSheets(pdfs[0]);
    const std::vector<std::string> word = {"1@2", "2@2", "3@2", "4@3", "5@3", "6@3", "7@3"};
    EXPECT_EQ(read.chapterPages, word);
    EXPECT_TRUE(read.faults.empty()) << ::testing::PrintToString(read.faults);
}

// The crib frame by limit state (D13 ticked), SI. Printed: the two summary
// sheets, chapters 1 to 3 a sheet each, then the section check, chapter 4
// on sheet 6 with its 4.1; the
// safety factors 4.2, the design forces 4.3 and the rebar ratio 4.4 on one
// sheet (three before); the bending capacity and the shear 4.5 keep their
// sheets, as their verdicts and stirrups are placed below them; the crack
// width 4.6 below the shear's second sheet (a sheet of its own before), its
// continuation (3) too tall for that sheet; the shear crack 4.7 with the
// stirrups' stress (2) below it (a sheet of its own before); chapters 5 and
// 6: 14 sheets, 18 before. In Word, where
// the page flows, the section check (chapter 4 on page 5) takes two pages,
// 4.1 to 4.4 and 4.5 to 4.7: 8 pages, 21 before.
class LimitStatePageFill : public LimitStateCribReportEndToEnd {};

TEST_F(LimitStatePageFill, TheSectionChecksSheetsFollowOneAnotherWhileTheyFit)
{
    frmResSeinou window(lib, 1);
    TickD13(window);
    const fs::path folder = scratch.path();
    run.Folder(folder);
    run.Print(Button(window, "cmdReport_0"), "limit-state");
    ExpectNoMessages();
    EXPECT_EQ(test_support::PdfPages(folder / "limit-state.pdf"), 14);
    SheetsRead read = ReadSheets(folder / "limit-state.pdf");
    const std::vector<std::string> printed = {"1@3", "2@4", "3@5", "4@6", "5@13", "6@14"};
    EXPECT_EQ(read.chapterPages, printed);
    EXPECT_TRUE(read.faults.empty()) << ::testing::PrintToString(read.faults);

    SKIP_WITHOUT_OFFICE();
    run.Word(Button(window, "cmdReport_2"), "limit-state-word");
    ExpectNoMessages();
    const auto pdfs = test_support::ConvertToPdf({folder / "limit-state-word.docx"}, folder, scratch / "office");
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(test_support::PdfPages(pdfs[0]), 8);
    read = ReadSheets(pdfs[0]);
    const std::vector<std::string> word = {"1@2", "2@3", "3@4", "4@5", "5@7", "6@8"};
    EXPECT_EQ(read.chapterPages, word);
    EXPECT_TRUE(read.faults.empty()) << ::testing::PrintToString(read.faults);
}

// The Word reports of the blocks, SI, beam-width formula 0. Their own pages
// that go on a chapter follow on its page as the crib frame's chapters they
// borrow do: the allowables 2.3 below 2.1 and 2.2 (and, on the elastic floor,
// its design conditions 2.4), the 横 beam's forces .2 below the 縦 beam's .1,
// and the borrowed sections of the section check, the beams' forces and
// the anchor plate on their chapters' pages. Each chapter opens a page but
// the short ones of a few lines, which follow on the page before when they
// fit there: the ground bearing (3), the virtual beam width (4) and the
// flat plate's loads (5), each a page of 5 to 10 lines before.
//   flat plate block: title and summary; 1; 2 (2.1 to 2.3), 3, 4 and 5;
//     6 (6.1, 6.2); 7; 8; 9: 7 pages, 10 before and 14 before that;
//   continuous plate on the elastic floor: title and summary; 1; 2 (2.1 to
//     2.4), 3 and 4; 5; 6; 7; 8: 7 pages, 9 and 18 before;
//   cross block: title and summary; 1; 2 and 3; 4; 5 (5.1, 5.2); 6; 7: 7
//     pages, 8 and 13 before.
struct BlockCase {
    const char* name;
    std::function<void(clsHanryoku&)> run;
    int pages;
    std::vector<std::string> chapters;
};

TEST(BlockPageFill, EachChapterButAShortOneOpensAPageAndItsSectionsFillIt)
{
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the .docx pages cannot be laid out";
    const BlockCase cases[] = {
        {"flat-plate",
         [](clsHanryoku& lib) { blockreportcases::RunFlatPlateBlock(lib, true, 0); },
         7,
         {"1@2", "2@3", "3@3", "4@3", "5@3", "6@4", "7@5", "8@6", "9@7"}},
        {"continuous-plate",
         [](clsHanryoku& lib) { blockreportcases::RunContinuousPlate(lib, true, true, 0); },
         7,
         {"1@2", "2@3", "3@3", "4@3", "5@4", "6@5", "7@6", "8@7"}},
        {"cross",
         [](clsHanryoku& lib) { blockreportcases::RunCrossBlock(lib, true); },
         7,
         {"1@2", "2@3", "3@3", "4@4", "5@5", "6@6", "7@7"}},
    };
    test_support::ScratchDir folder;
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageSink sink;
        clsHanryoku lib{sink};
        lib.SIunit(true);
        c.run(lib);
        test_support::KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        lib.RunWordReport(word, 1, {});
        ASSERT_EQ(delivery.calls, 1);
        for (const Message& m : sink.messages)
            ADD_FAILURE() << m.text;
        const fs::path docx = gallery::Write(folder.path() / (std::string(c.name) + ".docx"), delivery.bytes);
        const auto pdfs = test_support::ConvertToPdf({docx}, folder.path(), folder.path() / "office");
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_EQ(test_support::PdfPages(pdfs[0]), c.pages);
        const SheetsRead read = ReadSheets(pdfs[0]);
        EXPECT_EQ(read.chapterPages, c.chapters);
        EXPECT_TRUE(read.faults.empty()) << ::testing::PrintToString(read.faults);
    }
}

// The printed precast selection reports with their catalogue pages, SI, Td
// = Td' = 300 kN, the ground bearing checked, the first product of the first
// sub-type ticked in the result window. The product's form has a page for
// each group of its pictures; a page after the first goes on below the one
// before it while it fits there whole, and the selection page opens a sheet
// of its own. A sheet holds its forms from 800 down to 27900 (the page
// number's box at 28200 less 300); forms stand 400 apart. The first page
// holds the title (1000), its heading (770) and the note (620) over its
// pictures, a further page its heading; each picture takes its height and
// 100. Two pictures of 10600 on two pages: 13090 + 400 + 11470 = 24960, one
// sheet. Three on three pages (the KIT plate) or on two (FIT, D&S, the
// anchor panel, AS) share 21870 or 23040: 7290 and 7680 each, one sheet
// (26900). Four (ACR, ASRC) would get less than two thirds of 10600: the
// first page and the second take a sheet each, 3 sheets.
// "選定書@1": the catalogue pages' title on sheet 1, "規格@1" a further
// catalogue page's heading there, "報告書@2": the selection page's title
// on sheet 2.
class PrecastPageFill : public ShippedCatalogueReports {
protected:
    void Print(std::int16_t typeHan, const fs::path& folder, const std::string& code)
    {
        WithTickedPrecast(typeHan, "検算地区", 1, folder,
                          [&](frmResSec& window) { run.Print(Button(window, "cmdnijibutton_0"), code); });
    }
};

// Where the catalogue pages' title and headings and the selection page's
// title stand.
std::vector<std::string> ProductSheets(const fs::path& pdf)
{
    std::vector<std::string> where;
    const std::vector<std::string> pages = gallery::PageTexts(pdf);
    const std::string report = "の設計計算報告書";
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (std::string line : Lines(pages[p])) {
            line.erase(0, line.find_first_not_of(' '));
            if (line.rfind("受圧板選定書（", 0) == 0)
                where.push_back("選定書@" + std::to_string(p + 1));
            else if (line.find("の規格") != std::string::npos && line.find("＝") == std::string::npos)
                where.push_back("規格@" + std::to_string(p + 1));
            else if (line.size() > report.size() &&
                     line.compare(line.size() - report.size(), report.size(), report) == 0)
                where.push_back("報告書@" + std::to_string(p + 1));
        }
    }
    return where;
}

struct CatalogueSheets {
    std::int16_t typeHan;
    const char* code;
    int sheets;
    std::vector<std::string> titles;
};

TEST_F(PrecastPageFill, TheCataloguePagesShareASheetWhileTheyFit)
{
    const std::vector<std::string> oneSheet = {"選定書@1", "規格@1", "報告書@2"};
    const std::vector<std::string> twoSheets = {"選定書@1", "規格@2", "報告書@3"};
    const CatalogueSheets cases[] = {
        {6, "pc-frame", 2, oneSheet},
        {7, "puc-plate", 2, oneSheet},
        {8, "fit-frame", 2, oneSheet},
        {11, "ffu-plate", 2, oneSheet},
        {12, "super-metal-frame", 2, oneSheet},
        {15, "get-plate", 2, oneSheet},
        {16, "koala", 2, oneSheet},
        {17, "rc-cross-block", 2, oneSheet},
        {19, "ds-plate", 2, oneSheet},
        {20, "anchor-panel", 2, oneSheet},
        {21, "as-plate", 2, oneSheet},
        {23, "escon-plate", 2, oneSheet},
        {18, "kit-plate", 2, {"選定書@1", "規格@1", "規格@1", "報告書@2"}},
        {14, "acr-frame", 3, twoSheets},
        {22, "asrc-plate", 3, twoSheets},
    };
    const fs::path folder = scratch.path();
    for (const CatalogueSheets& c : cases) {
        SCOPED_TRACE(c.code);
        Print(c.typeHan, folder, c.code);
        const fs::path pdf = folder / (std::string(c.code) + ".pdf");
        EXPECT_EQ(test_support::PdfPages(pdf), c.sheets);
        EXPECT_EQ(ProductSheets(pdf), c.titles);
        EXPECT_TRUE(ReadSheets(pdf).faults.empty()) << ::testing::PrintToString(ReadSheets(pdf).faults);
    }
}

} // namespace
} // namespace tarvek::reaction::forms::report_page_fill_test

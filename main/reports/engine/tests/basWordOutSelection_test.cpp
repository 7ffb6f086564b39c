// The anchor selection conditions as a Word document, on the real writer
// and the shipped templates, read back from the delivered package.

#include "main/reports/engine/basWordOutSelection.h"

#include "common/VbError.h"
#include "main/reports/engine/tests/SelectionFixture.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarvek::mainreports {
namespace {

namespace fs = std::filesystem;
using anchor::CDataCheck;
using test_support::KeepingDelivery;
using test_support::ReadBack;

// The folder the shipped Word templates are read from. The runs below fill these files, and the
// last test opens them directly, so both see the same data.
fs::path SelWordFolder()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
}

using test_fixtures::SelectionMarks;
using test_fixtures::SelectionMethods;

// One complete run of the report, done in the constructor, so a test only reads the members
// afterwards. delivery stands before out because out is built from its address and members are
// initialised in the order they are declared.
struct SelWordRun {
    KeepingDelivery delivery;
    docx::WordOutput out{&delivery};
    docx::WriteTrace trace;
    WordRunOutcome outcome = WordRunOutcome::Done;
    int pumped = 0;

    // Nothing is caught here, so an error thrown by the report leaves the constructor and no
    // object exists to inspect. The tests that expect a VbError therefore build their own
    // delivery, output and run.
    SelWordRun(const CDataCheck& check, const anchor::typANCINF& a, bool pageNumbers = true,
               std::function<bool()> stop = {})
    {
        out.SetTrace(&trace);
        // The lambda holds this, which is fine because run is a local of the constructor and ends
        // before the object can go away. It counts the calls of the pump callback, which the stop
        // test checks.
        WordRun run(out, WordSettings{SelWordFolder(), {}, pageNumbers}, std::move(stop), [this] { ++pumped; });
        outcome = WordSelectionConditions(run, check, a);
    }

    // Parses the delivered bytes anew on each call. XML nodes taken from the result belong to that
    // ReadBack, so a caller that walks tables must keep it in a variable while it does.
    ReadBack Document() const { return ReadBack(delivery.bytes); }

    // Joins the paragraphs with a line break after each one, so a search text without a break
    // cannot match across two neighbouring cells.
    std::string Text() const
    {
        std::string all;
        for (const auto& p : Document().Paragraphs())
            all += p + "\n";
        return all;
    }

    // Paragraphs (table cells included) that read exactly `what`.
    int Cells(std::string_view what) const
    {
        int n = 0;
        for (const auto& p : Document().Paragraphs())
            n += p == what ? 1 : 0;
        return n;
    }

    // Counts matches that do not overlap, since the search resumes behind the match just found.
    // The text looked for must not be empty, because the search would then stay where it is.
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++n;
        return n;
    }
};

// The text of each cell of the last table of the document, row by row.
std::vector<std::vector<std::string>> SelLastTable(const ReadBack& doc)
{
    // No table gives an empty result, so callers check the size or rely on a table being there
    // before they index. Only direct child rows and cells are taken, and the result holds plain
    // strings, so it stays valid after the document is gone.
    std::vector<std::vector<std::string>> rows;
    const auto tables = doc.Tables();
    if (tables.empty())
        return rows;
    for (auto tr = tables.back().child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
        std::vector<std::string> cells;
        for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
            cells.push_back(ReadBack::CellText(tc));
        rows.push_back(cells);
    }
    return rows;
}

// Each of the four groups with all marks off must bring in its なし template in place of the one
// with mark places. The text 指定なし is expected four times, once for each group.
TEST(WordSelectionConditions, AllMarksOfAGroupOffGiveOnlyItsNoneTemplate)
{
    SelWordRun run(
        SelectionMarks({false, false, false}, {false, false, false, false}, {false, false, false}, {false, false}),
        SelectionMethods(1));
    ASSERT_EQ(run.outcome, WordRunOutcome::Done);
    // The order counts: header, then groups 1, 2, 3 and 5, then the list. The trace records names
    // ending in .doc, although the files in the folder end in .docx, so expected names must use
    // the .doc form.
    EXPECT_EQ(run.trace.templates,
              (std::vector<std::string>{"選定条件ヘッダー.doc", "選定条件1なし.doc", "選定条件2なし.doc",
                                        "選定条件3なし.doc", "選定条件5なし.doc", "選定条件一覧.doc"}));
    const std::string text = run.Text();
    EXPECT_EQ(run.Cells("○"), 0);
    EXPECT_EQ(SelWordRun::Count(text, "指定なし"), 4);
    EXPECT_EQ(SelWordRun::Count(text, "合成樹脂被覆"), 0);
    EXPECT_EQ(run.delivery.name, "アンカー選定条件.docx");
    // The whole document is handed over in one call, not once per template.
    EXPECT_EQ(run.delivery.calls, 1);
}

// A group given as {} behaves like one with all marks off, so groups 2, 3 and 5 come with their なし
// templates while group 1 comes with its full one.
TEST(WordSelectionConditions, OnlyTheThirdMaterialMarked)
{
    SelWordRun run(SelectionMarks({false, false, true}, {}, {}, {}), SelectionMethods(0));
    ASSERT_EQ(run.outcome, WordRunOutcome::Done);
    EXPECT_EQ(run.trace.templates,
              (std::vector<std::string>{"選定条件ヘッダー.doc", "選定条件1.doc", "選定条件2なし.doc",
                                        "選定条件3なし.doc", "選定条件5なし.doc", "選定条件一覧.doc"}));
    const ReadBack doc = run.Document();
    const auto tables = doc.Tables();
    // The material table and the method list are both needed, and the check stops the test before
    // front() is used on an empty list.
    ASSERT_GE(tables.size(), 2u);
    // The material table: two caption rows, then the marks.
    std::vector<std::string> marks;
    auto tr = tables.front().child("w:tr");
    // Steps over the two caption rows to the third row. In pugixml a missing sibling is a null
    // node that can still be asked, so a shorter table gives no marks and fails the comparison
    // instead of crashing.
    tr = tr.next_sibling("w:tr").next_sibling("w:tr");
    for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
        marks.push_back(ReadBack::CellText(tc));
    EXPECT_EQ(marks, (std::vector<std::string>{"", "", "○"}));
    const std::string text = run.Text();
    EXPECT_EQ(run.Cells("○"), 1);
    // A # left in the text would be part of a place that was not replaced. The marks that are off
    // must be written as empty text, not skipped.
    EXPECT_EQ(SelWordRun::Count(text, "#"), 0); // every place cleared
    EXPECT_TRUE(run.trace.missedFields.empty());
}

// All marks on: 3 + 4 + 3 + 2 gives the 12 circles expected, each alone in its paragraph.
TEST(WordSelectionConditions, EveryMarkOfEveryGroup)
{
    SelWordRun run(SelectionMarks({true, true, true}, {true, true, true, true}, {true, true, true}, {true, true}),
                   SelectionMethods(2));
    ASSERT_EQ(run.outcome, WordRunOutcome::Done);
    EXPECT_EQ(run.trace.templates, (std::vector<std::string>{"選定条件ヘッダー.doc", "選定条件1.doc", "選定条件2.doc",
                                                             "選定条件3.doc", "選定条件5.doc", "選定条件一覧.doc"}));
    EXPECT_EQ(run.Cells("○"), 12);
    EXPECT_TRUE(run.trace.missedFields.empty());
}

TEST(WordSelectionConditions, EveryMethodInTheListWhateverTheCount)
{
    // 1 to 17 down the first column, 18 to 33 down the second: with 30 to
    // 33 methods the last ones are listed too.
    for (int count : {17, 18, 29, 30, 33}) {
        SCOPED_TRACE(count);
        SelWordRun run(SelectionMarks({}, {}, {}, {}), SelectionMethods(count));
        ASSERT_EQ(run.outcome, WordRunOutcome::Done);
        const auto rows = SelLastTable(run.Document());
        // This must be an ASSERT, because the loop below indexes 17 rows and would read past the
        // end of a shorter table.
        ASSERT_EQ(rows.size(), 17u);
        for (int n = 1; n <= 34; ++n) {
            // Turns the method number into a cell, filling downwards first. Method 17 is row 16 of
            // column 0, method 18 is row 0 of column 1, and method 33 is row 15 of column 1.
            const std::size_t row = static_cast<std::size_t>((n - 1) % 17);
            const std::size_t col = static_cast<std::size_t>((n - 1) / 17);
            // The table has 17 x 2 = 34 cells but places for 33 methods, so the last cell of the
            // second column stays empty at every count.
            if (n == 34) {
                EXPECT_EQ(rows[16][1], "");
                continue;
            }
            // Cells beyond the count are compared too and must be empty. With 17 methods this
            // covers the whole second column, so an unused place that kept its text would show
            // here.
            EXPECT_EQ(rows[row][col], n <= count ? "・工法" + std::to_string(n) + " [T" + std::to_string(n) + "]" : "")
                << n;
        }
        EXPECT_TRUE(run.trace.missedFields.empty());
    }
}

// A code of 0 acts as the end mark of the list, not as a gap. Methods 1 and 2 are listed, and 4 to
// 6 are left out although their entries are filled.
TEST(WordSelectionConditions, AMethodWithoutCodeEndsTheList)
{
    anchor::typANCINF a = SelectionMethods(6);
    a.usrTENDON[2].intMeCode = 0; // the third; the fourth to sixth stay set
    SelWordRun run(SelectionMarks({}, {}, {}, {}), a);
    const std::string text = run.Text();
    EXPECT_EQ(SelWordRun::Count(text, "・工法"), 2);
    EXPECT_EQ(SelWordRun::Count(text, "工法4"), 0);
}

// With no method at all the list template is still inserted: its heading remains and its places
// are emptied.
TEST(WordSelectionConditions, NoMethodsLeaveTheListTemplateCleared)
{
    SelWordRun run(SelectionMarks({}, {}, {}, {}), SelectionMethods(0));
    ASSERT_EQ(run.outcome, WordRunOutcome::Done);
    const std::string text = run.Text();
    EXPECT_NE(text.find("５．選定したアンカー工法・テンドン"), std::string::npos);
    EXPECT_EQ(SelWordRun::Count(text, "・工法"), 0);
    EXPECT_EQ(SelWordRun::Count(text, "#"), 0);
}

// Fixes the form of a line: a dot, strAncName, a blank, and strStaName in square brackets.
TEST(WordSelectionConditions, TheMethodText)
{
    anchor::typANCINF a = SelectionMethods(1);
    a.usrTENDON[0].strAncName = "RSIグラウンドアンカー";
    a.usrTENDON[0].strStaName = "RSI-F-U";
    SelWordRun run(SelectionMarks({}, {}, {}, {}), a);
    EXPECT_EQ(SelLastTable(run.Document())[0][0], "・RSIグラウンドアンカー [RSI-F-U]");
}

// Sizes in the package are twentieths of a point, 1440 to the inch. 210 mm / 25.4 x 1440 is
// 11905.5, written as 11906, and 15 mm is 850.4, written as 850.
TEST(WordSelectionConditions, PortraitA4AndPageNumbersOnlyWhenSet)
{
    for (bool numbers : {true, false}) {
        SelWordRun run(SelectionMarks({true}, {}, {}, {}), SelectionMethods(1), numbers);
        ASSERT_EQ(run.outcome, WordRunOutcome::Done);
        const ReadBack doc = run.Document();
        const auto sect = doc.body().child("w:sectPr");
        ASSERT_TRUE(sect);
        EXPECT_EQ(std::string(sect.child("w:pgSz").attribute("w:w").value()), "11906");   // 210 mm
        EXPECT_EQ(std::string(sect.child("w:pgSz").attribute("w:h").value()), "16838");   // 297 mm
        EXPECT_EQ(std::string(sect.child("w:pgMar").attribute("w:left").value()), "850"); // 15 mm
        // The reference in the section and the footer part itself are checked separately, since
        // both must be there with page numbers and both be absent without them.
        EXPECT_EQ(static_cast<bool>(sect.child("w:footerReference")), numbers);
        EXPECT_EQ(doc.parts.count("word/footer1.xml") > 0, numbers);
    }
}

TEST(WordSelectionConditions, AStopBetweenTemplatesDeliversNothing)
{
    // Stopped after the header: the run ends quietly, nothing is handed over.
    int asked = 0;
    // The first question is answered with no and the second with yes, so exactly one template is
    // written before the run ends.
    SelWordRun run(SelectionMarks({true}, {true}, {true}, {true}), SelectionMethods(3), true,
                   [&] { return ++asked > 1; });
    EXPECT_EQ(run.outcome, WordRunOutcome::Cancelled);
    EXPECT_EQ(run.delivery.calls, 0);
    EXPECT_EQ(run.trace.templates, (std::vector<std::string>{"選定条件ヘッダー.doc"}));
    EXPECT_GE(run.pumped, 2);
}

// Creating the WordRun stands outside the EXPECT_THROW, so the error must come from the report
// itself when it starts the document.
TEST(WordSelectionConditions, NoDocumentCanStart)
{
    KeepingDelivery delivery;
    delivery.available = false;
    docx::WordOutput out(&delivery);
    WordRun run(out, WordSettings{SelWordFolder(), {}, true});
    EXPECT_THROW(WordSelectionConditions(run, SelectionMarks({}, {}, {}, {}), SelectionMethods(1)), VbError);
    EXPECT_EQ(delivery.calls, 0);
}

// A missing template is reported as a VbError, not as an outcome, and the document begun by then
// is not handed over.
TEST(WordSelectionConditions, AMissingTemplateFailsAndDeliversNothing)
{
    KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    WordRun run(out, WordSettings{fs::path(TARVEK_FACTORY_DATA_DIR) / "no such folder", {}, true});
    EXPECT_THROW(WordSelectionConditions(run, SelectionMarks({}, {}, {}, {}), SelectionMethods(1)), VbError);
    EXPECT_EQ(delivery.calls, 0);
}

// Each shipped template holds exactly the places the report fills.
TEST(WordSelectionConditions, TheShippedTemplatesHoldEveryPlaceAndNoOther)
{
    // Builds the expected places from a stem and a count: Check and 3 give #Check1#, #Check2# and
    // #Check3#.
    const auto numbered = [](std::string_view stem, int count) {
        std::set<std::string> out;
        for (int n = 1; n <= count; ++n)
            out.insert("#" + std::string(stem) + std::to_string(n) + "#");
        return out;
    };
    struct Template {
        const char* file;
        std::set<std::string> places;
    };
    const std::vector<Template> templates = {
        {"選定条件ヘッダー.docx", {}}, {"選定条件1.docx", numbered("Check", 3)},
        {"選定条件1なし.docx", {}},    {"選定条件2.docx", numbered("Check", 4)},
        {"選定条件2なし.docx", {}},    {"選定条件3.docx", numbered("Check", 3)},
        {"選定条件3なし.docx", {}},    {"選定条件5.docx", numbered("Check", 2)},
        {"選定条件5なし.docx", {}},    {"選定条件一覧.docx", numbered("Anc", 33)},
    };
    // A place is a # pair with neither blank nor # between, so two places standing side by side
    // are found as two. It must lie within one paragraph, as the search goes paragraph by
    // paragraph.
    const std::regex place("#[^#\\s]+#");
    for (const Template& t : templates) {
        // u8path reads the name as UTF-8. A plain narrow string would be taken in the local code
        // page on Windows, and the Japanese names would not be found.
        std::ifstream in(SelWordFolder() / fs::u8path(t.file), std::ios::binary);
        ASSERT_TRUE(in) << t.file;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const ReadBack doc(bytes);
        // A set, so the order of the places does not matter, and a place that occurs twice in a
        // template counts once.
        std::set<std::string> found;
        for (const auto& p : doc.Paragraphs())
            for (std::sregex_iterator it(p.begin(), p.end(), place), end; it != end; ++it)
                found.insert(it->str());
        EXPECT_EQ(found, t.places) << t.file;
    }
}

} // namespace
} // namespace tarvek::mainreports

/*
 * Drives WordOutput through its public calls and judges the finished .docx that reaches the
 * delivery. A test writes small templates into a scratch folder, inserts and fills them, then
 * closes the document and queries the package that was kept. Calls build on the ones before: a
 * template is inserted before its placeholders and tables are filled, and a page break or a hold
 * is asked before the insertion it concerns. Tests of failure end the document themselves, because
 * the shared closing helper expects success. The last tests run the shipped estimate templates
 * through the same calls.
 */
#include "platform/docx/WordOutput.h"

#include "common/VbError.h"
#include "platform/docx/tests/DocxTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::docx {
namespace {

using test_kit::KeepingDelivery;
using test_kit::ReadBack;
using test_kit::Templates;
using test_kit::TextRow;

// Google Test makes a new fixture object for every test, so templates, kept bytes and status do
// not carry over from one test to the next.
class WordOutputTest : public ::testing::Test {
protected:
    // Leaves a document open, so a test can insert at once. A test that calls BeginDocument again
    // starts over with a clean status and an empty document.
    void SetUp() override
    {
        out.SetTemplateFolder(templates.folder());
        out.BeginDocument();
    }

    // Closes the document and hands back the package for reading. It expects status 0 and exactly
    // one delivery, so it fits only a run that should succeed, and only once in a test. The checks
    // are EXPECT because ASSERT cannot be used in a function that returns a value.
    ReadBack Finish()
    {
        out.EndDocument();
        EXPECT_EQ(out.Status(), 0) << out.ErrorText();
        EXPECT_EQ(delivery.calls, 1);
        return ReadBack(delivery.bytes);
    }

    // Drops empty paragraphs, such as the one a body gets after a closing table, so that the
    // expected lists name only visible text. Where the empty paragraph itself matters, a test
    // looks at the nodes instead.
    static std::vector<std::string> NonEmpty(const std::vector<std::string>& paragraphs)
    {
        std::vector<std::string> out;
        std::copy_if(paragraphs.begin(), paragraphs.end(), std::back_inserter(out),
                     [](const std::string& p) { return !p.empty(); });
        return out;
    }

    Templates templates;
    // Declared before the output that holds its address: members are destroyed in reverse order,
    // so the delivery outlives the output.
    KeepingDelivery delivery;
    WordOutput out{&delivery};
};

// --- placeholders ---------------------------------------------------------

TEST_F(WordOutputTest, SingleReplacementsFillOccurrencesInOrderThenNothing)
{
    // The file is stored as .docx but asked for as .doc below: callers keep the old names and the
    // output finds the new file.
    templates.Source("A.docx", "<template><p>Td=#Td#</p><p>Td'=#Td#</p></template>");
    out.InsertTemplate("A.doc");
    // Without the last argument one call fills one occurrence, the first still open. The same call
    // again therefore reaches the second paragraph, and a third finds nothing and reports 0.
    EXPECT_EQ(out.ReplaceField("#Td#", "12.4"), 1);
    EXPECT_EQ(out.ReplaceField("#Td#", "3.00"), 1);
    EXPECT_EQ(out.ReplaceField("#Td#", "9"), 0);
    EXPECT_EQ(NonEmpty(Finish().Paragraphs()), (std::vector<std::string>{"Td=12.4", "Td'=3.00"}));
}

TEST_F(WordOutputTest, NumberedReplacementFillsEveryCopyButNotTheSinglePlaceholder)
{
    templates.Source("A.docx", "<template><p>#節#</p><p>#節_1#.1 と #節_2#.2</p><p>#節_12#</p></template>");
    out.InsertTemplate("A.doc");
    // The star stands for the number, of one digit or two, and stops at the nearest closing mark:
    // #節_1# and #節_2# in one paragraph count as two hits, #節_12# is the third. #節# lacks the
    // underscore and stays.
    EXPECT_EQ(out.ReplaceField("#節_*#", "5", true), 3);
    EXPECT_EQ(NonEmpty(Finish().Paragraphs()), (std::vector<std::string>{"#節#", "5.1 と 5.2", "5"}));
}

TEST_F(WordOutputTest, APatternThatCouldMatchNothingReplacesNothing)
{
    templates.Source("A.docx", "<template><p>#a#</p></template>");
    out.InsertTemplate("A.doc");
    // A lone star and an empty name have no fixed text to look for. They report 0 and leave the
    // document as it is, rather than matching at every position.
    EXPECT_EQ(out.ReplaceField("*", "x", true), 0);
    EXPECT_EQ(out.ReplaceField("", "x"), 0);
    EXPECT_EQ(NonEmpty(Finish().Paragraphs()), (std::vector<std::string>{"#a#"}));
}

TEST_F(WordOutputTest, NumbersAreWrittenAsTheirPlainText)
{
    templates.Source("A.docx", "<template><p>#a#/#b#/#c#</p></template>");
    out.InsertTemplate("A.doc");
    out.ReplaceField("#a#", 350.0);
    // The double sum is 0.30000000000000004; the text written is rounded to 0.3, so binary noise
    // does not reach the report. Whole numbers lose their decimal point, as 350.0 shows.
    out.ReplaceField("#b#", 0.1 + 0.2);
    out.ReplaceField("#c#", -2.5);
    EXPECT_EQ(NonEmpty(Finish().Paragraphs()), (std::vector<std::string>{"350/0.3/-2.5"}));
}

TEST_F(WordOutputTest, PlaceholderSplitOverRunsIsFoundAndTakesTheFirstRunsFormat)
{
    // As a word processor saves an edited placeholder: "#T" bold, "d" plain,
    // "#" italic, with text around it.
    templates.Raw("Split.docx", "<w:p><w:r><w:t xml:space=\"preserve\">Td = </w:t></w:r>"
                                "<w:r><w:rPr><w:b/></w:rPr><w:t>#T</w:t></w:r>"
                                "<w:r><w:t>d</w:t></w:r>"
                                "<w:r><w:rPr><w:i/></w:rPr><w:t>#kN</w:t></w:r></w:p>");
    out.InsertTemplate("Split.docx");
    // The name is spread over three runs as "#T", "d" and "#kN", so it can be found only in the
    // joined text of the paragraph.
    EXPECT_EQ(out.ReplaceField("#Td#", "12.4"), 1);
    const ReadBack doc = Finish();
    EXPECT_EQ(NonEmpty(doc.Paragraphs()), (std::vector<std::string>{"Td = 12.4kN"}));
    const auto runs = doc.document.select_nodes("//w:r");
    // No run is added or removed. The first run of the match takes the whole value and keeps its
    // bold, the middle one is left with empty text, and the last keeps what follows the closing
    // mark, "kN", in its own italic.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_STREQ(runs[1].node().child("w:t").text().get(), "12.4");
    EXPECT_TRUE(runs[1].node().child("w:rPr").child("w:b"));
    EXPECT_STREQ(runs[2].node().child("w:t").text().get(), "");
    EXPECT_STREQ(runs[3].node().child("w:t").text().get(), "kN");
    EXPECT_TRUE(runs[3].node().child("w:rPr").child("w:i"));
}

TEST_F(WordOutputTest, OnlyTheNewestInsertionsAreSearchedSoLeftoversStay)
{
    templates.Source("Page.docx", "<template><p>#TITLE#</p><p>#ATARI##ATARIRubi#</p></template>");
    out.InsertTemplate("Page.doc");
    out.ReplaceField("#TITLE#", "一");
    out.ReplaceField("#ATARI#", "(1本");
    // From here on the first page is no longer searched: its #ATARIRubi# was never filled and has
    // to stay visible in the result instead of catching the value meant for the second page.
    out.InsertPageBreak();
    out.InsertTemplate("Page.doc");
    out.ReplaceField("#TITLE#", "二");
    // Only the second page's placeholder is filled, though an equal one is still open further up.
    // The second page's #ATARI# is left on purpose, to show that the order of filling does not
    // matter.
    EXPECT_EQ(out.ReplaceField("#ATARIRubi#", "3"), 1);
    EXPECT_EQ(NonEmpty(Finish().Paragraphs()), (std::vector<std::string>{"一", "(1本#ATARIRubi#", "二", "#ATARI#3"}));
}

TEST_F(WordOutputTest, ConsecutiveInsertionsAreSearchedTogether)
{
    templates.Source("Title.docx", "<template><p>#タイトル#</p></template>");
    templates.Source("Head.docx", "<template><p>#枠_1#</p></template>");
    out.InsertTemplate("Title.doc");
    out.InsertTemplate("Head.doc");
    // The title was inserted before the head, yet its placeholder is still found, because nothing
    // but another insertion came in between. A caller may insert several templates first and fill
    // them afterwards.
    EXPECT_EQ(out.ReplaceField("#タイトル#", "報告書"), 1);
    EXPECT_EQ(out.ReplaceField("#枠_*#", "のり枠", true), 1);
    EXPECT_EQ(NonEmpty(Finish().Paragraphs()), (std::vector<std::string>{"報告書", "のり枠"}));
}

TEST_F(WordOutputTest, LineBreaksInAValueBecomeBreaks)
{
    templates.Source("A.docx", "<template><p>#備考#</p></template>");
    out.InsertTemplate("A.doc");
    out.ReplaceField("#備考#", "一行目\r\n二行目");
    const ReadBack doc = Finish();
    // The pair \r\n counts as one line end, so there is one break element and not two. The text
    // read back does not show the break, which is why the two lines appear joined below.
    EXPECT_EQ(doc.document.select_nodes("//w:r/w:br").size(), 1u);
    EXPECT_EQ(NonEmpty(doc.Paragraphs()), (std::vector<std::string>{"一行目二行目"}));
}

TEST_F(WordOutputTest, CharactersXmlCannotHoldCannotBreakTheDocument)
{
    templates.Source("A.docx", "<template><p>#備考#</p><p>#名称#</p></template>");
    out.InsertTemplate("A.doc");
    // The length is given by hand: 6 bytes of 鋼材, two control characters, the tab and the letter
    // make 10. XML 1.0 allows the tab but not the other two, so those are dropped.
    out.ReplaceField("#備考#", std::string("鋼材\x01\x1f\tA", 10)); // control characters
    // The literal is split because b is a hex digit and would be taken into the escape \xA0. The
    // two stray bytes are no valid UTF-8 and each becomes U+FFFD, while U+FFFF is well encoded but
    // not allowed in XML and disappears.
    out.ReplaceField("#名称#", std::string("a\x82\xA0"
                                           "b\xEF\xBF\xBF",
                                           7)); // CP932 bytes, U+FFFF
    const ReadBack doc = Finish();
    const std::string& xml = doc.parts.at("word/document.xml");
    EXPECT_EQ(xml.find('\x01'), std::string::npos);
    EXPECT_EQ(NonEmpty(doc.Paragraphs()), (std::vector<std::string>{"鋼材\tA", "a\uFFFD\uFFFDb"}));
}

TEST_F(WordOutputTest, ClearFieldsRemovesWhatWasLeftUnfilled)
{
    templates.Source("A.docx", "<template><p>#ATARI##ATARIRubi#当り #AtariBikou#)</p><p>No. 1 # 2</p></template>");
    out.InsertTemplate("A.doc");
    out.ReplaceField("#ATARI#", "(10.5m");
    // Removes the placeholders still open, here #ATARIRubi# and #AtariBikou#, and leaves the text
    // around them, including the blank before the bracket. A single # with no partner, as in "No.
    // 1 # 2", is ordinary text.
    out.ClearFields(1);
    EXPECT_EQ(NonEmpty(Finish().Paragraphs()), (std::vector<std::string>{"(10.5m当り )", "No. 1 # 2"}));
}

// --- tables -----------------------------------------------------------------

const char* const kCostTable = "<template><table widths=\"40,10,4,20\" line=\"4\">"
                               "<row header=\"1\"><c>名称</c><c span=\"2\">単位</c><c>金額</c></row>"
                               "<row><c>#NAME_#</c><c right=\"none\"></c><c left=\"none\" sup=\"1\"></c>"
                               "<c align=\"right\"></c></row>"
                               "</table></template>";

TEST_F(WordOutputTest, RowsPastTheTemplateCopyItsLastRowAndBordersTakeTheirWidth)
{
    templates.Source("RowTitle.docx", kCostTable);
    out.InsertTemplate("RowTitle.doc");
    // Three items meet a template with one row below the header, so two rows have to be copied.
    // The value "-99999" is a mark for "leave this cell alone" and must not appear in the report.
    TableRows rows{std::make_shared<TextRow>(std::vector<std::string>{"削孔工", "m", "", "1,200"}),
                   std::make_shared<TextRow>(std::vector<std::string>{"足場工", "m", "2", "-99999"}),
                   std::make_shared<TextRow>(std::vector<std::string>{"      合　計", "", "", "3,400"})};
    out.FillTable(rows, 2, 3);
    // Asked after the fill, when the last row is the one of the third item. A border set on the
    // template's row would belong to a row that is still to be copied.
    out.SetLastRowBorder(kEdgeBottom, 6);
    const ReadBack doc = Finish();
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 1u);
    std::vector<std::vector<std::string>> cells;
    for (auto tr = tables[0].child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
        cells.emplace_back();
        for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
            cells.back().push_back(ReadBack::CellText(tc));
    }
    // The header row has three cells for four columns, since 単位 spans two. The placeholder #NAME_#
    // in the template row is gone, because a written text replaces the cell's content.
    const std::vector<std::vector<std::string>> expected{{"名称", "単位", "金額"},
                                                         {"削孔工", "m", "", "1,200"},
                                                         {"足場工", "m", "2", ""}, // "-99999": the template's cell
                                                         {"      合　計", "", "", "3,400"}};
    EXPECT_EQ(cells, expected);
    // Every copied row keeps the template row's formats: the superscript of
    // the unit's exponent, the right alignment of the amount.
    for (const auto& tr : tables[0].select_nodes("w:tr[position() > 1]")) {
        const auto tcs = tr.node().select_nodes("w:tc");
        // The superscript cell is checked even where its text is empty: the format has to survive
        // in the copied rows whether or not the item wrote something there.
        EXPECT_STREQ(tcs[2].node().select_node(".//w:vertAlign").node().attribute("w:val").value(), "superscript");
        EXPECT_STREQ(tcs[3].node().select_node(".//w:jc").node().attribute("w:val").value(), "right");
    }
    // The bottom line of the last row only: 3/4 pt.
    const auto last = tables[0].select_nodes("w:tr[last()]/w:tc");
    for (const auto& tc : last) {
        const auto bottom = tc.node().child("w:tcPr").child("w:tcBorders").child("w:bottom");
        EXPECT_STREQ(bottom.attribute("w:val").value(), "single");
        // Border widths are in eighths of a point, so 6 is 0.75 pt.
        EXPECT_STREQ(bottom.attribute("w:sz").value(), "6");
    }
    // The row above the last carries no bottom border of its own, which shows that the call
    // reached one row and was not spread by the copying.
    EXPECT_FALSE(tables[0].select_node("w:tr[3]/w:tc/w:tcPr/w:tcBorders/w:bottom"));
}

// A trace names what the templates could not give their callers; what they
// could give leaves no line.
TEST_F(WordOutputTest, ATraceNamesPlaceholdersRowsAndColumnsTheTemplateLacks)
{
    templates.Source("T.docx", "<template><p>Td=#Td#</p><table widths=\"20,20\"><row><c>a</c><c>b</c></row>"
                               "<row><c></c><c></c></row></table></template>");
    WriteTrace trace;
    // The trace is filled as calls are made, so it is set before the first insertion; one set
    // later would miss the templates already inserted.
    out.SetTrace(&trace);
    out.InsertTemplate("T.doc");
    out.ReplaceField("#Td#", "1.0");
    out.ReplaceField("#La#", "2.0");
    // Fits the template: the item goes into row 2 of a table of two rows and two columns, so it
    // adds nothing to the misfits.
    out.FillTable({std::make_shared<TextRow>(std::vector<std::string>{"1", "2"})}, 2, 1, 1);
    out.InsertTemplate("T.doc");
    // Two misfits in one call: the fill starts at row 3 where the template has 2, and the item has
    // a third text for a table of 2 columns. Neither is an error, for the run goes on and Finish
    // still expects status 0.
    out.FillTable({std::make_shared<TextRow>(std::vector<std::string>{"1", "2", "3"})}, 3, 1, 1);
    Finish();
    EXPECT_EQ(trace.templates, (std::vector<std::string>{"T.doc", "T.doc"}));
    // #Td# was found and leaves no entry. A missed field is listed with the template it was looked
    // for in, so that the form to mend can be told from the list.
    EXPECT_EQ(trace.missedFields, (std::vector<std::string>{"T.doc #La#"}));
    EXPECT_EQ(trace.tableMisfits,
              (std::vector<std::string>{"T.doc table 1: row 3 of 2", "T.doc table 1: column 3 of 2"}));
}

TEST_F(WordOutputTest, TableNumbersCountInTheNewestTemplateAndTopBordersGoOnTheFirstRow)
{
    templates.Source("Three.docx", "<template>"
                                   "<table widths=\"20\"><row><c>1</c></row></table><p/>"
                                   "<table widths=\"20\"><row><c>2</c></row></table><p/>"
                                   "<table widths=\"20,20\"><row><c>見出し</c><c>値</c></row>"
                                   "<row><c></c><c></c></row></table></template>");
    out.InsertTemplate("Three.doc");
    out.InsertTemplate("Three.doc");
    EXPECT_EQ(out.TableCount(), 6);
    // An insertion makes the newest template's last table the current one, counted over the whole
    // document: three tables twice give 6.
    EXPECT_EQ(out.CurrentTable(), 6);
    // Items count from 0 while table rows and tables count from 1. The fill below writes two items
    // from item 3 on, so 行3 and 行4, into rows 2 and 3; row 3 is a copy, as the template has only
    // two.
    TableRows rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(std::make_shared<TextRow>(std::vector<std::string>{"行" + std::to_string(i), "x"}));
    // The second page of a list: items 3 and 4 into table 3.
    out.FillTable(rows, 2, 2, 3, 3);
    // Table 3 is meant within the newest template, which is table 6 of the document. The current
    // table stays the same afterwards.
    out.SetTableBorder(3, kEdgeTop, 8);
    EXPECT_EQ(out.CurrentTable(), 6);
    const ReadBack doc = Finish();
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 6u);
    EXPECT_EQ(tables[5].select_nodes("w:tr").size(), 3u);
    EXPECT_EQ(ReadBack::CellText(tables[5].select_node("w:tr[2]/w:tc[1]").node()), "行3");
    EXPECT_EQ(ReadBack::CellText(tables[5].select_node("w:tr[3]/w:tc[1]").node()), "行4");
    // The same table number exists in the first insertion too; its heading and blank row must not
    // have grown.
    EXPECT_EQ(tables[2].select_nodes("w:tr").size(), 2u); // the first copy is untouched
    EXPECT_STREQ(tables[5].select_node("w:tr[1]/w:tc[1]/w:tcPr/w:tcBorders/w:top").node().attribute("w:sz").value(),
                 "8");
}

TEST_F(WordOutputTest, AClosedBlockLetsTheNextTableJoinItsLastTable)
{
    templates.Source("Header.docx", "<template><table widths=\"30,30\"><row><c>項目</c><c>値</c></row></table>"
                                    "</template>");
    templates.Source("Rows.docx", "<template><table widths=\"30,30\"><row><c>#k#</c><c>#v#</c></row></table>"
                                  "</template>");
    out.InsertTemplate("Header.doc");
    // Closing gives up the paragraph that would follow the header's table. With nothing in
    // between, the table of the next template adds its rows to the header's table instead of
    // starting one of its own.
    out.CloseBlock(1);
    out.InsertTemplate("Rows.doc");
    out.ReplaceField("#k#", "σck");
    out.InsertTemplate("Header.doc"); // not closed: stays a table of its own
    out.InsertTemplate("Rows.doc");
    // The first header and its rows have become one table; the second pair was not closed and
    // counts as two, which makes 3 from four insertions.
    EXPECT_EQ(out.TableCount(), 3);
    const ReadBack doc = Finish();
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 3u);
    // One header row and one row of values, with the header first. The placeholder was filled
    // after the join, so a joined table is still searched.
    EXPECT_EQ(tables[0].select_nodes("w:tr").size(), 2u);
    EXPECT_EQ(ReadBack::CellText(tables[0].select_node("w:tr[2]/w:tc[1]").node()), "σck");
    // Tables that are not joined never touch: a paragraph stands between.
    EXPECT_STREQ(tables[1].next_sibling().name(), "w:p");
}

// --- flow and page ----------------------------------------------------------

TEST_F(WordOutputTest, APageBreakStartsTheNextTemplateOnANewPageAndNoneAtTheEnd)
{
    templates.Source("P.docx", "<template><p>本文</p></template>");
    templates.Source("T.docx", "<template><table widths=\"20\"><row><c>表</c></row></table></template>");
    out.InsertPageBreak(); // nothing before it: no empty first page
    out.InsertTemplate("P.doc");
    out.InsertPageBreak();
    out.InsertTemplate("T.doc");
    out.InsertPageBreak();
    out.InsertTemplate("P.doc");
    out.InsertPageBreak(); // nothing after it: no empty last page
    const ReadBack doc = Finish();
    // Four breaks were asked but only two take effect: one on the table page and one on the second
    // text page. The break before any content and the one after the last content have no page to
    // start.
    EXPECT_EQ(doc.document.select_nodes("//w:pageBreakBefore").size(), 2u);
    // A table has no paragraph in front to carry the mark, so it sits on the first paragraph of
    // its first cell.
    EXPECT_TRUE(doc.Tables()[0].select_node("w:tr/w:tc/w:p/w:pPr/w:pageBreakBefore"));
    EXPECT_TRUE(doc.body().first_child().select_node("w:pPr/w:pageBreakBefore") == nullptr);
    // The page change is a property of the paragraph that begins the page. A break element would
    // need a paragraph of its own and could leave an empty line or page behind.
    EXPECT_EQ(doc.document.select_nodes("//w:br").size(), 0u);
}

// A page that goes on the page before it: the break asked before it gives
// way, and the page is held whole (it moves to the next page as one when it
// does not fit): its three paragraphs keep with the next but the last, none
// splits, its table's two rows do not split. The page after it, asked with
// a plain break, still starts a page.
TEST_F(WordOutputTest, APageThatContinuesFollowsOnThePageHeldWhole)
{
    templates.Source("P.docx", "<template><p>見出し</p><p>本文</p></template>");
    templates.Source("T.docx", "<template><p>表題</p><table widths=\"20\"><row><c>一</c></row>"
                               "<row><c>二</c></row></table></template>");
    out.InsertTemplate("P.doc");
    out.InsertPageBreak();
    // Comes after the break it cancels and before the template it holds. It concerns only the next
    // page; the break asked further down for the third page works as usual.
    out.ContinueOnPage();
    out.InsertTemplate("T.doc");
    out.InsertPageBreak();
    out.InsertTemplate("P.doc");
    const ReadBack doc = Finish();
    // The one break left belongs to the third page.
    EXPECT_EQ(doc.document.select_nodes("//w:pageBreakBefore").size(), 1u);
    const auto table = doc.Tables().at(0);
    EXPECT_EQ(table.select_nodes("w:tr/w:trPr/w:cantSplit").size(), 2u);
    // 表題, 一, 二 keep with the next; the closing paragraph after the
    // table is the page's last and keeps with nothing.
    EXPECT_EQ(doc.document.select_nodes("//w:keepNext").size(), 3u);
    // One more than keep with the next: 表題, 一, 二 and the closing paragraph after the table must
    // not split.
    EXPECT_EQ(doc.document.select_nodes("//w:keepLines").size(), 4u);
    // The first page is untouched.
    EXPECT_TRUE(doc.body().first_child().select_node("w:pPr/w:keepNext") == nullptr);
}

// A page held whole that ends with its table, closed so that its closing
// paragraph goes: the table's last row ends the page and keeps with nothing,
// so the next page held whole is not tied to it (both would move to a new
// page together and leave the page before them mostly empty).
TEST_F(WordOutputTest, APageHeldWholeEndingInATableKeepsItsLastRowWithNothing)
{
    templates.Source("P.docx", "<template><p>見出し</p><p>本文</p></template>");
    templates.Source("T.docx", "<template><p>表題</p><table widths=\"20,20\"><row><c>一</c><c>1</c></row>"
                               "<row><c>二</c><c>2</c></row></table></template>");
    out.InsertTemplate("P.doc");
    // Without an argument too, closing removes the paragraph that ends a block after a table. For
    // this template, which ends in text, what counts is that 本文 and the held page stand as they
    // were written.
    out.CloseBlock();
    out.ContinueOnPage();
    out.InsertTemplate("T.doc");
    out.CloseBlock();
    out.ContinueOnPage();
    out.InsertTemplate("P.doc");
    out.CloseBlock();
    const ReadBack doc = Finish();
    const auto table = doc.Tables().at(0);
    ASSERT_EQ(table.select_nodes("w:tr").size(), 2u);
    // 表題 and the first row's two cells keep with the next; the last row's
    // cells keep with nothing, though none of them splits.
    EXPECT_EQ(table.select_nodes("w:tr[1]//w:keepNext").size(), 2u);
    EXPECT_EQ(table.select_nodes("w:tr[2]//w:keepNext").size(), 0u);
    EXPECT_EQ(table.select_nodes("w:tr[2]//w:keepLines").size(), 2u);
    EXPECT_EQ(table.select_nodes("w:tr/w:trPr/w:cantSplit").size(), 2u);
    // Nothing between the table and the last page's heading.
    EXPECT_STREQ(table.next_sibling().name(), "w:p");
    // The last page, held whole in its turn: 見出し keeps with 本文.
    EXPECT_EQ(doc.document.select_nodes("//w:keepNext").size(), 1u + 2u + 1u);
}

// A page kept with the one before it: both go on the page held as one, so
// that where they do not fit together the one before moves over with it
// (the last section of a chapter stood alone on a page a sixth full). The
// page before keeps every paragraph with the next, its closing one too (表題,
// 一, 二 and the paragraph after its table); the page kept with it is held
// whole (見出し keeps with 本文). The first page is untouched.
TEST_F(WordOutputTest, APageKeptWithThePreviousHoldsBothOnOnePage)
{
    templates.Source("P.docx", "<template><p>見出し</p><p>本文</p></template>");
    templates.Source("T.docx", "<template><p>表題</p><table widths=\"20\"><row><c>一</c></row>"
                               "<row><c>二</c></row></table></template>");
    out.InsertTemplate("P.doc");
    out.InsertPageBreak();
    // Puts the table page on the first page's heels; without this call the first break would
    // remain and the count of breaks below would be 1.
    out.ContinueOnPage();
    out.InsertTemplate("T.doc");
    out.InsertPageBreak();
    // Differs from ContinueOnPage in reaching back: it also ties the end of the page already
    // written to the one to come, so the held page's last paragraph changes its mark after the
    // fact.
    out.ContinueOnPageWithPrevious();
    out.InsertTemplate("P.doc");
    const ReadBack doc = Finish();
    EXPECT_EQ(doc.document.select_nodes("//w:pageBreakBefore").size(), 0u);
    // 表題, 一, 二 and the paragraph after the table make 4, and 見出し of the last page is the fifth. 本文
    // ends the group and keeps with nothing.
    EXPECT_EQ(doc.document.select_nodes("//w:keepNext").size(), 5u);
    // The same five and 本文, which must not split either.
    EXPECT_EQ(doc.document.select_nodes("//w:keepLines").size(), 6u);
    const auto table = doc.Tables().at(0);
    // The link between the two pages: under ContinueOnPage alone this closing paragraph keeps with
    // nothing.
    EXPECT_TRUE(table.next_sibling().select_node("w:pPr/w:keepNext"));
    EXPECT_TRUE(doc.body().first_child().select_node("w:pPr/w:keepNext") == nullptr);
}

TEST_F(WordOutputTest, PageSetupIsInTwipsOnEverySection)
{
    templates.Source("P.docx", "<template><p>本文</p></template>");
    out.InsertTemplate("P.doc");
    out.InsertSectionBreak();
    out.InsertTemplate("P.doc");
    // Millimetres, in pairs: top and bottom, left and right, header and footer, then paper width
    // and height. One call made after both sections exist has to reach both of them.
    out.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
    const ReadBack doc = Finish();
    // The search goes over the whole tree because only the last section stands directly in the
    // body; an earlier one is kept in the properties of the paragraph that ends it.
    const auto sections = doc.document.select_nodes("//w:sectPr");
    ASSERT_EQ(sections.size(), 2u);
    for (const auto& s : sections) {
        const auto size = s.node().child("w:pgSz");
        // A twip is 1/1440 in, so 210 mm / 25.4 x 1440 = 11905.5, rounded to 11906. In the same
        // way 297 mm give 16838, 20 mm 1134, 15 mm 850 and 10 mm 567.
        EXPECT_STREQ(size.attribute("w:w").value(), "11906");
        EXPECT_STREQ(size.attribute("w:h").value(), "16838");
        // Portrait is what a reader assumes, so the attribute is left out.
        EXPECT_FALSE(size.attribute("w:orient"));
        const auto mar = s.node().child("w:pgMar");
        EXPECT_STREQ(mar.attribute("w:top").value(), "1134");
        EXPECT_STREQ(mar.attribute("w:bottom").value(), "1134");
        EXPECT_STREQ(mar.attribute("w:left").value(), "850");
        EXPECT_STREQ(mar.attribute("w:right").value(), "850");
        EXPECT_STREQ(mar.attribute("w:header").value(), "567");
        EXPECT_STREQ(mar.attribute("w:footer").value(), "567");
    }
}

TEST_F(WordOutputTest, LandscapePaperIsMarkedSo)
{
    templates.Source("P.docx", "<template><p>一覧</p></template>");
    out.InsertTemplate("P.doc");
    out.SetPageSetup(10, 10, 10, 10, 10, 10, 297, 210);
    const ReadBack doc = Finish();
    const auto size = doc.body().child("w:sectPr").child("w:pgSz");
    EXPECT_STREQ(size.attribute("w:w").value(), "16838");
    EXPECT_STREQ(size.attribute("w:h").value(), "11906");
    // Width and height are written as they were given, not swapped; the mark follows from the
    // width being greater than the height.
    EXPECT_STREQ(size.attribute("w:orient").value(), "landscape");
    EXPECT_STREQ(doc.body().child("w:sectPr").child("w:pgMar").attribute("w:top").value(), "567");
}

TEST_F(WordOutputTest, PageNumbersAreAPageFieldInTheFooter)
{
    templates.Source("P.docx", "<template><p>本文</p></template>");
    out.InsertTemplate("P.doc");
    out.SetPageNumbers(1, 0);
    const ReadBack doc = Finish();
    const auto sect = doc.body().child("w:sectPr");
    // The footer is reached in steps: the section names an id, the relationships lead from the id
    // to the part, and the content types declare that part. The checks below follow the chain,
    // since a gap in it would leave the footer unread.
    const std::string id = sect.child("w:footerReference").attribute("r:id").value();
    EXPECT_STREQ(sect.child("w:pgNumType").attribute("w:start").value(), "1");
    const std::string& rels = doc.parts.at("word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("Id=\"" + id + "\""), std::string::npos);
    pugi::xml_document footer;
    ASSERT_TRUE(footer.load_string(doc.parts.at("word/footer1.xml").c_str()));
    // Position 1 means that one character, the usual blank, stands before the field name. The
    // number itself is worked out by the word processor and not written as text.
    EXPECT_EQ(std::string(footer.select_node("//w:instrText").node().text().get()).find("PAGE"), 1u);
    EXPECT_STREQ(footer.select_node("//w:jc").node().attribute("w:val").value(), "center");
    EXPECT_NE(doc.parts.at("[Content_Types].xml").find("/word/footer1.xml"), std::string::npos);
}

TEST_F(WordOutputTest, NoPageNumbersWithoutTheCall)
{
    templates.Source("P.docx", "<template><p>本文</p></template>");
    out.InsertTemplate("P.doc");
    const ReadBack doc = Finish();
    // Both the reference and the part have to be missing: a part without a reference would be dead
    // weight, a reference without a part would break the package.
    EXPECT_FALSE(doc.body().child("w:sectPr").child("w:footerReference"));
    EXPECT_EQ(doc.parts.count("word/footer1.xml"), 0u);
}

// --- pictures ---------------------------------------------------------------

struct PictureCase {
    const char* name;
    // The box in millimetres, width first; 0 leaves that side free.
    double size1, size2;
    long long cx, cy; // EMU; the picture is 40 x 20 pixels at 96 dpi
};

// Takes the open document and the scratch folder from the fixture and adds only the parameter, so
// the pictures run through the same setup as the other tests.
class PictureTest : public WordOutputTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, ThePictureFitsTheGivenMillimetres)
{
    const PictureCase& c = GetParam();
    templates.Source("Fig.docx", "<template><p>図：#図#（参考）</p></template>");
    const auto file = templates.Put("PlateS.png", test_kit::PngPicture());
    out.InsertTemplate("Fig.doc");
    EXPECT_EQ(out.ReplacePicture("#図#", file, c.size1, c.size2), 1);
    const ReadBack doc = Finish();
    // The picture takes the place of the placeholder inside its paragraph; the text before and
    // after it stays in that one paragraph.
    EXPECT_EQ(NonEmpty(doc.Paragraphs()), (std::vector<std::string>{"図：（参考）"}));
    const auto extent = doc.document.select_node("//wp:inline/wp:extent").node();
    EXPECT_EQ(extent.attribute("cx").as_llong(), c.cx);
    EXPECT_EQ(extent.attribute("cy").as_llong(), c.cy);
    const std::string id = doc.document.select_node("//a:blip").node().attribute("r:embed").value();
    EXPECT_NE(doc.parts.at("word/_rels/document.xml.rels").find("Id=\"" + id + "\""), std::string::npos);
    // The bytes are stored as they came in. Fitting changes only the extent, not the picture.
    EXPECT_EQ(doc.parts.at("word/media/image1.png"), test_kit::PngPicture());
}

// The picture is twice as wide as high and keeps that shape. In a box of 50 x 100 mm the width
// gives 50 x 25; in 95 x 20 the height gives 40 x 20, which is 1440000 x 720000 EMU. With one side
// free the other decides, and with both free the stated resolution does.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureTest,
                         ::testing::Values(
                             // 40 px at 96 dpi = 381000 EMU (10.58 mm), 20 px = 190500.
                             PictureCase{"Natural", 0, 0, 381000, 190500},
                             // 50 x 100 mm: the width governs, 50 mm = 1800000 EMU.
                             PictureCase{"WidthGoverns", 50, 100, 1800000, 900000},
                             // 95 x 20 mm: the height governs, 20 mm = 720000 EMU.
                             PictureCase{"HeightGoverns", 95, 20, 1440000, 720000},
                             PictureCase{"WidthOnly", 20, 0, 720000, 360000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordOutputTest, ATemplatesOwnPictureComesAlongWithIdsOfItsOwn)
{
    const std::string rels =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
        "Target=\"media/logo.png\"/></Relationships>";
    // The template brings its own picture under rId5, a drawing id and a bookmark. Inserting it
    // twice would repeat these three in one document unless they are renumbered or removed.
    templates.Raw("Logo.docx",
                  "<w:p><w:r><w:drawing><wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/"
                  "wordprocessingDrawing\"><wp:extent cx=\"1\" cy=\"1\"/><wp:docPr id=\"1\" name=\"logo\"/>"
                  "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData><a:blip "
                  "r:embed=\"rId5\"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>"
                  "<w:bookmarkStart w:id=\"0\" w:name=\"_GoBack\"/><w:bookmarkEnd w:id=\"0\"/></w:p>",
                  {{"word/_rels/document.xml.rels", rels}, {"word/media/logo.png", test_kit::PngPicture()}});
    out.InsertTemplate("Logo.doc");
    out.InsertTemplate("Logo.doc");
    const ReadBack doc = Finish();
    const auto blips = doc.document.select_nodes("//a:blip");
    ASSERT_EQ(blips.size(), 2u);
    const std::string first = blips[0].node().attribute("r:embed").value();
    const std::string second = blips[1].node().attribute("r:embed").value();
    // Each copy has a relationship id of its own, and both are found in the output's
    // relationships; the template's rId5 cannot serve for two insertions as it stands.
    EXPECT_NE(first, second);
    const std::string& outRels = doc.parts.at("word/_rels/document.xml.rels");
    EXPECT_NE(outRels.find("Id=\"" + first + "\""), std::string::npos);
    EXPECT_NE(outRels.find("Id=\"" + second + "\""), std::string::npos);
    EXPECT_EQ(doc.parts.at("word/media/image1.png"), test_kit::PngPicture());
    const auto ids = doc.document.select_nodes("//wp:docPr");
    ASSERT_EQ(ids.size(), 2u);
    // Drawing ids have to be unique in a document as well. The template states 1, so at least one
    // copy must have been given another.
    EXPECT_NE(std::string(ids[0].node().attribute("id").value()), ids[1].node().attribute("id").value());
    EXPECT_EQ(doc.document.select_nodes("//w:bookmarkStart").size(), 0u); // names would clash
}

TEST_F(WordOutputTest, APictureOfTheReadableSourceTravelsInItsTemplate)
{
    // The picture beside the source, 40 x 20 pixels at 96 dpi, fitted to 80
    // mm wide: 80 x 40 mm.
    templates.Put("Figure.png", test_kit::PngPicture());
    // The folder passed last is where the file name in the markup is looked up. The built template
    // carries the picture inside it, so inserting does not need the loose file.
    templates.Put("Sheet.docx",
                  BuildTemplate("<template>\n<p>図<img file=\"Figure.png\" width=\"80\"/></p>\n</template>",
                                "Sheet.xml", templates.folder()));
    out.InsertTemplate("Sheet.doc");
    const ReadBack doc = Finish();
    EXPECT_EQ(doc.parts.at("word/media/image1.png"), test_kit::PngPicture());
    const auto extent = doc.document.select_node("//wp:extent").node();
    // 80 mm at 36000 EMU each are 2880000. The markup states no height, so it follows from the 2:1
    // shape as 40 mm.
    EXPECT_STREQ(extent.attribute("cx").value(), "2880000");
    EXPECT_STREQ(extent.attribute("cy").value(), "1440000");
    const std::string embed = doc.document.select_node("//a:blip").node().attribute("r:embed").value();
    EXPECT_NE(doc.parts.at("word/_rels/document.xml.rels").find("Id=\"" + embed + "\""), std::string::npos);
}

TEST_F(WordOutputTest, AMissingMetafileIsTakenFromThePngOfItsStem)
{
    templates.Source("Fig.docx", "<template><p>#図#</p></template>");
    templates.Put("PlateC.png", test_kit::PngPicture());
    out.InsertTemplate("Fig.doc");
    // PlateC.emf does not exist. Its stem leads to PlateC.png in the same folder, and the package
    // then holds a PNG part, with the extension of what was really read.
    EXPECT_EQ(out.ReplacePicture("#図#", templates.folder() / "PlateC.emf"), 1);
    EXPECT_EQ(Finish().parts.count("word/media/image1.png"), 1u);
}

// --- status, cancel and failure -----------------------------------------------

TEST_F(WordOutputTest, ADeliveredDocumentIsNamedDocx)
{
    templates.Source("A.docx", "<template><p>本文</p></template>");
    // The old ending is exchanged rather than extended: the name delivered is not 積算内訳.doc.docx.
    out.SetDocumentName("積算内訳.doc");
    out.InsertTemplate("a.DOC"); // names ignore case, as on the old file system
    Finish();
    EXPECT_EQ(delivery.name, "積算内訳.docx");
}

TEST(WordOutputStatus, WithoutADeliveryNothingCanStart)
{
    // Made without the fixture, whose output has a delivery from the start.
    WordOutput out;
    out.BeginDocument();
    EXPECT_EQ(out.Status(), status::kCannotStart);
    EXPECT_FALSE(out.ErrorText().empty());
    // The failed start stays in force: later calls neither throw nor touch the status, although no
    // A.doc exists here.
    out.InsertTemplate("A.doc"); // ignored, no throw
    out.EndDocument();
    EXPECT_EQ(out.Status(), status::kCannotStart);
}

TEST_F(WordOutputTest, ADeliveryThatCannotTakeADocumentGivesThree)
{
    delivery.available = false;
    // The setup has already begun a document with a delivery that was available. The question is
    // put again at each start, so this second one sees the change.
    out.BeginDocument();
    EXPECT_EQ(out.Status(), status::kCannotStart);
    EXPECT_EQ(out.ErrorText(), delivery.UnavailableText());
    out.EndDocument();
    EXPECT_EQ(delivery.calls, 0);
}

TEST_F(WordOutputTest, AMissingTemplateGivesFiveAndEverythingAfterDoesNothing)
{
    templates.Source("A.docx", "<template><p>#a#</p></template>");
    out.InsertTemplate("A.doc");
    // Written out as try and catch because the error number is checked, not only the type.
    try {
        out.InsertTemplate("R_KTB.doc");
        FAIL() << "a missing template must raise an error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kFileNotFound);
    }
    EXPECT_EQ(out.Status(), status::kFileMissing);
    // The text names the file that was looked for, with the new ending, not the name the caller
    // used.
    EXPECT_NE(out.ErrorText().find("R_KTB.docx"), std::string::npos);
    // After the failure the output is silent: #a# is there and would match, yet the call reports
    // 0, and the good template below is not inserted either.
    EXPECT_EQ(out.ReplaceField("#a#", "x"), 0);
    out.InsertTemplate("A.doc");
    out.EndDocument();
    EXPECT_EQ(out.Status(), status::kFileMissing);
    EXPECT_EQ(delivery.calls, 0); // failure saves nothing
    out.BeginDocument();          // the next run starts afresh
    EXPECT_EQ(out.Status(), 0);
    EXPECT_TRUE(out.ErrorText().empty());
}

TEST_F(WordOutputTest, ACancelMakesEveryLaterCallANoOpAndSavesNothing)
{
    templates.Source("A.docx", "<template><p>#a#</p></template>");
    out.InsertTemplate("A.doc");
    out.SetStatus(status::kCancelled);
    EXPECT_FALSE(out.ErrorText().empty());
    EXPECT_EQ(out.ReplaceField("#a#", "x"), 0);
    // The cancel is checked before the arguments. Each of these three calls has arguments that
    // make no sense or name a missing file, and a run that goes on would raise an error for a
    // missing template or table.
    EXPECT_NO_THROW(out.InsertTemplate("Missing.doc"));
    EXPECT_NO_THROW(out.FillTable({}, 2, 5, 3));
    EXPECT_NO_THROW(out.SetPageSetup(-1, 0, 0, 0, 0, 0, 0, 0));
    out.EndDocument();
    EXPECT_EQ(out.Status(), status::kCancelled);
    EXPECT_EQ(delivery.calls, 0);
}

TEST_F(WordOutputTest, ACancelArrivingWhileTheDocumentIsSavedComesTooLate)
{
    // Stands for a user who presses cancel while the save dialog is open: the status is set from
    // inside the delivery, before the document is kept.
    class CancelledMeanwhile : public KeepingDelivery {
    public:
        WordOutput* output = nullptr;
        Result Deliver(std::string_view package, const std::string& name) override
        {
            output->SetStatus(status::kCancelled); // the wait window's button, pressed during the dialog
            return KeepingDelivery::Deliver(package, name);
        }
    } late;
    WordOutput word(&late);
    // The two refer to each other, so the pointer back can be set only once the output exists. The
    // delivery is declared first and therefore outlives it.
    late.output = &word;
    templates.Source("A.docx", "<template><p>本文</p></template>");
    word.SetTemplateFolder(templates.folder());
    word.BeginDocument();
    word.InsertTemplate("A.doc");
    word.EndDocument();
    EXPECT_EQ(late.calls, 1);
    // The document was delivered, so the run counts as a success. Reporting a cancel here would
    // tell the caller that nothing was saved, which is not true.
    EXPECT_EQ(word.Status(), 0);
    EXPECT_TRUE(word.ErrorText().empty());
}

TEST_F(WordOutputTest, ACancelledSaveIsACancel)
{
    templates.Source("A.docx", "<template><p>本文</p></template>");
    out.InsertTemplate("A.doc");
    // A cancel in the dialog and one set through SetStatus end in the same status, so a caller has
    // to check for one value only. The delivery gives no text of its own, yet a text must be
    // there.
    delivery.answer = {DocumentDelivery::Outcome::Cancelled, ""};
    out.EndDocument();
    EXPECT_EQ(out.Status(), status::kCancelled);
    EXPECT_FALSE(out.ErrorText().empty());
}

TEST_F(WordOutputTest, AFailedSaveGivesSixWithItsText)
{
    templates.Source("A.docx", "<template><p>本文</p></template>");
    out.InsertTemplate("A.doc");
    delivery.answer = {DocumentDelivery::Outcome::Failed, "/home/u/積算.docx に書き込めません。"};
    // Called directly, since the helper of the fixture expects status 0.
    out.EndDocument();
    EXPECT_EQ(out.Status(), status::kCannotWrite);
    // The delivery's own text comes through unchanged, with the path it names.
    EXPECT_EQ(out.ErrorText(), "/home/u/積算.docx に書き込めません。");
}

TEST_F(WordOutputTest, AMissingTableOrRowIsAFailureNotAGuess)
{
    templates.Source("A.docx", "<template><table widths=\"20\"><row><c/></row></table></template>");
    out.InsertTemplate("A.doc");
    TableRows rows{std::make_shared<TextRow>(std::vector<std::string>{"x"})};
    // The fourth argument asks for table 2, and the template has one. The fill stops instead of
    // using the nearest table, which would put figures under the wrong heading.
    EXPECT_THROW(out.FillTable(rows, 1, 1, 2), VbError);
    EXPECT_EQ(out.Status(), status::kCannotWrite);
    // A failure silences the output, so the second case needs a fresh document.
    out.BeginDocument();
    out.InsertTemplate("A.doc");
    EXPECT_THROW(out.FillTable(rows, 1, 2), VbError); // two rows asked, one given
    EXPECT_EQ(out.Status(), status::kCannotWrite);
}

// The row count and the row delete work on the current table: the one last
// filled or, after an insertion, the newest template's last table.
TEST_F(WordOutputTest, TheCurrentTablesRowsAreCountedAndOneIsDeleted)
{
    // Asking before there is a table gives 0 and is no failure, unlike deleting a row.
    EXPECT_EQ(out.CurrentTableRowCount(), 0); // no table yet
    templates.Source("Two.docx", "<template><table widths=\"20\"><row><c>x</c></row></table>"
                                 "<table widths=\"20,20\"><row><c>h</c><c>h</c></row><row><c/><c/></row>"
                                 "<row><c>end</c><c>#TOTAL#</c></row></table></template>");
    out.InsertTemplate("Two.doc");
    EXPECT_EQ(out.CurrentTableRowCount(), 3);
    TableRows rows{std::make_shared<TextRow>(std::vector<std::string>{"1", "a"}),
                   std::make_shared<TextRow>(std::vector<std::string>{"2", "b"}),
                   std::make_shared<TextRow>(std::vector<std::string>{"3", "c"})};
    // Writes rows 2 to 4 of table 2. The template's last row with "end" and #TOTAL# is overwritten
    // as well, and a copy of it takes the third item.
    out.FillTable(rows, 2, 3, 2);
    // rows 2 and 3 written over, row 4 a copy of the template's last
    EXPECT_EQ(out.CurrentTableRowCount(), 4);
    // Row 3 counts from 1 with the heading as the first, so it is the second item that goes: "h",
    // "1", "3" remain.
    out.DeleteTableRow(3);
    EXPECT_EQ(out.CurrentTableRowCount(), 3);
    // the rows before and after the deleted one stay, in their order
    out.SetRowBorder(out.CurrentTableRowCount(), kEdgeTop, 6);
    const ReadBack doc = Finish();
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 2u);
    std::vector<std::string> first;
    for (auto tr = tables[1].child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
        first.push_back(ReadBack::CellText(tr.child("w:tc")));
    EXPECT_EQ(first, (std::vector<std::string>{"h", "1", "3"}));
    // The border is set after the delete with the new count, 3, so it lands on the row of the
    // third item. The row above it must not have one.
    EXPECT_TRUE(tables[1].select_node("w:tr[3]/w:tc/w:tcPr/w:tcBorders/w:top"));
    EXPECT_FALSE(tables[1].select_node("w:tr[2]/w:tc/w:tcPr/w:tcBorders/w:top"));
    EXPECT_EQ(ReadBack::CellText(tables[0].child("w:tr").child("w:tc")), "x"); // the other table untouched
}

TEST_F(WordOutputTest, DeletingARowTheTableLacksOrItsOnlyRowFails)
{
    templates.Source("One.docx", "<template><table widths=\"20\"><row><c>x</c></row></table></template>");
    templates.Source("Two.docx",
                     "<template><table widths=\"20\"><row><c>x</c></row><row><c>y</c></row></table></template>");
    struct Case {
        const char* file;
        int row;
    };
    // Rows count from 1, so 0 is below the range and 3 above it in a table of two. The only row
    // may not go either, as a table without rows is not valid in a document.
    for (const Case& c : {Case{"Two.doc", 0}, Case{"Two.doc", 3}, Case{"One.doc", 1}}) {
        // Each case stops the output, so the next one begins a new document to get the status back
        // to 0.
        out.BeginDocument();
        out.InsertTemplate(c.file);
        EXPECT_THROW(out.DeleteTableRow(c.row), VbError) << c.file << " " << c.row;
        EXPECT_EQ(out.Status(), status::kCannotWrite);
    }
    // without a table at all
    out.BeginDocument();
    EXPECT_THROW(out.DeleteTableRow(1), VbError);
    // a stopped run deletes nothing and does not fail
    out.BeginDocument();
    out.InsertTemplate("Two.doc");
    out.SetStatus(status::kCancelled);
    EXPECT_NO_THROW(out.DeleteTableRow(1));
    // Reading the count still works after a cancel and shows both rows in place.
    EXPECT_EQ(out.CurrentTableRowCount(), 2);
}

TEST_F(WordOutputTest, CallersMarksKeepTheTextTheyFound)
{
    templates.Source("A.docx", "<template><p>本文</p></template>");
    EXPECT_THROW(out.InsertTemplate("Gone.doc"), VbError);
    const std::string text = out.ErrorText();
    // Setting this status after a failure marks it as told to the user. The first text has to
    // survive, because it names the cause.
    out.SetStatus(status::kErrorReported);
    out.SetCompletionCode(1);
    EXPECT_EQ(out.ErrorText(), text);
    EXPECT_EQ(out.CompletionCode(), 1);
}

TEST_F(WordOutputTest, AnEmptyTemplateNameInsertsNothing)
{
    templates.Source("A.docx", "<template><p>本文</p></template>");
    out.InsertTemplate("A.doc");
    // An empty name means "no template here" and is passed over, where an unknown name would raise
    // an error and stop the run.
    out.InsertTemplate("");
    EXPECT_EQ(out.Status(), 0);
    EXPECT_EQ(NonEmpty(Finish().Paragraphs()), (std::vector<std::string>{"本文"}));
}

// --- refusals -----------------------------------------------------------------

struct RefusalCase {
    const char* name;
    const char* file;
};

// Each case is one bad template or name. The setup writes nearly the whole set for every case,
// though the test inserts just the one its parameter names.
class RefusalTest : public WordOutputTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override
    {
        WordOutputTest::SetUp();
        // The outside link is not used by the body, which holds only a plain placeholder; its
        // presence among the relationships is enough for a refusal.
        const std::string externalRels =
            "<?xml version=\"1.0\"?><Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId9\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
            "Target=\"http://example.jp/x.png\" TargetMode=\"External\"/></Relationships>";
        templates.Raw("External.docx", "<w:p><w:r><w:t>#a#</w:t></w:r></w:p>",
                      {{"word/_rels/document.xml.rels", externalRels}});
        // The link is in the text of a field, not in the relationships, so the body itself has to
        // be looked through as well.
        templates.Raw("Include.docx", "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> "
                                      "INCLUDEPICTURE \"http://example.jp/x.png\" </w:instrText></w:r></w:p>");
        // Written only for its own case: it takes a while.
        if (std::string_view(GetParam().file) == "Huge.doc")
            templates.Raw("Huge.docx", "<w:p/>", {{"word/media/big.bin", std::string((64u << 20) + 1, '\0')}});
        templates.Put("NotZip.docx", "this is no document");
        // Names that could not be written out again: CP932 bytes in a
        // namespace prefix, a control character in an element name.
        templates.RawDocument("BadName.docx",
                              "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                              "xmlns:\x83\x83=\"urn:x\"><w:body><w:p/></w:body></w:document>");
        // The character is part of an element name, where it cannot be dropped as it is in a
        // value, so the template is refused as a whole.
        templates.Raw("ControlName.docx", "<w:p><w:r\x01/></w:p>");
        templates.Raw("Broken.docx", "<w:p><w:r><w:t>unclosed</w:r></w:p>");
        templates.Put("Outside.docx", "");
    }
};

TEST_P(RefusalTest, IsRefusedWithFiveAndSavesNothing)
{
    EXPECT_THROW(out.InsertTemplate(GetParam().file), VbError);
    // A template that is present but refused gives the same status as one that is missing; the
    // text tells them apart for the user.
    EXPECT_EQ(out.Status(), status::kFileMissing);
    EXPECT_FALSE(out.ErrorText().empty());
    out.EndDocument();
    EXPECT_EQ(delivery.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, RefusalTest,
    ::testing::Values(RefusalCase{"ExternalLink", "External.doc"}, RefusalCase{"FieldFetchingOutside", "Include.doc"},
                      RefusalCase{"EntryOver64MB", "Huge.doc"}, RefusalCase{"NotAZip", "NotZip.doc"},
                      RefusalCase{"BrokenXml", "Broken.doc"}, RefusalCase{"NameNotUtf8", "BadName.doc"},
                      RefusalCase{"ControlCharacterInAName", "ControlName.doc"},
                      RefusalCase{"PathOutOfTheFolder", "../Outside.docx"}, RefusalCase{"SubFolder", "sub/A.doc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordOutputTest, AMissingPictureIsFive)
{
    templates.Source("Fig.docx", "<template><p>#図#</p></template>");
    out.InsertTemplate("Fig.doc");
    // There is no picture of that stem under another ending either. The placeholder exists, so the
    // error is about the file alone.
    EXPECT_THROW(out.ReplacePicture("#図#", templates.folder() / "none.bmp"), VbError);
    EXPECT_EQ(out.Status(), status::kFileMissing);
}

// --- the shipped templates ------------------------------------------------------

TEST(ShippedTemplates, EstimateTemplatesLoadWithTheirPlaceholdersAndTableRows)
{
    struct Shipped {
        const char* name;
        std::vector<const char*> placeholders;
        int tableRows;    // rows of its last table
        int templateRows; // cells of the row the lines are written into
    };
    const std::vector<Shipped> shipped{
        {"TITLE.doc", {"#TITLE#", "#SUBTITLE#", "#UtiwakeTitle#", "#ATARI#", "#ATARIRubi#", "#AtariBikou#"}, 1, 2},
        {"UtiwakeTitle.doc", {"#UtiwakeTitle#", "#ATARI#", "#ATARIRubi#", "#AtariBikou#"}, 1, 2},
        {"RowTitle.doc", {}, 2, 8},
        {"RowTitleDay.doc", {}, 2, 8},
        {"RowTitleCalenderDay.doc", {"#Comment#"}, 3, 9},
    };
    const std::filesystem::path folder = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Form";
    for (const auto& s : shipped) {
        // Adds the template's name to a failure in this round, as the checks below are the same
        // for the five of them.
        SCOPED_TRACE(s.name);
        KeepingDelivery delivery;
        WordOutput out(&delivery);
        out.SetTemplateFolder(folder);
        out.BeginDocument();
        out.InsertTemplate(s.name);
        for (const char* p : s.placeholders)
            EXPECT_EQ(out.ReplaceField(p, "x"), 1) << p;
        out.EndDocument();
        ASSERT_EQ(out.Status(), 0) << out.ErrorText();
        const ReadBack doc(delivery.bytes);
        const auto tables = doc.Tables();
        ASSERT_FALSE(tables.empty());
        EXPECT_EQ(static_cast<int>(tables.back().select_nodes("w:tr").size()), s.tableRows);
        EXPECT_EQ(static_cast<int>(tables.back().select_nodes("w:tr[last()]/w:tc").size()), s.templateRows);
        // No mark may be left once the listed placeholders are filled, so a new one added to a
        // form without being listed here is noticed.
        for (const auto& p : doc.Paragraphs())
            EXPECT_EQ(p.find('#'), std::string::npos) << p;
    }
}

} // namespace
} // namespace tarvek::docx

namespace tarvek::docx {
namespace {

// The estimate tables' breakdown as its writer builds it: a page title, the
// row's table, a sub-breakdown under its own title, a new page with the
// title again, leftovers cleared, page numbers and the page set up.
TEST(ShippedTemplates, ABreakdownBuildsFromTheEstimateTemplates)
{
    KeepingDelivery delivery;
    WordOutput out(&delivery);
    out.SetTemplateFolder(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Form");
    out.BeginDocument();
    out.InsertTemplate("TITLE.doc");
    out.ReplaceField("#TITLE#", "アンカー工 (2段/3段)");
    out.ReplaceField("#SUBTITLE#", "NMグラウンドアンカー");
    out.ReplaceField("#UtiwakeTitle#", "削孔工");
    out.ReplaceField("#ATARI#", "(10.5m");
    out.ReplaceField("#ATARIRubi#", "3");
    out.ReplaceField("#AtariBikou#", "参考工費");
    out.InsertTemplate("RowTitle.doc");
    TableRows rows;
    for (int i = 1; i <= 30; ++i)
        rows.push_back(std::make_shared<TextRow>(
            std::vector<std::string>{"項目" + std::to_string(i), "φ135", "m", "3", "10.500", "1,234", "12,957", ""}));
    // The template has one row for items, so 29 are copied from it and the table ends with 31
    // rows, heading included.
    out.FillTable(rows, 2, 30);
    out.SetLastRowBorder(kEdgeBottom, 8);
    out.InsertPageBreak();
    out.InsertTemplate("TITLE.doc");
    out.ReplaceField("#TITLE#", "アンカー工 (2段/3段)");
    out.ReplaceField("#SUBTITLE#", "NMグラウンドアンカー");
    out.ReplaceField("#UtiwakeTitle#", "足場工");
    // #ATARIRubi# is not filled on this page, since 式 takes no exponent. It stays open until the
    // clearing near the end.
    out.ReplaceField("#ATARI#", "(1式");
    out.ReplaceField("#AtariBikou#", "参考工費");
    out.InsertTemplate("RowTitle.doc");
    // The first five items again. Passing a shorter list with a matching count keeps clear of the
    // failure that asking for more rows than given would raise.
    out.FillTable(TableRows(rows.begin(), rows.begin() + 5), 2, 5);
    out.SetLastRowBorder(kEdgeBottom, 6);
    out.InsertTemplate("UtiwakeTitle.doc");
    out.ReplaceField("#UtiwakeTitle#", "単管足場");
    out.ReplaceField("#ATARI#", "(100m");
    out.ReplaceField("#ATARIRubi#", "2");
    out.ReplaceField("#AtariBikou#", "参考工費");
    out.InsertTemplate("RowTitle.doc");
    out.FillTable(TableRows(rows.begin(), rows.begin() + 2), 2, 2);
    out.SetLastRowBorder(kEdgeBottom, 8);
    out.CloseBlock(2);
    // Takes out the second page's open #ATARIRubi#, although other templates have been inserted
    // since: clearing covers the whole document, unlike a single replacement.
    out.ClearFields(1);
    out.SetPageNumbers(1, 0);
    out.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
    out.EndDocument();
    ASSERT_EQ(out.Status(), 0) << out.ErrorText();

    const ReadBack doc(delivery.bytes);
    std::vector<std::string> texts;
    // Leaves out the item rows by their known texts, so that what remains is the titles and the
    // column headings in their order. The row counts further down cover the items.
    for (const auto& p : doc.Paragraphs()) {
        if (!p.empty() && p.rfind("項目", 0) != 0 && p != "φ135" && p != "m" && p != "3" && p != "10.500" &&
            p != "1,234" && p != "12,957")
            texts.push_back(p);
    }
    const std::vector<std::string> headings{"名　　称", "規　　格", "単位", "数　量", "単　価", "金　額", "摘　要"};
    // The amount line is put together from three placeholders and the form's own 当り: "(10.5m", "3"
    // and "参考工費" give one paragraph.
    std::vector<std::string> expected{"アンカー工 (2段/3段)", "NMグラウンドアンカー", "削孔工", "(10.5m3当り参考工費)"};
    expected.insert(expected.end(), headings.begin(), headings.end());
    for (const auto& t : {"アンカー工 (2段/3段)", "NMグラウンドアンカー", "足場工", "(1式当り参考工費)"})
        expected.push_back(t);
    expected.insert(expected.end(), headings.begin(), headings.end());
    for (const auto& t : {"単管足場", "(100m2当り参考工費)"})
        expected.push_back(t);
    expected.insert(expected.end(), headings.begin(), headings.end());
    EXPECT_EQ(texts, expected);

    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 6u); // three title lines, three cost tables
    // Title lines and cost tables alternate, so 1, 3 and 5 are the cost tables, each with a
    // heading row more than its items: 30, 5 and 2.
    EXPECT_EQ(tables[1].select_nodes("w:tr").size(), 31u);
    EXPECT_EQ(tables[3].select_nodes("w:tr").size(), 6u);
    EXPECT_EQ(tables[5].select_nodes("w:tr").size(), 3u);
    // One break was asked. The sub-breakdown under its own title follows on the same page.
    EXPECT_EQ(doc.document.select_nodes("//w:pageBreakBefore").size(), 1u);
    EXPECT_STREQ(
        tables[1].select_node("w:tr[last()]/w:tc[1]/w:tcPr/w:tcBorders/w:bottom").node().attribute("w:sz").value(),
        "8");
    // Each border call worked on the table filled just before it, so the second table keeps its 6
    // although a later one was given 8.
    EXPECT_STREQ(
        tables[3].select_node("w:tr[last()]/w:tc[1]/w:tcPr/w:tcBorders/w:bottom").node().attribute("w:sz").value(),
        "6");
    EXPECT_EQ(doc.parts.count("word/footer1.xml"), 1u);
}

} // namespace
} // namespace tarvek::docx

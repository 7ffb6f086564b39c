// The quantity calculation sheet and the quantity list, built on the report
// control over the shipped page forms and read back from its document.

#include "main/reports/engine/QuantitySheets.h"

#include "common/VbError.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvek::mainreports::quantity_sheets_test {

namespace fs = std::filesystem;
using estimate::clsSuuryouCollect;
using estimate::clsSuuryouItem;
using estimate::clsSuuryouList;
using reports::TextItem;

// The page forms the reports are normally built over. The helpers below read the same files to
// learn where each field lies, so the expected positions come from the forms themselves.
fs::path ShippedForms()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
}

// A test that needs altered forms passes its own folder; without one the run uses the shipped
// forms.
PreviewSettings Settings(const fs::path& folder = ShippedForms())
{
    return PreviewSettings{folder, true, {}};
}

// One row of a quantity group as plain texts. The tests fill it by position, so the order of the
// members is the order of every row written below: item, specification, unit, quantity, remark.
struct RowTexts {
    std::string item, spec, unit, quantity, remark;
};

// Builds a group as the reports take it. Only the quantity's string is set, not its number, so
// what a page shows as the quantity is exactly the text given here. With `printOut` false the
// sheet report leaves the group out.
std::shared_ptr<clsSuuryouCollect> Group(const std::string& title, const std::vector<RowTexts>& rows,
                                         bool printOut = true)
{
    auto g = std::make_shared<clsSuuryouCollect>();
    g->Title = title;
    g->IsPrintOut = printOut;
    for (const RowTexts& r : rows) {
        auto item = g->AddNew();
        item->Koumoku = r.item;
        item->Kikaku = r.spec;
        item->Tani = r.unit;
        item->SuryouString = r.quantity;
        item->Bikou = r.remark;
    }
    return g;
}

// n rows "行k" with quantities "k.0".
std::vector<RowTexts> NumberedRows(int n, const std::string& prefix = "行")
{
    std::vector<RowTexts> rows;
    for (int k = 1; k <= n; ++k)
        rows.push_back({prefix + std::to_string(k), "", "m", std::to_string(k) + ".0", ""});
    return rows;
}

// The pointers lead into the sheet's own items, which keeps box, size and condensing at hand for
// the checks. They hold only as long as the document isn't rebuilt or destroyed.
std::vector<const TextItem*> TextsOf(const reports::Sheet& sheet)
{
    std::vector<const TextItem*> texts;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item))
            if (!t->text.empty())
                texts.push_back(t);
    return texts;
}

// Gives the first item whose whole text matches, or null. A text printed on several rows, such as
// the unit "m", is therefore found at its earliest place, and checks of such texts refer to row 1.
const TextItem* Find(const reports::Sheet& sheet, std::string_view text)
{
    for (const TextItem* t : TextsOf(sheet))
        if (t->text == text)
            return t;
    return nullptr;
}

// The first line of `text` as a field of several lines printed it (the
// whole text when it took one line).
const TextItem* FindFirstLine(const reports::Sheet& sheet, std::string_view text)
{
    // Any printed text that `text` begins with is a candidate, and the longest wins. With a
    // specification made of one repeated letter the second line is also a beginning of the whole
    // text, only a shorter one. Of equally long candidates the earlier stays.
    const TextItem* found = nullptr;
    for (const TextItem* t : TextsOf(sheet))
        if (text.starts_with(t->text) && (found == nullptr || t->text.size() > found->text.size()))
            found = t;
    return found;
}

// Counts whole texts, for checks that something is printed exactly once on a page or not at all;
// `Find` alone couldn't tell one from two.
int Count(const reports::Sheet& sheet, std::string_view text)
{
    const auto texts = TextsOf(sheet);
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [&](const TextItem* t) { return t->text == text; }));
}

const reports::FormPage& FormPart(const std::string& file)
{
    // Each form is loaded once and kept for the whole test program. References into a std::map
    // stay valid when more forms are added, so the returned page can be held on to. It is read
    // from the shipped folder even when a run uses another one.
    static std::map<std::string, reports::PageForm> forms;
    auto it = forms.find(file);
    if (it == forms.end())
        it = forms.emplace(file, reports::LoadPageForm(ShippedForms() / file)).first;
    return it->second.pages.at(0);
}

// The field of `form` the text was printed in, when its form was drawn at
// `top`; empty when none.
std::string FieldOf(const TextItem* t, const std::string& form, int top)
{
    // A missing text gets a word of its own, so a failed check shows whether the text wasn't
    // printed or was printed outside the expected place, which gives an empty name.
    if (t == nullptr)
        return "(not printed)";
    // A printed text doesn't carry the name of its field, so the field is recognised by left and
    // right edge, type size and top edge, the last moved down by where the form was drawn. A text
    // in the right column but on the wrong row thus matches nothing.
    for (const reports::FormField& f : FormPart(form).fields)
        if (f.box.left == t->box.left && f.box.right == t->box.right && f.sizeTenthPt == t->sizeTenthPt &&
            f.box.top + top == t->box.top)
            return f.name;
    return "";
}

// Where row r (1-based on its page) is drawn.
int RowTop(int r)
{
    // The page begins at 1000, the title block is 1400 high and each row 800. Row 1 is at 2400,
    // row 2 at 3200, row 31 at 26400; RowTop(32) = 27200 is the lower edge of a full page.
    return 1000 + 1400 + 800 * (r - 1);
}

// One report run with everything it writes to. The control is built over the store, so the store
// must be declared first: members are built in this order and destroyed in the reverse one.
struct QtyRun {
    reports::ReportImageStore store;
    reports::ReportControl rpt{store};
    RecordingMessageSink sink;

    const reports::ReportDocument& Doc() const { return rpt.Document(); }
    // The messages given to the user, as plain texts: comparing them with an empty vector makes a
    // failed check print what was said.
    std::vector<std::string> Said() const
    {
        std::vector<std::string> texts;
        for (const Message& m : sink.messages)
            texts.push_back(m.text);
        return texts;
    }
    // What the document itself recorded while it was drawn, apart from the messages of the sink. A
    // run can be silent towards the user and still have entries here, so the tests look at both.
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> texts;
        for (const auto& p : Doc().problems)
            texts.push_back(p.text);
        return texts;
    }
};

// The three parts of the sheet report. Summary and tally start empty and unflagged and there are
// no sheets, so a test gets pages only from the parts it replaces or adds.
struct SheetLists {
    std::shared_ptr<clsSuuryouCollect> summary = Group("アンカー工 総括表", {}, false);
    clsSuuryouList sheets;
    std::shared_ptr<clsSuuryouCollect> tally = Group("アンカー設置 集計表(参考)", {}, false);
};

// Returns the number of pages the report says it made. The tests compare it with the document's
// own count where both matter.
std::int16_t BuildSheet(QtyRun& run, const SheetLists& lists, const PreviewSettings& settings = Settings())
{
    return MakeQuantitySheetReport(run.rpt, settings, *lists.summary, lists.sheets, *lists.tally, run.sink);
}

// ---- the helpers -------------------------------------------------------------

TEST(QuantitySheets, AnsiByteLengthCountsFullWidthTwice)
{
    // The length is that of the text in the Japanese ANSI code page, not of its UTF-8 form:
    // half-width kana take one byte, full-width signs and Greek letters two. "ロス率 K=10.0" is 3 × 2
    // + 1 + 6 = 13, and "ΣL=12.3m" is 2 + 7 = 9.
    const std::pair<const char*, int> cases[] = {
        {"", 0},  {"abc", 3}, {"ｱﾝｶｰ", 4}, {"アンカー", 8}, {"ΣL=12.3m", 9}, {"ロス率 K=10.0", 13},
        {"φ", 2}, {"m3", 2},  {"空m3", 4}, {"本", 2},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(AnsiByteLength(text), bytes) << text;
}

TEST(QuantitySheets, LossRateRemarkSpacesTheWordAndKeepsTheRateFromTheLastK)
{
    // Whatever stands before the last "K=" is replaced by the spaced word, so "K=1.5 K=2.0" keeps
    // only the 2.0. A text without "K=" comes back unchanged, and the capital letter counts.
    const std::pair<const char*, const char*> cases[] = {
        {"ロス率 K=10.0", "ロス率    K=10.0"},
        {"ロス率 K=0.0", "ロス率    K=0.0"},
        {"K=1.5", "ロス率    K=1.5"},
        {"K=1.5 K=2.0", "ロス率    K=2.0"},
        {"f=123.4kN", "f=123.4kN"},
        {"ΣL=12.0m", "ΣL=12.0m"},
        {"ロス率 k=10.0", "ロス率 k=10.0"}, // the key is "K=" as the calculation writes it
        {"", ""},
    };
    for (const auto& [stored, printed] : cases)
        EXPECT_EQ(LossRateRemark(stored), printed) << stored;
}

// ---- the quantity calculation sheet -----------------------------------------------

TEST(QuantitySheets, SheetPrintsTheFlaggedPartsInOrderWithTheirTitles)
{
    QtyRun run;
    SheetLists lists;
    // The remark is the same in the summary, the first sheet and the tally, so the pages can be
    // compared for how each part prints it.
    lists.summary = Group("アンカー工 総括表", {{"アンカー設置", "L=12.000m", "本", "10.0", "ロス率 K=10.0"}});
    lists.sheets.Add(Group("L=12.000m", {{"削孔", "φ115", "m", "12.0", "ロス率 K=10.0"}}));
    lists.sheets.Add(Group("L=9.500m", {{"削孔", "φ115", "m", "9.5", ""}}, false));
    lists.sheets.Add(Group("A-2", {{"削孔", "φ135", "m", "7.0", ""}}));
    lists.tally = Group("アンカー設置 集計表(参考)", {{"削孔", "φ115", "m", "120.0", "ロス率 K=10.0"}});
    // Five parts are given and one sheet is unflagged, which leaves four pages of one part each.
    EXPECT_EQ(BuildSheet(run, lists), 4);
    EXPECT_EQ(run.rpt.MaxPage(), 4);
    ASSERT_EQ(run.Doc().PageCount(), 4);
    // After a successful run the pages are kept in the store under the work file's name; the
    // failing runs further down check that it's absent.
    EXPECT_TRUE(run.store.Exists(kWorkFile));
    struct Expect {
        const char* title;
        const char* atari; // "" none
    };
    // Summary and tally print their title as stored. A sheet's stored title is only the type's
    // name and gets the words around it: "A-2" becomes "アンカー設置 (A-2) 計算書". Only the sheets carry
    // the line saying that the quantities are for one anchor.
    const Expect expect[] = {{"アンカー工 総括表", ""},
                             {"アンカー設置 (L=12.000m) 計算書", "(アンカー1本当たり)"},
                             {"アンカー設置 (A-2) 計算書", "(アンカー1本当たり)"},
                             {"アンカー設置 集計表(参考)", ""}};
    for (int p = 1; p <= 4; ++p) {
        const auto& sheet = run.Doc().Page(p);
        EXPECT_EQ(sheet.paper, reports::kPaperA4);
        EXPECT_EQ(sheet.orientation, reports::Orientation::Portrait);
        const Expect& e = expect[p - 1];
        EXPECT_EQ(FieldOf(Find(sheet, e.title), "SuuryouTitle.jfm", 1000), "Title") << p;
        EXPECT_EQ(Count(sheet, "(アンカー1本当たり)"), *e.atari ? 1 : 0) << p;
        if (*e.atari) {
            EXPECT_EQ(FieldOf(Find(sheet, e.atari), "SuuryouTitle.jfm", 1000), "Atari");
        }
        // the column headings of the title form
        EXPECT_NE(Find(sheet, "細　別　・　規　格"), nullptr);
    }
    EXPECT_EQ(Find(run.Doc().Page(2), "φ135"), nullptr); // the unflagged sheet is skipped
    EXPECT_NE(Find(run.Doc().Page(3), "φ135"), nullptr);
    // The summary prints its remark as stored; the sheets and the tally
    // through LossRateRemark. The stored remark's 13 bytes choose Bikou2.
    EXPECT_EQ(FieldOf(Find(run.Doc().Page(1), "ロス率 K=10.0"), "SuuryouRow.jfm", RowTop(1)), "Bikou2");
    EXPECT_EQ(Find(run.Doc().Page(1), "ロス率    K=10.0"), nullptr);
    EXPECT_EQ(FieldOf(Find(run.Doc().Page(2), "ロス率    K=10.0"), "SuuryouRow.jfm", RowTop(1)), "Bikou2");
    EXPECT_EQ(FieldOf(Find(run.Doc().Page(4), "ロス率    K=10.0"), "SuuryouRow.jfm", RowTop(1)), "Bikou2");
    const auto& page2 = run.Doc().Page(2);
    EXPECT_EQ(FieldOf(Find(page2, "削孔"), "SuuryouRow.jfm", RowTop(1)), "Syubetu1");
    EXPECT_EQ(FieldOf(Find(page2, "φ115"), "SuuryouRow.jfm", RowTop(1)), "Saibetu1");
    EXPECT_EQ(FieldOf(Find(page2, "m"), "SuuryouRow.jfm", RowTop(1)), "Tani");
    EXPECT_EQ(FieldOf(Find(page2, "12.0"), "SuuryouRow.jfm", RowTop(1)), "Suuryou");
    EXPECT_EQ(run.Said(), std::vector<std::string>{});
    EXPECT_EQ(run.Problems(), std::vector<std::string>{});
}

TEST(QuantitySheets, SheetHolds31RowsAPageAndRepeatsTheTitleOnTheNext)
{
    struct Case {
        int rows;
        int pages;
    };
    // The counts lie on both sides of each page end: 31 rows fill one page, the 32nd opens the
    // second, 62 fill two and the 63rd opens a third. A flagged sheet without rows still makes its
    // page, with the title and empty rows.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{30, 1}, Case{31, 1}, Case{32, 2}, Case{62, 2}, Case{63, 3}}) {
        QtyRun run;
        SheetLists lists;
        lists.sheets.Add(Group("L=5.000m", NumberedRows(c.rows)));
        ASSERT_EQ(BuildSheet(run, lists), c.pages) << c.rows;
        ASSERT_EQ(run.Doc().PageCount(), c.pages);
        for (int p = 1; p <= c.pages; ++p) {
            const auto& sheet = run.Doc().Page(p);
            EXPECT_EQ(Count(sheet, "アンカー設置 (L=5.000m) 計算書"), 1) << c.rows << " page " << p;
            // 31 row forms on every page, printed or empty, then the closing line
            int rowLines = 0;
            bool closing = false;
            for (const auto& item : sheet.items)
                if (const auto* l = std::get_if<reports::LineItem>(&item)) {
                    // Each row form draws one thin rule across the full width, so counting these
                    // rules counts the row forms, also the ones without text.
                    if (l->y1 == l->y2 && l->x1 == 800 && l->x2 == 20200 && l->width == 5)
                        ++rowLines;
                    // The thick closing line lies at 27200, the lower edge of row 31, on the last
                    // page as well as on the full ones.
                    if (l->y1 == RowTop(32) && l->y2 == RowTop(32) && l->width == 20)
                        closing = true;
                }
            EXPECT_EQ(rowLines, 31) << c.rows << " page " << p;
            EXPECT_TRUE(closing) << c.rows << " page " << p;
        }
        // row k lands on page (k - 1) / 31 + 1, in place (k - 1) % 31 + 1
        for (int k = 1; k <= c.rows; ++k) {
            // Row 31 gives page 1, place 31; row 32 gives page 2, place 1; row 63 gives page 3,
            // place 1.
            const int page = (k - 1) / 31 + 1;
            const int place = (k - 1) % 31 + 1;
            EXPECT_EQ(FieldOf(Find(run.Doc().Page(page), "行" + std::to_string(k)), "SuuryouRow.jfm", RowTop(place)),
                      "Syubetu1")
                << k;
        }
        EXPECT_EQ(run.Problems(), std::vector<std::string>{}) << c.rows;
    }
}

TEST(QuantitySheets, FieldsAreChosenByTheTextsBytes)
{
    const std::string ascii20(20, 'a');
    const std::string zen10 = "あいうえおかきくけこ"; // 20 bytes
    const std::string ascii62(62, 'b');
    // The full-width signs make bytes and characters differ: this text has 60 characters, 62 bytes
    // in the ANSI code page and 64 in UTF-8. Only the ANSI length puts it exactly on the limit.
    const std::string spec62 = std::string("仕様") + std::string(58, 'c'); // 4 + 58 = 62 bytes
    struct Case {
        RowTexts row;
        const char* itemField;
        const char* specField;
        const char* remarkField;
    };
    // Item, specification and remark each have two fields, and the text's length picks one: up to
    // 20, 62 and 10 bytes the first, one byte more the second. Rows 1 and 2 show this with ASCII,
    // rows 3 and 4 with full-width signs. The item of the last row has 14 full-width signs, 28
    // bytes, and so goes to Syubetu2.
    const Case cases[] = {
        {{ascii20, ascii62, "m", "1.0", "0123456789"}, "Syubetu1", "Saibetu1", "Bikou1"},
        {{ascii20 + "a", ascii62 + "b", "m", "1.0", "0123456789A"}, "Syubetu2", "Saibetu2", "Bikou2"},
        {{zen10, spec62, "m", "1.0", "ロス率あい"}, "Syubetu1", "Saibetu1", "Bikou1"},              // 20, 62, 10
        {{zen10 + "a", spec62 + "d", "m", "1.0", "ロス率あいa"}, "Syubetu2", "Saibetu2", "Bikou2"}, // 21, 63, 11
        {{"アンカー鋼材加工・組立、挿入", "", "本", "1.0", "f=1234.5kN"}, "Syubetu2", "", "Bikou1"},
    };
    for (const Case& c : cases) {
        QtyRun run;
        SheetLists lists;
        lists.summary = Group("アンカー工 総括表", {c.row});
        ASSERT_EQ(BuildSheet(run, lists), 1);
        const auto& sheet = run.Doc().Page(1);
        EXPECT_EQ(FieldOf(Find(sheet, c.row.item), "SuuryouRow.jfm", RowTop(1)), c.itemField) << c.row.item;
        // An empty specification prints no text, so there's no field to look up.
        if (*c.specField) {
            // The second specification field can break its text into lines, and then no printed
            // item equals the whole text; its first line is looked up instead.
            EXPECT_EQ(FieldOf(FindFirstLine(sheet, c.row.spec), "SuuryouRow.jfm", RowTop(1)), c.specField)
                << c.row.spec;
        }
        EXPECT_EQ(FieldOf(Find(sheet, c.row.remark), "SuuryouRow.jfm", RowTop(1)), c.remarkField) << c.row.remark;
        // the longest texts of the one-line fields fit them
        EXPECT_EQ(run.Said(), std::vector<std::string>{}) << c.row.item;
    }
}

TEST(QuantitySheets, RemarkFieldGoesByTheRemarkAsStored)
{
    // "K=1.5" (5 bytes) prints as "ロス率    K=1.5" (15 bytes) in Bikou1,
    // narrowed to fit, and the sheet says so.
    QtyRun run;
    SheetLists lists;
    lists.sheets.Add(Group("A", {{"グラウト注入打設", "", "m3", "0.46", "K=1.5"}}));
    ASSERT_EQ(BuildSheet(run, lists), 1);
    EXPECT_EQ(FieldOf(Find(run.Doc().Page(1), "ロス率    K=1.5"), "SuuryouRow.jfm", RowTop(1)), "Bikou1");
    // One message, naming the page title, the row, the column heading and the form's field, so the
    // user can find the narrowed text. The field is chosen before the remark is widened, which is
    // why a remark of 5 bytes ends up too wide.
    ASSERT_EQ(run.sink.messages.size(), 1u);
    EXPECT_NE(run.sink.messages[0].text.find("アンカー設置 (A) 計算書　1行目の備考 (Bikou1)"), std::string::npos);
}

TEST(QuantitySheets, SheetWithoutAFlaggedPartMakesNoPage)
{
    QtyRun run;
    SheetLists lists;
    // All three parts have rows, so only the missing flags keep them off the paper.
    lists.summary = Group("アンカー工 総括表", NumberedRows(3), false);
    lists.sheets.Add(Group("L=5.000m", NumberedRows(3), false));
    lists.tally = Group("アンカー設置 集計表(参考)", NumberedRows(3), false);
    EXPECT_EQ(BuildSheet(run, lists), 0);
    EXPECT_EQ(run.rpt.MaxPage(), 0);
    EXPECT_EQ(run.Doc().PageCount(), 0);
    // With nothing to print the user is told so, and the report isn't left open for more pages.
    EXPECT_EQ(run.Said(), std::vector<std::string>{"印刷するページがありません。"});
    EXPECT_FALSE(run.rpt.Running());
    // and through the window's lists, where none is there at all
    QtyRun none;
    EXPECT_EQ(MakeQuantitySheetReport(none.rpt, Settings(), quantity::QuantityLists{}, none.sink), 0);
    EXPECT_EQ(none.Said(), std::vector<std::string>{"印刷するページがありません。"});
}

TEST(QuantitySheets, SheetSaysOnceWhereDigitsOverflowedAndStillPrintsCondensed)
{
    QtyRun run;
    SheetLists lists;
    const std::string tooLong(140, 'x'); // more than two lines of Saibetu2
    // Two kinds of overflow: a specification that needs more than its two lines, and a quantity of
    // 14 digits in a field of one line. Row 2 has no specification, so its only entry in the
    // message is the quantity.
    lists.summary = Group("アンカー工 総括表", {{"足場工", tooLong, "空m3", "1.0", ""},
                                                {"削孔", "", "m", "12345678901234", ""},
                                                {"削孔", tooLong, "m", "1.0", ""}});
    lists.tally = Group("アンカー設置 集計表(参考)", {{"削孔", tooLong, "m", "1.0", ""}});
    EXPECT_EQ(BuildSheet(run, lists), 2);
    // The places of both pages are gathered into a single message for the run, in the order of
    // printing, instead of one message for each place or page.
    ASSERT_EQ(run.sink.messages.size(), 1u);
    const Message& m = run.sink.messages[0];
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.text, "桁数がオーバーした箇所があります。確認して下さい。\rもしくは、Excel出力で回避して下さい。\r"
                      "\rアンカー工 総括表　1行目の細別・規格 (Saibetu2)"
                      "\rアンカー工 総括表　2行目の数量 (Suuryou)"
                      "\rアンカー工 総括表　3行目の細別・規格 (Saibetu2)"
                      "\rアンカー設置 集計表(参考)　1行目の細別・規格 (Saibetu2)");
    // every value is on the page, the too wide ones narrowed into their box
    const auto& sheet = run.Doc().Page(1);
    const TextItem* q = Find(sheet, "12345678901234");
    ASSERT_NE(q, nullptr);
    // A factor below 1.0 means that the text was narrowed; the digits themselves stay complete.
    EXPECT_LT(q->condense, 1.0);
    EXPECT_NE(Find(sheet, "足場工"), nullptr);
    EXPECT_EQ(FieldOf(Find(sheet, "空m3"), "SuuryouRow.jfm", RowTop(1)), "Tani");
}

TEST(QuantitySheets, OverflowMessageCountsThePlacesBeyondTen)
{
    QtyRun run;
    SheetLists lists;
    std::vector<RowTexts> rows;
    for (int k = 1; k <= 12; ++k)
        rows.push_back({"削孔", "", "m", "12345678901234", ""});
    lists.summary = Group("アンカー工 総括表", rows);
    EXPECT_EQ(BuildSheet(run, lists), 1);
    ASSERT_EQ(run.sink.messages.size(), 1u);
    const std::string& text = run.sink.messages[0].text;
    // Twelve places overflow and the message lists the first ten, so row 10 is named and row 11
    // isn't. The last line gives the rest, 12 - 10 = 2.
    EXPECT_NE(text.find("10行目の数量"), std::string::npos);
    EXPECT_EQ(text.find("11行目の数量"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - std::string("\rほか 2 箇所").size()), "\rほか 2 箇所");
}

// A copy of the shipped forms with one field taken out of a form.
void CopyFormsWithout(const fs::path& to, const std::string& form, const std::string& field)
{
    // The target folder must not hold these files yet, since copy_file without options fails on an
    // existing file. All forms are copied because a run needs more than the altered one.
    for (const auto& entry : fs::directory_iterator(ShippedForms()))
        fs::copy_file(entry.path(), to / entry.path().filename());
    std::ifstream in(ShippedForms() / form);
    std::ostringstream kept;
    std::string line;
    // Drops each line that holds the field's name attribute, which works as long as a field stands
    // on one line of the form. The quotes are part of the search, so "Tani" doesn't take out a
    // field whose name merely begins that way. The altered text then replaces the copy; the
    // shipped form is only read.
    while (std::getline(in, line))
        if (line.find("name=\"" + field + "\"") == std::string::npos)
            kept << line << "\n";
    std::ofstream(to / form, std::ios::trunc) << kept.str();
}

TEST(QuantitySheets, AFormWithoutItsFieldEndsTheRunWithNoPages)
{
    test_support::ScratchDir dir;
    CopyFormsWithout(dir.path(), "SuuryouRow.jfm", "Tani");
    QtyRun run;
    SheetLists lists;
    lists.summary = Group("アンカー工 総括表", NumberedRows(3));
    // The error is caught by hand because its number is checked too: a field missing from the form
    // must be told apart from the other report errors, such as a text that is too wide.
    try {
        BuildSheet(run, lists, Settings(dir.path()));
        FAIL() << "no error";
    } catch (const reports::ReportError& e) {
        EXPECT_EQ(e.number(), reports::ReportError::kFieldMissing);
    }
    // not taken for a digit overflow, and nothing kept for the preview
    EXPECT_EQ(run.Said(), std::vector<std::string>{});
    // The error left the builder in the middle of a run, so the control must have been closed and
    // its half-made pages dropped; otherwise a preview could show them.
    EXPECT_FALSE(run.rpt.Running());
    EXPECT_FALSE(run.store.Exists(kWorkFile));
}

// ---- the quantity list ------------------------------------------------------------

// n anchor types of `rows` rows; group g's row k holds the quantity "g-k",
// the tally's "T-k" and the remark "ロス率 K=10.0" on row 1.
struct ListLists {
    // Every text tells where it comes from: group and row in the quantities, "項目" and "規格" for the
    // types against "集計" for the tally. A text taken from the wrong list or column is seen at
    // once.
    clsSuuryouList overview;
    std::shared_ptr<clsSuuryouCollect> tally;

    ListLists(int n, int rows)
    {
        // Group 3 gets the anchor length "3.0m", the tendon length "3.5m" and "6本". The two
        // lengths differ so that the header type's choice shows, and the remark "g3" marks a text
        // the list must not print.
        for (int g = 1; g <= n; ++g) {
            std::vector<RowTexts> texts;
            for (int k = 1; k <= rows; ++k)
                texts.push_back({"項目" + std::to_string(k), "規格" + std::to_string(k), "m",
                                 std::to_string(g) + "-" + std::to_string(k), "g" + std::to_string(g)});
            auto group = Group("No" + std::to_string(g), texts);
            group->Anctyou = std::to_string(g) + ".0m";
            group->Tendontyou = std::to_string(g) + ".5m";
            group->AncNum = std::to_string(g * 2) + "本";
            overview.Add(group);
        }
        std::vector<RowTexts> texts;
        for (int k = 1; k <= rows; ++k)
            texts.push_back({"集計" + std::to_string(k), "集計規格" + std::to_string(k), "本", "T-" + std::to_string(k),
                             k == 1 ? "ロス率 K=10.0" : ""});
        tally = Group("アンカー設置 集計表(参考)", texts);
    }
};

// The header type 0 heads the columns with the anchor lengths; 1 takes the tendon lengths.
std::int16_t BuildList(QtyRun& run, const ListLists& lists, std::int16_t headerType = 0)
{
    return MakeQuantityListReport(run.rpt, Settings(), headerType, lists.overview, *lists.tally, run.sink);
}

// The title form is drawn at the top of the page, at 1000.
std::string ListTitleField(const reports::Sheet& sheet, std::string_view text)
{
    return FieldOf(Find(sheet, text), "SuuryouIchiranTitle.jfm", 1000);
}

// `place` is the row on the page, not in the group: row 32 of a group is at place 1 of the second
// page.
std::string ListRowField(const reports::Sheet& sheet, std::string_view text, int place = 1)
{
    return FieldOf(Find(sheet, text), "SuuryouIchiranRow.jfm", RowTop(place));
}

// The double ruling of the total column.
bool HasTotalLine(const reports::Sheet& sheet)
{
    // The expected ruling is the first item of its own form, moved down by the 1000 at which the
    // page begins. std::get throws if that item isn't a line, so a changed form fails the test
    // instead of passing unseen.
    const auto& part = FormPart("SuuryouIchiranTotalLine.jfm");
    const auto& want = std::get<reports::LineItem>(part.items.at(0));
    for (const auto& item : sheet.items)
        if (const auto* l = std::get_if<reports::LineItem>(&item))
            if (l->x1 == want.x1 && l->y1 == want.y1 + 1000 && l->y2 == want.y2 + 1000)
                return true;
    return false;
}

TEST(QuantitySheets, ListOf13TypesIsOneBlockWithTheTotalInSlot14)
{
    // A block has 14 columns and the total needs one of them, so 13 types are the most that fit
    // with it on a single block.
    QtyRun run;
    ListLists lists(13, 3);
    EXPECT_EQ(BuildList(run, lists), 1);
    ASSERT_EQ(run.Doc().PageCount(), 1);
    const auto& sheet = run.Doc().Page(1);
    EXPECT_EQ(sheet.paper, reports::kPaperA3);
    EXPECT_EQ(sheet.orientation, reports::Orientation::Landscape);
    EXPECT_EQ(ListTitleField(sheet, "アンカー設置 数量計算一覧表"), "Title");
    EXPECT_EQ(ListTitleField(sheet, "(アンカー長別一覧)"), "HyoujiType");
    for (int g = 1; g <= 13; ++g) {
        const std::string j = std::to_string(g);
        EXPECT_EQ(ListTitleField(sheet, "No." + j), "AncNo" + j);
        EXPECT_EQ(ListTitleField(sheet, j + ".0m"), "Anctyo" + j);
        EXPECT_EQ(ListTitleField(sheet, std::to_string(g * 2) + "本"), "Hon" + j);
        // Row 2 of each group, so the check covers the row as well as the column: "13-2" belongs
        // in Suuryou13 at place 2.
        EXPECT_EQ(ListRowField(sheet, j + "-2", 2), "Suuryou" + j);
    }
    // The total has no number of its own; its heading stands in the field for the length, in the
    // last column even when columns before it are empty.
    EXPECT_EQ(ListTitleField(sheet, "合計"), "Anctyo14");
    EXPECT_EQ(ListRowField(sheet, "T-1", 1), "Suuryou14");
    EXPECT_EQ(ListRowField(sheet, "T-3", 3), "Suuryou14");
    // item, specification and unit from the block's first group, the remark from the tally
    EXPECT_EQ(ListRowField(sheet, "項目1"), "Syubetu1");
    EXPECT_EQ(ListRowField(sheet, "規格1"), "Saibetu1");
    EXPECT_EQ(ListRowField(sheet, "m"), "Tani");
    EXPECT_EQ(ListRowField(sheet, "ロス率    K=10.0"), "Bikou2");
    // Where the block has types, the tally gives only its quantities and remarks; its item texts
    // and the remarks of the types stay off the page.
    EXPECT_EQ(Find(sheet, "集計1"), nullptr);
    EXPECT_EQ(Find(sheet, "g1"), nullptr);
    EXPECT_TRUE(HasTotalLine(sheet));
    EXPECT_EQ(run.Problems(), std::vector<std::string>{});
}

TEST(QuantitySheets, ListOf14TypesPutsTheTotalAloneOnASecondBlock)
{
    // Fourteen types fill all columns of the first block, so the total moves to a block of its
    // own: 14 / 14 + 1 = 2 pages.
    QtyRun run;
    ListLists lists(14, 2);
    EXPECT_EQ(BuildList(run, lists), 2);
    ASSERT_EQ(run.Doc().PageCount(), 2);
    const auto& first = run.Doc().Page(1);
    EXPECT_EQ(ListTitleField(first, "No.14"), "AncNo14");
    EXPECT_EQ(ListRowField(first, "14-1"), "Suuryou14");
    // The total, its quantities and its double ruling belong to the last block only.
    EXPECT_EQ(Find(first, "合計"), nullptr);
    EXPECT_EQ(Find(first, "T-1"), nullptr);
    EXPECT_FALSE(HasTotalLine(first));
    const auto& second = run.Doc().Page(2);
    EXPECT_EQ(ListTitleField(second, "合計"), "Anctyo14");
    EXPECT_EQ(Find(second, "No.1"), nullptr);
    EXPECT_EQ(Find(second, "No.15"), nullptr);
    // the texts of a block without groups come from the tally
    EXPECT_EQ(ListRowField(second, "集計1"), "Syubetu1");
    EXPECT_EQ(ListRowField(second, "集計規格2", 2), "Saibetu1");
    EXPECT_EQ(ListRowField(second, "本"), "Tani");
    EXPECT_EQ(ListRowField(second, "ロス率    K=10.0"), "Bikou2");
    EXPECT_EQ(ListRowField(second, "T-2", 2), "Suuryou14");
    EXPECT_EQ(Find(second, "項目1"), nullptr);
    EXPECT_TRUE(HasTotalLine(second));
    EXPECT_EQ(run.Problems(), std::vector<std::string>{});
}

TEST(QuantitySheets, ListOf15TypesPutsType15InSlot1OfTheSecondBlock)
{
    // The columns start again in each block: type 15 takes (15 - 1) % 14 + 1 = slot 1 but keeps
    // its running number "No.15", and the total stays in slot 14.
    QtyRun run;
    ListLists lists(15, 2);
    EXPECT_EQ(BuildList(run, lists), 2);
    const auto& second = run.Doc().Page(2);
    EXPECT_EQ(ListTitleField(second, "No.15"), "AncNo1");
    EXPECT_EQ(ListTitleField(second, "15.0m"), "Anctyo1");
    EXPECT_EQ(ListTitleField(second, "30本"), "Hon1");
    EXPECT_EQ(ListRowField(second, "15-1"), "Suuryou1");
    EXPECT_EQ(ListTitleField(second, "合計"), "Anctyo14");
    EXPECT_EQ(ListRowField(second, "T-1"), "Suuryou14");
    EXPECT_EQ(ListRowField(second, "項目1"), "Syubetu1"); // from type 15
    EXPECT_EQ(Find(second, "No.16"), nullptr);
    EXPECT_EQ(Find(second, "14-1"), nullptr);
    EXPECT_EQ(run.Problems(), std::vector<std::string>{});
}

TEST(QuantitySheets, ListHeaderTypeChoosesTheLengthAndTheHeading)
{
    struct Case {
        std::int16_t headerType;
        const char* heading;
        const char* length; // of type 3
        const char* other;
    };
    // Types 1 and 2 give the same heading and length; only 0 shows the anchor length. The length
    // that wasn't chosen must not appear anywhere on the page.
    for (const Case& c :
         {Case{0, "(アンカー長別一覧)", "3.0m", "3.5m"}, Case{1, "(全長[テンドン長]別一覧)", "3.5m", "3.0m"},
          Case{2, "(全長[テンドン長]別一覧)", "3.5m", "3.0m"}}) {
        QtyRun run;
        ListLists lists(3, 1);
        EXPECT_EQ(BuildList(run, lists, c.headerType), 1);
        const auto& sheet = run.Doc().Page(1);
        EXPECT_EQ(ListTitleField(sheet, c.heading), "HyoujiType") << c.headerType;
        EXPECT_EQ(ListTitleField(sheet, c.length), "Anctyo3") << c.headerType;
        EXPECT_EQ(Find(sheet, c.other), nullptr) << c.headerType;
    }
}

TEST(QuantitySheets, ListRepeatsTheBlockTitleAfter31Rows)
{
    // Here the second page comes from the rows, not the columns: two types make one block, and its
    // 32nd row no longer fits. The headings, the total's column and its ruling must be repeated,
    // or the second page couldn't be read by itself.
    QtyRun run;
    ListLists lists(2, 32);
    EXPECT_EQ(BuildList(run, lists), 2);
    ASSERT_EQ(run.Doc().PageCount(), 2);
    for (int p = 1; p <= 2; ++p) {
        const auto& sheet = run.Doc().Page(p);
        EXPECT_EQ(Count(sheet, "アンカー設置 数量計算一覧表"), 1);
        EXPECT_EQ(ListTitleField(sheet, "No.2"), "AncNo2");
        EXPECT_EQ(ListTitleField(sheet, "合計"), "Anctyo14");
        EXPECT_TRUE(HasTotalLine(sheet));
    }
    EXPECT_EQ(ListRowField(run.Doc().Page(1), "2-31", 31), "Suuryou2");
    EXPECT_EQ(ListRowField(run.Doc().Page(2), "2-32", 1), "Suuryou2");
    EXPECT_EQ(ListRowField(run.Doc().Page(2), "T-32", 1), "Suuryou14");
}

TEST(QuantitySheets, ListWithoutAnAnchorTypeMakesNoPage)
{
    QtyRun run;
    // The tally has three rows, yet without a type there's no list: the total alone doesn't make a
    // page.
    ListLists lists(0, 3);
    EXPECT_EQ(BuildList(run, lists), 0);
    EXPECT_EQ(run.rpt.MaxPage(), 0);
    EXPECT_EQ(run.Doc().PageCount(), 0);
    EXPECT_EQ(run.Said(), std::vector<std::string>{"印刷するページがありません。"});
    // and through the window's lists, where no overview is there at all
    QtyRun none;
    EXPECT_EQ(MakeQuantityListReport(none.rpt, Settings(), 0, quantity::QuantityLists{}, none.sink), 0);
    EXPECT_EQ(none.Said(), std::vector<std::string>{"印刷するページがありません。"});
}

TEST(QuantitySheets, ListWithUnevenRowsIsRefusedBeforeAnyPage)
{
    QtyRun run;
    ListLists lists(3, 4);
    // Type 3 is cut down to one row while the others and the tally keep four. The columns are
    // printed row by row beside each other, so their rows must agree.
    lists.overview.Item(3)->Clear();
    lists.overview.Item(3)->AddNew();
    try {
        BuildList(run, lists);
        FAIL() << "no error";
    } catch (const VbError& e) {
        // The message names the first type and the one that differs, with their row counts. It's
        // an error for the caller to handle, not a message of the sink, which stays empty.
        EXPECT_STREQ(e.what(),
                     "数量計算一覧表を印刷できません。アンカータイプの行数が揃っていません (No.1 は 4 行、No.3 は 1 "
                     "行)。");
    }
    EXPECT_FALSE(run.rpt.Running());
    EXPECT_FALSE(run.store.Exists(kWorkFile));
    EXPECT_EQ(run.Said(), std::vector<std::string>{});
}

TEST(QuantitySheets, ListEndsAtATextTooWideAndKeepsNoPages)
{
    QtyRun run;
    ListLists lists(2, 3);
    // The long text is put in the first type because a block takes its specifications from its
    // first group; in type 2 it wouldn't be printed at all.
    lists.overview.Item(1)->Item(2)->Kikaku = std::string(160, 'x'); // more than two lines of Saibetu2
    try {
        BuildList(run, lists);
        FAIL() << "no error";
    } catch (const reports::ReportError& e) {
        // Unlike the calculation sheet, which narrows such a text and reports the place, the list
        // stops at the first one. Nothing is kept in the store and the sink gets no message.
        EXPECT_EQ(e.number(), reports::ReportError::kTextTooWide);
    }
    EXPECT_FALSE(run.rpt.Running());
    EXPECT_FALSE(run.store.Exists(kWorkFile));
    EXPECT_EQ(run.Said(), std::vector<std::string>{});
}

// ---- every builder over the shipped forms ---------------------------------------

// The texts the quantity engine writes at their longest, in every field.
std::vector<RowTexts> WidestRows()
{
    // Eight rows. The loops of the last test pick from them by row number, so their groups may not
    // have more than eight rows.
    return {
        {"アンカー設置", "アンカー長 12.500m", "本", "1234.5", ""},
        {"削孔", "ロータリーパーカッション , φ135 , 玉石混り土", "m", "12345.6", "ΣL=1234.5m"},
        {"アンカー鋼材加工・組立、挿入",
         "SEEE タイブルアンカー F型 , 設計荷重(400kN以上、1300kN未満) , 防食あり , 工場組立 , 削孔長(10m超過、20m以下)",
         "本", "1.0", "f=1234.5kN"},
        {"グラウト注入打設", "V＝π×φ^2/4×ΣL×(1＋K)", "m3", "123.456", "ロス率 K=10.0"},
        {"緊張・定着・頭部処理", "設計荷重(400kN以上、1300kN未満)", "本", "1234.0", "設計荷重(400kN以上、1300kN未満)"},
        {"ボーリングマシン移設", "", "回", "12.34", ""},
        {"足場工", "", "空m3", "1234.5", ""},
        {"アンカー材一式", "(SEEE タイブルアンカー F型 F100TA)", "式", "－", ""},
    };
}

TEST(QuantitySheets, EveryBuilderFindsEveryFormAndFieldItUses)
{
    {
        QtyRun run;
        SheetLists lists;
        lists.summary = Group("アンカー工 総括表", WidestRows());
        lists.sheets.Add(Group("アンカータイプ名称１２", WidestRows()));
        lists.sheets.Add(Group("L=12.500m", NumberedRows(40)));
        lists.tally = Group("アンカー設置 集計表(参考)", WidestRows());
        // The summary, the first sheet and the tally take one page each with their 8 rows, the
        // sheet of 40 rows takes two: 1 + 1 + 2 + 1 = 5.
        EXPECT_EQ(BuildSheet(run, lists), 5);
        EXPECT_EQ(run.Said(), std::vector<std::string>{});
        EXPECT_EQ(run.Problems(), std::vector<std::string>{});
    }
    // The counts lie around the ends of the blocks: 1 and 13 give one page, 14 and 15 two, 28 and
    // 30 three. With 14 and 28 the last block holds the total alone and takes its texts from the
    // tally.
    for (const int n : {1, 13, 14, 15, 28, 30}) {
        for (const std::int16_t headerType : {0, 1}) {
            QtyRun run;
            ListLists lists(n, 8);
            for (std::int16_t g = 1; g <= lists.overview.Count(); ++g) {
                auto& group = *lists.overview.Item(g);
                group.Anctyou = "12.500m";
                group.Tendontyou = "14.000m";
                group.AncNum = "1234本";
                for (std::int16_t k = 1; k <= group.Count(); ++k) {
                    // The row is copied, not referred to: WidestRows() returns a new vector each
                    // time, which is gone at the end of this statement.
                    const RowTexts r = WidestRows()[static_cast<std::size_t>(k - 1)];
                    group.Item(k)->Koumoku = r.item;
                    group.Item(k)->Kikaku = r.spec;
                    group.Item(k)->Tani = r.unit;
                    group.Item(k)->SuryouString = r.quantity;
                }
            }
            for (std::int16_t k = 1; k <= lists.tally->Count(); ++k) {
                const RowTexts r = WidestRows()[static_cast<std::size_t>(k - 1)];
                // The item matters on a block that holds only the total, the quantity and the
                // remark on every last block. The tally's specification and unit keep their short
                // texts.
                lists.tally->Item(k)->Koumoku = r.item;
                lists.tally->Item(k)->SuryouString = "123456.789";
                lists.tally->Item(k)->Bikou = r.remark;
            }
            // A text too wide ends the list with an error, so reaching the page count already
            // shows that the widest texts fit their fields.
            EXPECT_EQ(BuildList(run, lists, headerType), n / 14 + 1) << n;
            EXPECT_EQ(run.Problems(), std::vector<std::string>{}) << n;
        }
    }
}

} // namespace tarvek::mainreports::quantity_sheets_test

// The selection-conditions page (print preview kind 2) on the real report
// control, drawn from the shipped page form "選定条件.jfm".

#include "main/reports/engine/SelectionConditions.h"
#include "main/reports/engine/tests/SelectionReferenceCase.h"

#include "main/reports/engine/tests/SelectionFixture.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportImageStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tarvek::mainreports {
namespace {

namespace fs = std::filesystem;
using anchor::CDataCheck;
using Group = CDataCheck::Group;

fs::path SelFormFolder()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
}

const reports::PageForm& SelShippedForm()
{
    static const reports::PageForm form = reports::LoadPageForm(SelFormFolder() / fs::u8path("選定条件.jfm"));
    return form;
}

using test_fixtures::SelectionMarks;
using test_fixtures::SelectionMethods;

struct SelRun {
    reports::ReportImageStore store;
    reports::ReportControl rpt{store};
    int pages = 0;

    SelRun(const CDataCheck& check, const anchor::typANCINF& a)
    {
        PreviewSettings settings{SelFormFolder(), true, {}};
        pages = MakeSelectionConditionsReport(rpt, settings, check, a);
    }

    const reports::ReportDocument& Doc() const { return rpt.Document(); }

    std::vector<const reports::TextItem*> Texts() const
    {
        std::vector<const reports::TextItem*> out;
        for (const auto& sheet : Doc().sheets)
            for (const auto& item : sheet.items)
                if (const auto* t = std::get_if<reports::TextItem>(&item))
                    out.push_back(t);
        return out;
    }

    bool HasText(std::string_view text) const
    {
        for (const auto* t : Texts())
            if (t->text == text)
                return true;
        return false;
    }

    // The text printed into `field` of `part` drawn at top margin `top`;
    // empty when nothing was printed there.
    std::string At(std::string_view part, std::string_view field, int top) const
    {
        const reports::FormPage* p = SelShippedForm().PageByName(part);
        if (p == nullptr || p->Find(field) == nullptr)
            return "<no field " + std::string(part) + "/" + std::string(field) + ">";
        reports::Box box = p->Find(field)->box;
        box.top += top;
        box.bottom += top;
        for (const auto* t : Texts())
            if (t->box == box)
                return t->text;
        return "";
    }

    int CountStartingWith(std::string_view start) const
    {
        int n = 0;
        for (const auto* t : Texts())
            if (t->text.rfind(start, 0) == 0)
                ++n;
        return n;
    }
};

// Where the parts are drawn: header at 0, then 4000, 3000, 3600, 3000 and
// 2500 further down.
constexpr int kSelGroupTop[] = {4000, 7000, 10600, 13600};
constexpr int kSelListTop = 16100;

TEST(SelectionConditionsPage, OnePageIntoTheWorkImage)
{
    SelRun run(SelectionMarks({true, false, false}, {false, true, false, false}, {false, false, true}, {true, true}),
               SelectionMethods(3));
    EXPECT_EQ(run.pages, 1);
    ASSERT_EQ(run.Doc().PageCount(), 1);
    EXPECT_TRUE(run.store.Exists(kWorkFile));
    EXPECT_TRUE(run.Doc().problems.empty()) << run.Doc().problems.front().text;
    EXPECT_TRUE(run.HasText("アンカー選定条件"));
}

TEST(SelectionConditionsPage, EachGroupShowsItsPartOrItsNonePart)
{
    struct Case {
        const char* what;
        CDataCheck check;
        // per group: the part expected, and the "○" fields (1-based)
        std::vector<std::string> parts;
        std::vector<std::set<int>> marked;
    };
    const std::vector<Case> cases = {
        {"all off",
         SelectionMarks({false, false, false}, {false, false, false, false}, {false, false, false}, {false, false}),
         {"1なし", "2なし", "3なし", "5なし"},
         {{}, {}, {}, {}}},
        {"materials 2 and 3",
         SelectionMarks({false, true, true}, {}, {}, {}),
         {"1", "2なし", "3なし", "5なし"},
         {{2, 3}, {}, {}, {}}},
        {"type 4, device 1, certificate 2",
         SelectionMarks({}, {false, false, false, true}, {true, false, false}, {false, true}),
         {"1なし", "2", "3", "5"},
         {{}, {4}, {1}, {2}}},
        {"all on",
         SelectionMarks({true, true, true}, {true, true, true, true}, {true, true, true}, {true, true}),
         {"1", "2", "3", "5"},
         {{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3}, {1, 2}}},
    };
    const int markCount[] = {3, 4, 3, 2};
    const char* caption[] = {"合成樹脂被覆", "圧縮力(荷重分散型)", "くさびナット", "(財)土木研究センター"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelRun run(c.check, SelectionMethods(0));
        int marks = 0;
        for (int g = 0; g < 4; ++g) {
            const bool none = c.parts[static_cast<std::size_t>(g)].ends_with("なし");
            // A "なし" part has no field: the captions of the marks are not there either.
            EXPECT_EQ(run.HasText(caption[g]), !none) << g;
            if (none)
                continue;
            for (int n = 1; n <= markCount[g]; ++n) {
                const bool on = c.marked[static_cast<std::size_t>(g)].count(n) > 0;
                EXPECT_EQ(run.At(c.parts[static_cast<std::size_t>(g)], "Check" + std::to_string(n), kSelGroupTop[g]),
                          on ? "○" : "")
                    << g << " " << n;
            }
            marks += static_cast<int>(c.marked[static_cast<std::size_t>(g)].size());
        }
        EXPECT_EQ(run.CountStartingWith("○"), marks);
        // Every none part says so.
        int nones = 0;
        for (const auto& p : c.parts)
            nones += p.ends_with("なし") ? 1 : 0;
        EXPECT_EQ(run.CountStartingWith("指定なし"), nones);
    }
}

TEST(SelectionConditionsPage, ListPartByMethodCount)
{
    struct Case {
        int methods;
        const char* part;
    };
    // 30 to 33 methods keep the list of 30 places: every method is printed.
    for (const Case& c : {Case{0, "一覧17"}, Case{1, "一覧17"}, Case{17, "一覧17"}, Case{18, "一覧30"},
                          Case{29, "一覧30"}, Case{30, "一覧30"}, Case{33, "一覧30"}}) {
        SCOPED_TRACE(c.methods);
        SelRun run(SelectionMarks({true}, {true}, {true}, {true}), SelectionMethods(c.methods));
        EXPECT_EQ(run.CountStartingWith("・"), c.methods);
        for (int n = 1; n <= c.methods; ++n)
            EXPECT_EQ(run.At(c.part, "Anc" + std::to_string(n), kSelListTop),
                      "・工法" + std::to_string(n) + " [T" + std::to_string(n) + "]")
                << n;
        // The certificate part is drawn once, whatever the count.
        EXPECT_EQ(run.CountStartingWith("(財)土木研究センター"), 1);
        EXPECT_TRUE(run.Doc().problems.empty()) << run.Doc().problems.front().text;
    }
}

TEST(SelectionConditionsPage, TheListEndsAtTheFirstEntryWithoutMethodCode)
{
    anchor::typANCINF a = SelectionMethods(6);
    a.usrTENDON[3].intMeCode = 0; // the fourth
    SelRun run(SelectionMarks({}, {}, {}, {}), a);
    EXPECT_EQ(run.CountStartingWith("・"), 3);
    EXPECT_EQ(run.At("一覧17", "Anc3", kSelListTop), "・工法3 [T3]");
    EXPECT_EQ(run.At("一覧17", "Anc5", kSelListTop), "");

    // intTendonNum larger than the entries set: the first empty one ends it.
    anchor::typANCINF b = SelectionMethods(2);
    b.intTendonNum = 10;
    SelRun second(SelectionMarks({}, {}, {}, {}), b);
    EXPECT_EQ(second.CountStartingWith("・"), 2);
}

TEST(SelectionConditionsPage, MethodTextNamesTheMethodAndItsTendonType)
{
    anchor::typANCINF a = SelectionMethods(2);
    a.usrTENDON[0].strAncName = "SEEEグラウンドアンカー";
    a.usrTENDON[0].strStaName = "F-TA";
    a.usrTENDON[1].strAncName = "KTB・荷重分散型永久アンカー";
    a.usrTENDON[1].strStaName = "KTB6";
    EXPECT_EQ(SelectionMethodText(a.usrTENDON[0]), "・SEEEグラウンドアンカー [F-TA]");
    SelRun run(SelectionMarks({}, {}, {}, {}), a);
    EXPECT_EQ(run.At("一覧17", "Anc1", kSelListTop), "・SEEEグラウンドアンカー [F-TA]");
    EXPECT_EQ(run.At("一覧17", "Anc2", kSelListTop), "・KTB・荷重分散型永久アンカー [KTB6]");
}

TEST(SelectionConditionsPage, ACountOutsideTheRecordListsWhatTheRecordHolds)
{
    anchor::typANCINF a = SelectionMethods(33);
    a.intTendonNum = 40; // a damaged file: only 33 entries exist
    SelRun run(SelectionMarks({}, {}, {}, {}), a);
    EXPECT_EQ(run.CountStartingWith("・"), 33);
    anchor::typANCINF b = SelectionMethods(3);
    b.intTendonNum = -2;
    SelRun none(SelectionMarks({}, {}, {}, {}), b);
    EXPECT_EQ(none.CountStartingWith("・"), 0);
}

// The shipped form holds the parts the page draws, each with exactly the
// fields the builder fills.
TEST(SelectionConditionsPage, TheShippedFormHoldsEveryPartAndField)
{
    const auto names = [](std::string_view stem, int count) {
        std::set<std::string> out;
        for (int n = 1; n <= count; ++n)
            out.insert(std::string(stem) + std::to_string(n));
        return out;
    };
    struct Part {
        const char* name;
        std::set<std::string> fields;
    };
    const std::vector<Part> parts = {
        {"ヘッダー", {}},
        {"1", names("Check", 3)},
        {"1なし", {}},
        {"2", names("Check", 4)},
        {"2なし", {}},
        {"3", names("Check", 3)},
        {"3なし", {}},
        {"5", names("Check", 2)},
        {"5なし", {}},
        {"一覧17", names("Anc", 17)},
        {"一覧30", names("Anc", 33)},
    };
    const reports::PageForm& form = SelShippedForm();
    EXPECT_EQ(form.pages.size(), parts.size());
    for (const Part& p : parts) {
        const reports::FormPage* page = form.PageByName(p.name);
        ASSERT_NE(page, nullptr) << p.name;
        std::set<std::string> fields;
        for (const auto& f : page->fields)
            fields.insert(f.name);
        EXPECT_EQ(fields, p.fields) << p.name;
    }
}

// Each part ends above the next one drawn under it, and the list above the
// foot of the sheet.
TEST(SelectionConditionsPage, EachPartFitsAboveTheNext)
{
    struct Room {
        const char* part;
        int height;
    };
    const reports::PageForm& form = SelShippedForm();
    for (const Room& r :
         {Room{"ヘッダー", 4000}, Room{"1", 3000}, Room{"1なし", 3000}, Room{"2", 3600}, Room{"2なし", 3600},
          Room{"3", 3000}, Room{"3なし", 3000}, Room{"5", 2500}, Room{"5なし", 2500},
          Room{"一覧17", 29700 - kSelListTop}, Room{"一覧30", 29700 - kSelListTop}}) {
        const reports::FormPage* page = form.PageByName(r.part);
        ASSERT_NE(page, nullptr) << r.part;
        EXPECT_LE(form.Extent(*page), r.height) << r.part;
    }
}

// The methods the search offers the reference case's marks (シース材主体;
// 引張力 or 圧縮力; くさび or ナット; any certificate), first two tendon types
// of each ticked, are those of the catalogue's search table that carry
// mark 2, mark 4 or 5 and mark 8 or 9: SHS, SSL-CE, VSL, both RSI, KP and
// SEEE F-TA and F-UA (each RSI and SEEE method has one type); the page
// lists them with their types, nothing else, under the marks.
TEST(SelectionConditionsPage, TheReferenceSearchListsTheMethodsOfItsMarks)
{
    const selection_reference::SelectionCase c = selection_reference::NarrowedBySearch();
    SelRun run(c.marks, c.anchor);
    EXPECT_TRUE(run.Doc().problems.empty()) << run.Doc().problems.front().text;
    const std::vector<std::string> listed{"・SHS永久アンカー [SHS5]",
                                          "・SHS永久アンカー [SHS6]",
                                          "・SSL-CE型永久アンカー [CE5]",
                                          "・SSL-CE型永久アンカー [CE6]",
                                          "・VSL永久アンカー [VSL5]",
                                          "・VSL永久アンカー [VSL6]",
                                          "・RSIグラウンドアンカー [RSI-F-U]",
                                          "・RSIグラウンドアンカー [RSI-KS]",
                                          "・KPアンカー [KP5]",
                                          "・KPアンカー [KP6]",
                                          "・SEEEグラウンドアンカー [F-TA]",
                                          "・SEEEグラウンドアンカー [F-UA]"};
    for (std::size_t n = 1; n <= listed.size(); ++n)
        EXPECT_EQ(run.At("一覧17", "Anc" + std::to_string(n), kSelListTop), listed[n - 1]) << n;
    EXPECT_EQ(run.CountStartingWith("・"), static_cast<int>(listed.size()));
    EXPECT_EQ(run.At("1", "Check2", kSelGroupTop[0]), "○");
    EXPECT_EQ(run.At("2", "Check1", kSelGroupTop[1]), "○");
    EXPECT_EQ(run.At("2", "Check2", kSelGroupTop[1]), "○");
    EXPECT_EQ(run.At("3", "Check1", kSelGroupTop[2]), "○");
    EXPECT_EQ(run.At("3", "Check2", kSelGroupTop[2]), "○");
    EXPECT_EQ(run.CountStartingWith("○"), 5);
    EXPECT_TRUE(run.HasText("指定なし（すべてを検討の対象とする）")) << "no certificate asked for";
}

} // namespace
} // namespace tarvek::mainreports

/*
 * Builds cost lists through MakeCostListReport on a real report control, with the shipped page
 * forms or altered copies of them, and compares the printed sheets with expected texts written out
 * by hand. Most tests go through Build, which copies the finished document out of the control. A
 * printed text is then looked up by form name, field name and top margin, so a test has to derive
 * the same form and row position as the builder does. RowFields narrows this to a list of one row.
 * The tests that expect a failure call the builder directly, because they still need the control
 * and the store after the exception.
 */
#include "main/reports/engine/CostListPages.h"

#include "main/reports/engine/tests/CostListFixture.h"
#include "platform/reports/engine/ReportError.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tarvek::mainreports::cost_list_test {
namespace {

// pages is the builder's return value and doc an own copy of the document, so the paging test can
// hold one against the other after the control is gone.
struct Built {
    int pages = 0;
    reports::ReportDocument doc;
};

// The defaults give a list without days, at zoom 100 and with page numbers. The store is declared
// before the control that refers to it, so it is destroyed after it. A successful run must leave
// kWorkFile in the store; the failure tests check the opposite.
Built Build(const CostListInputs& in, int days = 0, int scale = 100, const PreviewSettings& settings = FactoryPreview())
{
    reports::ReportImageStore store;
    reports::ReportControl rpt(store);
    Built b;
    b.pages = MakeCostListReport(rpt, settings, in, scale, days);
    b.doc = rpt.Document();
    EXPECT_TRUE(store.Exists(kWorkFile));
    return b;
}

// The top margin of row k (1-based on its page).
int RowTop(int page, int k)
{
    // Only page 1 carries the header and the title line, so only there do the rows start below
    // kCostListTitleTop. With the title at 8700 and a step of 520, row 1 of page 1 lies at 9220
    // and row 1 of page 2 at 520.
    return (page == 1 ? kCostListTitleTop : 0) + kCostListRowStep * k;
}

// Page 1 takes 10 rows and each later page 25, and the row numbers run on across the pages.
TEST(CostListPages, PagesOfTenThenTwentyFive)
{
    struct Case {
        int patterns;
        std::vector<std::vector<int>> numbers; // 番号 on each page
    };
    // Both ends are included, so range(11, 35) is the 25 numbers of a full second page.
    const auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    // The length of the outer list is the expected page count. {{}} is therefore one page without
    // rows, which is what an empty list must give. The other counts sit on the page limits: 10
    // fills page 1, 11 opens page 2 with one row, 35 = 10 + 25 fills page 2 and 36 opens page 3.
    const std::vector<Case> cases{
        {0, {{}}},
        {10, {range(1, 10)}},
        {11, {range(1, 10), {11}}},
        {35, {range(1, 10), range(11, 35)}},
        {36, {range(1, 10), range(11, 35), {36}}},
    };
    for (const auto& c : cases) {
        const ListTexts texts = PricedList(c.patterns);
        const Built b = Build(Inputs(texts));
        // This has to stop the test on a mismatch, since the loop below uses the page number as an
        // index into c.numbers.
        ASSERT_EQ(b.pages, static_cast<int>(c.numbers.size())) << c.patterns;
        ASSERT_EQ(b.doc.PageCount(), b.pages);
        // front() is evaluated only when the expectation fails, and then the list of problems has
        // an entry.
        EXPECT_TRUE(b.doc.problems.empty()) << b.doc.problems.front().text;
        for (int p = 1; p <= b.pages; ++p) {
            const auto& sheet = b.doc.Page(p);
            EXPECT_EQ(sheet.orientation, reports::Orientation::Landscape);
            EXPECT_EQ(FieldText(sheet, "ページ.jfm", "ページ", 0), std::to_string(p));
            // Pages count from 1 and the expected lists from 0; the same shift turns k into the
            // row position below.
            const auto& numbers = c.numbers[static_cast<std::size_t>(p - 1)];
            for (std::size_t k = 0; k < numbers.size(); ++k)
                EXPECT_EQ(FieldText(sheet, "List_Row_Genba.jfm", "番号", RowTop(p, static_cast<int>(k) + 1)),
                          std::to_string(numbers[k]))
                    << c.patterns << " page " << p;
            // nothing below the last row of the page
            EXPECT_TRUE(FieldTexts(sheet, "List_Row_Genba.jfm", "番号", RowTop(p, static_cast<int>(numbers.size()) + 1))
                            .empty());
            // the header on page 1 only
            EXPECT_EQ(FieldText(sheet, "List_Header.jfm", "地区名", 0), p == 1 ? "北地区" : "");
        }
    }
}

// The scale argument must have no effect on the document: boxes and texts at 50 equal those at
// 100.
TEST(CostListPages, TheZoomDoesNotMoveAnything)
{
    // Twelve patterns give two pages, so both the layout below the title and the one without a
    // title are compared.
    const ListTexts texts = PricedList(12);
    const Built full = Build(Inputs(texts), 0, 100);
    const Built half = Build(Inputs(texts), 0, 50);
    ASSERT_EQ(full.pages, half.pages);
    for (int p = 1; p <= full.pages; ++p) {
        const auto& a = full.doc.Page(p).items;
        const auto& b = half.doc.Page(p).items;
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto* ta = std::get_if<reports::TextItem>(&a[i]);
            const auto* tb = std::get_if<reports::TextItem>(&b[i]);
            // The two runs must have the same sequence of item kinds as far as text goes; box and
            // text are compared for text items.
            ASSERT_EQ(ta == nullptr, tb == nullptr);
            if (ta != nullptr) {
                EXPECT_EQ(ta->box, tb->box);
                EXPECT_EQ(ta->text, tb->text);
            }
        }
    }
    // the title at 8700 on page 1, the first row one step of 520 below
    EXPECT_EQ(FieldText(half.doc.Page(1), "List_Title_Genba.jfm", "TateTitle", 8700), "縦間隔");
    // The positions are plain numbers here and not RowTop, so a changed kCostListTitleTop or
    // kCostListRowStep shows up in this test instead of moving the expectation along with it.
    EXPECT_EQ(FieldText(half.doc.Page(1), "List_Row_Genba.jfm", "番号", 9220), "1");
    EXPECT_EQ(FieldText(half.doc.Page(2), "List_Row_Genba.jfm", "番号", 520), "11");
}

TEST(CostListPages, HeaderTakesTheSiEntries)
{
    const ListTexts texts = PricedList(1);
    // A case starts from the plain inputs and changes only what it names. The later cases list
    // only the fields that matter to them, so a field left out of the table is not checked.
    struct Case {
        std::string name;
        std::function<void(CostListInputs&)> change;
        std::vector<std::pair<std::string, std::string>> fields; // "" = not filled
    };
    // Several values have a partner field for a dash. Where the value is printed the partner stays
    // empty, and where it does not apply the value stays empty and the partner holds "-". A fixed
    // angle of -1.0E+308, for example, leaves 平均角度 empty and puts "-" into なし３.
    const std::vector<Case> cases{
        {"geotechnical standard, one result",
         [](CostListInputs&) {},
         {{"地区名", "北地区"},
          {"測線名", "No.3測線"},
          {"備考", "試験"},
          {"抑止SI", "250.0"},
          {"許容付着ＳＩ", "1.20"},
          {"なし４", ""},
          {"τTitle", "アンカー体の周面摩擦抵抗"},
          {"τa", ""},
          {"摩擦抵抗ＳＩ", "0.20"},
          {"平均角度", "26.57"},
          {"なし３", ""},
          {"tanφ", "0.36397"},
          {"なし２", ""},
          {"アンカー効果", "引き止め効果　+　締め付け効果"},
          {"計画安全率", "1.20"},
          {"なし", ""},
          {"設計安全率", "2.5"},
          {"なし5", ""},
          {"テンドンタイプ", "SEEE F-UA"},
          {"アンカーランク", "ランクA（常時）"},
          {"反力体名", "現場吹付法枠"}}},
        {"building standard, several results, averaged angle",
         [](CostListInputs& in) {
             in.slopeCase.bytAssType = 1;
             in.resultCount = 3;
             in.slipAngleMode = 1;
             // With one of the two effects off, the other prints alone and without the plus sign.
             // Here 引き止め効果 remains; the next case sets bytEffPul to 0 and keeps 締め付け効果.
             in.slopeCase.bytEffClamp = 0;
             in.slopeCase.bytCalType = 1;
             // 2 prints ランクA（地震時） and 0, in the next case, ランクB. The value 7 further down has no
             // rank text, and the run must still finish with the field empty.
             in.slopeCase.bytTensType = 2;
             in.kindName = "PC受圧板";
             // The suffix follows the name directly, which gives PC受圧板(クロス) with no space between.
             in.kindSuffix = "(クロス)";
         },
         {{"許容付着ＳＩ", ""},
          {"なし４", "-"},
          {"τTitle", "定着地盤の許容摩擦応力度"},
          {"τa", "a"},
          {"摩擦抵抗ＳＩ", "0.30"},
          {"平均角度", ""},
          {"なし３", "-"},
          {"tanφ", ""},
          {"なし２", "-"},
          {"アンカー効果", "引き止め効果"},
          {"計画安全率", ""},
          {"なし", "-"},
          {"設計安全率", ""},
          {"なし5", "-"},
          {"テンドンタイプ", "-"},
          {"アンカーランク", "ランクA（地震時）"},
          {"反力体名", "PC受圧板(クロス)"}}},
        {"tightening only, rank B",
         [](CostListInputs& in) {
             in.slopeCase.bytEffPul = 0;
             in.slopeCase.bytTensType = 0;
         },
         {{"アンカー効果", "締め付け効果"}, {"アンカーランク", "ランクB"}}},
        {"an unknown rank is left empty",
         [](CostListInputs& in) { in.slopeCase.bytTensType = 7; },
         {{"アンカーランク", ""}}},
        {"a fixed angle never entered",
         [](CostListInputs& in) { in.slipAngleFixed = -1.0E+308; },
         {{"平均角度", ""}, {"なし３", "-"}}},
    };
    for (const auto& c : cases) {
        // Fresh inputs for each case, so the changes of one do not carry over into the next.
        CostListInputs in = Inputs(texts);
        c.change(in);
        const Built b = Build(in);
        for (const auto& [field, text] : c.fields)
            EXPECT_EQ(FieldText(b.doc.Page(1), "List_Header.jfm", field, 0), text) << c.name << ": " << field;
    }
}

// One row of the list drawn on page 1, its fields read back.
std::map<std::string, std::string> RowFields(const std::vector<std::string>& row, int typeHan, bool maintenance,
                                             int days, const std::vector<std::string>& fields)
{
    // With a single row in the list, the row is always the first of page 1, at RowTop(1, 1).
    const ListTexts texts = ListOf({row});
    const Built b = Build(Inputs(texts, typeHan, maintenance), days);
    // The row form depends on body family, maintenance and days together. These must be the values
    // the list was built with, or the fields are looked up in a form that was not printed.
    const std::string form = CostListRowForm(FamilyOf(typeHan), maintenance, days != 0);
    std::map<std::string, std::string> got;
    for (const auto& f : fields) {
        const auto t = FieldTexts(b.doc.Page(1), form, f, RowTop(1, 1));
        got[f] = t.empty() ? "<none>" : t.front();
    }
    EXPECT_TRUE(b.doc.problems.empty()) << b.doc.problems.front().text;
    return got;
}

// Walks the row fill for body type 0 by overwriting single cells of one priced row.
TEST(CostListPages, RowFillOfSiteCastBodies)
{
    // A field named in a case's expected map must also stand in this list, because got.at() throws
    // for a name that was not read back.
    const std::vector<std::string> fields{
        "番号",         "DAN",       "SUI",        "kaku",      "Td_SI", "ANCHOR8",     "kettei",
        "danmen_jiyuu", "an_anchor", "an_kingaku", "han_suu",   "ba2",   "han_kingaku", "goukei",
        "Iji_kingaku",  "han_Tate",  "han_Yoko",   "han_Atusa", "ba",    "Haba",        "han_suu_2"};
    struct Case {
        std::string name;
        Row row;
        bool maintenance;
        std::map<std::string, std::string> expected;
    };
    // The cases show which cells govern which fields. An empty cell 14 empties the amounts but
    // keeps the sizes. Sizes of zero in 20 and 21, written "0" or "0.00", drop the body's fields
    // while the total still prints. With cell 22 at "0", a designation text goes to han_suu_2 with
    // the dash in ba2; without one, the quantity stays in han_suu and the dash goes to ba. A
    // verdict text in cell 16 prints as it is, with ba empty.
    const std::vector<Case> cases{
        {"priced frame",
         PricedRow(0),
         true,
         {{"番号", "1"},
          {"DAN", "3"},
          // as the Word row's cells: 2.5 to "#0.00", 30 to "#0.0", 352.34
          // to "###0.0", 1234 to "###,###"
          {"SUI", "2.50"},
          {"kaku", "30.0"},
          {"Td_SI", "352.3"},
          {"ANCHOR8", "F100UA"},
          {"kettei", "6.0"},
          {"danmen_jiyuu", "12.50"},
          {"an_anchor", "122.00"},
          {"an_kingaku", "1,234"},
          {"han_suu", "15.33"},
          {"ba2", "<none>"},
          {"han_kingaku", "567"},
          {"goukei", "1,234,567"},
          {"Iji_kingaku", "45"},
          {"han_Tate", "2.00"},
          {"han_Yoko", "2.50"},
          {"han_Atusa", "300"},
          {"ba", "×"},
          {"Haba", "300"},
          {"han_suu_2", "<none>"}}},
        {"not estimated: amounts empty, designation still",
         With(PricedRow(0), {{14, ""}}),
         true,
         {{"an_anchor", ""},
          {"an_kingaku", ""},
          {"han_suu", ""},
          {"han_kingaku", ""},
          {"goukei", ""},
          {"Iji_kingaku", ""},
          {"han_Tate", "2.00"}}},
        {"no section values: no designation",
         With(PricedRow(0), {{11, ""}}),
         true,
         {{"danmen_jiyuu", ""}, {"han_Tate", "<none>"}, {"han_Atusa", "<none>"}, {"ba", "<none>"}}},
        {"no section dimensions, a designation text",
         With(PricedRow(0), {{22, "0"}, {31, "300×300(t=150)"}}),
         true,
         {{"han_suu", ""}, {"ba2", "-"}, {"han_suu_2", "300×300(t=150)"}, {"han_Atusa", "<none>"}}},
        {"no section dimensions, no text, a quantity",
         With(PricedRow(0), {{22, "0"}, {17, ""}}),
         true,
         {{"han_suu", "15.33"}, {"ba", "-"}, {"han_suu_2", "<none>"}}},
        {"a verdict instead of a quantity",
         With(PricedRow(0), {{16, "許容規格なし"}, {22, "0"}, {17, ""}}),
         true,
         {{"han_suu", "許容規格なし"}, {"ba", ""}}},
        {"no size: nothing of the body",
         With(PricedRow(0), {{20, "0"}, {21, "0.00"}}),
         true,
         {{"han_Tate", "<none>"}, {"han_Atusa", "<none>"}}},
        {"a size that is a word reads as none",
         With(PricedRow(0), {{20, "-"}, {21, "-"}}),
         true,
         {{"han_Tate", "<none>"}, {"goukei", "1,234,567"}}},
        {"without maintenance works",
         PricedRow(0),
         false,
         {{"Iji_kingaku", "<no field Iji_kingaku>"}, {"goukei", "1,234,567"}}},
    };
    for (const auto& c : cases) {
        const auto got = RowFields(c.row, 0, c.maintenance, 0, fields);
        for (const auto& [field, text] : c.expected) {
            // The form without maintenance has no such field, so there is nothing to read from the
            // printed page and the form itself is asked.
            if (text == "<no field Iji_kingaku>") {
                // The empty sheet holds no items, so the answer can come only from the form: the
                // marker text reports that the form lacks the field.
                EXPECT_EQ(FieldText(reports::Sheet{}, CostListRowForm(CostListFamily::Genba, false, false), field, 0),
                          text);
                continue;
            }
            EXPECT_EQ(got.at(field), text) << c.name << ": " << field;
        }
    }
}

TEST(CostListPages, DaysOptionFillsTheDaysInsteadOfTheSectionLengths)
{
    // The same priced row as in the test above, now with days = 1. The total is the same
    // 1,234,567, so the option changes what is shown and not the sum. The days agree with each
    // other: 12.3 + 8.4 = 20.7.
    const auto got = RowFields(PricedRow(0), 0, true, 1, {"AncDay", "HanDay", "TotalDay", "an_kingaku", "goukei"});
    EXPECT_EQ(got.at("AncDay"), "12.3");
    EXPECT_EQ(got.at("HanDay"), "8.4");
    EXPECT_EQ(got.at("TotalDay"), "20.7");
    EXPECT_EQ(got.at("goukei"), "1,234,567");
    // the day forms have no per-section lengths at all
    const auto form = reports::LoadPageForm(FactoryForms() / "List_Row_Genba_Day.jfm");
    for (const char* f : {"danmen_jiyuu", "danmen_teityaku", "danmen_anchor"})
        EXPECT_EQ(form.pages[0].Find(f), nullptr) << f;
    // not estimated: no days
    const auto none = RowFields(With(PricedRow(0), {{14, ""}}), 0, true, 1, {"AncDay", "HanDay", "TotalDay"});
    EXPECT_EQ(none.at("AncDay"), "<none>");
    EXPECT_EQ(none.at("TotalDay"), "<none>");
}

// Type 5 prints its designation in two fields, cut at the comma.
TEST(CostListPages, GraspDesignationSplitsAtTheComma)
{
    struct Case {
        std::string c22, c31, rc, bp;
    };
    // The second case tells a cut at the comma from a cut in the middle: RC30,BP401619 has 13
    // characters and its comma is the fifth. Without a comma both fields are set to empty. With
    // cell 22 at "0" the text is not cut: the whole of it goes to RC and BP is never set.
    const std::vector<Case> cases{
        {"300", "RC3015,BP4016", "RC3015", "BP4016"},
        // halves of different lengths: each half whole, no comma in either
        {"300", "RC30,BP401619", "RC30", "BP401619"},
        {"300", "RC3015", "", ""},
        {"0", "RC3015,BP4016", "RC3015,BP4016", "<none>"},
    };
    for (const auto& c : cases) {
        const auto got = RowFields(With(PricedRow(0), {{22, c.c22}, {31, c.c31}}), 5, true, 0, {"RC", "BP"});
        EXPECT_EQ(got.at("RC"), c.rc) << c.c31;
        EXPECT_EQ(got.at("BP"), c.bp) << c.c31;
    }
}

TEST(CostListPages, PrecastProductsShowTheDesignation)
{
    // Type 6 selects another row form, so the same PricedRow(0) that shows its sizes for type 0
    // gives a product name in KikakuName here.
    const auto got = RowFields(PricedRow(0), 6, false, 0, {"KikakuName", "han_suu"});
    EXPECT_EQ(got.at("KikakuName"), "PC-クロス1400");
    EXPECT_EQ(got.at("han_suu"), "15.33");
    // a product has no beam section (the search leaves it 0): its count per
    // 10 m prints all the same, not the "-" of a site-cast body whose
    // sections differ between the ranges
    const auto product =
        RowFields(With(PricedRow(0), {{22, "0"}, {23, "0"}, {16, "23.333"}}), 6, false, 0, {"han_suu", "ba2"});
    EXPECT_EQ(product.at("han_suu"), "23.33");
    EXPECT_EQ(product.at("ba2"), "<none>");
}

TEST(CostListPages, UnitTitlesByBodyType)
{
    struct Case {
        int typeHan;
        std::string unit, tate, yoko;
    };
    // Types 0, 1 and 4 are titled by spacing and types 2 and 3 by body size, while 6 and 23 leave
    // both titles empty. The unit does not follow the same grouping: 4 counts in ㎡, but 0 and 1 in
    // m.
    const std::vector<Case> cases{
        {0, "(m)", "縦間隔", "横間隔"}, {1, "(m)", "縦間隔", "横間隔"},  {2, "(基)", "縦長", "横長"},
        {3, "(基)", "縦長", "横長"},    {4, "(㎡)", "縦間隔", "横間隔"}, {6, "(基)", "", ""},
        {23, "(基)", "", ""},
    };
    const ListTexts texts = PricedList(1);
    for (const auto& c : cases) {
        const Built b = Build(Inputs(texts, c.typeHan));
        // Inputs is called without a maintenance argument, so the true here has to agree with its
        // default for the right title form to be searched.
        const std::string form = CostListTitleForm(FamilyOf(c.typeHan), true, false);
        EXPECT_EQ(FieldText(b.doc.Page(1), form, "suuryou_tani", kCostListTitleTop), c.unit) << c.typeHan;
        EXPECT_EQ(FieldText(b.doc.Page(1), form, "TateTitle", kCostListTitleTop), c.tate) << c.typeHan;
        EXPECT_EQ(FieldText(b.doc.Page(1), form, "YokoTitle", kCostListTitleTop), c.yoko) << c.typeHan;
    }
}

TEST(CostListPages, NoPatternGivesOnePageWithoutRows)
{
    // An empty list is a valid input: the header and the title line are still drawn, and only the
    // place of the first row stays blank.
    const ListTexts texts = PricedList(0);
    const Built b = Build(Inputs(texts));
    ASSERT_EQ(b.pages, 1);
    EXPECT_EQ(FieldText(b.doc.Page(1), "List_Header.jfm", "抑止SI", 0), "250.0");
    EXPECT_EQ(FieldText(b.doc.Page(1), "List_Title_Genba.jfm", "suuryou_tani", kCostListTitleTop), "(m)");
    EXPECT_TRUE(FieldTexts(b.doc.Page(1), "List_Row_Genba.jfm", "番号", RowTop(1, 1)).empty());
}

TEST(CostListPages, WithoutPageNumbersTheStampIsEmpty)
{
    // Eleven patterns make two pages, so the first page and a following one are both checked.
    const ListTexts texts = PricedList(11);
    const Built b = Build(Inputs(texts), 0, 100, FactoryPreview(false));
    for (int p = 1; p <= 2; ++p)
        EXPECT_TRUE(FieldTexts(b.doc.Page(p), "ページ.jfm", "ページ", 0).empty());
}

// A copy of the factory forms with one changed.
std::filesystem::path FormsWith(const test_support::ScratchDir& dir, const std::string& form,
                                const std::function<void(std::string&)>& change)
{
    // copy_file throws when the target exists, so the directory must not hold these forms yet; the
    // caller makes a new ScratchDir for each case.
    for (const auto& e : std::filesystem::directory_iterator(FactoryForms()))
        if (e.path().extension() == ".jfm")
            std::filesystem::copy_file(e.path(), dir.path() / e.path().filename());
    const auto file = dir.path() / std::filesystem::u8path(form);
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // The file has to be closed before it is removed or written again below.
    in.close();
    change(text);
    // A change that clears the text asks for the form to be missing altogether, not for an empty
    // file.
    if (text.empty())
        std::filesystem::remove(file);
    else
        std::ofstream(file) << text;
    return dir.path();
}

// After a failing run the error number must fit the cause, no work file may be in the store and
// the control must no longer be running.
TEST(CostListPages, AFailingStepEndsTheRunWithNothingKept)
{
    struct Case {
        std::string name;
        std::string form;
        std::function<void(std::string&)> change;
        int error;
    };
    const std::vector<Case> cases{
        {"a row form missing", "List_Row_Genba.jfm", [](std::string& t) { t.clear(); },
         reports::ReportError::kFormError},
        {"a field the row form lacks", "List_Row_Genba.jfm",
         [](std::string& t) {
             // If the form no longer contains this name, at is npos and replace throws, so the
             // case cannot pass on an unchanged form. 13 is the length of the whole attribute with
             // its quotes.
             const auto at = t.find("name=\"goukei\"");
             t.replace(at, 13, "name=\"gokei\"");
         },
         reports::ReportError::kFieldMissing},
        {"a field the header lacks", "List_Header.jfm",
         [](std::string& t) {
             const auto at = t.find("name=\"アンカーランク\"");
             // Only the six ASCII characters before the name are replaced, which puts an x in
             // front of it and leaves the multi-byte name whole.
             t.replace(at, 6, "name=\"x");
         },
         reports::ReportError::kFieldMissing},
    };
    const ListTexts texts = PricedList(12);
    for (const auto& c : cases) {
        test_support::ScratchDir dir;
        const auto folder = FormsWith(dir, c.form, c.change);
        reports::ReportImageStore store;
        reports::ReportControl rpt(store);
        // The store and the control live outside the try block so that their state can be checked
        // after the exception.
        try {
            MakeCostListReport(rpt, PreviewSettings{folder, true, {}}, Inputs(texts), 100, 0);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const reports::ReportError& e) {
            EXPECT_EQ(e.number(), c.error) << c.name << ": " << e.what();
        }
        EXPECT_FALSE(store.Exists(kWorkFile)) << c.name;
        EXPECT_FALSE(rpt.Running()) << c.name;
    }
}

TEST(CostListPages, ASnapshotThatIsNoListIsRefused)
{
    // Twenty entries do not make a list, and neither does a null pointer; both must end in
    // VbError. The second call uses the same control, so the first refusal has to leave it usable.
    ListTexts shortList(20);
    CostListInputs in = Inputs(shortList);
    reports::ReportImageStore store;
    reports::ReportControl rpt(store);
    EXPECT_THROW(MakeCostListReport(rpt, FactoryPreview(), in, 100, 0), VbError);
    in.listTexts = nullptr;
    EXPECT_THROW(MakeCostListReport(rpt, FactoryPreview(), in, 100, 0), VbError);
    EXPECT_FALSE(store.Exists(kWorkFile));
}

TEST(CostListPages, ALongTextIsPrintedCondensedAndTheRunGoesOn)
{
    // The text goes into cell 7, which prints in ANCHOR8.
    const ListTexts texts = ListOf({With(PricedRow(0), {{7, "とても長いテンドン規格の名前ですとても長い"}})});
    const Built b = Build(Inputs(texts));
    EXPECT_EQ(FieldText(b.doc.Page(1), "List_Row_Genba.jfm", "ANCHOR8", RowTop(1, 1)),
              "とても長いテンドン規格の名前ですとても長い");
    // Too long a text is noted as a problem and does not throw, unlike a missing field. The full
    // text is read back above, so condensing must not shorten it.
    EXPECT_FALSE(b.doc.problems.empty());
}

} // namespace
} // namespace tarvek::mainreports::cost_list_test

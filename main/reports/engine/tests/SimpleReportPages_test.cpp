// The simple report's pages on the real report control against the shipped
// page forms (DedezoVovi/Form) and the anchor report's forms (DividoDova/Form):
// the page count and the rows of each page, the totals and the mean
// gradient's explanation, page 1 by method kind, the SI entries beside SI
// labels, the pages built at 100 %, and a failure leaving no pages.

#include "main/reports/engine/SimpleReportPages.h"

#include "main/data/DesignCase.h"
#include "main/reports/engine/tests/SimpleReportFixture.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportError.h"
#include "platform/reports/engine/ReportImageStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace tarvek::mainreports {
namespace {

using simple_fixture::Fixture;
using simple_fixture::Row;
using simple_fixture::Rows;

using simple_fixture::Factory;
using simple_fixture::FormFolder;

// Holds the returned page count beside a copy of the report document, so a test can still inspect
// the sheets after the report control that made them is gone.
struct Built {
    int pages = 0;
    reports::ReportDocument doc;
};

// GoogleTest builds this object anew for each TEST_F, so edits to `f` never reach another test.
// Within one test they do carry over from one loop pass to the next, so a looping case has to set
// every field its expectations depend on.
class SimpleReportPagesTest : public ::testing::Test {
protected:
    // The main forms come from the scratch copy, where a form can be removed without touching the
    // shipped files. The anchor report's forms are read straight from the factory folder.
    PreviewSettings Settings() const { return PreviewSettings{forms.path(), true, {}, Factory("DividoDova")}; }

    // Builds from whatever `f` holds at the moment of the call, with a new report control each
    // time but the fixture's one image store. Any problem the document recorded fails the test, so
    // callers need not look for text that found no field.
    Built Build()
    {
        reports::ReportControl rpt(store);
        Built b;
        b.pages = MakeSimpleReport(rpt, Settings(), f.data);
        // Copied while the control still exists; `rpt` is destroyed when this method returns.
        b.doc = rpt.Document();
        EXPECT_TRUE(store.Exists(kWorkFile));
        for (const auto& p : b.doc.problems)
            ADD_FAILURE() << "sheet " << p.sheet << ": " << p.text;
        return b;
    }

    FormFolder forms;
    Fixture f;
    reports::ReportImageStore store;
};

// The pointers lead into `sheet.items`, so the document owning the sheet must outlive the result.
// The tests therefore keep the `Built` in a named variable while they walk the items.
std::vector<const reports::TextItem*> TextItems(const reports::Sheet& sheet)
{
    std::vector<const reports::TextItem*> out;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<reports::TextItem>(&item))
            out.push_back(t);
    return out;
}

std::vector<std::string> Texts(const reports::Sheet& sheet)
{
    std::vector<std::string> out;
    for (const auto* t : TextItems(sheet))
        out.push_back(t->text);
    return out;
}

// Compares whole texts, not parts of them: looking for "10.0" does not find "10.00". The checks
// that a value is absent rely on this.
bool Has(const reports::Sheet& sheet, std::string_view text)
{
    const auto texts = Texts(sheet);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The texts of the row form's field `column` (0 dansu ... 4 suberi_koubai)
// on a sheet, top to bottom.
std::vector<std::string> Column(const reports::Sheet& sheet, int column)
{
    // Left edges of the row fields. The totals row has its fields 50 further left (3600, 7600,
    // 11600, 15600), so totals are never taken for a row's values. The test on the top skips
    // whatever stands above the first row, which starts at 2540 + 600 = 3140.
    static const int lefts[] = {1650, 3650, 7650, 11650, 15650};
    std::vector<std::pair<int, std::string>> found;
    for (const auto* t : TextItems(sheet))
        if (t->box.left == lefts[column] && t->box.top >= 2540 + 600 && t->box.height() < 600)
            found.emplace_back(t->box.top, t->text);
    // Sorts by the numeric top, so the result follows the position on the sheet and not the order
    // in which the items were drawn.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (const auto& [top, text] : found)
        out.push_back(text);
    return out;
}

// Both ends are included: Numbers(75, 80) gives the six texts "75" to "80".
std::vector<std::string> Numbers(int from, int to)
{
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(std::to_string(i));
    return out;
}

// The top of field `field` of a form, as the form file places it.
int FieldTop(const std::filesystem::path& form, const char* field)
{
    const reports::PageForm pf = reports::LoadPageForm(form);
    const reports::FormField* ff = pf.pages.at(0).Find(field);
    // Throws with the field's name, so a renamed field shows up as such and not as a null pointer
    // access.
    if (ff == nullptr)
        throw std::runtime_error(std::string("no field ") + field);
    return ff->box.top;
}

// The expected count is page 1 plus one table page per 37 rows begun, and at least one table page:
// 75 rows need 37 + 37 + 1, so 1 + 3 = 4 pages, while 0 rows still give 2.
TEST_F(SimpleReportPagesTest, RowsGo37APageNumberedWithoutAGap)
{
    struct Case {
        int rows;
        int pages;
        std::vector<std::vector<std::string>> rowNumbers; // per sheet from sheet 2
    };
    // The inner braces of the first case stand for one table page without row numbers. An outer
    // list with no entry would leave nothing to compare sheet 2 with.
    const Case cases[] = {
        {0, 2, {{}}},
        {37, 2, {Numbers(1, 37)}},
        {38, 3, {Numbers(1, 37), {"38"}}},
        {74, 3, {Numbers(1, 37), Numbers(38, 74)}},
        {75, 4, {Numbers(1, 37), Numbers(38, 74), {"75"}}},
        {80, 4, {Numbers(1, 37), Numbers(38, 74), Numbers(75, 80)}},
    };
    for (const Case& c : cases) {
        f.SetRows(Rows(c.rows));
        const Built b = Build();
        EXPECT_EQ(b.pages, c.pages) << c.rows;
        EXPECT_EQ(SimpleReportPageCount(c.rows), c.pages) << c.rows;
        // Stops the test on a wrong count, because the loop below asks for each sheet by its
        // number.
        ASSERT_EQ(b.doc.PageCount(), c.pages) << c.rows;
        for (int page = 2; page <= c.pages; ++page) {
            const auto& sheet = b.doc.Page(page);
            EXPECT_EQ(Column(sheet, 0), c.rowNumbers[static_cast<std::size_t>(page - 2)]) << c.rows << " p" << page;
            // every table page has its title and its page number
            EXPECT_TRUE(Has(sheet, "アンカー長一覧表")) << c.rows << " p" << page;
            EXPECT_TRUE(Has(sheet, std::to_string(page))) << c.rows << " p" << page;
            // the totals only on the last page
            EXPECT_EQ(Has(sheet, "合計"), page == c.pages) << c.rows << " p" << page;
        }
    }
    // row 38 carries its own values: free length 5 + 37, anchor length 11 + 37
    f.SetRows(Rows(38));
    const Built b = Build();
    EXPECT_EQ(Column(b.doc.Page(3), 1), std::vector<std::string>{"42.00"});
    EXPECT_EQ(Column(b.doc.Page(3), 3), std::vector<std::string>{"48.00"});
    // Row 38 has i = 37, so its gradient is 20 + 37 / 100.
    EXPECT_EQ(Column(b.doc.Page(3), 4), std::vector<std::string>{"20.37"});
}

TEST_F(SimpleReportPagesTest, NoRowOrLengthLimitAndHalvesGoToEven)
{
    // 300 rows: 2 + ceil(263 / 37) = 10 pages; a length past 327.675
    std::vector<section::PatternRow> rows = Rows(299);
    // The 299 generated rows reach only 303 and 309 in length, so this appended row alone goes
    // past the limit.
    rows.push_back(Row(500.375, 600.125, 45.625));
    f.SetRows(rows);
    const Built b = Build();
    EXPECT_EQ(b.pages, 10);
    ASSERT_EQ(b.doc.PageCount(), 10);
    const auto& last = b.doc.Page(10);
    // Sheet 10 begins after 8 x 37 = 296 rows and so shows rows 297 to 300; the last entry of each
    // column is the appended row.
    EXPECT_EQ(Column(last, 0).back(), "300");
    // 50037.5 -> 50038, 60012.5 -> 60012, 4562.5 -> 4562
    EXPECT_EQ(Column(last, 1).back(), "500.38");
    EXPECT_EQ(Column(last, 3).back(), "600.12");
    EXPECT_EQ(Column(last, 4).back(), "45.62");
}

TEST_F(SimpleReportPagesTest, TotalsAndTheMeanGradientsExplanation)
{
    struct Case {
        std::vector<section::PatternRow> rows;
        double body;
        std::string mode;
        std::vector<std::string> totals; // free, body, anchor
        std::string gradient;
        std::string explanation; // empty: none, and no mark
    };
    // The body total is the body length times the number of rows, and a row of zero lengths counts
    // too: 1.125 is doubled in the second case. The gradient is the fixture's Theta of 26.5, not a
    // mean of the rows; for the empty grid it stays blank although Theta is still set.
    const Case cases[] = {
        // 5 + 6 + 7, 6.25 x 3 = 18.75 -> 18.8, 11 + 12 + 13
        {Rows(3), 6.25, "作図平均", {"18.00", "18.8", "36.00"}, "26.50", std::string(kDrawnMeanText)},
        // 812.5 -> 812, 1.125 x 2 = 2.25 -> 2.2, 1437.5 -> 1438
        {{Row(8.125, 14.375, 20.0), Row(0.0, 0.0, 20.0)},
         1.125,
         "単純平均",
         {"8.12", "2.2", "14.38"},
         "26.50",
         std::string(kSimpleMeanText)},
        {Rows(3), 6.25, "角度固定", {"18.00", "18.8", "36.00"}, "26.50", ""},
        // an empty grid: no gradient, no method
        {{}, 6.25, "", {"0.00", "0.0", "0.00"}, "", ""},
    };
    for (const Case& c : cases) {
        f.SetRows(c.rows);
        f.data.shown.BodyLength = c.body;
        f.data.shown.Totals.ThetaModeName = c.mode;
        const Built b = Build();
        const auto& sheet = b.doc.Page(2);
        // the totals row lies right under the last row drawn
        const int totalsTop = 600 * static_cast<int>(c.rows.size()) + 2540 + 600;
        std::map<int, std::string> totals;
        for (const auto* t : TextItems(sheet))
            if (t->box.top == totalsTop + 50)
                totals[t->box.left] = t->text;
        // A missing field reads as an empty text through the map's operator[], so it fails the
        // comparison without stopping the test.
        EXPECT_EQ(totals[3600], c.totals[0]) << c.mode;
        EXPECT_EQ(totals[7600], c.totals[1]) << c.mode;
        EXPECT_EQ(totals[11600], c.totals[2]) << c.mode;
        EXPECT_EQ(totals.count(15600) ? totals[15600] : std::string(), c.gradient) << c.mode;
        // An empty name is not looked up, since a blank field on the sheet would match it.
        if (!c.mode.empty()) {
            EXPECT_TRUE(Has(sheet, c.mode)) << c.mode;
        }
        EXPECT_EQ(Has(sheet, "※"), !c.explanation.empty()) << c.mode;
        if (!c.explanation.empty()) {
            EXPECT_TRUE(Has(sheet, c.explanation)) << c.mode;
        }
        // The explanation of the other mean must not appear. A mode with no explanation is checked
        // against the drawn mean's text here, and the missing mark above covers the rest.
        EXPECT_FALSE(Has(sheet, c.mode == "作図平均" ? kSimpleMeanText : kDrawnMeanText)) << c.mode;
    }
}

TEST_F(SimpleReportPagesTest, PageOneStacksTheSectionsFrom16500AtFullSize)
{
    const Built b = Build();
    const auto& sheet = b.doc.Page(1);
    // site, page number, picture
    for (const char* text : {"北山地区", "No.3測線", "簡易報告書の試験", "1"})
        EXPECT_TRUE(Has(sheet, text)) << text;
    EXPECT_TRUE(std::any_of(sheet.items.begin(), sheet.items.end(),
                            [](const auto& item) { return std::holds_alternative<reports::PictureItem>(item); }));
    // The landslide section starts 16500 below the picture form's top; the
    // preview's zoom does not enter (the viewer zooms the finished pages).
    const int unitTop = FieldTop(Factory("DividoDova") / "SI" / "地すべり1-1.jfm", "単位");
    const auto items = TextItems(sheet);
    const auto unit = std::find_if(items.begin(), items.end(), [](const auto* t) { return t->text == "kN/m"; });
    // Must hold before `unit` is dereferenced below.
    ASSERT_NE(unit, items.end());
    EXPECT_EQ((*unit)->box.top, 16500 + unitTop);
    // SI entries beside SI labels: Pr 125.5 (not 12.5), τ 0.50 (not 5.00),
    // τb of method 0 1.00 (not 10.00), stresses to 0.01 as the design report
    // prints them; Fs is entry 0
    for (const char* text : {"125.5", "0.50", "1.00", "2.5", "27.50", "2.50", "3", "30.0", "締め付け効果", "1.20"})
        EXPECT_TRUE(Has(sheet, text)) << text;
    for (const char* text : {"12.5", "10.0", "10.00", "5.00"})
        EXPECT_FALSE(Has(sheet, text)) << text;
}

TEST_F(SimpleReportPagesTest, TheTighteningEffectPrintsTheAngleOfTanPhi)
{
    // The record holds tan φ and not the angle: atan(0.5) = 26.565°.
    f.data.anchor.bytEffClamp = 1;
    f.data.anchor.sngAngFri = 0.5f;
    const Built b = Build();
    EXPECT_TRUE(Has(b.doc.Page(1), "(φ=26.565°)"));
}

TEST_F(SimpleReportPagesTest, EveryMethodKindAndCriteriaVariantFillsItsForms)
{
    struct Case {
        int kind;
        std::vector<std::string> texts;
    };
    // Halves go up on this page, unlike in the table: 350.25 prints as 350.3 and 2.125 as 2.13,
    // where rounding to even would give 350.2 and 2.12. Kind 9 expects no text of its own, but its
    // build must still finish without a recorded problem.
    const Case cases[] = {
        // without "MT Extra" or "Times New Roman" the symbols are the letter l;
        // La to 0.1 m as it is decided (4.5), la and lab to 0.01 m
        {0, {"Td (kN/本)", "350.3", "F70TA", "2", "135", "3.75", "4.5", "2.13", "l"}},
        {1, {"周長", "sa", "45.5", "2.13", "3.75"}},
        {2, {"見かけ周長", "sa"}},
        {7, {"L2", "1.50"}},
        {8, {"L2+L3"}},
        // the bearing and RSI tables name Td's unit as the others do
        {3, {"Td (kN/本)", "LM1", "1.250"}},
        {4, {"Td (kN/本)", "Lp", "1.3"}},
        {6, {"Td (kN/本)", "la", "3.8"}},
        {5, {"Td (kN/本)", "[増加率：1.5]"}},
        {9, {}},
    };
    for (const Case& c : cases) {
        for (std::uint8_t ass : {0, 1}) {
            for (std::uint8_t calc : {0, 1}) {
                f.data.result.intKekkaType = static_cast<std::int16_t>(c.kind);
                f.data.anchor.bytAssType = ass;
                f.data.anchor.bytCalType = calc;
                const Built b = Build(); // a field a form lacks would throw 1043
                ASSERT_EQ(b.pages, 2);
                for (const auto& text : c.texts)
                    EXPECT_TRUE(Has(b.doc.Page(1), text)) << c.kind << " " << text;
            }
        }
    }
}

TEST_F(SimpleReportPagesTest, AKindWithoutMethodSectionEndsPageOneWithTheLeadIn)
{
    constexpr int kFootOfSheet = 28000;
    // Index 0 is kind 9, without a method section; index 1 is kind 0, which has one. Kind 0 is the
    // counter-check: it must reach below the limit, or the limit would prove nothing about kind 9.
    int lowest[2] = {};
    for (int kind : {9, 0}) {
        f.data.result.intKekkaType = static_cast<std::int16_t>(kind);
        const Built b = Build();
        for (const auto* t : TextItems(b.doc.Page(1)))
            if (t->box.top < kFootOfSheet) // the page-number stamp stands at the foot
                lowest[kind == 0] = std::max(lowest[kind == 0], t->box.bottom);
    }
    // 16500 + 2000 + 500 (the layout heading) + 2500 + 3000: the lead-in,
    // nothing below it
    const int leadInTop = 24500;
    EXPECT_LE(lowest[0], leadInTop + 500);
    EXPECT_GT(lowest[1], leadInTop + 500);
}

TEST_F(SimpleReportPagesTest, PageOneSaysTheWordReportsHeadingsAndItsTallestPageEndsAboveTheNumber)
{
    const std::string layout = "■ アンカーの配置";
    const std::string ultimate = "■ アンカーの仕様と設計基準（地盤工学会基準：周面摩擦抵抗と安全率）";
    const std::string allowable = "■ アンカーの仕様と設計基準（日本建築学会指針：許容摩擦応力度）";
    const std::string sentence = "締め付け効果には、すべり面の内部摩擦角 φ を見込む。";
    // Taken from the form in use, so the limit moves with the page number if that form changes.
    const int numberTop = FieldTop(forms.path() / "PageNo.jfm", "Page");
    for (int kind = 0; kind <= 9; ++kind) {
        for (std::uint8_t clamp : {0, 1}) {
            for (std::uint8_t ass : {0, 1}) {
                f.data.result.intKekkaType = static_cast<std::int16_t>(kind);
                f.data.anchor.bytEffClamp = clamp;
                f.data.anchor.bytAssType = ass;
                f.data.anchor.bytCalType = 0; // the taller layout section
                const Built b = Build();
                const auto& sheet = b.doc.Page(1);
                const std::string at = std::to_string(kind) + " " + std::to_string(clamp) + std::to_string(ass);
                EXPECT_TRUE(Has(sheet, layout)) << at;
                EXPECT_EQ(Has(sheet, ultimate), ass == 0) << at;
                EXPECT_EQ(Has(sheet, allowable), ass == 1) << at;
                EXPECT_EQ(Has(sheet, sentence), clamp == 1) << at;
                // Only texts starting above the page number are held to the limit; this leaves out
                // the number itself.
                for (const auto* t : TextItems(sheet))
                    if (t->box.top < numberTop)
                        EXPECT_LE(t->box.bottom, numberTop) << at << " " << t->text;
            }
        }
    }
}

TEST_F(SimpleReportPagesTest, KtbWithoutLaSaysSoAndNoBondStressIsADash)
{
    // The fixture's result is of kind 0 and shows pattern 1, so page 1 reads tendon entry 0.
    // Element 1 of its stress pair is the SI value, the one printed.
    f.data.result.Tei_la = 0.0f;
    f.data.anchor.usrTENDON[0].sngStrsAdh[1] = 0.0f;
    const Built b = Build();
    EXPECT_TRUE(Has(b.doc.Page(1), "計算不能"));
    EXPECT_TRUE(Has(b.doc.Page(1), "-"));
}

TEST_F(SimpleReportPagesTest, TheShownNumberPicksTheTendonEntry)
{
    struct Case {
        int shown;
        int count;
        std::size_t index;
        const char* taub; // sngStrsAdh SI of the entry: 1 + index / 4
    };
    // The index is the shown number less one, modulo the result count: 7 of 3 gives 6 mod 3 = 0,
    // and 5 of 3 gives 4 mod 3 = 1, hence 1 + 1 / 4 = 1.25. A count of 0 gives index 0 and no
    // division.
    for (const Case& c : {Case{1, 3, 0, "1.00"}, Case{7, 3, 0, "1.00"}, Case{5, 3, 1, "1.25"}, Case{9, 0, 0, "1.00"},
                          Case{3, 3, 2, "1.50"}}) {
        f.data.shown.Pattern = c.shown;
        f.data.resultCount = c.count;
        EXPECT_EQ(SimpleReportMethodIndex(f.data), c.index) << c.shown << "/" << c.count;
        EXPECT_TRUE(Has(Build().doc.Page(1), c.taub)) << c.shown << "/" << c.count;
    }
    // With 40 results the index would be 39, which must raise an error and not be used on the
    // tendon entries.
    f.data.shown.Pattern = 40;
    f.data.resultCount = 40;
    EXPECT_THROW(SimpleReportMethodIndex(f.data), VbError);
}

TEST_F(SimpleReportPagesTest, ALongRemarkIsPrintedCondensedAndTheReportGoesOn)
{
    std::string note;
    for (int i = 0; i < 40; ++i)
        note += "長い備考";
    f.data.anchor.strNote = note;
    // Runs the report directly and not through Build, which would turn every recorded problem into
    // a failure. The remark is 160 characters long.
    reports::ReportControl rpt(store);
    EXPECT_EQ(MakeSimpleReport(rpt, Settings(), f.data), 2);
    EXPECT_TRUE(store.Exists(kWorkFile));
}

TEST_F(SimpleReportPagesTest, PageNumbersOffLeaveTheStampsEmpty)
{
    f.SetRows(Rows(38));
    reports::ReportControl rpt(store);
    PreviewSettings settings = Settings();
    settings.pageNumbers = false;
    ASSERT_EQ(MakeSimpleReport(rpt, settings, f.data), 3);
    // Sheet 3 is the one to ask: its only row is number 38, so a text "3" could come only from the
    // stamp. Sheet 2 would show "2" as a row number in any case.
    EXPECT_FALSE(Has(rpt.Document().Page(3), "3"));
}

TEST_F(SimpleReportPagesTest, AFailingFormEndsTheRunWithoutPages)
{
    for (const char* form : {"簡易報告書2枠.jfm", "簡易報告書2合計.jfm"}) {
        // A new folder for each pass, so that exactly one form is missing at a time.
        FormFolder broken;
        broken.Remove(form);
        // With a store of its own, the check for the work file speaks of this run alone.
        reports::ReportImageStore own;
        reports::ReportControl rpt(own);
        PreviewSettings settings = Settings();
        settings.formFolder = broken.path();
        EXPECT_THROW(MakeSimpleReport(rpt, settings, f.data), reports::ReportError) << form;
        EXPECT_FALSE(own.Exists(kWorkFile)) << form;
        EXPECT_FALSE(rpt.Running()) << form;
    }
    // a picture that is gone
    f.data.picture = f.scratch.path() / "gone.png";
    reports::ReportImageStore own;
    reports::ReportControl rpt(own);
    EXPECT_THROW(MakeSimpleReport(rpt, Settings(), f.data), reports::ReportError);
    EXPECT_FALSE(own.Exists(kWorkFile));
}

TEST(SimpleReportData, TheShownPatternsSavedResultAndTheSlopeRecord)
{
    casedata::DesignCase designCase = casedata::NewDesignCase(nullptr);
    designCase.SearchTables.PatternResultsSaved.resize(3);
    // Patterns count from 1 and the saved results from 0, so pattern 2 must return this element.
    designCase.SearchTables.PatternResultsSaved[1].Dansuu = 7;
    designCase.AnchorDesign.strDistName = "南地区";
    section::SimpleReportValues values;
    values.Pattern = 2;
    values.AnchorRows = Rows(4);
    const SimpleReportData data = SimpleReportDataOf(designCase, 5, values, "/tmp/tikeizu.png");
    EXPECT_EQ(data.result.Dansuu, 7);
    EXPECT_EQ(data.anchor.strDistName, "南地区");
    EXPECT_EQ(data.resultCount, 5);
    EXPECT_EQ(data.shown, values);
    EXPECT_EQ(data.picture, "/tmp/tikeizu.png");
    // The values just outside 1 to 3. The bound is the number of saved results and not the count
    // passed in: 4 is refused although that count is 5.
    for (int pattern : {0, 4}) {
        values.Pattern = pattern;
        EXPECT_THROW(SimpleReportDataOf(designCase, 5, values, {}), VbError) << pattern;
    }
}

} // namespace
} // namespace tarvek::mainreports

// The placement-range sheets on the real report control and the shipped page
// forms: which form each case draws, which field gets which text, and what
// is left out.

#include "main/reports/engine/PlacementRangeSheets.h"
#include "main/reports/engine/tests/RangeReportFixture.h"

#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportImageStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvek::mainreports {
namespace {

namespace fs = std::filesystem;
using results::RangeReportData;
using results::typRangeReportRow;
using test_fixtures::RangeData;
using test_fixtures::RangeRow;

fs::path FormFolder()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
}

PreviewSettings Settings()
{
    return PreviewSettings{FormFolder(), true, {}};
}

// Each form is loaded once and kept for the whole test run. The returned reference stays valid
// while further forms are added, because std::map does not move its elements.
const reports::FormPage& FormPart(const std::string& formName)
{
    static std::map<std::string, reports::PageForm> forms;
    auto it = forms.find(formName);
    if (it == forms.end())
        it = forms.emplace(formName, reports::LoadPageForm(FormFolder() / fs::u8path(formName))).first;
    return it->second.pages.at(0);
}

// The texts the sheet printed in the fields of `formName`, by field name:
// a field's text item lies in the field's box (margins 0).
std::map<std::string, std::string> FieldTexts(const reports::ReportDocument& doc, const std::string& formName)
{
    // Matching is by exact box, so fixed texts of the form drop out unless they share a field's
    // box. A field that was not printed is absent from the map, which lets whole maps be compared
    // to find missing and surplus fields at once.
    const reports::FormPage& part = FormPart(formName);
    std::map<std::string, std::string> out;
    // at(0) throws when no sheet was built, so the test with invalid sheet numbers must not come
    // through here.
    for (const auto& item : doc.sheets.at(0).items) {
        const auto* text = std::get_if<reports::TextItem>(&item);
        if (text == nullptr)
            continue;
        for (const reports::FormField& f : part.fields)
            if (f.box == text->box)
                out[f.name] = text->text;
    }
    return out;
}

// Compares the text alone, wherever it stands on the sheet, which reaches headings that belong to
// no field.
bool HasFixedText(const reports::ReportDocument& doc, const std::string& wanted)
{
    for (const auto& item : doc.sheets.at(0).items)
        if (const auto* text = std::get_if<reports::TextItem>(&item); text != nullptr && text->text == wanted)
            return true;
    return false;
}

// result starts at -1, a value that is neither the 1 of a drawn sheet nor the 0 of an unknown
// sheet number.
struct Built {
    int result = -1;
    reports::ReportDocument doc;
    bool imageKept = false;
};

Built Build(int sheet, const RangeReportData& data, bool isIjikanri)
{
    reports::ReportImageStore store;
    reports::ReportControl rpt(store);
    Built b;
    b.result = MakePlacementRangeReport(rpt, Settings(), sheet, data, isIjikanri);
    b.doc = rpt.Document();
    // The store ends with this function, so whether the work file was kept has to be asked here.
    b.imageKept = store.Exists(kWorkFile);
    return b;
}

// What each sheet's ranges print, by label and the text of range i (the
// field table as the sheets are laid out, written out by hand).
std::map<std::string, std::string> Expected(int sheet, int i, bool isIjikanri)
{
    // The range number is the end of both the field name and its text, and each label has its own
    // start of text. A value in the wrong range or the wrong column therefore differs: range 10
    // has 45.10 as its slope and 600010 as its total.
    const std::string n = std::to_string(i);
    std::map<std::string, std::string> e = {
        {"縦スパン数" + n, n},
        {"のり面勾配" + n, "45." + n},
        {"取付角" + n, "20." + n},
        {"アンカー概算工費" + n, "1000" + n},
        {"反力体概算工費" + n, "2000" + n},
        {"概算工費合計" + n, "6000" + n},
    };
    if (isIjikanri)
        e["維持概算工費" + n] = "3000" + n;
    // The conditions overlap on purpose: sheets 1 and 2 share the stirrups, 1 and 4 the overhangs,
    // 2 and 3 the body size, and only sheet 3 has a product name in place of the beam. With
    // maintenance, sheet 1 comes to 15 texts for each range and sheet 3 to 10.
    if (sheet == 1 || sheet == 4) {
        e["上張出長" + n] = "1." + n;
        e["下張出長" + n] = "2." + n;
    }
    if (sheet == 2 || sheet == 3) {
        e["縦長" + n] = "3." + n;
        e["横幅" + n] = "4." + n;
    }
    if (sheet != 3) {
        e["梁幅" + n] = "30" + n;
        e["部材高" + n] = "40" + n;
        e["主鉄筋" + n] = "D1" + n;
        e["本数" + n] = "9" + n;
    }
    if (sheet <= 2) {
        e["スターラップ" + n] = "D0" + n;
        e["間隔" + n] = "20" + n;
    }
    if (sheet == 3)
        e["規格名" + n] = "PC-" + n;
    return e;
}

std::map<std::string, std::string> ExpectedPage(int sheet, int ranges, bool isIjikanri, bool limit, bool tilt)
{
    // Number 11 marks the totals, one past the last range. 1234567 + 2345678 + 345678 = 3925923,
    // and that sum is expected without maintenance too, where the 345678 is not printed: the sheet
    // prints the total it is given.
    std::map<std::string, std::string> e = {
        {"タイトル", "(現場打ちコンクリート枠)"},
        {"アンカー水平間隔", "2.50"},
        {"縦間隔", "2.00"},
        {"設計アンカー力", "410.0"},
        {"アンカー傾角", "25.0"},
        {"アンカー概算工費11", "1234567"},
        {"反力体概算工費11", "2345678"},
        {"概算工費合計11", "3925923"},
    };
    if (isIjikanri)
        e["維持概算工費11"] = "345678";
    if (limit)
        e["取付制限値"] = "アンカー取付角の制限値 ＝　± 10.0  (°)";
    if (tilt && sheet == 3)
        e["SemiSquerComment"] = "※反力体は45°傾ける";
    // merge keeps a key that is already there, but none collide, since the ranges end at 10 and
    // the totals use 11.
    for (int i = 1; i <= ranges; ++i)
        e.merge(Expected(sheet, i, isIjikanri));
    return e;
}

// Goes through all eight forms, four sheets with and without maintenance, in the case that leaves
// no field empty.
TEST(PlacementRangeSheets, TenRangesFillEveryFieldOfTheirSheetAndFormAndNoOther)
{
    for (int sheet = 1; sheet <= 4; ++sheet) {
        for (const bool ijikanri : {true, false}) {
            const std::string form = PlacementRangeFormName(sheet, ijikanri, ".jfm");
            const Built b = Build(sheet, RangeData(10), ijikanri);
            ASSERT_EQ(b.result, 1) << form;
            // Stops the test here if there is no sheet, because sheets[0] is read below.
            ASSERT_EQ(b.doc.sheets.size(), 1u) << form;
            EXPECT_TRUE(b.imageKept);
            EXPECT_TRUE(b.doc.problems.empty()) << form << ": " << b.doc.problems.front().text;
            EXPECT_EQ(b.doc.sheets[0].orientation, reports::Orientation::Landscape) << form;
            EXPECT_EQ(b.doc.sheets[0].paper, reports::kPaperA4) << form;
            const std::map<std::string, std::string> printed = FieldTexts(b.doc, form);
            EXPECT_EQ(printed, ExpectedPage(sheet, 10, ijikanri, true, true)) << form;
            // the form has every field the sheet fills and none it leaves
            // empty in this fullest case
            std::set<std::string> fields;
            // The comparison above would miss a form field that is neither printed nor expected.
            // Comparing the form's own field names with the printed ones finds it.
            for (const auto& f : FormPart(form).fields)
                fields.insert(f.name);
            std::set<std::string> filled;
            for (const auto& [name, text] : printed)
                filled.insert(name);
            EXPECT_EQ(fields, filled) << form;
            // the maintenance column's heading only on the form that has it
            EXPECT_EQ(HasFixedText(b.doc, "維持管理"), ijikanri) << form;
        }
    }
}

TEST(PlacementRangeSheets, RangeTenFieldsCarryTheNumberTenAndTotalsEleven)
{
    // The label 縦スパン数1 is also the start of 縦スパン数10, so this makes sure that ranges 1 and 10 and
    // the totals keep to their own fields.
    const Built b = Build(1, RangeData(10), true);
    const auto printed = FieldTexts(b.doc, "設置範囲1.jfm");
    EXPECT_EQ(printed.at("縦スパン数10"), "10");
    EXPECT_EQ(printed.at("概算工費合計10"), "600010");
    EXPECT_EQ(printed.at("概算工費合計11"), "3925923");
    EXPECT_EQ(printed.count("縦スパン数1"), 1u);
}

TEST(PlacementRangeSheets, AnEmptySpanCountEndsTheRanges)
{
    struct Case {
        const char* what;
        std::vector<int> filled; // ranges with texts
        int printed;             // ranges 1..printed appear
    };
    // The first range without a span count ends the output, even if later ones have texts: with 1,
    // 2, 3 and 5 filled, range 5 is not printed.
    const Case cases[] = {
        {"range 1 empty", {2, 3}, 0},
        {"1 to 3, 4 empty, 5 filled", {1, 2, 3, 5}, 3},
        {"all ten", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
    };
    for (const Case& c : cases) {
        for (int sheet = 1; sheet <= 4; ++sheet) {
            // RangeData(0) has the texts of the page but no ranges. Rows is indexed by the range
            // number itself, starting at 1.
            RangeReportData d = RangeData(0);
            for (const int i : c.filled)
                d.Rows[static_cast<std::size_t>(i)] = RangeRow(i);
            const Built b = Build(sheet, d, true);
            // The totals and the texts of the page are expected even when no range is printed.
            EXPECT_EQ(FieldTexts(b.doc, PlacementRangeFormName(sheet, true, ".jfm")),
                      ExpectedPage(sheet, c.printed, true, true, true))
                << c.what << " sheet " << sheet;
        }
    }
}

TEST(PlacementRangeSheets, WithoutMaintenanceNoMaintenanceFieldIsSet)
{
    // the texts are there, the sheet leaves them: the form "_1" has no such
    // field, so setting one would fail
    const Built b = Build(2, RangeData(4), false);
    ASSERT_EQ(b.result, 1);
    const auto printed = FieldTexts(b.doc, "設置範囲2_1.jfm");
    // The search for 維持 covers the fields of the ranges as well as the total 維持概算工費11.
    for (const auto& [name, text] : printed)
        EXPECT_EQ(name.find("維持"), std::string::npos) << name;
    EXPECT_TRUE(b.doc.problems.empty());
    EXPECT_FALSE(HasFixedText(b.doc, "維持管理"));
}

TEST(PlacementRangeSheets, TheLimitLineOnlyWithTheLimitOnAndTheTiltNoteOnlyOnSheetThree)
{
    struct Case {
        int sheet;
        bool limit, tilt;
    };
    // The tilt switch is also on for sheets 1, 2 and 4, where the note must still not appear.
    const Case cases[] = {{1, false, true}, {1, true, true}, {3, false, false}, {3, true, true},
                          {3, false, true}, {2, true, true}, {4, false, true}};
    for (const Case& c : cases) {
        RangeReportData d = RangeData(2);
        d.MountLimitOn = c.limit;
        d.TiltNoteShown = c.tilt;
        // Differs from the 10.0 that the other tests expect, which shows that the number in the
        // line comes from the data.
        d.MountLimitText = "7.5";
        const Built b = Build(c.sheet, d, true);
        const auto printed = FieldTexts(b.doc, PlacementRangeFormName(c.sheet, true, ".jfm"));
        if (c.limit)
            EXPECT_EQ(printed.at("取付制限値"), "アンカー取付角の制限値 ＝　± 7.5  (°)");
        else
            EXPECT_EQ(printed.count("取付制限値"), 0u) << c.sheet;
        EXPECT_EQ(printed.count("SemiSquerComment"), c.sheet == 3 && c.tilt ? 1u : 0u) << c.sheet;
        if (c.sheet == 3 && c.tilt)
            EXPECT_EQ(printed.at("SemiSquerComment"), "※反力体は45°傾ける");
    }
    EXPECT_EQ(PlacementLimitText("10.0"), "アンカー取付角の制限値 ＝　± 10.0  (°)");
}

// An unknown sheet number is answered with 0 and not with an exception, and it leaves neither a
// sheet nor a work file.
TEST(PlacementRangeSheets, ASheetNumberOutsideOneToFourBuildsNothingAndReturnsZero)
{
    for (const int sheet : {0, 5, -1}) {
        const Built b = Build(sheet, RangeData(3), true);
        EXPECT_EQ(b.result, 0) << sheet;
        EXPECT_TRUE(b.doc.sheets.empty()) << sheet;
        EXPECT_FALSE(b.imageKept) << sheet;
    }
}

TEST(PlacementRangeSheets, ADesignationWiderThanItsColumnIsPrintedCondensed)
{
    // Sheet 3 is the one with a product name. The overlong name must print in full, with exactly
    // one problem that names the field 規格名1.
    RangeReportData d = RangeData(1);
    d.Rows[1].ProductName = "ＰＣクロス受圧板　ＰＣ－４５００×４５００×６００　（アンカー３本用・特注品）長い名前";
    const Built b = Build(3, d, true);
    ASSERT_EQ(b.result, 1);
    ASSERT_EQ(b.doc.sheets.size(), 1u);
    EXPECT_EQ(FieldTexts(b.doc, "設置範囲3.jfm").at("規格名1"), d.Rows[1].ProductName);
    ASSERT_EQ(b.doc.problems.size(), 1u);
    EXPECT_NE(b.doc.problems[0].text.find("規格名1"), std::string::npos);
}

TEST(PlacementRangeSheets, TheFieldTableOfEachSheet)
{
    // The labels are compared as a sequence, so their order in the table counts as well.
    const auto labels = [](int sheet) {
        std::vector<std::string> out;
        for (const auto& f : PlacementRangeFields(sheet))
            out.emplace_back(f.label);
        return out;
    };
    const std::vector<std::string> costs = {"のり面勾配",     "取付角",       "アンカー概算工費",
                                            "反力体概算工費", "維持概算工費", "概算工費合計"};
    // Takes its list by value, so the six shared labels in costs are reused unchanged for each
    // sheet. 維持概算工費 is always among them: the table does not depend on maintenance, and leaving
    // the field out is up to the drawing.
    const auto with = [&costs](std::vector<std::string> v) {
        v.insert(v.end(), costs.begin(), costs.end());
        return v;
    };
    EXPECT_EQ(labels(1),
              with({"縦スパン数", "上張出長", "下張出長", "梁幅", "部材高", "主鉄筋", "本数", "スターラップ", "間隔"}));
    EXPECT_EQ(labels(2),
              with({"縦スパン数", "縦長", "横幅", "梁幅", "部材高", "主鉄筋", "本数", "スターラップ", "間隔"}));
    EXPECT_EQ(labels(3), with({"縦スパン数", "縦長", "横幅", "規格名"}));
    EXPECT_EQ(labels(4), with({"縦スパン数", "上張出長", "下張出長", "梁幅", "部材高", "主鉄筋", "本数"}));
    EXPECT_TRUE(PlacementRangeFields(0).empty());
    EXPECT_TRUE(PlacementRangeFields(5).empty());
    // Without maintenance the name gets _1 before the extension.
    EXPECT_EQ(PlacementRangeFormName(3, false, ".jfm"), "設置範囲3_1.jfm");
    EXPECT_EQ(PlacementRangeFormName(4, true, ".doc"), "設置範囲4.doc");
}

} // namespace
} // namespace tarvek::mainreports

// The common pages of the body reports: the layout and the values each
// selector chooses, the stirrup rows of both targets, and the shipped page
// forms and templates against every field the writers fill (both unit
// systems, both kinds, every layout).

#include "ReportFileDrivers.h"
#include "reaction/engine/reports/PrnCommon.h"
#include "reaction/engine/reports/WordReportDriver.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports::commonpages {
namespace {

using namespace reportfiles;
using test_support::KeepingDelivery;
using test_support::ReadBack;

CommonPagesValues Sample(std::int16_t haikin, std::int16_t danmen, std::int16_t buntan)
{
    CommonPagesValues v;
    v.Chikumei = "○○地区";
    v.Sokusenmei = "No.1測線";
    v.Bikou = "備考欄";
    v.WakuzaiName = "現場吹付法枠";
    v.SigmaCk = 18, v.SigmaCa = 6, v.TauCa = 0.39, v.TauOa = 1.2, v.SigmaSa = 180;
    v.Haikin = haikin, v.Danmen = danmen, v.Buntan = buntan;
    // Each slot's values carry its number, so a value shows where it came from.
    for (int i = 0; i < 3; ++i) {
        CommonSlotValues& s = v.Slots[static_cast<std::size_t>(i)];
        s.Mmax = 10 * (i + 1) + 0.126; // 10.13, 20.13, 30.13
        s.Smax = 100 * (i + 1) + 0.5;
        s.As1 = 1000 * (i + 1) + 0.44;
        s.As2 = 2000 * (i + 1);
        s.SigmaS = 150, s.SigmaC = 5.5, s.TauC = 0.2, s.TauO = 0.8, s.SigmaSdash = 40;
        s.TensionName = "D13", s.CompressionName = "D10";
        s.TensionCount = 3, s.CompressionCount = 2;
        s.TensionArea = 380.1, s.CompressionArea = 142.7;
        s.SectionOk = true;
    }
    return v;
}

// The common pages through the Word driver onto the factory templates.
struct WordRun {
    KeepingDelivery delivery;
    docx::WordOutput out{&delivery};
    docx::WriteTrace trace;
    HanryokuState lib;
    ReportState state;
    RecordingMessageSink sink;

    std::vector<std::string> Write(const CommonPagesValues& v, int kind, int stirrups)
    {
        lib.DataPath = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
        lib.UnitType = 1;
        lib.HanInf.Type_Han = 0;
        out.SetTrace(&trace);
        WordReportRun run{.lib = lib, .state = state, .out = out, .sink = sink};
        run.cribFrameReport = [&](PrnRtnDoc& doc, ReportState& st) {
            st.PrintStirrup = static_cast<std::int16_t>(stirrups);
            PrnCommonDoc::WriteTitlePage(doc, v, "のり枠工の設計計算報告書", "現場打ちのり枠");
            PrnCommonDoc::WriteF100_2(doc, st, v);
            PrnCommonDoc::WriteF100_3(doc, st, v);
            PrnCommonDoc::WriteF100_4(doc, st, v);
        };
        StartWordReport(run, kind);
        return ReadBack(delivery.bytes).Paragraphs();
    }
};

bool Has(const std::vector<std::string>& paragraphs, const std::string& text)
{
    return std::any_of(paragraphs.begin(), paragraphs.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST(CommonPages, TheLoadSharingAndSectionChooseTheLayoutAndItsValues)
{
    struct Case {
        std::int16_t haikin, danmen, buntan;
        bool both;
        std::vector<std::string> shown;
    };
    // Single reinforcement (haikin 1) has no compression bars: its pages
    // leave As' out, never its unit without a value.
    const std::vector<Case> cases = {
        // direction 2 alone, a section per direction: one direction, its values
        {1, 2, 3, false, {"F100_3_3", "負担方向　Mmax ＝ 30.13", "負担方向　必要鉄筋量 As ＝ 3000.4"}},
        // both directions share, a section per direction: both rows
        {1, 2, 1, true, {"F100_3_3", "縦梁　Mmax ＝ 20.13", "横梁　Mmax ＝ 30.13", "横梁　必要鉄筋量 As ＝ 3000.4"}},
        // one section: one direction even when both share
        {1, 1, 1, false, {"F100_3_4", "Mmax ＝ 10.13", "必要鉄筋量 As ＝ 1000.4"}},
        {2, 2, 1, true, {"F100_3_1", "縦梁　Mmax ＝ 20.13", "圧縮鉄筋量 As' ＝"}},
        {2, 1, 1, false, {"F100_3_2", "Mmax ＝ 10.13", "圧縮鉄筋量 As' ＝"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown[0] + " buntan " + std::to_string(c.buntan));
        const CommonPagesValues v = Sample(c.haikin, c.danmen, c.buntan);
        EXPECT_EQ(BothDirectionLayout(v), c.both);
        WordRun run;
        const auto paragraphs = run.Write(v, 1, 0);
        EXPECT_NE(std::find(run.trace.templates.begin(), run.trace.templates.end(), c.shown[0] + ".doc"),
                  run.trace.templates.end());
        for (std::size_t i = 1; i < c.shown.size(); ++i)
            EXPECT_TRUE(Has(paragraphs, c.shown[i])) << c.shown[i];
        EXPECT_EQ(Has(paragraphs, "As'"), c.haikin == 2);
    }
}

TEST(CommonPages, TheListHasNoStressesPage)
{
    WordRun run;
    run.Write(Sample(2, 2, 1), 2, 1);
    const std::vector<std::string> expected = {"Title.doc", "TableHeader.doc", "F100_2.doc", "F100_3_1.doc"};
    EXPECT_EQ(run.trace.templates, expected);
}

TEST(CommonPages, StirrupRowsOfEachDirection)
{
    // A stirrup in direction 2 alone; direction 1's stirrup found no spacing
    // in a second run. A direction without a stirrup shows a dash for its bar
    // and its spacing, without a unit, in both targets (Word's row stood
    // with both empty: "縦梁　スターラップ ctc").
    CommonPagesValues v = Sample(1, 2, 1);
    v.Slots[2].StirrupName = "D10";
    v.Slots[2].StirrupResult = 1;
    v.Slots[2].StirrupSpacing = 250;
    {
        WordRun run;
        const auto paragraphs = run.Write(v, 1, 1);
        EXPECT_TRUE(Has(paragraphs, "横梁　スターラップ D10 ctc 250 mm"));
        EXPECT_FALSE(Has(paragraphs, "縦梁　スターラップ D"));
        EXPECT_TRUE(Has(paragraphs, "縦梁　スターラップ － ctc －"));
        EXPECT_FALSE(Has(paragraphs, "－ mm"));
    }
    {
        ReportState state;
        state.FormPath = (SourceData() / "Form").string() + "/";
        state.PrintKind = 1;
        state.PrintStirrup = 1;
        reports::ReportControl control;
        StartFormControl(control, "h41-common-stirrup.rdf", "Title.jfm");
        ControlPrnRtn out(control);
        PrnCommon::WriteF100_4(out, state, v, 800);
        std::vector<std::string> texts;
        for (const auto& sheet : control.Document().sheets)
            for (const auto& item : sheet.items)
                if (const auto* text = std::get_if<reports::TextItem>(&item))
                    texts.push_back(text->text);
        EndFormControl(control, "h41-common-stirrup.rdf", out);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "－"), 2); // 縦ス鉄筋径, 縦ス間隔
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "D10"), 1);
    }
    v.Slots[1].StirrupName = "D13";
    v.Slots[1].StirrupResult = 0;
    WordRun run;
    const auto paragraphs = run.Write(v, 1, 1);
    // "不可" names no spacing: no unit beside it.
    EXPECT_TRUE(Has(paragraphs, "縦梁　スターラップ D13 ctc 不可"));
    EXPECT_FALSE(Has(paragraphs, "不可 mm"));
    EXPECT_TRUE(Has(paragraphs, "横梁　スターラップ D10 ctc 250 mm"));
}

TEST(CommonPages, PageFormBlocksStackBelowTheTitle)
{
    ReportState state;
    state.FormPath = (SourceData() / "Form").string() + "/";
    state.PrintKind = 1;
    reports::ReportControl control;
    StartFormControl(control, "h41-common-stack.rdf", "Title.jfm");
    ControlPrnRtn out(control);
    const CommonPagesValues v = Sample(1, 1, 1);
    const long materials = PrnCommon::WriteTitlePage(out, state, v, "のり枠工の設計計算報告書", "現場打ちのり枠");
    const long forces = PrnCommon::WriteF100_2(out, state, v, materials);
    const long stresses = PrnCommon::WriteF100_3(out, state, v, forces);
    PrnCommon::WriteF100_4(out, state, v, stresses);
    EndFormControl(control, "h41-common-stack.rdf", out);
    EXPECT_EQ(materials, 4800);
    EXPECT_EQ(forces, 8600);
    EXPECT_EQ(stresses, 11800);
    EXPECT_EQ(control.Document().PageCount(), 1);
    EXPECT_EQ(out.faults, std::vector<std::string>{});
}

// Every layout, unit system, kind and stirrup switch: each field the
// writers fill is on its page, and each field of a page is filled by some run.
TEST(CommonPages, ShippedFormsAndTemplatesHoldEveryFieldTheWritersFill)
{
    reports::ReportControl control;
    StartFormControl(control, "h41-common-all.rdf", "Title.jfm");
    ControlPrnRtn form(control);
    KeepDocument keep;
    docx::WordOutput word(&keep);
    OutputPrnRtnDoc doc(word);
    for (std::int16_t haikin : {1, 2})
        for (std::int16_t danmen : {1, 2})
            for (std::int16_t buntan : {1, 2, 3})
                for (std::int16_t unit : {1, 2})
                    for (std::int16_t kind : {1, 2})
                        for (std::int16_t stirrup : {0, 1}) {
                            CommonPagesValues v = Sample(haikin, danmen, buntan);
                            v.Slots[0].StirrupName = v.Slots[1].StirrupName = "D10";
                            v.Slots[0].StirrupResult = v.Slots[1].StirrupResult = 1;
                            v.Slots[0].StirrupNote = v.Slots[1].StirrupNote = true;
                            v.Slots[2].StirrupName = "D10";
                            v.Slots[2].StirrupNote = true;
                            v.Slots[2].StirrupResult = 1;
                            ReportState state;
                            state.FormPath = (SourceData() / "Form").string() + "/";
                            state.PrintUnit = unit;
                            state.PrintKind = kind;
                            state.PrintStirrup = stirrup;
                            const long y = PrnCommon::WriteTitlePage(form, state, v, "報告書", "枠");
                            PrnCommon::WriteF100_4(
                                form, state, v,
                                PrnCommon::WriteF100_3(form, state, v, PrnCommon::WriteF100_2(form, state, v, y)));
                            form.NewPage();

                            word.BeginDocument();
                            word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
                            PrnCommonDoc::WriteTitlePage(doc, v, "報告書", "枠");
                            PrnCommonDoc::WriteF100_2(doc, state, v);
                            PrnCommonDoc::WriteF100_3(doc, state, v);
                            PrnCommonDoc::WriteF100_4(doc, state, v);
                            EXPECT_EQ(word.Status(), 0) << word.ErrorText();
                        }
    EndFormControl(control, "h41-common-all.rdf", form);
    EXPECT_EQ(form.faults, std::vector<std::string>{});
    EXPECT_EQ(doc.faults, std::vector<std::string>{});
    const std::vector<std::string> pages = {"Title",    "F100_2",   "F100_3_1", "F100_3_2", "F100_3_3",
                                            "F100_3_4", "F100_4_1", "F100_4_2", "F100_4_3", "F100_4_4"};
    ExpectFormFieldsWritten(pages, form);
    ExpectPlaceholdersFilled(pages, doc);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::commonpages

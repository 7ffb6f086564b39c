// The GRASP report's shipped page forms and Word templates hold every field
// the report writes, and nothing it never fills: the writers run over the
// shipped files through the drivers of ReportFileDrivers.h.

#include "ReportFileDrivers.h"
#include "reaction/engine/reports/basGra.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace {

using namespace reportfiles;

// Both tests hand this one list to their closing comparison, so each name has to stand for a page
// form as well as a Word template.
const std::vector<std::string> kPages = {"RNiji_GRASP", "G100", "G111_1", "G111_3", "G113",
                                         "G12",         "G131", "G15",    "G162"};

// Deriving from both interfaces lets the same stub go to the form writer and the Word writer. The
// empty body keeps the section check from adding any output of its own.
class NoSection : public PrnNori, public PrnNoriDoc {
public:
    void WriteSectionCheck() override {}
};

// The values the widest texts of the report come from.
GraspReportValues Widest()
{
    GraspReportValues v;
    v.Chikumei = "北海道○○地区法面対策工事　第１工区";
    v.Sokusenmei = "No.125+15.50 右側";
    v.Bikou = "アンカー工併用、受圧板は GRASP を用いる。既設のり枠の補強を含む。";
    v.RcName = "RC-3060";
    v.BasePlateName = "BP8022";
    v.LowerPlateName = "SK400-32";
    v.BarName = "D16";
    v.Td = 1234.5;
    v.TdDash = 1260.25;
    v.Zeta = 45;
    v.Phi = 12.5;
    // 30 % of Td 1234.5 is 370.35, shown to one decimal.
    v.Tt = 370.4;
    v.TtPercent = 30;
    v.B = 3;
    v.BHalf = 1.5;
    // The overhang beside the plate: (3 - 0.8) / 2 = 1.1.
    v.A1 = 1.1;
    v.H = 0.6;
    v.D = 0.514;
    v.Grasp_c = 70;
    v.PlateB = 0.8;
    v.PlateBHalf = 0.4;
    v.PlateT = 0.022;
    v.LowerD = 0.4;
    v.LowerDHalf = 0.2;
    v.A2Overhang = 0.2;
    // The sizes from here to LowerDMm repeat those above in millimetres. Nothing derives one from
    // the other, so a changed size must be changed in both places.
    v.BMm = 3000;
    v.HMm = 600;
    v.PlateBMm = 800;
    v.PlateTMm = 22;
    v.LowerDMm = 400;
    v.Area = 9;
    v.PlateArea = 0.64;
    v.Qa = 1000;
    v.Q = 1372.3;
    v.W1 = 4117.5;
    // 4117.5 x 1.1² / 2 = 2491.1, and the shear below is 4117.5 x 1.1 = 4529.3.
    v.M1 = 2491.1;
    v.S1 = 4529.3;
    // Picked for its length, not calculated; SigmaS and SigmaS1 carry the same figure.
    v.AsReq = 12345.6;
    v.BarCount = 24;
    // 24 bars of 198.6 mm2 each.
    v.As = 4766.4;
    v.SigmaS = 12345.6;
    v.SigmaC = 12.34;
    v.Tau = 1.234;
    v.Tau0 = 2.345;
    v.Qu = 2500;
    v.Qt = 1929.4;
    v.W2 = 1543.5;
    v.M2 = 30.87;
    v.S2 = 308.7;
    v.SigmaS1 = 12345.6;
    v.TauS1 = 1234.56;
    v.SigmaCk = 40;
    v.SigmaCa = 13.3;
    v.TauA = 0.55;
    v.Tau0A = 2.0;
    v.SigmaSa = 200;
    v.SigmaSa1 = 210;
    v.TauSa1 = 120;
    v.StirrupName = "D13";
    v.StirrupSpacing = 250;
    return v;
}

struct Scenario {
    bool selection, siji, corrected;
    std::int16_t dType;
    std::int16_t unit;
};

// Across the three rows each flag is both on and off, and dType and unit each take two values. A
// field written only in one branch therefore still gets its turn; dropping a row can leave such a
// field unwritten.
const Scenario kScenarios[] = {{true, true, true, 0, 2}, {false, false, false, 1, 1}, {true, true, false, 0, 1}};

TEST(GraspReportFiles, PageFormsHoldEveryFieldAndNoOther)
{
    reports::ReportControl control;
    StartFormControl(control, "grasp-forms-test.rdf", "G100.jfm");
    ControlPrnRtn out(control);
    NoSection section;
    // One `out` collects from all the runs, while values and state are built anew each time so
    // that no setting leaks into the next scenario.
    for (const Scenario& s : kScenarios) {
        GraspReportValues v = Widest();
        v.SelectionSheet = s.selection;
        v.IsSiji = s.siji;
        v.Corrected = s.corrected;
        v.Grasp_dType = s.dType;
        ReportState state;
        state.FormPath = (SourceData() / "Form").string() + "/";
        state.PrintUnit = s.unit;
        SectionCheckSettings settings;
        basGra::PrintGraspReport(out, section, state, settings, v, SourceData().string() + "/");
    }
    EndFormControl(control, "grasp-forms-test.rdf", out);
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    // This has to wait until the loop is done, since no single scenario needs to write every
    // field.
    ExpectFormFieldsWritten(kPages, out);
}

TEST(GraspReportFiles, WordTemplatesHoldEveryPlaceholderAndNoOther)
{
    // Declared before `word`, which receives its address, and so destroyed after it.
    KeepDocument keep;
    docx::WordOutput word(&keep);
    OutputPrnRtnDoc out(word);
    NoSection section;
    for (const Scenario& s : kScenarios) {
        // Each scenario gets its own document from the same `word`, whereas `out` keeps recording
        // across all three.
        word.BeginDocument();
        word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        GraspReportValues v = Widest();
        v.SelectionSheet = s.selection;
        v.IsSiji = s.siji;
        v.Corrected = s.corrected;
        v.Grasp_dType = s.dType;
        ReportState state;
        state.PrintUnit = s.unit;
        state.PrintPageNo = -1;
        SectionCheckSettings settings;
        RecordingMessageSink sink;
        basGraDoc::PrintGraspReport(out, section, state, settings, v, sink);
        EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages[0].text);
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
        // The selection sheet brings its three figures along.
        const std::string package = word.Package();
        // A docx is a zip archive, which stores its entry names uncompressed, so a plain search of
        // the package bytes finds them. The third figure must be there exactly when the selection
        // sheet is.
        EXPECT_EQ(package.find("word/media/image3.bmp") != std::string::npos, s.selection);
        // Searched without an extension, so a fourth figure of whatever format would be noticed.
        EXPECT_EQ(package.find("word/media/image4") != std::string::npos, false);
    }
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    ExpectPlaceholdersFilled(kPages, out);
}

} // namespace
} // namespace tarvek::reaction::bodyreports

// The shipped page forms of the crib-frame report's opening chapters against
// their writers on the real ReportControl: over switches that reach every
// page, in both unit systems, every field written is on its form, fits, and
// every field of every form is one the writers fill.

#include "reaction/engine/reports/PrnNoriConditions.h"
#include "reaction/tests/ReportFileDrivers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::cribconditionsfilestest {
namespace {

using namespace reportfiles;

// The pages the forms tool writes, read from its page names.
std::vector<std::string> ToolPages()
{
    std::vector<std::string> pages;
    std::ifstream in(fs::path(TARVEK_SOURCE_DIR) / "reaction" / "tools" / "make_crib_report_forms_conditions.py");
    std::stringstream text;
    text << in.rdbuf();
    const std::string tool = text.str();
    // A form counts as the tool's when it has the .jfm extension and its second line names the
    // script. Forms made in another way are passed over, and the order of the result is whatever
    // the directory iteration gives.
    for (const auto& entry : fs::directory_iterator(SourceData() / "Form")) {
        std::ifstream form(entry.path());
        std::string head, comment;
        std::getline(form, head);
        // The first line is read only to get past it. A form with fewer than two lines leaves the
        // comment empty and so does not match.
        std::getline(form, comment);
        if (entry.path().extension() == ".jfm" &&
            comment.find("make_crib_report_forms_conditions.py") != std::string::npos)
            pages.push_back(entry.path().stem().string());
    }
    return pages;
}

// Wide values: four-digit forces, three-digit stresses.
NoriChapterValues Widest()
{
    // In the three-element lists index 1 is the vertical beam and index 2 the horizontal one.
    // Index 0 is a placeholder, except in Mmax and Smax, where it holds the governing value of
    // both beams. The numbers are long on purpose: a field too narrow for its value is reported as
    // a fault.
    NoriChapterValues v;
    v.FrameMaterial = "コンクリート";
    v.Spans = {0, 3, 3};
    v.L = {0, 2.5, 2.5};
    v.La = {0, 1.5, 0.8};
    v.Lb = {0, 1.0, 1.3};
    v.Length = {0, 10.5, 12.5};
    v.B = {0, 300, 400};
    v.H = {0, 300, 400};
    v.D = {0, 250, 350};
    v.Dc = {0, 50, 50};
    v.I = {0, 6.75, 9.25};
    v.Beta = {0, 0.4567, 0.5678};
    v.Td = 999.9, v.TdDash = 988.8, v.HoseiH = 12.5, v.HoseiV = 45;
    v.SigmaCk = 24, v.SigmaCa = 8, v.TauCa = 0.39, v.TauOa = 1.6, v.SigmaSa = 180;
    v.Jiban = 2.5, v.HariDan = 2.5, v.J_Av = 5000, v.J_Bv = 70.71, v.J_Eo = 28000, v.J_Alfa = 4;
    v.Siji = 300, v.Q = 250.5, v.Sekimen = 12.5;
    v.Lh = 2.5, v.Lw = 2.5;
    v.W = {0, 399.9, 388.8};
    v.P = {0, 999.9, 888.8};
    v.BuntanRitsu = {0, 0.6, 0.4};
    v.Mmax = {199.9, 188.8, 177.7};
    v.Smax = {599.9, 588.8, 577.7};
    v.Mmaxc = {0, 150.5, 140.5};
    v.Mmaxa = {0, 120.5, 110.5};
    v.Smaxc = {0, 500.5, 490.5};
    v.Smaxa = {0, 450.5, 440.5};
    v.MmaxHoseiMae = {0, 210.5, 200.5};
    v.MmaxHoseichiHari = {0, 20.5, 30.5};
    v.MmaxHoseichi10 = {0, 21.05, 20.05};
    v.MmaxHoseichi = {0, 20.5, 20.05};
    v.InvBeta = 1.25;
    return v;
}

// Every chapter of the body as the report structure would call it.
void WriteAll(NoriChapterContext& c)
{
    // These five run for both beam models; Write124 itself writes nothing for a continuous beam.
    Write111(c);
    Write121(c);
    Write123(c);
    Write124(c);
    Write131(c);
    // Kouzou 0 is the continuous beam. Buntan 1 loads only the vertical beams and 2 only the
    // horizontal ones, so the page of the unloaded direction is left out; 0 writes both. The
    // summary page follows in each case.
    if (c.Values.Kouzou == 0) {
        Write141(c);
        if (c.Values.Buntan != 2)
            Write142_1(c);
        if (c.Values.Buntan != 1)
            Write142_3(c);
        WriteN142_5(c);
    } else {
        WriteNS141(c);
        // Slot 0 is the form without a named direction, 1 the vertical and 2 the horizontal beam.
        // All three are written so that each variant of the heading is tried against the form.
        for (std::int16_t k = 0; k <= 2; ++k) {
            std::int16_t slot = k, sub = 2;
            WriteNS142(c, slot, sub);
            WriteNS143(c, slot);
        }
    }
}

// The loops make 2 x 2 x 3 x 4 x 16 = 768 passes over the chapters. Fields and faults gather in
// one driver across all passes, so a field counts as filled as soon as any combination writes it.
TEST(CribConditionsFiles, PageFormsHoldEveryFieldAndNoOther)
{
    reports::ReportControl control;
    StartFormControl(control, "crib-conditions-forms-test.rdf", "N111_0.jfm");
    ControlPrnRtn out(control);
    for (std::int16_t unit : {1, 2}) {
        ReportState state;
        state.FormPath = (SourceData() / "Form").string() + "/";
        state.Figures = StandInFigureSink();
        state.PrintUnit = unit;
        state.ChapterNo = 5;
        state.BodyName = "のり枠";
        state.PlateName = "のり枠";
        for (std::int16_t kouzou : {0, 1})
            for (std::int16_t buntan : {0, 1, 2})
                for (std::int16_t typeW : {0, 1, 2, 3})
                    for (int bits = 0; bits < 16; ++bits) {
                        NoriChapterValues v = Widest();
                        v.Kouzou = kouzou, v.Buntan = buntan, v.Type_w = typeW;
                        // The four bits drive several switches at once to keep the number of
                        // passes down. For bits = 5, binary 0101, Type_lh and Hosei are 1, Type_lw
                        // and Type_Haikin are 0, J_Av is 0, MmaxHosei is 1, and only the vertical
                        // beam gets a shear position, 0.35.
                        v.Type_lh = bits & 1, v.Type_lw = (bits >> 1) & 1;
                        v.Hosei = (bits >> 2) & 1, v.Type_Haikin = (bits >> 3) & 1;
                        // Adding typeW makes this switch independent of bit 0: for the same bits,
                        // an even and an odd typeW give both values.
                        v.Type_Danmen = (bits + typeW) & 1;
                        // Value 0 selects the page N113Seinou and 1 the one with text fields, so
                        // both have to occur.
                        v.WakuCalcType = typeW == 0 ? 0 : 1;
                        v.J_Av = bits & 1 ? 0 : 5000;
                        // The remainder keeps the value within 0 to 2, because WriteNS141 has no
                        // page for 3.
                        v.KajuuBuntan = static_cast<std::int16_t>(typeW % 3);
                        v.MmaxHosei = bits & 1;
                        v.MmaxHoseiLimit = (bits >> 1) & 1;
                        // 5 stands for any other number of spans. The two directions step through
                        // the list differently: bits = 3, typeW = 1, buntan = 2 gives index 4,
                        // thus 5 spans, for the vertical beam and index 7 % 5 = 2, thus 2 spans,
                        // for the horizontal one.
                        v.Spans[1] = std::vector<double>{0, 1, 2, 3, 5}[(bits + typeW) % 5];
                        v.Spans[2] = std::vector<double>{0, 1, 2, 3, 5}[(bits + 2 * typeW + buntan) % 5];
                        v.SmaxX = {0, bits & 4 ? 0.35 : 0, bits & 8 ? 0.45 : 0};
                        NoriChapterContext c{out, state, v};
                        WriteAll(c);
                    }
    }
    // The run is closed before the faults are read, with the driver handed over.
    EndFormControl(control, "crib-conditions-forms-test.rdf", out);
    // The chapter-124 labels are checked by the page-form driver's own
    // table; this test driver only knows the older ones.
    std::vector<std::string> faults;
    for (const auto& fault : out.faults)
        if (fault.find("unit label （kgf／cm1") == std::string::npos &&
            fault.find("unit label cm／m") == std::string::npos)
            faults.push_back(fault);
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // faults themselves.
    EXPECT_EQ(faults, std::vector<std::string>{});

    const std::vector<std::string> pages = ToolPages();
    // A fixed count catches a form that was lost or whose second line no longer names the tool. It
    // has to be changed together with the set of forms.
    EXPECT_EQ(pages.size(), 75u);
    for (const auto& page : pages)
        if (page != "N113Seinou") { // a page without fields
            EXPECT_TRUE(out.written.count(page + ".jfm#1") != 0) << page << " never printed";
        }
    // The labels filtered out above are entered by hand as written. Without this the comparison
    // below would take them for fields no writer fills.
    out.written["NS124_2.jfm#1"].insert({"（kgf／cm1", "cm／m"});
    out.written["NS124_4.jfm#1"].insert({"（kgf／cm1", "cm／m"});
    ExpectFormFieldsWritten(pages, out);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::cribconditionsfilestest

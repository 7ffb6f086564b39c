/*
 * Lays out a GRASP body's report once as a list of steps, which two walkers follow: one onto page
 * forms, one into Word templates. The page builders turn the values into fields carrying names,
 * texts and number pictures for both targets, so a walker mainly picks which of these to write. A
 * step is either a page or the shared section check, before which the walker sets the chapter
 * number and the load sharing width. OpenGraspReport has to run before GraspReportSteps, because
 * the summary reads the stirrup switch it sets. Page verdicts and the closing sentence rest on the
 * same comparison and must stay in step.
 */
#include "reaction/engine/reports/basGra.h"

#include "common/ErrorReport.h"
#include "common/vbformat.h"
#include "reaction/engine/ProductResult.h"

#include <filesystem>
#include <string_view>
#include <utility>

namespace tarvek::reaction::bodyreports {

namespace {

using basHeiDoc::WordUnit;

// Word takes the page forms' picture without the blanks they keep for
// alignment.
std::string WordPictureOf(std::string_view si)
{
    // Trailing blanks alone are cut: "##0.00  " becomes "##0.00", while a blank elsewhere in the
    // picture stays. An empty picture comes back empty.
    std::string picture(si);
    while (!picture.empty() && picture.back() == ' ')
        picture.pop_back();
    return picture;
}

// A number with the gravitational and the SI picture of the page forms.
ReportField Number(std::string name, double value, std::string gravity, std::string si,
                   WordSetter setter = WordSetter::NumAll)
{
    // The order of the copies and moves matters. Name is copied before WordName takes over the
    // argument, and both Word pictures are cut from gravity and si before these are moved into the
    // form pictures; a move made earlier would leave a later read with a moved-from string.
    ReportField f;
    f.Name = name;
    f.WordName = std::move(name);
    f.IsNumber = true;
    f.Number = value;
    f.WordPicture = WordPictureOf(si);
    f.WordGravityPicture = WordPictureOf(gravity);
    f.GravityPicture = std::move(gravity);
    f.SiPicture = std::move(si);
    f.Setter = setter;
    return f;
}

// A number with one picture for both unit systems.
ReportField Number(std::string name, double value, const std::string& picture, WordSetter setter = WordSetter::NumAll)
{
    // Passing one picture twice also acts as a signal: basGra::PrintGraspReport compares the two
    // form pictures and writes a field with equal ones through SetNumField instead of
    // SetUnitNumField. A value whose unit depends on the unit system therefore should not come
    // through here.
    return Number(std::move(name), value, picture, picture, setter);
}

// Form and Word may carry different wording, as the chapter numbers and DepthText need. IsNumber
// stays false, so the form walker writes FormText. The setter has to be Field or FieldAll: the two
// numeric ones would make WriteField send Number, which is still 0.
ReportField Text(std::string name, std::string formText, std::string wordText, WordSetter setter = WordSetter::Field)
{
    ReportField f;
    f.Name = name;
    f.WordName = std::move(name);
    f.FormText = std::move(formText);
    f.WordText = std::move(wordText);
    f.Setter = setter;
    return f;
}

// For wording that is the same in both targets; it is stored twice so that neither walker needs a
// fallback.
ReportField Text(std::string name, const std::string& text, WordSetter setter = WordSetter::Field)
{
    return Text(std::move(name), text, text, setter);
}

// Takes a finished field by value, so it can wrap Text and Number alike. The field stays in the
// page's list, and the Word walker passes over it because InWord is false.
ReportField FormOnly(ReportField f)
{
    f.InWord = false;
    return f;
}

// The chapter number: full-width on the page forms, plain in Word.
ReportField Chapter(std::string name, int number, WordSetter setter)
{
    return Text(std::move(name), FullWidthDigits(number), std::to_string(number), setter);
}

// "≦" / "OK" when the value is within its allowable (equal passes).
void Verdict(std::vector<ReportField>& fields, int index, double value, double allowable)
{
    // With an allowable of 160, a value of 160 gives "≦" and "OK", and 160.1 gives "＞" and "OUT".
    // A value that is not a number also ends in "OUT", since the comparison is then false;
    // GraspConclusion words its test the same way round. The index becomes part of both field
    // names, so it must be unique within a page.
    const bool ok = value <= allowable;
    fields.push_back(Text("比較" + std::to_string(index), ok ? "≦" : "＞"));
    fields.push_back(Text("判定" + std::to_string(index), ok ? "OK" : "OUT"));
}

// The design force the bearing pages show: Td, or Td' for a corrected force.
void DesignForce(std::vector<ReportField>& fields, const GraspReportValues& v)
{
    // The field is called "Td" in both cases; the caption beside it tells the reader which force
    // it is. Caption and value hang on the same switch, so neither may be changed alone.
    fields.push_back(Text("Td名", v.Corrected ? "Td'" : "Td", WordSetter::FieldAll));
    fields.push_back(Number("Td", v.Corrected ? v.TdDash : v.Td, "##0.00", "###0.0"));
}

// One check of the report: the symbol of what is checked, its value and
// its allowable.
struct GraspCheck {
    // Points at a string literal given in GraspChecks, so the struct owns no text and can be
    // copied freely.
    const char* Symbol;
    double Value;
    double Allowable;
};

// Every check the report prints, in its order: the RC plate on the ground
// (when checked), its stresses, the steel plate on the ground and its
// stresses.
std::vector<GraspCheck> GraspChecks(const GraspReportValues& v)
{
    std::vector<GraspCheck> checks;
    // The switch that drops this check also keeps the GroundBearing page out of the steps. The
    // conclusion therefore cannot name a ground pressure that the report does not show.
    if (v.IsSiji)
        checks.push_back({"q", v.Q, v.Qa});
    // The order of these lines is the order in which GraspConclusion names the failed symbols. The
    // value and allowable pairs match those given to Verdict on the pages; a pair changed here
    // alone would let the conclusion contradict a printed "OK" or "OUT".
    checks.push_back({"σs", v.SigmaS, v.SigmaSa});
    checks.push_back({"σc", v.SigmaC, v.SigmaCa});
    checks.push_back({"τc", v.Tau, v.TauA});
    checks.push_back({"τo", v.Tau0, v.Tau0A});
    checks.push_back({"qt", v.Qt, v.Qu});
    checks.push_back({"σs1", v.SigmaS1, v.SigmaSa1});
    checks.push_back({"τs1", v.TauS1, v.TauSa1});
    return checks;
}

ReportPage SelectionSheet(const std::string& dataPath)
{
    // The Word walker passes an empty data path, which makes these paths relative. That does no
    // harm, as it does not read Sheets.
    const std::filesystem::path figures = std::filesystem::path(dataPath) / "BMP" / "Report";
    ReportPage page;
    page.Name = "RNiji_GRASP";
    // The first sheet carries one figure and the second two. This flag lets the second follow on
    // the same paper when there is room; the page has no fields, so the pictures are its whole
    // content.
    page.SheetsShareWhenFit = true;
    page.Sheets = {
        FormSheet{"1", {{"GRASP1", (figures / "GRASP1.bmp").string()}}},
        FormSheet{"2",
                  {{"GRASP21", (figures / "GRASP21.bmp").string()}, {"GRASP22", (figures / "GRASP22.bmp").string()}}}};
    return page;
}

ReportPage Summary(const GraspReportValues& v, const ReportState& state)
{
    ReportPage page;
    page.Name = "G100";
    auto& f = page.Fields;
    f.push_back(Text("地区名", v.Chikumei));
    f.push_back(Text("測線名", v.Sokusenmei));
    f.push_back(Text("備考", v.Bikou));
    // This is the uncorrected force even when a correction applies. The corrected one appears as
    // Tddash on the conditions page and through DesignForce in the later chapters.
    f.push_back(Number("Td", v.Td, "##0.00  ", "###0.0   "));
    f.push_back(Text("RC受圧板", v.RcName));
    f.push_back(Text("ベースプレート", v.BasePlateName));
    f.push_back(Text("下部敷板", v.LowerPlateName));
    f.push_back(Text("注記", v.Representative ? productresult::kRepresentativeSelectionNote : ""));
    f.push_back(Number("RC_L", v.BMm, "##0     ", "#0     ", WordSetter::Num));
    f.push_back(Number("RC_h", v.HMm, "##0     ", "#0     ", WordSetter::Num));
    f.push_back(Number("BP_u", v.PlateBMm, "##0     ", "#0     ", WordSetter::Num));
    f.push_back(Number("BP_t", v.PlateTMm, "##0     ", "#0     ", WordSetter::Num));
    f.push_back(Number("Shikiita_辺長", v.LowerDMm, "##0     ", "#0     ", WordSetter::Num));
    f.push_back(Number("σck", v.SigmaCk, "##0     ", "#0.0   "));
    f.push_back(Number("σca", v.SigmaCa, "##0     ", "#0.0   "));
    f.push_back(Number("τca", v.TauA, "#0.00  ", "0.000 "));
    f.push_back(Number("τoa", v.Tau0A, "#0.0   ", "0.00  "));
    f.push_back(Number("σsa", v.SigmaSa, "###0     ", "##0.0   "));
    f.push_back(Number("σsa1", v.SigmaSa1, "###0     ", "##0.0   "));
    f.push_back(Number("τsa1", v.TauSa1, "###0     ", "##0.0   "));
    f.push_back(Number("MmaxRC", v.M1, "##0.000 ", "###0.00  "));
    f.push_back(Number("SmaxRC", v.S1, "##0.000 ", "###0.00  "));
    f.push_back(Number("Asbar", v.AsReq, "##0.000 ", "###0.0   "));
    f.push_back(Number("Mmaxsp", v.M2, "##0.000 ", "###0.00  "));
    f.push_back(Number("Smaxsp", v.S2, "##0.000 ", "###0.00  "));
    f.push_back(Text("鉄筋径", v.BarName, WordSetter::FieldAll));
    f.push_back(Number("本数", v.BarCount, "#0"));
    f.push_back(Number("鉄筋量", v.As, "##0.000", "####0.0"));
    f.push_back(Number("σs", v.SigmaS, "####0.0", "###0.0"));
    f.push_back(Number("σc", v.SigmaC, "#0.0", "0.00"));
    f.push_back(Number("τc", v.Tau, "#0.00", "0.000"));
    f.push_back(Number("τo", v.Tau0, "#0.00", "0.000"));
    f.push_back(Number("σs1", v.SigmaS1, "####0.0", "###0.0"));
    f.push_back(Number("τs1", v.TauS1, "####0.0", "###0.00"));
    // The summary's stresses, each with its allowable and verdict as the
    // chapters check it, and what they come to.
    Verdict(f, 1, v.SigmaS, v.SigmaSa);
    // The numbers 1 to 6 are the suffixes of the field names, so τo fills 比較4 and 判定4. The ground
    // pressure q and the plate pressure qt have no verdict here; their own pages give it, and
    // GraspConclusion counts them too.
    Verdict(f, 2, v.SigmaC, v.SigmaCa);
    Verdict(f, 3, v.Tau, v.TauA);
    Verdict(f, 4, v.Tau0, v.Tau0A);
    Verdict(f, 5, v.SigmaS1, v.SigmaSa1);
    Verdict(f, 6, v.TauS1, v.TauSa1);
    f.push_back(Text("まとめ", GraspConclusion(v)));
    page.UnitLabels = {"tf／本", "kgf／cm", "（kgf／cm", "tf・m", "tf", "cm", "（cm"};
    // PrintStirrup comes from OpenGraspReport, which sets it to 1 when a stirrup name was handed
    // over. Were the steps built before that call, this test would see the switch of an earlier
    // state.
    if (state.PrintStirrup == 1) {
        f.push_back(FormOnly(Text("補鉄筋径", v.StirrupName)));
        f.push_back(FormOnly(Number("補間隔", v.StirrupSpacing, "#0", "###0")));
        // The spacing's unit, which stands alone without it.
        page.UnitLabels.push_back("（cm）");
    }
    // Units are named separately for the two targets: UnitLabels go to the page form and WordUnits
    // to the template. A quantity with a new unit on this page needs an entry in both lists.
    page.WordUnits = {WordUnit::BareForce, WordUnit::Stress, WordUnit::BareMoment, WordUnit::Length,
                      WordUnit::BareStress};
    return page;
}

// "- 0.016 =" (Word "-0.016 =") for the depth less the bar's diameter, " ="
// when the depth is taken to the bar's centre.
std::string DepthText(const GraspReportValues& v, std::string_view minus)
{
    // With Grasp_dType 0 and a bar of 16 mm the text reads "- 0.016 =" on the form; with another
    // type the subtraction is left out. The caller passes the minus sign because the form has a
    // blank after it and Word has not.
    if (v.Grasp_dType != 0)
        return " =";
    return std::string(minus) + vb::Format(v.BarDiameterMm / 1000.0, "0.000") + " =";
}

ReportPage Conditions(const GraspReportValues& v)
{
    ReportPage page;
    // The form and the three correction fields depend on the same switch: ζ, φ and Tddash are sent
    // when G111_3 is chosen and not to G111_1.
    page.Name = v.Corrected ? "G111_3" : "G111_1";
    auto& f = page.Fields;
    f.push_back(Number("Td", v.Td, "##0.00", "###0.0"));
    if (v.Corrected) {
        f.push_back(Number("ζ", v.Zeta, "#0.0"));
        f.push_back(Number("φ", v.Phi, "#0.0"));
        f.push_back(Number("Tddash", v.TdDash, "##0.00", "###0.0"));
    }
    f.push_back(Text("RC受圧板", v.RcName));
    f.push_back(Number("L", v.B, "0.000"));
    f.push_back(Number("l", v.BHalf, "0.000"));
    f.push_back(Number("n", v.A1, "0.000"));
    f.push_back(Number("h", v.H, "0.000"));
    f.push_back(Number("d", v.D, "0.000"));
    // Grasp_c is held in mm while the other lengths of this page are in m, hence the division: 70
    // mm prints as 0.070.
    f.push_back(Number("c", v.Grasp_c / 1000.0, "0.000"));
    // The field keeps the name D16 whatever the bar's diameter is; the number in the text comes
    // from BarDiameterMm.
    f.push_back(Text("D16", DepthText(v, "- "), DepthText(v, "-")));
    f.push_back(Text("ベースプレート", v.BasePlateName));
    f.push_back(Number("u", v.PlateB, "0.000"));
    f.push_back(Number("m", v.PlateBHalf, "0.000"));
    f.push_back(Number("t", v.PlateT, "0.000"));
    f.push_back(Text("下部敷板", v.LowerPlateName));
    f.push_back(Number("k", v.LowerD, "0.000"));
    f.push_back(Number("i", v.LowerDHalf, "0.000"));
    f.push_back(Number("j", v.A2Overhang, "0.000"));
    f.push_back(Number("b", v.B, "0.000"));
    page.UnitLabels = {"（tf／本）"};
    page.WordUnits = {WordUnit::ForcePerAnchor};
    return page;
}

ReportPage Allowables(const GraspReportValues& v)
{
    ReportPage page;
    page.Name = "G113";
    page.GoesOnChapter = true; // 1.3, after 1.1 and 1.2
    auto& f = page.Fields;
    // The same allowables stand on the summary with different trailing blanks. The blanks belong
    // to the form's alignment and are cut for Word, so a change of decimals has to be made in both
    // places.
    f.push_back(Number("σck", v.SigmaCk, "##0    ", "#0.0  "));
    f.push_back(Number("σca", v.SigmaCa, "##0    ", "#0.0  "));
    f.push_back(Number("τca", v.TauA, "#0.00 ", "0.000"));
    f.push_back(Number("τoa", v.Tau0A, "#0.0  ", "0.00 "));
    f.push_back(Number("σsa", v.SigmaSa, "###0    ", "##0.0  "));
    f.push_back(Number("σsa1", v.SigmaSa1, "###0    ", "##0.0  "));
    f.push_back(Number("τsa1", v.TauSa1, "###0    ", "##0.0  "));
    page.UnitLabels = {"（kgf／cm"};
    page.WordUnits = {WordUnit::Stress};
    return page;
}

ReportPage GroundBearing(const GraspReportValues& v)
{
    ReportPage page;
    page.Name = "G12";
    page.FollowsWhenFits = true;
    auto& f = page.Fields;
    DesignForce(f, v);
    f.push_back(Number("qa", v.Qa, "##0", "###0"));
    // The allowable pressure is sent twice because the page has it under two names, qa and RCqa.
    f.push_back(Number("RCqa", v.Qa, "##0", "###0"));
    f.push_back(Text("RC受圧板", v.RcName));
    f.push_back(Number("L", v.B, "0.000"));
    f.push_back(Number("ARC", v.Area, "##0.00"));
    f.push_back(Number("q", v.Q, "##0", "###0"));
    Verdict(f, 1, v.Q, v.Qa);
    page.UnitLabels = {"（tf／m", "（tf／本）"};
    page.WordUnits = {WordUnit::ForcePerAnchor, WordUnit::Pressure};
    return page;
}

ReportPage RcPlateForces(const GraspReportValues& v, int chapter)
{
    ReportPage page;
    page.Name = "G131";
    page.FollowsWhenFits = true;
    auto& f = page.Fields;
    // The chapter number is 3 when the ground's page is printed and 2 when it is not.
    // GraspReportSteps passes the same number as ChapterBefore, so the printed heading and
    // state.ChapterNo agree.
    f.push_back(Chapter("節", chapter, WordSetter::FieldAll));
    DesignForce(f, v);
    f.push_back(Number("L", v.B, "#0.000"));
    f.push_back(Number("w", v.W1, "##0.000", "###0.00"));
    f.push_back(Number("n", v.A1, "#0.000"));
    f.push_back(Number("MmaxRC", v.M1, "##0.000", "###0.00"));
    f.push_back(Number("SmaxRC", v.S1, "##0.000", "###0.00"));
    page.UnitLabels = {"（tf／m）", "（tf・m）", "（tf）", "（tf／本）"};
    page.WordUnits = {WordUnit::ForcePerAnchor, WordUnit::LineLoad, WordUnit::BareMoment, WordUnit::Force};
    return page;
}

ReportPage SteelPlateLoad(const GraspReportValues& v, int chapter)
{
    ReportPage page;
    page.Name = "G15";
    page.FollowsWhenFits = true;
    auto& f = page.Fields;
    // One page opens two chapters. With the ground checked, chapter is 5: 節_1 shows 5, while 節_2
    // and 節_3 show 6, the number SteelPlateStresses then goes on with.
    f.push_back(Chapter("節_1", chapter, WordSetter::Field));
    f.push_back(Chapter("節_2", chapter + 1, WordSetter::Field));
    f.push_back(Chapter("節_3", chapter + 1, WordSetter::Field));
    DesignForce(f, v);
    f.push_back(Number("q20", v.Qu, "##0", "###0"));
    f.push_back(Text("ベースプレート", v.BasePlateName));
    f.push_back(Text("下部敷板", v.LowerPlateName));
    f.push_back(Number("u", v.PlateB, "0.000"));
    f.push_back(Number("Asp", v.PlateArea, "0.000"));
    // Number gives both targets the same name, so the Word name is replaced afterwards: the form
    // uses the full-width sign and Word the plain one. A TtPercent of 60 prints as 60 here and as
    // 0.60 in the fraction below.
    ReportField percent = Number("％", v.TtPercent, "##0");
    percent.WordName = "%";
    f.push_back(percent);
    ReportField fraction = Number("％／100", v.TtPercent / 100.0, "0.00");
    fraction.WordName = "%/100";
    f.push_back(fraction);
    f.push_back(Number("Tt", v.Tt, "##0", "###0.0"));
    f.push_back(Number("qt", v.Qt, "##0", "###0"));
    Verdict(f, 1, v.Qt, v.Qu);
    f.push_back(Number("wt", v.W2, "##0.000", "###0.00"));
    page.UnitLabels = {"（tf／m", "（tf／m）", "（tf／本）"};
    page.WordUnits = {WordUnit::ForcePerAnchor, WordUnit::Pressure, WordUnit::LineLoad};
    return page;
}

ReportPage SteelPlateStresses(const GraspReportValues& v, const ReportState& state, int chapter)
{
    ReportPage page;
    page.Name = "G162";
    // This is the last step of the report, so Word gets no new page after it; a break here would
    // be followed by no further page.
    page.WordBreakAfter = false;
    page.GoesOnChapter = true; // the plate's .2 after its .1
    auto& f = page.Fields;
    f.push_back(Chapter("節_1", chapter, WordSetter::Field));
    f.push_back(Chapter("節_2", chapter + 1, WordSetter::Field));
    f.push_back(Number("wt", v.W2, "##0.000", "###0.00"));
    f.push_back(Number("j", v.A2Overhang, "0.000"));
    f.push_back(Number("Mmaxsp", v.M2, "##0.000", "###0.00"));
    f.push_back(Number("Smaxsp", v.S2, "##0.000", "###0.00"));
    // The section modulus' power of ten: tf･m in kgf･cm over cm³ in
    // gravitational units, kN･m in N･mm over mm³ in SI.
    f.push_back(
        Text("べき乗", state.Gravitational() ? "５" : "６", state.Gravitational() ? "5" : "6", WordSetter::FieldAll));
    // The plate's sizes are stored in m and shown in the length unit the stress is worked in. A
    // thickness of 0.022 m prints as 2.2 (cm) or 22 (mm), which fits the power of ten above: 1
    // tf･m is 10^5 kgf･cm and 1 kN･m is 10^6 N･mm.
    const double toUnit = state.Gravitational() ? 100.0 : 1000.0;
    f.push_back(Number("u", v.PlateB * toUnit, "##0.0", "####0"));
    f.push_back(Number("t", v.PlateT * toUnit, "##0.0", "####0"));
    f.push_back(Number("σs1", v.SigmaS1, "####0.0", "###0.0"));
    f.push_back(Number("σsa1", v.SigmaSa1, "###0", "##0.0"));
    Verdict(f, 1, v.SigmaS1, v.SigmaSa1);
    f.push_back(Number("τs1", v.TauS1, "####0.0", "###0.00"));
    f.push_back(Number("τsa1", v.TauSa1, "###0", "##0.0"));
    Verdict(f, 2, v.TauS1, v.TauSa1);
    f.push_back(Text("まとめ", GraspConclusion(v)));
    page.UnitLabels = {"（tf・m）", "（tf）", "（kgf／cm"};
    page.WordUnits = {WordUnit::BareMoment, WordUnit::Force, WordUnit::Stress};
    return page;
}

// A chapterBefore of 0 leaves state.ChapterNo as it stands, so a page without a chapter of its own
// can omit it.
ReportStep PageStep(ReportPage page, int chapterBefore = 0)
{
    ReportStep step;
    step.Page = std::move(page);
    step.ChapterBefore = static_cast<std::int16_t>(chapterBefore);
    return step;
}

} // namespace

std::string GraspConclusion(const GraspReportValues& v)
{
    // Without bars the plate has no reinforcement to check: the check marks
    // every RC stress as not satisfied.
    if (v.BarCount <= 0)
        return "以上より、RC受圧板に主鉄筋がないため、この部材の組合せは使用できない。";
    // Symbols are joined as they fail, so σs and τc over their allowables give "σs、τc". The
    // negated comparison makes a value that is not a number count as failed instead of slipping
    // through.
    std::string failed;
    for (const GraspCheck& c : GraspChecks(v))
        if (!(c.Value <= c.Allowable))
            failed += std::string(failed.empty() ? "" : "、") + c.Symbol;
    if (failed.empty())
        return "以上より、RC受圧板、ベースプレートおよび地盤の照査をすべて満足する。";
    return "以上より、" + failed + " が許容値を満足しないため、この部材の組合せは使用できない。";
}

std::vector<ReportStep> GraspReportSteps(const GraspReportValues& values, const ReportState& state,
                                         const std::string& dataPath)
{
    std::vector<ReportStep> steps;
    if (values.SelectionSheet)
        steps.push_back(PageStep(SelectionSheet(dataPath)));
    steps.push_back(PageStep(Summary(values, state)));
    steps.push_back(PageStep(Conditions(values)));
    steps.push_back(PageStep(Allowables(values)));
    if (values.IsSiji)
        steps.push_back(PageStep(GroundBearing(values)));
    // Without the ground's page the RC plate's chapters move up by one.
    const int forces = values.IsSiji ? 3 : 2;
    // With the ground checked the numbers run 3 for the RC plate's forces, 4 for the section
    // check, then 5, 6 and 7 on the steel plate's pages. Without it they run from 2 to 6.
    steps.push_back(PageStep(RcPlateForces(values, forces), forces));
    ReportStep section;
    // This step carries an empty Page. Both walkers must test What and go on to the next step
    // before they touch Page, or they would ask for a form without a name.
    section.What = ReportStep::Kind::SectionCheck;
    section.ChapterBefore = static_cast<std::int16_t>(forces + 1);
    steps.push_back(std::move(section));
    // The steel plate's chapters follow the section check's (it took
    // forces + 1: the plate's bearing printed as a second chapter of that
    // number).
    steps.push_back(PageStep(SteelPlateLoad(values, forces + 2)));
    steps.push_back(PageStep(SteelPlateStresses(values, state, forces + 3), forces + 3));
    return steps;
}

void OpenGraspReport(const GraspReportValues& values, ReportState& state, SectionCheckSettings& section)
{
    // The RC plate is one common section of single reinforcement.
    section.Type_Haikin = 1;
    section.Buntan = 1;
    section.Type_Danmen = 1;
    state.PrintStirrup = values.StirrupName.empty() ? 0 : 1;
}

namespace basGra {

void PrintGraspReport(PrnRtn& out, PrnNori& chapters, ReportState& state, SectionCheckSettings& section,
                      const GraspReportValues& values, const std::string& dataPath)
{
    OpenGraspReport(values, state, section);
    for (const ReportStep& step : GraspReportSteps(values, state, dataPath)) {
        // Set before the step is carried out, so that the section check finds its own chapter
        // number in the state.
        if (step.ChapterBefore != 0)
            state.ChapterNo = step.ChapterBefore;
        if (step.What == ReportStep::Kind::SectionCheck) {
            // B is in m and the setting in mm: 1.5 becomes 1500. It is assigned before the chapter
            // is written, since WriteSectionCheck takes no arguments.
            section.LoadSharingWidthMm = values.B * 1000.0;
            chapters.WriteSectionCheck();
            continue;
        }
        const ReportPage& page = step.Page;
        bool first = true;
        for (const FormSheet& sheet : page.Sheets) {
            // The first sheet follows the page before it under the two page flags; later sheets
            // follow the first under SheetsShareWhenFit. The request has to precede StartPage,
            // which opens the sheet it concerns.
            if (first ? page.GoesOnChapter || page.FollowsWhenFits : page.SheetsShareWhenFit)
                out.ContinueWhenFits();
            out.StartPage(state.FormPath + page.Name + ".jfm", sheet.FormPage, 0, 0);
            for (const ImageFieldValue& image : sheet.Images)
                out.SetImageField(image.Name, image.File);
            // Fields and unit labels go to the first sheet alone. A page with several sheets can
            // therefore fill the later ones with images but not with fields.
            if (first) {
                for (const ReportField& f : page.Fields) {
                    if (!f.InForm)
                        continue;
                    if (!f.IsNumber)
                        out.SetTextField(f.Name, f.FormText);
                    else if (f.GravityPicture == f.SiPicture)
                        out.SetNumField(f.Name, f.Number, f.GravityPicture);
                    else
                        out.SetUnitNumField(f.Name, f.Number, f.GravityPicture, f.SiPicture);
                }
                for (const std::string& label : page.UnitLabels)
                    out.SetUnitLabelField(label);
            }
            first = false;
            out.EndPage(0);
            out.PageBreak();
        }
    }
}

} // namespace basGra

namespace basGraDoc {

namespace {

void WriteField(PrnRtnDoc& out, const ReportField& f, bool gravitational)
{
    // Both pictures are empty for a text field, which is harmless because the two text setters use
    // WordText instead. The numeric setters take the picture of the unit system in use.
    const std::string& picture = gravitational ? f.WordGravityPicture : f.WordPicture;
    switch (f.Setter) {
    case WordSetter::Num:
        out.SetWordNum(f.WordName, f.Number, picture);
        break;
    case WordSetter::NumAll:
        out.SetWordNumAll(f.WordName, f.Number, picture);
        break;
    case WordSetter::Field:
        out.SetWordField(f.WordName, f.WordText);
        break;
    case WordSetter::FieldAll:
        out.SetWordFieldAll(f.WordName, f.WordText);
        break;
    }
}

} // namespace

void PrintGraspReport(PrnRtnDoc& out, PrnNoriDoc& chapters, ReportState& state, SectionCheckSettings& section,
                      const GraspReportValues& values, MessageSink& sink)
{
    try {
        // The opening stands inside the try block as well, so a standard exception from any step
        // reaches the sink and does not leave this function.
        OpenGraspReport(values, state, section);
        // The selection sheet's template carries its figures itself.
        for (const ReportStep& step : GraspReportSteps(values, state, std::string())) {
            if (step.ChapterBefore != 0)
                state.ChapterNo = step.ChapterBefore;
            if (step.What == ReportStep::Kind::SectionCheck) {
                section.LoadSharingWidthMm = values.B * 1000.0;
                chapters.WriteSectionCheck();
                continue;
            }
            if (step.Page.GoesOnChapter || step.Page.FollowsWhenFits)
                out.ContinueWhenFits();
            out.InsertWordTemplate(step.Page.Name + ".doc");
            for (const ReportField& f : step.Page.Fields) {
                if (f.InWord)
                    WriteField(out, f, state.Gravitational());
            }
            // The kinds are handed over one at a time, in the order the page lists them, after the
            // page's fields are written.
            for (const WordUnit unit : step.Page.WordUnits)
                basHeiDoc::SetWordUnits(out, state, {unit});
            if (step.Page.WordBreakAfter)
                out.NewPage();
        }
        // Reached after the last step alone: a report that failed midway keeps its pages but gets
        // no page numbers.
        if (state.PrintPageNo != 0)
            out.SetPageNumbers(1, 0);
    } catch (const std::exception& e) {
        // The pages written so far stay; the user learns why the rest is
        // missing instead of finding a short document.
        ShowRunError(sink, kWordFailedText, e);
    }
}

} // namespace basGraDoc

} // namespace tarvek::reaction::bodyreports

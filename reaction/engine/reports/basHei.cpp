// The flat plate block's report on page forms: the pages of the body and the
// order of the chapters, the crib-frame chapters borrowed where the body
// shares them.

#include "reaction/engine/reports/basHei.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "reaction/engine/reports/CommonPagesSource.h"
#include "reaction/engine/reports/CribRunSource.h"
#include "reaction/engine/reports/PrnNoriConditions.h"
#include "reaction/engine/reports/ReportValues.h"
#include "reaction/engine/reports/basCross.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace tarvek::reaction::bodyreports {

namespace basHeiPages {

namespace hei_pages_detail {

// Used for numbers inside a worked formula, where a fixed picture would pad them: 250 stays "250"
// and 12.5 stays "12.5". Fifteen significant digits also hide the binary remainder of a division
// by 10.
std::string PlainNumber(double value)
{
    // The runtime's own number text: no fixed decimals, no trailing zeros.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace hei_pages_detail

// Code 1 is single reinforcement and any other code counts as double. WriteSummaryForm sends d' by
// the same test, so the form and its fields agree.
std::string SummaryForm(const ResultReportData& rd)
{
    return rd.rdRebarCode == 1 ? "HH100_1T_1" : "HH100_1T_2";
}

// Two choices make four forms: whether the anchor force is uncorrected (rdHoseiCode 1) and whether
// the reinforcement is single. An uncorrected force with double reinforcement gives H121_8, a
// corrected one with single reinforcement H121_2.
std::string DesignLoadsPage(const ResultReportData& rd)
{
    const bool single = rd.rdRebarCode == 1;
    if (rd.rdHoseiCode == 1)
        return single ? "H121_6" : "H121_8";
    return single ? "H121_2" : "H121_4";
}

// Chooses the form by who carries the load (rdShareCode) and how it is distributed (rdWCode). It
// also serves as a check: a pair without a form throws, which PrintFlatPlateBlockReport uses to
// stop before anything is printed.
std::string LoadPage(const ResultReportData& rd)
{
    if (rd.rdShareCode == 1) {
        switch (rd.rdWCode) {
        case 1:
            return "H142_1";
        case 2:
            return "H142_2";
        case 3:
            return "H142_3";
        default:
            return "H142_4";
        }
    }
    // When one direction bears alone, distribution 3 is accepted and nothing else. Share 3 with
    // distribution 3 gives H142_7; share 2 with distribution 4 falls through to the error, whose
    // text names the beams and the distribution.
    if ((rd.rdShareCode == 2 || rd.rdShareCode == 3) && rd.rdWCode == 3)
        return rd.rdShareCode == 2 ? "H142_5" : "H142_7";
    // Only a load carried by one virtual beam has a page of its own when one
    // direction bears alone; any other case would print a report without
    // its loads.
    const std::string beams = rd.rdShareCode == 2   ? "縦梁（１方向）"
                              : rd.rdShareCode == 3 ? "横梁（１方向）"
                                                    : "荷重負担" + std::to_string(rd.rdShareCode);
    throw VbError(5, "作用荷重を" + beams + "で負担する場合、荷重の分布の指定（" + std::to_string(rd.rdWCode) +
                         "）には荷重の計算の帳票がありません。報告書を出力できません。");
}

// The form number is built from a base and two switches: 2 is added when rdXm is not 0 and 1 when
// the direction's rdXs is not 0. Shares 1 and 2 use forms 1 to 4 and share 3 uses 5 to 8, so share
// 3 with rdXm alone gives H1431_7.
std::string MaxForces1Page(const ResultReportData& rd)
{
    const int share = rd.rdShareCode;
    // A share outside 1 to 3 falls back to the first entry so that the index stays inside the
    // array. WriteMaxForces1 picks the printed xs with the same fallback.
    const bool atPosition = rd.rdXs[static_cast<std::size_t>(share >= 1 && share <= 3 ? share - 1 : 0)] != 0;
    const int base = share == 3 ? 5 : 1;
    const int n = base + (rd.rdXm != 0 ? 2 : 0) + (atPosition ? 1 : 0);
    return "H1431_" + std::to_string(n);
}

// Counts like MaxForces1Page from a base of 1, but reads the third rdXs, the one WriteMaxForces2
// prints. With both values not 0 the form is H1432_4.
std::string MaxForces2Page(const ResultReportData& rd)
{
    const int n = 1 + (rd.rdXm != 0 ? 2 : 0) + (rd.rdXs[2] != 0 ? 1 : 0);
    return "H1432_" + std::to_string(n);
}

// Builds the name without looking at the code's range; CheckVirtualBeamWidthPage does that.
std::string VirtualBeamWidthPage(const ResultReportData& rd)
{
    return "H141_" + std::to_string(rd.rdHaribaCode);
}

void CheckVirtualBeamWidthPage(const ResultReportData& rd, const std::string& file)
{
    // The code is the formula (0-8) plus one, as the pages are numbered.
    if (rd.rdHaribaCode < 1 || rd.rdHaribaCode > 9)
        throw VbError(1040, "帳票 \"" + file + "\" が見つかりません。仮想梁幅の算出方法（" +
                                std::to_string(rd.rdHaribaCode) + "）が正しくありません。");
}

// The ascii switch changes the width of digits and brackets and nothing in the wording; both
// versions have to be edited together. Codes without a sentence give an empty text and no error,
// so this is no check of the input.
std::string LoadSharingText(const ResultReportData& rd, bool ascii)
{
    switch (rd.rdShareCode) {
    case 1:
        switch (rd.rdWCode) {
        case 3:
            return ascii ? "縦梁横梁別々に検討し、作用荷重は1方向の仮想梁で負担する。"
                         : "縦梁横梁別々に検討し、作用荷重は１方向の仮想梁で負担する。";
        case 4:
            return ascii ? "縦梁横梁別々に検討し、作用荷重は2方向の仮想梁で負担する。"
                         : "縦梁横梁別々に検討し、作用荷重は２方向の仮想梁で負担する。";
        case 1:
        case 2:
            return "作用荷重は仮想梁長で均等に負担する。";
        default:
            return "";
        }
    case 2:
        return ascii ? "作用荷重は縦梁(1方向)で負担する。" : "作用荷重は縦梁（１方向）で負担する。";
    case 3:
        return ascii ? "作用荷重は横梁(1方向)で負担する。" : "作用荷重は横梁（１方向）で負担する。";
    default:
        return "";
    }
}

// Returns the length together with the label that names its side, so the page cannot show one
// side's length under the other's name. With rdL1a 1.0 and rdL1b 1.2, direction 1 gives 1.2 and
// "1ｂ". Equal sides give side a.
Overhang LongerOverhang(const ResultReportData& rd, int direction, bool ascii)
{
    const double a = direction == 2 ? rd.rdL2a : rd.rdL1a;
    const double b = direction == 2 ? rd.rdL2b : rd.rdL1b;
    const bool takeB = b > a;
    std::string label = std::to_string(direction);
    label += takeB ? (ascii ? "b" : "ｂ") : (ascii ? "a" : "ａ");
    return {takeB ? b : a, label};
}

// Gives the left side of the line that states xm. An unknown rule gives an empty text; the callers
// ask for the rule when rdXm is not 0.
std::string MomentPositionRule(const ResultReportData& rd)
{
    // b and h are the virtual beam's, as its chapter gives them.
    switch (rd.rdXmRule) {
    case 1:
        return "b／2 ＝";
    case 2:
        return "b／2 ＋ h／2 ＝";
    default:
        return "";
    }
}

// The perimeter lies half of d outside the plate. Around a square plate of side u it has four
// straight sides and four quarter circles of radius d/2, hence 4u + πd; around a round plate it is
// a circle of diameter u + d.
std::string PerimeterFormula(bool squarePlate)
{
    return squarePlate ? "π・d ＋ 4・u" : "π・(u ＋ d)";
}

// Puts the numbers into PerimeterFormula's text, so the two must keep the same shape. The lengths
// come in mm: u 200 and d 150 give "π×(20 ＋ 15)" for a round plate in cm and "π×(200 ＋ 150)" in
// mm. The result itself is not worked out here; the page prints rdOUp.
std::string PerimeterWorked(const ResultReportData& rd, bool squarePlate, bool inCm)
{
    const double scale = inCm ? 10.0 : 1.0;
    const std::string u = hei_pages_detail::PlainNumber(rd.rdShiatsu2 / scale);
    const std::string d = hei_pages_detail::PlainNumber(rd.rdD[1] / scale);
    return squarePlate ? "π× " + d + " ＋ 4 ×" + u : "π×(" + u + " ＋ " + d + ")";
}

// A stress equal to its allowable passes. The allowable is the value that WriteAllowableStresses
// prints as τpa.
bool PunchingShearHolds(const ResultReportData& rd)
{
    return rd.rdOTp <= rd.rdKyoyou4;
}

} // namespace basHeiPages

namespace basHei {

namespace hei_forms_detail {

// FormPath is joined to the name directly, so it has to end in a separator. The callers that place
// a form lower on a sheet pass -1 and the top position; the others keep both defaults.
void Start(PrnRtn& out, const ReportState& state, const std::string& page, int continued = 0, long top = 0)
{
    out.StartPage(state.FormPath + page + ".jfm", "", continued, top);
}

// Closes the form and the sheet together. Writers whose sheet still takes another form call
// EndPage alone and leave the break to a later call.
void End(PrnRtn& out)
{
    out.EndPage(0);
    out.PageBreak();
}

// Reads the number at the moment of the call, so the caller has to advance state.ChapterNo before
// it calls a page writer.
std::string Chapter(const ReportState& state)
{
    return FullWidthDigits(state.ChapterNo);
}

// Code 1 means no correction. SetTd tests the same code for the caption, which keeps the name Td'
// and the corrected value together.
double AppliedTd(const ResultReportData& rd)
{
    return rd.rdHoseiCode == 1 ? rd.rdTd : rd.rdTdDash;
}

void SetTd(PrnRtn& out, const ResultReportData& rd)
{
    out.SetTextField("Td名", rd.rdHoseiCode == 1 ? "Td" : "Td'");
    out.SetUnitNumField("Td", AppliedTd(rd), "##0.00", "###0.0");
}

// One place for the decimals of forces and moments: three in gravitational units, two in SI.
void SetForce(PrnRtn& out, std::string_view name, double value)
{
    out.SetUnitNumField(name, value, "##0.000", "###0.00");
}

} // namespace hei_forms_detail

namespace hfd = hei_forms_detail;

// Gathers what the summary's drawing needs. With one common section the first slot is drawn,
// without a title; with separate sections the second slot is drawn, titled as the vertical
// direction so that the reader does not take it for both.
BlockSizesFigureValues SummaryFigureOf(const ResultReportData& rd)
{
    const CommonPagesValues common = CommonPagesValuesOf(rd);
    const bool oneSection = common.Danmen != 2;
    const CommonSlotValues& slot = common.Slots[oneSection ? 0 : 1];
    BlockSizesFigureValues v;
    v.Up = rd.rdL1a;
    v.Down = rd.rdL1b;
    v.Left = rd.rdL2a;
    v.Right = rd.rdL2b;
    v.Section.B = rd.rdBlockB;
    v.Section.H = rd.rdBlockH;
    v.Section.D = rd.rdD[1];
    // A depth of 0 and empty compression bars stand for single reinforcement; the bars further
    // down are filled under the same condition.
    v.Section.DDash = rd.rdRebarCode != 1 ? rd.rdDc[1] : 0.0;
    v.Section.TensionName = slot.TensionName;
    v.Section.TensionCount = slot.TensionCount;
    if (rd.rdRebarCode != 1) {
        v.Section.CompressionName = slot.CompressionName;
        v.Section.CompressionCount = slot.CompressionCount;
    }
    v.Section.StirrupName = slot.StirrupName;
    if (!oneSection)
        v.SectionTitle = "断面（縦方向）";
    return v;
}

// Draws the form at top and returns where the next one may start. The two heights belong to the
// two forms of SummaryForm: from 4800 the next starts at 9250 with single and at 9900 with double
// reinforcement. No sheet is ended here, because the common summary rows follow below.
long WriteSummaryForm(PrnRtn& out, const ReportState& state, const ResultReportData& rd, long top)
{
    hfd::Start(out, state, basHeiPages::SummaryForm(rd), -1, top);
    SetFigureField(out, state, "形状図",
                   BlockSizesFigure(SummaryFigureOf(rd), kSummaryFigureWidth, kSummaryFigureHeight));
    out.SetUnitNumField("Td", rd.rdTd, "##0.00  ", "###0.0   ");
    out.SetNumField("b", rd.rdBlockB, "###0");
    out.SetNumField("h", rd.rdBlockH, "###0");
    out.SetNumField("d", rd.rdD[1], "###0     ");
    // d' stands on the page of the double reinforcement alone.
    if (rd.rdRebarCode != 1)
        out.SetNumField("d’", rd.rdDc[1], "###0     ");
    out.SetNumField("縦上", rd.rdL1a, "0.00 ");
    out.SetNumField("縦下", rd.rdL1b, "0.00 ");
    out.SetNumField("横左", rd.rdL2a, "0.00 ");
    out.SetNumField("横右", rd.rdL2b, "0.00 ");
    out.SetUnitLabelField("（tf／本）");
    out.EndPage(0);
    return top + (rd.rdRebarCode == 1 ? 4450 : 5100);
}

// Leaves the sheet open after EndPage: the caller adds another section on its lower part and then
// breaks the page itself.
void WriteLoadSharingPage(PrnRtn& out, const ReportState& state, const ResultReportData& rd)
{
    hfd::Start(out, state, "H111");
    out.SetTextField("ブロック", "平板ブロック");
    out.SetTextField("負担1", basHeiPages::LoadSharingText(rd, false));
    out.SetImageField("荷重図", state.FormPath + basHeiPages::kLoadSharingFigure);
    out.EndPage(0);
}

void WriteDesignLoads(PrnRtn& out, const ReportState& state, const ResultReportData& rd)
{
    hfd::Start(out, state, basHeiPages::DesignLoadsPage(rd));
    out.SetUnitNumField("Td", rd.rdTd, "##0.00", "###0.0");
    // The corrected force and its two angles are sent for code 2; an uncorrected case uses a form
    // chosen without them.
    if (rd.rdHoseiCode == 2) {
        out.SetUnitNumField("Td’", rd.rdTdDash, "##0.00", "###0.0");
        out.SetNumField("γ", rd.rdHoseiH, "#0.0");
        out.SetNumField("φ", rd.rdHoseiV, "#0.0");
    }
    out.SetNumField("l1", rd.rdLen1, "0.00");
    out.SetNumField("l1a", rd.rdL1a, "0.00");
    out.SetNumField("l1b", rd.rdL1b, "0.00");
    out.SetNumField("l2", rd.rdLen2, "0.00");
    out.SetNumField("l2a", rd.rdL2a, "0.00");
    out.SetNumField("l2b", rd.rdL2b, "0.00");
    out.SetNumField("h", rd.rdBlockH, "###0");
    out.SetNumField("d", rd.rdD[1], "###0");
    if (rd.rdRebarCode != 1)
        out.SetNumField("d’", rd.rdDc[1], "###0");
    out.SetNumField("u", rd.rdShiatsu2, "###0");
    out.SetUnitLabelField("（tf／本）");
    out.SetEllField("エル");
    hfd::End(out);
}

// The section number comes in as text, because the chapter of the sizes has fixed numbers and does
// not follow state.ChapterNo.
void WriteAllowableStresses(PrnRtn& out, const ReportState& state, const ResultReportData& rd,
                            const std::string& prefix)
{
    // The last section of the chapter of the sizes: under them when it fits.
    out.ContinueWhenFits();
    hfd::Start(out, state, "H124");
    out.SetTextField("許容応力度", prefix + "　許容応力度");
    out.SetUnitNumField("σck", rd.rdSigmaCk, "##0     ", "#0.0   ");
    out.SetUnitNumField("σca", rd.rdSigmaCa, "##0     ", "#0.0   ");
    out.SetUnitNumField("τca", rd.rdTauCa, "#0.00  ", "0.000 ");
    out.SetUnitNumField("τpa", rd.rdKyoyou4, "#0.00  ", "0.000 ");
    out.SetUnitNumField("τoa", rd.rdTauOa, "#0.0   ", "0.00  ");
    out.SetUnitNumField("σsa", rd.rdSigmaSa, "###0     ", "##0.0   ");
    out.SetUnitLabelField("（kgf／cm");
    hfd::End(out);
}

void WriteBearingCheck(PrnRtn& out, const ReportState& state, const ResultReportData& rd)
{
    // A short chapter: on the sheet before when it fits there.
    out.ContinueWhenFits();
    hfd::Start(out, state, "H131_2");
    hfd::SetTd(out, rd);
    out.SetUnitNumField("qa", rd.rdSiji, "##0.0  ", "###0    ");
    out.SetNumField("l1", rd.rdLen1, "0.00　");
    out.SetNumField("l2", rd.rdLen2, "0.00　");
    out.SetNumField("A", rd.rdSekimen, "##0.00");
    out.SetUnitNumField("q", rd.rdQ, "##0", "###0");
    // An equal pressure passes, so 200 against 200 prints "≦" and "OK". Sign and verdict are taken
    // from one flag and cannot disagree.
    const bool over = rd.rdQ > rd.rdSiji;
    out.SetTextField("比較1", over ? "＞" : "≦");
    out.SetTextField("OK1", over ? "OUT" : "OK");
    out.SetUnitLabelField("（tf／m");
    out.SetUnitLabelField("（tf／本）");
    hfd::End(out);
}

void WriteVirtualBeamWidth(PrnRtn& out, const ReportState& state, const ResultReportData& rd)
{
    // A formula outside the nine has no page: the form control refuses the
    // missing form by name.
    // A short chapter: on the sheet before when it fits there.
    out.ContinueWhenFits();
    hfd::Start(out, state, basHeiPages::VirtualBeamWidthPage(rd));
    out.SetTextField("節", hfd::Chapter(state));
    // The sizes are stored in mm and this page shows m, so 600 prints as 0.600.
    out.SetNumField("u", rd.rdShiatsu2 / 1000.0, "0.000");
    out.SetNumField("d", rd.rdD[1] / 1000.0, "0.000");
    out.SetNumField("b", rd.rdVirtualBeamWidth / 1000.0, "0.000");
    out.SetNumField("h", rd.rdBlockH / 1000.0, "0.000");
    std::string limited;
    // The sentence appears when rdB[0] differs from the virtual width in use. It says that the
    // width is limited by the block's size and states the block width, such as 1.200 for 1200 mm.
    // Otherwise the field is still written, with an empty text.
    if (rd.rdB[0] != rd.rdVirtualBeamWidth) {
        char width[32];
        std::snprintf(width, sizeof width, "%.3f", rd.rdBlockB / 1000.0);
        limited = std::string("しかしながら、仮想梁幅は形状寸法に制限を受けるため ") + width + " (m)とする。";
    }
    out.SetTextField("仮想梁幅", limited);
    hfd::End(out);
}

// Shared by several bodies: codes 3, 4 and 5 select the body's name in the text, and 4 also
// selects the layout with a heading form above. The cross block reaches this with code 4, the flat
// plate block with 3.
void WriteLoads(PrnRtn& out, const ReportState& state, const ResultReportData& rd, int bodyCode)
{
    // The form is chosen before anything is drawn: a case without one stops
    // the report here.
    const std::string page = basHeiPages::LoadPage(rd);
    const std::string ch = hfd::Chapter(state);
    if (bodyCode == 4) {
        // The load page below carries the chapter's heading itself: the
        // heading form stays empty, else the heading would print twice. A
        // short chapter: on the sheet before, the load page at its place
        // under the heading form, when both fit there.
        out.ContinueWhenGroupFits({{state.FormPath + page + ".jfm", "", 2000}});
        hfd::Start(out, state, "Header2");
        out.SetTextField("Setu", "");
        out.EndPage(0);
        // The top of 2000 must equal the one given to ContinueWhenGroupFits; otherwise the space
        // measured is not the space used. The -1 puts the load form on the sheet the heading form
        // has just taken.
        hfd::Start(out, state, page, -1, 2000);
    } else {
        // A short chapter: on the sheet before when it fits there.
        out.ContinueWhenFits();
        hfd::Start(out, state, page);
    }
    out.SetTextField("節", ch);
    hfd::SetTd(out, rd);
    // The loads open their chapter in every body: the flat plate block's
    // virtual beam width is the chapter before.
    out.SetTextField("作用荷重", ch + "．１　作用荷重");
    out.SetTextField("ブロック", bodyCode == 3   ? "平板ブロック"
                                 : bodyCode == 4 ? "十字ブロック"
                                 : bodyCode == 5 ? "連続板"
                                                 : "");
    out.SetNumField("lh", rd.rdLen1, "0.00");
    out.SetNumField("lw", rd.rdLen2, "0.00");
    out.SetNumField("b", rd.rdBlockB / 1000.0, "0.000");
    hfd::SetForce(out, "w1", rd.rdW1);
    hfd::SetForce(out, "w2", rd.rdW2);
    out.SetUnitLabelField("（tf／m）");
    out.SetUnitLabelField("（tf／本）");
    out.SetEllField("エル");
    out.EndPage(0);
    out.NewPage();
}

void WriteMaxForces1(PrnRtn& out, const ReportState& state, const ResultReportData& rd)
{
    // Share 3 means the cross beams bear alone, so the page's main values come from index 2, the
    // overhang is taken from direction 2 and the field is called l2a. Otherwise direction 1 is
    // shown. MaxForces1Page chooses forms 5 to 8 by the same test.
    const bool dir2 = rd.rdShareCode == 3;
    hfd::Start(out, state, basHeiPages::MaxForces1Page(rd));
    out.SetTextField("節", hfd::Chapter(state));
    hfd::SetForce(out, "MmaxA", rd.rdMmax[dir2 ? 2 : 1]);
    hfd::SetForce(out, "SmaxA", rd.rdSmax[dir2 ? 2 : 1]);
    const basHeiPages::Overhang o = basHeiPages::LongerOverhang(rd, dir2 ? 2 : 1, false);
    out.SetNumField(dir2 ? "l2a" : "l1a", o.Length, "#0.00");
    out.SetTextField("LsoeA", o.Label);
    hfd::SetForce(out, "w1", rd.rdW1);
    hfd::SetForce(out, "w2", rd.rdW2);
    // The values of both directions are sent whichever form was chosen.
    hfd::SetForce(out, "Mmax1", rd.rdMmax[1]);
    hfd::SetForce(out, "Smax1", rd.rdSmax[1]);
    hfd::SetForce(out, "Mmax2", rd.rdMmax[2]);
    hfd::SetForce(out, "Smax2", rd.rdSmax[2]);
    out.SetNumField("xm", rd.rdXm, "0.000");
    if (rd.rdXm != 0)
        out.SetTextField("xm式", basHeiPages::MomentPositionRule(rd));
    const int share = rd.rdShareCode >= 1 && rd.rdShareCode <= 3 ? rd.rdShareCode : 1;
    // This has to be the entry MaxForces1Page tested, or the form for a position other than 0
    // could show another direction's value.
    out.SetNumField("xs", rd.rdXs[static_cast<std::size_t>(share - 1)], "0.000");
    out.SetUnitLabelField("（tf・m）");
    out.SetUnitLabelField("（tf）");
    out.SetUnitLabelField("（tf／m）");
    out.SetEllField("エル");
    hfd::End(out);
}

void WriteMaxForces2(PrnRtn& out, const ReportState& state, const ResultReportData& rd)
{
    // The second section of the chapter: under the first when it fits.
    out.ContinueWhenFits();
    hfd::Start(out, state, basHeiPages::MaxForces2Page(rd));
    out.SetTextField("節", hfd::Chapter(state));
    out.SetTextField("モーメント", "の最大曲げモーメント・最大せん断力");
    hfd::SetForce(out, "w2", rd.rdW2);
    const basHeiPages::Overhang o = basHeiPages::LongerOverhang(rd, 2, false);
    out.SetNumField("l2a", o.Length, "#0.00");
    out.SetTextField("LsoeA", o.Label);
    out.SetNumField("xm", rd.rdXm, "0.000");
    if (rd.rdXm != 0)
        out.SetTextField("xm式", basHeiPages::MomentPositionRule(rd));
    // The maximum is sent under two names, as result and as the second direction's value.
    // Direction 2 is fixed here, because the flat plate report calls this when both directions are
    // worked separately.
    hfd::SetForce(out, "MmaxA", rd.rdMmax[2]);
    hfd::SetForce(out, "Mmax2", rd.rdMmax[2]);
    hfd::SetForce(out, "SmaxA", rd.rdSmax[2]);
    hfd::SetForce(out, "Smax2", rd.rdSmax[2]);
    out.SetNumField("xs", rd.rdXs[2], "0.000");
    out.SetUnitLabelField("（tf・m）");
    out.SetUnitLabelField("（tf）");
    out.SetUnitLabelField("（tf／m）");
    out.SetEllField("エル");
    hfd::End(out);
}

void WritePunchingShear(PrnRtn& out, const ReportState& state, const ResultReportData& rd, bool squarePlate,
                        const std::string& dataFolder)
{
    const std::string ch = hfd::Chapter(state);
    hfd::Start(out, state, "H181");
    out.SetTextField("節_1", ch + "．押し抜きせん断応力度");
    out.SetTextField("節_2", ch + "．１　検討条件");
    out.SetTextField("節_3", ch + "．２　検討結果");
    out.SetNumField("umm", rd.rdShiatsu2, "###0");
    out.SetNumField("dmm", rd.rdD[1], "###0");
    // τp is worked in cm in gravitational units (kgf/cm2), in mm in SI: the
    // perimeter and d of its line are stated in those lengths.
    const bool cm = state.PrintUnit != 2;
    // A depth of 150 mm prints as 15.0 in gravitational units and as 150 in SI. PerimeterWorked
    // below receives the same flag, so the formula's lengths match this one.
    out.SetNumField("dcm_1", cm ? rd.rdD[1] / 10.0 : rd.rdD[1], cm ? "##0.0" : "###0");
    out.SetTextField("up_shiki1", basHeiPages::PerimeterFormula(squarePlate));
    out.SetTextField("up_shiki2", basHeiPages::PerimeterWorked(rd, squarePlate, cm));
    out.SetNumField("up_1", rd.rdOUp, "###0.0");
    out.SetNumField("up_2", rd.rdOUp, "###0.0");
    hfd::SetTd(out, rd);
    out.SetUnitNumField("τp", rd.rdOTp, "#0.00", "0.000");
    out.SetUnitNumField("τpa", rd.rdKyoyou4, "#0.00", "0.000");
    const bool holds = basHeiPages::PunchingShearHolds(rd);
    out.SetTextField("比較1", holds ? "≦" : "＞");
    out.SetTextField("OK1", holds ? "OK" : "OUT");
    out.SetUnitLabelField("（kgf／cm");
    out.SetUnitLabelField("cm");
    out.SetUnitLabelField("（cm）");
    out.SetUnitLabelField("（kgf）");
    // A missing figure leaves the field empty; the report goes on.
    out.SetImageField("Zu", dataFolder + (squarePlate ? "Form/OshinukiS.emf" : "Form/OshinukiC.emf"));
    hfd::End(out);
}

// Prints the whole report in a fixed order: checks, title sheet with the stacked summaries, then
// the chapters. PrintKind 2 ends after the list. Most chapters read their number from
// state.ChapterNo, which is advanced between the calls, so moving a chapter means moving its
// increment too.
void PrintFlatPlateBlockReport(PrnRtn& out, HanryokuState& lib)
{
    ReportState& state = lib.Report;
    const ResultReportData& rd = lib.ReportData;
    state.BodyName = "平板ブロック";
    state.PlateName = "独立板";
    const int share = rd.rdShareCode;
    // Checked first because share - 1 is used as an array index just below.
    if (share < 1 || share > 3)
        throw VbError(5, "計算する梁の指定が正しくありません。");
    // Outside PrintKind 1 the stirrup rows are switched on in any case; for the full report they
    // need a stirrup name in the direction being calculated.
    state.PrintStirrup =
        state.PrintKind != 1 || !tarvek::text::IsBlankText(rd.rdResStirrup[static_cast<std::size_t>(share - 1)]) ? 1
                                                                                                                 : 0;
    // The pages are chosen first: a case without one prints nothing.
    if (state.PrintKind == 1) {
        basHeiPages::CheckVirtualBeamWidthPage(rd, basHeiPages::VirtualBeamWidthPage(rd) + ".jfm");
        // The name is thrown away; the call is made for its error. It applies to structure code 1,
        // since the other structure takes its loads from prnNori::WriteLoads.
        if (rd.rdStructCode == 1)
            (void)basHeiPages::LoadPage(rd);
    }

    StateCribRun crib(out, lib);
    CribRun& run = crib.Run();
    PageFormCommonPages common(out, state, CommonPagesValuesOf(lib));

    // Title sheet: the title, the body's summary and the common summary
    // rows stacked on one sheet.
    common.WriteTitlePage(state.PrintKind == 1 ? "平板ブロックの設計計算報告書" : "平板ブロックの設計計算一覧表", "");
    // The summary starts here, under the title. Its top is kept because the elastic summary is
    // given the top and the height used so far, and returns a height measured from that same top.
    long position = 4800;
    const long summaryTop = position;
    position = WriteSummaryForm(out, state, rd, position);
    if (rd.rdStructCode == 2) {
        // The ground constants of the elastic floor stand under the summary.
        position = summaryTop + basCross::WriteElasticSummary(run, summaryTop, position - summaryTop);
        out.EndPage(0);
    }
    common.WriteF100_2(position);
    common.WriteF100_3(position);
    if (state.PrintKind == 1)
        common.WriteF100_4(position);
    out.NewPage();

    if (state.PrintKind == 2) {
        prnNori::WriteList(run);
        return;
    }

    if (rd.rdStructCode == 1) {
        WriteLoadSharingPage(out, state, rd);
        NoriChapterValues safety;
        safety.Type_Han = lib.HanInf.Type_Han;
        safety.WakuCalcType = lib.HanInf.WakuCalcType;
        NoriChapterContext c{out, state, safety};
        // Places the section on the lower part of the sheet that WriteLoadSharingPage left open;
        // the break after it closes that sheet.
        long at = 11500;
        Write113(c, at);
        out.PageBreak();
    } else {
        prnNori::Write111(run);
    }
    WriteDesignLoads(out, state, rd);
    WriteAllowableStresses(out, state, rd, "２．３");
    if (rd.rdStructCode == 2)
        prnNori::Write124(run);
    // -1 is the stored form of true. The bearing check takes a chapter of its own, so the virtual
    // beam width becomes chapter 4 after it and chapter 3 without it.
    if (rd.rdIsSiji == -1) {
        WriteBearingCheck(out, state, rd);
        state.ChapterNo = 4;
    } else {
        state.ChapterNo = 3;
    }
    // The virtual beam width is a chapter of its own, the loads the next.
    WriteVirtualBeamWidth(out, state, rd);
    ++state.ChapterNo;
    // For structure code 1 the loads and the maximum forces are separate chapters, with an
    // increment between them. With the bearing check printed that makes 4 for the width, 5 for the
    // loads, 6 for the forces and 7 for the section check.
    if (rd.rdStructCode == 1) {
        WriteLoads(out, state, rd, 3);
        ++state.ChapterNo;
        WriteMaxForces1(out, state, rd);
        // The second direction has a section of its own when both directions are worked
        // separately; with one bearing alone, WriteMaxForces1 has already shown it.
        if (share == 1) {
            WriteMaxForces2(out, state, rd);
            // After the beams' sections 1 and 2 of the chapter.
            if (rd.rdSectionCode == 1)
                prnNori::WriteN142_5(run, 3);
        }
    } else {
        prnNori::WriteLoads(run);
        prnNori::WriteMomentShear(run);
    }
    ++state.ChapterNo;
    prnNori::WriteSectionCheck(run);
    const bool automatic = rd.AutomaticPrint;
    // The number is advanced inside the condition, so a chapter that is left out leaves no gap in
    // the numbering. The next chapter does the same.
    if (!automatic && (rd.rdPlateCode != 4 || rd.rdPIsCalc != -1)) {
        ++state.ChapterNo;
        prnNori::Write171(run);
    }
    if (lib.SelectTekkin.empty() && rd.rdPIsCalc == -1) {
        ++state.ChapterNo;
        prnNori::Write191(run);
    }
    // An automatic print ends before the punching shear chapter, and the Write171 chapter above is
    // left out for it too.
    if (automatic)
        return;
    ++state.ChapterNo;
    // Plate type 0 is the square plate; it decides the perimeter formula, its worked line and the
    // figure together.
    WritePunchingShear(out, state, rd, lib.Han2Inf.PlateType == 0, ReportDataFolder(lib));
}

} // namespace basHei

} // namespace tarvek::reaction::bodyreports

/*
 * Fills the page forms of the report's chapters from design conditions to moments and shears, out
 * of one block of values computed beforehand. A writer picks its form by the selectors, starts the
 * page, sets the fields by name and closes it; apart from unit scaling, sums of overhangs and βx,
 * the numbers are printed as stored. Writers that open a chapter start a new sheet, while those
 * that go on with one count on the page before them and may share its sheet. The chapter number is
 * read from the report state and not advanced here, so the caller sets it before the writer runs.
 */
#include "reaction/engine/reports/PrnNoriConditions.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/reports/CribFigures.h"

#include <array>
#include <string>

namespace tarvek::reaction::bodyreports {
namespace nori_conditions_detail {

// The start position for a page at the head of a new sheet. Write113 passes a real offset in its
// place, with -1 instead of 0 before it, to stack its form on the open sheet.
constexpr long kFreshSheet = 0;

// Decides the scaling and the pictures wherever a writer branches on units itself. The two
// pictures of SetUnitNumField follow the same split, gravitational first: β per cm takes "0.0000",
// β per m takes "##0.00".
bool Gravitational(const NoriChapterContext& c)
{
    return c.State.PrintUnit == 1;
}

// The elastic foundation has its own set of forms, marked NS; any other Kouzou value takes the N
// set.
std::string Prefix(const NoriChapterContext& c)
{
    return c.Values.Kouzou == 1 ? "NS" : "N";
}

// A page on a new sheet.
void Start(NoriChapterContext& c, const std::string& page)
{
    c.Rtn.StartPage(c.State.FormPath + page + ".jfm", "", 0, kFreshSheet);
}

// A page of a chapter begun on an earlier page: on the sheet that holds
// what came before it when it fits there, else on a new one.
void StartInChapter(NoriChapterContext& c, const std::string& page)
{
    // Has to come before the page starts. The page before has already ended its sheet through
    // EndWithBreak, and this call is what still lets the new page go on there.
    c.Rtn.ContinueWhenFits();
    Start(c, page);
}

// The page closed and the sheet ended, as most chapters end.
void EndWithBreak(NoriChapterContext& c)
{
    c.Rtn.EndPage(0);
    c.Rtn.PageBreak();
}

// The direction a section slot prints: 1 and 2 as such, 0 (the common
// section) direction 1 unless only horizontal beams are computed. Indexing
// by the computed beams gives the same.
int SectionDirection(const NoriChapterContext& c, int k)
{
    if (k == 1 || k == 2)
        return k;
    // Reached for slot 0, and for any value outside 1 and 2, so the result is a usable index in
    // each case.
    return c.Values.Buntan == 2 ? 2 : 1;
}

// The direction of the per-direction load and moment values of a slot.
int ValueDirection(int k)
{
    // Unlike SectionDirection this does not look at Buntan: for slot 0 with horizontal beams
    // alone, SectionDirection gives 2 and this gives 1. The two are therefore not interchangeable,
    // and WriteNS142 uses both side by side.
    return k == 2 ? 2 : 1;
}

void Chapter(NoriChapterContext& c)
{
    c.Rtn.SetTextField("節", FullWidthDigits(c.State.ChapterNo));
}

void Verdict(NoriChapterContext& c, double value, double limit)
{
    // Compares the stored values, not the printed ones. A value equal to its limit passes, with ≦
    // and OK.
    const bool out = value > limit;
    c.Rtn.SetTextField("比較1", out ? "＞" : "≦");
    c.Rtn.SetTextField("判定1", out ? "OUT" : "OK");
}

// SetTdLabel makes the same test on Hosei, so the number and its name Td or Td' agree; a change to
// one needs the same change in the other.
double TdPrinted(const NoriChapterValues& v)
{
    return v.Hosei == 0 ? v.Td : v.TdDash;
}

// Unpacks directions 1 and 2 from the arrays into the figure's separate members. Index 0 is not
// handed on.
LoadFigureValues LoadFigureOf(const NoriChapterValues& v)
{
    LoadFigureValues f;
    f.Kouzou = v.Kouzou;
    f.Buntan = v.Buntan;
    f.TypeW = v.Type_w;
    f.TypeLh = v.Type_lh;
    f.TypeLw = v.Type_lw;
    f.KajuuBuntan = v.KajuuBuntan;
    f.Spans1 = v.Spans[1];
    f.Spans2 = v.Spans[2];
    f.L1 = v.L[1];
    f.L2 = v.L[2];
    f.La1 = v.La[1];
    f.Lb1 = v.Lb[1];
    f.La2 = v.La[2];
    f.Lb2 = v.Lb[2];
    f.Lh = v.Lh;
    f.Lw = v.Lw;
    return f;
}

// Builds the paragraph on how the beams bear the anchor load as four lines, broken by hand to the
// form's width. A selector combination without a text leaves its lines empty.
void LoadSharing(NoriChapterContext& c)
{
    const auto& v = c.Values;
    std::array<std::string, 4> line;
    if (v.Kouzou == 0 && v.Buntan == 0) {
        switch (v.Type_w) {
        case 0:
            line[0] = "アンカー１本あたりの荷重を負担するのり枠長で均等配分する。";
            break;
        case 1:
            line[0] = "アンカー１本あたりの荷重を負担するのり枠面積で均等配分する。";
            break;
        case 2:
            line[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。";
            line[1] = "ただし、アンカー荷重は縦梁、あるいは横梁の１方向の梁で負担するものとし、";
            break;
        case 3:
            line[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。";
            line[1] = "ただし、アンカー荷重は縦梁、および横梁の２方向の梁で負担するものとし、";
            break;
        default:
            break;
        }
        if (v.Type_w == 2 || v.Type_w == 3) {
            if (v.Type_lh == 0 && v.Type_lw == 0) {
                line[2] = "作用荷重は縦枠、横枠とも全アンカー力をのり枠長で均等配分する。";
            } else if (v.Type_lh == 0 && v.Type_lw == 1) {
                line[2] = "縦梁への作用荷重は、全アンカー力をのり枠長で均等配分し、横梁への作用荷重は、";
                line[3] = "連続梁と考え、１本のアンカー力をスパン長で均等配分する。";
            } else if (v.Type_lh == 1 && v.Type_lw == 0) {
                line[2] = "縦梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配分し、";
                line[3] = "横梁への作用荷重は、全アンカー力をのり枠長で均等配分する。";
            } else if (v.Type_lh == 1 && v.Type_lw == 1) {
                line[2] = "縦梁、横梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配";
                line[3] = "分する。";
            }
        }
    } else if (v.Kouzou == 0 && (v.Buntan == 1 || v.Buntan == 2)) {
        // With one direction computed Type_w plays no part; the sharing type of that direction
        // alone decides the wording.
        const bool vertical = v.Buntan == 1;
        const std::int16_t type = vertical ? v.Type_lh : v.Type_lw;
        line[0] = vertical ? "応力計算は縦梁において行うものとする。" : "応力計算は横梁において行うものとする。";
        const std::string head = vertical ? "ただし、アンカー荷重は縦梁の１方向の梁で負担するものとし、作用荷重は、"
                                          : "ただし、アンカー荷重は横梁の１方向の梁で負担するものとし、作用荷重は、";
        // The line break falls inside a word here: "全ア" ends one field and "ンカー力" begins the next.
        // The two halves have to be edited together, in both branches.
        if (type == 0) {
            line[1] = head + "全ア";
            line[2] = "ンカー力をのり枠長で均等配分する。";
        } else if (type == 1) {
            line[1] = head + "連続";
            line[2] = "梁と考え、１本のアンカー力をスパン長で均等配分する。";
        }
    } else if (v.Kouzou == 1) {
        if (v.Buntan == 0) {
            if (v.KajuuBuntan == 0) {
                line[0] = "梁に作用する集中荷重を縦横２方向の梁で負担する。この際各々の梁に作用する力";
                line[1] = "は、縦横の分担率で配分する。";
            } else if (v.KajuuBuntan == 1 || v.KajuuBuntan == 2) {
                line[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重";
                line[1] = v.KajuuBuntan == 1 ? "は縦梁、あるいは横梁の１方向の梁で負担する。"
                                             : "は縦梁、および横梁の２方向の梁で負担する。";
            }
        } else if (v.Buntan == 1) {
            line[0] = "作用荷重は縦梁の１方向で負担する。";
        } else if (v.Buntan == 2) {
            line[0] = "作用荷重は横梁の１方向で負担する。";
        }
    }
    // Fields count from 1 and the array from 0. The unused lines are set too, as empty texts.
    for (int i = 0; i < 4; ++i)
        c.Rtn.SetTextField("荷重負担" + std::to_string(i + 1), line[i]);
}

// The larger overhang first, with its labels, for the moment pages.
void Overhangs(NoriChapterContext& c, int d)
{
    const double a = c.Values.La[d];
    const double b = c.Values.Lb[d];
    const std::string n = std::to_string(d);
    // The fields l1a and l1b mean larger and smaller, not side a and side b; the labels tell which
    // side it was. For direction 1 with La 1.20 and Lb 1.50, l1a prints 1.50, l1b prints 1.20,
    // LsoeA reads "1ｂ", LsoeB "1ａ" and AorB "B". Equal overhangs count as a first.
    const bool aFirst = a >= b;
    c.Rtn.SetNumField("l" + n + "a", aFirst ? a : b, "#0.00");
    c.Rtn.SetNumField("l" + n + "b", aFirst ? b : a, "#0.00");
    c.Rtn.SetTextField("LsoeA", n + (aFirst ? "ａ" : "ｂ"));
    c.Rtn.SetTextField("LsoeB", n + (aFirst ? "ｂ" : "ａ"));
    c.Rtn.SetTextField("AorB", aFirst ? "A" : "B");
}

// The second digit of a moment page by the number of spans (no digit 5).
int SpanDigit(double spans)
{
    if (spans == 0)
        return 1;
    if (spans == 1)
        return 2;
    if (spans == 2)
        return 3;
    if (spans == 3)
        return 4;
    // Four spans and more share one form. The comparisons above are exact, so a span count that is
    // not a whole number from 0 to 3 ends here as well.
    return 6;
}

void Write142(NoriChapterContext& c, int d)
{
    const auto& v = c.Values;
    // A stored position of 0 stands for no position to print. The same flag chooses the form and,
    // further down, whether x is set, so the field and its form stay together.
    const bool atX = v.SmaxX[d] != 0;
    // The first digit is 1 or 2 for direction 1 and 3 or 4 for direction 2, the higher one when x
    // is printed; the second comes from the spans. Direction 2 with x 0.85 and three spans gives
    // N142_44, direction 1 without x and without spans N142_11.
    const int first = (d == 1 ? 1 : 3) + (atX ? 1 : 0);
    StartInChapter(c, "N142_" + std::to_string(first) + std::to_string(SpanDigit(v.Spans[d])));

    const double spans = v.Spans[d];
    constexpr const char* kG = "##0.000";
    constexpr const char* kS = "###0.00";
    // The letters of the fields do not follow those of the values. Without a span the A fields
    // take the c values; with one span SmaxA still takes Smaxc while Smaxa goes to SmaxAdash; from
    // two spans on SmaxA takes Smaxa.
    if (spans == 0) {
        c.Rtn.SetUnitNumField("MmaxA", v.Mmaxc[d], kG, kS);
        c.Rtn.SetUnitNumField("SmaxA", v.Smaxc[d], kG, kS);
    } else if (spans == 1) {
        c.Rtn.SetUnitNumField("MmaxC", v.Mmaxc[d], kG, kS);
        c.Rtn.SetUnitNumField("MmaxA", v.Mmaxa[d], kG, kS);
        c.Rtn.SetUnitNumField("SmaxA", v.Smaxc[d], kG, kS);
        c.Rtn.SetUnitNumField("SmaxAdash", v.Smaxa[d], kG, kS);
    } else {
        // Two or more spans have no second shear at the overhang: the field
        // stays empty rather than printing a value with no source.
        c.Rtn.SetUnitNumField("MmaxC", v.Mmaxc[d], kG, kS);
        c.Rtn.SetUnitNumField("MmaxA", v.Mmaxa[d], kG, kS);
        c.Rtn.SetUnitNumField("SmaxC", v.Smaxc[d], kG, kS);
        c.Rtn.SetUnitNumField("SmaxA", v.Smaxa[d], kG, kS);
    }
    Overhangs(c, d);
    // The horizontal beams' page carries no number of its own: it goes on
    // under the section heading of the vertical beams' page, or stands
    // under that heading whole ("段") when it is the only one.
    if (d == 1)
        Chapter(c);
    // When both directions are computed the vertical page has taken (1), so this page is (2) with
    // an empty heading. Alone in chapter 4 it is headed "４．２ …" and numbered (1).
    if (d == 2) {
        // The section of the chapter, numbered by the chapter itself: the
        // load section is its first.
        c.Rtn.SetTextField("段", v.Buntan == 2
                                     ? FullWidthDigits(c.State.ChapterNo) + "．２ 最大曲げモーメント・最大せん断力"
                                     : std::string());
        c.Rtn.SetTextField("カッコ", v.Buntan == 2 ? "(1)" : "(2)");
        c.Rtn.SetNumField("l2", v.L[2], "0.00");
        c.Rtn.SetUnitNumField("w2", v.W[2], "0.000", "#0.00");
    } else {
        c.Rtn.SetNumField("l1", v.L[1], "#0.00");
        c.Rtn.SetUnitNumField("w1", v.W[1], "##0.000", "#0.00");
    }
    if (atX)
        c.Rtn.SetNumField("x", v.SmaxX[d], "0.000");
    const std::string n = std::to_string(d);
    c.Rtn.SetUnitNumField("Smax" + n, v.Smax[d], kG, kS);
    c.Rtn.SetUnitNumField("Mmax" + n, v.Mmax[d], kG, kS);
    // With two spans or more the page works the moments by the coefficients;
    // with fewer, out of the overhangs and the one span.
    std::int16_t direction = static_cast<std::int16_t>(d);
    // The guard is needed because SetBeamCoefficients treats any count other than 2 and 3 as a
    // beam of many spans, and would print those fractions for 0 or 1 span too. It takes its
    // direction by reference, hence the local variable.
    if (spans >= 2)
        SetBeamCoefficients(c, direction);
    c.Rtn.SetUnitLabelField("（tf／m）"); // the load's unit
    c.Rtn.SetUnitLabelField("（tf）");
    c.Rtn.SetUnitLabelField("（tf・m）");
    c.Rtn.SetEllField("エル");
    EndWithBreak(c);
}

} // namespace nori_conditions_detail

using namespace nori_conditions_detail;

// Supplies the wording alone and rounds nothing. It has to match the pictures Write131 prints q
// with: one decimal in gravitational units, none otherwise.
std::string GroundPressureRounding(bool gravitational)
{
    return gravitational ? "小数第２位以下を切り上げる。）" : "小数点以下を切り上げる。）";
}

// β is first cut to the two decimals the page shows, so the printed product can be recomputed from
// the printed factors. With β 1.2345 and x 0.5 the result is 1.23 × 0.5 = 0.615, where the full
// value would give 0.617.
double BetaX(double betaPerMetre, double x)
{
    return vb::Val(vb::Format(betaPerMetre, "##0.00")) * x;
}

void SetTdLabel(NoriChapterContext& c)
{
    c.Rtn.SetTextField("Td名", c.Values.Hosei == 0 ? "Td" : "Td'");
}

// MmaxHosei 1 marks a reduced moment, the same test by which WriteNS142 chooses a form with M'max.
void SetMmaxLabel(NoriChapterContext& c)
{
    c.Rtn.SetTextField("Mmax名", c.Values.MmaxHosei == 1 ? "M'max" : "Mmax");
}

std::string CalculatedMember(const std::string& bodyName, int typeHan)
{
    // Besides choosing the wording, this test keeps the index into the type names at 0 or 1.
    if (typeHan != 0 && typeHan != 1)
        return bodyName;
    return bodyName + "（" + BodyTypeNames()[static_cast<std::size_t>(typeHan)] + "）";
}

void Write111(NoriChapterContext& c)
{
    const auto& v = c.Values;
    std::string page;
    long at = 0;
    // The form and the offset are a pair: the offset is where Write113 stacks its form under this
    // one. N111_0 is used with two offsets, 12500 for both directions and 12000 for one. N111_1
    // goes with the lowest start, 17500, and also gets the taller load figure, 69 against 46.
    if (v.Kouzou == 1) {
        page = "NS111_0";
        at = 12000;
    } else if (v.Buntan == 0 && (v.Type_w == 2 || v.Type_w == 3)) {
        page = "N111_0";
        at = 12500;
    } else if (v.Buntan == 0) {
        page = "N111_1";
        at = 17500;
    } else {
        page = "N111_0";
        at = 12000;
    }
    Start(c, page);
    c.Rtn.SetTextField("枠1", c.State.BodyName + "工の設計計算");
    c.Rtn.SetTextField("部材名", CalculatedMember(c.State.BodyName, v.Type_Han));
    LoadSharing(c);
    if (v.Kouzou == 0 && v.Buntan == 0 && (v.Type_w == 0 || v.Type_w == 1))
        c.Rtn.SetEllField("エル");
    // The load's way to the beams, drawn in the room above the design method.
    SetFigureField(c.Rtn, c.State, "LoadFigure", LoadFigure(LoadFigureOf(v), 150, page == "N111_1" ? 69 : 46));
    c.Rtn.EndPage(0);
    // This page is closed but its sheet is still open, which the stacking relies on. The sheet is
    // ended afterwards, since Write113 closes just its own page.
    Write113(c, at);
    c.Rtn.PageBreak();
}

void Write113(NoriChapterContext& c, long& position)
{
    const auto& v = c.Values;
    // The limit-state form is for types up to 1 with WakuCalcType 0. Another body gets the
    // allowable-stress text whatever its WakuCalcType holds: type 2 with 0 still prints N113.
    if (v.Type_Han > 1 || v.WakuCalcType != 0) {
        c.Rtn.StartPage(c.State.FormPath + "N113.jfm", "", -1, position);
        const std::string x = v.Type_Han == 0 || v.Type_Han == 1 ? "のり枠" : "反力体";
        c.Rtn.SetTextField("Text1", "許容応力度設計法(仕様規定型)にて、" + x + "の安全性を検討する。");
        c.Rtn.SetTextField("Text2", x + "の強度は、各部材の応力度がそれぞれの許容応力度以下であることを検討することに"
                                        "よって確かめるものとする。");
        c.Rtn.SetTextField("Text3", "検討する" + x + "の応力度は次のとおりとする。");
        // Punching shear is listed for types 2 and 4; for the others the line is set to an empty
        // text.
        c.Rtn.SetTextField("Oshinuki", v.Type_Han == 2 || v.Type_Han == 4 ? "・押し抜きせん断応力度" : "");
    } else {
        c.Rtn.StartPage(c.State.FormPath + "N113Seinou.jfm", "", -1, position);
    }
    // No page break follows, so a caller can go on with the sheet and must end it itself.
    c.Rtn.EndPage(0);
}

void Write121(NoriChapterContext& c)
{
    const auto& v = c.Values;
    const bool doubleBars = v.Type_Haikin == 1;
    const bool perDirection = v.Type_Danmen == 1;
    // Gives 1 for single bars with a section per direction, 2 for single bars with one section,
    // and 3 and 4 for the same pair with double bars. A corrected anchor force adds the "e": a
    // continuous beam with double bars and one section then prints N121e_4.
    const int digit = (doubleBars ? 3 : 1) + (perDirection ? 0 : 1);
    Start(c, Prefix(c) + "121" + (v.Hosei == 1 ? "e_" : "_") + std::to_string(digit));
    c.Rtn.SetUnitNumField("Td", v.Td, "##0.00", "###0.0");
    c.Rtn.SetTextField("枠1", c.State.BodyName + "の形状寸法");
    if (v.Hosei == 1) {
        c.Rtn.SetNumField("ζ", v.HoseiH, "#0.0");
        c.Rtn.SetNumField("φ", v.HoseiV, "#0.0");
        c.Rtn.SetUnitNumField("Tddash", v.TdDash, "##0.00", "###0.0");
    }
    // A continuous beam is described by its span counts and L, an elastic foundation by Length;
    // the overhangs below are common to both.
    if (v.Kouzou == 0) {
        c.Rtn.SetNumField("l1n", v.Spans[1], "##0   ");
        c.Rtn.SetNumField("l2n", v.Spans[2], "##0   ");
        c.Rtn.SetNumField("l1", v.L[1], "0.00");
        c.Rtn.SetNumField("l2", v.L[2], "0.00");
    } else {
        c.Rtn.SetNumField("l1", v.Length[1], "0.00");
        c.Rtn.SetNumField("l2", v.Length[2], "0.00");
    }
    c.Rtn.SetNumField("l1a", v.La[1], "0.00");
    c.Rtn.SetNumField("l1b", v.Lb[1], "0.00");
    c.Rtn.SetNumField("l2a", v.La[2], "0.00");
    c.Rtn.SetNumField("l2b", v.Lb[2], "0.00");
    constexpr const char* kMm = "###0   ";
    if (perDirection) {
        for (int d = 1; d <= 2; ++d) {
            const std::string n = std::to_string(d);
            c.Rtn.SetNumField("b" + n, v.B[d], kMm);
            c.Rtn.SetNumField("h" + n, v.H[d], kMm);
            c.Rtn.SetNumField("d" + n, v.D[d], kMm);
            if (doubleBars)
                c.Rtn.SetNumField("d" + n + "dash", v.Dc[d], kMm);
        }
    } else {
        // The common section is read from a computed direction: index 2 when only horizontal beams
        // are computed, otherwise 1.
        const int s = SectionDirection(c, 0);
        c.Rtn.SetNumField("b", v.B[s], kMm);
        c.Rtn.SetNumField("h", v.H[s], kMm);
        c.Rtn.SetNumField("d", v.D[s], kMm);
        if (doubleBars)
            c.Rtn.SetNumField("ddash", v.Dc[s], kMm);
    }
    c.Rtn.SetUnitLabelField("（tf／本）");
    c.Rtn.SetEllField("エル");
    EndWithBreak(c);
}

void Write123(NoriChapterContext& c)
{
    const auto& v = c.Values;
    // The material name goes into four of the titles, so the page suits any frame material without
    // a form of its own.
    const std::string& w = v.FrameMaterial;
    // The materials are the last section of the shape chapter.
    StartInChapter(c, "N123");
    // After the anchor force and the shape (2.1, 2.2): the crib frame's
    // pages and the cross block's own printed pages both have the two.
    c.Rtn.SetTextField("小節", "３");
    c.Rtn.SetTextField("Titleσck", w + "の設計基準強度");
    c.Rtn.SetTextField("Titleσca", w + "の許容圧縮応力度");
    c.Rtn.SetTextField("Titleτca", w + "の許容せん断応力度");
    c.Rtn.SetTextField("Titleτoa", "鉄筋と" + w + "の許容付着応力度");
    c.Rtn.SetUnitNumField("σck", v.SigmaCk, "##0    ", "#0.0  ");
    c.Rtn.SetUnitNumField("σca", v.SigmaCa, "##0    ", "#0.0  ");
    c.Rtn.SetUnitNumField("τca", v.TauCa, "#0.00 ", "0.000");
    c.Rtn.SetUnitNumField("τoa", v.TauOa, "#0.0  ", "0.00 ");
    c.Rtn.SetUnitNumField("σsa", v.SigmaSa, "###0    ", "##0.0  ");
    // The stresses' unit on the page.
    c.Rtn.SetUnitLabelField("（kgf／cm");
    EndWithBreak(c);
}

void Write124(NoriChapterContext& c)
{
    const auto& v = c.Values;
    // These constants belong to the elastic foundation. For a continuous beam the call returns
    // before a page is started, so nothing is printed and no sheet is ended.
    if (v.Kouzou != 1)
        return;
    const bool g = Gravitational(c);
    // Turns the stored millimetres into cm or m for this page: a width of 300 prints as 30.0 in
    // gravitational units and as 0.300 otherwise.
    const double x = g ? 10.0 : 1000.0;
    // A loaded area of 0 means there is no formula to show. The flag picks the form and later
    // decides whether the formula's fields are set, so both uses must stay in step.
    const bool withArea = v.J_Av > 0;
    Start(c, withArea ? "NS124_2" : "NS124_4");
    c.Rtn.SetTextField("枠1", c.State.BodyName + "の設計条件");
    // Empty when both directions are computed, else the number of the one direction.
    c.Rtn.SetTextField("soeji", v.Buntan == 0 ? std::string() : std::to_string(v.Buntan));
    c.Rtn.SetTextField("項", v.WakuCalcType == 0 && v.Type_Han < 2 ? "３" : "４");
    c.Rtn.SetTextField("フィールド", g ? "" : "×10");
    c.Rtn.SetTextField("乗", g ? "" : "4");
    c.Rtn.SetNumField("K_1", v.Jiban, "###0.0");
    c.Rtn.SetNumField("E", v.HariDan, "##0.0");
    // The reaction coefficient from E0 over the loaded area: only its page
    // shows the formula's values.
    if (withArea) {
        c.Rtn.SetTextField("30", g ? "30" : "0.3");
        c.Rtn.SetNumField("アルファ", v.J_Alfa, "#0");
        c.Rtn.SetNumField("アルファ_2", v.J_Alfa, "#0");
        c.Rtn.SetUnitNumField("E0", v.J_Eo, "#####0", "#######0");
        c.Rtn.SetUnitNumField("E0_2", v.J_Eo, "#####0", "#######0");
        c.Rtn.SetNumField("Bv", v.J_Bv, g ? "##0.00" : "0.0000");
        c.Rtn.SetNumField("Av", v.J_Av, g ? "#####0" : "#0.0000");
        c.Rtn.SetNumField("Av_2", v.J_Av, g ? "#####0" : "#0.0000");
    }
    c.Rtn.SetTextField("Eべき乗", g ? "5" : "7");
    // K_1 above prints the stored figure, followed by "×10" and "4" in SI units; these two fields
    // print it written out. A stored 5.0 is thus 5.0 ×10 to the 4th in K_1 and 50000 here. In
    // gravitational units the three fields are alike.
    for (const char* k : {"K_2", "K_3"}) {
        if (g)
            c.Rtn.SetNumField(k, v.Jiban, "###0.0");
        else
            c.Rtn.SetNumField(k, v.Jiban * 10000.0, "#######0");
    }
    const char* sizePicture = g ? "##0.0" : "0.000";
    const int s = SectionDirection(c, 0);
    c.Rtn.SetNumField("b", v.B[s] / x, sizePicture);
    c.Rtn.SetNumField("h", v.H[s] / x, sizePicture);
    c.Rtn.SetNumField("b1", v.B[1] / x, sizePicture);
    c.Rtn.SetNumField("b2", v.B[2] / x, sizePicture);
    c.Rtn.SetNumField("h1", v.H[1] / x, sizePicture);
    c.Rtn.SetNumField("h2", v.H[2] / x, sizePicture);
    c.Rtn.SetUnitNumField("I", v.I[s], "#0.00", "#0.00");
    c.Rtn.SetUnitNumField("I1", v.I[1], "#0.00", "#0.00");
    c.Rtn.SetUnitNumField("I2", v.I[2], "#0.00", "#0.00");
    for (const char* k : {"Iべき乗", "I1べき乗", "I2べき乗"})
        c.Rtn.SetTextField(k, g ? "5" : "-3");
    c.Rtn.SetUnitNumField("β", v.Beta[s], "0.0000", "##0.00");
    c.Rtn.SetUnitNumField("β1", v.Beta[1], "0.0000", "##0.00");
    c.Rtn.SetUnitNumField("β2", v.Beta[2], "0.0000", "##0.00");
    c.Rtn.SetUnitLabelField("（kgf／cm1");
    c.Rtn.SetUnitLabelField("cm／m");
    EndWithBreak(c);
}

void Write131(NoriChapterContext& c)
{
    const auto& v = c.Values;
    Start(c, v.Type_Danmen == 0 ? "N131_3" : "N131_4");
    c.Rtn.SetUnitNumField("qa", v.Siji, "##0.0 ", "###0  ");
    for (int d = 1; d <= 2; ++d) {
        double length = v.Length[d];
        // A continuous beam with no L takes the sum of its overhangs instead: L 0 with La 1.20 and
        // Lb 1.00 prints 2.20. An elastic foundation keeps Length.
        if (v.Kouzou == 0)
            length = v.L[d] > 0 ? v.L[d] : v.La[d] + v.Lb[d];
        c.Rtn.SetNumField("l" + std::to_string(d), length, "0.00");
    }
    // One section works its area with b, a section per direction with b1
    // and b2.
    if (v.Type_Danmen == 0) {
        c.Rtn.SetNumField("b", v.B[SectionDirection(c, 0)] / 1000.0, "0.000");
    } else {
        c.Rtn.SetNumField("b1", v.B[1] / 1000.0, "0.000");
        c.Rtn.SetNumField("b2", v.B[2] / 1000.0, "0.000");
    }
    // The area is printed as stored and not worked out from the lengths and widths set above, so
    // it must already agree with them.
    c.Rtn.SetNumField("A", v.Sekimen, "#0.00");
    c.Rtn.SetUnitNumField("Td", TdPrinted(v), "##0.00", "###0.0");
    c.Rtn.SetUnitNumField("q", v.Q, "##0.0", "###0");
    c.Rtn.SetTextField("q丸め", GroundPressureRounding(Gravitational(c)));
    Verdict(c, v.Q, v.Siji);
    SetTdLabel(c);
    c.Rtn.SetUnitLabelField("（tf／m");
    c.Rtn.SetUnitLabelField("（tf）"); // the anchor force's unit
    c.Rtn.SetEllField("エル");
    EndWithBreak(c);
}

void Write141(NoriChapterContext& c)
{
    const auto& v = c.Values;
    std::string name;
    if (v.Buntan == 0) {
        // Counts the four pairs of Type_lh and Type_lw from 1 to 4, and the last digit is Type_w
        // plus one. Type_lh 1, Type_lw 0 and Type_w 2 give 3 and 3, so the form is N141_133. With
        // one direction Type_w is not read and just that direction's sharing type chooses between
        // two forms.
        const int second = 1 + (v.Type_lh == 1 ? 2 : 0) + (v.Type_lw == 1 ? 1 : 0);
        name = "141_1" + std::to_string(second) + std::to_string(v.Type_w + 1);
    } else if (v.Buntan == 1) {
        name = v.Type_lh == 1 ? "141_225" : "141_215";
    } else {
        name = v.Type_lw == 1 ? "141_327" : "141_317";
    }
    Start(c, "N" + name);
    Chapter(c);
    // The body's name ends its line ("荷重の作用する部材：のり枠").
    c.Rtn.SetTextField("枠2", c.State.BodyName);
    // The vertical beams' fields are set when those beams are computed, the horizontal ones in the
    // block below by the mirrored test; with both directions both blocks run.
    if (v.Buntan == 0 || v.Buntan == 1) {
        c.Rtn.SetNumField("l1", v.L[1], "0.00");
        c.Rtn.SetNumField("l1a", v.La[1], "0.00");
        c.Rtn.SetNumField("l1b", v.Lb[1], "0.00");
        c.Rtn.SetNumField("l1n1", v.Spans[1], "#0");
        // A beam whose anchors share its whole length works the length one
        // anchor bears out of its spans (n enters it again).
        if (v.Type_lh == 0)
            c.Rtn.SetNumField("l1n2", v.Spans[1], "#0");
        c.Rtn.SetNumField("lh", v.Lh, "#0.00");
    }
    if (v.Buntan == 0 || v.Buntan == 2) {
        c.Rtn.SetNumField("l2", v.L[2], "0.00");
        c.Rtn.SetNumField("l2a", v.La[2], "0.00");
        c.Rtn.SetNumField("l2b", v.Lb[2], "0.00");
        c.Rtn.SetNumField("l2n1", v.Spans[2], "#0");
        if (v.Type_lw == 0)
            c.Rtn.SetNumField("l2n2", v.Spans[2], "#0");
        c.Rtn.SetNumField("lw", v.Lw, "#0.00");
    }
    SetTdLabel(c);
    c.Rtn.SetUnitNumField("Td", TdPrinted(v), "##0.00", "###0.0");
    // The frame width spreads the load over the area only on the pages of
    // both directions; one direction's pages have no such field.
    if (v.Buntan == 0 && v.Type_w == 1)
        c.Rtn.SetNumField("b", v.B[1] / 1000.0, "0.000");
    if (v.Buntan == 0 || v.Buntan == 1)
        c.Rtn.SetUnitNumField("w1", v.W[1], "0.000", "#0.00");
    if (v.Buntan == 0 || v.Buntan == 2)
        c.Rtn.SetUnitNumField("w2", v.W[2], "0.000", "#0.00");
    c.Rtn.SetUnitLabelField("（tf／m）");
    c.Rtn.SetUnitLabelField("（tf）"); // the anchor force's unit
    c.Rtn.SetEllField("エル");
    EndWithBreak(c);
}

void WriteNS141(NoriChapterContext& c)
{
    const auto& v = c.Values;
    // No page exists for a sharing outside the three choices: nothing is
    // printed rather than a page of another choice.
    if (v.KajuuBuntan < 0 || v.KajuuBuntan > 2)
        return;
    // The forms are numbered from 2, so sharing 0, 1 and 2 print NS141_2, NS141_3 and NS141_4.
    Start(c, "NS141_" + std::to_string(v.KajuuBuntan + 2));
    Chapter(c);
    c.Rtn.SetTextField("枠1", c.State.PlateName + "に作用する荷重");
    SetTdLabel(c);
    c.Rtn.SetUnitNumField("Td", TdPrinted(v), "##0.00", "###0.0");
    // Sharing by ratio shows how the ratios arise, with each overhang counted up to 1/β at most.
    // With 1/β 1.50 an overhang of 2.00 prints 1.50 and one of 1.20 stays as it is.
    if (v.KajuuBuntan == 0) {
        // 1/beta not known (0): the overhangs as they are, never cut to 0.
        auto limited = [&](double length) { return v.InvBeta > 0 && length > v.InvBeta ? v.InvBeta : length; };
        c.Rtn.SetNumField("l1a", limited(v.La[1]), "#0.00");
        c.Rtn.SetNumField("l1b", limited(v.Lb[1]), "#0.00");
        c.Rtn.SetNumField("l2a", limited(v.La[2]), "#0.00");
        c.Rtn.SetNumField("l2b", limited(v.Lb[2]), "#0.00");
        c.Rtn.SetNumField("Dv", v.BuntanRitsu[1], "0.000");
        c.Rtn.SetNumField("Dh", v.BuntanRitsu[2], "0.000");
        c.Rtn.SetNumField("1／β", v.InvBeta, "#0.00");
    }
    // Sharing by ratio prints a load for each direction; the other two choices print the one load
    // p1.
    c.Rtn.SetUnitNumField("p1", v.P[1], "##0.000", "###0.00");
    if (v.KajuuBuntan == 0)
        c.Rtn.SetUnitNumField("p2", v.P[2], "##0.000", "###0.00");
    // p is the anchor's load at the crossing, a force like the anchor's.
    c.Rtn.SetUnitLabelField("（tf）");
    // The overhangs by the sharing ratios stand with their script l.
    if (v.KajuuBuntan == 0)
        c.Rtn.SetEllField("エル");
    EndWithBreak(c);
}

void Write142_1(NoriChapterContext& c)
{
    Write142(c, 1);
}

void Write142_3(NoriChapterContext& c)
{
    Write142(c, 2);
}

// Sets the fractions of the moment and shear formulas by span count and by the chosen coefficient
// types. Two spans with both types 0 print 1/8 and 5/8; three spans print 1/10 and 3/5 for each of
// the types 0 to 2. The direction is read and not changed.
void SetBeamCoefficients(NoriChapterContext& c, std::int16_t& d)
{
    const auto& v = c.Values;
    const double spans = v.Spans[d == 2 ? 2 : 1];
    // A denominator left at 0 means that no fraction is known for the type. The tests at the end
    // then leave both fields of that fraction unset, so no 0/0 is printed.
    int mn = 0, md = 0, sn = 0, sd = 0;
    const std::int16_t tm = v.Type_Mmax;
    const std::int16_t ts = v.Type_Smax;
    if (spans == 2) {
        if (tm == 0 || tm == 2)
            mn = 1, md = 8;
        else if (tm == 1)
            mn = 1, md = 10;
        if (ts == 0 || ts == 2)
            sn = 5, sd = 8;
        else if (ts == 1)
            sn = 3, sd = 5;
    } else if (spans == 3) {
        if (tm >= 0 && tm <= 2)
            mn = 1, md = 10;
        if (ts >= 0 && ts <= 2)
            sn = 3, sd = 5;
    } else {
        if (tm == 0)
            mn = 1, md = 9;
        else if (tm == 1)
            mn = 1, md = 10;
        else if (tm == 2)
            mn = 3, md = 28;
        if (ts == 0 || ts == 1)
            sn = 3, sd = 5;
        else if (ts == 2)
            sn = 17, sd = 28;
    }
    if (md != 0) {
        c.Rtn.SetNumField("Mnume", mn, "#0");
        c.Rtn.SetNumField("Mdeno", md, "#0");
    }
    if (sd != 0) {
        c.Rtn.SetNumField("Snume", sn, "#0");
        c.Rtn.SetNumField("Sdeno", sd, "#0");
    }
}

std::string GoverningForcesHeading(int chapter, int section, bool word)
{
    const std::string title = "設計断面力（縦梁、横梁のうち大きい方の値を用いる）";
    if (section <= 0)
        return "(3) " + title;
    if (word)
        return std::to_string(chapter) + "." + std::to_string(section) + "　" + title;
    return FullWidthDigits(static_cast<std::int16_t>(chapter)) + "．" +
           FullWidthDigits(static_cast<std::int16_t>(section)) + " " + title;
}

void WriteN142_5(NoriChapterContext& c, int section)
{
    const auto& v = c.Values;
    StartInChapter(c, "N142_5");
    c.Rtn.SetTextField("段", GoverningForcesHeading(c.State.ChapterNo, section, false));
    // Index 0 holds the governing moment and shear. The larger of the two beams was chosen before
    // the report, and nothing is compared here.
    c.Rtn.SetUnitNumField("Mmax", v.Mmax[0], "##0.000", "###0.00");
    c.Rtn.SetUnitNumField("Smax", v.Smax[0], "##0.000", "###0.00");
    SetMmaxLabel(c);
    c.Rtn.SetUnitLabelField("（tf）");
    c.Rtn.SetUnitLabelField("（tf・m）");
    EndWithBreak(c);
}

void WriteNS142(NoriChapterContext& c, std::int16_t& k, std::int16_t& sub)
{
    const auto& v = c.Values;
    // Section values (height, β) are indexed by s, loads and moment steps by e. They can differ
    // for slot 0, so a newly added value needs the index of its own kind.
    const int s = SectionDirection(c, k);
    const int e = ValueDirection(k);
    const bool reduced = v.MmaxHosei == 1;
    const bool limited = reduced && v.MmaxHoseiLimit == 1;
    // The limit flag counts only together with the reduction, which makes three forms: reduction
    // with limit, reduction alone, none. The blocks below test the same two flags, so each form
    // gets its own fields.
    StartInChapter(c, limited ? "NS142_1" : reduced ? "NS142_2" : "NS142_3");
    c.Rtn.SetTextField("段", FullWidthDigits(c.State.ChapterNo) + "．" + FullWidthDigits(sub) + " " +
                                 (k == 1   ? "縦"
                                  : k == 2 ? "横"
                                           : ""));
    c.Rtn.SetTextField("枠1", c.State.PlateName);
    constexpr const char* kG = "##0.000";
    constexpr const char* kS = "###0.00";
    c.Rtn.SetUnitNumField("p", v.P[e], kG, kS);
    // β is kept per cm in gravitational units; the page states it per m,
    // as Mmax ＝ p／(4β) takes it in both systems.
    c.Rtn.SetNumField("β", Gravitational(c) ? v.Beta[s] * 100.0 : v.Beta[s], "##0.00");
    // This field takes the moment before the reduction; the reduced one goes to Mdashmax below.
    c.Rtn.SetUnitNumField("Mmax", v.MmaxHoseiMae[e], kG, kS);
    if (reduced) {
        c.Rtn.SetNumField("hmm", v.H[s], "###0");
        c.Rtn.SetNumField("hm", v.H[s] / 1000.0, "0.000");
    }
    if (limited) {
        c.Rtn.SetUnitNumField("ΔMdash", v.MmaxHoseichiHari[e], kG, kS);
        c.Rtn.SetUnitNumField("ΔMdashdash", v.MmaxHoseichi10[e], kG, kS);
        c.Rtn.SetTextField("比較1", v.MmaxHoseichiHari[e] < v.MmaxHoseichi10[e] ? "≦" : "＞");
    }
    if (reduced) {
        c.Rtn.SetUnitNumField("ΔM", v.MmaxHoseichi[e], kG, kS);
        // Indexed by the slot itself, since Mmax has a value of its own at 0, unlike the loads
        // read through e. A slot outside 0 to 2 falls back on 0 and stays inside the array.
        c.Rtn.SetUnitNumField("Mdashmax", v.Mmax[k >= 0 && k <= 2 ? k : 0], kG, kS);
    }
    c.Rtn.SetUnitLabelField("（tf・m）");
    c.Rtn.SetUnitLabelField("（tf）"); // the load's unit
    EndWithBreak(c);
}

void WriteNS143(NoriChapterContext& c, std::int16_t& k)
{
    const auto& v = c.Values;
    const int e = ValueDirection(k);
    const bool atX = v.SmaxX[e] != 0;
    StartInChapter(c, atX ? "NS143_2" : "NS143_1");
    c.Rtn.SetUnitNumField("p", v.P[e], "##0.000", "###0.00");
    if (atX) {
        c.Rtn.SetNumField("x", v.SmaxX[e], "0.000");
        // Brought to per metre before both uses, because BetaX expects that and rounds to the same
        // two decimals as the β field. A stored 0.0123 per cm becomes 1.23, and with x 0.5 the
        // page shows βx as 0.615.
        const double beta = v.Beta[SectionDirection(c, k)] * (Gravitational(c) ? 100.0 : 1.0);
        c.Rtn.SetNumField("β", beta, "##0.00");
        c.Rtn.SetNumField("βx", BetaX(beta, v.SmaxX[e]), "0.000");
    }
    c.Rtn.SetUnitNumField("Smax", v.Smax[k >= 0 && k <= 2 ? k : 0], "##0.000", "###0.00");
    c.Rtn.SetUnitLabelField("（tf）");
    EndWithBreak(c);
}

} // namespace tarvek::reaction::bodyreports

// The bracket chapter of the steel wale report: the upper and the lower
// bracket, the weld of the lower, and their summary.

#include "reaction/engine/reports/basPrnHaraKit.h"

#include "common/vbformat.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace steelwalereport {

namespace {

// Builds the file name from three choices in turn: a "PL" prefix for plate brackets, the wale's
// section shape, then the DB1 type. A plate bracket under an H wale with BR_DB1Type 0 gives
// "PLH1.emf"; an angle bracket under the other section with type 1 gives "溝2.emf". The data folder
// must hold a picture for each combination in use, otherwise the page is printed with an empty
// picture field.
std::string BracketFigure(const typHanInf& r)
{
    std::string name = r.BR_KouzaiType == 1 ? "PL" : "";
    name += r.KH_Kouzai == 0 ? "H" : "溝";
    name += r.BR_DB1Type == 0 ? "1" : "2";
    return name + ".emf";
}

// "<" and "OK" when the stress is below its allowable, else "≧" and "OUT".
void Below(Fields& f, const std::string& sign, const std::string& verdict, double stress, double allowable)
{
    // The comparison is strict and uses the unrounded values, so a stress equal to its allowable
    // is OUT. A stress of 155.96 against 156 prints as 156.0 < 156.0 and is OK.
    const bool ok = stress < allowable;
    f.push_back(Text(sign, ok ? "<" : "≧"));
    f.push_back(Text(verdict, ok ? "OK" : "OUT"));
}

// The angle as it stands inside the formula texts, with one decimal: 45 becomes "45.0°".
std::string Angle(double degrees)
{
    return Fmt(degrees, "#0.0") + "°";
}

} // namespace

// Appends the chapter to `pages`: a round for the upper and one for the lower bracket, then the
// weld and the summary. A plate bracket takes three pages and an angle five, so the chapter adds 8
// or 12. All results come finished from `values`; the formula texts only show rounded inputs
// beside them, so a recalculation from the printed figures can differ in the last digit. The order
// of the pages matters, since a page placed below another belongs to the one pushed right before
// it.
void BracketChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values, const std::string& dataPath)
{
    const typHanInf& r = values.Rec;
    const WaleMemberValues& k = values.Sel;
    const BracketReportValues& b = values.Bracket;
    const bool plate = r.BR_KouzaiType == 1;
    // After the wale chapter's seven sections the brackets are 8 and 9.
    int section = values.Kind == 2 ? 0 : kWaleSections;
    // Kept as an index because the vector may move its elements while pages are added; a reference
    // taken here could dangle by the end.
    const std::size_t first = pages.size();
    const bool concentrated = r.KH_Sayou != 0;
    // The input arrays of the case (BR_AB, BR_W, BR_BC and so on) are read with j = 1 and 2, the
    // result arrays with i = 0 and 1. Mixing the two up shifts a value to the wrong bracket.
    for (int j = 1; j <= 2; ++j) {
        const std::size_t i = static_cast<std::size_t>(j - 1);
        // Counted up before use, so a report of brackets alone has sections 1 and 2. After the
        // loop the counter still holds the lower bracket's number, which the weld page relies on.
        ++section;
        // Page 1: the bracket, its loads and the figure.
        SteelWalePage p1 = Page(plate ? "B161PL" : "B161");
        Fields& f1 = p1.Fields;
        if (!plate)
            f1.push_back(Num("θ", b.Theta[i], "##0.0 "));
        if (plate) {
            f1.push_back(Num("t", r.BR_PLt[j], "0   "));
            f1.push_back(Num("Z", b.Z[i], "0 "));
            f1.push_back(Num("A", b.Ap[i], "0 "));
        }
        f1.push_back(Section("節", section, W::Field));
        f1.push_back(Text("Jyouge", j == 1 ? "上部" : "下部"));
        f1.push_back(Num("Ritu", r.BR_Futanritu[j], "##0"));
        f1.push_back(Unit("Td", r.KH_Td, "", "###0.0 ", W::Num, "###0.0  "));
        f1.push_back(Num("α", r.KH_alfa, "##0.0 "));
        // With a share of 50 %, Td 300 and an angle of 45° this reads "50／100 × 300.0 × sin45.0°".
        f1.push_back(Text("式Pa", Fmt(r.BR_Futanritu[j], "##0") + "／100 × " + Fmt(r.KH_Td, "###0.0") + " × sin" +
                                      Angle(r.KH_alfa)));
        f1.push_back(Num("Pov", b.Pa[i], "##0.00"));
        f1.push_back(Num("l", r.KH_l, "##0.00"));
        f1.push_back(Text("Haraokoshi", r.KH_Kouzai == 0 ? "H" : "["));
        f1.push_back(Num("H", k.H, "##0"));
        f1.push_back(Num("B", k.B, "##0"));
        f1.push_back(Num("t1", k.t1, "#0.0"));
        f1.push_back(Num("t2", k.t2, "#0.0"));
        f1.push_back(Unit("W", k.W, "###0.0", "##0.00", W::Num, "##0.00"));
        // For an angle these are its H, B and t; for a plate the same three slots hold BC, AB and
        // the thickness.
        f1.push_back(Num("L1", b.H[i], "0"));
        f1.push_back(Num("L2", b.B[i], "0"));
        f1.push_back(Num("L3", b.t[i], "0"));
        f1.push_back(Num("AB", r.BR_AB[j], "###0   "));
        f1.push_back(Num("JyuutenAtu", r.BR_W[j], "###0   "));
        const std::string h = Fmt(k.H, "##0"), w = Fmt(r.BR_W[j], "###0");
        // Type 1 measures DB1 from half the wale height, while DB2 takes the full height in both
        // cases. With H 300 and w 50 the texts are "300／2 ＋ 50" and "300 ＋ 50".
        const bool half = r.BR_DB1Type == 1;
        f1.push_back(Text("式DB1", half ? "H／2 ＋ w" : "H ＋ w"));
        f1.push_back(Text("式DB1値", (half ? h + "／2" : h) + " ＋ " + w));
        f1.push_back(Text("式DB2", h + " ＋ " + w));
        f1.push_back(Num("DB1", b.DB1[i], "###0   "));
        f1.push_back(Num("DB2", b.DB2[i], "###0   "));
        f1.push_back(Num("BC", r.BR_BC[j], "###0   "));
        f1.push_back(Image("Image", Figure(dataPath, BracketFigure(r)), "Image", 0, 0));
        f1.push_back(Ell());
        pages.push_back(std::move(p1));

        // Page 2: the loads on the bracket, then the plate's check or the
        // angle's member forces.
        SteelWalePage p2 = Page(concentrated ? "B162ComS" : "B162ComT");
        // Neither target may break after this page, because the check or the member forces that
        // follow belong directly below it.
        p2.NewSheetAfter = false;
        p2.WordBreakAfter = false;
        p2.GoesOnChapter = true; // .1 of the bracket's chapter
        Fields& f2 = p2.Fields;
        // The extra length is a field of the concentrated load's page; the other page has a plain
        // span in its formula.
        if (concentrated)
            f2.push_back(Num("ldash", r.KH_YoyuuNaga, "#0.00"));
        f2.push_back(Section("節", section, W::Field));
        f2.push_back(Num("l", r.KH_l, "0.00"));
        f2.push_back(Num("Wdash", b.WDash[i], "0.0000"));
        f2.push_back(Num("w", k.W, "0.00"));
        f2.push_back(Num("Pov", b.Pa[i], "0.00"));
        // A concentrated load spreads the dead load over the span plus the extra length at both
        // ends: a span of 6 and an extra of 0.5 give "(6.00 ＋ 2 × 0.50)", thus 7.
        const std::string length = concentrated
                                       ? "(" + Fmt(r.KH_l, "0.00") + " ＋ 2 × " + Fmt(r.KH_YoyuuNaga, "0.00") + ")"
                                       : Fmt(r.KH_l, "0.00");
        // N1 is the dead load share and N2 the share of the anchor force, each divided by its own
        // count, BR_NB1 or BR_NB2.
        f2.push_back(Text("式N1", Fmt(b.WDash[i], "0.0000") + " × " + length + "／" + Fmt(r.BR_NB1, "0")));
        f2.push_back(Text("式N2", Fmt(b.Pa[i], "0.00") + "／" + Fmt(r.BR_NB2, "0")));
        f2.push_back(Num("N1", b.N1[i], "0.0"));
        f2.push_back(Num("N2", b.N2[i], "0.0"));
        f2.push_back(Num("NB1", r.BR_NB1, "#0"));
        f2.push_back(Num("NB2", r.BR_NB2, "#0"));
        f2.push_back(Ell());
        pages.push_back(std::move(p2));
        // Fields belong to one page, so the loads and distances shown above are pushed again for
        // this form.
        SteelWalePage p2b = Following(Page(plate ? "B162PL" : "B162RA"));
        Fields& g = p2b.Fields;
        g.push_back(Section("節", section, W::Field));
        g.push_back(Num("N1", b.N1[i], "0.0"));
        g.push_back(Num("N2", b.N2[i], "0.0"));
        g.push_back(Num("DB1", b.DB1[i], "#0"));
        g.push_back(Num("DB2", b.DB2[i], "#0"));
        if (plate) {
            g.push_back(Num("M", b.M[i], "0"));
            g.push_back(Num("S", b.S[i], "0.0"));
            g.push_back(Num("Z", b.Z[i], "0"));
            g.push_back(Num("A", b.Ap[i], "0"));
            // The factor 10³ turns kN·mm into N·mm: M 12000 and Z 150000 give 80 N/mm². The shear
            // below goes from kN to N in the same way.
            g.push_back(Text("式σ", Fmt(b.M[i], "0") + " × 10³／" + Fmt(b.Z[i], "0")));
            g.push_back(Text("式τ", Fmt(b.S[i], "0.0") + " × 10³／" + Fmt(b.Ap[i], "0")));
            g.push_back(Num("σ", b.Sigma[i], "0.0"));
            g.push_back(Num("τ", b.Tau[i], "0.0"));
            g.push_back(Num("σsa", b.SigmaSa, "0.0"));
            g.push_back(Num("τsa", b.TauSa, "0.0"));
            Below(g, "σFugou", "σOK", b.Sigma[i], b.SigmaSa);
            Below(g, "τFugou", "τOK", b.Tau[i], b.TauSa);
        } else {
            // RA comes from the moments of both loads over AB: N1 10 at 200 and N2 60 at 350 with
            // AB 500 give (2000 + 21000)／500 = 46 kN. The angle then splits it into the chord
            // force NAB and the diagonal force NAC.
            const std::string ra = Fmt(b.RA[i], "0.0"), theta = Angle(b.Theta[i]);
            g.push_back(Text("式RA", "(" + Fmt(b.N1[i], "0.0") + " × " + Fmt(b.DB1[i], "#0") + " ＋ " +
                                         Fmt(b.N2[i], "0.0") + " × " + Fmt(b.DB2[i], "#0") + ")／" +
                                         Fmt(r.BR_AB[j], "#0")));
            g.push_back(Text("式NAB", ra + " × cos" + theta + "／sin" + theta));
            g.push_back(Text("式NAC", ra + "／sin" + theta));
            g.push_back(Num("RA", b.RA[i], "0.0"));
            g.push_back(Num("θ", b.Theta[i], "#0.0"));
            g.push_back(Num("AB", r.BR_AB[j], "#0"));
            g.push_back(Num("NAB", b.NAB[i], "0.0"));
            g.push_back(Num("NAC", b.NAC[i], "0.0"));
        }
        pages.push_back(std::move(p2b));
        // A plate has no chord or diagonal to check. The section number was already raised at the
        // top of the round, so leaving early does not disturb the numbering.
        if (plate)
            continue;

        // Page 3 of an angle: the upper chord, then the diagonal by λ.
        SteelWalePage p3 = Page("B163Com");
        // The diagonal's page goes on the same sheet, so no break may come between them.
        p3.NewSheetAfter = false;
        p3.WordBreakAfter = false;
        p3.GoesOnChapter = true; // .3, after .1 and .2
        Fields& f3 = p3.Fields;
        f3.push_back(Section("節", section, W::Field));
        f3.push_back(Num("L1", b.H[i], "0"));
        f3.push_back(Num("L2", b.B[i], "0"));
        f3.push_back(Num("L3", b.t[i], "0"));
        f3.push_back(Text("式σt", Fmt(b.NAB[i], "0.0") + " × 10³／" + Fmt(b.A[i], "####0.0")));
        // The form names this stress twice, and both names must carry the same value.
        f3.push_back(Num("σ", b.SigmaT[i], "0.0"));
        f3.push_back(Num("σt", b.SigmaT[i], "0.0"));
        f3.push_back(Num("σsa", b.SigmaSa, "0.0"));
        {
            // Same strict rule as in Below: a stress equal to the allowable is OUT.
            const bool ok = b.SigmaT[i] < b.SigmaSa;
            f3.push_back(Text("OK", ok ? "OK" : "OUT"));
            f3.push_back(Text("Fugou", ok ? "<" : "≧"));
        }
        f3.push_back(Num("As", b.A[i], "####0.0"));
        // AB 500 at 45° gives Ld 707; with ix 15.2 the slenderness λ becomes 46.5, which selects
        // the diagonal's page further down.
        f3.push_back(Text("式Ld", Fmt(r.BR_AB[j], "#0") + "／cos" + Angle(b.Theta[i])));
        f3.push_back(Num("l", b.Ld[i], "0"));
        f3.push_back(Text("式λ", Fmt(b.Ld[i], "0") + "／" + Fmt(b.ix[i], "##0.0")));
        f3.push_back(Num("ix", b.ix[i], "##0.0"));
        f3.push_back(Num("NAB", b.NAB[i], "0.0"));
        f3.push_back(Num("AB", r.BR_AB[j], "#0"));
        f3.push_back(Num("θ", b.Theta[i], "#0.0"));
        f3.push_back(Num("Hosonagahi", b.Lambda[i], "##0.0"));
        f3.push_back(Ell());
        pages.push_back(std::move(p3));
        // The diagonal is the bracket's fourth section, below its chord.
        const double lambda = b.Lambda[i];
        // The limits belong to the lower range: exactly 18 takes B163_1 and exactly 92 takes
        // B163_2. The unrounded λ decides, so 18.04 prints as 18.0 but takes B163_2.
        const char* diagonal = lambda <= 18 ? "B163_1" : lambda <= 92 ? "B163_2" : "B163_3";
        SteelWalePage p3b = Following(Page(diagonal));
        Fields& h4 = p3b.Fields;
        h4.push_back(Section("節", section, W::Field));
        h4.push_back(Num("λ", lambda, "##0.0"));
        const std::string slender = Fmt(lambda, "##0.0");
        // These ranges must stay the same as those that chose the page, or a formula lands on a
        // form of another range. For example, 140 － 0.82 × (46.5 － 18) is 116.6, and λ 100 gives
        // 1200000／16700 = 71.9. Up to 18 there is no reduction formula to show.
        if (lambda > 18 && lambda <= 92) {
            h4.push_back(Num("Kyoyou", b.Sigma0, "0.0"));
            h4.push_back(Text("式σca", Fmt(b.Sigma0, "0.0") + " － 0.82 × (" + slender + " － 18)"));
        } else if (lambda > 92) {
            h4.push_back(Text("式σca", "1200000／(6700 ＋ " + slender + "²)"));
        }
        h4.push_back(Num("Baseσsa", b.SigmaCa[i], "0.0"));
        h4.push_back(Num("NAC", b.NAC[i], "0.0"));
        h4.push_back(Num("As", b.A[i], "####0.0"));
        h4.push_back(Num("σ", b.SigmaC[i], "0.0"));
        h4.push_back(Num("σc", b.SigmaC[i], "0.0"));
        // The check runs against SigmaCau, the allowable in use, whereas Baseσsa above shows the
        // value before any short-term increase.
        h4.push_back(Num("σsa", b.SigmaCau[i], "0.0"));
        {
            const bool ok = b.SigmaC[i] < b.SigmaCau[i];
            h4.push_back(Text("OK", ok ? "OK" : "OUT"));
            h4.push_back(Text("Fugou", ok ? "<" : "≧"));
        }
        // For short-term allowables the page also shows the raised value, for example 71.9 × 1.5 =
        // 107.8. In other cases these fields are not written at all.
        if (r.KH_Kyoyou == 1) {
            h4.push_back(Text("Tanki", "短期のため1.5倍すると"));
            h4.push_back(Text("Tanki_Sigma", "σ"));
            h4.push_back(Text("Tanki_sa", "sa"));
            h4.push_back(Text("Tanki_Equal", "="));
            h4.push_back(Num("Tankiσsa", b.SigmaCas[i], "0.0"));
            h4.push_back(Text("Tanki_Jijyou", "2"));
            // The raised 2 of mm² is a field of its own. The page form leaves a gap for it inside
            // one text, while Word needs the closing bracket as a separate piece after it.
            h4.push_back(Text("Tanki_Tani", "(N/mm )", "(N/mm"));
            h4.push_back(WordOnly(Text("Tanki_TaniEnd", ")")));
        }
        h4.push_back(Ell());
        pages.push_back(std::move(p3b));
    }

    // The weld of the lower bracket.
    const bool both = r.BR_typYousetsu == 1;
    SteelWalePage weld = Page(r.BR_SyousaType != 0 ? "B151_2" : "B151");
    weld.GoesOnChapter = true; // the next section of the lower bracket
    Fields& f = weld.Fields;
    // Still the lower bracket's section number, left over from the loop.
    f.push_back(Section("節", section, W::Field));
    // The lower bracket's sections end with its stresses (plate, .2) or its
    // diagonal (angle, .4): the weld is the next.
    f.push_back(Text("項", plate ? ".3" : ".5"));
    f.push_back(Image("Image", Figure(dataPath, both ? "両方.emf" : "片方.emf"), "Image", 0, 0));
    f.push_back(Num("Kyaku", r.BR_Kyokutyou, "0", W::Num, "###0"));
    f.push_back(Unit("Nodoatu", b.Throat, "", "0", W::Num, "0"));
    f.push_back(Text("片両", both ? "両側" : "片側"));
    // The factor 2 appears for a weld on both sides; for one side the texts are empty.
    f.push_back(Text("Ryou1", both ? " ・ 2" : "", both ? "・2" : ""));
    f.push_back(Text("Ryou2", both ? "× 2" : "", both ? "×2" : ""));
    f.push_back(Text("応力タイプ", r.KH_Kyoyou == 0 ? "長期" : "短期"));
    f.push_back(Unit("Ta", b.TauaTable, "", "###0.0", W::Num, "###0.0"));
    // A factor of 0.8 on a table value of 120 gives 96; the factor is also shown as 80 percent
    // below.
    f.push_back(Text("式τa", Fmt(r.BR_TdKeiSuu, "0.0") + " × " + Fmt(b.TauaTable, "###0.0")));
    f.push_back(Num("Taua", b.TauaDash, "0.0", W::NumBoth));
    f.push_back(Num("比率", r.BR_TdKeiSuu, "0.0"));
    f.push_back(Num("比率100", static_cast<double>(r.BR_TdKeiSuu) * 100.0, "##0"));
    f.push_back(Text("BC", Plain(r.BR_InputYousetsu)));
    const std::string a = Fmt(b.Throat, "0"), length = Plain(r.BR_InputYousetsu);
    // Section modulus and area of the throat as a rectangle: throat 7 and length 200 give 7 ×
    // 200²／6 = 46667 mm³ and 1400 mm², both doubled when welded on two sides.
    f.push_back(Text("式Zd", a + " × " + length + "²／6" + (both ? " × 2" : "")));
    f.push_back(Text("式Ad", a + " × " + length + (both ? " × 2" : "")));
    f.push_back(Text("Zdash", Plain(b.ZDash)));
    f.push_back(Text("Adash", Plain(b.ADash)));
    // Index 1 is the lower bracket, the one whose weld is checked.
    const std::string n1 = vb::Format(b.N1[1], "0.0");
    const std::string n2 = vb::Format(b.N2[1], "0.0");
    const std::string db1 = Plain(b.DB1[1]);
    const std::string db2 = Plain(b.DB2[1]);
    f.push_back(Text("Shiki_M", n1 + " × " + db1 + " + " + n2 + " × " + db2, n1 + "×" + db1 + "+" + n2 + "×" + db2));
    f.push_back(Text("M", Plain(b.Mw)));
    f.push_back(Text("Shiki_S", n1 + " + " + n2, n1 + "+" + n2));
    f.push_back(Text("S", Plain(b.Sw)));
    f.push_back(Text("式τb", Plain(b.Mw) + " × 10³／" + Plain(b.ZDash)));
    f.push_back(Text("式τs", Plain(b.Sw) + " × 10³／" + Plain(b.ADash)));
    // Bending and shear stress act at right angles and are combined by the root of their squares:
    // 30 and 40 give 50.
    f.push_back(Text("式τr", "√(" + Fmt(b.SigmaW, "###0.00") + "² ＋ " + Fmt(b.TauW, "###0.00") + "²)"));
    f.push_back(Num("Taub", b.SigmaW, "###0.00"));
    f.push_back(Num("Taus", b.TauW, "###0.00", W::NumBoth));
    f.push_back(Num("Tau", b.SigmaR, "###0.00", W::NumBoth));
    const bool ok = WeldOk(r, b);
    // The verdict comes from WeldOk, and OK goes with ≦ here, unlike the < of the bracket
    // stresses.
    f.push_back(Text("Fugou", ok ? "≦" : "＞"));
    f.push_back(Text("Hantei", ok ? "OK" : "OUT"));
    pages.push_back(std::move(weld));

    // The chapter's summary: each bracket and the weld, and their verdict.
    SteelWalePage summary = Page("B171");
    summary.WordBreakAfter = false;
    summary.GoesOnChapter = true; // after the weld, on its sheet when it fits
    Fields& s = summary.Fields;
    // The summary opens a new section after the lower bracket: 10 after the wale chapter, 3
    // without it.
    s.push_back(Section("節", section + 1, W::Field));
    // The lines below count on the order of these rows: two for the upper bracket, two for the
    // lower, and the weld last.
    const std::vector<CheckRow> checks = BracketChecks(r, b);
    for (std::size_t i = 0; i < 2; ++i) {
        const CheckRow& one = checks[2 * i];
        const CheckRow& two = checks[2 * i + 1];
        // Keeps the item's text up to its first full-width space and adds the verdict; an item
        // without such a space is taken whole.
        const auto named = [](const CheckRow& c) { return c.item.substr(0, c.item.find("　")) + " " + Verdict(c.ok); };
        s.push_back(Text("まとめ" + std::to_string(i + 1),
                         one.part + "（" + BracketSize(r, b, i) + "）：" + named(one) + "、" + named(two)));
    }
    const CheckRow& weldCheck = checks.back();
    // The weld's line uses the part behind the full-width space, which is three bytes long in
    // UTF-8, hence the + 3. The item must therefore contain one.
    s.push_back(Text("まとめ3", "溶接部（" + std::string(both ? "両側" : "片側") + "すみ肉溶接　D ＝ " +
                                    Fmt(r.BR_Kyokutyou, "0") + " mm、L ＝ " + length + " mm）：" +
                                    weldCheck.item.substr(weldCheck.item.find("　") + 3) + " ＝ " + weldCheck.value +
                                    (weldCheck.ok ? " ≦ " : " ＞ ") + weldCheck.limit + "　" + Verdict(weldCheck.ok)));
    // One failed row is enough for the second sentence, which asks for the design to be
    // reconsidered.
    s.push_back(Text("まとめ4", AllOk(checks) ? "以上より、ブラケットおよび溶接部は許容応力度を満足する。"
                                              : "以上より、ブラケットおよび溶接部は許容応力度を満足しない"
                                                "（判定 OUT の項目がある）。設計を見直す必要がある。"));
    pages.push_back(std::move(summary));
    // With brackets alone this chapter opens the report, so its first page has to start the work
    // file and the page counter. Kinds with a wale chapter must not do so here, as it would
    // restart them in the middle of the report.
    if (values.Kind == 2)
        pages[first].InitBefore = true;
}

} // namespace steelwalereport
} // namespace tarvek::reaction::bodyreports

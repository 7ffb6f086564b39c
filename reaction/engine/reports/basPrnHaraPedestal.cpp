// The pedestal chapter of the steel wale report: the steel pedestal, its
// bearing plate, and their summary.

#include "reaction/engine/reports/basPrnHaraKit.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace steelwalereport {

namespace {

// The picture for gravitational units comes before the one for SI; both are strings, so swapping
// them would compile unnoticed.
Field PUnit(std::string name, double value, std::string gravity, std::string si, W word, std::string wordPicture)
{
    return Unit(std::move(name), value, std::move(gravity), std::move(si), word, std::move(wordPicture));
}

// The plate pages of models 1 and 2: no picture in gravitational units.
Field Plate(std::string name, double value, const std::string& picture)
{
    return Unit(std::move(name), value, "", picture, W::Num, picture);
}

// Adds the fields shared by both plate models, uniform and concentrated. The caller first adds the
// load and the formula texts, which differ between them; the figures printed here were computed
// beforehand.
void PlateChecks(Fields& f, const SteelWaleReportValues& values)
{
    const typHanInf& r = values.Rec;
    const PedestalReportValues& p = values.Pedestal;
    f.push_back(Plate("G", r.KD_G, "###0"));
    f.push_back(Plate("M", p.M, "###0"));
    f.push_back(Plate("S", p.S, "###0"));
    f.push_back(Plate("u", r.KD_u, "###0"));
    f.push_back(Plate("t2", r.KD_t2, "###0"));
    f.push_back(Plate("A", p.A, "###0"));
    f.push_back(Plate("Z", p.Z, "###0"));
    f.push_back(Plate("Sigmas", p.Sigma, "##0.0"));
    f.push_back(Plate("Taus", p.Tau, "##0.0"));
    // The allowable as the Single the check held: an equal stress is OUT.
    const bool sigmaOk = static_cast<float>(p.SigmaSa) > p.Sigma;
    // Same comparison as the plate rows of PedestalChecks, so that this page and the summaries
    // reach the same verdict. Change both together.
    const bool tauOk = static_cast<float>(p.TauSa) > p.Tau;
    f.push_back(Text("Fugouσ", sigmaOk ? "≦" : "＞"));
    f.push_back(Text("Hanteiσ", sigmaOk ? "OK" : "OUT"));
    f.push_back(Text("Fugouτ", tauOk ? "≦" : "＞"));
    f.push_back(Text("Hanteiτ", tauOk ? "OK" : "OUT"));
    f.push_back(Plate("σsa", p.SigmaSa, "##0.0"));
    f.push_back(Plate("τsa", p.TauSa, "##0.0"));
}

// A used dimension against its requirement: "≧" and OK when it meets it
// (equal meets it), else "＜" and OUT.
void Meets(Fields& f, const std::string& name, double used, double required)
{
    // Must stay the same test as Dimension uses for the summary rows. It works on unrounded
    // values, while the requirement is printed to one decimal.
    const bool ok = !(used < required);
    f.push_back(Text("比較" + name, ok ? "≧" : "＜"));
    f.push_back(Text("所要" + name, Fmt(required, "###0.0")));
    f.push_back(Text("判定" + name, Verdict(ok)));
}

} // namespace

// Appends the pedestal pages, then the bearing plate pages for the chosen calculation type, then
// the summary KD_5. A type other than 0, 1 or 2 gets no plate pages, but the summary still
// follows.
void PedestalChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values,
                     const std::string& dataPath)
{
    const typHanInf& r = values.Rec;
    const PedestalReportValues& p = values.Pedestal;
    const std::string period = r.KH_Kyoyou == 0 ? "(長期)" : "(短期)";
    // After the wale chapter, the two brackets and their summary the
    // pedestal is 11.
    int section = values.Kind == 4 ? 1 : kWaleSections + 4;
    // Remembers where this chapter starts, since pages may already hold the earlier chapters; the
    // end of the method needs its first page again.
    const std::size_t first = pages.size();

    SteelWalePage kd1 = Page("KD_1");
    Fields& f1 = kd1.Fields;
    f1.push_back(Section("節", section, W::FieldAll));
    f1.push_back(PUnit("Td", r.KH_Td, "######0", "#####.0", W::Num, "###0.0"));
    f1.push_back(PUnit("Tdx", values.Sel.Tdx, "##0.000", "#####.#0", W::Num, "#####0.00"));
    f1.push_back(PUnit("α", r.KH_alfa, "##0.00 ", "##0.0  ", W::Num, "##0.0"));
    f1.push_back(Text("期間", period));
    f1.push_back(PUnit("τsa", p.TauSa, "###0", "###0.0", W::Num, "###0.0"));
    f1.push_back(PUnit("σsa", p.SigmaSa, "###0", "##0.0", W::Num, "##0.0"));
    f1.push_back(PUnit("t1", r.KD_t1, "###0.0", "###0", W::Num, "###0"));
    f1.push_back(PUnit("a", r.KD_a, "###0.0", "###0", W::Num, "###0"));
    f1.push_back(PUnit("b", r.KD_b, "###0.0", "###0", W::Num, "###0"));
    // The cast makes the sum in double, as it is for span on the next page, so both pages print
    // the same l.
    f1.push_back(PUnit("l", static_cast<double>(r.KD_a) + r.KD_b, "###0.0", "###0", W::Num, "###0"));
    f1.push_back(
        Image("DaizaZu", Figure(dataPath, r.KH_Kouzai == 0 ? "DaizaH.emf" : "DaizaMizo.emf"), "DaizaZu", 60, 90));
    // The page is moved into the list, so f1 must not be used after this line. The same holds for
    // the field references of the later pages.
    pages.push_back(std::move(kd1));

    SteelWalePage kd2 = Page("KD_2");
    kd2.GoesOnChapter = true; // .1 of the pedestal's chapter
    Fields& f2 = kd2.Fields;
    const double span = static_cast<double>(r.KD_a) + r.KD_b;
    const std::string a = Fmt(r.KD_a, "###0"), b = Fmt(r.KD_b, "###0"), l = Fmt(span, "###0");
    const std::string tdx = Fmt(values.Sel.Tdx, "###0.00"), t1 = Fmt(r.KD_t1, "####0");
    const std::string tauSa = Fmt(p.TauSa, "##0.0"), sigmaSa = Fmt(p.SigmaSa, "##0.0");
    f2.push_back(Section("節", section, W::FieldAll));
    f2.push_back(PUnit("a", r.KD_a, "###0.0", "###0", W::NumAll, "###0"));
    f2.push_back(PUnit("b", r.KD_b, "###0.0", "###0", W::NumAll, "###0"));
    f2.push_back(PUnit("l", span, "###0.0", "###0", W::NumAll, "###0"));
    f2.push_back(PUnit("tdx", values.Sel.Tdx, "##0.000", "###0.00", W::NumAll, "###0.00"));
    // These strings show the substitution only; the results come ready from the pedestal values.
    // For Tdx 100, a 200, b 300 and l 500 the formulas give Mmax 12,000,000, SA 60,000 and SB
    // 40,000.
    f2.push_back(Text("式Mmax", tdx + " × 10³ × " + a + " × " + b + "／" + l));
    f2.push_back(Text("式SA", tdx + " × 10³ × " + b + "／" + l));
    f2.push_back(Text("式SB", tdx + " × 10³ × " + a + "／" + l));
    f2.push_back(PUnit("Mmax", p.Mmax, "######0.0", "######0", W::NumAllRound, "######0"));
    f2.push_back(PUnit("SA", p.SA, "####0.0", "######0", W::NumAllRound, "######0"));
    f2.push_back(PUnit("SB", p.SB, "####0.0", "######0", W::NumAllRound, "######0"));
    f2.push_back(PUnit("t1", r.KD_t1, "###0.0", "####0", W::NumAll, "####0"));
    f2.push_back(PUnit("τsa", p.TauSa, "###0", "##0.0", W::NumAll, "##0.0"));
    f2.push_back(PUnit("σsa", p.SigmaSa, "###0", "##0.0", W::NumAll, "##0.0"));
    // The 2 stands for the two pedestal members that share the shear. With SA 60,000, t1 10 and
    // τsa 100 the height needed at A is 60,000／2,000 ＝ 30 mm.
    f2.push_back(Text("式h1", Fmt(p.SA, "0") + "／(2 × " + t1 + " × " + tauSa + ")"));
    f2.push_back(Text("式h2", Fmt(p.SB, "0") + "／(2 × " + t1 + " × " + tauSa + ")"));
    // The bending modulus of two plates is 2 × t1 × h²／6, so solving M／Z ＝ σsa for h leaves the
    // factor 3. With Mmax 12,000,000, σsa 150 and t1 10 this is √24,000, about 154.9 mm.
    f2.push_back(Text("式h3", "√(3 × " + Fmt(p.Mmax, "0") + "／(" + sigmaSa + " × " + t1 + "))"));
    f2.push_back(PUnit("ans1", p.h1Req, "##0.00", "###0.0", W::Num, "###0.0"));
    f2.push_back(PUnit("ans2", p.h2Req, "##0.00", "###0.0", W::Num, "###0.0"));
    f2.push_back(PUnit("ans3", p.h3Req, "##0.00", "###0.0", W::Num, "###0.0"));
    f2.push_back(PUnit("h1", r.KD_h1, "##0.00", "###0.0", W::Num, "###0.0"));
    f2.push_back(PUnit("h2", r.KD_h2, "##0.00", "###0.0", W::Num, "###0.0"));
    f2.push_back(PUnit("h3", r.KD_h3, "##0.00", "###0.0", W::Num, "###0.0"));
    Meets(f2, "h1", r.KD_h1, p.h1Req);
    Meets(f2, "h2", r.KD_h2, p.h2Req);
    Meets(f2, "h3", r.KD_h3, p.h3Req);
    pages.push_back(std::move(kd2));

    // The bearing plate is a chapter of its own: 2 when the pedestal is reported alone, 12 after
    // the wale and bracket chapters. The step is taken for every calculation type, so the summary
    // keeps its number.
    ++section;
    const std::string td = Fmt(r.KH_Td, "###0.0");
    if (r.KD_CalcType == 1 || r.KD_CalcType == 2) {
        // Type 1 spreads the load w over a width B, type 2 puts the whole Td at midspan;
        // templates, fields and formulas below follow this choice.
        const bool uniform = r.KD_CalcType == 1;
        SteelWalePage third = Page(uniform ? "KD_Toubunpu3" : "KD_Syutyu3");
        Fields& f = third.Fields;
        f.push_back(Section("節", section, W::Field));
        f.push_back(Plate("Td", r.KH_Td, "###0.0"));
        f.push_back(Plate("σsa", p.SigmaSa, "##0.0"));
        f.push_back(Plate("τsa", p.TauSa, "##0.0"));
        f.push_back(Text("期間", period));
        if (uniform)
            f.push_back(Plate("uDash", r.KD_uDash, "###0"));
        f.push_back(Plate("u", r.KD_u, "###0"));
        f.push_back(Plate("t2", r.KD_t2, "###0"));
        f.push_back(Plate("G", r.KD_G, "####0"));
        if (uniform) {
            f.push_back(Plate("w", p.w, "##0.0"));
            f.push_back(Plate("B", p.Bload, "###0"));
        }
        // Selects the figure by whether the spread width reaches the span G. Equality counts as
        // reaching it: u' 300 with G 300 shows "B=G.emf", u' 280 shows "B=u'.emf".
        const bool spreadToG = r.KD_uDash >= r.KD_G;
        if (uniform)
            f.push_back(
                WordOnly(Image("Image", Figure(dataPath, spreadToG ? "B=G.emf" : "B=u'.emf"), "Image", 31, 47)));
        // In the uniform case the sheet must stay open, because the figure page pushed next is
        // drawn on it.
        third.NewSheetAfter = !uniform;
        pages.push_back(std::move(third));
        if (uniform) {
            // The load-spread figure is a page of the same form.
            SteelWalePage figure = Following(Page("KD_Toubunpu3"));
            figure.FormPage = spreadToG ? "2" : "3";
            // Word already receives this figure through the WordOnly image on the page before, so
            // the page is for the forms alone.
            figure.InWord = false;
            pages.push_back(std::move(figure));
        }
        SteelWalePage fourth = Page(uniform ? "KD_Toubunpu4" : "KD_Syutyu4");
        fourth.GoesOnChapter = true; // .1 of the bearing plate's chapter
        Fields& g = fourth.Fields;
        g.push_back(Section("節", section, W::Field));
        const std::string g0 = Fmt(r.KD_G, "###0");
        if (uniform) {
            g.push_back(Plate("w", p.w, "##0.0"));
            g.push_back(Plate("B", p.Bload, "###0"));
            const std::string bl = Fmt(p.Bload, "###0"), w = Fmt(p.w, "##0.0");
            // Midspan moment of a simple beam of span G under a load w centred over the width B.
            // With G 300, B 200 and w 1000: (300 － 100) × 200 × 1000／4 ＝ 10,000,000. When B equals
            // G it becomes w × G²／8.
            g.push_back(Text("式M", "(" + g0 + " － " + bl + "／2) × " + bl + " × " + w + "／4"));
            g.push_back(Text("式S", bl + " × " + w + "／2"));
        } else {
            g.push_back(Plate("Td", r.KH_Td, "###0.0"));
            // Midspan point load on a simple beam, with 10³ turning kN into N: Td 200 and G 300
            // give 200,000 × 300／4 ＝ 15,000,000, and a shear of 100,000.
            g.push_back(Text("式M", td + " × 10³ × " + g0 + "／4"));
            g.push_back(Text("式S", td + " × 10³／2"));
        }
        PlateChecks(g, values);
        pages.push_back(std::move(fourth));
    } else if (r.KD_CalcType == 0) {
        // With X at zero or below, the plate has neither shear nor bending to check.
        // PedestalChecks tests the same condition, so these pages and the summary rows change
        // together.
        const bool force = p.X > 0;
        SteelWalePage kd3 = Page("KD_3");
        // KD_3_1 or KD_3_2 continues on this sheet, so neither the forms nor Word may break after
        // it.
        kd3.NewSheetAfter = false;
        kd3.WordBreakAfter = false;
        Fields& f = kd3.Fields;
        f.push_back(Section("節", section, W::FieldAll));
        f.push_back(PUnit("td1", r.KH_Td, "######0", "###0.0", W::Num, "###0.0"));
        f.push_back(PUnit("τsa", p.TauSa, "###0", "##0.0", W::NumAll, "###0.0"));
        f.push_back(Text("期間", period));
        f.push_back(PUnit("G", r.KD_G, "###0.0", "####0", W::NumAll, "####0"));
        f.push_back(PUnit("Dr", r.KD_Dr, "###0.0", "0", W::NumAll, "####0"));
        f.push_back(PUnit("X", p.X, "##0.00", "###0.0", W::NumAll, "###0.0"));
        f.push_back(PUnit("bes", p.bes, "##0.00", "###0.0", W::NumAll, "###0.0"));
        f.push_back(Image("せん断図", Figure(dataPath, "DaizaPlateShear.emf"), "せん断図", 110, 70));
        pages.push_back(std::move(kd3));
        // The shear line and the thickness it asks for; without force the
        // comment alone (G, Dr and X stand right above on KD_3).
        SteelWalePage kd31 = Following(Page(force ? "KD_3_1" : "KD_3_2"));
        Fields& g = kd31.Fields;
        if (force) {
            g.push_back(PUnit("τsa", p.TauSa, "###0", "##0.0", W::NumAll, "###0.0"));
            g.push_back(Text("式πDr", "π × " + Fmt(r.KD_Dr, "0")));
            g.push_back(Text("式2bes", "2 × " + Fmt(p.bes, "###0.0")));
            // The form field and the Word field have different names, so Named replaces the Word
            // name after the field is built.
            g.push_back(Named(PUnit("2・bes_1", p.bes2, "##0.0", "###0", W::Num, "###0"), "2・bes"));
            g.push_back(PUnit("lr", p.lr, "##0.0", "###0", W::NumAll, "###0"));
            // The shorter of the two lengths is the one that resists the shear: lr 400 and bes2
            // 360 give l 360.
            g.push_back(PUnit("l", p.lr > p.bes2 ? p.bes2 : p.lr, "##0.0", "###0", W::NumAll, "###0"));
            g.push_back(Text("比較", p.lr > p.bes2 ? "＞" : "＜"));
            g.push_back(PUnit("td2", r.KH_Td, "##0.00", "###0.0", W::Num, "###0.0"));
            g.push_back(PUnit("t2", p.t2ShearReq, "##0.00", "###0.0", W::Num, "###0.0"));
            // Drawn on the page form only; Ell sets no Word output.
            g.push_back(Ell());
        } else {
            g.push_back(Text("Comment", "X≦0より、せん断力は発生しない。"));
        }
        pages.push_back(std::move(kd31));

        SteelWalePage kd4 = Page("KD_4");
        kd4.NewSheetAfter = false;
        kd4.WordBreakAfter = false;
        kd4.GoesOnChapter = true; // .1 of the bearing plate's chapter
        Fields& h = kd4.Fields;
        h.push_back(Section("節", section, W::Field));
        h.push_back(PUnit("td1", r.KH_Td, "######0", "###0.0", W::Num, "###0.0"));
        h.push_back(PUnit("σsa", p.SigmaSa, "###0", "###0.0", W::NumAll, "###0.0"));
        h.push_back(Text("期間", period));
        h.push_back(PUnit("Dr", r.KD_Dr, "###0.0", "##0  ", W::NumAll, "####0"));
        h.push_back(PUnit("d", r.KD_D, "##0.0", "##0  ", W::NumAll, "####0"));
        h.push_back(Image("曲げ図", Figure(dataPath, "DaizaPlateBending.emf"), "曲げ図", 110, 70));
        pages.push_back(std::move(kd4));
        // Continues on the KD_4 sheet, with the same choice by force as the shear pages.
        SteelWalePage kd41 = Following(Page(force ? "KD_4_1" : "KD_4_2"));
        Fields& e = kd41.Fields;
        if (force) {
            e.push_back(PUnit("σsa", p.SigmaSa, "###0", "###0.0", W::NumAll, "###0.0"));
            e.push_back(PUnit("Dr", r.KD_Dr, "###0.0", "####0", W::NumAll, "####0"));
            // Here u is the side the bending check asks for, Dr plus X'; the side actually used is
            // printed further down as 辺長.
            e.push_back(PUnit("u", p.DrXDash, "##0.00", "###0.0", W::Num, "###0.0"));
            e.push_back(Named(PUnit("X’", p.XDash, "##0.00", "###0.0", W::NumAll, "###0.0"), "X'"));
            e.push_back(PUnit("G", r.KD_G, "##0.0", "###0", W::NumAll, "###0"));
            // For Dr 100, X' 60 and d 40 the text reads "100 ＋ 60.0 － 40". The beM printed below
            // is the ready value, not a sum of these rounded figures.
            e.push_back(
                Text("式beM", Fmt(r.KD_Dr, "####0") + " ＋ " + Fmt(p.XDash, "###0.0") + " － " + Fmt(r.KD_D, "####0")));
            e.push_back(PUnit("beM", p.beM, "##0.00", "###0.0", W::NumAll, "###0.0"));
            e.push_back(PUnit("X", p.X, "##0.00", "###0.0", W::NumAll, "###0.0"));
            e.push_back(PUnit("Mmax", p.MmaxPlate, "###0.0", "#########0", W::NumAll, "####0"));
            e.push_back(PUnit("td2", r.KH_Td, "##0.00", "###0.0", W::Num, "###0.0"));
            e.push_back(PUnit("t2", p.t2BendReq, "##0.00", "###0.0", W::NumAll, "###0.0"));
            e.push_back(PUnit("辺長", r.KD_u, "##0.0", "###0", W::Num, "###0"));
            e.push_back(PUnit("厚さ", r.KD_t2, "##0.0", "###0", W::Num, "###0"));
            // Brings both checks together: bes from the shear page and Dr plus X' from this one.
            // RequiredSide is also what PedestalChecks compares with, so the printed maximum is
            // the one judged.
            e.push_back(Text("式u", "max(" + Fmt(p.bes, "###0.0") + ", " + Fmt(p.DrXDash, "###0.0") + ") ＝ " +
                                        Fmt(RequiredSide(p), "###0.0")));
            e.push_back(Text("式t2", "max(" + Fmt(p.t2ShearReq, "###0.0") + ", " + Fmt(p.t2BendReq, "###0.0") +
                                         ") ＝ " + Fmt(RequiredThickness(p), "###0.0")));
            // Side and thickness are judged only here, after both demands are known; the shear
            // page shows its thickness without a verdict.
            Meets(e, "u", r.KD_u, RequiredSide(p));
            Meets(e, "t2", r.KD_t2, RequiredThickness(p));
        } else {
            e.push_back(Text("Comment", "X≦0より、曲げモーメントは発生しない。"));
        }
        pages.push_back(std::move(kd41));
    }

    // The chapter's summary: the pedestal's members, the plate, the verdict.
    SteelWalePage summary = Page("KD_5");
    summary.GoesOnChapter = true;
    Fields& s = summary.Fields;
    s.push_back(Section("節", section + 1, W::Field));
    // Takes the verdicts from the rows that Results also lists, so the two summaries cannot
    // disagree. The fixed positions below rely on the row order: 0 to 2 the heights, 3 the side or
    // bending, 4 the thickness or shear.
    const std::vector<CheckRow> checks = PedestalChecks(r, p);
    const bool heightsOk = checks[0].ok && checks[1].ok && checks[2].ok;
    const auto named = [](const CheckRow& c) { return c.item.substr(0, c.item.find("　")) + " " + Verdict(c.ok); };
    s.push_back(Text("まとめ1", "鋼製台座（台座部材 2枚、厚さ t1 ＝ " + Fmt(r.KD_t1, "####0") + " mm）：" +
                                    named(checks[0]) + "、" + named(checks[1]) + "、" + named(checks[2])));
    const CheckRow& side = checks[3];
    const CheckRow& thick = checks[4];
    // An unchecked plate has ok set in both rows, so the closing verdict then depends on the three
    // heights alone.
    const bool plateOk = side.ok && thick.ok;
    std::string plate =
        "支圧板（辺長 u ＝ " + Fmt(r.KD_u, "###0") + " mm、厚さ t2 ＝ " + Fmt(r.KD_t2, "###0") + " mm）：";
    // Both plate rows share the same judged flag and reason, so looking at the first is enough.
    if (!side.judged)
        plate += side.limit;
    else
        plate += named(side) + "、" + named(thick);
    s.push_back(Text("まとめ2", plate));
    s.push_back(Text("まとめ3", heightsOk && plateOk
                                    ? "以上より、鋼製台座および支圧板は所要の寸法（許容応力度）を満足する。"
                                    : "以上より、鋼製台座および支圧板は所要の寸法（許容応力度）を満足しない"
                                      "（判定 OUT の項目がある）。設計を見直す必要がある。"));
    pages.push_back(std::move(summary));
    // Only when the pedestal is the whole report does its first page ask for the initialisation;
    // after other chapters it is left unset here.
    if (values.Kind == 4)
        pages[first].InitBefore = true;
}

} // namespace steelwalereport
} // namespace tarvek::reaction::bodyreports

// The wale chapter of the steel wale report: the design calculation of
// the chosen member or the list of the candidates.

#include "reaction/engine/reports/basPrnHaraKit.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace steelwalereport {

namespace {

// Bundles the two input records, the chosen member's values and the three report switches that the
// page builders branch on. The first three members are references, so the objects behind them must
// outlive the view. It is filled by position, and the three bools sit side by side: swapping two
// of them would still compile and silently print the wrong case.
struct WaleView {
    const typHanInf& rec;
    const typHan2Inf& rec2;
    const WaleMemberValues& k;
    bool uniform;
    bool gravity;
    bool list;
    // The right-hand length sits in a different record for each load type. Functions shared by
    // both types go through this accessor; those that read KH_lr directly are reached only on the
    // uniform branch.
    double lr() const { return uniform ? rec.KH_lr : rec2.KH_S_lr; }
    double lB() const { return uniform ? rec.KH_LB : rec2.KH_S_LB; }
    // Starts the page names that differ by load type: "O" with "100_1" gives O100_1, and "OS" with
    // "I100_1" gives OSI100_1.
    std::string Prefix() const { return uniform ? "O" : "OS"; }
    // The picture of the report's unit system.
    std::string Pic(const char* gravityPicture, const char* siPicture) const
    {
        // The gravitational picture comes first in every call. Swapping the arguments would not
        // fail, it would only print the wrong number of decimals.
        return gravity ? gravityPicture : siPicture;
    }
    std::string Td() const { return Fmt(rec.KH_Td, Pic("##0.00", "###0.0")); }
    std::string Force(double v) const { return Fmt(v, Pic("##0.000", "###0.00")); }
    std::string Load(double v) const { return Fmt(v, Pic("##0.000", "##0.00")); }
    std::string Moment(double v) const { return Fmt(v, Pic("##0.000", "###0.00")); }
    static std::string Length(double v) { return Fmt(v, "#0.00"); }
    static std::string Whole(double v) { return Fmt(v, "0"); }
    std::string Member() const
    {
        // KH_Kouzai 0 selects the H mark and any other value the bracket mark. The dimensions are
        // the catalogue ones, without the corrosion allowance taken off, since they name the
        // product.
        return std::string(rec.KH_Kouzai == 0 ? "H－" : "[－") + Fmt(k.H, "##0") + "×" + Fmt(k.B, "##0") + "×" +
               Fmt(k.t1, "#0.0") + "×" + Fmt(k.t2, "#0.0");
    }
};

void Header(Fields& f, const typHanInf& rec)
{
    f.push_back(Text("地区名", rec.Chikumei));
    f.push_back(Text("側線名", rec.Sokusenmei));
    f.push_back(Text("備考", rec.Bikou));
}

// One builder serves both the single design and the candidate list, because the two pages share
// most of their fields. What belongs to only one of them hangs on v.list.
SteelWalePage Summary(const WaleView& v, const std::string& dataPath)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Page(v.Prefix() + (v.list ? "I100_1" : "100_1"));
    Fields& f = page.Fields;
    if (v.list)
        f.push_back(Text("タイトル", "鋼製腹起こしの設計計算一覧表"));
    Header(f, r);
    f.push_back(Unit("Td", r.KH_Td, "##0.00 ", "###0.0  ", W::NumAll, "###0.0"));
    f.push_back(Text("荷重種別", v.uniform ? "等分布荷重" : "集中荷重"));
    // A concentrated load lies between two piles: it has no spans to count.
    if (v.uniform)
        f.push_back(Num("ln", r.KH_ln, "###    ", W::Num, "###"));
    f.push_back(Num("l", r.KH_l, "#0.00 ", W::Num, "#0.00"));
    f.push_back(Num("ll", r.KH_ll, "#0.00"));
    f.push_back(Num("lr", v.lr(), "#0.00"));
    f.push_back(Unit("α", r.KH_alfa, "##0.00", "##0.0 ", W::Num, "##0.0"));
    f.push_back(Num("lB", v.lB(), "#0.00"));
    // A single design has one n and one m, so they are printed here. In the list they vary by
    // candidate and are printed by CandidateRow, and this page shows the d3 input or a dash
    // instead.
    if (!v.list) {
        f.push_back(Num("n", k.n, "###0   ", W::Num, "###0"));
        f.push_back(Num("m", k.m, "###0   ", W::Num, "###0"));
    } else {
        if (r.KH_nmCalcType == 0)
            f.push_back(Num("d3", r.KH_d3, "###0   "));
        else
            f.push_back(Text("d3", " -   "));
        f.push_back(
            Image("Image", Figure(dataPath, r.KH_Kouzai == 0 ? "IchiranH.emf" : "IchiranMizo.emf"), "Image", 0, 0));
    }
    f.push_back(Text("鋼材種別", r.KH_Kouzai == 0 ? "Ｈ" : "溝"));
    f.push_back(Num("本数", 2, "###"));
    f.push_back(Num("さびしろ", r.KH_Sabishiro, "#0.0 ", W::Num, "#0.0"));
    f.push_back(Text("期間", r.KH_Kyoyou == 0 ? "(長期)" : "(短期)"));
    f.push_back(Unit("σsa", k.SigmaSa, "####   ", "###0.0 ", W::NumAll, "###0.0"));
    f.push_back(Named(Unit("τｓa", k.TauSa, "####   ", "###0.0 ", W::NumAll, "###0.0"), "τsa"));
    // With automatic n and m the forces differ from member to member: the
    // list shows none.
    const bool forces = !v.list || r.KH_nmCalcType != 0;
    // The form name and the Word name are kept apart because some differ in a full-width letter,
    // such as Sｘ against Sx. The lower wale's forces appear twice, once under the 下部 names and
    // once under the plain names, so a change to one pair has to be made to the other.
    const struct {
        const char* form;
        const char* word;
        double value;
    } designForces[] = {{"上部Mxmax", "上部Mxmax", k.Mx1max}, {"上部Sｘmax", "上部Sxmax", k.Sx1max},
                        {"下部Mxmax", "下部Mxmax", k.Mx2max}, {"下部Sｘmax", "下部Sxmax", k.Sx2max},
                        {"Mxmax", "Mxmax", k.Mx2max},         {"Sｘmax", "Sxmax", k.Sx2max},
                        {"Mｙmax", "Mymax", k.Mymax},         {"Symax", "Symax", k.Symax}};
    // Both branches push the same eight names, so a list without forces shows dashes in those
    // places and does not leave the fields out.
    for (const auto& d : designForces) {
        if (forces)
            f.push_back(Named(Unit(d.form, d.value, "#0.000", "##0.00", W::NumAll, "#0.00"), d.word));
        else
            f.push_back(Named(Text(d.form, "-  ", W::FieldAll), d.word));
    }
    if (!v.list) {
        f.push_back(Num("H", k.H, "##0"));
        f.push_back(Num("B", k.B, "##0"));
        f.push_back(Num("t1", k.t1, "#0.0"));
        f.push_back(Num("t2", k.t2, "#0.0"));
        f.push_back(Num("W", k.W, "#0.00"));
        f.push_back(Unit("Zx", k.Zx, "####0.00", "#######0", W::Num, "#######0"));
        f.push_back(Unit("Zy", k.Zy, "####0.00", "#######0", W::Num, "#######0"));
        f.push_back(Unit("上部σx", k.Sigma1, "####0.0", "####0.0", W::NumAll, "####0.0"));
        f.push_back(Unit("上部τx", k.Tau1, "###0.0", "##0.00", W::NumAll, "##0.00"));
        f.push_back(Unit("下部σ", k.Sigma2, "####0.0", "###0.0", W::NumAll, "###0.0"));
        f.push_back(Named(Unit("下部τｘ", k.TauX2, "###0.0", "##0.00", W::NumAll, "##0.00"), "下部τx"));
        f.push_back(Named(Unit("下部τｙ", k.TauY2, "###0.0", "##0.00", W::NumAll, "##0.00"), "下部τy"));
        // The same lower wale stresses again under a second set of names, with Sigma2, TauX2 and
        // TauY2 as the source in both. Some of the pictures differ between the two sets.
        f.push_back(Unit("曲げσ", k.Sigma2, "####0.0", "####0.0", W::NumAll, "####0.0"));
        f.push_back(Unit("せん断τx", k.TauX2, "####0.0", "##0.00", W::NumAll, "##0.00"));
        f.push_back(Named(Unit("せん断τｙ", k.TauY2, "####0.0", "##0.00", W::NumAll, "##0.00"), "せん断τy"));
        // Each check's verdict beside it, and the member's in one sentence.
        const WaleChecks c = ChecksOf(k);
        f.push_back(Text("上部σ判定", Verdict(c.upperBending)));
        f.push_back(Text("上部τ判定", Verdict(c.upperShear)));
        f.push_back(Text("下部σ判定", Verdict(c.lowerBending)));
        f.push_back(Text("下部τx判定", Verdict(c.lowerShearX)));
        f.push_back(Text("下部τy判定", Verdict(c.lowerShearY)));
        // The sentence follows c.All(), so one failed check is enough to turn it negative. The
        // pair of members in the text is fixed, like the count of 2 pushed further up.
        f.push_back(Text("結論", "以上より、腹起こし材 " + v.Member() + "（2本1組）は許容応力度を" +
                                     (c.All() ? "満足する。" : "満足しない。")));
    }
    // The two sets differ only at their end: the list takes "（cm" and "tf／m" where the single
    // design takes "cm".
    const std::vector<const char*> labels =
        v.list ? std::vector<const char*>{"tf／本", "kgf／cm", "（kgf／cm", "tf・m", "tf", "（cm", "tf／m"}
               : std::vector<const char*>{"tf／本", "kgf／cm", "（kgf／cm", "tf・m", "tf", "cm"};
    for (const char* label : labels)
        f.push_back(Label(label));
    f.push_back(Ell());
    return page;
}

// One row of the candidate list: every name ends in "_" and the row.
void CandidateRow(Fields& f, const WaleMemberValues& k, int row, bool direct)
{
    // Row 3 gives the suffix "_3", so its height goes to the field H_3. The row number is that
    // within the sheet, not within the whole list.
    const std::string n = "_" + std::to_string(row);
    for (const char* cross : {"×1", "×2", "×3"})
        f.push_back(Text(cross + n, "×"));
    f.push_back(Num("H" + n, k.H, "###"));
    f.push_back(Num("B" + n, k.B, "###"));
    f.push_back(Num("t1" + n, k.t1, "#0.0"));
    f.push_back(Num("t2" + n, k.t2, "#0.0"));
    // When n and m are not worked out automatically, d2 and d1 are shown as dashes, while n and m
    // themselves are printed either way.
    f.push_back(direct ? Text("d2" + n, "-") : Num("d2" + n, k.d2, "0"));
    f.push_back(direct ? Text("d1" + n, "-") : Num("d1" + n, k.d1, "0.0"));
    f.push_back(Num("n" + n, k.n, "0"));
    f.push_back(Num("m" + n, k.m, "0"));
    f.push_back(Num("σx" + n, k.Sigma1, "####0.0"));
    f.push_back(Unit("上部τx" + n, k.Tau1, "###0.0", "##0.00", W::Num, "##0.00"));
    f.push_back(Num("σ" + n, k.Sigma2, "####0.0"));
    f.push_back(Named(Unit("下部τｘ" + n, k.TauX2, "###0.0", "##0.00", W::Num, "##0.00"), "下部τx" + n));
    f.push_back(Named(Unit("τｙ" + n, k.TauY2, "###0.0", "##0.00", W::Num, "##0.00"), "τy" + n));
}

// The candidates up to the first empty record, kCandidateRows to a sheet:
// a longer list goes on on another sheet of the same page, rows from 1.
std::vector<SteelWalePage> CandidateList(const WaleView& v, const std::vector<WaleMemberValues>& list)
{
    // Starting with one page keeps pages.back() valid below. An empty list, or one whose first
    // record is empty, therefore still gives a single sheet without rows.
    std::vector<SteelWalePage> pages{Page("OI_1")};
    const bool direct = v.rec.KH_nmCalcType != 0;
    int row = 0;
    for (const WaleMemberValues& k : list) {
        // A height of zero marks the end of the list, so records behind such a gap are not printed
        // even if they are filled.
        if (k.H == 0)
            break;
        // The test comes before the row is written, so a sheet is added only when another
        // candidate really needs it. Exactly kCandidateRows candidates fill one sheet with no
        // blank one after it; one more candidate opens a second sheet and becomes its row 1.
        if (row == kCandidateRows) {
            pages.push_back(Page("OI_1"));
            row = 0;
        }
        CandidateRow(pages.back().Fields, k, ++row, direct);
    }
    // Only the breaks between the sheets of the list are switched on; the last sheet has its break
    // switched off. Writing i + 1 < size avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
        pages[i].WordBreakAfter = true;
    pages.back().WordBreakAfter = false;
    return pages;
}

// The sentence and the figure are chosen by the same switch and must stay paired: a uniform load
// over anchor supports goes with ModelT, a concentrated load on a member held at both ends with
// ModelS.
SteelWalePage LoadModel(const WaleView& v, const std::string& dataPath)
{
    return Page("O111_1",
                {Text("負担1", v.uniform ? "アンカー反力が腹起こし材に等分布荷重として作用するものとし、"
                                           "アンカー位置を支点として考える。"
                                         : "アンカー反力が両端に支持された腹起こし材に、"
                                           "集中荷重として作用するものとする。"),
                 Image("荷重図", Figure(dataPath, v.uniform ? "ModelT.emf" : "ModelS.emf"), "荷重図", 150, 70)});
}

SteelWalePage Conditions(const WaleView& v, const std::string& dataPath)
{
    const typHanInf& r = v.rec;
    SteelWalePage page = Page(v.Prefix() + "121_1");
    Fields& f = page.Fields;
    f.push_back(Unit("Td", r.KH_Td, "##0.00 ", "###0.0", W::NumAll, "###0.0"));
    // As on the summary, the span count is left out for a concentrated load.
    if (v.uniform)
        f.push_back(Unit("ln", r.KH_ln, "##0", "###0", W::Num, "###0"));
    f.push_back(Unit("l", r.KH_l, "##0.00", "###0.00", W::Num, "###0.00"));
    f.push_back(Unit("ll", r.KH_ll, "##0.00", "###0.00", W::Num, "###0.00"));
    f.push_back(Unit("lr", v.lr(), "##0.00", "###0.00", W::Num, "###0.00"));
    // One decimal, as the summary prints the angle.
    f.push_back(Unit("α", r.KH_alfa, "#0.0", "#0.0", W::Num, "#0.0"));
    f.push_back(Unit("lB", v.lB(), "##0.00", "###0.00", W::Num, "###0.00"));
    f.push_back(Unit("n", v.k.n, "###0", "###0", W::Num, "###0"));
    f.push_back(Unit("m", v.k.m, "###0", "###0", W::Num, "###0"));
    f.push_back(
        Image("DaizaZu", Figure(dataPath, r.KH_Kouzai == 0 ? "DaizaH2.emf" : "DaizaMizo2.emf"), "KeijyouZu", 50, 50));
    f.push_back(Label("tf／本"));
    f.push_back(Ell());
    return page;
}

// Prints the section dimensions, the section moduli and the shear areas. The areas arrive already
// calculated in k; only the text of their formulas is put together here, so the dimensions chosen
// for the text must be those the areas were calculated from.
SteelWalePage SectionValues(const WaleView& v)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    // True only for an H member with an allowance. It chooses the dimensions for the two shear
    // area formulas, whereas the flag reduced further down looks at the allowance alone and
    // chooses the "_2" and "_3" copies.
    const bool corroded = r.KH_Sabishiro != 0 && r.KH_Kouzai == 0;
    // The member kind is tested first: a member other than H gets O123_4 whether or not it has an
    // allowance. An H member gets O123_2 with an allowance and O123_1 without one.
    SteelWalePage page = Page(r.KH_Kouzai != 0 ? "O123_4" : r.KH_Sabishiro != 0 ? "O123_2" : "O123_1");
    Fields& f = page.Fields;
    f.push_back(Named(Num("H", k.H, "##0"), "H_1"));
    f.push_back(Named(Num("B", k.B, "##0"), "B_1"));
    f.push_back(Named(Num("t1", k.t1, "#0.0"), "t1_1"));
    f.push_back(Named(Num("t2", k.t2, "#0.0"), "t2_1"));
    // The reduced section replaces the copies "_2" the catalogue values filled.
    const bool reduced = r.KH_Sabishiro != 0;
    const double h = corroded ? k.Hc : k.H, b = corroded ? k.Bc : k.B;
    const double t1 = corroded ? k.t1c : k.t1, t2 = corroded ? k.t2c : k.t2;
    const struct {
        const char* name;
        double value;
        const char* picture;
    } section[] = {{"H_2", reduced ? k.Hc : k.H, "##0.0"},
                   {"B_2", reduced ? k.Bc : k.B, "##0.0"},
                   {"t1_2", reduced ? k.t1c : k.t1, "#0.0"},
                   {"t2_2", reduced ? k.t2c : k.t2, "#0.0"},
                   {"t2_3", reduced ? k.t2c : k.t2, "#0.0"}};
    // Without an allowance the second copies equal the catalogue values already pushed as "_1", so
    // they are passed through WordOnly. With an allowance they hold different numbers and are
    // pushed as ordinary fields.
    for (const auto& c : section) {
        Field field = Num(c.name, c.value, c.picture);
        f.push_back(reduced ? field : WordOnly(field));
    }
    f.push_back(Num("さびしろ", r.KH_Sabishiro, "#0.0"));
    f.push_back(Unit("Zx", k.Zx, "####0.00", "######0", W::Num, "######0"));
    f.push_back(Unit("Zy", k.Zy, "####0.00", "######0", W::Num, "######0"));
    // The shear areas from the section the check takes.
    f.push_back(Text("式Aw", "(" + Fmt(h, "##0.0") + " － 2 × " + Fmt(t2, "#0.0") + ") × " + Fmt(t1, "#0.0")));
    // With t2 = 15 and b = 300 the text reads 2 × 15.0 × 300.0, which is 9000, the figure Aframm
    // should match in square millimetres.
    f.push_back(Text("式Af", "2 × " + Fmt(t2, "#0.0") + " × " + Fmt(b, "##0.0")));
    f.push_back(Num("Awebmm", k.Awebmm, "#####"));
    f.push_back(Num("Aframm", k.Aframm, "#####"));
    // Only the gravitational report repeats the areas in square centimetres. The equals sign, the
    // brackets and the raised 2 belong to that second figure, so they are pushed together with it
    // or not at all.
    if (v.gravity) {
        f.push_back(Num("Awebcm", k.Awebcm, "###0.00"));
        f.push_back(Num("Afracm", k.Afracm, "###0.00"));
        f.push_back(Named(Text("＝", "=", W::FieldAll), "="));
        f.push_back(Named(Text("（", "(cm", W::FieldAll), "("));
        f.push_back(Named(Text("）", ")", W::FieldAll), ")"));
        f.push_back(Text("2", "２", "2", W::FieldAll));
    }
    f.push_back(Unit("σsa", k.SigmaSa, "###0  ", "##0.0  ", W::NumAll, "##0.0"));
    f.push_back(Unit("τsa", k.TauSa, "###0  ", "##0.0  ", W::NumAll, "##0.0"));
    f.push_back(Label("（cm"));
    f.push_back(Label("kgf／cm"));
    return page;
}

// Factors for a continuous beam under a uniform load w on spans of length l: the moment is w·l²
// divided by momentDenominator, the shear is w·l times shearNumerator over shearDenominator.
struct Coefficients {
    int momentDenominator = 0, shearNumerator = 0, shearDenominator = 0;
};

// For three spans with w = 5 and l = 3 the moment is 5 × 9／10 = 4.5 and the shear 6／10 × 5 × 3 =
// 9. The last line stands for four spans or more. A single span would fall into it too, so callers
// ask only when KH_ln is above 1.
Coefficients BeamCoefficients(int spans)
{
    if (spans == 2)
        return {8, 5, 8};
    if (spans == 3)
        return {10, 6, 10};
    return {9, 17, 28};
}

// Reads KH_lr from the main record and not through the view, which fits because the overhang
// functions are used only for a uniform load.
double Larger(const typHanInf& r)
{
    return Greater(r.KH_ll, r.KH_lr);
}

double Smaller(const typHanInf& r)
{
    return r.KH_ll > r.KH_lr ? r.KH_lr : r.KH_ll;
}

// The larger and the smaller overhang with their marks: the left one is
// the script l on the page forms, "l" in Word.
void Overhangs(Fields& f, const typHanInf& r)
{
    f.push_back(Num("la", Larger(r), "#0.00", W::NumBoth));
    f.push_back(Num("lb", Smaller(r), "#0.00", W::NumBoth));
}

// The marks of the larger (a) and the smaller (b) overhang. The formulas
// name the larger again, and the smaller where one span's formula takes
// both (`smallerAgain`).
void OverhangMarks(Fields& f, const typHanInf& r, bool smallerAgain)
{
    // With equal overhangs the test is false, so a is marked right and b left. Because b is given
    // the negated flag, the two marks can never name the same side.
    const bool leftLarger = r.KH_ll > r.KH_lr;
    // Ell and Text build the field for the page form; the Word name, text and mode are then set by
    // hand so that both kinds of mark end up alike there.
    const auto mark = [](const std::string& name, bool left, bool again) {
        Field field = left ? Ell(name) : Text(name, "ｒ", "r");
        field.WordName = name;
        field.WordText = left ? "l" : "r";
        field.Word = again ? W::FieldBoth : W::Field;
        return field;
    };
    f.push_back(mark("a", leftLarger, true));
    f.push_back(mark("b", !leftLarger, smallerAgain));
}

// Takes the right-hand length through the view, so it serves both load types. The Word mode is a
// parameter because the pages calling it need different ones.
void Spans(Fields& f, const WaleView& v, W word)
{
    f.push_back(Num("l", v.rec.KH_l, "#0.00", word));
    f.push_back(Num("ll", v.rec.KH_ll, "#0.00", word));
    f.push_back(Num("lr", v.lr(), "#0.00", word));
}

// A wale's share of the horizontal force (the upper wale takes m/(n+m),
// the lower n/(n+m)), as a load spread over the wale or at the anchor.
std::string ShareOfTdx(const WaleView& v, double share)
{
    // The caller passes the numerator. With Tdx = 30, n = 2 and m = 1 the upper wale passes m and
    // gets 30.00 × 1／3 in SI, the lower passes n and gets 30.00 × 2／3. This is text only, so
    // nothing is divided here.
    return v.Force(v.k.Tdx) + " × " + WaleView::Whole(share) + "／" + WaleView::Whole(v.k.n + v.k.m);
}

// A wale of ln spans rests on ln + 1 anchors, whose forces are spread over all spans and both
// overhangs. With ln = 3, l = 2.5, ll = 0.5 and lr = 0.8 the factor reads 4／(3 × 2.50 ＋ 0.50 ＋
// 0.80), that is 4／8.8.
std::string SpreadLoadFormula(const WaleView& v, double share)
{
    const typHanInf& r = v.rec;
    return ShareOfTdx(v, share) + " × " + WaleView::Whole(r.KH_ln + 1) + "／(" + WaleView::Whole(r.KH_ln) + " × " +
           WaleView::Length(r.KH_l) + " ＋ " + WaleView::Length(r.KH_ll) + " ＋ " + WaleView::Length(r.KH_lr) + ")";
}

// The span moment's formula by the case of the page.
std::string SpanMomentFormula(const WaleView& v, double w)
{
    const typHanInf& r = v.rec;
    const std::string load = v.Load(w), l = WaleView::Length(r.KH_l);
    // Continuous beams take their fixed coefficient, and the overhangs do not enter the span
    // moment. SpanMoments prints the denominator under the same condition, so the two tests have
    // to change together.
    if (r.KH_ln > 1)
        return load + " × " + l + "²／" + std::to_string(BeamCoefficients(r.KH_ln).momentDenominator);
    // Without overhangs the long formula below shrinks to l²／8, so the short one is printed. Both
    // overhangs must be zero for this; equal ones are not enough.
    if (r.KH_ll == 0 && r.KH_lr == 0)
        return load + " × " + l + "²／8";
    const std::string a = WaleView::Length(Larger(r)), b = WaleView::Length(Smaller(r));
    // Overhangs relieve the span. With l = 3, a = 0.8 and b = 0.5 the factor is (2.2² － 0.25) ×
    // (3.8² － 0.25)／72 = 4.59 × 14.19／72, about 0.905, against 9／8 = 1.125 without overhangs.
    return load + " × ((" + l + " － " + a + ")² － " + b + "²) × ((" + l + " ＋ " + a + ")² － " + b + "²)／(8 × " +
           l + "²)";
}

std::string SpanShearFormula(const WaleView& v, double w)
{
    const typHanInf& r = v.rec;
    const std::string load = v.Load(w), l = WaleView::Length(r.KH_l);
    if (r.KH_ln > 1) {
        const Coefficients c = BeamCoefficients(r.KH_ln);
        return std::to_string(c.shearNumerator) + "／" + std::to_string(c.shearDenominator) + " × " + load + " × " + l;
    }
    // Equal overhangs cancel in the formula below and leave w·l／2, so here, unlike for the moment,
    // equality is enough for the short form.
    if (r.KH_ll == r.KH_lr)
        return load + " × " + l + "／2";
    // With l = 3, a = 0.8 and b = 0.5 this is (9 ＋ 0.64 － 0.25)／6 = 1.565 times the load, slightly
    // more than the 1.5 of equal overhangs. The larger one must come first, or the shear would
    // come out too small.
    return "(" + l + "² ＋ " + WaleView::Length(Larger(r)) + "² － " + WaleView::Length(Smaller(r)) + "²) × " + load +
           "／(2 × " + l + ")";
}

// A point load between the piles: its moment P·ll·lr/l and its reactions.
std::string PointMomentFormula(const WaleView& v, const std::string& load)
{
    // The load comes in as finished text, so the same formula serves the horizontal load and the
    // vertical force. With ll = 1, lr = 2 and l = 3 a load of 30 gives 30 × 1 × 2／3 = 20.
    return load + " × " + WaleView::Length(v.rec.KH_ll) + " × " + WaleView::Length(v.lr()) + "／" +
           WaleView::Length(v.rec.KH_l);
}

// The arm is the distance from the load to the opposite support. With ll = 1, lr = 2 and l = 3 a
// load of 30 gives 30 × 2／3 = 20 at the left and 10 at the right, together the load again.
std::string ReactionFormula(const WaleView& v, const std::string& load, double arm)
{
    return load + " × " + WaleView::Length(arm) + "／" + WaleView::Length(v.rec.KH_l);
}

// One wale's moments in the spans: by its uniform load (with the span
// coefficient and the overhangs) or by its concentrated load, then the
// greater of the two, the span's ell and the unit labels. Only the names,
// values and the gravitational picture of the moments differ between the
// upper and the lower wale.
struct SpanMomentValues {
    const char* uniformName;
    double uniform;
    const char* pointName;
    double point;
    // For a uniform load these are the span's moment and the overhang's, in that order. For a
    // concentrated load only the first is read.
    double first, second;
    const char* momentPicture;
    // The numerator of this wale's part of Tdx: m for the upper wale and n for the lower.
    double share;
};

void SpanMoments(Fields& f, const WaleView& v, const SpanMomentValues& m)
{
    const typHanInf& r = v.rec;
    if (v.uniform) {
        f.push_back(Text("式w", SpreadLoadFormula(v, m.share)));
        f.push_back(Unit(m.uniformName, m.uniform, "##0.000", "##0.00", W::NumAll, "##0.00"));
        if (r.KH_ln > 1)
            f.push_back(Num("分母", BeamCoefficients(r.KH_ln).momentDenominator, "##", W::NumAll));
        f.push_back(Text("式M1", SpanMomentFormula(v, m.uniform)));
        f.push_back(Unit("Mx1max", m.first, m.momentPicture, "###0.00", W::NumAll, "###0.00"));
        // The overhang acts as a cantilever and the longer one governs: a load of 5 on 0.8 gives 5
        // × 0.64／2 = 1.6.
        f.push_back(Text("式M2", v.Load(m.uniform) + " × " + WaleView::Length(Larger(r)) + "²／2"));
        f.push_back(Unit("Mx2max", m.second, m.momentPicture, "###0.00", W::NumAll, "###0.00"));
        Overhangs(f, r);
        // One span with overhangs: the span moment's formula takes both.
        OverhangMarks(f, r, r.KH_ln <= 1 && !(r.KH_ll == 0 && r.KH_lr == 0));
    } else {
        f.push_back(Text("式P", ShareOfTdx(v, m.share)));
        f.push_back(Unit(m.pointName, m.point, "##0.000", "##0.00", W::NumAll, "##0.00"));
        f.push_back(Text("式M1", PointMomentFormula(v, v.Load(m.point))));
    }
    // A concentrated load has a single moment, so the second value is kept out of the comparison.
    f.push_back(Unit("Mxmax", v.uniform ? Greater(m.first, m.second) : m.first, m.momentPicture, "###0.00", W::NumAll,
                     "###0.00"));
    f.push_back(Ell());
    const std::vector<const char*> labels =
        v.uniform ? std::vector<const char*>{"tf", "tf・m", "tf／m"} : std::vector<const char*>{"tf", "tf・m"};
    for (const char* label : labels)
        f.push_back(Label(label));
}

SteelWalePage UpperMoments(const WaleView& v, const WaleLoadCasePages& lc)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Page(lc.R5);
    // Lets the shears page follow on the same sheet; UpperShears marks itself as the continuation.
    page.NewSheetAfter = false;
    Fields& f = page.Fields;
    f.push_back(Unit("Td", r.KH_Td, "##0.00 ", "###0.0", W::NumAll, "###0.0"));
    f.push_back(Num("α", r.KH_alfa, "##0.0", W::NumAll));
    const std::string angle = Fmt(r.KH_alfa, "##0.0") + "°";
    // The anchor force is split by its angle: 300 at 30° gives 300 × cos30 = 259.8 across the wale
    // and 300 × sin30 = 150 downwards. The results printed below are the stored values, not
    // figures worked out here.
    f.push_back(Text("式Tdx", v.Td() + " × cos" + angle));
    f.push_back(Text("式Tdy", v.Td() + " × sin" + angle));
    f.push_back(Unit("Tdx", k.Tdx, "##0.000", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Unit("Tdy", k.Tdy, "##0.000", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Num("n", k.n, "0", W::NumAll, "###0"));
    f.push_back(Num("m", k.m, "0", W::NumAll, "###0"));
    if (v.uniform)
        f.push_back(Num("ln", r.KH_ln, "###", W::NumAll));
    Spans(f, v, W::NumAll);
    // The values are matched by position: name and value of the uniform load, name and value of
    // the concentrated load, the two moments, the picture and the share.
    SpanMoments(f, v, {"Wxn", k.w1, "Pxn", k.P1, k.M1a, k.M1b, "##0.000", k.m});
    f.push_back(Label("tf／本"));
    return page;
}

// One wale's shears: by its uniform load (the overhang's and the span's)
// or its two reactions between the piles.
void WaleShears(Fields& f, const WaleView& v, const char* loadName, double load, double first, double second)
{
    const typHanInf& r = v.rec;
    if (v.uniform) {
        f.push_back(Unit(loadName, load, "##0.000", "##0.00", W::NumAll, "##0.00"));
        // A single span has no coefficient to show, since SpanShearFormula then prints a formula
        // in l and the overhangs.
        if (r.KH_ln > 1) {
            const Coefficients c = BeamCoefficients(r.KH_ln);
            f.push_back(Num("分母", c.shearDenominator, "##", W::NumAll));
            f.push_back(Num("分子", c.shearNumerator, "##", W::NumAll));
        }
        Overhangs(f, r);
        // Here the first value is the overhang's shear and the second the span's, the reverse of
        // the order SpanMoments uses for its moments. A load of 5 on an overhang of 0.8 gives 4.
        f.push_back(Text("式S1", v.Load(load) + " × " + WaleView::Length(Larger(r))));
        f.push_back(Unit("Sx1max", first, "##0.000", "###0.00", W::NumAll, "###0.00"));
        f.push_back(Text("式S2", SpanShearFormula(v, load)));
        f.push_back(Unit("Sx2max", second, "##0.000", "###0.00", W::NumAll, "###0.00"));
        // One span with unequal overhangs: the span shear's formula takes both.
        OverhangMarks(f, r, r.KH_ln <= 1 && r.KH_ll != r.KH_lr);
    } else {
        f.push_back(Unit(loadName, load, "##0.000", "##0.00", W::NumAll, "##0.00"));
        // The left reaction takes the right-hand length and the right reaction the left-hand one,
        // because each is found from the distance to the other support.
        f.push_back(Text("式Sl", ReactionFormula(v, v.Load(load), v.lr())));
        f.push_back(Unit("Sxl", first, "##0.000", "###0.00", W::NumAll, "###0.00"));
        f.push_back(Text("式Sr", ReactionFormula(v, v.Load(load), r.KH_ll)));
        f.push_back(Unit("Sxr", second, "##0.000", "###0.00", W::NumAll, "###0.00"));
    }
}

SteelWalePage UpperShears(const WaleView& v, const WaleLoadCasePages& lc)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Following(Page(lc.R6));
    page.GoesOnChapter = true; // 4.2, below .1 on the page forms' sheet
    Fields& f = page.Fields;
    WaleShears(f, v, v.uniform ? "Wxn" : "Pxn", v.uniform ? k.w1 : k.P1, k.S1a, k.S1b);
    // The greater value governs for both load types: overhang against span, or left reaction
    // against right.
    f.push_back(Unit("Sxmax", Greater(k.S1a, k.S1b), "##0.000", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Num("l", r.KH_l, "#0.00", W::NumBoth));
    f.push_back(Num("ll", r.KH_ll, "#0.00", W::NumAll));
    f.push_back(Num("lr", v.lr(), "#0.00", W::NumAll));
    f.push_back(Label("tf"));
    if (v.uniform)
        f.push_back(Label("tf／m"));
    f.push_back(Ell());
    return page;
}

// The counterpart of UpperMoments for the lower wale. Td and its split are not repeated, as the
// lower wale takes its share of the same Tdx.
SteelWalePage LowerMoments(const WaleView& v, const WaleLoadCasePages& lc)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Page(lc.R7);
    page.NewSheetAfter = false;
    // Here the Word break is switched off along with the sheet break, while UpperMoments switches
    // off only the sheet break.
    page.WordBreakAfter = false;
    Fields& f = page.Fields;
    f.push_back(Unit("Tdx", k.Tdx, "##0.000", "###0.00", W::NumAll, "###0.00"));
    if (v.uniform)
        f.push_back(Num("ln", r.KH_ln, "###", W::NumBoth));
    Spans(f, v, W::NumBoth);
    f.push_back(Num("lB", v.lB(), "#0.00 ", W::Num, "#0.00"));
    f.push_back(Num("n", k.n, "###0", W::NumBoth));
    f.push_back(Num("m", k.m, "###0", W::NumBoth));
    SpanMoments(f, v, {"Wxm", k.w2, "Pxm", k.P2, k.M2a, k.M2b, "##0.000 ", k.n});
    return page;
}

SteelWalePage LowerShears(const WaleView& v, const WaleLoadCasePages& lc)
{
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Following(Page(lc.R8));
    page.GoesOnChapter = true; // 5.2, below .1 on the page forms' sheet
    Fields& f = page.Fields;
    WaleShears(f, v, v.uniform ? "Wxm" : "Pxm", v.uniform ? k.w2 : k.P2, k.S2a, k.S2b);
    f.push_back(Unit("Sxmax", Greater(k.S2a, k.S2b), "##0.000 ", "###0.00", W::NumAll, "###0.00"));
    Spans(f, v, W::NumBoth);
    f.push_back(Label("tf"));
    if (v.uniform)
        f.push_back(Label("tf／m"));
    f.push_back(Ell());
    return page;
}

// The vertical part of the anchor force. It is printed whole, without the n and m split of the
// horizontal part, and its moment and shear enter the stress checks of the lower wale only.
SteelWalePage VerticalLoad(const WaleView& v)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Page(v.Prefix() + "1332");
    page.GoesOnChapter = true; // 5.3, after 5.1 and 5.2
    Fields& f = page.Fields;
    f.push_back(Unit("Py", k.Tdy, "##0.000", "##0.00", W::NumAll, "##0.00"));
    const std::string py = Fmt(k.Tdy, v.Pic("##0.000", "##0.00"));
    if (v.uniform) {
        f.push_back(Num("lB", r.KH_LB, "#0.00 ", W::Num, "#0.00"));
        // For a uniform load type the vertical force is taken as a point load in the middle of a
        // simple beam of length lB: a force of 15 on 2 m gives a moment of 2 × 15／4 = 7.5 and a
        // shear of 15／2 = 7.5.
        f.push_back(Text("式My", WaleView::Length(r.KH_LB) + " × " + py + "／4"));
        f.push_back(Text("式Sy", py + "／2"));
    } else {
        // With a concentrated load the force stands off centre between the piles, so the moment
        // and both reactions use the same lengths as the horizontal load.
        f.push_back(Text("式My", PointMomentFormula(v, py)));
        f.push_back(Text("式Syl", ReactionFormula(v, py, v.lr())));
        f.push_back(Text("式Syr", ReactionFormula(v, py, r.KH_ll)));
    }
    f.push_back(Unit("Mymax", k.Mymax, "#0.000", "#0.00", W::NumAll, "#0.00"));
    if (!v.uniform) {
        f.push_back(Unit("Syl", k.SyA, "##0.000", "###0.00", W::NumAll, "###0.00"));
        f.push_back(Unit("Syr", k.SyB, "##0.000", "###0.00", W::NumAll, "###0.00"));
    }
    f.push_back(Unit("Symax", k.Symax, "#0.000", "#0.00", W::NumAll, "#0.00"));
    Spans(f, v, W::NumAll);
    for (const char* label : {"tf・m", "tf"})
        f.push_back(Label(label));
    f.push_back(Ell());
    return page;
}

// Expects the same area in both units, square millimetres first, and prints the one that fits the
// report's stresses.
Field Area(const std::string& name, const WaleView& v, double mm, double cm)
{
    return v.gravity ? Num(name, cm, "###0.00") : Num(name, mm, "#####0");
}

// The shear stresses are rounded up to two decimals in SI, to one in
// gravitational units.
Field ShearRounding(const WaleView& v, W word)
{
    return Text("丸めτ", v.gravity ? "（小数第2位切上げ）" : "（小数第3位切上げ）", word);
}

// Checks the upper wale's bending and shear. The result is combined into allOk by reference, so
// that the closing sentence of LowerStresses can speak for both wales.
SteelWalePage UpperStresses(const WaleView& v, bool& allOk)
{
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Page("O141");
    Fields& f = page.Fields;
    f.push_back(Unit("Mxmax", k.Mx1max, "##0.000 ", "###0.00", W::NumAll, "###0.00"));
    // The power of ten that brings the moment to the units of the stress: 1 tf・m is 1000 kgf × 100
    // cm = 10⁵ kgf・cm, and 1 kN・m is 10⁶ N・mm.
    f.push_back(Text("Mxmaxべき乗", v.gravity ? "5" : "6", W::FieldBoth));
    f.push_back(Unit("Zx", k.Zx, "####0.00", "######0", W::Num, "######0"));
    f.push_back(Unit("σ", k.Sigma1, "###0.0", "###0.0", W::NumAll, "###0.0"));
    f.push_back(Unit("σsa", k.SigmaSa, "###0", "##0.0", W::NumAll, "##0.0"));
    // Verdict stands before the && because it is handed the field list. With allOk first, an
    // earlier failure would skip the call and this check's verdict would be missing from the page.
    allOk = Verdict(f, 1, k.Sigma1, k.SigmaSa) && allOk;
    f.push_back(Unit("Sxmax", k.Sx1max, "##0.000 ", "###0.00", W::NumAll, "###0.00"));
    // The same in both systems, as tf to kgf and kN to N are each a factor of 1000.
    f.push_back(Text("Sxmaxべき乗", "3", W::FieldBoth));
    f.push_back(Area("Aweb", v, k.Awebmm, k.Awebcm));
    f.push_back(Unit("τ", k.Tau1, "###0.0", "#0.00", W::NumAll, "#0.00"));
    f.push_back(ShearRounding(v, W::Field));
    f.push_back(Unit("τsa", k.TauSa, "###0", "##0.0", W::NumAll, "##0.0"));
    allOk = Verdict(f, 2, k.Tau1, k.TauSa) && allOk;
    f.push_back(Label("kgf／cm"));
    return page;
}

// The lower wale bends about both axes, so it has one combined bending check and two shear checks.
// allOk comes in by value with the upper wale's result and ends here in the closing sentence.
SteelWalePage LowerStresses(const WaleView& v, bool allOk)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Page("O142_1");
    page.WordBreakAfter = false;
    page.GoesOnChapter = true; // 6.2, after 6.1
    Fields& f = page.Fields;
    f.push_back(Text("TEXT_1", "下部の腹起こし材には、強軸、弱軸の両方向のアンカー分力が作用すると考え、"
                               "以下のように応力度を照査する。"));
    f.push_back(Unit("Zx", k.Zx, "####0.00", "######0", W::Num, "######0"));
    f.push_back(Unit("Zy", k.Zy, "####0.00", "######0", W::Num, "######0"));
    f.push_back(Unit("Mxmax", k.Mx2max, "##0.000", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Text("Mmaxべき乗", v.gravity ? "5" : "6", W::FieldBoth));
    f.push_back(Unit("Mymax", k.Mymax, "##0.000", "###0.00", W::NumAll, "###0.00"));
    // The two parts of the bending stress, before it is rounded up.
    const double power = v.gravity ? 1e5 : 1e6;
    // In SI a moment of 45 with Zx = 1500000 gives 45 × 10⁶／1500000 = 30.00, and 7.5 with Zy =
    // 500000 gives 15.00, printed as 30.00 ＋ 15.00. A section modulus of zero gives a zero term
    // and avoids a division by zero. The stress printed next is the stored Sigma2, not this sum.
    const double strong = k.Zx > 0 ? k.Mx2max * power / k.Zx : 0, weak = k.Zy > 0 ? k.Mymax * power / k.Zy : 0;
    f.push_back(Text("式σ項", Fmt(strong, "0.00") + " ＋ " + Fmt(weak, "0.00")));
    f.push_back(Unit("σ", k.Sigma2, "###0.0", "###0.0", W::NumAll, "###0.0"));
    f.push_back(Unit("σsa", k.SigmaSa, "###0", "##0.0", W::NumAll, "##0.0"));
    allOk = Verdict(f, 1, k.Sigma2, k.SigmaSa) && allOk;
    f.push_back(Unit("Sxmax", k.Sx2max, "##0.000 ", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Text("Smaxべき乗", "3", W::FieldBoth));
    f.push_back(Area("Aweb", v, k.Awebmm, k.Awebcm));
    f.push_back(Unit("τx", k.TauX2, "###0.0", "#0.00", W::NumAll, "#0.00"));
    f.push_back(ShearRounding(v, W::FieldBoth));
    f.push_back(Unit("τsa", k.TauSa, "###0", "##0.0", W::NumAll, "##0.0"));
    allOk = Verdict(f, 2, k.TauX2, k.TauSa) && allOk;
    f.push_back(Unit("Symax", k.Symax, "##0.000 ", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Area("Afra", v, k.Aframm, k.Afracm));
    f.push_back(Unit("τy", k.TauY2, "###0.0", "##0.00", W::NumAll, "##0.00"));
    allOk = Verdict(f, 3, k.TauY2, k.TauSa) && allOk;
    f.push_back(Text("型", r.KH_Kouzai == 0 ? "H" : "["));
    f.push_back(Num("本数", 2, "###"));
    f.push_back(Num("H", k.H, "###"));
    f.push_back(Num("B", k.B, "###"));
    f.push_back(Num("t1", k.t1, "#0.0"));
    f.push_back(Num("t2", k.t2, "#0.0"));
    // This text and TEXT_4 are two halves of one sentence and must switch on the same flag. allOk
    // covers five checks by now, two of the upper wale and three of the lower.
    f.push_back(
        Text("TEXT_3", allOk ? "を使用すれば許容応力度を満足することが" : "を使用しても許容応力度を満足することが"));
    f.push_back(Text("TEXT_4", allOk ? "できる。" : "できない。"));
    f.push_back(Label("kgf／cm"));
    return page;
}

} // namespace

// Appends the chapter's pages to those already in the list. The order of the calls is the order of
// the report, and several pages are laid out to continue the one before them, so they cannot be
// moved on their own.
void WaleChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values, const ReportState& state,
                 const std::string& dataPath)
{
    // Filled in the order of WaleView's members: the load is uniform when KH_Sayou is 0, and print
    // kind 2 asks for the candidate list.
    const WaleView v{values.Rec,          values.Rec2, values.Sel, values.Rec.KH_Sayou == 0, state.Gravitational(),
                     state.PrintKind == 2};
    pages.push_back(Summary(v, dataPath));
    if (v.list) {
        // The list report ends after its sheets, so none of the calculation pages below are built
        // for it. The returned vector lives until the loop ends, so its pages can be moved out.
        for (SteelWalePage& page : CandidateList(v, values.List))
            pages.push_back(std::move(page));
        return;
    }
    // Yields the names of the four moment and shear pages for this record's load case; the other
    // page names are chosen in their own functions.
    const WaleLoadCasePages lc = WaleLoadCase(v.rec);
    pages.push_back(LoadModel(v, dataPath));
    // The conditions and the section go on the sheet before them while they
    // fit (the load model leaves room, so does a short conditions page).
    pages.push_back(Conditions(v, dataPath));
    // Set on pages.back(), so it has to stay directly behind the push of the page it is meant for.
    pages.back().GoesOnChapter = true;
    pages.push_back(SectionValues(v));
    pages.back().GoesOnChapter = true;
    pages.push_back(UpperMoments(v, lc));
    pages.push_back(UpperShears(v, lc));
    pages.push_back(LowerMoments(v, lc));
    pages.push_back(LowerShears(v, lc));
    pages.push_back(VerticalLoad(v));
    // Starts true and can only turn false. UpperStresses must run before LowerStresses, which
    // receives the flag and prints the final statement from it.
    bool allOk = true;
    pages.push_back(UpperStresses(v, allOk));
    pages.push_back(LowerStresses(v, allOk));
}

} // namespace steelwalereport
} // namespace tarvek::reaction::bodyreports

#include "reaction/engine/reports/basPrnHara.h"

#include "common/ErrorReport.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/reports/WordUnits.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvek::reaction::bodyreports {

// The page makers in a namespace of their own: the unity build puts the
// GRASP report's makers of the same names beside them.
namespace steelwalereport {
namespace {

using Field = SteelWaleField;
using Fields = std::vector<SteelWaleField>;
using W = WordSetterKind;

// The wale chapter's sections (its pages number them 1 to 7: the design
// approach … the summary); the bracket and pedestal chapters go on from it.
constexpr int kWaleSections = 7;

// ---- field makers

Field Num(std::string name, double value, std::string picture, W word = W::Num, std::string wordPicture = {})
{
    Field f;
    f.WordName = name;
    f.Name = std::move(name);
    f.Number = value;
    f.GravityPicture = picture;
    f.SiPicture = picture;
    f.WordPicture = wordPicture.empty() ? std::move(picture) : std::move(wordPicture);
    f.Form = FormSetter::Num;
    f.Word = word;
    return f;
}

Field Unit(std::string name, double value, std::string gravity, std::string si, W word, std::string wordPicture)
{
    Field f;
    f.WordName = name;
    f.Name = std::move(name);
    f.Number = value;
    f.GravityPicture = std::move(gravity);
    f.SiPicture = std::move(si);
    f.WordPicture = std::move(wordPicture);
    f.Form = FormSetter::Unit;
    f.Word = word;
    return f;
}

Field Text(std::string name, std::string formText, std::string wordText, W word = W::Field)
{
    Field f;
    f.WordName = name;
    f.Name = std::move(name);
    f.FormText = std::move(formText);
    f.WordText = std::move(wordText);
    f.Form = FormSetter::Text;
    f.Word = word;
    return f;
}

Field Text(std::string name, const std::string& text, W word = W::Field)
{
    return Text(std::move(name), text, text, word);
}

Field Named(Field f, std::string wordName)
{
    f.WordName = std::move(wordName);
    return f;
}

Field WordOnly(Field f)
{
    f.Form = FormSetter::None;
    return f;
}

Field Label(std::string key)
{
    Field f;
    f.Name = std::move(key);
    f.Form = FormSetter::Label;
    f.Word = W::None;
    return f;
}

Field Ell(std::string name = "エル")
{
    Field f;
    f.Name = std::move(name);
    f.Form = FormSetter::Ell;
    f.Word = W::None;
    return f;
}

Field Image(std::string formName, std::string file, std::string wordName, double size1, double size2)
{
    Field f;
    f.Name = std::move(formName);
    f.WordName = std::move(wordName);
    f.FormText = std::move(file);
    f.WordText = f.FormText;
    f.Form = FormSetter::Image;
    f.Word = W::Picture;
    f.PictureSize1 = size1;
    f.PictureSize2 = size2;
    return f;
}

// The section number: full-width on the page forms, plain in Word.
Field Section(std::string name, int number, W word)
{
    return Text(std::move(name), FullWidthDigits(number), std::to_string(number), word);
}

std::string Figure(const std::string& dataPath, const std::string& file)
{
    return (std::filesystem::path(dataPath) / "Form" / file).string();
}

// The value's own text, as a Single prints it.
std::string Plain(double value)
{
    return vb::CStr(static_cast<float>(value));
}

SteelWalePage Page(std::string name, Fields fields = {})
{
    SteelWalePage page;
    page.Name = std::move(name);
    page.Fields = std::move(fields);
    return page;
}

// A page drawn on the sheet of the page before it.
SteelWalePage Following(SteelWalePage page, long topOffset = 0)
{
    page.Continued = -1;
    page.TopOffset = topOffset;
    return page;
}

// ---- substituted formulas

// A value as a formula prints it: the picture's digits without its blanks.
std::string Fmt(double value, std::string_view picture)
{
    std::string s = vb::Format(value, picture);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Times(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : " × ") + p;
    return out;
}

std::string Verdict(bool ok)
{
    return ok ? "OK" : "OUT";
}

// ---- the wale chapter

struct WaleView {
    const typHanInf& rec;
    const typHan2Inf& rec2;
    const WaleMemberValues& k;
    bool uniform;
    bool gravity;
    bool list;
    double lr() const { return uniform ? rec.KH_lr : rec2.KH_S_lr; }
    double lB() const { return uniform ? rec.KH_LB : rec2.KH_S_LB; }
    std::string Prefix() const { return uniform ? "O" : "OS"; }
    // The picture of the report's unit system.
    std::string Pic(const char* gravityPicture, const char* siPicture) const
    {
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
        return std::string(rec.KH_Kouzai == 0 ? "H－" : "[－") + Fmt(k.H, "##0") + "×" + Fmt(k.B, "##0") + "×" +
               Fmt(k.t1, "#0.0") + "×" + Fmt(k.t2, "#0.0");
    }
};

// The five checks of the wale member, as its pages judge them (a stress
// equal to its allowable is OUT).
struct WaleChecks {
    bool upperBending, upperShear, lowerBending, lowerShearX, lowerShearY;
    bool All() const { return upperBending && upperShear && lowerBending && lowerShearX && lowerShearY; }
};

WaleChecks ChecksOf(const WaleMemberValues& k)
{
    return {k.Sigma1 < k.SigmaSa, k.Tau1 < k.TauSa, k.Sigma2 < k.SigmaSa, k.TauX2 < k.TauSa, k.TauY2 < k.TauSa};
}

void Header(Fields& f, const typHanInf& rec)
{
    f.push_back(Text("地区名", rec.Chikumei));
    f.push_back(Text("側線名", rec.Sokusenmei));
    f.push_back(Text("備考", rec.Bikou));
}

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
    const struct {
        const char* form;
        const char* word;
        double value;
    } designForces[] = {{"上部Mxmax", "上部Mxmax", k.Mx1max}, {"上部Sｘmax", "上部Sxmax", k.Sx1max},
                        {"下部Mxmax", "下部Mxmax", k.Mx2max}, {"下部Sｘmax", "下部Sxmax", k.Sx2max},
                        {"Mxmax", "Mxmax", k.Mx2max},         {"Sｘmax", "Sxmax", k.Sx2max},
                        {"Mｙmax", "Mymax", k.Mymax},         {"Symax", "Symax", k.Symax}};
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
        f.push_back(Text("結論", "以上より、腹起こし材 " + v.Member() + "（2本1組）は許容応力度を" +
                                     (c.All() ? "満足する。" : "満足しない。")));
    }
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
    const std::string n = "_" + std::to_string(row);
    for (const char* cross : {"×1", "×2", "×3"})
        f.push_back(Text(cross + n, "×"));
    f.push_back(Num("H" + n, k.H, "###"));
    f.push_back(Num("B" + n, k.B, "###"));
    f.push_back(Num("t1" + n, k.t1, "#0.0"));
    f.push_back(Num("t2" + n, k.t2, "#0.0"));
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
    std::vector<SteelWalePage> pages{Page("OI_1")};
    const bool direct = v.rec.KH_nmCalcType != 0;
    int row = 0;
    for (const WaleMemberValues& k : list) {
        if (k.H == 0)
            break;
        if (row == kCandidateRows) {
            pages.push_back(Page("OI_1"));
            row = 0;
        }
        CandidateRow(pages.back().Fields, k, ++row, direct);
    }
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
        pages[i].WordBreakAfter = true;
    pages.back().WordBreakAfter = false;
    return pages;
}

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

SteelWalePage SectionValues(const WaleView& v)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    const bool corroded = r.KH_Sabishiro != 0 && r.KH_Kouzai == 0;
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
    for (const auto& c : section) {
        Field field = Num(c.name, c.value, c.picture);
        f.push_back(reduced ? field : WordOnly(field));
    }
    f.push_back(Num("さびしろ", r.KH_Sabishiro, "#0.0"));
    f.push_back(Unit("Zx", k.Zx, "####0.00", "######0", W::Num, "######0"));
    f.push_back(Unit("Zy", k.Zy, "####0.00", "######0", W::Num, "######0"));
    // The shear areas from the section the check takes.
    f.push_back(Text("式Aw", "(" + Fmt(h, "##0.0") + " － 2 × " + Fmt(t2, "#0.0") + ") × " + Fmt(t1, "#0.0")));
    f.push_back(Text("式Af", "2 × " + Fmt(t2, "#0.0") + " × " + Fmt(b, "##0.0")));
    f.push_back(Num("Awebmm", k.Awebmm, "#####"));
    f.push_back(Num("Aframm", k.Aframm, "#####"));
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

struct Coefficients {
    int momentDenominator = 0, shearNumerator = 0, shearDenominator = 0;
};

Coefficients BeamCoefficients(int spans)
{
    if (spans == 2)
        return {8, 5, 8};
    if (spans == 3)
        return {10, 6, 10};
    return {9, 17, 28};
}

double Greater(double first, double second)
{
    return first > second ? first : second;
}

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
    const bool leftLarger = r.KH_ll > r.KH_lr;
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
    return v.Force(v.k.Tdx) + " × " + WaleView::Whole(share) + "／" + WaleView::Whole(v.k.n + v.k.m);
}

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
    if (r.KH_ln > 1)
        return load + " × " + l + "²／" + std::to_string(BeamCoefficients(r.KH_ln).momentDenominator);
    if (r.KH_ll == 0 && r.KH_lr == 0)
        return load + " × " + l + "²／8";
    const std::string a = WaleView::Length(Larger(r)), b = WaleView::Length(Smaller(r));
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
    if (r.KH_ll == r.KH_lr)
        return load + " × " + l + "／2";
    return "(" + l + "² ＋ " + WaleView::Length(Larger(r)) + "² － " + WaleView::Length(Smaller(r)) + "²) × " + load +
           "／(2 × " + l + ")";
}

// A point load between the piles: its moment P·ll·lr/l and its reactions.
std::string PointMomentFormula(const WaleView& v, const std::string& load)
{
    return load + " × " + WaleView::Length(v.rec.KH_ll) + " × " + WaleView::Length(v.lr()) + "／" +
           WaleView::Length(v.rec.KH_l);
}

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
    double first, second;
    const char* momentPicture;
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
    page.NewSheetAfter = false;
    Fields& f = page.Fields;
    f.push_back(Unit("Td", r.KH_Td, "##0.00 ", "###0.0", W::NumAll, "###0.0"));
    f.push_back(Num("α", r.KH_alfa, "##0.0", W::NumAll));
    const std::string angle = Fmt(r.KH_alfa, "##0.0") + "°";
    f.push_back(Text("式Tdx", v.Td() + " × cos" + angle));
    f.push_back(Text("式Tdy", v.Td() + " × sin" + angle));
    f.push_back(Unit("Tdx", k.Tdx, "##0.000", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Unit("Tdy", k.Tdy, "##0.000", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Num("n", k.n, "0", W::NumAll, "###0"));
    f.push_back(Num("m", k.m, "0", W::NumAll, "###0"));
    if (v.uniform)
        f.push_back(Num("ln", r.KH_ln, "###", W::NumAll));
    Spans(f, v, W::NumAll);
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
        if (r.KH_ln > 1) {
            const Coefficients c = BeamCoefficients(r.KH_ln);
            f.push_back(Num("分母", c.shearDenominator, "##", W::NumAll));
            f.push_back(Num("分子", c.shearNumerator, "##", W::NumAll));
        }
        Overhangs(f, r);
        f.push_back(Text("式S1", v.Load(load) + " × " + WaleView::Length(Larger(r))));
        f.push_back(Unit("Sx1max", first, "##0.000", "###0.00", W::NumAll, "###0.00"));
        f.push_back(Text("式S2", SpanShearFormula(v, load)));
        f.push_back(Unit("Sx2max", second, "##0.000", "###0.00", W::NumAll, "###0.00"));
        // One span with unequal overhangs: the span shear's formula takes both.
        OverhangMarks(f, r, r.KH_ln <= 1 && r.KH_ll != r.KH_lr);
    } else {
        f.push_back(Unit(loadName, load, "##0.000", "##0.00", W::NumAll, "##0.00"));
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

SteelWalePage LowerMoments(const WaleView& v, const WaleLoadCasePages& lc)
{
    const typHanInf& r = v.rec;
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Page(lc.R7);
    page.NewSheetAfter = false;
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
        f.push_back(Text("式My", WaleView::Length(r.KH_LB) + " × " + py + "／4"));
        f.push_back(Text("式Sy", py + "／2"));
    } else {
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

// A stress against its allowable as computed: equal is OUT.
bool Verdict(Fields& f, int index, double stress, double allowable)
{
    const bool ok = stress < allowable;
    const std::string n = std::to_string(index);
    f.push_back(ok ? Text("比較_" + n, "＜", "<") : Text("比較_" + n, "≧"));
    f.push_back(Text("OK_" + n, ok ? "OK" : "OUT"));
    return ok;
}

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

SteelWalePage UpperStresses(const WaleView& v, bool& allOk)
{
    const WaleMemberValues& k = v.k;
    SteelWalePage page = Page("O141");
    Fields& f = page.Fields;
    f.push_back(Unit("Mxmax", k.Mx1max, "##0.000 ", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Text("Mxmaxべき乗", v.gravity ? "5" : "6", W::FieldBoth));
    f.push_back(Unit("Zx", k.Zx, "####0.00", "######0", W::Num, "######0"));
    f.push_back(Unit("σ", k.Sigma1, "###0.0", "###0.0", W::NumAll, "###0.0"));
    f.push_back(Unit("σsa", k.SigmaSa, "###0", "##0.0", W::NumAll, "##0.0"));
    allOk = Verdict(f, 1, k.Sigma1, k.SigmaSa) && allOk;
    f.push_back(Unit("Sxmax", k.Sx1max, "##0.000 ", "###0.00", W::NumAll, "###0.00"));
    f.push_back(Text("Sxmaxべき乗", "3", W::FieldBoth));
    f.push_back(Area("Aweb", v, k.Awebmm, k.Awebcm));
    f.push_back(Unit("τ", k.Tau1, "###0.0", "#0.00", W::NumAll, "#0.00"));
    f.push_back(ShearRounding(v, W::Field));
    f.push_back(Unit("τsa", k.TauSa, "###0", "##0.0", W::NumAll, "##0.0"));
    allOk = Verdict(f, 2, k.Tau1, k.TauSa) && allOk;
    f.push_back(Label("kgf／cm"));
    return page;
}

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
    f.push_back(
        Text("TEXT_3", allOk ? "を使用すれば許容応力度を満足することが" : "を使用しても許容応力度を満足することが"));
    f.push_back(Text("TEXT_4", allOk ? "できる。" : "できない。"));
    f.push_back(Label("kgf／cm"));
    return page;
}

void WaleChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values, const ReportState& state,
                 const std::string& dataPath)
{
    const WaleView v{values.Rec,          values.Rec2, values.Sel, values.Rec.KH_Sayou == 0, state.Gravitational(),
                     state.PrintKind == 2};
    pages.push_back(Summary(v, dataPath));
    if (v.list) {
        for (SteelWalePage& page : CandidateList(v, values.List))
            pages.push_back(std::move(page));
        return;
    }
    const WaleLoadCasePages lc = WaleLoadCase(v.rec);
    pages.push_back(LoadModel(v, dataPath));
    // The conditions and the section go on the sheet before them while they
    // fit (the load model leaves room, so does a short conditions page).
    pages.push_back(Conditions(v, dataPath));
    pages.back().GoesOnChapter = true;
    pages.push_back(SectionValues(v));
    pages.back().GoesOnChapter = true;
    pages.push_back(UpperMoments(v, lc));
    pages.push_back(UpperShears(v, lc));
    pages.push_back(LowerMoments(v, lc));
    pages.push_back(LowerShears(v, lc));
    pages.push_back(VerticalLoad(v));
    bool allOk = true;
    pages.push_back(UpperStresses(v, allOk));
    pages.push_back(LowerStresses(v, allOk));
}

// ---- the checks of the bracket and pedestal chapters

// One check as the summary lists it and the chapters judge it.
struct CheckRow {
    std::string part, item, value, limit;
    bool ok = true;
    bool judged = true; // false: nothing to check (a plate without force)
};

std::string Stress(double v, const char* picture = "0.0")
{
    return Fmt(v, picture) + " N/mm²";
}

std::string BracketSize(const typHanInf& r, const BracketReportValues& b, std::size_t i)
{
    const bool plate = r.BR_KouzaiType == 1;
    return std::string(plate ? "鋼板 " : "山形鋼 ") + Fmt(b.H[i], "0") + "×" + Fmt(b.B[i], "0") + "×" +
           Fmt(b.t[i], "0");
}

// The weld's stress the check compares: the shear alone or the combined.
double WeldStress(const typHanInf& r, const BracketReportValues& b)
{
    return r.BR_SyousaType != 0 ? b.TauW : b.SigmaR;
}

bool WeldOk(const typHanInf& r, const BracketReportValues& b)
{
    return WeldStress(r, b) <= b.TauaDash;
}

std::vector<CheckRow> BracketChecks(const typHanInf& r, const BracketReportValues& b)
{
    std::vector<CheckRow> rows;
    const bool plate = r.BR_KouzaiType == 1;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string part = i == 0 ? "上部ブラケット" : "下部ブラケット";
        if (plate) {
            rows.push_back(
                {part, "曲げ　σ", Stress(b.Sigma[i]), "σsa ＝ " + Stress(b.SigmaSa), b.Sigma[i] < b.SigmaSa});
            rows.push_back({part, "せん断　τ", Stress(b.Tau[i]), "τsa ＝ " + Stress(b.TauSa), b.Tau[i] < b.TauSa});
        } else {
            rows.push_back(
                {part, "上弦材　σt", Stress(b.SigmaT[i]), "σsa ＝ " + Stress(b.SigmaSa), b.SigmaT[i] < b.SigmaSa});
            rows.push_back({part, "斜材　σc", Stress(b.SigmaC[i]), "σca ＝ " + Stress(b.SigmaCau[i]),
                            b.SigmaC[i] < b.SigmaCau[i]});
        }
    }
    rows.push_back({"下部ブラケット溶接部", r.BR_SyousaType != 0 ? "せん断応力度　τs" : "合成応力度　τ",
                    Stress(WeldStress(r, b), "0.00"), "τa' ＝ " + Stress(b.TauaDash), WeldOk(r, b)});
    return rows;
}

// A dimension against its requirement: equal is met.
CheckRow Dimension(std::string part, std::string item, double used, const char* usedPicture, std::string symbol,
                   double required)
{
    return {std::move(part), std::move(item), Fmt(used, usedPicture) + " mm",
            symbol + " ≧ " + Fmt(required, "###0.0") + " mm", !(used < required)};
}

double RequiredSide(const PedestalReportValues& p)
{
    return Greater(p.bes, p.DrXDash);
}

double RequiredThickness(const PedestalReportValues& p)
{
    return Greater(p.t2ShearReq, p.t2BendReq);
}

std::vector<CheckRow> PedestalChecks(const typHanInf& r, const PedestalReportValues& p)
{
    std::vector<CheckRow> rows;
    rows.push_back(Dimension("鋼製台座", "A点の部材高　h1", r.KD_h1, "###0.0", "h1", p.h1Req));
    rows.push_back(Dimension("鋼製台座", "B点の部材高　h2", r.KD_h2, "###0.0", "h2", p.h2Req));
    rows.push_back(Dimension("鋼製台座", "荷重作用点の部材高　h3", r.KD_h3, "###0.0", "h3", p.h3Req));
    if (r.KD_CalcType == 0 && p.X > 0) {
        rows.push_back(Dimension("支圧板", "辺長　u", r.KD_u, "###0", "u", RequiredSide(p)));
        rows.push_back(Dimension("支圧板", "厚さ　t2", r.KD_t2, "###0", "t2", RequiredThickness(p)));
    } else if (r.KD_CalcType == 1 || r.KD_CalcType == 2) {
        // The allowable as the Single the check held: an equal stress is OUT.
        rows.push_back({"支圧板", "曲げ　σ", Stress(p.Sigma), "σsa ＝ " + Stress(p.SigmaSa),
                        static_cast<float>(p.SigmaSa) > p.Sigma});
        rows.push_back(
            {"支圧板", "せん断　τ", Stress(p.Tau), "τsa ＝ " + Stress(p.TauSa), static_cast<float>(p.TauSa) > p.Tau});
    } else {
        const char* why = r.KD_CalcType == 0 ? "X ≦ 0 のため照査不要" : "－";
        rows.push_back({"支圧板", "辺長　u", Fmt(r.KD_u, "###0") + " mm", why, true, false});
        rows.push_back({"支圧板", "厚さ　t2", Fmt(r.KD_t2, "###0") + " mm", why, true, false});
    }
    return rows;
}

bool AllOk(const std::vector<CheckRow>& rows)
{
    return std::all_of(rows.begin(), rows.end(), [](const CheckRow& c) { return c.ok; });
}

// The summary's list of the bracket (and pedestal) checks, on the sheet
// of the summary page, and the verdict of the whole design.
SteelWalePage Results(const SteelWaleReportValues& values)
{
    const bool pedestal = values.Kind == 3;
    std::vector<CheckRow> rows = BracketChecks(values.Rec, values.Bracket);
    if (pedestal)
        for (CheckRow& c : PedestalChecks(values.Rec, values.Pedestal))
            rows.push_back(std::move(c));
    SteelWalePage page = Page(pedestal ? "O100_3" : "O100_2");
    page.GoesOnChapter = true; // 5 of the summary, on its sheet when it fits
    Fields& f = page.Fields;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string n = "_" + std::to_string(i + 1);
        const CheckRow& c = rows[i];
        f.push_back(Text("結果部位" + n, c.part));
        f.push_back(Text("結果項目" + n, c.item));
        f.push_back(Text("結果値" + n, c.value));
        f.push_back(Text("結果許容" + n, c.limit));
        f.push_back(Text("結果判定" + n, c.judged ? Verdict(c.ok) : "－"));
    }
    const bool waleOk = ChecksOf(values.Sel).All();
    std::vector<CheckRow> all = rows;
    if (!waleOk)
        all.insert(all.begin(), CheckRow{"腹起こし材", "応力度", "", "", false});
    const std::string parts =
        pedestal ? "腹起こし材、ブラケット、溶接部、鋼製台座および支圧板" : "腹起こし材、ブラケットおよび溶接部";
    const std::string limits = pedestal ? "許容応力度（所要寸法）" : "許容応力度";
    f.push_back(Text("総合判定", AllOk(all) ? "以上より、" + parts + "は、いずれも" + limits + "を満足する。"
                                            : "以上の照査には判定 OUT の項目があり、本設計は" + limits +
                                                  "を満足しない。設計を見直す必要がある。"));
    return page;
}

// ---- the bracket chapter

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
    const bool ok = stress < allowable;
    f.push_back(Text(sign, ok ? "<" : "≧"));
    f.push_back(Text(verdict, ok ? "OK" : "OUT"));
}

std::string Angle(double degrees)
{
    return Fmt(degrees, "#0.0") + "°";
}

void BracketChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values, const std::string& dataPath)
{
    const typHanInf& r = values.Rec;
    const WaleMemberValues& k = values.Sel;
    const BracketReportValues& b = values.Bracket;
    const bool plate = r.BR_KouzaiType == 1;
    // After the wale chapter's seven sections the brackets are 8 and 9.
    int section = values.Kind == 2 ? 0 : kWaleSections;
    const std::size_t first = pages.size();
    const bool concentrated = r.KH_Sayou != 0;
    for (int j = 1; j <= 2; ++j) {
        const std::size_t i = static_cast<std::size_t>(j - 1);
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
        f1.push_back(Num("L1", b.H[i], "0"));
        f1.push_back(Num("L2", b.B[i], "0"));
        f1.push_back(Num("L3", b.t[i], "0"));
        f1.push_back(Num("AB", r.BR_AB[j], "###0   "));
        f1.push_back(Num("JyuutenAtu", r.BR_W[j], "###0   "));
        const std::string h = Fmt(k.H, "##0"), w = Fmt(r.BR_W[j], "###0");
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
        p2.NewSheetAfter = false;
        p2.WordBreakAfter = false;
        p2.GoesOnChapter = true; // .1 of the bracket's chapter
        Fields& f2 = p2.Fields;
        if (concentrated)
            f2.push_back(Num("ldash", r.KH_YoyuuNaga, "#0.00"));
        f2.push_back(Section("節", section, W::Field));
        f2.push_back(Num("l", r.KH_l, "0.00"));
        f2.push_back(Num("Wdash", b.WDash[i], "0.0000"));
        f2.push_back(Num("w", k.W, "0.00"));
        f2.push_back(Num("Pov", b.Pa[i], "0.00"));
        const std::string length = concentrated
                                       ? "(" + Fmt(r.KH_l, "0.00") + " ＋ 2 × " + Fmt(r.KH_YoyuuNaga, "0.00") + ")"
                                       : Fmt(r.KH_l, "0.00");
        f2.push_back(Text("式N1", Fmt(b.WDash[i], "0.0000") + " × " + length + "／" + Fmt(r.BR_NB1, "0")));
        f2.push_back(Text("式N2", Fmt(b.Pa[i], "0.00") + "／" + Fmt(r.BR_NB2, "0")));
        f2.push_back(Num("N1", b.N1[i], "0.0"));
        f2.push_back(Num("N2", b.N2[i], "0.0"));
        f2.push_back(Num("NB1", r.BR_NB1, "#0"));
        f2.push_back(Num("NB2", r.BR_NB2, "#0"));
        f2.push_back(Ell());
        pages.push_back(std::move(p2));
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
            g.push_back(Text("式σ", Fmt(b.M[i], "0") + " × 10³／" + Fmt(b.Z[i], "0")));
            g.push_back(Text("式τ", Fmt(b.S[i], "0.0") + " × 10³／" + Fmt(b.Ap[i], "0")));
            g.push_back(Num("σ", b.Sigma[i], "0.0"));
            g.push_back(Num("τ", b.Tau[i], "0.0"));
            g.push_back(Num("σsa", b.SigmaSa, "0.0"));
            g.push_back(Num("τsa", b.TauSa, "0.0"));
            Below(g, "σFugou", "σOK", b.Sigma[i], b.SigmaSa);
            Below(g, "τFugou", "τOK", b.Tau[i], b.TauSa);
        } else {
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
        if (plate)
            continue;

        // Page 3 of an angle: the upper chord, then the diagonal by λ.
        SteelWalePage p3 = Page("B163Com");
        p3.NewSheetAfter = false;
        p3.WordBreakAfter = false;
        p3.GoesOnChapter = true; // .3, after .1 and .2
        Fields& f3 = p3.Fields;
        f3.push_back(Section("節", section, W::Field));
        f3.push_back(Num("L1", b.H[i], "0"));
        f3.push_back(Num("L2", b.B[i], "0"));
        f3.push_back(Num("L3", b.t[i], "0"));
        f3.push_back(Text("式σt", Fmt(b.NAB[i], "0.0") + " × 10³／" + Fmt(b.A[i], "####0.0")));
        f3.push_back(Num("σ", b.SigmaT[i], "0.0"));
        f3.push_back(Num("σt", b.SigmaT[i], "0.0"));
        f3.push_back(Num("σsa", b.SigmaSa, "0.0"));
        {
            const bool ok = b.SigmaT[i] < b.SigmaSa;
            f3.push_back(Text("OK", ok ? "OK" : "OUT"));
            f3.push_back(Text("Fugou", ok ? "<" : "≧"));
        }
        f3.push_back(Num("As", b.A[i], "####0.0"));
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
        const char* diagonal = lambda <= 18 ? "B163_1" : lambda <= 92 ? "B163_2" : "B163_3";
        SteelWalePage p3b = Following(Page(diagonal));
        Fields& h4 = p3b.Fields;
        h4.push_back(Section("節", section, W::Field));
        h4.push_back(Num("λ", lambda, "##0.0"));
        const std::string slender = Fmt(lambda, "##0.0");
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
        h4.push_back(Num("σsa", b.SigmaCau[i], "0.0"));
        {
            const bool ok = b.SigmaC[i] < b.SigmaCau[i];
            h4.push_back(Text("OK", ok ? "OK" : "OUT"));
            h4.push_back(Text("Fugou", ok ? "<" : "≧"));
        }
        if (r.KH_Kyoyou == 1) {
            h4.push_back(Text("Tanki", "短期のため1.5倍すると"));
            h4.push_back(Text("Tanki_Sigma", "σ"));
            h4.push_back(Text("Tanki_sa", "sa"));
            h4.push_back(Text("Tanki_Equal", "="));
            h4.push_back(Num("Tankiσsa", b.SigmaCas[i], "0.0"));
            h4.push_back(Text("Tanki_Jijyou", "2"));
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
    f.push_back(Section("節", section, W::Field));
    // The lower bracket's sections end with its stresses (plate, .2) or its
    // diagonal (angle, .4): the weld is the next.
    f.push_back(Text("項", plate ? ".3" : ".5"));
    f.push_back(Image("Image", Figure(dataPath, both ? "両方.emf" : "片方.emf"), "Image", 0, 0));
    f.push_back(Num("Kyaku", r.BR_Kyokutyou, "0", W::Num, "###0"));
    f.push_back(Unit("Nodoatu", b.Throat, "", "0", W::Num, "0"));
    f.push_back(Text("片両", both ? "両側" : "片側"));
    f.push_back(Text("Ryou1", both ? " ・ 2" : "", both ? "・2" : ""));
    f.push_back(Text("Ryou2", both ? "× 2" : "", both ? "×2" : ""));
    f.push_back(Text("応力タイプ", r.KH_Kyoyou == 0 ? "長期" : "短期"));
    f.push_back(Unit("Ta", b.TauaTable, "", "###0.0", W::Num, "###0.0"));
    f.push_back(Text("式τa", Fmt(r.BR_TdKeiSuu, "0.0") + " × " + Fmt(b.TauaTable, "###0.0")));
    f.push_back(Num("Taua", b.TauaDash, "0.0", W::NumBoth));
    f.push_back(Num("比率", r.BR_TdKeiSuu, "0.0"));
    f.push_back(Num("比率100", static_cast<double>(r.BR_TdKeiSuu) * 100.0, "##0"));
    f.push_back(Text("BC", Plain(r.BR_InputYousetsu)));
    const std::string a = Fmt(b.Throat, "0"), length = Plain(r.BR_InputYousetsu);
    f.push_back(Text("式Zd", a + " × " + length + "²／6" + (both ? " × 2" : "")));
    f.push_back(Text("式Ad", a + " × " + length + (both ? " × 2" : "")));
    f.push_back(Text("Zdash", Plain(b.ZDash)));
    f.push_back(Text("Adash", Plain(b.ADash)));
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
    f.push_back(Text("式τr", "√(" + Fmt(b.SigmaW, "###0.00") + "² ＋ " + Fmt(b.TauW, "###0.00") + "²)"));
    f.push_back(Num("Taub", b.SigmaW, "###0.00"));
    f.push_back(Num("Taus", b.TauW, "###0.00", W::NumBoth));
    f.push_back(Num("Tau", b.SigmaR, "###0.00", W::NumBoth));
    const bool ok = WeldOk(r, b);
    f.push_back(Text("Fugou", ok ? "≦" : "＞"));
    f.push_back(Text("Hantei", ok ? "OK" : "OUT"));
    pages.push_back(std::move(weld));

    // The chapter's summary: each bracket and the weld, and their verdict.
    SteelWalePage summary = Page("B171");
    summary.WordBreakAfter = false;
    summary.GoesOnChapter = true; // after the weld, on its sheet when it fits
    Fields& s = summary.Fields;
    s.push_back(Section("節", section + 1, W::Field));
    const std::vector<CheckRow> checks = BracketChecks(r, b);
    for (std::size_t i = 0; i < 2; ++i) {
        const CheckRow& one = checks[2 * i];
        const CheckRow& two = checks[2 * i + 1];
        const auto named = [](const CheckRow& c) { return c.item.substr(0, c.item.find("　")) + " " + Verdict(c.ok); };
        s.push_back(Text("まとめ" + std::to_string(i + 1),
                         one.part + "（" + BracketSize(r, b, i) + "）：" + named(one) + "、" + named(two)));
    }
    const CheckRow& weldCheck = checks.back();
    s.push_back(Text("まとめ3", "溶接部（" + std::string(both ? "両側" : "片側") + "すみ肉溶接　D ＝ " +
                                    Fmt(r.BR_Kyokutyou, "0") + " mm、L ＝ " + length + " mm）：" +
                                    weldCheck.item.substr(weldCheck.item.find("　") + 3) + " ＝ " + weldCheck.value +
                                    (weldCheck.ok ? " ≦ " : " ＞ ") + weldCheck.limit + "　" + Verdict(weldCheck.ok)));
    s.push_back(Text("まとめ4", AllOk(checks) ? "以上より、ブラケットおよび溶接部は許容応力度を満足する。"
                                              : "以上より、ブラケットおよび溶接部は許容応力度を満足しない"
                                                "（判定 OUT の項目がある）。設計を見直す必要がある。"));
    pages.push_back(std::move(summary));
    if (values.Kind == 2)
        pages[first].InitBefore = true;
}

// ---- the pedestal chapter

Field PUnit(std::string name, double value, std::string gravity, std::string si, W word, std::string wordPicture)
{
    return Unit(std::move(name), value, std::move(gravity), std::move(si), word, std::move(wordPicture));
}

// The plate pages of models 1 and 2: no picture in gravitational units.
Field Plate(std::string name, double value, const std::string& picture)
{
    return Unit(std::move(name), value, "", picture, W::Num, picture);
}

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
    const bool ok = !(used < required);
    f.push_back(Text("比較" + name, ok ? "≧" : "＜"));
    f.push_back(Text("所要" + name, Fmt(required, "###0.0")));
    f.push_back(Text("判定" + name, Verdict(ok)));
}

void PedestalChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values,
                     const std::string& dataPath)
{
    const typHanInf& r = values.Rec;
    const PedestalReportValues& p = values.Pedestal;
    const std::string period = r.KH_Kyoyou == 0 ? "(長期)" : "(短期)";
    // After the wale chapter, the two brackets and their summary the
    // pedestal is 11.
    int section = values.Kind == 4 ? 1 : kWaleSections + 4;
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
    f1.push_back(PUnit("l", static_cast<double>(r.KD_a) + r.KD_b, "###0.0", "###0", W::Num, "###0"));
    f1.push_back(
        Image("DaizaZu", Figure(dataPath, r.KH_Kouzai == 0 ? "DaizaH.emf" : "DaizaMizo.emf"), "DaizaZu", 60, 90));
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
    f2.push_back(Text("式Mmax", tdx + " × 10³ × " + a + " × " + b + "／" + l));
    f2.push_back(Text("式SA", tdx + " × 10³ × " + b + "／" + l));
    f2.push_back(Text("式SB", tdx + " × 10³ × " + a + "／" + l));
    f2.push_back(PUnit("Mmax", p.Mmax, "######0.0", "######0", W::NumAllRound, "######0"));
    f2.push_back(PUnit("SA", p.SA, "####0.0", "######0", W::NumAllRound, "######0"));
    f2.push_back(PUnit("SB", p.SB, "####0.0", "######0", W::NumAllRound, "######0"));
    f2.push_back(PUnit("t1", r.KD_t1, "###0.0", "####0", W::NumAll, "####0"));
    f2.push_back(PUnit("τsa", p.TauSa, "###0", "##0.0", W::NumAll, "##0.0"));
    f2.push_back(PUnit("σsa", p.SigmaSa, "###0", "##0.0", W::NumAll, "##0.0"));
    f2.push_back(Text("式h1", Fmt(p.SA, "0") + "／(2 × " + t1 + " × " + tauSa + ")"));
    f2.push_back(Text("式h2", Fmt(p.SB, "0") + "／(2 × " + t1 + " × " + tauSa + ")"));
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

    ++section;
    const std::string td = Fmt(r.KH_Td, "###0.0");
    if (r.KD_CalcType == 1 || r.KD_CalcType == 2) {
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
        const bool spreadToG = r.KD_uDash >= r.KD_G;
        if (uniform)
            f.push_back(
                WordOnly(Image("Image", Figure(dataPath, spreadToG ? "B=G.emf" : "B=u'.emf"), "Image", 31, 47)));
        third.NewSheetAfter = !uniform;
        pages.push_back(std::move(third));
        if (uniform) {
            // The load-spread figure is a page of the same form.
            SteelWalePage figure = Following(Page("KD_Toubunpu3"));
            figure.FormPage = spreadToG ? "2" : "3";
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
            g.push_back(Text("式M", "(" + g0 + " － " + bl + "／2) × " + bl + " × " + w + "／4"));
            g.push_back(Text("式S", bl + " × " + w + "／2"));
        } else {
            g.push_back(Plate("Td", r.KH_Td, "###0.0"));
            g.push_back(Text("式M", td + " × 10³ × " + g0 + "／4"));
            g.push_back(Text("式S", td + " × 10³／2"));
        }
        PlateChecks(g, values);
        pages.push_back(std::move(fourth));
    } else if (r.KD_CalcType == 0) {
        const bool force = p.X > 0;
        SteelWalePage kd3 = Page("KD_3");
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
            g.push_back(Named(PUnit("2・bes_1", p.bes2, "##0.0", "###0", W::Num, "###0"), "2・bes"));
            g.push_back(PUnit("lr", p.lr, "##0.0", "###0", W::NumAll, "###0"));
            g.push_back(PUnit("l", p.lr > p.bes2 ? p.bes2 : p.lr, "##0.0", "###0", W::NumAll, "###0"));
            g.push_back(Text("比較", p.lr > p.bes2 ? "＞" : "＜"));
            g.push_back(PUnit("td2", r.KH_Td, "##0.00", "###0.0", W::Num, "###0.0"));
            g.push_back(PUnit("t2", p.t2ShearReq, "##0.00", "###0.0", W::Num, "###0.0"));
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
        SteelWalePage kd41 = Following(Page(force ? "KD_4_1" : "KD_4_2"));
        Fields& e = kd41.Fields;
        if (force) {
            e.push_back(PUnit("σsa", p.SigmaSa, "###0", "###0.0", W::NumAll, "###0.0"));
            e.push_back(PUnit("Dr", r.KD_Dr, "###0.0", "####0", W::NumAll, "####0"));
            e.push_back(PUnit("u", p.DrXDash, "##0.00", "###0.0", W::Num, "###0.0"));
            e.push_back(Named(PUnit("X’", p.XDash, "##0.00", "###0.0", W::NumAll, "###0.0"), "X'"));
            e.push_back(PUnit("G", r.KD_G, "##0.0", "###0", W::NumAll, "###0"));
            e.push_back(
                Text("式beM", Fmt(r.KD_Dr, "####0") + " ＋ " + Fmt(p.XDash, "###0.0") + " － " + Fmt(r.KD_D, "####0")));
            e.push_back(PUnit("beM", p.beM, "##0.00", "###0.0", W::NumAll, "###0.0"));
            e.push_back(PUnit("X", p.X, "##0.00", "###0.0", W::NumAll, "###0.0"));
            e.push_back(PUnit("Mmax", p.MmaxPlate, "###0.0", "#########0", W::NumAll, "####0"));
            e.push_back(PUnit("td2", r.KH_Td, "##0.00", "###0.0", W::Num, "###0.0"));
            e.push_back(PUnit("t2", p.t2BendReq, "##0.00", "###0.0", W::NumAll, "###0.0"));
            e.push_back(PUnit("辺長", r.KD_u, "##0.0", "###0", W::Num, "###0"));
            e.push_back(PUnit("厚さ", r.KD_t2, "##0.0", "###0", W::Num, "###0"));
            e.push_back(Text("式u", "max(" + Fmt(p.bes, "###0.0") + ", " + Fmt(p.DrXDash, "###0.0") + ") ＝ " +
                                        Fmt(RequiredSide(p), "###0.0")));
            e.push_back(Text("式t2", "max(" + Fmt(p.t2ShearReq, "###0.0") + ", " + Fmt(p.t2BendReq, "###0.0") +
                                         ") ＝ " + Fmt(RequiredThickness(p), "###0.0")));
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
    const std::vector<CheckRow> checks = PedestalChecks(r, p);
    const bool heightsOk = checks[0].ok && checks[1].ok && checks[2].ok;
    const auto named = [](const CheckRow& c) { return c.item.substr(0, c.item.find("　")) + " " + Verdict(c.ok); };
    s.push_back(Text("まとめ1", "鋼製台座（台座部材 2枚、厚さ t1 ＝ " + Fmt(r.KD_t1, "####0") + " mm）：" +
                                    named(checks[0]) + "、" + named(checks[1]) + "、" + named(checks[2])));
    const CheckRow& side = checks[3];
    const CheckRow& thick = checks[4];
    const bool plateOk = side.ok && thick.ok;
    std::string plate =
        "支圧板（辺長 u ＝ " + Fmt(r.KD_u, "###0") + " mm、厚さ t2 ＝ " + Fmt(r.KD_t2, "###0") + " mm）：";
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
    if (values.Kind == 4)
        pages[first].InitBefore = true;
}

// The last template of the report has no page break after it.
void EndOfReport(std::vector<SteelWalePage>& pages)
{
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        if (it->InWord) {
            it->WordBreakAfter = false;
            break;
        }
    }
}

} // namespace
} // namespace steelwalereport

WaleLoadCasePages WaleLoadCase(const typHanInf& rec)
{
    if (rec.KH_Sayou != 0)
        return {"OS131_1", "OS1323", "OS1331", "OS13313"};
    if (rec.KH_ln > 1)
        return {"O131_1", "O1323_1", "O1331_1", "O13313_1"};
    if (rec.KH_ll == 0 && rec.KH_lr == 0)
        return {"O131_3", "O1323_2", "O1331_2", "O13313_2"};
    if (rec.KH_ll == rec.KH_lr)
        return {"O131_4", "O1323_3", "O1331_3", "O13313_3"};
    return {"O131_5", "O1323_4", "O1331_4", "O13313_4"};
}

std::vector<SteelWalePage> SteelWaleReportPages(const SteelWaleReportValues& values, const ReportState& state,
                                                const std::string& dataPath)
{
    std::vector<SteelWalePage> pages;
    switch (values.Kind) {
    case 2:
        steelwalereport::BracketChapter(pages, values, dataPath);
        break;
    case 4:
        steelwalereport::PedestalChapter(pages, values, dataPath);
        break;
    case 0:
    case 1:
    case 3:
        steelwalereport::WaleChapter(pages, values, state, dataPath);
        if (state.PrintKind == 2)
            break;
        // The summary lists the checks of the chapters that follow it.
        if (values.Kind == 1 || values.Kind == 3)
            pages.insert(pages.begin() + 1, steelwalereport::Results(values));
        if (values.Kind == 1 || values.Kind == 3) {
            const std::size_t at = pages.size();
            steelwalereport::BracketChapter(pages, values, dataPath);
            pages[at].WordBreakBefore = true;
        }
        if (values.Kind == 3) {
            const std::size_t at = pages.size();
            steelwalereport::PedestalChapter(pages, values, dataPath);
            pages[at].WordBreakBefore = true;
        }
        break;
    default:
        break;
    }
    steelwalereport::EndOfReport(pages);
    return pages;
}

namespace basPrnHara {

namespace {

void WritePages(PrnRtn& out, const ReportState& state, const SteelWaleReportValues& values, const std::string& dataPath)
{
    const std::vector<SteelWalePage> pages = SteelWaleReportPages(values, state, dataPath);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const SteelWalePage& page = pages[i];
        if (page.InitBefore)
            out.InitReportWork();
        if (page.GoesOnChapter && page.Continued == 0) {
            // The forms placed below it on its sheet go along with it.
            std::vector<PrnRtn::FormBelow> below;
            for (std::size_t j = i + 1; j < pages.size() && pages[j].Continued != 0; ++j)
                below.push_back({state.FormPath + pages[j].Name + ".jfm", pages[j].FormPage, pages[j].TopOffset});
            if (below.empty())
                out.ContinueWhenFits();
            else
                out.ContinueWhenGroupFits(below);
        }
        out.StartPage(state.FormPath + page.Name + ".jfm", page.FormPage, page.Continued, page.TopOffset);
        for (const SteelWaleField& f : page.Fields) {
            switch (f.Form) {
            case FormSetter::None:
                break;
            case FormSetter::Num:
                out.SetNumField(f.Name, f.Number, f.GravityPicture);
                break;
            case FormSetter::Unit:
                out.SetUnitNumField(f.Name, f.Number, f.GravityPicture, f.SiPicture);
                break;
            case FormSetter::UnitRound: {
                double value = f.Number;
                out.SetUnitNumFieldRound(f.Name, value, f.GravityPicture, f.SiPicture);
                break;
            }
            case FormSetter::Text:
                out.SetTextField(f.Name, f.FormText);
                break;
            case FormSetter::Label:
                out.SetUnitLabelField(f.Name);
                break;
            case FormSetter::Ell:
                out.SetEllField(f.Name);
                break;
            case FormSetter::Image:
                // A missing picture leaves the field empty; the pages go on.
                out.SetImageField(f.Name, f.FormText);
                break;
            }
        }
        // A page on the sheet of the page before keeps that sheet's number.
        out.EndPage(page.Continued);
        if (page.NewSheetAfter)
            out.NewPage();
    }
}

} // namespace

bool PrintSteelWaleReport(PrnRtn& out, const ReportState& state, const SteelWaleReportValues& values,
                          const std::string& dataPath, MessageSink& sink)
{
    try {
        WritePages(out, state, values, dataPath);
    } catch (const std::exception& e) {
        // The user learns why the report did not come, instead of a preview
        // that never opens.
        ShowRunError(sink, kFormFailedText, e);
        return false;
    }
    return true;
}

} // namespace basPrnHara

namespace basPrnHaraDoc {

namespace {

using W = WordSetterKind;
using basHeiDoc::WordUnit;

// The Word placeholder kind of a page form's unit label: the templates name
// the unit where the page form has its label (the values stand in the
// report's unit system in both targets).
std::optional<WordUnit> WordUnitOfLabel(std::string_view key)
{
    static const std::pair<std::string_view, WordUnit> kinds[] = {
        {"tf・m", WordUnit::BareMoment},   {"（tf・m）", WordUnit::BareMoment},
        {"tf", WordUnit::BareForce},       {"tf／本", WordUnit::BareForce},
        {"（tf）", WordUnit::Force},       {"（tf／本）", WordUnit::ForcePerAnchor},
        {"tf／m", WordUnit::BareLineLoad}, {"（tf／m）", WordUnit::LineLoad},
        {"kgf／cm", WordUnit::BareStress}, {"（kgf／cm", WordUnit::Stress},
        {"（cm", WordUnit::Length},        {"cm", WordUnit::Length}};
    for (const auto& [label, kind] : kinds)
        if (label == key)
            return kind;
    return std::nullopt;
}

// The units of the page's labels, each kind once (two labels may share
// one: "tf" and "tf／本").
void WriteUnits(PrnRtnDoc& out, const ReportState& state, const SteelWalePage& page)
{
    std::vector<WordUnit> done;
    for (const SteelWaleField& f : page.Fields) {
        if (f.Form != FormSetter::Label)
            continue;
        const std::optional<WordUnit> kind = WordUnitOfLabel(f.Name);
        if (!kind || std::find(done.begin(), done.end(), *kind) != done.end())
            continue;
        done.push_back(*kind);
        basHeiDoc::SetWordUnits(out, state, {*kind});
    }
}

void WriteField(PrnRtnDoc& out, const SteelWaleField& f)
{
    switch (f.Word) {
    case W::None:
        break;
    case W::Num:
        out.SetWordNum(f.WordName, f.Number, f.WordPicture);
        break;
    case W::NumAll:
        out.SetWordNumAll(f.WordName, f.Number, f.WordPicture);
        break;
    case W::NumBoth:
        out.SetWordNumBoth(f.WordName, f.Number, f.WordPicture);
        break;
    case W::NumAllRound:
        out.SetWordNumAllRound(f.WordName, f.Number, f.WordPicture);
        break;
    case W::Field:
        out.SetWordField(f.WordName, f.WordText);
        break;
    case W::FieldAll:
        out.SetWordFieldAll(f.WordName, f.WordText);
        break;
    case W::FieldBoth:
        out.SetWordField(f.WordName, f.WordText);
        out.SetWordFieldAll(f.WordName, f.WordText);
        break;
    case W::Picture:
        out.SetWordPicture(f.WordName, f.WordText, f.PictureSize1, f.PictureSize2);
        break;
    }
}

} // namespace

bool PrintSteelWaleReport(PrnRtnDoc& out, const ReportState& state, const SteelWaleReportValues& values,
                          const std::string& dataPath, MessageSink& sink)
{
    try {
        for (const SteelWalePage& page : SteelWaleReportPages(values, state, dataPath)) {
            if (!page.InWord)
                continue;
            if (page.WordBreakBefore)
                out.NewPage();
            if (page.GoesOnChapter)
                out.ContinueWhenFits();
            out.InsertWordTemplate(page.Name + ".doc");
            for (const SteelWaleField& f : page.Fields)
                WriteField(out, f);
            WriteUnits(out, state, page);
            if (page.WordBreakAfter)
                out.NewPage();
        }
        if (state.PrintPageNo == -1)
            out.SetPageNumbers(1, 0);
    } catch (const std::exception& e) {
        // A short document is no report: the user learns why, and the
        // driver saves nothing.
        ShowRunError(sink, kWordFailedText, e);
        return false;
    }
    return state.WordCanceled == 0;
}

} // namespace basPrnHaraDoc

} // namespace tarvek::reaction::bodyreports

// The checks of the bracket and pedestal chapters, as the chapters judge
// them and the wale chapter's summary lists them.

#include "reaction/engine/reports/basPrnHaraKit.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace steelwalereport {

namespace {

std::string Stress(double v, const char* picture = "0.0")
{
    return Fmt(v, picture) + " N/mm²";
}

} // namespace

// The index follows BracketChecks: 0 is the upper bracket, 1 the lower, and it is not
// range-checked here. Sizes print without decimals, so a plate of 200, 100 and 9 reads "鋼板
// 200×100×9".
std::string BracketSize(const typHanInf& r, const BracketReportValues& b, std::size_t i)
{
    const bool plate = r.BR_KouzaiType == 1;
    return std::string(plate ? "鋼板 " : "山形鋼 ") + Fmt(b.H[i], "0") + "×" + Fmt(b.B[i], "0") + "×" +
           Fmt(b.t[i], "0");
}

namespace {

// The weld's stress the check compares: the shear alone or the combined.
double WeldStress(const typHanInf& r, const BracketReportValues& b)
{
    return r.BR_SyousaType != 0 ? b.TauW : b.SigmaR;
}

} // namespace

// Unlike the bracket rows, which need a stress strictly below the allowable, a weld stress equal
// to TauaDash passes.
bool WeldOk(const typHanInf& r, const BracketReportValues& b)
{
    return WeldStress(r, b) <= b.TauaDash;
}

// Returns five rows in a fixed order: two for the upper bracket, two for the lower, then the weld.
// The material type changes which stresses are compared, not the number of rows.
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
            // The diagonal has its own allowable for each bracket, hence the index on SigmaCau;
            // the chord above shares one SigmaSa.
            rows.push_back({part, "斜材　σc", Stress(b.SigmaC[i]), "σca ＝ " + Stress(b.SigmaCau[i]),
                            b.SigmaC[i] < b.SigmaCau[i]});
        }
    }
    rows.push_back({"下部ブラケット溶接部", r.BR_SyousaType != 0 ? "せん断応力度　τs" : "合成応力度　τ",
                    Stress(WeldStress(r, b), "0.00"), "τa' ＝ " + Stress(b.TauaDash), WeldOk(r, b)});
    return rows;
}

namespace {

// A dimension against its requirement: equal is met.
CheckRow Dimension(std::string part, std::string item, double used, const char* usedPicture, std::string symbol,
                   double required)
{
    // The verdict uses the unrounded requirement: 150 mm against 150.04 mm prints "≧ 150.0 mm" but
    // is not met.
    return {std::move(part), std::move(item), Fmt(used, usedPicture) + " mm",
            symbol + " ≧ " + Fmt(required, "###0.0") + " mm", !(used < required)};
}

} // namespace

double RequiredSide(const PedestalReportValues& p)
{
    // One side length must serve both plate checks, so the larger demand governs: bes 120 and
    // DrXDash 135 ask for 135.
    return Greater(p.bes, p.DrXDash);
}

double RequiredThickness(const PedestalReportValues& p)
{
    return Greater(p.t2ShearReq, p.t2BendReq);
}

// Returns exactly five rows, three heights and then two for the plate, whichever branch runs.
// PedestalChapter reads them by position, so a row added, dropped or moved here must be matched
// there.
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
        // This text goes into the row's limit, and PedestalChapter prints it in place of a verdict
        // for the plate.
        const char* why = r.KD_CalcType == 0 ? "X ≦ 0 のため照査不要" : "－";
        // ok stays true so that AllOk is not failed by a plate that was not checked, while judged
        // = false makes Results print "－" instead of OK.
        rows.push_back({"支圧板", "辺長　u", Fmt(r.KD_u, "###0") + " mm", why, true, false});
        rows.push_back({"支圧板", "厚さ　t2", Fmt(r.KD_t2, "###0") + " mm", why, true, false});
    }
    return rows;
}

bool AllOk(const std::vector<CheckRow>& rows)
{
    // An empty list counts as passed.
    return std::all_of(rows.begin(), rows.end(), [](const CheckRow& c) { return c.ok; });
}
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
        // Field names count from 1: the first row fills 結果部位_1, and with a pedestal the last of
        // the ten rows fills 結果部位_10.
        const std::string n = "_" + std::to_string(i + 1);
        const CheckRow& c = rows[i];
        f.push_back(Text("結果部位" + n, c.part));
        f.push_back(Text("結果項目" + n, c.item));
        f.push_back(Text("結果値" + n, c.value));
        f.push_back(Text("結果許容" + n, c.limit));
        f.push_back(Text("結果判定" + n, c.judged ? Verdict(c.ok) : "－"));
    }
    // The wale member gets no line in this table, yet its five checks must still count in the
    // verdict of the whole design.
    const bool waleOk = ChecksOf(values.Sel).All();
    // The extra row goes into a copy made after the table's fields are filled. It only serves to
    // make AllOk false, so its value and limit stay blank.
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

} // namespace steelwalereport
} // namespace tarvek::reaction::bodyreports

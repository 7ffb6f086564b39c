#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "common/TextTrim.h"
#include "common/basDraw.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <string>

// The tendon allowable tension chapter and the free lengths per row.
//
// An error in these writers (a report-control error, a row that points
// outside its list) is left to the frame: it shows the print error once and
// ends the run, so that no later chapter writes into the aborted job.

namespace tarvek::anchor::basReport {

namespace {

// ---- Tendon allowable tension ------------------------------------------------

// The factors on Tus and Tys: those of the finished anchor are the
// calculation's own (basCal::TensileFactorsOf: 0, 0 for a standard or rank
// the criteria have none for, so the check fails); the building standard
// also checks at stressing.
using FactorPair = basCal::TensileFactorPair;

FactorPair CheckFactors(const AnchorState& state)
{
    return basCal::TensileFactorsOf(state);
}

// The loaded criteria's building-standard case at stressing (sngFactor's
// second index).
constexpr std::size_t kBuildingAtTensioning = 1;

FactorPair StressingFactors(const AnchorState& state)
{
    const typIniSK5& building = state.Criteria.pusrIniSK5[1];
    return {building.sngFactor[0][kBuildingAtTensioning], building.sngFactor[1][kBuildingAtTensioning]};
}

// A whole-tendon or per-strand load of the catalogue (kgf or N) in the
// report's force unit (tf or kN).
float LoadInForceUnit(const std::array<std::int32_t, 2>& loads, std::int16_t unit)
{
    return static_cast<float>(static_cast<double>(loads.at(unit == 1 ? 1 : 0)) / 1000.0);
}

std::string F2(float factor)
{
    return vb::Format(factor, "0.00");
}

// Draws the line forms of the tension check one under another, and counts
// the checks the tendon passes.
class TensionLines {
public:
    TensionLines(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res)
        : state_(state), rpt_(rpt), res_(res), tendon_(ReportRows::Tendon(state, res.intTendonNo)),
          unit_(state.ReportFrame.strUnit[0]), tdText_(vb::Format(res.sngTd, state.UnitFlag == 1 ? "##0.0" : "#0.00"))
    {
        rpt_.FormName("文.jfm");
    }

    const typTENDONINF& Tendon() const { return tendon_; }
    const std::string& Unit() const { return unit_; }

    void Line(const std::string& text, int step)
    {
        rpt_.SetFieldText("文", text);
        Blank(step);
    }
    // The form drawn with nothing in its field.
    void Blank(int step)
    {
        rpt_.DrawForm();
        ReportPages::Advance(state_, rpt_, step);
    }

    // "≧ Td (unit/本)・・・OK" after the allowable force, counting a pass; a
    // force short of Td states the true relation, "＜ Td ・・・OUT", as the
    // KTB check does.
    std::string Verdict(float allowable)
    {
        const bool ok = allowable >= res_.sngTd;
        if (ok)
            ++passed_;
        return " (" + unit_ + ") " + (ok ? "≧" : "＜") + " " + tdText_ + " (" + unit_ + "/本)・・・" +
               (ok ? "OK" : "OUT");
    }

    void Conclusion(int needed)
    {
        Line("　以上より、" + text::RTrim(tendon_.strName) + " は、設計アンカー力に対して安全で" +
                 (passed_ == needed ? "ある。" : "ない。"),
             1500);
    }

private:
    AnchorState& state_;
    reports::ReportControl& rpt_;
    const typCALRES& res_;
    const typTENDONINF& tendon_;
    std::string unit_;
    std::string tdText_;
    int passed_ = 0;
};

const std::string kSp10(10, ' ');

// The strand count of a specification name: what follows its first "-",
// right-aligned in two bytes; "**" when the name has none.
std::string StrandCount(const std::string& name)
{
    const std::string trimmed = text::RTrim(name);
    const int dash = basUnicode::AnsiInStr(trimmed, "-");
    const std::string count =
        dash == 0 ? std::string("**") : basUnicode::AnsiMid(trimmed, dash + 1, basUnicode::AnsiLen(trimmed) - dash);
    return basDraw::PadToByteWidth(basDraw::kAlignRight, count, 2);
}

// ---- Free lengths per row ----------------------------------------------------

// Rows of the free-length table on one page.
constexpr int kFreeLengthRowsPerPage = 40;
// Where the table head of a continued page is drawn: below the page header,
// in the place of the chapter heading and its sentence.
constexpr int kContinuedTableTop = kHeaderHeight + 2000;

std::int16_t WriteFreeLengthTable(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res)
{
    const float la = state.ReportFrame.sngPrintLa;
    bool drawing = ReportPages::Drawing(state);
    if (drawing) {
        rpt.FormName("地すべり11.jfm");
        SetSectionNumber(state, rpt, 1, 1, "IND");
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 1000);
        rpt.FormName("文.jfm");
        rpt.SetFieldText("文", "　各段の自由長を考慮した場合のアンカー長は以下の通りとなる。");
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 1000);
    } else {
        SetSectionNumber(state, rpt, 0, 1, "IND");
    }
    float total = 0.0f;
    int k = 0;
    for (const typFreeLengthRow& entry : state.FreeLengthRows) {
        if (k % kFreeLengthRowsPerPage == 0) {
            // A page holds 40 rows; the next row begins a page of its own.
            // Counted by rows: the running total says nothing for rows of no
            // length.
            if (k > 0) {
                const std::int16_t r = BreakPage(state, rpt, drawing ? 1 : 0);
                if (ReportPages::Stop(state, rpt, r))
                    return r;
                drawing = ReportPages::Drawing(state);
            }
            if (drawing) {
                if (k > 0)
                    ReportPages::SetTop(state, rpt, kContinuedTableTop);
                rpt.FormName("地すべり11-0.jfm");
                rpt.DrawForm();
                ReportPages::Advance(state, rpt, 1000);
                rpt.FormName("地すべり11-1.jfm");
            }
        }
        if (drawing) {
            rpt.SetFieldText("段", static_cast<int>(entry.intRow));
            rpt.SetFieldText("Lf", static_cast<double>(entry.sngLf));
            rpt.SetFieldText("La", static_cast<double>(la));
            rpt.SetFieldText("L", vb::Format(static_cast<float>(la + entry.sngLf), "#0.00"));
            rpt.DrawForm();
            ReportPages::Advance(state, rpt, 500);
        }
        // The total is kept to two decimals as it grows, as the sum of the
        // printed lengths.
        total = static_cast<float>(vb::FormatPlainValue(static_cast<float>(total + entry.sngL), "0.00"));
        ++k;
    }
    if (drawing) {
        rpt.FormName("地すべり11-2.jfm");
        rpt.SetFieldText("Total", static_cast<double>(total));
        rpt.DrawForm();
        if (res.intMethodKind == 22) {
            const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
            ReportPages::Advance(state, rpt, 500);
            rpt.FormName("文.jfm");
            rpt.SetFieldText("文", "　　　※削孔長は別途、先端固定長(" + vb::CStr(tendon.sngKusabiSentanLen) +
                                       " mm)を考慮する必要がある。");
            rpt.DrawForm();
        }
    }
    return BreakPage(state, rpt, drawing ? 1 : 0);
}

std::int16_t WriteFreeLengthFormula(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res)
{
    const float lf = res.sngFreeLen;
    const bool drawing = ReportPages::Drawing(state) && lf > 0.0f;
    if (lf > 0.0f && !drawing)
        SetSectionNumber(state, rpt, 0, 1, "IND");
    if (drawing) {
        const float la = state.ReportFrame.sngPrintLa;
        ReportPages::SetTop(state, rpt, kHeaderHeight);
        rpt.FormName("地すべり11.jfm");
        SetSectionNumber(state, rpt, 1, 1, "IND");
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 1000);
        rpt.FormName("文.jfm");
        const auto line = [&](const std::string& text) {
            rpt.SetFieldText("文", text);
            rpt.DrawForm();
            ReportPages::Advance(state, rpt, 1000);
        };
        line("　アンカー自由長(Lf)を " + vb::Format(lf, "0.00") + " m とすると、アンカー長(L)[余長を除く]は、");
        // La is a whole number of decimetres unless the user gave it to the
        // centimetre: then its second decimal is printed too, so that the
        // sum reads right.
        line("　　　L = La + Lf = " + vb::Format(la, "0.0#") + " + " + vb::Format(lf, "0.00") + " = " +
             vb::Format(static_cast<float>(la + lf), "0.00") + " (m)");
        line("となる。");
    }
    return BreakPage(state, rpt, drawing ? 1 : 0);
}

} // namespace

std::int16_t WriteTendonCheck(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    const bool goesOn = ReportRows::TendonCheckGoesOnIntoNextChapter(res);
    if (!ReportPages::Drawing(state)) {
        SetSectionNumber(state, rpt, 0, 1, "IND");
        return goesOn ? 0 : BreakPage(state, rpt, 0);
    }
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
    rpt.FormName("共通I.jfm");
    SetSectionNumber(state, rpt, 1, 1, "IND");
    rpt.SetFieldText("テンドン種類", state.ReportFrame.strTendonName);
    rpt.SetFieldText("テンドン規格", tendon.strName);
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 2500);
    const std::int16_t code = res.usrTendon.intCode;
    if ((code == 4 || code == 5) && res.usrTendon.intMeCode == 1)
        WriteTendonTensionTus(state, rpt, row);
    else
        WriteTendonTension(state, rpt, row);
    if (goesOn) {
        ReportPages::Advance(state, rpt, 500);
        return 0;
    }
    return BreakPage(state, rpt, 1);
}

void WriteTendonTension(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    TensionLines lines(state, rpt, res);
    const std::string& u = lines.Unit();
    const std::uint8_t standard = state.CurrentAncData.bytAssType;

    if (standard == 0)
        lines.Line("　上の場合の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように計算できる。",
                   1500);
    else if (standard == 1)
        lines.Line("　上の場合の定着完了時における許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下"
                   "のように計算できる。",
                   1500);
    else
        lines.Blank(1500);

    const float tus = LoadInForceUnit(lines.Tendon().lngTenLd, state.UnitFlag);
    const float tys = LoadInForceUnit(lines.Tendon().lngSurLd, state.UnitFlag);
    const FactorPair f = CheckFactors(state);
    const float allowTus = f.onTus * tus;
    const float allowTys = f.onTys * tys;
    if (ReportRows::StrandChecked(res)) {
        const typTMSTSTA& sub =
            ReportRows::SubType(ReportRows::Method(state, res.intTmstMethod), res.usrTendon.intStaNo);
        lines.Line("　" + F2(f.onTus) + "・(Tus・N) = " + F2(f.onTus) + "×" + vb::Format(tus, "##0.000") + " = " +
                       vb::Format(allowTus, "##0.000") + lines.Verdict(allowTus),
                   500);
        lines.Line("　" + F2(f.onTys) + "・(Tys・N) = " + F2(f.onTys) + "×" + vb::Format(tys, "##0.000") + " = " +
                       vb::Format(allowTys, "##0.000") + lines.Verdict(allowTys),
                   1000);
        const std::string count = StrandCount(lines.Tendon().strName);
        lines.Line(kSp10 + "N  ：PC鋼より線本数（" + count + " 本）", 500);
        const std::size_t ui = state.UnitFlag == 1 ? 1 : 0;
        const auto perStrand = [&](const std::array<std::int32_t, 2>& strand,
                                   const std::array<std::int32_t, 2>& whole) {
            return ReportRows::StrandLoadText(strand.at(ui), whole.at(ui), count);
        };
        lines.Line(kSp10 + "Tus：引張強度　　　（より線1本あたり " + perStrand(sub.lngTenLd, lines.Tendon().lngTenLd) +
                       " " + u + "）",
                   500);
        lines.Line(kSp10 + "Tys：降伏強度　　　（より線1本あたり " + perStrand(sub.lngSurLd, lines.Tendon().lngSurLd) +
                       " " + u + "）",
                   1000);
    } else {
        lines.Line("　" + F2(f.onTus) + "・Tus = " + F2(f.onTus) + "×" + vb::Format(tus, "0.000") + " = " +
                       vb::Format(allowTus, "##0.000") + lines.Verdict(allowTus),
                   500);
        lines.Line("　" + F2(f.onTys) + "・Tys = " + F2(f.onTys) + "×" + vb::Format(tys, "##0.000") + " = " +
                       vb::Format(allowTys, "##0.000") + lines.Verdict(allowTys),
                   1000);
        lines.Line(kSp10 + "Tus：引張強度（= " + vb::Format(tus, "##0.000") + " " + u + "）", 500);
        lines.Line(kSp10 + "Tys：降伏強度（= " + vb::Format(tys, "##0.000") + " " + u + "）", 1000);
    }
    lines.Conclusion(2);
    if (standard != 1)
        return;

    // The building standard also limits the force the tendon is stressed to.
    const FactorPair g = StressingFactors(state);
    const float stressTus = g.onTus * tus;
    const float stressTys = g.onTys * tys;
    lines.Line("　なお、緊張力導入時の許容引張力は以下のとおりである。", 1000);
    if (res.usrTendon.intCode == 1 && res.intMethodKind != 3 && res.intMethodKind != 4) {
        lines.Line("　" + F2(g.onTus) + "・(Tus・N) = " + F2(g.onTus) + "×" + vb::Format(tus, "##0.000") + " = " +
                       vb::Format(stressTus, "##0.000") + " (" + u + ")",
                   500);
        lines.Line("　" + F2(g.onTys) + "・(Tys・N) = " + F2(g.onTys) + "×" + vb::Format(tys, "##0.000") + " = " +
                       vb::Format(stressTys, "##0.000") + " (" + u + ")",
                   1000);
    } else {
        lines.Line("　" + F2(g.onTus) + "・Tus = " + F2(g.onTus) + "×" + vb::Format(tus, "##0.000") + " = " +
                       vb::Format(stressTus, "##0.000") + "（" + u + "）",
                   500);
        lines.Line("　" + F2(g.onTys) + "・Tys = " + F2(g.onTys) + "×" + vb::Format(tys, "##0.000") + " = " +
                       vb::Format(stressTys, "##0.000") + " (" + u + ")",
                   1000);
    }
    lines.Line("　したがって初期緊張力の上限は " + vb::Format(stressTys, "0.000") + " (" + u + "/本) となる。", 1000);
}

void WriteTendonTensionTus(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    TensionLines lines(state, rpt, res);
    const std::string& u = lines.Unit();
    const std::uint8_t standard = state.CurrentAncData.bytAssType;

    if (standard == 0)
        lines.Line("　上の場合の許容引張力は、引張強度（Tus）に対して以下のように計算できる。", 1000);
    else if (standard == 1)
        lines.Line("　上の場合の定着完了時における許容引張力は、引張強度（Tus）に対して以下のように計算できる。", 1500);

    const float tus = LoadInForceUnit(lines.Tendon().lngTenLd, state.UnitFlag);
    const FactorPair f = CheckFactors(state);
    const float allowTus = f.onTus * tus;
    lines.Line("　" + F2(f.onTus) + "・Tus = " + F2(f.onTus) + "×" + vb::Format(tus, "##0.000") + " = " +
                   vb::Format(allowTus, "##0.000") + lines.Verdict(allowTus),
               1000);
    lines.Line(kSp10 + "Tus：引張強度（= " + vb::Format(tus, "##0.000") + " " + u + "）", 1000);
    lines.Conclusion(1);
    if (standard != 1)
        return;

    const FactorPair g = StressingFactors(state);
    const float stressTus = g.onTus * tus;
    lines.Line("　なお、緊張力導入時の許容引張力は以下のとおりである。", 1000);
    lines.Line("　" + F2(g.onTus) + "・Tus = " + F2(g.onTus) + "×" + vb::Format(tus, "##0.000") + " = " +
                   vb::Format(stressTus, "##0.000") + "（" + u + "）",
               1000);
    lines.Line("　したがって初期緊張力の上限は " + vb::Format(stressTus, "0.000") + " (" + u + "/本) となる。", 1000);
}

std::int16_t WriteRowFreeLengths(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    if (state.IsFreeLengthInput == 1)
        return WriteFreeLengthTable(state, rpt, res);
    return WriteFreeLengthFormula(state, rpt, res);
}

} // namespace tarvek::anchor::basReport

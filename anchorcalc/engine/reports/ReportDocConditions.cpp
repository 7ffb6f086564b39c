// The Word report: the design conditions at the head of the report and the
// list (the site, the design external force with the anchor layout, the
// tendon and the friction basis), and the result table of the chosen row
// under them, in the layout of its method.
//
// The templates serve both unit systems and several callers (the report,
// the list, the main program's simple report): a value whose key differs by
// unit system or by caller has each of its keys side by side in the
// template. Whichever key a run fills shows; the keys a run cannot fill are
// cleared, so a gravitational report never shows "#Pr_SI#". Keys the design
// leaves open on purpose (the layout of a shared force without spacing, the
// drilling diameter nobody gives, the cells under a row without a
// specification) are not touched and stay as the template has them.
//
// Values read and worked out as the printed report's chapter does
// (ReportConditions.cpp, ReportResultTables.cpp), so both show the same
// numbers.

#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportDocRows.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/basUnicode.h"
#include "common/notentered.h"
#include "common/vbformat.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace tarvek::anchor::basReportDoc {

// Named, so that the helpers stay apart from other sections' in a unity build.
namespace doc_conditions {
namespace {

namespace ReportRows = basReport::ReportRows;

constexpr const char* kNotComputable = "計算不能";
constexpr const char* kNoSpec = "規格なし";
// The mark of a value that does not apply: ASCII in these templates; the
// RSI criteria templates use the full-width one for the tendon.
constexpr const char* kDash = "-";
constexpr const char* kWideDash = "－";

// The unit system indexes every two-element value of the case and the row;
// anything but 0 and 1 would read past them.
std::size_t UnitIndexOf(const AnchorState& state)
{
    if (state.UnitFlag != 0 && state.UnitFlag != 1)
        throw VbError(VbError::kSubscriptOutOfRange,
                      "インデックスが有効範囲にありません: pintUnit(" + std::to_string(state.UnitFlag) + ")");
    return static_cast<std::size_t>(state.UnitFlag);
}

std::string Key(std::string_view name)
{
    return "#" + std::string(name) + "#";
}

void Put(WordOutput& wd, std::string_view name, std::string_view value)
{
    wd.ReplaceField(Key(name), value, false);
}

// Clears the keys of a value the run does not fill (the other unit
// system's, the other caller's).
void Clear(WordOutput& wd, std::initializer_list<std::string_view> names)
{
    for (const auto name : names)
        wd.ReplaceField(Key(name), std::string_view(), false);
}

// Fills the key of `name` in the run's unit system and clears its twin.
void PutByUnit(WordOutput& wd, std::string_view name, std::int16_t unit, std::string_view value)
{
    Put(wd, AddUnitSuffix(name, unit), value);
    Clear(wd, {AddUnitSuffix(name, static_cast<std::int16_t>(1 - unit))});
}

// A number the tables hand over as it is, written as the printed report's
// table prints it.
std::string Number(float value, const char* picture)
{
    return vb::Format(value, picture);
}

// ---- design conditions ------------------------------------------------------

struct Conditions {
    AnchorState& state;
    WordOutput& wd;
    const typANCINF& inf;
    const typCALRES& res;
    std::int16_t form; // 0 the list, 1 the report
    std::int16_t unit;

    std::size_t u() const { return static_cast<std::size_t>(unit); }
    bool report() const { return form != 0; }
    // The force picture keeps two decimals in gravitational units.
    const char* ForcePicture() const { return unit == 0 ? "##0.00" : "##0.0#"; }
    // Stresses print to 0.01 on every page of the report, in both unit
    // systems.
    const char* CriteriaPicture() const { return "#0.00"; }
    // The list covers rows of every inclination and, with several tendons,
    // of every tendon: it names neither.
    bool NamesTendon() const { return report() || inf.intTendonNum <= 1; }
    bool Rsi() const { return res.intMethodKind == kKindRsi; }

    void AngleField() const
    {
        if (report()) {
            Put(wd, "α", vb::Format(ReportRows::Angle(state, res.intIncNo), "#0.0#"));
            Clear(wd, {"α_なし"});
        } else {
            Put(wd, "α_なし", kDash);
            Clear(wd, {"α"});
        }
    }

    void TendonField() const
    {
        if (NamesTendon()) {
            Put(wd, "テンドンタイプ", state.ReportDoc.TendonNameText);
            Clear(wd, {"テンドンなし"});
        } else {
            Put(wd, "テンドンなし", Rsi() ? kWideDash : kDash);
            Clear(wd, {"テンドンタイプ"});
        }
    }

    // τb with its unit; a bond stress the method does not use is a dash
    // alone.
    void TaubField() const
    {
        if (NamesTendon() && basCal::HasTaub(res.intMethodKind)) {
            PutByUnit(wd, "τb", unit, vb::Format(res.usrTendon.sngStrsAdh[u()], CriteriaPicture()));
            Clear(wd, {"τb_なし"});
            Put(wd, "記号1", StressUnit());
        } else {
            Put(wd, "τb_なし", kDash);
            Clear(wd, {"τb", "τb_SI", "記号1"});
        }
    }

    // The stress unit of the criteria lines, whole ("kgf/cm²", " N/mm²").
    std::string StressUnit() const { return state.ReportDoc.UnitTexts[1] + "²"; }

    // The slip-surface angle, blank while the case has none: the mark of a
    // value not entered would print as a forty-digit number.
    std::string SlipAngle() const
    {
        return isNotEntered(inf.sngGrade) ? std::string() : vb::Format(inf.sngGrade, "#0.00");
    }

    void Head() const
    {
        wd.InsertTemplate("共通A.doc");
        if (form == 1)
            Put(wd, "TITLE", "アンカーの設計計算報告書");
        else if (form == 0)
            Put(wd, "TITLE", "アンカーの設計計算一覧表");
        Put(wd, "地区名", inf.strDistName);
        Put(wd, "測線名", inf.strLineName);
        Put(wd, "備考", inf.strNote);
    }

    void FixedTdLayout() const
    {
        wd.InsertTemplate("地すべり2-3.doc");
        Put(wd, "a", vb::Format(inf.sngGHInterval, "#0.00"));
        Put(wd, "m", std::to_string(inf.intGPlateNum));
        AngleField();
    }

    void LandslideForce() const
    {
        if (inf.bytEffClamp != 0 && inf.bytEffClamp != 1)
            return;
        const bool clamp = inf.bytEffClamp == 1;
        wd.InsertTemplate(clamp ? "地すべり1-2.doc" : "地すべり1-1.doc");
        Put(wd, "Tani", state.ReportDoc.UnitTexts[0] + (inf.intPrType == 0 ? "/m" : ""));
        Clear(wd, {"単位"});
        PutByUnit(wd, "Pr", unit, vb::Format(inf.sngGRest[u()], ForcePicture()));
        Put(wd, "θ", SlipAngle());
        if (clamp) {
            Put(wd, "tanφ", vb::Format(inf.sngAngFri, "0.00000"));
            Put(wd, "φ", "(φ=" + vb::Format(basAnchor::AtnDeg(inf.sngAngFri), "0.000") + "°)");
        }
    }

    void LandslideLayout() const
    {
        if (inf.bytCalType != 0 && inf.bytCalType != 1)
            return;
        const bool withPFs = inf.bytCalType == 0;
        const bool shared = inf.intPrType != 0;
        if (withPFs)
            wd.InsertTemplate(shared ? "地すべり2-1_n.doc" : "地すべり2-1.doc");
        else
            wd.InsertTemplate(shared ? "地すべり2-2_n.doc" : "地すべり2-2.doc");
        // A force shared by n anchors needs no spacing or row count: the
        // template keeps its own marks rather than show a zero.
        if (!shared || inf.sngGHInterval != 0.0f)
            Put(wd, "a", vb::Format(inf.sngGHInterval, "##0.00"));
        if (!shared || inf.intGPlateNum != 0)
            Put(wd, "m", vb::Format(static_cast<int>(inf.intGPlateNum), "#0"));
        if (shared)
            Put(wd, "n", vb::Format(inf.sngAncNum, "#0.000"));
        AngleField();
        Put(wd, "効果", state.ReportDoc.EffectText);
        if (withPFs)
            Put(wd, "PFs", vb::Format(inf.sngPSafetyFac, "0.00"));
    }

    void HorizontalForce() const
    {
        const std::uint8_t horUnit = inf.usrHor[0].bytHorUnit;
        if (horUnit != 0 && horUnit != 1)
            return;
        wd.InsertTemplate(horUnit == 0 ? "不足水平力1-1.doc" : "不足水平力1-2.doc");
        Put(wd, "単位", state.ReportDoc.UnitTexts[0] + (horUnit == 0 ? "/m" : "/本"));
        PutByUnit(wd, "Po", unit, vb::Format(inf.usrHor[u()].sngHori, ForcePicture()));
        AngleField();
        if (horUnit == 0)
            Put(wd, "a", vb::Format(inf.sngHInterval, "##0.00"));
    }

    void ExternalForce() const
    {
        if (inf.bytExtType == 0 && inf.IsFixTd != 0) {
            FixedTdLayout();
        } else if (inf.bytExtType == 0) {
            LandslideForce();
            LandslideLayout();
            wd.MoveToEnd();
        } else if (inf.bytExtType == 1) {
            HorizontalForce();
        }
    }

    std::string IncreaseRateText() const { return "[増加率：" + vb::Format(res.usrDetail.RSI_TauR, "0.0") + "]"; }

    void Criteria() const
    {
        if (inf.bytAssType != 0 && inf.bytAssType != 1)
            return;
        const bool ultimate = inf.bytAssType == 0;
        const typCOND& cond = inf.usrCond[u()];
        const char* f2 = CriteriaPicture();
        if (Rsi()) {
            wd.InsertTemplate(ultimate ? "共通B-RSI1.doc" : "共通B-RSI2.doc");
            wd.MoveToEnd();
            TendonField();
            if (ultimate)
                Put(wd, "アンカーランク", state.ReportDoc.AnchorRankText);
            const TypDetailItemInf& detail = res.usrDetail;
            Put(wd, "τb", vb::Format(res.usrTendon.sngStrsAdh[u()], f2));
            Put(wd, "τta", vb::Format(detail.RSI_TauTa, f2));
            // The raised friction in single precision, as the calculation
            // holds it.
            if (ultimate) {
                const float tau = detail.RSI_TauR * cond.sngResFri;
                Put(wd, "τ", vb::Format(tau, f2));
            } else {
                const float tauA = detail.RSI_TauR * cond.sngStrsFri;
                Put(wd, "τa", vb::Format(tauA, f2));
            }
            Put(wd, "τR", IncreaseRateText());
            if (ultimate)
                Put(wd, "Fs", vb::Format(inf.usrCond[0].sngDSafetyFac, "0.0#"));
            // τta is entered and worked in N/mm2 in both unit systems.
            Put(wd, "記号1", StressUnit());
            Put(wd, "記号2", " N/mm²");
            Put(wd, "記号3", StressUnit());
            return;
        }
        wd.InsertTemplate(ultimate ? "共通B-1.doc" : "共通B-2.doc");
        wd.MoveToEnd();
        TendonField();
        if (ultimate)
            Put(wd, "アンカーランク", state.ReportDoc.AnchorRankText);
        TaubField();
        if (ultimate) {
            PutByUnit(wd, "τ", unit, vb::Format(cond.sngResFri, f2));
            Put(wd, "Fs", vb::Format(inf.usrCond[0].sngDSafetyFac, "0.0#"));
        } else {
            PutByUnit(wd, "τa", unit, vb::Format(cond.sngStrsFri, f2));
        }
        Put(wd, "記号2", StressUnit());
    }
};

// ---- result tables ----------------------------------------------------------

class ResultTable {
public:
    ResultTable(AnchorState& state, WordOutput& wd, const typCALRES& res)
        : state_(state), wd_(wd), res_(res), unit_(static_cast<std::int16_t>(UnitIndexOf(state)))
    {
    }

    // The table shows Lf and L when the row has a free length that the
    // per-row table of the free lengths does not show instead.
    bool WithFreeLength() const { return res_.sngFreeLen > 0.0f && state_.IsFreeLengthInput == 0; }

    std::string TemplateName() const
    {
        const bool lf = WithFreeLength();
        switch (res_.intMethodKind) {
        case kKindKtb:
        case kKindSuperMc:
            return lf ? "KTB1-1.doc" : "KTB1-2.doc";
        case kKindSslM:
        case kKindSslP:
            return lf ? "共通C-31.doc" : "共通C-41.doc";
        case kKindWedge:
            return lf ? "共通C-11.doc" : "共通C-41.doc";
        case kKindRsi:
            return lf ? "共通C-11.doc" : "共通C-RSI.doc";
        default:
            return lf ? "共通C-11.doc" : "共通C-21.doc";
        }
    }

    void Write()
    {
        const std::string name = TemplateName();
        wd_.InsertTemplate(name);
        const std::int16_t m = res_.intMethodKind;
        if (name == "共通C-11.doc")
            GeneralWithFreeLength();
        else if (name == "共通C-31.doc")
            SslWithFreeLength();
        else if (name == "KTB1-1.doc")
            Ktb(true);
        else if (name == "KTB1-2.doc")
            Ktb(false);
        else if (name == "共通C-41.doc")
            SslOrWedge(m);
        else if (name == "共通C-RSI.doc")
            Rsi();
        else
            General(m);
    }

    // Why the row has no specification, or which check of the report it
    // fails, under the symbols of its table.
    void WriteNote()
    {
        const std::string note = ReportRows::ResultNote(state_, res_);
        if (note.empty())
            return;
        wd_.InsertTemplate("計算結果注記.doc");
        Put("注記", note);
    }

private:
    float Angle() const { return ReportRows::Angle(state_, res_.intIncNo); }
    std::string TdKey() const { return Key(AddUnitSuffix("Td", unit_)); }
    const typTENDONINF& Tendon() const { return ReportRows::Tendon(state_, res_.intTendonNo); }
    bool HasSpec() const { return res_.intTenStatus >= 0; }
    std::string SpecText() const
    {
        if (!HasSpec())
            return basUnicode::AnsiLeft(kNoSpec, 9);
        return basUnicode::AnsiLeft(text::RTrim(Tendon().strName), 9);
    }
    float ReportLa() const { return state_.ReportDoc.ReportLa; }
    float TotalLength() const { return ReportLa() + res_.sngFreeLen; }

    void Put(std::string_view name, std::string_view value) { doc_conditions::Put(wd_, name, value); }
    // A row without a specification has no values after its "規格なし":
    // its cells stay empty, as in the list, instead of showing the keys.
    bool NoSpecClears(std::initializer_list<std::string_view> names)
    {
        if (HasSpec())
            return false;
        Clear(wd_, names);
        return true;
    }
    void UnitHeading() { Put("単位", "Td (" + state_.ReportDoc.UnitTexts[0] + "/本)"); }
    const char* BearingSymbol() const
    {
        switch (res_.intMethodKind) {
        case kKindSslM:
            return "LM1";
        case kKindSslP:
            return "Lp";
        default:
            return "la";
        }
    }
    // Td as every page prints it: 0.01 tf, 0.1 kN.
    std::string TdText() const { return vb::Format(res_.sngTd, unit_ == 1 ? "####0.0" : "###0.00"); }
    // The Td of the unit system's key; the twin key is cleared.
    void TdByUnit() { PutByUnit(wd_, "Td", unit_, TdText()); }
    // La, marked "OUT" for a row whose design a check of the report fails.
    std::string BodyLength() const { return ReportRows::ResultBodyLength(state_, res_, ReportLa()); }
    // The drilling diameter: the case's own when it fixes one, else the
    // specification's of the row's drilling column; with none the cell is
    // left empty, as the printed table leaves it.
    void DrillDiameter(const char* picture)
    {
        if (basCal::GetSakukouType(state_) != 0) {
            Put("dA", vb::Format(static_cast<int>(basCal::GetSakukou(state_)), picture));
            return;
        }
        const std::int16_t dA = ReportRows::StandardDrillDiameter(Tendon(), state_.ReportDoc.TendonColumn);
        if (dA != 0)
            Put("dA", vb::Format(static_cast<int>(dA), picture));
        else
            Clear(wd_, {"dA"});
    }
    void GroundBondOrError(const char* picture)
    {
        if (res_.intLaErr == 0) {
            Put("sla", vb::Format(res_.sngLa, picture));
            Clear(wd_, {"laErr"});
        } else {
            Put("laErr", kNotComputable);
            Clear(wd_, {"sla"});
        }
    }

    // 共通C-11: one row object into table 3 from its row 8.
    void GeneralWithFreeLength()
    {
        UnitHeading();
        auto row = std::make_shared<clsAncDLLALLList>();
        row->UseFileFlg(5);
        row->SetFieldText("#傾角#", static_cast<double>(Angle()));
        row->SetFieldText(TdKey(), TdText());
        row->SetFieldText("#規格#", SpecText());
        if (HasSpec()) {
            if (res_.intLsaErr == 0)
                row->SetFieldText("#lsa#", vb::Format(res_.sngLsa, "#0.00"));
            else
                row->SetFieldText("#lsaErr#", kNotComputable);
            if (res_.intLaErr != 0)
                row->SetFieldText("#laErr#", kNotComputable);
            else
                row->SetFieldText("#la#", vb::Format(res_.sngLa, "#0.00"));
            row->SetFieldText("#La#", BodyLength());
            row->SetFieldText("#Lf#", vb::Format(res_.sngFreeLen, "#0.00"));
            row->SetFieldText("#L#", vb::Format(TotalLength(), "#0.00"));
        }
        const docx::TableRows rows{row};
        wd_.FillTable(rows, 8, 1, 3, 0);
        wd_.SetTableBorder(3, docx::kEdgeTop, 6);
        wd_.SetLastRowBorder(docx::kEdgeBottom, 6);
        wd_.MoveToEnd();
    }

    // 共通C-31: SSL-M and SSL-P with the free length.
    void SslWithFreeLength()
    {
        UnitHeading();
        Put("支圧体長", BearingSymbol());
        Put("傾角", vb::Format(Angle(), "0.0"));
        Put("Td", TdText());
        Put("規格", SpecText());
        if (NoSpecClears({"hr", "Shiatu", "La", "Lf", "L"}))
            return;
        Put("hr", vb::Format(res_.sngExpLen, "0.0"));
        Put("Shiatu", vb::Format(Tendon().sngSslShiatutai, res_.intMethodKind == kKindSslM ? "0.000" : "0.0"));
        Put("La", BodyLength());
        Put("Lf", vb::Format(res_.sngFreeLen, "#0.00"));
        Put("L", vb::Format(TotalLength(), "#0.00"));
    }

    // KTB1-1 (with the free length) and KTB1-2: KTB and SuperMC.
    void Ktb(bool freeLength)
    {
        UnitHeading();
        Put("傾角", vb::Format(Angle(), "#0.0"));
        TdByUnit();
        Put("規格", SpecText());
        if (freeLength ? NoSpecClears({"sla", "laErr", "La", "lab", "Lf", "L"})
                       : NoSpecClears({"n", "dA", "sla", "laErr", "La", "lab"}))
            return;
        if (!freeLength) {
            Put("n", vb::Format(static_cast<int>(Tendon().intN), "##0"));
            DrillDiameter("##0");
        }
        GroundBondOrError("#0.00");
        Put("La", BodyLength());
        Put("lab", vb::Format(ReportRows::LengthPerBody(state_, res_, Tendon()), "#0.00"));
        if (freeLength) {
            Put("Lf", vb::Format(res_.sngFreeLen, "#0.00"));
            Put("L", vb::Format(TotalLength(), "#0.00"));
        }
    }

    // 共通C-41: SSL-M, SSL-P and the wedge type without the free length.
    void SslOrWedge(std::int16_t m)
    {
        UnitHeading();
        Put("支圧体長", BearingSymbol());
        Put("傾角", vb::Format(Angle(), "0.0"));
        Put("Td", TdText());
        // The main program's simple report writes this table's Td under its
        // SI key.
        Clear(wd_, {"Td_SI"});
        Put("規格", SpecText());
        if (NoSpecClears({"dA", "hr", "Shiatu", "La"}))
            return;
        DrillDiameter("##0");
        float hr = res_.sngExpLen;
        if (m == kKindWedge) {
            // A body length fixed by the user keeps the adopted restraint
            // length: the embedded part is what remains of it.
            hr = state_.IsLaSpecified == 1 ? ReportLa() - res_.sngWedgeLaStep : res_.sngWedgeTip;
        }
        Put("hr", vb::Format(hr, "0.0"));
        if (m == kKindWedge)
            Put("Shiatu", vb::Format(res_.sngLa, "0.0"));
        else
            Put("Shiatu", vb::Format(Tendon().sngSslShiatutai, m == kKindSslM ? "0.000" : "0.0"));
        Put("La", BodyLength());
    }

    void Perimeter()
    {
        const float ds = Tendon().sngSyutyou;
        if (ds != 0.0f)
            Put("ds", Number(ds, "0.0"));
        else
            Clear(wd_, {"ds"});
    }

    // 共通C-RSI: the repeated-injection method without the free length.
    void Rsi()
    {
        UnitHeading();
        Put("傾角", vb::Format(Angle(), "0.0"));
        Put("Td", TdText());
        Put("規格", SpecText());
        if (NoSpecClears({"ds", "dA", "lsa", "lsaDash", "la", "LargeLa"}))
            return;
        Perimeter();
        DrillDiameter("0");
        Put("lsa", res_.intLsaErr == 0 ? vb::Format(res_.sngLsa, "0.00") : kNotComputable);
        // The pipe's length is worked out after lsa: a row without lsa has
        // no lsa' either.
        Put("lsaDash", res_.intLsaErr == 0 ? vb::Format(res_.sngLt, "0.00") : kNotComputable);
        // la to the centimetre, as the printed table and the body length
        // section show it.
        Put("la", res_.intLaErr == 0 ? vb::Format(res_.sngLa, "0.00") : kNotComputable);
        Put("LargeLa", BodyLength());
    }

    // 共通C-21: every other method without the free length.
    void General(std::int16_t m)
    {
        UnitHeading();
        // The symbol l of the list's column captions.
        Put("エル_1", "l");
        Put("エル_2", "l");
        Put("周長", res_.usrTendon.intCode == 2 ? "周長" : "見かけ周長");
        Put("lsaKigou", m == kKindQsa ? "L2" : m == kKindSslCe ? "L2+L3" : "lsa");
        Put("傾角", vb::Format(Angle(), "0.0"));
        Put("Td", TdText());
        Put("規格", SpecText());
        if (NoSpecClears({"ds", "dA", "lsa", "la", "LargeLa"}))
            return;
        if (!basCal::HasDs(m))
            Put("ds", kDash);
        else
            Perimeter();
        DrillDiameter("0");
        Put("lsa", res_.intLsaErr == 0 ? Number(res_.sngLsa, "0.00") : kNotComputable);
        Put("la", res_.intLaErr == 0 ? Number(res_.sngLa, "0.00") : kNotComputable);
        Put("LargeLa", BodyLength());
    }

    AnchorState& state_;
    WordOutput& wd_;
    const typCALRES& res_;
    std::int16_t unit_;
};

} // namespace
} // namespace doc_conditions

std::int16_t WriteDesignConditions(AnchorState& state, WordOutput& wd, std::int16_t form, std::int16_t rowNumber)
{
    state.ReportDoc.LastOutputPage = 1000;
    const std::int16_t unit = static_cast<std::int16_t>(doc_conditions::UnitIndexOf(state));
    const std::int16_t r = basCal::GetResultIndex(state, state.ResultSortMode, rowNumber);
    const doc_conditions::Conditions c{state, wd,  state.CurrentAncData, basReport::ReportRows::Row(state, r),
                                       form,  unit};
    c.Head();
    c.ExternalForce();
    c.Criteria();
    wd.InsertTemplate("共通C.doc");
    return 0;
}

std::int16_t WriteResultTables(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    const bool done = Guarded(state, "設計条件と計算結果の表", [&] {
        // Skipped pages insert nothing, and so border nothing either: the
        // newest table would be another section's.
        if (Writing(state)) {
            WriteDesignConditions(state, wd, 1, state.PosCheckNo);
            doc_conditions::ResultTable table(state, wd, basReport::ReportRows::Row(state, row));
            table.Write();
            wd.SetTableBorder(4, docx::kEdgeTop, 6);
            wd.SetTableBorder(4, docx::kEdgeBottom, 6);
            table.WriteNote();
        }
        wd.MoveToEnd();
    });
    return done ? 1 : 0;
}

} // namespace tarvek::anchor::basReportDoc

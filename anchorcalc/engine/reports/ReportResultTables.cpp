// The first page of the design report (the design conditions and, under
// them, the result table of the row in the layout of its method) and the
// chapter of the ground's skin friction, the safety factor, the drilling
// diameter and the RSI bond stress.

#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/reports/engine/ScriptEll.h"

#include <string>

namespace tarvek::anchor::basReport {

namespace {

// Marks of the tables: the value does not apply, it was not computable, no
// specification fits the row.
constexpr const char* kNotApplicable = "－";
constexpr const char* kNotComputable = "計算不能";
constexpr const char* kNoSpec = "規格なし";

// Names the result row's fields go by in these tables, beside those of
// ReportRows::AncResultRow.
struct TableValues {
    float sngLsaDash = 0.0f;        // RSI: bond length of the injection pipe lsa'
    std::int16_t intLsaDashErr = 0; // lsa' not computable
    float sngHr = 0.0f;             // SSL-M, SSL-P: adopted closure length hr
    float sngKusabiLa = 0.0f;       // wedge: adopted bond length la
    float sngKusabiHr = 0.0f;       // wedge: tip length hr
};

TableValues ToTableValues(const typCALRES& r)
{
    TableValues v;
    v.sngLsaDash = r.sngLt;
    // The pipe's length is worked out with lsa, after it: a row whose lsa
    // could not be worked out has no lsa' either.
    v.intLsaDashErr = r.intLsaErr;
    v.sngHr = r.sngExpLen;
    v.sngKusabiLa = r.sngWedgeLaStep;
    v.sngKusabiHr = r.sngWedgeTip;
    return v;
}

// The usrCond entry and the criteria sets of the run's unit system.
std::size_t UnitIndex(const AnchorState& state)
{
    if (state.UnitFlag != 0 && state.UnitFlag != 1)
        throw VbError(VbError::kSubscriptOutOfRange,
                      "インデックスが有効範囲にありません: UnitFlag(" + std::to_string(state.UnitFlag) + ")");
    return static_cast<std::size_t>(state.UnitFlag);
}

// --- Result tables -------------------------------------------------------------

enum class Layout { KtbLf, SslLf, GeneralLf, Ktb, SslWedge, Rsi, General };

Layout ChooseLayout(const AnchorState& state, const ReportRows::AncResultRow& r)
{
    // The free length as the row's text shows it.
    const bool freeLength = vb::Val(vb::CStr(r.sngLf)) > 0.0 && state.IsFreeLengthInput != 1;
    const std::int16_t m = r.intMethod;
    const bool ktb = m == kKindKtb || m == kKindSuperMc;
    const bool ssl = m == kKindSslM || m == kKindSslP;
    if (freeLength)
        return ktb ? Layout::KtbLf : ssl ? Layout::SslLf : Layout::GeneralLf;
    if (ktb)
        return Layout::Ktb;
    if (ssl || m == kKindWedge)
        return Layout::SslWedge;
    if (m == kKindRsi)
        return Layout::Rsi;
    return Layout::General;
}

// Fills the forms of one result table; each form's writer sets FormName,
// writes its fields and returns whether the row has a specification (the
// form is drawn by the caller either way).
class TableWriter {
public:
    TableWriter(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res)
        : state_(state), rpt_(rpt), res_(res), r_(ReportRows::ToAncResultRow(res)),
          v_(ToTableValues(res)), fonts_{state.MtExtraFlag != 0, state.TimesFontFlag != 0}
    {
    }

    const ReportRows::AncResultRow& Row() const { return r_; }

    bool GeneralLfHead()
    {
        Form("共通C-11.jfm");
        Ell("エル_1");
        Ell("エル_2");
        Unit();
        return true;
    }
    bool GeneralLfRow()
    {
        Form("共通C-12.jfm");
        Angle();
        Td(true);
        if (!Spec())
            return false;
        Lsa();
        La();
        BodyLength();
        FreeLength();
        return true;
    }
    bool SslLfHead()
    {
        Form("共通C-31.jfm");
        Unit();
        rpt_.SetFieldText("支圧体長", r_.intMethod == kKindSslM ? "LM1" : "Lp");
        return true;
    }
    bool SslLfRow()
    {
        Form("共通C-32.jfm");
        Angle();
        Td(true);
        if (!Spec())
            return false;
        rpt_.SetFieldText("hr", static_cast<double>(v_.sngHr));
        rpt_.SetFieldText("Shiatu", BearingLength());
        BodyLength();
        FreeLength();
        return true;
    }
    bool KtbLf()
    {
        Form("KTB1-1.jfm");
        KtbHead();
        if (!Spec())
            return false;
        La();
        BodyLength();
        Lab();
        FreeLength();
        return true;
    }
    bool Ktb()
    {
        Form("KTB1-2.jfm");
        KtbHead();
        if (!Spec())
            return false;
        rpt_.SetFieldText("n", static_cast<int>(Tendon().intN));
        DrillDiameter();
        La();
        BodyLength();
        Lab();
        return true;
    }
    bool RsiHead()
    {
        Form("共通C-RSI1.jfm");
        Ell("エル_1");
        Ell("エル_2");
        Ell("エル_3");
        return true;
    }
    bool RsiRow()
    {
        Form("共通C-RSI2.jfm");
        Angle();
        Td(false);
        if (!Spec())
            return false;
        Perimeter();
        DrillDiameter();
        Lsa();
        if (v_.intLsaDashErr == 0)
            rpt_.SetFieldText("lsaDash", static_cast<double>(v_.sngLsaDash));
        else
            rpt_.SetFieldText("lsaDashErr", kNotComputable);
        La();
        BodyLength();
        return true;
    }
    bool GeneralHead()
    {
        Form("共通C-21.jfm");
        Ell("エル_2");
        rpt_.SetFieldText("周長", r_.intCode == 2 ? "周長" : "見かけ周長");
        if (r_.intMethod == kKindQsa) {
            rpt_.SetFieldText("LsaSoeji2", "L2");
        } else if (r_.intMethod == kKindSslCe) {
            rpt_.SetFieldText("LsaSoeji2", "L2+L3");
        } else {
            Ell("エル_1");
            rpt_.SetFieldText("LsaSoeji", "sa");
        }
        return true;
    }
    bool GeneralRow()
    {
        Form("共通C-22.jfm");
        Angle();
        Td(true);
        if (!Spec())
            return false;
        if (basCal::HasDs(r_.intMethod))
            Perimeter();
        else
            rpt_.SetFieldText("ds_なし", kNotApplicable);
        DrillDiameter();
        if (basCal::HasLsa(r_.intMethod))
            Lsa();
        else
            rpt_.SetFieldText("lsaErr", kNotApplicable);
        if (basCal::HasLa(r_.intMethod))
            La();
        else
            rpt_.SetFieldText("laErr", kNotApplicable);
        BodyLength();
        return true;
    }
    bool SslWedgeHead()
    {
        Form("共通C-41.jfm");
        const std::int16_t m = r_.intMethod;
        rpt_.SetFieldText("支圧体長", m == kKindSslM ? "LM1" : m == kKindSslP ? "Lp" : "la");
        return true;
    }
    bool SslWedgeRow()
    {
        Form("共通C-42.jfm");
        Angle();
        Td(false);
        if (!Spec())
            return false;
        DrillDiameter();
        if (r_.intMethod == kKindWedge) {
            if (state_.IsLaSpecified == 1) {
                const vb::Single hr = state_.ReportFrame.sngPrintLa - v_.sngKusabiLa;
                rpt_.SetFieldText("hr", vb::Format(hr, "##0.0"));
            } else {
                rpt_.SetFieldText("hr", static_cast<double>(v_.sngKusabiHr));
            }
        } else {
            rpt_.SetFieldText("hr", static_cast<double>(v_.sngHr));
        }
        rpt_.SetFieldText("Shiatu", BearingLength());
        BodyLength();
        return true;
    }

private:
    void Form(const char* name) { rpt_.FormName(name); }
    void Ell(const char* field) { reports::SetEllField(rpt_, field, fonts_); }
    void Unit() { rpt_.SetFieldText("単位", "Td (" + state_.ReportFrame.strUnit[0] + "/本)"); }
    void Angle() { rpt_.SetFieldText("傾角", static_cast<double>(ReportRows::Angle(state_, r_.intKeikakuIdx))); }
    // Td under its unit system's name, or under the one name the form has,
    // as a text in the unit system's format (0.01 tf, 0.1 kN), as every page
    // prints it.
    void Td(bool perUnit)
    {
        if (perUnit)
            rpt_.SetFieldText(SiFormName("Td", state_.UnitFlag), static_cast<double>(r_.sngTd));
        else
            rpt_.SetFieldText("Td", vb::Format(r_.sngTd, state_.UnitFlag == 1 ? "0.0" : "0.00"));
    }
    void KtbHead()
    {
        Ell("エル");
        Ell("エル_2");
        Angle();
        Td(true);
        Unit();
    }
    const typTENDONINF& Tendon() const { return ReportRows::Tendon(state_, r_.intTendonIdx); }
    bool Spec()
    {
        if (r_.intKekka < 0) {
            rpt_.SetFieldText("規格", basUnicode::AnsiLeft(kNoSpec, 9));
            return false;
        }
        rpt_.SetFieldText("規格", basUnicode::AnsiLeft(text::RTrim(Tendon().strName), 9));
        return true;
    }
    void Perimeter()
    {
        const float ds = Tendon().sngSyutyou;
        if (ds != 0.0f)
            rpt_.SetFieldText("ds", static_cast<double>(ds));
    }
    void DrillDiameter()
    {
        const std::int16_t dA = ReportRows::DrillDiameter(state_, Tendon(), state_.ReportFrame.intDrillClass);
        if (dA != 0)
            rpt_.SetFieldText("dA", static_cast<int>(dA));
    }
    void Lsa()
    {
        if (r_.intLsaErr == 0)
            rpt_.SetFieldText("lsa", static_cast<double>(r_.sngLsa));
        else
            rpt_.SetFieldText("lsaErr", kNotComputable);
    }
    void La()
    {
        if (r_.intLaErr == 0)
            rpt_.SetFieldText("la", static_cast<double>(r_.sngLaG));
        else
            rpt_.SetFieldText("laErr", kNotComputable);
    }
    // La to 0.1 m, as it is rounded and decided, marked "OUT" for a row
    // whose design a check of the report fails.
    void BodyLength()
    {
        rpt_.SetFieldText("LaText", ReportRows::ResultBodyLength(state_, res_, state_.ReportFrame.sngPrintLa));
    }
    void FreeLength()
    {
        rpt_.SetFieldText("Lf", static_cast<double>(r_.sngLf));
        const vb::Single total = state_.ReportFrame.sngPrintLa + r_.sngLf;
        rpt_.SetFieldText("L", static_cast<double>(total));
    }
    void Lab() { rpt_.SetFieldText("lab", static_cast<double>(ReportRows::LengthPerBody(state_, res_, Tendon()))); }
    // SSL-M: the bearing body LM1 to three decimals, SSL-P: lp to one; the
    // wedge type: its bond length la.
    std::string BearingLength() const
    {
        switch (r_.intMethod) {
        case kKindSslM:
            return vb::Format(Tendon().sngSslShiatutai, "0.000");
        case kKindSslP:
            return vb::Format(Tendon().sngSslShiatutai, "0.0");
        default:
            return vb::Format(r_.sngLaG, "#0.0");
        }
    }

    AnchorState& state_;
    reports::ReportControl& rpt_;
    const typCALRES& res_;
    ReportRows::AncResultRow r_;
    TableValues v_;
    reports::EllFontFlags fonts_;
};

using FormWriter = bool (TableWriter::*)();

// Heights the table's forms step by (at 100 %).
constexpr int kTableHeadHeight = 1000;
constexpr int kTableRowHeight = 500;
// The boxes over the table (how its lengths are found, what it covers), the
// column numbers and sources under its head, and the one form of the KTB
// tables (head, sources and the row).
constexpr int kStatementHeight = 1050;
constexpr int kSourcesHeight = 800;
constexpr int kWholeTableHeight = kTableHeadHeight + kSourcesHeight + kTableRowHeight;

struct TableForms {
    FormWriter head = nullptr; // null: the row form alone holds the table
    FormWriter row = nullptr;
    bool closed = false; // "共通C-3.jfm" closes the table under the row
    // The stem of the forms around the table ("<stem>説明", "<stem>出典",
    // "<stem>記号"), as the Word report's table states the same.
    const char* stem = "";
};

TableForms FormsOf(Layout layout)
{
    switch (layout) {
    case Layout::KtbLf:
        return {nullptr, &TableWriter::KtbLf, false, "KTB1-1"};
    case Layout::SslLf:
        return {&TableWriter::SslLfHead, &TableWriter::SslLfRow, true, "共通C-31"};
    case Layout::GeneralLf:
        return {&TableWriter::GeneralLfHead, &TableWriter::GeneralLfRow, true, "共通C-11"};
    case Layout::Ktb:
        return {nullptr, &TableWriter::Ktb, false, "KTB1-2"};
    case Layout::SslWedge:
        return {&TableWriter::SslWedgeHead, &TableWriter::SslWedgeRow, true, "共通C-41"};
    case Layout::Rsi:
        return {&TableWriter::RsiHead, &TableWriter::RsiRow, false, "共通C-RSI1"};
    case Layout::General:
        break;
    }
    return {&TableWriter::GeneralHead, &TableWriter::GeneralRow, true, "共通C-21"};
}

// --- Skin friction --------------------------------------------------------------

// Table numbers of the chapter: "（5）" and on.
class TableNumber {
public:
    explicit TableNumber(std::int16_t first) : n_(first) {}
    void Write(reports::ReportControl& rpt) const { rpt.SetFieldText("番号", "（" + std::to_string(n_) + "）"); }
    void Next() { ++n_; }

private:
    int n_;
};

constexpr const char* kRsiFrictionNote1 = "　　　※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、";
constexpr const char* kRsiStressNote1 = "　　　※ 許容摩擦応力度は、下表から地盤の種類によって求められる数値に、";
constexpr const char* kRsiNote2 = "　　　　 繰り返し注入による増加率を乗じた数値である。";

std::string IncreaseRateText(float rate)
{
    return "[増加率：" + vb::Format(rate, "0.0") + "]";
}

// The two note lines under an RSI friction value; the second is left in
// hand for the caller to draw.
void WriteRsiNote(const AnchorState& state, reports::ReportControl& rpt, int gapAbove, const char* firstLine)
{
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, gapAbove);
    rpt.FormName("文.jfm");
    rpt.SetFieldText("文", firstLine);
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 400);
    rpt.SetFieldText("文", kRsiNote2);
}

// The standard skin friction values of the criteria, in the run's unit
// system, with the table's source.
void WriteFrictionTable(const AnchorState& state, reports::ReportControl& rpt, std::size_t unit)
{
    const typIniSK1& sk = state.Criteria.pusrIniSK1;
    rpt.FormName("共通F-1表SI.jfm");
    rpt.SetFieldText("単位2", "(" + state.ReportFrame.strUnit[1]);
    for (int h = 0; h < 2; ++h)
        for (int g = 0; g < 5; ++g)
            rpt.SetFieldText("N" + std::to_string(h) + std::to_string(g),
                             static_cast<int>(sk.intN[static_cast<std::size_t>(g)]));
    // Rows of the criteria: 0..3 rock, 4..8 gravel, 9..13 sand.
    const auto pair = [&](const std::string& key, std::size_t criteriaRow) {
        rpt.SetFieldText(key + "L", static_cast<double>(sk.sngFric[0][criteriaRow][unit]));
        rpt.SetFieldText(key + "U", static_cast<double>(sk.sngFric[1][criteriaRow][unit]));
    };
    for (std::size_t m = 0; m < 4; ++m)
        pair("VAL0" + std::to_string(m), m);
    for (std::size_t m = 0; m < 5; ++m)
        pair("VAL1" + std::to_string(m), 4 + m);
    for (std::size_t m = 0; m < 5; ++m)
        pair("VAL2" + std::to_string(m), 9 + m);
    rpt.SetFieldText("VAL30", static_cast<double>(sk.sngCohesion));
    // The table's source is the SI edition's in both unit systems.
    rpt.SetFieldText("Bunken", "出典：" + sk.strRef[1][0] + sk.strRef[1][1]);
    rpt.DrawForm();
}

// The skin friction basis: τ (raised by the RSI increase rate) and the
// table.
void WriteSkinFrictionBasis(const AnchorState& state, reports::ReportControl& rpt, const typCALRES& res,
                            std::size_t unit, TableNumber& n)
{
    const typANCINF& inf = state.CurrentAncData;
    const float tau = inf.usrCond[unit].sngResFri;
    rpt.FormName("共通F-1.jfm");
    n.Write(rpt);
    rpt.SetFieldText("単位", unit == 1 ? "N/mm²" : "kgf/cm²");
    if (res.intMethodKind == kKindRsi) {
        const vb::Single raised = res.usrDetail.RSI_TauR * tau;
        rpt.SetFieldText("τ", vb::Format(raised, "0.00"));
        rpt.SetFieldText("τR", IncreaseRateText(res.usrDetail.RSI_TauR));
        WriteRsiNote(state, rpt, 800, kRsiFrictionNote1);
    } else {
        rpt.SetFieldText("τ", static_cast<double>(tau));
    }
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 800);

    WriteFrictionTable(state, rpt, unit);
    ReportPages::Advance(state, rpt, 10500);
    n.Next();
}

// The safety factor under the skin friction basis, with the criteria's
// factors when it is 2.5 or less.
void WriteSafetyFactorBasis(const AnchorState& state, reports::ReportControl& rpt, TableNumber& n)
{
    const typANCINF& inf = state.CurrentAncData;
    const float fs = inf.usrCond[0].sngDSafetyFac;
    rpt.FormName("共通G.jfm");
    n.Write(rpt);
    rpt.SetFieldText("Fs", static_cast<double>(fs));
    n.Next();
    rpt.DrawForm();
    if (fs <= 2.5f) {
        const typIniSK3& sk = state.Criteria.pusrIniSK3;
        ReportPages::Advance(state, rpt, 750);
        rpt.FormName("共通G'.jfm");
        rpt.SetFieldText("VAL0", static_cast<double>(sk.sngFs[0]));
        rpt.SetFieldText("VAL1", static_cast<double>(sk.sngFs[1]));
        rpt.SetFieldText("VAL20", static_cast<double>(sk.sngFs[2]));
        rpt.SetFieldText("VAL21", static_cast<double>(sk.sngFs[3]));
        rpt.SetFieldText("Bunken", "出典：" + sk.strRef[0] + sk.strRef[1]);
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 4500);
    } else {
        ReportPages::Advance(state, rpt, 1500);
    }
}

// The allowable friction stress basis: τa (raised by the RSI increase rate).
void WriteAllowableStressBasis(const AnchorState& state, reports::ReportControl& rpt, const typCALRES& res,
                               std::size_t unit, TableNumber& n)
{
    const float tauA = state.CurrentAncData.usrCond[unit].sngStrsFri;
    rpt.FormName("共通F-2.jfm");
    n.Write(rpt);
    if (res.intMethodKind == kKindRsi) {
        const vb::Single raised = res.usrDetail.RSI_TauR * tauA;
        rpt.SetFieldText("τa", static_cast<double>(raised));
        rpt.SetFieldText("τR", IncreaseRateText(res.usrDetail.RSI_TauR));
        WriteRsiNote(state, rpt, 700, kRsiStressNote1);
    } else {
        rpt.SetFieldText("τa", static_cast<double>(tauA));
    }
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 800);
    n.Next();
}

} // namespace

std::int16_t WriteResultTables(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    if (!ReportPages::Drawing(state))
        return BreakPage(state, rpt, 0);
    std::int16_t selected = row;
    WriteDesignConditions(state, rpt, kKindReport, selected);

    const typCALRES& res = ReportRows::Row(state, row);
    TableWriter writer(state, rpt, res);
    const TableForms forms = FormsOf(ChooseLayout(state, writer.Row()));
    const std::string stem = forms.stem;
    rpt.FormName(stem + "説明.jfm");
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, kStatementHeight);
    if (forms.head != nullptr) {
        (writer.*forms.head)();
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, kTableHeadHeight);
        rpt.FormName(stem + "出典.jfm");
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, kSourcesHeight);
    }
    const bool specified = (writer.*forms.row)();
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, forms.head != nullptr ? kTableRowHeight : kWholeTableHeight);
    if (specified && forms.closed) {
        rpt.FormName("共通C-3.jfm");
        rpt.DrawForm();
    }
    // The symbols, and why the row has no specification or which check it
    // fails.
    rpt.FormName(stem + "記号.jfm");
    const std::string note = ReportRows::ResultNote(state, res);
    if (!note.empty())
        rpt.SetFieldText("注記", note);
    rpt.DrawForm();
    return BreakPage(state, rpt, 1);
}

std::int16_t WriteSkinFriction(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    const std::int16_t method = res.intMethodKind;
    bool drawing = ReportPages::Drawing(state);
    TableNumber n(basCal::HasTaub(method) ? 5 : 4);
    const int basis = state.CurrentAncData.bytAssType;
    if (basis == 0) {
        if (drawing)
            WriteSkinFrictionBasis(state, rpt, res, UnitIndex(state), n);
        else
            n.Next();
        if (ReportRows::FrictionTableEndsItsPage(state, res)) {
            const std::int16_t broken = BreakPage(state, rpt, drawing ? 1 : 0);
            if (ReportPages::Stop(state, rpt, broken))
                return broken;
            drawing = ReportPages::Drawing(state);
        }
    }
    if (drawing) {
        const std::size_t unit = UnitIndex(state);
        // The friction basis of the design standard; any other standard
        // states neither and goes on with the drilling diameter at once.
        int gap = 0;
        if (basis == 0) {
            WriteSafetyFactorBasis(state, rpt, n);
            gap = 1500;
        } else if (basis == 1) {
            WriteAllowableStressBasis(state, rpt, res, unit, n);
            gap = 800;
        }

        rpt.FormName("共通H.jfm");
        n.Write(rpt);
        const ReportRows::DrillDiameterText dA =
            ReportRows::DrillDiameterLine(state, res, state.ReportFrame.intDrillClass);
        rpt.SetFieldText("dA", dA.value);
        rpt.SetFieldText("dA単位", dA.unit);
        n.Next();
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, gap);

        if (method == kKindRsi) {
            rpt.FormName("共通RSITauta.jfm");
            n.Write(rpt);
            n.Next();
            rpt.SetFieldText("τta", vb::Format(res.usrDetail.RSI_TauTa, "0.00"));
            rpt.DrawForm();
        }
    }
    // An insufficient-horizontal-force KTB or SuperMC row goes on with the
    // next chapter on this page.
    if (ReportRows::FrictionGoesOnIntoAnchorForce(state, res))
        return 0;
    return BreakPage(state, rpt, drawing ? 1 : 0);
}

} // namespace tarvek::anchor::basReport

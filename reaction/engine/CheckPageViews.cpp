#include "reaction/engine/CheckPageViews.h"

#include "common/CommonEvent.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/PlateChecks.h"
#include "reaction/engine/mSubHanryoku.h"

#include <stdexcept>

namespace tarvek::reaction::checkpages {

namespace {

// A box that shows v when the rule's condition holds and is emptied
// otherwise.
std::optional<double> ShownIf(double v, bool cond)
{
    return cond ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> NonZero(double v)
{
    return ShownIf(v, v != 0);
}

std::string Fixed2OrEmpty(float v)
{
    return v == 0 ? std::string() : vb::Format(v, "0.00");
}

LabelView Plain(std::string text)
{
    return LabelView{std::move(text), std::nullopt};
}

LabelView VerdictLabel(Verdict v)
{
    return LabelView{VerdictText(v), VerdictColour(v)};
}

template <class Map> auto& Find(Map& map, std::string_view name, int index)
{
    const auto it = map.find(ControlId{std::string(name), index});
    if (it == map.end())
        throw std::out_of_range("no control " + std::string(name) + "(" + std::to_string(index) + ") in this view");
    return it->second;
}

std::string ForceSymbol(const typHanInf& rec)
{
    return rec.Hosei != 0 ? "Td'" : "Td";
}

} // namespace

std::string VerdictText(Verdict v)
{
    switch (v) {
    case Verdict::Ok:
        return "OK";
    case Verdict::Out:
        return "OUT";
    case Verdict::NoBending:
        return " －";
    case Verdict::NotComputable:
        return "計算不能";
    case Verdict::Empty:
        break;
    }
    return {};
}

std::optional<Rgb> VerdictColour(Verdict v)
{
    switch (v) {
    case Verdict::Ok:
        return kBlue;
    case Verdict::Out:
    case Verdict::NotComputable:
        return kRed;
    case Verdict::NoBending:
        return kBlack;
    case Verdict::Empty:
        break;
    }
    return std::nullopt;
}

Verdict Judge(double value, double limit)
{
    if (value == 0 || limit == 0)
        return Verdict::Empty;
    return CommonEvent::CompareWithOperator(value, "<=", limit) ? Verdict::Ok : Verdict::Out;
}

std::optional<double> PageView::box(std::string_view name, int index) const
{
    return Find(Boxes, name, index);
}

const LabelView& PageView::label(std::string_view name, int index) const
{
    return Find(Labels, name, index);
}

bool PageView::visible(std::string_view name, int index) const
{
    return Find(Visible, name, index);
}

bool PageView::hasBox(std::string_view name, int index) const
{
    return Boxes.count(ControlId{std::string(name), index}) != 0;
}

// ---- Bearing stress page --------------------------------------------------

PageView ViewBearingPage(const typHanInf& rec, const typHan2Inf& rec2)
{
    PageView v;
    const bool sameSection = rec.Type_Danmen == 0;
    v.Visible[{"FrameMensekiType", 0}] = sameSection;
    v.Visible[{"FrameMensekiType", 1}] = !sameSection;
    const bool square = rec2.PlateType == 0;
    v.Visible[{"frmPlateshiki", 0}] = square;
    v.Visible[{"frmPlateshiki", 1}] = !square;
    v.Pictures[{"PicPlate", -1}] = square ? 1 : 2;

    v.Boxes[{"imNu", -1}] = NonZero(rec.Shiatsu[2]);
    v.Boxes[{"imND1", -1}] = NonZero(rec.Shiatsu[3]);
    v.Labels[{"imTSigmack", -1}] = Plain(vb::Format(rec.Shiatsu[1], "0.0"));

    v.Labels[{"LblAa", -1}] = Plain(rec.S_AA != 0 ? vb::CStr(rec.S_AA) : std::string());
    v.Labels[{"LblSigmaba", 0}] = Plain(Fixed2OrEmpty(rec.S_Sba1));
    v.Labels[{"LblSigmaba", 1}] = Plain(Fixed2OrEmpty(rec.S_Sba2));
    v.Labels[{"LblSigmab", 0}] = Plain(Fixed2OrEmpty(rec.S_Sb));
    v.Labels[{"LblSigmab", 1}] = Plain(Fixed2OrEmpty(rec.S_Sba));
    v.Labels[{"LblHantei", -1}] = VerdictLabel(Judge(rec.S_Sb, rec.S_Sba));

    const std::string material = mSubHanryoku::GetWakuzaiName(rec.Type_Han, rec.FukitukeZai);
    v.Labels[{"FrameMensekiTypeCaption", -1}] = Plain(material + "面の全面積の計算方法");
    v.Labels[{"lblSigmack", -1}] = Plain(material + "の設計基準強度");
    v.Visible[{"LblComent", -1}] = rec.WakuCalcType == 0;
    return v;
}

PageView RefreshBearingPage(typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType)
{
    platechecks::CalcBearingStress(rec, rec2, unitType);
    return ViewBearingPage(rec, rec2);
}

void SetSharedPlateWidth(typHanInf& rec, float u)
{
    rec.Shiatsu[2] = u;
    rec.PHaba = u;
}

void SetBoxOutDiameter(typHanInf& rec, float d1)
{
    rec.Shiatsu[3] = d1;
}

void TakeCataloguePlateWidth(typHanInf& rec, typHan2Inf& rec2, double width)
{
    rec2.PlateType = 0;
    SetSharedPlateWidth(rec, vb::CSng(width));
}

// ---- Anchor plate page ----------------------------------------------------

PageView ViewPlatePage(const typHanInf& rec)
{
    PageView v;
    const bool on = rec.PIsCalc != 0;
    for (int i = 0; i <= 3; ++i)
        v.Visible[{"fraAPlate", i}] = on && rec.PPlate == i;
    if (!on)
        return v;

    const int k = rec.Hosei != 0 ? 1 : 0;
    const double u = rec.Shiatsu[2];
    const double d1 = rec.Shiatsu[3];
    const double t = rec.PAtsusa;
    const double d2 = rec.PNut;
    const double c = rec.PAna;
    switch (rec.PPlate) {
    case 0:
        v.Pictures[{"PicPlate", 0}] = 1 + k;
        v.Boxes[{"imnAPHaba", 0}] = NonZero(u);
        v.Boxes[{"imnAPHako", 0}] = NonZero(d1);
        v.Boxes[{"imnAPPx", 0}] = NonZero(rec.P_p);
        v.Boxes[{"imnAPM", 0}] = NonZero(rec.P_M);
        v.Boxes[{"imnAPHAtsusa", 0}] = NonZero(rec.P_td);
        v.Boxes[{"imnPAtsusa", 0}] = NonZero(t);
        v.Labels[{"LblTdShiki", 0}] = Plain("Px ＝ Py ＝ " + ForceSymbol(rec) + " / 2");
        break;
    case 1: {
        v.Pictures[{"PicPlate", 1}] = 3 + k;
        v.Boxes[{"imnAPHaba", 1}] = NonZero(u);
        v.Boxes[{"imnAPHako", 1}] = NonZero(d1);
        v.Boxes[{"imnAPNut", 1}] = NonZero(d2);
        v.Boxes[{"imnAPAna", 1}] = NonZero(c);
        v.Boxes[{"imnAPPx", 1}] = NonZero(rec.P_p);
        v.Labels[{"LblAPM1", -1}] = Plain(vb::CStr(rec.P_M));
        const bool widthLeft = u - c > 0;
        if (rec.P_M > 0 && widthLeft) {
            v.Labels[{"LblAPHAtsusa1", -1}] = Plain(vb::CStr(rec.P_td));
            v.Visible[{"LbltdashComment", -1}] = false;
        } else {
            v.Labels[{"LblAPHAtsusa1", -1}] = Plain("****");
            v.Visible[{"LbltdashComment", -1}] = true;
            v.Labels[{"LbltdashComment", -1}] =
                Plain(widthLeft ? "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。" : "計算不可");
        }
        v.Boxes[{"imnPAtsusa", 1}] = NonZero(t);
        v.Labels[{"LblTdShiki", 1}] = Plain("Px ＝ Py ＝ " + ForceSymbol(rec) + " / 4");
        break;
    }
    case 2: {
        v.Pictures[{"PicPlate", 2}] = 5 + k;
        v.Boxes[{"imnAPHaba", 2}] = NonZero(u);
        v.Boxes[{"imnAPAna", 2}] = ShownIf(c, c > 0);
        v.Boxes[{"imnAPHako", 2}] = ShownIf(d1, d1 > 0);
        v.Boxes[{"imnAPNut", 2}] = ShownIf(d2, d2 > 0);
        v.Boxes[{"imnAPAtsusa", 2}] = NonZero(t);
        v.Boxes[{"imnAPSs", 2}] = ShownIf(rec.PKTB_Tau, rec.PKTB_Tau > 0);
        v.Boxes[{"imnAPTsa", -1}] = ShownIf(rec.P_Tsa, rec.P_Tsa > 0);
        v.Boxes[{"imnAPSsa", -1}] = ShownIf(rec.P_Ssa, rec.P_Ssa > 0);
        v.Labels[{"lblAPok", 2}] = VerdictLabel(Judge(rec.PKTB_Tau, rec.P_Tsa));
        if (d1 <= d2) {
            v.Boxes[{"imnAPSs", 3}] = std::nullopt;
            v.Labels[{"lblAPok", 3}] = VerdictLabel(Verdict::NoBending);
            v.Visible[{"LblComment", -1}] = true;
        } else {
            v.Boxes[{"imnAPSs", 3}] = ShownIf(rec.PKTB_Sigma, rec.PKTB_Sigma > 0);
            v.Labels[{"lblAPok", 3}] = VerdictLabel(Judge(rec.PKTB_Sigma, rec.P_Ssa));
            v.Visible[{"LblComment", -1}] = false;
        }
        break;
    }
    case 3: {
        v.Boxes[{"imnAPSayou", -1}] = ShownIf(rec.PSayou, rec.PSayou >= 1);
        v.Boxes[{"imnAPHakonuki", -1}] = ShownIf(d1, d1 > 0);
        v.Boxes[{"imnAPHaba", 3}] = NonZero(u);
        v.Boxes[{"imnAPSSLAPAna", -1}] = ShownIf(rec.PAncplateAna, rec.PAncplateAna >= 1);
        v.Boxes[{"imnAPAtsusa", 3}] = ShownIf(t, t > 0);
        v.Boxes[{"imnAPPoason", -1}] = ShownIf(rec.PPoason, rec.PPoason >= 0.01f);
        v.Labels[{"LblAtusa", -1}] = Plain(rec.p_Needh > 0 ? vb::CStr(rec.p_Needh) : std::string());
        v.Labels[{"LblMt", -1}] = Plain(vb::Format(rec.P_MaxMt, "0"));
        v.Labels[{"LblMr", -1}] = Plain(vb::Format(rec.P_MaxMr, "0"));
        v.Labels[{"LblMt_r", -1}] = Plain(vb::Format(rec.P_MaxMtR, "0"));
        v.Labels[{"LblMr_r", -1}] = Plain(vb::Format(rec.P_MaxMrR, "0"));
        v.Labels[{"LblMmax", -1}] = Plain(vb::Format(rec.P_MaxMr > rec.P_MaxMt ? rec.P_MaxMr : rec.P_MaxMt, "0"));
        Verdict verdict = Verdict::NotComputable;
        if (rec.p_Needh > 0)
            verdict = CommonEvent::CompareWithOperator(rec.p_Needh, "<=", t) ? Verdict::Ok : Verdict::Out;
        v.Labels[{"LblSSLHantei", -1}] = VerdictLabel(verdict);
        break;
    }
    default:
        break;
    }
    return v;
}

PageView RefreshPlatePage(typHanInf& rec, const HanTables& tables, std::int16_t unitType)
{
    platechecks::CalcAnchorPlate(rec, tables, unitType);
    return ViewPlatePage(rec);
}

bool StorePlateBox(typHanInf& rec, const ControlId& box, std::optional<double> value)
{
    const float v = vb::CSng(value.value_or(0.0));
    const std::string& n = box.name;
    if (n == "imnAPAtsusa" || n == "imnPAtsusa")
        rec.PAtsusa = v;
    else if (n == "imnAPNut")
        rec.PNut = v;
    else if (n == "imnAPAna")
        rec.PAna = v;
    else if (n == "imnAPPoason")
        rec.PPoason = v;
    else if (n == "imnAPSayou")
        rec.PSayou = v;
    else if (n == "imnAPSSLAPAna")
        rec.PAncplateAna = v;
    else if (n == "imnAPHaba" && box.index == 2)
        SetSharedPlateWidth(rec, v);
    else
        return false;
    return true;
}

void TakeCataloguePlate(typHanInf& rec, double thickness, double hole, double nut, std::int16_t setType)
{
    if (setType == 0)
        rec.PNut = vb::CSng(nut);
    rec.PAna = vb::CSng(hole);
    rec.PAtsusa = vb::CSng(thickness);
}

// ---- Punching shear page --------------------------------------------------

PageView ViewPunchingPage(const typHanInf& rec, const typHan2Inf& rec2)
{
    PageView v;
    v.Boxes[{"imNumber2", 0}] = NonZero(rec.Shiatsu[2]);
    v.Boxes[{"imNumber2", 1}] = NonZero(rec.DanmenKeijou(1, 3));
    v.Boxes[{"imNumber2", 2}] = NonZero(rec.O_up);
    v.Boxes[{"imNumber2", 3}] = NonZero(rec.O_Tp);
    v.Boxes[{"imNumber2", 4}] = NonZero(rec.Kyoyou[4]);
    v.Labels[{"Lbl_up", -1}] = Plain(rec2.PlateType != 0 ? "up ＝ π・(u＋d)  ＝" : "up ＝ π・d＋4・u ＝");
    v.Labels[{"Label8", -1}] = VerdictLabel(Judge(rec.O_Tp, rec.Kyoyou[4]));
    return v;
}

PageView RefreshPunchingPage(typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType)
{
    platechecks::CalcPunchingShear(rec, rec2, unitType);
    return ViewPunchingPage(rec, rec2);
}

} // namespace tarvek::reaction::checkpages

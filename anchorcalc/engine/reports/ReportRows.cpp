#include "anchorcalc/engine/reports/ReportRows.h"

#include "anchorcalc/engine/LengthReport.h"
#include "anchorcalc/engine/basCal.h"
#include "common/VbError.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tarvek::anchor::basReport::ReportRows {

namespace {

[[noreturn]] void OutOfRange(const char* list, int index)
{
    throw VbError(VbError::kSubscriptOutOfRange,
                  std::string("インデックスが有効範囲にありません: ") + list + "(" + std::to_string(index) + ")");
}

template <class List> const auto& At(const List& list, int index, const char* name)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        OutOfRange(name, index);
    return list[static_cast<std::size_t>(index)];
}

} // namespace

AncResultRow ToAncResultRow(const typCALRES& r)
{
    AncResultRow a;
    a.intKekka = r.intTenStatus;
    a.intKeikakuIdx = r.intIncNo;
    a.intKouhouIdx0 = r.intTmstHead;
    a.intKouhouIdx = r.intTmstMethod;
    a.intTendonIdx = r.intTendonNo;
    a.intMethod = r.intMethodKind;
    a.intStaNo = r.usrTendon.intStaNo;
    a.intCode = r.usrTendon.intCode;
    a.sngTd = r.sngTd;
    a.sngLsa = r.sngLsa;
    a.intLsaErr = r.intLsaErr;
    a.sngLaG = r.sngLa;
    a.intLaErr = r.intLaErr;
    a.sngLA = r.sngLaDes;
    a.sngLf = r.sngFreeLen;
    return a;
}

const typCALRES& Row(const AnchorState& state, int row)
{
    return At(state.CalcRows, row, "CalcRows");
}

const typTMSTINF& Method(const AnchorState& state, int entry)
{
    return At(state.TmstCache, entry, "TmstCache");
}

const typTMSTSTA& SubType(const typTMSTINF& method, int staNo)
{
    return At(method.usrSta, staNo, "usrSta");
}

const typTENDONINF& Tendon(const AnchorState& state, int entry)
{
    return At(state.TendonCache, entry, "TendonCache");
}

float Angle(const AnchorState& state, int entry)
{
    return At(state.IncAngles, entry, "IncAngles");
}

std::int16_t DrillClass(const typTMSTSTA& sub)
{
    const double value = std::strtod(sub.strSakuF.c_str(), nullptr);
    return static_cast<std::int16_t>(std::nearbyint(value));
}

SslResultRow ToSslResultRow(const typCALRES& r)
{
    SslResultRow s;
    s.sngPmax = r.sngPuCalc;
    s.sngP0 = r.sngPa;
    s.sngShiatuMenseki = r.sngSslF;
    s.sngHr = r.sngExpLen;
    s.lngRes_la = r.lngLa;
    s.sngLaMax = r.sngLaReq;
    s.bytExtention = r.bytAddStep;
    s.sngGroutArea = r.sngBearArea;
    s.sngL2n = r.sngLreq;
    s.sngL2 = r.sngLbody;
    s.sngL2L3 = r.sngLtotal;
    return s;
}

std::int16_t DrillDiameter(const AnchorState& state, const typTENDONINF& tendon, int drillClass)
{
    if (basCal::GetSakukouType(state) != 0)
        return basCal::GetSakukou(state);
    return StandardDrillDiameter(tendon, drillClass);
}

std::int16_t StandardDrillDiameter(const typTENDONINF& tendon, int drillClass)
{
    return At(tendon.intSaku, drillClass, "intSaku");
}

float LengthPerBody(const AnchorState& state, const typCALRES& row, const typTENDONINF& tendon)
{
    if (state.IsLaSpecified == 1)
        if (const auto lab = LengthReport::LengthPerBody(state.SpecifiedLa, tendon.intN))
            return *lab;
    return row.sngLsa;
}

} // namespace tarvek::anchor::basReport::ReportRows

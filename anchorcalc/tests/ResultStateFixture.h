#pragma once
// A library state that holds the rows of a finished calculation, built by
// hand: two inclinations (20 and 30 degrees), one class "PC鋼より線" with the
// method "永久アンカー" (tendon types "タイプA" of drilling kind 1 and "タイプB"
// of kind 2), three specifications of that method and rows of any method
// kind on them. For the tests of the result dialog's rules and windows.

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/ResultSort.h"
#include "anchorcalc/engine/ResultTable.h"

#include <utility>
#include <vector>

namespace tarvek::anchor::testing {

inline void SetResultCaches(AnchorState& s)
{
    s.UnitFlag = 1;
    s.Criteria.pusrIniM2.sngLow = 3.0f;
    s.Criteria.pusrIniM2.sngUpp = 10.0f;
    s.Criteria.pusrIniM3.sngLow = 4.0f;
    s.Criteria.pusrIniM3.sngUpp = 40.0f;
    s.IncAngles = {20.0f, 30.0f};

    typTMSTINF head;
    head.intCode = 1;
    head.strMeName = "PC鋼より線  ";
    typTMSTINF method;
    method.intCode = 1;
    method.intMeCode = 1;
    method.strMeName = "永久アンカー";
    method.intStaNum = 2;
    method.usrSta[0].strStaTitl = "○5";
    method.usrSta[0].strStaName = "タイプA";
    method.usrSta[0].strSakuF = "1";
    method.usrSta[0].intPlateNo = 1;
    method.usrSta[0].intNutNo = 2;
    method.usrSta[1].strStaTitl = "○6";
    method.usrSta[1].strStaName = "タイプB";
    method.usrSta[1].strSakuF = "2";
    method.usrSta[1].intPlateNo = 3;
    method.usrSta[1].intNutNo = 4;
    s.TmstCache = {head, method};

    typTENDONINF t0;
    t0.intCode = 1;
    t0.intMeCode = 1;
    t0.intStCode = 0;
    t0.intNum = 3;
    t0.strName = "F70TA";
    t0.intSaku = {90, 115, 135, 146, 165};
    t0.intRemain = 1200;
    t0.intN = 3;
    for (int p = 0; p < 10; ++p) {
        t0.usrPlate[static_cast<std::size_t>(p)].intPltLeg = static_cast<std::int16_t>(100 + p);
        t0.usrPlate[static_cast<std::size_t>(p)].intPltThk = static_cast<std::int16_t>(20 + p);
    }
    typTENDONINF t1 = t0;
    t1.intStCode = 1;
    t1.intNum = 4;
    t1.strName = "F100TB";
    typTENDONINF t2 = t0;
    t2.intNum = 5;
    t2.strName = "F130TA";
    s.TendonCache = {t0, t1, t2};

    typANCINF& c = s.CurrentAncData;
    c.bytExtType = 0;
    c.intGPlateNum = 3;
    c.sngGHInterval = 2.5f;
    c.sngGrade = 15.0f;
    c.bytBindType = 1;
    s.FreeLengthCount = 3;
}

// A row on specification tendonNo with plain lengths (lsa 3.25, la 4.5,
// La 4.5, Td 123.45).
inline typCALRES ResultRow(std::int16_t kind, std::int16_t incNo = 0, std::int16_t tendonNo = 0, std::int16_t type = 0)
{
    typCALRES r;
    r.usrTendon.intCode = 1;
    r.usrTendon.intMeCode = 1;
    r.usrTendon.intStaNo = type;
    r.intIncNo = incNo;
    r.intTmstHead = 0;
    r.intTmstMethod = 1;
    r.intTendonNo = tendonNo;
    r.intMethodKind = kind;
    r.sngTd = 123.45f;
    r.sngLsa = 3.25f;
    r.sngLa = 4.5f;
    r.sngLaRnd = 4.5f;
    r.sngLaDes = 4.5f;
    return r;
}

// A row without usable specification.
inline typCALRES OutRow(std::int16_t incNo = 0)
{
    typCALRES r = ResultRow(0, incNo);
    r.intTenStatus = -1;
    r.intLaErr = 1;
    r.sngLaDes = 0.0f;
    return r;
}

// Takes the rows as the last calculation's, with one sort key each (the
// specification number of its tendon, 9999 without one), and fills the
// result table.
inline void SetResultRows(AnchorState& s, std::vector<typCALRES> rows)
{
    s.CalcRows = std::move(rows);
    s.CalcRowCount = static_cast<std::int16_t>(s.CalcRows.size());
    s.SortKeys.clear();
    for (std::size_t i = 0; i < s.CalcRows.size(); ++i) {
        const typCALRES& r = s.CalcRows[i];
        const std::int16_t spec = r.intTenStatus < 0 ? ResultSort::kNoSpecNumber
                                                     : s.TendonCache[static_cast<std::size_t>(r.intTendonNo)].intNum;
        s.SortKeys.push_back(ResultSort::MakeSortKey(r.usrTendon.intCode, r.usrTendon.intMeCode, r.usrTendon.intStaNo,
                                                     spec, static_cast<std::int16_t>(i)));
    }
    basCal::FillResultTable(s);
}

} // namespace tarvek::anchor::testing

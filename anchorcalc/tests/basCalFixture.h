#pragma once
// Shared set-up of the calculation tests: the design criteria as the factory
// files set them, a case in SI on the geotechnical basis, a library state
// whose caches hold one method and one specification (for the formula
// tests), and small catalogues in a scratch folder (for the run tests).

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/tests/CatalogFixture.h"

#include <string>
#include <vector>

namespace tarvek::anchor::testing {

// SK_5.ini, M_1.ini, M_2.ini, KTB.ini and SUPERMC.ini of the factory data.
inline void SetFactoryCriteria(CriteriaTables& k)
{
    // Geotechnical basis: (on Tus, on Tys) temporary 0.65/0.8, permanent
    // normal 0.6/0.75, permanent seismic 0.75/0.9.
    k.pusrIniSK5[0].sngFactor = {{{0.65f, 0.6f, 0.75f}, {0.8f, 0.75f, 0.9f}}};
    // Building basis: at tensioning 0.8/0.9, after anchoring 0.7/0.8.
    k.pusrIniSK5[1].sngFactor = {{{0.0f, 0.8f, 0.7f}, {0.0f, 0.9f, 0.8f}}};
    k.pintIniM1 = 0;
    k.pusrIniM2.sngLow = 3.0f;
    k.pusrIniM2.sngUpp = 10.0f;
    k.pusrIniM2.intReCal = 0;
    k.pusrIniKTB = {1.5f, 3.0f};
    k.pusrIniSUPERMC = {1.5f, 3.0f};
}

// SI, geotechnical basis, permanent normal anchor; tau = 0.3 N/mm2,
// Fs = 2.5, body length step 0.5 m; the specification's own drilling
// diameter. Horizontal-force case with the force per anchor, so that
// Td = H / cos(alpha).
inline typANCINF SiHorizontalCase(float h, float low, float upp, float step)
{
    typANCINF c = basAnchor::MakeDefaultAncData();
    c.bytExtType = 1;
    c.bytAssType = 0;
    c.bytTensType = 1;
    c.usrHor[0].bytHorUnit = 1;
    c.usrHor[1].sngHori = h;
    c.sngIncLow = low;
    c.sngIncUpp = upp;
    c.sngIncInt = step;
    c.usrCond[1].sngResFri = 0.3f;
    c.usrCond[0].sngDSafetyFac = 2.5f;
    c.usrCond[0].sngRndUnit = 0.5f;
    c.usrCond[1].sngRndUnit = 0.5f;
    return c;
}

// Adds tendon entry (code, meCode, type) with bond stress tau_ba (SI) and
// tauG (gravitational).
inline void AddEntry(typANCINF& c, std::int16_t code, std::int16_t meCode, std::int16_t type, float tauSi = 1.0f,
                     float tauG = 10.0f)
{
    typTENINF& t = c.usrTENDON[static_cast<std::size_t>(c.intTendonNum)];
    t.intCode = code;
    t.intMeCode = meCode;
    t.intStaNo = type;
    t.sngStrsAdh = {tauG, tauSi};
    t.TeityakuType = 1;
    ++c.intTendonNum;
}

// A library state whose caches hold the class head (code, 0), one method
// row (code, meCode) whose tendon types are all of drilling kind "0", and
// one specification (code, meCode, type, 0) with perimeter 30 mm, drilling
// diameter 135 mm and ample strength. The row points at them with bond
// stresses 10 kgf/cm2 / 1.0 N/mm2.
struct FormulaFixture {
    explicit FormulaFixture(std::int16_t unit, std::int16_t meCode = 1, std::int16_t code = 1, std::int16_t type = 0)
    {
        state.UnitFlag = unit;
        SetFactoryCriteria(state.Criteria);
        state.CurrentAncData = SiHorizontalCase(0.0f, 30.0f, 30.0f, 10.0f);
        // The same ground in gravitational units: 3 kgf/cm2.
        state.CurrentAncData.usrCond[0].sngResFri = 3.0f;
        state.IncAngles = {30.0f};

        typTMSTINF head;
        head.intCode = code;
        typTMSTINF method;
        method.intCode = code;
        method.intMeCode = meCode;
        method.strIntFlg = "0";
        for (auto& sta : method.usrSta)
            sta.strSakuF = "0";
        state.TmstCache = {head, method};

        typTENDONINF s;
        s.intCode = code;
        s.intMeCode = meCode;
        s.intStCode = type;
        s.strFlg = "1";
        s.sngSyutyou = 30.0f;
        s.lngTenLd = {1000000, 10000000};
        s.lngSurLd = {1000000, 10000000};
        s.intSaku[0] = 135;
        state.TendonCache = {s};

        row.usrTendon.intCode = code;
        row.usrTendon.intMeCode = meCode;
        row.usrTendon.intStaNo = type;
        row.usrTendon.sngStrsAdh = {10.0f, 1.0f};
        row.intTmstHead = 0;
        row.intTmstMethod = 1;
        row.intTendonNo = 0;
        basCal::SetMethodKind(row);
    }

    typTENDONINF& spec() { return state.TendonCache[0]; }
    typANCINF& data() { return state.CurrentAncData; }

    AnchorState state;
    typCALRES row;
};

// ---- Catalogue rows ------------------------------------------------------------

// A method row with two tendon types of drilling kind "0".
inline Row TmstRow(int code, int meCode, std::string name, std::string intFlg = "0")
{
    return {{"MT_CODE", code},     {"MT_MECODE", meCode}, {"MT_MENAME", std::move(name)},
            {"MT_INTFLG", intFlg}, {"MT_STANUM", 2},      {"MT_STANAME1", "A"},
            {"MT_STATITL1", "A"},  {"MT_SAKUF1", "0"},    {"MT_STANAME2", "B"},
            {"MT_STATITL2", "B"},  {"MT_SAKUF2", "0"}};
}

// A specification: perimeter (mm), tensile and yield load in kN (stored in
// N, and in kgf as kN x 102), drilling diameter of kind 0 (mm), usable flag.
inline Row TendonRow(int code, int meCode, int type, int num, double perimeter, int tusKn, int tysKn, int drill = 135,
                     std::string flag = "1", const Row& extra = {})
{
    Row r{{"TD_CODE", code},
          {"TD_MECODE", meCode},
          {"TD_STCODE", type},
          {"TD_NUM", num},
          {"TD_FLG", std::move(flag)},
          {"TD_NAME", std::to_string(code) + "-" + std::to_string(meCode) + "-" + std::to_string(type) + "-" +
                          std::to_string(num)},
          {"TD_SYUTYOU", perimeter},
          {"TD_TENLD", tusKn * 102},
          {"TD_TENLDSI", tusKn * 1000},
          {"TD_SURLD", tysKn * 102},
          {"TD_SURLDSI", tysKn * 1000},
          {"TD_SAKU1", drill}};
    for (const auto& e : extra)
        r.push_back(e);
    return r;
}

// The catalogues of the run tests: class 1 with method (1, 1) ("標準") whose
// type 0 has three specifications of capacity 120, 240 and 360 kN (the
// smaller of 0.6 Tus and 0.75 Tys) and perimeters 30, 60, 90 mm, and whose
// type 1 has two of capacity 480 and 600 kN; strIntFlg as given.
inline std::vector<Row> StandardTmstRows(const std::string& intFlg)
{
    return {{{"MT_CODE", 1}, {"MT_MECODE", 0}, {"MT_MENAME", "PC鋼より線"}}, TmstRow(1, 1, "標準", intFlg)};
}

inline std::vector<Row> StandardTendonRows()
{
    return {TendonRow(1, 1, 0, 0, 30.0, 200, 170), TendonRow(1, 1, 0, 1, 60.0, 400, 340),
            TendonRow(1, 1, 0, 2, 90.0, 600, 510), TendonRow(1, 1, 1, 0, 120.0, 800, 680),
            TendonRow(1, 1, 1, 1, 150.0, 1000, 850)};
}

// A scratch catalogue folder with a cache on it and a library state with the
// factory criteria in SI.
class RunFixture : public ::testing::Test {
protected:
    void makeCatalogue(const std::vector<Row>& tmst, const std::vector<Row>& tendon)
    {
        createCatalogue(dir.path(), kTmstFileName, TmstSchema(), tmst);
        createCatalogue(dir.path(), kTendonFileName, TendonSchema(), tendon);
    }

    void SetUp() override
    {
        state.UnitFlag = 1;
        SetFactoryCriteria(state.Criteria);
    }

    std::int16_t run() { return basCal::subCalc(state, cache, sink); }

    ScratchFolder dir;
    RecordingMessageSink sink;
    CatalogCache cache{dir.path(), sink};
    AnchorState state;
};

} // namespace tarvek::anchor::testing

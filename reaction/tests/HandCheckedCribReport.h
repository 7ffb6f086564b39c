#pragma once
// The hand-checked crib frame (basCalc_test's frame: site-cast, continuous
// beams on the anchors, spans 2.0 m, two spans, overhangs 0.5 m, one 300 ×
// 300 section with d = 220 mm and d' = 50 mm for both beams, load shared by
// both directions, ground bearing checked against qa = 30 tf/m2 (300 kN/m2),
// Td = 20 tf (200 kN)) with double reinforcement, worked through the
// library's allowable-stress calculation as the program runs it and with
// the chosen rebar row put into the report data block as the allowable-stress
// result window does; the limit-state crib frame of the limit-state result
// window with its ticked item; and the hand-checked frame by limit state,
// its body calculation followed by the window's check. Each leaves the
// library ready for a report run (LoadReportData is the driver's).
//
// Hand calculation of the body (gravitational units; SI in brackets):
//   Sekimen = (2.0 + 2.0 - 0.3)·0.3 = 1.11 m2
//   q = 20 / 1.11 = 18.018 -> 18.1 tf/m2 (rounded up)        [181 kN/m2]
//   w = 20 / (2.0 + 2.0) = 5.0 tf/m                           [50 kN/m]
//   Mmax = w·l²/8 = 5·4/8 = 2.5 tf·m                          [25 kN·m]
//   Smax = 5/8·w·l - b/2·w = 6.25 - 0.75 = 5.5 tf             [55 kN]

#include "reaction/engine/AllowableStressResult.h"
#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/HanryokuStateAccess.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

namespace tarvek::reaction::handcheckedcrib {

// The frame's input record.
inline typHanInf CribFrameRecord(bool si)
{
    typHanInf rec;
    rec.Type_Han = 0;
    rec.WakuCalcType = 1;
    rec.Han_Title = "手計算のり枠";
    rec.Chikumei = "検算地区";
    rec.Sokusenmei = "No.1";
    rec.Kouzou = 0;
    rec.Buntan = 0;
    rec.Type_Danmen = 0;
    rec.Type_Haikin = 1;
    rec.Type_lh = 1;
    rec.Type_lw = 1;
    rec.Type_w = 0;
    rec.Type_Mmax = 0;
    rec.Type_Smax = 0;
    rec.Type_SmaxSyousa = 1;
    rec.Type_MmaxSyousa = 1;
    rec.IsSiji = -1;
    rec.Siji = si ? 300.0f : 30.0f;
    rec.SekkeiAnchor = si ? 200.0f : 20.0f;
    rec.Shiatsu[1] = si ? 24.0f : 240.0f; // σck
    rec.Shiatsu[2] = 200.0f;              // bearing plate u (mm)
    rec.Shiatsu[3] = 95.0f;               // box-out D (mm)
    rec.Shiatsu[4] = 300.0f;              // member width b1 (mm)
    rec.Kyoyou[2] = si ? 8.0f : 80.0f;    // σca
    rec.Kyoyou[3] = si ? 0.39f : 3.9f;    // τca
    rec.Kyoyou[5] = si ? 1.4f : 14.0f;    // τoa
    rec.Kyoyou[6] = si ? 180.0f : 1800.0f;
    for (int dir = 1; dir <= 2; ++dir) {
        rec.WakuKeijou(dir, 1) = 2.0f;
        rec.WakuKeijou(dir, 2) = 2.0f;
        rec.WakuKeijou(dir, 3) = 0.5f;
        rec.WakuKeijou(dir, 4) = 0.5f;
    }
    rec.DanmenKeijou(1, 1) = 300.0f;
    rec.DanmenKeijou(1, 2) = 300.0f;
    rec.DanmenKeijou(1, 3) = 220.0f;
    rec.DanmenKeijou(1, 4) = 50.0f;
    rec.Type_CalcHaitiLen = 0;
    rec.HaitiLenKeijyou(1, 1) = 200.0f; // bars laid over 200 mm
    return rec;
}

// The case's tables and conditions: bars D10 to D16, stirrups of 2 legs D10
// at 100 to 300 mm in steps of 50 mm, 25 mm clear, 40 mm cover.
inline void PrepareCase(clsHanryoku& lib, bool si)
{
    HanryokuState& st = MutableState(lib);
    st.DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
    st.UnitType = si ? 1 : 0;
    st.Tables.RebarTable = testbodies::threeBars();
    st.CurTekkinRange = std::make_shared<CDataTekkinRange>(testbodies::barRange());
    st.CurStirrupRange = std::make_shared<CDataStirrupRange>(testbodies::stirrups());
    st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>(testbodies::sectionRules());
}

// The result window's arrangement of every usable bar size of direction 1
// (the one section): each size alone (keepCounts false) or with the sizes
// and counts its record holds.
inline std::array<stressresult::ArrangedRow, 13> ArrangeDirectionOne(clsHanryoku& lib, bool keepCounts)
{
    const calcprep::RebarWork work = lib.PrepareCalcValues();
    const HanryokuState& st = lib.State();
    std::array<stressresult::ArrangedRow, 13> rows{};
    for (int r = 1; r <= 12; ++r) {
        stressresult::ArrangedRow& a = rows[static_cast<std::size_t>(r)];
        a.Usable = stressresult::RowUsable(r, *st.CurTekkinRange, st.Tables.RebarTable);
        if (!a.Usable)
            continue;
        a.Computed = work.b[1] != 0.0f;
        if (!a.Computed)
            continue;
        const rebar::typHaikinKekka old = lib.HaikinRecord(0, r);
        const auto size = static_cast<std::int16_t>(r);
        const rebar::RebarChoice choice =
            keepCounts ? rebar::RebarChoice{old.BarSize, old.BarSize2, old.BarCount, old.BarCount2}
                       : rebar::RebarChoice{size, size, 0, 0};
        a.Passes = lib.ArrangeRebar(0, r, choice).passed;
        a.Record = lib.HaikinRecord(0, r);
    }
    return rows;
}

// The result window's row `row` of direction 1 (arranged as `rows`),
// ticked, its record chosen and the list kept for the reports, with double
// (`doubleBars`) or single reinforcement.
inline void KeepChosenRow(clsHanryoku& lib, const std::array<stressresult::ArrangedRow, 13>& rows, int row,
                          bool doubleBars)
{
    const HanryokuState& st = lib.State();
    const stressresult::DirectionGrid grid =
        stressresult::BuildDirectionGrid(rows, doubleBars, false, st.Tables.RebarTable, st.SelectTekkin);
    ResultReportData& data = MutableState(lib).ReportData;
    data.PrnHaikin[0].Chosen =
        stressresult::ChosenRecord(lib.HaikinRecord(0, row), doubleBars, grid.Rows[row], st.Tables.RebarTable);
    stressresult::FillReportList(grid, doubleBars, data.PrnHaikin[0]);
}

// After the body calculation: the result window's arrangement at the
// compression-steel ratio 1.0, then its "鉄筋の変更" on the D16 row to 4
// tension and 4 compression bars, that row ticked and the list kept.
inline void ChooseD16FourAndFour(clsHanryoku& lib)
{
    lib.ChangeTekkinHi(1.0f);
    ArrangeDirectionOne(lib, false);
    constexpr int kD16 = 3;
    lib.ArrangeRebar(0, kD16, {kD16, kD16, 4, 4});
    KeepChosenRow(lib, ArrangeDirectionOne(lib, true), kD16, true);
}

// The limit-state materials of the worked sections: f'ck `fck`, fyk = fwyk
// = 345, σa 120 N/mm2, Es 200, Ec `ec` kN/mm2, k1 1.0, k2 0.9, ε'csd 150,
// general environment; γc 1.3/1.0, γb 1.1, 1.3, 1.1, 1.3, 1.3, every other
// factor 1.0; the steels unnamed.
inline std::shared_ptr<CDataSeinouKeisuu> LimitStateFactors(float fck, float ec)
{
    auto m = std::make_shared<CDataSeinouKeisuu>();
    m->fck = fck;
    m->fyk = m->fwyk = 345;
    m->Sigmaa = 120;
    m->Es = 200;
    m->Ec = ec;
    m->k1 = 1.0f;
    m->k2 = 0.9f;
    m->Ecsd = 150;
    m->TypeWa = 0;
    CDataGammaKeisuu& g = *m->GammaKeisuu();
    for (int i = 1; i <= 2; ++i) {
        g.setGammaf(i, 1.0f);
        g.setGammaa(i, 1.0f);
        g.setGammai(i, 1.0f);
        g.setGammaS(i, 1.0f);
    }
    g.setGammaC(1, 1.3f);
    g.setGammaC(2, 1.0f);
    const float gammab[] = {1.1f, 1.3f, 1.1f, 1.3f, 1.3f};
    for (int i = 1; i <= 5; ++i)
        g.setGammab(i, gammab[i - 1]);
    return m;
}

// The same for the crib frames, their bars and stirrups SD345.
inline std::shared_ptr<CDataSeinouKeisuu> LimitStateMaterials(float fck, float ec)
{
    auto m = LimitStateFactors(fck, ec);
    m->Tekkin = "SD345";
    m->Stirrup = "SD345";
    return m;
}

// The limit-state result window opened over the calculated record, its
// D13 row ticked: the row's item and the list kept as the window keeps them
// before a report.
inline void KeepLimitStateD13(clsHanryoku& lib)
{
    lib.OpenLimitStateCheck();
    const auto tree = lib.LimitStateResult();
    const auto& item = tree->ResSeinouList()->item(1); // D13
    auto copy = std::make_shared<CResSeinouItem>(item->RebarTable());
    copy->Copy(*item);
    ResultReportData& data = MutableState(lib).ReportData;
    data.SeinouItem = copy;
    data.SeinouList = tree->ResSeinouList()->GetClone();
}

// The frame's anchor plate `plate` checked (0 association, 1 SEEE, 2 KTB,
// 3 SSL) with D2 = 60, c = 40, t = 25 mm and the allowables of the steel
// table (SS400, testbodies::ss400()); the SSL plate loaded over 150 mm with
// a 40 mm hole, ν 0.3.
inline void CheckAnchorPlate(typHanInf& rec, std::int16_t plate)
{
    rec.PPlate = plate;
    rec.PIsCalc = -1;
    rec.PKyoyou = 0;
    rec.PNut = 60;
    rec.PAna = 40;
    rec.PAtsusa = 25;
    if (plate == 3) {
        rec.PSayou = 150;
        rec.PAncplateAna = 40;
        rec.PPoason = 0.3f;
    }
}

// The calculation as the calculation dialog runs it, the result window's
// arrangement at the compression-steel ratio 1.0, then its "鉄筋の変更" on
// the D16 row to 4 tension and 4 compression bars, that row ticked and the
// list kept, as the window leaves them for the reports.
// `adjust` changes the record before the calculation (another anchor plate).
inline void RunAllowableStress(clsHanryoku& lib, bool si, const std::function<void(typHanInf&)>& adjust = {})
{
    PrepareCase(lib, si);
    typHanInf rec = CribFrameRecord(si);
    if (adjust)
        adjust(rec);
    typHan2Inf rec2;
    rec.PHaba = rec.Shiatsu[2];
    lib.RunPlateChecks(rec, rec2);
    lib.RunBodyCalc(rec, rec2);
    ChooseD16FourAndFour(lib);
}

// The limit-state crib frame of the limit-state result window, which is
// the worked section of the limit-state check: b = h = 300, d = 230 mm,
// l = 200 mm, box-out 100 mm, D13 (size 2) and D16 allowed, two legs of D10
// stirrups at 100 to 300 mm in steps of 10 mm, f'ck 18, fyk = fwyk = 345,
// σa 120 N/mm2, Es 200, Ec 22 kN/mm2, k1 1.0, k2 0.9, ε'csd 150, general
// environment, γc 1.3/1.0, γb 1.1, 1.3, 1.1, 1.3, 1.3, every other factor
// 1.0; M = 7.00 kN·m, S = 40.00 kN (0.7138 tf·m and 4.0789 tf in
// gravitational units, which the check takes into kN with g = 9.80665).
// Td = 150 kN (15 tf); bearing plate u = 200, box-out D = 95, member width
// 300 mm. The window opens the check and the D13 row is ticked; its item
// and the list are kept as the window keeps them before a report.
inline void RunLimitState(clsHanryoku& lib, bool si)
{
    HanryokuState& state = MutableState(lib);
    state.DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
    state.UnitType = si ? 1 : 0;
    state.Tables.RebarTable = testbodies::threeBars();
    auto tekkin = std::make_shared<CDataTekkinRange>();
    tekkin->IndexMin = 2;
    tekkin->IndexMax = 3;
    auto danmen = std::make_shared<CDataDanmenCommon>();
    danmen->StirrupMarume = 10;
    danmen->SuiheiAki = 25;
    danmen->MinKaburi = 40;
    state.CurTekkinRange = tekkin;
    state.CurStirrupRange = std::make_shared<CDataStirrupRange>(testbodies::stirrups());
    state.CurDanmenCommon = danmen;
    state.CurSeinouKeisuu = LimitStateMaterials(18, 22);
    state.CurAncNukikei = 100;
    typHanInf rec;
    rec.Type_Han = 0;
    rec.WakuCalcType = 0;
    rec.Han_Title = "現場打ち";
    rec.Chikumei = "限界状態地区";
    rec.SekkeiAnchor = si ? 150.0f : 15.0f;
    rec.HoseiAnchor = rec.SekkeiAnchor;
    rec.Shiatsu[1] = si ? 18.0f : 180.0f;
    rec.Shiatsu[2] = 200.0f;
    rec.Shiatsu[3] = 95.0f;
    rec.Shiatsu[4] = 300.0f;
    for (int dir = 1; dir <= 2; ++dir) {
        rec.DanmenKeijou(dir, 1) = 300;
        rec.DanmenKeijou(dir, 2) = 300;
        rec.DanmenKeijou(dir, 3) = 230;
        rec.HaitiLenKeijyou(dir, 1) = 200;
        rec.Mmax[dir] = si ? 7.0f : 0.7138f;
        rec.Smax[dir] = si ? 40.0f : 4.0789f;
        rec.WakuKeijou(dir, 1) = 2;
        rec.WakuKeijou(dir, 2) = 2.0f;
    }
    rec.Mmax[0] = rec.Mmax[1];
    rec.Smax[0] = rec.Smax[1];
    typHan2Inf rec2;
    lib.RunPlateChecks(rec, rec2);
    lib.HanData(rec);
    KeepLimitStateD13(lib);
}

// The hand-checked frame designed by limit state as the program runs it: the
// calculation dialog's body calculation first (the load chapter's lh, w,
// MmaxC … are its values, and so are the Mmax = 2.5 tf·m [25 kN·m] and
// Smax = 5.5 tf [55 kN] the check takes over), then the limit-state result
// window's check with the D13 row ticked, its item and the list kept as the
// window keeps them before a report. The frame's own bar tables from D13
// (so that the window's first row is D13) and stirrups; box-out 95 mm as
// the bearing-stress input; f'ck 24, Ec 25 kN/mm2, and otherwise the
// materials and factors of the limit-state crib frame above.
inline void RunLimitStateAfterBodyCalc(clsHanryoku& lib, bool si)
{
    PrepareCase(lib, si);
    HanryokuState& state = MutableState(lib);
    auto tekkin = std::make_shared<CDataTekkinRange>(testbodies::barRange());
    tekkin->IndexMin = 2;
    state.CurTekkinRange = tekkin;
    state.CurAncNukikei = 95;
    state.CurSeinouKeisuu = LimitStateMaterials(24, 25);
    typHanInf rec = CribFrameRecord(si);
    rec.WakuCalcType = 0;
    typHan2Inf rec2;
    rec.PHaba = rec.Shiatsu[2];
    lib.RunPlateChecks(rec, rec2);
    lib.RunBodyCalc(rec, rec2);
    KeepLimitStateD13(lib);
}

} // namespace tarvek::reaction::handcheckedcrib

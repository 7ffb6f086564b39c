// The crib-frame Word report: the settings of its chapters taken from the
// state, then the opening pages and either the list or the chapters in
// order with their numbers.

#include "reaction/engine/reports/PrnNoriDocEntry.h"

#include "common/VbError.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/reports/CommonPagesSource.h"
#include "reaction/engine/reports/PrnNoriDoc.h"

#include <string_view>

namespace tarvek::reaction::bodyreports::PrnNoriDocReport {

namespace cribdoc_entry_detail {

// Empty, or blanks only (ASCII or ideographic).
bool Blank(std::string_view text)
{
    while (!text.empty()) {
        if (text.front() == ' ' || text.front() == '\t')
            text.remove_prefix(1);
        else if (text.rfind("\xE3\x80\x80", 0) == 0)
            text.remove_prefix(3);
        else
            return false;
    }
    return true;
}

} // namespace cribdoc_entry_detail

namespace ced = cribdoc_entry_detail;

RebarCheckValues RebarCheckValuesOf(const PrnHaikinChosen& c, bool doubleBars, double dMm, bool gravitational)
{
    RebarCheckValues r;
    r.TensionName = c.TensionName;
    r.TensionCount = c.TensionCount;
    r.As = c.As;
    r.TensionBarArea = c.TensionBarArea;
    r.U = c.TensionCount * c.TensionBarPerimeter;
    r.CompressionName = c.CompressionName;
    r.CompressionCount = c.CompressionCount;
    r.AsDash = c.As2;
    r.CompressionBarArea = c.CompressionBarArea;
    r.SigmaS = c.SigmaS;
    r.SigmaSDash = c.SigmaS2;
    r.SigmaC = c.SigmaC;
    r.TauC = c.TauC;
    r.TauO = c.TauO;
    r.StirrupName = c.StirrupName;
    r.StirrupLegs = c.StirrupLegs;
    r.StirrupBarArea = c.StirrupBarArea;
    r.Sp = c.StirrupSpacing;
    r.Sc = c.ShearConcrete;
    r.Sv = c.ShearStirrups;
    r.AsBar = c.StirrupAreaNeeded;
    // Single bars: p = As/(b·d); double bars: p of the tension bars and p'
    // of the compression bars.
    r.Ps = c.P;
    r.Pd = doubleBars ? c.AsOverB : c.P;
    r.K = c.K;
    r.J = c.J;
    r.M = c.KOver2p;
    // The neutral axis depth k·d, in the unit the section is printed in.
    r.X = c.K * (gravitational ? dMm / 10 : dMm);
    r.Phi = c.BarDiameter;
    r.Ld = c.AnchorageLength;
    return r;
}

CribDocSettings CribDocSettingsOf(const HanryokuState& lib, const ReportState& state)
{
    const ResultReportData& rd = lib.ReportData;
    CribDocSettings s;
    s.LimitState = lib.HanInf.WakuCalcType == 0;
    s.SquarePlate = lib.Han2Inf.PlateType == 0;
    s.DataFolder = lib.DataPath.string();
    if (!s.DataFolder.empty() && s.DataFolder.back() != '/' && s.DataFolder.back() != '\\')
        s.DataFolder += '/';
    s.ElasticLength = lib.ReportElasticLength;
    const bool doubleBars = rd.rdRebarCode == 2;
    for (std::size_t i = 0; i < 2; ++i)
        s.Rebar[i] = RebarCheckValuesOf(rd.PrnHaikin[i].Chosen, doubleBars, rd.rdD[i + 1], state.Gravitational());

    const bool stirrups = lib.CurStirrupRange && lib.CurStirrupRange.get()->IsSelect == -1;
    CribRun::LimitState& v = s.Seinou;
    v.StirrupsArranged = stirrups;
    if (const CDataSeinouKeisuu* k = lib.CurSeinouKeisuu.get()) {
        v.fck = k->fck;
        v.Ec = k->Ec;
        v.fyk = k->fyk;
        v.Es = k->Es;
        v.fwyk = k->fwyk;
        v.Sigmaa = k->Sigmaa;
        v.k1 = k->k1;
        v.k2 = k->k2;
        v.Ecsd = k->Ecsd;
        if (const CDataGammaKeisuu* g = k->GammaKeisuu().get()) {
            for (int i = 1; i <= 2; ++i) {
                const auto n = static_cast<std::size_t>(i);
                v.GammaC[n] = g->GammaC(i);
                v.GammaS[n] = g->GammaS(i);
                v.Gammaa[n] = g->Gammaa(i);
                v.Gammaf[n] = g->Gammaf(i);
                v.Gammai[n] = g->Gammai(i);
            }
            for (int i = 1; i <= 5; ++i)
                v.Gammab[static_cast<std::size_t>(i)] = g->Gammab(i);
        }
    }
    if (lib.CurResSeinou) {
        v.Md_Moment = lib.CurResSeinou->Md_Moment();
        v.Md_MageHibi = lib.CurResSeinou->Md_MageHibi();
        v.Vd_Sendan = lib.CurResSeinou->Vd_Sendan();
        v.Vd_SendanHibi = lib.CurResSeinou->Vd_SendanHibi();
    }

    JointLimitStateValues& j = s.Joint;
    j.StirrupsPlaced = stirrups;
    j.fck = v.fck;
    j.GammaC = v.GammaC[1];
    if (const CResSeinouItem* item = rd.SeinouItem.get()) {
        if (const auto& t = item->ResTekkinInf()) {
            j.TekkinName = t->Yobikei();
            j.n = t->n();
            j.Phai = t->Phai();
            j.c = t->c();
            j.a = t->a();
        }
        if (const auto& st = item->ResStirrupInf()) {
            j.StirrupName = st->Yobikei();
            j.nw = st->nw();
            j.StirrupAs = st->StirrupAs();
            j.s = st->s();
        }
        if (const auto& m = item->ResMoment())
            j.fyd = m->fyd();
        if (const auto& t = item->ResTugite()) {
            j.fbodCalc = t->fbodCalc();
            j.fbod = t->fbod();
            j.TugiteC = t->c();
            j.kc = t->kc();
            j.Alpha = t->Alpha();
            j.ld = t->ld();
        }
    }
    if (s.LimitState)
        s.Performance = PerformanceSheetSourceOf(lib, state);
    return s;
}

void PrintCribFrameReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink&)
{
    const ResultReportData& rd = lib.ReportData;
    state.BodyName = "のり枠";
    state.PlateName = "のり枠";
    const int slot = lib.HanInf.Buntan + 1;
    if (slot < 1 || slot > 3)
        throw VbError(5, "計算する梁の指定が正しくありません。");
    state.PrintStirrup =
        state.PrintKind != 1 || !ced::Blank(rd.PrnHaikin[slot == 3 ? 1 : 0].Chosen.StirrupName) ? 1 : 0;
    state.PrintPageNo = lib.IsPrintPageNo ? -1 : 0;

    CribFrameDoc doc(out, state, rd, CribDocSettingsOf(lib, state));
    doc.WriteOpeningPages(CommonPagesValuesOf(lib));
    if (state.PrintKind == 2) {
        doc.WriteList();
        return;
    }

    doc.WriteDesignPolicy();
    doc.WriteFrameShape();
    if (lib.HanInf.WakuCalcType == 1)
        doc.WriteAllowableStresses();
    doc.WriteGroundReaction();
    const bool bearing = rd.rdIsSiji == -1;
    if (bearing)
        doc.WriteBearingCheck();
    state.ChapterNo = bearing ? 4 : 3;
    doc.WriteLoads();
    doc.WriteMomentShear();
    ++state.ChapterNo;
    doc.WriteSectionCheck();
    ++state.ChapterNo;
    // A checked SSL plate proves its bearing on its own pages; a result of
    // the automatic calculation has no bearing check at all.
    if (BearingChapterApplies(rd.AutomaticPrint, static_cast<std::int16_t>(rd.rdPlateCode - 1), rd.rdPIsCalc)) {
        doc.WritePunchingShear();
        ++state.ChapterNo;
    }
    if (AnchorPlateChapterApplies(lib.SelectTekkin, rd.rdPIsCalc)) {
        doc.WritePlateChapter();
        ++state.ChapterNo;
    }
    doc.WriteJoints();
    if (state.PrintPageNo == -1)
        out.SetPageNumbers(1, 0);
}

} // namespace tarvek::reaction::bodyreports::PrnNoriDocReport

// The crib-frame report on page forms as the page-form dispatch runs it for
// the site-cast and the shotcrete frame: the run is taken from the library's
// state (the report data block LoadReportData filled, the report settings,
// the case's limit-state objects), then the report's frame writes it.

#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/mSubHanryoku.h"
#include "reaction/engine/reports/CribRunSource.h"
#include "reaction/engine/reports/PageFormDriver.h"

namespace tarvek::reaction::bodyreports {

namespace nori_entry_detail {

// Copies one chosen bar arrangement into the value set the page forms read. Values keep the unit
// they are stored in; CribCheckValuesOf converts the stirrup spacing afterwards for the
// gravitational pages, so a conversion added here as well would be applied twice.
RebarCheckValues RebarOf(const PrnHaikinChosen& c, bool doubleBars)
{
    RebarCheckValues r;
    r.TensionName = c.TensionName;
    r.TensionCount = c.TensionCount;
    r.As = c.As;
    r.TensionBarArea = c.TensionBarArea;
    r.U = c.TensionBarPerimeter;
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
    // The arrangement keeps As/b and p for a single reinforcement, p and p'
    // for a double one.
    r.Pd = doubleBars ? c.AsOverB : c.P;
    // With a single reinforcement Pd and Ps both end up as c.P. With a double one Pd comes from
    // c.AsOverB and Ps from c.P, because those two slots then carry the two ratios.
    r.Ps = c.P;
    r.K = c.K;
    r.J = c.J;
    r.M = c.KOver2p;
    r.X = c.DepthX;
    r.Phi = c.BarDiameter;
    r.Ld = c.AnchorageLength;
    return r;
}

// Gives the data folder with a closing separator, so that a file name can be appended directly:
// "C:/data" becomes "C:/data/", while "C:/data/" stays as it is.
std::string DataFolder(const HanryokuState& lib)
{
    std::string path = lib.DataPath.string();
    // The empty test has to come first: back() on an empty string is undefined, and a lone "/"
    // would turn a relative path into one that starts at the root.
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    return path;
}

} // namespace nori_entry_detail

CribSelectors CribSelectorsOf(const HanryokuState& lib)
{
    const typHanInf& r = lib.HanInf;
    CribSelectors s;
    s.Type_Han = r.Type_Han;
    s.WakuCalcType = r.WakuCalcType;
    s.Kouzou = r.Kouzou;
    s.Buntan = r.Buntan;
    s.Type_Danmen = r.Type_Danmen;
    s.Type_Haikin = r.Type_Haikin;
    s.KajuuBuntan = r.KajuuBuntan;
    s.IsSiji = r.IsSiji;
    s.PPlate = r.PPlate;
    s.PIsCalc = r.PIsCalc;
    const auto& chosen = lib.ReportData.PrnHaikin;
    // Three entries are made from two records: index 1 and 2 hold the first and the second record,
    // and index 0 repeats the first.
    s.StirrupNames = {chosen[0].Chosen.StirrupName, chosen[0].Chosen.StirrupName, chosen[1].Chosen.StirrupName};
    s.AutoCalcPrint = lib.ReportData.AutomaticPrint;
    s.AutoRebarText = lib.SelectTekkin;
    return s;
}

CribRun::FrameValues CribFrameValuesOf(const ResultReportData& d)
{
    CribRun::FrameValues f;
    f.Td = d.rdTd;
    // The leading 0 here and in the four lists below shifts each pair, so that index 1 and 2 carry
    // the values numbered 1 and 2 in the report data.
    f.Spans = {0, d.rdSpanCount1, d.rdSpanCount2};
    f.SpanLength = {0, d.rdSpan1, d.rdSpan2};
    f.La = {0, d.rdOverhangA1, d.rdOverhangA2};
    f.Lb = {0, d.rdOverhangB1, d.rdOverhangB2};
    f.Length = {0, d.rdLength1, d.rdLength2};
    f.B = d.rdB;
    f.H = d.rdH;
    f.D = d.rdD;
    f.Dc = d.rdDc;
    f.Jiban = d.rdJiban;
    f.HariDan = d.rdHariDan;
    return f;
}

// Gathers the limit-state inputs from up to three objects of the state. Each of them may be
// absent; its fields then keep the initial values of LimitState, so the report can also be set up
// when no limit-state check has been run.
CribRun::LimitState CribLimitStateOf(const HanryokuState& lib)
{
    CribRun::LimitState v;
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
            // The factor getters count from 1 and the arrays use the same index, so element 0 is
            // not written here. The same holds for the five member factors below.
            for (int i = 1; i <= 2; ++i) {
                const auto at = static_cast<std::size_t>(i);
                v.GammaC[at] = g->GammaC(i);
                v.GammaS[at] = g->GammaS(i);
                v.Gammaa[at] = g->Gammaa(i);
                v.Gammaf[at] = g->Gammaf(i);
                v.Gammai[at] = g->Gammai(i);
            }
            for (int i = 1; i <= 5; ++i)
                v.Gammab[static_cast<std::size_t>(i)] = g->Gammab(i);
        }
    }
    if (const CResSeinou* run = lib.CurResSeinou.get()) {
        v.Md_Moment = run->Md_Moment();
        v.Md_MageHibi = run->Md_MageHibi();
        v.Vd_Sendan = run->Vd_Sendan();
        v.Vd_SendanHibi = run->Vd_SendanHibi();
    }
    // Stirrups count as arranged when a range is present and its IsSelect is exactly -1; any other
    // value, 1 included, means none. CribCheckValuesOf uses the same test and the two must agree.
    v.StirrupsArranged = lib.CurStirrupRange && lib.CurStirrupRange.get()->IsSelect == -1;
    return v;
}

CribCheckValues CribCheckValuesOf(const HanryokuState& lib)
{
    const ResultReportData& d = lib.ReportData;
    CribCheckValues v;
    // The record fill comes first because the lines below set or rescale single values on top of
    // it; run later, it could undo them.
    FillFromRecord(lib.HanInf, lib.Han2Inf, v);
    v.DataPath = nori_entry_detail::DataFolder(lib);
    v.FrameMaterial = mSubHanryoku::GetWakuzaiName(lib.HanInf.Type_Han, lib.HanInf.FukitukeZai);
    // The bearing areas are kept in mm2 in both unit systems; the
    // gravitational pages print them in cm2.
    if (lib.UnitType != 1) {
        // For example, 40000 mm2 becomes 400 cm2. This changes the copy in v, not the record, so a
        // second report starts from mm2 again.
        v.S_A /= 100.0;
        v.S_AA /= 100.0;
    }
    v.Mmax = d.rdMmax;
    v.Smax = d.rdSmax;
    const bool doubleBars = lib.HanInf.Type_Haikin == 1;
    // Both slots must be filled before the loop below rescales the spacing: 250 mm is copied as
    // 250 and then becomes 25 cm on the gravitational pages.
    v.Rebar[0] = nori_entry_detail::RebarOf(d.PrnHaikin[0].Chosen, doubleBars);
    v.Rebar[1] = nori_entry_detail::RebarOf(d.PrnHaikin[1].Chosen, doubleBars);
    // The stirrup spacing is kept in mm; the gravitational stirrup page
    // works in cm (its required area is s·Sv/(j·σsa·d) with s in cm).
    if (lib.UnitType != 1)
        for (RebarCheckValues& r : v.Rebar)
            r.Sp /= 10.0;

    JointLimitStateValues& j = v.Joint;
    j.StirrupsPlaced = lib.CurStirrupRange && lib.CurStirrupRange.get()->IsSelect == -1;
    if (const CDataSeinouKeisuu* k = lib.CurSeinouKeisuu.get()) {
        j.fck = k->fck;
        if (const CDataGammaKeisuu* g = k->GammaKeisuu().get())
            j.GammaC = g->GammaC(1);
    }
    // Each partial result is tested on its own, so an item that has, say, bars but no stirrup
    // result still fills what it has. The rest of the joint values keep their initial state.
    if (const CResSeinouItem* item = d.SeinouItem.get()) {
        if (const auto& t = item->ResTekkinInf()) {
            j.TekkinName = t->Yobikei();
            j.n = t->n();
            j.Phai = t->Phai();
            j.c = t->c();
            j.a = t->a();
        }
        if (const auto& s = item->ResStirrupInf()) {
            j.StirrupName = s->Yobikei();
            j.nw = s->nw();
            j.StirrupAs = s->StirrupAs();
            j.s = s->s();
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
    return v;
}

void PageFormCommonPages::WriteTitlePage(const std::string& title, const std::string& frameText)
{
    PrnCommon::WriteTitlePage(out_, state_, values_, title, frameText);
}

// The position returned by the form writer is stored back into the caller's variable, so that the
// next form can go on from there.
void PageFormCommonPages::WriteF100_2(long& position)
{
    position = PrnCommon::WriteF100_2(out_, state_, values_, position);
}

void PageFormCommonPages::WriteF100_3(long& position)
{
    position = PrnCommon::WriteF100_3(out_, state_, values_, position);
}

void PageFormCommonPages::WriteF100_4(long& position)
{
    PrnCommon::WriteF100_4(out_, state_, values_, position);
}

// run_ keeps the addresses of common_ and checks_ and already reads checks_.FrameMaterial while it
// is being built. Both therefore have to be declared before run_ in the class, since members are
// built in declaration order. The check values are a copy taken here; a later change to the state
// does not reach them.
StateCribRun::StateCribRun(PrnRtn& out, HanryokuState& lib)
    : checks_(CribCheckValuesOf(lib)),
      common_(out, lib.Report, CommonPagesValuesOf(lib)), run_{out,
                                                               lib.Report,
                                                               lib.ReportData,
                                                               CribSelectorsOf(lib),
                                                               &common_,
                                                               checks_.FrameMaterial,
                                                               CribFrameValuesOf(lib.ReportData),
                                                               CribLimitStateOf(lib),
                                                               nullptr,
                                                               &checks_,
                                                               &lib}
{
}

namespace basPrnNori {

void PrintCribFrameReport(PrnRtn& out, HanryokuState& lib)
{
    // The run points into this object, so it must stay a named local that lives until the frame
    // has finished writing.
    StateCribRun run(out, lib);
    // This calls the frame in namespace prnNori, not the function it stands in, which belongs to
    // basPrnNori; the qualifier keeps the call from recursing.
    prnNori::PrintCribFrameReport(run.Run());
}

} // namespace basPrnNori

} // namespace tarvek::reaction::bodyreports

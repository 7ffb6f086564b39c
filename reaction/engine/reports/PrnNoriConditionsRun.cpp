// The crib-frame report's run (PrnNori.h) over the opening chapters: the
// chapter entries the report structure calls, each filling the chapters'
// values from the report data block and the body's selectors. Built once the
// report structure's header is in the library.

#if __has_include("reaction/engine/reports/PrnNori.h")

#include "reaction/engine/reports/PrnNori.h"
#include "reaction/engine/reports/PrnNoriConditions.h"

namespace tarvek::reaction::bodyreports::prnNori {
namespace nori_conditions_run_detail {

// The block keeps the record's choices plus one.
std::int16_t Choice(std::int16_t code)
{
    // A code of 1 gives 0 and 3 gives 2; a code of 0 would come out as -1, since nothing here
    // checks the range. The cast is needed because the subtraction is done in int.
    return static_cast<std::int16_t>(code - 1);
}

// Copies the block and the selectors into a new value set, changing neither. A field not assigned
// here keeps its default from NoriChapterValues.
NoriChapterValues ValuesOf(const CribRun& run)
{
    const ResultReportData& d = run.Data;
    NoriChapterValues v;
    // The selectors already hold the record's own values, so they are copied without Choice;
    // taking one off would shift each case, turning elastic foundation (Kouzou 1) into continuous
    // beam (0).
    v.Type_Han = run.Sel.Type_Han;
    v.WakuCalcType = run.Sel.WakuCalcType;
    v.Kouzou = run.Sel.Kouzou;
    v.Buntan = run.Sel.Buntan;
    v.Type_Danmen = run.Sel.Type_Danmen;
    v.Type_Haikin = run.Sel.Type_Haikin;
    v.KajuuBuntan = run.Sel.KajuuBuntan;
    v.IsSiji = run.Sel.IsSiji;
    // From here on the switches come from the block as value plus one, so each has to go through
    // Choice: an rdWCode of 3 becomes Type_w 2.
    v.Type_w = Choice(d.rdWCode);
    v.Type_lh = Choice(d.rdLhCode);
    v.Type_lw = Choice(d.rdLwCode);
    v.Hosei = Choice(d.rdHoseiCode);
    v.Type_Mmax = Choice(d.rdMmaxCode);
    v.Type_Smax = Choice(d.rdSmaxCode);
    v.MmaxHosei = Choice(d.rdMmaxHoseiCode);
    v.MmaxHoseiLimit = Choice(d.rdMmaxHoseiLimitCode);
    // A material word set on the run wins; the block's word is used only when that one is empty.
    v.FrameMaterial = run.FrameMaterial.empty() ? d.rdFrameMaterial : run.FrameMaterial;
    // Slot 0 is a filler, so that index 1 stays the vertical beams and 2 the horizontal ones.
    v.Spans = {0, d.rdSpanCount1, d.rdSpanCount2};
    v.L = {0, d.rdSpan1, d.rdSpan2};
    v.La = {0, d.rdOverhangA1, d.rdOverhangA2};
    v.Lb = {0, d.rdOverhangB1, d.rdOverhangB2};
    v.Length = {0, d.rdLength1, d.rdLength2};
    // The chapters pick a direction themselves: the triples' (1) and (2).
    v.B = d.rdB, v.H = d.rdH, v.D = d.rdD, v.Dc = d.rdDc, v.I = d.rdI, v.Beta = d.rdBeta;
    v.Td = d.rdTd, v.TdDash = d.rdTdDash, v.HoseiH = d.rdHoseiH, v.HoseiV = d.rdHoseiV;
    v.SigmaCk = d.rdSigmaCk, v.SigmaCa = d.rdSigmaCa, v.TauCa = d.rdTauCa, v.TauOa = d.rdTauOa;
    v.SigmaSa = d.rdSigmaSa;
    v.Jiban = d.rdJiban, v.HariDan = d.rdHariDan, v.J_Av = d.rdJAv, v.J_Bv = d.rdJBv, v.J_Eo = d.rdJEo;
    v.J_Alfa = d.rdJAlfa;
    v.Siji = d.rdSiji, v.Q = d.rdQ, v.Sekimen = d.rdSekimen;
    v.Lh = d.rdLh, v.Lw = d.rdLw;
    // Unlike P and the share ratios, W takes its slot 0 from the block too.
    v.W = {d.rdW0, d.rdW1, d.rdW2};
    v.P = {0, d.rdP1, d.rdP2};
    v.BuntanRitsu = {0, d.rdShareRatio1, d.rdShareRatio2};
    v.Mmax = d.rdMmax, v.Smax = d.rdSmax;
    v.Mmaxc = d.rdMmaxc, v.Mmaxa = d.rdMmaxa, v.Smaxc = d.rdSmaxc, v.Smaxa = d.rdSmaxa;
    v.SmaxX = d.rdXs;
    v.MmaxHoseiMae = d.rdMmaxHoseiMae, v.MmaxHoseichiHari = d.rdMmaxHoseichiHari;
    v.MmaxHoseichi10 = d.rdMmaxHoseichi10, v.MmaxHoseichi = d.rdMmaxHoseichi;
    // 1/beta of direction 1; 0 (not known) leaves the overhangs as they are.
    v.InvBeta = d.rdResInvBeta;
    return v;
}

// Values and context live on this stack frame and the context holds only references, so a writer
// must not keep it after returning. The values are rebuilt on each call, so a change to the run's
// data shows in the next chapter written.
template <typename Writer> void WithValues(CribRun& run, Writer writer)
{
    const NoriChapterValues values = ValuesOf(run);
    NoriChapterContext c{run.Out, run.State, values};
    writer(c);
}

} // namespace nori_conditions_run_detail

using nori_conditions_run_detail::WithValues;

void Write111(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::Write111(c); });
}
// The writer takes the position by reference, but it works on this entry's own copy, so the caller
// never sees a change to it.
void Write113(CribRun& run, long position)
{
    WithValues(run, [&](NoriChapterContext& c) { bodyreports::Write113(c, position); });
}

void Write121(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::Write121(c); });
}
void Write123(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::Write123(c); });
}
// Calls the writer whatever Kouzou is; the entry itself makes no choice.
void Write124(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::Write124(c); });
}
void Write131(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::Write131(c); });
}
void Write141(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::Write141(c); });
}
void WriteNS141(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::WriteNS141(c); });
}
void Write142_1(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::Write142_1(c); });
}
void Write142_3(CribRun& run)
{
    WithValues(run, [](NoriChapterContext& c) { bodyreports::Write142_3(c); });
}
void WriteN142_5(CribRun& run, int section)
{
    // The qualified name picks the chapter writer over this entry of the same name.
    WithValues(run, [section](NoriChapterContext& c) { bodyreports::WriteN142_5(c, section); });
}
void WriteNS142(CribRun& run, std::int16_t slot, std::int16_t subSection)
{
    // Captured by reference because the writer needs modifiable arguments; a copy captured in a
    // plain lambda would be const and not compile. Changes end with this call.
    WithValues(run, [&](NoriChapterContext& c) { bodyreports::WriteNS142(c, slot, subSection); });
}
void WriteNS143(CribRun& run, std::int16_t slot)
{
    WithValues(run, [&](NoriChapterContext& c) { bodyreports::WriteNS143(c, slot); });
}

} // namespace tarvek::reaction::bodyreports::prnNori

#endif

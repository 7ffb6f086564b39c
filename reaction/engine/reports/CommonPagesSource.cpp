#include "reaction/engine/reports/CommonPagesSource.h"

#include "reaction/engine/HanryokuState.h"

#include <cstddef>

namespace tarvek::reaction::bodyreports {

namespace commonpagessource_detail {

// The check result of one beam direction as the stresses page prints it.
void FillFromChosen(CommonSlotValues& s, const PrnHaikinChosen& c)
{
    s.SigmaS = c.SigmaS;
    s.SigmaC = c.SigmaC;
    s.TauC = c.TauC;
    s.TauO = c.TauO;
    s.SigmaSdash = c.SigmaS2;
    s.TensionName = c.TensionName;
    s.TensionCount = c.TensionCount;
    s.TensionArea = c.As;
    s.CompressionName = c.CompressionName;
    s.CompressionCount = c.CompressionCount;
    s.CompressionArea = c.As2;
    s.SectionOk = c.OverallPasses;
    s.StirrupName = c.StirrupName;
    // The window keeps no spacing when no stirrup spacing works ("配置不可").
    s.StirrupResult = c.StirrupSpacing != 0 ? 1 : 0;
    s.StirrupSpacing = c.StirrupSpacing;
    s.StirrupNote = c.ShearReinforced;
}

} // namespace commonpagessource_detail

CommonPagesValues CommonPagesValuesOf(const ResultReportData& d)
{
    CommonPagesValues v;
    v.Chikumei = d.rdChikumei;
    v.Sokusenmei = d.rdSokusenmei;
    v.Bikou = d.rdBikou;
    v.WakuzaiName = d.rdFrameMaterial;
    v.SigmaCk = d.rdSigmaCk;
    v.SigmaCa = d.rdSigmaCa;
    v.TauCa = d.rdTauCa;
    v.TauOa = d.rdTauOa;
    v.SigmaSa = d.rdSigmaSa;
    v.Haikin = d.rdRebarCode;
    v.Danmen = d.rdSectionCode;
    v.Buntan = d.rdShareCode;
    for (std::size_t i = 0; i < 3; ++i) {
        CommonSlotValues& s = v.Slots[i];
        // Mmax and Smax keep their three stored entries as they are; the
        // rebar areas are result triples ((0) and (1) direction 1).
        s.Mmax = d.rdMmax[i];
        s.Smax = d.rdSmax[i];
        s.As1 = d.rdAs1[i];
        s.As2 = d.rdAs2[i];
    }
    // [0] is the loaded direction: direction 2 when it bears alone.
    const bool secondAlone = d.rdShareCode == 3;
    commonpagessource_detail::FillFromChosen(v.Slots[0], d.PrnHaikin[secondAlone ? 1 : 0].Chosen);
    commonpagessource_detail::FillFromChosen(v.Slots[1], d.PrnHaikin[0].Chosen);
    commonpagessource_detail::FillFromChosen(v.Slots[2], d.PrnHaikin[1].Chosen);
    return v;
}

CommonPagesValues CommonPagesValuesOf(const HanryokuState& lib)
{
    return CommonPagesValuesOf(lib.ReportData);
}

} // namespace tarvek::reaction::bodyreports

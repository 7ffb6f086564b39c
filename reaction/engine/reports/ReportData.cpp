#include "reaction/engine/reports/ReportData.h"

#include "common/vb.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/mSubHanryoku.h"

#include <algorithm>
#include <string>

namespace tarvek::reaction::bodyreports {

namespace reportdata_detail {

std::int16_t Code(std::int16_t value)
{
    return static_cast<std::int16_t>(value + 1);
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace reportdata_detail

double ListSpacing(std::string_view spacingText)
{
    const std::string_view trimmed = reportdata_detail::TrimBlanks(spacingText);
    if (trimmed.empty() || trimmed == "配置不可")
        return 0;
    // "150(2)" prints 150; a text without the bracket is its leading number
    // as it stands, never the text's length or a value of another row.
    const auto bracket = trimmed.find('(');
    return vb::Val(bracket == std::string_view::npos ? trimmed : trimmed.substr(0, bracket));
}

void LoadReportData(const HanryokuState& lib, ResultReportData& d)
{
    using reportdata_detail::Code;
    const typHanInf& r = lib.HanInf;
    // Section-shape triples take direction 2 for (0) when only direction 2
    // carries the load.
    const int k = r.Buntan == 2 ? 2 : 1;

    d.rdChikumei = r.Chikumei;
    d.rdSokusenmei = r.Sokusenmei;
    d.rdBikou = r.Bikou;
    d.rdBodyType = Code(r.Type_Han);
    d.rdFrameMaterial = mSubHanryoku::GetWakuzaiName(r.Type_Han, r.FukitukeZai);
    d.rdIsSiji = r.IsSiji;
    d.rdTd = r.SekkeiAnchor;
    d.rdTdDash = r.HoseiAnchor;
    d.rdHoseiCode = Code(r.Hosei);
    d.rdHoseiH = r.Hosei_H;
    d.rdHoseiV = r.Hosei_V;
    d.rdStructCode = Code(r.Kouzou);
    d.rdRebarCode = Code(r.Type_Haikin);
    d.rdShareCode = Code(r.Buntan);
    d.rdSectionCode = Code(r.Type_Danmen);
    d.rdLhCode = Code(r.Type_lh);
    d.rdLwCode = Code(r.Type_lw);
    d.rdWCode = Code(r.Type_w);
    d.rdLoadShareCode = Code(r.KajuuBuntan);
    d.rdShearStressCode = Code(r.Type_SendanOuryoku);
    d.rdAreaCode = Code(r.Type_Menseki);
    d.rdHaribaCode = Code(r.Type_Harihaba);
    d.rdSendanCode = Code(r.Type_Sendan);
    d.rdMmaxCode = Code(r.Type_Mmax);
    d.rdSmaxCode = Code(r.Type_Smax);
    d.rdMmaxHoseiCode = Code(r.MmaxHosei);
    d.rdMmaxHoseiLimitCode = Code(r.MmaxHoseiLimit);
    d.rdPlateCode = Code(r.PPlate);
    d.rdPIsCalc = r.PIsCalc;

    // WakuKeijou is kept by direction, then item.
    const auto waku = [&r](int item, int dir) { return static_cast<double>(r.WakuKeijou(dir, item)); };
    d.rdSpanCount1 = waku(1, 1);
    d.rdSpanCount2 = waku(1, 2);
    d.rdSpan1 = waku(2, 1);
    d.rdSpan2 = waku(2, 2);
    d.rdOverhangA1 = waku(3, 1);
    d.rdOverhangA2 = waku(3, 2);
    d.rdOverhangB1 = waku(4, 1);
    d.rdOverhangB2 = waku(4, 2);
    d.rdLength1 = waku(5, 1);
    d.rdLength2 = waku(5, 2);
    // One comparison in direction 1 chooses the side; direction 2 follows it.
    if (waku(4, 1) > waku(3, 1)) {
        d.rdOverhangMax1 = waku(4, 1);
        d.rdOverhangMin1 = waku(3, 1);
        d.rdOverhangMax2 = waku(4, 2);
        d.rdOverhangMin2 = waku(3, 2);
    } else {
        d.rdOverhangMax1 = waku(3, 1);
        d.rdOverhangMin1 = waku(4, 1);
        d.rdOverhangMax2 = waku(3, 2);
        d.rdOverhangMin2 = waku(4, 2);
    }
    d.rdL1a = waku(3, 1);
    d.rdL1b = waku(4, 1);
    d.rdL2a = waku(3, 2);
    d.rdL2b = waku(4, 2);
    d.rdLen1 = waku(5, 1);
    d.rdLen2 = waku(5, 2);
    d.rdHonsuu1 = waku(1, 1) + 1;

    const auto shape = [&r, k](std::array<double, 3>& triple, int item) {
        triple[1] = r.DanmenKeijou(1, item);
        triple[2] = r.DanmenKeijou(2, item);
        triple[0] = r.DanmenKeijou(k, item);
    };
    shape(d.rdB, 1);
    shape(d.rdH, 2);
    shape(d.rdD, 3);
    shape(d.rdDc, 4);
    shape(d.rdI, 5);
    shape(d.rdBeta, 6);
    d.rdBlockB = r.DanmenKeijou(k, 1);
    d.rdBlockH = r.DanmenKeijou(k, 2);

    d.rdLh = r.lh;
    d.rdLw = r.lw;
    d.rdW0 = r.w[0];
    d.rdW1 = r.w[1];
    d.rdW2 = r.w[2];
    d.rdP1 = r.p[1];
    d.rdP1Copy = r.p[1];
    d.rdP2 = r.p[2];
    d.rdShareRatio1 = r.BuntanRitsu[1];
    d.rdShareRatio2 = r.BuntanRitsu[2];
    d.rdJiban = r.Jiban;
    d.rdHariDan = r.HariDan;
    d.rdAlfaLimit1 = r.AlfaLimit1;
    d.rdAlfaLimit1a = r.AlfaLimit1;
    d.rdAlfaLimit2 = r.AlfaLimit2;
    d.rdVirtualBeamWidth = lib.CurKasouHariHaba;

    d.rdSigmaCk = r.Shiatsu[1];
    d.rdShiatsu2 = r.Shiatsu[2];
    d.rdShiatsu3 = r.Shiatsu[3];
    d.rdShiatsu4 = r.Shiatsu[4];
    d.rdShiatsu5 = r.Shiatsu[5];
    d.rdShiatsu2b = r.Shiatsu[2];
    d.rdSigmaCa = r.Kyoyou[2];
    d.rdTauCa = r.Kyoyou[3];
    d.rdKyoyou4 = r.Kyoyou[4];
    d.rdTauOa = r.Kyoyou[5];
    d.rdSigmaSa = r.Kyoyou[6];
    for (int i = 0; i < 3; ++i) {
        d.rdMmax[i] = r.Mmax[i];
        d.rdSmax[i] = r.Smax[i];
        d.rdTekkinHi[i] = r.TekkinHi;
    }
    d.rdSiji = r.Siji;
    d.rdQ = r.q;
    d.rdSekimen = r.Sekimen;
    d.rdProductTitle = r.Han_Title;

    // Result triples: (0) and (1) from direction 1, (2) from direction 2.
    const auto result = [](std::array<double, 3>& triple, const VbArray<float, 1, 2>& values) {
        triple = {values[1], values[1], values[2]};
    };
    d.rdXm = r.MmaxX[1];
    d.rdXmRule = r.Type_MmaxSyousa;
    result(d.rdXs, r.SmaxX);
    result(d.rdMmaxc, r.mmaxc);
    result(d.rdMmaxa, r.mmaxa);
    result(d.rdSmaxc, r.smaxc);
    result(d.rdSmaxa, r.smaxa);
    result(d.rdAs1, r.As1);
    result(d.rdAs2, r.As2);
    result(d.rdMmaxHoseiMae, r.MmaxHoseiMae);
    result(d.rdMmaxHoseichiHari, r.MmaxHoseichiHari);
    result(d.rdMmaxHoseichi10, r.MmaxHoseichi10);
    result(d.rdMmaxHoseichi, r.MmaxHoseichi);
    d.rdJEo = r.J_Eo;
    d.rdJAlfa = r.J_Alfa;
    d.rdJBv = r.J_Bv;
    d.rdJAv = r.J_Av;
    d.rdJBv2 = r.J_Bv;
    d.rdJEo2 = r.J_Eo;
    d.rdJAlfa2 = r.J_Alfa;

    d.rdPunchA = r.S_A;
    d.rdAa = r.S_AA;
    d.rdSba1 = r.S_Sba1;
    d.rdSba2 = r.S_Sba2;
    d.rdSigmaB = r.S_Sb;
    d.rdSigmaBa = r.S_Sba;
    d.rdOUp = r.O_up;
    d.rdOTp = r.O_Tp;
    d.rdPHaba = r.PHaba;
    d.rdPNut = r.PNut;
    d.rdPAna = r.PAna;
    d.rdPp = r.P_p;
    d.rdPM = r.P_M;
    d.rdPAtsusa = r.PAtsusa;
    d.rdPtd = r.P_td;
    d.rdPlateSsa = r.P_Ssa;
    d.rdPHAna = r.PHAna;
    d.rdPHAtsusa = r.PHAtsusa;
    d.rdPTsa = r.P_Tsa;
    d.rdPHZH = r.PHZH;
    d.rdPHZp = r.PHZp;
    d.rdPSs = r.P_Ss;
    // The KTB plate's check and the SSL plate's bending by the theory of
    // circular plates: the Word chapters of both plates print these.
    d.rdPKTBAs = r.PKTB_As;
    d.rdPKTBTau = r.PKTB_Tau;
    d.rdPKTBM = r.PKTB_M;
    d.rdPKTBZ = r.PKTB_Z;
    d.rdPKTBSigma = r.PKTB_Sigma;
    d.rdPSayou = r.PSayou;
    d.rdPPoason = r.PPoason;
    d.rdPAncplateAna = r.PAncplateAna;
    d.rdPPs = r.P_Ps;
    d.rdPMaxMr = r.P_MaxMr;
    d.rdPMaxMt = r.P_MaxMt;
    d.rdPMaxMrR = r.P_MaxMrR;
    d.rdPMaxMtR = r.P_MaxMtR;
    d.rdPNeedh = r.p_Needh;
    d.rdGJiban = r.G_Jiban;
    d.rdGTL = r.G_TL;
    d.rdGTLX = r.G_TL_X;

    // The chosen rows' results: (0) and (1) from direction 1, (2) from
    // direction 2, as the other result triples.
    const PrnHaikinChosen& one = d.PrnHaikin[0].Chosen;
    const PrnHaikinChosen& two = d.PrnHaikin[1].Chosen;
    d.rdResPhi = {one.BarDiameter, one.BarDiameter, two.BarDiameter};
    d.rdResLd = {one.AnchorageLength, one.AnchorageLength, two.AnchorageLength};
    d.rdResStirrup = {one.StirrupName, one.StirrupName, two.StirrupName};
    d.rdResInvBeta = lib.ReportElasticLength;

    // List rows: (0) and (1) from direction 1, (2) from direction 2.
    for (int row = 0; row < 12; ++row) {
        const double one = ListSpacing(d.PrnHaikin[0].List[row].SpacingText);
        d.rdListSpacing[row] = {one, one, ListSpacing(d.PrnHaikin[1].List[row].SpacingText)};
    }
}

} // namespace tarvek::reaction::bodyreports

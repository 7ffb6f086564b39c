#pragma once
// What the result windows leave for the reports and the drawing hand-off: the
// chosen-row record and the result lists of the allowable-stress window per
// beam direction, the copies of the limit-state list and of its ticked item,
// the chosen precast product, the GRASP body's values, and the two flags of
// a report run. The report
// code reads the block after the window has filled it; the windows never read
// it back for their own display.

#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/ProductResult.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tarvek::reaction {

// The ticked row of one beam direction.
struct PrnHaikinChosen {
    std::string TensionName;
    std::int16_t TensionCount = 0;
    float As = 0;
    float TensionBarArea = 0;
    float TensionBarPerimeter = 0;
    std::string CompressionName;
    std::int16_t CompressionCount = 0;
    float As2 = 0;
    float CompressionBarArea = 0;
    float CompressionBarPerimeter = 0;
    float SigmaS = 0;
    float SigmaS2 = 0;
    float SigmaC = 0;
    float TauC = 0;
    float TauO = 0;
    std::string StirrupName;
    std::int16_t StirrupLegs = 0;
    float StirrupBarArea = 0;
    std::int16_t StirrupSpacing = 0;
    float ShearConcrete = 0;
    float ShearStirrups = 0;
    float StirrupArea = 0;
    float AsOverB = 0;
    float P = 0;
    float K = 0;
    float J = 0;
    float KOver2p = 0;
    float DepthX = 0; // neutral-axis depth x of a double reinforcement
    float StirrupAreaNeeded = 0;
    float BarDiameter = 0;
    float AnchorageLength = 0;
    bool OverallPasses = false;
    bool ShearReinforced = false;
    bool operator==(const PrnHaikinChosen&) const = default;
};

// One shown row of the result list.
struct PrnHaikinListEntry {
    std::string SingleName;
    double SingleCount = 0;
    double SingleAs = 0;
    std::string DoubleName;
    double DoubleCount = 0;
    double DoubleAs = 0;
    std::string CompressionName;
    double CompressionCount = 0;
    double CompressionAs = 0;
    double SigmaS = 0;
    double SigmaS2 = 0;
    double SigmaC = 0;
    double TauC = 0;
    double TauO = 0;
    std::string StirrupText;
    std::string SpacingText;
    bool ShearReinforced = false;
    bool OverallPasses = false;
    bool operator==(const PrnHaikinListEntry&) const = default;
};

struct PrnHaikinDirection {
    PrnHaikinChosen Chosen;
    std::array<PrnHaikinListEntry, 12> List{};
    int ListCount = 0; // entries 1..ListCount are rows; the rest are empty
};

// What the GRASP result window hands to the GRASP report besides the body
// record and the rebar record of direction 1: the member names, the steel
// plate's values and the geometry (m), the RC plate's bearing area and the
// selection-sheet flag.
struct GraspReportBlock {
    std::string RcName;
    std::string SteelPlateName;
    std::string LowerPlateName;
    double PlatePressure = 0;      // qt
    double GroundUltimate = 0;     // qu
    double RequiredRebarArea = 0;  // As,req
    double PlateMoment = 0;        // M2
    double PlateShear = 0;         // S2
    double PlateBendingStress = 0; // σs1
    double PlateShearStress = 0;   // τs1
    double RcOverhang = 0;         // a1
    double PlateSide = 0;          // b
    double PlateHalf = 0;          // b/2
    double PlateThickness = 0;     // t
    double LowerPlateHalf = 0;     // D/2
    double LowerPlateSide = 0;     // D
    double PlateOverhang = 0;      // a2
    double RcSide = 0;             // B
    double PlateArea = 0;          // A2
    double PlateLineLoad = 0;      // w2
    double BearingArea = 0;        // A, printed "ARC"
    bool SelectionSheets = false;  // "受圧板選定書" ticked
    bool Representative = false;   // a member adopted is a factory row of representative values
    bool operator==(const GraspReportBlock&) const = default;
};

struct ResultReportData {
    std::array<PrnHaikinDirection, 2> PrnHaikin{}; // beam directions 1 and 2
    std::shared_ptr<CResSeinouList> SeinouList;    // copy before the list print
    std::shared_ptr<CResSeinouItem> SeinouItem;    // copy before the report and the drawing hand-off
    productresult::SelectedProductBlock SelectedProduct;
    GraspReportBlock Grasp;
    bool AutomaticPrint = false; // a report of a search result is running
    bool WordCancelled = false;  // the user stopped the Word output

    // ---- the body as the report pages read it, copied from the body record
    // by LoadReportData (reaction/engine/reports/ReportData.h) before every
    // report. Integer choices of the record are kept plus one ("codes", 1 =
    // the first choice). A triple holds (1) direction 1, (2) direction 2 and
    // (0) the value of load sharing by both directions.
    std::string rdChikumei, rdSokusenmei, rdBikou;
    std::int16_t rdBodyType = 0;
    std::string rdFrameMaterial;
    std::int16_t rdIsSiji = 0;
    double rdTd = 0, rdTdDash = 0;
    std::int16_t rdHoseiCode = 0;
    double rdHoseiH = 0, rdHoseiV = 0;
    std::int16_t rdStructCode = 0, rdRebarCode = 0, rdShareCode = 0, rdSectionCode = 0;
    std::int16_t rdLhCode = 0, rdLwCode = 0, rdWCode = 0;
    std::int16_t rdLoadShareCode = 0, rdShearStressCode = 0, rdAreaCode = 0, rdHaribaCode = 0, rdSendanCode = 0;
    std::int16_t rdMmaxCode = 0, rdSmaxCode = 0, rdMmaxHoseiCode = 0, rdMmaxHoseiLimitCode = 0;
    std::int16_t rdPlateCode = 0, rdPIsCalc = 0;
    // frame geometry
    double rdSpanCount1 = 0, rdSpanCount2 = 0, rdSpan1 = 0, rdSpan2 = 0;
    double rdOverhangA1 = 0, rdOverhangA2 = 0, rdOverhangB1 = 0, rdOverhangB2 = 0;
    double rdLength1 = 0, rdLength2 = 0;
    double rdOverhangMax1 = 0, rdOverhangMin1 = 0, rdOverhangMax2 = 0, rdOverhangMin2 = 0;
    double rdL1a = 0, rdL1b = 0, rdL2a = 0, rdL2b = 0, rdLen1 = 0, rdLen2 = 0;
    double rdHonsuu1 = 0;
    // section shape triples; (0) is direction 2's when only direction 2 carries
    std::array<double, 3> rdB{}, rdH{}, rdD{}, rdDc{}, rdI{}, rdBeta{};
    double rdBlockB = 0, rdBlockH = 0;
    double rdLh = 0, rdLw = 0, rdW0 = 0, rdW1 = 0, rdW2 = 0;
    double rdP1 = 0, rdP1Copy = 0, rdP2 = 0;
    double rdShareRatio1 = 0, rdShareRatio2 = 0;
    double rdJiban = 0, rdHariDan = 0;
    double rdAlfaLimit1 = 0, rdAlfaLimit1a = 0, rdAlfaLimit2 = 0;
    double rdVirtualBeamWidth = 0;
    // allowables and checks
    double rdSigmaCk = 0, rdShiatsu2 = 0, rdShiatsu3 = 0, rdShiatsu4 = 0, rdShiatsu5 = 0, rdShiatsu2b = 0;
    double rdSigmaCa = 0, rdTauCa = 0, rdKyoyou4 = 0, rdTauOa = 0, rdSigmaSa = 0;
    std::array<double, 3> rdMmax{}, rdSmax{}, rdTekkinHi{};
    double rdSiji = 0, rdQ = 0, rdSekimen = 0;
    double rdXm = 0;
    // How rdXm was chosen: 0 given, 1 b/2, 2 b/2 + h/2 (Type_MmaxSyousa).
    int rdXmRule = 0;
    std::array<double, 3> rdXs{};
    std::array<double, 3> rdMmaxc{}, rdMmaxa{}, rdSmaxc{}, rdSmaxa{}, rdAs1{}, rdAs2{};
    std::array<double, 3> rdMmaxHoseiMae{}, rdMmaxHoseichiHari{}, rdMmaxHoseichi10{}, rdMmaxHoseichi{};
    double rdJEo = 0, rdJAlfa = 0, rdJBv = 0, rdJAv = 0, rdJBv2 = 0, rdJEo2 = 0, rdJAlfa2 = 0;
    // punching shear and the anchor plate
    double rdPunchA = 0, rdAa = 0, rdSba1 = 0, rdSba2 = 0, rdSigmaB = 0, rdSigmaBa = 0;
    double rdOUp = 0, rdOTp = 0;
    double rdPHaba = 0, rdPNut = 0, rdPAna = 0, rdPp = 0, rdPM = 0, rdPAtsusa = 0, rdPtd = 0, rdPlateSsa = 0;
    double rdPHAna = 0, rdPHAtsusa = 0, rdPTsa = 0, rdPHZH = 0, rdPHZp = 0, rdPSs = 0;
    // GRASP
    double rdGJiban = 0, rdGTL = 0, rdGTLX = 0;
    std::string rdProductTitle;
    // The list rows' spacings per row (1..12 as 0..11) and column (0) and
    // (1) direction 1, (2) direction 2, from the rows' spacing texts.
    std::array<std::array<double, 3>, 12> rdListSpacing{};
    // the KTB, SSL and association plates and the rebar results
    double rdPKTBAs = 0, rdPKTBTau = 0, rdPKTBM = 0, rdPKTBZ = 0, rdPKTBSigma = 0;
    double rdPSayou = 0, rdPPoason = 0, rdPAncplateAna = 0, rdPPs = 0;
    double rdPMaxMr = 0, rdPMaxMt = 0, rdPMaxMrR = 0, rdPMaxMtR = 0, rdPNeedh = 0;
    std::array<double, 3> rdResPhi{}, rdResLd{};
    std::array<std::string, 3> rdResStirrup{}; // empty or blanks: no stirrups
    // 1/β of direction 1 (m, two decimals) from the elastic-foundation load
    // sharing by ratios; 0 when no such sharing ran.
    double rdResInvBeta = 0;
};

} // namespace tarvek::reaction

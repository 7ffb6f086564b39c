#pragma once
// The result records of the anchor calculation: typCALRES, the library's own
// row per inclination row and tendon entry, and the two rows handed to the
// main program, TypKekka and typ_Anc. All start all zero; the calculation
// and the result table fill what they name.

#include "anchorcalc/engine/AncRecords.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::anchor {

// Anchor data of one result for the drawings and the cost estimate. The main
// program copies these rows out as 128-byte blocks, so the field order and
// widths are those of the published layout.
struct typ_Anc {
    std::int16_t Int_Stdd1 = 0;      // tendon type + 1
    std::int16_t Int_Stdd2 = 0;      // specification number + 1
    std::int16_t Int_StepNumAnc = 0; // anchor rows (1 for the horizontal-force case)
    std::int16_t Int_StepNumframe = 0;
    float Sgl_HorzSpace = 0.0f;    // horizontal spacing
    std::int16_t TDCODENUM = 0;    // TD_CODE
    std::int16_t TDMECODENUM = 0;  // TD_MECODE
    std::int16_t TDSTCODE = 0;     // TD_STCODE
    std::int16_t TDSTNUMCODE = 0;  // copy of TDMECODENUM
    std::int16_t Int_DataNum = 0;  // number of rows
    float Sgl_FixL = 0.0f;         // anchor body length La
    std::uint8_t Byt_PullType = 0; // bytTensType, 1 for 2
    std::array<float, 2> Sgl_Td{}; // Td in the entry of the unit flag
    std::int16_t Sgl_FreeL = 0;    // Integer despite its name
    std::int16_t Int_DigFAI = 0;   // drilling diameter (mm)
    std::uint8_t byt_BindType = 0;
    std::uint8_t Byt_SI = 0;      // unit flag
    float Sgl_RestL = 0.0f;       // extra length of the specification
    float Sgl_MansL = 0.0f;       // SEEE minimum-length part a
    float sgl_RingL = 0.0f;       // SEEE minimum-length part c
    std::int16_t intTdPltLeg = 0; // plate side length
    float Sgl_PlateThick = 0.0f;
    float sngTdPltH = 0.0f; // plate hole diameter
    float sgl_Nut = 0.0f;   // head / nut diameter
    float Sgl_TeiL = 0.0f;  // SEEE minimum-length part b
    std::uint8_t byt_NType = 0;
    std::int32_t lng_OPCLen = 0;    // OPC load-bearing body length
    std::uint8_t byt_Extention = 0; // SSL-CE: number of 500 mm additions
    float sngHeisoku = 0.0f;        // expansion length
    float sngSSLShiatu = 0.0f;      // bearing body length
    float sglInjectionKei = 0.0f;   // injection pipe diameter dt
    float sglRSITauR = 0.0f;
    float sglRSIMansL = 0.0f; // manchette length
    std::int16_t TeityakuType = 0;
    std::int16_t LiftoffIndex = 0;
    std::int16_t FixingIndex = 0;
    float KUSABI_SentanLen = 0.0f; // wedge: tip fixed length (m)
    float KUSABI_la = 0.0f;        // wedge: la rounded to 0.2 m

    bool operator==(const typ_Anc&) const = default;
};
static_assert(sizeof(typ_Anc) == 128, "typ_Anc is copied out as 128-byte blocks");

// One result row for the main program (automatic layout search, lists).
struct TypKekka {
    std::int16_t Dansuu = 0;  // anchor rows
    float Kankaku = 0.0f;     // horizontal spacing
    float TateKankaku = 0.0f; // not set by this library
    float Anckeikaku = 0.0f;  // inclination alpha (degrees)
    float AncRyoku = 0.0f;    // Td
    std::string Syubetu;      // tendon-type title
    std::string Tendon;       // specification designation
    float Tei_lsa = 0.0f;
    float Tei_la = 0.0f;
    float Kettei_La = 0.0f;
    std::int16_t QSAL2Hantei = 0; // QSA: 1 when the required bond length exceeds the body
    float sngL2 = 0.0f;           // QSA: tendon-side length
    std::int16_t Kensuu = 0;      // not set by this library
    double mikakekei = 0.0;       // apparent perimeter
    double sakukoukei = 0.0;      // drilling diameter
    std::string strAncMethod;
    std::string strKouzaiSyubetu;
    std::string strAncSyubetu;     // at most 50 bytes
    std::int16_t intKekkaType = 0; // layout kind of the result
    std::string strKasetuEikyu;    // anchor rank text
    std::string strKouka;          // effect text
    float sngTd = 0.0f;            // Td as computed
    std::string strKekkaTendon;    // "規格なし" or the designation (at most 9 bytes)
    std::int16_t intTaikataiNum = 0;
    float snghr = 0.0f; // wedge: tip length; else expansion length
    float sngShiatutai = 0.0f;
    float Tei_lsaDash = 0.0f; // repeated injection: injection-pipe bond length
    double AshibaArea = 0.0;  // not set by this library
    std::int16_t ErrNo = 0;   // kept for the main program's own codes
    double theta = 0.0;       // slip-surface angle

    bool operator==(const TypKekka&) const = default;
};

// The tendon-bond-length group of a result row (copied as a whole).
struct typLsaGroup {
    std::int16_t intLsaCase = 0;
    std::int32_t lngLsa = 0;
    float sngLsa = 0.0f;
    std::int16_t intLsaErr = 0;

    bool operator==(const typLsaGroup&) const = default;
};

// The ground-bond-length group of a result row (copied as a whole).
struct typLaGroup {
    std::int16_t intLaCase = 0;
    std::int32_t lngLa = 0;
    float sngLa = 0.0f;
    std::int16_t intLaErr = 0;
    float sngLaReq = 0.0f;
    float sngLaRnd = 0.0f;
    float sngLaDes = 0.0f;

    bool operator==(const typLaGroup&) const = default;
};

// The library's result row: one per inclination row and tendon entry.
// Lengths in m unless noted; cm/mm values are cm in gravitational units and
// mm in SI.
struct typCALRES {
    std::int16_t intTenStatus = 0;  // -1 no usable specification, 0 normal, 1 no larger one
    std::int16_t intSpecShift = 0;  // steps away from the design specification
    std::int16_t intCheck = 0;      // check mark of the table row
    typTENINF usrTendon;            // intStaNo = tendon type of the chosen specification
    std::int16_t intIncNo = 0;      // inclination row
    std::int16_t intTmstHead = 0;   // method-row cache index of (intCode, 0)
    std::int16_t intTmstMethod = 0; // method-row cache index of (intCode, intMeCode)
    std::int16_t intTendonNo = 0;   // tendon-row cache index
    std::int16_t intTdNum = 0;      // TD_NUM of the chosen specification
    std::int16_t intMethodKind = 0; // 0..23
    double dblAngle = 0.0;          // alpha + theta
    float sngForceM = 0.0f;
    float sngTd = 0.0f;
    float sngForceMCalc = 0.0f;
    // tendon-bond-length group
    std::int16_t intLsaCase = 0;
    std::int32_t lngLsa = 0;
    float sngLsa = 0.0f;
    std::int16_t intLsaErr = 0;
    // ground-bond-length group
    std::int16_t intLaCase = 0;
    std::int32_t lngLa = 0;
    float sngLa = 0.0f;
    std::int16_t intLaErr = 0;
    float sngLaReq = 0.0f;
    float sngLaRnd = 0.0f;
    float sngLaDes = 0.0f;      // anchor body length La; 0 without a specification
    float sngFreeLen = 0.0f;    // free length Lf from the table (0 = none)
    std::int16_t intAdjust = 0; // unit types: 0 none, 1 La raised, 2 more units
    std::int16_t intTendonNoOrg = 0;
    typLsaGroup usrLsaOrg;  // unit types: before the adjustment
    typLaGroup usrLaOrg;    // unit types: before the adjustment
    typLsaGroup usrLsaBond; // SEEE: from the bond formula
    float sngLsaMin = 0.0f;
    std::uint8_t bytAddStep = 0; // SSL-CE: number of 500 mm additions
    std::int32_t lngAddLen = 0;  // SSL-CE: added length (mm)
    float sngBearArea = 0.0f;
    float sngLreq = 0.0f;
    float sngLbody = 0.0f;
    float sngLtotal = 0.0f;
    float sngPuCalc = 0.0f;
    float sngPa = 0.0f;
    float sngSslF = 0.0f;
    float sngExpLen = 0.0f;
    TypDetailItemInf usrDetail;
    std::int32_t lngLt = 0;
    float sngLt = 0.0f;
    float sngTau10 = 0.0f;
    float sngWedgeC1 = 0.0f;
    float sngWedgeC2 = 0.0f;
    float sngWedgeK = 0.0f;
    float sngWedgeK375 = 0.0f;
    float sngWedgeP = 0.0f;
    float sngWedgeLa1Mm = 0.0f;
    float sngWedgeLa1 = 0.0f;
    float sngWedgeLa2Mm = 0.0f;
    float sngWedgeLa2 = 0.0f;
    float sngWedgeLa = 0.0f;
    float sngWedgeLaStep = 0.0f;
    float sngWedgeTipCalc = 0.0f;
    float sngWedgeTip = 0.0f;
    float sngWedgeTotal = 0.0f;

    bool operator==(const typCALRES&) const = default;
};

// Whole-group copies of a row's two length groups.
typLsaGroup GetLsaGroup(const typCALRES& row);
void SetLsaGroup(typCALRES& row, const typLsaGroup& g);
typLaGroup GetLaGroup(const typCALRES& row);
void SetLaGroup(typCALRES& row, const typLaGroup& g);

} // namespace tarvek::anchor

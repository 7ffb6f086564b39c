#pragma once
// The two records that describe one reaction body of a design case (the
// user's inputs and the results of the last calculation alike) and the
// anchor indices they carry; the older layouts of both records are in
// HanOldRecords.h.
//
// The main program keeps one typHanInf and one typHan2Inf per case and
// stores them in its project data file field by field in declaration order,
// so the order and the widths below are a contract with it: forEachField
// lists the fields in exactly that order (arrays element by element, the
// first index of a two-dimensional array fastest as the file stores it,
// member records inline) for the writer and reader of that file. 16-bit booleans are int16_t holding -1 or 0.
//
// Every record default-constructs blank: numbers 0, texts empty, variants
// empty. That is the start of an old record being lifted as much as of a new
// case; the defaults of a new case are made by clsHanryoku::DataInit.
//
// The arrays keep the bounds the stored records have (1 To 2, 0 To 2 ...)
// and are indexed by them. Of a two-dimensional array whose one factor is 1
// (Kyoyou, Shiatsu, G_Select, G_Ouryokudo) only the other index is kept.

#include "common/VbArray.h"
#include "common/VbVariant.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace tarvek::reaction {

// A variant field of a record: empty, or one tagged value of a Variant type
// (Integer, Long, Single, Double, String, Null, Boolean, Currency, Date,
// Byte), each kept as its own type. The stored record gives it 16 bytes
// whatever it holds.
using HanVariant = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string, VbNull,
                                VbBoolean, VbCurrency, VbDate, std::uint8_t>;

// The anchor chosen for a case: six catalogue indices, -1 meaning none. This
// library only resets them; the main program fills and reads them.
struct typSelectAncIndex {
    // index of the tendon steel kind
    std::int16_t IndexKouzai{};
    // index of the anchor method
    std::int16_t IndexKouhou{};
    // index of the specification
    std::int16_t IndexKikaku{};
    // index of the designation
    std::int16_t IndexYobina{};
    // index of the bearing plate
    std::int16_t IndexPlate{};
    // index of the nut
    std::int16_t IndexNut{};

    bool operator==(const typSelectAncIndex&) const = default;
};

// The reaction body of one case (1308 bytes in memory, 205 fields).
struct typHanInf {
    // district name (地区名) of the case; printed on the reports
    std::string Chikumei{};
    // survey-line name (測線名)
    std::string Sokusenmei{};
    // remarks (備考)
    std::string Bikou{};
    // reduce the design anchor force acting on the body by the oblique angles (1 yes, 0 no)
    std::int16_t Hosei{};
    // oblique angle ψ in the horizontal direction ("水平方向　ψ"), degrees
    float Hosei_H{};
    // oblique angle ζ in the cross direction ("横断方向　ζ"), degrees
    float Hosei_V{};
    // body type 0 to 23
    std::int16_t Type_Han{};
    // index of the chosen sprayed-frame material in the material list of the settings dialog
    std::int16_t FukitukeZaiIndex{};
    // name of the sprayed-frame material (吹付材); the frame-material name of body type 1
    std::string FukitukeZai{};
    // design method of crib frames: 0 limit state design, 1 allowable stress design
    std::int16_t WakuCalcType{};
    // name of the body type, the list name of Type_Han; shown in window captions
    std::string Han_Title{};
    // PC frame: element 0 the product sub-type
    VbArray<std::int16_t, 0, 1> Type_PC{};
    // PUC plate: element 0 the product sub-type
    VbArray<std::int16_t, 0, 2> Type_PUC{};
    // fit-frame product sub-type
    std::int16_t Type_FIT{};
    // FFU plate product sub-type
    std::int16_t Type_FFU{};
    // limit value; kept with the record, not used by the calculations of this subsystem
    float AlfaLimit1{};
    // limit value; kept with the record, not used by the calculations of this subsystem
    float AlfaLimit2{};
    // structure model of the beams ("構造モデル"): 0 the anchor positions as supports
    // ("アンカー打設位置を支点とする方法"), 1 a beam ...
    std::int16_t Kouzou{};
    // beam directions that carry the load: 0 both ("縦・横"), 1 vertical beams only ("縦のみ"), 2 horizontal beams ...
    std::int16_t Buntan{};
    // load length of the vertical beams: 0 the whole beam length ("縦梁の全長で均等配分"), 1 the span
    // ("スパンで均等配分")
    std::int16_t Type_lh{};
    // load length of the horizontal beams: 0 the whole beam length, 1 the span
    std::int16_t Type_lw{};
    // how the beam load is worked out (0 equal for both beams without the crossings, 1 equal with the crossings, ...
    std::int16_t Type_w{};
    // load-sharing ratios of the two directions: items 1 and 2 used (beam length capped by the elastic length ...
    VbArray<float, 1, 4> BuntanRitsu{};
    // load sharing on an elastic foundation: 0 two-way beams with sharing ratios ("二方向の梁(分担率を使用する)"), 1
    // one-way ...
    std::int16_t KajuuBuntan{};
    // coefficient of subgrade reaction k ("地盤反力係数"): in units of 10^4 kN/m3 in SI, kgf/cm3 in gravitational units
    float Jiban{};
    // elastic modulus E of the beam ("梁の弾性係数"): in units of 10^7 kN/m2 in SI, 10^5 kgf/cm2 in gravitational units
    float HariDan{};
    // virtual beam width formula of plates and blocks, 0 to 8
    std::int16_t Type_Harihaba{};
    // allowable bearing capacity of the ground qa ("地盤の許容支持力"), kN/m2
    float Siji{};
    // check the allowable bearing capacity of the ground ("地盤の許容支持力の検討する")
    std::int16_t IsSiji{};
    // input of the subgrade-reaction calculation ("地盤反力係数の算出"): vertical loading area Av
    // ("鉛直方面の載荷面積", m2)
    float J_Av{};
    // subgrade-reaction calculation: converted loading width Bv = √Av (m)
    float J_Bv{};
    // subgrade-reaction calculation: deformation modulus of the ground Eo ("地盤の変形係数")
    float J_Eo{};
    // subgrade-reaction calculation: factor α
    float J_Alfa{};
    // subgrade-reaction calculation: Kvo = α·Eo / 30 ("Kvo ＝ 1/30･α･Eo ＝")
    float J_Kvo{};
    // allowable stresses, items 1 to 6: σck, σca, τca, τpa, τoa, σsa
    VbArray<float, 1, 6> Kyoyou{};
    // shear stress τc checked: 0 mean shear stress ("平均せん断応力度", Smax / (b·d)), 1 maximum shear stress ...
    std::int16_t Type_SendanOuryoku{};
    // formula of the shear force Sc carried by the concrete: 0 τa·b·d·j / 2, 1 τa·b·d / 2
    std::int16_t Type_Sendan{};
    // check position x of the shear force ("照査位置"): 0 the given distance SmaxSyousa, 1 b/2, 2 b/2 + h/2
    std::int16_t Type_SmaxSyousa{};
    // given distance x of the shear check, mm
    float SmaxSyousa{};
    // check position x of the shear force per direction (m); written by the calculation
    VbArray<float, 1, 2> SmaxX{};
    // check position x of the bending moment: 0 the given distance MmaxSyousa, 1 b/2, 2 b/2 + h/2
    std::int16_t Type_MmaxSyousa{};
    // given distance x of the moment check, mm
    float MmaxSyousa{};
    // check position x of the bending moment per direction (m); written by the calculation
    VbArray<float, 1, 2> MmaxX{};
    // formula set of the maximum bending moment: 0 "全国特定法面保護協会 (H15 計算例)", 1 "フリーフレーム協会
    // (計算例)", 2 "土木学会構造力学公式集"
    std::int16_t Type_Mmax{};
    // formula set of the maximum shear force, same choices as Type_Mmax
    std::int16_t Type_Smax{};
    // correct the maximum bending moment ("最大曲げモーメントを補正する")
    std::int16_t MmaxHosei{};
    // limit the correction to 10 % of Mmax ("補正値はＭｍａｘの１０％以内")
    std::int16_t MmaxHoseiLimit{};
    // design anchor force Td per anchor
    float SekkeiAnchor{};
    // design anchor force acting on the body Td' (Td reduced by the oblique angles when Hosei is 1, else Td)
    float HoseiAnchor{};
    // rebar arrangement: 0 single reinforcement, 1 double reinforcement
    std::int16_t Type_Haikin{};
    // ratio of compression to tension steel of double reinforcement
    float TekkinHi{};
    // frame geometry, 2 directions (1 vertical beams, 2 horizontal beams) × 5 items: 1 number of spans n, 2 span ...
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    // beam sections: 0 one section for both directions, 1 different sections (異形断面)
    std::int16_t Type_Danmen{};
    // beam section, 2 directions × 6 items: 1 width b (mm), 2 height h (mm), 3 effective depth d (mm), 4 cover ...
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    // bearing check under the plate, 5 items: 1 σck, 2 plate width u (mm), 3 anchor box-out diameter D (mm), 4 ...
    VbArray<float, 1, 5> Shiatsu{};
    // formula of the total concrete area A of the bearing check (0 from b1 alone, 1 from b1 and b2)
    std::int16_t Type_Menseki{};
    // arrangement length of the bars: 0 entered directly ("直接入力"), 1 computed from the cover to the bar centre ...
    std::int16_t Type_CalcHaitiLen{};
    // bar arrangement, 2 directions × 2 items: 1 arrangement length (mm), 2 cover to the bar centre (mm)
    VbArray2<float, 1, 2, 1, 2> HaitiLenKeijyou{};
    // allowable bending stress σsa of the anchor plate: 0 long-term ("長期"), 1 short-term ("短期")
    std::int16_t PKyoyou{};
    // anchor-plate check formula: 0 "日本アンカー協会", 1 "SEEEグランドアンカー研究会", 2 "KTB協会", 3
    // "SSLアンカー協会"
    std::int16_t PPlate{};
    // anchor-plate thickness t (mm)
    float PAtsusa{};
    // anchor head or nut diameter D2 (mm)
    float PNut{};
    // hole diameter c of the plate (mm)
    float PAna{};
    // anchor-plate width u (mm)
    float PHaba{};
    // anchor-plate value kept with the record and handed to the reports
    float PHAna{};
    // anchor-plate value kept with the record and handed to the reports
    float PHAtsusa{};
    // anchor-plate value kept with the record and handed to the reports
    float PHZH{};
    // anchor-plate value kept with the record and handed to the reports
    float PHZp{};
    // anchor-plate value kept with the record
    float PRAtsusa{};
    // range c of the distributed load on the plate ("分布荷重の作用範囲"), mm
    float PSayou{};
    // Poisson's ratio νs of the plate
    float PPoason{};
    // hole diameter of the anchor plate for the SSL formula (mm)
    float PAncplateAna{};
    // check the anchor plate ("アンカープレートを検討する")
    std::int16_t PIsCalc{};
    // GRASP: chosen row of the lower base-plate table (0-based)
    std::int16_t G_Type_Saku{};
    // GRASP: first tensioning load Tt
    float G_TL{};
    // GRASP: Tt as a percentage of the design anchor force (default 30)
    std::int16_t G_TL_X{};
    // GRASP: limit bearing capacity of the ground ("地盤の限界支持力")
    float G_Jiban{};
    // GRASP: allowable stresses of the steel of the base plate ("鋼材の応力度"), element (1, 1) bending and (1, 2)
    // shear
    VbArray<float, 1, 2> G_Ouryokudo{};
    // GRASP: 16 variants kept with the record; no routine of this library reads or writes them
    VbArray<HanVariant, 1, 16> G_Select{};
    // GRASP: 7 values kept with the record; the GRASP calculation overwrites element 1
    VbArray<float, 1, 7> G_Space{};
    // GRASP: 7 values kept with the record
    VbArray<float, 1, 7> G_Tekkin{};
    // GRASP: RC plate side, as text
    std::string G_RC_B{};
    // GRASP: RC plate thickness, as text
    std::string G_RC_t{};
    // GRASP: base plate side, as text
    std::string G_BP_B{};
    // GRASP: base plate thickness, as text
    std::string G_BP_t{};
    // GRASP: number of main bars, as text
    std::string G_TekkinNum{};
    // steel wale: design anchor force Td; a new case starts not entered
    float KH_Td{};
    // steel wale: number of spans; a new case starts not entered
    std::int16_t KH_ln{};
    // steel wale: span length (m); a new case starts not entered
    float KH_l{};
    // steel wale: left overhang ("左張出し長", m); a new case starts not entered
    float KH_ll{};
    // steel wale: right overhang ("右張出し長", m); a new case starts not entered
    float KH_lr{};
    // steel wale: anchor inclination ("アンカー傾角", degrees); a new case starts not entered
    float KH_alfa{};
    // steel wale: bracket spacing ("ブラケット間隔", m); a new case starts not entered
    float KH_LB{};
    // steel wale: eccentric distance n of the load point (mm); a new case starts not entered
    float KH_n{};
    // steel wale: eccentric distance m of the load point (mm); a new case starts not entered
    float KH_m{};
    // steel wale: member section, 0 H-section ("Ｈ形鋼"), 1 channel ("溝形鋼")
    std::int16_t KH_Kouzai{};
    // steel wale: number of members of a set
    std::int16_t KH_Honsuu{};
    // steel wale: corrosion allowance ("腐食しろ", mm)
    float KH_Sabishiro{};
    // steel wale: allowable stress, 0 long-term ("長期"), 1 short-term ("短期")
    std::int16_t KH_Kyoyou{};
    // steel wale: load, 0 distributed ("等分布荷重"
    std::int16_t KH_Sayou{};
    // steel wale: extra length of the wale on one side ("腹起こし余裕長(片側)", m); a new case starts not entered
    float KH_YoyuuNaga{};
    // steel wale: eccentric distances n, m, 0 computed ("自動算出"), 1 entered ("直接入力")
    std::int16_t KH_nmCalcType{};
    // steel wale: dimension d3 (mm) from which the eccentric distances n and m are computed when KH_nmCalcType is 0; a
    // new case starts not entered
    float KH_d3{};
    // steel wale: steel grade ("鋼材種別")
    std::int16_t KH_KouzaiType{};
    // ground pressure under the body (whole kN/m2 in SI, tf/m2 with one decimal in gravitational units)
    float q{};
    // contact area of the body with the ground (m2); written by the calculation
    float Sekimen{};
    // tributary length of the vertical beam (m); written by the calculation
    float lh{};
    // tributary length of the horizontal beam (m); written by the calculation
    float lw{};
    // line load per metre, index 0 governing, 1 and 2 by direction; written by the calculation
    VbArray<float, 0, 2> w{};
    // point load, index 0 governing, 1 and 2 by direction (elastic-foundation model); written by the calculation
    VbArray<float, 0, 2> p{};
    // maximum bending moment, index 0 governing, 1 and 2 by direction; written by the calculation
    VbArray<float, 0, 2> Mmax{};
    // bending moment in the span per direction; written by the calculation
    VbArray<float, 1, 2> mmaxc{};
    // bending moment at the end (overhang) per direction; written by the calculation
    VbArray<float, 1, 2> mmaxa{};
    // moment correction used, per direction; written by the calculation
    VbArray<float, 1, 2> MmaxHoseichi{};
    // the 10 % correction Mmax / 10, per direction; written by the calculation
    VbArray<float, 1, 2> MmaxHoseichi10{};
    // the correction P·h/8 for the load spread over the beam height, per direction; written by the calculation
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    // maximum moment before the correction, per direction; written by the calculation
    VbArray<float, 1, 2> MmaxHoseiMae{};
    // maximum shear force, index 0 governing, 1 and 2 by direction; written by the calculation
    VbArray<float, 0, 2> Smax{};
    // shear force in the span per direction; written by the calculation
    VbArray<float, 1, 2> smaxc{};
    // shear force at the end (overhang) per direction; written by the calculation
    VbArray<float, 1, 2> smaxa{};
    // shear force per direction; kept with the record, written by no calculation of this subsystem
    VbArray<float, 1, 2> SmaxAd{};
    // required area of the tension bars per direction; written by the calculation
    VbArray<float, 1, 2> As1{};
    // required area of the compression bars per direction (double reinforcement); written by the calculation
    VbArray<float, 1, 2> As2{};
    // bearing check: total concrete area A; written by the calculation
    float S_A{};
    // bearing check: effective plate area Aa; written by the calculation
    float S_AA{};
    // bearing check: allowable bearing stress σba; written by the calculation
    float S_Sba{};
    // bearing check: σba by the first formula; written by the calculation
    float S_Sba1{};
    // bearing check: σba by the second formula; written by the calculation
    float S_Sba2{};
    // bearing check: bearing stress σb = Td / Aa; written by the calculation
    float S_Sb{};
    // punching shear: perimeter up; written by the calculation
    float O_up{};
    // punching shear: stress τp = Td'/(up·d); written by the calculation
    float O_Tp{};
    // anchor plate: allowable bending stress σsa (from the SS400 table); written by the calculation
    float P_Ssa{};
    // anchor plate: load Px (Td'/2 or Td'/4); written by the calculation
    float P_p{};
    // anchor plate: bending moment M; written by the calculation
    float P_M{};
    // anchor plate: required thickness t'; written by the calculation
    float P_td{};
    // anchor plate: allowable shear stress τsa; written by the calculation
    float P_Tsa{};
    // anchor plate (KTB formula): perimeter of the anchor head; written by the calculation
    float P_Ss{};
    // anchor plate (KTB formula): sheared area; written by the calculation
    float PKTB_As{};
    // anchor plate (KTB formula): shear stress τ; written by the calculation
    float PKTB_Tau{};
    // anchor plate (KTB formula): bending moment; written by the calculation
    float PKTB_M{};
    // anchor plate (KTB formula): section modulus; written by the calculation
    float PKTB_Z{};
    // anchor plate (KTB formula): bending stress σ; written by the calculation
    float PKTB_Sigma{};
    // anchor plate: value kept with the record; written by no calculation of this subsystem
    float P_A0{};
    // anchor plate: value kept with the record; written by no calculation of this subsystem
    float P_A{};
    // anchor plate: value kept with the record; written by no calculation of this subsystem
    float P_NeedLs{};
    // anchor plate (SSL formula): pressure p on the annular plate; written by the calculation
    float P_Ps{};
    // anchor plate (SSL formula): maximum radial moment (Mr)max; written by the calculation
    float P_MaxMr{};
    // anchor plate (SSL formula): maximum tangential moment (Mt)max; written by the calculation
    float P_MaxMt{};
    // anchor plate (SSL formula): radius r of (Mr)max; written by the calculation
    float P_MaxMrR{};
    // anchor plate (SSL formula): radius r of (Mt)max; written by the calculation
    float P_MaxMtR{};
    // anchor plate (SSL formula): required thickness h'; written by the calculation
    float p_Needh{};
    // limit rule of the virtual beam width of plates and blocks ("仮想梁幅の制限"): 0 limited by the dimensions of the
    // ...
    std::int16_t KasouHariLimit{};
    // bracket weld location: 0 one-sided weld ("片側溶接"), 1 both-sided weld ("両側溶接")
    std::int16_t BR_typYousetsu{};
    // leg length D of the fillet weld of the lower bracket ("脚長", mm)
    float BR_Kyokutyou{};
    // factor applied to the allowable shear stress τa of the weld ("見込み許容せん断応力度の係数"); at least 0.1; a new
    // case starts not entered
    float BR_TdKeiSuu{};
    // number of brackets that carry the self-weight of the wale per anchor span
    // ("腹起こし自重を負担するブラケット枚数(アンカー1スパン分)")
    std::int16_t BR_NB1{};
    // bracket value kept with the record; no routine of this library reads or writes it
    float BR_Yousetsu{};
    // per bracket position (1 upper, 2 lower): length of the top chord AB ("上弦材の長さ", mm), or the width of the
    // ...; a new case starts not entered
    VbArray<float, 1, 2> BR_AB{};
    // per bracket position: value kept with the record
    VbArray<float, 1, 2> BR_DB{};
    // per bracket position: length of the vertical member BC ("縦材の長さ", mm), or the height of the steel plate ...;
    // a new case starts not entered
    VbArray<float, 1, 2> BR_BC{};
    // per bracket position: value kept with the record
    VbArray<float, 1, 2> BR_Sita{};
    // bracket steel ("ブラケット鋼材"): 0 angle ("山形鋼（等辺・不等辺）"), 1 steel plate ("鋼板")
    std::int16_t BR_KouzaiType{};
    // point of action DB1 of the wale's self-weight ("腹起こし自重の作用位置(DB1)"): 0 "H + w", 1 "H / 2 + w" (H the
    // height ...
    std::int16_t BR_DB1Type{};
    // per bracket position: share of the anchor load in % (defaults 0 and 100)
    VbArray<std::int16_t, 1, 2> BR_Futanritu{};
    // per bracket position: thickness w of the filler ("充填材の厚さ", mm); DB1 = H + w or H / 2 + w, DB2 = H + w; a
    // new case starts not entered
    VbArray<float, 1, 2> BR_W{};
    // number of brackets that carry the anchor load per anchor span
    // ("アンカー荷重を負担するブラケット枚数(アンカー1スパン分)")
    std::int16_t BR_NB2{};
    // per bracket position: thickness of the steel plate ("鋼板の厚さ", mm), used when BR_KouzaiType is 1
    VbArray<float, 1, 2> BR_PLt{};
    // thickness of the steel pipe pile ("鋼管杭の厚さ", mm), used when BR_KouzaiType is 1; a new case starts not
    // entered
    float BR_KuiAtu{};
    // check of the weld ("照査方法"): 0 combined stress ("合成応力"), 1 shear force only ("せん断力のみ")
    std::int16_t BR_SyousaType{};
    // the weld length equals the length of the vertical member BC of the lower bracket ("溶接長は縦材の長さ
    // BC（下部）と同じにする"
    std::int16_t BR_IsSameBC{};
    // weld length L' of the lower bracket ("溶接長", mm); at most BR_BC element 2 when entered freely; a new case
    // starts not entered
    float BR_InputYousetsu{};
    // steel pedestal: thickness of the pedestal members ("台座部材の厚さ"); a new case starts not entered
    float KD_t1{};
    // steel pedestal: position a of the load point ("作用点"), at most L = n + m; a new case starts not entered
    float KD_a{};
    // steel pedestal: the rest b = L − a, derived from KD_a; a new case starts not entered
    float KD_b{};
    // steel pedestal: member height h1 at point A ("A点の部材高"); a new case starts not entered
    float KD_h1{};
    // steel pedestal: member height h2 at point B ("B点の部材高"); a new case starts not entered
    float KD_h2{};
    // steel pedestal: member height h3 at the load point ("荷重作用点の部材高"); a new case starts not entered
    float KD_h3{};
    // bearing plate on the pedestal: diameter Dr of the anchor head or nut ("アンカーヘッド(ナット)の径"); a new case
    // starts not entered
    float KD_Dr{};
    // bearing plate on the pedestal: flange width G of the pedestal ("台座のフランジの幅"); the lever arm is X = (G −
    // Dr) / 2; a new case starts not entered
    float KD_G{};
    // bearing plate on the pedestal: hole diameter D of the plate ("プレートの孔径"); a new case starts not entered
    float KD_D{};
    // bearing plate on the pedestal: plate side length u ("プレート辺長"); a new case starts not entered
    float KD_u{};
    // bearing plate on the pedestal: plate thickness t2 ("プレート厚さ"); a new case starts not entered
    float KD_t2{};
    // steel pedestal automatic sizing ("台座寸法　自動算出"): condition G1; a new case starts not entered
    float KDcalc_G1{};
    // steel pedestal automatic sizing: condition G2; a new case starts not entered
    float KDcalc_G2{};
    // steel pedestal automatic sizing: condition E1; a new case starts not entered
    float KDcalc_E1{};
    // steel pedestal automatic sizing: condition E2; a new case starts not entered
    float KDcalc_E2{};
    // steel pedestal automatic sizing: condition D; a new case starts not entered
    float KDcalc_D{};
    // steel pedestal automatic sizing, rounding of the results: 0 "小数第1位四捨五入", 1 "小数第2位四捨五入"
    std::int16_t KDcalc_MarumeType{};
    // bearing plate on the pedestal, check formula ("プレート検討式の選択"): 0 "日本アンカー協会", 1
    // "等分布荷重モデル", 2 "集中荷重モデル"
    std::int16_t KD_CalcType{};
    // bearing plate on the pedestal: side length u' of the upper plate ("上部プレート辺長"); a new case starts not
    // entered
    float KD_uDash{};
    // super metal frame product sub-type
    std::int16_t Type_KTB{};
    // ductile frame product sub-type: 0 "クロス", 1 "セミスクエア", 2 "スクエア", 3 "スクエアミニ" (no catalogue)
    std::int16_t Type_DCR{};
    // ACR frame product sub-type
    std::int16_t Type_ACR{};
    // GET plate product sub-type
    std::int16_t Type_GET{};
    // Koala plate: element 0 the product sub-type
    VbArray<std::int16_t, 0, 1> Type_KAL{};
    // Koala: chosen row (1 to 3) of the correction factors for the horizontal carrying distance
    std::int16_t intKoalaUnpanCheck{};
    // Koala: correction factors for the horizontal carrying distance ("横持ち運搬距離の補正係数"), rows 1 to 3
    VbArray<float, 1, 3> sngKoalaUnpan{};
    // Koala: chosen row (1 to 3) of the correction factors for the slope gradient
    std::int16_t intKoalaKoubaiCheck{};
    // Koala: correction factors for the slope gradient ("勾配による補正係数"), rows 1 to 3
    VbArray<float, 1, 3> sngKoalaKoubai{};
    // Koala: soil of the plate-setting surface, 0 "礫質土、砂および砂質土、粘性土", 1 "軟岩Ⅰ・Ⅱ"
    std::int16_t intKoalaDoshitu{};
    // RC block product sub-type
    std::int16_t Type_RCC{};
    // KIT plate product sub-type
    std::int16_t Type_KIT{};
    // D&S round plate product sub-type
    std::int16_t Type_DSC{};
    // anchor panel: estimate the sheet (flag of the anchor-panel detail dialog; handed to the cost estimate)
    std::int16_t IsAPLSheetRodo{};
    // run the bearing check under the plate (True) or skip it
    std::int16_t bolShiatuCalcONOFF{};

    bool operator==(const typHanInf&) const = default;
};

// The fields added to a case in later versions (52 bytes, 9 fields).
struct typHan2Inf {
    // steel wale: right overhang of the second arrangement of the steel-wale dialog (m); a new case starts not entered
    float KH_S_lr{};
    // steel wale: bracket spacing of the second arrangement of the steel-wale dialog (m); a new case starts not entered
    float KH_S_LB{};
    // GRASP: effective depth d, 0 the RC plate thickness h less the cover c and the bar diameter (D16), 1 h less c
    std::int16_t Grasp_dType{};
    // GRASP: cover to the bar centre c (mm)
    double Grasp_c{};
    // bearing-plate shape of the bearing check: 0 square ("角形"), 1 round ("円形")
    std::int16_t PlateType{};
    // the anchor chosen for the case (six catalogue indices, typSelectAncIndex); a new case starts not entered
    typSelectAncIndex SelectAncIndex{};
    // the anchor of the automatic calculation (six catalogue indices, typSelectAncIndex); a new case starts not entered
    typSelectAncIndex AutoCalcAncIndex{};
    // ASRC plate product sub-type
    std::int16_t Type_ASRC{};
    // ESCON plate product sub-type
    std::int16_t Type_ESCON{};

    bool operator==(const typHan2Inf&) const = default;
};

// A holder of one pair of records, through which the calculation dialogs hand
// copies of the working records to their parts. Every get and let copies the
// whole record.
class CHanInf {
public:
    void TypeValue(const typHanInf& rec) { value_ = rec; }
    typHanInf TypeValue() const { return value_; }
    void TypeValue2(const typHan2Inf& rec) { value2_ = rec; }
    typHan2Inf TypeValue2() const { return value2_; }

private:
    typHanInf value_;
    typHan2Inf value2_;
};

#include "reaction/engine/HanFieldRuns.inc"

// ---- Field lists in stored order --------------------------------------------
// visit(name, field) is called for every scalar, text and variant field,
// arrays element by element, member records expanded inline. Works on const
// and non-const records alike, so one list serves writing and reading.

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typSelectAncIndex>
void forEachField(R& r, V&& visit)
{
    visit("IndexKouzai", r.IndexKouzai);
    visit("IndexKouhou", r.IndexKouhou);
    visit("IndexKikaku", r.IndexKikaku);
    visit("IndexYobina", r.IndexYobina);
    visit("IndexPlate", r.IndexPlate);
    visit("IndexNut", r.IndexNut);
}

// One member of a layout in stored order: arrays element by element,
// member records expanded inline.
namespace han_detail {
template <class F, class V> void visitMember(const char* name, F& field, V& visit)
{
    if constexpr (std::is_same_v<std::remove_const_t<F>, typSelectAncIndex>)
        forEachField(field, visit);
    else if constexpr (requires { std::remove_const_t<F>::kColumns; }) {
        // A stored two-dimensional array runs with its first index fastest.
        using A = std::remove_const_t<F>;
        for (int j = A::kLower2; j <= A::kUpper2; ++j)
            for (int i = A::kLower1; i <= A::kUpper1; ++i)
                visit(name, field(i, j));
    } else if constexpr (requires { field.items; })
        for (auto& v : field)
            visit(name, v);
    else
        visit(name, field);
}
} // namespace han_detail

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHanInf>
void forEachField(R& r, V&& visit)
{
    HAN_HANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHan2Inf>
void forEachField(R& r, V&& visit)
{
    HAN_HAN2INF_FIELDS(HAN_VISIT_FIELD)
}

#include "reaction/engine/HanFieldRunsEnd.inc"

} // namespace tarvek::reaction

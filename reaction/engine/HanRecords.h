#pragma once
// The two records that describe one reaction body of a design case (the
// user's inputs and the results of the last calculation alike), the anchor
// indices they carry, and the older layouts of both records.
//
// The main program keeps one typHanInf and one typHan2Inf per case and
// stores them in its project data file field by field in declaration order,
// so the order and the widths below are a contract with it: forEachField
// lists the fields in exactly that order (arrays element by element, first
// index slowest, member records inline) for the writer and reader of that
// file. 16-bit booleans are int16_t holding -1 or 0.
//
// Every record default-constructs blank: numbers 0, texts empty, variants
// empty. That is the start of an old record being lifted as much as of a new
// case; the defaults of a new case are made by clsHanryoku::DataInit.
//
// The arrays keep the bounds the stored records have (1 To 2, 0 To 2 ...)
// and are indexed by them. Of a two-dimensional array whose one factor is 1
// (Kyoyou, Shiatsu, G_Select, G_Ouryokudo) only the other index is kept.

#include "common/VbError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace tarvek::reaction {

// A fixed array indexed from Lo to Hi; an index outside is run-time error 9.
template <class T, int Lo, int Hi> struct VbArray {
    static_assert(Hi >= Lo);
    static constexpr int kLower = Lo;
    static constexpr int kUpper = Hi;
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> items{};

    T& operator[](int index) { return items[slot(index)]; }
    const T& operator[](int index) const { return items[slot(index)]; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    static constexpr std::size_t size() noexcept { return Hi - Lo + 1; }
    bool operator==(const VbArray&) const = default;

private:
    static std::size_t slot(int index)
    {
        if (index < Lo || index > Hi)
            throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
        return static_cast<std::size_t>(index - Lo);
    }
};

// A fixed two-dimensional array, (i, j) with i from Lo1 to Hi1 and j from Lo2
// to Hi2; the first index varies slowest in memory and in the stored order.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2> struct VbArray2 {
    static constexpr std::size_t kColumns = Hi2 - Lo2 + 1;
    std::array<T, static_cast<std::size_t>(Hi1 - Lo1 + 1) * kColumns> items{};

    T& operator()(int i, int j) { return items[slot(i, j)]; }
    const T& operator()(int i, int j) const { return items[slot(i, j)]; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const VbArray2&) const = default;

private:
    static std::size_t slot(int i, int j)
    {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2)
            throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
        return static_cast<std::size_t>(i - Lo1) * kColumns + static_cast<std::size_t>(j - Lo2);
    }
};

// A variant field of a record: empty, or one tagged value. The stored record
// gives it 16 bytes whatever it holds.
using HanVariant = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string>;

// The anchor chosen for a case: six catalogue indices, -1 meaning none. This
// library only resets them; the main program fills and reads them.
struct typSelectAncIndex {
    std::int16_t IndexKouzai{};
    std::int16_t IndexKouhou{};
    std::int16_t IndexKikaku{};
    std::int16_t IndexYobina{};
    std::int16_t IndexPlate{};
    std::int16_t IndexNut{};

    bool operator==(const typSelectAncIndex&) const = default;
};

// The reaction body of one case (1308 bytes in memory, 205 fields).
struct typHanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::int16_t FukitukeZaiIndex{};
    std::string FukitukeZai{};
    std::int16_t WakuCalcType{};
    std::string Han_Title{};
    VbArray<std::int16_t, 0, 1> Type_PC{};
    VbArray<std::int16_t, 0, 2> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    std::int16_t IsSiji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t Type_CalcHaitiLen{};
    VbArray2<float, 1, 2, 1, 2> HaitiLenKeijyou{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    float PSayou{};
    float PPoason{};
    float PAncplateAna{};
    std::int16_t PIsCalc{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 7> G_Space{};
    VbArray<float, 1, 7> G_Tekkin{};
    std::string G_RC_B{};
    std::string G_RC_t{};
    std::string G_BP_B{};
    std::string G_BP_t{};
    std::string G_TekkinNum{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float KH_YoyuuNaga{};
    std::int16_t KH_nmCalcType{};
    float KH_d3{};
    std::int16_t KH_KouzaiType{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Tsa{};
    float P_Ss{};
    float PKTB_As{};
    float PKTB_Tau{};
    float PKTB_M{};
    float PKTB_Z{};
    float PKTB_Sigma{};
    float P_A0{};
    float P_A{};
    float P_NeedLs{};
    float P_Ps{};
    float P_MaxMr{};
    float P_MaxMt{};
    float P_MaxMrR{};
    float P_MaxMtR{};
    float p_Needh{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    std::int16_t BR_KouzaiType{};
    std::int16_t BR_DB1Type{};
    VbArray<std::int16_t, 1, 2> BR_Futanritu{};
    VbArray<float, 1, 2> BR_W{};
    std::int16_t BR_NB2{};
    VbArray<float, 1, 2> BR_PLt{};
    float BR_KuiAtu{};
    std::int16_t BR_SyousaType{};
    std::int16_t BR_IsSameBC{};
    float BR_InputYousetsu{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    float KDcalc_G1{};
    float KDcalc_G2{};
    float KDcalc_E1{};
    float KDcalc_E2{};
    float KDcalc_D{};
    std::int16_t KDcalc_MarumeType{};
    std::int16_t KD_CalcType{};
    float KD_uDash{};
    std::int16_t Type_KTB{};
    std::int16_t Type_DCR{};
    std::int16_t Type_ACR{};
    std::int16_t Type_GET{};
    VbArray<std::int16_t, 0, 1> Type_KAL{};
    std::int16_t intKoalaUnpanCheck{};
    VbArray<float, 1, 3> sngKoalaUnpan{};
    std::int16_t intKoalaKoubaiCheck{};
    VbArray<float, 1, 3> sngKoalaKoubai{};
    std::int16_t intKoalaDoshitu{};
    std::int16_t Type_RCC{};
    std::int16_t Type_KIT{};
    std::int16_t Type_DSC{};
    std::int16_t IsAPLSheetRodo{};
    std::int16_t bolShiatuCalcONOFF{};

    bool operator==(const typHanInf&) const = default;
};

// The fields added to a case in later versions (52 bytes, 9 fields).
struct typHan2Inf {
    float KH_S_lr{};
    float KH_S_LB{};
    std::int16_t Grasp_dType{};
    double Grasp_c{};
    std::int16_t PlateType{};
    typSelectAncIndex SelectAncIndex{};
    typSelectAncIndex AutoCalcAncIndex{};
    std::int16_t Type_ASRC{};
    std::int16_t Type_ESCON{};

    bool operator==(const typHan2Inf&) const = default;
};

// ---- Older layouts ----------------------------------------------------------
// Only for reading project files of older versions. Each is lifted to the next
// newer layout by LiftRecord, one step at a time.

// 1308 bytes in memory.
struct typOLD901HanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::int16_t FukitukeZaiIndex{};
    std::string FukitukeZai{};
    std::int16_t WakuCalcType{};
    std::string Han_Title{};
    VbArray<std::int16_t, 0, 1> Type_PC{};
    VbArray<std::int16_t, 0, 2> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    std::int16_t IsSiji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t Type_CalcHaitiLen{};
    VbArray2<float, 1, 2, 1, 2> HaitiLenKeijyou{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    float PSayou{};
    float PPoason{};
    float PAncplateAna{};
    std::int16_t PIsCalc{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 7> G_Space{};
    VbArray<float, 1, 7> G_Tekkin{};
    std::string G_RC_B{};
    std::string G_RC_t{};
    std::string G_BP_B{};
    std::string G_BP_t{};
    std::string G_TekkinNum{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float KH_YoyuuNaga{};
    std::int16_t KH_nmCalcType{};
    float KH_d3{};
    std::int16_t KH_KouzaiType{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Tsa{};
    float P_Ss{};
    float PKTB_As{};
    float PKTB_Tau{};
    float PKTB_M{};
    float PKTB_Z{};
    float PKTB_Sigma{};
    float P_A0{};
    float P_A{};
    float P_NeedLs{};
    float P_Ps{};
    float P_MaxMr{};
    float P_MaxMt{};
    float P_MaxMrR{};
    float P_MaxMtR{};
    float p_Needh{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    std::int16_t BR_KouzaiType{};
    std::int16_t BR_DB1Type{};
    VbArray<std::int16_t, 1, 2> BR_Futanritu{};
    VbArray<float, 1, 2> BR_W{};
    std::int16_t BR_NB2{};
    VbArray<float, 1, 2> BR_PLt{};
    float BR_KuiAtu{};
    std::int16_t BR_SyousaType{};
    std::int16_t BR_IsSameBC{};
    float BR_InputYousetsu{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    float KDcalc_G1{};
    float KDcalc_G2{};
    float KDcalc_E1{};
    float KDcalc_E2{};
    float KDcalc_D{};
    std::int16_t KDcalc_MarumeType{};
    std::int16_t KD_CalcType{};
    float KD_uDash{};
    std::int16_t Type_KTB{};
    std::int16_t Type_DCR{};
    std::int16_t Type_ACR{};
    std::int16_t Type_GET{};
    VbArray<std::int16_t, 0, 1> Type_KAL{};
    std::int16_t intKoalaUnpanCheck{};
    VbArray<float, 1, 3> sngKoalaUnpan{};
    std::int16_t intKoalaKoubaiCheck{};
    VbArray<float, 1, 3> sngKoalaKoubai{};
    std::int16_t intKoalaDoshitu{};
    std::int16_t Type_RCC{};
    std::int16_t Type_KIT{};
    std::int16_t Type_DSC{};
    std::int16_t bolShiatuCalcONOFF{};

    bool operator==(const typOLD901HanInf&) const = default;
};

// 1308 bytes in memory.
struct typOLD803HanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::int16_t FukitukeZaiIndex{};
    std::string FukitukeZai{};
    std::int16_t WakuCalcType{};
    std::string Han_Title{};
    VbArray<std::int16_t, 0, 1> Type_PC{};
    VbArray<std::int16_t, 0, 2> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    std::int16_t IsSiji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t Type_CalcHaitiLen{};
    VbArray2<float, 1, 2, 1, 2> HaitiLenKeijyou{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    float PSayou{};
    float PPoason{};
    float PAncplateAna{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 7> G_Space{};
    VbArray<float, 1, 7> G_Tekkin{};
    std::string G_RC_B{};
    std::string G_RC_t{};
    std::string G_BP_B{};
    std::string G_BP_t{};
    std::string G_TekkinNum{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float KH_YoyuuNaga{};
    std::int16_t KH_nmCalcType{};
    float KH_d3{};
    std::int16_t KH_KouzaiType{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Tsa{};
    float P_Ss{};
    float PKTB_As{};
    float PKTB_Tau{};
    float PKTB_M{};
    float PKTB_Z{};
    float PKTB_Sigma{};
    float P_A0{};
    float P_A{};
    float P_NeedLs{};
    float P_Ps{};
    float P_MaxMr{};
    float P_MaxMt{};
    float P_MaxMrR{};
    float P_MaxMtR{};
    float p_Needh{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    std::int16_t BR_KouzaiType{};
    std::int16_t BR_DB1Type{};
    VbArray<std::int16_t, 1, 2> BR_Futanritu{};
    VbArray<float, 1, 2> BR_W{};
    std::int16_t BR_NB2{};
    VbArray<float, 1, 2> BR_PLt{};
    float BR_KuiAtu{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    float KDcalc_G1{};
    float KDcalc_G2{};
    float KDcalc_E1{};
    float KDcalc_E2{};
    float KDcalc_D{};
    std::int16_t KDcalc_MarumeType{};
    std::int16_t Type_KTB{};
    std::int16_t Type_DCR{};
    std::int16_t Type_ACR{};
    std::int16_t Type_GET{};
    VbArray<std::int16_t, 0, 1> Type_KAL{};
    std::int16_t intKoalaUnpanCheck{};
    VbArray<float, 1, 3> sngKoalaUnpan{};
    std::int16_t intKoalaKoubaiCheck{};
    VbArray<float, 1, 3> sngKoalaKoubai{};
    std::int16_t intKoalaDoshitu{};
    std::int16_t Type_RCC{};
    std::int16_t Type_KIT{};
    std::int16_t bolShiatuCalcONOFF{};
    VbArray<std::int16_t, 1, 10> dummy{};

    bool operator==(const typOLD803HanInf&) const = default;
};

// 1280 bytes in memory.
struct typOLD702HanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::string Han_Title{};
    VbArray<std::int16_t, 0, 1> Type_PC{};
    VbArray<std::int16_t, 0, 2> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    float PSayou{};
    float PPoason{};
    float PAncplateAna{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 7> G_Space{};
    VbArray<float, 1, 7> G_Tekkin{};
    std::string G_RC_B{};
    std::string G_RC_t{};
    std::string G_BP_B{};
    std::string G_BP_t{};
    std::string G_TekkinNum{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float KH_YoyuuNaga{};
    std::int16_t KH_nmCalcType{};
    float KH_d3{};
    std::int16_t KH_KouzaiType{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Z{};
    float P_Ss{};
    float P_As{};
    float P_Sc2{};
    float P_M2{};
    float P_Z2{};
    float P_Ss2{};
    float P_A0{};
    float P_A{};
    float P_NeedLs{};
    float P_Ps{};
    float P_MaxMr{};
    float P_MaxMt{};
    float P_MaxMrR{};
    float P_MaxMtR{};
    float p_Needh{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    std::int16_t BR_KouzaiType{};
    std::int16_t BR_DB1Type{};
    VbArray<std::int16_t, 1, 2> BR_Futanritu{};
    VbArray<float, 1, 2> BR_W{};
    std::int16_t BR_NB2{};
    VbArray<float, 1, 2> BR_PLt{};
    float BR_KuiAtu{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    float KDcalc_G1{};
    float KDcalc_G2{};
    float KDcalc_E1{};
    float KDcalc_E2{};
    float KDcalc_D{};
    std::int16_t KDcalc_MarumeType{};
    std::int16_t Type_KTB{};
    std::int16_t Type_DCR{};
    std::int16_t Type_ACR{};
    std::int16_t Type_GET{};
    VbArray<std::int16_t, 0, 1> Type_KAL{};
    std::int16_t intKoalaUnpanCheck{};
    VbArray<float, 1, 3> sngKoalaUnpan{};
    std::int16_t intKoalaKoubaiCheck{};
    VbArray<float, 1, 3> sngKoalaKoubai{};
    std::int16_t intKoalaDoshitu{};
    std::int16_t Type_RCC{};
    std::int16_t Type_KIT{};
    std::int16_t bolShiatuCalcONOFF{};
    VbArray<std::int16_t, 1, 10> dummy{};

    bool operator==(const typOLD702HanInf&) const = default;
};

// 1216 bytes in memory.
struct typOLD603HanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::string Han_Title{};
    VbArray<std::int16_t, 0, 1> Type_PC{};
    VbArray<std::int16_t, 0, 2> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    float PSayou{};
    float PPoason{};
    float PAncplateAna{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 7> G_Space{};
    VbArray<float, 1, 7> G_Tekkin{};
    std::string G_RC_B{};
    std::string G_RC_t{};
    std::string G_BP_B{};
    std::string G_BP_t{};
    std::string G_TekkinNum{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float KH_YoyuuNaga{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Z{};
    float P_Ss{};
    float P_As{};
    float P_Sc2{};
    float P_M2{};
    float P_Z2{};
    float P_Ss2{};
    float P_A0{};
    float P_A{};
    float P_NeedLs{};
    float P_Ps{};
    float P_MaxMr{};
    float P_MaxMt{};
    float P_MaxMrR{};
    float P_MaxMtR{};
    float p_Needh{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    std::int16_t Type_KTB{};
    std::int16_t Type_DCR{};
    std::int16_t Type_ACR{};
    std::int16_t Type_GET{};
    VbArray<std::int16_t, 0, 1> Type_KAL{};
    std::int16_t intKoalaUnpanCheck{};
    VbArray<float, 1, 3> sngKoalaUnpan{};
    std::int16_t intKoalaKoubaiCheck{};
    VbArray<float, 1, 3> sngKoalaKoubai{};
    std::int16_t intKoalaDoshitu{};
    std::int16_t Type_RCC{};
    std::int16_t Type_KIT{};
    std::int16_t bolShiatuCalcONOFF{};
    VbArray<std::int16_t, 1, 10> dummy{};

    bool operator==(const typOLD603HanInf&) const = default;
};

// 1200 bytes in memory.
struct typOLD401HanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::string Han_Title{};
    std::int16_t Type_PC{};
    VbArray<std::int16_t, 0, 1> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    float PSayou{};
    float PPoason{};
    float PAncplateAna{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 7> G_Space{};
    VbArray<float, 1, 7> G_Tekkin{};
    std::string G_RC_B{};
    std::string G_RC_t{};
    std::string G_BP_B{};
    std::string G_BP_t{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Z{};
    float P_Ss{};
    float P_As{};
    float P_Sc2{};
    float P_M2{};
    float P_Z2{};
    float P_Ss2{};
    float P_A0{};
    float P_A{};
    float P_NeedLs{};
    float P_Ps{};
    float P_MaxMr{};
    float P_MaxMt{};
    float P_MaxMrR{};
    float P_MaxMtR{};
    float p_Needh{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    std::int16_t Type_KTB{};
    std::int16_t Type_DCR{};
    std::int16_t Type_ACR{};
    std::int16_t Type_GET{};
    VbArray<std::int16_t, 0, 1> Type_KAL{};
    std::int16_t intKoalaUnpanCheck{};
    VbArray<float, 1, 3> sngKoalaUnpan{};
    std::int16_t intKoalaKoubaiCheck{};
    VbArray<float, 1, 3> sngKoalaKoubai{};
    std::int16_t intKoalaDoshitu{};
    VbArray<std::int16_t, 1, 10> dummy{};

    bool operator==(const typOLD401HanInf&) const = default;
};

// 1160 bytes in memory.
struct typOLD303HanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::string Han_Title{};
    std::int16_t Type_PC{};
    VbArray<std::int16_t, 0, 1> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    float PSayou{};
    float PPoason{};
    float PAncplateAna{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 7> G_Space{};
    VbArray<float, 1, 7> G_Tekkin{};
    std::string G_RC_B{};
    std::string G_RC_t{};
    std::string G_BP_B{};
    std::string G_BP_t{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Z{};
    float P_Ss{};
    float P_As{};
    float P_Sc2{};
    float P_M2{};
    float P_Z2{};
    float P_Ss2{};
    float P_A0{};
    float P_A{};
    float P_NeedLs{};
    float P_Ps{};
    float P_MaxMr{};
    float P_MaxMt{};
    float P_MaxMrR{};
    float P_MaxMtR{};
    float p_Needh{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    std::int16_t Type_KTB{};
    std::int16_t Type_DCR{};
    std::int16_t Type_ACR{};
    std::int16_t Type_GET{};
    VbArray<std::int16_t, 1, 10> dummy{};

    bool operator==(const typOLD303HanInf&) const = default;
};

// 1072 bytes in memory.
struct typOLD2HanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::string Han_Title{};
    std::int16_t Type_PC{};
    VbArray<std::int16_t, 0, 1> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 7> G_Space{};
    VbArray<float, 1, 7> G_Tekkin{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Z{};
    float P_Ss{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    VbArray<std::int16_t, 1, 10> dummy{};
    std::int16_t Type_KTB{};

    bool operator==(const typOLD2HanInf&) const = default;
};

// 1056 bytes in memory.
struct typOLDHanInf {
    std::string Chikumei{};
    std::string Sokusenmei{};
    std::string Bikou{};
    std::int16_t Hosei{};
    float Hosei_H{};
    float Hosei_V{};
    std::int16_t Type_Han{};
    std::string Han_Title{};
    std::int16_t Type_PC{};
    VbArray<std::int16_t, 0, 1> Type_PUC{};
    std::int16_t Type_FIT{};
    std::int16_t Type_FFU{};
    float AlfaLimit1{};
    float AlfaLimit2{};
    std::int16_t Kouzou{};
    std::int16_t Buntan{};
    std::int16_t Type_lh{};
    std::int16_t Type_lw{};
    std::int16_t Type_w{};
    VbArray<float, 1, 4> BuntanRitsu{};
    std::int16_t KajuuBuntan{};
    float Jiban{};
    float HariDan{};
    std::int16_t Type_Harihaba{};
    float Siji{};
    float J_Av{};
    float J_Bv{};
    float J_Eo{};
    float J_Alfa{};
    float J_Kvo{};
    VbArray<float, 1, 6> Kyoyou{};
    std::int16_t Type_SendanOuryoku{};
    std::int16_t Type_Sendan{};
    std::int16_t Type_SmaxSyousa{};
    float SmaxSyousa{};
    VbArray<float, 1, 2> SmaxX{};
    std::int16_t Type_MmaxSyousa{};
    float MmaxSyousa{};
    VbArray<float, 1, 2> MmaxX{};
    std::int16_t Type_Mmax{};
    std::int16_t Type_Smax{};
    std::int16_t MmaxHosei{};
    std::int16_t MmaxHoseiLimit{};
    float SekkeiAnchor{};
    float HoseiAnchor{};
    std::int16_t Type_Haikin{};
    float TekkinHi{};
    VbArray2<float, 1, 2, 1, 5> WakuKeijou{};
    std::int16_t Type_Danmen{};
    VbArray2<float, 1, 2, 1, 6> DanmenKeijou{};
    VbArray<float, 1, 5> Shiatsu{};
    std::int16_t Type_Menseki{};
    std::int16_t PKyoyou{};
    std::int16_t PPlate{};
    float PAtsusa{};
    float PNut{};
    float PAna{};
    float PHaba{};
    float PHAna{};
    float PHAtsusa{};
    float PHZH{};
    float PHZp{};
    float PRAtsusa{};
    std::int16_t G_Type_Saku{};
    float G_TL{};
    std::int16_t G_TL_X{};
    float G_Jiban{};
    VbArray<float, 1, 2> G_Ouryokudo{};
    VbArray<HanVariant, 1, 16> G_Select{};
    VbArray<float, 1, 5> G_Space{};
    VbArray<float, 1, 5> G_Tekkin{};
    float KH_Td{};
    std::int16_t KH_ln{};
    float KH_l{};
    float KH_ll{};
    float KH_lr{};
    float KH_alfa{};
    float KH_LB{};
    float KH_n{};
    float KH_m{};
    std::int16_t KH_Kouzai{};
    std::int16_t KH_Honsuu{};
    float KH_Sabishiro{};
    std::int16_t KH_Kyoyou{};
    std::int16_t KH_Sayou{};
    float q{};
    float Sekimen{};
    float lh{};
    float lw{};
    VbArray<float, 0, 2> w{};
    VbArray<float, 0, 2> p{};
    VbArray<float, 0, 2> Mmax{};
    VbArray<float, 1, 2> mmaxc{};
    VbArray<float, 1, 2> mmaxa{};
    VbArray<float, 1, 2> MmaxHoseichi{};
    VbArray<float, 1, 2> MmaxHoseichi10{};
    VbArray<float, 1, 2> MmaxHoseichiHari{};
    VbArray<float, 1, 2> MmaxHoseiMae{};
    VbArray<float, 0, 2> Smax{};
    VbArray<float, 1, 2> smaxc{};
    VbArray<float, 1, 2> smaxa{};
    VbArray<float, 1, 2> SmaxAd{};
    VbArray<float, 1, 2> As1{};
    VbArray<float, 1, 2> As2{};
    float S_A{};
    float S_AA{};
    float S_Sba{};
    float S_Sba1{};
    float S_Sba2{};
    float S_Sb{};
    float O_up{};
    float O_Tp{};
    float P_Ssa{};
    float P_p{};
    float P_M{};
    float P_td{};
    float P_Z{};
    float P_Ss{};
    std::int16_t KasouHariLimit{};
    std::int16_t BR_typYousetsu{};
    float BR_Kyokutyou{};
    float BR_TdKeiSuu{};
    std::int16_t BR_NB1{};
    float BR_Yousetsu{};
    VbArray<float, 1, 2> BR_AB{};
    VbArray<float, 1, 2> BR_DB{};
    VbArray<float, 1, 2> BR_BC{};
    VbArray<float, 1, 2> BR_Sita{};
    float KD_t1{};
    float KD_a{};
    float KD_b{};
    float KD_h1{};
    float KD_h2{};
    float KD_h3{};
    float KD_Dr{};
    float KD_G{};
    float KD_D{};
    float KD_u{};
    float KD_t2{};
    VbArray<std::int16_t, 1, 11> dummy{};

    bool operator==(const typOLDHanInf&) const = default;
};

// 48 bytes in memory.
struct typOLD1401Han2Inf {
    float KH_S_lr{};
    float KH_S_LB{};
    std::int16_t Grasp_dType{};
    double Grasp_c{};
    std::int16_t PlateType{};
    typSelectAncIndex SelectAncIndex{};
    typSelectAncIndex AutoCalcAncIndex{};
    std::int16_t Type_ASRC{};

    bool operator==(const typOLD1401Han2Inf&) const = default;
};

// 20 bytes in memory.
struct typOLD1304Han2Inf {
    float KH_S_lr{};
    float KH_S_LB{};
    std::int16_t Grasp_dType{};
    double Grasp_c{};

    bool operator==(const typOLD1304Han2Inf&) const = default;
};

// 8 bytes in memory.
struct typOLD1102Han2Inf {
    float KH_S_lr{};
    float KH_S_LB{};

    bool operator==(const typOLD1102Han2Inf&) const = default;
};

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

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("FukitukeZaiIndex", r.FukitukeZaiIndex);
    visit("FukitukeZai", r.FukitukeZai);
    visit("WakuCalcType", r.WakuCalcType);
    visit("Han_Title", r.Han_Title);
    for (auto& v : r.Type_PC)
        visit("Type_PC", v);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("IsSiji", r.IsSiji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("Type_CalcHaitiLen", r.Type_CalcHaitiLen);
    for (auto& v : r.HaitiLenKeijyou)
        visit("HaitiLenKeijyou", v);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("PSayou", r.PSayou);
    visit("PPoason", r.PPoason);
    visit("PAncplateAna", r.PAncplateAna);
    visit("PIsCalc", r.PIsCalc);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("G_RC_B", r.G_RC_B);
    visit("G_RC_t", r.G_RC_t);
    visit("G_BP_B", r.G_BP_B);
    visit("G_BP_t", r.G_BP_t);
    visit("G_TekkinNum", r.G_TekkinNum);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("KH_YoyuuNaga", r.KH_YoyuuNaga);
    visit("KH_nmCalcType", r.KH_nmCalcType);
    visit("KH_d3", r.KH_d3);
    visit("KH_KouzaiType", r.KH_KouzaiType);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Tsa", r.P_Tsa);
    visit("P_Ss", r.P_Ss);
    visit("PKTB_As", r.PKTB_As);
    visit("PKTB_Tau", r.PKTB_Tau);
    visit("PKTB_M", r.PKTB_M);
    visit("PKTB_Z", r.PKTB_Z);
    visit("PKTB_Sigma", r.PKTB_Sigma);
    visit("P_A0", r.P_A0);
    visit("P_A", r.P_A);
    visit("P_NeedLs", r.P_NeedLs);
    visit("P_Ps", r.P_Ps);
    visit("P_MaxMr", r.P_MaxMr);
    visit("P_MaxMt", r.P_MaxMt);
    visit("P_MaxMrR", r.P_MaxMrR);
    visit("P_MaxMtR", r.P_MaxMtR);
    visit("p_Needh", r.p_Needh);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("BR_KouzaiType", r.BR_KouzaiType);
    visit("BR_DB1Type", r.BR_DB1Type);
    for (auto& v : r.BR_Futanritu)
        visit("BR_Futanritu", v);
    for (auto& v : r.BR_W)
        visit("BR_W", v);
    visit("BR_NB2", r.BR_NB2);
    for (auto& v : r.BR_PLt)
        visit("BR_PLt", v);
    visit("BR_KuiAtu", r.BR_KuiAtu);
    visit("BR_SyousaType", r.BR_SyousaType);
    visit("BR_IsSameBC", r.BR_IsSameBC);
    visit("BR_InputYousetsu", r.BR_InputYousetsu);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    visit("KDcalc_G1", r.KDcalc_G1);
    visit("KDcalc_G2", r.KDcalc_G2);
    visit("KDcalc_E1", r.KDcalc_E1);
    visit("KDcalc_E2", r.KDcalc_E2);
    visit("KDcalc_D", r.KDcalc_D);
    visit("KDcalc_MarumeType", r.KDcalc_MarumeType);
    visit("KD_CalcType", r.KD_CalcType);
    visit("KD_uDash", r.KD_uDash);
    visit("Type_KTB", r.Type_KTB);
    visit("Type_DCR", r.Type_DCR);
    visit("Type_ACR", r.Type_ACR);
    visit("Type_GET", r.Type_GET);
    for (auto& v : r.Type_KAL)
        visit("Type_KAL", v);
    visit("intKoalaUnpanCheck", r.intKoalaUnpanCheck);
    for (auto& v : r.sngKoalaUnpan)
        visit("sngKoalaUnpan", v);
    visit("intKoalaKoubaiCheck", r.intKoalaKoubaiCheck);
    for (auto& v : r.sngKoalaKoubai)
        visit("sngKoalaKoubai", v);
    visit("intKoalaDoshitu", r.intKoalaDoshitu);
    visit("Type_RCC", r.Type_RCC);
    visit("Type_KIT", r.Type_KIT);
    visit("Type_DSC", r.Type_DSC);
    visit("IsAPLSheetRodo", r.IsAPLSheetRodo);
    visit("bolShiatuCalcONOFF", r.bolShiatuCalcONOFF);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHan2Inf>
void forEachField(R& r, V&& visit)
{
    visit("KH_S_lr", r.KH_S_lr);
    visit("KH_S_LB", r.KH_S_LB);
    visit("Grasp_dType", r.Grasp_dType);
    visit("Grasp_c", r.Grasp_c);
    visit("PlateType", r.PlateType);
    forEachField(r.SelectAncIndex, visit);
    forEachField(r.AutoCalcAncIndex, visit);
    visit("Type_ASRC", r.Type_ASRC);
    visit("Type_ESCON", r.Type_ESCON);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD901HanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("FukitukeZaiIndex", r.FukitukeZaiIndex);
    visit("FukitukeZai", r.FukitukeZai);
    visit("WakuCalcType", r.WakuCalcType);
    visit("Han_Title", r.Han_Title);
    for (auto& v : r.Type_PC)
        visit("Type_PC", v);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("IsSiji", r.IsSiji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("Type_CalcHaitiLen", r.Type_CalcHaitiLen);
    for (auto& v : r.HaitiLenKeijyou)
        visit("HaitiLenKeijyou", v);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("PSayou", r.PSayou);
    visit("PPoason", r.PPoason);
    visit("PAncplateAna", r.PAncplateAna);
    visit("PIsCalc", r.PIsCalc);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("G_RC_B", r.G_RC_B);
    visit("G_RC_t", r.G_RC_t);
    visit("G_BP_B", r.G_BP_B);
    visit("G_BP_t", r.G_BP_t);
    visit("G_TekkinNum", r.G_TekkinNum);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("KH_YoyuuNaga", r.KH_YoyuuNaga);
    visit("KH_nmCalcType", r.KH_nmCalcType);
    visit("KH_d3", r.KH_d3);
    visit("KH_KouzaiType", r.KH_KouzaiType);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Tsa", r.P_Tsa);
    visit("P_Ss", r.P_Ss);
    visit("PKTB_As", r.PKTB_As);
    visit("PKTB_Tau", r.PKTB_Tau);
    visit("PKTB_M", r.PKTB_M);
    visit("PKTB_Z", r.PKTB_Z);
    visit("PKTB_Sigma", r.PKTB_Sigma);
    visit("P_A0", r.P_A0);
    visit("P_A", r.P_A);
    visit("P_NeedLs", r.P_NeedLs);
    visit("P_Ps", r.P_Ps);
    visit("P_MaxMr", r.P_MaxMr);
    visit("P_MaxMt", r.P_MaxMt);
    visit("P_MaxMrR", r.P_MaxMrR);
    visit("P_MaxMtR", r.P_MaxMtR);
    visit("p_Needh", r.p_Needh);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("BR_KouzaiType", r.BR_KouzaiType);
    visit("BR_DB1Type", r.BR_DB1Type);
    for (auto& v : r.BR_Futanritu)
        visit("BR_Futanritu", v);
    for (auto& v : r.BR_W)
        visit("BR_W", v);
    visit("BR_NB2", r.BR_NB2);
    for (auto& v : r.BR_PLt)
        visit("BR_PLt", v);
    visit("BR_KuiAtu", r.BR_KuiAtu);
    visit("BR_SyousaType", r.BR_SyousaType);
    visit("BR_IsSameBC", r.BR_IsSameBC);
    visit("BR_InputYousetsu", r.BR_InputYousetsu);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    visit("KDcalc_G1", r.KDcalc_G1);
    visit("KDcalc_G2", r.KDcalc_G2);
    visit("KDcalc_E1", r.KDcalc_E1);
    visit("KDcalc_E2", r.KDcalc_E2);
    visit("KDcalc_D", r.KDcalc_D);
    visit("KDcalc_MarumeType", r.KDcalc_MarumeType);
    visit("KD_CalcType", r.KD_CalcType);
    visit("KD_uDash", r.KD_uDash);
    visit("Type_KTB", r.Type_KTB);
    visit("Type_DCR", r.Type_DCR);
    visit("Type_ACR", r.Type_ACR);
    visit("Type_GET", r.Type_GET);
    for (auto& v : r.Type_KAL)
        visit("Type_KAL", v);
    visit("intKoalaUnpanCheck", r.intKoalaUnpanCheck);
    for (auto& v : r.sngKoalaUnpan)
        visit("sngKoalaUnpan", v);
    visit("intKoalaKoubaiCheck", r.intKoalaKoubaiCheck);
    for (auto& v : r.sngKoalaKoubai)
        visit("sngKoalaKoubai", v);
    visit("intKoalaDoshitu", r.intKoalaDoshitu);
    visit("Type_RCC", r.Type_RCC);
    visit("Type_KIT", r.Type_KIT);
    visit("Type_DSC", r.Type_DSC);
    visit("bolShiatuCalcONOFF", r.bolShiatuCalcONOFF);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD803HanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("FukitukeZaiIndex", r.FukitukeZaiIndex);
    visit("FukitukeZai", r.FukitukeZai);
    visit("WakuCalcType", r.WakuCalcType);
    visit("Han_Title", r.Han_Title);
    for (auto& v : r.Type_PC)
        visit("Type_PC", v);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("IsSiji", r.IsSiji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("Type_CalcHaitiLen", r.Type_CalcHaitiLen);
    for (auto& v : r.HaitiLenKeijyou)
        visit("HaitiLenKeijyou", v);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("PSayou", r.PSayou);
    visit("PPoason", r.PPoason);
    visit("PAncplateAna", r.PAncplateAna);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("G_RC_B", r.G_RC_B);
    visit("G_RC_t", r.G_RC_t);
    visit("G_BP_B", r.G_BP_B);
    visit("G_BP_t", r.G_BP_t);
    visit("G_TekkinNum", r.G_TekkinNum);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("KH_YoyuuNaga", r.KH_YoyuuNaga);
    visit("KH_nmCalcType", r.KH_nmCalcType);
    visit("KH_d3", r.KH_d3);
    visit("KH_KouzaiType", r.KH_KouzaiType);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Tsa", r.P_Tsa);
    visit("P_Ss", r.P_Ss);
    visit("PKTB_As", r.PKTB_As);
    visit("PKTB_Tau", r.PKTB_Tau);
    visit("PKTB_M", r.PKTB_M);
    visit("PKTB_Z", r.PKTB_Z);
    visit("PKTB_Sigma", r.PKTB_Sigma);
    visit("P_A0", r.P_A0);
    visit("P_A", r.P_A);
    visit("P_NeedLs", r.P_NeedLs);
    visit("P_Ps", r.P_Ps);
    visit("P_MaxMr", r.P_MaxMr);
    visit("P_MaxMt", r.P_MaxMt);
    visit("P_MaxMrR", r.P_MaxMrR);
    visit("P_MaxMtR", r.P_MaxMtR);
    visit("p_Needh", r.p_Needh);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("BR_KouzaiType", r.BR_KouzaiType);
    visit("BR_DB1Type", r.BR_DB1Type);
    for (auto& v : r.BR_Futanritu)
        visit("BR_Futanritu", v);
    for (auto& v : r.BR_W)
        visit("BR_W", v);
    visit("BR_NB2", r.BR_NB2);
    for (auto& v : r.BR_PLt)
        visit("BR_PLt", v);
    visit("BR_KuiAtu", r.BR_KuiAtu);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    visit("KDcalc_G1", r.KDcalc_G1);
    visit("KDcalc_G2", r.KDcalc_G2);
    visit("KDcalc_E1", r.KDcalc_E1);
    visit("KDcalc_E2", r.KDcalc_E2);
    visit("KDcalc_D", r.KDcalc_D);
    visit("KDcalc_MarumeType", r.KDcalc_MarumeType);
    visit("Type_KTB", r.Type_KTB);
    visit("Type_DCR", r.Type_DCR);
    visit("Type_ACR", r.Type_ACR);
    visit("Type_GET", r.Type_GET);
    for (auto& v : r.Type_KAL)
        visit("Type_KAL", v);
    visit("intKoalaUnpanCheck", r.intKoalaUnpanCheck);
    for (auto& v : r.sngKoalaUnpan)
        visit("sngKoalaUnpan", v);
    visit("intKoalaKoubaiCheck", r.intKoalaKoubaiCheck);
    for (auto& v : r.sngKoalaKoubai)
        visit("sngKoalaKoubai", v);
    visit("intKoalaDoshitu", r.intKoalaDoshitu);
    visit("Type_RCC", r.Type_RCC);
    visit("Type_KIT", r.Type_KIT);
    visit("bolShiatuCalcONOFF", r.bolShiatuCalcONOFF);
    for (auto& v : r.dummy)
        visit("dummy", v);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD702HanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("Han_Title", r.Han_Title);
    for (auto& v : r.Type_PC)
        visit("Type_PC", v);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("PSayou", r.PSayou);
    visit("PPoason", r.PPoason);
    visit("PAncplateAna", r.PAncplateAna);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("G_RC_B", r.G_RC_B);
    visit("G_RC_t", r.G_RC_t);
    visit("G_BP_B", r.G_BP_B);
    visit("G_BP_t", r.G_BP_t);
    visit("G_TekkinNum", r.G_TekkinNum);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("KH_YoyuuNaga", r.KH_YoyuuNaga);
    visit("KH_nmCalcType", r.KH_nmCalcType);
    visit("KH_d3", r.KH_d3);
    visit("KH_KouzaiType", r.KH_KouzaiType);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Z", r.P_Z);
    visit("P_Ss", r.P_Ss);
    visit("P_As", r.P_As);
    visit("P_Sc2", r.P_Sc2);
    visit("P_M2", r.P_M2);
    visit("P_Z2", r.P_Z2);
    visit("P_Ss2", r.P_Ss2);
    visit("P_A0", r.P_A0);
    visit("P_A", r.P_A);
    visit("P_NeedLs", r.P_NeedLs);
    visit("P_Ps", r.P_Ps);
    visit("P_MaxMr", r.P_MaxMr);
    visit("P_MaxMt", r.P_MaxMt);
    visit("P_MaxMrR", r.P_MaxMrR);
    visit("P_MaxMtR", r.P_MaxMtR);
    visit("p_Needh", r.p_Needh);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("BR_KouzaiType", r.BR_KouzaiType);
    visit("BR_DB1Type", r.BR_DB1Type);
    for (auto& v : r.BR_Futanritu)
        visit("BR_Futanritu", v);
    for (auto& v : r.BR_W)
        visit("BR_W", v);
    visit("BR_NB2", r.BR_NB2);
    for (auto& v : r.BR_PLt)
        visit("BR_PLt", v);
    visit("BR_KuiAtu", r.BR_KuiAtu);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    visit("KDcalc_G1", r.KDcalc_G1);
    visit("KDcalc_G2", r.KDcalc_G2);
    visit("KDcalc_E1", r.KDcalc_E1);
    visit("KDcalc_E2", r.KDcalc_E2);
    visit("KDcalc_D", r.KDcalc_D);
    visit("KDcalc_MarumeType", r.KDcalc_MarumeType);
    visit("Type_KTB", r.Type_KTB);
    visit("Type_DCR", r.Type_DCR);
    visit("Type_ACR", r.Type_ACR);
    visit("Type_GET", r.Type_GET);
    for (auto& v : r.Type_KAL)
        visit("Type_KAL", v);
    visit("intKoalaUnpanCheck", r.intKoalaUnpanCheck);
    for (auto& v : r.sngKoalaUnpan)
        visit("sngKoalaUnpan", v);
    visit("intKoalaKoubaiCheck", r.intKoalaKoubaiCheck);
    for (auto& v : r.sngKoalaKoubai)
        visit("sngKoalaKoubai", v);
    visit("intKoalaDoshitu", r.intKoalaDoshitu);
    visit("Type_RCC", r.Type_RCC);
    visit("Type_KIT", r.Type_KIT);
    visit("bolShiatuCalcONOFF", r.bolShiatuCalcONOFF);
    for (auto& v : r.dummy)
        visit("dummy", v);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD603HanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("Han_Title", r.Han_Title);
    for (auto& v : r.Type_PC)
        visit("Type_PC", v);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("PSayou", r.PSayou);
    visit("PPoason", r.PPoason);
    visit("PAncplateAna", r.PAncplateAna);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("G_RC_B", r.G_RC_B);
    visit("G_RC_t", r.G_RC_t);
    visit("G_BP_B", r.G_BP_B);
    visit("G_BP_t", r.G_BP_t);
    visit("G_TekkinNum", r.G_TekkinNum);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("KH_YoyuuNaga", r.KH_YoyuuNaga);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Z", r.P_Z);
    visit("P_Ss", r.P_Ss);
    visit("P_As", r.P_As);
    visit("P_Sc2", r.P_Sc2);
    visit("P_M2", r.P_M2);
    visit("P_Z2", r.P_Z2);
    visit("P_Ss2", r.P_Ss2);
    visit("P_A0", r.P_A0);
    visit("P_A", r.P_A);
    visit("P_NeedLs", r.P_NeedLs);
    visit("P_Ps", r.P_Ps);
    visit("P_MaxMr", r.P_MaxMr);
    visit("P_MaxMt", r.P_MaxMt);
    visit("P_MaxMrR", r.P_MaxMrR);
    visit("P_MaxMtR", r.P_MaxMtR);
    visit("p_Needh", r.p_Needh);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    visit("Type_KTB", r.Type_KTB);
    visit("Type_DCR", r.Type_DCR);
    visit("Type_ACR", r.Type_ACR);
    visit("Type_GET", r.Type_GET);
    for (auto& v : r.Type_KAL)
        visit("Type_KAL", v);
    visit("intKoalaUnpanCheck", r.intKoalaUnpanCheck);
    for (auto& v : r.sngKoalaUnpan)
        visit("sngKoalaUnpan", v);
    visit("intKoalaKoubaiCheck", r.intKoalaKoubaiCheck);
    for (auto& v : r.sngKoalaKoubai)
        visit("sngKoalaKoubai", v);
    visit("intKoalaDoshitu", r.intKoalaDoshitu);
    visit("Type_RCC", r.Type_RCC);
    visit("Type_KIT", r.Type_KIT);
    visit("bolShiatuCalcONOFF", r.bolShiatuCalcONOFF);
    for (auto& v : r.dummy)
        visit("dummy", v);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD401HanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("Han_Title", r.Han_Title);
    visit("Type_PC", r.Type_PC);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("PSayou", r.PSayou);
    visit("PPoason", r.PPoason);
    visit("PAncplateAna", r.PAncplateAna);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("G_RC_B", r.G_RC_B);
    visit("G_RC_t", r.G_RC_t);
    visit("G_BP_B", r.G_BP_B);
    visit("G_BP_t", r.G_BP_t);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Z", r.P_Z);
    visit("P_Ss", r.P_Ss);
    visit("P_As", r.P_As);
    visit("P_Sc2", r.P_Sc2);
    visit("P_M2", r.P_M2);
    visit("P_Z2", r.P_Z2);
    visit("P_Ss2", r.P_Ss2);
    visit("P_A0", r.P_A0);
    visit("P_A", r.P_A);
    visit("P_NeedLs", r.P_NeedLs);
    visit("P_Ps", r.P_Ps);
    visit("P_MaxMr", r.P_MaxMr);
    visit("P_MaxMt", r.P_MaxMt);
    visit("P_MaxMrR", r.P_MaxMrR);
    visit("P_MaxMtR", r.P_MaxMtR);
    visit("p_Needh", r.p_Needh);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    visit("Type_KTB", r.Type_KTB);
    visit("Type_DCR", r.Type_DCR);
    visit("Type_ACR", r.Type_ACR);
    visit("Type_GET", r.Type_GET);
    for (auto& v : r.Type_KAL)
        visit("Type_KAL", v);
    visit("intKoalaUnpanCheck", r.intKoalaUnpanCheck);
    for (auto& v : r.sngKoalaUnpan)
        visit("sngKoalaUnpan", v);
    visit("intKoalaKoubaiCheck", r.intKoalaKoubaiCheck);
    for (auto& v : r.sngKoalaKoubai)
        visit("sngKoalaKoubai", v);
    visit("intKoalaDoshitu", r.intKoalaDoshitu);
    for (auto& v : r.dummy)
        visit("dummy", v);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD303HanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("Han_Title", r.Han_Title);
    visit("Type_PC", r.Type_PC);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("PSayou", r.PSayou);
    visit("PPoason", r.PPoason);
    visit("PAncplateAna", r.PAncplateAna);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("G_RC_B", r.G_RC_B);
    visit("G_RC_t", r.G_RC_t);
    visit("G_BP_B", r.G_BP_B);
    visit("G_BP_t", r.G_BP_t);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Z", r.P_Z);
    visit("P_Ss", r.P_Ss);
    visit("P_As", r.P_As);
    visit("P_Sc2", r.P_Sc2);
    visit("P_M2", r.P_M2);
    visit("P_Z2", r.P_Z2);
    visit("P_Ss2", r.P_Ss2);
    visit("P_A0", r.P_A0);
    visit("P_A", r.P_A);
    visit("P_NeedLs", r.P_NeedLs);
    visit("P_Ps", r.P_Ps);
    visit("P_MaxMr", r.P_MaxMr);
    visit("P_MaxMt", r.P_MaxMt);
    visit("P_MaxMrR", r.P_MaxMrR);
    visit("P_MaxMtR", r.P_MaxMtR);
    visit("p_Needh", r.p_Needh);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    visit("Type_KTB", r.Type_KTB);
    visit("Type_DCR", r.Type_DCR);
    visit("Type_ACR", r.Type_ACR);
    visit("Type_GET", r.Type_GET);
    for (auto& v : r.dummy)
        visit("dummy", v);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD2HanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("Han_Title", r.Han_Title);
    visit("Type_PC", r.Type_PC);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Z", r.P_Z);
    visit("P_Ss", r.P_Ss);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    for (auto& v : r.dummy)
        visit("dummy", v);
    visit("Type_KTB", r.Type_KTB);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLDHanInf>
void forEachField(R& r, V&& visit)
{
    visit("Chikumei", r.Chikumei);
    visit("Sokusenmei", r.Sokusenmei);
    visit("Bikou", r.Bikou);
    visit("Hosei", r.Hosei);
    visit("Hosei_H", r.Hosei_H);
    visit("Hosei_V", r.Hosei_V);
    visit("Type_Han", r.Type_Han);
    visit("Han_Title", r.Han_Title);
    visit("Type_PC", r.Type_PC);
    for (auto& v : r.Type_PUC)
        visit("Type_PUC", v);
    visit("Type_FIT", r.Type_FIT);
    visit("Type_FFU", r.Type_FFU);
    visit("AlfaLimit1", r.AlfaLimit1);
    visit("AlfaLimit2", r.AlfaLimit2);
    visit("Kouzou", r.Kouzou);
    visit("Buntan", r.Buntan);
    visit("Type_lh", r.Type_lh);
    visit("Type_lw", r.Type_lw);
    visit("Type_w", r.Type_w);
    for (auto& v : r.BuntanRitsu)
        visit("BuntanRitsu", v);
    visit("KajuuBuntan", r.KajuuBuntan);
    visit("Jiban", r.Jiban);
    visit("HariDan", r.HariDan);
    visit("Type_Harihaba", r.Type_Harihaba);
    visit("Siji", r.Siji);
    visit("J_Av", r.J_Av);
    visit("J_Bv", r.J_Bv);
    visit("J_Eo", r.J_Eo);
    visit("J_Alfa", r.J_Alfa);
    visit("J_Kvo", r.J_Kvo);
    for (auto& v : r.Kyoyou)
        visit("Kyoyou", v);
    visit("Type_SendanOuryoku", r.Type_SendanOuryoku);
    visit("Type_Sendan", r.Type_Sendan);
    visit("Type_SmaxSyousa", r.Type_SmaxSyousa);
    visit("SmaxSyousa", r.SmaxSyousa);
    for (auto& v : r.SmaxX)
        visit("SmaxX", v);
    visit("Type_MmaxSyousa", r.Type_MmaxSyousa);
    visit("MmaxSyousa", r.MmaxSyousa);
    for (auto& v : r.MmaxX)
        visit("MmaxX", v);
    visit("Type_Mmax", r.Type_Mmax);
    visit("Type_Smax", r.Type_Smax);
    visit("MmaxHosei", r.MmaxHosei);
    visit("MmaxHoseiLimit", r.MmaxHoseiLimit);
    visit("SekkeiAnchor", r.SekkeiAnchor);
    visit("HoseiAnchor", r.HoseiAnchor);
    visit("Type_Haikin", r.Type_Haikin);
    visit("TekkinHi", r.TekkinHi);
    for (auto& v : r.WakuKeijou)
        visit("WakuKeijou", v);
    visit("Type_Danmen", r.Type_Danmen);
    for (auto& v : r.DanmenKeijou)
        visit("DanmenKeijou", v);
    for (auto& v : r.Shiatsu)
        visit("Shiatsu", v);
    visit("Type_Menseki", r.Type_Menseki);
    visit("PKyoyou", r.PKyoyou);
    visit("PPlate", r.PPlate);
    visit("PAtsusa", r.PAtsusa);
    visit("PNut", r.PNut);
    visit("PAna", r.PAna);
    visit("PHaba", r.PHaba);
    visit("PHAna", r.PHAna);
    visit("PHAtsusa", r.PHAtsusa);
    visit("PHZH", r.PHZH);
    visit("PHZp", r.PHZp);
    visit("PRAtsusa", r.PRAtsusa);
    visit("G_Type_Saku", r.G_Type_Saku);
    visit("G_TL", r.G_TL);
    visit("G_TL_X", r.G_TL_X);
    visit("G_Jiban", r.G_Jiban);
    for (auto& v : r.G_Ouryokudo)
        visit("G_Ouryokudo", v);
    for (auto& v : r.G_Select)
        visit("G_Select", v);
    for (auto& v : r.G_Space)
        visit("G_Space", v);
    for (auto& v : r.G_Tekkin)
        visit("G_Tekkin", v);
    visit("KH_Td", r.KH_Td);
    visit("KH_ln", r.KH_ln);
    visit("KH_l", r.KH_l);
    visit("KH_ll", r.KH_ll);
    visit("KH_lr", r.KH_lr);
    visit("KH_alfa", r.KH_alfa);
    visit("KH_LB", r.KH_LB);
    visit("KH_n", r.KH_n);
    visit("KH_m", r.KH_m);
    visit("KH_Kouzai", r.KH_Kouzai);
    visit("KH_Honsuu", r.KH_Honsuu);
    visit("KH_Sabishiro", r.KH_Sabishiro);
    visit("KH_Kyoyou", r.KH_Kyoyou);
    visit("KH_Sayou", r.KH_Sayou);
    visit("q", r.q);
    visit("Sekimen", r.Sekimen);
    visit("lh", r.lh);
    visit("lw", r.lw);
    for (auto& v : r.w)
        visit("w", v);
    for (auto& v : r.p)
        visit("p", v);
    for (auto& v : r.Mmax)
        visit("Mmax", v);
    for (auto& v : r.mmaxc)
        visit("mmaxc", v);
    for (auto& v : r.mmaxa)
        visit("mmaxa", v);
    for (auto& v : r.MmaxHoseichi)
        visit("MmaxHoseichi", v);
    for (auto& v : r.MmaxHoseichi10)
        visit("MmaxHoseichi10", v);
    for (auto& v : r.MmaxHoseichiHari)
        visit("MmaxHoseichiHari", v);
    for (auto& v : r.MmaxHoseiMae)
        visit("MmaxHoseiMae", v);
    for (auto& v : r.Smax)
        visit("Smax", v);
    for (auto& v : r.smaxc)
        visit("smaxc", v);
    for (auto& v : r.smaxa)
        visit("smaxa", v);
    for (auto& v : r.SmaxAd)
        visit("SmaxAd", v);
    for (auto& v : r.As1)
        visit("As1", v);
    for (auto& v : r.As2)
        visit("As2", v);
    visit("S_A", r.S_A);
    visit("S_AA", r.S_AA);
    visit("S_Sba", r.S_Sba);
    visit("S_Sba1", r.S_Sba1);
    visit("S_Sba2", r.S_Sba2);
    visit("S_Sb", r.S_Sb);
    visit("O_up", r.O_up);
    visit("O_Tp", r.O_Tp);
    visit("P_Ssa", r.P_Ssa);
    visit("P_p", r.P_p);
    visit("P_M", r.P_M);
    visit("P_td", r.P_td);
    visit("P_Z", r.P_Z);
    visit("P_Ss", r.P_Ss);
    visit("KasouHariLimit", r.KasouHariLimit);
    visit("BR_typYousetsu", r.BR_typYousetsu);
    visit("BR_Kyokutyou", r.BR_Kyokutyou);
    visit("BR_TdKeiSuu", r.BR_TdKeiSuu);
    visit("BR_NB1", r.BR_NB1);
    visit("BR_Yousetsu", r.BR_Yousetsu);
    for (auto& v : r.BR_AB)
        visit("BR_AB", v);
    for (auto& v : r.BR_DB)
        visit("BR_DB", v);
    for (auto& v : r.BR_BC)
        visit("BR_BC", v);
    for (auto& v : r.BR_Sita)
        visit("BR_Sita", v);
    visit("KD_t1", r.KD_t1);
    visit("KD_a", r.KD_a);
    visit("KD_b", r.KD_b);
    visit("KD_h1", r.KD_h1);
    visit("KD_h2", r.KD_h2);
    visit("KD_h3", r.KD_h3);
    visit("KD_Dr", r.KD_Dr);
    visit("KD_G", r.KD_G);
    visit("KD_D", r.KD_D);
    visit("KD_u", r.KD_u);
    visit("KD_t2", r.KD_t2);
    for (auto& v : r.dummy)
        visit("dummy", v);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1401Han2Inf>
void forEachField(R& r, V&& visit)
{
    visit("KH_S_lr", r.KH_S_lr);
    visit("KH_S_LB", r.KH_S_LB);
    visit("Grasp_dType", r.Grasp_dType);
    visit("Grasp_c", r.Grasp_c);
    visit("PlateType", r.PlateType);
    forEachField(r.SelectAncIndex, visit);
    forEachField(r.AutoCalcAncIndex, visit);
    visit("Type_ASRC", r.Type_ASRC);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1304Han2Inf>
void forEachField(R& r, V&& visit)
{
    visit("KH_S_lr", r.KH_S_lr);
    visit("KH_S_LB", r.KH_S_LB);
    visit("Grasp_dType", r.Grasp_dType);
    visit("Grasp_c", r.Grasp_c);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1102Han2Inf>
void forEachField(R& r, V&& visit)
{
    visit("KH_S_lr", r.KH_S_lr);
    visit("KH_S_LB", r.KH_S_LB);
}

// ---- Lifting an old record ---------------------------------------------------
// The next newer record, starting blank: every field the newer layout shares
// with the older one by name takes the old value (element by element, so an
// array that grew keeps its first elements and one that shrank drops its last),
// every other field stays 0 or empty. Fields that an older layout kept under
// another name in the same place (P_Z, P_As, P_Sc2, P_M2, P_Z2, P_Ss2 of the
// layouts before typOLD803HanInf) held other quantities and are not carried.
typOLD901HanInf LiftRecord(const typOLD803HanInf& old);
typOLD803HanInf LiftRecord(const typOLD702HanInf& old);
typOLD702HanInf LiftRecord(const typOLD603HanInf& old);
typOLD603HanInf LiftRecord(const typOLD401HanInf& old);
typOLD401HanInf LiftRecord(const typOLD303HanInf& old);
typOLD303HanInf LiftRecord(const typOLD2HanInf& old);
typOLD2HanInf LiftRecord(const typOLDHanInf& old);
typHanInf LiftRecord(const typOLD901HanInf& old);
typHan2Inf LiftRecord(const typOLD1401Han2Inf& old);
typOLD1401Han2Inf LiftRecord(const typOLD1304Han2Inf& old);
typOLD1304Han2Inf LiftRecord(const typOLD1102Han2Inf& old);

// Lifts any older layout through every step to the current one.
template <class Old> auto LiftToCurrent(const Old& old)
{
    if constexpr (std::is_same_v<Old, typHanInf> || std::is_same_v<Old, typHan2Inf>)
        return old;
    else
        return LiftToCurrent(LiftRecord(old));
}

} // namespace tarvek::reaction

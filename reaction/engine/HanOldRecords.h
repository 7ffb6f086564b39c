/*
 * Describes each superseded layout once, as a macro that chains field runs, and derives from that
 * one list both the members of the struct and the forEachField overload that walks them.
 * forEachField can fill an old struct value by value; LiftToCurrent then applies LiftRecord until
 * the type is typHanInf or typHan2Inf. The two records have separate chains: eight steps from
 * typOLDHanInf, three from typOLD1102Han2Inf. CarryToCurrent is the other route, a single jump
 * offered for five of the layouts. The list macros serve only this header and are undefined at its
 * end.
 */
#pragma once
// The older layouts of the two reaction-body records, only for reading
// project files of older versions: each is lifted to the next newer layout
// by LiftRecord, one step at a time, and LiftToCurrent lifts any of them to
// the current record. Their members and field lists come from the runs of
// fields the current records are made of (HanFieldRuns.inc).

#include "reaction/engine/HanRecords.h"

#include <type_traits>

namespace tarvek::reaction {

#include "reaction/engine/HanFieldRuns.inc"

// 1308 bytes in memory.
#define HAN_OLD901HANINF_FIELDS(X)                                                                                     \
    HAN_FIELDS_Chikumei(X) HAN_FIELDS_FukitukeZaiIndex(X) HAN_FIELDS_Han_Title(X) HAN_FIELDS_Type_PC(X)                \
        HAN_FIELDS_Type_FIT(X) HAN_FIELDS_IsSiji(X) HAN_FIELDS_J_Av(X) HAN_FIELDS_Type_CalcHaitiLen(X)                 \
            HAN_FIELDS_PKyoyou(X) HAN_FIELDS_PSayou(X) HAN_FIELDS_PIsCalc(X) HAN_FIELDS_G_Type_Saku(X)                 \
                HAN_FIELDS_G_Space(X) HAN_FIELDS_G_RC_B(X) HAN_FIELDS_G_TekkinNum(X) HAN_FIELDS_KH_Td(X)               \
                    HAN_FIELDS_KH_YoyuuNaga(X) HAN_FIELDS_KH_nmCalcType(X) HAN_FIELDS_q(X) HAN_FIELDS_P_Tsa(X)         \
                        HAN_FIELDS_P_Ss(X) HAN_FIELDS_PKTB_As(X) HAN_FIELDS_P_A0(X) HAN_FIELDS_KasouHariLimit(X)       \
                            HAN_FIELDS_BR_KouzaiType(X) HAN_FIELDS_BR_SyousaType(X) HAN_FIELDS_KD_t1(X)                \
                                HAN_FIELDS_KDcalc_G1(X) HAN_FIELDS_KD_CalcType(X) HAN_FIELDS_Type_KTB(X)               \
                                    HAN_FIELDS_Type_DCR(X) HAN_FIELDS_Type_KAL(X) HAN_FIELDS_Type_RCC(X)               \
                                        HAN_FIELDS_Type_DSC(X) HAN_FIELDS_bolShiatuCalcONOFF(X)
// One step away from the current record. Against typOLD803HanInf it gains the runs PIsCalc,
// BR_SyousaType, KD_CalcType and Type_DSC and loses dummy. A flag such as PIsCalc therefore
// arrives as 0, off, from any earlier layout until a caller sets it.
struct typOLD901HanInf {
    // The list serves as the struct body here and as the visiting order in forEachField, so
    // moving, adding or dropping a run changes both at once, and with them the order in which
    // stored values are read. Existing project files fix that order.
    HAN_OLD901HANINF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD901HanInf&) const = default;
};

// 1308 bytes in memory.
#define HAN_OLD803HANINF_FIELDS(X)                                                                                     \
    HAN_FIELDS_Chikumei(X) HAN_FIELDS_FukitukeZaiIndex(X) HAN_FIELDS_Han_Title(X) HAN_FIELDS_Type_PC(X)                \
        HAN_FIELDS_Type_FIT(X) HAN_FIELDS_IsSiji(X) HAN_FIELDS_J_Av(X) HAN_FIELDS_Type_CalcHaitiLen(X)                 \
            HAN_FIELDS_PKyoyou(X) HAN_FIELDS_PSayou(X) HAN_FIELDS_G_Type_Saku(X) HAN_FIELDS_G_Space(X)                 \
                HAN_FIELDS_G_RC_B(X) HAN_FIELDS_G_TekkinNum(X) HAN_FIELDS_KH_Td(X) HAN_FIELDS_KH_YoyuuNaga(X)          \
                    HAN_FIELDS_KH_nmCalcType(X) HAN_FIELDS_q(X) HAN_FIELDS_P_Tsa(X) HAN_FIELDS_P_Ss(X)                 \
                        HAN_FIELDS_PKTB_As(X) HAN_FIELDS_P_A0(X) HAN_FIELDS_KasouHariLimit(X)                          \
                            HAN_FIELDS_BR_KouzaiType(X) HAN_FIELDS_KD_t1(X) HAN_FIELDS_KDcalc_G1(X)                    \
                                HAN_FIELDS_Type_KTB(X) HAN_FIELDS_Type_DCR(X) HAN_FIELDS_Type_KAL(X)                   \
                                    HAN_FIELDS_Type_RCC(X) HAN_FIELDS_bolShiatuCalcONOFF(X) HAN_FIELDS_dummy(X)
// Has the runs P_Tsa and PKTB_As where typOLD702HanInf has P_Z and P_As, and gains
// FukitukeZaiIndex, IsSiji and Type_CalcHaitiLen. The dummy run has no counterpart in the next
// layout but must stay in the list, or its stored values would be left unread.
struct typOLD803HanInf {
    HAN_OLD803HANINF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD803HanInf&) const = default;
};

// 1280 bytes in memory.
#define HAN_OLD702HANINF_FIELDS(X)                                                                                     \
    HAN_FIELDS_Chikumei(X) HAN_FIELDS_Han_Title(X) HAN_FIELDS_Type_PC(X) HAN_FIELDS_Type_FIT(X) HAN_FIELDS_J_Av(X)     \
        HAN_FIELDS_PKyoyou(X) HAN_FIELDS_PSayou(X) HAN_FIELDS_G_Type_Saku(X) HAN_FIELDS_G_Space(X)                     \
            HAN_FIELDS_G_RC_B(X) HAN_FIELDS_G_TekkinNum(X) HAN_FIELDS_KH_Td(X) HAN_FIELDS_KH_YoyuuNaga(X)              \
                HAN_FIELDS_KH_nmCalcType(X) HAN_FIELDS_q(X) HAN_FIELDS_P_Z(X) HAN_FIELDS_P_Ss(X) HAN_FIELDS_P_As(X)    \
                    HAN_FIELDS_P_A0(X) HAN_FIELDS_KasouHariLimit(X) HAN_FIELDS_BR_KouzaiType(X) HAN_FIELDS_KD_t1(X)    \
                        HAN_FIELDS_KDcalc_G1(X) HAN_FIELDS_Type_KTB(X) HAN_FIELDS_Type_DCR(X) HAN_FIELDS_Type_KAL(X)   \
                            HAN_FIELDS_Type_RCC(X) HAN_FIELDS_bolShiatuCalcONOFF(X) HAN_FIELDS_dummy(X)
// Adds the runs KH_nmCalcType, BR_KouzaiType and KDcalc_G1 to those of typOLD603HanInf. It is the
// last layout with P_Z and P_As: the steps up to here carry those values along, the next one drops
// them.
struct typOLD702HanInf {
    HAN_OLD702HANINF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD702HanInf&) const = default;
};

// 1216 bytes in memory.
#define HAN_OLD603HANINF_FIELDS(X)                                                                                     \
    HAN_FIELDS_Chikumei(X) HAN_FIELDS_Han_Title(X) HAN_FIELDS_Type_PC(X) HAN_FIELDS_Type_FIT(X) HAN_FIELDS_J_Av(X)     \
        HAN_FIELDS_PKyoyou(X) HAN_FIELDS_PSayou(X) HAN_FIELDS_G_Type_Saku(X) HAN_FIELDS_G_Space(X)                     \
            HAN_FIELDS_G_RC_B(X) HAN_FIELDS_G_TekkinNum(X) HAN_FIELDS_KH_Td(X) HAN_FIELDS_KH_YoyuuNaga(X)              \
                HAN_FIELDS_q(X) HAN_FIELDS_P_Z(X) HAN_FIELDS_P_Ss(X) HAN_FIELDS_P_As(X) HAN_FIELDS_P_A0(X)             \
                    HAN_FIELDS_KasouHariLimit(X) HAN_FIELDS_KD_t1(X) HAN_FIELDS_Type_KTB(X) HAN_FIELDS_Type_DCR(X)     \
                        HAN_FIELDS_Type_KAL(X) HAN_FIELDS_Type_RCC(X) HAN_FIELDS_bolShiatuCalcONOFF(X)                 \
                            HAN_FIELDS_dummy(X)
// Type_PC is an array from this layout on. Also new against typOLD401HanInf are the runs
// G_TekkinNum, KH_YoyuuNaga, Type_RCC and bolShiatuCalcONOFF. The last is the switch of the
// bearing check, so a record lifted from an earlier layout has that check off until a caller sets
// it.
struct typOLD603HanInf {
    HAN_OLD603HANINF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD603HanInf&) const = default;
};

// 1200 bytes in memory.
#define HAN_OLD401HANINF_FIELDS(X)                                                                                     \
    HAN_FIELDS_Chikumei(X) HAN_FIELDS_Han_Title(X) HAN_FIELDS_Type_PC_std_int16_t(X) HAN_FIELDS_Type_FIT(X)            \
        HAN_FIELDS_J_Av(X) HAN_FIELDS_PKyoyou(X) HAN_FIELDS_PSayou(X) HAN_FIELDS_G_Type_Saku(X) HAN_FIELDS_G_Space(X)  \
            HAN_FIELDS_G_RC_B(X) HAN_FIELDS_KH_Td(X) HAN_FIELDS_q(X) HAN_FIELDS_P_Z(X) HAN_FIELDS_P_Ss(X)              \
                HAN_FIELDS_P_As(X) HAN_FIELDS_P_A0(X) HAN_FIELDS_KasouHariLimit(X) HAN_FIELDS_KD_t1(X)                 \
                    HAN_FIELDS_Type_KTB(X) HAN_FIELDS_Type_DCR(X) HAN_FIELDS_Type_KAL(X) HAN_FIELDS_dummy(X)
// Type_PC is a single std::int16_t here. A scalar is visited once and so counts as the first
// element of its name: lifting to typOLD603HanInf puts it into Type_PC element 0, the product
// sub-type, and leaves element 1 at 0.
struct typOLD401HanInf {
    HAN_OLD401HANINF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD401HanInf&) const = default;
};

// 1160 bytes in memory.
#define HAN_OLD303HANINF_FIELDS(X)                                                                                     \
    HAN_FIELDS_Chikumei(X) HAN_FIELDS_Han_Title(X) HAN_FIELDS_Type_PC_std_int16_t(X) HAN_FIELDS_Type_FIT(X)            \
        HAN_FIELDS_J_Av(X) HAN_FIELDS_PKyoyou(X) HAN_FIELDS_PSayou(X) HAN_FIELDS_G_Type_Saku(X) HAN_FIELDS_G_Space(X)  \
            HAN_FIELDS_G_RC_B(X) HAN_FIELDS_KH_Td(X) HAN_FIELDS_q(X) HAN_FIELDS_P_Z(X) HAN_FIELDS_P_Ss(X)              \
                HAN_FIELDS_P_As(X) HAN_FIELDS_P_A0(X) HAN_FIELDS_KasouHariLimit(X) HAN_FIELDS_KD_t1(X)                 \
                    HAN_FIELDS_Type_KTB(X) HAN_FIELDS_Type_DCR(X) HAN_FIELDS_dummy(X)
// Matches typOLD401HanInf run for run, except that Type_KAL is missing.
struct typOLD303HanInf {
    HAN_OLD303HANINF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD303HanInf&) const = default;
};

// 1072 bytes in memory.
#define HAN_OLD2HANINF_FIELDS(X)                                                                                       \
    HAN_FIELDS_Chikumei(X) HAN_FIELDS_Han_Title(X) HAN_FIELDS_Type_PC_std_int16_t(X) HAN_FIELDS_Type_FIT(X)            \
        HAN_FIELDS_J_Av(X) HAN_FIELDS_PKyoyou(X) HAN_FIELDS_G_Type_Saku(X) HAN_FIELDS_G_Space(X) HAN_FIELDS_KH_Td(X)   \
            HAN_FIELDS_q(X) HAN_FIELDS_P_Z(X) HAN_FIELDS_P_Ss(X) HAN_FIELDS_KasouHariLimit(X) HAN_FIELDS_KD_t1(X)      \
                HAN_FIELDS_dummy(X) HAN_FIELDS_Type_KTB(X)
// Stores dummy before Type_KTB, while typOLD303HanInf stores it last. Lifting does not depend on
// this, as it matches by name, but reading a file does. The runs PSayou, G_RC_B, P_As, P_A0 and
// Type_DCR are not there yet.
struct typOLD2HanInf {
    HAN_OLD2HANINF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD2HanInf&) const = default;
};

// 1056 bytes in memory.
#define HAN_OLDHANINF_FIELDS(X)                                                                                        \
    HAN_FIELDS_Chikumei(X) HAN_FIELDS_Han_Title(X) HAN_FIELDS_Type_PC_std_int16_t(X) HAN_FIELDS_Type_FIT(X)            \
        HAN_FIELDS_J_Av(X) HAN_FIELDS_PKyoyou(X) HAN_FIELDS_G_Type_Saku(X) HAN_FIELDS_G_Space_VbArray_float_1_5(X)     \
            HAN_FIELDS_KH_Td(X) HAN_FIELDS_q(X) HAN_FIELDS_P_Z(X) HAN_FIELDS_P_Ss(X) HAN_FIELDS_KasouHariLimit(X)      \
                HAN_FIELDS_KD_t1(X) HAN_FIELDS_dummy_VbArray_std_int16_t_1_11(X)
// The start of the longer chain. Its G_Space has bounds 1 to 5 against 1 to 7 in the current
// record, so elements 1 to 5 are carried and 6 and 7 stay 0. There is no Type_KTB run, and dummy
// has bounds of its own.
struct typOLDHanInf {
    HAN_OLDHANINF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLDHanInf&) const = default;
};

// 48 bytes in memory.
#define HAN_OLD1401HAN2INF_FIELDS(X) HAN_FIELDS_KH_S_lr(X) HAN_FIELDS_Grasp_dType(X) HAN_FIELDS_PlateType(X)
// The 4 bytes between this layout and the current 52 are the two 16-bit fields at the end of
// typHan2Inf, Type_ASRC and Type_ESCON, which are 0 after the lift.
struct typOLD1401Han2Inf {
    HAN_OLD1401HAN2INF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD1401Han2Inf&) const = default;
};

// 20 bytes in memory.
#define HAN_OLD1304HAN2INF_FIELDS(X) HAN_FIELDS_KH_S_lr(X) HAN_FIELDS_Grasp_dType(X)
// Has no PlateType run, so a record lifted from here gets PlateType 0, the square plate.
struct typOLD1304Han2Inf {
    HAN_OLD1304HAN2INF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD1304Han2Inf&) const = default;
};

// 8 bytes in memory.
#define HAN_OLD1102HAN2INF_FIELDS(X) HAN_FIELDS_KH_S_lr(X)
// Has no Grasp_dType run either; the lifted record gets 0, the choice that takes both the cover
// and the bar diameter off the plate thickness.
struct typOLD1102Han2Inf {
    HAN_OLD1102HAN2INF_FIELDS(HAN_DECLARE_FIELD)

    bool operator==(const typOLD1102Han2Inf&) const = default;
};

// Each overload accepts exactly one layout, const or not: R is deduced with its const, which is
// stripped only for the comparison. LiftByName needs both forms, as it reads the old record as
// const and takes addresses inside a non-const newer one. Without the requires clauses these
// templates would have the same signature and be redefinitions of each other.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD901HanInf>
void forEachField(R& r, V&& visit)
{
    // HAN_VISIT_FIELD can reach the record and the callback only through the parameter names r and
    // visit, so renaming either breaks the expansion.
    HAN_OLD901HANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD803HanInf>
void forEachField(R& r, V&& visit)
{
    HAN_OLD803HANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD702HanInf>
void forEachField(R& r, V&& visit)
{
    HAN_OLD702HANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD603HanInf>
void forEachField(R& r, V&& visit)
{
    HAN_OLD603HANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD401HanInf>
void forEachField(R& r, V&& visit)
{
    HAN_OLD401HANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD303HanInf>
void forEachField(R& r, V&& visit)
{
    HAN_OLD303HANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD2HanInf>
void forEachField(R& r, V&& visit)
{
    HAN_OLD2HANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLDHanInf>
void forEachField(R& r, V&& visit)
{
    HAN_OLDHANINF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1401Han2Inf>
void forEachField(R& r, V&& visit)
{
    HAN_OLD1401HAN2INF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1304Han2Inf>
void forEachField(R& r, V&& visit)
{
    HAN_OLD1304HAN2INF_FIELDS(HAN_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1102Han2Inf>
void forEachField(R& r, V&& visit){HAN_OLD1102HAN2INF_FIELDS(HAN_VISIT_FIELD)}

// ---- Lifting an old record ---------------------------------------------------
// The next newer record, starting blank: every field the newer layout shares
// with the older one by name takes the old value (element by element, so an
// array that grew keeps its first elements and one that shrank drops its last),
// every other field stays 0 or empty. Fields that an older layout kept under
// another name in the same place (P_Z, P_As, P_Sc2, P_M2, P_Z2, P_Ss2 of the
// layouts before typOLD803HanInf) held other quantities and are not carried.
typOLD901HanInf LiftRecord(const typOLD803HanInf& old);
// In this step P_Z has no namesake in the target and is dropped, P_Tsa has none in the source and
// stays 0, and P_Ss is in both and is copied.
typOLD803HanInf LiftRecord(const typOLD702HanInf& old);
typOLD702HanInf LiftRecord(const typOLD603HanInf& old);
typOLD603HanInf LiftRecord(const typOLD401HanInf& old);
typOLD401HanInf LiftRecord(const typOLD303HanInf& old);
typOLD303HanInf LiftRecord(const typOLD2HanInf& old);
typOLD2HanInf LiftRecord(const typOLDHanInf& old);
// Blank is not the same as default: no lift calls the functions of HanDefaults.h. A caller that
// wants new-case values in the added fields must set them after lifting, and field by field where
// needed, since ApplyHan2InfDefaults covers the whole second record and would replace carried
// values too.
typHanInf LiftRecord(const typOLD901HanInf& old);
typHan2Inf LiftRecord(const typOLD1401Han2Inf& old);
typOLD1401Han2Inf LiftRecord(const typOLD1304Han2Inf& old);
typOLD1304Han2Inf LiftRecord(const typOLD1102Han2Inf& old);

// Every field that typHanInf shares with the old record by name (element by
// element), every other field blank, without the rules of LiftRecord: the
// common part of the main program's conversion of an old project file's
// record straight to the current layout, on which it lays its own rules.
typHanInf CarryToCurrent(const typOLD401HanInf& old);
// The result can differ from that of the LiftRecord chain when a field is absent from a layout in
// between or has another type there: the chain loses the value at that layout, while this jump
// compares only the first and last.
typHanInf CarryToCurrent(const typOLD603HanInf& old);
typHanInf CarryToCurrent(const typOLD702HanInf& old);
typHanInf CarryToCurrent(const typOLD803HanInf& old);
// Uses the same template with the same two types as LiftRecord does for this layout, so both give
// the same record.
typHanInf CarryToCurrent(const typOLD901HanInf& old);

// Lifts any older layout through every step to the current one.
template <class Old> auto LiftToCurrent(const Old& old)
{
    // The branch must be if constexpr: LiftRecord has no overload for the two current records, so
    // with a plain if the last instantiation would not compile. A current record comes back as a
    // copy. The recursion is over types and ends because each LiftRecord returns a layout nearer
    // to the current one; typOLD803HanInf, for instance, goes to typOLD901HanInf, then to
    // typHanInf, and stops. A new layout joins the chain by getting its own LiftRecord, with the
    // overload before it changed to return the new type.
    if constexpr (std::is_same_v<Old, typHanInf> || std::is_same_v<Old, typHan2Inf>)
        return old;
    else
        return LiftToCurrent(LiftRecord(old));
}

#undef HAN_OLD901HANINF_FIELDS
#undef HAN_OLD803HANINF_FIELDS
#undef HAN_OLD702HANINF_FIELDS
#undef HAN_OLD603HANINF_FIELDS
#undef HAN_OLD401HANINF_FIELDS
#undef HAN_OLD303HANINF_FIELDS
#undef HAN_OLD2HANINF_FIELDS
#undef HAN_OLDHANINF_FIELDS
#undef HAN_OLD1401HAN2INF_FIELDS
#undef HAN_OLD1304HAN2INF_FIELDS
#undef HAN_OLD1102HAN2INF_FIELDS
#include "reaction/engine/HanFieldRunsEnd.inc"

} // namespace tarvek::reaction

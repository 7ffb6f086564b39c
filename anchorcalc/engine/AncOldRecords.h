#pragma once
// The older layouts of the anchor input record and of its entry records.
//
// Project data files of earlier program versions hold the anchor record in
// the layout of their day; the main program reads such a record in its own
// layout and lifts it one layout at a time to typANCINF. The library never
// uses these records itself: they exist so that the reader knows what the
// old files hold, stored by the same rule as typANCINF (fields in
// declaration order without padding, each String as its byte count and
// text, fixed arrays element by element from the lower bound, entry records
// inline).
//
// The layouts share long runs of fields: each run is listed once below, as
// X(type, name) in stored order, and each layout is its sequence of runs,
// which declares the members of the layout and lists its fields for
// forEachField. The runs that the current record still has are checked
// against typANCINF member by member.
//
// Every old record default-constructs blank (numbers 0, texts empty): a
// record lifted from an older one starts from nothing but the values it is
// given.

#include "anchorcalc/engine/AncRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace tarvek::anchor {

// ---- Entry records -----------------------------------------------------------

// Tendon entry of the layouts up to typOLD5ANCINF: typTENINF without the
// names and the anchorage-device fields (16 bytes in memory).
struct typOLD5TENINF {
    std::int16_t intCode = 0;
    std::int16_t intMeCode = 0;
    std::int16_t intStaNo = 0;
    std::array<float, 2> sngStrsAdh{};

    bool operator==(const typOLD5TENINF&) const = default;
};

// Tendon entry up to typOLD1104ANCINF: with the method and tendon-type names
// (24 bytes in memory).
struct typOLD11TENINF {
    std::int16_t intCode = 0;
    std::int16_t intMeCode = 0;
    std::int16_t intStaNo = 0;
    std::array<float, 2> sngStrsAdh{};
    std::string strAncName;
    std::string strStaName;

    bool operator==(const typOLD11TENINF&) const = default;
};

// Per-tendon detail entry of typOLD602ANCINF to typOLD901ANCINF (the list
// was then called usrTENDONSSL): the first twelve fields of
// TypDetailItemInf (44 bytes in memory).
struct TypOLD600SSLInf {
    float sngSigmaca = 0.0f;
    std::int16_t IntGenbaHikinuki = 0;
    std::int16_t IntKyokugen = 0;
    float sngHakaiAnzenritu = 0.0f;
    float sngMaxKajyuu = 0.0f;
    std::int16_t intDoshitu = 0;
    float sngHeisokuAnzenritu = 0.0f;
    float sngqu = 0.0f;
    float sngPoason = 0.0f;
    float sngk0 = 0.0f;
    float sngFai = 0.0f;
    float sngC = 0.0f;

    bool operator==(const TypOLD600SSLInf&) const = default;
};

// Per-tendon detail entry of typOLD1002ANCINF to typOLD1202ANCINF: adds the
// two values of the repeated-injection method (52 bytes in memory).
struct TypOLD1202DetailItemInf {
    float sngSigmaca = 0.0f;
    std::int16_t IntGenbaHikinuki = 0;
    std::int16_t IntKyokugen = 0;
    float sngHakaiAnzenritu = 0.0f;
    float sngMaxKajyuu = 0.0f;
    std::int16_t intDoshitu = 0;
    float sngHeisokuAnzenritu = 0.0f;
    float sngqu = 0.0f;
    float sngPoason = 0.0f;
    float sngk0 = 0.0f;
    float sngFai = 0.0f;
    float sngC = 0.0f;
    float RSI_TauR = 0.0f;
    float RSI_TauTa = 0.0f;

    bool operator==(const TypOLD1202DetailItemInf&) const = default;
};

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD5TENINF>
void forEachField(R& r, V&& visit)
{
    forEachTendonCodeField(r, visit);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD11TENINF>
void forEachField(R& r, V&& visit)
{
    forEachTendonCodeField(r, visit);
    visit("strAncName", r.strAncName);
    visit("strStaName", r.strStaName);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, TypOLD600SSLInf>
void forEachField(R& r, V&& visit)
{
    forEachDetailSoilField(r, visit);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, TypOLD1202DetailItemInf>
void forEachField(R& r, V&& visit)
{
    forEachDetailSoilField(r, visit);
    visit("RSI_TauR", r.RSI_TauR);
    visit("RSI_TauTa", r.RSI_TauTa);
}

// ---- Runs of fields ------------------------------------------------------------
// A type is parenthesised so that template arguments can hold commas.

// Leading field of the layouts up to typOLD1104ANCINF; no longer used.
#define ANC_FIELDS_bytCallType(X) X((std::uint8_t), bytCallType)
#define ANC_FIELDS_strDistName(X)                                                                                      \
    X((std::string), strDistName)                                                                                      \
    X((std::string), strLineName)                                                                                      \
    X((std::string), strNote)                                                                                          \
    X((std::uint8_t), bytExtType)                                                                                      \
    X((std::uint8_t), bytAssType)                                                                                      \
    X((std::array<float, 2>), sngGRest)                                                                                \
    X((float), sngGrade)                                                                                               \
    X((float), sngGHInterval)                                                                                          \
    X((std::int16_t), intGPlateNum)                                                                                    \
    X((float), sngGIncLow)                                                                                             \
    X((float), sngGIncUpp)                                                                                             \
    X((float), sngGIncInt)
#define ANC_FIELDS_intGSakukouType(X)                                                                                  \
    X((std::int16_t), intGSakukouType)                                                                                 \
    X((std::int16_t), intGSakukou)
#define ANC_FIELDS_IsFixTd(X)                                                                                          \
    X((std::int16_t), IsFixTd)                                                                                         \
    X((float), sngFixTd)                                                                                               \
    X((std::int16_t), IsTdLimit)                                                                                       \
    X((float), sngTdLimit)
#define ANC_FIELDS_usrHor(X)                                                                                           \
    X((std::array<typHOR, 2>), usrHor)                                                                                 \
    X((float), sngHInterval)                                                                                           \
    X((float), sngIncLow)                                                                                              \
    X((float), sngIncUpp)                                                                                              \
    X((float), sngIncInt)
#define ANC_FIELDS_intHSakukouType(X)                                                                                  \
    X((std::int16_t), intHSakukouType)                                                                                 \
    X((std::int16_t), intHSakukou)
#define ANC_FIELDS_bytCalType(X)                                                                                       \
    X((std::uint8_t), bytCalType)                                                                                      \
    X((float), sngPSafetyFac)                                                                                          \
    X((std::uint8_t), bytEffPul)                                                                                       \
    X((std::uint8_t), bytEffClamp)                                                                                     \
    X((std::uint8_t), bytAngType)                                                                                      \
    X((float), sngAngFri)
#define ANC_FIELDS_usrTENDON(X, Entry) X((std::array<Entry, kTendonEntryCount>), usrTENDON)
#define ANC_FIELDS_intTendonNum(X)                                                                                     \
    X((std::int16_t), intTendonNum)                                                                                    \
    X((std::uint8_t), bytTensType)                                                                                     \
    X((std::array<typCOND, 2>), usrCond)                                                                               \
    X((std::uint8_t), bytBindType)
#define ANC_FIELDS_bytNType(X)                                                                                         \
    X((std::uint8_t), bytNType)                                                                                        \
    X((float), sngSigmaca)
#define ANC_FIELDS_usrTENDONSSL(X) X((std::array<TypOLD600SSLInf, kTendonEntryCount>), usrTENDONSSL)
#define ANC_FIELDS_usrTENDONDetail(X, Entry) X((std::array<Entry, kTendonEntryCount>), usrTENDONDetail)
#define ANC_FIELDS_intPrType(X)                                                                                        \
    X((std::int16_t), intPrType)                                                                                       \
    X((float), sngAncNum)
// The automatic-layout block of the layouts up to typOLD1104ANCINF (its
// drilling pair, which typOLD901ANCINF added in its middle, is the next run).
#define ANC_FIELDS_sngARest(X)                                                                                         \
    X((std::array<float, 2>), sngARest)                                                                                \
    X((std::uint8_t), bytAGradeType)                                                                                   \
    X((float), sngAGrade)                                                                                              \
    X((float), sngAHInterLow)                                                                                          \
    X((float), sngAHInterUpp)                                                                                          \
    X((float), sngAHInterInt)                                                                                          \
    X((std::int16_t), intAPlateNumLow)                                                                                 \
    X((std::int16_t), intAPlateNumUpp)                                                                                 \
    X((std::int16_t), intAPlateNumInt)                                                                                 \
    X((float), sngAIncLow)                                                                                             \
    X((float), sngAIncUpp)                                                                                             \
    X((float), sngAIncInt)
#define ANC_FIELDS_intASakukouType(X)                                                                                  \
    X((std::int16_t), intASakukouType)                                                                                 \
    X((std::int16_t), intASakukou)
#define ANC_FIELDS_intAExeNo(X)                                                                                        \
    X((std::int16_t), intAExeNo)                                                                                       \
    X((float), sngAExeLng)                                                                                             \
    X((std::uint8_t), bytALocateType)                                                                                  \
    X((std::uint8_t), bytASBlankType)                                                                                  \
    X((float), sngASValue)                                                                                             \
    X((std::uint8_t), bytAHBlankType)                                                                                  \
    X((float), sngAHValue)                                                                                             \
    X((float), sngAMinInt)                                                                                             \
    X((float), sngAMinLng)                                                                                             \
    X((float), sngARndUnit)

#define ANC_UNPAREN(...) __VA_ARGS__
#define ANC_DECLARE_FIELD(type, name) ANC_UNPAREN type name{};

// ---- Layouts, oldest first -------------------------------------------------------

// Files 1.00 to 2.02.
#define ANC_OLD2ANCINF_FIELDS(X)                                                                                       \
    ANC_FIELDS_bytCallType(X) ANC_FIELDS_strDistName(X) ANC_FIELDS_usrHor(X) ANC_FIELDS_bytCalType(X)                  \
        ANC_FIELDS_usrTENDON(X, typOLD5TENINF) ANC_FIELDS_intTendonNum(X) ANC_FIELDS_sngARest(X)                       \
            ANC_FIELDS_intAExeNo(X)
struct typOLD2ANCINF {
    ANC_OLD2ANCINF_FIELDS(ANC_DECLARE_FIELD)

    bool operator==(const typOLD2ANCINF&) const = default;
};

// Files B3.002 to 5.00: adds bytNType and sngSigmaca after bytBindType.
#define ANC_OLD5ANCINF_FIELDS(X)                                                                                       \
    ANC_FIELDS_bytCallType(X) ANC_FIELDS_strDistName(X) ANC_FIELDS_usrHor(X) ANC_FIELDS_bytCalType(X)                  \
        ANC_FIELDS_usrTENDON(X, typOLD5TENINF) ANC_FIELDS_intTendonNum(X) ANC_FIELDS_bytNType(X)                       \
            ANC_FIELDS_sngARest(X) ANC_FIELDS_intAExeNo(X)
struct typOLD5ANCINF {
    ANC_OLD5ANCINF_FIELDS(ANC_DECLARE_FIELD)

    bool operator==(const typOLD5ANCINF&) const = default;
};

// Files 6.00: named tendon entries and the per-tendon list usrTENDONSSL.
#define ANC_OLD602ANCINF_FIELDS(X)                                                                                     \
    ANC_FIELDS_bytCallType(X) ANC_FIELDS_strDistName(X) ANC_FIELDS_usrHor(X) ANC_FIELDS_bytCalType(X)                  \
        ANC_FIELDS_usrTENDON(X, typOLD11TENINF) ANC_FIELDS_intTendonNum(X) ANC_FIELDS_bytNType(X)                      \
            ANC_FIELDS_usrTENDONSSL(X) ANC_FIELDS_sngARest(X) ANC_FIELDS_intAExeNo(X)
struct typOLD602ANCINF {
    ANC_OLD602ANCINF_FIELDS(ANC_DECLARE_FIELD)

    bool operator==(const typOLD602ANCINF&) const = default;
};

// Files 6.03 and 7.002: adds intPrType and sngAncNum after usrTENDONSSL.
#define ANC_OLD703ANCINF_FIELDS(X)                                                                                     \
    ANC_FIELDS_bytCallType(X) ANC_FIELDS_strDistName(X) ANC_FIELDS_usrHor(X) ANC_FIELDS_bytCalType(X)                  \
        ANC_FIELDS_usrTENDON(X, typOLD11TENINF) ANC_FIELDS_intTendonNum(X) ANC_FIELDS_bytNType(X)                      \
            ANC_FIELDS_usrTENDONSSL(X) ANC_FIELDS_intPrType(X) ANC_FIELDS_sngARest(X) ANC_FIELDS_intAExeNo(X)
struct typOLD703ANCINF {
    ANC_OLD703ANCINF_FIELDS(ANC_DECLARE_FIELD)

    bool operator==(const typOLD703ANCINF&) const = default;
};

// Files 8.001 to 9.00: adds the drilling-diameter pairs of the G, H and A
// fields.
#define ANC_OLD901ANCINF_FIELDS(X)                                                                                     \
    ANC_FIELDS_bytCallType(X) ANC_FIELDS_strDistName(X) ANC_FIELDS_intGSakukouType(X) ANC_FIELDS_usrHor(X)             \
        ANC_FIELDS_intHSakukouType(X) ANC_FIELDS_bytCalType(X) ANC_FIELDS_usrTENDON(X, typOLD11TENINF)                 \
            ANC_FIELDS_intTendonNum(X) ANC_FIELDS_bytNType(X) ANC_FIELDS_usrTENDONSSL(X) ANC_FIELDS_intPrType(X)       \
                ANC_FIELDS_sngARest(X) ANC_FIELDS_intASakukouType(X) ANC_FIELDS_intAExeNo(X)
struct typOLD901ANCINF {
    ANC_OLD901ANCINF_FIELDS(ANC_DECLARE_FIELD)

    bool operator==(const typOLD901ANCINF&) const = default;
};

// Files 9.02 and 10.000: usrTENDONDetail in place of usrTENDONSSL.
#define ANC_OLD1002ANCINF_FIELDS(X)                                                                                    \
    ANC_FIELDS_bytCallType(X) ANC_FIELDS_strDistName(X) ANC_FIELDS_intGSakukouType(X) ANC_FIELDS_usrHor(X)             \
        ANC_FIELDS_intHSakukouType(X) ANC_FIELDS_bytCalType(X) ANC_FIELDS_usrTENDON(X, typOLD11TENINF)                 \
            ANC_FIELDS_intTendonNum(X) ANC_FIELDS_bytNType(X) ANC_FIELDS_usrTENDONDetail(X, TypOLD1202DetailItemInf)   \
                ANC_FIELDS_intPrType(X) ANC_FIELDS_sngARest(X) ANC_FIELDS_intASakukouType(X) ANC_FIELDS_intAExeNo(X)
struct typOLD1002ANCINF {
    ANC_OLD1002ANCINF_FIELDS(ANC_DECLARE_FIELD)

    bool operator==(const typOLD1002ANCINF&) const = default;
};

// Files 11.000 to 11.021: adds the fixed Td and the Td limit after
// intGSakukou.
#define ANC_OLD1104ANCINF_FIELDS(X)                                                                                    \
    ANC_FIELDS_bytCallType(X) ANC_FIELDS_strDistName(X) ANC_FIELDS_intGSakukouType(X) ANC_FIELDS_IsFixTd(X)            \
        ANC_FIELDS_usrHor(X) ANC_FIELDS_intHSakukouType(X) ANC_FIELDS_bytCalType(X)                                    \
            ANC_FIELDS_usrTENDON(X, typOLD11TENINF) ANC_FIELDS_intTendonNum(X) ANC_FIELDS_bytNType(X)                  \
                ANC_FIELDS_usrTENDONDetail(X, TypOLD1202DetailItemInf) ANC_FIELDS_intPrType(X) ANC_FIELDS_sngARest(X)  \
                    ANC_FIELDS_intASakukouType(X) ANC_FIELDS_intAExeNo(X)
struct typOLD1104ANCINF {
    ANC_OLD1104ANCINF_FIELDS(ANC_DECLARE_FIELD)

    bool operator==(const typOLD1104ANCINF&) const = default;
};

// Files 12.001: without bytCallType and the automatic-layout block, whose
// drilling pair now stands last; full typTENINF entries.
#define ANC_OLD1202ANCINF_FIELDS(X)                                                                                    \
    ANC_FIELDS_strDistName(X) ANC_FIELDS_intGSakukouType(X) ANC_FIELDS_IsFixTd(X) ANC_FIELDS_usrHor(X)                 \
        ANC_FIELDS_intHSakukouType(X) ANC_FIELDS_bytCalType(X) ANC_FIELDS_usrTENDON(X, typTENINF)                      \
            ANC_FIELDS_intTendonNum(X) ANC_FIELDS_bytNType(X) ANC_FIELDS_usrTENDONDetail(X, TypOLD1202DetailItemInf)   \
                ANC_FIELDS_intPrType(X) ANC_FIELDS_intASakukouType(X)
struct typOLD1202ANCINF {
    ANC_OLD1202ANCINF_FIELDS(ANC_DECLARE_FIELD)

    bool operator==(const typOLD1202ANCINF&) const = default;
};

// typANCINF is typOLD1202ANCINF with full TypDetailItemInf entries; its own
// declaration (AncRecords.h) is checked against the runs here.
#define ANC_ANCINF_FIELDS(X)                                                                                           \
    ANC_FIELDS_strDistName(X) ANC_FIELDS_intGSakukouType(X) ANC_FIELDS_IsFixTd(X) ANC_FIELDS_usrHor(X)                 \
        ANC_FIELDS_intHSakukouType(X) ANC_FIELDS_bytCalType(X) ANC_FIELDS_usrTENDON(X, typTENINF)                      \
            ANC_FIELDS_intTendonNum(X) ANC_FIELDS_bytNType(X) ANC_FIELDS_usrTENDONDetail(X, TypDetailItemInf)          \
                ANC_FIELDS_intPrType(X) ANC_FIELDS_intASakukouType(X)
#define ANC_CHECK_CURRENT_FIELD(type, name)                                                                            \
    static_assert(std::is_same_v<decltype(typANCINF::name), ANC_UNPAREN type>, "typANCINF::" #name);
ANC_ANCINF_FIELDS(ANC_CHECK_CURRENT_FIELD)
#undef ANC_CHECK_CURRENT_FIELD

// ---- Field lists in stored order ------------------------------------------------
// As for typANCINF: visit(name, field) for every scalar and String, arrays
// element by element, entry records expanded inline.

namespace anc_detail {
template <class T> inline constexpr bool kIsStdArray = false;
template <class T, std::size_t N> inline constexpr bool kIsStdArray<std::array<T, N>> = true;

template <class F, class V> void visitElement(const char* name, F& element, V& visit)
{
    if constexpr (requires { forEachField(element, visit); })
        forEachField(element, visit);
    else
        visit(name, element);
}

template <class F, class V> void visitMember(const char* name, F& field, V& visit)
{
    if constexpr (kIsStdArray<std::remove_const_t<F>>)
        for (auto& element : field)
            visitElement(name, element, visit);
    else
        visitElement(name, field, visit);
}
} // namespace anc_detail

#define ANC_VISIT_FIELD(type, name) anc_detail::visitMember(#name, r.name, visit);

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD2ANCINF>
void forEachField(R& r, V&& visit)
{
    ANC_OLD2ANCINF_FIELDS(ANC_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD5ANCINF>
void forEachField(R& r, V&& visit)
{
    ANC_OLD5ANCINF_FIELDS(ANC_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD602ANCINF>
void forEachField(R& r, V&& visit)
{
    ANC_OLD602ANCINF_FIELDS(ANC_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD703ANCINF>
void forEachField(R& r, V&& visit)
{
    ANC_OLD703ANCINF_FIELDS(ANC_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD901ANCINF>
void forEachField(R& r, V&& visit)
{
    ANC_OLD901ANCINF_FIELDS(ANC_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1002ANCINF>
void forEachField(R& r, V&& visit)
{
    ANC_OLD1002ANCINF_FIELDS(ANC_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1104ANCINF>
void forEachField(R& r, V&& visit)
{
    ANC_OLD1104ANCINF_FIELDS(ANC_VISIT_FIELD)
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typOLD1202ANCINF>
void forEachField(R& r, V&& visit)
{
    ANC_OLD1202ANCINF_FIELDS(ANC_VISIT_FIELD)
}

} // namespace tarvek::anchor

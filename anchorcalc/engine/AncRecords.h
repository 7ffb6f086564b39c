#pragma once
// The anchor input record of one design case and its member records.
//
// The main program keeps two typANCINF per case and writes them whole into
// its project data file, field by field in declaration order, numbers in
// their own width (Byte 1, Integer 2, Single 4 bytes; Boolean as a 16-bit
// -1/0), each String as its byte count and text, fixed arrays element by
// element from the lower bound, member records inline. So the order and the
// types below are binding; forEachField lists the fields in exactly that
// order for the writer and reader of that file.
//
// A default-constructed typANCINF is the "new case" of the library
// (basAnchor::MakeDefaultAncData); the member records on their own
// default-construct to all zero.

#include "common/notentered.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace tarvek::anchor {

// usrTENDON and usrTENDONDetail hold (0 To 32).
inline constexpr int kTendonEntryCount = 33;

// One selected anchor-method/tendon-type entry.
struct typTENINF {
    std::int16_t intCode = 0;          // method group code (MT_CODE)
    std::int16_t intMeCode = 0;        // method code within the group (MT_MECODE)
    std::int16_t intStaNo = 0;         // tendon type 0..6 within the method row
    std::array<float, 2> sngStrsAdh{}; // allowable bond stress: kgf/cm2, N/mm2
    std::string strAncName;            // method name
    std::string strStaName;            // tendon-type name
    std::int16_t TeityakuType = 0;     // anchorage-device type 1..3
    std::int16_t LiftoffIndex = 0;     // -1 on an unused entry
    std::int16_t FixingIndex = 0;      // -1 on an unused entry

    bool operator==(const typTENINF&) const = default;
};

// Ground bond values; typANCINF holds two of them (see usrCond there for
// which entry each field is read from).
struct typCOND {
    float sngResFri = 0.0f;     // skin friction resistance tau (geotechnical basis)
    float sngStrsFri = 0.0f;    // allowable friction stress tau_a (building basis)
    float sngDSafetyFac = 0.0f; // design safety factor Fs
    float sngRndUnit = 0.0f;    // rounding unit of the lengths (m)

    bool operator==(const typCOND&) const = default;
};

// Required horizontal force of the retaining-wall case.
struct typHOR {
    std::uint8_t bytHorUnit = 0; // 0: per metre of wall, sngHInterval applies (entry 0 only)
    float sngHori = 0.0f;        // required horizontal force

    bool operator==(const typHOR&) const = default;
};

// Detail settings of one entry; which fields a method needs is told by
// basAnchor::IsDetailComplete.
struct TypDetailItemInf {
    float sngSigmaca = 0.0f;           // grout allowable value sigma_ca
    std::int16_t IntGenbaHikinuki = 0; // 1: on-site pull-out test
    std::int16_t IntKyokugen = 0;      // ultimate-load option
    float sngHakaiAnzenritu = 0.0f;    // safety factor against failure
    float sngMaxKajyuu = 0.0f;         // maximum test load
    std::int16_t intDoshitu = 0;       // soil class
    float sngHeisokuAnzenritu = 0.0f;  // safety factor of the plug check
    float sngqu = 0.0f;                // unconfined compressive strength qu
    float sngPoason = 0.0f;            // Poisson's ratio
    float sngk0 = 0.0f;                // earth pressure coefficient at rest
    float sngFai = 0.0f;               // internal friction angle
    float sngC = 0.0f;                 // cohesion
    float RSI_TauR = 0.0f;             // tau_R of the repeated-injection method
    float RSI_TauTa = 0.0f;            // tau_ta, injection pipe to grout
    std::uint8_t KUSABI_k_type = 0;    // 1: wedge coefficient entered by the user
    float KUSABI_k = 0.0f;             // wedge coefficient; kNotEnteredSingle = not entered

    bool operator==(const TypDetailItemInf&) const = default;
};

namespace detail {
inline std::array<typTENINF, kTendonEntryCount> resetTendonEntries()
{
    std::array<typTENINF, kTendonEntryCount> a{};
    for (auto& t : a) {
        t.TeityakuType = -1;
        t.LiftoffIndex = -1;
        t.FixingIndex = -1;
    }
    return a;
}
} // namespace detail

// The input of one anchor design case. The "G" fields belong to the
// landslide-force case (bytExtType 0), the "H" fields to the
// insufficient-horizontal-force case (bytExtType 1), the "A" drilling fields
// to runs of the automatic layout design. A (0 To 1) pair with units holds
// entry 0 in gravitational units (tf, tf/m, kgf/cm2) and entry 1 in SI
// (kN, kN/m, N/mm2).
struct typANCINF {
    std::string strDistName;
    std::string strLineName;
    std::string strNote;
    std::uint8_t bytExtType = 0;          // 0 landslide force, 1 insufficient horizontal force
    std::uint8_t bytAssType = 0;          // 0 geotechnical standard (tau, Fs), 1 building standard (tau_a)
    std::array<float, 2> sngGRest{};      // G: required restraining force Pr
    float sngGrade = kNotEnteredSingle;   // G: slip-surface angle theta
    float sngGHInterval = 0.0f;           // G: horizontal spacing a (m)
    std::int16_t intGPlateNum = 0;        // G: number of anchor rows m
    float sngGIncLow = kNotEnteredSingle; // G: inclination, first value
    float sngGIncUpp = kNotEnteredSingle; // G: inclination, last value
    float sngGIncInt = kNotEnteredSingle; // G: inclination, step
    std::int16_t intGSakukouType = 0;     // G: 0 the specification's diameter, else intGSakukou
    std::int16_t intGSakukou = 0;         // G: drilling diameter (mm)
    std::int16_t IsFixTd = 0;             // Boolean -1/0: Td fixed by the user
    float sngFixTd = 0.0f;
    std::int16_t IsTdLimit = 0; // Boolean -1/0: Td limit active (automatic design)
    float sngTdLimit = 0.0f;
    std::array<typHOR, 2> usrHor{};      // H: required horizontal force
    float sngHInterval = 0.0f;           // H: horizontal spacing (m)
    float sngIncLow = kNotEnteredSingle; // H: inclination, first value
    float sngIncUpp = kNotEnteredSingle; // H: inclination, last value
    float sngIncInt = kNotEnteredSingle; // H: inclination, step
    std::int16_t intHSakukouType = 0;    // H: drilling-diameter choice
    std::int16_t intHSakukou = 0;        // H: drilling diameter (mm)
    std::uint8_t bytCalType = 1;         // G: formula 0/1; 0 uses sngPSafetyFac
    float sngPSafetyFac = 0.0f;          // G: planned safety factor
    std::uint8_t bytEffPul = 1;          // G: restraining effect counted
    std::uint8_t bytEffClamp = 0;        // G: tightening effect counted
    std::uint8_t bytAngType = 0;         // G: the user entered 0 tan(phi), 1 phi
    float sngAngFri = 0.0f;              // G: tan(phi) of the slip surface, always the tangent
    std::array<typTENINF, kTendonEntryCount> usrTENDON = detail::resetTendonEntries();
    std::int16_t intTendonNum = 0; // entries in use, 0..33
    std::uint8_t bytTensType = 1;  // 0 temporary (B), 1 permanent normal (A), 2 permanent seismic (A)
    // sngResFri and sngStrsFri are read from entry [unit flag], sngDSafetyFac
    // from entry 0, sngRndUnit from entry [bytAssType].
    std::array<typCOND, 2> usrCond{{{0.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.5f}}};
    std::uint8_t bytBindType = 0; // SEEE restraint type
    std::uint8_t bytNType = 0;    // OPC length option
    float sngSigmaca = 0.0f;      // kept and stored only; the per-entry value is used
    std::array<TypDetailItemInf, kTendonEntryCount> usrTENDONDetail{};
    std::int16_t intPrType = 0;       // G: 0 Pr per metre, else total for sngAncNum anchors
    float sngAncNum = 0.0f;           // G: number of anchors sharing a total Pr
    std::int16_t intASakukouType = 0; // automatic design: drilling-diameter choice
    std::int16_t intASakukou = 0;     // automatic design: drilling diameter (mm)

    bool operator==(const typANCINF&) const = default;
};

// Published beside typANCINF; holds only the site name.
struct typANCSecINF {
    std::string strDistName;

    bool operator==(const typANCSecINF&) const = default;
};

// Number of used entries of rec: intTendonNum, 0 when negative. A count
// beyond the 33 entries raises VbError::kSubscriptOutOfRange, as indexing
// the entry array with it would.
int UsedTendonCount(const typANCINF& rec);

// The drilling fields that apply to a run: the A fields while the automatic
// layout design runs, else the H fields when bytExtType is non-zero and the
// G fields when it is 0. SakukouTypeOf 0 means "the specification's own
// diameter"; any other value means SakukouOf (mm).
std::int16_t SakukouTypeOf(const typANCINF& rec, bool autoCalcMode);
std::int16_t SakukouOf(const typANCINF& rec, bool autoCalcMode);

namespace basAnchor {

// The new case: every field cleared, then bytTensType, bytEffPul and
// bytCalType 1, both rounding units 0.5, the inclination and slope fields
// not entered, and every tendon entry reset. The detail records stay all zero
// (KUSABI_k is 0 here, not "not entered").
typANCINF MakeDefaultAncData();
void ResetToDefaults(typANCINF& rec);

// Resets entries[firstUnused] .. the last entry: codes 0, names empty, both
// bond stresses 0, TeityakuType/LiftoffIndex/FixingIndex -1. A negative
// index raises VbError::kSubscriptOutOfRange (nothing is changed); an index
// past the end changes nothing.
void ClearUnusedTendons(std::span<typTENINF> entries, int firstUnused);

} // namespace basAnchor

// ---- Field lists in stored order --------------------------------------------
// visit(name, field) is called for every scalar and String field, arrays
// element by element, member records expanded inline. Works on const and
// non-const records alike, so one list serves writing and reading.

// Runs that the current records share with their older layouts, in the
// same place: each written once.
template <class R, class V> void forEachTendonCodeField(R& r, V& visit)
{
    visit("intCode", r.intCode);
    visit("intMeCode", r.intMeCode);
    visit("intStaNo", r.intStaNo);
    for (auto& v : r.sngStrsAdh)
        visit("sngStrsAdh", v);
}

template <class R, class V> void forEachDetailSoilField(R& r, V& visit)
{
    visit("sngSigmaca", r.sngSigmaca);
    visit("IntGenbaHikinuki", r.IntGenbaHikinuki);
    visit("IntKyokugen", r.IntKyokugen);
    visit("sngHakaiAnzenritu", r.sngHakaiAnzenritu);
    visit("sngMaxKajyuu", r.sngMaxKajyuu);
    visit("intDoshitu", r.intDoshitu);
    visit("sngHeisokuAnzenritu", r.sngHeisokuAnzenritu);
    visit("sngqu", r.sngqu);
    visit("sngPoason", r.sngPoason);
    visit("sngk0", r.sngk0);
    visit("sngFai", r.sngFai);
    visit("sngC", r.sngC);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHOR>
void forEachField(R& r, V&& visit)
{
    visit("bytHorUnit", r.bytHorUnit);
    visit("sngHori", r.sngHori);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typCOND>
void forEachField(R& r, V&& visit)
{
    visit("sngResFri", r.sngResFri);
    visit("sngStrsFri", r.sngStrsFri);
    visit("sngDSafetyFac", r.sngDSafetyFac);
    visit("sngRndUnit", r.sngRndUnit);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typTENINF>
void forEachField(R& r, V&& visit)
{
    forEachTendonCodeField(r, visit);
    visit("strAncName", r.strAncName);
    visit("strStaName", r.strStaName);
    visit("TeityakuType", r.TeityakuType);
    visit("LiftoffIndex", r.LiftoffIndex);
    visit("FixingIndex", r.FixingIndex);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, TypDetailItemInf>
void forEachField(R& r, V&& visit)
{
    forEachDetailSoilField(r, visit);
    visit("RSI_TauR", r.RSI_TauR);
    visit("RSI_TauTa", r.RSI_TauTa);
    visit("KUSABI_k_type", r.KUSABI_k_type);
    visit("KUSABI_k", r.KUSABI_k);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typANCINF>
void forEachField(R& r, V&& visit)
{
    visit("strDistName", r.strDistName);
    visit("strLineName", r.strLineName);
    visit("strNote", r.strNote);
    visit("bytExtType", r.bytExtType);
    visit("bytAssType", r.bytAssType);
    for (auto& v : r.sngGRest)
        visit("sngGRest", v);
    visit("sngGrade", r.sngGrade);
    visit("sngGHInterval", r.sngGHInterval);
    visit("intGPlateNum", r.intGPlateNum);
    visit("sngGIncLow", r.sngGIncLow);
    visit("sngGIncUpp", r.sngGIncUpp);
    visit("sngGIncInt", r.sngGIncInt);
    visit("intGSakukouType", r.intGSakukouType);
    visit("intGSakukou", r.intGSakukou);
    visit("IsFixTd", r.IsFixTd);
    visit("sngFixTd", r.sngFixTd);
    visit("IsTdLimit", r.IsTdLimit);
    visit("sngTdLimit", r.sngTdLimit);
    for (auto& h : r.usrHor)
        forEachField(h, visit);
    visit("sngHInterval", r.sngHInterval);
    visit("sngIncLow", r.sngIncLow);
    visit("sngIncUpp", r.sngIncUpp);
    visit("sngIncInt", r.sngIncInt);
    visit("intHSakukouType", r.intHSakukouType);
    visit("intHSakukou", r.intHSakukou);
    visit("bytCalType", r.bytCalType);
    visit("sngPSafetyFac", r.sngPSafetyFac);
    visit("bytEffPul", r.bytEffPul);
    visit("bytEffClamp", r.bytEffClamp);
    visit("bytAngType", r.bytAngType);
    visit("sngAngFri", r.sngAngFri);
    for (auto& t : r.usrTENDON)
        forEachField(t, visit);
    visit("intTendonNum", r.intTendonNum);
    visit("bytTensType", r.bytTensType);
    for (auto& c : r.usrCond)
        forEachField(c, visit);
    visit("bytBindType", r.bytBindType);
    visit("bytNType", r.bytNType);
    visit("sngSigmaca", r.sngSigmaca);
    for (auto& d : r.usrTENDONDetail)
        forEachField(d, visit);
    visit("intPrType", r.intPrType);
    visit("sngAncNum", r.sngAncNum);
    visit("intASakukouType", r.intASakukouType);
    visit("intASakukou", r.intASakukou);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typANCSecINF>
void forEachField(R& r, V&& visit)
{
    visit("strDistName", r.strDistName);
}

// The in-memory widths of the old records, which the value member records
// share with this build (natural alignment, no strings).
static_assert(sizeof(typCOND) == 16);
static_assert(sizeof(typHOR) == 8);
static_assert(sizeof(TypDetailItemInf) == 60);

} // namespace tarvek::anchor

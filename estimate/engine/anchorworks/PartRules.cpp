/*
 * Works out the quantity of one numbered part of an anchor and, on request, its spec and remarks
 * texts, from constant tables of small rules. The functions at the end choose a table, by product
 * class or fixed for products 17 and 18, and Evaluate takes the first row whose bit mask holds the
 * part. It reads the inputs into an R and calls the row's rule, which computes in Num so that a
 * missing input spreads to the result. A rule answers with a number, with none, or with -1.0 for a
 * part that is not used. The texts are chosen last, because some of them depend on the finished
 * quantity.
 */
#include "estimate/engine/anchorworks/PartRules.h"

#include "estimate/engine/basMath.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace tarvek::estimate {

// Named, so that the rule vocabulary (Num, Int, R, ...) stays out of the
// files compiled in the same batch.
namespace part_rules {
namespace {

// A number of a rule or none. Arithmetic with none gives none, and so does a
// division by 0: a rule that needs a missing input has no value.
struct Num {
    constexpr Num() = default;
    // Implicit on purpose: with the free operators below, a literal may stand on either side, as
    // in 2.0 * r.Lt or r.Lt + 0.2.
    constexpr Num(double x) : v(x), has(true) {} // NOLINT: rules write plain numbers
    double v = 0.0;
    bool has = false;
};

// The result of a rule that lacks an input. Its v is 0.0, so code that reads v directly has to
// test has first, or a missing length would count as length 0.
constexpr Num kNone{};
// An ordinary number to the operators, unlike kNone: 2.0 * kNotUsed is -2.0, which no longer
// matches the marker. A rule therefore returns it as its final answer and does not calculate with
// it.
constexpr Num kNotUsed{-1.0};

Num operator+(Num a, Num b)
{
    return a.has && b.has ? Num(a.v + b.v) : kNone;
}
Num operator-(Num a, Num b)
{
    return a.has && b.has ? Num(a.v - b.v) : kNone;
}
Num operator*(Num a, Num b)
{
    return a.has && b.has ? Num(a.v * b.v) : kNone;
}
Num operator/(Num a, Num b)
{
    // The test for 0 lets rules divide by a spacing from a record without checking it: Lb / C(2)
    // with C(2) = 0 becomes none instead of infinity.
    return a.has && b.has && b.v != 0.0 ? Num(a.v / b.v) : kNone;
}

// The greatest whole number not above x.
Num Int(Num x)
{
    return x.has ? Num(std::floor(x.v)) : kNone;
}
// The smallest whole number not below x (RoundUpDigits with one digit).
Num Ceil(Num x)
{
    return x.has ? Num(RoundUpDigits(x.v, 1)) : kNone;
}
// x to a whole number as the number format "0" writes it: halves away from 0.
Num Nearest(Num x)
{
    return x.has ? Num(std::round(x.v)) : kNone;
}
// x as a Single, half up to a whole number after the three-decimal cleaning.
Num RoundOffWhole(Num x)
{
    return x.has ? Num(RoundOff(static_cast<float>(x.v), 1.0f)) : kNone;
}

// Turns the marker kNoSingle into none at the border, so that the marker never enters the
// arithmetic as if it were a length. The comparison is made on the float, before widening to
// double.
Num Length(float v)
{
    return v == kNoSingle ? kNone : Num(v);
}

// Gives none both for an absent record and for an entry holding kNoSingle. Rules that use C(k) or
// S(k) therefore need a null test of their own only where they answer with something other than
// none.
Num RecordValue(const typPRICE_ANCINFO* record, int k)
{
    if (!record)
        return kNone;
    const float v = record->value(k);
    return v == kNoSingle ? kNone : Num(v);
}

// The inputs as the rules read them.
struct R {
    // Lengths with kNoSingle and a strand number of -1 become none. The other integers are taken
    // as they are and have no missing state, so rules compare them directly. The record pointers
    // are only borrowed from the inputs and may be null.
    explicit R(const PartInputs& in)
        : Lt(Length(in.tendonLen)), La(Length(in.ancLen)), Lf(Length(in.row.sglFreeL)), Lb(Length(in.row.sglFixL)),
          Le(Length(in.row.sglRestL)), plateThick(Length(in.row.sglPlateThick)), mansL(Length(in.row.sglMansL)),
          teiL(Length(in.row.sglTeiL)), ringL(Length(in.row.sglRingL)), Ks(Length(in.row.KUSABI_SentanLen)),
          Kl(Length(in.row.KUSABI_la)), n(in.row.intStrandNum == -1 ? kNone : Num(in.row.intStrandNum)),
          s1(in.row.intStdd1), s2(in.row.intStdd2), nt(in.row.bytNtype), TM(in.row.TeityakuMethod),
          bind(in.row.TeiLBindType), frame(in.row.intFrameNo), P(in.pedestal), F(in.factoryAssembly), common(in.common),
          standard(in.standard)
    {
    }
    // C(k) reads the common record and S(k) the per-standard one; k is passed on unchanged to
    // value(k).
    Num C(int k) const { return RecordValue(common, k); }
    Num S(int k) const { return RecordValue(standard, k); }

    Num Lt, La, Lf, Lb, Le, plateThick, mansL, teiL, ringL, Ks, Kl, n;
    int s1, s2, nt, TM, bind, frame;
    bool P, F;
    const typPRICE_ANCINFO* common;
    const typPRICE_ANCINFO* standard;
};

using Rule = Num (*)(const R&);

// The texts a row gives: the plate or wedge text always, only when the part
// is used (not -1.0), only when the quantity has a value, or only when the
// per-standard record exists; and the two fixed remarks of product 18.
enum class Text : std::uint8_t {
    None,
    Plate,
    PlateUsed,
    Wedge,
    WedgeUsed,
    WedgeRecord,
    WedgeValue,
    FreePart,
    BondPart,
};

// One line of a class table: the part numbers that share a rule, the rule, and how the two texts
// are chosen. The rule is a plain function pointer, so a lambda used here must not capture
// anything.
struct PartRow {
    std::uint64_t parts; // bit k: part number k
    Rule rule;
    Text spec = Text::None;
    Text remarks = Text::None;
};

// Sets bit k for part number k, so Parts({1, 3}) is binary 1010. Numbers must lie within 0 to 63,
// as a wider shift of a 64-bit value is undefined.
constexpr std::uint64_t Parts(std::initializer_list<int> numbers)
{
    std::uint64_t mask = 0;
    for (const int k : numbers)
        mask |= std::uint64_t{1} << k;
    return mask;
}
// Both ends are included: PartRange(2, 4) equals Parts({2, 3, 4}). Masks can be joined with | when
// a rule covers a range and some single parts.
constexpr std::uint64_t PartRange(int first, int last)
{
    std::uint64_t mask = 0;
    for (int k = first; k <= last; ++k)
        mask |= std::uint64_t{1} << k;
    return mask;
}

// ---- Rules shared by many classes ------------------------------------------------

constexpr Rule kOne = [](const R&) -> Num { return 1.0; };
constexpr Rule kLt = [](const R& r) { return r.Lt; };
constexpr Rule kLa = [](const R& r) { return r.La; };
constexpr Rule kLf = [](const R& r) { return r.Lf; };
constexpr Rule kStrands = [](const R& r) { return r.n; };
// Used with a wedge anchorage only, or with a wedge-nut anchorage only.
constexpr Rule kWedgeOne = [](const R& r) { return r.TM == 0 ? Num(1.0) : kNotUsed; };
// Any TM other than 0 counts as wedge-nut here, so this rule and kWedgeOne split all values of TM
// between them: one gives 1, the other not used.
constexpr Rule kWedgeNutOne = [](const R& r) { return r.TM != 0 ? Num(1.0) : kNotUsed; };
// The angle-adjusting pedestal's parts.
constexpr Rule kPedestalOne = [](const R& r) { return r.P ? Num(1.0) : kNotUsed; };
constexpr Rule kNoPedestalOne = [](const R& r) { return r.P ? kNotUsed : Num(1.0); };
// The factory assembly counted per metre of tendon or of anchor.
constexpr Rule kFactoryLt = [](const R& r) { return r.F ? r.Lt : kNotUsed; };
// Without factory assembly the answer is not used even when the length is missing; with it, a
// missing length gives none.
constexpr Rule kFactoryLa = [](const R& r) { return r.F ? r.La : kNotUsed; };
// The wedge value of the per-standard record: S(1) for a wedge, S(2) for a
// wedge-nut anchorage.
constexpr Rule kWedgeStandard = [](const R& r) { return r.TM != 0 ? r.S(2) : r.S(1); };

// A template because a rule cannot capture the entry number: kS<1> and kS<2> are separate
// functions with the number built in.
template <int K> constexpr Rule kS = [](const R& r) { return r.S(K); };

// The reaction-body rows of classes 4 and 19: the plate on the ground, the
// super metal frame's fitting, the pedestal and the PC frame's parts.
bool OnFrame(const R& r)
{
    // The frames that replace the ground as support: 6 is the PC frame and 13 the super metal
    // frame in the rules below.
    return r.frame == 6 || r.frame == 13;
}
// This and the next six rules belong together. For frame 13 without a pedestal, kMetalFrameOnly,
// kPedestalOrMetal and kNotPcFrame give 1 and the others not used. Adding a pedestal turns
// kMetalFrameOnly off and kPedestalNotPc on. For frame 6 kPcFrameOnly alone gives 1, with or
// without a pedestal. Change one condition only with the whole set in view.
constexpr Rule kGroundPlate = [](const R& r) { return OnFrame(r) || r.P ? kNotUsed : Num(1.0); };
constexpr Rule kMetalFrameOnly = [](const R& r) { return r.frame == 13 && !r.P ? Num(1.0) : kNotUsed; };
constexpr Rule kGroundPedestal = [](const R& r) { return OnFrame(r) ? kNotUsed : (r.P ? Num(1.0) : kNotUsed); };
constexpr Rule kPedestalOrMetal = [](const R& r) {
    return r.frame == 6 ? kNotUsed : (r.P || r.frame == 13 ? Num(1.0) : kNotUsed);
};
constexpr Rule kPcFrameOnly = [](const R& r) { return r.frame == 6 ? Num(1.0) : kNotUsed; };
constexpr Rule kNotPcFrame = [](const R& r) { return r.frame == 6 ? kNotUsed : Num(1.0); };
constexpr Rule kPedestalNotPc = [](const R& r) { return r.P && r.frame != 6 ? Num(1.0) : kNotUsed; };

// ---- The classes ----------------------------------------------------------------

const PartRow kClass1[] = {
    {Parts({1}), kLt},
    {Parts({2, 4, 5}), kOne},
    {Parts({3}), kOne, Text::Plate},
    {Parts({6}), [](const R& r) { return Nearest(r.Lb / r.C(2)); }},
    {Parts({7}), [](const R& r) { return 2.0 * Nearest(r.Lb / r.C(2)); }},
    {Parts({8}), kLf},
    {Parts({9}), [](const R& r) { return r.Lf * r.S(1); }},
    {Parts({10}), kFactoryLt},
    {Parts({11, 12}), kPedestalOne},
};

// Part 14 rounds the number of 0.5 m steps before multiplying: Lf = 5.2 gives 10.4 steps, rounded
// to 10, and so 7.0. Part 7 needs both S(4) and S(5), since a missing one makes the sum none.
// Parts 3 and 4 carry the wedge text even when they are not used.
const PartRow kClass2[] = {
    {Parts({1}), [](const R& r) { return r.Lt + 0.2; }},
    {Parts({2, 5, 10, 11}), kOne},
    {Parts({3}), kWedgeOne, Text::None, Text::Wedge},
    {Parts({4}), kWedgeNutOne, Text::None, Text::Wedge},
    {Parts({6}), kOne, Text::Plate},
    {Parts({7}), [](const R& r) { return (r.S(4) + r.S(5)) * 0.6; }},
    {Parts({8}), [](const R& r) { return r.Lf + r.Le; }},
    {Parts({9}), [](const R& r) { return r.Lb + 0.4; }},
    {Parts({12}), [](const R& r) { return Nearest(r.Lb * r.n); }},
    {Parts({13}), [](const R& r) { return Nearest(r.Lb); }},
    {Parts({14}), [](const R& r) { return Nearest(r.Lf / 0.5) * 0.7; }},
    {Parts({15}), kS<1>},
    {Parts({16}), kS<2>},
    {Parts({17}), kS<3>},
    {Parts({18}), kFactoryLa},
    {Parts({19, 20}), kPedestalOne},
};

// The counts of parts 10, 11 and 20 are not rounded.
const PartRow kClass3[] = {
    {Parts({1}), kLt},
    {PartRange(2, 6) | Parts({8, 9, 13, 14}), kOne},
    {Parts({7}), kLa},
    {Parts({10}), [](const R& r) { return r.Lb / r.C(2) + 2.0; }},
    {Parts({11}), [](const R& r) { return 2.0 * r.Lb / r.C(3); }},
    {Parts({12}), [](const R& r) { return 2.0 * r.Lt; }},
    {Parts({15}), [](const R& r) { return r.Lf / r.C(4) * r.S(1); }},
    {Parts({16}), [](const R& r) { return r.S(2) / r.C(5); }},
    {Parts({17}), kS<3>},
    {Parts({18}), [](const R& r) { return r.Lf * r.S(4); }},
    {Parts({19}), kS<5>},
    {Parts({20}), [](const R& r) { return r.Lb / r.C(6) + 1.0; }},
    {Parts({21}), kFactoryLt},
};

// A factory-assembled tendon of standard 2 = 1 is counted by its length band
// (parts 21 to 24), any other factory tendon per metre (part 20).
template <int From, int To>
constexpr Rule kClass4Band = [](const R& r) -> Num {
    // Tested before the length, so that a tendon which is not counted by band gives not used
    // rather than none when Lt is missing.
    if (!(r.F && r.s2 == 1))
        return kNotUsed;
    if (!r.Lt.has)
        return kNone;
    // The lower limit belongs to the band and the upper one does not: a tendon of exactly 10 m
    // counts in part 22 and not in part 21, so no length is counted twice.
    return r.Lt.v >= From && r.Lt.v < To ? Num(1.0) : kNotUsed;
};

// The load-dispersion tendon: n strands over the free and extra lengths, n / 2
// + 1 tendon lengths over the bond (n / 2 is a real division).
const PartRow kClass4[] = {
    {Parts({1}), [](const R& r) { return r.n * r.Lf + r.n * r.Le + (r.n / 2.0 + 1.0) * r.Lb; }},
    {Parts({2, 3}), [](const R& r) { return r.n / 2.0; }},
    {Parts({4, 7}), kWedgeOne, Text::None, Text::Wedge},
    {Parts({5, 8}), kWedgeNutOne, Text::None, Text::Wedge},
    {Parts({6, 11}), kOne},
    {Parts({9}), [](const R& r) { return r.TM == 0 ? r.S(1) : r.S(2); }, Text::None, Text::WedgeRecord},
    {Parts({10}), kS<3>},
    {Parts({12}), kGroundPlate},
    {Parts({13}), kMetalFrameOnly},
    {Parts({14}), kGroundPlate, Text::Plate},
    {Parts({15}), kGroundPedestal},
    {Parts({16}), kPedestalOrMetal},
    {Parts({17}), kPcFrameOnly},
    {Parts({18}), kNotPcFrame},
    {Parts({19}), kPedestalNotPc},
    {Parts({20}), [](const R& r) { return r.s2 == 1 ? kNotUsed : (r.F ? r.Lt : kNotUsed); }},
    {Parts({21}), kClass4Band<0, 10>},
    {Parts({22}), kClass4Band<10, 20>},
    {Parts({23}), kClass4Band<20, 30>},
    {Parts({24}), kClass4Band<30, 40>},
};

// Part 14 doubles the count after rounding down, which keeps it at exactly twice part 12: with Lb
// = 5 and C(3) = 1.8 the quotient 2.78 becomes 2 and the result 4, whereas doubling first would
// give 5.
const PartRow kClass6[] = {
    {Parts({1, 21}), kLt},
    {PartRange(2, 9) | Parts({11, 13}), kOne},
    {Parts({10}), [](const R& r) { return Int(r.Lf / r.C(2)); }},
    {Parts({12}), [](const R& r) { return Int(r.Lb / r.C(3)); }},
    {Parts({14}), [](const R& r) { return 2.0 * Int(r.Lb / r.C(3)); }},
    {Parts({15}), kS<1>},
    {Parts({16}), kS<2>},
    {Parts({17}), kS<3>},
    {Parts({18}), kS<4>},
    {Parts({19}), kS<5>},
    {Parts({20}), kLf},
    {Parts({22}), kFactoryLt},
};

// Parts 5, 6 and 23 to 26 form a choice by pedestal and anchorage, and their texts stay empty for
// the variants not chosen. They test TM == 1 exactly, while kWedgeNutOne takes any TM other than
// 0. Part 17 rounds up before doubling and adds one: Lb = 7 and C(3) = 2 give 4, then 9.
const PartRow kClass7[] = {
    {Parts({1, 21}), kLt},
    {Parts({2, 13, 16}), kStrands},
    {Parts({3, 7, 9, 10, 15}), kOne},
    {Parts({4, 8, 11}), kWedgeNutOne, Text::None, Text::Wedge},
    {Parts({5}), [](const R& r) { return !r.P && r.TM == 0 ? Num(1.0) : kNotUsed; }, Text::PlateUsed, Text::WedgeUsed},
    {Parts({6}), [](const R& r) { return !r.P && r.TM == 1 ? Num(1.0) : kNotUsed; }, Text::PlateUsed, Text::WedgeUsed},
    {Parts({12}),
     [](const R& r) {
         // For these four standards part 12 is not used. Part 18 has the same count without this
         // exception, so the two differ only here.
         const bool without = r.s1 == 1 || r.s1 == 2 || r.s1 == 4 || r.s1 == 5;
         return without ? kNotUsed : Ceil(r.Lf / r.C(2));
     }},
    {Parts({14}), [](const R& r) { return Ceil(r.Lb / r.C(3)); }},
    {Parts({17}), [](const R& r) { return 2.0 * Ceil(r.Lb / r.C(3)) + 1.0; }},
    {Parts({18}), [](const R& r) { return Ceil(r.Lf / r.C(2)); }},
    {Parts({19}), kS<1>},
    {Parts({20}), kS<2>},
    {Parts({22}), kFactoryLa},
    {Parts({23, 25}), [](const R& r) { return r.P && r.TM == 0 ? Num(1.0) : kNotUsed; }, Text::None, Text::WedgeUsed},
    {Parts({24, 26}), [](const R& r) { return r.P && r.TM == 1 ? Num(1.0) : kNotUsed; }, Text::None, Text::WedgeUsed},
};

// Lf, Le and mansL must all be present; one missing length leaves the sheath without a value
// instead of treating it as 0.
constexpr Rule kSheathOverFree = [](const R& r) { return r.Lf + r.Le - r.mansL; };
// Rounded up, so a started 1.5 m counts in full: Lb = 4 gives 2.67 and so 3, and Lb = 4.5 gives
// exactly 3.
constexpr Rule kSpacersEvery15 = [](const R& r) { return Ceil(r.Lb / 1.5); };

const PartRow kClass8[] = {
    {Parts({1}), kLt},
    {Parts({2, 3}), kOne},
    {Parts({4}), kNoPedestalOne, Text::Plate},
    {Parts({5}), kSpacersEvery15},
    {Parts({6}), kSheathOverFree},
    {Parts({7, 8}), kPedestalOne},
};

// Uses the same length, spacer and pedestal rules as kClass8 but under other part numbers, so a
// change to a shared rule reaches both classes.
const PartRow kClass9[] = {
    {Parts({1}), kLt},
    {Parts({2}), kSheathOverFree},
    {Parts({3, 4, 5, 7}), kOne},
    {Parts({6}), kNoPedestalOne, Text::Plate},
    {Parts({8}), kSpacersEvery15},
    {Parts({9, 10}), kPedestalOne},
};

// Part 10 is a fixed 2. Its lambda names the return type Num because a plain literal would make it
// return double, which does not fit Rule.
const PartRow kClass10[] = {
    {Parts({1}), kLt},
    {Parts({2, 3}), kSheathOverFree},
    {PartRange(4, 9), kOne},
    {Parts({10}), [](const R&) -> Num { return 2.0; }},
};

// Part 3 is the tendon length less two mansL, teiL and ringL, and is none if one of them is
// missing. Parts 7 and 8 exclude each other by the binding type. Part 11 steps with standard 1: up
// to 5 gives 2, 6 to 9 gives 3, and higher values give 4.
const PartRow kClass11[] = {
    {Parts({1, 2}), kLt},
    {Parts({3}), [](const R& r) { return r.Lt - (2.0 * r.mansL + r.teiL + r.ringL); }},
    {Parts({4, 5, 6, 10, 12}), kOne},
    {Parts({7}), [](const R& r) { return r.bind == 0 ? Num(1.0) : kNotUsed; }},
    {Parts({8}), [](const R& r) { return r.bind != 0 ? Num(1.0) : kNotUsed; }},
    {Parts({9}), kNoPedestalOne, Text::Plate},
    {Parts({11}), [](const R& r) -> Num { return r.s1 <= 5 ? 2.0 : (r.s1 <= 9 ? 3.0 : 4.0); }},
    {Parts({13}), kS<1>},
    {Parts({14}), [](const R& r) { return r.Lt + 1.0; }},
    {Parts({15, 16}), kPedestalOne},
};

// Close to kClass11, but the numbers shift from part 3 on, and part 10 has two steps only:
// standard 1 up to 5 gives 2 and anything above gives 3.
const PartRow kClass12[] = {
    {Parts({1, 2}), kLt},
    {Parts({3, 4, 5, 9}), kOne},
    {Parts({6}), [](const R& r) { return r.bind == 0 ? Num(1.0) : kNotUsed; }},
    {Parts({7}), [](const R& r) { return r.bind != 0 ? Num(1.0) : kNotUsed; }},
    {Parts({8}), kNoPedestalOne, Text::Plate},
    {Parts({10}), [](const R& r) -> Num { return r.s1 <= 5 ? 2.0 : 3.0; }},
    {Parts({11}), kS<1>},
    {Parts({12}), [](const R& r) { return r.Lt + 1.0; }},
    {Parts({13, 14}), kPedestalOne},
};

// Pieces laid end to end have one joint fewer than there are pieces: Lt = 13 with pieces of C(2) =
// 3 needs 5 pieces and so 4 joints. The rounding up has to come before the subtraction.
constexpr Rule kJointsOverTendon = [](const R& r) { return Ceil(r.Lt / r.C(2)) - 1.0; };
// Rounds through RoundOff on a Single rather than with Nearest on the double, so the two helpers
// are not interchangeable near a half.
constexpr Rule kBondSpacersRounded = [](const R& r) { return RoundOffWhole(r.Lb / r.C(3)); };

const PartRow kClass13[] = {
    {Parts({1}), kLt},
    {Parts({2}), kJointsOverTendon},
    {Parts({3, 4}), kOne},
    {Parts({5}), kOne, Text::Plate},
    {Parts({6}), [](const R& r) { return r.s1 == 4 ? Num(1.0) : kNotUsed; }},
    {Parts({7}), kBondSpacersRounded},
    {Parts({8}), kLf},
};

// The quotients of parts 2 and 6 stay fractional here, unlike the rounded ones of kClass13.
const PartRow kClass14[] = {
    {Parts({1}), kLt},        {Parts({2}), [](const R& r) { return r.Lt / r.C(2); }},
    {Parts({3, 4, 5}), kOne}, {Parts({6}), [](const R& r) { return r.Lb / r.C(3); }},
    {Parts({7}), kLf},
};

// Same rules as kClass14 with parts 6 and 7 exchanged: here 6 is the free length and 7 the bond
// quotient.
const PartRow kClass15[] = {
    {Parts({1}), kLt}, {Parts({2}), [](const R& r) { return r.Lt / r.C(2); }}, {Parts({3, 4, 5}), kOne},
    {Parts({6}), kLf}, {Parts({7}), [](const R& r) { return r.Lb / r.C(3); }},
};

// Part 2 rounds to whole joints, while part 19 leaves 2 * Lt / C(2) unrounded. Part 12 scales S(6)
// by the free length; the other record values are taken directly.
const PartRow kClass16[] = {
    {Parts({1, 13}), kLt},
    {Parts({2}), kJointsOverTendon},
    {Parts({3, 4, 7, 8, 9, 14, 20}), kOne},
    {Parts({5}), kBondSpacersRounded},
    {Parts({6}), kOne, Text::Plate},
    {Parts({10}), kLf},
    {Parts({11}), kS<5>},
    {Parts({12}), [](const R& r) { return r.Lf * r.S(6); }},
    {Parts({15}), kS<4>},
    {Parts({16}), kS<3>},
    {Parts({17}), kS<1>},
    {Parts({18}), kS<2>},
    {Parts({19}), [](const R& r) { return 2.0 * r.Lt / r.C(2); }},
};

// The NM ground anchor. Lf' = Lf + Le - 0.6 is the sheathed free length; parts
// 14 and 15 fill the annulus between the free-length sheath (mean of its outer
// and inner diameters S(2), S(3) in mm) and the tendon (section S(1) in cm²)
// with the two density-adjusting materials (per m³ C(2), C(3), loss C(4), C(5)).
Num NmSheathedFree(const R& r)
{
    return r.Lf + r.Le - 0.6;
}
Num NmAnnulus(const R& r)
{
    // Pi as a Single, widened afterwards. It differs from the double constant from about the
    // eighth digit on, so replacing it can alter the last digits of parts 14 and 15.
    constexpr double kPi = static_cast<double>(3.1415927f);
    // Millimetres to metres, then the mean: diameters of 100 and 90 give 0.095 m.
    const Num d = (r.S(2) / 1000.0 + r.S(3) / 1000.0) / 2.0;
    // Square centimetres to square metres: 10 cm² becomes 0.001 m².
    const Num a = r.S(1) * 0.0001;
    // Ring area times length gives cubic metres. With d = 0.095 and a = 0.001 the circle is about
    // 0.00709, the ring about 0.00609, and a sheathed length of 10 m gives about 0.0609 m³. The
    // callers multiply this by the amount per m³ and by the loss factor.
    return (d * d * (kPi / 4.0) - a) * NmSheathedFree(r);
}

const PartRow kProduct17[] = {
    {Parts({1}), [](const R& r) { return r.n * r.Lt; }},
    {Parts({2, 3, 6, 9, 10, 12, 16, 18, 21}), kOne},
    {Parts({4}), NmSheathedFree},
    {Parts({5}), [](const R& r) { return Int((r.Lf + r.Le - r.plateThick - 0.4) / r.C(7)); }},
    {Parts({7}), [](const R&) -> Num { return 2.0; }},
    {Parts({8}), kLt},
    {Parts({11, 13}), [](const R& r) { return Int((r.Lb - 0.3) / r.C(6) + 1.0); }},
    {Parts({14}), [](const R& r) { return NmAnnulus(r) * r.C(2) * r.C(4); }},
    {Parts({15}), [](const R& r) { return NmAnnulus(r) * r.C(3) * r.C(5); }},
    {Parts({17}), kOne, Text::Plate},
    {Parts({19, 20}), kPedestalOne},
};

// Parts 9 and 10 count positions including both ends: Lf = 10 at a spacing of C(2) = 3 has 3 whole
// gaps and so 4 positions. Their fixed remarks tell the free-length row from the bond-length row.
const PartRow kProduct18[] = {
    {Parts({1}), kLt},
    {Parts({2}), [](const R& r) { return r.Lf + r.Le - 0.56; }},
    {Parts({3, 4, 5, 8, 12, 13}), kOne},
    {Parts({6}), kS<1>},
    {Parts({7}), kS<2>},
    {Parts({9}), [](const R& r) { return Int(r.Lf / r.C(2)) + 1.0; }, Text::None, Text::FreePart},
    {Parts({10}), [](const R& r) { return Int(r.Lb / r.C(3)) + 1.0; }, Text::None, Text::BondPart},
    {Parts({11}), kOne, Text::Plate},
};

// Bond class of product 55: one more spacer set per 1.5 m of bond beyond 3.5 m.
Num Class19Bond(const R& r)
{
    // Needed because a missing length has v = 0.0, which would otherwise fall into the first step
    // and give 2.
    if (!r.Lb.has)
        return kNone;
    const double lb = r.Lb.v;
    // The limits belong to the lower step: a bond of exactly 5.0 m gives 3, and one slightly
    // longer gives 4. Above 9.5 m the count stays at 7.
    if (lb <= 3.5)
        return 2.0;
    if (lb <= 5.0)
        return 3.0;
    if (lb <= 6.5)
        return 4.0;
    if (lb <= 8.0)
        return 5.0;
    if (lb <= 9.5)
        return 6.0;
    return 7.0;
}

// Part 4 is always twice part 3 because both call Class19Bond. Parts 13 to 20 use the
// reaction-body rules, and their rows need not follow the part order, since the masks do not
// overlap.
const PartRow kClass19[] = {
    {Parts({1}), kLt},
    {Parts({2, 7, 12}), kOne},
    {Parts({3}), Class19Bond},
    {Parts({4}), [](const R& r) { return 2.0 * Class19Bond(r); }},
    {Parts({5, 8}), kWedgeOne, Text::None, Text::WedgeUsed},
    {Parts({6, 9}), kWedgeNutOne, Text::None, Text::WedgeUsed},
    {Parts({10}), kWedgeStandard, Text::None, Text::WedgeRecord},
    {Parts({11}), kS<3>},
    {Parts({13}), kGroundPlate},
    {Parts({15}), kGroundPlate, Text::Plate},
    {Parts({14}), kMetalFrameOnly},
    {Parts({16}), kGroundPedestal, Text::PlateUsed},
    {Parts({17}), kPedestalOrMetal},
    {Parts({18}), kPcFrameOnly},
    {Parts({19}), kNotPcFrame},
    {Parts({20}), kPedestalNotPc},
    {Parts({21}), kFactoryLt},
};

// The load-dispersion tendon of product 56: S(3)..S(6) strands in up to four
// units, each unit ending one c-th of the bond length shorter than the last.
Num Class20Tendon(const R& r)
{
    if (!r.standard || !r.Lt.has)
        return kNone;
    // Only entries with a positive strand number count as units; the number of units sets the step
    // by which the units get shorter.
    int units = 0;
    for (int j = 1; j <= 4; ++j) {
        const Num s = r.S(j + 2);
        if (s.has && s.v > 0.0)
            ++units;
    }
    if (units == 0)
        return kNone;
    // Starts from the value 0.0 and not from an empty Num, because none plus a number stays none.
    Num sum = 0.0;
    // With S(3) = S(4) = 2, S(5) = S(6) = 0, Lt = 20 and Lb = 6 there are two units: 2 * 20 + 2 *
    // (20 - 3) = 74. An unused unit must hold 0; a missing entry makes the whole sum none.
    for (int j = 1; j <= 4; ++j)
        sum = sum + r.S(j + 2) * (r.Lt - (j - 1.0) * r.Lb / static_cast<double>(units));
    return sum;
}

// Parts 7 and 8 are the versions without pedestal, one for each anchorage, and leave both texts
// empty when not used. Part 14 shows the wedge text whenever the per-standard record exists, even
// if its entry has no value.
const PartRow kClass20[] = {
    {Parts({1}), Class20Tendon},
    {Parts({2, 3, 6, 10, 11}), kOne},
    {Parts({4, 12}), kWedgeOne, Text::None, Text::WedgeUsed},
    {Parts({5, 13}), kWedgeNutOne, Text::None, Text::WedgeUsed},
    {Parts({7}), [](const R& r) { return r.TM != 0 || r.P ? kNotUsed : Num(1.0); }, Text::PlateUsed, Text::WedgeUsed},
    {Parts({8}), [](const R& r) { return r.TM == 0 || r.P ? kNotUsed : Num(1.0); }, Text::PlateUsed, Text::WedgeUsed},
    {Parts({9, 15}), kPedestalOne},
    {Parts({14}), kWedgeStandard, Text::None, Text::WedgeRecord},
};

// Part 13 doubles the rounded count of part 12, so the two always stay in step.
const PartRow kClass21[] = {
    {Parts({1, 11}), kLt},
    {Parts({2, 5}), kWedgeOne, Text::None, Text::WedgeUsed},
    {Parts({7}), kWedgeOne, Text::PlateUsed, Text::WedgeUsed},
    {Parts({3, 6}), kWedgeNutOne, Text::None, Text::WedgeUsed},
    {Parts({8}), kWedgeNutOne, Text::PlateUsed, Text::WedgeUsed},
    {Parts({4, 9, 10, 14}), kOne},
    {Parts({12}), [](const R& r) { return RoundOffWhole(r.Lb / r.C(2)); }},
    {Parts({13}), [](const R& r) { return 2.0 * RoundOffWhole(r.Lb / r.C(2)); }},
    {Parts({15}),
     [](const R& r) {
         // An entry of 0 is treated as no value, so the part comes out as none and not as a
         // quantity of 0.
         const Num s3 = r.S(3);
         return s3.has && s3.v == 0.0 ? kNone : s3 * Int(r.Lf / r.C(3));
     }},
    {Parts({16}), kWedgeStandard, Text::None, Text::WedgeRecord},
    {Parts({17}), kFactoryLt},
    {Parts({18, 19}), kPedestalOne},
};

// Product 61. Standard 1 picks the strand kinds (1 to 7; outside them the
// strand parts have no value); nt is the sheath type (0 or 1). The spacer
// counts of parts 7 and 9 give 0, not none, for a type or spacing they do
// not know.
bool Class22KnownStandard(const R& r)
{
    // Guards the strand parts: for a standard outside 1 to 7 they give none, whatever the sheath
    // type.
    return r.s1 >= 1 && r.s1 <= 7;
}
Num Class22Strands(const R& r, bool used)
{
    if (!Class22KnownStandard(r))
        return kNone;
    // Parts 2 to 5 each pass their own condition. For a known standard and sheath type 0 or 1
    // exactly one of them holds, so the strands are counted once. Standard 6 with type 0, for
    // example, goes to part 4 only.
    return used ? r.n : kNotUsed;
}
Num Class22Part7(const R& r)
{
    if (r.s1 != 1)
        return kNotUsed;
    if (!r.common)
        return kNone;
    const Num c2 = r.C(2);
    // These cases have to be caught before the division, which would turn them into none instead
    // of the 0 wanted here.
    if (!c2.has || c2.v == 0.0 || !r.La.has || (r.nt != 0 && r.nt != 1))
        return 0.0;
    // The deduction depends on the sheath type: La = 10 and C(2) = 2 give 4.25 and so 4 for type
    // 1, but 3.75 and so 3 for type 0.
    return Int((r.La - (r.nt == 1 ? 1.5 : 2.5)) / c2);
}
Num Class22Part9(const R& r)
{
    // The counterpart of part 7: standard 1 uses that part and the other standards use this one.
    if (r.s1 == 1)
        return kNotUsed;
    if (!r.common)
        return kNone;
    const Num c3 = r.C(3);
    if (!c3.has || c3.v == 0.0 || !r.La.has || (r.nt != 0 && r.nt != 1) || r.s1 < 2 || r.s1 > 7)
        return 0.0;
    // The length taken off La before spacing, by standard and sheath type. The check above has
    // already limited standard 1 to 2 to 7, so the last branch means 7.
    double d = 0.0;
    if (r.s1 <= 5)
        d = r.nt == 1 ? 1.5 : 2.5;
    else if (r.s1 == 6)
        d = r.nt == 1 ? 2.5 : 3.0;
    else
        d = r.nt == 1 ? 2.5 : 3.5;
    return Int((r.La - d) / c3);
}

const PartRow kClass22[] = {
    {Parts({1}), kLt},
    {Parts({2}), [](const R& r) { return Class22Strands(r, r.s1 <= 5 && r.nt == 1); }},
    {Parts({3}), [](const R& r) { return Class22Strands(r, (r.s1 <= 5 && r.nt == 0) || (r.s1 >= 6 && r.nt == 1)); }},
    {Parts({4}), [](const R& r) { return Class22Strands(r, r.s1 == 6 && r.nt == 0); }},
    {Parts({5}), [](const R& r) { return Class22Strands(r, r.s1 == 7 && r.nt == 0); }},
    {Parts({6}), [](const R& r) { return r.La + 1.0; }},
    {Parts({7}), Class22Part7},
    {Parts({8, 12, 15, 16}), [](const R& r) { return r.s1 == 1 ? Num(1.0) : kNotUsed; }},
    {Parts({9}), Class22Part9},
    {Parts({10}), [](const R& r) { return r.s1 != 1 ? Num(2.0) : kNotUsed; }},
    {Parts({11, 13, 14, 18}), kOne},
    {Parts({17, 19, 20, 21}), [](const R& r) { return r.s1 != 1 ? Num(1.0) : kNotUsed; }},
    {Parts({22}),
     [](const R& r) -> Num {
         // Unlike the strand parts, a standard outside 1 to 7 does get a value here, through the
         // default.
         switch (r.s1) {
         case 2:
         case 5:
             return 2.0;
         case 6:
             return 1.0;
         case 1:
         case 3:
         case 4:
         case 7:
             return kNotUsed;
         default:
             return 1.0;
         }
     }},
    {Parts({23}), [](const R& r) { return r.s1 != 1 ? r.n : kNotUsed; }},
    {Parts({24}),
     [](const R& r) -> Num {
         if (!r.common)
             return kNone;
         // Branches on the same test as parts 7 and 9, so their not-used marker cannot enter the
         // sum. A part 9 count of 5 gives 2 * 5 + 4 = 14.
         return r.s1 == 1 ? Class22Part7(r) + 2.0 : 2.0 * Class22Part9(r) + 4.0;
     }},
    {Parts({25}), kS<1>},
};

// Part 18 of product 62: two spacers per bond spacing and two per free
// spacing. Each term tests the length it divides: a term whose length or
// spacing is missing, or whose spacing is 0, adds nothing; without the common
// record the part has no value.
Num Class23Spacers(const R& r)
{
    if (!r.common)
        return kNone;
    // Begins at a real 0, so that one valid term is enough for a value; with both terms missing
    // the result is 0.
    Num sum = 0.0;
    // Rounded before doubling: Lb = 6 at C(2) = 1.5 gives 4 and adds 8, and Lf = 10 at C(3) = 2
    // gives 5 and adds 10, together 18.
    const Num bond = Nearest(r.Lb / r.C(2));
    if (bond.has)
        sum = sum + 2.0 * bond;
    const Num free = Nearest(r.Lf / r.C(3));
    if (free.has)
        sum = sum + 2.0 * free;
    return sum;
}

const PartRow kClass23[] = {
    {Parts({1}), kLt},
    {Parts({2, 6, 9, 10}) | PartRange(12, 16), kOne},
    {Parts({3}), [](const R& r) { return r.La + 1.5; }},
    {Parts({4}), [](const R& r) { return r.s1 >= 4 && r.s1 <= 6 ? Num(1.0) : kNotUsed; }},
    {Parts({5}), [](const R& r) { return Nearest(r.La / r.C(2)); }},
    {Parts({7}), [](const R& r) { return Nearest(r.Lb / r.C(3)); }},
    {Parts({8}), [](const R& r) { return Nearest(r.Lf / r.C(4)); }},
    {Parts({11}), kS<2>},
    {Parts({17}), [](const R& r) { return r.n + 1.0; }},
    {Parts({18}), Class23Spacers},
    {Parts({19}), kS<1>},
    {Parts({20}), [](const R& r) { return r.F ? Num(1.0) : kNotUsed; }},
};

// The one is added before rounding: Lb = 5 with C(2) = 2 gives 3.5 and so 4.
constexpr Rule kClass24Spacers = [](const R& r) { return Nearest(r.Lb / r.C(2) + 1.0); };

// Part 17 calls kClass24Spacers, so it is always exactly twice part 9. Part 12 tests the standard
// first, so for standard 1 it is not used even without a record.
const PartRow kClass24[] = {
    {Parts({1}), [](const R& r) { return r.Lt + 0.1; }},
    {Parts({2}), [](const R& r) { return r.Lf + 1.13; }},
    {Parts({3}), [](const R& r) { return r.La + 1.6; }},
    {Parts({4, 5, 6, 7, 10}), kOne},
    {Parts({8}), kOne, Text::Plate},
    {Parts({9}), kClass24Spacers},
    {Parts({11, 15}), kStrands},
    {Parts({12}), [](const R& r) { return r.s1 == 1 ? kNotUsed : r.S(1); }},
    {Parts({13}), kS<2>},
    {Parts({14}), kS<3>},
    {Parts({16}), kS<4>},
    {Parts({17}), [](const R& r) { return 2.0 * kClass24Spacers(r); }},
    {Parts({18}), kFactoryLt},
    {Parts({19}), kPedestalOne},
};

// Factory assembly of product 64, counted per metre of tendon in the band of
// its anchor length: [0, 15], (15, 25], (25, 35], above 35 m.
template <int Band>
constexpr Rule kClass25Factory = [](const R& r) -> Num {
    if (!r.F)
        return kNotUsed;
    if (!r.La.has)
        return kNone;
    const double la = r.La.v;
    // Each upper limit belongs to its band, so 15 m is still band 0. A negative length gets -1,
    // which matches none of the four parts.
    const int band = la < 0.0 ? -1 : (la <= 15.0 ? 0 : (la <= 25.0 ? 1 : (la <= 35.0 ? 2 : 3)));
    // The anchor length only selects the band; the quantity is the tendon length, and it is none
    // if that is missing.
    return band == Band ? r.Lt : kNotUsed;
};

// Parts 14 and 15 start from the same whole number of gaps but differ after it: Lb = 5 with C(2) =
// 2 gives 2 gaps, so part 14 is 2 + 2 = 4 and part 15 is 2 * (2 + 1) = 6. Part 12 counts the
// tendon once below standard 2 = 8 and twice from there on. Part 21 shows its wedge text only with
// a value, part 23 whenever the record exists.
const PartRow kClass25[] = {
    {Parts({1}), [](const R& r) { return r.Lt * 1.01; }},
    {Parts({2, 7, 19}), kWedgeOne, Text::None, Text::WedgeUsed},
    {Parts({5}), kWedgeOne, Text::PlateUsed, Text::WedgeUsed},
    {Parts({3, 8, 20}), kWedgeNutOne, Text::None, Text::WedgeUsed},
    {Parts({6}), kWedgeNutOne, Text::PlateUsed, Text::WedgeUsed},
    {Parts({4, 9, 11, 17}), kOne},
    {Parts({10}), [](const R& r) { return r.La * 1.05; }},
    {Parts({12}), [](const R& r) { return r.s2 < 8 ? r.Lt * 1.05 : 2.0 * r.Lt * 1.05; }},
    {Parts({13}), [](const R& r) { return r.s2 < 8 ? Num(1.0) : kNotUsed; }},
    {Parts({14}), [](const R& r) { return Int(r.Lb / r.C(2)) + 2.0; }},
    {Parts({15}), [](const R& r) { return 2.0 * (Int(r.Lb / r.C(2)) + 1.0); }},
    {Parts({16}), [](const R& r) { return Ceil(r.Lf / r.C(3)) * r.S(1); }},
    {Parts({18}), kS<4>},
    {Parts({21}), [](const R& r) { return r.TM != 0 ? r.S(3) : r.S(2); }, Text::None, Text::WedgeValue},
    {Parts({22}), kS<5>},
    {Parts({23}), [](const R& r) { return r.TM != 0 ? r.S(7) : r.S(6); }, Text::None, Text::WedgeRecord},
    {Parts({24}), kClass25Factory<0>},
    {Parts({25}), kClass25Factory<1>},
    {Parts({26}), kClass25Factory<2>},
    {Parts({27}), kClass25Factory<3>},
    {Parts({28, 29}), kPedestalOne},
};

// Part 16 multiplies the whole number of spacings over Le + Lf by C(4), so a started spacing adds
// nothing. Part 15 doubles the rounded count of part 6.
const PartRow kClass30[] = {
    {Parts({1}), [](const R& r) { return r.Lt + 0.1; }},
    {Parts({2, 4, 5, 8, 9, 11}), kOne},
    {Parts({3}), kWedgeNutOne, Text::None, Text::WedgeUsed},
    {Parts({6}), [](const R& r) { return RoundOffWhole(r.Lb / r.C(2)); }},
    {Parts({7}), [](const R& r) { return r.Lb + 1.0; }},
    {Parts({10}), kOne, Text::Plate},
    {Parts({12}), [](const R& r) { return r.s2 == 1 ? kNotUsed : Num(1.0); }},
    {Parts({13}), kS<1>},
    {Parts({14}), kLt},
    {Parts({15}), [](const R& r) { return 2.0 * RoundOffWhole(r.Lb / r.C(2)); }},
    {Parts({16}), [](const R& r) { return Int((r.Le + r.Lf) / r.C(3)) * r.C(4); }},
    {Parts({17}), kFactoryLt},
    {Parts({18, 19}), kPedestalOne},
};

// The wedge-type anchor of product 88: the tip length Ks adds to the tendon;
// the restraint part Kl + 0.9 is left out of the sheath. C(2) = 2 is the
// sheathed kind.
Num Class32Sheathed(const R& r, Num value)
{
    // The value is worked out by the caller beforehand and dropped for other kinds. A missing C(2)
    // gives none, because the kind is then unknown, and not the not-used marker.
    const Num c2 = r.C(2);
    if (!c2.has)
        return kNone;
    return c2.v == 2.0 ? value : kNotUsed;
}

const PartRow kClass32[] = {
    {Parts({1}), [](const R& r) { return r.Ks + r.Lt; }},
    {Parts({2, 4, 8, 9}), kOne},
    {Parts({3}), [](const R& r) { return r.Kl; }},
    {Parts({5}), kOne, Text::Plate},
    {Parts({6}), [](const R& r) { return r.s1 == 1 ? Num(1.0) : kNotUsed; }},
    {Parts({7}), [](const R& r) { return r.s1 == 1 ? kNotUsed : Num(1.0); }},
    {Parts({10}), kWedgeOne, Text::None, Text::WedgeUsed},
    {Parts({11}), kWedgeNutOne, Text::None, Text::WedgeUsed},
    {Parts({12}), [](const R& r) { return Class32Sheathed(r, 1.3); }},
    {Parts({13}), [](const R& r) { return r.Ks + r.Lt - (r.Kl + 0.9); }},
    {Parts({14}), [](const R& r) { return Class32Sheathed(r, r.Ks + r.Lt - (r.Kl + 0.9) - 0.6); }},
    {Parts({15}), [](const R& r) { return r.Kl + 0.9; }},
    {Parts({16}), kWedgeStandard, Text::None, Text::WedgeRecord},
    {Parts({17}), kPedestalOne},
};

// The table of each class with part rules; an empty span for the others.
std::span<const PartRow> TableOfClass(std::uint8_t productClass)
{
    // The spans point to constant arrays of static lifetime, so they stay valid after the return.
    // A new class table takes effect only once it has a case here.
    switch (productClass) {
    case 1:
        return kClass1;
    case 2:
        return kClass2;
    case 3:
        return kClass3;
    case 4:
        return kClass4;
    case 6:
        return kClass6;
    case 7:
        return kClass7;
    case 8:
        return kClass8;
    case 9:
        return kClass9;
    case 10:
        return kClass10;
    case 11:
        return kClass11;
    case 12:
        return kClass12;
    case 13:
        return kClass13;
    case 14:
        return kClass14;
    case 15:
        return kClass15;
    case 16:
        return kClass16;
    case 19:
        return kClass19;
    case 20:
        return kClass20;
    case 21:
        return kClass21;
    case 22:
        return kClass22;
    case 23:
        return kClass23;
    case 24:
        return kClass24;
    case 25:
        return kClass25;
    case 30:
        return kClass30;
    case 32:
        return kClass32;
    default:
        return {};
    }
}

std::string TextOf(Text text, const R& r, const PartInputs& in, float quantity)
{
    // Lambdas, so that a spec is looked up only for the kinds of text that need it.
    const auto plate = [&] { return GetPlateSpec(in); };
    const auto wedge = [&] { return GetKusabiSpec(in.row.TeityakuMethod); };
    // Compares with the not-used marker only; whether a value exists at all is tested separately,
    // for WedgeValue.
    const bool used = quantity != kPartNotUsed;
    switch (text) {
    case Text::None:
        return {};
    case Text::Plate:
        return plate();
    case Text::PlateUsed:
        return used ? plate() : std::string();
    case Text::Wedge:
        return wedge();
    case Text::WedgeUsed:
        return used ? wedge() : std::string();
    case Text::WedgeRecord:
        return r.standard ? wedge() : std::string();
    case Text::WedgeValue:
        return quantity != kNoSingle ? wedge() : std::string();
    case Text::FreePart:
        return "自由長部";
    case Text::BondPart:
        return "アンカー体長部";
    }
    return {};
}

PartQuantity Evaluate(std::span<const PartRow> table, int partIndex, const PartInputs& in)
{
    PartQuantity result;
    // Callers count parts from 0, while the tables count from 1 like the part numbers in their
    // masks.
    const int part = partIndex + 1;
    // Keeps the shift below inside 64 bits; an index outside the range gets the default result.
    if (part < 1 || part > 63)
        return result;
    const std::uint64_t bit = std::uint64_t{1} << part;
    // The first matching row decides and the search ends there, so a part number listed twice in a
    // table would use its earlier row.
    for (const PartRow& row : table) {
        if ((row.parts & bit) == 0)
            continue;
        // Built only after a row has matched, so parts without a rule cost no reading of the
        // inputs.
        const R r(in);
        const Num q = row.rule(r);
        // The double becomes a Single only here, after all the arithmetic, and none turns back
        // into the marker kNoSingle.
        result.quantity = q.has ? static_cast<float>(q.v) : kNoSingle;
        // The texts come after the quantity because TextOf may blank them depending on it. When
        // they are not asked for, both keep their defaults.
        if (in.texts) {
            result.spec = TextOf(row.spec, r, in, result.quantity);
            result.remarks = TextOf(row.remarks, r, in, result.quantity);
        }
        return result;
    }
    return result;
}

} // namespace
} // namespace part_rules

// Despite its name, part is a zero-based index, as in the two functions below. A class without a
// table, 17 and 18 included, gives the default result.
PartQuantity PartRuleOfClass(std::uint8_t part, const PartInputs& in)
{
    return part_rules::Evaluate(part_rules::TableOfClass(in.productClass), part, in);
}

// Uses its table directly and does not look at in.productClass, so the caller has to know that the
// product is 17.
PartQuantity PartQuantityOfProduct17(std::uint8_t partIndex, const PartInputs& in)
{
    return part_rules::Evaluate(part_rules::kProduct17, partIndex, in);
}

PartQuantity PartQuantityOfProduct18(std::uint8_t partIndex, const PartInputs& in)
{
    return part_rules::Evaluate(part_rules::kProduct18, partIndex, in);
}

} // namespace tarvek::estimate

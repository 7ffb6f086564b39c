#pragma once
// The stored layout of the labour-rate types: one description per type, in
// file order, and the operations that only walk it (section copy, equality).
// The file reader and writer (BugaFile.cpp) walk the same descriptions.
//
// A description calls, in file order:
//   v.item(part)                       a scalar (Integer, Byte, Single,
//                                      text), a fixed std::array of them or
//                                      a described record, element by element
//   v.list(count, part)                a std::vector 0 To count
//   v.nested(part, bound, bound...)    a table, first index outermost and
//                                      the last innermost ("row by row")
//   v.columns(count, part)             a vector of two-column rows stored
//                                      column by column
// `part` returns the member of the record the visitor works on (its `name`
// is the member's name); a `bound` returns a count of the record (already
// walked) or a fixed highest index.
// Counts are walked as items where they stand in the file.

#include "estimate/engine/BugaData.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::estimate {

// A part of a record with the name it has in the record ("Hensei",
// "sglKeisu[0]", "Kind[1].sglDayQty"): the rate editors name the places of
// their cells by these names.
template <class F> struct BugaNamedPart {
    const char* name;
    F get;
    template <class R> decltype(auto) operator()(R& r) const { return get(r); }
};
template <class F> BugaNamedPart(const char*, F) -> BugaNamedPart<F>;

// clang-format off
#define BUGA_PART(m) BugaNamedPart{#m, [](auto& r_) -> auto& { return r_.m; }}
// clang-format on
#define BUGA_COUNT(m) [](const auto& r_) -> int { return r_.m; }
#define BUGA_FIXED(n) [](const auto&) -> int { return n; }

template <class T> using BugaTag = std::type_identity<T>;

template <class V> void describeBuga(V& v, BugaTag<typBUGA_VAL>)
{
    v.item(BUGA_PART(intMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(sglVal));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ZAPPI>)
{
    v.item(BUGA_PART(bytBase));
    v.item(BUGA_PART(sglRitu));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_PER>)
{
    v.item(BUGA_PART(intPer));
    v.item(BUGA_PART(strTani));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_VALPAIR>)
{
    v.item(BUGA_PART(intMax));
    v.columns(BUGA_COUNT(intMax), BUGA_PART(Val));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_PAIRLIST>)
{
    v.item(BUGA_PART(intMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Pair));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_VALLIST>)
{
    v.item(BUGA_PART(intMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Val));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_KEISUZAPPI>)
{
    v.item(BUGA_PART(sglKeisu));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_RATE>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(intNouritsuMax));
    v.list(BUGA_COUNT(intNouritsuMax), BUGA_PART(Nouritsu));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(TaniSuryo));
    v.item(BUGA_PART(TaniName));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_CHUNYU>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(sglNouritsu));
    v.item(BUGA_PART(Warimashi));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_VALSET>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(sglNouritsu));
    v.item(BUGA_PART(intWarimashiMax));
    v.list(BUGA_COUNT(intWarimashiMax), BUGA_PART(Warimashi));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_SAKUKOU>)
{
    v.item(BUGA_PART(intMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Hensei));
    v.nested(BUGA_PART(Buga), BUGA_COUNT(intMax), BUGA_FIXED(1));
    v.item(BUGA_PART(Sonmou));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_SAKUKOU2>)
{
    v.item(BUGA_PART(intMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Hensei));
    v.list(BUGA_COUNT(intMax), BUGA_PART(KeiKeisu));
    v.item(BUGA_PART(ChishitsuKeisu));
    v.item(BUGA_PART(sglKeisu[0]));
    v.item(BUGA_PART(SonmouKeisu[0]));
    v.item(BUGA_PART(sglKeisu[1]));
    v.item(BUGA_PART(SonmouKeisu[1]));
    v.item(BUGA_PART(sglKeisu[2]));
    v.item(BUGA_PART(sglKeisu[3]));
    v.item(BUGA_PART(SonmouKeisu[2]));
    v.item(BUGA_PART(Sonmou));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_SAKUKOU3>)
{
    v.item(BUGA_PART(intMax));
    v.nested(BUGA_PART(Hensei), BUGA_COUNT(intMax), BUGA_FIXED(1));
    v.item(BUGA_PART(intLengthMax));
    v.nested(BUGA_PART(Buga), BUGA_COUNT(intMax), BUGA_FIXED(1), BUGA_COUNT(intLengthMax));
    v.item(BUGA_PART(Sonmou));
    v.item(BUGA_PART(intKeisuMax));
    v.list(BUGA_COUNT(intKeisuMax), BUGA_PART(Keisu));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_LISTRATE>)
{
    v.item(BUGA_PART(intMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Hensei));
    v.item(BUGA_PART(sglNouritsu));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_MATRIX>)
{
    v.item(BUGA_PART(intMax));
    v.item(BUGA_PART(intTypeMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Hensei));
    v.nested(BUGA_PART(Buga), BUGA_COUNT(intMax), BUGA_COUNT(intTypeMax));
    v.item(BUGA_PART(intKeisuMax));
    v.item(BUGA_PART(sglKeisu)); // always two values, whatever intKeisuMax holds
    v.item(BUGA_PART(intZappiMax));
    v.list(BUGA_COUNT(intZappiMax), BUGA_PART(Zappi));
    v.item(BUGA_PART(Sonmou));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_VALRATE>)
{
    v.item(BUGA_PART(intMax));
    v.item(BUGA_PART(intNouritsuMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Hensei));
    v.list(BUGA_COUNT(intNouritsuMax), BUGA_PART(Nouritsu));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_TABLE>)
{
    v.item(BUGA_PART(intMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Hensei));
    v.item(BUGA_PART(intRowMax));
    v.item(BUGA_PART(intColMax));
    v.nested(BUGA_PART(Buga), BUGA_COUNT(intRowMax), BUGA_COUNT(intColMax));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ISETSU>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(sglNouritsu));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ASHIBA>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(sglCrane));
    v.item(BUGA_PART(sglSekouryou));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_KUMITATE>)
{
    v.item(BUGA_PART(intMax));
    v.list(BUGA_COUNT(intMax), BUGA_PART(Hensei));
    v.item(BUGA_PART(intRowMax));
    v.item(BUGA_PART(intColMax));
    v.nested(BUGA_PART(Buga), BUGA_COUNT(intRowMax), BUGA_COUNT(intColMax));
    v.item(BUGA_PART(intHoseiMax));
    v.list(BUGA_COUNT(intHoseiMax), BUGA_PART(Hosei));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_RATE2>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(intNouritsuMax));
    v.list(BUGA_COUNT(intNouritsuMax), BUGA_PART(Nouritsu));
    v.item(BUGA_PART(intExtraMax));
    v.list(BUGA_COUNT(intExtraMax), BUGA_PART(Extra));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_TABLE3>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(intMaxA));
    v.item(BUGA_PART(intMaxB));
    v.item(BUGA_PART(intMaxC));
    v.nested(BUGA_PART(Buga), BUGA_COUNT(intMaxA), BUGA_COUNT(intMaxB), BUGA_COUNT(intMaxC));
    v.item(BUGA_PART(Zappi));
    v.item(BUGA_PART(Per));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_INJPIPE>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(sglBuga));
    v.item(BUGA_PART(sglHosei));
    v.item(BUGA_PART(Per));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_REPEATPOUR>)
{
    v.item(BUGA_PART(Hensei));
    v.item(BUGA_PART(sglBuga));
    v.item(BUGA_PART(sglHosei));
    v.item(BUGA_PART(Per));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ANC1>)
{
    v.item(BUGA_PART(Sakukou));
    v.item(BUGA_PART(Kumitate));
    v.item(BUGA_PART(Chunyu));
    v.item(BUGA_PART(Kinchou));
    v.item(BUGA_PART(Isetsu));
    v.item(BUGA_PART(Ashiba));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ANC2>)
{
    v.item(BUGA_PART(Sakukou));
    v.item(BUGA_PART(Isetsu));
    v.item(BUGA_PART(Kumitate));
    v.item(BUGA_PART(Sounyu));
    v.item(BUGA_PART(Chunyu));
    v.item(BUGA_PART(Kinchou));
    v.item(BUGA_PART(Toubu));
    v.item(BUGA_PART(Haimen));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ANC3>)
{
    v.item(BUGA_PART(Sakukou));
    v.item(BUGA_PART(Isetsu));
    v.item(BUGA_PART(Kumitate));
    v.item(BUGA_PART(Sounyu));
    v.item(BUGA_PART(Chunyu));
    v.item(BUGA_PART(Kinchou));
    v.item(BUGA_PART(Toubu));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ANC4>)
{
    v.item(BUGA_PART(Sakukou));
    v.item(BUGA_PART(Isetsu));
    v.item(BUGA_PART(Kumitate));
    v.item(BUGA_PART(Chunyu));
    v.item(BUGA_PART(Kinchou));
    v.item(BUGA_PART(Toubu));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ANC5>)
{
    v.item(BUGA_PART(Sakukou));
    v.item(BUGA_PART(Kakou));
    v.item(BUGA_PART(Kakei));
    v.item(BUGA_PART(Sounyu));
    v.item(BUGA_PART(Chunyu));
    v.item(BUGA_PART(Kinchou));
    v.item(BUGA_PART(Isetsu));
    v.item(BUGA_PART(Ashiba));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ANC6>)
{
    v.item(BUGA_PART(Sakukou));
    v.item(BUGA_PART(Kumitate));
    v.item(BUGA_PART(Chunyu));
    v.item(BUGA_PART(Kinchou));
    v.item(BUGA_PART(InjPipe));
    v.item(BUGA_PART(RepeatPour));
    v.item(BUGA_PART(Isetsu));
    v.item(BUGA_PART(Ashiba));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_IJI>)
{
    v.item(BUGA_PART(LiftOff));
    v.item(BUGA_PART(Saikinchou));
    v.item(BUGA_PART(Zappi));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_ZABUTON>)
{
    v.item(BUGA_PART(intSizeMax));
    v.item(BUGA_PART(intThickMax));
    v.list(BUGA_COUNT(intThickMax), BUGA_PART(sglThick));
    v.list(BUGA_COUNT(intSizeMax), BUGA_PART(Kind[0].sglSize));
    v.nested(BUGA_PART(Kind[0].sglDayQty), BUGA_COUNT(intSizeMax), BUGA_COUNT(intThickMax));
    v.list(BUGA_COUNT(intSizeMax), BUGA_PART(Kind[1].sglSize));
    v.nested(BUGA_PART(Kind[1].sglDayQty), BUGA_COUNT(intSizeMax), BUGA_COUNT(intThickMax));
    v.list(BUGA_COUNT(intSizeMax), BUGA_PART(Kind[2].sglSize));
    v.nested(BUGA_PART(Kind[2].sglDayQty), BUGA_COUNT(intSizeMax), BUGA_COUNT(intThickMax));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_GENBA>)
{
    v.item(BUGA_PART(TekkinRitu));
    v.item(BUGA_PART(ZappiItem));
    v.item(BUGA_PART(Hosei));
    v.item(BUGA_PART(Sekouryou));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_FUKI>)
{
    v.item(BUGA_PART(ZappiItem));
    v.item(BUGA_PART(Sekouryou));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_PC>)
{
    v.item(BUGA_PART(Work));
    v.item(BUGA_PART(SetCorr));
    v.item(BUGA_PART(Tokkyo));
    v.item(BUGA_PART(ZappiItem));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_FF>)
{
    v.item(BUGA_PART(Work));
    v.item(BUGA_PART(SetCorr));
    v.item(BUGA_PART(Con));
    v.item(BUGA_PART(ZappiItem));
    v.item(BUGA_PART(ConZairyou));
    v.item(BUGA_PART(ConSekouryou));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_CB>)
{
    v.item(BUGA_PART(Work));
    v.item(BUGA_PART(Con));
    v.item(BUGA_PART(Mortar));
    v.item(BUGA_PART(ZappiItem));
    v.item(BUGA_PART(Hosei));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_FFU>)
{
    v.item(BUGA_PART(Work));
    v.item(BUGA_PART(ZappiItem));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_GRASP>)
{
    v.item(BUGA_PART(ZappiAmi));
    v.item(BUGA_PART(Pipe));
    v.item(BUGA_PART(Plate));
    v.item(BUGA_PART(Basket));
    v.item(BUGA_PART(Waku));
    v.item(BUGA_PART(RC));
    v.item(BUGA_PART(ZappiItem));
    v.item(BUGA_PART(Base));
    v.item(BUGA_PART(Protect));
    v.item(BUGA_PART(Hosei));
    v.item(BUGA_PART(Sekouryou));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_KTB>)
{
    v.item(BUGA_PART(Work));
    v.item(BUGA_PART(Work4));
    v.item(BUGA_PART(SetCorr));
    v.item(BUGA_PART(ZappiItem));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_DCR>)
{
    v.item(BUGA_PART(Work));
    v.item(BUGA_PART(SetCorr));
    v.item(BUGA_PART(ZappiItem));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_KAL>)
{
    v.item(BUGA_PART(WorkA));
    v.item(BUGA_PART(WorkB));
    v.item(BUGA_PART(Kimen));
    v.item(BUGA_PART(ZappiItem));
    v.item(BUGA_PART(KimenSekouryou));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_PLATE>)
{
    v.item(BUGA_PART(Work));
    v.item(BUGA_PART(SetCorr));
    v.item(BUGA_PART(ZappiItem));
}

template <class V> void describeBuga(V& v, BugaTag<typBUGA_APL>)
{
    v.item(BUGA_PART(Sheet));
    v.item(BUGA_PART(Work));
    v.item(BUGA_PART(ZappiItem));
    v.item(BUGA_PART(SheetSekouryou));
    v.item(BUGA_PART(SetSekouryou));
}

// The 32 sections; a reader of an older file may stop between two of them.
template <class V> void describeBuga(V& v, BugaTag<typBUGA_DATA>)
{
    v.item(BUGA_PART(AncA1));
    v.item(BUGA_PART(AncA2));
    v.item(BUGA_PART(AncA3));
    v.item(BUGA_PART(AncA4));
    v.item(BUGA_PART(AncA5));
    v.item(BUGA_PART(AncRSI));
    v.item(BUGA_PART(Iji));
    v.item(BUGA_PART(Zabuton));
    v.item(BUGA_PART(Genba));
    v.item(BUGA_PART(Fuki));
    v.item(BUGA_PART(Juji));
    v.item(BUGA_PART(Heiban));
    v.item(BUGA_PART(Renzoku));
    v.item(BUGA_PART(PC));
    v.item(BUGA_PART(PUC));
    v.item(BUGA_PART(FF));
    v.item(BUGA_PART(CB));
    v.item(BUGA_PART(KKE));
    v.item(BUGA_PART(FFU));
    v.item(BUGA_PART(GRASP));
    v.item(BUGA_PART(KTB));
    v.item(BUGA_PART(DCR));
    v.item(BUGA_PART(ACR));
    v.item(BUGA_PART(GET));
    v.item(BUGA_PART(KAL));
    v.item(BUGA_PART(RCC));
    v.item(BUGA_PART(KIT));
    v.item(BUGA_PART(DSC));
    v.item(BUGA_PART(APL));
    v.item(BUGA_PART(AS));
    v.item(BUGA_PART(ASRC));
    v.item(BUGA_PART(ESCON));
}

namespace buga_detail {

// Accepts every call of a description; used to tell described types apart.
struct Probe {
    void item(auto&&) {}
    void list(auto&&, auto&&) {}
    void nested(auto&&, auto&&...) {}
    void columns(auto&&, auto&&) {}
};

} // namespace buga_detail

template <class T>
concept BugaDescribed = requires(buga_detail::Probe& p)
{
    describeBuga(p, BugaTag<T>{});
};

template <class T> struct IsStdArray : std::false_type {
};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {
};

template <class T> struct IsStdVector : std::false_type {
};
template <class T, class A> struct IsStdVector<std::vector<T, A>> : std::true_type {
};

#undef BUGA_PART
#undef BUGA_COUNT
#undef BUGA_FIXED

// ---- copy ------------------------------------------------------------------------

namespace buga_detail {

template <class T> void copyPart(T& dst, const T& src);

// Copies one record part by part; counts first, so every list of the
// destination is sized afresh from the source's count.
template <class R> class Copier {
public:
    Copier(R& dst, const R& src) : dst_(dst), src_(src) {}

    template <class P> void item(P part) { copyPart(part(dst_), part(src_)); }

    template <class C, class P> void list(C count, P part) { copyNested(part(dst_), part(src_), count(src_)); }

    template <class P, class... B> void nested(P part, B... bounds)
    {
        copyNested(part(dst_), part(src_), bounds(src_)...);
    }

    template <class C, class P> void columns(C count, P part) { copyNested(part(dst_), part(src_), count(src_), 1); }

private:
    template <class T> static void copyNested(T& dst, const T& src) { copyPart(dst, src); }

    template <class T, class... Rest> static void copyNested(T& dst, const T& src, int highest, Rest... rest)
    {
        if constexpr (IsStdVector<T>::value) {
            dst.clear();
            dst.resize(static_cast<std::size_t>(highest + 1));
        }
        for (int i = 0; i <= highest; ++i)
            copyNested(dst.at(static_cast<std::size_t>(i)), src.at(static_cast<std::size_t>(i)), rest...);
    }

    R& dst_;
    const R& src_;
};

template <class T> void copyPart(T& dst, const T& src)
{
    if constexpr (BugaDescribed<T>) {
        Copier<T> copier(dst, src);
        describeBuga(copier, BugaTag<T>{});
    } else if constexpr (IsStdArray<T>::value) {
        for (std::size_t i = 0; i < dst.size(); ++i)
            copyPart(dst[i], src[i]);
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>);
        dst = src;
    }
}

} // namespace buga_detail

// Makes `dst` an independent copy of `src`, part by part in file order.
// The source must be consistent (every list as long as its count says);
// a list shorter than its count raises std::out_of_range.
template <BugaDescribed T> void CopyBugaPart(T& dst, const T& src)
{
    if (&dst != &src)
        buga_detail::copyPart(dst, src);
}

// ---- equality --------------------------------------------------------------------

namespace buga_detail {

template <class T> bool equalPart(const T& a, const T& b);

template <class R> class Equality {
public:
    Equality(const R& a, const R& b) : a_(a), b_(b) {}

    bool equal() const { return equal_; }

    template <class P> void item(P part)
    {
        if (equal_)
            equal_ = equalPart(part(a_), part(b_));
    }
    template <class C, class P> void list(C, P part) { item(part); }
    template <class P, class... B> void nested(P part, B...) { item(part); }
    template <class C, class P> void columns(C, P part) { item(part); }

private:
    const R& a_;
    const R& b_;
    bool equal_ = true;
};

template <class T> bool equalPart(const T& a, const T& b)
{
    if constexpr (BugaDescribed<T>) {
        Equality<T> eq(a, b);
        describeBuga(eq, BugaTag<T>{});
        return eq.equal();
    } else if constexpr (IsStdArray<T>::value || IsStdVector<T>::value) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!equalPart(a[i], b[i]))
                return false;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

} // namespace buga_detail

// Value for value, in file order (list sizes included).
template <BugaDescribed T> bool operator==(const T& a, const T& b)
{
    return buga_detail::equalPart(a, b);
}

} // namespace tarvek::estimate

#pragma once
// The automatic sizing of crib frames, plates and blocks for one pattern of
// the layout search: the pattern's frame geometry and design force come in
// the family's automatic record; the selected standard sections of the case's
// frame are tried in the user's list order through the allowable-stress chain
// and the rebar arrangement (limit-state crib frames through the limit-state
// check), and the first section that passes gives the verdict, the bars and
// the stirrups.
//
// The four families (crib frames, flat plate block, cross block, continuous
// plate) run one procedure; what differs between them is a row of the family
// table (SizingFamily), and each record is read into and written from one
// neutral form (SizingPattern).

#include "common/VbArray.h"
#include "reaction/engine/HanRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace tarvek::reaction {

class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;
class DataContener;
struct HanryokuState;

// The automatic record of crib frames (84 bytes stored). Element 1 of a
// two-element array is the vertical beam, element 2 the horizontal one.
// 16-bit booleans hold -1 or 0.
struct typHanAutoN {
    std::int16_t b{};                                // out: beam width of the section last tried (mm)
    std::int16_t h{};                                // out: beam height of the section last tried (mm)
    VbArray<float, 1, 2> l{};                        // span (m)
    VbArray<std::int16_t, 1, 2> ln{};                // number of spans
    VbArray<float, 1, 2> la{};                       // end length la (m)
    VbArray<float, 1, 2> lb{};                       // end length lb (m)
    float AnchorPow{};                               // design anchor force Td
    float sngAncNukikei{};                           // anchor box-out diameter (mm)
    std::int16_t bolShiatuONOFF{};                   // run the bearing check under the plate
    std::int16_t HanOK{};                            // out: a passing design was found
    std::string Bars;                                // out: main bars ("" when none passed)
    std::int16_t BarCnt{};                           // out: number of main bars
    std::string Stirrup;                             // out: stirrups ("" when none)
    std::int16_t StirrupSpc{};                       // out: stirrup spacing (0 when none)
    std::shared_ptr<CDataDanmenCommon> DanmenCommon; // out: common section rules of the result
    std::shared_ptr<CDataTekkinRange> TekkinRange;   // out: main-bar range of the section last tried
    std::shared_ptr<CDataStirrupRange> StirrupRange; // out: stirrup range of the section last tried
    std::int16_t Type_CalcHaitiLen{};                // carried for the caller
    VbArray<float, 1, 2> HaitiLenKeijyou{};          // out: arrangement length, cover to the bar centre (mm)

    bool operator==(const typHanAutoN&) const = default;
};

// The automatic record of the flat plate block (80 bytes stored).
struct typHanAutoH {
    std::int16_t h{};                // out: height of the section last tried (mm)
    std::int16_t u{};                // plate width u of the anchor bearing plate (mm)
    VbArray<float, 1, 2> la{};       // arm la (m)
    VbArray<float, 1, 2> lb{};       // arm lb (m)
    float AnchorPow{};               // design anchor force Td
    std::int16_t KasouHari{};        // virtual beam width formula
    std::int16_t intKasouHariType{}; // virtual beam width limit rule
    float sngAncNukikei{};           // anchor box-out diameter (mm)
    std::int16_t bolShiatuONOFF{};   // run the bearing check
    std::int16_t HanOK{};            // out
    float b{};                       // out: the virtual beam width of direction 1 (mm)
    std::string Bars;
    std::int16_t BarCnt{};
    std::string Stirrup;
    std::int16_t StirrupSpc{};
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    std::int16_t Type_CalcHaitiLen{};
    VbArray<float, 1, 2> HaitiLenKeijyou{};

    bool operator==(const typHanAutoH&) const = default;
};

// The automatic record of the cross block (72 bytes stored).
struct typHanAutoJ {
    std::int16_t b{}; // out: width of the section last tried (mm)
    std::int16_t h{}; // out: height of the section last tried (mm)
    VbArray<float, 1, 2> la{};
    VbArray<float, 1, 2> lb{};
    float AnchorPow{};
    float sngAncNukikei{};
    std::int16_t bolShiatuONOFF{};
    std::int16_t HanOK{};
    std::string Bars;
    std::int16_t BarCnt{};
    std::string Stirrup;
    std::int16_t StirrupSpc{};
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    std::int16_t Type_CalcHaitiLen{};
    VbArray<float, 1, 2> HaitiLenKeijyou{};

    bool operator==(const typHanAutoJ&) const = default;
};

// The automatic record of the continuous plate (92 bytes stored).
struct typHanAutoR {
    std::int16_t h{}; // out: height of the section last tried (mm)
    std::int16_t u{}; // plate width u of the anchor bearing plate (mm)
    VbArray<float, 1, 2> l{};
    VbArray<std::int16_t, 1, 2> ln{};
    VbArray<float, 1, 2> la{};
    VbArray<float, 1, 2> lb{};
    float AnchorPow{};
    std::int16_t KasouHari{};
    std::int16_t intKasouHariType{};
    float sngAncNukikei{};
    std::int16_t bolShiatuONOFF{};
    std::int16_t HanOK{};
    float b{}; // out: the virtual beam width of direction 1 (mm)
    std::string Bars;
    std::int16_t BarCnt{};
    std::string Stirrup;
    std::int16_t StirrupSpc{};
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    std::int16_t Type_CalcHaitiLen{};
    VbArray<float, 1, 2> HaitiLenKeijyou{};

    bool operator==(const typHanAutoR&) const = default;
};

// The bars, the stirrups and the sectional tables every record ends with,
// in stored order: one list for the four records.
template <class R, class V> void forEachBarField(R& r, V& visit)
{
    visit("Bars", r.Bars);
    visit("BarCnt", r.BarCnt);
    visit("Stirrup", r.Stirrup);
    visit("StirrupSpc", r.StirrupSpc);
    visit("DanmenCommon", r.DanmenCommon);
    visit("TekkinRange", r.TekkinRange);
    visit("StirrupRange", r.StirrupRange);
    visit("Type_CalcHaitiLen", r.Type_CalcHaitiLen);
    for (auto& v : r.HaitiLenKeijyou)
        visit("HaitiLenKeijyou", v);
}

// The fields in stored order, arrays element by element. The three object
// references are visited as the references they are.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHanAutoN>
void forEachField(R& r, V&& visit)
{
    visit("b", r.b);
    visit("h", r.h);
    for (auto& v : r.l)
        visit("l", v);
    for (auto& v : r.ln)
        visit("ln", v);
    for (auto& v : r.la)
        visit("la", v);
    for (auto& v : r.lb)
        visit("lb", v);
    visit("AnchorPow", r.AnchorPow);
    visit("sngAncNukikei", r.sngAncNukikei);
    visit("bolShiatuONOFF", r.bolShiatuONOFF);
    visit("HanOK", r.HanOK);
    forEachBarField(r, visit);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHanAutoH>
void forEachField(R& r, V&& visit)
{
    visit("h", r.h);
    visit("u", r.u);
    for (auto& v : r.la)
        visit("la", v);
    for (auto& v : r.lb)
        visit("lb", v);
    visit("AnchorPow", r.AnchorPow);
    visit("KasouHari", r.KasouHari);
    visit("intKasouHariType", r.intKasouHariType);
    visit("sngAncNukikei", r.sngAncNukikei);
    visit("bolShiatuONOFF", r.bolShiatuONOFF);
    visit("HanOK", r.HanOK);
    visit("b", r.b);
    forEachBarField(r, visit);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHanAutoJ>
void forEachField(R& r, V&& visit)
{
    visit("b", r.b);
    visit("h", r.h);
    for (auto& v : r.la)
        visit("la", v);
    for (auto& v : r.lb)
        visit("lb", v);
    visit("AnchorPow", r.AnchorPow);
    visit("sngAncNukikei", r.sngAncNukikei);
    visit("bolShiatuONOFF", r.bolShiatuONOFF);
    visit("HanOK", r.HanOK);
    forEachBarField(r, visit);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHanAutoR>
void forEachField(R& r, V&& visit)
{
    visit("h", r.h);
    visit("u", r.u);
    for (auto& v : r.l)
        visit("l", v);
    for (auto& v : r.ln)
        visit("ln", v);
    for (auto& v : r.la)
        visit("la", v);
    for (auto& v : r.lb)
        visit("lb", v);
    visit("AnchorPow", r.AnchorPow);
    visit("KasouHari", r.KasouHari);
    visit("intKasouHariType", r.intKasouHariType);
    visit("sngAncNukikei", r.sngAncNukikei);
    visit("bolShiatuONOFF", r.bolShiatuONOFF);
    visit("HanOK", r.HanOK);
    visit("b", r.b);
    forEachBarField(r, visit);
}

namespace autosizing {

// What one family does differently; a row of the family table.
struct SizingFamily {
    const char* Member;        // the library member ("ExecCalcAN")
    std::int16_t FirstTypeHan; // the body types the member sizes
    std::int16_t LastTypeHan;  //
    // Crib frames may be checked by limit state: the container's materials
    // and factors become the library's.
    bool TakesLimitStateMaterials;
    // Plates: the pattern's limit rule of the virtual beam width is the one
    // in force, its formula and bearing-plate width go into the body.
    bool TakesVirtualWidthRules;
    // Items 1 and 2 of the frame geometry (number of spans, span) come from
    // the pattern; otherwise they stay as the caller's record has them.
    bool SpansFromPattern;
    // The section's width is the beam width (and the bearing width b1);
    // otherwise the chain works the width out and the record reports it.
    bool WidthFromSection;
};

enum class Family { CribFrame, FlatPlateBlock, CrossBlock, ContinuousPlate };

const SizingFamily& FamilyRow(Family family) noexcept;

// One pattern in the neutral form: the inputs every record may carry (an
// input a record lacks stays 0 and its family does not read it), and the
// outputs, which hold the caller's values on entry so that an output the
// run does not reach keeps them.
struct SizingPattern {
    VbArray<float, 1, 2> l{};
    VbArray<std::int16_t, 1, 2> ln{};
    VbArray<float, 1, 2> la{};
    VbArray<float, 1, 2> lb{};
    std::int16_t u{};
    float AnchorPow{};
    std::int16_t KasouHari{};
    std::int16_t intKasouHariType{};
    float sngAncNukikei{};
    std::int16_t bolShiatuONOFF{};

    std::int16_t SectionB{}; // the width of the section last tried (crib frames, cross block)
    std::int16_t SectionH{}; // its height
    float BeamWidth{};       // direction 1's beam width after the last calculation (plates)
    std::int16_t HanOK{};
    std::string Bars;
    std::int16_t BarCnt{};
    std::string Stirrup;
    std::int16_t StirrupSpc{};
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    VbArray<float, 1, 2> HaitiLenKeijyou{};
};

SizingPattern PatternOf(const typHanAutoN& r);
SizingPattern PatternOf(const typHanAutoH& r);
SizingPattern PatternOf(const typHanAutoJ& r);
SizingPattern PatternOf(const typHanAutoR& r);
// The outputs of the pattern into the record; the inputs stay.
void TakeResults(const SizingPattern& p, typHanAutoN& r);
void TakeResults(const SizingPattern& p, typHanAutoH& r);
void TakeResults(const SizingPattern& p, typHanAutoJ& r);
void TakeResults(const SizingPattern& p, typHanAutoR& r);

// What the sizing asks of the library's calculation members.
struct SizingSteps {
    std::function<void()> NewResultTree;   // a new empty limit-state result tree
    std::function<void()> ArrangeAllRebar; // the arrangement (or the limit-state check) of the working record
};

// The sizing of one pattern on the library state: the records become the
// working copies; a body type outside the family gives HanOK 0 and leaves
// everything else of the pattern and tempHanData as they were. Otherwise the
// selected sections of the container's frame are tried in list order until
// one passes, the pattern takes the result and tempHanData the working body
// record. The automatic result is cleared first, so a pattern where nothing
// passes (or nothing is selected) reports no bars, and IsAutoCalc is False
// again on every way out, an error included. A section wider or higher than
// a 16-bit record field holds is VbError 6; a container without its frame,
// section list or section ranges is VbError 91.
void SizeBody(HanryokuState& state, const SizingFamily& family, SizingPattern& pattern, typHanInf& tempHanData,
              const typHan2Inf& tempHan2Data, const DataContener& contener, const SizingSteps& steps);

} // namespace autosizing
} // namespace tarvek::reaction

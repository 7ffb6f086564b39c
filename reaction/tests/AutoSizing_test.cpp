// The automatic sizing of crib frames, plates and blocks through the
// library's members: the stored records, the sections tried in list order,
// the verdict and bars of the first passing section, the fields each family
// takes from its pattern, and what a call leaves in the library.

#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/clsHanryoku.h"

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/DataContener.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/StandardFrames.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::reaction {
namespace autosizing_test {

// ---- the records ------------------------------------------------------------

struct Slot {
    std::string name;
    std::size_t offset;
    bool operator==(const Slot&) const = default;
};

// Offsets in the stored record: 16-bit fields on 2-byte boundaries, every
// other field (texts and object references are 4-byte pointers there) on 4.
template <class R> std::vector<Slot> storedSlots(std::size_t& size)
{
    std::vector<Slot> slots;
    std::size_t at = 0;
    const R rec;
    forEachField(rec, [&](const char* name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        const std::size_t width = std::is_same_v<T, std::int16_t> ? 2 : 4;
        at = (at + width - 1) / width * width;
        slots.push_back({name, at});
        at += width;
    });
    size = (at + 3) / 4 * 4;
    return slots;
}

template <class R> void expectLayout(const std::vector<Slot>& expected, std::size_t expectedSize)
{
    std::size_t size = 0;
    const std::vector<Slot> got = storedSlots<R>(size);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << expected[i].name << " at " << expected[i].offset;
    EXPECT_EQ(size, expectedSize);
}

TEST(AutomaticRecords, FieldsLieAtTheirStoredOffsets)
{
    {
        SCOPED_TRACE("typHanAutoN");
        expectLayout<typHanAutoN>({{"b", 0},
                                   {"h", 2},
                                   {"l", 4},
                                   {"l", 8},
                                   {"ln", 12},
                                   {"ln", 14},
                                   {"la", 16},
                                   {"la", 20},
                                   {"lb", 24},
                                   {"lb", 28},
                                   {"AnchorPow", 32},
                                   {"sngAncNukikei", 36},
                                   {"bolShiatuONOFF", 40},
                                   {"HanOK", 42},
                                   {"Bars", 44},
                                   {"BarCnt", 48},
                                   {"Stirrup", 52},
                                   {"StirrupSpc", 56},
                                   {"DanmenCommon", 60},
                                   {"TekkinRange", 64},
                                   {"StirrupRange", 68},
                                   {"Type_CalcHaitiLen", 72},
                                   {"HaitiLenKeijyou", 76},
                                   {"HaitiLenKeijyou", 80}},
                                  84);
    }
    {
        SCOPED_TRACE("typHanAutoH");
        expectLayout<typHanAutoH>({{"h", 0},
                                   {"u", 2},
                                   {"la", 4},
                                   {"la", 8},
                                   {"lb", 12},
                                   {"lb", 16},
                                   {"AnchorPow", 20},
                                   {"KasouHari", 24},
                                   {"intKasouHariType", 26},
                                   {"sngAncNukikei", 28},
                                   {"bolShiatuONOFF", 32},
                                   {"HanOK", 34},
                                   {"b", 36},
                                   {"Bars", 40},
                                   {"BarCnt", 44},
                                   {"Stirrup", 48},
                                   {"StirrupSpc", 52},
                                   {"DanmenCommon", 56},
                                   {"TekkinRange", 60},
                                   {"StirrupRange", 64},
                                   {"Type_CalcHaitiLen", 68},
                                   {"HaitiLenKeijyou", 72},
                                   {"HaitiLenKeijyou", 76}},
                                  80);
    }
    {
        SCOPED_TRACE("typHanAutoJ");
        expectLayout<typHanAutoJ>({{"b", 0},
                                   {"h", 2},
                                   {"la", 4},
                                   {"la", 8},
                                   {"lb", 12},
                                   {"lb", 16},
                                   {"AnchorPow", 20},
                                   {"sngAncNukikei", 24},
                                   {"bolShiatuONOFF", 28},
                                   {"HanOK", 30},
                                   {"Bars", 32},
                                   {"BarCnt", 36},
                                   {"Stirrup", 40},
                                   {"StirrupSpc", 44},
                                   {"DanmenCommon", 48},
                                   {"TekkinRange", 52},
                                   {"StirrupRange", 56},
                                   {"Type_CalcHaitiLen", 60},
                                   {"HaitiLenKeijyou", 64},
                                   {"HaitiLenKeijyou", 68}},
                                  72);
    }
    {
        SCOPED_TRACE("typHanAutoR");
        expectLayout<typHanAutoR>({{"h", 0},
                                   {"u", 2},
                                   {"l", 4},
                                   {"l", 8},
                                   {"ln", 12},
                                   {"ln", 14},
                                   {"la", 16},
                                   {"la", 20},
                                   {"lb", 24},
                                   {"lb", 28},
                                   {"AnchorPow", 32},
                                   {"KasouHari", 36},
                                   {"intKasouHariType", 38},
                                   {"sngAncNukikei", 40},
                                   {"bolShiatuONOFF", 44},
                                   {"HanOK", 46},
                                   {"b", 48},
                                   {"Bars", 52},
                                   {"BarCnt", 56},
                                   {"Stirrup", 60},
                                   {"StirrupSpc", 64},
                                   {"DanmenCommon", 68},
                                   {"TekkinRange", 72},
                                   {"StirrupRange", 76},
                                   {"Type_CalcHaitiLen", 80},
                                   {"HaitiLenKeijyou", 84},
                                   {"HaitiLenKeijyou", 88}},
                                  92);
    }
}

// ---- the bodies ----------------------------------------------------------------

// The limit-state materials of the worked crib-frame section of
// LimitStateCheck_test: f'ck 18, fyk = fwyk = 345, σa 120, Es 200, Ec 22,
// k1 1.0, k2 0.9, ε'csd 150, general environment, every γf, γa, γi, γs 1.0,
// γc 1.3/1.0, γb 1.1, 1.3, 1.1, 1.3, 1.3.
std::shared_ptr<CDataSeinouKeisuu> workedMaterials()
{
    return handcheckedcrib::LimitStateFactors(18, 22);
}

// A site-cast crib frame in SI with the cross block's allowables (σca 8,
// τca 0.39, τoa 1.4, σsa 180 N/mm2): load spread over the span (lh = lw =
// l), equal line loads, shear at the anchor (x = 0), no ground check.
typHanInf cribFrame(std::int16_t wakuCalcType)
{
    typHanInf rec = testbodies::crossBlock(true);
    rec.Type_Han = 0;
    rec.WakuCalcType = wakuCalcType;
    rec.IsSiji = 0;
    rec.Type_SmaxSyousa = 0;
    rec.SmaxSyousa = 0;
    return rec;
}

// The pattern that gives the crib frame the cross block's forces: no spans,
// arms a = 0.55 m, l = 1.2 m, Td = 200 kN, box-out 95 mm.
//   w = 200 / (1.2 + 1.2) = 83.333 -> 83.33 kN/m
//   M = a²·w/2 = 0.3025 · 83.33 / 2 = 12.604 -> 12.60 kN·m
//   S = a·w = 0.55 · 83.33 = 45.83 kN
// On the cross block's section (b = h = 300, d = 230, bars over 200 mm) the
// arrangement is the cross block's, worked by hand in
// HanryokuAllowableStress_test: D13 × 3 with D10 stirrups at 150 mm.
typHanAutoN allowableCribPattern()
{
    typHanAutoN r;
    for (int dir = 1; dir <= 2; ++dir) {
        r.l[dir] = 1.2f;
        r.ln[dir] = 0;
        r.la[dir] = 0.55f;
        r.lb[dir] = 0.55f;
    }
    r.AnchorPow = 200.0f;
    r.sngAncNukikei = 95.0f;
    return r;
}

// The pattern that gives the crib frame the worked limit-state section's
// forces: no spans, arms a = 0.35 m, l = 1.75 m, Td = 400 kN, box-out 100 mm.
//   w = 400 / 3.5 = 114.286 -> 114.29 kN/m
//   M = 0.1225 · 114.29 / 2 = 7.0003 -> 7.00 kN·m;  S = 0.35 · 114.29 = 40.0015 -> 40.00 kN
// The worked row of LimitStateCheck_test: D13 × 2 pass (Mud 17.28,
// ld 445) with D10 stirrups at 300 mm.
typHanAutoN limitStateCribPattern()
{
    typHanAutoN r;
    for (int dir = 1; dir <= 2; ++dir) {
        r.l[dir] = 1.75f;
        r.ln[dir] = 0;
        r.la[dir] = 0.35f;
        r.lb[dir] = 0.35f;
    }
    r.AnchorPow = 400.0f;
    r.sngAncNukikei = 100.0f;
    return r;
}

// The flat plate block of AllowableStressBodies (arms 0.6 and 0.5 m,
// spans kept from the body), u = 200, virtual width u + d, limited by the
// arms: b = 420 mm, M = 6.91 kN·m, S = 35.45 kN, box-out 95 mm. Worked by
// hand in HanryokuAllowableStress_test with bars in pairs: D10 × 6, no
// stirrups.
typHanAutoH flatPlatePattern()
{
    typHanAutoH r;
    r.u = 200;
    r.la[1] = r.lb[1] = 0.6f;
    r.la[2] = r.lb[2] = 0.5f;
    r.AnchorPow = 200.0f;
    r.KasouHari = 0;
    r.intKasouHariType = 0;
    r.sngAncNukikei = 95.0f;
    return r;
}

typHanAutoJ crossBlockPattern()
{
    typHanAutoJ r;
    r.la[1] = r.lb[1] = 0.7f;
    r.la[2] = r.lb[2] = 0.5f;
    r.AnchorPow = 200.0f;
    r.sngAncNukikei = 95.0f;
    return r;
}

// A continuous plate with the flat plate block's forces and width: no
// spans, arms a = 0.39 m, l = 1.1 m, u = 200, d = 220, shear at the anchor.
//   w = 200 / 2.2 = 90.909 -> 90.91 kN/m (as the flat plate block's)
//   M = 0.1521 · 90.91 / 2 = 6.9137 -> 6.91 kN·m;  S = 0.39 · 90.91 = 35.45 kN
//   virtual width u + d = 420 mm, within the span limit of 1100 mm
// so its bars are the flat plate block's: D10 × 6, no stirrups.
typHanAutoR continuousPlatePattern()
{
    typHanAutoR r;
    r.u = 200;
    for (int dir = 1; dir <= 2; ++dir) {
        r.l[dir] = 1.1f;
        r.ln[dir] = 0;
        r.la[dir] = 0.39f;
        r.lb[dir] = 0.39f;
    }
    r.AnchorPow = 200.0f;
    r.sngAncNukikei = 95.0f;
    return r;
}

typHanInf continuousPlate()
{
    typHanInf rec = testbodies::flatPlateBlock(true);
    rec.Type_Han = 4;
    rec.Type_SmaxSyousa = 0;
    rec.SmaxSyousa = 0;
    rec.Kyoyou[2] = 8.0f;
    rec.Kyoyou[3] = 0.39f;
    rec.Kyoyou[5] = 1.4f;
    return rec;
}

typHanInf flatPlate()
{
    typHanInf rec = testbodies::flatPlateBlock(true);
    rec.Kyoyou[2] = 8.0f;
    rec.Kyoyou[3] = 0.39f;
    rec.Kyoyou[5] = 1.4f;
    return rec;
}

// A library with its rebar table read, in SI, and a case's container whose
// frame the tests fill with sections.
class SizingLibrary : public ::testing::Test {
protected:
    SizingLibrary()
    {
        HanryokuState& s = state();
        s.UnitType = 1;
        s.Tables.RebarTable = testbodies::threeBars();
        frame = std::make_shared<CDataGenbaFrame>();
        *frame->DanmenCommon() = testbodies::sectionRules();
        contener.setGenbaFrameTBL(frame);
    }

    HanryokuState& state() { return MutableState(lib); }

    // A section of the frame: bars D10 to D16, two legs of D10 stirrups at
    // 100 to 300 mm.
    std::shared_ptr<CDataDanmen> addSection(int b, int h, int d, float haitiLen, bool selected = true)
    {
        auto s = frame->DanmenList()->AddNew();
        s->IsSelect = static_cast<std::int16_t>(selected ? -1 : 0);
        s->b = b;
        s->h = h;
        s->d = d;
        s->HaitiLen = haitiLen;
        s->ShinKaburi = 50.0f;
        *s->TekkinRange() = testbodies::barRange();
        *s->StirrupRange() = testbodies::stirrups();
        return s;
    }

    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    DataContener contener;
    std::shared_ptr<CDataGenbaFrame> frame;
    typHan2Inf han2;
};

// ---- crib frames ------------------------------------------------------------------

TEST_F(SizingLibrary, ACribFrameByAllowableStressTakesTheFirstPassingSection)
{
    addSection(300, 300, 230, 200.0f, false); // would pass, but is not offered
    addSection(300, 300, 230, 120.0f);        // no room for two bars beside the box-out
    const auto worked = addSection(300, 300, 230, 200.0f);
    addSection(400, 400, 330, 300.0f); // would pass as well: the list order decides
    typHanInf han = cribFrame(1);
    typHanAutoN rec = allowableCribPattern();

    const typHanAutoN out = lib.ExecCalcAN(han, han2, rec, contener);

    EXPECT_EQ(out, rec);
    EXPECT_EQ(rec.HanOK, -1);
    EXPECT_EQ(rec.Bars, "D13");
    EXPECT_EQ(rec.BarCnt, 3);
    EXPECT_EQ(rec.Stirrup, "D10");
    EXPECT_EQ(rec.StirrupSpc, 150);
    EXPECT_EQ(rec.b, 300);
    EXPECT_EQ(rec.h, 300);
    EXPECT_EQ(rec.HaitiLenKeijyou[1], 200.0f);
    EXPECT_EQ(rec.HaitiLenKeijyou[2], 50.0f);
    EXPECT_EQ(rec.TekkinRange, worked->TekkinRange());
    EXPECT_EQ(rec.StirrupRange, worked->StirrupRange());
    EXPECT_EQ(rec.DanmenCommon, frame->DanmenCommon());

    // the body comes back calculated with the pattern and the section
    EXPECT_FLOAT_EQ(han.w[1], 83.33f);
    EXPECT_FLOAT_EQ(han.Mmax[0], 12.60f);
    EXPECT_FLOAT_EQ(han.Smax[0], 45.83f);
    EXPECT_EQ(han.WakuKeijou(1, 1), 0.0f);
    EXPECT_EQ(han.WakuKeijou(2, 2), 1.2f);
    EXPECT_EQ(han.Shiatsu[4], 300.0f);
    EXPECT_EQ(han.DanmenKeijou(1, 3), 230.0f);
    EXPECT_EQ(han.SekkeiAnchor, 200.0f);
    EXPECT_EQ(han.Type_Han, 0);
    EXPECT_EQ(han, lib.State().HanInf);
    EXPECT_FALSE(lib.State().IsAutoCalc);
    EXPECT_EQ(lib.State().CurAncNukikei, 95.0f);
    EXPECT_TRUE(sink.messages.empty());
}

// The limit-state hand-over checks with the container's materials.
TEST_F(SizingLibrary, ACribFrameByLimitStateIsCheckedWithTheContainersMaterials)
{
    frame->DanmenCommon()->StirrupMarume = 10;
    const auto worked = addSection(300, 300, 230, 200.0f);
    worked->TekkinRange()->IndexMin = 2;
    worked->TekkinRange()->IndexMax = 2;
    contener.setSeinouKeisuu(workedMaterials());
    typHanInf han = cribFrame(0);
    typHanAutoN rec = limitStateCribPattern();

    lib.ExecCalcAN(han, han2, rec, contener);

    EXPECT_EQ(lib.State().CurSeinouKeisuu, contener.SeinouKeisuu());
    EXPECT_FLOAT_EQ(han.Mmax[0], 7.00f);
    EXPECT_FLOAT_EQ(han.Smax[0], 40.00f);
    EXPECT_EQ(rec.HanOK, -1);
    EXPECT_EQ(rec.Bars, "D13");
    EXPECT_EQ(rec.BarCnt, 2);
    EXPECT_EQ(rec.Stirrup, "D10");
    EXPECT_EQ(rec.StirrupSpc, 300);
    const auto tree = lib.LimitStateResult();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->ResSeinouList()->Count(), 1);
    const CResSeinouItem& row = *tree->ResSeinouList()->item(1);
    EXPECT_FLOAT_EQ(row.ResMoment()->Mud(), 17.28f);
    EXPECT_FLOAT_EQ(row.ResTugite()->ld(), 445.0f);
    EXPECT_FALSE(lib.State().IsAutoCalc);
    EXPECT_TRUE(sink.messages.empty());
}

// "横のみ": the section goes into the horizontal beam; what the vertical
// beam holds stays the caller's. The ground check fails, so the chain stops
// before it would copy the section across.
TEST_F(SizingLibrary, HorizontalBeamsOnlyTakeTheSectionIntoDirectionTwo)
{
    addSection(300, 320, 250, 210.0f);
    typHanInf han = cribFrame(1);
    han.Buntan = 2;
    han.IsSiji = -1;
    han.Siji = 0.001f;
    han.DanmenKeijou(1, 1) = 111.0f;
    han.DanmenKeijou(1, 2) = 222.0f;
    han.DanmenKeijou(1, 3) = 333.0f;
    han.HaitiLenKeijyou(1, 1) = 44.0f;
    typHanAutoN rec = allowableCribPattern();

    lib.ExecCalcAN(han, han2, rec, contener);

    EXPECT_EQ(rec.HanOK, 0);
    EXPECT_EQ(han.DanmenKeijou(2, 1), 300.0f);
    EXPECT_EQ(han.DanmenKeijou(2, 2), 320.0f);
    EXPECT_EQ(han.DanmenKeijou(2, 3), 250.0f);
    EXPECT_EQ(han.HaitiLenKeijyou(2, 1), 210.0f);
    EXPECT_EQ(han.HaitiLenKeijyou(2, 2), 50.0f);
    EXPECT_EQ(han.DanmenKeijou(1, 1), 111.0f);
    EXPECT_EQ(han.DanmenKeijou(1, 2), 222.0f);
    EXPECT_EQ(han.DanmenKeijou(1, 3), 333.0f);
    EXPECT_EQ(han.HaitiLenKeijyou(1, 1), 44.0f);
    EXPECT_EQ(rec.h, 320);
    EXPECT_EQ(rec.HaitiLenKeijyou[1], 210.0f);
}

TEST_F(SizingLibrary, TheSkewCorrectionWithBothAnglesZeroKeepsTheForce)
{
    addSection(300, 300, 230, 200.0f);
    typHanInf han = cribFrame(1);
    han.Hosei = 1;
    han.Hosei_H = 0.0f;
    han.Hosei_V = 0.0f;
    typHanAutoN rec = allowableCribPattern();
    lib.ExecCalcAN(han, han2, rec, contener);
    EXPECT_EQ(han.SekkeiAnchor, 200.0f);
    EXPECT_EQ(han.HoseiAnchor, 200.0f);
    EXPECT_EQ(rec.HanOK, -1);
}

// ---- plates and blocks ------------------------------------------------------------

TEST_F(SizingLibrary, TheFlatPlateBlockIsSizedOnItsVirtualBeamWidth)
{
    state().TekkinStepFlags = {true, true};
    addSection(999, 300, 220, 0.0f); // the section's width is not the plate's
    typHanInf han = flatPlate();
    typHanAutoH rec = flatPlatePattern();

    const typHanAutoH out = lib.ExecCalcAH(han, han2, rec, contener);

    EXPECT_EQ(out, rec);
    EXPECT_EQ(rec.HanOK, -1);
    EXPECT_EQ(rec.Bars, "D10");
    EXPECT_EQ(rec.BarCnt, 6);
    EXPECT_EQ(rec.Stirrup, "");
    EXPECT_EQ(rec.StirrupSpc, 0);
    EXPECT_EQ(rec.b, 420.0f);
    EXPECT_EQ(rec.h, 300);
    EXPECT_FLOAT_EQ(han.Mmax[0], 6.91f);
    EXPECT_FLOAT_EQ(han.Smax[0], 35.45f);
    EXPECT_EQ(han.PHaba, 200.0f);          // the bearing plate of the pattern
    EXPECT_EQ(han.WakuKeijou(1, 1), 2.0f); // spans kept from the body
    EXPECT_EQ(han.WakuKeijou(1, 3), 0.6f);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SizingLibrary, TheCrossBlockIsSizedOnItsSection)
{
    addSection(300, 300, 230, 200.0f);
    typHanInf han = testbodies::crossBlock(true);
    han.Shiatsu[4] = 0.0f; // the section gives the bearing width
    typHanAutoJ rec = crossBlockPattern();
    state().CurKasouHariLimit = 7;

    const typHanAutoJ out = lib.ExecCalcAJ(han, han2, rec, contener);

    EXPECT_EQ(out, rec);
    EXPECT_EQ(rec.HanOK, -1);
    EXPECT_EQ(rec.Bars, "D13");
    EXPECT_EQ(rec.BarCnt, 3);
    EXPECT_EQ(rec.Stirrup, "D10");
    EXPECT_EQ(rec.StirrupSpc, 150);
    EXPECT_EQ(rec.b, 300);
    EXPECT_EQ(rec.h, 300);
    EXPECT_FLOAT_EQ(han.Mmax[0], 12.60f);
    EXPECT_EQ(han.Shiatsu[4], 300.0f);
    EXPECT_EQ(lib.State().CurKasouHariLimit, 7); // not a plate: its limit rule stays
}

TEST_F(SizingLibrary, TheContinuousPlateTakesSpansAndBearingPlateFromThePattern)
{
    state().TekkinStepFlags = {true, true};
    addSection(999, 300, 220, 0.0f);
    typHanInf han = continuousPlate();
    typHanAutoR rec = continuousPlatePattern();

    const typHanAutoR out = lib.ExecCalcAR(han, han2, rec, contener);

    EXPECT_EQ(out, rec);
    EXPECT_FLOAT_EQ(han.Mmax[0], 6.91f);
    EXPECT_FLOAT_EQ(han.Smax[0], 35.45f);
    EXPECT_EQ(rec.HanOK, -1);
    EXPECT_EQ(rec.Bars, "D10");
    EXPECT_EQ(rec.BarCnt, 6);
    EXPECT_EQ(rec.Stirrup, "");
    EXPECT_EQ(rec.b, 420.0f);
    EXPECT_EQ(rec.h, 300);
    EXPECT_EQ(han.WakuKeijou(2, 1), 0.0f);
    EXPECT_EQ(han.WakuKeijou(2, 2), 1.1f);
}

// Type_Harihaba 8 takes the longer beam length (1.2 m, as the last
// calculation left it); limit rule 0 cuts it to twice the shortest arm,
// 1000 mm; rule 1 leaves it. The rule in force is the pattern's, whatever
// the body record says.
TEST_F(SizingLibrary, ThePatternsLimitRuleOfTheVirtualWidthIsInForce)
{
    addSection(0, 300, 220, 0.0f);
    typHanInf han = flatPlate();
    han.WakuKeijou(1, 5) = 1.2f;
    han.WakuKeijou(2, 5) = 1.0f;
    han.KasouHariLimit = 0;
    typHanAutoH rec = flatPlatePattern();
    rec.KasouHari = 8;
    rec.intKasouHariType = 1;
    typHanInf h = han;
    lib.ExecCalcAH(h, han2, rec, contener);
    EXPECT_EQ(rec.b, 1200.0f);
    EXPECT_EQ(lib.State().CurKasouHariLimit, 1);

    han.KasouHariLimit = 1;
    rec.intKasouHariType = 0;
    h = han;
    lib.ExecCalcAH(h, han2, rec, contener);
    EXPECT_EQ(rec.b, 1000.0f);
    EXPECT_EQ(lib.State().CurKasouHariLimit, 0);
    EXPECT_EQ(lib.State().CurKasouHariHaba, 1200.0f);
}

// The width reported is direction 1's even when the section went into
// direction 2: here the chain stops at the ground check, so it is the
// caller's.
TEST_F(SizingLibrary, PlatesReportTheWidthOfDirectionOne)
{
    addSection(0, 310, 220, 0.0f);
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous plate" : "flat plate block");
        typHanInf han = continuous ? continuousPlate() : flatPlate();
        han.Buntan = 2;
        han.IsSiji = -1;
        han.Siji = 0.001f;
        han.DanmenKeijou(1, 1) = 555.0f;
        han.DanmenKeijou(2, 1) = 777.0f;
        float b = 0.0f;
        std::int16_t h = 0;
        if (continuous) {
            typHanAutoR rec = continuousPlatePattern();
            lib.ExecCalcAR(han, han2, rec, contener);
            b = rec.b;
            h = rec.h;
        } else {
            typHanAutoH rec = flatPlatePattern();
            lib.ExecCalcAH(han, han2, rec, contener);
            b = rec.b;
            h = rec.h;
        }
        EXPECT_EQ(b, 555.0f);
        EXPECT_EQ(h, 310);
        EXPECT_EQ(han.DanmenKeijou(2, 2), 310.0f);
    }
}

// ---- each member sizes its own family only ----------------------------------------

struct MemberCase {
    const char* name;
    std::vector<std::int16_t> ownTypes;
};

class EachMember : public SizingLibrary, public ::testing::WithParamInterface<MemberCase> {
protected:
    // Runs the member on a body of type t; true when it sized the body (the
    // section passes for every family here).
    std::int16_t run(std::int16_t t, typHanInf& han)
    {
        const std::string member = GetParam().name;
        if (member == "ExecCalcAN") {
            typHanAutoN r = allowableCribPattern();
            r.Bars = "before";
            const typHanAutoN in = r;
            lib.ExecCalcAN(han, han2, r, contener);
            return sameOutputs(in, r, t);
        }
        if (member == "ExecCalcAH") {
            typHanAutoH r = flatPlatePattern();
            r.Bars = "before";
            const typHanAutoH in = r;
            lib.ExecCalcAH(han, han2, r, contener);
            return sameOutputs(in, r, t);
        }
        if (member == "ExecCalcAJ") {
            typHanAutoJ r = crossBlockPattern();
            r.Bars = "before";
            const typHanAutoJ in = r;
            lib.ExecCalcAJ(han, han2, r, contener);
            return sameOutputs(in, r, t);
        }
        typHanAutoR r = continuousPlatePattern();
        r.Bars = "before";
        const typHanAutoR in = r;
        lib.ExecCalcAR(han, han2, r, contener);
        return sameOutputs(in, r, t);
    }

    // HanOK of the run; untouched tells whether every other field is as
    // it was passed.
    template <class R> std::int16_t sameOutputs(R in, const R& out, std::int16_t)
    {
        in.HanOK = out.HanOK;
        untouched = out == in;
        return out.HanOK;
    }

    bool untouched = false;
};

TEST_P(EachMember, SizesOnlyItsOwnBodyTypes)
{
    addSection(300, 300, 230, 200.0f);
    state().TekkinStepFlags = {true, true};
    for (std::int16_t t = 0; t < 24; ++t) {
        typHanInf han = t <= 1   ? cribFrame(1)
                        : t == 2 ? flatPlate()
                        : t == 4 ? continuousPlate()
                                 : testbodies::crossBlock(true);
        han.Type_Han = t;
        const typHanInf given = han;
        const std::int16_t ok = run(t, han);
        bool own = false;
        for (const std::int16_t o : GetParam().ownTypes)
            own = own || o == t;
        if (own) {
            EXPECT_EQ(ok, -1) << "type " << t;
        } else {
            EXPECT_EQ(ok, 0) << "type " << t;
            EXPECT_TRUE(untouched) << "type " << t;
            EXPECT_EQ(han, given) << "type " << t;
        }
    }
    EXPECT_TRUE(sink.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(FourMembers, EachMember,
                         ::testing::Values(MemberCase{"ExecCalcAN", {0, 1}}, MemberCase{"ExecCalcAH", {2}},
                                           MemberCase{"ExecCalcAJ", {3}}, MemberCase{"ExecCalcAR", {4}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- nothing to size, nothing passes --------------------------------------------------

// No bars of an earlier pattern in the answer: the automatic values are
// cleared at each call (they used to keep the last passing pattern's).
TEST_F(SizingLibrary, WithNoSectionSelectedNothingIsReportedButTheObjectsInUse)
{
    const auto worked = addSection(300, 300, 230, 200.0f);
    typHanInf han = testbodies::crossBlock(true);
    typHanAutoJ first = crossBlockPattern();
    lib.ExecCalcAJ(han, han2, first, contener);
    ASSERT_EQ(first.HanOK, -1);

    worked->IsSelect = 0;
    typHanAutoJ rec = crossBlockPattern();
    rec.b = 12;
    rec.h = 34;
    rec.HaitiLenKeijyou[1] = 56.0f;
    rec.HaitiLenKeijyou[2] = 78.0f;
    han = testbodies::crossBlock(true);
    lib.ExecCalcAJ(han, han2, rec, contener);
    EXPECT_EQ(rec.HanOK, 0);
    EXPECT_EQ(rec.Bars, "");
    EXPECT_EQ(rec.BarCnt, 0);
    EXPECT_EQ(rec.Stirrup, "");
    EXPECT_EQ(rec.StirrupSpc, 0);
    EXPECT_EQ(rec.b, 12);
    EXPECT_EQ(rec.h, 34);
    EXPECT_EQ(rec.HaitiLenKeijyou[1], 56.0f);
    EXPECT_EQ(rec.HaitiLenKeijyou[2], 78.0f);
    // the library's current objects: those of the earlier call
    EXPECT_EQ(rec.TekkinRange, worked->TekkinRange());
    EXPECT_EQ(rec.DanmenCommon, frame->DanmenCommon());
    const rebar::AutoResult kept = lib.AutoResult();
    EXPECT_FALSE(kept.HanOK);
    EXPECT_EQ(kept.Bars, "");
}

TEST_F(SizingLibrary, WhenEverySectionFailsTheLastOneIsReportedWithoutBars)
{
    addSection(300, 300, 230, 200.0f);
    typHanInf han = testbodies::crossBlock(true);
    typHanAutoJ first = crossBlockPattern();
    lib.ExecCalcAJ(han, han2, first, contener);
    ASSERT_EQ(first.Bars, "D13");

    frame->DanmenList()->item(1)->HaitiLen = 120.0f; // no room for two bars
    const auto last = addSection(310, 300, 230, 110.0f);
    typHanAutoJ rec = crossBlockPattern();
    han = testbodies::crossBlock(true);
    lib.ExecCalcAJ(han, han2, rec, contener);
    EXPECT_EQ(rec.HanOK, 0);
    EXPECT_EQ(rec.Bars, "");
    EXPECT_EQ(rec.BarCnt, 0);
    EXPECT_EQ(rec.Stirrup, "");
    EXPECT_EQ(rec.StirrupSpc, 0);
    EXPECT_EQ(rec.b, 310);
    EXPECT_EQ(rec.HaitiLenKeijyou[1], 110.0f);
    EXPECT_EQ(rec.TekkinRange, last->TekkinRange());
}

// ---- errors ---------------------------------------------------------------------------

// An error ends the call with the caller's records as they were and the
// library out of its automatic mode (it used to stay in it until the next
// calculation dialog).
TEST_F(SizingLibrary, AnErrorLeavesTheAutomaticModeOff)
{
    {
        SCOPED_TRACE("a height beyond the record's 16 bits");
        const auto tall = addSection(300, 40000, 230, 200.0f);
        typHanInf han = testbodies::crossBlock(true);
        const typHanInf given = han;
        typHanAutoJ rec = crossBlockPattern();
        const typHanAutoJ passed = rec;
        try {
            lib.ExecCalcAJ(han, han2, rec, contener);
            FAIL() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kOverflow);
        }
        EXPECT_FALSE(lib.State().IsAutoCalc);
        EXPECT_EQ(han, given);
        EXPECT_EQ(rec, passed);
        tall->IsSelect = 0;
    }
    {
        SCOPED_TRACE("a crib frame wider than the record's 16 bits");
        addSection(32768, 300, 230, 200.0f);
        typHanInf han = cribFrame(1);
        typHanAutoN rec = allowableCribPattern();
        EXPECT_THROW(lib.ExecCalcAN(han, han2, rec, contener), VbError);
        EXPECT_FALSE(lib.State().IsAutoCalc);
    }
    EXPECT_TRUE(sink.messages.empty());
}

// ---- a fresh library on the factory data --------------------------------------------

// The factory frames of the crib frames hold the worked limit-state section
// (300 × 300, d 230, bars over 200 mm, D13 only, two legs of D10 at 100 to
// 300 mm, step 10, 25 mm clear, cover 40); those of the plates and blocks
// are empty, so a scratch copy of the data folder gets one section each.
// The library starts as the program starts it and then loses its data
// folder: the automatic calls read no file.
class FactoryData : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", data, fs::copy_options::recursive);
        {
            RecordingMessageSink setupSink;
            clsHanryoku setup(setupSink);
            setup.DataPath(data);
            typHanInf rec;
            typHan2Inf rec2;
            setup.DataInit(rec, rec2);
            const auto frames = setup.GetGenbaFrameListClone();
            ASSERT_EQ(frames->Count(), 5);
            for (const int typeHan : {2, 3, 4}) {
                CDataDanmen& s = *frames->item(typeHan + 1)->DanmenList()->item(1);
                s.IsSelect = -1;
                s.b = 300;
                s.h = 300;
                s.d = typeHan == 3 ? 230 : 220;
                s.HaitiLen = 200.0f;
                s.ShinKaburi = 50.0f;
                *s.TekkinRange() = testbodies::barRange();
                *s.StirrupRange() = testbodies::stirrups();
            }
            ASSERT_TRUE(SaveStandardFrameList(data, *frames, setupSink));
        }
        lib.DataPath(data);
        typHanInf rec;
        typHan2Inf rec2;
        lib.DataInit(rec, rec2);
        lib.SIunit(true);
        defaults = rec;
        frames = lib.GetGenbaFrameListClone();
        std::filesystem::remove_all(data);
    }

    // The container of a case of body type t, with its standard frame.
    std::unique_ptr<DataContener> contenerFor(int typeHan)
    {
        auto c = std::make_unique<DataContener>();
        c->setGenbaFrameTBL(frames->item(typeHan + 1));
        c->setSeinouKeisuu(workedMaterials());
        return c;
    }

    test_support::ScratchDir scratch;
    std::filesystem::path data = scratch / "HanData";
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    typHanInf defaults;
    typHan2Inf han2;
    std::shared_ptr<CDataGenbaFrameList> frames;
};

TEST_F(FactoryData, EveryFamilyIsSizedHeadlessFromAFreshLibrary)
{
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_FALSE(std::filesystem::exists(data));
    {
        SCOPED_TRACE("shotcrete crib frame by limit state");
        typHanInf han = cribFrame(0);
        han.Type_Han = defaults.Type_Han; // 1, the default body
        typHanAutoN rec = limitStateCribPattern();
        lib.ExecCalcAN(han, han2, rec, *contenerFor(han.Type_Han));
        // the worked row, with the factory D13 of 13 mm
        EXPECT_EQ(rec.HanOK, -1);
        EXPECT_EQ(rec.Bars, "D13");
        EXPECT_EQ(rec.BarCnt, 2);
        EXPECT_EQ(rec.Stirrup, "D10");
        EXPECT_EQ(rec.StirrupSpc, 300);
        EXPECT_EQ(rec.b, 300);
    }
    {
        SCOPED_TRACE("flat plate block");
        typHanInf han = flatPlate();
        typHanAutoH rec = flatPlatePattern();
        lib.ExecCalcAH(han, han2, rec, *contenerFor(2));
        EXPECT_EQ(rec.HanOK, -1);
        EXPECT_EQ(rec.Bars, "D10");
        EXPECT_EQ(rec.BarCnt, 6);
        EXPECT_EQ(rec.Stirrup, "");
        EXPECT_EQ(rec.b, 420.0f);
    }
    {
        // Bars in pairs after DataInit: D13 × 3 becomes D13 × 4 (the most
        // that fits beside the box-out: Int(2·(39.5/38 + 1)) = 4).
        SCOPED_TRACE("cross block");
        typHanInf han = testbodies::crossBlock(true);
        typHanAutoJ rec = crossBlockPattern();
        lib.ExecCalcAJ(han, han2, rec, *contenerFor(3));
        EXPECT_EQ(rec.HanOK, -1);
        EXPECT_EQ(rec.Bars, "D13");
        EXPECT_EQ(rec.BarCnt, 4);
        EXPECT_EQ(rec.Stirrup, "D10");
        EXPECT_GE(rec.StirrupSpc, 100);
        EXPECT_LE(rec.StirrupSpc, 300);
        EXPECT_EQ(rec.StirrupSpc % 10, 0);
    }
    {
        SCOPED_TRACE("continuous plate");
        typHanInf han = continuousPlate();
        typHanAutoR rec = continuousPlatePattern();
        lib.ExecCalcAR(han, han2, rec, *contenerFor(4));
        EXPECT_EQ(rec.HanOK, -1);
        EXPECT_EQ(rec.Bars, "D10");
        EXPECT_EQ(rec.BarCnt, 6);
        EXPECT_EQ(rec.b, 420.0f);
    }
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(lib.State().IsAutoCalc);
}

} // namespace autosizing_test
} // namespace tarvek::reaction

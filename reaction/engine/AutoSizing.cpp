#include "reaction/engine/AutoSizing.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "reaction/engine/AllowableStressCalc.h"
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CalcPrep.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanryokuState.h"

namespace tarvek::reaction::autosizing {

namespace {

// The family table, in the order of Family.
constexpr SizingFamily kFamilies[] = {
    // member        types  limit-state  plate rules  spans  width from section
    {"ExecCalcAN", 0, 1, true, false, true, true},
    {"ExecCalcAH", 2, 2, false, true, false, false},
    {"ExecCalcAJ", 3, 3, false, false, false, true},
    {"ExecCalcAR", 4, 4, false, true, true, false},
};

[[noreturn]] void objectNotSet(const char* what)
{
    throw VbError(VbError::kObjectNotSet, std::string("Object variable or With block variable not set: ") + what);
}

// IsAutoCalc is True exactly while the sections are tried: cleared again on
// every way out, so that an error in the chain does not leave the next
// dialog calculating as an automatic run.
class AutomaticRun {
public:
    explicit AutomaticRun(HanryokuState& state) : state_(state) { state_.IsAutoCalc = true; }
    ~AutomaticRun() { state_.IsAutoCalc = false; }
    AutomaticRun(const AutomaticRun&) = delete;
    AutomaticRun& operator=(const AutomaticRun&) = delete;

private:
    HanryokuState& state_;
};

// The outputs every record shares.
template <class R> void takeCommonResults(const SizingPattern& p, R& r)
{
    r.HanOK = p.HanOK;
    r.Bars = p.Bars;
    r.BarCnt = p.BarCnt;
    r.Stirrup = p.Stirrup;
    r.StirrupSpc = p.StirrupSpc;
    r.DanmenCommon = p.DanmenCommon;
    r.TekkinRange = p.TekkinRange;
    r.StirrupRange = p.StirrupRange;
    r.HaitiLenKeijyou = p.HaitiLenKeijyou;
}

template <class R> void readCommonFields(const R& r, SizingPattern& p)
{
    p.la = r.la;
    p.lb = r.lb;
    p.AnchorPow = r.AnchorPow;
    p.sngAncNukikei = r.sngAncNukikei;
    p.bolShiatuONOFF = r.bolShiatuONOFF;
    p.HanOK = r.HanOK;
    p.Bars = r.Bars;
    p.BarCnt = r.BarCnt;
    p.Stirrup = r.Stirrup;
    p.StirrupSpc = r.StirrupSpc;
    p.DanmenCommon = r.DanmenCommon;
    p.TekkinRange = r.TekkinRange;
    p.StirrupRange = r.StirrupRange;
    p.HaitiLenKeijyou = r.HaitiLenKeijyou;
}

} // namespace

const SizingFamily& FamilyRow(Family family) noexcept
{
    return kFamilies[static_cast<int>(family)];
}

SizingPattern PatternOf(const typHanAutoN& r)
{
    SizingPattern p;
    readCommonFields(r, p);
    p.l = r.l;
    p.ln = r.ln;
    p.SectionB = r.b;
    p.SectionH = r.h;
    return p;
}

SizingPattern PatternOf(const typHanAutoH& r)
{
    SizingPattern p;
    readCommonFields(r, p);
    p.u = r.u;
    p.KasouHari = r.KasouHari;
    p.intKasouHariType = r.intKasouHariType;
    p.SectionH = r.h;
    p.BeamWidth = r.b;
    return p;
}

SizingPattern PatternOf(const typHanAutoJ& r)
{
    SizingPattern p;
    readCommonFields(r, p);
    p.SectionB = r.b;
    p.SectionH = r.h;
    return p;
}

SizingPattern PatternOf(const typHanAutoR& r)
{
    SizingPattern p;
    readCommonFields(r, p);
    p.l = r.l;
    p.ln = r.ln;
    p.u = r.u;
    p.KasouHari = r.KasouHari;
    p.intKasouHariType = r.intKasouHariType;
    p.SectionH = r.h;
    p.BeamWidth = r.b;
    return p;
}

void TakeResults(const SizingPattern& p, typHanAutoN& r)
{
    takeCommonResults(p, r);
    r.b = p.SectionB;
    r.h = p.SectionH;
}

void TakeResults(const SizingPattern& p, typHanAutoH& r)
{
    takeCommonResults(p, r);
    r.h = p.SectionH;
    r.b = p.BeamWidth;
}

void TakeResults(const SizingPattern& p, typHanAutoJ& r)
{
    takeCommonResults(p, r);
    r.b = p.SectionB;
    r.h = p.SectionH;
}

void TakeResults(const SizingPattern& p, typHanAutoR& r)
{
    takeCommonResults(p, r);
    r.h = p.SectionH;
    r.b = p.BeamWidth;
}

void SizeBody(HanryokuState& state, const SizingFamily& family, SizingPattern& pattern, typHanInf& tempHanData,
              const typHan2Inf& tempHan2Data, const DataContener& contener, const SizingSteps& steps)
{
    state.HanInf = tempHanData;
    state.Han2Inf = tempHan2Data;
    state.CurAncNukikei = pattern.sngAncNukikei;
    if (family.TakesVirtualWidthRules)
        state.CurKasouHariLimit = pattern.intKasouHariType;
    if (family.TakesLimitStateMaterials)
        state.CurSeinouKeisuu = contener.SeinouKeisuu();
    steps.NewResultTree();

    typHanInf& han = state.HanInf;
    if (han.Type_Han < family.FirstTypeHan || han.Type_Han > family.LastTypeHan) {
        pattern.HanOK = 0;
        return;
    }

    // The pattern into the working body record.
    han.Type_Danmen = 0;
    han.Type_Haikin = 0;
    for (int dir = 1; dir <= 2; ++dir) {
        if (family.SpansFromPattern) {
            han.WakuKeijou(dir, 1) = static_cast<float>(pattern.ln[dir]);
            han.WakuKeijou(dir, 2) = pattern.l[dir];
        }
        han.WakuKeijou(dir, 3) = pattern.la[dir];
        han.WakuKeijou(dir, 4) = pattern.lb[dir];
    }
    han.SekkeiAnchor = pattern.AnchorPow;
    han.HoseiAnchor = han.Hosei == 1
                          ? calcprep::CorrectAnchorForce(han.SekkeiAnchor, han.Hosei_H, han.Hosei_V, state.UnitType)
                          : han.SekkeiAnchor;
    han.bolShiatuCalcONOFF = pattern.bolShiatuONOFF;
    if (family.TakesVirtualWidthRules) {
        han.Shiatsu[2] = static_cast<float>(pattern.u);
        han.Type_Harihaba = pattern.KasouHari;
    }

    // A pattern where nothing passes, or nothing is selected, must not
    // report the bars of an earlier pattern.
    state.AutoHanOK = false;
    state.AutoBars.clear();
    state.AutoBarCnt = 0;
    state.AutoStirrup.clear();
    state.AutoStirrupSpc = 0;

    const std::shared_ptr<CDataGenbaFrame>& frame = contener.GenbaFrameTBL();
    if (!frame || !frame->DanmenList())
        objectNotSet("GenbaFrameTBL");
    const CDataDanmenList& sections = *frame->DanmenList();
    {
        const AutomaticRun run(state);
        const int d = han.Buntan == 2 ? 2 : 1;
        const int count = sections.Count();
        for (int i = 1; i <= count; ++i) {
            const std::shared_ptr<CDataDanmen> section = sections.item(i);
            if (section->IsSelect != -1)
                continue;
            // A size the 16-bit record fields cannot hold ends the call.
            const std::int16_t h16 = vb::CInt(section->h);
            if (family.WidthFromSection) {
                const std::int16_t b16 = vb::CInt(section->b);
                han.Shiatsu[4] = static_cast<float>(section->b);
                pattern.SectionB = b16;
                han.DanmenKeijou(d, 1) = static_cast<float>(section->b);
            }
            pattern.SectionH = h16;
            han.DanmenKeijou(d, 2) = static_cast<float>(section->h);
            han.DanmenKeijou(d, 3) = static_cast<float>(section->d);
            han.HaitiLenKeijyou(d, 1) = section->HaitiLen;
            han.HaitiLenKeijyou(d, 2) = section->ShinKaburi;
            pattern.HaitiLenKeijyou[1] = section->HaitiLen;
            pattern.HaitiLenKeijyou[2] = section->ShinKaburi;
            state.CurDanmenCommon = frame->DanmenCommon();
            state.CurTekkinRange = section->TekkinRange();
            state.CurStirrupRange = section->StirrupRange();

            basCalc::ChainOutcome chain = allowablestress::RunAllowableStressCalc(han, state);
            state.HanInf = std::move(chain.Rec);
            // A body whose ground pressure is beyond qa, or whose values could
            // not all be worked out, is not arranged.
            if (chain.Passed()) {
                steps.ArrangeAllRebar();
                if (state.AutoHanOK)
                    break;
            }
        }
    }

    pattern.DanmenCommon = state.CurDanmenCommon.shared();
    pattern.TekkinRange = state.CurTekkinRange.shared();
    pattern.StirrupRange = state.CurStirrupRange.shared();
    if (!family.WidthFromSection)
        pattern.BeamWidth = han.DanmenKeijou(1, 1);
    pattern.HanOK = static_cast<std::int16_t>(state.AutoHanOK ? -1 : 0);
    pattern.Bars = state.AutoBars;
    pattern.BarCnt = state.AutoBarCnt;
    pattern.Stirrup = state.AutoStirrup;
    pattern.StirrupSpc = state.AutoStirrupSpc;
    tempHanData = han;
}

} // namespace tarvek::reaction::autosizing

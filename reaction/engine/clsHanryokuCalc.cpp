// clsHanryoku's calculations (the class is declared in clsHanryoku.h): the
// automatic sizing of each family of bodies, the allowable-stress chain and
// its input check, the rebar arrangement and the limit-state check of crib
// frames, and the steel wale's brackets. Each member hands the library's
// state to the unit that calculates; the records, dialogs and menus are in
// clsHanryoku.cpp.
#include "reaction/engine/clsHanryoku.h"

#include "common/NotAvailable.h"
#include "common/VbError.h"
#include "reaction/engine/AllowableStressCalc.h"
#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/BracketCalc.h"
#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/CalcInputCheck.h"
#include "reaction/engine/CalcPrep.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/ProductSelection.h"
#include "reaction/engine/basCalcSeinou.h"

#include <string>
#include <string_view>
#include <utility>

namespace tarvek::reaction {

// ---- automatic sizing --------------------------------------------------------

// ---- automatic sizing of crib frames, plates and blocks
namespace {

// Runs the one path that ExecCalcAN, ExecCalcAH, ExecCalcAJ and ExecCalcAR share. They differ only
// in the Family value and the record type R, so a change here reaches all four, and a new R needs
// its own PatternOf and TakeResults.
template <class R>
R sizeBody(HanryokuState& state, autosizing::Family family, typHanInf& tempHanData, const typHan2Inf& tempHan2Data,
           R& rec, const DataContener& contener, const autosizing::SizingSteps& steps)
{
    // The sizing unit works on a SizingPattern and never sees R. The results reach rec only
    // through TakeResults, so an exception thrown by SizeBody leaves rec as the caller passed it.
    autosizing::SizingPattern pattern = autosizing::PatternOf(rec);
    autosizing::SizeBody(state, autosizing::FamilyRow(family), pattern, tempHanData, tempHan2Data, contener, steps);
    autosizing::TakeResults(pattern, rec);
    // The caller gets the results twice: in rec, which was changed in place, and as the returned
    // copy.
    return rec;
}

} // namespace

// Gives the sizing unit two callbacks, so that it can renew the result tree and arrange the rebar
// without knowing this class.
autosizing::SizingSteps clsHanryoku::sizingSteps()
{
    // Both lambdas capture this, so they may be called only while this library object exists.
    return autosizing::SizingSteps{[this] { freshResultTree(); }, [this] { ArrangeAllRebar(); }};
}

// tempHanData and tempHanAutoN are both open to change by the sizing, while tempHan2Data is input
// only.
typHanAutoN clsHanryoku::ExecCalcAN(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoN& tempHanAutoN,
                                    const DataContener& theContener)
{
    return sizeBody(state_, autosizing::Family::CribFrame, tempHanData, tempHan2Data, tempHanAutoN, theContener,
                    sizingSteps());
}

typHanAutoH clsHanryoku::ExecCalcAH(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoH& tempHanAutoH,
                                    const DataContener& theContener)
{
    return sizeBody(state_, autosizing::Family::FlatPlateBlock, tempHanData, tempHan2Data, tempHanAutoH, theContener,
                    sizingSteps());
}

typHanAutoJ clsHanryoku::ExecCalcAJ(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoJ& tempHanAutoJ,
                                    const DataContener& theContener)
{
    return sizeBody(state_, autosizing::Family::CrossBlock, tempHanData, tempHan2Data, tempHanAutoJ, theContener,
                    sizingSteps());
}

typHanAutoR clsHanryoku::ExecCalcAR(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoR& tempHanAutoR,
                                    const DataContener& theContener)
{
    return sizeBody(state_, autosizing::Family::ContinuousPlate, tempHanData, tempHan2Data, tempHanAutoR, theContener,
                    sizingSteps());
}
// ---- end of the automatic sizing of crib frames, plates and blocks

namespace {

// An automatic member leaves IsAutoCalc False however it ends, so that a
// failed pattern does not make the next dialog calculate as the search does.
struct AutoCalcReset {
    // Held by reference, so the flag must outlive the guard. Copying is deleted because a copy's
    // destructor would clear the flag early, while the calculation still needs it.
    bool& flag;
    explicit AutoCalcReset(bool& f) : flag(f) {}
    AutoCalcReset(const AutoCalcReset&) = delete;
    AutoCalcReset& operator=(const AutoCalcReset&) = delete;
    ~AutoCalcReset() { flag = false; }
};

} // namespace

// Sizes one pattern on the library's own records. Unlike the other automatic members it takes its
// automatic record as const, so the sizes come back only as the return value, while both body
// records are written back to the caller.
typHanAutoG clsHanryoku::ExecCalcAG(typHanInf& tempHanData, typHan2Inf& tempHanData2, const typHanAutoG& tempHanAutoG)
{
    // Declared first, so it also covers an exception from takeRecords. The flag is only cleared
    // here, never set: whoever starts the search has to set it.
    const AutoCalcReset reset{state_.IsAutoCalc};
    takeRecords(tempHanData, tempHanData2);
    state_.HanAutoG = tempHanAutoG;
    freshResultTree();
    // The case is built from the state, so it must come after takeRecords and the HanAutoG
    // assignment; built earlier, it would not be certain to describe this pattern.
    basCalcGRASP::GraspCase c = graspCase();
    std::string why = basCalcGRASP::SizeGraspBody(c, state_.GraspMembers);
    // The first failure text of a search wins. If patterns 2 and 5 both fail, the text of pattern
    // 2 is stored and that of pattern 5 is dropped, because the flag stays set until ExecCalcAEnd.
    if (!why.empty() && !state_.GraspSizingFailureOffered) {
        // Said once per search by the search itself, not per pattern.
        state_.GraspSizingFailure = std::move(why);
        state_.GraspSizingFailureOffered = true;
    }
    tempHanData = state_.HanInf;
    tempHanData2 = state_.Han2Inf;
    return state_.HanAutoG;
}

// Gathers the records, tables and result holders of one case in a single place, so that ExecCalcAG
// and CalcGrasp calculate on the same set.
basCalcGRASP::GraspCase clsHanryoku::graspCase()
{
    return basCalcGRASP::GraspCase{state_.HanInf,   state_.Han2Inf,     state_.UnitType,     state_.Tables.RebarTable,
                                   state_.HanAutoG, state_.GraspResult, state_.GraspResultNG};
}

// Checks one given set of sizes against the records already in the state. It takes no records
// itself, so they must have been handed over before.
bool clsHanryoku::CalcGrasp(float rcSide, float rcThickness, float plateSide, float plateThickness,
                            float lowerPlateSide, std::int16_t barCount)
{
    basCalcGRASP::GraspCase c = graspCase();
    return basCalcGRASP::CalcGrasp(c, rcSide, rcThickness, plateSide, plateThickness, lowerPlateSide, barCount);
}

// Selects a catalogue product for the anchor force. AnchorPow goes in uncorrected and comes out as
// the force actually used, so a caller that reuses the record must set AnchorPow again before the
// next call.
typHanAuto2 clsHanryoku::ExecCalcA2(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAuto2& tempHanAuto2)
{
    takeRecords(tempHanData, tempHan2Data);
    typHanInf& han = state_.HanInf;
    han.SekkeiAnchor = tempHanAuto2.AnchorPow;
    // The correction applies only when Hosei is exactly 1; with any other value HoseiAnchor equals
    // SekkeiAnchor. HoseiAnchor is thus filled either way, before the product is selected.
    han.HoseiAnchor = han.Hosei == 1
                          ? calcprep::CorrectAnchorForce(han.SekkeiAnchor, han.Hosei_H, han.Hosei_V, state_.UnitType)
                          : han.SekkeiAnchor;
    tempHanAuto2.AnchorPow = han.HoseiAnchor;
    freshResultTree();

    // A null family means that Type_Han has no product catalogue. That case ends with HanOK 0 and
    // ErrIndex untouched, whereas an unreadable catalogue also sets ErrIndex to 3, so a caller can
    // tell the two apart.
    if (const mSubHanryoku::ProductFamily* family = mSubHanryoku::FindProductFamily(han.Type_Han)) {
        const ProductCatalogueCache::Catalogue& catalogue =
            state_.ProductCatalogues.Get(state_.DataPath, family->FileName);
        if (catalogue.Failure.empty()) {
            mSubHanryoku::SelectFamilyProduct(*family, catalogue.Rows, han, state_.Han2Inf, tempHanAuto2,
                                              state_.UnitType);
        } else {
            // Said once per search by the search itself, not per pattern.
            tempHanAuto2.HanOK = 0;
            tempHanAuto2.ErrIndex = 3;
        }
    } else {
        tempHanAuto2.HanOK = 0;
    }
    // Only the first record goes back to the caller. tempHan2Data is const, so whatever the
    // selection changes in Han2Inf stays in the state.
    tempHanData = state_.HanInf;
    return tempHanAuto2;
}

// Ends a search: call it once after the last pattern, with the type that was searched. Without it
// a grasp failure in the next search would go unreported, since the flag would still be set.
void clsHanryoku::ExecCalcAEnd(std::int16_t Type_Han) noexcept
{
    const mSubHanryoku::ProductFamily* family = mSubHanryoku::FindProductFamily(Type_Han);
    // A type without a catalogue passes an empty name, so this call is made for types that never
    // used the cache too.
    state_.ProductCatalogues.EndSearch(family ? family->FileName : std::string_view());
    state_.GraspSizingFailure.clear();
    state_.GraspSizingFailureOffered = false;
}

std::string clsHanryoku::TakeProductSelectionFailure()
{
    return state_.ProductCatalogues.TakeFailure();
}

std::string clsHanryoku::TakeGraspSizingFailure()
{
    // Hands the text over and leaves an empty string, so a second call returns nothing. The
    // offered flag stays set, which keeps later patterns of the same search from storing a new
    // text.
    return std::exchange(state_.GraspSizingFailure, std::string());
}

// ---- the allowable-stress calculation -----------------------------------------

basCalc::ChainStatus clsHanryoku::RunPlateChecks(typHanInf& rec, const typHan2Inf& rec2)
{
    // Works directly on the caller's rec. Nothing is copied into state_.HanInf here, unlike in
    // RunBodyCalc.
    return allowablestress::RunPlateChecks(rec, rec2, state_);
}

basCalc::ChainStatus clsHanryoku::CalcVirtualBeamWidth(typHanInf& rec)
{
    basCalc::ChainStatus status;
    // Runs this single step of the plate calculation with a fresh status, so the result tells of
    // this step alone.
    allowablestress::PlateStepsOf(state_).VirtualBeamWidth(rec, status);
    return status;
}

// Takes the records into the state, runs the whole chain and returns its outcome.
basCalc::ChainOutcome clsHanryoku::RunBodyCalc(const typHanInf& rec, const typHan2Inf& rec2)
{
    takeRecords(rec, rec2);
    basCalc::ChainOutcome out = allowablestress::RunAllowableStressCalc(state_.HanInf, state_);
    // The calculated record is kept because ChangeTekkinHi and the rebar arrangement go on from
    // state_.HanInf. Without this line they would work on the values from before the calculation.
    state_.HanInf = out.Rec;
    return out;
}

// Recalculates just the required rebar for a new TekkinHi instead of the whole chain, so it relies
// on the values an earlier RunBodyCalc left in the state.
basCalc::ChainStatus clsHanryoku::ChangeTekkinHi(float tekkinHi)
{
    state_.HanInf.TekkinHi = tekkinHi;
    basCalc::ChainStatus status;
    basCalc::CalcRequiredRebar(state_.HanInf, allowablestress::ContextOf(state_), status);
    return status;
}

namespace {

// Raises the Visual Basic error for an unset object. Being noreturn, it lets callers dereference
// their pointers right after the test.
[[noreturn]] void objectNotSet()
{
    throw VbError(VbError::kObjectNotSet, "Object variable or With block variable not set");
}

} // namespace

bool clsHanryoku::CheckCalcInput(const typHanInf& rec)
{
    if (!state_.CurDanmenCommon || !state_.CurTekkinRange || !state_.CurStirrupRange)
        objectNotSet();
    // The namespace must be spelled out: inside the class the plain name finds this member, which
    // hides the free function of the same name.
    return tarvek::reaction::CheckCalcInput(rec, *state_.CurDanmenCommon, *state_.CurTekkinRange,
                                            *state_.CurStirrupRange, *sink_);
}

std::int16_t clsHanryoku::GetStirrupSize() const
{
    if (!state_.CurStirrupRange)
        objectNotSet();
    return rebar::GetStirrupSize(*state_.CurStirrupRange);
}

calcprep::RebarWork clsHanryoku::PrepareCalcValues()
{
    // The values are derived from the current HanInf and kept in the state. Call this again after
    // HanInf changes and before any arrangement or check, which read RebarWork from there.
    state_.RebarWork = calcprep::PrepareCalcValues(state_.HanInf, state_.UnitType);
    return state_.RebarWork;
}

rebar::ArrangeInputs clsHanryoku::arrangeInputs() const
{
    if (!state_.CurTekkinRange || !state_.CurStirrupRange || !state_.CurDanmenCommon)
        objectNotSet();
    return rebar::ArrangeInputs{state_.HanInf,          state_.RebarWork,        state_.Tables.RebarTable,
                                *state_.CurTekkinRange, *state_.CurStirrupRange, *state_.CurDanmenCommon,
                                state_.UnitType,        state_.CurAncNukikei,    state_.TekkinStepFlags[0]};
}

namespace {

// Copies the stored automatic result out, and keepAutoResult copies it back. Each run therefore
// starts from the previous values, and a field the calculation does not write keeps its old one.
// The initialisers are positional, so both functions must follow a change to the struct.
rebar::AutoResult autoResultOf(const HanryokuState& state)
{
    return rebar::AutoResult{state.AutoHanOK, state.AutoBars, state.AutoBarCnt, state.AutoStirrup,
                             state.AutoStirrupSpc};
}

void keepAutoResult(HanryokuState& state, const rebar::AutoResult& result)
{
    state.AutoHanOK = result.HanOK;
    state.AutoBars = result.Bars;
    state.AutoBarCnt = result.BarCnt;
    state.AutoStirrup = result.Stirrup;
    state.AutoStirrupSpc = result.StirrupSpc;
}

// Both conditions are needed: Type_Han 1 with WakuCalcType 0 is checked by limit state, while
// Type_Han 1 with WakuCalcType 1, or Type_Han 2 with any WakuCalcType, goes to the ordinary
// arrangement.
bool limitStateCribFrame(const typHanInf& rec)
{
    return (rec.Type_Han == 0 || rec.Type_Han == 1) && rec.WakuCalcType == 0;
}

} // namespace

// Arranges every size, or for limit-state crib frames checks them, and gives both outcomes the
// same summary form so that callers need not know which path ran.
rebar::ArrangeSummary clsHanryoku::ArrangeAllRebar()
{
    // The limit-state path does not use these inputs, but building them still throws when a range
    // or the section object is missing, before any result is cleared.
    const rebar::ArrangeInputs in = arrangeInputs();
    const bool limitState = limitStateCribFrame(state_.HanInf);
    // Nothing is cleared before the check has everything it reads.
    if (limitState && !state_.CurSeinouKeisuu)
        objectNotSet();
    // Emptied on both paths, so after a limit-state run no records of an earlier arrangement
    // remain.
    state_.HaikinKekka = rebar::HaikinKekka{};
    PrepareCalcValues();
    if (limitState) {
        // Crib frames by the limit-state method are checked, not arranged.
        // Each run builds its rows into an empty tree, so that a row number
        // always means a size of this run.
        if (!state_.CurResSeinou)
            freshResultTree();
        state_.CurResSeinou->InitData();
        const basCalcSeinou::CheckSummary checked = runLimitStateCheck(false);
        return rebar::ArrangeSummary{checked.anyPassed, checked.anyNotComputed};
    }
    rebar::AutoResult result = autoResultOf(state_);
    const rebar::ArrangeSummary summary = rebar::ArrangeAllRebar(state_.HaikinKekka, in, &result);
    keepAutoResult(state_, result);
    return summary;
}

// Common end of the limit-state members. recheck is true only from ChangeLimitStateRebar, which
// has edited a row of an existing tree; the other callers pass false after starting a new one.
basCalcSeinou::CheckSummary clsHanryoku::runLimitStateCheck(bool recheck)
{
    if (!state_.CurTekkinRange || !state_.CurStirrupRange || !state_.CurDanmenCommon || !state_.CurSeinouKeisuu ||
        !state_.CurResSeinou)
        objectNotSet();
    const basCalcSeinou::SeinouInputs in{
        state_.HanInf,          state_.RebarWork,        state_.UnitType,         state_.Tables.RebarTable,
        *state_.CurTekkinRange, *state_.CurStirrupRange, *state_.CurDanmenCommon, *state_.CurSeinouKeisuu,
        state_.CurAncNukikei,   state_.IsAutoCalc};
    // The automatic result goes in with its earlier values and is stored again only if the check
    // returns; an exception leaves the state's copy as it was.
    rebar::AutoResult result = autoResultOf(state_);
    const basCalcSeinou::CheckSummary summary =
        basCalcSeinou::CheckAllRebarSizes(*state_.CurResSeinou, in, recheck, result);
    keepAutoResult(state_, result);
    return summary;
}

// Starts the check with a new tree and newly prepared values. It does not test Type_Han or
// WakuCalcType, so the caller decides whether the limit-state method applies.
basCalcSeinou::CheckSummary clsHanryoku::OpenLimitStateCheck()
{
    freshResultTree();
    PrepareCalcValues();
    return runLimitStateCheck(false);
}

// Puts another bar size and count into one row and checks again. It needs the tree of an earlier
// check, since row refers to that tree.
basCalcSeinou::CheckSummary clsHanryoku::ChangeLimitStateRebar(std::int16_t row, std::int16_t sizeIndex,
                                                               std::int16_t count)
{
    if (!state_.CurResSeinou)
        objectNotSet();
    CResTekkinInf& tek = *state_.CurResSeinou->ResSeinouList()->item(row)->ResTekkinInf(); // VbError 9 outside
    tek.setYobikeiIndex(sizeIndex);
    tek.setn(count);
    PrepareCalcValues();
    return runLimitStateCheck(true);
}

// Arranges one direction and size with the user's choice. A missing object or an index out of
// range throws before the record is touched.
rebar::ArrangeOutcome clsHanryoku::ArrangeRebar(int dir, int size, const rebar::RebarChoice& choice)
{
    const rebar::ArrangeInputs in = arrangeInputs();
    rebar::typHaikinKekka& record = rebar::HaikinRecord(state_.HaikinKekka, dir, size); // VbError 9 outside
    PrepareCalcValues();
    // A size not chosen keeps the record's, or is the record's own size as
    // the whole arrangement would set it.
    if (choice.BarSize != 0)
        record.BarSize = choice.BarSize;
    else if (record.BarSize == 0)
        record.BarSize = static_cast<std::int16_t>(size);
    // For example, with size 16 and no choice, a record holding 0 becomes 16, while one already
    // holding 19 keeps 19.
    if (choice.BarSize2 != 0)
        record.BarSize2 = choice.BarSize2;
    else if (record.BarSize2 == 0)
        record.BarSize2 = static_cast<std::int16_t>(size);
    // Unlike the sizes, the counts are taken as they are: a 0 in the choice replaces the count the
    // record had.
    record.BarCount = choice.BarCount;
    record.BarCount2 = choice.BarCount2;
    // The double arrangement is given no automatic result, so the stored one still describes the
    // last run that updated it.
    if (state_.HanInf.Type_Haikin != 0)
        return rebar::ArrangeDoubleRebar(state_.HaikinKekka, dir, size, in);
    rebar::AutoResult result = autoResultOf(state_);
    const rebar::ArrangeOutcome out = rebar::ArrangeSingleRebar(state_.HaikinKekka, dir, size, in, &result);
    keepAutoResult(state_, result);
    return out;
}

rebar::typHaikinKekka clsHanryoku::HaikinRecord(int dir, int size) const
{
    // Returns a copy, so changing it does not alter the stored arrangement; ArrangeRebar does
    // that.
    return rebar::HaikinRecord(state_.HaikinKekka, dir, size);
}

rebar::AutoResult clsHanryoku::AutoResult() const
{
    return autoResultOf(state_);
}

// ---- the steel wale's brackets --------------------------------------------------

float clsHanryoku::BracketAngle(float a, float b)
{
    return mSubHanryoku::CalcAngleDeg(a, b);
}

float clsHanryoku::BracketWeldThroat(float legLength)
{
    return mSubHanryoku::WeldThroat(legLength);
}

// Stores the loads of bracket index in state_.Bracket, the record that the other bracket members
// share, so the order of calls matters.
void clsHanryoku::CalcBracketLoads(std::int16_t bothSides, std::int16_t index, float unitMass, float spanLength,
                                   std::int16_t weightBrackets, std::int16_t anchorBrackets, float anchorLoad,
                                   float extraLength)
{
    mSubHanryoku::CalcBracketLoads(state_.Bracket, state_.UnitType, bothSides, index, unitMass, spanLength,
                                   weightBrackets, anchorBrackets, anchorLoad, extraLength);
}

void clsHanryoku::SetBracketWeldInputs(std::int16_t index, float weightLeverArm, float anchorLeverArm,
                                       float allowableShear)
{
    BracketValues& b = state_.Bracket;
    // This access comes first, so a bad index throws before any of the three values is written.
    b.WeightLeverArm[index] = weightLeverArm; // VbError 9 outside 0 and 1
    b.AnchorLeverArm[index] = anchorLeverArm;
    b.WeldAllowableShear[index] = allowableShear;
}

void clsHanryoku::CalcBracketWeld(std::int16_t bothSides, float weldLength, float legLength, std::int16_t shearOnly)
{
    // Only the weld's dimensions are passed. Everything else comes from state_.Bracket, so the
    // loads and weld inputs belong there beforehand.
    mSubHanryoku::CalcBracketWeld(state_.Bracket, bothSides, weldLength, legLength, shearOnly);
}

void clsHanryoku::SetBracketConditions(const typHanInf& rec, const BracketWaleMember& member)
{
    // Uses the caller's rec, whereas CheckBracketMember, CheckBracketWeld and FillBracketAngleGrid
    // use state_.HanInf. The two must describe the same body for the results to agree.
    bracket::SetBracketConditions(state_.Bracket, rec, member, state_.Tables, state_.UnitType);
}

void clsHanryoku::SetBracketAllowables()
{
    // KH_Kyoyou is read from the state's record, so that record must be up to date before this
    // call.
    bracket::SetBracketAllowables(state_.Bracket, state_.Tables, state_.HanInf.KH_Kyoyou);
}

std::optional<bracket::WeldVerdict> clsHanryoku::PreviewBracketWeld(const typHanInf& rec,
                                                                    const BracketWaleMember& member)
{
    return bracket::PreviewBracketWeld(state_.Bracket, rec, member, state_.UnitType);
}

void clsHanryoku::CheckBracketMember(std::int16_t index, const BracketSection& section, float waleMass)
{
    bracket::CheckBracketMember(state_.Bracket, state_.HanInf, waleMass, bracket::BracketSigma0(state_.Tables),
                                state_.UnitType, index, section);
}

void clsHanryoku::CheckBracketWeld()
{
    bracket::CheckBracketWeld(state_.Bracket, state_.HanInf);
}

std::vector<bracket::AngleGridRow> clsHanryoku::FillBracketAngleGrid(bool unequal, bool showOut, float waleMass)
{
    return bracket::FillAngleGrid(state_.Bracket, state_.HanInf, state_.Tables, unequal, showOut, waleMass,
                                  state_.UnitType);
}

// Takes the bending and shear allowables from state_.Bracket, as CalcBearingPlate does, so they
// must be set there before either is called. Both members also share state_.Pedestal.
pedestal::HeightLabels clsHanryoku::CalcPedestalHeights(const typHanInf& rec, float tdx)
{
    return pedestal::CalcPedestalHeights(state_.Pedestal, rec, tdx, state_.Bracket.BendingAllowable,
                                         state_.Bracket.ShearAllowable, state_.UnitType);
}

void HanryokuWindows::ShowBracketConditions(clsHanryoku& lib, const BracketWaleMember&)
{
    ShowNotAvailable(lib.Sink());
}

pedestal::PlateOutcome clsHanryoku::CalcBearingPlate(const typHanInf& rec)
{
    return pedestal::CalcBearingPlate(state_.Pedestal, rec, state_.Bracket.BendingAllowable,
                                      state_.Bracket.ShearAllowable, state_.UnitType);
}

} // namespace tarvek::reaction

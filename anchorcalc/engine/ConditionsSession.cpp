/*
 * Carries values between the library's state and the conditions form, which edits its own copy of
 * the case. Open hands out the copies, and LoadTables has to fill the method table and the
 * criteria before the grid, the tensile factors or the case check can use them. The grid
 * operations then change the library's method table and the caller's case together, so the same
 * edited case should be passed throughout. Accept and HandOverForCalculation are the two ways the
 * case gets back into the state.
 */
#include "anchorcalc/engine/ConditionsSession.h"

#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/SearchConditionSchemas.h"
#include "anchorcalc/engine/basAncIni.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "anchorcalc/engine/clsAnchor.h"

namespace tarvek::anchor {

namespace rules = ConditionsFormRules;

ConditionsOpening ConditionsSession::Open()
{
    AnchorState& s = lib_.state_;
    ConditionsOpening opening;
    opening.Case = s.CurrentAncData;
    opening.UnitFlag = s.UnitFlag;
    opening.SelectType = s.CurSelectType;
    opening.SelectAncNumType = s.CurSelectAncNumType;
    // The form gets a new filter object, so its changes reach the library only through Accept.
    // When the library holds no filter the form still receives a default one, never a null
    // pointer.
    opening.Filter = std::make_shared<CDataCheck>();
    if (s.CurDataCheck) {
        opening.Filter->Copy(*s.CurDataCheck);
    }
    opening.MaintenanceWall = s.IsIjikanri && s.DodomeSuihei;
    opening.SearchConditionFile = s.CatalogFolder() / std::string(kSearchConditionFileName);
    // From here on a form that goes away without Accept or a hand-over reads as cancelled, since
    // Cancel leaves the same 0.
    s.ConditionsCloseCode = 0;
    return opening;
}

bool ConditionsSession::LoadTables()
{
    AnchorState& s = lib_.state_;
    basDB_TMST::TmstDb tmst(s.CatalogFolder(), lib_.Sink(), &s.CatalogChanges);
    // Both results are taken into variables first; with the calls written inside the && a failed
    // method table would skip the criteria.
    const bool tableLoaded = basAnchor::LoadMethodTable(s.Methods, tmst, lib_.Sink());
    const bool criteriaLoaded = basAncIni::LoadAllIni(s.Criteria, s.DataPath, lib_.Sink());
    return tableLoaded && criteriaLoaded;
}

std::vector<basSelectAnc::UserMethodRow> ConditionsSession::UserMethodRows()
{
    AnchorState& s = lib_.state_;
    basDB_TMST::TmstDb master(s.CatalogFolder(), lib_.Sink(), &s.CatalogChanges);
    if (!master.OpenTmstDB()) {
        return {};
    }
    std::vector<typTMSTINF> rows;
    const bool read = master.ReadAllTmst(rows);
    // The database is closed before the result is looked at, so a failed read closes it too; rows
    // gathered before such a failure are dropped.
    master.CloseTmstDB();
    return read ? rules::UserMethodRowsOf(rows) : std::vector<basSelectAnc::UserMethodRow>{};
}

MethodGridContent ConditionsSession::LoadGrid(typANCINF& edited)
{
    AnchorState& s = lib_.state_;
    return rules::LoadGridFromRecord(s.Methods, edited, s.UnitFlag);
}

MethodGridContent ConditionsSession::ApplyMethodList(typANCINF& edited, const CSelectAncList& list,
                                                     const IdConvertor& map)
{
    AnchorState& s = lib_.state_;
    return rules::ApplyMethodList(s.Methods, edited, list, map, s.UnitFlag);
}

MethodGridContent ConditionsSession::ClearSelection(typANCINF& edited)
{
    AnchorState& s = lib_.state_;
    // The pair 0 and 1 is the one ChooseSelectType(0) would leave, so the option and its number of
    // tendon types stay in step after clearing.
    s.CurSelectType = 0;
    s.CurSelectAncNumType = 1;
    return rules::ClearSelection(s.Methods, edited, s.UnitFlag);
}

std::vector<basSelectAnc::SelectedTypeEntry> ConditionsSession::SelectedTypeEntries() const
{
    return rules::SelectedTypeEntries(lib_.state_.Methods);
}

bool ConditionsSession::StoreBondStress(typANCINF& edited, std::int16_t gridRow, float value)
{
    AnchorState& s = lib_.state_;
    return rules::StoreBondStress(s.Methods, edited, gridRow, s.UnitFlag, value);
}

bool ConditionsSession::StoreDetail(typANCINF& edited, std::int16_t gridRow, const TypDetailItemInf& detail)
{
    return rules::StoreDetail(lib_.state_.Methods, edited, gridRow, detail);
}

// The number of entries comes from the form's copy but the two counts from the method table, so
// the captions fit only while both describe the same selection.
TensileFactorCaptions ConditionsSession::TensileFactors(const typANCINF& edited) const
{
    const AnchorState& s = lib_.state_;
    return basAnchor::TensileFactorTexts(s.Criteria.pusrIniSK5, edited.intTendonNum, s.Methods.TusOnlyCountA,
                                         s.Methods.TusOnlyCountB);
}

void ConditionsSession::ChooseSelectType(std::int16_t option)
{
    AnchorState& s = lib_.state_;
    s.CurSelectType = option;
    s.CurSelectAncNumType = rules::SelectAncNumTypeOf(option);
}

// Replaces the number alone and leaves the option as it is; a later ChooseSelectType derives the
// number from the option again and overwrites this one.
void ConditionsSession::KeepSelectAncNumType(std::int16_t numType)
{
    lib_.state_.CurSelectAncNumType = numType;
}

std::int16_t ConditionsSession::SelectType() const
{
    return lib_.state_.CurSelectType;
}

std::int16_t ConditionsSession::SelectAncNumType() const
{
    return lib_.state_.CurSelectAncNumType;
}

std::int16_t ConditionsSession::CheckInputValue(std::string_view itemName, std::string_view text, float minimum,
                                                float maximum, std::int16_t show, std::string_view format)
{
    return basAnchor::CheckInputValue(itemName, text, minimum, maximum, show, format, lib_.state_.LastInputMessage,
                                      lib_.Sink());
}

std::int16_t ConditionsSession::CheckInputValue(const rules::EntryRule& rule, std::string_view text, std::int16_t show)
{
    return CheckInputValue(rule.itemName, text, rule.minimum, rule.maximum, show, rule.format);
}

bool ConditionsSession::CheckCase(const typANCINF& edited)
{
    AnchorState& s = lib_.state_;
    return basAnchor::CheckAncInput(edited, s.Criteria.pusrIniM0.usrVal, s.UnitFlag, s.LastInputMessage, lib_.Sink()) ==
           basAnchor::kAncInputOk;
}

void ConditionsSession::OpenCriteriaAsPicker()
{
    lib_.state_.DialogMode = 1;
}

void ConditionsSession::Accept(const typANCINF& edited, ConditionsCloseCode code, std::shared_ptr<CDataCheck> filter)
{
    AnchorState& s = lib_.state_;
    s.CurrentAncData = edited;
    // The rule works on the library's copy and therefore has to follow the assignment, which would
    // otherwise overwrite its indexes. The form's own case stays without them.
    rules::ApplyAnchorageRule(s.CurrentAncData, s.CurTeityakuMethod, s.CurLiftoffHead, s.CurFixHead);
    s.ConditionsCloseCode = code;
    s.CurDataCheck = std::move(filter);
}

void ConditionsSession::Cancel()
{
    // Nothing is rolled back here: the method table's selection and the method-choice option keep
    // what the form last set.
    lib_.state_.ConditionsCloseCode = 0;
}

void ConditionsSession::ResetResultValues()
{
    AnchorState& s = lib_.state_;
    DataKeeperForAncDll(s).ClearFreeLength();
    // ClosesAfterResult reads this value, so a confirmation left from an earlier calculation would
    // close the form after the next result dialog.
    s.HandOverConfirmed = 0;
    s.PosCheckNo = 0;
    s.ResultSortMode = 0;
}

// Unlike Accept this leaves CurDataCheck alone, so filter changes made in the form are not handed
// over with the case.
void ConditionsSession::HandOverForCalculation(const typANCINF& edited)
{
    AnchorState& s = lib_.state_;
    s.CurrentAncData = edited;
    rules::ApplyAnchorageRule(s.CurrentAncData, s.CurTeityakuMethod, s.CurLiftoffHead, s.CurFixHead);
    s.ConditionsCloseCode = 3;
}

bool ConditionsSession::TakeCalculationRequest()
{
    AnchorState& s = lib_.state_;
    if (s.Closed1 != 1 && s.Closed1 != 3) {
        return false;
    }
    // The value 2 makes a second call answer false until a new request is set. It is also not
    // among the values that close the form, so asking ClosesAfterResult before the request is
    // taken gives true for 1 or 3, and afterwards depends on the confirmed hand-over alone.
    s.Closed1 = 2;
    return true;
}

bool ConditionsSession::ClosesAfterResult() const
{
    const AnchorState& s = lib_.state_;
    return rules::ClosesAfterResult(s.HandOverConfirmed, s.Closed1);
}

} // namespace tarvek::anchor

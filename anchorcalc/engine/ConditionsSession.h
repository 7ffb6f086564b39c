#pragma once
// The conditions form's way into the library. The form works on its own
// copy of the case being edited, taken when it opens, and hands it back
// through this session when it closes positively or calculates; it never
// writes the library's state itself. Everything else the form changes in the
// library (the method table's selection, the method-choice option, how it
// closed, the result-dialog values reset before a calculation) is a named
// operation here, and every check that keeps its message in the library
// (LastInputMessage) runs here too.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/ConditionsFormRules.h"
#include "anchorcalc/engine/IdConvertor.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/basSelectAnc.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

class clsAnchor;

// What the conditions form starts from: copies of the library's values.
struct ConditionsOpening {
    typANCINF Case;                     // the case being edited
    std::int16_t UnitFlag = 0;          // 0 gravitational units, 1 SI
    std::int16_t SelectType = 0;        // the method-choice option
    std::int16_t SelectAncNumType = 0;  // 1 several tendon types, 0 one
    std::shared_ptr<CDataCheck> Filter; // a copy of the case's method filter
    bool MaintenanceWall = false;       // maintenance mode of a retaining wall
    std::filesystem::path SearchConditionFile;
};

// How the form closes positively: 1 OK, 2 on to the anchor calculation,
// 3 on to the reaction bodies, 4 on to the automatic calculation.
using ConditionsCloseCode = std::uint8_t;

class ConditionsSession {
public:
    explicit ConditionsSession(clsAnchor& lib) : lib_(lib) {}

    // ---- opening
    // The copies the form fills itself from; the closing code becomes 0.
    ConditionsOpening Open();
    // The method table and the criteria, both loaded whatever the first
    // answers; false when either failed (its message has been shown).
    bool LoadTables();
    // The rows of the method master for the restore of the search-condition
    // database; empty when the master could not be read.
    std::vector<basSelectAnc::UserMethodRow> UserMethodRows();

    // ---- the method table and the case's entries
    MethodGridContent LoadGrid(typANCINF& edited);
    MethodGridContent ApplyMethodList(typANCINF& edited, const CSelectAncList& list, const IdConvertor& map);
    MethodGridContent ClearSelection(typANCINF& edited);
    std::vector<basSelectAnc::SelectedTypeEntry> SelectedTypeEntries() const;
    bool StoreBondStress(typANCINF& edited, std::int16_t gridRow, float value);
    bool StoreDetail(typANCINF& edited, std::int16_t gridRow, const TypDetailItemInf& detail);
    TensileFactorCaptions TensileFactors(const typANCINF& edited) const;
    // The method-choice option; its number of tendon types follows.
    void ChooseSelectType(std::int16_t option);
    // The number of tendon types a selection window handed back.
    void KeepSelectAncNumType(std::int16_t numType);
    std::int16_t SelectType() const;
    std::int16_t SelectAncNumType() const;

    // ---- checks (the refusal is kept as the library's last input message)
    // basAnchor::CheckInputValue with the library's message and sink.
    std::int16_t CheckInputValue(std::string_view itemName, std::string_view text, float minimum, float maximum,
                                 std::int16_t show, std::string_view format);
    std::int16_t CheckInputValue(const ConditionsFormRules::EntryRule& rule, std::string_view text,
                                 std::int16_t show = 1);
    // The record check before a calculation; true when it may be calculated
    // (otherwise its message has been shown).
    bool CheckCase(const typANCINF& edited);

    // ---- windows opened from the form
    // A criteria dialog opened from the form acts as a picker.
    void OpenCriteriaAsPicker();

    // ---- closing
    // A positive close: the case with the anchorage rule applied and the
    // form's filter go back to the library with the closing code.
    void Accept(const typANCINF& edited, ConditionsCloseCode code, std::shared_ptr<CDataCheck> filter);
    // キャンセル: closing code 0; the library keeps the caller's case.
    void Cancel();
    // "計算" of the retaining-wall case: the kept free lengths and the result
    // dialog's values are reset.
    void ResetResultValues();
    // The case goes back to the library for a calculation run from the
    // form (closing code 3, the anchorage rule applied).
    void HandOverForCalculation(const typANCINF& edited);
    // A calculation asked for by the result dialog or the main program
    // (Closed1 1 or 3) is taken: true, and Closed1 becomes 2.
    bool TakeCalculationRequest();
    // After the result dialog: whether the form closes.
    bool ClosesAfterResult() const;

private:
    clsAnchor& lib_;
};

} // namespace tarvek::anchor

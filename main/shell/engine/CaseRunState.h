#pragma once
// What the main window's commands keep about the open case beyond what the
// project file stores (casedata::DesignCase): the records the
// automatic-calculation window puts back when it closes, whether a pattern
// or a reaction body was adopted, the last hand-over, the quantity block of
// the last anchor calculation and the hand-over object of the calculation
// libraries. New and Open start it afresh (ResetRunState), so no value of
// the previous case reaches the next one; the member initialisers are the
// one place its start values are written.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/AncResultRecords.h"
#include "common/NelvoData.h"
#include "main/shell/engine/HandOverFile.h"
#include "reaction/engine/HanRecords.h"

#include <cstdint>
#include <memory>

namespace tarvek::shell {

struct CaseRunState {
    // Put back by the automatic-calculation window when it closes.
    anchor::typANCINF AnchorDesignSnapshot = anchor::basAnchor::MakeDefaultAncData();
    reaction::typHanInf HanDesignSnapshot;
    // -1 once the results window adopted a pattern, or a reaction body was adopted.
    std::int16_t AnchorAdopted = 0;
    std::int16_t HanAdopted = 0;
    // 0 whenever the automatic-calculation window is opened anew.
    std::uint8_t FreshSearchResults = 0;
    // 1 from the start of a search until the results window has estimated
    // the patterns' costs.
    std::uint8_t PatternCostsPending = 0;
    // Rows of the last anchor calculation kept for the estimate.
    std::int16_t JoyRowsStored = 0;
    // The eight values of the last hand-over from the anchor library.
    typHandOverValues HandOverValues;
    // The quantity block of the last anchor calculation.
    anchor::typ_Anc QuantityBlock;
    // The hand-over object passed as NelvoData to the calculation libraries;
    // a new one for each case (null: none is built yet).
    std::shared_ptr<NelvoData> DesignNelvoData;
};

// A new case's run state: every value at its start, a new hand-over object
// (may be null).
void ResetRunState(CaseRunState& state, std::shared_ptr<NelvoData> nelvoData);

} // namespace tarvek::shell

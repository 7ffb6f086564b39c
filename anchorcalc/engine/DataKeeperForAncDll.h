#pragma once
// Access for the main program and the library's own dialogs to the values
// that survive from one calculation to the next: the free lengths typed into
// the result table, the changed-selection flag, the window that owns the
// result dialog and the main program's call-back object. It holds nothing
// itself; every instance on the same library state sees the same values.

#include "anchorcalc/engine/AnchorState.h"

#include <cstdint>
#include <memory>

namespace tarvek::anchor {

class ResultSession;
namespace ResultSort {
bool ApplyOption(AnchorState& state, std::int16_t option);
}

class DataKeeperForAncDll {
public:
    explicit DataKeeperForAncDll(AnchorState& state) : state_(&state) {}

    // Keeps the free length of every result row (after emptying the kept ones).
    void KeepFreeLength();
    // Gives the result rows their kept free lengths again. Nothing without
    // kept values; rows beyond the kept ones keep what they have.
    void RestoreFreeLength();
    void ClearFreeLength();

    bool HasChangedAnchorSelection() const { return state_->HasChangedFlag; }
    std::int32_t OwnerWindowHandle() const { return state_->OwnerHwnd; }
    void OwnerWindowHandle(std::int32_t handle) { state_->OwnerHwnd = handle; }
    std::shared_ptr<DataAccessorForDLL> MainDataAccessor() const { return state_->MainAccessor; }
    void MainDataAccessor(std::shared_ptr<DataAccessorForDLL> accessor) { state_->MainAccessor = std::move(accessor); }

private:
    // Only the library sets the changed-selection flag: the result session
    // when the result dialog opens and the sort dialog's OK, both clearing
    // it. Whoever else holds a keeper (the main program) reads it and cannot
    // set it.
    friend class ResultSession;
    friend bool ResultSort::ApplyOption(AnchorState& state, std::int16_t option);
    void SetAnchorSelectionChanged(bool changed) { state_->HasChangedFlag = changed; }

    AnchorState* state_;
};

} // namespace tarvek::anchor

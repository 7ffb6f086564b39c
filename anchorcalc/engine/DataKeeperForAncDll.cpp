#include "anchorcalc/engine/DataKeeperForAncDll.h"

#include <algorithm>

namespace tarvek::anchor {

void DataKeeperForAncDll::KeepFreeLength()
{
    ClearFreeLength();
    const auto rows = static_cast<std::size_t>(std::max<std::int16_t>(state_->CalcRowCount, 0));
    for (std::size_t i = 0; i < rows && i < state_->CalcRows.size(); ++i) {
        state_->KeptFreeLengths->push_back(state_->CalcRows[i].sngFreeLen);
    }
}

void DataKeeperForAncDll::RestoreFreeLength()
{
    if (!state_->KeptFreeLengths || state_->KeptFreeLengths->empty()) {
        return;
    }
    // A recalculation after the tendon selection changed can have more rows
    // than were kept; those rows start without a free length instead of the
    // whole calculation failing.
    const auto& kept = *state_->KeptFreeLengths;
    const auto rows = std::min({static_cast<std::size_t>(std::max<std::int16_t>(state_->CalcRowCount, 0)),
                                state_->CalcRows.size(), kept.size()});
    for (std::size_t i = 0; i < rows; ++i) {
        state_->CalcRows[i].sngFreeLen = kept[i];
    }
}

void DataKeeperForAncDll::ClearFreeLength()
{
    state_->KeptFreeLengths.emplace();
}

} // namespace tarvek::anchor

#include "anchorcalc/engine/DataKeeperForAncDll.h"

#include "common/VbError.h"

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
    const auto& kept = *state_->KeptFreeLengths;
    for (std::int16_t i = 0; i < state_->CalcRowCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= kept.size() || index >= state_->CalcRows.size()) {
            throw VbError(VbError::kSubscriptOutOfRange, "保持した自由長の数が計算結果の行数より少なくなっています。");
        }
        state_->CalcRows[index].sngFreeLen = kept[index];
    }
}

void DataKeeperForAncDll::ClearFreeLength()
{
    state_->KeptFreeLengths.emplace();
}

} // namespace tarvek::anchor

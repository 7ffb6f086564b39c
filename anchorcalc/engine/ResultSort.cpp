#include "anchorcalc/engine/ResultSort.h"

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/ResultTable.h"

namespace tarvek::anchor::ResultSort {

void RefreshSortedKeys(AnchorState& state)
{
    state.SortedKeys = SortedKeyList(state.SortKeys);
}

std::int16_t OptionOfMode(std::int16_t mode)
{
    if (mode == 0)
        return kOptionByAngle;
    if (mode == 1)
        return kOptionByMethod;
    return kOptionNone;
}

bool ApplyOption(AnchorState& state, std::int16_t option)
{
    bool refilled = false;
    if ((option == kOptionByAngle || option == kOptionByMethod) && state.ResultSortMode != option) {
        state.ResultSortMode = option;
        basCal::FillResultTable(state);
        refilled = true;
    }
    DataKeeperForAncDll(state).SetAnchorSelectionChanged(false);
    return refilled;
}

} // namespace tarvek::anchor::ResultSort

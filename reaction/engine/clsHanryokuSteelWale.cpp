// The steel wale's member check as the library's named operations.

#include "common/VbError.h"
#include "reaction/engine/clsHanryoku.h"

namespace tarvek::reaction {

SteelAllowables clsHanryoku::OpenSteelWaleResults()
{
    const SteelAllowables allowables = steelwale::WaleAllowables(state_.Tables, state_.HanInf, state_.UnitType);
    state_.KHKekkaSel = typKHKekka{};
    state_.KHKekkaSel.SigmaSa = static_cast<float>(allowables.Sigma);
    state_.KHKekkaSel.TauSa = static_cast<float>(allowables.Tau);
    state_.KHKekkaList.clear();
    return allowables;
}

std::vector<steelwale::MemberRow> clsHanryoku::FillSteelWaleMembers(bool showOut)
{
    const SteelAllowables allowables{state_.KHKekkaSel.SigmaSa, state_.KHKekkaSel.TauSa};
    return steelwale::BuildMemberRows(state_.Tables, state_.HanInf, state_.Han2Inf, state_.UnitType, allowables,
                                      showOut, state_.KHKekkaList);
}

void clsHanryoku::ChooseSteelWaleMember(int row)
{
    if (row < 1 || row > static_cast<int>(state_.KHKekkaList.size()))
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: no such member row");
    state_.KHKekkaSel = state_.KHKekkaList[static_cast<std::size_t>(row - 1)];
}

void clsHanryoku::RunSteelWaleReport(std::int16_t kind, const std::function<void()>& run)
{
    struct Reset {
        HanryokuState& st;
        ~Reset()
        {
            st.IsSteelWaleReport = false;
            st.SteelWaleReportKind = 0;
        }
    } reset{state_};
    state_.SteelWaleReportKind = kind;
    state_.IsSteelWaleReport = true;
    run();
}

} // namespace tarvek::reaction

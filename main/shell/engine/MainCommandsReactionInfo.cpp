/*
 * Passes the reaction-body menu items on to p_.Reactions, adding only what the case needs: the
 * changed mark, the refreshed frame list and the step from menu index to catalogue code.
 */
#include "main/shell/engine/MainCommands.h"

// The reaction-body information menu.

#include "reaction/engine/clsHanryoku.h"

#include <array>

namespace tarvek::shell {

namespace {

// The precast products of "二次製品の規格" by item, as catalogue codes.
constexpr std::array<std::int16_t, 15> kPrecastProductCodes{14, 21, 22, 19, 23, 11, 15, 18, 6, 7, 17, 20, 16, 12, 8};

} // namespace

void MainCommands::mnuHDanmen_Click()
{
    // The list is fetched only on a true result; otherwise the case keeps the one it has.
    if (p_.Reactions.mnuHDanmenShow(0, true, false, true))
        case_->DesignGenbaFrameList = p_.Reactions.GetGenbaFrameListClone();
}

void MainCommands::mnuSetTekkin_Click()
{
    // Set before the call, so the case counts as changed whatever the user does in the dialog.
    case_->DesignChanged = -1;
    p_.Reactions.mnuSetTekkin();
}

void MainCommands::mnuHSetD1_Click()
{
    float d1 = 0.0f;
    p_.Reactions.mnuSetAncHakonuki(d1, true);
}

void MainCommands::mnuHSetkyoyo_Click(std::int16_t Index)
{
    p_.Reactions.mnuSetKyoyo(Index);
}

void MainCommands::mnuHSetkyoyo2_Click(std::int16_t Index)
{
    p_.Reactions.mnuSetKyoyo(Index);
}

void MainCommands::mnuHSeinouKeisuu_Click()
{
    p_.Reactions.mnuSetAnzenKeisuu();
}

void MainCommands::mnuHSetHan_Click(std::int16_t Index)
{
    // Keeps the array access in range: items 0 to 14 are valid, item 3 gives code 19, and -1 or 15
    // returns without opening anything.
    if (Index < 0 || static_cast<std::size_t>(Index) >= kPrecastProductCodes.size())
        return;
    p_.Reactions.mnuSetNiji(kPrecastProductCodes[static_cast<std::size_t>(Index)], true);
}

void MainCommands::mnuHSetGrasp_Click()
{
    p_.Reactions.mnuSetGrasp();
}

void MainCommands::mnuHSetKozai_Click(std::int16_t Index)
{
    case_->DesignChanged = -1;
    p_.Reactions.mnuSetKouzai(Index);
}

} // namespace tarvek::shell

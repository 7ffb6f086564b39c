/*
 * Opens the rate, price and material editors of the estimate, the file conversion and the print
 * settings. The two editor openers first hand the case's choice to p_.Estimate and then ask it
 * whether the file exists; if not, the user gets a message that can lead on to the estimate
 * settings. The menu handlers only supply a code or a callback, and some of them mark the case as
 * changed beforehand.
 */
#include "main/shell/engine/MainCommands.h"

// The cost-estimate menu: rate and price editors, file conversion, print
// settings.

#include "anchorcalc/engine/clsAnchor.h"
#include "reaction/engine/clsHanryoku.h"

namespace tarvek::shell {

void MainCommands::OpenRateEditor(std::int16_t code)
{
    // The estimate checks and opens the rate file the case names, so it must
    // hold the case's choice first (a new case has not been through the
    // estimate settings yet).
    p_.Estimate.SetCondChoice(case_->RodoChoice);
    // Zero means the file was not found. The editor stays closed then, whether or not the user
    // goes on to the settings.
    if (p_.Estimate.BugaFileListExist() == 0) {
        if (costFileMessage("歩掛ファイルが見つからないか、", case_->RodoChoice.strFileNameB))
            cmdCommon_Click(2);
        return;
    }
    switch (code) {
    case 0:
        p_.Estimate.BugaA1_Show();
        break;
    case 2:
        p_.Estimate.BugaA3_Show();
        break;
    case 4:
        p_.Estimate.BugaH_Syow();
        break;
    case 5:
        p_.Estimate.BugaA5_Show();
        break;
    case 6:
        p_.Estimate.BugaRSI_Show();
        break;
    case 7:
        p_.Estimate.BugaIjikanri_Show();
        break;
    default:
        break;
    }
}

void MainCommands::mnuAncConst_Click()
{
    // Set before the file test, so the case counts as changed even if no editor opens.
    case_->DesignChanged = -1;
    OpenRateEditor(0);
}

void MainCommands::mnuJpnSociety_Click()
{
    OpenRateEditor(1);
}

void MainCommands::mnuAfrp_Click()
{
    OpenRateEditor(3);
}

void MainCommands::mnuRSI_Click()
{
    OpenRateEditor(6);
}

void MainCommands::mnuSSL_Click()
{
    case_->DesignChanged = -1;
    OpenRateEditor(5);
}

void MainCommands::mnuNm_Click()
{
    OpenRateEditor(2);
}

void MainCommands::mnuHan_Click()
{
    OpenRateEditor(4);
}

void MainCommands::mnuIjikanri_Click()
{
    case_->DesignChanged = -1;
    OpenRateEditor(7);
}

// The editor comes in as a callback, so every caller shares the same hand-over and file test; open
// runs at most once, before this method returns.
void MainCommands::openPriceEditor(std::string_view firstPart, const std::function<void()>& open)
{
    p_.Estimate.SetCondChoice(case_->RodoChoice);
    if (p_.Estimate.MTFileListExist() != 0) {
        open();
        return;
    }
    if (costFileMessage(firstPart, case_->RodoChoice.strFileNameT))
        cmdCommon_Click(2);
}

void MainCommands::mnuTankaItem_Click(std::int16_t Index)
{
    // Menu items count from 0 and Tanka_Show from 1: item 2 is passed as 3.
    openPriceEditor("単価ファイルが見つからないか、",
                    [this, Index] { p_.Estimate.Tanka_Show(static_cast<std::int16_t>(Index + 1)); });
}

void MainCommands::mnuInfo_Click()
{
    openPriceEditor("材料情報ファイルが見つからないか、", [this] { p_.Estimate.Buzai_Show(); });
}

void MainCommands::mnuJyoukenDataConv_Click()
{
    p_.Quantities.ShowAncDataRefer();
}

void MainCommands::mnuConvertFile_Click()
{
    p_.Estimate.ConvertRodoFileDlg_Show();
}

void MainCommands::mnuPrint_Click()
{
    // The dialog works on a local copy, so any result but -1 leaves the stored setting and both
    // engines as they were.
    std::int16_t pageNumbers = pageNoSetting_;
    if (p_.Reports.ShowPrintSettings(pageNumbers) != -1)
        return;
    pageNoSetting_ = pageNumbers;
    p_.Anchors.PrintPageNo(pageNoSetting_ == -1);
    p_.Reactions.PrintPageNo(pageNoSetting_ == -1);
    // The writer may be unset; the choice then lasts only as long as this object.
    if (writePrintSetting_)
        writePrintSetting_(pageNoSetting_);
}

} // namespace tarvek::shell

/*
 * Runs the calculation commands on the current case and writes their results back into it.
 * cmdAnchor_Click tests the cost files and the estimate entries, then dispatches to one of three
 * routines. Those routines call cmdAnchor_Click or cmdCommon_Click again according to how a window
 * closed, so one click can lead from the anchor works into the reaction body or the settings. The
 * anchor and reaction routines compare the design before and after their window to set
 * CalcWindowEdits, and leave a snapshot of it in run_ for later use.
 */
#include "main/shell/engine/MainCommands.h"

// The calculation buttons: anchor works, reaction body, automatic design and
// the quantities.

#include "anchorcalc/engine/clsAnchor.h"
#include "main/shell/engine/HanInputCheck.h"
#include "main/shell/engine/MainCommandsShared.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/clsHanryoku.h"

#include <string>

namespace tarvek::shell {

void MainCommands::cmdAnchor_Click(std::int16_t Index)
{
    // Index 0 is the automatic design, 2 the anchor works and 3 the reaction body; 1 and other
    // values do nothing.
    if (Index != 0 && Index != 2 && Index != 3)
        return;
    if (!passesCostFileTest())
        return;
    if (maintenanceValuesMissing()) {
        tellAndOpenEstimateSettings("維持管理工の積算に関する値が未入力です。");
        return;
    }
    // Index 3 skips this test: the relocation and scaffold entries are asked for only on the two
    // paths that start from the anchors.
    if (Index == 0 || Index == 2) {
        const std::string missing = MissingRelocationOrScaffold(case_->RodoChoice);
        if (!missing.empty()) {
            tellAndOpenEstimateSettings(missing);
            return;
        }
    }
    if (Index == 2)
        anchorWorks();
    else if (Index == 3)
        reactionBody();
    else
        automaticDesign();
}

void MainCommands::anchorWorks()
{
    casedata::DesignCase& c = *case_;
    if (p_.Anchors.CheckAncData(c.AnchorDesign) != 0)
        return;
    c.AnchorDesign.bytExtType = 0;
    // Copied after bytExtType is set, so that this assignment alone does not count as an edit made
    // in the window.
    const anchor::typANCINF before = c.AnchorDesign;
    AnchorCalcCase calcCase{c.AnchorDesign,
                            c.AncSelectNumType,
                            c.AncSelectType,
                            c.DesignDataCheck,
                            run_->DesignNelvoData,
                            run_->QuantityBlock,
                            c.HanDesign,
                            c.HanDesign2,
                            run_->HandOverValues,
                            c.RodoChoice.IsIjikanri == -1,
                            p_.Reactions.HanType(),
                            0,
                            accessor_};
    const std::int16_t r = p_.Windows.ShowAnchorCalc(calcCase);
    // The mark is only set here, not cleared, so an unchanged design leaves an earlier mark
    // standing.
    if (!(c.AnchorDesign == before))
        c.CalcWindowEdits = true;
    if (r == kAnchorCalcToSettings) {
        cmdCommon_Click(0);
    } else if (r == kAnchorCalcHandedOver) {
        // Must be in HanDesign before the reaction body starts, because ExecCalc is given that
        // design.
        c.HanDesign.PPlate = p_.Anchors.AncPlateType();
        const std::int16_t code = CheckHanInputValues();
        if (code != kHanInputOk) {
            showHanInputError(code);
            cmdCommon_Click(1);
        } else {
            // Going through cmdAnchor_Click instead of calling reactionBody directly repeats the
            // cost-file and maintenance tests before the reaction body opens.
            cmdAnchor_Click(3);
        }
    } else if (r == kAnchorCalcToQuantities) {
        c.DesignQuantityConditions->IsAshiba = c.RodoChoice.IsAshiba;
        c.DesignQuantityConditions->IsIsetu = c.RodoChoice.IsIsetu;
        OpenfrmSuuryouJyouken();
    }
    // Reached for every close result and after any nested command has returned, so the snapshot
    // includes what those commands changed in AnchorDesign.
    run_->AnchorDesignSnapshot = c.AnchorDesign;
}

void MainCommands::reactionBody()
{
    casedata::DesignCase& c = *case_;
    const std::int16_t code = CheckHanInputValues();
    if (code != kHanInputOk) {
        showHanInputError(code);
        return;
    }
    // Has to come before hanBefore is taken; otherwise the zeroed inputs would look like edits
    // made during the calculation.
    ZeroNegativeInputs(c.HanDesign);
    p_.Estimate.SetFrmOutChoice(c.RodoChoice);
    // The calculation works on this local container, so the case's objects still hold the old
    // values when CheckModify compares them below.
    reaction::DataContener container;
    container.DanmenCommon()->Copy(*c.DesignDanmenCommon);
    container.TekkinRange()->Copy(*c.DesignTekkinRange);
    container.StirrupRange()->Copy(*c.DesignStirrupRange);
    container.SeinouKeisuu()->Copy(*c.DesignSeinouKeisuu);
    container.Uragome()->Copy(*c.DesignUragome);
    const reaction::typHanInf hanBefore = c.HanDesign;
    const reaction::typHan2Inf han2Before = c.HanDesign2;
    c.HanDesign =
        p_.Reactions.ExecCalc(c.HanDesign, c.HanDesign2, reaction::ObjectsOf(container), run_->DesignNelvoData);
    if (!(c.HanDesign == hanBefore) || !(c.HanDesign2 == han2Before) ||
        c.DesignDanmenCommon->CheckModify(*container.DanmenCommon()) ||
        c.DesignTekkinRange->CheckModify(*container.TekkinRange()) ||
        c.DesignStirrupRange->CheckModify(*container.StirrupRange()) ||
        c.DesignSeinouKeisuu->CheckModify(*container.SeinouKeisuu()))
        c.CalcWindowEdits = true;
    // These copies must follow the comparison: once they have run, the old values are gone and no
    // difference could be found.
    c.DesignDanmenCommon->Copy(*container.DanmenCommon());
    c.DesignTekkinRange->Copy(*container.TekkinRange());
    c.DesignStirrupRange->Copy(*container.StirrupRange());
    c.DesignSeinouKeisuu->Copy(*container.SeinouKeisuu());
    // Tested as a bit, so the settings open whenever kReturnOther is set, whatever other bits come
    // with it.
    if ((p_.Reactions.ReturnFlag() & kReturnOther) != 0)
        cmdCommon_Click(1);
    run_->HanDesignSnapshot = c.HanDesign;
}

void MainCommands::automaticDesign()
{
    casedata::DesignCase& c = *case_;
    if (p_.Anchors.CheckAncData(c.AnchorDesign) != 0)
        return;
    const std::int16_t code = CheckHanInputValues();
    if (code != kHanInputOk) {
        showHanInputError(code);
        return;
    }
    // Set before HanDesignSnapshot is taken below, so the snapshot of a new search carries the
    // flag of the layout.
    c.HanDesign.bolShiatuCalcONOFF = c.Layout.LayoutConditions.BearingCalcFlag;
    // Read before the close state is reset to 0, so the choice below rests on the state at entry.
    const bool reopened = p_.Anchors.ReMainfrm_Flag();
    p_.Anchors.SetfrmAnchorClose(0);
    c.AnchorDesign.bytExtType = 0;
    bool shown = false;
    // The kept window comes back only if all three conditions hold. With AutoDesignChanged at -1
    // but DesignChanged also at -1, the else branch starts afresh: both adopted marks and both
    // snapshots are renewed.
    if (c.AutoDesignChanged == -1 && !reopened && c.DesignChanged != -1) {
        shown = p_.AutoCalc.ShowKept();
        if (shown)
            p_.Windows.SetMainWindowEnabled(false);
    } else {
        run_->AnchorAdopted = -1;
        run_->HanAdopted = -1;
        run_->HanDesignSnapshot = c.HanDesign;
        run_->AnchorDesignSnapshot = c.AnchorDesign;
        // A result of 1 keeps the window closed; shown then stays false and the main window keeps
        // its taskbar button.
        if (p_.Anchors.psubChkAnc(c.AnchorDesign) != 1) {
            shown = showAutoCalcWindow();
            if (shown)
                p_.AutoCalc.ClearKekkaList();
        }
    }
    // Only a window that opened may take the main window's place on the taskbar.
    if (shown)
        p_.Windows.RemoveTaskbarButton();
}

// Returns whether the window opened. The main window is disabled only in that case, since
// otherwise the user would be left with no window to work in.
bool MainCommands::showAutoCalcWindow()
{
    run_->FreshSearchResults = 0;
    const bool shown = p_.AutoCalc.Show(case_->AutoDesignChanged == -1);
    if (shown)
        p_.Windows.SetMainWindowEnabled(false);
    return shown;
}

void MainCommands::OpenfrmSuuryouJyouken()
{
    p_.Quantities.ShowQuantityConditions(*case_->DesignQuantityConditions);
}

} // namespace tarvek::shell

/*
 * Runs the retaining-wall anchor calculation and the steel-wale calculation that takes over its
 * results. cmdDodome_Click sets the AlfaLimit values, then either runs the steel wale alone or
 * checks the estimate entries and enters retainingWall. The loop there is driven by the close
 * state kept in the anchor engine: Closed1 is both read and written, and its value decides between
 * cost estimate, conditions form, quantities and stopping. Finally the hand-over file is read into
 * HanDesign, and the steel wale follows only if that succeeded.
 */
#include "main/shell/engine/MainCommands.h"

// The retaining-wall anchors and the steel wale, and the hand-over of their
// anchor design.

#include "main/quantity/engine/BodyRows.h"

#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "main/shell/engine/MainCommandsShared.h"
#include "main/shell/engine/QuantityTransfer.h"
#include "reaction/engine/clsHanryoku.h"

#include <string>

namespace tarvek::shell {

namespace {

// Close states of the anchor result dialog.
constexpr std::int16_t kResultCost = 0;
// Written by the code below to ask for the conditions form again; it is not one of the states that
// first enter the loop.
constexpr std::int16_t kResultReopenConditions = 1;
// The resting state: it neither enters the loop nor keeps it going.
constexpr std::int16_t kResultPlain = 2;
constexpr std::int16_t kResultQuantities = 3;
constexpr std::int16_t kResultMaintenance = 4;

} // namespace

// Takes entry 1 of usrVal, where mnuALimitX_Click puts entry 0 into the same two fields. It
// therefore has to run before each retaining-wall calculation.
void MainCommands::retainingWallLimits()
{
    casedata::DesignCase& c = *case_;
    c.HanDesign.AlfaLimit1 = p_.Anchors.AncLimitGet().pusrM0.usrVal[1].sngLow;
    c.HanDesign.AlfaLimit2 = p_.Anchors.AncLimitGet().pusrM0.usrVal[1].sngUpp;
}

void MainCommands::cmdDodome_Click(std::int16_t Index)
{
    casedata::DesignCase& c = *case_;
    if (Index != 0 && Index != 1)
        return;
    // Only the anchor path needs the cost files; the steel wale (1) runs without them.
    if (Index == 0 && !passesCostFileTest())
        return;
    retainingWallLimits();
    if (Index == 1) {
        bool ok = false;
        c.HanDesign = p_.Reactions.ExecCalcKH(c.HanDesign, c.HanDesign2, ok);
        MarkChangedOnOk(c, ok);
        return;
    }
    estimate::typCOND_CHOICE& r = c.RodoChoice;
    // Answering no leaves both ticks set and does not end the command; the test for missing
    // entries below then sees them as they are.
    if (r.IsIsetu == -1 || r.IsAshiba == -1) {
        if (askYesNo(std::string("土留めアンカー工では、ボーリングマシン移設および足場工の計上はしないため、") + "\n" +
                     "概算工事費設定のチェックを外しますが、よろしいですか？")) {
            r.IsIsetu = 0;
            r.IsAshiba = 0;
        }
    }
    if (maintenanceValuesMissing()) {
        tellAndOpenEstimateSettings("維持管理工の積算に関する値が未入力です。");
        return;
    }
    const std::string missing = MissingRelocationOrScaffold(r);
    if (!missing.empty()) {
        tellAndOpenEstimateSettings(missing);
        return;
    }
    retainingWall();
}

void MainCommands::retainingWall()
{
    casedata::DesignCase& c = *case_;
    anchor::clsAnchor& anchors = p_.Anchors;
    const estimate::typCOND_CHOICE& r = c.RodoChoice;
    c.RetainingDesign.bytExtType = 1;
    // Reset before the form is shown, so a state left by an earlier run cannot enter the loop when
    // the form is cancelled.
    anchors.Closed1(kResultPlain);
    anchors.PosCheckNo(0);
    anchor::DataKeeperForAncDll keeper = anchors.DataKeeper();
    keeper.MainDataAccessor(accessor_);
    p_.Quantities.SetOwnerFormType(2);
    anchors.IsIjikanri(r.IsIjikanri == -1);
    const bool countedByPieces = r.LiftoffCalcType == 1 || r.FixCalcType == 1;
    anchors.DodomeSuihei(countedByPieces);
    anchor::typ_Anc& block = run_->QuantityBlock;
    std::int16_t horizontalForce = 1;
    // Used for the first showing and for each reopening. It passes the current RetainingDesign and
    // stores the result there, so a reopened form starts from the latest design.
    auto conditionsForm = [&](bool* ok) {
        c.RetainingDesign =
            anchors.DataSetting(c.RetainingDesign, c.AncSelectNumType, horizontalForce, c.DesignDataCheck, block,
                                r.TeityakuMethod, r.LiftoffHead, r.FixHead, ok);
    };
    bool ok = false;
    conditionsForm(&ok);
    MarkChangedOnOk(c, ok);
    keeper.ClearFreeLength();
    c.CostCondRecords[1].intFrameNo = quantity::RodoHanTypeOf(p_.Reactions.HanType());
    casedata::ResetDrillingLengths(c.CostCondRecords, c.CostCondCount, false);
    p_.Quantities.SetDefaultDrillingData();

    const auto returnsFromResult = [](std::int16_t closed) {
        return closed == kResultCost || closed == kResultQuantities || closed == kResultMaintenance;
    };
    if (returnsFromResult(anchors.Closed1())) {
        // A cost result becomes a reopen request: the first pass runs the estimate with state 1
        // and then shows the conditions form. If that ends in state 0 again, the end of the pass
        // turns it into 1 and the loop repeats.
        if (anchors.Closed1() == kResultCost)
            anchors.Closed1(kResultReopenConditions);
        p_.Quantities.SetRsiDefaults();
        bool retry = false;
        do {
            keeper.KeepFreeLength();
            // A changed selection needs the drilling lengths and defaults set up again; with the
            // same selection they stay as they stand.
            if (keeper.HasChangedAnchorSelection()) {
                casedata::ResetDrillingLengths(c.CostCondRecords, c.CostCondCount, false);
                p_.Quantities.SetDefaultDrillingData();
            }
            const std::int16_t row = anchors.PosCheckNo();
            run_->JoyRowsStored = 0;
            run_->JoyRowsStored = p_.Rows.StoreJoyRows(run_->JoyRowsStored);
            p_.Quantities.NewFrmOut();
            // With bytHorUnit 0 the interval is used in any case. Otherwise it needs both
            // maintenance and counting by pieces, and 0 is passed when either is absent.
            const bool spacingApplies =
                c.RetainingDesign.usrHor[0].bytHorUnit == 0 || (r.IsIjikanri == -1 && countedByPieces);
            p_.Rows.SetRowSpacing(row, spacingApplies ? c.RetainingDesign.sngHInterval : 0.0f);
            // A quantities request skips the estimate; maintenance runs it with 2 and 2 where the
            // other states use 1 and 0.
            if (anchors.Closed1() != kResultQuantities) {
                const bool maintenance = anchors.Closed1() == kResultMaintenance;
                p_.Quantities.RunCostEstimate(row, maintenance ? 2 : 1, maintenance ? 2 : 0, 2, 0);
            }
            p_.Quantities.ReleaseFrmOut();
            // Puts back the row read at the start of the pass, before a form or calculation uses
            // the engine again.
            anchors.PosCheckNo(row);
            if (anchors.Closed1() == kResultReopenConditions || retry) {
                // A conditions form cancelled without a calculation (the
                // result dialog did not run, so the request is still standing)
                // ends the loop instead of reopening the form for ever.
                anchors.Closed1(kResultReopenConditions);
                bool reopenedOk = false;
                conditionsForm(&reopenedOk);
                if (anchors.Closed1() == kResultReopenConditions && !reopenedOk)
                    anchors.Closed1(kResultPlain);
            } else if (anchors.Closed1() == kResultMaintenance) {
                // Maintenance goes straight back to the calculation without the conditions form;
                // the state read after it decides the next step.
                anchors.ExecCalc(c.RetainingDesign, c.AncSelectNumType, horizontalForce, c.DesignDataCheck,
                                 run_->DesignNelvoData, block);
            }
            if (anchors.Closed1() == kResultCost) {
                anchors.Closed1(kResultReopenConditions);
            } else if (anchors.Closed1() == kResultQuantities) {
                // If ShowSoilClassesOf returns false, the state stays 3 and the loop goes round.
                // retry then makes the next pass reopen the conditions form instead of going
                // straight back to the same question.
                retry = true;
                if (p_.Quantities.ShowSoilClassesOf(c.CostCondRecords, 1)) {
                    TransferDesignToQuantity(c, block, 1);
                    // Filled in before the window opens, because it is given
                    // DesignQuantityConditions.
                    c.DesignQuantityConditions->IsAshiba = r.IsAshiba;
                    c.DesignQuantityConditions->IsIsetu = r.IsIsetu;
                    OpenfrmSuuryouJyouken();
                    anchors.Closed1(kResultPlain);
                }
            }
        } while (anchors.Closed1() == kResultReopenConditions || anchors.Closed1() == kResultQuantities ||
                 anchors.Closed1() == kResultMaintenance);
        anchors.Closed1(kResultPlain);
    }
    // The hand-over supplies inputs of the steel wale, so without it the wale calculation is not
    // started.
    if (ApplyAnchorHandOver() != kHandOverRead)
        return;
    bool steelWaleOk = false;
    c.HanDesign = p_.Reactions.ExecCalcKH(c.HanDesign, c.HanDesign2, steelWaleOk);
}

// Returns the read status. With any status but kHandOverRead, the assignments to HanDesign below
// are skipped.
std::uint8_t MainCommands::ApplyAnchorHandOver()
{
    casedata::DesignCase& c = *case_;
    const std::uint8_t read = ReadHandOverFile(2, p_.Anchors, run_->HandOverValues, c.HanDesign2);
    if (read != kHandOverRead)
        return read;
    const typHandOverValues& v = run_->HandOverValues;
    reaction::typHanInf& han = c.HanDesign;
    // For other units KH_l keeps the value the case already has.
    if (c.RetainingDesign.usrHor[0].bytHorUnit == 0)
        han.KH_l = v.Value2;
    han.KH_alfa = v.Value3;
    han.KH_Td = v.Value4;
    // Value5 and Value6 each feed two fields: PAtsusa and KD_t2 take the first, Shiatsu[2] and
    // KD_u the second. Change each pair together.
    han.PAtsusa = static_cast<float>(v.Value5);
    han.Shiatsu[2] = static_cast<float>(v.Value6);
    han.KD_u = static_cast<float>(v.Value6);
    han.KD_t2 = static_cast<float>(v.Value5);
    han.KD_D = v.Value7;
    han.KD_Dr = v.Value8;
    return read;
}

} // namespace tarvek::shell

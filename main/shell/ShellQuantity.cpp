/*
 * Routes calls from the main window to the cost half or to the quantity dialogs. The cost calls
 * are forwarded unchanged to whichever cost half is set at that moment, while the soil classes,
 * the conditions form and the catalogue window are opened here. The conditions form works on one
 * shared context, filled in the constructor except for its case pointer, which is refreshed at
 * each request. The results window's quantity command chains these steps: soil classes, transfer
 * of the chosen pattern, conditions form, with a refusal at either of the first two ending it.
 */
#include "main/shell/ShellQuantity.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "main/cadlink/engine/ConectXML.h"
#include "main/cadlink/server/LinkQuantityInbox.h"
#include "main/quantity/engine/AncDataRefer.h"
#include "main/quantity/engine/CostBridge.h"
#include "main/quantity/engine/SoilClasses.h"
#include "main/quantity/forms/QuantityDialogs.h"
#include "main/quantity/forms/frmSuuryouJyouken.h"
#include "main/results/engine/ResultTransfer.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/engine/MainCommands.h"
#include "main/shell/forms/ShellExplanations.h"

#include <QApplication>

namespace tarvek::shell {

namespace {

// The catalogue reset and reload the main window's anchor reset uses.
class QuantityCatalogueHost final : public quantity::AncDataReferHost {
public:
    QuantityCatalogueHost(const AppPaths& paths, anchor::clsAnchor* anchors) : paths_(&paths), anchors_(anchors) {}
    std::optional<std::string> RestoreFactoryFiles(const std::vector<std::string_view>& names) override
    {
        // The factory folder is the first argument and the user's folder the second; both end in
        // the same subfolder, so the names apply to either side.
        return RestoreFileSet(paths_->factoryDataDir() / "DividoDova" / "AncDB00",
                              paths_->userDataDir() / "DividoDova" / "AncDB00", names);
    }
    bool ReloadCatalogues() override
    {
        // Without an anchor library there is nothing to reload, and that counts as success.
        if (anchors_ == nullptr)
            return true;
        // Invalidation has to come before the load, so that the load does not start from
        // catalogues still held as valid.
        anchors_->Catalogs().Invalidate();
        return anchors_->DataInit_LoadAnchorMDB();
    }

private:
    const AppPaths* paths_;
    anchor::clsAnchor* anchors_;
};

} // namespace

ShellQuantity::ShellQuantity(const AppPaths& paths, ShellQuantityParts parts)
    : paths_(paths.programDir(), paths.factoryDataDir(), paths.userDataDir()), parts_(std::move(parts)),
      standIn_(std::make_unique<QuantityCostBridgeStandIn>(*parts_.Sink))
{
    // Without estimate settings costFiles_ stays empty and the context's Settings becomes null.
    if (parts_.Estimate)
        costFiles_ = std::make_unique<EstimateCostFiles>(*parts_.Estimate);
    context_.State = &state_;
    context_.Rodo = parts_.Rodo;
    context_.Settings = costFiles_.get();
    context_.Catalogues = quantity::CatalogueFiles{paths_.userDataDir() / "DividoDova" / "AncDB00"};
    // Without an inbox of the caller's the open conditions form takes what
    // the CAD program sends to the local link's slot.
    if (parts_.Inbox == nullptr) {
        ownInbox_ = std::make_unique<cadlink::LinkQuantityInbox>();
        parts_.Inbox = ownInbox_.get();
    }
    context_.Inbox = parts_.Inbox;
    context_.ExplanationsFolder = ShellExplanations::FolderOf(paths_);
    // Read from the caller's object because paths_ was built from the program, factory and user
    // folders alone.
    context_.TemporaryFolder = paths.temporaryDir();
    context_.Sink = parts_.Sink;
}

ShellQuantity::~ShellQuantity() = default;

quantity::forms::QuantityFormContext& ShellQuantity::Context()
{
    // Set at every call, so a form gets the case that is current when it opens, or null when there
    // is no program case.
    context_.Case = parts_.Case ? &parts_.Case->Case() : nullptr;
    return context_;
}

AnchorCalcCostBridge& ShellQuantity::costHalf()
{
    // Decided per call, so SetCostHalf takes effect from the next command on. The cast gives both
    // branches one type, letting the expression yield a reference.
    return parts_.CostHalf ? *parts_.CostHalf : static_cast<AnchorCalcCostBridge&>(*standIn_);
}

void ShellQuantity::SetFrameTypeOfRows(std::int16_t rows, std::int16_t hanType)
{
    costHalf().SetFrameTypeOfRows(rows, hanType);
}
void ShellQuantity::ResetDrillingLengths()
{
    costHalf().ResetDrillingLengths();
}
void ShellQuantity::SetDefaultDrillingData()
{
    costHalf().SetDefaultDrillingData();
}
void ShellQuantity::SetOwnerFormType(std::int16_t type)
{
    costHalf().SetOwnerFormType(type);
}
void ShellQuantity::SetRsiDefaults()
{
    costHalf().SetRsiDefaults();
}
void ShellQuantity::StoreJoyRows()
{
    costHalf().StoreJoyRows();
}
void ShellQuantity::NewFrmOut()
{
    costHalf().NewFrmOut();
}
void ShellQuantity::RunCostEstimate(std::int16_t row, std::int16_t kind, std::int16_t mode, std::int16_t source,
                                    std::int16_t option)
{
    costHalf().RunCostEstimate(row, kind, mode, source, option);
}
void ShellQuantity::ReleaseFrmOut()
{
    costHalf().ReleaseFrmOut();
}
bool ShellQuantity::ShowSoilClasses()
{
    // Answered here and not by the cost half: it opens the dialog on the case's own cost rows with
    // a count of 1.
    if (!parts_.Case)
        return false;
    return ShowSoilClassesOf(parts_.Case->Case().CostCondRecords, 1);
}
void ShellQuantity::TransferDesignToQuantity(const anchor::typ_Anc& block)
{
    costHalf().TransferDesignToQuantity(block);
}

bool ShellQuantity::ShowQuantityConditions(casedata::CDataSuuryouJyouken& conditions)
{
    return quantity::forms::frmSuuryouJyouken::ShowForm(parts_.Parent ? parts_.Parent() : nullptr, conditions,
                                                        Context());
}

bool ShellQuantity::ShowSoilClassesOf(casedata::CostCondTable& rows, std::int16_t count)
{
    if (!parts_.Case)
        return false;
    quantity::SoilClassesSession session(parts_.Case->Case().DrillClassOfSoil, rows, count);
    // The dialog's -1 becomes true; any other result is false, which stops the quantity command in
    // QuantityLaterWindows::Open.
    return quantity::forms::DlgSuuryouDoshitsu::ShowForm(parts_.Parent ? parts_.Parent() : nullptr, session) == -1;
}

void ShellQuantity::ShowAncDataRefer()
{
    // Declared before refer, which uses it, so that it is destroyed after it.
    QuantityCatalogueHost host(paths_, parts_.Anchors);
    quantity::AncDataRefer refer({paths_.userDataDir() / "DividoDova" / "AncDB00", paths_.userDataDir() / "DividoDova"},
                                 host, *parts_.Sink);
    quantity::forms::DlgAncDataRefer::Show(parts_.Parent ? parts_.Parent() : nullptr, refer);
}

bool ShellQuantity::ReadQuantityXml(const std::filesystem::path& file, casedata::CDataSuuryouJyouken& conditions)
{
    return cadlink::ConectXML::ReadQuantityXml(file, conditions, *parts_.Sink);
}

void QuantityLaterWindows::Open(results::LaterWindow window, int patternIndex)
{
    if (window != results::LaterWindow::Quantity) {
        others_->Open(window, patternIndex);
        return;
    }
    casedata::DesignCase& c = case_->Case();
    // A false answer ends the command before the transfer, leaving the quantity conditions as they
    // were.
    if (!quantity_->ShowSoilClassesOf(c.CostCondRecords, 1))
        return;
    // The transfer takes the pattern number one higher than the index given here, so index 0 is
    // passed as 1.
    if (!results::TransferResultToQuantity(c, c.SearchTables, patternIndex + 1, &quantity::BousyokuTypeOf, *sink_))
        return;
    quantity_->ShowQuantityConditions(*c.DesignQuantityConditions);
}

} // namespace tarvek::shell

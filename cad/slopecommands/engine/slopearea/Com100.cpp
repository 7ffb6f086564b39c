/*
 * Runs the slope-area command: the dialog works on the library's block array, and how it closes
 * decides the next step. Adding to the drawing fills m_pPlaceList from the builders for placing;
 * taking from it waits for a selection, and SetSelectEnter then has the figures recognized and
 * runs OnCommandChoice again. The default builders read their layers from the library's settings,
 * so the dialog's changes must be stored there before a list is built.
 */
#include "cad/slopecommands/engine/slopearea/Com100.h"

#include "cad/slopecommands/engine/common/LibraryMessage.h"
#include "cad/slopecommands/engine/slopearea/AreaTables.h"
#include "cad/slopecommands/engine/slopearea/DevelopmentDrawing.h"
#include "cad/slopecommands/engine/slopearea/FigureRecognition.h"

#include "common/NotAvailable.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>

namespace tarvek::cad::slope {

// The builders capture this, which stays valid because the library can be neither copied nor
// moved.
SlopeAreaLibrary::SlopeAreaLibrary() : windows(std::make_shared<StandInSlopeAreaWindows>())
{
    // The layers are the command's settings (what the dialogs last left).
    builders.makeDevelopment = [this](CBlockArray& blocks, HostView&) {
        return MakeDevelopment(blocks, SlopeAreaLayersOf(settings));
    };
    builders.makeAreaTables = [this](CBlockArray& blocks, HostView& host) {
        std::string refusal;
        std::unique_ptr<CMyObList> tables = MakeAreaTables(blocks, SlopeAreaLayersOf(settings), &refusal);
        // A refused row count gives a message and a null list, so the caller places nothing for
        // it.
        if (!refusal.empty())
            Say(refusal, host);
        // An empty table is nothing to place.
        if (tables && tables->GetCount() == 0)
            tables.reset();
        return tables;
    };
    builders.recognizeFigures = [this](CBlockArray& blocks, HostView& host, CMyObList* figures, CMyObList* tables,
                                       bool append) {
        // Looks the builder up when called, so recognition uses whichever table builder is
        // installed by then, and gets null when there is none.
        const AreaTableMaker makeTables = [this, &host](CBlockArray& b) {
            return builders.makeAreaTables ? builders.makeAreaTables(b, host) : nullptr;
        };
        const RecognitionOutcome outcome =
            RecognizeFigures(blocks, &host.GetDocumentManage(), figures, tables, settings, host.GetLineTypes(),
                             append ? RecognitionTarget::Append : RecognitionTarget::ReplaceCurrent, makeTables);
        for (const std::string& text : outcome.messages)
            Say(text, host);
    };
}

SlopeAreaLibrary::~SlopeAreaLibrary() = default;

void SlopeAreaLibrary::Say(const std::string& text, HostView& host) const
{
    ShowLibraryMessage(messages, MessageIcon::Information, text, &host);
}

SlopeAreaDialogClose StandInSlopeAreaWindows::RunSlopeAreaDialog(SlopeAreaLibrary&, HostView& host)
{
    host.ShowGuideText(std::string(kWindowNotAvailableText));
    return SlopeAreaDialogClose::Closed;
}

CCom100::CCom100(std::shared_ptr<SlopeAreaLibrary> library, const HostStrings& strings)
    : library_(std::move(library)), guides_{strings.Get(kGuideSlopeAreaDialog), strings.Get(kGuidePlaceFirstList),
                                            strings.Get(kGuidePlaceSecondList)}
{
    SetSelectRequest(0);
}

CCom100::~CCom100() = default;

void CCom100::OnCommandChoice()
{
    DispGuideString(guides_[0]);
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    SlopeAreaLibrary& lib = *library_;
    // Fitted before the load, so that the block array takes over line type numbers already matched
    // to this host's table.
    if (CLTypeArray* lineTypes = host->GetLineTypes())
        FitCom100LinetypesToTable(lib.settings, *lineTypes);
    LoadCom100Settings(lib.trBlockArray, lib.settings, host->GetLineTypes());

    const SlopeAreaDialogClose close = lib.windows->RunSlopeAreaDialog(lib, *host);

    // However it closed: the settings dialogs may have changed the array's
    // settings block, and the next run starts from them.
    StoreCom100Settings(lib.trBlockArray, lib.settings);
    // Renewed after each run because FitCom100LinetypesToTable rebuilds a number from its string
    // when a later table does not hold that number.
    if (lib.trBlockArray.lTypeTable)
        SetCom100LinetypeProfileStr(lib.settings, *lib.trBlockArray.lTypeTable);
    ReSetEnough();

    if (close == SlopeAreaDialogClose::AddToDrawing) {
        // The command can come through here again after a selection, so lists left from before are
        // dropped first.
        for (auto& slot : m_pPlaceList)
            slot.reset();
        // Counts the filled slots, so they have no gap: with the drawing off and the table on, the
        // table takes slot 0 and n ends at 1.
        std::size_t n = 0;
        auto build = [&](const SlopeAreaBuilders::ListBuilder& builder) {
            if (!builder)
                return;
            std::unique_ptr<CMyObList> list = builder(lib.trBlockArray, *host);
            if (!list)
                return;
            list->SetStop(0);
            m_pPlaceList[n++] = std::move(list);
        };
        if (lib.s_bAddDevelopment == 1)
            build(lib.builders.makeDevelopment);
        if (lib.s_bAddTable == 1)
            build(lib.builders.makeAreaTables);
        if (n > 0)
            AddCT();
        else
            OnEntryStroke();
    } else if (close == SlopeAreaDialogClose::TakeFromDrawing) {
        // The host lets the user select and calls SetSelectEnter.
        SetSelectRequest(1);
        // Leaves without OnEntryStroke, which would end the command while it still waits for the
        // selection.
        return;
    } else {
        OnEntryStroke();
    }
    SetMoveStat(0);
}

void CCom100::SetSelectEnter()
{
    // The selection is taken: the host leaves its selection mode, so that a
    // placing that follows is not taken for another pick.
    SetSelectRequest(0);
    // Only the blocks are wanted here, hence no lists; false replaces the current block instead of
    // appending new ones.
    if (library_->builders.recognizeFigures && GetHostTargetWnd())
        library_->builders.recognizeFigures(library_->trBlockArray, *GetHostTargetWnd(), nullptr, nullptr, false);
    OnCommandChoice();
}

void CCom100::GetGuideString(std::string& text) const
{
    // The clamp keeps the index inside the three texts: a count of 3 still shows the last one.
    text = guides_[static_cast<std::size_t>(std::clamp(GetCT(), 0, 2))];
}

} // namespace tarvek::cad::slope

/*
 * Moves frame data between three places: the drawing's tables, the dialog state kept in the
 * library, and the control model the window paints. Opening fills state and model from the current
 * table, or first writes a fresh reading into that table. After that, edits to the grids stay in
 * the model until StoreToTable carries them into the table and the state, so choosing another
 * table, picking from the drawing and closing all store before they change the selection or the
 * exit action. Operations on the tables copy them at the start and compare at the end, and only a
 * difference marks the drawing modified.
 */
#include "cad/slopecommands/engine/cribquantity/FrameQuantitySession.h"

#include "cad/slopecommands/engine/cribframe/Com103.h"
#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/FrameReading.h"
#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Pullout.h"

#include <algorithm>
#include <cstddef>

namespace tarvek::cad::slope {

namespace {

// Text that is empty or all blanks gives an empty string; blanks inside are kept, so " A 1 "
// becomes "A 1".
std::string frameSessionTrim(const std::string& text)
{
    constexpr const char* kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

const char* frameSessionMark(bool on)
{
    return on ? kFrameMarkOn : kFrameMarkOff;
}

// Only the exact mark counts as on: any other cell text, an empty one included, reads as unmarked.
bool frameSessionIsMarked(const std::string& cell)
{
    return cell == kFrameMarkOn;
}

// A rounding method Marume45 takes (0 up, 1 half up, 2 down); any other
// copy rounds half up rather than failing the copy.
int frameSessionMethod(int method)
{
    return method >= 0 && method <= 2 ? method : 1;
}

} // namespace

FrameQuantitySession::FrameQuantitySession(FrameQuantityLibrary& library, FrameLengthLibrary& frameLength,
                                           CribFrameLibrary& cribFrame, CribQuantityLibrary& conditions, HostView& host)
    : library_(library), frameLength_(frameLength), cribFrame_(cribFrame), conditions_(conditions), host_(host)
{
    // A session serves the host's drawing: whatever tables an earlier one
    // left are not used.
    TakeTables();
}

// --- the tables ------------------------------------------------------------------

void FrameQuantitySession::TakeTables()
{
    // Asked again each time: a list kept from an earlier run may belong to a
    // drawing that has been closed since.
    library_.dialog.table = host_.GetCom105Table();
    // Called for its effect alone: it brings the list just taken into a valid state before
    // anything reads it.
    Tables();
}

// While the host has no list, the library's detached one stands in, so callers never test for a
// null pointer. The list is put in order again on every call, which is why the other methods come
// through here instead of using the pointer directly.
CCom105table& FrameQuantitySession::Tables()
{
    CCom105table& tables = library_.dialog.table ? *library_.dialog.table : library_.detached;
    // Must come before the selection is checked: falling back to index 0 needs at least one table
    // in the list.
    tables.PrepareOneData();
    // The selection is not stored with the drawing: a list read from a file
    // may hold fewer tables than the selection left by another drawing.
    if (tables.nCurSel < 0 || tables.nCurSel >= static_cast<int>(tables.datas.size()))
        tables.nCurSel = 0;
    return tables;
}

// The reference is to the table itself, so writing through it changes the drawing's data. It
// follows nCurSel as it stands at the call and has to be fetched again once the selection changes
// or tables are added or removed.
CCom105data& FrameQuantitySession::CurrentTable()
{
    return *Tables().GetCurDataPtr();
}

// The caller takes the copy before its first change. Storing controls that nobody edited then
// compares equal and sends no notice. The detached list belongs to no drawing, so its changes are
// never reported.
void FrameQuantitySession::MarkModifiedSince(const CCom105table& before)
{
    if (!library_.dialog.table)
        return;
    if (!(*library_.dialog.table == before))
        host_.TableModified(1);
}

FrameTableSource FrameQuantitySession::TableSource()
{
    const FrameQuantityDialogState& d = library_.dialog;
    FrameTableSource source;
    // This is the address of the live table, not a copy, so the source is meant for use while that
    // table stays in place.
    source.table = &CurrentTable();
    source.bracket = d.bracket;
    source.addTable = d.addTable;
    source.totalLength = d.lengthTotal;
    source.totalKakko = d.kakkoTotal;
    source.digits1 = frameLength_.settings.nKETA1;
    source.digits2 = frameLength_.settings.nKETA2;
    return source;
}

// --- what the command uses ---------------------------------------------------------

FrameQuantityDialogResult FrameQuantitySession::Run()
{
    // The opening runs even when there is no window to show: state and tables are then those of an
    // opened dialog although the answer is Cancel.
    Open();
    if (!library_.windows)
        return FrameQuantityDialogResult::Cancel;
    return library_.windows->RunFrameQuantityDialog(*this);
}

void FrameQuantitySession::Open()
{
    TakeTables();
    const CCom105table before = Tables();
    opened_ = true;
    // Not following a selection, the dialog shows the drawing's current
    // table as it is: its frames' totals and its counts, not those a former
    // run left (of another table, or of a drawing closed since), which the
    // table would otherwise be drawn and stored with.
    if (library_.exitAction != kFrameExitPick)
        TakeTableShown();
    // After a pick this also moves the reading into the current table, so opening the dialog can
    // itself change the drawing's data; the copy taken above catches that.
    FillFromTable();
    ShowSelectionMessage();
    // StoreToTable writes these four back into the frame-length settings. They have to be loaded
    // before any store, or values left by an earlier dialog would overwrite the settings.
    FrameQuantityDialogState& d = library_.dialog;
    d.digits1 = frameLength_.settings.nKETA1;
    d.digits2 = frameLength_.settings.nKETA2;
    d.rounding1 = frameLength_.settings.nMARUME1;
    d.rounding2 = frameLength_.settings.nMARUME2;
    d.addTable = library_.rememberedAddTable;
    // FillFromTable loaded the check boxes before the remembered choice reached the state, so they
    // are loaded a second time.
    LoadControls();
    SelectTableBalloons();
    MarkModifiedSince(before);
}

void FrameQuantitySession::ReadSelection(const CMyObList& group)
{
    TakeTables();
    const double radius = MainAnchorRadius(cribFrame_.dAncDiameter, host_.GetCurrentProperty(2));
    // The namespace qualifier is needed: inside the class the plain name finds this member
    // function, which hides the free one.
    const FrameReading reading = slope::ReadSelection(group, radius);
    FrameQuantityDialogState& d = library_.dialog;
    d.circles = reading.counts.nCircles;
    d.gridPoints = reading.counts.nKoushiten;
    d.mainAnchors = reading.counts.nMainAnc;
    d.subAnchors = reading.counts.nSubAnc;
    d.pullouts = reading.counts.nPullouts;
    d.accepted = reading.counts.nAccepted;
    d.lengthTotal = reading.totalLength;
    d.kakkoTotal = reading.totalKakko;
    d.kind = reading.kind;
    // Set afresh here, whereas edits in the list can only raise it.
    library_.maxDecimals = reading.maxDecimals;
    d.picks.clear();
    for (std::size_t k = 0; k < reading.picks.size(); ++k) {
        const CPulloutBalloon& balloon = PickedBalloon(group, reading, k);
        // The reading lists its picks already ordered by balloon text, so the rows built from them
        // appear in that order. The entity name is what later ties a row back to its balloon.
        d.picks.push_back(
            {balloon.GetLineText().GetString(), balloon.GetBalloonText().GetString(), balloon.GetEntName()});
    }
}

void FrameQuantitySession::ClearPicks()
{
    library_.dialog.picks.clear();
}

// Two kinds are consulted: the dialog's decides whether the length total is registered at all, the
// current table's decides which field receives it. The counts come from the state, not the grid,
// so this relies on Ok having stored the grid first.
void FrameQuantitySession::RegisterAfterOk()
{
    const FrameQuantityDialogState& d = library_.dialog;
    WAKU_INPUTDATA& input = conditions_.m_inputData;
    if (d.registerGridPoints == 1)
        input.gridPoints = d.gridPoints;
    if (d.kind != kFrameKindNone) {
        const int kind = CurrentTable().nKind;
        if (kind == kFrameKindHorizontal)
            input.horizontalLength = d.lengthTotal;
        else if (kind == kFrameKindVertical)
            input.verticalLength = d.lengthTotal;
        else
            input.totalLength = d.lengthTotal;
    }
    if (d.registerMainAnchors == 1)
        input.mainAnchors = d.mainAnchors;
    if (d.registerSubAnchors == 1)
        input.subAnchors = d.subAnchors;
}

// --- the rules -----------------------------------------------------------------------

void FrameQuantitySession::ShowSelectionMessage()
{
    const FrameQuantityDialogState& d = library_.dialog;
    FrameReadingCounts counts;
    counts.nCircles = d.circles;
    counts.nKoushiten = d.gridPoints;
    counts.nMainAnc = d.mainAnchors;
    counts.nSubAnc = d.subAnchors;
    counts.nPullouts = d.pullouts;
    counts.nAccepted = d.accepted;
    model_.message = SelectionMessage(counts);
}

void FrameQuantitySession::LoadControls()
{
    const FrameQuantityDialogState& d = library_.dialog;
    model_.bracketCheck = d.bracket;
    model_.addTableCheck = d.addTable;
}

// An accepted count of zero on entry means that the totals are to come from the table, which is
// why TakeTableShown sets it to zero. After a pick the data flows the other way: picks and counts
// from the state are written into the table before the list is built from it.
void FrameQuantitySession::FillFromTable()
{
    FrameQuantityDialogState& d = library_.dialog;
    CCom105data& table = CurrentTable();
    // Kept because d.accepted may be replaced below, while the marks and the kind are judged by
    // the value on entry.
    const int acceptedAtStart = d.accepted;
    const int gridPointsAtStart = d.gridPoints;

    const std::array<int, 3> counts{d.gridPoints, d.mainAnchors, d.subAnchors};
    std::array<int*, 3> flags{&d.registerGridPoints, &d.registerMainAnchors, &d.registerSubAnchors};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // A count is marked for registering only when it exceeds the accepted balloons. With 5
        // balloons, 12 grid points, 6 main anchors and 2 sub anchors, the first two are marked and
        // the third is not. For a table shown from the drawing the limit is 0, so every positive
        // count is marked.
        const bool marked = counts[i] > acceptedAtStart && counts[i] != 0;
        model_.counts[i] = {std::to_string(counts[i]), frameSessionMark(marked)};
        *flags[i] = marked ? 1 : 0;
    }

    const bool totalsOfTable = d.accepted == 0;
    if (totalsOfTable) {
        d.accepted = static_cast<int>(table.GetLenSize());
        d.lengthTotal = table.GetTotalLength(0);
        d.kakkoTotal = table.GetTotalLength(1);
    }
    if (d.accepted == 0) {
        model_.summary.clear();
        d.kind = kFrameKindNone;
    } else {
        model_.summary = FormatSummary(d.accepted, d.lengthTotal, library_.maxDecimals);
    }
    // More grid points than balloons means the reading is not treated as one of frames: 8 points
    // with 5 balloons give kFrameKindNone, 5 with 5 leave the kind as read. The table's own nKind
    // is not overwritten by kFrameKindNone below.
    if (gridPointsAtStart > acceptedAtStart)
        d.kind = kFrameKindNone;
    model_.radio = d.kind;

    d.bracket = 0;
    const bool following = library_.exitAction == kFrameExitPick;
    // A selection without an accepted balloon (only circles, say) brings
    // counts but no frames: the table keeps its frames, which the summary
    // shows, rather than being emptied under it.
    if (following && !d.picks.empty()) {
        // The frames are replaced as a whole: earlier marks and edited texts go, and every new row
        // starts as counted.
        table.lengths.clear();
        for (const FrameQuantityPick& pick : d.picks) {
            Com105length frame;
            const auto [first, second] = SplitLineText(pick.lineText);
            frame.strLength = first;
            frame.strKakkoLength = second;
            frame.strNo = frameSessionTrim(pick.balloonText);
            frame.bUse = 1;
            frame.strEntName = pick.entName;
            // One pick with a second row is enough to show the bracket column for the whole table.
            if (!frame.strKakkoLength.empty())
                d.bracket = 1;
            table.lengths.push_back(std::move(frame));
        }
        if (d.kind != kFrameKindNone)
            table.nKind = d.kind;
    } else {
        d.bracket = table.IsUseKakko();
    }
    // Done even when no balloon was accepted, so a selection of circles alone still updates the
    // table's counts.
    if (following) {
        // The counts read go with the table (saved with the drawing), so the
        // table shows them again.
        table.nKoushiten = d.gridPoints;
        table.nMainAnc = d.mainAnchors;
        table.nSubAnc = d.subAnchors;
    }

    // Has to precede the summing below, because SumCountedRows reads the rows of the model and not
    // those of the table.
    FillList();
    // A table shown from the drawing totals its counted frames only, as the
    // drawn table and the registered totals count them: a frame whose "●"
    // was taken off stays out of the total when the table is shown again.
    if (totalsOfTable && d.accepted != 0)
        SumCountedRows(false);
    model_.bracketColumnHidden = d.bracket == 0;
    model_.copyToBracketsEnabled = d.bracket != 0;
    LoadControls();
}

// Rebuilds the selector and the list from the tables and drops the texts that stood in the model,
// so edits worth keeping must be stored beforehand.
void FrameQuantitySession::FillList()
{
    CCom105table& tables = Tables();
    model_.tableNames.clear();
    for (const CCom105data& data : tables.datas)
        model_.tableNames.push_back(data.strName);
    model_.currentTable = tables.nCurSel;
    const CCom105data& table = CurrentTable();
    model_.list.clear();
    for (const Com105length& frame : table.lengths)
        model_.list.push_back({frame.strNo, frame.strLength, frame.strKakkoLength, frameSessionMark(frame.bUse != 0)});
    // A kind that matches no button gives -1, which StoreToTable also writes to the table when no
    // button is set.
    model_.radio = table.nKind >= 0 && table.nKind <= kFrameKindNone ? table.nKind : -1;
}

// The destination is whichever table is selected now. A caller that changes nCurSel must store
// first, or the rows on show would land in the newly selected table. The length totals are not
// recomputed here.
void FrameQuantitySession::StoreToTable()
{
    // Only what the window shows is stored: a session that never opened has
    // no controls to store from.
    if (!opened_)
        return;
    FrameQuantityDialogState& d = library_.dialog;
    CCom105data& table = CurrentTable();
    // Rows beyond the shorter of the two lists are left alone, so no index runs past either end.
    // Entity names are not in the grid and stay as they were.
    const std::size_t rows = std::min(model_.list.size(), table.lengths.size());
    for (std::size_t r = 0; r < rows; ++r) {
        Com105length& frame = table.lengths[r];
        frame.strNo = frameSessionTrim(model_.list[r][0]);
        frame.strLength = frameSessionTrim(model_.list[r][1]);
        frame.strKakkoLength = frameSessionTrim(model_.list[r][2]);
        frame.bUse = frameSessionIsMarked(model_.list[r][3]) ? 1 : 0;
    }
    table.nKind = model_.radio >= 0 && model_.radio <= kFrameKindNone ? model_.radio : -1;
    frameLength_.settings.nKETA1 = d.digits1;
    frameLength_.settings.nKETA2 = d.digits2;
    frameLength_.settings.nMARUME1 = d.rounding1;
    frameLength_.settings.nMARUME2 = d.rounding2;
    // Typed counts become numbers only here. The register flags are not read from the marks, since
    // CountCellClicked keeps flag and mark in step.
    d.gridPoints = ReadLeadingInt(model_.counts[0][0]);
    d.mainAnchors = ReadLeadingInt(model_.counts[1][0]);
    d.subAnchors = ReadLeadingInt(model_.counts[2][0]);
    // The counts go with the table, as the frames do.
    table.nKoushiten = d.gridPoints;
    table.nMainAnc = d.mainAnchors;
    table.nSubAnc = d.subAnchors;
    d.bracket = model_.bracketCheck != 0 ? 1 : 0;
    d.addTable = model_.addTableCheck != 0 ? 1 : 0;
}

void FrameQuantitySession::UpdateTotals()
{
    SumCountedRows(true);
}

// Only marked rows enter either total, and GetNumberPart strips the text around each number.
// Marked rows "2.50" with "(2.5)" and "1.25" with "(1.3)" give totals of 3.75 and 3.8; with
// raiseDecimals the summary then has at least 2 decimals.
void FrameQuantitySession::SumCountedRows(bool raiseDecimals)
{
    FrameQuantityDialogState& d = library_.dialog;
    d.lengthTotal = 0.0;
    d.kakkoTotal = 0.0;
    long counted = 0;
    for (const auto& row : model_.list) {
        if (!frameSessionIsMarked(row[3]))
            continue;
        ++counted;
        const std::string length = GetNumberPart(row[1]);
        d.lengthTotal += ReadLeadingNumber(length);
        // Never lowered: changing 1.125 to 1.1 leaves the summary at three decimals until another
        // selection is read.
        if (raiseDecimals)
            library_.maxDecimals = std::max(library_.maxDecimals, CountDecimals(length));
        d.kakkoTotal += ReadLeadingNumber(GetNumberPart(row[2]));
    }
    model_.summary = counted > 0 ? FormatSummary(counted, d.lengthTotal, library_.maxDecimals) : std::string();
}

void FrameQuantitySession::SelectTableBalloons()
{
    FrameQuantityDialogState& d = library_.dialog;
    const CCom105data& table = CurrentTable();
    CObjManage& manage = host_.GetDocumentManage();
    for (const Com105length& frame : table.lengths)
        manage.SetSnapFromName(frame.strEntName);
    // These counts agree by construction, so the message reports neither foreign circles nor
    // unreadable texts. A table of 4 frames with 6 grid points, 2 main anchors and 0 sub anchors
    // gives 8 circles and 4 leaders.
    d.pullouts = d.accepted = static_cast<int>(table.GetLenSize());
    d.gridPoints = table.nKoushiten;
    d.mainAnchors = table.nMainAnc;
    d.subAnchors = table.nSubAnc;
    d.circles = d.gridPoints + d.mainAnchors + d.subAnchors;
    ShowSelectionMessage();
}

// The dialog's counts, totals and kind become those of the current table
// (the counts grid shows the table's own counts, so that storing the grid
// never hands one table's counts to another).
void FrameQuantitySession::TakeTableShown()
{
    FrameQuantityDialogState& d = library_.dialog;
    const CCom105data& table = CurrentTable();
    d.accepted = 0;
    d.kind = table.nKind;
    d.gridPoints = table.nKoushiten;
    d.mainAnchors = table.nMainAnc;
    d.subAnchors = table.nSubAnc;
}

// Shows the current table whole, as choosing it in the selector does.
void FrameQuantitySession::ShowCurrentTable()
{
    TakeTableShown();
    // Must be reset before the fill: left at kFrameExitPick, FillFromTable would write the old
    // picks into the table just chosen.
    library_.exitAction = kFrameExitNone;
    FillFromTable();
    SelectTableBalloons();
}

// --- the actions ---------------------------------------------------------------------

void FrameQuantitySession::NewTable()
{
    const CCom105table before = Tables();
    // Saves the grid into the table being left, before AddData and the new selection change what
    // CurrentTable returns.
    StoreToTable();
    CCom105table& tables = Tables();
    // The result less one serves as the index of the new table.
    tables.nCurSel = tables.AddData() - 1;
    ShowCurrentTable();
    MarkModifiedSince(before);
}

void FrameQuantitySession::SelectTable(int index)
{
    if (index < 0 || index >= static_cast<int>(Tables().datas.size()))
        return;
    const CCom105table before = Tables();
    // Choosing the table already shown is not filtered out: its edits are stored and it is then
    // shown afresh.
    StoreToTable();
    Tables().nCurSel = index;
    ShowCurrentTable();
    MarkModifiedSince(before);
}

void FrameQuantitySession::RenameTable()
{
    if (!library_.windows)
        return;
    const CCom105table before = Tables();
    // The dialog edits a copy, so cancelling leaves the table's name untouched.
    std::string name = CurrentTable().strName;
    if (!library_.windows->RunRenameDialog(name))
        return;
    CurrentTable().strName = name;
    FillList();
    MarkModifiedSince(before);
}

void FrameQuantitySession::DeleteTable()
{
    if (!library_.windows)
        return;
    const CCom105table before = Tables();
    Message question;
    const std::string name = CurrentTable().strName;
    question.text = kFrameDeleteQuestion;
    // The question text must contain "%s": without it find returns npos and replace throws
    // std::out_of_range.
    question.text.replace(question.text.find("%s"), 2, name);
    question.caption = kFrameDeleteCaption;
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    question.defaultAnswer = MessageAnswer::No;
    if (library_.windows->Ask(question) != MessageAnswer::Yes)
        return;
    CCom105table& tables = Tables();
    const int current = tables.nCurSel;
    // The grid is not stored beforehand, because its rows go with the table.
    tables.RemoveData(static_cast<unsigned>(current));
    if (tables.datas.empty()) {
        tables.PrepareOneData();
        tables.nCurSel = 0;
    } else {
        // The selection moves to the table before the deleted one. Deleting index 2 of three shows
        // index 1; deleting index 0 shows the table that followed, which is now at 0.
        tables.nCurSel = current == 0 ? 0 : current - 1;
    }
    // The next table is shown whole (its counts, totals and brackets too):
    // left with the deleted table's counts in the grid, the next store would
    // give them to it.
    ShowCurrentTable();
    MarkModifiedSince(before);
}

void FrameQuantitySession::ClearAll()
{
    if (!library_.windows)
        return;
    Message question;
    question.text = kFrameClearQuestion;
    question.caption = kFrameClearCaption;
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    question.defaultAnswer = MessageAnswer::No;
    if (library_.windows->Ask(question) != MessageAnswer::Yes)
        return;
    const CCom105table before = Tables();
    Tables().Init();
    FillList();
    // Takes the accepted count from the cleared table, so that FillFromTable below draws its
    // totals from that table and not from an earlier reading.
    SelectTableBalloons();
    // Together with forgetting the picks, this must happen before FillFromTable, which would
    // otherwise fill the cleared table with the last selection.
    library_.exitAction = kFrameExitNone;
    ClearPicks();
    FillFromTable();
    FillList();
    MarkModifiedSince(before);
}

FrameDialogStep FrameQuantitySession::PickFromDrawing()
{
    const CCom105table before = Tables();
    // The grid's edits go into the table before the dialog closes: the
    // reading that follows replaces its frames only when it accepts some.
    StoreToTable();
    host_.GetDocumentManage().ResetSnapAll();
    // With this value the next Open keeps the counts and totals read from the drawing, and
    // FillFromTable writes them into the table.
    library_.exitAction = kFrameExitPick;
    MarkModifiedSince(before);
    return FrameDialogStep::CloseCancel;
}

FrameDialogStep FrameQuantitySession::Ok()
{
    const CCom105table before = Tables();
    StoreToTable();
    // Kept in the library beyond this session, and Open restores the check box from it. Close and
    // PickFromDrawing leave it alone, so a changed choice is remembered only after OK.
    library_.rememberedAddTable = library_.dialog.addTable;
    library_.exitAction = kFrameExitAddTable;
    MarkModifiedSince(before);
    return FrameDialogStep::CloseOk;
}

FrameDialogStep FrameQuantitySession::Close()
{
    const CCom105table before = Tables();
    // Cancelling does not undo edits: the grid is stored just as it is for OK.
    StoreToTable();
    library_.exitAction = kFrameExitClose;
    MarkModifiedSince(before);
    return FrameDialogStep::CloseCancel;
}

// Unlike RegisterAfterOk, this sets the separateLengths switch and ignores the dialog's kind. A
// total of 12.5 in a horizontal table sets horizontalLength to 12.5 and the switch to 1, while
// verticalLength keeps its earlier value.
void FrameQuantitySession::RegisterLengthTotal()
{
    const CCom105table before = Tables();
    StoreToTable();
    WAKU_INPUTDATA& input = conditions_.m_inputData;
    const double total = library_.dialog.lengthTotal;
    const int kind = CurrentTable().nKind;
    if (kind == kFrameKindHorizontal) {
        input.horizontalLength = total;
        input.separateLengths = 1;
    } else if (kind == kFrameKindVertical) {
        input.verticalLength = total;
        input.separateLengths = 1;
    } else {
        input.totalLength = total;
        input.separateLengths = 0;
    }
    MarkModifiedSince(before);
}

void FrameQuantitySession::RegisterCounts()
{
    const CCom105table before = Tables();
    // Storing first turns the typed texts into numbers, so a count typed just before is the one
    // registered. An unmarked count leaves the earlier value in the conditions; it does not reset
    // it to zero.
    StoreToTable();
    const FrameQuantityDialogState& d = library_.dialog;
    WAKU_INPUTDATA& input = conditions_.m_inputData;
    if (d.registerGridPoints == 1)
        input.gridPoints = d.gridPoints;
    if (d.registerMainAnchors == 1)
        input.mainAnchors = d.mainAnchors;
    if (d.registerSubAnchors == 1)
        input.subAnchors = d.subAnchors;
    MarkModifiedSince(before);
}

std::string FrameQuantitySession::ClipboardText() const
{
    std::string out;
    const auto appendRow = [&](const std::array<std::string, 4>& row) {
        bool firstField = true;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Index 2 counts from zero and is the bracketed length, the same column the window
            // hides.
            if (c == 2 && model_.bracketColumnHidden)
                continue;
            if (!firstField)
                out += '\t';
            out += row[c];
            firstField = false;
        }
        out += '\n';
    };
    // Heading 0 is the grid's corner and is left out, so headings 1 to 4 line up with the four
    // cells of a row.
    appendRow({kFrameListHeadings[1], kFrameListHeadings[2], kFrameListHeadings[3], kFrameListHeadings[4]});
    for (const auto& row : model_.list)
        appendRow(row);
    return out;
}

// Overwrites the bracketed text of every row, counted or not. The parentheses are part of the cell
// text; GetNumberPart drops them when summing, so "(2.5)" counts as 2.5.
void FrameQuantitySession::CopyLengthsToBrackets()
{
    const FrameQuantityDialogState& d = library_.dialog;
    // Digits and rounding method are brought into range for the formatting only, and the state
    // keeps its values: 20 digits are used as 15, method 7 as 1.
    const int digits = ClampDecimals(d.digits2);
    for (auto& row : model_.list) {
        const double value = ReadLeadingNumber(row[1]);
        row[2] = "(" + FormatRoundedNumber(value, digits, digits, frameSessionMethod(d.rounding2), 0) + ")";
    }
    UpdateTotals();
}

void FrameQuantitySession::LabelSettings()
{
    if (!library_.windows)
        return;
    FrameQuantityDialogState& d = library_.dialog;
    // The dialog works on this copy, so cancelling changes nothing. Accepted digits and roundings
    // reach the frame-length settings with the next StoreToTable.
    FrameLabelStyles styles{d.digits1, d.digits2, d.rounding1, d.rounding2, d.lineType1, d.lineType2};
    if (!library_.windows->RunLabelStylesDialog(styles, host_.GetLineTypes()))
        return;
    d.digits1 = styles.digits1;
    d.digits2 = styles.digits2;
    d.rounding1 = styles.rounding1;
    d.rounding2 = styles.rounding2;
    d.lineType1 = styles.lineType1;
    d.lineType2 = styles.lineType2;
}

// Hiding the column leaves its texts and their total in place, so switching it on again shows the
// same values.
void FrameQuantitySession::SetBracket(bool on)
{
    model_.bracketCheck = on ? 1 : 0;
    FrameQuantityDialogState& d = library_.dialog;
    d.bracket = model_.bracketCheck;
    d.addTable = model_.addTableCheck;
    model_.bracketColumnHidden = d.bracket == 0;
    model_.copyToBracketsEnabled = d.bracket != 0;
}

// Changes the model only; the state follows at the next SetBracket or StoreToTable.
void FrameQuantitySession::SetAddTable(bool on)
{
    model_.addTableCheck = on ? 1 : 0;
}

// Choosing kFrameKindNone blanks the summary but leaves the totals in the state, and it also stops
// ListCellClicked from toggling marks. Choosing another kind sums the rows again.
void FrameQuantitySession::ChooseKind(int kind)
{
    if (kind < kFrameKindHorizontal || kind > kFrameKindNone)
        return;
    library_.dialog.kind = kind;
    model_.radio = kind;
    if (kind == kFrameKindNone)
        model_.summary.clear();
    else
        UpdateTotals();
}

void FrameQuantitySession::ListCellClicked(int col, int row)
{
    if (col != 4 || row < 1 || row > static_cast<int>(model_.list.size()))
        return;
    if (library_.dialog.kind == kFrameKindNone)
        return;
    // Grid rows and columns count from 1, with row 0 holding the headings, so grid column 4 is
    // cell 3 here.
    std::string& cell = model_.list[static_cast<std::size_t>(row - 1)][3];
    cell = frameSessionIsMarked(cell) ? kFrameMarkOff : kFrameMarkOn;
    UpdateTotals();
}

void FrameQuantitySession::ListCellChanged(int col, int row, const std::string& text)
{
    if (col < 1 || col > 4 || row < 1 || row > static_cast<int>(model_.list.size()))
        return;
    const auto r = static_cast<std::size_t>(row - 1);
    model_.list[r][static_cast<std::size_t>(col - 1)] = text;
    // A bracketed length typed changes the bracketed total the table is
    // drawn with, as a length does.
    if (col == 3) {
        UpdateTotals();
        return;
    }
    if (col != 2)
        return;
    // A length that is not positive is replaced by the one read from the drawing. Typing "0" into
    // a row whose pick reads "3.25" over "(3.30)" brings back "3.25"; without a matching pick the
    // typed text stays.
    if (ReadLeadingNumber(text) <= 0.0) {
        const FrameQuantityDialogState& d = library_.dialog;
        const CCom105data& table = CurrentTable();
        // Only a row that came from that pick gets its text back: after a
        // switch of tables the picks belong to another table's rows. The
        // length is the first row of the leader's text, as the row took it.
        if (r < d.picks.size() && r < table.lengths.size() && table.lengths[r].strEntName == d.picks[r].entName)
            model_.list[r][1] = frameSessionTrim(SplitLineText(d.picks[r].lineText).first);
    }
    UpdateTotals();
}

// Mark and flag are switched together: the window shows the mark, while the registering methods
// read only the flag.
void FrameQuantitySession::CountCellClicked(int col, int row)
{
    if (col != 2 || row < 1 || row > 3)
        return;
    FrameQuantityDialogState& d = library_.dialog;
    std::array<int*, 3> flags{&d.registerGridPoints, &d.registerMainAnchors, &d.registerSubAnchors};
    const auto r = static_cast<std::size_t>(row - 1);
    std::string& cell = model_.counts[r][1];
    const bool on = !frameSessionIsMarked(cell);
    cell = frameSessionMark(on);
    *flags[r] = on ? 1 : 0;
}

void FrameQuantitySession::CountCellChanged(int col, int row, const std::string& text)
{
    if (col != 1 || row < 1 || row > 3)
        return;
    // Only the text is kept; it is read as a number when the grid is stored.
    model_.counts[static_cast<std::size_t>(row - 1)][0] = text;
}

} // namespace tarvek::cad::slope

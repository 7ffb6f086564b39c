#include "anchorcalc/engine/TendonMasterSession.h"

#include "anchorcalc/engine/CatalogSave.h"
#include "anchorcalc/engine/TendonMasterGrid.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basDB_NAME.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "common/Cp932Field.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>
#include <initializer_list>
#include <set>

namespace tarvek::anchor {
namespace tendon_master {
namespace {

constexpr std::string_view kInputCaption = "入力エラー";

std::optional<Message> DesignationProblem(const std::string& name)
{
    const std::optional<std::string> problem =
        cp932::fieldRefusal(name, "呼び名「" + name + "」", kTendonDesignationBytes);
    if (!problem)
        return std::nullopt;
    return Message{*problem, std::string(kInputCaption), MessageIcon::Exclamation};
}

// subClearRow: everything the row stood for goes, except its key and the
// values the grid does not clear.
void ClearTendon(typTENDONINF& rec)
{
    typTENDONINF cleared;
    cleared.intCode = rec.intCode;
    cleared.intMeCode = rec.intMeCode;
    cleared.intStCode = rec.intStCode;
    cleared.intNum = rec.intNum;
    cleared.strFlg = "0";
    cleared.intN = rec.intN;
    cleared.sngSslDs = rec.sngSslDs;
    cleared.sngSslF = rec.sngSslF;
    cleared.sngSslShiatutai = rec.sngSslShiatutai;
    cleared.intOpcL = rec.intOpcL;
    cleared.intOpcS = rec.intOpcS;
    rec = cleared;
}

// The reply's load: kgf to tf or N to kN with one decimal, truncated.
std::string ReplyLoad(std::string text)
{
    std::erase(text, ' ');
    if (text.empty())
        return std::string(kCadLinkMissingNumber);
    return vb::CStr(vb::Int(vb::Val(text) / 100.0) / 10.0);
}

// The session's form state that a failed switch puts back.
struct Shown {
    TendonEditorState editor;
    std::int16_t tendonType;
    TendonMasterView view;
    std::int16_t prevListIndex;
    std::array<std::int32_t, 2> tenLd;
    std::array<std::int32_t, 2> surLd;
};

// subGetNameRecord: 0 read, 1 none (the row is cleared and keyed), -1 the
// catalogue failed (its box shown).
std::int16_t ReadNameRow(AnchorState& state, MessageSink& sink, const typNAMEKEY& key)
{
    basDB_NAME::NameDb db(state.CatalogFolder(), sink);
    if (!db.OpenNameDB())
        return -1;
    std::int16_t result = -1;
    const std::int16_t selected = db.SelectNames(key, key);
    if (selected == 0) {
        typNAMEINF row;
        basDB_NAME::ClearNameRecord(row);
        row.intCode = key.intCode;
        row.intMeCode = key.intMeCode;
        state.TendonEditor.CurNameRow = row;
        result = 1;
    } else if (selected > 0) {
        typNAMEINF row;
        if (db.ReadNextName(row) == kReadDone) {
            state.TendonEditor.CurNameRow = row;
            result = 0;
        }
    }
    db.CloseNameDB();
    return result;
}

} // namespace
} // namespace tendon_master

// Compiled on its own (see anchorcalc/CMakeLists.txt): the helpers' names
// stay in this file.
using namespace tendon_master;

// ---- the session ---------------------------------------------------------------------

class TendonMasterSessionAccess {
public:
    // Reads the type state.SelectedTendonType of the steel on display into
    // the tendon rows and the view; with readNames also the steel's plate
    // and nut names. False when it could not (the catalogue's box, or
    // refusal).
    static bool fillType(TendonMasterSession& s, TendonMasterView& view, bool readNames,
                         std::optional<Message>& refusal)
    {
        AnchorState& state = s.state_;
        TendonEditorState& editor = state.TendonEditor;
        basDB_TENDON::TendonDb db(state.CatalogFolder(), s.sink_, &state.CatalogChanges);
        TendonSpreadModel fill = basS1::FillTendonSpread(state, 1, view.Grid.RowCount, db);
        if (fill.Result < 0) {
            refusal = fill.Refusal;
            return false;
        }
        const typTMSTINF& steel = At(state.Methods.MethodTable, editor.CurSteelRow, "MethodTable");
        const typTMSTSTA& entry = At(steel.usrSta, state.SelectedTendonType, "usrSta");
        editor.CurPlateNo = entry.intPlateNo;
        editor.CurNutNo = entry.intNutNo;
        s.steelTenLd_ = entry.lngTenLd;
        s.steelSurLd_ = entry.lngSurLd;
        if (readNames && ReadNameRow(state, s.sink_, {s.methodFamily_, steel.intMeCode}) < 0)
            return false;

        // The grid: the fill's columns 1, 2, 3 and 6, then the editor's own.
        view.Grid.RowCount = fill.RowCount;
        view.Grid.Rows.assign(static_cast<std::size_t>(fill.RowCount), BlankGridRow());
        for (std::size_t r = 0; r < fill.Rows.size() && r < view.Grid.Rows.size(); ++r) {
            auto& cells = view.Grid.Rows[r].Cells;
            const auto& filled = fill.Rows[r].Cells;
            for (const int c : {kColFlag, kColName, kColPerimeter, kColRemain}) {
                const std::string& text = filled[static_cast<std::size_t>(c - 1)].Text;
                if (c != kColFlag || !text.empty())
                    cells[static_cast<std::size_t>(c - 1)].Text = text;
            }
        }
        ShowUnitColumns(editor, view.Grid, s.unit_, s.methodFamily_);

        // The plate and nut lists select the type's numbers; an unlisted
        // number takes the first entry, whose number the type then uses.
        PlateNutListsModel lists = basS1::FillPlateNutCombos(state, 2);
        view.Plates = *lists.Plate;
        view.Nuts = *lists.Nut;
        editor.CurPlateNo = NumberOfEntry(editor.PlateNoList, view.Plates, view.Plates.SelectedIndex);
        editor.CurNutNo = NumberOfEntry(editor.NutNoList, view.Nuts, view.Nuts.SelectedIndex);
        ShowPlate(editor, view.Grid);
        ShowNut(editor, view.Grid);
        return true;
    }

    // Shows the steel at listIndex, type 0.
    static bool loadSteel(TendonMasterSession& s, std::int16_t listIndex, TendonMasterView& view,
                          std::optional<Message>& refusal)
    {
        AnchorState& state = s.state_;
        TendonEditorState& editor = state.TendonEditor;
        editor.CurSteelRow = At(editor.SteelRowMap, listIndex, "SteelRowMap");
        const typTMSTINF& steel = At(state.Methods.MethodTable, editor.CurSteelRow, "MethodTable");
        view.SteelIndex = listIndex;
        view.Types = TypeOptionsOf(steel);
        state.SelectedTendonType = 0;
        return fillType(s, view, true, refusal);
    }

    static Shown snapshot(const TendonMasterSession& s)
    {
        return {s.state_.TendonEditor, s.state_.SelectedTendonType, s.view_, s.prevListIndex_, s.steelTenLd_,
                s.steelSurLd_};
    }

    static void restore(TendonMasterSession& s, const Shown& shown)
    {
        s.state_.TendonEditor = shown.editor;
        s.state_.SelectedTendonType = shown.tendonType;
        s.view_ = shown.view;
        s.prevListIndex_ = shown.prevListIndex;
        s.steelTenLd_ = shown.tenLd;
        s.steelSurLd_ = shown.surLd;
    }

    static void style(TendonMasterSession& s)
    {
        StyleView(s.state_, s.view_, s.methodFamily_, s.unit_, s.steelTenLd_, s.steelSurLd_, s.opened_);
    }

    // The step of a change that stays on the steel and type shown: the
    // view, styled anew.
    static TendonStep restyled(TendonMasterSession& s)
    {
        style(s);
        TendonStep step;
        step.View = s.view_;
        return step;
    }

    // The plate or nut of its list's selected entry into the editor and the
    // grid.
    static TendonStep showNameChoice(TendonMasterSession& s, NameKind kind)
    {
        TendonEditorState& editor = s.state_.TendonEditor;
        if (kind == NameKind::Plate) {
            editor.CurPlateNo = NumberOfEntry(editor.PlateNoList, s.view_.Plates, s.view_.Plates.SelectedIndex);
            ShowPlate(editor, s.view_.Grid);
        } else {
            editor.CurNutNo = NumberOfEntry(editor.NutNoList, s.view_.Nuts, s.view_.Nuts.SelectedIndex);
            ShowNut(editor, s.view_.Grid);
        }
        return restyled(s);
    }

    // The view of a kind without steels: nothing to choose, edit or save.
    static void showNothing(TendonMasterSession& s)
    {
        s.opened_ = false;
        TendonMasterView& view = s.view_;
        view.SteelIndex = 0;
        view.Types = TendonTypeOptions{};
        view.Types.Selected = -1;
        view.Grid.Rows.assign(static_cast<std::size_t>(std::max<std::int16_t>(view.Grid.RowCount, 0)), BlankGridRow());
        view.Plates = NameListModel{{std::string(kUnregisteredEntry)}, 0};
        view.Nuts = view.Plates;
        s.steelTenLd_ = {};
        s.steelSurLd_ = {};
    }

    // Saves before the user leaves what is shown; false (step filled in)
    // when the switch must not happen.
    static bool saveBeforeSwitch(TendonMasterSession& s, TendonStep& step)
    {
        // The CAD link's chooser cannot change anything, so it has nothing
        // to save; a write there could only fail.
        if (s.state_.CadLinkMode)
            return true;
        TendonMasterSession::SaveResult saved = s.Save();
        if (saved.Status == kWriteDone)
            return true;
        step.Status = saved.Refusal ? TendonStepStatus::Refused : TendonStepStatus::SaveFailed;
        step.Refusal = std::move(saved.Refusal);
        step.View = s.view_;
        return false;
    }
};

using Access = TendonMasterSessionAccess;

TendonMasterOpening TendonMasterSession::Open(std::int16_t kindIndex)
{
    const MethodTableState& m = state_.Methods;
    if (kindIndex < 0 || kindIndex >= m.MethodHeadCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: MethodHeadIndex");
    state_.EditorIndex = kindIndex;
    unit_ = state_.UnitFlag == 1 ? 1 : 0;
    state_.SelectedTendonType = 0;
    loading_ = true;
    opened_ = false;
    view_ = TendonMasterView{};
    view_.Grid.RowCount = kTendonGridDesignedRows;
    view_.Grid.Rows.assign(kTendonGridDesignedRows, BlankGridRow());

    TendonMasterOpening opening;
    const typMethodTableRow& head =
        At(m.MethodTable, At(m.MethodHeadIndex, kindIndex, "MethodHeadIndex"), "MethodTable");
    opening.Caption = std::string(kTendonTitlePrefix) + head.strMeName;
    opening.CadLink = state_.CadLinkMode;
    methodFamily_ = head.intCode;
    if (state_.CadLinkMode)
        state_.CadLinkReply.clear();

    std::int16_t index = 0;
    opening.Steels = basS1::FillTendonCombo(state_, index);
    steelNames_ = opening.Steels.Items;
    prevListIndex_ = index;
    if (opening.Steels.HasSteels) {
        TendonMasterView view = view_;
        if (Access::loadSteel(*this, index, view, opening.Refusal)) {
            view_ = std::move(view);
            opened_ = true;
        } else {
            opening.Failed = true;
        }
    } else {
        Access::showNothing(*this);
    }
    Access::style(*this);
    opening.View = view_;
    loading_ = false;
    return opening;
}

TendonStep TendonMasterSession::ChooseSteel(std::int16_t listIndex)
{
    TendonStep step;
    if (state_.TendonEditor.SteelRowMap.empty()) { // the list reads "(未登録)"
        step.Status = TendonStepStatus::Unchanged;
        step.View = view_;
        return step;
    }
    At(state_.TendonEditor.SteelRowMap, listIndex, "SteelRowMap");
    if (!loading_ && opened_) {
        const bool userKind = methodFamily_ == kUserKindCode;
        if (!userKind && listIndex == prevListIndex_) {
            step.Status = TendonStepStatus::Unchanged;
            step.View = view_;
            return step;
        }
        if (!userKind) {
            if (std::optional<Message> missing = CheckNames()) {
                step.Status = TendonStepStatus::NamesMissing;
                step.Refusal = std::move(missing);
                step.View = view_;
                return step;
            }
        }
        if (!Access::saveBeforeSwitch(*this, step))
            return step;
    }
    const Shown before = Access::snapshot(*this);
    loading_ = true;
    TendonMasterView view = view_;
    if (Access::loadSteel(*this, listIndex, view, step.Refusal)) {
        view_ = std::move(view);
        prevListIndex_ = listIndex;
        opened_ = true;
    } else {
        // Back to the steel that was shown: its rows and entries are still
        // the session's, so nothing typed is lost and nothing else is saved.
        Access::restore(*this, before);
        step.Status = TendonStepStatus::FillFailed;
    }
    loading_ = false;
    Access::style(*this);
    step.View = view_;
    return step;
}

TendonStep TendonMasterSession::ChooseType(std::int16_t type)
{
    if (type < 0 || type >= kTmstTypeCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: steel type");
    TendonStep step;
    if (loading_ || !opened_) {
        state_.SelectedTendonType = type;
        step.View = view_;
        return step;
    }
    if (type == state_.SelectedTendonType && type == view_.Types.Selected) {
        step.Status = TendonStepStatus::Unchanged;
        step.View = view_;
        return step;
    }
    if (!Access::saveBeforeSwitch(*this, step))
        return step;
    const Shown before = Access::snapshot(*this);
    state_.SelectedTendonType = type;
    TendonMasterView view = view_;
    view.Types.Selected = type;
    if (Access::fillType(*this, view, false, step.Refusal)) {
        view_ = std::move(view);
    } else {
        Access::restore(*this, before);
        step.Status = TendonStepStatus::FillFailed;
    }
    Access::style(*this);
    step.View = view_;
    return step;
}

TendonStep TendonMasterSession::ChoosePlate(std::int16_t listIndex)
{
    view_.Plates.SelectedIndex = listIndex;
    return Access::showNameChoice(*this, NameKind::Plate);
}

TendonStep TendonMasterSession::ChooseNut(std::int16_t listIndex)
{
    view_.Nuts.SelectedIndex = listIndex;
    return Access::showNameChoice(*this, NameKind::Nut);
}

TendonStep TendonMasterSession::SetUnit(std::int16_t unit)
{
    if (unit != 0 && unit != 1)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: unit system");
    unit_ = unit;
    ShowUnitColumns(state_.TendonEditor, view_.Grid, unit_, methodFamily_);
    return Access::restyled(*this);
}

// ---- entries -------------------------------------------------------------------------

TendonCellEdit TendonMasterSession::EditCell(int column, int row, std::string_view entered)
{
    if (column < 1 || column > kTendonGridColumns)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: grid column");
    if (row < 1 || row > view_.Grid.RowCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: grid row");
    TendonEditorState& editor = state_.TendonEditor;
    typTENDONINF& rec = At(editor.TendonRows, row - 1, "TendonRows");
    TendonGridRow& gridRow = At(view_.Grid.Rows, row - 1, "grid rows");
    TendonGridCell& cell = gridRow.Cells[static_cast<std::size_t>(column - 1)];
    const std::string flagBefore = gridRow.Cells[kColFlag - 1].Text;
    TendonCellEdit edit;
    auto finish = [&]() {
        edit.CellText = cell.Text;
        edit.TickChanged = gridRow.Cells[kColFlag - 1].Text != flagBefore;
        edit.Row = gridRow;
        return edit;
    };

    if (state_.CadLinkMode)
        return finish(); // the chooser's grid is locked

    if (column == kColFlag) {
        // Only a row with a designation can be a calculation target.
        if (IsNamedTendonSlot(rec)) {
            rec.strFlg = vb::Val(entered) != 0.0 ? "1" : "0";
            edit.Accepted = true;
        } else {
            rec.strFlg = "0";
        }
        cell.Text = rec.strFlg;
        return finish();
    }
    if (column == kColName) {
        std::string name = text::RTrim(entered);
        if (!name.empty()) {
            if ((edit.Refusal = DesignationProblem(name))) {
                cell.Text = text::RTrim(rec.strName);
                return finish();
            }
            if (!IsNamedTendonSlot(rec)) {
                gridRow.Cells[kColFlag - 1].Text = "1";
                rec.strFlg = "1";
            }
            rec.strName = name;
            cell.Text = name;
        } else if (IsNamedTendonSlot(rec)) {
            ClearTendon(rec);
            gridRow = BlankGridRow();
            edit.RowCleared = true;
        } else {
            cell.Text.clear();
        }
        edit.Accepted = true;
        return finish();
    }
    if (column == kColYield && (methodFamily_ == 4 || methodFamily_ == 5))
        return finish(); // no yield load for these kinds

    const EntryRange range = RangeOf(column, unit_);
    const std::string_view text = text::TrimSpaces(entered);
    if (basAnchor::CheckInputValue(range.name, text, range.minimum, range.maximum, 0, range.format,
                                   state_.LastInputMessage, sink_) == basAnchor::kInputValid) {
        StoreCell(column, text, unit_, editor, rec);
        edit.Accepted = true;
    } else {
        edit.Refusal = Message{state_.LastInputMessage, std::string(kInputCaption), MessageIcon::Exclamation};
    }
    // The value stored (the one kept when the entry was refused).
    cell.Text = StoredCellText(column, rec, unit_, editor);
    return finish();
}

PerStrandEdit TendonMasterSession::EditPerStrand(PerStrandBox box, std::string_view entered)
{
    const bool tensile = box == PerStrandBox::TensileLoad;
    std::array<std::int32_t, 2>& kept = tensile ? steelTenLd_ : steelSurLd_;
    const std::size_t u = static_cast<std::size_t>(unit_);
    const std::string_view text = text::TrimSpaces(entered);
    PerStrandEdit edit;
    if (state_.CadLinkMode) { // the boxes are disabled
        edit.BoxText = NumberText(kept[u]);
        return edit;
    }
    if (basAnchor::CheckInputValue(tensile ? "引張荷重" : "降伏荷重", text, 1.0f,
                                   static_cast<float>(kTendonLoadMaximum[u]), 0, "0", state_.LastInputMessage,
                                   sink_) != basAnchor::kInputValid) {
        edit.Refusal = Message{state_.LastInputMessage, std::string(kInputCaption), MessageIcon::Exclamation};
        edit.BoxText = vb::Format(static_cast<double>(kept[u]), "0");
        return edit;
    }
    kept[u] = basAnchor::ToLong(text);
    edit.Accepted = true;
    edit.BoxText = text.empty() ? std::string() : vb::Format(static_cast<double>(kept[u]), "0");
    (tensile ? view_.PerStrand.TensileText : view_.PerStrand.YieldText) = edit.BoxText;
    return edit;
}

std::optional<Message> TendonMasterSession::CheckNames() const
{
    const TendonEditorState& editor = state_.TendonEditor;
    for (std::size_t i = 0; i < editor.TendonRows.size(); ++i) {
        // Only a row that stands for a stored tendon must keep a name: the
        // blank rows of a type without tendons are no tendons.
        if (editor.TendonRowHeld[i] && !IsNamedTendonSlot(editor.TendonRows[i]))
            return Message{std::string(kMissingDesignationMessage), "", MessageIcon::Information};
    }
    return std::nullopt;
}

// ---- OK, Cancel and the CAD-link reply ------------------------------------------------

TendonAccept TendonMasterSession::Accept(std::int16_t activeRow)
{
    TendonAccept accept;
    if (state_.CadLinkMode) {
        accept.Reply = CadLinkReply(activeRow);
        accept.Close = true;
        return accept;
    }
    if (opened_ && methodFamily_ != kUserKindCode) {
        if (std::optional<Message> missing = CheckNames()) {
            accept.Status = TendonStepStatus::NamesMissing;
            accept.Refusal = std::move(missing);
            return accept;
        }
    }
    SaveResult saved = Save();
    if (saved.Status != kWriteDone) {
        // The dialog stays open on what it shows; nothing typed is lost.
        accept.Status = saved.Refusal ? TendonStepStatus::Refused : TendonStepStatus::SaveFailed;
        accept.Refusal = std::move(saved.Refusal);
        return accept;
    }
    accept.Close = true;
    return accept;
}

void TendonMasterSession::Cancel(bool cadLinkCancel)
{
    if (state_.CadLinkMode && cadLinkCancel)
        state_.CadLinkReply = std::string(kCadLinkCanceled);
}

std::string TendonMasterSession::CadLinkReply(std::int16_t activeRow)
{
    std::string reply;
    if (activeRow < 1) {
        reply = kCadLinkCanceled;
    } else {
        try {
            if (!opened_ || activeRow > view_.Grid.RowCount)
                throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: grid row");
            const TendonGridRow& row = At(view_.Grid.Rows, activeRow - 1, "grid rows");
            const auto text = [&](int c) { return row.Cells[static_cast<std::size_t>(c - 1)].Text; };
            const auto field = [&](std::string_view value) {
                reply += value;
                reply += ',';
            };
            field(text::TrimSpaces(At(steelNames_, prevListIndex_, "steel list")));
            const TendonTypeOptions& types = view_.Types;
            field(types.Visible[0] && types.Selected >= 0 ? At(types.Captions, types.Selected, "type captions")
                                                          : std::string());
            field(text(kColName));
            const std::string perimeter = text(kColPerimeter);
            field(!view_.Grid.Columns[kColPerimeter - 1].Visible || perimeter.empty() ? kCadLinkMissingNumber
                                                                                      : perimeter);
            std::string diameter(kCadLinkMissingNumber);
            if (activeRow <= kTendonRowCapacity) {
                const typTMSTINF& steel =
                    At(state_.Methods.MethodTable, state_.TendonEditor.CurSteelRow, "MethodTable");
                const int k = vb::CInt(vb::Val(At(steel.usrSta, state_.SelectedTendonType, "usrSta").strSakuF));
                const std::int16_t mm =
                    At(state_.TendonEditor.TendonRows[static_cast<std::size_t>(activeRow - 1)].intSaku, k, "TD_SAKU");
                if (mm != 0)
                    diameter = vb::CStr(static_cast<int>(mm));
            }
            field(diameter);
            field(ReplyLoad(text(kColTensile)));
            field(ReplyLoad(text(kColYield)));
        } catch (const VbError&) {
            sink_.show(Message{std::string(kCadLinkReplyFailedMessage), "", MessageIcon::None});
            reply = kCadLinkCanceled;
        }
    }
    state_.CadLinkReply = reply;
    return reply;
}

// ---- saving --------------------------------------------------------------------------

TendonMasterSession::SaveResult TendonMasterSession::Save()
{
    SaveResult result;
    if (!opened_)
        return result; // nothing on display
    result.Status = kWriteFailed;
    TendonEditorState& editor = state_.TendonEditor;
    const auto refuse = [&](std::string text) {
        result.Refusal = Message{std::move(text), "テンドン規格", MessageIcon::Exclamation};
        return result;
    };
    // Rows that are not the whole type would delete the stored rest.
    if (!editor.TendonRowsComplete)
        return refuse("この鋼材種別のテンドンは一部しか読み込まれていないため、保存できません。");

    std::set<std::string> seen;
    for (const typTENDONINF& rec : editor.TendonRows) {
        if (!IsNamedTendonSlot(rec))
            continue;
        const std::string name = text::RTrim(rec.strName);
        if (std::optional<Message> problem = DesignationProblem(name)) {
            result.Refusal = std::move(problem);
            return result;
        }
        if (!seen.insert(name).second)
            return refuse("呼び名「" + name + "」が同じ鋼材種別に2つあります。\r呼び名を変更してください。");
    }

    typMethodTableRow& steelRow = At(state_.Methods.MethodTable, editor.CurSteelRow, "MethodTable");
    const std::int16_t type = state_.SelectedTendonType;
    typTMSTINF method = steelRow;
    typTMSTSTA& entry = At(method.usrSta, type, "usrSta");
    entry.intPlateNo = editor.CurPlateNo;
    entry.intNutNo = editor.CurNutNo;
    entry.lngTenLd = steelTenLd_;
    entry.lngSurLd = steelSurLd_;

    // The named rows in grid order, numbered from 0.
    TendonRowArray rows = editor.TendonRows;
    std::vector<typTENDONINF> written;
    std::int16_t n = 0;
    for (typTENDONINF& rec : rows) {
        if (!IsNamedTendonSlot(rec))
            continue;
        rec.intCode = methodFamily_;
        rec.intMeCode = steelRow.intMeCode;
        rec.intStCode = type;
        rec.intNum = n++;
        written.push_back(rec);
    }

    static constexpr CatalogFile kFiles[] = {CatalogFile::Tmst, CatalogFile::Tendon};
    if (SaveCatalogFiles(state_.CatalogFolder(), kFiles, sink_, &state_.CatalogChanges, [&](CatalogSaveRows& save) {
            save.SaveTmst(method);
            for (const typTENDONINF& rec : written)
                save.SaveTendon(rec);
            // Every stored number after the last one written goes, gaps or
            // not.
            save.DeleteTendonsFrom({methodFamily_, steelRow.intMeCode, type, n});
        }) != kWriteDone)
        return result;

    // Committed: the table and the rows follow the files.
    steelRow.usrSta[static_cast<std::size_t>(type)] = entry;
    editor.TendonRows = rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        editor.TendonRowHeld[i] = IsNamedTendonSlot(rows[i]);
    editor.TendonRowCount = n;
    result.Status = kWriteDone;
    return result;
}

// ---- sub-dialogs ---------------------------------------------------------------------

TendonStep TendonMasterSession::ApplySubDialogRows(const TendonRowArray& edited)
{
    TendonStep step;
    TendonEditorState& editor = state_.TendonEditor;
    switch (view_.Sub.Dialog) {
    case TendonSubDialog::Seee:
        editor.TendonRows = AcceptSeeeEdits(editor.TendonRows, edited);
        break;
    case TendonSubDialog::MethodValues:
        editor.TendonRows = AcceptTendonEdits(editor.TendonRows, edited, view_.Sub.MethodDialog);
        break;
    default:
        step.Status = TendonStepStatus::Unchanged;
        break;
    }
    step.View = view_;
    return step;
}

TendonStep TendonMasterSession::NamesChanged(NameKind kind, const NameListModel& list)
{
    (kind == NameKind::Plate ? view_.Plates : view_.Nuts) = list;
    return Access::showNameChoice(*this, kind);
}

TendonStep TendonMasterSession::SteelsChanged()
{
    TendonStep step;
    TendonEditorState& editor = state_.TendonEditor;
    const bool wasShown = opened_;
    const std::int16_t shownRow = editor.CurSteelRow;
    const TendonEditorState before = editor;
    std::int16_t index = prevListIndex_;
    TendonComboModel steels = basS1::FillTendonCombo(state_, index);
    steelNames_ = steels.Items;

    const auto kept = std::ranges::find(editor.SteelRowMap, shownRow);
    if (wasShown && steels.HasSteels && kept != editor.SteelRowMap.end()) {
        // The steel on display is still listed: it stays, with its entries.
        const std::vector<std::int16_t> map = editor.SteelRowMap;
        editor = before;
        editor.SteelRowMap = map;
        prevListIndex_ = static_cast<std::int16_t>(kept - editor.SteelRowMap.begin());
        view_.SteelIndex = prevListIndex_;
        steels.SelectedIndex = prevListIndex_;
    } else if (steels.HasSteels) {
        // The steel that was shown is gone; nothing of it can be saved.
        loading_ = true;
        TendonMasterView view = view_;
        if (Access::loadSteel(*this, index, view, step.Refusal)) {
            view_ = std::move(view);
            prevListIndex_ = index;
            opened_ = true;
        } else {
            Access::showNothing(*this);
            step.Status = TendonStepStatus::FillFailed;
        }
        loading_ = false;
    } else {
        prevListIndex_ = 0;
        Access::showNothing(*this);
    }
    Access::style(*this);
    step.Steels = std::move(steels);
    step.View = view_;
    return step;
}

} // namespace tarvek::anchor

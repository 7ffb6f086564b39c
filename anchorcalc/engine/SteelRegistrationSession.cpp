/*
 * Lists the steels of the user kind and stores or deletes one of them, first in the catalogue
 * files and then in the method table in memory. Open builds two parallel lists, items_ with the
 * names and rows_ with the table rows, and Select moves selected_, which indexes both. Accept then
 * chooses between Store and Delete from the name text and the selection, so Open has to come
 * first. Store and Delete both read the current file rows, save all files in one call and change
 * the memory only after that call reports kWriteDone.
 */
#include "anchorcalc/engine/SteelRegistrationSession.h"

#include "anchorcalc/engine/CatalogSave.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "anchorcalc/engine/basS1.h"
#include "common/Cp932Field.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/basUnicode.h"
#include "common/vb.h"

#include <algorithm>
#include <limits>
#include <map>

namespace tarvek::anchor {
namespace {

constexpr std::string_view kSteelBrokenMaster = "テンドンマスタファイルが破壊されている";
constexpr std::string_view kSteelInputCaption = "入力エラー";
constexpr std::string_view kSteelUpdateCaption = "更新エラー";
constexpr std::string_view kSteelRecheck = "再度確認してください。";
// After the database box of a refused save: the files are saved together or
// not at all, so whichever write failed, the master was not updated.
constexpr std::string_view kSteelMasterNotSaved = "テンドンマスタファイルの更新に失敗しました";
// Bytes of the steel name a steel without types gives its first type.
constexpr int kSteelDefaultTypeBytes = 12;
// Open upper bounds of the tendon keys of a steel.
constexpr std::int16_t kSteelLastTendonType = 999;
constexpr std::int16_t kSteelLastTendonNumber = 9999;

// The kind's rows as the method master holds them now, by method number
// (0 the header). The store and the delete write back every field that
// this dialog does not edit as the file has it.
std::optional<std::map<std::int16_t, typTMSTINF>> steelReadKindRows(const std::filesystem::path& folder,
                                                                    MessageSink& sink)
{
    basDB_TMST::TmstDb db(folder, sink);
    if (!db.OpenTmstDB())
        return std::nullopt;
    // Stays without a value until the select succeeds. Callers can so tell a failed read, on which
    // they give up, from a kind without stored rows (an empty map), for which they fall back on
    // the row in memory.
    std::optional<std::map<std::int16_t, typTMSTINF>> rows;
    try {
        if (db.SelectTmst({kUserKindCode, 0}, {kUserKindCode, 999}) >= 0) {
            rows.emplace();
            typTMSTINF rec;
            while (db.ReadNextTmst(rec) == kReadDone)
                (*rows)[rec.intMeCode] = rec;
        }
    } catch (const VbError& e) {
        basDB_TMST::ShowDbError(sink, kTmstFileName, e);
        // Rows read before the error are dropped as well: a partial map could hide the highest
        // method number from Store.
        rows.reset();
    }
    // Reached after a full read, a refused select and a VbError alike, so the close stands here
    // once and not in the branches.
    db.CloseTmstDB();
    return rows;
}

// The keys of the tendon rows between two keys, as the tendon catalogue
// holds them now.
std::optional<std::vector<typTENDONKEY>> steelReadTendonKeys(const std::filesystem::path& folder, MessageSink& sink,
                                                             const typTENDONKEY& from, const typTENDONKEY& to)
{
    basDB_TENDON::TendonDb db(folder, sink);
    if (!db.OpenTendonDB())
        return std::nullopt;
    std::optional<std::vector<typTENDONKEY>> keys;
    try {
        if (db.SelectTendons(from, to) >= 0) {
            keys.emplace();
            typTENDONINF rec;
            while (db.ReadNextTendon(rec) == kReadDone)
                keys->push_back(KeyOf(rec));
        }
    } catch (const VbError& e) {
        basDB_TMST::ShowDbError(sink, kTendonFileName, e);
        // A partial key list would let the caller delete some of the tendons and leave the rest
        // behind, so the read counts as failed as a whole.
        keys.reset();
    }
    db.CloseTendonDB();
    return keys;
}

} // namespace

// ---- the list -----------------------------------------------------------------------

std::optional<std::int16_t> SteelRegistrationSession::headRow() const
{
    const MethodTableState& m = state_.Methods;
    // The header is the row of the user kind with method number 0. The count and both vector sizes
    // are checked, so an index list that is shorter than its count or points outside the table
    // ends in nullopt, which the callers report as a broken master.
    for (std::int16_t k = 0; k < m.MethodHeadCount && static_cast<std::size_t>(k) < m.MethodHeadIndex.size(); ++k) {
        const std::int16_t row = m.MethodHeadIndex[static_cast<std::size_t>(k)];
        if (row >= 0 && static_cast<std::size_t>(row) < m.MethodTable.size() &&
            m.MethodTable[static_cast<std::size_t>(row)].intCode == kUserKindCode &&
            m.MethodTable[static_cast<std::size_t>(row)].intMeCode == 0)
            return row;
    }
    return std::nullopt;
}

void SteelRegistrationSession::showMessage(std::string text, std::string_view caption, MessageIcon icon)
{
    sink_.show(Message{std::move(text), std::string(caption), icon});
}

// Accept asks this before it looks at the name, so without a header neither a store nor the delete
// question starts. The row found is not kept; Store searches for it again.
bool SteelRegistrationSession::checkHead()
{
    if (headRow())
        return true;
    showMessage(std::string(kSteelBrokenMaster), "", MessageIcon::None);
    return false;
}

SteelRegistrationOpening SteelRegistrationSession::Open()
{
    // Entry 0 is the entry for a new steel and has no table row, hence the -1. From here on rows_
    // and items_ must grow and shrink together.
    items_.assign(1, std::string(kNewSteelEntry));
    rows_.assign(1, -1);
    selected_ = -1;
    SteelRegistrationOpening opening;
    const std::optional<std::int16_t> head = headRow();
    if (!head) {
        showMessage(std::string(kSteelBrokenMaster), "", MessageIcon::None);
        opening.Items = items_;
        opening.SelectedIndex = -1;
        return opening;
    }

    // The header counts the kind's method rows, deleted ones included; they
    // follow it in the table.
    const MethodTableState& m = state_.Methods;
    const typMethodTableRow& header = m.MethodTable[static_cast<std::size_t>(*head)];
    std::vector<std::int16_t> live;
    // The header count is an upper limit, not a promise: the walk also ends at the end of the
    // table, at a row of another kind or at the next header.
    for (int j = 1; j <= header.intStaNum; ++j) {
        const int p = *head + j;
        if (p >= m.MethodTableCount || static_cast<std::size_t>(p) >= m.MethodTable.size())
            break;
        const typMethodTableRow& method = m.MethodTable[static_cast<std::size_t>(p)];
        if (method.intCode != kUserKindCode || method.intMeCode == 0)
            break;
        if (vb::Val(method.strDltFlg) == 0)
            live.push_back(static_cast<std::int16_t>(p));
    }
    // The list is ordered by method number, not by table position; Store relies on this when it
    // appends a new steel at the end.
    std::ranges::stable_sort(live, {},
                             [&](std::int16_t p) { return m.MethodTable[static_cast<std::size_t>(p)].intMeCode; });
    std::int16_t select = 0;
    for (const std::int16_t p : live) {
        // The size before the push is the index the row is about to get: if the first live row is
        // the one in the tendon editor, rows_ holds one element and select becomes 1. With no
        // match it stays 0, the new entry.
        if (p == state_.TendonEditor.CurSteelRow)
            select = static_cast<std::int16_t>(rows_.size());
        rows_.push_back(p);
        items_.push_back(m.MethodTable[static_cast<std::size_t>(p)].strMeName);
    }
    opening.Items = items_;
    opening.Shown = Select(select);
    opening.SelectedIndex = select;
    return opening;
}

SteelEntryView SteelRegistrationSession::Select(std::int16_t entry)
{
    // Looked up before selected_ changes, so an entry that the subscript check refuses leaves the
    // previous selection in place.
    const std::int16_t row = At(rows_, entry, "steel list");
    selected_ = entry;
    SteelEntryView view;
    // The new-steel entry has row -1 and shows an empty name and empty types.
    if (row < 0)
        return view;
    const typMethodTableRow& method = At(state_.Methods.MethodTable, row, "MethodTable");
    view.Name = text::RTrim(method.strMeName);
    for (std::size_t t = 0; t < view.TypeNames.size(); ++t)
        view.TypeNames[t] = text::RTrim(method.usrSta[t].strStaName);
    return view;
}

// ---- OK -----------------------------------------------------------------------------

SteelAcceptResult SteelRegistrationSession::Accept(std::string_view nameText, const SteelTypeNames& typeRows)
{
    SteelAcceptResult result;
    if (!checkHead())
        return result;
    const std::string name = text::RTrim(nameText);
    // Kept because Delete sets selected_ back to 0, while EditorIndex below needs the entry as it
    // was before.
    const std::int16_t entry = selected_;
    bool changed = false;
    // The name decides the action: with a name the entry is stored, without one an existing steel
    // is deleted after a question, and without one on the new entry (selected_ 0 or -1) the input
    // is refused.
    if (!name.empty()) {
        changed = Store(name, typeRows);
        result.FocusName = focusName_;
        result.FocusTypeRow = focusTypeRow_;
        if (changed)
            result.Status = SteelAcceptStatus::Stored;
    } else if (selected_ <= 0) {
        showMessage("鋼材名が入力されていません。\r鋼材名は必ず入力してください。", kSteelInputCaption,
                    MessageIcon::Exclamation);
        result.FocusName = true;
    } else {
        Message question{"削除してよろしいですか。", "削除確認", MessageIcon::Question, MessageButtons::OkCancel};
        if (sink_.show(question) == MessageAnswer::Ok) {
            changed = Delete();
            if (changed)
                result.Status = SteelAcceptStatus::Deleted;
        }
    }
    // One less than the entry, as entry 0 is the new steel: entry 3 gives 2, while 0 and -1 both
    // give -1. After a refusal or a declined question EditorIndex keeps its initial value.
    if (changed)
        result.EditorIndex = static_cast<std::int16_t>(std::max<int>(entry, 0) - 1);
    return result;
}

// Reports the first problem only, the name before the types, and notes where the input focus
// should go. The message counts type rows from 1 and focusTypeRow_ from 0, so a problem in the
// second type reads as row 2 and sets focusTypeRow_ to 1.
bool SteelRegistrationSession::refuseName(const std::string& name, const SteelTypeNames& types)
{
    std::optional<std::string> problem = cp932::fieldRefusal(name, "鋼材名", kSteelNameBytes);
    if (problem) {
        focusName_ = true;
    } else {
        for (std::size_t t = 0; t < types.size() && !problem; ++t) {
            problem = cp932::fieldRefusal(types[t], "鋼材種別の" + std::to_string(t + 1) + "行目", kSteelTypeNameBytes);
            if (problem)
                focusTypeRow_ = static_cast<std::int16_t>(t);
        }
    }
    if (!problem)
        return false;
    showMessage(std::move(*problem), kSteelInputCaption, MessageIcon::Exclamation);
    return true;
}

// Without a use_ object no type counts as in use, so neither removing a type nor deleting a steel
// is held back.
bool SteelRegistrationSession::inUse(std::int16_t meCode, std::int16_t type) const
{
    return use_ != nullptr && use_->IsTendonTypeInUse(kUserKindCode, meCode, type);
}

// ---- store --------------------------------------------------------------------------

bool SteelRegistrationSession::Store(std::string_view nameText, const SteelTypeNames& typeRows)
{
    // Reset on each call because Accept copies both after Store whatever the outcome; a mark from
    // an earlier refusal would otherwise show up again.
    focusName_ = false;
    focusTypeRow_ = -1;
    const std::optional<std::int16_t> head = headRow();
    if (!head) {
        showMessage(std::string(kSteelBrokenMaster), "", MessageIcon::None);
        return false;
    }
    MethodTableState& m = state_.Methods;
    const std::string name = text::RTrim(nameText);
    SteelTypeNames types;
    for (std::size_t t = 0; t < types.size(); ++t)
        types[t] = text::RTrim(typeRows[t]);
    if (refuseName(name, types))
        return false;

    // Starts at 1 to pass over the new entry and skips the selected steel, so saving it under its
    // own name is allowed. Deleted steels are not in rows_, so their names can be used again.
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        if (static_cast<std::int16_t>(i) == selected_)
            continue;
        if (text::RTrim(At(m.MethodTable, rows_[i], "MethodTable").strMeName) == name) {
            showMessage("同一の鋼材が既に登録されています。\r" + std::string(kSteelRecheck), kSteelInputCaption,
                        MessageIcon::Exclamation);
            return false;
        }
    }

    const bool isNew = selected_ <= 0;
    // Points into MethodTable. The table is resized only in the new-steel branch, where this
    // pointer is null, so it stays valid for an existing steel.
    const typMethodTableRow* shown =
        isNew ? nullptr : &At(m.MethodTable, At(rows_, selected_, "steel list"), "MethodTable");
    // Types that lose their name lose their tendons: not while in use.
    std::vector<std::int16_t> removed;
    if (shown) {
        for (std::int16_t t = 0; t < kTmstTypeCount; ++t) {
            const std::string before = text::RTrim(shown->usrSta[static_cast<std::size_t>(t)].strStaName);
            // Only a type that had a name and now has none is removed. Types go by their position,
            // so a rename keeps the tendons: changing "A", "B" to "C", "" puts just type 1 in the
            // list.
            if (before.empty() || !types[static_cast<std::size_t>(t)].empty())
                continue;
            // One type in use refuses the whole store, before any file is read or written.
            if (inUse(shown->intMeCode, t)) {
                showMessage("規格(" + before + ")は使用中なので削除できません。\r" + std::string(kSteelRecheck),
                            kSteelUpdateCaption, MessageIcon::Exclamation);
                return false;
            }
            removed.push_back(t);
        }
    }

    // A new steel follows the kind's last method row, at the end of the
    // table: the user kind must be the table's last kind.
    const std::int16_t newRow = m.MethodTableCount;
    if (isNew) {
        for (int p = *head + 1; p < m.MethodTableCount; ++p) {
            if (At(m.MethodTable, p, "MethodTable").intCode != kUserKindCode) {
                showMessage(std::string(kSteelBrokenMaster), "", MessageIcon::None);
                return false;
            }
        }
        // The row count is 16 bits wide and is raised by one after the save, so a table of 32767
        // rows cannot take another.
        if (newRow == std::numeric_limits<std::int16_t>::max())
            throw VbError(VbError::kOverflow, "オーバーフローしました。");
    }

    const std::filesystem::path folder = state_.CatalogFolder();
    // Read before anything is written; a failed read ends the store with files and memory
    // unchanged.
    const std::optional<std::map<std::int16_t, typTMSTINF>> stored = steelReadKindRows(folder, sink_);
    if (!stored)
        return false;
    const typMethodTableRow& headRowInTable = m.MethodTable[static_cast<std::size_t>(*head)];

    typTMSTINF rec;
    typTMSTINF header;
    if (isNew) {
        // The next method number follows every number the kind has used,
        // whatever the header counts, so no stored row is written over.
        std::int16_t highest = headRowInTable.intStaNum;
        // The highest number is taken over the header count, the file and the table in memory.
        // With a count of 3, a stored method 5 and a table that ends at 4, the new steel gets 6.
        // Deleted steels keep their rows and so their numbers.
        for (const auto& [me, row] : *stored)
            highest = std::max(highest, me);
        for (int p = *head + 1; p < m.MethodTableCount; ++p)
            highest = std::max(highest, m.MethodTable[static_cast<std::size_t>(p)].intMeCode);
        // 999 is the last number that steelReadKindRows selects; a highest of 998 still gives it
        // out, 999 does not.
        if (highest >= 999)
            throw VbError(VbError::kOverflow, "オーバーフローしました。");
        basDB_TMST::ClearTmstRecord(rec);
        rec.intCode = kUserKindCode;
        rec.intMeCode = static_cast<std::int16_t>(highest + 1);
        for (typTMSTSTA& sta : rec.usrSta)
            sta.intTeityakugu = -1; // what the file gives a row that never stored one
        const auto it = stored->find(0);
        header = it != stored->end() ? it->second : static_cast<const typTMSTINF&>(headRowInTable);
        // Set to the new number rather than raised by one, so it can exceed the rows present where
        // numbers were skipped. Open copes with that because its walk also stops at the end of the
        // table.
        header.intStaNum = rec.intMeCode;
        header.intMeDispNo = rec.intMeCode;
    } else {
        const auto it = stored->find(shown->intMeCode);
        // The row from the file wins over the one in memory, which serves only when the file has
        // none. The cast takes just the typTMSTINF part of the table row.
        rec = it != stored->end() ? it->second : static_cast<const typTMSTINF&>(*shown);
    }
    rec.strMeName = name;
    rec.intMeDispNo = rec.intMeCode;
    bool anyType = false;
    // Blank types are written too, which is what clears the name and title of a removed type.
    for (std::size_t t = 0; t < types.size(); ++t) {
        rec.usrSta[t].strStaName = types[t];
        rec.usrSta[t].strStaTitl = types[t];
        anyType = anyType || !types[t].empty();
    }
    if (!anyType) {
        // A steel without types is its own type. The steel keeps its whole
        // name; the type takes as much of it as a type name holds.
        rec.usrSta[0].strStaName = basUnicode::AnsiLeft(name, kSteelDefaultTypeBytes);
        rec.usrSta[0].strStaTitl = rec.usrSta[0].strStaName;
    }

    // The keys are gathered before the save so that a failed read can still stop it. For a new
    // steel the removed list is empty and nothing is read.
    std::vector<typTENDONKEY> tendonKeys;
    for (const std::int16_t t : removed) {
        const std::optional<std::vector<typTENDONKEY>> keys =
            steelReadTendonKeys(folder, sink_, {kUserKindCode, rec.intMeCode, t, 0},
                                {kUserKindCode, rec.intMeCode, t, kSteelLastTendonNumber});
        if (!keys)
            return false;
        tendonKeys.insert(tendonKeys.end(), keys->begin(), keys->end());
    }

    // The tendon file takes part only when there are rows to delete; a plain rename saves the
    // method master alone.
    std::vector<CatalogFile> files{CatalogFile::Tmst};
    if (!tendonKeys.empty())
        files.push_back(CatalogFile::Tendon);
    if (SaveCatalogFiles(folder, files, sink_, &state_.CatalogChanges, [&](CatalogSaveRows& rows) {
            // A new method's display order is its number, in the file too:
            // the lists that order by it find it there after a restart.
            if (isNew)
                rows.SaveTmstWithDisplayOrder(rec);
            else
                rows.SaveTmst(rec);
            for (const typTENDONKEY& key : tendonKeys)
                rows.DeleteTendon(key);
            if (isNew)
                rows.SaveTmstWithDisplayOrder(header); // its display number follows the count, as in memory
        }) != kWriteDone) {
        showMessage(std::string(kSteelMasterNotSaved), "", MessageIcon::None);
        return false;
    }

    // Committed: the table follows the files.
    if (isNew) {
        // The vector may already be longer than MethodTableCount, in which case the free slot at
        // newRow is used. Otherwise it grows, and MethodHeadIndex is brought to the same length.
        if (static_cast<std::size_t>(newRow) >= m.MethodTable.size()) {
            m.MethodTable.resize(static_cast<std::size_t>(newRow) + 1);
            m.MethodHeadIndex.resize(m.MethodTable.size(), 0);
        }
        typMethodTableRow added;
        // Copies only the file fields; whatever else a table row carries keeps its initial value.
        static_cast<typTMSTINF&>(added) = rec;
        m.MethodTable[static_cast<std::size_t>(newRow)] = std::move(added);
        ++m.MethodTableCount;
        // Fetched again by index: the resize above may have moved the rows, which leaves
        // headRowInTable unusable from there on.
        typMethodTableRow& headInTable = m.MethodTable[static_cast<std::size_t>(*head)];
        headInTable.intStaNum = rec.intMeCode;
        headInTable.intMeDispNo = rec.intMeCode;
        // The new number is higher than the listed ones, so appending keeps the list in number
        // order. selected_ stays on the new entry, and a second Accept with the same name is
        // refused as a duplicate.
        rows_.push_back(newRow);
        items_.push_back(name);
    } else {
        typMethodTableRow& row = m.MethodTable[static_cast<std::size_t>(rows_[static_cast<std::size_t>(selected_)])];
        // Only the fields this dialog sets are carried over; the rest of the row in memory stays
        // as it was, even where the file had other values.
        row.strMeName = rec.strMeName;
        row.intMeDispNo = rec.intMeDispNo;
        for (std::size_t t = 0; t < row.usrSta.size(); ++t) {
            row.usrSta[t].strStaName = rec.usrSta[t].strStaName;
            row.usrSta[t].strStaTitl = rec.usrSta[t].strStaTitl;
        }
        items_[static_cast<std::size_t>(selected_)] = name;
        // The editor is cleared only when the tendon type selected there is among the removed
        // ones; the rows of a remaining type are still in the catalogue.
        if (std::ranges::find(removed, state_.SelectedTendonType) != removed.end())
            forgetShownTendons(rows_[static_cast<std::size_t>(selected_)]);
    }
    return true;
}

// Empties the tendon rows of the editor if it holds the steel in this table row, and leaves it
// alone if it holds another. Called only after a committed save, so a refused one keeps the rows
// on screen.
void SteelRegistrationSession::forgetShownTendons(std::int16_t row)
{
    // The tendon editor shows rows that are gone from the catalogue: a save
    // of them would bring them back.
    TendonEditorState& editor = state_.TendonEditor;
    if (editor.CurSteelRow != row)
        return;
    editor.TendonRows.fill(typTENDONINF{});
    editor.TendonRowHeld.fill(false);
    editor.TendonRowCount = 0;
    // With no rows held, the empty list counts as completely read.
    editor.TendonRowsComplete = true;
}

// ---- delete -------------------------------------------------------------------------

bool SteelRegistrationSession::Delete()
{
    if (selected_ <= 0)
        return false;
    MethodTableState& m = state_.Methods;
    const std::int16_t row = At(rows_, selected_, "steel list");
    const typMethodTableRow& shown = At(m.MethodTable, row, "MethodTable");
    const std::int16_t me = shown.intMeCode;
    // All type positions are asked, also those without a name, and a single one in use refuses the
    // delete.
    for (std::int16_t t = 0; t < kTmstTypeCount; ++t) {
        if (inUse(me, t)) {
            showMessage("当鋼材は使用中なので削除できません。\r" + std::string(kSteelRecheck), kSteelUpdateCaption,
                        MessageIcon::Exclamation);
            return false;
        }
    }

    const std::filesystem::path folder = state_.CatalogFolder();
    const std::optional<std::map<std::int16_t, typTMSTINF>> stored = steelReadKindRows(folder, sink_);
    if (!stored)
        return false;
    const auto it = stored->find(me);
    typTMSTINF rec = it != stored->end() ? it->second : static_cast<const typTMSTINF&>(shown);
    // The method row stays in the file with its flag set. Open then leaves it out, and Store still
    // sees its number and does not give it to a new steel.
    rec.strDltFlg = "1";
    // Spans types 0 to 999 and numbers 0 to 9999 of this method, so tendons of types without a
    // name are deleted too.
    const std::optional<std::vector<typTENDONKEY>> tendonKeys = steelReadTendonKeys(
        folder, sink_, {kUserKindCode, me, 0, 0}, {kUserKindCode, me, kSteelLastTendonType, kSteelLastTendonNumber});
    if (!tendonKeys)
        return false;

    static constexpr CatalogFile kFiles[] = {CatalogFile::Tmst, CatalogFile::Tendon, CatalogFile::Name};
    if (SaveCatalogFiles(folder, kFiles, sink_, &state_.CatalogChanges, [&](CatalogSaveRows& rows) {
            rows.SaveTmst(rec);
            for (const typTENDONKEY& key : *tendonKeys)
                rows.DeleteTendon(key);
            rows.DeleteName({kUserKindCode, me});
        }) != kWriteDone) {
        showMessage(std::string(kSteelMasterNotSaved), "", MessageIcon::None);
        return false;
    }

    // The row is flagged and not erased: later rows keep their indexes, which rows_ and
    // MethodHeadIndex refer to, and the header count still includes it.
    m.MethodTable[static_cast<std::size_t>(row)].strDltFlg = "1";
    // Unlike in Store, the selected type does not matter here, since the tendons of all types are
    // gone.
    forgetShownTendons(row);
    // Both lists lose the same position, which keeps them parallel; entries after it move up by
    // one.
    rows_.erase(rows_.begin() + selected_);
    items_.erase(items_.begin() + selected_);
    // The removed entry no longer exists, so the selection falls back to the new-steel entry,
    // which is present since Open.
    selected_ = 0;
    return true;
}

} // namespace tarvek::anchor

#pragma once
// The library's design criteria as its windows reach them. A criteria editor
// takes a copy of one table, edits the copy, and hands it back through
// Save, which writes the table's file and replaces the library's table as
// one step that either fully happens or changes nothing. A picker hands the
// value it picked to one of the Pick operations, which put it into the
// library's current case. The windows never write the library's state or a
// criteria file themselves.

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/basAncIni.h"
#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvek::anchor {

// The criteria files by name (criteria_files::SK3 ...): what each holds and
// where it is kept.
namespace criteria_files = basAncIni::files;

class CriteriaStore {
public:
    CriteriaStore(AnchorState& state, MessageSink& sink);
    // Bound to one library's state for good.
    CriteriaStore(const CriteriaStore&) = delete;
    CriteriaStore& operator=(const CriteriaStore&) = delete;

    // A copy of the table of a criteria file, e.g. Table<criteria_files::SK3>().
    template <class File> typename File::Table Table() const { return File::In(state_->Criteria); }

    // Saves an edited table. Its file is written first, in one atomic step;
    // only when that succeeded does `edited` become the library's table.
    // After a failure the file and the library's table are exactly as they
    // were, the access message (caption "環境エラー") has been shown and the
    // result is false.
    template <class File> bool Save(const typename File::Table& edited)
    {
        if (!saveFile(File::kName, File::Entries(edited))) {
            return false;
        }
        File::In(state_->Criteria) = edited;
        return true;
    }

    // SK_06.ini, SK_07.ini and SK_08.ini read afresh (written with their
    // built-in values when missing), as the bond-stress editor shows them;
    // the library's tables stay as they are. nullopt after the reader's
    // message.
    std::optional<typIniSK06> FreshSK06() const;
    std::optional<typIniSK07> FreshSK07() const;
    std::optional<typIniSK08> FreshSK08() const;

    // RSI_Tta.ini read into the library's τta table (created with 0.5 and
    // 0.75 when missing); places 1 and 2 hold τta1 and τta2.
    std::array<float, 3> RsiTta();

    // The criteria dialogs open as pickers ("代入") from now on, as they do
    // once the conditions form has asked for a value.
    void OpenAsPickers();

    // Picked values go into the current case, in the place of the unit
    // system the library works in.
    void PickSkinFriction(float value);   // usrCond(unit).sngResFri
    void PickFrictionStress(float value); // usrCond(unit).sngStrsFri
    void PickSafetyFactor(float value);   // usrCond(0).sngDSafetyFac
    // The τb of the method grid's row `gridRow` (from 1): the method table's
    // SelStrsAdh of that row's method and tendon type, and the case's entry
    // usrTENDON(gridRow - 1). False, and nothing changed, when the row no
    // longer exists.
    bool PickBondStress(std::int16_t gridRow, float value);

    // How a file's new bytes are put in place (AtomicFile::write unless a
    // test gives another). It must throw VbError and leave the file as it
    // was when it fails.
    void SetFileSaver(criteria_ini::FileSaver saver);

private:
    bool saveFile(std::string_view name, const criteria_ini::EntryList& entries);
    std::size_t unitPlace() const;

    AnchorState* state_;
    MessageSink* sink_;
    criteria_ini::FileSaver saver_;
};

} // namespace tarvek::anchor

#pragma once
// One rate file as a labour-rate editor holds it: the file's own record and
// history (never the library's loaded RodoState::BugaData, so an editor left
// with Cancel changes nothing an estimate uses), the working copy of the
// editor's sections, and the edits as the user makes them. What a cell or
// box shows and what an entry changes follow the editor's description
// (RateEditorDescription.h); the window only passes texts in and out.
//
// Where the editors differ from the old ones, for the safety of the data:
// - A save changes only what the user changed: an untouched cell keeps its
//   value even where the display rounds it (a misc rate of 12.5 % shown as
//   13 is stored as 12.5 until the box is edited). The fan-outs of an edited
//   cell still spread (the crew of one method to every method).
// - A file that cannot be opened, or a damaged one, is not loaded: nothing
//   is shown, saving is off and a switch away asks nothing.
// - A failed save keeps the editor on its file with its edits, whether it
//   was an overwrite, a save-as or the "はい" of the switch question.
// After a save the library's rate data are marked not loaded, so the next
// estimate reads its file afresh.
//
// This header is the editors' shared interface: it only grows.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/editors/RateEditorDescription.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}

namespace tarvek::estimate {

// The item name of a misc-cost rate's messages while its cost base is not
// chosen (the base's name names it otherwise).
inline constexpr std::string_view kUnnamedRateItem = "諸雑費率";

struct RodoState;

enum class RateFileState : std::uint8_t {
    NotLoaded,      // no file read (it could not be opened or was damaged)
    Loaded,         // read: shown and may be saved
    OtherSignature, // its first line is not the current signature: shown empty
};

// The answer to "現在編集中のファイルを保存しますか？".
enum class RateSwitchAnswer : std::uint8_t { Yes, No, Cancel, NotAsked };

// The outcome of an entry in a cell or box.
struct RateEntry {
    bool accepted = true;
    std::string message; // the input-error text of a refused entry
    std::string shown;   // what the cell or box shows now
};

class RateEditorModel {
public:
    RateEditorModel(RodoState& state, const RateEditorDescription& description);

    const RateEditorDescription& description() const { return description_; }

    // ---- the file ----
    // Reads `fileName` (a bare .b140 name of DirOrov). A file that cannot be
    // opened or is damaged is reported by a message naming it and leaves the
    // editor not loaded; a file of another signature is reported as the old
    // editors did (" 無効なファイル").
    RateFileState open(std::string_view fileName, MessageSink& messages);
    RateFileState fileState() const { return fileState_; }
    const std::string& fileName() const { return fileName_; }
    // The newest history entry ("無効なファイル" for another signature,
    // empty when not loaded).
    std::string historyText() const;
    const BugaHistoryList& history() const { return history_; }
    bool canSave() const { return fileState_ == RateFileState::Loaded && !viewOnly_; }
    // True when an entry changed the working copy since the last read.
    bool edited() const { return !editedRefs_.empty() || !editedOther_.empty(); }

    // Whether a switch to another file asks the save question.
    bool asksBeforeSwitch() const { return canSave(); }
    // Switches to `fileName` after the answer to the save question. Yes
    // saves under the present name first; a failed save keeps the editor on
    // its file with its edits (false). Cancel keeps everything (false).
    // Otherwise the new file is opened (true, whatever its state).
    bool switchTo(std::string_view fileName, RateSwitchAnswer answer, MessageSink& messages,
                  std::string_view date = {});

    // "上書き保存": 0 written; 1 not written (the message shown), the edits
    // kept.
    std::uint8_t save(MessageSink& messages, std::string_view date = {});
    // "名前を付けて保存": writes under `fileName`, which becomes the editor's
    // name only when written; 1 keeps name and edits.
    std::uint8_t saveAs(std::string_view fileName, MessageSink& messages, std::string_view date = {});

    // The back-fill view of the reaction-body rates: shows, never saves.
    void setViewOnly(bool viewOnly) { viewOnly_ = viewOnly; }
    bool viewOnly() const { return viewOnly_; }

    // ---- grids ----
    // The text of a value cell ("" when empty, not loaded or not resolving).
    std::string cellText(std::string_view grid, int row, int col) const;
    // Whether the cell takes an entry (a value cell, not locked, resolving,
    // file loaded).
    bool cellEditable(std::string_view grid, int row, int col) const;
    // An entry typed into a cell: empty stores the no-value mark; a text
    // that is not a number or outside the range is refused with the input
    // check's message, the item named from the grid's headings.
    RateEntry enterCell(std::string_view grid, int row, int col, std::string_view text);
    // The item name of a cell in messages: its row and column headings.
    std::string cellItemName(std::string_view grid, int row, int col) const;

    // An entry at a place the description names no cell for (an editor's
    // own grid, laid out from the record's counts): checked against `range`,
    // refused with the input check's message naming `itemName`; refused
    // without a message when the editor cannot save or the place does not
    // resolve.
    RateEntry enterPlace(std::string_view place, std::string_view text, const RateRange& range,
                         const std::string& itemName);

    // ---- boxes ----
    std::string boxText(std::string_view box) const;
    // A number box: as a cell, checked by the box's check (or its range).
    RateEntry enterBox(std::string_view box, std::string_view text);
    // A base choice: entry -1 none, else basis - 1.
    int baseIndex(std::string_view box) const;
    void chooseBase(std::string_view box, int index);

    // ---- choices ----
    int choiceIndex(std::string_view choice) const;
    void choose(std::string_view choice, int index);

    // The working copy (the editor's sections; other sections unused).
    const typBUGA_DATA& working() const { return working_; }
    // The place a cell's ref names now ("{choice}" filled in).
    std::string placeOf(const RateGrid& grid, const RateCell& cell) const;

private:
    const RateCell* findCell(std::string_view grid, int row, int col, const RateGrid** owner = nullptr) const;
    std::string showValue(std::string_view place, RateDisplay display, std::string_view format, int integerDigits,
                          int decimals) const;
    RateEntry storeEntry(const std::string& place, std::string_view text, const RateRange& range,
                         const std::string& itemName, RateDisplay display, std::string_view format, int integerDigits,
                         const std::vector<RateFanOut>& fanOut);
    // A box without a check that has no range (RateBoxLeave).
    RateEntry enterFreeBox(const RateBox& box, std::string_view text);
    std::uint8_t write(std::string_view fileName, MessageSink& messages, std::string_view date);
    void load(const typBUGA_DATA& record);

    RodoState& state_;
    const RateEditorDescription& description_;
    std::string fileName_;
    RateFileState fileState_ = RateFileState::NotLoaded;
    typBUGA_DATA record_; // the whole file as read
    BugaHistoryList history_;
    typBUGA_DATA working_; // the editor's sections, edited
    bool viewOnly_ = false;
    std::map<std::string, int, std::less<>> choices_;
    // Edited places and their fan-outs, spread when saved.
    std::map<std::string, std::vector<RateFanOut>, std::less<>> editedRefs_;
    std::set<std::string, std::less<>> editedOther_;
};

} // namespace tarvek::estimate

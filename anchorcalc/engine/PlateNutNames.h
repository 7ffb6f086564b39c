#pragma once
// The plate and nut name editor's operations. The tendon specification
// editor keeps the name row of the steel on display in
// TendonEditor.CurNameRow; the name editor takes a copy of its ten plate or
// ten nut names, the user edits the copy, and Save writes the row to
// dbNAME.sqlite in one transaction and only then puts the names into the
// editor state and refills the list the tendon editor shows. After a failure
// the file and the state are exactly as before and one message says why.

#include "anchorcalc/engine/TendonEditorState.h"
#include "anchorcalc/engine/basS1.h"
#include "common/MessageSink.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tarvek::anchor {

struct AnchorState;

// Which ten names a run of the editor works on.
enum class NameKind { Plate, Nut };

using NameList = std::array<std::string, kNameVariantCount>;

// Longest name the grid takes, in characters: name 1 may be longer than the
// others.
inline constexpr std::size_t kFirstNameChars = 30;
inline constexpr std::size_t kOtherNameChars = 20;
// Bytes a name column of the file holds for the name of index (0-based):
// two CP932 bytes for every character the grid takes, so whatever the check
// lets through is kept whole.
std::size_t NameFieldBytes(std::size_t index);
// Characters the grid takes for the name of index (0-based).
std::size_t NameCellChars(std::size_t index);

// What the editor shows on opening.
struct NameEditModel {
    std::string Caption; // "プレート名称変更" / "ナット名称変更"
    std::string Heading; // the grid's column heading ("プレート名称" / "ナット名称")
    NameList Names;      // the names, right-trimmed; empty = no name

    bool operator==(const NameEditModel&) const = default;
};

class PlateNutNames {
public:
    PlateNutNames(AnchorState& state, MessageSink& sink) : state_(&state), sink_(&sink) {}

    // A copy of the ten names of `kind` of the steel on display.
    NameEditModel Open(NameKind kind) const;

    // Why `edited` cannot be saved (the first name, from name 1, that has a
    // character CP932 lacks or is longer than its cell or field), or nullopt
    // when it can. Trailing blanks do not count; leading blanks are part of
    // the name.
    static std::optional<Message> Check(NameKind kind, const NameList& edited);

    // Saves the edited names of `kind` (right-trimmed; the names of the other
    // kind are kept) under the key of the name row on display: the row is
    // updated, or added when the file has none. The file is written first,
    // in one transaction; only when it was committed do the names become
    // TendonEditor.CurNameRow and the plate (or nut) list is refilled, and
    // the refilled list is returned for the tendon editor to show.
    // nullopt after a refusal or a database failure: its one message has
    // been shown (caption "入力エラー" or "ＤＢエラー") and the file and the
    // state are unchanged.
    std::optional<NameListModel> Save(NameKind kind, const NameList& edited);

private:
    AnchorState* state_;
    MessageSink* sink_;
};

} // namespace tarvek::anchor

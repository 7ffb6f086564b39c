#pragma once
// What the conversion dialog of version 11.00/11.01 cost files does, apart
// from its widgets: which files it lists for each kind, the name it proposes
// and the checks and the conversion behind "変換".

#include "estimate/engine/RodoFileList.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/MessageSink.h"

namespace tarvek::estimate {

struct RodoState;

struct OldFileKindTexts {
    std::string_view OldExtension;     // "b22": compared exactly
    std::string_view CurrentExtension; // ".b140": the extension label
    std::string_view Title;            // the title over both lists
    std::string_view KindName;         // "歩掛ファイル", used in a message
};

const OldFileKindTexts& OldFileKind(CostFileKind kind);

// Both lists of the dialog for a kind: the old files (left) and the current
// files (right), each chosen by its extension alone, exactly as spelled. A
// missing folder lists nothing; one that cannot be listed is error 75.
struct ConvertFileLists {
    std::vector<std::string> OldFiles;
    std::vector<std::string> CurrentFiles;
};
ConvertFileLists ListConvertFiles(const std::filesystem::path& dirOrov, CostFileKind kind);

// The name proposed for the converted file: the old name up to its last ".".
std::string ProposedConvertedName(std::string_view oldFile);

// What "変換" leads to: the message to show (always one), whether the focus
// goes to the name box, and whether a file was written (the dialog then
// fills its lists again and empties the name box).
struct ConvertOutcome {
    Message Box;
    bool FocusNameBox = false;
    bool Converted = false;
};

// "変換" with the selected old file (none: nullopt) and the text of the name
// box. Refuses a missing choice, an empty name, a name that is not a bare
// file name and a name that exists; otherwise converts the old file into
// the name + the kind's extension. A conversion that fails says why.
ConvertOutcome ConvertOldFile(RodoState& state, MessageSink& sink, CostFileKind kind,
                              const std::optional<std::string>& oldFile, std::string_view nameBox);

} // namespace tarvek::estimate

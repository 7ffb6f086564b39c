#pragma once
// The unit-price file as the price and material editors hold it. Each editor
// reads the file into an object of its own and saves from it; neither works
// on the library's loaded price data (RodoState::PriceInfo), so an editor
// left with Cancel changes nothing the estimates price with. After a save
// the library's data are marked not loaded, and the next estimate reads its
// file afresh (as every new estimate driver does anyway).

#include "estimate/engine/PriceInfo.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}

namespace tarvek::estimate {

struct RodoState;

// What an editor holds of one file.
struct EditorPriceData {
    typPRICEINFO Info;
    PriceHistoryList History;
};

// The outcome of reading a file into an editor.
enum class EditorFileState {
    Valid,      // read; the editor shows and may save it
    Rejected,   // its first line is not the current signature
    OpenFailed, // it could not be opened, or its name is not a bare .t140 name
};

// Reads `fileName` (a bare name of DirOrov with its extension) into `data`,
// then names its standards as every read does. Rejected and OpenFailed leave
// `data` as it was. A damaged body is a VbError naming file and line, and
// `data` stays as it was.
EditorFileState ReadEditorPriceFile(const RodoState& state, std::string_view fileName, EditorPriceData& data);

// Writes `data` as `fileName` with the history reason (the date goes in
// front). 0 written (the history gained its entry, the library's price data
// are marked not loaded); 1 not written: the reason went to `messages` as a
// box with the exclamation icon, and data and file are as they were. A name
// that is not a bare .t140 name of DirOrov is not written either (1).
std::uint8_t WriteEditorPriceFile(RodoState& state, std::string_view fileName, std::string_view reason,
                                  EditorPriceData& data, MessageSink& messages, std::string_view date = {});

} // namespace tarvek::estimate

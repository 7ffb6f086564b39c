#include "estimate/engine/editors/EditorPriceFile.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/StandardNames.h"

#include <optional>

namespace tarvek::estimate {

namespace {

std::optional<std::filesystem::path> FileOf(const RodoState& state, std::string_view fileName,
                                            std::string* why = nullptr)
{
    try {
        return PriceFileInFolder(state.DirOrov(), fileName);
    } catch (const VbError& e) {
        if (why)
            *why = e.what();
        return std::nullopt;
    }
}

} // namespace

EditorFileState ReadEditorPriceFile(const RodoState& state, std::string_view fileName, EditorPriceData& data)
{
    const std::optional<std::filesystem::path> file = FileOf(state, fileName);
    if (!file)
        return EditorFileState::OpenFailed;
    EditorPriceData read;
    const std::int16_t result = ReadPriceInfoFile(*file, read.Info, read.History);
    if (result == 1)
        return EditorFileState::OpenFailed;
    if (result != 0)
        return EditorFileState::Rejected;
    // The names the catalogues give; what they cannot name keeps the file's
    // names, as in every read of the library.
    LoadStddNames(read.Info, StandardNameFilesOf(state));
    data = std::move(read);
    return EditorFileState::Valid;
}

std::uint8_t WriteEditorPriceFile(RodoState& state, std::string_view fileName, std::string_view reason,
                                  EditorPriceData& data, MessageSink& messages, std::string_view date)
{
    std::string why;
    const std::optional<std::filesystem::path> file = FileOf(state, fileName, &why);
    if (!file) {
        Message box;
        box.text = why;
        box.icon = MessageIcon::Exclamation;
        messages.show(box);
        return 1;
    }
    const std::uint8_t result = WritePriceInfoFile(*file, reason, data.Info, data.History, messages, date);
    if (result == 0)
        MarkPriceInfoNotLoaded(state.PriceInfo);
    return result;
}

} // namespace tarvek::estimate

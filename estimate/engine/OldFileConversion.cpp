#include "estimate/engine/OldFileConversion.h"

#include "common/AppPaths.h"
#include "common/ErrorReport.h"
#include "common/TvFileUtil.h"
#include "common/VbError.h"
#include "estimate/engine/BugaConversions.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceConversions.h"
#include "estimate/engine/RodoState.h"

#include <exception>
#include <system_error>

namespace tarvek::estimate {
namespace fs = std::filesystem;

namespace {

constexpr OldFileKindTexts kRateTexts{"b22", ".b140", "◆ 歩掛ファイル一覧 ◆", "歩掛ファイル"};
constexpr OldFileKindTexts kPriceTexts{"t22", ".t140", "◆ 単価ファイル一覧 ◆", "単価ファイル"};

// The conversion of the kind; its result as the converters give it (0 done,
// 1 the old file cannot be opened, -1 not an old file of that version, 2 the
// price additions cannot be read).
int runOldFileConversion(RodoState& state, MessageSink& sink, CostFileKind kind, const std::string& oldFile,
                         const std::string& newFile);

ConvertOutcome informConvert(std::string text, bool focusNameBox = false, bool converted = false)
{
    ConvertOutcome outcome;
    outcome.Box.text = std::move(text);
    outcome.Box.icon = MessageIcon::Information;
    outcome.FocusNameBox = focusNameBox;
    outcome.Converted = converted;
    return outcome;
}

std::string conversionFailureText(CostFileKind kind, int result, const std::string& oldFile)
{
    const OldFileKindTexts& texts = OldFileKind(kind);
    switch (result) {
    case 1:
        return oldFile + " を開けませんでした。変換は行われていません。";
    case -1:
        return oldFile + " は Version 11.00/11.01 の" + std::string(texts.KindName) +
               "ではありません。変換は行われていません。";
    default:
        return "追加データ AddTankaV1102.tnk を読めないか、変換後のファイルを保存できませんでした。変換後のファイルは"
               "作成されていません。";
    }
}

} // namespace

const OldFileKindTexts& OldFileKind(CostFileKind kind)
{
    return kind == CostFileKind::Rate ? kRateTexts : kPriceTexts;
}

ConvertFileLists ListConvertFiles(const fs::path& dirOrov, CostFileKind kind)
{
    // The lists would only look empty over a folder that is there but cannot
    // be listed; the dialog says so instead.
    std::error_code ec;
    fs::directory_iterator probe(dirOrov, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw VbError(VbError::kPathFileAccessError, dirOrov.string() + ": " + ec.message());
    const OldFileKindTexts& texts = OldFileKind(kind);
    ConvertFileLists lists;
    lists.OldFiles = FilesWithExtension(dirOrov, texts.OldExtension);
    lists.CurrentFiles = FilesWithExtension(dirOrov, texts.CurrentExtension.substr(1));
    return lists;
}

std::string ProposedConvertedName(std::string_view oldFile)
{
    return TvFileUtil::ExtractExt(oldFile);
}

ConvertOutcome ConvertOldFile(RodoState& state, MessageSink& sink, CostFileKind kind,
                              const std::optional<std::string>& oldFile, std::string_view nameBox)
{
    const OldFileKindTexts& texts = OldFileKind(kind);
    if (!oldFile || oldFile->empty())
        return informConvert(std::string(texts.KindName) + "を選択してください。");
    if (nameBox.empty())
        return informConvert("保存するファイル名を入力してください。", true);
    const std::string newFile = std::string(nameBox) + std::string(texts.CurrentExtension);
    try {
        const fs::path folder = state.DirOrov();
        if (std::optional<std::string> refusal = RefuseCostFileName(folder, newFile, kind))
            return informConvert(*refusal, true);
        std::error_code ec;
        // Found ignoring case, as on the Windows file system: the new file
        // must not replace one that differs only in case either.
        if (fs::exists(AppPaths::resolveIn(folder, newFile), ec))
            return informConvert("同じファイル名が存在します。別の名前で保存してください。", true);
        const int result = runOldFileConversion(state, sink, kind, *oldFile, newFile);
        if (result != 0)
            return informConvert(conversionFailureText(kind, result, *oldFile));
        // A save that failed has shown its box; the conversion still
        // reports 0, but no file says "変換完了".
        if (!fs::exists(AppPaths::resolveIn(folder, newFile), ec))
            return informConvert(newFile + " を保存できませんでした。");
    } catch (const std::exception& e) {
        ConvertOutcome failed;
        failed.Box = RunErrorMessage(*oldFile + " を変換できませんでした。", e);
        return failed;
    }
    return informConvert("変換完了しました。", false, true);
}

namespace {

int runOldFileConversion(RodoState& state, MessageSink& sink, CostFileKind kind, const std::string& oldFile,
                         const std::string& newFile)
{
    const fs::path folder = state.DirOrov();
    if (kind == CostFileKind::Price)
        return ConvertPriceInfoFile22(folder, oldFile, newFile, state.PriceInfo, state.PriceHistory, sink);
    BugaConversionContext context;
    context.dirOrov = folder;
    context.factoryFile = AppPaths::resolveIn(state.FactoryDirOrov, kBugaDefaultName);
    context.messages = &sink;
    return ConvertBugaFile22(context, oldFile, newFile, state.BugaData, state.BugaHistory);
}

} // namespace

} // namespace tarvek::estimate

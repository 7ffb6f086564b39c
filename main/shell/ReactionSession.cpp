#include "main/shell/ReactionSession.h"

#include "main/shell/ProgramTitle.h"

#include "common/AtomicFile.h"
#include "common/ErrorReport.h"
#include "common/VbError.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::shell {

ReactionSession::ReactionSession(const AppPaths& paths)
    : userDataDir_(paths.userDataDir()), hanDataDir_(paths.resolve("HanData")), sink_(nullptr, ProgramTitle()),
      library_(sink_), windows_()
{
    library_.SetWindows(&windows_);
}

bool ReactionSession::Start()
{
    // The cost-estimate object comes before DataInit, which takes it; the
    // estimate library provides one later.
    library_.MainEXEPath(userDataDir_);
    library_.DataPath(hanDataDir_);
    library_.DataInit(case_, case2_);
    library_.SIunit(true);
    return true;
}

void ReactionSession::SetOwnerWindow(QWidget* window)
{
    sink_.setParent(window);
    windows_.setParent(window);
}

void ReactionSession::ShowStandardSections()
{
    if (library_.mnuHDanmenShow(0, true, false, true)) {
        designFrames_ = library_.GetGenbaFrameListClone();
    }
}

void ReactionSession::EditBoxOuts()
{
    // The diameter the list would hand back is of no use from the menu.
    float diameter = 0.0f;
    library_.mnuSetAncHakonuki(diameter, true);
}

namespace {

std::optional<std::string> readWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

void ReactionSession::RestoreProductCatalogues()
{
    Message question;
    question.text = "二次製品の規格を初期設定に戻してもよろしいですか？";
    question.icon = MessageIcon::Information;
    question.buttons = MessageButtons::YesNo;
    if (sink_.show(question) != MessageAnswer::Yes) {
        return;
    }
    // Every factory copy is read before any working copy is replaced, so a
    // missing one leaves the user's catalogues as they were.
    std::vector<std::pair<std::filesystem::path, std::string>> copies;
    try {
        for (std::string_view name : kProductCatalogueFiles) {
            const std::filesystem::path from = hanDataDir_ / "Default" / name;
            std::optional<std::string> bytes = readWhole(from);
            if (!bytes) {
                Message missing;
                missing.text = "初期設定のファイルが読めません。\r" + from.string();
                missing.icon = MessageIcon::Exclamation;
                sink_.show(missing);
                return;
            }
            copies.emplace_back(hanDataDir_ / name, std::move(*bytes));
        }
        for (const auto& [to, bytes] : copies) {
            AtomicFile::write(to, bytes);
        }
    } catch (const std::exception& e) {
        ShowRunError(sink_, "二次製品の規格を初期設定に戻せませんでした。", e);
        // What was replaced before the failure is a factory copy: read it.
    }
    library_.DataInitNijiData();
}

} // namespace tarvek::shell

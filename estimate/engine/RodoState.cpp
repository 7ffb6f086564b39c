#include "estimate/engine/RodoState.h"

#include "common/AppPaths.h"

namespace tarvek::estimate {

std::filesystem::path RodoState::DirOrov() const
{
    return AppPaths::resolveIn(MainEXEPath, "DirOrov");
}

std::filesystem::path RodoState::AncDBFolder() const
{
    // "DividoDova\AncDB00\": Windows separators, either kind accepted.
    std::filesystem::path folder = MainEXEPath;
    std::string part;
    auto take = [&] {
        if (!part.empty())
            folder = AppPaths::resolveIn(folder, part);
        part.clear();
    };
    for (char c : AncDBDataPath) {
        if (c == '\\' || c == '/')
            take();
        else
            part += c;
    }
    take();
    return folder;
}

} // namespace tarvek::estimate

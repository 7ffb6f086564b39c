#include "estimate/engine/settings/ReportForms.h"

#include "estimate/engine/RodoState.h"

namespace tarvek::estimate {

std::filesystem::path ReportFormFolder(const RodoState& state)
{
    return (state.FactoryDirOrov.empty() ? state.DirOrov() : state.FactoryDirOrov) / "Form";
}

} // namespace tarvek::estimate

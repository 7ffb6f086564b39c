#pragma once
// The folder of the estimate's page forms and document templates: the
// shipped Dirorov/Form (read-only), or Dirorov/Form of the data folder when
// no shipped folder is known.

#include <filesystem>

namespace tarvek::estimate {

struct RodoState;

std::filesystem::path ReportFormFolder(const RodoState& state);

} // namespace tarvek::estimate

#pragma once
// The drawing file .dvx: the header every version of the file carries, then
// the layers, the entities and the crib-frame quantity tables.
//
// Reading fills a fresh DrawingData, which the caller swaps in on success; a
// damaged file is a CadFileError naming the file and the offset, and nothing of
// the open drawing changes. Writing is atomic: the old file stays whole until
// the new one is complete.

#include "platform/cadhost/engine/CadFileError.h"
#include "platform/cadhost/engine/DrawingData.h"

#include <memory>
#include <string>

namespace tarvek::cad {

std::unique_ptr<DrawingData> ReadDvxFile(const std::string& path);
void WriteDvxFile(const DrawingData& drawing, const std::string& path);

} // namespace tarvek::cad

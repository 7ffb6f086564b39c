#pragma once
// Parts files (.dcp): one part each, for the parts dialog and the commands
// that place parts (crib-frame fittings, rockfall-net accessories).
//
// Layout, little-endian, in this order:
// 1. the preview picture: a byte count (int32) and that many bytes of a PNG
//    file (count 0: no picture);
// 2. four doubles: the part's base point x and y, and the width and height of
//    the extents of its entities, paper millimetres at magnification 1 (the
//    dialog shows the size without reading the entities; the base point is
//    where the part is held when placed);
// 3. our entity records behind their tag (EntityRecords.h), as in .dvx.
// Nothing follows. A parts file of the original program (a bitmap first, its
// own entity records) is refused with a message.
//
// The parts live in the user data folder's "DROVA5/"; the factory parts are
// copied there from data/DROVA5 at every start, never over a user's file.

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadhost/engine/CadFileError.h"

#include "common/AppPaths.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {

struct PartsFileContent {
    std::vector<std::uint8_t> picture;
    CDPoint basePoint;
    double width = 0.0;
    double height = 0.0;
    std::unique_ptr<CMyObList> strokes;
};

// Writes the part: base point and entities as given, the size from the
// entities' extents. Atomic; CadFileError names the file.
void WritePartsFile(const std::string& path, const std::vector<std::uint8_t>& picture, const CMyObList& strokes,
                    const CDPoint& basePoint);
std::string WritePartsBytes(const std::vector<std::uint8_t>& picture, const CMyObList& strokes,
                            const CDPoint& basePoint);

// The whole file (the dialog's preview too). CadFileError names the file and
// the offset.
PartsFileContent ReadPartsFileContent(const std::string& path);
PartsFileContent ReadPartsBytes(std::string_view bytes, const std::string& name);

// The reader OpenDrawing::PartsReader takes: entities and base point. Our
// records carry no version-dependent fields, so the settings are not needed
// yet; the parameter keeps the reader's form for when one comes.
PartsData ReadPartsFile(const std::string& path, const CoreSettings& settings);

// The user data folder's "DROVA5/".
std::filesystem::path PartsFolder(const AppPaths& paths);

} // namespace tarvek::cad

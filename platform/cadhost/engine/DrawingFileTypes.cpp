/*
 * Builds the .dvx entry for a table of drawing kinds and finds the entry for a path by its
 * extension; the pointer given back points into the caller's table and must not outlive it.
 */
#include "platform/cadhost/engine/DrawingFileTypes.h"

#include "platform/cadhost/engine/DvxFile.h"

#include "common/TvFileUtil.h"

#include <filesystem>

namespace tarvek::cad {

DrawingFileType DvxDrawingFileType()
{
    DrawingFileType type;
    type.extension = "dvx";
    type.filter = "DROVA5ファイル (*.dvx)";
    type.read = [](const std::string& path, const DrawingData&, double, CProgressDlg* progress, int*) {
        return ReadDvxFile(path, progress);
    };
    type.write = [](const DrawingData& drawing, double, const std::string& path) {
        WriteDvxFile(drawing, path);
        return std::string();
    };
    return type;
}

const DrawingFileType* DrawingFileTypeOf(const DrawingFileTypes& types, const std::string& path)
{
    if (types.empty())
        return nullptr;
    std::string ext = TvFileUtil::GetFileExt(std::filesystem::path(path).filename().string());
    // Only A to Z are lowered and the table's side is compared as it stands, so an entry's
    // extension must be lower case: "DXF" finds "dxf".
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const DrawingFileType& type : types)
        if (type.extension == ext)
            return &type;
    return &types.front();
}

} // namespace tarvek::cad

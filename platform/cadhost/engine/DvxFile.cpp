#include "platform/cadhost/engine/DvxFile.h"

namespace tarvek::cad {

// Stand-ins until the file's records are written.
std::unique_ptr<DrawingData> ReadDvxFile(const std::string& path)
{
    throw CadFileError(path, "図面ファイルはまだ読み込めません: " + path);
}

void WriteDvxFile(const DrawingData&, const std::string& path)
{
    throw CadFileError(path, "図面ファイルはまだ保存できません: " + path);
}

} // namespace tarvek::cad

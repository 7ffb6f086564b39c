/*
 * Turns one part into the bytes of a parts file and back. WritePartsFile builds the complete byte
 * string through WritePartsBytes before AtomicFile touches the disk; reading runs the other way,
 * from readFileBytes through ReadPartsBytes, which takes the fields in the order they were written
 * and refuses anything left over. The functions share no state, and failures of the archive, the
 * entities or the file reach the caller as CadFileError. ReadPartsFile narrows the result to what
 * the placing commands need.
 */
#include "platform/cadhost/engine/PartsFile.h"

#include "platform/cadhost/engine/EntityRecords.h"

#include "common/ArchiveStream.h"
#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace tarvek::cad {

namespace {

// Eight bytes, plus the terminating zero the literal adds, so comparisons have to give the length
// 8 rather than take sizeof.
constexpr char kPartsPngSignature[] = "\x89PNG\r\n\x1a\n";

} // namespace

std::string WritePartsBytes(const std::vector<std::uint8_t>& picture, const CMyObList& strokes,
                            const CDPoint& basePoint)
{
    ArchiveWriter out;
    out.WriteCount(picture.size());
    out.WriteBytes(std::string_view(reinterpret_cast<const char*>(picture.data()), picture.size()));
    // The size of what is written: erased entities are left out.
    std::optional<CVect> box;
    // Joins the boxes by smallest start and largest end: (0,0)-(10,5) and (8,-2)-(20,3) give
    // (0,-2)-(20,5), written as width 20 and height 7. An entity without a box adds nothing, and
    // with no box at all both sizes are 0.
    for (const CStroke& s : strokes) {
        if (s.GetDelID() != 0)
            continue;
        if (const auto b = s.GetBox())
            box = box ? CVect(CDPoint(std::min(box->start.x, b->start.x), std::min(box->start.y, b->start.y)),
                              CDPoint(std::max(box->end.x, b->end.x), std::max(box->end.y, b->end.y)))
                      : *b;
    }
    out.WriteDouble(basePoint.x);
    out.WriteDouble(basePoint.y);
    out.WriteDouble(box ? box->end.x - box->start.x : 0.0);
    out.WriteDouble(box ? box->end.y - box->start.y : 0.0);
    WriteEntityRecordsTag(out);
    WriteEntityList(out, strokes, true);
    return out.take();
}

void WritePartsFile(const std::string& path, const std::vector<std::uint8_t>& picture, const CMyObList& strokes,
                    const CDPoint& basePoint)
{
    std::string bytes;
    try {
        bytes = WritePartsBytes(picture, strokes, basePoint);
    } catch (const std::exception& e) {
        throw CadFileError(path, "部品ファイルを保存できません: " + path + " (" + e.what() + ")");
    }
    try {
        AtomicFile::write(path, bytes);
    } catch (const VbError& e) {
        throw CadFileError(path, e.what());
    }
}

PartsFileContent ReadPartsBytes(std::string_view bytes, const std::string& name)
{
    PartsFileContent content;
    content.strokes = std::make_unique<CMyObList>();
    ArchiveReader in(bytes);
    try {
        // Kept from before the count, so that a refused picture is reported where its field begins
        // and not where reading stopped.
        const std::size_t at = in.Offset();
        const std::size_t count = in.ReadCount(1);
        const std::string_view png = in.ReadBytes(count);
        // The length test has to come first: with 1 to 7 bytes the memcmp would read past the
        // picture. A count of 0 passes as "no picture".
        if (count != 0 && (count < 8 || std::memcmp(png.data(), kPartsPngSignature, 8) != 0))
            ArchiveReader::Fail(at, "この部品ファイルは元のプログラムの形式か壊れているため読み込めません");
        content.picture.assign(png.begin(), png.end());
        content.basePoint.x = in.ReadFiniteDouble();
        content.basePoint.y = in.ReadFiniteDouble();
        content.width = in.ReadFiniteDouble();
        content.height = in.ReadFiniteDouble();
        ReadEntityRecordsTag(in, "この部品ファイルの図形は元のプログラムの形式のため読み込めません");
        ReadEntityList(in, *content.strokes);
        if (!in.AtEnd())
            ArchiveReader::Fail(in.Offset(), "部品の終わりの後に余分なデータがあります");
    } catch (const ArchiveError& e) {
        throw CadFileError(name, "部品ファイルを読み込めません: " + name + " (" + e.what() + ")");
    } catch (const CadError& e) {
        // A CadError from the entity records has no file position of its own, so the reader's is
        // added; that is why the reader is declared outside the try block.
        throw CadFileError(name, "部品ファイルを読み込めません: " + name + " (位置 " + std::to_string(in.Offset()) +
                                     ": " + e.what() + ")");
    }
    return content;
}

PartsFileContent ReadPartsFileContent(const std::string& path)
{
    std::string bytes;
    try {
        bytes = readFileBytes(path);
    } catch (const VbError& e) {
        throw CadFileError(path, e.what());
    }
    return ReadPartsBytes(bytes, path);
}

PartsData ReadPartsFile(const std::string& path, const CoreSettings&)
{
    PartsFileContent content = ReadPartsFileContent(path);
    PartsData data;
    data.strokes = std::move(content.strokes);
    data.basePoint = content.basePoint;
    return data;
}

std::filesystem::path PartsFolder(const AppPaths& paths)
{
    return paths.resolve("DROVA5/");
}

} // namespace tarvek::cad

/*
 * Writes parts files to bytes or to disk and reads them back, checking the field order, the
 * content and the refusals. A part is a counted picture, a base point, a size and a list of
 * entities, and the size is worked out from the entities rather than passed in. The open drawing
 * reaches the same reader through a function set on it. Bad input of each kind tried here ends in
 * a CadFileError, not in a partial result.
 */
#include "platform/cadhost/engine/PartsFile.h"

#include "platform/cadhost/engine/OpenDrawing.h"

#include "common/ArchiveStream.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Line.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tarvek::cad {
namespace {

// Eleven bytes, the count that the file must open with. They are compared byte for byte after the
// round trip.
const std::vector<std::uint8_t> kPartsTestPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};

// A block of a 30 x 20 frame and a circle inside it, as the parts commands
// ship their fittings.
CMyObList PartsTestStrokes()
{
    auto block = std::make_unique<CBlock>("クロスクリップ#φ12");
    auto frame = std::make_unique<CLine>();
    for (const CDPoint p : {CDPoint(0, 0), CDPoint(30, 0), CDPoint(30, 20), CDPoint(0, 20)})
        frame->AddPt(p);
    frame->SetClosed(true);
    block->AddTail(std::move(frame));
    // The circle covers 5 to 15 on both axes, inside the frame, so the frame alone decides the
    // size of 30 x 20.
    block->AddTail(std::make_unique<CArc>(CDPoint(10, 10), 5, 0, 0, 6.283185308));
    CMyObList list;
    list.AddTail(std::move(block));
    return list;
}

TEST(PartsFile, PictureBasePointSizeAndEntitiesComeBack)
{
    const std::string bytes = WritePartsBytes(kPartsTestPng, PartsTestStrokes(), CDPoint(15, 10));
    // The picture's count and bytes, then base point and size as doubles.
    ArchiveReader r(bytes);
    EXPECT_EQ(r.ReadInt32(), 11);
    r.ReadBytes(11);
    EXPECT_EQ(r.ReadDouble(), 15.0);
    EXPECT_EQ(r.ReadDouble(), 10.0);
    // The size is the extent of the strokes and does not depend on the base point, which lies at
    // its middle here.
    EXPECT_EQ(r.ReadDouble(), 30.0);
    EXPECT_EQ(r.ReadDouble(), 20.0);

    const PartsFileContent back = ReadPartsBytes(bytes, "p.dcp");
    EXPECT_EQ(back.picture, kPartsTestPng);
    EXPECT_EQ(back.basePoint, CDPoint(15, 10));
    EXPECT_EQ(back.width, 30.0);
    ASSERT_EQ(back.strokes->GetCount(), 1);
    // The cast to a reference throws if the entity came back as another kind, so the test fails
    // here rather than reading a wrong type.
    const auto& block = dynamic_cast<const CBlock&>(back.strokes->GetAt(0));
    EXPECT_EQ(block.GetBlockName(), "クロスクリップ#φ12");
    EXPECT_EQ(block.GetCount(), 2);
}

TEST(PartsFile, TheOpenDrawingReadsPartsThroughIt)
{
    tarvek::test_support::ScratchDir dir;
    const std::string path = (dir.path() / "グリップ#A.dcp").string();
    // An empty picture is allowed, both in writing and in reading back.
    WritePartsFile(path, {}, PartsTestStrokes(), CDPoint(15, 10));
    CommandRegistry registry;
    OpenDrawing open(registry, nullptr);
    // The drawing has no reader of its own; this call must come before ReadPartsFile on it.
    open.SetPartsReader(ReadPartsFile);
    const PartsData part = open.ReadPartsFile(path);
    EXPECT_EQ(part.basePoint, CDPoint(15, 10));
    ASSERT_EQ(part.strokes->GetCount(), 1);
    // The reader's own error type passes through the drawing unchanged, so a caller can still tell
    // a file error.
    EXPECT_THROW(open.ReadPartsFile((dir.path() / "none.dcp").string()), CadFileError);
}

TEST(PartsFile, AnOriginalProgramsPartIsRefused)
{
    // Its file opens with a bitmap, not a PNG count.
    ArchiveWriter w;
    w.WriteInt32(14);
    w.WriteBytes("BM\x36\0\0\0\0\0\0\0\x36\0\0\0");
    for (int i = 0; i < 4; ++i)
        w.WriteDouble(0);
    try {
        ReadPartsBytes(w.bytes(), "old.dcp");
        FAIL() << "read";
    } catch (const CadFileError& e) {
        EXPECT_NE(std::string(e.what()).find("元のプログラムの形式"), std::string::npos) << e.what();
        // The position points at the start of the file, where the picture begins, and not at a
        // later field.
        EXPECT_NE(std::string(e.what()).find("位置 0"), std::string::npos) << e.what();
    }
}

TEST(PartsFile, EveryTruncationIsAnError)
{
    const std::string whole = WritePartsBytes(kPartsTestPng, PartsTestStrokes(), CDPoint(15, 10));
    // Starts with the empty input and stops one byte short of the whole, which is valid. Cuts
    // therefore fall inside the count, the picture, the doubles and the entities; the length is
    // printed on a failure.
    for (std::size_t n = 0; n < whole.size(); ++n)
        EXPECT_THROW(ReadPartsBytes(std::string_view(whole).substr(0, n), "cut.dcp"), CadFileError) << n;
}

TEST(PartsFile, TheFolderIsTheUserDataFoldersDrova5)
{
    tarvek::test_support::ScratchDir dir;
    // The four folders differ, so the result shows that the third one is used.
    AppPaths paths(dir.path() / "bin", dir.path() / "share", dir.path() / "data", dir.path());
    EXPECT_EQ(PartsFolder(paths), dir.path() / "data" / "DROVA5");
}

} // namespace
} // namespace tarvek::cad

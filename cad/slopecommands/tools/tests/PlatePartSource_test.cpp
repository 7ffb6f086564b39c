// The plate parts' readable sources: what they hold, what is refused, and
// the shipped plates as the parts dialog reads them back.

#include "cad/slopecommands/tools/PlatePartSource.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Line.h"
#include "platform/cadhost/engine/PartsFile.h"

#include "common/FileError.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::cad::slope {
namespace {

TEST(PlatePartSourceTest, ReadsBaseLinesAndCircles)
{
    const auto part = ReadPlatePartSource("# a plate\r\n"
                                          "base\t2\t3\n"
                                          "\n"
                                          "line\tclosed\t0\t0\t4\t0\t4\t6\n"
                                          "line\topen\t-1\t-1\t1.5\t1\n"
                                          "circle\t2\t3\t0.75\n",
                                          "plate.tsv");
    EXPECT_EQ(part.basePoint, CDPoint(2, 3));
    ASSERT_EQ(part.strokes->GetCount(), 3);
    const auto& outline = dynamic_cast<const CLine&>(part.strokes->GetAt(0));
    EXPECT_TRUE(outline.IsClosed());
    EXPECT_EQ(outline.GetPointArray(), (std::vector<CDPoint>{{0, 0}, {4, 0}, {4, 6}}));
    const auto& open = dynamic_cast<const CLine&>(part.strokes->GetAt(1));
    EXPECT_FALSE(open.IsClosed());
    EXPECT_EQ(open.GetPt(1), CDPoint(1.5, 1));
    const auto& hole = dynamic_cast<const CArc&>(part.strokes->GetAt(2));
    EXPECT_EQ(hole.GetOri(), CDPoint(2, 3));
    EXPECT_DOUBLE_EQ(hole.GetRad(), 0.75);
    EXPECT_EQ(hole.GetArcFlag(), 0) << "a full circle";
}

TEST(PlatePartSourceTest, ABlockHoldsEveryEntityInOrder)
{
    const auto part = ReadPlatePartSource("base\t0\t0\n"
                                          "line\topen\t0\t0\t0\t5\n"
                                          "block\t支柱\n"
                                          "circle\t0\t1\t0.5\n",
                                          "post.tsv");
    ASSERT_EQ(part.strokes->GetCount(), 1) << "the block alone";
    const auto& block = dynamic_cast<const CBlock&>(part.strokes->GetAt(0));
    EXPECT_EQ(block.GetBlockName(), "支柱");
    ASSERT_EQ(block.GetCount(), 2);
    EXPECT_NE(dynamic_cast<const CLine*>(&block.GetAt(0)), nullptr) << "the line first, as written";
    EXPECT_NE(dynamic_cast<const CArc*>(&block.GetAt(1)), nullptr);
    const auto read = ReadPartsBytes(WritePartsBytes({}, *part.strokes, part.basePoint), "post.dcp");
    ASSERT_EQ(read.strokes->GetCount(), 1);
    EXPECT_EQ(read.strokes->GetAt(0).GetStrokeType(), stroke_type::kBlock) << "the file keeps the block";
    EXPECT_DOUBLE_EQ(read.height, 5.0);
}

TEST(PlatePartSourceTest, RefusesWhatIsNotAPart)
{
    const std::pair<const char*, const char*> cases[] = {
        {"base\t0\t0\narc\t0\t0\t1\n", "p.tsv:2: unknown keyword \"arc\""},
        {"base\t0\t0\nline\tclosed\t0\t0\n", "p.tsv:2: line takes"},
        {"base\t0\t0\nline\tclosed\t0\t0\t1\n", "p.tsv:2: line takes"},
        {"base\t0\t0\nline\tzigzag\t0\t0\t1\t1\n", "p.tsv:2: line is open or closed"},
        {"base\t0\t0\ncircle\t0\t0\t0\n", "p.tsv:2: a circle's radius must be above 0"},
        {"base\t0\t0\ncircle\t0\t0\n", "p.tsv:2: circle takes"},
        {"base\t0\t0\ncircle\t0\t0\tabc\n", "p.tsv:2: not a number: \"abc\""},
        {"base\t0\t0\ncircle\t0\t0\tnan\n", "p.tsv:2: not a number: \"nan\""},
        {"base\t0\t0\ncircle\t0\t0\t1e999\n", "p.tsv:2: not a number"},
        {"base\t0\t0\ncircle\t0\t0\t1 \n", "p.tsv:2: not a number: \"1 \""},
        {"base\t1\n", "p.tsv:1: base takes x and y"},
        {"base\t0\t0\nbase\t1\t1\n", "p.tsv:2: a second base point"},
        {"circle\t0\t0\t1\n", "p.tsv: no base point"},
        {"base\t0\t0\n# nothing\n", "p.tsv: no entity"},
        {"base\t0\t0\nblock\n", "p.tsv:2: block takes a name"},
        {"base\t0\t0\nblock\t\n", "p.tsv:2: block takes a name"},
        {"base\t0\t0\nblock\ta\tb\n", "p.tsv:2: block takes a name"},
        {"base\t0\t0\nblock\ta\nblock\tb\n", "p.tsv:3: a second block"},
        {"base\t0\t0\nblock\ta\n", "p.tsv: no entity"},
    };
    for (const auto& [text, want] : cases) {
        try {
            ReadPlatePartSource(text, "p.tsv");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const PlatePartSourceError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(want, 0), 0u) << e.what();
        }
    }
}

TEST(PlatePartSourceTest, ShippedPlatesAreSquaresWithAnAnchorHoleAtTheBasePoint)
{
    const std::filesystem::path folder = std::filesystem::path(TARVEK_SOURCE_DIR) / "data/DROVA5/独立板/Kke";
    const std::pair<const char*, double> plates[] = {{"独立板#1000.tsv", 10.0}, {"独立板#1500.tsv", 15.0}};
    for (const auto& [file, side] : plates) {
        const auto source = ReadPlatePartSource(readFileBytes(folder / file), file);
        const PartsFileContent read = ReadPartsBytes(WritePartsBytes({}, *source.strokes, source.basePoint), file);
        EXPECT_EQ(read.basePoint, CDPoint(0, 0)) << file;
        EXPECT_DOUBLE_EQ(read.width, side) << file << ": 1:100 paper mm";
        EXPECT_DOUBLE_EQ(read.height, side) << file;
        ASSERT_EQ(read.strokes->GetCount(), 2) << file;
        const auto box = read.strokes->GetAt(0).GetBox();
        EXPECT_DOUBLE_EQ(box->start.x, -side / 2) << file << ": centred on the anchor";
        const auto& hole = dynamic_cast<const CArc&>(read.strokes->GetAt(1));
        EXPECT_EQ(hole.GetOri(), CDPoint(0, 0)) << file;
        EXPECT_DOUBLE_EQ(hole.GetRad(), 0.75) << file << ": 150 mm across";
    }
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

// The rockfall net's factory parts: each source makes a file whose one
// entity is a block of the drawn size (paper mm, by hand from the sources);
// the grips are no longer than the 1.5 mm rope-end inset, post and
// turnbuckle 5 mm high (1 m at 1:200).
TEST(NetPartSourceTest, ShippedNetPartsAreBlocksOfTheirSize)
{
    const std::filesystem::path folder = std::filesystem::path(TARVEK_SOURCE_DIR) / "data/DROVA5/RocknetParts";
    struct Case {
        const char* file;
        double width;
        double height;
        double bottom;
    };
    const Case cases[] = {
        {"クロスクリップ#A（主）.tsv", 1.6, 1.6, -0.8},
        {"クロスクリップ#B（補助）.tsv", 1.2, 1.2, -0.6},
        {"クロスクリップ#C（端部）.tsv", 1.2, 1.2, -0.6},
        {"グリップ#A（主・吊）.tsv", 1.0, 1.5, -0.75},
        {"グリップ#B（補助）.tsv", 0.8, 1.2, -0.6},
        {"アンカー.tsv", 1.0, 2.0, 0.0},
        {"結合コイル.tsv", 1.2, 0.8, -0.4},
        {"支柱.tsv", 1.6, 5.0, 0.0},
        {"ターンバックル.tsv", 1.0, 5.0, 0.0},
    };
    int sources = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        sources += entry.path().extension() == ".tsv" ? 1 : 0;
    EXPECT_EQ(sources, 9) << "one source per case";
    for (const Case& c : cases) {
        const auto source = ReadPlatePartSource(readFileBytes(folder / c.file), c.file);
        const PartsFileContent read = ReadPartsBytes(WritePartsBytes({}, *source.strokes, source.basePoint), c.file);
        EXPECT_EQ(read.basePoint, CDPoint(0, 0)) << c.file;
        ASSERT_EQ(read.strokes->GetCount(), 1) << c.file;
        ASSERT_EQ(read.strokes->GetAt(0).GetStrokeType(), stroke_type::kBlock) << c.file;
        EXPECT_NEAR(read.width, c.width, 1e-9) << c.file;
        EXPECT_NEAR(read.height, c.height, 1e-9) << c.file;
        const auto box = read.strokes->GetAt(0).GetBox();
        ASSERT_TRUE(box) << c.file;
        EXPECT_NEAR(std::min(box->start.y, box->end.y), c.bottom, 1e-9) << c.file;
        EXPECT_NEAR(std::min(box->start.x, box->end.x), -c.width / 2, 1e-9) << c.file << ": centred across";
    }
}

} // namespace
} // namespace tarvek::cad::slope

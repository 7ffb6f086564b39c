// The plate parts' readable sources: what they hold, what is refused, and
// the shipped plates as the parts dialog reads them back.

#include "cad/slopecommands/tools/PlatePartSource.h"

#include "platform/cadcore/Arc.h"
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

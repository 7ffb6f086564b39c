// Contour elevations in the drawing file: lines and curves keep theirs
// (or none), older line records read as lines without one, and a damaged
// elevation is refused.
#include "platform/cadhost/engine/DvxFile.h"
#include "platform/cadhost/engine/EntityRecords.h"

#include "common/ArchiveStream.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Spline.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvek::cad {
namespace {

// One line record as its version lays it out: kind 1, the common fields,
// two points, open, and from version 2 the elevation.
std::string dvxContourLineRecord(int version, double elevation)
{
    ArchiveWriter w;
    w.WriteInt32(1);
    w.WriteInt32(version);
    w.WriteUInt32(0);  // attribute
    w.WriteInt32(0);   // group
    w.WriteInt32(2);   // line type
    w.WriteInt32(0);   // layer
    w.WriteInt32(1);   // scale
    w.WriteInt32(-1);  // fill colour
    w.WriteString(""); // entity name
    w.WriteCount(2);
    for (double x : {0.0, 10.0}) {
        w.WriteDouble(x);
        w.WriteDouble(5.0);
        w.WriteInt32(0);
    }
    w.WriteInt32(0); // open
    if (version >= 2)
        w.WriteDouble(elevation);
    return w.take();
}

TEST(DvxContourTest, LinesAndCurvesKeepTheirElevationOrNone)
{
    DrawingData d;
    std::vector<std::unique_ptr<CLine>> made;
    made.push_back(std::make_unique<CLine>());
    made.push_back(std::make_unique<CLine>());
    made.push_back(std::make_unique<CSpline>());
    made.push_back(std::make_unique<CClosedSpline>());
    made.push_back(std::make_unique<CBezeirCurve>());
    const double elevations[] = {105.0, kNotEnteredDouble, -2.5, 0.0, 1e6};
    CMyObList list;
    for (std::size_t i = 0; i < made.size(); ++i) {
        made[i]->AddPt(CDPoint(0, static_cast<double>(i)));
        made[i]->AddPt(CDPoint(10, static_cast<double>(i)));
        made[i]->AddPt(CDPoint(20, static_cast<double>(i) + 3));
        made[i]->SetElevation(elevations[i]);
        list.AddTail(std::move(made[i]));
    }
    d.Manage().AddTailList(list);
    const auto back = ReadDvxBytes(WriteDvxBytes(d), "contour.dvx");
    const CMyObList& b = back->Manage().GetStrokeList();
    ASSERT_EQ(b.GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<const CLine&>(b.GetAt(i)).GetElevation(), elevations[i]) << i;
    EXPECT_FALSE(static_cast<const CLine&>(b.GetAt(1)).HasElevation());
}

TEST(DvxContourTest, AnOlderLineRecordReadsWithoutElevation)
{
    const std::string bytes = dvxContourLineRecord(1, 0.0);
    ArchiveReader in(bytes);
    const auto stroke = ReadEntityRecord(in);
    const auto& line = dynamic_cast<const CLine&>(*stroke);
    EXPECT_EQ(line.GetSize(), 2);
    EXPECT_EQ(line.GetLineType(), 2);
    EXPECT_FALSE(line.HasElevation());
    EXPECT_EQ(in.Offset(), bytes.size());
}

TEST(DvxContourTest, TheCurrentLineRecordReadsItsElevation)
{
    const std::string bytes = dvxContourLineRecord(2, 110.0);
    ArchiveReader in(bytes);
    const auto stroke = ReadEntityRecord(in);
    EXPECT_EQ(dynamic_cast<const CLine&>(*stroke).GetElevation(), 110.0);
    EXPECT_EQ(in.Offset(), bytes.size());
}

TEST(DvxContourTest, ALaterVersionOrADamagedElevationIsRefused)
{
    std::string cut = dvxContourLineRecord(2, 1.0);
    cut.resize(cut.size() - 8);
    struct Row {
        const char* what;
        std::string bytes;
    };
    const Row rows[] = {
        {"version 3", dvxContourLineRecord(3, 1.0)},
        {"NaN", dvxContourLineRecord(2, std::numeric_limits<double>::quiet_NaN())},
        {"infinity", dvxContourLineRecord(2, std::numeric_limits<double>::infinity())},
        {"elevation cut off", cut},
    };
    for (const Row& r : rows) {
        ArchiveReader in(r.bytes);
        EXPECT_THROW(ReadEntityRecord(in), ArchiveError) << r.what;
    }
}

} // namespace
} // namespace tarvek::cad

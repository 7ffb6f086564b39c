// The drawing control's document: entities built from the host's calls in
// both coordinate modes, the sheet table, line types and layers, and the
// entities read back through a query record.
#include "cad/drawingcontrol/engine/ZelWinDoc.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::cad {
namespace {

// Reads the entities already entered, in order of entry; a pending entity is not among them until
// EntryShape. The reference points into the document, so a later ReplaceData swaps the list out
// from under it.
const CMyObList& DocEntities(const CZelWinDoc& doc)
{
    return doc.Data().Manage().GetStrokeList();
}

// Takes the newest entry as a T. The cast to a reference throws std::bad_cast when the entity is
// of another kind, so the call is itself a type check. The list must hold something: with a count
// of 0 the index would be -1.
template <class T> const T& DocLast(const CZelWinDoc& doc)
{
    const CMyObList& list = DocEntities(doc);
    return dynamic_cast<const T&>(list.GetAt(list.GetCount() - 1));
}

// A unit square outline given to the pending entity.
void DocSquare(CZelWinDoc& doc)
{
    // The corners go round once and the first is not repeated at the end, which is why the hatch
    // tests expect an outline of 4 points. Something that takes points must be pending before the
    // call.
    doc.AddPoint(0, 0);
    doc.AddPoint(10, 0);
    doc.AddPoint(10, 10);
    doc.AddPoint(0, 10);
}

// --- building --------------------------------------------------------------------

TEST(ZelWinDocBuild, AnEntryRightAfterCreateLineEntersAnEmptyLine)
{
    CZelWinDoc doc;
    doc.CreateLine();
    doc.EntryShape();
    // Asserted before DocLast, which would otherwise ask an empty list for its last entry.
    ASSERT_EQ(DocEntities(doc).GetCount(), 1);
    EXPECT_EQ(DocLast<CLine>(doc).GetSize(), 0);
    // Entry hands the entity over to the drawing, so nothing stays pending that a second
    // EntryShape could enter again.
    EXPECT_EQ(doc.PendingEntity(), nullptr);
}

TEST(ZelWinDocBuild, OfTwoCreatesOnlyTheSecondIsEntered)
{
    CZelWinDoc doc;
    doc.CreateLine();
    // Creating the circle drops the line still pending; the line does not reach the drawing by
    // being pushed aside.
    doc.CreateCircle(0, 0, 5);
    doc.EntryShape();
    // With nothing pending this second entry adds nothing, so the count below stays 1.
    doc.EntryShape();
    ASSERT_EQ(DocEntities(doc).GetCount(), 1);
    EXPECT_EQ(DocEntities(doc).GetAt(0).GetStrokeType(), stroke_type::kArc);
}

TEST(ZelWinDocBuild, APendingEntityIsNeitherDrawnNorQueried)
{
    CZelWinDoc doc;
    doc.CreateLine();
    doc.AddPoint(1, 1);
    QueryRecord record;
    EXPECT_EQ(doc.PreQueryShape(&record, 0, ""), 0);
    EXPECT_EQ(DocEntities(doc).GetCount(), 0);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    std::int32_t count = -1;
    doc.GetLayerInfo(0, &count);
    EXPECT_EQ(count, 0);
}

TEST(ZelWinDocBuild, RealScaleInMetresAtOneToHundredMapsRealPointsAndLengths)
{
    CZelWinDoc doc;
    // The arguments are the metre flag, the paper origin (20, 30) and the real origin (0, 0).
    doc.SetCoordSpacifyRealscale(1, 20, 30, 0, 0);
    doc.SetPropScale(100);
    doc.CreateCircle(5, 2, 1.0);
    doc.EntryShape();
    doc.CreateLine();
    doc.AddPoint(5, 2);
    doc.EntryShape();
    const auto& circle = dynamic_cast<const CArc&>(DocEntities(doc).GetAt(0));
    // Paper = (real - real origin) * factor / scale + paper origin, with a factor of 1000 for
    // metres: x is 5 * 1000 / 100 + 20 = 70 and y is 2 * 1000 / 100 + 30 = 50.
    EXPECT_DOUBLE_EQ(circle.GetOri().x, 70.0);
    EXPECT_DOUBLE_EQ(circle.GetOri().y, 50.0);
    // A length takes the factor and the scale but no origin: 1.0 * 1000 / 100 = 10.
    EXPECT_DOUBLE_EQ(circle.GetRad(), 10.0);
    EXPECT_EQ(circle.GetArcFlag(), 0);
    // The full turn is this rounded literal, not 2 pi to double precision. The comparison allows a
    // few units in the last place, so replacing the constant in the engine by an exact 2 pi would
    // fail here and in the query test.
    EXPECT_DOUBLE_EQ(circle.GetAngleE(), 6.283185308);
    EXPECT_EQ(DocLast<CLine>(doc).GetPt(0), CDPoint(70, 50));
}

TEST(ZelWinDocBuild, RealScaleNotInMetresTakesFactorOne)
{
    CZelWinDoc doc;
    doc.SetCoordSpacifyRealscale(0, 20, 30, 100, 0);
    doc.SetPropScale(10);
    EXPECT_DOUBLE_EQ(doc.UnitFactor(), 1.0);
    // (150 - 100) / 10 + 20, (40 - 0) / 10 + 30.
    EXPECT_EQ(doc.ToPaper(150, 40), CDPoint(25, 34));
    // Back in paper mode a point passes through unchanged, although the scale of 10 and both
    // origins were set before.
    doc.SetCoordSpacifyOnthePaper();
    EXPECT_EQ(doc.ToPaper(150, 40), CDPoint(150, 40));
}

TEST(ZelWinDocBuild, ArcAnglesAreRadiansAndNotConverted)
{
    CZelWinDoc doc;
    doc.SetCoordSpacifyRealscale(1, 0, 0, 0, 0);
    doc.SetPropScale(100);
    // Centre, radius, start angle, end angle. The radius becomes 2 * 1000 / 100 = 20, while 0.5
    // and 2.0 must come through as they are.
    doc.CreateArc(1, 1, 2, 0.5, 2.0);
    doc.EntryShape();
    const auto& arc = DocLast<CArc>(doc);
    EXPECT_DOUBLE_EQ(arc.GetAngleS(), 0.5);
    EXPECT_DOUBLE_EQ(arc.GetAngleE(), 2.0);
    EXPECT_EQ(arc.GetArcFlag(), 1);
    EXPECT_DOUBLE_EQ(arc.GetRad(), 20.0);
}

TEST(ZelWinDocBuild, EllipsesTakeTheirFiveOrSevenValues)
{
    CZelWinDoc doc;
    // Centre, rotation, then the two radii. The open form below puts the start and end angles
    // between the rotation and the radii.
    doc.CreateEllipseCs(1, 2, 0.5, 4, 3);
    doc.EntryShape();
    const auto& closed = DocLast<CEllipse>(doc);
    EXPECT_EQ(closed.GetOri(), CDPoint(1, 2));
    EXPECT_DOUBLE_EQ(closed.GetAngleO(), 0.5);
    EXPECT_DOUBLE_EQ(closed.GetRad1(), 4.0);
    EXPECT_DOUBLE_EQ(closed.GetRad2(), 3.0);
    EXPECT_DOUBLE_EQ(closed.GetAngleS(), 0.0);
    // A closed ellipse has its own literal for the full turn, with other digits than the
    // 6.283185308 of a circle; the two must not be merged without changing these expectations.
    EXPECT_DOUBLE_EQ(closed.GetAngleE(), 6.28318530716);
    EXPECT_EQ(closed.GetArcFlag(), 0);
    doc.CreateEllipseOp(1, 2, 0.5, 0.25, 1.5, 4, 3);
    doc.EntryShape();
    const auto& open = DocLast<CEllipse>(doc);
    EXPECT_DOUBLE_EQ(open.GetAngleS(), 0.25);
    EXPECT_DOUBLE_EQ(open.GetAngleE(), 1.5);
    EXPECT_EQ(open.GetArcFlag(), 1);
}

// One call of SetPaperInfo and the sheet it must give. With byTable 1 the width and height passed
// in are disregarded: size 13 with 5 x 5 still gives 800 x 600. With byTable 0 they are taken as
// they are. Sizes 20 and -1 both give 841 x 594 from the table.
struct DocPaperCase {
    int size;
    int byTable;
    double width;
    double height;
    double expectedWidth;
    double expectedHeight;
};

class ZelWinDocPaper : public ::testing::TestWithParam<DocPaperCase> {};

TEST_P(ZelWinDocPaper, TakesTheTableOrTheGivenMeasures)
{
    const DocPaperCase& c = GetParam();
    CZelWinDoc doc;
    // The casts match the sixteen-bit parameters of the call; the cases keep plain ints so that
    // the table stays readable.
    doc.SetPaperInfo(static_cast<std::int16_t>(c.size), static_cast<std::int16_t>(c.byTable), 7.5, c.width, c.height);
    const CPaperSpec& paper = doc.CurrentPaper();
    EXPECT_DOUBLE_EQ(paper.width, c.expectedWidth);
    EXPECT_DOUBLE_EQ(paper.height, c.expectedHeight);
    // The number is kept as the host gave it, even -1, and is not replaced by that of the sheet
    // whose measures were used.
    EXPECT_EQ(paper.sizeNo, c.size);
    EXPECT_DOUBLE_EQ(paper.third, 7.5);
    // The sheet stays centred where it was.
    EXPECT_DOUBLE_EQ(paper.originX, -c.expectedWidth / 2.0);
    // The origin is the lower left corner of a sheet centred on (0, 0): for 841 x 594 it is
    // (-420.5, -297).
    EXPECT_DOUBLE_EQ(paper.originY, -c.expectedHeight / 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ZelWinDocPaper,
    ::testing::Values(DocPaperCase{20, 1, 0, 0, 841.0, 594.0}, DocPaperCase{-1, 1, 0, 0, 841.0, 594.0},
                      DocPaperCase{0, 1, 0, 0, 1189.0, 841.0}, DocPaperCase{4, 1, 0, 0, 297.0, 210.0},
                      DocPaperCase{9, 1, 0, 0, 1000.0, 707.0}, DocPaperCase{13, 1, 5, 5, 800.0, 600.0},
                      DocPaperCase{20, 0, 100.0, 50.0, 100.0, 50.0}));

TEST(ZelWinDocLineTypes, AddedLineTypesAreNumberedAfterTheDefaultNine)
{
    CZelWinDoc doc;
    // The result is the index in the table. The nine defaults hold 0 to 8, so the first added one
    // is 9. Of the two colours the print colour comes first, then the display colour.
    EXPECT_EQ(doc.AddLineType("杭", 1, 2, 0x0000FF, 0x00FFFF), 9);
    EXPECT_EQ(doc.AddLineType("杭2", 0, 1, 0, 0xFFFFFF), 10);
    const CLineType2* added = doc.Data().lineTypes.GetLtype(9);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetName(), "杭");
    EXPECT_EQ(added->GetPattern(), 1);
    EXPECT_EQ(added->GetPrintColor(), 0x0000FFu);
    EXPECT_EQ(added->GetDispColor(), 0x00FFFFu);
    doc.InitLineType();
    EXPECT_EQ(doc.Data().lineTypes.GetSize(), 0);
    // Numbering follows the present size of the table: emptied by InitLineType, it gives out 0
    // again. Numbers a host kept from before then mean other line types.
    EXPECT_EQ(doc.AddLineType("a", 0, 1, 0, 0), 0);
    doc.SetDefaultLineType();
    // The defaults replace what is there instead of being appended, otherwise the size would be 10
    // with "a" still in it.
    EXPECT_EQ(doc.Data().lineTypes.GetSize(), 9);
}

// The count the caller states, whether it passes an array at all, and how many segments must be
// stored. Counts of 0 or below and a null array give a line type without segments, not a failure.
struct DocSegmentsCase {
    int count;
    bool given;
    int expected;
};

class ZelWinDocSegments : public ::testing::TestWithParam<DocSegmentsCase> {};

TEST_P(ZelWinDocSegments, TakeAtMostTwentyOfTheCallersSegments)
{
    const DocSegmentsCase& c = GetParam();
    // Longer than the limit of twenty, so that a stated count of 25 still lies inside the array.
    // Segment i holds i + 1, which makes the last stored value equal to the number stored: for a
    // count of 25 it is 20.
    double segments[25];
    for (int i = 0; i < 25; ++i)
        segments[i] = i + 1.0;
    CZelWinDoc doc;
    const int n = doc.AddLineType2("破線", 1, 1, 0.35, 0, 0xFFFFFF, c.count, c.given ? segments : nullptr);
    // The line type is added and numbered whatever becomes of its segments.
    EXPECT_EQ(n, 9);
    const CLineType2* type = doc.Data().lineTypes.GetLtype(n);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetSegmentCount(), c.expected);
    EXPECT_DOUBLE_EQ(type->GetWidthMm(), 0.35);
    // With no segments there is no last one; expected - 1 would be -1 and turn into a huge index
    // in the cast.
    if (c.expected > 0) {
        EXPECT_DOUBLE_EQ(type->GetSegments()[static_cast<std::size_t>(c.expected - 1)], c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ZelWinDocSegments,
                         ::testing::Values(DocSegmentsCase{4, true, 4}, DocSegmentsCase{20, true, 20},
                                           DocSegmentsCase{25, true, 20}, DocSegmentsCase{0, true, 0},
                                           DocSegmentsCase{-3, true, 0}, DocSegmentsCase{3, false, 0}));

TEST(ZelWinDocLayers, NamesAndOwnLineTypeOnlyOfLayersTheDrawingHas)
{
    CZelWinDoc doc;
    doc.SetLayerName(2, "地形線", "Tikeisen");
    doc.SetDependLinetypeId(2, 5);
    // Layers 300 and -1 do not exist, and both calls must pass without effect or failure. Layer 3,
    // never named here, still has its default export name at the end.
    doc.SetLayerName(300, "x", "y");
    doc.SetDependLinetypeId(-1, 5);
    const CLayer* layer = doc.Data().layers.GetLayer(2);
    EXPECT_EQ(layer->GetName(), "地形線");
    EXPECT_EQ(layer->GetExportName(), "Tikeisen");
    EXPECT_EQ(layer->GetDependLinetypeId(), 5);
    EXPECT_EQ(doc.Data().layers.GetLayer(3)->GetExportName(), "LAYER3");
}

// --- hatches --------------------------------------------------------------------

struct DocHatchCase {
    // One hatch call and what the entered hatch must hold. The inputs run spacing, offset, angle
    // but the expected values run angle, spacing, offset, so a row cannot be copied across: 3.0,
    // 0.5, 45.0 going in is 45.0, 3.0, 0.5 coming out.
    const char* what;
    int kind; // -1: a pattern hatch
    const char* pattern;
    double first;
    double second;
    double third;
    const char* expectedPattern;
    double expectedAngle;
    double expectedSpacing;
    double expectedOffset;
};

class ZelWinDocHatch : public ::testing::TestWithParam<DocHatchCase> {};

// The create call comes before the outline is known, so the hatch lines can only be made once the
// points are in. The test therefore looks at them after EntryShape and requires that there are
// some.
TEST_P(ZelWinDocHatch, IsGeneratedAtItsEntry)
{
    const DocHatchCase& c = GetParam();
    CZelWinDoc doc;
    // A negative kind is this table's own sign for a pattern hatch and is not passed on; how
    // CreateCrossHatch treats a negative kind has its own test below.
    if (c.kind < 0) {
        doc.CreatePatternHatch(c.pattern);
    } else {
        doc.CreateCrossHatch(c.kind, c.first, c.second, c.third);
    }
    DocSquare(doc);
    doc.EntryShape();
    const auto& hatch = DocLast<CHatch>(doc);
    EXPECT_EQ(hatch.GetPatternName(), c.expectedPattern) << c.what;
    EXPECT_DOUBLE_EQ(hatch.GetHatchAngle(), c.expectedAngle) << c.what;
    EXPECT_DOUBLE_EQ(hatch.GetSpacing(), c.expectedSpacing) << c.what;
    EXPECT_DOUBLE_EQ(hatch.GetOffset(), c.expectedOffset) << c.what;
    EXPECT_EQ(hatch.GetOutline().GetSize(), 4) << c.what;
    EXPECT_FALSE(hatch.GetHatchLines().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZelWinDocHatch,
                         ::testing::Values(
                             // first spacing, second offset, third angle.
                             DocHatchCase{"rect", 2, "", 3.0, 0.5, 45.0, "_RECT_CROSS", 45.0, 3.0, 0.5},
                             DocHatchCase{"normal", 0, "", 2.0, 0.0, 30.0, "_NORMAL_CROSS", 30.0, 2.0, 0.0},
                             DocHatchCase{"double", 1, "", 2.0, 0.0, 30.0, "_DOUBLE_CROSS", 30.0, 2.0, 0.0},
                             DocHatchCase{"diamond", 3, "", 2.0, 0.0, 30.0, "_DIAMOND_CROSS", 30.0, 2.0, 0.0},
                             DocHatchCase{"kind above 3", 4, "", 2.0, 0.0, 30.0, "_NORMAL_CROSS", 30.0, 2.0, 0.0},
                             // A "_" pattern from the values a new hatch has: spacing 1, offset 0,
                             // angle 0.
                             DocHatchCase{"underscore pattern", -1, "_DOUBLE_CROSS", 0, 0, 0, "_DOUBLE_CROSS", 0.0, 1.0,
                                          0.0},
                             DocHatchCase{"named pattern", -1, "BRICK", 0, 0, 0, "BRICK", 1.0, 2.0, 0.0}));

// Kept out of the table above, where a kind below zero already selects the pattern call. Together
// with the row for kind 4 it shows that kinds outside 0 to 3 fall back to the normal cross on both
// sides.
TEST(ZelWinDocHatchKind, BelowZeroCountsAsNormalCross)
{
    CZelWinDoc doc;
    doc.CreateCrossHatch(-2, 2.0, 0.0, 30.0);
    DocSquare(doc);
    doc.EntryShape();
    EXPECT_EQ(DocLast<CHatch>(doc).GetPatternName(), "_NORMAL_CROSS");
}

// --- leaders, texts, images ------------------------------------------------------

TEST(ZelWinDocBuild, LeadersTakeTheirTextMarksAndPoints)
{
    CZelWinDoc doc;
    // After the text come the three values of the second mark and then the first mark. The text
    // position angle also reads 1.0, the first of the three.
    doc.CreateArrow2("アンカー", 1.0, 2.0, 3.0, 4.5);
    doc.AddPoint(0, 0);
    doc.AddPoint(10, 5);
    doc.EntryShape();
    const auto& leader = DocLast<CPulloutLine>(doc);
    EXPECT_EQ(leader.GetLineText().GetString(), "アンカー");
    EXPECT_EQ(leader.GetLeader().GetSize(), 2);
    EXPECT_DOUBLE_EQ(leader.GetPulloutTextPosAngle(), 1.0);
    EXPECT_DOUBLE_EQ(leader.GetSecondMark()[0], 1.0);
    EXPECT_DOUBLE_EQ(leader.GetSecondMark()[2], 3.0);
    EXPECT_DOUBLE_EQ(leader.GetFirstMark(), 4.5);

    doc.CreateArrow3("鉄筋", 1.0, 2.0, 3.0, 2.5, 6);
    // Entered without a single point: as with lines, entry does not ask for a minimum.
    doc.EntryShape();
    const auto& iron = DocLast<CPulloutIron>(doc);
    EXPECT_EQ(iron.GetLineText().GetString(), "鉄筋");
    EXPECT_EQ(iron.GetLargeMark().GetString(), "");
    EXPECT_EQ(iron.GetSmallMark().GetString(), "");
    EXPECT_EQ(iron.GetKind(), 6);
    EXPECT_DOUBLE_EQ(iron.GetFirstMark(), 2.5);
}

TEST(ZelWinDocBuild, TextsConvertOnlyTheirOrigin)
{
    CZelWinDoc doc;
    doc.SetCoordSpacifyRealscale(1, 20, 30, 0, 0);
    doc.SetPropScale(100);
    doc.CreateText("標題", 5, 2, 3.5, 3.5, 0.0, 1.57, 18);
    doc.EntryShape();
    const auto& text = DocLast<CText>(doc);
    EXPECT_EQ(text.GetString(), "標題");
    // The origin is mapped as a point, (5, 2) to (70, 50). Height and width stay 3.5 because text
    // is sized in paper units; mapped as lengths they would be 35.
    EXPECT_EQ(text.GetOrg(), CDPoint(70, 50));
    EXPECT_DOUBLE_EQ(text.GetHeight(), 3.5);
    EXPECT_DOUBLE_EQ(text.GetWidth(), 3.5);
    EXPECT_DOUBLE_EQ(text.GetAngle(), 1.57);
    EXPECT_EQ(text.GetPosition(), 18u);
}

TEST(ZelWinDocBuild, AnImageFromAFileThatCannotBeReadHasNoPicture)
{
    CZelWinDoc doc;
    doc.CreateImageObj("/no/such/picture.png");
    // The points may come in any order: the corners are the least and greatest of the coordinates.
    // Here x spans 10 to 30 and y spans 5 to 25, and (20, 15) lies inside and changes nothing.
    doc.AddPoint(30, 5);
    doc.AddPoint(10, 25);
    doc.AddPoint(20, 15);
    doc.EntryShape();
    const auto& image = DocLast<CImageObject>(doc);
    // A failed read leaves an image entity without bytes. The entity is still entered with its
    // place, so entries after it keep the index the host expects.
    EXPECT_TRUE(image.GetImageBytes().empty());
    EXPECT_EQ(image.GetLeftBottom(), CDPoint(10, 5));
    EXPECT_EQ(image.GetRightTop(), CDPoint(30, 25));
    EXPECT_EQ(image.GetEdgeCoord()[2], CDPoint(30, 25));

    // Both x values come first, then both y values: 1, 4, 2, 8 is the box from (1, 2) to (4, 8).
    doc.CreateImageObj2("/no/such/picture.png", 1, 4, 2, 8);
    doc.EntryShape();
    EXPECT_EQ(DocLast<CImageObject>(doc).GetLeftBottom(), CDPoint(1, 2));
    EXPECT_EQ(DocLast<CImageObject>(doc).GetRightTop(), CDPoint(4, 8));
}

TEST(ZelWinDocBuild, EntryGivesTheSettingsOfTheDocument)
{
    CZelWinDoc doc;
    doc.SetPropLineType(3);
    doc.SetPropLayer(2);
    doc.SetPropScale(500);
    doc.SetPropGroup(7);
    doc.SetFillColor(0x00FF00);
    doc.CreateLine();
    doc.AddPoint(0, 0);
    doc.EntryShape();
    doc.CreateSplineOp();
    doc.AddPoint(0, 0);
    doc.AddPoint(5, 5);
    doc.EntryShape();
    // Taken only after both entries are made; index 0 is the line and index 1 the spline.
    const CStroke& line = DocEntities(doc).GetAt(0);
    EXPECT_EQ(line.GetLineType(), 3);
    EXPECT_EQ(line.GetLayer(), 2);
    EXPECT_EQ(line.GetScale(), 500);
    EXPECT_EQ(line.GetGroupID(), 7);
    EXPECT_EQ(line.GetFillColor(), 0x00FF00);
    // A spline keeps the core's default group.
    const CStroke& spline = DocEntities(doc).GetAt(1);
    // The stroke type is checked by itself because a spline is also a CLine, as the cast below
    // shows; the cast alone could not tell the two apart.
    EXPECT_EQ(spline.GetStrokeType(), stroke_type::kSpline);
    EXPECT_EQ(spline.GetGroupID(), 0);
    EXPECT_EQ(spline.GetLayer(), 2);
    EXPECT_EQ(spline.GetScale(), 500);
    EXPECT_EQ(dynamic_cast<const CLine&>(spline).GetSize(), 2);
}

TEST(ZelWinDocBuild, PointsOfKindsWithoutPointsAreIgnored)
{
    CZelWinDoc doc;
    // With nothing pending the point is dropped and does not start an entity, so the entry after
    // it adds nothing.
    doc.AddPoint(1, 1);
    doc.EntryShape();
    EXPECT_EQ(DocEntities(doc).GetCount(), 0);
    doc.CreateCircle(0, 0, 3);
    doc.AddPoint(1, 1);
    doc.EntryShape();
    // The circle accepts no points, and the stray (1, 1) must not move its centre.
    EXPECT_EQ(DocLast<CArc>(doc).GetOri(), CDPoint(0, 0));
}

// --- dimensions ----------------------------------------------------------------------

TEST(ZelWinDocSize, ALineDimensionMeasuresAndStandsOneUnitOffItsLine)
{
    CZelWinDoc doc;
    // The two ends of the dimension line, then the two measured points 5 below it, then a pair
    // left at 0.
    doc.CreateSizeLine(0, 0, 10, 0, 0, -5, 10, -5, 0, 0);
    doc.EntryShape();
    const auto& size = DocLast<CSizeLine>(doc);
    EXPECT_EQ(size.GetTextMode(), 2);
    EXPECT_DOUBLE_EQ(size.GetExtension(0), 2.0);
    EXPECT_DOUBLE_EQ(size.GetExtension(1), 2.0);
    // 10 mm at the default scale 1000.
    EXPECT_EQ(size.GetText().GetString(), "10000");
    // Halfway between the ends, x = 5, and one unit above the line, on the side away from the
    // measured points.
    EXPECT_NEAR(size.GetText().GetOrg().x, 5.0, 1e-9);
    EXPECT_NEAR(size.GetText().GetOrg().y, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(size.GetText().GetAngle(), 0.0);
    // The drawing's dimension text defaults: 2.5 x 2.5.
    EXPECT_DOUBLE_EQ(size.GetText().GetWidth(), 2.5);
    EXPECT_DOUBLE_EQ(size.GetText().GetHeight(), 2.5);
}

// One flags value and what it must decode to. In these rows the text mode equals the lowest two
// bits, mark 0 is 0 where 0x20 is set and mark 1 is 0 where 0x10 is set. So 0x22 gives mode 2 and
// marks 0 and 1. The row with 0x40 has text as wide as it is high.
struct DocSize2Case {
    int flags;
    int textMode;
    int mark0;
    int mark1;
    double textWidth;
};

class ZelWinDocSize2 : public ::testing::TestWithParam<DocSize2Case> {};

TEST_P(ZelWinDocSize2, TakesItsFlags)
{
    const DocSize2Case& c = GetParam();
    CZelWinDoc doc;
    // After the flags come the two extensions, the mark size, the stored value and the text
    // height. The values differ from one another so that a swapped pair shows up below.
    doc.CreateSizeLine2(0, 0, 0, 10, 5, 0, 5, 10, 0, 0, c.flags, 1.0, 2.0, 3.1, 10.0, 3.5);
    doc.EntryShape();
    const auto& size = DocLast<CSizeLine>(doc);
    EXPECT_EQ(size.GetTextMode(), c.textMode);
    EXPECT_EQ(size.GetMarkKind(0), c.mark0);
    EXPECT_EQ(size.GetMarkKind(1), c.mark1);
    EXPECT_DOUBLE_EQ(size.GetText().GetHeight(), 3.5);
    EXPECT_DOUBLE_EQ(size.GetText().GetWidth(), c.textWidth);
    EXPECT_DOUBLE_EQ(size.GetMarkSize(), 3.1);
    EXPECT_DOUBLE_EQ(size.GetExtension(0), 1.0);
    EXPECT_DOUBLE_EQ(size.GetExtension(1), 2.0);
    EXPECT_DOUBLE_EQ(size.GetStoredValue(), 10.0);
    // Upright: read upwards, the text one unit to the left of x = 0.
    EXPECT_NEAR(size.GetText().GetAngle(), 1.570796326794897, 1e-12);
    EXPECT_NEAR(size.GetText().GetOrg().x, -1.0, 1e-9);
    EXPECT_NEAR(size.GetText().GetOrg().y, 5.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Flags, ZelWinDocSize2,
                         ::testing::Values(DocSize2Case{0x43, 3, 1, 1, 3.5}, DocSize2Case{0x30, 0, 0, 0, 2.0},
                                           DocSize2Case{0x22, 2, 0, 1, 2.0}, DocSize2Case{0x11, 1, 1, 0, 2.0}));

TEST(ZelWinDocSize, ExtensionKeepsALongTextWholeAndPlacesItWhereGiven)
{
    CZelWinDoc doc;
    doc.CreateSizeLine(0, 0, 10, 0, 0, -5, 10, -5, 0, 0);
    // Longer than 255 characters, so a fixed buffer or a one-byte length anywhere on the way would
    // cut it short.
    const std::string longText(300, 'x');
    // The arguments are the style, the automatic text flag, the text, the automatic place flag and
    // the place. With both flags 0 the given text and the point (12.5, 7) win over the measured
    // value and the computed place.
    doc.SetSizeLineExt(4, 0, longText, 0, 12.5, 7);
    doc.EntryShape();
    const auto& size = DocLast<CSizeLine>(doc);
    EXPECT_EQ(size.GetText().GetString(), longText);
    EXPECT_EQ(size.GetTextMode(), 1);
    EXPECT_EQ(size.GetStyle(), 4);
    EXPECT_EQ(size.GetTextPosCode(), -3);
    EXPECT_EQ(size.GetText().GetOrg(), CDPoint(12.5, 7));
}

TEST(ZelWinDocSize, ExtensionWithAutomaticTextAndPlaceKeepsTheValueAndAngle)
{
    CZelWinDoc doc;
    doc.CreateSizeLine(0, 0, 10, 0, 0, -5, 10, -5, 0, 0);
    // With both flags 1 the text and the point (99, 99) are disregarded, and the dimension keeps
    // what it would have had without the call.
    doc.SetSizeLineExt(1, 1, "ignored", 1, 99, 99);
    doc.EntryShape();
    const auto& size = DocLast<CSizeLine>(doc);
    EXPECT_EQ(size.GetText().GetString(), "10000");
    EXPECT_EQ(size.GetTextMode(), 2);
    EXPECT_EQ(size.GetTextPosCode(), 0);
    EXPECT_NEAR(size.GetText().GetOrg().y, 1.0, 1e-9);
}

TEST(ZelWinDocSize, ExtensionWithoutAPendingDimensionDoesNothing)
{
    CZelWinDoc doc;
    // Called once with nothing pending and once with a line pending. Neither may fail, and the
    // line must come out still empty.
    doc.SetSizeLineExt(4, 0, "t", 0, 1, 1);
    doc.CreateLine();
    doc.SetSizeLineExt(4, 0, "t", 0, 1, 1);
    doc.EntryShape();
    EXPECT_EQ(DocLast<CLine>(doc).GetSize(), 0);
}

TEST(ZelWinDocSize, AnAngleDimensionRunsOnTheCircleThroughA)
{
    CZelWinDoc doc;
    // Centre (0, 0), A (10, 0), B in the direction of +y at any distance.
    doc.CreateSizeAngle2(0, 0, 12, 0, 0, 12, 10, 0, 0, 5, 0, 0, " ", 2.5);
    doc.EntryShape();
    const auto& angle = DocLast<CSizeAngle>(doc);
    ASSERT_EQ(angle.GetPoints().size(), 5u);
    EXPECT_EQ(angle.GetPoints()[1], CDPoint(10, 0));
    EXPECT_NEAR(angle.GetPoints()[2].x, 0.0, 1e-9);
    EXPECT_NEAR(angle.GetPoints()[2].y, 10.0, 1e-9);
    EXPECT_EQ(angle.GetPoints()[3], CDPoint(12, 0));
    EXPECT_EQ(angle.GetPoints()[4], CDPoint(0, 12));
    // A single blank is a text like any other. It is kept and does not count as "no text", which
    // would bring back the measured angle.
    EXPECT_EQ(angle.GetText().GetString(), " ");
    EXPECT_EQ(angle.GetTextMode(), 1);
    EXPECT_DOUBLE_EQ(angle.GetText().GetHeight(), 2.5);
    EXPECT_DOUBLE_EQ(angle.GetText().GetWidth(), 2.5);

    doc.CreateSizeAngle(0, 0, 12, 0, 0, 12, 10, 0, 0, 5, 0);
    doc.EntryShape();
    // Without a text of its own the dimension writes the angle between A and B, a quarter turn, in
    // the drawing's default text height.
    EXPECT_EQ(DocLast<CSizeAngle>(doc).GetText().GetString(), "90°");
    EXPECT_DOUBLE_EQ(DocLast<CSizeAngle>(doc).GetText().GetHeight(), 2.5);
}

// --- queries ---------------------------------------------------------------------

// Two lines on layer 0, a circle on layer 2, a spline on layer 2.
void DocQueryFixture(CZelWinDoc& doc)
{
    // The query tests depend on this order: indices 0 and 1 are the lines, 2 the circle, 3 the
    // spline. The layer is switched after the lines are entered, which leaves them on layer 0.
    doc.SetLayerName(2, "地形線", "Tikeisen");
    doc.CreateLine();
    doc.AddPoint(0, 0);
    doc.AddPoint(1, 1);
    doc.EntryShape();
    doc.CreateLine();
    doc.AddPoint(2, 2);
    doc.EntryShape();
    doc.SetPropLayer(2);
    doc.CreateCircle(3, 4, 5);
    doc.EntryShape();
    doc.CreateSplineOp();
    doc.AddPoint(0, 0);
    doc.AddPoint(4, 4);
    doc.EntryShape();
}

// A type filter, a layer filter and the number of entities that pass both. A type of 0 or below
// and an empty layer name let everything through. Type 1 finds 2, not 3, since the spline is not
// counted as a line.
struct DocPreQueryCase {
    const char* what;
    int type;
    const char* layer;
    int expected;
};

class ZelWinDocPreQuery : public ::testing::TestWithParam<DocPreQueryCase> {};

TEST_P(ZelWinDocPreQuery, SelectsByTypeAndLayer)
{
    const DocPreQueryCase& c = GetParam();
    CZelWinDoc doc;
    DocQueryFixture(doc);
    QueryRecord record;
    // Filled with leftovers so that the zeros below prove that selecting clears the record, even
    // when nothing is found.
    record.type = 9;
    record.pointCount = 3;
    record.x = {1, 2, 3};
    EXPECT_EQ(doc.PreQueryShape(&record, c.type, c.layer), c.expected) << c.what;
    EXPECT_EQ(record.type, 0);
    EXPECT_EQ(record.pointCount, 0);
    EXPECT_TRUE(record.x.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Filters, ZelWinDocPreQuery,
    ::testing::Values(DocPreQueryCase{"everything", 0, "", 4}, DocPreQueryCase{"negative type", -1, "", 4},
                      DocPreQueryCase{"lines", 1, "", 2}, DocPreQueryCase{"arcs", 2, "", 1},
                      DocPreQueryCase{"texts", 5, "", 0}, DocPreQueryCase{"by export name", 0, "Tikeisen", 2},
                      DocPreQueryCase{"by display name", 0, "地形線", 2},
                      DocPreQueryCase{"lines of that layer", 1, "Tikeisen", 0},
                      DocPreQueryCase{"unknown layer", 0, "nothing", 0}, DocPreQueryCase{"layer 0", 0, "LAYER0", 2}));

TEST(ZelWinDocQuery, LayersCompareAsSixteenBitValues)
{
    CZelWinDoc doc;
    // 65538 is layer 2 in sixteen bits.
    doc.SetPropLayer(65538);
    doc.CreateLine();
    doc.EntryShape();
    QueryRecord record;
    EXPECT_EQ(doc.PreQueryShape(&record, 0, "LAYER2"), 1);
    std::int32_t count = 0;
    doc.GetLayerInfo(2, &count);
    EXPECT_EQ(count, 1);
}

TEST(ZelWinDocQuery, AnIndexOutsideTheSelectionLeavesTheRecord)
{
    CZelWinDoc doc;
    DocQueryFixture(doc);
    QueryRecord record;
    ASSERT_EQ(doc.PreQueryShape(&record, 0, ""), 4);
    record.type = 77;
    record.pointCount = 2;
    record.x = {8, 9};
    record.y = {6, 7};
    // The valid indices are 0 to 3, so 4 is the first one past the end. The result 0 is the sole
    // sign of failure; a host that ignores it reads the previous entity's values again.
    for (int index : {-1, 4, 1000}) {
        EXPECT_EQ(doc.QueryShape(index, &record), 0) << index;
        EXPECT_EQ(record.type, 77);
        EXPECT_EQ(record.pointCount, 2);
        EXPECT_EQ(record.x, (std::vector<double>{8, 9}));
        EXPECT_EQ(record.y, (std::vector<double>{6, 7}));
    }
    EXPECT_EQ(doc.QueryShape(0, nullptr), 0);
}

TEST(ZelWinDocQuery, ReadsLinesArcsAndSplines)
{
    CZelWinDoc doc;
    DocQueryFixture(doc);
    QueryRecord record;
    ASSERT_EQ(doc.PreQueryShape(&record, 0, ""), 4);
    // The result is the type code: 1 for a line, 2 for an arc, 4 for a spline.
    EXPECT_EQ(doc.QueryShape(0, &record), 1);
    EXPECT_EQ(record.pointCount, 2);
    EXPECT_EQ(record.x, (std::vector<double>{0, 1}));
    EXPECT_EQ(record.y, (std::vector<double>{0, 1}));
    EXPECT_EQ(record.layer, 0);
    EXPECT_EQ(record.scale, 1000);

    EXPECT_EQ(doc.QueryShape(2, &record), 2);
    // The same record held the line's two points before; they must be gone, or a host would take
    // them for points of the circle.
    EXPECT_EQ(record.pointCount, 0);
    EXPECT_TRUE(record.x.empty());
    EXPECT_DOUBLE_EQ(record.centreX, 3.0);
    EXPECT_DOUBLE_EQ(record.centreY, 4.0);
    EXPECT_DOUBLE_EQ(record.radius, 5.0);
    EXPECT_DOUBLE_EQ(record.startAngle, 0.0);
    EXPECT_DOUBLE_EQ(record.endAngle, 6.283185308);
    EXPECT_EQ(record.layer, 2);

    EXPECT_EQ(doc.QueryShape(3, &record), 4);
    // For a spline just its type is told. The two points it was entered with are not handed out.
    EXPECT_EQ(record.pointCount, 0);
    EXPECT_TRUE(record.x.empty());
}

TEST(ZelWinDocQuery, RealScalePointsReadBackAsEntered)
{
    CZelWinDoc doc;
    doc.SetCoordSpacifyRealscale(1, 20, 30, 0, 0);
    doc.SetPropScale(100);
    doc.CreateLine();
    doc.AddPoint(5, 2);
    doc.EntryShape();
    doc.CreateCircle(5, 2, 1);
    doc.EntryShape();
    QueryRecord record;
    ASSERT_EQ(doc.PreQueryShape(&record, 0, ""), 2);
    ASSERT_EQ(doc.QueryShape(0, &record), 1);
    // The stored point is (70, 50) on paper. Reading it back inverts the mapping: (70 - 20) * 100
    // / 1000 = 5 and (50 - 30) * 100 / 1000 = 2. The radius goes from 10 back to 1.
    EXPECT_DOUBLE_EQ(record.x[0], 5.0);
    EXPECT_DOUBLE_EQ(record.y[0], 2.0);
    ASSERT_EQ(doc.QueryShape(1, &record), 2);
    EXPECT_DOUBLE_EQ(record.centreX, 5.0);
    EXPECT_DOUBLE_EQ(record.centreY, 2.0);
    EXPECT_DOUBLE_EQ(record.radius, 1.0);
}

TEST(ZelWinDocQuery, TheQueriedScaleBecomesTheScaleOfNewEntities)
{
    CZelWinDoc doc;
    doc.SetPropScale(500);
    doc.CreateLine();
    doc.EntryShape();
    doc.SetPropScale(100);
    QueryRecord record;
    ASSERT_EQ(doc.PreQueryShape(&record, 0, ""), 1);
    ASSERT_EQ(doc.QueryShape(0, &record), 1);
    EXPECT_EQ(record.scale, 500);
    // Reading an entity changes the document: its scale of 500 replaces the 100 set just before. A
    // host that queries and then draws must set its scale again.
    EXPECT_EQ(doc.PropScale(), 500);
    doc.CreateLine();
    doc.EntryShape();
    EXPECT_EQ(DocLast<CLine>(doc).GetScale(), 500);
}

TEST(ZelWinDocQuery, EndClearsTheRecordAndTheSelection)
{
    CZelWinDoc doc;
    DocQueryFixture(doc);
    QueryRecord record;
    ASSERT_EQ(doc.PreQueryShape(&record, 1, ""), 2);
    ASSERT_EQ(doc.QueryShape(0, &record), 1);
    // Without a record nothing happens: the selection stays.
    doc.EndQueryShape(nullptr);
    EXPECT_EQ(doc.QueryCount(), 2);
    // Ending with a record clears both the record and the selection, after which index 0 is
    // outside the selection.
    doc.EndQueryShape(&record);
    EXPECT_EQ(record.type, 0);
    EXPECT_EQ(record.pointCount, 0);
    EXPECT_TRUE(record.x.empty());
    EXPECT_TRUE(record.y.empty());
    EXPECT_EQ(doc.QueryShape(0, &record), 0);
    EXPECT_EQ(doc.PreQueryShape(nullptr, 0, ""), 0);
}

TEST(ZelWinDocQuery, EntitiesEnteredAfterTheSelectionAreNotInIt)
{
    CZelWinDoc doc;
    DocQueryFixture(doc);
    QueryRecord record;
    ASSERT_EQ(doc.PreQueryShape(&record, 0, ""), 4);
    doc.CreateLine();
    doc.EntryShape();
    // The selection is fixed when PreQueryShape runs. The fifth entity is in the drawing but is
    // found only by a new selection.
    EXPECT_EQ(doc.QueryCount(), 4);
}

TEST(ZelWinDocQuery, LayerInfoCountsTheLayersEntities)
{
    CZelWinDoc doc;
    doc.SetLayerName(3, "構造物", "Kouzou");
    doc.SetPropLayer(3);
    for (int i = 0; i < 3; ++i) {
        doc.CreateLine();
        doc.EntryShape();
    }
    std::int32_t count = -1;
    EXPECT_EQ(doc.GetLayerInfo(3, &count), "Kouzou");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(doc.GetLayerInfo(4, &count), "LAYER4");
    EXPECT_EQ(count, 0);
    // Set back to -1 before each call for a missing layer, because the count must be written as 0
    // there too and not left as it was.
    count = -1;
    EXPECT_EQ(doc.GetLayerInfo(256, &count), "");
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_EQ(doc.GetLayerInfo(-1, &count), "");
    EXPECT_EQ(count, 0);
    // A host that wants just the name may pass no place for the count.
    EXPECT_EQ(doc.GetLayerInfo(3, nullptr), "Kouzou");
}

TEST(ZelWinDocQuery, FieldOriginIsTheRealOrigin)
{
    CZelWinDoc doc;
    EXPECT_DOUBLE_EQ(doc.GetFieldOrignX(), 0.0);
    doc.SetCoordSpacifyRealscale(1, 20, 30, 100, 200);
    // These give the real origin, the last two arguments, while the paper origin goes to the
    // drawing data. In a new document both origins are at 0.
    EXPECT_DOUBLE_EQ(doc.GetFieldOrignX(), 100.0);
    EXPECT_DOUBLE_EQ(doc.GetFieldOrignY(), 200.0);
    EXPECT_EQ(doc.Data().paperOrigin, CDPoint(20, 30));
}

TEST(ZelWinDocLineTypes, ScaleValuesAndColourKindReachOnlyThePresentLineTypes)
{
    CZelWinDoc doc;
    doc.SetSenSyakudo(2.0, 3.0, 4.0, 5.0);
    doc.SetDXFColorKind(2);
    // Added after both settings, so it shows that they are written into the line types present at
    // the time and are not remembered for later ones. A host has to add its line types first.
    doc.AddLineType("later", 0, 1, 0, 0);
    const CLTypeArray& table = doc.Data().lineTypes;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(table.GetLtype(i)->GetSenSyakudo(), (std::array<double, 4>{2.0, 3.0, 4.0, 5.0})) << i;
        EXPECT_EQ(table.GetLtype(i)->GetDXFColorKind(), 2) << i;
    }
    EXPECT_EQ(table.GetLtype(9)->GetSenSyakudo(), (std::array<double, 4>{1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(table.GetLtype(9)->GetDXFColorKind(), 0);
}

TEST(ZelWinDocReplace, ASwappedInDrawingDropsThePendingEntityAndTheQuery)
{
    CZelWinDoc doc;
    DocQueryFixture(doc);
    QueryRecord record;
    ASSERT_EQ(doc.PreQueryShape(&record, 0, ""), 4);
    // Left pending on purpose: entered after the swap, it would put an entity meant for the old
    // drawing into the new one.
    doc.CreateLine();
    auto loaded = std::make_unique<DrawingData>();
    loaded->paperOrigin = CDPoint(20, 30);
    loaded->realOrigin = CDPoint(100, 0);
    doc.ReplaceData(std::move(loaded));
    EXPECT_EQ(doc.PendingEntity(), nullptr);
    EXPECT_EQ(doc.QueryCount(), 0);
    EXPECT_EQ(DocEntities(doc).GetCount(), 0);
    // The working origins follow the new drawing.
    doc.SetCoordSpacifyRealscale(1, 20, 30, 100, 0);
    doc.ReplaceData(std::make_unique<DrawingData>());
    doc.SetPropScale(100);
    // The new drawing's origins are (0, 0), so 5 * 1000 / 100 = 50 and 2 * 1000 / 100 = 20. With
    // the old origins the result would be (-930, 50). The metre factor is not part of the drawing
    // and survives the swap.
    EXPECT_EQ(doc.ToPaper(5, 2), CDPoint(50, 20));
    // A null drawing is ignored: the document keeps the one it has, and the mapping stays the
    // same.
    doc.ReplaceData(nullptr);
    EXPECT_EQ(doc.ToPaper(5, 2), CDPoint(50, 20));
}

} // namespace
} // namespace tarvek::cad

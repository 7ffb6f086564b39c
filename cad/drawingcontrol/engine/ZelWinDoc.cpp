/*
 * Builds and queries one CAD drawing for a host, entity by entity. A create member converts its
 * coordinates and parks the new entity in pending_, AddPoint feeds it points where its type takes
 * them, and EntryShape finishes it and hands it to the drawing's stroke list. Queries run the
 * other way: PreQueryShape collects matching strokes, QueryShape copies one out by index, and
 * EndQueryShape lets them go. Both paths share the current settings and the coordinate origins,
 * and QueryShape itself changes the current scale, so the order of calls matters.
 */
#include "cad/drawingcontrol/engine/ZelWinDoc.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvek::cad {

namespace {

// Width and height of the sheet sizes 0 to 13.
constexpr std::array<std::array<double, 2>, 14> zelWinDocPaperTable{{
    {1189.0, 841.0},
    {841.0, 594.0},
    {594.0, 420.0},
    {420.0, 297.0},
    {297.0, 210.0},
    {1030.0, 728.0},
    {728.0, 515.0},
    {515.0, 364.0},
    {364.0, 257.0},
    {1000.0, 707.0},
    {707.0, 500.0},
    {500.0, 353.0},
    {353.0, 250.0},
    {800.0, 600.0},
}};

// A whole turn in radians, rounded up to a hair above two pi; the ellipse constant below has more
// digits and falls a hair short of it.
constexpr double zelWinDocFullTurn = 6.283185308;
constexpr double zelWinDocEllipseTurn = 6.28318530716;
constexpr double zelWinDocQuarterTurn = 1.570796327;

// Where a linear dimension's text stands: one paper unit off the middle of
// P1 P2, on its left, along its readable direction.
void zelWinDocPlaceSizeText(CSizeObj& size, bool setAngle)
{
    const auto& pts = size.GetPoints();
    if (pts.size() < 2) {
        return;
    }
    // For points (0,0) and (10,0) with angle 0, the middle is (5,0) and the offset (cos 90°, sin
    // 90°) is (0,1), so the text origin becomes (5,1). The offset is in paper units, so it does
    // not grow with the drawing scale.
    const double t = CSizeRadius::GetSizeLineAngle(pts[0], pts[1]);
    const CDPoint mid = (pts[0] + pts[1]) / 2.0;
    size.GetText().SetOrg(mid + CDPoint(std::cos(t + zelWinDocQuarterTurn), std::sin(t + zelWinDocQuarterTurn)));
    // False leaves the angle the text already has, which SetSizeLineExt uses when it only puts the
    // position back.
    if (setAngle) {
        size.GetText().SetAngle(t);
    }
}

// A dimension's text is made with no size; without one it would not show.
void zelWinDocDefaultSizeText(CSizeObj& size, const CoreSettings& settings)
{
    size.GetText().SetSize(settings.dimensions.defTextXSize, settings.dimensions.defTextYSize,
                           settings.dimensions.defTextBlank);
}

// Resets only the type, the count and the point lists. Layer, scale, centre, radius and angles
// keep what an earlier call left, so a reader must check the type before using the arc fields.
void zelWinDocClearRecord(QueryRecord& record)
{
    record.type = 0;
    record.pointCount = 0;
    record.x.clear();
    record.y.clear();
}

} // namespace

// The drawing exists from the start and ReplaceData turns null away, so data_ is never null and
// the other members use it without a check.
CZelWinDoc::CZelWinDoc() : data_(std::make_unique<DrawingData>()) {}

CZelWinDoc::~CZelWinDoc() = default;

void CZelWinDoc::ReplaceData(std::unique_ptr<DrawingData> data)
{
    if (!data) {
        return;
    }
    pending_.reset();
    // query_ holds plain pointers to strokes the old drawing owns. They have to go before data_ is
    // replaced, or they would point at freed strokes.
    query_.clear();
    data_ = std::move(data);
    // Each origin is held twice: in the drawing, and in these working copies, which the
    // conversions read. Whoever changes one must change both, or new entities land off the
    // drawing's own origin.
    paperX_ = data_->paperOrigin.x;
    paperY_ = data_->paperOrigin.y;
    realX_ = data_->realOrigin.x;
    realY_ = data_->realOrigin.y;
}

// --- coordinate mode ---------------------------------------------------------

void CZelWinDoc::SetCoordSpacifyRealscale(int inMetres, double paperX, double paperY, double realX, double realY)
{
    realScale_ = true;
    // Any non-zero inMetres counts as metres. With the default scale of 1000 the factor 1000
    // cancels it, so one real metre then becomes one paper millimetre.
    unitFactor_ = inMetres != 0 ? 1000.0 : 1.0;
    data_->paperOrigin = CDPoint(paperX, paperY);
    data_->realOrigin = CDPoint(realX, realY);
    paperX_ = paperX;
    paperY_ = paperY;
    realX_ = realX;
    realY_ = realY;
}

// Moves only the real origin; the paper origin and the coordinate mode stay, so in paper mode this
// has no effect on conversions until real scale is switched on.
void CZelWinDoc::SetRealOrigin(const CDPoint& origin)
{
    data_->realOrigin = CDPoint(origin.x, origin.y);
    realX_ = origin.x;
    realY_ = origin.y;
}

CDPoint CZelWinDoc::ToPaper(double x, double y) const
{
    if (!realScale_) {
        return {x, y};
    }
    // The scale must not be 0 here: this is floating-point division, which would not stop but give
    // an infinite or NaN coordinate. Example in metres, scale 100, real origin x 5, paper origin x
    // 10: x = 7 gives (7 - 5) / 100 * 1000 + 10 = 30.
    const double s = scale_;
    return {(x - realX_) / s * unitFactor_ + paperX_, (y - realY_) / s * unitFactor_ + paperY_};
}

// A length is a difference of two positions, so the origins drop out and only scale and unit
// count. With scale 100 in metres, 2 becomes 20.
double CZelWinDoc::LengthToPaper(double d) const
{
    return realScale_ ? d / static_cast<double>(scale_) * unitFactor_ : d;
}

CDPoint CZelWinDoc::FromPaper(const CDPoint& p) const
{
    if (!realScale_) {
        return {p.x, p.y};
    }
    // Undoes ToPaper only while scale, unit and origins are the ones the point was made with.
    // Continuing its example, 30 gives (30 - 10) * 100 / 1000 + 5 = 7.
    const double s = scale_;
    return {(p.x - paperX_) * s / unitFactor_ + realX_, (p.y - paperY_) * s / unitFactor_ + realY_};
}

double CZelWinDoc::LengthFromPaper(double d) const
{
    return realScale_ ? static_cast<double>(scale_) * d / unitFactor_ : d;
}

// --- sheet -------------------------------------------------------------------

CPaperSpec* CZelWinDoc::CurrentPaperOrNull()
{
    CUserFieldArray& papers = data_->papers;
    const int active = papers.GetActiveId();
    // The active number can be negative or past the end of the list, for instance when the list is
    // empty, so it is checked before it is used as an index.
    if (active < 0 || active >= papers.GetSize()) {
        return nullptr;
    }
    return &papers.GetAt(active);
}

const CPaperSpec& CZelWinDoc::CurrentPaper() const
{
    // One shared, unchanging default sheet, so the returned reference stays valid after the call.
    // It is not added to the drawing; only SetPaperInfo does that.
    static const CPaperSpec kNewSheet;
    const CUserFieldArray& papers = data_->papers;
    const int active = papers.GetActiveId();
    if (active < 0 || active >= papers.GetSize()) {
        return kNewSheet;
    }
    return papers.GetAt(active);
}

void CZelWinDoc::SetPaperInfo(int size, int byTable, double third, double width, double height)
{
    CPaperSpec* paper = CurrentPaperOrNull();
    if (paper == nullptr) {
        // With no active sheet, a default one is added and made active first, so the second lookup
        // finds it and the rest has a sheet to write to.
        data_->papers.SetActiveId(data_->papers.Add(CPaperSpec()));
        paper = CurrentPaperOrNull();
    }
    if (byTable != 0) {
        // Size 3 takes 420 by 297. Size 20 is outside the table and takes row 1, 841 by 594, while
        // sizeNo below still records 20.
        const int row = size >= 0 && size < static_cast<int>(zelWinDocPaperTable.size()) ? size : 1;
        width = zelWinDocPaperTable[static_cast<std::size_t>(row)][0];
        height = zelWinDocPaperTable[static_cast<std::size_t>(row)][1];
    }
    // Read before the width, height and origin are overwritten, since the new origin is worked out
    // from the old centre. A centre of (0,0) with a 420 by 297 sheet gives the origin (-210,
    // -148.5).
    const CDPoint centre = paper->centerpoint();
    paper->third = third;
    paper->sizeNo = size;
    paper->width = width;
    paper->height = height;
    paper->originX = centre.x - width / 2.0;
    paper->originY = centre.y - height / 2.0;
}

// --- line types and layers -----------------------------------------------

void CZelWinDoc::InitLineType()
{
    data_->lineTypes.InitLType();
}

void CZelWinDoc::SetDefaultLineType()
{
    data_->lineTypes.SetDefaultLType();
}

int CZelWinDoc::AddLineType(const std::string& name, int pattern, int width, std::int32_t printColour,
                            std::int32_t displayColour)
{
    return data_->lineTypes.AddLineType(
        CLineType2(name, pattern, width, static_cast<ColorRef>(printColour), static_cast<ColorRef>(displayColour), 0));
}

int CZelWinDoc::AddLineType2(const std::string& name, int pattern, int width, double widthMm, std::int32_t printColour,
                             std::int32_t displayColour, int count, const double* segments)
{
    std::array<double, CLineType2::kMaxSegments> copied{};
    // A count of 25 is cut to the maximum and a negative one becomes 0. With null segments the
    // copy below gets the array itself as its source and a length of 0, so null is never read.
    int n = segments == nullptr ? 0 : std::clamp(count, 0, CLineType2::kMaxSegments);
    std::copy_n(segments == nullptr ? copied.data() : segments, n, copied.begin());
    return data_->lineTypes.AddLineType(CLineType2(
        name, pattern, width, widthMm, static_cast<ColorRef>(printColour), static_cast<ColorRef>(displayColour), n,
        std::span<const double>(copied.data(), static_cast<std::size_t>(n)), 0));
}

void CZelWinDoc::SetLayerName(int layer, const std::string& name, const std::string& exportName)
{
    if (data_->layers.GetLayer(layer) != nullptr) {
        data_->layers.SetLayerName(layer, name, exportName);
    }
}

void CZelWinDoc::SetDependLinetypeId(int layer, int lineType)
{
    if (data_->layers.GetLayer(layer) != nullptr) {
        data_->layers.SetDependLinetypeId(layer, lineType);
    }
}

// Reaches only the line types in the table at the moment of the call; one added afterwards is not
// touched unless this is called again. SetDXFColorKind works the same way.
void CZelWinDoc::SetSenSyakudo(double a, double b, double c, double d)
{
    CLTypeArray& table = data_->lineTypes;
    for (int i = 0; i < table.GetSize(); ++i) {
        table.GetLtype(i)->SetSenSyakudo(a, b, c, d);
    }
}

void CZelWinDoc::SetDXFColorKind(int kind)
{
    CLTypeArray& table = data_->lineTypes;
    for (int i = 0; i < table.GetSize(); ++i) {
        table.GetLtype(i)->SetDXFColorKind(kind);
    }
}

// --- entities ------------------------------------------------------------------

void CZelWinDoc::StartPending(std::unique_ptr<CStroke> stroke)
{
    // Taking over the new entity frees whatever was still held. hatch_ and imageOutline_ are left
    // alone here, so the hatch members fill the first and the image members empty the second
    // themselves.
    pending_ = std::move(stroke);
}

// The fill colour is not set here but in EntryShape, which also sets line type, layer and scale
// again. The group is the one value that stays as it was when the entity was created.
void CZelWinDoc::ApplyProperties(CStroke& stroke) const
{
    stroke.SetLineType(lineType_);
    stroke.SetLayer(layer_);
    stroke.SetScale(scale_);
    stroke.SetGroupID(group_);
}

void CZelWinDoc::CreateLine()
{
    pending_.reset();
    StartPending(std::make_unique<CLine>(lineType_, layer_, scale_, group_));
}

void CZelWinDoc::CreateCircle(double cx, double cy, double r)
{
    // Dropped before anything that can throw. If a coordinate or radius is refused, nothing is
    // pending, and later AddPoint and EntryShape calls do nothing instead of working on the
    // previous entity.
    pending_.reset();
    // The 0 goes with a full circle running from 0 to a whole turn; CreateArc passes 1 with its
    // own start and end.
    auto arc = std::make_unique<CArc>(ToPaper(cx, cy), LengthToPaper(r), 0, 0.0, zelWinDocFullTurn);
    // The files and the commands read the three points, not the angles.
    arc->Calc3Points();
    ApplyProperties(*arc);
    StartPending(std::move(arc));
}

void CZelWinDoc::CreateArc(double cx, double cy, double r, double start, double end)
{
    pending_.reset();
    auto arc = std::make_unique<CArc>(ToPaper(cx, cy), LengthToPaper(r), 1, start, end);
    arc->Calc3Points();
    ApplyProperties(*arc);
    StartPending(std::move(arc));
}

void CZelWinDoc::CreateEllipseCs(double cx, double cy, double rotation, double radius1, double radius2)
{
    pending_.reset();
    // As with circles, the last argument is 0 for the whole ellipse, and CreateEllipseOp passes 1
    // with its own angles. Both radii are converted as lengths, the rotation is passed on as
    // given.
    auto ellipse = std::make_unique<CEllipse>(ToPaper(cx, cy), LengthToPaper(radius1), LengthToPaper(radius2), rotation,
                                              0.0, zelWinDocEllipseTurn, 0);
    ApplyProperties(*ellipse);
    StartPending(std::move(ellipse));
}

void CZelWinDoc::CreateEllipseOp(double cx, double cy, double rotation, double start, double end, double radius1,
                                 double radius2)
{
    pending_.reset();
    auto ellipse = std::make_unique<CEllipse>(ToPaper(cx, cy), LengthToPaper(radius1), LengthToPaper(radius2), rotation,
                                              start, end, 1);
    ApplyProperties(*ellipse);
    StartPending(std::move(ellipse));
}

void CZelWinDoc::CreateSplineSc()
{
    pending_.reset();
    // Made without any settings; line type, layer, scale and fill colour reach it in EntryShape.
    StartPending(std::make_unique<CClosedSpline>());
}

void CZelWinDoc::CreateSplineOp()
{
    pending_.reset();
    StartPending(std::make_unique<CSpline>());
}

void CZelWinDoc::CreateCrossHatch(int kind, double first, double second, double third)
{
    // The leading underscore matters: EntryShape tests for it to decide whether the stored values
    // are used. A kind outside 0 to 3 falls back to the first name.
    static constexpr std::array<const char*, 4> kCrossNames{"_NORMAL_CROSS", "_DOUBLE_CROSS", "_RECT_CROSS",
                                                            "_DIAMOND_CROSS"};
    pending_.reset();
    auto hatch = std::make_unique<CHatch>(lineType_, layer_, scale_, group_);
    // The values wait here because the hatch cannot be generated yet: its outline arrives later
    // through AddPoint, and EntryShape does the generating.
    hatch_ =
        PendingHatch{kCrossNames[static_cast<std::size_t>(kind >= 0 && kind <= 3 ? kind : 0)], first, second, third};
    StartPending(std::move(hatch));
}

void CZelWinDoc::CreatePatternHatch(const std::string& pattern)
{
    pending_.reset();
    auto hatch = std::make_unique<CHatch>(lineType_, layer_, scale_, group_);
    // A pattern hatch carries the values a new hatch has: its spacing, offset
    // and angle in the order a cross hatch is given them.
    hatch_ = PendingHatch{pattern, hatch->GetSpacing(), hatch->GetOffset(), hatch->GetHatchAngle()};
    // The hatch is moved away here, so its spacing, offset and angle had to be read above.
    StartPending(std::move(hatch));
}

void CZelWinDoc::CreateArrow(const std::string& text, double m1, double m2, double m3)
{
    pending_.reset();
    auto leader = std::make_unique<CPulloutLine>(nullptr, text);
    ApplyProperties(*leader);
    leader->SetPulloutStr(text);
    leader->SetSecondMark(m1, m2, m3);
    StartPending(std::move(leader));
}

void CZelWinDoc::CreateArrow2(const std::string& text, double m1, double m2, double m3, double m4)
{
    pending_.reset();
    auto leader = std::make_unique<CPulloutLine>(nullptr, text);
    ApplyProperties(*leader);
    leader->SetPulloutStr(text);
    leader->SetSecondMark(m1, m2, m3);
    // The last number given belongs to the first mark, while m1 to m3 describe the second.
    leader->SetFirstMark(m4);
    StartPending(std::move(leader));
}

void CZelWinDoc::CreateArrow3(const std::string& text, double m1, double m2, double m3, double m4, int kind)
{
    pending_.reset();
    auto leader = std::make_unique<CPulloutIron>(nullptr, 1, text, std::string(), std::string());
    ApplyProperties(*leader);
    leader->SetKind(kind);
    leader->SetSecondMark(m1, m2, m3);
    leader->SetFirstMark(m4);
    StartPending(std::move(leader));
}

void CZelWinDoc::CreateText(const std::string& text, double x, double y, double height, double width, double third,
                            double angle, int code)
{
    pending_.reset();
    // The host gives height before width, but the entity takes width first, so the two change
    // places here. Only the position is converted.
    auto entity =
        std::make_unique<CText>(text, ToPaper(x, y), width, height, third, angle, static_cast<unsigned>(code));
    ApplyProperties(*entity);
    StartPending(std::move(entity));
}

void CZelWinDoc::CreateImageObj(const std::string& file)
{
    pending_.reset();
    auto image = std::make_unique<CImageObject>(lineType_, layer_, scale_, group_);
    // 0 (unreadable) leaves the image without a picture, which it may be.
    image->LoadImageA(file);
    // Points left from an earlier image would otherwise be counted into the box that AddPoint
    // builds for this one.
    imageOutline_.clear();
    StartPending(std::move(image));
}

void CZelWinDoc::CreateImageObj2(const std::string& file, double left, double right, double bottom, double top)
{
    pending_.reset();
    auto image = std::make_unique<CImageObject>(lineType_, layer_, scale_, group_);
    image->LoadImageA(file);
    // The corners are taken as given, without ToPaper. They are not part of the outline either, so
    // the first AddPoint call replaces both with a box around its own converted point.
    image->SetLeftBottom(CDPoint(left, bottom));
    image->SetRightTop(CDPoint(right, top));
    imageOutline_.clear();
    StartPending(std::move(image));
}

void CZelWinDoc::CreateSizeLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                int /*a*/, int /*b*/)
{
    pending_.reset();
    auto size = std::make_unique<CSizeLine>(ToPaper(x1, y1), ToPaper(x2, y2), ToPaper(x3, y3), ToPaper(x4, y4));
    ApplyProperties(*size);
    zelWinDocDefaultSizeText(*size, data_->settings);
    size->SetExtension(2.0, 2.0);
    size->SetTextMode(2);
    size->MarkRefresh();
    // The text string comes from the dimension itself, so it is asked for only after the points
    // and the scale have been set.
    size->GetText().SetString(size->GetScaleStr());
    zelWinDocPlaceSizeText(*size, true);
    StartPending(std::move(size));
}

// The flags pack several choices: the low four bits are the text mode, 0x10 and 0x20 set the kind
// of mark 1 and mark 0 to 0, and 0x40 makes the text as wide as it is high instead of 2.0. For
// example 0x52 is text mode 2, mark 1 of kind 0, and width equal to height.
void CZelWinDoc::CreateSizeLine2(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                 int /*a*/, int /*b*/, int flags, double extensionA, double extensionB, double markSize,
                                 double storedValue, double textHeight)
{
    pending_.reset();
    auto size = std::make_unique<CSizeLine>(ToPaper(x1, y1), ToPaper(x2, y2), ToPaper(x3, y3), ToPaper(x4, y4));
    ApplyProperties(*size);
    // Both kinds have to be settled before SetMarkSize, which draws the marks from them.
    if ((flags & 0x20) != 0) {
        size->SetMarkKind(0, 0);
    }
    if ((flags & 0x10) != 0) {
        size->SetMarkKind(1, 0);
    }
    size->SetMarkSize(markSize);
    size->SetExtension(extensionA, extensionB);
    size->SetStoredValue(storedValue);
    size->SetTextMode(flags & 0x0F);
    // No MarkRefresh here: SetMarkSize drew the marks from their kinds, size
    // and places, which the calls after it leave as they are, and every
    // dimension entered paid for drawing them a third time.
    CText& text = size->GetText();
    text.SetString(size->GetScaleStr());
    text.SetSize((flags & 0x40) != 0 ? textHeight : 2.0, textHeight, text.GetSpacing());
    zelWinDocPlaceSizeText(*size, true);
    StartPending(std::move(size));
}

void CZelWinDoc::SetSizeLineExt(int style, int automaticText, const std::string& text, int automaticPosition, double x,
                                std::int16_t y)
{
    // Works on the pending dimension, so it has to come between the create member and EntryShape.
    // With nothing pending, or another type of entity, it changes nothing.
    if (!pending_ || pending_->GetStrokeType() != stroke_type::kSize) {
        return;
    }
    auto& size = static_cast<CSizeObj&>(*pending_);
    size.SetStyle(style);
    // Zero means the caller supplies the text; otherwise the string made at creation stays.
    if (automaticText == 0) {
        size.SetTextMode(1);
        size.GetText().SetString(text);
    }
    // Automatic placing moves the text back beside the line but keeps its angle. A given position
    // is converted like any other coordinate.
    if (automaticPosition != 0) {
        zelWinDocPlaceSizeText(size, false);
    } else {
        size.SetTextPosCode(-3);
        size.GetText().SetOrg(ToPaper(x, static_cast<double>(y)));
    }
    size.MarkRefresh();
}

void CZelWinDoc::CreateSizeAngle(double cx, double cy, double x1, double y1, double x2, double y2, double ax, double ay,
                                 double bx, double by, int /*b*/)
{
    pending_.reset();
    const CDPoint c = ToPaper(cx, cy);
    const CDPoint a = ToPaper(ax, ay);
    const CDPoint bPoint = ToPaper(bx, by);
    // The arc runs on the circle through A, from A to where the direction of
    // B meets it.
    const double radius = Hypot(c, a);
    const double end = MyAtan(c, bPoint);
    // Only the direction of B counts, not its distance. With the centre at (0,0), A at (10,0) and
    // B at (0,3), the radius is 10 and the arc ends at (0,10).
    const CDPoint arcEnd = c + CDPoint(radius * std::cos(end), radius * std::sin(end));
    auto angle = std::make_unique<CSizeAngle>(c, a, arcEnd, ToPaper(x1, y1), ToPaper(x2, y2));
    ApplyProperties(*angle);
    zelWinDocDefaultSizeText(*angle, data_->settings);
    // The core draws a dimension's text only when it has one.
    angle->SetTextAuto();
    StartPending(std::move(angle));
}

void CZelWinDoc::CreateSizeAngle2(double cx, double cy, double x1, double y1, double x2, double y2, double ax,
                                  double ay, double bx, double by, int b, int automaticText, const std::string& text,
                                  double textSize)
{
    CreateSizeAngle(cx, cy, x1, y1, x2, y2, ax, ay, bx, by, b);
    // The cast holds because CreateSizeAngle either throws or leaves a new angle dimension
    // pending.
    auto& angle = static_cast<CSizeObj&>(*pending_);
    if (automaticText == 0) {
        angle.SetTextMode(1);
        angle.GetText().SetString(text);
    }
    CText& shown = angle.GetText();
    // One value serves as both width and height and replaces the default size that CreateSizeAngle
    // took from the drawing's settings.
    shown.SetSize(textSize, textSize, shown.GetSpacing());
}

void CZelWinDoc::AddPoint(double x, double y)
{
    if (!pending_) {
        return;
    }
    const CDPoint p = ToPaper(x, y);
    switch (pending_->GetStrokeType()) {
    // Splines take their points through the line class, so this cast is right only while the
    // spline classes derive from CLine.
    case stroke_type::kLine:
    case stroke_type::kSpline:
        static_cast<CLine&>(*pending_).AddPt(p);
        break;
    case stroke_type::kPullout: {
        auto& leader = static_cast<CPulloutLine&>(*pending_);
        leader.AddPt(p);
        // Runs again after each point, so the text is placed with the newest point already in the
        // leader.
        leader.SetPulloutTextPosAngle(1.0);
        break;
    }
    case stroke_type::kHatch:
        static_cast<CHatch&>(*pending_).AddPt(p);
        break;
    case stroke_type::kImage: {
        // Checked before the point is stored: the box is rebuilt from the whole outline each time,
        // so a stored bad value would come back with every later point.
        RequireFinite("CZelWinDoc::AddPoint", p);
        imageOutline_.push_back(p);
        CDPoint lo = imageOutline_.front();
        CDPoint hi = lo;
        // Points (2,9), (8,1) and (5,4) give the corners (2,1) and (8,9), whatever order they come
        // in. A single point gives a box of no size.
        for (const CDPoint& q : imageOutline_) {
            lo = CDPoint(std::min(lo.x, q.x), std::min(lo.y, q.y));
            hi = CDPoint(std::max(hi.x, q.x), std::max(hi.y, q.y));
        }
        auto& image = static_cast<CImageObject&>(*pending_);
        image.SetLeftBottom(lo);
        image.SetRightTop(hi);
        break;
    }
    // Circles, arcs, ellipses, texts and the like are complete once created, so a point sent to
    // them is ignored.
    default:
        break;
    }
}

void CZelWinDoc::EntryShape()
{
    if (!pending_) {
        return;
    }
    const int type = pending_->GetStrokeType();
    if (type == stroke_type::kHatch) {
        auto& hatch = static_cast<CHatch&>(*pending_);
        if (!hatch_.pattern.empty() && hatch_.pattern.front() == '_') {
            // The third stored value goes first. CreateCrossHatch with 3, 0 and 0.5 ends up as
            // Create with 0.5, 3 and 0.
            hatch.Create(nullptr, hatch_.pattern, hatch_.third, hatch_.first, hatch_.second);
        } else {
            hatch.Create(nullptr, hatch_.pattern, 1.0, 2.0, 0.0);
        }
    } else if (type == stroke_type::kImage) {
        static_cast<CImageObject&>(*pending_).ResetEdgeCoord();
    }
    // The settings in force at entry win over those at creation: a layer set between CreateLine
    // and EntryShape is the one the line gets.
    pending_->SetProperty(stroke_property::kLineType, lineType_);
    pending_->SetProperty(stroke_property::kLayer, layer_);
    pending_->SetProperty(stroke_property::kScale, scale_);
    pending_->SetFillColor(fillColor_);
    // AddTail refuses an entity it cannot index and leaves it with us: it
    // stays pending until the next create member drops it.
    data_->Manage().AddTail(std::move(pending_));
    pending_.reset();
    imageOutline_.clear();
}

// --- queries ---------------------------------------------------------------

int CZelWinDoc::PreQueryShape(QueryRecord* record, int type, const std::string& layerName)
{
    if (record == nullptr) {
        return 0;
    }
    // -1 stands for every layer and is kept when no layer name is given.
    int layer = -1;
    if (!layerName.empty()) {
        layer = data_->layers.GetLayerIndex(layerName);
        if (layer < 0) {
            // An unknown name must not stay negative, as the filter below would then accept every
            // layer. With 999 it looks for entities on layer 999 instead.
            layer = 999;
        }
    }
    zelWinDocClearRecord(*record);
    const auto layer16 = static_cast<std::int16_t>(layer);
    query_.clear();
    for (const CStroke& stroke : data_->Manage().GetStrokeList()) {
        // Erased strokes stay in the drawing's list, so each walk over it has to leave them out
        // itself.
        if (CObjManage::IsErased(stroke)) {
            continue;
        }
        const bool typeFits = type <= 0 || type == stroke.GetStrokeType();
        const bool layerFits =
            layer16 < 0 || layer16 == static_cast<std::int16_t>(stroke.GetProperty(stroke_property::kLayer));
        if (typeFits && layerFits) {
            // The pointers are borrowed from the drawing. Their order follows the stroke list, and
            // a position in query_ is the index QueryShape expects.
            query_.push_back(&stroke);
        }
    }
    return static_cast<int>(query_.size());
}

int CZelWinDoc::QueryShape(int index, QueryRecord* record)
{
    // A bad index, or a call without a query before it, returns 0 and leaves the record as it was.
    if (record == nullptr || index < 0 || index >= static_cast<int>(query_.size())) {
        return 0;
    }
    zelWinDocClearRecord(*record);
    const CStroke& stroke = *query_[static_cast<std::size_t>(index)];
    const int type = stroke.GetStrokeType();
    record->type = type;
    record->layer = stroke.GetProperty(stroke_property::kLayer);
    record->lineType = stroke.GetProperty(stroke_property::kLineType);
    record->scale = stroke.GetProperty(stroke_property::kScale);
    // The reverse conversion and every later entity take the entity's scale.
    scale_ = record->scale;
    // Lines and arcs are the types whose geometry is filled in; for others the record holds type,
    // layer, line type and scale, with a point count of 0. The scale was set above because
    // FromPaper uses it from here on.
    if (type == stroke_type::kLine) {
        const auto& points = static_cast<const CLine&>(stroke).GetPointArray();
        record->pointCount = static_cast<std::int32_t>(points.size());
        record->x.reserve(points.size());
        record->y.reserve(points.size());
        for (const CDPoint& p : points) {
            const CDPoint q = FromPaper(p);
            record->x.push_back(q.x);
            record->y.push_back(q.y);
        }
    } else if (type == stroke_type::kArc) {
        const auto& arc = static_cast<const CArc&>(stroke);
        const CDPoint centre = FromPaper(arc.GetOri());
        record->centreX = centre.x;
        record->centreY = centre.y;
        record->radius = LengthFromPaper(arc.GetRad());
        // Angles are copied as stored, since neither scale nor origin affects them.
        record->startAngle = arc.GetAngleS();
        record->endAngle = arc.GetAngleE();
    }
    return type;
}

void CZelWinDoc::EndQueryShape(QueryRecord* record)
{
    if (record == nullptr) {
        return;
    }
    zelWinDocClearRecord(*record);
    query_.clear();
}

std::string CZelWinDoc::GetLayerInfo(int layer, std::int32_t* count) const
{
    const CLayer* found = data_->layers.GetLayer(layer);
    if (found == nullptr) {
        if (count != nullptr) {
            *count = 0;
        }
        return {};
    }
    if (count != nullptr) {
        // Both sides are cut to 16 bits, so the layer numbers are compared in the same form as in
        // PreQueryShape. The count walks the whole stroke list, which a caller that needs just the
        // name avoids by passing null.
        const auto layer16 = static_cast<std::int16_t>(layer);
        std::int32_t n = 0;
        for (const CStroke& stroke : data_->Manage().GetStrokeList()) {
            if (!CObjManage::IsErased(stroke) &&
                static_cast<std::int16_t>(stroke.GetProperty(stroke_property::kLayer)) == layer16) {
                ++n;
            }
        }
        *count = n;
    }
    // This is the export name, the second of the two that SetLayerName takes, not the layer's
    // ordinary name.
    return found->GetExportName();
}

} // namespace tarvek::cad

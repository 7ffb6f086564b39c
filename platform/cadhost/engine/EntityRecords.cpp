/*
 * Turns entities and layers into archive records and back. An entity record is its kind, its
 * version, the common values and then the fields of that kind; EntityRecordsPut and
 * EntityRecordsGet each handle one record and call themselves for what a block holds. No record
 * states its length, so writer and reader must agree field by field, and the version tells the
 * reader which later fields are there. Block definitions are numbered as they come up, and both
 * sides must number alike, so one numbering lasts for one list or one single record.
 */
#include "platform/cadhost/engine/EntityRecords.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace tarvek::cad {

namespace {

// The kinds as the records number them; fixed for good, new kinds take new
// numbers.
enum EntityRecordKind : int {
    kRecLine = 1,
    kRecArc = 2,
    kRecEllipse = 3,
    kRecSpline = 4,
    kRecClosedSpline = 5,
    kRecBezier = 6,
    kRecText = 7,
    kRecPulloutLine = 8,
    kRecPulloutIron = 9,
    kRecPulloutBalloon = 10,
    kRecSizeLine = 11,
    kRecSizeRadius = 12,
    kRecSizeArc = 13,
    kRecSizeAngle = 14,
    kRecSizeJntLine = 15,
    kRecHatch = 16,
    kRecPointMark = 17,
    kRecBlock = 18,
    kRecImage = 19,
    kRecAttribute = 20,
};

constexpr int kEntityRecordVersion = 1;
// Lines and curves from version 2 on carry the contour elevation after
// their points; version 1 records read as lines without one.
constexpr int kLineRecordVersion = 2;
// Hatches from version 2 on carry their holes after the edge flag; version
// 1 records read as hatches without holes.
constexpr int kHatchRecordVersion = 2;
// Texts from version 2 on carry their text style's name last; blocks the
// definition they stand on, with their turn and scales, after their
// members. Version 1 records read as texts in the standard style and blocks
// of their own.
// Texts and attributes from version 3 on, and every text a leader or a
// dimension holds from those kinds' version 2 on, carry whether the text is
// written down the page and its characters' slant after their rows' line
// types; older records read as upright texts along their baseline.
// Leaders from version 2 on carry where their text starts along the shelf
// after their second mark; linear dimensions the gaps before their
// extension lines after their extensions. Blocks from version 3 on carry
// their composite-figure kind and whether their placement stood on no
// layer last.
constexpr int kTextRecordVersion = 3;
constexpr int kBlockRecordVersion = 3;
constexpr int kPulloutRecordVersion = 2;
constexpr int kSizeRecordVersion = 2;
// The first versions of the kinds holding a text that carry its lean.
constexpr int kTextLeanFrom = 3;
// Texts and annotations gained the lean at different versions, so the reader has to ask by the
// holding kind: version 2 of a text record has no lean, version 2 of a leader has one.
constexpr int kAnnotationLeanFrom = 2;
constexpr int kLayerRecordVersion = 1;
// Blocks inside blocks deeper than this are refused: no drawing nests so
// deep, and a damaged file must not run the reader out of stack.
constexpr int kEntityRecordMaxDepth = 32;
// The fewest bytes a point and an entity record take, for the counts.
constexpr std::size_t kEntityRecordPointBytes = 20;
// 8 is the kind and the version alone, two 32-bit numbers, so no real record is shorter. A point
// is two doubles and a 32-bit flag, which makes the 20 above.
constexpr std::size_t kEntityRecordMinBytes = 8;
constexpr int kEntityRecordMaxFamilies = 8;
// The most hatch line pieces one list may make (about 256 MB): a few bytes
// of a damaged hatch (a tiny spacing over a many-cornered outline) must not
// make gigabytes. Far above any drawing's hatches.
constexpr double kEntityRecordMaxHatchPieces = 8.0e6;

// What the hatches of one list have made so far, and the block definitions
// read so far, by their number in the list.
struct EntityRecordBudget {
    // A double, so that absurd sizes grow towards infinity and fail the limit instead of wrapping
    // round as an integer could.
    double hatchPieces = 0.0;
    // A null entry is a definition whose reading has begun but not ended.
    std::vector<std::shared_ptr<const CBlock>> definitions;
};

// The definitions the blocks of one list stand on, numbered as they are
// first written: the first block of a definition writes it in full, the
// others its number.
struct EntityRecordDefinitions {
    // Keyed by address: two blocks share a number when they hold the same definition object, not
    // merely an equal one. The pointers own nothing, so the map may live no longer than the write
    // that fills it.
    std::unordered_map<const CBlock*, int> numbers;
};

// --- writing -----------------------------------------------------------------

void EntityRecordsPutPoint(ArchiveWriter& out, const CDPoint& p)
{
    out.WriteDouble(p.x);
    out.WriteDouble(p.y);
    out.WriteInt32(p.GetFlag());
}

void EntityRecordsPutPoints(ArchiveWriter& out, const std::vector<CDPoint>& points)
{
    out.WriteCount(points.size());
    for (const CDPoint& p : points)
        EntityRecordsPutPoint(out, p);
}

// What CStroke::CopyData copies: the entity's own values. The undo ids and
// the selection belong to the session: a loaded entity carrying an old add
// id would vanish when a new step of that number is undone.
void EntityRecordsPutCommon(ArchiveWriter& out, const CStroke& s)
{
    // EntityRecordsGetCommon reads these seven in this order; a value added or moved on one side
    // alone would shift the whole rest of the archive.
    out.WriteUInt32(s.GetAttribute());
    out.WriteInt32(s.GetGroupID());
    out.WriteInt32(s.GetLineType());
    out.WriteInt32(s.GetLayer());
    out.WriteInt32(s.GetScale());
    out.WriteInt32(s.GetFillColor());
    out.WriteString(s.GetEntName());
}

// A text carries its own common values at its front, also when it sits in a leader or a dimension,
// so its layer and line type are kept apart from its holder's. What a text has only as an entity
// of its own, such as the style name, is left to the caller.
void EntityRecordsPutText(ArchiveWriter& out, const CText& t)
{
    EntityRecordsPutCommon(out, t);
    out.WriteString(t.GetString());
    EntityRecordsPutPoint(out, t.GetOrg());
    out.WriteDouble(t.GetWidth());
    out.WriteDouble(t.GetHeight());
    out.WriteDouble(t.GetSpacing());
    out.WriteDouble(t.GetAngle());
    out.WriteUInt32(t.GetPosition());
    out.WriteString(t.GetFontName());
    out.WriteInt32(t.GetCharSet());
    out.WriteInt32(t.GetRectMode());
    out.WriteCount(t.GetMultitextLType().size());
    for (int lt : t.GetMultitextLType())
        out.WriteInt32(lt);
    out.WriteInt32(t.IsVertical() ? 1 : 0);
    out.WriteDouble(t.GetSlant());
}

void EntityRecordsPutLine(ArchiveWriter& out, const CLine& line)
{
    EntityRecordsPutPoints(out, line.GetPointArray());
    out.WriteInt32(line.IsClosed() ? 1 : 0);
}

// The front part shared by the three leader kinds; iron and balloon leaders put their own fields
// after it.
void EntityRecordsPutPullout(ArchiveWriter& out, const CPulloutLine& p)
{
    EntityRecordsPutLine(out, p.GetLeader());
    EntityRecordsPutText(out, p.GetLineText());
    out.WriteDouble(p.GetPulloutTextPosAngle());
    out.WriteDouble(p.GetTextOffset());
    out.WriteDouble(p.GetFirstMark());
    for (int i = 0; i < 3; ++i)
        out.WriteDouble(p.GetSecondMark()[i]);
    out.WriteDouble(p.GetTextInset());
}

// The part shared by the dimension kinds; EntityRecordsPut adds the extensions and gaps of linear
// ones after it. The reader judges the number of points by the record's kind.
void EntityRecordsPutSize(ArchiveWriter& out, const CSizeObj& s)
{
    EntityRecordsPutPoints(out, s.GetPoints());
    EntityRecordsPutText(out, s.GetText());
    out.WriteInt32(s.GetTextMode());
    out.WriteInt32(s.GetTextPosCode());
    out.WriteInt32(s.GetStyle());
    out.WriteDouble(s.GetStoredValue());
    out.WriteInt32(s.GetMarkKind(0));
    out.WriteInt32(s.GetMarkKind(1));
    out.WriteDouble(s.GetMarkSize());
}

// Compares exact types. Some kinds derive from others (the splines from CLine, an attribute from
// CText, the iron and balloon leaders from CPulloutLine), so a cast would accept a derived entity
// as its base and drop the rest of its values. A new class thus needs a number, a test here and a
// case in both the writing and the reading switch.
int EntityRecordKindOf(const CStroke& s)
{
    const std::type_info& t = typeid(s);
    if (t == typeid(CLine))
        return kRecLine;
    if (t == typeid(CArc))
        return kRecArc;
    if (t == typeid(CEllipse))
        return kRecEllipse;
    if (t == typeid(CSpline))
        return kRecSpline;
    if (t == typeid(CClosedSpline))
        return kRecClosedSpline;
    if (t == typeid(CBezeirCurve))
        return kRecBezier;
    if (t == typeid(CText))
        return kRecText;
    if (t == typeid(CPulloutLine))
        return kRecPulloutLine;
    if (t == typeid(CPulloutIron))
        return kRecPulloutIron;
    if (t == typeid(CPulloutBalloon))
        return kRecPulloutBalloon;
    if (t == typeid(CSizeLine))
        return kRecSizeLine;
    if (t == typeid(CSizeRadius))
        return kRecSizeRadius;
    if (t == typeid(CSizeArc))
        return kRecSizeArc;
    if (t == typeid(CSizeAngle))
        return kRecSizeAngle;
    if (t == typeid(CSizeJntLine))
        return kRecSizeJntLine;
    if (t == typeid(CHatch))
        return kRecHatch;
    if (t == typeid(CPointMark))
        return kRecPointMark;
    if (t == typeid(CBlock))
        return kRecBlock;
    if (t == typeid(CImageObject))
        return kRecImage;
    if (t == typeid(CAttribute))
        return kRecAttribute;
    // A kind of a command library or a test: written as a plain line of
    // its edge would change it; refuse rather than lose it silently.
    throw std::invalid_argument(std::string("図形の種類を保存できません: ") + t.name());
}

// --- reading -----------------------------------------------------------------

CDPoint EntityRecordsGetPoint(ArchiveReader& in)
{
    // Read into locals one by one: C++ leaves open the order in which call arguments are
    // evaluated, so reads placed straight in the constructor call could swap x and y. The same
    // reason stands behind many of the locals in the readers below.
    const double x = in.ReadFiniteDouble();
    const double y = in.ReadFiniteDouble();
    const int flag = in.ReadInt32();
    return CDPoint(x, y, flag);
}

std::vector<CDPoint> EntityRecordsGetPoints(ArchiveReader& in)
{
    const std::size_t n = in.ReadCount(kEntityRecordPointBytes);
    std::vector<CDPoint> points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        points.push_back(EntityRecordsGetPoint(in));
    return points;
}

// Holds the common values between reading and applying: they stand at the front of the record, but
// a leader or a dimension can be built only once the points and values behind them are read.
struct EntityRecordCommon {
    std::uint32_t attribute = 0;
    int group = 0;
    int lineType = 0;
    int layer = 0;
    int scale = 1;
    int fillColor = -1;
    std::string entName;
};

EntityRecordCommon EntityRecordsGetCommon(ArchiveReader& in)
{
    EntityRecordCommon c;
    c.attribute = in.ReadUInt32();
    c.group = in.ReadInt32();
    c.lineType = in.ReadInt32();
    c.layer = in.ReadInt32();
    c.scale = in.ReadInt32In(1, std::numeric_limits<std::int32_t>::max(), "縮尺");
    c.fillColor = in.ReadInt32();
    c.entName = in.ReadString();
    return c;
}

void EntityRecordsApplyCommon(CStroke& s, const EntityRecordCommon& c)
{
    s.SetAttribute(c.attribute);
    s.SetGroupID(c.group);
    s.SetLineType(c.lineType);
    s.SetLayer(c.layer);
    s.SetScale(c.scale);
    s.SetFillColor(c.fillColor);
    s.SetEntName(c.entName);
}

// withLean says whether the two lean fields are in the record. The caller decides, because the
// text itself holds no version; given wrongly, the 12 bytes of the lean would be taken for the
// next fields, or the next fields for the lean.
CText EntityRecordsGetText(ArchiveReader& in, bool withLean)
{
    const EntityRecordCommon common = EntityRecordsGetCommon(in);
    CText t;
    EntityRecordsApplyCommon(t, common);
    t.SetString(in.ReadString());
    t.SetOrg(EntityRecordsGetPoint(in));
    const double width = in.ReadFiniteDouble();
    const double height = in.ReadFiniteDouble();
    const double spacing = in.ReadFiniteDouble();
    t.SetSize(width, height, spacing);
    t.SetAngle(in.ReadFiniteDouble());
    t.SetPosition(in.ReadUInt32());
    std::string font = in.ReadString();
    const int charset = in.ReadInt32();
    t.addStyle(std::move(font), charset);
    t.SetRectMode(in.ReadInt32());
    const std::size_t rows = in.ReadCount(4);
    std::vector<int> lineTypes;
    lineTypes.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i)
        lineTypes.push_back(in.ReadInt32());
    t.SetMultitextLType(std::move(lineTypes));
    if (withLean) {
        t.SetVertical(in.ReadInt32In(0, 1, "縦書きの印") == 1);
        t.SetSlant(in.ReadFiniteDouble());
    }
    return t;
}

// Fills whichever line class is given, so leaders, hatch outlines, holes and the four line kinds
// share one reader. The points are added to what the line already holds, so it must come in empty.
template <class Line> void EntityRecordsGetLineInto(ArchiveReader& in, Line& line)
{
    for (const CDPoint& p : EntityRecordsGetPoints(in))
        line.AddPt(p);
    line.SetClosed(in.ReadInt32In(0, 1, "閉じた線の印") == 1);
}

// A leader's constructor wants the finished leader line and the text's string, so the whole shared
// part is gathered here first. textInset keeps 0.0 for version 1 records.
struct EntityRecordPullout {
    CLine leader;
    CText text;
    double posAngle = 0.0;
    double textOffset = 0.0;
    double textInset = 0.0;
    double markSize = 0.0;
    double second[3] = {0.0, 0.0, 0.0};
};

// Reads in the order of EntityRecordsPutPullout; markSize is what that wrote from GetFirstMark.
// The version is that of the leader's record, and it also decides on the text's lean.
EntityRecordPullout EntityRecordsGetPullout(ArchiveReader& in, int version)
{
    EntityRecordPullout p;
    EntityRecordsGetLineInto(in, p.leader);
    p.text = EntityRecordsGetText(in, version >= kAnnotationLeanFrom);
    p.posAngle = in.ReadFiniteDouble();
    p.textOffset = in.ReadFiniteDouble();
    p.markSize = in.ReadFiniteDouble();
    for (double& v : p.second)
        v = in.ReadFiniteDouble();
    if (version >= 2)
        p.textInset = in.ReadFiniteDouble();
    return p;
}

// The setters re-place the texts, so the stored texts come last.
void EntityRecordsApplyPullout(CPulloutLine& line, const EntityRecordPullout& p)
{
    line.SetPulloutTextPosAngle(p.posAngle);
    line.SetTextOffset(p.textOffset);
    line.SetTextInset(p.textInset);
    line.SetFirstMark(p.markSize);
    line.SetSecondMark(p.second[0], p.second[1], p.second[2]);
    line.GetLineText() = p.text;
}

// Makes the dimension from its points, then gives it its settings and last its text. at is where
// the whole record begins, which the error names because the points are already behind the reader.
std::unique_ptr<CStroke> EntityRecordsGetSize(ArchiveReader& in, int kind, int version, std::size_t at)
{
    std::vector<CDPoint> pts = EntityRecordsGetPoints(in);
    // The exact number of points per kind; 0 stands for kRecSizeJntLine, which takes 2 or more.
    // The check must come before the constructors, which index pts directly: an angle record with
    // 4 points would otherwise read pts[4] past the end.
    const std::size_t needed = kind == kRecSizeLine     ? 4
                               : kind == kRecSizeRadius ? 2
                               : kind == kRecSizeArc    ? 3
                               : kind == kRecSizeAngle  ? 5
                                                        : 0;
    if ((needed != 0 && pts.size() != needed) || (needed == 0 && pts.size() < 2))
        ArchiveReader::Fail(at, "寸法の点の数が正しくありません (" + std::to_string(pts.size()) + ")");
    std::unique_ptr<CSizeObj> size;
    switch (kind) {
    case kRecSizeLine:
        size = std::make_unique<CSizeLine>(pts[0], pts[1], pts[2], pts[3]);
        break;
    case kRecSizeRadius:
        size = std::make_unique<CSizeRadius>(pts[0], pts[1]);
        break;
    case kRecSizeArc:
        size = std::make_unique<CSizeArc>(pts[0], pts[1], pts[2]);
        break;
    case kRecSizeAngle:
        size = std::make_unique<CSizeAngle>(pts[0], pts[1], pts[2], pts[3], pts[4]);
        break;
    default:
        size = std::make_unique<CSizeJntLine>(std::move(pts));
        break;
    }
    // The text stands before the settings in the record, so it is read now and held back. It goes
    // in after the setters, so that nothing they do to the text outlasts the stored one.
    CText text = EntityRecordsGetText(in, version >= kAnnotationLeanFrom);
    size->SetTextMode(in.ReadInt32());
    size->SetTextPosCode(in.ReadInt32());
    size->SetStyle(in.ReadInt32());
    size->SetStoredValue(in.ReadFiniteDouble());
    const int firstMark = in.ReadInt32();
    const int secondMark = in.ReadInt32();
    size->SetMarks(firstMark, secondMark, in.ReadFiniteDouble());
    if (kind == kRecSizeLine) {
        const double first = in.ReadFiniteDouble();
        const double second = in.ReadFiniteDouble();
        static_cast<CSizeLine&>(*size).SetExtension(first, second);
        if (version >= 2) {
            const double gap1 = in.ReadFiniteDouble();
            const double gap2 = in.ReadFiniteDouble();
            static_cast<CSizeLine&>(*size).SetGap(gap1, gap2);
        }
    }
    size->GetText() = std::move(text);
    return size;
}

std::unique_ptr<CStroke> EntityRecordsGet(ArchiveReader& in, int depth, EntityRecordBudget& budget);

bool EntityRecordsIsLineKind(int kind)
{
    return kind == kRecLine || kind == kRecSpline || kind == kRecClosedSpline || kind == kRecBezier;
}

// Gives the version the writer stamps and the highest the reader takes, so both move together when
// a constant is raised. A kind not known here gets 1, so a version 1 record of it passes the
// version test and is left to the default case of EntityRecordsGetKind.
int EntityRecordsVersionOf(int kind)
{
    if (kind == kRecHatch)
        return kHatchRecordVersion;
    if (kind == kRecText || kind == kRecAttribute)
        return kTextRecordVersion;
    if (kind == kRecBlock)
        return kBlockRecordVersion;
    if (kind == kRecPulloutLine || kind == kRecPulloutIron || kind == kRecPulloutBalloon)
        return kPulloutRecordVersion;
    if (kind == kRecSizeLine || kind == kRecSizeRadius || kind == kRecSizeArc || kind == kRecSizeAngle ||
        kind == kRecSizeJntLine)
        return kSizeRecordVersion;
    return EntityRecordsIsLineKind(kind) ? kLineRecordVersion : kEntityRecordVersion;
}

template <class Line> std::unique_ptr<CStroke> EntityRecordsGetContourLine(ArchiveReader& in, int version)
{
    auto line = std::make_unique<Line>();
    EntityRecordsGetLineInto(in, *line);
    if (version >= 2) {
        const std::size_t at = in.Offset();
        // ReadDouble and not ReadFiniteDouble: the mark for an elevation not entered has to come
        // through as it is, whatever number it may be. Other values must be finite.
        const double elevation = in.ReadDouble();
        if (!isNotEntered(elevation) && !std::isfinite(elevation))
            ArchiveReader::Fail(at, "等高線の標高が正しくありません");
        line->SetElevation(elevation);
    }
    return line;
}

// Reads the part after the common values; texts and attributes come here with theirs still unread.
// Each case must take exactly the fields its counterpart in EntityRecordsPut writes, in that
// order, for what is left over or overrun would be read as part of the next record. depth serves
// the nesting limit of blocks, budget the hatch limit and the definitions.
std::unique_ptr<CStroke> EntityRecordsGetKind(ArchiveReader& in, int kind, int version, std::size_t at, int depth,
                                              EntityRecordBudget& budget)
{
    switch (kind) {
    case kRecLine:
        return EntityRecordsGetContourLine<CLine>(in, version);
    case kRecSpline:
        return EntityRecordsGetContourLine<CSpline>(in, version);
    case kRecClosedSpline:
        return EntityRecordsGetContourLine<CClosedSpline>(in, version);
    case kRecBezier:
        return EntityRecordsGetContourLine<CBezeirCurve>(in, version);
    case kRecArc: {
        const CDPoint centre = EntityRecordsGetPoint(in);
        const double radius = in.ReadFiniteDouble();
        const int flag = in.ReadInt32In(0, 1, "円弧の印");
        const double start = in.ReadFiniteDouble();
        const double end = in.ReadFiniteDouble();
        // The three points are stored beside the angles and set after construction, so the arc
        // comes back with the points it was saved with and not with ones worked out anew.
        auto arc = std::make_unique<CArc>(centre, radius, flag, start, end);
        arc->SetStartPt(EntityRecordsGetPoint(in));
        arc->SetMidPt(EntityRecordsGetPoint(in));
        arc->SetEndPt(EntityRecordsGetPoint(in));
        return arc;
    }
    case kRecEllipse: {
        const CDPoint centre = EntityRecordsGetPoint(in);
        const double r1 = in.ReadFiniteDouble();
        const double r2 = in.ReadFiniteDouble();
        const double rotation = in.ReadFiniteDouble();
        const double start = in.ReadFiniteDouble();
        const double end = in.ReadFiniteDouble();
        const int flag = in.ReadInt32In(0, 1, "楕円弧の印");
        return std::make_unique<CEllipse>(centre, r1, r2, rotation, start, end, flag);
    }
    case kRecText: {
        // The text record holds its common fields itself.
        auto text = std::make_unique<CText>(EntityRecordsGetText(in, version >= kTextLeanFrom));
        if (version >= 2)
            text->SetStyleName(in.ReadString());
        return text;
    }
    case kRecAttribute: {
        auto attribute =
            std::make_unique<CAttribute>(EntityRecordsGetText(in, version >= kTextLeanFrom), std::string());
        attribute->SetStyleName(in.ReadString());
        attribute->SetTag(in.ReadString());
        attribute->SetPrompt(in.ReadString());
        attribute->SetAttributeFlags(in.ReadInt32());
        attribute->SetDefinition(in.ReadInt32In(0, 1, "属性の定義の印") == 1);
        return attribute;
    }
    case kRecPulloutLine: {
        const EntityRecordPullout p = EntityRecordsGetPullout(in, version);
        auto line = std::make_unique<CPulloutLine>(&p.leader, p.text.GetString());
        EntityRecordsApplyPullout(*line, p);
        return line;
    }
    case kRecPulloutIron: {
        const EntityRecordPullout p = EntityRecordsGetPullout(in, version);
        const int arrows = in.ReadInt32In(1, std::numeric_limits<std::int32_t>::max(), "矢印の数");
        const int ironKind = in.ReadInt32();
        CText large = EntityRecordsGetText(in, version >= kAnnotationLeanFrom);
        CText small = EntityRecordsGetText(in, version >= kAnnotationLeanFrom);
        auto iron =
            std::make_unique<CPulloutIron>(&p.leader, arrows, p.text.GetString(), large.GetString(), small.GetString());
        iron->SetKind(ironKind);
        // Must come before the two marks are put in: its setters re-place the texts, so the stored
        // large and small marks go in once they have run.
        EntityRecordsApplyPullout(*iron, p);
        iron->GetLargeMark() = std::move(large);
        iron->GetSmallMark() = std::move(small);
        return iron;
    }
    case kRecPulloutBalloon: {
        const EntityRecordPullout p = EntityRecordsGetPullout(in, version);
        CText balloonText = EntityRecordsGetText(in, version >= kAnnotationLeanFrom);
        std::string note = in.ReadString();
        const int balloonType = in.ReadInt32();
        const int mainTextDrawing = in.ReadInt32();
        const CDPoint centre = EntityRecordsGetPoint(in);
        const double radius = in.ReadFiniteDouble();
        auto balloon = std::make_unique<CPulloutBalloon>(&p.leader, mainTextDrawing, p.text.GetString(),
                                                         balloonText.GetString(), std::move(note));
        balloon->SetBalloonType(balloonType);
        EntityRecordsApplyPullout(*balloon, p);
        balloon->GetBalloonText() = std::move(balloonText);
        // Set last, so the stored centre and radius stand over what the constructor and the
        // setters left.
        balloon->SetBalloonCircle(centre, radius);
        return balloon;
    }
    case kRecSizeLine:
    case kRecSizeRadius:
    case kRecSizeArc:
    case kRecSizeAngle:
    case kRecSizeJntLine:
        return EntityRecordsGetSize(in, kind, version, at);
    case kRecHatch: {
        // The hatch is read to its end and checked before a CHatch is made, since the checks are
        // there to bound the lines it would make.
        CLine outline;
        EntityRecordsGetLineInto(in, outline);
        std::string pattern = in.ReadString();
        const double angle = in.ReadFiniteDouble();
        const double spacing = in.ReadFiniteDouble();
        const double offset = in.ReadFiniteDouble();
        const CDPoint base = EntityRecordsGetPoint(in);
        const int n = in.ReadInt32In(0, kEntityRecordMaxFamilies, "ハッチの線の組の数");
        std::vector<std::pair<double, double>> families;
        for (int i = 0; i < n; ++i) {
            const double a = in.ReadFiniteDouble();
            const double o = in.ReadFiniteDouble();
            families.emplace_back(a, o);
        }
        const int showEdge = in.ReadInt32();
        std::vector<CLine> holes;
        if (version >= 2) {
            const std::size_t count = in.ReadCount(8);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t holeAt = in.Offset();
                CLine hole;
                EntityRecordsGetLineInto(in, hole);
                if (hole.GetSize() < 3)
                    ArchiveReader::Fail(holeAt, "ハッチの穴の頂点が足りません");
                holes.push_back(std::move(hole));
            }
        }
        // Written as not greater than zero, so NaN would fail along with 0 and negatives. It must
        // precede the loop below, which divides by the spacing.
        if (!(spacing > 0.0))
            ArchiveReader::Fail(at, "ハッチの間隔が正しくありません");
        // Each line is cut into at most one piece per two edges of all the
        // rings.
        std::vector<CDPoint> pts = outline.GetPointArray();
        for (const CLine& hole : holes)
            pts.insert(pts.end(), hole.GetPointArray().begin(), hole.GetPointArray().end());
        for (const auto& f : families) {
            // The unit normal of the family's lines; v is then the signed distance of a corner
            // from the base point, measured across them. At angle 0 the normal is (0, 1) and v is
            // the corner's y less the base's y.
            const CDPoint normal(-std::sin(f.first), std::cos(f.first));
            double vmin = 0.0;
            double vmax = 0.0;
            for (std::size_t i = 0; i < pts.size(); ++i) {
                const double v = (pts[i].x - base.x) * normal.x + (pts[i].y - base.y) * normal.y;
                // The first corner sets both ends. Starting from 0 would count the stretch between
                // the base point and a hatch far away from it.
                vmin = i == 0 ? v : std::min(vmin, v);
                vmax = i == 0 ? v : std::max(vmax, v);
            }
            // Estimates lines times pieces per line. A square of side 1000 with four points, at
            // angle 0 and spacing 100, gives (1000 / 100 + 1) * (4 / 2 + 1) = 33; a second family
            // at a right angle brings it to 66. The sum runs on over the hatches of the list,
            // those within blocks and definitions included.
            budget.hatchPieces += ((vmax - vmin) / spacing + 1.0) * (static_cast<double>(pts.size()) / 2.0 + 1.0);
            // The negated test also refuses a sum that has become NaN or infinity.
            if (!(budget.hatchPieces <= kEntityRecordMaxHatchPieces))
                ArchiveReader::Fail(at, "ハッチの線が多すぎます");
        }
        auto hatch = std::make_unique<CHatch>();
        hatch->SetHoles(std::move(holes));
        hatch->RestoreStored(std::move(outline), std::move(pattern), angle, spacing, offset, families, base);
        hatch->SetShowEdge(showEdge);
        return hatch;
    }
    case kRecPointMark: {
        auto mark = std::make_unique<CPointMark>();
        mark->SetPoint(0, EntityRecordsGetPoint(in));
        mark->SetMarkType(in.ReadInt32());
        mark->SetMarkSize10(in.ReadInt32());
        return mark;
    }
    case kRecBlock: {
        auto block = std::make_unique<CBlock>(in.ReadString());
        block->SetBasePoint(EntityRecordsGetPoint(in));
        // The outermost block has depth 0, and members and definitions alike go one deeper, so 32
        // blocks may nest and the 33rd, at depth 32, is refused.
        if (depth >= kEntityRecordMaxDepth)
            ArchiveReader::Fail(at, "ブロックの入れ子が深すぎます");
        const std::size_t n = in.ReadCount(kEntityRecordMinBytes);
        for (std::size_t i = 0; i < n; ++i)
            block->AddTail(EntityRecordsGet(in, depth + 1, budget));
        if (version >= 2) {
            const std::size_t definitionAt = in.Offset();
            // -1 is a block of its own; a number equal to the count of definitions so far
            // announces a new one, which follows in full; a smaller one points back. Two blocks on
            // one definition thus read 0 with the definition, then 0 alone, and a block on another
            // definition reads 1.
            const int number = in.ReadInt32();
            if (number >= 0) {
                std::shared_ptr<const CBlock> definition;
                if (static_cast<std::size_t>(number) == budget.definitions.size()) {
                    // Its first block: the definition follows in full.
                    budget.definitions.push_back(nullptr);
                    auto read = EntityRecordsGet(in, depth + 1, budget);
                    if (dynamic_cast<const CBlock*>(read.get()) == nullptr)
                        ArchiveReader::Fail(definitionAt, "ブロックの定義がブロックではありません");
                    // The type was tested just above, so the static cast holds. Ownership passes
                    // from the unique_ptr to a shared one, which later blocks with the same number
                    // share.
                    definition.reset(static_cast<const CBlock*>(read.release()));
                    // Stored by number and not at the back, since definitions nested in this one
                    // may have been added behind it meanwhile.
                    budget.definitions[static_cast<std::size_t>(number)] = definition;
                } else if (static_cast<std::size_t>(number) < budget.definitions.size() &&
                           budget.definitions[static_cast<std::size_t>(number)] != nullptr) {
                    definition = budget.definitions[static_cast<std::size_t>(number)];
                } else {
                    ArchiveReader::Fail(definitionAt,
                                        "ブロックの定義の番号 " + std::to_string(number) + " がありません");
                }
                const double angle = in.ReadFiniteDouble();
                const double scaleX = in.ReadFiniteDouble();
                const double scaleY = in.ReadFiniteDouble();
                block->SetInsert({std::move(definition), angle, scaleX, scaleY});
            } else if (number != -1) {
                ArchiveReader::Fail(definitionAt, "ブロックの定義の番号 " + std::to_string(number) + " がありません");
            }
        }
        if (version >= 3) {
            // Starts from the insert set above and changes two values; a fresh one would throw
            // away the definition, turn and scales.
            CBlock::Insert insert = block->GetInsert();
            insert.figureKind = in.ReadInt32In(0, 4, "複合図形の種類");
            insert.onNoLayer = in.ReadInt32In(0, 1, "レイヤなしの配置の印") == 1;
            block->SetInsert(std::move(insert));
        }
        return block;
    }
    case kRecImage: {
        auto image = std::make_unique<CImageObject>();
        std::string path = in.ReadString();
        const std::size_t count = in.ReadCount(1);
        const std::string_view raw = in.ReadBytes(count);
        image->SetImageData(std::move(path), std::vector<std::uint8_t>(raw.begin(), raw.end()));
        image->SetLeftBottom(EntityRecordsGetPoint(in));
        image->SetRightTop(EntityRecordsGetPoint(in));
        std::array<CDPoint, 4> edge;
        for (CDPoint& p : edge)
            p = EntityRecordsGetPoint(in);
        image->SetEdgeCoord(edge);
        return image;
    }
    default:
        ArchiveReader::Fail(at, "図形の種類 " + std::to_string(kind) + " はこのプログラムが知らない種類です");
    }
}

std::unique_ptr<CStroke> EntityRecordsGet(ArchiveReader& in, int depth, EntityRecordBudget& budget)
{
    const std::size_t at = in.Offset();
    const int kind = in.ReadInt32();
    const int version = in.ReadInt32();
    // Checked before more is read: a newer version may hold fields unknown here, and with no
    // length in the record it could not be skipped.
    if (version < 1 || version > EntityRecordsVersionOf(kind))
        ArchiveReader::Fail(at, "図形 (種類 " + std::to_string(kind) + ") の記録の版 " + std::to_string(version) +
                                    " は読めません");
    try {
        // EntityRecordsGetText reads the common values itself, so these two kinds must not go
        // through EntityRecordsGetCommon below.
        if (kind == kRecText || kind == kRecAttribute) {
            auto text = EntityRecordsGetKind(in, kind, version, at, depth, budget);
            (void)text->GetBox();
            return text;
        }
        const EntityRecordCommon common = EntityRecordsGetCommon(in);
        auto stroke = EntityRecordsGetKind(in, kind, version, at, depth, budget);
        // Applied once the entity is complete, although read before it. These values are the
        // entity's own; the texts within a leader or dimension have brought theirs.
        EntityRecordsApplyCommon(*stroke, common);
        // Its box, which every drawing, pick and placing asks for, must be
        // computable (a dimension of huge finite points measures infinity).
        (void)stroke->GetBox();
        return stroke;
    } catch (const CadError& e) {
        // A value the entity itself refuses (a negative radius, a hatch that
        // would make too many lines).
        ArchiveReader::Fail(at, "図形 (種類 " + std::to_string(kind) + ") の値が正しくありません: " + e.what());
    }
}

} // namespace

void WriteEntityRecordsTag(ArchiveWriter& out)
{
    out.WriteString(kEntityRecordsTag);
    out.WriteInt32(kEntityRecordsFormat);
}

// Gives back the format so that the caller can read by it. Data without the tag gets the caller's
// own refusal text; a format outside 1 to kEntityRecordsFormat gets a message of its own, as the
// data is of the right sort but cannot be read here.
int ReadEntityRecordsTag(ArchiveReader& in, const std::string& refusal)
{
    const std::size_t at = in.Offset();
    std::string tag;
    try {
        // Foreign bytes can fail as a string before there is a tag to compare, and that failure is
        // to look the same as a wrong tag.
        tag = in.ReadString();
    } catch (const ArchiveError&) {
        ArchiveReader::Fail(at, refusal);
    }
    if (tag != kEntityRecordsTag)
        ArchiveReader::Fail(at, refusal);
    const std::size_t formatAt = in.Offset();
    const int format = in.ReadInt32();
    if (format < 1 || format > kEntityRecordsFormat)
        ArchiveReader::Fail(formatAt, "画層と図形の記録の形式 " + std::to_string(format) + " は読めません");
    return format;
}

// The count and the active layer come first, then one versioned record per layer. No layer number
// is stored, so a record belongs to its layer by position alone and the order must stay.
void WriteLayerRecords(ArchiveWriter& out, const CLayerActivation& layers)
{
    out.WriteInt32(layers.GetCount());
    out.WriteInt32(layers.GetActive());
    for (int i = 0; i < layers.GetCount(); ++i) {
        const CLayer& layer = *layers.GetLayer(i);
        out.WriteInt32(kLayerRecordVersion);
        out.WriteString(layer.GetName());
        out.WriteString(layer.GetExportName());
        out.WriteInt32(layer.GetDependLinetypeId());
        out.WriteInt32(layer.GetDispState());
        out.WriteInt32(layer.GetEnable());
    }
}

// Overwrites layers the activation already has. Those beyond the stored count keep their values,
// and a refusal part way leaves the layers before it changed but the active one as it was.
void ReadLayerRecords(ArchiveReader& in, CLayerActivation& layers)
{
    const int count = in.ReadInt32In(0, CLayerActivation::kLayerCount, "画層の数");
    // Bounded by kLayerCount and not by count, so the active layer may be one the records do not
    // cover.
    const int active = in.ReadInt32In(0, CLayerActivation::kLayerCount - 1, "現在の画層");
    for (int i = 0; i < count; ++i) {
        const std::size_t at = in.Offset();
        const int version = in.ReadInt32();
        if (version < 1 || version > kLayerRecordVersion)
            ArchiveReader::Fail(at, "画層の記録の版 " + std::to_string(version) + " は読めません");
        CLayer& layer = *layers.GetLayer(i);
        layer.SetName(in.ReadString());
        layer.SetExportName(in.ReadString());
        layer.SetDependLinetypeId(in.ReadInt32());
        layer.SetDispState(in.ReadInt32());
        layer.SetEnable(in.ReadInt32());
    }
    layers.SetActive(active);
}

namespace {

// The kind is looked up first, since EntityRecordKindOf throws for a class it does not know, and
// must do so before a byte of that entity is out. The definitions are handed down, so nested
// blocks share the numbering of the whole list.
void EntityRecordsPut(ArchiveWriter& out, const CStroke& s, EntityRecordDefinitions& definitions)
{
    const int kind = EntityRecordKindOf(s);
    out.WriteInt32(kind);
    out.WriteInt32(EntityRecordsVersionOf(kind));
    // Texts and attributes leave before EntityRecordsPutCommon, because EntityRecordsPutText
    // writes those values; going on would write them twice.
    if (kind == kRecText) {
        const auto& text = static_cast<const CText&>(s);
        EntityRecordsPutText(out, text);
        out.WriteString(text.GetStyleName());
        return;
    }
    if (kind == kRecAttribute) {
        const auto& a = static_cast<const CAttribute&>(s);
        EntityRecordsPutText(out, a);
        out.WriteString(a.GetStyleName());
        out.WriteString(a.GetTag());
        out.WriteString(a.GetPrompt());
        out.WriteInt32(a.GetAttributeFlags());
        out.WriteInt32(a.IsDefinition() ? 1 : 0);
        return;
    }
    EntityRecordsPutCommon(out, s);
    switch (kind) {
    case kRecLine:
    case kRecSpline:
    case kRecClosedSpline:
    case kRecBezier:
        EntityRecordsPutLine(out, static_cast<const CLine&>(s));
        // Written as it is, the mark for no elevation included, which the reader lets through.
        out.WriteDouble(static_cast<const CLine&>(s).GetElevation());
        break;
    case kRecArc: {
        const auto& arc = static_cast<const CArc&>(s);
        EntityRecordsPutPoint(out, arc.GetOri());
        out.WriteDouble(arc.GetRad());
        out.WriteInt32(arc.GetArcFlag());
        out.WriteDouble(arc.GetAngleS());
        out.WriteDouble(arc.GetAngleE());
        EntityRecordsPutPoint(out, arc.GetStartPt());
        EntityRecordsPutPoint(out, arc.GetMidPt());
        EntityRecordsPutPoint(out, arc.GetEndPt());
        break;
    }
    case kRecEllipse: {
        const auto& e = static_cast<const CEllipse&>(s);
        EntityRecordsPutPoint(out, e.GetOri());
        out.WriteDouble(e.GetRad1());
        out.WriteDouble(e.GetRad2());
        out.WriteDouble(e.GetAngleO());
        out.WriteDouble(e.GetAngleS());
        out.WriteDouble(e.GetAngleE());
        out.WriteInt32(e.GetArcFlag());
        break;
    }
    case kRecPulloutLine:
        EntityRecordsPutPullout(out, static_cast<const CPulloutLine&>(s));
        break;
    case kRecPulloutIron: {
        const auto& iron = static_cast<const CPulloutIron&>(s);
        EntityRecordsPutPullout(out, iron);
        out.WriteInt32(iron.GetArrowCount());
        out.WriteInt32(iron.GetKind());
        EntityRecordsPutText(out, iron.GetLargeMark());
        EntityRecordsPutText(out, iron.GetSmallMark());
        break;
    }
    case kRecPulloutBalloon: {
        const auto& b = static_cast<const CPulloutBalloon&>(s);
        EntityRecordsPutPullout(out, b);
        EntityRecordsPutText(out, b.GetBalloonText());
        out.WriteString(b.GetNoteText());
        out.WriteInt32(b.GetBalloonType());
        out.WriteInt32(b.GetMainTextDrawing());
        EntityRecordsPutPoint(out, b.GetBalloonCentre());
        out.WriteDouble(b.GetBalloonRadius());
        break;
    }
    case kRecSizeLine:
    case kRecSizeRadius:
    case kRecSizeArc:
    case kRecSizeAngle:
    case kRecSizeJntLine: {
        const auto& size = static_cast<const CSizeObj&>(s);
        EntityRecordsPutSize(out, size);
        if (kind == kRecSizeLine) {
            const auto& line = static_cast<const CSizeLine&>(s);
            out.WriteDouble(line.GetExtension(0));
            out.WriteDouble(line.GetExtension(1));
            out.WriteDouble(line.GetGap(0));
            out.WriteDouble(line.GetGap(1));
        }
        break;
    }
    case kRecHatch: {
        const auto& h = static_cast<const CHatch&>(s);
        EntityRecordsPutLine(out, h.GetOutline());
        out.WriteString(h.GetPatternName());
        out.WriteDouble(h.GetHatchAngle());
        out.WriteDouble(h.GetSpacing());
        out.WriteDouble(h.GetOffset());
        EntityRecordsPutPoint(out, h.GetBasePoint());
        const auto families = h.GetFamilyValues();
        out.WriteInt32(static_cast<int>(families.size()));
        for (const auto& [a, o] : families) {
            out.WriteDouble(a);
            out.WriteDouble(o);
        }
        out.WriteInt32(h.GetShowEdge());
        out.WriteCount(h.GetHoles().size());
        for (const CLine& hole : h.GetHoles())
            EntityRecordsPutLine(out, hole);
        break;
    }
    case kRecPointMark: {
        const auto& m = static_cast<const CPointMark&>(s);
        EntityRecordsPutPoint(out, m.GetPoint());
        out.WriteInt32(m.GetMarkType());
        out.WriteInt32(m.GetMarkSize10());
        break;
    }
    case kRecBlock: {
        // The members are written even when the block stands on a definition: the reader takes
        // them from the block's own record and does not rebuild them from the definition.
        const auto& b = static_cast<const CBlock&>(s);
        out.WriteString(b.GetBlockName());
        EntityRecordsPutPoint(out, b.GetBasePoint());
        out.WriteCount(static_cast<std::size_t>(b.GetCount()));
        for (int i = 0; i < b.GetCount(); ++i)
            EntityRecordsPut(out, b.GetAt(i), definitions);
        const CBlock::Insert& insert = b.GetInsert();
        if (!insert.definition) {
            out.WriteInt32(-1);
        } else {
            const CBlock* def = insert.definition.get();
            // A definition met before is named by its number alone, so one placed 500 times in a
            // list is written in full once.
            if (const auto it = definitions.numbers.find(def); it != definitions.numbers.end()) {
                out.WriteInt32(it->second);
            } else {
                const int number = static_cast<int>(definitions.numbers.size());
                // Entered before the definition is written, so that one nested in it gets the next
                // number, as the reader's slots expect: the first gets 0, a new one within it 1.
                definitions.numbers.emplace(def, number);
                out.WriteInt32(number);
                EntityRecordsPut(out, *def, definitions);
            }
            out.WriteDouble(insert.angle);
            out.WriteDouble(insert.scaleX);
            out.WriteDouble(insert.scaleY);
        }
        // Outside the branches above, as the reader expects these two with or without a
        // definition.
        out.WriteInt32(insert.figureKind);
        out.WriteInt32(insert.onNoLayer ? 1 : 0);
        break;
    }
    case kRecImage: {
        const auto& img = static_cast<const CImageObject&>(s);
        out.WriteString(img.GetPath());
        const auto& bytes = img.GetImageBytes();
        out.WriteCount(bytes.size());
        out.WriteBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        EntityRecordsPutPoint(out, img.GetLeftBottom());
        EntityRecordsPutPoint(out, img.GetRightTop());
        for (const CDPoint& p : img.GetEdgeCoord())
            EntityRecordsPutPoint(out, p);
        break;
    }
    // Not reached: texts and attributes have returned above, and EntityRecordKindOf throws for
    // classes it does not know.
    default:
        break;
    }
}

} // namespace

void WriteEntityRecord(ArchiveWriter& out, const CStroke& s)
{
    // Numbering starts at 0 for this one record, and ReadEntityRecord starts empty to match.
    // Records written this way cannot be strung together and read as one list, for a second one
    // would number its first definition 0 again.
    EntityRecordDefinitions definitions;
    EntityRecordsPut(out, s, definitions);
}

std::unique_ptr<CStroke> ReadEntityRecord(ArchiveReader& in)
{
    EntityRecordBudget budget;
    return EntityRecordsGet(in, 0, budget);
}

void WriteEntityList(ArchiveWriter& out, const CMyObList& list, bool skipErased)
{
    // The count stands before the entities, hence two passes; their conditions must stay the same,
    // or the reader would stop early or run past the end. The test is made on the list's own
    // entities, not on the members of blocks.
    std::size_t count = 0;
    for (const CStroke& s : list)
        if (!skipErased || s.GetDelID() == 0)
            ++count;
    out.WriteCount(count);
    EntityRecordDefinitions definitions;
    for (const CStroke& s : list)
        if (!skipErased || s.GetDelID() == 0)
            EntityRecordsPut(out, s, definitions);
}

void ReadEntityList(ArchiveReader& in, CMyObList& list)
{
    ReadEntityList(in, list, {});
}

// Appends to the list without clearing it, and when a record is refused the entities before it
// stay in. One budget spans the whole call, for both the definitions' numbers and the hatch limit
// run over the list.
void ReadEntityList(ArchiveReader& in, CMyObList& list, const std::function<void()>& afterEach)
{
    const std::size_t n = in.ReadCount(kEntityRecordMinBytes);
    EntityRecordBudget budget;
    for (std::size_t i = 0; i < n; ++i) {
        list.AddTail(EntityRecordsGet(in, 0, budget));
        // Called once the entity is in the list, so the callback can find it there; an empty
        // function is skipped.
        if (afterEach)
            afterEach();
    }
}

} // namespace tarvek::cad

// The choice of kind, both ways, and the entity functions of DxfStroke.h
// (WriteDxf, StrokeFromDxf and the others); each kind's writer and reader
// lives in a file of its family (see DxfStrokeKit.h).

#include "platform/cadhost/engine/DxfStrokeKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

namespace tarvek::cad::dxfst {

// Chooses the DXF entity for a stroke and the stroke for a DXF entity, and holds the entry points
// callers use for both. Writing finds the kind from the stroke's class, then writes the entity
// here or passes it to the writer of that kind. Reading makes an empty stroke for the entity's
// kind, lets that kind's reader fill it, then sets the layer, the line type and our own data. That
// data is read strictly in order, tag, group, scale, fill colour, name, so a change to the order
// must be made in writers and readers alike.
std::string dxfStReadCommon(DxfStData& d, CStroke& s)
{
    const std::string tag = d.Text();
    s.SetGroupID(static_cast<int>(d.Int(s.GetGroupID())));
    s.SetScale(static_cast<int>(d.Int(s.GetScale())));
    s.SetFillColor(static_cast<int>(d.Int(s.GetFillColor())));
    s.SetEntName(d.Text(s.GetEntName()));
    return tag;
}

// Pairs each x of the given code with the next y, whose code is 10 higher, and maps the pair into
// the drawing. A y without an x before it is passed over, and an x followed by another x is
// dropped: the codes 10, 10, 20 give one point, from the second x.
std::vector<CDPoint> dxfStPoints(const DxfStReader& r, const DxfEntity& e, int code)
{
    std::vector<CDPoint> out;
    double x = 0.0;
    bool haveX = false;
    for (const DxfGroup& g : e.groups) {
        // 1001 opens the extended data, whose groups are not geometry.
        if (g.code == 1001) {
            break;
        }
        if (g.code == code) {
            x = dxfStNum(g.value);
            haveX = true;
        } else if (g.code == code + 10 && haveX) {
            out.push_back(r.xf.Apply(x, dxfStNum(g.value)));
            haveX = false;
        }
    }
    return out;
}

// Sets the layer and the line type. A layer that is not found becomes index 0. Line type -1 stands
// for everything by layer; otherwise name, colour and weight are settled one by one, from the
// entity where it states them and from its layer where it does not, and then matched against the
// caller's line types.
void DxfStReader::Common(const DxfEntity& e, CStroke& s) const
{
    int layer = ctx.layers != nullptr ? ctx.layers->GetLayerIndex(e.layer) : -1;
    s.SetLayer(layer < 0 ? 0 : layer);
    // DXF leaves out the line type when it is by layer, and 256 and -1 say the same for colour and
    // weight. All three must hold, since one value of the entity's own needs a line type of its
    // own.
    if (e.lineType.empty() && e.color == 256 && e.lineWeight == -1) {
        s.SetLineType(-1);
        return;
    }
    if (ctx.lineTypes == nullptr) {
        return;
    }
    const DxfLayer* dl = db.FindLayer(e.layer);
    // By block is treated as by layer here; a layer missing from the table leaves the name empty.
    const std::string ltName = e.lineType.empty() || DxfNameEqual(e.lineType, "ByBlock")
                                   ? (dl != nullptr ? dl->lineType : std::string())
                                   : e.lineType;
    int colour = e.color;
    // 0 is by block and 256 by layer in DXF. Both, and numbers outside 1 to 255, take the layer's
    // colour, or 7 without a layer: 256 on a layer of colour 3 gives 3.
    if (colour == 256 || colour == 0 || colour > 255 || colour < 0) {
        colour = dl != nullptr ? dl->color : 7;
    }
    int weight = e.lineWeight;
    // The negative weights stand for by layer, by block and default; each takes the layer's
    // weight, or -3, DXF's default, without a layer.
    if (weight < 0) {
        weight = dl != nullptr ? dl->lineWeight : -3;
    }
    s.SetLineType(
        DxfFindLineType(*ctx.lineTypes, DxfPatternOf(db, ltName), colour, weight, DxfForeignLineType(db, ltName)));
}

// A part repeats something another entity already holds in full, such as the edge of a hatch.
// Reading it as well would put a second, separate line into the drawing.
bool dxfStIsPart(const DxfStIn& in)
{
    return !in.ours.empty() && in.ours.front().code == 1000 && in.ours.front().value == "PART";
}

namespace {

// The kinds the writer tells apart, in the order it asks for them (a curve
// is a line too, so it is asked first).
enum class DxfStKind { Curve, Line, Arc, Ellipse, Text, Pullout, Size, Hatch, Mark, Block, Image, Other };

// The first cast that fits wins, so a new class derived from one of these must be asked before its
// base, or it would be written as the base.
DxfStKind dxfStKindAsked(const CStroke& s)
{
    if (dynamic_cast<const CCurveLine*>(&s) != nullptr) {
        return DxfStKind::Curve;
    }
    if (dynamic_cast<const CLine*>(&s) != nullptr) {
        return DxfStKind::Line;
    }
    if (dynamic_cast<const CArc*>(&s) != nullptr) {
        return DxfStKind::Arc;
    }
    if (dynamic_cast<const CEllipse*>(&s) != nullptr) {
        return DxfStKind::Ellipse;
    }
    if (dynamic_cast<const CText*>(&s) != nullptr) {
        return DxfStKind::Text;
    }
    if (dynamic_cast<const CPulloutLine*>(&s) != nullptr) {
        return DxfStKind::Pullout;
    }
    if (dynamic_cast<const CSizeObj*>(&s) != nullptr) {
        return DxfStKind::Size;
    }
    if (dynamic_cast<const CHatch*>(&s) != nullptr) {
        return DxfStKind::Hatch;
    }
    if (dynamic_cast<const CPointMark*>(&s) != nullptr) {
        return DxfStKind::Mark;
    }
    if (dynamic_cast<const CBlock*>(&s) != nullptr) {
        return DxfStKind::Block;
    }
    if (dynamic_cast<const CImageObject*>(&s) != nullptr) {
        return DxfStKind::Image;
    }
    return DxfStKind::Other;
}

// The kind of the stroke's class: asked once for each class a thread meets,
// then looked up by the class (what the casts answer depends on the class
// alone). Asking each entity in turn, in the order above, was a tenth of
// making a file of 100,000 entities.
DxfStKind dxfStKindOf(const CStroke& s)
{
    struct Seen {
        const std::type_info* type;
        DxfStKind kind;
    };
    // One table for each thread, so no lock is needed. Once the 32 places are full, a further
    // class is asked by casts each time, which costs time but gives the same answer.
    thread_local std::array<Seen, 32> seen{};
    thread_local std::size_t count = 0;
    const std::type_info* type = &typeid(s);
    for (std::size_t i = 0; i < count; ++i) {
        // Addresses are compared, which is quick. Should one class have two type_info objects, it
        // takes two places holding the same kind.
        if (seen[i].type == type) {
            return seen[i].kind;
        }
    }
    const DxfStKind kind = dxfStKindAsked(s);
    if (count < seen.size()) {
        seen[count++] = {type, kind};
    }
    return kind;
}

// The stroke as the class of its kind, null for another kind.
template <class T> const T* dxfStAs(const CStroke& s, DxfStKind kind, DxfStKind want)
{
    // The unchecked cast holds only because the kind came from a dynamic_cast of this same stroke;
    // T and want must name the same class at each call.
    return kind == want ? static_cast<const T*>(&s) : nullptr;
}

} // namespace

// Returns how many entities the stroke became, as the growth of the writer's count. A line without
// points or a class of no known kind writes nothing and gives 0.
int dxfStWrite(const DxfStWriter& w, const CStroke& s)
{
    const std::size_t before = w.Written();
    const DxfStKind kind = dxfStKindOf(s);
    if (const auto* curve = dxfStAs<CCurveLine>(s, kind, DxfStKind::Curve)) {
        dxfStWriteSpline(w, *curve);
    } else if (const auto* line = dxfStAs<CLine>(s, kind, DxfStKind::Line)) {
        // A closed line of two points stays a polyline, since a LINE cannot say that it is closed.
        if (line->GetSize() == 2 && !line->IsClosed()) {
            // A single segment is a LINE, as the drawing it came from had
            // it: other programs list, snap and edit a polyline otherwise.
            DxfStEntity e(w, s, "LINE", 16);
            e.Add(100, "AcDbLine");
            w.Point(e, 10, line->GetPt(0));
            w.Point(e, 11, line->GetPt(1));
            dxfStBeginData(e, s, "LINE");
            e.Push();
        } else if (line->GetSize() > 0) {
            DxfStEntity e(w, s, "LWPOLYLINE", 10 + 2 * static_cast<std::size_t>(line->GetSize()));
            e.Add(100, "AcDbPolyline");
            e.AddInt(90, line->GetSize());
            e.AddInt(70, line->IsClosed() ? 1 : 0);
            e.AddNumber(43, 0.0);
            for (const CDPoint& p : line->GetPointArray()) {
                const CDPoint q = w.P(p);
                e.AddPoint(10, q.x, q.y);
            }
            dxfStBeginData(e, s, "LINE");
            e.Push();
        }
    } else if (const auto* arc = dxfStAs<CArc>(s, kind, DxfStKind::Arc)) {
        // Arc flag 0 is the full circle, which has no angles in DXF; the other flags add the
        // AcDbArc part with its angles in degrees.
        DxfStEntity e(w, s, arc->GetArcFlag() == 0 ? "CIRCLE" : "ARC", 14);
        e.Add(100, "AcDbCircle");
        w.Point(e, 10, arc->GetOri());
        e.AddNumber(40, w.L(arc->GetRad()));
        if (arc->GetArcFlag() != 0) {
            e.Add(100, "AcDbArc");
            e.AddNumber(50, dxfStDeg(arc->GetAngleS()));
            e.AddNumber(51, dxfStDeg(arc->GetAngleE()));
        }
        dxfStBeginData(e, s, "ARC");
        e.Push();
    } else if (const auto* el = dxfStAs<CEllipse>(s, kind, DxfStKind::Ellipse)) {
        // DXF wants the longer axis in 11 and a ratio of at most 1, so the radii change places
        // when the second is longer. Radii 2 and 5 give major 5, minor 2 and ratio 0.4, with the
        // axis turned by 90 degrees.
        const bool swap = el->GetRad2() > el->GetRad1();
        const double major = swap ? el->GetRad2() : el->GetRad1();
        const double minor = swap ? el->GetRad1() : el->GetRad2();
        const double rot = el->GetAngleO() + (swap ? kDxfStPi / 2.0 : 0.0);
        // Turning the axis forward a quarter turn moves the start of the parameters with it;
        // taking a quarter turn off the arc's ends keeps them at the same points of the curve.
        const double shift = swap ? -kDxfStPi / 2.0 : 0.0;
        DxfStEntity e(w, s, "ELLIPSE");
        e.Add(100, "AcDbEllipse");
        w.Point(e, 10, el->GetOri());
        e.AddPoint3(11, w.L(major * std::cos(rot)), w.L(major * std::sin(rot)), 0.0);
        e.AddPoint3(210, 0.0, 0.0, 1.0);
        // A flat ellipse would give a ratio of 0, which the lower bound prevents; the 1.0 avoids a
        // division by zero where both radii are zero.
        e.AddNumber(40, major > 0.0 ? std::max(minor / major, 1e-6) : 1.0);
        if (el->GetArcFlag() == 0) {
            e.AddNumber(41, 0.0);
            e.AddNumber(42, 2.0 * kDxfStPi);
        } else {
            e.AddNumber(41, el->GetAngleS() + shift);
            e.AddNumber(42, el->GetAngleE() + shift);
        }
        dxfStBeginData(e, s, "ELLIPSE");
        // The entity alone cannot tell which radius came first or which nonzero arc flag the
        // stroke had, so both go into our data, the swap before the flag.
        e.AddInt(1071, swap ? 1 : 0);
        e.AddInt(1071, el->GetArcFlag());
        e.Push();
    } else if (const auto* text = dxfStAs<CText>(s, kind, DxfStKind::Text)) {
        dxfStWriteText(w, s, *text, "TEXT");
    } else if (const auto* pull = dxfStAs<CPulloutLine>(s, kind, DxfStKind::Pullout)) {
        dxfStWriteLeader(w, *pull);
    } else if (const auto* size = dxfStAs<CSizeObj>(s, kind, DxfStKind::Size)) {
        dxfStWriteSize(w, *size);
    } else if (const auto* hatch = dxfStAs<CHatch>(s, kind, DxfStKind::Hatch)) {
        dxfStWriteHatch(w, *hatch);
    } else if (const auto* mark = dxfStAs<CPointMark>(s, kind, DxfStKind::Mark)) {
        DxfStEntity e(w, s, "POINT");
        e.Add(100, "AcDbPoint");
        w.Point(e, 10, mark->GetPoint(0));
        dxfStBeginData(e, s, "POINT");
        // Mark type first, then size: dxfStReadPoint takes them in this order.
        e.AddInt(1071, mark->GetMarkType());
        e.AddInt(1071, mark->GetMarkSize10());
        e.Push();
    } else if (const auto* block = dxfStAs<CBlock>(s, kind, DxfStKind::Block)) {
        dxfStWriteBlock(w, *block);
    } else if (const auto* image = dxfStAs<CImageObject>(s, kind, DxfStKind::Image)) {
        dxfStWriteImage(w, *image);
    }
    return static_cast<int>(w.Written() - before);
}

namespace {

DxfStReader dxfStReaderOf(const DxfDatabase& db, const dxfLTypes& ctx, const DxfPlacement& place)
{
    const DxfStXf home = DxfStXf::Of(place);
    return DxfStReader{db, ctx, home, 0, home, nullptr};
}

// Only a point with our POINT tag carries a mark type and size; one from another program keeps the
// values the mark already has.
int dxfStReadPoint(const DxfStReader& r, CPointMark& mark, const DxfStIn& in)
{
    mark.SetPoint(0, r.P(in.e, 10));
    DxfStData d(in);
    if (d.Text() == "POINT") {
        // Steps over the group, scale, fill colour and name to reach the mark's own values. They
        // are not lost: dxfStSetFrom reads the data again from its start for them.
        d.Int();
        d.Int();
        d.Int();
        d.Text();
        mark.SetMarkType(static_cast<int>(d.Int(mark.GetMarkType())));
        mark.SetMarkSize10(static_cast<int>(d.Int(mark.GetMarkSize10())));
    }
    return 0;
}

// The reader for the entity of the stroke's kind, found by the stroke's
// class, for a stroke a caller made; -1 for an entity of another kind.
int dxfStReadInto(const DxfStReader& r, CStroke& s, const DxfStIn& in, std::unique_ptr<CStroke>* replacement)
{
    const DxfStType k = in.kind;
    // A spline is a line too, so it is asked before CLine.
    if (auto* spline = dynamic_cast<CSpline*>(&s)) {
        return k == DxfStType::kSpline ? dxfStReadSpline(r, *spline, in.e) : -1;
    }
    // The stroke type keeps other classes derived from CLine out of this branch. The entity's kind
    // is not tested here but left to dxfStReadLine.
    if (auto* line = dynamic_cast<CLine*>(&s); line != nullptr && s.GetStrokeType() == stroke_type::kLine) {
        return dxfStReadLine(r, *line, in);
    }
    if (auto* arc = dynamic_cast<CArc*>(&s)) {
        return (k == DxfStType::kCircle || k == DxfStType::kArc) ? dxfStReadArc(r, *arc, in) : -1;
    }
    if (auto* el = dynamic_cast<CEllipse*>(&s)) {
        return k == DxfStType::kEllipse ? dxfStReadEllipse(r, *el, in) : -1;
    }
    if (auto* text = dynamic_cast<CText*>(&s)) {
        return (k == DxfStType::kText || k == DxfStType::kMText || k == DxfStType::kAttrib || k == DxfStType::kAttdef)
                   ? dxfStReadText(r, *text, in)
                   : -1;
    }
    // The entity's kind is not tested, because a leader of fewer than two points comes as a POINT.
    // The reader may hand its result back in replacement instead of in the stroke.
    if (auto* pull = dynamic_cast<CPulloutLine*>(&s)) {
        return dxfStReadLeader(r, *pull, in, replacement);
    }
    if (auto* hatch = dynamic_cast<CHatch*>(&s)) {
        return k == DxfStType::kHatch ? dxfStReadHatch(r, *hatch, in.e) : -1;
    }
    if (auto* mark = dynamic_cast<CPointMark*>(&s)) {
        return k == DxfStType::kPoint ? dxfStReadPoint(r, *mark, in) : -1;
    }
    if (auto* image = dynamic_cast<CImageObject*>(&s)) {
        return k == DxfStType::kImage ? dxfStReadImage(r, *image, in.e) : -1;
    }
    return -1;
}

// The reader of the entity's kind straight away, for the stroke dxfStMake
// made for that kind: what dxfStReadInto finds for it by the stroke's
// class, without asking the class.
int dxfStReadMade(const DxfStReader& r, CStroke& s, const DxfStIn& in, std::unique_ptr<CStroke>* replacement)
{
    // These casts are unchecked, so each case must agree with the class dxfStMake makes for the
    // kind, or dxfStStroke for the attributes. Change them together.
    switch (in.kind) {
    case DxfStType::kLine:
    case DxfStType::kLwPolyline:
    case DxfStType::kPolyline:
        return dxfStReadLine(r, static_cast<CLine&>(s), in);
    case DxfStType::kCircle:
    case DxfStType::kArc:
        return dxfStReadArc(r, static_cast<CArc&>(s), in);
    case DxfStType::kText:
    case DxfStType::kMText:
    case DxfStType::kAttrib:
    case DxfStType::kAttdef:
        return dxfStReadText(r, static_cast<CText&>(s), in);
    case DxfStType::kSpline:
        return dxfStReadSpline(r, static_cast<CSpline&>(s), in.e);
    case DxfStType::kEllipse:
        return dxfStReadEllipse(r, static_cast<CEllipse&>(s), in);
    case DxfStType::kLeader:
        return dxfStReadLeader(r, static_cast<CPulloutLine&>(s), in, replacement);
    case DxfStType::kHatch:
        return dxfStReadHatch(r, static_cast<CHatch&>(s), in.e);
    case DxfStType::kPoint:
        return dxfStReadPoint(r, static_cast<CPointMark&>(s), in);
    case DxfStType::kImage:
        return dxfStReadImage(r, static_cast<CImageObject&>(s), in.e);
    // dxfStStroke sends a dimension to dxfStSize before it could come here.
    case DxfStType::kDimension:
    case DxfStType::kOther:
        break;
    }
    return -1;
}

// made: s is the stroke dxfStMake made for the entity's kind.
int dxfStSetFrom(const DxfStReader& r, CStroke& s, const DxfStIn& in, std::unique_ptr<CStroke>* replacement,
                 bool made = false)
{
    // Tested before the reader runs, so a part leaves the stroke untouched.
    if (dxfStIsPart(in)) {
        return -1;
    }
    int result = -1;
    try {
        result = made ? dxfStReadMade(r, s, in, replacement) : dxfStReadInto(r, s, in, replacement);
    } catch (const std::exception&) {
        // A value the entity refuses (a negative radius, a point not finite
        // after the mapping) rejects the entity, not the load.
        return -1;
    }
    if (result < 0) {
        return result;
    }
    // Where the reader made another stroke, that is the one the caller keeps, so the layer and our
    // data must go to it and not to the stroke passed in.
    CStroke& target = (replacement != nullptr && *replacement) ? **replacement : s;
    r.Common(in.e, target);
    // A new DxfStData starts at the tag again, however far the kind's reader had got. An entity
    // without our data keeps the stroke's own group, scale, fill colour and name.
    DxfStData d(in);
    if (!d.Empty()) {
        dxfStReadCommon(d, target);
    }
    return result;
}

// The stroke an entity of the kind is read into; ATTRIB's CText only where
// an insert's attributes are read.
std::unique_ptr<CStroke> dxfStMake(DxfStType kind)
{
    switch (kind) {
    case DxfStType::kLine:
    case DxfStType::kLwPolyline:
    case DxfStType::kPolyline:
        return std::make_unique<CLine>();
    case DxfStType::kCircle:
    case DxfStType::kArc:
        return std::make_unique<CArc>(CDPoint(), 0.0, 0, 0.0, 3.141592654);
    case DxfStType::kText:
    case DxfStType::kMText:
        return std::make_unique<CText>();
    case DxfStType::kSpline:
        return std::make_unique<CSpline>();
    case DxfStType::kEllipse:
        return std::make_unique<CEllipse>();
    case DxfStType::kLeader:
        return std::make_unique<CPulloutLine>();
    case DxfStType::kHatch:
        return std::make_unique<CHatch>();
    case DxfStType::kPoint:
        return std::make_unique<CPointMark>();
    case DxfStType::kImage:
        return std::make_unique<CImageObject>();
    // Null for these is expected: dxfStStroke makes the CAttribute itself, and dxfStSize builds
    // the stroke of a dimension.
    case DxfStType::kAttrib:
    case DxfStType::kAttdef:
    case DxfStType::kDimension:
    case DxfStType::kOther:
        break;
    }
    return nullptr;
}

} // namespace

// Makes and fills the stroke of one entity, or gives null for a kind that is not read or an entity
// its reader refuses. What comes back need not be the stroke first made: it can be the reader's
// replacement, a Bezier curve or a closed spline, tried in that order.
std::unique_ptr<CStroke> dxfStStroke(const DxfStReader& r, const DxfStIn& in)
{
    if (in.kind == DxfStType::kDimension) {
        return dxfStSize(r, in);
    }
    const bool attribute = in.kind == DxfStType::kAttrib || in.kind == DxfStType::kAttdef;
    std::unique_ptr<CStroke> s = attribute ? std::make_unique<CAttribute>() : dxfStMake(in.kind);
    if (!s) {
        return nullptr;
    }
    std::unique_ptr<CStroke> replacement;
    // The stroke was made for this very kind a few lines up, which is what the last argument
    // promises and the unchecked casts rely on.
    const int result = dxfStSetFrom(r, *s, in, &replacement, true);
    if (result < 0) {
        return nullptr;
    }
    if (attribute) {
        auto& a = static_cast<CAttribute&>(*s);
        a.SetTag(in.e.GetString(2));
        a.SetAttributeFlags(static_cast<int>(in.e.GetInt(70, 0)));
        a.SetDefinition(in.kind == DxfStType::kAttdef);
        // Only the definition of an attribute has a prompt in DXF; an ATTRIB is one insert's value
        // for it.
        if (in.kind == DxfStType::kAttdef) {
            a.SetPrompt(in.e.GetString(3));
        }
        return s;
    }
    if (replacement) {
        return replacement;
    }
    // Both curves share the entity SPLINE, and only our tag tells them apart. The entity is read
    // as a spline first and its points are then carried over. The tag is looked at before the
    // result, so a Bezier curve stays one even where the reader returned 2.
    if (in.kind == DxfStType::kSpline && DxfStData(in).Text() == "BEZIER") {
        auto bezier = std::make_unique<CBezeirCurve>();
        bezier->CopyData(*s);
        // The cast to a reference throws if CSpline ever stops being a CLine, and no handler here
        // would catch it.
        for (const CDPoint& p : dynamic_cast<const CLine&>(*s).GetPointArray()) {
            bezier->AddPt(p);
        }
        return bezier;
    }
    // A result of 2 from the spline reader asks for the closed class. It is made from the filled
    // spline, after layer, line type and our data were set on it.
    if (result == 2) {
        if (auto* open = dynamic_cast<CSpline*>(s.get())) {
            auto closed = std::make_unique<CClosedSpline>(*open);
            return closed;
        }
    }
    return s;
}

} // namespace tarvek::cad::dxfst

namespace tarvek::cad {

using namespace dxfst;

// The entities go to the end of the database's main list. The result is their number, so 0 tells
// the caller that nothing stands for the stroke.
int WriteDxf(const CStroke& stroke, DxfDatabase& db, const DxfPlacement& place, const std::string& layerName,
             const LinePen& pen, const CLineType2& lineType, const CLTypeArray* lineTypes, DxfBlockWriting* blocks)
{
    const DxfStWriter w{db, place, layerName, pen, lineType, &db.entities, lineTypes, blocks};
    return dxfStWrite(w, stroke);
}

// The stroke comes back empty; SetFromDxf can then fill it.
std::unique_ptr<CStroke> MakeStrokeForDxf(const std::string& type)
{
    return dxfStMake(dxfStTypeOf(type));
}

// Fills a stroke the caller already has, so the reader is found by the stroke's class. After -1
// the stroke may hold some of the entity's values: a hatch, for one, has its holes set before its
// outline can be refused. Where replacement is filled, the result is there and not in the stroke.
int SetFromDxf(CStroke& stroke, const DxfEntity& e, const DxfDatabase& db, const dxfLTypes& ctx,
               const DxfPlacement& place, std::unique_ptr<CStroke>* replacement)
{
    const DxfStReader r = dxfStReaderOf(db, ctx, place);
    // A point carrying a leader's data (a leader of fewer than two points)
    // is read as that leader, where the caller can take one.
    return dxfStSetFrom(r, stroke, DxfStIn(e), replacement);
}

std::unique_ptr<CStroke> StrokeFromDxf(const DxfEntity& e, const DxfDatabase& db, const dxfLTypes& ctx,
                                       const DxfPlacement& place)
{
    const DxfStReader r = dxfStReaderOf(db, ctx, place);
    const DxfStIn in(e);
    // Without this step the kind alone would turn such a leader into a point mark.
    if (in.kind == DxfStType::kPoint) {
        DxfStData d(in);
        const std::string tag = d.Text();
        if (tag == "LEADER" || tag == "IRON" || tag == "BALLOON") {
            auto leader = std::make_unique<CPulloutLine>();
            std::unique_ptr<CStroke> replacement;
            // The argument made must stay false: the kind is still POINT, so choosing the reader
            // by kind would cast the leader to a CPointMark.
            if (dxfStSetFrom(r, *leader, in, &replacement) < 0) {
                return nullptr;
            }
            if (replacement) {
                return replacement;
            }
            return leader;
        }
    }
    return dxfStStroke(r, in);
}

// Goes straight to dxfStSize without the steps of dxfStSetFrom, so the result is whatever that
// function gives, null included.
std::unique_ptr<CSizeObj> GetSizeObjFromDxf(const DxfEntity& e, const DxfDatabase& db, const dxfLTypes& ctx,
                                            const DxfPlacement& place)
{
    const DxfStReader r = dxfStReaderOf(db, ctx, place);
    return dxfStSize(r, DxfStIn(e));
}

int SetBlockFromDxf(CBlock& block, const DxfBlock& def, const DxfDatabase& db, const dxfLTypes& ctx,
                    const DxfPlacement& place)
{
    const DxfStReader r = dxfStReaderOf(db, ctx, place);
    // The budget is asked before the definition is read, so a refused one adds nothing to the
    // block.
    if (!dxfStTakeBudget(ctx, db, def, 0)) {
        return -1;
    }
    dxfStReadDefinition(r, block, def);
    // A block left without strokes counts as failed.
    return block.GetCount() > 0 ? 0 : -1;
}

std::unique_ptr<CMyObList> GetDxfInsertBlock(const DxfEntity& insert, const DxfDatabase& db, const dxfLTypes& ctx,
                                             const DxfPlacement& place)
{
    const DxfStReader r = dxfStReaderOf(db, ctx, place);
    const DxfBlock* block = db.FindBlock(insert.GetString(2));
    // The insert's children are counted on top of the definition. An unknown block name is caught
    // first, since the budget call needs the definition.
    if (block == nullptr || !dxfStTakeBudget(ctx, db, *block, static_cast<long long>(insert.children.size()))) {
        return nullptr;
    }
    return dxfStInsert(r, insert);
}

std::unique_ptr<CBlock> BlockFromDxfInsert(const DxfEntity& insert, const DxfDatabase& db, const dxfLTypes& ctx,
                                           const DxfPlacement& place)
{
    if (db.FindBlock(insert.GetString(2)) == nullptr) {
        return nullptr;
    }
    const DxfStReader r = dxfStReaderOf(db, ctx, place);
    // The contents come through GetDxfInsertBlock, which takes the budget, so it must not be taken
    // here a second time.
    return dxfStBlockOf(r, insert, GetDxfInsertBlock(insert, db, ctx, place));
}

// A null from StrokeFromDxf can mean a part or an entity that cannot be read; this tells a caller
// which of the two it was.
bool IsDxfPartOfOurs(const DxfEntity& e)
{
    return dxfStIsPart(DxfStIn(e));
}

} // namespace tarvek::cad

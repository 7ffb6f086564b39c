#pragma once
// The parts the DXF entity code shares between its files, private to them:
// the mapping of DXF coordinates to paper (DxfStXf), an entity as the
// readers see it (DxfStIn) and our extended data read in order (DxfStData),
// the writer of one entity (DxfStWriter, DxfStEntity) and the reader
// (DxfStReader), and each kind's writer and reader.
//
// Where each kind lives: DxfStrokeKinds.cpp the choice of kind both ways
// and the entity functions of DxfStroke.h; DxfStrokeText.cpp TEXT, MTEXT;
// DxfStrokeCurves.cpp LINE, LWPOLYLINE, POLYLINE, ARC, ELLIPSE, SPLINE;
// DxfStrokeLeaders.cpp LEADER; DxfStrokeHatches.cpp HATCH;
// DxfStrokeDimensions.cpp DIMENSION; DxfStrokeBlocks.cpp INSERT, BLOCK,
// ATTDEF, ATTRIB; DxfStrokeImages.cpp IMAGE. DxfStroke.cpp holds the line
// types and layers, which this header builds on, so it does not include
// this header.

#include "platform/cadhost/engine/DxfStroke.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvek::cad::dxfst {

inline constexpr double kDxfStPi = std::numbers::pi;

inline constexpr const char* kDxfStApp = "TARVEK";

inline double dxfStNum(const std::string& text)
{
    return DxfParseNumber(text).value_or(0.0);
}

inline double dxfStDeg(double rad)
{
    return rad * 180.0 / kDxfStPi;
}

inline double dxfStRad(double deg)
{
    return deg * kDxfStPi / 180.0;
}

// DXF coordinates (of the model, or of a block placed by an insert) to paper:
// paper = M (x, y) + t.
struct DxfStXf {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    CDPoint Apply(double x, double y) const { return {a * x + b * y + tx, c * x + d * y + ty}; }
    CDPoint Vector(double x, double y) const { return {a * x + b * y, c * x + d * y}; }
    double Det() const { return a * d - b * c; }
    bool Mirrored() const { return Det() < 0.0; }
    double Length(double v) const { return v * std::sqrt(std::fabs(Det())); }
    double Angle(double rad) const
    {
        const CDPoint v = Vector(std::cos(rad), std::sin(rad));
        return std::atan2(v.y, v.x);
    }
    // this after inner: p -> this(inner(p)).
    DxfStXf After(const DxfStXf& in) const
    {
        DxfStXf r;
        r.a = a * in.a + b * in.c;
        r.b = a * in.b + b * in.d;
        r.c = c * in.a + d * in.c;
        r.d = c * in.b + d * in.d;
        r.tx = a * in.tx + b * in.ty + tx;
        r.ty = c * in.tx + d * in.ty + ty;
        return r;
    }
    static DxfStXf Of(const DxfPlacement& p)
    {
        const double k = 1.0 / p.Factor();
        DxfStXf r;
        r.a = k;
        r.d = k;
        r.tx = p.paperOrigin.x - p.realOrigin.x * k;
        r.ty = p.paperOrigin.y - p.realOrigin.y * k;
        return r;
    }
};

// The groups of our extended data, after "1001 TARVEK", up to the next
// application: a view into the entity, which an entity read is looked at
// through (copying them, or even a list of pointers to them, cost much of
// reading a large file).
inline std::span<const DxfGroup> dxfStOurData(const DxfEntity& e)
{
    const std::vector<DxfGroup>& g = e.groups;
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (g[i].code == 1001 && g[i].value == kDxfStApp) {
            std::size_t end = i + 1;
            while (end < g.size() && g[end].code != 1001) {
                ++end;
            }
            return std::span<const DxfGroup>(g.data() + i + 1, end - i - 1);
        }
    }
    return {};
}

// The kinds of entity the readers tell apart, told from the entity's type
// once: compared as text at every step of every reader, the type cost a
// large file's read much.
enum class DxfStType {
    kOther,
    kLine,
    kLwPolyline,
    kPolyline,
    kCircle,
    kArc,
    kText,
    kMText,
    kAttrib,
    kAttdef,
    kSpline,
    kEllipse,
    kLeader,
    kHatch,
    kPoint,
    kImage,
    kDimension,
};

inline DxfStType dxfStTypeOf(std::string_view type)
{
    static constexpr std::pair<std::string_view, DxfStType> kKinds[] = {
        {"LINE", DxfStType::kLine},         {"LWPOLYLINE", DxfStType::kLwPolyline},
        {"POLYLINE", DxfStType::kPolyline}, {"CIRCLE", DxfStType::kCircle},
        {"ARC", DxfStType::kArc},           {"TEXT", DxfStType::kText},
        {"MTEXT", DxfStType::kMText},       {"ATTRIB", DxfStType::kAttrib},
        {"ATTDEF", DxfStType::kAttdef},     {"SPLINE", DxfStType::kSpline},
        {"ELLIPSE", DxfStType::kEllipse},   {"LEADER", DxfStType::kLeader},
        {"HATCH", DxfStType::kHatch},       {"POINT", DxfStType::kPoint},
        {"IMAGE", DxfStType::kImage},       {"DIMENSION", DxfStType::kDimension},
    };
    for (const auto& [name, kind] : kKinds) {
        if (type == name) {
            return kind;
        }
    }
    return DxfStType::kOther;
}

// An entity as the readers see it: its groups, with its kind and our data
// found once (each reader looked for our data anew, several times an
// entity). The entity must outlive it.
struct DxfStIn {
    explicit DxfStIn(const DxfEntity& entity) : e(entity), kind(dxfStTypeOf(entity.type)), ours(dxfStOurData(entity)) {}
    const DxfEntity& e;
    DxfStType kind;
    std::span<const DxfGroup> ours;
};

// Reads our data in order: a cursor that answers defaults once it runs out
// or meets a group of another code, so that data of an older or foreign
// writer never reads past its end. It reads the entity's groups, which
// must outlive it.
class DxfStData {
public:
    explicit DxfStData(const DxfEntity& e) : g_(dxfStOurData(e)) {}
    explicit DxfStData(const DxfStIn& in) : g_(in.ours) {}
    bool Empty() const { return g_.empty(); }
    std::string Text(std::string def = {}) { return i_ < g_.size() && g_[i_].code == 1000 ? g_[i_++].value : def; }
    double Real(double def = 0.0) { return i_ < g_.size() && g_[i_].code == 1040 ? dxfStNum(g_[i_++].value) : def; }
    long long Int(long long def = 0)
    {
        return i_ < g_.size() && (g_[i_].code == 1071 || g_[i_].code == 1070) ? DxfLeadingInt(g_[i_++].value) : def;
    }
    bool Point(double& x, double& y)
    {
        if (i_ + 1 < g_.size() && g_[i_].code == 1011 && g_[i_ + 1].code == 1021) {
            x = dxfStNum(g_[i_].value);
            y = dxfStNum(g_[i_ + 1].value);
            i_ += 2;
            if (i_ < g_.size() && g_[i_].code == 1031) {
                ++i_;
            }
            return true;
        }
        return false;
    }

private:
    std::span<const DxfGroup> g_;
    std::size_t i_ = 0;
};

// The common part of our data: the kind tag, then the entity's group, scale,
// fill colour and name.
template <class E> void dxfStBeginData(E& e, const CStroke& s, const char* tag)
{
    e.Add(1001, kDxfStApp);
    e.Add(1000, tag);
    e.AddInt(1071, s.GetGroupID());
    e.AddInt(1071, s.GetScale());
    e.AddInt(1071, s.GetFillColor());
    e.Add(1000, s.GetEntName());
}

template <class E> void dxfStPointData(E& e, const CDPoint& p)
{
    e.AddNumber(1011, p.x);
    e.AddNumber(1021, p.y);
    e.AddNumber(1031, 0.0);
}

// Reads the common part of our data (dxfStBeginData's) into the stroke:
// its kind tag.
std::string dxfStReadCommon(DxfStData& d, CStroke& s);

struct DxfStWriter {
    DxfDatabase& db;
    const DxfPlacement& place;
    std::string layer;
    const LinePen& pen;
    const CLineType2& lineType;
    std::vector<DxfEntity>* out;
    const CLTypeArray* table = nullptr;
    DxfBlockWriting* blocks = nullptr;
    // The members of a dimension's picture: coloured by the dimension (by
    // block), line type and lineweight by the layer, 0, which in a picture
    // block is the dimension's.
    bool picture = false;

    CDPoint P(const CDPoint& p) const { return place.ToDxf(p); }
    double L(double v) const { return place.LengthToDxf(v); }

    // groups: about how many groups the kind will add. Room for them at
    // once: a file of 100,000 entities spent a tenth of its save growing
    // these lists a group at a time.
    DxfEntity New(const CStroke& s, const char* type, std::size_t groups = 0) const
    {
        DxfEntity e;
        e.groups.reserve(groups);
        e.type = type;
        e.layer = layer;
        if (s.GetLineType() >= 0) {
            e.lineType = DxfLineTypeName(lineType);
            // A line type of its own dashes gets its entry with its first
            // entity; the five of the patterns are written anyway.
            if (e.lineType != GetLinTypeToDxf(lineType.GetPattern(), 0) && db.FindLineType(e.lineType) == nullptr) {
                db.AddLineType(DxfLineTypeOf(lineType));
            }
            if (lineType.GetDXFColorKind() == 0) {
                e.color = GetRGBToDxf(pen.color);
            }
            e.lineWeight = DxfLineWeightOf(lineType);
        }
        if (picture) {
            e.color = 0;
            e.lineType.clear();
            e.lineWeight = -1;
        }
        return e;
    }
    template <class E> void Point(E& e, int code, const CDPoint& p) const
    {
        const CDPoint q = P(p);
        e.AddPoint3(code, q.x, q.y, 0.0);
    }
    // A save that streams its file takes the model space's entities as they
    // are made.
    bool Streams() const { return db.stream != nullptr && out == &db.entities; }
    void Push(DxfEntity e) const
    {
        if (Streams()) {
            db.stream->Entity(e, db);
        } else {
            out->push_back(std::move(e));
        }
    }
    // The entities written into out so far.
    std::size_t Written() const { return Streams() ? db.stream->EntityCount() : out->size(); }
    // Where the entities go straight into the file: those of the model
    // space and the pictures while a save streams; null elsewhere.
    DxfStreamWriter* Direct() const { return Streams() || (picture && db.stream != nullptr) ? db.stream : nullptr; }
};

// An entity as a kind writes it, its groups in order: straight into the file
// where the writer's entities go there (DxfStWriter::Direct), else as the
// DxfEntity for the list they go to. Of a file of 100,000 entities, each
// built as a list of texts, formatted and thrown away, the building was much
// of the save.
class DxfStEntity {
public:
    // groups: about how many groups the kind will add (DxfStWriter::New).
    DxfStEntity(const DxfStWriter& w, const CStroke& s, const char* type, std::size_t groups = 0)
        : w_(w), direct_(w.Direct()), e_(w.New(s, type, direct_ != nullptr ? 0 : groups))
    {
    }
    DxfStEntity(const DxfStEntity&) = delete;
    DxfStEntity& operator=(const DxfStEntity&) = delete;

    void Add(int code, std::string_view value)
    {
        if (direct_ != nullptr) {
            Open();
            direct_->Group(code, value);
        } else {
            e_.Add(code, std::string(value));
        }
    }
    void AddNumber(int code, double value)
    {
        if (direct_ != nullptr) {
            Open();
            direct_->Number(code, value);
        } else {
            e_.AddNumber(code, value);
        }
    }
    void AddInt(int code, long long value)
    {
        if (direct_ != nullptr) {
            Open();
            direct_->Integer(code, value);
        } else {
            e_.AddInt(code, value);
        }
    }
    void AddPoint(int code, double x, double y)
    {
        AddNumber(code, x);
        AddNumber(code + 10, y);
    }
    void AddPoint3(int code, double x, double y, double z)
    {
        AddPoint(code, x, y);
        AddNumber(code + 20, z);
    }
    // The entity done: ended in the file, or put in its list.
    void Push()
    {
        if (direct_ != nullptr) {
            Open();
            direct_->EndEntity();
        } else {
            w_.Push(std::move(e_));
        }
    }

private:
    // The groups every entity has, before its first own.
    void Open()
    {
        if (!open_) {
            open_ = true;
            direct_->BeginEntity(e_.type, e_.layer, e_.lineType, e_.color, e_.lineWeight, w_.picture, w_.db);
        }
    }

    const DxfStWriter& w_;
    DxfStreamWriter* const direct_;
    // Its type and shared groups; its own groups too where it is no direct
    // one.
    DxfEntity e_;
    bool open_ = false;
};

template <class E> void dxfStTextData(E& e, const CText& t)
{
    const double h = t.GetHeight() > 0.0 ? t.GetHeight() : 1.0;
    e.AddNumber(1040, t.GetWidth() / h);
    e.AddNumber(1040, t.GetSpacing() / h);
    e.AddInt(1071, t.GetPosition());
    e.Add(1000, t.GetFontName());
    e.AddInt(1071, t.GetCharSet());
    e.AddInt(1071, t.GetRectMode());
    e.AddInt(1071, static_cast<long long>(t.GetMultitextLType().size()));
    for (int lt : t.GetMultitextLType()) {
        e.AddInt(1071, lt);
    }
}

// Block definitions by the DxfNameKey of the name they were written under.
using DxfStKnown = std::unordered_map<std::string, std::shared_ptr<const CBlock>>;

struct DxfStReader {
    const DxfDatabase& db;
    const dxfLTypes& ctx;
    DxfStXf xf;
    int depth = 0;
    // The placement's own mapping, which a block definition is read at.
    DxfStXf home;
    // Where set, the definitions of nested blocks are only looked up here
    // (an insert just written, read back): none is read anew.
    const DxfStKnown* known = nullptr;

    CDPoint P(const DxfEntity& e, int code) const { return xf.Apply(e.GetDouble(code), e.GetDouble(code + 10)); }
    void Common(const DxfEntity& e, CStroke& s) const;
};

// The points of the groups code, code + 10 of the entity's own groups.
std::vector<CDPoint> dxfStPoints(const DxfStReader& r, const DxfEntity& e, int code);
// Whether the entity is a part we wrote for other programs (IsDxfPartOfOurs).
bool dxfStIsPart(const DxfStIn& in);
// The entity of any kind written (WriteDxf); the number of DXF entities.
int dxfStWrite(const DxfStWriter& w, const CStroke& s);
// The entity of any kind the core makes read (StrokeFromDxf, but for a
// point that carries a leader); null when rejected.
std::unique_ptr<CStroke> dxfStStroke(const DxfStReader& r, const DxfStIn& in);

// Texts (DxfStrokeText.cpp). tag: the kind tag of our data, null for none.
void dxfStReadTextData(DxfStData& d, CText& t, double height);
void dxfStWriteText(const DxfStWriter& w, const CStroke& owner, const CText& t, const char* tag);
int dxfStReadText(const DxfStReader& r, CText& text, const DxfStIn& in);

// Lines, arcs, ellipses and curves (DxfStrokeCurves.cpp).
void dxfStWriteSpline(const DxfStWriter& w, const CCurveLine& s);
void dxfStBulge(std::vector<CDPoint>& out, const CDPoint& p, const CDPoint& q, double bulge);
int dxfStReadLine(const DxfStReader& r, CLine& line, const DxfStIn& in);
int dxfStReadArc(const DxfStReader& r, CArc& arc, const DxfStIn& in);
int dxfStReadEllipse(const DxfStReader& r, CEllipse& el, const DxfStIn& in);
int dxfStReadSpline(const DxfStReader& r, CSpline& spline, const DxfEntity& e);

// Leaders (DxfStrokeLeaders.cpp).
void dxfStWriteLeader(const DxfStWriter& w, const CPulloutLine& p);
int dxfStReadLeader(const DxfStReader& r, CPulloutLine& leader, const DxfStIn& in,
                    std::unique_ptr<CStroke>* replacement);

// Hatches (DxfStrokeHatches.cpp).
void dxfStWriteHatch(const DxfStWriter& w, const CHatch& h);
int dxfStReadHatch(const DxfStReader& r, CHatch& hatch, const DxfEntity& e);

// Dimensions (DxfStrokeDimensions.cpp).
void dxfStWriteSize(const DxfStWriter& w, const CSizeObj& s);
std::unique_ptr<CSizeObj> dxfStSize(const DxfStReader& r, const DxfStIn& in);

// A name as DXF symbol names take it (DxfStroke.cpp).
std::string dxfStBlockName(const std::string& given);

// Blocks and their inserts (DxfStrokeBlocks.cpp).
void dxfStWriteBlock(const DxfStWriter& w, const CBlock& b);
bool dxfStTakeBudget(const dxfLTypes& ctx, const DxfDatabase& db, const DxfBlock& block, long long extra);
std::unique_ptr<CMyObList> dxfStInsert(const DxfStReader& r, const DxfEntity& e);
void dxfStReadDefinition(const DxfStReader& r, CBlock& block, const DxfBlock& def);
std::unique_ptr<CBlock> dxfStBlockOf(const DxfStReader& r, const DxfEntity& insert, std::unique_ptr<CMyObList> list);

// Pictures (DxfStrokeImages.cpp).
void dxfStWriteImage(const DxfStWriter& w, const CImageObject& im);
int dxfStReadImage(const DxfStReader& r, CImageObject& im, const DxfEntity& e);

} // namespace tarvek::cad::dxfst

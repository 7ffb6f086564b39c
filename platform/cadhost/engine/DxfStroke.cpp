#include "platform/cadhost/engine/DxfStroke.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace tarvek::cad {

namespace {

constexpr double kDxfStPi = std::numbers::pi;
constexpr const char* kDxfStApp = "TARVEK";

double dxfStNum(const std::string& text)
{
    return DxfParseNumber(text).value_or(0.0);
}

double dxfStDeg(double rad)
{
    return rad * 180.0 / kDxfStPi;
}
double dxfStRad(double deg)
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
std::span<const DxfGroup> dxfStOurData(const DxfEntity& e)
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

DxfStType dxfStTypeOf(std::string_view type)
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

std::string dxfStReadCommon(DxfStData& d, CStroke& s)
{
    const std::string tag = d.Text();
    s.SetGroupID(static_cast<int>(d.Int(s.GetGroupID())));
    s.SetScale(static_cast<int>(d.Int(s.GetScale())));
    s.SetFillColor(static_cast<int>(d.Int(s.GetFillColor())));
    s.SetEntName(d.Text(s.GetEntName()));
    return tag;
}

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

void dxfStReadTextData(DxfStData& d, CText& t, double height)
{
    const double w = d.Real(-1.0);
    const double sp = d.Real(-1.0);
    if (w >= 0.0 && sp >= 0.0) {
        t.SetSize(w * height, height, sp * height);
    }
    t.SetPosition(static_cast<unsigned>(d.Int(t.GetPosition())));
    const std::string font = d.Text(t.GetFontName());
    const int charset = static_cast<int>(d.Int(t.GetCharSet()));
    t.addStyle(font, charset);
    t.SetRectMode(static_cast<int>(d.Int(t.GetRectMode())));
    const long long n = d.Int(0);
    std::vector<int> rows;
    for (long long i = 0; i < n && i < 100000; ++i) {
        rows.push_back(static_cast<int>(d.Int(0)));
    }
    if (n > 0) {
        t.SetMultitextLType(std::move(rows));
    }
}

// MTEXT's text: rows joined by \P, the characters MTEXT reads as codes
// escaped.
std::string dxfStMtextEncode(const CText& t)
{
    std::string out;
    const std::vector<std::string> rows = t.GetRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            out += "\\P";
        }
        for (char c : rows[r]) {
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
            }
            out += c;
        }
    }
    return out;
}

// MTEXT's text as plain rows: \P breaks a row ("\r\n", as the drawings hold
// them), formatting codes are dropped, escaped characters kept.
std::string dxfStMtextDecode(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '{' || c == '}') {
            continue;
        }
        if (c != '\\' || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        const char n = s[i + 1];
        ++i;
        switch (n) {
        case 'P':
            out += "\r\n";
            break;
        case '~':
            out += ' ';
            break;
        case '\\':
        case '{':
        case '}':
            out += n;
            break;
        case 'L':
        case 'l':
        case 'O':
        case 'o':
        case 'K':
        case 'k':
            break;
        case 'A':
        case 'C':
        case 'c':
        case 'F':
        case 'f':
        case 'H':
        case 'Q':
        case 'T':
        case 'W':
        case 'S': {
            const std::size_t semi = s.find(';', i);
            i = semi == std::string::npos ? s.size() : semi;
            break;
        }
        default:
            out += '\\';
            out += n;
            break;
        }
    }
    return out;
}

void dxfStWriteText(const DxfStWriter& w, const CStroke& owner, const CText& t, const char* tag)
{
    const std::vector<std::string> rows = t.GetRows();
    const unsigned code = t.GetPosition();
    const int h6 = static_cast<int>(code & 6);
    const int v24 = static_cast<int>(code & 24);
    const int col = h6 == 0 ? 1 : (h6 == 2 ? 3 : 2);
    const int row = v24 == 0 ? 1 : (v24 == 8 ? 3 : 2);
    const double height = t.GetHeight();
    // A full-width character (its two bytes and the spacing between them)
    // over the height: the glyph a DXF font's width factor stands for.
    const double widthFactor = height > 0.0 ? TextRowLength("\u3000", t.GetWidth(), t.GetSpacing()) / height : 1.0;
    // In the style the text came in, where the file carries it.
    const std::string style =
        !t.GetStyleName().empty() && w.db.FindStyle(t.GetStyleName()) != nullptr ? t.GetStyleName() : "STANDARD";
    // About 20 groups of the text and 13 of our data.
    DxfStEntity e(w, owner, rows.size() > 1 ? "MTEXT" : "TEXT", 36 + t.GetMultitextLType().size());
    if (rows.size() > 1) {
        e.Add(100, "AcDbMText");
        w.Point(e, 10, t.GetOrg());
        e.AddNumber(40, w.L(height));
        e.AddNumber(41, 0.0);
        e.AddInt(71, (row - 1) * 3 + col);
        e.AddInt(72, 1);
        std::string text = dxfStMtextEncode(t);
        // Values are at most 250 characters: the front goes in 3 groups.
        while (text.size() > 250) {
            std::size_t cut = 250;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            e.Add(3, text.substr(0, cut));
            text.erase(0, cut);
        }
        e.Add(1, text);
        e.Add(7, style);
        e.AddNumber(50, dxfStDeg(t.GetAngle()));
    } else {
        const int hj = col == 1 ? 0 : (col == 2 ? 1 : 2);
        const int vj = row == 1 ? 3 : (row == 2 ? 2 : 0);
        e.Add(100, "AcDbText");
        w.Point(e, 10, t.GetOrg());
        e.AddNumber(40, w.L(height));
        e.Add(1, rows.empty() ? std::string() : rows[0]);
        e.AddNumber(50, dxfStDeg(t.GetAngle()));
        e.AddNumber(41, widthFactor > 0.0 ? widthFactor : 1.0);
        e.Add(7, style);
        if (hj != 0 || vj != 0) {
            e.AddInt(72, hj);
            w.Point(e, 11, t.GetOrg());
        }
        e.Add(100, "AcDbText");
        if (vj != 0) {
            e.AddInt(73, vj);
        }
    }
    // No tag: a text of a dimension's picture, which no reader of ours reads
    // (the dimension is rebuilt from its own data), carries none.
    if (tag != nullptr) {
        dxfStBeginData(e, owner, tag);
        dxfStTextData(e, t);
    }
    e.Push();
}

std::vector<CDPoint> dxfStDistinct(const std::vector<CDPoint>& pts, bool closed)
{
    std::vector<CDPoint> out;
    for (const CDPoint& p : pts) {
        if (out.empty() || !(out.back() == p)) {
            out.push_back(p);
        }
    }
    if (closed && out.size() > 1 && out.front() == out.back()) {
        out.pop_back();
    }
    return out;
}

void dxfStWriteSpline(const DxfStWriter& w, const CCurveLine& s)
{
    const bool closed = dynamic_cast<const CClosedSpline*>(&s) != nullptr;
    const bool bezier = dynamic_cast<const CBezeirCurve*>(&s) != nullptr;
    const std::vector<CDPoint> pts = dxfStDistinct(s.GetPointArray(), closed);
    if (pts.size() < 2) {
        return;
    }
    std::vector<CDPoint> ctrl;
    std::vector<double> knots;
    int degree = 3;
    if (bezier) {
        ctrl = pts;
        degree = static_cast<int>(pts.size()) - 1;
        for (int i = 0; i <= degree; ++i) {
            knots.push_back(0.0);
        }
        for (int i = 0; i <= degree; ++i) {
            knots.push_back(1.0);
        }
    } else {
        // The Catmull-Rom spans as cubic Bezier spans: the curve exactly.
        const std::size_t n = pts.size();
        const std::size_t spans = closed ? n : n - 1;
        auto at = [&](long long i) -> CDPoint {
            const long long m = static_cast<long long>(n);
            if (closed) {
                return pts[static_cast<std::size_t>(((i % m) + m) % m)];
            }
            if (i < 0) {
                return pts[0] * 2.0 - pts[1];
            }
            if (i >= m) {
                return pts[n - 1] * 2.0 - pts[n - 2];
            }
            return pts[static_cast<std::size_t>(i)];
        };
        ctrl.push_back(pts[0]);
        for (std::size_t k = 0; k < spans; ++k) {
            const long long i = static_cast<long long>(k);
            const CDPoint p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
            ctrl.push_back(p1 + (p2 - p0) / 6.0);
            ctrl.push_back(p2 - (p3 - p1) / 6.0);
            ctrl.push_back(p2);
        }
        for (int i = 0; i < 4; ++i) {
            knots.push_back(0.0);
        }
        for (std::size_t k = 1; k < spans; ++k) {
            for (int i = 0; i < 3; ++i) {
                knots.push_back(static_cast<double>(k));
            }
        }
        for (int i = 0; i < 4; ++i) {
            knots.push_back(static_cast<double>(spans));
        }
    }
    DxfStEntity e(w, s, "SPLINE");
    e.Add(100, "AcDbSpline");
    e.AddPoint3(210, 0.0, 0.0, 1.0);
    e.AddInt(70, 8);
    e.AddInt(71, degree);
    e.AddInt(72, static_cast<long long>(knots.size()));
    e.AddInt(73, static_cast<long long>(ctrl.size()));
    e.AddInt(74, bezier ? 0 : static_cast<long long>(pts.size()));
    e.AddNumber(42, 1e-10);
    e.AddNumber(43, 1e-10);
    e.AddNumber(44, 1e-10);
    for (double k : knots) {
        e.AddNumber(40, k);
    }
    for (const CDPoint& p : ctrl) {
        w.Point(e, 10, p);
    }
    if (!bezier) {
        for (const CDPoint& p : pts) {
            w.Point(e, 11, p);
        }
    }
    dxfStBeginData(e, s, bezier ? "BEZIER" : (closed ? "CLOSED" : "SPLINE"));
    e.Push();
}

void dxfStWriteLeader(const DxfStWriter& w, const CPulloutLine& p)
{
    const CLine& leader = p.GetLeader();
    const auto* iron = dynamic_cast<const CPulloutIron*>(&p);
    const auto* balloon = dynamic_cast<const CPulloutBalloon*>(&p);
    // A leader needs two vertices; with fewer, the data rides on a point
    // at its vertex, or at its text.
    const bool asPoint = leader.GetSize() < 2;
    DxfStEntity e(w, p, asPoint ? "POINT" : "LEADER", 48 + 3 * static_cast<std::size_t>(leader.GetSize()));
    if (asPoint) {
        const CDPoint q = leader.GetSize() == 1 ? leader.GetPt(0) : p.GetLineText().GetOrg();
        const CDPoint t = w.P(q);
        e.Add(100, "AcDbPoint");
        e.AddNumber(10, t.x);
        e.AddNumber(20, t.y);
        e.Add(30, "0.0");
    } else {
        e.Add(100, "AcDbLeader");
        e.Add(3, "Standard");
        e.AddInt(71, 1);
        e.AddInt(72, 0);
        e.AddInt(73, 3);
        e.AddInt(74, 0);
        e.AddInt(75, 0);
        e.AddNumber(40, 0.0);
        e.AddNumber(41, 0.0);
        e.AddInt(76, leader.GetSize());
        for (const CDPoint& q : leader.GetPointArray()) {
            w.Point(e, 10, q);
        }
    }
    dxfStBeginData(e, p, iron ? "IRON" : (balloon ? "BALLOON" : "LEADER"));
    const double h = p.GetLineText().GetHeight() > 0.0 ? p.GetLineText().GetHeight() : 1.0;
    e.Add(1000, p.GetLineText().GetString());
    e.AddNumber(1040, h);
    e.AddNumber(1040, p.GetTextOffset() / h);
    e.AddNumber(1040, p.GetFirstMark());
    for (int i = 0; i < 3; ++i) {
        e.AddNumber(1040, p.GetSecondMark()[i]);
    }
    e.AddNumber(1040, p.GetPulloutTextPosAngle());
    dxfStTextData(e, p.GetLineText());
    if (iron) {
        e.AddInt(1071, iron->GetArrowCount());
        e.AddInt(1071, iron->GetKind());
        for (const CText* t : {&iron->GetLargeMark(), &iron->GetSmallMark()}) {
            e.Add(1000, t->GetString());
            e.AddNumber(1040, t->GetHeight());
            dxfStTextData(e, *t);
        }
    }
    if (balloon) {
        e.Add(1000, balloon->GetNoteText());
        e.AddInt(1071, balloon->GetBalloonType());
        e.AddInt(1071, balloon->GetMainTextDrawing());
        const CText& t = balloon->GetBalloonText();
        e.Add(1000, t.GetString());
        e.AddNumber(1040, t.GetHeight());
        dxfStTextData(e, t);
    }
    e.Push();
    dxfStWriteText(w, p, p.GetLineText(), "PART");
    if (iron) {
        dxfStWriteText(w, p, iron->GetLargeMark(), "PART");
        dxfStWriteText(w, p, iron->GetSmallMark(), "PART");
    }
    if (balloon && balloon->GetBalloonRadius() > 0.0) {
        DxfStEntity c(w, p, "CIRCLE");
        c.Add(100, "AcDbCircle");
        w.Point(c, 10, balloon->GetBalloonCentre());
        c.AddNumber(40, w.L(balloon->GetBalloonRadius()));
        dxfStBeginData(c, p, "PART");
        c.Push();
        dxfStWriteText(w, p, balloon->GetBalloonText(), "PART");
    }
}

// Families of a hatch pattern: (angle offset in degrees, mirrored).
std::vector<double> dxfStHatchAngles(const CHatch& h)
{
    const std::string& n = h.GetPatternName();
    const double a = h.GetHatchAngle();
    if (n == "_DOUBLE_CROSS") {
        return {a, -a};
    }
    if (n == "_RECT_CROSS") {
        return {0.0, 90.0};
    }
    if (n == "_DIAMOND_CROSS") {
        return {a, a + 90.0};
    }
    return {a};
}

// The name DXF gives a solid fill.
constexpr const char* kDxfStSolidPattern = "SOLID";

void dxfStWriteHatchEdge(const DxfStWriter& w, const CHatch& h);

void dxfStWriteHatch(const DxfStWriter& w, const CHatch& h)
{
    const CLine& outline = h.GetOutline();
    if (outline.GetSize() < 3) {
        return;
    }
    // A solid fill is a pattern of its own name in DXF, flagged solid and
    // without pattern lines: written as lines, other programs drew it as a
    // hatch of lines of the fill's name.
    const bool solid = DxfNameEqual(h.GetPatternName(), kDxfStSolidPattern);
    DxfStEntity e(w, h, "HATCH");
    e.Add(100, "AcDbHatch");
    e.AddPoint3(10, 0.0, 0.0, 0.0);
    e.AddPoint3(210, 0.0, 0.0, 1.0);
    e.Add(2, solid ? std::string(kDxfStSolidPattern) : h.GetPatternName());
    e.AddInt(70, solid ? 1 : 0);
    e.AddInt(71, 0);
    // The outline (external, a polyline) and each hole after it (a
    // polyline), which the normal style leaves bare.
    e.AddInt(91, 1 + static_cast<long long>(h.GetHoles().size()));
    const auto path = [&](const CLine& ring, int flags) {
        e.AddInt(92, flags);
        e.AddInt(72, 0);
        e.AddInt(73, 1);
        e.AddInt(93, ring.GetSize());
        for (const CDPoint& p : ring.GetPointArray()) {
            const CDPoint q = w.P(p);
            e.AddPoint(10, q.x, q.y);
        }
        e.AddInt(97, 0);
    };
    path(outline, 3);
    for (const CLine& hole : h.GetHoles()) {
        path(hole, 2);
    }
    e.AddInt(75, 0);
    e.AddInt(76, solid ? 1 : 0);
    if (solid) {
        e.AddInt(98, 0);
        dxfStBeginData(e, h, "HATCH");
        e.AddNumber(1040, h.GetSpacing() > 0.0 ? h.GetOffset() / h.GetSpacing() : 0.0);
        e.AddInt(1071, h.GetShowEdge());
        e.AddNumber(1040, h.GetHatchAngle());
        e.AddNumber(1040, h.GetSpacing());
        e.Push();
        dxfStWriteHatchEdge(w, h);
        return;
    }
    e.AddNumber(52, h.GetHatchAngle());
    e.AddNumber(41, w.L(h.GetSpacing()));
    e.AddInt(77, 0);
    const std::vector<double> angles = dxfStHatchAngles(h);
    e.AddInt(78, static_cast<long long>(angles.size()));
    for (double deg : angles) {
        const double r = dxfStRad(deg);
        const CDPoint normal(-std::sin(r), std::cos(r));
        const CDPoint base = w.P(h.GetBasePoint() + normal * h.GetOffset());
        e.AddNumber(53, deg);
        e.AddPoint(43, base.x, base.y);
        const CDPoint off = normal * w.L(h.GetSpacing());
        e.AddNumber(45, off.x);
        e.AddNumber(46, off.y);
        e.AddInt(79, 0);
    }
    e.AddInt(98, 0);
    dxfStBeginData(e, h, "HATCH");
    e.AddNumber(1040, h.GetSpacing() > 0.0 ? h.GetOffset() / h.GetSpacing() : 0.0);
    e.AddInt(1071, h.GetShowEdge());
    e.Push();
    dxfStWriteHatchEdge(w, h);
}

void dxfStWriteHatchEdge(const DxfStWriter& w, const CHatch& h)
{
    if (h.GetShowEdge() == 0) {
        return;
    }
    const auto ring = [&](const CLine& line) {
        DxfStEntity edge(w, h, "LWPOLYLINE");
        edge.Add(100, "AcDbPolyline");
        edge.AddInt(90, line.GetSize());
        edge.AddInt(70, 1);
        for (const CDPoint& p : line.GetPointArray()) {
            const CDPoint q = w.P(p);
            edge.AddPoint(10, q.x, q.y);
        }
        dxfStBeginData(edge, h, "PART");
        edge.Push();
    };
    ring(h.GetOutline());
    for (const CLine& hole : h.GetHoles()) {
        ring(hole);
    }
}

void dxfStWriteSize(const DxfStWriter& w, const CSizeObj& s)
{
    const std::vector<CDPoint>& pts = s.GetPoints();
    // The picture block, which the readers without dimension code show.
    std::string name;
    for (int n = static_cast<int>(w.db.blocks.size()) + 1;; ++n) {
        name = "*D" + std::to_string(n);
        if (w.db.FindBlock(name) == nullptr) {
            break;
        }
    }
    DxfBlock blk;
    blk.name = name;
    blk.flags = 1;
    const DxfStWriter bw{w.db, w.place, "0", w.pen, w.lineType, &blk.entities, w.table, w.blocks, true};
    if (w.db.stream != nullptr) {
        // Formatted as its members are made; only its name is kept, taken.
        w.db.stream->BeginBlock(blk, w.db);
    }
    auto polyline = [&](const std::vector<CDPoint>& line) {
        if (line.size() < 2) {
            return;
        }
        DxfStEntity l(bw, s, "LWPOLYLINE", 3 + 2 * line.size());
        l.Add(100, "AcDbPolyline");
        l.AddInt(90, static_cast<long long>(line.size()));
        l.AddInt(70, 0);
        for (const CDPoint& p : line) {
            const CDPoint q = bw.P(p);
            l.AddPoint(10, q.x, q.y);
        }
        l.Push();
    };
    for (const auto& line : s.GetLines()) {
        polyline(line);
    }
    for (const auto& mark : s.GetMarks()) {
        polyline(mark);
    }
    const auto* arcDim = dynamic_cast<const CSizeArc*>(&s);
    if (arcDim != nullptr && pts.size() >= 3) {
        DxfStEntity a(bw, s, "ARC", 8);
        a.Add(100, "AcDbCircle");
        bw.Point(a, 10, pts[0]);
        a.AddNumber(40, bw.L(std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y)));
        a.Add(100, "AcDbArc");
        a.AddNumber(50, dxfStDeg(std::atan2(pts[1].y - pts[0].y, pts[1].x - pts[0].x)));
        a.AddNumber(51, dxfStDeg(std::atan2(pts[2].y - pts[0].y, pts[2].x - pts[0].x)));
        a.Push();
    }
    if (!s.GetText().GetString().empty()) {
        dxfStWriteText(bw, s, s.GetText(), nullptr);
    }
    if (w.db.stream != nullptr) {
        w.db.stream->EndBlock();
    }
    w.db.blocks.push_back(std::move(blk));

    DxfStEntity e(w, s, "DIMENSION", 56);
    e.Add(100, "AcDbDimension");
    e.Add(2, name);
    const char* tag = "SIZELINE";
    int type = 0;
    CDPoint def = pts.empty() ? CDPoint() : pts[0];
    CDPoint textMid = s.GetText().GetOrg();
    std::vector<std::pair<int, CDPoint>> more;
    double rotation = 0.0;
    double oblique = 0.0;
    if (dynamic_cast<const CSizeLine*>(&s) != nullptr && pts.size() >= 4) {
        type = 0;
        def = pts[1];
        rotation = std::atan2(pts[1].y - pts[0].y, pts[1].x - pts[0].x);
        oblique = std::atan2(pts[0].y - pts[2].y, pts[0].x - pts[2].x);
        more = {{13, pts[2]}, {14, pts[3]}};
    } else if (dynamic_cast<const CSizeRadius*>(&s) != nullptr && pts.size() >= 2) {
        tag = "SIZERADIUS";
        type = 4;
        def = pts[0];
        more = {{15, pts[1]}};
    } else if (dynamic_cast<const CSizeAngle*>(&s) != nullptr && pts.size() >= 5) {
        tag = "SIZEANGLE";
        type = 5;
        def = pts[1];
        more = {{13, pts[1]}, {14, pts[2]}, {15, pts[0]}};
    } else if (arcDim != nullptr && pts.size() >= 3) {
        tag = "SIZEARC";
        type = 5;
        def = pts[1];
        more = {{13, pts[1]}, {14, pts[2]}, {15, pts[0]}};
    } else if (pts.size() >= 2) {
        tag = "SIZEJNT";
        type = 0;
        def = pts.back();
        rotation = std::atan2(pts.back().y - pts[0].y, pts.back().x - pts[0].x);
        oblique = rotation + kDxfStPi / 2.0;
        more = {{13, pts[0]}, {14, pts.back()}};
    }
    w.Point(e, 10, def);
    w.Point(e, 11, textMid);
    e.AddInt(70, type | 32);
    e.Add(1, s.GetTextMode() == 1 ? s.GetText().GetString() : std::string());
    e.Add(3, "Standard");
    e.Add(100, type == 0 ? "AcDbAlignedDimension" : (type == 4 ? "AcDbRadialDimension" : "AcDb3PointAngularDimension"));
    for (const auto& [code, p] : more) {
        w.Point(e, code, p);
    }
    if (type == 0) {
        e.AddNumber(50, dxfStDeg(rotation));
        e.AddNumber(52, dxfStDeg(oblique - rotation));
        e.Add(100, "AcDbRotatedDimension");
    }
    if (type == 4) {
        e.AddNumber(40, 0.0);
    }
    dxfStBeginData(e, s, tag);
    e.AddInt(1071, s.GetTextMode());
    e.AddInt(1071, s.GetTextPosCode());
    e.AddInt(1071, s.GetStyle());
    e.AddNumber(1040, s.GetStoredValue());
    e.AddInt(1071, s.GetMarkKind(0));
    e.AddInt(1071, s.GetMarkKind(1));
    e.AddNumber(1040, s.GetMarkSize());
    if (const auto* line = dynamic_cast<const CSizeLine*>(&s)) {
        e.AddNumber(1040, line->GetExtension(0));
        e.AddNumber(1040, line->GetExtension(1));
    }
    if (dynamic_cast<const CSizeAngle*>(&s) != nullptr && pts.size() >= 5) {
        dxfStPointData(e, w.P(pts[3]));
        dxfStPointData(e, w.P(pts[4]));
    }
    if (std::string(tag) == "SIZEJNT") {
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
            dxfStPointData(e, w.P(pts[i]));
        }
    }
    e.Push();
}

int dxfStWrite(const DxfStWriter& w, const CStroke& s);

// A block's name as DXF takes it: the characters symbol names may not hold
// as '_'.
std::string dxfStBlockName(const std::string& given)
{
    std::string name;
    for (char c : given) {
        name += (c == '<' || c == '>' || c == '/' || c == '\\' || c == '"' || c == ':' || c == ';' || c == '?' ||
                 c == '*' || c == '|' || c == '=' || c == '`' || static_cast<unsigned char>(c) < 0x20)
                    ? '_'
                    : c;
    }
    return name;
}

// Calls f with the writer of the block's member: into out, on its own layer
// where the save gives the layers (else on the block's), in its own line
// type where the table is at hand (else the block's).
template <class F> void dxfStWithMember(const DxfStWriter& w, const CStroke& m, std::vector<DxfEntity>* out, F f)
{
    const CLineType2* own = (w.table != nullptr && m.GetLineType() >= 0) ? w.table->GetLtype(m.GetLineType()) : nullptr;
    const LinePen pen = own == nullptr ? w.pen : (own->GetColorSwitch() != 0 ? own->GetDispPen() : own->GetPrintPen());
    std::string layer = w.layer;
    if (w.blocks != nullptr && w.blocks->layers != nullptr) {
        if (const CLayer* l = w.blocks->layers->GetLayer(m.GetLayer())) {
            layer = l->GetExportName();
        }
    }
    const DxfStWriter bw{w.db, w.place, layer, pen, own != nullptr ? *own : w.lineType, out, w.table, w.blocks};
    f(bw);
}

// An attribute as DXF holds it: the definition's (ATTDEF, with its prompt
// and its value as the default) or one insert's value (ATTRIB), a text of
// one row with its tag and flags, our data as a text's.
DxfEntity dxfStAttributeEntity(const DxfStWriter& w, const CAttribute& a, bool definition)
{
    const unsigned code = a.GetPosition();
    const int h6 = static_cast<int>(code & 6);
    const int v24 = static_cast<int>(code & 24);
    const int hj = h6 == 0 ? 0 : (h6 == 2 ? 2 : 1);
    const int vj = v24 == 0 ? 3 : (v24 == 8 ? 0 : 2);
    const double height = a.GetHeight();
    const double widthFactor = height > 0.0 ? TextRowLength("\u3000", a.GetWidth(), a.GetSpacing()) / height : 1.0;
    const std::string style =
        !a.GetStyleName().empty() && w.db.FindStyle(a.GetStyleName()) != nullptr ? a.GetStyleName() : "STANDARD";
    // A value is one row: the rows of a text of several stand side by side.
    std::string value;
    for (const std::string& row : a.GetRows()) {
        value += value.empty() ? row : " " + row;
    }
    DxfEntity e = w.New(a, definition ? "ATTDEF" : "ATTRIB", 44 + a.GetMultitextLType().size());
    e.Add(100, "AcDbText");
    w.Point(e, 10, a.GetOrg());
    e.AddNumber(40, w.L(height));
    e.Add(1, value);
    e.AddNumber(50, dxfStDeg(a.GetAngle()));
    e.AddNumber(41, widthFactor > 0.0 ? widthFactor : 1.0);
    e.Add(7, style);
    if (hj != 0 || vj != 0) {
        e.AddInt(72, hj);
        w.Point(e, 11, a.GetOrg());
    }
    if (definition) {
        e.Add(100, "AcDbAttributeDefinition");
        e.Add(3, a.GetPrompt());
    } else {
        e.Add(100, "AcDbAttribute");
    }
    e.Add(2, a.GetTag());
    e.AddInt(70, a.GetAttributeFlags());
    e.AddInt(73, 0);
    if (vj != 0) {
        e.AddInt(74, vj);
    }
    dxfStBeginData(e, a, "TEXT");
    dxfStTextData(e, a);
    return e;
}

// The members of the block as the entities of its BLOCK: every member, a
// block inside it as an INSERT, each attribute as its definition (ATTDEF; an
// insert's value as the default).
std::vector<DxfEntity> dxfStWriteMembers(const DxfStWriter& w, const CBlock& b)
{
    std::vector<DxfEntity> members;
    for (int i = 0; i < b.GetCount(); ++i) {
        const CStroke& m = b.GetAt(i);
        dxfStWithMember(w, m, &members, [&](const DxfStWriter& bw) {
            if (const auto* a = dynamic_cast<const CAttribute*>(&m)) {
                members.push_back(dxfStAttributeEntity(bw, *a, true));
            } else {
                dxfStWrite(bw, m);
            }
        });
    }
    return members;
}

// The values of the block's attributes (those not the definition's) as the
// ATTRIB entities that follow its INSERT.
std::vector<DxfEntity> dxfStWriteValues(const DxfStWriter& w, const CBlock& b)
{
    std::vector<DxfEntity> values;
    for (int i = 0; i < b.GetCount(); ++i) {
        const auto* a = dynamic_cast<const CAttribute*>(&b.GetAt(i));
        if (a == nullptr || a->IsDefinition()) {
            continue;
        }
        dxfStWithMember(w, *a, &values,
                        [&](const DxfStWriter& bw) { values.push_back(dxfStAttributeEntity(bw, *a, false)); });
    }
    return values;
}

// The INSERT of the block's BLOCK `name` at the block's base, with the
// values of its attributes.
DxfEntity dxfStInsertEntity(const DxfStWriter& w, const CBlock& b, const std::string& name)
{
    DxfEntity e = w.New(b, "INSERT", 24);
    e.Add(100, "AcDbBlockReference");
    e.children = dxfStWriteValues(w, b);
    if (!e.children.empty()) {
        e.AddInt(66, 1);
    }
    e.Add(2, name);
    w.Point(e, 10, b.GetBasePoint());
    return e;
}

// Two written forms alike: the same kinds, layers and groups, numbers equal
// to rounding (the members of an insert read back are turned and scaled
// anew).
bool dxfStSameEntities(const std::vector<DxfEntity>& a, const std::vector<DxfEntity>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const DxfEntity& x = a[i];
        const DxfEntity& y = b[i];
        if (x.type != y.type || x.layer != y.layer || x.lineType != y.lineType || x.color != y.color ||
            x.lineWeight != y.lineWeight || x.groups.size() != y.groups.size() ||
            !dxfStSameEntities(x.children, y.children)) {
            return false;
        }
        for (std::size_t k = 0; k < x.groups.size(); ++k) {
            const DxfGroup& g = x.groups[k];
            const DxfGroup& h = y.groups[k];
            if (g.code != h.code) {
                return false;
            }
            if (g.value == h.value) {
                continue;
            }
            const std::optional<double> u = DxfParseNumber(g.value);
            const std::optional<double> v = DxfParseNumber(h.value);
            if (!u || !v || std::fabs(*u - *v) > 1e-9 * (1.0 + std::fabs(*u) + std::fabs(*v))) {
                return false;
            }
        }
    }
    return true;
}

// The entities of an insert just written, as a reader of no layers and
// line types of its own reads them.
std::unique_ptr<CMyObList>
dxfStReadInsertBack(const DxfDatabase& db, const DxfPlacement& place, const DxfEntity& insert,
                    const std::unordered_map<std::string, std::shared_ptr<const CBlock>>* known);

// Whether a member is shown by a block placed on its definition: not the
// definition's own attribute (but for a constant one, which every insert
// shows), nor, of a block placed, the values of its attributes.
bool dxfStShownOfDefinition(const CStroke& m)
{
    const auto* a = dynamic_cast<const CAttribute*>(&m);
    return a == nullptr || !a->IsDefinition() || a->IsConstant();
}
bool dxfStShownOfPlaced(const CStroke& m)
{
    const auto* a = dynamic_cast<const CAttribute*>(&m);
    return a == nullptr || a->IsDefinition();
}

// Two blocks written alike, each into a database of its own (so that the
// blocks inside them, written there, take the same names and nothing is
// left in the file): their members, their attributes' values and every
// block written for them.
bool dxfStWrittenAlike(const DxfStWriter& w, const CBlock& a, const CBlock& b)
{
    struct Side {
        DxfDatabase db;
        DxfBlockWriting blocks;
        std::vector<DxfEntity> entities;
    };
    const auto write = [&w](const CBlock& block, Side& side) {
        side.blocks.layers = w.blocks != nullptr ? w.blocks->layers : nullptr;
        const DxfStWriter sw{side.db, w.place, w.layer, w.pen, w.lineType, &side.db.entities, w.table, &side.blocks};
        side.entities = dxfStWriteMembers(sw, block);
        for (DxfEntity& v : dxfStWriteValues(sw, block)) {
            side.entities.push_back(std::move(v));
        }
    };
    Side x, y;
    write(a, x);
    write(b, y);
    if (!dxfStSameEntities(x.entities, y.entities) || x.db.blocks.size() != y.db.blocks.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.db.blocks.size(); ++i) {
        const DxfBlock& p = x.db.blocks[i];
        const DxfBlock& q = y.db.blocks[i];
        if (p.name != q.name || !dxfStSameEntities(p.entities, q.entities) ||
            std::fabs(p.baseX - q.baseX) > 1e-9 * (1.0 + std::fabs(p.baseX) + std::fabs(q.baseX)) ||
            std::fabs(p.baseY - q.baseY) > 1e-9 * (1.0 + std::fabs(p.baseY) + std::fabs(q.baseY))) {
            return false;
        }
    }
    return true;
}

// The block as an INSERT of the one BLOCK of its definition (written with
// the first block of it); false, nothing written but the definition, when
// the insert read back would not give the block's members as they are.
bool dxfStWriteSharedInsert(const DxfStWriter& w, const CBlock& b)
{
    const CBlock::Insert& ins = b.GetInsert();
    const CBlock& def = *ins.definition;
    std::vector<const CStroke*> shown;
    std::vector<const CStroke*> own;
    for (int i = 0; i < def.GetCount(); ++i) {
        if (dxfStShownOfDefinition(def.GetAt(i))) {
            shown.push_back(&def.GetAt(i));
        }
    }
    for (int i = 0; i < b.GetCount(); ++i) {
        if (dxfStShownOfPlaced(b.GetAt(i))) {
            own.push_back(&b.GetAt(i));
        }
    }
    if (shown.size() != own.size()) {
        return false;
    }
    for (std::size_t i = 0; i < own.size(); ++i) {
        const CStroke& m = *own[i];
        const CStroke& n = *shown[i];
        if (m.GetStrokeType() != n.GetStrokeType() || m.GetLineType() != n.GetLineType() ||
            m.GetLayer() != n.GetLayer()) {
            return false;
        }
    }
    std::string name;
    if (const auto it = w.blocks->written.find(&def); it != w.blocks->written.end()) {
        name = it->second;
    } else {
        DxfBlock entry;
        entry.name = dxfStBlockName(def.GetBlockName());
        const CDPoint base = w.P(def.GetBasePoint());
        entry.baseX = base.x;
        entry.baseY = base.y;
        name = w.db.AddBlock(std::move(entry)).name;
        w.blocks->written.emplace(&def, name);
        w.blocks->byName[DxfNameKey(name)] = ins.definition;
        // Written apart and moved in after: writing them may add blocks.
        std::vector<DxfEntity> members = dxfStWriteMembers(w, def);
        w.db.FindBlock(name)->entities = std::move(members);
    }
    DxfEntity e = dxfStInsertEntity(w, b, name);
    e.AddNumber(41, ins.scaleX);
    e.AddNumber(42, ins.scaleY);
    e.AddNumber(43, 1.0);
    e.AddNumber(50, dxfStDeg(ins.angle));
    dxfStBeginData(e, b, "BLOCK");
    e.Add(1000, b.GetBlockName());

    // The insert read back as any reader reads it, its members given the
    // block's own line types and layers (which the definition's were
    // checked to have): the same written form, or the block is its own.
    std::unique_ptr<CMyObList> got = dxfStReadInsertBack(w.db, w.place, e, &w.blocks->byName);
    if (!got || got->GetCount() != b.GetCount()) {
        return false;
    }
    CBlock placed;
    for (int i = 0; i < b.GetCount(); ++i) {
        std::unique_ptr<CStroke> m = got->RemoveAt(0);
        m->SetLineType(b.GetAt(i).GetLineType());
        m->SetLayer(b.GetAt(i).GetLayer());
        placed.AddTail(std::move(m));
    }
    if (!dxfStWrittenAlike(w, b, placed)) {
        return false;
    }
    w.Push(std::move(e));
    return true;
}

void dxfStWriteBlock(const DxfStWriter& w, const CBlock& b)
{
    if (w.blocks != nullptr && b.GetInsert().definition && dxfStWriteSharedInsert(w, b)) {
        return;
    }
    DxfBlock def;
    def.name = dxfStBlockName(b.GetBlockName());
    const CDPoint base = w.P(b.GetBasePoint());
    def.baseX = base.x;
    def.baseY = base.y;
    DxfBlock& added = w.db.AddBlock(std::move(def));
    const std::string actual = added.name;
    // The members are written apart and moved in after: writing them may add
    // blocks, which would move `added`.
    std::vector<DxfEntity> members = dxfStWriteMembers(w, b);
    w.db.FindBlock(actual)->entities = std::move(members);
    DxfEntity e = dxfStInsertEntity(w, b, actual);
    dxfStBeginData(e, b, "BLOCK");
    e.Add(1000, b.GetBlockName());
    w.Push(std::move(e));
}

void dxfStWriteImage(const DxfStWriter& w, const CImageObject& im)
{
    double pw = im.GetSrcImageWidth();
    double ph = im.GetSrcImageHeight();
    if (pw < 1.0 || ph < 1.0) {
        pw = 1.0;
        ph = 1.0;
    }
    const int def = w.db.AddImageDef({im.GetPath(), pw, ph});
    const CDPoint lb = w.P(im.GetLeftBottom());
    const CDPoint rt = w.P(im.GetRightTop());
    DxfEntity e = w.New(im, "IMAGE");
    e.Add(100, "AcDbRasterImage");
    e.AddInt(90, 0);
    e.AddPoint3(10, lb.x, lb.y, 0.0);
    e.AddPoint3(11, (rt.x - lb.x) / pw, 0.0, 0.0);
    e.AddPoint3(12, 0.0, (rt.y - lb.y) / ph, 0.0);
    e.AddPoint(13, pw, ph);
    e.AddInt(340, def);
    e.AddInt(70, 3);
    e.AddInt(280, 0);
    e.AddInt(281, 50);
    e.AddInt(282, 50);
    e.AddInt(283, 0);
    e.Add(360, "");
    e.AddInt(71, 1);
    e.AddInt(91, 2);
    e.AddPoint(14, -0.5, -0.5);
    e.AddPoint(14, pw - 0.5, ph - 0.5);
    dxfStBeginData(e, im, "IMAGE");
    w.Push(std::move(e));
}

// The kinds the writer tells apart, in the order it asks for them (a curve
// is a line too, so it is asked first).
enum class DxfStKind { Curve, Line, Arc, Ellipse, Text, Pullout, Size, Hatch, Mark, Block, Image, Other };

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
    thread_local std::array<Seen, 32> seen{};
    thread_local std::size_t count = 0;
    const std::type_info* type = &typeid(s);
    for (std::size_t i = 0; i < count; ++i) {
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
    return kind == want ? static_cast<const T*>(&s) : nullptr;
}

int dxfStWrite(const DxfStWriter& w, const CStroke& s)
{
    const std::size_t before = w.Written();
    const DxfStKind kind = dxfStKindOf(s);
    if (const auto* curve = dxfStAs<CCurveLine>(s, kind, DxfStKind::Curve)) {
        dxfStWriteSpline(w, *curve);
    } else if (const auto* line = dxfStAs<CLine>(s, kind, DxfStKind::Line)) {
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
        const bool swap = el->GetRad2() > el->GetRad1();
        const double major = swap ? el->GetRad2() : el->GetRad1();
        const double minor = swap ? el->GetRad1() : el->GetRad2();
        const double rot = el->GetAngleO() + (swap ? kDxfStPi / 2.0 : 0.0);
        const double shift = swap ? -kDxfStPi / 2.0 : 0.0;
        DxfStEntity e(w, s, "ELLIPSE");
        e.Add(100, "AcDbEllipse");
        w.Point(e, 10, el->GetOri());
        e.AddPoint3(11, w.L(major * std::cos(rot)), w.L(major * std::sin(rot)), 0.0);
        e.AddPoint3(210, 0.0, 0.0, 1.0);
        e.AddNumber(40, major > 0.0 ? std::max(minor / major, 1e-6) : 1.0);
        if (el->GetArcFlag() == 0) {
            e.AddNumber(41, 0.0);
            e.AddNumber(42, 2.0 * kDxfStPi);
        } else {
            e.AddNumber(41, el->GetAngleS() + shift);
            e.AddNumber(42, el->GetAngleE() + shift);
        }
        dxfStBeginData(e, s, "ELLIPSE");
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

// ---- reading ---------------------------------------------------------------

// Inserts nested deeper than this give nothing (a block that inserts
// itself, however far round).
constexpr int kDxfStInsertDepth = 16;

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

DxfStReader dxfStReaderOf(const DxfDatabase& db, const dxfLTypes& ctx, const DxfPlacement& place)
{
    const DxfStXf home = DxfStXf::Of(place);
    return DxfStReader{db, ctx, home, 0, home, nullptr};
}

std::vector<CDPoint> dxfStPoints(const DxfStReader& r, const DxfEntity& e, int code)
{
    std::vector<CDPoint> out;
    double x = 0.0;
    bool haveX = false;
    for (const DxfGroup& g : e.groups) {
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

void DxfStReader::Common(const DxfEntity& e, CStroke& s) const
{
    int layer = ctx.layers != nullptr ? ctx.layers->GetLayerIndex(e.layer) : -1;
    s.SetLayer(layer < 0 ? 0 : layer);
    if (e.lineType.empty() && e.color == 256 && e.lineWeight == -1) {
        s.SetLineType(-1);
        return;
    }
    if (ctx.lineTypes == nullptr) {
        return;
    }
    const DxfLayer* dl = db.FindLayer(e.layer);
    const std::string ltName = e.lineType.empty() || DxfNameEqual(e.lineType, "ByBlock")
                                   ? (dl != nullptr ? dl->lineType : std::string())
                                   : e.lineType;
    int colour = e.color;
    if (colour == 256 || colour == 0 || colour > 255 || colour < 0) {
        colour = dl != nullptr ? dl->color : 7;
    }
    int weight = e.lineWeight;
    if (weight < 0) {
        weight = dl != nullptr ? dl->lineWeight : -3;
    }
    s.SetLineType(
        DxfFindLineType(*ctx.lineTypes, DxfPatternOf(db, ltName), colour, weight, DxfForeignLineType(db, ltName)));
}

bool dxfStIsPart(const DxfStIn& in)
{
    return !in.ours.empty() && in.ours.front().code == 1000 && in.ours.front().value == "PART";
}

// The points of the arc a bulge makes from p to q (the bulge the tangent of
// a quarter of the included angle, + counter-clockwise), q excluded, close
// enough that no chord leaves the arc by more than kChordTolerance.
void dxfStBulge(std::vector<CDPoint>& out, const CDPoint& p, const CDPoint& q, double bulge)
{
    out.push_back(p);
    const double chord = std::hypot(q.x - p.x, q.y - p.y);
    if (bulge == 0.0 || !(chord > 0.0)) {
        return;
    }
    const double theta = 4.0 * std::atan(bulge);
    const double radius = chord / (2.0 * std::fabs(std::sin(theta / 2.0)));
    // The centre lies on the chord's normal, at the signed distance that
    // puts p and q on the circle.
    const CDPoint mid = (p + q) / 2.0;
    const CDPoint normal(-(q.y - p.y) / chord, (q.x - p.x) / chord);
    const double d = radius * std::cos(theta / 2.0) * (theta > 0.0 ? 1.0 : -1.0);
    const CDPoint centre = mid + normal * d;
    const double step =
        radius > CStroke::kChordTolerance ? 2.0 * std::acos(1.0 - CStroke::kChordTolerance / radius) : kDxfStPi / 2.0;
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(theta) / step)), 1, 4096);
    const double start = std::atan2(p.y - centre.y, p.x - centre.x);
    for (int k = 1; k < n; ++k) {
        const double a = start + theta * k / n;
        out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
}

// An LWPOLYLINE's vertices with their bulges (42 follows its vertex).
std::vector<std::pair<CDPoint, double>> dxfStLwVertices(const DxfStReader& r, const DxfEntity& e)
{
    std::vector<std::pair<CDPoint, double>> out;
    double x = 0.0;
    bool haveX = false;
    for (const DxfGroup& g : e.groups) {
        if (g.code == 1001) {
            break;
        }
        if (g.code == 10) {
            x = dxfStNum(g.value);
            haveX = true;
        } else if (g.code == 20 && haveX) {
            out.emplace_back(r.xf.Apply(x, dxfStNum(g.value)), 0.0);
            haveX = false;
        } else if (g.code == 42 && !out.empty()) {
            out.back().second = dxfStNum(g.value);
        }
    }
    return out;
}

int dxfStReadLine(const DxfStReader& r, CLine& line, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    std::vector<std::pair<CDPoint, double>> verts;
    bool closed = false;
    if (in.kind == DxfStType::kLine) {
        verts = {{r.P(e, 10), 0.0}, {r.P(e, 11), 0.0}};
    } else if (in.kind == DxfStType::kLwPolyline) {
        verts = dxfStLwVertices(r, e);
        closed = (e.GetInt(70, 0) & 1) != 0;
    } else if (in.kind == DxfStType::kPolyline) {
        const long long flags = e.GetInt(70, 0);
        if ((flags & (16 | 64)) != 0) {
            return -1;
        }
        closed = (flags & 1) != 0;
        for (const DxfEntity& v : e.children) {
            if ((v.GetInt(70, 0) & 16) != 0) {
                continue;
            }
            verts.emplace_back(r.P(v, 10), v.GetDouble(42, 0.0));
        }
    } else {
        return -1;
    }
    if (verts.empty()) {
        return -1;
    }
    // Arcs of bulged segments become points along them: a CLine has only
    // straight segments. A mirroring insert turns the bulges round.
    const double sign = r.xf.Mirrored() ? -1.0 : 1.0;
    std::vector<CDPoint> pts;
    pts.reserve(verts.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const bool last = i + 1 == verts.size();
        if (last && !closed) {
            pts.push_back(verts[i].first);
            break;
        }
        const CDPoint& q = verts[last ? 0 : i + 1].first;
        if (last && verts[i].second == 0.0) {
            pts.push_back(verts[i].first);
            break;
        }
        dxfStBulge(pts, verts[i].first, q, sign * verts[i].second);
    }
    line.Reserve(static_cast<std::size_t>(line.GetSize()) + pts.size());
    for (const CDPoint& p : pts) {
        line.AddPt(p);
    }
    line.SetClosed(closed);
    return 0;
}

int dxfStReadArc(const DxfStReader& r, CArc& arc, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    arc.SetOri(r.P(e, 10));
    arc.SetRad(std::fabs(r.xf.Length(e.GetDouble(40))));
    if (in.kind == DxfStType::kCircle) {
        arc.SetArcFlag(0);
        arc.SetStart(0.0);
        arc.SetEnd(2.0 * kDxfStPi);
    } else {
        double s = dxfStRad(e.GetDouble(50));
        double t = dxfStRad(e.GetDouble(51));
        // Unturned: the angles exactly as written.
        if (!(r.xf.a == r.xf.d && r.xf.b == 0.0 && r.xf.c == 0.0 && r.xf.a > 0.0)) {
            s = r.xf.Angle(s);
            t = r.xf.Angle(t);
            if (r.xf.Mirrored()) {
                std::swap(s, t);
            }
        }
        arc.SetArcFlag(1);
        arc.SetStart(s);
        arc.SetEnd(t);
    }
    arc.Calc3Points();
    return 0;
}

int dxfStReadEllipse(const DxfStReader& r, CEllipse& el, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    const CDPoint major = r.xf.Vector(e.GetDouble(11), e.GetDouble(21));
    const double len = std::hypot(major.x, major.y);
    const double ratio = e.GetDouble(40, 1.0);
    if (!(len > 0.0) || !(ratio > 0.0)) {
        return -1;
    }
    double rot = std::atan2(major.y, major.x);
    double s = e.GetDouble(41, 0.0);
    double t = e.GetDouble(42, 2.0 * kDxfStPi);
    if (r.xf.Mirrored()) {
        const double s2 = -t;
        t = -s;
        s = s2;
    }
    double r1 = len;
    double r2 = len * ratio;
    DxfStData d(in);
    int arcFlag = std::fabs(t - s - 2.0 * kDxfStPi) < 1e-9 ? 0 : 1;
    if (d.Text() == "ELLIPSE") {
        d.Int();
        d.Int();
        d.Int();
        d.Text();
        if (d.Int(0) != 0) {
            std::swap(r1, r2);
            rot -= kDxfStPi / 2.0;
            s += kDxfStPi / 2.0;
            t += kDxfStPi / 2.0;
        }
        arcFlag = static_cast<int>(d.Int(arcFlag));
    }
    el.SetOri(r.P(e, 10));
    el.SetRad1(r1);
    el.SetRad2(r2);
    el.SetAngleO(rot);
    el.SetStart(s);
    el.SetEnd(t);
    el.SetArcFlag(arcFlag);
    return 0;
}

int dxfStReadText(const DxfStReader& r, CText& text, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    if (dxfStIsPart(in)) {
        return -1;
    }
    const double height = std::fabs(r.xf.Length(e.GetDouble(40, 1.0)));
    // Unturned: the angle exactly as written.
    double angle = dxfStRad(e.GetDouble(50, 0.0));
    if (!(r.xf.b == 0.0 && r.xf.c == 0.0 && r.xf.a == r.xf.d && r.xf.a > 0.0)) {
        angle = r.xf.Angle(angle);
    }
    unsigned code = 8;
    CDPoint org;
    std::string str;
    if (in.kind == DxfStType::kMText) {
        for (const DxfGroup& g : e.groups) {
            if (g.code == 1001) {
                break;
            }
            if (g.code == 3) {
                str += g.value;
            }
        }
        str = dxfStMtextDecode(str + e.GetString(1));
        const long long att = e.GetInt(71, 1);
        const long long col = (att - 1) % 3;
        const long long row = (att - 1) / 3;
        code = static_cast<unsigned>((col == 0 ? 0 : (col == 1 ? 4 : 2)) | (row == 0 ? 0 : (row == 1 ? 16 : 8)));
        org = r.P(e, 10);
        if (e.Find(11) != nullptr && e.Find(50) == nullptr) {
            const CDPoint dir = r.xf.Vector(e.GetDouble(11), e.GetDouble(21));
            angle = std::atan2(dir.y, dir.x);
        }
    } else {
        str = e.GetString(1);
        const long long hj = e.GetInt(72, 0);
        // An attribute's 73 is its field length; its vertical place is 74.
        const bool attribute = in.kind == DxfStType::kAttrib || in.kind == DxfStType::kAttdef;
        const long long vj = e.GetInt(attribute ? 74 : 73, 0);
        const unsigned h = (hj == 1 || hj == 4) ? 4 : (hj == 2 ? 2 : 0);
        const unsigned v = vj == 3 ? 0 : (vj == 2 ? 16 : 8);
        code = h | v;
        org = (hj == 0 && vj == 0) || e.Find(11) == nullptr ? r.P(e, 10) : r.P(e, 11);
    }
    const double widthFactor = e.GetDouble(41, 1.0);
    // The file's own style stays the text's; STANDARD is every drawing's.
    if (const std::string style = e.GetString(7);
        !style.empty() && !DxfNameEqual(style, "STANDARD") && r.db.FindStyle(style) != nullptr) {
        text.SetStyleName(style);
    }
    text.SetString(str);
    text.SetOrg(org);
    text.SetAngle(angle);
    text.SetSize(in.kind == DxfStType::kMText ? height : height * (widthFactor > 0.0 ? widthFactor : 1.0), height, 0.0);
    text.SetPosition(code);
    DxfStData d(in);
    if (d.Text() == "TEXT") {
        d.Int();
        d.Int();
        d.Int();
        d.Text();
        dxfStReadTextData(d, text, height);
    }
    return 0;
}

// Points on a B-spline of the degree, knots and control points (weights
// when given, all 1 else), kSamples in every knot span, by de Boor's
// algorithm; empty when the knots do not fit the control points.
std::vector<CDPoint> dxfStSampleBSpline(int degree, const std::vector<double>& knots, const std::vector<CDPoint>& ctrl,
                                        std::vector<double> weights)
{
    constexpr int kSamples = 8;
    const std::size_t n = ctrl.size();
    const std::size_t p = static_cast<std::size_t>(degree);
    if (degree < 1 || degree > 11 || n <= p || knots.size() != n + p + 1) {
        return {};
    }
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (knots[i] < knots[i - 1]) {
            return {};
        }
    }
    if (weights.size() != n) {
        weights.assign(n, 1.0);
    }
    auto at = [&](std::size_t span, double t) {
        // Homogeneous de Boor over the p + 1 points of the span.
        std::vector<std::array<double, 3>> dp(p + 1);
        for (std::size_t j = 0; j <= p; ++j) {
            const std::size_t k = span - p + j;
            dp[j] = {ctrl[k].x * weights[k], ctrl[k].y * weights[k], weights[k]};
        }
        for (std::size_t rr = 1; rr <= p; ++rr) {
            for (std::size_t j = p; j >= rr; --j) {
                const std::size_t i = span - p + j;
                const double den = knots[i + p + 1 - rr] - knots[i];
                const double alpha = den > 0.0 ? (t - knots[i]) / den : 0.0;
                for (int c = 0; c < 3; ++c) {
                    dp[j][static_cast<std::size_t>(c)] = (1.0 - alpha) * dp[j - 1][static_cast<std::size_t>(c)] +
                                                         alpha * dp[j][static_cast<std::size_t>(c)];
                }
            }
        }
        const double w = dp[p][2] != 0.0 ? dp[p][2] : 1.0;
        return CDPoint(dp[p][0] / w, dp[p][1] / w);
    };
    std::vector<CDPoint> out;
    for (std::size_t span = p; span < n; ++span) {
        const double a = knots[span];
        const double b = knots[span + 1];
        if (!(b > a)) {
            continue;
        }
        for (int k = 0; k < kSamples; ++k) {
            out.push_back(at(span, a + (b - a) * k / kSamples));
        }
    }
    // The end of the last span that has length.
    for (std::size_t span = n; span-- > p;) {
        if (knots[span + 1] > knots[span]) {
            out.push_back(at(span, knots[span + 1]));
            break;
        }
    }
    return out;
}

int dxfStReadSpline(const DxfStReader& r, CSpline& spline, const DxfEntity& e)
{
    std::vector<CDPoint> pts = dxfStPoints(r, e, 11);
    DxfStData d(e);
    const std::string tag = d.Text();
    if (pts.empty()) {
        pts = dxfStPoints(r, e, 10);
        if (tag.empty()) {
            // Another program's spline of control points alone: our curves
            // pass through their points, so through points of its curve.
            std::vector<double> knots;
            std::vector<double> weights;
            for (const DxfGroup& g : e.groups) {
                if (g.code == 1001) {
                    break;
                }
                if (g.code == 40) {
                    knots.push_back(dxfStNum(g.value));
                } else if (g.code == 41) {
                    weights.push_back(dxfStNum(g.value));
                }
            }
            std::vector<CDPoint> samples =
                dxfStSampleBSpline(static_cast<int>(e.GetInt(71, 3)), knots, pts, std::move(weights));
            if (samples.size() >= 2) {
                pts = std::move(samples);
            }
        }
    }
    if (pts.size() < 2) {
        return -1;
    }
    for (const CDPoint& p : pts) {
        spline.AddPt(p);
    }
    if (tag == "CLOSED" || (tag.empty() && (e.GetInt(70, 0) & 1) != 0)) {
        return 2;
    }
    return 0;
}

int dxfStReadLeader(const DxfStReader& r, CPulloutLine& leader, const DxfStIn& in,
                    std::unique_ptr<CStroke>* replacement)
{
    const DxfEntity& e = in.e;
    const bool isLeader = in.kind == DxfStType::kLeader;
    std::vector<CDPoint> pts = isLeader ? dxfStPoints(r, e, 10) : std::vector<CDPoint>{};
    DxfStData d(in);
    const std::string tag = d.Text();
    if (!isLeader && tag != "LEADER" && tag != "IRON" && tag != "BALLOON") {
        return -1;
    }
    if (isLeader && pts.size() < 2) {
        return -1;
    }
    d.Int();
    d.Int();
    d.Int();
    d.Text();
    const std::string lineText = d.Text();
    const double h = d.Real(2.5);
    const double offset = d.Real(0.0) * h;
    const double firstMark = d.Real(leader.GetFirstMark());
    const double m1 = d.Real(0.0), m2 = d.Real(0.0), m3 = d.Real(0.0);
    const double posAngle = d.Real(0.0);
    std::unique_ptr<CPulloutLine> made;
    CPulloutLine* target = &leader;
    if (tag == "IRON" || tag == "BALLOON") {
        if (replacement == nullptr) {
            return -1;
        }
        // The leader's points for the one made here; a plain leader takes
        // them itself.
        CLine poly;
        for (const CDPoint& p : pts) {
            poly.AddPt(p);
        }
        if (tag == "IRON") {
            made = std::make_unique<CPulloutIron>(&poly, 1, std::string(), std::string(), std::string());
        } else {
            // The note is given only when the balloon is made: read it
            // ahead, past the line text's data.
            DxfStData ahead = d;
            CText scratch;
            dxfStReadTextData(ahead, scratch, h);
            const std::string note = ahead.Text();
            made = std::make_unique<CPulloutBalloon>(&poly, 1, std::string(), std::string(), note);
        }
        target = made.get();
    } else {
        for (const CDPoint& p : pts) {
            leader.AddPt(p);
        }
    }
    target->SetTextOffset(offset);
    target->SetFirstMark(firstMark);
    target->SetSecondMark(m1, m2, m3);
    target->SetPulloutTextPosAngle(posAngle);
    dxfStReadTextData(d, target->GetLineText(), h);
    target->GetLineText().SetSize(target->GetLineText().GetWidth(), h, target->GetLineText().GetSpacing());
    if (auto* iron = dynamic_cast<CPulloutIron*>(target)) {
        iron->SetArrowCount(static_cast<int>(d.Int(1)));
        iron->SetKind(static_cast<int>(d.Int(0)));
        for (CText* t : {&iron->GetLargeMark(), &iron->GetSmallMark()}) {
            t->SetString(d.Text());
            const double th = d.Real(2.5);
            t->SetSize(t->GetWidth(), th, t->GetSpacing());
            dxfStReadTextData(d, *t, th);
        }
    }
    if (auto* balloon = dynamic_cast<CPulloutBalloon*>(target)) {
        d.Text();
        balloon->SetBalloonType(static_cast<int>(d.Int(0)));
        balloon->SetMainTextDrawing(static_cast<int>(d.Int(1)));
        const std::string btext = d.Text();
        const double th = d.Real(2.5);
        CText& t = balloon->GetBalloonText();
        t.SetSize(t.GetWidth(), th, t.GetSpacing());
        dxfStReadTextData(d, t, th);
        balloon->SetPulloutStr(lineText, btext, 1);
    } else {
        target->SetPulloutStr(lineText);
    }
    if (made) {
        made->CopyData(leader);
        *replacement = std::move(made);
    }
    return 0;
}

// One boundary path of a HATCH from its 92 group (at i) on: a polyline
// path's vertices (with their bulges), or an edge path's lines by their
// starts and arcs by points along them (DXF measures a clockwise edge's
// angles clockwise). i is left after the path's last group read. False for a
// path that cannot be read (elliptic and spline edges are not).
bool dxfStReadHatchPath(const DxfStReader& r, const std::vector<DxfGroup>& g, std::size_t& i, CLine& ring)
{
    const long long flags = std::strtoll(g[i].value.c_str(), nullptr, 10);
    ++i;
    // The next group of the code within this path (which ends at its 97,
    // the count of its source objects) and the entity's own groups.
    auto next = [&](int code) -> const DxfGroup* {
        while (i < g.size() && g[i].code != code && g[i].code != 97 && g[i].code != 92 && g[i].code != 1001) {
            ++i;
        }
        return i < g.size() && g[i].code == code ? &g[i++] : nullptr;
    };
    if ((flags & 2) != 0) {
        const DxfGroup* n = next(93);
        const long long count = n ? std::strtoll(n->value.c_str(), nullptr, 10) : 0;
        std::vector<std::pair<CDPoint, double>> verts;
        for (long long k = 0; k < count; ++k) {
            const DxfGroup* x = next(10);
            const DxfGroup* y = next(20);
            if (x == nullptr || y == nullptr) {
                return false;
            }
            double bulge = 0.0;
            if (i < g.size() && g[i].code == 42) {
                bulge = dxfStNum(g[i].value);
                ++i;
            }
            verts.emplace_back(r.xf.Apply(dxfStNum(x->value), dxfStNum(y->value)), bulge);
        }
        std::vector<CDPoint> pts;
        for (std::size_t k = 0; k < verts.size(); ++k) {
            const auto& [p, bulge] = verts[k];
            // A mirrored insert turns an arc the other way.
            dxfStBulge(pts, p, verts[(k + 1) % verts.size()].first, r.xf.Mirrored() ? -bulge : bulge);
        }
        for (const CDPoint& p : pts) {
            ring.AddPt(p);
        }
        return true;
    }
    const DxfGroup* n = next(93);
    const long long count = n ? std::strtoll(n->value.c_str(), nullptr, 10) : 0;
    auto num = [&](int code) -> std::optional<double> {
        const DxfGroup* v = next(code);
        return v ? DxfParseNumber(v->value) : std::nullopt;
    };
    for (long long k = 0; k < count; ++k) {
        const DxfGroup* type = next(72);
        if (type == nullptr) {
            return false;
        }
        const std::optional<double> x = num(10);
        const std::optional<double> y = num(20);
        if (!x || !y) {
            return false;
        }
        if (type->value == "1") {
            ring.AddPt(r.xf.Apply(*x, *y));
        } else if (type->value == "2") {
            const std::optional<double> radius = num(40);
            const std::optional<double> start = num(50);
            const std::optional<double> end = num(51);
            const DxfGroup* ccwGroup = next(73);
            if (!radius || !start || !end) {
                return false;
            }
            const bool ccw = ccwGroup == nullptr || ccwGroup->value != "0";
            double a = dxfStRad(*start);
            double b = dxfStRad(*end);
            if (!ccw) {
                a = -a;
                b = -b;
            }
            double sweep = ccw ? b - a : a - b;
            while (sweep <= 0.0) {
                sweep += 2.0 * kDxfStPi;
            }
            const int steps = std::clamp(static_cast<int>(std::ceil(sweep / (kDxfStPi / 32.0))), 1, 4096);
            for (int j = 0; j < steps; ++j) {
                const double t = ccw ? a + sweep * j / steps : a - sweep * j / steps;
                ring.AddPt(r.xf.Apply(*x + *radius * std::cos(t), *y + *radius * std::sin(t)));
            }
        } else {
            return false;
        }
    }
    return true;
}

int dxfStReadHatch(const DxfStReader& r, CHatch& hatch, const DxfEntity& e)
{
    // Every boundary path (91 of them): the first is the outline, the others
    // its holes, clipped even-odd as DXF's normal style fills them.
    CLine outline;
    std::vector<CLine> holes;
    const std::vector<DxfGroup>& g = e.groups;
    std::size_t i = 0;
    const long long paths = e.GetInt(91, 1);
    for (long long p = 0; p < paths; ++p) {
        while (i < g.size() && g[i].code != 92 && g[i].code != 1001) {
            ++i;
        }
        if (i >= g.size() || g[i].code != 92) {
            break;
        }
        CLine ring;
        if (!dxfStReadHatchPath(r, g, i, ring)) {
            if (p == 0) {
                return -1;
            }
            continue;
        }
        if (p == 0) {
            outline = std::move(ring);
        } else if (ring.GetSize() >= 3) {
            ring.SetClosed(true);
            holes.push_back(std::move(ring));
        }
    }
    outline.SetClosed(true);
    if (outline.GetSize() < 3) {
        return -1;
    }
    const bool solid = (e.GetInt(70, 0) & 1) != 0;
    double spacing = std::fabs(r.xf.Length(e.GetDouble(41, 1.0)));
    double angle = e.GetDouble(52, 0.0);
    std::string pattern = e.GetString(2, "_NORMAL_CROSS");
    DxfStData d(e);
    double offsetRatio = 0.0;
    int showEdge = 0;
    const bool ours = d.Text() == "HATCH";
    if (ours) {
        d.Int();
        d.Int();
        d.Int();
        d.Text();
        offsetRatio = d.Real(0.0);
        showEdge = static_cast<int>(d.Int(0));
        if (solid) {
            // Our solid fill keeps the lines it is drawn with in its data.
            angle = d.Real(0.0);
            spacing = d.Real(1.0);
        }
    } else if (!solid) {
        // Another program's pattern: 41 is the pattern's scale, not the
        // distance of its lines. The first family of lines gives the angle
        // and the distance (the part of its offset across the lines).
        const DxfGroup* lineAngle = nullptr;
        std::optional<double> ox, oy;
        for (const DxfGroup& grp : e.groups) {
            if (grp.code == 1001) {
                break;
            }
            if (grp.code == 53 && lineAngle == nullptr) {
                lineAngle = &grp;
            } else if (lineAngle != nullptr && grp.code == 45 && !ox) {
                ox = DxfParseNumber(grp.value);
            } else if (lineAngle != nullptr && grp.code == 46 && !oy) {
                oy = DxfParseNumber(grp.value);
                break;
            }
        }
        if (lineAngle != nullptr && ox && oy) {
            const double deg = dxfStNum(lineAngle->value);
            const double rad = dxfStRad(deg);
            const double across = std::fabs(-std::sin(rad) * *ox + std::cos(rad) * *oy);
            if (across > 0.0) {
                angle = deg;
                spacing = std::fabs(r.xf.Length(across));
            }
        }
    }
    if (solid) {
        pattern = kDxfStSolidPattern;
    }
    try {
        hatch.SetHoles(std::move(holes));
        hatch.Create(&outline, pattern, angle, spacing > 0.0 ? spacing : 1.0, offsetRatio * spacing);
    } catch (const std::exception&) {
        return -1;
    }
    hatch.SetShowEdge(showEdge);
    return 0;
}

int dxfStReadImage(const DxfStReader& r, CImageObject& im, const DxfEntity& e)
{
    const long long def = e.GetInt(340, -1);
    std::string path;
    if (def >= 0 && static_cast<std::size_t>(def) < r.db.imageDefs.size()) {
        path = r.db.imageDefs[static_cast<std::size_t>(def)].path;
    }
    const double pw = e.GetDouble(13, 1.0);
    const double ph = e.GetDouble(23, 1.0);
    const double ox = e.GetDouble(10), oy = e.GetDouble(20);
    const double ux = e.GetDouble(11), uy = e.GetDouble(21);
    const double vx = e.GetDouble(12), vy = e.GetDouble(22);
    const CDPoint a = r.xf.Apply(ox, oy);
    const CDPoint b = r.xf.Apply(ox + ux * pw + vx * ph, oy + uy * pw + vy * ph);
    // The path comes from outside: only a file of that name in the folder
    // the caller names is read, never the path itself.
    im.SetImageData(path, {});
    const std::size_t slash = path.find_last_of("/\\");
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!r.ctx.pictureFolder.empty() && !fileName.empty() && fileName != "." && fileName != "..") {
        const std::filesystem::path local = r.ctx.pictureFolder / std::filesystem::path(fileName);
        std::error_code ec;
        if (std::filesystem::is_regular_file(local, ec) && im.LoadImageA(local.string()) == 0) {
            im.SetImageData(path, {});
        }
    }
    im.SetLeftBottom({std::min(a.x, b.x), std::min(a.y, b.y)});
    im.SetRightTop({std::max(a.x, b.x), std::max(a.y, b.y)});
    im.ResetEdgeCoord();
    return 0;
}

int dxfStReadPoint(const DxfStReader& r, CPointMark& mark, const DxfStIn& in)
{
    mark.SetPoint(0, r.P(in.e, 10));
    DxfStData d(in);
    if (d.Text() == "POINT") {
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
    if (auto* spline = dynamic_cast<CSpline*>(&s)) {
        return k == DxfStType::kSpline ? dxfStReadSpline(r, *spline, in.e) : -1;
    }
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
    CStroke& target = (replacement != nullptr && *replacement) ? **replacement : s;
    r.Common(in.e, target);
    DxfStData d(in);
    if (!d.Empty()) {
        dxfStReadCommon(d, target);
    }
    return result;
}

std::unique_ptr<CStroke> dxfStStroke(const DxfStReader& r, const DxfStIn& in);

// Passes over a dimension's data up to its own points.
void dxfStSkipSizeData(DxfStData& d)
{
    d.Text();
    d.Int();
    d.Int();
    d.Int();
    d.Text();
    d.Int();
    d.Int();
    d.Int();
    d.Real();
    d.Int();
    d.Int();
    d.Real();
}

std::unique_ptr<CSizeObj> dxfStSize(const DxfStReader& r, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    DxfStData d(in);
    const std::string tag = d.Text();
    const long long type = e.GetInt(70, 0) & 7;
    std::unique_ptr<CSizeObj> s;
    try {
        if (tag == "SIZEJNT") {
            std::vector<CDPoint> pts{r.P(e, 13)};
            DxfStData dd(in);
            dxfStSkipSizeData(dd);
            double x = 0.0, y = 0.0;
            while (dd.Point(x, y)) {
                pts.push_back(r.xf.Apply(x, y));
            }
            pts.push_back(r.P(e, 14));
            s = std::make_unique<CSizeJntLine>(pts);
        } else if (type == 0 || type == 1) {
            const CDPoint p2 = r.P(e, 10);
            const CDPoint p3 = r.P(e, 13);
            const CDPoint p4 = r.P(e, 14);
            CDPoint dir;
            if (type == 0) {
                const double rot = r.xf.Angle(dxfStRad(e.GetDouble(50, 0.0)));
                dir = CDPoint(std::cos(rot), std::sin(rot));
            } else {
                const double len = std::hypot(p4.x - p3.x, p4.y - p3.y);
                dir = len > 0.0 ? (p4 - p3) / len : CDPoint(1.0, 0.0);
            }
            // The extension line from P3: at the oblique angle when given,
            // else at right angles to the dimension line.
            const double ob = e.GetDouble(52, 0.0);
            CDPoint ext(-dir.y, dir.x);
            if (ob != 0.0) {
                const double a = std::atan2(dir.y, dir.x) + dxfStRad(ob);
                ext = CDPoint(std::cos(a), std::sin(a));
            }
            // P1 = P3 + t ext on the line P2 + u dir.
            const double den = ext.x * dir.y - ext.y * dir.x;
            CDPoint p1 = p3;
            if (std::fabs(den) > 1e-12) {
                const double t = ((p2.x - p3.x) * dir.y - (p2.y - p3.y) * dir.x) / den;
                p1 = p3 + ext * t;
            }
            s = std::make_unique<CSizeLine>(p1, p2, p3, p4);
        } else if (type == 3 || type == 4) {
            s = std::make_unique<CSizeRadius>(r.P(e, 10), r.P(e, 15));
        } else if (type == 5) {
            const CDPoint c = r.P(e, 15);
            const CDPoint a = r.P(e, 13);
            const CDPoint b = r.P(e, 14);
            if (tag == "SIZEARC") {
                s = std::make_unique<CSizeArc>(c, a, b);
            } else {
                CDPoint l1 = a, l2 = b;
                if (tag == "SIZEANGLE") {
                    DxfStData dd(in);
                    dxfStSkipSizeData(dd);
                    double x = 0.0, y = 0.0;
                    if (dd.Point(x, y)) {
                        l1 = r.xf.Apply(x, y);
                    }
                    if (dd.Point(x, y)) {
                        l2 = r.xf.Apply(x, y);
                    }
                }
                s = std::make_unique<CSizeAngle>(c, a, b, l1, l2);
            }
        } else {
            return nullptr;
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    r.Common(e, *s);
    int textMode = 2;
    if (tag.rfind("SIZE", 0) == 0) {
        DxfStData dd(in);
        dxfStReadCommon(dd, *s);
        textMode = static_cast<int>(dd.Int(2));
        s->SetTextPosCode(static_cast<int>(dd.Int(0)));
        s->SetStyle(static_cast<int>(dd.Int(0)));
        s->SetStoredValue(dd.Real(0.0));
        const int firstMark = static_cast<int>(dd.Int(1));
        const int secondMark = static_cast<int>(dd.Int(1));
        s->SetMarks(firstMark, secondMark, dd.Real(3.0));
        if (auto* line = dynamic_cast<CSizeLine*>(s.get())) {
            const double a = dd.Real(2.0);
            const double b = dd.Real(2.0);
            line->SetExtension(a, b);
        }
    }
    const std::string given = e.GetString(1);
    if (tag.empty() && !given.empty() && given != "<>") {
        textMode = 1;
    }
    s->SetTextAuto();
    s->SetTextMode(textMode);
    if (textMode == 1) {
        s->GetText().SetString(given);
    }
    return s;
}

// How many entities the block's members give, nested inserts counted
// through, up to `cap` (what lies beyond the cap, a block inserting itself
// or nested too deep, reads as the cap). Each block is counted once.
long long dxfStBlockSize(const DxfDatabase& db, const DxfBlock& block, long long cap, int depth,
                         std::unordered_map<const DxfBlock*, long long>& memo)
{
    if (const auto it = memo.find(&block); it != memo.end()) {
        return it->second;
    }
    if (depth > kDxfStInsertDepth) {
        return cap;
    }
    // A block met again while it is being counted inserts itself.
    memo[&block] = cap;
    long long n = 0;
    for (const DxfEntity& m : block.entities) {
        long long add = 1;
        if (m.type == "INSERT") {
            const DxfBlock* sub = db.FindBlock(m.GetString(2));
            add = (sub != nullptr ? dxfStBlockSize(db, *sub, cap, depth + 1, memo) : 0) +
                  static_cast<long long>(m.children.size());
        }
        n = std::min(cap, n + add);
    }
    memo[&block] = n;
    return n;
}

// Takes what the block would give from the read's insert budget; false,
// the insert counted as left out, when the budget has not that much left.
bool dxfStTakeBudget(const dxfLTypes& ctx, const DxfDatabase& db, const DxfBlock& block, long long extra)
{
    long long own = kDxfInsertBudget;
    long long& left = ctx.insertBudget != nullptr ? *ctx.insertBudget : own;
    std::unordered_map<const DxfBlock*, long long> memo;
    const long long cap = std::max(0LL, left) + 1;
    const long long need = std::min(cap, dxfStBlockSize(db, block, cap, 0, memo) + extra);
    if (need > left) {
        if (ctx.insertsLeftOut != nullptr) {
            ++*ctx.insertsLeftOut;
        }
        return false;
    }
    left -= need;
    return true;
}

// The mapping of an insert of the block: world = insertion + R S (local -
// base).
DxfStXf dxfStInsertXf(const DxfBlock& block, const DxfEntity& e)
{
    const double sx = e.GetDouble(41, 1.0);
    const double sy = e.GetDouble(42, 1.0);
    const double rot = dxfStRad(e.GetDouble(50, 0.0));
    const double cs = std::cos(rot), sn = std::sin(rot);
    DxfStXf ins;
    ins.a = cs * sx;
    ins.b = -sn * sy;
    ins.c = sn * sx;
    ins.d = cs * sy;
    const double ix = e.GetDouble(10), iy = e.GetDouble(20);
    ins.tx = ix - (ins.a * block.baseX + ins.b * block.baseY);
    ins.ty = iy - (ins.c * block.baseX + ins.d * block.baseY);
    return ins;
}

std::unique_ptr<CBlock> dxfStNestedBlock(const DxfStReader& r, const DxfEntity& e);
std::unique_ptr<CStroke> dxfStStroke(const DxfStReader& r, const DxfStIn& in);

// A block definition's entity as one member of what an insert shows: a
// nested insert as a block of its own, the definition's attributes left out
// (each insert gives its values) but for the constant ones, which every
// insert shows; null for what gives nothing.
std::unique_ptr<CStroke> dxfStShownMember(const DxfStReader& r, const DxfEntity& m)
{
    if (m.type == "INSERT") {
        return dxfStNestedBlock(r, m);
    }
    const DxfStIn in(m);
    if (in.kind == DxfStType::kAttdef && (m.GetInt(70, 0) & CAttribute::kConstant) == 0) {
        return nullptr;
    }
    return dxfStStroke(r, in);
}

std::unique_ptr<CMyObList> dxfStInsert(const DxfStReader& r, const DxfEntity& e)
{
    const DxfBlock* block = r.db.FindBlock(e.GetString(2));
    if (block == nullptr || r.depth > kDxfStInsertDepth) {
        return nullptr;
    }
    const DxfStReader inner{r.db, r.ctx, r.xf.After(dxfStInsertXf(*block, e)), r.depth + 1, r.home, r.known};
    auto list = std::make_unique<CMyObList>();
    for (const DxfEntity& m : block->entities) {
        if (auto s = dxfStShownMember(inner, m)) {
            list->AddTail(std::move(s));
        }
    }
    // The insert's attributes: the values of this insert.
    for (const DxfEntity& a : e.children) {
        if (auto s = dxfStStroke(r, DxfStIn(a))) {
            list->AddTail(std::move(s));
        }
    }
    if (list->GetCount() == 0) {
        return nullptr;
    }
    return list;
}

// The definition's members as CBlock holds them (about its base, as an
// insert at the base unturned and unscaled places them): nested inserts as
// blocks, every attribute definition as one (ATTDEF).
void dxfStReadDefinition(const DxfStReader& r, CBlock& block, const DxfBlock& def)
{
    block.SetBlockName(def.name);
    block.SetBasePoint(r.xf.Apply(def.baseX, def.baseY));
    for (const DxfEntity& m : def.entities) {
        std::unique_ptr<CStroke> s = m.type == "INSERT" ? dxfStNestedBlock(r, m) : dxfStStroke(r, DxfStIn(m));
        if (s) {
            block.AddTail(std::move(s));
        }
    }
}

// The definition that the blocks of inserts of `def` share: read once and
// kept in ctx.definitions; only looked up where the reader knows its
// definitions already; null when there is none to keep (a block of nothing
// we read, one that inserts itself, or the budget spent).
std::shared_ptr<const CBlock> dxfStDefinition(const DxfStReader& r, const DxfBlock& def)
{
    const std::string key = DxfNameKey(def.name);
    if (r.known != nullptr) {
        const auto it = r.known->find(key);
        return it != r.known->end() ? it->second : nullptr;
    }
    if (r.ctx.definitions == nullptr) {
        return nullptr;
    }
    if (const auto it = r.ctx.definitions->find(key); it != r.ctx.definitions->end()) {
        return it->second;
    }
    // Held empty while it is read: a block that inserts itself gets none.
    r.ctx.definitions->emplace(key, nullptr);
    if (r.depth > kDxfStInsertDepth || !dxfStTakeBudget(r.ctx, r.db, def, 0)) {
        return nullptr;
    }
    auto made = std::make_shared<CBlock>(def.name);
    const DxfStReader at{r.db, r.ctx, r.home, r.depth + 1, r.home, r.known};
    dxfStReadDefinition(at, *made, def);
    if (made->GetCount() == 0) {
        return nullptr;
    }
    (*r.ctx.definitions)[key] = made;
    return made;
}

// The turn and scales that place a definition as the mapping does (its
// linear part over the placement's own): the turn of a similarity, or of a
// mirrored one, composed with the insert's; false for a mapping that shears
// (a block scaled unevenly holding one turned), which no turn and scales
// give.
bool dxfStInsertTurn(const DxfStReader& r, const DxfEntity& e, double& angle, double& sx, double& sy)
{
    const double k = r.home.a != 0.0 ? r.home.a : 1.0;
    const double a = r.xf.a / k, b = r.xf.b / k, c = r.xf.c / k, d = r.xf.d / k;
    const double s = std::hypot(a, c);
    const double alpha = std::atan2(c, a);
    const double rot = dxfStRad(e.GetDouble(50, 0.0));
    const double ex = e.GetDouble(41, 1.0);
    const double ey = e.GetDouble(42, 1.0);
    const double tol = 1e-12 * (1.0 + s);
    if (std::fabs(a - d) <= tol && std::fabs(b + c) <= tol) {
        angle = alpha + rot;
        sx = s * ex;
        sy = s * ey;
        return true;
    }
    if (std::fabs(a + d) <= tol && std::fabs(b - c) <= tol) {
        angle = alpha - rot;
        sx = s * ex;
        sy = -s * ey;
        return true;
    }
    // Any other: the whole linear part, split into a turn after the scales.
    const double cs = std::cos(rot), sn = std::sin(rot);
    const double ma = a * cs * ex + b * sn * ex;
    const double mc = c * cs * ex + d * sn * ex;
    const double mb = -a * sn * ey + b * cs * ey;
    const double md = -c * sn * ey + d * cs * ey;
    sx = std::hypot(ma, mc);
    angle = std::atan2(mc, ma);
    sy = -mb * std::sin(angle) + md * std::cos(angle);
    return std::fabs(mb + sy * std::sin(angle)) + std::fabs(md - sy * std::cos(angle)) <=
           1e-9 * (std::fabs(sx) + std::fabs(sy));
}

// The INSERT as one block placed by the reader: its name (ours as we wrote
// it), its base point at the insertion point, what the insert shows as its
// members, and, where the definition is kept, the turn and scales on it.
std::unique_ptr<CBlock> dxfStBlockOf(const DxfStReader& r, const DxfEntity& insert, std::unique_ptr<CMyObList> list)
{
    const DxfBlock* def = r.db.FindBlock(insert.GetString(2));
    if (def == nullptr || !list) {
        return nullptr;
    }
    auto block = std::make_unique<CBlock>(def->name);
    block->SetBasePoint(r.P(insert, 10));
    std::vector<std::unique_ptr<CStroke>> members;
    while (list->GetCount() > 0) {
        members.push_back(list->RemoveAt(list->GetCount() - 1));
    }
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        block->AddTail(std::move(*it));
    }
    r.Common(insert, *block);
    DxfStData d(insert);
    if (d.Text() == "BLOCK") {
        DxfStData again(insert);
        dxfStReadCommon(again, *block);
        const std::string name = again.Text();
        if (!name.empty()) {
            block->SetBlockName(name);
        }
    }
    double angle = 0.0, sx = 1.0, sy = 1.0;
    if (dxfStInsertTurn(r, insert, angle, sx, sy)) {
        if (std::shared_ptr<const CBlock> shared = dxfStDefinition(r, *def)) {
            block->SetInsert({std::move(shared), angle, sx, sy});
        }
    }
    return block;
}

// A nested insert (of a block definition) as a block of the outer one.
std::unique_ptr<CBlock> dxfStNestedBlock(const DxfStReader& r, const DxfEntity& e)
{
    if (r.depth > kDxfStInsertDepth) {
        return nullptr;
    }
    return dxfStBlockOf(r, e, dxfStInsert(r, e));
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
    case DxfStType::kAttrib:
    case DxfStType::kAttdef:
    case DxfStType::kDimension:
    case DxfStType::kOther:
        break;
    }
    return nullptr;
}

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
    const int result = dxfStSetFrom(r, *s, in, &replacement, true);
    if (result < 0) {
        return nullptr;
    }
    if (attribute) {
        auto& a = static_cast<CAttribute&>(*s);
        a.SetTag(in.e.GetString(2));
        a.SetAttributeFlags(static_cast<int>(in.e.GetInt(70, 0)));
        a.SetDefinition(in.kind == DxfStType::kAttdef);
        if (in.kind == DxfStType::kAttdef) {
            a.SetPrompt(in.e.GetString(3));
        }
        return s;
    }
    if (replacement) {
        return replacement;
    }
    if (in.kind == DxfStType::kSpline && DxfStData(in).Text() == "BEZIER") {
        auto bezier = std::make_unique<CBezeirCurve>();
        bezier->CopyData(*s);
        for (const CDPoint& p : dynamic_cast<const CLine&>(*s).GetPointArray()) {
            bezier->AddPt(p);
        }
        return bezier;
    }
    if (result == 2) {
        if (auto* open = dynamic_cast<CSpline*>(s.get())) {
            auto closed = std::make_unique<CClosedSpline>(*open);
            return closed;
        }
    }
    return s;
}

std::unique_ptr<CMyObList> dxfStReadInsertBack(const DxfDatabase& db, const DxfPlacement& place,
                                               const DxfEntity& insert, const DxfStKnown* known)
{
    static const dxfLTypes none;
    static const DxfStKnown nothing;
    const DxfStXf home = DxfStXf::Of(place);
    const DxfStReader back{db, none, home, 0, home, known != nullptr ? known : &nothing};
    return dxfStInsert(back, insert);
}

} // namespace

DxfPlacement DxfPlacement::Of(const CoreSettings& settings, double scale, const CDPoint& paperOrigin,
                              const CDPoint& realOrigin)
{
    DxfPlacement p;
    p.scale = scale;
    p.paperOrigin = paperOrigin;
    p.realOrigin = realOrigin;
    p.divisor = settings.dxf_mm_m();
    // 1e-10 paper millimetres in the file's units, rounded down to a power
    // of ten.
    const double step = 1e-10 * p.Factor();
    if (std::isfinite(step) && step > 0.0) {
        const double k = std::ceil(-std::log10(step));
        if (k >= -300.0 && k <= 300.0) {
            p.grid = std::pow(10.0, k);
        }
    }
    return p;
}

std::string GetLinTypeToDxf(int pattern, int what)
{
    static const char* const names[] = {"Continuous", "DASHED", "DOT", "DASHDOT", "DIVIDE"};
    static const char* const comments[] = {
        "Solid line",
        "- - - - - - - - - - - - - - - - - - - - -",
        "\xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5",
        "- \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 -",
        "- \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 -",
    };
    const int i = (pattern >= 0 && pattern <= 4) ? pattern : 0;
    return what == 1 ? comments[i] : names[i];
}

DxfLineType DxfLineTypeOfPattern(int pattern)
{
    CLineType2 t("", pattern, 1, 0, 0, 0);
    DxfLineType lt;
    lt.name = GetLinTypeToDxf(pattern, 0);
    lt.description = GetLinTypeToDxf(pattern, 1);
    const auto segs = t.GetSegments();
    for (std::size_t i = 0; i < segs.size(); ++i) {
        lt.dashes.push_back(i % 2 == 0 ? segs[i] : -segs[i]);
    }
    return lt;
}

int DxfPatternOf(const DxfDatabase& db, const std::string& name)
{
    for (int p = 0; p <= 4; ++p) {
        if (DxfNameEqual(name, GetLinTypeToDxf(p, 0))) {
            return p;
        }
    }
    const DxfLineType* lt = db.FindLineType(name);
    if (lt == nullptr || lt->dashes.empty()) {
        return 0;
    }
    const std::size_t n = lt->dashes.size();
    if (n <= 2) {
        const double dash = std::fabs(lt->dashes[0]);
        const double gap = n > 1 ? std::fabs(lt->dashes[1]) : dash;
        return dash > 2.0 * gap ? 1 : 2;
    }
    return n <= 4 ? 3 : 4;
}

int DxfLineWeightOf(const CLineType2& lineType)
{
    return static_cast<int>(CLineType2::GetLogWidth(lineType.GetWidth() - 1) * 100.0 + 0.000001);
}

int DxfFindLineType(CLTypeArray& lineTypes, int pattern, int colorIndex, int lineWeight, const DxfLineType* foreign)
{
    const int width = lineWeight >= 0 ? CLineType2::WidthNumberFromMm(lineWeight / 100.0) : 1;
    std::vector<double> segments;
    if (foreign != nullptr) {
        for (double d : foreign->dashes) {
            segments.push_back(std::fabs(d));
        }
    }
    for (int i = 0; i < lineTypes.GetSize(); ++i) {
        const CLineType2* t = lineTypes.GetLtype(i);
        const ColorRef c = t->GetColorSwitch() != 0 ? t->GetDispColor() : t->GetPrintColor();
        if (t->GetPattern() != pattern || t->GetWidth() != width || GetRGBToDxf(c) != colorIndex) {
            continue;
        }
        if (foreign == nullptr
                ? DxfLineTypeName(*t) == GetLinTypeToDxf(pattern, 0)
                : (t->GetName() == foreign->name &&
                   std::equal(segments.begin(), segments.end(), t->GetSegments().begin(), t->GetSegments().end()))) {
            return i;
        }
    }
    static const char* const names[] = {"直線", "破線", "点線", "1点鎖線", "2点鎖線"};
    const ColorRef rgb = CLineType::GetDxfRGB(colorIndex == 7 ? 7 : colorIndex);
    // 7 is black on paper and white on screen.
    const ColorRef print = colorIndex == 7 ? 0x000000 : rgb;
    if (foreign != nullptr) {
        return lineTypes.AddLineType(CLineType2(foreign->name, pattern, width, CLineType2::GetLogWidth(width - 1),
                                                print, rgb, static_cast<int>(segments.size()), segments, 0));
    }
    return lineTypes.AddLineType(
        CLineType2(names[pattern >= 0 && pattern <= 4 ? pattern : 0], pattern, width, print, rgb, 0));
}

std::string DxfLineTypeName(const CLineType2& lineType)
{
    const std::string ofPattern = GetLinTypeToDxf(lineType.GetPattern(), 0);
    if (lineType.GetName().empty()) {
        return ofPattern;
    }
    // The dashes of the five patterns, made once: every entity asks.
    static const std::array<std::vector<double>, 5> patterns = [] {
        std::array<std::vector<double>, 5> out;
        for (int p = 0; p <= 4; ++p) {
            const CLineType2 plain("", p, 1, 0, 0, 0);
            out[static_cast<std::size_t>(p)].assign(plain.GetSegments().begin(), plain.GetSegments().end());
        }
        return out;
    }();
    const int p = lineType.GetPattern() >= 0 && lineType.GetPattern() <= 4 ? lineType.GetPattern() : 0;
    const auto own = lineType.GetSegments();
    const std::vector<double>& plain = patterns[static_cast<std::size_t>(p)];
    if (std::equal(own.begin(), own.end(), plain.begin(), plain.end())) {
        return ofPattern;
    }
    return dxfStBlockName(lineType.GetName());
}

DxfLineType DxfLineTypeOf(const CLineType2& lineType)
{
    const std::string name = DxfLineTypeName(lineType);
    if (name == GetLinTypeToDxf(lineType.GetPattern(), 0)) {
        return DxfLineTypeOfPattern(lineType.GetPattern());
    }
    DxfLineType lt;
    lt.name = name;
    const auto segs = lineType.GetSegments();
    for (std::size_t i = 0; i < segs.size(); ++i) {
        lt.dashes.push_back(i % 2 == 0 ? segs[i] : -segs[i]);
    }
    return lt;
}

const DxfLineType* DxfForeignLineType(const DxfDatabase& db, const std::string& name)
{
    for (int p = 0; p <= 4; ++p) {
        if (DxfNameEqual(name, GetLinTypeToDxf(p, 0))) {
            return nullptr;
        }
    }
    const DxfLineType* lt = db.FindLineType(name);
    if (lt == nullptr || lt->dashes.empty() || lt->dashes.size() > static_cast<std::size_t>(CLineType2::kMaxSegments)) {
        return nullptr;
    }
    return lt;
}

int WriteDxf(const CStroke& stroke, DxfDatabase& db, const DxfPlacement& place, const std::string& layerName,
             const LinePen& pen, const CLineType2& lineType, const CLTypeArray* lineTypes, DxfBlockWriting* blocks)
{
    const DxfStWriter w{db, place, layerName, pen, lineType, &db.entities, lineTypes, blocks};
    return dxfStWrite(w, stroke);
}

std::unique_ptr<CStroke> MakeStrokeForDxf(const std::string& type)
{
    return dxfStMake(dxfStTypeOf(type));
}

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
    if (in.kind == DxfStType::kPoint) {
        DxfStData d(in);
        const std::string tag = d.Text();
        if (tag == "LEADER" || tag == "IRON" || tag == "BALLOON") {
            auto leader = std::make_unique<CPulloutLine>();
            std::unique_ptr<CStroke> replacement;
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
    if (!dxfStTakeBudget(ctx, db, def, 0)) {
        return -1;
    }
    dxfStReadDefinition(r, block, def);
    return block.GetCount() > 0 ? 0 : -1;
}

std::unique_ptr<CMyObList> GetDxfInsertBlock(const DxfEntity& insert, const DxfDatabase& db, const dxfLTypes& ctx,
                                             const DxfPlacement& place)
{
    const DxfStReader r = dxfStReaderOf(db, ctx, place);
    const DxfBlock* block = db.FindBlock(insert.GetString(2));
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
    return dxfStBlockOf(r, insert, GetDxfInsertBlock(insert, db, ctx, place));
}

int SetFromDxf(CLayerActivation& layers, const DxfDatabase& db, CLTypeArray& lineTypes, int maxLayers)
{
    const int limit = std::min(maxLayers, layers.GetCount());
    std::vector<int> slotOf(db.layers.size(), -1);
    std::vector<bool> taken(static_cast<std::size_t>(layers.GetCount()), false);
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        const int k = layers.GetLayerIndex(db.layers[i].name);
        if (k >= 0 && k < limit && !taken[static_cast<std::size_t>(k)]) {
            slotOf[i] = k;
            taken[static_cast<std::size_t>(k)] = true;
        }
    }
    int free = 0;
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        if (slotOf[i] >= 0) {
            continue;
        }
        while (free < limit && taken[static_cast<std::size_t>(free)]) {
            ++free;
        }
        if (free >= limit) {
            break;
        }
        slotOf[i] = free;
        taken[static_cast<std::size_t>(free)] = true;
    }
    int count = 0;
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        if (slotOf[i] < 0) {
            continue;
        }
        const DxfLayer& l = db.layers[i];
        const int k = slotOf[i];
        layers.SetLayerName(k, l.name, l.name);
        layers.SetVisible(k, (l.off || l.frozen) ? 0 : 1);
        layers.SetEnable(k, l.locked ? 0 : 1);
        layers.SetDependLinetypeId(k, DxfFindLineType(lineTypes, DxfPatternOf(db, l.lineType), l.color, l.lineWeight,
                                                      DxfForeignLineType(db, l.lineType)));
        ++count;
    }
    return count;
}

bool IsDxfPartOfOurs(const DxfEntity& e)
{
    return dxfStIsPart(DxfStIn(e));
}

} // namespace tarvek::cad

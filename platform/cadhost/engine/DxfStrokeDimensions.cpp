// DIMENSION: the dimension with its picture block, which only other
// programs show; read back from its own groups and our data.

#include "platform/cadhost/engine/DxfStrokeKit.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::dxfst {

// Builds the picture block first, then a DIMENSION that names it. What the standard groups cannot
// hold follows as our data, in an order that dxfStSize and dxfStSkipSizeData depend on.
void dxfStWriteSize(const DxfStWriter& w, const CSizeObj& s)
{
    const std::vector<CDPoint>& pts = s.GetPoints();
    // The picture block, which the readers without dimension code show.
    std::string name;
    // Starts just past the block count and moves on while the name is taken: with 4 blocks *D5 is
    // tried first, then *D6.
    for (int n = static_cast<int>(w.db.blocks.size()) + 1;; ++n) {
        name = "*D" + std::to_string(n);
        if (w.db.FindBlock(name) == nullptr) {
            break;
        }
    }
    DxfBlock blk;
    blk.name = name;
    blk.flags = 1;
    // A second writer whose entities land in blk instead of the drawing. It points into
    // blk.entities, so it must not be used once blk has been moved away.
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
    // Here pts[0] is the centre, pts[1] sets both the radius and the start angle, and pts[2] gives
    // only the end angle.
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
    // Done only now that the picture is complete. The next dimension's FindBlock needs to see this
    // entry to choose another name.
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
    // The specific classes must be tested before the last branch, which asks only for two points
    // and would take them all as SIZEJNT.
    if (dynamic_cast<const CSizeLine*>(&s) != nullptr && pts.size() >= 4) {
        type = 0;
        def = pts[1];
        rotation = std::atan2(pts[1].y - pts[0].y, pts[1].x - pts[0].x);
        // The direction from the measured point to the dimension line, still absolute; group 52
        // below gets it relative to the rotation.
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
        // The centre goes in 15 and the two ends in 13 and 14, the same for angle and arc, so the
        // reader needs the tag to tell them apart.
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
    // Bit 32 says that the block belongs to this dimension alone; the reader masks it off.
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
    // From here the order is the format. A value inserted before the points must also be read in
    // dxfStSize and skipped in dxfStSkipSizeData.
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
        // The gaps before the extension lines, when there are any: a file
        // without them reads as none.
        if (line->GetGap(0) != 0.0 || line->GetGap(1) != 0.0) {
            e.AddNumber(1040, line->GetGap(0));
            e.AddNumber(1040, line->GetGap(1));
        }
    }
    if (dynamic_cast<const CSizeAngle*>(&s) != nullptr && pts.size() >= 5) {
        dxfStPointData(e, w.P(pts[3]));
        dxfStPointData(e, w.P(pts[4]));
    }
    if (std::string(tag) == "SIZEJNT") {
        // Only the inner points; the two ends are already in groups 13 and 14. Five points put
        // three here.
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
            dxfStPointData(e, w.P(pts[i]));
        }
    }
    e.Push();
}

namespace {

// Passes over a dimension's data up to its own points.
void dxfStSkipSizeData(DxfStData& d)
{
    // Twelve values: five from the common start of the data, then text mode, position, style,
    // stored value, two marks and the mark size. Types and order must match what dxfStWriteSize
    // writes.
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

} // namespace

// Our tag decides where the type number is ambiguous; a dimension without it is rebuilt from the
// standard groups. Gives null for a type not handled here or when building the object throws.
std::unique_ptr<CSizeObj> dxfStSize(const DxfStReader& r, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    DxfStData d(in);
    const std::string tag = d.Text();
    // Keeps the kind and drops the flag bits above it: 37 becomes 5.
    const long long type = e.GetInt(70, 0) & 7;
    std::unique_ptr<CSizeObj> s;
    try {
        // Has to come before the type tests, because a SIZEJNT is written as type 0 and would
        // otherwise be read as a plain line.
        if (tag == "SIZEJNT") {
            std::vector<CDPoint> pts{r.P(e, 13)};
            // A fresh cursor, since d has already moved past the tag.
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
                // When the two measured points coincide there is no direction to take, so the x
                // axis stands in.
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
                // Without our points the legs are taken to start at the arc's own ends; a missing
                // second point leaves just l2 at that default.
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
        // Starts over at the tag and must use up the five common values, so that the next Int is
        // the text mode.
        dxfStReadCommon(dd, *s);
        textMode = static_cast<int>(dd.Int(2));
        s->SetTextPosCode(static_cast<int>(dd.Int(0)));
        s->SetStyle(static_cast<int>(dd.Int(0)));
        s->SetStoredValue(dd.Real(0.0));
        // Read into locals because C++ leaves the order of evaluating call arguments open, and two
        // reads within one call could exchange the marks. The extensions and gaps below are read
        // the same way.
        const int firstMark = static_cast<int>(dd.Int(1));
        const int secondMark = static_cast<int>(dd.Int(1));
        s->SetMarks(firstMark, secondMark, dd.Real(3.0));
        if (auto* line = dynamic_cast<CSizeLine*>(s.get())) {
            const double a = dd.Real(2.0);
            const double b = dd.Real(2.0);
            line->SetExtension(a, b);
            const double gap1 = dd.Real(0.0);
            const double gap2 = dd.Real(0.0);
            // Negative or non-finite gaps are not passed on; missing ones read as 0.
            if (gap1 >= 0.0 && gap2 >= 0.0 && std::isfinite(gap1) && std::isfinite(gap2)) {
                line->SetGap(gap1, gap2);
            }
        }
    }
    const std::string given = e.GetString(1);
    // In another program's file <> stands for the measured value, so only a different text counts
    // as typed by hand and switches to mode 1.
    if (tag.empty() && !given.empty() && given != "<>") {
        textMode = 1;
    }
    s->SetTextAuto();
    s->SetTextMode(textMode);
    // Set last, after the automatic text and the mode, so that neither call can replace the given
    // string.
    if (textMode == 1) {
        s->GetText().SetString(given);
    }
    return s;
}

} // namespace tarvek::cad::dxfst

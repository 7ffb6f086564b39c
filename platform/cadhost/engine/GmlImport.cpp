/*
 * Reads latitude / longitude points and curves out of GML files, projects them to metres on one
 * zone of the Japanese plane rectangular system and adds them to a drawing list at a paper scale.
 * LoadGML_Multi drives it: every file goes through ReadGmlBytes, whose GmlImportReader walks the
 * parsed XML and calls LatLonToPlaneRectangular for each coordinate pair. Entities are made after
 * the last file is read, because all files share one lower left corner. Reading errors travel as a
 * byte offset until ReadGmlBytes, which knows the file's name and bytes, turns them into a line
 * number.
 */
#include "platform/cadhost/engine/GmlImport.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

namespace tarvek::cad {
namespace {

// The published origins of zones I to XIX (degrees, minutes as fractions).
constexpr std::array<PlaneRectangularOrigin, kPlaneRectangularZoneCount> kGmlImportOrigins{{
    {33.0, 129.0 + 30.0 / 60.0}, // I
    {33.0, 131.0},               // II
    {36.0, 132.0 + 10.0 / 60.0}, // III
    {33.0, 133.0 + 30.0 / 60.0}, // IV
    {36.0, 134.0 + 20.0 / 60.0}, // V
    {36.0, 136.0},               // VI
    {36.0, 137.0 + 10.0 / 60.0}, // VII
    {36.0, 138.0 + 30.0 / 60.0}, // VIII
    {36.0, 139.0 + 50.0 / 60.0}, // IX
    {40.0, 140.0 + 50.0 / 60.0}, // X
    {44.0, 140.0 + 15.0 / 60.0}, // XI
    {44.0, 142.0 + 15.0 / 60.0}, // XII
    {44.0, 144.0 + 15.0 / 60.0}, // XIII
    {26.0, 142.0},               // XIV
    {26.0, 127.0 + 30.0 / 60.0}, // XV
    {26.0, 124.0},               // XVI
    {26.0, 131.0},               // XVII
    {20.0, 136.0},               // XVIII
    {26.0, 154.0},               // XIX
}};

constexpr double kGmlImportSemiMajor = 6378137.0; // GRS80
constexpr double kGmlImportInverseFlattening = 298.257222101;
// The scale on the central meridian. It goes into both aBar and the meridian arc, whose difference
// is the northing, so it must be the same in both.
constexpr double kGmlImportScaleFactor = 0.9999;

// The series' coefficients depend only on the ellipsoid: worked out once.
struct GmlImportSeries {
    // The third flattening, 1 / (2F - 1) with F the inverse flattening: 1 / 595.514 or about
    // 0.00168, so small that terms up to its fifth power are enough.
    double n;
    std::array<double, 6> A;     // A0 .. A5 of the meridian arc
    std::array<double, 6> alpha; // alpha1 .. alpha5 (index 0 unused)
    // About 6366812 metres: what one radian of the corrected angles sumX and sumY is worth.
    double aBar;                 // m0 a / (1 + n) A0
};

const GmlImportSeries& GmlImportCoefficients()
{
    // A function's static is initialised once, on the first call, even when several threads arrive
    // together; afterwards it is just read.
    static const GmlImportSeries s = [] {
        GmlImportSeries c{};
        const double n = 1.0 / (2.0 * kGmlImportInverseFlattening - 1.0);
        const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n;
        c.n = n;
        c.A[0] = 1.0 + n2 / 4.0 + n4 / 64.0;
        c.A[1] = -3.0 / 2.0 * (n - n3 / 8.0 - n5 / 64.0);
        c.A[2] = 15.0 / 16.0 * (n2 - n4 / 4.0);
        c.A[3] = -35.0 / 48.0 * (n3 - 5.0 / 16.0 * n5);
        c.A[4] = 315.0 / 512.0 * n4;
        c.A[5] = -693.0 / 1280.0 * n5;
        c.alpha[1] = n / 2.0 - 2.0 / 3.0 * n2 + 5.0 / 16.0 * n3 + 41.0 / 180.0 * n4 - 127.0 / 288.0 * n5;
        c.alpha[2] = 13.0 / 48.0 * n2 - 3.0 / 5.0 * n3 + 557.0 / 1440.0 * n4 + 281.0 / 630.0 * n5;
        c.alpha[3] = 61.0 / 240.0 * n3 - 103.0 / 140.0 * n4 + 15061.0 / 26880.0 * n5;
        c.alpha[4] = 49561.0 / 161280.0 * n4 - 179.0 / 168.0 * n5;
        c.alpha[5] = 34729.0 / 80640.0 * n5;
        c.aBar = kGmlImportScaleFactor * kGmlImportSemiMajor / (1.0 + n) * c.A[0];
        return c;
    }();
    return s;
}

double GmlImportRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The meridian arc from the equator to phi0, times m0, as the series has it.
double GmlImportMeridianArc(double phi0)
{
    const GmlImportSeries& c = GmlImportCoefficients();
    // phi0 is in radians. The j = 0 term grows with the angle itself and has no sine, so it stands
    // outside the loop.
    double sum = c.A[0] * phi0;
    for (int j = 1; j <= 5; ++j)
        sum += c.A[j] * std::sin(2.0 * j * phi0);
    return kGmlImportScaleFactor * kGmlImportSemiMajor / (1.0 + c.n) * sum;
}

// ---------------------------------------------------------------------------
// The XML side.

constexpr std::string_view kGmlImportNamespace32 = "http://www.opengis.net/gml/3.2";
constexpr std::string_view kGmlImportNamespace = "http://www.opengis.net/gml";

class GmlImportFailure {
public:
    GmlImportFailure(std::ptrdiff_t offset, std::string text) : offset(offset), text(std::move(text)) {}
    std::ptrdiff_t offset;
    std::string text;
};

// "gml:Point" gives "Point", and a name without a colon comes back whole. The view points into the
// name it was given, so it must not outlive the document.
std::string_view GmlImportLocalName(std::string_view name)
{
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view GmlImportPrefix(std::string_view name)
{
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// The namespace an element's name is in, by the xmlns declarations on it and
// its ancestors: FGD files carry their own elements named like GML's ("pos"
// around a gml:Point), so the prefix alone does not tell them apart.
bool GmlImportIsGml(const pugi::xml_node& element)
{
    const std::string_view prefix = GmlImportPrefix(element.name());
    // An element without a prefix is in the default namespace: "gml:pos" looks for xmlns:gml,
    // plain "pos" for xmlns.
    const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        const pugi::xml_attribute a = n.attribute(attribute.c_str());
        if (a) {
            const std::string_view uri = a.value();
            // The nearest declaration decides, even when it names another namespace: an inner
            // xmlns hides an outer one, so the search must not go on upwards.
            return uri == kGmlImportNamespace32 || uri == kGmlImportNamespace;
        }
    }
    return false;
}

bool GmlImportIs(const pugi::xml_node& element, std::string_view local)
{
    return element.type() == pugi::node_element && GmlImportLocalName(element.name()) == local &&
           GmlImportIsGml(element);
}

// The nearest srsName / srsDimension on the element or its ancestors.
std::string_view GmlImportInherited(const pugi::xml_node& element, const char* attribute)
{
    // Starts at the element itself, so its own attribute wins over one on an ancestor such as an
    // envelope or a collection. No attribute at all and an empty one both give an empty view.
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        const pugi::xml_attribute a = n.attribute(attribute);
        if (a)
            return a.value();
    }
    return {};
}

// Folds ASCII letters by hand, so the result does not hang on the locale; bytes of multibyte
// characters are compared as they are.
bool GmlImportContainsNoCase(std::string_view text, std::string_view part)
{
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
        return lower(a) == lower(b);
    });
    return it != text.end();
}

// JGD2011 and JGD2000 latitude / longitude, in the spellings the two
// generations of the files use. Both datums sit on GRS80, so the same
// projection serves them; plane coordinates or other systems are refused
// rather than misread as degrees.
bool GmlImportKnownReference(std::string_view srs)
{
    // Looked for anywhere in the name, since the files put differing text before these parts.
    return GmlImportContainsNoCase(srs, "jgd2011.bl") || GmlImportContainsNoCase(srs, "jgd2000.bl") ||
           GmlImportContainsNoCase(srs, "JGD2011 / (B, L)") || GmlImportContainsNoCase(srs, "JGD2000 / (B, L)");
}

// Good for one document: Read gathers into geometry_ and moves it out at the end. The first thing
// it cannot read throws, so a file gives all its geometry or none.
class GmlImportReader {
public:
    GmlImportReader(int zone) : zone_(zone) {}

    GmlGeometry Read(const pugi::xml_document& doc)
    {
        bool sawGml = false;
        // An explicit stack: a file nested deep enough must not use up the
        // call stack.
        std::vector<pugi::xml_node> stack;
        // Pushed last to first, so that they are popped in document order: children A, B, C go on
        // as C, B, A and A comes off first. The same holds for the children pushed further down.
        for (pugi::xml_node child = doc.last_child(); child; child = child.previous_sibling())
            stack.push_back(child);
        while (!stack.empty()) {
            const pugi::xml_node node = stack.back();
            stack.pop_back();
            if (node.type() != pugi::node_element)
                continue;
            // A Point, Curve or LineString is read whole and its children are not walked again.
            // Other elements, GML or not, are just passed through, which is how a Curve inside a
            // Surface is found.
            if (GmlImportIsGml(node)) {
                sawGml = true;
                const std::string_view local = GmlImportLocalName(node.name());
                if (local == "Point") {
                    ReadPoint(node);
                    continue;
                }
                if (local == "Curve" || local == "LineString") {
                    ReadCurve(node);
                    continue;
                }
            }
            for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
                stack.push_back(child);
        }
        // Tells a file of another kind from a GML file that merely has no points or curves; the
        // latter gives an empty geometry without an error.
        if (!sawGml)
            throw GmlImportFailure(0, "GMLの要素がありません");
        return std::move(geometry_);
    }

private:
    void CheckReference(const pugi::xml_node& element) const
    {
        const std::string_view srs = GmlImportInherited(element, "srsName");
        if (srs.empty())
            throw GmlImportFailure(element.offset_debug(), "座標参照系(srsName)がありません");
        if (!GmlImportKnownReference(srs))
            throw GmlImportFailure(element.offset_debug(),
                                   "緯度経度(JGD2011, JGD2000)でない座標参照系です: " + std::string(srs));
    }

    // The coordinates of a pos or posList: latitude, longitude pairs.
    std::vector<PlaneRectangularPoint> Coordinates(const pugi::xml_node& element) const
    {
        // No srsDimension counts as two. With three, the heights would be taken for latitudes and
        // shift every following pair.
        const std::string_view dimension = GmlImportInherited(element, "srsDimension");
        if (!dimension.empty() && dimension != "2")
            throw GmlImportFailure(element.offset_debug(),
                                   "2次元でない座標です(srsDimension " + std::string(dimension) + ")");
        const std::string_view text = element.child_value();
        std::vector<double> numbers;
        std::size_t i = 0;
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (i < text.size()) {
            while (i < text.size() && blank(text[i]))
                ++i;
            if (i == text.size())
                break;
            std::size_t end = i;
            while (end < text.size() && !blank(text[end]))
                ++end;
            double value = 0;
            const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + end, value);
            // All three tests are needed: from_chars stops quietly at the first character that
            // does not fit, so "35.6,139.7" would pass as 35.6 without the end test, and it
            // accepts "inf" and "nan" as numbers.
            if (ec != std::errc() || ptr != text.data() + end || !std::isfinite(value))
                throw GmlImportFailure(element.offset_debug(),
                                       "座標が数値ではありません: " +
                                           std::string(text.substr(i, std::min<std::size_t>(end - i, 40))));
            numbers.push_back(value);
            i = end;
        }
        if (numbers.size() % 2 != 0)
            throw GmlImportFailure(element.offset_debug(), "座標の数が緯度と経度の組になっていません");
        std::vector<PlaneRectangularPoint> points;
        points.reserve(numbers.size() / 2);
        for (std::size_t k = 0; k < numbers.size(); k += 2) {
            const double latitude = numbers[k];
            const double longitude = numbers[k + 1];
            // Also catches most swapped pairs from Japan: "139.7 35.6" has a latitude of 139.7 and
            // is refused here.
            if (std::abs(latitude) > 90.0 || std::abs(longitude) > 180.0)
                throw GmlImportFailure(element.offset_debug(), "緯度または経度が範囲外です");
            // The projection's CadError knows no place in the file, so it is exchanged for a
            // failure at this element. With zone index 8 (meridian 139.83) a longitude of 105 lies
            // 34.83 degrees away, beyond the limit of 30, and ends here.
            try {
                points.push_back(LatLonToPlaneRectangular(zone_, latitude, longitude));
            } catch (const CadError&) {
                throw GmlImportFailure(element.offset_debug(), "選んだ平面直角座標系から遠すぎる点です");
            }
        }
        return points;
    }

    void ReadPoint(const pugi::xml_node& point)
    {
        CheckReference(point);
        pugi::xml_node pos;
        for (pugi::xml_node child : point.children())
            if (GmlImportIs(child, "pos"))
                pos = child;
        if (!pos)
            throw GmlImportFailure(point.offset_debug(), "点に座標(gml:pos)がありません");
        const std::vector<PlaneRectangularPoint> p = Coordinates(pos);
        // Catches an empty pos as well as one with several pairs, so front() below has a point to
        // give.
        if (p.size() != 1)
            throw GmlImportFailure(pos.offset_debug(), "点の座標が1組ではありません");
        geometry_.points.push_back(p.front());
    }

    // A curve's segments joined into one line (the end of one segment is the
    // start of the next, kept once).
    void ReadCurve(const pugi::xml_node& curve)
    {
        CheckReference(curve);
        std::vector<PlaneRectangularPoint> line;
        const auto append = [&](const std::vector<PlaneRectangularPoint>& part) {
            for (const PlaneRectangularPoint& p : part) {
                // An exact comparison is enough, as equal latitude and longitude project to equal
                // doubles. Segments A B and B C give A B C; a point repeated within one segment is
                // dropped too.
                if (!line.empty() && line.back().x == p.x && line.back().y == p.y)
                    continue;
                line.push_back(p);
            }
        };
        // Takes posList and single pos elements in document order, also mixed, and passes over
        // other children.
        const auto readSegment = [&](const pugi::xml_node& segment) {
            std::vector<PlaneRectangularPoint> part;
            for (pugi::xml_node child : segment.children()) {
                if (GmlImportIs(child, "posList")) {
                    const auto more = Coordinates(child);
                    part.insert(part.end(), more.begin(), more.end());
                } else if (GmlImportIs(child, "pos")) {
                    const auto one = Coordinates(child);
                    if (one.size() != 1)
                        throw GmlImportFailure(child.offset_debug(), "点の座標が1組ではありません");
                    part.push_back(one.front());
                }
            }
            if (part.size() < 2)
                throw GmlImportFailure(segment.offset_debug(), "線の座標が2点に足りません");
            append(part);
        };
        // A LineString holds its coordinates directly, so it is read as if it were a segment; a
        // Curve holds them one level deeper, in the children of its segments element.
        if (GmlImportLocalName(curve.name()) == "LineString") {
            readSegment(curve);
        } else {
            const pugi::xml_node segments = [&] {
                for (pugi::xml_node child : curve.children())
                    if (GmlImportIs(child, "segments"))
                        return child;
                return pugi::xml_node();
            }();
            if (!segments)
                throw GmlImportFailure(curve.offset_debug(), "曲線に区間(gml:segments)がありません");
            for (pugi::xml_node segment : segments.children()) {
                if (segment.type() != pugi::node_element)
                    continue;
                // An arc or another kind of segment refuses the file: leaving it out would join
                // its neighbours with a straight line that is not in the data.
                if (!GmlImportIs(segment, "LineStringSegment"))
                    throw GmlImportFailure(segment.offset_debug(),
                                           "読めない曲線の区間です: " + std::string(segment.name()));
                readSegment(segment);
            }
        }
        // Not the same test as in readSegment, which counts before repeats are dropped: a segment
        // A A passes there with two points but leaves one here. An empty segments element also
        // ends here.
        if (line.size() < 2)
            throw GmlImportFailure(curve.offset_debug(), "線の座標が2点に足りません");
        geometry_.curves.push_back(std::move(line));
    }

    // Counted from 0, so zone IX is 8.
    int zone_;
    GmlGeometry geometry_;
};

int GmlImportLineOf(std::string_view bytes, std::ptrdiff_t offset)
{
    if (offset < 0)
        offset = 0;
    const auto end = bytes.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(bytes.size()));
    return 1 + static_cast<int>(std::count(bytes.begin(), end, '\n'));
}

CadFileError GmlImportError(const std::string& name, std::string_view bytes, std::ptrdiff_t offset,
                            const std::string& text)
{
    return CadFileError(name, "GMLファイル " + name + " の " + std::to_string(GmlImportLineOf(bytes, offset)) +
                                  " 行目: " + text);
}

} // namespace

PlaneRectangularOrigin GetPlaneRectangularOrigin(int zone)
{
    // Zones are counted from 0 here: 0 is zone I, 8 is zone IX with its origin at 36 degrees
    // north, 139 degrees 50 minutes east.
    if (zone < 0 || zone >= kPlaneRectangularZoneCount)
        throw CadError(CadError::Kind::InvalidArgument, "平面直角座標系の番号が範囲外です: " + std::to_string(zone));
    return kGmlImportOrigins[static_cast<std::size_t>(zone)];
}

// The result follows the surveyors' axes: x is metres north of the zone's origin, y metres east,
// the reverse of a drawing's. On the central meridian dLambda is 0, which makes eta and every sinh
// term 0, so y is exactly 0.
PlaneRectangularPoint LatLonToPlaneRectangular(int zone, double latitudeDeg, double longitudeDeg)
{
    const PlaneRectangularOrigin origin = GetPlaneRectangularOrigin(zone);
    if (!std::isfinite(latitudeDeg) || !std::isfinite(longitudeDeg))
        throw CadError(CadError::Kind::NonFinite, "緯度経度が数値ではありません");
    const double dLambdaDeg = longitudeDeg - origin.longitude;
    // At the pole sin(phi) is 1 and atanh infinite, and far from the central meridian the cut-off
    // series loses its accuracy; both limits keep the input away from there.
    if (std::abs(latitudeDeg) > 89.0 || std::abs(dLambdaDeg) > 30.0)
        throw CadError(CadError::Kind::InvalidArgument, "平面直角座標系から遠すぎる点です");

    const GmlImportSeries& c = GmlImportCoefficients();
    const double phi = GmlImportRadians(latitudeDeg);
    const double dLambda = GmlImportRadians(dLambdaDeg);
    // Equal to the ellipsoid's first eccentricity, about 0.0818, written in terms of n.
    const double k = 2.0 * std::sqrt(c.n) / (1.0 + c.n);
    const double sinPhi = std::sin(phi);
    // The tangent of the conformal latitude, which carries the ellipsoid over to a sphere; xi and
    // eta are then the transverse Mercator coordinates on that sphere, and the loop below corrects
    // them back for the ellipsoid.
    const double t = std::sinh(std::atanh(sinPhi) - k * std::atanh(k * sinPhi));
    const double tBar = std::sqrt(1.0 + t * t);
    const double xi = std::atan2(t, std::cos(dLambda));
    const double eta = std::atanh(std::sin(dLambda) / tBar);
    double sumX = xi;
    double sumY = eta;
    for (int j = 1; j <= 5; ++j) {
        sumX += c.alpha[j] * std::sin(2.0 * j * xi) * std::cosh(2.0 * j * eta);
        sumY += c.alpha[j] * std::cos(2.0 * j * xi) * std::sinh(2.0 * j * eta);
    }
    // sumX is measured from the equator, so the arc up to the origin's latitude is taken off; the
    // origin itself thus comes out at zero but for rounding and the cut-off terms.
    const PlaneRectangularPoint p{c.aBar * sumX - GmlImportMeridianArc(GmlImportRadians(origin.latitude)),
                                  c.aBar * sumY};
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        throw CadError(CadError::Kind::NonFinite, "平面直角座標に換算できない点です");
    return p;
}

GmlGeometry ReadGmlBytes(std::string_view bytes, const std::string& name, int zone)
{
    GetPlaneRectangularOrigin(zone); // a bad zone is the caller's fault, not the file's
    pugi::xml_document doc;
    // pugixml finds the encoding itself from the first bytes and the XML declaration, so the bytes
    // need no conversion beforehand.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        throw GmlImportError(name, bytes, parsed.offset,
                             std::string("XMLとして読めません(") + parsed.description() + ")");
    try {
        return GmlImportReader(zone).Read(doc);
    } catch (const GmlImportFailure& failure) {
        throw GmlImportError(name, bytes, failure.offset, failure.text);
    }
}

// Returns 1 when entities were added and 0 otherwise: bad zone or scale, cancelled, no coordinates
// found, or coordinates too large. With 0 neither list nor point has been touched; the report
// tells which files were left out.
int LoadGML_Multi(CMyObList& list, const std::vector<std::string>& files, int zone, CDPoint& point, double scale,
                  GmlReadReport* report, CProgressDlg* progress)
{
    GmlReadReport local;
    // Lets the code below fill a report whether or not the caller wants one. It is cleared before
    // the arguments are checked, so no result of an earlier load remains.
    GmlReadReport& r = report ? *report : local;
    r = GmlReadReport();
    if (zone < 0 || zone >= kPlaneRectangularZoneCount || !std::isfinite(scale) || scale <= 0.0)
        return 0;
    if (progress) {
        progress->SetRange(0, static_cast<int>(files.size()));
        progress->SetStep(1);
    }

    std::vector<GmlGeometry> read;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i];
        if (progress) {
            progress->SetStatus(path);
            progress->SetPos(static_cast<int>(i));
            if (progress->CheckCancelButton()) {
                // Cancelling drops what was noted so far, skipped files included, and leaves just
                // the cancelled flag.
                r = GmlReadReport();
                r.cancelled = true;
                return 0;
            }
        }
        std::error_code ec;
        std::ifstream in;
        // A directory or a missing path leaves the stream unopened; with the error code given, the
        // test reports trouble as false instead of throwing.
        if (std::filesystem::is_regular_file(path, ec))
            in.open(path, std::ios::binary);
        std::string bytes;
        if (in)
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A stream that was never opened still counts as good in the test above, so is_open has to
        // tell it from an empty file, which goes on to the parser and is refused there.
        if (!in.is_open() || in.bad()) {
            r.skipped.emplace_back(path, "GMLファイル " + path + " を開けません");
            continue;
        }
        try {
            read.push_back(ReadGmlBytes(bytes, path, zone));
        } catch (const CadFileError& e) {
            // One unreadable file does not stop the load: it is noted and the others are still
            // drawn.
            r.skipped.push_back(e);
        }
    }
    if (progress) {
        // The last chance to cancel, before any entity is made.
        progress->SetPos(static_cast<int>(files.size()));
        if (progress->CheckCancelButton()) {
            r = GmlReadReport();
            r.cancelled = true;
            return 0;
        }
    }

    // The two minima may come from different points: together they are the lower left corner of
    // the box around all files, so that neighbouring map sheets keep their places to each other.
    double minEast = std::numeric_limits<double>::infinity();
    double minNorth = std::numeric_limits<double>::infinity();
    const auto take = [&](const PlaneRectangularPoint& p) {
        minEast = std::min(minEast, p.y);
        minNorth = std::min(minNorth, p.x);
    };
    for (const GmlGeometry& g : read) {
        for (const auto& curve : g.curves)
            std::for_each(curve.begin(), curve.end(), take);
        std::for_each(g.points.begin(), g.points.end(), take);
    }
    // Still infinite when no point was taken.
    if (!std::isfinite(minEast))
        return 0; // nothing in any file

    // Paper millimetres for a metre on the ground: at a scale of 2500 it is 0.4. With the corner
    // at east 1000, north 2000, a point at y 1100, x 2050 lands at (40, 20); the axes change
    // places here, as y is the easting.
    const double mmPerMetre = 1000.0 / scale;
    const auto paper = [&](const PlaneRectangularPoint& p) {
        return CDPoint((p.y - minEast) * mmPerMetre, (p.x - minNorth) * mmPerMetre);
    };
    // Filled apart from the caller's list, so that an overflow halfway leaves that list as it was.
    CMyObList made;
    try {
        for (const GmlGeometry& g : read) {
            for (const auto& curve : g.curves) {
                auto line = std::make_unique<CLine>();
                for (const PlaneRectangularPoint& p : curve)
                    line->AddPt(paper(p));
                made.AddTail(std::move(line));
                ++r.curves;
            }
            for (const PlaneRectangularPoint& p : g.points) {
                auto mark = std::make_unique<CPointMark>();
                mark->SetPoint(0, paper(p));
                made.AddTail(std::move(mark));
                ++r.points;
            }
        }
    } catch (const CadError&) {
        // A scale so small that the millimetres overflow: nothing is added.
        r.curves = r.points = 0;
        // The files already noted as skipped stay in the report; just the counts go back to zero.
        return 0;
    }
    list.AddTailList(made);
    // The ground position of the paper's (0, 0) in metres, east first and not scaled: a paper x
    // divided by mmPerMetre plus this east gives the plane coordinate back.
    point = CDPoint(minEast, minNorth);
    return 1;
}

} // namespace tarvek::cad

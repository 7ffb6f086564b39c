/*
 * Moves a drawing between DWG files and DrawingData, with a DXF form in between on both ways. A
 * load first asks the file for its release; an AC1015 file that the driver can read becomes a
 * DxfDatabase in memory and goes to DrawingFromDxf, while the rest are converted to a DXF on disk
 * for LoadDrawingDxf. A save runs the other way: SaveDrawingDxf into a work folder, the converter,
 * then a block-wise copy to the target path and a look at the release code really written. The
 * helpers at the top turn the driver's header strings, colours, angles and dash patterns into what
 * DXF groups hold.
 */
#include "cad/drawingcontrol/engine/DrawingDwg.h"

#include "cad/drawingcontrol/engine/DrawingDxf.h"

#include "platform/cadhost/engine/DxfStroke.h"
#include "platform/dwg/DwgFile.h"

#include "common/AtomicFile.h"

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>

namespace tarvek::cad {

namespace {

namespace fs = std::filesystem;

// Cuts at the last '/' only, so "a/b.dwg" gives "b.dwg" and a path without a slash comes back
// whole. Used for the texts shown to the user.
std::string dwgdFileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// 0xRRGGBB to the nearest DXF index.
int dwgdIndex(std::uint32_t rgb)
{
    // ColorRef holds red in the low byte, so red and blue change places and green stays: 0xFF0000
    // becomes 0x0000FF.
    const ColorRef ref = ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
    return GetRGBToDxf(ref);
}

// The name must match exactly, and the first match wins. The pointer leads into d.header, so it is
// good only while d lives and its header is unchanged; null means the variable is absent.
const std::string* dwgdHeader(const dwg::DwgDrawing& d, const char* name)
{
    for (const auto& [key, value] : d.header) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// "[x,y,z]" as the driver gives a point of the header.
std::optional<dwg::DwgPoint> dwgdHeaderPoint(const dwg::DwgDrawing& d, const char* name)
{
    const std::string* v = dwgdHeader(d, name);
    if (v == nullptr || v->size() < 2 || v->front() != '[') {
        return std::nullopt;
    }
    // For "[1,2,3]" the scan starts after the bracket, and each number ends at the next ',' or
    // ']', which is then stepped over. "[1,2]" runs out of delimiters at the third number and
    // gives nothing, so a point is taken whole or not at all.
    double xyz[3] = {};
    std::size_t at = 1;
    for (double& c : xyz) {
        const std::size_t end = v->find_first_of(",]", at);
        if (end == std::string::npos) {
            return std::nullopt;
        }
        const std::optional<double> n = DxfParseNumber(std::string_view(*v).substr(at, end - at));
        if (!n) {
            return std::nullopt;
        }
        c = *n;
        at = end + 1;
    }
    return dwg::DwgPoint{xyz[0], xyz[1], xyz[2]};
}

// The driver's arc angles are in radians, while groups 50 and 51 of a DXF ARC are in degrees.
double dwgdDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// A clamped uniform knot vector for the control points (the driver gives
// the points, not the knots of the curve).
std::vector<double> dwgdKnots(std::size_t points, int degree)
{
    std::vector<double> knots;
    // Needs more points than the degree, or the unsigned subtraction wraps; the caller keeps to
    // this by capping the degree at points - 1. Five points of degree 3 give 2 spans and the knots
    // 0,0,0,0,0.5,1,1,1,1, which is points + degree + 1 = 9.
    const std::size_t spans = points - static_cast<std::size_t>(degree);
    for (int i = 0; i <= degree; ++i) {
        knots.push_back(0.0);
    }
    for (std::size_t i = 1; i < spans; ++i) {
        knots.push_back(static_cast<double>(i) / static_cast<double>(spans));
    }
    for (int i = 0; i <= degree; ++i) {
        knots.push_back(1.0);
    }
    return knots;
}

// Gives the line type name for a dash pattern, adding the line type to db the first time the
// pattern is met. Patterns are compared number by number, so equal ones share one entry. The map
// grows with each new name, which keeps DWG_1, DWG_2 and so on distinct. An empty pattern gives an
// empty name and adds nothing.
std::string dwgdDashName(const std::vector<double>& dashes, std::map<std::vector<double>, std::string>& names,
                         DxfDatabase& db)
{
    if (dashes.empty()) {
        return {};
    }
    auto it = names.find(dashes);
    if (it != names.end()) {
        return it->second;
    }
    std::string name = "DWG_" + std::to_string(names.size() + 1);
    DxfLineType lt;
    lt.name = name;
    lt.dashes = dashes;
    db.AddLineType(lt);
    names.emplace(dashes, name);
    return name;
}

} // namespace

// SaveDrawingDwg takes both the DXF kind it writes and the release code it checks from this
// answer. A release added here without a branch in dxfKind there would be converted from an AC1015
// DXF.
DwgRelease DwgReleaseOfOutputKind(int kind)
{
    switch (kind) {
    case 1:
        return DwgRelease::R2007;
    case 2:
        return DwgRelease::R2004;
    case 4:
        return DwgRelease::R13;
    default:
        return DwgRelease::R2000;
    }
}

std::unique_ptr<DxfDatabase> DxfFromDwg(const dwg::DwgDrawing& d)
{
    auto db = std::make_unique<DxfDatabase>();
    db->version = DxfVersion::AC1015;
    // Carried over because the DXF reading takes its divisor from $INSUNITS: 6 gives 1000, 5 gives
    // 10, and other values or a missing variable give 1.
    if (const std::string* units = dwgdHeader(d, "$INSUNITS"); units != nullptr) {
        DxfEntity holder;
        holder.AddInt(70, DxfLeadingInt(*units));
        db->SetHeader("$INSUNITS", holder.groups);
    }
    const std::optional<dwg::DwgPoint> extMin = dwgdHeaderPoint(d, "$EXTMIN");
    const std::optional<dwg::DwgPoint> extMax = dwgdHeaderPoint(d, "$EXTMAX");
    // Set as a pair or not at all: the DXF reading moves the real origin to (0, 0) once the two
    // corners differ in both x and y, and a lone corner would be compared with a zero point.
    if (extMin && extMax) {
        db->SetHeaderPoint3("$EXTMIN", extMin->x, extMin->y, extMin->z);
        db->SetHeaderPoint3("$EXTMAX", extMax->x, extMax->y, extMax->z);
    }
    // The height of the texts when the header has no $TEXTSIZE, or one that is not a positive
    // number.
    double textHeight = 2.5;
    if (const std::string* size = dwgdHeader(d, "$TEXTSIZE"); size != nullptr) {
        if (const std::optional<double> h = DxfParseNumber(*size); h && *h > 0.0) {
            textHeight = *h;
        }
    }

    // A layer's colour is not given apart from its entities: it is the
    // colour of its first one, so that the entities of one colour read as
    // by layer.
    std::map<std::string, int> layerColour;
    for (const dwg::DwgEntity& e : d.entities) {
        // emplace leaves an existing key alone, so the first entity of a layer decides. This pass
        // has to be complete before the layers and entities below are made, as both look their
        // colour up here.
        layerColour.emplace(e.layer, dwgdIndex(e.rgb));
    }
    for (const std::string& name : d.layers) {
        DxfLayer layer;
        layer.name = name;
        const auto it = layerColour.find(name);
        // A layer without entities has no colour to borrow and gets index 7, DXF's white or black.
        layer.color = it == layerColour.end() ? 7 : it->second;
        db->AddLayer(layer);
    }

    std::map<std::vector<double>, std::string> dashNames;
    db->entities.reserve(d.entities.size());
    for (const dwg::DwgEntity& e : d.entities) {
        DxfEntity x;
        x.layer = e.layer;
        const int index = dwgdIndex(e.rgb);
        // 256 is DXF's "by layer". If a layer's first entity has index 1, its other entities of
        // index 1 get 256 and one of index 3 keeps 3.
        x.color = index == layerColour[e.layer] ? 256 : index;
        x.lineType = dwgdDashName(e.dashes, dashNames, *db);
        const std::vector<dwg::DwgPoint>& p = e.points;
        switch (e.kind) {
        case dwg::DwgKind::Point:
            x.type = "POINT";
            x.AddPoint3(10, p[0].x, p[0].y, p[0].z);
            break;
        case dwg::DwgKind::Line:
            x.type = "LINE";
            x.AddPoint3(10, p[0].x, p[0].y, p[0].z);
            x.AddPoint3(11, p[1].x, p[1].y, p[1].z);
            break;
        case dwg::DwgKind::Circle:
            x.type = "CIRCLE";
            x.AddPoint3(10, e.centre.x, e.centre.y, e.centre.z);
            x.AddNumber(40, e.radius);
            break;
        case dwg::DwgKind::Arc:
            x.type = "ARC";
            x.AddPoint3(10, e.centre.x, e.centre.y, e.centre.z);
            x.AddNumber(40, e.radius);
            x.AddNumber(50, dwgdDegrees(e.startAngle));
            x.AddNumber(51, dwgdDegrees(e.endAngle));
            break;
        case dwg::DwgKind::Ellipse:
        case dwg::DwgKind::Polyline: {
            x.type = "LWPOLYLINE";
            // A closed outline leaves out its last point and lets flag 1 of group 70 draw the
            // closing side: 5 points are written as 4 vertices. Group 90 must state the number
            // really written.
            const std::size_t n = e.closed ? p.size() - 1 : p.size();
            x.AddInt(90, static_cast<long long>(n));
            x.AddInt(70, e.closed ? 1 : 0);
            for (std::size_t i = 0; i < n; ++i) {
                x.AddPoint(10, p[i].x, p[i].y);
            }
            break;
        }
        case dwg::DwgKind::Text:
            x.type = "TEXT";
            x.AddPoint3(10, p[0].x, p[0].y, p[0].z);
            x.AddNumber(40, textHeight);
            x.Add(1, e.text);
            break;
        case dwg::DwgKind::Solid: {
            // A filled area, which the drawing holds as a solid hatch: its
            // outline runs 1, 2, 4, 3 (the corners' order of a DWG solid).
            x.type = "HATCH";
            std::vector<dwg::DwgPoint> outline(p.begin(), p.end());
            // Only a four-cornered solid needs the swap; without it the outline would cross itself
            // like a bow tie. A triangle keeps its order.
            if (outline.size() == 4) {
                std::swap(outline[2], outline[3]);
            }
            // The order of the groups matters, since code 10 is used twice: first for the
            // elevation point, then for the vertices after the count in group 93. Between them
            // come one boundary path (91), of polyline type (92 = 2), without bulges (72) and
            // closed (73).
            x.AddPoint3(10, 0.0, 0.0, p[0].z);
            x.Add(2, "SOLID");
            x.AddInt(70, 1);
            x.AddInt(71, 0);
            x.AddInt(91, 1);
            x.AddInt(92, 2);
            x.AddInt(72, 0);
            x.AddInt(73, 1);
            x.AddInt(93, static_cast<long long>(outline.size()));
            for (const dwg::DwgPoint& c : outline) {
                x.AddPoint(10, c.x, c.y);
            }
            x.AddInt(97, 0);
            x.AddInt(75, 0);
            x.AddInt(76, 1);
            x.AddInt(98, 0);
            break;
        }
        case dwg::DwgKind::Spline: {
            x.type = "SPLINE";
            // Cubic where there are points enough, otherwise the highest degree they allow: 3
            // points give degree 2, and 2 points a straight line of degree 1 with the knots
            // 0,0,1,1.
            const int degree = static_cast<int>(std::min<std::size_t>(3, p.size() - 1));
            const std::vector<double> knots = dwgdKnots(p.size(), degree);
            x.AddInt(70, 8);
            x.AddInt(71, degree);
            x.AddInt(72, static_cast<long long>(knots.size()));
            x.AddInt(73, static_cast<long long>(p.size()));
            x.AddInt(74, 0);
            for (double k : knots) {
                x.AddNumber(40, k);
            }
            for (const dwg::DwgPoint& c : p) {
                x.AddPoint3(10, c.x, c.y, c.z);
            }
            break;
        }
        }
        if (e.thickness != 0.0 && std::isfinite(e.thickness)) {
            x.AddNumber(39, e.thickness);
        }
        db->entities.push_back(std::move(x));
    }
    return db;
}

std::unique_ptr<DrawingData> LoadDrawingDwg(const std::string& path, const DrawingData& current, double scale,
                                            const DwgExchange& exchange, CProgressDlg* progress, int* refused)
{
    std::string release;
    try {
        release = dwg::DwgReleaseOf(path);
    } catch (const dwg::DwgFileError& e) {
        throw CadFileError(path, e.what());
    }
    // A GDAL built without the driver leaves release 2000 to the converter
    // too.
    if (release == "AC1015" && dwg::DwgReaderAvailable()) {
        dwg::DwgDrawing read;
        try {
            read = dwg::ReadDwgFile(path);
        } catch (const dwg::DwgFileError& e) {
            throw CadFileError(path, e.what());
        }
        const std::unique_ptr<DxfDatabase> db = DxfFromDwg(read);
        int left = 0;
        // left counts what the DXF reading turned away; the entities the driver itself skipped
        // never reached the database, so they are added below to give the caller one total.
        std::unique_ptr<DrawingData> drawing = DrawingFromDxf(*db, current, scale, {}, &left);
        if (refused != nullptr) {
            *refused = left + read.skipped;
        }
        return drawing;
    }
    // Must stay in scope until LoadDrawingDxf has returned, because drawing.dxf lies in this
    // folder.
    const DwgWorkFolder work(exchange.temporaryFolder);
    const fs::path dxf = work.path() / "drawing.dxf";
    ConvertDwgToDxf(exchange, path, work, dxf);
    try {
        return LoadDrawingDxf(dxf.string(), current, scale, progress, refused);
    } catch (const CadLoadCancelled&) {
        // Passed on unchanged, ahead of the handler below, so that a cancelled load is not
        // reported as a failure of the file.
        throw;
    } catch (const CadFileError& e) {
        // The converter's DXF is ours to read, but the file is the user's.
        throw CadFileError(path, dwgdFileName(path) + "（変換した DXF）: " + e.what());
    }
}

std::string SaveDrawingDwg(const DrawingData& drawing, double scale, int kind, const std::string& path,
                           const DwgExchange& exchange)
{
    // Nothing is written when no converter could make the file.
    const std::optional<DwgConverter> converter = FindDwgConverter(exchange);
    if (!converter || converter->writer.empty()) {
        // Thrown before the work folder is made or the target path touched. A converter that was
        // found but has no writer ends here too.
        throw CadFileError(path, DwgNoWriterMessage(exchange));
    }
    const DwgRelease release = DwgReleaseOfOutputKind(kind);
    // The converter reads the DXF of the same release where we write one;
    // R13 from the oldest we write.
    const int dxfKind = release == DwgRelease::R2007 ? 5 : release == DwgRelease::R2004 ? 6 : 7;
    const DwgWorkFolder work(exchange.temporaryFolder);
    const fs::path dxf = work.path() / "drawing.dxf";
    // For output kind 4 the release is R13 and dxfKind 7, which DxfVersionOfOutputKind turns into
    // AC1015.
    SaveDrawingDxf(drawing, scale, dxfKind, dxf.string());
    const fs::path produced = ConvertDxfToDwg(exchange, dxf, release, work);
    std::ifstream in(produced, std::ios::binary);
    if (!in) {
        throw CadFileError(path, "DWG変換プログラムが出力ファイルを作りませんでした: " + converter->writer.string());
    }
    try {
        AtomicFile out(path);
        std::string block(1 << 16, '\0');
        while (in) {
            // The last read usually comes up short and sets the stream's fail state, yet its bytes
            // are in the block. They are therefore appended by gcount before the loop tests the
            // stream again.
            in.read(block.data(), static_cast<std::streamsize>(block.size()));
            const std::streamsize got = in.gcount();
            if (got > 0) {
                out.append(std::string_view(block.data(), static_cast<std::size_t>(got)));
            }
        }
        // The loop ends on a read error as well as at the end of the file, and only bad() tells
        // them apart. Tested before commit, so that a half-read file does not replace the user's.
        if (in.bad()) {
            throw CadFileError(path, "DWG変換プログラムの出力を読めませんでした: " + produced.string());
        }
        out.commit();
    } catch (const VbError& e) {
        throw CadFileError(path, e.what());
    }
    // Stays as it is when the saved file cannot be read back or is shorter than six bytes; it then
    // matches no release code, and the user is told.
    std::string written = "AC????";
    {
        // A DWG file begins with its release code in six characters, such as AC1015, so the file
        // itself shows what the converter made.
        std::ifstream head(path, std::ios::binary);
        char code[6] = {};
        head.read(code, sizeof code);
        if (head.gcount() == 6) {
            written.assign(code, 6);
        }
    }
    if (written == DwgReleaseCode(release)) {
        return {};
    }
    // Returned and not thrown, since the file is already in place and only its release differs
    // from the one asked for.
    return dwgdFileName(path) + " は変換プログラムが " + written + " で書きました（求めた形式は " +
           DwgReleaseCode(release) + "）。";
}

} // namespace tarvek::cad

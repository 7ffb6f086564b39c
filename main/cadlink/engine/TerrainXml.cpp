#include "main/cadlink/engine/TerrainXml.h"

#include "common/AtomicFile.h"
#include "common/CommonEvent.h"
#include "common/FileError.h"
#include "common/TextTrim.h"
#include "common/Utf8.h"
#include "common/VbError.h"
#include "common/cp932.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace tarvek::cadlink {

namespace {

using section::kAnchorageGroundLine;
using section::kFirstStrataLine;
using section::kGroundSurfaceLine;
using section::kSectionPointCount;
using section::kSlipSurfaceLine;
using section::SlopeSection;
using section::typPoint2D;

constexpr int kStratumLines = section::kLastStrataLine - section::kFirstStrataLine + 1; // 20
constexpr int kStrataPolygons = 20;                                                     // entries 0..19

// ---- Writer ------------------------------------------------------------------------

// Distinct points in the order first met; two points are one when both
// coordinates agree within 1e-6. The points are also kept ordered by x, so
// a look-up reads only the few entries whose x is near (the lowest index of
// those that match is the first equal entry of the table).
class VertexTable {
public:
    void add(const typPoint2D& p)
    {
        if (find(p) < 0) {
            points_.push_back(p);
            byX_.emplace(p.X, static_cast<int>(points_.size()) - 1);
        }
    }
    int find(const typPoint2D& p) const
    {
        const auto equal = [&](const typPoint2D& q) {
            return CommonEvent::CompareWithOperator(q.X, "=", p.X) && CommonEvent::CompareWithOperator(q.Y, "=", p.Y);
        };
        if (!std::isfinite(p.X)) {
            for (std::size_t i = 0; i < points_.size(); ++i)
                if (equal(points_[i]))
                    return static_cast<int>(i);
            return -1;
        }
        int first = -1;
        for (auto it = byX_.lower_bound(p.X - kNear); it != byX_.end() && it->first <= p.X + kNear; ++it)
            if (equal(points_[static_cast<std::size_t>(it->second)]) && (first < 0 || it->second < first))
                first = it->second;
        return first;
    }
    const std::vector<typPoint2D>& points() const { return points_; }

private:
    static constexpr double kNear = 2e-6; // wider than the tolerance; the test decides
    std::vector<typPoint2D> points_;
    std::multimap<double, int> byX_;
};

void addText(pugi::xml_node parent, const char* name, const std::string& text)
{
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(text.c_str());
}

std::string upperHex(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", value);
    return buffer;
}

std::vector<typPoint2D> linePoints(const SlopeSection& s, int line)
{
    std::vector<typPoint2D> points;
    const int count = std::clamp<int>(s.SectionLineCounts.at(line), 0, kSectionPointCount);
    for (int i = 0; i < count; ++i)
        points.push_back(s.SectionLines(i, line));
    return points;
}

const std::vector<typPoint2D>* polygonOf(const TerrainXmlExtras& extras, int entry)
{
    if (entry < static_cast<int>(extras.StrataPolygons.size()) && !extras.StrataPolygons[entry].empty())
        return &extras.StrataPolygons[entry];
    return nullptr;
}

void addFeature(pugi::xml_node root, const VertexTable& table, const char* type, const std::string& name,
                const char* colourElement, const std::string& colour, const std::vector<typPoint2D>& points,
                const std::int16_t* kinds)
{
    pugi::xml_node feature = root.append_child("FEATURE");
    addText(feature, "FEATURE_TYPE", type);
    addText(feature, "NAME", name);
    addText(feature.append_child("PROPERTY"), colourElement, colour);
    if (points.empty())
        return;
    pugi::xml_node shape = feature.append_child("SHAPE");
    for (std::size_t i = 0; i < points.size(); ++i) {
        addText(shape, "VERTEX_NUM", std::to_string(table.find(points[i])));
        if (kinds != nullptr)
            addText(shape, "ARC_TYPE", std::to_string(kinds[i]));
    }
}

// ---- Reader ------------------------------------------------------------------------

// A read that cannot go on; the text is the message's second line.
struct ReadFailure {
    std::string detail;
};

std::string_view trimmed(std::string_view s)
{
    return text::TrimAny(s, " \t\r\n");
}

std::string_view textOf(pugi::xml_node node)
{
    return trimmed(node.child_value());
}

pugi::xml_node required(const pugi::xml_document& doc, const char* path)
{
    const pugi::xpath_node found = doc.select_node(path);
    if (!found.node())
        throw ReadFailure{std::string(path + 2) + " がありません。"};
    return found.node();
}

double number(std::string_view text, const char* what)
{
    const std::string s(text);
    if (!vb::IsNumeric(s))
        throw ReadFailure{std::string(what) + " が数値ではありません: " + s};
    return vb::CDbl(s);
}

int integerIn(std::string_view text, int low, int high, const char* what)
{
    const double v = number(text, what);
    if (v != vb::Int(v) || v < low || v > high)
        throw ReadFailure{std::string(what) + " が範囲外です: " + std::string(text)};
    return static_cast<int>(v);
}

std::string upToComma(std::string_view text)
{
    return std::string(text.substr(0, text.find(',')));
}

// Fills `line` from a feature's SHAPE: the points, the kinds when the shape
// has ARC_TYPE children, the count; slots past the count are cleared.
void readLine(pugi::xml_node feature, const std::vector<typPoint2D>& vertices, SlopeSection& s, int line,
              std::array<std::int16_t, kSectionPointCount>* kinds)
{
    std::vector<int> numbers;
    std::vector<std::int16_t> arcTypes;
    const pugi::xml_node shape = feature.child("SHAPE");
    for (pugi::xml_node n = shape.child("VERTEX_NUM"); n; n = n.next_sibling("VERTEX_NUM")) {
        if (numbers.size() == static_cast<std::size_t>(kSectionPointCount))
            throw ReadFailure{"一本の線の点が501点を超えています。"};
        numbers.push_back(integerIn(textOf(n), 0, static_cast<int>(vertices.size()) - 1, "VERTEX_NUM"));
    }
    for (pugi::xml_node n = shape.child("ARC_TYPE"); n; n = n.next_sibling("ARC_TYPE"))
        arcTypes.push_back(static_cast<std::int16_t>(integerIn(textOf(n), -32768, 32767, "ARC_TYPE")));
    if (!arcTypes.empty() && arcTypes.size() != numbers.size())
        throw ReadFailure{"ARC_TYPE の数が VERTEX_NUM の数と合いません。"};

    for (int i = 0; i < kSectionPointCount; ++i)
        s.SectionLines(i, line) = i < static_cast<int>(numbers.size()) ? vertices[numbers[i]] : typPoint2D{};
    if (kinds != nullptr && !arcTypes.empty()) {
        for (int i = 0; i < kSectionPointCount; ++i)
            (*kinds)[i] = i < static_cast<int>(arcTypes.size()) ? arcTypes[i] : std::int16_t{0};
    }
    s.SectionLineCounts[line] = static_cast<std::int16_t>(numbers.size());
}

void readDocument(const pugi::xml_document& doc, TerrainXmlData& data)
{
    data.Site.DistrictName = upToComma(textOf(required(doc, "//SITE/SITE_NAME")));
    data.Site.LineName = upToComma(textOf(required(doc, "//SITE/LINE_NAME")));
    data.Site.Note = upToComma(textOf(required(doc, "//SITE/NOTE")));

    auto& range = data.Section.SectionDrawRange;
    const std::string_view area = textOf(required(doc, "//SITE/AREA"));
    range.XBoundA = number(GetField(area, ',', 1), "AREA");
    range.XBoundB = number(GetField(area, ',', 2), "AREA");
    range.YBoundA = number(GetField(area, ',', 3), "AREA");
    range.YBoundB = number(GetField(area, ',', 4), "AREA");
    const std::string_view grid = textOf(required(doc, "//SITE/GRID"));
    range.GridX = number(GetField(grid, ',', 1), "GRID");
    range.GridY = number(GetField(grid, ',', 2), "GRID");

    std::vector<typPoint2D> vertices;
    for (pugi::xml_node v : required(doc, "//VERTEX_LIST").children()) {
        if (v.type() != pugi::node_element)
            continue;
        const std::string_view text = textOf(v);
        const std::string x(trimmed(GetField(text, ',', 2)));
        const std::string y(trimmed(GetField(text, ',', 3)));
        if (!vb::IsNumeric(x) || !vb::IsNumeric(y))
            throw ReadFailure{}; // the plain message, as the exchange has always said it
        vertices.push_back({vb::CDbl(x), vb::CDbl(y)});
    }

    int stratumLines = 0;
    int strataPolygons = 0;
    for (const pugi::xpath_node& found : doc.select_nodes("//FEATURE")) {
        const pugi::xml_node feature = found.node();
        const std::string_view type = textOf(feature.child("FEATURE_TYPE"));
        if (type == "FT_GROUND") {
            readLine(feature, vertices, data.Section, kGroundSurfaceLine, nullptr);
        } else if (type == "FT_SLIDE") {
            readLine(feature, vertices, data.Section, kSlipSurfaceLine, &data.Section.SlipPointKinds);
        } else if (type == "FT_TEITYAKU") {
            readLine(feature, vertices, data.Section, kAnchorageGroundLine, &data.Section.AnchorageLinePointKinds);
        } else if (type == "FT_STRATUM_LINE") {
            if (stratumLines == kStratumLines)
                throw ReadFailure{"地層線が20本を超えています。"};
            readLine(feature, vertices, data.Section, kFirstStrataLine + stratumLines, nullptr);
            ++stratumLines;
        } else if (type == "FT_STRATUM_POLYGON") {
            if (strataPolygons == kStrataPolygons)
                throw ReadFailure{"地層が20を超えています。"};
            data.Section.StrataSettings.SoilClass[strataPolygons] = SoilClassCode(textOf(feature.child("NAME")));
            ++strataPolygons;
        }
    }
}

Message failureMessage(std::string detail)
{
    Message m;
    m.text = std::string(kTerrainReadFailed);
    if (!detail.empty())
        m.text += "\n" + detail;
    m.icon = MessageIcon::Exclamation;
    return m;
}

// The file's bytes as UTF-8: CP932 unless the declaration names UTF-8.
std::optional<std::string> asUtf8(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, std::min<std::size_t>(bytes.size(), 100));
    const auto declarationEnd = head.find("?>");
    std::string declaration(head.substr(0, declarationEnd == std::string_view::npos ? 0 : declarationEnd));
    std::transform(declaration.begin(), declaration.end(), declaration.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool utf8Declared = declaration.find("utf-8") != std::string::npos;
    if (utf8Declared || bytes.starts_with("\xEF\xBB\xBF")) {
        if (!utf8::isWellFormed(bytes))
            return std::nullopt;
        return std::string(bytes);
    }
    try {
        return cp932::toUtf8(bytes);
    } catch (const cp932::ConversionError&) {
        return std::nullopt;
    }
}

} // namespace

// ---- Public ------------------------------------------------------------------------

std::string_view GetField(std::string_view text, char separator, int n)
{
    for (int i = 1; i < n; ++i) {
        const auto pos = text.find(separator);
        if (pos == std::string_view::npos)
            break;
        text.remove_prefix(pos + 1);
    }
    return text.substr(0, text.find(separator));
}

std::int16_t SoilClassCode(std::string_view name)
{
    for (std::int16_t code = 1; code <= 10; ++code)
        if (section::SoilClassName(code) == name)
            return code;
    return 0;
}

std::string_view SoilClassNameOrUnset(std::int16_t code)
{
    const std::string_view name = section::SoilClassName(code);
    return name.empty() ? std::string_view("未設定") : name;
}

std::string TerrainXmlBytes(const SlopeSection& s, const TerrainXmlExtras& extras)
{
    std::vector<std::vector<typPoint2D>> lines(section::kLastStrataLine + 1);
    for (int line = 0; line <= section::kLastStrataLine; ++line)
        lines[line] = linePoints(s, line);

    VertexTable table;
    for (int line = 0; line <= section::kLastStrataLine; ++line)
        for (const auto& p : lines[line])
            table.add(p);
    for (int k = 0; k < kStrataPolygons; ++k) {
        if (s.StrataSettings.SoilClass[k] < 1)
            continue;
        if (const auto* polygon = polygonOf(extras, k))
            for (const auto& p : *polygon)
                table.add(p);
    }

    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "shift_jis";
    pugi::xml_node root = doc.append_child("TAVIK_APP_COMMON_DATASTRUCTURE");
    addText(root, "FILE_VERSION", "1.00");
    pugi::xml_node app = root.append_child("APPLICATION");
    addText(app, "APP_NAME", "TARVEK");
    char version[32];
    std::snprintf(version, sizeof version, "%d.%02d", extras.VersionMajor, extras.VersionMinor);
    addText(app, "APP_VER", version);

    const auto& range = s.SectionDrawRange;
    pugi::xml_node site = root.append_child("SITE");
    addText(site, "SITE_NAME", extras.Site.DistrictName);
    addText(site, "LINE_NAME", extras.Site.LineName);
    addText(site, "NOTE", extras.Site.Note);
    addText(site, "AREA",
            vb::CStr(std::min(range.XBoundA, range.XBoundB)) + "," + vb::CStr(std::max(range.XBoundA, range.XBoundB)) +
                "," + vb::CStr(std::min(range.YBoundA, range.YBoundB)) + "," +
                vb::CStr(std::max(range.YBoundA, range.YBoundB)));
    const std::string gridPair = vb::CStr(range.GridX) + "," + vb::CStr(range.GridY);
    addText(site, "GRID", gridPair + "," + gridPair);

    pugi::xml_node vertexList = root.append_child("VERTEX_LIST");
    for (std::size_t i = 0; i < table.points().size(); ++i) {
        const auto& p = table.points()[i];
        addText(vertexList, "VERTEX",
                std::to_string(i) + "," + vb::Format(p.X, "0.000") + "," + vb::Format(p.Y, "0.000"));
    }

    addFeature(root, table, "FT_GROUND", "地表面", "LINE_COLOR", "000000", lines[kGroundSurfaceLine], nullptr);
    addFeature(root, table, "FT_SLIDE", "すべり面", "LINE_COLOR", "0000FF", lines[kSlipSurfaceLine],
               s.SlipPointKinds.data());
    addFeature(root, table, "FT_TEITYAKU", "定着地盤", "LINE_COLOR", "000000", lines[kAnchorageGroundLine],
               s.AnchorageLinePointKinds.data());
    for (int n = 1; n <= kStratumLines; ++n) {
        const auto& points = lines[kFirstStrataLine + n - 1];
        if (!points.empty())
            addFeature(root, table, "FT_STRATUM_LINE", std::to_string(n) + "地層線", "LINE_COLOR", "000000", points,
                       nullptr);
    }
    for (int k = 0; k < kStrataPolygons; ++k) {
        const std::int16_t code = s.StrataSettings.SoilClass[k];
        if (code < 1)
            continue;
        const auto* polygon = polygonOf(extras, k);
        const std::uint32_t colour =
            code <= 10 ? extras.SoilClassColours[static_cast<std::size_t>(code)] : extras.SoilClassColours[0];
        addFeature(root, table, "FT_STRATUM_POLYGON", std::string(SoilClassNameOrUnset(code)), "PAINT_COLOR",
                   upperHex(colour), polygon != nullptr ? *polygon : std::vector<typPoint2D>{}, nullptr);
    }

    std::string utf8;
    struct Writer : pugi::xml_writer {
        std::string* out;
        void write(const void* data, std::size_t size) override { out->append(static_cast<const char*>(data), size); }
    } writer;
    writer.out = &utf8;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    try {
        return cp932::fromUtf8(utf8);
    } catch (const cp932::ConversionError& e) {
        throw VbError(VbError::kInvalidArgument, std::string("Shift-JISで書けない文字があります: ") + e.what());
    }
}

void WriteTerrainXml(const std::filesystem::path& path, const SlopeSection& section, const TerrainXmlExtras& extras)
{
    const std::string bytes = TerrainXmlBytes(section, extras);
    // A missing folder is made, one level only, as the exchange always did.
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::exists(folder, ec) &&
        std::filesystem::is_directory(folder.parent_path(), ec))
        std::filesystem::create_directory(folder, ec);
    AtomicFile::write(path, bytes);
}

TerrainReadResult ReadTerrainXmlBytes(std::string_view bytes, TerrainXmlData& data)
{
    TerrainReadResult result;
    const std::optional<std::string> text = asUtf8(bytes);
    if (!text) {
        result.Failure = failureMessage("文字コードが Shift-JIS ではありません。");
        return result;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        // The parser's own reason, as the exchange has always shown it.
        result.Failure.text = std::string(parsed.description()) + " (offset " + std::to_string(parsed.offset) + ")";
        return result;
    }
    TerrainXmlData copy = data;
    try {
        readDocument(doc, copy);
    } catch (const ReadFailure& failure) {
        result.Failure = failureMessage(failure.detail);
        return result;
    } catch (const pugi::xpath_exception& e) {
        result.Failure = failureMessage(e.what());
        return result;
    }
    data = std::move(copy);
    result.Ok = true;
    return result;
}

TerrainReadResult ReadTerrainXml(const std::filesystem::path& path, TerrainXmlData& data)
{
    std::string bytes;
    try {
        bytes = readFileBytes(path);
    } catch (const VbError& e) {
        TerrainReadResult result;
        result.Failure.text = e.what();
        return result;
    }
    return ReadTerrainXmlBytes(bytes, data);
}

} // namespace tarvek::cadlink

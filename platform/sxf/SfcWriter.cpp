#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SfcSyntax.h"
#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfNumbers.h"
#include "platform/sxf/SxfRules.h"

#include "common/AtomicFile.h"
#include "common/VbError.h"
#include "common/cp932.h"

#include <ctime>
#include <stdexcept>

namespace tarvek::sxf {

namespace {

constexpr std::string_view kEol = "\r\n";

// A text as the bytes between \' and \': CP932, at most 256 bytes, and
// nothing a reader would take for the string's end.
std::string stringBytes(std::string_view utf8)
{
    std::string bytes;
    try {
        bytes = cp932::fromUtf8(utf8);
    } catch (const cp932::ConversionError&) {
        throw std::invalid_argument("the text \"" + std::string(utf8) + "\" has a character Shift-JIS lacks");
    }
    if (bytes.size() > kMaxTextBytes) {
        throw std::invalid_argument("the text \"" + std::string(utf8) + "\" is longer than 256 bytes in Shift-JIS");
    }
    // A byte 0x5C before a quote reads as the string's end to readers that
    // look for it byte by byte, a kanji's second byte included.
    if (bytes.find("\\'") != std::string::npos) {
        throw std::invalid_argument("the text \"" + std::string(utf8) +
                                    "\" holds a backslash or yen sign before a quote");
    }
    if (bytes.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("the text \"" + std::string(utf8) + "\" holds a line break");
    }
    bool lastSingleBackslash = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (cp932::isLeadByte(b) && i + 1 < bytes.size()) {
            lastSingleBackslash = false;
            ++i;
            continue;
        }
        lastSingleBackslash = (b == 0x5C);
    }
    if (lastSingleBackslash) {
        throw std::invalid_argument("the text \"" + std::string(utf8) + "\" ends with a backslash or yen sign");
    }
    return bytes;
}

// Appends a record's parameters.
class WriteFields {
public:
    explicit WriteFields(std::string& out) : out_(out) {}

    void integer(const int& v) { quoted(std::to_string(v)); }
    void length(const double& v) { quoted(formatLength(v)); }
    void angle(const double& v) { quoted(formatAngle(v)); }
    void ratio(const double& v) { quoted(formatAngle(v)); }
    void text(const std::string& v)
    {
        comma();
        out_ += "\\'";
        out_ += stringBytes(v);
        out_ += "\\'";
    }
    void points(const std::vector<SxfPoint>& pts, int)
    {
        integer(static_cast<int>(pts.size()));
        comma();
        out_ += "'(";
        for (std::size_t i = 0; i < pts.size(); ++i) {
            out_ += (i ? "," : "") + formatLength(pts[i].x);
        }
        out_ += ")'";
        comma();
        out_ += "'(";
        for (std::size_t i = 0; i < pts.size(); ++i) {
            out_ += (i ? "," : "") + formatLength(pts[i].y);
        }
        out_ += ")'";
    }
    void lengths(const std::vector<double>& values)
    {
        integer(static_cast<int>(values.size()));
        comma();
        out_ += "'(";
        for (std::size_t i = 0; i < values.size(); ++i) {
            out_ += (i ? "," : "") + formatLength(values[i]);
        }
        out_ += ")'";
    }
    void patterns(const std::vector<HatchPattern>& ps)
    {
        integer(static_cast<int>(ps.size()));
        for (const HatchPattern& p : ps) {
            comma();
            out_ += "'(" + std::to_string(p.color) + "," + std::to_string(p.type) + "," + std::to_string(p.width) +
                    "," + formatLength(p.x) + "," + formatLength(p.y) + "," + formatLength(p.spacing) + "," +
                    formatAngle(p.angle) + ")'";
        }
    }
    void boundary(const HatchBoundary& b)
    {
        integer(b.outline);
        integer(static_cast<int>(b.holes.size()));
        comma();
        out_ += "'(";
        for (std::size_t i = 0; i < b.holes.size(); ++i) {
            out_ += (i ? "," : "") + std::to_string(b.holes[i]);
        }
        out_ += ")'";
    }

private:
    void comma()
    {
        if (!first_) {
            out_ += ',';
        }
        first_ = false;
    }
    void quoted(const std::string& s)
    {
        comma();
        out_ += '\'';
        out_ += s;
        out_ += '\'';
    }

    std::string& out_;
    bool first_ = true;
};

class Writer {
public:
    // The header apart from the document's, so that a save gives the file
    // its own name and time without copying the whole drawing.
    Writer(const SxfDocument& doc, const SxfHeader& header) : doc_(doc), header_(header) {}

    std::string run()
    {
        if (const auto breach = checkDocument(doc_)) {
            throw VbError(VbError::kInvalidArgument, "The drawing cannot be written as SXF: " +
                                                         describePlace(breach->place, doc_) + ": " + breach->what);
        }
        // A feature-comment file, whatever the drawing was read from: a
        // header naming another mode is refused by every reader of the file.
        SxfHeader header = header_;
        header.mode = "feature_mode";
        try {
            out_ = writeHeader(header, kEol, "        ");
        } catch (const std::invalid_argument& e) {
            throw VbError(VbError::kInvalidArgument, std::string("The drawing cannot be written as SXF: ") + e.what());
        }
        using Area = SxfPlace::Area;
        for (std::size_t i = 0; i < doc_.preColours.size(); ++i) {
            table(sfc::PreColourRecord{doc_.preColours[i]}, {Area::PreColour, static_cast<int>(i), -1});
        }
        for (std::size_t i = 0; i < doc_.userColours.size(); ++i) {
            table(sfc::UserColourRecord{doc_.userColours[i]}, {Area::UserColour, static_cast<int>(i), -1});
        }
        for (std::size_t i = 0; i < doc_.preLineTypes.size(); ++i) {
            table(sfc::PreLineTypeRecord{doc_.preLineTypes[i]}, {Area::PreLineType, static_cast<int>(i), -1});
        }
        for (std::size_t i = 0; i < doc_.userLineTypes.size(); ++i) {
            table(sfc::UserLineTypeRecord{doc_.userLineTypes[i]}, {Area::UserLineType, static_cast<int>(i), -1});
        }
        for (std::size_t i = 0; i < doc_.widths.size(); ++i) {
            table(sfc::WidthRecord{doc_.widths[i]}, {Area::Width, static_cast<int>(i), -1});
        }
        for (std::size_t i = 0; i < doc_.fonts.size(); ++i) {
            table(sfc::FontRecord{doc_.fonts[i]}, {Area::Font, static_cast<int>(i), -1});
        }
        for (std::size_t a = 0; a < doc_.assemblies.size(); ++a) {
            const SxfAssembly& as = doc_.assemblies[a];
            const int at = static_cast<int>(a);
            members(as.members, Area::Assembly, at);
            if (as.kind == SxfAssembly::Kind::CompositeCurve) {
                table(sfc::CurveRecord{as.color, as.type, as.width, as.flag}, {Area::Assembly, at, -1});
            } else {
                table(sfc::FigureRecord{as.name, as.figureKind}, {Area::Assembly, at, -1});
            }
        }
        members(doc_.sheet.members, Area::Sheet, 0);
        table(sheetRecord(), {Area::Sheet, 0, -1});
        for (std::size_t i = 0; i < doc_.layers.size(); ++i) {
            table(sfc::LayerRecord{doc_.layers[i].name, doc_.layers[i].shown ? 1 : 0},
                  {Area::Layer, static_cast<int>(i), -1});
        }
        out_ += "ENDSEC;";
        out_ += kEol;
        out_ += "END-ISO-10303-21;";
        out_ += kEol;
        return std::move(out_);
    }

private:
    // Standard papers are written at their size as oriented; free paper as given.
    sfc::SheetRecord sheetRecord() const
    {
        const SxfSheet& s = doc_.sheet;
        sfc::SheetRecord r{s.name, s.paper, s.orient, s.width, s.height};
        if (s.paper >= 0 && s.paper <= 4) {
            const PaperSize size = kPaperSizes[static_cast<std::size_t>(s.paper)];
            r.width = s.orient == 1 ? size.longSide : size.shortSide;
            r.height = s.orient == 1 ? size.shortSide : size.longSide;
        }
        return r;
    }

    template <class T> void table(const T& record, const SxfPlace& place) { record1(record, place); }

    template <class T> void record1(const T& record, const SxfPlace& place)
    {
        const std::string_view name = T::kName;
        out_ += kEol;
        out_ += sfc::startMarker(name);
        out_ += kEol;
        out_ += '#';
        out_ += std::to_string(nextId_);
        nextId_ += 10;
        out_ += " = ";
        out_ += name;
        out_ += '(';
        try {
            WriteFields fields(out_);
            T::fields(record, fields);
        } catch (const std::invalid_argument& e) {
            throw VbError(VbError::kInvalidArgument,
                          "The drawing cannot be written as SXF: " + describePlace(place, doc_) + ": " + e.what());
        }
        out_ += ')';
        out_ += kEol;
        out_ += sfc::endMarker(name);
        out_ += kEol;
    }

    void members(const std::vector<SxfFeature>& list, SxfPlace::Area area, int index)
    {
        for (std::size_t m = 0; m < list.size(); ++m) {
            std::visit([&](const auto& f) { record1(f, SxfPlace{area, index, static_cast<int>(m)}); }, list[m]);
        }
    }

    const SxfDocument& doc_;
    const SxfHeader& header_;
    std::string out_;
    long long nextId_ = 10;
};

} // namespace

std::string writeSfc(const SxfDocument& doc)
{
    return Writer(doc, doc.header).run();
}

void saveSfc(const std::filesystem::path& path, const SxfDocument& doc)
{
    const SxfHeader header = headerForSave(doc.header, path);
    AtomicFile::write(path, Writer(doc, header).run());
}

} // namespace tarvek::sxf

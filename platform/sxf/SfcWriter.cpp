#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SfcSyntax.h"
#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfNumbers.h"
#include "platform/sxf/SxfRules.h"

#include "common/AtomicFile.h"
#include "common/VbError.h"
#include "common/cp932.h"

#include <charconv>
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

// The numbers straight into the file's text, without a text of their own
// each: a large drawing writes millions.
void putInteger(std::string& out, int v)
{
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
}
void putLength(std::string& out, double v)
{
    char buffer[kMaxNumberChars];
    out.append(buffer, writeLength(buffer, v));
}
void putAngle(std::string& out, double v)
{
    char buffer[kMaxNumberChars];
    out.append(buffer, writeAngle(buffer, v));
}

// Appends a record's parameters.
class WriteFields {
public:
    explicit WriteFields(std::string& out) : out_(out) {}

    void integer(const int& v)
    {
        open();
        putInteger(out_, v);
        out_ += '\'';
    }
    void length(const double& v)
    {
        open();
        putLength(out_, v);
        out_ += '\'';
    }
    void angle(const double& v)
    {
        open();
        putAngle(out_, v);
        out_ += '\'';
    }
    void ratio(const double& v) { angle(v); }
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
            if (i != 0) {
                out_ += ',';
            }
            putLength(out_, pts[i].x);
        }
        out_ += ")'";
        comma();
        out_ += "'(";
        for (std::size_t i = 0; i < pts.size(); ++i) {
            if (i != 0) {
                out_ += ',';
            }
            putLength(out_, pts[i].y);
        }
        out_ += ")'";
    }
    void lengths(const std::vector<double>& values)
    {
        integer(static_cast<int>(values.size()));
        comma();
        out_ += "'(";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i != 0) {
                out_ += ',';
            }
            putLength(out_, values[i]);
        }
        out_ += ")'";
    }
    void patterns(const std::vector<HatchPattern>& ps)
    {
        integer(static_cast<int>(ps.size()));
        for (const HatchPattern& p : ps) {
            comma();
            out_ += "'(";
            putInteger(out_, p.color);
            out_ += ',';
            putInteger(out_, p.type);
            out_ += ',';
            putInteger(out_, p.width);
            out_ += ',';
            putLength(out_, p.x);
            out_ += ',';
            putLength(out_, p.y);
            out_ += ',';
            putLength(out_, p.spacing);
            out_ += ',';
            putAngle(out_, p.angle);
            out_ += ")'";
        }
    }
    void boundary(const HatchBoundary& b)
    {
        integer(b.outline);
        integer(static_cast<int>(b.holes.size()));
        comma();
        out_ += "'(";
        for (std::size_t i = 0; i < b.holes.size(); ++i) {
            if (i != 0) {
                out_ += ',';
            }
            putInteger(out_, b.holes[i]);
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
    // The comma before a quoted value and its opening quote.
    void open()
    {
        comma();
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

    // The whole file as one text.
    std::string run()
    {
        start();
        body();
        return std::move(out_);
    }

    // The whole file into the file at `path` a block at a time, never held
    // whole; what the drawing cannot be written for is found before the
    // file is made.
    void run(const std::filesystem::path& path)
    {
        start();
        AtomicFile file(path);
        file_ = &file;
        out_.reserve(kBlock + kBlock / 4);
        body();
        file.append(out_);
        file.commit();
    }

private:
    // What a save hands to its file at once.
    static constexpr std::size_t kBlock = 256 * 1024;

    void start()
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
    }

    void body()
    {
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
    }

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
        // Records are whole when one begins: the block so far goes to the
        // file.
        if (file_ != nullptr && out_.size() >= kBlock) {
            file_->append(out_);
            out_.clear();
        }
        out_ += kEol;
        out_ += sfc::startMarker(name);
        out_ += kEol;
        out_ += '#';
        char id[24];
        out_.append(id, std::to_chars(id, id + sizeof id, nextId_).ptr);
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
    AtomicFile* file_ = nullptr; // a save's file, written as out_ fills
    long long nextId_ = 10;
};

} // namespace

std::string writeSfc(const SxfDocument& doc)
{
    return Writer(doc, doc.header).run();
}

void saveSfc(const std::filesystem::path& path, const SxfDocument& doc)
{
    // Into the file a block at a time, never held whole.
    const SxfHeader header = headerForSave(doc.header, path);
    Writer(doc, header).run(path);
}

} // namespace tarvek::sxf

#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SfcSyntax.h"
#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfNumbers.h"
#include "platform/sxf/SxfRules.h"

#include "common/FileError.h"
#include "common/VbError.h"
#include "common/cp932.h"

#include <cmath>
#include <deque>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvek::sxf {

namespace {

// A file beyond this is no drawing: refused before anything is held for it.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 31;

std::string_view trim(std::string_view s)
{
    const std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) {
        return {};
    }
    const std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// What the record's faults throw; the reader adds the file and the place.
struct RecordFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Param {
    bool isString = false;
    std::string_view text;
};

// Splits "p1,p2,…" of a record. A \'…\' string is walked one CP932
// character at a time, so a kanji whose second byte is 0x5C does not end it.
std::vector<Param> splitParams(std::string_view s)
{
    std::vector<Param> params;
    std::size_t i = 0;
    if (s.empty()) {
        return params;
    }
    while (true) {
        if (i < s.size() && s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\'') {
            const std::size_t begin = i + 2;
            std::size_t k = begin;
            while (true) {
                if (k >= s.size()) {
                    throw RecordFault("parameter " + std::to_string(params.size() + 1) +
                                      ": a string that is not closed");
                }
                const auto b = static_cast<unsigned char>(s[k]);
                if (b == '\\' && k + 1 < s.size() && s[k + 1] == '\'') {
                    break;
                }
                k += (cp932::isLeadByte(b) && k + 1 < s.size()) ? 2 : 1;
            }
            params.push_back({true, s.substr(begin, k - begin)});
            i = k + 2;
        } else if (i < s.size() && s[i] == '\'') {
            const std::size_t end = s.find('\'', i + 1);
            if (end == std::string_view::npos) {
                throw RecordFault("parameter " + std::to_string(params.size() + 1) + ": a value that is not closed");
            }
            params.push_back({false, s.substr(i + 1, end - i - 1)});
            i = end + 1;
        } else {
            throw RecordFault("parameter " + std::to_string(params.size() + 1) + ": not in quotes");
        }
        if (i == s.size()) {
            return params;
        }
        if (s[i] != ',') {
            throw RecordFault("parameter " + std::to_string(params.size()) + ": '" + std::string(1, s[i]) +
                              "' where a comma belongs");
        }
        ++i;
    }
}

// "(v1,v2,…)" split at commas; the count is checked against `expected`
// before anything is held for the values.
std::vector<std::string_view> splitList(std::string_view s, std::size_t expected, std::string_view what)
{
    if (s.size() < 2 || s.front() != '(' || s.back() != ')') {
        throw RecordFault(std::string(what) + " is not a list in parentheses");
    }
    const std::string_view body = s.substr(1, s.size() - 2);
    std::size_t count = body.empty() ? 0 : 1;
    for (char c : body) {
        count += (c == ',') ? 1 : 0;
    }
    if (count != expected) {
        throw RecordFault(std::string(what) + " has " + std::to_string(count) + " values where " +
                          std::to_string(expected) + " are declared");
    }
    std::vector<std::string_view> items;
    items.reserve(count);
    std::size_t at = 0;
    while (count > 0 && at <= body.size()) {
        const std::size_t next = std::min(body.find(',', at), body.size());
        items.push_back(body.substr(at, next - at));
        at = next + 1;
    }
    return items;
}

double realValue(std::string_view s, std::string_view what)
{
    const auto v = parseReal(s);
    if (!v) {
        throw RecordFault(std::string(what) + ": \"" + std::string(s) + "\" is not a number");
    }
    if (std::fabs(*v) >= kMaxMagnitude) {
        throw RecordFault(std::string(what) + ": " + std::string(s) + " is beyond any drawing");
    }
    return *v;
}

int integerValue(std::string_view s, std::string_view what)
{
    const auto v = parseInteger(s);
    if (!v) {
        throw RecordFault(std::string(what) + ": \"" + std::string(s) + "\" is not an integer");
    }
    return *v;
}

// Takes a record's parameters into the typed fields, in order.
class ReadFields {
public:
    explicit ReadFields(const std::vector<Param>& params) : params_(params) {}

    void integer(int& v)
    {
        const std::string_view s = plain();
        v = integerValue(s, where());
    }
    void length(double& v) { v = real(); }
    void angle(double& v) { v = real(); }
    void ratio(double& v) { v = real(); }
    void text(std::string& v)
    {
        const Param& p = next();
        if (p.text.size() > kMaxTextBytes) {
            throw RecordFault(where() + ": a text of " + std::to_string(p.text.size()) + " bytes (256 at most)");
        }
        try {
            v = cp932::toUtf8(p.text);
        } catch (const cp932::ConversionError&) {
            throw RecordFault(where() + ": a text that is not Shift-JIS");
        }
    }
    void points(std::vector<SxfPoint>& pts, int least)
    {
        int n = 0;
        integer(n);
        const std::string countAt = where();
        if (n < least) {
            throw RecordFault(countAt + ": " + std::to_string(n) + " points (at least " + std::to_string(least) + ")");
        }
        const std::string_view xs = plain();
        const std::vector<std::string_view> x = splitList(xs, static_cast<std::size_t>(n), where());
        const std::string xAt = where();
        const std::string_view ys = plain();
        const std::vector<std::string_view> y = splitList(ys, static_cast<std::size_t>(n), where());
        const std::string yAt = where();
        pts.resize(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < pts.size(); ++i) {
            pts[i].x = realValue(x[i], xAt);
            pts[i].y = realValue(y[i], yAt);
        }
    }
    void lengths(std::vector<double>& values)
    {
        int n = 0;
        integer(n);
        if (n < 0) {
            throw RecordFault(where() + ": a count below 0");
        }
        const std::string_view list = plain();
        const std::vector<std::string_view> items = splitList(list, static_cast<std::size_t>(n), where());
        values.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            values[i] = realValue(items[i], where());
        }
    }
    void patterns(std::vector<HatchPattern>& ps)
    {
        int n = 0;
        integer(n);
        // The caller checked the count against the parameters.
        ps.resize(static_cast<std::size_t>(n));
        for (HatchPattern& p : ps) {
            const std::string_view tuple = plain();
            const std::vector<std::string_view> t = splitList(tuple, 7, where());
            p.color = integerValue(t[0], where());
            p.type = integerValue(t[1], where());
            p.width = integerValue(t[2], where());
            p.x = realValue(t[3], where());
            p.y = realValue(t[4], where());
            p.spacing = realValue(t[5], where());
            p.angle = realValue(t[6], where());
        }
    }
    void boundary(HatchBoundary& b)
    {
        integer(b.outline);
        int n = 0;
        integer(n);
        if (n < 0) {
            throw RecordFault(where() + ": a count of holes below 0");
        }
        const std::string_view list = plain();
        const std::vector<std::string_view> items = splitList(list, static_cast<std::size_t>(n), where());
        b.holes.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            b.holes[i] = integerValue(items[i], where());
        }
    }

private:
    const Param& next()
    {
        // The count was checked before; this guards the fields themselves.
        if (at_ >= params_.size()) {
            throw RecordFault("fewer parameters than the feature has");
        }
        return params_[at_++];
    }
    std::string_view plain()
    {
        const Param& p = next();
        if (p.isString) {
            throw RecordFault(where() + ": a string where a number belongs");
        }
        return p.text;
    }
    double real()
    {
        const std::string_view s = plain();
        return realValue(s, where());
    }
    std::string where() const { return "parameter " + std::to_string(at_); }

    const std::vector<Param>& params_;
    std::size_t at_ = 0;
};

template <class T> T parseFields(const std::vector<Param>& params, std::string_view name)
{
    std::size_t expected = static_cast<std::size_t>(sfc::fieldCount<T>());
    if constexpr (std::is_same_v<T, FillHatching>) {
        // layer, pattern count, the patterns, and the boundary's three
        if (params.size() >= 2 && !params[1].isString) {
            const auto n = parseInteger(params[1].text);
            if (!n || *n < 1 || *n > static_cast<int>(kMaxHatchPatterns)) {
                throw RecordFault("parameter 2: a hatching needs 1 to 4 patterns");
            }
            expected += static_cast<std::size_t>(*n);
        }
    }
    if (params.size() != expected) {
        throw RecordFault(std::to_string(params.size()) + " parameters where " + std::string(name) + " has " +
                          std::to_string(expected));
    }
    T value{};
    ReadFields fields(params);
    T::fields(value, fields);
    return value;
}

struct Record {
    int line = 0;
    long long id = 0;
    std::string_view name;
    std::vector<Param> params;
};

using MemberParser = SxfFeature (*)(const std::vector<Param>&, std::string_view);

template <class T> SxfFeature parseMember(const std::vector<Param>& params, std::string_view name)
{
    return parseFields<T>(params, name);
}

template <class... T> std::unordered_map<std::string_view, MemberParser> memberParsers(std::variant<T...>*)
{
    return {{T::kName, &parseMember<T>}...};
}

const std::unordered_map<std::string_view, MemberParser>& parsers()
{
    static const auto map = memberParsers(static_cast<SxfFeature*>(nullptr));
    return map;
}

class Reader {
public:
    Reader(std::string_view bytes, std::string_view fileName) : bytes_(bytes), file_(fileName) {}

    SxfDocument run()
    {
        if (bytes_.size() > kMaxFileBytes) {
            fail(0, "the file is larger than any drawing (" + std::to_string(bytes_.size()) + " bytes)");
        }
        splitLines();
        std::size_t i = 0;
        auto nextLine = [&]() -> std::pair<int, std::string_view> {
            while (i < lines_.size() && lines_[i].empty()) {
                ++i;
            }
            if (i >= lines_.size()) {
                return {0, {}};
            }
            const int number = static_cast<int>(i) + 1;
            return {number, lines_[i++]};
        };
        auto [firstLine, first] = nextLine();
        if (first != "ISO-10303-21;") {
            fail(firstLine, "not an SXF file (it does not begin with ISO-10303-21;)");
        }
        auto [headerLine, header] = nextLine();
        if (header != "HEADER;") {
            fail(headerLine, "HEADER; does not follow ISO-10303-21;");
        }
        std::string headerText;
        const int headerStart = headerLine + 1;
        // Where each line begins in the joined text, to name the line of a
        // fault the header's parser finds.
        std::vector<std::pair<std::size_t, int>> headerLines;
        while (true) {
            auto [n, line] = nextLine();
            if (n == 0) {
                fail(0, "the file ends inside its header");
            }
            if (line == "ENDSEC;") {
                break;
            }
            if (headerText.size() > 65536) {
                fail(n, "a header of more than 64 KiB");
            }
            headerLines.emplace_back(headerText.size(), n);
            headerText += line;
        }
        try {
            doc_.header = parseHeader(headerText);
        } catch (const StepTextFault& e) {
            int line = headerStart;
            for (const auto& [offset, number] : headerLines) {
                if (offset <= e.offset()) {
                    line = number;
                }
            }
            fail(line, std::string("the header: ") + e.what());
        }
        if (doc_.header.mode == "AP202_mode") {
            fail(headerStart, "a STEP AP202 file, not a feature-comment file");
        }
        auto [dataLine, data] = nextLine();
        if (data != "DATA;") {
            fail(dataLine, "DATA; does not follow the header");
        }
        while (true) {
            auto [n, line] = nextLine();
            if (n == 0) {
                fail(0, "the file ends inside its DATA section (no ENDSEC;)");
            }
            if (line == "ENDSEC;") {
                break;
            }
            if (line != "/*SXF" && line != "/*SXF3" && line != "/*SXF3.1") {
                fail(n, "\"" + std::string(line.substr(0, 40)) + "\" outside a feature comment");
            }
            std::string text;
            int recordLine = 0;
            while (true) {
                if (i >= lines_.size()) {
                    fail(n, "the feature comment begun here does not end");
                }
                const std::string_view inner = lines_[i++];
                if (inner == "SXF*/" || inner == "SXF3*/" || inner == "SXF3.1*/") {
                    break;
                }
                if (inner.starts_with("/*SXF") || inner == "ENDSEC;") {
                    fail(n, "the feature comment begun here does not end");
                }
                if (recordLine == 0 && !inner.empty()) {
                    recordLine = static_cast<int>(i);
                }
                text += inner;
            }
            record(recordLine != 0 ? recordLine : n, std::move(text));
        }
        auto [endLine, end] = nextLine();
        if (end != "END-ISO-10303-21;") {
            fail(endLine, "END-ISO-10303-21; does not follow the DATA section");
        }
        auto [afterLine, after] = nextLine();
        if (afterLine != 0) {
            fail(afterLine, "text after END-ISO-10303-21;");
        }
        finish();
        return std::move(doc_);
    }

private:
    [[noreturn]] void fail(int line, const std::string& what) const
    {
        std::string message = "SXF file " + std::string(file_);
        if (line > 0) {
            message += ", line " + std::to_string(line);
        } else {
            message += ", at its end";
        }
        throw VbError(VbError::kInvalidFileFormat, message + ": " + what);
    }

    [[noreturn]] void failRecord(int line, long long id, std::string_view name, const std::string& what) const
    {
        fail(line, "#" + std::to_string(id) + " " + std::string(name) + ": " + what);
    }

    void splitLines()
    {
        std::size_t at = 0;
        while (at < bytes_.size()) {
            const std::size_t end = std::min(bytes_.find('\n', at), bytes_.size());
            lines_.push_back(trim(bytes_.substr(at, end - at)));
            at = end + 1;
        }
    }

    // "#<id> = <name>(<parameters>)"
    void record(int line, std::string text)
    {
        texts_.push_back(std::move(text));
        const std::string_view s = texts_.back();
        if (s.empty() || s[0] != '#') {
            fail(line, "a feature record that does not begin with #");
        }
        const std::size_t eq = s.find('=');
        if (eq == std::string_view::npos) {
            fail(line, "a feature record without =");
        }
        const auto id = parseInteger(trim(s.substr(1, eq - 1)));
        if (!id || *id <= 0) {
            fail(line, "a feature record whose number is not a whole number above 0");
        }
        // A record is named by its number: two of one number are a file
        // pieced together or damaged, not a drawing.
        if (const auto [earlier, fresh] = recordLines_.try_emplace(*id, line); !fresh) {
            fail(line, "#" + std::to_string(*id) + ": a record number used twice (first on line " +
                           std::to_string(earlier->second) + ")");
        }
        const std::size_t open = s.find('(', eq);
        if (open == std::string_view::npos || s.back() != ')') {
            fail(line, "#" + std::to_string(*id) + ": a feature record without its parameters in parentheses");
        }
        const std::string_view name = trim(s.substr(eq + 1, open - eq - 1));
        std::vector<Param> params;
        try {
            params = splitParams(s.substr(open + 1, s.size() - open - 2));
        } catch (const RecordFault& e) {
            failRecord(line, *id, name, e.what());
        }
        take(Record{line, *id, name, std::move(params)});
    }

    template <class T> T fields(const Record& r)
    {
        try {
            return parseFields<T>(r.params, r.name);
        } catch (const RecordFault& e) {
            failRecord(r.line, r.id, r.name, e.what());
        }
    }

    void take(const Record& r)
    {
        const std::string_view n = r.name;
        if (n == sfc::LayerRecord::kName) {
            const auto l = fields<sfc::LayerRecord>(r);
            if (l.flag != 0 && l.flag != 1) {
                failRecord(r.line, r.id, n, "a shown flag other than 0 or 1");
            }
            doc_.layers.push_back({l.name, l.flag == 1});
            lines_of_.layers.push_back(r);
            return;
        }
        if (n == sfc::PreColourRecord::kName) {
            doc_.preColours.push_back(fields<sfc::PreColourRecord>(r).name);
            lines_of_.preColours.push_back(r);
            return;
        }
        if (n == sfc::UserColourRecord::kName) {
            doc_.userColours.push_back(fields<sfc::UserColourRecord>(r).rgb);
            lines_of_.userColours.push_back(r);
            return;
        }
        if (n == sfc::PreLineTypeRecord::kName) {
            doc_.preLineTypes.push_back(fields<sfc::PreLineTypeRecord>(r).name);
            lines_of_.preLineTypes.push_back(r);
            return;
        }
        if (n == sfc::UserLineTypeRecord::kName) {
            doc_.userLineTypes.push_back(fields<sfc::UserLineTypeRecord>(r).type);
            lines_of_.userLineTypes.push_back(r);
            return;
        }
        if (n == sfc::WidthRecord::kName) {
            doc_.widths.push_back(fields<sfc::WidthRecord>(r).width);
            lines_of_.widths.push_back(r);
            return;
        }
        if (n == sfc::FontRecord::kName) {
            doc_.fonts.push_back(fields<sfc::FontRecord>(r).name);
            lines_of_.fonts.push_back(r);
            return;
        }
        // Every table may stand anywhere, layers after the sheet too; nothing else may follow it.
        if (sheetRead_) {
            failRecord(r.line, r.id, n, "a feature after the sheet (the sheet is the last assembly)");
        }
        if (n == sfc::SheetRecord::kName) {
            const auto s = fields<sfc::SheetRecord>(r);
            SxfSheet& sheet = doc_.sheet;
            sheet.name = s.name;
            sheet.paper = s.paper;
            sheet.orient = s.orient;
            sheet.width = s.width;
            sheet.height = s.height;
            // A standard paper's size is its own, whatever numbers stand beside it.
            if (s.paper >= 0 && s.paper <= 4) {
                const PaperSize size = kPaperSizes[static_cast<std::size_t>(s.paper)];
                sheet.width = s.orient == 1 ? size.longSide : size.shortSide;
                sheet.height = s.orient == 1 ? size.shortSide : size.longSide;
            }
            sheet.members = std::move(pending_);
            lines_of_.sheetMembers = std::move(pendingRecords_);
            lines_of_.sheet = r;
            pending_.clear();
            pendingRecords_.clear();
            sheetRead_ = true;
            return;
        }
        if (n == sfc::FigureRecord::kName || n == sfc::CurveRecord::kName) {
            SxfAssembly a;
            if (n == sfc::FigureRecord::kName) {
                const auto f = fields<sfc::FigureRecord>(r);
                a.kind = SxfAssembly::Kind::Figure;
                a.name = f.name;
                a.figureKind = f.kind;
            } else {
                const auto c = fields<sfc::CurveRecord>(r);
                a.kind = SxfAssembly::Kind::CompositeCurve;
                a.color = c.color;
                a.type = c.type;
                a.width = c.width;
                a.flag = c.flag;
            }
            a.members = std::move(pending_);
            pending_.clear();
            doc_.assemblies.push_back(std::move(a));
            lines_of_.assemblies.push_back(r);
            lines_of_.members.push_back(std::move(pendingRecords_));
            pendingRecords_.clear();
            return;
        }
        const auto parser = parsers().find(n);
        if (parser == parsers().end()) {
            failRecord(r.line, r.id, n, "not a feature of SXF level 2");
        }
        try {
            pending_.push_back(parser->second(r.params, n));
        } catch (const RecordFault& e) {
            failRecord(r.line, r.id, n, e.what());
        }
        pendingRecords_.push_back(Where{r.line, r.id, n});
    }

    struct Where {
        int line = 0;
        long long id = 0;
        std::string_view name;
        Where() = default;
        Where(int l, long long i, std::string_view n) : line(l), id(i), name(n) {}
        Where(const Record& r) : line(r.line), id(r.id), name(r.name) {} // NOLINT: a record's place
    };

    void finish()
    {
        if (!sheetRead_) {
            if (!pending_.empty()) {
                const Where& w = pendingRecords_.front();
                failRecord(w.line, w.id, w.name, "a feature that no assembly closes (the file has no sheet)");
            }
            fail(0, "the file has no drawing_sheet_feature");
        }
        const auto breach = checkDocument(doc_);
        if (!breach) {
            return;
        }
        using Area = SxfPlace::Area;
        const SxfPlace& p = breach->place;
        auto at = [](const std::vector<Where>& list, int index) {
            return list.at(static_cast<std::size_t>(
                std::min<std::size_t>(static_cast<std::size_t>(index), list.empty() ? 0 : list.size() - 1)));
        };
        Where w;
        switch (p.area) {
        case Area::Layer:
            w = at(lines_of_.layers, p.index);
            break;
        case Area::PreColour:
            w = at(lines_of_.preColours, p.index);
            break;
        case Area::UserColour:
            w = at(lines_of_.userColours, p.index);
            break;
        case Area::PreLineType:
            w = at(lines_of_.preLineTypes, p.index);
            break;
        case Area::UserLineType:
            w = at(lines_of_.userLineTypes, p.index);
            break;
        case Area::Width:
            w = at(lines_of_.widths, p.index);
            break;
        case Area::Font:
            w = at(lines_of_.fonts, p.index);
            break;
        case Area::Assembly:
            w = p.member >= 0 ? at(lines_of_.members.at(static_cast<std::size_t>(p.index)), p.member)
                              : at(lines_of_.assemblies, p.index);
            break;
        case Area::Sheet:
            w = p.member >= 0 ? at(lines_of_.sheetMembers, p.member) : lines_of_.sheet;
            break;
        }
        failRecord(w.line, w.id, w.name, breach->what);
    }

    std::string_view bytes_;
    std::string_view file_;
    std::vector<std::string_view> lines_;
    std::deque<std::string> texts_;                  // the records' views point into these
    std::unordered_map<long long, int> recordLines_; // each record number and its line
    SxfDocument doc_;
    std::vector<SxfFeature> pending_;
    std::vector<Where> pendingRecords_;
    bool sheetRead_ = false;
    struct {
        std::vector<Where> layers, preColours, userColours, preLineTypes, userLineTypes, widths, fonts, assemblies;
        std::vector<std::vector<Where>> members;
        std::vector<Where> sheetMembers;
        Where sheet;
    } lines_of_;
};

} // namespace

SxfDocument readSfc(std::string_view bytes, std::string_view fileName)
{
    return Reader(bytes, fileName).run();
}

SxfDocument loadSfc(const std::filesystem::path& path)
{
    const std::string bytes = readFileBytes(path);
    return readSfc(bytes, path.string());
}

} // namespace tarvek::sxf

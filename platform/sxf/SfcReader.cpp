#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SfcSyntax.h"
#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfNumbers.h"
#include "platform/sxf/SxfRules.h"

#include "common/FileError.h"
#include "common/VbError.h"
#include "common/cp932.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvek::sxf {

namespace {

// A file beyond this is no drawing: refused before anything is held for it.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 31;

constexpr bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && blank(s[b])) {
        ++b;
    }
    while (e > b && blank(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

// "parameter <n>", the place a fault names; made only for the message.
std::string parameterAt(std::size_t n)
{
    return "parameter " + std::to_string(n);
}

// What the record's faults throw; the reader adds the file and the place.
struct RecordFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Param {
    bool isString = false;
    std::string_view text;
};

// Splits "p1,p2,…" of a record into `params`, which a reader keeps from
// one record to the next. A \'…\' string is walked one CP932 character at
// a time, so a kanji whose second byte is 0x5C does not end it.
void splitParams(std::string_view s, std::vector<Param>& params)
{
    params.clear();
    std::size_t i = 0;
    if (s.empty()) {
        return;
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
            return;
        }
        if (s[i] != ',') {
            throw RecordFault("parameter " + std::to_string(params.size()) + ": '" + std::string(1, s[i]) +
                              "' where a comma belongs");
        }
        ++i;
    }
}

// "(v1,v2,…)" of parameter `at` split at commas into `items`, which a
// reader keeps from one list to the next; the count is checked against
// `expected` before anything is held for the values.
void splitList(std::string_view s, std::size_t expected, std::size_t at, std::vector<std::string_view>& items)
{
    if (s.size() < 2 || s.front() != '(' || s.back() != ')') {
        throw RecordFault(parameterAt(at) + " is not a list in parentheses");
    }
    const std::string_view body = s.substr(1, s.size() - 2);
    std::size_t count = body.empty() ? 0 : 1;
    for (char c : body) {
        count += (c == ',') ? 1 : 0;
    }
    if (count != expected) {
        throw RecordFault(parameterAt(at) + " has " + std::to_string(count) + " values where " +
                          std::to_string(expected) + " are declared");
    }
    items.clear();
    std::size_t from = 0;
    while (count > 0 && from <= body.size()) {
        const std::size_t next = std::min(body.find(',', from), body.size());
        items.push_back(body.substr(from, next - from));
        from = next + 1;
    }
}

// A value of parameter `at`.
double realValue(std::string_view s, std::size_t at)
{
    const auto v = parseReal(s);
    if (!v) {
        throw RecordFault(parameterAt(at) + ": \"" + std::string(s) + "\" is not a number");
    }
    if (std::fabs(*v) >= kMaxMagnitude) {
        throw RecordFault(parameterAt(at) + ": " + std::string(s) + " is beyond any drawing");
    }
    return *v;
}

int integerValue(std::string_view s, std::size_t at)
{
    const auto v = parseInteger(s);
    if (!v) {
        throw RecordFault(parameterAt(at) + ": \"" + std::string(s) + "\" is not an integer");
    }
    return *v;
}

// The lists of a record split, kept from one record to the next so that a
// hundred thousand features do not each allocate their own.
struct ListScratch {
    std::vector<std::string_view> first, second;
};

// Takes a record's parameters into the typed fields, in order.
class ReadFields {
public:
    ReadFields(const std::vector<Param>& params, ListScratch& lists) : params_(params), lists_(lists) {}

    void integer(int& v)
    {
        const std::string_view s = plain();
        v = integerValue(s, at_);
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
        if (n < least) {
            throw RecordFault(where() + ": " + std::to_string(n) + " points (at least " + std::to_string(least) + ")");
        }
        std::vector<std::string_view>& x = lists_.first;
        std::vector<std::string_view>& y = lists_.second;
        const std::string_view xs = plain();
        const std::size_t xAt = at_;
        splitList(xs, static_cast<std::size_t>(n), xAt, x);
        const std::string_view ys = plain();
        const std::size_t yAt = at_;
        splitList(ys, static_cast<std::size_t>(n), yAt, y);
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
        std::vector<std::string_view>& items = lists_.first;
        splitList(list, static_cast<std::size_t>(n), at_, items);
        values.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            values[i] = realValue(items[i], at_);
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
            std::vector<std::string_view>& t = lists_.first;
            splitList(tuple, 7, at_, t);
            p.color = integerValue(t[0], at_);
            p.type = integerValue(t[1], at_);
            p.width = integerValue(t[2], at_);
            p.x = realValue(t[3], at_);
            p.y = realValue(t[4], at_);
            p.spacing = realValue(t[5], at_);
            p.angle = realValue(t[6], at_);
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
        std::vector<std::string_view>& items = lists_.first;
        splitList(list, static_cast<std::size_t>(n), at_, items);
        b.holes.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            b.holes[i] = integerValue(items[i], at_);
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
        return realValue(s, at_);
    }
    std::string where() const { return parameterAt(at_); }

    const std::vector<Param>& params_;
    ListScratch& lists_;
    std::size_t at_ = 0;
};

template <class T> T parseFields(const std::vector<Param>& params, std::string_view name, ListScratch& lists)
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
    ReadFields fields(params, lists);
    T::fields(value, fields);
    return value;
}

struct Record {
    int line = 0;
    long long id = 0;
    std::string_view name; // in the record's text, which lasts only while it is read
    const std::vector<Param>& params;
};

using MemberParser = SxfFeature (*)(const std::vector<Param>&, std::string_view, ListScratch&);

template <class T> SxfFeature parseMember(const std::vector<Param>& params, std::string_view name, ListScratch& lists)
{
    return parseFields<T>(params, name, lists);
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

// The file's lines one after another: of bytes held in memory, or of a file
// read a block at a time and never held whole. A line of a file lasts only
// until the next is taken; one of bytes in memory as long as they do.
class LineSource {
public:
    explicit LineSource(std::string_view bytes) : bytes_(bytes), size_(bytes.size()), atEnd_(true) {}
    LineSource(int fd, std::size_t size, const std::filesystem::path& path) : fd_(fd), size_(size), path_(&path) {}

    bool stable() const { return fd_ < 0; }
    // The bytes in memory, whole.
    std::string_view whole() const { return bytes_; }
    // The file's size as it was opened.
    std::size_t size() const { return size_; }

    bool done()
    {
        if (at_ >= bytes_.size() && !atEnd_) {
            more();
        }
        return at_ >= bytes_.size();
    }

    // The next line, without its line feed.
    std::string_view take()
    {
        std::size_t searched = at_;
        while (true) {
            const char* from = bytes_.data() + searched;
            const auto* nl = searched < bytes_.size()
                                 ? static_cast<const char*>(std::memchr(from, '\n', bytes_.size() - searched))
                                 : nullptr;
            if (nl != nullptr || atEnd_) {
                const std::size_t end = nl == nullptr ? bytes_.size() : static_cast<std::size_t>(nl - bytes_.data());
                const std::string_view line = bytes_.substr(at_, end - at_);
                at_ = end + 1;
                return line;
            }
            searched = bytes_.size() - at_;
            more();
        }
    }

private:
    // Moves what is not taken yet to the front of the window and reads a
    // block behind it; a line longer than the window widens it.
    void more()
    {
        constexpr std::size_t kBlock = 256 * 1024;
        const std::size_t kept = at_ < bytes_.size() ? bytes_.size() - at_ : 0;
        if (kept > 0 && at_ > 0) {
            std::memmove(window_.data(), window_.data() + at_, kept);
        }
        at_ = 0;
        if (window_.size() < kept + kBlock) {
            window_.resize(std::max(kept + kBlock, window_.size() * 2));
        }
        std::size_t held = kept;
        while (true) {
            const ssize_t got = ::read(fd_, window_.data() + held, window_.size() - held);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw fileError(errno, "ファイルを読めません", *path_);
            }
            if (got == 0) {
                atEnd_ = true;
            }
            held += static_cast<std::size_t>(got);
            break;
        }
        bytes_ = std::string_view(window_.data(), held);
    }

    std::string_view bytes_;
    std::size_t at_ = 0; // where the next line begins in bytes_
    int fd_ = -1;
    std::size_t size_ = 0;
    const std::filesystem::path* path_ = nullptr;
    std::string window_;
    bool atEnd_ = false;
};

// The sheet's members are gathered in `Pending`: a vector for a document
// read whole, a queue for a load that takes them out one by one.
template <class Pending> class Reader {
public:
    Reader(LineSource& source, std::string_view fileName, Pending* sheetMembers = nullptr)
        : source_(source), file_(fileName), sheetMembers_(sheetMembers)
    {
    }

    SxfDocument run()
    {
        if (source_.size() > kMaxFileBytes) {
            fail(0, "the file is larger than any drawing (" + std::to_string(source_.size()) + " bytes)");
        }
        if constexpr (std::is_same_v<Pending, std::vector<SxfFeature>>) {
            reserveFeatures();
        }
        // The file's lines are taken one after another, never listed: a
        // line's number is the count taken.
        auto nextLine = [&]() -> std::pair<int, std::string_view> {
            while (!linesDone()) {
                const std::string_view line = takeLine();
                if (!line.empty()) {
                    return {lineCount_, line};
                }
            }
            return {0, {}};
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
            // A record on one line, as every writer puts it, is read where
            // it stands; one of several lines is joined.
            std::string_view single;
            int pieces = 0;
            int recordLine = 0;
            while (true) {
                if (linesDone()) {
                    fail(n, "the feature comment begun here does not end");
                }
                const std::string_view inner = takeLine();
                if (inner == "SXF*/" || inner == "SXF3*/" || inner == "SXF3.1*/") {
                    break;
                }
                if (inner.starts_with("/*SXF") || inner == "ENDSEC;") {
                    fail(n, "the feature comment begun here does not end");
                }
                if (inner.empty()) {
                    continue;
                }
                if (recordLine == 0) {
                    recordLine = lineCount_;
                }
                // A line of a file read a block at a time is gone when the
                // next is taken: the record is kept while its end is sought.
                if (pieces == 0 && source_.stable()) {
                    single = inner;
                } else if (pieces == 0) {
                    joined_.assign(inner);
                    single = joined_;
                } else {
                    if (pieces == 1 && source_.stable()) {
                        joined_.assign(single);
                    }
                    joined_ += inner;
                }
                ++pieces;
            }
            record(recordLine != 0 ? recordLine : n, pieces <= 1 ? single : std::string_view(joined_));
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
    struct Where {
        int line = 0;
        long long id = 0;
        std::string_view name;
        Where() = default;
        Where(int l, long long i, std::string_view n) : line(l), id(i), name(n) {}
    };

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

    bool linesDone() { return source_.done(); }

    // The next line, its blanks at both ends left out.
    std::string_view takeLine()
    {
        const std::string_view line = trim(source_.take());
        ++lineCount_;
        return line;
    }

    // The features are held once, at their place: a vector grown by
    // doubling would hold a large drawing's twice over while it moves them.
    // Each begins a comment, so the comments are as many as the features
    // and records of the file together; room not used is never touched.
    // No feature's record is shorter than kLeastRecordBytes, so a file whose
    // texts hold the marker does not reserve beyond its size; room the
    // system will not give is left to grow as the features are read, so that a
    // damaged file is still refused with its place, not for want of memory.
    void reserveFeatures()
    {
        if (!source_.stable()) {
            return;
        }
        const std::string_view bytes_ = source_.whole();
        constexpr std::string_view kStart = "/*SXF";
        constexpr std::size_t kLeastRecordBytes = 48;
        std::size_t count = 0;
        for (std::size_t at = bytes_.find(kStart); at != std::string_view::npos;
             at = bytes_.find(kStart, at + kStart.size())) {
            ++count;
        }
        count = std::min(count, bytes_.size() / kLeastRecordBytes + 1);
        try {
            pending_.reserve(count);
            pendingRecords_.reserve(count);
        } catch (const std::bad_alloc&) {
            pending_.shrink_to_fit();
        }
    }

    // "#<id> = <name>(<parameters>)"
    void record(int line, std::string_view s)
    {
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
        if (const int earlier = noteRecord(*id, line); earlier != 0) {
            fail(line, "#" + std::to_string(*id) + ": a record number used twice (first on line " +
                           std::to_string(earlier) + ")");
        }
        const std::size_t open = s.find('(', eq);
        if (open == std::string_view::npos || s.back() != ')') {
            fail(line, "#" + std::to_string(*id) + ": a feature record without its parameters in parentheses");
        }
        const std::string_view name = trim(s.substr(eq + 1, open - eq - 1));
        try {
            splitParams(s.substr(open + 1, s.size() - open - 2), params_);
        } catch (const RecordFault& e) {
            failRecord(line, *id, name, e.what());
        }
        take(Record{line, *id, name, params_});
    }

    template <class T> T fields(const Record& r)
    {
        try {
            return parseFields<T>(r.params, r.name, lists_);
        } catch (const RecordFault& e) {
            failRecord(r.line, r.id, r.name, e.what());
        }
    }

    // A record's place kept for the checks at the end, named by the
    // feature's own name: the record's text is gone by then.
    template <class T> static Where placeOf(const Record& r) { return Where{r.line, r.id, T::kName}; }

    void take(const Record& r)
    {
        const std::string_view n = r.name;
        if (n == sfc::LayerRecord::kName) {
            const auto l = fields<sfc::LayerRecord>(r);
            if (l.flag != 0 && l.flag != 1) {
                failRecord(r.line, r.id, n, "a shown flag other than 0 or 1");
            }
            doc_.layers.push_back({l.name, l.flag == 1});
            lines_of_.layers.push_back(placeOf<sfc::LayerRecord>(r));
            return;
        }
        if (n == sfc::PreColourRecord::kName) {
            doc_.preColours.push_back(fields<sfc::PreColourRecord>(r).name);
            lines_of_.preColours.push_back(placeOf<sfc::PreColourRecord>(r));
            return;
        }
        if (n == sfc::UserColourRecord::kName) {
            doc_.userColours.push_back(fields<sfc::UserColourRecord>(r).rgb);
            lines_of_.userColours.push_back(placeOf<sfc::UserColourRecord>(r));
            return;
        }
        if (n == sfc::PreLineTypeRecord::kName) {
            doc_.preLineTypes.push_back(fields<sfc::PreLineTypeRecord>(r).name);
            lines_of_.preLineTypes.push_back(placeOf<sfc::PreLineTypeRecord>(r));
            return;
        }
        if (n == sfc::UserLineTypeRecord::kName) {
            doc_.userLineTypes.push_back(fields<sfc::UserLineTypeRecord>(r).type);
            lines_of_.userLineTypes.push_back(placeOf<sfc::UserLineTypeRecord>(r));
            return;
        }
        if (n == sfc::WidthRecord::kName) {
            doc_.widths.push_back(fields<sfc::WidthRecord>(r).width);
            lines_of_.widths.push_back(placeOf<sfc::WidthRecord>(r));
            return;
        }
        if (n == sfc::FontRecord::kName) {
            doc_.fonts.push_back(fields<sfc::FontRecord>(r).name);
            lines_of_.fonts.push_back(placeOf<sfc::FontRecord>(r));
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
            if constexpr (std::is_same_v<Pending, std::vector<SxfFeature>>) {
                sheet.members = std::move(pending_);
            } else {
                *sheetMembers_ = std::move(pending_);
            }
            lines_of_.sheetMembers = std::move(pendingRecords_);
            lines_of_.sheet = placeOf<sfc::SheetRecord>(r);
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
            // An assembly's members are taken out at their count; the room
            // for the features stays for the next.
            if constexpr (std::is_same_v<Pending, std::vector<SxfFeature>>) {
                a.members.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
            } else {
                a.members.reserve(pending_.size());
                while (!pending_.empty()) {
                    a.members.push_back(pending_.take_front());
                }
            }
            pending_.clear();
            doc_.assemblies.push_back(std::move(a));
            lines_of_.assemblies.push_back(n == sfc::FigureRecord::kName ? placeOf<sfc::FigureRecord>(r)
                                                                         : placeOf<sfc::CurveRecord>(r));
            lines_of_.members.emplace_back(pendingRecords_.begin(), pendingRecords_.end());
            pendingRecords_.clear();
            return;
        }
        const auto parser = parsers().find(n);
        if (parser == parsers().end()) {
            failRecord(r.line, r.id, n, "not a feature of SXF level 2");
        }
        try {
            pending_.push_back(parser->second(r.params, n, lists_));
        } catch (const RecordFault& e) {
            failRecord(r.line, r.id, n, e.what());
        }
        pendingRecords_.push_back(Where{r.line, r.id, parser->first});
    }

    void finish()
    {
        if (!sheetRead_) {
            if (!pending_.empty()) {
                const Where& w = pendingRecords_.front();
                failRecord(w.line, w.id, w.name, "a feature that no assembly closes (the file has no sheet)");
            }
            fail(0, "the file has no drawing_sheet_feature");
        }
        std::optional<SxfBreach> breach;
        if constexpr (std::is_same_v<Pending, std::vector<SxfFeature>>) {
            breach = checkDocument(doc_);
        } else {
            breach = checkDocument(doc_, *sheetMembers_);
        }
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

    // The line of an earlier record of this number, 0 for a number new
    // to the file; the record noted. A writer numbers its records rising,
    // so that a number above the last is new without a look, and the
    // numbers noted stay in order for the look a number out of order needs:
    // a hundred thousand records are not a hundred thousand entries of a
    // hash table.
    int noteRecord(long long id, int line)
    {
        if (risingRecords_.empty() || id > risingRecords_.back().first) {
            risingRecords_.emplace_back(id, line);
            return 0;
        }
        const auto it = std::lower_bound(risingRecords_.begin(), risingRecords_.end(), id,
                                         [](const std::pair<long long, int>& r, long long n) { return r.first < n; });
        if (it != risingRecords_.end() && it->first == id) {
            return it->second;
        }
        if (const auto [earlier, fresh] = otherRecords_.try_emplace(id, line); !fresh) {
            return earlier->second;
        }
        return 0;
    }

    LineSource& source_;
    std::string_view file_;
    Pending* sheetMembers_; // where a queue's members go
    int lineCount_ = 0;     // the lines taken
    std::string joined_;    // a record of several lines
    std::vector<Param> params_;
    ListScratch lists_;
    // Each record number and its line: those above every number before
    // in the order read (a writer's own order), the others apart.
    std::vector<std::pair<long long, int>> risingRecords_;
    std::unordered_map<long long, int> otherRecords_;
    SxfDocument doc_;
    Pending pending_;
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
    LineSource source(bytes);
    return Reader<std::vector<SxfFeature>>(source, fileName).run();
}

SxfDocument loadSfc(const std::filesystem::path& path)
{
    const std::string bytes = readFileBytes(path);
    return readSfc(bytes, path.string());
}

SxfDocument loadSfc(const std::filesystem::path& path, std::string_view fileName, SxfMemberQueue& sheetMembers)
{
    const ReadOnlyFile file(path);
    sheetMembers.clear();
    LineSource source(file.fd(), file.size(), path);
    return Reader<SxfMemberQueue>(source, fileName, &sheetMembers).run();
}

} // namespace tarvek::sxf

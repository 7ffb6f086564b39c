#include "cad/drawcommands/engine/imports/CsvPolyline.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tarvek::cad::draw {

namespace {

// What the C library's %lf and a blank in its pattern skip: the white-space
// characters of the "C" locale (LF never reaches a line).
bool csvPolylineIsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void csvPolylineSkipSpaces(std::string_view text, std::size_t& at)
{
    while (at < text.size() && csvPolylineIsSpace(text[at]))
        ++at;
}

// One number at `at` as %lf takes it (an optional sign, then a decimal
// number); false for none or one that is not finite.
bool csvPolylineNumber(std::string_view text, std::size_t& at, double& value)
{
    csvPolylineSkipSpaces(text, at);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // from_chars takes no sign of its own past this point: a second sign
    // ("+-1", "--1") is no number, as for the C library.
    if (at >= text.size() || text[at] == '+' || text[at] == '-')
        return false;
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    double read = 0.0;
    const auto [end, error] = std::from_chars(first, last, read, std::chars_format::general);
    if (error != std::errc() || !std::isfinite(read))
        return false;
    at += static_cast<std::size_t>(end - first);
    value = negative ? -read : read;
    return true;
}

} // namespace

bool ReadCsvPolylinePoint(std::string_view line, CDPoint& point)
{
    std::size_t at = 0;
    double x = 0.0;
    double y = 0.0;
    if (!csvPolylineNumber(line, at, x))
        return false;
    csvPolylineSkipSpaces(line, at);
    if (at >= line.size() || line[at] != ',')
        return false;
    ++at;
    if (!csvPolylineNumber(line, at, y))
        return false;
    point = CDPoint(x, y);
    return true;
}

CsvPolylineRead ReadCsvPolyline(std::string_view bytes)
{
    CsvPolylineRead read;
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    int lineNumber = 0;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (lf != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        ++lineNumber;
        CDPoint point;
        if (!ReadCsvPolylinePoint(line, point)) {
            read.points.clear();
            read.badLine = lineNumber;
            return read;
        }
        read.points.push_back(point);
    }
    read.readable = true;
    return read;
}

CDPoint CsvPolylinePaperPoint(const CDPoint& real, const CDPoint& reference, const CDPoint& paperAt, double scale)
{
    return CDPoint((real.x - reference.x) / scale * 1000.0 + paperAt.x,
                   (real.y - reference.y) / scale * 1000.0 + paperAt.y);
}

} // namespace tarvek::cad::draw

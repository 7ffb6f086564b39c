#include "cad/slopecommands/engine/slopearea/SlopeAreaTable.h"

#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"
#include "cad/slopecommands/engine/slopearea/SlopeAreaTableParts.h"

#include "platform/cadcore/Geometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

namespace tarvek::cad::slope {

namespace slope_table {

bool slopeTableBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string slopeTableFixed(double value, int decimals)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) {
        return {};
    }
    return std::string(buf, res.ptr);
}

std::string slopeTableInt(int value)
{
    return std::to_string(value);
}

std::string slopeTableFormat(const char* format, int value)
{
    char buf[200];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string slopeTableFormat(const char* format, int a, int b)
{
    char buf[200];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

// A side as the block keeps it: an empty or unreadable cell is "not set".
double slopeTableSide(const std::string& text)
{
    double v = SlopeCellNumber(text);
    return v == kSlopeEmpty ? -1.0 : v;
}

bool slopeTableSidesSound(double a, double b, double c)
{
    return a >= 0 && b > 0 && c >= 0;
}

} // namespace slope_table

// --- cell texts ------------------------------------------------------------------

SlopeCellTable::SlopeCellTable(int cols, int rows)
    : cols_(cols), rows_(rows), cells_(static_cast<size_t>(cols + 1) * (rows + 1))
{
}

void SlopeCellTable::SetRows(int rows)
{
    rows = std::max(rows, 0);
    cells_.resize(static_cast<size_t>(cols_ + 1) * (rows + 1));
    rows_ = rows;
}

const std::string& SlopeCellTable::Text(int col, int row) const
{
    static const std::string empty;
    if (col < 0 || col > cols_ || row < 0 || row > rows_) {
        return empty;
    }
    return cells_[static_cast<size_t>(row) * (cols_ + 1) + col];
}

void SlopeCellTable::SetText(int col, int row, std::string text)
{
    if (col < 0 || col > cols_ || row < 0 || row > rows_) {
        return;
    }
    cells_[static_cast<size_t>(row) * (cols_ + 1) + col] = std::move(text);
}

double SlopeCellNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && slope_table::slopeTableBlank(text[i])) {
        ++i;
    }
    if (i == text.size()) {
        return kSlopeEmpty;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.')) {
        return 0.0; // atof reads no number: 0 (inf and nan are no lengths)
    }
    double v = 0.0;
    auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        v = HUGE_VAL;
    } else if (res.ec != std::errc()) {
        v = 0.0;
    }
    if (!std::isfinite(v)) {
        v = 0.0;
    }
    return negative ? -v : v;
}

int SlopeCellFlag(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && slope_table::slopeTableBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long v = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        v = std::min<long long>(v * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
        ++i;
    }
    v = negative ? -v : v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

std::string SlopeSideText(double value)
{
    std::string s = slope_table::slopeTableFixed(value, 3);
    if (s.size() < 8) {
        s.insert(0, 8 - s.size(), ' ');
    }
    return s;
}

std::string SlopePointText(double value)
{
    return slope_table::slopeTableFixed(value, 3);
}

double SlopePreviewAngle(int x, int y, int w, int h)
{
    double cx = w / 2.0;
    double cy = h / 2.0;
    return std::atan2(cy - y, x - cx);
}

} // namespace tarvek::cad::slope

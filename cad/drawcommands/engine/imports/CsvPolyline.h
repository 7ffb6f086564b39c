#pragma once
// The CSV polyline files CSVから連続線追加 reads: text, one point a line,
// the real-world x and y in metres as two decimal numbers with a comma
// between them (spaces allowed either side), anything after the second
// number ignored; no header. Reading is byte-exact and locale-free: lines
// end at LF (a CR before it dropped, as a text-mode read does), a leading
// UTF-8 byte order mark is dropped, and the line break ending the last line
// makes no empty line after it.
//
// A file is taken whole or refused whole: a line that does not give two
// numbers (an empty line, a header, a line without the comma) or gives a
// number that is not finite (inf, nan, one beyond the doubles) refuses it.

#include "platform/cadcore/CDPoint.h"

#include <string_view>
#include <vector>

namespace tarvek::cad::draw {

// What the command says for a refused file.
inline constexpr const char* kCsvPolylineUnreadable = "読み込めないファイル形式です。";

struct CsvPolylineRead {
    // True when every line gave a point.
    bool readable = false;
    // The points in file order, real metres; empty when refused.
    std::vector<CDPoint> points;
    // The first line (1-based) that refused the file; 0 when readable.
    int badLine = 0;
};

// Reads a whole file's bytes.
CsvPolylineRead ReadCsvPolyline(std::string_view bytes);

// The two numbers of one line (without its line break) as "%lf ,%lf" reads
// them: spaces before each number and before the comma skipped; false
// unless both are there and finite.
bool ReadCsvPolylinePoint(std::string_view line, CDPoint& point);

// A point read in real metres on the paper: R, the real point that lies at
// the paper point P, and the scale denominator s (above 0):
// ((x - R.x) / s x 1000 + P.x, (y - R.y) / s x 1000 + P.y) mm.
CDPoint CsvPolylinePaperPoint(const CDPoint& real, const CDPoint& reference, const CDPoint& paperAt, double scale);

} // namespace tarvek::cad::draw

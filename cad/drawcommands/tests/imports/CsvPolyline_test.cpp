// The CSV polyline reader: what a file gives, line by line, and what
// refuses it.
#include "cad/drawcommands/engine/imports/CsvPolyline.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvek::cad::draw {
namespace {

// badLine counts from 1 and is 0 for a readable file. A refused file expects no points, even those
// from good lines before the bad one.
struct CsvReaderRow {
    const char* name;
    std::string bytes;
    bool readable;
    std::vector<std::pair<double, double>> points;
    int badLine;
};

TEST(CsvPolylineReaderTest, FilesAreTakenOrRefusedWhole)
{
    const CsvReaderRow rows[] = {
        {"one point", "12.5,-3\n", true, {{12.5, -3}}, 0},
        {"spaces either side of the comma", "12.5 , -3\n1 ,2\n3, 4\n", true, {{12.5, -3}, {1, 2}, {3, 4}}, 0},
        {"leading spaces and tabs", "  \t7,\t 8\n", true, {{7, 8}}, 0},
        {"a third number is ignored", "1,2,3\n", true, {{1, 2}}, 0},
        {"text after the second number is ignored", "1,2abc\n", true, {{1, 2}}, 0},
        {"CR LF line ends", "1,2\r\n3,4\r\n", true, {{1, 2}, {3, 4}}, 0},
        {"the last line without a line break", "1,2\n3,4", true, {{1, 2}, {3, 4}}, 0},
        {"a byte order mark first",
         "\xEF\xBB\xBF"
         "5,6\n",
         true,
         {{5, 6}},
         0},
        {"signs and exponents", "+1.5e2,-2.5E-1\n", true, {{150, -0.25}}, 0},
        {"bare decimal points", ".5,5.\n", true, {{0.5, 5}}, 0},
        {"a lone CR ends no line", "1,2\r3,4\n", true, {{1, 2}}, 0},
        {"no line at all", "", true, {}, 0},
        {"a header line", "x,y\n1,2\n", false, {}, 1},
        {"an empty line before the end", "1,2\n\n3,4\n", false, {}, 2},
        {"an empty line at the end", "1,2\n\n", false, {}, 2},
        {"a line of CR only", "1,2\r\n\r\n", false, {}, 2},
        {"no comma", "1 2\n", false, {}, 1},
        {"only one number", "1,\n", false, {}, 1},
        {"a semicolon", "1;2\n", false, {}, 1},
        {"a comma as decimal mark", "1,5;2\n", true, {{1, 5}}, 0},
        {"a second sign", "--1,2\n", false, {}, 1},
        {"infinity", "inf,2\n", false, {}, 1},
        {"not a number", "1,nan\n", false, {}, 1},
        {"beyond the doubles", "1e999,2\n", false, {}, 1},
        {"a byte order mark inside",
         "1,2\n\xEF\xBB\xBF"
         "3,4\n",
         false,
         {},
         2},
    };
    for (const CsvReaderRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CsvPolylineRead read = ReadCsvPolyline(row.bytes);
        EXPECT_EQ(read.readable, row.readable);
        EXPECT_EQ(read.badLine, row.badLine);
        // Stops here on a wrong count, because the loop below indexes the points by the expected
        // number.
        ASSERT_EQ(read.points.size(), row.points.size());
        for (std::size_t i = 0; i < row.points.size(); ++i) {
            EXPECT_DOUBLE_EQ(read.points[i].x, row.points[i].first);
            EXPECT_DOUBLE_EQ(read.points[i].y, row.points[i].second);
        }
    }
}

TEST(CsvPolylineReaderTest, PaperPointsFollowScaleReferenceAndOrigin)
{
    struct Row {
        CDPoint real;
        CDPoint reference;
        CDPoint origin;
        double scale;
        CDPoint expected;
    };
    // The reference is taken off, the rest is scaled by 1000 / scale, and the origin is added
    // last. For 110,205 at 1:500 that is 10,5, then 20,10, then -400.5,-287 with the origin at
    // -420.5,-297. Adding the origin before scaling would double it.
    const Row rows[] = {
        {{12.5, -3}, {0, 0}, {0, 0}, 500, {25, -6}},
        {{12.5, -3}, {0, 0}, {0, 0}, 1000, {12.5, -3}},
        {{110, 205}, {100, 200}, {0, 0}, 500, {20, 10}},
        {{110, 205}, {100, 200}, {-420.5, -297}, 500, {-400.5, -287}},
    };
    for (const Row& row : rows) {
        const CDPoint at = CsvPolylinePaperPoint(row.real, row.reference, row.origin, row.scale);
        EXPECT_DOUBLE_EQ(at.x, row.expected.x);
        EXPECT_DOUBLE_EQ(at.y, row.expected.y);
    }
}

} // namespace
} // namespace tarvek::cad::draw

#pragma once
// The coordinate tables (座標一覧表) of the slope section: the ground surface,
// the strata lines ① to ⑳ that have points, the slip surface and the
// anchorage ground, each a table of numbered points, then the table of the
// strata names. They go to the print preview (report kind 3, the page form
// "Zahyou2.jfm") and to Word (the "Zahyou2_*.doc" templates).
//
// Both targets draw one page model: pages of 37 lines, the first two of the
// first page taken by the header, a table's title block three lines, a row
// one line. The model is worked out once from the section
// (BuildCoordinatePages) and then drawn; so the pages break at the same
// places in the preview and in Word, and the preview's page count is the
// Word document's page breaks + 1.
//
// A line of n points has n rows when n is 5 or less (one point a row),
// otherwise n / 3 rounded up, each with three cell groups. A table that does
// not fit the rest of the page goes on in blocks, each with its title, of
// up to 34 rows on the later pages: a block of m rows after s points lists
// points s + k, s + m + k and s + 2m + k in its row k, so the points run
// down the first column of the block, then the second, then the third. A
// table with more than 4 rows and fewer than 5 free below its title begins
// on the next page (room for 32 rows there).

#include "main/data/SectionData.h"
#include "main/reports/engine/basPreview.h"
#include "main/reports/engine/basWordOut.h"

#include <string>
#include <vector>

namespace tarvek::mainreports {

inline constexpr int kCoordinatePageLines = 37;

// Which table a title or a row belongs to: it picks the form parts and the
// templates.
enum class CoordinateTable {
    Line,   // ground surface and strata lines: number, X, Y
    Shaped, // slip surface and anchorage ground: number, X, Y and the shape
    Strata, // the strata names: position number and name
};

// One cell group of a row; number 0 leaves it empty.
struct CoordinateCell {
    int number = 0; // the point's number, or the strata entry's position (1 to 21)
    double x = 0.0;
    double y = 0.0;
    std::string shape; // Shaped: section::PointKindName of the point's code
    std::string name;  // Strata: the entry's name

    bool operator==(const CoordinateCell&) const = default;
};

struct CoordinateLine {
    enum class Kind { Title, Row };
    Kind kind = Kind::Row;
    CoordinateTable table = CoordinateTable::Line;
    // where it begins on its sheet, 1 to 37; the first sheet's lines 1 and 2
    // are the header's, a later sheet has none
    int firstLine = 0;
    std::string title;                 // Title of a line table ("地表面", "地層線①" ...)
    std::vector<CoordinateCell> cells; // Row: 3 groups (4 in the strata table)
    bool closesBlock = false;          // the last row of a block: the closing rule under it

    bool operator==(const CoordinateLine&) const = default;
};

struct CoordinatePage {
    std::vector<CoordinateLine> lines; // the first page's lines follow the header
};

struct CoordinatePages {
    std::vector<CoordinatePage> pages; // at least one (the header's)
};

// The page model of the section. A damaged point count (outside 0 to 501)
// throws VbError 9 before anything is drawn.
CoordinatePages BuildCoordinatePages(const section::SlopeSection& section);

// The tables on the report control (device 5, the pages into kWorkFile);
// returns the page count. A failing call of the control ends the run
// without keeping a page and is thrown on.
int PreviewCoordinateTables(reports::ReportControl& rpt, const PreviewSettings& settings,
                            const section::SlopeSection& section);

// The tables as one Word document, page numbers when the settings ask for
// them, A4 landscape. Throws VbError for a failed run (see RunWordReport).
WordRunOutcome WordCoordinateTables(WordRun& run, const section::SlopeSection& section);

// The name the Word document is offered under.
inline constexpr std::string_view kCoordinateTablesDocumentName = "座標一覧表";

} // namespace tarvek::mainreports

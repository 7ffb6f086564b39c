#pragma once
// The slope section of a design case: ground surface, slip surface,
// anchorage ground and twenty strata boundary lines, the strata settings, a
// single-circle slip surface, the display range of the section drawing and
// the slope-face ranges on which the layout search places anchor rows.
//
// The tables keep the fixed shapes the project data file stores whole,
// whatever the point counts say: 501 points of each of 24 lines, 501 point
// kinds of the slip surface and of the anchorage ground, 21 strata entries,
// 11 slope ranges. Every part of the program indexes them directly; an index
// outside a table is run-time error 9.
//
// A default-constructed SlopeSection is the section of a new case: no
// points, strata cleared, the single circle not set, the drawing range 0 to
// 100 both ways, ranges 0 to 9 reset, every range without a largest anchor
// count. Range 10 is stored and copied but never edited, so no reset of the
// ranges touches it: it starts blank apart from that count.

#include "common/VbError.h"
#include "common/notentered.h"
#include "main/data/PlaneRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarvek::section {

inline constexpr int kSectionPointCount = 501;  // points 0..500 of a line
inline constexpr int kSectionLineCount = 24;    // lines 0..23
inline constexpr int kStrataEntryCount = 21;    // strata entries 0..20
inline constexpr int kSlopeRangeCount = 11;     // ranges 0..10
inline constexpr int kUserSlopeRangeCount = 10; // ranges 0..9 are the user's

// The lines of SectionLines.
inline constexpr int kGroundSurfaceLine = 0;   // 地表面
inline constexpr int kSlipSurfaceLine = 1;     // すべり面, kinds in SlipPointKinds
inline constexpr int kAnchorageGroundLine = 2; // 定着地盤, kinds in AnchorageLinePointKinds
inline constexpr int kFirstStrataLine = 3;     // strata boundary line ① ...
inline constexpr int kLastStrataLine = 22;     // ... to ⑳
inline constexpr int kReservedLine = 23;       // no input writes it

// A line whose first point has an x or a y at or beyond this is not drawn.
inline constexpr double kHiddenLineCoordinate = 99999999.0;

// Fill colour of a stratum without a colour of its own (RGB white).
inline constexpr std::int32_t kStrataColourWhite = 16777215;

// The empty limit or factor of a slope range.
inline constexpr std::int16_t kSlopeRangeNoLimit = -32768;
inline constexpr double kSlopeRangeEmpty = -32768.0;

// Display name of a point kind of the slip surface or the anchorage ground
// (0 "直線", 1 "円E" ... 5 "円D"); any other code has none.
std::string_view PointKindName(std::int16_t kind);

// Name of a drilling soil class of the strata (1 "削孔なし" ... 10 "硬岩"); 0
// (not set) and any other code have none.
std::string_view SoilClassName(std::int16_t soilClass);

// The circled number ① .. ⑳ of n = 1..20 (the strata lines and strata rows
// are numbered with them); empty for any other n.
std::string CircledNumber(int n);

// The name of strata line n = 1..20 in the lists: "地層線 " and its circled
// number.
std::string StrataLineName(int n);

// The name a stratum takes from its soil class: "" for class 0, else the
// character n places after "①" in the Japanese code page (n = 1 gives "①";
// the 21st stratum of an old file gets "Ⅰ", the code that follows "⑳"), "層",
// a space and the class's name. The strata table names row n so, and the
// reader names the strata of an old file so.
std::string StrataNameFor(int n, std::int16_t soilClass);

// The name of section line 0..22 in the line lists: "地表面", "すべり面",
// "定着地盤", then the strata lines.
std::string SectionLineName(int line);

// All points of all lines, point index 0..500 first and line index 0..23
// second. Positions at or beyond a line's count hold (0, 0).
class SectionLineTable {
public:
    SectionLineTable();

    typPoint2D& operator()(int point, int line);
    const typPoint2D& operator()(int point, int line) const;

    bool operator==(const SectionLineTable&) const = default;

private:
    std::vector<typPoint2D> points_; // within a line the points lie one after the other
};

// Three parallel arrays, entry i belonging to the strata polygon i + 1 (row
// i + 1 of the strata table); entry 20 is never shown.
struct StrataSettingsTable {
    // 0 not set; 1 to 10 the drilling soil classes (SoilClassName)
    std::array<std::int16_t, kStrataEntryCount> SoilClass{};
    // the stratum's name (地層名)
    std::array<std::string, kStrataEntryCount> Name{};
    // fill colour of the stratum, an RGB colour value
    std::array<std::int32_t, kStrataEntryCount> Colour = whiteColours();

    bool operator==(const StrataSettingsTable&) const = default;

private:
    static std::array<std::int32_t, kStrataEntryCount> whiteColours()
    {
        std::array<std::int32_t, kStrataEntryCount> c{};
        c.fill(kStrataColourWhite);
        return c;
    }
};

// Centre and radius (m) of a single-circle slip surface; kNotEnteredDouble in
// each means not set.
struct SingleCircleValues {
    double CentreX = kNotEnteredDouble;
    double CentreY = kNotEnteredDouble;
    double Radius = kNotEnteredDouble;

    bool operator==(const SingleCircleValues&) const = default;
};

// Display range of the section drawing. The bounds of a pair may stand in
// either order; the view orders them when it takes the range. The member
// values are those of a reset of the design data.
struct typDrawRange {
    double XBoundA = 0.0;      // x from
    double XBoundB = 100.0;    // x to
    double YBoundA = 0.0;      // y from
    double YBoundB = 100.0;    // y to
    std::int16_t ShowAxes = 1; // 1 draws the axes with their number labels ("座標軸")
    std::int16_t ShowGrid = 1; // 1 draws the grid ("グリッド")
    double GridX = 10.0;       // grid interval along x (m)
    double GridY = 10.0;       // grid interval along y (m)
    double LabelX = 20.0;      // interval of the number labels along x (m)
    double LabelY = 20.0;      // interval of the number labels along y (m)

    bool operator==(const typDrawRange&) const = default;
};

// Widens the x and y bounds to whole grid intervals (GridX, GridY): the
// smaller bound down to a multiple, the larger up to the next multiple above
// bound - 0.05. Each value stays in its own field. An axis whose interval is
// not above 0 or not finite, or whose widened bounds would not be finite, is
// left as it is.
void SnapRangeToGrid(typDrawRange& range);

// Stored as it lies in memory in the original, which has no gaps: 68 bytes.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typDrawRange>
void forEachField(R& r, V&& visit)
{
    visit("XBoundA", r.XBoundA);
    visit("XBoundB", r.XBoundB);
    visit("YBoundA", r.YBoundA);
    visit("YBoundB", r.YBoundB);
    visit("ShowAxes", r.ShowAxes);
    visit("ShowGrid", r.ShowGrid);
    visit("GridX", r.GridX);
    visit("GridY", r.GridY);
    visit("LabelX", r.LabelX);
    visit("LabelY", r.LabelY);
}

// One slope-face placement range. A blank record is all zero; the values of
// a new range are those of ResetSlopeRange.
struct SlopeRange {
    // 1-based numbers of the top (0) and bottom (1) point on the ground
    // surface; 0 = not picked. The range counts as set when both are non-zero.
    std::array<std::int16_t, 2> PointNo{};
    // start distance of start mode k = 1..4 (element 0 carries no meaning):
    // metres for modes 1 and 2, a multiple of the vertical anchor spacing for
    // modes 3 and 4; 0 = not entered
    std::array<double, 5> Pich{};
    // start mode: 0 centred in the range, 1 from the upper end (m), 2 from the
    // lower end (m), 3 from the upper end (multiple), 4 from the lower end
    // (multiple)
    std::int16_t HaitiType = 0;
    // 1 when excluded intervals are set for the range
    std::int16_t IsJyogai = 0;
    // length excluded from the top point, from the bottom point (m), and the
    // effective slope length left between them; meaningful only while
    // IsJyogai is 1
    std::array<double, 3> Jyogai{};
    // ground line of the range: 0 straight between the two points ("単線"),
    // 1 along the ground-surface polyline ("連続線")
    std::int16_t NoriType = 0;
    // free memo of the range
    std::string Memo;
    // largest number of anchors in the range (1..100); kSlopeRangeNoLimit = no limit
    std::int16_t MaxAnc = 0;
    // end mode: 0 as the start, 1 vertical spacing × AncEndRatio, 2 AncEndLen
    std::int16_t AncEndType = 0;
    // factor of end mode 1; kSlopeRangeEmpty = left empty
    double AncEndRatio = 0.0;
    // fixed length of end mode 2 (m); kSlopeRangeEmpty = left empty
    double AncEndLen = 0.0;

    bool operator==(const SlopeRange&) const = default;
};

// The working copy of a range that the automatic-calculation window draws
// and the section-view picking writes.
struct SlopeRangeWork {
    std::array<std::int16_t, 2> PointNo{};
    std::array<double, 5> Pich{};
    std::int16_t HaitiType = 0;
    std::int16_t IsJyogai = 0;
    std::array<double, 3> Jyogai{};
    std::int16_t NoriType = 0;
    std::string Memo;

    bool operator==(const SlopeRangeWork&) const = default;
};

namespace section_detail {
std::array<SlopeRange, kSlopeRangeCount> StartSlopeRanges();
}

// The section of one design case.
struct SlopeSection {
    SectionLineTable SectionLines;
    // points in use per line; 0 = the line is not entered
    std::array<std::int16_t, kSectionLineCount> SectionLineCounts{};
    // shape code of each point of the slip surface (PointKindName)
    std::array<std::int16_t, kSectionPointCount> SlipPointKinds{};
    // shape code of each point of the anchorage ground
    std::array<std::int16_t, kSectionPointCount> AnchorageLinePointKinds{};
    StrataSettingsTable StrataSettings;
    SingleCircleValues SingleCircle;
    typDrawRange SectionDrawRange;
    std::array<SlopeRange, kSlopeRangeCount> SlopeRanges = section_detail::StartSlopeRanges();
    std::array<SlopeRangeWork, kSlopeRangeCount> SlopeRangesWork{};

    bool operator==(const SlopeSection&) const = default;
};

// ---- Lines and the rules every writer keeps -----------------------------------------
// A line holds at most kSectionPointCount points; points 0 .. count - 1 are the
// line in entry order and the positions beyond it hold (0, 0). A point of the
// slip surface or the anchorage ground moves together with its kind. A line
// index outside 0..23 or a point index outside 0..500 is run-time error 9.

// The number of points of a line, checked against the table's bound.
int LineCount(const SlopeSection& section, int line);

// The points 0 .. count - 1 of a line.
std::vector<typPoint2D> LinePoints(const SlopeSection& section, int line);

// The kinds that move with the points of a line: SlipPointKinds for the slip
// surface, AnchorageLinePointKinds for the anchorage ground, none otherwise.
std::array<std::int16_t, kSectionPointCount>* PointKindsOf(SlopeSection& section, int line);
const std::array<std::int16_t, kSectionPointCount>* PointKindsOf(const SlopeSection& section, int line);

// Whether a line is drawn: it has points and its first point's x and y both
// lie below kHiddenLineCoordinate.
bool IsLineDrawn(const SlopeSection& section, int line);

// Whether one more point fits into the line.
bool LineHasRoom(const SlopeSection& section, int line);

// The refusal of a point that would go past the table's last point.
inline constexpr std::string_view kLineFullMessage = "1本の線に入力できる座標は501点までです。";

// ---- Resets -------------------------------------------------------------------

// The three values of the single circle not set.
void ClearSingleCircle(SlopeSection& section);

// Entries 0 to 20: soil class 0, name "", colour white.
void ClearStrataSettings(SlopeSection& section);

// Range i (0..10) as a new range: no points, start mode 4 with start
// distances 0, 0, 0.5, 0.5, no exclusion (the excluded lengths 0; the
// effective slope length keeps its value, and so does Pich element 0), single
// line, empty memo, end mode 1 with factor 0.5 and no length. MaxAnc is not
// touched. Another index is run-time error 9 and changes nothing.
void ResetSlopeRange(SlopeSection& section, int range);

// ResetSlopeRange for the user's ranges 0 to 9; range 10 keeps its values.
void ResetSlopeRanges(SlopeSection& section);

// The user's ranges 0 to 9 copied into their working copies, which the
// automatic-calculation window and the slope-face dialog edit (range 10 has
// none; MaxAnc and the end values have no working copy).
void CopySlopeRangesToWork(SlopeSection& section);

// ---- Field lists of the project data file ----------------------------------------
// The section reaches the file as fifteen tables, each written whole where the
// file's layout puts it (they are not adjacent). visit(name, field) is called
// for every number and text of the table in stored order; the order across
// tables of more than one dimension is the file's, not the memory's.

enum class SectionStore {
    DrawRange,                // SectionDrawRange, 68 bytes
    SectionLines,             // for point 0..500: for line 0..23: X, Y
    SectionLineCounts,        // line 0..23
    SlipPointKinds,           // point 0..500
    AnchorageLinePointKinds,  // point 0..500
    StrataNumbers,            // soil class of entry 0..20
    SingleCircle,             // centre x, centre y, radius
    SlopeRangeEnds,           // for end 0..1: for range 0..10: PointNo
    SlopeRangeValues,         // for range 0..10: Pich 0..4
    SlopeRangeModes,          // for range 0..10: HaitiType, IsJyogai, NoriType, MaxAnc
    SlopeRangeExcludeLengths, // for element 0..2: for range 0..10: Jyogai
    SlopeRangeMemos,          // range 0..10
    SlopeRangeLimits,         // for range 0..10: AncEndType, AncEndRatio, AncEndLen
    StrataNames,              // entry 0..20
    StrataColours,            // entry 0..20
};

inline constexpr SectionStore kSectionStores[] = {SectionStore::DrawRange,
                                                  SectionStore::SectionLines,
                                                  SectionStore::SectionLineCounts,
                                                  SectionStore::SlipPointKinds,
                                                  SectionStore::AnchorageLinePointKinds,
                                                  SectionStore::StrataNumbers,
                                                  SectionStore::SingleCircle,
                                                  SectionStore::SlopeRangeEnds,
                                                  SectionStore::SlopeRangeValues,
                                                  SectionStore::SlopeRangeModes,
                                                  SectionStore::SlopeRangeExcludeLengths,
                                                  SectionStore::SlopeRangeMemos,
                                                  SectionStore::SlopeRangeLimits,
                                                  SectionStore::StrataNames,
                                                  SectionStore::StrataColours};

template <class S, class V>
requires std::is_same_v<std::remove_const_t<S>, SlopeSection>
void forEachStoredField(SectionStore table, S& s, V&& visit)
{
    switch (table) {
    case SectionStore::DrawRange:
        forEachField(s.SectionDrawRange, visit);
        return;
    case SectionStore::SectionLines:
        for (int point = 0; point < kSectionPointCount; ++point)
            for (int line = 0; line < kSectionLineCount; ++line)
                forEachField(s.SectionLines(point, line), visit);
        return;
    case SectionStore::SectionLineCounts:
        for (auto& v : s.SectionLineCounts)
            visit("SectionLineCounts", v);
        return;
    case SectionStore::SlipPointKinds:
        for (auto& v : s.SlipPointKinds)
            visit("SlipPointKinds", v);
        return;
    case SectionStore::AnchorageLinePointKinds:
        for (auto& v : s.AnchorageLinePointKinds)
            visit("AnchorageLinePointKinds", v);
        return;
    case SectionStore::StrataNumbers:
        for (auto& v : s.StrataSettings.SoilClass)
            visit("SoilClass", v);
        return;
    case SectionStore::SingleCircle:
        visit("CentreX", s.SingleCircle.CentreX);
        visit("CentreY", s.SingleCircle.CentreY);
        visit("Radius", s.SingleCircle.Radius);
        return;
    case SectionStore::SlopeRangeEnds:
        for (int end = 0; end < 2; ++end)
            for (auto& r : s.SlopeRanges)
                visit("PointNo", r.PointNo[end]);
        return;
    case SectionStore::SlopeRangeValues:
        for (auto& r : s.SlopeRanges)
            for (auto& v : r.Pich)
                visit("Pich", v);
        return;
    case SectionStore::SlopeRangeModes:
        for (auto& r : s.SlopeRanges) {
            visit("HaitiType", r.HaitiType);
            visit("IsJyogai", r.IsJyogai);
            visit("NoriType", r.NoriType);
            visit("MaxAnc", r.MaxAnc);
        }
        return;
    case SectionStore::SlopeRangeExcludeLengths:
        for (int element = 0; element < 3; ++element)
            for (auto& r : s.SlopeRanges)
                visit("Jyogai", r.Jyogai[element]);
        return;
    case SectionStore::SlopeRangeMemos:
        for (auto& r : s.SlopeRanges)
            visit("Memo", r.Memo);
        return;
    case SectionStore::SlopeRangeLimits:
        for (auto& r : s.SlopeRanges) {
            visit("AncEndType", r.AncEndType);
            visit("AncEndRatio", r.AncEndRatio);
            visit("AncEndLen", r.AncEndLen);
        }
        return;
    case SectionStore::StrataNames:
        for (auto& v : s.StrataSettings.Name)
            visit("Name", v);
        return;
    case SectionStore::StrataColours:
        for (auto& v : s.StrataSettings.Colour)
            visit("Colour", v);
        return;
    }
    throw VbError(VbError::kInvalidArgument, "unknown section table");
}

} // namespace tarvek::section

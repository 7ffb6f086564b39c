/*
 * Guards access to the tables of a slope section, restores their defaults and builds the names of
 * lines, strata and point kinds. LinePoints, IsLineDrawn and LineHasRoom go through LineCount,
 * which validates the line index and the stored count before a point is touched. A bad index or
 * count leaves through one helper as a VbError. The functions keep no changeable state of their
 * own and work on the section passed in. A new case and a later reset share one private range
 * reset, so both give the same range defaults.
 */
#include "main/data/SectionData.h"

#include "common/VbError.h"
#include "common/cp932.h"
#include "common/notentered.h"
#include "common/vb.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::section {

namespace {

[[noreturn]] void ThrowSectionSubscript(const char* table)
{
    throw VbError(VbError::kSubscriptOutOfRange, std::string("Subscript out of range: ") + table);
}

// Assigns field by field because storing a blank SlopeRange would also zero MaxAnc, where 0 is not
// the no-limit value.
void ResetRange(SlopeRange& r)
{
    r.NoriType = 0;
    r.PointNo = {0, 0};
    r.Jyogai[0] = 0.0;
    r.Jyogai[1] = 0.0;
    r.IsJyogai = 0;
    r.Memo.clear();
    r.HaitiType = 4;
    r.Pich[1] = 0.0;
    r.Pich[2] = 0.0;
    r.Pich[3] = 0.5;
    r.Pich[4] = 0.5;
    r.AncEndType = 1;
    r.AncEndRatio = 0.5;
    r.AncEndLen = kSlopeRangeEmpty;
}

} // namespace

std::string_view PointKindName(std::int16_t kind)
{
    static constexpr std::array<std::string_view, 6> names{"直線", "円E", "円A", "円B", "円C", "円D"};
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (kind < 0 || kind >= static_cast<int>(names.size()))
        return {};
    return names[static_cast<std::size_t>(kind)];
}

std::string_view SoilClassName(std::int16_t soilClass)
{
    static constexpr std::array<std::string_view, 11> names{"",     "削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                                            "砂礫", "玉石",     "軟岩",   "中硬岩", "硬岩"};
    if (soilClass < 0 || soilClass >= static_cast<int>(names.size()))
        return {};
    return names[static_cast<std::size_t>(soilClass)];
}

std::string CircledNumber(int n)
{
    if (n < 1 || n > 20)
        return {};
    // U+2460 .. U+2473 are consecutive, all within the UTF-8 lead bytes E2 91.
    const unsigned char last = static_cast<unsigned char>(0xA0 + n - 1);
    // n = 1 gives the last byte A0 and n = 20 gives B3, the end of the run.
    return std::string{static_cast<char>(0xE2), static_cast<char>(0x91), static_cast<char>(last)};
}

std::string StrataLineName(int n)
{
    return "地層線 " + CircledNumber(n);
}

std::string StrataNameFor(int n, std::int16_t soilClass)
{
    // Only class 0 gives an empty name; an unknown class such as 11 still gives the number and "層
    // ".
    if (soilClass == 0)
        return {};
    // n = 20 gives 0x8753 and n = 21 gives 0x8754. CircledNumber would return an empty string for
    // 21.
    const unsigned code = 0x8740u + static_cast<unsigned>(n - 1); // "①" and on
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return cp932::toUtf8Lenient(std::string_view(bytes, 2)) + "層 " + std::string(SoilClassName(soilClass));
}

namespace {

void snapAxis(double& a, double& b, double step)
{
    // Written as a negation so that a NaN interval is refused too; step <= 0.0 would let it
    // through.
    if (!(step > 0.0) || !std::isfinite(step))
        return;
    double& lower = a <= b ? a : b;
    double& upper = a <= b ? b : a;
    // With step 10, bounds 3 and 97 become 0 and 100. An upper bound of 100.04 still ends at 100,
    // while 100.1 goes to 110.
    const double newLower = vb::Int(lower / step) * step;
    const double newUpper = (vb::Int((upper - 0.05) / step) + 1.0) * step;
    // Both results are tested before either is stored, so a pair is never half widened.
    if (std::isfinite(newLower) && std::isfinite(newUpper)) {
        lower = newLower;
        upper = newUpper;
    }
}

} // namespace

void SnapRangeToGrid(typDrawRange& range)
{
    snapAxis(range.XBoundA, range.XBoundB, range.GridX);
    snapAxis(range.YBoundA, range.YBoundB, range.GridY);
}

std::string SectionLineName(int line)
{
    switch (line) {
    case kGroundSurfaceLine:
        return "地表面";
    case kSlipSurfaceLine:
        return "すべり面";
    case kAnchorageGroundLine:
        return "定着地盤";
    default:
        return line >= kFirstStrataLine && line <= kLastStrataLine ? StrataLineName(line - kFirstStrataLine + 1)
                                                                   : std::string();
    }
}

SectionLineTable::SectionLineTable() : points_(static_cast<std::size_t>(kSectionPointCount) * kSectionLineCount) {}

typPoint2D& SectionLineTable::operator()(int point, int line)
{
    if (point < 0 || point >= kSectionPointCount || line < 0 || line >= kSectionLineCount)
        ThrowSectionSubscript("SectionLines");
    return points_[static_cast<std::size_t>(line) * kSectionPointCount + static_cast<std::size_t>(point)];
}

const typPoint2D& SectionLineTable::operator()(int point, int line) const
{
    return const_cast<SectionLineTable&>(*this)(point, line);
}

namespace {

void CheckLine(int line)
{
    if (line < 0 || line >= kSectionLineCount)
        ThrowSectionSubscript("SectionLines");
}

} // namespace

int LineCount(const SlopeSection& section, int line)
{
    CheckLine(line);
    // The line must be checked first, as operator[] of std::array does not check. A count of 501
    // is valid, being one past the last point, 500.
    const int count = section.SectionLineCounts[static_cast<std::size_t>(line)];
    // A count read from a damaged file must not lead a reader past the table.
    if (count < 0 || count > kSectionPointCount)
        ThrowSectionSubscript("SectionLineCounts");
    return count;
}

std::vector<typPoint2D> LinePoints(const SlopeSection& section, int line)
{
    const int count = LineCount(section, line);
    std::vector<typPoint2D> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points.push_back(section.SectionLines(i, line));
    return points;
}

// The pointer leads into the section itself, so writes change it and it lives no longer than the
// section. Null means a valid line without kinds; a bad index throws instead.
std::array<std::int16_t, kSectionPointCount>* PointKindsOf(SlopeSection& section, int line)
{
    CheckLine(line);
    if (line == kSlipSurfaceLine)
        return &section.SlipPointKinds;
    if (line == kAnchorageGroundLine)
        return &section.AnchorageLinePointKinds;
    return nullptr;
}

const std::array<std::int16_t, kSectionPointCount>* PointKindsOf(const SlopeSection& section, int line)
{
    return PointKindsOf(const_cast<SlopeSection&>(section), line);
}

bool IsLineDrawn(const SlopeSection& section, int line)
{
    // Without this test an empty line would count as drawn, since its unused first position holds
    // (0, 0), below the limit.
    if (LineCount(section, line) == 0)
        return false;
    const typPoint2D& first = section.SectionLines(0, line);
    return first.X < kHiddenLineCoordinate && first.Y < kHiddenLineCoordinate;
}

bool LineHasRoom(const SlopeSection& section, int line)
{
    return LineCount(section, line) < kSectionPointCount;
}

namespace section_detail {

// The ranges as the start of the program leaves them: the user's ranges
// reset, and no range limited in its anchor count.
std::array<SlopeRange, kSlopeRangeCount> StartSlopeRanges()
{
    std::array<SlopeRange, kSlopeRangeCount> ranges{};
    for (int range = 0; range < kUserSlopeRangeCount; ++range)
        ResetRange(ranges[static_cast<std::size_t>(range)]);
    // Covers all eleven ranges, including range 10, which the loop above leaves blank.
    for (SlopeRange& r : ranges)
        r.MaxAnc = kSlopeRangeNoLimit;
    return ranges;
}

} // namespace section_detail

void ClearSingleCircle(SlopeSection& section)
{
    section.SingleCircle = SingleCircleValues{kNotEnteredDouble, kNotEnteredDouble, kNotEnteredDouble};
}

void ClearStrataSettings(SlopeSection& section)
{
    section.StrataSettings.SoilClass.fill(0);
    section.StrataSettings.Name.fill(std::string());
    // A zero fill would not do here, because RGB 0 is black.
    section.StrataSettings.Colour.fill(kStrataColourWhite);
}

void ResetSlopeRange(SlopeSection& section, int range)
{
    // Accepts range 10 as well, although ResetSlopeRanges stops at 9.
    if (range < 0 || range >= kSlopeRangeCount)
        ThrowSectionSubscript("SlopeRanges");
    ResetRange(section.SlopeRanges[static_cast<std::size_t>(range)]);
}

void ResetSlopeRanges(SlopeSection& section)
{
    for (int range = 0; range < kUserSlopeRangeCount; ++range)
        ResetSlopeRange(section, range);
}

void CopySlopeRangesToWork(SlopeSection& section)
{
    for (int range = 0; range < kUserSlopeRangeCount; ++range) {
        const SlopeRange& r = section.SlopeRanges[static_cast<std::size_t>(range)];
        SlopeRangeWork& w = section.SlopeRangesWork[static_cast<std::size_t>(range)];
        w.PointNo = r.PointNo;
        // Element 0 of the working Pich keeps its old value, whereas Jyogai is copied whole,
        // effective length included. Edits held in the other copied fields are overwritten.
        for (int k = 1; k <= 4; ++k)
            w.Pich[static_cast<std::size_t>(k)] = r.Pich[static_cast<std::size_t>(k)];
        w.HaitiType = r.HaitiType;
        w.IsJyogai = r.IsJyogai;
        w.Jyogai = r.Jyogai;
        w.NoriType = r.NoriType;
        w.Memo = r.Memo;
    }
}

} // namespace tarvek::section

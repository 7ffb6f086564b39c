#include "main/section/engine/SectionEdits.h"

#include "main/data/SectionData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvek::section {

namespace {

std::size_t EditSlot(int index)
{
    return static_cast<std::size_t>(index);
}

void SetCount(SlopeSection& section, int line, int count)
{
    section.SectionLineCounts[EditSlot(line)] = static_cast<std::int16_t>(count);
}

// The point numbers of a range after a ground point was inserted at row.
void RenumberAfterInsert(std::array<std::int16_t, 2>& no, int row)
{
    if (no[1] >= row)
        ++no[1];
    if (no[0] >= row)
        ++no[0];
}

// The point numbers of a range after the ground point at row was deleted from
// a line of countBefore points.
void RenumberAfterDelete(std::array<std::int16_t, 2>& no, int row, int countBefore)
{
    std::int16_t& a = no[0];
    std::int16_t& b = no[1];
    if (b == countBefore) {
        --b;
        if (b < row)
            a = b = 0;
    } else if (b >= row) {
        --b;
    }
    if (a == countBefore) {
        --a;
        if (a == b)
            a = b = 0;
    } else if (a > row) {
        --a;
    }
}

// Both tables of ranges follow the ground points. Each is renumbered from its
// own numbers: they agree for the user's ranges, and the stored range 10,
// which has no working copy, keeps following its own points.
template <class F> void RenumberRanges(SlopeSection& section, F&& renumber)
{
    for (std::size_t r = 0; r < section.SlopeRanges.size(); ++r) {
        renumber(section.SlopeRangesWork[r].PointNo);
        renumber(section.SlopeRanges[r].PointNo);
    }
}

} // namespace

Message LineFullMessage()
{
    Message m;
    m.text = std::string(kLineFullMessage);
    m.icon = MessageIcon::Exclamation;
    return m;
}

EditOutcome InsertPoint(SlopeSection& section, int line, int row)
{
    const int count = LineCount(section, line);
    if (row < 1 || row > count)
        return {};
    if (!LineHasRoom(section, line))
        return {false, LineFullMessage()};
    if (line == kGroundSurfaceLine)
        RenumberRanges(section, [row](auto& no) { RenumberAfterInsert(no, row); });
    auto* kinds = PointKindsOf(section, line);
    if (kinds)
        (*kinds)[EditSlot(row - 1)] = 0;
    for (int i = count; i >= row; --i) {
        section.SectionLines(i, line) = section.SectionLines(i - 1, line);
        if (kinds)
            (*kinds)[EditSlot(i)] = (*kinds)[EditSlot(i - 1)];
    }
    SetCount(section, line, count + 1);
    const typPoint2D next = section.SectionLines(row, line);
    const typPoint2D before = row == 1 ? typPoint2D{} : section.SectionLines(row - 2, line);
    section.SectionLines(row - 1, line) = {(before.X + next.X) / 2.0, (before.Y + next.Y) / 2.0};
    return {true, std::nullopt};
}

bool DeletePoint(SlopeSection& section, int line, int row)
{
    const int count = LineCount(section, line);
    if (row < 1 || row > count)
        return false;
    if (line == kGroundSurfaceLine)
        RenumberRanges(section, [row, count](auto& no) { RenumberAfterDelete(no, row, count); });
    auto* kinds = PointKindsOf(section, line);
    for (int i = row - 1; i < count - 1; ++i) {
        section.SectionLines(i, line) = section.SectionLines(i + 1, line);
        if (kinds)
            (*kinds)[EditSlot(i)] = (*kinds)[EditSlot(i + 1)];
    }
    section.SectionLines(count - 1, line) = typPoint2D{};
    if (kinds)
        (*kinds)[EditSlot(count - 1)] = 0;
    SetCount(section, line, count - 1);
    return true;
}

bool DeleteLastPoint(SlopeSection& section, int line)
{
    return DeletePoint(section, line, LineCount(section, line));
}

EditOutcome StorePoint(SlopeSection& section, int line, int row, typPoint2D p)
{
    const int count = LineCount(section, line);
    if (row < 1)
        return {};
    if (row > kSectionPointCount)
        return {false, LineFullMessage()};
    section.SectionLines(row - 1, line) = p;
    if (row > count)
        SetCount(section, line, row);
    return {true, std::nullopt};
}

MousePointOutcome AddPointByMouse(SlopeSection& section, int line, int activeRow, typPoint2D p)
{
    const int count = LineCount(section, line);
    if (activeRow < 1)
        return {};
    int row = activeRow;
    if (row > count) {
        if (!LineHasRoom(section, line))
            return {{false, LineFullMessage()}, 0};
        row = count + 1;
        SetCount(section, line, row);
        if (auto* kinds = PointKindsOf(section, line))
            (*kinds)[EditSlot(row - 1)] = 0;
    }
    section.SectionLines(row - 1, line) = p;
    return {{true, std::nullopt}, row};
}

void CopySlipSurfaceToAnchorage(SlopeSection& section)
{
    for (int i = 0; i < kSectionPointCount; ++i)
        section.SectionLines(i, kAnchorageGroundLine) = section.SectionLines(i, kSlipSurfaceLine);
    section.SectionLineCounts[EditSlot(kAnchorageGroundLine)] = section.SectionLineCounts[EditSlot(kSlipSurfaceLine)];
    section.AnchorageLinePointKinds = section.SlipPointKinds;
}

void CopyLine(SlopeSection& section, int source, int target)
{
    const int n = LineCount(section, source);
    LineCount(section, target); // checks the index
    if (source == target)
        return;
    for (int i = 0; i < kSectionPointCount; ++i)
        section.SectionLines(i, target) = i < n ? section.SectionLines(i, source) : typPoint2D{};
    SetCount(section, target, n);
}

void DeleteWholeSection(SlopeSection& section)
{
    ResetSlopeRanges(section);
    ClearSingleCircle(section);
    section.SectionLines = SectionLineTable();
    section.SectionLineCounts.fill(0);
    section.SlipPointKinds.fill(0);
    section.AnchorageLinePointKinds.fill(0);
    for (std::size_t r = 0; r < section.SlopeRanges.size(); ++r) {
        section.SlopeRanges[r].PointNo = {0, 0};
        section.SlopeRangesWork[r].PointNo = {0, 0};
    }
    ClearStrataSettings(section);
}

std::optional<int> FirstRepeatedPoint(const SlopeSection& section, int line)
{
    const int count = LineCount(section, line);
    for (int i = 0; i + 1 < count; ++i)
        if (section.SectionLines(i + 1, line) == section.SectionLines(i, line))
            return i + 2;
    return std::nullopt;
}

Message RepeatedPointMessage(int pointNumber)
{
    Message m;
    m.text = std::to_string(pointNumber) + "番目の点が重複しています。";
    m.icon = MessageIcon::Information;
    return m;
}

} // namespace tarvek::section

/*
 * Turns a click or a typed coordinate pair into a ground point number for the table's active row.
 * Both entry functions scan the ground line in the same order, then write the point's coordinates
 * to the table, its number to the range's working copy and a picked flag to the session. They
 * finish in CheckEnds, which can still undo the pick or exchange the two rows. Numbers run from 1
 * and 0 means no point, so each lookup in SectionLines subtracts 1.
 */
#include "main/section/engine/SlopeFacePicking.h"

#include "main/data/SectionData.h"
#include "main/geometry/PlaneGeometry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::section {

namespace {

Message PickInformation(std::string text)
{
    Message m;
    m.text = std::move(text);
    m.icon = MessageIcon::Information;
    return m;
}

// The ground point numbers in the order the picking scans them.
std::vector<int> ScanOrder(const SlopeSection& section, bool slopeDownToRight)
{
    const int count = LineCount(section, kGroundSurfaceLine);
    std::vector<int> numbers;
    // With 4 ground points the order is 4, 3, 2, 1 when slopeDownToRight is true, otherwise 1, 2,
    // 3, 4.
    for (int i = 0; i < count; ++i)
        numbers.push_back(slopeDownToRight ? count - i : i + 1);
    return numbers;
}

bool& PickedFlag(SlopeRangeSession& session, int row)
{
    return row == 1 ? session.TopPicked : session.BottomPicked;
}

std::int16_t& Slot(SlopeRangeSession& session, int range, int row)
{
    return session.Work(range).PointNo[static_cast<std::size_t>(row - 1)];
}

void ShowPoint(PointTable& table, int row, const typPoint2D& p)
{
    table.Cell(1, row) = p.X;
    table.Cell(2, row) = p.Y;
}

void EmptyRow(PointTable& table, int row)
{
    table.Cell(1, row).reset();
    table.Cell(2, row).reset();
}

// Both ends given: refuse one point for both, put the higher point on top.
void CheckEnds(SlopeRangeSession& session, int range, PointTable& table, int row, MessageSink& sink)
{
    if (!session.TopPicked || !session.BottomPicked)
        return;
    auto& no = session.Work(range).PointNo;
    // The flags alone do not prove two points: a typed miss sets the number to 0 but leaves its
    // flag raised.
    if (no[0] == 0 || no[1] == 0)
        return;
    const SlopeSection& s = session.Section();
    const typPoint2D top = s.SectionLines(no[0] - 1, kGroundSurfaceLine);
    const typPoint2D bottom = s.SectionLines(no[1] - 1, kGroundSurfaceLine);
    // The points are compared, not their numbers, so two ground points at the same place are
    // refused as well. Only the row just picked is emptied.
    if (top == bottom) {
        sink.show(PickInformation("上端点と下端点は重なってはいけません。"));
        EmptyRow(table, row);
        Slot(session, range, row) = 0;
        PickedFlag(session, row) = false;
        return;
    }
    if (top.Y < bottom.Y) {
        sink.show(PickInformation("上端点と下端点を入替えます。"));
        // Both flags are set here, so they need no exchange. Ends at equal height stay as picked.
        std::swap(no[0], no[1]);
        ShowPoint(table, 1, bottom);
        ShowPoint(table, 2, top);
    }
}

} // namespace

PickOutcome PickClickedPoint(SlopeRangeSession& session, int range, PointTable& table, double x, double y,
                             bool slopeDownToRight, MessageSink& sink)
{
    const SlopeSection& s = session.Section();
    const int row = table.ActiveRow;
    int best = 0;
    double nearest = 999999999.0;
    for (int number : ScanOrder(s, slopeDownToRight)) {
        const double d = MathModule::PointDistance({x, y}, s.SectionLines(number - 1, kGroundSurfaceLine));
        // The strict comparison lets the point scanned first keep a tie. Without ground points
        // best stays 0 and the row is left as it was.
        if (d < nearest) {
            nearest = d;
            best = number;
        }
    }
    PickOutcome outcome;
    if (best != 0) {
        ShowPoint(table, row, s.SectionLines(best - 1, kGroundSurfaceLine));
        Slot(session, range, row) = static_cast<std::int16_t>(best);
        PickedFlag(session, row) = true;
        table.ActiveRow = row == 1 ? 2 : 1;
        table.ActiveCol = 1;
        outcome.ActiveRowMoved = true;
    }
    CheckEnds(session, range, table, row, sink);
    return outcome;
}

PickOutcome PickTypedPoint(SlopeRangeSession& session, int range, PointTable& table, float x, float y,
                           bool slopeDownToRight, MessageSink& sink)
{
    const SlopeSection& s = session.Section();
    const int row = table.ActiveRow;
    int match = 0;
    for (int number : ScanOrder(s, slopeDownToRight)) {
        const typPoint2D& p = s.SectionLines(number - 1, kGroundSurfaceLine);
        // The stored doubles are narrowed first: a coordinate such as 12.345 differs as a double
        // from its float, so a direct comparison would miss it.
        if (static_cast<float>(p.X) == x && static_cast<float>(p.Y) == y) {
            match = number;
            break;
        }
    }
    if (match != 0) {
        ShowPoint(table, row, s.SectionLines(match - 1, kGroundSurfaceLine));
        Slot(session, range, row) = static_cast<std::int16_t>(match);
        PickedFlag(session, row) = true;
    } else {
        // A miss on a row that held a point is silent, because one new coordinate next to the old
        // other one rarely matches. It empties the other cell and sets the number to 0, so a
        // second miss brings the message and empties the row.
        if (Slot(session, range, row) == 0) {
            sink.show(PickInformation("地表面座標にない座標が入力されました。もう一度入力して下さい。"));
            EmptyRow(table, row);
        }
        table.Cell(table.ActiveCol == 1 ? 2 : 1, row).reset();
        table.SlopeLengthEmptied = true;
        Slot(session, range, row) = 0;
    }
    CheckEnds(session, range, table, row, sink);
    return {};
}

} // namespace tarvek::section

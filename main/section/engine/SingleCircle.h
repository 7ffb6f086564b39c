#pragma once
// The single-circle slip surface (単円弧の設定): the user gives a circle's centre
// and radius, the circle is crossed with the ground-surface line, and the arc
// between two crossings becomes the slip surface: three points on the circle,
// each with the shape code 1 ("円E", the arc through three points).
//
// The command runs as SingleCircleCommand over the section while the window
// shows its two dialogs (frmTanenko for the circle, frmTanenkoList for the
// arc when the circle crosses the ground more than twice). The window shows
// the stage's message and its overlay (the red circle, the crossing markers
// and the arc labels) until its next redraw.
//
// Unlike the old command, a circle that finds fewer than two crossings and a
// cancelled arc list put back the slip surface the section had before, so a
// mistyped radius does not lose it. OK with an empty field still empties the
// slip surface, as it always did.

#include "common/MessageSink.h"
#include "main/data/PlaneRecords.h"
#include "main/data/SectionData.h"
#include "main/geometry/DisplayList.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::section {

// The crossing list holds at most this many crossings; the rest are not
// looked for.
inline constexpr int kMaxGroundCrossings = 100;

struct GroundCrossings {
    // 0 fewer than two crossings, 1 exactly two, 2 three or more
    int Code = 0;
    // crossing k (1-based in the dialogs) is Points[k - 1], in the order of
    // the ground line's points, within a segment the one nearer its first
    // point first; a ground vertex on the circle is there twice
    std::vector<typPoint2D> Points;
};

// The full circle crossed with every ground segment in stored order.
GroundCrossings FindGroundCrossings(const SlopeSection& section, double cx, double cy, double r);

// The slip-surface points of the arc from crossing start to crossing end
// (1-based): the two crossings and the point of the circle on the chord's
// side halfway between them (straight below the centre for a diameter), each
// coordinate rounded to 0.001 m; the middle point is worked out from the
// unrounded crossings.
std::array<typPoint2D, 3> SingleCircleArcPoints(const std::vector<typPoint2D>& crossings, int start, int end, double cx,
                                                double cy, double r);

// The whole slip surface (line 1 with its point kinds), to put back.
struct SlipSurfaceCopy {
    std::int16_t Count = 0;
    std::vector<typPoint2D> Points;  // all 501 slots
    std::vector<std::int16_t> Kinds; // all 501 slots
};
SlipSurfaceCopy CopySlipSurface(const SlopeSection& section);
void RestoreSlipSurface(SlopeSection& section, const SlipSurfaceCopy& copy);
// Count 0, every point (0, 0), every kind 0.
void EmptySlipSurface(SlopeSection& section);

enum class SingleCircleStage {
    FieldsEmpty, // a field was left empty: the slip surface stays empty
    NotFound,    // fewer than two crossings: show Message over Overlay; the old slip surface is back
    Placed,      // the arc is the slip surface (the table shows its three rows)
    ChooseArc,   // three or more crossings: show the arc list over Overlay, then ChooseArc or CancelArcList
};

class SingleCircleCommand {
public:
    explicit SingleCircleCommand(SlopeSection& section);

    // After frmTanenko's OK with its three values (kNotEnteredDouble for an
    // empty field). Stores them as the section's single circle.
    SingleCircleStage Enter(const SingleCircleValues& values);

    // The arc list's OK with its row (1 = the arc from crossing 1 to 2), or
    // its cancel, which puts the previous slip surface back. Only after
    // ChooseArc; a row outside the list is run-time error 9.
    void ChooseArc(int row);
    void CancelArcList();

    // The crossings of the last Enter (the arc list's columns).
    const std::vector<typPoint2D>& Crossings() const { return crossings_; }
    // The warning of NotFound (exclamation icon, the program's title); else
    // an empty text.
    const tarvek::Message& Warning() const { return warning_; }
    // What the view shows over the section until its next redraw: for
    // NotFound the red centre dot and circle, for ChooseArc the crossing
    // markers and the labels "円弧1", "円弧2", ...
    const DisplayList& Overlay() const { return overlay_; }

private:
    void place(int start, int end);

    SlopeSection& section_;
    SlipSurfaceCopy previous_;
    SingleCircleValues circle_;
    std::vector<typPoint2D> crossings_;
    tarvek::Message warning_;
    DisplayList overlay_;
    bool choosing_ = false;
};

// The text of the NotFound warning.
std::string SingleCircleNotFoundMessage();

} // namespace tarvek::section

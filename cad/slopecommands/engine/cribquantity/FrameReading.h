#pragma once
// How the crib-frame quantity setting reads a selection of the drawing:
// frame lengths from the balloons of the frame-length display command
// (balloon text the frame's number, line text its length and, on a second
// line, its bracketed length) and grid points and anchors from circles told
// apart by their radius; and the small text rules shared with the dialog
// (numeric part, decimals, summary line, selection message).
//
// Everything here is values in, values out: the reading takes the group of
// copies the command made of the selected entities and hands back counts,
// totals and the accepted balloons as positions in that group.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::cad {
class CMyObList;
class CPulloutBalloon;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

// The six counts of a reading. A circle can count as a grid point and as an
// anchor at once when their radii coincide; arcs count only as circles.
struct FrameReadingCounts {
    int nCircles = 0;   // circles and arcs
    int nKoushiten = 0; // grid points: full circles of radius 2.0
    int nMainAnc = 0;   // main anchors: full circles of the main-anchor radius
    int nSubAnc = 0;    // auxiliary anchors: full circles of radius 0.25
    int nPullouts = 0;  // pull-outs of any kind
    int nAccepted = 0;  // balloons whose line text gave a length above 0

    bool operator==(const FrameReadingCounts&) const = default;
};

// What ReadSelection found.
struct FrameReading {
    FrameReadingCounts counts;
    double totalLength = 0.0; // sum of the first numbers above 0
    double totalKakko = 0.0;  // sum of the bracketed numbers above 0
    // The accepted balloons as positions (0-based) in the group read, in
    // pick order (ordered by their balloon texts, see ReadSelection).
    std::vector<int> picks;
    // 1 when more than half (by integer halving) of the accepted balloons
    // stand on vertical frames, else 0.
    int kind = 0;
    // The most decimals among the accepted lengths (CountDecimals of the
    // whole line text).
    int maxDecimals = 0;

    bool operator==(const FrameReading&) const = default;
};

// The radius, in drawing units, of a main-anchor mark: the anchor diameter
// (mm at full size) / the drawing's scale divisor (the host's property 2) /
// 2. A divisor not above 0 tells no anchor: the answer is then infinite and
// no circle matches it.
double MainAnchorRadius(double ancDiameter, int divisor) noexcept;

// Reads the group, every entity in list order:
// - a circle or arc counts as a circle; a full circle of radius 2.0 as a
//   grid point, one within 0.001 of mainAnchorRadius as a main anchor, one
//   within 0.001 of 0.25 as an auxiliary anchor (independent tests);
// - a pull-out counts as a pull-out; a balloon among them is read: its line
//   text's two rows reduced to their numeric parts, a first number above 0
//   adds to the length total (and its decimals to maxDecimals), a second one
//   above 0 to the bracketed total; either accepts the balloon. A line text
//   steeper than 45 degrees (strictly) marks a vertical frame.
// The picks are then ordered by the exchange pass (PickOrderExchange).
FrameReading ReadSelection(const CMyObList& group, double mainAnchorRadius);

// The balloon at pick k of a reading of `group`.
const CPulloutBalloon& PickedBalloon(const CMyObList& group, const FrameReading& reading, std::size_t k);

// The exchange pass that orders the picks by their balloon texts: for every
// pair of positions i < j (outer loop i, inner j), with a and b the texts
// at i and j read as leading whole numbers: both above 0 → exchanged when
// b < a; otherwise exchanged when both texts have the same length and the
// one at j is bytewise less. Not a strict weak order, so a sorting
// algorithm could give another order: "10", "2", "1" become "1", "2", "10";
// "A2", "A1" become "A1", "A2"; "B", "A1" stay. Returns the permutation of
// positions 0..n-1 of `texts`.
std::vector<int> PickOrderExchange(const std::vector<std::string>& texts);

// The line text of a balloon cut at its first line break (CR, LF or CRLF):
// the first row and the second row, each "" when absent.
std::pair<std::string, std::string> SplitLineText(const CPulloutBalloon& balloon);
std::pair<std::string, std::string> SplitLineText(std::string_view lineText);

// The numeric part of a text: from its first character among
// "0123456789.+-" the longest run of such characters; "" when there is none.
// "L=12.35m" gives "12.35", "(3.20)" gives "3.20", "約" gives "".
std::string GetNumberPart(std::string_view text);

// The decimals a number text shows, as far as they tell its value: with v
// the text's leading number and d the position of its first point (in the
// text trimmed at both ends), the least i from 1 for which the first
// d + i + 1 characters read v exactly; 0 when there is no point, v is 0 or
// no prefix does. "12.50" gives 1, "12.35" 2, "12." 0, "0.0" 0.
int CountDecimals(std::string_view text);

// Decimals as a format takes them: clamped to 0..15.
int ClampDecimals(int decimals) noexcept;

// The summary line of the counted frames: "合計 {count}ヶ所 , 長さ {total} m",
// the total written with `decimals` decimals (clamped to 0..15), in the C
// locale whatever the process's locale.
std::string FormatSummary(long count, double total, int decimals);

// The selection message, a line per fact ending with a line break (circles
// chosen, circles other than grid points and anchors, pull-outs chosen and
// those not read as numbers), or the hint to pick when there is none.
std::string SelectionMessage(const FrameReadingCounts& counts);

// The hint shown while nothing has been read.
inline constexpr const char* kFrameReadingHint =
    "← [図面から数量を取得] ボタンをクリックして\n　　引出し寸法、またはアンカー点を選択してください。";

} // namespace tarvek::cad::slope

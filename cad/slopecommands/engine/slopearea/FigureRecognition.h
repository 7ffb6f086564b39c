#pragma once
// Figures already drawn measured as slope-area blocks: the closed outlines of
// a selection, split into triangles by their straight inner lines and by
// diagonals as near to vertical as the outline allows, the triangles of each
// outline ordered into chains that share sides.
//
// Outlines, edges, diagonals and triangles are CLine polylines. An outline
// holds its corners with the first repeated at the end (P0 .. Pn-1, P0), so
// its sides are P(i)P(i+1); a triangle is (P0, P1, P2, P0) with side 0 =
// P0P1, side 1 = P1P2, side 2 = P2P0. Every point compared is compared
// exactly (CDPoint ==): the chain and the blocks rely on the corners of
// neighbouring triangles being the very same coordinates, so nothing here
// computes a corner anew. The diagonals are chosen by our own passes on the
// core's predicates; GEOS only checks afterwards that an outline's triangles
// cover it.

#include "cad/slopecommands/engine/slopearea/RecognizedBlocks.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {
class CMyObList;
class CObjManage;
class CLTypeArray;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

// The angle step of the diagonal passes (pi / 16 as the drawings have always
// written it) and the right angle the passes widen towards. The constants as
// written decide a diagonal lying exactly on a pass boundary.
inline constexpr double kDiagonalPassStep = 0.196349540875;
inline constexpr double kDiagonalRightAngle = 1.570796327;
inline constexpr double kDiagonalPassLimit = 1.767145867875;

// The texts recognition reports to the user (a message box each).
inline constexpr const char* kNoOutlineMessage = "外周線が認識できないため数値の代入ができません";
// %d: the outline's 1-based number in processing order.
inline constexpr const char* kUncoveredOutlineFormat = "外周線 %d を三角形に分割できない部分があります。";
std::string UncoveredOutlineMessage(int outlineNumber);
// %d: kMaxBlocks; the block limit's text of the slope-area dialog.
inline constexpr const char* kBlockLimitFormat = "%d 個以上のブロックを作成することはできません。";
std::string BlockLimitMessage();

// A two-point line from a to b (third component of the points dropped).
CLine MakeSegmentLine(const CDPoint& a, const CDPoint& b);

// The line entities of `source` split into outline material and inner lines:
// a line is inner when it has at most two points and the segments from its
// midpoint to four far points (+-100000, +-200000) each meet some other line
// of its own figure (IsStrokeCross at 0.0001; a figure is the lines joined by
// touching ends), so that a side drawn as a line of its own stays a side
// whatever other figures lie beyond it; every other line, any polyline of
// three or more points included, is outline material. Other entity kinds
// take no part. The pointers are into `source`.
void ClassifyLines(const CMyObList& source, std::vector<const CLine*>& outlineLines,
                   std::vector<const CLine*>& innerLines);

// The closed outlines that the outline lines join into (ends met exactly, or
// within the core's rounding epsilon), each with its first corner repeated
// at the end and the attributes (scale included) of the line it starts from;
// sorted by centroid y ascending, outlines of equal y in the order found.
std::vector<CLine> JoinOutlines(const std::vector<const CLine*>& outlineLines);

// The work list gains the diagonals P(i)P(j) (i < count - 2, i + 2 <= j <
// count - 1) that lie within `tolerance` of vertical (any direction from the
// right angle on) and that IsValidDiagonal accepts, in the order of i, then
// j. Returns how many were added.
int AddDiagonals(const CLine& outline, std::vector<CLine>& work, double tolerance);

// 1 when PQ may be added: its midpoint inside the outline, not already in the
// work list, crossing no work line and not the outline, not running along
// the outline and not one of its sides; else 0.
int IsValidDiagonal(const CDPoint& p, const CDPoint& q, const CLine& outline, const std::vector<CLine>& work);

// The first apex Q of a triangle on line `index` of `list` (points P0, P1):
// another line joins P1 to Q and a third, neither of the two, joins Q to P0.
// 1 with apex set, else 0.
int FindApex(int index, const std::vector<CLine>& list, CDPoint& apex);

// 0 when some triangle of the list has all three corners among the
// candidate's, else 1.
int IsNewTriangle(const CLine& candidate, const std::vector<CLine>& triangles);

// n times: every point takes the value of the next and the last the new
// value of the first, so (P0, P1, P2, P0) becomes (P1, P2, P0, P1).
void RotatePoints(CLine& polyline, int n);

// Reorders the triangles (by centroid x, then chain by chain) and turns their
// corners so that consecutive triangles of a chain share side 2 of the
// earlier and side 0 of the later. With more than two triangles the last
// one is turned once more (sides 1 and 2 exchanged), as the drawings have
// always had it.
void ChainTriangles(std::vector<CLine>& triangles);

// 1 when triangles `earlier` and `later` follow one another in a chain: side
// 2 of the earlier and side 0 of the later have the same two end points, in
// either direction.
int SharesChainSide(const CLine& earlier, const CLine& later);

// The triangles of one outline in chain order: the inner lines and eight
// passes of diagonals widening by kDiagonalPassStep to the right angle,
// triangles found on the outline's sides and the work lines, then on the
// work lines alone, then ChainTriangles. Each triangle takes the outline's
// attributes, its scale above all (metres = length x scale / 1000).
std::vector<CLine> Triangulate(const CLine& outline, const std::vector<CLine>& innerLines);

// 1 when the union of the triangles (GEOS) has the outline's area, to a few
// parts in a billion; 0 when a part of the outline is left uncovered or a
// triangle reaches outside it.
int TrianglesCoverOutline(const CLine& outline, const std::vector<CLine>& triangles);

// What one recognition run reports: how many outlines it found and the
// texts to show the user, one message box each, in order.
struct RecognitionOutcome {
    int outlineCount = 0;
    std::vector<std::string> messages;
};

// Builds the area summary table of the array's current block group (the
// area-table builder's, handed in by the command).
using AreaTableMaker = std::function<std::unique_ptr<CMyObList>(CBlockArray&)>;

// The selected figures of the drawing (copies taken with MakeGroupFromSnap,
// kept as the array's sourceGroup) turned into blocks: each closed outline,
// bottom-up, is triangulated; its side lines and labels go to `figures`
// (lines first; dropped when null); its rows to blocks (MakeBlocks, the
// first outline by `target`). Then the command's settings `defaults` and
// `lTypeTable` are loaded into the array (after the blocks, so the sides
// are rounded with the decimals the array held before), curBlock is set to
// the run's first block and the blocks renumbered; with a `table` list the
// area table of that group follows (its own group id). Without any closed
// outline the outcome holds kNoOutlineMessage and no block, setting or list
// changes. An outline its triangles do not wholly cover is reported with
// UncoveredOutlineMessage and its blocks are still made. An outline whose
// blocks would take the list past kMaxBlocks is refused with
// BlockLimitMessage, with every outline after it; when that is the first,
// nothing changes.
RecognitionOutcome RecognizeFigures(CBlockArray& array, CObjManage* manage, CMyObList* figures, CMyObList* table,
                                    const SlopeAreaSettings& defaults, const CLTypeArray* lTypeTable,
                                    RecognitionTarget target, const AreaTableMaker& makeAreaTables = {});

// The closed outlines of the array's source group: the previous group is
// released; the selection of `manage` (when there is one) is copied as the
// new one and classified into the array's outlineLines and innerLines; the
// outline lines are joined (JoinOutlines). Empty without a selection.
std::vector<CLine> ExtractOutlines(CBlockArray& array, CObjManage* manage);

} // namespace tarvek::cad::slope

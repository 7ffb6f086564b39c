#pragma once
// What the triangles of a recognised outline become: rows of blocks in the
// block list, and the figure entities (side lines, numbered balloons, side
// lengths) that go into the drawing.
//
// The triangles come in chain order (FigureRecognition.h): consecutive
// triangles of a chain share side 2 of the earlier and side 0 of the later.
// Lengths are drawing lengths turned into metres with each triangle's own
// scale property: metres = length x scale / 1000.

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"
#include "platform/cadcore/Line.h"

#include <memory>
#include <vector>

namespace tarvek::cad::slope {

// Where the first outline of a run puts its rows.
enum class RecognitionTarget {
    // Into the current block, which loses its rows (the slope-area dialog's
    // "図面から ABCを代入": the user asked for the current block's rows).
    ReplaceCurrent,
    // Into a block of its own after the current one (the figure command):
    // the current block keeps what it holds.
    Append,
};

// Rows of one outline's triangles into the block list; `first` non-zero for
// the first outline of a run. A block that holds rows or surveyed points is
// never emptied, but for the current block under ReplaceCurrent: a block
// standing where new rows would go is kept and a new one inserted before it,
// and the table groups of the blocks behind follow the shift. A new block is
// named with its 1-based position. A chain breaks where a triangle does not
// share its side 0 with side 2 of the one before (the points, not the
// lengths, decide); the rows after a break go to a block of their own that
// numbers on from the block before it. A block receiving rows takes them as
// side lengths (inputMode 0; its points stay). Each block is turned to the
// figure by its own first and last triangles. Sides are rounded half up at the
// array's keta1[0] decimals. curBlock ends on the last block made. Returns
// the index of the outline's first block.
int MakeBlocks(CBlockArray& array, const std::vector<CLine>& triangles, int first,
               RecognitionTarget target = RecognitionTarget::ReplaceCurrent);

// The side lines of the triangles, each distinct side once: an outline side
// in settings.lType[0], a side shared by two triangles in settings.lType[1].
// The list carries array.groupId.
std::unique_ptr<CMyObList> MakeFigureLines(const CBlockArray& array, const std::vector<CLine>& triangles,
                                           const SlopeAreaSettings& settings);

// The triangles' numbers (a balloon centred on each centroid, numbered on
// from array.triNumber, which is raised) and then their side lengths (each
// distinct side once, at its middle, reading left to right). The list
// carries array.groupId.
std::unique_ptr<CMyObList> MakeFigureLabels(CBlockArray& array, const std::vector<CLine>& triangles,
                                            const SlopeAreaSettings& settings);

} // namespace tarvek::cad::slope

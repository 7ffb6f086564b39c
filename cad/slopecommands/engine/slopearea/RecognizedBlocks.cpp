/*
 * Turns the chained triangles of an outline into triangle blocks, and into the lines and labels of
 * its figure. MakeBlocks walks the triangles in the order given, rounds their sides into rows and
 * goes on to another block wherever a triangle does not share its chain side with the one before.
 * It leaves array.curBlock on the last block it wrote, and a call with first == 0 continues from
 * there, so outlines must be passed in order. The line and label lists are built from the same
 * triangles and handed to the caller; the labels also advance array.triNumber, so numbering runs
 * on from call to call.
 */
#include "cad/slopecommands/engine/slopearea/RecognizedBlocks.h"

#include "cad/slopecommands/engine/slopearea/FigureRecognition.h"
#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Rounding.h"
#include "platform/cadcore/Text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tarvek::cad::slope {
namespace {

// A block entered by points counts as filled even with no rows yet, so it is never taken over as
// an empty one.
bool recogBlockHolds(const CTriangleBlock& b)
{
    return b.GetSize() > 0 || b.GetPointCount() > 0;
}

std::string recogIndexName(int index)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", index + 1);
    return buf;
}

// The block that new rows go to at index n: an empty block standing there is
// taken (nothing of it is lost), otherwise a new one is inserted there (or
// appended past the end) and every table group at or after n moves on by
// one with the blocks it names.
int recogBlockAt(CBlockArray& array, int n)
{
    // The index returned can differ from the one asked for: a negative n becomes 0 and one past
    // the end becomes an append, so callers must go on with the result.
    if (n < 0)
        n = 0;
    if (n >= array.GetSize())
        return array.AddBlock(std::make_unique<CTriangleBlock>(recogIndexName(array.GetSize())));
    CTriangleBlock* standing = array.GetBlock(n);
    if (!recogBlockHolds(*standing)) {
        standing->RemoveAllTriangles();
        return n;
    }
    // blockGroup and firstBlock are block indices, so they are moved before the insertion shifts
    // the blocks. Inserting at 2 turns groups 0, 2, 2 into 0, 3, 3.
    for (int k = 0; k < array.GetSize(); ++k) {
        CTriangleBlock* b = array.GetBlock(k);
        if (b->blockGroup >= n)
            ++b->blockGroup;
    }
    if (array.firstBlock >= n)
        ++array.firstBlock;
    return array.InsertBlock(n, std::make_unique<CTriangleBlock>(recogIndexName(n)));
}

// Drawing length times scale over 1000: 50 units at scale 200 give 10 metres.
double recogMetres(const CDPoint& a, const CDPoint& b, const CLine& triangle)
{
    return Hypot(a, b) * triangle.GetScale() / 1000.0;
}

// firstLine and lastLine must be the first and last triangles of this very block, as the two
// together give its angle.
void recogCloseBlock(CBlockArray& array, CTriangleBlock& block, const CLine& firstLine, const CLine& lastLine)
{
    block.SetAngleFromOutline(firstLine, lastLine);
    block.blockGroup = array.firstBlock;
    block.LayoutTriangles();
}

// Counts the UTF-8 bytes that are not continuation bytes (10xxxxxx), so a three-byte character
// counts once.
int recogCharCount(const std::string& text)
{
    int n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0u) != 0x80u)
            ++n;
    }
    return n;
}

bool recogSameSide(const CLine& line, const CDPoint& a, const CDPoint& b)
{
    const CDPoint& p = line.GetPt(0);
    const CDPoint& q = line.GetPt(1);
    return (p == a && q == b) || (p == b && q == a);
}

} // namespace

// Returns the index of the first block used, while array.curBlock ends on the last. An empty
// triangle list still takes a block and leaves it without rows.
int MakeBlocks(CBlockArray& array, const std::vector<CLine>& triangles, int first, RecognitionTarget target)
{
    int n = 0;
    if (first != 0) {
        CTriangleBlock* current = array.GetCurBlock();
        // Replacing drops the rows of the current block even when it is filled; otherwise a filled
        // block is kept and the new one goes right after it.
        if (target == RecognitionTarget::ReplaceCurrent && current) {
            n = array.curBlock;
            current->RemoveAllTriangles();
        } else if (current && !recogBlockHolds(*current)) {
            n = array.curBlock;
        } else {
            n = recogBlockAt(array, array.GetSize() == 0 ? 0 : array.curBlock + 1);
        }
        if (array.GetBlock(n) == nullptr)
            n = recogBlockAt(array, n);
    } else {
        n = recogBlockAt(array, array.curBlock + 1);
    }
    array.curBlock = n;

    int blockIndex = n;
    CTriangleBlock* block = array.GetBlock(blockIndex);
    block->RemoveAllTriangles();
    // Recognised rows are side lengths: a block that was entered by points
    // would otherwise have them rebuilt from its points.
    block->inputMode = 0;
    block->headFlag = first != 0 ? 0 : 1;
    // Read only after recogBlockAt, which may have moved firstBlock by one.
    block->blockGroup = array.firstBlock;
    // Running count of the rows ahead of this block: a block before it with 3 rows and a head of 4
    // gives 7.
    if (first == 0 && n - 1 >= 0) {
        const CTriangleBlock* before = array.GetBlock(n - 1);
        block->blockHead = before->GetSize() + before->blockHead;
    }

    const int count = static_cast<int>(triangles.size());
    const CLine* firstLine = nullptr;
    const CLine* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        const CLine& l = triangles[static_cast<std::size_t>(i)];
        if (!firstLine)
            firstLine = &l;
        CTriangle row;
        // Point k + 1 exists for k = 2 as well, because the triangle repeats its first corner at
        // the end.
        double side[3];
        for (int k = 0; k < 3; ++k)
            side[k] = Marume45(recogMetres(l.GetPt(k), l.GetPt(k + 1), l), -array.keta1[0], 1, 0);
        row.sideA = side[0];
        row.sideB = side[1];
        row.sideC = side[2];
        // The sign of the area gives the direction in which the corners run; zero counts as 0.
        row.dirFlag = l.GetArea() >= 0.0 ? 0 : 1;
        row.stepFlag = 2;

        // The rows of a block must stand on one another: the shared side's
        // points decide, not equal lengths, which any two unrelated
        // triangles may happen to have.
        const bool joined = previous != nullptr && SharesChainSide(*previous, l) == 1;
        const bool last = i == count - 1;
        // Entered when the chain breaks or the list ends. With T0-T1 joined and T2 apart, T0 and
        // T1 are added below, then T2 closes their block without joining it and opens its own.
        if ((!joined && previous != nullptr) || last) {
            if (joined || count < 2)
                block->AddTriangle(row);
            // The block's own last triangle, not the one that breaks the
            // chain, turns it to the figure.
            recogCloseBlock(array, *block, *firstLine, joined || count < 2 ? l : *previous);
            if (!joined && count > 1) {
                blockIndex = recogBlockAt(array, blockIndex + 1);
                block = array.GetBlock(blockIndex);
                block->headFlag = 1;
                block->inputMode = 0;
                block->RemoveAllTriangles();
                block->AddTriangle(row);
                firstLine = &l;
                array.curBlock = blockIndex;
                // No later pass will close a block opened by the final triangle, so it is finished
                // here from that single triangle.
                if (last) {
                    block->SetAngleFromLine(*firstLine);
                    block->blockGroup = array.firstBlock;
                    block->LayoutTriangles();
                }
            }
        } else {
            block->AddTriangle(row);
        }
        previous = &l;
    }
    return n;
}

// Draws each side once: the first triangle to have it adds a line with lType[0], and a later one
// with the same end points only switches that line to lType[1]. Two triangles sharing a side give
// five lines, one of them lType[1].
std::unique_ptr<CMyObList> MakeFigureLines(const CBlockArray& array, const std::vector<CLine>& triangles,
                                           const SlopeAreaSettings& settings)
{
    auto list = std::make_unique<CMyObList>();
    std::vector<CLine*> made;
    for (const CLine& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            const CDPoint& a = t.GetPt(k);
            const CDPoint& b = t.GetPt(k + 1);
            bool shared = false;
            for (CLine* line : made) {
                if (recogSameSide(*line, a, b)) {
                    line->SetProperty(stroke_property::kLineType, settings.lType[1]);
                    shared = true;
                    break;
                }
            }
            if (shared)
                continue;
            auto line = std::make_unique<CLine>(MakeSegmentLine(a, b));
            line->SetProperty(stroke_property::kLineType, settings.lType[0]);
            line->SetScale(t.GetScale());
            // The list owns the lines and `made` only points at them; the pointer has to be taken
            // before the move empties `line`.
            made.push_back(line.get());
            list->AddTail(std::move(line));
        }
    }
    list->SetGroupID(array.groupId);
    return list;
}

// Puts the number balloons of all triangles first in the list, then the side lengths.
std::unique_ptr<CMyObList> MakeFigureLabels(CBlockArray& array, const std::vector<CLine>& triangles,
                                            const SlopeAreaSettings& settings)
{
    auto list = std::make_unique<CMyObList>();
    for (const CLine& t : triangles) {
        const std::string number = std::to_string(array.triNumber);
        ++array.triNumber;
        const CDPoint centre = t.GetJuushin();
        // Character width times character count stays at twice bangouSize: "7" gets 2.0 times the
        // size, "12" 1.0 times.
        CText text(number, centre, settings.bangouSize * 2.0 / recogCharCount(number), settings.bangouSize, 0.0, 0.0,
                   22);
        text.SetProperty(stroke_property::kLineType, settings.lType[4]);
        text.addStyle(settings.font, settings.charSet);
        auto balloon = std::make_unique<CPulloutBalloon>(nullptr, 1, std::string(), number, std::string());
        balloon->GetBalloonText() = text;
        balloon->SetProperty(stroke_property::kLineType, settings.lType[4]);
        balloon->AddPt(centre);
        // The number stands where the triangle's number belongs: the circle
        // about the centroid, not beside it.
        balloon->SetBalloonCircle(centre, balloon->GetBalloonRadius());
        balloon->GetBalloonText().SetOrg(centre);
        balloon->SetBalloonType(0);
        list->AddTail(std::move(balloon));
    }

    // Holds the sides already labelled, so a side shared outside the chain order is not given a
    // second length.
    std::vector<CLine> written;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const CLine& t = triangles[i];
        for (int k = 0; k < 3; ++k) {
            // Side 2 of a triangle that a chain goes on from is the next
            // one's side 0 and is written there; any other side shared with
            // a triangle already written is written once as well.
            if (k == 2 && i + 1 < triangles.size() && SharesChainSide(t, triangles[i + 1]) == 1)
                continue;
            const CDPoint& a = t.GetPt(k);
            const CDPoint& b = t.GetPt(k + 1);
            bool seen = false;
            for (const CLine& w : written) {
                if (recogSameSide(w, a, b)) {
                    seen = true;
                    break;
                }
            }
            if (seen)
                continue;
            written.push_back(MakeSegmentLine(a, b));
            const double length = recogMetres(a, b, t);
            double angle = MyAtan(a, b);
            // A text direction more than a right angle from zero is turned by half a turn: 2.5
            // becomes 5.641592654, then is normalised.
            if (std::fabs(angle) > 1.570796327)
                angle = NormalizeAngle(angle + 3.141592654);
            // The digits follow the settings passed in, whereas MakeBlocks rounds its rows by
            // array.keta1.
            const std::string value =
                FormatRoundedNumber(length, settings.keta1[0], settings.keta2[0], settings.marume[0], settings.tan5[0]);
            auto text = std::make_unique<CText>(value, CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0), settings.zuTextW,
                                                settings.zuTextH, 0.0, angle, 14);
            text->addStyle(settings.font, settings.charSet);
            list->AddTail(std::move(text));
        }
    }
    list->SetGroupID(array.groupId);
    return list;
}

} // namespace tarvek::cad::slope

// The slope-area table: its grids filled from the blocks and read back, the
// rows to put right, and the events of both grids. Its commands are in
// SlopeAreaTableCommands.cpp, the cell texts in SlopeAreaCells.cpp.
#include "cad/slopecommands/engine/slopearea/SlopeAreaTable.h"

#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"
#include "cad/slopecommands/engine/slopearea/SlopeAreaTableParts.h"

#include "platform/cadcore/Geometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

namespace tarvek::cad::slope {

// --- the table -----------------------------------------------------------------------

SlopeAreaTable::SlopeAreaTable(CBlockArray& array)
    : array_(&array), abc_(kSlopeAbcCols, kSlopeGridMinRows), xyz_(kSlopeXyzCols, kSlopeGridMinRows)
{
    if (array_->GetSize() == 0) {
        array_->AddBlock(std::make_unique<CTriangleBlock>("1"));
    }
}

void SlopeAreaTable::Open()
{
    if (!array_->GetBlock(array_->curBlock)) {
        array_->curBlock = 0; // a stale index names no block; the first is shown
    }
    curBlock_ = array_->curBlock;
    const CTriangleBlock* blk = GetCurTrBlock();
    inputMode_ = blk && blk->inputMode != 0 ? 1 : 0;
    setUpGrids();
    Relayout();
}

int SlopeAreaTable::GetTriangleCount() const
{
    const CTriangleBlock* blk = GetCurTrBlock();
    return blk ? blk->GetSize() : 0;
}

std::string SlopeAreaTable::StopText() const
{
    const CTriangleBlock* blk = GetCurTrBlock();
    if (stopIndex_ == -1 || !blk) {
        return {};
    }
    return slope_table::slopeTableFormat("描画を中断 No.%d", stopIndex_ + blk->blockHead);
}

void SlopeAreaTable::SetActiveCell(int col, int row) noexcept
{
    activeCol_ = col;
    activeRow_ = row;
    selection_ = {col, row, col, row};
}

void SlopeAreaTable::setUpGrids()
{
    static const char* const abcHeads[] = {"", "A", "B", "C", "( A )", "( B )", "( C )", "方向", "段差", "形状"};
    static const char* const xyzHeads[] = {"", "x", "y", "z", "No.", "A", "B", "C", "方向"};
    for (int c = 0; c <= kSlopeAbcCols; ++c) {
        abc_.SetText(c, 0, abcHeads[c]);
    }
    for (int c = 0; c <= kSlopeXyzCols; ++c) {
        xyz_.SetText(c, 0, xyzHeads[c]);
    }
    bool was = updating;
    updating = true;
    int mode = inputMode_;
    inputMode_ = 0;
    ArrayToSpread();
    inputMode_ = mode;
    ArrayToSpread2();
    updating = was;
}

void SlopeAreaTable::fitRows()
{
    // Every row of a long block is shown (and one empty row to go on).
    int count = GetTriangleCount();
    abc_.SetRows(count < kSlopeGridMinRows ? kSlopeGridMinRows : count + 1);
}

void SlopeAreaTable::ArrayToSpread()
{
    const CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return;
    }
    if (inputMode_ != 0) {
        ArrayToSpread2();
        return;
    }
    fitRows();
    for (int r = 1; r <= abc_.Rows(); ++r) {
        int i = r - 1;
        abc_.SetText(0, r, slope_table::slopeTableInt(blk->blockHead + i));
        if (const CTriangle* t = blk->GetTriangle(i)) {
            // A side not set shows an empty cell, never the text the row of
            // another block left there.
            const double sides[] = {t->sideA, t->sideB, t->sideC};
            for (int k = 0; k < 3; ++k) {
                abc_.SetText(slope_table::kColA + k, r, sides[k] >= 0 ? SlopeSideText(sides[k]) : std::string());
            }
            const double kakko[] = {t->kakkoA, t->kakkoB, t->kakkoC};
            for (int k = 0; k < 3; ++k) {
                abc_.SetText(slope_table::kColKakkoA + k, r,
                             kakko[k] == kSlopeEmpty ? std::string() : SlopeSideText(kakko[k]));
            }
            abc_.SetText(slope_table::kColDir, r, slope_table::slopeTableInt(t->dirFlag));
            abc_.SetText(slope_table::kColStep, r, slope_table::slopeTableInt(t->stepFlag));
            abc_.SetText(slope_table::kColShape, r, slope_table::slopeTableInt(t->shapeFlag));
        } else {
            for (int c = slope_table::kColA; c <= slope_table::kColKakkoC; ++c) {
                abc_.SetText(c, r, {});
            }
            abc_.SetText(slope_table::kColDir, r, "0");
            abc_.SetText(slope_table::kColStep, r, "2");
            abc_.SetText(slope_table::kColShape, r, "0");
        }
    }
}

void SlopeAreaTable::ArrayToSpread2()
{
    const CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return;
    }
    for (int r = 1; r <= xyz_.Rows(); ++r) {
        int i = r - 1;
        xyz_.SetText(0, r, slope_table::slopeTableInt(r));
        const SurveyPoint p = i < kMaxSurveyPoints ? blk->points[i] : SurveyPoint{};
        xyz_.SetText(1, r, p.x == kSlopeEmpty ? std::string() : SlopePointText(p.x));
        xyz_.SetText(2, r, p.y == kSlopeEmpty ? std::string() : SlopePointText(p.y));
        xyz_.SetText(3, r, p.z == kSlopeEmpty ? std::string() : SlopePointText(p.z));
        if (const CTriangle* t = blk->GetTriangle(i - 2)) {
            xyz_.SetText(4, r, slope_table::slopeTableInt(i - 1));
            xyz_.SetText(5, r, SlopePointText(t->sideA));
            xyz_.SetText(6, r, SlopePointText(t->sideB));
            xyz_.SetText(7, r, SlopePointText(t->sideC));
            xyz_.SetText(8, r, slope_table::slopeTableInt(t->dirFlag));
        } else {
            for (int c = 4; c <= 8; ++c) {
                xyz_.SetText(c, r, {});
            }
            if (r >= 3) {
                xyz_.SetText(8, r, "0");
            }
        }
    }
}

bool SlopeAreaTable::abcCellBlank(int col, int row) const
{
    const std::string& t = abc_.Text(col, row);
    return std::all_of(t.begin(), t.end(), slope_table::slopeTableBlank);
}

bool SlopeAreaTable::abcRowEmpty(int row) const
{
    for (int c = slope_table::kColA; c <= slope_table::kColC; ++c) {
        if (!abcCellBlank(c, row)) {
            return false;
        }
    }
    return true;
}

int SlopeAreaTable::abcTableEnd() const
{
    // Rows at the end without B and C are where typing goes on, not rows of
    // the table: the row that Enter in C opened by carrying the C into its A
    // is neither taken nor shown red nor refused.
    int last = abc_.Rows();
    while (last > 0 && abcCellBlank(2, last) && abcCellBlank(3, last)) {
        --last;
    }
    return last;
}

int SlopeAreaTable::SpreadToArray(int row, int all)
{
    if (inputMode_ != 0) {
        const int taken = SpreadToArray2(row, all);
        // A point block's rows are its points developed: whatever takes the
        // whole grid (図面に追加, a save, a change of block) takes the rows
        // of the points as they now stand, also of a point typed last whose
        // cell was never left.
        if (taken == 0 && all != 0) {
            developPoints();
        }
        return taken;
    }
    if (updating) {
        return -1;
    }
    CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return -1;
    }
    if (all != 0) {
        // The table runs to its last row holding a B or C; an empty or
        // unsound row before it stays as a row of its own (shown red,
        // refused by the checks), so the rows after it are never lost.
        const int last = abcTableEnd();
        blk->RemoveAllTriangles();
        for (int r = 1; r <= last; ++r) {
            auto t = std::make_unique<CTriangle>(slope_table::slopeTableSide(abc_.Text(1, r)),
                                                 slope_table::slopeTableSide(abc_.Text(2, r)),
                                                 slope_table::slopeTableSide(abc_.Text(3, r)));
            t->kakkoA = SlopeCellNumber(abc_.Text(4, r));
            t->kakkoB = SlopeCellNumber(abc_.Text(5, r));
            t->kakkoC = SlopeCellNumber(abc_.Text(6, r));
            t->dirFlag = SlopeCellFlag(abc_.Text(slope_table::kColDir, r));
            t->stepFlag = SlopeCellFlag(abc_.Text(slope_table::kColStep, r));
            t->shapeFlag = SlopeCellFlag(abc_.Text(slope_table::kColShape, r));
            blk->AddTriangle(std::move(t));
        }
    } else if (row >= 1 && row <= abc_.Rows()) {
        double a = SlopeCellNumber(abc_.Text(1, row));
        double b = SlopeCellNumber(abc_.Text(2, row));
        double c = SlopeCellNumber(abc_.Text(3, row));
        if (slope_table::slopeTableSidesSound(a, b, c) && blk->GetSize() == row - 1) {
            blk->AddTriangle(std::make_unique<CTriangle>(a, b, c));
        }
        // A row further below the block's end is not taken: the rows stay
        // without gaps.
        if (CTriangle* t = blk->GetTriangle(row - 1)) {
            t->kakkoA = SlopeCellNumber(abc_.Text(4, row));
            t->kakkoB = SlopeCellNumber(abc_.Text(5, row));
            t->kakkoC = SlopeCellNumber(abc_.Text(6, row));
            t->dirFlag = SlopeCellFlag(abc_.Text(slope_table::kColDir, row));
            t->stepFlag = SlopeCellFlag(abc_.Text(slope_table::kColStep, row));
            t->shapeFlag = SlopeCellFlag(abc_.Text(slope_table::kColShape, row));
        }
    }
    blk->curTriangle = std::max(activeRow_ - 1, 0);
    return 0;
}

int SlopeAreaTable::SpreadToArray2(int row, int all)
{
    if (updating) {
        return -1;
    }
    CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return -1;
    }
    auto take = [&](int r) {
        SurveyPoint& p = blk->points[r - 1];
        p.x = SlopeCellNumber(xyz_.Text(1, r));
        p.y = SlopeCellNumber(xyz_.Text(2, r));
        p.z = SlopeCellNumber(xyz_.Text(3, r));
    };
    int rows = std::min(xyz_.Rows(), kMaxSurveyPoints);
    if (all != 0) {
        for (int r = 1; r <= rows; ++r) {
            take(r);
        }
    } else if (row >= 1 && row <= rows) {
        take(row);
    }
    return 0;
}

void SlopeAreaTable::Relayout()
{
    CTriangleBlock* blk = GetCurTrBlock();
    stopIndex_ = blk && inputMode_ == 0 ? blk->LayoutTriangles() : -1;
    drawPrev();
}

void SlopeAreaTable::developPoints()
{
    if (CTriangleBlock* blk = GetCurTrBlock()) {
        blk->MakeTrianglesFromPoints(array_->keta1[0]);
    }
    stopIndex_ = -1;
    ArrayToSpread2();
    drawPrev();
}

void SlopeAreaTable::UpdateSpreadAndPreview()
{
    if (inputMode_ == 0) {
        AbcChange(1, 1);
        return;
    }
    SpreadToArray2(0, 1);
    developPoints();
}

bool SlopeAreaTable::AddEnabled(bool addDevelopment, bool addTable) const
{
    return (addDevelopment || addTable) && GetTriangleCount() > 0;
}

std::vector<std::string> SlopeAreaTable::BlockNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < array_->GetSize(); ++i) {
        names.push_back(array_->GetBlock(i)->blockName);
    }
    return names;
}

void SlopeAreaTable::InitData()
{
    // Block by block, so that the figures of a recognition stay.
    while (array_->GetSize() > 0) {
        array_->RemoveBlock(array_->GetSize() - 1);
    }
    auto blk = std::make_unique<CTriangleBlock>("1");
    // The new block is entered the way the dialog shows, and the point grid
    // shows its empty points: the old site's points are not taken into it.
    blk->inputMode = inputMode_;
    array_->AddBlock(std::move(blk));
    curBlock_ = 0;
    array_->curBlock = 0;
    bool was = updating;
    updating = true;
    int mode = inputMode_;
    inputMode_ = 0;
    ArrayToSpread();
    inputMode_ = mode;
    ArrayToSpread2();
    updating = was;
    stopIndex_ = -1;
    drawPrev();
    notifyModified(0);
}

// --- rows to be put right -------------------------------------------------------------

int SlopeAreaTable::FirstBadGridRow() const
{
    if (inputMode_ != 0) {
        return -1;
    }
    const int last = abcTableEnd();
    for (int r = 1; r <= last; ++r) {
        if (GridRowBad(r)) {
            return r;
        }
    }
    return -1;
}

bool SlopeAreaTable::GridRowBad(int row) const
{
    if (inputMode_ != 0 || row < 1 || row > abc_.Rows()) {
        return false;
    }
    if (row > abcTableEnd()) {
        return false;
    }
    if (abcRowEmpty(row)) {
        return true; // a gap: the table goes on below it
    }
    return !slope_table::slopeTableSidesSound(SlopeCellNumber(abc_.Text(1, row)), SlopeCellNumber(abc_.Text(2, row)),
                                              SlopeCellNumber(abc_.Text(3, row)));
}

std::string SlopeAreaTable::CheckRowsMessage() const
{
    int r = FirstBadGridRow();
    const CTriangleBlock* blk = GetCurTrBlock();
    if (r < 0 || !blk) {
        return {};
    }
    return slope_table::slopeTableFormat("No.%d の辺長を確認してください。", blk->blockHead + r - 1);
}

// --- events of the side-length grid ---------------------------------------------------------

void SlopeAreaTable::AbcChange(int col, int row)
{
    if (updating) {
        return;
    }
    CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return;
    }
    SpreadToArray(row, col == slope_table::kColStep ? 0 : 1);
    if (row > 1) {
        CTriangle* t = blk->GetTriangle(row - 1);
        const CTriangle* p = blk->GetTriangle(row - 2);
        if (t && p) {
            double a = t->sideA;
            double c = p->sideC;
            if (a <= 0 || c <= 0 || a == c) {
                abc_.SetText(slope_table::kColStep, row, "2");
                t->stepFlag = 2;
            } else if (t->stepFlag == 2) {
                abc_.SetText(slope_table::kColStep, row, "0");
                t->stepFlag = 0;
            }
        }
    }
    if (col == slope_table::kColDir || col == slope_table::kColShape) {
        if (CTriangle* t = blk->GetTriangle(row - 1)) {
            int v = SlopeCellFlag(abc_.Text(col, row)) == 0 ? 0 : 1;
            (col == slope_table::kColDir ? t->dirFlag : t->shapeFlag) = v;
        }
    }
    stopIndex_ = blk->LayoutTriangles();
    if (col < slope_table::kColKakkoA || col > slope_table::kColKakkoC) {
        drawPrev();
    }
    if (stopIndex_ == -1) {
        for (int i = 0; i < blk->GetSize(); ++i) {
            abc_.SetText(slope_table::kColDir, i + 1, blk->GetTriangle(i)->GetOrientation() != 0 ? "1" : "0");
        }
    }
    notifyModified(1);
}

bool SlopeAreaTable::AbcLeaveCell(int row, int newCol, int newRow)
{
    if (row < newRow && SlopeCellNumber(abc_.Text(2, row)) == kSlopeEmpty &&
        SlopeCellNumber(abc_.Text(3, row)) == kSlopeEmpty) {
        return true; // rows are entered without gaps
    }
    activeCol_ = newCol;
    activeRow_ = newRow;
    selection_ = {newCol, newRow, newCol, newRow};
    CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return false;
    }
    if (newCol <= slope_table::kColC) {
        blk->SetCurTriangle(newRow - 1);
        drawPrev();
    } else if (newCol == slope_table::kColStep && newRow >= 2) {
        double a = SlopeCellNumber(abc_.Text(1, newRow));
        double c = SlopeCellNumber(abc_.Text(3, newRow - 1));
        if (a != -1 && a != c) {
            blk->SetCurTriangle(newRow - 1);
            drawPrev();
        }
    }
    return false;
}

void SlopeAreaTable::AbcEnter()
{
    int r = activeRow_;
    bool copy = array_->copyCtoA == 1;
    // The grid's own Enter goes on one column to the right of where the key
    // left the active cell.
    int col = activeCol_;
    int row = r;
    if (activeCol_ == slope_table::kColC || activeCol_ == slope_table::kColKakkoC) {
        if (r + 1 > abc_.Rows()) {
            abc_.SetRows(r + 1);
            abc_.SetText(0, r + 1,
                         slope_table::slopeTableInt(GetCurTrBlock() ? GetCurTrBlock()->blockHead + r : r + 1));
            abc_.SetText(slope_table::kColDir, r + 1, "0");
            abc_.SetText(slope_table::kColStep, r + 1, "2");
            abc_.SetText(slope_table::kColShape, r + 1, "0");
        }
        int from = activeCol_;
        int first = from == slope_table::kColC ? slope_table::kColA : slope_table::kColKakkoA;
        if (copy) {
            abc_.SetText(first, r + 1, abc_.Text(from, r));
            col = first;
        } else {
            col = first - 1;
        }
        row = r + 1;
    }
    col = std::min(col + 1, kSlopeAbcCols);
    SetActiveCell(col, row);
}

std::string SlopeAreaTable::AbcDeleteQuestion(bool editing) const
{
    if (editing || inputMode_ != 0) {
        return {};
    }
    if (selection_.col1 >= slope_table::kColKakkoA && selection_.col2 <= slope_table::kColKakkoC &&
        selection_.col1 <= selection_.col2) {
        return "選択した数値をクリアします";
    }
    return {};
}

void SlopeAreaTable::AbcDeleteBracketed()
{
    for (int r = std::max(selection_.row1, 1); r <= std::min(selection_.row2, abc_.Rows()); ++r) {
        for (int c = selection_.col1; c <= selection_.col2; ++c) {
            abc_.SetText(c, r, {});
        }
    }
    // The cleared values reach the block at once, not only at the next edit.
    SpreadToArray(0, 1);
    notifyModified(1);
}

void SlopeAreaTable::AbcButtonClicked(int col, int row)
{
    if (col == slope_table::kColDir || col == slope_table::kColShape) {
        abc_.SetText(col, row, SlopeCellFlag(abc_.Text(col, row)) == 0 ? "1" : "0");
        AbcChange(col, row);
        return;
    }
    if (col != slope_table::kColStep) {
        return;
    }
    if (row == 1) {
        abc_.SetText(slope_table::kColStep, row, "2");
        return;
    }
    double a = SlopeCellNumber(abc_.Text(1, row));
    double c = SlopeCellNumber(abc_.Text(3, row - 1));
    if (a > 0 && c > 0 && a != c) {
        // N and D go to U, U to D: every step can be chosen again.
        abc_.SetText(slope_table::kColStep, row, SlopeCellFlag(abc_.Text(slope_table::kColStep, row)) == 0 ? "1" : "0");
    } else {
        abc_.SetText(slope_table::kColStep, row, "2");
    }
    AbcChange(slope_table::kColStep, row);
}

// --- events of the coordinate grid ------------------------------------------------------------

bool SlopeAreaTable::XyzLeaveCell(int newCol)
{
    if (newCol >= 4) {
        return true; // the computed columns take no entry
    }
    UpdateSpreadAndPreview();
    return false;
}

void SlopeAreaTable::XyzEnter()
{
    if (activeCol_ == 3) {
        SetActiveCell(1, activeRow_ + 1);
    } else {
        SetActiveCell(std::min(activeCol_ + 1, kSlopeXyzCols), activeRow_);
    }
}

} // namespace tarvek::cad::slope

// The slope-area table's commands: blocks, modes, settings, saves, the row
// edits and the turn of the preview.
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

// --- commands ------------------------------------------------------------------------------------

std::string SlopeAreaTable::ChangeBlock(int index)
{
    SpreadToArray(0, 1);
    if (std::string refusal = CheckRowsMessage(); !refusal.empty()) {
        return refusal;
    }
    if (!array_->GetBlock(index)) {
        return {};
    }
    curBlock_ = index;
    array_->curBlock = index;
    inputMode_ = GetCurTrBlock()->inputMode != 0 ? 1 : 0;
    bool was = updating;
    updating = true;
    ArrayToSpread();
    updating = was;
    UpdateSpreadAndPreview();
    SetActiveCell(1, 1);
    return {};
}

std::string SlopeAreaTable::ModeQuestion(int mode) const
{
    if (mode != 0 && inputMode_ == 0 && GetTriangleCount() > 0) {
        return "このブロックのＡＢＣ辺長データが再計算され、\n編集した内容は書き換わります。\n\nよろしいですか？";
    }
    return {};
}

std::string SlopeAreaTable::SetInputMode(int mode)
{
    mode = mode != 0 ? 1 : 0;
    if (mode == inputMode_) {
        return {};
    }
    if (inputMode_ == 0) {
        SpreadToArray(0, 1);
        if (std::string refusal = CheckRowsMessage(); !refusal.empty()) {
            return refusal;
        }
    }
    inputMode_ = mode;
    if (CTriangleBlock* blk = GetCurTrBlock()) {
        blk->inputMode = mode;
    }
    bool was = updating;
    updating = true;
    ArrayToSpread();
    updating = was;
    if (mode == 0) {
        Relayout();
    } else {
        stopIndex_ = -1;
        drawPrev();
    }
    return {};
}

std::string SlopeAreaTable::AddBlockRefusal() const
{
    if (array_->GetSize() >= kMaxBlocks) {
        return slope_table::slopeTableFormat("%d 個以上のブロックを作成することはできません。", kMaxBlocks);
    }
    return CheckRowsMessage();
}

void SlopeAreaTable::AddBlock(const std::string& name)
{
    SpreadToArray(0, 1);
    auto blk = std::make_unique<CTriangleBlock>(name);
    if (array_->GetSize() > 0) {
        const CTriangleBlock* last = array_->GetBlock(array_->GetSize() - 1);
        blk->blockHead = last->blockHead + last->GetSize();
    }
    blk->inputMode = inputMode_;
    curBlock_ = array_->AddBlock(std::move(blk));
    array_->curBlock = curBlock_;
    bool was = updating;
    updating = true;
    ArrayToSpread();
    updating = was;
    SetActiveCell(1, 1);
    stopIndex_ = -1;
    drawPrev();
}

std::string SlopeAreaTable::BeforeSettings()
{
    SpreadToArray(0, 1);
    if (std::string refusal = CheckRowsMessage(); !refusal.empty()) {
        return refusal;
    }
    for (int i = 0; i < array_->GetSize(); ++i) {
        array_->GetBlock(i)->selectMark = i == curBlock_ ? 1 : 0;
    }
    array_->curBlock = curBlock_;
    return {};
}

void SlopeAreaTable::AfterSettings()
{
    if (array_->GetSize() == 0) {
        array_->AddBlock(std::make_unique<CTriangleBlock>("新規ブロック"));
        curBlock_ = 0;
    } else {
        curBlock_ = 0;
        for (int i = 0; i < array_->GetSize(); ++i) {
            if (array_->GetBlock(i)->selectMark == 1) {
                curBlock_ = i;
                break;
            }
        }
    }
    array_->curBlock = curBlock_;
    inputMode_ = GetCurTrBlock()->inputMode != 0 ? 1 : 0;
    bool was = updating;
    updating = true;
    ArrayToSpread();
    updating = was;
    UpdateSpreadAndPreview();
}

std::string SlopeAreaTable::BeforeSave()
{
    SpreadToArray(0, 1);
    return CheckRowsMessage();
}

void SlopeAreaTable::AfterSave()
{
    Relayout();
}

void SlopeAreaTable::AfterTableReplaced()
{
    if (array_->GetSize() == 0) {
        array_->AddBlock(std::make_unique<CTriangleBlock>("1"));
    }
    if (!array_->GetBlock(array_->curBlock)) {
        array_->curBlock = 0;
    }
    curBlock_ = array_->curBlock;
    inputMode_ = GetCurTrBlock()->inputMode != 0 ? 1 : 0;
    setUpGrids();
    UpdateSpreadAndPreview();
    SetActiveCell(1, 1);
}

void SlopeAreaTable::CopyKakko()
{
    CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return;
    }
    const CBlockArray& a = *array_;
    auto rounded = [&](double side) {
        return SlopeCellNumber(FormatRoundedNumber(side, a.keta1[2], a.keta2[2], a.marume[2], a.tan5[2]));
    };
    for (int i = 0; i < blk->GetSize(); ++i) {
        CTriangle* t = blk->GetTriangle(i);
        t->kakkoA = rounded(t->sideA);
        t->kakkoB = rounded(t->sideB);
        t->kakkoC = rounded(t->sideC);
    }
    bool was = updating;
    updating = true;
    ArrayToSpread();
    updating = was;
}

void SlopeAreaTable::AlternateDirections()
{
    if (inputMode_ != 0) {
        return;
    }
    int r = activeRow_;
    int d = SlopeCellFlag(abc_.Text(slope_table::kColDir, r)) == 0 ? 0 : 1;
    for (int k = 1; r + k <= abc_.Rows(); ++k) {
        abc_.SetText(slope_table::kColDir, r + k, slope_table::slopeTableInt(k % 2 == 0 ? d : 1 - d));
    }
    SpreadToArray(0, 1);
    Relayout();
}

void SlopeAreaTable::MarkTrapezoids()
{
    if (inputMode_ != 0) {
        return;
    }
    for (int r = std::max(activeRow_, 1); r <= abc_.Rows(); ++r) {
        abc_.SetText(slope_table::kColShape, r, "1");
    }
    SpreadToArray(0, 1);
    Relayout();
}

void SlopeAreaTable::TurnLevel()
{
    CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return;
    }
    stopIndex_ = inputMode_ == 0 ? blk->LayoutTriangles() : -1;
    if (const CTriangle* t = blk->GetTriangle(activeRow_ - 1)) {
        blk->blockAngle = -MyAtan(t->pt[1], t->pt[2]);
        drawPrev();
    }
}

void SlopeAreaTable::Reverse()
{
    CTriangleBlock* blk = GetCurTrBlock();
    if (inputMode_ != 0 || !blk) {
        return;
    }
    SpreadToArray(0, 1);
    stopIndex_ = blk->ReverseTriangles();
    bool was = updating;
    updating = true;
    ArrayToSpread();
    updating = was;
    drawPrev();
}

void SlopeAreaTable::InsertRow()
{
    CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return;
    }
    bool was = updating;
    updating = true;
    if (inputMode_ != 0) {
        blk->InsertPoint(activeRow_ - 1);
        ArrayToSpread2();
    } else {
        blk->InsertTriangle(activeRow_ - 1);
        ArrayToSpread();
    }
    updating = was;
}

std::string SlopeAreaTable::DeleteRowsQuestion() const
{
    const CTriangleBlock* blk = GetCurTrBlock();
    int s1 = selection_.row1;
    int s2 = selection_.row2;
    if (!blk || s1 < 1 || s2 < s1) {
        return {};
    }
    if (inputMode_ != 0) {
        return s1 == s2 ? slope_table::slopeTableFormat("点 %d を削除してもよろしいですか？", s1)
                        : slope_table::slopeTableFormat("点 %d～%d を削除してもよろしいですか？", s1, s2);
    }
    int n = blk->GetSize();
    if (s1 > n) {
        return {};
    }
    int base = blk->blockHead - 1;
    return s1 == s2 ? slope_table::slopeTableFormat("No.%d を削除してもよろしいですか？", s1 + base)
                    : slope_table::slopeTableFormat("No.%d～%d を削除してもよろしいですか？", s1 + base,
                                                    std::min(s2, n) + base);
}

void SlopeAreaTable::DeleteRows()
{
    CTriangleBlock* blk = GetCurTrBlock();
    int s1 = selection_.row1;
    int s2 = selection_.row2;
    if (!blk || s1 < 1 || s2 < s1) {
        return;
    }
    bool was = updating;
    updating = true;
    if (inputMode_ != 0) {
        for (int k = 0; k <= s2 - s1; ++k) {
            blk->RemovePoint(s1 - 1);
        }
        ArrayToSpread2();
        updating = was;
        UpdateSpreadAndPreview();
        return;
    }
    for (int k = 0; k <= s2 - s1; ++k) {
        blk->RemoveTriangle(s1 - 1);
    }
    ArrayToSpread();
    updating = was;
}

void SlopeAreaTable::AfterPaste()
{
    UpdateSpreadAndPreview();
}

std::string SlopeAreaTable::AddStrokeRefusal(int lineTypeCount)
{
    SpreadToArray(0, 1);
    if (std::string refusal = CheckRowsMessage(); !refusal.empty()) {
        return refusal;
    }
    for (int lt : array_->lType) {
        if (lt < -1 || lt > lineTypeCount - 1) {
            return "線種の設定を確認してください。\n線種を設定するには・・・\n[設定]ボタンをクリックして[図の詳細]と["
                   "表の詳細]"
                   "で行えます。";
        }
    }
    // Every block of the current block's table is laid out afresh, so no
    // drawing takes the stale vertices behind a row that cannot be placed.
    const CTriangleBlock* cur = GetCurTrBlock();
    if (!cur) {
        return {};
    }
    int head = cur->blockGroup >= 0 && array_->GetBlock(cur->blockGroup) ? cur->blockGroup : curBlock_;
    for (int b = 0; b < array_->GetSize(); ++b) {
        CTriangleBlock* blk = array_->GetBlock(b);
        if (b != head && blk->blockGroup != head) {
            continue;
        }
        for (int i = 0; i < blk->GetSize(); ++i) {
            const CTriangle* t = blk->GetTriangle(i);
            if (!slope_table::slopeTableSidesSound(t->sideA, t->sideB, t->sideC)) {
                return slope_table::slopeTableFormat("No.%d の辺長を確認してください。", blk->blockHead + i);
            }
        }
        if (blk->inputMode != 0) {
            continue; // the rows of points are placed by their development
        }
        int stop = blk->LayoutTriangles();
        if (b == curBlock_) {
            stopIndex_ = stop;
        }
        if (stop != -1) {
            drawPrev();
            return slope_table::slopeTableFormat("No.%d の辺長を確認してください。", blk->blockHead + stop);
        }
    }
    return {};
}

void SlopeAreaTable::BeginTurn(double pressAngle)
{
    CTriangleBlock* blk = GetCurTrBlock();
    if (!blk) {
        return;
    }
    angleAtPress_ = blk->blockAngle;
    pressAngle_ = pressAngle;
    rotating_ = true;
}

void SlopeAreaTable::MoveTurn(double moveAngle)
{
    CTriangleBlock* blk = GetCurTrBlock();
    if (!rotating_ || !blk) {
        return;
    }
    blk->blockAngle = moveAngle - pressAngle_ + angleAtPress_;
    drawPrev();
}

} // namespace tarvek::cad::slope

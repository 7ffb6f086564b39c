#include "cad/slopecommands/engine/anchorplan/PlacementMatrix.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"

#include <algorithm>

namespace tarvek::cad::slope {
namespace {

// The kind a mode marks: 入力 marks entered anchors, 編集 edited ones.
int placementModeKind(int mode)
{
    return mode == kPlaceNyuryoku ? kAncInput : kAncHensyu;
}

// Whether storing `after` over `before` makes the interpolated table stale:
// an entered anchor removed or edited, or an anchor newly entered or
// interpolated.
bool placementClearsTable(int before, int after)
{
    if (before == after) {
        return false;
    }
    if (before == kAncInput && (after == kAncNone || after == kAncHensyu)) {
        return true;
    }
    return after == kAncInput || after == kAncHokan;
}

} // namespace

PlacementLook PlacementLookOfKind(int kind)
{
    switch (kind) {
    case kAncInput:
        return {true, PlacementBack::Orange};
    case kAncHensyu:
        return {true, PlacementBack::LightCyan};
    case kAncHokan:
        return {true, PlacementBack::White};
    default:
        return {false, PlacementBack::White};
    }
}

void PlacementMatrix::Show(CAncArray& anchors)
{
    anchors.SortAnc(1);
    rows_ = std::max(anchors.m_nDanNum, 0);
    cols_ = std::max(anchors.m_nRetuNum, 0);
    kinds_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), kAncNone);
    for (int g = 1; g <= rows_; ++g) {
        for (int c = 1; c <= cols_; ++c) {
            if (const CAnchor* a = anchors.FindAnc(DanOfGridRow(g), c)) {
                kinds_[static_cast<std::size_t>(index(c, g))] = a->m_nKind;
            }
        }
    }
    rightCol_ = -1;
    rightRow_ = -1;
}

int PlacementMatrix::index(int col, int gridRow) const
{
    if (col < 1 || col > cols_ || gridRow < 1 || gridRow > rows_) {
        return -1;
    }
    return (gridRow - 1) * cols_ + col - 1;
}

int PlacementMatrix::Kind(int col, int gridRow) const
{
    const int i = index(col, gridRow);
    return i < 0 ? kAncNone : kinds_[static_cast<std::size_t>(i)];
}

bool PlacementMatrix::applySet(const std::vector<int>& cells, int mode)
{
    if (cells.empty()) {
        return false;
    }
    auto kindAt = [this](int i) -> int& { return kinds_[static_cast<std::size_t>(i)]; };
    bool changed = false;
    if (mode == kPlaceSettei) {
        const bool anyOff = std::any_of(cells.begin(), cells.end(), [&](int i) { return kindAt(i) == kAncNone; });
        for (int i : cells) {
            // Ticking keeps a ticked cell's colour; a cell ticked anew is white.
            const int next = anyOff ? (kindAt(i) == kAncNone ? kAncHokan : kindAt(i)) : kAncNone;
            changed = changed || next != kindAt(i);
            kindAt(i) = next;
        }
        return changed;
    }
    const int marked = placementModeKind(mode);
    const bool anyOther =
        std::any_of(cells.begin(), cells.end(), [&](int i) { return kindAt(i) != kAncNone && kindAt(i) != marked; });
    for (int i : cells) {
        if (kindAt(i) == kAncNone) {
            continue;
        }
        const int next = anyOther ? marked : kAncHokan;
        changed = changed || next != kindAt(i);
        kindAt(i) = next;
    }
    return changed;
}

bool PlacementMatrix::Click(int col, int row, int mode)
{
    if (mode < kPlaceSettei || mode > kPlaceHensyu) {
        return false;
    }
    std::vector<int> cells;
    if (col >= 1 && col <= cols_ && row >= 1 && row <= rows_) {
        int& kind = kinds_[static_cast<std::size_t>(index(col, row))];
        const int before = kind;
        if (mode == kPlaceSettei) {
            kind = kind == kAncNone ? kAncHokan : kAncNone;
        } else if (kind != kAncNone) {
            const int marked = placementModeKind(mode);
            kind = kind == marked ? kAncHokan : marked;
        }
        return kind != before;
    }
    if (row == 0 && col >= 1 && col <= cols_) {
        for (int g = 1; g <= rows_; ++g) {
            cells.push_back(index(col, g));
        }
    } else if (col == 0 && row >= 1 && row <= rows_) {
        for (int c = 1; c <= cols_; ++c) {
            cells.push_back(index(c, row));
        }
    } else if (col == 0 && row == 0) {
        for (int i = 0; i < rows_ * cols_; ++i) {
            cells.push_back(i);
        }
    }
    return applySet(cells, mode);
}

bool PlacementMatrix::RightClick(int col, int row, int clickType)
{
    if (clickType != 0 || col < 1 || col > cols_ || row < 1 || row > rows_) {
        return false;
    }
    rightCol_ = col;
    rightRow_ = row;
    return true;
}

bool PlacementMatrix::deleteRun(int from, int to)
{
    if (rightCol_ == -1 || rightRow_ == -1) {
        return false;
    }
    const int row = rightRow_;
    rightCol_ = -1;
    rightRow_ = -1;
    for (int c = std::min(from, to); c <= std::max(from, to); ++c) {
        const int i = index(c, row);
        if (i >= 0) {
            kinds_[static_cast<std::size_t>(i)] = kAncNone;
        }
    }
    return true;
}

bool PlacementMatrix::DeleteLeft()
{
    return deleteRun(rightCol_, 1);
}

bool PlacementMatrix::DeleteRight()
{
    return deleteRun(rightCol_, cols_);
}

PlacementRead PlacementMatrix::ReadPage(CAncArray& anchors, int dan, int retu, bool entryFinished)
{
    for (int g = 1; g <= rows_; ++g) {
        for (int c = 1; c <= cols_; ++c) {
            CAnchor* a = anchors.FindAnc(DanOfGridRow(g), c);
            if (!a) {
                continue;
            }
            const int kind = Kind(c, g);
            if (anchors.m_bHokanOK && placementClearsTable(a->m_nKind, kind)) {
                anchors.m_bHokanOK = 0;
            }
            a->m_nKind = kind;
        }
    }
    if (!PlacementSizeInRange(dan, retu)) {
        return PlacementRead::SizeRefused;
    }
    if (dan == anchors.m_nDanNum && retu == anchors.m_nRetuNum) {
        return PlacementRead::KindsStored;
    }
    if (!entryFinished && (dan < anchors.m_nDanNum || retu < anchors.m_nRetuNum)) {
        return PlacementRead::ShrinkWaits;
    }
    anchors.SetDanRetu(dan, retu);
    anchors.m_bHokanOK = 0;
    Show(anchors);
    return PlacementRead::Resized;
}

std::string PlacementCountText(const CAncArray& anchors)
{
    return "アンカー設置本数： " + std::to_string(anchors.GetOutAncNum()) + " (本)";
}

PlacementColumns StripDeleteColumns(int col1, int col2, int matrixCols)
{
    const int lo = std::min(col1, col2);
    const int hi = std::max(col1, col2);
    if (lo < 1 || hi > matrixCols) {
        return {};
    }
    return {lo, hi};
}

PlacementColumns StripCutColumns(int activeCol, int blockLastCol, int matrixCols)
{
    return {std::max(activeCol, 1), std::min(blockLastCol, matrixCols)};
}

PlacementColumns StripPasteColumns(int col1, int col2, int matrixCols)
{
    return {std::max(std::min(col1, col2), 1), std::min(std::max(col1, col2), matrixCols)};
}

bool StoreStripText(CAncArray& anchors, int col, const std::string& text, int matrixCols)
{
    if (col < 1 || col > matrixCols || col > anchors.m_nRetuNum) {
        return false;
    }
    anchors.SetSokusen(col, text);
    return true;
}

} // namespace tarvek::cad::slope

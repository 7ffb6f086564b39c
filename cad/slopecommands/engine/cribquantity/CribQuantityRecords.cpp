/*
 * Fills and queries the fixed grid of item rows and notes behind the quantity table. The number
 * setters turn a value into text and store it through SetItemText, so the cells hold strings only.
 * The row queries all decide through IsRowShown and scan the rows afresh at each call, so no count
 * goes stale after a setter. Setters drop an index outside the grid; getters answer it with an
 * empty, zero, false or -1 result.
 */
#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"

#include "cad/slopecommands/engine/common/FixedText.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace tarvek::cad::slope {

namespace {

bool wakuCellInside(int column, int row) noexcept
{
    // Columns count from 1 but rows from 0. Column 0 must fail here, since the callers index with
    // column - 1, which would wrap to a huge size_t.
    return column >= 1 && column <= kWakuColumnCount && row >= 0 && row < kWakuRowCount;
}

bool wakuRowInside(int row) noexcept
{
    return row >= 0 && row < kWakuRowCount;
}

bool wakuNoteInside(int index) noexcept
{
    return index >= 0 && index < kWakuNoteCount;
}

} // namespace

std::string WakuDiameterName(int index)
{
    if (!IsWakuDiameter(index))
        return {};
    return std::string(kWakuDiameterNames[static_cast<std::size_t>(index)]);
}

double WakuUnitMass(int index) noexcept
{
    if (!IsWakuDiameter(index))
        return kUnsetDouble;
    return kWakuUnitMasses[static_cast<std::size_t>(index)];
}

std::string WakuFixed(double value, int decimals)
{
    return FixedText(value, std::clamp(decimals, 0, 15));
}

CWakuSuuryouHyouData::CWakuSuuryouHyouData()
{
    for (int row = 0; row < kWakuRowCount; ++row)
        rows_[static_cast<std::size_t>(row)].use = row < 5 ? 1 : 0;
}

void CWakuSuuryouHyouData::SetItemText(int column, int row, const std::string& text)
{
    if (!wakuCellInside(column, row))
        return;
    rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column - 1)] = text;
}

void CWakuSuuryouHyouData::SetItemValue(int column, int row, double value, int decimals)
{
    if (!wakuCellInside(column, row))
        return;
    // Tested before rounding: 0.004 with 2 decimals still writes "0.00", and an unset -9e32 is
    // written out in full.
    if (value == 0.0) {
        SetItemText(column, row, {});
        return;
    }
    std::string text = WakuFixed(value, decimals);
    if (column == kWakuColValue) {
        // "12.5" plus two blanks, "12.50" plus one and SetItemInt's "12" plus four all carry four
        // characters after the units digit.
        if (decimals == 1)
            text += "  ";
        else if (decimals == 2)
            text += " ";
    }
    SetItemText(column, row, text);
}

void CWakuSuuryouHyouData::SetItemInt(int column, int row, int value)
{
    if (!wakuCellInside(column, row))
        return;
    if (value == 0) {
        SetItemText(column, row, {});
        return;
    }
    std::string text = std::to_string(value);
    if (column == kWakuColValue)
        text += "    ";
    SetItemText(column, row, text);
}

std::string CWakuSuuryouHyouData::GetItemText(int column, int row) const
{
    if (!wakuCellInside(column, row))
        return {};
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column - 1)];
}

void CWakuSuuryouHyouData::SetRowUse(int row, int flag)
{
    if (wakuRowInside(row))
        rows_[static_cast<std::size_t>(row)].use = flag;
}

int CWakuSuuryouHyouData::GetRowUse(int row) const
{
    return wakuRowInside(row) ? rows_[static_cast<std::size_t>(row)].use : 0;
}

bool CWakuSuuryouHyouData::IsRowShown(int row) const
{
    if (!wakuRowInside(row))
        return false;
    const WakuSuuryouRow& r = rows_[static_cast<std::size_t>(row)];
    // SetRowUse stores any number, but only exactly 1 shows the row.
    return r.use == 1 && !r.cells[0].empty();
}

int CWakuSuuryouHyouData::GetUseRow(int k, const WakuSuuryouRow** out) const
{
    if (out)
        *out = nullptr;
    if (k < 0)
        return -1;
    int seen = 0;
    for (int row = 0; row < kWakuRowCount; ++row) {
        if (!IsRowShown(row))
            continue;
        // With rows 0, 2 and 5 shown and k = 1, row 0 raises `seen` to 1, row 1 is skipped and row
        // 2 matches.
        if (seen == k) {
            if (out)
                *out = &rows_[static_cast<std::size_t>(row)];
            return row;
        }
        ++seen;
    }
    return -1;
}

int CWakuSuuryouHyouData::GetUseRowCount() const
{
    int count = 0;
    for (int row = 0; row < kWakuRowCount; ++row)
        count += IsRowShown(row) ? 1 : 0;
    return count;
}

int CWakuSuuryouHyouData::GetUpperUseRowCount() const
{
    int count = 0;
    // Shown rows are numbered in row order, so this count is also the k of the quantity block's
    // first shown row, if any.
    for (int row = 0; row < kWakuUpperRowCount; ++row)
        count += IsRowShown(row) ? 1 : 0;
    return count;
}

void CWakuSuuryouHyouData::ClearNotes()
{
    for (std::string& note : notes_)
        note.clear();
}

void CWakuSuuryouHyouData::SetNote(int index, const std::string& text)
{
    if (wakuNoteInside(index))
        notes_[static_cast<std::size_t>(index)] = text;
}

std::string CWakuSuuryouHyouData::GetNote(int index) const
{
    return wakuNoteInside(index) ? notes_[static_cast<std::size_t>(index)] : std::string();
}

int CWakuSuuryouHyouData::GetNoteCount() const
{
    // Notes may have gaps: texts at 0 and 3 count as 2, so the count is no upper index.
    return static_cast<int>(
        std::count_if(notes_.begin(), notes_.end(), [](const std::string& n) { return !n.empty(); }));
}

} // namespace tarvek::cad::slope

/*
 * Implements the state behind the conditions form: pick lists, the anchor-type grid and captions
 * derived from the chosen codes. The grid stores plain texts but computes its Anchor and Drill
 * columns on reading, so these sums follow the cells without a recalculation. Grid rows and
 * columns count from 1, pick-list entries from 0.
 */
#include "main/quantity/engine/ConditionsForm.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/quantity/engine/CostBridge.h"

namespace tarvek::quantity {

std::string PickList::Text() const
{
    if (ListIndex < 0 || ListIndex >= static_cast<int>(Entries.size()))
        return {};
    return Entries[static_cast<std::size_t>(ListIndex)].Text;
}

// -1 stands for no choice, and StoreConditions saves it as such.
std::int16_t PickList::ItemData() const
{
    if (ListIndex < 0 || ListIndex >= static_cast<int>(Entries.size()))
        return -1;
    return Entries[static_cast<std::size_t>(ListIndex)].Data;
}

bool PickList::Holds(const std::string& text) const
{
    for (const Entry& e : Entries) {
        if (e.Text == text)
            return true;
    }
    return false;
}

// Takes the first entry with the text. Without a match ListIndex stays as it was, so a caller that
// wants no choice has to set -1 itself; SelectData behaves the same.
bool PickList::SelectText(const std::string& text)
{
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        if (Entries[i].Text == text) {
            ListIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool PickList::SelectData(std::int16_t data)
{
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        if (Entries[i].Data == data) {
            ListIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

namespace {

void CheckCell(int row, int col, int rows)
{
    // Column 0 is refused although the row array has a slot for it.
    if (row < 1 || row > rows || col < 1 || col > grid_col::Last) {
        throw VbError(VbError::kSubscriptOutOfRange,
                      "Subscript out of range: grid cell " + std::to_string(col) + ", " + std::to_string(row));
    }
}

// A formula cell sums its numeric cells; it stays empty while none of them
// holds a number, so a row without entries reads as "not entered".
void AddCell(const std::string& t, double& sum, bool& any)
{
    if (!t.empty() && vb::IsNumeric(t)) {
        sum += vb::CDbl(t);
        any = true;
    }
}

// With soil lengths 3.0 and 4.5 and a thickness of 0.5, Drill reads "7.5" and Anchor "8.0".
std::string SumText(const std::array<std::string, grid_col::Last + 1>& cells, bool withThickness)
{
    double sum = 0.0;
    bool any = false;
    for (int c = grid_col::Soil1; c <= grid_col::Soil5; ++c)
        AddCell(cells[static_cast<std::size_t>(c)], sum, any);
    if (withThickness)
        AddCell(cells[grid_col::Thick], sum, any);
    return any ? vb::Format(sum, "0.0") : std::string();
}

} // namespace

void AncGrid::SetRowCount(int count)
{
    // A negative count is taken as 0. Shrinking drops rows from the end, growing adds empty ones.
    rows_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

std::string AncGrid::Text(int row, int col) const
{
    CheckCell(row, col, RowCount());
    const auto& cells = rows_[static_cast<std::size_t>(row - 1)];
    if (col == grid_col::Anchor)
        return SumText(cells, true);
    if (col == grid_col::Drill)
        return SumText(cells, false);
    return cells[static_cast<std::size_t>(col)];
}

void AncGrid::SetText(int row, int col, std::string text)
{
    CheckCell(row, col, RowCount());
    // Writes to the two computed columns are dropped without an error, so a loop over all columns
    // can copy a row.
    if (col == grid_col::Anchor || col == grid_col::Drill)
        return;
    rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)] = std::move(text);
}

void AncGrid::ClearCells()
{
    for (auto& cells : rows_)
        cells.fill(std::string());
}

std::string SakukouTypeText(int index)
{
    switch (index) {
    case 0:
        return "単管";
    case 1:
        return "二重管";
    default:
        return {};
    }
}

std::string KumitateText(int index)
{
    switch (index) {
    case 0:
        return "現場組立加工";
    case 1:
        return "工場組立加工";
    default:
        return {};
    }
}

void ShowCorrosionKind(ConditionsForm& form)
{
    switch (BousyokuTypeOf(form.SteelCode, form.MethodCode, form.SpecIndex)) {
    case 0:
        form.BousyokuCaption = "簡易防食";
        break;
    case -1:
        form.BousyokuCaption.clear();
        break;
    // Every value other than 0 and -1 shows as double corrosion protection.
    default:
        form.BousyokuCaption = "二重防食";
        break;
    }
}

bool PlateInputNeeded(const ConditionsForm& form)
{
    // Only a body kind that is both in use and 0 or 1 does without the plate inputs; with the
    // option off they are required whatever HanryokuType holds.
    return !(form.BodyKindOption && (form.HanryokuType == 0 || form.HanryokuType == 1));
}

void ShowAncTypeCount(ConditionsForm& form)
{
    form.AncTypeCountText = "アンカータイプ数 ：  " + std::to_string(form.Grid.RowCount());
}

} // namespace tarvek::quantity

/*
 * Rearranges the rows of the anchor-type grid by reading them out, reordering or combining them,
 * and writing them back. Sorting carries whole rows as text, while moving and merging go through
 * row objects whose write-back leaves the computed columns alone, so RecalcAncGrid has to follow.
 * A merge checks the selected block, computes the combined row and asks for confirmation before it
 * touches a cell; a refusal or a VbError up to that point leaves the rows as they were. The form's
 * AncTypeCount and the grid's row count must stay equal, as the other row commands rely on both.
 */
#include "main/quantity/engine/AncGridEdits.h"

#include "common/CommonEvent.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/quantity/engine/AncTypeGrid.h"
#include "main/quantity/engine/CheckControl.h"

#include <algorithm>
#include <array>

namespace tarvek::quantity {

namespace grid_edits_detail {

using Row = std::array<std::string, grid_col::Last + 1>;

// PutRow skips these two columns, and RecalcAncGrid reads them without writing them.
bool IsFormula(int col)
{
    return col == grid_col::Anchor || col == grid_col::Drill;
}

// Columns count from 1, so element 0 stays empty and the grid's column numbers index the array
// directly.
Row TakeRow(const AncGrid& grid, int row)
{
    Row r;
    for (int c = 1; c <= grid_col::Last; ++c)
        r[static_cast<std::size_t>(c)] = grid.Text(row, c);
    return r;
}

// The total length, free length and grout cells travel as text with their row, which is why a sort
// needs no recalculation.
void PutRow(AncGrid& grid, int row, const Row& r)
{
    for (int c = 1; c <= grid_col::Last; ++c)
        if (!IsFormula(c))
            grid.SetText(row, c, r[static_cast<std::size_t>(c)]);
}

// -1, 0 or 1 comparing two number cells; an empty cell before any number.
int CompareCells(const std::string& a, const std::string& b)
{
    // A cell of spaces counts as empty. Two empty cells are equal, so the next sort key decides.
    const bool ea = a.find_first_not_of(' ') == std::string::npos;
    const bool eb = b.find_first_not_of(' ') == std::string::npos;
    if (ea || eb)
        return ea == eb ? 0 : (ea ? -1 : 1);
    // Compared as numbers, 9.5 comes before 10.0; as text the order would be the reverse.
    const double x = vb::Val(a);
    const double y = vb::Val(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string Cell(double v, std::string_view picture)
{
    return CheckControl::FormatOrBlank(v, kNotEnteredDouble, picture);
}

// Writes the entered columns only. Anchor, Tendon, Free, Drill and Grout are not set here, so a
// caller must run RecalcAncGrid afterwards. The item needs a drilling list; classes beyond its end
// are written as blank cells.
void WriteAncRow(AncGrid& grid, int row, const casedata::CDataAncTyouItem& item)
{
    grid.SetText(row, grid_col::Name, item.AncName);
    grid.SetText(row, grid_col::Count, CheckControl::FormatOrBlank(item.AncHonsuu, kNotEnteredInteger, "0"));
    grid.SetText(row, grid_col::Thick, Cell(item.HanPlateAtusa, "0.0"));
    const auto& soil = *item.SakukouList();
    for (int j = 0; j < casedata::kSakukouClassCount; ++j)
        grid.SetText(row, grid_col::Soil1 + j,
                     j < static_cast<int>(soil.size()) ? Cell(soil[static_cast<std::size_t>(j)], "0.0") : "");
    grid.SetText(row, grid_col::Remarks, item.Bikou);
}

// Rounds by way of the display picture, so the number kept is the one a one-decimal cell shows.
double RoundOneDecimal(double v)
{
    return vb::Val(vb::Format(v, "0.0"));
}

} // namespace grid_edits_detail

void SortAncRows(ConditionsForm& form, bool descending)
{
    using namespace grid_edits_detail;
    const int n = form.Grid.RowCount();
    // Every row is taken out before the first one is written back, so no row is read after it has
    // been overwritten.
    std::vector<Row> rows;
    for (int r = 1; r <= n; ++r)
        rows.push_back(TakeRow(form.Grid, r));
    static constexpr std::array<int, 7> kKeys{grid_col::Tendon, grid_col::Count, 8, 9, 10, 11, 12};
    // The direction flips the result of a comparison instead of reversing the list. Rows equal in
    // all seven keys therefore keep their order both ways, and empty cells come last when
    // descending.
    std::stable_sort(rows.begin(), rows.end(), [descending](const Row& a, const Row& b) {
        for (const int k : kKeys) {
            const int c = CompareCells(a[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(k)]);
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        return false;
    });
    for (int r = 1; r <= n; ++r)
        PutRow(form.Grid, r, rows[static_cast<std::size_t>(r - 1)]);
}

// The drilling list gets one entry per class even where the cells are empty, so its positions
// match the columns from Soil1 on.
casedata::CDataAncTyouItem ReadAncRow(const ConditionsForm& form, int row)
{
    casedata::CDataAncTyouItem item;
    item.AncName = form.Grid.Text(row, grid_col::Name);
    item.AncHonsuu = CheckControl::TextToInteger(form.Grid.Text(row, grid_col::Count));
    item.HanPlateAtusa = CheckControl::TextToDouble(form.Grid.Text(row, grid_col::Thick));
    auto soil = std::make_shared<casedata::SakukouLengths>();
    for (int j = 0; j < casedata::kSakukouClassCount; ++j)
        soil->push_back(CheckControl::TextToDouble(form.Grid.Text(row, grid_col::Soil1 + j)));
    item.SakukouList(std::move(soil));
    item.Bikou = form.Grid.Text(row, grid_col::Remarks);
    return item;
}

void MoveAncRow(ConditionsForm& form, int direction)
{
    using namespace grid_edits_detail;
    // The direction must be 0 or 1, since the test for the grid's ends knows just these two
    // values.
    const int active = form.Grid.ActiveRow;
    const int n = form.Grid.RowCount();
    if ((direction == 1 && active >= n) || (direction == 0 && active <= 1))
        return;
    // The active row has to be read before the neighbour is copied over it.
    const casedata::CDataAncTyouItem moving = ReadAncRow(form, active);
    const int neighbour = direction == 0 ? active - 1 : active + 1;
    PutRow(form.Grid, active, TakeRow(form.Grid, neighbour));
    WriteAncRow(form.Grid, neighbour, moving);
    form.Grid.ActiveRow = neighbour;
    form.Grid.ClearSelection();
    // WriteAncRow left the neighbour's total length, free length and grout as they were, so they
    // still belong to the other row until this call.
    RecalcAncGrid(form);
}

casedata::CDataAncTyouItem MergedRow(const std::vector<casedata::CDataAncTyouItem>& rows, double anchorLength,
                                     casedata::CDataAncTyouList& sources)
{
    using namespace grid_edits_detail;
    casedata::CDataAncTyouItem m;
    std::array<double, 5> soil;
    soil.fill(kNotEnteredDouble);
    bool first = true;
    for (const auto& r : rows) {
        // Rows of another anchor length are passed over and do not reach the sources.
        if (!CommonEvent::CompareWithOperator(r.AnchorTyou(), "=", anchorLength))
            continue;
        auto copy = std::make_shared<casedata::CDataAncTyouItem>();
        copy->Copy(r);
        sources.Add(copy);
        if (first) {
            m.AncName = r.AncName;
            m.Bikou = r.Bikou;
            first = false;
        }
        // A row without a count weighs 0: it still takes part and can supply the name and remark,
        // but adds nothing to the sums.
        const double count = isNotEnteredInteger(r.AncHonsuu) ? 0.0 : r.AncHonsuu;
        if (!isNotEnteredInteger(r.AncHonsuu)) {
            if (isNotEnteredInteger(m.AncHonsuu))
                m.AncHonsuu = 0;
            // The sum is formed in int, so passing the 16-bit limit is seen before the value is
            // narrowed.
            const int sum = m.AncHonsuu + r.AncHonsuu;
            if (sum > 32767)
                throw VbError(VbError::kOverflow, "Overflow");
            m.AncHonsuu = static_cast<std::int16_t>(sum);
        }
        if (!isNotEntered(r.HanPlateAtusa)) {
            if (isNotEntered(m.HanPlateAtusa))
                m.HanPlateAtusa = 0.0;
            m.HanPlateAtusa += r.HanPlateAtusa * count;
        }
        const auto& b = *r.SakukouList();
        // Each class collects length times count. A class that no row has entered keeps its marker
        // and stays blank in the merged row.
        for (std::size_t j = 0; j < soil.size(); ++j) {
            const double bj = j < b.size() ? b[j] : kNotEnteredDouble;
            const bool aSet = !isNotEntered(soil[j]);
            const bool bSet = !isNotEntered(bj);
            if (aSet && bSet)
                soil[j] += bj * count;
            else if (bSet)
                soil[j] = bj * count;
        }
    }
    auto lengths = std::make_shared<casedata::SakukouLengths>(soil.begin(), soil.end());
    m.SakukouList(lengths);
    if (sources.Count() <= 1)
        return m;
    if (isNotEnteredInteger(m.AncHonsuu) || m.AncHonsuu == 0)
        throw VbError(VbError::kDivisionByZero, std::string(kMergeZeroCountText));
    // The divisor is the count of all rows taken, also for a class that some of them left empty.
    // Counts 2 and 3 with lengths 4.0 and 5.0 give (8 + 15) / 5 = 4.6.
    const double total = m.AncHonsuu;
    if (!isNotEntered(m.HanPlateAtusa))
        m.HanPlateAtusa = RoundOneDecimal(m.HanPlateAtusa / total);
    for (double& v : soil)
        if (!isNotEntered(v))
            v = RoundOneDecimal(v / total);
    // Finds the longest class after rounding; on a tie the first one is kept.
    int k = -1;
    double largest = -99999.0;
    for (std::size_t j = 0; j < soil.size(); ++j)
        if (!isNotEntered(soil[j]) && soil[j] > largest) {
            largest = soil[j];
            k = static_cast<int>(j);
        }
    // The list set earlier holds the undivided sums by value, so the means need a new list before
    // one class in it is corrected.
    m.SakukouList(std::make_shared<casedata::SakukouLengths>(soil.begin(), soil.end()));
    if (k >= 0) {
        double others = 0.0;
        for (std::size_t j = 0; j < soil.size(); ++j)
            if (static_cast<int>(j) != k && !isNotEntered(soil[j]))
                others += soil[j];
        const double thickness = isNotEntered(m.HanPlateAtusa) ? 0.0 : m.HanPlateAtusa;
        // The longest class becomes what the thickness and the other classes leave of the anchor
        // length. For a length of 10.0, thickness 0.5 and counts 1 and 2, the rows 3.0, 3.0, 3.5
        // and 3.1, 3.1, 3.3 average to 3.1, 3.1, 3.4. That adds up to 10.1, so the last class is
        // set to 3.3.
        m.SetSakukouList(RoundOneDecimal(anchorLength - (thickness + others)), static_cast<std::int16_t>(k + 1));
    }
    return m;
}

bool MergeAncRows(ConditionsForm& form, ConditionsFormParts& parts, const MergeConfirmation& confirm, MessageSink& sink)
{
    using namespace grid_edits_detail;
    AncGrid& grid = form.Grid;
    const int active = grid.ActiveRow;
    const std::string anchorText = grid.Text(active, grid_col::Anchor);
    if (anchorText.empty() || !vb::IsNumeric(anchorText))
        return false;
    // The block's two ends may come in either order, depending on how it was selected.
    const int first = std::min(grid.BlockFirstRow, grid.BlockLastRow);
    const int last = std::max(grid.BlockFirstRow, grid.BlockLastRow);
    if (first == last) {
        sink.show(CheckControl::Information(std::string(kMergeSelectRangeText)));
        grid.ClearSelection();
        return false;
    }
    // The active row sets the length that every row of the block must have; the total-length text
    // is just passed on to the confirmation.
    const double L = vb::Val(anchorText);
    const std::string T = grid.Text(active, grid_col::Tendon);
    try {
        std::vector<casedata::CDataAncTyouItem> rows;
        // All rows are read, not just the block, because the grid is later emptied and filled
        // again from these objects.
        for (int r = 1; r <= grid.RowCount(); ++r)
            rows.push_back(ReadAncRow(form, r));
        // A selection reaching past the rows is no block of them.
        if (first < 1 || last > static_cast<int>(rows.size()))
            throw VbError(VbError::kSubscriptOutOfRange,
                          "Subscript out of range: rows " + std::to_string(first) + " to " + std::to_string(last));
        std::vector<casedata::CDataAncTyouItem> block(rows.begin() + (first - 1), rows.begin() + last);
        // The first row that fails a check decides which message is shown. Past this loop each
        // count and thickness is entered, so the sums need no marker test.
        for (const auto& r : block) {
            std::string_view refusal;
            if (isNotEnteredInteger(r.AncHonsuu))
                refusal = kMergeNoCountText;
            else if (isNotEntered(r.HanPlateAtusa))
                refusal = kMergeNoThicknessText;
            else if (!CommonEvent::CompareWithOperator(r.AnchorTyou(), "=", L))
                refusal = kMergeOtherLengthText;
            if (!refusal.empty()) {
                sink.show(CheckControl::Information(std::string(refusal) + "\r" + std::string(kCheckAgainText)));
                grid.ClearSelection();
                return false;
            }
        }
        std::int32_t countSum = 0;
        for (const auto& r : block)
            countSum += r.AncHonsuu;
        // Entered counts can still all be 0, which would leave no weight to divide by.
        if (countSum == 0) {
            sink.show(
                CheckControl::Information(std::string(kMergeZeroCountText) + "\r" + std::string(kCheckAgainText)));
            grid.ClearSelection();
            return false;
        }
        casedata::CDataAncTyouList sources;
        const casedata::CDataAncTyouItem merged = MergedRow(block, L, sources);
        casedata::CDataAncTyouList mergedList;
        auto m = std::make_shared<casedata::CDataAncTyouItem>();
        m->Copy(merged);
        mergedList.Add(m);
        if (!confirm(L, T, sources, mergedList))
            return false; // the grid and its selection as they were
        // The merged row takes the place of the block's first row and the rest of the block drops
        // out: of five rows with rows 2 to 4 selected, row 1, the merged row and row 5 remain.
        std::vector<casedata::CDataAncTyouItem> result;
        for (int r = 1; r <= grid.RowCount(); ++r) {
            if (r == first)
                result.push_back(merged);
            else if (r < first || r > last)
                result.push_back(rows[static_cast<std::size_t>(r - 1)]);
        }
        grid.ClearCells();
        grid.SetRowCount(static_cast<int>(result.size()));
        form.AncTypeCount = grid.RowCount();
        for (int r = 1; r <= grid.RowCount(); ++r) {
            // Each row is set up again before its cells are written, as the grid was emptied and
            // resized.
            parts.SetupAncRow(form, r);
            WriteAncRow(grid, r, result[static_cast<std::size_t>(r - 1)]);
        }
        grid.ActiveRow = std::min(first, grid.RowCount());
        grid.ClearSelection();
        RecalcAncGrid(form);
        ShowAncTypeCount(form);
        return true;
    } catch (const VbError& e) {
        // Ends a VbError from the reading, the range check or the merge in a message; other
        // exceptions pass through to the caller.
        Message msg = CheckControl::Information(std::string(kMergeFailedText) + "\r" + e.what());
        msg.icon = MessageIcon::Exclamation;
        sink.show(msg);
        grid.ClearSelection();
        return false;
    }
}

bool NameAncRows(ConditionsForm& form, const NamingDialog& dialog)
{
    // The dialog works on copies, so cancelling leaves the working conditions unchanged.
    std::int16_t kind = form.Working->InputType;
    std::string suffix = form.Working->InputAddString;
    if (!dialog(kind, suffix))
        return false;
    form.Working->InputType = kind;
    form.Working->InputAddString = suffix;
    form.IchiranHeaderType = kind;
    const int source = kind != 0 ? grid_col::Tendon : grid_col::Anchor;
    // Anchor lengths are named with one decimal, total lengths with the decimals of the extra
    // length. With an extra length of 1.25, a total of 11.75 gives "11.75m" plus the suffix.
    std::string picture = "0.0";
    if (source == grid_col::Tendon && !form.Yotyou.empty() && vb::IsNumeric(form.Yotyou))
        picture = ExtraLengthFormat(form.Yotyou);
    for (int r = 1; r <= form.Grid.RowCount(); ++r) {
        const std::string text = form.Grid.Text(r, source);
        // A row without a usable length keeps the name it has.
        if (text.empty() || !vb::IsNumeric(text))
            continue;
        form.Grid.SetText(r, grid_col::Name, vb::Format(vb::Val(text), picture) + "m" + suffix);
    }
    return true;
}

} // namespace tarvek::quantity

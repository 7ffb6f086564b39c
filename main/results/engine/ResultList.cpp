/*
 * Turns the stored search results into a table of cell texts and serves it as three side-by-side
 * lists: pattern, detail and total. Build fills every row once, and the detail and total lists
 * read their cells from columns of that same row, so sorting moves all three together. Open then
 * sorts and ticks a row, and Click, SetChecked and Sort keep the tick, checkedRow_ and the
 * highlight in step. The free functions at the end turn the ticked row into a pattern index and
 * decide whether the next step may be entered. Rows and columns count from 1.
 */
#include "main/results/engine/ResultList.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/data/SearchTables.h"

#include <algorithm>
#include <cmath>

namespace tarvek::results {

namespace {

// The option counts body types from 0 and the switches here from 1, so typeHan 5 in Build is the
// same type as case 6 in BodyTexts.
int HanTypeOf(const ResultListOptions& options)
{
    return options.typeHan + 1;
}

struct BodyColumnTexts {
    const char* kind;
    const char* unit;
};

BodyColumnTexts BodyTexts(int hanType)
{
    switch (hanType) {
    case 1:
    case 2:
    case 5:
        return {"(断面形状)", "(mm)"};
    case 3:
    case 4:
        return {"(縦長×横長)", "(m)"};
    case 6:
        return {"(RC,BP)", "-"};
    default:
        return {"(呼び名)", "-"};
    }
}

std::string QuantityUnit(int hanType)
{
    if (hanType == 1 || hanType == 2) {
        return "(m)";
    }
    return hanType == 5 ? "(㎡)" : "(基)";
}

std::string ListNumber(float v)
{
    return vb::CStr(v);
}

std::string ListNumber(int v)
{
    return vb::CStr(v);
}

// Compares by value, not by spelling, so the "-1.0" that Build writes for a day count of -1 is
// recognised too.
bool ReadsAsMinusOne(const std::string& text)
{
    return !text.empty() && vb::IsNumeric(text) && vb::CDbl(text) == -1.0;
}

// "RC" + height/100 + width/10 + ",BP" + length/10 + width, each part
// rounded to a whole number and given at least two digits.
std::string GraspDesignation(const layout::typPatternBodySummary& body)
{
    // The inner Format rounds, Val makes a number of it again, and the outer Format pads: 5
    // becomes "05", while 120 stays "120".
    const auto part = [](double v) { return vb::Format(vb::Val(vb::Format(v, "#0")), "00"); };
    // The two parts of each half are joined without a separator: SectionA 0.5 gives 5 and SectionB
    // 300 gives 30, which reads "RC0530".
    return "RC" + part(static_cast<double>(body.SectionA) * 1000.0 / 100.0) +
           part(static_cast<double>(body.SectionB) / 10.0) + ",BP" +
           part(static_cast<double>(body.Value1) * 1000.0 / 10.0) + part(static_cast<double>(body.Value2) * 1000.0);
}

} // namespace

// The width, header and hidden flag of each column are decided here alone; ClipboardText goes by
// the same flags, so hiding a column here also takes it out of the copied text.
std::vector<ColumnSpec> ListColumns(ListKind kind, const ResultListOptions& options)
{
    const int hanType = HanTypeOf(options);
    std::vector<ColumnSpec> cols;
    if (kind == ListKind::Pattern) {
        cols.resize(kPatternColumns);
        cols[0] = {{"指定", "", "", ""}, 3.2, false};
        cols[1] = {{"段数", "", "", "m(段)"}, 4.5, false};
        cols[2] = {{"水平\n間隔", "", "", "a(m)"}, 4.5, false};
        cols[3] = {{"ｱﾝｶｰ\n傾角", "", "", "α(°)"}, 6.5, false};
        cols[4] = {{"設計\nｱﾝｶｰ力", "", "", "Td(kN/本)"}, 7.0, false};
        cols[5] = {{"ｱﾝｶｰ種別", "", "", ""}, 9.2, false};
        cols[6] = {{"ﾃﾝﾄﾞﾝ規格", "", "", ""}, 8.8, false};
        // Column c sits at index c - 1. Columns 8 to 30 stay in the pattern list but hidden: they
        // hold the values the other two lists mirror, along with sizes and row numbers.
        for (int c = 8; c <= 30; ++c) {
            cols[c - 1].hidden = true;
        }
        const BodyColumnTexts body = BodyTexts(hanType);
        // The body column is number 31, after the hidden block, and its second header line and
        // unit depend on the body type.
        cols[30] = {{std::string("反力体規格\n") + body.kind, "", "", body.unit}, 10.0, false};
        return cols;
    }
    if (kind == ListKind::Detail) {
        const std::string unit = QuantityUnit(hanType);
        cols = {
            {{"1本当り ｱﾝｶｰ体長", "ｱﾝｶｰ体長(計算値)", "", "lsa(m)"}, 7.8, false},
            {{"", "", "", "la(m)"}, 7.8, false},
            {{"", "(決定値)", "", "La(m)"}, 7.8, false},
            {{"1断面当り ｱﾝｶｰ長", "自由長", "", "lf(m)"}, 7.8, false},
            {{"", "ｱﾝｶｰ体長", "", "La(m)"}, 7.8, false},
            {{"", "合計", "", "L(m)"}, 7.8, false},
            {{"施工延長 １０.０m当り 参考工費", "ｱﾝｶｰ", "ｱﾝｶｰ長", "(m)"}, 7.8, false},
            {{"", "", "金額", "(千円)"}, 7.8, false},
            {{"", "", "施工日数", "(日)"}, 7.8, !options.days},
            {{"", "反力体", "数量", unit}, 7.8, false},
            {{"", "", "金額", "(千円)"}, 7.8, false},
            {{"", "", "施工日数", "(日)"}, 7.8, !options.days},
            {{"", "維持管理", "金額", "(千円)"}, 7.8, !options.maintenance},
        };
        return cols;
    }
    cols = {
        {{"", "金額", "", "(千円)"}, 7.5, false},
        {{"", "施工日数", "", "(日)"}, 7.5, !options.days},
    };
    return cols;
}

// Maintenance is the last column, so it decides first, whatever the days option says. Without it
// the end is column 12 when days are shown, otherwise 11, because column 12 is then hidden.
int LastDetailColumn(const ResultListOptions& options)
{
    if (options.maintenance) {
        return 13;
    }
    return options.days ? 12 : 11;
}

// Translates a column of one list into the column of the stored row. Detail column 9 reads stored
// column 28, for example, and total column 2 reads stored column 30. These numbers must match the
// ones Build writes to.
int MirroredColumn(ListKind kind, int col)
{
    static constexpr std::array<int, kDetailColumns> detail{8, 9, 10, 11, 12, 13, 14, 15, 28, 16, 17, 29, 26};
    static constexpr std::array<int, kTotalColumns> total{18, 30};
    if (kind == ListKind::Detail && col >= 1 && col <= kDetailColumns) {
        return detail[static_cast<std::size_t>(col - 1)];
    }
    if (kind == ListKind::Total && col >= 1 && col <= kTotalColumns) {
        return total[static_cast<std::size_t>(col - 1)];
    }
    // The pattern list shows the stored row directly, so its columns map to themselves.
    if (kind == ListKind::Pattern && col >= 1 && col <= kPatternColumns) {
        return col;
    }
    throw VbError(VbError::kSubscriptOutOfRange, "list column");
}

std::string RemoveLineFeeds(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (ch != '\n') {
            out += ch;
        }
    }
    return out;
}

// Int rounds downwards, so 1999 yen gives 1. The marker -1 would come out as -1 thousand, which is
// why Build tests for it before calling.
std::int32_t ThousandsTruncated(std::int32_t yen)
{
    return static_cast<std::int32_t>(vb::Int(static_cast<double>(yen) / 1000.0));
}

// Rounds to the nearest thousand instead: 1999 yen gives 2 here but 1 in ThousandsTruncated.
std::int32_t ThousandsRounded(std::int32_t yen)
{
    return vb::CLng(static_cast<double>(yen) / 1000.0);
}

// Codes from AttachAngleOut upwards concern the reaction body: the anchor itself was calculated,
// so its lengths and amounts are still shown.
bool IsAnchorError(std::int16_t code)
{
    return code != 0 && code < layout::result_code::AttachAngleOut;
}

// An empty result means the code has no text of its own; Build then shows the body text already in
// the record.
std::string BodyErrorText(std::int16_t code)
{
    switch (code) {
    case layout::result_code::BodyNotLaidOut:
        return "張出不可";
    case layout::result_code::NoAllowableBody:
        return "許容規格なし";
    case layout::result_code::NoPlaceableBody:
        return "配置規格なし";
    default:
        return {};
    }
}

// Keeps the order of the three slots, which is the order of precedence in Sort. Columns {18, 99,
// 2} with orders {1, 0, 0} give column 18 descending, then column 2 ascending.
std::vector<SortKey> SortKeysOf(const std::array<std::int16_t, 3>& columns, const std::array<std::int16_t, 3>& orders)
{
    std::vector<SortKey> keys;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // 99 marks a slot without a sort column.
        if (columns[k] != 99) {
            keys.push_back({columns[k], orders[k] != 0});
        }
    }
    return keys;
}

// Returns a negative, zero or positive order for two cells. Numeric texts compare by value, so "9"
// comes before "10", which a plain text comparison would reverse.
int CompareCellTexts(const std::string& a, const std::string& b, bool descending)
{
    const bool emptyA = a.empty();
    const bool emptyB = b.empty();
    if (emptyA || emptyB) {
        // This returns before the direction is applied, so empty cells go to the end in descending
        // order as well.
        return emptyA == emptyB ? 0 : (emptyA ? 1 : -1);
    }
    const bool numA = vb::IsNumeric(a);
    const bool numB = vb::IsNumeric(b);
    int order = 0;
    if (numA && numB) {
        const double x = vb::CDbl(a);
        const double y = vb::CDbl(b);
        order = x < y ? -1 : (x > y ? 1 : 0);
    } else if (numA != numB) {
        // A number goes before a text such as "-" when ascending. Unlike the empty cells, this
        // order is reversed for a descending key.
        order = numA ? -1 : 1;
    } else {
        order = a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
    return descending ? -order : order;
}

// ----- building -----

ResultList ResultList::Build(layout::LayoutSearchTables& tables, const ResultListOptions& options)
{
    // Fills the rows in table order and also writes to the tables: lengths of failed anchors are
    // zeroed, a missing anchor amount becomes -1 and error texts replace the body text. The
    // numbered steps depend on their order, since later ones test what earlier ones wrote.
    ResultList list;
    list.options_ = options;
    // The stored count is held to the size of the result table, so neither a negative nor an
    // excessive count leads to an index outside it.
    const int count =
        std::clamp(static_cast<int>(tables.StoredResultCount), 0, static_cast<int>(tables.PatternResults.size()));
    list.rows_.resize(static_cast<std::size_t>(count));
    const int hanType = HanTypeOf(options);

    for (int j = 0; j < count; ++j) {
        const int r = j + 1;
        Row& row = list.rows_[static_cast<std::size_t>(j)];
        auto& cells = row.cells;
        for (int c = 2; c <= kPatternColumns; ++c) {
            cells[static_cast<std::size_t>(c)].align = CellAlign::Right;
        }
        cells[kCheckColumn].align = CellAlign::Centre;
        const auto set = [&cells](int col, std::string text) {
            cells[static_cast<std::size_t>(col)].text = std::move(text);
        };
        const auto cell = [&cells](int col) -> ListCell& { return cells[static_cast<std::size_t>(col)]; };

        const anchor::TypKekka& result = tables.Result(j);
        layout::typPatternDetail& detail = tables.Detail(j);
        layout::typPatternBodySummary& body = tables.BodySummary(j);
        const bool anchorError = IsAnchorError(result.ErrNo);

        // 1. layout
        set(19, ListNumber(j));
        set(2, ListNumber(static_cast<int>(result.Dansuu)));
        set(3, ListNumber(result.Kankaku));
        set(4, ListNumber(result.Anckeikaku));
        // A force of zero means there is none to show, and the cell stays empty; RefuseOnward
        // blocks every onward step for such a pattern.
        if (result.AncRyoku != 0.0f) {
            set(5, ListNumber(result.AncRyoku));
        }
        set(6, result.Syubetu);
        cell(6).align = CellAlign::Left;

        // 2. reaction-body column
        cell(31) = ListCell{{}, CellColour::Black, CellAlign::Left};
        // With an anchor error the body column stays empty, because the zeroed lengths below also
        // keep the row out of the branch that writes body errors.
        if (!anchorError) {
            if (options.typeHan >= 6) {
                set(31, body.BodyText);
            } else if (options.typeHan == 5) {
                // Without SectionB no designation can be put together, so the cell stays empty.
                if (body.SectionB != 0.0f) {
                    set(31, GraspDesignation(body));
                }
            } else if (body.Value1 != 0.0f || body.Value2 != 0.0f) {
                // A body that has sizes but no SectionB gets a dash, to tell it from a row with no
                // body sizes at all.
                if (body.SectionB != 0.0f) {
                    // The section is written SectionB first: SectionB 400 and SectionA 300 read
                    // "400×300".
                    if (hanType == 1 || hanType == 2 || hanType == 5) {
                        set(31, vb::Format(body.SectionB, "###") + "×" + vb::Format(body.SectionA, "###"));
                    } else if (hanType == 3 || hanType == 4) {
                        set(31, vb::Format(body.Value1, "0.00") + "×" + vb::Format(body.Value2, "0.00"));
                    }
                } else {
                    set(31, "   -   ");
                }
            }
        }

        // 3. tendon and lengths
        set(7, result.Tendon);
        cell(7).align = CellAlign::Left;
        cell(7).colour = anchorError ? CellColour::Red : CellColour::Black;
        // The zeros go into the table record itself. They make the next step mark the anchor
        // amount as missing and make the last steps leave quantities, days and totals empty.
        if (anchorError) {
            detail.FreeLengthTotal = 0.0;
            detail.AnchorLengthTotal = 0.0;
            detail.AnchorLengthPer10m = 0.0;
        } else {
            set(8, result.Tei_lsa > 0.0f ? vb::Format(result.Tei_lsa, "0.00") : "-");
            set(9, result.Tei_la > 0.0f ? vb::Format(result.Tei_la, "0.00") : "-");
            if (result.Kettei_La > 0.0f) {
                set(10, vb::Format(result.Kettei_La, "0.0"));
            }
            if (detail.FreeLengthTotal > 0.0) {
                set(11, vb::Format(detail.FreeLengthTotal, "0.00"));
            }
            if (detail.BondLengthTotal > 0.0) {
                set(12, vb::Format(detail.BondLengthTotal, "0.0"));
            }
            if (detail.AnchorLengthTotal > 0.0) {
                set(13, vb::Format(detail.AnchorLengthTotal, "0.00"));
            }
            if (detail.AnchorLengthPer10m > 0.0) {
                set(14, vb::Format(detail.AnchorLengthPer10m, "0.00"));
            }
        }

        // 4. anchor amount
        std::int32_t ancK = 0;
        // -1 stands for an amount that could not be calculated. It is also set when there is no
        // anchor length, so that the total below is not formed from a leftover amount.
        if (detail.AnchorLengthPer10m > 0.0 && detail.AncCost != -1) {
            ancK = ThousandsTruncated(detail.AncCost);
            set(15, ListNumber(static_cast<int>(ancK)));
        } else {
            set(15, {});
            detail.AncCost = -1;
        }

        // 5.-7. quantity, body amount, maintenance and total
        std::string quantity;
        // The quantity needs a sized body: SizedOK holds -1 for true. An empty quantity is what
        // the branches below test for.
        if (body.Value1 != 0.0f && detail.FrameQty >= 0.0f && body.SizedOK == -1) {
            quantity = ListNumber(detail.FrameQty);
        }
        // A missing body amount counts as 0 here, but the total checks the -1 itself and is then
        // not formed.
        const std::int32_t frameK = detail.FrameCost == -1 ? 0 : ThousandsTruncated(detail.FrameCost);
        std::int32_t maintK = 0;
        std::int32_t total = 0;
        if (options.maintenance) {
            maintK = detail.IjiCost == -1 ? 0 : ThousandsRounded(detail.IjiCost);
            if (detail.AncCost != -1 && detail.FrameCost != -1 && detail.IjiCost != -1) {
                // The total adds the thousands as shown, not the yen: 1999 for the anchor and 1999
                // for the body give 1 + 1 = 2, where truncating the sum would give 3. That way the
                // row adds up on screen.
                total = ancK + frameK + maintK;
            }
        } else if (detail.AncCost != -1 && detail.FrameCost != -1) {
            total = ancK + frameK;
        }

        // 8./9. body, days, totals
        if (detail.AnchorLengthPer10m != 0.0) {
            // Zero is shown as an empty cell, which covers both a missing amount and a truncated
            // one below 1000 yen.
            const auto amountText = [](std::int32_t v) {
                return v == 0 ? std::string() : ListNumber(static_cast<int>(v));
            };
            // The body was sized but its mounting angle is out of range, so a red note takes the
            // place of the quantity, and the body amount and the days are emptied.
            if (result.ErrNo == layout::result_code::AttachAngleOut && !quantity.empty()) {
                cell(16) = ListCell{"角度OUT ", CellColour::Red, CellAlign::Left};
                set(17, {});
                set(29, {});
                set(30, {});
            } else if (body.SizedOK != -1 && quantity.empty()) {
                // No body could be sized: the reason goes in red into the body column, not the
                // quantity column.
                cell(31).colour = CellColour::Red;
                cell(31).align = CellAlign::Left;
                const std::string errorText = BodyErrorText(result.ErrNo);
                // The text is stored in the record as well, so column 25 below picks it up, and so
                // does whatever reads the tables later.
                if (!errorText.empty()) {
                    body.BodyText = errorText;
                }
                set(31, body.BodyText);
                set(29, {});
                set(30, {});
                set(17, amountText(frameK));
            } else {
                set(16, quantity);
                // -1 and kNotComputed are markers, not durations, and must not be printed as days.
                if (detail.FrameDays != -1.0f && detail.FrameDays != kNotComputed) {
                    set(29, vb::Format(detail.FrameDays, "0.0"));
                }
                if (detail.TotalDays != kNotComputed) {
                    set(30, vb::Format(detail.TotalDays, "0.0"));
                }
                set(17, amountText(frameK));
            }
            set(26, detail.IjiCost == -1 ? std::string() : amountText(maintK));
            set(18, amountText(total));
            set(27, vb::Format(detail.AncDays, "0.0"));
            // Column 27 takes the day count as it is, markers included, while column 28 takes only
            // real values. DetailCell needs the former to tell a count of -1 from an empty cell.
            if (detail.AncDays != -1.0f && detail.AncDays != kNotComputed) {
                set(28, vb::Format(detail.AncDays, "0.0"));
            }
        } else {
            // Without an anchor length per 10 m nothing per section can be given, so these cells
            // are reset in text, colour and alignment.
            for (const int c : {16, 17, 18, 27, 28, 29, 30}) {
                cell(c) = ListCell{{}, CellColour::Black, CellAlign::Right};
            }
        }

        // 10. body sizes, original row, designation
        set(20, ListNumber(body.Value1));
        set(21, ListNumber(body.Value2));
        set(22, ListNumber(body.SectionB));
        set(23, ListNumber(body.SectionA));
        set(24, ListNumber(r));
        set(25, body.BodyText);
    }
    return list;
}

// ----- cells -----

const ResultList::Row& ResultList::RowAt(int row) const
{
    // Every access by row number passes this check, so row 0, used for "none", raises an error
    // instead of reading before the first row.
    if (row < 1 || row > RowCount()) {
        throw VbError(VbError::kSubscriptOutOfRange, "result list row");
    }
    return rows_[static_cast<std::size_t>(row - 1)];
}

ResultList::Row& ResultList::RowAt(int row)
{
    // The cast only removes the const added on this line; the object itself is not const here, so
    // the range check need not be written twice.
    return const_cast<Row&>(static_cast<const ResultList&>(*this).RowAt(row));
}

const ListCell& ResultList::Cell(int col, int row) const
{
    // Entry 0 of the cell array is unused and refused like any other column outside the list.
    if (col < 1 || col > kPatternColumns) {
        throw VbError(VbError::kSubscriptOutOfRange, "result list column");
    }
    return RowAt(row).cells[static_cast<std::size_t>(col)];
}

ListCell ResultList::DetailCell(int col, int row) const
{
    const int source = MirroredColumn(ListKind::Detail, col);
    // Detail column 9 mirrors column 28, which Build leaves empty for a day count of -1. The dash
    // is restored here from column 27.
    if (col == 9 && ReadsAsMinusOne(Cell(27, row).text)) {
        return ListCell{"-", CellColour::Black, CellAlign::Right};
    }
    return Cell(source, row);
}

ListCell ResultList::TotalCell(int col, int row) const
{
    // the total list takes the texts only
    return ListCell{Cell(MirroredColumn(ListKind::Total, col), row).text, CellColour::Black, CellAlign::Right};
}

ListCell ResultList::CellOf(ListKind kind, int col, int row) const
{
    switch (kind) {
    case ListKind::Pattern:
        return Cell(col, row);
    case ListKind::Detail:
        return DetailCell(col, row);
    case ListKind::Total:
        break;
    }
    return TotalCell(col, row);
}

// ----- picking and highlight -----

bool ResultList::IsChecked(int row) const
{
    return RowAt(row).checked;
}

// Returns 0 when no row is ticked, which SelectedPattern and Sort rely on.
int ResultList::FirstCheckedRow() const
{
    for (int i = 1; i <= RowCount(); ++i) {
        if (rows_[static_cast<std::size_t>(i - 1)].checked) {
            return i;
        }
    }
    return 0;
}

void ResultList::Click(int col, int row)
{
    // Only the check column reacts; clicks on other columns or outside the rows change nothing.
    if (col != kCheckColumn || row < 1 || row > RowCount()) {
        return;
    }
    // Clicking the ticked row again leaves it ticked, so the user cannot clear the choice by
    // clicking.
    if (row == checkedRow_) {
        RowAt(row).checked = true;
        HighlightRows(0, row);
        return;
    }
    const int old = checkedRow_;
    checkedRow_ = row;
    // Every row is set, not just the old and the new one, so exactly one tick remains even if
    // SetChecked had left several.
    for (int i = 1; i <= RowCount(); ++i) {
        rows_[static_cast<std::size_t>(i - 1)].checked = i == row;
    }
    HighlightRows(old, row);
}

// Changes this one tick only: other rows keep theirs and checkedRow_ does not move. The highlight
// follows only if the row is the current one.
void ResultList::SetChecked(int row, bool checked)
{
    RowAt(row).checked = checked;
    if (row != checkedRow_) {
        return;
    }
    if (checked) {
        HighlightRows(row, row);
    } else {
        ClearHighlights();
    }
}

void ResultList::HighlightRows(int oldRow, int newRow)
{
    (void)oldRow; // the old row only ever loses a highlight that moves to the new one
    // 0 means no highlight, and -1 from a caller is taken the same way.
    highlightedRow_ = newRow == -1 ? 0 : newRow;
}

bool ResultList::IsPainted(ListKind kind, int col, int row) const
{
    if (row != highlightedRow_ || row == 0) {
        return false;
    }
    // The check column of the pattern list is never painted; the other two lists are painted from
    // their first column.
    return kind != ListKind::Pattern || col >= 2;
}

// ----- sorting -----

void ResultList::Sort(const std::vector<SortKey>& keys)
{
    // All keys are checked before any row moves: the comparison indexes the cells directly, and a
    // bad key must leave the list as it was.
    for (const SortKey& key : keys) {
        if (key.column < 1 || key.column > kPatternColumns) {
            throw VbError(VbError::kSubscriptOutOfRange, "sort key column");
        }
    }
    // The sort is stable, so rows equal in every key keep their present order, and an empty key
    // list changes nothing.
    std::stable_sort(rows_.begin(), rows_.end(), [&keys](const Row& a, const Row& b) {
        for (const SortKey& key : keys) {
            const auto c = static_cast<std::size_t>(key.column);
            const int order = CompareCellTexts(a.cells[c].text, b.cells[c].text, key.descending);
            if (order != 0) {
                return order < 0;
            }
        }
        return false;
    });
    // Ticks move with their rows but checkedRow_ is a position, so it is looked up again. With no
    // tick at all it keeps its old value, which Open makes use of.
    for (int i = 1; i <= RowCount(); ++i) {
        if (rows_[static_cast<std::size_t>(i - 1)].checked) {
            checkedRow_ = i;
        }
    }
    highlightedRow_ = 0;
    if (FirstCheckedRow() > 0) {
        HighlightRows(checkedRow_, checkedRow_);
    }
}

void ResultList::Open(const std::vector<SortKey>& keys)
{
    if (rows_.empty()) {
        checkedRow_ = 0;
        highlightedRow_ = 0;
        return;
    }
    // After a search the position is set to 1 before sorting. As long as no row is ticked, Sort
    // leaves it alone, so the tick below lands on the row that sorted to the top, not on the first
    // stored pattern.
    if (options_.afterSearch) {
        checkedRow_ = 1;
    }
    Sort(keys);
    if (checkedRow_ != 0) {
        RowAt(checkedRow_).checked = true;
        HighlightRows(checkedRow_, checkedRow_);
    }
}

// The shown row number says nothing about the pattern once the list is sorted, so the index is
// read from a cell that travels with the row. -1 means the cell holds no number.
int ResultList::PatternIndexOfRow(int row) const
{
    const std::string& text = Cell(kPatternIndexColumn, row).text;
    if (text.empty() || !vb::IsNumeric(text)) {
        return -1;
    }
    return vb::CInt(vb::CDbl(text));
}

// ----- outputs -----

std::string ResultList::ClipboardText() const
{
    if (rows_.empty()) {
        return {};
    }
    const std::array<ListKind, 3> kinds{ListKind::Pattern, ListKind::Detail, ListKind::Total};
    std::array<std::vector<ColumnSpec>, 3> columns;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        columns[k] = ListColumns(kinds[k], options_);
    }
    std::string out;
    // Each header level becomes a line of its own, with the row number column in front; only the
    // first line names it.
    for (int h = 0; h < kHeaderRows; ++h) {
        out += h == 0 ? "No.\t" : "\t";
        for (const auto& list : columns) {
            for (const ColumnSpec& col : list) {
                if (!col.hidden) {
                    // A line feed inside a header such as "水平\n間隔" would break the line when
                    // pasted, so it is taken out.
                    out += RemoveLineFeeds(col.header[static_cast<std::size_t>(h)]);
                    out += '\t';
                }
            }
        }
        out += '\n';
    }
    for (int i = 1; i <= RowCount(); ++i) {
        out += std::to_string(i);
        out += '\t';
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            for (std::size_t c = 0; c < columns[k].size(); ++c) {
                // Hidden columns are skipped by the same flags as in the header, which keeps
                // values under their headings.
                if (columns[k][c].hidden) {
                    continue;
                }
                const int col = static_cast<int>(c) + 1;
                // The check column holds no text of its own; its tick is kept in the row and
                // written as a mark.
                if (kinds[k] == ListKind::Pattern && col == kCheckColumn) {
                    out += IsChecked(i) ? "●" : "";
                } else {
                    out += CellOf(kinds[k], col, i).text;
                }
                out += '\t';
            }
        }
        out += '\n';
    }
    return out;
}

std::vector<std::vector<std::string>> ResultList::CollectListTexts() const
{
    // The texts are ordered by column, then row. Entries 0 and 1 exist but stay empty strings, so
    // the column number can be used as the index directly.
    std::vector<std::vector<std::string>> texts(kPatternColumns + 1,
                                                std::vector<std::string>(static_cast<std::size_t>(RowCount())));
    for (int i = 1; i <= RowCount(); ++i) {
        for (int c = 2; c <= kPatternColumns; ++c) {
            texts[static_cast<std::size_t>(c)][static_cast<std::size_t>(i - 1)] = Cell(c, i).text;
        }
    }
    return texts;
}

// ----- refusals -----

Message SelectionErrorMessage()
{
    return Message{"選択対象がチェックされていません。１つ選択してください。", "選択エラー", MessageIcon::Exclamation};
}

// Gives the index into the search tables, not the row number. A ticked row without a readable
// index is refused with the same message as no tick.
std::optional<int> SelectedPattern(const ResultList& list, MessageSink& sink)
{
    const int row = list.FirstCheckedRow();
    if (row == 0) {
        sink.show(SelectionErrorMessage());
        return std::nullopt;
    }
    const int index = list.PatternIndexOfRow(row);
    if (index < 0) {
        sink.show(SelectionErrorMessage());
        return std::nullopt;
    }
    return index;
}

// No message means the step may be entered. An index outside the table is an error of the caller
// and raises, unlike data that cannot be calculated, which gets a message.
std::optional<Message> RefuseOnward(OnwardStep step, const layout::LayoutSearchTables& tables, int patternIndex)
{
    if (patternIndex < 0 || patternIndex >= static_cast<int>(tables.PatternResults.size())) {
        throw VbError(VbError::kSubscriptOutOfRange, "PatternResults");
    }
    const anchor::TypKekka& result = tables.PatternResults[static_cast<std::size_t>(patternIndex)];
    const bool noForce = result.AncRyoku == 0.0f;
    const bool noBond = result.Kettei_La == 0.0f;
    switch (step) {
    case OnwardStep::DetailedCalculation:
        if (noForce || noBond) {
            return Message{"計算不能なデータのため、[アンカー設定へ(詳細計算)]には進めません。", "",
                           MessageIcon::Information};
        }
        break;
    case OnwardStep::Quantity:
        if (noForce || noBond) {
            return Message{"計算不能なデータのため、[数量計算(アンカー工)]には進めません。", "",
                           MessageIcon::Information};
        }
        break;
    case OnwardStep::RangeBodies:
        // The calculation by range asks only for an anchor force; a missing bond length stops the
        // other two steps but not this one.
        if (noForce) {
            return Message{"計算不能なデータのため、[反力体範囲別計算]には進めません｡ ", "", MessageIcon::Information};
        }
        break;
    }
    return std::nullopt;
}

Message DetailedCalculationQuestion()
{
    return Message{"今すぐ計算結果を閉じ、選択している配置条件でアンカーの詳細計算を行いますか？\r", "",
                   MessageIcon::Information, MessageButtons::YesNo, MessageAnswer::Yes};
}

std::optional<int> AnchorReportRow(int patternIndex, int tendonCount, MessageSink& sink)
{
    // This also keeps the division below from dividing by zero.
    if (tendonCount <= 0) {
        sink.show(Message{"アンカーの規格が選択されていないため、アンカー報告書を出力できません。", "",
                          MessageIcon::Information});
        return std::nullopt;
    }
    // The remainder of the division, counted from 1: index 7 with 3 tendons gives 7 - 2 * 3 + 1 =
    // 2.
    return patternIndex - (patternIndex / tendonCount) * tendonCount + 1;
}

std::optional<int> PatternShownOnClose(const ResultList& list)
{
    if (list.CheckedRow() <= 0 || list.CheckedRow() > list.RowCount()) {
        return std::nullopt;
    }
    // A current row without a readable index falls back to pattern 0 instead of passing on -1.
    return std::max(0, list.PatternIndexOfRow(list.CheckedRow()));
}

} // namespace tarvek::results

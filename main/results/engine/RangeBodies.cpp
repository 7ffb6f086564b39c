/*
 * Turns the reaction bodies of one pattern's placement ranges into a list with costs and passes
 * the chosen one to the detailed calculation. RangeWindowInputsOf collects the input from the
 * case, FillRangeList makes the cell texts and writes anchor and total costs back into the bodies,
 * and the session's commands find the chosen range through CheckRangeSelection. Rows count from 1
 * and ranges from 0; rangeOf links the two. The body type selects the sheet type, which decides
 * what columns 4 to 11 mean. A missing amount makes every sum it enters missing and shows as an
 * empty cell.
 */
#include "main/results/engine/RangeBodies.h"

#include "anchorcalc/engine/AncResultRecords.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/data/DesignCase.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SectionData.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanRecords.h"

#include <cmath>
#include <cstddef>

namespace tarvek::results {

namespace {

constexpr std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

const char* const kCR = "\r";

// The separator goes in only once some text is there, so {"梁幅", "(mm)"} becomes "梁幅", a carriage
// return and "(mm)", with none at either end.
std::string Joined(std::initializer_list<const char*> parts)
{
    std::string s;
    for (const char* p : parts) {
        if (!s.empty())
            s += kCR;
        s += p;
    }
    return s;
}

// "-1.0E+38" marks a placement length the sizing did not give.
constexpr float kNoPlacementLength = -1.0E+38f;

} // namespace

// Types 1, 2 and 5 share sheet 1, types 3 and 4 share sheet 2, and type 6 has sheet 4. Any other
// number, 0 included, falls to sheet 3, the product sheet.
int RangeSheetType(int hanType)
{
    switch (hanType) {
    case 1:
    case 2:
    case 5:
        return 1;
    case 3:
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 3;
    }
}

// Each column has two heading texts, one above the other. Columns with the same text in both have
// a single heading; the pairs differ below a shared upper text. Entry 0 stays empty because
// columns count from 1.
std::array<RangeHeader, kRangeListColumns + 1> RangeDesignHeaders()
{
    std::array<RangeHeader, kRangeListColumns + 1> h{};
    const auto both = [&h](int c, const char* text) { h[idx(c)] = {text, text}; };
    both(1, "指定");
    both(2, "範囲");
    both(3, "縦ｽﾊﾟﾝ数");
    both(4, "上張出長 （m）");
    both(5, "下張出長 （m）");
    both(6, "梁幅  （mm）");
    both(7, "梁高  （mm）");
    h[8] = {"主鉄筋", "呼び径"};
    h[9] = {"主鉄筋", "本数"};
    h[10] = {"ｽﾀｰﾗｯﾌﾟ", "呼び径"};
    h[11] = {"ｽﾀｰﾗｯﾌﾟ", "間隔(mm)"};
    both(12, "");
    both(13, "");
    h[14] = {"概算工事費 （円）", "アンカー "};
    h[15] = {"概算工事費 （円）", "反力体"};
    h[16] = {"概算工事費 （円）", "維持管理"};
    h[17] = {"概算工事費 （円）", "合計"};
    return h;
}

// Columns a sheet type does not use are hidden, not left out, so a column number means the same
// place in cells, headers and layout on every sheet. The costs therefore stay in columns 14 to 17
// throughout.
std::array<RangeColumn, kRangeListColumns + 1> RangeColumnLayout(int sheetType, bool maintenance)
{
    using K = RangeCellKind;
    std::array<RangeColumn, kRangeListColumns + 1> c{};
    const auto set = [&c](int col, std::string header, K kind, double width) {
        // The whole record is replaced, the hidden flag included, so hide has to come after set
        // for the same column.
        c[idx(col)] = RangeColumn{std::move(header), kind, width,
                                  kind == K::Cost ? RangeAlign::Right : RangeAlign::Centre, false};
    };
    const auto hide = [&c](int col) { c[idx(col)].hidden = true; };
    set(1, "指定", K::CheckBox, 2.25);
    set(2, "範囲", K::Integer, 2.25);
    // Sheets 1 and 2 show all of columns 3 to 11 and so have the narrower cost columns. A shown
    // maintenance column narrows them once more, for example from 10.5 to 8.0.
    const double costWide = sheetType <= 2 ? 10.5 : 12.0;
    const double costNarrow = sheetType <= 2 ? 8.0 : 9.0;
    switch (sheetType) {
    case 1:
    case 2:
        set(3, "縦ｽﾊﾟﾝ数", K::Integer, 5.38);
        if (sheetType == 1) {
            set(4, Joined({"上張出し長", "(m)"}), K::Number, 7.5);
            set(5, Joined({"下張出し長", "(m)"}), K::Number, 7.5);
        } else {
            set(4, Joined({"縦長", "(m)"}), K::Number, 7.5);
            set(5, Joined({"横長", "(m)"}), K::Number, 7.5);
        }
        set(6, Joined({"梁幅", "(mm)"}), K::Integer, 5);
        set(7, Joined({"梁高", "(mm)"}), K::Integer, 5);
        set(8, "", K::Text, 5.63);
        set(9, "", K::Text, 3.63);
        set(10, "", K::Text, 5.63);
        set(11, "", K::Text, 7);
        break;
    case 3:
        set(3, "縦ｽﾊﾟﾝ数", K::Integer, 7);
        set(4, Joined({"縦長", "(m)"}), K::Number, 7);
        set(5, Joined({"横長", "(m)"}), K::Number, 7);
        set(6, "規格名", K::Text, 27);
        for (int col = 7; col <= 11; ++col) {
            set(col, "", K::Text, 0);
            hide(col);
        }
        break;
    default:
        set(3, "縦ｽﾊﾟﾝ数", K::Integer, 6.7);
        set(4, Joined({"RC受圧板", "辺長(m)"}), K::Number, 7.5);
        set(5, Joined({"RC受圧板", "厚さ(m)"}), K::Number, 7.5);
        set(6, Joined({"ﾍﾞｰｽﾌﾟﾚｰﾄ", "辺長(mm)"}), K::Integer, 7.5);
        set(7, Joined({"ﾍﾞｰｽﾌﾟﾚｰﾄ", "厚さ(mm)"}), K::Integer, 7.5);
        set(8, "", K::Text, 6);
        set(9, "", K::Text, 5);
        set(10, "", K::Text, 0);
        set(11, "", K::Text, 0);
        hide(10);
        hide(11);
        break;
    }
    set(12, Joined({"のり面", "勾配", "(°)"}), K::Text, 5.5);
    set(13, Joined({"ｱﾝｶｰ", "取付角", "(°)"}), K::Text, 5.5);
    for (const int col : {14, 15, 17})
        set(col, "", K::Cost, maintenance ? costNarrow : costWide);
    if (maintenance) {
        set(16, "", K::Cost, costNarrow);
    } else {
        set(16, "", K::Text, costWide);
        hide(16);
    }
    return c;
}

// Adds the entries first to last, both included. One missing amount, or an end outside the vector,
// makes the whole sum missing instead of giving a partial one: with three entries, 0 to 2 is
// summed and 0 to 3 gives kNoAmount.
std::int32_t SumAmounts(const std::vector<std::int32_t>& amounts, int first, int last)
{
    if (first < 0 || last > static_cast<int>(amounts.size()) - 1)
        return kNoAmount;
    std::int64_t sum = 0;
    for (int i = first; i <= last; ++i) {
        if (amounts[idx(i)] == kNoAmount)
            return kNoAmount;
        sum += amounts[idx(i)];
    }
    // a Long sum: past its range an overflow, never a wrapped amount
    return vb::CLng(static_cast<double>(sum));
}

// A missing amount on either side makes the result missing. The addition runs in 64 bits, so an
// overflow reaches CLng as the true sum and is not wrapped beforehand.
std::int32_t AddAmounts(std::int32_t a, std::int32_t b)
{
    if (a == kNoAmount || b == kNoAmount)
        return kNoAmount;
    return vb::CLng(static_cast<double>(static_cast<std::int64_t>(a) + b));
}

// A missing amount gives an empty text, but an amount of zero gives "0", so the two can be told
// apart in the list.
std::string AmountText(std::int32_t amount)
{
    return amount == kNoAmount ? std::string() : std::to_string(amount);
}

const std::string& RangeList::Cell(int row, int col) const
{
    if (row < 0 || row > kRangeTotalsRow || col < 0 || col > kRangeListColumns)
        throw VbError(VbError::kSubscriptOutOfRange, "range list cell");
    return cells[idx(row)][idx(col)];
}

// Keeps at most one row ticked. Clicking row 3 while row 1 is ticked moves the tick; clicking row
// 3 again clears it and leaves no row ticked, though checkedRow stays 3. CheckRangeSelection
// handles that state.
void RangeList::ClickCheck(int row)
{
    if (row < 1 || row > kRangeListRows)
        return;
    // Read before the old tick is cleared: when the clicked row is the checked one, the next step
    // would already have wiped its state and the click could not switch it off.
    const bool wasTicked = ticked[idx(row)];
    if (checkedRow != 0)
        ticked[idx(checkedRow)] = false;
    ticked[idx(row)] = !wasTicked;
    checkedRow = row;
}

std::optional<int> RangeList::FindCheckedRow() const
{
    for (int r = 1; r <= kRangeListRows; ++r)
        if (ticked[idx(r)])
            return r;
    return std::nullopt;
}

// Besides building the list this stores AnchorCost and TotalCost in the bodies of the listed
// ranges. RowCosts, BodyCost and, with maintenance, MaintCost must therefore be filled in before
// the call; later changes to them do not reach the cell texts.
RangeList FillRangeList(const RangeListSource& source, layout::RangeBodyTable& bodies)
{
    RangeList list;
    list.sheetType = RangeSheetType(source.hanType);
    list.maintenance = source.maintenance;
    list.tiltNoteShown = list.sheetType == 3 && source.tilt45;
    // -1 marks a row that stands for no range. CheckRangeSelection tests for it before it returns
    // an index into the bodies.
    list.rangeOf.fill(-1);

    // Each listed row stands for the range whose rows it counts.
    int r = 0;
    // Ranges without anchor rows are passed over and the rest close up: row counts 0, 3, 2 put
    // range 1 on row 1 and range 2 on row 2.
    for (int range = 0; range < layout::kPlacementRangeCount && r < kRangeListRows; ++range) {
        if (source.rowCounts[idx(range)] > 0) {
            ++r;
            list.rangeOf[idx(r)] = range;
        }
    }
    list.listedCount = r;

    std::int32_t anchorSum = 0;
    std::int32_t bodySum = 0;
    for (int row = 1; row <= list.listedCount; ++row) {
        const int k = list.rangeOf[idx(row)];
        const int count = source.rowCounts[idx(k)];
        layout::typRangeBody& b = bodies[idx(k)];
        auto& cell = list.cells[idx(row)];
        // Spans lie between anchor rows, so 4 rows give 3 spans and a single row gives "0". The
        // text is never empty on a listed row, which CheckRangeSelection uses to recognise one.
        cell[3] = std::to_string(count - 1);
        cell[2] = std::to_string(row);
        switch (list.sheetType) {
        case 1:
        case 2:
            cell[4] = vb::Format(b.Length1, "#0.00");
            cell[5] = vb::Format(b.Length2, "#0.00");
            cell[6] = vb::Format(b.BodyWidth, "0");
            cell[7] = vb::Format(b.BodyHeight, "0");
            cell[8] = b.Bars;
            cell[9] = std::to_string(b.BarCnt);
            cell[10] = b.Stirrup.empty() ? "-" : b.Stirrup;
            cell[11] = b.StirrupSpc == 0 ? "-" : std::to_string(b.StirrupSpc);
            break;
        case 3:
            // A length of zero leaves the cell empty here, where the other sheets would print the
            // zero.
            if (b.Length1 != 0.0)
                cell[4] = vb::Format(b.Length1, "#0.00");
            if (b.Length2 != 0.0)
                cell[5] = vb::Format(b.Length2, "#0.00");
            cell[6] = b.ProductName;
            break;
        default:
            // This sheet uses the same fields with other units: BodyWidth is already in metres,
            // BodyHeight is in millimetres and the two lengths are in metres. A BodyHeight of 250
            // shows as "0.250" under a metre heading, a Length1 of 0.3 as "300" under a millimetre
            // heading.
            cell[4] = vb::Format(b.BodyWidth, "#0.000");
            cell[5] = vb::Format(b.BodyHeight / 1000.0f, "#0.000");
            cell[6] = vb::Format(b.Length1 * 1000.0, "0");
            cell[7] = vb::Format(b.Length2 * 1000.0, "0");
            cell[8] = b.Bars;
            cell[9] = std::to_string(b.BarCnt);
            break;
        }
        cell[12] = vb::Format(source.slopeAngles[idx(k)], "0.0");
        cell[13] = vb::Format(source.mountAngles[idx(k)], "0.0");

        // Needs one cost per anchor row. If RowCosts holds fewer than count entries, the anchor
        // cost and the total of this row stay empty.
        b.AnchorCost = SumAmounts(b.RowCosts, 0, count - 1);
        cell[14] = AmountText(b.AnchorCost);
        cell[15] = AmountText(b.BodyCost);
        b.TotalCost = AddAmounts(b.AnchorCost, b.BodyCost);
        if (source.maintenance) {
            cell[16] = AmountText(b.MaintCost);
            b.TotalCost = AddAmounts(b.TotalCost, b.MaintCost);
        } else {
            // The dash also reaches the report, since StoreReportData copies column 16 even though
            // the layout hides it.
            cell[16] = "-";
        }
        cell[17] = AmountText(b.TotalCost);
        // One range without an amount empties the column's total as well, so a total never covers
        // just some of the listed ranges.
        anchorSum = AddAmounts(anchorSum, b.AnchorCost);
        bodySum = AddAmounts(bodySum, b.BodyCost);
    }

    auto& total = list.cells[idx(kRangeTotalsRow)];
    total[1] = "合 計   ";
    total[14] = AmountText(anchorSum);
    total[15] = AmountText(bodySum);
    std::int32_t grand = AddAmounts(anchorSum, bodySum);
    if (source.maintenance) {
        // The maintenance total comes from the source and is not added up from the rows'
        // MaintCost.
        grand = AddAmounts(grand, source.maintenanceTotal);
        total[16] = AmountText(source.maintenanceTotal);
    } else {
        total[16] = "-";
    }
    total[17] = AmountText(grand);

    // Row 1 starts ticked even when no range is listed. CheckRangeSelection then refuses it,
    // because its span cell is empty.
    list.ticked[1] = true;
    list.checkedRow = 1;
    return list;
}

// Returns the range index, counted from 0, and not the row number. On a refusal it shows one
// message and returns nothing, so callers need only stop.
std::optional<int> CheckRangeSelection(RangeList& list, MessageSink& sink)
{
    const auto refuse = [&sink](const char* text) {
        sink.show(Message{text, "選択エラー", MessageIcon::Exclamation});
        return std::optional<int>();
    };
    // The bounds are tested first because checkedRow then indexes the cells. An empty span cell
    // means that the row lists no range.
    if (list.checkedRow < 1 || list.checkedRow > kRangeListRows || list.cells[idx(list.checkedRow)][3].empty())
        return refuse("選択したチェックは範囲外です。指定し直してください。");
    // Still needed after the first test: a second click on a row clears its tick while checkedRow
    // keeps pointing at it.
    const std::optional<int> found = list.FindCheckedRow();
    if (!found)
        return refuse("選択対象がチェックされていません。1つ選択してください。");
    list.checkedRow = *found;
    const int range = list.rangeOf[idx(*found)];
    if (range < 0)
        return refuse("選択したチェックは範囲外です。指定し直してください。");
    return range;
}

// The cells hold plain digits and the grouping is added on reading: "1234567" in column 14 or
// later is shown as "1,234,567". An empty text and the dash come back unchanged.
std::string RangeList::ShownText(int row, int col) const
{
    const std::string& text = Cell(row, col);
    if (col < 14 || text.empty())
        return text;
    return vb::IsNumeric(text) ? vb::Format(vb::CDbl(text), "#,##0") : text;
}

// Takes the texts from the finished list, so the report repeats what the rows hold without
// calculating again. Rows beyond the listed ones are copied too; their texts are empty.
RangeReportData StoreReportData(const RangeList& list, const RangeHeaderTexts& header)
{
    RangeReportData d;
    d.Title = header.title;
    d.HorzSpacingText = header.horzSpacing;
    d.VertSpacingText = header.vertSpacing;
    d.DesignForceText = header.designForce;
    d.InclinationText = header.inclination;
    d.TiltNoteShown = list.tiltNoteShown;
    d.MountLimitOn = header.mountLimitOn;
    d.MountLimitText = vb::Format(header.mountLimit, "0.0");
    for (int r = 1; r <= kRangeListRows; ++r) {
        const auto& c = list.cells[idx(r)];
        typRangeReportRow& row = d.Rows[idx(r)];
        row.SpanCount = c[3];
        switch (list.sheetType) {
        case 2:
            row.VertLen = c[4];
            row.HorzLen = c[5];
            row.BeamWidth = c[6];
            break;
        case 3:
            row.VertLen = c[4];
            row.HorzLen = c[5];
            row.ProductName = c[6];
            break;
        // Sheet 4 comes here along with sheet 1: its plate side, plate thickness and base plate
        // side travel in UpperLen, LowerLen and BeamWidth.
        default:
            row.UpperLen = c[4];
            row.LowerLen = c[5];
            row.BeamWidth = c[6];
            break;
        }
        row.BeamHeight = c[7];
        row.BarDia = c[8];
        row.BarCount = c[9];
        row.StirrupDia = c[10];
        row.StirrupPitch = c[11];
        row.SlopeAngle = c[12];
        row.MountAngle = c[13];
        // The costs as the window shows them, with the thousands separator.
        row.AnchorCost = list.ShownText(r, 14);
        row.BodyCost = list.ShownText(r, 15);
        row.MaintCost = list.ShownText(r, 16);
        row.TotalCost = list.ShownText(r, 17);
    }
    d.TotalAnchorCost = list.ShownText(kRangeTotalsRow, 14);
    d.TotalBodyCost = list.ShownText(kRangeTotalsRow, 15);
    d.TotalMaintCost = list.ShownText(kRangeTotalsRow, 16);
    d.TotalCost = list.ShownText(kRangeTotalsRow, 17);
    return d;
}

// Both numbers decide together: steel 1 with method 8 gives 2, but steel 2 with method 8 gives 0.
// 0 is the result for every pair not named here.
std::int16_t PlateFormulaOf(std::int16_t steel, std::int16_t method)
{
    if ((steel == 2 && method == 1) || (steel == 1 && method == 18))
        return 1;
    if (steel == 1 && (method == 6 || method == 8))
        return 2;
    if (steel == 1 && (method == 7 || method == 15 || method == 16 || method == 20))
        return 3;
    return 0;
}

// Writes into the records it is given and does not reset them first. Fields that a body type does
// not use keep their earlier values, for example Shiatsu[3] for type 6. The container receives the
// section objects and the other shared data.
void BuildRangeBodyInput(reaction::typHanInf& han, reaction::typHan2Inf& han2, int hanType, int k,
                         const layout::typRangeBody& r, const RangeBodyCase& rc, reaction::DataContener& contener,
                         int plateMode)
{
    // Both checks stand before the first assignment, so a call that throws here leaves the records
    // as they were.
    if (k < 0 || k >= layout::kPlacementRangeCount)
        throw VbError(VbError::kSubscriptOutOfRange, "placement range " + std::to_string(k));
    if (rc.anchorRow == nullptr || rc.conditions == nullptr)
        throw VbError(VbError::kInvalidArgument, "range body input without its anchor row or conditions");
    const anchor::typ_Anc& a = *rc.anchorRow;
    const layout::LayoutConditionSet& cond = *rc.conditions;
    const int h = hanType;

    han.SekkeiAnchor = rc.anchorForce;
    han.WakuKeijou(1, 1) = r.VertSpanCount;
    han.WakuKeijou(2, 1) = r.HorzSpanCount;
    han.WakuKeijou(1, 2) = static_cast<float>(r.Spacings[0]);
    han.WakuKeijou(2, 2) = static_cast<float>(r.Spacings[1]);
    // The search keeps the side overhangs as LeftOverhang (across the slope)
    // and RightOverhang (along it).
    const double sideA = r.LeftOverhang;
    const double sideB = r.RightOverhang;
    // The first index is the direction, 1 vertical and 2 horizontal; columns 3 and 4 are the
    // overhangs at its two ends.
    const auto overhangs = [&han](double v3, double v4, double h3, double h4) {
        han.WakuKeijou(1, 3) = static_cast<float>(v3);
        han.WakuKeijou(1, 4) = static_cast<float>(v4);
        han.WakuKeijou(2, 3) = static_cast<float>(h3);
        han.WakuKeijou(2, 4) = static_cast<float>(h4);
    };
    // With Kouzou 0 the vertical overhangs are the body's own Length1 and Length2, which may
    // differ. Otherwise the overhang along the slope serves both ends.
    if (h == 1 || h == 2 || h == 5) {
        if (han.Kouzou == 0)
            overhangs(r.Length1, r.Length2, sideA, sideB);
        else
            overhangs(sideB, sideB, sideA, sideA);
    } else if (h == 3 || h == 4) {
        // The lengths are full plate sizes, so each end gets half: a Length1 of 1.8 becomes 0.9
        // and 0.9.
        overhangs(r.Length1 / 2.0, r.Length1 / 2.0, r.Length2 / 2.0, r.Length2 / 2.0);
    } else if (h == 6) {
        // These fields are texts in millimetres. BodyHeight is in millimetres already and goes in
        // as it is, while the other three are converted from metres.
        han.G_RC_B = vb::CStr(r.BodyWidth * 1000.0f);
        han.G_RC_t = vb::CStr(r.BodyHeight);
        han.G_BP_B = vb::CStr(static_cast<float>(r.Length1 * 1000.0));
        han.G_BP_t = vb::CStr(static_cast<float>(r.Length2 * 1000.0));
        han.G_TekkinNum = vb::CStr(static_cast<int>(r.BarCnt));
        // The limit belongs to the upper group: a diameter of 100 gives 1, and 99.9 gives 0.
        han.G_Type_Saku = rc.drillDiameter < 100.0 ? 0 : 1;
        const auto zero = [](const std::string& s) { return vb::Val(s) == 0.0; };
        if (zero(han.G_RC_B) || zero(han.G_RC_t) || zero(han.G_BP_B) || zero(han.G_BP_t)) {
            // One zero dimension empties all four and the bar count, so that no half-filled plate
            // is passed on.
            han.G_RC_B.clear();
            han.G_RC_t.clear();
            han.G_BP_B.clear();
            han.G_BP_t.clear();
            han.G_TekkinNum.clear();
        }
    }
    han.DanmenKeijou(1, 1) = r.BodyWidth;
    han.DanmenKeijou(2, 1) = r.BodyWidth;
    han.DanmenKeijou(1, 2) = r.BodyHeight;
    han.DanmenKeijou(2, 2) = r.BodyHeight;
    han.DanmenKeijou(1, 3) = r.EffectiveDepth[0];
    han.DanmenKeijou(2, 3) = r.EffectiveDepth[1];

    // ReportCommand passes plate mode 1 and gets the anchor row's plate leg; SettingsCommand
    // passes 0 and gets a zero width. The zeros below replace plate and nut values left in the
    // record by an earlier calculation.
    const float plate = plateMode == 1 ? static_cast<float>(a.intTdPltLeg) : 0.0f;
    han.Shiatsu[2] = plate;
    han.PHaba = plate;
    han.PAtsusa = 0.0f;
    han.PNut = 0.0f;
    han.PAna = 0.0f;
    han.PAncplateAna = 0.0f;

    reaction::typSelectAncIndex& auto_ = han2.AutoCalcAncIndex;
    auto_.IndexKouzai = a.TDCODENUM;
    auto_.IndexKouhou = a.TDMECODENUM;
    auto_.IndexKikaku = a.TDSTCODE;
    auto_.IndexYobina = a.TDSTNUMCODE;
    auto_.IndexPlate = -1;
    auto_.IndexNut = -1;
    // Assigned after the last index is set, so that the selected anchor equals the automatic one
    // in full.
    han2.SelectAncIndex = auto_;
    han.PPlate = PlateFormulaOf(a.TDCODENUM, a.TDMECODENUM);

    if (h >= 1 && h <= 5) {
        switch (h) {
        case 1:
        case 2:
            han.Shiatsu[3] = cond.AutoCondAN.BoxOutDiameter;
            break;
        case 3:
            han.Shiatsu[3] = cond.AutoCondAH.BoxOutDiameter;
            break;
        case 4:
            han.Shiatsu[3] = cond.AutoCondAJ.BoxOutDiameter;
            break;
        default:
            han.Shiatsu[3] = cond.AutoCondAR.BoxOutDiameter;
            break;
        }
    }
    if (h == 3) {
        han.Type_Harihaba = cond.AutoCondAH.VirtualBeamWidthType;
        han.KasouHariLimit = cond.AutoCondAH.VirtualBeamWidthLimit;
    } else if (h == 5) {
        han.Type_Harihaba = cond.AutoCondAR.VirtualBeamWidthType;
        han.KasouHariLimit = cond.AutoCondAR.VirtualBeamWidthLimit;
    }
    if (h <= 5) {
        // A record without one of the objects (read back from an older
        // search) keeps the container's default instead of failing.
        if (r.BodyWidth != 0.0f) {
            if (r.DanmenCommon)
                contener.setDanmenCommon(r.DanmenCommon);
            if (r.TekkinRange)
                contener.setTekkinRange(r.TekkinRange);
            if (r.StirrupRange)
                contener.setStirrupRange(r.StirrupRange);
        }
        if (rc.seinouKeisuu != nullptr)
            contener.SeinouKeisuu()->Copy(*rc.seinouKeisuu);
        han.Type_CalcHaitiLen = cond.LayoutConditions.RebarLengthMode;
        // The marker becomes 0, because as a real length its huge negative value would wreck the
        // calculation. Each of the two values is then used for both directions.
        const auto length = [](float v) { return v == kNoPlacementLength ? 0.0f : v; };
        han.HaitiLenKeijyou(1, 1) = length(r.HaitiLenKeijyou[0]);
        han.HaitiLenKeijyou(2, 1) = length(r.HaitiLenKeijyou[0]);
        han.HaitiLenKeijyou(1, 2) = length(r.HaitiLenKeijyou[1]);
        han.HaitiLenKeijyou(2, 2) = length(r.HaitiLenKeijyou[1]);
    }
    if (rc.uragome)
        contener.setUragome(rc.uragome);
}

// Gives the slope as horizontal run per unit of height: 45 degrees becomes "1.00". The text is
// empty when an end point is not set or the range is level. Point numbers count from 1, hence the
// - 1 on reading.
std::string RangeSlopeText(const section::SlopeSection& s, int k)
{
    if (k < 0 || k >= section::kSlopeRangeCount)
        throw VbError(VbError::kSubscriptOutOfRange, "placement range " + std::to_string(k));
    const section::SlopeRange& range = s.SlopeRanges[idx(k)];
    if (range.PointNo[0] <= 0 || range.PointNo[1] <= 0)
        return {};
    const section::typPoint2D& p1 = s.SectionLines(range.PointNo[0] - 1, section::kGroundSurfaceLine);
    const section::typPoint2D& p2 = s.SectionLines(range.PointNo[1] - 1, section::kGroundSurfaceLine);
    // A level range has no gradient: 1 / tan would divide by zero.
    if (p1.Y == p2.Y)
        return {};
    double angle = section::QstbIn::PointAngle(p2, p1);
    // The tangent changes sign with its angle, so this turns the sign of the printed gradient for
    // slopes falling to the right.
    if (layout::Anchor_DrawModule::IsSlopeDownToRight(s))
        angle = -angle;
    return vb::Format(1.0 / std::tan(angle), "0.00");
}

void SetNelvoSlope(NelvoSlopeData& nelvo, const section::SlopeSection& section, int k)
{
    nelvo.SetSlopeGradient(RangeSlopeText(section, k));
}

// The text that ReportCommand hands to the calculation as the chosen member: the bars for types 1
// to 5, nothing for type 6 and the product name for the rest.
std::string RangeChosenRebar(int hanType, const layout::typRangeBody& body)
{
    if (hanType >= 1 && hanType <= 5)
        return body.Bars;
    if (hanType == 6)
        return {};
    return body.ProductName;
}

// Ranges without both end points are passed over, and their angles in the source stay as they
// were.
void RangeAnglesOf(const section::SlopeSection& s, double inclination, RangeListSource& source)
{
    for (int i = 0; i < section::kUserSlopeRangeCount; ++i) {
        const section::SlopeRange& r = s.SlopeRanges[idx(i)];
        if (r.PointNo[0] <= 0 || r.PointNo[1] <= 0)
            continue;
        const section::typPoint2D& upper = s.SectionLines(r.PointNo[0] - 1, section::kGroundSurfaceLine);
        const section::typPoint2D& lower = s.SectionLines(r.PointNo[1] - 1, section::kGroundSurfaceLine);
        // The angle is rounded to one decimal before the mounting angle is taken from it, so the
        // two printed values agree. An angle of 116.57 becomes 116.6, then 63.4 from the
        // horizontal; with an inclination of 20 the mounting angle is 6.6.
        double beta =
            vb::FormatPlainValue(layout::Anchor_DrawModule::RadToDeg(section::QstbIn::PointAngle(lower, upper)), "0.0");
        if (beta > 90.0)
            beta = 180.0 - beta;
        source.slopeAngles[idx(i)] = beta;
        source.mountAngles[idx(i)] = 90.0 - (inclination + beta);
    }
}

// The bodies, partners and sink are kept as pointers and must outlive the session. Building the
// list already writes costs into the bodies, while the source is not kept.
RangeBodiesSession::RangeBodiesSession(const RangeListSource& source, layout::RangeBodyTable& bodies,
                                       RangeHeaderTexts header, RangeBodyPartners& partners, MessageSink& sink)
    : hanType_(source.hanType), bodies_(&bodies), header_(std::move(header)), partners_(&partners), sink_(&sink),
      list_(FillRangeList(source, bodies))
{
}

// The calculation comes last because it uses the input, the slope and the choice set before it.
// The container is local and lasts until the command returns.
void RangeBodiesSession::ReportCommand()
{
    const std::optional<int> k = CheckRangeSelection(list_, *sink_);
    if (!k)
        return;
    const layout::typRangeBody& body = (*bodies_)[idx(*k)];
    reaction::DataContener contener;
    reaction::typHanInf& han = partners_->CaseHanInf();
    reaction::typHan2Inf& han2 = partners_->CaseHan2Inf();
    BuildRangeBodyInput(han, han2, hanType_, *k, body, partners_->RangeCase(), contener, 1);
    SetNelvoSlope(partners_->NelvoSlope(), partners_->Section(), *k);
    const std::string rebar = RangeChosenRebar(hanType_, body);
    partners_->SetChoice();
    partners_->ExecCalcFromAuto(han, han2, rebar, contener);
}

// Returns true once the settings have been opened, and false after a refused selection or any
// answer but Yes. Nothing of the case is written before that answer.
bool RangeBodiesSession::SettingsCommand()
{
    const std::optional<int> k = CheckRangeSelection(list_, *sink_);
    if (!k)
        return false;
    Message question{"今すぐ計算結果を閉じ、選択している条件で反力体の詳細計算を行いますか？\r", "",
                     MessageIcon::Information, MessageButtons::YesNo, MessageAnswer::Yes};
    if (sink_->show(question) != MessageAnswer::Yes)
        return false;
    reaction::DataContener contener;
    reaction::typHanInf& han = partners_->CaseHanInf();
    BuildRangeBodyInput(han, partners_->CaseHan2Inf(), hanType_, *k, (*bodies_)[idx(*k)], partners_->RangeCase(),
                        contener, 0);
    // Type_Han counts from 0 and hanType_ from 1, so the limit of 4 matches the types up to 5 for
    // which BuildRangeBodyInput fills the section objects.
    if (han.Type_Han <= 4)
        partners_->CopySectionObjects(contener);
    SetNelvoSlope(partners_->NelvoSlope(), partners_->Section(), *k);
    // Stands last so that the records and the slope are complete before the window closes and the
    // settings open.
    partners_->CloseAndOpenSettings();
    return true;
}

// The report is taken anew from the list for each output and kept in the session while the
// partners print it.
void RangeBodiesSession::SheetOutput(RangeSheetOutput output)
{
    report_ = StoreReportData(list_, header_);
    partners_->PrintRangeSheet(output, RangeSheetType(hanType_), report_);
}

// patternIndex counts from 0. The caller has to fill in the costs before FillRangeList runs; the
// angles, row counts and header texts are ready on return.
RangeWindowInputs RangeWindowInputsOf(casedata::DesignCase& c, int patternIndex, std::string title)
{
    layout::LayoutSearchTables& tables = c.SearchTables;
    const anchor::TypKekka& pattern = tables.Result(patternIndex);
    RangeWindowInputs in;
    RangeListSource& source = in.source;
    // The case counts body types from 0, while this code counts them from 1.
    source.hanType = c.HanDesign.Type_Han + 1;
    source.maintenance = c.RodoChoice.IsIjikanri != 0;
    source.tilt45 = c.Layout.AutoCondAG.Tilt45 != 0;
    for (int r = 0; r < layout::kPlacementRangeCount; ++r)
        source.rowCounts[static_cast<std::size_t>(r)] = tables.RangeRowCount(patternIndex, r);
    RangeAnglesOf(c.Section, pattern.Anckeikaku, source);
    in.bodies = tables.RangeBodies(patternIndex);
    // Clears amounts held from before, so that they cannot pass for current ones. AnchorCost and
    // TotalCost need no clearing, since FillRangeList sets them for each listed range; with
    // RowCosts empty they come out as missing.
    for (layout::typRangeBody& body : in.bodies) {
        body.BodyCost = kNoAmount;
        body.MaintCost = kNoAmount;
        body.RowCosts.clear();
    }
    RangeHeaderTexts& header = in.header;
    header.title = std::move(title);
    header.horzSpacing = vb::Format(pattern.Kankaku, "0.00");
    header.vertSpacing = vb::Format(pattern.TateKankaku, "0.00");
    header.designForce = vb::Format(pattern.AncRyoku, "0.0");
    header.inclination = vb::Format(pattern.Anckeikaku, "0.0");
    header.mountLimitOn = c.Layout.LayoutConditions.LimitAttachAngle != 0;
    header.mountLimit = c.Layout.LayoutConditions.AttachAngleLimit;
    return in;
}

} // namespace tarvek::results

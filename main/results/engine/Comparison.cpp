/*
 * Turns the rows of the results list into proposal items, and those items into grid cells and
 * workbook records. BuildProposalList joins two sources per row: the row's cell texts, and the
 * pattern's result and cost records found through its pattern index. ComparisonColumns and
 * ComparisonRowCells describe the same sixteen columns and have to stay in step. ProposalChecks
 * keeps one flag per row, and its CheckedRows yields row numbers in the form
 * CollectCheckedProposals expects. A missing number is carried along as a sentinel, not as zero.
 */
#include "main/results/engine/Comparison.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "main/data/CDataProposalList.h"
#include "main/data/SearchTables.h"
#include "reaction/engine/HanRecords.h"

#include <algorithm>

namespace tarvek::results {

namespace {

// Has to equal the defaults of the double fields in typProposal and kNoProposalValue in the
// workbook code: the value is copied across unchanged and tested there again.
constexpr double kUnset = -1E+308;

// A list text read as a number; an empty text, and one that is not a
// number (an error text), leaves the field unset.
double NumberOf(const std::string& text)
{
    if (text.empty() || !vb::IsNumeric(text)) {
        return kUnset;
    }
    return vb::CDbl(text);
}

// Whole-number counterpart of NumberOf. Its unset mark -32768 is also the default of typProposal's
// integer fields.
std::int16_t IntegerOf(const std::string& text)
{
    if (text.empty() || !vb::IsNumeric(text)) {
        return -32768;
    }
    return vb::CInt(vb::CDbl(text));
}

// Exact comparison is enough because the sentinel is only assigned and copied, never calculated
// with.
bool IsSet(double v)
{
    return v != kUnset;
}

} // namespace

void BuildProposalList(casedata::CDataProposalList& proposals, const ResultList& list,
                       const layout::LayoutSearchTables& tables, const std::string& bodyKindName)
{
    // Fetched once, column first, and kept for the whole loop, since the lambda below returns
    // references into it.
    const std::vector<std::vector<std::string>> texts = list.CollectListTexts();
    // The column number is used as the index as it stands, while the row counts from 1: text(2, 1)
    // reads texts[2][0]. Neither is range-checked, so each column read must hold a text for every
    // row.
    const auto text = [&](int col, int row) -> const std::string& {
        return texts[static_cast<std::size_t>(col)][static_cast<std::size_t>(row - 1)];
    };
    proposals.InitData();
    for (int b = 1; b <= list.RowCount(); ++b) {
        const std::shared_ptr<casedata::CDataProposalItem> item = proposals.AddNew();
        const int j = list.PatternIndexOfRow(b);
        // A row whose index is outside the tables names no pattern; it is
        // listed with its texts only rather than read past the tables.
        const bool known = j >= 0 && static_cast<std::size_t>(j) < tables.PatternResults.size() &&
                           static_cast<std::size_t>(j) < tables.PatternDetails.size();
        // `empty` and `noCosts` are named locals so that the references taken below have something
        // to bind to for the rest of the iteration.
        const anchor::TypKekka empty{};
        const anchor::TypKekka& result = known ? tables.PatternResults[static_cast<std::size_t>(j)] : empty;
        layout::typPatternDetail noCosts;
        // -1 is what the cost tests below skip, so a row without a known pattern keeps the amounts
        // AddNew gave it.
        noCosts.AncCost = -1;
        noCosts.FrameCost = -1;
        noCosts.IjiCost = -1;
        const layout::typPatternDetail& costs = known ? tables.PatternDetails[static_cast<std::size_t>(j)] : noCosts;

        item->Index = IntegerOf(text(kPatternIndexColumn, b));
        item->Dan = IntegerOf(text(2, b));
        item->SuiheiKankaku = NumberOf(text(3, b));
        item->TateKankaku = result.TateKankaku;
        item->kakudo = NumberOf(text(4, b));
        item->Td = NumberOf(text(5, b));
        item->sakukoukei = result.sakukoukei;
        item->La = result.Kettei_La;
        item->AncMethod = result.strAncSyubetu;
        item->AncName = result.Syubetu;
        item->Yobina = result.Tendon;
        item->HanryokuName = bodyKindName;
        item->HanryokuYobina = text(kBodySpecColumn, b);
        // The exact amount comes from the cost record and the rounded one from the list text. They
        // are stored side by side; neither is calculated from the other.
        if (costs.AncCost != -1) {
            item->AncMoney = costs.AncCost;
        }
        item->AncMoneyRound = NumberOf(text(15, b));
        item->AncDay = NumberOf(text(28, b));
        if (costs.FrameCost != -1) {
            item->HanMoney = costs.FrameCost;
        }
        item->HanMoneyRound = NumberOf(text(17, b));
        item->HanDay = NumberOf(text(29, b));
        if (costs.IjiCost != -1) {
            item->Iji = costs.IjiCost;
        }
        item->IjiRound = NumberOf(text(26, b));
        double total = 0.0;
        for (const double part : {item->AncMoney, item->HanMoney, item->Iji}) {
            // An unset part must stay out of the sum, which the sentinel would otherwise swamp.
            // With 1200, unset and 300 the total is 1500.
            if (IsSet(part)) {
                total += part;
            }
        }
        // Zero is also the result when no part is set, so in that case TotalMoney is left as
        // AddNew gave it.
        if (total != 0.0) {
            item->TotalMoney = total;
        }
        item->TotalMoneyRound = NumberOf(text(18, b));
        item->TotalDay = NumberOf(text(30, b));
        item->ErrNo = result.ErrNo;
    }
}

std::vector<ComparisonColumn> ComparisonColumns(const ComparisonOptions& options)
{
    std::string bodyHeader;
    // The case labels are typeHan plus one: typeHan 0, 1 and 4 get the cross-section header, 2 and
    // 3 the height by width header, 5 the RC,BP one. Any other value falls to the plain name
    // header.
    switch (options.typeHan + 1) {
    case 1:
    case 2:
    case 5:
        bodyHeader = "反力体規格\n[断面形状]\n(mm)";
        break;
    case 3:
    case 4:
        bodyHeader = "反力体規格\n[縦長×横長]\n(m)";
        break;
    case 6:
        bodyHeader = "反力体規格\n(RC,BP)";
        break;
    default:
        bodyHeader = "反力体規格\n(呼び名)";
        break;
    }
    const std::string amount = "金額\n(千円)";
    const std::string days = "施工日数\n(日)";
    // The position in this list is the column number that ComparisonRowCells fills. Options only
    // set the hidden flag and never drop an entry, so the numbering stays the same whichever
    // columns are shown.
    std::vector<ComparisonColumn> cols{
        {"指定", "", 3.62, true, true},
        {"選択", "", 3.87, false, true},
        {"段数\n(段)", "", 3.87, false, true},
        {"水平\n間隔\n(m)", "", 4.5, false, true},
        {"ｱﾝｶｰ\n傾角\n(°)", "", 6.5, false, true},
        {"設計\nｱﾝｶｰ力\n(kN/本)", "", 7.0, false, true},
        {"ｱﾝｶｰ種別", "", 9.25, false, true},
        {"ﾃﾝﾄﾞﾝ規格", "", 9.25, false, true},
        {bodyHeader, "", 9.25, false, true},
        {"アンカー", amount, 7.37, false, false},
        {"アンカー", days, 7.37, !options.days, false},
        {"反力体", amount, 7.37, false, false},
        {"反力体", days, 7.37, !options.days, false},
        {"維持管理", amount, 7.37, !options.maintenance, false},
        {"合計", amount, 7.37, false, false},
        {"合計", days, 7.37, !options.days, false},
    };
    return cols;
}

std::string ComparisonBodyLabel(const std::string& bodyKindName)
{
    return "反力体種別（" + bodyKindName + "）";
}

std::array<ListCell, kComparisonColumns> ComparisonRowCells(const casedata::CDataProposalItem& item)
{
    std::array<ListCell, kComparisonColumns> cells{};
    // Lets the code below use the grid's 1-based column numbers; at(1) is cells[0].
    const auto at = [&](int col) -> ListCell& { return cells[static_cast<std::size_t>(col - 1)]; };
    // An unset number becomes an empty cell instead of the sentinel's digits.
    const auto number = [](double v, const char* picture) { return IsSet(v) ? vb::Format(v, picture) : std::string(); };
    at(1) = {vb::CStr(static_cast<int>(item.Index)), CellColour::Black, CellAlign::Right};
    at(3) = {vb::CStr(static_cast<int>(item.Dan)), CellColour::Black, CellAlign::Right};
    at(4) = {IsSet(item.SuiheiKankaku) ? vb::CStr(item.SuiheiKankaku) : std::string(), CellColour::Black,
             CellAlign::Right};
    at(5) = {IsSet(item.kakudo) ? vb::CStr(item.kakudo) : std::string(), CellColour::Black, CellAlign::Right};
    at(6) = {IsSet(item.Td) ? vb::CStr(item.Td) : std::string(), CellColour::Black, CellAlign::Right};
    at(7) = {item.AncName, CellColour::Black, CellAlign::Left};
    at(8) = {item.Yobina, CellColour::Black, CellAlign::Left};
    at(9) = {item.HanryokuYobina, CellColour::Black, CellAlign::Left};
    at(10) = {number(item.AncMoneyRound, "0"), CellColour::Black, CellAlign::Right};
    at(11) = {number(item.AncDay, "0.0"), CellColour::Black, CellAlign::Right};
    at(12) = {number(item.HanMoneyRound, "0"), CellColour::Black, CellAlign::Right};
    at(13) = {number(item.HanDay, "0.0"), CellColour::Black, CellAlign::Right};
    at(14) = {number(item.IjiRound, "0"), CellColour::Black, CellAlign::Right};
    at(15) = {number(item.TotalMoneyRound, "0"), CellColour::Black, CellAlign::Right};
    at(16) = {number(item.TotalDay, "0.00"), CellColour::Black, CellAlign::Right};
    // Codes 1 to 6 redden the tendon in column 8, and codes from 8 up the body specification in
    // column 9. Zero and negative codes leave the row black.
    if (item.ErrNo >= 1 && item.ErrNo <= 6) {
        at(8).colour = CellColour::Red;
    } else if (item.ErrNo >= 8) {
        at(9).colour = CellColour::Red;
    } else if (item.ErrNo == 7) {
        // Replaces the whole cell, text and alignment included, so it has to come after the amount
        // was put in column 12.
        at(12) = {"角度OUT", CellColour::Red, CellAlign::Left};
    }
    return cells;
}

bool ProposalChecks::IsChecked(int row) const
{
    // The range tests stand first so that a row outside never reaches the vector.
    return row >= 1 && row <= RowCount() && checked_[static_cast<std::size_t>(row - 1)];
}

int ProposalChecks::Count() const
{
    return static_cast<int>(std::count(checked_.begin(), checked_.end(), true));
}

bool ProposalChecks::Toggle(int row, bool on, MessageSink& sink)
{
    if (row < 1 || row > RowCount()) {
        return false;
    }
    // The limit applies only to a box that is still off. With twelve set, unchecking passes, and
    // so does setting a box that is already on, without a message.
    if (on && !IsChecked(row) && Count() >= kMaxProposals) {
        sink.show(TooManyProposalsMessage());
        return false;
    }
    checked_[static_cast<std::size_t>(row - 1)] = on;
    return true;
}

std::vector<int> ProposalChecks::CheckedRows() const
{
    std::vector<int> rows;
    // Walks upward, so the proposals later keep the order of the grid whatever order the boxes
    // were checked in.
    for (int r = 1; r <= RowCount(); ++r) {
        if (IsChecked(r)) {
            rows.push_back(r);
        }
    }
    return rows;
}

Message TooManyProposalsMessage()
{
    return Message{"一度に選択できる個数は、12個までです。", "", MessageIcon::Information};
}

Message NothingCheckedMessage()
{
    return Message{"比較項目にチェックが付いていません。", "", MessageIcon::Information};
}

ProposalSet CollectCheckedProposals(const casedata::CDataProposalList& list, const std::vector<int>& checkedRows,
                                    const std::string& title)
{
    ProposalSet set;
    set.title = title;
    for (const int row : checkedRows) {
        // Counts the proposals taken, not the rows looked at, so a skipped row does not use up a
        // place: rows 0 to 12 still give twelve proposals.
        if (static_cast<int>(set.proposals.size()) == kMaxProposals) {
            break;
        }
        if (row < 1 || row > list.Count()) {
            continue;
        }
        const casedata::CDataProposalItem& item = *list.Item(static_cast<std::int16_t>(row));
        typProposal p;
        p.Used = -1;
        p.PatternIndex = item.Index;
        p.AncMethod = item.AncMethod;
        // The specification is taken over only together with a kind name; without one both texts
        // stay empty.
        if (!item.HanryokuName.empty()) {
            p.HanryokuName = item.HanryokuName;
            p.HanryokuYobina = item.HanryokuYobina;
        }
        p.Dan = item.Dan;
        p.Kakudo = item.kakudo;
        p.TateKankaku = item.TateKankaku;
        p.SuiheiKankaku = item.SuiheiKankaku;
        p.Sakukoukei = item.sakukoukei;
        p.La = item.La;
        p.Td = item.Td;
        p.AncL1 = item.AncL1;
        p.AncL2 = item.AncL2;
        // The unrounded amounts go to the workbook; the rounded ones serve the grid.
        p.HanMoney = item.HanMoney;
        p.HanDay = item.HanDay;
        p.Iji = item.Iji;
        set.proposals.push_back(std::move(p));
    }
    return set;
}

std::string ReactionBodyBitmapName(const reaction::typHanInf& han, const reaction::typHan2Inf& han2)
{
    // The selector is a 0-based position in the names. One outside the list gives an empty name,
    // so a list may be extended at its end without touching the check.
    const auto pick = [](int selector, std::initializer_list<const char*> names) -> std::string {
        if (selector < 0 || selector >= static_cast<int>(names.size())) {
            return {};
        }
        return *(names.begin() + selector);
    };
    switch (han.Type_Han) {
    case 5:
        return "GRASP.bmp";
    case 6:
        return pick(han.Type_PC[0], {"PCクロス.bmp", "PCセミスクエア.bmp", "PCスクエア.bmp"});
    case 7:
        return pick(han.Type_PUC[0], {"PUCクロス.bmp", "PUCセミスクエア.bmp", "PUCスクエア.bmp"});
    case 8:
        return pick(han.Type_FIT, {"FITN型.bmp", "FITWEB型.bmp"});
    case 11:
        return pick(han.Type_FFU, {"FFUクロス.bmp", "FFUスクエア.bmp", "FFUスクエアRF.bmp", "FFUスクエアFRC.bmp"});
    case 12:
        return pick(han.Type_KTB, {"KTBクロス.bmp", "KTBセミスクエア.bmp", "KTBスクエア.bmp", "KTBオクト.bmp"});
    case 14:
        return pick(han.Type_ACR, {"ACRクロス.bmp", "ACRセミスクエア.bmp"});
    case 15:
        return pick(han.Type_GET, {"GETポリゴン.bmp", "GETスター.bmp"});
    case 16:
        return pick(han.Type_KAL[0], {"KALクロス.bmp", "KALクロス組立.bmp", "KALセミスクエア.bmp"});
    case 17:
        return pick(han.Type_RCC, {"RCCクロス.bmp", "RCCスクエア.bmp"});
    case 18:
        return pick(han.Type_KIT, {"KITクロス.bmp", "KITセミスクエア.bmp"});
    case 19:
        return pick(han.Type_DSC, {"DSCD.bmp", "DSCDS.bmp"});
    case 20:
        return "アンカーパネル.bmp";
    case 21:
        return "AS.bmp";
    case 22:
        // Types 22 and 23 keep their selector in the second record, which is why both records are
        // passed in.
        return pick(han2.Type_ASRC, {"ASRCクロス.bmp", "ASRCスクエア.bmp"});
    case 23:
        return pick(han2.Type_ESCON, {"ESCONクロス.bmp", "ESCONセミスクエア.bmp"});
    default:
        return {};
    }
}

} // namespace tarvek::results

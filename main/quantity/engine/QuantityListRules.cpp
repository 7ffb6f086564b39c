#include "main/quantity/engine/QuantityListRules.h"

#include "common/VbError.h"
#include "common/vb.h"

namespace tarvek::quantity {

CellAlign QuantityAlign(const std::string& quantityText)
{
    return vb::IsNumeric(quantityText) ? CellAlign::Right : CellAlign::Centre;
}

ListGrid FillListGrid(const estimate::clsSuuryouCollect& group)
{
    ListGrid grid;
    grid.Headings = {"種別", "細別", "単位", "数量", "備考"};
    for (const auto& item : group) {
        grid.Rows.push_back({{item->Koumoku, CellAlign::Left},
                             {item->Kikaku, CellAlign::Left},
                             {item->Tani, CellAlign::Centre},
                             {item->SuryouString, QuantityAlign(item->SuryouString)},
                             {item->Bikou, CellAlign::Left}});
    }
    return grid;
}

namespace list_rules_detail {

const std::string& ichiranLengthOf(const estimate::clsSuuryouCollect& group, std::int16_t headerKind)
{
    return headerKind == 0 ? group.Anctyou : group.Tendontyou;
}

} // namespace list_rules_detail
using list_rules_detail::ichiranLengthOf;

ListGrid FillIchiranGrid(const QuantityLists& lists, std::int16_t headerKind)
{
    ListGrid grid;
    const estimate::clsSuuryouList& ichiran = *lists.Ichiran;
    const std::int16_t n = ichiran.Count();
    grid.Headings = {"種別", "細別", "単位"};
    for (std::int16_t i = 1; i <= n; ++i) {
        const auto& g = *ichiran.Item(i);
        grid.Headings.push_back("No." + std::to_string(i) + "\n" + ichiranLengthOf(g, headerKind) + "\n" + g.AncNum);
    }
    grid.Headings.push_back("合計");
    grid.Headings.push_back("備考");
    if (n == 0)
        return grid;
    const auto& first = *ichiran.Item(1);
    const std::size_t columns = static_cast<std::size_t>(n) + 5;
    for (std::int16_t j = 1; j <= first.Count(); ++j) {
        std::vector<ListCell> row(columns);
        const auto& label = *first.Item(j);
        row[0] = {label.Koumoku, CellAlign::Left};
        row[1] = {label.Kikaku, CellAlign::Left};
        row[2] = {label.Tani, CellAlign::Centre};
        for (std::int16_t i = 1; i <= n; ++i) {
            const auto& q = ichiran.Item(i)->Item(j)->SuryouString;
            row[static_cast<std::size_t>(i) + 2] = {q, QuantityAlign(q)};
        }
        grid.Rows.push_back(std::move(row));
    }
    const estimate::clsSuuryouCollect& total = *lists.Syuukei;
    for (std::int16_t j = 1; j <= total.Count() && static_cast<std::size_t>(j) <= grid.Rows.size(); ++j) {
        const auto& t = *total.Item(j);
        auto& row = grid.Rows[static_cast<std::size_t>(j) - 1];
        row[columns - 2] = {t.SuryouString, QuantityAlign(t.SuryouString)};
        row[columns - 1] = {t.Bikou, CellAlign::Left};
    }
    return grid;
}

QuantityListSession::QuantityListSession(QuantityLists lists, bool bulk, std::int16_t headerKind)
    : lists_(lists), bulk_(bulk), headerKind_(headerKind)
{
    if (!lists_.Soukatu || !lists_.Keisan || !lists_.Syuukei || !lists_.Ichiran || lists_.Keisan->Count() < 1 ||
        lists_.Ichiran->Count() < 1)
        throw VbError(VbError::kInvalidArgument, "The quantity lists hold no anchor type");
    count_ = lists_.Keisan->Count();
}

void QuantityListSession::Next(int index)
{
    if (index == 1 && current_ < count_)
        ++current_;
    else if (index == 0 && current_ > 1)
        --current_;
}

std::string QuantityListSession::AnchorNameLabel() const
{
    return "　アンカータイプ ： " + lists_.Keisan->Item(current_)->Title;
}

std::string QuantityListSession::PositionText() const
{
    return std::to_string(current_) + " / " + std::to_string(count_);
}

ListGrid QuantityListSession::KeisanGrid() const
{
    return FillListGrid(*lists_.Keisan->Item(current_));
}

QuantityListSession::OutputButtons QuantityListSession::EnabledOutputs() const
{
    OutputButtons b;
    const bool overview = page_ == kPageIchiran;
    b.Bulk = !overview;
    b.ListCommands = !overview;
    b.IchiranCommands = overview;
    return b;
}

ListGrid QuantityListSession::GridOfPage(int page) const
{
    switch (page) {
    case kPageSoukatu:
        return FillListGrid(*lists_.Soukatu);
    case kPageKeisan:
        return KeisanGrid();
    case kPageSyuukei:
        return FillListGrid(*lists_.Syuukei);
    default:
        return FillIchiranGrid(lists_, headerKind_);
    }
}

void QuantityListSession::SetPrintFlags()
{
    auto setAll = [this](bool on) {
        lists_.Soukatu->IsPrintOut = on;
        for (const auto& g : *lists_.Keisan)
            g->IsPrintOut = on;
        lists_.Syuukei->IsPrintOut = on;
    };
    if (bulk_) {
        setAll(true);
        return;
    }
    setAll(false);
    if (page_ == kPageSoukatu)
        lists_.Soukatu->IsPrintOut = true;
    else if (page_ == kPageKeisan)
        for (const auto& g : *lists_.Keisan)
            g->IsPrintOut = true;
    else if (page_ == kPageSyuukei)
        lists_.Syuukei->IsPrintOut = true;
}

std::string QuantityListSession::ClipboardText() const
{
    constexpr char kTab = '\t';
    constexpr char kEnd = '\r';
    const ListGrid grid = GridOfPage(page_);
    std::string text;
    if (page_ != kPageIchiran) {
        for (std::size_t c = 0; c < 5; ++c) {
            text += grid.Headings[c];
            text += c < 4 ? kTab : kEnd;
        }
    } else {
        const estimate::clsSuuryouList& ichiran = *lists_.Ichiran;
        for (std::size_t c = 0; c < 3; ++c)
            text += grid.Headings[c] + kTab;
        for (std::int16_t i = 1; i <= ichiran.Count(); ++i)
            text += "No." + std::to_string(i) + kTab;
        text += std::string("合計") + kTab + "備考" + kEnd;
        text += "\t\t\t";
        for (const auto& g : ichiran)
            text += ichiranLengthOf(*g, headerKind_) + kTab;
        text += kEnd;
        text += "\t\t\t";
        for (const auto& g : ichiran)
            text += g->AncNum + kTab;
        text += kEnd;
    }
    for (const auto& row : grid.Rows) {
        for (const ListCell& cell : row)
            text += cell.Text + kTab;
        text += kEnd;
    }
    return text;
}

} // namespace tarvek::quantity

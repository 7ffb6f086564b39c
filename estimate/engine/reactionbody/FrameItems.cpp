#include "estimate/engine/reactionbody/FrameItems.h"

#include "estimate/engine/PriceLookups.h"

#include <optional>

namespace tarvek::estimate {

namespace {

// The unit quantity of a leading item: a field of the rate record, chosen by
// the row where the kind says so; none means 1.
using UnitQty = std::int16_t (*)(const typBUGA_DATA& rates, const typCOND_FRAME& row);

struct LeadItem {
    const char* name;
    const char* unit;
    std::int16_t cls;
    UnitQty qty = nullptr;
};

using Flags = std::array<std::uint8_t, 9>;
// The labour flags of a kind, chosen by the row; none leaves them.
using FlagRule = std::optional<Flags> (*)(const typCOND_FRAME& row);

struct MachineEntry {
    std::int16_t mtCode;
    std::int16_t stddCode;
    std::int16_t dayUnit;
};

struct FrameRow {
    std::int16_t frameNo;
    std::uint8_t rodoKind;
    std::int16_t mtCode;
    bool priced;
    std::vector<LeadItem> lead;
    FlagRule flagsA = nullptr;
    FlagRule flagsB = nullptr;
    // Machines 1..m; a rule may leave an entry (0, 0, 0).
    std::vector<MachineEntry> (*machines)(const typCOND_FRAME& row) = nullptr;
};

constexpr Flags kFlagsPlate{1, 0, 1, 0, 0, 1, 0, 0, 0};
constexpr Flags kFlagsFit{1, 1, 1, 0, 0, 0, 0, 0, 0};

std::optional<Flags> FlagsPlate(const typCOND_FRAME&)
{
    return kFlagsPlate;
}
std::optional<Flags> FlagsFit(const typCOND_FRAME&)
{
    return kFlagsFit;
}
std::optional<Flags> FlagsGrasp(const typCOND_FRAME&)
{
    return Flags{1, 1, 1, 1, 0, 0, 1, 1, 1};
}
std::optional<Flags> FlagsAcr(const typCOND_FRAME&)
{
    return Flags{1, 0, 1, 0, 1, 0, 0, 0, 0};
}
std::optional<Flags> FlagsPanel(const typCOND_FRAME&)
{
    return Flags{1, 1, 1, 1, 0, 0, 0, 0, 0};
}
std::optional<Flags> FlagsKoalaA(const typCOND_FRAME& row)
{
    if (row.intStdd1 == 1 || row.intStdd1 == 3)
        return kFlagsFit;
    if (row.intStdd1 == 2)
        return Flags{1, 0, 0, 1, 0, 0, 0, 0, 0};
    return std::nullopt;
}
std::optional<Flags> FlagsKoalaB(const typCOND_FRAME& row)
{
    if (row.intKoalaDoshitu == 0)
        return Flags{1, 0, 1, 0, 0, 0, 0, 0, 0};
    if (row.intKoalaDoshitu == 1)
        return kFlagsFit;
    return std::nullopt;
}

std::vector<MachineEntry> MachinesCrane3(const typCOND_FRAME&)
{
    return {{45, 3, 10}};
}
std::vector<MachineEntry> MachinesCrane2(const typCOND_FRAME&)
{
    return {{45, 2, 10}};
}
std::vector<MachineEntry> MachinesCrane3Pair(const typCOND_FRAME&)
{
    return {{45, 3, 10}, {0, 0, 0}};
}
std::vector<MachineEntry> MachinesCrane2Pair(const typCOND_FRAME&)
{
    return {{45, 2, 10}, {0, 0, 0}};
}
std::vector<MachineEntry> MachinesFit(const typCOND_FRAME&)
{
    return {{45, 2, 10}, {46, 1, 9}};
}
std::vector<MachineEntry> MachinesGrasp(const typCOND_FRAME&)
{
    return {{45, 1, 3}, {48, 1, 3}, {49, 1, 3}, {35, 3, 3}, {53, 1, 2}, {50, 1, 3}, {51, 1, 2}};
}
std::vector<MachineEntry> MachinesKoala(const typCOND_FRAME& row)
{
    if (row.intStdd1 == 1 || row.intStdd1 == 3)
        return {{45, 2, 10}};
    return {{0, 0, 0}};
}

// The installation item and the product item of most precast kinds.
std::vector<LeadItem> Install(UnitQty work, const char* product = "材料費")
{
    return {{"据付工", "基", item_class::kWork, work}, {product, "基", item_class::kProduct}};
}

const std::vector<FrameRow>& Table()
{
    using R = const typBUGA_DATA&;
    using F = const typCOND_FRAME&;
    static const std::vector<FrameRow> table = {
        {1, 7, 19, true, {{"現場打コンクリート枠工", "m", 5}, {"小梁工", "m", 5}}},
        {2, 8, 20, true, {{"吹付枠工", "m", 5}, {"小梁工", "m", 5}}},
        {3, 9, 19, true, {{"十字ブロック工", "基", 5}}},
        {4, 10, 19, true, {{"平板ブロック工", "基", 5}}},
        {5, 11, 19, true, {{"連続板工", "m^2", 5}}},
        {6, 12, 58, true,
         [] {
             auto items = Install([](R r, F) { return r.PC.Work.TaniSuryo; });
             items.push_back({"特許権使用料", "式", item_class::kLumpSum});
             return items;
         }(),
         FlagsPlate, nullptr, MachinesCrane3},
        {7, 13, 22, true,
         [] {
             auto items = Install([](R r, F) { return r.PUC.Work.TaniSuryo; });
             items.push_back({"特許権使用料", "式", item_class::kLumpSum});
             return items;
         }(),
         FlagsPlate, nullptr, MachinesCrane3},
        {8,
         14,
         23,
         true,
         {{"据付工", "基", 8, [](R r, F) { return r.FF.Work.TaniSuryo; }},
          {"コンクリート打設工", "m^3", 8, [](R r, F) { return r.FF.Con.TaniSuryo; }},
          {"材料費", "基", 5}},
         FlagsFit,
         nullptr,
         MachinesFit},
        {9, 15, 24, false, {}},
        {10, 16, 25, false, {}},
        {11,
         17,
         26,
         true,
         {{"FFU受圧板設置工", "基", 8, [](R r, F) { return r.FFU.Work.TaniSuryo; }}},
         FlagsFit,
         nullptr,
         MachinesCrane2},
        {12,
         18,
         27,
         true,
         {{"GRASP鉄筋籠材料", "基", 5},
          {"GRASP金網型枠材料", "基", 5},
          {"ガイドパイプ設置工", "箇所", 8, [](R r, F) { return r.GRASP.Pipe.TaniSuryo; }},
          {"下地処理工", "箇所", 8, [](R r, F) { return r.GRASP.Base.TaniSuryo; }},
          {"鋼製支圧板設置工", "箇所", 8, [](R r, F) { return r.GRASP.Plate.TaniSuryo; }},
          {"伝達筒内防触工", "箇所", 8, [](R r, F) { return r.GRASP.Protect.TaniSuryo; }},
          {"鉄筋籠工", "基", 8, [](R r, F) { return r.GRASP.Basket.TaniSuryo; }},
          {"金網型枠組立据付工", "m^2", 8, [](R r, F) { return r.GRASP.Waku.TaniSuryo; }},
          {"RC受圧板吹付け工", "m^3", 8, [](R r, F) { return r.GRASP.RC.TaniSuryo; }}},
         FlagsGrasp,
         nullptr,
         MachinesGrasp},
        {13, 19, 57, true, Install([](R r, F) { return r.KTB.Work.TaniSuryo; }), FlagsPlate, nullptr, MachinesCrane2},
        {14, 20, 60, false, {}},
        {15, 21, 65, true, Install([](R r, F) { return r.ACR.Work.TaniSuryo; }, "ACRフレーム"), FlagsAcr, nullptr,
         MachinesCrane2},
        {16, 22, 66, true, Install([](R r, F) { return r.GET.Work.TaniSuryo; }, "GET受圧板"), FlagsPlate, nullptr,
         MachinesCrane2},
        {17,
         23,
         67,
         true,
         {{"据付工", "基", 8,
           [](R r, F f) -> std::int16_t {
               if (f.intStdd1 == 1 || f.intStdd1 == 3)
                   return r.KAL.WorkA.TaniSuryo;
               if (f.intStdd1 == 2)
                   return r.KAL.WorkB.TaniSuryo;
               return 0;
           }},
          {"基面整形工", "m^2", 8, [](R r, F f) { return r.KAL.Kimen[f.intKoalaDoshitu == 0 ? 0 : 1].TaniSuryo; }},
          {"コアラ受圧板", "基", 5}},
         FlagsKoalaA,
         FlagsKoalaB,
         MachinesKoala},
        {18, 24, 68, true, Install([](R r, F) { return r.RCC.Work.TaniSuryo; }), FlagsPlate, nullptr,
         MachinesCrane3Pair},
        {19, 25, 69, true, Install([](R r, F) { return r.KIT.Work.TaniSuryo; }), FlagsPlate, nullptr,
         MachinesCrane2Pair},
        {20, 26, 75, true, Install([](R r, F) { return r.DSC.Work.TaniSuryo; }, "D&S円形受圧板"), FlagsPlate, nullptr,
         MachinesCrane3Pair},
        {21,
         27,
         76,
         true,
         // The sheet item is there only when the row prices the sheet; else
         // an empty item (no name, class 0) keeps the numbering.
         {{"", "", 0, [](R r, F f) -> std::int16_t { return f.IsAPLSheetRodo != 0 ? r.APL.Sheet.TaniSuryo : 0; }},
          {"据付工", "基", 8, [](R r, F) { return r.APL.Work.TaniSuryo; }},
          {"アンカーパネル", "基", 5}},
         FlagsPanel,
         nullptr,
         MachinesCrane2Pair},
        {22, 29, 90, true, Install([](R r, F) { return r.AS.Work.TaniSuryo; }), FlagsPlate, nullptr,
         MachinesCrane2Pair},
        {23, 30, 91, true, Install([](R r, F) { return r.ASRC.Work.TaniSuryo; }), FlagsPlate, nullptr,
         MachinesCrane3Pair},
        {24, 31, 92, true, Install([](R r, F) { return r.ESCON.Work.TaniSuryo; }), FlagsPlate, nullptr,
         MachinesCrane2Pair},
    };
    return table;
}

const FrameRow* RowOf(std::int16_t frameNo)
{
    if (frameNo < 1 || frameNo > 24)
        return nullptr;
    const FrameRow& row = Table()[static_cast<std::size_t>(frameNo - 1)];
    return &row;
}

const FrameRow* RowOfKind(std::uint8_t rodoKind)
{
    for (const FrameRow& row : Table()) {
        if (row.rodoKind == rodoKind && row.priced)
            return &row;
    }
    return nullptr;
}

void SetFlags(std::array<std::uint8_t, 11>& flags, const std::optional<Flags>& value)
{
    if (!value)
        return;
    for (std::size_t i = 0; i < value->size(); ++i)
        flags[i] = (*value)[i];
}

} // namespace

std::uint8_t FrameKindOfNo(std::int16_t frameNo) noexcept
{
    const FrameRow* row = RowOf(frameNo);
    return row ? row->rodoKind : 0;
}

bool FramePriced(std::int16_t frameNo) noexcept
{
    const FrameRow* row = RowOf(frameNo);
    return row && row->priced;
}

std::int16_t FrameMtCode(std::int16_t frameNo) noexcept
{
    const FrameRow* row = RowOf(frameNo);
    return row ? row->mtCode : 0;
}

bool MakeFrameItemList(FrameItemList& list, std::int16_t frameNo, const typCOND_FRAME& row, const typBUGA_DATA& rates)
{
    const FrameRow* entry = RowOf(frameNo);
    if (!entry || !entry->priced)
        return false;
    if (entry->flagsA)
        SetFlags(list.RoumuFlagA, entry->flagsA(row));
    if (entry->flagsB)
        SetFlags(list.RoumuFlagB, entry->flagsB(row));

    const int lead = static_cast<int>(entry->lead.size());
    const int n = lead + 5;
    list.Count = n;
    for (int i = 0; i <= kMaxFrameItems; ++i) {
        list.Name[static_cast<std::size_t>(i)].clear();
        list.Tani[static_cast<std::size_t>(i)].clear();
        list.Class[static_cast<std::size_t>(i)] = 0;
        list.TaniSuryo[static_cast<std::size_t>(i)] = 0;
    }
    for (int i = 1; i <= lead; ++i) {
        const LeadItem& item = entry->lead[static_cast<std::size_t>(i - 1)];
        const auto at = static_cast<std::size_t>(i);
        list.Name[at] = item.name;
        list.Tani[at] = item.unit;
        list.Class[at] = item.cls;
        list.TaniSuryo[at] = item.qty ? item.qty(rates, row) : std::int16_t{1};
    }
    // The anchor panel's sheet item exists only when the row prices the sheet.
    if (entry->rodoKind == 27 && row.IsAPLSheetRodo != 0) {
        list.Name[1] = "透水シート敷設工";
        list.Tani[1] = "m^2";
        list.Class[1] = item_class::kWork;
    }
    const auto closing = [&](int item, std::string name, std::string unit, std::int16_t cls) {
        const auto at = static_cast<std::size_t>(item);
        list.Name[at] = std::move(name);
        list.Tani[at] = std::move(unit);
        list.Class[at] = cls;
        list.TaniSuryo[at] = 1;
    };
    closing(n - 4, row.strNameIn, row.strTaniIn, item_class::kUserItem);
    closing(n - 3, kItemNameMisc, "式", item_class::kMisc);
    closing(n - 2, kItemNameSubTotal, "", item_class::kSubTotal);
    closing(n - 1, kItemNameBackfill, "基", item_class::kBackfill);
    closing(n, kItemNameTotal, "", item_class::kTotal);
    return true;
}

bool MakeFrameMachineList(std::vector<FrameMachine>& machines, std::uint8_t rodoKind, const typCOND_FRAME& row,
                          const typPRICEINFO& prices)
{
    const FrameRow* entry = RowOfKind(rodoKind);
    if (entry && entry->machines) {
        const std::vector<MachineEntry> list = entry->machines(row);
        machines.assign(list.size() + 1, FrameMachine{});
        for (std::size_t i = 0; i < list.size(); ++i) {
            machines[i + 1].MtCode = list[i].mtCode;
            machines[i + 1].StddCode = list[i].stddCode;
            machines[i + 1].DayUnit = list[i].dayUnit;
        }
    } else if (rodoKind < 12) {
        return false;
    }
    // A kind without a list looks its previous machines up again.
    for (std::size_t i = 1; i < machines.size(); ++i) {
        FrameMachine& m = machines[i];
        m.Index = FindAncIndex(prices, m.MtCode);
        m.StddIndex = FindAncStddIndex(prices, m.MtCode, m.StddCode, 0);
        m.PriceIndex = FindPriceIndex(prices, m.MtCode, m.StddCode, 0);
    }
    return entry && entry->machines;
}

} // namespace tarvek::estimate

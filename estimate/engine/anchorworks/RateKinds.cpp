#include "estimate/engine/anchorworks/RateKinds.h"

#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/clsAmount.h"

#include <initializer_list>
#include <span>

namespace tarvek::estimate {

namespace {

// ---- product classes and rate kinds ----

struct Renumbered {
    std::int16_t code;
    std::uint8_t productClass;
};
constexpr Renumbered kRenumberedProducts[] = {
    {55, 19}, {56, 20}, {59, 21}, {61, 22}, {62, 23}, {63, 24}, {64, 25}, {70, 26}, {71, 27},
    {77, 28}, {78, 29}, {84, 30}, {85, 11}, {86, 12}, {87, 31}, {88, 32}, {89, 33},
};

// ---- work-item lists ----

// Where an item's table quantity stands in the rate record; none: 1.
using TableQtyOf = std::int16_t (*)(const typBUGA_DATA&);

// When an item is named at all.
enum class Counted : std::uint8_t { Always, Isetu, Ashiba, ProductsMP, ProductM };

struct ItemRow {
    const char* name;
    const char* tani;
    TableQtyOf tableQty;
    std::uint8_t byGeo;
    std::uint8_t byMakeIns;
    std::int16_t sumKind;
    Counted counted = Counted::Always;
};

struct KindItems {
    std::span<const ItemRow> items;
    // Kinds 2 and 4 build no per-class flags and no summary kinds.
    bool buildsSummary;
};

// clang-format off
constexpr ItemRow kItems1[] = {
    {"削孔工", "m", [](const typBUGA_DATA& d) { return d.AncA1.Sakukou.Per.intPer; }, 1, 0, 4},
    {"アンカー加工・組立、挿入工", "本", [](const typBUGA_DATA& d) { return d.AncA1.Kumitate.Per.intPer; }, 0, 1, 6},
    {"注入打設工", "m^3", [](const typBUGA_DATA& d) { return d.AncA1.Chunyu.Per.intPer; }, 1, 0, 8},
    {"緊張・定着・頭部処理工", "本", [](const typBUGA_DATA& d) { return d.AncA1.Kinchou.Per.intPer; }, 0, 0, 9},
    {"ボーリングマシン移設", "回", [](const typBUGA_DATA& d) { return d.AncA1.Isetsu.Per.intPer; }, 0, 0, 9, Counted::Isetu},
    {"足場工", "空m^3", nullptr, 0, 0, 9, Counted::Ashiba},
    {"材料費", "本", nullptr, 0, 0, 3},
    {"諸雑費", "式", nullptr, 0, 0, 1},
    {kTotalLineName.data(), "", nullptr, 0, 0, 2},
};
constexpr ItemRow kItems2[] = {
    {"削孔工", "m", [](const typBUGA_DATA& d) { return d.AncA2.Sakukou.Per.intPer; }, 1, 0, 0},
    {"移設工", "回", [](const typBUGA_DATA& d) { return d.AncA2.Isetsu.Per.intPer; }, 0, 0, 0},
    {"テンドン組立・加工工", "本", nullptr, 0, 0, 0},
    {"テンドン挿入工", "本", nullptr, 0, 0, 0},
    {"注入打設工", "m^3", [](const typBUGA_DATA& d) { return d.AncA2.Chunyu.Per.intPer; }, 1, 0, 0},
    {"緊張定着工", "箇所", [](const typBUGA_DATA& d) { return d.AncA2.Kinchou.TaniSuryo; }, 0, 0, 0},
    {"アンカーヘッド部処理工", "箇所", [](const typBUGA_DATA& d) { return d.AncA2.Toubu.TaniSuryo; }, 0, 0, 0},
    {"背面処理工", "箇所", [](const typBUGA_DATA& d) { return d.AncA2.Haimen.TaniSuryo; }, 0, 0, 0},
    {"材料費", "本", nullptr, 0, 0, 0},
    {"諸雑費", "式", nullptr, 0, 0, 0},
    {kTotalLineName.data(), "", nullptr, 0, 0, 0},
};
constexpr ItemRow kItems3[] = {
    {"削孔工", "m", [](const typBUGA_DATA& d) { return d.AncA3.Sakukou.Per.intPer; }, 1, 0, 5},
    {"移設工", "回", [](const typBUGA_DATA& d) { return d.AncA3.Isetsu.Per.intPer; }, 0, 0, 9},
    {"テンドン工場組立・加工工", "本", nullptr, 0, 0, 3},
    {"テンドン現場組立・加工工", "本", nullptr, 0, 0, 3},
    {"テンドン挿入工", "本", nullptr, 0, 1, 7},
    {"注入打設工", "m^3", [](const typBUGA_DATA& d) { return d.AncA3.Chunyu.Per.intPer; }, 1, 0, 8},
    {"緊張定着工", "箇所", [](const typBUGA_DATA& d) { return d.AncA3.Kinchou.TaniSuryo; }, 0, 0, 9},
    {"頭部処理工", "箇所", [](const typBUGA_DATA& d) { return d.AncA3.Toubu.TaniSuryo; }, 0, 0, 9},
    {"諸雑費", "式", nullptr, 0, 0, 1},
    {kTotalLineName.data(), "", nullptr, 0, 0, 2},
};
constexpr ItemRow kItems4[] = {
    {"削孔工", "m", [](const typBUGA_DATA& d) { return d.AncA4.Sakukou.Per.intPer; }, 1, 0, 0},
    {"移設工", "回", [](const typBUGA_DATA& d) { return d.AncA4.Isetsu.Per.intPer; }, 0, 0, 0},
    {"テンドン加工・組立、挿入工", "本", [](const typBUGA_DATA& d) { return d.AncA4.Kumitate.Per.intPer; }, 0, 0, 0},
    {"注入打設工", "m^3", [](const typBUGA_DATA& d) { return d.AncA4.Chunyu.Per.intPer; }, 1, 0, 0},
    {"緊張定着工", "箇所", [](const typBUGA_DATA& d) { return d.AncA4.Kinchou.TaniSuryo; }, 0, 0, 0},
    {"頭部処理工", "箇所", [](const typBUGA_DATA& d) { return d.AncA4.Toubu.TaniSuryo; }, 0, 0, 0},
    {"諸雑費", "式", nullptr, 0, 0, 0},
    {kTotalLineName.data(), "", nullptr, 0, 0, 0},
};
constexpr ItemRow kItems5[] = {
    {"削孔", "m", [](const typBUGA_DATA& d) { return d.AncA5.Sakukou.Per.intPer; }, 1, 0, 4},
    {"ビット交換", "本", nullptr, 0, 0, 10, Counted::ProductsMP},
    {"拡孔工", "m", [](const typBUGA_DATA& d) { return d.AncA5.Kakou.Per.intPer; }, 1, 0, 4, Counted::ProductsMP},
    {"挿入工", "本", [](const typBUGA_DATA& d) { return d.AncA5.Sounyu.Per.intPer; }, 0, 0, 6},
    {"拡径工", "本", [](const typBUGA_DATA& d) { return d.AncA5.Kakei.Per.intPer; }, 0, 0, 9, Counted::ProductM},
    {"注入打設工", "m^3", [](const typBUGA_DATA& d) { return d.AncA5.Chunyu.Per.intPer; }, 0, 0, 8},
    {"緊張・定着・頭部処理", "本", [](const typBUGA_DATA& d) { return d.AncA5.Kinchou.TaniSuryo; }, 0, 0, 9},
    {"ボーリングマシン移設", "回", [](const typBUGA_DATA& d) { return d.AncA5.Isetsu.Per.intPer; }, 0, 0, 9, Counted::Isetu},
    {"足場工", "空m^3", nullptr, 0, 0, 9, Counted::Ashiba},
    {"アンカー鋼材", "本", nullptr, 0, 0, 3},
    {"諸雑費", "式", nullptr, 0, 0, 1},
    {kTotalLineName.data(), "", nullptr, 0, 0, 2},
};
constexpr ItemRow kItems6[] = {
    {"削孔工", "m", [](const typBUGA_DATA& d) { return d.AncRSI.Sakukou.Per.intPer; }, 1, 0, 4},
    {"注入打設工", "m^3", [](const typBUGA_DATA& d) { return d.AncRSI.Chunyu.Per.intPer; }, 1, 0, 8},
    {"ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "本", [](const typBUGA_DATA& d) { return d.AncRSI.InjPipe.Per.intPer; }, 0, 1, 6},
    {"繰り返し注入工", "m^3", [](const typBUGA_DATA& d) { return d.AncRSI.RepeatPour.Per.intPer; }, 0, 1, 6},
    {"鋼材組立加工・挿入工", "本", [](const typBUGA_DATA& d) { return d.AncRSI.Kumitate.Per.intPer; }, 0, 1, 6},
    {"緊張・定着・頭部処理工", "本", [](const typBUGA_DATA& d) { return d.AncRSI.Kinchou.Per.intPer; }, 0, 0, 9},
    {"ボーリングマシン移設", "回", [](const typBUGA_DATA& d) { return d.AncRSI.Isetsu.Per.intPer; }, 0, 0, 9, Counted::Isetu},
    {"足場工", "空m^3", nullptr, 0, 0, 9, Counted::Ashiba},
    {"材料費", "本", nullptr, 0, 0, 3},
    {"諸雑費", "式", nullptr, 0, 0, 1},
    {kTotalLineName.data(), "", nullptr, 0, 0, 2},
};
// clang-format on

const KindItems kKindItems[kAncRateKindCount] = {
    {{}, false}, {kItems1, true}, {kItems2, false}, {kItems3, true}, {kItems4, false}, {kItems5, true}, {kItems6, true},
};

// Labour kinds in use; kind 5 only switches 0, 1, 2 on and 4 off and leaves
// the others as an earlier row set them.
const std::initializer_list<int> kRoumuUse[kAncRateKindCount] = {
    {}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 2, 6}, {0, 1, 2}, {0, 1, 2},
};
const std::initializer_list<int> kSonmoSingleTube = {0, 3, 4, 5, 7};
const std::initializer_list<int> kSonmoSingleTubeNoSeven = {0, 3, 4, 5};
const std::initializer_list<int> kSonmoDoubleTube = {0, 1, 2, 4, 6, 7, 8, 9};

// Line slots of the SSL family's items 1..12 by product; 0 keeps the entry.
struct SlotMapRow {
    std::int16_t product;
    std::array<std::uint8_t, 12> slots;
};
constexpr SlotMapRow kSlotMaps[] = {
    {5, {1, 0, 0, 11, 0, 12, 13, 14, 15, 16, 17, 18}},
    {89, {1, 0, 0, 11, 0, 12, 13, 14, 15, 16, 17, 18}},
    {70, {1, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21}},
    {71, {1, 11, 12, 13, 0, 14, 15, 16, 17, 18, 19, 20}},
};

// ---- machine lists ----

struct MachineRow {
    std::int16_t product;
    std::int16_t stdd1;
    std::int16_t priceKind;
};
// clang-format off
constexpr MachineRow kMachines1[] = {{31, 1, 2}, {45, 3, 10}};
constexpr MachineRow kMachines2[] = {{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2}, {35, 5, 3}, {38, 1, 2},
                                     {39, 1, 2}, {35, 1, 3}, {41, 1, 2}, {32, 1, 2}, {35, 4, 3}, {37, 0, 2}, {43, 1, 2},
                                     {35, 2, 3}};
constexpr MachineRow kMachines3[] = {{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2}, {35, 5, 3}, {35, 1, 3},
                                     {41, 1, 2}, {32, 1, 2}, {35, 4, 3}, {37, 0, 2}, {44, 1, 2}, {35, 2, 3}};
constexpr MachineRow kMachines4[] = {{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2}, {35, 5, 3}, {41, 1, 2},
                                     {32, 1, 2}, {35, 4, 3}, {37, 0, 2}, {35, 2, 3}};
constexpr MachineRow kMachines5[] = {{31, 1, 2}, {73, 1, 2}, {74, 1, 2}, {45, 3, 10}};
constexpr MachineRow kMachines6[] = {{31, 1, 2}, {41, 1, 2}, {32, 1, 2}, {34, 1, 2}, {80, 1, 2}, {81, 1, 2}, {82, 1, 2},
                                     {83, 1, 2}, {36, 1, 2}, {45, 3, 10}};
// clang-format on
const std::span<const MachineRow> kMachineLists[kAncRateKindCount] = {
    {}, kMachines1, kMachines2, kMachines3, kMachines4, kMachines5, kMachines6,
};

bool IsCounted(Counted counted, const ItemListConditions& row)
{
    switch (counted) {
    case Counted::Always:
        return true;
    case Counted::Isetu:
        return row.IsIsetu;
    case Counted::Ashiba:
        return row.IsAshiba;
    case Counted::ProductsMP:
        return row.ProductCode == 70 || row.ProductCode == 71;
    case Counted::ProductM:
        return row.ProductCode == 70;
    }
    return false;
}

} // namespace

std::uint8_t ProductClassOf(std::int16_t productCode) noexcept
{
    if (productCode < 0 || productCode > 255)
        return 0;
    for (const Renumbered& r : kRenumberedProducts) {
        if (r.code == productCode)
            return r.productClass;
    }
    return static_cast<std::uint8_t>(productCode);
}

std::uint8_t RateKindOf(std::uint8_t productClass, std::uint8_t methodANC) noexcept
{
    switch (productClass) {
    case 17:
        return rate_kind::kNM;
    case 18:
        return rate_kind::kAramid;
    case 5:
    case 26:
    case 27:
    case 33:
        return rate_kind::kSSL;
    case 28:
    case 29:
        return rate_kind::kRSI;
    default:
        break;
    }
    const bool byMethod = (productClass >= 1 && productClass <= 16) || (productClass >= 19 && productClass <= 25) ||
                          productClass == 30 || productClass == 32;
    if (!byMethod)
        return rate_kind::kNone;
    if (methodANC == 0)
        return rate_kind::kMLIT;
    if (methodANC == 1)
        return rate_kind::kJAA;
    return rate_kind::kNone;
}

void MakeItemList(AncItemList& list, std::uint8_t kind, const typBUGA_DATA& rates, const ItemListConditions& row)
{
    if (kind == rate_kind::kNone || kind >= kAncRateKindCount)
        return;
    const KindItems& table = kKindItems[kind];
    list.Count = static_cast<std::uint8_t>(table.items.size());
    for (std::size_t i = 0; i < table.items.size(); ++i) {
        const ItemRow& item = table.items[i];
        const std::size_t b = i + 1;
        // Most rows make the list of the row before: a text is copied only
        // when it differs.
        const std::string_view name = IsCounted(item.counted, row) ? std::string_view(item.name) : std::string_view();
        if (list.Name[b] != name)
            list.Name[b] = name;
        if (list.Tani[b] != std::string_view(item.tani))
            list.Tani[b] = item.tani;
        list.TableQty[b] = item.tableQty ? item.tableQty(rates) : std::int16_t{1};
        list.ByGeo[b] = item.byGeo;
        if (table.buildsSummary) {
            list.ByMakeIns[b] = item.byMakeIns;
            list.SumKind[b] = item.sumKind;
        }
    }

    if (kind == rate_kind::kSSL) {
        for (int k : {0, 1, 2})
            list.RoumuUse[static_cast<std::size_t>(k)] = 1;
        list.RoumuUse[4] = 0;
    } else {
        list.RoumuUse.fill(0);
        for (int k : kRoumuUse[kind])
            list.RoumuUse[static_cast<std::size_t>(k)] = 1;
    }
    list.SonmoUse.fill(0);
    const bool noSeven = kind == rate_kind::kJAA || kind == rate_kind::kAramid;
    for (int k : row.DigType == 1 ? kSonmoDoubleTube : noSeven ? kSonmoSingleTubeNoSeven : kSonmoSingleTube)
        list.SonmoUse[static_cast<std::size_t>(k)] = 1;

    if (kind == rate_kind::kSSL) {
        for (const SlotMapRow& map : kSlotMaps) {
            if (map.product != row.ProductCode)
                continue;
            for (std::size_t i = 0; i < map.slots.size(); ++i) {
                if (map.slots[i] != 0)
                    list.SlotMap[i] = map.slots[i];
            }
        }
    }
}

void SetKikaiList(std::vector<AncMachine>& machines, std::uint8_t kind, const typPRICEINFO& prices)
{
    if (kind == rate_kind::kNone || kind >= kAncRateKindCount)
        return;
    const std::span<const MachineRow> rows = kMachineLists[kind];
    machines.assign(rows.size() + 1, AncMachine{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MachineRow& row = rows[i];
        AncMachine& machine = machines[i + 1];
        machine.Index = FindAncIndex(prices, row.product);
        if (row.stdd1 > 0) {
            machine.StddIndex = FindAncStddIndex(prices, row.product, row.stdd1, 0);
            machine.PriceIndex = FindPriceIndex(prices, row.product, row.stdd1, 0);
        }
        machine.PriceKind = row.priceKind;
    }
}

} // namespace tarvek::estimate

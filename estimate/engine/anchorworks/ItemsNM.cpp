#include "estimate/engine/anchorworks/ItemsNM.h"

#include "common/vb.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/TablePriceCache.h"
#include "estimate/engine/anchorworks/MaterialCosts.h"
#include "estimate/engine/anchorworks/PartRules.h"
#include "estimate/engine/anchorworks/ProductParts.h"
#include "estimate/engine/anchorworks/UnitPriceTable.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"

#include <cmath>
#include <vector>

namespace tarvek::estimate::anc_items {

Yen PriceAt(const typPRICEINFO& info, PricePosition position, int priceNo)
{
    if (position < 1 || position > info.usrTanka.count() || priceNo < 1 || priceNo > kTankaPriceCount)
        return kNoYen;
    return info.usrTanka(position).price(priceNo);
}

std::string StddText(const typPRICEINFO& info, PricePosition position)
{
    if (position < 1 || position > info.usrStdd.count())
        return {};
    return info.usrStdd(position).strAmtName;
}

const typPRICE_ITEM* ItemAt(const typPRICEINFO& info, PricePosition position)
{
    if (position < 1 || position > info.usrItem.count())
        return nullptr;
    return &info.usrItem(position);
}

float RateAt(const std::vector<float>& list, int index)
{
    const float* v = EntryAt(list, index);
    return v ? *v : kNoSingle;
}

float RateAt(const typBUGA_VAL& list, int index)
{
    return RateAt(list.sglVal, index);
}

typBUGA_ZAPPI ZappiAt(const std::vector<typBUGA_ZAPPI>& list, int index)
{
    const typBUGA_ZAPPI* z = EntryAt(list, index);
    return z ? *z : kNoZappi;
}

namespace {

// Everything a table's price is formed from, for a silent estimate: with the
// loaded data fixed, equal keys give equal prices and leave equal amounts.
TablePriceCache::Key TableKeyOf(const clsRodoAnc& anc, const ItemTable& t)
{
    TablePriceCache::Key key;
    const clsRodoBase& base = anc.Base();
    key << t.zappi.bytBase << t.zappi.sglRitu << t.miscLine << t.labour << t.days << t.crew << t.tableQty
        << anc.Items.RoumuUse << anc.Items.SonmoUse << anc.Row.DigType << anc.Row.DigFaiKind << base.RoumuPriceIndex
        << base.SonmoPriceIndex;
    key << t.machines.size();
    for (std::size_t i = 0; i < t.machines.size(); ++i)
        key << t.machines[i] << (i < t.machineQty.size() ? t.machineQty[i] : kNoSingle);
    key << static_cast<bool>(t.materialPrice) << t.materialKey << t.materialQty;
    return key;
}

Yen BuildTable(clsRodoAnc& anc, const ItemTable& t)
{
    UnitPriceTable table(anc, t.zappi);
    if (t.labour)
        table.Labour(t.days, CrewPrice(anc, t.crew));
    if (!t.machines.empty()) {
        const Yen perDay = anc.KikaiDayTanka(t.machines, t.machineQty);
        table.SubLine(kClassMachine, t.machineName, {}, "日", t.days, perDay);
    }
    if (t.materialPrice) {
        const Yen price = t.materialPrice();
        table.Material(t.materialName, t.materialSpec, t.materialUnit, t.materialQty, price, t.materialRemarks);
    }
    if (t.miscLine)
        return table.Close(t.unit, t.tableQty, t.spec);
    anc.CloseItemTableNoZappi(2, t.unit, t.tableQty, t.spec);
    return DivRound(YenAmount(anc.SumClassKingaku()), Divisor(t.tableQty));
}

} // namespace

Yen KeptTablePrice(clsRodoAnc& anc, TablePriceCache::Key key, const std::function<Yen()>& build)
{
    // Lines are wanted: the table is written out. A silent estimate needs its
    // price alone, which the driver's earlier rows may have formed already.
    if (anc.Base().WithItem() != 0)
        return build();
    key << anc.Base().RodoKind << anc.CurItem;
    if (!key.Valid())
        return build();
    TablePriceCache& cache = anc.State().TablePrices;
    if (const TablePriceCache::Entry* kept = cache.Find(key)) {
        anc.Amounts.ClassKingaku = kept->classAmounts;
        anc.Amounts.SubKingaku = kept->subAmounts;
        return kept->price;
    }
    TablePriceCache::Entry entry;
    entry.price = build();
    entry.classAmounts = anc.Amounts.ClassKingaku;
    entry.subAmounts = anc.Amounts.SubKingaku;
    cache.Keep(key, entry);
    return entry.price;
}

Yen BuildItemTable(clsRodoAnc& anc, const ItemTable& t)
{
    if (anc.Base().WithItem() != 0 || (t.materialPrice && t.materialKey < 0))
        return BuildTable(anc, t);
    return KeptTablePrice(anc, TableKeyOf(anc, t), [&anc, &t] { return BuildTable(anc, t); });
}

void AddItemWithSlot(clsRodoAnc& anc, int slot, std::string_view spec, float quantity, Yen unitPrice,
                     std::string_view remarks, float dayPerUnit, std::int16_t geo)
{
    anc.AddItemLine(spec, quantity, unitPrice, remarks, dayPerUnit, geo);
    if (slot < 1 || slot > kAncSlotCount)
        return;
    anc.Amounts.SlotKingaku[static_cast<std::size_t>(slot)] = CalcKingaku(quantity, unitPrice);
    if (!daysNotApplicable(dayPerUnit))
        anc.Amounts.SlotDay[static_cast<std::size_t>(slot)] = anc.CalcCalendarDay(quantity, dayPerUnit);
}

} // namespace tarvek::estimate::anc_items

namespace tarvek::estimate::nm {

// Helpers of this file, named apart so that a unity build never meets another
// file's helper of the same name.
namespace items_nm_impl {

// The bound factor of the unit system: 1 for tf, 10 for kN.
double unitFactor(std::uint8_t si)
{
    return std::pow(10.0, static_cast<double>(si));
}

// Element i of a stored list; no value outside it.
float at(const std::vector<float>& list, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= list.size())
        return kNoSingle;
    return list[static_cast<std::size_t>(i)];
}

float at(const typBUGA_VAL& list, int i)
{
    return at(list.sglVal, i);
}

// The product of factors, no value as soon as one has none.
float productOf(std::initializer_list<float> factors)
{
    double product = 1.0;
    for (float f : factors) {
        if (isNoSingle(f))
            return kNoSingle;
        product *= static_cast<double>(f);
    }
    return vb::CSng(product);
}

} // namespace items_nm_impl

using items_nm_impl::at;

std::uint8_t GetLoadClassNM(float td, std::uint8_t si)
{
    const double f = items_nm_impl::unitFactor(si);
    if (td <= 0.0f)
        return 0;
    if (td <= 40.0 * f)
        return 1;
    if (td <= 70.0 * f)
        return 2;
    return 3;
}

std::string LoadClassTextNM(std::uint8_t loadClass, std::uint8_t si)
{
    const bool tf = si == 0;
    switch (loadClass) {
    case 1:
        return tf ? "40tf以下" : "400kN以下";
    case 2:
        return tf ? "70tf以下" : "700kN以下";
    case 3:
        return tf ? "70tf超え" : "700kN超え";
    default:
        return {};
    }
}

std::uint8_t GetToubuLoadClassNM(float td, std::uint8_t si)
{
    const double f = items_nm_impl::unitFactor(si);
    if (td <= 0.0f)
        return 0;
    if (td <= 70.0 * f)
        return 1;
    return 2;
}

std::string ToubuLoadClassTextNM(std::uint8_t loadClass, std::uint8_t si)
{
    const bool tf = si == 0;
    switch (loadClass) {
    case 1:
        return tf ? "70tf以下" : "700kN以下";
    case 2:
        return tf ? "70tf超え" : "700kN超え";
    default:
        return {};
    }
}

std::uint8_t GetJackClass(float td, std::uint8_t si)
{
    const double f = items_nm_impl::unitFactor(si);
    if (td <= 0.0f)
        return 0;
    if (td <= 40.0 * f)
        return 1;
    if (td <= 70.0 * f)
        return 2;
    if (td <= 150.0 * f)
        return 3;
    if (td <= 250.0 * f)
        return 4;
    return 5;
}

std::uint8_t GetTendonLengthClass(float tendonLength)
{
    if (tendonLength <= 0.0f)
        return 0;
    return tendonLength < 30.0f ? 1 : 2;
}

std::string TendonLengthText(std::uint8_t lengthClass)
{
    switch (lengthClass) {
    case 1:
        return "テンドン長＜30m";
    case 2:
        return "テンドン長≧30m";
    default:
        return {};
    }
}

std::uint8_t GetSonmoLengthClass(float drilledLength)
{
    if (drilledLength <= 0.0f)
        return 0;
    if (drilledLength <= 20.0f)
        return 1;
    if (drilledLength <= 30.0f)
        return 2;
    if (drilledLength <= 40.0f)
        return 3;
    return 4;
}

float DrillLengthFactorNM(float drilledLength)
{
    if (isNoSingle(drilledLength))
        return kNoSingle;
    if (drilledLength < 10.0f)
        return 1.0f;
    return vb::CSng(0.013 * static_cast<double>(drilledLength) + 0.87);
}

float GetSakukouBugaNM(const typBUGA_SAKUKOU2& drilling, std::uint8_t soil, std::uint8_t digFaiKind,
                       std::uint8_t digType, float drilledLength)
{
    const float diameter = digFaiKind < drilling.KeiKeisu.size() ? at(drilling.KeiKeisu[digFaiKind], soil) : kNoSingle;
    // Coefficients 0 and 1 are the single- and double-tube methods, 2 the
    // machine, 3 the working condition.
    const float method = digType <= 1 ? drilling.sglKeisu[digType] : kNoSingle;
    return items_nm_impl::productOf({at(drilling.ChishitsuKeisu, soil), diameter, DrillLengthFactorNM(drilledLength),
                                     method, drilling.sglKeisu[2], drilling.sglKeisu[3]});
}

float GetSonmoKeisuuNM(const typBUGA_SAKUKOU2& drilling, std::uint8_t soil, std::uint8_t digType, float drilledLength)
{
    // Wear coefficient lists 0 and 1 are the geology of the single and the
    // double tube, 2 the length.
    const float geology = digType <= 1 ? at(drilling.SonmouKeisu[digType], soil) : kNoSingle;
    const float length = at(drilling.SonmouKeisu[2], GetSonmoLengthClass(drilledLength));
    return items_nm_impl::productOf({geology, length});
}

float GetGenbaKumitateBugaNM(const typBUGA_TABLE& assembly, std::uint8_t loadClass, std::uint8_t productClass,
                             float tendonLength)
{
    const float v = loadClass < assembly.Buga.size() ? at(assembly.Buga[loadClass], productClass) : kNoSingle;
    if (isNoSingle(v) || isNoSingle(tendonLength))
        return kNoSingle;
    const float base = vb::CSng(static_cast<double>(v) * static_cast<double>(tendonLength) / 10.0);
    if (tendonLength <= 30.0f)
        return RoundOff(base, 0.001f);
    const float beyond = vb::CSng(static_cast<double>(v) * 0.8 * (static_cast<double>(tendonLength) - 30.0) / 10.0);
    return RoundOff(vb::CSng(static_cast<double>(beyond) + static_cast<double>(base)), 0.001f);
}

float GetSounyuuBugaNM(const typBUGA_TABLE3& insertion, std::uint8_t loadClass, float tendonLength)
{
    if (isNoSingle(tendonLength))
        return kNoSingle;
    const std::uint8_t lengthClass = GetTendonLengthClass(tendonLength);
    float v = kNoSingle;
    if (lengthClass < insertion.Buga.size() && loadClass < insertion.Buga[lengthClass].size())
        v = at(insertion.Buga[lengthClass][loadClass], 0);
    if (isNoSingle(v))
        return kNoSingle;
    return RoundOff(vb::CSng(static_cast<double>(v) * static_cast<double>(tendonLength) / 10.0), 0.001f);
}

float ClassRateNM(const typBUGA_RATE& rate, std::uint8_t rateClass)
{
    return RoundOff(at(rate.Nouritsu, rateClass), 0.001f);
}

float GroutVolumeNM(std::int16_t digFaiSize, float drilledLength, float ancCount, float factor)
{
    if (digFaiSize <= 0)
        return kNoSingle;
    float diameter = MmToM(static_cast<float>(digFaiSize), 1);
    const float length = MulNonNeg(drilledLength, ancCount);
    return RoundOff(CylinderVolume(diameter, length, factor), 0.001f);
}

PartGroupNM PartGroupOfNM(std::uint8_t group, bool withPedestal)
{
    switch (group) {
    case 1:
        return {1, 8};
    case 2:
        return {9, 15};
    case 3:
        return {16, static_cast<std::uint8_t>(withPedestal ? 20 : 18)};
    case 4:
        return {21, 21};
    default:
        return {1, 0};
    }
}

// ---- The driver ------------------------------------------------------------------------

namespace items_nm_impl {

using namespace anc_items;

// Work items of rate kind 3 and their line slots.
constexpr std::uint8_t kItemDrilling = 1;
constexpr std::uint8_t kItemRelocation = 2;
constexpr std::uint8_t kItemFactoryAssembly = 3;
constexpr std::uint8_t kItemSiteAssembly = 4;
constexpr std::uint8_t kItemInsertion = 5;
constexpr std::uint8_t kItemGrouting = 6;
constexpr std::uint8_t kItemTensioning = 7;
constexpr std::uint8_t kItemHead = 8;
constexpr std::uint8_t kItemMisc = 9;
constexpr std::uint8_t kItemTotal = 10;
constexpr int kSlotDrilling = 1;  // + soil code
constexpr int kSlotGrouting = 18; // + soil code
constexpr std::uint8_t kLastSoil = 10;

const typBUGA_ANC3& rates(clsRodoAnc& anc)
{
    return anc.Rates().AncA3;
}

std::string standardText(clsRodoAnc& anc)
{
    return StddText(anc.Prices(), anc.Base().AncStddIndex);
}

// The detail lines of one group of anchor parts and their total; the price of
// one anchor. A part that does not apply to the anchor (-1.0) is not priced.
Yen partsMaterial(clsRodoAnc& anc, std::uint8_t group)
{
    const typPRICEINFO& info = anc.Prices();
    clsRodoBase& base = anc.Base();
    anc.ClearSubKingaku();
    const PartGroupNM parts = PartGroupOfNM(group, base.RodoIsDaiza());
    std::size_t position = 1;
    for (int c = parts.first; c <= parts.last && position <= kAncSlotCount; ++c) {
        const typPRICE_ITEM* row = ItemAt(info, FindItemIndex(info, 17, static_cast<std::uint8_t>(c)));
        const PartNM part = GetPartSuuryouClass17(anc, c - 1);
        if (part.quantity == kPartNotUsed)
            continue;
        const float quantity = RoundOff(part.quantity, 0.001f);
        const Yen price = PriceAt(info, base.AncPriceIndex, c);
        base.AddAmt(3, 0, row ? row->strName : std::string(), part.spec, row ? row->strTani : std::string(), quantity,
                    price, kNoYen, {}, kNoSingle, kNoSingle, -1, 0);
        anc.Amounts.SubKingaku[position++] = CalcKingaku(quantity, price);
    }
    anc.AddTotalLine(3, anc.Items.Tani[anc.CurItem], TableQty(anc, anc.CurItem), standardText(anc), 0);
    return anc.SumSubKingaku();
}

// A material sub-line of anchor parts: one anchor of the group.
void setPartsMaterial(clsRodoAnc& anc, ItemTable& t, std::uint8_t group)
{
    t.materialPrice = [&anc, group] { return partsMaterial(anc, group); };
    t.materialName = "材料費";
    t.materialSpec = standardText(anc);
    t.materialUnit = "本";
    t.materialQty = 1.0f;
}

ItemTable tableOf(clsRodoAnc& anc, std::uint8_t item, const typBUGA_ZAPPI& zappi)
{
    ItemTable t;
    t.zappi = zappi;
    t.unit = anc.Items.Tani[item];
    t.tableQty = TableQty(anc, item);
    return t;
}

// Drilling or grouting in one soil code: 0 when the soil is not drilled.
int drillingLine(clsRodoAnc& anc, std::uint8_t soil)
{
    anc.CurItem = kItemDrilling;
    const float length = anc.GetDigL(soil);
    if (!(length > 0.0f))
        return 0;
    const typBUGA_SAKUKOU2& d = rates(anc).Sakukou;
    const AncRowValues& row = anc.Row;
    ItemTable t = tableOf(anc, kItemDrilling, d.Zappi);
    t.labour = true;
    // Diameter class 0 (no drilling diameter) has no rates of its own.
    const bool sized = row.DigFaiKind != 0;
    t.days = sized ? RoundOff(GetSakukouBugaNM(d, soil, row.DigFaiKind, row.DigType, row.DigLen), 0.001f) : kNoSingle;
    t.crew = sized ? EntryAt(d.Hensei, row.DigFaiKind) : nullptr;
    t.machines = {1, 2, 3, 4, 5, 6};
    t.machineQty.assign(6, 1.0f);
    const typBUGA_VALPAIR* tools = EntryAt(d.Sonmou.Pair, GetSonmoLengthClass(row.DigLen));
    const float wear = GetSonmoKeisuuNM(d, soil, row.DigType, row.DigLen);
    t.materialPrice = [&anc, tools, soil, wear] { return tools ? anc.AddSonmoLines(soil, *tools, wear) : kNoYen; };
    t.materialName = "損耗材料費";
    t.materialUnit = d.Per.strTani;
    t.materialQty = RoundOff(static_cast<float>(d.Per.intPer), 0.001f);
    const Yen price = BuildItemTable(anc, t);
    const float quantity = RoundOff(MulNonNeg(length, row.AncCount), 0.001f);
    AddItemWithSlot(anc, kSlotDrilling + soil, DigFaiName(row.DigFaiKind), quantity, price,
                    "ロータリーパーカッション式", kDaysNotApplicable, soil);
    return 1;
}

int groutingLine(clsRodoAnc& anc, std::uint8_t soil)
{
    anc.CurItem = kItemGrouting;
    const float length = anc.GetDigL(soil);
    if (!(length > 0.0f))
        return 0;
    const typBUGA_CHUNYU& g = rates(anc).Chunyu;
    const typPRICEINFO& info = anc.Prices();
    ItemTable t = tableOf(anc, kItemGrouting, g.Zappi);
    t.labour = true;
    t.days = RoundOff(g.sglNouritsu, 0.001f);
    t.crew = &g.Hensei;
    t.machines = {8, 9, 3, 4, 5, 10};
    t.machineQty.assign(6, 1.0f);
    t.machineName = "機械運転費・損料";
    const std::uint8_t kind = anc.GetPourKind();
    const Yen groutPrice = PriceAt(info, anc.Base().PourPriceIndex, kind);
    t.materialPrice = [groutPrice] { return groutPrice; };
    t.materialName = "材料費";
    const typPRICE_ITEM* groutRow = ItemAt(info, FindItemIndex(info, kMtCodePourMaterial, kind));
    t.materialRemarks = groutRow ? groutRow->strName : std::string();
    t.materialUnit = g.Per.strTani;
    t.materialQty = RoundOff(static_cast<float>(g.Per.intPer), 0.001f);
    const Yen price = BuildItemTable(anc, t);
    const float volume = GroutVolumeNM(anc.Row.DigFaiSize, length, anc.Row.AncCount, RateAt(g.Warimashi, soil));
    AddItemWithSlot(anc, kSlotGrouting + soil, DigFaiName(anc.Row.DigFaiKind), volume, price, {}, kDaysNotApplicable,
                    soil);
    return 1;
}

// The line of an item without a drilled soil: no quantity and no price.
void emptyLine(clsRodoAnc& anc, std::uint8_t item, int slot)
{
    anc.CurItem = item;
    anc.AddItemLine({}, kNoSingle, kNoYen, {}, kDaysNotApplicable, -1);
    anc.Amounts.SlotKingaku[static_cast<std::size_t>(slot)] = kNoYen;
}

void relocationLine(clsRodoAnc& anc)
{
    anc.CurItem = kItemRelocation;
    const typBUGA_LISTRATE& r = rates(anc).Isetsu;
    ItemTable t = tableOf(anc, kItemRelocation, r.Zappi);
    t.labour = true;
    t.days = RoundOff(r.sglNouritsu, 0.001f);
    t.crew = anc.Row.DigFaiKind != 0 ? EntryAt(r.Hensei, anc.Row.DigFaiKind) : nullptr;
    t.machines = {1};
    t.machineQty = {1.0f};
    t.machineName = "機械運転費・損料";
    AddItemWithSlot(anc, 12, {}, anc.Row.AncCount, BuildItemTable(anc, t), {}, kDaysNotApplicable, -1);
}

void factoryAssemblyLine(clsRodoAnc& anc)
{
    anc.CurItem = kItemFactoryAssembly;
    // The table has only the parts: no misc-cost record, the total line alone.
    ItemTable t = tableOf(anc, kItemFactoryAssembly, typBUGA_ZAPPI{});
    t.miscLine = false;
    t.tableQty = 1.0f;
    setPartsMaterial(anc, t, 1);
    AddItemWithSlot(anc, 13, standardText(anc), anc.Row.AncCount, BuildItemTable(anc, t), {}, kDaysNotApplicable, -1);
}

void siteAssemblyLine(clsRodoAnc& anc, std::uint8_t loadClass)
{
    anc.CurItem = kItemSiteAssembly;
    const typBUGA_TABLE& k = rates(anc).Kumitate;
    ItemTable t = tableOf(anc, kItemSiteAssembly, k.Zappi);
    t.labour = true;
    t.days = GetGenbaKumitateBugaNM(k, loadClass, anc.Row.ProductClass, anc.Row.TendonLen);
    t.crew = EntryAt(k.Hensei, 0);
    t.machines = {7};
    t.machineQty = {1.0f};
    t.machineName = "機械運転費・損料";
    setPartsMaterial(anc, t, 2);
    AddItemWithSlot(anc, 14, LoadClassTextNM(loadClass, anc.Base().SI()), anc.Row.AncCount, BuildItemTable(anc, t), {},
                    kDaysNotApplicable, -1);
}

void insertionLine(clsRodoAnc& anc, std::uint8_t loadClass)
{
    anc.CurItem = kItemInsertion;
    const typBUGA_TABLE3& s = rates(anc).Sounyu;
    ItemTable t = tableOf(anc, kItemInsertion, s.Zappi);
    t.labour = true;
    t.days = GetSounyuuBugaNM(s, loadClass, anc.Row.TendonLen);
    t.crew = &s.Hensei;
    const std::string remarks = TendonLengthText(GetTendonLengthClass(anc.Row.TendonLen));
    AddItemWithSlot(anc, 15, LoadClassTextNM(loadClass, anc.Base().SI()), anc.Row.AncCount, BuildItemTable(anc, t),
                    remarks, kDaysNotApplicable, -1);
}

// Points machine 11 at the tensioning jack of the row's grade; the entry
// stays so until the next tensioning line sets it again.
void pointJack(clsRodoAnc& anc)
{
    constexpr std::size_t kJackMachine = 11;
    if (anc.Machines.size() <= kJackMachine)
        return;
    const std::uint8_t grade = GetJackClass(anc.GetTd(), anc.Base().SI());
    const typPRICEINFO& info = anc.Prices();
    anc.Machines[kJackMachine].StddIndex = FindAncStddIndex(info, 37, grade, 0);
    anc.Machines[kJackMachine].PriceIndex = FindPriceIndex(info, 37, grade, 0);
}

void tensioningLine(clsRodoAnc& anc, std::uint8_t loadClass)
{
    anc.CurItem = kItemTensioning;
    const typBUGA_RATE& k = rates(anc).Kinchou;
    ItemTable t = tableOf(anc, kItemTensioning, k.Zappi);
    t.labour = true;
    t.days = ClassRateNM(k, loadClass);
    t.crew = &k.Hensei;
    pointJack(anc);
    t.machines = {11, 12, 13};
    t.machineQty.assign(3, 1.0f);
    setPartsMaterial(anc, t, 3);
    AddItemWithSlot(anc, 29, LoadClassTextNM(loadClass, anc.Base().SI()), anc.Row.AncCount, BuildItemTable(anc, t), {},
                    kDaysNotApplicable, -1);
}

void headLine(clsRodoAnc& anc)
{
    anc.CurItem = kItemHead;
    const typBUGA_RATE& h = rates(anc).Toubu;
    const std::uint8_t headClass = GetToubuLoadClassNM(anc.GetTd(), anc.Base().SI());
    ItemTable t = tableOf(anc, kItemHead, h.Zappi);
    t.labour = true;
    t.days = ClassRateNM(h, headClass);
    t.crew = &h.Hensei;
    setPartsMaterial(anc, t, 4);
    AddItemWithSlot(anc, 30, ToubuLoadClassTextNM(headClass, anc.Base().SI()), anc.Row.AncCount, BuildItemTable(anc, t),
                    {}, kDaysNotApplicable, -1);
}

} // namespace items_nm_impl

PartNM GetPartSuuryouClass17(clsRodoAnc& anc, int partIndex)
{
    if (partIndex < 0 || partIndex > 255)
        return {};
    PartQuantity q = PartQuantityOfProduct17(static_cast<std::uint8_t>(partIndex), CurrentPartInputs(anc));
    return {q.quantity, std::move(q.spec)};
}

void RodoAncNM(clsRodoAnc& anc)
{
    using namespace items_nm_impl;
    int drilled = 0;
    for (std::uint8_t s = 0; s <= kLastSoil; ++s)
        drilled += drillingLine(anc, s);
    if (drilled == 0)
        emptyLine(anc, kItemDrilling, kSlotDrilling);

    const std::uint8_t loadClass = GetLoadClassNM(anc.GetTd(), anc.Base().SI());
    relocationLine(anc);
    factoryAssemblyLine(anc);
    siteAssemblyLine(anc, loadClass);
    insertionLine(anc, loadClass);

    int grouted = 0;
    for (std::uint8_t s = 0; s <= kLastSoil; ++s)
        grouted += groutingLine(anc, s);
    if (grouted == 0)
        emptyLine(anc, kItemGrouting, kSlotGrouting);

    tensioningLine(anc, loadClass);
    headLine(anc);

    anc.CurItem = kItemMisc;
    const typBUGA_ZAPPI& misc = rates(anc).Zappi;
    anc.Amounts.SlotKingaku[31] = anc.CalcZappiByStep(misc);
    anc.CloseItemTable(1, misc, anc.Items.Tani[kItemTotal], 1.0f, {}, kItemMisc);
    // The NM rates give no construction days: the step has none.
    anc.Amounts.SlotDay[1] = kDaysNotApplicable;
}

void RegisterItemsNM(AnchorWorksHooks& hooks)
{
    hooks.Drivers[3] = &RodoAncNM;
}

} // namespace tarvek::estimate::nm

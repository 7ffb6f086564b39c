#include "estimate/engine/anchorworks/ItemsSSL.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/GroutSSL.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/anchorworks/MaterialCosts.h"
#include "estimate/engine/anchorworks/UnitPriceTable.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"

#include <cmath>
#include <string>

namespace tarvek::estimate::ssl {

std::uint8_t GetKakukouKind(std::int16_t product, std::int16_t stdd1)
{
    if (product == kProductSSLM)
        return stdd1 == 1 ? 2 : 3;
    if (product == kProductSSLP) {
        if (stdd1 == 1)
            return 4;
        if (stdd1 == 2)
            return 5;
    }
    return 0;
}

std::uint8_t KakukouTypeIndex(std::int16_t product)
{
    return product == kProductSSLP ? 1 : 0;
}

std::uint8_t GetBugaClassSSL(float)
{
    return 0;
}

float GetBitKoukanBuga(float drilledLength)
{
    if (!(drilledLength > 0.0f))
        return kNoSingle;
    double n = std::floor(static_cast<double>(drilledLength) / 1.5);
    if (vb::CSng(static_cast<double>(drilledLength) - n * 1.5) != 0.0f)
        n += 1.0;
    const double changes = 3.0 * n + 20.0;
    return RoundOff(vb::CSng(changes / 372.0), 0.01f);
}

std::uint8_t GetLoadClass(float td)
{
    if (td <= 0.0f)
        return 0;
    if (td < 400.0f)
        return 1;
    if (td < 1300.0f)
        return 2;
    if (td < 2000.0f)
        return 3;
    return 4;
}

std::string LoadClassName(std::uint8_t loadClass)
{
    switch (loadClass) {
    case 0:
        return {};
    case 1:
        return "400kN未満";
    case 2:
        return "1300kN未満";
    case 3:
        return "2000kN未満";
    default:
        return "2000kN以上";
    }
}

namespace items_ssl_impl {

// The construction length a relocation or scaffold quantity refers to.
float referenceLength(std::uint8_t estimateUnit, float horzSpace)
{
    return estimateUnit == estimate_unit::kPer10m ? 10.0f : horzSpace;
}

} // namespace items_ssl_impl

float RelocationQuantitySSL(std::int16_t tiers, std::uint8_t estimateUnit, float horzSpace, double interval)
{
    return RelocationCount(tiers, items_ssl_impl::referenceLength(estimateUnit, horzSpace), interval);
}

float ScaffoldQuantitySSL(double area, std::uint8_t estimateUnit, float horzSpace)
{
    const float x = items_ssl_impl::referenceLength(estimateUnit, horzSpace);
    if (isNoDouble(area) || isNoSingle(x))
        return kNoSingle;
    return RoundOff(vb::CSng(area * static_cast<double>(x)), 0.001f);
}

// ---- The items -----------------------------------------------------------------------

namespace items_ssl_impl {

using namespace anc_items;

// Work items of rate kind 5.
constexpr std::uint8_t kItemDrilling = 1;
constexpr std::uint8_t kItemBitChange = 2;
constexpr std::uint8_t kItemEnlargement = 3;
constexpr std::uint8_t kItemInsertion = 4;
constexpr std::uint8_t kItemExpansion = 5;
constexpr std::uint8_t kItemTensioning = 7;
constexpr std::uint8_t kItemRelocation = 8;
constexpr std::uint8_t kItemScaffold = 9;
constexpr std::uint8_t kItemSteel = 10;
constexpr std::uint8_t kItemMisc = 11;
constexpr std::uint8_t kItemTotal = 12;
constexpr int kSlotRelocation = 28;
constexpr int kSlotScaffold = 29;
// Machines of the kind-5 list: the boring machine, the two diameter-expansion
// machines, the machine of relocation and scaffolding.
constexpr int kBoringMachine = 1;
constexpr int kRelocationMachine = 4;

const typBUGA_ANC5& rates(clsRodoAnc& anc)
{
    return anc.Rates().AncA5;
}

int slotOf(const clsRodoAnc& anc, std::uint8_t item)
{
    return anc.Items.SlotMap[static_cast<std::size_t>(item - 1)];
}

// A table of the current item with the boring machine beside its labour.
ItemTable tableOf(clsRodoAnc& anc, std::uint8_t item, const typBUGA_ZAPPI& zappi, float days, const typBUGA_VAL* crew)
{
    ItemTable t;
    t.zappi = zappi;
    t.labour = true;
    t.days = days;
    t.crew = crew;
    t.machines = {kBoringMachine};
    t.machineQty = {1.0f};
    t.machineName = "ボーリングマシン運転";
    t.unit = anc.Items.Tani[item];
    t.tableQty = TableQty(anc, item);
    return t;
}

// A soil code of the row used as an index; -1 (no rates) outside 0..255.
int soilIndex(std::int16_t code)
{
    return code >= 0 && code <= 255 ? code : -1;
}

int drillingLine(clsRodoAnc& anc, std::uint8_t soil)
{
    anc.CurItem = kItemDrilling;
    const float length = anc.GetDigL(soil);
    if (!(length > 0.0f))
        return 0;
    const typBUGA_SAKUKOU3& d = rates(anc).Sakukou;
    const AncRowValues& row = anc.Row;
    const std::uint8_t lengthClass = GetBugaClassSSL(row.DigLen);
    // Diameter class 0 (no drilling diameter) has no rates of its own.
    float rate = kNoSingle;
    const typBUGA_VAL* crew = nullptr;
    if (row.DigFaiKind != 0 && row.DigType <= 1) {
        if (const auto* byTube = EntryAt(d.Buga, row.DigFaiKind)) {
            if (const typBUGA_VAL* soils = EntryAt((*byTube)[row.DigType], lengthClass))
                rate = RateAt(*soils, soil);
        }
        if (const auto* crews = EntryAt(d.Hensei, row.DigFaiKind))
            crew = &(*crews)[row.DigType];
    }
    const typBUGA_KEISUZAPPI* coefficient = EntryAt(d.Keisu, 0);
    const float c = coefficient ? coefficient->sglKeisu : kNoSingle;
    const float days = RoundOff(MulSgl(c, rate), 0.01f);

    ItemTable t = tableOf(anc, kItemDrilling, coefficient ? coefficient->Zappi : kNoZappi, days, crew);
    // One reference besides the estimator: the builder is held in place.
    const struct {
        const typBUGA_VALPAIR* table;
        std::uint8_t soil;
    } wear{EntryAt(d.Sonmou.Pair, lengthClass), soil};
    t.materialPrice = [&anc, &wear] { return wear.table ? anc.AddSonmoLines(wear.soil, *wear.table, 1.0f) : kNoYen; };
    t.materialKey = soil + 256 * lengthClass;
    t.materialName = "削孔材料";
    t.materialUnit = d.Per.strTani;
    t.materialQty = RoundOff(static_cast<float>(d.Per.intPer), 0.001f);
    const bool texts = anc.Base().WithItem() != 0;
    if (texts)
        t.spec = DigFaiName(row.DigFaiKind) + "," + GeoName(soil) + (row.DigType == 0 ? ",単管削孔" : ",二重管削孔");
    const Yen price = BuildItemTable(anc, t);

    const float quantity = RoundOff(MulNonNeg(length, row.AncCount), 0.001f);
    AddItemWithSlot(anc, soil, texts ? DigFaiName(row.DigFaiKind) : std::string(), quantity, price,
                    "ロータリーパーカッション式", DaysPerUnit(days, t.tableQty), soil);
    return 1;
}

void bitChangeLine(clsRodoAnc& anc, std::uint8_t kind)
{
    anc.CurItem = kItemBitChange;
    if (!(anc.Row.DigLenCalc > 0.0f))
        return;
    const typBUGA_MATRIX& k = rates(anc).Kakou;
    const float days = RoundOff(GetBitKoukanBuga(anc.Row.DigLen), 0.001f);
    ItemTable t = tableOf(anc, kItemBitChange, ZappiAt(k.Zappi, 0), days, EntryAt(k.Hensei, kind));
    if (anc.Base().WithItem() != 0)
        t.spec = "削孔長=" + vb::Format(anc.Row.DigLen, "0.000") + "m";
    // Its days are per anchor already.
    AddItemWithSlot(anc, slotOf(anc, kItemBitChange), {}, anc.Row.AncCount, BuildItemTable(anc, t), {}, days, -1);
}

// The hole-enlargement wear lines of soil column `soil` per 10 m of
// enlargement; the price per metre.
Yen enlargementWear(clsRodoAnc& anc, int soil, std::uint8_t typeIndex)
{
    const typBUGA_VALPAIR& table = rates(anc).Kakou.Sonmou;
    const typPRICEINFO& info = anc.Prices();
    clsRodoBase& base = anc.Base();
    const PricePosition first = FindItemIndex(info, 72, 1);
    const PricePosition prices = FindPriceIndex(info, 72, 1, 0);
    anc.ClearSubKingaku();
    for (int i = 0; i <= table.intMax && i < static_cast<int>(anc.Items.SonmoUse.size()); ++i) {
        if (anc.Items.SonmoUse[static_cast<std::size_t>(i)] != 1)
            continue;
        float quantity = kNoSingle;
        if (const auto* material = EntryAt(table.Val, i))
            quantity = RoundOff(RateAt((*material)[typeIndex], soil), 0.001f);
        const Yen price = base.SonmoPriceIndex != 0 ? PriceAt(info, prices, i + 1) : kNoYen;
        const typPRICE_ITEM* row = first != 0 ? ItemAt(info, first + i) : nullptr;
        base.AddAmt(3, 0, row ? row->strName : std::string(), {}, row ? row->strTani : std::string(), quantity, price,
                    kNoYen, {}, kNoSingle, kNoSingle, -1, 0);
        anc.Amounts.SubKingaku[static_cast<std::size_t>(i + 1)] = CalcKingaku(quantity, price);
    }
    anc.AddTotalLine(3, "m", 10.0f, {}, 0);
    return DivRound(YenAmount(anc.SumSubKingaku()), Divisor(10.0f));
}

void enlargementLine(clsRodoAnc& anc, std::uint8_t kind)
{
    anc.CurItem = kItemEnlargement;
    if (!(anc.Row.DigLenCalc > 0.0f))
        return;
    const typBUGA_MATRIX& k = rates(anc).Kakou;
    const std::int16_t product = anc.GetNo();
    const std::uint8_t typeIndex = KakukouTypeIndex(product);
    const int soil = soilIndex(anc.GetAncTaiGeo());
    float rate = kNoSingle;
    if (kind != 0) {
        if (const auto* byType = EntryAt(k.Buga, kind)) {
            if (const typBUGA_VALLIST* byLength = EntryAt(*byType, typeIndex)) {
                if (const typBUGA_VAL* soils = EntryAt(byLength->Val, GetBugaClassSSL(anc.Row.DigLen)))
                    rate = RateAt(*soils, soil);
            }
        }
    }
    const float days = RoundOff(rate, 0.001f);
    ItemTable t =
        tableOf(anc, kItemEnlargement, ZappiAt(k.Zappi, 0), days, kind != 0 ? EntryAt(k.Hensei, kind) : nullptr);
    t.materialPrice = [&anc, soil, typeIndex] { return enlargementWear(anc, soil, typeIndex); };
    t.materialName = "損耗材料費";
    t.materialUnit = k.Per.strTani;
    t.materialQty = RoundOff(static_cast<float>(k.Per.intPer), 0.001f);
    t.spec = soil >= 0 ? GeoName(static_cast<std::uint8_t>(soil)) : std::string();
    const Yen price = BuildItemTable(anc, t);

    const float length = GetKakukouLength(product, anc.GetStdd1());
    std::string remarks = "拡孔長=" + vb::Format(length, "0.0") + "m";
    if (product == kProductSSLP)
        remarks += " (風化が進んだ軟岩)";
    const float quantity = RoundOff(MulNonNeg(length, anc.Row.AncCount), 0.001f);
    AddItemWithSlot(anc, slotOf(anc, kItemEnlargement), {}, quantity, price, remarks, DaysPerUnit(days, t.tableQty),
                    static_cast<std::int16_t>(soil));
}

void expansionLine(clsRodoAnc& anc, std::uint8_t kind)
{
    anc.CurItem = kItemExpansion;
    const typBUGA_VALRATE& e = rates(anc).Kakei;
    const std::int16_t standard = anc.GetStdd1();
    const float days = RoundOff(standard >= 0 && standard <= 255 ? RateAt(e.Nouritsu, standard) : kNoSingle, 0.001f);
    ItemTable t = tableOf(anc, kItemExpansion, e.Zappi, days, kind != 0 ? EntryAt(e.Hensei, kind) : nullptr);
    t.miscLine = false;
    t.machines = {2, 3};
    t.machineQty = {1.0f, 1.0f};
    t.machineName = "拡径工運転";
    AddItemWithSlot(anc, slotOf(anc, kItemExpansion), {}, anc.Row.AncCount, BuildItemTable(anc, t), {},
                    DaysPerUnit(days, t.tableQty), -1);
}

void relocationLine(clsRodoAnc& anc)
{
    anc.CurItem = kItemRelocation;
    const typBUGA_ISETSU& r = rates(anc).Isetsu;
    const float days = DaysOfOutput(r.sglNouritsu);
    ItemTable t = tableOf(anc, kItemRelocation, r.Zappi, days, &r.Hensei);
    t.machines = {kRelocationMachine};
    t.machineName = "機械運転・損料";
    const float quantity =
        RelocationQuantitySSL(anc.GetSekouDan(), anc.Base().unit(), anc.GetHorzSpace(), anc.IsetuEntyou());
    const std::string remarks =
        anc.Base().WithItem() != 0 ? "実施施工延長" + vb::Format(anc.IsetuEntyou(), "0.0") + "m毎" : std::string();
    AddItemWithSlot(anc, kSlotRelocation, {}, quantity, BuildItemTable(anc, t), remarks, DaysPerUnit(days, t.tableQty),
                    -1);
}

void scaffoldLine(clsRodoAnc& anc)
{
    anc.CurItem = kItemScaffold;
    const typBUGA_ASHIBA& a = rates(anc).Ashiba;
    // The scaffold crew has steeplejacks and no special workers; so it stays
    // for the rest of the step.
    anc.Items.RoumuUse[4] = 1;
    anc.Items.RoumuUse[1] = 0;
    // Priced from the rate and price data alone, with the crew's labour kinds.
    TablePriceCache::Key key;
    key << anc.Items.RoumuUse << anc.Base().RoumuPriceIndex << TableQty(anc, kItemScaffold);
    const Yen price = KeptTablePrice(anc, key, [&anc, &a] {
        UnitPriceTable table(anc, a.Zappi);
        const float perTable = RoundOff(static_cast<float>(a.Per.intPer), 0.001f);
        table.Labour(1.0f, anc.AddRoumuLines(a.Hensei, "空m^3", perTable), "空m^3");
        const int machine[] = {kRelocationMachine};
        const float crane[] = {a.sglCrane};
        table.Machine(1.0f, anc.KikaiTanka(machine, crane, "空m^3", a.Per.intPer), "空m^3");
        return table.Close(anc.Items.Tani[kItemScaffold], TableQty(anc, kItemScaffold), {});
    });

    const float quantity = ScaffoldQuantitySSL(anc.GetAshibaArea(), anc.Base().unit(), anc.GetHorzSpace());
    const std::string remarks =
        anc.Base().WithItem() != 0 ? "足場幅" + vb::Format(anc.AshibaHaba(), "0.0") + "m" : std::string();
    AddItemWithSlot(anc, kSlotScaffold, {}, quantity, price, remarks, DaysOfOutput(a.sglSekouryou), -1);
}

void steelLine(clsRodoAnc& anc)
{
    anc.CurItem = kItemSteel;
    anc.ClearClassKingaku();
    const typPRICEINFO& info = anc.Prices();
    const PricePosition product = anc.Base().AncIndex;
    anc.SetReportProductName(product >= 1 && product <= info.usrAnc.count() ? info.usrAnc(product).strAmtName
                                                                            : std::string());
    const std::string spec = StddText(info, anc.Base().AncStddIndex);
    const Yen price = RodoZairyouSSL(anc);
    anc.AddItemLine(spec, anc.Row.AncCount, price, {}, kDaysNotApplicable, -1);
    const int slot = slotOf(anc, kItemSteel);
    if (slot >= 1 && slot <= kAncSlotCount)
        anc.Amounts.SlotKingaku[static_cast<std::size_t>(slot)] = CalcKingaku(anc.Row.AncCount, price);
}

} // namespace items_ssl_impl

void RodoSounyuuSSL(clsRodoAnc& anc)
{
    using namespace anc_items;
    constexpr std::uint8_t kItem = items_ssl_impl::kItemInsertion;
    anc.CurItem = kItem;
    const typBUGA_RATE2& s = anc.Rates().AncA5.Sounyu;
    // The insertion table has the labour alone, outside every misc-cost base.
    ItemTable t;
    t.zappi = typBUGA_ZAPPI{};
    t.miscLine = false;
    t.labour = true;
    t.days = RoundOff(RateAt(s.Nouritsu, 1), 0.001f);
    t.crew = &s.Hensei;
    t.unit = anc.Items.Tani[kItem];
    t.tableQty = TableQty(anc, kItem);
    const Yen price = BuildItemTable(anc, t);
    AddItemWithSlot(anc, items_ssl_impl::slotOf(anc, kItem), {}, anc.Row.AncCount, price, {},
                    DaysPerUnit(t.days, t.tableQty), -1);
}

void RodoKintyouSSL(clsRodoAnc& anc)
{
    using namespace anc_items;
    constexpr std::uint8_t kItem = items_ssl_impl::kItemTensioning;
    anc.CurItem = kItem;
    const typBUGA_RATE& k = anc.Rates().AncA5.Kinchou;
    const std::uint8_t loadClass = GetLoadClass(anc.GetTd());
    ItemTable t;
    t.zappi = k.Zappi;
    t.labour = true;
    t.days = RoundOff(RateAt(k.Nouritsu, loadClass), 0.001f);
    t.crew = &k.Hensei;
    t.unit = anc.Items.Tani[kItem];
    t.tableQty = TableQty(anc, kItem);
    t.spec = LoadClassName(loadClass);
    const Yen price = BuildItemTable(anc, t);
    AddItemWithSlot(anc, items_ssl_impl::slotOf(anc, kItem), t.spec, anc.Row.AncCount, price, {},
                    DaysPerUnit(t.days, t.tableQty), -1);
}

void RodoAncSSL(clsRodoAnc& anc)
{
    using namespace items_ssl_impl;
    int drilled = 0;
    for (std::uint8_t s = 2; s <= 10; ++s)
        drilled += drillingLine(anc, s);
    if (drilled == 0) {
        anc.CurItem = kItemDrilling;
        anc.AddItemLine({}, kNoSingle, kNoYen, {}, kNoSingle, -1);
        const auto slot = static_cast<std::size_t>(slotOf(anc, kItemDrilling));
        anc.Amounts.SlotKingaku[slot] = kNoYen;
        anc.Amounts.SlotDay[slot] = kNoSingle;
    }
    const std::int16_t product = anc.GetNo();
    const std::uint8_t kind = GetKakukouKind(product, anc.GetStdd1());
    if (product == kProductSSLM || product == kProductSSLP) {
        bitChangeLine(anc, kind);
        enlargementLine(anc, kind);
    }
    RodoSounyuuSSL(anc);
    if (product == kProductSSLM)
        expansionLine(anc, kind);
    RodoTyuunyuuSSL(anc);
    RodoKintyouSSL(anc);
    if (anc.IsIsetu())
        relocationLine(anc);
    if (anc.IsAshiba())
        scaffoldLine(anc);
    steelLine(anc);

    anc.CurItem = kItemMisc;
    const typBUGA_ZAPPI& misc = rates(anc).Zappi;
    anc.Amounts.SlotKingaku[static_cast<std::size_t>(slotOf(anc, kItemMisc))] = anc.CalcZappiByStep(misc);
    anc.CloseItemTable(1, misc, anc.Items.Tani[kItemTotal], 1.0f, {}, kItemMisc);
}

void RegisterItemsSSL(AnchorWorksHooks& hooks)
{
    hooks.Drivers[5] = &RodoAncSSL;
}

} // namespace tarvek::estimate::ssl

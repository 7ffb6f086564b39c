#include "estimate/engine/anchorworks/ItemsMLIT.h"

#include "common/vbformat.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/RateKinds.h"
#include "estimate/engine/anchorworks/UnitPriceTable.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"

#include <array>
#include <string>

namespace tarvek::estimate {

namespace items_mlit_impl {

// Work items of the kind-1 list.
constexpr std::uint8_t kItemDrilling = 1;
constexpr std::uint8_t kItemAssembly = 2;
constexpr std::uint8_t kItemGrouting = 3;
constexpr std::uint8_t kItemTensioning = 4;
constexpr std::uint8_t kItemRelocation = 5;
constexpr std::uint8_t kItemScaffold = 6;
constexpr std::uint8_t kItemMaterial = 7;
constexpr std::uint8_t kItemMisc = 8;
constexpr std::uint8_t kItemTotal = 9;

// Line slots of a kind-1 step.
constexpr int kSlotDrilling = 1;  // + soil code
constexpr int kSlotAssembly = 12; // + drilled-length class
constexpr int kSlotGrouting = 16; // + soil code
constexpr int kSlotTensioning = 27;
constexpr int kSlotRelocation = 28;
constexpr int kSlotScaffold = 29;
constexpr int kSlotMaterial = 30;
constexpr int kSlotMisc = 31;

// Machine 1 (drilling) and machine 2 (relocation and scaffold crane) of the
// kind-1 machine list.
constexpr std::array<int, 1> kMachineDrilling{1};
constexpr std::array<int, 1> kMachineCrane{2};
constexpr std::array<float, 1> kOneDay{1.0f};

const typBUGA_ANC1& Rates(const clsRodoAnc& anc)
{
    return anc.Rates().AncA1;
}

// The construction length of one relocation or scaffold section: 10 m per
// 10 m of construction length, else the horizontal spacing.
float SectionLength(clsRodoAnc& anc)
{
    return anc.Base().unit() == estimate_unit::kPer10m ? 10.0f : anc.GetHorzSpace();
}

// ---- drilling ----

// Days of the drilling table of a soil: no value without a diameter class.
float SakukouDays(clsRodoAnc& anc, int soil)
{
    const typBUGA_SAKUKOU& sk = Rates(anc).Sakukou;
    const int k = anc.Row.DigFaiKind;
    if (k == 0 || k > sk.intMax || static_cast<std::size_t>(k) >= sk.Buga.size())
        return kNoSingle;
    return RoundOff(ListValue(sk.Buga[static_cast<std::size_t>(k)][anc.Row.DigType == 1 ? 1 : 0], soil), 0.001f);
}

Yen SakukouTankaKijun(clsRodoAnc& anc, int soil)
{
    const typBUGA_SAKUKOU& sk = Rates(anc).Sakukou;
    UnitPriceTable table(anc, sk.Zappi);
    const float days = SakukouDays(anc, soil);
    const int k = anc.Row.DigFaiKind;
    table.Labour(days, CrewPrice(anc, k == 0 ? nullptr : CrewAt(sk.Hensei, sk.intMax, k)));
    table.Machine(days, anc.KikaiDayTanka(kMachineDrilling, kOneDay));
    const float tableQty = TableQty(anc, kItemDrilling);
    const Yen wear = sk.Sonmou.Pair.empty()
                         ? kNoYen
                         : anc.AddSonmoLines(static_cast<std::uint8_t>(soil), sk.Sonmou.Pair.front(), 1.0f);
    table.Material("損耗材料費", "", sk.Per.strTani, RoundOff(tableQty, 0.001f), wear);
    const std::string spec = DigFaiName(anc.Row.DigFaiKind) + "," + GeoName(static_cast<std::uint8_t>(soil)) +
                             (anc.Row.DigType == 1 ? ",二重管削孔" : ",単管削孔");
    return table.Close(anc.Items.Tani[kItemDrilling], tableQty, spec);
}

int RodoSakukouKijun(clsRodoAnc& anc, int soil)
{
    anc.CurItem = kItemDrilling;
    const float length = anc.GetDigL(soil);
    if (!(length > 0.0f))
        return 0;
    const Yen price = SakukouTankaKijun(anc, soil);
    anc.CurItem = kItemDrilling;
    const float quantity = RoundOff(MulNonNeg(length, anc.Row.AncCount), 0.001f);
    const float dayPerUnit = DaysPerUnit(SakukouDays(anc, soil), TableQty(anc, kItemDrilling));
    anc.AddItemLine(DigFaiName(anc.Row.DigFaiKind), quantity, price, "ロータリーパーカッション式", dayPerUnit,
                    static_cast<std::int16_t>(soil));
    KeepSlot(anc, kSlotDrilling + soil, quantity, price, dayPerUnit);
    return 1;
}

// ---- assembly and insertion ----

float GetKumitateBugaKijun(clsRodoAnc& anc)
{
    const typBUGA_KUMITATE& km = Rates(anc).Kumitate;
    const float rate = TableValue(km.Buga, km.intRowMax, km.intColMax, GetKumitateLoadClass(anc), anc.Row.ProductClass);
    const int lengthClass = clsRodoAnc::GetSakukouLengthClass(anc.Row.DigLen);
    const float correction = lengthClass <= km.intHoseiMax && static_cast<std::size_t>(lengthClass) < km.Hosei.size()
                                 ? km.Hosei[static_cast<std::size_t>(lengthClass)]
                                 : kNoSingle;
    if (isNoSingle(rate) || isNoSingle(correction))
        return kNoSingle;
    return rate + correction;
}

Yen KumitateTankaKijun(clsRodoAnc& anc, float days)
{
    const typBUGA_KUMITATE& km = Rates(anc).Kumitate;
    UnitPriceTable table(anc, km.Zappi);
    const Yen crew = CrewPrice(anc, CrewAt(km.Hensei, km.intMax, anc.Row.ProductClass));
    table.Labour(days, crew, "日", anc.RodoAssembleType() == 1 ? "工場組立加工" : "現場組立加工");
    return table.Close(anc.Items.Tani[kItemAssembly], TableQty(anc, kItemAssembly), "");
}

void RodoKumitateKijun(clsRodoAnc& anc)
{
    anc.CurItem = kItemAssembly;
    const std::uint8_t lengthClass = clsRodoAnc::GetSakukouLengthClass(anc.Row.DigLen);
    const float days = RoundOff(GetKumitateBugaKijun(anc), 0.001f);
    const Yen price = KumitateTankaKijun(anc, days);
    anc.CurItem = kItemAssembly;
    const float dayPerUnit = DaysPerUnit(days, TableQty(anc, kItemAssembly));
    anc.AddItemLine(LoadClassText(GetKumitateLoadClass(anc), anc.Base().SI()), anc.Row.AncCount, price,
                    clsRodoAnc::SakukouLengthClassText(lengthClass), dayPerUnit, -1, {}, lengthClass);
    KeepSlot(anc, kSlotAssembly + lengthClass, anc.Row.AncCount, price, dayPerUnit);
}

// ---- grouting ----

Yen TyuunyuuTankaKijun(clsRodoAnc& anc, float days)
{
    const typBUGA_CHUNYU& ch = Rates(anc).Chunyu;
    UnitPriceTable table(anc, ch.Zappi);
    table.Labour(days, anc.AddRoumuLines(ch.Hensei));
    const typPRICEINFO& prices = anc.Prices();
    const std::uint8_t kind = anc.GetPourKind();
    std::string groutName;
    if (kind != 0) {
        if (const PricePosition at = FindItemIndex(prices, kMtCodePourMaterial, kind); at != 0)
            groutName = prices.usrItem(at).strName;
    }
    const PricePosition pour = anc.Base().PourPriceIndex;
    const Yen price = pour != 0 && kind != 0 ? Yen{prices.usrTanka(pour).price(kind)} : kNoYen;
    table.Material("材料費", "", ch.Per.strTani, RoundOff(static_cast<float>(ch.Per.intPer), 0.001f), price, groutName);
    return table.Close(anc.Items.Tani[kItemGrouting], TableQty(anc, kItemGrouting), "");
}

int RodoTyuunyuuKijun(clsRodoAnc& anc, int soil)
{
    anc.CurItem = kItemGrouting;
    const float length = anc.GetDigL(soil);
    if (!(length > 0.0f))
        return 0;
    const typBUGA_CHUNYU& ch = Rates(anc).Chunyu;
    const float days = DaysOfOutput(ch.sglNouritsu);
    const Yen price = TyuunyuuTankaKijun(anc, days);
    anc.CurItem = kItemGrouting;
    // A hole without a diameter class has no volume.
    float quantity = kNoSingle;
    if (anc.Row.DigFaiKind != 0) {
        const float diameter = MmToM(static_cast<float>(anc.Row.DigFaiSize), 1);
        quantity = RoundOff(CylinderVolume(diameter, length * anc.Row.AncCount, ListValue(ch.Warimashi, soil)), 0.001f);
    }
    const float dayPerUnit = DaysPerUnit(days, TableQty(anc, kItemGrouting));
    anc.AddItemLine(DigFaiName(anc.Row.DigFaiKind), quantity, price, "", dayPerUnit, static_cast<std::int16_t>(soil));
    KeepSlot(anc, kSlotGrouting + soil, quantity, price, dayPerUnit);
    return 1;
}

// ---- tensioning ----

void RodoKintyouKijun(clsRodoAnc& anc)
{
    anc.CurItem = kItemTensioning;
    const typBUGA_TABLE& kc = Rates(anc).Kinchou;
    const std::uint8_t loadClass = anc.GetDesignLoadClass();
    const float days =
        RoundOff(TableValue(kc.Buga, kc.intRowMax, kc.intColMax, loadClass, anc.Row.ProductClass), 0.001f);
    Yen price;
    {
        UnitPriceTable table(anc, kc.Zappi);
        table.Labour(days, CrewPrice(anc, CrewAt(kc.Hensei, kc.intMax, anc.Row.ProductClass)));
        price = table.Close(anc.Items.Tani[kItemTensioning], TableQty(anc, kItemTensioning), "");
    }
    anc.CurItem = kItemTensioning;
    const float dayPerUnit = DaysPerUnit(days, TableQty(anc, kItemTensioning));
    anc.AddItemLine(LoadClassText(loadClass, anc.Base().SI()), anc.Row.AncCount, price, "", dayPerUnit, -1);
    KeepSlot(anc, kSlotTensioning, anc.Row.AncCount, price, dayPerUnit);
}

// ---- relocation ----

void RodoIsetuKijun(clsRodoAnc& anc)
{
    anc.CurItem = kItemRelocation;
    const typBUGA_ISETSU& is = Rates(anc).Isetsu;
    const float days = DaysOfOutput(is.sglNouritsu);
    Yen price;
    {
        UnitPriceTable table(anc, is.Zappi);
        table.Labour(days, anc.AddRoumuLines(is.Hensei));
        table.Machine(days, anc.KikaiDayTanka(kMachineCrane, kOneDay));
        price = table.Close(anc.Items.Tani[kItemRelocation], TableQty(anc, kItemRelocation), "");
    }
    anc.CurItem = kItemRelocation;
    // (n + 1) / n relocations per interval: no tiers or no interval give
    // the line no value instead of a division by zero.
    const std::int16_t tiers = anc.GetSekouDan();
    const double interval = anc.IsetuEntyou();
    const float length = SectionLength(anc);
    const float quantity = RelocationCount(tiers, length, interval);
    const float dayPerUnit = DaysPerUnit(days, TableQty(anc, kItemRelocation));
    const std::string every = interval > 0.0 ? vb::Format(interval, "0.0") : std::string();
    anc.AddItemLine("", quantity, price, "実施施工延長" + every + "m毎", dayPerUnit, -1);
    KeepSlot(anc, kSlotRelocation, quantity, price, dayPerUnit);
}

// ---- scaffold ----

void RodoAshibaKijun(clsRodoAnc& anc)
{
    anc.CurItem = kItemScaffold;
    const double area = anc.GetAshibaArea();
    if (!(area > 0.0))
        return;
    const typBUGA_ASHIBA& as = Rates(anc).Ashiba;
    // The scaffold crew is of foremen, scaffolders and common labourers for
    // the rest of the step.
    anc.Items.RoumuUse[4] = 1;
    anc.Items.RoumuUse[1] = 0;
    Yen price;
    {
        UnitPriceTable table(anc, as.Zappi);
        const float tableQty = RoundOff(static_cast<float>(as.Per.intPer), 0.001f);
        table.Labour(1.0f, anc.AddRoumuLines(as.Hensei, "空m^3", tableQty), "空m^3");
        const std::array<float, 1> crane{as.sglCrane};
        table.Machine(1.0f, anc.KikaiTanka(kMachineCrane, crane, "空m^3", as.Per.intPer), "空m^3");
        price = table.Close(anc.Items.Tani[kItemScaffold], 1.0f, "");
    }
    anc.CurItem = kItemScaffold;
    const float length = SectionLength(anc);
    const float quantity =
        isNoSingle(length) ? kNoSingle : RoundOff(static_cast<float>(area * static_cast<double>(length)), 0.001f);
    const float dayPerUnit = DaysOfOutput(as.sglSekouryou);
    anc.AddItemLine("", quantity, price, "足場幅" + vb::Format(anc.AshibaHaba(), "0.0") + "m", dayPerUnit, -1);
    KeepSlot(anc, kSlotScaffold, quantity, price, dayPerUnit);
}

// ---- material ----

void RodoZairyouKijun(clsRodoAnc& anc)
{
    anc.CurItem = kItemMaterial;
    const typPRICEINFO& prices = anc.Prices();
    const clsRodoBase& base = anc.Base();
    anc.SetReportProductName(base.AncIndex != 0 ? prices.usrAnc(base.AncIndex).strAmtName : std::string());
    const Yen price = anc.Hooks().Zairyou ? anc.Hooks().Zairyou(anc) : kNoYen;
    anc.CurItem = kItemMaterial;
    const std::string spec = base.AncStddIndex != 0 ? prices.usrStdd(base.AncStddIndex).strAmtName : std::string();
    anc.AddItemLine(spec, anc.Row.AncCount, price, "", kDaysNotApplicable, -1);
    anc.Amounts.SlotKingaku[kSlotMaterial] = CalcKingaku(anc.Row.AncCount, price);
}

// A step without drilled length: an item line without values, and no value
// for the step.
void AddEmptyItem(clsRodoAnc& anc, std::uint8_t item, int slot)
{
    anc.CurItem = item;
    anc.AddItemLine("", kNoSingle, kNoYen, "", kNoSingle, -1);
    anc.Amounts.SlotKingaku[static_cast<std::size_t>(slot)] = kNoYen;
}

} // namespace items_mlit_impl

std::uint8_t GetKumitateLoadClass(clsRodoAnc& anc)
{
    if (anc.Base().SI() > 1)
        return 0;
    const std::uint8_t loadClass = anc.GetDesignLoadClass();
    return anc.RodoAssembleType() != 0 ? static_cast<std::uint8_t>(loadClass + 5) : loadClass;
}

std::string LoadClassText(std::uint8_t loadClass, std::uint8_t si)
{
    const bool kN = si != 0;
    switch (loadClass) {
    case 0:
    case 5:
        return {};
    case 1:
    case 6:
        return kN ? "400kN未満" : "40tf未満";
    case 2:
    case 7:
        return kN ? "1300kN未満" : "130tf未満";
    case 3:
    case 8:
        return kN ? "2000kN未満" : "200tf未満";
    default:
        return kN ? "2000kN以上" : "200tf以上";
    }
}

void RodoAncKijun(clsRodoAnc& anc)
{
    using namespace items_mlit_impl;
    int drilled = 0;
    for (int soil = 0; soil <= 10; ++soil)
        drilled += RodoSakukouKijun(anc, soil);
    if (drilled == 0)
        AddEmptyItem(anc, kItemDrilling, kSlotDrilling);

    RodoKumitateKijun(anc);

    int grouted = 0;
    for (int soil = 0; soil <= 10; ++soil)
        grouted += RodoTyuunyuuKijun(anc, soil);
    if (grouted == 0)
        AddEmptyItem(anc, kItemGrouting, kSlotGrouting);

    RodoKintyouKijun(anc);
    if (anc.IsIsetu())
        RodoIsetuKijun(anc);
    if (anc.IsAshiba())
        RodoAshibaKijun(anc);
    RodoZairyouKijun(anc);

    anc.CurItem = kItemMisc;
    const typBUGA_ZAPPI& works = Rates(anc).Zappi;
    anc.Amounts.SlotKingaku[kSlotMisc] = anc.CalcZappiByStep(works);
    anc.CloseItemTable(kGeneralLevel, works, anc.Items.Tani[kItemTotal], 1.0f, "", kItemMisc);
}

void RegisterItemsMLIT(AnchorWorksHooks& hooks)
{
    hooks.Drivers[rate_kind::kMLIT] = &RodoAncKijun;
}

} // namespace tarvek::estimate

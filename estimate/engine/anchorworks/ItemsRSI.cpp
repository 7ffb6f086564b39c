#include "estimate/engine/anchorworks/ItemsRSI.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/ItemsMLIT.h"
#include "estimate/engine/anchorworks/MaterialCosts.h"
#include "estimate/engine/anchorworks/UnitPriceTable.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"

#include <string>
#include <vector>

namespace tarvek::estimate {

namespace rsi_items {

// Work items of rate kind 6.
constexpr std::uint8_t kRsiItemDrilling = 1;
constexpr std::uint8_t kRsiItemGrouting = 2;
constexpr std::uint8_t kRsiItemPipe = 3;
constexpr std::uint8_t kRsiItemRepeatPour = 4;
constexpr std::uint8_t kRsiItemSteel = 5;
constexpr std::uint8_t kRsiItemTensioning = 6;
constexpr std::uint8_t kRsiItemRelocation = 7;
constexpr std::uint8_t kRsiItemScaffold = 8;
constexpr std::uint8_t kRsiItemMaterial = 9;
constexpr std::uint8_t kRsiItemMisc = 10;
constexpr std::uint8_t kRsiItemTotal = 11;

// Line slots of a kind-6 step.
constexpr int kRsiSlotDrilling = 1;  // + soil code
constexpr int kRsiSlotSteel = 12;    // + drilled-length class
constexpr int kRsiSlotGrouting = 16; // + soil code
constexpr int kRsiSlotTensioning = 27;
constexpr int kRsiSlotMaterial = 28;
constexpr int kRsiSlotPipe = 29; // + drilled-length class
constexpr int kRsiSlotRelocation = 33;
constexpr int kRsiSlotRepeatPour = 34; // + free-length class
constexpr int kRsiSlotMisc = 39;
constexpr int kRsiSlotScaffold = 40;

// The RSI rates cover the drilling-diameter classes 1..4 (φ90 .. φ146).
constexpr std::uint8_t kLastRsiDiameterClass = 4;
// Soil codes that are priced.
constexpr std::uint8_t kLastPricedSoil = 10;

// Machines of the kind-6 machine list: 1 the drilling machine, 2..9 those of
// repeated injection (in the order they are priced), 10 the crane.
constexpr int kRsiMachineDrilling[] = {1};
constexpr int kRsiMachinesRepeatPour[] = {2, 5, 3, 6, 9, 7, 8, 4};
constexpr int kRsiMachineCrane[] = {10};
constexpr float kOnePerDay[] = {1.0f};
constexpr float kEightOnePerDay[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

const typBUGA_ANC6& Rsi(const clsRodoAnc& anc)
{
    return anc.Rates().AncRSI;
}

float ValueAt(const std::vector<float>& values, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        return kNoSingle;
    return values[static_cast<std::size_t>(index)];
}

float AddOrNone(float a, float b)
{
    return isNoSingle(a) || isNoSingle(b) ? kNoSingle : a + b;
}

// Price k of the grout record, and the name of grout kind k.
Yen GroutPrice(clsRodoAnc& anc, std::uint8_t kind)
{
    const typPRICEINFO& prices = anc.Prices();
    const PricePosition record = anc.Base().PourPriceIndex;
    if (record < 1 || record > prices.usrTanka.count() || kind < 1 || kind > kTankaPriceCount)
        return kNoYen;
    return prices.usrTanka(record).price(kind);
}

std::string GroutName(clsRodoAnc& anc, std::uint8_t kind)
{
    const typPRICEINFO& prices = anc.Prices();
    const PricePosition item = FindItemIndex(prices, kMtCodePourMaterial, kind);
    return item > 0 ? prices.usrItem(item).strName : std::string{};
}

// ---- drilling (item 1) ----

// Days per table quantity of drilling soil s; none outside the tables.
float DrillingRate(const clsRodoAnc& anc, std::uint8_t soil)
{
    const typBUGA_SAKUKOU& sk = Rsi(anc).Sakukou;
    const std::uint8_t cls = anc.Row.DigFaiKind;
    if (cls == 0 || cls > sk.intMax || cls >= sk.Buga.size())
        return kNoSingle;
    return ListValue(sk.Buga[cls][anc.Row.DigType != 0 ? 1 : 0], soil);
}

Yen SakukouTankaRSI(clsRodoAnc& anc, std::uint8_t soil, float d)
{
    const typBUGA_SAKUKOU& sk = Rsi(anc).Sakukou;
    const std::uint8_t cls = anc.Row.DigFaiKind;
    if (cls == 0 || cls > kLastRsiDiameterClass)
        return kNoYen;
    UnitPriceTable table(anc, sk.Zappi);
    table.Labour(d, CrewPrice(anc, CrewAt(sk.Hensei, sk.intMax, cls)));
    table.Machine(d, anc.KikaiDayTanka(kRsiMachineDrilling, kOnePerDay));
    const Yen wear = sk.Sonmou.Pair.empty() ? kNoYen : anc.AddSonmoLines(soil, sk.Sonmou.Pair[0], 1.0f);
    table.Material("損耗材料費", "", sk.Per.strTani, RoundOff(TableQty(anc, kRsiItemDrilling), 0.001f), wear);
    const std::string spec =
        DigFaiName(cls) + "," + GeoName(soil) + (anc.Row.DigType == 1 ? ",二重管削孔" : ",単管削孔");
    return table.Close(anc.Items.Tani[kRsiItemDrilling], TableQty(anc, kRsiItemDrilling), spec);
}

std::uint8_t RodoSakukouRSI(clsRodoAnc& anc, std::uint8_t soil)
{
    anc.CurItem = kRsiItemDrilling;
    const float length = anc.GetDigL(soil);
    if (!(length > 0.0f))
        return 0;
    anc.ClearClassKingaku();
    const float quantity = RoundOff(MulNonNeg(length, anc.Row.AncCount), 0.001f);
    const float d = RoundOff(DrillingRate(anc, soil), 0.001f);
    const Yen unitPrice = SakukouTankaRSI(anc, soil, d);
    const float days = DaysPerTableUnit(d, anc.Items.TableQty[kRsiItemDrilling]);
    anc.AddItemLine(DigFaiName(anc.Row.DigFaiKind), quantity, unitPrice, "ロータリーパーカッション式", days, soil);
    KeepSlot(anc, kRsiSlotDrilling + soil, quantity, unitPrice, days);
    return 1;
}

// ---- grouting (item 2) ----

float GetTyuunyuuBugaRSI(const clsRodoAnc& anc)
{
    const float output = Rsi(anc).Chunyu.sglNouritsu;
    if (isNoSingle(output) || !(output > 0.0f))
        return kNoSingle;
    return 1.0f / output;
}

Yen TyuunyuuTankaRSI(clsRodoAnc& anc, float d)
{
    const typBUGA_CHUNYU& ch = Rsi(anc).Chunyu;
    UnitPriceTable table(anc, ch.Zappi);
    table.Labour(d, anc.AddRoumuLines(ch.Hensei));
    const std::uint8_t kind = anc.GetPourKind();
    table.Material("材料費", "", ch.Per.strTani, RoundOff(TableQty(anc, kRsiItemGrouting), 0.001f),
                   GroutPrice(anc, kind), GroutName(anc, kind));
    return table.Close(anc.Items.Tani[kRsiItemGrouting], TableQty(anc, kRsiItemGrouting), "");
}

std::uint8_t RodoTyuunyuuRSI(clsRodoAnc& anc, std::uint8_t soil)
{
    anc.CurItem = kRsiItemGrouting;
    const float length = anc.GetDigL(soil);
    if (!(length > 0.0f))
        return 0;
    anc.ClearClassKingaku();
    // Without a drilling diameter there is no hole to fill.
    const float diameter = anc.Row.DigFaiKind == 0 ? kNoSingle : MmToM(anc.Row.DigFaiSize, 1);
    const float surcharge = ListValue(Rsi(anc).Chunyu.Warimashi, soil);
    const float quantity = RoundOff(CylinderVolume(diameter, MulNonNeg(length, anc.Row.AncCount), surcharge), 0.001f);
    const float d = RoundOff(GetTyuunyuuBugaRSI(anc), 0.001f);
    const Yen unitPrice = TyuunyuuTankaRSI(anc, d);
    const float days = DaysPerTableUnit(d, anc.Items.TableQty[kRsiItemGrouting]);
    anc.AddItemLine(DigFaiName(anc.Row.DigFaiKind), quantity, unitPrice, "", days, soil);
    KeepSlot(anc, kRsiSlotGrouting + soil, quantity, unitPrice, days);
    return 1;
}

// The line of an item without any drilled length: no quantity, price or
// days, and a slot that makes the step no value.
void AddEmptyItemLine(clsRodoAnc& anc, std::uint8_t item, int slot)
{
    anc.CurItem = item;
    anc.AddItemLine("", kNoSingle, kNoYen, "", kNoSingle, kNoCode);
    anc.Amounts.SlotKingaku[static_cast<std::size_t>(slot)] = kNoYen;
    anc.Amounts.SlotDay[static_cast<std::size_t>(slot)] = kNoSingle;
}

// ---- injection pipe (item 3) ----

float GetPipeBugaRSI(const clsRodoAnc& anc, std::uint8_t lengthClass)
{
    const typBUGA_INJPIPE& pipe = Rsi(anc).InjPipe;
    return AddOrNone(pipe.sglBuga[IsLargePipe(anc.GetInjectionKei())], pipe.sglHosei[lengthClass]);
}

void RodoPipeRSI(clsRodoAnc& anc)
{
    anc.CurItem = kRsiItemPipe;
    const typBUGA_INJPIPE& pipe = Rsi(anc).InjPipe;
    const std::uint8_t lengthClass = clsRodoAnc::GetSakukouLengthClass(anc.Row.DigLen);
    const float quantity = anc.Row.AncCount;
    const float d = RoundOff(GetPipeBugaRSI(anc, lengthClass), 0.001f);
    UnitPriceTable table(anc, pipe.Zappi);
    table.Labour(d, anc.AddRoumuLines(pipe.Hensei));
    const Yen unitPrice = table.Close(anc.Items.Tani[kRsiItemPipe], TableQty(anc, kRsiItemPipe), "");
    const float days = DaysPerTableUnit(d, anc.Items.TableQty[kRsiItemPipe]);
    const std::string spec = PipeTypeName(anc.GetInjectionKei()) + HoleTypeText(anc.InjectionType());
    anc.AddItemLine(spec, quantity, unitPrice, clsRodoAnc::SakukouLengthClassText(lengthClass), days, kNoCode, {},
                    lengthClass);
    KeepSlot(anc, kRsiSlotPipe + lengthClass, quantity, unitPrice, days);
}

// ---- steel assembly and insertion (item 5), tensioning (item 6) ----

float GetKouzaiBugaRSI(const clsRodoAnc& anc, std::uint8_t loadClass, std::uint8_t lengthClass)
{
    const typBUGA_KUMITATE& k = Rsi(anc).Kumitate;
    const float rate = TableValue(k.Buga, k.intRowMax, k.intColMax, loadClass, anc.Row.ProductClass);
    const float correction = lengthClass > k.intHoseiMax ? kNoSingle : ValueAt(k.Hosei, lengthClass);
    return AddOrNone(rate, correction);
}

void RodoKouzaiRSI(clsRodoAnc& anc)
{
    anc.CurItem = kRsiItemSteel;
    const typBUGA_KUMITATE& k = Rsi(anc).Kumitate;
    const std::uint8_t loadClass = anc.GetDesignLoadClass();
    const std::uint8_t lengthClass = clsRodoAnc::GetSakukouLengthClass(anc.Row.DigLen);
    const float quantity = anc.Row.AncCount;
    const float d = RoundOff(GetKouzaiBugaRSI(anc, loadClass, lengthClass), 0.001f);
    UnitPriceTable table(anc, k.Zappi);
    table.Labour(d, CrewPrice(anc, CrewAt(k.Hensei, k.intMax, anc.Row.ProductClass)));
    const Yen unitPrice = table.Close(anc.Items.Tani[kRsiItemSteel], TableQty(anc, kRsiItemSteel), "");
    const float days = DaysPerTableUnit(d, anc.Items.TableQty[kRsiItemSteel]);
    anc.AddItemLine(LoadClassText(loadClass, anc.Base().SI()), quantity, unitPrice,
                    clsRodoAnc::SakukouLengthClassText(lengthClass), days, kNoCode, {}, lengthClass);
    KeepSlot(anc, kRsiSlotSteel + lengthClass, quantity, unitPrice, days);
}

void RodoKintyouRSI(clsRodoAnc& anc)
{
    anc.CurItem = kRsiItemTensioning;
    const typBUGA_TABLE& kt = Rsi(anc).Kinchou;
    const std::uint8_t loadClass = anc.GetDesignLoadClass();
    const float quantity = anc.Row.AncCount;
    const float d = RoundOff(TableValue(kt.Buga, kt.intRowMax, kt.intColMax, loadClass, anc.Row.ProductClass), 0.001f);
    UnitPriceTable table(anc, kt.Zappi);
    table.Labour(d, CrewPrice(anc, CrewAt(kt.Hensei, kt.intMax, anc.Row.ProductClass)));
    const Yen unitPrice = table.Close(anc.Items.Tani[kRsiItemTensioning], TableQty(anc, kRsiItemTensioning), "");
    const float days = DaysPerTableUnit(d, anc.Items.TableQty[kRsiItemTensioning]);
    anc.AddItemLine(LoadClassText(loadClass, anc.Base().SI()), quantity, unitPrice, "", days, kNoCode);
    KeepSlot(anc, kRsiSlotTensioning, quantity, unitPrice, days);
}

// ---- relocation (item 7), scaffold (item 8) ----

// The construction length the relocation and scaffold items count over:
// 10 m in the estimate per 10 m, else the row's horizontal spacing.
double StepLength(clsRodoAnc& anc)
{
    if (anc.Base().unit() == 1)
        return 10.0;
    const float spacing = anc.GetHorzSpace();
    return isNoSingle(spacing) ? kNoDouble : static_cast<double>(spacing);
}

void RodoIsetuRSI(clsRodoAnc& anc)
{
    anc.CurItem = kRsiItemRelocation;
    const typBUGA_ISETSU& is = Rsi(anc).Isetsu;
    const float quantity = RelocationCount(anc.GetSekouDan(), StepLength(anc), anc.IsetuEntyou());
    const float d = DaysOfOutput(is.sglNouritsu);
    UnitPriceTable table(anc, is.Zappi);
    table.Labour(d, anc.AddRoumuLines(is.Hensei));
    table.Machine(d, anc.KikaiDayTanka(kRsiMachineCrane, kOnePerDay));
    const Yen unitPrice = table.Close(anc.Items.Tani[kRsiItemRelocation], TableQty(anc, kRsiItemRelocation), "");
    const float days = DaysPerTableUnit(d, anc.Items.TableQty[kRsiItemRelocation]);
    const std::string remarks = "実施施工延長" + vb::Format(anc.IsetuEntyou(), "0.0") + "m毎";
    anc.AddItemLine("", quantity, unitPrice, remarks, days, kNoCode);
    KeepSlot(anc, kRsiSlotRelocation, quantity, unitPrice, days);
}

void RodoAshibaRSI(clsRodoAnc& anc)
{
    anc.CurItem = kRsiItemScaffold;
    const typBUGA_ASHIBA& as = Rsi(anc).Ashiba;
    const double area = anc.GetAshibaArea();
    const double length = StepLength(anc);
    const float quantity = area < 0.0 || isNoDouble(length) ? kNoSingle : RoundOff(vb::CSng(area * length), 0.001f);
    // The scaffold crew is priced with "とび工" in place of "特殊作業員", for the
    // rest of the step.
    anc.Items.RoumuUse[4] = 1;
    anc.Items.RoumuUse[1] = 0;
    UnitPriceTable table(anc, as.Zappi);
    const std::int16_t perQty = as.Per.intPer;
    const Yen crew =
        perQty > 0 ? anc.AddRoumuLines(as.Hensei, "空m^3", RoundOff(static_cast<float>(perQty), 0.001f)) : kNoYen;
    table.Labour(1.0f, crew, "空m^3");
    const float crane[] = {as.sglCrane};
    table.Machine(1.0f, perQty > 0 ? anc.KikaiTanka(kRsiMachineCrane, crane, "空m^3", perQty) : kNoYen, "空m^3");
    const Yen unitPrice = table.Close(anc.Items.Tani[kRsiItemScaffold], TableQty(anc, kRsiItemScaffold), "");
    const float days = DaysOfOutput(as.sglSekouryou);
    const std::string remarks = "足場幅" + vb::Format(anc.AshibaHaba(), "0.0") + "m";
    anc.AddItemLine("", quantity, unitPrice, remarks, days, kNoCode);
    KeepSlot(anc, kRsiSlotScaffold, quantity, unitPrice, days);
}

// ---- material (item 9) ----

void RodoZairyouItemRSI(clsRodoAnc& anc)
{
    anc.CurItem = kRsiItemMaterial;
    const typPRICEINFO& prices = anc.Prices();
    const PricePosition product = anc.Base().AncIndex;
    anc.SetReportProductName(product >= 1 && product <= prices.usrAnc.count() ? prices.usrAnc(product).strAmtName
                                                                              : std::string{});
    const PricePosition stdd = anc.Base().AncStddIndex;
    const std::string spec =
        stdd >= 1 && stdd <= prices.usrStdd.count() ? prices.usrStdd(stdd).strAmtName : std::string{};
    const Yen unitPrice = RodoZairyouRSI(anc);
    anc.CurItem = kRsiItemMaterial;
    const float quantity = anc.Row.AncCount;
    anc.AddItemLine(spec, quantity, unitPrice, "", kDaysNotApplicable, kNoCode);
    // The material has no days: its day slot stays as cleared.
    anc.Amounts.SlotKingaku[kRsiSlotMaterial] = CalcKingaku(quantity, unitPrice);
}

// ---- repeated injection (item 4) ----

float GetStepPourVolumeOf(const clsRodoAnc& anc, const typPRICE_ANCINFO* common)
{
    return GetStepPourVolume(common, GetTauRClass(anc.GetRSITauR()), anc.Row.DigFaiKind);
}

const typPRICE_ANCINFO* CommonRecord(clsRodoAnc& anc)
{
    const typPRICEINFO& prices = anc.Prices();
    const PricePosition record = anc.Base().AncInfoCommIndex;
    return record >= 1 && record <= prices.usrAncInfo.count() ? &prices.usrAncInfo(record) : nullptr;
}

// The wear-material detail lines of 1 m³; the price per m³.
Yen RepeatPourSonmoTanka(clsRodoAnc& anc)
{
    const typPRICEINFO& prices = anc.Prices();
    const PricePosition first = FindItemIndex(prices, 79, 1);
    anc.ClearSubKingaku();
    const std::array<float, 7> quantities = GetRepeatPourSonmoSuryo(anc.Row.ProductClass, CommonRecord(anc));
    const PricePosition record = anc.Base().AncPriceIndex != 0 ? FindPriceIndex(prices, 79, 0, 0) : PricePosition{0};
    for (int i = 0; i < 7; ++i) {
        const float quantity = quantities[static_cast<std::size_t>(i)];
        if (quantity == kPartNotUsed)
            continue;
        const int position = first + i;
        const bool hasItem = first > 0 && position <= prices.usrItem.count();
        const std::string name = hasItem ? prices.usrItem(position).strName : std::string{};
        const std::string unit = hasItem ? prices.usrItem(position).strTani : std::string{};
        const Yen price = record > 0 ? Yen{prices.usrTanka(record).price(i + 1)} : kNoYen;
        anc.Base().AddAmt(3, 0, name, "", unit, quantity, price, kNoYen, "", kNoSingle, kNoSingle, kNoCode, 0);
        anc.Amounts.SubKingaku[static_cast<std::size_t>(i + 1)] = CalcKingaku(quantity, price);
    }
    anc.AddTotalLine(3, "m^3", 1.0f, "", 0);
    return anc.SumSubKingaku();
}

// The unit-price table of repeated injection: labour, the eight machines,
// grout and wear material, and no misc-cost line (every sub-line outside the
// misc base; the wear amount stands in the misc class).
Yen RepeatPourTankaRSI(clsRodoAnc& anc, float d)
{
    if (anc.Row.DigFaiKind > kLastRsiDiameterClass)
        return kNoYen;
    const typBUGA_REPEATPOUR& rp = Rsi(anc).RepeatPour;
    auto& classes = anc.Amounts.ClassKingaku;
    clsRodoBase& base = anc.Base();
    anc.ClearClassKingaku();

    const Yen crew = anc.AddRoumuLines(rp.Hensei);
    classes[kClassLabour] = CalcKingaku(d, crew);
    base.AddAmt(2, 0, "労務費", "", "日", d, crew, kNoYen, "", kNoSingle, kNoSingle, kNoCode, 0);

    const Yen machines = anc.KikaiDayTanka(kRsiMachinesRepeatPour, kEightOnePerDay);
    classes[kClassMachine] = CalcKingaku(d, machines);
    base.AddAmt(2, 0, "機械運転・損料", "", "日", d, machines, kNoYen, "", kNoSingle, kNoSingle, kNoCode, 0);

    const float quantity = RoundOff(TableQty(anc, kRsiItemRepeatPour), 0.001f);
    const std::uint8_t kind = anc.GetPourKind();
    const Yen grout = GroutPrice(anc, kind);
    classes[kClassMaterial] = CalcKingaku(quantity, grout);
    base.AddAmt(2, 0, "材料費", "", rp.Per.strTani, quantity, grout, kNoYen, GroutName(anc, kind), kNoSingle, kNoSingle,
                kNoCode, 0);

    const Yen wear = RepeatPourSonmoTanka(anc);
    classes[kClassMisc] = CalcKingaku(quantity, wear);
    base.AddAmt(2, 0, "損耗材料費", "", rp.Per.strTani, quantity, wear, kNoYen, "", kNoSingle, kNoSingle, kNoCode, 0);

    anc.CloseItemTableNoZappi(2, anc.Items.Tani[kRsiItemRepeatPour], TableQty(anc, kRsiItemRepeatPour), "");
    return DivRound(YenAmount(anc.SumClassKingaku()), Divisor(TableQty(anc, kRsiItemRepeatPour)));
}

} // namespace rsi_items

// ---- classes and texts ------------------------------------------------------------

std::string PipeTypeName(float innerDiameter)
{
    if (innerDiameter <= 50.0f)
        return "IP40";
    if (innerDiameter <= 60.0f)
        return "IP50";
    if (innerDiameter <= 70.0f)
        return "IP65";
    return "IP75";
}

std::uint8_t IsLargePipe(float innerDiameter)
{
    return innerDiameter > 60.0f ? 1 : 0;
}

float HoleSpacing(std::int16_t injectionType)
{
    return injectionType == 0 ? 1.0f : 0.5f;
}

std::string HoleTypeText(std::int16_t injectionType)
{
    return injectionType == 0 ? "(A)" : "(B)";
}

std::uint8_t GetTauRClass(float tauR)
{
    return tauR > 1.5f ? 1 : 0;
}

int BondLengthClass(float fixL)
{
    if (isNoSingle(fixL) || fixL > 10.0f)
        return -1;
    return fixL <= 5.0f ? 0 : 1;
}

std::uint8_t GetFreeLClass(float freeL)
{
    if (freeL <= 0.0f)
        return 0;
    if (freeL <= 10.0f)
        return 1;
    if (freeL <= 20.0f)
        return 2;
    if (freeL <= 30.0f)
        return 3;
    return 4;
}

std::string FreeLClassText(std::uint8_t freeLClass)
{
    switch (freeLClass) {
    case 1:
        return "自由長≦10m";
    case 2:
        return "10m＜自由長≦20m";
    case 3:
        return "20m＜自由長≦30m";
    case 4:
        return "30m＜自由長";
    default:
        return {};
    }
}

// ---- quantities and rates -----------------------------------------------------------

float DaysPerTableUnit(float rate, std::int16_t tableQty)
{
    return DaysPerUnit(RoundOff(rate, 0.001f), static_cast<float>(tableQty));
}

float GetStepPourVolume(const typPRICE_ANCINFO* common, std::uint8_t tauRClass, std::uint8_t digFaiKind)
{
    if (digFaiKind == 0 || digFaiKind > rsi_items::kLastRsiDiameterClass || common == nullptr)
        return kNoSingle;
    return common->value(7 + digFaiKind + 4 * (tauRClass != 0 ? 1 : 0));
}

float RepeatPourQuantity(float fixL, std::int16_t injectionType, float stepVolume, std::int16_t repeatNum,
                         float ancCount)
{
    if (isNoSingle(stepVolume) || isNoSingle(fixL) || isNoSingle(ancCount))
        return kNoSingle;
    const double holes = static_cast<double>(fixL) / static_cast<double>(HoleSpacing(injectionType));
    const double m3 = holes * 0.001 * static_cast<double>(stepVolume) * static_cast<double>(repeatNum) *
                      static_cast<double>(ancCount);
    return vb::CSng(vb::FormatPlainValue(m3, "0.000"));
}

float GetRepeatPourBuga(const typBUGA_REPEATPOUR& rates, float tauR, float fixL, float freeL, std::uint8_t digFaiKind)
{
    const int bond = BondLengthClass(fixL);
    const std::uint8_t free = GetFreeLClass(freeL);
    if (bond < 0 || free == 0 || digFaiKind == 0 || digFaiKind > rsi_items::kLastRsiDiameterClass)
        return kNoSingle;
    const float v = rates.sglBuga[GetTauRClass(tauR)][static_cast<std::size_t>(bond)][free - 1u][digFaiKind - 1u];
    if (isNoSingle(v) || isNoSingle(rates.sglHosei))
        return kNoSingle;
    const float product = rates.sglHosei * v;
    return vb::CSng(vb::FormatPlainValue(product, "0.000"));
}

std::array<float, 7> GetRepeatPourSonmoSuryo(std::uint8_t productClass, const typPRICE_ANCINFO* common)
{
    std::array<float, 7> w{kNoSingle, kNoSingle, kNoSingle, kNoSingle, 1.0f, 1.0f, 1.0f};
    const int firstValue = productClass == kClassRSIFU ? 2 : productClass == kClassRSIKS ? 3 : 0;
    if (firstValue > 0 && common) {
        for (int i = 0; i < 4; ++i)
            w[static_cast<std::size_t>(i)] = common->value(firstValue + i);
    }
    return w;
}

// ---- the items ----------------------------------------------------------------------

void RodoRepeatPourRSI(clsRodoAnc& anc)
{
    anc.CurItem = rsi_items::kRsiItemRepeatPour;
    anc.ClearClassKingaku();
    const std::int16_t injections = anc.RepeatPourNum();
    const float volume = rsi_items::GetStepPourVolumeOf(anc, rsi_items::CommonRecord(anc));
    const float quantity = RepeatPourQuantity(anc.GetFixL(), anc.InjectionType(), volume, injections, anc.Row.AncCount);
    const float d = RoundOff(GetRepeatPourBuga(rsi_items::Rsi(anc).RepeatPour, anc.GetRSITauR(), anc.GetFixL(),
                                               anc.GetFreeL(), anc.Row.DigFaiKind),
                             0.001f);
    const Yen unitPrice = rsi_items::RepeatPourTankaRSI(anc, d);
    anc.CurItem = rsi_items::kRsiItemRepeatPour;
    const std::uint8_t freeClass = GetFreeLClass(anc.GetFreeL());
    const float days = DaysPerTableUnit(d, anc.Items.TableQty[rsi_items::kRsiItemRepeatPour]);
    anc.AddItemLine("注入回数：" + std::to_string(injections), quantity, unitPrice, FreeLClassText(freeClass), days,
                    kNoCode, {}, freeClass);
    KeepSlot(anc, rsi_items::kRsiSlotRepeatPour + freeClass, quantity, unitPrice, days);
}

void RodoAncRSI(clsRodoAnc& anc)
{
    int drilled = 0;
    for (std::uint8_t soil = 0; soil <= rsi_items::kLastPricedSoil; ++soil)
        drilled += rsi_items::RodoSakukouRSI(anc, soil);
    if (drilled == 0)
        rsi_items::AddEmptyItemLine(anc, rsi_items::kRsiItemDrilling, rsi_items::kRsiSlotDrilling);
    int grouted = 0;
    for (std::uint8_t soil = 0; soil <= rsi_items::kLastPricedSoil; ++soil)
        grouted += rsi_items::RodoTyuunyuuRSI(anc, soil);
    if (grouted == 0)
        rsi_items::AddEmptyItemLine(anc, rsi_items::kRsiItemGrouting, rsi_items::kRsiSlotGrouting);

    rsi_items::RodoPipeRSI(anc);
    RodoRepeatPourRSI(anc);
    rsi_items::RodoKouzaiRSI(anc);
    rsi_items::RodoKintyouRSI(anc);
    if (anc.IsIsetu())
        rsi_items::RodoIsetuRSI(anc);
    if (anc.IsAshiba())
        rsi_items::RodoAshibaRSI(anc);
    rsi_items::RodoZairyouItemRSI(anc);

    anc.CurItem = rsi_items::kRsiItemMisc;
    const typBUGA_ZAPPI& misc = rsi_items::Rsi(anc).Zappi;
    anc.Amounts.SlotKingaku[rsi_items::kRsiSlotMisc] = anc.CalcZappiByStep(misc);
    anc.CloseItemTable(1, misc, anc.Items.Tani[rsi_items::kRsiItemTotal], 1.0f, "", rsi_items::kRsiItemMisc);
}

void RegisterRSIItems(AnchorWorksHooks& hooks)
{
    hooks.Drivers[6] = &RodoAncRSI;
}

} // namespace tarvek::estimate

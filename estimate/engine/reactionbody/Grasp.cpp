#include "estimate/engine/reactionbody/Grasp.h"

#include "common/vb.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/PrecastInstall.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <array>

namespace tarvek::estimate::bodies {

std::string BasePlateSpec(float p, float pt)
{
    if (isNoSingle(p) || isNoSingle(pt))
        return {};
    return "BP" + vb::CStr(p * 100.0f) + vb::CStr(pt * 1000.0f);
}

std::string RcPlateSpec(float a, float t)
{
    if (isNoSingle(a) || isNoSingle(t))
        return {};
    return "RC-" + vb::CStr(a * 10.0f) + vb::CStr(t * 100.0f);
}

float RcVolumePerBody(float a, float t, float factor)
{
    return RoundOff(MulSgl(MulSgl3(a, a, t), factor), 0.001f);
}

float MeshFormPerBody(float a, float t, float factor)
{
    return RoundOff(MulSgl(MulByFour(a, t), factor), 0.001f);
}

float ForAllBodies(float perBody, float bodies)
{
    if (isNoSingle(perBody) || isNoSingle(bodies))
        return kNoSingle;
    return RoundOff(perBody * bodies, 0.001f);
}

float BasketDays(float weightKg, float outputT)
{
    if (isNoSingle(weightKg) || isNoSingle(outputT) || !(outputT > 0.0f) || weightKg < 0.0f)
        return kNoSingle;
    return RoundOff(weightKg / (outputT * 1000.0f), 0.001f);
}

namespace {

using anc_items::RateAt;

// The price-file code of the GRASP product: item (27, 1) and the one after it
// name the rebar-cage and wire-mesh materials.
constexpr std::int16_t kMtCodeGrasp = 27;

// The material of one body: part k (0 rebar cage, 1 wire-mesh form), with the
// mesh's own misc cost when its pair is based on material.
Yen PartsTankaGRASP(clsRodoFrame& frame, int k)
{
    const typPRICEINFO& info = frame.Prices();
    std::string name;
    std::string unit;
    if (const PricePosition first = FindItemIndex(info, kMtCodeGrasp, 1); first != 0) {
        if (const typPRICE_ITEM* item = anc_items::ItemAt(info, static_cast<PricePosition>(first + k))) {
            name = item->strName;
            unit = item->strTani;
        }
    }
    frame.ClearClassKingaku();
    const float q = RoundOff(frame.PartsPerUnit(k), 0.001f);
    const PricePosition row = frame.Base().AncPriceIndex;
    const Yen price = row != 0 ? frame.PriceColumn(row, k) : kNoYen;
    const typBUGA_ZAPPI& ami = frame.Rates().GRASP.ZappiAmi;
    if (k == 1) {
        frame.Base().AddAmt(2, 1, name, "", unit, q, price, kNoYen, "", kNoSingle, kNoSingle, -1, 0);
        frame.ClassKingaku[3] = CalcKingaku(q, price);
        if (ami.bytBase == 3 || ami.bytBase == 5 || ami.bytBase == 6) {
            frame.AddZappiAmt(2, ami, 3, frame.Items.Name[11]);
            frame.ClassKingaku[4] = frame.ZappiKingaku(ami);
        }
    } else {
        frame.Base().AddAmt(2, 0, name, "", unit, q, price, kNoYen, "", kNoSingle, kNoSingle, -1, 0);
        frame.ClassKingaku[1] = CalcKingaku(q, price);
    }
    frame.AddTotalAmt(2, frame.Items.Tani[frame.CurItemNo], static_cast<float>(frame.Items.TaniSuryo[frame.CurItemNo]),
                      "", 0);
    return frame.SumClassKingaku();
}

// Items 1 and 2: the materials of the step's bodies, without days.
void AddZairyouItemGRASP(clsRodoFrame& frame, int k)
{
    frame.CurItemNo = static_cast<std::uint8_t>(k + 1);
    frame.ClearClassKingaku();
    const Yen T = PartsTankaGRASP(frame, k);
    frame.AddItemAmt("", frame.StepAncNum, T, kNoYen, "", kDaysNotApplicable, -1);
    frame.ItemKingaku[frame.CurItemNo] = CalcKingaku(frame.StepAncNum, T);
}

// The labour of a work for its unit quantity U: the crew lines, their total,
// the class line "労務費" and ClassKingaku(1).
void AddWorkLabour(clsRodoFrame& frame, const typBUGA_RATE& work, float U)
{
    const Yen labour = frame.AddRoumuAmt(work, work.TaniName, U);
    frame.ClassKingaku[1] = CalcKingaku(U, labour);
    AddClassLine(frame, 1, work.Zappi, "労務費", work.TaniName, U, labour);
}

// The machines of a work for its unit quantity U.
void AddWorkMachines(clsRodoFrame& frame, const typBUGA_RATE& work, std::span<const int> machines,
                     std::span<const float> quantities, std::string_view unit, float perQty, float U)
{
    const Yen machine = frame.AddSonmoAmt(static_cast<int>(machines.size()) - 1, machines, quantities, unit, perQty);
    frame.ClassKingaku[2] = CalcKingaku(U, machine);
    AddClassLine(frame, 2, work.Zappi, "機械運転費・損料", unit, U, machine);
}

// Misc and total lines of a work stated per its unit quantity, the misc class
// amount and the price of one item unit.
Yen CloseWork(clsRodoFrame& frame, const typBUGA_RATE& work, std::string_view unit, float qty,
              std::string_view spec = {})
{
    frame.AddZappiTotalAmt(2, work.Zappi, unit, qty, spec, 0);
    frame.ClassKingaku[4] = frame.ZappiKingaku(work.Zappi);
    return ItemUnitPrice(frame);
}

// The item line of a work with its quantity, unit price and days per unit.
void AddWorkItem(clsRodoFrame& frame, std::string_view spec, float Q, Yen T, float D)
{
    frame.AddItemAmt(spec, Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[frame.CurItemNo] = CalcKingaku(Q, T);
    frame.ItemDay[frame.CurItemNo] = frame.CalcItemDay(Q, D);
}

// Items 3, 4 and 6: a work of labour only, one per body.
void AddPlaceItem(clsRodoFrame& frame, std::uint8_t item, const typBUGA_RATE& work, float dailyOutput)
{
    frame.CurItemNo = item;
    frame.ClearClassKingaku();
    frame.StepSuryo = frame.StepAncNum;
    AddWorkLabour(frame, work, TaniQuantity(work.TaniSuryo));
    const Yen T = CloseWork(frame, work, work.TaniName, static_cast<float>(work.TaniSuryo));
    AddWorkItem(frame, "", frame.StepAncNum, T, Reciprocal3(dailyOutput));
}

// Item 5: the steel bearing plate and its parts.
void AddPlateItemGRASP(clsRodoFrame& frame)
{
    const typBUGA_GRASP& g = frame.Rates().GRASP;
    const typBUGA_RATE& work = g.Plate;
    frame.CurItemNo = 5;
    const std::string spec = BasePlateSpec(frame.GetMainHorz(), frame.GetMainBP_t());
    frame.ClearClassKingaku();
    const float U = TaniQuantity(work.TaniSuryo);
    AddWorkLabour(frame, work, U);
    static constexpr std::array<int, 1> kCrane{1};
    const std::array<float, 1> craneQty{RateAt(work.Nouritsu, 0)};
    AddWorkMachines(frame, work, kCrane, craneQty, work.TaniName, U, U);
    static constexpr std::array<std::uint8_t, 8> kPlateParts{3, 4, 5, 6, 7, 8, 9, 10};
    const Yen parts = frame.AddPartsAmt(7, kPlateParts, work.TaniName);
    frame.ClassKingaku[3] = CalcKingaku(U, parts);
    AddClassLine(frame, 3, work.Zappi, "材料費", work.TaniName, U, parts);
    const Yen T = CloseWork(frame, work, work.TaniName, static_cast<float>(work.TaniSuryo));
    AddWorkItem(frame, spec, frame.StepAncNum, T, Reciprocal3(g.Sekouryou[2]));
}

// Item 7: the rebar cages, priced per kg of rebar work.
void AddBasketItemGRASP(clsRodoFrame& frame)
{
    const typBUGA_GRASP& g = frame.Rates().GRASP;
    const typBUGA_RATE& work = g.Basket;
    frame.CurItemNo = 7;
    frame.ClearClassKingaku();
    const float weight = frame.PartsPerUnit(0);
    const float kg = RoundOff(MulSgl(weight, RateAt(g.Hosei, 2)), 0.001f);
    const Yen labour = frame.AddRoumuAmt(work, "kg", 1000.0f);
    frame.ClassKingaku[1] = CalcKingaku(kg, labour);
    AddClassLine(frame, 1, work.Zappi, "労務費", "kg", kg, labour);
    static constexpr std::array<int, 1> kCrane{1};
    const std::array<float, 1> craneQty{RateAt(work.Nouritsu, 0)};
    AddWorkMachines(frame, work, kCrane, craneQty, "kg", 1000.0f, kg);
    const Yen T = CloseWork(frame, work, frame.Items.Tani[7], 1.0f);
    AddWorkItem(frame, "", frame.StepAncNum, T, BasketDays(weight, g.Sekouryou[4]));
}

// Item 8: the wire-mesh form of the step's bodies.
void AddWakuItemGRASP(clsRodoFrame& frame)
{
    const typBUGA_GRASP& g = frame.Rates().GRASP;
    const typBUGA_RATE& work = g.Waku;
    frame.CurItemNo = 8;
    frame.ClearClassKingaku();
    const float perBody = MeshFormPerBody(frame.GetMainVert(), frame.GetMainHeight(), RateAt(g.Hosei, 3));
    const float Q = ForAllBodies(perBody, frame.StepAncNum);
    AddWorkLabour(frame, work, TaniQuantity(work.TaniSuryo));
    const Yen T = CloseWork(frame, work, work.TaniName, static_cast<float>(work.TaniSuryo));
    AddWorkItem(frame, "", Q, T, Reciprocal3(g.Sekouryou[5]));
}

// Item 9: the sprayed RC bearing plates, concrete or mortar by the product's
// pour material.
void AddRCItemGRASP(clsRodoFrame& frame)
{
    const typBUGA_GRASP& g = frame.Rates().GRASP;
    const typBUGA_RATE& work = g.RC;
    frame.CurItemNo = 9;
    frame.ClearClassKingaku();
    const std::uint8_t kind = frame.ZairyouItemKind();
    const float a = frame.GetMainVert();
    const float t = frame.GetMainHeight();
    const std::string spec = RcPlateSpec(a, t);
    frame.ClearClassKingaku();
    const float perBody = RcVolumePerBody(a, t, RateAt(g.Hosei, kind == 1 ? 0 : 1));
    const float Q = ForAllBodies(perBody, frame.StepAncNum);

    const float U = TaniQuantity(work.TaniSuryo);
    AddWorkLabour(frame, work, U);
    static constexpr std::array<int, 6> kSprayers{2, 3, 4, 5, 6, 7};
    std::array<float, 6> sprayerQty{};
    for (std::size_t i = 0; i < sprayerQty.size(); ++i)
        sprayerQty[i] = RateAt(work.Nouritsu, static_cast<int>(i));
    AddWorkMachines(frame, work, kSprayers, sprayerQty, work.TaniName, U, U);
    const typPRICEINFO& info = frame.Prices();
    const PricePosition pour = frame.Base().PourPriceIndex;
    const Yen price = pour != 0 ? frame.PriceColumn(pour, kind - 1) : kNoYen;
    frame.ClassKingaku[3] = CalcKingaku(U, price);
    std::string material;
    if (const typPRICE_ITEM* item = anc_items::ItemAt(info, FindItemIndex(info, kMtCodePourMaterial, kind)))
        material = item->strName;
    AddClassLine(frame, 3, work.Zappi, "材料費", work.TaniName, U, price, material);
    const Yen T = CloseWork(frame, work, work.TaniName, static_cast<float>(work.TaniSuryo), spec);
    AddWorkItem(frame, spec, Q, T, Reciprocal3(g.Sekouryou[6]));
}

} // namespace

void RodoGRASP(clsRodoFrame& frame)
{
    const typBUGA_GRASP& g = frame.Rates().GRASP;
    AddZairyouItemGRASP(frame, 0);
    AddZairyouItemGRASP(frame, 1);
    AddPlaceItem(frame, 3, g.Pipe, g.Sekouryou[0]);
    AddPlaceItem(frame, 4, g.Base, g.Sekouryou[1]);
    AddPlateItemGRASP(frame);
    AddPlaceItem(frame, 6, g.Protect, g.Sekouryou[3]);
    AddBasketItemGRASP(frame);
    AddWakuItemGRASP(frame);
    AddRCItemGRASP(frame);
    frame.AddInputItemAmt(10);
    frame.CurItemNo = 11;
    frame.ItemKingaku[11] = frame.ItemZappiKingaku(g.ZappiItem);
    frame.AddUragomeAmt(g.ZappiItem, 11, 12, 13, 14);
}

void RegisterGrasp(FrameWorksHooks& hooks)
{
    hooks.Set(18, RodoGRASP);
}

} // namespace tarvek::estimate::bodies

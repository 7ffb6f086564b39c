#include "estimate/engine/reactionbody/Koala.h"

#include "common/vbformat.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/PrecastInstall.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <array>

namespace tarvek::estimate::bodies {

bool KoalaTypeKnown(std::int16_t stdd1)
{
    return stdd1 >= 1 && stdd1 <= 3;
}

bool KoalaSoilKnown(std::int16_t soil)
{
    return soil == 0 || soil == 1;
}

int KoalaOutputClass(std::int16_t stdd1)
{
    switch (stdd1) {
    case 1:
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

float KoalaDays(std::int16_t stdd1, float tableDays, float haul, float slope)
{
    if (isNoSingle(tableDays))
        return kNoSingle;
    if (stdd1 != 2)
        return tableDays;
    if (isNoSingle(haul) || isNoSingle(slope))
        return kNoSingle;
    const float f = slope * haul;
    return f * tableDays;
}

std::string KoalaRemark(std::int16_t stdd1, float haul, float slope)
{
    if (stdd1 != 2)
        return {};
    return "横持補正:" + vb::Format(haul, "0.0") + "　　勾配補正:" + vb::Format(slope, "0.0");
}

std::string KoalaKimenSpec(float plates, float vert, float horz, float area)
{
    if (plates == 1.0f)
        return vb::Format(vert, "0.0") + "×" + vb::Format(horz, "0.0");
    return vb::Format(area / 10.0f, "0.000") + "×10";
}

std::string KoalaSoilText(std::int16_t soil)
{
    return soil == 0 ? "礫質土、砂及び砂質土、粘性土" : "軟岩Ⅰ・Ⅱ";
}

namespace {

// Days per plate of the row's type, to 0.001.
float KoalaDaysOfRow(const clsRodoFrame& frame, const typBUGA_RATE& work)
{
    const float table = anc_items::RateAt(work.Nouritsu, KoalaOutputClass(frame.Stdd1()));
    return RoundOff(KoalaDays(frame.Stdd1(), table, frame.GetKoalaUnpan(), frame.GetKoalaKoubai()), 0.001f);
}

// One installation: the crew for the days of one plate and, for the types
// set without assembly, the rented machine for the table's days.
Yen SuetukeTankaKAL(clsRodoFrame& frame, const typBUGA_RATE& work, const std::string& remark)
{
    const float D = KoalaDaysOfRow(frame, work);
    const Yen labour = frame.AddRoumuAmt(work, "", kNoSingle);
    frame.ClassKingaku[1] = CalcKingaku(D, labour);
    AddClassLine(frame, 1, work.Zappi, "労務費", "日", D, labour, remark);
    if (frame.Stdd1() != 2) {
        const float x = RoundOff(anc_items::RateAt(work.Nouritsu, KoalaOutputClass(frame.Stdd1())), 0.001f);
        static constexpr std::array<int, 1> kMachine1{1};
        static constexpr std::array<float, 1> kOneDay{1.0f};
        const Yen machine = frame.AddSonmoAmt(0, kMachine1, kOneDay, "", kNoSingle);
        frame.ClassKingaku[2] = CalcKingaku(x, machine);
        AddClassLine(frame, 2, work.Zappi, "機械運転・賃料", "日", x, machine);
    }
    frame.AddZappiTotalAmt(2, work.Zappi, work.TaniName, static_cast<float>(work.TaniSuryo), "", 0);
    frame.ClassKingaku[4] = frame.ZappiKingaku(work.Zappi);
    return ItemUnitPrice(frame);
}

// Item 1. A plate type without an installation table is priced with no value.
void AddSuetukeItemKAL(clsRodoFrame& frame, const typBUGA_RATE* work)
{
    frame.CurItemNo = 1;
    frame.ClearClassKingaku();
    const std::string remark = KoalaRemark(frame.Stdd1(), frame.GetKoalaUnpan(), frame.GetKoalaKoubai());
    const float N = frame.StepAncNum;
    frame.StepSuryo = N;
    const Yen T = work ? SuetukeTankaKAL(frame, *work, remark) : kNoYen;
    const float D = work ? KoalaDaysOfRow(frame, *work) : kNoSingle;
    frame.AddItemAmt("", N, T, kNoYen, remark, D, -1);
    frame.ItemKingaku[1] = CalcKingaku(N, T);
    frame.ItemDay[1] = frame.CalcItemDay(N, D);
}

// Base shaping of one m^2: the crew per 100 m^2, misc cost and total.
Yen KimenTankaKAL(clsRodoFrame& frame, const typBUGA_RATE& kimen, const std::string& soilText)
{
    float divisor = 0.0f;
    const Yen labour = frame.AddRoumuAmtDiv(kimen, divisor, "m^2", 100.0f);
    frame.ClassKingaku[1] = CalcKingaku(100.0f, labour);
    AddClassLine(frame, 1, kimen.Zappi, "労務費", "m^2", 100.0f, labour, soilText);
    frame.AddZappiTotalAmt(2, kimen.Zappi, kimen.TaniName, static_cast<float>(kimen.TaniSuryo), "", 0);
    frame.ClassKingaku[4] = frame.ZappiKingaku(kimen.Zappi);
    return ItemUnitPrice(frame);
}

// Item 2: the row's base area, by soil. A soil code without a crew is priced
// with no value.
void AddKimenItemKAL(clsRodoFrame& frame, const typBUGA_RATE* kimen)
{
    frame.CurItemNo = 2;
    frame.ClearClassKingaku();
    const std::int16_t soil = frame.GetKoalaDoshitu();
    const std::string soilText = kimen ? KoalaSoilText(soil) : std::string();
    const float area = frame.GetKoalaKimenMenseki();
    const std::string spec = KoalaKimenSpec(frame.StepAncNum, frame.GetMainVert(), frame.GetMainHorz(), area);
    const float Q = area;
    const Yen T = kimen ? KimenTankaKAL(frame, *kimen, soilText) : kNoYen;
    const float daily = frame.Rates().KAL.KimenSekouryou[soil == 0 ? 0 : 1];
    const float D = kimen ? Reciprocal3(daily) : kNoSingle;
    frame.AddItemAmt(spec, Q, T, kNoYen, soilText, D, -1);
    frame.ItemKingaku[2] = CalcKingaku(Q, T);
    frame.ItemDay[2] = frame.CalcItemDay(Q, D);
}

} // namespace

void RodoKAL(clsRodoFrame& frame)
{
    const typBUGA_KAL& g = frame.Rates().KAL;
    const std::int16_t type = frame.Stdd1();
    const std::int16_t soil = frame.GetKoalaDoshitu();
    const typBUGA_RATE* work = !KoalaTypeKnown(type) ? nullptr : type == 2 ? &g.WorkB : &g.WorkA;
    const typBUGA_RATE* kimen = KoalaSoilKnown(soil) ? &g.Kimen[static_cast<std::size_t>(soil)] : nullptr;
    AddSuetukeItemKAL(frame, work);
    AddKimenItemKAL(frame, kimen);
    frame.AddProductAmt(1, frame.StepAncNum, 3);
    frame.AddInputItemAmt(4);
    frame.CurItemNo = 5;
    frame.ItemKingaku[5] = frame.ItemZappiKingaku(g.ZappiItem);
    frame.AddUragomeAmt(g.ZappiItem, 5, 6, 7, 8);
}

void RegisterKoala(FrameWorksHooks& hooks)
{
    hooks.Set(23, RodoKAL);
}

} // namespace tarvek::estimate::bodies

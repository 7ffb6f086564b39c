#include "estimate/engine/reactionbody/AnchorPanel.h"

#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/Grasp.h"
#include "estimate/engine/reactionbody/PrecastInstall.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <array>

namespace tarvek::estimate::bodies {

float SheetArea(float perPanel, float panels)
{
    if (isNoSingle(perPanel) || isNoSingle(panels))
        return kNoSingle;
    return perPanel * panels;
}

float PanelMachineDays(float perPanel)
{
    return RoundOff(perPanel, 0.001f);
}

namespace {

// The sheet is laid by labour categories 0 and 3, the panels set by 0, 1 and 2.
constexpr std::array<std::uint8_t, 9> kSheetCrew{1, 0, 0, 1, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 9> kPanelCrew{1, 1, 1, 0, 0, 0, 0, 0, 0};

// One m^2 of sheet: the crew per m^2, the sheet (part 2 of the product), misc
// cost and total.
Yen SheetTankaAPL(clsRodoFrame& frame)
{
    const typBUGA_RATE& sheet = frame.Rates().APL.Sheet;
    frame.SetRoumuFlagA(kSheetCrew);
    const Yen labour = frame.AddRoumuAmt(sheet, "m^2", 1.0f);
    frame.ClassKingaku[1] = CalcKingaku(1.0f, labour);
    AddClassLine(frame, 1, sheet.Zappi, "労務費", "m^2", 1.0f, labour);
    static constexpr std::array<std::uint8_t, 1> kSheetPart{2};
    const Yen material = frame.AddPartsAmt(0, kSheetPart, sheet.TaniName);
    const float U = TaniQuantity(sheet.TaniSuryo);
    frame.ClassKingaku[3] = CalcKingaku(U, material);
    AddClassLine(frame, 3, sheet.Zappi, "材料費", sheet.TaniName, U, material);
    frame.AddZappiTotalAmt(2, sheet.Zappi, sheet.TaniName, static_cast<float>(sheet.TaniSuryo), "", 0);
    frame.ClassKingaku[4] = frame.ZappiKingaku(sheet.Zappi);
    return ItemUnitPrice(frame);
}

void AddSheetItemAPL(clsRodoFrame& frame)
{
    frame.CurItemNo = 1;
    frame.ClearClassKingaku();
    const float Q = SheetArea(frame.GetSheetMenseki(), frame.StepAncNum);
    const Yen T = SheetTankaAPL(frame);
    const float D = Reciprocal3(frame.Rates().APL.SheetSekouryou);
    frame.AddItemAmt("", Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[1] = CalcKingaku(Q, T);
    frame.ItemDay[1] = frame.CalcItemDay(Q, D);
}

// One panel: the crew per panel and the machine days per panel, misc cost and
// total.
Yen SuetukeTankaAPL(clsRodoFrame& frame)
{
    const typBUGA_RATE& work = frame.Rates().APL.Work;
    frame.SetRoumuFlagA(kPanelCrew);
    const Yen labour = frame.AddRoumuAmt(work, "基", 1.0f);
    frame.ClassKingaku[1] = CalcKingaku(1.0f, labour);
    AddClassLine(frame, 1, work.Zappi, "労務費", "基", 1.0f, labour);
    static constexpr std::array<int, 1> kMachine1{1};
    const std::array<float, 1> days{PanelMachineDays(anc_items::RateAt(work.Nouritsu, 0))};
    const Yen machine = frame.AddSonmoAmt(0, kMachine1, days, "基", 1.0f);
    frame.ClassKingaku[2] = CalcKingaku(1.0f, machine);
    AddClassLine(frame, 2, work.Zappi, "機械運転・損料", "基", 1.0f, machine);
    frame.AddZappiTotalAmt(2, work.Zappi, work.TaniName, static_cast<float>(work.TaniSuryo), "", 0);
    frame.ClassKingaku[4] = frame.ZappiKingaku(work.Zappi);
    return ItemUnitPrice(frame);
}

void AddSuetukeItemAPL(clsRodoFrame& frame)
{
    frame.CurItemNo = 2;
    frame.ClearClassKingaku();
    const float N = frame.StepAncNum;
    frame.StepSuryo = N;
    const Yen T = SuetukeTankaAPL(frame);
    const float D = Reciprocal3(frame.Rates().APL.SetSekouryou);
    frame.AddItemAmt("", N, T, kNoYen, "", D, -1);
    frame.ItemKingaku[2] = CalcKingaku(N, T);
    frame.ItemDay[2] = frame.CalcItemDay(N, D);
}

} // namespace

void RodoAPL(clsRodoFrame& frame)
{
    if (frame.GetIsAPLSheetRodo())
        AddSheetItemAPL(frame);
    AddSuetukeItemAPL(frame);
    frame.AddProductAmt(1, frame.StepAncNum, 3);
    frame.AddInputItemAmt(4);
    const typBUGA_ZAPPI& misc = frame.Rates().APL.ZappiItem;
    frame.CurItemNo = 5;
    frame.ItemKingaku[5] = frame.ItemZappiKingaku(misc);
    frame.AddUragomeAmt(misc, 5, 6, 7, 8);
}

void RegisterAnchorPanel(FrameWorksHooks& hooks)
{
    hooks.Set(27, RodoAPL);
}

} // namespace tarvek::estimate::bodies

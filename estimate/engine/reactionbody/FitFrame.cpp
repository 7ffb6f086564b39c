#include "estimate/engine/reactionbody/FitFrame.h"

#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/Grasp.h"
#include "estimate/engine/reactionbody/PrecastInstall.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <array>

namespace tarvek::estimate::bodies {

float FitConcreteVolume(float perFrame, float frames)
{
    return ForAllBodies(perFrame, frames);
}

namespace {

// One m^3 of concrete placing: crew and pump per the placing's unit quantity,
// the concrete material, misc cost and total.
Yen ConTankaFF(clsRodoFrame& frame)
{
    const typBUGA_FF& g = frame.Rates().FF;
    const typBUGA_RATE& con = g.Con;
    const float U2 = TaniQuantity(con.TaniSuryo);
    const Yen labour = frame.AddRoumuAmt(con, con.TaniName, U2);
    frame.ClassKingaku[1] = CalcKingaku(U2, labour);
    AddClassLine(frame, 1, con.Zappi, "労務費", con.TaniName, U2, labour);

    static constexpr std::array<int, 1> kPump{2};
    const std::array<float, 1> hours{RoundOff(anc_items::RateAt(con.Nouritsu, 0), 0.001f)};
    const Yen machine = frame.AddSonmoAmt(0, kPump, hours, con.TaniName, U2);
    frame.ClassKingaku[2] = CalcKingaku(U2, machine);
    AddClassLine(frame, 2, con.Zappi, "機械運転・損料", con.TaniName, U2, machine);

    frame.AddZairyouAmt(con, anc_items::RateAt(g.ConZairyou, 0));
    frame.AddZappiTotalAmt(2, con.Zappi, con.TaniName, static_cast<float>(con.TaniSuryo), "", 0);
    frame.ClassKingaku[4] = frame.ZappiKingaku(con.Zappi);
    return ItemUnitPrice(frame);
}

// Item 2: the concrete of the step's frames, by the volume per frame of the
// product's standard.
void AddConItemFF(clsRodoFrame& frame)
{
    frame.CurItemNo = 2;
    frame.ClearClassKingaku();
    const typPRICEINFO& info = frame.Prices();
    const PricePosition stdd = frame.Base().AncInfoStddIndex;
    const float perFrame = stdd >= 1 && stdd <= info.usrAncInfo.count() ? info.usrAncInfo(stdd).value(1) : kNoSingle;
    const float Q = FitConcreteVolume(perFrame, frame.StepAncNum);
    const Yen T = ConTankaFF(frame);
    const float D = Reciprocal3(frame.Rates().FF.ConSekouryou);
    frame.AddItemAmt("", Q, T, kNoYen, "", D, -1);
    frame.ItemKingaku[2] = CalcKingaku(Q, T);
    frame.ItemDay[2] = frame.CalcItemDay(Q, D);
}

} // namespace

void RodoFF(clsRodoFrame& frame)
{
    const InstallFamily& family = *FindInstallFamily(14);
    const InstallRates rates = family.rates(frame.Rates(), frame.CurFrame);
    AddInstallItem(frame, family, rates);
    AddConItemFF(frame);
    frame.AddProductAmt(1, frame.StepAncNum, family.productItem);
    frame.AddInputItemAmt(family.userItem);
    frame.CurItemNo = family.miscItem;
    frame.ItemKingaku[family.miscItem] = frame.ItemZappiKingaku(rates.zappiItem);
    frame.AddUragomeAmt(rates.zappiItem, 5, 6, 7, 8);
}

void RegisterFitFrame(FrameWorksHooks& hooks)
{
    hooks.Set(14, RodoFF);
}

} // namespace tarvek::estimate::bodies

#include "estimate/engine/reactionbody/PrecastInstall.h"

#include "common/vb.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basDirOrov.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/reactionbody/SiteCast.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <array>

namespace tarvek::estimate::bodies {

float NouritsuAt(const typBUGA_RATE& work, int k)
{
    return anc_items::RateAt(work.Nouritsu, k);
}

float InstallDays(float out, float corr)
{
    if (isNoSingle(out) || isNoSingle(corr))
        return kNoSingle;
    const float x = (corr + 1.0f) * out;
    if (!(x > 0.0f))
        return kNoSingle;
    return RoundOff(1.0f / x, 0.001f);
}

int OutputClassPC(std::int16_t frameNo, std::int16_t stdd1)
{
    return FrameShapeGroup(frameNo, stdd1);
}

int OutputClassPUC(std::int16_t stdd1)
{
    return stdd1 == -1 ? 0 : stdd1;
}

int OutputClassFFU(std::int16_t stdd1, float vert)
{
    const bool sized = !isNoSingle(vert);
    switch (stdd1) {
    case 1:
        return 1;
    case 2:
        if (sized && vert <= 1.6f)
            return 2;
        if (sized && vert <= 1.9f)
            return 3;
        if (sized && vert <= 2.4f)
            return 4;
        return 0;
    case 3:
        return 5;
    case 4:
        if (sized && vert <= 1.8f)
            return 6;
        if (sized && vert <= 1.9f)
            return 7;
        if (sized && vert <= 2.0f)
            return 8;
        return 0;
    default:
        return 0;
    }
}

int OutputClassACR(std::int16_t stdd1, std::int16_t stdd2)
{
    if (stdd1 == 1)
        return stdd2;
    if (stdd1 == 2)
        return stdd2 + 13;
    return 0;
}

KtbClass OutputClassKTB(std::int16_t stdd1, std::int16_t stdd2)
{
    switch (stdd1) {
    case 1:
        return {false, 0, true};
    case 2:
        return {false, 1, true};
    case 3:
        return {false, stdd2 <= 14 ? 2 : 3, true};
    case 4:
        return {true, 0, true};
    default:
        return {false, 0, false};
    }
}

int OutputClassRCC(std::int16_t stdd1)
{
    return stdd1 == 2 ? 1 : 0;
}

float NouritsuKIT(const typBUGA_RATE& work, float plateWidth)
{
    if (plateWidth == 0.0f)
        return kNoSingle;
    if (plateWidth < 0.3f)
        return NouritsuAt(work, 2);
    if (plateWidth < 0.5f)
        return NouritsuAt(work, 1);
    return NouritsuAt(work, 0);
}

float NouritsuDSC(const typBUGA_RATE& work, float horz)
{
    if (horz == 1.35f)
        return NouritsuAt(work, 0);
    if (horz == 1.75f)
        return NouritsuAt(work, 1);
    if (horz == 2.25f)
        return NouritsuAt(work, 2);
    return 0.0f;
}

float NouritsuESCON(const typBUGA_RATE& work, float plateWidth)
{
    if (plateWidth == 0.0f)
        return kNoSingle;
    if (plateWidth < 1.0f)
        return NouritsuAt(work, 0);
    if (plateWidth < 1.5f)
        return NouritsuAt(work, 1);
    return NouritsuAt(work, 2);
}

Yen PucRoyalty(float plates, Yen platePrice, float ratePercent, bool priced)
{
    if (!priced)
        return 0;
    if (isNoSingle(plates) || isNoYen(platePrice) || isNoSingle(ratePercent))
        return kNoYen;
    return HalfEvenYen(static_cast<double>(plates) * static_cast<double>(platePrice) *
                       static_cast<double>(ratePercent) / 100.0);
}

std::string PucRoyaltyRemark(float ratePercent)
{
    if (isNoSingle(ratePercent))
        return {};
    return "受圧板価格の" + vb::CStr(ratePercent) + "%";
}

// ---- the family table -------------------------------------------------------------------

namespace {

// The coefficient of the class "20 枚以上 30 枚未満": the estimate is stated per
// 10 m of construction length, so the rate editor fixes that class.
float CorrAt(const float* corr, std::size_t count, std::size_t entry)
{
    return entry < count ? corr[entry] : kNoSingle;
}

template <class Group> InstallRates Rates(const Group& g, float days)
{
    InstallRates r;
    r.work = &g.Work;
    r.crew = &g.Work.Hensei;
    r.days = days;
    r.zappiItem = g.ZappiItem;
    return r;
}

// Days of the corrected installations of one output class.
template <class Group> float CorrectedDays(const Group& g, float out, std::size_t corrEntry)
{
    return InstallDays(out, CorrAt(g.SetCorr.data(), g.SetCorr.size(), corrEntry));
}

InstallRates RatesPC(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    InstallRates r = Rates(d.PC, CorrectedDays(d.PC, NouritsuAt(d.PC.Work, OutputClassPC(row.intNo, row.intStdd1)), 1));
    r.tokkyo = d.PC.Tokkyo;
    return r;
}

InstallRates RatesPUC(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    InstallRates r = Rates(d.PUC, CorrectedDays(d.PUC, NouritsuAt(d.PUC.Work, OutputClassPUC(row.intStdd1)), 1));
    r.tokkyo = d.PUC.Tokkyo;
    return r;
}

InstallRates RatesFF(const typBUGA_DATA& d, const typCOND_FRAME&)
{
    // The standard does not choose the output: every Fit frame takes entry 0.
    return Rates(d.FF, CorrectedDays(d.FF, NouritsuAt(d.FF.Work, 0), 1));
}

InstallRates RatesFFU(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    // No correction: one plate a day at the output of its class.
    const float out = NouritsuAt(d.FFU.Work, OutputClassFFU(row.intStdd1, row.usrMainSize.sglVert));
    return Rates(d.FFU, RoundOff(Reciprocal3(out), 0.001f));
}

InstallRates RatesKTB(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    const KtbClass c = OutputClassKTB(row.intStdd1, row.intStdd2);
    const typBUGA_RATE& crewWork = c.work4 ? d.KTB.Work4 : d.KTB.Work;
    InstallRates r = Rates(d.KTB, c.priced ? CorrectedDays(d.KTB, NouritsuAt(crewWork, c.k), 1) : 0.0f);
    r.crew = &crewWork.Hensei;
    return r;
}

InstallRates RatesACR(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    return Rates(d.ACR, CorrectedDays(d.ACR, NouritsuAt(d.ACR.Work, OutputClassACR(row.intStdd1, row.intStdd2)), 2));
}

InstallRates RatesGET(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    return Rates(d.GET, CorrectedDays(d.GET, NouritsuAt(d.GET.Work, row.intStdd2), 1));
}

template <typBUGA_PLATE typBUGA_DATA::*Group>
InstallRates RatesByStandard(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    const typBUGA_PLATE& g = d.*Group;
    return Rates(g, CorrectedDays(g, NouritsuAt(g.Work, OutputClassRCC(row.intStdd1)), 1));
}

template <typBUGA_PLATE typBUGA_DATA::*Group> InstallRates RatesByWidth(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    const typBUGA_PLATE& g = d.*Group;
    return Rates(g, CorrectedDays(g, NouritsuKIT(g.Work, row.sngPlateW), 1));
}

InstallRates RatesDSC(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    return Rates(d.DSC, CorrectedDays(d.DSC, NouritsuDSC(d.DSC.Work, row.usrMainSize.sglHorz), 1));
}

InstallRates RatesESCON(const typBUGA_DATA& d, const typCOND_FRAME& row)
{
    return Rates(d.ESCON, CorrectedDays(d.ESCON, NouritsuESCON(d.ESCON.Work, row.sngPlateW), 1));
}

// kind, rates, material part, product item, royalty, user item, misc item,
// standard texts on the installation line.
constexpr InstallFamily kFamilies[] = {
    {12, RatesPC, 0, 2, Royalty::OnItems, 4, 5, false},
    {13, RatesPUC, 0, 2, Royalty::OnPlatePrice, 4, 5, false},
    {14, RatesFF, 2, 3, Royalty::None, 4, 5, false},
    {17, RatesFFU, 1, 0, Royalty::None, 2, 3, true},
    {19, RatesKTB, 0, 2, Royalty::None, 3, 4, false},
    {21, RatesACR, 0, 2, Royalty::None, 3, 4, false},
    {22, RatesGET, 0, 2, Royalty::None, 3, 4, false},
    {24, RatesByStandard<&typBUGA_DATA::RCC>, 0, 2, Royalty::None, 3, 4, false},
    {25, RatesByWidth<&typBUGA_DATA::KIT>, 0, 2, Royalty::None, 3, 4, false},
    {26, RatesDSC, 0, 2, Royalty::None, 3, 4, false},
    {29, RatesByWidth<&typBUGA_DATA::AS>, 0, 2, Royalty::None, 3, 4, false},
    {30, RatesByStandard<&typBUGA_DATA::ASRC>, 0, 2, Royalty::None, 3, 4, false},
    {31, RatesESCON, 0, 2, Royalty::None, 3, 4, false},
};

} // namespace

const InstallFamily* FindInstallFamily(std::uint8_t rodoKind)
{
    for (const InstallFamily& f : kFamilies) {
        if (f.rodoKind == rodoKind)
            return &f;
    }
    return nullptr;
}

// ---- lines the families share -------------------------------------------------------------

void AddClassLine(clsRodoFrame& frame, std::uint8_t costClass, const typBUGA_ZAPPI& zappi, std::string_view name,
                  std::string_view unit, float quantity, Yen price, std::string_view remark)
{
    frame.Base().AddAmt(2, IsInZappiBase(zappi, costClass), name, "", unit, quantity, price, kNoYen, remark, kNoSingle,
                        kNoSingle, -1, 0);
}

float TaniQuantity(std::int16_t taniSuryo)
{
    if (taniSuryo <= 0)
        return kNoSingle;
    return RoundOff(static_cast<float>(taniSuryo), 0.001f);
}

Yen ItemUnitPrice(const clsRodoFrame& frame)
{
    const float perQty = static_cast<float>(frame.Items.TaniSuryo[frame.CurItemNo]);
    return DivRound(Divisor(perQty), YenAmount(frame.SumClassKingaku()));
}

// ---- the installation item and the handler -----------------------------------------------

namespace {

// The unit price of one installation and its breakdown lines: crew and
// machine for the days of one installation, the product part where the
// family has one, misc cost and total per the work's unit quantity.
Yen InstallTanka(clsRodoFrame& frame, const InstallFamily& family, const InstallRates& rates)
{
    const typBUGA_RATE& work = *rates.work;
    const float D = rates.days;
    // The crew of the row; misc pair, unit quantity and text stay the work's.
    typBUGA_RATE crew = work;
    crew.Hensei = *rates.crew;
    const Yen labour = frame.AddRoumuAmt(crew, "", kNoSingle);
    frame.ClassKingaku[1] = CalcKingaku(D, labour);
    AddClassLine(frame, 1, work.Zappi, "労務費", "日", D, labour);

    static constexpr std::array<int, 1> kMachine1{1};
    static constexpr std::array<float, 1> kOneDay{1.0f};
    const Yen machine = frame.AddSonmoAmt(0, kMachine1, kOneDay, "", kNoSingle);
    frame.ClassKingaku[2] = CalcKingaku(D, machine);
    AddClassLine(frame, 2, work.Zappi, "機械運転・損料", "日", D, machine);

    if (family.materialPart != 0) {
        const std::array<std::uint8_t, 1> parts{family.materialPart};
        const Yen material = frame.AddPartsAmt(0, parts, work.TaniName);
        const float U = TaniQuantity(work.TaniSuryo);
        frame.ClassKingaku[3] = CalcKingaku(U, material);
        AddClassLine(frame, 3, work.Zappi, "材料費", work.TaniName, U, material);
    }

    frame.AddZappiTotalAmt(2, work.Zappi, work.TaniName, static_cast<float>(work.TaniSuryo), "", 0);
    frame.ClassKingaku[4] = frame.ZappiKingaku(work.Zappi);
    return ItemUnitPrice(frame);
}

// Item 3 of PC and PUC: the patent royalty.
void AddTokkyoItem(clsRodoFrame& frame, const InstallFamily& family, const InstallRates& rates)
{
    frame.CurItemNo = 3;
    if (family.royalty == Royalty::OnItems) {
        frame.ItemKingaku[3] = frame.ItemZappiKingaku(rates.tokkyo);
        frame.AddZappiAmt(1, rates.tokkyo, 3, frame.Items.Name[3]);
        return;
    }
    const PricePosition row = frame.Base().AncPriceIndex;
    const float rate = rates.tokkyo.sglRitu;
    const Yen amount = PucRoyalty(frame.StepAncNum, row != 0 ? frame.PriceColumn(row, 0) : kNoYen, rate, row != 0);
    frame.Base().AddAmt(1, 0, frame.Items.Name[3], "", "式", 1.0f, kNoYen, amount, PucRoyaltyRemark(rate),
                        kDaysNotApplicable, kNoSingle, -1, 3);
    frame.ItemKingaku[3] = CalcKingaku(1.0f, amount);
}

} // namespace

void AddInstallItem(clsRodoFrame& frame, const InstallFamily& family, const InstallRates& rates)
{
    frame.CurItemNo = 1;
    frame.ClearClassKingaku();
    const float N = frame.StepAncNum;
    frame.StepSuryo = N;
    const Yen T = InstallTanka(frame, family, rates);
    const float D = rates.days;
    std::string spec;
    std::string remark;
    if (family.standardTexts) {
        spec = frame.StddName(frame.Base().AncStddIndex);
        remark = FrameShapeName(frame.GetNo(), frame.Stdd1());
    }
    frame.AddItemAmt(spec, N, T, kNoYen, remark, D, -1);
    frame.ItemKingaku[1] = CalcKingaku(N, T);
    frame.ItemDay[1] = frame.CalcItemDay(N, D);
}

void RodoInstall(clsRodoFrame& frame)
{
    const InstallFamily* family = FindInstallFamily(frame.Base().RodoKind);
    if (family == nullptr)
        return;
    const InstallRates rates = family->rates(frame.Rates(), frame.CurFrame);
    AddInstallItem(frame, *family, rates);
    if (family->productItem != 0)
        frame.AddProductAmt(1, frame.StepAncNum, family->productItem);
    if (family->royalty != Royalty::None)
        AddTokkyoItem(frame, *family, rates);
    frame.AddInputItemAmt(family->userItem);
    const std::uint8_t misc = family->miscItem;
    frame.CurItemNo = misc;
    frame.ItemKingaku[misc] = frame.ItemZappiKingaku(rates.zappiItem);
    frame.AddUragomeAmt(rates.zappiItem, misc, misc + 1, misc + 2, misc + 3);
}

void RegisterPrecastInstall(FrameWorksHooks& hooks)
{
    for (const InstallFamily& f : kFamilies) {
        if (f.rodoKind != 14)
            hooks.Set(f.rodoKind, RodoInstall);
    }
}

} // namespace tarvek::estimate::bodies

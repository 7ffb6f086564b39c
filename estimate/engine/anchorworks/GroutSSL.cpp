#include "estimate/engine/anchorworks/GroutSSL.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"

#include <initializer_list>
#include <string>

namespace tarvek::estimate::ssl {

// Helpers of this file, named apart so that a unity build never meets another
// file's helper of the same name.
namespace grout_ssl_impl {

constexpr double kPi = 3.1415927;

// The cross-section (m^2) of a hole of the diameter in mm.
double area(double diameterMm)
{
    const double r = diameterMm / 1000.0 / 2.0;
    return kPi * r * r;
}

bool anyMissing(std::initializer_list<float> values)
{
    for (float v : values) {
        if (isNoSingle(v))
            return true;
    }
    return false;
}

} // namespace grout_ssl_impl

float GetKakukouDiameter(std::int16_t product, std::int16_t stdd1)
{
    if (product == kProductSSLM)
        return stdd1 == 1 ? 146.0f : 170.0f;
    if (product == kProductSSLP)
        return stdd1 == 1 ? 300.0f : 400.0f;
    return 0.0f;
}

float GetKakukouLength(std::int16_t product, std::int16_t stdd1)
{
    if (product == kProductSSLM)
        return stdd1 == 1 ? 1.2f : 1.3f;
    if (product == kProductSSLP)
        return 1.0f;
    return 0.0f;
}

float GroutVolumeSSL(const GroutHoleSSL& hole)
{
    using grout_ssl_impl::anyMissing;
    const bool packer = hole.packer != 1.0f;
    const bool hose = hole.hose != 1.0f;
    const bool family = hole.product == kProductSSL || hole.product == kProductQSA || hole.product == kProductSSLM ||
                        hole.product == kProductSSLP;
    if (!family)
        return 0.0f;
    if (hole.digFaiSize <= 0)
        return kNoSingle;
    // The choices the product's formula asks for must be known.
    const bool asksPacker = hole.product == kProductSSL || hole.product == kProductQSA;
    const bool asksHose =
        hole.product == kProductSSLM || hole.product == kProductSSLP || (hole.product == kProductSSL && packer);
    if ((asksPacker && isNoSingle(hole.packer)) || (asksHose && isNoSingle(hole.hose)))
        return kNoSingle;

    const double a = grout_ssl_impl::area(hole.digFaiSize);
    const double lh = hole.holeLength;
    const double la = hole.anchorLength;
    const double lf = hole.freeLength;
    const double h = hole.closureLength;
    const double k0 = hole.k0;
    const double k1 = hole.k1;
    const double enlarged = grout_ssl_impl::area(GetKakukouDiameter(hole.product, hole.stdd1)) *
                            static_cast<double>(GetKakukouLength(hole.product, hole.stdd1));

    double v = 0.0;
    switch (hole.product) {
    case kProductSSL:
    case kProductQSA:
        // The QSA anchor has no secondary-injection hose: its packer alone
        // decides, as the SSL anchor's packer without hose.
        if (!packer) {
            if (anyMissing({hole.holeLength, hole.k0}))
                return kNoSingle;
            v = a * lh * k0;
        } else if (hole.product == kProductSSL && hose) {
            if (anyMissing({hole.holeLength, hole.k0, hole.k1}))
                return kNoSingle;
            v = a * k1 + a * (lh - 1.0) * k0;
        } else {
            if (anyMissing({hole.anchorLength, hole.freeLength, hole.k0, hole.k1}))
                return kNoSingle;
            v = a * k1 + a * (la - lf) * k0;
        }
        break;
    case kProductSSLM:
        if (anyMissing({hole.closureLength, hole.k0, hole.k1}))
            return kNoSingle;
        if (!hose) {
            v = enlarged * k0 + a * k0 + a * h * k1;
        } else {
            if (anyMissing({hole.holeLength, hole.anchorLength, hole.freeLength}))
                return kNoSingle;
            v = enlarged * k0 + a * (lh - (la - lf)) * k0 + a * h * k1;
        }
        break;
    default: // SSL-P: the enlarged hole and the closure at the packer surcharge
        if (anyMissing({hole.closureLength, hole.k1}))
            return kNoSingle;
        if (!hose) {
            v = enlarged * k1 + a * h * k1;
        } else {
            if (anyMissing({hole.holeLength, hole.anchorLength, hole.freeLength, hole.k0}))
                return kNoSingle;
            v = enlarged * k1 + a * (lh - (la - lf) - 1.0) * k0 + a * h * k1;
        }
        break;
    }
    return RoundOff(vb::CSng(v), 0.001f);
}

float GetTyuunyuuBugaSSL(float output)
{
    if (!(output > 0.0f))
        return kNoSingle;
    return vb::CSng(1.0 / static_cast<double>(output));
}

float GetResultCementNeriageRyo(float KonwaHijyuu, std::int16_t WPerC)
{
    if (!(KonwaHijyuu > 0.0f))
        return kNoSingle;
    // Litres of admixture per bag (1 % of 25 kg at its gravity), of water per
    // bag (an Integer product, as the ratio is kept), and 7.9 litres of
    // cement per bag of 25 kg at gravity 3.15.
    const float admixture = RoundOff(vb::CSng(0.25 / static_cast<double>(KonwaHijyuu)), 0.01f);
    const int water = static_cast<int>(WPerC) * 25;
    if (water < -32768 || water > 32767)
        throw VbError(VbError::kOverflow, "Overflow");
    const double litresPerBag = static_cast<double>(water) / 100.0 + static_cast<double>(admixture) + 7.9;
    if (litresPerBag == 0.0)
        return kNoSingle;
    return RoundOff(vb::CSng(1000.0 / litresPerBag), 0.01f);
}

float GetResultKonwaRyo(float Neriage)
{
    if (isNoSingle(Neriage))
        return kNoSingle;
    return RoundOff(vb::CSng(static_cast<double>(Neriage) * 25.0 * 0.01), 0.01f);
}

// ---- The grouting item ------------------------------------------------------------------

GroutHoleSSL GroutHoleOf(clsRodoAnc& anc)
{
    const typBUGA_VALSET& g = anc.Rates().AncA5.Chunyu;
    const typPRICEINFO& info = anc.Prices();
    GroutHoleSSL hole;
    hole.product = anc.GetNo();
    hole.stdd1 = anc.GetStdd1();
    hole.digFaiSize = anc.Row.DigFaiSize;
    hole.holeLength = anc.Row.DigLenAll;
    hole.anchorLength = anc.Row.AncLen;
    hole.freeLength = anc.GetFreeL();
    hole.closureLength = anc.GetHeisoku();
    // Entry 2 of each surcharge row: row 0 the anchorage and free length, row
    // 1 the packer.
    const typBUGA_VAL* k0 = anc_items::EntryAt(g.Warimashi, 0);
    const typBUGA_VAL* k1 = anc_items::EntryAt(g.Warimashi, 1);
    hole.k0 = k0 ? anc_items::RateAt(*k0, 2) : kNoSingle;
    hole.k1 = k1 ? anc_items::RateAt(*k1, 2) : kNoSingle;
    const PricePosition common = anc.Base().AncInfoCommIndex;
    if (common >= 1 && common <= info.usrAncInfo.count()) {
        hole.packer = info.usrAncInfo(common).value(2);
        hole.hose = info.usrAncInfo(common).value(4);
    } else {
        hole.packer = kNoSingle;
        hole.hose = kNoSingle;
    }
    return hole;
}

Yen TyuunyuuZairyouTanka(clsRodoAnc& anc)
{
    const typPRICEINFO& info = anc.Prices();
    clsRodoBase& base = anc.Base();
    const PricePosition cementRow = FindItemIndex(info, kMtCodePourMaterial, 5);
    const typPRICE_ITEM* cement = anc_items::ItemAt(info, cementRow);
    const typPRICE_ITEM* admixture = cementRow != 0 ? anc_items::ItemAt(info, cementRow + 1) : nullptr;
    const PricePosition prices = FindPriceIndex(info, kMtCodePourMaterial, 0, 0);
    anc.ClearSubKingaku();

    const float bags = GetResultCementNeriageRyo(kAdmixtureGravity, kWaterCementRatio);
    const float admixtureKg = GetResultKonwaRyo(bags);
    const Yen cementPrice = anc_items::PriceAt(info, prices, 5);
    const Yen admixturePrice = anc_items::PriceAt(info, prices, 6);
    base.AddAmt(3, 0, cement ? cement->strName : std::string(), "普通ポルトランド 25kg/袋",
                cement ? cement->strTani : std::string(), bags, cementPrice, kNoYen,
                "W/C=" + std::to_string(kWaterCementRatio) + "%,比重=3.15", kNoSingle, kNoSingle, -1, 0);
    anc.Amounts.SubKingaku[1] = CalcKingaku(bags, cementPrice);
    base.AddAmt(3, 0, admixture ? admixture->strName : std::string(), {},
                admixture ? admixture->strTani : std::string(), admixtureKg, admixturePrice, kNoYen,
                "セメント重量の1%,比重=" + vb::Format(kAdmixtureGravity, "0.0"), kNoSingle, kNoSingle, -1, 0);
    anc.Amounts.SubKingaku[2] = CalcKingaku(admixtureKg, admixturePrice);
    anc.AddTotalLine(3, "m^3", 1.0f, {}, 0);
    return anc.SumSubKingaku();
}

void RodoTyuunyuuSSL(clsRodoAnc& anc)
{
    constexpr std::uint8_t kItem = 6;
    anc.CurItem = kItem;
    const typBUGA_VALSET& g = anc.Rates().AncA5.Chunyu;
    const float volume = GroutVolumeSSL(GroutHoleOf(anc));
    const float quantity = RoundOff(MulSgl(volume, anc.Row.AncCount), 0.001f);

    anc_items::ItemTable t;
    t.zappi = g.Zappi;
    t.labour = true;
    t.days = RoundOff(GetTyuunyuuBugaSSL(g.sglNouritsu), 0.001f);
    t.crew = &g.Hensei;
    t.materialPrice = [&anc] { return TyuunyuuZairyouTanka(anc); };
    // The grout mix is priced from the price data alone.
    t.materialKey = 0;
    t.materialName = "注入材料";
    t.materialUnit = g.Per.strTani;
    const float materialQty = static_cast<float>(g.Per.intPer);
    t.materialQty = RoundOff(materialQty, 0.001f);
    t.unit = anc.Items.Tani[kItem];
    t.tableQty = TableQty(anc, kItem);
    const Yen price = anc_items::BuildItemTable(anc, t);

    std::string remarks;
    std::string spec;
    const std::int16_t product = anc.GetNo();
    if (anc.Base().WithItem() != 0) {
        if (product == kProductSSLM || product == kProductSSLP)
            remarks = "拡孔径=φ" + SglToStr(GetKakukouDiameter(product, anc.GetStdd1()));
        spec = DigFaiName(anc.Row.DigFaiKind);
    }
    anc_items::AddItemWithSlot(anc, anc.Items.SlotMap[kItem - 1], spec, quantity, price, remarks,
                               DaysPerUnit(t.days, materialQty), -1);
}

} // namespace tarvek::estimate::ssl

#include "estimate/engine/anchorworks/ProductParts.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsRodoBase.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace tarvek::estimate {

namespace part_kit {

bool partHasValue(float v)
{
    return !isNoSingle(v);
}

// a - b with the marker: either missing gives no value.
float partMinus(float a, float b)
{
    return partHasValue(a) && partHasValue(b) ? a - b : kNoSingle;
}

// The smallest whole number not below x (RoundUpDigits with one digit).
float partCeil(double x)
{
    return vb::CSng(RoundUpDigits(x, 1));
}

// trunc(x / 2 + 0.49): the pairs of one-metre holes of a length.
float holePairsOf(float length)
{
    const float half = length / 2.0f;
    return RoundDown(vb::CSng(static_cast<double>(half) + 0.49), 1.0f);
}

PartQuantity partQty(float q, std::string spec = {}, std::string remarks = {})
{
    return PartQuantity{q, std::move(spec), std::move(remarks)};
}

// Whole millimetres of a length in metres as the texts write them.
std::string plateMmText(float metres)
{
    return vb::CStr(metres * 1000.0f);
}

const char kSslSteelWireRemark[] = "鋼線長=1.0m";
const char kSslDensityRemark[] = "比重=7.85";

// A choice of the material-information editor counts as made when its value
// is not exactly 1 ("なし", "使用しない", "計上しない" are stored as 1).
bool infoChoiceMade(float v)
{
    return v != 1.0f;
}

// The RSI parts both anchors share (the hole and free-length parts 10..19):
// n pairs of holes along the bond length, m along the free length.
PartQuantity rsiHoleParts(std::uint8_t part, const PartInputs& in)
{
    const float lb = in.row.sglFixL;
    const float lf = in.row.sglFreeL;
    const bool typeA = in.injectionType == 0;
    const auto bondRule = [&](bool counted, auto rule) {
        if (!counted)
            return partQty(kPartNotUsed);
        if (!partHasValue(lb))
            return partQty(kNoSingle);
        return partQty(rule(holePairsOf(lb)));
    };
    switch (part + 1) {
    case 10:
    case 11:
        return bondRule((part + 1 == 10) == typeA, [&](float n) { return partCeil(lb - 2.0f * n); });
    case 12:
    case 13:
        return bondRule((part + 1 == 12) == typeA, [](float n) { return n - 1.0f; });
    case 14:
    case 15:
        return bondRule((part + 1 == 14) == typeA, [](float) { return 1.0f; });
    case 16:
        return partHasValue(lf) ? partQty(partCeil(lf - 2.0f * holePairsOf(lf))) : partQty(kNoSingle);
    case 17:
        return partHasValue(lf) ? partQty(holePairsOf(lf)) : partQty(kNoSingle);
    case 18:
    case 19:
        return partQty(in.pedestal ? 1.0f : kPartNotUsed);
    default:
        return partQty(kNoSingle);
    }
}

// Closure parts of SSL-M and SSL-P: the part of the closure length counts 1,
// the others not; a length outside first..last counts none; a length between
// the listed ones leaves them all at 0.
void sslClosureParts(std::vector<PartQuantity>& parts, float h, std::initializer_list<float> lengths)
{
    const float first = *lengths.begin();
    const float last = *(lengths.end() - 1);
    const std::string remark = "芯抜き閉塞長=" + (partHasValue(h) ? vb::Format(h, "0.0") : std::string{}) + "m";
    std::size_t i = 0;
    const bool outside = !partHasValue(h) || h < first || h > last;
    bool listed = false;
    for (const float length : lengths) {
        if (h == length)
            listed = true;
    }
    for (const float length : lengths) {
        PartQuantity& p = parts[i++];
        p.remarks = remark;
        if (outside)
            p.quantity = kPartNotUsed;
        else if (listed)
            p.quantity = h == length ? 1.0f : kPartNotUsed;
    }
}

// Parts 4, 5, 6 of product 5 (and 6, 7, 8 of SSL-M): the strand parts by the
// first standard code.
void sslStrandParts(std::vector<PartQuantity>& parts, std::size_t first, const PartInputs& in)
{
    const bool byStrand = in.row.intStdd1 == 2;
    parts[first].quantity = byStrand ? kPartNotUsed : 1.0f;
    parts[first + 1].quantity = byStrand ? 1.0f : kPartNotUsed;
    if (!byStrand)
        parts[first + 2].quantity = kPartNotUsed;
    else
        parts[first + 2].quantity = in.row.intStrandNum < 0 ? kNoSingle : static_cast<float>(in.row.intStrandNum);
}

void sslPlateWeightPart(PartQuantity& part, const PartInputs& in)
{
    part.quantity = GetAncPlateWeight(in.row.sglPlateL, in.row.sglPlateThick);
    if (!in.texts)
        return;
    part.spec = PlateSpecWithT(in.row.sglPlateL, in.row.sglPlateThick);
    part.remarks = kSslDensityRemark;
}

// L - La + Lf + offset: the hose along the free length and the extra length.
float sslHoseLength(const PartInputs& in, float offset)
{
    if (!partHasValue(in.tendonLen) || !partHasValue(in.ancLen) || !partHasValue(in.row.sglFreeL))
        return kNoSingle;
    return in.tendonLen - in.ancLen + in.row.sglFreeL + offset;
}

} // namespace part_kit

float PartInputs::C(int k) const
{
    return common ? common->value(k) : kNoSingle;
}

float PartInputs::S(int k) const
{
    return standard ? standard->value(k) : kNoSingle;
}

PartInputs MakePartInputs(const typCOND_ANC& currentRow, float tendonLen, float ancLen, std::uint8_t productClass,
                          const clsRodoBase& base, const typPRICEINFO& info, std::int16_t injectionType,
                          bool inQuantityList)
{
    PartInputs in;
    in.row = currentRow;
    in.tendonLen = tendonLen;
    in.ancLen = ancLen;
    in.productClass = productClass;
    in.pedestal = base.RodoIsDaiza();
    in.factoryAssembly = base.RodoAssembleType() == 1;
    in.injectionType = injectionType;
    in.inQuantityList = inQuantityList;
    // A silent estimate forms no line: the parts' texts would go unread.
    in.texts = inQuantityList || base.WithItem() != 0;
    const auto& records = info.usrAncInfo;
    if (base.AncInfoCommIndex >= 1 && base.AncInfoCommIndex <= records.count())
        in.common = &records(base.AncInfoCommIndex);
    if (base.AncInfoStddIndex >= 1 && base.AncInfoStddIndex <= records.count())
        in.standard = &records(base.AncInfoStddIndex);
    return in;
}

float GetAncPlateWeight(float length, float thick)
{
    if (length == -1.0f || thick == -1.0f)
        return kNoSingle;
    const double side = static_cast<double>(length) * 1000.0;
    const double w = side * side * (static_cast<double>(thick) * 1000.0) / 1000000.0 * 7.85;
    // A weight that is not positive (or beyond any Single) has no value.
    if (!(w > 0.0) || w > static_cast<double>(std::numeric_limits<float>::max()))
        return kNoSingle;
    const float weight = vb::CSng(w);
    return weight > 0.0f ? weight : kNoSingle;
}

std::string GetPlateSpec(const PartInputs& in)
{
    const float side = in.row.sglPlateL;
    const float thick = in.row.sglPlateThick;
    if (side == 0.0f || thick == 0.0f)
        return {};
    if (in.pedestal && !in.inQuantityList)
        return {};
    const auto number = [](float v) { return part_kit::partHasValue(v) ? part_kit::plateMmText(v) : std::string{}; };
    return "□" + number(side) + "×" + number(thick);
}

std::string PlateSpecWithT(float side, float thick)
{
    const auto number = [](float v) { return part_kit::partHasValue(v) ? SglToStr(v * 1000.0f) : std::string{}; };
    return "□" + number(side) + "×t" + number(thick);
}

std::string GetKusabiSpec(std::int16_t teityakuMethod)
{
    return teityakuMethod != 0 ? "くさびナット仕様" : "くさび仕様";
}

PartQuantity GetPartSuuryouRSIFU(std::uint8_t part, const PartInputs& in)
{
    const float l = in.tendonLen;
    const float lb = in.row.sglFixL;
    switch (part + 1) {
    case 1:
        return part_kit::partQty(l);
    case 2: {
        const float mans = in.row.sglRSIMansL / 1000.0f;
        return part_kit::partQty(part_kit::partMinus(part_kit::partMinus(l, lb), mans));
    }
    case 3:
    case 4:
    case 5:
    case 8:
        return part_kit::partQty(1.0f);
    case 6:
        return part_kit::partHasValue(lb) ? part_kit::partQty(part_kit::partCeil(static_cast<double>(lb) / 1.5))
                                          : part_kit::partQty(kNoSingle);
    case 7:
        return in.pedestal ? part_kit::partQty(kPartNotUsed) : part_kit::partQty(1.0f, GetPlateSpec(in));
    case 9:
        return part_kit::partQty(in.S(1));
    default:
        return part_kit::rsiHoleParts(part, in);
    }
}

PartQuantity GetPartSuuryouRSIKS(std::uint8_t part, const PartInputs& in)
{
    const float l = in.tendonLen;
    const float lb = in.row.sglFixL;
    // Spacers along the bond length at the pitch of the material
    // information; a pitch of 0 (or none) has no count.
    const auto spacers = [&]() {
        const float pitch = in.C(2);
        if (!part_kit::partHasValue(lb) || !part_kit::partHasValue(pitch) || !(pitch > 0.0f))
            return kNoSingle;
        return static_cast<float>(vb::Int(static_cast<double>(lb / pitch)));
    };
    switch (part + 1) {
    case 1:
    case 8:
        return part_kit::partQty(l);
    case 2:
    case 4:
    case 5:
        return part_kit::partQty(1.0f);
    case 3:
        return part_kit::partQty(1.0f, GetPlateSpec(in));
    case 6:
        return part_kit::partQty(spacers());
    case 7: {
        const float n = spacers();
        return part_kit::partQty(part_kit::partHasValue(n) ? 2.0f * n : kNoSingle);
    }
    case 9:
        return part_kit::partQty(in.S(1));
    default:
        return part_kit::rsiHoleParts(part, in);
    }
}

std::vector<PartQuantity> SetPartsSSL(const PartInputs& in)
{
    std::vector<PartQuantity> p(17, PartQuantity{0.0f, {}, {}});
    const float f1 = in.S(1);
    const float f2 = in.S(2);
    const float e = static_cast<float>(in.row.bytExtention);
    const float packer = in.C(2);
    const bool withPacker = part_kit::infoChoiceMade(packer);

    p[0].quantity = 1.0f;
    if (in.texts && in.standard && part_kit::partHasValue(f1) && part_kit::partHasValue(f2))
        p[0].remarks = "耐荷体=" + SglToStr(vb::CSng(static_cast<double>(f2 + f1) + 0.5 * e)) + "m";
    if (in.standard && part_kit::partHasValue(f1) && part_kit::partHasValue(f2) && part_kit::partHasValue(in.ancLen))
        p[1].quantity = vb::CSng(static_cast<double>(in.ancLen) - (static_cast<double>(f1) + 0.5 * e) - f2);
    else
        p[1].quantity = kNoSingle;
    p[2] = part_kit::partQty(1.0f, {}, part_kit::kSslSteelWireRemark);
    part_kit::sslStrandParts(p, 3, in);
    p[6].quantity = 1.0f;
    p[7].quantity = 1.0f;
    p[8].quantity = 0.1f;
    p[9].quantity = in.row.intStdd1 == 1 ? 1.1f : 2.0f;
    part_kit::sslPlateWeightPart(p[10], in);
    p[11] = part_kit::partQty(e > 0.0f ? e : kPartNotUsed, {}, "L=0.5m");
    p[12].quantity = withPacker ? 1.0f : kPartNotUsed;
    p[13].quantity = withPacker ? part_kit::sslHoseLength(in, -1.0f) : kPartNotUsed;
    p[14].quantity = in.pedestal ? 1.0f : kPartNotUsed;
    if (part_kit::infoChoiceMade(in.C(4)))
        p[15].quantity = part_kit::sslHoseLength(in, packer == 2.0f ? -1.0f : 0.0f);
    else
        p[15].quantity = kPartNotUsed;
    p[16].quantity = part_kit::infoChoiceMade(in.C(5)) ? 1.0f : kPartNotUsed;
    return p;
}

std::vector<PartQuantity> SetPartsSSLM(const PartInputs& in)
{
    std::vector<PartQuantity> p(16, PartQuantity{0.0f, {}, {}});
    const float h = in.row.sglHeisoku;
    part_kit::sslClosureParts(p, h, {1.0f, 1.5f, 2.0f});
    p[3].quantity = part_kit::partMinus(part_kit::partMinus(in.ancLen, h), in.row.sglSSLShiatu);
    p[4] = part_kit::partQty(1.0f, {}, part_kit::kSslSteelWireRemark);
    part_kit::sslStrandParts(p, 5, in);
    p[8].quantity = 1.0f;
    p[9].quantity = 1.0f;
    p[10].quantity = 0.1f;
    p[11].quantity = in.row.intStdd1 == 1 ? 1.1f : 2.0f;
    part_kit::sslPlateWeightPart(p[12], in);
    p[13].quantity = in.pedestal ? 1.0f : kPartNotUsed;
    p[14].quantity = part_kit::infoChoiceMade(in.C(4)) ? part_kit::sslHoseLength(in, 0.0f) : kPartNotUsed;
    p[15].quantity = part_kit::infoChoiceMade(in.C(5)) ? 1.0f : kPartNotUsed;
    return p;
}

std::vector<PartQuantity> SetPartsSSLP(const PartInputs& in)
{
    std::vector<PartQuantity> p(13, PartQuantity{0.0f, {}, {}});
    const float h = in.row.sglHeisoku;
    part_kit::sslClosureParts(p, h, {1.5f, 2.0f});
    p[2].quantity = part_kit::partMinus(part_kit::partMinus(in.ancLen, h), in.row.sglSSLShiatu);
    p[3] = part_kit::partQty(1.0f, {}, part_kit::kSslSteelWireRemark);
    p[4].quantity = 1.0f;
    p[5].quantity = 1.0f;
    p[6].quantity = 1.0f;
    p[7].quantity = 0.1f;
    p[8].quantity = 1.1f;
    part_kit::sslPlateWeightPart(p[9], in);
    p[10].quantity = in.pedestal ? 1.0f : kPartNotUsed;
    p[11].quantity = part_kit::infoChoiceMade(in.C(4)) ? part_kit::sslHoseLength(in, 0.0f) : kPartNotUsed;
    p[12].quantity = part_kit::infoChoiceMade(in.C(5)) ? 1.0f : kPartNotUsed;
    return p;
}

std::vector<PartQuantity> SetPartsQSA(const PartInputs& in)
{
    std::vector<PartQuantity> p(18, PartQuantity{0.0f, {}, {}});
    const float l = in.tendonLen;
    const float lb = in.row.sglFixL;
    const bool withPacker = part_kit::infoChoiceMade(in.C(2));
    const auto byPacker = [&](float q) { return withPacker ? q : kPartNotUsed; };
    const auto plus = [](float a, float b) { return part_kit::partHasValue(a) ? a + b : kNoSingle; };
    p[0].quantity = l;
    for (std::size_t i = 1; i <= 5; ++i)
        p[i].quantity = 1.0f;
    part_kit::sslPlateWeightPart(p[6], in);
    p[7].quantity = in.row.intStdd2 > 2 ? 1.1f : 0.7f;
    p[8].quantity = 0.2f;
    p[9].quantity = l;
    p[10].quantity = byPacker(1.0f);
    p[11].quantity = byPacker(1.0f);
    p[12].quantity = byPacker(1.0f);
    p[13].quantity = byPacker(l);
    p[14].quantity = byPacker(plus(part_kit::partMinus(l, lb), 0.2f));
    p[15].quantity = byPacker(plus(part_kit::partMinus(l, lb), -0.3f));
    p[16].quantity = in.pedestal ? 1.0f : kPartNotUsed;
    p[17].quantity = part_kit::infoChoiceMade(in.C(4)) ? 1.0f : kPartNotUsed;
    return p;
}

std::optional<std::vector<PartQuantity>> SSLFamilyParts(const PartInputs& in)
{
    switch (in.row.intNo) {
    case kProductSSL:
        return SetPartsSSL(in);
    case kProductSSLM:
        return SetPartsSSLM(in);
    case kProductSSLP:
        return SetPartsSSLP(in);
    case kProductQSA:
        return SetPartsQSA(in);
    default:
        return std::nullopt;
    }
}

bool HasClassPartRule(std::uint8_t productClass)
{
    return (productClass >= 1 && productClass <= 16 && productClass != 5) ||
           (productClass >= 19 && productClass <= 25) || productClass == 30 || productClass == 32;
}

PartQuantity GetPartSuuryou(ClassPartRule rule, std::uint8_t part, const PartInputs& in)
{
    if (!rule || !HasClassPartRule(in.productClass))
        return part_kit::partQty(kNoSingle);
    PartQuantity result = rule(part, in);
    if (result.quantity < 0.0f && result.quantity != kPartNotUsed && !isNoSingle(result.quantity))
        result.quantity = 0.0f;
    return result;
}

} // namespace tarvek::estimate

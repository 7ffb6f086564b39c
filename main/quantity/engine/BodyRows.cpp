/*
 * Turns the body sizing stored by a search into the frame rows of an estimate. SizingRowOf
 * flattens a placement range's body into a BodySizingRow, and FillFrameRecord writes one row from
 * it through the smaller setters. Two numberings of body type run side by side: hanType picks the
 * dimensions, the converted intNo picks the standards. SetAnchorFrameKinds comes last, when the
 * frame records hold their row counts and kinds.
 */
#include "main/quantity/engine/BodyRows.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "estimate/engine/EstimateMarkers.h"
#include "main/data/DesignCase.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SearchTables.h"
#include "main/quantity/engine/QuantityState.h"

#include <vector>

namespace tarvek::quantity {

BodySizingRow SizingRowOf(const layout::typRangeBody& body)
{
    BodySizingRow r;
    r.StepCount = body.RangeCount;
    r.ColumnsLessOne = body.HorzSpanCount;
    r.Span1 = body.Spacings[0];
    r.Span2 = body.Spacings[1];
    r.Upper1 = body.Length1;
    r.Lower1 = body.Length2;
    r.Upper2 = body.LeftOverhang;
    r.Lower2 = body.RightOverhang;
    r.BeamWidth = body.BodyWidth;
    r.BeamHeight = body.BodyHeight;
    r.ProductIndex = body.Product.HanIndex;
    r.PucExcluded = body.PucExcluded;
    r.PlateDim1 = body.Product.HanTate;
    r.PlateDim2 = body.Product.HanYoko;
    r.EndThickness = body.Product.HanTan;
    r.PlateWidth = body.Product.FrameW;
    r.SlopeArea = body.SlopeArea;
    // HanType decides which family-only field is filled; the others keep the 0 they start with.
    // FillFrameRecord copies JointCount and SheetArea into every row, so 0 is what a row of
    // another family gets.
    switch (body.Product.HanType) {
    case 6:
        // the main bars of the GRASP plate the sizing chose
        r.GraspRebarCode = body.BarCnt;
        break;
    case 7:
    case 8:
        // the joint-work choice the sizing kept with the PC frame or PUC plate
        r.JointCount = body.Product.SubType;
        break;
    case 17:
        // the base to be shaped under a row of KOALA plates, per 10 m
        r.KoalaFaceArea = body.RowLengthX10;
        break;
    case 21:
        // the permeable sheet of one anchor panel: the catalogue's area
        r.SheetArea = body.Product.HanArea;
        break;
    default:
        break;
    }
    r.KoalaHaul = body.KoalaUnpan;
    r.KoalaGradient = body.KoalaKoubai;
    r.KoalaSoil = body.KoalaDoshitu;
    return r;
}

// One to one over 1..24: 6 moves up to 12 and 7..12 close the gap, so 9 gives 8. A raw hanType
// must not be used where the result is expected, as 7 means different families before and after.
std::int16_t RodoHanTypeOf(std::int16_t hanType)
{
    if (hanType == 3)
        return 4;
    if (hanType == 4)
        return 3;
    if (hanType == 6)
        return 12;
    if (hanType >= 7 && hanType <= 12)
        return static_cast<std::int16_t>(hanType - 1);
    if (hanType == 1 || hanType == 2 || hanType == 5 || (hanType >= 13 && hanType <= 24))
        return hanType;
    return -1;
}

// Needs sglRowNum in the row beforehand, as both the step count and the anchor count come from it.
// Four rows at a spacing of 2.5 give 10 / 2.5 × 4 = 16 anchors per 10 m.
void SetFrameStepComm(estimate::typCOND_FRAME& row, float spacing)
{
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglHorzSpace = spacing;
    row.usrComm.intSekouDan = vb::CInt(row.sglRowNum);
    // Without a spacing there is no count per 10 m: no value, rather than
    // what an earlier pattern left or a division by zero.
    row.usrComm.sglAncNum = spacing == 0.0f ? estimate::kNoSingle : 10.0f / spacing * row.sglRowNum;
}

namespace {

struct Standards {
    std::int16_t s1 = -1;
    std::int16_t s2 = -1;
};

// P in consecutive blocks of `size`, block b giving first standard
// `first + b`, the second counting from 1 within the block.
Standards Blocks(int p, const std::vector<int>& sizes, int first)
{
    // With sizes 5, 6, 6, 2 and first 1, index 12 lies past 1..5 and 6..11 and starts the block
    // 12..17, giving 3 and 1. An index of 0, or of 20 and above, gives -1 for both.
    int start = 1;
    for (std::size_t b = 0; b < sizes.size(); ++b) {
        const int end = start + sizes[b] - 1;
        if (p >= start && p <= end)
            return {static_cast<std::int16_t>(first + static_cast<int>(b)), static_cast<std::int16_t>(p - start + 1)};
        start = end + 1;
    }
    return {};
}

// kind is the converted intNo, not hanType: case 6 here is hanType 7, case 7 is hanType 8 and case
// 12 is hanType 6. leave is raised only for an excluded PUC plate.
Standards StandardsOf(std::int16_t kind, int p, const casedata::DesignCase& c, const estimate::typCOND_FRAME& row,
                      std::int16_t pucExcluded, std::int16_t digFai, bool& leave)
{
    const reaction::typHanInf& h = c.HanDesign;
    const reaction::typHan2Inf& h2 = c.HanDesign2;
    const auto P = static_cast<std::int16_t>(p);
    switch (kind) {
    case 1:
    case 3:
    case 4:
    case 5:
        return {1, 0};
    // Graded by section area against squares with sides of 150 to 600 mm: 0.3 m by 0.4 m is 120000
    // mm², above 300² and within 400², so the grade is 4. A zero dimension or an area above 600²
    // gives 0. The product of two 32-bit sides needs 64 bits.
    case 2: {
        const std::int32_t w = vb::CLng(static_cast<double>(row.usrMainSize.sglWidth) * 1000.0);
        const std::int32_t hh = vb::CLng(static_cast<double>(row.usrMainSize.sglHeight) * 1000.0);
        std::int16_t s1 = 0;
        if (w > 0 && hh > 0) {
            const long long a = static_cast<long long>(w) * hh;
            const int bounds[] = {150, 200, 300, 400, 500, 600};
            for (int i = 0; i < 6; ++i) {
                if (a <= static_cast<long long>(bounds[i]) * bounds[i]) {
                    s1 = static_cast<std::int16_t>(i + 1);
                    break;
                }
            }
        }
        return {s1, 0};
    }
    // Each variant owns three consecutive first standards, starting at 1, 4 or 7. Variant 1 with
    // index 8 lands in the second block of six and gives 5 and 2.
    case 6: {
        const int t = h.Type_PC[0];
        if (t < 0 || t > 2)
            return {};
        return Blocks(p, {6, 6, 6}, 3 * (t + 1) - 2);
    }
    case 7: {
        if (pucExcluded != 0) {
            leave = true;
            return {};
        }
        const int t = h.Type_PUC[0];
        if (t == 0)
            return Blocks(p, {8, 8, 8}, 1);
        if (t == 1)
            return Blocks(p, {5, 5, 5}, 4);
        if (t == 2)
            return Blocks(p, {5, 5, 5}, 7);
        return {};
    }
    case 8:
        if (h.Type_FIT == 0)
            return Blocks(p, {4, 4}, 1);
        if (h.Type_FIT == 1)
            return Blocks(p, {5, 5}, 3);
        return {};
    case 9:
        return Blocks(p, {5, 6, 6, 2}, 1);
    case 10:
        if (p >= 1 && p <= 5)
            return {P, 0};
        return {};
    case 11:
        return {static_cast<std::int16_t>(h.Type_FFU + 1), P};
    case 12:
        return {static_cast<std::int16_t>(digFai > 100 ? 2 : 1), 0};
    case 13:
    case 14: {
        const int t = kind == 13 ? h.Type_KTB : h.Type_DCR;
        if (t >= 0 && t <= 3)
            return {static_cast<std::int16_t>(t + 1), P};
        return {};
    }
    case 15:
    case 18:
    case 19:
    case 20:
    case 23:
    case 24: {
        const int t = kind == 15   ? h.Type_ACR
                      : kind == 18 ? h.Type_RCC
                      : kind == 19 ? h.Type_KIT
                      : kind == 20 ? h.Type_DSC
                      : kind == 23 ? h2.Type_ASRC
                                   : h2.Type_ESCON;
        if (t == 0 || t == 1)
            return {static_cast<std::int16_t>(t + 1), P};
        return {};
    }
    case 16: {
        // An unknown variant blanks only the first standard here; the product index still goes
        // into the second. Case 17 does the same.
        const int t = h.Type_GET;
        return {static_cast<std::int16_t>(t == 0 || t == 1 ? t + 1 : -1), P};
    }
    case 17: {
        const int t = h.Type_KAL[0];
        return {static_cast<std::int16_t>(t >= 0 && t <= 2 ? t + 1 : -1), P};
    }
    case 21:
    case 22:
        return {1, P};
    default:
        return {};
    }
}

} // namespace

void SetFrameStandards(estimate::typCOND_FRAME& row, const BodySizingRow& sizing, const casedata::DesignCase& c,
                       std::int16_t digFai)
{
    // Reset first, so that an excluded PUC plate, which returns early, ends with -1 in both and
    // not with values the row held before.
    row.intStdd1 = -1;
    row.intStdd2 = -1;
    bool leave = false;
    const Standards s = StandardsOf(row.intNo, sizing.ProductIndex, c, row, sizing.PucExcluded, digFai, leave);
    if (leave)
        return;
    row.intStdd1 = s.s1;
    row.intStdd2 = s.s2;
}

// Takes hanType, not the converted intNo. Beam sections arrive in mm and are stored in m; spans
// and overhangs are in m already. Fields that belong to particular types are left untouched for
// the others.
void SetFrameMainSize(estimate::typCOND_FRAME& row, const BodySizingRow& sizing, std::int16_t hanType)
{
    estimate::typFRAME_SIZE& m = row.usrMainSize;
    m.intSpanNum = vb::CInt(static_cast<double>(row.sglRowNum) - 1.0);
    m.sglSpanL1 = static_cast<float>(sizing.Span1);
    m.sglSpanL2 = static_cast<float>(sizing.Span2);
    m.sglTopHari1 = static_cast<float>(sizing.Upper1);
    m.sglTopHari2 = static_cast<float>(sizing.Upper2);
    m.sglBtmHari1 = static_cast<float>(sizing.Lower1);
    m.sglBtmHari2 = static_cast<float>(sizing.Lower2);
    m.sglWidth = sizing.BeamWidth / 1000.0f;
    m.sglHeight = sizing.BeamHeight / 1000.0f;
    if (hanType == 7 || hanType == 8)
        m.sglTanbuAtu = sizing.EndThickness;
    // Three sources for the vertical and horizontal size: catalogue dimensions from type 7 up, the
    // overhangs below 6, and for type 6 the beam width still in mm, so 400 gives sglVert 400
    // beside sglWidth 0.4.
    if (hanType >= 7) {
        m.sglVert = sizing.PlateDim1;
        m.sglHorz = sizing.PlateDim2;
    } else if (hanType == 6) {
        m.sglVert = sizing.BeamWidth;
        m.sglHorz = static_cast<float>(sizing.Upper1);
        m.sglBP_t = static_cast<float>(sizing.Lower1);
        m.intGRASPTekkin = sizing.GraspRebarCode;
    } else {
        m.sglVert = static_cast<float>(sizing.Upper1);
        m.sglHorz = static_cast<float>(sizing.Lower1);
    }
}

std::int16_t SetFrameChildSize(estimate::typFRAME_SIZE& child, const BodySizingRow& sizing,
                               const layout::typAutoCondAN& conditions)
{
    if (conditions.SmallBeams != 1) {
        child.sglWidth = 0.0f;
        child.sglHeight = 0.0f;
        return 0;
    }
    if (conditions.SmallBeamSectionMode == 1) {
        child.sglWidth = static_cast<float>(conditions.SmallBeamSize / 1000.0);
        child.sglHeight = static_cast<float>(conditions.SmallBeamSize / 1000.0);
    } else {
        child.sglWidth = sizing.BeamWidth / 1000.0f;
        child.sglHeight = sizing.BeamHeight / 1000.0f;
    }
    return 1;
}

void SetFrameNoriwakuItem(estimate::typCOND_FRAME& row, const BodySizingRow& sizing,
                          const layout::typSlopeProtectionCost& item)
{
    // Without the item every field is cleared or set to its marker, so a row filled earlier does
    // not carry its old item into the estimate.
    if (item.Considered != 1) {
        row.strNameIn.clear();
        row.strKikakuIn.clear();
        row.strTaniIn.clear();
        row.strBikouIn.clear();
        row.sglSuryoIn = estimate::kNoSingle;
        row.sglDayIn = estimate::kNoSingle;
        row.lngTankaIn = kNotEnteredCostLong;
        row.lngKingakuIn = kNotEnteredCostLong;
        return;
    }
    row.strNameIn = item.Name;
    row.strKikakuIn.clear();
    row.strTaniIn = "m^2";
    // Rounded to two decimals before the amount is formed from it: 35.678 m² becomes 35.68, and at
    // 5000 per m² the amount is 178400.
    row.sglSuryoIn = static_cast<float>(vb::CLng(sizing.SlopeArea * 100.0) / 100.0);
    row.lngTankaIn = static_cast<std::int32_t>(item.UnitPrice) * 1000;
    row.sglDayIn = item.DailyOutput;
    row.strBikouIn.clear();
    // The amount is formed in double: a Single product of a large area and
    // price loses the yen.
    const double price = static_cast<double>(item.UnitPrice) * 1000.0;
    // Amounts of more than nine digits are stored as not entered; the limit also keeps the CLng
    // below within the 32-bit range.
    if (price * sizing.SlopeArea > 999999999.0) {
        row.lngKingakuIn = kNotEnteredCostLong;
    } else {
        row.lngKingakuIn = vb::CLng(static_cast<double>(row.sglSuryoIn) * static_cast<double>(row.lngTankaIn));
    }
}

// The row must already hold sglRowNum and the pattern's step data: the first is read here, the
// second is replaced only when the anchor has a spacing.
void FillFrameRecord(estimate::typCOND_FRAME& row, const BodySizingRow& sizing, const anchor::typ_Anc& anchor,
                     const casedata::DesignCase& c)
{
    const auto hanType = static_cast<std::int16_t>(c.HanDesign.Type_Han + 1);
    row.intNo = RodoHanTypeOf(hanType);
    // The anchor's spacing refines what the pattern's spacing gave; without
    // one the pattern's stands.
    if (anchor.Sgl_HorzSpace != 0.0f)
        SetFrameStepComm(row, anchor.Sgl_HorzSpace);
    row.sglColNum = static_cast<float>(sizing.ColumnsLessOne + 1);
    SetFrameNoriwakuItem(row, sizing, c.Layout.SlopeProtectionCost);
    SetFrameMainSize(row, sizing, hanType);
    row.sglChildSetWidth = SetFrameChildSize(row.usrChildSize, sizing, c.Layout.AutoCondAN) == 1
                               ? static_cast<float>(c.Layout.AutoCondAN.SmallBeamSpacing)
                               : 0.0f;
    // Has to follow both the conversion to intNo and SetFrameMainSize: kind 2 is graded from the
    // width and height just stored in the row.
    SetFrameStandards(row, sizing, c, anchor.Int_DigFAI);
    if (row.intNo == 17) {
        row.intKoalaDoshitu = sizing.KoalaSoil;
        row.sngKoalaUnpan = sizing.KoalaHaul;
        row.sngKoalaKoubai = sizing.KoalaGradient;
        row.sngKoalaKimenMenseki = sizing.KoalaFaceArea;
    }
    row.sngPlateW = sizing.PlateWidth;
    row.intJointRodo = sizing.JointCount;
    row.sngSheetMenseki = sizing.SheetArea;
    row.IsAPLSheetRodo = c.HanDesign.IsAPLSheetRodo;
    // Without back-fill data the row's fields for it stay as they were. The arrays are filled from
    // 1 to 5, the same numbers the lists are asked for; slot 0 is not written.
    if (c.DesignUragome != nullptr) {
        const reaction::CDataUragome& u = *c.DesignUragome;
        row.IsUragome = u.IsUragome;
        row.UragomeRitu = u.Ritu;
        row.MortarH = u.SetMortarH;
        for (int i = 1; i <= 5; ++i) {
            row.UragomeSize[i] = u.SetSizeList()->item(i);
            row.UragomeTanka[i] = u.SetPriceList()->item(i);
            row.UragomeDayConstruct[i] = u.SetDayList()->item(i);
        }
        row.UragomeTankaType = u.TankaType;
        row.MortarHIndex = u.RegMortarHIndex;
    }
    row.GRASP_c = c.HanDesign2.Grasp_c;
}

// Lays the body steps one after another over the anchor steps, each covering as many as its row
// count. Steps of 2 and 3 rows over 6 anchor steps give entry 1, 1, 2, 2, 2, 0, so the sixth
// anchor row gets kind 0. Building this map before touching the records is what leaves them
// unchanged on a throw.
void SetAnchorFrameKinds(QuantityState& s, casedata::DesignCase& c)
{
    const int n = s.CostCondComm.intStepNumAnc;
    if (n <= 0)
        return;
    std::vector<int> entry(static_cast<std::size_t>(n), 0);
    std::size_t next = 0;
    for (int i = 1; i <= s.CostCondComm.intStepNumFrame; ++i) {
        const int rows = vb::CInt(s.CostFrameRecords[i].sglRowNum);
        for (int r = 0; r < rows; ++r) {
            if (next >= entry.size()) {
                throw VbError(VbError::kSubscriptOutOfRange,
                              "The body steps cover more rows than the " + std::to_string(n) + " anchor steps");
            }
            entry[next++] = i;
        }
    }
    for (int k = 1; k <= n; ++k) {
        const int i = entry[static_cast<std::size_t>(k - 1)];
        c.CostCondRecords[k].intFrameNo = i == 0 ? std::int16_t{0} : s.CostFrameRecords[i].intNo;
    }
}

} // namespace tarvek::quantity

#include "main/layout/engine/LayoutConditionsSet.h"

#include "main/data/CDataThicknessList.h"
#include "main/data/DesignCase.h"

#include "anchorcalc/engine/AncRecords.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/HanRecords.h"

#include <algorithm>
#include <initializer_list>

namespace tarvek::layout {

namespace {

bool TextIsOneOf(const std::string& text, std::initializer_list<const char*> literals)
{
    return std::any_of(literals.begin(), literals.end(), [&](const char* l) { return text == l; });
}

constexpr std::int16_t kMethodSpecial15 = 15;
constexpr std::int16_t kMethodSslP = 16;
constexpr std::int16_t kMethodRsi = 17;

} // namespace

AutoCalWorkingCopy LoadWorkingCopy(const casedata::DesignCase& designCase)
{
    AutoCalWorkingCopy copy;
    copy.Set = designCase.Layout;
    copy.Pr = designCase.AnchorDesign.sngGRest[1];
    copy.IsTdLimit = designCase.AnchorDesign.IsTdLimit;
    copy.TdLimit = designCase.AnchorDesign.sngTdLimit;
    if (designCase.DesignGenbaFrameList)
        copy.SiteFrames = designCase.DesignGenbaFrameList->GetClone();
    return copy;
}

ThicknessGrid LoadThicknessGrid(const casedata::DesignCase& designCase, const TendonNameLookup& names)
{
    ThicknessGrid grid;
    const anchor::typANCINF& design = designCase.AnchorDesign;
    grid.RowCount = std::max(0, anchor::UsedTendonCount(design));
    const casedata::CDataThicknessList* thickness = designCase.DesignThicknessList.get();
    for (int r = 1; r <= grid.RowCount; ++r) {
        const anchor::typTENINF& tendon = design.usrTENDON[static_cast<std::size_t>(r - 1)];
        const auto found = names ? names(tendon.intCode, tendon.intMeCode, tendon.intStaNo) : std::nullopt;
        if (!found)
            break;
        ThicknessRow row{found->first, found->second, {}};
        if (thickness && r <= thickness->Count()) {
            const std::int16_t t = thickness->Item(static_cast<std::int16_t>(r))->Thickness;
            if (t != kNotEnteredInteger)
                row.ThicknessText = std::to_string(t);
        }
        grid.Filled.push_back(std::move(row));
        if (tendon.intMeCode == kMethodSpecial15)
            grid.Kinds.Kinds[0] = 1;
        else if (tendon.intMeCode == kMethodSslP) {
            if (tendon.intStaNo == 0)
                grid.Kinds.Kinds[1] = 2;
            else
                grid.Kinds.Kinds[2] = 3;
        } else if (tendon.intMeCode == kMethodRsi)
            grid.Kinds.HasRsiAnchor = 1;
    }
    return grid;
}

void StoreWorkingCopy(const AutoCalWorkingCopy& copy, const AutoCalControlValues& controls,
                      const SpecialAnchorKinds& kinds, casedata::DesignCase& designCase, const AutoCalStoreHooks& hooks)
{
    LayoutConditionSet& set = designCase.Layout;
    typLayoutConditions& c = set.LayoutConditions;
    const typLayoutConditions& w = copy.Set.LayoutConditions;

    c.LayoutConditionsSet = -1;

    set.AutoCondAN = copy.Set.AutoCondAN;
    set.AutoCondAH = copy.Set.AutoCondAH;
    set.AutoCondAJ = copy.Set.AutoCondAJ;
    set.AutoCondAR = copy.Set.AutoCondAR;
    set.AutoCondAG = copy.Set.AutoCondAG;
    set.SlopeProtectionCost = copy.Set.SlopeProtectionCost;
    if (copy.SiteFrames) {
        if (!designCase.DesignGenbaFrameList)
            designCase.DesignGenbaFrameList = std::make_shared<reaction::CDataGenbaFrameList>();
        designCase.DesignGenbaFrameList->Copy(*copy.SiteFrames);
    }

    set.LayoutRanges = copy.Set.LayoutRanges;

    c.VerticalSpacingRatio = w.VerticalSpacingRatio;
    c.VerticalSpacingFixed = w.VerticalSpacingFixed;
    c.VerticalSpacingMode = w.VerticalSpacingMode;
    c.SlipAngleMode = w.SlipAngleMode;
    c.SlipAngleFixed = w.SlipAngleFixed;
    c.DrillDiameterMode = w.DrillDiameterMode;
    c.DrillDiameter = w.DrillDiameter;
    c.RebarLengthMode = w.RebarLengthMode;

    c.InsertionMarginMode = w.InsertionMarginMode;
    c.FreeLengthRoundMode = w.FreeLengthRoundMode;
    if (w.InsertionMarginMode == 0.0)
        c.InsertionMargin = 0.5;
    else if (w.InsertionMarginMode == 1.0)
        c.InsertionMargin = 1.0;
    else if (w.InsertionMarginMode == 2.0)
        c.InsertionMargin = w.InsertionMargin;
    c.FreeLengthRoundUnit = w.FreeLengthRoundUnit;

    c.FilmEnabled = controls.FilmChecked ? -1 : 0;
    c.FilmPath = controls.FilmPath;

    designCase.HanDesign.bolShiatuCalcONOFF = c.BearingCalcFlag;

    c.OtherThicknessOn = controls.OtherThicknessChecked ? -1 : 0;

    c.SearchDrillDiameterMode = c.DrillDiameterMode;
    c.SearchDrillDiameter = c.DrillDiameter;

    anchor::typANCINF& design = designCase.AnchorDesign;
    design.IsTdLimit = copy.IsTdLimit;
    design.sngTdLimit = copy.TdLimit;
    if (hooks.SavedAnchorDesign) {
        hooks.SavedAnchorDesign->IsTdLimit = copy.IsTdLimit;
        hooks.SavedAnchorDesign->sngTdLimit = copy.TdLimit;
    }

    design.sngGRest[1] = copy.Pr;
    if (hooks.SavedAnchorDesign)
        hooks.SavedAnchorDesign->sngGRest[1] = copy.Pr;
    if (hooks.ShowPr)
        hooks.ShowPr(copy.Pr);

    // The main window keeps the tendon selection of its own calculation;
    // the search starts from it.
    if (hooks.SavedAnchorDesign)
        design.usrTENDON = hooks.SavedAnchorDesign->usrTENDON;

    design.IsFixTd = 0;
    design.sngFixTd = 0.0f;

    c.InsertionMarginDirection = w.InsertionMarginDirection;

    if (kinds.Kinds[0] == 1)
        c.SpecialAnchorSoilCodes[0] = 8;
    if (kinds.Kinds[1] == 2) {
        static constexpr std::array<std::int16_t, 3> kSoilCodes{2, 3, 8};
        if (controls.SslSoilIndex >= 0 && controls.SslSoilIndex < 3)
            c.SpecialAnchorSoilCodes[1] = kSoilCodes[static_cast<std::size_t>(controls.SslSoilIndex)];
    }
    if (kinds.Kinds[2] == 3)
        c.SpecialAnchorSoilCodes[2] = 2;

    if (kinds.HasRsiAnchor == 1) {
        c.RsiInjectionType = static_cast<std::int16_t>(controls.RsiTypeIndex);
        c.RsiRepeatPourNum = vb::CInt(controls.RsiRepeatPour.value_or(0.0));
        if (hooks.RsiToEstimate)
            hooks.RsiToEstimate(c.RsiInjectionType, c.RsiRepeatPourNum);
    }

    c.LimitAttachAngle = controls.AttachAngleChecked ? -1 : 0;
    c.AttachAngleLimit = AttachAngleFromText(controls.AttachAngleText);

    if (designCase.DesignThicknessList) {
        casedata::CDataThicknessList& list = *designCase.DesignThicknessList;
        const int rows = std::max(0, anchor::UsedTendonCount(design));
        for (int r = 1; r <= rows && r <= list.Count(); ++r) {
            const std::string text =
                r <= static_cast<int>(controls.ThicknessCells.size()) ? controls.ThicknessCells[r - 1] : "";
            list.Item(static_cast<std::int16_t>(r))->Thickness =
                text.empty() ? kNotEnteredInteger : vb::CInt(vb::Val(text));
        }
    }
}

std::array<bool, 9> VisiblePages(std::int16_t hanType)
{
    std::array<bool, 9> pages{};
    pages[0] = pages[7] = pages[8] = true;
    pages[static_cast<std::size_t>(ShapePageOf(hanType))] = true;
    if (hanType >= 1 && hanType <= 5)
        pages[1] = true;
    return pages;
}

int ShapePageOf(std::int16_t hanType)
{
    switch (hanType) {
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 4;
    case 5:
        return 5;
    default:
        return 6;
    }
}

std::string DialogCaption(const std::string& hanryokuKindName)
{
    return "配置条件　(" + hanryokuKindName + ")";
}

std::string BearingCapacityText(std::int16_t isSiji, float siji)
{
    if (isSiji == -1)
        return "[ qa =  " + vb::Format(siji, "####0.0") + " (kN/m2) ]";
    return "[ qa =  ----  (kN/m2) ]";
}

std::string PatternCountText(int count)
{
    return count < 1 ? std::string() : std::to_string(count);
}

Page8Frames Page8FrameTops(const SpecialAnchorKinds& kinds)
{
    Page8Frames frames;
    int top = 2460;
    if (kinds.HasRsiAnchor == 1) {
        frames.RsiTop = top;
        top += 1740;
    }
    if (kinds.Kinds[1] == 2)
        frames.SslTop = top;
    return frames;
}

ZeroTextOutcome ApplyZeroText(ZeroTextField field, const std::string& text, std::optional<double> value)
{
    const double held = value.value_or(0.0);
    auto none = [](double v) { return ZeroTextOutcome{v, true}; };
    switch (field) {
    case ZeroTextField::Pr:
    case ZeroTextField::RoundUnitLeave:
    case ZeroTextField::TdLimit:
        return TextIsOneOf(text, {"", "0.0"}) ? none(0.0) : ZeroTextOutcome{held, false};
    case ZeroTextField::Spacing:
    case ZeroTextField::SpacingRatio:
        return TextIsOneOf(text, {"", "0.00"}) ? none(0.0) : ZeroTextOutcome{held, false};
    case ZeroTextField::Rows:
    case ZeroTextField::DrillDiameter:
    case ZeroTextField::UnitPrice:
        return TextIsOneOf(text, {"", "0"}) ? none(0.0) : ZeroTextOutcome{held, false};
    case ZeroTextField::Inclination:
        return TextIsOneOf(text, {"", "0"}) ? none(kNotEnteredDouble) : ZeroTextOutcome{held, false};
    case ZeroTextField::SlipAngle:
        return text.empty() ? ZeroTextOutcome{kNotEnteredDouble, false} : ZeroTextOutcome{held, false};
    case ZeroTextField::SpacingFixed:
        return TextIsOneOf(text, {"", "0", "0.00"}) ? none(0.0) : ZeroTextOutcome{held, false};
    case ZeroTextField::RoundUnitChange:
        return text.empty() ? none(0.0) : ZeroTextOutcome{held, false};
    case ZeroTextField::DailyOutput:
        return TextIsOneOf(text, {"", "0"}) ? none(static_cast<double>(kNotEnteredSingle))
                                            : ZeroTextOutcome{held, false};
    }
    return {held, false};
}

std::string MinSizeCaption(bool semiSquare, std::int16_t tilt45)
{
    return semiSquare && tilt45 == -1 ? "反力体寸法(斜め)" : "反力体寸法(縦・横)";
}

ZeroTextOutcome PairFixedFromText(PairEmptyRule rule, const std::string& text, std::optional<double> value)
{
    const bool empty = text.empty() || (rule == PairEmptyRule::Zero && text == "0.00");
    ZeroTextOutcome out;
    out.Value = empty ? 0.0 : value.value_or(0.0);
    out.ClearText = empty && rule == PairEmptyRule::ZeroAndClear;
    return out;
}

double ExcludeSizeLimitFromText(const std::string& text, std::optional<double> value)
{
    if (text.empty() || text == "0" || !value)
        return kNotEnteredDouble;
    return *value;
}

bool IsSemiSquareProduct(const reaction::typHanInf& han, const reaction::typHan2Inf& han2)
{
    switch (han.Type_Han) {
    case 6:
        return han.Type_PC[0] == 1;
    case 7:
        return han.Type_PUC[0] == 1;
    case 8:
        return han.Type_FIT == 1;
    case 12:
        return han.Type_KTB == 1;
    case 14:
        return han.Type_ACR == 1;
    case 16:
        return han.Type_KAL[0] == 2;
    case 18:
        return han.Type_KIT == 1;
    case 23:
        return han2.Type_ESCON == 1;
    default:
        return false;
    }
}

PrecastEnabling SetPrecastLayoutMethod(typAutoCondAG& ag, int index, bool clearSpacingTicked)
{
    if (index == 0 && clearSpacingTicked)
        ag.PlacementMode = 2;
    else if (index == 3) {
        ag.PlacementMode = 1;
        ag.MinSizeByAnchorForce = -1;
    } else if (index == 0)
        ag.PlacementMode = 0;
    else if (index == 1) {
        ag.PlacementMode = 1;
        ag.MinSizeByAnchorForce = 0;
    }
    PrecastEnabling e;
    e.GapPairs = ag.PlacementMode == 2;
    e.ClearSpacingBox = ag.PlacementMode == 0 || ag.PlacementMode == 2;
    e.MinSizeBoxes = ag.PlacementMode == 1;
    e.MinSizeField = ag.PlacementMode == 1 && ag.ExcludeSmall == -1;
    return e;
}

double AttachAngleFromText(const std::string& text)
{
    return vb::IsNumeric(text) ? vb::CDbl(text) : kNotEnteredDouble;
}

} // namespace tarvek::layout

#include "main/layout/engine/LayoutValidation.h"

#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/data/LayoutConditions.h"
#include "main/geometry/LayoutGeometry.h"

#include <cstddef>

namespace tarvek::layout {

namespace {

constexpr const char* kInputError = "入力条件エラー";
constexpr const char* kVerticalShape = "反力体形状　縦方向の値が間違っています。";
constexpr const char* kHorizontalShape = "反力体形状　横方向の値が間違っています。";
constexpr const char* kBoxOut = "アンカー箱抜径が入力されていません。";

LayoutValidationResult refuse(int check, std::string message)
{
    LayoutValidationResult r;
    r.Passed = false;
    r.Check = check;
    r.Message = std::move(message);
    r.Caption = kInputError;
    return r;
}

LayoutValidationResult refuseBoxOut(int tab, int diameter)
{
    LayoutValidationResult r = refuse(21, kBoxOut);
    r.FocusTab = tab;
    r.FocusDiameter = diameter;
    return r;
}

LayoutValidationResult inclinationLimit(int check, const char* heading, float low, float high)
{
    LayoutValidationResult r = refuse(
        check, std::string(heading) + "\r" + "入力範囲：  " + vb::Format(low, "0.0") + "°～ " +
                   vb::Format(high, "0.0") + "° " + "\r\r" +
                   "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
    r.Icon = tarvek::MessageIcon::Exclamation;
    return r;
}

bool outside(double v, double low, double high)
{
    return v < low || v > high;
}

// Checks 20 to 22 by reaction-body type.
LayoutValidationResult checkBody(const LayoutValidationInput& in, const LayoutConditionSet& w)
{
    const int h = in.HanType;
    const bool frameOrBlock = h >= 1 && h <= 5;

    // 20: sections of a site frame, or the minimum size of a product
    if (frameOrBlock) {
        const SiteFrameSectionCheck sections =
            in.CheckSiteFrameSections ? in.CheckSiteFrameSections() : SiteFrameSectionCheck{};
        if (!sections.ItemDataValid)
            return refuse(20, "反力体断面の入力が間違っています。確認してください。 ");
        if (!sections.AnySelected)
            return refuse(20, "反力体断面が選択されていません。確認してください。 ");
    } else if (h != 6 && w.AutoCondAG.PlacementMode == 1 && in.MinSizeChecked && in.MinSizeText.empty()) {
        return refuse(20, "反力体形状の最小寸法がが入力されていません。");
    }

    // 21: shapes and box-out diameters
    switch (h) {
    case 1:
    case 2: {
        const typAutoCondAN& an = w.AutoCondAN;
        if (an.SmallBeams == 1 && an.SmallBeamSpacing == 0.0)
            return refuse(21, "小梁工の梁間隔の値が間違っています。");
        if (an.SmallBeams == 1 && an.SmallBeamSectionMode == 1 && an.SmallBeamSize == 0.0)
            return refuse(21, "小梁工の梁幅＝梁高の値が間違っています。");
        if (an.BoxOutDiameter == 0.0f)
            return refuseBoxOut(2, 0);
        break;
    }
    case 3: {
        const typAutoCondAH& ah = w.AutoCondAH;
        if (ah.PlacementMethod == 0) {
            if ((ah.HeightMode == 0 ? ah.HeightFixed : ah.HeightRatio) == 0.0)
                return refuse(21, kVerticalShape);
            if ((ah.WidthMode == 0 ? ah.WidthFixed : ah.WidthRatio) == 0.0)
                return refuse(21, kHorizontalShape);
        } else if (ah.PlacementMethod == 1) {
            // a fixed clear spacing of 0 is accepted, a span factor showing 0 is not
            if (ah.VerticalGapMode != 0 && in.VerticalGapText == "0.00")
                return refuse(21, kVerticalShape);
            if (ah.HorizontalGapMode != 0 && in.HorizontalGapText == "0.00")
                return refuse(21, kHorizontalShape);
        }
        if (ah.BoxOutDiameter == 0.0f)
            return refuseBoxOut(3, 1);
        break;
    }
    case 4: {
        const typAutoCondAJ& aj = w.AutoCondAJ;
        if (aj.PlacementMethod == 0) {
            if ((aj.HeightMode == 0 ? aj.HeightFixed : aj.HeightRatio) == 0.0)
                return refuse(21, kVerticalShape);
            if ((aj.WidthMode == 0 ? aj.WidthFixed : aj.WidthRatio) == 0.0)
                return refuse(21, kHorizontalShape);
        } else if (aj.PlacementMethod == 2 && aj.BeamLengthFixed == 0.0) {
            return refuse(21, "反力体形状　梁長固定の値が間違っています。");
        }
        if (aj.BoxOutDiameter == 0.0f)
            return refuseBoxOut(4, 2);
        break;
    }
    case 5:
        if (w.AutoCondAR.BoxOutDiameter == 0.0f)
            return refuseBoxOut(5, 3);
        break;
    default:
        break;
    }

    // 22: the bearing capacity of the ground where the layout needs it
    const bool needsBearing = (h == 3 && w.AutoCondAH.PlacementMethod == 2) ||
                              (h == 4 && w.AutoCondAJ.PlacementMethod == 2) ||
                              (!frameOrBlock && w.AutoCondAG.PlacementMode == 1);
    if (in.IsSiji && in.Siji == 0.0f && needsBearing)
        return refuse(22, "地盤許容支持力が未入力のため、計算を開始することはできません。");
    return {};
}

} // namespace

LayoutValidationResult ValidateLayoutConditions(const LayoutValidationInput& in)
{
    if (in.Working == nullptr)
        throw VbError(VbError::kInvalidArgument, "No layout conditions to check");
    const LayoutConditionSet& w = *in.Working;
    const typLayoutRanges& ranges = w.LayoutRanges;
    const typLayoutConditions& c = w.LayoutConditions;

    // 1
    if (Anchor_DrawModule::CountPatterns(ranges, in.TendonCount) > kMaxSearchResults) {
        LayoutValidationResult r = refuse(1, "パターン数が" + std::to_string(kMaxSearchResults) +
                                                 "件を超えてしまいました。もう少し範囲を限定してください。");
        r.Caption.clear();
        return r;
    }
    // 2
    if (in.RequiredForce == 0.0f)
        return refuse(2, "必要抑止力が未入力です。 ");
    // 3: start, end, step, each for spacing, rows, inclination. An inclination
    // step of 0 would never advance the search's loop, so it counts as not
    // entered too.
    for (std::size_t k = 0; k < 3; ++k) {
        if (ranges.SpacingRange[k] == 0.0)
            return refuse(3, "水平間隔が入力されていません。");
        if (ranges.RowRange[k] == 0.0)
            return refuse(3, "施工段数が入力されていません。");
        if (isNotEntered(ranges.InclinationRange[k]) || (k == 2 && ranges.InclinationRange[k] == 0.0))
            return refuse(3, "アンカー傾角が入力されていません。");
    }
    // 4 to 6
    if (ranges.SpacingRange[0] > ranges.SpacingRange[1])
        return refuse(4, "水平間隔の設定範囲が逆になってます。 ");
    if (ranges.RowRange[0] > ranges.RowRange[1])
        return refuse(5, "施工段数の設定範囲が逆になってます。 ");
    if (ranges.InclinationRange[0] > ranges.InclinationRange[1])
        return refuse(6, "アンカー傾角の設定範囲が逆になってます。 ");
    // 7, 8: compared as the Singles the limits are
    const auto outsideLimits = [&](double v) {
        const float s = vb::CSng(v);
        return s < in.InclinationLow || s > in.InclinationHigh;
    };
    if (outsideLimits(ranges.InclinationRange[0]))
        return inclinationLimit(7, "アンカー傾角の開始角が制限範囲を超えています。 ", in.InclinationLow,
                                in.InclinationHigh);
    if (outsideLimits(ranges.InclinationRange[1]))
        return inclinationLimit(8, "アンカー傾角の終了角が制限範囲を超えています。 ", in.InclinationLow,
                                in.InclinationHigh);
    // 9, 10
    if (c.SlipAngleMode == 0 && isNotEntered(c.SlipAngleFixed))
        return refuse(9, "すべり面勾配が入力されていません。");
    if (!isNotEntered(c.SlipAngleFixed) && outside(c.SlipAngleFixed, -90.0, 90.0))
        return refuse(10, "すべり面勾配が範囲を超えています。");
    // 11, 12
    if (c.VerticalSpacingMode == 0 && outside(c.VerticalSpacingRatio, 0.1, 2.0))
        return refuse(11, "縦間隔の係数が間違っています。 ");
    if (c.VerticalSpacingMode != 0 && outside(c.VerticalSpacingFixed, 0.5, 9.99))
        return refuse(12, "縦間隔固定長が間違っています。 ");
    // 13, 14
    if (c.DrillDiameterMode == 1 && c.DrillDiameter == 0)
        return refuse(13, "削孔径が入力されていません。");
    if (in.IsTdLimit == -1 && in.TdLimit == 0.0f)
        return refuse(14, "設計アンカー力の制限値が入力されていません。");
    // 15, 16
    if (outside(c.FreeLengthRoundUnit, 0.1, 9.9))
        return refuse(15, "自由長の丸め　任意の値が範囲外です。 ");
    if (outside(c.InsertionMargin, 0.0, 9.9))
        return refuse(16, "定着地盤挿入余裕長　任意の値が範囲外です。 ");
    // 17 to 19
    const typSlopeProtectionCost& sp = w.SlopeProtectionCost;
    if (sp.Considered == 1 && sp.Name.empty())
        return refuse(17, "のり面保護工の名称が入力されていません。");
    if (sp.Considered == 1 && (sp.UnitPrice < 1 || sp.UnitPrice > 9999))
        return refuse(18, "のり面保護工の単価が入力されていません。");
    if (sp.Considered == 1 && in.IsDayConstruct && isNotEntered(sp.DailyOutput))
        return refuse(19, "のり面保護工の施工量が入力されていません。");
    // 20 to 22
    if (LayoutValidationResult body = checkBody(in, w); !body.Passed)
        return body;
    // 23 to 28
    if (in.FilmChecked && in.FilmPathText.empty())
        return refuse(23, "アンカー配置画像の保存先フォルダが指定されていません。");
    if (in.SslPFlag == 2 && in.SslSoilListIndex == -1)
        return refuse(24, "SSL-P型永久アンカーの拘束部土質[その他タブ]が入力されていません。");
    if (in.HasRsiAnchor == 1 && in.RsiListIndex == -1)
        return refuse(25, "RSIグラウンドアンカーの注入孔タイプを選択してください。");
    if (in.HasRsiAnchor == 1 && (in.RsiRepeatPourText.empty() || vb::Val(in.RsiRepeatPourText) == 0.0))
        return refuse(26, "RSIグラウンドアンカーの注入回数を入力してください。");
    if (in.AttachAngleChecked && in.AttachAngleText.empty())
        return refuse(27, "反力体とのアンカー取付角が入力されていません。");
    if (in.OtherThicknessChecked) {
        for (int r = 0; r < in.ThicknessCount; ++r) {
            const bool empty = static_cast<std::size_t>(r) >= in.OtherThicknessTexts.size() ||
                               in.OtherThicknessTexts[static_cast<std::size_t>(r)].empty();
            if (empty)
                return refuse(28, "アンカーの調整での加算厚さが入力されていません。");
        }
    }
    return {};
}

} // namespace tarvek::layout

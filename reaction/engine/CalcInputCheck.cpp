#include "reaction/engine/CalcInputCheck.h"

#include "common/notentered.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"

namespace tarvek::reaction {

namespace {

// Items of the two-direction arrays (direction 1 the vertical beam, 2 the
// horizontal one).
constexpr int kSpanCount = 1, kSpanLength = 2, kTotalLength = 5;                // WakuKeijou
constexpr int kBeamWidth = 1, kBeamHeight = 2, kEffectiveDepth = 3;             // DanmenKeijou
constexpr int kCompressionCover = 4;                                            // DanmenKeijou
constexpr int kArrangementLength = 1, kCentreCover = 2;                         // HaitiLenKeijyou
constexpr int kSigmaCk = 1, kSigmaCa = 2, kTauCa = 3, kTauOa = 5, kSigmaSa = 6; // Kyoyou
constexpr int kPlateWidth = 2, kBoxOutDiameter = 3;                             // Shiatsu

constexpr std::int16_t kFlatPlateBlock = 2, kCrossBlock = 3, kContinuousPlate = 4;
constexpr std::int16_t kTrue = -1;

const char* const kSpanMissing = "スパン長を入力してください";
const char* const kJibanMissing = "地盤反力係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。";

// The section values of one beam direction.
std::optional<std::string> MissingSectionValue(const typHanInf& h, int dir)
{
    if (h.DanmenKeijou(dir, kBeamHeight) == 0)
        return "梁高を入力してください";
    if (h.DanmenKeijou(dir, kBeamWidth) == 0)
        return "梁幅を入力してください";
    if (h.DanmenKeijou(dir, kEffectiveDepth) == 0)
        return "有効高を入力してください";
    if (h.Type_Han != kFlatPlateBlock && h.Type_Han != kContinuousPlate) {
        if (h.Type_CalcHaitiLen == 0) {
            if (h.HaitiLenKeijyou(dir, kArrangementLength) == 0)
                return "鉄筋の配置長を入力してください";
        } else if (h.HaitiLenKeijyou(dir, kCentreCover) == 0) {
            return "芯かぶりを入力してください";
        }
    }
    if (h.Type_Haikin == 1 && h.DanmenKeijou(dir, kCompressionCover) == 0)
        return "圧縮鉄筋かぶりを入力してください";
    if (h.Kouzou == 1) {
        if (h.Jiban == 0)
            return kJibanMissing;
        if (h.HariDan == 0) {
            // The second beam's text has no full stop after its first
            // sentence; it stays as users have always seen it.
            return dir == 1 ? "梁の弾性係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。"
                            : "梁の弾性係数が入力されていません\r反力体設定の[作用荷重]より入力して下さい。";
        }
    }
    return std::nullopt;
}

std::optional<std::string> MissingPlateValue(const typHanInf& h)
{
    const float boxOut = h.Shiatsu[kBoxOutDiameter];
    switch (h.PPlate) {
    case 0:
        if (boxOut == 0)
            return "アンカー箱抜径を入力してください";
        if (h.PAtsusa == 0)
            return "プレート厚さを入力してください";
        return std::nullopt;
    case 1: {
        if (boxOut == 0)
            return "アンカー箱抜径を入力してください";
        if (h.PNut == 0)
            return "ナット(アンカーヘッド)の径を入力してください";
        if (h.PAna == 0)
            return "孔径を入力してください";
        if (h.PAtsusa == 0)
            return "プレート厚さを入力してください";
        // The plate formula divides by (u - c)·σsa: a plate no wider than its
        // hole cannot be checked.
        const float net = static_cast<float>(static_cast<double>(h.Shiatsu[kPlateWidth]) - h.PAna);
        if (!(net > 0))
            return "(u－c)・σsa ＞ 0 となるように入力してください。";
        return std::nullopt;
    }
    case 2:
        if (boxOut == 0)
            return "アンカー箱径を入力してください";
        if (h.PHaba == 0)
            return "プレートの幅を入力してください";
        if (h.PAna == 0)
            return "プレートの孔径を入力してください";
        if (h.PNut == 0)
            return "ナット(アンカーヘッド)の径を入力してください";
        if (h.PAtsusa == 0)
            return "プレートの厚さを入力してください";
        return std::nullopt;
    case 3:
        if (boxOut == 0)
            return "反力体の抜穴径を入力してください";
        if (h.PSayou == 0)
            return "分布荷重の作用範囲を入力してください";
        if (h.PAncplateAna == 0)
            return "アンカープレートの抜き穴径を入力してください";
        if (h.PPoason == 0)
            return "アンカープレートのポアソン比を入力してください";
        if (h.PAtsusa == 0)
            return "プレート厚さを入力してください";
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> FirstMissingCalcInput(const typHanInf& h, const CDataDanmenCommon& danmenCommon,
                                                 const CDataTekkinRange& tekkinRange,
                                                 const CDataStirrupRange& stirrupRange)
{
    if (h.SekkeiAnchor == 0)
        return "設計アンカー力を入力してください";
    if (h.WakuKeijou(1, kTotalLength) == 0 || h.WakuKeijou(2, kTotalLength) == 0)
        return "枠形状を入力してください";
    if (h.Kouzou == 0 && h.Type_Han != kFlatPlateBlock && h.Type_Han != kCrossBlock &&
        h.WakuKeijou(1, kSpanCount) != 0 && h.WakuKeijou(1, kSpanLength) == 0)
        return kSpanMissing;
    if (h.WakuKeijou(2, kSpanCount) != 0 && h.WakuKeijou(2, kSpanLength) == 0)
        return kSpanMissing;

    // One section for both beams is entered under the beam that carries the
    // load; two different sections are both entered.
    const bool twoSections = h.Type_Danmen != 0;
    if (twoSections || h.Buntan != 2) {
        if (auto missing = MissingSectionValue(h, 1))
            return missing;
    }
    if (twoSections || h.Buntan == 2) {
        if (auto missing = MissingSectionValue(h, 2))
            return missing;
    }

    if (h.WakuCalcType == 1) {
        if (h.Kyoyou[kSigmaCk] == 0)
            return "許容応力度σckを入力してください";
        if (h.Kyoyou[kSigmaCa] == 0)
            return "許容応力度σcaを入力してください";
        if (h.Kyoyou[kTauCa] == 0)
            return "許容応力度τcaを入力してください";
        if (h.Kyoyou[kTauOa] == 0)
            return "許容応力度τoaを入力してください";
        if (h.Kyoyou[kSigmaSa] == 0)
            return "許容応力度σsaを入力してください";
    }

    if (h.Type_Han <= kContinuousPlate) {
        if (!tekkinRange.CheckItemData())
            return "主鉄筋の検討条件を入力してください。";
        if (tekkinRange.IndexMin > tekkinRange.IndexMax)
            return "主鉄筋の範囲が逆転しています。";
        if (isNotEntered(danmenCommon.MinKaburi))
            return "最小かぶりを入力してください。";
        if (isNotEntered(danmenCommon.SuiheiAki))
            return "最小水平あきを入力してください。";
        if (!stirrupRange.CheckItemData())
            return "スターラップ条件を入力してください。";
        if (stirrupRange.IsSelect == kTrue && isNotEntered(danmenCommon.StirrupMarume))
            return "スターラップ条件を入力してください。";
    }

    if (h.Shiatsu[kPlateWidth] == 0)
        return "プレート幅を入力してください";

    if (h.PIsCalc != kTrue)
        return std::nullopt;
    return MissingPlateValue(h);
}

bool CheckCalcInput(const typHanInf& hanInf, const CDataDanmenCommon& danmenCommon, const CDataTekkinRange& tekkinRange,
                    const CDataStirrupRange& stirrupRange, MessageSink& messages)
{
    const auto missing = FirstMissingCalcInput(hanInf, danmenCommon, tekkinRange, stirrupRange);
    if (!missing)
        return false;
    Message box;
    box.text = *missing;
    box.caption = "入力条件エラー";
    box.icon = MessageIcon::Exclamation;
    messages.show(box);
    return true;
}

} // namespace tarvek::reaction

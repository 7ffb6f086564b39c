/*
 * Holds the decisions behind the settings dialog as free functions that take a record or object,
 * change or read it, and return a result. The body type steers most of them: it is normalised
 * first, then selects tabs, enabled controls, load pictures and the strength written on
 * acceptance. Box values arrive as optionals and are turned into stored numbers or not-entered
 * markers, which the acceptance checks later test for. No state is kept here beyond two constant
 * tables, so the caller owns the order of calls.
 */
#include "reaction/engine/SettingRules.h"

#include "common/VbError.h"
#include "common/basKikaku.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/CalcPrep.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/basCalcSeinou.h"

#include <memory>

namespace tarvek::reaction::settings {

// Several captions repeat (1 and 2, then 3 to 5), so a tab can be identified only by its index.
// The indexes are the ones TabsForBodyType and UpdateLoadTabs set.
const std::array<const char*, kSettingTabCount> kSettingTabCaptions{
    "反力体の選択",
    "構造ﾓﾃﾞﾙ",
    "構造ﾓﾃﾞﾙ",
    "作用荷重",
    "作用荷重",
    "作用荷重",
    "曲げﾓｰﾒﾝﾄ・せん断力",
    "許容応力度",
    "部材強度・安全係数",
    "ひび割れ照査",
    "地盤支持力・Tdの補正",
    "ＧＲＡＳＰ詳細設定",
    "裏込め工",
};

// The position of an entry is its source number, which MmaxSourceRows turns into grid rows;
// reordering the entries would change what a stored source number means. The coefficients are
// text, so fractions such as -3/28 stay exact.
const std::array<MmaxCoefficientSource, 3> kMmaxCoefficientTable{{
    {"全国特定法面保護協会 (H15 計算例)", {"-1/8", "-1/10", "-1/9"}, {"5/8", "3/5", "3/5"}},
    {"フリーフレーム協会 (計算例)", {"-1/10", "-1/10", "-1/10"}, {"3/5", "3/5", "3/5"}},
    {"土木学会構造力学公式集", {"-1/8", "-1/10", "-3/28"}, {"5/8", "3/5", "17/28"}},
}};

std::int16_t NormalisedBodyType(std::int16_t hanType) noexcept
{
    return (hanType < 0 || hanType >= kBodyTypeCount) ? std::int16_t{0} : hanType;
}

std::int16_t GetTypeGroup(std::int16_t hanType)
{
    return static_cast<std::int16_t>(ProductDescriptionOf(hanType).Group);
}

void GroupMemory::RememberGroupType(std::int16_t hanType)
{
    // Normalising comes first because the type is both looked up in the product table and stored.
    // An out-of-range type is therefore remembered as 0.
    const std::int16_t type = NormalisedBodyType(hanType);
    const auto group = static_cast<std::size_t>(GetTypeGroup(type));
    Last[group] = type;
    // The chosen group is already filled at this point, so the loop touches only groups still
    // without a type. A first call with a type of group 1, say 7, leaves {0, 7, 14}.
    for (std::size_t g = 0; g < Last.size(); ++g) {
        if (Last[g] == kNotEnteredInteger)
            Last[g] = kGroupFallbacks[g];
    }
}

TabSet TabsForBodyType(std::int16_t hanType, std::int16_t kouzou, std::int16_t wakuCalcType)
{
    TabSet tabs{};
    tabs[0] = true;
    tabs[10] = true;
    tabs[12] = true;
    const int loadSoft = (hanType == 2 || hanType == 3) ? 4 : 3;
    // Any structural model other than 0 uses load tab 5 whatever the body type. With model 0, type
    // 2 gets tab 4 and type 1 gets tab 3.
    const int loadTab = kouzou == 0 ? loadSoft : 5;
    switch (hanType) {
    case 0:
    case 1:
        tabs[1] = true;
        tabs[static_cast<std::size_t>(loadTab)] = true;
        tabs[6] = true;
        // Only types 0 and 1 have a choice of design method: limit state brings tabs 8 and 9,
        // allowable stress brings tab 7 in their place.
        if (wakuCalcType == 0) {
            tabs[8] = true;
            tabs[9] = true;
        } else {
            tabs[7] = true;
        }
        break;
    case 2:
    case 3:
        tabs[2] = true;
        tabs[static_cast<std::size_t>(loadTab)] = true;
        tabs[7] = true;
        tabs[6] = true;
        break;
    case 4:
        tabs[1] = true;
        tabs[static_cast<std::size_t>(loadTab)] = true;
        tabs[7] = true;
        tabs[6] = true;
        break;
    case 5:
        tabs[7] = true;
        tabs[11] = true;
        break;
    // Types from 6 up show just the three common tabs 0, 10 and 12.
    default:
        break;
    }
    return tabs;
}

void UpdateLoadTabs(TabSet& tabs, std::int16_t hanType, std::int16_t kouzou)
{
    // Changes tabs 3 to 5 in place and leaves the rest as TabsForBodyType set them. For types 0 to
    // 4 the outcome must match the load tab chosen there, or the tabs would depend on whether type
    // or model was picked last.
    if (kouzou != 0) {
        tabs[3] = false;
        tabs[4] = false;
        tabs[5] = hanType >= 0 && hanType <= 4;
        return;
    }
    tabs[5] = false;
    if (hanType > 4) {
        tabs[3] = false;
        tabs[4] = false;
    } else if (hanType == 2 || hanType == 3) {
        tabs[3] = false;
        tabs[4] = true;
    } else {
        tabs[4] = false;
        tabs[3] = true;
    }
}

std::string StructuralModelCaption(std::int16_t hanType)
{
    switch (hanType) {
    case 0:
    case 1:
        return "枠を梁のモデルとして検討";
    case 2:
    case 4:
        return "板の中に仮想梁を想定するモデルとして検討";
    case 3:
        return "十字ブロックを梁のモデルとして検討";
    default:
        return {};
    }
}

BodyTypeControls ControlsForBodyType(std::int16_t hanType, std::int16_t kouzou)
{
    const ProductDescription& p = ProductDescriptionOf(hanType);
    BodyTypeControls c;
    // The sub-type field is passed on only when the product marks it as listed; otherwise no list
    // is enabled.
    c.EnabledList = p.SubTypeListed ? p.SubType : SubTypeField::None;
    c.EnabledDetail = p.Detail;
    c.SprayMaterialVisible = hanType == 1;
    c.DesignMethodEnabled = hanType == 0 || hanType == 1;
    c.PunchingShearEditable = hanType == 2 || hanType == 4 || hanType == 5;
    c.MomentFormulaFrameVisible = kouzou == 0 && hanType != 2 && hanType != 3;
    c.ConcreteShearFormulasVisible = hanType != 5;
    return c;
}

void ChooseBodyType(typHanInf& rec, std::int16_t hanType)
{
    const std::int16_t type = NormalisedBodyType(hanType);
    // Number and title are written together from the same normalised type, which also keeps the
    // index into the name table in range.
    rec.Type_Han = type;
    rec.Han_Title = BodyTypeNames()[static_cast<std::size_t>(type)];
}

std::int16_t BodyTypeForGroup(std::int16_t group, std::int16_t currentType, const GroupMemory& memory)
{
    switch (group) {
    case 0:
        // A current type of 4 or less is kept, so choosing group 0 again does not jump to another
        // type. Groups 1 and 2 always read the memory, which therefore needs one RememberGroupType
        // call beforehand; until then it holds -32768.
        return currentType > 4 ? memory.Last[0] : currentType;
    case 1:
        return memory.Last[1];
    case 2:
        return memory.Last[2];
    default:
        return currentType;
    }
}

bool CheckUragomeSizes(const CDataUragome& uragome)
{
    const auto& sizes = *uragome.SetSizeList();
    const int count = sizes.Count();
    // The last size entered so far, carried across blanks; -1 means none yet. For 100, blank, 80
    // the value 100 survives the blank and 100 > 80 fails the check.
    std::int32_t kept = -1;
    // Items count from 1 and each pass looks at i + 1, so the loop stops one short of the end. A
    // list of fewer than two items passes.
    for (int i = 1; i < count; ++i) {
        if (!isNotEnteredLong(sizes.item(i)))
            kept = sizes.item(i);
        const std::int32_t next = sizes.item(i + 1);
        if (!isNotEnteredLong(next) && kept > next)
            return false;
    }
    return true;
}

std::optional<std::string> FirstAcceptanceFailure(const typHanInf& rec, const typHan2Inf& rec2, const CDataUragome& u)
{
    // A bearing of 0 stands for an empty box, as BearingFromBox stores it, and matters only while
    // IsSiji is on.
    if (rec.IsSiji != 0 && rec.Siji == 0.0f)
        return "地盤の許容支持力が未入力です。";
    // With back-fill switched off none of its fields are checked, so half-filled values there
    // cannot block acceptance.
    if (u.IsUragome != 0) {
        if (u.TankaType == 1 && !CheckUragomeSizes(u))
            return "裏込め工の単価設定の受圧板寸法が間違っています。\n\n※左側から順に数値を入力してください。空白はOKで"
                   "す。";
        if (u.TankaType == 1 && isNotEnteredInteger(u.SetMortarH))
            return "概算工事費設定のモルタルの平均厚さが未入力です。";
        if (u.TankaType != 1 && u.RegMortarHIndex == -1)
            return "概算工事費設定のモルタルの平均厚さが未選択です。";
        if (isNotEnteredInteger(u.Ritu))
            return "概算工事費設定の裏込め工の施工率が未入力です。";
        // The thickness is required under the same conditions that make UragomeEnablingFor enable
        // its box.
        if (u.IsAddPlate != 0 && u.MortarHType == 1 && isNotEnteredInteger(u.MortarH))
            return "自動計算時の反力体厚さに含める裏込め厚さが未入力です。";
    }
    if (rec.Type_Han == 5 && isNotEntered(rec2.Grasp_c))
        return "GRASP詳細設定の芯かぶりが未入力です。";
    if (rec.Type_Han == 5 && rec.G_Jiban == 0.0f)
        return "GRASP詳細設定の地盤の限界支持力が未入力です。";
    return std::nullopt;
}

void ApplyAcceptedStrength(typHanInf& rec, const CDataSeinouKeisuu& seinou)
{
    // Types outside 0 to 4 keep the Shiatsu[1] they already have.
    if (rec.Type_Han < 0 || rec.Type_Han > 4)
        return;
    // Under limit-state design the strength comes from the limit-state object; in the other cases
    // it comes from the allowable-stress values in the record itself.
    if ((rec.Type_Han == 0 || rec.Type_Han == 1) && rec.WakuCalcType == 0)
        rec.Shiatsu[1] = seinou.fck;
    else
        rec.Shiatsu[1] = rec.Kyoyou[1];
}

UragomeEnabling UragomeEnablingFor(const CDataUragome& u)
{
    UragomeEnabling e;
    const bool on = u.IsUragome != 0;
    e.CostFrame = on;
    e.AddFrame = on;
    e.PriceGrid = on && u.TankaType == 1;
    e.RegisteredList = on && u.TankaType == 0;
    // The flags build on each other: options need back-fill and the addition tick, and the fixed
    // thickness also needs type 1. Clearing IsUragome thus turns everything off without altering
    // the stored choices.
    const bool add = on && u.IsAddPlate != 0;
    e.AddOptions = add;
    e.FixedThickness = add && u.MortarHType == 1;
    return e;
}

void StoreUragomeGrid(CDataUragome& uragome, const UragomeGridValues& grid)
{
    // New lists are filled and then swapped in, so anything still holding an old list does not see
    // its values change.
    auto sizes = std::make_shared<CDataUragome::LongList>();
    auto prices = std::make_shared<CDataUragome::LongList>();
    auto days = std::make_shared<CDataUragome::SingleList>();
    for (std::size_t i = 0; i < 5; ++i) {
        // A blank is stored as a marker instead of being left out, so each value keeps its column.
        // CheckUragomeSizes recognises the marker and skips it.
        sizes->Add(grid.Sizes[i].value_or(kNotEnteredLong));
        prices->Add(grid.Prices[i].value_or(kNotEnteredLong));
        days->Add(grid.Days[i].value_or(kNotEnteredSingle));
    }
    uragome.setSetSizeList(std::move(sizes));
    uragome.SetMortarH = grid.MortarH.value_or(kNotEnteredInteger);
    uragome.setSetPriceList(std::move(prices));
    uragome.setSetDayList(std::move(days));
}

K4Display K4For(std::int16_t typeWa, float k4)
{
    K4Display d;
    // Type 3 shows the stored k4, or an empty box if not entered. Types 0 to 2 show a looked-up
    // factor and ignore the stored one; other types give an empty, locked box.
    if (typeWa == 3) {
        d.Editable = true;
        if (!isNotEntered(k4))
            d.Value = k4;
    } else if (typeWa >= 0 && typeWa <= 2) {
        d.Value = basCalcSeinou::CrackWidthFactor(typeWa);
    }
    return d;
}

float LimitStateValueFromBox(std::optional<double> boxValue)
{
    // Only an exact 0 counts as empty; a negative value is stored as it is.
    if (!boxValue || *boxValue == 0.0)
        return kNotEnteredSingle;
    return static_cast<float>(*boxValue);
}

namespace {

// Row 5 is the serviceability state, rows 1 to 4 the ultimate state.
int safetyFactorState(int row)
{
    // The result is the state index of the factor object. Rows 1 to 4 share index 1, so storing
    // such a factor from row 2 also changes what rows 1, 3 and 4 show.
    return row == 5 ? 2 : 1;
}

} // namespace

bool StoreSafetyFactorCell(CDataGammaKeisuu& gamma, int column, int row, std::optional<double> value)
{
    if (row < 1 || row > 5)
        return false;
    const float v = LimitStateValueFromBox(value);
    switch (column) {
    case 1:
        gamma.setGammaC(safetyFactorState(row), v);
        return true;
    case 2:
        // Column 2 has no serviceability factor, so row 5 is refused and rows 1 to 4 share one
        // value.
        if (row == 5)
            return false;
        gamma.setGammaS(1, v);
        return true;
    case 3:
    case 4:
        // Indexed by the row itself and not by the state, so each row keeps its own factor.
        gamma.setGammab(row, v);
        return true;
    case 5:
        gamma.setGammaa(safetyFactorState(row), v);
        return true;
    case 6:
        gamma.setGammaf(safetyFactorState(row), v);
        return true;
    case 7:
        gamma.setGammai(safetyFactorState(row), v);
        return true;
    default:
        return false;
    }
}

std::optional<float> SafetyFactorCell(const CDataGammaKeisuu& gamma, int column, int row)
{
    if (row < 1 || row > 5)
        return std::nullopt;
    float v = kNotEnteredSingle;
    switch (column) {
    case 1:
        v = gamma.GammaC(safetyFactorState(row));
        break;
    case 2:
        if (row == 5)
            return std::nullopt;
        v = gamma.GammaS(1);
        break;
    case 3:
        // Gammab is shown in two columns: row 5 in column 3, rows 1 to 4 in column 4.
        if (row != 5)
            return std::nullopt;
        v = gamma.Gammab(5);
        break;
    case 4:
        if (row == 5)
            return std::nullopt;
        v = gamma.Gammab(row);
        break;
    case 5:
        v = gamma.Gammaa(safetyFactorState(row));
        break;
    case 6:
        v = gamma.Gammaf(safetyFactorState(row));
        break;
    case 7:
        v = gamma.Gammai(safetyFactorState(row));
        break;
    default:
        return std::nullopt;
    }
    // A factor not entered gives the same empty result as a cell without a factor, so the marker
    // value is never shown.
    if (isNotEntered(v))
        return std::nullopt;
    return v;
}

float AngleFromBox(std::optional<double> boxValue)
{
    return boxValue ? static_cast<float>(*boxValue) : 0.0f;
}

float BearingFromBox(std::optional<double> boxValue)
{
    return boxValue && *boxValue > 0.0 ? static_cast<float>(*boxValue) : 0.0f;
}

bool StoreGroundReaction(typHanInf& rec, std::optional<double> boxValue)
{
    // The 1e-9 margin lets the limits 0.1 and 9999.9 pass despite binary rounding. The test
    // precedes every write, so a refused value leaves the record as it was. A typed 0 is refused,
    // while an emptied box is accepted and stored as 0.
    if (boxValue && (*boxValue < 0.1 - 1e-9 || *boxValue > 9999.9 + 1e-9))
        return false;
    rec.Jiban = boxValue ? static_cast<float>(*boxValue) : 0.0f;
    rec.J_Av = 0.0f;
    rec.J_Bv = 0.0f;
    rec.J_Eo = 0.0f;
    rec.J_Alfa = 0.0f;
    rec.J_Kvo = 0.0f;
    return true;
}

bool StoreBeamModulus(typHanInf& rec, std::optional<double> boxValue)
{
    // The limits have the same margin as in StoreGroundReaction, and a refused value leaves
    // HariDan unchanged.
    if (boxValue && (*boxValue < 0.1 - 1e-9 || *boxValue > 99.9 + 1e-9))
        return false;
    rec.HariDan = boxValue ? static_cast<float>(*boxValue) : 0.0f;
    return true;
}

std::optional<std::string> CheckKoalaSettings(const KoalaFactorTable& carrying, const KoalaFactorTable& gradient)
{
    // Empty means no value at all; an entered 0 counts as filled.
    auto anyEmpty = [](const KoalaFactorTable& t) {
        for (const auto& f : t.Factors) {
            if (!f)
                return true;
        }
        return false;
    };
    // Tests whether a column is ticked, not which one. The tick is checked before the factors and
    // carrying before gradient, which decides the message shown when several things are missing.
    if (!carrying.Ticked)
        return "横持ち運搬距離の補正係数のチェックがされていません。";
    if (anyEmpty(carrying))
        return "横持ち運搬距離の補正係数が入力されていません。";
    if (!gradient.Ticked)
        return "勾配による補正係数のチェックがされていません。";
    if (anyEmpty(gradient))
        return "勾配による補正係数が入力されていません。";
    return std::nullopt;
}

void StoreKoalaSettings(typHanInf& rec, const KoalaFactorTable& carrying, const KoalaFactorTable& gradient,
                        std::int16_t ground)
{
    auto oneDecimal = [](std::optional<float> v) {
        // Rounds by way of text: 1.27 becomes "1.3" and then 1.3. An empty factor is stored as 0.
        return static_cast<float>(vb::Val(vb::Format(v.value_or(0.0f), "0.0")));
    };
    // Without a tick, column 1 is stored, so CheckKoalaSettings should have passed before this
    // call.
    rec.intKoalaUnpanCheck = static_cast<std::int16_t>(carrying.Ticked.value_or(1));
    rec.intKoalaKoubaiCheck = static_cast<std::int16_t>(gradient.Ticked.value_or(1));
    for (int i = 1; i <= 3; ++i) {
        // The record counts its factors from 1, the table from 0.
        rec.sngKoalaUnpan[i] = oneDecimal(carrying.Factors[static_cast<std::size_t>(i - 1)]);
        rec.sngKoalaKoubai[i] = oneDecimal(gradient.Factors[static_cast<std::size_t>(i - 1)]);
    }
    rec.intKoalaDoshitu = ground == 0 ? 0 : 1;
}

std::optional<float> PrimaryTensionLoad(const typHanInf& rec)
{
    if (rec.SekkeiAnchor == 0.0f || rec.G_TL_X == 0)
        return std::nullopt;
    // Dividing by 100.0 keeps the fraction: 60 % of 250 gives 0.6 * 250 = 150.
    return vb::CSng(rec.G_TL_X / 100.0 * rec.SekkeiAnchor);
}

std::array<float, 2> DefaultBasePlateStresses(const std::array<double, 2>& shortTermSi,
                                              const std::array<double, 2>& shortTermConv, std::int16_t unitType)
{
    // Unit type 1 selects the SI column; every other value selects the conventional one.
    const auto& source = unitType == 1 ? shortTermSi : shortTermConv;
    return {static_cast<float>(source[0]), static_cast<float>(source[1])};
}

void ChooseStructuralModel(typHanInf& rec, std::int16_t kouzou)
{
    // The elastic foundation needs both beams, so any one-direction choice is reset to 0. Type_w
    // is not touched by that reset.
    if (kouzou == 1)
        ChooseBeamsToCompute(rec, 0);
    rec.Kouzou = kouzou;
}

void ChooseBeamsToCompute(typHanInf& rec, std::int16_t buntan)
{
    rec.Buntan = buntan;
    // Going back to both beams does not restore the earlier formula; Type_w stays 2 until it is
    // chosen again.
    if (buntan == 1 || buntan == 2)
        rec.Type_w = 2;
}

BeamLengthEnabling BeamLengthEnablingFor(std::int16_t buntan)
{
    BeamLengthEnabling e;
    // Choice 1 leaves only the vertical beam open, choice 2 only the horizontal one; any other
    // value opens both.
    e.Vertical = buntan != 2;
    e.Horizontal = buntan != 1;
    e.AllFormulas = !(buntan == 1 || buntan == 2);
    return e;
}

std::optional<LoadSharingPicture> LoadSharingPictureFor(std::int16_t hanType, std::int16_t typeLh, std::int16_t typeLw)
{
    // Types 2 and 3 have one fixed picture each, so the length pair is not looked at.
    if (hanType == 2)
        return LoadSharingPicture{2, 2};
    if (hanType == 3)
        return LoadSharingPicture{2, 1};
    // Types 0 and 1 use pictures 1 to 4 of list 1, type 4 uses 5 to 8. Type 4 with typeLh 1 and
    // typeLw 0 gives 4 + 3 = 7.
    int base = 0;
    if (hanType == 4)
        base = 4;
    else if (hanType != 0 && hanType != 1)
        return std::nullopt;
    int offset = 0;
    if (typeLh == 0 && typeLw == 0)
        offset = 4;
    else if (typeLh == 1 && typeLw == 0)
        offset = 3;
    else if (typeLh == 0 && typeLw == 1)
        offset = 2;
    else if (typeLh == 1 && typeLw == 1)
        offset = 1;
    else
        return std::nullopt;
    return LoadSharingPicture{1, base + offset};
}

void ChooseCoefficientSource(typHanInf& rec, std::int16_t source)
{
    rec.Type_Mmax = source;
    rec.Type_Smax = source;
}

std::array<int, 2> MmaxSourceRows(std::int16_t source)
{
    // Source 2 gives rows 5 and 6; anything outside the three table entries raises an error
    // instead of pointing at rows that do not exist.
    if (source < 0 || source > 2)
        throw VbError(VbError::kSubscriptOutOfRange,
                      "Subscript out of range: coefficient source " + std::to_string(source));
    return {2 * source + 1, 2 * source + 2};
}

} // namespace tarvek::reaction::settings

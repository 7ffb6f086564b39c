#include "estimate/engine/editors/MaterialInfoEditor.h"

#include "common/VbError.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/basMath.h"

#include <cmath>

namespace tarvek::estimate {

namespace {

using Items = std::vector<MaterialItem>;
using Combos = std::vector<MaterialCombo>;

constexpr double kWidth = 7.0; // every other product: 7.0 wide, 8 columns shown
constexpr int kShown = 8;

MaterialSection Section(std::int16_t product, std::int16_t secondCode, Items common, Items perStandard,
                        double width = kWidth, int shown = kShown)
{
    return MaterialSection{
        product, secondCode,         {}, true, false, std::move(common), false, {}, std::move(perStandard), width,
        shown,   MaterialExtra::None};
}

const Items kKtbPerStandard = {{"ヘッドキャップ内防錆材(L型)※1", "kg/本", 1},
                               {"ヘッドキャップ内防錆材(LL型)※2", "kg/本", 2},
                               {"アンダーキャップ内防錆材", "kg/本", 3}};

const Combos kSslOptions = {{"二次注入ホース", 4, {"使用しない", "使用する"}},
                            {"ズレ止め加工", 5, {"計上しない", "計上する"}}};

MaterialSection SslSection(std::int16_t product, Combos options, Items perStandard = {}, double width = kWidth,
                           int shown = kShown)
{
    MaterialSection s = Section(product, 1, {}, std::move(perStandard), width, shown);
    s.GroutHidden = true;
    s.Options = std::move(options);
    return s;
}

MaterialSection SeeeSection(std::int16_t product, std::int16_t secondCode, std::string_view frame, Items perStandard)
{
    MaterialSection s = Section(product, secondCode, {}, std::move(perStandard), 6.0, 11);
    s.Frame = frame;
    return s;
}

MaterialSection RsiSection(std::int16_t product, Items common)
{
    MaterialSection s = Section(product, 1, std::move(common), {{"防錆材使用量", "kg/本", 1}});
    s.Extra = MaterialExtra::RSIInjection;
    return s;
}

std::vector<MaterialPage> BuildPages()
{
    std::vector<MaterialPage> pages;
    pages.push_back({"仮設-残置式[KJS･KTB･SHS]",
                     {Section(1, 1, {{"スペーサー配置ピッチ", "m/個", 2}}, {{"防錆油(自由長部)塗布量", "kg/m", 1}})},
                     false});
    pages.push_back({"SHS永久アンカー",
                     {Section(2, 1, {},
                              {{"ポリテープ使用量", "m/本", 1},
                               {"止水パテ使用量", "kg/本", 2},
                               {"止水材使用量", "kg/本", 3},
                               {"オイルキャップ充填量", "kg/本", 4},
                               {"スライドシース充填量", "kg/本", 5}})},
                     false});
    pages.push_back({"VSL永久アンカー",
                     {Section(64, 1, {{"スペーサー配置ピッチ", "m/個", 2}, {"結束テープ配置ピッチ", "m/箇所", 3}},
                              {{"結束テープ使用量", "m/箇所", 1},
                               {"アンカーシール材使用量(Eタイプ)※1", "本/箇所", 2},
                               {"アンカーシール材使用量(ERタイプ)※2", "本/箇所", 3},
                               {"アンカー止水材使用量", "kg/本", 4},
                               {"防錆油(ジョイントコネクタ内)充填量", "kg/箇所", 5},
                               {"防錆油(ヘッドキャップ内)充填量(Eタイプ)※1", "kg/本", 6},
                               {"防錆油(ヘッドキャップ内)充填量(ERタイプ)※2", "kg/本", 7}},
                              7.5, 7)},
                     true});
    pages.push_back({"KTB・荷重分散型永久アンカー", {Section(4, 1, {}, kKtbPerStandard)}, true});
    {
        MaterialSection s = Section(55, 1, {{"スペーサー配置ピッチ", "m/本", 2}}, kKtbPerStandard);
        s.CommonHidden = true;
        pages.push_back({"KTB・引張型SCアンカー", {s}, true});
    }
    pages.push_back({"スーパーフロテックアンカー",
                     {Section(7, 0,
                              {{"スペーサー・結束テープ配置ピッチ(自由長部)", "m/個", 2},
                               {"スペーサー配置ピッチ(アンカー体長部)", "m/個", 3}},
                              {{"補修用塗料使用量", "缶/本", 1}, {"防食材使用量", "kg/本", 2}})},
                     false});
    pages.push_back({"SuperMCアンカー",
                     {Section(56, 1, {},
                              {{"防錆材使用量(N型)※1", "kg", 1},
                               {"防錆材使用量(RN型)※2", "kg", 2},
                               {"耐荷体1規格", "－", 3, true},
                               {"耐荷体2規格", "－", 4, true},
                               {"耐荷体3規格", "－", 5, true},
                               {"耐荷体4規格", "－", 6, true}},
                              8.0, 9)},
                     true});
    pages.push_back({"SEEEグラウンドアンカー",
                     {SeeeSection(8, 0, "F型", {}), SeeeSection(9, 0, "F-U型", {}),
                      SeeeSection(85, 1, "F-TA型", {{"防錆材使用量", "kg/本", 1}}),
                      SeeeSection(86, 1, "F-UA型", {{"防錆材使用量", "kg/本", 1}})},
                     false});
    pages.push_back(
        {"EHD永久アンカー",
         {Section(
             59, 0, {{"スペーサー配置ピッチ", "m/個", 2}, {"結束テープ配置ピッチ", "m/箇所", 3}},
             {{"防錆剤使用量(N型)※1", "kg", 1}, {"防錆剤使用量(RN型)※2", "kg", 2}, {"結束テープ使用量", "m/箇所", 3}})},
         true});
    pages.push_back({"OPSアンカー",
                     {Section(63, 0, {{"スペーサー(定着長部)配置ピッチ", "m/個", 2}},
                              {{"ベルコート使用量", "本/本", 1},
                               {"アンカー止水材使用量", "本/本", 2},
                               {"止水テープ使用量", "本/本", 3},
                               {"熱収縮チューブ使用量", "m/本", 4}},
                              6.5, 9)},
                     false});
    pages.push_back({"KPアンカー",
                     {Section(84, 1,
                              {{"KPスペーサ配置ピッチ", "m/個", 2},
                               {"結束テープ配置ピッチ", "m/箇所", 3},
                               {"結束テープ使用量", "m/箇所", 4}},
                              {{"防錆剤使用量", "kg", 1}})},
                     false});
    {
        MaterialSection s = Section(
            88, 1, {}, {{"防錆剤使用量(定着型)※1", "kg/本", 1}, {"防錆剤使用量(再緊張型)※2", "kg/本", 2}}, 8.0, 8);
        s.Options = {{"パッカー", 2, {"計上しない", "計上する"}}};
        pages.push_back({"くさび型アンカー", {s}, true});
    }
    pages.push_back({"RSIグラウンドアンカー(RSI-F-U)",
                     {RsiSection(77, {{"二重管ホース", "本/m^3", 2},
                                      {"接続アダプタ", "ケ/m^3", 3},
                                      {"シールパッカー", "ケ/m^3", 4},
                                      {"シールセット", "ケ/m^3", 5}})},
                     false});
    pages.push_back({"RSIグラウンドアンカー(RSI-KS)",
                     {RsiSection(78, {{"スペーサー配置ピッチ", "m/本", 2},
                                      {"二重管ホース", "本/m^3", 3},
                                      {"接続アダプタ", "ケ/m^3", 4},
                                      {"シールパッカー", "ケ/m^3", 5},
                                      {"シールセット", "ケ/m^3", 6}})},
                     false});
    {
        Combos options = {{"パッカー", 2, {"なし", "あり"}}};
        options.insert(options.end(), kSslOptions.begin(), kSslOptions.end());
        pages.push_back(
            {"SSL-CE型永久アンカー",
             {SslSection(5, options, {{"固定金具付着長", "m/本", 1}, {"耐荷体付着長", "m/本", 2}}, 11.5, 7)},
             false});
    }
    pages.push_back({"SSL-M型永久アンカー", {SslSection(70, kSslOptions)}, false});
    pages.push_back({"SSL-P型永久アンカー", {SslSection(71, kSslOptions)}, false});
    pages.push_back(
        {"QSA型永久アンカー",
         {SslSection(89, {{"パッカー", 2, {"なし", "あり"}}, {"ズレ止め加工", 4, {"計上しない", "計上する"}}})},
         false});
    {
        MaterialSection s =
            Section(17, 1, {{"Aスペーサー配置ピッチ", "m/ケ", 6}, {"Fスペーサー配置ピッチ", "m/ケ", 7}},
                    {{"断面積", "cm^2", 1}, {"自由長部シースの外径", "mm", 2}, {"自由長部シースの内径", "mm", 3}});
        s.Extra = MaterialExtra::NMMix;
        pages.push_back({"NMグラウンドアンカー", {s}, false});
    }
    {
        MaterialSection s = Section(23, 1, {}, {{"コンクリート打設量", "m^3/基", 1}}, 9.0, 7);
        s.Grout = false;
        pages.push_back({"フィットフレーム", {s}, false});
    }
    {
        MaterialSection s = Section(27, 1, {}, {});
        s.Grout = false;
        s.Options = {{"RC受圧板吹付材", 1, {"コンクリート", "モルタル"}}};
        pages.push_back({"GRASP", {s}, false});
    }
    return pages;
}

bool NeedsCommon(const MaterialSection& s)
{
    return s.Grout || !s.Common.empty() || !s.Options.empty() || s.Extra != MaterialExtra::None;
}

// The list position a value shows in a list of `count` items, -1 for none:
// value - 1 for the combos beside the grids, the value itself for a combo
// cell of a grid (`first` 0).
int PositionOfValue(float value, std::size_t count, int first = 1)
{
    const float last = static_cast<float>(count) - 1.0f + static_cast<float>(first);
    if (!std::isfinite(value) || value != std::floor(value) || value < static_cast<float>(first) || value > last)
        return -1;
    return static_cast<int>(value) - first;
}

// A grid cell's text of a value.
std::string CellText(const MaterialItem& item, float value)
{
    if (item.Items.empty())
        return MaterialText(value);
    const int position = PositionOfValue(value, item.Items.size(), 0);
    return position < 0 ? std::string() : std::to_string(position);
}

float Value(const typPRICEINFO& info, int position, int valueNo)
{
    return info.usrAncInfo(position).value(valueNo);
}

int MixValueNo(std::size_t i)
{
    return 2 + static_cast<int>(i); // C2..C5
}

int InjectionValueNo(std::size_t i)
{
    return 7 + static_cast<int>(i); // C7..C14
}

} // namespace

const std::vector<MaterialPage>& MaterialPages()
{
    static const std::vector<MaterialPage> pages = BuildPages();
    return pages;
}

MaterialPositions FindMaterialPositions(const typPRICEINFO& info, const MaterialSection& section)
{
    MaterialPositions p;
    p.Common = FindAncInfoIndex(info, section.Product, 0, 0, AncInfoKind::Common);
    p.FirstStandard = FindAncInfoIndex(info, section.Product, 1, section.SecondCode, AncInfoKind::Standard);
    p.FirstStandardName = FindAncStddIndex(info, section.Product, 1, section.SecondCode);
    if (p.FirstStandardName > 0) {
        for (int d = p.FirstStandardName; d <= info.usrStdd.count() && info.usrStdd(d).intMtCode == section.Product;
             ++d)
            ++p.Standards;
    }
    return p;
}

MaterialSectionView ShowMaterialSection(const typPRICEINFO& info, const MaterialSection& section)
{
    MaterialSectionView v;
    const MaterialPositions p = FindMaterialPositions(info, section);
    if (NeedsCommon(section) && p.Common == 0) {
        v.Note = "単価ファイルにこの製品の共通設定の記録がないため、編集できません。";
        return v;
    }
    if (!section.PerStandard.empty()) {
        bool complete =
            p.FirstStandard > 0 && p.Standards > 0 && p.FirstStandard + p.Standards - 1 <= info.usrAncInfo.count();
        for (int n = 0; complete && n < p.Standards; ++n) {
            const typPRICE_ANCINFO& r = info.usrAncInfo(p.FirstStandard + n);
            complete = r.intMtCode == section.Product && r.bytKind == static_cast<std::uint8_t>(AncInfoKind::Standard);
        }
        if (!complete) {
            v.Note = "単価ファイルにこの製品の規格別設定の記録が揃っていないため、編集できません。";
            return v;
        }
    }
    v.Usable = true;
    if (section.Grout)
        v.Grout = PositionOfValue(Value(info, p.Common, 1), kGroutItems.size());
    for (const MaterialItem& item : section.Common)
        v.Common.push_back(MaterialText(Value(info, p.Common, item.ValueNo)));
    for (const MaterialCombo& combo : section.Options)
        v.Options.push_back(PositionOfValue(Value(info, p.Common, combo.ValueNo), combo.Items.size()));
    if (!section.PerStandard.empty()) {
        for (int n = 0; n < p.Standards; ++n)
            v.Standards.push_back(info.usrStdd(p.FirstStandardName + n).strEditName);
        for (const MaterialItem& item : section.PerStandard) {
            std::vector<std::string>& row = v.PerStandard.emplace_back();
            for (int n = 0; n < p.Standards; ++n)
                row.push_back(CellText(item, Value(info, p.FirstStandard + n, item.ValueNo)));
        }
    }
    if (section.Extra == MaterialExtra::NMMix) {
        for (std::size_t i = 0; i < v.Mix.size(); ++i)
            v.Mix[i] = MaterialText(Value(info, p.Common, MixValueNo(i)));
    }
    if (section.Extra == MaterialExtra::RSIInjection) {
        for (std::size_t i = 0; i < v.Injection.size(); ++i)
            v.Injection[i] = MaterialText(Value(info, p.Common, InjectionValueNo(i)));
    }
    return v;
}

void StoreMaterialSection(typPRICEINFO& info, const MaterialSection& section, const MaterialSectionView& shown,
                          const MaterialSectionView& edited)
{
    if (!shown.Usable)
        return;
    if (edited.Common.size() != shown.Common.size() || edited.Options.size() != shown.Options.size() ||
        edited.PerStandard.size() != shown.PerStandard.size())
        throw VbError(VbError::kSubscriptOutOfRange, "材料情報の表の大きさが表示したときと違います。");
    for (std::size_t r = 0; r < shown.PerStandard.size(); ++r) {
        if (edited.PerStandard[r].size() != shown.PerStandard[r].size())
            throw VbError(VbError::kSubscriptOutOfRange, "材料情報の表の大きさが表示したときと違います。");
    }
    const MaterialPositions p = FindMaterialPositions(info, section);

    // Every change, checked first: a text that is not a number stores
    // nothing of the section.
    struct Change {
        int position;
        int valueNo;
        float value;
    };
    std::vector<Change> changes;
    auto text = [&](int position, int valueNo, const std::string& was, const std::string& now) {
        if (was != now)
            changes.push_back({position, valueNo, MaterialValueOfText(now)});
    };
    auto combo = [&](int position, int valueNo, int was, int now) {
        if (was != now && now >= 0)
            changes.push_back({position, valueNo, static_cast<float>(now + 1)});
    };
    if (section.Grout)
        combo(p.Common, 1, shown.Grout, edited.Grout);
    for (std::size_t i = 0; i < section.Common.size(); ++i)
        text(p.Common, section.Common[i].ValueNo, shown.Common[i], edited.Common[i]);
    for (std::size_t i = 0; i < section.Options.size(); ++i)
        combo(p.Common, section.Options[i].ValueNo, shown.Options[i], edited.Options[i]);
    for (std::size_t r = 0; r < section.PerStandard.size(); ++r) {
        const MaterialItem& item = section.PerStandard[r];
        if (item.ReadOnly)
            continue;
        for (std::size_t n = 0; n < shown.PerStandard[r].size(); ++n) {
            const int position = p.FirstStandard + static_cast<int>(n);
            const std::string& was = shown.PerStandard[r][n];
            const std::string& now = edited.PerStandard[r][n];
            if (item.Items.empty()) {
                text(position, item.ValueNo, was, now);
            } else if (was != now && !now.empty()) {
                // A combo cell stores its list position itself.
                const int listPosition = static_cast<int>(MaterialValueOfText(now));
                if (listPosition < 0 || listPosition >= static_cast<int>(item.Items.size()))
                    throw VbError(VbError::kSubscriptOutOfRange, "材料情報の選択肢がありません: " + now);
                changes.push_back({position, item.ValueNo, static_cast<float>(listPosition)});
            }
        }
    }
    if (section.Extra == MaterialExtra::NMMix) {
        for (std::size_t i = 0; i < shown.Mix.size(); ++i)
            text(p.Common, MixValueNo(i), shown.Mix[i], edited.Mix[i]);
    }
    if (section.Extra == MaterialExtra::RSIInjection) {
        for (std::size_t i = 0; i < shown.Injection.size(); ++i)
            text(p.Common, InjectionValueNo(i), shown.Injection[i], edited.Injection[i]);
    }
    for (const Change& c : changes)
        info.usrAncInfo.update(c.position, [&c](typPRICE_ANCINFO& r) { r.value(c.valueNo) = c.value; });
}

std::string MaterialText(float value)
{
    return SglToStr(value);
}

float MaterialValueOfText(std::string_view text)
{
    try {
        return StrToSgl(text);
    } catch (const VbError&) {
        throw VbError(VbError::kTypeMismatch, "材料情報には数値を入力してください: " + std::string(text));
    }
}

} // namespace tarvek::estimate

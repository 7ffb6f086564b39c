/*
 * Checks the form before the quantity lists are built, and copies it into the working conditions.
 * CheckInputs goes from the price files through the single fields to the grid rows and stops at
 * the first failure, so one run shows at most one message. StoreConditions repeats none of these
 * checks: blanks become markers and the rest is taken as the form holds it.
 */
#include "main/quantity/engine/ConditionChecks.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "main/quantity/engine/CheckControl.h"
#include "main/quantity/engine/CostBridge.h"

#include <array>

namespace tarvek::quantity {

namespace {

void Inform(MessageSink& sink, std::string text)
{
    sink.show(CheckControl::Information(std::move(text)));
}

// The result is false in every case, so a check can show its message and fail in one return
// statement; the flag 0 is what makes RequireEntry show it.
bool Missing(MessageSink& sink, std::string_view item)
{
    CheckControl::RequireEntry(0, item, sink);
    return false;
}

using CheckControl::TextToDouble;
using CheckControl::TextToInteger;
using CheckControl::TextToSingle;

// allowed has room for three lengths; with allowedCount 2 the third is filler and is not compared,
// so 0.0 is not accepted as a length.
struct CorePlugRule {
    std::int16_t steel;
    std::int16_t method;
    int spec; // -2: any
    std::array<double, 3> allowed;
    int allowedCount;
    std::string_view message;
};

constexpr std::array<CorePlugRule, 3> kCorePlugRules{{
    {1, 15, 0, {1.0, 1.5, 0.0}, 2, "芯抜き閉塞長の入力範囲は 1.0 、1.5 (m) のいずれかを入力して下さい。"},
    {1, 15, 1, {1.0, 1.5, 2.0}, 3, "芯抜き閉塞長の入力範囲は 1.0 、1.5 、2.0 (m) のいずれかを入力して下さい。"},
    {1, 16, -2, {1.5, 2.0, 0.0}, 2, "芯抜き閉塞長は 1.5 、2.0 (m) のいずれかを入力して下さい。"},
}};

} // namespace

bool CheckInputs(const ConditionsForm& form, const estimate::typCOND_CHOICE& choice, CostFileSettings& settings,
                 MessageSink& sink)
{
    // Goes before the two file questions, which are answered from the conditions kept here.
    settings.SetCondChoice(choice);
    if (settings.MTFileListExist() == 0 || settings.BugaFileListExist() == 0) {
        Inform(sink, "TARVEKでは単価ファイルの情報をもとに、数量計算書を作成しています。\r"
                     "現在、単価ファイル、歩掛ファイルが設定されていません。\r"
                     "TOP画面に戻り、[概算工事費設定]で設定して下さい。");
        return false;
    }

    const bool plate = PlateInputNeeded(form);
    // The order of the entries is the order in which missing items are reported. Fields tied to an
    // option count as missing only while that option is on.
    const struct {
        bool missing;
        std::string_view item;
    } required[] = {
        {form.Yobina.ListIndex < 0, "アンカー材料"},
        {form.Td.empty(), "設計荷重"},
        {form.Yotyou.empty(), "緊張余長"},
        {form.La.empty(), "アンカー体長"},
        {form.Sakukoukei.empty(), "削孔径"},
        {plate && form.PlateH.empty(), "プレート幅"},
        {plate && form.PlateThick.empty(), "プレート厚さ"},
        {form.SakukouType < 0, "削孔方式"},
        {form.Kumitate < 0, "組立加工"},
        {form.Teityaku < 0, "定着方式"},
        {form.KakudoDaiza < 0, "角度調整台座"},
        {form.Loss.empty(), "ロス率"},
        {form.IsetuChecked && form.Isetu.empty(), "ボーリングマシン移設"},
        {form.AshibaChecked && form.Ashiba.empty(), "足場工"},
        {form.ExtensionKitOption && form.Extenshion.empty(), "エキステンションキット"},
        {form.CorePlugOption && form.Heisokutyou.empty(), "芯抜き閉塞長"},
    };
    for (const auto& r : required) {
        if (r.missing)
            return Missing(sink, r.item);
    }

    for (const CorePlugRule& rule : kCorePlugRules) {
        if (form.SteelCode != rule.steel || form.MethodCode != rule.method)
            continue;
        if (rule.spec != -2 && form.SpecIndex != rule.spec)
            continue;
        // A blank or non-numeric text becomes -1.0, which no rule allows, so it gets the same
        // message as a wrong length such as 1.2. Comparing with == works because 1.0, 1.5 and 2.0
        // have exact binary values.
        const double v =
            !form.Heisokutyou.empty() && vb::IsNumeric(form.Heisokutyou) ? vb::CDbl(form.Heisokutyou) : -1.0;
        bool ok = false;
        for (int i = 0; i < rule.allowedCount; ++i)
            ok = ok || v == rule.allowed[static_cast<std::size_t>(i)];
        if (!ok) {
            Inform(sink, std::string(rule.message));
            return false;
        }
        break;
    }

    if (form.BodyKindOption && form.HanryokuType < 0)
        return Missing(sink, "反力体種別");
    if (form.RestraintOption && form.KusabiKousokugu.empty())
        return Missing(sink, "アンカー体拘束具長");

    const AncGrid& g = form.Grid;
    // Each row is checked completely before the next, and a grid without rows passes. Drill is the
    // sum of the five soil cells and is empty only when none holds a number, so one filled layer
    // is enough.
    for (int i = 1; i <= g.RowCount(); ++i) {
        if (g.Text(i, grid_col::Name).empty())
            return Missing(sink, "アンカー長情報（アンカータイプ呼び名）");
        if (g.Text(i, grid_col::Count).empty())
            return Missing(sink, "アンカー長情報（アンカー本数）");
        if (g.Text(i, grid_col::Thick).empty())
            return Missing(sink, "アンカー長情報（反力体等の厚さ）");
        if (g.Text(i, grid_col::Drill).empty())
            return Missing(sink, "アンカー長情報（削孔長）");
        const std::string free = g.Text(i, grid_col::Free);
        if (!free.empty() && vb::IsNumeric(free) && vb::CDbl(free) < 0.0) {
            Inform(sink, std::string(kNegativeFreeLengthText));
            return false;
        }
    }
    return true;
}

void StoreConditions(ConditionsForm& form)
{
    casedata::CDataSuuryouJyouken& q = *form.Working;
    q.KouzaiIndex = form.Kouzai.ItemData();
    q.KouhouIndex = form.KouhouName.ItemData();
    q.KikakuIndex = form.Kikaku.ItemData();
    q.YobinaIndex = form.Yobina.ItemData();
    q.Td = TextToSingle(form.Td);
    q.yotyou = TextToDouble(form.Yotyou);
    q.La = TextToDouble(form.La);
    q.fai = TextToDouble(form.Sakukoukei);
    q.PlateHaba = TextToDouble(form.PlateH);
    q.PlateAtusa = TextToDouble(form.PlateThick);
    q.Sakukoutype = static_cast<std::int16_t>(form.SakukouType);
    // True is stored as -1, the Visual Basic value, here and in IsIsetu and IsAshiba.
    q.IsBousyoku = form.Bousyoku ? -1 : 0;
    q.BousyokuType = BousyokuTypeOf(form.SteelCode, form.MethodCode, form.SpecIndex);
    q.KumitateType = static_cast<std::int16_t>(form.Kumitate);
    q.TeityakuMethodType = static_cast<std::int16_t>(form.Teityaku);
    q.IsDaiza = static_cast<std::int16_t>(form.KakudoDaiza);
    q.LossRitu = TextToSingle(form.Loss);
    q.Isetu = TextToSingle(form.Isetu);
    q.Ashiba = TextToSingle(form.Ashiba);
    q.IsIsetu = form.IsetuChecked ? -1 : 0;
    q.IsAshiba = form.AshibaChecked ? -1 : 0;
    q.SEEEKousoku = form.SEEE == 0 ? 0 : 1;
    q.SSLExtention = TextToInteger(form.Extenshion);
    q.SSLHeisoutyou = TextToDouble(form.Heisokutyou);
    // With the option off, the stored body kind keeps its earlier value instead of being
    // overwritten.
    if (form.BodyKindOption)
        q.HanryokuType = static_cast<std::int16_t>(form.HanryokuType);
    q.RSITyuunyuuType = static_cast<std::int16_t>(form.InjectionPipe);
    q.KusabiKousokugutyou = TextToDouble(form.KusabiKousokugu);

    // The old rows go first, so the grid is the only source of the new list; every grid row gets
    // an item, blank ones included.
    q.AnctyouList->Clear();
    const AncGrid& g = form.Grid;
    for (int i = 1; i <= g.RowCount(); ++i)
        q.AnctyouList->AddNew();
    for (int i = 1; i <= g.RowCount(); ++i) {
        casedata::CDataAncTyouItem& row = *q.AnctyouList->Item(static_cast<std::int16_t>(i));
        row.AncName = g.Text(i, grid_col::Name);
        row.AncHonsuu = TextToInteger(g.Text(i, grid_col::Count));
        row.HanPlateAtusa = TextToDouble(g.Text(i, grid_col::Thick));
        // A fresh list for each row, so rows do not share lengths. Blank layers are kept as
        // markers, which holds every length at the position of its soil column.
        auto lengths = std::make_shared<casedata::SakukouLengths>();
        for (int c = grid_col::Soil1; c <= grid_col::Soil5; ++c)
            lengths->push_back(TextToDouble(g.Text(i, c)));
        row.SakukouList(std::move(lengths));
        row.Bikou = g.Text(i, grid_col::Remarks);
    }
    q.IchiranHeaderType = q.InputType;
}

} // namespace tarvek::quantity

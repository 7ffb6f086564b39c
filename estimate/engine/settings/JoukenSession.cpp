#include "estimate/engine/settings/JoukenSession.h"

#include "common/notentered.h"
#include "estimate/engine/RodoState.h"

#include <algorithm>

namespace tarvek::estimate {

namespace {

constexpr std::int16_t kWedgeAndNut = 1;

// The maintenance fields the settings dialog edits, LiftoffCalcType to
// Liftoffkusabinut in the record's order.
void CopyMaintenanceFields(const typCOND_CHOICE& from, typCOND_CHOICE& to)
{
    to.LiftoffCalcType = from.LiftoffCalcType;
    to.FixCalcType = from.FixCalcType;
    to.LiftoffHonsu = from.LiftoffHonsu;
    to.FixHonsu = from.FixHonsu;
    to.SekouEntyou = from.SekouEntyou;
    to.LiftoffCount = from.LiftoffCount;
    to.FixCount = from.FixCount;
    to.LiftoffRitu = from.LiftoffRitu;
    to.FixRitu = from.FixRitu;
    to.LiftoffHead = from.LiftoffHead;
    to.FixHead = from.FixHead;
    to.IsLiftoffZairyou = from.IsLiftoffZairyou;
    to.LiftoffZairyoumei = from.LiftoffZairyoumei;
    to.LiftoffZairyouTanka = from.LiftoffZairyouTanka;
    to.Liftoffkusabi = from.Liftoffkusabi;
    to.Liftoffnut = from.Liftoffnut;
    to.Liftoffkusabinut = from.Liftoffkusabinut;
}

std::optional<std::string> CheckMaintenanceGroup(const typCOND_CHOICE& c)
{
    if (c.IsLiftoffZairyou == -1) {
        if (c.LiftoffZairyoumei.empty())
            return "リフトオフ試験工の材料名称が未入力です。";
        if (isNotEnteredCostLong(c.LiftoffZairyouTanka))
            return "リフトオフ試験工の単価が未入力です。";
        if (c.Liftoffkusabi == 0 && c.Liftoffnut == 0 && c.Liftoffkusabinut == 0)
            return "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。";
    }
    if (c.LiftoffCalcType == 0 && isNotEntered(c.LiftoffRitu))
        return "リフトオフ試験工の実施率が未入力です。";
    if (c.LiftoffCalcType != 0 && isNotEnteredInteger(c.LiftoffHonsu))
        return "リフトオフ試験工の実施本数が未入力です。";
    if (c.FixCalcType == 0 && isNotEntered(c.FixRitu))
        return "再緊張定着工の実施率が未入力です。";
    if (c.FixCalcType != 0 && isNotEnteredInteger(c.FixHonsu))
        return "再緊張定着工の実施本数が未入力です。";
    if ((c.LiftoffCalcType == 1 || c.FixCalcType == 1) && isNotEnteredLong(c.SekouEntyou))
        return "施工延長が未入力です。";
    if (c.LiftoffHead == -1 || c.FixHead == -1)
        return "くさびナットの歩掛が未選択です。";
    return std::nullopt;
}

} // namespace

std::string AssemblyText(std::int16_t kakou, std::int16_t assembleType)
{
    switch (kakou) {
    case 0:
        return assembleType == 1 ? "工場" : "現場";
    case 1:
        return "現場のみ";
    case 2:
        return "工場のみ";
    default:
        return {};
    }
}

std::optional<std::string> AnchorageText(std::int16_t cmbType, std::int16_t teityakuMethod)
{
    switch (cmbType) {
    case 0:
        return "くさび";
    case 1:
        return "ナット";
    case 2:
        return teityakuMethod == kWedgeAndNut ? "くさびナット" : "くさび";
    case 3:
        return "くさびナット";
    default:
        return std::nullopt;
    }
}

void DeriveRateIndexes(std::vector<typCOND_ANCLIST>& list, std::int16_t teityakuMethod, std::int16_t liftoffHead,
                       std::int16_t fixHead)
{
    for (typCOND_ANCLIST& e : list) {
        if (e.CmbType == 3 || (e.CmbType == 2 && teityakuMethod == kWedgeAndNut)) {
            e.LiftoffIndex = liftoffHead;
            e.FixingIndex = fixHead;
        } else if (e.CmbType == 1) {
            e.LiftoffIndex = 1;
            e.FixingIndex = 1;
        } else {
            e.LiftoffIndex = 0;
            e.FixingIndex = 0;
        }
    }
}

int ShownRowCount(const std::vector<typCOND_ANCLIST>& list)
{
    return std::max(0, static_cast<int>(list.size()) - 1);
}

int InitialList(const std::vector<typCOND_ANCLIST>& slope, const std::vector<typCOND_ANCLIST>& retaining)
{
    return ShownRowCount(slope) == 0 && ShownRowCount(retaining) > 0 ? kRetainingAnchorList : kSlopeAnchorList;
}

std::string FileMissingText(const std::string& fileName)
{
    return "「" + fileName + "」がファイルリストにありません。";
}

std::optional<double> ShownNumber(double value, double minimum, double maximum)
{
    if (isNotEntered(value) || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<std::string> CheckConditions(const typCOND_CHOICE& c)
{
    if (c.IsIjikanri == -1) {
        if (std::optional<std::string> m = CheckMaintenanceGroup(c))
            return *m + "\n[維持管理コストの設定]で確認してください。";
    }
    if (c.IsIsetu == -1 && isNotEntered(c.IsetuEntyou))
        return "施工延長が未入力です。";
    if (c.IsAshiba == -1) {
        if (isNotEntered(c.AshibaHaba))
            return "足場の幅が未入力です。";
        if (isNotEntered(c.AshibaHikou))
            return "アンカーとの比高が未入力です。";
    }
    return std::nullopt;
}

JoukenSession::JoukenSession(RodoState& state, const typCOND_CHOICE& choice, const std::vector<typCOND_ANCLIST>& slope,
                             const std::vector<typCOND_ANCLIST>& retaining)
    : state_(state), reduced_(state.DDEesty != 0), record_(choice), maintenance_(choice), slope_(slope),
      retaining_(retaining), digType_(choice.bytDigTypeANC), assembleType_(choice.bytAssembleType),
      teityaku_(choice.TeityakuMethod), days_{choice.ExchangeRateType, choice.WorkDay, choice.CalendarDay,
                                              choice.ExchangeRate}
{
    ShowList(InitialList(slope_, retaining_));
}

std::string JoukenSession::OkCaption() const
{
    return reduced_ ? "概算開始" : "OK";
}

void JoukenSession::ChooseAssembleType(std::int16_t index)
{
    assembleType_ = index;
    deriveShown();
}

void JoukenSession::ChooseTeityaku(std::int16_t index)
{
    teityaku_ = index;
    deriveShown();
}

void JoukenSession::ShowList(int list)
{
    shownList_ = list == kRetainingAnchorList ? kRetainingAnchorList : kSlopeAnchorList;
    deriveShown();
}

void JoukenSession::deriveShown()
{
    DeriveRateIndexes(shown(), teityaku_, maintenance_.LiftoffHead, maintenance_.FixHead);
}

std::vector<JoukenRow> JoukenSession::Rows() const
{
    const std::vector<typCOND_ANCLIST>& list = shown();
    std::vector<JoukenRow> rows;
    const int n = ShownRowCount(list);
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const typCOND_ANCLIST& e = list[static_cast<std::size_t>(i)];
        rows.push_back({e.Kouhou, e.Kikaku, AssemblyText(e.Kakou, assembleType_), AnchorageText(e.CmbType, teityaku_),
                        e.LiftoffIndex, e.FixingIndex});
    }
    return rows;
}

void JoukenSession::SetMaintenance(const typCOND_CHOICE& edited)
{
    CopyMaintenanceFields(edited, maintenance_);
    deriveShown();
}

std::optional<std::string> JoukenSession::Accept(const JoukenEntries& entries)
{
    typCOND_CHOICE& r = record_;
    r.bytDigTypeANC = static_cast<std::uint8_t>(digType_);
    r.bytAssembleType = static_cast<std::uint8_t>(assembleType_);
    r.TeityakuMethod = teityaku_;
    r.IsDaiza = entries.Daiza ? -1 : 0;
    // A box without a choice keeps the name that came in.
    if (!entries.FileNameT.empty())
        r.strFileNameT = entries.FileNameT;
    if (!entries.FileNameB.empty())
        r.strFileNameB = entries.FileNameB;
    r.IsDayConstruct = entries.DayConstruct ? -1 : 0;
    r.ExchangeRateType = days_.ExchangeRateType;
    r.WorkDay = days_.WorkDay;
    r.CalendarDay = days_.CalendarDay;
    r.ExchangeRate = days_.ExchangeRate;
    CopyMaintenanceFields(maintenance_, r);
    r.IsIsetu = entries.Isetu ? -1 : 0;
    r.IsetuEntyou = entries.IsetuEntyou.value_or(kNotEnteredDouble);
    r.IsAshiba = entries.Ashiba ? -1 : 0;
    r.AshibaHaba = entries.AshibaHaba.value_or(kNotEnteredDouble);
    r.AshibaHikou = entries.AshibaHikou.value_or(kNotEnteredDouble);
    // Both lists: an anchorage change made while the other list shows must
    // reach its anchors too.
    DeriveRateIndexes(slope_, teityaku_, maintenance_.LiftoffHead, maintenance_.FixHead);
    DeriveRateIndexes(retaining_, teityaku_, maintenance_.LiftoffHead, maintenance_.FixHead);
    if (std::optional<std::string> refused = CheckConditions(r))
        return refused;
    if (reduced_)
        state_.DDEreturnText = "DIALOGOK";
    return std::nullopt;
}

} // namespace tarvek::estimate

#include "cad/slopecommands/engine/anchorplan/OutputItems.h"

#include "cad/slopecommands/engine/anchorplan/AnchorPlanSession.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <array>
#include <string>

namespace tarvek::cad::slope {
namespace {

constexpr const char* kOutputMaterial = "アンカー材料";
constexpr const char* kOutputSpecs = "アンカー諸元";
constexpr const char* kOutputSoil = "削孔土質";

constexpr std::array<OutputItem, CAncSettei::kAncCadOutCount> kKikakuOutputItems{{
    {1, 1298, "工法名", kOutputMaterial, 1},
    {2, 1299, "規格名", kOutputMaterial, 1},
    {3, 1300, "呼び名", kOutputMaterial, 1},
    {4, 1301, "設計荷重", kOutputMaterial, 1},
    {5, 1330, "打設角", kOutputMaterial, 0},
    {6, 1302, "削孔径", kOutputMaterial, 0},
    {7, 1317, "備考", kOutputMaterial, 1},
    {8, 1303, "全長(テンドン長)", kOutputSpecs, 1},
    {9, 1304, "緊張余長", kOutputSpecs, 1},
    {10, 1305, "アンカー長", kOutputSpecs, 1},
    {11, 1306, "自由長", kOutputSpecs, 1},
    {12, 1307, "アンカー体長", kOutputSpecs, 1},
    {13, 1308, "反力体等の厚さ", kOutputSpecs, 0},
    {14, 1309, "削孔長", kOutputSpecs, 1},
    {15, 1310, "存在する土質のみ出力する", kOutputSoil, 1},
    {16, 1311, "粘性土・砂質土", kOutputSoil, 1},
    {17, 1312, "レキ質土", kOutputSoil, 1},
    {18, 1313, "玉石混り土", kOutputSoil, 1},
    {19, 1314, "軟岩", kOutputSoil, 1},
    {20, 1315, "硬岩", kOutputSoil, 1},
}};
constexpr std::array<int, 5> kKikakuOutputSoils{16, 17, 18, 19, 20};

constexpr std::array<OutputItem, CAncSettei::kTypeCadOutCount> kTypeOutputItems{{
    {1, 1324, "全長(テンドン長)", kOutputSpecs, 1},
    {2, 1325, "アンカー長", kOutputSpecs, 0},
    {3, 1326, "反力体等の厚さ", kOutputSpecs, 0},
    {4, 1327, "削孔長", kOutputSpecs, 1},
    {5, 1331, "存在する土質のみ出力する", kOutputSoil, 1},
    {6, 1332, "粘性土・砂質土", kOutputSoil, 1},
    {7, 1333, "レキ質土", kOutputSoil, 1},
    {8, 1334, "玉石混り土", kOutputSoil, 1},
    {9, 1322, "軟岩", kOutputSoil, 1},
    {10, 1323, "硬岩", kOutputSoil, 1},
}};
constexpr std::array<int, 5> kTypeOutputSoils{6, 7, 8, 9, 10};

const OutputItemsTable kKikakuOutputTable{OutputItemsKind::Kikaku, "出力項目の設定",   "規格一覧表",
                                          "初期状態にする",        kKikakuOutputItems, 15,
                                          kKikakuOutputSoils};
const OutputItemsTable kTypeOutputTable{
    OutputItemsKind::Type, "出力項目の設定", "タイプ別集計表", "初期状態にする", kTypeOutputItems, 5, kTypeOutputSoils};

template <class Settei> auto& outputItemFlagOf(Settei& settings, OutputItemsKind kind, int entry)
{
    const int count = kind == OutputItemsKind::Kikaku ? CAncSettei::kAncCadOutCount : CAncSettei::kTypeCadOutCount;
    if (entry < 1 || entry > count) {
        throw CadError(CadError::Kind::InvalidArgument, "出力項目の番号が範囲外です: " + std::to_string(entry));
    }
    const auto index = static_cast<std::size_t>(entry - 1);
    if (kind == OutputItemsKind::Kikaku) {
        return settings.m_bAncCadOut[index];
    }
    return settings.m_bTypeCadOut[index];
}

} // namespace

const OutputItemsTable& OutputItemsOf(OutputItemsKind kind)
{
    return kind == OutputItemsKind::Kikaku ? kKikakuOutputTable : kTypeOutputTable;
}

std::optional<OutputItemsKind> OutputItemsForTab(int tab)
{
    switch (tab) {
    case kPlanTabKikaku:
        return OutputItemsKind::Kikaku;
    case kPlanTabType:
        return OutputItemsKind::Type;
    default:
        return std::nullopt;
    }
}

int& OutputItemFlag(CAncSettei& settings, OutputItemsKind kind, int entry)
{
    return outputItemFlagOf(settings, kind, entry);
}

int OutputItemFlag(const CAncSettei& settings, OutputItemsKind kind, int entry)
{
    return outputItemFlagOf(settings, kind, entry);
}

OutputItemsEdit::OutputItemsEdit(OutputItemsKind kind, CAncSettei& settings)
    : table_(OutputItemsOf(kind)), settings_(settings)
{
    working_.Copy(settings);
}

bool OutputItemsEdit::IsOn(int entry) const
{
    return OutputItemFlag(working_, table_.kind, entry) != 0;
}

void OutputItemsEdit::Set(int entry, bool on)
{
    OutputItemFlag(working_, table_.kind, entry) = on ? 1 : 0;
}

bool OutputItemsEdit::IsEnabled(int entry) const
{
    const bool soil =
        std::find(table_.soilEntries.begin(), table_.soilEntries.end(), entry) != table_.soilEntries.end();
    return !soil || !IsOn(table_.soilOnlyEntry);
}

void OutputItemsEdit::Reset()
{
    if (table_.kind == OutputItemsKind::Kikaku) {
        working_.InitAncCadOut();
    } else {
        working_.InitAncTypeCadOut();
    }
}

void OutputItemsEdit::Apply()
{
    // The boxes are written back as they show: ticked 1, else 0 (a profile
    // may have held another number).
    for (const OutputItem& item : table_.items) {
        Set(item.entry, IsOn(item.entry));
    }
    settings_.Copy(working_);
}

} // namespace tarvek::cad::slope

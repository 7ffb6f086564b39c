#include "cad/slopecommands/engine/anchorplan/TypePageRules.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"

#include <algorithm>
#include <cstdio>

namespace tarvek::cad::slope {

namespace {

std::string typePageFormat(const char* pattern, int decimals, double value)
{
    char text[512];
    const int n = std::snprintf(text, sizeof text, pattern, decimals, value);
    if (n < 0 || n >= static_cast<int>(sizeof text)) {
        return {};
    }
    return std::string(text, static_cast<std::size_t>(n));
}

// A total: the number and one space, empty when unset.
std::string typePageTotalText(double value, int decimals)
{
    return IsUnset(value) ? std::string() : typePageFormat("%.*f ", decimals, value);
}

} // namespace

std::string TypePairText(double sum, double each, int decimals)
{
    std::string text;
    if (!IsUnset(sum)) {
        text += typePageFormat("%.*f ", decimals, sum);
    }
    if (!IsUnset(each)) {
        text += typePageFormat("(%.*f)", decimals, each);
    }
    return text;
}

TypePageRow TypeRowTexts(const CAncType& t, int zentyouDecimals)
{
    TypePageRow row;
    row[0] = t.m_strTypeName;
    row[1] = std::to_string(t.m_nHonsu);
    row[2] = TypePairText(t.m_dZentyouSum, t.m_dZentyou, zentyouDecimals);
    row[3] = TypePairText(t.m_dAncLenSum, t.m_dAncLen, 1);
    row[4] = TypePairText(t.m_dHanAtusaSum, t.m_dHanAtusa, 1);
    row[5] = TypePairText(t.m_dSakukoutyouSum, t.m_dSakukoutyou, 1);
    for (int k = 0; k < kSoilCount; ++k) {
        row[static_cast<std::size_t>(6 + k)] = TypePairText(t.m_dSoilSum[k], t.m_dSoil[k], 1);
    }
    return row;
}

const TypePageRow& TypeHeadingsFirst()
{
    static const TypePageRow headings = {"アンカータイプ\n(呼び名)",
                                         "本数\n(本)",
                                         "全長\n(テンドン長)\n(m)",
                                         "アンカー長\n(m)",
                                         "反力体等の\n厚さ\n(m)",
                                         "削孔長\n(m)",
                                         "削孔土質 (m)",
                                         "",
                                         "",
                                         "",
                                         ""};
    return headings;
}

const TypePageRow& TypeHeadingsSecond()
{
    static const TypePageRow headings = {"",         "",           "",     "",    "", "", "砂質土・\n粘性土",
                                         "レキ質土", "玉石混り土", "軟岩", "硬岩"};
    return headings;
}

void TypePageRules::SetAncData(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings)
{
    anchors_ = &anchors;
    types_ = &types;
    settings_ = &settings;
}

int TypePageRules::RowCount() const
{
    return types_ ? types_->GetSize() : 0;
}

int TypePageRules::ZentyouDecimals() const
{
    return anchors_ ? anchors_->GetZentyouKeta() : 1;
}

TypePageRow TypePageRules::RowTexts(int row) const
{
    return TypeRowTexts(types_->GetType(row - 1), ZentyouDecimals());
}

TypePageRow TypePageRules::TotalTexts() const
{
    TypePageRow row;
    row[0] = kTotalName;
    if (!types_) {
        return row;
    }
    const CAncType& t = types_->m_total;
    row[1] = std::to_string(t.m_nHonsu) + " ";
    row[2] = typePageTotalText(t.m_dZentyouSum, ZentyouDecimals());
    row[3] = typePageTotalText(t.m_dAncLenSum, 1);
    row[4] = typePageTotalText(t.m_dHanAtusaSum, 1);
    row[5] = typePageTotalText(t.m_dSakukoutyouSum, 1);
    for (int k = 0; k < kSoilCount; ++k) {
        row[static_cast<std::size_t>(6 + k)] = typePageTotalText(t.m_dSoilSum[k], 1);
    }
    return row;
}

void TypePageRules::InitialSort()
{
    if (!types_) {
        return;
    }
    // SortType takes 1 for ascending and 0 for descending.
    if (m_nSortJun == kSortAscending) {
        types_->SortType(1);
    } else if (m_nSortJun == kSortDescending) {
        types_->SortType(0);
    }
}

void TypePageRules::ReadNames(const std::vector<std::string>& shown)
{
    if (!types_) {
        return;
    }
    const int n = std::min(types_->GetSize(), static_cast<int>(shown.size()));
    for (int i = 0; i < n; ++i) {
        types_->GetType(i).m_strTypeName = shown[static_cast<std::size_t>(i)];
    }
}

void TypePageRules::StoreName(int row, const std::string& name)
{
    // Every row, the first included: a name typed into the first row and
    // left must not wait for the next read-back to be kept.
    if (!types_ || row < 1 || row > types_->GetSize()) {
        return;
    }
    types_->GetType(row - 1).m_strTypeName = name;
}

void TypePageRules::NameAll()
{
    if (!types_ || !settings_) {
        return;
    }
    types_->SetYobina(settings_->m_nYobinaBase, settings_->m_strYobinaSuffix, settings_->m_bYobinaEda);
    types_->SortType(m_nSortJun == kSortAscending ? 1 : 0);
}

bool TypePageRules::SortAscending(const std::vector<std::string>& shown)
{
    if (!types_ || m_nSortJun == kSortAscending) {
        return false;
    }
    ReadNames(shown);
    types_->SortType(1);
    m_nSortJun = kSortAscending;
    return true;
}

bool TypePageRules::SortDescending(const std::vector<std::string>& shown)
{
    if (!types_ || m_nSortJun == kSortDescending) {
        return false;
    }
    ReadNames(shown);
    types_->SortType(0);
    m_nSortJun = kSortDescending;
    return true;
}

void TypePageRules::Exchange(int a, int b)
{
    auto first = types_->GetType(a).Copy();
    auto second = types_->GetType(b).Copy();
    types_->SetAt(a, std::move(second));
    types_->SetAt(b, std::move(first));
}

int TypePageRules::MoveUp(const std::vector<std::string>& shown, int activeRow)
{
    if (!types_ || activeRow <= 1 || activeRow > types_->GetSize()) {
        return 0;
    }
    ReadNames(shown);
    Exchange(activeRow - 1, activeRow - 2);
    m_nSortJun = kSortByHand;
    return activeRow - 1;
}

int TypePageRules::MoveDown(const std::vector<std::string>& shown, int activeRow)
{
    if (!types_ || activeRow <= 0 || activeRow + 1 > types_->GetSize()) {
        return 0;
    }
    ReadNames(shown);
    Exchange(activeRow - 1, activeRow);
    m_nSortJun = kSortByHand;
    return activeRow + 1;
}

TypePageRules::MergeCheck TypePageRules::CheckMerge(const std::vector<std::string>& shown, int r1, int r2)
{
    if (r1 > r2) {
        std::swap(r1, r2);
    }
    if (!types_ || r1 == r2) {
        return MergeCheck::SelectSeveral;
    }
    ReadNames(shown);
    const int first = std::max(r1, 1);
    const int last = std::min(r2, types_->GetSize());
    if (first >= last) {
        return MergeCheck::SelectSeveral; // the block lies beyond the types
    }
    const double length = types_->GetType(first - 1).m_dAncLen;
    for (int row = first + 1; row <= last; ++row) {
        if (types_->GetType(row - 1).m_dAncLen != length) {
            return MergeCheck::DifferentLengths;
        }
    }
    return MergeCheck::Open;
}

const char* TypePageRules::MergeRefusal(MergeCheck check)
{
    switch (check) {
    case MergeCheck::SelectSeveral:
        return kSelectSeveral;
    case MergeCheck::DifferentLengths:
        return kDifferentLengths;
    case MergeCheck::Open:
        break;
    }
    return "";
}

void TypePageRules::MergeAll()
{
    if (!types_ || !settings_) {
        return;
    }
    types_->TogoAll(settings_->m_bTogoHanAtusa != 0, settings_->m_bTogoSoil != 0);
}

void TypePageRules::UndoMerges()
{
    if (!types_ || !anchors_) {
        return;
    }
    types_->MakeType(*anchors_);
}

std::vector<int> TypePageRules::DeleteNames(int col1, int row1, int col2, int row2, bool wholeRowsOrColumns)
{
    std::vector<int> cleared;
    if (!types_ || wholeRowsOrColumns || col1 > 1 || col2 < 1) {
        return cleared;
    }
    const int first = std::max(std::min(row1, row2), 1);
    const int last = std::min(std::max(row1, row2), types_->GetSize());
    for (int row = first; row <= last; ++row) {
        types_->GetType(row - 1).m_strTypeName.clear();
        cleared.push_back(row);
    }
    return cleared;
}

} // namespace tarvek::cad::slope

/*
 * Answers the questions the cost list's builders ask of their inputs: which family of forms
 * applies, how patterns fall onto pages, and what text a cell prints. CheckedRowCount comes first,
 * since ListCell follows the snapshot pointer without testing it. The helpers keep no state and
 * throw only on a broken snapshot or an index outside it.
 */
#include "main/reports/engine/CostListInputs.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>

namespace tarvek::mainreports {

CostListFamily FamilyOf(int typeHan)
{
    if (typeHan >= 6)
        return CostListFamily::Niji;
    if (typeHan == 5)
        return CostListFamily::GRASP;
    return CostListFamily::Genba;
}

int CostListPageCount(int patternCount)
{
    // An empty list still gets one page. 35 patterns give 1 + 49 / 25 = 2 pages, 36 give 1 + 50 /
    // 25 = 3.
    if (patternCount <= 10)
        return 1;
    // one page of 10, then pages of 25, the last one part-filled
    return 1 + (patternCount - 10 + 24) / 25;
}

CostListPageRows PageRows(int page, int patternCount)
{
    CostListPageRows rows;
    // Page 2 works out as rows 11 to 35; page 1 as -14 to 10, and the negative start marks it as
    // the header page.
    rows.last = 25 * (page - 1) + 10;
    rows.first = 25 * (page - 1) - 14;
    if (rows.first < 0) {
        rows.header = true;
        rows.first = 1;
    }
    rows.last = std::min(rows.last, patternCount);
    return rows;
}

int CheckedRowCount(const CostListInputs& in)
{
    if (in.listTexts == nullptr)
        throw VbError(VbError::kObjectNotSet, "工事費一覧表の一覧がありません。");
    const auto& texts = *in.listTexts;
    if (texts.size() < 32)
        throw VbError(VbError::kSubscriptOutOfRange,
                      "工事費一覧表の一覧の列が足りません（" + std::to_string(texts.size()) + " 列）。");
    const std::size_t rows = texts[2].size();
    // Columns 0 and 1 have to exist, so that list column numbers serve as indexes, but their
    // lengths are not compared.
    for (std::size_t c = 2; c < 32; ++c)
        if (texts[c].size() != rows)
            throw VbError(VbError::kSubscriptOutOfRange,
                          "工事費一覧表の一覧の " + std::to_string(c) + " 列目の行数が揃っていません。");
    return static_cast<int>(rows);
}

const std::string& ListCell(const CostListInputs& in, int column, int row)
{
    return (*in.listTexts).at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
}

double NumberOrZero(const std::string& text)
{
    return vb::IsNumeric(text) ? vb::CDbl(text) : 0.0;
}

bool BodyQuantityShown(const CostListInputs& in, int row)
{
    if (FamilyOf(in.typeHan) == CostListFamily::Niji)
        return true;
    return ListCell(in, 22, row) != "0" || ListCell(in, 17, row).empty();
}

std::string FormatIfNumeric(const std::string& text, std::string_view picture)
{
    return vb::IsNumeric(text) ? vb::Format(vb::CDbl(text), picture) : text;
}

GraspDesignation SplitGraspDesignation(const std::string& text)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return {};
    // Later commas stay in the second part: "A,B,C" gives "A" and "B,C".
    return {text.substr(0, comma), text.substr(comma + 1)};
}

std::string AnchorRankText(int tensType)
{
    switch (tensType) {
    case 0:
        return "ランクB";
    case 1:
        return "ランクA（常時）";
    case 2:
        return "ランクA（地震時）";
    default:
        return {};
    }
}

std::string AnchorEffectText(const anchor::typANCINF& c)
{
    if (c.bytEffPul == 1 && c.bytEffClamp == 1)
        return "引き止め効果　+　締め付け効果";
    if (c.bytEffPul == 1)
        return "引き止め効果";
    return "締め付け効果";
}

} // namespace tarvek::mainreports

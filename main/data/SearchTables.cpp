#include "main/data/SearchTables.h"

#include "common/VbError.h"
#include "common/VbSubscript.h"

#include <algorithm>
#include <cstddef>

namespace tarvek::layout {

std::string ResultCodeText(std::int16_t code, const std::string& text)
{
    switch (code) {
    case result_code::TdOutOfRange:
        return "Td範囲外";
    case result_code::NotCalculable:
        return "計算不能";
    case result_code::RowsNotPlaced:
        return "配置不可2";
    case result_code::LineNotCrossed:
        return "配置不可1";
    case result_code::NoBondLength:
        return "ﾃﾝﾄﾞﾝなし";
    case result_code::BondOutOfRange:
        return "La範囲外";
    default:
        return text;
    }
}

std::int16_t ApplyResultCheckCode(std::int16_t current, std::int16_t code)
{
    if (current == result_code::Usable || current == result_code::AttachAngleOut)
        return code;
    return current;
}

namespace {

std::size_t strataIndex(int row, int stratum)
{
    if (row < 0 || row >= kLayoutRowCount || stratum < 0 || stratum >= kStrataColumnCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: StrataLength");
    return static_cast<std::size_t>(stratum) * kLayoutRowCount + static_cast<std::size_t>(row);
}

} // namespace

double& typPatternStrataLengths::Length(int row, int stratum)
{
    return StrataLength[strataIndex(row, stratum)];
}

double typPatternStrataLengths::Length(int row, int stratum) const
{
    return StrataLength[strataIndex(row, stratum)];
}

void LayoutSearchTables::StartSearch(int patternCount)
{
    const std::size_t size = static_cast<std::size_t>(std::max(patternCount, 0)) + 1;
    PatternResults.assign(size, {});
    PatternDetails.assign(size, {});
    PatternResultsSaved.assign(size, {});
    PatternDetailsSaved.assign(size, {});
    PatternFreeLengths.assign(size, {});
    PatternStrataLengths.assign(size, {});
    PatternRangeBodies.assign(size, {});
    PatternBodySummary.fill({});
    for (auto& row : PatternRangeRowCounts)
        row.fill(0);
    PatternAnchorRows.fill({});
    ResultCounter = 0;
    PatternAnchorRowsStored = 0;
    PatternAnchorRowsCalls = 0;
}

void LayoutSearchTables::FinishSearch()
{
    if (ResultCounter > 0) {
        PatternResultsSaved = PatternResults;
        PatternDetailsSaved = PatternDetails;
    }
    PatternAnchorRowsStored = 0;
    StoredResultCount = ResultCounter;
    CurrentResultIndex = static_cast<std::int16_t>(ResultCounter - 1);
}

void LayoutSearchTables::ClearResultList()
{
    StartSearch(0);
    StoredResultCount = 0;
    CurrentResultIndex = -1;
}

anchor::TypKekka& LayoutSearchTables::Result(int k)
{
    return At(PatternResults, k, "PatternResults");
}

typPatternDetail& LayoutSearchTables::Detail(int k)
{
    return At(PatternDetails, k, "PatternDetails");
}

RowLengths& LayoutSearchTables::FreeLengths(int k)
{
    return At(PatternFreeLengths, k, "PatternFreeLengths");
}

typPatternStrataLengths& LayoutSearchTables::StrataLengths(int k)
{
    return At(PatternStrataLengths, k, "PatternStrataLengths");
}

typPatternBodySummary& LayoutSearchTables::BodySummary(int k)
{
    return At(PatternBodySummary, k, "PatternBodySummary");
}

std::int16_t& LayoutSearchTables::RangeRowCount(int k, int range)
{
    return At(At(PatternRangeRowCounts, k, "PatternRangeRowCounts"), range, "PatternRangeRowCounts");
}

RangeBodyTable& LayoutSearchTables::RangeBodies(int k)
{
    return At(PatternRangeBodies, k, "PatternRangeBodies");
}

} // namespace tarvek::layout

/*
 * Builds the pieces of a reaction-body kind's printed name from its record and clears the stored
 * preview pages. For the suffix, the kind number picks a record field and a list of texts, and the
 * field's value is the zero-based position in that list.
 */
#include "main/reports/engine/bas_hensu.h"

#include "main/reports/engine/basPreview.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace tarvek::mainreports {

std::string HanryokuKindName(const reaction::typHanInf& han, bool bare)
{
    return bare ? han.Han_Title : "(" + han.Han_Title + ")";
}

namespace {

std::string SuffixOf(int value, std::initializer_list<const char*> suffixes)
{
    // The value comes straight from a record, so a code outside the list yields no suffix.
    if (value < 0 || static_cast<std::size_t>(value) >= suffixes.size())
        return {};
    const char* text = *(suffixes.begin() + value);
    // Kind 16 with value 0 arrives here with a null entry, from which a std::string must not be
    // built.
    return text == nullptr ? std::string() : std::string(text);
}

} // namespace

std::string HanryokuKindSuffix(const reaction::typHanInf& han, const reaction::typHan2Inf& han2)
{
    constexpr const char* kCross = "(クロス)";
    constexpr const char* kSemi = "(セミスクエア)";
    constexpr const char* kSquare = "(スクエア)";
    // The order of each list is that product's own coding: value 1 is semi-square for kind 6 but
    // square for kind 11, so the lists cannot be merged or sorted.
    switch (han.Type_Han) {
    case 6:
        return SuffixOf(han.Type_PC[0], {kCross, kSemi, kSquare});
    case 7:
        return SuffixOf(han.Type_PUC[0], {kCross, kSemi, kSquare});
    case 8:
        return SuffixOf(han.Type_FIT, {"(N型)", "(WEB型)"});
    case 11:
        return SuffixOf(han.Type_FFU, {kCross, kSquare, "(スクエア[RF受圧板])", "(スクエア[複合タイプ])"});
    case 12:
        return SuffixOf(han.Type_KTB, {kCross, kSemi});
    case 13:
        return SuffixOf(han.Type_DCR, {kCross, kSemi, kSquare, "(スクエアミニ)"});
    case 14:
        return SuffixOf(han.Type_ACR, {kCross, kSemi});
    case 15:
        return SuffixOf(han.Type_GET, {"(ポリゴン)", "(スター)"});
    case 16:
        // Only the assembled cross and the semi-square are named.
        return SuffixOf(han.Type_KAL[0], {nullptr, "(クロス[組立型])", kSemi});
    case 17:
        return SuffixOf(han.Type_RCC, {kCross, kSquare});
    case 18:
        return SuffixOf(han.Type_KIT, {kCross, kSemi});
    case 19:
        return SuffixOf(han.Type_DSC, {"(Dタイプ)", "(DSタイプ)"});
    case 22:
        return SuffixOf(han2.Type_ASRC, {kCross, kSquare});
    case 23:
        return SuffixOf(han2.Type_ESCON, {kCross, kSemi});
    default:
        return {};
    }
}

bool DeleteReportSettingsFile(reports::ReportImageStore& store)
{
    return store.Remove(kWorkFile);
}

} // namespace tarvek::mainreports

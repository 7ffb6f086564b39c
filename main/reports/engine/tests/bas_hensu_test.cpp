/*
 * Checks how a record's kind is put into words, and how the kept preview pages are dropped. The
 * name comes from the record's own title, while the suffix is chosen by Type_Han together with a
 * sub-type field held in one of two records. One test runs a table of kinds and values, and
 * another fills fields with differing values to show that unrelated ones do not leak in. The last
 * test works on an image store alone and shares nothing with the others.
 */
#include "main/reports/engine/bas_hensu.h"

#include "main/reports/engine/basPreview.h"
#include "platform/reports/engine/ReportDocument.h"

#include <gtest/gtest.h>

namespace tarvek::mainreports {
namespace {

TEST(bas_hensu, KindNameBareOrInParentheses)
{
    reaction::typHanInf han;
    han.Han_Title = "現場吹付法枠";
    EXPECT_EQ(HanryokuKindName(han, true), "現場吹付法枠");
    EXPECT_EQ(HanryokuKindName(han, false), "(現場吹付法枠)");
    // An empty title still gets its parentheses, so a caller cannot take an empty result as the
    // sign of a missing title in that form.
    han.Han_Title.clear();
    EXPECT_EQ(HanryokuKindName(han, false), "()");
    EXPECT_EQ(HanryokuKindName(han, true), "");
}

TEST(bas_hensu, SuffixByKindAndSubType)
{
    struct Case {
        int typeHan;
        int value; // the sub-type field the kind reads
        const char* suffix;
    };
    // A value without a name yields an empty suffix, not an error: kind 8 knows 0 and 1, so 2
    // gives "", as does -1 for kind 23. The same value reads differently by kind: 2 is "(スクエア)"
    // for 6 but "(スクエア[RF受圧板])" for 11.
    const Case cases[] = {
        {0, 1, ""},
        {5, 1, ""},
        {6, 0, "(クロス)"},
        {6, 2, "(スクエア)"},
        {7, 1, "(セミスクエア)"},
        {8, 0, "(N型)"},
        {8, 1, "(WEB型)"},
        {8, 2, ""},
        {9, 0, ""},
        {10, 1, ""},
        {11, 2, "(スクエア[RF受圧板])"},
        {11, 3, "(スクエア[複合タイプ])"},
        {11, 4, ""},
        {12, 1, "(セミスクエア)"},
        {13, 3, "(スクエアミニ)"},
        {14, 0, "(クロス)"},
        {15, 0, "(ポリゴン)"},
        {15, 1, "(スター)"},
        {16, 0, ""},
        {16, 1, "(クロス[組立型])"},
        {16, 2, "(セミスクエア)"},
        {17, 1, "(スクエア)"},
        {18, 1, "(セミスクエア)"},
        {19, 0, "(Dタイプ)"},
        {19, 1, "(DSタイプ)"},
        {20, 0, ""},
        {21, 1, ""},
        {22, 1, "(スクエア)"},
        {23, 1, "(セミスクエア)"},
        {23, -1, ""},
        {24, 0, ""},
        {-1, 0, ""},
    };
    for (const Case& c : cases) {
        reaction::typHanInf han;
        reaction::typHan2Inf han2;
        han.Type_Han = static_cast<std::int16_t>(c.typeHan);
        const auto v = static_cast<std::int16_t>(c.value);
        // Every sub-type field gets the same value, so the table need not say which one a kind
        // reads; the next test tells the fields apart.
        han.Type_PC[0] = v;
        han.Type_PUC[0] = v;
        han.Type_FIT = v;
        han.Type_FFU = v;
        han.Type_KTB = v;
        han.Type_DCR = v;
        han.Type_ACR = v;
        han.Type_GET = v;
        han.Type_KAL[0] = v;
        han.Type_RCC = v;
        han.Type_KIT = v;
        han.Type_DSC = v;
        han2.Type_ASRC = v;
        han2.Type_ESCON = v;
        EXPECT_EQ(HanryokuKindSuffix(han, han2), c.suffix) << c.typeHan << "/" << c.value;
    }
}

TEST(bas_hensu, SuffixReadsOnlyTheKindsOwnField)
{
    // A case keeps the sub-type fields of the families chosen before; the
    // suffix must show only the current family's.
    reaction::typHanInf han;
    reaction::typHan2Inf han2;
    han.Type_Han = 12;
    han.Type_PC[0] = 2;
    han.Type_KTB = 0;
    han2.Type_ESCON = 1;
    // For kind 12 the value 1 means "(セミスクエア)", so "(クロス)" shows that the 1 in Type_ESCON was not
    // used.
    EXPECT_EQ(HanryokuKindSuffix(han, han2), "(クロス)");
    han.Type_Han = 3;
    EXPECT_EQ(HanryokuKindSuffix(han, han2), "");
}

TEST(bas_hensu, DeleteReportSettingsFileDropsOnlyThePreviewsPages)
{
    reports::ReportImageStore store;
    EXPECT_FALSE(DeleteReportSettingsFile(store)); // nothing kept is no error
    // Two entries are kept so that the deletion is seen to go by name and not to empty the store.
    store.Put(kWorkFile, std::make_shared<reports::ReportDocument>());
    store.Put("jfmWork.rdf", std::make_shared<reports::ReportDocument>());
    EXPECT_TRUE(DeleteReportSettingsFile(store));
    EXPECT_FALSE(store.Exists(kWorkFile));
    EXPECT_TRUE(store.Exists("jfmWork.rdf"));
}

} // namespace
} // namespace tarvek::mainreports

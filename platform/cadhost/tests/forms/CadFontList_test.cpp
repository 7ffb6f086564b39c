// The CAD font list of the command dialogs.

#include "platform/cadhost/forms/CadFontList.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

TEST(CadFontList, EntryZeroThenScalableFamiliesWithTheirCharacterSets)
{
    const std::vector<CadFontFamily> families = {
        {QStringLiteral("IPAexGothic"), true, true},
        {QStringLiteral("Fixed"), false, false}, // a bitmap family is not offered
        {QStringLiteral("DejaVu Sans"), true, false},
        {QStringLiteral("ＭＳ ゴシック"), true, true}, // already entry 0
    };
    // The fixed default face comes first with -1. The others keep their order, and their third
    // flag decides the number: 128 when true, 0 when false.
    const std::vector<CadFontEntry> expected = {{QStringLiteral("ＭＳ ゴシック"), -1},
                                                {QStringLiteral("IPAexGothic"), 128},
                                                {QStringLiteral("DejaVu Sans"), 0}};
    EXPECT_EQ(CadFontListOf(families), expected);
}

TEST(CadFontList, AtMostTheLimitEntryZeroIncluded)
{
    std::vector<CadFontFamily> families;
    // With the fixed entry these make 311, more than the list may hold. The limit of 300 leaves
    // room for F0 to F298.
    for (int i = 0; i < 310; ++i)
        families.push_back({QStringLiteral("F%1").arg(i), true, false});
    const std::vector<CadFontEntry> list = CadFontListOf(families);
    ASSERT_EQ(list.size(), 300u);
    EXPECT_EQ(list.back().face, QStringLiteral("F298")) << "the first 299 enumerated";
}

TEST(CadFontList, TheSearchRunsFromEntryOneToTheEndThenEntryZero)
{
    const std::vector<CadFontEntry> list = {{QStringLiteral("ＭＳ ゴシック"), -1},
                                            {QStringLiteral("ＭＳ ゴシック UI"), 128},
                                            {QStringLiteral("Noto Sans"), 0}};
    // Names match by their beginning, and the search starts at entry 1. The longer name there wins
    // although entry 0 is the exact match.
    EXPECT_EQ(FindCadFont(list, QStringLiteral("ＭＳ ゴシック")), 1) << "entry 1 begins with it too";
    // Upper and lower case are not told apart.
    EXPECT_EQ(FindCadFont(list, QStringLiteral("noto")), 2);
    EXPECT_EQ(FindCadFont(list, QStringLiteral("Arial")), -1);
    const std::vector<CadFontEntry> zeroOnly = {{QStringLiteral("ＭＳ ゴシック"), -1}, {QStringLiteral("Noto"), 0}};
    // Entry 1 does not match, so the search comes round to entry 0 last.
    EXPECT_EQ(FindCadFont(zeroOnly, QStringLiteral("ＭＳ")), 0);
}

TEST(CadFontList, TheInstalledListStartsWithTheDefaultFace)
{
    // This list depends on the fonts of the machine, so only what holds everywhere is checked: the
    // first entry and the limit.
    const std::vector<CadFontEntry> list = CadFontList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), (CadFontEntry{QStringLiteral("ＭＳ ゴシック"), -1}));
    EXPECT_LE(list.size(), kCadFontListLimit);
}

} // namespace
} // namespace tarvek::cad

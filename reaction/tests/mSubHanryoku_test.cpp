/*
 * Checks the free functions of mSubHanryoku against fixed expected values: plate names, formula
 * texts, frame material names, the bar name list, ampersand escaping and the choice of editor
 * form. Each test builds its own input and shares no state with the others, so they can run in any
 * order. The cases sit mostly at the edges, such as empty text, an index just outside the range or
 * a table one row short.
 */
#include "reaction/engine/mSubHanryoku.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::reaction::msubhanryoku_test {
namespace {

using namespace mSubHanryoku;

TEST(PlateNames, TakeTheDocumentedCharactersOfSideAndThickness)
{
    // The first two characters of each text are kept, with no arithmetic: "1200" gives "12" and
    // "250" gives "25".
    EXPECT_EQ(MakeRCPlateName("1200", "250"), "RC-1225");
    EXPECT_EQ(MakeBasePlateName("200", "22"), "BP2022");
    // A short text contributes what it has.
    EXPECT_EQ(MakeRCPlateName("9", "250"), "RC-925");
    EXPECT_EQ(MakeBasePlateName("9", "16"), "BP916");
    EXPECT_EQ(MakeRCPlateName("", ""), "RC-");
    // Characters, not bytes: a wide digit is one character.
    EXPECT_EQ(MakeRCPlateName("１２００", "２５０"), "RC-１２２５");
}

TEST(VirtualBeamFormula, EveryIndexAndTheOnesWithoutText)
{
    // The position in the array is the formula index: 0 to 3 start from u, 4 to 7 repeat the same
    // four terms without it.
    const char* const expected[] = {"b = u + d", "b = u + 2･d", "b = u + h", "b = u + 2･h",
                                    "b = d",     "b = 2･d",     "b = h",     "b = 2･h"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(VirtualBeamFormulaText(static_cast<std::int16_t>(i)), expected[i]) << "index " << i;
    EXPECT_EQ(VirtualBeamFormulaText(8), ""); // the wider span has no formula
    EXPECT_EQ(VirtualBeamFormulaText(-1), "");
    EXPECT_EQ(VirtualBeamFormulaText(100), "");
}

TEST(WakuzaiName, OnlyTheShotcreteFrameKeepsItsName)
{
    EXPECT_EQ(GetWakuzaiName(1, "モルタル"), "モルタル");
    // Kind 1 passes even an empty name through, with no fallback to the concrete name.
    EXPECT_EQ(GetWakuzaiName(1, ""), "");
    EXPECT_EQ(GetWakuzaiName(0, "モルタル"), "コンクリート");
    EXPECT_EQ(GetWakuzaiName(5, "モルタル"), "コンクリート");
    EXPECT_EQ(GetWakuzaiName(-1, "モルタル"), "コンクリート");
}

// The list function takes a table of this local type, so it relies on the member names rather than
// on one row class. The member order matters to the brace initialisers below.
struct BarRow {
    bool IsSelect = false;
    std::string Yobikei;
};

TEST(TekkinNameList, ListsAllTwelveRowsJoinedByTabs)
{
    std::vector<BarRow> table;
    for (const char* n : {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35", "D38", "D41", "D51"})
        table.push_back({false, n}); // none selected: still listed
    table.push_back({true, "D57"});  // a row past the twelfth is not listed
    EXPECT_EQ(GetTekkinNameList(table), "D10\tD13\tD16\tD19\tD22\tD25\tD29\tD32\tD35\tD38\tD41\tD51");

    table.resize(12);
    table[11].Yobikei = ""; // an empty last name leaves no trailing tab text
    // The separator before the twelfth name stays when that name is empty, so the text still holds
    // eleven tabs.
    EXPECT_EQ(GetTekkinNameList(table), "D10\tD13\tD16\tD19\tD22\tD25\tD29\tD32\tD35\tD38\tD41\t");
}

TEST(TekkinNameList, AShortTableIsASubscriptError)
{
    std::vector<BarRow> table(11);
    try {
        (void)GetTekkinNameList(table);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
    }
}

TEST(EscapeAmpersand, DoublesOnlyTheFirst)
{
    EXPECT_EQ(EscapeAmpersand("D&S円形受圧板"), "D&&S円形受圧板");
    EXPECT_EQ(EscapeAmpersand("A&B&C"), "A&&B&C");
    EXPECT_EQ(EscapeAmpersand("&"), "&&");
    EXPECT_EQ(EscapeAmpersand("ABC&"), "ABC&&");
    EXPECT_EQ(EscapeAmpersand(""), "");
    EXPECT_EQ(EscapeAmpersand("PCフレーム"), "PCフレーム");
}

TEST(NijiEditor, BodyTypesWithoutAnEditorOpenNothing)
{
    typHanInf h;
    typHan2Inf h2;
    // Together with the table in the next test, these cover every body type from -1 to 24.
    for (int t : {-1, 0, 1, 2, 3, 4, 9, 10, 13, 24})
        EXPECT_FALSE(FindNijiEditor(static_cast<std::int16_t>(t), h, h2).has_value()) << "body type " << t;
}

TEST(NijiEditor, EachProductGetsItsEditorAndTheSubTypeOfTheCase)
{
    typHanInf h;
    typHan2Inf h2;
    // The 7s are decoys: no expected sub-type is 7, so reading the wrong array element fails the
    // comparison.
    h.Type_PC[0] = 2;
    h.Type_PC[1] = 7; // the joint-work choice, not the sub-type
    h.Type_PUC[0] = 1;
    h.Type_PUC[2] = 7;
    h.Type_FIT = 3;
    h.Type_FFU = 4;
    h.Type_KTB = 5;
    h.Type_ACR = 6;
    h.Type_KAL[0] = 2;
    h.Type_KAL[1] = 7;
    h.Type_RCC = 8;
    h.Type_KIT = 9;
    h.Type_DSC = 10;
    h2.Type_ASRC = 11;
    h2.Type_ESCON = 12;

    struct Want {
        int type;
        const char* form;
        std::optional<std::int16_t> sub;
    };
    const Want wants[] = {
        {5, "frmNijiGRASP2", std::nullopt},
        {6, "frmNijiPC", 2},
        {7, "frmNijiPUC", 1},
        {8, "frmNijiFIT", 3},
        {11, "frmNijiFFU", 4},
        {12, "frmNijiKTB", 5},
        {14, "frmNijiACR", 6},
        {15, "frmNijiGET", std::nullopt},
        {16, "frmNijiKoala", 2},
        {17, "frmNijiRCC", 8},
        {18, "frmNijiKIT", 9},
        {19, "frmNijiDSC", 10},
        {20, "frmNijiAPL", std::nullopt},
        {21, "frmNijiAS", std::nullopt},
        {22, "frmNijiASRC", 11},
        {23, "frmNijiESCON", 12},
    };
    for (const Want& w : wants) {
        const auto editor = FindNijiEditor(static_cast<std::int16_t>(w.type), h, h2);
        // ASSERT leaves the test here, before an empty optional would be dereferenced below.
        ASSERT_TRUE(editor.has_value()) << "body type " << w.type;
        EXPECT_EQ(editor->formName, w.form) << "body type " << w.type;
        EXPECT_EQ(editor->subType, w.sub) << "body type " << w.type;
    }
}

} // namespace
} // namespace tarvek::reaction::msubhanryoku_test

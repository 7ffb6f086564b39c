/*
 * Checks the anchor plan's settings record: its defaults, resets and copies, and the ways it is
 * stored. Two helpers carry the tests: SetteiExpectDefaults spells out the default record, and
 * SetteiChanged gives one that differs from it in every field. Loading or resetting starts from
 * the changed record where a field that is passed over would otherwise look right. Storage is
 * checked first on an AppProfile in memory, then through ProgramServices on disk, and last as an
 * exported XML text.
 */
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"

#include "platform/cadcmd/HostStrings.h"
#include "platform/cadhost/engine/ProgramServices.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::test_support::ScratchDir;

// The defaults as the users know them, written out field by field.
void SetteiExpectDefaults(const CAncSettei& s)
{
    EXPECT_EQ(s.m_nKouKind, 2);
    EXPECT_EQ(s.m_nKouStart, 1);
    EXPECT_EQ(s.m_strKouAlpha, "A");
    EXPECT_EQ(s.m_strKouKana, "い");
    EXPECT_EQ(s.m_bKouLower, 0);
    EXPECT_EQ(s.m_bKouKatakana, 0);
    EXPECT_EQ(s.m_nYobinaBase, 0);
    EXPECT_EQ(s.m_strYobinaSuffix, " タイプ");
    EXPECT_EQ(s.m_bYobinaEda, 1);
    EXPECT_EQ(s.m_bTogoHanAtusa, 1);
    EXPECT_EQ(s.m_bTogoSoil, 1);
    // Off by default: the angle, the drilling diameter and the thickness.
    const std::array<int, 20> anc = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(s.m_bAncCadOut, anc);
    // Off by default: the anchor length and the thickness.
    const std::array<int, 10> type = {1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(s.m_bTypeCadOut, type);
    EXPECT_EQ(s.m_bZissoku, 0);
}

// Every field away from its default.
CAncSettei SetteiChanged()
{
    CAncSettei s;
    s.m_nKouKind = 3;
    s.m_nKouStart = 7;
    s.m_strKouAlpha = "C";
    s.m_strKouKana = "ほ";
    s.m_bKouLower = 1;
    s.m_bKouKatakana = 1;
    s.m_nYobinaBase = 1;
    s.m_strYobinaSuffix = " 形式";
    s.m_bYobinaEda = 0;
    s.m_bTogoHanAtusa = 0;
    s.m_bTogoSoil = 0;
    // The column flags are 0 or 1, so 1 - v flips each one: columns shown by default become hidden
    // and the hidden ones shown.
    for (int& v : s.m_bAncCadOut)
        v = 1 - v;
    for (int& v : s.m_bTypeCadOut)
        v = 1 - v;
    s.m_bZissoku = 1;
    return s;
}

TEST(CAncSettei, ANewRecordAndAFreshInstallationGiveTheDefaults)
{
    const CAncSettei fresh;
    SetteiExpectDefaults(fresh);

    // Loading starts from the changed record, so each field has to be overwritten by LoadSettei
    // itself. From a fresh record the test would pass even if nothing were loaded.
    CAncSettei loaded = SetteiChanged();
    const AppProfile empty;
    loaded.LoadSettei(empty);
    SetteiExpectDefaults(loaded);
    EXPECT_EQ(loaded, fresh);

    CAncSettei reset = SetteiChanged();
    reset.InitData();
    EXPECT_EQ(reset, fresh);
}

// Each reset is checked three ways: its own array returns to the defaults, the other array stays
// flipped, and one field outside both arrays stays as it was.
TEST(CAncSettei, TheColumnDefaultsResetOnlyTheirOwnTable)
{
    const CAncSettei changed = SetteiChanged();
    const CAncSettei defaults;

    CAncSettei s = changed;
    s.InitAncCadOut();
    EXPECT_EQ(s.m_bAncCadOut, defaults.m_bAncCadOut);
    EXPECT_EQ(s.m_bTypeCadOut, changed.m_bTypeCadOut);
    EXPECT_EQ(s.m_strYobinaSuffix, changed.m_strYobinaSuffix);

    s = changed;
    s.InitAncTypeCadOut();
    EXPECT_EQ(s.m_bTypeCadOut, defaults.m_bTypeCadOut);
    EXPECT_EQ(s.m_bAncCadOut, changed.m_bAncCadOut);
    EXPECT_EQ(s.m_bZissoku, changed.m_bZissoku);
}

TEST(CAncSettei, CopiesHoldEveryField)
{
    const CAncSettei changed = SetteiChanged();
    // Copy has two forms: without an argument it makes a new record, with one it overwrites the
    // record it is called on.
    const auto copy = changed.Copy();
    EXPECT_EQ(*copy, changed);
    CAncSettei into;
    into.Copy(changed);
    EXPECT_EQ(into, changed);
}

TEST(CAncSettei, TheProfileHoldsOneKeyPerFieldUnderItsName)
{
    AppProfile profile;
    SetteiChanged().WriteSettei(profile);
    // 12 single fields, 20 flags of the one table and 10 of the other make 42 keys. The exact
    // number also catches two fields written under the same key.
    EXPECT_EQ(profile.Values().size(), 42u);
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"useKind", "3"},   {"start_Num", "7"},  {"start_alpha", "C"}, {"start_iroha", "ほ"}, {"small", "1"},
        {"katakana", "1"},  {"ancName", "1"},    {"yobina", " 形式"},  {"eda", "0"},          {"hanTogo", "0"},
        {"sakuTogo", "0"},  {"ancCad1_1", "0"},  {"ancCad1_5", "1"},   {"ancCad2_6", "1"},    {"ancCad2_7", "0"},
        {"ancCad3_6", "0"}, {"TypeCad1_1", "0"}, {"TypeCad1_2", "1"},  {"TypeCad2_6", "0"},   {"zissoku", "1"},
    };
    // In the flipped record only columns that are off by default hold 1. ancCad1_5 and ancCad2_6
    // must therefore read "1" while their neighbour ancCad2_7 reads "0", which ties the key names
    // to array positions. A key that is absent shows up as "(missing)".
    for (const auto& c : cases)
        EXPECT_EQ(profile.GetProfileString("Anc_Settei", c.key, "(missing)"), c.text) << c.key;
}

TEST(CAncSettei, AStoredValueIsTakenAsItIs)
{
    AppProfile profile;
    profile.WriteProfileInt("Anc_Settei", "useKind", 9);
    // TypeCad2_2 belongs to index 5 of the flag array, whose default is 1, so the stored 0 can be
    // told from a default.
    profile.WriteProfileInt("Anc_Settei", "TypeCad2_2", 0);
    profile.WriteProfileString("Anc_Settei", "start_alpha", "");
    CAncSettei s;
    s.LoadSettei(profile);
    EXPECT_EQ(s.m_nKouKind, 9) << "outside 1..3 and still kept";
    EXPECT_EQ(s.m_bTypeCadOut[5], 0);
    EXPECT_EQ(s.m_strKouAlpha, "");
    EXPECT_EQ(s.m_nKouStart, 1) << "a missing key is its default";
}

TEST(CAncSettei, EveryFieldAndTheSuffixsLeadingSpaceComeBackThroughZelWinIni)
{
    ScratchDir dir;
    const CAncSettei changed = SetteiChanged();
    {
        // The services object goes out of scope before the next one opens the same folders, so the
        // values read later have to come from the saved file and not from memory.
        ProgramServices services(dir / "bin", dir / "data");
        changed.WriteSettei(services.Profile());
        ASSERT_TRUE(services.SaveProfile().empty());
    }
    ProgramServices again(dir / "bin", dir / "data");
    ASSERT_TRUE(again.ProfileError().empty()) << again.ProfileError();
    CAncSettei loaded;
    loaded.LoadSettei(again.Profile());
    // If reading or writing trimmed the value, " 形式" would come back without its space and labels
    // would be joined to the suffix directly.
    EXPECT_EQ(loaded.m_strYobinaSuffix, " 形式");
    EXPECT_EQ(loaded, changed);

    // The default suffix, too, keeps its space.
    {
        // A separate data folder keeps the changed values saved above out of this part.
        ProgramServices services(dir / "bin", dir / "second");
        CAncSettei().WriteSettei(services.Profile());
        ASSERT_TRUE(services.SaveProfile().empty());
    }
    ProgramServices second(dir / "bin", dir / "second");
    // Starting from the changed record makes sure that " タイプ" was really read and is not just the
    // initial value.
    CAncSettei defaults = changed;
    defaults.LoadSettei(second.Profile());
    EXPECT_EQ(defaults.m_strYobinaSuffix, " タイプ");
}

TEST(CAncSettei, TheXmlExportHoldsTheLabelSettings)
{
    ScratchDir dir;
    ProgramServices services(dir / "bin", dir / "data");
    // WriteXmlAnc is given no services object, so the scope names this one as current and has to
    // live until the export is done.
    const ProgramServices::Scope scope(services);
    const CAncSettei s = SetteiChanged();
    ASSERT_EQ(s.WriteXmlAnc(), 1);
    // The text is compared byte for byte, tabs and line ends included. Only the fields from
    // useKind to ancName are exported; the suffix, the merging switches and the column flags are
    // not.
    EXPECT_EQ(ScratchDir::read(services.SystemFilePath() + "ancsystem.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<DROVA5_TO_TARVEK_SYSTEMDATA>\n"
              "\t<FILE_VERSION>1.00</FILE_VERSION>\n"
              "\t<ANCSYSTEM_INFO>\n"
              "\t\t<useKind>3</useKind>\n"
              "\t\t<start_Num>7</start_Num>\n"
              "\t\t<start_alpha>C</start_alpha>\n"
              "\t\t<start_iroha>ほ</start_iroha>\n"
              "\t\t<small>1</small>\n"
              "\t\t<katakana>1</katakana>\n"
              "\t\t<ancName>1</ancName>\n"
              "\t</ANCSYSTEM_INFO>\n"
              "</DROVA5_TO_TARVEK_SYSTEMDATA>\n");
}

} // namespace
} // namespace tarvek::cad::slope

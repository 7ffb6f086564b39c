// The tendon chooser's cascade on the factory catalogues: the preset, the
// user's choices, the reply, and catalogues that are missing or hold more
// than the dialog shows.

#include "main/cadlink/server/TendonSelectRules.h"

#include "common/MessageSink.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::cadlink {
namespace {

// Hands out the installed catalogue folder itself. TendonSelectCascade reads it in place; a test
// that changes a catalogue works on the copy made by TendonChooserOnACopy, so the SQL updates
// never reach this folder.
std::filesystem::path FactoryCatalogues()
{
    return std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00";
}

// Keeps the order of the list, so a comparison with its result checks the display order as well as
// the texts.
std::vector<std::string> TextsOf(const std::vector<quantity::CatalogPick>& list)
{
    std::vector<std::string> texts;
    for (const quantity::CatalogPick& p : list)
        texts.push_back(p.Text);
    return texts;
}

TEST(TendonPreset, TakesTheFirstFourTrimmedFields)
{
    struct Case {
        const char* text;
        TendonPreset expected;
    };
    // A field counts when a comma ends it. In "a,b,c" the text "c" has no comma after it, so Spec
    // stays empty although three texts are there; a lone "a" gives four empty fields for the same
    // reason. Texts after the fourth field are ignored.
    const Case cases[] = {
        {" a , b ,c,d,e,f", {"a", "b", "c", "d"}},
        {"a,b,c", {"a", "b", "", ""}}, // no fourth comma: the nominal name
                                       // is empty
        {"a,b,c,d", {"a", "b", "c", ""}},
        {"", {"", "", "", ""}},
        {"a", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TendonPreset p = ReadTendonPreset(c.text);
        EXPECT_EQ(p.Steel, c.expected.Steel);
        EXPECT_EQ(p.Method, c.expected.Method);
        EXPECT_EQ(p.Spec, c.expected.Spec);
        EXPECT_EQ(p.Nominal, c.expected.Nominal);
    }
}

TEST(TendonListContains, ComparesCharacterForCharacter)
{
    // The list holds half-width names. Lower case, full-width letters and an inner blank each make
    // a different text here, and an empty text is not found either.
    const std::vector<quantity::CatalogPick> list{{"KTB5", 0}, {"KTB6", 1}};
    EXPECT_TRUE(ListContains(list, "KTB6"));
    EXPECT_FALSE(ListContains(list, "ktb6"));
    EXPECT_FALSE(ListContains(list, "ＫＴＢ6"));
    EXPECT_FALSE(ListContains(list, "KTB 6"));
    EXPECT_FALSE(ListContains(list, ""));
}

class TendonSelectCascade : public testing::Test {
protected:
    // rules is built on sink, so sink has to stay declared before it: members are constructed in
    // the order of their declaration.
    TendonSelectCascade() : rules(quantity::CatalogueFiles{FactoryCatalogues()}, sink) {}
    // Goes through ReadTendonPreset, so a preset in these tests needs a comma after each field
    // that is to count. It may be called again on the same rules; the loop over mismatching
    // presets relies on a new load leaving nothing selected from the one before.
    void Load(const std::string& preset) { rules.Load(ReadTendonPreset(preset)); }
    const TendonChooserView& view() const { return rules.View(); }

    RecordingMessageSink sink;
    TendonSelectRules rules;
};

TEST_F(TendonSelectCascade, AnEmptyPresetFillsTheSteelTypesOnly)
{
    Load("");
    // The live families other than the user's own (9), in table order.
    EXPECT_EQ(TextsOf(view().Steels),
              (std::vector<std::string>{"PC鋼線より線", "複合PC鋼線より線束", "炭素繊維より線"}));
    // -1 stands for no selection, in this index as in those of the methods, specifications and
    // nominal names.
    EXPECT_EQ(view().SteelIndex, -1);
    EXPECT_TRUE(view().Methods.empty());
    EXPECT_TRUE(view().Specs.empty());
    EXPECT_TRUE(view().SpecEnabled);
    EXPECT_TRUE(view().Nominals.empty());
    EXPECT_EQ(view().RemainText, "");
    EXPECT_EQ(view().DrillingText, "");
    EXPECT_FALSE(rules.Reply().has_value());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(rules.Failed());
}

TEST_F(TendonSelectCascade, APresetOfTrimmedFieldsSelectsTheTendonAndReplies)
{
    Load(" PC鋼線より線 , KTB・荷重分散型永久アンカー ,KTB5,  KTB5-4 ,ignored,");
    ASSERT_NE(view().SteelIndex, -1);
    EXPECT_EQ(rules.FamilyCode(), 1);
    EXPECT_EQ(rules.MethodCode(), 6);
    // The specification code is the position in the list of specifications: KTB5 is the first, so
    // 0.
    EXPECT_EQ(rules.SpecCode(), 0);
    EXPECT_EQ(TextsOf(view().Specs), (std::vector<std::string>{"KTB5", "KTB6"}));
    // The assertion has to stop the test here: -1 cast to std::size_t in the next line would index
    // far outside the list.
    ASSERT_NE(view().NominalIndex, -1);
    EXPECT_EQ(view().Nominals[static_cast<std::size_t>(view().NominalIndex)].Name, "KTB5-4");
    EXPECT_EQ(view().RemainText, "1000");
    EXPECT_EQ(view().DrillingText, "90");
    // KTB5-4: 余長 1000, U 130.6 mm, Tus 732000 N, Tys 624000 N, TD_SAKU1 90 mm.
    EXPECT_EQ(rules.Reply().value_or(""),
              "PC鋼線より線 , KTB・荷重分散型永久アンカー , KTB5 , KTB5-4 , 1000 , 130.6 , 732000 , 624000 , 90 , ");
}

TEST_F(TendonSelectCascade, PresetFieldsThatDifferInCaseWidthOrBlanksMatchNothing)
{
    struct Case {
        const char* preset;
        bool steel, method, spec, nominal;
    };
    // Each case spoils one field. The levels above it are still selected, and nothing below it is,
    // even where the lower fields are spelled correctly: with "ktb5" the nominal name KTB5-4
    // exists in the catalogue but stays unselected.
    const Case cases[] = {
        {"PC鋼線より線,ＫＴＢ・荷重分散型永久アンカー,KTB5,KTB5-4,", true, false, false, false},
        {"PC鋼線より線,KTB・荷重分散型永久アンカー,ktb5,KTB5-4,", true, true, false, false},
        {"PC鋼線より線,KTB・荷重分散型永久アンカー,KTB5,KTB5 -4,", true, true, true, false},
        {"PC 鋼線より線,KTB・荷重分散型永久アンカー,KTB5,KTB5-4,", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        Load(c.preset);
        EXPECT_EQ(view().SteelIndex != -1, c.steel);
        EXPECT_EQ(view().MethodIndex != -1, c.method);
        EXPECT_EQ(view().SpecIndex != -1, c.spec);
        EXPECT_EQ(view().NominalIndex != -1, c.nominal);
        if (!c.nominal)
            EXPECT_EQ(view().RemainText, "");
    }
}

TEST_F(TendonSelectCascade, ASpecificationNotAmongTheMethodsListsEveryTendonWithoutValues)
{
    // KTB7 is no specification of this method. The nominal list is then filled across both
    // specifications, unlike after ChooseMethod, where it stays empty until a specification is
    // chosen.
    Load("PC鋼線より線,KTB・荷重分散型永久アンカー,KTB7,KTB5-4,");
    EXPECT_TRUE(view().SpecEnabled);
    EXPECT_EQ(view().SpecIndex, -1);
    EXPECT_EQ(view().Nominals.size(), 12u); // KTB5 and KTB6, 2 to 12 strands
    EXPECT_EQ(view().NominalIndex, -1);
    // An index counts in the list shown at that moment. In this mixed list 2 is KTB5-4, while in
    // the list of KTB6 alone KTB6-4 has index 1.
    rules.ChooseNominal(2); // KTB5-4
    EXPECT_EQ(view().RemainText, "");
    EXPECT_EQ(view().DrillingText, "");
    // The reply still carries the remaining length 1000 and the diameter 90 that the view leaves
    // blank. The missing specification becomes an empty field, so the later fields keep their
    // positions.
    EXPECT_EQ(rules.Reply().value_or(""),
              "PC鋼線より線 , KTB・荷重分散型永久アンカー ,  , KTB5-4 , 1000 , 130.6 , 732000 , 624000 , 90 , ");
}

TEST_F(TendonSelectCascade, TheUsersChoicesCascade)
{
    Load("");
    // Index 0 is the first steel type of the list, the same family with code 1 that the preset
    // test selects by its text.
    rules.ChooseSteel(0);
    EXPECT_EQ(rules.FamilyCode(), 1);
    ASSERT_FALSE(view().Methods.empty());
    EXPECT_EQ(view().Methods.front().Text, "EHDアンカー"); // display order 1
    // Deleted methods (OPC, PDG, the old VSL, フロテック) are not offered.
    EXPECT_EQ(view().Methods.size(), 16u);

    // The position is looked up by the text, so the test does not depend on the display order of
    // the methods. -1 means not found and is caught before it could reach ChooseMethod.
    const int ktb = [&] {
        for (std::size_t i = 0; i < view().Methods.size(); ++i)
            if (view().Methods[i].Text == "KTB・荷重分散型永久アンカー")
                return static_cast<int>(i);
        return -1;
    }();
    ASSERT_NE(ktb, -1);
    rules.ChooseMethod(ktb);
    EXPECT_EQ(TextsOf(view().Specs), (std::vector<std::string>{"KTB5", "KTB6"}));
    EXPECT_TRUE(view().Nominals.empty()); // a specification first

    rules.ChooseSpec(1);
    ASSERT_EQ(view().Nominals.size(), 6u);
    EXPECT_EQ(view().Nominals[0].Name, "KTB6-2");
    rules.ChooseNominal(1); // KTB6-4: drilled 115 mm
    EXPECT_EQ(view().RemainText, "1000");
    EXPECT_EQ(view().DrillingText, "115");
    EXPECT_EQ(rules.Reply().value_or(""),
              "PC鋼線より線 , KTB・荷重分散型永久アンカー , KTB6 , KTB6-4 , 1000 , 156.3 , 1044000 , 888000 , 115 , ");

    // Another steel type empties everything below it.
    rules.ChooseSteel(2);
    // Before this change the chooser held a complete tendon with a remaining length, a diameter
    // and a reply. The checks below show that none of it survives a new choice at the top level.
    EXPECT_EQ(view().MethodIndex, -1);
    EXPECT_TRUE(view().Specs.empty());
    EXPECT_TRUE(view().SpecEnabled);
    EXPECT_TRUE(view().Nominals.empty());
    EXPECT_EQ(view().RemainText, "");
    EXPECT_EQ(view().DrillingText, "");
    EXPECT_FALSE(rules.Reply().has_value());
}

// ---- catalogues of the user's own ---------------------------------------------------------

class TendonChooserOnACopy : public testing::Test {
protected:
    TendonChooserOnACopy()
    {
        // The copy is made for each test, since the fixture is built anew each time; an update
        // made by one test is therefore unknown to the next.
        std::filesystem::copy(FactoryCatalogues(), dir.path(), std::filesystem::copy_options::recursive);
    }
    // Has to run before the test builds its TendonSelectRules, so that the rules load the changed
    // rows. The database object ends with this call.
    void Execute(const char* file, const char* sql)
    {
        catalogdb::CatalogDatabase db(dir / file);
        db.execute(sql);
    }
    test_support::ScratchDir dir;
    RecordingMessageSink sink;
};

TEST_F(TendonChooserOnACopy, AMethodWithOneSpecificationListsEveryTendonAtOnce)
{
    // With a single specification there is nothing to choose: the list is empty and disabled, and
    // the preset's third field CF15.2 is left out of the reply. MT_SAKUF1 = 1 points to TD_SAKU2,
    // which the next update sets to 101 so that the column used can be told from the result.
    Execute("dbTMST.sqlite", "UPDATE TMST SET MT_STANUM = 1, MT_SAKUF1 = '1' WHERE MT_CODE = 4 AND MT_MECODE = 1");
    Execute("dbTENDON.sqlite", "UPDATE TENDON SET TD_SAKU2 = 101 WHERE TD_NAME = 'CF15.2-4'");
    TendonSelectRules rules(quantity::CatalogueFiles{dir.path()}, sink);
    rules.Load(ReadTendonPreset("炭素繊維より線,NMグラウンドアンカー,CF15.2,CF15.2-4,"));
    EXPECT_FALSE(rules.View().SpecEnabled);
    EXPECT_TRUE(rules.View().Specs.empty());
    EXPECT_EQ(rules.View().Nominals.size(), 14u);
    ASSERT_NE(rules.View().NominalIndex, -1);
    EXPECT_EQ(rules.View().DrillingText, "101"); // TD_SAKU of MT_SAKUF1 + 1
    // CF15.2-4 has no yield load: 0 in the catalogue.
    EXPECT_EQ(rules.Reply().value_or(""),
              "炭素繊維より線 , NMグラウンドアンカー ,  , CF15.2-4 , 500 , 156.3 , 1080000 , 0 , 101 , ");
}

TEST_F(TendonChooserOnACopy, ADrillingIndexPastTheFiveColumnsLeavesTheDiameterEmpty)
{
    // An index of 7 would mean column 8, but there are five. Only the diameter is lost: the tendon
    // stays selected, the reply keeps an empty field in that place, and no message appears.
    Execute("dbTMST.sqlite", "UPDATE TMST SET MT_SAKUF1 = '7' WHERE MT_CODE = 1 AND MT_MECODE = 6");
    TendonSelectRules rules(quantity::CatalogueFiles{dir.path()}, sink);
    rules.Load(ReadTendonPreset("PC鋼線より線,KTB・荷重分散型永久アンカー,KTB5,KTB5-4,"));
    EXPECT_EQ(rules.View().RemainText, "1000");
    EXPECT_EQ(rules.View().DrillingText, "");
    EXPECT_EQ(rules.Reply().value_or(""),
              "PC鋼線より線 , KTB・荷重分散型永久アンカー , KTB5 , KTB5-4 , 1000 , 130.6 , 732000 , 624000 ,  , ");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TendonChooserOnACopy, SpecificationsStopAtTheSevenTheCatalogueHolds)
{
    // The count claims nine specifications while there are seven name columns. The list ends at G,
    // the seventh, whose code is 6 because codes start at 0.
    Execute("dbTMST.sqlite", "UPDATE TMST SET MT_STANUM = 9, MT_STANAME3 = 'C', MT_STANAME4 = 'D', MT_STANAME5 = 'E', "
                             "MT_STANAME6 = 'F', MT_STANAME7 = 'G' WHERE MT_CODE = 1 AND MT_MECODE = 6");
    TendonSelectRules rules(quantity::CatalogueFiles{dir.path()}, sink);
    rules.Load(ReadTendonPreset("PC鋼線より線,KTB・荷重分散型永久アンカー,G,,"));
    EXPECT_EQ(TextsOf(rules.View().Specs), (std::vector<std::string>{"KTB5", "KTB6", "C", "D", "E", "F", "G"}));
    EXPECT_EQ(rules.SpecCode(), 6);
}

TEST_F(TendonChooserOnACopy, AMissingCatalogueIsSaidOnceAndTheChooserFails)
{
    for (const char* missing : {"dbTMST.sqlite", "dbTENDON.sqlite"}) {
        SCOPED_TRACE(missing);
        // Each pass starts from a full copy, so that exactly one catalogue is missing, and has a
        // sink of its own, so that one message per pass can be counted.
        test_support::ScratchDir other;
        std::filesystem::copy(dir.path(), other.path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(other / missing);
        RecordingMessageSink said;
        TendonSelectRules rules(quantity::CatalogueFiles{other.path()}, said);
        // This preset selects a tendon when the catalogues are complete, so the failure comes from
        // the removed file alone.
        rules.Load(ReadTendonPreset("PC鋼線より線,KTB・荷重分散型永久アンカー,KTB5,KTB5-4,"));
        EXPECT_TRUE(rules.Failed());
        ASSERT_EQ(said.messages.size(), 1u);
        // Only the end of the message is fixed here; what stands before it is left open.
        EXPECT_TRUE(said.messages[0].text.ends_with("『データベースに接続できませんでした。』"));
        EXPECT_TRUE(rules.View().Steels.empty());
        EXPECT_FALSE(rules.Reply().has_value());
    }
}

} // namespace
} // namespace tarvek::cadlink

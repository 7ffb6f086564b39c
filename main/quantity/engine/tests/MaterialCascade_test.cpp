/*
 * Drives the chain of material lists (steel, method, specification, designation) against the
 * factory catalogues. A test fills the steel list, picks entries by their text through Choose, and
 * reads the codes and the refilled lists from the ConditionsForm, which holds the state between
 * the calls. The reference requests read the same form, so their test goes through the cascade
 * too. The product groups are checked separately by a table of codes.
 */
#include "main/quantity/engine/MaterialCascade.h"

#include "testsupport/CaseName.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

namespace tarvek::quantity {
namespace {

CatalogueFiles CascadeFactory()
{
    return CatalogueFiles{std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00"};
}

// A failed ASSERT leaves this helper but not the calling test: with an unknown text nothing is
// picked, and the test goes on with the old selection. The list must be filled before the call.
void Choose(MaterialCascade& parts, ConditionsForm& form, PickList& list, const std::string& text)
{
    ASSERT_TRUE(list.SelectText(text)) << text;
    parts.PickSelected(form, list);
}

TEST(MaterialCascade, EachChoiceRefillsTheNextList)
{
    RecordingMessageSink sink;
    MaterialCascade parts(CascadeFactory(), sink);
    ConditionsForm form;
    parts.FillSteelList(form);
    ASSERT_EQ(form.Kouzai.Entries.size(), 3u);

    Choose(parts, form, form.Kouzai, "複合PC鋼線より線束");
    EXPECT_EQ(form.SteelCode, 2);
    ASSERT_EQ(form.KouhouName.Entries.size(), 1u);
    // One method is on offer, yet it is not taken by itself: the specification list stays empty
    // until the method is picked.
    EXPECT_TRUE(form.Kikaku.Entries.empty());
    EXPECT_TRUE(form.Yobina.Entries.empty());

    Choose(parts, form, form.KouhouName, "SEEEグラウンドアンカー");
    EXPECT_EQ(form.MethodCode, 1);
    EXPECT_EQ(form.Kikaku.Entries.size(), 4u);
    EXPECT_TRUE(form.Kikaku.Enabled);
    EXPECT_TRUE(form.Yobina.Entries.empty()) << "several specifications: one is chosen first";
    EXPECT_FALSE(parts.Groups().SEEE);
    EXPECT_EQ(form.BousyokuCaption, "") << "SEEE with no specification yet";

    Choose(parts, form, form.Kikaku, "F-TA");
    // Specifications count from 0, so F-TA is the third of the four.
    EXPECT_EQ(form.SpecIndex, 2);
    ASSERT_FALSE(form.Yobina.Entries.empty());
    EXPECT_EQ(form.Yobina.Entries.front().Text, "TA12.7");
    EXPECT_TRUE(parts.Groups().SEEE) << "F-TA shows the anchorage setting";
    EXPECT_EQ(form.BousyokuCaption, "二重防食");

    Choose(parts, form, form.Yobina, "TA15.2");
    EXPECT_EQ(form.DesignationNo, 1);

    // Back to another steel: the lower lists empty again.
    Choose(parts, form, form.Kouzai, "PC鋼線より線");
    EXPECT_EQ(form.SteelCode, 1);
    EXPECT_EQ(form.MethodCode, -1);
    EXPECT_TRUE(form.Kikaku.Entries.empty());
    EXPECT_TRUE(sink.messages.empty());
}

TEST(MaterialCascade, WhileBusyTheListsStayQuiet)
{
    RecordingMessageSink sink;
    MaterialCascade parts(CascadeFactory(), sink);
    ConditionsForm form;
    parts.FillSteelList(form);
    // Set after the steel list is filled, so that SelectText finds its entry. PickSelected must
    // then leave the form alone.
    form.Loading = true;
    Choose(parts, form, form.Kouzai, "PC鋼線より線");
    EXPECT_EQ(form.SteelCode, -1);
    EXPECT_TRUE(form.KouhouName.Entries.empty());
}

TEST(MaterialCascade, AMissingCatalogueIsSaidAndTheListStaysEmpty)
{
    RecordingMessageSink sink;
    MaterialCascade parts(CatalogueFiles{"/nonexistent"}, sink);
    ConditionsForm form;
    parts.FillSteelList(form);
    EXPECT_TRUE(form.Kouzai.Entries.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    // Just the end is compared, which leaves open what the message says before it.
    EXPECT_TRUE(sink.messages[0].text.ends_with(std::string(kCannotConnectText)));
}

struct GroupCase {
    const char* what;
    std::int16_t steel, method, spec;
    ProductGroups groups;
};

// Builds the expected groups from pointers to the bool members that should be on; the rest keep
// their defaults. A group switched on by mistake can then fail the comparison just as a missing
// one does.
ProductGroups G(std::initializer_list<bool ProductGroups::*> on)
{
    ProductGroups g;
    for (auto m : on)
        g.*m = true;
    return g;
}

class ProductGroupTable : public ::testing::TestWithParam<GroupCase> {};

TEST_P(ProductGroupTable, ShowsTheGroupsOfTheFirstMatchingCase)
{
    const GroupCase& c = GetParam();
    EXPECT_EQ(ProductGroupsOf(c.steel, c.method, c.spec), c.groups);
}

// The specification can decide: steel 2 with method 1 gives the SEEE group for spec 3 and no group
// for spec 0. CaseName makes the test name from the `what` text, so that text must differ from
// case to case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductGroupTable,
    ::testing::Values(GroupCase{"SSL CE extension kits", 1, 7, -1,
                                G({&ProductGroups::SSL, &ProductGroups::ExtensionKit})},
                      GroupCase{"SSL M plug", 1, 15, 0, G({&ProductGroups::SSLMP, &ProductGroups::CorePlug})},
                      GroupCase{"SSL P plug", 1, 16, 1, G({&ProductGroups::SSLMP, &ProductGroups::CorePlug})},
                      GroupCase{"RSI sets no flag", 1, 17, 0, G({&ProductGroups::RSI})},
                      GroupCase{"KTB body kind", 1, 6, 0, G({&ProductGroups::KTB, &ProductGroups::BodyKind})},
                      GroupCase{"SC body kind", 1, 8, 1, G({&ProductGroups::KTB, &ProductGroups::BodyKind})},
                      GroupCase{"SEEE F UA", 2, 1, 3, G({&ProductGroups::SEEE})},
                      GroupCase{"SEEE F shows nothing", 2, 1, 0, G({})},
                      GroupCase{"wedge two groups one flag", 1, 19, 0,
                                G({&ProductGroups::SSL, &ProductGroups::Kusabi, &ProductGroups::Restraint})},
                      GroupCase{"any other method", 4, 1, 0, G({})}),
    [](const auto& info) { return test_support::CaseName(info.param.what); });

TEST(MaterialCascade, PlateInputsFollowTheBodyKind)
{
    RecordingMessageSink sink;
    MaterialCascade parts(CascadeFactory(), sink);
    ConditionsForm form;
    // The codes are set directly, without the lists. Steel 1 with method 6 is a pair that shows
    // the body kind in the table above.
    form.SteelCode = 1;
    form.MethodCode = 6;
    form.HanryokuType = 0; // PCフレーム
    // ShowMethodOptions sets the plate inputs from the body kind already in the form; the later
    // change goes through HanryokuTypeSelected.
    parts.ShowMethodOptions(form);
    EXPECT_FALSE(form.PlateInputsEnabled);
    form.HanryokuType = 2; // その他の反力体
    parts.HanryokuTypeSelected(form);
    EXPECT_TRUE(form.PlateInputsEnabled);
}

TEST(ReferenceValues, AskForTheMaterialsFirst)
{
    RecordingMessageSink sink;
    ConditionsForm form;
    EXPECT_FALSE(ReferenceRequestOf(form, ReferenceKind::Drilling, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kChooseMaterialFirstText);

    MaterialCascade parts(CascadeFactory(), sink);
    parts.FillSteelList(form);
    Choose(parts, form, form.Kouzai, "PC鋼線より線");
    Choose(parts, form, form.KouhouName, "KPアンカー");
    EXPECT_FALSE(ReferenceRequestOf(form, ReferenceKind::Drilling, sink)) << "a specification is still to be chosen";
    Choose(parts, form, form.Kikaku, "KP6");
    const auto r = ReferenceRequestOf(form, ReferenceKind::Plate, sink);
    // The optional is dereferenced below, so an empty one must end the test here.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MethodName, "工法名　　　　 ：　KPアンカー  [KP6]");
    EXPECT_EQ(r->SelectIndex, 0);
    EXPECT_EQ(r->Spec, 1);
    EXPECT_EQ(ReferenceRequestOf(form, ReferenceKind::ExtraLength, sink)->SpecName, "KP6");
}

// The extra length is shown divided by 1000 and without trailing zeros: 1000 gives 1 and 1250
// gives 1.25. The diameter is shown undivided.
TEST(ReferenceValues, ATakenOverZeroEmptiesTheField)
{
    EXPECT_EQ(DiameterFieldText(0), "");
    EXPECT_EQ(DiameterFieldText(146), "146");
    EXPECT_EQ(ExtraLengthFieldText(1000), "1");
    EXPECT_EQ(ExtraLengthFieldText(1250), "1.25");
    EXPECT_EQ(ExtraLengthFieldText(0), "");
    EXPECT_EQ(PlateFieldText(0), "");
}

} // namespace
} // namespace tarvek::quantity

/*
 * Checks the data classes for beam sections and for the frames that hold them: defaults,
 * completeness, comparison, copying and list access. Sections carry a rebar range and a stirrup
 * range behind shared pointers, and frames carry a section list and common rules the same way, so
 * many tests compare pointers as well as values to tell a copy from a shared object. Unentered
 * values are marker numbers, and flags count as on at -1. The fill helpers build complete objects;
 * a test then spoils one detail and looks at CheckItemData or CheckModify, where true from
 * CheckModify means the two differ.
 */
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"

#include "common/VbError.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::reaction::section_data_test {
namespace {

// The smallest 32-bit value. It is written as a subtraction because 2147483648 does not fit a
// 32-bit int, so the literal with a minus sign in front would have another type.
constexpr std::int32_t kLongMarker = -2147483647 - 1;
constexpr std::int16_t kIntMarker = -32768;
// Compared for exact equality, so the f suffix matters: 1.0E+38 has no exact float form, and a
// double of that text would not equal the float stored in a section.
constexpr float kSingleMarker = -1.0E+38f;

// A selected section with every value a crib-frame beam needs.
void fillSection(CDataDanmen& s)
{
    // -1 is the value that counts as selected; the cases below show 1 being treated as not
    // selected. CheckValueType is left alone here, so a test that depends on it has to set it
    // itself.
    s.IsSelect = -1;
    s.h = 500;
    s.b = 300;
    s.d = 420;
    s.HaitiLen = 215.5f;
    s.ShinKaburi = 55.0f;
    // The range values are written through the pointers the section already holds. A range shared
    // with another section would therefore change there too.
    s.TekkinRange()->IndexMin = 3;
    s.TekkinRange()->IndexMax = 6;
    s.TekkinRange()->MaxNum = 4;
    s.StirrupRange()->IsSelect = -1;
    s.StirrupRange()->IndexTekkin = 2;
    s.StirrupRange()->num = 2;
    s.StirrupRange()->MinLen = 100;
    s.StirrupRange()->MaxLen = 300;
}

TEST(SectionDefaults, NewSectionIsUnselectedWithNothingEnteredAndStirrupsOn)
{
    const CDataDanmen s;
    EXPECT_EQ(s.IsSelect, 0);
    EXPECT_EQ(s.h, kLongMarker);
    EXPECT_EQ(s.b, kLongMarker);
    EXPECT_EQ(s.d, kLongMarker);
    EXPECT_EQ(s.HaitiLen, kSingleMarker);
    EXPECT_EQ(s.ShinKaburi, kSingleMarker);
    // A lone section starts with the marker here, while a new list starts with 0. The list's value
    // reaches its sections when the list runs CheckItemData.
    EXPECT_EQ(s.CheckValueType, kIntMarker);
    EXPECT_EQ(s.TekkinRange()->IndexMin, kIntMarker);
    EXPECT_EQ(s.TekkinRange()->IndexMax, kIntMarker);
    EXPECT_EQ(s.TekkinRange()->MaxNum, kIntMarker);
    EXPECT_EQ(s.StirrupRange()->IsSelect, -1);
    EXPECT_EQ(s.StirrupRange()->IndexTekkin, kIntMarker);
    EXPECT_EQ(s.StirrupRange()->num, kIntMarker);
    EXPECT_EQ(s.StirrupRange()->MinLen, kIntMarker);
    EXPECT_EQ(s.StirrupRange()->MaxLen, kIntMarker);

    const CDataDanmenCommon c;
    EXPECT_EQ(c.StirrupMarume, kSingleMarker);
    EXPECT_EQ(c.SuiheiAki, kSingleMarker);
    EXPECT_EQ(c.MinKaburi, kSingleMarker);
}

TEST(SectionDefaults, AddNewOnEmptyListAppendsADefaultSection)
{
    CDataDanmenList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CheckValueType, 0);
    const auto s = list.AddNew();
    EXPECT_EQ(list.Count(), 1);
    // Items are counted from 1, and AddNew returns the stored object itself, so a caller can fill
    // the new section through the returned pointer.
    EXPECT_EQ(list.item(1), s);
    EXPECT_EQ(s->IsSelect, 0);
    EXPECT_EQ(s->h, kLongMarker);
    EXPECT_EQ(s->StirrupRange()->IsSelect, -1);
}

TEST(SectionDefaults, InitDataResetsValuesAndDetachesTheOldRanges)
{
    CDataDanmen s;
    fillSection(s);
    // Holding this pointer keeps the old range alive after the reset. It must still read 3
    // afterwards, which shows that InitData puts new ranges in place and does not wipe objects
    // that others may hold.
    const auto oldRange = s.TekkinRange();
    s.InitData();
    EXPECT_NE(s.TekkinRange(), oldRange);
    EXPECT_EQ(s.TekkinRange()->IndexMin, kIntMarker);
    EXPECT_EQ(oldRange->IndexMin, 3);
    EXPECT_FALSE(s.CheckModify(CDataDanmen()));
}

// One row of the completeness table. The value type has its own field because the test assigns it
// after running the change; a value set inside the change would be overwritten.
struct SectionCompletenessCase {
    std::string name;
    std::function<void(CDataDanmen&)> change; // applied to a filled, selected section
    std::int16_t checkValueType;
    std::int16_t haitiLenType;
    bool complete;
};

// GoogleTest finds this overload through the namespace of the type and prints the case name on a
// failure. Without it the report would show the raw bytes of the struct.
void PrintTo(const SectionCompletenessCase& c, std::ostream* os)
{
    *os << c.name;
}

class SectionCompleteness : public testing::TestWithParam<SectionCompletenessCase> {};

// Fill, change, then set the value type: the order matters because a change may call InitData,
// which resets the whole section.
TEST_P(SectionCompleteness, CheckItemData)
{
    const auto& c = GetParam();
    CDataDanmen s;
    fillSection(s);
    c.change(s);
    s.CheckValueType = c.checkValueType;
    EXPECT_EQ(s.CheckItemData(c.haitiLenType), c.complete);
}

// An unselected section passes whatever is missing. A selected one needs h, d, the bar sizes and,
// if stirrups are on, their values. Value type 1 adds b and one more value chosen by the length
// type: 0 asks for HaitiLen, 1 asks for ShinKaburi, -1 and 2 ask for neither. So with HaitiLen at
// the marker and ShinKaburi 55, type 0 gives false and type 1 gives true.
const SectionCompletenessCase kSectionCompletenessCases[] = {
    {"new section not selected", [](CDataDanmen& s) { s.InitData(); }, kIntMarker, -1, true},
    {"new section selected",
     [](CDataDanmen& s) {
         s.InitData();
         // Has to follow InitData, since a reset section is unselected and would pass as complete
         // with nothing entered.
         s.IsSelect = -1;
     },
     kIntMarker, -1, false},
    {"selected with everything", [](CDataDanmen&) {}, 0, -1, true},
    {"IsSelect 1 is not selected",
     [](CDataDanmen& s) {
         // With h missing, a complete result can come about only if 1 is not taken as selected; a
         // plain non-zero test in CheckItemData would fail this case.
         s.IsSelect = 1;
         s.h = kLongMarker;
     },
     0, -1, true},
    {"h missing", [](CDataDanmen& s) { s.h = kLongMarker; }, 0, -1, false},
    {"d missing", [](CDataDanmen& s) { s.d = kLongMarker; }, 0, -1, false},
    {"largest bar size missing", [](CDataDanmen& s) { s.TekkinRange()->IndexMax = kIntMarker; }, 0, -1, false},
    {"stirrup number missing", [](CDataDanmen& s) { s.StirrupRange()->num = kIntMarker; }, 0, -1, false},
    {"stirrups off with nothing entered",
     [](CDataDanmen& s) {
         s.StirrupRange()->InitData();
         // Set after the reset, because a new stirrup range is switched on and would then ask for
         // the values just emptied.
         s.StirrupRange()->IsSelect = 0;
     },
     0, -1, true},
    {"b missing without value type 1",
     [](CDataDanmen& s) {
         s.b = kLongMarker;
         s.HaitiLen = kSingleMarker;
     },
     0, 0, true},
    {"b missing with value type 1", [](CDataDanmen& s) { s.b = kLongMarker; }, 1, -1, false},
    {"direct length missing though cover entered", [](CDataDanmen& s) { s.HaitiLen = kSingleMarker; }, 1, 0, false},
    {"direct length missing when length from cover", [](CDataDanmen& s) { s.HaitiLen = kSingleMarker; }, 1, 1, true},
    {"cover missing though length entered", [](CDataDanmen& s) { s.ShinKaburi = kSingleMarker; }, 1, 1, false},
    {"cover missing when length direct", [](CDataDanmen& s) { s.ShinKaburi = kSingleMarker; }, 1, 0, true},
    {"length and cover missing with default type",
     [](CDataDanmen& s) {
         s.HaitiLen = kSingleMarker;
         s.ShinKaburi = kSingleMarker;
     },
     1, -1, true},
    {"length and cover missing with type 2",
     [](CDataDanmen& s) {
         s.HaitiLen = kSingleMarker;
         s.ShinKaburi = kSingleMarker;
     },
     1, 2, true},
    {"value type 2 asks for neither b nor length",
     [](CDataDanmen& s) {
         s.b = kLongMarker;
         s.HaitiLen = kSingleMarker;
     },
     2, 0, true},
};

// The case names contain spaces, which GoogleTest does not accept in parameter names, so CaseName
// converts them. The resulting names must also stay unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, SectionCompleteness, testing::ValuesIn(kSectionCompletenessCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

struct StirrupCase {
    std::string name;
    // The rows fill these by position and five of them share one type, so swapping two columns
    // compiles without an error. The smallest spacing comes before the largest.
    std::int16_t isSelect, indexTekkin, num, minLen, maxLen;
    bool complete;
};

void PrintTo(const StirrupCase& c, std::ostream* os)
{
    *os << c.name;
}

class StirrupCompleteness : public testing::TestWithParam<StirrupCase> {};

TEST_P(StirrupCompleteness, CheckItemData)
{
    const auto& c = GetParam();
    CDataStirrupRange r;
    r.IsSelect = c.isSelect;
    r.IndexTekkin = c.indexTekkin;
    r.num = c.num;
    r.MinLen = c.minLen;
    r.MaxLen = c.maxLen;
    EXPECT_EQ(r.CheckItemData(), c.complete);
}

// When switched on, all four values must be entered and the largest spacing may not be below the
// smallest: 200 with 150 fails, 150 with 150 passes. When off, the markers are ignored, and 1
// again counts as off.
const StirrupCase kStirrupCases[] = {
    {"off with nothing entered", 0, kIntMarker, kIntMarker, kIntMarker, kIntMarker, true},
    {"IsSelect 1 counts as off", 1, kIntMarker, kIntMarker, kIntMarker, kIntMarker, true},
    {"on with nothing entered", -1, kIntMarker, kIntMarker, kIntMarker, kIntMarker, false},
    {"largest spacing below smallest", -1, 2, 2, 200, 150, false},
    {"equal spacings", -1, 2, 2, 150, 150, true},
    {"wider largest spacing", -1, 2, 2, 150, 200, true},
    {"size missing", -1, kIntMarker, 2, 150, 200, false},
    {"number missing", -1, 2, kIntMarker, 150, 200, false},
    {"smallest spacing missing", -1, 2, 2, kIntMarker, 200, false},
    {"largest spacing missing", -1, 2, 2, 150, kIntMarker, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, StirrupCompleteness, testing::ValuesIn(kStirrupCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

// The sizes are entered one after the other and the first is then taken away, so each is seen
// missing while the other is present. MaxNum keeps its marker throughout and must not affect the
// result.
TEST(RangeCompleteness, RebarRangeNeedsBothSizesButNotTheNumber)
{
    CDataTekkinRange r;
    EXPECT_FALSE(r.CheckItemData());
    r.IndexMin = 2;
    EXPECT_FALSE(r.CheckItemData());
    r.IndexMax = 5;
    EXPECT_TRUE(r.CheckItemData());
    EXPECT_EQ(r.MaxNum, kIntMarker);
    r.IndexMin = kIntMarker;
    EXPECT_FALSE(r.CheckItemData());
}

TEST(RangeCompleteness, CommonRulesNeedAllThreeValues)
{
    const std::vector<std::function<void(CDataDanmenCommon&)>> clearOne{
        [](CDataDanmenCommon& c) { c.StirrupMarume = kSingleMarker; },
        [](CDataDanmenCommon& c) { c.SuiheiAki = kSingleMarker; },
        [](CDataDanmenCommon& c) { c.MinKaburi = kSingleMarker; },
    };
    for (std::size_t i = 0; i < clearOne.size(); ++i) {
        // A new object on each pass, so that exactly one value is missing when the second check
        // runs.
        CDataDanmenCommon c;
        c.StirrupMarume = 10.0f;
        c.SuiheiAki = 25.0f;
        // Zero is an entered value. Completeness depends on the marker, so a test for non-zero
        // would reject this cover.
        c.MinKaburi = 0.0f;
        EXPECT_TRUE(c.CheckItemData());
        clearOne[i](c);
        EXPECT_FALSE(c.CheckItemData()) << "value " << i;
    }
}

struct SectionChangeCase {
    std::string name;
    std::function<void(CDataDanmen&)> change;
    bool differs;
};

void PrintTo(const SectionChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SectionCheckModify : public testing::TestWithParam<SectionChangeCase> {};

// Both directions are checked, because the answer must not depend on which of the two sections is
// asked.
TEST_P(SectionCheckModify, ComparesWithAFilledSection)
{
    CDataDanmen a;
    fillSection(a);
    CDataDanmen b;
    fillSection(b);
    GetParam().change(b);
    EXPECT_EQ(b.CheckModify(a), GetParam().differs);
    EXPECT_EQ(a.CheckModify(b), GetParam().differs);
}

// CheckValueType is the one change that does not count as a difference. Floats are compared
// exactly: the nextafter case moves 215.5 by a single step, about 0.000015, and must still be
// reported, so a tolerance in CheckModify would break it.
const SectionChangeCase kSectionChanges[] = {
    {"nothing", [](CDataDanmen&) {}, false},
    {"only CheckValueType", [](CDataDanmen& s) { s.CheckValueType = 1; }, false},
    {"IsSelect", [](CDataDanmen& s) { s.IsSelect = 0; }, true},
    {"h", [](CDataDanmen& s) { s.h = 501; }, true},
    {"b", [](CDataDanmen& s) { s.b = 301; }, true},
    {"d", [](CDataDanmen& s) { s.d = 421; }, true},
    {"HaitiLen in the last bit", [](CDataDanmen& s) { s.HaitiLen = std::nextafter(215.5f, 1000.0f); }, true},
    {"ShinKaburi", [](CDataDanmen& s) { s.ShinKaburi = 55.5f; }, true},
    {"rebar MaxNum", [](CDataDanmen& s) { s.TekkinRange()->MaxNum = 5; }, true},
    {"rebar IndexMin", [](CDataDanmen& s) { s.TekkinRange()->IndexMin = 4; }, true},
    {"stirrups switched off", [](CDataDanmen& s) { s.StirrupRange()->IsSelect = 0; }, true},
    {"stirrup MaxLen", [](CDataDanmen& s) { s.StirrupRange()->MaxLen = 250; }, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SectionCheckModify, testing::ValuesIn(kSectionChanges),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

// Copy writes into the ranges the target already owns, so pointers taken beforehand stay valid and
// show the new values. CheckValueType is checked separately because CheckModify ignores it.
TEST(SectionCopy, TakesEveryValueIntoItsOwnRanges)
{
    CDataDanmen source;
    fillSection(source);
    source.CheckValueType = 1;
    CDataDanmen target;
    const auto targetRebar = target.TekkinRange();
    const auto targetStirrups = target.StirrupRange();
    target.Copy(source);
    EXPECT_FALSE(target.CheckModify(source));
    EXPECT_EQ(target.CheckValueType, 1);
    EXPECT_EQ(target.TekkinRange(), targetRebar);
    EXPECT_EQ(target.StirrupRange(), targetStirrups);
    EXPECT_EQ(targetRebar->IndexMax, 6);
    EXPECT_EQ(targetStirrups->MaxLen, 300);

    // Changing the source afterwards proves that no range object is shared between the two
    // sections.
    source.TekkinRange()->IndexMax = 7;
    EXPECT_EQ(targetRebar->IndexMax, 6);
}

// Unlike Copy, the setter keeps the pointer it is given, so a later write through shared shows in
// both sections. A null pointer is refused with VbError and the section keeps its old range.
TEST(SectionRanges, SettingARangeStoresThatObjectSoTwoSectionsCanShareIt)
{
    CDataDanmen a;
    CDataDanmen b;
    auto shared = std::make_shared<CDataTekkinRange>();
    a.setTekkinRange(shared);
    b.setTekkinRange(shared);
    shared->IndexMin = 4;
    EXPECT_EQ(a.TekkinRange()->IndexMin, 4);
    EXPECT_EQ(b.TekkinRange()->IndexMin, 4);
    EXPECT_THROW(a.setStirrupRange(nullptr), VbError);
    EXPECT_NE(a.StirrupRange(), nullptr);
}

// A three-section list whose sections differ in h: 400, 500, 600.
std::shared_ptr<CDataDanmenList> threeSections()
{
    auto list = std::make_shared<CDataDanmenList>();
    for (std::int32_t h : {400, 500, 600}) {
        auto s = list->AddNew();
        fillSection(*s);
        // Must come after fillSection, which writes 500 into h. The three sections are otherwise
        // equal and complete.
        s->h = h;
    }
    return list;
}

TEST(SectionListCopy, CopyIsDeepAndTakesTheValueType)
{
    CDataDanmenList a;
    fillSection(*a.AddNew());
    fillSection(*a.AddNew());
    a.CheckValueType = 1;
    CDataDanmenList b;
    // The target starts longer than the source, so the count of 2 below shows that Copy replaces
    // the old sections; appending would give 5.
    b.AddNew();
    b.AddNew();
    b.AddNew();

    b.Copy(a);
    EXPECT_EQ(b.Count(), 2);
    EXPECT_EQ(b.CheckValueType, 1);
    EXPECT_FALSE(b.CheckModify(a));
    EXPECT_NE(b.item(1), a.item(1));

    b.item(1)->h = 999;
    b.item(1)->TekkinRange()->IndexMin = 1;
    EXPECT_EQ(a.item(1)->h, 500);
    EXPECT_EQ(a.item(1)->TekkinRange()->IndexMin, 3);
    EXPECT_TRUE(b.CheckModify(a));
}

TEST(SectionListCopy, GetCloneIsEqualAndIndependent)
{
    CDataDanmenList a;
    fillSection(*a.AddNew());
    a.CheckValueType = 1;
    const auto clone = a.GetClone();
    EXPECT_FALSE(clone->CheckModify(a));
    EXPECT_EQ(clone->CheckValueType, 1);
    EXPECT_EQ(a.Count(), 1);
    clone->item(1)->StirrupRange()->num = 9;
    clone->AddNew();
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(a.item(1)->StirrupRange()->num, 2);
}

// A Copy that emptied its target before reading the source would lose the section here, since both
// are the same list.
TEST(SectionListCopy, CopyIntoItselfKeepsTheSections)
{
    CDataDanmenList a;
    fillSection(*a.AddNew());
    a.Copy(a);
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(a.item(1)->h, 500);
}

TEST(SectionListCheckModify, CountsThenPositions)
{
    EXPECT_FALSE(CDataDanmenList().CheckModify(CDataDanmenList()));
    CDataDanmenList a;
    a.AddNew();
    CDataDanmenList b;
    EXPECT_TRUE(a.CheckModify(b));
    EXPECT_TRUE(b.CheckModify(a));
    b.AddNew();
    EXPECT_FALSE(a.CheckModify(b));
    b.CheckValueType = 1;
    // The value type of the list is left out of the comparison, just as it is for a single
    // section.
    EXPECT_FALSE(a.CheckModify(b));
    b.item(1)->d = 100;
    EXPECT_TRUE(a.CheckModify(b));
}

TEST(SectionListCheckItemData, EmptyListIsComplete)
{
    CDataDanmenList list;
    list.CheckValueType = 1;
    EXPECT_TRUE(list.CheckItemData());
    EXPECT_TRUE(list.CheckItemData(0));
}

// CheckItemData has a side effect: it stores the list's value type in a section before checking
// it, and stops at the first incomplete one. The first call passes and leaves 0 everywhere. With
// type 1, section 2 fails for lack of b, so sections 1 and 2 hold 1 while section 3 keeps 0. After
// b is entered the loop reaches section 3 as well. After a false result, later sections may hold
// an outdated type.
TEST(SectionListCheckItemData, WritesTheValueTypeIntoEachSectionUpToTheFirstIncomplete)
{
    const auto sections = threeSections();
    auto& list = *sections;
    list.item(2)->b = kLongMarker; // incomplete only under value type 1
    EXPECT_TRUE(list.CheckItemData(0));
    EXPECT_EQ(list.item(3)->CheckValueType, 0);

    list.CheckValueType = 1;
    EXPECT_FALSE(list.CheckItemData(0));
    EXPECT_EQ(list.item(1)->CheckValueType, 1);
    EXPECT_EQ(list.item(2)->CheckValueType, 1);
    EXPECT_EQ(list.item(3)->CheckValueType, 0);

    list.item(2)->b = 300;
    EXPECT_TRUE(list.CheckItemData(0));
    EXPECT_EQ(list.item(3)->CheckValueType, 1);
}

TEST(SectionListItems, ItemSetReplacesInPlace)
{
    const auto sections = threeSections();
    auto& list = *sections;
    const auto first = list.item(1);
    const auto third = list.item(3);
    auto replacement = std::make_shared<CDataDanmen>();
    replacement->h = 700;
    list.setItem(2, replacement);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.item(1), first);
    EXPECT_EQ(list.item(2), replacement);
    EXPECT_EQ(list.item(3), third);
}

// Add keeps the caller's object and item returns that same object, so writes are visible from both
// sides. Code that needs an independent section has to copy it first.
TEST(SectionListItems, ItemGetHandsOutTheStoredSectionAndAddStoresTheCallers)
{
    CDataDanmenList list;
    auto mine = std::make_shared<CDataDanmen>();
    list.Add(mine);
    mine->h = 321;
    EXPECT_EQ(list.item(1)->h, 321);
    list.item(1)->d = 250;
    EXPECT_EQ(mine->d, 250);
}

TEST(SectionListItems, IndexOutsideTheListIsSubscriptErrorAndChangesNothing)
{
    const auto sections = threeSections();
    auto& list = *sections;
    // Valid positions are 1 to 3, so these are the two neighbours of that range and a negative
    // index.
    for (int index : {0, 4, -1}) {
        try {
            (void)list.item(index);
            // Reached only if no error was raised. ADD_FAILURE records the failure and lets the
            // loop go on, so the remaining indexes are still tried.
            ADD_FAILURE() << "get " << index;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
        }
        try {
            list.setItem(index, std::make_shared<CDataDanmen>());
            ADD_FAILURE() << "set " << index;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
        }
    }
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.item(3)->h, 600);
}

TEST(SectionListItems, ClearAndInitDataEmptyTheList)
{
    const auto cleared = threeSections();
    cleared->Clear();
    EXPECT_EQ(cleared->Count(), 0);
    const auto reset = threeSections();
    reset->CheckValueType = 1;
    // InitData empties the list but leaves its value type, here 1, unlike a section's InitData,
    // which resets the section's values.
    reset->InitData();
    EXPECT_EQ(reset->Count(), 0);
    EXPECT_EQ(reset->CheckValueType, 1);
}

// A frame with two filled sections and complete common rules.
void fillFrame(CDataGenbaFrame& f)
{
    fillSection(*f.DanmenList()->AddNew());
    fillSection(*f.DanmenList()->AddNew());
    // Type 1 makes the sections ask for b and for the length or cover, so the frame tests can tell
    // the length types apart.
    f.DanmenList()->CheckValueType = 1;
    f.DanmenCommon()->StirrupMarume = 10.0f;
    f.DanmenCommon()->SuiheiAki = 25.0f;
    f.DanmenCommon()->MinKaburi = 40.0f;
}

TEST(FrameData, NewFrameHasAnEmptyListAndOpenRules)
{
    CDataGenbaFrame f;
    ASSERT_NE(f.DanmenList(), nullptr);
    EXPECT_EQ(f.DanmenList()->Count(), 0);
    EXPECT_EQ(f.DanmenCommon()->MinKaburi, kSingleMarker);
    EXPECT_FALSE(f.CheckModify(CDataGenbaFrame()));
}

// The list and the rules object of the target stay the same objects and take over the values,
// while the sections inside the list are new ones.
TEST(FrameData, CopyKeepsTheFramesChildrenAndCopiesTheSectionsDeeply)
{
    CDataGenbaFrame source;
    fillFrame(source);
    CDataGenbaFrame target;
    const auto list = target.DanmenList();
    const auto common = target.DanmenCommon();
    target.Copy(source);
    EXPECT_EQ(target.DanmenList(), list);
    EXPECT_EQ(target.DanmenCommon(), common);
    EXPECT_FALSE(target.CheckModify(source));
    EXPECT_EQ(list->CheckValueType, 1);
    EXPECT_NE(list->item(1), source.DanmenList()->item(1));

    source.DanmenList()->item(2)->StirrupRange()->MinLen = 50;
    EXPECT_EQ(list->item(2)->StirrupRange()->MinLen, 100);
    EXPECT_TRUE(target.CheckModify(source));
    // Put back so that the two frames agree on their sections again; the difference found next can
    // then come only from the common rules.
    source.DanmenList()->item(2)->StirrupRange()->MinLen = 100;
    source.DanmenCommon()->SuiheiAki = 30.0f;
    EXPECT_TRUE(target.CheckModify(source));
}

// Both frames hold the same list, so copying the frame copies that list into itself. The two
// sections must survive, as in the self-copy test of the list.
TEST(FrameData, CopyBetweenFramesSharingOneListKeepsTheSections)
{
    CDataGenbaFrame a;
    fillFrame(a);
    CDataGenbaFrame b;
    b.setDanmenList(a.DanmenList());
    b.Copy(a);
    EXPECT_EQ(a.DanmenList()->Count(), 2);
}

TEST(FrameData, CheckItemDataNeedsCompleteSectionsThenCompleteRules)
{
    CDataGenbaFrame f;
    fillFrame(f);
    EXPECT_TRUE(f.CheckItemData(0));

    // One section without HaitiLen: length type 0 asks for it and fails, type 1 looks at the cover
    // of 55 and passes, and the call without an argument asks for neither.
    f.DanmenList()->item(2)->HaitiLen = kSingleMarker;
    EXPECT_FALSE(f.CheckItemData(0));
    EXPECT_TRUE(f.CheckItemData(1));
    EXPECT_TRUE(f.CheckItemData());

    // The sections still pass for type 1, so the false result comes from the missing cover rule
    // alone.
    f.DanmenCommon()->MinKaburi = kSingleMarker;
    EXPECT_FALSE(f.CheckItemData(1));
}

TEST(FrameData, InitDataGivesNewChildren)
{
    CDataGenbaFrame f;
    fillFrame(f);
    // The old list is held here to show that InitData swaps in a new one and leaves the two old
    // sections untouched for other holders.
    const auto oldList = f.DanmenList();
    f.InitData();
    EXPECT_NE(f.DanmenList(), oldList);
    EXPECT_EQ(f.DanmenList()->Count(), 0);
    EXPECT_EQ(oldList->Count(), 2);
    EXPECT_THROW(f.setDanmenCommon(nullptr), VbError);
}

TEST(FrameList, CopyAndCloneAreDeepAndCompareByPosition)
{
    CDataGenbaFrameList a;
    fillFrame(*a.AddNew());
    // The second frame stays at its defaults, so copying and comparing also cover an empty section
    // list and unentered rules.
    a.AddNew();
    CDataGenbaFrameList b;
    b.AddNew();
    b.Copy(a);
    EXPECT_EQ(b.Count(), 2);
    EXPECT_FALSE(b.CheckModify(a));
    b.item(1)->DanmenList()->item(1)->h = 1;
    EXPECT_EQ(a.item(1)->DanmenList()->item(1)->h, 500);
    EXPECT_TRUE(b.CheckModify(a));

    const auto clone = a.GetClone();
    EXPECT_FALSE(clone->CheckModify(a));
    clone->item(2)->DanmenCommon()->MinKaburi = 35.0f;
    EXPECT_EQ(a.item(2)->DanmenCommon()->MinKaburi, kSingleMarker);
    // Clearing the clone must leave the two frames of the original in place; the differing counts
    // then make the lists unequal.
    clone->Clear();
    EXPECT_EQ(a.Count(), 2);
    EXPECT_TRUE(clone->CheckModify(a));
    EXPECT_THROW((void)a.item(3), VbError);
}

} // namespace
} // namespace tarvek::reaction::section_data_test

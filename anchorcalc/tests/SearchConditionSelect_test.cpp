// The selectable methods: the number map, the lists, the search by marks
// and the ticking of the case's selected types.

#include "anchorcalc/tests/SearchConditionFixture.h"

#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/IdConvertor.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace tarvek::anchor {
namespace {

using basSelectAnc::SelectedTypeEntry;
using testing::SearchConditionDbTest;
using Group = CDataCheck::Group;

// Returns the AncNo values in list order, so one comparison with a literal vector checks which
// methods came, their order and that none came twice.
std::vector<std::int16_t> ancNos(const CSelectAncList& list)
{
    std::vector<std::int16_t> out;
    for (const auto& anc : list)
        out.push_back(anc->AncNo);
    return out;
}

// --- IdConvertor -------------------------------------------------------------

TEST(SearchConditionIdMap, ConditionsFormPairs)
{
    IdConvertor map;
    basSelectAnc::BuildIdMap(map);
    EXPECT_EQ(map.Count(), 30);

    // Method number -> method code, by position.
    const std::vector<std::int16_t> codes{10, 8,  6,  11, 13, 17, 17, 2,  7,  15, 16, 9,  14, 5,  22,
                                          22, 27, 29, 31, 1,  22, 22, 22, 25, 24, 26, 32, 18, 19, 20};
    // The map counts positions from 1 and the vector from 0: n = 6 reads codes[5], which is 17.
    // Codes may repeat (17 stands at 6 and 7, 22 at 15, 16, 21, 22 and 23), so the reverse lookup
    // below needs a rule for choosing one.
    for (std::int32_t n = 1; n <= 30; ++n)
        EXPECT_EQ(map.ToOldId(n), codes[static_cast<std::size_t>(n - 1)]) << n;

    // Method code -> method number: the first position holding the code.
    const std::pair<std::int16_t, std::int16_t> reverse[] = {
        {18, 28}, {99, 0}, {17, 6}, {22, 15}, {32, 27}, {10, 1}, {20, 30}, {0, 0},
    };
    // For 17 the answer is 6 and not 7, for 22 it is 15. A code that stands nowhere in the map,
    // such as 99 or 0, gives 0 rather than an error, unlike a position out of range in ToOldId.
    for (const auto& [code, number] : reverse)
        EXPECT_EQ(map.RevToOldId(code), number) << code;

    try {
        (void)map.ToOldId(31);
        ADD_FAILURE() << "ToOldId(31) gave a value";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
    }
    EXPECT_THROW((void)map.ToOldId(0), VbError);
}

// The first argument of AddId is the key. The second call reuses key 1 with the new value 11, and
// must throw before anything is recorded: the count stays 1 and a reverse lookup of 11 finds
// nothing.
TEST(SearchConditionIdMap, DuplicateKeyIsRefusedAndNotAdded)
{
    IdConvertor map;
    map.AddId(1, 10);
    try {
        map.AddId(1, 11);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), IdConvertor::kKeyAlreadyAssociated);
    }
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map.RevToOldId(11), 0);
}

// --- the list classes ----------------------------------------------------------

std::shared_ptr<CSelectAnc> method(std::int16_t no, int types)
{
    auto anc = std::make_shared<CSelectAnc>();
    anc->AncNo = no;
    anc->AncName = "M" + std::to_string(no);
    // PCTypeNo runs from 0 while Item() counts from 1: method(1, 3) holds the types 0, 1 and 2,
    // named M1-0 to M1-2, at Item(1) to Item(3). The position checks in the tick test rest on this
    // offset of one.
    for (int k = 0; k < types; ++k) {
        auto t = anc->PCTypeList()->AddNew();
        t->PCTypeNo = static_cast<std::int16_t>(k);
        t->PCName = anc->AncName + "-" + std::to_string(k);
    }
    return anc;
}

TEST(SearchConditionLists, CountsItemsAndCopies)
{
    CSelectAncList list;
    list.Add(method(1, 3));
    list.Add(method(2, 0));
    list.Add(method(3, 2));
    EXPECT_EQ(list.Count(), 3);
    // The types are summed over the methods: 3 + 0 + 2 = 5. Method 2 without types counts as a
    // method but adds nothing here.
    EXPECT_EQ(list.AnchorTypeCNT(), 5);
    EXPECT_EQ(list.CheckCNT(), 0);
    list.Item(1)->PCTypeList()->Item(2)->IsCheck = true; // shared: ticks the list's own item
    list.Item(3)->PCTypeList()->Item(1)->IsCheck = true;
    EXPECT_EQ(list.CheckCNT(), 2);
    EXPECT_THROW((void)list.Item(0), VbError);
    EXPECT_THROW((void)list.Item(4), VbError);

    CSelectAncList copy;
    copy.Copy(list);
    EXPECT_FALSE(copy.CheckModify(list));
    copy.Item(1)->PCTypeList()->Item(1)->IsCheck = true; // a deep copy
    EXPECT_EQ(list.CheckCNT(), 2);
    EXPECT_TRUE(copy.CheckModify(list));

    // The copy already holds three methods, so appending three more gives 6, and the differing
    // length alone makes it count as modified. A caller who wants a replacement has to clear the
    // list first.
    copy.Copy(list); // appends
    EXPECT_EQ(copy.Count(), 6);
    EXPECT_TRUE(copy.CheckModify(list));

    auto clone = list.GetClone();
    EXPECT_FALSE(clone->CheckModify(list));

    // Copying a method twice does not double its types.
    CSelectAnc one;
    one.Copy(*list.Item(1));
    // Unlike the list's Copy, a method's Copy replaces: the second call leaves 3 types, not 6.
    one.Copy(*list.Item(1));
    EXPECT_EQ(one.PCTypeList()->Count(), 3);
    EXPECT_FALSE(one.CheckModify(*list.Item(1)));
    one.AncName = "other";
    EXPECT_TRUE(one.CheckModify(*list.Item(1)));

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.AnchorTypeCNT(), 0);
}

TEST(SearchConditionLists, TendonKindNames)
{
    const std::pair<std::int16_t, const char*> names[] = {
        {0, ""},
        {1, "PC鋼線より線"},
        {2, "複合PC鋼線より線束"},
        {3, "PC鋼棒"},
        {4, "炭素繊維より線"},
        {5, "有機複合材"},
        {6, "PC鋼線より線(仮設)"},
        {7, "複合PC鋼線より線束(仮設)"},
        {8, "PC鋼棒(仮設)"},
        {9, "ユーザ登録"},
        {10, ""},
        {-1, ""},
    };
    // Kinds outside 1 to 9, here 0, 10 and -1, give an empty name instead of an error.
    for (const auto& [kind, name] : names)
        EXPECT_EQ(basSelectAnc::GetPCTypeName(kind), name) << kind;
}

// --- ticking the case's selected types ----------------------------------------

TEST(SearchConditionMarkSelected, TicksTheNamedTypes)
{
    IdConvertor map;
    basSelectAnc::BuildIdMap(map);
    using Ticks = std::set<std::pair<int, int>>; // (AncNo, type position)
    // Expected positions count from 1, the types in the entries from 0, so the entry {10, 2}
    // expects {1, 3}. Codes 22 and 17 are the exception: there the type chooses the method, and
    // the tick goes to that method's first type.
    const struct {
        const char* name;
        std::vector<SelectedTypeEntry> entries;
        Ticks expected;
    } cases[] = {
        {"SEEE type 0 is method 21", {{22, 0}}, {{21, 1}}},
        {"SEEE type 3 is method 16", {{22, 3}}, {{16, 1}}},
        {"code 17 type 1 is the method after 6", {{17, 1}}, {{7, 1}}},
        {"code 17 type 0 is method 6", {{17, 0}}, {{6, 1}}},
        {"user code 33 is method 32", {{33, 0}}, {{32, 1}}},
        {"code 10 type 2 is the third type of method 1", {{10, 2}}, {{1, 3}}},
        {"several entries", {{10, 0}, {22, 1}, {33, 0}}, {{1, 1}, {22, 1}, {32, 1}}},
        {"code 0 ends the list", {{0, 0}, {10, 0}}, {}},
        {"unknown code", {{99, 0}}, {}},
        {"type past the method's types", {{10, 3}}, {}},
        {"code 17 past the end of the list", {{17, 9}}, {}},
        {"method not in the list", {{8, 0}}, {}},
    };
    for (const auto& c : cases) {
        CSelectAncList list;
        // Method 2 is left out on purpose: code 8 maps to number 2, so that entry finds a valid
        // number but no method to tick. Method 32 has two types, so that ticking its first can be
        // told from the tick set beforehand on its second.
        for (auto [no, types] :
             std::vector<std::pair<std::int16_t, int>>{{1, 3}, {6, 1}, {7, 1}, {16, 1}, {21, 1}, {22, 1}, {32, 2}})
            list.Add(method(no, types));
        list.Item(7)->PCTypeList()->Item(2)->IsCheck = true; // an earlier tick stays

        basSelectAnc::MarkSelectedPCTypes(list, map, c.entries);

        Ticks got;
        for (const auto& anc : list) {
            std::int16_t pos = 0;
            for (const auto& t : *anc->PCTypeList()) {
                ++pos;
                if (t->IsCheck)
                    got.emplace(anc->AncNo, pos);
            }
        }
        Ticks expected = c.expected;
        // The earlier tick on the second type of method 32 has to survive in all cases, so it is
        // added here once rather than in each row of the table.
        expected.emplace(32, 2);
        EXPECT_EQ(got, expected) << c.name;
    }
}

// --- the search by marks ----------------------------------------------------------

using SearchConditionBuildList = SearchConditionDbTest;

// Marks within one group are alternatives, while separate groups must all be met. With Zairyou 1
// or 3 and Kata 2 (mark 5), method 3 passes with 1 and 5 and method 6 with 3 and 5; method 1 has
// mark 1 but not 5, and method 4 is hidden.
TEST_F(SearchConditionBuildList, MethodsMatchingTheMarks)
{
    const struct {
        const char* name;
        std::function<void(CDataCheck&)> set;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {"initial marks", [](CDataCheck&) {}, {}},
        // Method 3 carries both marks and comes once; hidden 4 carries mark 1.
        {"Zairyou 1 or 2",
         [](CDataCheck& c) {
             c.setZairyouType({true, true});
         },
         {2, 3, 1}},
        {"Zairyou 1 or 3, and Kata 2",
         [](CDataCheck& c) {
             c.setZairyouType({true, false, true});
             c.setKataType({false, true});
         },
         {3, 6}},
        {"group with its flag but no marks imposes nothing", [](CDataCheck& c) { c.setZairyouType({true}); }, {3, 1}},
        {"group with marks but its flag off imposes nothing",
         [](CDataCheck& c) {
             c.setZairyouType({true});
             c.setTeityakugu(0);
             c.setTeityakuguType({true}); // mark 8: only method 1
         },
         {3, 1}},
        {"only -1 turns a group on",
         [](CDataCheck& c) {
             c.setZairyouType({true});
             c.setTeityakugu(1);
             c.setTeityakuguType({true});
         },
         {3, 1}},
        {"a group on its own filters",
         [](CDataCheck& c) {
             c.setZairyouType({true});
             // The group's flag is not touched, so its starting value already lets the marks
             // filter: of methods 3 and 1, just method 1 carries mark 8.
             c.setTeityakuguType({true});
         },
         {1}},
        {"Kata alone, in DispNo order",
         [](CDataCheck& c) {
             c.setZairyou(0);
             // Method 1 matches by mark 4, and methods 2, 3 and 6 by mark 5. The result follows
             // DispNo, so method 1 (DispNo 3) comes third although its number is the lowest.
             c.setKataType({true, true, true, true}); // marks 4 to 7
         },
         {2, 3, 1, 6}},
        {"no method carries the mark",
         [](CDataCheck& c) {
             c.setSyoumeisyoType({false, true});
         },
         {}},
    };
    for (const auto& c : cases) {
        CDataCheck marks;
        c.set(marks);
        CSelectAncList list;
        list.Add(method(99, 1)); // the list is emptied first
        basSelectAnc::BuildSelectAncList(db, list, marks);
        EXPECT_EQ(ancNos(list), c.expected) << c.name;
    }
}

TEST_F(SearchConditionBuildList, OfferedMethodsCarryTheirTypesUnchecked)
{
    CDataCheck marks;
    marks.setZairyouType({true, true});
    CSelectAncList list;
    basSelectAnc::BuildSelectAncList(db, list, marks);
    ASSERT_EQ(list.Count(), 3);
    // The matches come as 2, 3, 1, so the second item is method 3.
    const CSelectAnc& c = *list.Item(2);
    EXPECT_EQ(c.AncNo, 3);
    EXPECT_EQ(c.AncName, "工法C");
    EXPECT_TRUE(c.IsEikyuu);
    ASSERT_EQ(c.PCTypeList()->Count(), 3);
    const std::vector<std::pair<int, int>> kinds{{0, 1}, {1, 3}, {2, 3}};
    for (std::int16_t k = 1; k <= 3; ++k) {
        const CPCType& t = *c.PCTypeList()->Item(k);
        // The fixture inserts the types in descending KikakuID order, so this comparison fails if
        // the types are read in insertion order.
        EXPECT_EQ((std::pair<int, int>(t.PCTypeNo, t.KouhouTypeNo)), kinds[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(t.PCName, "工法C-" + std::to_string(k));
        EXPECT_FALSE(t.IsCheck);
    }
    // Methods 2, 3 and 1 bring 1 + 3 + 2 = 6 types.
    EXPECT_EQ(list.AnchorTypeCNT(), 6);
}

TEST_F(SearchConditionBuildList, MethodWithoutTypesGetsAnEmptyList)
{
    EXPECT_EQ(basSelectAnc::GetPCTypeList(db, 7)->Count(), 0);
    // A number without any method gives the same empty list as an existing method without types,
    // so callers can use the result without a null check.
    EXPECT_EQ(basSelectAnc::GetPCTypeList(db, 1000)->Count(), 0);
}

TEST_F(SearchConditionBuildList, DatabaseErrorReachesTheCaller)
{
    db.execute("DROP TABLE KikakuTypeTBL");
    CDataCheck marks;
    // Mark 1 matches methods 3 and 1. With no match there might be no types to read, and the
    // dropped table would go unnoticed.
    marks.setZairyouType({true});
    CSelectAncList list;
    EXPECT_THROW(basSelectAnc::BuildSelectAncList(db, list, marks), catalogdb::DbError);
}

} // namespace
} // namespace tarvek::anchor

// The factory anchor catalogues as built into the factory data folder: the
// rows the program binds by position and key, the values the calculation
// reads, and the agreement between the four files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/SearchConditionSchemas.h"
#include "platform/catalogdb/CatalogDatabase.h"

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;
using catalogdb::CatalogDatabase;
using catalogdb::Value;

using Row = std::map<std::string, Value>;
using Rows = std::vector<Row>;

// Copies a whole query result into memory, each row keyed by column name, in the order the query
// delivers. Tests index these vectors by position, so the order they rely on has to come from the
// ORDER BY of the statement passed in.
Rows readAll(CatalogDatabase& db, const std::string& sql)
{
    Rows rows;
    auto rs = db.openQuery(sql);
    while (!rs.eof()) {
        Row row;
        for (const std::string& name : rs.fieldNames())
            row[name] = rs.field(name);
        rows.push_back(std::move(row));
        rs.moveNext();
    }
    return rows;
}

// Reads go through at(), so a column missing from the row throws std::out_of_range and fails the
// test instead of passing as zero. The same holds for real() and text().
std::int64_t num(const Row& row, const std::string& column)
{
    return row.at(column).asInt64(0);
}
double real(const Row& row, const std::string& column)
{
    return row.at(column).asDouble(0.0);
}
std::string text(const Row& row, const std::string& column)
{
    return row.at(column).asText("");
}
// Numbered columns count from 1 while type numbers count from 0, so callers holding a type d pass
// d + 1: type 0 reads col("MT_STANAME", 1), which is MT_STANAME1.
std::string col(const std::string& base, int n)
{
    return base + std::to_string(n);
}

using MethodKey = std::pair<int, int>; // (MT_CODE, MT_MECODE)

// The conditions form's pairs (method number of the search, method code =
// row index of the master in key order).
const std::vector<std::pair<int, int>> kIdPairs = {
    {1, 10},  {2, 8},   {3, 6},   {4, 11},  {5, 13},  {6, 17},  {7, 17},  {8, 2},   {9, 7},   {10, 15},
    {11, 16}, {12, 9},  {13, 14}, {14, 5},  {15, 22}, {16, 22}, {17, 27}, {18, 29}, {19, 31}, {20, 1},
    {21, 22}, {22, 22}, {23, 22}, {24, 25}, {25, 24}, {26, 26}, {31, 32}, {28, 18}, {29, 19}, {30, 20}};
// Position of (2, 1) in the master sorted by key. Kind 1 fills rows 0 to 20 with its head row and
// 20 methods, the head of kind 2 follows at 21, so its first method stands at 22.
constexpr int kSeeeCode = 22;
// Row index of the user kind's head row, which makes 33 factory rows counting from 0. Inserting a
// factory method would shift this index and the codes in kIdPairs behind it.
constexpr int kFirstUserCode = 32;

// Every method pair the calculation turns into a method kind.
const std::vector<MethodKey> kKindPairs = {{2, 1},  {1, 6},  {1, 7},  {4, 1},  {5, 1},  {1, 8},  {1, 9},
                                           {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 2},  {1, 5},
                                           {1, 15}, {1, 16}, {3, 4},  {1, 17}, {1, 18}, {1, 19}, {1, 20}};
// Methods checked against the tensile load Tus only (no yield load).
const std::set<MethodKey> kTusOnly = {{4, 1}, {5, 1}};

// Loads the four catalogue files once for the whole suite and shares the copies. The tests only
// read them and so do not depend on their order; a test that changed a row would affect those
// after it.
class FactoryCatalog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const fs::path folder = fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00";
        auto open = [&](std::string_view file) {
            return CatalogDatabase(folder / std::string(file), {.exclusive = false, .readOnly = true});
        };
        CatalogDatabase tmstDb = open(kTmstFileName);
        // A method code is an index into tmst_, so the rows must be in key order for tmst_[code]
        // to hit the intended method.
        tmst_ = readAll(tmstDb, "SELECT * FROM TMST ORDER BY MT_CODE, MT_MECODE");
        versions_.push_back(readAll(tmstDb, "SELECT * FROM FileVersionTBL"));
        CatalogDatabase tendonDb = open(kTendonFileName);
        // TD_NUM comes last in the order, so specs() returns one type's specifications in number
        // order, which the gap and size checks depend on.
        tendon_ = readAll(tendonDb, "SELECT * FROM TENDON ORDER BY TD_CODE, TD_MECODE, TD_STCODE, TD_NUM");
        versions_.push_back(readAll(tendonDb, "SELECT * FROM FileVersionTBL"));
        CatalogDatabase nameDb = open(kNameFileName);
        name_ = readAll(nameDb, "SELECT * FROM NAME ORDER BY NM_CODE, NM_MECODE");
        versions_.push_back(readAll(nameDb, "SELECT * FROM FileVersionTBL"));
        CatalogDatabase searchDb = open(kSearchConditionFileName);
        // Each table is read together with its Backup twin under the same order, so that comparing
        // the two finds differing content and not a differing storage order. Both go into one map,
        // the copy under a key such as "BackupKouhouListTBL".
        for (const std::string table : {"KouhouListTBL", "KikakuTypeTBL", "CheckMarkTBL"}) {
            const std::string order = table == "KouhouListTBL"   ? "KouhouID"
                                      : table == "KikakuTypeTBL" ? "KouhouID, KikakuID"
                                                                 : "KouhouID, TypeItemID";
            search_[table] = readAll(searchDb, "SELECT * FROM " + table + " ORDER BY " + order);
            search_["Backup" + table] = readAll(searchDb, "SELECT * FROM Backup" + table + " ORDER BY " + order);
        }
        versions_.push_back(readAll(searchDb, "SELECT * FROM FileVersionTBL"));
    }

    // Returns a pointer into tmst_, valid because the vector is not changed after set-up, or null
    // if the key is absent. Deleted methods are found too; callers that care ask live().
    static const Row* method(MethodKey key)
    {
        for (const Row& r : tmst_)
            if (num(r, "MT_CODE") == key.first && num(r, "MT_MECODE") == key.second)
                return &r;
        return nullptr;
    }
    static bool live(const Row& r) { return text(r, "MT_DLTFLG") == "0"; }
    static const Row* kouhou(int number)
    {
        for (const Row& r : search_.at("KouhouListTBL"))
            if (num(r, "KouhouID") == number)
                return &r;
        return nullptr;
    }
    static std::vector<const Row*> kikaku(int number)
    {
        std::vector<const Row*> out;
        for (const Row& r : search_.at("KikakuTypeTBL"))
            if (num(r, "KouhouID") == number)
                out.push_back(&r);
        return out;
    }
    // The type is the 0-based TD_STCODE. A loop over an empty result checks nothing, so
    // EveryTypeOfEveryLiveMethodOffersSpecifications asserts that every live type has entries.
    static std::vector<const Row*> specs(MethodKey key, int type)
    {
        std::vector<const Row*> out;
        for (const Row& r : tendon_)
            if (num(r, "TD_CODE") == key.first && num(r, "TD_MECODE") == key.second && num(r, "TD_STCODE") == type)
                out.push_back(&r);
        return out;
    }
    // The live anchor methods (not head rows) with their type count.
    static std::vector<std::pair<MethodKey, int>> liveMethods()
    {
        std::vector<std::pair<MethodKey, int>> out;
        for (const Row& r : tmst_)
            if (num(r, "MT_MECODE") != 0 && live(r))
                out.push_back({{int(num(r, "MT_CODE")), int(num(r, "MT_MECODE"))}, int(num(r, "MT_STANUM"))});
        return out;
    }

    // Filled by SetUpTestSuite before the first test runs. The helpers above hand out pointers
    // into these containers, so they must not grow or be reassigned while a test holds one.
    static inline Rows tmst_, tendon_, name_;
    static inline std::map<std::string, Rows> search_;
    static inline std::vector<Rows> versions_;
};

std::string keyText(MethodKey key)
{
    return "(" + std::to_string(key.first) + ", " + std::to_string(key.second) + ")";
}

// Follows a search method number through kIdPairs to a master row and compares the type names
// there. Several numbers may share a row, such as 6 and 7 on row 17, each then standing for one
// type of it.
TEST_F(FactoryCatalog, MethodNumbersOfTheSearchPointAtTheirMasterRows)
{
    // Method codes are row positions, so the master's row order is binding:
    // the user kind's head row closes the factory rows, and the first method
    // a user registers (number 32) lands on code 33.
    ASSERT_EQ(tmst_.size(), std::size_t(kFirstUserCode) + 1);
    EXPECT_EQ(num(tmst_[kFirstUserCode], "MT_CODE"), 9);
    EXPECT_EQ(num(tmst_[kFirstUserCode], "MT_MECODE"), 0);
    EXPECT_EQ(num(tmst_[kSeeeCode], "MT_CODE"), 2); // the SEEE row, whose types stand as separate methods

    for (const auto& [number, code] : kIdPairs) {
        if (number == 31)
            continue; // the user-kind pair; no factory method carries that number
        SCOPED_TRACE("method number " + std::to_string(number));
        const Row& row = tmst_.at(code);
        ASSERT_NE(num(row, "MT_MECODE"), 0) << "points at a head row";
        const Row* entry = kouhou(number);
        ASSERT_NE(entry, nullptr);
        // rfind with start 0 can match only at the beginning, so this is a starts-with test: the
        // search name must open with the master's name and may add a suffix.
        EXPECT_EQ(text(*entry, "KouhouName").rfind(text(row, "MT_MENAME"), 0), 0u)
            << text(*entry, "KouhouName") << " / " << text(row, "MT_MENAME");
        if (num(*entry, "DelFlag") == 0) {
            EXPECT_TRUE(live(row));
            EXPECT_FALSE(kikaku(number).empty());
        }

        // Applying a chosen type of this method sets the flag of type d of the row.
        const std::vector<const Row*> types = kikaku(number);
        // Normally the k-th listed type is type k of the row. For kind 2 the type follows from the
        // method number instead: 21 and 22 give 0 and 1, 15 and 16 give 2 and 3. Numbers 6 and 7
        // give types 0 and 1 of row 17.
        for (std::size_t k = 0; k < types.size(); ++k) {
            int d = int(k);
            if (num(row, "MT_CODE") == 2)
                d = number > 20 ? number - 21 : number - 13;
            else if (number == 6 || number == 7)
                d = number - 6;
            EXPECT_EQ(num(*types[k], "KikakuID"), int(k));
            // Asserted before the name is read, because d + 1 past the type count would address an
            // unused type slot or a column that does not exist.
            ASSERT_LT(d, num(row, "MT_STANUM"));
            EXPECT_EQ(text(*types[k], "KikakuName"), text(row, col("MT_STANAME", d + 1)));
        }
    }
}

TEST_F(FactoryCatalog, EveryChosenTypeFindsItsSearchMethodAgain)
{
    // The reverse mapping that marks the case's chosen types in a method
    // list: (method code, type) must lead back to a listed tendon type of the
    // same name, or a chosen type silently drops out of the search window.
    auto revToOldId = [](int code) {
        // Returns the position in kIdPairs plus 1, not the stored number. The two agree except for
        // {31, 32}, which sits at index 26 and would give 27; its row belongs to kind 9, which the
        // loop below skips. For a shared code the first entry wins, so 17 gives 6.
        for (std::size_t i = 0; i < kIdPairs.size(); ++i)
            if (kIdPairs[i].second == code)
                return int(i) + 1;
        return 0;
    };
    // The methods in use in list order (DispNo).
    std::vector<std::pair<std::int64_t, int>> listed;
    for (const Row& r : search_.at("KouhouListTBL"))
        if (num(r, "DelFlag") == 0)
            listed.push_back({num(r, "DispNo"), int(num(r, "KouhouID"))});
    std::sort(listed.begin(), listed.end());
    // Gives the method the stated number of places further down the list, or the method itself for
    // 0 steps. For code 17 this makes DispNo binding: type 1 is whatever follows method 6. The
    // result is 0 if the number is not in use or the list ends first, which the ASSERT_NE below
    // turns into a failure.
    auto listedAfter = [&](int number, int steps) {
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (listed[i].second == number)
                return i + std::size_t(steps) < listed.size() ? listed[i + std::size_t(steps)].second : 0;
        return 0;
    };
    for (int code = 0; code < int(tmst_.size()); ++code) {
        const Row& row = tmst_[code];
        // On a head row MT_STANUM counts methods and not types, so the type loop must not run for
        // it.
        if (num(row, "MT_MECODE") == 0 || !live(row) || num(row, "MT_CODE") == 9)
            continue;
        for (int d = 0; d < num(row, "MT_STANUM"); ++d) {
            SCOPED_TRACE("code " + std::to_string(code) + " type " + std::to_string(d));
            int number = 0;
            int position = d; // 0-based type position within that method
            // Reverses the number arithmetic of the test above: types 0 and 1 lead to methods 21
            // and 22, types 2 and 3 to 15 and 16. The type is expected as the first one listed
            // there, hence position 0.
            if (code == kSeeeCode) {
                number = d < 2 ? d + 21 : d + 13;
                position = 0;
            } else if (code == 17) {
                // The repeated-injection types are neighbouring methods of the list.
                number = listedAfter(revToOldId(code), d);
                position = 0;
            } else {
                number = revToOldId(code);
            }
            ASSERT_NE(number, 0);
            const Row* entry = kouhou(number);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(num(*entry, "DelFlag"), 0);
            const std::vector<const Row*> types = kikaku(number);
            ASSERT_LT(position, int(types.size()));
            EXPECT_EQ(text(*types[position], "KikakuName"), text(row, col("MT_STANAME", d + 1)));
        }
    }
}

TEST_F(FactoryCatalog, EveryMethodPairOfTheCalculationExists)
{
    for (const MethodKey& key : kKindPairs)
        EXPECT_NE(method(key), nullptr) << keyText(key);
}

// A head row's MT_STANUM is the number of methods of its kind. Deleted methods count as well,
// since their rows still take up a code and a display slot.
TEST_F(FactoryCatalog, HeadRowsCountTheirMethodsAndDisplaySlotsAreUnique)
{
    for (const Row& head : tmst_) {
        if (num(head, "MT_MECODE") != 0)
            continue;
        const int kind = int(num(head, "MT_CODE"));
        SCOPED_TRACE("kind " + std::to_string(kind));
        std::set<std::int64_t> slots;
        int methods = 0;
        for (const Row& r : tmst_) {
            if (num(r, "MT_CODE") != kind || num(r, "MT_MECODE") == 0)
                continue;
            ++methods;
            // Relies on tmst_ being sorted by MT_MECODE within a kind: the n-th method met must
            // carry code n.
            EXPECT_EQ(num(r, "MT_MECODE"), methods) << "method codes of a kind run from 1 without gaps";
            slots.insert(num(r, "MT_MEDISPNO"));
        }
        EXPECT_EQ(num(head, "MT_STANUM"), methods);
        // The editors place each method at slot MT_MEDISPNO of 1..MT_STANUM;
        // two methods on one slot would hide one of them.
        EXPECT_EQ(int(slots.size()), methods);
        // With as many distinct slots as methods, a lowest slot of at least 1 and a highest of at
        // most that count leave exactly 1..methods. A kind without methods has an empty set, whose
        // begin() must not be dereferenced.
        if (!slots.empty()) {
            EXPECT_GE(*slots.begin(), 1);
            EXPECT_LE(*slots.rbegin(), methods);
        }
    }
}

TEST_F(FactoryCatalog, EveryTypeOfEveryLiveMethodOffersSpecifications)
{
    // Collects the types confirmed below, so that the last loop can find specifications belonging
    // to none of them.
    std::set<std::tuple<int, int, int>> liveTypes;
    for (const auto& [key, typeCount] : liveMethods()) {
        const Row& row = *method(key);
        ASSERT_GE(typeCount, 1) << keyText(key);
        // The names must fill exactly the first MT_STANUM of the 7 type slots; the slots behind
        // the count have to be blank.
        for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE(keyText(key) + " type " + std::to_string(n - 1));
            const std::string typeName = text(row, col("MT_STANAME", n));
            if (n > typeCount) {
                EXPECT_EQ(typeName, "");
                continue;
            }
            ASSERT_NE(typeName, "");
            liveTypes.insert({key.first, key.second, n - 1});
            // The kind is 0-based and picks one of TD_SAKU1 to TD_SAKU5: kind 2 means that
            // TD_SAKU3 must hold a diameter in every specification of the type. Text without a
            // leading number makes std::stoi throw, which fails the test.
            const int drillKind = std::stoi(text(row, col("MT_SAKUF", n)));
            ASSERT_GE(drillKind, 0);
            ASSERT_LE(drillKind, 4);

            const std::vector<const Row*> list = specs(key, n - 1);
            ASSERT_FALSE(list.empty());
            ASSERT_LE(list.size(), 20u) << "the tendon editors hold 20 specifications per type";
            bool selectable = false;
            std::set<std::string> designations;
            std::int64_t previousTus = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Row& s = *list[i];
                SCOPED_TRACE(text(s, "TD_NAME"));
                EXPECT_EQ(num(s, "TD_NUM"), std::int64_t(i)) << "specification numbers run from 0 without gaps";
                EXPECT_TRUE(designations.insert(text(s, "TD_NAME")).second) << "designation repeated";
                EXPECT_NE(text(s, "TD_NAME"), "");
                selectable = selectable || text(s, "TD_FLG") == "1";
                // The search takes the first passing specification in number
                // order, so the sizes must not shrink along the numbers.
                EXPECT_GE(num(s, "TD_TENLDSI"), previousTus);
                // Equal neighbours are allowed: loads of 500, 500, 600 pass, while 500, 400 does
                // not.
                previousTus = num(s, "TD_TENLDSI");
                EXPECT_GT(real(s, "TD_SYUTYOU"), 0.0);
                EXPECT_GT(num(s, col("TD_SAKU", drillKind + 1)), 0) << "no drilling diameter for the type's kind";
                EXPECT_GT(num(s, "TD_REMAIN"), 0);
            }
            EXPECT_TRUE(selectable) << "no specification marked for the calculation";
        }
    }
    // Runs over all of TENDON, so specifications of a deleted method or of a type past the type
    // count are reported too.
    for (const Row& s : tendon_)
        EXPECT_TRUE(liveTypes.contains({int(num(s, "TD_CODE")), int(num(s, "TD_MECODE")), int(num(s, "TD_STCODE"))}))
            << "orphan specification " << text(s, "TD_NAME");
}

TEST_F(FactoryCatalog, LoadsAgreeInBothUnitsAndYieldStaysBelowTensile)
{
    constexpr double kgfInNewton = 9.80665;
    // Both loads are read as whole numbers, so they are compared within half a kgf, 4.903325 N.
    // For 100 kgf the exact value is 980.665 N: 981 passes, while 986 is off by 5.335 and fails.
    // The tiny extra term absorbs floating-point rounding at the limit.
    auto agree = [&](std::int64_t kgf, std::int64_t newton) {
        return std::abs(double(newton) - double(kgf) * kgfInNewton) <= kgfInNewton / 2 + 1e-9;
    };
    for (const Row& s : tendon_) {
        SCOPED_TRACE(text(s, "TD_NAME"));
        const MethodKey key{int(num(s, "TD_CODE")), int(num(s, "TD_MECODE"))};
        EXPECT_TRUE(agree(num(s, "TD_TENLD"), num(s, "TD_TENLDSI")));
        EXPECT_TRUE(agree(num(s, "TD_SURLD"), num(s, "TD_SURLDSI")));
        EXPECT_GT(num(s, "TD_TENLDSI"), 0);
        if (kTusOnly.contains(key)) {
            EXPECT_EQ(num(s, "TD_SURLDSI"), 0);
        } else {
            EXPECT_GT(num(s, "TD_SURLDSI"), 0);
            EXPECT_LT(num(s, "TD_SURLDSI"), num(s, "TD_TENLDSI"));
        }
    }
    for (const Row& r : tmst_)
        for (int n = 1; n <= 7; ++n) {
            // Head rows and unused type slots are covered as well; 0 in both units agrees. The
            // unit suffix follows the slot number, as in MT_TENLD3SI, so it is appended after
            // col().
            EXPECT_TRUE(agree(num(r, col("MT_TENLD", n)), num(r, col("MT_TENLD", n) + "SI"))) << text(r, "MT_MENAME");
            EXPECT_TRUE(agree(num(r, col("MT_SURLD", n)), num(r, col("MT_SURLD", n) + "SI"))) << text(r, "MT_MENAME");
        }
}

TEST_F(FactoryCatalog, MethodsWithTheirOwnChecksCarryTheirValues)
{
    // Names columns that must be above zero in every specification of a method and type. Entries
    // for one method add up, as for (1, 17): one column for all its types and another for type 0.
    struct Need {
        MethodKey key;
        int type; // -1: every type
        std::vector<std::string> positive;
    };
    const std::vector<Need> needs = {
        {{2, 1}, 0, {"TD_MAN1"}}, // SEEE F: mansion length
        {{2, 1}, 1, {"TD_MAN1"}}, // SEEE F-U
        // SEEE F-TA and F-UA: all three parts of both restraint sets (a
        // specification with one of them 0 is passed over as unusable).
        {{2, 1}, 2, {"TD_MAN1", "TD_FIX1", "TD_RNG1", "TD_MAN2", "TD_FIX2", "TD_RNG2"}},
        {{2, 1}, 3, {"TD_MAN1", "TD_FIX1", "TD_RNG1", "TD_MAN2", "TD_FIX2", "TD_RNG2"}},
        {{1, 6}, -1, {"TD_N"}},                                              // KTB: load-bearing bodies
        {{1, 9}, -1, {"TD_N"}},                                              // SuperMC
        {{1, 7}, -1, {"TD_SSL_LSA", "TD_SSL_L2", "TD_SSL_L3", "TD_SSL_ds"}}, // SSL-CE
        {{1, 20}, -1, {"TD_SSL_L3", "TD_SSL_ds"}},                           // QSA
        {{1, 15}, -1, {"TD_SSL_F", "TD_SSL_Shiatutai"}},                     // SSL-M
        {{1, 16}, -1, {"TD_SSL_F", "TD_SSL_Shiatutai"}},                     // SSL-P
        {{1, 17}, -1, {"TD_RSI_dt"}},                                        // RSI
        {{1, 17}, 0, {"TD_RSI_Mansyon"}},                                    // RSI-F-U
        {{1, 19}, -1, {"TD_Kusabi_SentanLen"}},                              // wedge type
        {{1, 11}, -1, {"TD_OPCL", "TD_OPCS"}},                               // OPC (when offered)
    };
    for (const Need& need : needs) {
        const Row* row = method(need.key);
        ASSERT_NE(row, nullptr);
        // The row must exist even for a deleted method, but its values are not demanded, so an
        // entry may stay here while the method is not offered.
        if (!live(*row))
            continue;
        for (int t = 0; t < num(*row, "MT_STANUM"); ++t) {
            if (need.type >= 0 && t != need.type)
                continue;
            for (const Row* s : specs(need.key, t))
                for (const std::string& column : need.positive)
                    EXPECT_GT(real(*s, column), 0.0)
                        << keyText(need.key) << " " << text(*s, "TD_NAME") << " " << column;
        }
    }

    // The sheath of the bearing types must fit the hole it bears on.
    for (const MethodKey& key : {MethodKey{1, 7}, MethodKey{1, 20}})
        for (int t = 0; t < num(*method(key), "MT_STANUM"); ++t)
            for (const Row* s : specs(key, t))
                EXPECT_LT(real(*s, "TD_SSL_ds"), real(*s, "TD_SAKU1")) << text(*s, "TD_NAME");
    // Expansion lengths are defined for the first two SSL-M types only.
    EXPECT_LE(num(*method({1, 15}), "MT_STANUM"), 2);
}

TEST_F(FactoryCatalog, PlateAndNutNamesCoverTheDefaultVariants)
{
    for (const auto& [key, typeCount] : liveMethods()) {
        SCOPED_TRACE(keyText(key));
        const Row& row = *method(key);
        const Row* names = nullptr;
        for (const Row& r : name_)
            if (num(r, "NM_CODE") == key.first && num(r, "NM_MECODE") == key.second)
                names = &r;
        ASSERT_NE(names, nullptr);
        for (int n = 1; n <= typeCount; ++n) {
            // MT_PLATENO and MT_NUTNO hold 0-based variant numbers while the name columns count
            // from 1: a stored 0 selects NM_PLATE1 or NM_NAT1.
            const int plate = int(num(row, col("MT_PLATENO", n))) + 1;
            const int nut = int(num(row, col("MT_NUTNO", n))) + 1;
            EXPECT_NE(text(*names, col("NM_PLATE", plate)), "");
            EXPECT_NE(text(*names, col("NM_NAT", nut)), "");
        }
        // Every named variant has its dimensions in every specification.
        for (int t = 0; t < typeCount; ++t)
            for (const Row* s : specs(key, t))
                for (int p = 1; p <= 10; ++p) {
                    // A blank name marks an unused slot, which needs no dimensions. Plates and
                    // nuts are tested apart, because slot p may be named for one and blank for the
                    // other.
                    if (text(*names, col("NM_PLATE", p)) != "") {
                        EXPECT_GT(num(*s, col("TD_PLTLEG", p)), 0) << text(*s, "TD_NAME");
                        EXPECT_GT(num(*s, col("TD_PLTTHK", p)), 0) << text(*s, "TD_NAME");
                        EXPECT_GT(real(*s, col("TD_PLTH", p)), 0.0) << text(*s, "TD_NAME");
                    }
                    if (text(*names, col("NM_NAT", p)) != "") {
                        EXPECT_GT(real(*s, col("TD_NUT", p)), 0.0) << text(*s, "TD_NAME");
                    }
                }
    }
}

TEST_F(FactoryCatalog, SearchConditionsAreConsistent)
{
    std::set<std::int64_t> dispNos;
    // Lets the loops below go from a type or mark to its method. Their at() throws for an id
    // without a method row, so a dangling reference fails the test.
    std::map<std::int64_t, const Row*> methods;
    for (const Row& r : search_.at("KouhouListTBL")) {
        EXPECT_TRUE(dispNos.insert(num(r, "DispNo")).second) << "DispNo repeated: " << text(r, "KouhouName");
        EXPECT_NE(text(r, "KouhouName"), "");
        methods[num(r, "KouhouID")] = &r;
    }
    for (const Row& r : search_.at("KikakuTypeTBL")) {
        const Row& m = *methods.at(num(r, "KouhouID"));
        const std::int64_t kind = num(r, "KouhouTypeID");
        // Kinds 1-5 are permanent, 6-8 their temporary twins, 9 user methods only.
        if (num(m, "JyoukenID") == 1) {
            EXPECT_TRUE(kind >= 1 && kind <= 5) << text(m, "KouhouName");
        } else {
            EXPECT_TRUE(kind >= 6 && kind <= 8) << text(m, "KouhouName");
        }
    }
    std::set<std::int64_t> marked;
    for (const Row& r : search_.at("CheckMarkTBL")) {
        const Row& m = *methods.at(num(r, "KouhouID"));
        EXPECT_GE(num(r, "TypeItemID"), 1);
        EXPECT_LE(num(r, "TypeItemID"), 14);
        // Only the permanent methods in use appear in the search-condition table.
        EXPECT_EQ(num(m, "JyoukenID"), 1) << text(m, "KouhouName");
        EXPECT_EQ(num(m, "DelFlag"), 0) << text(m, "KouhouName");
        marked.insert(num(r, "KouhouID"));
    }
    // Covers the other direction: the loop above rejects marks on methods that must not have them,
    // this one finds permanent methods in use that lack a mark.
    for (const auto& [id, m] : methods)
        if (num(*m, "JyoukenID") == 1 && num(*m, "DelFlag") == 0) {
            EXPECT_TRUE(marked.contains(id)) << "no search mark: " << text(*m, "KouhouName");
        }
}

TEST_F(FactoryCatalog, AnchorageAndAssemblyOfTheMasterMatchTheSearchMarks)
{
    // The cost estimate takes anchorage (MT_TEITYAKUGU: 0 wedge, 1 nut,
    // 2 wedge or wedge-nut, 3 wedge-nut) and assembly (MT_KAKOUKOU: 0 either,
    // 1 site, 2 factory) from the master, the search from the marks.
    std::map<std::int64_t, std::set<std::int64_t>> marks;
    for (const Row& r : search_.at("CheckMarkTBL"))
        marks[num(r, "KouhouID")].insert(num(r, "TypeItemID"));
    for (const auto& [number, code] : kIdPairs) {
        if (!marks.contains(number))
            continue;
        const std::set<std::int64_t>& m = marks.at(number);
        const Row& row = tmst_.at(code);
        SCOPED_TRACE(text(row, "MT_MENAME"));
        // Stays -1 when no anchorage mark is set, which switches the comparison loop off; the
        // assembly is compared regardless.
        int anchorage = -1;
        // The combined case has to come first, since either single test would match it too. Marks
        // 8 and 10 give 2, 8 without 10 gives 0, 10 without 8 gives 3, so mark 9 decides only when
        // both others are missing.
        if (m.contains(8) && m.contains(10))
            anchorage = 2;
        else if (m.contains(8))
            anchorage = 0;
        else if (m.contains(10))
            anchorage = 3;
        else if (m.contains(9))
            anchorage = 1;
        // All types of the row are held to the marks of each number pointing at it, so numbers
        // that share a row must not call for different anchorages.
        for (int n = 1; n <= num(row, "MT_STANUM") && anchorage >= 0; ++n) {
            EXPECT_EQ(num(row, col("MT_TEITYAKUGU", n)), anchorage);
        }
        // Both marks or neither leave the place open and give 0. With marks {8, 10, 11} the master
        // must therefore say anchorage 2 and assembly 1.
        const int assembly = m.contains(11) == m.contains(12) ? 0 : m.contains(11) ? 1 : 2;
        EXPECT_EQ(num(row, "MT_KAKOUKOU"), assembly);
    }
}

TEST_F(FactoryCatalog, FactoryCopiesEqualTheWorkingTables)
{
    for (const std::string table : {"KouhouListTBL", "KikakuTypeTBL", "CheckMarkTBL"}) {
        const Rows& working = search_.at(table);
        const Rows& backup = search_.at("Backup" + table);
        // Two empty tables would compare equal, so content is demanded first.
        EXPECT_FALSE(working.empty()) << table;
        EXPECT_EQ(working, backup) << table;
    }
}

TEST_F(FactoryCatalog, EveryFileCarriesTheCurrentVersion)
{
    // The row count is asserted before the text is read, because front() on an empty result would
    // be undefined.
    for (const Rows& version : versions_) {
        ASSERT_EQ(version.size(), 1u);
        EXPECT_EQ(text(version.front(), "FileVersion"), "14.02");
    }
}

TEST_F(FactoryCatalog, WholeNumbersFitTheRecordsThatReadThem)
{
    // The in-memory records hold these columns as 16-bit values, the loads as 32-bit.
    auto check = [](const Rows& rows, const char* table) {
        for (const Row& r : rows)
            for (const auto& [column, value] : r) {
                // The letters "LD" anywhere in the name exempt a column, which covers TD_TENLD and
                // TD_SURLDSI as well as MT_TENLD1SI. A new column whose name contains them would
                // go unchecked too.
                if (value.kind() != Value::Kind::Integer || column.find("LD") != std::string::npos)
                    continue;
                EXPECT_GE(value.integer(), std::numeric_limits<std::int16_t>::min()) << table << "." << column;
                EXPECT_LE(value.integer(), std::numeric_limits<std::int16_t>::max()) << table << "." << column;
            }
    };
    check(tmst_, "TMST");
    check(tendon_, "TENDON");
    check(name_, "NAME");
    // The map also holds the Backup tables, so the copies are held to the same range.
    for (const auto& [table, rows] : search_)
        check(rows, table.c_str());
}

} // namespace
} // namespace tarvek::anchor

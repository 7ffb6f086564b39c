// The tendon specification editor's fixture: small catalogues (methods,
// tendons, plate names) in a scratch folder, the library state on them and
// a session, with readers of what the files hold.
#pragma once

#include "anchorcalc/engine/TendonMasterSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/CatalogSave.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/CatalogFixture.h"

namespace tarvek::anchor::tendon_master_test {

namespace fs = std::filesystem;
using testing::Row;

using testing::fileBytes;
using testing::methodRow;
using testing::tendonRow;

// Kind index 0, strand kind 1: S-A (three types; type 1 numbered 0, 1, 5,
// type 2 with 21 tendons),
// KTB-A (sub-setting 1), SSL-CE (3, not offered to the CAD link), S-Big (21
// tendons), S-C (type 0 unnamed, type 1 without tendons), S-One (one type),
// S-Five (five tendons). Kind index 1: SEEE (kind 2). Kind index 2: kind 4.
// Kind index 3: the user kind 9.
inline std::vector<Row> methods()
{
    // A row whose second number is 0 heads a kind, and its last number counts the steels below it:
    // 7 for code 1. On a steel row the last number counts the types listed after it, as with 3 for
    // S-A. A steel or type added here needs its count raised too. The steels are deliberately not
    // in list order, as KTB-A has position 2 but comes after S-Five.
    return {
        methodRow(1, 0, "PC鋼より線", 0, 7),
        methodRow(1, 1, "S-A", 1, 3, {{"A0", 2, 1, 100, 980, 80, 784, "2"}, {"A1  "}, {"A2"}}),
        methodRow(1, 2, "S-Big", 4, 1, {{"B0"}}),
        methodRow(1, 3, "S-C", 5, 2, {{""}, {"C1"}}),
        methodRow(1, 4, "S-One", 6, 1, {{"O0", 0, 0, 0, 0, 0, 0, "0"}}),
        methodRow(1, 5, "S-Five", 7, 1, {{"F0"}}),
        methodRow(1, 6, "KTB-A", 2, 1, {{"K0", 0, 0, 50, 490, 40, 392}}),
        methodRow(1, 7, "SSL-CE", 3, 1, {{"L0"}}),
        methodRow(2, 0, "SEEE", 0, 1),
        methodRow(2, 1, "SEEE-1", 1, 3, {{"T0"}, {"T1"}, {"T2"}}),
        methodRow(4, 0, "炭素繊維", 0, 1),
        methodRow(4, 1, "F4", 1, 1, {{"X0"}}),
        methodRow(9, 0, "ユーザ登録", 0, 2),
        methodRow(9, 1, "U1", 1, 1, {{"U0"}}),
        methodRow(9, 2, "U2", 2, 1, {{"V0"}}),
    };
}

inline std::vector<Row> tendons()
{
    std::vector<Row> rows;
    // The four numbers are the key: kind code, steel, type and tendon number. This tendon alone
    // has nearly every value filled in, and of the drilling columns only TD_SAKU3, so a reader
    // that takes another drilling index finds nothing.
    Row first = tendonRow(1, 1, 0, 0, "12.7-1");
    first.insert(first.end(), {{"TD_SYUTYOU", 40.0},
                               {"TD_TENLD", 183},
                               {"TD_TENLDSI", 1800},
                               {"TD_SURLD", 156},
                               {"TD_SURLDSI", 0},
                               {"TD_REMAIN", 500},
                               {"TD_PLTLEG3", 150},
                               {"TD_PLTTHK3", 20},
                               {"TD_PLTH3", 30.5},
                               {"TD_NUT2", 45.0},
                               {"TD_N", 2},
                               {"TD_SAKU3", 115}});
    rows.push_back(first);
    Row second = tendonRow(1, 1, 0, 1, "12.7-2");
    // This replaces the fifth column by position, so it depends on the order in which tendonRow
    // lists its columns.
    second[4].second = "0";
    rows.push_back(second);
    // Nothing is added to this row, which makes it the case for missing numbers.
    rows.push_back(tendonRow(1, 1, 0, 2, "12.7-3"));
    // The jump from 1 to 5 keeps a tendon's number distinct from its place in the list: G5 is
    // third.
    for (int num : {0, 1, 5})
        rows.push_back(tendonRow(1, 1, 1, num, "G" + std::to_string(num)));
    // Numbers 0 to 20, so both S-Big and the third type of S-A get 21 tendons.
    for (int n = 0; n < 21; ++n) {
        rows.push_back(tendonRow(1, 2, 0, n, "B" + std::to_string(n)));
        rows.push_back(tendonRow(1, 1, 2, n, "H" + std::to_string(n)));
    }
    // S-One has TD_SAKU1 as its only drilling value, where 12.7-1 has TD_SAKU3, so the two
    // together show that the column follows the type's drilling index.
    Row one = tendonRow(1, 4, 0, 0, "O-1");
    one.insert(one.end(), {{"TD_TENLD", 999}, {"TD_SURLD", 150}, {"TD_SYUTYOU", 51.5}, {"TD_SAKU1", 90}});
    rows.push_back(one);
    for (int n = 0; n < 5; ++n)
        rows.push_back(tendonRow(1, 5, 0, n, "F" + std::to_string(n)));
    Row ktb = tendonRow(1, 6, 0, 0, "K-1");
    ktb.emplace_back("TD_N", 4);
    rows.push_back(ktb);
    Row ssl = tendonRow(1, 7, 0, 0, "L-1");
    ssl.emplace_back("TD_SSL_L2", 300);
    rows.push_back(ssl);
    rows.push_back(tendonRow(2, 1, 0, 0, "E-1"));
    // The loads equal those of O-1, so a yield load absent from the output is due to the kind and
    // not to missing data.
    Row carbon = tendonRow(4, 1, 0, 0, "X-1");
    carbon.insert(carbon.end(), {{"TD_TENLD", 999}, {"TD_SURLD", 150}});
    rows.push_back(carbon);
    rows.push_back(tendonRow(9, 1, 0, 0, "U-1"));
    return rows;
}

inline std::vector<Row> names()
{
    // The single row belongs to code 1, steel 1, which is S-A. Its second plate name is left out,
    // and the other steels have no names at all.
    return {{{"NM_CODE", 1},
             {"NM_MECODE", 1},
             {"NM_PLATE1", "P1"},
             {"NM_PLATE3", "P3"},
             {"NM_NAT1", "N1"},
             {"NM_NAT2", "N2"}}};
}

class TendonMaster : public ::testing::Test {
protected:
    // The three files must exist before useCataloguesIn reads them into state. A failed assertion
    // here keeps the test body from running on half-loaded catalogues.
    void SetUp() override
    {
        testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(true), methods());
        testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), tendons());
        testing::createCatalogue(dir.path(), kNameFileName, NameSchema(), names());
        ASSERT_TRUE(testing::useCataloguesIn(state, dir.path(), sink));
        // One heading for each of the codes 1, 2, 4 and 9. The kind index passed to Open is the
        // position in that series, so index 3 is code 9.
        ASSERT_EQ(state.Methods.MethodHeadCount, 4);
    }

    fs::path path(std::string_view file) const { return dir.path() / file; }

    // The designations of a type as stored, by number.
    std::map<int, std::string> stored(int code, int me, int st) const
    {
        // Opened read only and without creating, so the check sees what is on disk, not what the
        // session holds in memory, and cannot alter it.
        catalogdb::CatalogDatabase db(path(kTendonFileName), {.create = false, .exclusive = false, .readOnly = true});
        auto rs = db.openQuery("SELECT TD_NUM AS n, TD_NAME AS name FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ? "
                               "AND TD_STCODE = ? ORDER BY TD_NUM",
                               {code, me, st});
        // Keyed by number so that gaps stay visible: stored(1, 1, 1) on the fresh fixture gives
        // G0, G1 and G5 under 0, 1 and 5. A type without tendons gives an empty map.
        std::map<int, std::string> out;
        for (; !rs.eof(); rs.moveNext())
            out[static_cast<int>(rs.field("n").asInt64())] = rs.field("name").asText();
        return out;
    }

    // The key values fill the placeholders of kTendonKeyWhere, so they must be given in its order.
    catalogdb::Value tendonCell(std::string_view column, std::vector<catalogdb::Value> key) const
    {
        return testing::cellOf(path(kTendonFileName), "TENDON", column, testing::kTendonKeyWhere, key);
    }

    catalogdb::Value tmstCell(std::string_view column, int code, int me) const
    {
        return testing::cellOf(path(kTmstFileName), "TMST", column, testing::kMethodKeyWhere, {code, me});
    }

    // Whole file contents are compared, so a change in any table of the two files shows. The plate
    // name catalogue is not covered.
    std::map<std::string, std::string> files() const
    {
        return {{"tmst", fileBytes(path(kTmstFileName))}, {"tendon", fileBytes(path(kTendonFileName))}};
    }

    // Updates and deletes on TENDON are refused under two separate names; inserts are not.
    void refuseTendonChanges() const
    {
        testing::refuseIn(path(kTendonFileName), "refuseU", "BEFORE UPDATE ON TENDON");
        testing::refuseIn(path(kTendonFileName), "refuseD", "BEFORE DELETE ON TENDON");
    }

    // The list entry of a steel by name.
    std::int16_t entryOf(const TendonMasterOpening& opening, std::string_view steel) const
    {
        const auto& items = opening.Steels.Items;
        const auto it = std::find(items.begin(), items.end(), steel);
        // A missing steel only records a failure. The function then returns the number of items,
        // one past the last entry, and the test goes on.
        EXPECT_NE(it, items.end()) << steel;
        // Counted from 0, and dependent on the list that was opened: in the CAD link's list S-One
        // is 4, because SSL-CE is not in it.
        return static_cast<std::int16_t>(it - items.begin());
    }

    // Opens kind `kind` and shows steel `steel`.
    TendonStep show(std::int16_t kind, std::string_view steel)
    {
        const TendonMasterOpening opening = session.Open(kind);
        // An ASSERT cannot be used in a function that returns a value, so after a failed Open the
        // steel is still looked up and chosen.
        EXPECT_FALSE(opening.Failed);
        return session.ChooseSteel(entryOf(opening, steel));
    }

    // row counts from 1, as in Accept. Row 0 or one past the end makes at() throw. The texts of
    // hidden columns are included, so positions match the grid's columns.
    std::vector<std::string> rowTexts(const TendonMasterView& view, int row) const
    {
        std::vector<std::string> texts;
        for (const TendonGridCell& cell : view.Grid.Rows.at(static_cast<std::size_t>(row - 1)).Cells)
            texts.push_back(cell.Text);
        return texts;
    }

    // The order of these members matters. The session is built from state and sink, so they come
    // before it, and destruction runs backwards: the session goes first and the folder with the
    // catalogue files last.
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    AnchorState state;
    // Built while state is still empty. SetUp fills that same state afterwards, so tests can
    // change it, as with CadLinkMode, and the session follows.
    TendonMasterSession session{state, sink};
};

using Texts = std::vector<std::string>;

} // namespace tarvek::anchor::tendon_master_test

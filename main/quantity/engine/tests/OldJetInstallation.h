/*
 * Builds the installation in memory, as a map from file name to table definitions, so that a test
 * can change, drop or add a table or a value before anything reaches the disk. I, T and kNull make
 * the cells, AddColumns and Series add the long numbered column groups, and WriteOldInstallation
 * writes the result. Tests address some tables, columns and cells by index, so a new entry in the
 * middle shifts what they reach.
 */
#pragma once
// An older installation's four Jet catalogues as Version 11.01 left them,
// written by hand for the tests of the import: the catalogue import's own
// tests and the walk through the main window's menu.

#include "platform/mdb/tests/JetWriter.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarvek::quantity::jet_fixture {

using test_support::JetColumnDef;
using test_support::JetColumnKind;
using test_support::JetTableDef;
using test_support::JetValue;

using Jet = std::map<std::string, std::vector<JetTableDef>>; // file name -> tables

// Passes a 64-bit integer whatever the column's kind; Boolean cells are written with it as well.
inline JetValue I(std::int64_t v)
{
    return v;
}
inline JetValue T(const char* v)
{
    // The std::string owns the text, so the cell does not depend on the pointer passed in.
    return std::string(v);
}
inline const JetValue kNull = std::monostate{};

// A table whose columns are `names` of one kind, and whose single row holds
// `value` in each.
inline void AddColumns(JetTableDef& t, const std::vector<std::string>& names, JetColumnKind kind, const JetValue& value)
{
    // Adds the column and its cell in the rows already present, which keeps rows as long as the
    // column list. Rows must therefore be in the table before the call; one added later would have
    // to bring these cells itself. TMST gets the value in both of its rows.
    for (const std::string& n : names) {
        t.columns.push_back({n, kind});
        for (auto& row : t.rows)
            row.push_back(value);
    }
}

inline std::vector<std::string> Series(const std::string& base, int from, int to, const std::string& suffix = "")
{
    std::vector<std::string> names;
    // Both ends count: MT_TENLD with 1, 7 and SI gives MT_TENLD1SI to MT_TENLD7SI. With `from`
    // greater than `to` the list is empty.
    for (int n = from; n <= to; ++n)
        names.push_back(base + std::to_string(n) + suffix);
    return names;
}

// The four catalogues as Version 11.01 left them: no FileVersionTBL, no
// display orders; the columns of the catalogues with the kinds a Jet table
// gives them, and a few rows written by hand.
inline Jet OldInstallation()
{
    Jet jet;
    // The row with MT_MECODE 0 belongs to the steel itself, and the import is expected to raise
    // its MT_STANUM from 17 to 18. Method 1 has its Boolean set, so the import test can see how
    // true is converted.
    JetTableDef tmst{"TMST",
                     {{"MT_CODE", JetColumnKind::Integer},
                      {"MT_MECODE", JetColumnKind::Integer},
                      {"MT_DLTFLG", JetColumnKind::Text},
                      {"MT_INTFLG", JetColumnKind::Boolean},
                      {"MT_MENAME", JetColumnKind::Text},
                      {"MT_STANUM", JetColumnKind::Integer}},
                     {{I(1), I(0), T("0"), I(0), T("PC鋼より線"), I(17)}, {I(1), I(1), T("0"), I(1), T("仮設"), I(2)}}};
    AddColumns(tmst, Series("MT_STANAME", 1, 7), JetColumnKind::Text, kNull);
    AddColumns(tmst, Series("MT_STATITL", 1, 7), JetColumnKind::Text, kNull);
    AddColumns(tmst, Series("MT_SAKUF", 1, 7), JetColumnKind::Text, T("0"));
    AddColumns(tmst, Series("MT_TENLD", 1, 7, "SI"), JetColumnKind::Long, I(0));
    AddColumns(tmst, Series("MT_SURLD", 1, 7, "SI"), JetColumnKind::Long, I(0));
    // Gives names with two digits: MT_TYPNAME11 to MT_TYPNAME14, then 21 to 24, and so on up to
    // 54, 20 columns together.
    for (int i = 1; i <= 5; ++i)
        AddColumns(tmst, Series("MT_TYPNAME" + std::to_string(i), 1, 4), JetColumnKind::Text, kNull);
    AddColumns(tmst, {"MT_ASS"}, JetColumnKind::Text, T("メーカー資料　H20"));
    // MT_MEDISPNO, MT_PLATENO1 and MT_NUTNO7 are not among the columns; the import test expects to
    // find them in the catalogue afterwards.
    jet["dbTMST.mdb"] = {tmst};

    JetTableDef tendon{
        "TENDON",
        {{"TD_CODE", JetColumnKind::Integer},
         {"TD_MECODE", JetColumnKind::Integer},
         {"TD_STCODE", JetColumnKind::Integer},
         {"TD_NUM", JetColumnKind::Integer},
         {"TD_FLG", JetColumnKind::Text},
         {"TD_NAME", JetColumnKind::Text},
         {"TD_DIAMETER", JetColumnKind::Single},
         {"TD_SYUTYOU", JetColumnKind::Single},
         {"TD_TENLD", JetColumnKind::Long},
         {"TD_TENLDSI", JetColumnKind::Long},
         {"TD_SURLD", JetColumnKind::Long},
         {"TD_SURLDSI", JetColumnKind::Long},
         {"TD_REMAIN", JetColumnKind::Long}},
        {{I(1), I(1), I(0), I(0), T("1"), T("F-1"), 12.7, 38.6, I(0), I(183000), I(0), I(156000), I(1000)}}};
    AddColumns(tendon, Series("TD_PLTLEG", 1, 10), JetColumnKind::Integer, I(200));
    AddColumns(tendon, Series("TD_PLTTHK", 1, 10), JetColumnKind::Integer, I(19));
    // 87.5 has an exact binary form, unlike 12.7 and 38.6 above.
    AddColumns(tendon, {"TD_PLTH1", "TD_PLTH2", "TD_NUT1", "TD_NUT2"}, JetColumnKind::Single, 87.5);
    AddColumns(tendon, Series("TD_SAKU", 1, 5), JetColumnKind::Integer, I(115));
    jet["dbTENDON.mdb"] = {tendon};

    JetTableDef name{
        "NAME", {{"NM_CODE", JetColumnKind::Integer}, {"NM_MECODE", JetColumnKind::Integer}}, {{I(1), I(1)}}};
    AddColumns(name, Series("NM_PLATE", 1, 10), JetColumnKind::Text, kNull);
    AddColumns(name, {"NM_NAT1", "NM_NAT2"}, JetColumnKind::Text, T("ナット"));
    // Cell 2 is NM_PLATE1, after the two codes. It exists once AddColumns has run, so this line
    // cannot move up.
    name.rows[0][2] = T("18N/mm2");
    jet["dbNAME.mdb"] = {name};

    // The order counts: the import test drops table 5, counted from 0, and expects
    // BackupCheckMarkTBL to be reported as missing.
    std::vector<JetTableDef> search;
    for (const char* t : {"KouhouListTBL", "BackupKouhouListTBL"}) {
        JetTableDef methods{t,
                            {{"KouhouID", JetColumnKind::Long},
                             {"KouhouName", JetColumnKind::Text},
                             {"JyoukenID", JetColumnKind::Long},
                             {"DelFlag", JetColumnKind::Long}},
                            {}};
        for (int id = 1; id <= 3; ++id)
            methods.rows.push_back({I(id), JetValue("M" + std::to_string(id)), I(1), I(0)});
        search.push_back(methods);
    }
    for (const char* t : {"KikakuTypeTBL", "BackupKikakuTypeTBL"})
        search.push_back({t,
                          {{"KouhouID", JetColumnKind::Long},
                           {"KikakuID", JetColumnKind::Long},
                           {"KikakuName", JetColumnKind::Text},
                           {"KouhouTypeID", JetColumnKind::Long}},
                          {{I(1), I(0), T("F型"), I(1)}}});
    for (const char* t : {"CheckMarkTBL", "BackupCheckMarkTBL"})
        search.push_back({t, {{"KouhouID", JetColumnKind::Long}, {"TypeItemID", JetColumnKind::Long}}, {{I(1), I(3)}}});
    jet["dbAncKensaku.mdb"] = search;
    return jet;
}

// Writes `jet` into `folder`, each file under its name.
inline void WriteOldInstallation(const std::filesystem::path& folder, const Jet& jet)
{
    // A file that is not in the map is not written, so erasing a key beforehand leaves that file
    // out.
    for (const auto& [file, tables] : jet)
        test_support::WriteJetFile(folder / file, tables);
}

} // namespace tarvek::quantity::jet_fixture

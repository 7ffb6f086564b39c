#pragma once
// A small search-condition database in a scratch folder, built through the
// real table layouts. Working tables and factory copies start equal.
//
//   no  name        permanent  DelFlag  DispNo  marks          tendon types (KikakuID: kind)
//   1   工法A       yes        0        3       1 4 8 11       0:1 1:1
//   2   工法B       yes        0        1       2 5 9          0:2
//   3   工法C       yes        0        2       1 2 5          0:1 1:3 2:3
//   4   工法D       yes        1        4       1 5            0:1
//   5   仮設E       no         0        5       -              0:6
//   6   工法F       yes        0        6       3 5            0:4 1:5
//   7   工法G       yes        0        7       -              -
//
// So in DispNo order the methods in use are 2, 3, 1, 5, 6, 7.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "anchorcalc/engine/SearchConditionSchemas.h"
#include "platform/catalogdb/CatalogDatabase.h"

namespace tarvek::anchor::testing {

class SearchConditionDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("anchor_search_") + info->test_suite_name() + "_" + info->name() + "_" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/')
                c = '_';
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = dir_ / std::string(kSearchConditionFileName);
        build(path_, true);
        db.open(path_, {.create = false, .exclusive = false, .readOnly = false});
    }

    void TearDown() override
    {
        db.close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Builds the fixture file at `path`, with or without FileVersionTBL.
    static void build(const std::filesystem::path& path, bool withFileVersion)
    {
        catalogdb::CatalogDatabase out(path, {.create = true, .exclusive = true, .readOnly = false});
        CreateSearchConditionTables(out, withFileVersion);
        struct Method {
            int no;
            const char* name;
            int jyouken, del, disp;
            std::vector<int> marks;
            std::vector<int> kinds; // by KikakuID
        };
        const std::vector<Method> methods{
            {1, "工法A", 1, 0, 3, {1, 4, 8, 11}, {1, 1}},
            {2, "工法B", 1, 0, 1, {2, 5, 9}, {2}},
            {3, "工法C", 1, 0, 2, {1, 2, 5}, {1, 3, 3}},
            {4, "工法D", 1, 1, 4, {1, 5}, {1}},
            {5, "仮設E", 0, 0, 5, {}, {6}},
            {6, "工法F", 1, 0, 6, {3, 5}, {4, 5}},
            {7, "工法G", 1, 0, 7, {}, {}},
        };
        for (const char* prefix : {"", "Backup"}) {
            const std::string p = prefix;
            for (const Method& m : methods) {
                out.execute("INSERT INTO " + p + "KouhouListTBL VALUES (?, ?, ?, ?, ?)",
                            {m.no, m.name, m.jyouken, m.del, m.disp});
                for (int mark : m.marks)
                    out.execute("INSERT INTO " + p + "CheckMarkTBL VALUES (?, ?)", {m.no, mark});
                // Written last type first, so that reading in KikakuID order shows.
                for (int k = static_cast<int>(m.kinds.size()) - 1; k >= 0; --k)
                    out.execute("INSERT INTO " + p + "KikakuTypeTBL VALUES (?, ?, ?, ?)",
                                {m.no, k, std::string(m.name) + "-" + std::to_string(k + 1),
                                 m.kinds[static_cast<std::size_t>(k)]});
            }
        }
        if (withFileVersion)
            out.execute("INSERT INTO FileVersionTBL VALUES (?)", {"14.02"});
    }

    // Every row of a table as text "a|b|c", in key order, for comparing
    // whole tables before and after.
    std::vector<std::string> dump(const std::string& table)
    {
        std::vector<std::string> rows;
        auto rs = db.openQuery("SELECT * FROM " + table + " ORDER BY 1, 2");
        while (!rs.eof()) {
            std::string line;
            for (std::size_t i = 0; i < rs.fieldNames().size(); ++i)
                line += (i ? "|" : "") + rs.field(i).asText("<null>");
            rows.push_back(line);
            rs.moveNext();
        }
        return rows;
    }

    std::filesystem::path dir_;
    std::filesystem::path path_;
    catalogdb::CatalogDatabase db;
};

} // namespace tarvek::anchor::testing

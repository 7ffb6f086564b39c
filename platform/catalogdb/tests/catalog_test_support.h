#pragma once
// Shared by the catalogue database tests: a scratch folder per test and a
// small tendon-like table with a four-part key.

#include "testsupport/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Transaction.h"

namespace tarvek::catalogdb::testing {

// A fresh folder for one test, removed with everything in it afterwards.
using ScratchDir = tarvek::test_support::ScratchDir;

// TENDON-like: key (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM); a text flag
// with a default, a name without one, a real and a whole number.
inline TableSchema tendonSchema()
{
    return TableSchema{
        "TENDON",
        {
            {"TD_CODE", ColumnType::Integer, Value(0)},
            {"TD_MECODE", ColumnType::Integer, Value(0)},
            {"TD_STCODE", ColumnType::Integer, Value(0)},
            {"TD_NUM", ColumnType::Integer, Value(0)},
            {"TD_FLG", ColumnType::Text, Value("0")},
            {"TD_NAME", ColumnType::Text, std::nullopt},
            {"TD_SYUTYOU", ColumnType::Real, std::nullopt},
            {"TD_TENLD", ColumnType::Integer, std::nullopt},
        },
        {"TD_CODE", "TD_MECODE", "TD_STCODE", "TD_NUM"},
    };
}

inline void insertTendon(CatalogDatabase& db, int code, int me, int st, int num)
{
    db.execute("INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_FLG, TD_NAME, TD_SYUTYOU, TD_TENLD) "
               "VALUES (?, ?, ?, ?, '1', ?, ?, ?)",
               {code, me, st, num,
                std::to_string(code) + "-" + std::to_string(me) + "-" + std::to_string(st) + "-" + std::to_string(num),
                10.5 * num, 1000 * st + num});
}

// Method (1, 5) with tendon types 0-3 of specifications 0-4 each, its
// neighbours (1, 4), (1, 6) and (2, 5), and one row of negative keys.
// Rows are inserted out of key order on purpose.
inline void fillTendons(CatalogDatabase& db)
{
    db.createTable(tendonSchema());
    Transaction tx(db);
    insertTendon(db, 2, 5, 0, 0);
    insertTendon(db, 1, 6, 0, 0);
    for (int st = 3; st >= 0; --st)
        for (int num = 0; num < 5; ++num)
            insertTendon(db, 1, 5, st, num);
    insertTendon(db, 1, 4, 0, 0);
    insertTendon(db, -1, -2, -3, -4);
    tx.commit();
}

// The four key parts of the recordset's current row, as "c,m,s,n".
inline std::string keyText(const Recordset& rs)
{
    return std::to_string(rs.field("TD_CODE").asInt16()) + "," + std::to_string(rs.field("TD_MECODE").asInt16()) + "," +
           std::to_string(rs.field("TD_STCODE").asInt16()) + "," + std::to_string(rs.field("TD_NUM").asInt16());
}

} // namespace tarvek::catalogdb::testing

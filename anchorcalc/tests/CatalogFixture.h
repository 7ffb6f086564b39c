#pragma once
// Small anchor catalogues in a scratch folder, built from the real table
// layouts with bound values, for the catalogue, method-table and cache tests.

#include "testsupport/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "anchorcalc/engine/CatalogSchemas.h"
#include "common/MessageSink.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Identifier.h"
#include "platform/catalogdb/Transaction.h"

namespace tarvek::anchor::testing {

using Row = std::vector<std::pair<std::string, catalogdb::Value>>;

// A fresh folder per test, removed afterwards.
using ScratchFolder = tarvek::test_support::ScratchDir;

inline void insertRow(catalogdb::CatalogDatabase& db, std::string_view table, const Row& row)
{
    std::string columns;
    std::string marks;
    std::vector<catalogdb::Value> values;
    for (const auto& [name, value] : row) {
        if (!columns.empty()) {
            columns += ", ";
            marks += ", ";
        }
        columns += catalogdb::quoteIdentifier(name);
        marks += "?";
        values.push_back(value);
    }
    db.execute("INSERT INTO " + catalogdb::quoteIdentifier(table) + " (" + columns + ") VALUES (" + marks + ")",
               values);
}

// Creates `file` in `folder` with one table and the rows given.
inline void createCatalogue(const std::filesystem::path& folder, std::string_view file,
                            const catalogdb::TableSchema& schema, const std::vector<Row>& rows)
{
    catalogdb::CatalogDatabase db(folder / file, {.create = true, .exclusive = true, .readOnly = false});
    db.createTable(schema);
    catalogdb::Transaction tx(db);
    for (const Row& row : rows)
        insertRow(db, schema.name, row);
    tx.commit();
}

// The schema without one column (an older or damaged layout).
inline catalogdb::TableSchema withoutColumn(catalogdb::TableSchema schema, std::string_view column)
{
    std::erase_if(schema.columns, [&](const catalogdb::ColumnSchema& c) { return c.name == column; });
    return schema;
}

// Rows of a table, counted from outside the code under test.
inline std::int64_t rowCount(const std::filesystem::path& path, std::string_view table)
{
    catalogdb::CatalogDatabase db(path, {.create = false, .exclusive = false, .readOnly = true});
    return db.openQuery("SELECT count(*) AS n FROM " + catalogdb::quoteIdentifier(table)).field("n").asInt64();
}

// One cell read from outside the code under test (the first row of `where`).
inline catalogdb::Value cellOf(const std::filesystem::path& path, std::string_view table, std::string_view column,
                               std::string_view where, const std::vector<catalogdb::Value>& params)
{
    catalogdb::CatalogDatabase db(path, {.create = false, .exclusive = false, .readOnly = true});
    auto rs = db.openQuery("SELECT " + catalogdb::quoteIdentifier(column) + " AS v FROM " +
                               catalogdb::quoteIdentifier(table) + " WHERE " + std::string(where),
                           params);
    return rs.eof() ? catalogdb::Value() : rs.field("v");
}

inline void writeGarbage(const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "This is not a catalogue at all, just some text that fills the header page.";
    for (int i = 0; i < 200; ++i)
        out << "garbage garbage garbage ";
}

// The one message a sink holds, or a failure.
inline const Message& onlyMessage(const RecordingMessageSink& sink)
{
    EXPECT_EQ(sink.messages.size(), 1u);
    static const Message none;
    return sink.messages.empty() ? none : sink.messages.front();
}

// The database error box text up to the error number line.
inline std::string dbErrorHead(std::string_view fileText, int number)
{
    return "ＤＢに異常が発生しました。\r\rファイル名：" + std::string(fileText) + "\rエラー番号：" +
           std::to_string(number) + "\rエラー内容：";
}

} // namespace tarvek::anchor::testing

#pragma once
// Small anchor catalogues in a scratch folder, built from the real table
// layouts with bound values, for the catalogue, method-table and cache tests.

#include "testsupport/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "anchorcalc/engine/AnchorState.h"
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

// The bytes of a file as they lie on disk (empty when there is none): what a
// refused or failed save must leave as it was.
inline std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A tendon type of a method-master row: its name, plate and nut numbers,
// per-strand loads (Tus and Tys, in kgf and in N), drilling index and title.
// What is not given stays the column's own default.
struct TypeColumns {
    std::string name;
    int plate = 0;
    int nut = 0;
    int tus = 0;
    int tusSi = 0;
    int tys = 0;
    int tysSi = 0;
    std::string sakuF = "0";
    std::string title{};
};

// A method-master row: its key, name, place in the list, the count of its
// types (for a kind's header, method 0: of the kind's methods) and the types
// in order.
inline Row methodRow(int code, int me, const std::string& name, int dispNo, int staNum,
                     const std::vector<TypeColumns>& types = {})
{
    Row r{{"MT_CODE", code}, {"MT_MECODE", me}, {"MT_MENAME", name}, {"MT_MEDISPNO", dispNo}, {"MT_STANUM", staNum}};
    for (std::size_t t = 0; t < types.size(); ++t) {
        const int n = static_cast<int>(t + 1);
        const TypeColumns& d = types[t];
        r.emplace_back(NumberedColumn("MT_STANAME", n), d.name);
        r.emplace_back(NumberedColumn("MT_STATITL", n), d.title);
        r.emplace_back(NumberedColumn("MT_PLATENO", n), d.plate);
        r.emplace_back(NumberedColumn("MT_NUTNO", n), d.nut);
        r.emplace_back(NumberedColumn("MT_TENLD", n), d.tus);
        r.emplace_back(NumberedColumn("MT_TENLD", n) + "SI", d.tusSi);
        r.emplace_back(NumberedColumn("MT_SURLD", n), d.tys);
        r.emplace_back(NumberedColumn("MT_SURLD", n) + "SI", d.tysSi);
        r.emplace_back(NumberedColumn("MT_SAKUF", n), d.sakuF);
    }
    return r;
}

// A stored tendon (flag "1") with its designation and any further columns.
inline Row tendonRow(int code, int me, int st, int num, const std::string& name, const Row& values = {})
{
    Row r{{"TD_CODE", code}, {"TD_MECODE", me}, {"TD_STCODE", st}, {"TD_NUM", num}, {"TD_FLG", "1"}, {"TD_NAME", name}};
    r.insert(r.end(), values.begin(), values.end());
    return r;
}

// Points the state at catalogues lying in `folder` itself (no folder of
// their own beneath it) and reads the method table from them, as the library
// does on opening. False when the table could not be read.
inline bool useCataloguesIn(AnchorState& state, const std::filesystem::path& folder, MessageSink& sink)
{
    state.DataPath = folder;
    state.DatabaseFolder.clear();
    basDB_TMST::TmstDb db(folder, sink);
    return basAnchor::ReadMethodTable(state.Methods, db, sink);
}

// One tendon by its key (code, method, type, number), and one method by its
// key (code, method), as WHERE clauses for cellOf.
inline const std::string kTendonKeyWhere = "TD_CODE = ? AND TD_MECODE = ? AND TD_STCODE = ? AND TD_NUM = ?";
inline const std::string kMethodKeyWhere = "MT_CODE = ? AND MT_MECODE = ?";

// From now on the catalogue `file` refuses what `event` names (such as
// "BEFORE UPDATE ON TENDON"), as a locked or damaged file would: a save that
// meets it must change nothing.
inline void refuseIn(const std::filesystem::path& file, std::string_view trigger, std::string_view event)
{
    catalogdb::CatalogDatabase db(file);
    db.execute("CREATE TRIGGER " + std::string(trigger) + " " + std::string(event) +
               " BEGIN SELECT RAISE(ABORT, 'refused'); END");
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

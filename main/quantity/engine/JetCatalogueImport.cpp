/*
 * Turns an older Jet database into a new catalogue in two passes. The whole source is first read
 * into memory and its tables are compared with the rules of the named catalogue; only then is the
 * target opened and each table checked, created and filled. Fits judges a column once by its
 * declared type, and Convert then judges each cell by its value. All writes share one transaction
 * that is committed after the last row, and any mismatch leaves by VbError before that point.
 */
#include "main/quantity/engine/JetCatalogueImport.h"

#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/SearchConditionSchemas.h"
#include "common/VbError.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Transaction.h"
#include "platform/mdb/JetFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace tarvek::quantity {

namespace jet_import_detail {

using catalogdb::ColumnSchema;
using catalogdb::ColumnType;
using catalogdb::TableSchema;
using catalogdb::Value;

// Rules fills these members by position, as in {schema, methods, false, {"DispNo"}}, so their
// order must not change. A column that is in the schema but in neither list is still created when
// the file lacks it.
struct TableRule {
    TableSchema schema;                // the columns a Jet table may have, with their kinds
    std::vector<std::string> required; // those it must have
    bool optional = false;             // the whole table may be missing
    // Columns the upgrade adds: made only when the file has them, or the
    // upgrade's ALTER TABLE would find them there.
    std::vector<std::string> addedByUpgrade;
};

// Both ends are included, and a `to` below `from` gives an empty list. The suffix goes behind the
// number, which is how the MT_TENLD and MT_SURLD names come to end in SI.
std::vector<std::string> Numbered(std::string_view base, int from, int to, std::string_view suffix = "")
{
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n)
        names.push_back(anchor::NumberedColumn(base, n) + std::string(suffix));
    return names;
}

void Add(std::vector<std::string>& to, const std::vector<std::string>& names)
{
    to.insert(to.end(), names.begin(), names.end());
}

// Only the version column is demanded, so a file without ID still passes. No primary key is set,
// so the key test in ImportJetCatalogue holds trivially and the table is made without one.
TableRule VersionTable()
{
    TableRule r;
    r.schema.name = std::string(anchor::kFileVersionTable);
    r.schema.columns = {{"ID", ColumnType::Integer, std::nullopt},
                        {std::string(anchor::kFileVersionColumn), ColumnType::Text, std::nullopt}};
    r.required = {std::string(anchor::kFileVersionColumn)};
    r.optional = true;
    return r;
}

// The columns every reader of the quantity calculation, the catalogue pick
// lists and the import itself rely on; the other columns of our layouts
// may be missing from an old file and then read as their defaults.
std::vector<TableRule> Rules(std::string_view catalogue)
{
    std::vector<TableRule> rules;
    if (catalogue == anchor::kTmstFileName) {
        TableRule r{anchor::TmstSchema(true),
                    {"MT_CODE", "MT_MECODE", "MT_DLTFLG", "MT_INTFLG", "MT_MENAME", "MT_STANUM"},
                    false};
        Add(r.required, Numbered("MT_STANAME", 1, anchor::kTmstTypeCount));
        Add(r.required, Numbered("MT_STATITL", 1, anchor::kTmstTypeCount));
        Add(r.required, Numbered("MT_SAKUF", 1, anchor::kTmstTypeCount));
        Add(r.required, Numbered("MT_TENLD", 1, anchor::kTmstTypeCount, "SI"));
        Add(r.required, Numbered("MT_SURLD", 1, anchor::kTmstTypeCount, "SI"));
        // These names carry two numbers: the drill kind i is put on first, and Numbered then
        // appends the text number to that result.
        for (int i = 1; i <= anchor::kTmstDrillKindCount; ++i)
            Add(r.required, Numbered(anchor::NumberedColumn("MT_TYPNAME", i), 1, anchor::kTmstDrillTextCount));
        r.required.push_back("MT_ASS");
        r.addedByUpgrade = {"MT_MEDISPNO"};
        rules.push_back(std::move(r));
    } else if (catalogue == anchor::kTendonFileName) {
        TableRule r{anchor::TendonSchema(),
                    {"TD_CODE", "TD_MECODE", "TD_STCODE", "TD_NUM", "TD_FLG", "TD_NAME", "TD_DIAMETER", "TD_SYUTYOU",
                     "TD_TENLD", "TD_TENLDSI", "TD_SURLD", "TD_SURLDSI", "TD_REMAIN"},
                    false};
        Add(r.required, Numbered("TD_PLTLEG", 1, anchor::kTendonPlateCount));
        Add(r.required, Numbered("TD_PLTTHK", 1, anchor::kTendonPlateCount));
        Add(r.required, {"TD_PLTH1", "TD_PLTH2", "TD_NUT1", "TD_NUT2"});
        Add(r.required, Numbered("TD_SAKU", 1, anchor::kTendonDrillKindCount));
        rules.push_back(std::move(r));
    } else if (catalogue == anchor::kNameFileName) {
        TableRule r{anchor::NameSchema(), {"NM_CODE", "NM_MECODE", "NM_NAT1", "NM_NAT2"}, false};
        Add(r.required, Numbered("NM_PLATE", 1, anchor::kNameVariantCount));
        rules.push_back(std::move(r));
    } else if (catalogue == anchor::kSearchConditionFileName) {
        // Each list serves a table and its backup twin, so the pair cannot drift apart in what it
        // requires. None of the six tables is optional; a file lacking one is refused before the
        // target is created.
        const std::vector<std::string> methods{"KouhouID", "KouhouName", "JyoukenID", "DelFlag"};
        const std::vector<std::string> types{"KouhouID", "KikakuID", "KikakuName", "KouhouTypeID"};
        const std::vector<std::string> marks{"KouhouID", "TypeItemID"};
        rules.push_back({anchor::KouhouListTBLSchema(), methods, false, {"DispNo"}});
        rules.push_back({anchor::BackupKouhouListTBLSchema(), methods, false, {"DispNo"}});
        rules.push_back({anchor::KikakuTypeTBLSchema(), types, false});
        rules.push_back({anchor::BackupKikakuTypeTBLSchema(), types, false});
        rules.push_back({anchor::CheckMarkTBLSchema(), marks, false});
        rules.push_back({anchor::BackupCheckMarkTBLSchema(), marks, false});
    } else {
        // ImportJetCatalogue calls Rules before it opens the target, so an unknown catalogue name
        // leaves no file behind.
        throw VbError(VbError::kInvalidArgument, std::string(catalogue) + ": no catalogue of the anchor library");
    }
    rules.push_back(VersionTable());
    return rules;
}

// Names are compared exactly, including upper and lower case. The pointer refers into the given
// schema and is valid only as long as that schema lives unchanged.
const ColumnSchema* Find(const TableSchema& schema, std::string_view column)
{
    const auto it = std::find_if(schema.columns.begin(), schema.columns.end(),
                                 [&](const ColumnSchema& c) { return c.name == column; });
    return it == schema.columns.end() ? nullptr : &*it;
}

// A number may go into a text column, because Convert passes its text through. The reverse is
// refused: a Jet text column never fits a numeric one, even if all its cells hold digits.
bool Fits(ColumnType kind, mdb::JetType type)
{
    using mdb::JetType;
    switch (kind) {
    case ColumnType::Integer:
    case ColumnType::Real:
        return mdb::IsNumber(type);
    case ColumnType::Text:
        return type == JetType::Text || type == JetType::Memo || mdb::IsNumber(type);
    }
    return false;
}

// One cell in the kind of its catalogue column; nullopt when it is not of
// that kind (a real with decimals where a whole number belongs).
std::optional<Value> Convert(const mdb::JetCell& cell, ColumnType kind, mdb::JetType type)
{
    // An empty cell passes for every kind of column and becomes an empty Value; whether the column
    // may be empty is left to the created table.
    if (!cell)
        return Value();
    const std::string& text = *cell;
    // Basic reads a Jet Boolean as -1 (True) or 0.
    if (type == mdb::JetType::Boolean) {
        const int v = text == "0" ? 0 : -1;
        return kind == ColumnType::Text ? Value(std::to_string(v)) : Value(v);
    }
    if (kind == ColumnType::Text)
        return Value(text);
    // The number must take up the whole text: "12abc" stops strtod early and an empty text does
    // not move `end` at all, and both give nullopt.
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(d))
        return std::nullopt;
    if (kind == ColumnType::Real)
        return Value(d);
    // "12.0" is taken as 12, while "12.5" is refused rather than rounded. The limit lies just
    // below 2^53 (about 9.007e15), up to which a double holds every whole number exactly, so the
    // cast loses nothing.
    if (d != std::floor(d) || std::fabs(d) > 9.0e15)
        return std::nullopt;
    return Value(static_cast<std::int64_t>(d));
}

[[noreturn]] void Refuse(const std::string& text)
{
    throw VbError(VbError::kInvalidArgument, text);
}

} // namespace jet_import_detail

// Cuts at the last dot only, so "a.b.sqlite" gives "a.b.mdb"; a name without a dot simply gets the
// ending added.
std::string JetFileName(std::string_view catalogue)
{
    std::string name(catalogue);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return name + ".mdb";
}

void ImportJetCatalogue(const std::filesystem::path& source, std::string_view catalogue,
                        const std::filesystem::path& target)
{
    using namespace jet_import_detail;
    const std::string file = source.filename().string();
    std::vector<mdb::JetTable> tables;
    // Reader errors are rethrown as VbError, the one type the header promises to callers.
    try {
        tables = mdb::ReadJetFile(source);
    } catch (const mdb::JetError& e) {
        throw VbError(VbError::kInvalidArgument, e.what());
    }
    const std::vector<TableRule> rules = Rules(catalogue);
    // Always throws, so the code after a failed test may rely on what was tested, for example that
    // `rule` and `known` point to something.
    const auto refuse = [&](const std::string& place, const std::string& what) { Refuse(file + place + ": " + what); };
    // Missing tables are looked for here, before the target exists, because the loop further down
    // visits only tables the file has and would not notice an absent one.
    for (const TableRule& rule : rules) {
        const bool present = std::any_of(tables.begin(), tables.end(),
                                         [&](const mdb::JetTable& t) { return t.name == rule.schema.name; });
        if (!present && !rule.optional)
            refuse("", "no table " + rule.schema.name);
    }

    catalogdb::CatalogDatabase::OpenOptions create;
    create.create = true;
    catalogdb::CatalogDatabase db(target, create);
    catalogdb::Transaction tx(db);
    // Runs over the file's tables, not the rules: a foreign table is refused, and an absent
    // version table is just not created. A table without rows is still made.
    for (const mdb::JetTable& table : tables) {
        const std::string place = ", table " + table.name;
        const auto rule =
            std::find_if(rules.begin(), rules.end(), [&](const TableRule& r) { return r.schema.name == table.name; });
        if (rule == rules.end())
            refuse(place, "not a table of this catalogue");
        // Runs parallel to table.columns; the row loop uses one index for both, so exactly one
        // kind must be pushed per column.
        std::vector<catalogdb::ColumnType> kinds;
        for (const mdb::JetColumn& column : table.columns) {
            const ColumnSchema* known = Find(rule->schema, column.name);
            if (!known)
                refuse(place, "column " + column.name + " is not a column of this table");
            if (!Fits(known->type, column.type))
                refuse(place, "column " + column.name + " holds " + mdb::TypeName(column.type) +
                                  (known->type == ColumnType::Text ? ", not text" : ", not a number"));
            kinds.push_back(known->type);
        }
        const auto inFile = [&](const std::string& name) {
            return std::any_of(table.columns.begin(), table.columns.end(),
                               [&](const mdb::JetColumn& c) { return c.name == name; });
        };
        // Every column of our layout, so that the readers find the ones an
        // old file lacks (with their defaults, or empty); only what the upgrade
        // adds waits for the upgrade.
        TableSchema schema;
        schema.name = table.name;
        for (const ColumnSchema& column : rule->schema.columns)
            if (inFile(column.name) || std::find(rule->addedByUpgrade.begin(), rule->addedByUpgrade.end(),
                                                 column.name) == rule->addedByUpgrade.end())
                schema.columns.push_back(column);
        for (const std::string& needed : rule->required)
            if (!inFile(needed))
                refuse(place, "no column " + needed);
        // The key when the file has every key column, so that a method or a
        // tendon listed twice is refused here and not shown twice later.
        if (std::all_of(rule->schema.primaryKey.begin(), rule->schema.primaryKey.end(),
                        [&](const std::string& k) { return inFile(k); }))
            schema.primaryKey = rule->schema.primaryKey;
        db.createTable(schema);

        // Lists the file's columns only, so those created beyond them take their default or stay
        // empty. Three columns give the marks "?, ?, ?". The names can be joined as plain text
        // because each one was matched to the layout above.
        std::string sql = "INSERT INTO " + table.name + " (";
        std::string marks;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            sql += (c ? ", " : "") + table.columns[c].name;
            marks += c ? ", ?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            std::vector<Value> values;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                std::optional<Value> v = Convert(table.rows[r][c], kinds[c], table.columns[c].type);
                // Convert accepts empty cells, so a refused cell has text to quote. Rows are
                // counted from 1 in the message.
                if (!v)
                    refuse(place + ", row " + std::to_string(r + 1),
                           "column " + table.columns[c].name + " holds " + *table.rows[r][c] + ", not a whole number");
                values.push_back(std::move(*v));
            }
            // What the database itself rejects, such as a repeated key, is reported with the table
            // and row it came from.
            try {
                db.execute(sql, values);
            } catch (const std::exception& e) {
                refuse(place + ", row " + std::to_string(r + 1), e.what());
            }
        }
    }
    // Must stay after the loop over all tables: a refusal in the last row of the last table then
    // still keeps the earlier tables from being committed.
    tx.commit();
}

} // namespace tarvek::quantity

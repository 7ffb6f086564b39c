/*
 * Builds the table layouts of the search-condition database and creates the tables from them. A
 * working table and its factory copy come from one shared builder and differ only in the name
 * passed in, so a column added or moved there changes both together and the whole-row restore
 * still fits. The creation function walks the combined list in order, so a new table must be
 * entered in that list to be created.
 */
#include "anchorcalc/engine/SearchConditionSchemas.h"

#include <string>

namespace tarvek::anchor {

using catalogdb::ColumnSchema;
using catalogdb::ColumnType;
using catalogdb::TableSchema;
using catalogdb::Value;

namespace {

ColumnSchema integerColumn(std::string name)
{
    return ColumnSchema{std::move(name), ColumnType::Integer, std::nullopt, false};
}

// A KouhouListTBL row written without JyoukenID and DelFlag takes 0 for both, which makes it an
// in-use method that is not permanent.
ColumnSchema integerColumn(std::string name, int defaultValue)
{
    return ColumnSchema{std::move(name), ColumnType::Integer, Value(defaultValue), true};
}

ColumnSchema textColumn(std::string name)
{
    return ColumnSchema{std::move(name), ColumnType::Text, Value(""), false};
}

TableSchema kouhouList(std::string_view name)
{
    return TableSchema{std::string(name),
                       {integerColumn("KouhouID"), textColumn("KouhouName"), integerColumn("JyoukenID", 0),
                        integerColumn("DelFlag", 0), integerColumn("DispNo")},
                       {"KouhouID"}};
}

TableSchema kikakuType(std::string_view name)
{
    return TableSchema{
        std::string(name),
        {integerColumn("KouhouID"), integerColumn("KikakuID"), textColumn("KikakuName"), integerColumn("KouhouTypeID")},
        {"KouhouID", "KikakuID"}};
}

TableSchema checkMark(std::string_view name)
{
    return TableSchema{
        std::string(name), {integerColumn("KouhouID"), integerColumn("TypeItemID")}, {"KouhouID", "TypeItemID"}};
}

} // namespace

TableSchema KouhouListTBLSchema()
{
    return kouhouList(kKouhouListTBL);
}
TableSchema KikakuTypeTBLSchema()
{
    return kikakuType(kKikakuTypeTBL);
}
TableSchema CheckMarkTBLSchema()
{
    return checkMark(kCheckMarkTBL);
}
TableSchema BackupKouhouListTBLSchema()
{
    return kouhouList(kBackupKouhouListTBL);
}
TableSchema BackupKikakuTypeTBLSchema()
{
    return kikakuType(kBackupKikakuTypeTBL);
}
TableSchema BackupCheckMarkTBLSchema()
{
    return checkMark(kBackupCheckMarkTBL);
}

TableSchema FileVersionTBLSchema()
{
    // The empty key list leaves this one-column table without a key, so the layout itself does not
    // stop a second row.
    return TableSchema{std::string(kFileVersionTBL), {textColumn("FileVersion")}, {}};
}

std::vector<TableSchema> SearchConditionSchemas()
{
    return {KouhouListTBLSchema(),       KikakuTypeTBLSchema(),      CheckMarkTBLSchema(),  BackupKouhouListTBLSchema(),
            BackupKikakuTypeTBLSchema(), BackupCheckMarkTBLSchema(), FileVersionTBLSchema()};
}

void CreateSearchConditionTables(catalogdb::CatalogDatabase& db, bool withFileVersionTable)
{
    for (const TableSchema& schema : SearchConditionSchemas()) {
        // Compared by name, so the flag drops this table wherever it stands in the list.
        if (!withFileVersionTable && schema.name == kFileVersionTBL)
            continue;
        db.createTable(schema);
    }
}

} // namespace tarvek::anchor

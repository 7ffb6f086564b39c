/*
 * Runs the statements on the mark tables and reads their rows back as CheckMarkItem values. Every
 * statement, deletes and inserts included, is handed the same rs_, so a loop still reading rows
 * should not run another statement on the same object. After a SELECT, CheckDataEOF guards
 * GetCheckMarkNoItem, and MoveNext steps on.
 */
#include "anchorcalc/engine/CheckMarkRS.h"

#include <string>

#include "anchorcalc/engine/ADOFunction.h"

namespace tarvek::anchor {

using catalogdb::Value;

void CheckMarkRS::ExecuteSQL_DELETECheckMarkNo(catalogdb::CatalogDatabase& connection)
{
    ADOFunction::OpenRecordset(connection, rs_, "DELETE FROM CheckMarkTBL");
}

void CheckMarkRS::ExecuteSQL_DELETECheckMarkNoOf(catalogdb::CatalogDatabase& connection, std::int16_t kouhouId)
{
    ADOFunction::OpenRecordset(connection, rs_, "DELETE FROM CheckMarkTBL WHERE KouhouID = ?", {Value(kouhouId)});
}

void CheckMarkRS::ExecuteSQL_INSERTCheckMarkNo(catalogdb::CatalogDatabase& connection, const CheckMarkItem& item)
{
    ADOFunction::OpenRecordset(connection, rs_, "INSERT INTO CheckMarkTBL ( KouhouID , TypeItemID ) VALUES ( ? , ? )",
                               {Value(item.KouhouID), Value(item.CheckMarkNo)});
}

bool CheckMarkRS::CheckDataEOF() const
{
    // A recordset that is not open counts as at its end, and eof is then not asked, so a reading
    // loop simply does not start.
    return !rs_.isOpen() || rs_.eof();
}

void CheckMarkRS::ExecuteSQL_DefaultCheckMarkNo(catalogdb::CatalogDatabase& connection)
{
    ADOFunction::OpenRecordset(connection, rs_, "SELECT * FROM BackupCheckMarkTBL");
}

void CheckMarkRS::ExecuteSQLCheckMarkNo(catalogdb::CatalogDatabase& connection)
{
    ADOFunction::OpenRecordset(connection, rs_, "SELECT * FROM CheckMarkTBL");
}

void CheckMarkRS::ExecuteSQLCheckMarkNoList(catalogdb::CatalogDatabase& connection,
                                            const std::vector<std::int16_t>& markNumbers)
{
    // One "TypeItemID = ?" term per mark, joined by OR; -99 is no mark at all.
    std::string condition = " WHERE ";
    std::vector<Value> params;
    // The empty list still needs a complete condition, since a bare WHERE before ORDER BY would
    // not be valid SQL.
    if (markNumbers.empty()) {
        condition += "CheckMarkTBL.TypeItemID = ?";
        params.emplace_back(-99);
    } else {
        // Marks 3 and 7 give two terms joined by one OR, with 3 and 7 bound in that order. A
        // number listed twice repeats its term but does not repeat rows.
        for (std::size_t i = 0; i < markNumbers.size(); ++i) {
            if (i > 0)
                condition += " OR ";
            condition += "CheckMarkTBL.TypeItemID = ?";
            params.emplace_back(markNumbers[i]);
        }
    }
    const std::string sql = "SELECT CheckMarkTBL.* , KouhouListTBL.DispNo FROM CheckMarkTBL INNER JOIN KouhouListTBL "
                            "ON CheckMarkTBL.KouhouID = KouhouListTBL.KouhouID" +
                            condition +
                            " ORDER BY KouhouListTBL.DispNo , CheckMarkTBL.KouhouID , CheckMarkTBL.TypeItemID";
    ADOFunction::OpenRecordset(connection, rs_, sql, params);
}

CheckMarkItem CheckMarkRS::GetCheckMarkNoItem() const
{
    // Needs a current row. Columns are fetched by name, so the extra DispNo of the joined query
    // does no harm.
    CheckMarkItem item;
    item.CheckMarkNo = rs_.field("TypeItemID").asInt16();
    item.KouhouID = rs_.field("KouhouID").asInt16();
    return item;
}

void CheckMarkRS::CloseRS() noexcept
{
    ADOFunction::CloseRecordset(rs_);
}

bool CheckMarkRS::MoveNext()
{
    return ADOFunction::MoveNextRecord(rs_);
}

std::int32_t CheckMarkRS::Count()
{
    return ADOFunction::CountRecords(rs_);
}

} // namespace tarvek::anchor

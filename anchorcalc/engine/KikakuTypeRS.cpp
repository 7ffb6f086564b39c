/*
 * Restores, extends and reads KikakuTypeTBL through one recordset that every statement reuses.
 * Running another statement replaces the rows being read, so a nested loop needs a second object.
 * A query is followed by CheckDataEOF, then GetKikakuTypeItem and MoveNext in turn.
 */
#include "anchorcalc/engine/KikakuTypeRS.h"

#include <optional>

#include "anchorcalc/engine/ADOFunction.h"
#include "platform/catalogdb/Transaction.h"

namespace tarvek::anchor {

using catalogdb::Value;

namespace {
// Tendon kind of every type of a user-registered method.
constexpr std::int16_t kUserKouhouTypeID = 9;
} // namespace

void KikakuTypeRS::ExecuteSQL_DefaultKikakuType(catalogdb::CatalogDatabase& connection)
{
    // Never leave the table emptied by a refill that failed.
    std::optional<catalogdb::Transaction> tx;
    // A transaction is begun, and later committed, only when the caller has none open; otherwise
    // the commit stays with the caller.
    if (!connection.inTransaction())
        tx.emplace(connection);
    ADOFunction::OpenRecordset(connection, rs_, "DELETE FROM KikakuTypeTBL");
    // SELECT * matches columns by position, so both tables must keep the same columns in the same
    // order.
    ADOFunction::OpenRecordset(connection, rs_, "INSERT INTO KikakuTypeTBL SELECT * FROM BackupKikakuTypeTBL");
    if (tx)
        tx->commit();
}

void KikakuTypeRS::ExecuteSQL_INSERTKikakuTypeUserEdit(catalogdb::CatalogDatabase& connection,
                                                       const KikakuTypeItem& item)
{
    ADOFunction::OpenRecordset(
        connection, rs_,
        "INSERT INTO KikakuTypeTBL ( KouhouID , KikakuID , KikakuName , KouhouTypeID ) VALUES ( ? , ? , ? , ? )",
        {Value(item.KouhouID), Value(item.KikakuID), Value(item.KikakuName), Value(kUserKouhouTypeID)});
}

void KikakuTypeRS::ExecuteSQLKikakuType(catalogdb::CatalogDatabase& connection, std::int32_t kouhouId)
{
    ADOFunction::OpenRecordset(connection, rs_, "SELECT * FROM KikakuTypeTBL WHERE KouhouID = ? ORDER BY KikakuID",
                               {Value(kouhouId)});
}

KikakuTypeItem KikakuTypeRS::GetKikakuTypeItem() const
{
    KikakuTypeItem item;
    // Fields are fetched by name, so the column order of the SELECT * does not matter here.
    item.KouhouTypeID = rs_.field("KouhouTypeID").asInt16();
    item.KouhouID = rs_.field("KouhouID").asInt16();
    item.KikakuID = rs_.field("KikakuID").asInt16();
    item.KikakuName = rs_.field("KikakuName").asText("");
    return item;
}

bool KikakuTypeRS::CheckDataEOF() const
{
    return !rs_.isOpen() || rs_.eof();
}

void KikakuTypeRS::CloseRS() noexcept
{
    ADOFunction::CloseRecordset(rs_);
}

bool KikakuTypeRS::MoveNext()
{
    return ADOFunction::MoveNextRecord(rs_);
}

// Moves the cursor to the end, so run the query again before reading rows.
std::int32_t KikakuTypeRS::Count()
{
    return ADOFunction::CountRecords(rs_);
}

} // namespace tarvek::anchor

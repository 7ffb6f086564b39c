/*
 * Restores, extends and reads KouhouListTBL, with a single recordset carrying the result from the
 * query methods to the reading methods. The queries leave out rows whose DelFlag is not 0, so a
 * hidden method stays in the table but is never returned by them. Starting any statement, an
 * insert included, gives up the rows of the one before.
 */
#include "anchorcalc/engine/KouhouListRS.h"

#include <optional>

#include "anchorcalc/engine/ADOFunction.h"
#include "platform/catalogdb/Transaction.h"

namespace tarvek::anchor {

using catalogdb::Value;

void KouhouListRS::ExecuteSQL_DefaultKouhouList(catalogdb::CatalogDatabase& connection)
{
    // An emptied table whose refill failed would leave the method search
    // without a single method; the two statements stand or fall together.
    std::optional<catalogdb::Transaction> tx;
    // Two separate cases: with the caller's transaction open, tx stays empty and the refill
    // becomes final only when the caller commits.
    if (!connection.inTransaction())
        tx.emplace(connection);
    ADOFunction::OpenRecordset(connection, rs_, "DELETE FROM KouhouListTBL");
    ADOFunction::OpenRecordset(connection, rs_, "INSERT INTO KouhouListTBL SELECT * FROM BackupKouhouListTBL");
    if (tx)
        tx->commit();
}

void KouhouListRS::ExecuteSQL_INSERTKouhouListUserEdit(catalogdb::CatalogDatabase& connection,
                                                       const KouhouListItem& item)
{
    // KouhouID is bound twice, the second time as DispNo: method 31 gets display number 31 and is
    // listed after methods with lower display numbers.
    ADOFunction::OpenRecordset(connection, rs_,
                               "INSERT INTO KouhouListTBL ( KouhouID , KouhouName , JyoukenID , DelFlag , DispNo ) "
                               "VALUES ( ? , ? , ? , ? , ? )",
                               {Value(item.KouhouID), Value(item.KouhouName), Value(item.JyoukenID),
                                Value(item.DelFlag), Value(item.KouhouID)});
}

void KouhouListRS::ExecuteSQLKouhouList(catalogdb::CatalogDatabase& connection, std::int16_t selector)
{
    // KouhouID breaks ties of DispNo so that the order never depends on the
    // engine's whim.
    if (selector == 1)
        ADOFunction::OpenRecordset(
            connection, rs_,
            "SELECT * FROM KouhouListTBL WHERE JyoukenID = ? AND DelFlag = 0 ORDER BY DispNo , KouhouID", {Value(1)});
    else
        ADOFunction::OpenRecordset(connection, rs_,
                                   "SELECT * FROM KouhouListTBL WHERE DelFlag = 0 ORDER BY DispNo , KouhouID");
}

void KouhouListRS::ExecuteSQLKouhouItem(catalogdb::CatalogDatabase& connection, std::int16_t kouhouId)
{
    // Takes no account of JyoukenID, so permanent and other methods are both found.
    ADOFunction::OpenRecordset(connection, rs_, "SELECT * FROM KouhouListTBL WHERE KouhouID = ? AND DelFlag = 0",
                               {Value(kouhouId)});
}

KouhouListItem KouhouListRS::GetKouhouListItem() const
{
    // DispNo is not handed on; within this class it only sets the order of the list.
    KouhouListItem item;
    item.KouhouID = rs_.field("KouhouID").asInt16();
    item.KouhouName = rs_.field("KouhouName").asText("");
    item.JyoukenID = rs_.field("JyoukenID").asInt16();
    item.DelFlag = rs_.field("DelFlag").asInt16();
    return item;
}

bool KouhouListRS::CheckDataEOF() const
{
    // isOpen is asked first, so that eof is not called on a closed recordset.
    return !rs_.isOpen() || rs_.eof();
}

void KouhouListRS::CloseRS() noexcept
{
    ADOFunction::CloseRecordset(rs_);
}

bool KouhouListRS::MoveNext()
{
    return ADOFunction::MoveNextRecord(rs_);
}

std::int32_t KouhouListRS::Count()
{
    return ADOFunction::CountRecords(rs_);
}

} // namespace tarvek::anchor

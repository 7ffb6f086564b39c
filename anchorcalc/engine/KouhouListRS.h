#pragma once
// The statements on KouhouListTBL, the anchor methods of the search.
//
// The object holds the result of the last statement it ran (a closed
// recordset before the first and after a statement without rows). Read a
// result this way:
//
//     rs.ExecuteSQLKouhouList(db, 0);
//     if (!rs.CheckDataEOF())
//         do { use(rs.GetKouhouListItem()); } while (rs.MoveNext());
//
// Nothing is caught: a failing statement, or reading where there is no
// current row, throws catalogdb::DbError.

#include <cstdint>

#include "anchorcalc/engine/SearchConditionItems.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Recordset.h"

namespace tarvek::anchor {

class KouhouListRS {
public:
    // Empties KouhouListTBL and copies every row of BackupKouhouListTBL back,
    // both or neither (inside the caller's transaction when one is open).
    void ExecuteSQL_DefaultKouhouList(catalogdb::CatalogDatabase& connection);

    // Appends a method row: KouhouID, KouhouName, JyoukenID and DelFlag from
    // the item, DispNo = KouhouID.
    void ExecuteSQL_INSERTKouhouListUserEdit(catalogdb::CatalogDatabase& connection, const KouhouListItem& item);

    // The methods in use (DelFlag 0) by DispNo; selector 1: only the
    // permanent ones (JyoukenID 1).
    void ExecuteSQLKouhouList(catalogdb::CatalogDatabase& connection, std::int16_t selector);

    // The method in use with that number (no row when it is missing or hidden).
    void ExecuteSQLKouhouItem(catalogdb::CatalogDatabase& connection, std::int16_t kouhouId);

    // The current row.
    KouhouListItem GetKouhouListItem() const;

    // True when there is no current row (also when no statement left rows).
    bool CheckDataEOF() const;
    void CloseRS() noexcept;
    // To the next row; true while a current row remains.
    bool MoveNext();
    // Number of rows; leaves the cursor at the end.
    std::int32_t Count();

private:
    catalogdb::Recordset rs_;
};

} // namespace tarvek::anchor

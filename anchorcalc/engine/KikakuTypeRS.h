#pragma once
// The statements on KikakuTypeTBL, the tendon types of the search's
// methods. Same reading pattern and failure rules as KouhouListRS.

#include <cstdint>

#include "anchorcalc/engine/SearchConditionItems.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Recordset.h"

namespace tarvek::anchor {

class KikakuTypeRS {
public:
    // Empties KikakuTypeTBL and copies every row of BackupKikakuTypeTBL back,
    // both or neither (inside the caller's transaction when one is open).
    void ExecuteSQL_DefaultKikakuType(catalogdb::CatalogDatabase& connection);

    // Appends a tendon type of a user-registered method: KouhouID, KikakuID
    // and KikakuName from the item, KouhouTypeID always 9 (the item's own
    // kind is not used).
    void ExecuteSQL_INSERTKikakuTypeUserEdit(catalogdb::CatalogDatabase& connection, const KikakuTypeItem& item);

    // The tendon types of one method in ascending KikakuID.
    void ExecuteSQLKikakuType(catalogdb::CatalogDatabase& connection, std::int32_t kouhouId);

    KikakuTypeItem GetKikakuTypeItem() const;
    bool CheckDataEOF() const;
    void CloseRS() noexcept;
    bool MoveNext();
    std::int32_t Count();

private:
    catalogdb::Recordset rs_;
};

} // namespace tarvek::anchor

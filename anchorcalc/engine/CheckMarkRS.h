#pragma once
// The statements on CheckMarkTBL, the search marks of the methods, and on
// its factory copy. Same reading pattern and failure rules as KouhouListRS.

#include <cstdint>
#include <vector>

#include "anchorcalc/engine/SearchConditionItems.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Recordset.h"

namespace tarvek::anchor {

class CheckMarkRS {
public:
    // Deletes every mark of every method.
    void ExecuteSQL_DELETECheckMarkNo(catalogdb::CatalogDatabase& connection);
    // Deletes the marks of one method.
    void ExecuteSQL_DELETECheckMarkNoOf(catalogdb::CatalogDatabase& connection, std::int16_t kouhouId);
    // Appends the mark (item.KouhouID, item.CheckMarkNo).
    void ExecuteSQL_INSERTCheckMarkNo(catalogdb::CatalogDatabase& connection, const CheckMarkItem& item);

    bool CheckDataEOF() const;

    // Every factory mark (BackupCheckMarkTBL), in no particular order.
    void ExecuteSQL_DefaultCheckMarkNo(catalogdb::CatalogDatabase& connection);
    // Every current mark (CheckMarkTBL), in no particular order.
    void ExecuteSQLCheckMarkNo(catalogdb::CatalogDatabase& connection);

    // The marks query: one row per (method, mark) whose mark is one of
    // `markNumbers`, joined with KouhouListTBL for the method's DispNo and
    // ordered by it (then by method number and mark, so that the rows of one
    // method always follow each other). Hidden and temporary methods are not
    // left out here. An empty list matches no row.
    void ExecuteSQLCheckMarkNoList(catalogdb::CatalogDatabase& connection,
                                   const std::vector<std::int16_t>& markNumbers);

    // The current row (CheckMarkNo from TypeItemID).
    CheckMarkItem GetCheckMarkNoItem() const;
    void CloseRS() noexcept;
    bool MoveNext();
    std::int32_t Count();

private:
    catalogdb::Recordset rs_;
};

} // namespace tarvek::anchor

#pragma once
// The reference cases of the anchor selection conditions, as the engineer
// chooses the methods of the automatic design in the anchor conditions
// form over the factory catalogues:
//
//   NarrowedBySearch: the method search "検索" narrowed by the marks
//   シース材主体 / 引張力, 圧縮力 / くさび, ナット (no certificate asked for);
//   of each method it offers the first two tendon types are ticked.
//   FromAllMethods: no mark; from the list of every permanent method the
//   first tendon type of each is ticked.
//
// Each ends as the form leaves it: the marks kept with the case and the
// case's method entries written from the ticked list (the entries the
// selection conditions list).

#include "anchorcalc/engine/ADOFunction.h"
#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/ConditionsFormRules.h"
#include "anchorcalc/engine/IdConvertor.h"
#include "anchorcalc/engine/KouhouListRS.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/SearchConditionSchemas.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "common/MessageSink.h"
#include "platform/catalogdb/CatalogDatabase.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::mainreports::selection_reference {

struct SelectionCase {
    anchor::CDataCheck marks;
    anchor::typANCINF anchor = anchor::basAnchor::MakeDefaultAncData();
};

inline std::filesystem::path FactoryCatalogues()
{
    return std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00";
}

// Ticks the first `perMethod` tendon types of every method of the list.
inline void TickFirstTypes(anchor::CSelectAncList& list, int perMethod)
{
    for (const auto& method : list) {
        const auto& types = method->PCTypeList();
        for (std::int16_t k = 1; k <= types->Count() && k <= perMethod; ++k)
            types->Item(k)->IsCheck = true;
    }
}

// The ticked list into the case's entries, as the conditions form applies
// the list a selection window hands back.
inline void ApplyTickedList(SelectionCase& c, const anchor::CSelectAncList& list)
{
    RecordingMessageSink sink;
    anchor::basDB_TMST::TmstDb tmst(FactoryCatalogues(), sink);
    anchor::MethodTableState methods;
    if (!anchor::basAnchor::ReadMethodTable(methods, tmst, sink))
        throw std::runtime_error("the method master cannot be read");
    anchor::IdConvertor map;
    anchor::basSelectAnc::BuildIdMap(map, anchor::basSelectAnc::SelectAncCodes{22, 32, 31});
    anchor::ConditionsFormRules::ApplyMethodList(methods, c.anchor, list, map, 1);
}

inline void OpenSearchConditions(catalogdb::CatalogDatabase& connection)
{
    anchor::ADOFunction::OpenConnection(connection,
                                        FactoryCatalogues() / std::string(anchor::kSearchConditionFileName));
}

inline SelectionCase NarrowedBySearch()
{
    SelectionCase c;
    c.marks.setZairyouType({false, true, false});    // シース材主体
    c.marks.setKataType({true, true, false, false}); // 引張力, 圧縮力
    c.marks.setTeityakuguType({true, true, false});  // くさび, ナット
    c.marks.setSyoumeisyoType({false, false});       // any certificate
    catalogdb::CatalogDatabase connection;
    OpenSearchConditions(connection);
    anchor::CSelectAncList list;
    anchor::basSelectAnc::BuildSelectAncList(connection, list, c.marks);
    anchor::ADOFunction::CloseConnection(connection);
    TickFirstTypes(list, 2);
    ApplyTickedList(c, list);
    return c;
}

inline SelectionCase FromAllMethods()
{
    SelectionCase c;
    catalogdb::CatalogDatabase connection;
    OpenSearchConditions(connection);
    std::vector<anchor::KouhouListItem> items;
    anchor::KouhouListRS rs;
    rs.ExecuteSQLKouhouList(connection, 1);
    if (!rs.CheckDataEOF()) {
        do {
            items.push_back(rs.GetKouhouListItem());
        } while (rs.MoveNext());
    }
    rs.CloseRS();
    anchor::CSelectAncList list;
    for (const anchor::KouhouListItem& item : items) {
        auto method = std::make_shared<anchor::CSelectAnc>();
        method->AncNo = item.KouhouID;
        method->AncName = item.KouhouName;
        method->IsEikyuu = item.JyoukenID == 1;
        method->setPCTypeList(anchor::basSelectAnc::GetPCTypeList(connection, item.KouhouID));
        list.Add(method);
    }
    anchor::ADOFunction::CloseConnection(connection);
    TickFirstTypes(list, 1);
    ApplyTickedList(c, list);
    return c;
}

} // namespace tarvek::mainreports::selection_reference

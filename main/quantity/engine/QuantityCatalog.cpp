/*
 * Reads the anchor catalogues for the quantity windows and turns their rows into plain lists and
 * structures. The CatalogueFiles paths go to the basDB functions, which open a connection the
 * caller owns; each query then expects that connection to be open on its own file. The pick
 * queries form a chain: the Data code of a chosen steel, method and specification becomes an
 * argument of the next query, down to the designations. A failing open becomes a message, while an
 * error in a query passes on to the caller.
 */
#include "main/quantity/engine/QuantityCatalog.h"

#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/SearchConditionSchemas.h"
#include "common/AppPaths.h"
#include "common/vb.h"
#include "platform/catalogdb/DbError.h"

namespace tarvek::quantity {

std::filesystem::path CatalogueFiles::Tmst() const
{
    return AppPaths::resolveIn(Folder, anchor::kTmstFileName);
}
std::filesystem::path CatalogueFiles::Tendon() const
{
    return AppPaths::resolveIn(Folder, anchor::kTendonFileName);
}
std::filesystem::path CatalogueFiles::Name() const
{
    return AppPaths::resolveIn(Folder, anchor::kNameFileName);
}
std::filesystem::path CatalogueFiles::Search() const
{
    return AppPaths::resolveIn(Folder, anchor::kSearchConditionFileName);
}

namespace basDB {

// Closes whatever the connection held before opening, so one object can serve several files in
// turn. Only VbError and types derived from it become a message and a false result; another
// exception leaves the function.
bool OpenConnection(catalogdb::CatalogDatabase& connection, const std::filesystem::path& path, MessageSink& sink)
{
    connection.close();
    try {
        catalogdb::CatalogDatabase::OpenOptions options;
        options.readOnly = true; // with the exclusive flag: a shared read lock
        connection.open(path, options);
        return true;
    } catch (const VbError& e) {
        connection.close();
        Message m;
        m.text = std::string(e.what()) + std::string(kCannotConnectText);
        sink.show(m);
        return false;
    }
}

// The path is looked at only when the connection is closed. A connection already open on another
// file is kept as it is, so switching files needs OpenConnection or a close first.
bool EnsureConnection(catalogdb::CatalogDatabase& connection, const std::filesystem::path& path, MessageSink& sink)
{
    if (connection.isOpen())
        return true;
    return OpenConnection(connection, path, sink);
}

void CloseConnection(catalogdb::CatalogDatabase& connection) noexcept
{
    connection.close();
}

} // namespace basDB

using anchor::NumberedColumn;

// The TMST row with MT_MECODE 0 stands for the steel itself and the other rows for its methods, so
// this query and MethodsOf split the table on that column. MT_DLTFLG is compared with the text
// "0", not with a number.
std::vector<CatalogPick> SteelTypes(catalogdb::CatalogDatabase& tmst)
{
    catalogdb::Recordset rs = tmst.openQuery("SELECT MT_CODE, MT_MECODE, MT_MENAME, MT_DLTFLG FROM TMST "
                                             "WHERE MT_MECODE = 0 AND MT_CODE <> 9 AND MT_DLTFLG = ?",
                                             {catalogdb::Value("0")});
    std::vector<CatalogPick> picks;
    for (; !rs.eof(); rs.moveNext())
        picks.push_back({rs.field("MT_MENAME").asText(""), rs.field("MT_CODE").asInt16(0)});
    return picks;
}

std::vector<CatalogPick> MethodsOf(catalogdb::CatalogDatabase& tmst, std::int16_t steel)
{
    // A negative code means that nothing is chosen yet, so the list stays empty without a query.
    if (steel < 0)
        return {};
    catalogdb::Recordset rs =
        tmst.openQuery("SELECT MT_CODE, MT_MECODE, MT_MENAME, MT_DLTFLG, MT_MEDISPNO FROM TMST "
                       "WHERE MT_MECODE <> 0 AND MT_CODE = ? AND MT_DLTFLG = ? ORDER BY MT_CODE, MT_MEDISPNO",
                       {catalogdb::Value(steel), catalogdb::Value("0")});
    std::vector<CatalogPick> picks;
    for (; !rs.eof(); rs.moveNext())
        picks.push_back({rs.field("MT_MENAME").asText(""), rs.field("MT_MECODE").asInt16(0)});
    return picks;
}

SpecificationList SpecificationsOf(catalogdb::CatalogDatabase& tmst, std::int16_t steel, std::int16_t method)
{
    SpecificationList list;
    if (steel < 0 || method < 0)
        return list;
    catalogdb::Recordset rs = tmst.openQuery("SELECT * FROM TMST WHERE MT_CODE = ? AND MT_MECODE = ?",
                                             {catalogdb::Value(steel), catalogdb::Value(method)});
    if (rs.eof())
        return list;
    list.Found = true;
    list.Count = rs.field("MT_STANUM").asInt16(0);
    // With one specification the names stay empty, and Found together with a Count of 1 is what
    // makes Enabled() false.
    if (list.Count == 1)
        return list;
    // The catalogue holds seven specification names; MT_STANUM says how many are used.
    const int n = std::min<int>(list.Count, anchor::kTmstTypeCount);
    // The item data is the column number less one: an MT_STANUM of 3 gives the codes 0, 1 and 2.
    // An MT_STANUM of 9 still reads only seven names, while Count keeps the 9.
    for (int k = 1; k <= n; ++k)
        list.Names.push_back({rs.field(NumberedColumn("MT_STANAME", k)).asText(""), static_cast<std::int16_t>(k - 1)});
    return list;
}

std::vector<DesignationRow> DesignationsOf(catalogdb::CatalogDatabase& tendon, std::int16_t steel, std::int16_t method,
                                           std::int16_t spec)
{
    if (steel < 0 || method < 0)
        return {};
    std::string sql = "SELECT * FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?";
    std::vector<catalogdb::Value> params{catalogdb::Value(steel), catalogdb::Value(method)};
    // The placeholder and its value must be added together and in this order, since the parameters
    // are matched by position. ORDER BY has to follow the optional condition.
    if (spec != -1) {
        sql += " AND TD_STCODE = ?";
        params.emplace_back(spec);
    }
    sql += " ORDER BY TD_NUM";
    catalogdb::Recordset rs = tendon.openQuery(sql, params);
    std::vector<DesignationRow> rows;
    for (; !rs.eof(); rs.moveNext()) {
        DesignationRow r;
        r.Number = rs.field("TD_NUM").asInt16(0);
        r.Name = rs.field("TD_NAME").asText("");
        r.Remain = rs.field("TD_REMAIN").asInt32(0);
        for (int k = 1; k <= 10; ++k) {
            r.PlateSide[static_cast<std::size_t>(k - 1)] = rs.field(NumberedColumn("TD_PLTLEG", k)).asInt32(0);
            r.PlateThickness[static_cast<std::size_t>(k - 1)] = rs.field(NumberedColumn("TD_PLTTHK", k)).asInt32(0);
        }
        for (int k = 1; k <= 5; ++k)
            r.Drilling[static_cast<std::size_t>(k - 1)] = rs.field(NumberedColumn("TD_SAKU", k)).asInt32(0);
        // An empty column leaves the optional unset, so a reader can tell a missing value from a
        // stored 0. The same holds for the two loads below.
        if (const auto& v = rs.field("TD_SYUTYOU"); !v.isNull())
            r.Perimeter = v.asSingle();
        if (const auto& v = rs.field("TD_TENLDSI"); !v.isNull())
            r.TensileLoadSI = v.asInt32();
        if (const auto& v = rs.field("TD_SURLDSI"); !v.isNull())
            r.YieldLoadSI = v.asInt32();
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<CatalogPick> DesignationPicks(const std::vector<DesignationRow>& rows)
{
    std::vector<CatalogPick> picks;
    for (const DesignationRow& r : rows)
        picks.push_back({r.Name, r.Number});
    return picks;
}

// Looks for one exact specification: unlike in DesignationsOf, a spec of -1 is compared as it
// stands and does not mean all of them. Without a matching row the caller's lengths are left
// untouched.
void GetTendonPartLengths(catalogdb::CatalogDatabase& tendon, std::int16_t steel, std::int16_t method,
                          std::int16_t spec, std::int16_t designation, std::int16_t longType,
                          TendonPartLengths& lengths)
{
    catalogdb::Recordset rs = tendon.openQuery(
        "SELECT TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_MAN1, TD_FIX1, TD_RNG1, TD_MAN2, TD_FIX2, TD_RNG2, "
        "TD_RSI_Mansyon, TD_SSL_Shiatutai, TD_Kusabi_SentanLen FROM TENDON "
        "WHERE TD_CODE = ? AND TD_MECODE = ? AND TD_STCODE = ? AND TD_NUM = ?",
        {catalogdb::Value(steel), catalogdb::Value(method), catalogdb::Value(spec), catalogdb::Value(designation)});
    if (rs.eof())
        return;
    if (steel == 2 && method == 1 && spec >= 0 && spec <= 3) {
        // The suffix picks the column set: spec 3 with longType 1 reads TD_MAN2, TD_FIX2 and
        // TD_RNG2, while spec 1 with longType 1 still reads the set ending in 1.
        const char* set = (spec >= 2 && longType != 0) ? "2" : "1";
        lengths.Main = rs.field(std::string("TD_MAN") + set).asSingle(0.0f);
        lengths.Fixing = rs.field(std::string("TD_FIX") + set).asSingle(0.0f);
        lengths.Ring = rs.field(std::string("TD_RNG") + set).asSingle(0.0f);
    }
    lengths.RsiMansyon = rs.field("TD_RSI_Mansyon").asSingle(0.0f);
    lengths.SslShiatutai = rs.field("TD_SSL_Shiatutai").asSingle(0.0f);
    lengths.KusabiSentanLen = rs.field("TD_Kusabi_SentanLen").asSingle(0.0f);
}

std::vector<std::string> PlateTypesOf(catalogdb::CatalogDatabase& name, std::int16_t steel, std::int16_t method)
{
    catalogdb::Recordset rs =
        name.openQuery("SELECT * FROM NAME WHERE NM_CODE = ? AND NM_MECODE = ? ORDER BY NM_MECODE",
                       {catalogdb::Value(steel), catalogdb::Value(method)});
    std::vector<std::string> types;
    for (; !rs.eof(); rs.moveNext())
        for (int k = 1; k <= 10; ++k) {
            // Empty columns are dropped, so a position in the result is not a column number: with
            // only NM_PLATE1 and NM_PLATE3 filled, the second entry comes from NM_PLATE3.
            std::string t = rs.field(NumberedColumn("NM_PLATE", k)).asText("");
            if (!t.empty())
                types.push_back(std::move(t));
        }
    return types;
}

DrillingHeadings DrillingHeadingsOf(catalogdb::CatalogDatabase& tmst, std::int16_t steel, std::int16_t method,
                                    std::int16_t spec)
{
    DrillingHeadings h;
    catalogdb::Recordset rs =
        tmst.openQuery("SELECT * FROM TMST WHERE MT_CODE = ? AND MT_MECODE = ? ORDER BY MT_MECODE",
                       {catalogdb::Value(steel), catalogdb::Value(method)});
    for (; !rs.eof(); rs.moveNext()) {
        // Specification codes count from 0 and the columns from 1: spec 2 reads MT_SAKUF3, and -1
        // falls back to the first column. The range test below keeps out column numbers the table
        // does not have.
        const int k = spec == -1 ? 1 : spec + 1;
        if (k >= 1 && k <= anchor::kTmstTypeCount) {
            const std::string standard = rs.field(NumberedColumn("MT_SAKUF", k)).asText("");
            if (vb::IsNumeric(standard))
                h.StandardType = static_cast<int>(vb::CDbl(standard));
        }
        for (int i = 1; i <= 5; ++i) {
            std::string heading;
            for (int j = 1; j <= 4; ++j) {
                // The first digit is the drilling type and the second the line of its heading, so
                // MT_TYPNAME23 is the third line of the second type.
                const std::string line = rs.field("MT_TYPNAME" + std::to_string(i) + std::to_string(j)).asText("");
                if (line.empty())
                    continue;
                if (j > 1)
                    heading += '\r';
                heading += line;
            }
            h.Headings[static_cast<std::size_t>(i - 1)] = heading.empty() ? " " : heading;
        }
    }
    return h;
}

} // namespace tarvek::quantity

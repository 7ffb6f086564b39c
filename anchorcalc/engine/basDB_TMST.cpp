#include "anchorcalc/engine/basDB_TMST.h"

namespace tarvek::anchor::basDB_TMST {

using catalogdb::Recordset;
using catalogdb::Value;

namespace {

std::string typeColumn(std::string_view base, int typeIndex)
{
    return NumberedColumn(base, typeIndex + 1);
}

std::string siColumn(std::string column, int unit)
{
    return unit == 1 ? column + "SI" : column;
}

std::string typNameColumn(int kind, int text)
{
    return NumberedColumn(NumberedColumn("MT_TYPNAME", kind + 1), text + 1);
}

std::array<std::int16_t, 2> keyOf(const typTMSTKEY& k)
{
    return {k.intCode, k.intMeCode};
}

// Written with bound values; the column names are our own constants.
constexpr std::string_view kLookupSql = R"(SELECT * FROM "TMST" WHERE "MT_CODE" = ? AND "MT_MECODE" = ?)";

} // namespace

void ClearTmstRecord(typTMSTINF& rec)
{
    rec.intCode = 0;
    rec.intMeCode = 0;
    rec.strDltFlg = "0";
    rec.strIntFlg = "0";
    rec.strMeName.clear();
    rec.intStaNum = 0;
    for (auto& sta : rec.usrSta) {
        sta.strStaName.clear();
        sta.strStaTitl.clear();
        sta.strSakuF = "0";
        sta.intPlateNo = 0;
        sta.intNutNo = 0;
        sta.lngTenLd = {0, 0};
        sta.lngSurLd = {0, 0};
    }
    for (auto& kind : rec.strTypName)
        for (auto& text : kind)
            text.clear();
    rec.strAss.clear();
}

void GetTmstFields(const Recordset& rs, typTMSTINF& rec)
{
    typTMSTINF r;
    r.intCode = rs.field("MT_CODE").asInt16(0);
    r.intMeCode = rs.field("MT_MECODE").asInt16(0);
    r.strDltFlg = rs.field("MT_DLTFLG").asText("0");
    r.strIntFlg = rs.field("MT_INTFLG").asText("0");
    r.strMeName = rs.field("MT_MENAME").asText("");
    // Catalogues from before the display order have no such column.
    r.intMeDispNo = rs.hasField("MT_MEDISPNO") ? rs.field("MT_MEDISPNO").asInt16(0) : r.intMeCode;
    r.intStaNum = rs.field("MT_STANUM").asInt16(0);
    for (int k = 0; k < kTmstTypeCount; ++k) {
        typTMSTSTA& s = r.usrSta[k];
        s.strStaName = rs.field(typeColumn("MT_STANAME", k)).asText("");
        s.strStaTitl = rs.field(typeColumn("MT_STATITL", k)).asText("");
        s.strSakuF = rs.field(typeColumn("MT_SAKUF", k)).asText("0");
        s.intPlateNo = rs.field(typeColumn("MT_PLATENO", k)).asInt16(0);
        s.intNutNo = rs.field(typeColumn("MT_NUTNO", k)).asInt16(0);
        for (int u = 0; u < 2; ++u) {
            s.lngTenLd[u] = rs.field(siColumn(typeColumn("MT_TENLD", k), u)).asInt32(0);
            s.lngSurLd[u] = rs.field(siColumn(typeColumn("MT_SURLD", k), u)).asInt32(0);
        }
        s.intTeityakugu = rs.field(typeColumn("MT_TEITYAKUGU", k)).asInt16(-1);
    }
    for (int i = 0; i < kTmstDrillKindCount; ++i)
        for (int j = 0; j < kTmstDrillTextCount; ++j)
            r.strTypName[i][j] = rs.field(typNameColumn(i, j)).asText("");
    r.strAss = rs.field("MT_ASS").asText("");
    rec = std::move(r);
}

void SetTmstFields(Recordset& rs, const typTMSTINF& rec)
{
    rs.setField("MT_CODE", rec.intCode);
    rs.setField("MT_MECODE", rec.intMeCode);
    rs.setField("MT_DLTFLG", rec.strDltFlg);
    rs.setField("MT_INTFLG", rec.strIntFlg);
    rs.setField("MT_MENAME", rec.strMeName);
    rs.setField("MT_STANUM", rec.intStaNum);
    for (int k = 0; k < kTmstTypeCount; ++k) {
        const typTMSTSTA& s = rec.usrSta[k];
        rs.setField(typeColumn("MT_STANAME", k), s.strStaName);
        rs.setField(typeColumn("MT_STATITL", k), s.strStaTitl);
        rs.setField(typeColumn("MT_SAKUF", k), s.strSakuF);
        rs.setField(typeColumn("MT_PLATENO", k), s.intPlateNo);
        rs.setField(typeColumn("MT_NUTNO", k), s.intNutNo);
        for (int u = 0; u < 2; ++u) {
            rs.setField(siColumn(typeColumn("MT_TENLD", k), u), s.lngTenLd[u]);
            rs.setField(siColumn(typeColumn("MT_SURLD", k), u), s.lngSurLd[u]);
        }
    }
    for (int i = 0; i < kTmstDrillKindCount; ++i)
        for (int j = 0; j < kTmstDrillTextCount; ++j)
            rs.setField(typNameColumn(i, j), rec.strTypName[i][j]);
    rs.setField("MT_ASS", rec.strAss);
}

TmstDb::TmstDb(std::filesystem::path catalogFolder, MessageSink& sink, CatalogGeneration* generation)
    : table_(std::move(catalogFolder), kTmstFileName, kTmstTable, TmstKeyColumns(), sink, generation)
{
}

bool TmstDb::OpenTmstDB()
{
    return table_.open();
}

bool TmstDb::CloseTmstDB()
{
    return table_.close();
}

std::int16_t TmstDb::SelectTmst(const typTMSTKEY& keyFrom, const typTMSTKEY& keyTo)
{
    return table_.select(keyOf(keyFrom), keyOf(keyTo));
}

std::int16_t TmstDb::ReadNextTmst(typTMSTINF& rec)
{
    return table_.readNext([&](const Recordset& rs) { GetTmstFields(rs, rec); });
}

std::int16_t TmstDb::SaveTmst(const typTMSTINF& rec)
{
    const std::array<std::int16_t, 2> key{rec.intCode, rec.intMeCode};
    return table_.save(key, [&](Recordset& rs) { SetTmstFields(rs, rec); });
}

bool TmstDb::lookup(std::int16_t code, std::int16_t meCode, const CatalogTable::RowReader& read)
{
    return table_.lookup(kLookupSql, {Value(code), Value(meCode)}, read);
}

bool TmstDb::GetTmstPlateNo(std::int16_t code, std::int16_t meCode, std::int16_t typeIndex, std::int16_t& plateNo,
                            std::string& methodName, std::string& typeName)
{
    return lookup(code, meCode, [&](const Recordset& rs) {
        const std::int16_t plate = rs.field(typeColumn("MT_PLATENO", typeIndex)).asInt16();
        std::string type = rs.field(typeColumn("MT_STANAME", typeIndex)).asText();
        std::string method = rs.field("MT_MENAME").asText();
        plateNo = plate;
        typeName = std::move(type);
        methodName = std::move(method);
    });
}

bool TmstDb::GetTmstNutNo(std::int16_t code, std::int16_t meCode, std::int16_t typeIndex, std::int16_t& nutNo,
                          std::string& methodName, std::string& typeName)
{
    return lookup(code, meCode, [&](const Recordset& rs) {
        const std::int16_t nut = rs.field(typeColumn("MT_NUTNO", typeIndex)).asInt16();
        std::string type = rs.field(typeColumn("MT_STANAME", typeIndex)).asText();
        std::string method = rs.field("MT_MENAME").asText();
        nutNo = nut;
        typeName = std::move(type);
        methodName = std::move(method);
    });
}

bool TmstDb::GetTmstTeityakugu(std::int16_t code, std::int16_t meCode, std::int16_t typeIndex,
                               std::int16_t& deviceIndex)
{
    return lookup(code, meCode, [&](const Recordset& rs) {
        deviceIndex = rs.field(typeColumn("MT_TEITYAKUGU", typeIndex)).asInt16();
    });
}

bool TmstDb::GetTmstKakoukou(std::int16_t code, std::int16_t meCode, std::int16_t /*typeIndex*/,
                             std::int16_t& processIndex)
{
    return lookup(code, meCode, [&](const Recordset& rs) { processIndex = rs.field("MT_KAKOUKOU").asInt16(); });
}

bool TmstDb::ReadAllTmst(std::vector<typTMSTINF>& rows)
{
    std::vector<typTMSTINF> read;
    const bool ok = table_.readAll([&](const Recordset& rs) { GetTmstFields(rs, read.emplace_back()); });
    if (ok)
        rows = std::move(read);
    return ok;
}

} // namespace tarvek::anchor::basDB_TMST

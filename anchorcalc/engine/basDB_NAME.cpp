#include "anchorcalc/engine/basDB_NAME.h"

namespace tarvek::anchor::basDB_NAME {

using catalogdb::Recordset;
using catalogdb::Value;

namespace {

std::array<std::int16_t, 2> keyParts(const typNAMEKEY& k)
{
    return {k.intCode, k.intMeCode};
}

constexpr std::string_view kLookupSql = R"(SELECT * FROM "NAME" WHERE "NM_CODE" = ? AND "NM_MECODE" = ?)";

} // namespace

void ClearNameRecord(typNAMEINF& rec)
{
    rec.intCode = 0;
    rec.intMeCode = 0;
    for (auto& s : rec.strPlate)
        s.clear();
    for (auto& s : rec.strNat)
        s.clear();
}

void GetNameFields(const Recordset& rs, typNAMEINF& rec)
{
    typNAMEINF r;
    r.intCode = rs.field("NM_CODE").asInt16(0);
    r.intMeCode = rs.field("NM_MECODE").asInt16(0);
    for (int p = 0; p < kNameVariantCount; ++p) {
        r.strPlate[p] = rs.field(NumberedColumn("NM_PLATE", p + 1)).asText("");
        r.strNat[p] = rs.field(NumberedColumn("NM_NAT", p + 1)).asText("");
    }
    rec = std::move(r);
}

void SetNameFields(Recordset& rs, const typNAMEINF& rec)
{
    rs.setField("NM_CODE", rec.intCode);
    rs.setField("NM_MECODE", rec.intMeCode);
    for (int p = 0; p < kNameVariantCount; ++p) {
        rs.setField(NumberedColumn("NM_PLATE", p + 1), rec.strPlate[p]);
        rs.setField(NumberedColumn("NM_NAT", p + 1), rec.strNat[p]);
    }
}

NameDb::NameDb(std::filesystem::path catalogFolder, MessageSink& sink)
    : table_(std::move(catalogFolder), kNameFileName, kNameTable, NameKeyColumns(), sink, nullptr)
{
}

bool NameDb::OpenNameDB()
{
    return table_.open();
}

bool NameDb::CloseNameDB()
{
    return table_.close();
}

std::int16_t NameDb::SelectNames(const typNAMEKEY& keyFrom, const typNAMEKEY& keyTo)
{
    return table_.select(keyParts(keyFrom), keyParts(keyTo));
}

std::int16_t NameDb::ReadNextName(typNAMEINF& rec)
{
    return table_.readNext([&](const Recordset& rs) { GetNameFields(rs, rec); });
}

std::int16_t NameDb::SaveName(const typNAMEINF& rec)
{
    return table_.save(keyParts({rec.intCode, rec.intMeCode}), [&](Recordset& rs) { SetNameFields(rs, rec); });
}

std::int16_t NameDb::DeleteName(const typNAMEKEY& key)
{
    return table_.remove(keyParts(key));
}

bool NameDb::lookupName(std::int16_t code, std::int16_t meCode, const std::string& column, std::string& name)
{
    return table_.lookup(kLookupSql, {Value(code), Value(meCode)},
                         [&](const Recordset& rs) { name = rs.field(column).asText(); });
}

bool NameDb::GetPlateName(std::int16_t code, std::int16_t meCode, std::int16_t index, std::string& name)
{
    return lookupName(code, meCode, NumberedColumn("NM_PLATE", index + 1), name);
}

bool NameDb::GetNutName(std::int16_t code, std::int16_t meCode, std::int16_t index, std::string& name)
{
    return lookupName(code, meCode, NumberedColumn("NM_NAT", index + 1), name);
}

} // namespace tarvek::anchor::basDB_NAME

#include "anchorcalc/engine/basDB_TENDON.h"

namespace tarvek::anchor::basDB_TENDON {

using catalogdb::Recordset;

namespace {

std::array<std::int16_t, 4> keyParts(const typTENDONKEY& k)
{
    return {k.intCode, k.intMeCode, k.intStCode, k.intNum};
}

std::string siColumn(std::string_view column, int unit)
{
    return unit == 1 ? std::string(column) + "SI" : std::string(column);
}

// Copies every column between a row and a record in the one order both
// directions share. `io` gets (column name, field, value on Null).
template <class Rec, class Io> void forEachColumn(Rec& r, Io&& io)
{
    io("TD_CODE", r.intCode, std::int16_t{0});
    io("TD_MECODE", r.intMeCode, std::int16_t{0});
    io("TD_STCODE", r.intStCode, std::int16_t{0});
    io("TD_NUM", r.intNum, std::int16_t{0});
    io("TD_FLG", r.strFlg, std::string("0"));
    io("TD_NAME", r.strName, std::string());
    io("TD_DIAMETER", r.sngDiameter, 0.0f);
    io("TD_SYUTYOU", r.sngSyutyou, 0.0f);
    for (int u = 0; u < 2; ++u) {
        io(siColumn("TD_TENLD", u), r.lngTenLd[u], std::int32_t{0});
        io(siColumn("TD_SURLD", u), r.lngSurLd[u], std::int32_t{0});
    }
    io("TD_REMAIN", r.intRemain, std::int16_t{0});
    for (int p = 0; p < kTendonPlateCount; ++p) {
        auto& plate = r.usrPlate[p];
        io(NumberedColumn("TD_PLTLEG", p + 1), plate.intPltLeg, std::int16_t{0});
        io(NumberedColumn("TD_PLTTHK", p + 1), plate.intPltThk, std::int16_t{0});
        io(NumberedColumn("TD_PLTH", p + 1), plate.sngPltH, 0.0f);
        io(NumberedColumn("TD_NUT", p + 1), plate.sngNut, 0.0f);
    }
    io("TD_N", r.intN, std::int16_t{0});
    for (int v = 0; v < kTendonMinLenCount; ++v) {
        auto& minLen = r.usrMinLen[v];
        io(NumberedColumn("TD_MAN", v + 1), minLen.intMan, std::int16_t{0});
        io(NumberedColumn("TD_FIX", v + 1), minLen.intFix, std::int16_t{0});
        io(NumberedColumn("TD_RNG", v + 1), minLen.intRng, std::int16_t{0});
    }
    io("TD_SSL_LSA", r.intSslLsa, std::int16_t{0});
    io("TD_SSL_D2", r.sngSslD2, 0.0f);
    io("TD_SSL_L1", r.intSslL1, std::int16_t{0});
    io("TD_SSL_L2", r.intSslL2, std::int16_t{0});
    io("TD_SSL_D3", r.sngSslD3, 0.0f);
    io("TD_SSL_L3", r.intSslL3, std::int16_t{0});
    io("TD_SSL_ds", r.sngSslDs, 0.0f);
    io("TD_SSL_F", r.sngSslF, 0.0f);
    io("TD_SSL_Shiatutai", r.sngSslShiatutai, 0.0f);
    io("TD_RSI_dt", r.sngRsiDt, 0.0f);
    io("TD_RSI_Mansyon", r.sngRsiMansyon, 0.0f);
    io("TD_Kusabi_SentanLen", r.sngKusabiSentanLen, 0.0f);
    for (int k = 0; k < kTendonDrillKindCount; ++k)
        io(NumberedColumn("TD_SAKU", k + 1), r.intSaku[k], std::int16_t{0});
    io("TD_OPCL", r.intOpcL, std::int16_t{0});
    io("TD_OPCS", r.intOpcS, std::int16_t{0});
}

struct Reader {
    const Recordset& rs;
    void operator()(std::string_view column, std::int16_t& f, std::int16_t onNull) const
    {
        f = rs.field(column).asInt16(onNull);
    }
    void operator()(std::string_view column, std::int32_t& f, std::int32_t onNull) const
    {
        f = rs.field(column).asInt32(onNull);
    }
    void operator()(std::string_view column, float& f, float onNull) const { f = rs.field(column).asSingle(onNull); }
    void operator()(std::string_view column, std::string& f, const std::string& onNull) const
    {
        f = rs.field(column).asText(onNull);
    }
};

struct Writer {
    Recordset& rs;
    template <class T> void operator()(std::string_view column, const T& f, const T& /*onNull*/) const
    {
        rs.setField(column, f);
    }
};

} // namespace

void GetTendonFields(const Recordset& rs, typTENDONINF& rec)
{
    typTENDONINF r;
    forEachColumn(r, Reader{rs});
    rec = std::move(r);
}

void SetTendonFields(Recordset& rs, const typTENDONINF& rec)
{
    forEachColumn(rec, Writer{rs});
}

TendonDb::TendonDb(std::filesystem::path catalogFolder, MessageSink& sink, CatalogGeneration* generation)
    : table_(std::move(catalogFolder), kTendonFileName, kTendonTable, TendonKeyColumns(), sink, generation)
{
}

bool TendonDb::OpenTendonDB()
{
    return table_.open();
}

bool TendonDb::CloseTendonDB()
{
    return table_.close();
}

std::int16_t TendonDb::SelectTendons(const typTENDONKEY& keyFrom, const typTENDONKEY& keyTo)
{
    return table_.select(keyParts(keyFrom), keyParts(keyTo));
}

std::int16_t TendonDb::ReadNextTendon(typTENDONINF& rec)
{
    return table_.readNext([&](const Recordset& rs) { GetTendonFields(rs, rec); });
}

std::int16_t TendonDb::ReadPrevTendon(typTENDONINF& rec)
{
    return table_.readPrev([&](const Recordset& rs) { GetTendonFields(rs, rec); });
}

std::int16_t TendonDb::SaveTendon(const typTENDONINF& rec)
{
    return table_.save(keyParts(KeyOf(rec)), [&](Recordset& rs) { SetTendonFields(rs, rec); });
}

std::int16_t TendonDb::DeleteTendon(const typTENDONKEY& key)
{
    return table_.remove(keyParts(key));
}

bool TendonDb::ReadAllTendons(std::vector<typTENDONINF>& rows)
{
    std::vector<typTENDONINF> read;
    const bool ok = table_.readAll([&](const Recordset& rs) { GetTendonFields(rs, read.emplace_back()); });
    if (ok)
        rows = std::move(read);
    return ok;
}

} // namespace tarvek::anchor::basDB_TENDON

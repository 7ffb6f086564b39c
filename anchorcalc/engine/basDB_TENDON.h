#pragma once
// The tendon catalogue: table TENDON of dbTENDON.sqlite, one row per tendon
// specification of a tendon type of an anchor method, keyed by
// (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM) = (class, method, 0-based type,
// 0-based specification number in ascending size). Callers use 99, 999 or
// 9999 as open upper bounds.
//
// TendonDb is the access to the file (see CatalogTable.h for the selection,
// reading and failure rules); the calculation selects the specifications of
// a type and steps through them forward and backward, the editors save and
// delete rows. The file's FileVersionTBL is not touched here.

#include "anchorcalc/engine/CatalogGeneration.h"
#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/CatalogTable.h"
#include "common/MessageSink.h"
#include "platform/catalogdb/Recordset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::anchor {

// Plate and head dimensions of one variant p (columns TD_PLTLEGp ...).
struct typTENDONPLATE {
    std::int16_t intPltLeg = 0; // TD_PLTLEGp: plate side length u (mm)
    std::int16_t intPltThk = 0; // TD_PLTTHKp: plate thickness t (mm)
    float sngPltH = 0.0f;       // TD_PLTHp: plate hole diameter C (mm)
    float sngNut = 0.0f;        // TD_NUTp: head or nut diameter D2 (mm)

    bool operator==(const typTENDONPLATE&) const = default;
};

// Minimum anchor-body length a + b + c of one variant v (TD_MANv ...).
struct typTENDONMINLEN {
    std::int16_t intMan = 0; // TD_MANv: part a (mm)
    std::int16_t intFix = 0; // TD_FIXv: part b (mm)
    std::int16_t intRng = 0; // TD_RNGv: part c (mm)

    bool operator==(const typTENDONMINLEN&) const = default;
};

// One TENDON row. The first four fields are the key.
struct typTENDONINF {
    std::int16_t intCode = 0;               // TD_CODE: class of the method
    std::int16_t intMeCode = 0;             // TD_MECODE: method within the class
    std::int16_t intStCode = 0;             // TD_STCODE: 0-based tendon type
    std::int16_t intNum = 0;                // TD_NUM: 0-based specification number
    std::string strFlg;                     // TD_FLG: "1" the calculation may choose it
    std::string strName;                    // TD_NAME: designation; empty ends a type's list in the editors
    float sngDiameter = 0.0f;               // TD_DIAMETER
    float sngSyutyou = 0.0f;                // TD_SYUTYOU: apparent perimeter U (mm)
    std::array<std::int32_t, 2> lngTenLd{}; // TD_TENLD (kgf), TD_TENLDSI (N): tensile load Tus
    std::array<std::int32_t, 2> lngSurLd{}; // TD_SURLD (kgf), TD_SURLDSI (N): yield load Tys
    std::int16_t intRemain = 0;             // TD_REMAIN: extra length (mm)
    std::array<typTENDONPLATE, kTendonPlateCount> usrPlate{};    // variants 1..10
    std::int16_t intN = 0;                                       // TD_N: number of load-bearing bodies
    std::array<typTENDONMINLEN, kTendonMinLenCount> usrMinLen{}; // 0 standard type, 1 long type
    std::int16_t intSslLsa = 0;                                  // TD_SSL_LSA
    float sngSslD2 = 0.0f;                                       // TD_SSL_D2
    std::int16_t intSslL1 = 0;                                   // TD_SSL_L1
    std::int16_t intSslL2 = 0;                                   // TD_SSL_L2: bond length of the fixing fitting (mm)
    float sngSslD3 = 0.0f;                                       // TD_SSL_D3
    std::int16_t intSslL3 = 0;                                   // TD_SSL_L3: bond length of the load-bearing body (mm)
    float sngSslDs = 0.0f;                                       // TD_SSL_ds: sheath diameter (mm)
    float sngSslF = 0.0f;                                        // TD_SSL_F: bearing area (cm2)
    float sngSslShiatutai = 0.0f;                                // TD_SSL_Shiatutai: bearing-body length (m)
    std::array<std::int16_t, kTendonDrillKindCount> intSaku{};   // TD_SAKU1..5: drilling diameter (mm), 0 n/a
    std::int16_t intOpcL = 0;                                    // TD_OPCL: OPC body length (mm), N value 35..50
    std::int16_t intOpcS = 0;                                    // TD_OPCS: OPC body length (mm), N value 50 and up
    float sngRsiDt = 0.0f;                                       // TD_RSI_dt: injection pipe inner diameter (mm)
    float sngRsiMansyon = 0.0f;                                  // TD_RSI_Mansyon (mm)
    float sngKusabiSentanLen = 0.0f;                             // TD_Kusabi_SentanLen: wedge tip fixed length (mm)

    bool operator==(const typTENDONINF&) const = default;
};

// Key of a TENDON row.
struct typTENDONKEY {
    std::int16_t intCode = 0;
    std::int16_t intMeCode = 0;
    std::int16_t intStCode = 0;
    std::int16_t intNum = 0;

    bool operator==(const typTENDONKEY&) const = default;
    auto operator<=>(const typTENDONKEY&) const = default;
};

inline typTENDONKEY KeyOf(const typTENDONINF& rec)
{
    return {rec.intCode, rec.intMeCode, rec.intStCode, rec.intNum};
}

namespace basDB_TENDON {

// The current row into a record; every Null reads as 0, TD_FLG as "0" and
// TD_NAME as empty. A value that does not convert raises VbError; rec is
// then unchanged.
void GetTendonFields(const catalogdb::Recordset& rs, typTENDONINF& rec);
// The record into the row being built: every column.
void SetTendonFields(catalogdb::Recordset& rs, const typTENDONINF& rec);

// Access to dbTENDON.sqlite in the catalogue folder.
class TendonDb {
public:
    TendonDb(std::filesystem::path catalogFolder, MessageSink& sink, CatalogGeneration* generation = nullptr);

    bool OpenTendonDB();
    bool CloseTendonDB();
    // -1 failure (box shown), else the row count; equal keys answer 1 or 0
    // and reading on from the found row walks the whole table.
    std::int16_t SelectTendons(const typTENDONKEY& keyFrom, const typTENDONKEY& keyTo);
    // 0 a row was read into rec, 2 no further (earlier) row, rec unchanged.
    std::int16_t ReadNextTendon(typTENDONINF& rec);
    std::int16_t ReadPrevTendon(typTENDONINF& rec);
    // 0 saved (edited or added under the record's key), 1 failed (box shown).
    std::int16_t SaveTendon(const typTENDONINF& rec);
    // Deletes the row of the key (of the record's first four fields).
    // 0 done, also when there is no such row; 1 failed (box shown).
    std::int16_t DeleteTendon(const typTENDONKEY& key);
    std::int16_t DeleteTendon(const typTENDONINF& keyRecord) { return DeleteTendon(KeyOf(keyRecord)); }

    // Every row in key order, without the 16-bit row limit of a selection
    // (for the in-memory snapshot). Leaves the current selection alone.
    // False after a failure (box shown).
    bool ReadAllTendons(std::vector<typTENDONINF>& rows);

    std::filesystem::path FilePath() const { return table_.filePath(); }

private:
    CatalogTable table_;
};

} // namespace basDB_TENDON
} // namespace tarvek::anchor

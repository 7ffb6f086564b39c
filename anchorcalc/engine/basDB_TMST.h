#pragma once
// The anchor-method master: table TMST of dbTMST.sqlite.
//
// Two kinds of row: MT_MECODE 0 heads the tendon-material class MT_CODE
// (its name is the class name, its MT_STANUM the number of methods of the
// class); MT_MECODE 1 and up is one anchor method of that class with up to
// seven tendon types. The calculation recognises methods by their key pair,
// so catalogue content must keep those pairs.
//
// TmstDb is the access to the file (see CatalogTable.h for the selection,
// reading and failure rules every catalogue shares); the free functions copy
// between a row and the in-memory record. The database error box that all
// three catalogues use, basDB_TMST::ShowDbError, is in CatalogDbError.h.

#include "anchorcalc/engine/CatalogDbError.h"
#include "anchorcalc/engine/CatalogGeneration.h"
#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/CatalogTable.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "platform/catalogdb/Recordset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

// One tendon type of a method row (column suffix = index + 1).
struct typTMSTSTA {
    std::string strStaName;                 // MT_STANAMEn: type name
    std::string strStaTitl;                 // MT_STATITLn: title printed after the method name
    std::string strSakuF;                   // MT_SAKUFn: 0-based drilling kind as decimal text
    std::int16_t intPlateNo = 0;            // MT_PLATENOn: 0-based default plate variant
    std::int16_t intNutNo = 0;              // MT_NUTNOn: 0-based default nut (head) variant
    std::array<std::int32_t, 2> lngTenLd{}; // MT_TENLDn (kgf), MT_TENLDnSI (N)
    std::array<std::int32_t, 2> lngSurLd{}; // MT_SURLDn (kgf), MT_SURLDnSI (N)
    std::int16_t intTeityakugu = 0;         // MT_TEITYAKUGUn: anchorage-device kind, -1 none; never saved

    bool operator==(const typTMSTSTA&) const = default;
};

// One TMST row. The first two fields are the key.
struct typTMSTINF {
    std::int16_t intCode = 0;   // MT_CODE: tendon-material class
    std::int16_t intMeCode = 0; // MT_MECODE: 0 head row of the class, 1.. method
    std::string strDltFlg;      // MT_DLTFLG: "1" deleted; readers take rows reading as 0
    std::string strIntFlg;      // MT_INTFLG: "1" the search for a larger tendon runs on into the following types
    std::string strMeName;      // MT_MENAME: method name (head row: class name)
    std::int16_t intStaNum = 0; // MT_STANUM: tendon types used (head row: methods of the class)
    std::array<typTMSTSTA, kTmstTypeCount> usrSta{};
    // MT_TYPNAMEij: [drilling kind 0..4][text column 0..3]
    std::array<std::array<std::string, kTmstDrillTextCount>, kTmstDrillKindCount> strTypName{};
    std::string strAss;           // MT_ASS: source of the method's values
    std::int16_t intMeDispNo = 0; // MT_MEDISPNO: display order; never saved

    bool operator==(const typTMSTINF&) const = default;
};

// Key of a TMST row.
struct typTMSTKEY {
    std::int16_t intCode = 0;
    std::int16_t intMeCode = 0;

    bool operator==(const typTMSTKEY&) const = default;
};

namespace basDB_TMST {

// Resets a record for a new method: keys 0, flags "0", names and texts
// empty, every type's drilling kind "0" and numbers 0. intTeityakugu of
// every type and intMeDispNo keep their values (they belong to the file).
void ClearTmstRecord(typTMSTINF& rec);

// The current row into a record. Null reads as 0, "0" for the flags and
// MT_SAKUFn, -1 for MT_TEITYAKUGUn, empty for the other texts. A table
// without MT_MEDISPNO gives intMeDispNo = intMeCode. A value that does not
// convert raises VbError; rec is then unchanged.
void GetTmstFields(const catalogdb::Recordset& rs, typTMSTINF& rec);
// The record into the row being built: every column except MT_TEITYAKUGUn,
// MT_MEDISPNO and MT_KAKOUKOU, which an edited row keeps and an added row
// takes from the table's defaults.
void SetTmstFields(catalogdb::Recordset& rs, const typTMSTINF& rec);

// Access to dbTMST.sqlite in the catalogue folder. Open, work, close within
// one call into the library. No delete and no backward read for this table.
class TmstDb {
public:
    TmstDb(std::filesystem::path catalogFolder, MessageSink& sink, CatalogGeneration* generation = nullptr);

    bool OpenTmstDB();
    bool CloseTmstDB();
    // -1 failure (box shown), else the row count; equal keys answer 1 or 0.
    std::int16_t SelectTmst(const typTMSTKEY& keyFrom, const typTMSTKEY& keyTo);
    // 0 a row was read into rec, 2 no further row (rec unchanged).
    std::int16_t ReadNextTmst(typTMSTINF& rec);
    // 0 saved (edited or added under the record's key), 1 failed (box shown).
    std::int16_t SaveTmst(const typTMSTINF& rec);

    // Lookups of the row (code, meCode); typeIndex is 0-based (0..6). True
    // when the row exists and every value was read; then the outputs are
    // written. False when there is no such row, and after a failure (a Null
    // in a column read, a typeIndex naming no column; box shown); the
    // outputs are then unchanged. Each replaces the current selection.
    bool GetTmstPlateNo(std::int16_t code, std::int16_t meCode, std::int16_t typeIndex, std::int16_t& plateNo,
                        std::string& methodName, std::string& typeName);
    bool GetTmstNutNo(std::int16_t code, std::int16_t meCode, std::int16_t typeIndex, std::int16_t& nutNo,
                      std::string& methodName, std::string& typeName);
    bool GetTmstTeityakugu(std::int16_t code, std::int16_t meCode, std::int16_t typeIndex, std::int16_t& deviceIndex);
    // MT_KAKOUKOU belongs to the method; typeIndex is not used.
    bool GetTmstKakoukou(std::int16_t code, std::int16_t meCode, std::int16_t typeIndex, std::int16_t& processIndex);

    // Every row in key order, without the 16-bit row limit of a selection
    // (for the in-memory snapshot). Leaves the current selection alone.
    // False after a failure (box shown).
    bool ReadAllTmst(std::vector<typTMSTINF>& rows);

    std::filesystem::path FilePath() const { return table_.filePath(); }

private:
    bool lookup(std::int16_t code, std::int16_t meCode, const CatalogTable::RowReader& read);

    CatalogTable table_;
};

} // namespace basDB_TMST
} // namespace tarvek::anchor

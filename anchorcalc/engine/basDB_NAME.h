#pragma once
// The plate and nut names: table NAME of dbNAME.sqlite, one row per anchor
// method (key NM_CODE, NM_MECODE = MT_CODE, MT_MECODE) with the names of ten
// bearing-plate variants and ten head or nut variants. The tendon catalogue
// holds each variant's dimensions under the same number; the method master
// names each tendon type's default variant (0-based, MT_PLATENOn/MT_NUTNOn).
//
// NameDb is the access to the file (see CatalogTable.h for the selection,
// reading and failure rules).

#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/CatalogTable.h"
#include "common/MessageSink.h"
#include "platform/catalogdb/Recordset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tarvek::anchor {

// One NAME row. The first two fields are the key.
struct typNAMEINF {
    std::int16_t intCode = 0;                              // NM_CODE
    std::int16_t intMeCode = 0;                            // NM_MECODE
    std::array<std::string, kNameVariantCount> strPlate{}; // NM_PLATE1..10
    std::array<std::string, kNameVariantCount> strNat{};   // NM_NAT1..10

    bool operator==(const typNAMEINF&) const = default;
};

// Key of a NAME row.
struct typNAMEKEY {
    std::int16_t intCode = 0;
    std::int16_t intMeCode = 0;

    bool operator==(const typNAMEKEY&) const = default;
};

namespace basDB_NAME {

// Keys 0 and all twenty names empty.
void ClearNameRecord(typNAMEINF& rec);

// The current row into a record (Null codes 0, Null names empty); a value
// that does not convert raises VbError and leaves rec unchanged.
void GetNameFields(const catalogdb::Recordset& rs, typNAMEINF& rec);
// The record into the row being built: every column.
void SetNameFields(catalogdb::Recordset& rs, const typNAMEINF& rec);

// Access to dbNAME.sqlite in the catalogue folder.
class NameDb {
public:
    NameDb(std::filesystem::path catalogFolder, MessageSink& sink);

    bool OpenNameDB();
    bool CloseNameDB();
    // -1 failure (box shown), else the row count; equal keys answer 1 or 0.
    std::int16_t SelectNames(const typNAMEKEY& keyFrom, const typNAMEKEY& keyTo);
    // 0 a row was read into rec, 2 no further row (rec unchanged).
    std::int16_t ReadNextName(typNAMEINF& rec);
    // 0 saved (edited or added under the record's key), 1 failed (box shown).
    std::int16_t SaveName(const typNAMEINF& rec);
    // 0 done, also when there is no such row; 1 failed (box shown).
    std::int16_t DeleteName(const typNAMEKEY& key);
    std::int16_t DeleteName(const typNAMEINF& keyRecord)
    {
        return DeleteName(typNAMEKEY{keyRecord.intCode, keyRecord.intMeCode});
    }

    // NM_PLATE(index + 1) / NM_NAT(index + 1) of method (code, meCode);
    // index is 0-based (0..9) as kept in MT_PLATENOn. True when the row
    // exists and the name was read. False when there is no such row, and
    // after a failure (a Null name, an index naming no column; box shown);
    // name is then unchanged. Each replaces the current selection.
    bool GetPlateName(std::int16_t code, std::int16_t meCode, std::int16_t index, std::string& name);
    bool GetNutName(std::int16_t code, std::int16_t meCode, std::int16_t index, std::string& name);

    std::filesystem::path FilePath() const { return table_.filePath(); }
    // The open file, for a save that must commit or roll back as one step;
    // a failure of that step shows the database error box through
    // ShowDbError.
    catalogdb::CatalogDatabase& Database() noexcept { return table_.database(); }
    void ShowDbError(const VbError& error) { table_.showDbError(error); }

private:
    bool lookupName(std::int16_t code, std::int16_t meCode, const std::string& column, std::string& name);

    CatalogTable table_;
};

} // namespace basDB_NAME
} // namespace tarvek::anchor

#pragma once
// The anchor catalogues as the quantity windows read them: opening a
// catalogue for reading (basDB), the material pick lists of the conditions
// form in cascade (steel type, method, specification, designation), the
// tendon's part lengths, and the columns the three reference pick lists show
// (extra length, bearing plate, drilling diameter).
//
// The quantity windows only read: every file is opened read-only with a
// shared lock, so the anchor library's editors and other readers are not
// shut out meanwhile. Codes are bound as parameters, never written into
// the query text. A query on a table or column that is missing throws the
// catalogue's DbError, which the windows show; they stay usable.

#include "common/MessageSink.h"
#include "platform/catalogdb/CatalogDatabase.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::quantity {

// The text after a catalogue's own error description when it cannot be opened.
inline constexpr std::string_view kCannotConnectText = "『データベースに接続できませんでした。』";

// The catalogue files inside the catalogue folder (DividoDova/AncDB00).
struct CatalogueFiles {
    std::filesystem::path Folder;
    std::filesystem::path Tmst() const;
    std::filesystem::path Tendon() const;
    std::filesystem::path Name() const;
    std::filesystem::path Search() const;
};

namespace basDB {

// Opens `path` into `connection` for reading (shared). On failure shows the
// database's description followed by kCannotConnectText (OK, no icon),
// leaves the connection closed and returns false.
bool OpenConnection(catalogdb::CatalogDatabase& connection, const std::filesystem::path& path, MessageSink& sink);
// True at once when the connection is open; otherwise OpenConnection.
bool EnsureConnection(catalogdb::CatalogDatabase& connection, const std::filesystem::path& path, MessageSink& sink);
// Closes when open; never throws.
void CloseConnection(catalogdb::CatalogDatabase& connection) noexcept;

} // namespace basDB

// One entry of a material pick list: its text and item data (a code).
struct CatalogPick {
    std::string Text;
    std::int16_t Data = 0;
    bool operator==(const CatalogPick&) const = default;
};

// The steel types in use (MT_MECODE 0, not steel 9), item data MT_CODE.
std::vector<CatalogPick> SteelTypes(catalogdb::CatalogDatabase& tmst);
// The methods in use of a steel in their display order, item data MT_MECODE.
std::vector<CatalogPick> MethodsOf(catalogdb::CatalogDatabase& tmst, std::int16_t steel);

// The specifications of a method: whether its row exists, its MT_STANUM and
// the names (MT_STANAME1.. of MT_STANUM names, at most the seven the
// catalogue holds; item data 0-based).
struct SpecificationList {
    bool Found = false;
    std::int16_t Count = 0;
    std::vector<CatalogPick> Names;
    // A method with a single specification offers no choice.
    bool Enabled() const { return !Found || Count != 1; }
};
SpecificationList SpecificationsOf(catalogdb::CatalogDatabase& tmst, std::int16_t steel, std::int16_t method);

// One designation (TENDON row) with the values the pick lists show; 0 is
// no value.
struct DesignationRow {
    std::int16_t Number = 0; // TD_NUM
    std::string Name;        // TD_NAME
    std::int32_t Remain = 0; // TD_REMAIN (mm)
    std::array<std::int32_t, 10> PlateSide{};
    std::array<std::int32_t, 10> PlateThickness{};
    std::array<std::int32_t, 5> Drilling{};
    // What the CAD link's tendon chooser replies with; none where the
    // catalogue leaves the value empty.
    std::optional<float> Perimeter;            // TD_SYUTYOU (mm)
    std::optional<std::int32_t> TensileLoadSI; // TD_TENLDSI (N)
    std::optional<std::int32_t> YieldLoadSI;   // TD_SURLDSI (N)
};
// The designations of a method in TD_NUM order; with `spec` -1 those of every
// specification, otherwise of that one.
std::vector<DesignationRow> DesignationsOf(catalogdb::CatalogDatabase& tendon, std::int16_t steel, std::int16_t method,
                                           std::int16_t spec);
std::vector<CatalogPick> DesignationPicks(const std::vector<DesignationRow>& rows);

// The tendon's part lengths (catalogue units, mm); values the catalogue does
// not give stay as passed.
struct TendonPartLengths {
    float Main = 0.0f;   // TD_MAN
    float Fixing = 0.0f; // TD_FIX
    float Ring = 0.0f;   // TD_RNG
    float RsiMansyon = 0.0f;
    float SslShiatutai = 0.0f;
    float KusabiSentanLen = 0.0f;
};
// SEEE tendons (steel 2, method 1) take the standard set for specifications
// 0 and 1, and for 2 and 3 the long set when `longType` is non-zero; the
// other three values are read for every existing row.
void GetTendonPartLengths(catalogdb::CatalogDatabase& tendon, std::int16_t steel, std::int16_t method,
                          std::int16_t spec, std::int16_t designation, std::int16_t longType,
                          TendonPartLengths& lengths);

// The plate types a method names (NM_PLATE1..10 that are not empty), in order.
std::vector<std::string> PlateTypesOf(catalogdb::CatalogDatabase& name, std::int16_t steel, std::int16_t method);

// The drilling-diameter list's headings: the standard drilling type as a
// 0-based index (none when MT_SAKUF is not a number) and the five column
// headings (lines joined by "\r", " " for a type without any line).
struct DrillingHeadings {
    std::optional<int> StandardType;
    std::array<std::string, 5> Headings{" ", " ", " ", " ", " "};
};
DrillingHeadings DrillingHeadingsOf(catalogdb::CatalogDatabase& tmst, std::int16_t steel, std::int16_t method,
                                    std::int16_t spec);

} // namespace tarvek::quantity

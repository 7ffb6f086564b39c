#pragma once
// The names of the product standards in the unit-price data are not kept
// from the file: after every read they are given anew from where the user
// maintains standards, so that cost lines and editors show the current
// names. Tendon standards come from the tendon catalogue dbTENDON.sqlite,
// the standards of precast bearing plates and frames from the product
// catalogue sheets Niji*.dat of HanData.

#include "estimate/engine/PriceInfo.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

struct RodoState;

// One product named from the tendon catalogue: the product's first standard
// in the price data and the rows of TENDON that name its standards. Without
// a standard code every standard group of the method is taken, ordered by
// TD_STCODE and TD_NUM; with one, that group ordered by TD_NUM.
struct TendonNameSource {
    std::int16_t Product;
    std::int16_t StddCode1;
    std::int16_t StddCode2;
    std::int16_t TdCode;
    std::int16_t TdMeCode;
    std::optional<std::int16_t> TdStCode;
};

// One product named from a catalogue sheet: row r names its r-th standard,
// the first having the codes 1, 1.
struct CatalogueNameSource {
    std::int16_t Product;
    std::string_view File;
};

// In the order they are named.
extern const std::array<TendonNameSource, 21> kTendonNameSources;
extern const std::array<CatalogueNameSource, 15> kCatalogueNameSources;

// Where the names come from.
struct StandardNameFiles {
    std::filesystem::path TendonDatabase; // dbTENDON.sqlite
    std::filesystem::path HanData;        // the folder of the catalogue sheets
};

// Those of the library: MainEXEPath + AncDBDataPath + "dbTENDON.sqlite" and
// MainEXEPath + "HanData".
StandardNameFiles StandardNameFilesOf(const RodoState& state);

// What the naming could not read. Nothing of it is an error of the unit-price
// file: the standards it could not name keep the names read from the file.
struct StandardNamesOutcome {
    // The tendon catalogue could not be opened or queried: the naming
    // stopped there, before the catalogue sheets.
    std::optional<std::string> DatabaseFailure;
    // Catalogue sheets that could not be read, with the reason.
    std::vector<std::string> UnreadCatalogues;
};

// Names the standards of list 2 of `info` from both sources, tendons first.
// Both names of a standard (strEditName, strAmtName) take the same text. A
// product without its first standard in the list is skipped; the naming of
// a product stops at the first record of another product or at the end of
// the list, so surplus rows of a source are ignored. A catalogue row with no
// name leaves the name the file gave.
StandardNamesOutcome LoadStddNames(typPRICEINFO& info, const StandardNameFiles& files);

// The same on the library's unit-price data.
StandardNamesOutcome LoadStddNames(RodoState& state);

// Names the catalogue standards of list 2 alone, from the sheets of the
// folder `hanData` (what LoadStddNames does after the tendons). Returns the
// sheets that could not be read, with the reason.
std::vector<std::string> NameCatalogueStandards(typPRICEINFO& info, const std::filesystem::path& hanData);

} // namespace tarvek::estimate

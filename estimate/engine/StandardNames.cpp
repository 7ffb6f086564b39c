#include "estimate/engine/StandardNames.h"

#include "common/AppPaths.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/sheets/Sheet.h"

#include <exception>

namespace tarvek::estimate {

const std::array<TendonNameSource, 21> kTendonNameSources = {{
    {1, 1, 1, 1, 1, std::nullopt},
    {2, 1, 1, 1, 2, std::nullopt},
    {7, 1, 0, 1, 5, std::nullopt},
    {4, 1, 1, 1, 6, std::nullopt},
    {5, 1, 1, 1, 7, std::nullopt},
    {55, 1, 1, 1, 8, std::nullopt},
    {56, 1, 1, 1, 9, std::nullopt},
    {59, 1, 0, 1, 10, std::nullopt},
    {63, 1, 0, 1, 13, std::nullopt},
    {64, 1, 1, 1, 14, std::nullopt},
    {70, 1, 1, 1, 15, std::nullopt},
    {71, 1, 1, 1, 16, std::nullopt},
    {77, 1, 1, 1, 17, 0},
    {78, 1, 1, 1, 17, 1},
    {84, 1, 1, 1, 18, std::nullopt},
    {88, 1, 1, 1, 19, std::nullopt},
    {8, 1, 0, 2, 1, 0},
    {9, 1, 0, 2, 1, 1},
    {85, 1, 1, 2, 1, 2},
    {86, 1, 1, 2, 1, 3},
    {17, 1, 1, 4, 1, std::nullopt},
}};

const std::array<CatalogueNameSource, 15> kCatalogueNameSources = {{
    {58, "NijiPC.dat"},
    {22, "NijiPUC.dat"},
    {23, "NijiFIT.dat"},
    {26, "NijiFFU.dat"},
    {57, "NijiKTB.dat"},
    {65, "NijiACR.dat"},
    {66, "NijiGET.dat"},
    {67, "NijiKAL.dat"},
    {68, "NijiRCC.dat"},
    {69, "NijiKIT.dat"},
    {75, "NijiDSC.dat"},
    {76, "NijiAPL.dat"},
    {90, "NijiAS.dat"},
    {91, "NijiASRC.dat"},
    {92, "NijiESCON.dat"},
}};

namespace {

// Whether the standard at `position` is one of the product's: the naming of
// a product stops at the end of the list or at another product's record.
bool isStandardOfProduct(const typPRICEINFO& info, int position, std::int16_t product)
{
    return position <= info.usrStdd.count() && info.usrStdd(position).intMtCode == product;
}

void giveStandardName(typPRICEINFO& info, int position, const std::string& name)
{
    info.usrStdd.update(position, [&name](typPRICE_STDD& stdd) {
        stdd.strEditName = name;
        stdd.strAmtName = name;
    });
}

void nameFromTendons(typPRICEINFO& info, catalogdb::CatalogDatabase& db, const TendonNameSource& source)
{
    catalogdb::Recordset rows;
    if (source.TdStCode) {
        rows = db.openQuery("SELECT * FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ? AND TD_STCODE = ? "
                            "ORDER BY TD_NUM",
                            {source.TdCode, source.TdMeCode, *source.TdStCode});
    } else {
        rows = db.openQuery("SELECT * FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ? ORDER BY TD_STCODE, TD_NUM",
                            {source.TdCode, source.TdMeCode});
    }
    const PricePosition first = FindAncStddIndex(info, source.Product, source.StddCode1, source.StddCode2);
    if (first == 0)
        return;
    for (int position = first; !rows.eof() && isStandardOfProduct(info, position, source.Product);
         rows.moveNext(), ++position) {
        giveStandardName(info, position, rows.field("TD_NAME").asText(std::string()));
    }
}

void nameFromCatalogue(typPRICEINFO& info, const sheets::Sheet& sheet, const CatalogueNameSource& source)
{
    const PricePosition first = FindAncStddIndex(info, source.Product, 1, 1);
    if (first == 0)
        return;
    for (int r = 1; r <= sheet.rowCount() && isStandardOfProduct(info, first + r - 1, source.Product); ++r) {
        // A row the user has not filled names nothing: the standard keeps
        // the name the file gave it.
        if (const std::string& name = sheet.cell(r, 1); !name.empty())
            giveStandardName(info, first + r - 1, name);
    }
}

} // namespace

StandardNameFiles StandardNameFilesOf(const RodoState& state)
{
    StandardNameFiles files;
    files.TendonDatabase = AppPaths::resolveIn(state.AncDBFolder(), "dbTENDON.sqlite");
    files.HanData = AppPaths::resolveIn(state.MainEXEPath, "HanData");
    return files;
}

StandardNamesOutcome LoadStddNames(typPRICEINFO& info, const StandardNameFiles& files)
{
    StandardNamesOutcome outcome;
    try {
        catalogdb::CatalogDatabase db;
        db.open(files.TendonDatabase, {.create = false, .exclusive = false, .readOnly = true});
        for (const TendonNameSource& source : kTendonNameSources)
            nameFromTendons(info, db, source);
    } catch (const std::exception& e) {
        // The names given so far stay; the rest, catalogues included, keep
        // the file's names, as the old naming stopped at its first fault.
        outcome.DatabaseFailure = files.TendonDatabase.filename().string() + ": " + e.what();
        return outcome;
    }
    outcome.UnreadCatalogues = NameCatalogueStandards(info, files.HanData);
    return outcome;
}

std::vector<std::string> NameCatalogueStandards(typPRICEINFO& info, const std::filesystem::path& hanData)
{
    std::vector<std::string> unread;
    for (const CatalogueNameSource& source : kCatalogueNameSources) {
        sheets::Sheet sheet;
        try {
            sheet = sheets::loadSheet(AppPaths::resolveIn(hanData, source.File));
        } catch (const std::exception& e) {
            unread.push_back(std::string(source.File) + ": " + e.what());
            continue;
        }
        nameFromCatalogue(info, sheet, source);
    }
    return unread;
}

StandardNamesOutcome LoadStddNames(RodoState& state)
{
    StandardNameFiles files;
    try {
        files = StandardNameFilesOf(state);
    } catch (const std::exception& e) {
        StandardNamesOutcome outcome;
        outcome.DatabaseFailure = e.what();
        return outcome;
    }
    return LoadStddNames(state.PriceInfo, files);
}

} // namespace tarvek::estimate

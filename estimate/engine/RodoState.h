#pragma once
// What the cost-estimate library keeps for the whole process: the loaded
// unit-price data and labour-rate record with their save histories, whether
// each is loaded, the values the main program's forms set before an estimate
// (DataKeeperForRodoDll), the data folders and the lists of current
// cost-data files. The program makes one and hands it to every object of the
// library (the driver, the data keeper, the conditions and summary objects);
// a test makes a fresh one.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CostDataSnapshot.h"
#include "estimate/engine/DataKeeper.h"
#include "estimate/engine/Estimator.h"
#include "estimate/engine/PriceInfo.h"
#include "estimate/engine/RodoFileList.h"
#include "estimate/engine/TablePriceCache.h"

#include <filesystem>
#include <string>

namespace tarvek::estimate {

struct RodoState {
    // The folder the cost-data paths start from: the original's program
    // folder, here the user's data folder (the program folder is
    // read-only). Empty until the program sets it.
    std::filesystem::path MainEXEPath;
    // The shipped DirOrov folder (read-only): the factory rate file gives
    // an older rate file the sections it lacks.
    std::filesystem::path FactoryDirOrov;
    // The anchor databases' folder below MainEXEPath, as the main program
    // names it.
    std::string AncDBDataPath;

    // The unit-price data and the save history of the file it was read
    // from.
    typPRICEINFO PriceInfo;
    PriceHistoryList PriceHistory;
    // The labour-rate record and the save history of its file.
    typBUGA_DATA BugaData;
    BugaHistoryList BugaHistory;

    // Whether the data are loaded. The marks are in the data themselves, as
    // the files' readers leave them: an empty product list, a rate record
    // whose first count (the highest drilling kind of rate source 1) is 0.
    bool PriceInfoLoaded() const noexcept { return IsPriceInfoLoaded(PriceInfo); }
    bool BugaDataLoaded() const noexcept { return BugaData.AncA1.Sakukou.intMax != 0; }
    // What a new estimate driver does: its first run reads the files named
    // in its conditions.
    void MarkCostDataNotLoaded() noexcept
    {
        MarkPriceInfoNotLoaded(PriceInfo);
        BugaData.AncA1.Sakukou.intMax = 0;
        TablePrices.Clear();
    }
    // The unit-price tables the silent estimates of the current driver have
    // priced on the loaded data (emptied with the marks above and at every
    // load).
    TablePriceCache TablePrices;

    // The results of the last load of each file by an estimate (0 loaded):
    // an estimate on data already loaded answers with the status of that
    // load.
    int PriceStatus = 0;
    int BugaStatus = 0;
    // The parses of unchanged files, which the estimates load from.
    CostDataSnapshot CostData;
    // The estimators the driver makes, by kind of works: the library's own
    // from the start (tests may register others).
    EstimatorRegistry Estimators = LibraryEstimators();

    // The values of DataKeeperForRodoDll, shared with the anchor-works
    // estimator's InjectionType and RepeatPourNum.
    DataKeeperValues DataKeeper;

    // The assembly type of the conditions an estimator last read (0 site, 1
    // factory assembly): the summary table adds it to the rate label.
    std::int16_t CurAssembleType = 0;
    // The anchor product of the last priced material item: the subtitle of
    // the estimate's summary and reports.
    std::string ReportProductName;

    // Whether the estimate was asked for over the CAD link (the conditions
    // form then shows only what such an estimate uses), and the reply text
    // the link is answered with ("DIALOGOK" after the form's OK). The same
    // for every object of the library.
    std::int16_t DDEesty = 0;
    std::string DDEreturnText;

    RodoFileList PriceFileList{.bytKind = 0, .intCount = 0, .strName = {}};
    RodoFileList RateFileList{.bytKind = 1, .intCount = 0, .strName = {}};

    // The folder of the rate and price files: MainEXEPath + "DirOrov", as
    // spelled on disk. Throws VbError 52 when it is a link leading out.
    std::filesystem::path DirOrov() const;
    // The folder of the anchor databases: MainEXEPath + AncDBDataPath, each
    // component as spelled on disk.
    std::filesystem::path AncDBFolder() const;
};

} // namespace tarvek::estimate

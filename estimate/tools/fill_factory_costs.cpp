// Writes the anchor-works, maintenance and reaction-body values of the factory
// cost data into data/DirOrov/Bugakari.b140 and data/DirOrov/Tanka.t140.
//
// The values are kept here as tables, each block naming where it comes from
// (data/README.md, "Labour-rate file" and "Unit-price file", lists every
// block with its source and what is still to verify). The files are read and
// written through the library's own reader and writer, so they keep their
// layout byte for byte and everything this tool does not set stays as it
// was. Running the tool twice gives the same files.
//
// Index 0 of a class that the estimate computes from a length or a load (load
// class, drilled-length class, tendon-length class) and the soil codes 0
// (未設定) and 1 (削孔なし) mean "no class": they stay not entered, so an anchor
// without a design load or a soil prices as no value instead of as a guess.
//
// The standards of the precast product catalogues are named by the rows of
// the catalogue sheets (Niji*.dat of HanData), as the estimate names them
// after every read, so that the file shows the same names.
//
// usage: fill_factory_costs <folder of Bugakari.b140 and Tanka.t140> [HanData folder]
// (the HanData folder defaults to the sibling of the first folder)

#include "fill_factory_costs.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/StandardNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace factorycosts;

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: fill_factory_costs <DirOrov folder> [HanData folder]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path hanData = argc == 3 ? std::filesystem::path(argv[2]) : folder / ".." / "HanData";
    try {
        typBUGA_DATA rates;
        BugaHistoryList rateHistory;
        if (ReadBugaFile(folder, kBugaDefaultName, rates, rateHistory) != 0) {
            std::cerr << "cannot read " << (folder / kBugaDefaultName).string() << "\n";
            return 1;
        }
        FillMLIT(rates.AncA1);
        FillNM(rates.AncA3);
        FillSSL(rates.AncA5);
        FillRSI(rates.AncRSI);
        FillIji(rates.Iji);
        body::FillBodyRates(rates);
        tarvek::AtomicFile::write(folder / kBugaDefaultName, BugaFileBytes(rates, rateHistory));

        const std::filesystem::path priceFile = folder / kDefaultPriceFileName;
        std::optional<PriceFileImage> image =
            ParsePriceFile(tarvek::readFileBytes(priceFile), priceFile.string(), {kPriceFileSignature});
        if (!image) {
            std::cerr << "cannot read " << priceFile.string() << "\n";
            return 1;
        }
        const int missing = FillPrices(image->info) + FillProducts(image->info);
        body::FillBodyPrices(image->info);
        const std::vector<std::string> unread = NameCatalogueStandards(image->info, hanData);
        for (const std::string& reason : unread)
            std::cerr << "cannot read " << reason << "\n";
        if (!unread.empty())
            return 1;
        tarvek::AtomicFile::write(priceFile, FormatPriceFile(image->history, image->info));
        return missing == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}

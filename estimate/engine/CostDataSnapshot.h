#pragma once
// The parsed unit-price data and labour-rate record, kept with the stamps of
// the files they were read from.
//
// Every estimate driver marks the cost data in the state as not loaded, so
// that each estimate prices with the files named in its conditions; the
// results window makes a new driver at each opening. While the
// files are unchanged, reading them again would give the same data, so the
// snapshot hands out a copy of the last parse instead. A file counts as
// unchanged while its path, device, inode, size, modification and change
// times are those taken just before the last successful read: a save through
// AtomicFile (a new file renamed into place) always differs. The unit-price
// data depend also on the tendon catalogue and the product catalogues that
// name its standards; their stamps are part of its key.
//
// Only successful reads are kept. A file that cannot be opened, carries
// another signature or is damaged is read anew every time, with the reader's
// own result or error.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/PriceInfo.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace tarvek::estimate {

// What tells one state of a file from another. A missing file has exists
// false and nothing else.
struct FileStamp {
    std::string path;
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::filesystem::path& file);

class CostDataSnapshot {
public:
    // Reads into the caller's data; the result as the file readers give it
    // (0 read).
    using PriceReader = std::function<int(typPRICEINFO&, PriceHistoryList&)>;
    using BugaReader = std::function<int(typBUGA_DATA&, BugaHistoryList&)>;

    // The unit-price data of sources[0], whose reading also depends on the
    // other sources. When every source has the stamp it had at the last
    // successful read of sources[0], info and history become copies of what
    // that read gave and `read` is not called; otherwise `read` runs on info
    // and history and, when it answers 0, what it gave is kept.
    int LoadPrice(std::span<const std::filesystem::path> sources, typPRICEINFO& info, PriceHistoryList& history,
                  const PriceReader& read);
    // The same for a labour-rate file.
    int LoadBuga(const std::filesystem::path& file, typBUGA_DATA& data, BugaHistoryList& history,
                 const BugaReader& read);

    // How often `read` ran (every outcome counted).
    std::uint64_t PriceReads() const noexcept { return priceReads_; }
    std::uint64_t BugaReads() const noexcept { return bugaReads_; }

    // Forgets every parse; the next load reads.
    void Clear() noexcept;

private:
    struct PriceEntry {
        std::vector<FileStamp> stamps;
        typPRICEINFO info;
        PriceHistoryList history;
    };
    struct BugaEntry {
        FileStamp stamp;
        typBUGA_DATA data;
        BugaHistoryList history;
    };

    // By the path of the unit-price or labour-rate file: an estimate names
    // its files, and the editors may have loaded others in between.
    std::map<std::string, PriceEntry> price_;
    std::map<std::string, BugaEntry> buga_;
    std::uint64_t priceReads_ = 0;
    std::uint64_t bugaReads_ = 0;
};

} // namespace tarvek::estimate

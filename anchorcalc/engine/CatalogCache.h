#pragma once
// In-memory snapshot of the method master (TMST) and the tendon catalogue
// (TENDON) for the calculation and the automatic layout search, which read
// them again and again (up to 500 layouts of up to 33 tendon entries each).
//
// The snapshot holds every row of both tables in key order. It is loaded on
// first use and reloaded only when a catalogue has changed:
// - inside this program: every save or delete through TmstDb / TendonDb
//   bumps the shared CatalogGeneration; the next selection sees the new
//   value and reloads;
// - from outside (the main program's catalogue update): Refresh() compares
//   each file's modification time and size with those at loading time.
// Selections and reads never touch the files while the snapshot is current.
//
// The selection and reading functions answer exactly like TmstDb and
// TendonDb reading the files (see CatalogTable.h): equal keys find one row
// and reading on walks the whole table in key order, in both directions;
// different keys select the box of rows whose every key part lies between
// its bounds; the first read returns the current row; at the end a read
// answers 2 and keeps the last row current; more than 32767 rows in a
// selection is a failure with the database error box.

#include "anchorcalc/engine/CatalogGeneration.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

class CatalogCache {
public:
    // generation may be null: then only Refresh() notices changes.
    CatalogCache(std::filesystem::path catalogFolder, MessageSink& sink, const CatalogGeneration* generation = nullptr);

    // Makes the snapshot current: loads it when there is none, when the
    // generation has moved, or when a file's modification time or size
    // differs from loading time. Call it where a run used to open the
    // catalogues. False when a catalogue could not be read (the box has been
    // shown); the snapshot is then dropped and the next use tries again.
    bool Refresh();
    // Drops the snapshot; the next use loads again.
    void Invalidate();
    bool IsLoaded() const noexcept { return snapshot_ != nullptr; }
    // Number of loads so far.
    std::uint64_t LoadCount() const noexcept { return loadCount_; }
    // Names the snapshot now held, unique among all snapshots any cache of
    // this process has loaded; 0 when none is held.
    std::uint64_t SnapshotSerial() const noexcept { return snapshot_ ? snapshotSerial_ : 0; }

    // The rows of the snapshot, in key order (loading it if needed; empty
    // when loading failed). Pointers and references stay valid until the
    // snapshot is reloaded or dropped.
    const std::vector<typTMSTINF>& TmstRows();
    const std::vector<typTENDONINF>& TendonRows();
    const typTMSTINF* FindTmst(std::int16_t code, std::int16_t meCode);
    const typTENDONINF* FindTendon(const typTENDONKEY& key);

    // As TmstDb::SelectTmst / ReadNextTmst.
    std::int16_t SelectTmst(const typTMSTKEY& keyFrom, const typTMSTKEY& keyTo);
    std::int16_t ReadNextTmst(typTMSTINF& rec);
    // As TendonDb::SelectTendons / ReadNextTendon / ReadPrevTendon.
    std::int16_t SelectTendons(const typTENDONKEY& keyFrom, const typTENDONKEY& keyTo);
    std::int16_t ReadNextTendon(typTENDONINF& rec);
    std::int16_t ReadPrevTendon(typTENDONINF& rec);
    // The same reads without the copy: rec points at the row of the
    // snapshot, valid until the next selection or reload.
    std::int16_t ReadNextTendon(const typTENDONINF*& rec);
    std::int16_t ReadPrevTendon(const typTENDONINF*& rec);

private:
    using TmstKey = std::array<std::int16_t, 2>;
    using TendonKey = std::array<std::int16_t, 4>;

    struct Snapshot {
        std::vector<typTMSTINF> tmst;
        std::vector<typTENDONINF> tendon;
        // The keys of the rows above, row for row: selections walk these
        // instead of the wide records.
        std::vector<TmstKey> tmstKeys;
        std::vector<TendonKey> tendonKeys;
        // The same keys packed into numbers of the same order, for the
        // searches.
        std::vector<std::uint64_t> tmstPacked;
        std::vector<std::uint64_t> tendonPacked;
        // The smallest and largest value of each key part over the rows.
        std::array<TmstKey, 2> tmstKeyRange{};
        std::array<TendonKey, 2> tendonKeyRange{};
    };

    // What tells one state of a file from another, from one look at it.
    struct FileStamp {
        bool exists = false;
        std::uint64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

    // The rows a selection picked: a run of the table from `first`, or,
    // when the box leaves gaps, the listed rows.
    struct Picked {
        std::size_t first = 0;
        std::size_t count = 0;
        std::vector<std::uint32_t> rows; // empty for a run
        bool listed = false;
    };

    // A selection over the rows of one table of one snapshot; it keeps that
    // snapshot alive, so a reload in between does not pull the rows away.
    template <class Rec> class Cursor {
    public:
        void selectOne(std::shared_ptr<const Snapshot> snap, const std::vector<Rec>& rows, std::ptrdiff_t found);
        void selectSome(std::shared_ptr<const Snapshot> snap, const std::vector<Rec>& rows, Picked picked);
        std::int16_t read(const Rec*& rec, bool forward);
        // What the last selection picked.
        const Picked& picked() const { return picked_; }

    private:
        std::size_t size() const { return picked_.count; }
        const Rec& at(std::ptrdiff_t i) const
        {
            const auto k = static_cast<std::size_t>(i);
            return (*rows_)[picked_.listed ? picked_.rows[k] : picked_.first + k];
        }

        std::shared_ptr<const Snapshot> snapshot_;
        const std::vector<Rec>* rows_ = nullptr;
        Picked picked_;
        std::ptrdiff_t pos_ = 0; // -1 before the first row, size() after the last
        bool positioned_ = false;
    };

    template <std::size_t N>
    static Picked keyBox(const std::vector<std::array<std::int16_t, N>>& keys, const std::vector<std::uint64_t>& packed,
                         const std::array<std::array<std::int16_t, N>, 2>& keyRange,
                         const std::array<std::int16_t, N>& low, const std::array<std::int16_t, N>& high);

    // One selection of a table of the current snapshot: the row of the key
    // when `single`, else the rows within the box from low to high (more than
    // the program takes: the message and kDbFailed). The number picked.
    template <class Rec, std::size_t N>
    std::int16_t select(Cursor<Rec>& cursor, const std::vector<Rec>& rows,
                        const std::vector<std::array<std::int16_t, N>>& keys, const std::vector<std::uint64_t>& packed,
                        const std::array<std::array<std::int16_t, N>, 2>& keyRange, bool single,
                        const std::array<std::int16_t, N>& low, const std::array<std::int16_t, N>& high,
                        std::string_view fileName);

    bool ensureCurrent();
    bool load();
    FileStamp stampOf(const std::string& path) const;
    std::uint64_t generationNow() const noexcept { return generation_ ? generation_->value() : 0; }

    std::filesystem::path folder_;
    std::string tmstPath_;
    std::string tendonPath_;
    MessageSink& sink_;
    const CatalogGeneration* generation_;

    std::shared_ptr<const Snapshot> snapshot_;
    std::uint64_t loadedGeneration_ = 0;
    FileStamp tmstStamp_;
    FileStamp tendonStamp_;
    std::uint64_t loadCount_ = 0;
    std::uint64_t snapshotSerial_ = 0;

    Cursor<typTMSTINF> tmstCursor_;
    Cursor<typTENDONINF> tendonCursor_;

    // Selections of tendon rows that came out as one run of the sorted
    // table, by their packed key bounds: a calculation selects the same
    // ranges for every inclination row. Valid for the snapshot whose serial
    // they carry only.
    struct TendonRun {
        std::uint64_t serial = 0; // 0: empty (serials start at 1)
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::array<TendonRun, 256> tendonRuns_{};
};

} // namespace tarvek::anchor

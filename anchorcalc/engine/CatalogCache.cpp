/*
 * Holds two catalogue tables in memory, sorted by key, and answers single-key and key-range
 * lookups from them. load() reads both into one snapshot, with packed keys and value ranges beside
 * the rows. Lookups first call ensureCurrent(), which compares generations, while Refresh()
 * compares the file stamps as well. A select call places a cursor that the read calls then step;
 * the cursor shares ownership of its snapshot, so a reload does not take the rows away from a
 * running selection. After a failed load there is no snapshot, and lookups report failure or come
 * back empty.
 */
#include "anchorcalc/engine/CatalogCache.h"

#include <algorithm>
#include <atomic>

#include <sys/stat.h>

namespace tarvek::anchor {

namespace {

std::array<std::int16_t, 2> keyArray(const typTMSTINF& r)
{
    return {r.intCode, r.intMeCode};
}
std::array<std::int16_t, 2> keyArray(const typTMSTKEY& k)
{
    return {k.intCode, k.intMeCode};
}
std::array<std::int16_t, 4> keyArray(const typTENDONINF& r)
{
    return {r.intCode, r.intMeCode, r.intStCode, r.intNum};
}
std::array<std::int16_t, 4> keyArray(const typTENDONKEY& k)
{
    return {k.intCode, k.intMeCode, k.intStCode, k.intNum};
}

// A key as one number: each part shifted to unsigned in its own 16 bits,
// the first part highest, so that numbers compare as the keys do.
template <std::size_t N> std::uint64_t PackedKey(const std::array<std::int16_t, N>& key)
{
    // Flipping the top bit maps -32768..32767 onto 0..65535 in order: -1 becomes 0x7FFF, 0 becomes
    // 0x8000 and 1 becomes 0x8001. Without it negative parts would sort above positive ones. Four
    // parts fill the 64 bits.
    std::uint64_t packed = 0;
    for (std::size_t k = 0; k < N; ++k)
        packed = packed << 16 | static_cast<std::uint16_t>(static_cast<std::uint16_t>(key[k]) ^ 0x8000u);
    return packed;
}

// Index of the row with exactly this key, or -1.
std::ptrdiff_t findKey(const std::vector<std::uint64_t>& packed, std::uint64_t key)
{
    // The keys must be ascending. Where several rows have the same key, the first of them is
    // found.
    const auto it = std::ranges::lower_bound(packed, key);
    if (it == packed.end() || *it != key)
        return -1;
    return it - packed.begin();
}

// Keeps the order of the rows, so that an index found among the keys is also the index of the row.
template <class Rec, std::size_t N> std::vector<std::array<std::int16_t, N>> keysOf(const std::vector<Rec>& rows)
{
    std::vector<std::array<std::int16_t, N>> keys;
    keys.reserve(rows.size());
    for (const Rec& r : rows)
        keys.push_back(keyArray(r));
    return keys;
}

// Each part's smallest and largest value, taken separately, so the results need not be keys of
// real rows: (1, 9) and (2, 3) give (1, 3) and (2, 9). No keys give zeros.
template <std::size_t N>
std::array<std::array<std::int16_t, N>, 2> rangeOf(const std::vector<std::array<std::int16_t, N>>& keys)
{
    std::array<std::array<std::int16_t, N>, 2> range{};
    if (keys.empty())
        return range;
    range[0] = keys.front();
    range[1] = keys.front();
    for (const auto& key : keys) {
        for (std::size_t k = 0; k < N; ++k) {
            range[0][k] = std::min(range[0][k], key[k]);
            range[1][k] = std::max(range[1][k], key[k]);
        }
    }
    return range;
}

} // namespace

// The rows whose every key part lies between its own bounds, in key order.
// Such a row also lies between the two keys in key order, so only that run
// of the sorted rows needs to be looked at. When the bounds agree up to
// some part and leave every later part free (no row has a value outside
// them), every row of the run is inside and the run itself is the
// selection; otherwise the run is walked.
template <std::size_t N>
CatalogCache::Picked
CatalogCache::keyBox(const std::vector<std::array<std::int16_t, N>>& keys, const std::vector<std::uint64_t>& packed,
                     const std::array<std::array<std::int16_t, N>, 2>& keyRange, const std::array<std::int16_t, N>& low,
                     const std::array<std::int16_t, N>& high)
{
    Picked picked;
    // Compares in key order, not part by part: (1, 9) to (2, 3) passes although the second bounds
    // are crossed, and the walk below then rejects each row.
    if (!(low <= high))
        return picked;
    // The run is first up to, but not including, last.
    const auto first = static_cast<std::size_t>(std::ranges::lower_bound(packed, PackedKey(low)) - packed.begin());
    const auto last = static_cast<std::size_t>(std::ranges::upper_bound(packed, PackedKey(high)) - packed.begin());
    picked.first = first;
    std::size_t part = 0;
    while (part < N && low[part] == high[part])
        ++part;
    // The first part with differing bounds needs no test, since key order already keeps it inside.
    // Later parts can stray: the run from (5, 1, 0, 0) to (5, 3, 9, 9) would include (5, 1, 0,
    // 12), so it can be taken whole only if no row has such a value.
    bool laterPartsFree = true;
    for (std::size_t k = part + 1; k < N && laterPartsFree; ++k)
        laterPartsFree = low[k] <= keyRange[0][k] && keyRange[1][k] <= high[k];
    if (laterPartsFree) {
        picked.count = last > first ? last - first : 0;
        return picked;
    }
    // Until a row falls outside, first and count describe the selection and nothing is listed.
    // With a run of 10 to 14 and row 12 outside, count is 2 at the gap, so 10 and 11 are entered
    // afterwards, then 13 and 14 as they come.
    for (std::size_t i = first; i < last; ++i) {
        const auto& key = keys[i];
        bool inside = true;
        for (std::size_t k = 0; k < N && inside; ++k)
            inside = low[k] <= key[k] && key[k] <= high[k];
        if (inside) {
            if (picked.listed)
                picked.rows.push_back(static_cast<std::uint32_t>(i));
            ++picked.count;
        } else if (!picked.listed) {
            // A gap: from here on the rows are listed one by one.
            picked.listed = true;
            picked.rows.reserve(last - first);
            for (std::size_t j = first; j < first + picked.count; ++j)
                picked.rows.push_back(static_cast<std::uint32_t>(j));
        }
    }
    return picked;
}

namespace {

template <class Rec> void sortByKey(std::vector<Rec>& rows)
{
    // The lookups search by halving and need this order. The sort is stable, so rows with equal
    // keys stay in the order they were read.
    const auto proj = [](const Rec& r) { return keyArray(r); };
    if (!std::ranges::is_sorted(rows, {}, proj))
        std::ranges::stable_sort(rows, {}, proj);
}

void showTooManyRows(MessageSink& sink, std::string_view fileName)
{
    // The error is only built for the message, not thrown; the caller returns kDbFailed.
    basDB_TMST::ShowDbError(sink, fileName, VbError(VbError::kOverflow, "オーバーフローしました。"));
}

} // namespace

// ---- Cursor ---------------------------------------------------------------

template <class Rec>
void CatalogCache::Cursor<Rec>::selectOne(std::shared_ptr<const Snapshot> snap, const std::vector<Rec>& rows,
                                          std::ptrdiff_t found)
{
    snapshot_ = std::move(snap);
    rows_ = &rows;
    picked_.rows.clear();
    picked_.listed = false;
    picked_.first = 0;
    // The selection spans the whole table, not just the row found, so that later reads can step on
    // to its neighbours in key order.
    picked_.count = rows.size();
    // Not found: no current row, like a seek that failed.
    pos_ = found >= 0 ? found : static_cast<std::ptrdiff_t>(rows.size());
    positioned_ = false;
}

template <class Rec>
void CatalogCache::Cursor<Rec>::selectSome(std::shared_ptr<const Snapshot> snap, const std::vector<Rec>& rows,
                                           Picked picked)
{
    snapshot_ = std::move(snap);
    rows_ = &rows;
    picked_ = std::move(picked);
    // The first read after this gives the first selected row, whichever direction it asks for.
    pos_ = 0;
    positioned_ = false;
}

template <class Rec> std::int16_t CatalogCache::Cursor<Rec>::read(const Rec*& rec, bool forward)
{
    // No selection yet counts as zero rows. On kReadEnd rec is left as it was.
    const auto n = static_cast<std::ptrdiff_t>(rows_ ? size() : 0);
    if (pos_ < 0 || pos_ >= n)
        return kReadEnd;
    // A step past either end is taken back, so the cursor stays on the last row given: with three
    // rows, reading on from the third reports the end, and reading back then gives the second.
    const std::ptrdiff_t mark = pos_;
    if (positioned_)
        pos_ += forward ? 1 : -1;
    else
        positioned_ = true;
    if (pos_ < 0 || pos_ >= n) {
        pos_ = mark;
        return kReadEnd;
    }
    rec = &at(pos_);
    return kReadDone;
}

// ---- CatalogCache -----------------------------------------------------------

CatalogCache::CatalogCache(std::filesystem::path catalogFolder, MessageSink& sink, const CatalogGeneration* generation)
    : folder_(std::move(catalogFolder)), tmstPath_((folder_ / kTmstFileName).string()),
      tendonPath_((folder_ / kTendonFileName).string()), sink_(sink), generation_(generation)
{
}

// One look at the file per stamp: a calculation asks before every run.
CatalogCache::FileStamp CatalogCache::stampOf(const std::string& path) const
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    const auto ns = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    FileStamp s;
    s.exists = true;
    s.size = static_cast<std::uint64_t>(info.st_size);
    s.modifiedNs = ns(info.st_mtim);
    // The change time also shows a file whose modification time was set back to its old value.
    s.changedNs = ns(info.st_ctim);
    return s;
}

bool CatalogCache::load()
{
    // Dropped before reading, so that a failure on either table leaves no snapshot instead of an
    // outdated one.
    snapshot_.reset();
    auto snap = std::make_shared<Snapshot>();
    // Taken before the files are read: if the generation moves on meanwhile, the stored value is
    // already old and the next lookup loads again.
    const std::uint64_t generation = generationNow();
    {
        basDB_TMST::TmstDb db(folder_, sink_);
        if (!db.OpenTmstDB())
            return false;
        const bool ok = db.ReadAllTmst(snap->tmst);
        db.CloseTmstDB();
        if (!ok)
            return false;
    }
    {
        basDB_TENDON::TendonDb db(folder_, sink_);
        if (!db.OpenTendonDB())
            return false;
        const bool ok = db.ReadAllTendons(snap->tendon);
        db.CloseTendonDB();
        if (!ok)
            return false;
    }
    sortByKey(snap->tmst);
    sortByKey(snap->tendon);
    // Keys may only be built after the sorting, as they are matched to the rows by index.
    snap->tmstKeys = keysOf<typTMSTINF, 2>(snap->tmst);
    snap->tendonKeys = keysOf<typTENDONINF, 4>(snap->tendon);
    for (const auto& key : snap->tmstKeys)
        snap->tmstPacked.push_back(PackedKey(key));
    for (const auto& key : snap->tendonKeys)
        snap->tendonPacked.push_back(PackedKey(key));
    snap->tmstKeyRange = rangeOf(snap->tmstKeys);
    snap->tendonKeyRange = rangeOf(snap->tendonKeys);
    // Taken once the files are closed again, so that our own reading can
    // never count as a change.
    tmstStamp_ = stampOf(tmstPath_);
    tendonStamp_ = stampOf(tendonPath_);
    loadedGeneration_ = generation;
    snapshot_ = std::move(snap);
    ++loadCount_;
    // One counter for all caches in the process, so a serial stands for a single load;
    // SelectTendons uses it to recognise runs remembered from an earlier snapshot.
    static std::atomic<std::uint64_t> serials{0};
    snapshotSerial_ = ++serials;
    return true;
}

bool CatalogCache::Refresh()
{
    // The files are looked at only when a snapshot exists and its generation still matches.
    if (snapshot_ && loadedGeneration_ == generationNow() && tmstStamp_ == stampOf(tmstPath_) &&
        tendonStamp_ == stampOf(tendonPath_))
        return true;
    return load();
}

void CatalogCache::Invalidate()
{
    snapshot_.reset();
}

bool CatalogCache::ensureCurrent()
{
    // Does not look at the files, so a changed file with an unchanged generation is noticed only
    // by Refresh().
    if (snapshot_ && loadedGeneration_ == generationNow())
        return true;
    return load();
}

const std::vector<typTMSTINF>& CatalogCache::TmstRows()
{
    // Returned by reference when loading fails, so it must outlive the call.
    static const std::vector<typTMSTINF> none;
    return ensureCurrent() ? snapshot_->tmst : none;
}

const std::vector<typTENDONINF>& CatalogCache::TendonRows()
{
    static const std::vector<typTENDONINF> none;
    return ensureCurrent() ? snapshot_->tendon : none;
}

const typTMSTINF* CatalogCache::FindTmst(std::int16_t code, std::int16_t meCode)
{
    if (!ensureCurrent())
        return nullptr;
    const auto i = findKey(snapshot_->tmstPacked, PackedKey(keyArray(typTMSTKEY{code, meCode})));
    // Points into the snapshot: a later reload or Invalidate() may free the row, so it should not
    // be kept across them.
    return i < 0 ? nullptr : &snapshot_->tmst[i];
}

const typTENDONINF* CatalogCache::FindTendon(const typTENDONKEY& key)
{
    if (!ensureCurrent())
        return nullptr;
    const auto i = findKey(snapshot_->tendonPacked, PackedKey(keyArray(key)));
    return i < 0 ? nullptr : &snapshot_->tendon[i];
}

template <class Rec, std::size_t N>
std::int16_t CatalogCache::select(Cursor<Rec>& cursor, const std::vector<Rec>& rows,
                                  const std::vector<std::array<std::int16_t, N>>& keys,
                                  const std::vector<std::uint64_t>& packed,
                                  const std::array<std::array<std::int16_t, N>, 2>& keyRange, bool single,
                                  const std::array<std::int16_t, N>& low, const std::array<std::int16_t, N>& high,
                                  std::string_view fileName)
{
    // Returns 1 or 0 for the key itself, although the cursor then spans the whole table.
    if (single) {
        const auto i = findKey(packed, PackedKey(low));
        cursor.selectOne(snapshot_, rows, i);
        return i >= 0 ? 1 : 0;
    }
    Picked picked = keyBox(keys, packed, keyRange, low, high);
    // Checked before the count is narrowed to 16 bits. The cursor is not touched, so it still
    // holds the previous selection.
    if (picked.count > kMaxSelectedRows) {
        showTooManyRows(sink_, fileName);
        return kDbFailed;
    }
    const auto count = static_cast<std::int16_t>(picked.count);
    cursor.selectSome(snapshot_, rows, std::move(picked));
    return count;
}

std::int16_t CatalogCache::SelectTmst(const typTMSTKEY& keyFrom, const typTMSTKEY& keyTo)
{
    if (!ensureCurrent())
        return kDbFailed;
    const Snapshot& s = *snapshot_;
    return select(tmstCursor_, s.tmst, s.tmstKeys, s.tmstPacked, s.tmstKeyRange, keyFrom == keyTo, keyArray(keyFrom),
                  keyArray(keyTo), kTmstFileName);
}

std::int16_t CatalogCache::ReadNextTmst(typTMSTINF& rec)
{
    const typTMSTINF* row = nullptr;
    const std::int16_t read = tmstCursor_.read(row, true);
    // Without a row, rec keeps its old contents.
    if (read == kReadDone)
        rec = *row;
    return read;
}

std::int16_t CatalogCache::SelectTendons(const typTENDONKEY& keyFrom, const typTENDONKEY& keyTo)
{
    if (!ensureCurrent())
        return kDbFailed;
    const Snapshot& s = *snapshot_;
    const bool single = keyFrom == keyTo;
    const std::uint64_t from = PackedKey(keyArray(keyFrom));
    const std::uint64_t to = PackedKey(keyArray(keyTo));
    // The top eight bits of the mixed bounds pick one of 256 places. Different bounds can share a
    // place, which is why both are compared in full below; a clash costs only a new search.
    TendonRun& known = tendonRuns_[((from ^ (to * 0x9E3779B97F4A7C15ull)) * 0x9E3779B97F4A7C15ull) >> 56];
    if (!single && known.serial == snapshotSerial_ && known.from == from && known.to == to) {
        tendonCursor_.selectSome(snapshot_, s.tendon, Picked{known.first, known.count, {}, false});
        // Fits 16 bits, because only counts that passed the limit in select() are remembered.
        return static_cast<std::int16_t>(known.count);
    }
    const std::int16_t count = select(tendonCursor_, s.tendon, s.tendonKeys, s.tendonPacked, s.tendonKeyRange, single,
                                      keyArray(keyFrom), keyArray(keyTo), kTendonFileName);
    // A listed selection cannot be rebuilt from first and count, and a single key spans the whole
    // table. After a failure the cursor still shows the previous selection, which must not be
    // stored under these bounds.
    if (!single && count != kDbFailed && !tendonCursor_.picked().listed)
        known = TendonRun{snapshotSerial_, from, to, tendonCursor_.picked().first, tendonCursor_.picked().count};
    return count;
}

std::int16_t CatalogCache::ReadNextTendon(typTENDONINF& rec)
{
    const typTENDONINF* row = nullptr;
    const std::int16_t read = tendonCursor_.read(row, true);
    if (read == kReadDone)
        rec = *row;
    return read;
}

std::int16_t CatalogCache::ReadPrevTendon(typTENDONINF& rec)
{
    const typTENDONINF* row = nullptr;
    const std::int16_t read = tendonCursor_.read(row, false);
    if (read == kReadDone)
        rec = *row;
    return read;
}

std::int16_t CatalogCache::ReadNextTendon(const typTENDONINF*& rec)
{
    // Gives the row itself without copying; it stays valid while the cursor holds this snapshot,
    // that is, until another tendon selection replaces it.
    return tendonCursor_.read(rec, true);
}

std::int16_t CatalogCache::ReadPrevTendon(const typTENDONINF*& rec)
{
    return tendonCursor_.read(rec, false);
}

} // namespace tarvek::anchor
